"""Room left's puzzles and clue, drawn flat in the lab's brass and iron, lit from the top left: the floor
door's board of six sockets round a hexagon with four home sockets either side, its eight tiles (each an
enamel disc inlaid with a shape of its own), the paper that shows six of those shapes round the hexagon, the
wall panel's fourteen glass light buttons between its two demonstration buttons and their lamps, and the
metal shutter over the room's window. Sizes and places are content units; `k` is pixels per unit.
"""

from math import cos, pi, sin

import numpy as np
from PIL import Image, ImageDraw

from kit.props.lab_lobby_top import (
    BRASS,
    IRON,
    _blur,
    _circle,
    _mask,
    _shift,
    carve,
    grade,
    light_pool,
    metal,
    raise_,
    rivets,
    tread,
)

# --- The floor: fixed by the game, in content units of the puzzle screen ---
HOMES = ((328, 216), (264, 326), (266, 456), (336, 566), (708, 217), (772, 327), (770, 456), (701, 566))
BOARD = ((520, 267), (627, 328), (626, 449), (521, 508), (412, 452), (411, 330))  # clockwise from the top
# The tile that belongs on each board point, clockwise from the top; tiles 2 and 8 belong nowhere.
ANSWER = (1, 6, 4, 7, 3, 5)
TILE_RADIUS = 44
ENAMEL = np.array((0.8, 0.79, 0.7))
INLAY = np.array((0.07, 0.09, 0.1))
INK = np.array((0.12, 0.16, 0.3))
PAPER = np.array((0.86, 0.8, 0.64))

# --- The wall: fixed by the game, in content units of the puzzle screen ---
BUTTONS = (
    (393, 216),
    (512, 216),
    (633, 216),
    (331, 324),
    (452, 324),
    (571, 324),
    (692, 324),
    (331, 443),
    (452, 443),
    (571, 443),
    (692, 443),
    (393, 555),
    (512, 555),
    (633, 555),
)
BUTTON_RADIUS = 44  # the glass; the game's touch circle reaches 52
SIDES = {"left": ((119, 420), (118, 342)), "right": ((905, 420), (905, 342))}  # demonstration button, lamp
DEMONSTRATION_HALF = 40
LAMP_HALF = 30
GLASS_DARK = np.array((0.07, 0.17, 0.17))
GLOW = np.array((0.65, 1.0, 0.92))
LAMP_LIT = np.array((1.0, 0.82, 0.4))
LAMP_DARK = np.array((0.2, 0.12, 0.05))


# --- The shapes on the tiles and the paper ---


def symbol(draw, number, centre, radius, fill=255, width=None):
    """Shape `number` (1 to 8) into a mask: a five-pointed star, a triangle, a ring, a cross, a crescent, a
    diamond, an hourglass, a square. Solid, except the ring and crescent, which are cut out of a disc.
    With `width` it is drawn as an outline of that width instead, as a pen draws it."""
    cx, cy = centre
    r = radius

    def ring_of(count, start, radii):
        return [
            (
                cx + radii[i % len(radii)] * cos(start + 2 * pi * i / count),
                cy + radii[i % len(radii)] * sin(start + 2 * pi * i / count),
            )
            for i in range(count)
        ]

    def shape(points):
        if width:
            draw.line(points + points[:1], fill=fill, width=width, joint="curve")
        else:
            draw.polygon(points, fill=fill)

    if number == 1:
        shape(ring_of(10, -pi / 2, (r, r * 0.42)))
    elif number == 2:
        shape(ring_of(3, -pi / 2, (r,)))
    elif number == 3:
        if width:
            draw.ellipse((cx - r * 0.9, cy - r * 0.9, cx + r * 0.9, cy + r * 0.9), outline=fill, width=width)
            draw.ellipse(
                (cx - r * 0.45, cy - r * 0.45, cx + r * 0.45, cy + r * 0.45), outline=fill, width=width
            )
        else:
            draw.ellipse((cx - r * 0.9, cy - r * 0.9, cx + r * 0.9, cy + r * 0.9), fill=fill)
            draw.ellipse((cx - r * 0.45, cy - r * 0.45, cx + r * 0.45, cy + r * 0.45), fill=0)
    elif number == 4:
        a, b = r * 0.3, r * 0.9
        shape(
            [
                (cx - a, cy - b),
                (cx + a, cy - b),
                (cx + a, cy - a),
                (cx + b, cy - a),
                (cx + b, cy + a),
                (cx + a, cy + a),
                (cx + a, cy + b),
                (cx - a, cy + b),
                (cx - a, cy + a),
                (cx - b, cy + a),
                (cx - b, cy - a),
                (cx - a, cy - a),
            ]
        )
    elif number == 5:
        outer = [
            (cx + r * 0.9 * cos(t), cy + r * 0.9 * sin(t)) for t in np.linspace(pi * 0.25, pi * 1.75, 40)
        ]
        inner = [
            (cx + r * 0.3 + r * 0.7 * cos(t), cy + r * 0.7 * sin(t))
            for t in np.linspace(pi * 1.62, pi * 0.38, 40)
        ]
        shape(outer + inner)
    elif number == 6:
        shape([(cx, cy - r), (cx + r * 0.62, cy), (cx, cy + r), (cx - r * 0.62, cy)])
    elif number == 7:
        shape(
            [
                (cx - r * 0.75, cy - r * 0.85),
                (cx + r * 0.75, cy - r * 0.85),
                (cx, cy),
                (cx + r * 0.75, cy + r * 0.85),
                (cx - r * 0.75, cy + r * 0.85),
                (cx, cy),
            ]
        )
    else:
        a = r * 0.72
        shape([(cx - a, cy - a), (cx + a, cy - a), (cx + a, cy + a), (cx - a, cy + a)])


