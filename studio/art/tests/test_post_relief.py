"""Tests of the courtyard post's gilt signs and daylight: a turned tile can't be taken for a face-down one,
the eight signs differ in their carving, and the post keeps its tiles face down where the game turns them,
with only the court past its sides redrawn.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import itertools
import pathlib
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import acr_post, acr_post_relief  # noqa: E402

K = 1.0
PIXELS = int(round(acr_post.FACE_UNITS * K))


class PostReliefTest(unittest.TestCase):
    def test_a_turned_tile_shows_gilt_where_a_face_down_one_is_stone(self):
        back = acr_post.tile_back(PIXELS)
        middle = slice(PIXELS // 4, 3 * PIXELS // 4)
        warmth = lambda picture: (picture[..., 0] / picture[..., 2]).mean()  # noqa: E731
        for face in range(1, 9):
            with self.subTest(face=face):
                turned = acr_post_relief.tile_face(face, PIXELS)
                self.assertEqual(turned.shape, back.shape)
                self.assertTrue(np.isfinite(turned).all())
                self.assertGreater(warmth(turned[middle, middle]), 1.2 * warmth(back[middle, middle]))

    def test_the_signs_differ_in_their_carving(self):
        heights = {face: acr_post_relief.sign_relief(face, PIXELS)[1] for face in range(1, 9)}
        for a, b in itertools.combinations(heights, 2):
            with self.subTest(faces=(a, b)):
                # The two masks, alike in outline, differ least: by their eyes, brows and mouths.
                self.assertGreater((np.abs(heights[a] - heights[b]) > 1).mean(), 0.03)

    def test_the_post_keeps_its_tiles_and_only_the_court_beyond_changes(self):
        plain = acr_post.post_face(K)
        post = acr_post_relief.post_face(K)
        back = acr_post.tile_back(PIXELS)
        for column, row in itertools.product(range(4), range(4)):
            x0, y0 = acr_post.tile_corner(column, row, K)
            np.testing.assert_array_equal(post[y0 : y0 + PIXELS, x0 : x0 + PIXELS], back)
        left, right = acr_post.POST_SIDES
        court = acr_post_relief.court_beyond(*post.shape[:2], K)
        np.testing.assert_array_equal(post[:, : left - 10], court[:, : left - 10])  # sunlit: no post shadow
        self.assertFalse(np.allclose(post[:, : left - 10], plain[:, : left - 10]))
        self.assertLess(post[:, right + 10].mean(), court[:, right + 10].mean())  # the post's shadow


if __name__ == "__main__":
    unittest.main()
