"""The acropolis arrival's own pieces: the nine column symbols and the strip they are carved on, the two
tablets that tell their answers (drawn from the same symbols, statues and answers as the puzzles), the
trumpeting cherub whose four facings the trail's statues take, and the marble piers they stand in.

The answers live here once: the column tablet and the column strips are drawn from `COLUMN_ANSWER` and
`SYMBOLS`, the cherub tablet from the same cherub model turned to `CHERUB_ANSWER`.
"""

from math import pi

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from kit import materials, world
from kit.props import acropolis
from kit.shapes import box, lathe, sculpt

# What the tablets tell and the puzzles want.
COLUMN_ANSWER = (7, 5, 3, 8)
CHERUB_ANSWER = ("back", "left", "forward", "left")
# The cherub's turn about its upright for each facing, in degrees (0 faces the camera).
FACING_TURN = {"forward": 0, "right": 90, "back": 180, "left": -90}
SYMBOL_NAMES = {
    1: "sun",
    2: "moon",
    3: "star",
    4: "waves",
    5: "eye",
    6: "meander",
    7: "mountain",
    8: "fish",
    9: "spiral",
}

MARBLE_LIGHT = np.array((0.86, 0.8, 0.7))
MARBLE_DARK = np.array((0.62, 0.55, 0.45))
GOLD = np.array((0.85, 0.62, 0.25))
INK = np.array((0.18, 0.12, 0.07))