# --- The floor ---


def _socket(face, points, radius, k):
    h, w = face.shape[:2]
    cut = _mask((w, h), lambda d: [d.ellipse(_circle(p, radius, k), fill=255) for p in points] and None)
    return carve(face, cut, k, 1.1)


def floor_background(k, seed=41):
    """The floor puzzle's picture, RGB: the floor door's brass plate on its tread, the hexagon engraved
    between the six board sockets, and four home sockets in an iron tray either side."""
    width, height = int(1024 * k), int(768 * k)
    face = tread(width, height, k, seed)
    plate = _mask(
        (width, height),
        lambda d: d.rounded_rectangle([v * k for v in (196, 150, 840, 628)], radius=30 * k, fill=255),
    )
    shadow = np.clip(_blur(_shift(plate, 8 * k, 10 * k), 10 * k) - plate, 0, 1)
    face = face * (1 - 0.7 * shadow[..., None])
    brass = metal(width, height, BRASS, seed + 1)
    face = face * (1 - plate[..., None]) + brass * plate[..., None]
    for x0, x1 in ((206, 392), (646, 828)):
        tray = _mask(
            (width, height),
            lambda d, x0=x0, x1=x1: d.rounded_rectangle(
                [x0 * k, 166 * k, x1 * k, 612 * k], radius=20 * k, fill=255
            ),
        )
        face = face * (1 - 0.55 * tray[..., None]) + (IRON * 1.6)[None, None, :] * 0.45 * tray[..., None]
        face = carve(
            face,
            _mask(
                (width, height),
                lambda d, x0=x0, x1=x1: d.rounded_rectangle(
                    [x0 * k, 166 * k, x1 * k, 612 * k], radius=20 * k, outline=255, width=int(3 * k)
                ),
            ),
            k,
            0.8,
        )
    ring = [(x * k, y * k) for x, y in BOARD]
    lines = _mask(
        (width, height), lambda d: d.line(ring + ring[:1], fill=255, width=int(5 * k), joint="curve")
    )
    face = carve(face, lines, k, 0.9)
    centre = np.mean(BOARD, axis=0)
    spokes = _mask(
        (width, height),
        lambda d: [
            d.line((centre[0] * k, centre[1] * k, x * k, y * k), fill=255, width=int(2 * k)) for x, y in BOARD
        ]
        and None,
    )
    face = carve(face, spokes, k, 0.4)
    face = _socket(face, BOARD, TILE_RADIUS + 4, k)
    face = _socket(face, HOMES, TILE_RADIUS + 4, k)
    face = rivets(face, [(222, 176), (814, 176), (222, 602), (814, 602), (518, 164), (518, 614)], k, 7)
    face = face * light_pool(width, height, k, (480, 300), 700)[..., None]
    return grade(face)


