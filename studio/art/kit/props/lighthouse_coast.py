"""The lighthouse shore's own things: the shed door's tile faces and the symbol wheel's eight symbols (flat
pictures other rooms reuse: the acropolis tablet shows the tile pattern, the island house lab's
chalkboard the wheel's answer), and the models of the dock, the path and the path cave: the rowboat and
its oars, the shed, the stone steps, rocks and ground, the hearth and the stone ball.
"""

import bpy
import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage, spatial

from kit import materials as finish
from kit import patterns, world
from kit.materials import Nodes
from kit.props import island
from kit.materials import surface
from kit.shapes import ball, box, grid, lathe, sheet, tube

# The shed door's answer, row by row from the top: "-" blank, "L" left face, "R" right face. The door
# close-up and the acropolis tablet both draw it with `tile_face`.
SHED_PATTERN = ["-L--", "LRLR", "RL-L", "LRLR"]
# The symbol wheel's answer in its own symbols: set from the left button, and from the right.
WHEEL_ANSWER = {"left": (2, 5), "right": (6,)}
SYMBOL_NAMES = {1: "sun", 2: "moon", 3: "star", 4: "waves", 5: "fish", 6: "gull", 7: "spiral", 8: "peak"}


def srgb(linear):
    return (np.clip(linear, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


def linear(srgb_pixels):
    return (np.asarray(srgb_pixels, "f") / 255) ** 2.2


# ---- flat pictures


def _drawn(pixels, draw, supersample=4):
    """A 0-to-1 mask drawn with PIL at a larger size and shrunk, for smooth edges."""
    size = pixels * supersample
    canvas = Image.new("L", (size, size), 0)
    draw(ImageDraw.Draw(canvas), size)
    return np.asarray(canvas.resize((pixels, pixels), Image.LANCZOS), "f") / 255


def tile_shape(face, pixels):
    """Where a tile face's carving is cut (0 to 1): the left face fills the tile's lower left half below
    the diagonal from its top left corner, the right face the lower right half; blank is plain."""
    if face == "blank":
        return np.zeros((pixels, pixels), "f")
    inset = 0.16

    def draw(pen, size):
        a, b = inset * size, (1 - inset) * size
        corners = [(a, a), (a, b), (b, b)] if face == "left" else [(b, a), (b, b), (a, b)]
        pen.polygon(corners, fill=255)

    return _drawn(pixels, draw)


def relief(height, light=(-1, -1), strength=1.0):
    """Shading of a height field lit from the upper left: above 1 on slopes facing the light, below on
    those turned away."""
    gy, gx = np.gradient(height)
    slope = -(gx * light[0] + gy * light[1]) / np.hypot(*light)
    return 1 + strength * slope


def wood(pixels, seed, colours=((0.09, 0.06, 0.035), (0.26, 0.18, 0.1))):
    """Weathered wood with its grain running up and down: rings drawn through a warping noise, and fine
    dark streaks. Linear colour."""
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(pixels)))
    warp = patterns.clouds(size, 1.6, rng=rng)[:pixels, :pixels]
    yy, xx = np.mgrid[0:pixels, 0:pixels] / pixels
    rings = 0.5 + 0.5 * np.sin((xx * 9 + 2.5 * warp + 0.3 * yy) * 2 * np.pi)
    streaks = ndimage.gaussian_filter(rng.random((pixels, pixels)), (pixels / 5, 0.5))
    streaks = (streaks - streaks.mean()) / (streaks.std() + 1e-6)
    amount = np.clip(0.35 + 0.35 * rings**3 + 0.12 * streaks + 0.25 * (warp - 0.5), 0, 1)
    return patterns.blend(colours[0], colours[1], amount)


def tile_face(face, pixels, seed=4):
    """A shed-door tile: a square of weathered wood with a bevelled edge and, on the left and right faces,
    the carved half painted sea blue. RGB, sRGB bytes."""
    colours = wood(pixels, seed)
    yy, xx = np.mgrid[0:pixels, 0:pixels] / (pixels - 1)
    edge = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy])
    height = np.clip(edge / 0.06, 0, 1)  # the tile's bevel
    cut = tile_shape(face, pixels)
    height = height - 0.5 * ndimage.gaussian_filter(cut, pixels / 150)
    shade = relief(height * pixels / 12, strength=0.5)
    paint = patterns.blend((0.02, 0.09, 0.2), (0.04, 0.16, 0.3), wood(pixels, seed + 1)[..., 0] * 3)
    colours = patterns.blend(colours, paint, cut * 0.9)
    return srgb(colours * shade[..., None])


