"""Tests of temple 2's tile medallion, read from the game's pictures alone: the gilding round each tile's rim
continues the gilding round its own socket better than round any other, so the carving is what tells each
tile's place; and a tile's picture carries nothing of where it was shot (one size for all, black round the
tile, the same shadow), so nothing else does.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import unittest

import numpy as np
from PIL import Image
from scipy import ndimage

ASSETS = pathlib.Path(__file__).resolve().parents[3] / "assets" / "images"
K = 1.5  # pixels per unit
TILE_RADIUS = 74
PLACES = [(512, 224), (652, 304), (652, 464), (512, 544), (372, 464), (372, 304), (512, 384)]


def picture(name):
    return np.asarray(Image.open(ASSETS / name).convert("RGBA")).astype(float)


def tile(number):
    return picture(f"puzzles/acr_temple_2_pedestal/{number}.png")


def gilt(pixels):
    """Where a picture is gold: yellow well beyond the marble's cream."""
    return ((pixels[..., 0] + pixels[..., 1]) / 2 - pixels[..., 2] > 60).astype(float)


def round_about(mask, centre, radius):
    """The mask read round a circle (pixels), half a degree a step, softened a little."""
    a = np.radians(np.arange(720) / 2)
    x, y = centre[0] + radius * np.sin(a), centre[1] - radius * np.cos(a)
    return ndimage.gaussian_filter1d(ndimage.map_coordinates(mask, [y, x], order=1), 4, mode="wrap")


class PedestalTilesTest(unittest.TestCase):
    def test_each_tile_continues_the_carving_of_its_own_place_best(self):
        background = gilt(picture("scenes/scene_acr_temple_2_pedestal_puzzle.jpg"))
        # Just outside each socket, and just inside each tile's chamfer.
        round_sockets = [round_about(background, (x * K, y * K), 81 * K) for x, y in PLACES]
        for number in range(1, 8):
            with self.subTest(tile=number):
                face = tile(number)
                middle = (face.shape[1] / 2, face.shape[0] / 2)
                rim = round_about(gilt(face), middle, 64 * K)
                self.assertGreater(rim.max(), 0.5, "the tile carries gilding to its rim")
                match = [np.corrcoef(rim, socket)[0, 1] for socket in round_sockets]
                self.assertEqual(int(np.argmax(match)) + 1, number, np.round(match, 2))

    def test_a_tile_carries_nothing_of_where_it_was_shot(self):
        tiles = [tile(number) for number in range(1, 8)]
        self.assertEqual({t.shape for t in tiles}, {tiles[0].shape})
        height, width = tiles[0].shape[:2]
        yy, xx = np.mgrid[0:height, 0:width] + 0.5
        beyond = np.hypot(xx - width / 2, yy - height / 2) > (TILE_RADIUS + 2) * K
        for number, t in enumerate(tiles, start=1):
            with self.subTest(tile=number):
                # As drawn, colour weighed by cover: a quantised picture's clear pixels keep any colour.
                shown = t[beyond][:, :3] * t[beyond][:, 3:] / 255
                self.assertLess(shown.max(), 10, "only black shadow round the tile")
                self.assertLess(np.abs(t[beyond][:, 3] - tiles[0][beyond][:, 3]).max(), 12, "the same shadow")
                self.assertGreater(t[~beyond][:, 3].mean(), 200, "the tile itself is solid")


if __name__ == "__main__":
    unittest.main()
