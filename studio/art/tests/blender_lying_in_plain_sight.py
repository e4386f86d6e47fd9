"""Checks that the things to take in two close-ups lie in plain sight where the game puts them, run inside
Blender:
blender -b --factory-startup --python-exit-code 1 -P studio/art/tests/blender_lying_in_plain_sight.py

The game lays its pictures at fixed points; the models are built round those points. Rays from each
close-up's camera to the thing must meet the thing itself, not a crate wall, a loose stalk of straw, the
chest's front or its lid: what the player is meant to take is never half hidden.
"""

import importlib
import pathlib
import sys
import unittest

import bpy
from mathutils import Vector

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))
sys.path.insert(0, str(ART / "recipes"))

from kit import view, world  # noqa: E402
from kit.props import packing_crate  # noqa: E402


def drop_hidden():
    """Take out what the shot hides, as the render does: the ray casts below see every object."""
    for made in [made for made in bpy.data.objects if made.hide_render]:
        bpy.data.objects.remove(made)


def hidden(targets, thing=(), slack=0.004):
    """The world points among `targets` that something other than `thing` stands in front of, seen from the
    camera: the first thing a ray meets on its way to the point lies more than `slack` metres before it."""
    bpy.context.view_layer.update()
    depsgraph = bpy.context.evaluated_depsgraph_get()
    origin = view.at(512, 384, depth=0)
    covered = []
    for target in targets:
        ahead = target - origin
        hit, where, _, _, made, _ = bpy.context.scene.ray_cast(
            depsgraph, origin, ahead.normalized(), distance=20
        )
        if hit and made not in thing and (where - origin).length < ahead.length - slack:
            covered.append((tuple(round(v, 3) for v in target), made.name))
    return covered


def spread(count=5, inset=0.1):
    """Fractions from `inset` to 1 - `inset`, `count` of them."""
    return [inset + (1 - 2 * inset) * i / (count - 1) for i in range(count)]


class CrateCloseUpTest(unittest.TestCase):
    """One picture of the opened crate serves both lab crates: the brass floor tablet is rendered lying in
    it, and the stone column tablet's flat picture is laid over it at (495, 392)."""

    @classmethod
    def setUpClass(cls):
        world.reset()
        cls.recipe = importlib.import_module("lab_lobby_left_room_crate")
        cls.tablet = cls.recipe.open_crate()
        drop_hidden()
        cls.lying = cls.tablet[0].matrix_world  # the tablet's own frame: centred, its face 12.5 mm up
        cls.nest_floor = packing_crate.nest_floor(cls.recipe.CRATE[2])

    def face_point(self, u, v):
        width, depth = self.recipe.TABLET_SIZE
        return self.lying @ Vector(((u - 0.5) * width, (v - 0.5) * depth, 0.0125))

    def test_each_tablet_lies_unhidden_in_the_straw(self):
        x0, y0, x1, y1 = self.recipe.COLUMN_TABLET
        cases = [
            # (what, the points that must be in sight, what may stand over them)
            ("floor tablet", [self.face_point(u, v) for u in spread() for v in spread()], set(self.tablet)),
            # the column tablet is a flat picture: under it, nothing higher than the straw pressed flat
            (
                "column tablet",
                [
                    view.at(x0 + (x1 - x0) * u, y0 + (y1 - y0) * v, z=self.nest_floor + 0.004)
                    for u in spread(inset=0)
                    for v in spread(inset=0)
                ],  # fmt: skip
                set(),
            ),
        ]
        for what, targets, thing in cases:
            with self.subTest(what):
                if not thing:  # in the other crate the brass tablet is not there
                    for made in self.tablet:
                        made.hide_viewport = True
                covered = hidden(targets, thing)
                for made in self.tablet:
                    made.hide_viewport = False
                self.assertEqual(covered, [], f"the {what} is covered")

    def test_the_floor_tablet_lies_round_its_fixed_point(self):
        x, y = view.screen(self.face_point(0.5, 0.5))
        self.assertAlmostEqual(x, self.recipe.TABLET_AT[0], delta=1)
        self.assertAlmostEqual(y, self.recipe.TABLET_AT[1], delta=1)


class BenchCloseUpTest(unittest.TestCase):
    def test_the_telescope_lies_in_sight_in_the_open_chest(self):
        world.reset()
        recipe = importlib.import_module("island_house_bedroom")
        model = recipe.build()
        recipe.bench_camera(model)
        model.chest_shut.hide()
        drop_hidden()
        telescope = set(model.telescope)
        points = [made.matrix_world @ v.co for made in telescope for v in made.data.vertices]
        self.assertEqual(hidden(points[::7], telescope, 0.01), [])


if __name__ == "__main__":
    unittest.main(argv=["blender"], exit=True)
