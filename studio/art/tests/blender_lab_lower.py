"""Checks of the lab's three lower rooms as their recipe builds them, run inside Blender:
blender -b --factory-startup --python-exit-code 1 -P studio/art/tests/blender_lab_lower.py

The rooms are furnished round touch areas and ways out that the game fixes. Rays from the camera through
each of them must meet the thing the player touches (or, through a doorway, the corridor beyond) before
anything of the furnishing: a bench, a crate or a lamp standing in front would hide what the player needs.
"""

import importlib.util
import pathlib
import sys
import unittest

import bpy
import numpy as np
from mathutils import Vector

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit import view  # noqa: E402

spec = importlib.util.spec_from_file_location("lab_lower_recipe", ART / "recipes" / "lab_lower.py")
recipe = importlib.util.module_from_spec(spec)
spec.loader.exec_module(recipe)


def first_hits(screen_points):
    """The world point each camera ray through a screen point (content units) first meets, or None."""
    bpy.context.view_layer.update()
    depsgraph = bpy.context.evaluated_depsgraph_get()
    scene = bpy.context.scene
    origin = view.current().matrix().translation
    found = []
    for sx, sy in screen_points:
        hit, where, *_ = scene.ray_cast(depsgraph, origin, view.ray(sx, sy).normalized(), distance=40)
        found.append(Vector(where) if hit else None)
    return found


def only_visible():
    """Make the hidden groups (the states' props) invisible to rays too, as they are to the camera."""
    for made in bpy.data.objects:
        made.hide_viewport = made.hide_render


def spread(left, top, right, bottom, count=7):
    return [(x, y) for x in np.linspace(left, right, count) for y in np.linspace(top, bottom, count)]


def doorway_points(x0, x1):
    """Screen points inside a doorway in the back wall, world x0 to x1, below its head."""
    return [
        view.screen((x, 0.0, z)) for x in np.linspace(x0 + 0.1, x1 - 0.1, 6) for z in np.linspace(0.1, 2.1, 8)
    ]


def built(room, shown=()):
    for made in list(bpy.data.objects):  # an empty scene, keeping the finishes made once per run
        bpy.data.objects.remove(made)
    model = getattr(recipe, f"build_{room}")()
    for name in shown:
        getattr(model, name).show()
    only_visible()
    return model


class KeptInSightTest(unittest.TestCase):
    def assert_nothing_before(self, points, nearest_y, what):
        hits = first_hits(points)
        # a ray that meets nothing looks out through the hatch or a porthole: nothing stands in its way
        blocked = [
            (round(p[0]), round(p[1]), round(h.y, 2)) for p, h in zip(points, hits) if h and h.y < nearest_y
        ]
        self.assertEqual(blocked, [], f"{what}: screen points whose first hit lies in front (x, y, world y)")

    def test_the_ways_out_stay_open(self):
        # room, the doorway's screen span at the back wall (content x), what it leads to
        cases = (
            ("left", (874, 1014), "the left room's way back"),
            ("right", (4, 150), "the right room's way back"),
            ("center", (8, 164), "the centre's way left"),
            ("center", (860, 1016), "the centre's way right"),
        )
        for room, (sx0, sx1), what in cases:
            with self.subTest(what):
                built(room)
                x0, x1 = recipe.at(sx0, 300, y=0).x, recipe.at(sx1, 300, y=0).x
                self.assert_nothing_before(doorway_points(x0, x1), -0.12, what)  # the frame's face and beyond

    def test_what_the_player_touches_stands_in_front(self):
        # room, the props shown (a state), the touch area's screen box, how near the camera it may be met
        ladder = 0.3
        cases = (
            ("left", ("column", "handle"), (490, 275, 528, 335), "the handle on its pedestal", 0.5),
            ("left", ("column",), (470, 330, 550, 480), "the risen pedestal", 0.5),
            ("left", ("lid",), (440, 492, 580, 520), "the shut floor door", 0.5),
            ("right", ("column", "ball"), (450, 240, 580, 420), "the ball on its pedestal", 0.5),
            ("right", ("lid",), (440, 492, 580, 518), "the shut floor door", 0.5),
            ("right", (), (851, 217, 944, 275), "the turntable wall's wells and slots", None),
            ("center", (), (480, 40, 545, 480), "the ladder", ladder),
        )
        for room, shown, box, what, margin in cases:
            with self.subTest(what):
                built(room, shown)
                if margin is None:  # on the back wall
                    nearest = -0.3
                elif room == "center":
                    nearest = recipe.at(512, 492, z=0).y - margin
                else:
                    centre = recipe.LEFT_FLOOR_DOOR if room == "left" else recipe.RIGHT_FLOOR_DOOR
                    nearest = recipe.at(*centre, z=0).y - margin
                self.assert_nothing_before(spread(*box), nearest, what)


if __name__ == "__main__":
    result = unittest.main(argv=["blender_lab_lower"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
