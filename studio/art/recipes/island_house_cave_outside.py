"""The path by the cave door, on the hillside above the island house: a limestone face with a heavy door of
iron-bound timber set in a dressed stone frame, the inventor's brass pulley over it that lifts it from within.
At the right the gravel path goes back down to the back yard among the shrubs, the house's green dome below;
at the lower left stone steps climb on round the rock to the cave dock.

The shut door is a patch over the open doorway, whose tunnel leads into the dark.
"""

from types import SimpleNamespace

import numpy as np
from scipy import ndimage

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.props import island_house as home
from kit.recipe import job
from kit.shapes import box, lathe, sheet, tube
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game: the cave door's touch area is centred here, and the zoom into the cave goes here.
DOOR = (460, 360)
CAVE_FOCUS = (461, 331)
DOOR_DEPTH = 7.5
EYE = 1.7


def path_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=330)


def build():
    path_camera()
    island.painted_sky(cover=0.5)
    island.morning_sun(azimuth=-35, elevation=40)
    with placed(seed="sea"):
        island.sea(0, 0, 0, 0, -30, far=True)
    foot = at(DOOR[0], DOOR[1] + 150, depth=DOOR_DEPTH)

    def slope(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        # A ledge in front of the rock, falling away to the right towards the house and rising at the left.
        return foot.z - 0.22 * np.clip(x - 2, 0, None) ** 1.2 + 0.25 * np.clip(-x - 3, 0, None) + 0 * y

    height = island.rolling(slope, 0.05, seed="ledge")
    with placed(seed="ground"):
        island.ground(-16, 20, 0.5, foot.y + 3, height, materials.turf(), 0.12)
        island.land(height, 20, 2000, 70)
        island.path([(foot.x, foot.y - 0.6), (foot.x + 2, foot.y - 2.5), (4, 2.5), (6.5, 0.6)], 1.6, height)
        island.path([(foot.x - 0.5, foot.y - 0.8), (-3.5, 3.5), (-5.5, 1.0)], 1.3, height)
    with placed(seed="rock face"):
        island.cliff(
            [
                (foot.x + 3.2, foot.y + 3),
                (foot.x + 2.4, foot.y + 1.0),
                (foot.x, foot.y + 0.95),
                (foot.x - 4, foot.y + 1.1),
                (foot.x - 9, foot.y - 1),
                (foot.x - 12, foot.y - 6),
            ],
            6.5,
            foot.z - 0.6,
            0.35,
            lean=0.25,
        )
    with placed((foot.x, foot.y, foot.z), seed="cave door"):
        shut = cave_door()
    # The steps round the rock at the lower left, up to the cave dock.
    with placed((-2.4, 2.6, float(height(-2.4, 2.6)) - 0.1), 55, seed="dock steps"):
        island.stone_steps(9, 1.3, 0.2, 0.38)
    with placed(seed="planting"):
        for index, (x, y, size) in enumerate(
            [
                (3.5, 4.5, 0.8),
                (5.5, 5.5, 1.0),
                (6.5, 2.5, 0.9),
                (foot.x - 2.6, foot.y - 0.8, 0.7),
                (foot.x + 2.8, foot.y - 0.5, 0.6),
            ]
        ):
            with placed((x, y, float(height(x, y))), seed=f"shrub {index}"):
                island.shrub(size, flowers=(0.95, 0.85, 0.3) if index % 2 else None)
        island.tufts([(chance.uniform(-4, 6), chance.uniform(1.5, foot.y - 1)) for _ in range(30)], height)
        for index, (x, y) in enumerate([(9, 12), (12, 16), (14, 9)]):
            with placed((x, y, float(height(x, y))), seed=f"tree {index}"):
                island.cypress(7, 1.2)
    # The house's dome and weathervane far below at the right, where the path goes down.
    with placed((13, 24, foot.z - 12.5), -15, seed="house below"):
        home.house()
    return SimpleNamespace(shut=shut)


def tunnel_picture(width=340, height=520):
    """The tunnel seen through the doorway, as far as the eye makes it out: its rock walls, vault and floor
    drawing in to a point and darkening as they go, and the glow of the lantern hung far in at the right."""
    rng = np.random.default_rng(19)
    yy, xx = np.mgrid[0:height, 0:width] / height
    vx, vy = 0.5 * width / height, 0.47  # where the tunnel's lines meet
    # How far in each point lies: the walls come nearer towards the picture's edges.
    nearness = np.maximum(np.abs(xx - vx) / (0.5 * width / height), np.abs(yy - vy) / 0.53)
    rock = ndimage.zoom(rng.normal(0, 1, (height // 24 + 1, width // 24 + 1)), 24, order=1)[:height, :width]
    tone = 0.02 * nearness**3 * (1 + 0.3 * rock)
    floor = yy > vy + np.abs(xx - vx) * 1.5
    tone = np.where(floor, tone * 1.5, tone)
    glow = np.exp(-(((xx - vx - 0.06) / 0.07) ** 2 + ((yy - vy + 0.03) / 0.1) ** 2))
    core = np.exp(-(((xx - vx - 0.06) / 0.008) ** 2 + ((yy - vy + 0.03) / 0.012) ** 2))
    # the lantern's light on the walls and floor about it, falling off along the tunnel
    lit = np.exp(-(((xx - vx - 0.06) / 0.25) ** 2 + ((yy - vy) / 0.3) ** 2)) * nearness * 0.04
    colour = (tone + lit)[..., None] * np.array((0.9, 0.8, 0.7)) + (glow * 0.05 + core * 0.9)[
        ..., None
    ] * np.array((1.0, 0.62, 0.3))
    return np.clip(colour, 0, 1)  # in linear light


def cave_door():
    """The door in the rock: a dressed stone frame round the dark tunnel, the timber door that slides up into
    the rock, iron bands and studs, and the brass pulley and chain over it."""
    stone = materials.limestone()
    width, tall = 1.7, 2.6
    # The doorway's reveal, rough rock over worn flags, and beyond it the tunnel going back into the dark to
    # the cave's lantern, whose warm light shows far in.
    rock = materials.rock()
    reveal = 0.6
    with placed(seed="reveal"):
        box(-width / 2, width / 2, 0.0, reveal, -0.05, 0.0, materials.flags(), 0.01)
        for side in (-1, 1):
            x = side * width / 2
            box(min(x, x + side * 0.3), max(x, x + side * 0.3), 0.0, reveal + 0.05, 0, tall + 0.3, rock, 0.02)
        box(-width / 2 - 0.2, width / 2 + 0.2, 0.0, reveal + 0.05, tall - 0.05, tall + 0.4, rock, 0.02)
    beyond = materials.surface(picture=tunnel_picture(), roughness=1.0, emit=1.0)
    sheet(-width / 2, width / 2, 0, tall, reveal, beyond)
    box(-width / 2, width / 2, reveal + 0.01, 3.0, 0, tall, materials.surface((0.01, 0.01, 0.01), 0.95), 0)
    for side in (-1, 1):
        box(
            side * width / 2 - 0.3 * (side < 0),
            side * width / 2 + 0.3 * (side > 0),
            -0.25,
            0.3,
            0,
            tall + 0.4,
            stone,
            0.03,
        )
    box(-width / 2 - 0.4, width / 2 + 0.4, -0.3, 0.3, tall, tall + 0.5, stone, 0.03)
    with placed((0, -0.35, tall + 0.85)):
        with placed(tilt=90):
            lathe([0.0, -0.06, 0.22, -0.06, 0.22, 0.06, 0.0, 0.06], materials.brass(), sides=24)
        tube([(0.2, 0, 0), (0.22, 0, -0.75)], 0.02, materials.iron(), 0, 6)
    with placed(seed="door shut") as shut:
        timber = materials.tarred_wood()
        for plank in range(5):
            x = -width / 2 + plank * width / 5
            box(x + 0.005, x + width / 5 - 0.005, -0.08, 0.02, 0, tall, timber, 0.01)
        for z in (0.35, tall / 2, tall - 0.35):
            box(-width / 2, width / 2, -0.11, -0.08, z - 0.07, z + 0.07, materials.iron(), 0.01)
            for stud in range(6):
                x = -width / 2 + 0.15 + stud * (width - 0.3) / 5
                box(x - 0.025, x + 0.025, -0.13, -0.11, z - 0.025, z + 0.025, materials.iron(), 0.008)
    return shut


@job
def room():
    model = build()
    shoot = Shoot("island_house_cave_outside", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_island_house_cave_outside.jpg", hide=[model.shut])
    shoot.patch("images/objects/obj_island_house_cave_outside_door_closed.jpg", show=[model.shut], reach=8)
    shoot.write_places()
