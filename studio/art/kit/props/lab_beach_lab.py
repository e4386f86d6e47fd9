"""The beach lab's own pictures, drawn flat so that the rooms and their close-ups show the same things: the
pairs door's ten enamelled faces and its blank tiles, the dial machine's face with its twelve marks, its
marker and centre cap, and the wall plaque that shows the dial's sequence (3, 6, 10, 7, 12) as five small
copies of the same dial. Pictures are numpy arrays, 8-bit, RGB or RGBA.
"""

from math import cos, pi, sin

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

BRASS = np.array((0.66, 0.48, 0.22))
IRON = np.array((0.11, 0.16, 0.16))
CREAM = (222, 210, 178)
INK = (26, 22, 18)
LIT_MARK = (196, 40, 26)
SEQUENCE = (3, 6, 10, 7, 12)  # the machine's answer, as the plaque shows it

# Ten faces, each its own colour of enamel and its own emblem, so that no two are mistaken at a glance.
FACES = {
    1: ((178, 38, 30), "ring"),
    2: ((36, 74, 158), "triangle"),
    3: ((226, 178, 40), "star"),
    4: ((232, 230, 218), "crescent"),
    5: ((48, 134, 64), "cross"),
    6: ((222, 110, 30), "diamond"),
    7: ((30, 140, 146), "waves"),
    8: ((112, 58, 140), "hexagon"),
    9: ((224, 120, 120), "fish"),
    10: ((40, 40, 44), "anchor"),
}


