"""Tests of the lab hall's kit: the iron sheet behind a plated wall covers the whole wall once, every opening
left clear, and the wall puzzle's tiles come out the same in every run.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import subprocess
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import lab_hall  # noqa: E402


def coverings(polygons, points):
    """How many of the convex, counter-clockwise `polygons` hold each of `points` (an n-by-2 array)."""
    count = np.zeros(len(points), int)
    for polygon in polygons:
        corners = np.asarray(polygon)
        edges = np.roll(corners, -1, axis=0) - corners
        towards = points[:, None, :] - corners[None, :, :]
        cross = edges[None, :, 0] * towards[..., 1] - edges[None, :, 1] * towards[..., 0]
        count += np.all(cross > 0, axis=1)
    return count


def area(polygon):
    x, z = np.asarray(polygon).T
    return 0.5 * np.sum(x * np.roll(z, -1) - np.roll(x, -1) * z)


class SealedBackingTest(unittest.TestCase):
    # (what, wall x0, x1, z0, z1, openings): a bare wall, and walls laid out as the hall's and a room's are
    WALLS = [
        ("bare", -3.0, 3.0, 0.0, 3.0, []),
        ("one porthole", -2.0, 2.0, 0.0, 3.0, [("round", 0.3, 1.6, 0.45)]),
        (
            "the hall's back wall",
            -5.4,
            5.4,
            -0.05,
            3.9,
            [
                ("square", -4.42, -3.34, 0.0, 2.0),
                ("square", 3.34, 4.42, 0.0, 2.0),
                ("square", -0.72, 0.72, 0.0, 2.5),
                ("round", -1.55, 1.75, 0.42),
                ("round", 1.55, 1.75, 0.42),
                ("round", -2.3, 2.9, 0.28),
                ("round", 2.3, 2.9, 0.28),
            ],
        ),
        (
            "a door beside a porthole",
            0.0,
            4.0,
            0.0,
            3.0,
            [("square", 0.5, 1.5, 0.0, 2.0), ("round", 1.9, 2.4, 0.38)],
        ),
    ]

    def test_every_point_of_the_wall_is_covered_once_and_every_opening_left_clear(self):
        rng = np.random.default_rng(7)
        for what, x0, x1, z0, z1, openings in self.WALLS:
            with self.subTest(what):
                polygons = lab_hall.backing_polygons(x0, x1, z0, z1, openings)
                points = np.column_stack([rng.uniform(x0, x1, 20000), rng.uniform(z0, z1, 20000)])
                inside = np.zeros(len(points), bool)
                unsure = np.zeros(len(points), bool)  # between the circle and its many-sided outline
                for opening in openings:
                    if opening[0] == "round":
                        _, cx, cz, radius = opening
                        distance = np.hypot(points[:, 0] - cx, points[:, 1] - cz)
                        inside |= distance < radius
                        unsure |= np.abs(distance - radius) < radius * 0.001
                    else:
                        _, ox0, ox1, oz0, oz1 = opening
                        x, z = points.T
                        inside |= (ox0 < x) & (x < ox1) & (oz0 < z) & (z < oz1)
                count = coverings(polygons, points)[~unsure]
                expected = np.where(inside[~unsure], 0, 1)
                np.testing.assert_array_equal(count, expected)

    def test_every_piece_winds_the_same_way_so_the_sheet_faces_the_room(self):
        for what, x0, x1, z0, z1, openings in self.WALLS:
            with self.subTest(what):
                areas = [area(polygon) for polygon in lab_hall.backing_polygons(x0, x1, z0, z1, openings)]
                self.assertGreater(min(areas), 0)


class TileFacesTest(unittest.TestCase):
    def test_a_tile_face_is_the_same_in_every_run(self):
        """Each tile's grain comes from its kind: a run with another string hash gives the same picture."""
        script = (
            "import sys; sys.path.insert(0, sys.argv[1]); from kit.props import lab_hall; "
            "print([int(lab_hall.tile_face(kind, 24).sum()) for kind in lab_hall.TILE_TYPES])"
        )
        sums = {
            subprocess.run(
                [sys.executable, "-c", script, str(ART)],
                env={"PYTHONHASHSEED": seed},
                capture_output=True,
                text=True,
                check=True,
            ).stdout
            for seed in ("1", "2", "3")
        }
        self.assertEqual(len(sums), 1, sums)


if __name__ == "__main__":
    unittest.main()
