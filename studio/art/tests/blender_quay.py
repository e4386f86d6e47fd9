"""Checks of the lighthouse dock's stonework, run inside Blender:
blender -b --factory-startup --python-exit-code 1 -P studio/art/tests/blender_quay.py

A weathered block must stay one closed, outward-facing solid inside its box: wound inwards, its bump and
edge wear shade it inside out; open at a seam, light leaks through its rounded arrises; grown past its box,
it pokes through its neighbours in the wall.
"""

import pathlib
import sys
import unittest

import bpy
import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from kit.materials import surface  # noqa: E402
from kit.props import lighthouse_quay as quay  # noqa: E402


def clear():
    for made in list(bpy.data.objects):
        bpy.data.objects.remove(made)


def geometry(made):
    points = np.array([v.co[:] for v in made.data.vertices])
    faces = [list(p.vertices) for p in made.data.polygons]
    return points, faces


class RoughBlockTest(unittest.TestCase):
    CASES = [  # (box, wear, chips): a flagstone, a wall block, a coping stone bitten hard
        ((-0.4, 0.4, -0.3, 0.3, -0.14, 0.0), 0.02, 0),
        ((0.0, 1.1, 0.0, 0.5, 0.0, 0.4), 0.04, 3),
        ((0.0, 1.4, -0.5, 0.0, -0.24, 0.0), 0.06, 5),
    ]

    def test_blocks_are_closed_outward_solids_inside_their_box(self):
        material = surface((0.5, 0.5, 0.5))
        for corners, wear, chips in self.CASES:
            with self.subTest(corners=corners, chips=chips):
                clear()
                made = quay.rough_block(
                    *corners, material, wear=wear, chips=chips, rng=np.random.default_rng(5)
                )
                points, faces = geometry(made)
                edges = {}
                for face in faces:
                    for a, b in zip(face, face[1:] + face[:1]):
                        edges[(min(a, b), max(a, b))] = edges.get((min(a, b), max(a, b)), 0) + 1
                self.assertEqual(set(edges.values()), {2}, "open or doubled edges")
                low, high = np.array(corners[0::2]), np.array(corners[1::2])
                self.assertTrue(
                    ((points >= low - 1e-6) & (points <= high + 1e-6)).all(), "pokes out of its box"
                )
                # Outward winding gives a positive volume a little under the box's own.
                volume = 0.0
                for face in faces:
                    for i in range(1, len(face) - 1):
                        volume += np.dot(points[face[0]], np.cross(points[face[i]], points[face[i + 1]])) / 6
                box_volume = np.prod(high - low)
                self.assertGreater(volume, 0.85 * box_volume)
                self.assertLess(volume, box_volume)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]])
