"""The lighthouse path: a gravel landing on the cliff where three ways meet. Ahead, the dark mouth of a cave
in a face of grey rock; at the left the path curves back towards the lighthouse, which stands on its
headland in the distance; in the lower middle the top of the stone stair that goes down to the dock, with
the bay far below at the right.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.materials import surface
from kit.output import Shoot
from kit.props import island
from kit.props import lighthouse_coast as coast
from kit.props.lighthouse import lighthouse
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera
from kit.world import placed

# Where the ways out are, in content units (the game's touch areas stand over them).
CAVE_MOUTH = (525, 300)
STAIR_TOP = (0.9, 3.6)  # metres: where the stair down to the dock begins, and the way it goes
STAIR_HEADING = (0.86, 0.51)
LOOK = island.LOOK


def path_camera():
    return camera((0, 0, 1.6), turn=0, focal=700, horizon=330)


def build():
    path_camera()
    island.painted_sky()
    island.morning_sun(azimuth=-40, elevation=34)
    rock = surface(
        [(0.09, 0.08, 0.065), (0.26, 0.22, 0.17), (0.17, 0.15, 0.12), (0.32, 0.28, 0.22)],
        0.92,
        4,
        7,
        bump=0.09,
    )
    stone = surface([(0.2, 0.17, 0.13), (0.34, 0.3, 0.24), (0.27, 0.23, 0.18)], 0.92, 3, 5, bump=0.01)
    with placed(seed="sea"):
        island.sea(0, 0, 0, 0, -30, far=True)

    def land(x, y):
        """The landing, falling away to the sea at the right, cut by the stair's cleft."""
        x, y = np.asarray(x, float), np.asarray(y, float)
        drop = np.clip((x - 7 - 0.2 * y) / 2.5, 0, 1)
        along = (x - STAIR_TOP[0]) * STAIR_HEADING[0] + (y - STAIR_TOP[1]) * STAIR_HEADING[1]
        off = np.abs((x - STAIR_TOP[0]) * STAIR_HEADING[1] - (y - STAIR_TOP[1]) * STAIR_HEADING[0])
        walls = np.clip((1.0 - off) / 0.3, 0, 1)
        cleft = (np.clip(along, 0, None) * 0.8 + 0.6 * np.clip((along + 0.2) / 0.3, 0, 1)) * walls
        return 0.3 * np.sin(x * 0.5) * np.cos(y * 0.4) * (1 - np.clip(cleft, 0, 1)) - 30 * drop - cleft

    with placed(seed="ground"):
        island.ground(-9, 12, 1, 16, land, materials.turf(), 0.1)
        island.land(land, 14, 3000, 70, materials.turf())

    # The rock face with the cave's mouth pushed back into it, and boulders fallen at its foot.
    mouth = at(*CAVE_MOUTH, y=15)
    with placed(seed="rock face"):
        coast.cliff_face(
            mouth.x - 10,
            mouth.x + 10,
            -2,
            8,
            15,
            coast.weathered_rock(),
            hollow=(mouth.x, 0.2, 4.2, 3.6, 7),
            seed=3,
            strata=0.8,
            greenery=0.7,
        )
        box(mouth.x - 3, mouth.x + 3, 19, 23, -1, 5, surface((0.005, 0.005, 0.005), 0.95), bevel=0)
        for number, (dx, size) in enumerate([(-4.2, 1.3), (3.8, 1.0), (-7, 1.8), (8, 1.5), (5.6, 0.6)]):
            coast.boulder((mouth.x + dx, 14.2, 0.2), (size, size * 0.7, size * 0.6), rock, seed=number)

    # The gravel landing and the path round to the left, towards the lighthouse.
    to_the_cave = [(-0.6 + (mouth.x + 0.6) * t, 1.5 + t * 13) for t in np.linspace(0, 1, 20)]
    to_the_lighthouse = [(-2 - t * 14, 4 + t * 9 + 3 * np.sin(t * 2)) for t in np.linspace(0, 1, 30)]
    with placed(seed="paths"):
        island.path(to_the_cave, 2.4, land, material=materials.gravel())
        island.path(to_the_lighthouse, 2.0, land, material=materials.gravel())
        island.grass(
            (-8, 8, 1.5, 13),
            land,
            0.2,
            50000,
            clump=0.35,
            clear_of=[(to_the_cave, 2.6), (to_the_lighthouse, 2.2), ([STAIR_TOP, (6, 7)], 2.2)],
        )
    with placed((-35, 70, land(-35, 70)), 30, seed="lighthouse"):
        lighthouse("shut")

    # The top of the stair down to the dock, in the lower middle, and its low parapet.
    with placed((*STAIR_TOP, 0.02), -59, seed="stair") as stair:
        coast.steps(12, 1.6, 0.3, 0.38, stone)
        for side in (-1, 1):  # its parapets, going down with it
            for number in range(12):
                x0 = side * 0.8 + (0 if side > 0 else -0.22)
                box(
                    x0,
                    x0 + 0.22,
                    number * 0.38,
                    number * 0.38 + 0.4,
                    -number * 0.3 - 0.6,
                    -number * 0.3 + 0.45,
                    stone,
                    bevel=0.03,
                )

    def about(rng):
        x, y = rng.uniform(-40, 8), rng.uniform(5, 60)
        if abs(x - mouth.x) < 10 and y > 2:
            x -= 14
        return x, y, land(x, y)

    with placed(seed="shrubs"):
        coast.shrubs(90, about, coast.leaves(), seed=9)
    for name, (x, y), radius, flowers in [
        ("shrub left", (-5.5, 6), 0.8, (0.95, 0.35, 0.5)),
        ("shrub by the cave", (mouth.x - 6.5, 13), 1.0, None),
        ("shrub right", (5.5, 10), 0.9, (0.9, 0.85, 0.3)),
    ]:
        with placed((x, y, float(land(x, y))), seed=name):
            island.shrub(radius, flowers=flowers)
    return SimpleNamespace(stair=stair)


@job
def path():
    model = build()
    path_camera()
    shoot = Shoot("island_lighthouse_path", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_lighthouse_path.jpg")
    shoot.box("stepsToTheDock", model.stair, margin=10)
    shoot.write_places()
