"""Tests of trail 2's carved door tiles, read from the pictures alone: a tile the door takes either way up
looks exactly the same half turned, and every other turn of every tile looks plainly different from how it
stands right, so the player can tell a right tile from a wrong one by eye.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import acr_trail2, trail2_door_cast  # noqa: E402

PIXELS = 60


class TileTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tiles = {n: trail2_door_cast.tile_picture(n, PIXELS) for n in range(1, 26)}

    def test_only_the_tiles_the_door_takes_either_way_look_alike_half_turned(self):
        for tile, picture in self.tiles.items():
            half_turned = np.rot90(picture, 2, axes=(0, 1))
            if tile in acr_trail2.HALF_TURN_ALIKE:
                np.testing.assert_allclose(half_turned, picture, atol=1e-6, err_msg=f"tile {tile}")
            else:
                self.assertGreater(np.abs(half_turned - picture).mean(), 0.02, f"tile {tile}")

    def test_a_quarter_turned_tile_never_passes_for_a_right_one(self):
        # The row's fillets run across an upright tile and stand on end across a quarter-turned one.
        for tile, picture in self.tiles.items():
            for quarters in (1, 3):
                turned = np.rot90(picture, -quarters, axes=(0, 1))
                self.assertGreater(np.abs(turned - picture).mean(), 0.02, f"tile {tile} at {90 * quarters}")

    def test_the_signs_stand_out_of_their_stone(self):
        # The sign's paint against the tile's face, in lightness, not in hue alone: dark enough to read at the
        # room's miniature size.
        for tile, picture in self.tiles.items():
            row, column = (tile - 1) // 5, (tile - 1) % 5
            mark = acr_trail2.motif_mask(acr_trail2.DOOR_LAYOUT[row][column], PIXELS)
            if tile in acr_trail2.HALF_TURN_ALIKE:
                mark = acr_trail2._half_turn_alike(mark)
            mark = mark > 0.8
            light = picture @ np.array((0.2126, 0.7152, 0.0722))
            self.assertLess(light[mark].mean(), 0.8 * light[~mark].mean(), f"tile {tile}")


if __name__ == "__main__":
    unittest.main()
