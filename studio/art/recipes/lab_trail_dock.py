"""The trail dock: out on the timber dock below the headland, the brass submarine moored alongside, close
enough to touch, its conning tower and deck hatch above; the bay open beyond with the lab's air stack, and at
the lower left the dock's planks and steps leading back up to the trail.

The submarine is a cut-out the game rocks (and raises from below when it surfaces), over the sea; the sea in
front of its waterline is a still cut-out over it.
"""

import numpy as np

from kit import materials
from kit.output import Shoot, centred_cutout
from kit.props import island, lab
from kit.props import lab_surface as surface
from kit.recipe import job
from kit.shapes import ball, lathe
from kit.view import at, camera
from kit.world import Group, chance, placed

# Fixed by the game, in content units.
SUBMARINE = (768, 270)
WATERLINE = (706, 410)
WAY_BACK = (180, 570)
SHIMMER_REGION = (200, 280, 900, 470)
DECK = surface.SEA_LEVEL + 0.6


def dock_camera():
    return camera((0, 0, DECK + 1.65), turn=4, focal=620, horizon=240)


def shore(x, y):
    """The headland's foot behind and to the left, the sea bed falling away in front."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    return surface.SEA_LEVEL - 1.5 + 5.5 / (1 + np.exp((x + 3.5 + 0.15 * y) * 0.7)) - 0.04 * y


def build():
    dock_camera()
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=-70, elevation=36)
    height = island.rolling(shore, 0.1, seed="dock shore")
    with placed(seed="ground"):
        island.ground(-30, 10, -6, 40, height, materials.shore_ground(surface.SEA_LEVEL), 0.15)
        island.land(height, 40, 3000, 80, materials.shore_ground(surface.SEA_LEVEL))
        island.rocks([(chance.uniform(-14, -5), chance.uniform(0, 20)) for _ in range(12)], height, 1.4)
    with placed(seed="headland plants"):
        for number, (x, y) in enumerate([(-9, 8), (-12, 14), (-8, 18), (-14, 22)]):
            with placed((x, y, float(height(x, y))), seed=f"shrub {number}"):
                island.palm(6, (0.8, 0.2)) if number == 1 else island.shrub(1.0)
        island.tufts([(chance.uniform(-16, -6), chance.uniform(2, 24)) for _ in range(60)], height)
    with placed(seed="sea") as sea:
        island.sea(-12, 60, -6, 120, surface.SEA_LEVEL, height, 0.25)
        island.sea(0, 0, 0, 0, surface.SEA_LEVEL, far=True)
    # The dock under the camera, running out to sea, its steps at the left going up to the trail.
    with placed((-0.4, -4, surface.SEA_LEVEL), seed="dock"):
        surface.dock(16, 2.4, 0.6)
    back = at(WAY_BACK[0], WAY_BACK[1], z=DECK)
    with placed((back.x - 0.8, back.y, DECK), turn=90, seed="steps"):
        island.stone_steps(5, 1.3)
    with placed((0.7, 3.5, DECK), seed="rope"):
        from kit.shapes import tube

        tube(
            [(0.2 * np.cos(t), 0.2 * np.sin(t), 0.02 + 0.005 * t) for t in np.linspace(0, 14, 60)],
            0.02,
            materials.surface([(0.3, 0.24, 0.15), (0.45, 0.37, 0.24)], 0.9, 40, 3),
            1,
            6,
        )
    berth = at(*SUBMARINE, depth=10.5)
    submarine = surface.moored_submarine((berth.x, berth.y, surface.SEA_LEVEL - 0.2), 24, "both")
    stack = at(380, 236, depth=70)
    with placed((stack.x, stack.y, surface.SEA_LEVEL), seed="air stack"):
        lathe(
            [2.0, -2, 2.0, 0.4, 1.6, 0.6, 0.9, 0.8, 0.9, 9, 1.3, 9.3, 1.3, 10.2, 0, 10.4],
            lab.brass_plate(),
            sides=40,
        )
        ball((0, 0, 10.8), 0.5, lab.valve_glow(lab.VALVE_GLOW, 6))
    return submarine, sea


@job
def room():
    submarine, sea = build()
    shut, opened = submarine.lid["shut"], submarine.lid["open"]
    shoot = Shoot("lab_trail_dock", samples=16, **island.LOOK)
    base = shoot.background("images/scenes/scene_lab_trail_dock.png", hide=[submarine.group])
    shoot.shimmer("images/objects/obj_lab_trail_dock_water_{}.jpg", [sea], region=SHIMMER_REGION)
    for name, other in (
        ("obj_lab_trail_dock_submarine.png", opened),
        ("obj_lab_trail_dock_submarine_hatch_open.png", shut),
    ):
        other.hide()
        hull = Group(made for made in submarine.group if made not in other)
        path = "images/objects/" + name
        _, placed_at = centred_cutout(shoot, path, SUBMARINE, show=[hull], over=base, shadow=False)
        shoot.place(path, placed_at)
    surface.waterline_mask(
        shoot, "images/objects/obj_lab_trail_dock_submarine_mask.png", base.picture, submarine.waterline, 160
    )
    shoot.write_places()