def symbol_mask(number, pixels):
    """Symbol `number` (1 to 8) of the wheel as a 0-to-1 mask: sun, crescent moon, star, waves, fish, gull,
    spiral and mountain peak, told apart by their outlines alone."""

    def draw(pen, size):
        c, r = size / 2, size * 0.36
        w = max(1, int(size * 0.07))
        if number == 1:  # the sun: a disc with eight rays
            pen.ellipse([c - r * 0.5, c - r * 0.5, c + r * 0.5, c + r * 0.5], fill=255)
            for k in range(8):
                t = k * np.pi / 4
                pen.line(
                    [
                        (c + r * 0.68 * np.cos(t), c + r * 0.68 * np.sin(t)),
                        (c + r * np.cos(t), c + r * np.sin(t)),
                    ],
                    fill=255,
                    width=w,
                )
        elif number == 2:  # the crescent moon, horns to the right
            pen.ellipse([c - r, c - r, c + r, c + r], fill=255)
            pen.ellipse([c - r * 0.45, c - r * 1.05, c + r * 1.35, c + r * 0.85], fill=0)
        elif number == 3:  # a five-pointed star
            points = []
            for k in range(10):
                t = -np.pi / 2 + k * np.pi / 5
                radius = r if k % 2 == 0 else r * 0.42
                points.append((c + radius * np.cos(t), c + radius * np.sin(t) + r * 0.08))
            pen.polygon(points, fill=255)
        elif number == 4:  # three waves
            for row in (-0.55, 0, 0.55):
                xs = np.linspace(c - r, c + r, 40)
                ys = c + row * r + 0.22 * r * np.sin((xs - c) / r * 2 * np.pi)
                pen.line(list(zip(xs, ys)), fill=255, width=w, joint="curve")
        elif number == 5:  # a fish swimming left
            pen.ellipse([c - r, c - r * 0.45, c + r * 0.45, c + r * 0.45], fill=255)
            pen.polygon([(c + r * 0.3, c), (c + r, c - r * 0.5), (c + r, c + r * 0.5)], fill=255)
            pen.ellipse([c - r * 0.68, c - r * 0.16, c - r * 0.48, c + r * 0.04], fill=0)
        elif number == 6:  # a gull in flight, wings up
            for side in (-1, 1):
                xs = np.linspace(0, 1, 30)
                points = [
                    (c + side * r * x, c + r * 0.2 - r * 0.6 * np.sin(x * np.pi) * (1 - 0.3 * x)) for x in xs
                ]
                pen.line(points, fill=255, width=int(w * 1.2), joint="curve")
        elif number == 7:  # a spiral
            t = np.linspace(0, 5 * np.pi, 160)
            radius = r * t / t[-1]
            pen.line(
                list(zip(c + radius * np.cos(t), c + radius * np.sin(t))), fill=255, width=w, joint="curve"
            )
        elif number == 8:  # a mountain peak with its snowline
            pen.polygon([(c - r, c + r * 0.7), (c, c - r * 0.8), (c + r, c + r * 0.7)], fill=255)
            pen.polygon(
                [
                    (c - r * 0.32, c - r * 0.22),
                    (c, c - r * 0.1),
                    (c + r * 0.32, c - r * 0.22),
                    (c, c - r * 0.55),
                ],
                fill=0,
            )

    return _drawn(pixels, draw)


