"""The office's flat art, drawn in numpy: the painted tile picture of the wall puzzle, its tiles, slot and
shadows, and the soap's engraving of the bookcase's books.

No Blender here: the tiles and the soap's clue are drawn from the same tables as the models, so the wall
and its miniature, and the soap and the bookcase, cannot disagree.
"""

from math import cos, pi, radians, sin

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# The bookcase puzzle's eight books, left to right, as the close-up shows them: spine centre x, width and
# height in the close-up's units, and how far each leans (book 1 leans on the upright beside it).
BOOKS = [(222, 120, 400, -3), (334, 84, 450, 0), (430, 100, 360, 0), (540, 84, 480, 0),
         (622, 68, 390, 0), (714, 96, 398, 0), (814, 88, 440, 0), (910, 72, 380, 0)]  # fmt: skip
# Pulled out (1) or pushed in (0): the pattern that releases the bookcase, and the soap's picture.
PULLED = (1, 1, 0, 1, 1, 0, 0, 1)
# The wall: six columns by four rows of tiles, 100 units each.
COLUMNS, ROWS = 6, 4

INK = (0.1, 0.12, 0.2)


def _canvas(width, height, colour=(0, 0, 0)):
    return Image.new("RGB", (width, height), tuple(int(c * 255) for c in colour))


def _rgb(colour):
    return tuple(int(max(0, min(1, c)) * 255) for c in colour)


