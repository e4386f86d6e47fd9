"""Checks of the sea horizon under the game's sky, run inside Blender:
blender -b --factory-startup --python-exit-code 1 -P studio/art/tests/blender_sea_horizon.py

The far water must come out exactly in the haze's colour at the horizon, the veil over the open sky must
fade from that colour to nothing, and nothing near may be touched; and the light chosen for a colour must
grade back to that colour, or the water would mirror a sky other than the one the game draws.
"""

import pathlib
import sys
import unittest

import numpy as np

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))

from kit import post  # noqa: E402
from kit.output import Output, Shoot  # noqa: E402
from kit.props import sea_horizon  # noqa: E402

SIZE = (96, 160)  # pixels of the frame the melt is tried on, at full size
HORIZON = 120  # the pixel row where the frame's sea meets its open sky
NEAR = slice(10, 20)  # columns where a near thing stands across the horizon


def frame():
    """Passes of a small frame: dark water below the horizon and open sky above, with a near thing standing
    across the horizon in some columns."""
    height, width = SIZE[1], SIZE[0]
    alpha = np.zeros((height, width, 3), "f")
    alpha[HORIZON:] = 1
    alpha[:, NEAR] = 1
    mist = np.ones((height, width, 3), "f")
    mist[:, NEAR] = 0.01
    env = np.where(alpha > 0, 0, np.float32(0.5)).astype("f")
    light = np.where(alpha > 0, np.float32([0.01, 0.03, 0.06]), 0).astype("f")
    return light, {"Alpha": alpha, "Mist": mist, "Env": env}


class SeaHorizonTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        output = Output("/nonexistent")
        cls.shoot = sea_horizon.HorizonShoot("test", 250, 1.5, output=output, pixels=SIZE, exposure=0.66)
        light, passes = frame()
        cls.passes = passes
        cls.graded = cls.shoot._grade(light, passes).astype(int)
        look = dict(cls.shoot.look)
        cls.plain = Shoot._grade(cls.shoot, light, passes).astype(int)
        cls.shoot.look = look
        cls.shoot.base = type("Layer", (), {"passes": passes, "picture": cls.graded.astype("u1")})()
        cls.rgba = cls.shoot.transparent_sky().astype(int)

    def test_the_light_chosen_for_a_colour_grades_back_to_it(self):
        for colour in [(165, 190, 222), (105, 147, 210), (236, 218, 192), (40, 60, 90)]:
            for exposure in (0.66, 1.0):
                with self.subTest(colour=colour, exposure=exposure):
                    light = sea_horizon.linear_for(colour, exposure)[None, None].astype("f")
                    passes = {"Alpha": np.ones((1, 1, 3), "f")}
                    back = post.grade(light, passes, exposure=exposure, bloom=0, vignette=0)[0, 0]
                    np.testing.assert_allclose(back, colour, atol=2)

    def test_the_horizon_is_found_where_the_sea_meets_the_sky(self):
        self.assertEqual(self.shoot.horizon, HORIZON)

    def test_the_far_water_comes_out_in_the_haze_at_the_horizon_and_clears_below(self):
        haze = self.shoot.haze_colour()
        far = [c for c in range(SIZE[0]) if c not in range(NEAR.start, NEAR.stop)]
        np.testing.assert_allclose(self.graded[HORIZON, far], np.broadcast_to(haze, (len(far), 3)), atol=2)
        # The haze thins steadily away from the horizon, and the bottom rows are the water's own colour.
        distance = np.abs(self.graded[HORIZON:, 60] - haze).sum(1)
        self.assertTrue((np.diff(distance) >= -1).all())
        self.assertGreater(distance[-1], 100)

    def test_near_things_are_left_as_they_are(self):
        np.testing.assert_array_equal(self.graded[:, NEAR], self.plain[:, NEAR])
        np.testing.assert_array_equal(self.rgba[:, NEAR, 3], 255)

    def test_the_veil_fades_from_the_haze_at_the_horizon_to_nothing_high_in_the_sky(self):
        alpha = self.rgba[:HORIZON, 60, 3]
        self.assertTrue((np.diff(alpha) >= 0).all(), "thicker towards the horizon")
        self.assertGreater(alpha[-1], 200)
        self.assertLess(alpha[0], 3)
        np.testing.assert_allclose(self.rgba[HORIZON - 1, 60, :3], self.shoot.haze_colour(), atol=2)


if __name__ == "__main__":
    result = unittest.main(argv=[sys.argv[0]], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
