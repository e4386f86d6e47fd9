"""Tests of the overlook sculpture's sandstone rings, read from the kit's numpy pictures: each ring carries
the mountain kit's own landscape, tan sandstone where the figure stands and teal glaze round it, so it reads
as the frame and the overlook's small rings do; and each ring covers the band of the screen that turns it.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import re
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import mountain  # noqa: E402
from kit.props import overlook_rings as rings  # noqa: E402

ROOT = ART.parent.parent
K = 1.0  # pixels per unit


def scene_ring_radii():
    scene = (
        ROOT / "src/game/scenes/island/mountain/scene_island_mountain_overlook_sculpture_puzzle.cpp"
    ).read_text()
    return [float(r) for r in re.search(r"ringRadii\{([\d., ]+)\}", scene).group(1).split(",")]


def points(number):
    inner, outer = mountain.RING_RADII[number - 1]
    size = 2 * outer + 8
    return mountain.grid(size, size, K, (size / 2, size / 2))


class RingTest(unittest.TestCase):
    def test_each_ring_is_tan_on_the_kits_figure_and_teal_round_it(self):
        for number in (1, 2, 3):
            with self.subTest(ring=number):
                _, albedo, _, alpha, _ = rings.ring_parts(number, K)
                x, y = points(number)
                inner, outer = mountain.RING_RADII[number - 1]
                r = np.hypot(x, y)
                # Away from the rims (sandstone beads) and the figure's own edges.
                field = (r > inner + 10) & (r < outer - 10) & (alpha > 0.99)
                picture = mountain.landscape_relief(x, y, mountain.OVERLOOK_LANDSCAPE)
                red, green, blue = albedo[..., 0], albedo[..., 1], albedo[..., 2]
                tan = (red > green) & (green > blue)
                teal = (green > red) & (blue > red)
                figure, ground = field & (picture > 1.5), field & (picture < 0.05)
                self.assertGreater(figure.sum(), 200)
                self.assertGreater(ground.sum(), 200)
                # Moss, chips and crazing take a little of each; the figure must still read whole.
                self.assertGreater(tan[figure].mean(), 0.85)
                self.assertGreater(teal[ground].mean(), 0.8)

    def test_each_ring_covers_the_band_that_turns_it(self):
        radii = scene_ring_radii()
        inner_touch = [0] + radii[:-1]
        for number, (touch_inner, touch_outer) in enumerate(zip(inner_touch, radii), 1):
            with self.subTest(ring=number):
                _, _, _, alpha, _ = rings.ring_parts(number, K)
                x, y = points(number)
                r = np.hypot(x, y)
                solid = r[alpha > 0.5]
                self.assertAlmostEqual(solid.max(), touch_outer, delta=2)
                self.assertAlmostEqual(solid.min(), touch_inner, delta=2)


if __name__ == "__main__":
    unittest.main()
