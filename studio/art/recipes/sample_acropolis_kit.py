"""A sample of the acropolis kit, for looking at its pieces together; the game never shows it.

A ruined sanctuary on a dry hilltop in the low golden sun: a temple front on its stepped platform with two
broken columns, a toppled column and scattered fragments, a ruined wall, an altar and a plinth, a row of
cypresses, scrub and dry grass, and a lit brazier.
"""

import numpy as np

from kit.output import Shoot
from kit.props import acropolis
from kit.props import island
from kit.recipe import job
from kit.view import camera
from kit.world import chance, placed


def hill(x, y):
    """A hilltop falling away to the left and behind, so the horizon shows past the ruins."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    return -0.015 * y - 0.2 * np.clip(-x - 6, 0, None) - 0.05 * np.clip(y - 30, 0, None)


def build():
    camera((0, 0, 1.7), turn=0, focal=620, horizon=330, pitch=-3)
    acropolis.golden_sky()
    acropolis.golden_sun(azimuth=-70, elevation=13)
    height = island.rolling(hill, 0.08)
    with placed(seed="ground"):
        acropolis.ground(-14, 14, 0, 30, height)
        acropolis.land(height, 30, 3000, 60)
        acropolis.dry_grass((-8, 8, 1.5, 14), height, 0.3, 50000)
    with placed((2.5, 16, float(height(2.5, 16)) + 0.66), 0, seed="temple"):
        acropolis.platform(9.5, 5, 3)
        with placed((-3.6, -1.6, 0), seed="front"):
            acropolis.colonnade(4, 2.4, 5.2, 0.42, broken={3: 0.55})
        with placed((0, -1.6, 5.2 + 0.62), seed="pediment"):
            acropolis.pediment(6.6, 1.2, 1.3)
        with placed((-3.6, 1.6, 0), seed="back"):
            acropolis.colonnade(4, 2.4, 5.2, 0.42, broken={0: 0.3, 1: 0.7}, lintel=False)
    with placed((-6, 8, float(height(-6, 8))), 20, seed="fallen"):
        acropolis.fallen_column(4.0, 0.4)
    with placed((-5, 12, float(height(-5, 12))), 80, seed="wall"):
        acropolis.ruined_wall(7, 2.6)
    with placed((1.2, 6, float(height(1.2, 6))), -10, seed="altar"):
        acropolis.altar()
    with placed((4.5, 5.5, float(height(4.5, 5.5))), seed="plinth"):
        acropolis.plinth()
    with placed((-2, 5, float(height(-2, 5))), seed="brazier"):
        acropolis.brazier()
    with placed(seed="fragments"):
        acropolis.fragments([(chance.uniform(-7, 7), chance.uniform(3, 13)) for _ in range(14)], height)
    with placed(seed="cypresses"):
        acropolis.cypress_row((9, 9), (11, 24), 5, 8, 1.1, height)
    for name, (x, y), radius in [
        ("scrub 1", (-3.5, 3.6), 0.5),
        ("scrub 2", (6.5, 8), 0.7),
        ("scrub 3", (-8, 14), 0.9),
    ]:
        with placed((x, y, float(height(x, y))), seed=name):
            acropolis.scrub(radius)
    with placed((3, 3, float(height(3, 3))), seed="column"):
        acropolis.column(2.2, 0.3, 3, capital="ionic")
        acropolis.column_base(0.3)


@job
def sample():
    """The sample in the golden sun."""
    build()
    shoot = Shoot("sample_acropolis_kit", samples=12, **acropolis.LOOK)
    shoot.background("images/scenes/scene_sample_acropolis_kit.jpg")
    shoot.write_places()


def cave():
    camera((0, -0.5, 1.6), turn=0, focal=520, horizon=384)
    acropolis.torchlit_sky()
    with placed(seed="cave"):
        acropolis.torchlit_cave(4.5, 3.2, 12, torches=((-1, 2.5), (1, 5.5), (-1, 9)))
        acropolis.ground(-3, 3, -1, 12, island.rolling(None, 0.05), acropolis.cave_rock())


@job
def torchlit():
    """A torchlit cave."""
    cave()
    shoot = Shoot("sample_acropolis_kit_cave", samples=12, **acropolis.TORCH_LOOK)
    shoot.background("images/scenes/scene_sample_acropolis_kit_cave.jpg")
    shoot.write_places()
