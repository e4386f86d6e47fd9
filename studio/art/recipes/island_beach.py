"""The island's beach: a cove of pale sand under a limestone cliff, the surf breaking white on the shore and
on the rocks, the sea glittering out to the horizon. Up the cliff at the upper left the old mine's
entrance, a dark mouth in the rock boarded over with weathered planks; at the right the shore path climbs
away towards the mill. A fishing net lies washed up on the sand, tangled with a float and a length of rope.

The boards are a patch over the open mine mouth; the net an item picture, tight; the surf's shimmer four
frames over the sea.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.recipe import job
from kit.shapes import ball, box, tube
from kit.view import at, bounds, camera
from kit.world import chance, placed

# Fixed by the game: the mine entrance's touch area is centred here, the net's picture here.
MINE = (270, 240)
NET = (203, 462)
NET_DEPTH = 5.0
MINE_DEPTH = 16.0
SEA_LEVEL = -0.35
EYE = 1.65


def beach_camera():
    return camera((0, 0, EYE), turn=-6, focal=700, horizon=300)


def shore(x, y):
    """The sand rising from the water's edge out in front to the foot of the cliff at the left and the shore
    path at the right."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    beach = 0.06 * (14 - y) - 0.5
    cliff_foot = np.clip(-x - 7 - 0.3 * y, 0, None) * 0.6
    headland = np.clip(x - 3.2 - 0.25 * (y - 6), 0, None) ** 1.2 * 0.4
    return beach + cliff_foot + headland


def build():
    beach_camera()
    island.painted_sky(cover=0.5)
    island.morning_sun(azimuth=-30, elevation=35)
    height = island.rolling(shore, 0.06, seed="sand")
    with placed(seed="ground"):
        island.ground(-40, 40, 1, 30, height, materials.sand(), 0.12)
        island.ground(
            3.3,
            40,
            1,
            30,
            lambda x, y: height(x, y) + 0.03 * (1 - np.exp(-(x - 3.3) * 2)),
            materials.turf(),
            0.12,
        )
        island.path([(3.2, 5.5), (4.8, 9), (6.2, 12.5), (8.5, 16), (15, 20)], 1.3, height, materials.earth())
    with placed(seed="sea"):
        sea = [island.sea(-80, 80, 8, 90, SEA_LEVEL, height, 0.35)]
        sea.append(island.sea(0, 0, 0, 0, SEA_LEVEL, far=True))
    # The cliff at the left with the mine's mouth up in it.
    mouth = at(*MINE, depth=MINE_DEPTH)
    with placed(seed="cliff"):
        cx, cy = mouth.x - 0.5, mouth.y
        island.cliff(
            [(cx + 1, cy + 14), (cx - 0.5, cy + 6), (cx, cy), (cx - 0.8, cy - 6), (cx - 3, cy - 14)],
            mouth.z + 7,
            -1,
            0.8,
        )
        island.cliff([(30, 30), (22, 24), (17, 21)], 7, 4, 0.7)
    facing = np.degrees(np.arctan2(-mouth.x, mouth.y))  # towards the viewer
    with placed((mouth.x + 0.6, mouth.y, mouth.z - 1.3), facing, seed="mine mouth"):
        box(-1.1, 1.1, -0.05, 1.5, -0.2, 2.4, materials.surface((0.008, 0.008, 0.007), 0.95), 0)
        for side in (-1, 1):
            tube([(side * 1.0, -0.1, -0.3), (side * 0.95, -0.1, 2.3)], 0.1, materials.weathered_wood(), 0, 8)
        box(-1.3, 1.3, -0.22, 0.0, 2.25, 2.45, materials.weathered_wood(), 0.02)
        with placed(seed="boards") as boards:
            for plank in range(6):
                z = 0.05 + plank * 0.38
                with placed((0, -0.15, z), roll=chance.uniform(-8, 8)):
                    box(-1.05, 1.05, -0.04, 0.0, 0, 0.3, materials.weathered_wood(), 0.01)
    with placed(seed="rocks"):
        island.rocks([(chance.uniform(-12, -6), chance.uniform(6, 16)) for _ in range(8)], height, 1.3)
        island.rocks([(chance.uniform(-3, 8), chance.uniform(10, 14)) for _ in range(5)], height, 0.6)
        island.rocks([(chance.uniform(4, 7), chance.uniform(4, 12)) for _ in range(6)], height, 0.9)
    with placed(seed="beach plants"):
        for index, (x, y) in enumerate([(6.5, 5), (7.5, 9), (4.6, 3.2), (9, 12.5), (-7, 4), (5.5, 14)]):
            with placed((x, y, float(height(x, y))), seed=f"bush {index}"):
                island.shrub(0.7, flowers=(0.95, 0.9, 0.8) if index % 2 else None)
        for index, (x, y) in enumerate([(9.5, 8), (12, 15)]):
            with placed((x, y, float(height(x, y))), seed=f"palm {index}"):
                island.palm(6.5, (-1.0, 0.3))
        island.tufts([(chance.uniform(5, 12), chance.uniform(2, 12)) for _ in range(40)], height)
    spot = at(*NET, depth=NET_DEPTH)
    with placed((spot.x, spot.y, float(height(spot.x, spot.y))), 20, seed="net") as net:
        net_model()
    x0, y0, x1, y1 = bounds(net)
    shift = at(*NET, depth=NET_DEPTH) - at((x0 + x1) / 2, (y0 + y1) / 2, depth=NET_DEPTH)
    shift.z = 0
    for made in net:
        made.matrix_world.translation += shift
    return SimpleNamespace(boards=boards, net=net, sea=sea)