def srgb(linear):
    return (np.clip(linear, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


# ---- the nine symbols, drawn flat in a unit square
def _symbol(pen, number, s):
    """Draw symbol `number` (1 to 9) filled white into a square of `s` pixels."""
    w = max(2, int(s * 0.07))

    def p(x, y):
        return (x * s, y * s)

    if number == 1:  # sun: a disc and twelve rays
        pen.ellipse([*p(0.33, 0.33), *p(0.67, 0.67)], fill=255)
        for ray in range(12):
            a = ray * pi / 6
            pen.line(
                [
                    p(0.5 + 0.24 * np.cos(a), 0.5 + 0.24 * np.sin(a)),
                    p(0.5 + 0.42 * np.cos(a), 0.5 + 0.42 * np.sin(a)),
                ],
                fill=255,
                width=w,
            )
    elif number == 2:  # crescent moon opening to the right
        pen.ellipse([*p(0.14, 0.12), *p(0.86, 0.88)], fill=255)
        pen.ellipse([*p(0.34, 0.06), *p(1.0, 0.8)], fill=0)
    elif number == 3:  # five-pointed star
        points = []
        for corner in range(10):
            a = -pi / 2 + corner * pi / 5
            r = 0.42 if corner % 2 == 0 else 0.17
            points.append(p(0.5 + r * np.cos(a), 0.53 + r * np.sin(a)))
        pen.polygon(points, fill=255)
    elif number == 4:  # three waves
        for row in range(3):
            y = 0.3 + row * 0.2
            xs = np.linspace(0.1, 0.9, 40)
            pen.line(
                [p(x, y + 0.06 * np.sin((x - 0.1) * 4 * pi)) for x in xs], fill=255, width=w, joint="curve"
            )
    elif number == 5:  # an eye with its pupil
        top = [p(x, 0.5 - 0.26 * np.sin((x - 0.08) / 0.84 * pi)) for x in np.linspace(0.08, 0.92, 30)]
        bottom = [p(x, 0.5 + 0.2 * np.sin((x - 0.08) / 0.84 * pi)) for x in np.linspace(0.92, 0.08, 30)]
        pen.polygon(top + bottom, fill=255)
        pen.ellipse([*p(0.37, 0.33), *p(0.63, 0.59)], fill=0)
        pen.ellipse([*p(0.44, 0.4), *p(0.56, 0.52)], fill=255)
    elif number == 6:  # a square meander, the key pattern
        path = [
            (0.12, 0.88),
            (0.12, 0.12),
            (0.88, 0.12),
            (0.88, 0.88),
            (0.32, 0.88),
            (0.32, 0.32),
            (0.68, 0.32),
            (0.68, 0.68),
            (0.5, 0.68),
        ]
        pen.line([p(*q) for q in path], fill=255, width=int(w * 1.3), joint="curve")
    elif number == 7:  # a mountain of two peaks over a ground line
        pen.polygon([p(0.06, 0.8), p(0.36, 0.22), p(0.52, 0.5), p(0.66, 0.34), p(0.94, 0.8)], fill=255)
    elif number == 8:  # a fish swimming left
        pen.ellipse([*p(0.1, 0.3), *p(0.7, 0.7)], fill=255)
        pen.polygon([p(0.62, 0.5), p(0.92, 0.26), p(0.92, 0.74)], fill=255)
        pen.ellipse([*p(0.22, 0.42), *p(0.3, 0.5)], fill=0)
    elif number == 9:  # a round spiral
        turns = np.linspace(0, 3 * 2 * pi, 160)
        radius = 0.04 + 0.38 * turns / turns[-1]
        pen.line(
            [p(0.5 + r * np.cos(t), 0.5 + r * np.sin(t)) for r, t in zip(radius, turns)],
            fill=255,
            width=w,
            joint="curve",
        )


def symbol_mask(number, size):
    """Symbol `number` as a float mask (0 to 1), `size` pixels square, softened a little."""
    picture = Image.new("L", (size * 2, size * 2), 0)
    _symbol(ImageDraw.Draw(picture), number, size * 2)
    return np.asarray(picture.resize((size, size), Image.LANCZOS), "f") / 255


def _grain(shape, seed, scale=40.0):
    """A soft marble grain with a few veins, 0 to 1."""
    rng = np.random.default_rng(seed)
    height, width = shape
    small = rng.random((max(2, int(height / scale)) + 2, max(2, int(width / scale)) + 2)).astype("f")
    blurred = (
        np.asarray(Image.fromarray((small * 255).astype("u1")).resize((width, height), Image.BICUBIC), "f")
        / 255
    )
    y, x = np.mgrid[0:height, 0:width] / max(height, width)
    veins = np.abs(np.sin((x * 3 + y * 1.3 + blurred * 1.4) * pi * 2)) ** 0.15
    return 0.7 * blurred + 0.3 * veins


def carve(face, mask, depth=3.0, light=(-1, -1), infill=None):
    """Cut `mask` into `face` (an RGB float array): the recess darkened, lit edge and shadowed edge from a
    light at the upper left; `infill` a colour laid into the cut (gold leaf, ink)."""
    dy, dx = np.gradient(ndimage_blur(mask, depth))
    shade = (dx * light[0] + dy * light[1]) * depth * 4
    cut = face * (1 - 0.45 * mask[..., None])
    if infill is not None:
        cut = cut * (1 - mask[..., None] * 0.8) + np.array(infill) * mask[..., None] * 0.8
    return np.clip(cut * (1 + shade[..., None]), 0, 1)


def ndimage_blur(mask, radius):
    from scipy import ndimage

    return ndimage.gaussian_filter(mask, radius)


def marble_face(width, height, seed=3, tone=1.0):
    """A lit slab of warm marble, RGB floats in linear light, a little darker at its edges."""
    grain = _grain((height, width), seed)
    face = MARBLE_DARK + (MARBLE_LIGHT - MARBLE_DARK) * grain[..., None]
    y, x = np.mgrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    edge = np.clip(1 - 0.12 * (x**8 + y**8), 0, 1)
    return face * edge[..., None] * tone


def symbol_tile(number, width, height, seed=0, fill=0.72, infill=GOLD):
    """One symbol of the strip, carved into its slab with gold in the cut (`infill`), the symbol `fill` of
    the slab's size: RGB floats."""
    face = marble_face(width, height, seed=seed + number)
    size = int(min(width, height) * fill)
    mask = np.zeros((height, width), "f")
    top, left = (height - size) // 2, (width - size) // 2
    mask[top : top + size, left : left + size] = symbol_mask(number, size)
    # the joints between the slabs
    joint = np.zeros_like(mask)
    joint[:, : max(2, width // 60)] = 1
    joint[:, -max(2, width // 60) :] = 1
    face = carve(face, joint, 2, infill=INK)
    return carve(face, mask, max(1, size / 60), infill=infill)


def symbol_strip(pixels_per_symbol, height):
    """The strip of nine symbols, 1 to 9 from left to right, each `pixels_per_symbol` wide: RGB floats."""
    return np.concatenate([symbol_tile(n, pixels_per_symbol, height) for n in range(1, 10)], axis=1)


def dots(pen, count, centre, radius, spacing):
    """`count` dots in a row centred at `centre`: the number of a column or statue, plain to any reader."""
    for dot in range(count):
        x = centre[0] + (dot - (count - 1) / 2) * spacing
        pen.ellipse([x - radius, centre[1] - radius, x + radius, centre[1] + radius], fill=255)


def column_tablet_face(width, answer=COLUMN_ANSWER):
    """The column tablet, 4 wide to 3 high: four columns side by side, each numbered in dots above, its
    window showing the symbol it must show, as RGBA floats."""
    height = int(width * 0.75)
    face = marble_face(width, height, seed=21, tone=0.95)
    lines = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(lines)
    border = int(width * 0.035)
    pen.rounded_rectangle(
        (border, border, width - border, height - border),
        radius=border,
        outline=255,
        width=max(2, width // 150),
    )
    symbols = np.zeros((height, width), "f")
    for index, number in enumerate(answer):
        cx = width * (0.2 + 0.2 * index)
        column_width = width * 0.12
        top, bottom = height * 0.24, height * 0.88
        # the column: capital, fluted shaft and base, drawn in outline
        pen.rectangle(
            (cx - column_width * 0.62, top, cx + column_width * 0.62, top + height * 0.035),
            outline=255,
            width=max(2, width // 220),
        )
        pen.rectangle(
            (cx - column_width * 0.62, bottom - height * 0.03, cx + column_width * 0.62, bottom),
            outline=255,
            width=max(2, width // 220),
        )
        for flute in (-0.3, 0.3):
            pen.line(
                (
                    cx + flute * column_width,
                    top + height * 0.05,
                    cx + flute * column_width,
                    bottom - height * 0.04,
                ),
                fill=255,
                width=max(1, width // 300),
            )
        pen.line(
            (cx - column_width / 2, top + height * 0.035, cx - column_width / 2, bottom - height * 0.03),
            fill=255,
            width=max(2, width // 220),
        )
        pen.line(
            (cx + column_width / 2, top + height * 0.035, cx + column_width / 2, bottom - height * 0.03),
            fill=255,
            width=max(2, width // 220),
        )
        dots(pen, index + 1, (cx, height * 0.14), width * 0.009, width * 0.026)
        # its window, and the symbol in it
        size = int(column_width * 1.15)
        wy = int(height * 0.5)
        pen.rectangle(
            (cx - size * 0.58, wy - size * 0.58, cx + size * 0.58, wy + size * 0.58),
            fill=0,
            outline=255,
            width=max(2, width // 220),
        )
        left, top_edge = int(cx - size / 2), int(wy - size / 2)
        symbols[top_edge : top_edge + size, left : left + size] = np.maximum(
            symbols[top_edge : top_edge + size, left : left + size], symbol_mask(number, size)
        )
    face = carve(face, np.asarray(lines, "f") / 255, 2, infill=INK)
    face = carve(face, symbols, 3, infill=GOLD)
    return np.dstack([face, np.ones((height, width), "f")])


def cherub_tablet_face(width, cherubs, answer=CHERUB_ANSWER):
    """The cherub tablet, 4 wide to 3 high: the four statues in a row, each numbered in dots above and
    standing as it must face, inlaid from `cherubs`, a dict of facing to RGBA float pictures of the statue
    (the trail's own cut-outs), as RGBA floats."""
    height = int(width * 0.75)
    face = marble_face(width, height, seed=33, tone=0.95)
    lines = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(lines)
    border = int(width * 0.035)
    pen.rounded_rectangle(
        (border, border, width - border, height - border),
        radius=border,
        outline=255,
        width=max(2, width // 150),
    )
    # Each statue stands in a dark niche, as on the trail, so the pale marble figure stands out.
    niches = Image.new("L", (width, height), 0)
    niche_pen = ImageDraw.Draw(niches)
    slot_width, top, bottom = width * 0.18, height * 0.3, height * 0.76
    for index in range(4):
        cx = width * (0.2 + 0.2 * index)
        dots(pen, index + 1, (cx, height * 0.2), width * 0.009, width * 0.026)
        niche_pen.rectangle((cx - slot_width / 2, top, cx + slot_width / 2, bottom), fill=255)
    face = carve(face, np.asarray(lines, "f") / 255, 2, infill=INK)
    face = carve(face, np.asarray(niches, "f") / 255, 3, infill=(0.07, 0.05, 0.035))
    # one scale for all four, so that they stand the same size
    scale = min(
        min((bottom - top) * 0.9 / statue.shape[0], slot_width * 0.92 / statue.shape[1])
        for statue in (cherubs[facing] for facing in answer)
    )
    for index, facing in enumerate(answer):
        statue = cherubs[facing]
        size = (max(1, int(statue.shape[1] * scale)), max(1, int(statue.shape[0] * scale)))
        bytes_ = Image.fromarray((np.clip(statue, 0, 1) * 255).astype("u1"), "RGBA").resize(
            size, Image.LANCZOS
        )
        picture = np.asarray(bytes_, "f") / 255
        cx, foot = int(width * (0.2 + 0.2 * index)), int(bottom - height * 0.02)
        left, upper = cx - size[0] // 2, foot - size[1]
        alpha = picture[..., 3:]
        region = face[upper : upper + size[1], left : left + size[0]]
        region[:] = (picture[..., :3] ** 2.2) * alpha + region * (1 - alpha)
    return np.dstack([face, np.ones((height, width), "f")])


def on_backdrop(face, width, height, fill=0.68):
    """A flat picture (RGBA floats) laid large on the satchel pictures' dark warm ground with its shadow:
    a clue viewer's picture, RGB 8-bit."""
    from kit.items import BACKDROP

    y, x = np.mgrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    falloff = np.clip(np.hypot(x, y * 1.2) / 1.25, 0, 1)[..., None]
    ground = np.array(BACKDROP[0]) * 1.4 * (1 - falloff) + np.array(BACKDROP[1]) * falloff
    scale = width * fill / face.shape[1]
    size = (int(face.shape[1] * scale), int(face.shape[0] * scale))
    face = (
        np.asarray(Image.fromarray(srgb(face[..., :3])).resize(size, Image.LANCZOS), "f") / 255
    )  # back to sRGB floats, then linear
    face = face**2.2
    top, left = (height - size[1]) // 2, (width - size[0]) // 2
    shadow = np.zeros((height, width), "f")
    offset = int(width * 0.012)
    shadow[top + offset : top + offset + size[1], left + offset : left + offset + size[0]] = 1
    shadow = ndimage_blur(shadow, width / 90)
    picture = ground * (1 - 0.6 * shadow[..., None])
    picture[top : top + size[1], left : left + size[0]] = face
    return srgb(picture)


def thumbnail(face, pixels):
    """A flat picture (RGBA floats) fitted into a square satchel thumbnail on the dark ground: RGB 8-bit."""
    from kit.items import BACKDROP

    y, x = np.mgrid[-1 : 1 : pixels * 1j, -1 : 1 : pixels * 1j]
    falloff = np.clip(np.hypot(x, y) / 1.3, 0, 1)[..., None]
    ground = np.array(BACKDROP[0]) * (1 - falloff) + np.array(BACKDROP[1]) * falloff
    scale = pixels * 0.86 / max(face.shape[:2])
    size = (max(1, int(face.shape[1] * scale)), max(1, int(face.shape[0] * scale)))
    small = (np.asarray(Image.fromarray(srgb(face[..., :3])).resize(size, Image.LANCZOS), "f") / 255) ** 2.2
    top, left = (pixels - size[1]) // 2, (pixels - size[0]) // 2
    ground[top : top + size[1], left : left + size[0]] = small
    return srgb(ground)


def item_picture(face, pixels_wide):
    """A flat tablet as the item picture that lies in a room, RGB 8-bit, cropped tight."""
    scale = pixels_wide / face.shape[1]
    size = (pixels_wide, int(face.shape[0] * scale) // 2 * 2)
    picture = Image.fromarray(srgb(face[..., :3])).resize(size, Image.LANCZOS)
    return np.asarray(picture.filter(ImageFilter.SMOOTH))


# ---- the statue and its pier
def cherub(material=None):
    """A chubby winged cherub blowing a long trumpet, standing on a round base at the origin, facing -y (the
    camera when unturned): its facing is plain from any side, the trumpet saying where it looks."""
    material = material or acropolis.marble()
    parts = [
        ((0, 0, 0.3), (0.15, 0.13, 0.2), 0.05),  # belly and chest
        ((0, 0.01, 0.14), (0.13, 0.12, 0.1), 0.05),  # hips
        ((0, -0.01, 0.58), (0.13, 0.125, 0.13), 0.04),  # a big round child's head
        ((0, -0.125, 0.565), (0.022, 0.03, 0.024), 0.01),  # nose
        ((0.065, -0.095, 0.545), (0.04, 0.035, 0.035), 0.015),  # cheek, puffed with blowing
        ((0.05, -0.105, 0.61), (0.014, 0.01, 0.01), -0.006),  # eye sockets
        ((0.07, 0.03, 0.69), (0.04, 0.04, 0.035), 0.015),  # curls round the crown and the back
        ((0.11, 0.0, 0.64), (0.035, 0.035, 0.035), 0.015),
        ((0.03, 0.09, 0.68), (0.04, 0.035, 0.04), 0.015),
        ((0.1, 0.07, 0.6), (0.035, 0.035, 0.035), 0.015),
        ((0.0, 0.03, 0.72), (0.04, 0.04, 0.03), 0.015),
        ((0.12, -0.04, 0.6), (0.025, 0.03, 0.03), 0.01),  # ears
        ((0.07, 0, 0.08), (0.07, 0.0, -0.02), 0.06, 0.05, 0.03),  # legs
        ((0.07, 0, -0.02), (0.08, -0.04, -0.04), 0.045, 0.04, 0.02),  # feet
        ((0.14, 0, 0.42), (0.1, -0.12, 0.44), 0.04, 0.035, 0.03),  # arms raised to the trumpet
        ((0.1, -0.12, 0.44), (0.03, -0.2, 0.48), 0.035, 0.03, 0.02),
        # wings on the back: layers of flat feathers swept up and out
        ((0.1, 0.13, 0.42), (0.09, 0.025, 0.1), 0.03),
        ((0.16, 0.15, 0.5), (0.09, 0.022, 0.1), 0.02),
        ((0.22, 0.17, 0.57), (0.07, 0.02, 0.09), 0.02),
        ((0.26, 0.18, 0.64), (0.045, 0.018, 0.07), 0.015),
        ((0.12, 0.14, 0.3), (0.08, 0.022, 0.07), 0.02),
        ((0.18, 0.16, 0.36), (0.06, 0.02, 0.06), 0.015),
        ((0, -0.04, -0.08), (0.2, 0.18, 0.05), 0.02),  # the round base it stands on
    ]
    body = sculpt(parts, material, cell=0.008)
    # The trumpet from the lips forward and a little down, its bell flared: bronze, so it reads at a glance.
    with world.placed((0, -0.11, 0.52), 0, tilt=100):
        horn = lathe(
            [(0.012, 0), (0.014, 0.08), (0.018, 0.17), (0.03, 0.23), (0.055, 0.27), (0.06, 0.275)],
            acropolis.bronze(),
            sides=24,
            smooth=1,
        )
    return [body, horn]


def pier(
    width=0.9,
    depth=0.8,
    height=3.5,
    niche=(1.4, 2.5),
    niche_width=0.62,
    window=None,
    material=None,
    recess=0.3,
):
    """A square marble pier standing on z=0 whose front (-y) has a niche from `niche` = (floor, top) heights,
    an arched recess for a statue, and below it, when `window` = (centre height, size), a square window for a
    symbol. Returns the pieces."""
    material = material or acropolis.marble()
    w, d = width / 2, depth / 2
    floor, top = niche
    nw = niche_width / 2
    made = [
        box(-w - 0.08, w + 0.08, -d - 0.08, d + 0.08, 0, 0.25, material, 0.01),  # foot
        box(-w, w, -d + recess, d, 0.25, height, material, 0.006),  # the back of the pier, behind the niche
        box(-w, -nw, -d, -d + recess, 0.25, height, material, 0.006),  # the niche's sides
        box(nw, w, -d, -d + recess, 0.25, height, material, 0.006),
        box(-nw, nw, -d, -d + recess, top, height, material, 0.006),  # over the niche
        box(-w - 0.06, w + 0.06, -d - 0.06, d + 0.06, height, height + 0.12, material, 0.01),  # cap mouldings
        box(-w - 0.1, w + 0.1, -d - 0.1, d + 0.1, height + 0.12, height + 0.22, material, 0.01),
    ]
    if window is None:
        made.append(box(-nw, nw, -d, -d + recess, 0.25, floor, material, 0.006))
    else:
        centre, size = window
        made.append(box(-nw, nw, -d, -d + recess, 0.25, centre - size / 2, material, 0.006))
        made.append(box(-nw, nw, -d, -d + recess, centre + size / 2, floor, material, 0.006))
        made.append(
            box(-nw, -size / 2, -d, -d + recess, centre - size / 2, centre + size / 2, material, 0.006)
        )
        made.append(box(size / 2, nw, -d, -d + recess, centre - size / 2, centre + size / 2, material, 0.006))
        # a dark bronze frame round the window
        frame = acropolis.bronze()
        edge = 0.025
        for x0, x1, z0, z1 in (
            (-size / 2 - edge, size / 2 + edge, centre + size / 2, centre + size / 2 + edge),
            (-size / 2 - edge, size / 2 + edge, centre - size / 2 - edge, centre - size / 2),
            (-size / 2 - edge, -size / 2, centre - size / 2, centre + size / 2),
            (size / 2, size / 2 + edge, centre - size / 2, centre + size / 2),
        ):
            made.append(box(x0, x1, -d - 0.015, -d + 0.02, z0, z1, frame, 0.003))
        made.append(
            box(
                -size / 2,
                size / 2,
                -d + recess - 0.12,
                -d + recess,
                centre - size / 2,
                centre + size / 2,
                materials.surface((0.02, 0.015, 0.01), 0.9),
            )
        )
    return made
