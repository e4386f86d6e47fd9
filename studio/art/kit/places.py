"""Where pictures lie on screen: whole-unit rectangles, and the places file the game reads beside a view's
pictures.

No Blender here, so the contract can be tested on its own.
"""

import json

import numpy as np

CONTENT_WIDTH, CONTENT_HEIGHT = 1024, 768


def unit_step(pixels_per_unit):
    """The smallest whole number of units that is a whole number of pixels (2 at 1.5 pixels a unit)."""
    return next(n for n in range(1, 64) if abs(n * pixels_per_unit - round(n * pixels_per_unit)) < 1e-6)


class Rectangle(tuple):
    """(left, top, right, bottom) in whole content units, on screen."""

    @classmethod
    def around(cls, left, top, right, bottom, margin=0):
        """The smallest whole-unit rectangle holding the given one grown by `margin`, clipped to the
        screen."""
        return cls(
            (
                max(0, int(np.floor(left - margin))),
                max(0, int(np.floor(top - margin))),
                min(CONTENT_WIDTH, int(np.ceil(right + margin))),
                min(CONTENT_HEIGHT, int(np.ceil(bottom + margin))),
            )
        )

    def snapped(self, step):
        """Grown outwards to multiples of `step` units, so that the picture is a whole number of pixels."""
        left, top = self[0] // step * step, self[1] // step * step
        right = min(CONTENT_WIDTH, -(-self[2] // step) * step)
        bottom = min(CONTENT_HEIGHT, -(-self[3] // step) * step)
        return Rectangle((left, top, right, bottom))

    def union(self, other):
        return Rectangle(
            (min(self[0], other[0]), min(self[1], other[1]), max(self[2], other[2]), max(self[3], other[3]))
        )

    def pixels(self, per_unit):
        return tuple(int(round(v * per_unit)) for v in self)

    def place(self):
        return {"x": self[0], "y": self[1], "width": self[2] - self[0], "height": self[3] - self[1]}


def write(assets, view, pictures, boxes):
    """Write images/places/<view>.json under `assets`: pictures and boxes by name, sorted, in content
    units."""
    document = {
        "pictures": {name: Rectangle(r).place() for name, r in sorted(pictures.items())},
        "boxes": {name: Rectangle(r).place() for name, r in sorted(boxes.items())},
    }
    path = assets / "images" / "places" / f"{view}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=2) + "\n")
    return path