def shed_door_picture(pixels_per_metre=600, seed=12):
    """The shed door's face as a picture: vertical planks, and on them the frame of sixteen blank tiles in
    four rows (tile 1 at the top left), with the door's size in metres. RGB, linear colour."""
    width, height = DOOR_SIZE
    w, h = int(width * pixels_per_metre), int(height * pixels_per_metre)
    rng = np.random.default_rng(seed)
    colours = wood(max(w, h), seed, ((0.05, 0.1, 0.13), (0.14, 0.24, 0.28)))[:h, :w]  # old blue paint
    # The paint has flaked off to the grey wood in patches, most along the planks' edges and the foot.
    bare = wood(max(w, h), seed + 3, ((0.12, 0.11, 0.09), (0.3, 0.28, 0.24)))[:h, :w]
    size = int(2 ** np.ceil(np.log2(max(w, h))))
    flakes = ndimage.gaussian_filter(patterns.clouds(size, 1.1, rng=rng), 1.5)[:h, :w]
    xx = np.arange(w) / pixels_per_metre
    yy = np.arange(h)[:, None] / pixels_per_metre
    to_seam = np.abs(((xx / (width / 5)) + 0.5) % 1 - 0.5) * width / 5  # metres to the nearest seam
    worn = flakes + 1.2 * np.clip(1 - to_seam / 0.03, 0, 1) + 1.5 * np.clip((yy - height + 0.25) / 0.25, 0, 1)
    peeled = np.clip((worn - 1.3) / 0.15, 0, 1)[..., None]
    colours = colours * (1 - peeled) + bare * peeled
    seams = to_seam < 0.012 * width / 5
    colours[:, seams] *= 0.35
    # Two strap hinges of black iron from the hinge side, spear-pointed, each held by a row of nails, and a
    # row of clenched nails across the door inside each, where the ledges behind hold the planks together.
    ink = Image.new("L", (w, h), 0)
    pen = ImageDraw.Draw(ink)
    for top in (0.09, height - 0.17):
        y0, y1 = int(top * pixels_per_metre), int((top + 0.055) * pixels_per_metre)
        tip = int(0.62 * w)
        pen.rectangle([0, y0, tip, y1], fill=255)
        pen.polygon(
            [(tip, y0 - (y1 - y0) // 3), (tip + (y1 - y0) * 1.6, (y0 + y1) // 2), (tip, y1 + (y1 - y0) // 3)],
            fill=255,
        )
    iron = np.asarray(ink, "f")[..., None] / 255
    nails = Image.new("L", (w, h), 0)
    pen = ImageDraw.Draw(nails)
    dot = max(2, int(0.008 * pixels_per_metre))
    rows = [0.09 + 0.0275, height - 0.17 + 0.0275, 0.15, height - 0.28]
    for row in rows:
        for x in np.arange(0.06, 0.6, 0.11):
            cx, cy = int(x * pixels_per_metre), int(row * pixels_per_metre)
            pen.ellipse([cx - dot, cy - dot, cx + dot, cy + dot], fill=255)
    studs = np.asarray(nails, "f")[..., None] / 255
    lit = relief(ndimage.gaussian_filter(np.asarray(ink, "f") / 255, 2) * 6, strength=0.6)[..., None]
    colours = colours * (1 - iron) + np.array((0.025, 0.022, 0.02)) * lit * iron
    colours = colours * (1 - studs) + np.array((0.05, 0.045, 0.04)) * studs
    tile = int(TILE_SIZE * pixels_per_metre)
    left = int((width / 2 - 2 * TILE_SIZE) * pixels_per_metre)
    top = int(PANEL_TOP * pixels_per_metre)
    border = int(0.03 * pixels_per_metre)
    colours[top - border : top + 4 * tile + border, left - border : left + 4 * tile + border] = (
        0.04,
        0.03,
        0.02,
    )
    face = linear(tile_face("blank", tile))
    for row in range(4):
        for column in range(4):
            y, x = top + row * tile, left + column * tile
            colours[y : y + tile, x : x + tile] = face
    return colours


DOOR_SIZE = (1.0, 1.9)  # the shed door, metres
TILE_SIZE = 0.16  # one tile's side, metres
PANEL_TOP = 0.22  # from the door's top edge to the tiles' top edge, metres


# ---- models


def planks():
    return surface(
        [(0.1, 0.065, 0.035), (0.2, 0.13, 0.07), (0.14, 0.09, 0.05)],
        0.85,
        (2, 2, 30),
        5,
        bump=0.004,
        worn=True,
    )


def rock():
    return surface([(0.12, 0.11, 0.1), (0.28, 0.26, 0.23), (0.2, 0.19, 0.17)], 0.92, 2.5, 6, bump=0.03)


def rowboat():
    """A clinker rowboat, bow to +x, about 3.2 long, its keel's middle at the origin on the water line:
    blue planked hull with a white sheer strake, thwarts inside."""
    hull = surface([(0.03, 0.1, 0.2), (0.05, 0.15, 0.27)], 0.6, 6, 4, bump=0.002, worn=True)
    inside = planks()
    length, beam, depth = 3.2, 1.25, 0.55
    xs = np.linspace(-1, 1, 34)
    sections = []
    for x in xs:
        bow = np.clip((x + 1) / 2, 0, 1)
        half = beam / 2 * np.sqrt(max(1 - x**2, 0)) ** (0.7 if x > 0 else 0.45) + 0.02
        drop = depth * (0.55 + 0.45 * np.sqrt(max(1 - x**2, 0)))
        sheer = 0.12 * x**2 + 0.06 * bow**4
        angles = np.linspace(-np.pi / 2, np.pi / 2, 13)
        sections.append(
            [(x * length / 2, half * np.sin(a), sheer + 0.1 - drop * np.cos(a) ** 0.8) for a in angles]
        )
    outer = np.array(sections)
    grid(outer, hull, smooth_angle=50)
    inner = outer * np.array([0.97, 0.93, 1]) + np.array([0, 0, 0.03])
    grid(inner[:, ::-1], inside, smooth_angle=50)
    rim = outer[:, [0, -1]]
    for side in (0, 1):
        tube(rim[:, side] + np.array([0, 0, 0.015]), 0.03, surface((0.72, 0.7, 0.64), 0.6), 1, 6)
    for x in (-0.7, 0.15, 0.85):  # the thwarts
        half = beam / 2 * np.sqrt(max(1 - (2 * x / length) ** 2, 0)) * 0.9
        box(x - 0.11, x + 0.11, -half, half, -0.02, 0.02, inside, bevel=0.01)


def oars():
    """Two oars laid along the boat's thwarts, blades to the stern, in the boat's frame."""
    wood_finish = surface([(0.3, 0.2, 0.1), (0.45, 0.32, 0.18)], 0.6, (1, 1, 20), 3)
    for side in (-1, 1):
        y = side * 0.22
        tube([(1.15, y, 0.05), (-1.3, y * 1.2, 0.06)], 0.028, wood_finish, 0, 8)
        with world.placed((-1.5, y * 1.25, 0.06), -5 * side):
            box(-0.32, 0.12, -0.075, 0.075, -0.012, 0.012, wood_finish, bevel=0.01)


def shed():
    """A small stone shed with a pantiled lean-to roof, its door in the front wall (facing -y), the door's
    foot at the origin. Returns the door's group (the picture of planks and tiles) and the room inside."""
    # Rubble walls under many coats of lime, the stones' shapes showing through, grimed low down.
    stone = finish.ashlar(
        [(0.44, 0.42, 0.37), (0.58, 0.56, 0.5), (0.53, 0.51, 0.45)],
        (0.34, 0.2),
        (0.5, 0.48, 0.43),  # the lime fills the joints as it covers the stones: they show by their relief
        0.06,
        0.012,
        0.25,
        wander=0.05,
        rubble=0.22,
    )
    roof = surface([(0.28, 0.1, 0.05), (0.4, 0.16, 0.08)], 0.85, (8, 1, 8), 3, bump=0.005)
    dark = surface((0.03, 0.025, 0.02), 0.95)
    door_width, door_height = DOOR_SIZE
    half = door_width / 2
    # The walls round the doorway: 2.8 wide, 2.3 high, 2.2 deep.
    box(-1.4, -half, 0, 2.2, 0, 2.3, stone, bevel=0.03)
    box(half, 1.4, 0, 2.2, 0, 2.3, stone, bevel=0.03)
    box(-half, half, 0, 2.2, door_height, 2.3, stone, bevel=0.03)
    box(-1.4, 1.4, 2.0, 2.2, 0, 2.3, stone, bevel=0.03)
    box(-half - 0.1, half + 0.1, -0.06, 0.1, door_height, door_height + 0.12, planks(), bevel=0.01)  # lintel
    box(-half, half, 0.08, 2.0, 0, 0.02, dark, bevel=0)  # the floor inside
    box(-half, half, 1.95, 2.0, 0, door_height, surface((0.08, 0.06, 0.04), 0.9), bevel=0)  # the back wall
    with world.placed((0, 1.1, 2.38), tilt=-12):
        for x in np.arange(-1.6, 1.6, 0.2):
            tube([(x, -1.45, 0), (x, 1.35, 0)], 0.07, roof, 0, 8)
    with world.placed(seed="shed door") as door:
        picture = surface(picture=shed_door_picture(), roughness=0.8)
        sheet(-half, half, 0, door_height, -0.005, picture)
        box(-half, half, 0.0, 0.05, 0, door_height, planks(), bevel=0.005)
    return door


def saw_head(iron):
    """A pruning saw's head on top of its pole (the pole's end at the origin, running up +z): an iron socket
    and a long curved steel blade, its teeth along the inside of its curve and a hook at its tip, so that
    it reads as a saw even where it is small."""
    box(-0.012, 0.012, -0.014, 0.014, -0.02, 0.09, iron, bevel=0.004)
    t = np.linspace(0, 1, 40)
    spine = np.stack([0.1 * t**2, 0 * t, 0.06 + 0.34 * t], 1)  # bowing forward as it rises
    width = 0.05 * (1 - 0.55 * t) + 0.008
    teeth = 0.012 * ((t * 22) % 1)  # a sawtooth along the inner edge
    back = spine - np.stack([width * 0.35, 0 * t, -0.01 * t], 1)
    edge = spine + np.stack([width * 0.65 + teeth, 0 * t, 0 * t], 1)
    grid(np.array([back, edge]), finish.steel(), smooth_angle=20)
    grid(np.array([back, edge]) + np.array((0, 0.004, 0)), finish.steel(), smooth_angle=20)
    tip = spine[-1]
    tube([tip, tip + (0.03, 0, 0.01), tip + (0.045, 0, -0.03)], 0.005, finish.steel(), 1, 6)  # the hook


def hung_tools():
    """The shed's tools as they hang just inside, in the door's frame, where the light from the door finds
    them: the pole saw leaning at the left, the coiled rope on a peg, the copper key on a nail. Returns
    their three groups."""
    iron = finish.iron()
    with world.placed(seed="pole saw") as saw:
        tube([(-0.3, 0.5, 0.02), (-0.2, 0.62, 1.75)], 0.02, surface((0.4, 0.28, 0.15), 0.6), 0, 8)
        with world.placed((-0.2, 0.62, 1.75), tilt=-5):
            saw_head(iron)
    with world.placed(seed="rope") as rope:
        hemp = surface([(0.35, 0.27, 0.15), (0.5, 0.4, 0.24)], 0.9, 40, 3, bump=0.003)
        for turn in range(7):
            t = np.linspace(0, 2 * np.pi, 40)
            r = 0.16 + 0.012 * turn
            points = np.stack(
                [0.08 + r * np.cos(t) * 0.55, 0.7 + 0 * t - 0.01 * turn, 1.05 + r * np.sin(t)], 1
            )
            tube(points, 0.018, hemp, 0, 6)
    with world.placed(seed="copper key") as key:
        copper = surface([(0.45, 0.2, 0.08), (0.6, 0.3, 0.12)], 0.35, 20, 3, metal=1)
        with world.placed((0.36, 0.7, 1.3), scale=2.2):
            ball((0, 0, 0.06), (0.035, 0.01, 0.035), copper)
            box(-0.008, 0.008, -0.006, 0.006, -0.11, 0.03, copper, bevel=0.003)
            box(0.0, 0.03, -0.006, 0.006, -0.1, -0.075, copper, bevel=0.003)
    return saw, rope, key


def ground(xs, ys, height, material):
    """A ground sheet over a grid of x and y (metres) with heights from a function of x and y."""
    x, y = np.meshgrid(xs, ys)
    grid(np.dstack([x, y, height(x, y)]), material, smooth_angle=180)


def boulder(at, size, material=None, seed=0):
    """A rough rock: an egg pushed about by noise."""
    rng = np.random.default_rng(seed)
    angles = np.linspace(0, 2 * np.pi, 17)
    rows = []
    for v in np.linspace(-np.pi / 2, np.pi / 2, 11):
        bumps = 1 + 0.18 * rng.uniform(-1, 1, len(angles))
        bumps[-1] = bumps[0]
        rows.append(
            [(np.cos(v) * np.cos(a) * b, np.cos(v) * np.sin(a) * b, np.sin(v)) for a, b in zip(angles, bumps)]
        )
    points = np.array(rows) * np.array(size) + np.array(at)
    grid(points, material or rock(), True, smooth_angle=180)


def steps(count, width, rise, run, material):
    """Stone steps going down towards +y from the origin."""
    for number in range(count):
        box(
            -width / 2,
            width / 2,
            number * run,
            number * run + run + 0.05,
            -number * rise - 0.3,
            -number * rise,
            material,
            bevel=0.03,
            tint=(1 - 0.03 * (number % 3),) * 3,
        )


def stone_ball(radius=0.42):
    """The carved stone ball of the path cave, with a hollow on top where its gifts lie."""
    granite = surface([(0.2, 0.19, 0.17), (0.36, 0.34, 0.3), (0.28, 0.26, 0.23)], 0.9, 6, 6, bump=0.01)
    ball((0, 0, radius), (radius, radius, radius), granite)
    lathe([0.001, 2 * radius - 0.02, 0.2, 2 * radius - 0.015, 0.22, 2 * radius + 0.01], granite, sides=32)


def paving(x0, x1, y0, y1, z, material, slab=0.8, seed=0):
    """Flagstones in staggered courses over a rectangle, their tops at z, each a little tilted in tone."""
    rng = np.random.default_rng(seed)
    for row, y in enumerate(np.arange(y0, y1, slab)):
        for x in np.arange(x0 - (row % 2) * slab / 2, x1, slab * 1.3):
            left, right = max(x, x0) + 0.015, min(x + slab * 1.3, x1) - 0.015
            if right - left < 0.05:
                continue
            box(
                left,
                right,
                y + 0.015,
                min(y + slab, y1) - 0.015,
                z - 0.12,
                z + rng.uniform(-0.01, 0.01),
                material,
                bevel=0.02,
                tint=tuple(np.ones(3) * rng.uniform(0.82, 1.08)),
            )


def shrubs(count, where, material, seed=0):
    """Round bushes and a few dark cypresses at points drawn by `where(rng)` -> (x, y, z)."""
    rng = np.random.default_rng(seed)
    cypress = surface([(0.01, 0.03, 0.01), (0.03, 0.06, 0.02)], 0.95, 4, 4)
    for _ in range(count):
        x, y, z = where(rng)
        if rng.uniform() < 0.25:
            height = rng.uniform(2.5, 5.5)
            lathe(
                [0.01, 0, 0.55, height * 0.15, 0.5, height * 0.6, 0.01, height],
                cypress,
                (x, y, z - 0.3),
                1,
                10,
                smooth=1,
            )
        else:
            radius = rng.uniform(0.5, 1.6)
            ball((x, y, z), (radius, radius * 0.9, radius * 0.65), material)


def leaves():
    return surface([(0.02, 0.06, 0.015), (0.06, 0.13, 0.03)], 0.9, 3, 4, bump=0.02)


def strip(path, width, height, material, lift=0.03):
    """A band of ground (a trail, a path) laid over the land along a path of (x, y) points."""
    path = np.asarray(path, float)
    heading = np.gradient(path, axis=0)
    heading /= np.linalg.norm(heading, axis=1)[:, None]
    side = np.stack([-heading[:, 1], heading[:, 0]], 1)
    rows = []
    for across in np.linspace(-0.5, 0.5, 7):
        points = path + side * across * width
        rows.append(
            np.column_stack([points, height(points[:, 0], points[:, 1]) + lift * (1 - (2 * across) ** 4)])
        )
    grid(np.array(rows), material, smooth_angle=180)


def sea_surface():
    """The open sea seen from the shore: deep blue with a long swell."""
    return surface(
        [(0.004, 0.035, 0.07), (0.012, 0.07, 0.11)],
        0.12,
        (0.5, 1.5, 1),
        5,
        bump=0.05,
        specular=0.5,
        world_space=True,
    )


CRAG = ((0.1, 0.085, 0.065), (0.28, 0.23, 0.17), (0.19, 0.16, 0.12), (0.34, 0.29, 0.22))


def weathered_rock(colours=CRAG, lichen=1.0, rain=1.0):
    """Sea-weathered rock for the shore's crags: grain and relief from `colours`, grey-green and rusty lichen
    in rosettes (`lichen` of it: little in a cave), dark rain streaks down from the ledges (`rain` of them),
    earth and moss on what faces up, dark cracks."""
    material = bpy.data.materials.new("weathered rock")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    figure = nodes.noise(where, 4, 7, 0.7)
    colour = nodes.ramp(figure, list(colours), 0.3, 0.7)
    # The beds differ a little in colour, some greyer, some warmer.
    bands = nodes.noise(nodes("VectorMath", {0: where, 1: (0.2, 0.2, 2.2)}, operation="MULTIPLY"), 1, 2, 0.5)
    colour = nodes.mix(
        1, colour, nodes.ramp(bands, [(0.78, 0.78, 0.8), (1.12, 1.05, 0.94)], 0.35, 0.65), "MULTIPLY"
    )
    # Rain runs down from every lip: streaks long in z, darker where they are thickest.
    streaks = nodes.noise(
        nodes("VectorMath", {0: where, 1: (3.0, 3.0, 0.25)}, operation="MULTIPLY"), 1, 4, 0.6
    )
    wet = nodes("MapRange", {"Value": streaks, 1: 0.5, 2: 0.7})
    colour = nodes.mix(nodes.math("MULTIPLY", wet, 0.55 * rain), colour, (0.035, 0.032, 0.03))
    # Lichen grows in round crusts: pale grey-green where the rock is dry, rust in its sunnier patches.
    crust = nodes("MapRange", {"Value": nodes.noise(where, 7, 5, 0.75), 1: 0.54, 2: 0.6})
    grey = nodes.math(
        "MULTIPLY", crust, nodes("MapRange", {"Value": nodes.noise(where, 1.3, 2), 1: 0.35, 2: 0.55})
    )
    colour = nodes.mix(nodes.math("MULTIPLY", grey, 0.6 * lichen), colour, (0.5, 0.52, 0.42))
    rust = nodes("MapRange", {"Value": nodes.noise(where, 11, 4, 0.7), 1: 0.64, 2: 0.68})
    rust = nodes.math(
        "MULTIPLY", rust, nodes("MapRange", {"Value": nodes.noise(where, 0.9, 2), 1: 0.55, 2: 0.7})
    )
    colour = nodes.mix(nodes.math("MULTIPLY", rust, 0.85 * lichen), colour, (0.42, 0.2, 0.05))
    # Whatever faces the sky holds earth and moss; the cracks are dark.
    finish.rock_surface(
        nodes,
        where,
        colour,
        figure,
        moss=lichen,
        moss_colour=(0.06, 0.09, 0.025),
        facing_up=(0.45, 0.85),
        patches=(5, 0.35, 0.55),
        crevices=((0.3, 0.28, 0.26), (1.25, 1.22, 1.15), 0.45, 0.56),
        grain=(30, 0.25),
        bump=0.04,
        roughness=0.9,
        specular=0.25,
    )
    return material


def _beds(z, x, noise, grain, rng, z0, z1):
    """The bedding of a crag: for each point its bed, how far up that bed it lies (0 to 1), the block of the
    bed it falls in (a number of its own), how far across that block it lies (0 to 1), how near it is to a
    joint between blocks (metres), and the bed's thickness. Beds vary in thickness, and faults shift them up
    or down across the face and tilt them each their own way, so no bed runs unbroken from end to end. The
    joints come in a set that runs down through several beds, each bed stopping some of them and adding
    its own; they wander as they go down."""
    edges = [z0 - 3.0]
    while edges[-1] < z1 + 3:
        edges.append(edges[-1] + (rng.uniform(0.2, 0.45) if rng.uniform() < 0.3 else rng.uniform(0.6, 1.5)))
    edges = np.array(edges)
    lo, hi = x.min(), x.max()
    faults = np.sort(rng.uniform(lo, hi, max(2, int((hi - lo) / 5))))
    throw = np.zeros_like(x)
    for where in faults:
        slant = where + 0.25 * (z - z0)  # a fault leans as it climbs
        throw = throw + rng.uniform(-0.5, 0.5) * np.clip((x - slant) / 0.1 + 0.5, 0, 1)
        throw = throw + rng.uniform(-0.06, 0.06) * np.clip(x - slant, 0, None)  # the beds beyond it tilt
    level = z + 0.04 * (x - lo) + throw + 0.35 * (noise - 0.5) + 0.12 * grain
    bed = np.clip(np.searchsorted(edges, level) - 1, 0, len(edges) - 2)
    up = (level - edges[bed]) / (edges[bed + 1] - edges[bed])
    through = np.sort(rng.uniform(lo - 2, hi + 2, int((hi - lo) / 2.6) + 3))
    wander = x + 0.9 * noise + 0.5 * np.sin(z * 1.7 + noise * 3) + 0.25 * grain
    block = np.zeros(x.shape, int)
    across = np.zeros(x.shape)
    joint = np.zeros(x.shape)
    for number in range(len(edges) - 1):
        inside = bed == number
        if not inside.any():
            continue
        kept = through[rng.uniform(size=len(through)) < 0.7]
        own = rng.uniform(lo - 2, hi + 2, rng.integers(1, max(2, int((hi - lo) / 4))))
        cuts = np.unique(np.r_[lo - 30, kept, own, hi + 30])
        along = wander[inside]
        index = np.clip(np.searchsorted(cuts, along) - 1, 0, len(cuts) - 2)
        left, right = cuts[index], cuts[index + 1]
        block[inside] = number * 1000 + index
        across[inside] = (along - left) / (right - left)
        joint[inside] = np.minimum(along - left, right - along)
    return (
        bed,
        up,
        np.unique(block, return_inverse=True)[1].reshape(x.shape),
        across,
        joint,
        edges[bed + 1] - edges[bed],
    )


def cliff_face(
    x0,
    x1,
    z0,
    z1,
    y,
    material,
    hollow=None,
    seed=0,
    ragged=True,
    strata=0.0,
    greenery=0.0,
    recess=None,
    skyline=None,
    joints=None,
):
    """A face of rock in the plane y, facing -y, rough and bulging; `hollow` = (x, z, width, height, depth)
    pushes an opening back into it, a cave's mouth whose inside falls into shadow. `strata` (0 to 1) lays the
    rock in beds of uneven thickness, broken by faults and split by joints into blocks that each jut or have
    weathered back on their own, the soft beds worn into overhung ledges, the crag standing in buttresses
    between gullies; out of doors (`ragged`) its skyline is broken and hollows are worn under its beds.
    `greenery` (0 to 1) grows tufts of grass on the ledges, with scree among them. `recess` = (x, z, radius)
    smooths the rock round a point flat, as a mason dresses it for something to be set in. A bedded crag out
    of doors may be given its `skyline`, a function of x giving the height of its top there (broken steps
    rather than the ridge lowest at the ends), and `joints`, the (x, depth) of the joints that cleave down
    from it: each notches the skyline that deep and wears a gully down the face; the top bed then caps each
    step, jutting over the rock it has sheltered. Returns the face and the grass (or None)."""
    rng = np.random.default_rng(seed)
    fine = 4 if strata else 1
    xs, zs = np.linspace(x0, x1, 90 * fine), np.linspace(z0, z1, 60 * fine)
    x, z = np.meshgrid(xs, zs)
    size = 128
    noise = ndimage.gaussian_filter(patterns.clouds(size, 1.5, rng=rng), 2.5, mode="wrap")
    noise = (noise - noise.min()) / (noise.max() - noise.min() + 1e-6)
    ix = ((x - x0) / (x1 - x0) * (size - 1)).astype(int)
    iz = ((z - z0) / (z1 - z0) * (size - 1)).astype(int)
    depth = y + 1.2 * (noise[iz, ix] - 0.5) + 0.4 * np.sin(x * 1.3) * np.cos(z * 0.9)
    # Out of doors, the top is a ragged ridge, lowest at the ends.
    across = (x - (x0 + x1) / 2) / ((x1 - x0) / 2)
    ridge = 1 - 0.65 * np.abs(across) ** 2.5 + 0.12 * (noise[-1 - iz // 4, ix] - 0.5)
    if strata:
        # The finer mesh of a bedded face would show the bulges' cells as terraces: read between them.
        fz, fx = (z - z0) / (z1 - z0) * (size - 1), (x - x0) / (x1 - x0) * (size - 1)
        bulge = ndimage.map_coordinates(noise, [fz, fx], order=1, mode="nearest")
        depth = y + 1.2 * (bulge - 0.5) + 0.4 * np.sin(x * 1.3) * np.cos(z * 0.9)
        top = ndimage.map_coordinates(noise, [size - 1 - fz / 4, fx], order=1, mode="nearest")
        ridge = 1 - 0.65 * np.abs(across) ** 2.5 + 0.12 * (top - 0.5)
        grain = ndimage.gaussian_filter(patterns.clouds(size, 6, rng=rng), 0.8, mode="wrap")
        grain = (grain - grain.min()) / (grain.max() - grain.min() + 1e-6) - 0.5
        cells = (size - 1) / max(x1 - x0, z1 - z0)  # as many a metre up as across, or the grain streaks
        where = [(z - z0) * cells, (x - x0) * cells]

        def smooth(pattern):  # read between the pattern's cells, or the face comes out terraced
            return ndimage.map_coordinates(pattern, where, order=1, mode="grid-wrap")

        crest = ndimage.map_coordinates(grain, [size - 1 - fz / 3, fx], order=1, mode="nearest")
        ridge = ridge + strata * 0.18 * crest - strata * 0.1 * np.abs(np.sin(x * 0.9))
        # The crag stands in buttresses, each set back and topped out its own way, with gullies worn down the
        # joints between them that notch the skyline.
        gullies = np.sort(rng.uniform(x0, x1, max(2, int((x1 - x0) / 3.5))))
        if joints is not None:
            gullies = np.array(sorted(cleft for cleft, _ in joints), float)
        wander = x + 0.6 * smooth(noise) + 0.3 * np.sin(z * 0.8 + 2 * smooth(noise))
        column = np.searchsorted(gullies, wander)
        nearest = np.argmin(np.abs(wander[..., None] - gullies), axis=-1)
        gully = np.exp(-(((wander - gullies[nearest]) / 0.7) ** 2))
        worn = 0.55 * gully * rng.uniform(0.4, 1, len(gullies))[nearest]
        buttress = rng.uniform(0, 1, len(gullies) + 1)[column]
        topped = rng.uniform(-1, 1, len(gullies) + 1)[column]
        ridge = ridge + strata * (0.07 * topped * (1 - gully) - 0.05 * gully)
        if skyline is not None:
            # The given skyline, a little ragged, with each joint cleaving a notch down into it; the notch
            # follows its joint's wander, so the gully below runs up into it.
            tops = skyline(x) + 0.12 * crest
            for cleft, deep in sorted(joints or ()):
                tops = tops - deep * np.exp(-(((wander - cleft) / 0.4) ** 2))
            ridge = (tops - z0) / (z1 - z0)
        # The beds lie level whatever the skyline does, so the ridge cuts across them (the skyline is settled
        # first, or the beds bow to it).
        level = z0 + (z - z0) * ridge if ragged else z
        bed, up, block, along, joint, thickness = _beds(level, x, smooth(noise), smooth(grain), rng, z0, z1)
        beds, blocks = bed.max() + 1, block.max() + 1

        def wavy(falloff, blur):  # a field of unit spread over the face, for what varies along a bed
            field = ndimage.gaussian_filter(patterns.clouds(size, falloff, rng=rng), blur, mode="wrap")
            return smooth(field / (field.std() + 1e-6))

        # Each block stands out or has weathered back on its own, its face turned a little across and up.
        setback = rng.uniform(0, 1, blocks)[block]
        turned = rng.uniform(-1, 1, blocks)[block] * (along - 0.5) + rng.uniform(-1, 1, blocks)[block] * (
            up - 0.5
        )
        face = 0.22 * setback + 0.16 * turned
        face = face + 0.35 * (rng.uniform(size=blocks)[block] > 0.94)  # a block fallen from the face
        # The thin soft beds weather back under the hard ones, deepest mid-bed, and deeper in some reaches
        # than others, so a groove swells, pinches out and opens again along the crag.
        soft = np.where(thickness < 0.5, rng.uniform(0.5, 1, beds)[bed], 0.0)
        reach = np.clip(0.55 + 0.45 * wavy(1.6, 2.0), 0, 1)
        hollowed = soft * reach * 0.7 * np.sin(np.clip(up, 0, 1) * np.pi)
        hard = 1 - soft
        # The hard beds round over at the top into ledges and under at their foot, and round off at the
        # joints, each block by its own radius; where the rock is weaker the edges have broken away in
        # chips.
        radius = np.minimum(0.45 * thickness, 0.15 + 0.3 * rng.uniform(0, 1, blocks)[block])
        chipped = np.clip(wavy(0.9, 0.8) - 0.3, 0, 1.2)

        def rounded(distance, radius):  # how far a quarter-round of `radius` has fallen back at `distance`
            inside = np.clip(1 - distance / np.maximum(radius, 1e-3), 0, 1)
            return radius * (1 - np.sqrt(1 - inside**2))

        # Some partings between beds have opened into grooves, others have all but healed, and each comes
        # and goes along the crag, so the beds do not read as lines drawn round it.
        parting = rng.uniform(0, 1, beds + 1) ** 1.5
        fading = np.clip(0.5 + 0.6 * wavy(1.4, 1.5), 0.1, 1)
        edges = rounded(
            (1 - up) * thickness, radius * (1 + 0.6 * chipped) * (0.2 + parting[bed + 1]) * fading
        )
        edges = edges + rounded(up * thickness, 0.45 * radius * (0.2 + parting[bed]) * fading)
        edges = edges + rounded(joint, 0.5 * radius * (1 + chipped))
        # Joints open into cracks a hand wide, some gaping, some all but closed, and finer cracks wander
        # across the blocks.
        opened = rng.uniform(0.05, 1, blocks)[block]
        crack = np.clip((0.05 - joint) / 0.05, 0, 1) ** 0.7 * 0.22 * hard * opened
        hairline = ndimage.gaussian_filter(patterns.clouds(size, 10, rng=rng), 0.6, mode="wrap")
        hairline = np.abs(hairline - np.median(hairline)) / (np.ptp(hairline) + 1e-6)
        crack = crack + 0.08 * np.clip((0.012 - smooth(hairline)) / 0.012, 0, 1)
        # Pitted and knobbly at a hand's scale, as weathered rock is.
        rough = 0.08 * wavy(0.6, 0.5) + 0.03 * smooth(grain)
        jut = hollowed + hard * (face + edges) + crack + rough + 0.45 * buttress + worn
        if ragged:
            # Out in the weather the weakest rock has worn out into deep hollows, most under the foot of a
            # bed, leaving the beds above overhung; none reach the skyline.
            weak = 0.12 * wavy(1.2, 1.3) + 0.06 * np.clip(bed % 2 - up, -1, 1)
            below_top = np.clip((z1 - z) / (0.15 * (z1 - z0)), 0, 1)
            jut = jut + 0.2 * (z1 - z0) * np.clip(3 * weak, 0, 1) ** 0.5 * below_top
        if skyline is not None:
            # The capping bed of each step stands out over a worn band beneath it, each buttress's by its own
            # reach: a lip against the sky with its shadow under it.
            height = z0 + (z - z0) * ridge
            below = z0 + (z1 - z0) * ridge[-1:] - height
            lip = np.clip((0.75 - below) / 0.12, 0, 1) * (0.4 + 0.25 * buttress)
            under = np.exp(-(((below - 1.05) / 0.3) ** 2)) * 0.4
            jut = jut - lip + under
        depth = depth - strata * 0.25 * (depth - y) + strata * (jut + 0.12 * smooth(grain))
    if ragged:
        z = z0 + (z - z0) * ridge
        depth = depth + 2.5 * np.abs(across) ** 3
    if hollow is not None:
        hx, hz, width, height, back = hollow
        v = (z - hz) / height
        # A mouth in bedded rock has broken back unevenly, bed by bed.
        wobble = strata * (0.1 * np.sin(z * 4.3 + 1) + 0.06 * np.sin(z * 9.1 + x * 2))
        u = (x - hx) / (width / 2 * (1 + wobble))
        inside = np.clip(1 - u**2, 0, 1) * np.clip(1 - v**2 * 1.2, 0, 1) * (v > -0.9)
        depth = depth + back * np.clip(inside * 3, 0, 1) ** 0.5
    if recess is not None:
        rx, rz, radius = recess
        near = np.clip((radius * 3.5 - np.hypot(x - rx, z - rz)) / (radius * 2), 0, 1)
        near = near * near * (3 - 2 * near)
        depth = depth + near * (y - depth)
    points = np.dstack([x, depth, z])
    face = grid(
        points,
        material,
        smooth_angle=70 if strata else 180,
        pattern=points.reshape(-1, 3) if strata else None,
    )
    grass = None
    if greenery:
        # Tufts root where the face turns up into a ledge top, a few where a crack holds some earth.
        slope = np.gradient(depth, axis=0) / np.maximum(np.gradient(z, axis=0), 1e-4)
        ledge = (slope > 1.2) & (z > z0 + 0.3) & (z < z.max(axis=0) - 0.5)  # not on the skyline
        rows, columns = np.nonzero(ledge)
        keep = rng.uniform(size=len(rows)) < greenery * 0.2
        rows, columns = rows[keep], columns[keep]
        if len(rows):
            spots = np.c_[x[rows, columns], depth[rows, columns]]
            tops = z[rows, columns]
            finder = spatial.cKDTree(spots)

            def top(px, py):
                return tops[finder.query(np.c_[np.ravel(px), np.ravel(py)])[1]].reshape(np.shape(px))

            grass = island.grass(spots, top, 0.3, 40 * len(spots), lean=0.7)
            # Scree the weather has broken off lies in the ledges among the grass.
            fallen = rng.uniform(size=len(spots)) < 0.35
            with world.placed(seed="scree"):
                island.rocks(spots[fallen] + rng.normal(0, 0.1, (fallen.sum(), 2)), top, 0.13, material)
    return face, grass


def edelweiss():
    """An edelweiss: a star of woolly white bracts round a yellow-green heart, on a short stem and leaves."""
    wool = surface([(0.62, 0.62, 0.58), (0.8, 0.8, 0.76)], 0.95, 60, 3)
    heart = surface([(0.35, 0.35, 0.12), (0.5, 0.48, 0.2)], 0.9, 80, 3)
    stem = surface([(0.1, 0.16, 0.06), (0.18, 0.24, 0.1)], 0.9, 20, 3)
    tube([(0, 0, 0), (0.01, 0, 0.06), (0.0, 0.0, 0.11)], 0.004, stem, 1, 6)
    for number in range(9):
        with world.placed((0, 0, 0.11), number * 40, tilt=-12):
            ball((0.028, 0, 0), (0.028, 0.009, 0.004), wool)
    for number in range(4):
        with world.placed((0, 0, 0.03), number * 90 + 20, tilt=-30):
            ball((0.03, 0, 0), (0.03, 0.007, 0.003), stem)
    ball((0, 0, 0.113), (0.012, 0.012, 0.006), heart)


def brass_dial():
    """The acropolis brass dial: a thick brass disc with a raised rim and, in relief, a temple's columns."""
    metal = finish.brass()
    lathe(
        [0.001, 0, 0.075, 0, 0.08, 0.006, 0.08, 0.018, 0.07, 0.02, 0.065, 0.014, 0.001, 0.014],
        metal,
        sides=40,
    )
    for x in np.linspace(-0.03, 0.03, 5):
        box(x - 0.004, x + 0.004, -0.025, 0.02, 0.014, 0.02, metal, bevel=0.001)
    box(-0.042, 0.042, 0.02, 0.03, 0.014, 0.021, metal, bevel=0.002)
    box(-0.04, 0.04, -0.035, -0.025, 0.014, 0.021, metal, bevel=0.002)


def iron_key():
    """A heavy old iron key lying on its side, bow to -x."""
    metal = surface([(0.06, 0.055, 0.05), (0.16, 0.14, 0.12), (0.2, 0.1, 0.05)], 0.45, 30, 4, metal=0.8)
    with world.placed((-0.06, 0, 0.008), tilt=90):
        lathe([0.028, -0.006, 0.028, 0.006, 0.016, 0.006, 0.016, -0.006, 0.028, -0.006], metal, sides=20)
    tube([(-0.035, 0, 0.008), (0.07, 0, 0.008)], 0.006, metal, 0, 8)
    box(0.045, 0.07, -0.002, 0.03, 0.002, 0.014, metal, bevel=0.002)
    box(0.052, 0.058, 0.02, 0.03, 0.002, 0.014, surface((0.01, 0.01, 0.01), 0.9), bevel=0)


def tablet_pattern_mask(pixels, pattern=SHED_PATTERN):
    """The shed door's answer as a 0-to-1 mask of carved lines and faces, `pixels` square: a 4 by 4 grid
    whose cells carry the same shapes as the door's tiles (for the stone tablet that tells it)."""
    cell = pixels // 4
    mask = np.zeros((pixels, pixels), "f")
    for row, faces in enumerate(pattern):
        for column, letter in enumerate(faces):
            face = {"-": "blank", "L": "left", "R": "right"}[letter]
            y, x = row * cell, column * cell
            mask[y : y + cell, x : x + cell] = np.maximum(
                mask[y : y + cell, x : x + cell], tile_shape(face, cell)
            )
    lines = np.zeros_like(mask)
    for k in range(5):
        at = min(k * cell, pixels - 2)
        lines[at : at + 2, :] = lines[:, at : at + 2] = 1
    return np.maximum(mask, lines * 0.7)


def barrel(height=0.9):
    """A wooden barrel bound with iron hoops, standing on its end."""
    staves = surface([(0.16, 0.1, 0.05), (0.28, 0.18, 0.09)], 0.8, (30, 30, 2), 4, bump=0.003, worn=True)
    belly = [0.27, 0, 0.31, height * 0.3, 0.33, height * 0.5, 0.31, height * 0.7, 0.27, height]
    lathe(belly, staves, sides=24)
    for z in (0.08, height * 0.3, height * 0.7, height - 0.08):
        r = np.interp(z, belly[1::2], belly[0::2]) + 0.006
        lathe([r, z - 0.025, r, z + 0.025], finish.iron(), sides=24)
    lathe([0.26, height - 0.01, 0.001, height - 0.005], staves, sides=24)


def crate(size=0.6):
    """A slatted wooden crate."""
    wood_finish = planks()
    box(-size / 2, size / 2, -size / 2, size / 2, 0, size * 0.85, wood_finish, bevel=0.02)
    for z in (0.1, size * 0.42, size * 0.75):
        box(
            -size / 2 - 0.01,
            size / 2 + 0.01,
            -size / 2 - 0.01,
            size / 2 + 0.01,
            z,
            z + 0.05,
            wood_finish,
            bevel=0.005,
        )
