"""Tests of the ledge cave's lock in bronze, read from the pictures alone: each plate's head counts out its
wheel's share of the code in gilt studs, every stud whole and inside its field, at the close-up's scale and
at the cave door's; the drum's engraved numerals stand out of its bronze as clearly as ink; and the shut
windows of the cave's door show the drum at 0 where the close-up's strip puts it.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import sys
import unittest

import numpy as np
from scipy import ndimage

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import acr_cave_lock as bronze  # noqa: E402
from kit.props import acr_ledges as lock  # noqa: E402


def studs_per_group(face, k):
    """The number of separate bright studs, each at least half a stud, in each plate's field within its
    bead."""
    yy, xx = lock.grid(1024, 768, k)
    brightness = face.mean(axis=2)
    counts = []
    for x in lock.WHEEL_X:
        field = bronze.inset_box(yy, xx, x) < -7
        bright = field & (brightness > 1.6 * np.median(brightness[field]))
        labels, found = ndimage.label(bright)
        sizes = ndimage.sum(bright, labels, range(1, found + 1))
        counts.append(int(np.sum(sizes > 0.5 * np.pi * (bronze.STUD_RADIUS * k) ** 2)))
    return tuple(counts)


class CaveLockTest(unittest.TestCase):
    def test_each_plate_counts_out_its_wheel_of_the_code_in_studs(self):
        cases = [
            ("close-up", dict(k=1.5)),
            ("cave door", dict(k=1, windows_open=False, torchlit=False)),
        ]
        for name, options in cases:
            with self.subTest(name):
                face, _ = bronze.lock_face(**options)
                self.assertEqual(studs_per_group(face, options["k"]), lock.CODE)

    def test_every_socket_lies_wholly_inside_its_field(self):
        for x, count in zip(lock.WHEEL_X, lock.CODE):
            for cx, cy in bronze.stud_centres(x, count):
                angles = np.linspace(0, 2 * np.pi, 32)
                rim_x = cx + bronze.SOCKET_RADIUS * np.cos(angles)
                rim_y = cy + bronze.SOCKET_RADIUS * np.sin(angles)
                with self.subTest(x=x, stud=(cx, cy)):
                    self.assertLess(bronze.inset_box(rim_y, rim_x, x).max(), -1)

    def test_the_drum_numerals_stand_dark_in_bright_bronze(self):
        k = 1
        strip = bronze.digit_strip(k)
        self.assertEqual(strip.shape[:2], (lock.DIGIT_UNITS * 10 * k, lock.STRIP_UNITS * k))
        brightness = strip.mean(axis=2)
        half = 30
        drum = brightness[:, int((lock.STRIP_UNITS / 2 - half) * k) : int((lock.STRIP_UNITS / 2 + half) * k)]
        for digit in range(10):
            with self.subTest(digit=digit):
                middle = int((digit + 0.5) * lock.DIGIT_UNITS * k)
                face = drum[middle - 25 * k : middle + 25 * k]
                strokes = face < 0.3 * np.median(face)
                self.assertGreater(strokes.mean(), 0.06, "no numeral engraved")
                self.assertGreater(np.median(face), 0.25, "the drum is dull")

    def test_the_cave_doors_shut_windows_show_the_drum_at_zero(self):
        shut, _ = bronze.lock_face(1, windows_open=False, torchlit=False)
        strip = bronze.digit_strip(1).mean(axis=2)
        for x in lock.WHEEL_X:
            with self.subTest(x=x):
                window = shut[lock.WINDOW_Y - 20 : lock.WINDOW_Y + 20, x - 30 : x + 30].mean(axis=2)
                zero = strip[lock.DIGIT_UNITS // 2 - 20 : lock.DIGIT_UNITS // 2 + 20, 30:90]
                seen, drawn = window < 0.4 * np.median(window), zero < 0.4 * np.median(zero)
                overlap = (seen & drawn).sum() / max(1, (seen | drawn).sum())
                self.assertGreater(overlap, 0.8)


if __name__ == "__main__":
    unittest.main()