def net_model():
    """A fishing net washed up in a heap: a sagging mesh of cord on the sand, cork floats, a coil of rope."""
    cord = materials.surface([(0.25, 0.2, 0.13), (0.38, 0.31, 0.2)], 0.9, 30, 3)
    rng = chance.numbers()
    size, cells = 1.1, 12
    u = np.linspace(-size / 2, size / 2, cells + 1)
    gx, gy = np.meshgrid(u, u * 0.7)
    gz = 0.05 + 0.12 * np.exp(-((gx + 0.1) ** 2 + gy**2) / 0.08) + 0.02 * rng.random(gx.shape)
    for row in range(cells + 1):
        tube(np.c_[gx[row], gy[row], gz[row]], 0.006, cord, 1, 4)
        tube(np.c_[gx[:, row], gy[:, row], gz[:, row]], 0.006, cord, 1, 4)
    ball((0.42, -0.18, 0.07), (0.09, 0.06, 0.06), materials.surface((0.55, 0.28, 0.08), 0.8))
    ball((-0.45, 0.2, 0.06), (0.08, 0.06, 0.05), materials.surface((0.55, 0.28, 0.08), 0.8))
    coil = [
        (0.3 + 0.12 * np.cos(t), 0.25 + 0.09 * np.sin(t), 0.03 + 0.004 * t) for t in np.linspace(0, 12, 60)
    ]
    tube(coil, 0.014, materials.surface([(0.3, 0.25, 0.16), (0.42, 0.36, 0.24)], 0.9, 40, 3), 1, 6)


@job
def room():
    model = build()
    shoot = Shoot("island_beach", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_island_beach.jpg", hide=[model.boards, model.net])
    shoot.shimmer("images/objects/obj_island_beach_water_{}.jpg", [model.sea], region=(380, 280, 1024, 420))
    shoot.patch("images/objects/obj_island_beach_mine_boards.jpg", show=[model.boards], reach=6)
    shoot.patch("images/items/item_net.jpg", show=[model.net], tight=True)
    shoot.write_places()


@job
def items():
    """The satchel's thumbnail of the net: the same net, alone."""
    from kit.items import still_life

    with placed(seed="net") as net:
        net_model()
    still_life("images/item_thumbs/net.jpg", net, turn=-10, elevation=55)
