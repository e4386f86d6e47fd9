"""The lighthouse path: a gravel landing on the cliff where three ways meet. Ahead, the dark mouth of a cave
in a face of grey rock; at the left the path curves back towards the lighthouse, which stands on its
headland in the distance; in the lower middle the top of the stone stair that goes down to the dock, with
the bay far below at the right.
"""

from types import SimpleNamespace

import numpy as np
from scipy import ndimage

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
# The crag's skyline, metres across from the cave's mouth: (from x, top) steps, each top dipping with the
# beds; the joints that cleave down from it (x, depth);
# blocks fallen at its foot (x, y, size, turn) and scree under its gullies (x, spread, stones).
CRAG_STEPS = [  # kept low enough that wide screens show the whole skyline, the widest all but its crest
    (-10.0, 0.3),
    (-6.9, 1.8),
    (-6.2, 2.8),
    (-5.3, 3.9),
    (-4.3, 5.0),
    (-2.9, 5.75),
    (-1.0, 6.15),
    (1.6, 6.4),
    (3.4, 6.15),
    (5.7, 5.9),
    (6.6, 3.1),
    (7.5, 2.0),
    (8.4, 0.3),
]
CRAG_JOINTS = [(-2.9, 0.6), (1.0, 0.8), (4.4, 0.5), (-5.3, 0.3)]
FALLEN = [
    (-4.2, 14.2, (1.5, 1.0, 0.85), 20),
    (3.8, 14.1, (1.1, 0.8, 0.7), -30),
    (-7.0, 13.6, (2.0, 1.4, 1.2), 10),
    (8.0, 14.0, (1.6, 1.2, 1.0), 40),
    (5.6, 13.5, (0.7, 0.5, 0.45), 70),
    (-5.8, 12.6, (0.6, 0.5, 0.4), -15),
]
SCREE = [(-2.9, 0.6, 26), (4.4, 0.6, 24), (-5.3, 0.8, 18), (6.9, 0.7, 16)]


def crag_top(x):
    """The height of the crag's top at x metres across from the cave's mouth: level steps dipping with the
    beds, each riser broken back a little at its edge rather than cut sheer."""
    across = np.linspace(-12, 12, 2401)
    starts, heights = np.array(CRAG_STEPS).T
    step = np.clip(np.searchsorted(starts, across, side="right") - 1, 0, len(starts) - 1)
    profile = heights[step] - 0.05 * (across - starts[step])
    profile = ndimage.gaussian_filter1d(profile, 10)
    # Along each step the edge has broken away block by block: short lengths, each a little higher or lower
    # than the next and tilted its own way, their corners sharp.
    rng = np.random.default_rng(8)
    edges = np.cumsum(rng.uniform(0.35, 0.9, 60)) - 12
    block = np.searchsorted(edges, across)
    drop, tilt = rng.uniform(-0.16, 0.08, 61), rng.uniform(-0.18, 0.18, 61)
    broken = drop[block] + tilt[block] * (across - np.r_[-12, edges][block])
    profile = profile + ndimage.gaussian_filter1d(broken, 2.5)
    return np.interp(x, across, profile)


def path_camera():
    return camera((0, 0, 1.6), turn=0, focal=700, horizon=330)


def build():
    path_camera()
    island.painted_sky()
    island.morning_sun(azimuth=-40, elevation=34)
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

    # The crag, the cave's mouth pushed back into it: its top broken in steps that fall towards the lighthouse
    # and the sea, cleft by the joints, each step capped by a bed that juts over the rock beneath.
    mouth = at(*CAVE_MOUTH, y=15)
    crag = coast.weathered_rock()

    def skyline(x):
        return crag_top(np.asarray(x, float) - mouth.x)

    with placed(seed="rock face"):
        coast.cliff_face(
            mouth.x - 10,
            mouth.x + 10,
            -2,
            8.4,
            15,
            crag,
            hollow=(mouth.x, 0.2, 4.2, 3.6, 7),
            seed=3,
            strata=0.8,
            greenery=0.7,
            skyline=skyline,
            joints=[(mouth.x + dx, deep) for dx, deep in CRAG_JOINTS],
        )
        box(mouth.x - 3, mouth.x + 3, 19, 23, -1, 5, surface((0.005, 0.005, 0.005), 0.95), bevel=0)
    # What has fallen from it: blocks at its foot, and scree spilling from the joints' gullies.
    with placed(seed="fallen blocks"):
        for number, (dx, y, size, turn) in enumerate(FALLEN):
            x = mouth.x + dx
            with placed((x, y, float(land(x, y))), turn, seed=f"block {number}"):
                island.boulder(size, crag, faces=11, sink=0.2, rounded=number % 2 == 0)
    with placed(seed="scree"):
        spots = []
        rng = np.random.default_rng(21)
        for dx, spread, count in SCREE:
            for _ in range(count):
                x = mouth.x + dx + rng.normal(0, spread)
                out = abs(rng.normal(0, 0.9))  # a fan, thinning out from the foot
                x = x + (x - mouth.x - dx) * out * 0.4
                if abs(x - mouth.x) > 2.6:  # the cave's floor stays clear
                    spots.append((x, 14.0 - out))
        # Freshly broken, it is paler than the weathered face: little lichen, no rain streaks yet.
        island.rocks(spots, land, 0.36, coast.weathered_rock(lichen=0.25, rain=0.2))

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
            clear_of=[(to_the_cave, 2.6), (to_the_lighthouse, 2.2), ([STAIR_TOP, (6, 7)], 2.2)]
            + [([(mouth.x + dx, 14.5), (mouth.x + dx, 11.8)], 1.4) for dx, _, _ in SCREE],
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
