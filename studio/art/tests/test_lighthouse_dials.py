"""Tests of the middle floor's three dials, read from the kit's numpy carving: each ring is drawn where the
game turns it from, the carving lines up across every edge only when the rings stand upright, the rings'
light has no direction that a turn would give away, and the room's miniature stands where the scene draws it.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import re
import sys
import unittest

import numpy as np
from scipy import ndimage

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import lighthouse_carvings as carvings  # noqa: E402
import lighthouse_checks as checks  # noqa: E402

ROOT = ART.parent.parent
FLOORS = ROOT / "src/game/scenes/island/lighthouse_floors"
K = 1.0  # pixels per unit


def scene_ring_radii():
    """The dial touch circles' radii as the puzzle screen places them, outer dial first."""
    scene = (FLOORS / "scene_island_lighthouse_floor_2_wall_puzzle.cpp").read_text()
    radii = re.search(r"ringRadii\{([\d., ]+)\}", scene).group(1)
    return [float(r) for r in radii.split(",")]


def drawn_edges(picture):
    """Radii (units) where a ring picture's alpha crosses a half, along a spread of bearings: its inner
    edge (0 for a disc) and its outer edge, each the mean over the bearings, and their largest spread."""
    inner, outer = checks.solid_radii(picture, K)
    inner = [radius if radius > 1 else 0 for radius in inner]
    spread = max(np.ptp(inner), np.ptp(outer))
    return np.mean(inner), np.mean(outer), spread


def mismatch(edge, turn):
    """How far the carved design just inside the rings' edge at `edge` (units), with the piece inside it
    turned `turn` degrees, differs from the design just outside it: small only where the lines run on."""
    bearings = np.radians(np.arange(0, 360, 0.5))

    _, _, design = carvings.beacon_carving()

    def drawn(radius, bearing):
        return carvings.sample(
            design, carvings.FACE_UNITS, radius * np.sin(bearing), radius * np.cos(bearing)
        )

    inside = drawn(edge - 3, bearings - np.radians(turn))
    return np.mean(np.abs(inside - drawn(edge + 3 + carvings.DIAL_JOINT, bearings)))


class RingTest(unittest.TestCase):
    def test_each_ring_is_drawn_over_the_band_that_turns_it(self):
        radii = scene_ring_radii()
        self.assertEqual(len(radii), 3)
        inner_touch = radii[1:] + [0]
        for ring, (touch_outer, touch_inner) in enumerate(zip(radii, inner_touch), 1):
            with self.subTest(ring=ring):
                inner, outer, spread = drawn_edges(carvings.dial_picture(ring, K))
                self.assertLess(spread, 1.5, "the ring is round about the puzzle's centre")
                self.assertAlmostEqual(outer, touch_outer, delta=3)
                self.assertAlmostEqual(inner, touch_inner, delta=3)

    def test_the_carving_runs_on_across_each_edge_only_when_upright(self):
        # The puzzle takes a ring within 10 degrees of upright: 10 degrees off must already show.
        for edge in carvings.DIAL_EDGES:
            upright = mismatch(edge, 0)
            for turn in (-10, 10, 45, 90, 180):
                with self.subTest(edge=edge, turn=turn):
                    self.assertGreater(mismatch(edge, turn), 1.5 * upright)


class LightTest(unittest.TestCase):
    def test_a_turned_ring_is_lit_as_the_same_ring_turned(self):
        # A lopsided carving: a light from any one side would shade its quarter turn otherwise.
        rng = np.random.default_rng(7)
        height = ndimage.gaussian_filter(rng.normal(size=(96, 96)), 3) * 40
        height[20:40, 30:70] += 12
        height[60:64, :] -= 20
        colours = np.full(height.shape + (3,), 0.5)
        checks.assert_lit_alike_turned(self, lambda height: carvings.front_lit(colours, height, K), (height,))


class MiniatureTest(unittest.TestCase):
    def test_the_rooms_picture_sets_the_slab_where_the_room_draws_the_dials(self):
        checks.assert_miniature_placed(
            self,
            ROOT / "studio/art/recipes/island_lighthouse_floor_2.py",
            "DIAL_CENTRE",
            FLOORS / "scene_island_lighthouse_floor_2.cpp",
        )


if __name__ == "__main__":
    unittest.main()
