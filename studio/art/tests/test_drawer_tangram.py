"""Tests of the lamp drawer's tangram art: its pieces and places are the puzzle's own, each piece picture is
exactly its outline about its centre, and the lid shows every piece's place on its own, where it lies.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import re
import sys
import unittest

import numpy as np
from scipy import ndimage

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import lighthouse_tangram as tangram  # noqa: E402

RULES = ART.parent.parent / "src/game/scenes/island/lighthouse_floors/puzzles/drawer_tangram.cpp"
K = 1.5  # pixels per unit, as in the game's pictures


def pairs(text):
    return [(int(x), int(y)) for x, y in re.findall(r"\{(-?\d+), (-?\d+)\}", text)]


def rules():
    """The outlines, places and first places the game's rules hold, read from their source."""
    source = RULES.read_text()
    outlines = source[source.index("outlines{{") : source.index("}};", source.index("outlines{{"))]
    shapes = [pairs(line) for line in outlines.splitlines()[1:] if "{{" in line]

    def points(name):
        start = source.index(f"{name}{{")
        return pairs(source[start : source.index("}};", start)])

    return shapes, points("targets"), points("starts")


def inside_convex(corners, xs, ys):
    """Whether each point lies inside a convex outline, whichever way round its corners go."""
    corners = np.asarray(corners, float)
    sides = []
    for (x0, y0), (x1, y1) in zip(corners, np.roll(corners, -1, axis=0)):
        sides.append((x1 - x0) * (ys - y0) - (y1 - y0) * (xs - x0))
    sides = np.array(sides)
    return (sides >= 0).all(0) | (sides <= 0).all(0)


class TangramArtTest(unittest.TestCase):
    def test_pieces_and_places_are_the_puzzles(self):
        shapes, targets, starts = rules()
        self.assertEqual(len(shapes), 7)
        for piece, (corners, target, start) in tangram.PIECES.items():
            with self.subTest(piece=piece):
                self.assertEqual([tuple(c) for c in corners], shapes[piece - 1])
                self.assertEqual(tuple(target), targets[piece - 1])
                self.assertEqual(tuple(start), starts[piece - 1])

    def test_each_piece_is_its_outline_about_its_centre(self):
        # The game centres the picture on the middle of the outline's box and hit-tests the outline itself:
        # the solid brass must be that outline, its shadow no more than half opaque.
        for piece, (corners, _, _) in tangram.PIECES.items():
            with self.subTest(piece=piece):
                picture = tangram.brass_piece(corners, K, piece)
                h, w = picture.shape[:2]
                corners = np.asarray(corners, float)
                size = (corners.max(0) - corners.min(0) + 2 * 10) * K
                self.assertEqual((w, h), tuple(int(round(s)) for s in size))
                middle = (corners.min(0) + corners.max(0)) / 2
                ys, xs = (np.mgrid[0:h, 0:w] + 0.5) / K
                expected = inside_convex(corners - middle, xs - w / K / 2, ys - h / K / 2)
                solid = picture[..., 3] > 200
                overlap = (solid & expected).sum() / (solid | expected).sum()
                self.assertGreater(overlap, 0.97)
                self.assertLess(
                    picture[..., 3][~expected & ~ndimage.binary_dilation(expected, iterations=2)].max(), 200
                )

    def test_lid_shows_each_place_apart_where_its_piece_goes(self):
        size, corner = 384, (512 - 192, 384 - 192)
        places = [tangram.laid(piece) for piece in tangram.PIECES]
        lid = tangram.tangram_lid(size, K, places, corner)
        brightness = lid.mean(2)
        rows, columns = np.mgrid[0 : lid.shape[0], 0 : lid.shape[1]] + 0.5
        xs, ys = columns / K + corner[0], rows / K + corner[1]
        within = [inside_convex(place, xs, ys) for place in places]
        anywhere = np.any(within, 0)
        # The recess is plainly darker than the lid round it.
        self.assertLess(np.median(brightness[anywhere]), 0.5 * np.median(brightness[~anywhere]))
        threshold = (np.median(brightness[anywhere]) + np.median(brightness[~anywhere])) / 2
        regions, count = ndimage.label(brightness < threshold)
        sizes = ndimage.sum(np.ones_like(brightness), regions, range(1, count + 1))
        large = [number + 1 for number, area in enumerate(sizes) if area > 500]
        self.assertEqual(len(large), 7, "a rib must stand between every two places")
        for piece, (place, inside) in enumerate(zip(places, within), 1):
            with self.subTest(piece=piece):
                x, y = place.mean(0)
                row, column = int((y - corner[1]) * K), int((x - corner[0]) * K)
                region = regions[row, column]
                self.assertIn(region, large)
                self.assertGreater((regions == region)[inside].mean(), 0.8)


if __name__ == "__main__":
    unittest.main()
