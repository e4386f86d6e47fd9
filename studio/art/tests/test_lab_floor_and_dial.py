"""Tests of the lobby top's floor control and the beach lab right machine's dial, read from the pictures and
the game's floor rules: each slot opens where the game runs its slider and is numbered above in dots, its
five ticks stand at the game's detents, the slider covers its slot at every detent, each knob wears its
number in dots; and the dial's pointer knob has no light from one side, so that turning it gives nothing
away.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import re
import unittest

import numpy as np
from PIL import Image
from scipy import ndimage

ROOT = pathlib.Path(__file__).resolve().parents[3]
ASSETS = ROOT / "assets" / "images"
RULES = ROOT / "src/game/scenes/lab/lobby_top/puzzles/lobby_top_rules.hpp"
K = 1.5  # pixels per unit


def rules(name):
    """One of the floor rules' arrays of numbers, as the game has it."""
    values = re.search(name + r"\{([\d., ]+)\}", RULES.read_text()).group(1)
    return [float(v) for v in values.split(",")]


def picture(name):
    return np.asarray(Image.open(ASSETS / name).convert("RGBA")).astype(float)


def lightness(pixels):
    return pixels[..., :3].mean(-1)


def engraved(pixels, darker=0.75):
    """The engraved marks in a patch of brass: the pixels much darker than the brass round them (the lamp's
    light falls off across the plate), as connected blobs of thirty pixels or more (labels, count)."""
    tone = lightness(pixels)
    around = ndimage.median_filter(tone, size=int(20 * K), mode="nearest")
    # a dot is cut as a pit: its dark rim may ring a paler floor where the lamp shines in, and is still the
    # one dot
    marks = ndimage.binary_fill_holes(tone < darker * around)
    labels, count = ndimage.label(marks)
    sizes = ndimage.sum(marks, labels, range(1, count + 1))
    keep = np.isin(labels, 1 + np.flatnonzero(sizes >= 30))
    return ndimage.label(keep)


class FloorControlTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.across, cls.detents = rules("across"), rules("detents")
        cls.plate = picture("scenes/scene_lab_lobby_top_floor_puzzle.png")
        cls.slider = picture("puzzles/lab_lobby_top_floor/slider.jpg")

    def alpha(self, x, y):
        return self.plate[int(round(y * K)), int(round(x * K)), 3] / 255

    def test_each_slot_opens_where_its_slider_runs_and_the_plate_between_is_whole(self):
        for x in self.across:
            for y in self.detents:
                self.assertLess(self.alpha(x, y), 0.9, f"slot at x {x} shut at y {y}")
                self.assertEqual(self.alpha(x + 85, y), 1, f"plate open beside slot {x} at y {y}")

    def test_the_slider_covers_its_slot_at_every_detent(self):
        half = self.slider.shape[0] / K / 2
        for x in self.across:
            column = self.plate[:, int(round(x * K)), 3]
            open_rows = np.flatnonzero(column < 250) / K
            top, bottom = open_rows.min(), open_rows.max()
            for y in self.detents:
                self.assertLessEqual(y - half, top, f"slot {x} shows above its slider at {y}")
                self.assertGreaterEqual(y + half, bottom, f"slot {x} shows below its slider at {y}")

    def test_each_slot_is_numbered_in_dots_above_it_and_ticked_at_each_detent(self):
        for number, x in enumerate(self.across, 1):
            label = self.plate[int(178 * K) : int(200 * K), int((x - 50) * K) : int((x + 50) * K)]
            self.assertEqual(dots(label), number, f"dots above slot {number}")
            ticks = self.plate[int(220 * K) : int(548 * K), int((x + 45) * K) : int((x + 65) * K)]
            labels, count = engraved(ticks)
            self.assertEqual(count, len(self.detents), f"ticks beside slot {number}")
            heights = [
                220 + c[0] / K for c in ndimage.center_of_mass(labels > 0, labels, range(1, count + 1))
            ]
            np.testing.assert_allclose(sorted(heights), self.detents, atol=1.5, err_msg=f"slot {number}")

    def test_each_knob_wears_its_number_in_dots_on_its_crown(self):
        for number in range(1, 5):
            knob = picture(f"puzzles/lab_lobby_top_floor/handle_{number}.png")
            middle = np.array(knob.shape[:2]) // 2
            reach = int(24 * K)  # the crown and the engraved ring round it
            crown = knob[middle[0] - reach : middle[0] + reach, middle[1] - reach : middle[1] + reach]
            self.assertEqual(dots(crown), number, f"knob {number}")


def dots(pixels):
    """How many round engraved dots a patch holds: compact blobs, not the thin arcs of a ring."""
    labels, count = engraved(pixels)
    found = 0
    for index, where in enumerate(ndimage.find_objects(labels), 1):
        height, width = where[0].stop - where[0].start, where[1].stop - where[1].start
        fill = (labels[where] == index).sum() / (height * width)
        found += max(height, width) < 1.6 * min(height, width) and fill > 0.55
    return found


class MachineDialTest(unittest.TestCase):
    def test_the_pointer_knob_has_no_light_from_one_side_for_a_turn_to_give_away(self):
        knob = picture("puzzles/lab_beach_lab_right_machine/center.png")
        size = knob.shape[0]
        self.assertEqual(knob.shape[:2], (size, size), "the game turns it about its middle")
        y, x = (np.mgrid[0:size, 0:size] + 0.5 - size / 2) / (size / 2)
        r, bearing = np.hypot(x, y), np.arctan2(x, -y)  # 0 straight up, where its pointer points
        tone = lightness(knob)
        for inner, outer in ((0.3, 0.6), (0.6, 0.8), (0.85, 0.95)):
            ring = (r > inner) & (r < outer) & (np.abs(bearing) > np.radians(25))  # clear of the pointer
            # light from one side shows as the tone's swing once round the knob: fit it, against the mean
            b = bearing[ring]
            mean, cos, sin = np.linalg.lstsq(
                np.c_[np.ones_like(b), np.cos(b), np.sin(b)], tone[ring], rcond=None
            )[0]
            self.assertLess(np.hypot(cos, sin) / mean, 0.08, f"ring {inner} to {outer}")


if __name__ == "__main__":
    unittest.main()
