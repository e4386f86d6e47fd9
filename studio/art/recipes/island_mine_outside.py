"""The mine entrance: a ledge high on the cliff above the beach, the old mine's mouth cut into a crag of
bedded rock, framed in grey timbers and boarded over with three layers of weathered planks; behind them the
timbered adit runs back into the dark, its old track coming out over the ledge. The path along the ledge's
lower edge runs back down to the beach; beyond the ledge the sea lies far below under the morning sky.

Each layer of boards is a patch over the layers behind it, the last over the open, dark mouth.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.props import lighthouse_coast as coast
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
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=-35, elevation=36)
    mouth = at(ENTRANCE[0], ENTRANCE[1] + 130, depth=MOUTH_DEPTH)  # the foot of the mouth
    rock = materials.surface(
        [(0.09, 0.08, 0.065), (0.26, 0.22, 0.17), (0.17, 0.15, 0.12), (0.32, 0.28, 0.22)],
        0.92,
        4,
        7,
        bump=0.09,
    )
    inner_rock = materials.surface([(0.03, 0.028, 0.025), (0.09, 0.08, 0.065)], 0.95, 3, 6, bump=0.05)

    def ledge(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        # A shelf before the cliff, falling away to the sea at the right and below the near edge.
        drop = 30 * np.clip((x - 5.5 - 0.2 * y) / 3, 0, 1) + 20 * np.clip((1.8 - y) / 2, 0, 1)
        return mouth.z - 0.05 * np.abs(x) - drop

    height = island.rolling(ledge, 0.05, seed="ledge")
    with placed(seed="ground"):
        island.ground(-12, 9, 1.5, mouth.y + 1.2, height, materials.earth(), 0.1)
        island.path([(-2, 2.2), (0, 3.4), (mouth.x, mouth.y - 0.8)], 1.6, height, materials.gravel())
        island.path([(-2, 2.2), (4, 2.6), (7, 1.8)], 1.2, height, materials.gravel())
        island.grass(
            (-9, 5, 2, mouth.y),
            height,
            0.2,
            14000,
            clump=0.4,
            clear_of=[
                ([(-2, 2.2), (0, 3.4), (mouth.x, mouth.y - 0.8)], 1.2),
                ([(-2, 2.2), (4, 2.6), (7, 1.8)], 0.9),
            ],
        )
    with placed(seed="sea"):
        island.sea(0, 0, 0, 0, mouth.z - 40, far=True)
        with placed((900, 2600, mouth.z - 40), 10, seed="islet"):
            island.islet(420, 60)
    # The cliff the mine is driven into, its face warm in the morning sun, ending at the right where the
    # ledge looks out over the sea.
    with placed(seed="cliff"):
        coast.cliff_face(
            mouth.x - 13,
            mouth.x + 5.5,
            mouth.z - 1.0,
            mouth.z + 6.5,
            mouth.y + 1.1,
            coast.weathered_rock(),
            hollow=(mouth.x, mouth.z + 1.25, 3.4, 1.55, 4),
            seed=7,
            strata=1.0,
            greenery=0.6,
        )
        for number, (dx, dy, size) in enumerate(
            [(-3.2, -0.2, 1.1), (2.6, -0.1, 0.8), (-6.5, 0.4, 1.6), (4.4, 0.2, 0.7)]
        ):
            coast.boulder(
                (mouth.x + dx, mouth.y + dy, float(height(mouth.x + dx, mouth.y + dy)) + 0.1),
                (size, size * 0.7, size * 0.6),
                rock,
                seed=number,
            )
    # The mouth: the adit running back into the dark, timbered, its old track coming out over the ledge.
    with placed((mouth.x, mouth.y + 0.2, mouth.z), seed="mouth"):
        with placed((0, 0.15, 0)):
            island.cave_vault(2.5, 2.45, 7, 0.15, material=inner_rock)
        island.ground(-1.4, 1.4, 0, 7, None, materials.earth(), 0.2)
        box(-2, 2, 6.5, 7, -0.5, 3.5, materials.surface((0.005, 0.005, 0.005), 0.95), 0)
        for y in (2.4, 4.6):
            with placed((0, y, 0)):
                island.timber_set(2.2, 2.3, 0.2)
        island.timber_set(2.4, 2.5, 0.22)
        box(-1.25, 1.25, -0.15, 0.3, -0.05, 0.02, materials.weathered_wood(), 0.02)
        layers = mill.boards(2.3, 2.5, 3)
        with placed((0, 6.4, 0), 180):
            mill.rails(7.2)
    with placed(seed="rocks"):
        island.rocks([(chance.uniform(-9, -3), chance.uniform(3, 8)) for _ in range(7)], height, 0.8)
        island.rocks([(chance.uniform(2.5, 5), chance.uniform(3, 6)) for _ in range(4)], height, 0.5)
    with placed(seed="plants"):
        for index, (x, y) in enumerate([(-5, 5.5), (3.8, 4.8), (-7.5, 8), (2.4, mouth.y - 0.5)]):
            with placed((x, y, float(height(x, y))), seed=f"shrub {index}"):
                island.shrub(0.6 + 0.1 * index, flowers=(0.95, 0.9, 0.7) if index % 2 else None)
        island.tufts([(chance.uniform(-8, 5), chance.uniform(2, mouth.y)) for _ in range(40)], height)
        with placed((mouth.x - 1.9, mouth.y + 0.7, mouth.z + 2.2), seed="ivy"):
            island.ivy([(0, 0, 0), (0.3, -0.1, 0.7), (0.8, -0.15, 1.4), (1.6, -0.1, 1.9)])
        # Scrub along the cliff's top against the sky.
        for index, dx in enumerate((-7, -4.5, -1.5, 1.5, 3.5)):
            with placed((mouth.x + dx, mouth.y + 2.2, mouth.z + 5.6 - 0.06 * dx * dx), seed=f"top {index}"):
                island.shrub(0.9, flowers=(0.9, 0.4, 0.55) if index == 3 else None)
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
