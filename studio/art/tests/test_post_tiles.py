"""Tests of the courtyard post's flat art: every tile lies face down where the game turns it, alike and
standing out of its socket, a turned tile can't be taken for a face-down one, and the eight faces differ in
shape, not in colour alone.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import itertools
import pathlib
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import acr_post, acr_trail2  # noqa: E402

K = 1.0  # pixels per unit: enough to see the socket's gap round a tile


class PostTilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.face = acr_post.post_face(K)
        cls.pixels = int(round(acr_post.FACE_UNITS * K))
        cls.back = acr_post.tile_back(cls.pixels)

    def test_each_tile_lies_face_down_at_its_place_in_a_dark_socket(self):
        for column, row in itertools.product(range(4), range(4)):
            with self.subTest(column=column, row=row):
                x0, y0 = acr_post.tile_corner(column, row, K)
                drawn = self.face[y0 : y0 + self.pixels, x0 : x0 + self.pixels]
                np.testing.assert_array_equal(drawn, self.back)  # as the turning tile shows it
                middle = y0 + self.pixels // 2
                socket = self.face[[middle, middle, y0 - 1], [x0 - 1, x0 + self.pixels, x0 + 10]]
                self.assertLess(
                    socket.mean(axis=1).max(), 0.3 * self.back.mean(), "a tile stands in a dark socket"
                )

    def test_a_turned_tile_cannot_be_taken_for_a_face_down_one(self):
        edge = np.zeros((self.pixels, self.pixels), bool)
        band = slice(int(self.pixels * 0.035), int(self.pixels * 0.075))
        edge[band, :] = edge[:, band] = True
        for number in range(1, 9):
            with self.subTest(face=number):
                turned = acr_post.tile_face(number, self.pixels)
                # A gilt rim where the back is plain stone: warmer by far, red over blue.
                warmth = lambda picture: (picture[edge][:, 0] / picture[edge][:, 2]).mean()  # noqa: E731
                self.assertGreater(warmth(turned), 1.25 * warmth(self.back))
                self.assertGreater(np.abs(turned - self.back).mean(), 0.08)

    def test_the_faces_differ_in_shape(self):
        masks = {n: acr_trail2.face_mask(n, 48) > 0.5 for n in range(1, 9)}
        for a, b in itertools.combinations(masks, 2):
            with self.subTest(faces=(a, b)):
                # The two masks, alike in outline, differ by their eyes and mouths: the least apart.
                self.assertGreater((masks[a] != masks[b]).mean(), 0.03)


if __name__ == "__main__":
    unittest.main()
