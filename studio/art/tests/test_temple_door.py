"""Tests of the temple discs' and the temple door's art, the flat drawing the room's door wears and the cast
close-up: read from the pictures alone, each disc meets the door's lines in its own socket only upright,
and each emblem belongs to one disc at one turn.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import sys
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props import temple_discs, temple_door, temple_door_cast  # noqa: E402

K = 0.5  # pixels per unit: small, and enough to tell a line from the field
BEARINGS = (0, 90, 180, 270)  # clockwise from the top, as the game turns the discs


def point(centre, bearing, distance):
    """Pixel (row, column) at `distance` units from `centre` (units) towards a bearing."""
    angle = np.radians(bearing)
    x, y = centre[0] + distance * np.sin(angle), centre[1] - distance * np.cos(angle)
    return int(round(y * K)), int(round(x * K))


class DoorTest(unittest.TestCase):
    art = temple_door

    @classmethod
    def setUpClass(cls):
        cls.face = cls.art.door_face(K)
        cls.pixels = int(round(temple_door.DISC_PIXELS_UNITS * K))
        cls.discs = {n: cls.art.door_disc(n, cls.pixels) for n in temple_door.DOOR_SLOTS}

    def lines_at(self, slot):
        """The bearings at which a brass line runs up to the socket's edge: just outside its ring."""
        centre = temple_door.DOOR_SLOTS[slot]
        reach = temple_door.DISC_PIXELS_UNITS / 2 * 1.07
        return {b for b in BEARINGS if self.face[point(centre, b, reach)][0] > 0.35}

    def studs_of(self, disc, turn):
        """The bearings at which the disc, turned clockwise by `turn`, shows a brass stud on its rim."""
        picture = temple_discs.turned(self.discs[disc], turn)
        middle = (self.pixels / 2 / K, self.pixels / 2 / K)
        reach = temple_door.DISC_PIXELS_UNITS / 2 * 0.95
        return {b for b in BEARINGS if picture[point(middle, b, reach)][0] > 170}

    def test_every_socket_has_three_lines(self):
        for slot in temple_door.DOOR_SLOTS:
            self.assertEqual(len(self.lines_at(slot)), 3, f"socket {slot}")

    def test_each_disc_meets_its_sockets_lines_only_upright(self):
        for disc in temple_door.DOOR_SLOTS:
            lines = self.lines_at(disc)
            self.assertEqual(self.studs_of(disc, 0), lines, f"disc {disc} upright")
            for turn in (90, 180, 270):
                self.assertNotEqual(self.studs_of(disc, turn), lines, f"disc {disc} at {turn}")


class CastDoorTest(DoorTest):
    art = temple_door_cast


class EmblemTest(unittest.TestCase):
    def test_no_emblem_looks_like_another_or_itself_turned(self):
        # The emblem inlaid beside a socket names its disc and its upright: one that matched another disc, or
        # itself turned, would leave two answers.
        masks = {n: temple_discs.emblem_mask(n, 64) for n in temple_door.DOOR_SLOTS}
        for shown, mask in masks.items():
            for disc, other in masks.items():
                for turn in BEARINGS:
                    if disc == shown and turn == 0:
                        continue
                    difference = np.abs(temple_discs.turned(other, turn) - mask).mean()
                    self.assertGreater(difference, 0.04, f"emblem {shown} against disc {disc} at {turn}")

    def test_each_emblem_stands_on_its_floor_only_upright(self):
        # Every emblem stands on a line, its floor: upright, the lowest ink is a broad bar; at any other turn
        # the lowest ink is a tip, a rim or a side, so no turn of a disc passes for its upright.
        for number in temple_door.DOOR_SLOTS:
            mask = temple_discs.emblem_mask(number, 64)
            for turn in BEARINGS:
                footing = floor_width(temple_discs.turned(mask, turn))
                if turn == 0:
                    self.assertGreater(footing, 0.35, f"emblem {number} upright")
                else:
                    self.assertLess(footing, 0.3, f"emblem {number} at {turn}")


def floor_width(mask):
    """The longest unbroken run of ink, as a share of the width, in the emblem's lowest few rows."""
    ink = mask > 0.5
    bottom = np.flatnonzero(ink.any(axis=1))[-1]
    longest = 0
    for row in ink[bottom - 3 : bottom + 1]:
        edges = np.flatnonzero(np.diff(np.concatenate([[0], row.astype(int), [0]])))
        longest = max([longest, *(edges[1::2] - edges[::2])])
    return longest / ink.shape[1]


if __name__ == "__main__":
    unittest.main()
