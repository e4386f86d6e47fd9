"""Tests of the balcony machine's joints as the game draws them, from its pictures alone: the flat bezels
leave every joint's socket open inside its brass rim, and through it the close-up shows two brass shaft ends
with the join between them, where a connector is laid.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import sys
import unittest

import numpy as np
from PIL import Image

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import lab_room_right as machine  # noqa: E402

ASSETS = ART.parents[1] / "assets" / "images"
K = 1.5  # pixels per unit


def picture(name, mode):
    return np.asarray(Image.open(ASSETS / name).convert(mode)).astype(float)


class JointsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = "puzzles/lab_room_right_balcony_machine/"
        cls.bevels = picture(folder + "bevels.png", "RGBA")
        background = picture("scenes/scene_lab_room_right_balcony_machine_puzzle.jpg", "RGB")
        # The bezels laid over the machine where the game lays them, centred on the screen's middle.
        height, width = cls.bevels.shape[:2]
        x0, y0 = int(round(512 * K - width / 2)), int(round(384 * K - height / 2))
        cls.origin = (x0, y0)
        beneath = background[y0 : y0 + height, x0 : x0 + width]
        alpha = cls.bevels[..., 3:] / 255
        cls.seen = cls.bevels[..., :3] * alpha + beneath * (1 - alpha)

    def along(self, joint, distances, across=0):
        """Pixel (row, column) in the bezels' picture at these distances along the joint's axis."""
        jx, jy = joint
        upright = abs(jy - 384) < 2
        points = []
        for d in distances:
            x, y = (jx + across, jy + d) if upright else (jx + d, jy + across)
            points.append((int(round(y * K)) - self.origin[1], int(round(x * K)) - self.origin[0]))
        return tuple(np.array(points).T)

    def test_every_joint_opens_on_two_brass_shaft_ends_and_the_join_between(self):
        for joint in machine.JOINTS:
            with self.subTest(joint=joint):
                alpha = self.bevels[..., 3]
                inside = self.along(joint, np.arange(-18, 19, 2), across=0)
                self.assertLess(alpha[inside].max(), 10, "the socket is open")
                rim = self.along(joint, [-25.5, 25.5])
                self.assertGreater(alpha[rim].min(), 200, "the socket keeps its rim")
                for side in (-1, 1):
                    shaft = self.seen[self.along(joint, side * np.arange(6, 18))]
                    red, blue = shaft[:, 0].mean(), shaft[:, 2].mean()
                    self.assertGreater(red, 70, f"a shaft end on side {side}, not a dark slot")
                    self.assertGreater(red - blue, 25, f"brass on side {side}")
                join = self.seen[self.along(joint, [-1, 0, 1])].mean()
                flanges = self.seen[self.along(joint, [-8, -7, -6, 6, 7, 8])].mean()
                self.assertLess(join, flanges * 0.7, "a gap between the two shaft ends")


if __name__ == "__main__":
    unittest.main()