def tile(number, k, seed=50):
    """Tile `number`'s picture, RGBA: a pale enamel disc in a brass rim, its shape inlaid in dark iron, with
    its shadow."""
    size = int(2 * (TILE_RADIUS + 6) * k)
    centre = (TILE_RADIUS + 6, TILE_RADIUS + 6)
    disc = _mask((size, size), lambda d: d.ellipse(_circle(centre, TILE_RADIUS, k), fill=255))
    enamel = _mask((size, size), lambda d: d.ellipse(_circle(centre, TILE_RADIUS - 7, k), fill=255))
    face = raise_(metal(size, size, BRASS, seed + number), disc, k, height=0.5)
    y, x = np.mgrid[0:size, 0:size] / k
    shade = 0.86 + 0.22 * np.clip(1 - np.hypot(x - centre[0] + 12, y - centre[1] + 12) / 60, 0, 1)
    face = face * (1 - enamel[..., None]) + (ENAMEL[None, None, :] * shade[..., None]) * enamel[..., None]
    mark = _mask((size, size), lambda d: symbol(d, number, (centre[0] * k, centre[1] * k), 25 * k))
    face = face * (1 - mark[..., None]) + INLAY[None, None, :] * mark[..., None]
    face = face + 0.18 * np.clip(_blur(mark, k) - _shift(_blur(mark, k), 1.5 * k, 1.5 * k), 0, 1)[..., None]
    shadow = np.clip(_blur(_shift(disc, 3 * k, 4 * k), 3 * k) - disc, 0, 1) * 0.6
    alpha = np.clip(disc + shadow, 0, 1)
    colour = face * disc[..., None] / np.maximum(alpha, 1e-3)[..., None]
    return np.dstack([grade(colour), (alpha * 255).astype("u1")])


# --- The paper ---


