"""Tests of the office's flat art: the wall's tiles can each be set upright from the picture alone, and the
soap shows the pattern that opens the bookcase.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import office_drawings as drawings  # noqa: E402

# The pattern the bookcase puzzle accepts: books 1, 2, 4, 5 and 8 pulled out.
SOLUTION = (1, 1, 0, 1, 1, 0, 0, 1)


class WallTilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.faces = drawings.tile_faces(48)

    def test_twenty_four_square_tiles(self):
        self.assertEqual(len(self.faces), 24)
        self.assertTrue(all(face.shape == (48, 48, 3) for face in self.faces))

    def test_no_tile_looks_the_same_turned(self):
        # A tile that looks alike after a quarter or half turn has no single upright: the player could not
        # solve it.
        for number, face in enumerate(self.faces, 1):
            upright = face.astype(float)
            for quarter_turns in (1, 2, 3):
                difference = np.abs(np.rot90(upright, quarter_turns) - upright).mean()
                self.assertGreater(difference, 12, f"tile {number} after {quarter_turns * 90} degrees")

    def test_neighbours_continue_one_picture(self):
        # Edges that meet in the picture match better than edges that do not: the tiles are one picture.
        inner = [face[4:-4, 4:-4].astype(float) for face in self.faces]
        meeting = np.mean(
            [np.abs(inner[n][:, -1] - inner[n + 1][:, 0]).mean() for n in range(23) if n % 6 != 5]
        )
        apart = np.mean([np.abs(inner[n][:, -1] - inner[(n + 9) % 24][:, 0]).mean() for n in range(24)])
        self.assertLess(meeting, apart * 0.6)


class SoapTest(unittest.TestCase):
    def test_pulled_books_stand_proud_and_pushed_ones_are_cut_deep(self):
        # The soap's pattern is the solution, and its height map shows it: pulled spines at the face, pushed
        # sunk.
        self.assertEqual(drawings.PULLED, SOLUTION)
        engraving = drawings.soap_engraving(600)
        height, width = engraving.shape
        scale, left, shelf, lift = drawings.soap_layout(width, height)
        for number, ((centre, _, tall, _), out) in enumerate(zip(drawings.BOOKS, drawings.PULLED), 1):
            x = int(left + centre * scale)
            y = int(shelf + (lift if out else 0) - tall * scale * 0.45)
            level = engraving[y - 2 : y + 3, x - 2 : x + 3].mean()
            if out:
                self.assertGreater(level, 0.85, f"book {number} should stand proud")
            else:
                self.assertLess(level, 0.6, f"book {number} should be cut deep")


if __name__ == "__main__":
    unittest.main()
