"""Tests of the temple front's door leaves: the right leaf carries the close-up's own plate where the close-up
has it, so the game's small discs land in its sockets, and the left leaf has no sockets at all.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import temple_door_cast as cast  # noqa: E402
from kit.props import temple_front_door as door  # noqa: E402

K = 0.2  # pixels a unit: coarse, but whole pixels of the close-up as the room's leaves are
LEAF = (-310, -1600, 1260, 2690)  # about the room's right leaf, in the close-up's units


class LeafPlateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.right = door.leaf(K, LEAF, plate=True)
        cls.left = door.leaf(K, LEAF, plate=False)
        cls.close_up = cast.door_relief(K)

    def at(self, x, y):
        """The leaf's pixel (row, column) at a point of the close-up."""
        return int((y - LEAF[1]) * K), int((x - LEAF[0]) * K)

    def test_each_socket_is_the_close_ups_pixel_for_pixel(self):
        reach = int((cast.DISC_UNITS / 2 + 25) * K)  # the socket and its collar of beads
        for number, (x, y) in cast.DOOR_SLOTS.items():
            row, column = self.at(x, y)
            own_row, own_column = int(y * K), int(x * K)
            for leaf_part, close_up_part in zip(self.right, self.close_up):
                np.testing.assert_allclose(
                    leaf_part[row - reach : row + reach, column - reach : column + reach],
                    close_up_part[own_row - reach : own_row + reach, own_column - reach : own_column + reach],
                    atol=1e-6,
                    err_msg=f"socket {number}",
                )

    def test_only_the_right_leaf_is_sunk_into_sockets(self):
        for number, (x, y) in cast.DOOR_SLOTS.items():
            # Off the pivot boss in the middle, on the socket's floor.
            row, column = self.at(x + 40, y)
            self.assertLess(self.right[1][row, column], -15, f"right leaf, socket {number}")
            self.assertGreater(self.left[1][row, column], 0, f"left leaf, socket {number}")


if __name__ == "__main__":
    unittest.main()