def _noise(rng, height, width, cell):
    small = rng.random((height // cell + 2, width // cell + 2))
    picture = Image.fromarray((small * 255).astype("u1")).resize((width, height), Image.BICUBIC)
    return np.asarray(picture, "f") / 255


def to_bytes(colours):
    return (np.clip(colours, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


def metal(width, height, base, seed=0, grain=6):
    """A plate of metal in linear light, lit from the upper left, with soft mottling."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:height, 0:width]
    mottle = 0.8 * _noise(rng, height, width, max(4, width // 10)) + 0.2 * _noise(rng, height, width, grain)
    # fine brushing across, as turned and polished plate shows it
    brushed = _noise(rng, height, width, 2)
    brushed = (
        np.asarray(Image.fromarray((brushed * 255).astype("u1")).filter(ImageFilter.BoxBlur(0)), "f") / 255
    )
    streaks = np.repeat(rng.random((height, 1)), width, 1) * 0.5 + 0.5 * brushed
    light = 1.15 - 0.35 * (x / width + y / height) / 2
    surface = 0.8 + 0.22 * mottle + 0.06 * streaks
    return np.asarray(base)[None, None, :] * surface[..., None] * light[..., None]


def _bevel(size, edge=0.08):
    y, x = np.mgrid[0:size, 0:size] / size
    bevel = np.zeros((size, size))
    bevel[(x < edge) | (y < edge)] = 0.45
    bevel[(x > 1 - edge) | (y > 1 - edge)] = -0.5
    return bevel


def blank_tile(size, seed=0):
    """A brass tile, bevelled and lit from the upper left: what every unfound cell of the door shows."""
    face = metal(size, size, BRASS, seed) * (1 + _bevel(size)[..., None])
    y, x = np.mgrid[0:size, 0:size] / size
    for cx, cy in ((0.17, 0.17), (0.83, 0.17), (0.17, 0.83), (0.83, 0.83)):
        head = np.clip(1 - np.hypot(x - cx, y - cy) / 0.045, 0, 1)
        face = face * (1 + 0.7 * head[..., None] * (0.4 - (y - cy) * 10)[..., None])
    return face


def _emblem(draw, kind, c, r, fill):
    if kind == "ring":
        draw.ellipse((c - r, c - r, c + r, c + r), fill=fill)
        draw.ellipse((c - r * 0.55, c - r * 0.55, c + r * 0.55, c + r * 0.55), fill=0)
    elif kind == "triangle":
        draw.polygon(
            [(c + r * cos(t), c + r * 0.12 + r * sin(t)) for t in (-pi / 2, pi / 6, 5 * pi / 6)], fill=fill
        )
    elif kind == "star":
        points = [
            (
                c + r * (1 if k % 2 == 0 else 0.42) * cos(-pi / 2 + k * pi / 5),
                c + r * (1 if k % 2 == 0 else 0.42) * sin(-pi / 2 + k * pi / 5),
            )
            for k in range(10)
        ]
        draw.polygon(points, fill=fill)
    elif kind == "crescent":
        draw.ellipse((c - r, c - r, c + r, c + r), fill=fill)
        draw.ellipse((c - r * 0.55, c - r * 1.05, c + r * 1.25, c + r * 0.75), fill=0)
    elif kind == "cross":
        w = r * 0.34
        draw.rectangle((c - w, c - r, c + w, c + r), fill=fill)
        draw.rectangle((c - r, c - w, c + r, c + w), fill=fill)
    elif kind == "diamond":
        draw.polygon([(c, c - r), (c + r * 0.7, c), (c, c + r), (c - r * 0.7, c)], fill=fill)
    elif kind == "waves":
        for row in (-0.55, 0, 0.55):
            points = [(c + r * u, c + r * row + r * 0.18 * sin(u * 2.2 * pi)) for u in np.linspace(-1, 1, 40)]
            draw.line(points, fill=fill, width=int(r * 0.24))
    elif kind == "hexagon":
        draw.polygon(
            [(c + r * cos(pi / 6 + k * pi / 3), c + r * sin(pi / 6 + k * pi / 3)) for k in range(6)],
            fill=fill,
        )
    elif kind == "fish":
        draw.ellipse((c - r * 0.95, c - r * 0.5, c + r * 0.45, c + r * 0.5), fill=fill)
        draw.polygon([(c + r * 0.25, c), (c + r, c - r * 0.55), (c + r, c + r * 0.55)], fill=fill)
        draw.ellipse((c - r * 0.62, c - r * 0.16, c - r * 0.4, c + r * 0.06), fill=0)
    elif kind == "anchor":
        w = r * 0.16
        draw.rectangle((c - w, c - r * 0.62, c + w, c + r * 0.8), fill=fill)
        draw.ellipse((c - r * 0.3, c - r, c + r * 0.3, c - r * 0.42), fill=fill)
        draw.ellipse((c - r * 0.13, c - r * 0.83, c + r * 0.13, c - r * 0.58), fill=0)
        draw.rectangle((c - r * 0.55, c - r * 0.35, c + r * 0.55, c - r * 0.18), fill=fill)
        draw.arc(
            (c - r * 0.85, c - r * 0.2, c + r * 0.85, c + r * 0.95), 20, 160, fill=fill, width=int(r * 0.26)
        )


def pairs_face(number, size):
    """Face `number` (1 to 10) of the pairs door, `size` pixels square: a blank tile carrying a round
    enamel medallion and its emblem in pale inlay (a dark one on the pale crescent's ground)."""
    colour, kind = FACES[number]
    face = blank_tile(size, seed=number)
    c = size / 2
    medallion = Image.new("L", (size, size), 0)
    ImageDraw.Draw(medallion).ellipse(
        (c - size * 0.36, c - size * 0.36, c + size * 0.36, c + size * 0.36), fill=255
    )
    disc = np.asarray(medallion.filter(ImageFilter.GaussianBlur(size / 200)), "f")[..., None] / 255
    enamel = (np.array(colour) / 255.0) ** 2.2
    y, x = np.mgrid[0:size, 0:size] / size
    gloss = 1.1 - 0.3 * (x + y) / 2 + 0.25 * np.clip(1 - np.hypot(x - 0.38, y - 0.36) / 0.12, 0, 1)
    face = face * (1 - disc) + enamel[None, None, :] * gloss[..., None] * disc
    # a brass lip round the medallion
    lip = Image.new("L", (size, size), 0)
    ImageDraw.Draw(lip).ellipse(
        (c - size * 0.38, c - size * 0.38, c + size * 0.38, c + size * 0.38),
        outline=255,
        width=max(2, size // 40),
    )
    lip = np.asarray(lip.filter(ImageFilter.GaussianBlur(size / 300)), "f")[..., None] / 255
    face = face * (1 - lip) + BRASS * 1.25 * lip
    mask = Image.new("L", (size, size), 0)
    _emblem(ImageDraw.Draw(mask), kind, c, size * 0.23, 255)
    inlay = np.asarray(mask.filter(ImageFilter.GaussianBlur(size / 260)), "f")[..., None] / 255
    tone = np.array((0.05, 0.05, 0.05)) if kind == "crescent" or number == 3 else np.array((0.86, 0.82, 0.7))
    if kind == "crescent":
        tone = np.array((0.52, 0.42, 0.1))
    face = face * (1 - inlay) + tone * inlay
    return to_bytes(face)


# ---- the dial machine


def dial_face(size, lit=None, numerals=True, seed=7):
    """The machine's dial, `size` pixels square, RGBA: a brass bezel round a dark face with twelve marks
    clockwise from the top (the top one a triangle), engraved numerals within, and the mark `lit` (1 to 12)
    picked out in red with a pointer laid over it, as the plaque shows each number of the sequence."""
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    c = size / 2
    draw.ellipse((0, 0, size - 1, size - 1), fill=(150, 108, 48, 255))
    draw.ellipse((size * 0.05, size * 0.05, size * 0.95, size * 0.95), fill=(96, 66, 30, 255))
    draw.ellipse((size * 0.07, size * 0.07, size * 0.93, size * 0.93), fill=(30, 40, 40, 255))
    for mark in range(1, 13):
        t = -pi / 2 + 2 * pi * mark / 12
        colour = LIT_MARK if mark == lit else CREAM
        if mark == 12:
            tip = (c + c * 0.58 * cos(t), c + c * 0.58 * sin(t))
            side = 0.09
            base = [(c + c * 0.74 * cos(t + s), c + c * 0.74 * sin(t + s)) for s in (-side, side)]
            draw.polygon([tip, *base], fill=colour)
        else:
            width = max(2, int(size * (0.035 if mark % 3 == 0 else 0.022)))
            draw.line(
                [
                    (c + c * 0.6 * cos(t), c + c * 0.6 * sin(t)),
                    (c + c * 0.72 * cos(t), c + c * 0.72 * sin(t)),
                ],
                fill=colour,
                width=width,
            )
        if numerals and size >= 200:
            text = str(mark)
            font_size = int(size * 0.06)
            try:
                font = ImageFont.truetype("DejaVuSerif-Bold.ttf", font_size)
            except OSError:
                font = None
            box = draw.textbbox((0, 0), text, font=font)
            tx = c + c * 0.83 * cos(t) - (box[2] - box[0]) / 2
            ty = c + c * 0.83 * sin(t) - (box[3] - box[1]) / 2 - box[1]
            draw.text((tx, ty), text, fill=colour if mark == lit else (170, 150, 110), font=font)
    if lit is not None:
        t = -pi / 2 + 2 * pi * lit / 12
        draw.line(
            [(c, c), (c + c * 0.56 * cos(t), c + c * 0.56 * sin(t))], fill=LIT_MARK, width=max(3, size // 30)
        )
        draw.ellipse(
            (c - size * 0.08, c - size * 0.08, c + size * 0.08, c + size * 0.08), fill=(170, 124, 56)
        )
    rgba = np.asarray(picture.filter(ImageFilter.GaussianBlur(size / 900)), "f") / 255
    colour = rgba[..., :3] ** 2.2
    y, x = np.mgrid[0:size, 0:size] / size
    colour = colour * (1.15 - 0.3 * (x + y) / 2)[..., None]
    return np.dstack([to_bytes(colour), (rgba[..., 3] * 255 + 0.5).astype("u1")])


def plaque(width, height, seed=11):
    """The wall plaque of the beach lab centre, RGB: an enamelled iron plate in a brass frame with five small
    copies of the machine's dial in a row, each with its mark lit and a pointer on it, numbered 1 to 5 under
    them and joined by arrows, so the sequence reads left to right."""
    face = metal(width, height, (0.72, 0.7, 0.62), seed, grain=5)
    picture = Image.fromarray(to_bytes(face))
    draw = ImageDraw.Draw(picture)
    border = int(height * 0.07)
    draw.rectangle((0, 0, width - 1, height - 1), outline=(150, 108, 48), width=border)
    draw.rectangle(
        (border, border, width - border, height - border), outline=(90, 62, 28), width=max(2, border // 5)
    )
    for cx in (border // 2, width - border // 2):
        for cy in (border // 2, height - border // 2):
            draw.ellipse(
                (cx - border * 0.3, cy - border * 0.3, cx + border * 0.3, cy + border * 0.3),
                fill=(200, 160, 80),
            )
    count = len(SEQUENCE)
    pitch = (width - 2 * border) / count
    size = int(pitch * 0.86)
    top = int((height - size * 1.3) / 2)
    try:
        font = ImageFont.truetype("DejaVuSerif-Bold.ttf", int(height * 0.11))
    except OSError:
        font = None
    for index, number in enumerate(SEQUENCE):
        left = int(border + pitch * index + (pitch - size) / 2)
        dial = Image.fromarray(dial_face(size, lit=number, numerals=False))
        picture.paste(dial, (left, top), dial)
        label = str(index + 1)
        box = draw.textbbox((0, 0), label, font=font)
        draw.text(
            (left + size / 2 - (box[2] - box[0]) / 2, top + size + height * 0.05 - box[1]),
            label,
            fill=(40, 34, 26),
            font=font,
        )
        if index < count - 1:
            ax = left + size + (pitch - size) / 2
            ay = top + size / 2
            a = pitch * 0.07
            draw.polygon([(ax - a, ay - a), (ax + a * 0.6, ay), (ax - a, ay + a)], fill=(60, 50, 36))
    return np.asarray(picture.filter(ImageFilter.GaussianBlur(0.5)))
