"""Checks the lighthouse's turning carvings share: a part that turns is lit so that its quarter turn
looks like the part turned, and a room's miniature of a puzzle stands where its scene draws the
turning parts, the recipe and the scene agreeing on the place and the scale.
"""

import ast
import re

import numpy as np
from scipy import ndimage


def assert_lit_alike_turned(test, light, maps):
    """`light(*maps)` shades the maps (height first) alike before and after a quarter turn."""
    lit = light(*maps)
    turned = light(*(np.rot90(layer) for layer in maps))
    inner = (slice(30, -30), slice(30, -30))  # away from the border, which the turn moves
    test.assertGreater(np.ptp(lit[inner]), 0.1, "the patch is shaded at all")
    np.testing.assert_allclose(turned[inner], np.rot90(lit)[inner], atol=0.02)


def assert_miniature_placed(test, recipe, centre_name, scene):
    """The recipe's `centre_name` and `MINIATURE_SCALE` are the scene's `miniatureCentre` and
    `miniatureScale`."""
    tree = ast.parse(recipe.read_text())
    values = {
        node.targets[0].id: ast.literal_eval(node.value)
        for node in tree.body
        if isinstance(node, ast.Assign)
        and getattr(node.targets[0], "id", "") in (centre_name, "MINIATURE_SCALE")
    }
    source = scene.read_text()
    centre = re.search(r"miniatureCentre\{(\d+), (\d+)\}", source).groups()
    scale = re.search(r"miniatureScale = ([\d.]+);", source).group(1)
    test.assertEqual(values[centre_name], tuple(float(c) for c in centre))
    test.assertEqual(values["MINIATURE_SCALE"], float(scale))


def solid_radii(picture, k):
    """Along 24 bearings from a picture's centre, the least and most radius (units, at `k` pixels a
    unit) where its alpha is over a half: the inner and the outer edges it is solid between."""
    alpha = picture[..., 3] / 255.0
    middle = (alpha.shape[0] - 1) / 2
    radii = np.arange(0, middle, 0.25)
    inner, outer = [], []
    for bearing in np.radians(np.arange(0, 360, 15)):
        along = ndimage.map_coordinates(
            alpha, [middle - radii * np.cos(bearing) * k, middle + radii * np.sin(bearing) * k], order=1
        )
        solid = radii[along > 0.5] / k
        inner.append(solid.min())
        outer.append(solid.max())
    return inner, outer
