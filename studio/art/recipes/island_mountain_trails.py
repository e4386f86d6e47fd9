"""The two mountain trails: a gravel path over the bare, grassy saddle of the mountain, the sea far below,
open sky above. On each stands a trail sculpture, a granite stele on its plinth whose round boss carries the
two dials (the game draws them over it from the puzzle's saved angles) and, carved beside them, the trail's
numeral: I on trail 1, II on trail 2, as the telescope shows them. A dead tree on each gives the perched
birds their branch.

Trail 1 lies just above the gate: its path falls away towards the viewer, down to the gate, and runs on to
the right over the ridge. Trail 2 runs from left to right, down towards the island house at the right.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island, mountain_stones
from kit.recipe import job
from kit.shapes import tube
from kit.view import at, camera
from kit.world import placed

SEA_LEVEL = -120.0
SCULPTURE_DEPTH = 4.0
MINIATURE_SCALE = 0.4  # the trail draws the puzzle's dials at this scale over the face
FACE_HALF = (470, 400)  # the face picture's half size in close-up units round the dials' centre
TRAILS = {
    1: SimpleNamespace(
        sculpture=(208, 282),
        birds=[(772, 148), (897, 199), (795, 186)],
        path=[(0.2, 1.2), (0.5, 4), (1.6, 7), (3.5, 9.5), (7, 12), (12, 13.5)],
        seed=1,
    ),
    2: SimpleNamespace(
        sculpture=(565, 243),
        birds=[(290, 115), (365, 147), (465, 181)],
        path=[(-12, 8), (-6, 6.6), (-1, 5.6), (3, 6.0), (7, 7.4), (13, 9.5)],
        seed=2,
    ),
}


def saddle(trail):
    """The mountain's saddle: rough folds rising to either side, the far side falling away to the sea."""

    def height(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        folds = 0.35 * np.sin(x * 0.9 + trail) * np.cos(y * 0.7)
        sides = 0.04 * np.abs(x) ** 1.35
        drop = -60 * (1 - np.exp(-np.maximum(y - 30, 0) / 40)) - 0.02 * np.maximum(y - 14, 0) ** 2
        return np.maximum(folds + sides + drop, SEA_LEVEL - 2)

    return island.rolling(height, 0.12, seed=f"saddle {trail}")


def build(trail):
    spot = TRAILS[trail]
    camera((0, 0, 1.6), turn=0, focal=760, horizon=215)
    island.painted_sky()
    island.morning_sun(azimuth=-40, elevation=36)
    with placed(seed=f"trail {trail} ground"):
        height = saddle(trail)
        island.ground(-10, 10, 0.5, 22, height, materials.turf(), 0.12)
        island.land(height, 22, 3000, 70, materials.turf())
        island.path(spot.path, 1.3, height, materials.gravel())
        island.sea(0, 0, 0, 0, SEA_LEVEL, far=True)
    face = at(*spot.sculpture, y=SCULPTURE_DEPTH)
    rng = np.random.default_rng(spot.seed)

    with placed(seed=f"trail {trail} grass"):
        clear = [(spot.path, 1.6), ([(face.x - 1.2, face.y), (face.x + 1.2, face.y)], 1.0)]
        island.grass((-8, 8, 1.0, 16), height, 0.2, 70000, clump=0.35, clear_of=clear)
    with placed(seed=f"trail {trail} stones"):
        edges = [(x + rng.uniform(-0.9, 0.9) * (1 if i % 2 else -1), y) for i, (x, y) in enumerate(spot.path)]
        island.rocks(edges * 2, height, 0.3)
        for _ in range(16):
            x, y = rng.uniform(-9, 9), rng.uniform(5, 22)
            if (
                min(np.hypot(x - px, y - py) for px, py in spot.path) < 2
                or np.hypot(x - face.x, y - face.y) < 2
            ):
                continue
            with placed((x, y, float(height(x, y)))):
                size = rng.uniform(0.4, 1.3)
                island.boulder((size, size * 0.8, size * 0.6))
    for number in range(7):
        x, y = rng.uniform(-9, 9), rng.uniform(6, 26)
        if (
            min(np.hypot(x - px, y - py) for px, py in spot.path) < 2.5
            or np.hypot(x - face.x, y - face.y) < 2.5
        ):
            continue
        with placed((x, y, float(height(x, y))), seed=f"trail {trail} shrub {number}"):
            island.shrub(rng.uniform(0.4, 0.9), flowers=(0.95, 0.8, 0.2) if number % 3 == 0 else None)

    # The sculpture: the trail's standing stone, whose boss is the close-up's own carving drawn small; the
    # game draws the dials over it.
    metres = MINIATURE_SCALE * SCULPTURE_DEPTH / 760  # metres per close-up unit
    mountain_stones.trail_stone(trail, face, float(height(face.x, face.y)), metres, step=4)
    rng = np.random.default_rng(spot.seed + 10)
    with placed(seed=f"trail {trail} flowers at the stone"):
        island.flowers(
            [(face.x + rng.uniform(-1.2, 0.8), face.y - rng.uniform(0.1, 0.5)) for _ in range(14)],
            (0.95, 0.85, 0.3),
            height,
        )
    with placed(seed=f"trail {trail} tufts"):
        island.tufts([(face.x + rng.uniform(-1.1, 1.1), face.y - 0.1) for _ in range(10)], height)

    # The dead tree whose branches the birds perch on.
    wood = materials.surface([(0.12, 0.1, 0.08), (0.25, 0.22, 0.18)], 0.9, 3, 4, bump=0.02)
    perches = [at(bx, by + 9, y=9.0) for bx, by in spot.birds]
    root = perches[0].copy()
    root.x += 2.2 if trail == 1 else -2.6
    root.z = float(height(root.x, root.y)) - 0.2
    trunk_top = (root.x, root.y, perches[0].z - 0.9)
    tube([root, trunk_top], [0.2, 0.12], wood, 0, 10)
    for perch in perches:
        tube([trunk_top, (perch.x, perch.y, perch.z - 0.05)], [0.08, 0.03], wood, 1, 8)
        tube(
            [(perch.x - 0.35, perch.y, perch.z - 0.08), (perch.x + 0.35, perch.y, perch.z)], 0.035, wood, 0, 6
        )
    return SimpleNamespace()


def shoot_trail(trail):
    build(trail)
    shoot = Shoot(f"island_mountain_trail_{trail}", samples=16, **island.LOOK)
    shoot.background(f"images/scenes/scene_island_mountain_trail_{trail}.png")
    shoot.write_places()


@job
def trail_1():
    """Trail 1, above the gate."""
    shoot_trail(1)


@job
def trail_2():
    """Trail 2, over the ridge towards the island house."""
    shoot_trail(2)
