"""Checks of the lab's plated walls and tread floors, run inside Blender:
blender -b --factory-startup --python-exit-code 1 -P studio/art/tests/blender_lab_hull.py

A room under the sea is drawn over the water picture, so any gap in its shell shows as a line of sea. Rays
fired straight at a wall or down at a floor, along the seams between their plates, must all meet iron, and
those fired into an opening must pass clean through it.
"""

import pathlib
import sys
import unittest

import bpy
import numpy as np
from mathutils import Vector

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from kit.props import lab  # noqa: E402


def clear():
    """An empty scene, keeping the finishes made once per run."""
    for made in list(bpy.data.objects):
        bpy.data.objects.remove(made)


def hits(origins, direction):
    """Whether a ray from each of `origins` along `direction` meets anything made."""
    bpy.context.view_layer.update()
    depsgraph = bpy.context.evaluated_depsgraph_get()
    scene = bpy.context.scene
    return np.array(
        [scene.ray_cast(depsgraph, Vector(o), Vector(direction), distance=10)[0] for o in origins]
    )


class PlatedWallTest(unittest.TestCase):
    # A wall 4.4 by 2.4: four columns and three rows of plates, a porthole in the middle of a plate, a door
    # at the foot of the first column.
    X0, X1, Z0, Z1 = -2.2, 2.2, 0.0, 2.4
    PORTHOLE = (0.55, 1.2, 0.3)
    DOOR = (-2.0, -1.4, 0.0, 1.6)

    def make(self, **options):
        clear()
        lab.plated_wall(
            self.X0,
            self.X1,
            self.Z0,
            self.Z1,
            0.0,
            openings=[lab.round_opening(*self.PORTHOLE), lab.window_opening(*self.DOOR)],
            **options,
        )

    def seams(self):
        """Points on the lines between plates, clear of the openings."""
        xs, zs = np.linspace(self.X0, self.X1, 5)[1:-1], np.linspace(self.Z0, self.Z1, 4)[1:-1]
        points = [(x, z) for x in xs for z in np.linspace(0.05, 2.35, 24)]
        points += [(x, z) for z in zs for x in np.linspace(-1.3, 2.15, 24)]
        cx, cz, r = self.PORTHOLE
        return [(x, -1.0, z) for x, z in points if np.hypot(x - cx, z - cz) > r * 1.3]

    def openings(self):
        cx, cz, r = self.PORTHOLE
        ring = [(cx + r * 0.9 * np.cos(t), cz + r * 0.9 * np.sin(t)) for t in np.linspace(0, 6.2, 16)]
        door = [(x, z) for x in np.linspace(-1.95, -1.45, 4) for z in np.linspace(0.05, 1.55, 6)]
        return [(x, -1.0, z) for x, z in ring + door + [(cx, cz)]]

    def test_the_seams_show_iron_and_the_openings_stay_open(self):
        self.make()
        missed = [p for p, hit in zip(self.seams(), hits(self.seams(), (0, 1, 0))) if not hit]
        self.assertEqual(missed, [], "seams open to the sea")
        self.assertFalse(any(hits(self.openings(), (0, 1, 0))), "an opening is closed")

    def test_without_its_hull_the_wall_shows_the_sea_between_its_plates(self):
        """The seams are real gaps: what the hull behind them is there to close."""
        self.make(backing=None)
        self.assertFalse(all(hits(self.seams(), (0, 1, 0))))


class FloorTest(unittest.TestCase):
    def test_the_floor_is_whole_between_its_plates_and_open_where_no_floor_is_laid(self):
        clear()
        # two floors with a hatch's hole between them, each of two plates across
        lab.tread_floor(-2.4, 0.0, -1.2, 1.2)
        lab.tread_floor(0.6, 3.0, -1.2, 1.2)
        seams = [(x, y, 1.0) for x in (-1.2, 1.8) for y in np.linspace(-1.1, 1.1, 12)]
        seams += [(x, 0.0, 1.0) for x in np.linspace(-2.3, -0.1, 12)]
        hole = [(x, y, 1.0) for x in (0.05, 0.3, 0.55) for y in np.linspace(-1.1, 1.1, 6)]
        self.assertTrue(all(hits(seams, (0, 0, -1))), "seams open to the sea")
        self.assertFalse(any(hits(hole, (0, 0, -1))), "the hatch's hole is closed")

    def test_between_a_gratings_bars_lies_dark_iron_not_the_sea(self):
        clear()
        lab.grating(-1.0, 1.0, -1.0, 1.0)
        between = [(x + 0.031, y, 1.0) for x in np.arange(-1.0, 0.95, 0.05)[::4] for y in (-0.5, 0.2, 0.7)]
        self.assertTrue(all(hits(between, (0, 0, -1))), "seen from above")
        # and from a low eye looking along the gaps, into the far end of the bay
        low = [(x, y, z) for x, y, z in between if y < 0]
        slant = [hits([(x, -3.0, 0.3)], (0, 3.9, -0.3))[0] for x, _, _ in low]
        self.assertTrue(all(slant), "seen from low down")


if __name__ == "__main__":
    result = unittest.main(argv=["blender_lab_hull"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
