"""The mine entrance: a ledge high on the cliff above the beach, the old mine's mouth framed in grey
timbers and boarded over with three layers of weathered planks. The path along the ledge's lower edge runs
back down to the beach; beyond the ledge the sea lies far below under the morning sky.

Each layer of boards is a patch over the layers behind it, the last over the open, dark mouth.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.props import mill
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units: the entrance's touch area is centred here.
ENTRANCE = (515, 320)
MOUTH_DEPTH = 7.0
EYE = 1.65


def ledge_camera():
    return camera((0, 0, EYE), turn=0, focal=700, horizon=300)


def build():
    ledge_camera()
    island.painted_sky(cover=0.4)
    island.morning_sun(azimuth=-25, elevation=40)
    mouth = at(ENTRANCE[0], ENTRANCE[1] + 130, depth=MOUTH_DEPTH)  # the foot of the mouth

    def ledge(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        # A shelf before the cliff, falling away to the sea at the right and below the near edge.
        drop = 30 * np.clip((x - 5.5 - 0.2 * y) / 3, 0, 1) + 20 * np.clip((1.8 - y) / 2, 0, 1)
        return mouth.z - 0.05 * np.abs(x) - drop

    height = island.rolling(ledge, 0.05, seed="ledge")
    with placed(seed="ground"):
        island.ground(-12, 9, 1.5, mouth.y + 1, height, materials.earth(), 0.1)
        island.path([(-2, 2.2), (0, 3.4), (mouth.x, mouth.y - 0.8)], 1.4, height, materials.gravel())
        island.path([(-2, 2.2), (4, 2.6), (7, 1.8)], 1.2, height, materials.gravel())
    with placed(seed="sea"):
        island.sea(0, 0, 0, 0, mouth.z - 40, far=True)
        island.islet(260, 30)
    with placed(seed="cliff"):
        island.cliff(
            [
                (mouth.x + 7, mouth.y + 9),
                (mouth.x + 2.5, mouth.y + 1.2),
                (mouth.x - 2, mouth.y + 1.0),
                (mouth.x - 8, mouth.y - 1.5),
                (mouth.x - 13, mouth.y - 6),
            ],
            5.0,
            mouth.z - 1.5,
            0.45,
            0.3,
        )
    # The mouth: a dark hollow in the rock, framed in timbers.
    black = materials.surface((0.006, 0.006, 0.005), 0.95)
    with placed((mouth.x, mouth.y + 0.2, mouth.z), seed="mouth"):
        box(-1.3, 1.3, 0.0, 2.5, -0.3, 2.7, black, 0)
        # The rock round the frame, cut back to it.
        box(-2.4, -1.25, 0.2, 1.6, -0.3, 3.2, materials.rock(), 0.1)
        box(1.25, 2.4, 0.2, 1.6, -0.3, 3.2, materials.rock(), 0.1)
        box(-2.4, 2.4, 0.2, 1.6, 2.7, 3.6, materials.rock(), 0.1)
        island.timber_set(2.4, 2.5, 0.22)
        box(-1.25, 1.25, -0.15, 0.3, -0.05, 0.02, materials.weathered_wood(), 0.02)
        layers = mill.boards(2.3, 2.5, 3)
    with placed(seed="rocks"):
        island.rocks([(chance.uniform(-9, -3), chance.uniform(3, 8)) for _ in range(7)], height, 0.8)
        island.rocks([(chance.uniform(2.5, 5), chance.uniform(3, 6)) for _ in range(4)], height, 0.5)
    with placed(seed="plants"):
        for index, (x, y) in enumerate([(-5, 5.5), (3.8, 4.8), (-7.5, 8), (2.4, mouth.y - 0.5)]):
            with placed((x, y, float(height(x, y))), seed=f"shrub {index}"):
                island.shrub(0.6 + 0.1 * index, flowers=(0.95, 0.9, 0.7) if index % 2 else None)
        island.tufts([(chance.uniform(-8, 5), chance.uniform(2, mouth.y)) for _ in range(40)], height)
        with placed((mouth.x - 2.4, mouth.y + 0.4, mouth.z + 2.3), seed="ivy"):
            island.ivy([(0, 0, 0), (0.4, -0.1, 0.8), (1.0, -0.2, 1.4)])
    return SimpleNamespace(layers=layers, mouth=mouth)


@job
def entrance():
    """The boarded mouth, each layer of boards a patch over the ones behind it."""
    model = build()
    ledge_camera()
    shoot = Shoot("island_mine_outside", samples=16, **island.LOOK)
    front, middle, back = model.layers
    base = shoot.background("images/scenes/scene_island_mine_outside.jpg", hide=model.layers)
    last = shoot.patch("images/objects/obj_island_mine_outside_boards_3.jpg", show=[back], over=base, reach=6)
    both = shoot.patch(
        "images/objects/obj_island_mine_outside_boards_2.jpg", show=[back, middle], over=last, reach=6
    )
    shoot.patch(
        "images/objects/obj_island_mine_outside_boards_1.jpg", show=[back, middle, front], over=both, reach=6
    )
    shoot.box("entrance", (ENTRANCE[0] - 125, ENTRANCE[1] - 150, ENTRANCE[0] + 125, ENTRANCE[1] + 150))
    shoot.write_places()
