"""Tests of the ledge cave's number lock and its tablet, read from the pictures alone: each shows the code as
four groups of counting pits, every pit whole and clear of frames and plates; the lock's windows open onto
the drum and show its digits; each button's picture is its well on the face with a lit key in it.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import sys
import unittest

import numpy as np
from scipy import ndimage

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import acr_ledges as lock  # noqa: E402

K = 1.0  # pixels per unit


def pits_per_group(colours, bounds, k, radius):
    """The number of separate dark pits, each at least half of a pit of `radius`, in each (left, top,
    right, bottom) box (units) of a picture of `k` pixels a unit."""
    counts = []
    for left, top, right, bottom in bounds:
        patch = colours[int(top * k) : int(bottom * k), int(left * k) : int(right * k)].mean(axis=2)
        dark = patch < 0.45 * np.median(patch)
        labels, found = ndimage.label(dark)
        sizes = ndimage.sum(dark, labels, range(1, found + 1))
        counts.append(int(np.sum(sizes > 0.5 * np.pi * (radius * k) ** 2)))
    return tuple(counts)


class LockTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.face, cls.alpha = lock.lock_face(K)
        cls.shut, _ = lock.lock_face(K, windows_open=False)

    def test_the_clues_over_the_wheels_count_out_the_code(self):
        # Inside each plate's marble inset, clear of its sunk edge.
        half = lock.PLATE_HALF_W - 22
        bounds = [(x - half, lock.PLATE_TOP + 16, x + half, lock.CLUE_BOTTOM - 6) for x in lock.WHEEL_X]
        for name, face in (("open", self.face), ("shut", self.shut)):
            with self.subTest(name):
                self.assertEqual(pits_per_group(face, bounds, K, lock.PIT_RADIUS), lock.CODE)

    def test_the_tablet_counts_out_the_same_code_with_every_pit_clear_of_its_frame(self):
        # As the cave draws it: 150 by 140 units at four pixels a unit. Its groups stand in its quarters.
        width, height, k = 150, 140, 4
        tablet = lock.tablet(k, width, height)
        bounds = [
            (max(6, i * width / 4), 6, min(width - 6, (i + 1) * width / 4), height - 6) for i in range(4)
        ]
        self.assertEqual(pits_per_group(tablet, bounds, k, width / 13 * 0.36), lock.CODE)

    def test_the_windows_open_onto_the_drum_and_nothing_else_does(self):
        see_through = self.alpha < 0.5
        labels, found = ndimage.label(see_through)
        self.assertEqual(found, len(lock.WHEEL_X))
        for x in lock.WHEEL_X:
            # The middle of each window is fully open, the drum's edges shaded, the plate round it solid.
            self.assertLess(self.alpha[int(lock.WINDOW_Y * K), int(x * K)], 0.01)
            self.assertGreater(self.alpha[int((lock.WINDOW_Y - lock.WINDOW[1] / 2 + 2) * K), int(x * K)], 0.5)
            self.assertEqual(self.alpha[int(lock.WINDOW_Y * K), int((x + lock.PLATE_HALF_W - 4) * K)], 1)

    def test_the_strip_shows_its_numerals_between_rims_wider_than_the_window(self):
        strip = lock.digit_strip(K)
        self.assertEqual(strip.shape[:2], (lock.DIGIT_UNITS * 10 * K, lock.STRIP_UNITS * K))
        self.assertGreater(lock.STRIP_UNITS, lock.WINDOW[0])
        brightness = strip.mean(axis=2)
        for digit in range(10):
            middle = brightness[
                int((digit + 0.5) * lock.DIGIT_UNITS * K)
                - 20 : int((digit + 0.5) * lock.DIGIT_UNITS * K)
                + 20
            ]
            drum = middle[:, int((lock.STRIP_UNITS / 2 - 30) * K) : int((lock.STRIP_UNITS / 2 + 30) * K)]
            self.assertLess(drum.min(), 0.5 * np.median(drum), f"no numeral carved for {digit}")

    def test_each_button_sits_in_its_well_with_a_key_brighter_than_the_empty_well(self):
        for x in lock.WHEEL_X:
            for y, up in ((lock.UP_Y, True), (lock.DOWN_Y, False)):
                with self.subTest(x=x, up=up):
                    button = lock.button(self.face, K, x, y, up)
                    self.assertEqual(button.shape[:2], (lock.BUTTON[1] * K, lock.BUTTON[0] * K))
                    left, top = int(round((x - lock.BUTTON[0] / 2) * K)), int(
                        round((y - lock.BUTTON[1] / 2) * K)
                    )
                    well = self.face[top : top + button.shape[0], left : left + button.shape[1]]
                    # The corners are the face itself, so the picture meets it without a seam; the key is lit.
                    np.testing.assert_allclose(button[1, 1], well[1, 1], atol=0.02)
                    centre = (slice(button.shape[0] // 3, 2 * button.shape[0] // 3), slice(10, -10))
                    self.assertGreater(button[centre].mean(), 1.5 * well[centre].mean())


if __name__ == "__main__":
    unittest.main()
