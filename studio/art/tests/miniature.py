"""What a room's miniature of a puzzle must agree on between its recipe and its scene: the recipe
names where it lays the puzzle's face and at what scale, the scene where it draws the turning parts.
"""

import ast
import re


def recipe_constants(recipe, names):
    """The values of the recipe's top-level constants of those names, as written."""
    tree = ast.parse(recipe.read_text())
    return {
        node.targets[0].id: ast.literal_eval(node.value)
        for node in tree.body
        if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", "") in names
    }


def scene_miniature(scene):
    """The scene's `miniatureCentre` and `miniatureScale`: ((x, y), scale)."""
    source = scene.read_text()
    centre = re.search(r"miniatureCentre\{(\d+), (\d+)\}", source).groups()
    scale = re.search(r"miniatureScale = ([\d.]+);", source).group(1)
    return tuple(float(c) for c in centre), float(scale)
