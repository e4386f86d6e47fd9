"""Tests of the dock shed door's tiles, read from the game's pictures alone: each turned face carries its
blue triangle in the half the tablet shows for it, and nothing else tells it from the blank tile at any of
the sixteen places it is laid, on the close-up and on the closed door the dock shows.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import json
import pathlib
import unittest

import numpy as np
from PIL import Image

ASSETS = pathlib.Path(__file__).resolve().parents[3] / "assets" / "images"
K = 1.5  # pixels per unit
TILE = 100  # units, the tiles touching
FIRST = (362, 234)  # tile 1's middle on the close-up


def picture(name):
    return np.asarray(Image.open(ASSETS / name).convert("RGB")).astype(float)


def halves(pixels):
    """Well inside the lower-left and the lower-right halves of a tile, clear of the diagonal and the rim."""
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels
    inner = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy]) > 0.22
    return {"left": inner & (yy - xx > 0.12), "right": inner & (yy + xx > 1.12)}


def blueness(pixels, where):
    return (pixels[where][:, 2] - pixels[where][:, 0]).mean()


class ShedTilesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.faces = {
            face: picture(f"puzzles/island_lighthouse_dock_shed/{face}.jpg") for face in ("left", "right")
        }
        cls.door = picture("scenes/scene_island_lighthouse_dock_shed_puzzle.jpg")

    def test_each_face_carries_its_triangle_in_its_own_half(self):
        for face, other in [("left", "right"), ("right", "left")]:
            with self.subTest(face=face):
                pixels = self.faces[face]
                self.assertEqual(pixels.shape[:2], (TILE * K, TILE * K))
                where = halves(pixels.shape[0])
                plain = blueness(pixels, where[other] & ~where[face])
                self.assertGreater(blueness(pixels, where[face]), plain + 60, "blue glaze in its own half")

    def test_nothing_but_its_triangle_tells_a_turned_tile_from_a_blank_one_at_any_place(self):
        size = int(TILE * K)
        for face, pixels in self.faces.items():
            yy, xx = (np.mgrid[0:size, 0:size] + 0.5) / size
            # The half the triangle leaves plain, clear of the diagonal and of the joints.
            outside = (yy - xx < -0.1) if face == "left" else (yy + xx < 0.9)
            outside &= np.minimum.reduce([xx, yy, 1 - xx, 1 - yy]) > 0.06
            for place in range(16):
                with self.subTest(face=face, place=place + 1):
                    row, column = divmod(place, 4)
                    x = int(round((FIRST[0] + TILE * column) * K)) - size // 2
                    y = int(round((FIRST[1] + TILE * row) * K)) - size // 2
                    blank = self.door[y : y + size, x : x + size]
                    difference = (pixels[outside] - blank[outside]).mean(axis=0)
                    self.assertLess(np.abs(difference).max(), 12, np.round(difference, 1))


class DockDoorTilesTest(unittest.TestCase):
    """The dock lays each tile's turned face, a picture of its own, over the closed door's blank tile: in the
    dock's light it must differ from that tile by its triangle alone, not by a brighter light or another
    haze."""

    @classmethod
    def setUpClass(cls):
        cls.places = json.loads((ASSETS / "places" / "island_lighthouse_dock.json").read_text())["pictures"]
        door = "objects/obj_island_lighthouse_dock_door_closed.jpg"
        cls.door_at = cls.places["images/" + door]
        cls.door = picture(door)

    def test_each_turned_tile_differs_from_the_door_beneath_by_its_triangle_alone(self):
        for number in range(1, 17):
            for face in ("left", "right"):
                name = f"objects/obj_island_lighthouse_dock_shed_tile_{number}_{face}.jpg"
                with self.subTest(tile=number, face=face):
                    turned = picture(name)
                    place = self.places["images/" + name]
                    height, width = turned.shape[:2]
                    self.assertEqual((height, width), (round(place["height"] * K), round(place["width"] * K)))
                    self.assertTrue(10 <= min(height, width) <= max(height, width) <= 13, "one tile's square")
                    x = int(round((place["x"] - self.door_at["x"]) * K))
                    y = int(round((place["y"] - self.door_at["y"]) * K))
                    beneath = self.door[y : y + height, x : x + width]
                    self.assertEqual(beneath.shape, turned.shape, "within the closed door")
                    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / np.array([height, width])[:, None, None]
                    inner = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy]) > 0.2
                    own = inner & ((yy - xx > 0.15) if face == "left" else (yy + xx > 1.15))
                    plain = inner & ((yy - xx < -0.15) if face == "left" else (yy + xx < 0.85))
                    rim = ~np.pad(np.ones((height - 2, width - 2), bool), 1)
                    self.assertGreater(blueness(turned, own) - blueness(beneath, own), 25, "its triangle")
                    for part, label in [(plain, "the plain half"), (rim, "the rim")]:
                        self.assertLess(np.abs(turned[part] - beneath[part]).mean(), 8, label)


if __name__ == "__main__":
    unittest.main()
