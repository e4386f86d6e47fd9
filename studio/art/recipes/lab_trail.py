"""The lab trail, where the lab is first reached: a grassy headland high over a sheltered bay. The time warp
stands open at the left; at the right the brass submarine rides at a timber dock below, and out in the bay the
lab's brass air stack rises from the sea with its green lamp, the only sign of the lab beneath. Gulls perch on
the rocks at the brow; the path at the foot winds down to the beach.

The submarine is a cut-out the game rocks about its middle, over the sea; the sea in front of its waterline is
a cut-out that stays still over it, so the keel never shows.
"""

import numpy as np

from kit import materials
from kit.output import Shoot, centred_cutout
from kit.props import island, lab
from kit.props import lab_surface as surface
from kit.recipe import job
from kit.shapes import lathe
from kit.view import at, camera
from kit.world import Group, chance, placed

# Fixed by the game, in content units.
SUBMARINE = (875, 385)  # the submarine's picture is centred here; it rocks about this point
WATERLINE = (859, 438)  # the sea in front of its hull, centred here
PERCHES = [(342, 345), (417, 360), (410, 262)]  # where the three gulls may sit (their ranges' middles)
PATH = (620, 640)
SHIMMER_REGION = (560, 330, 1024, 470)


def trail_camera():
    return camera((0, 0, 1.7), turn=-12, focal=640, horizon=200)


def headland(x, y):
    """The headland: gently rolling at the trail's height, falling steeply at the right into the bay and at
    the front towards the beach below."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    brow = 1 / (1 + np.exp(-(x - 3.2 - 0.25 * y) * 1.1))
    hills = 9 / (1 + np.exp(-(y - 45) / 8)) / (1 + np.exp((x - 10) / 6))
    return -0.02 * y + 0.15 * np.sin(x * 0.4) + (surface.SEA_LEVEL - 1.5) * brow + hills * (1 - brow)


def ground_point(sx, sy, height):
    """The point of the ground seen at screen (sx, sy)."""
    for depth in np.linspace(0.5, 200, 4000):
        point = at(sx, sy, depth)
        if point.z <= float(height(point.x, point.y)):
            return point
    return point


def build():
    trail_camera()
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=-60, elevation=36)
    height = island.rolling(headland, 0.08, seed="lab trail")
    with placed(seed="ground"):
        island.ground(-14, 12, 0.5, 40, height, materials.shore_ground(surface.SEA_LEVEL), 0.12)
        island.land(height, 40, 3000, 75, materials.shore_ground(surface.SEA_LEVEL))
        island.path(
            [(0.2, 0.5), (0.5, 2.0), (1.4, 3.2), (2.6, 3.9), (3.6, 4.2)], 0.9, height, materials.earth()
        )
    with placed(seed="sea") as sea:
        island.sea(0, 80, 2, 120, surface.SEA_LEVEL, height, 0.3)
        island.sea(0, 0, 0, 0, surface.SEA_LEVEL, far=True)
    # The rocks at the brow where the gulls sit, and a weathered post.
    with placed(seed="perches"):
        for number, (sx, sy, size) in enumerate([(342, 372, 1.1), (417, 388, 1.0), (410, 300, 0.0)]):
            foot = ground_point(sx, sy, height)
            if size:
                with placed((foot.x, foot.y, foot.z), chance.uniform(0, 90), seed=f"perch rock {number}"):
                    island.boulder((size * 1.5, size * 1.2, size), sink=0.1)
            else:  # the old mooring post the third gull likes, its top at the gull's height
                top = at(*PERCHES[2], y=foot.y)
                island.post((foot.x, foot.y, foot.z), top.z - foot.z, 0.22)
        island.rocks([(chance.uniform(-6, 0), chance.uniform(8, 16)) for _ in range(6)], height, 0.7)
    with placed(seed="shrubs"):
        for number, (x, y) in enumerate([(-5, 7), (-7, 12), (-2.5, 15), (-9, 20)]):
            with placed((x, y, float(height(x, y))), seed=f"shrub {number}"):
                island.shrub(0.8, flowers=(0.95, 0.85, 0.9) if number % 2 else None)
        island.tufts([(chance.uniform(-8, 2.5), chance.uniform(2, 14)) for _ in range(70)], height)
    # The dock below and the submarine moored along it.
    berth = at(*SUBMARINE, z=surface.SEA_LEVEL)
    heading = 15  # bow away to the right, its portholes to the camera: it fits the screen's edge
    axis = np.array([np.cos(np.radians(heading)), np.sin(np.radians(heading))])
    across = np.array([-axis[1], axis[0]])
    start = np.array([berth.x, berth.y]) - axis * 5.5 + across * 2.4
    with placed((start[0], start[1], surface.SEA_LEVEL), turn=heading - 90, seed="dock"):
        surface.dock(11, 2.0, 0.6)
    submarine = surface.moored_submarine((berth.x, berth.y, surface.SEA_LEVEL - 0.2), heading, "both")
    # The lab's air stack out in the bay: brass, riveted, its lamp green.
    stack = at(640, 290, depth=60)
    with placed((stack.x, stack.y, surface.SEA_LEVEL), seed="air stack"):
        lathe(
            [2.0, -2, 2.0, 0.4, 1.6, 0.6, 0.9, 0.8, 0.9, 9, 1.3, 9.3, 1.3, 10.2, 0, 10.4],
            lab.brass_plate(),
            sides=40,
        )
        for z in (2, 4.5, 7):
            with placed((0, 0, z)):
                lathe([0.95, -0.1, 1.0, 0, 0.95, 0.1], lab.hull_iron(), sides=40)
        from kit.shapes import ball

        ball((0, 0, 10.8), 0.5, lab.valve_glow(lab.VALVE_GLOW, 6))
    return submarine, sea


@job
def room():
    submarine, sea = build()
    shut, opened = submarine.lid["shut"], submarine.lid["open"]
    opened.hide()
    shoot = Shoot("lab_trail", samples=16, **island.LOOK)
    base = shoot.background("images/scenes/scene_lab_trail.png", hide=[submarine.group])
    shoot.shimmer("images/objects/obj_lab_trail_water_{}.jpg", [sea], region=SHIMMER_REGION)
    for name, lid, other in (
        ("obj_lab_trail_submarine.png", shut, opened),
        ("obj_lab_trail_submarine_hatch_open.png", opened, shut),
    ):
        other.hide()
        hull = Group(made for made in submarine.group if made not in other)
        path = "images/objects/" + name
        _, placed_at = centred_cutout(shoot, path, SUBMARINE, show=[hull], over=base, shadow=False)
        shoot.place(path, placed_at)
        del lid
    surface.waterline_mask(
        shoot, "images/objects/obj_lab_trail_submarine_mask.png", base.picture, submarine.waterline, 60
    )
    shoot.write_places()
