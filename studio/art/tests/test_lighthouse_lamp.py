"""Tests of the lamp room's turning gear, read from the kit's numpy pictures: every enamel pointer and mark
stands on a quarter, so the pointers meet their marks exactly at the right angles the puzzle takes; the
stone ring, the brass disc and the boss cover one another with no gap to the hollow and stay inside the
puzzle's touch circle; the turning parts' light has no direction; the room's miniature stands where the
scene draws it.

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
from kit.props import lighthouse_lamp as lamp  # noqa: E402
import lighthouse_checks as checks  # noqa: E402

ROOT = ART.parent.parent
FLOORS = ROOT / "src/game/scenes/island/lighthouse_floors"
K = 1.0  # pixels per unit


def enamel(rgb, colour):
    """Where a picture (8-bit RGB) shows red-amber or blue enamel."""
    r, g, b = (rgb[..., c].astype(float) for c in range(3))
    if colour == "amber":
        return (r > 1.8 * g) & (r > 1.8 * b) & (r > 60)
    return (b > 1.8 * r) & (b > 1.4 * g) & (b > 60)


def spots(mask):
    """Each patch of a mask (at least a few pixels): its bearing (degrees clockwise from up) and its
    nearest and farthest radius (units) about the picture's centre."""
    labels, count = ndimage.label(mask)
    middle = (mask.shape[0] - 1) / 2
    found = []
    for index in range(1, count + 1):
        rows, columns = np.nonzero(labels == index)
        if len(rows) < 6:
            continue
        u, v = (columns - middle) / K, (middle - rows) / K
        bearing = np.degrees(np.arctan2(u.mean(), v.mean())) % 360
        radius = np.hypot(u, v)
        found.append((bearing, radius.min(), radius.max()))
    return found


def frame_rgb():
    u, v = carvings.face_grid(int(round(2 * lamp.FACE * K)), K)
    colours, height, metal, glaze = lamp.frame_parts(u, v, K)
    return carvings.rgba(lamp.lit_gear(colours, height, metal, glaze, K), np.ones(u.shape))


def alpha_radii(picture):
    """The radii (units) between which a picture is solid, each read along 24 bearings: inner and outer."""
    inner, outer = checks.solid_radii(picture, K)
    return max(inner), min(outer), max(outer)


class PointerTest(unittest.TestCase):
    def test_every_pointer_and_mark_stands_on_a_quarter_within_reach_of_its_partner(self):
        bottom = lamp.gear_picture("bottom", K)
        top = lamp.gear_picture("top", K)
        # (picture, enamel, what it is): each must show four patches, one on each quarter.
        cases = {
            "bezel marks": (frame_rgb(), "amber"),
            "stone ring's arrows": (bottom, "amber"),
            "stone ring's inner marks": (bottom, "blue"),
            "brass disc's arrows": (top, "blue"),
        }
        found = {}
        for name, (picture, colour) in cases.items():
            with self.subTest(name):
                patches = spots(enamel(picture[..., :3], colour))
                self.assertEqual(len(patches), 4)
                bearings = sorted(bearing for bearing, _, _ in patches)
                for bearing, quarter in zip(bearings, (0, 90, 180, 270)):
                    off = (bearing - quarter + 180) % 360 - 180
                    self.assertLess(abs(off), 0.5, f"a patch at {bearing:.1f} degrees")
                found[name] = patches
        # Each arrow's tip lies just inside the mark it is turned to, with nothing else between them.
        for arrows, marks in (
            ("stone ring's arrows", "bezel marks"),
            ("brass disc's arrows", "stone ring's inner marks"),
        ):
            with self.subTest(arrows):
                tip = max(far for _, _, far in found[arrows])
                mark_near = min(near for _, near, _ in found[marks])
                self.assertGreater(mark_near, tip)
                self.assertLess(mark_near - tip, 45)


class CoverTest(unittest.TestCase):
    def test_the_parts_close_over_the_hollow_and_stay_in_the_touch_circle(self):
        scene = (FLOORS / "scene_island_lighthouse_floor_3_lamp_puzzle.cpp").read_text()
        circle = float(re.search(r"circleRadius = ([\d.]+);", scene).group(1))
        bottom_inner, _, bottom_outer = alpha_radii(lamp.gear_picture("bottom", K))
        top_inner, top_outer, _ = alpha_radii(lamp.gear_picture("top", K))
        _, boss_outer, _ = alpha_radii(lamp.boss_picture(K))
        # Solid over solid by a unit at least: edges that only meet leave a dark seam of the hollow.
        self.assertGreater(top_outer - bottom_inner, 1, "the brass disc covers the stone ring's hole")
        self.assertGreater(boss_outer - top_inner, 1, "the boss covers the brass disc's hole")
        self.assertLessEqual(bottom_outer, circle, "the drag is taken wherever the gear shows")
        self.assertLess(bottom_outer, lamp.BEZEL[0] + 1, "the stone ring turns inside the bezel")


class LightTest(unittest.TestCase):
    def test_a_turned_part_is_lit_as_the_same_part_turned(self):
        # A lopsided patch of stone, brass and enamel: a light from any one side would shade its quarter
        # turn otherwise.
        rng = np.random.default_rng(11)
        height = ndimage.gaussian_filter(rng.normal(size=(96, 96)), 3) * 40
        height[20:40, 30:70] += 8
        metal = np.zeros_like(height)
        metal[50:80, 10:60] = 1
        glaze = np.zeros_like(height)
        glaze[25:35, 40:50] = 1
        colours = np.full(height.shape + (3,), 0.4)
        checks.assert_lit_alike_turned(
            self, lambda *maps: lamp.lit_gear(colours, *maps, K), (height, metal, glaze)
        )


class MiniatureTest(unittest.TestCase):
    def test_the_rooms_picture_sets_the_face_where_the_room_draws_the_gear(self):
        checks.assert_miniature_placed(
            self,
            ROOT / "studio/art/recipes/island_lighthouse_floor_3.py",
            "CARVING_CENTRE",
            FLOORS / "scene_island_lighthouse_floor_3.cpp",
        )


if __name__ == "__main__":
    unittest.main()
