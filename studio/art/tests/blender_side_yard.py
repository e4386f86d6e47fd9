"""Checks of the island house's side yard as its recipe builds it, run inside Blender:
blender -b --factory-startup --python-exit-code 1 -P studio/art/tests/blender_side_yard.py

The raised bed at the crag's foot is turf behind a rocky face. Where that face falls back behind the bed's
edge, the turf shows through it as holes in the rock: rays from the camera to the face's visible points must
meet rock (or a plant before it) first, not the ground.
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

RECIPE = ART / "recipes" / "island_house_side_yard.py"
spec = importlib.util.spec_from_file_location("side_yard_recipe", RECIPE)
recipe = importlib.util.module_from_spec(spec)
spec.loader.exec_module(recipe)


class LedgeFaceTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.made = recipe.build()
        for made in bpy.data.objects:  # the states' hidden groups hidden from rays too
            made.hide_viewport = made.hide_render

    def test_the_turf_never_shows_through_the_ledge_face(self):
        face = self.made.planting[0]  # the ledge's rocky face, made first of the planting
        self.assertTrue(face.data.materials[0].name.startswith("rock"))
        bed = view.at(recipe.PASSAGE_X, recipe.PASSAGE_RAISED_Y + recipe.PASSAGE_HEIGHT_UNITS / 2,
                      depth=recipe.PASSAGE_DEPTH).z  # fmt: skip
        matrix = face.matrix_world
        points = [matrix @ v.co for v in face.data.vertices]
        # What the player sees of the face: on screen, from a hand above the yard to just under the bed's lip.
        seen = [
            p
            for p in points
            if 0.15 < p.z < bed - 0.1 and 0 < view.screen(p)[0] < 1024 and 0 < view.screen(p)[1] < 768
        ]
        self.assertGreater(len(seen), 200)
        bpy.context.view_layer.update()
        depsgraph = bpy.context.evaluated_depsgraph_get()
        origin = view.current().matrix().translation
        through = []
        for point in seen:
            towards = Vector(point) - origin
            hit, where, _, _, struck, _ = bpy.context.scene.ray_cast(
                depsgraph, origin, towards.normalized(), distance=towards.length + 1
            )
            if hit and any(slot.material.name.startswith("ground") for slot in struck.material_slots):
                through.append(tuple(np.round(view.screen(point)).astype(int)))
        # A crack or two may show a glint of the bed's turf deep inside; a face fallen back shows a tenth.
        self.assertLess(len(through) / len(seen), 0.02, f"turf before the face, screen points {through[:12]}")


if __name__ == "__main__":
    result = unittest.main(argv=[sys.argv[0]], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)
