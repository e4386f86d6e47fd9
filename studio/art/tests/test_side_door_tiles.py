"""Tests of the island house's side door tiles, read from the game's pictures alone: the two glazes differ in
figure as well as colour (the sea glaze's light ring round a dark middle, the sand glaze plain), and the
door laid in the pattern that opens it shows the glazes where the photo of the overlook sculpture does.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import re
import unittest

import numpy as np
from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[3]
ASSETS = ROOT / "assets" / "images"
K = 1.5  # pixels per unit
TILE_PIXELS = 120  # 80 units, as the puzzle lays them
# The overlook sculpture's solved face, as the camera keeps it: its 25 tiles 63 units apart, 58 across, the
# first's middle here.
PHOTO = "camera/slideshow/island_mountain_overlook_sculpture.jpg"
PHOTO_FIRST = (386, 258)
PHOTO_PITCH = 63
PHOTO_TILE = 58


def tile(colour, variant):
    name = f"puzzles/island_house_side_yard_door/{colour}_{variant}.jpg"
    return np.asarray(Image.open(ASSETS / name).convert("RGB")).astype(float)


def bands(picture):
    """The mean brightness in the middle, on the ring's band (half to two thirds of the way out) and just
    beyond it, and the blue-less-red of the whole face."""
    size = picture.shape[0]
    yy, xx = np.mgrid[0:size, 0:size] + 0.5
    radius = np.hypot(xx - size / 2, yy - size / 2) / (size / 2)
    light = picture.mean(axis=2)
    face = radius < 0.8
    return (
        light[radius < 0.3].mean(),
        light[(radius > 0.52) & (radius < 0.66)].mean(),
        light[(radius > 0.74) & (radius < 0.8)].mean(),
        (picture[face][:, 2] - picture[face][:, 0]).mean(),
    )


class SideDoorTilesTest(unittest.TestCase):
    def test_the_glazes_differ_in_figure_and_colour(self):
        for colour in (0, 1):
            for variant in (1, 2, 3):
                with self.subTest(colour=colour, variant=variant):
                    picture = tile(colour, variant)
                    self.assertEqual(picture.shape[:2], (TILE_PIXELS, TILE_PIXELS))
                    middle, ring, beyond, blueness = bands(picture)
                    if colour:
                        self.assertGreater(ring, middle + 60, "a light ring round a dark middle")
                        self.assertGreater(ring, beyond + 60)
                        self.assertGreater(blueness, 40)
                    else:
                        self.assertLess(abs(ring - middle), 20, "a plain face")
                        self.assertLess(abs(ring - beyond), 20)
                        self.assertLess(blueness, -20)

    def test_the_door_laid_in_its_pattern_shows_each_glaze_where_the_sculptures_photo_does(self):
        rules = (ROOT / "src/game/scenes/island/grounds/door_tiles.hpp").read_text()
        found = re.search(r"pattern\{([\d,\s/]+)\}", rules).group(1)
        pattern = [int(n) for n in re.findall(r"\d", found)]
        self.assertEqual(len(pattern), 25)
        # By hue alone, since the sculpture stands in the overlook's light and the door in the yard's.
        hue = lambda pixels: pixels.reshape(-1, 3).mean(axis=0) / pixels.mean()  # noqa: E731
        glazes = [hue(tile(colour, 1)[20:100, 20:100]) for colour in (0, 1)]
        photo = np.asarray(Image.open(ASSETS / PHOTO).convert("RGB")).astype(float)
        half = int(PHOTO_TILE * K / 2) - 6
        for position, colour in enumerate(pattern, 1):
            with self.subTest(position=position):
                row, column = divmod(position - 1, 5)
                x, y = int((PHOTO_FIRST[0] + PHOTO_PITCH * column) * K), int(
                    (PHOTO_FIRST[1] + PHOTO_PITCH * row) * K
                )
                cell = hue(photo[y - half : y + half, x - half : x + half])
                nearest = int(np.argmin([np.linalg.norm(cell - glaze) for glaze in glazes]))
                self.assertEqual(nearest, colour)


if __name__ == "__main__":
    unittest.main()
