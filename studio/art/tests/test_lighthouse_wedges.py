"""Tests of the ground floor's wedge stone, read from the kit's numpy carving: each wedge is drawn over the
sector that takes its taps in the game, and the harbour picture runs on across the joints in the solved
order only, not in the order the puzzle starts from.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import re
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import lighthouse_carvings as carvings  # noqa: E402

ROOT = ART.parent.parent
PUZZLES = ROOT / "src/game/scenes/island/lighthouse_floors"
K = 1.0  # pixels per unit


def touch_bearings():
    """The bearings (degrees clockwise from up) of an unturned wedge's touch shape's corners round its point,
    as the scene places it (its lower-left corner on the centre), and its reach."""
    scene = (PUZZLES / "scene_island_lighthouse_floor_1_wall_puzzle.cpp").read_text()
    outline = scene[scene.index("wedgeOutline{") : scene.index("};", scene.index("wedgeOutline{"))]
    corners = [(float(x), float(y)) for x, y in re.findall(r"\{(-?[\d.]+), (-?[\d.]+)\}", outline)]
    bottom = max(y for _, y in corners)
    points = [(x, bottom - y) for x, y in corners if (x, y) != (0, bottom)]
    return [np.degrees(np.arctan2(x, up)) for x, up in points], max(np.hypot(x, up) for x, up in points)


def default_angles():
    rules = (PUZZLES / "puzzles/wedge_wall.hpp").read_text()
    return [int(a) for a in re.search(r"defaultAngles\{([\d, ]+)\}", rules).group(1).split(",")]


def joint_mismatch(angles):
    """How far the carved design differs across the eight joints when wedges 1 to 7 stand at `angles` (the
    fixed wedge straight up): the mean over points along each joint just either side of it."""
    _, _, design = carvings.harbour_carving()
    # Which wedge's picture fills each sector (centred on 0, 45, ... degrees), and how far it is turned
    # from its solved place.
    turned = {0: 0}
    for wedge, angle in enumerate(angles, 1):
        turned[(angle + 45) % 360] = angle - 45 * (wedge - 1)
    radii = np.arange(40, carvings.WEDGE_RADIUS - 12, 2.0)
    total = 0
    for sector in range(0, 360, 45):
        joint = sector + 22.5
        values = []
        for side, centre in ((-1, sector), (1, (sector + 45) % 360)):
            bearing = np.radians(joint) + side * 3 / radii - np.radians(turned[centre])
            u, v = radii * np.sin(bearing), radii * np.cos(bearing)
            values.append(carvings.sample(design, carvings.HARBOUR_UNITS, u, v))
        total += np.mean(np.abs(values[0] - values[1]))
    return total / 8


class WedgeTest(unittest.TestCase):
    def test_each_wedge_is_drawn_over_the_sector_that_takes_its_taps(self):
        corners, reach = touch_bearings()
        self.assertAlmostEqual(reach, carvings.WEDGE_RADIUS + 10, delta=15)
        for wedge, centre in ((0, 0), (1, 45), (5, 45)):
            with self.subTest(wedge=wedge):
                picture = carvings.wedge_picture(wedge, K)
                rows, columns = picture.shape[:2]
                yy, xx = np.mgrid[0:rows, 0:columns] + 0.5
                u, v = xx - columns / 2, rows / 2 - yy
                solid = picture[..., 3] > 128
                apart = (np.degrees(np.arctan2(u[solid], v[solid])) - centre + 180) % 360 - 180
                self.assertLess(np.abs(apart).max(), 22.5 + 1)
                self.assertLess(np.hypot(u[solid], v[solid]).max(), carvings.WEDGE_RADIUS + 1)
                if centre == 45:  # the touch shape reaches across the drawn wedge
                    self.assertLess(min(corners), 22.5 + 1.5)
                    self.assertGreater(max(corners), 67.5 - 1.5)

    def test_the_picture_runs_on_across_the_joints_only_in_the_solved_order(self):
        solved = joint_mismatch([0, 45, 90, 135, 180, 225, 270])
        start = joint_mismatch(default_angles())
        swapped = joint_mismatch([45, 0, 90, 135, 180, 225, 270])
        self.assertGreater(start, 2 * solved)
        self.assertGreater(swapped, 1.3 * solved)


if __name__ == "__main__":
    unittest.main()
