"""A sample of the island's outdoor kit, for looking at its pieces together; the game never shows it.

A grassy coastal slope in the morning sun: a gravel path over a plank bridge across a creek, stone steps and
a dry-stone wall with a gull on it, boulders, shrubs in flower, ferns, palms and island trees, a cypress and
a hedge, an aqueduct on the ridge, a cliff, and the beach and sea below with foam at the shore.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.recipe import job
from kit.view import camera
from kit.world import chance, placed

SEA_LEVEL = -7.0
CREEK = [(-14, 8.5), (-6, 9.5), (0, 8.8), (4, 9.4), (10, 10.5), (18, 12)]
PATH = [(0.3, 1.5), (1.2, 5), (2.6, 8.2), (3.2, 10.5), (4.2, 14), (6.5, 19)]


def sample_camera():
    return camera((0, 0, 1.6), turn=0, focal=640, horizon=330, pitch=-4)


def slope(x, y):
    """Meadow near the camera falling to a beach at the far left, and rising to a ridge at the right."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    fall = 1 / (1 + np.exp(-(y - 26 + 0.5 * x) / 4))
    ridge = 4 * np.clip((x - 6) / 10, 0, 1) ** 1.5 * np.clip((40 - y) / 10, 0, 1)
    return -0.02 * y + (SEA_LEVEL - 1.5) * fall + ridge * (1 - fall)


def build():
    sample_camera()
    island.painted_sky()
    island.morning_sun(azimuth=-50, elevation=30)
    with placed(seed="ground"):
        height = island.carved(island.rolling(slope, 0.12), CREEK, 1.4, 0.6)
        island.ground(-14, 18, 0, 30, height, materials.shore_ground(SEA_LEVEL), 0.12)
        island.land(height, 30, 3000, 60, materials.shore_ground(SEA_LEVEL))
        island.path(PATH, 1.1, height)
    with placed(seed="creek") as creek:
        island.creek(CREEK, 1.6, height_function=height)
        island.rocks([(x, y + chance.uniform(-0.9, 0.9)) for x, y in CREEK for _ in range(3)], height, 0.35)
        island.reeds([(x + chance.uniform(-1, 1), y + chance.uniform(-1.1, 1.1)) for x, y in CREEK], height)
    with placed(seed="sea") as water:
        island.sea(-200, 200, 20, 400, SEA_LEVEL, height, 0.4)
        island.sea(0, 0, 0, 0, SEA_LEVEL, far=True)
    with placed((-700, 1400, SEA_LEVEL), 8, seed="islet"):
        island.islet(500, 70)
    with placed((3.2, 8.0, 0.05), -12, seed="bridge"):
        island.footbridge(3.2, 1.2, 0.3)
    with placed((-2.8, 3.5, float(height(-2.8, 3.5)) - 0.1), 20, seed="steps"):
        island.stone_steps(5)
    with placed(seed="wall"):
        wall_line = [(-9, 6), (-5.5, 6.6), (-3.6, 6.2)]
        island.dry_stone_wall(wall_line, 0.9)
    with placed((-5.2, 6.4, 1.0), 25, seed="gull") as gull:
        island.perched_bird()
    with placed(seed="boulders"):
        for x, y, size in [(1.8, 3.2, 0.7), (-1.5, 12, 1.4), (7, 6, 1.1), (8.5, 7.2, 0.6)]:
            with placed((x, y, float(height(x, y)))):
                island.boulder((size, size * 0.8, size * 0.6))
    with placed(seed="grass"):
        island.grass((-6, 6, 0.8, 12), height, 0.2, 90000, clump=0.3, clear_of=[(PATH, 1.2), (CREEK, 2.0)])
        island.tufts(
            [(1.8 + chance.uniform(-0.5, 0.5), 3.2 + chance.uniform(-0.4, 0.4)) for _ in range(8)], height
        )
    for name, (x, y), radius, flowers in [
        ("shrub left", (-4.2, 4.6), 0.6, (0.9, 0.08, 0.3)),
        ("shrub right", (4.5, 5.5), 0.8, None),
        ("shrub far", (-7.5, 11), 1.0, (0.95, 0.35, 0.5)),
        ("shrub ridge", (9, 12), 1.2, None),
    ]:
        with placed((x, y, float(height(x, y))), seed=name):
            island.shrub(radius, flowers=flowers)
    with placed((-1.2, 3.0, float(height(-1.2, 3.0))), seed="fern"):
        island.fern(0.55)
    with placed((1.5, 6.0, float(height(1.5, 6.0))), seed="flowers"):
        island.flowers(
            [(chance.uniform(-0.6, 0.6), chance.uniform(-0.4, 0.4)) for _ in range(25)], (0.95, 0.85, 0.2)
        )
    with placed((-8, 16, float(height(-8, 16))), seed="palm 1"):
        island.palm(7, (1.4, 0.3))
    with placed((-10.5, 18, float(height(-10.5, 18))), seed="palm 2"):
        island.palm(5.5, (-0.8, 0.5))
    with placed((6, 15, float(height(6, 15))), seed="tree"):
        island.tree(5.5, 3.5)
    with placed((11.5, 10, float(height(11.5, 10))), seed="cypress"):
        island.cypress(7, 1.3)
    with placed((5.5, 10.5, float(height(5.5, 10.5))), 10, seed="hedge"):
        island.hedge(3.0, 0.8, 1.0, flowers=(0.9, 0.9, 0.85))
    with placed((3, 24, float(height(8, 24)) - 0.5), -15, seed="aqueduct"):
        island.aqueduct(4, 3.0, 1.0, 4.0)
    with placed(seed="cliff"):
        island.cliff([(16, 2), (14, 14), (15, 24)], 7, -1.5, 0.7)
    with placed(seed="beach rocks"):
        island.rocks([(-14 + i * 2.3, 27 + chance.uniform(-2, 2)) for i in range(6)], height, 1.2)
    return SimpleNamespace(gull=gull, height=height, water=water, creek=creek)


