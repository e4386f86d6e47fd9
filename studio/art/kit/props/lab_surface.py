"""The lab's surface, where the island's shore meets the lab's brass: the trail's shore and the dock where the
submarine is moored, its hull riding in the sea. The trail, the dock and the hatch's close-up all build the
same submarine and the same timber dock from here, so they agree.

In metres on the island's ground; the sea's level is `SEA_LEVEL`.
"""

import numpy as np
from PIL import Image

from kit import materials
from kit.props import lab
from kit.shapes import box
from kit.world import placed

SEA_LEVEL = -2.2  # the sea below the trail's shore
SUBMARINE = dict(length=9.0, radius=1.1)


def moored_submarine(at, turn, hatch="shut", seed="moored submarine"):
    """The submarine afloat at `at` (a point a little below the sea's surface), turned `turn` degrees (bow
    towards +x when 0). Its `waterline` is where the hull meets the sea, as world points round it."""
    with placed(at, turn, seed=seed) as made:
        model = lab.submarine(SUBMARINE["length"], SUBMARINE["radius"], hatch)
    model.group = made
    length, radius = SUBMARINE["length"], SUBMARINE["radius"]
    below = SEA_LEVEL - (at[2] - radius * 0.35)  # how far the hull's axis lies under the surface
    points = []
    for t in np.linspace(0.02, 0.98, 80):
        r = radius * (1 - abs(2 * t - 1) ** 2.6) ** 0.55
        if r <= abs(below):
            continue
        half = np.sqrt(r * r - below * below)
        along = (t - 0.5) * length
        for side in (-1, 1):
            a = np.radians(turn)
            points.append(
                (
                    at[0] + along * np.cos(a) - side * half * np.sin(a),
                    at[1] + along * np.sin(a) + side * half * np.cos(a),
                    SEA_LEVEL,
                )
            )
    model.waterline = points
    return model


def dock(length=8.0, width=2.2, deck=0.5, seed="dock"):
    """A timber dock on iron piles running out along +y from the origin, its deck `deck` above the sea, with
    bollards and a coil of rope."""
    wood = materials.weathered_wood()
    with placed(seed=seed) as made:
        for y in np.arange(0, length, 0.22):
            box(
                -width / 2,
                width / 2,
                y + 0.005,
                y + 0.215,
                deck - 0.06,
                deck,
                wood,
                0.008,
                tuple(np.full(3, 0.85 + 0.3 * ((int(y * 9) * 7) % 5) / 5)),
            )
        for y in np.arange(0.3, length, 1.6):
            for x in (-width / 2 + 0.1, width / 2 - 0.1):
                box(x - 0.09, x + 0.09, y - 0.09, y + 0.09, -3, deck - 0.06, lab.hull_iron(), 0.01)
        for y in (1.2, length - 1.0):
            with placed((width / 2 - 0.25, y, deck)):
                from kit.shapes import lathe

                lathe([0.1, 0, 0.1, 0.3, 0.14, 0.32, 0.14, 0.38, 0, 0.4], lab.hull_iron(), sides=16)
    return made


def waterline_mask(shoot, name, picture, waterline, depth=60, feather=2, margin=30):
    """The sea in front of a hull as a cut-out from the background `picture` (8-bit): opaque below the hull's
    `waterline` (world points, seen from the current camera), fading in over `feather` units, so that the hull
    the game rocks (or raises from below) above it never shows what lies under the water. Returns its
    rectangle in units."""
    from kit.view import screen

    k = shoot.output.pixels_per_unit
    seen = np.array([screen(point) for point in waterline])
    left, right = seen[:, 0].min() - margin, seen[:, 0].max() + margin
    top = seen[:, 1].min() - feather * 3
    from kit.output import Rectangle

    snapped = Rectangle((max(left, 0), top, min(right, 1024), min(seen[:, 1].max() + depth, 768))).snapped(
        shoot.output.unit_step
    )
    x0, y0, x1, y1 = snapped.pixels(k)
    columns = (np.arange(x0, x1) + 0.5) / k
    order = np.argsort(seen[:, 0])
    # The lowest waterline point over each column: the near side of the hull.
    line = np.full(len(columns), -1e9)
    for x, y in seen[order]:
        near = np.abs(columns - x) < 3
        line[near] = np.maximum(line[near], y)
    known = line > -1e8
    line = np.interp(columns, columns[known], line[known]) if known.any() else np.full(len(columns), top)
    outside = (columns < seen[:, 0].min()) | (columns > seen[:, 0].max())
    crop = picture[y0:y1, x0:x1, :3]
    rows = (np.arange(y0, y1) + 0.5)[:, None] / k
    alpha = np.clip((rows - line[None, :] + feather) / (2 * feather), 0, 1)
    alpha[:, outside] *= 0.0
    alpha = np.maximum(alpha, 0)
    shoot.output.save(name, np.dstack([crop, (alpha * 255).astype("u1")]))
    rectangle = (x0 / k, y0 / k, x1 / k, y1 / k)
    shoot.place(name, rectangle)
    return rectangle


def read(shoot, name):
    return np.asarray(Image.open(shoot.output.path(name)).convert("RGBA"))