def paper_face(width, seed=43):
    """The paper, RGBA floats, `width` pixels wide and three quarters as high: creased, stained sheet with
    the hexagon drawn in ink, a round mark at each corner holding the shape that belongs there."""
    height = int(width * 0.75)
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:height, 0:width] / width
    blotch = (
        np.asarray(
            Image.fromarray((rng.random((12, 16)) * 255).astype("u1")).resize((width, height), Image.BICUBIC),
            "f",
        )
        / 255
    )
    face = PAPER[None, None, :] * (
        0.86 + 0.14 * blotch[..., None] - 0.25 * (np.hypot(x - 0.5, y - 0.375) ** 2)[..., None]
    )
    # the folds, across and down the middle
    fold = np.exp(-(((x - 0.5) * width / 3) ** 2)) + np.exp(-(((y - 0.375) * width / 3) ** 2))
    face = face * (1 - 0.07 * fold[..., None])
    # the hexagon, drawn within the middle of the sheet as the board stands on the floor door
    centre = np.mean(BOARD, axis=0)
    spread = width * 0.0017

    def place(point):
        return (width / 2 + (point[0] - centre[0]) * spread, height * 0.52 + (point[1] - centre[1]) * spread)

    corners = [place(p) for p in BOARD]
    pen = max(2, width // 220)
    ink = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(ink)
    draw.line(corners + corners[:1], fill=255, width=pen, joint="curve")
    r = 44 * spread
    for corner, number in zip(corners, ANSWER):
        draw.ellipse(
            (corner[0] - r, corner[1] - r, corner[0] + r, corner[1] + r), fill=0, outline=255, width=pen
        )
        symbol(draw, number, corner, r * 0.62)
    # an arrow above, pointing at the top corner, so the sheet cannot be read upside down
    top = place(BOARD[0])
    tip = top[1] - r - height * 0.03
    draw.polygon(
        [
            (top[0], tip),
            (top[0] - width * 0.018, tip - height * 0.05),
            (top[0] + width * 0.018, tip - height * 0.05),
        ],
        fill=255,
    )
    ink = np.asarray(ink, "f") / 255
    face = face * (1 - 0.85 * ink[..., None]) + INK[None, None, :] * 0.85 * ink[..., None]
    # ragged edges
    edge = np.minimum.reduce([x, 1 - x, (y * width / height), 1 - y * width / height]) * width
    alpha = np.clip(edge - 2 - 2 * rng.random((height, width)), 0, 1)
    return np.dstack([np.clip(face, 0, 1), alpha])


def paper_item(k):
    """The paper as it lies on the floor, RGBA: the sheet, a little curled, with its shadow."""
    width = int(64 * k)
    face = paper_face(width * 2)
    small = Image.fromarray((face * 255 + 0.5).astype("u1"), "RGBA").resize(
        (width, int(width * 0.75)), Image.LANCZOS
    )
    sheet = np.asarray(small, "f") / 255
    pad = int(4 * k)
    h, w = sheet.shape[:2]
    canvas = np.zeros((h + 2 * pad, w + 2 * pad, 4), "f")
    shape = np.zeros(canvas.shape[:2], "f")
    shape[pad : pad + h, pad : pad + w] = sheet[..., 3]
    shadow = np.clip(_blur(_shift(shape, 2 * k, 3 * k), 2 * k) - shape, 0, 1) * 0.55
    canvas[pad : pad + h, pad : pad + w, :3] = sheet[..., :3]
    alpha = np.clip(shape + shadow, 0, 1)
    colour = canvas[..., :3] * shape[..., None] / np.maximum(alpha, 1e-3)[..., None]
    return np.dstack([grade(colour), (alpha * 255).astype("u1")])


def paper_clue(k):
    """The clue viewer's picture of the paper, RGB: the sheet flat on the dark iron of the lab's bench."""
    width, height = int(1024 * k), int(768 * k)
    bench = metal(width, height, IRON * 1.4, 44, brushed=False)
    bench = bench * light_pool(width, height, k, (512, 330), 620, 0.6)[..., None]
    sheet = paper_face(int(820 * k))
    h, w = sheet.shape[:2]
    top, left = (height - h) // 2, (width - w) // 2
    shape = np.zeros((height, width), "f")
    shape[top : top + h, left : left + w] = sheet[..., 3]
    bench = bench * (1 - 0.6 * np.clip(_blur(_shift(shape, 8 * k, 10 * k), 10 * k) - shape, 0, 1))[..., None]
    region = bench[top : top + h, left : left + w]
    region[:] = sheet[..., :3] * sheet[..., 3:] + region * (1 - sheet[..., 3:])
    return grade(bench)


# --- The wall ---


def wall_background(k, seed=45):
    """The wall puzzle's picture, RGB: riveted iron, the brass panel with its fourteen dark glass buttons,
    and either side a column holding a dark lamp over an empty socket for the demonstration button."""
    width, height = int(1024 * k), int(768 * k)
    face = metal(width, height, IRON * 1.5, seed, brushed=False)
    seams = _mask(
        (width, height),
        lambda d: [d.line((x * k, 0, x * k, height), fill=255, width=int(2 * k)) for x in (236, 788)]
        and None,
    )
    face = carve(face, seams, k, 0.5)
    panel = _mask(
        (width, height),
        lambda d: d.rounded_rectangle([v * k for v in (250, 140, 774, 630)], radius=40 * k, fill=255),
    )
    shadow = np.clip(_blur(_shift(panel, 8 * k, 10 * k), 10 * k) - panel, 0, 1)
    face = face * (1 - 0.7 * shadow[..., None])
    face = face * (1 - panel[..., None]) + metal(width, height, BRASS, seed + 1) * panel[..., None]
    border = _mask(
        (width, height),
        lambda d: d.rounded_rectangle(
            [v * k for v in (266, 156, 758, 614)], radius=30 * k, outline=255, width=int(3 * k)
        ),
    )
    face = carve(face, border, k, 0.8)
    for column in (119, 905):
        plate = _mask(
            (width, height),
            lambda d, c=column: d.rounded_rectangle(
                [(c - 62) * k, 270 * k, (c + 62) * k, 490 * k], radius=24 * k, fill=255
            ),
        )
        face = face * (1 - 0.7 * np.clip(_blur(_shift(plate, 6 * k, 8 * k), 8 * k) - plate, 0, 1))[..., None]
        face = (
            face * (1 - plate[..., None])
            + metal(width, height, BRASS * 0.9, seed + column) * plate[..., None]
        )
    face = rivets(face, [(270, 160), (754, 160), (270, 610), (754, 610)], k, 7)
    face = rivets(face, [(c + dx, y) for c in (119, 905) for dx in (-44, 44) for y in (290, 470)], k, 5)
    for centre in BUTTONS:
        face = glass_button(face, centre, k, lit=False)
    for button, lamp_at in SIDES.values():
        face = lamp(face, lamp_at, k, lit=False)
        face = carve(
            face, _mask((width, height), lambda d, b=button: d.ellipse(_circle(b, 30, k), fill=255)), k, 1.4
        )
    face = face * light_pool(width, height, k, (500, 250), 700, 0.5)[..., None]
    return grade(face)


def glass_button(face, centre, k, lit):
    """A light button: a domed glass lens in a brass ring, dark, or glowing when `lit`."""
    h, w = face.shape[:2]
    ring = _mask((w, h), lambda d: d.ellipse(_circle(centre, BUTTON_RADIUS + 6, k), fill=255))
    lens = _mask((w, h), lambda d: d.ellipse(_circle(centre, BUTTON_RADIUS - 4, k), fill=255))
    face = raise_(face, ring, k, height=0.6)
    y, x = np.mgrid[0:h, 0:w] / k
    r = np.hypot(x - centre[0], y - centre[1]) / BUTTON_RADIUS
    colour = GLOW * 1.3 if lit else GLASS_DARK
    glass = colour[None, None, :] * (1.15 - 0.55 * np.clip(r, 0, 1))[..., None]
    spark = np.clip(1 - np.hypot(x - centre[0] + 14, y - centre[1] + 16) / 9, 0, 1)
    glass = glass + 0.5 * spark[..., None]
    return face * (1 - lens[..., None]) + glass * lens[..., None]


def lamp(face, at, k, lit):
    """A lamp over a demonstration button: a brass cup holding an amber lens, dark or burning."""
    h, w = face.shape[:2]
    cup = _mask((w, h), lambda d: d.ellipse(_circle(at, 26, k), fill=255))
    lens = _mask((w, h), lambda d: d.ellipse(_circle(at, 18, k), fill=255))
    face = raise_(face, cup, k, height=0.6)
    y, x = np.mgrid[0:h, 0:w] / k
    r = np.hypot(x - at[0], y - at[1])
    if lit:
        glass = LAMP_LIT[None, None, :] * (1.7 - 0.7 * np.clip(r / 18, 0, 1))[..., None] + 0.25
        face = face + 1.1 * (np.clip(1 - r / (LAMP_HALF - 1), 0, 1) ** 2)[..., None] * LAMP_LIT[None, None, :]
    else:
        glass = LAMP_DARK[None, None, :] * (1.1 - 0.4 * np.clip(r / 18, 0, 1))[..., None]
    glass = glass + 0.5 * np.clip(1 - np.hypot(x - at[0] + 6, y - at[1] + 6) / 5, 0, 1)[..., None]
    return face * (1 - lens[..., None]) + glass * lens[..., None]


def glow(k):
    """A light button's glow, RGBA: the lens burning pale green-white, its light spilling on the ring."""
    half = BUTTON_RADIUS + 22
    size = int(2 * half * k)
    y, x = np.mgrid[0:size, 0:size] / k - half
    r = np.hypot(x, y)
    core = np.clip((BUTTON_RADIUS - 4 - r) / 2, 0, 1)
    halo = np.clip(1 - r / half, 0, 1) ** 2
    alpha = np.clip(core * 0.92 + halo * 0.8, 0, 1)
    colour = GLOW[None, None, :] * (1.1 - 0.35 * np.clip(r / BUTTON_RADIUS, 0, 1))[..., None]
    colour = colour + 0.35 * np.clip(1 - np.hypot(x + 14, y + 16) / 12, 0, 1)[..., None]
    return np.dstack([grade(colour), (alpha * 255).astype("u1")])


# --- The room's shutter ---


def shutter(k, seed=47):
    """The metal shutter over room left's window, RGBA: heavy iron slats between two guide bars, a brass
    lifting bar along its foot, lit from above; 190 by 300 units."""
    width, height = int(190 * k), int(300 * k)
    face = metal(width, height, IRON * 1.8, seed, brushed=False)
    y, x = np.mgrid[0:height, 0:width] / k
    slat = (y % 30) / 30
    face = face * (0.75 + 0.35 * np.sin(slat * pi))[..., None]
    face = face * (1.15 - 0.45 * y / 300)[..., None]
    rails = (x < 14) | (x > 176)
    face = np.where(rails[..., None], face * 0.6 + 0.05, face)
    bar = _mask(
        (width, height),
        lambda d: d.rounded_rectangle([20 * k, 268 * k, 170 * k, 288 * k], radius=8 * k, fill=255),
    )
    face = raise_(face, bar, k, height=0.6)
    face = rivets(
        face, [(7, yy) for yy in range(20, 300, 40)] + [(183, yy) for yy in range(20, 300, 40)], k, 4
    )
    return np.dstack([grade(face), np.full((height, width), 255, "u1")])
