"""Tests of the lab hall wall's pictures, read from the game's pictures alone: the symbol tiles differ by
the shape of their symbols, the plain tiles by their glaze, the hall's far view shows each kind in the
close-up's colours, every lamp reads lit against its dark glass, and every lever stands ready in its
picture and thrown behind it.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import itertools
import pathlib
import unittest

import numpy as np
from PIL import Image

ASSETS = pathlib.Path(__file__).resolve().parents[3] / "assets" / "images"
K = 1.5  # pixels per unit
KINDS = ("1", "2", "3", "sym_1", "sym_2", "sym_3")
SWITCHES = ((785, 231), (785, 392), (785, 551))
LIGHTS = ((893, 224), (893, 384), (893, 544))


def picture(name):
    return np.asarray(Image.open(ASSETS / name).convert("RGB")).astype(float)


def tile(kind):
    return picture(f"puzzles/lab_hall_wall/tile_{kind}.jpg")


def inner(pixels, share=0.7):
    """The middle of a square picture, clear of its rim."""
    size = pixels.shape[0]
    cut = int(size * (1 - share) / 2)
    return pixels[cut : size - cut, cut : size - cut]


def around(background, centre, shape):
    """The background's pixels under a picture of `shape` placed at `centre` (units)."""
    height, width = shape[:2]
    left, top = int(round(centre[0] * K - width / 2)), int(round(centre[1] * K - height / 2))
    return background[top : top + height, left : left + width]


def red(pixels):
    r, g, b = pixels[..., 0], pixels[..., 1], pixels[..., 2]
    return (r > 120) & (r > 2.2 * g) & (r > 2.2 * b)


class WallPicturesTest(unittest.TestCase):
    def test_the_symbol_tiles_differ_by_shape_and_the_plain_tiles_by_glaze(self):
        symbols = {kind: inner(tile(kind)).mean(2) < 90 for kind in KINDS[3:]}
        for first, second in itertools.combinations(symbols, 2):
            with self.subTest(f"{first} and {second}"):
                self.assertGreater((symbols[first] ^ symbols[second]).mean(), 0.08)
        glazes = {kind: inner(tile(kind)).reshape(-1, 3).mean(0) for kind in KINDS}
        for first, second in itertools.combinations(KINDS[:3] + ("sym_1",), 2):
            with self.subTest(f"glazes {first} and {second}"):
                self.assertGreater(np.abs(glazes[first] - glazes[second]).max(), 40)

    def test_the_halls_far_view_shows_each_kind_in_the_close_ups_colours(self):
        close = {kind: inner(tile(kind)).reshape(-1, 3).mean(0) for kind in KINDS}
        for kind in KINDS:
            with self.subTest(kind):
                far = (
                    inner(picture(f"objects/obj_lab_lower_hall_tile_{kind}.jpg"), 0.5).reshape(-1, 3).mean(0)
                )
                # the hall is darker than the close-up: compare hue and lightness by order, not value
                nearest = min(
                    close,
                    key=lambda other: np.linalg.norm(far / far.sum() - close[other] / close[other].sum()),
                )
                if kind.startswith("sym"):
                    self.assertTrue(nearest.startswith("sym"), nearest)
                else:
                    self.assertEqual(nearest, kind)

    def test_each_lamp_reads_lit_against_its_dark_glass(self):
        background = picture("scenes/scene_lab_hall_wall_puzzle.jpg")
        for number, centre in enumerate(LIGHTS, 1):
            with self.subTest(number):
                lit = picture(f"puzzles/lab_hall_wall/light_{number}.jpg")
                dark = around(background, centre, lit.shape)
                middle = (slice(lit.shape[0] // 2 - 6, lit.shape[0] // 2 + 6),) * 2
                self.assertGreater(lit[middle].mean() - dark[middle].mean(), 80)
                self.assertGreater(lit[middle][..., 1].mean(), lit[middle][..., 0].mean() + 30)  # green

    def test_each_lever_stands_ready_in_its_picture_and_thrown_behind_it(self):
        background = picture("scenes/scene_lab_hall_wall_puzzle.jpg")
        for number, centre in enumerate(SWITCHES, 1):
            with self.subTest(number):
                ready = picture(f"puzzles/lab_hall_wall/switch_{number}.jpg")
                thrown = around(background, centre, ready.shape)
                middle = ready.shape[0] / 2
                knob_up = np.nonzero(red(ready))[0]
                knob_down = np.nonzero(red(thrown))[0]
                self.assertGreater(len(knob_up), 20)
                self.assertGreater(len(knob_down), 20)
                self.assertLess(knob_up.mean(), middle)
                self.assertGreater(knob_down.mean(), middle)


if __name__ == "__main__":
    unittest.main()
