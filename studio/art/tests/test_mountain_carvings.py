"""Tests of the mountain sculptures' carving, read from the kit's numpy pictures: the trail dials' polished
grips lie over the shapes that take their taps in the game; each relief lines up across a piece's edge only
upright, so the player can see when a piece stands right; and the telescope shows the trail sculptures at the
puzzles' own answers.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import ast
import pathlib
import re
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import mountain  # noqa: E402

K = 1.0  # pixels per unit
ROOT = ART.parent.parent


def polished(albedo):
    """Where a dial's albedo is the grips' polished bronze rather than its worn metal or patina."""
    return albedo[..., 0] > 0.6 * mountain.POLISHED[0]


def mismatch(view, boundary, turn):
    """How far the relief just inside a piece's edge at `boundary` (units), turned `turn` degrees, differs
    from the relief just outside it: small only where the lines run on across the edge."""
    bearings = np.radians(np.arange(0, 360, 0.5))

    def relief(radius, bearing):
        return mountain.landscape_relief(radius * np.sin(bearing), -radius * np.cos(bearing), view)

    inside = relief(boundary - 2, bearings - np.radians(turn))
    return np.mean(np.abs(inside - relief(boundary + 2, bearings)))


def touch_shapes():
    """The trail puzzle's touch shapes as the game places them, read from its scene: the spoke's corners, and
    the knob's radius and height above the centre."""
    scene = (
        ROOT / "src/game/scenes/island/mountain/scene_island_mountain_trail_sculpture_puzzles.cpp"
    ).read_text()
    corners = scene[scene.index("spokeCorners{") : scene.index("};", scene.index("spokeCorners{"))]
    spoke = [(float(x), float(y)) for x, y in re.findall(r"\{(-?[\d.]+), (-?[\d.]+)\}", corners)]
    radius = float(re.search(r"knobRadius = ([\d.]+);", scene).group(1))
    above = float(re.search(r"knobAbove = ([\d.]+);", scene).group(1))
    return spoke, radius, above


class GripTest(unittest.TestCase):
    def test_each_grip_is_drawn_over_the_shape_that_takes_its_taps(self):
        spoke, radius, above = touch_shapes()
        self.assertEqual(len(spoke), 6)
        for number, where in (
            (1, lambda x, y: mountain.polygon_inside(x, y, spoke)),
            (2, lambda x, y: np.hypot(x, y + above) < radius - 2),
        ):
            with self.subTest(dial=number):
                _, albedo, alpha = mountain.trail_dial_parts(number, K)
                size = albedo.shape[0] / K
                x, y = mountain.grid(size, size, K, (size / 2, size / 2))
                target = where(x, y)
                shown = polished(albedo) & (alpha > 0.5)
                self.assertGreater(shown[target].mean(), 0.95)
                self.assertLess(shown[~target].sum(), 0.05 * target.sum())


class UprightTest(unittest.TestCase):
    def test_a_relief_runs_on_across_each_edge_only_when_the_piece_stands_upright(self):
        trail = [(mountain.TRAIL_LANDSCAPE, edge, range(45, 360, 45)) for edge in (160, 248)]
        # The overlook's rings solve within 3 degrees of upright: a turn of 4 must already show.
        overlook = [(mountain.OVERLOOK_LANDSCAPE, edge, (-4, 4, 10, 90, 180)) for edge in (94, 162, 236)]
        for view, edge, turns in trail + overlook:
            upright = mismatch(view, edge, 0)
            for turn in turns:
                with self.subTest(edge=edge, turn=turn):
                    self.assertGreater(mismatch(view, edge, turn), 1.5 * upright)


class TelescopeTest(unittest.TestCase):
    def test_the_telescope_shows_each_trail_sculpture_at_its_puzzles_answer(self):
        recipe = ROOT / "studio/art/recipes/island_mountain_overlook_telescope_clue.py"
        shown = next(
            ast.literal_eval(node.value)
            for node in ast.parse(recipe.read_text()).body
            if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", "") == "SCULPTURES"
        )
        rules = (ROOT / "src/game/scenes/island/mountain/sculptures.hpp").read_text()
        answers = {
            int(trail): (int(first), int(second))
            for trail, first, second in re.findall(r"trail(\d)Solution\{(\d+), (\d+)\}", rules)
        }
        self.assertEqual({trail: angles for trail, _, angles in shown}, answers)
        self.assertEqual(len(answers), 2)


if __name__ == "__main__":
    unittest.main()