def _noise(height, width, size, seed):
    """Smooth value noise of unit spread, `size` pixels a blob."""
    rng = np.random.default_rng(seed)
    small = rng.normal(size=(max(2, height // size + 2), max(2, width // size + 2))).astype("f")
    picture = Image.fromarray(small).resize((width, height), Image.BICUBIC)
    return np.asarray(picture)


def _blend(low, high, amount):
    low, high = np.asarray(low, float), np.asarray(high, float)
    return low + (high - low) * np.clip(amount, 0, 1)[..., None]


# ---- the wall's picture: a ship passing the lighthouse at sunset, painted on glazed tiles
def mural(tile_pixels):
    """The whole picture, COLUMNS by ROWS tiles of `tile_pixels`, as 8-bit RGB.

    Every tile holds something with a plain upright: the sky darkens upwards, clouds are flat below,
    the horizon runs across the second row, masts, sails and the lighthouse stand, and the waves curl up.
    """
    k = 2  # drawn at twice the size, then shrunk, for clean painted edges
    t = tile_pixels * k
    width, height = COLUMNS * t, ROWS * t
    v = np.linspace(0, ROWS, height)[:, None] * np.ones(width)
    u = np.ones(height)[:, None] * np.linspace(0, COLUMNS, width)
    horizon = 1.78

    def px(uu, vv):
        return (uu * t, vv * t)

    # sky: deep blue overhead, warm cream at the horizon, a glow round the low sun
    sky_top, sky_mid, sky_low = (
        np.array((0.12, 0.24, 0.46)),
        np.array((0.38, 0.55, 0.7)),
        np.array((0.98, 0.84, 0.56)),
    )
    s = np.clip(v / horizon, 0, 1)
    sky = _blend(sky_top, sky_mid, np.clip(s / 0.55, 0, 1))
    sky = _blend(sky, sky_low, np.clip((s - 0.5) / 0.5, 0, 1) ** 1.3)
    sun = (1.05, 1.32)
    glow = np.exp(-(((u - sun[0]) / 1.1) ** 2 + ((v - sun[1]) / 0.75) ** 2))
    sky = _blend(sky, (1, 0.9, 0.6), glow * 0.6)
    # sea: green-blue at the horizon, deep below, with the sun's path of light
    sea = _blend((0.2, 0.42, 0.5), (0.03, 0.13, 0.22), np.clip((v - horizon) / (ROWS - horizon), 0, 1) ** 0.7)
    path = np.exp(-(((u - sun[0]) / (0.25 + 0.35 * (v - horizon))) ** 2)) * (v > horizon)
    sea = _blend(sea, (0.55, 0.5, 0.35), path * 0.35)
    picture = np.where((v < horizon)[..., None], sky, sea)
    mottle = _noise(height, width, 24, 3)[..., None] * 0.035 + _noise(height, width, 5, 4)[..., None] * 0.02
    picture = np.clip(picture * (1 + mottle), 0, 1)
    image = Image.fromarray((picture * 255).astype("u1"))
    pen = ImageDraw.Draw(image, "RGBA")
    ink = _rgb(INK) + (235,)
    line = max(2, int(t * 0.022))

    # sun and its rays, low on the left
    cx, cy = px(*sun)
    for i in range(18):
        a = radians(i * 20 + 5)
        a0, a1 = a - 0.05, a + 0.05
        r0, r1 = 0.42 * t, (0.95 if i % 2 else 0.7) * t
        pen.polygon([(cx + r0 * cos(a0), cy + r0 * sin(a0)), (cx + r1 * cos(a), cy + r1 * sin(a)),
                     (cx + r0 * cos(a1), cy + r0 * sin(a1))], fill=(255, 236, 170, 120))  # fmt: skip
    r = 0.36 * t
    pen.ellipse((cx - r, cy - r, cx + r, cy + r), fill=_rgb((1, 0.86, 0.42)), outline=ink, width=line)
    pen.ellipse((cx - r * 0.7, cy - r * 0.75, cx + r * 0.55, cy + r * 0.35), fill=_rgb((1, 0.95, 0.7)))

    # clouds: heaped above, cut flat below, lit on top
    def cloud(uu, vv, length, puffs, seed):
        rng = np.random.default_rng(seed)
        base = vv * t
        shapes = []
        for i in range(puffs):
            x = (uu + length * (i + 0.5) / puffs - length / 2) * t
            rr = (0.12 + 0.16 * sin(pi * (i + 0.5) / puffs) + rng.uniform(0, 0.05)) * t
            shapes.append((x, base - rr * 0.55, rr))
        for x, y, rr in shapes:
            pen.ellipse(
                (x - rr * 1.15, y - rr, x + rr * 1.15, min(base, y + rr)), fill=_rgb((0.72, 0.62, 0.62))
            )
        for x, y, rr in shapes:
            pen.ellipse((x - rr, y - rr, x + rr * 0.9, y + rr * 0.4), fill=_rgb((1, 0.94, 0.84)))
        pen.rectangle(((uu - length / 2) * t, base - 0.02 * t, (uu + length / 2) * t, base + 0.0 * t),
                      fill=_rgb((0.6, 0.5, 0.55)))  # fmt: skip
        pen.line([((uu - length / 2) * t, base), ((uu + length / 2) * t, base)], fill=ink, width=line)

    cloud(0.55, 0.5, 0.95, 4, 1)
    cloud(2.2, 0.78, 1.4, 5, 2)
    cloud(4.1, 0.42, 1.1, 4, 3)
    cloud(5.45, 1.1, 0.9, 3, 4)
    cloud(3.15, 1.45, 0.8, 3, 5)

    # gulls: a flattened m, wings up
    def gull(uu, vv, size):
        x, y = px(uu, vv)
        s_ = size * t
        pen.line([(x - s_, y - 0.1 * s_), (x - 0.5 * s_, y - 0.45 * s_), (x, y)], fill=ink, width=line)
        pen.line([(x, y), (x + 0.5 * s_, y - 0.45 * s_), (x + s_, y - 0.1 * s_)], fill=ink, width=line)

    for uu, vv, size in [
        (0.35, 0.2, 0.1),
        (1.55, 0.25, 0.12),
        (1.8, 0.45, 0.09),
        (3.6, 0.2, 0.1),
        (5.25, 0.25, 0.12),
        (5.6, 0.55, 0.09),
        (1.6, 1.05, 0.08),
        (5.7, 1.5, 0.08),
    ]:
        gull(uu, vv, size)

    # distant hills on the horizon, left and middle
    hills = [(0, horizon)]
    for uu in np.linspace(0, 3.6, 60):
        hills.append((uu, horizon - 0.2 * max(0, sin(uu * 1.9 + 0.6)) ** 1.4 - 0.08 * sin(uu * 6.1) ** 2))
    hills.append((3.6, horizon))
    pen.polygon([px(*p) for p in hills], fill=_rgb((0.42, 0.42, 0.56)))
    pen.line([px(0, horizon), px(COLUMNS, horizon)], fill=ink, width=line)

    # the lighthouse island, right: rocks, a cottage and the banded tower with its lantern
    rock = [
        (3.9, 2.2),
        (4.05, 1.85),
        (4.3, 1.62),
        (4.75, 1.55),
        (5.2, 1.5),
        (5.6, 1.6),
        (6.0, 1.75),
        (6.0, 2.45),
        (5.4, 2.55),
        (4.6, 2.5),
    ]
    pen.polygon([px(*p) for p in rock], fill=_rgb((0.36, 0.3, 0.24)), outline=ink)
    for p in [(4.2, 1.95, 4.5, 2.15), (4.9, 1.8, 5.3, 2.0), (5.4, 2.05, 5.9, 2.3)]:
        pen.line([px(p[0], p[1]), px(p[2], p[3])], fill=_rgb((0.22, 0.18, 0.14)), width=line)
    pen.polygon([px(4.3, 1.62), px(4.75, 1.55), px(5.2, 1.5), px(5.6, 1.6), px(5.2, 1.62), px(4.7, 1.66)],
                fill=_rgb((0.35, 0.5, 0.22)))  # fmt: skip
    pen.rectangle((*px(5.15, 1.28), *px(5.7, 1.55)), fill=_rgb((0.95, 0.9, 0.8)), outline=ink, width=line)
    pen.polygon([px(5.08, 1.3), px(5.42, 1.08), px(5.77, 1.3)], fill=_rgb((0.62, 0.18, 0.12)), outline=ink)
    pen.rectangle((*px(5.25, 1.36), *px(5.36, 1.46)), fill=_rgb((0.95, 0.75, 0.3)), outline=ink)
    pen.rectangle((*px(5.5, 1.36), *px(5.61, 1.55)), fill=_rgb((0.3, 0.2, 0.12)), outline=ink)
    tower_x, foot, top = 4.6, 1.6, 0.62
    for i in range(5):  # bands, white and red
        z0, z1 = foot - (foot - top) * i / 5, foot - (foot - top) * (i + 1) / 5
        w0, w1 = 0.2 - 0.07 * i / 5, 0.2 - 0.07 * (i + 1) / 5
        pen.polygon([px(tower_x - w0, z0), px(tower_x + w0, z0), px(tower_x + w1, z1), px(tower_x - w1, z1)],
                    fill=_rgb((0.96, 0.94, 0.88) if i % 2 == 0 else (0.72, 0.16, 0.12)))  # fmt: skip
    pen.polygon(
        [px(tower_x - 0.2, foot), px(tower_x + 0.2, foot), px(tower_x + 0.13, top), px(tower_x - 0.13, top)],
        outline=ink,
        width=line,
    )
    pen.rectangle((*px(tower_x - 0.03, 1.05), *px(tower_x + 0.03, 1.14)), fill=_rgb(INK))
    pen.rectangle((*px(tower_x - 0.19, top - 0.04), *px(tower_x + 0.19, top)), fill=_rgb(INK))  # gallery
    for x in np.linspace(tower_x - 0.17, tower_x + 0.17, 6):
        pen.line([px(x, top - 0.04), px(x, top - 0.1)], fill=ink, width=line // 2 + 1)
    pen.line([px(tower_x - 0.19, top - 0.1), px(tower_x + 0.19, top - 0.1)], fill=ink, width=line)
    pen.rectangle(
        (*px(tower_x - 0.11, top - 0.26), *px(tower_x + 0.11, top - 0.04)),
        fill=_rgb((1, 0.92, 0.5)),
        outline=ink,
        width=line,
    )
    lantern = px(tower_x, top - 0.15)
    for a in (-0.22, -0.12, 0.12, 0.22):  # the beam, to either side
        side = 1 if a > 0 else -1
        pen.polygon([lantern, px(tower_x + side * 1.1, top - 0.15 - abs(a) * 2.2 + 0.25),
                     px(tower_x + side * 1.1, top - 0.15 + 0.25)], fill=(255, 245, 190, 40))  # fmt: skip
    pen.pieslice((*px(tower_x - 0.13, top - 0.4), *px(tower_x + 0.13, top - 0.14)), 180, 360,
                 fill=_rgb((0.62, 0.18, 0.12)), outline=ink, width=line)  # fmt: skip
    pen.line([px(tower_x, top - 0.39), px(tower_x, top - 0.5)], fill=ink, width=line)
    pen.ellipse((*px(tower_x - 0.025, top - 0.53), *px(tower_x + 0.025, top - 0.48)), fill=_rgb(INK))

    # the ship, sailing right: hull on the water, three masts of square sails, pennants in the wind
    ship_x, water = 2.75, 2.38
    hull = [
        (ship_x - 0.85, water - 0.2),
        (ship_x + 0.9, water - 0.22),
        (ship_x + 0.72, water),
        (ship_x - 0.7, water),
    ]
    pen.polygon([px(*p) for p in hull], fill=_rgb((0.35, 0.2, 0.1)), outline=ink)
    pen.line(
        [px(ship_x - 0.8, water - 0.14), px(ship_x + 0.85, water - 0.16)],
        fill=_rgb((0.9, 0.75, 0.35)),
        width=line,
    )
    for i in range(7):
        x = ship_x - 0.55 + i * 0.2
        pen.rectangle((*px(x - 0.025, water - 0.12), *px(x + 0.025, water - 0.08)), fill=_rgb(INK))
    pen.line(
        [px(ship_x + 0.85, water - 0.2), px(ship_x + 1.35, water - 0.55)], fill=ink, width=line
    )  # bowsprit
    for mast, tall in [(ship_x - 0.5, 1.55), (ship_x + 0.05, 1.85), (ship_x + 0.55, 1.6)]:
        foot_v, top_v = water - 0.2, water - 0.2 - tall
        pen.line([px(mast, foot_v), px(mast, top_v)], fill=ink, width=line)
        for j, (low, high, half_low, half_high) in enumerate(
            [(0.15, 0.55, 0.34, 0.3), (0.6, 0.95, 0.29, 0.24), (1.0, 1.3, 0.23, 0.17)]
        ):
            if high > tall - 0.1:
                high = tall - 0.12
            if low >= high:
                continue
            y0, y1 = foot_v - low, foot_v - high
            belly = [
                px(mast - half_low, y0),
                px(mast + half_low, y0),
                px(mast + half_high + 0.03, (y0 + y1) / 2),
                px(mast + half_high, y1),
                px(mast - half_high, y1),
                px(mast - half_high + 0.02, (y0 + y1) / 2),
            ]
            pen.polygon(belly, fill=_rgb((0.97, 0.92, 0.8)), outline=ink)
            pen.line([px(mast - half_high - 0.03, y1), px(mast + half_high + 0.03, y1)], fill=ink, width=line)
        pen.polygon([px(mast, top_v), px(mast + 0.32, top_v + 0.05), px(mast, top_v + 0.1)],
                    fill=_rgb((0.75, 0.15, 0.12)), outline=ink)  # fmt: skip
        pen.line(
            [px(mast, top_v), px(ship_x + 1.35, water - 0.55)], fill=ink, width=1
        ) if mast > ship_x else None
    pen.polygon(
        [px(ship_x + 0.9, water - 0.22), px(ship_x + 1.32, water - 0.55), px(ship_x + 0.62, water - 0.5)],
        fill=_rgb((0.93, 0.88, 0.76)),
        outline=ink,
    )

    # waves: rows of crests curling up, larger towards the front, foam on the nearest
    rng = np.random.default_rng(9)
    for row, vv in enumerate(np.geomspace(horizon + 0.12, ROWS - 0.08, 11)):
        size = 0.05 + 0.1 * (vv - horizon) / (ROWS - horizon) * 2
        offset = rng.uniform(0, size * 2)
        for uu in np.arange(-offset, COLUMNS + size, size * 2.2):
            if horizon < vv < water + 0.05 and ship_x - 0.9 < uu < ship_x + 0.9:
                continue
            if vv < 2.6 and uu > 3.9:
                continue
            x, y = px(uu, vv)
            w_, h_ = size * t, size * t * 0.55
            pen.arc((x - w_, y - h_, x + w_, y + h_), 200, 340, fill=_rgb((0.75, 0.88, 0.9)), width=line)
            pen.arc(
                (x - w_, y - h_ + line, x + w_, y + h_ + line),
                200,
                340,
                fill=_rgb((0.02, 0.08, 0.15)),
                width=line,
            )
            if vv > 3.1:
                for _ in range(3):
                    fx = x + rng.uniform(-0.6, 0.6) * w_
                    fy = y - h_ * 0.95 + rng.uniform(-0.1, 0.1) * h_
                    rr = rng.uniform(0.1, 0.2) * h_
                    pen.ellipse((fx - rr, fy - rr, fx + rr, fy + rr), fill=(245, 250, 250, 230))
    # the sun's path on the water: short bright dashes
    for vv in np.linspace(horizon + 0.05, ROWS - 0.1, 40):
        spread = 0.15 + 0.35 * (vv - horizon)
        for _ in range(3):
            uu = sun[0] + rng.normal(0, spread * 0.5)
            x, y = px(uu, vv)
            length = (0.05 + 0.08 * (vv - horizon)) * t
            pen.line([(x - length, y), (x + length, y)], fill=(255, 225, 150, 170), width=line)
    # foreground rocks, lower right, with weed hanging down them, and a rowing boat, lower left
    pen.polygon(
        [px(*p) for p in [(4.35, 4), (4.55, 3.55), (4.9, 3.3), (5.3, 3.25), (5.7, 3.4), (6, 3.3), (6, 4)]],
        fill=_rgb((0.3, 0.24, 0.19)),
        outline=ink,
    )
    for x in np.linspace(4.6, 5.9, 9):
        y0 = 3.36 + 0.05 * sin(x * 9)
        pen.line(
            [px(x, y0), px(x + 0.03, y0 + 0.2), px(x - 0.01, y0 + 0.32)],
            fill=_rgb((0.2, 0.35, 0.15)),
            width=line,
        )
    pen.polygon([px(4.95, 3.3), px(5.3, 3.25), px(5.15, 3.45)], fill=_rgb((0.5, 0.42, 0.33)))
    boat = [(0.55, 3.2), (1.55, 3.2), (1.4, 3.38), (0.7, 3.38)]
    pen.polygon([px(*p) for p in boat], fill=_rgb((0.55, 0.25, 0.12)), outline=ink)
    pen.ellipse((*px(1.0, 2.88), *px(1.12, 3.0)), fill=_rgb((0.9, 0.7, 0.5)), outline=ink)  # the rower's head
    pen.polygon(
        [px(0.97, 3.0), px(1.15, 3.0), px(1.2, 3.2), px(0.92, 3.2)], fill=_rgb((0.2, 0.3, 0.55)), outline=ink
    )
    pen.line([px(0.5, 3.38), px(1.45, 3.02)], fill=ink, width=line)  # the oar
    pen.polygon(
        [px(0.86, 2.9), px(1.26, 2.9), px(1.12, 2.84), px(1.0, 2.84)], fill=_rgb((0.3, 0.2, 0.1))
    )  # cap

    # a glazed, hand-painted finish: slight blur of the ink, craquelure
    image = image.filter(ImageFilter.GaussianBlur(k * 0.6))
    picture = np.asarray(image).astype("f") / 255
    crackle = np.abs(_noise(height, width, 9, 11)) < 0.03
    picture = picture * (1 - 0.08 * crackle[..., None])
    small = Image.fromarray((np.clip(picture, 0, 1) * 255).astype("u1")).resize(
        (COLUMNS * tile_pixels, ROWS * tile_pixels), Image.LANCZOS
    )
    return np.asarray(small)


def _tile_rim(size):
    """How much each pixel of a tile is darkened by its grout and bevel: the same on all four sides."""
    y, x = np.mgrid[0:size, 0:size] + 0.5
    edge = np.minimum(np.minimum(x, size - x), np.minimum(y, size - y)) / size
    grout = edge < 0.018
    bevel = np.clip((0.06 - edge) / 0.042, 0, 1)
    return grout, bevel


def tile_faces(tile_pixels):
    """The 24 tiles, row by row, each the picture's square with grout, a bevel and an even glaze."""
    picture = mural(tile_pixels).astype("f") / 255
    grout, bevel = _tile_rim(tile_pixels)
    y, x = np.mgrid[0:tile_pixels, 0:tile_pixels] / tile_pixels - 0.5
    sheen = 1 + 0.05 * np.exp(-(x**2 + y**2) / 0.08)  # round, so it says nothing of which way is up
    faces = []
    for row in range(ROWS):
        for column in range(COLUMNS):
            face = picture[
                row * tile_pixels : (row + 1) * tile_pixels, column * tile_pixels : (column + 1) * tile_pixels
            ]
            face = face * sheen[..., None] * (1 - 0.35 * bevel[..., None]) + 0.06 * bevel[..., None] ** 3
            face[grout] = (0.12, 0.1, 0.08)
            faces.append((np.clip(face, 0, 1) * 255 + 0.5).astype("u1"))
    return faces


def empty_slot(tile_pixels):
    """Where a tile is missing: the mortar bed behind, scored by the trowel, in the shadow of its
    neighbours."""
    size = tile_pixels
    mortar = 0.28 + 0.05 * _noise(size, size, 6, 21) + 0.03 * _noise(size, size, 2, 22)
    y, x = np.mgrid[0:size, 0:size] / size
    scores = 0.05 * (np.sin((x + y) * 40 + 3 * _noise(size, size, 30, 23)) > 0.7)
    shade = np.clip(np.minimum(np.minimum(x, 1 - x), np.minimum(y, 1 - y)) / 0.16, 0, 1) ** 0.6
    value = (mortar - scores) * (0.45 + 0.55 * shade)
    colour = np.dstack([value * 0.95, value * 0.88, value * 0.78])
    grout, _ = _tile_rim(size)
    colour[grout] = (0.12, 0.1, 0.08)
    return (np.clip(colour, 0, 1) * 255 + 0.5).astype("u1")


def soft_shadow(width, height, blur, strength=0.6, hole=None):
    """A soft black shadow (RGBA): a rectangle's, or with `hole`=(left, top, right, bottom) the inside edge
    of an opening, dark along its rim."""
    mask = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(mask)
    if hole is None:
        pen.rectangle((blur * 2, blur * 2, width - blur * 2, height - blur * 2), fill=255)
        alpha = np.asarray(mask.filter(ImageFilter.GaussianBlur(blur))).astype("f") / 255 * strength
    else:
        pen.rectangle(hole, fill=255)
        inside = np.asarray(mask).astype("f") / 255
        blurred = np.asarray(mask.filter(ImageFilter.GaussianBlur(blur))).astype("f") / 255
        alpha = np.clip(inside * (1 - blurred) * 2, 0, 1) * strength
    rgba = np.zeros((height, width, 4), "u1")
    rgba[..., 3] = (alpha * 255 + 0.5).astype("u1")
    return rgba


# ---- the soap's engraving: the eight books as the bookcase holds them, five of them pulled out
def soap_layout(width, height):
    """Where the engraving's books go: the scale from the close-up's units, the left offset, the shelf line,
    and how much lower a pulled book stands (nearer the viewer)."""
    row = BOOKS[-1][0] + BOOKS[-1][1] / 2 - (BOOKS[0][0] - BOOKS[0][1] / 2)
    shelf = height * 0.84
    lift = 0.09 * height  # a pulled book stands nearer, drawn lower and with its top and side showing
    tallest = max(book[2] for book in BOOKS)
    scale = min(width * 0.8 / row, (shelf - lift - 0.07 * height) / tallest)
    left = (width - (row + 0.9 * lift / scale) * scale) / 2 - (BOOKS[0][0] - BOOKS[0][1] / 2) * scale
    return scale, left, shelf, lift


def soap_engraving(pixels):
    """A height map (0 to 1, 1 the soap's face) of a shelf of the eight books: the pushed-in ones cut deep,
    the pulled-out ones standing proud and forward with their tops showing, as on the shelf in the office."""
    k = 3
    width, height = pixels * k, int(pixels * 0.62) * k  # drawn three times larger, then shrunk
    canvas = Image.new("L", (width, height), 255)
    pen = ImageDraw.Draw(canvas)
    scale, left, shelf, lift = soap_layout(width, height)
    groove = max(3, int(width * 0.012))
    # the pushed-in books first, then the pulled-out ones over them, left to right
    order = [n for n in range(8) if not PULLED[n]] + [n for n in range(8) if PULLED[n]]
    for n in order:
        (centre, thick, tall, lean), out = BOOKS[n], PULLED[n]
        x0, x1 = left + (centre - thick / 2) * scale, left + (centre + thick / 2) * scale
        top = shelf - tall * scale
        drop = lift if out else 0
        corners = [(x0, shelf + drop), (x1, shelf + drop), (x1, top + drop), (x0, top + drop)]
        if lean:
            pivot = (x0, shelf + drop)
            a = radians(lean)
            corners = [
                (
                    pivot[0] + (px - pivot[0]) * cos(a) - (py - pivot[1]) * sin(a),
                    pivot[1] + (px - pivot[0]) * sin(a) + (py - pivot[1]) * cos(a),
                )
                for px, py in corners
            ]
        if out:
            depth = (lift * 0.9, -lift * 0.9)  # the receding top and side, up and to the right
            top_face = [corners[3], corners[2], (corners[2][0] + depth[0], corners[2][1] + depth[1]),
                        (corners[3][0] + depth[0], corners[3][1] + depth[1])]  # fmt: skip
            side = [corners[1], corners[2], top_face[2], (corners[1][0] + depth[0], corners[1][1] + depth[1])]
            pen.polygon(top_face, fill=150, outline=0, width=groove)
            pen.polygon(side, fill=110, outline=0, width=groove)
            pen.polygon(corners, fill=255, outline=0, width=groove)
            for band in (0.1, 0.85):  # the spine's gilt bands, cut in
                y = corners[0][1] + (corners[3][1] - corners[0][1]) * band
                pen.line(
                    [(corners[0][0] + groove * 1.5, y), (corners[1][0] - groove * 1.5, y)],
                    fill=60,
                    width=groove,
                )
        else:
            pen.polygon(corners, fill=120, outline=0, width=groove)  # set back, in shadow
    pen.line([(width * 0.04, shelf + lift), (width * 0.96, shelf + lift)], fill=0, width=groove * 2)
    small = canvas.filter(ImageFilter.GaussianBlur(k * 0.8)).resize((width // k, height // k), Image.LANCZOS)
    return np.asarray(small).astype("f") / 255


def loose_tile(face, light=(1.0, 1.0, 1.0), edge=0.07, shadow=0.16):
    """A wall tile out of the wall, seen face on, as 8-bit RGBA: its painted face (one of `tile_faces`)
    lit by `light` from the upper left, the glazed edge showing below and to the right, and a soft shadow
    where it rests.
    """
    size = face.shape[0]
    thick, blur = max(2, int(round(size * edge))), max(2, int(round(size * shadow * 0.5)))
    width = size + thick + 2 * blur
    left = top = blur
    # the face brightens towards the light and dims away from it, with a glint on its upper left bevel
    y, x = np.mgrid[0:size, 0:size] / size
    falloff = 1.08 - 0.22 * (x + y) / 2
    _, bevel = _tile_rim(size)
    glint = 0.25 * bevel * np.clip(1.2 - (x + y) * 1.5, 0, 1)
    lit = face.astype("f") / 255 * falloff[..., None] * np.array(light) + glint[..., None]
    picture = np.zeros((width, width, 4), "f")
    # the shadow: the tile's square, offset down and right, blurred
    mask = Image.new("L", (width, width), 0)
    drop = int(thick * 1.5)
    ImageDraw.Draw(mask).rectangle(
        (left + thick, top + drop, left + size + thick, top + size + drop), fill=255
    )
    picture[..., 3] = np.asarray(mask.filter(ImageFilter.GaussianBlur(blur))).astype("f") / 255 * 0.7
    # the edge: the biscuit's glazed side, a step down and right, darker than the face
    for step in range(thick, 0, -1):
        shade = 0.42 + 0.18 * step / thick
        side = np.array((0.78, 0.72, 0.62)) * np.array(light) * shade
        picture[top + step : top + step + size, left + step : left + step + size] = (*side, 1)
    picture[top : top + size, left : left + size] = np.dstack([lit, np.ones((size, size))])
    return (np.clip(picture, 0, 1) * 255 + 0.5).astype("u1")


def over(ground, picture):
    """`picture` (RGBA) laid over `ground` (RGB) of the same size, as 8-bit RGB."""
    alpha = picture[..., 3:].astype("f") / 255
    return (picture[..., :3] * alpha + ground[..., :3] * (1 - alpha) + 0.5).astype("u1")
