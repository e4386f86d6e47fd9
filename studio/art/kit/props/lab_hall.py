"""The lab hall's wall puzzle, drawn flat: the faces of its tiles (three plain metals and three symbols) and
the symbols engraved beside its switches, so the board, the switches and the hall's miniature all show the
same three shapes. The symbols differ by shape (a ring, a triangle, a four-pointed star), never by
colour alone.
"""

from math import cos, pi, sin

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# Plain tiles: brass, copper and dark iron; symbol tiles: pale enamel with the symbol inlaid in dark iron.
PLAIN = {"1": (0.58, 0.42, 0.2), "2": (0.55, 0.3, 0.18), "3": (0.2, 0.22, 0.22)}
ENAMEL = (0.78, 0.8, 0.72)
INLAY = (0.08, 0.1, 0.1)
TILE_TYPES = ("1", "2", "3", "sym_1", "sym_2", "sym_3")


def symbol_outline(number, size, centre=None, scale=0.34):
    """The polygon of symbol `number` (1 to 3) in a `size` pixel square: ring (as a many-sided outline),
    triangle, four-pointed star."""
    cx, cy = centre or (size / 2, size / 2)
    r = size * scale
    if number == 1:
        return [(cx + r * cos(t), cy + r * sin(t)) for t in np.linspace(0, 2 * pi, 48, endpoint=False)]
    if number == 2:
        return [(cx + r * cos(t), cy + r * 0.15 + r * sin(t)) for t in (-pi / 2, pi / 6, 5 * pi / 6)]
    points = []
    for k in range(8):
        t = -pi / 2 + k * pi / 4
        radius = r * (1.0 if k % 2 == 0 else 0.38)
        points.append((cx + radius * cos(t), cy + radius * sin(t)))
    return points


def draw_symbol(draw, number, size, centre=None, scale=0.34, fill=255):
    """Symbol `number` drawn into a mask: the ring hollow, the triangle and star solid."""
    outline = symbol_outline(number, size, centre, scale)
    draw.polygon(outline, fill=fill)
    if number == 1:
        cx, cy = centre or (size / 2, size / 2)
        inner = size * scale * 0.55
        draw.ellipse((cx - inner, cy - inner, cx + inner, cy + inner), fill=0)


def tile_face(kind, size, seed=0):
    """A tile's face as 8-bit RGB, `size` pixels square: bevelled metal lit from the top left, a symbol tile
    with its symbol inlaid."""
    rng = np.random.default_rng(abs(hash(kind)) % 1000 + seed)
    y, x = np.mgrid[0:size, 0:size] / size
    base = np.array(ENAMEL if kind.startswith("sym") else PLAIN[kind])
    noise = Image.fromarray((rng.random((size // 6 + 1, size // 6 + 1)) * 255).astype("u1"))
    noise = np.asarray(noise.resize((size, size), Image.BICUBIC), "f") / 255
    face = base[None, None, :] * (0.82 + 0.25 * noise[..., None] - 0.18 * (x + y)[..., None] / 2)
    # the bevel: light on the top and left edges, dark on the bottom and right
    edge = 0.09
    bevel = np.zeros((size, size))
    bevel[(x < edge) | (y < edge)] = 0.35
    bevel[(x > 1 - edge) | (y > 1 - edge)] = -0.45
    face = face * (1 + bevel[..., None])
    if kind.startswith("sym"):
        mask = Image.new("L", (size, size), 0)
        draw_symbol(ImageDraw.Draw(mask), int(kind[-1]), size)
        inlay = np.asarray(mask, "f") / 255
        lip = np.asarray(mask.filter(ImageFilter.GaussianBlur(size / 60)), "f") / 255
        lit = np.clip(np.roll(np.roll(lip, -2, 0), -2, 1) - lip, 0, 1)
        face = face * (1 - inlay[..., None]) + np.array(INLAY)[None, None, :] * inlay[..., None]
        face = face + 0.5 * lit[..., None]
    else:
        # four rivet heads in the corners keep the plain tiles from looking like blanks
        for cx, cy in ((0.22, 0.22), (0.78, 0.22), (0.22, 0.78), (0.78, 0.78)):
            d = np.hypot(x - cx, y - cy)
            head = np.clip(1 - d / 0.06, 0, 1)
            face = face * (1 + 0.6 * head[..., None] * (0.5 - (y - cy) * 8)[..., None])
    return (np.clip(face, 0, 1) ** (1 / 1.1) * 255 + 0.5).astype("u1")


def panel_picture(width, height, symbols_at):
    """The texture of the puzzle panel's face beside its switches: dark iron with each symbol engraved and
    filled with pale enamel at the given pixel centres ((number, x, y, size), ...)."""
    picture = Image.new("RGB", (width, height), (40, 44, 42))
    draw = ImageDraw.Draw(picture)
    mask = Image.new("L", (width, height), 0)
    mask_draw = ImageDraw.Draw(mask)
    for number, x, y, size in symbols_at:
        draw_symbol(mask_draw, number, size, (x, y), 0.42)
    enamel = Image.new("RGB", (width, height), tuple(int(c * 255) for c in ENAMEL))
    picture.paste(enamel, (0, 0), mask)
    del draw
    return picture
