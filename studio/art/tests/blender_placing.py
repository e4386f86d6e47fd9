"""Checks of placing by screen position, run inside Blender:
blender -b --python-exit-code 1 -P studio/art/tests/blender_placing.py

`at` and `screen` must undo each other, and `fit` must stand a model inside the box it is given,
since the game's fixed touch areas and zoom points are met this way.
"""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from kit import materials, shapes, view, world  # noqa: E402
from kit.props import island  # noqa: E402


class PlacingTest(unittest.TestCase):
    def setUp(self):
        world.reset()
        view.camera((0.3, -0.2, 1.5), turn=10, focal=760, horizon=335, pitch=-4)

    def test_at_and_screen_undo_each_other(self):
        for spot in [(580, 480), (0, 0), (1024, 768), (100, 700)]:
            for plane in [dict(z=0.475), dict(depth=3), dict(y=6)]:
                with self.subTest(spot=spot, plane=plane):
                    point = view.at(*spot, **plane)
                    self.assertAlmostEqual(view.screen(point)[0], spot[0], places=3)
                    self.assertAlmostEqual(view.screen(point)[1], spot[1], places=3)
        self.assertAlmostEqual(view.at(580, 480, z=0.475).z, 0.475, places=5)

    def test_fit_stands_a_model_in_its_box(self):
        with world.placed() as model:
            shapes.box(-0.2, 0.2, -0.1, 0.1, 0, 0.9, materials.plaster())
        box = (700, 300, 60, 150)
        view.fit(model, box, depth=4)
        left, top, right, bottom = view.bounds(model)
        self.assertAlmostEqual(bottom, 450, delta=1.0)  # stands on the box's lower edge
        self.assertAlmostEqual((left + right) / 2, 730, delta=1.0)
        self.assertLessEqual(right - left, 60 + 1.0)
        self.assertLessEqual(bottom - top, 150 + 1.0)
        self.assertGreater(max((right - left) / 60, (bottom - top) / 150), 0.97, "fills the box on one side")

    def test_a_room_turned_by_bearing_sees_the_landmark_ahead(self):
        for room, landmark in [("beach", "lighthouse"), ("mountain_overlook", "house"), ("trail_3", "mill")]:
            with self.subTest(room=room, landmark=landmark):
                view.camera((0, 0, 1.6), turn=island.bearing(room, landmark), horizon=384)
                x, _ = view.screen(island.landmark_from(room, landmark))
                self.assertAlmostEqual(x, 512, delta=0.5)


if __name__ == "__main__":
    result = unittest.main(argv=["blender_placing"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