@job
def sample():
    """The sample under a painted sky, with the gull cut out and the creek's shimmer frames."""
    model = build()
    shoot = Shoot("sample_island_kit", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_sample_island_kit.jpg", hide=[model.gull])
    shoot.cutout("images/objects/obj_sample_island_kit_gull.png", show=[model.gull], reach=8)
    shoot.shimmer(
        "images/objects/obj_sample_island_kit_water_{}.jpg", [model.water], region=(0, 200, 600, 300)
    )
    shoot.shimmer("images/objects/obj_sample_island_kit_creek_{}.jpg", [model.creek])
    shoot.write_places()


@job
def open_sky():
    """The same sample with its sky transparent, for the game's drifting clouds behind it."""
    model = build()
    shoot = Shoot("sample_island_kit_open_sky", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_sample_island_kit_open_sky.png", hide=[model.gull])
    shoot.patch("images/objects/obj_sample_island_kit_open_sky_gull.jpg", show=[model.gull], reach=30)
    shoot.write_places()


def catalogue():
    """The kit's pieces in a row on a flat meadow, near enough to judge each one."""
    camera((0, 0, 1.7), turn=0, focal=620, horizon=300, pitch=-6)
    island.painted_sky()
    island.morning_sun(azimuth=-45, elevation=35)
    flat = island.rolling(None, 0.05)
    creek_line = [(2.0, 4), (2.6, 8), (2.2, 14)]
    height = island.carved(flat, creek_line, 1.0, 0.4, 0.4)
    with placed(seed="catalogue ground"):
        island.ground(-12, 12, 1, 22, height, materials.turf(), 0.1)
        island.land(flat, 22, 3000, 60)
        path_line = [(-0.5, 1.5), (0.2, 6), (2.4, 9.5), (6, 12)]
        island.path(path_line, 1.0, height)
        island.grass(
            (-7, 7, 2, 9), height, 0.16, 110000, clump=0.4, clear_of=[(creek_line, 1.6), (path_line, 1.1)]
        )
    with placed(seed="catalogue creek") as creek:
        island.creek(creek_line, 1.0, height_function=height)
    with placed((2.4, 8.6, 0.1), 70, seed="catalogue bridge"):
        island.footbridge(2.2, 1.0, 0.2)
    with placed((-7.5, 12, 0), seed="catalogue palm"):
        island.palm(6, (0.8, 0.2))
    with placed((-5.2, 10, 0), seed="catalogue cypress"):
        island.cypress(5, 1.1)
    with placed((-3.2, 7, 0), 15, seed="catalogue steps"):
        island.stone_steps(4, 1.2)
    with placed(seed="catalogue wall"):
        island.dry_stone_wall([(-3.5, 5.2), (-0.8, 5.6)], 0.8)
    with placed((-2.0, 5.45, 0.95), 20, seed="catalogue gull"):
        island.perched_bird()
    with placed(seed="catalogue mortared wall"):
        island.wall([(4, 7), (7.5, 7.4)], 1.3, 0.4)
    with placed((5.0, 5.0, 0), seed="catalogue shrub"):
        island.shrub(0.55, flowers=(0.9, 0.1, 0.35))
    with placed((-1.2, 3.4, 0), seed="catalogue fern"):
        island.fern(0.5)
    with placed((1.0, 3.6, 0), seed="catalogue boulder"):
        island.boulder((0.8, 0.6, 0.5))
    with placed((3.6, 3.4, 0), seed="catalogue flowers"):
        island.flowers(
            [(chance.uniform(-0.4, 0.4), chance.uniform(-0.3, 0.3)) for _ in range(18)], (0.95, 0.2, 0.1)
        )
    with placed((6.5, 11, 0), 5, seed="catalogue hedge"):
        island.hedge(2.5, 0.7, 1.0)
    with placed((8.5, 13, 0), seed="catalogue tree"):
        island.tree(5, 3)
    with placed((-9, 19, -0.5), 8, seed="catalogue aqueduct"):
        island.aqueduct(4, 2.8, 0.9, 3.5)
    with placed(seed="catalogue cliff"):
        island.cliff([(12, 6), (10, 18)], 6, -0.5, 0.6)
    return creek


@job
def pieces():
    """The catalogue of pieces, with the creek's shimmer."""
    creek = catalogue()
    shoot = Shoot("sample_island_kit_pieces", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_sample_island_kit_pieces.jpg")
    shoot.shimmer("images/objects/obj_sample_island_kit_pieces_creek_{}.jpg", [creek])
    shoot.write_places()


def shore_height(x, y):
    """A beach shelving into the sea along a curve, a rocky point at the right."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    line = 8 + 2.5 * np.sin(x / 6)
    return 0.6 - (y - line) * 0.12 - 0.4 * np.clip(y - line - 4, 0, None) * 0.1


@job
def shore():
    """The shore seen from above, the waves breaking in foam on the sand."""
    camera((0, -6, 12), turn=0, focal=700, horizon=384, pitch=-38)
    island.painted_sky()
    island.morning_sun(azimuth=-70, elevation=40)
    height = island.rolling(shore_height, 0.05)
    with placed(seed="shore ground"):
        island.ground(-25, 25, -6, 40, height, materials.shore_ground(0.0), 0.12)
        island.grass((-12, 12, -1, 4), height, 0.15, 60000, clump=0.5)
    with placed(seed="shore sea") as water:
        island.sea(-30, 30, 2, 60, 0.0, height, 0.12)
    with placed(seed="shore rocks"):
        island.rocks([(12 + chance.uniform(-3, 3), 9 + chance.uniform(-3, 4)) for _ in range(9)], height, 1.5)
    with placed((-9, 2, float(height(-9, 2))), seed="shore palm"):
        island.palm(6.5, (1.5, 0.8))
    shoot = Shoot("sample_island_kit_shore", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_sample_island_kit_shore.jpg")
    shoot.shimmer(
        "images/objects/obj_sample_island_kit_shore_water_{}.jpg", [water], region=(0, 200, 1024, 600)
    )
    shoot.write_places()


@job
def plants():
    """The plants close to: shrubs in flower, a fern, tufts, wild flowers, reeds, a hedge and stones."""
    camera((0, 0, 1.2), turn=0, focal=700, horizon=250, pitch=-14)
    island.painted_sky()
    island.morning_sun(azimuth=-50, elevation=35)
    height = island.rolling(None, 0.04)
    with placed(seed="plants ground"):
        island.ground(-5, 5, 0.5, 12, height, materials.turf(), 0.05)
        island.land(height, 12, 3000, 60)
        island.grass((-3, 3, 1, 6), height, 0.12, 90000, clump=0.3)
    for name, (x, y), radius, flowers in [
        ("plants shrub 1", (-1.4, 4.2), 0.5, (0.9, 0.1, 0.35)),
        ("plants shrub 2", (1.6, 5.0), 0.7, None),
        ("plants shrub 3", (0.2, 7.5), 0.9, (0.95, 0.75, 0.8)),
    ]:
        with placed((x, y, 0), seed=name):
            island.shrub(radius, flowers=flowers)
    with placed((-0.4, 2.6, 0), seed="plants fern"):
        island.fern(0.45)
    with placed((0.7, 2.4, 0), seed="plants flowers"):
        island.flowers(
            [(chance.uniform(-0.3, 0.3), chance.uniform(-0.2, 0.2)) for _ in range(14)], (0.95, 0.3, 0.1)
        )
    with placed(seed="plants tufts"):
        island.tufts([(-1.0, 2.2), (1.3, 3.0), (0.2, 3.6)])
        island.reeds([(2.2, 3.4), (2.5, 3.9)])
    with placed((-3.2, 6.5, 0), 20, seed="plants hedge"):
        island.hedge(2.2, 0.6, 0.9, flowers=(0.95, 0.95, 0.9))
    with placed((0.9, 3.3, 0), seed="plants stone"):
        island.boulder((0.4, 0.3, 0.25))
    shoot = Shoot("sample_island_kit_plants", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_sample_island_kit_plants.jpg")
    shoot.write_places()


@job
def cave():
    """A cave's vault lit from its mouth behind the camera, with a lantern deeper in."""
    camera((0, 1.0, 1.6), turn=0, focal=600, horizon=384, pitch=0)
    island.cave_sky()
    island.cave_interior((0, 0.5, 2.2), (0, 8, 0.5), 3.0, lantern=(1.2, 7, 1.4))
    with placed(seed="cave rock"):
        island.cave_vault(5, 3.4, 14)
        island.ground(-3, 3, 0, 14, island.rolling(None, 0.06), materials.earth(), 0.06)
        island.rocks([(chance.uniform(-2.2, 2.2), chance.uniform(3, 12)) for _ in range(8)], None, 0.5)
    for y in (4, 7, 10):
        with placed((0, y, 0), seed=f"cave timbers {y}"):
            island.timber_set(2.8, 2.1)
    shoot = Shoot("sample_island_kit_cave", samples=16, **island.CAVE_LOOK)
    shoot.background("images/scenes/scene_sample_island_kit_cave.jpg")
    shoot.write_places()
