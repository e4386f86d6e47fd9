"""The six stone discs of the acropolis temple's first room, drawn flat: each carries an emblem of its own
(a trident, an amphora, a lightning bolt, a ship, an olive branch and a torch) whose upright way is plain,
so that a disc turned a quarter turn never looks like another turn of itself or like another disc.

The island tower's corkboard shows the six at the angles that open the temple; the temple's sockets and
its disc close-ups draw the same discs from here, so the clue and the puzzle cannot disagree. Angles are
degrees clockwise, as the game turns the discs.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit import patterns

# The angle each disc must stand at to open the way on to the second temple.
TARGET_TURNS = {1: 90, 2: 0, 3: 270, 4: 0, 5: 180, 6: 90}
EMBLEM_NAMES = {1: "trident", 2: "amphora", 3: "lightning bolt", 4: "ship", 5: "olive branch", 6: "torch"}
# Where each disc's socket stands on the ring round the temple's medallion, in degrees clockwise from the
# top: the corkboard pins its drawings in the same ring, so the player can match them socket by socket.
SOCKET_BEARINGS = {1: 34, 2: 90, 3: 146, 4: 214, 5: 270, 6: 326}


def srgb(linear):
    return (np.clip(linear, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


def _polygon(pen, points, size, fill=255):
    pen.polygon([(x * size, y * size) for x, y in points], fill=fill)


def _ellipse(pen, box, size, fill=255):
    pen.ellipse([v * size for v in box], fill=fill)


def _line(pen, points, width, size, fill=255):
    pen.line(
        [(x * size, y * size) for x, y in points], fill=fill, width=max(1, int(width * size)), joint="curve"
    )


def _trident(pen, s):
    _polygon(pen, [(0.47, 0.36), (0.53, 0.36), (0.53, 0.86), (0.47, 0.86)], s)  # the shaft
    _polygon(pen, [(0.42, 0.86), (0.58, 0.86), (0.56, 0.9), (0.44, 0.9)], s)  # its butt
    _polygon(pen, [(0.3, 0.34), (0.7, 0.34), (0.7, 0.4), (0.3, 0.4)], s)  # the crossbar
    for x in (0.3, 0.5, 0.7):  # three prongs, barbed at the tips
        _polygon(pen, [(x - 0.03, 0.4), (x + 0.03, 0.4), (x + 0.03, 0.2), (x, 0.1), (x - 0.03, 0.2)], s)
        _polygon(pen, [(x - 0.03, 0.2), (x - 0.07, 0.22), (x - 0.03, 0.15)], s)


def _amphora(pen, s):
    body = []
    for t in np.linspace(0, 1, 30):
        y = 0.3 + 0.58 * t
        half = 0.06 + 0.16 * np.sin(np.pi * min(1, t * 1.25)) ** 0.8 * (1 - 0.6 * t)
        body.append((0.5 + half, y))
    _polygon(pen, [(0.44, 0.14), (0.56, 0.14), (0.55, 0.3)] + body + [(0.5, 0.9)] +
             [(1 - x, y) for x, y in body[::-1]] + [(0.45, 0.3)], s)  # fmt: skip
    _polygon(pen, [(0.39, 0.11), (0.61, 0.11), (0.61, 0.15), (0.39, 0.15)], s)  # the lip
    _polygon(pen, [(0.43, 0.88), (0.57, 0.88), (0.6, 0.92), (0.4, 0.92)], s)  # the foot
    for side in (-1, 1):  # the two handles, from the neck to the shoulder
        _line(pen, [(0.5 + side * 0.05, 0.2), (0.5 + side * 0.2, 0.19), (0.5 + side * 0.22, 0.3),
                    (0.5 + side * 0.18, 0.4)], 0.035, s)  # fmt: skip


def _bolt(pen, s):
    # A lightning bolt striking down to the lower left, broad at the top and sharp at its foot.
    _polygon(
        pen,
        [(0.5, 0.08), (0.72, 0.08), (0.56, 0.4), (0.68, 0.4), (0.32, 0.92), (0.44, 0.5), (0.32, 0.5)],
        s,
    )


def _ship(pen, s):
    # A galley: a long hull with a high curled stern on the right, a mast and a square sail, oars below.
    hull = [(0.12, 0.62), (0.8, 0.62), (0.86, 0.5), (0.9, 0.44), (0.86, 0.42), (0.84, 0.5), (0.78, 0.72),
            (0.22, 0.72)]  # fmt: skip
    _polygon(pen, hull, s)
    _polygon(pen, [(0.12, 0.62), (0.06, 0.66), (0.22, 0.72)], s)  # the ram at the bow
    _polygon(pen, [(0.48, 0.14), (0.52, 0.14), (0.52, 0.62), (0.48, 0.62)], s)  # the mast
    _polygon(pen, [(0.3, 0.2), (0.7, 0.2), (0.66, 0.5), (0.34, 0.5)], s)  # the sail
    _polygon(pen, [(0.52, 0.14), (0.64, 0.1), (0.52, 0.06)], s)  # a pennant streaming to the right
    for x in np.linspace(0.3, 0.7, 5):
        _line(pen, [(x, 0.7), (x - 0.06, 0.84)], 0.025, s)


def _olive_branch(pen, s):
    # An olive sprig: a stem rising from the lower left and bending right, leaves paired along it, and
    # two olives hanging below its middle.
    stem = [(0.3 + 0.36 * t + 0.08 * np.sin(np.pi * t), 0.9 - 0.78 * t) for t in np.linspace(0, 1, 20)]
    _line(pen, stem, 0.045, s)
    for k, t in enumerate(np.linspace(0.2, 0.92, 6)):
        x, y = stem[int(t * 19)]
        side = -1 if k % 2 else 1
        tip = (x + side * 0.19, y - 0.09)
        mid = ((x + tip[0]) / 2, (y + tip[1]) / 2)
        normal = (-(tip[1] - y) * 0.3, (tip[0] - x) * 0.3)
        _polygon(pen, [(x, y), (mid[0] + normal[0], mid[1] + normal[1]), tip,
                       (mid[0] - normal[0], mid[1] - normal[1])], s)  # fmt: skip
    x, y = stem[-1]
    _polygon(pen, [(x, y + 0.02), (x + 0.05, y - 0.06), (x - 0.02, y - 0.1)], s)  # the top leaf
    for dx, dy in ((0.1, 0.06), (0.02, 0.1)):
        x, y = stem[9]
        _ellipse(pen, (x + dx - 0.04, y + dy - 0.04, x + dx + 0.04, y + dy + 0.05), s)


def _torch(pen, s):
    # A torch: a tapering handle bound with cord, a cup, and a flame leaning left as if carried.
    _polygon(pen, [(0.46, 0.9), (0.54, 0.9), (0.57, 0.5), (0.43, 0.5)], s)
    _polygon(pen, [(0.36, 0.42), (0.64, 0.42), (0.58, 0.52), (0.42, 0.52)], s)  # the cup
    for y in (0.6, 0.68, 0.76):
        _polygon(pen, [(0.43, y), (0.57, y), (0.57, y + 0.025), (0.43, y + 0.025)], s, 0)
    flame = []
    for t in np.linspace(0, 2 * np.pi, 40):
        r = 0.13 + 0.03 * np.sin(3 * t)
        x = 0.5 + r * np.sin(t) * 0.9
        y = 0.3 - r * np.cos(t) * 1.2
        lean = (0.3 - y) * 0.6  # the top blows over to the left
        flame.append((x - lean, min(y, 0.41)))
    _polygon(pen, flame, s)
    _polygon(pen, [(0.44, 0.3), (0.5, 0.06), (0.47, 0.24)], s)  # a tongue of flame


_EMBLEMS = {1: _trident, 2: _amphora, 3: _bolt, 4: _ship, 5: _olive_branch, 6: _torch}


def emblem_mask(number, pixels, supersample=4):
    """Disc `number`'s emblem, upright, as a 0-to-1 mask of `pixels` square, the emblem filling the middle
    four fifths."""
    size = pixels * supersample
    canvas = Image.new("L", (size, size), 0)
    _EMBLEMS[number](ImageDraw.Draw(canvas), size)
    mask = np.asarray(canvas.resize((pixels, pixels), Image.LANCZOS), "f") / 255
    # Shrunk a little towards the middle, so the emblem stays clear of the disc's rim.
    return ndimage.zoom(np.pad(mask, pixels // 10), pixels / (pixels + 2 * (pixels // 10)), order=1)[
        :pixels, :pixels
    ]


def turned(picture, turn):
    """A square picture (mask or colour) turned `turn` degrees clockwise about its centre."""
    quarter = int(round(turn / 90)) % 4
    if abs(turn - 90 * round(turn / 90)) < 1e-6:
        return np.rot90(picture, -quarter, axes=(0, 1)).copy()
    return ndimage.rotate(picture, -turn, axes=(1, 0), reshape=False, order=1)


def disc_picture(number, pixels, turn=0, seed=0):
    """Disc `number` as an RGBA picture (sRGB bytes) of `pixels` square, turned `turn` degrees clockwise:
    warm marble with a raised rim, the emblem standing out in bronze. Lit evenly from the front, so its
    shading never tells which way it stands; only the emblem does."""
    rng = np.random.default_rng(100 + number + seed)
    yy, xx = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    radius = np.hypot(xx, yy) / (pixels / 2)
    alpha = np.clip((1 - radius) * pixels / 2, 0, 1)
    size = int(2 ** np.ceil(np.log2(pixels)))
    veins = patterns.clouds(size, 1.2, rng=rng)[:pixels, :pixels]
    fine = patterns.clouds(size, 0.7, rng=rng)[:pixels, :pixels]
    stone = patterns.blend(
        (0.46, 0.41, 0.33), (0.7, 0.65, 0.55), np.clip(0.55 + 0.18 * veins + 0.1 * fine, 0, 1)
    )
    emblem = turned(emblem_mask(number, pixels), turn)
    height = np.clip((1 - radius) / 0.05, 0, 1) * 0.6  # the bevelled edge
    height += 0.5 * np.exp(-(((radius - 0.86) / 0.03) ** 2))  # a raised ring inside the rim
    height += 0.9 * ndimage.gaussian_filter(emblem, pixels / 300)
    gy, gx = np.gradient(height * pixels / 60)
    shade = 1 / (1 + 0.9 * np.hypot(gx, gy))
    bronze = patterns.blend((0.22, 0.12, 0.04), (0.55, 0.36, 0.12), np.clip(0.6 + 0.3 * fine, 0, 1))
    colours = patterns.blend(stone, bronze, emblem)
    ring = np.exp(-(((radius - 0.86) / 0.025) ** 2))
    colours = patterns.blend(colours, bronze * 0.9, ring * 0.8)
    colours *= shade[..., None] * (0.75 + 0.25 * np.clip(1 - radius, 0, 1) ** 0.3)[..., None]
    return np.dstack([srgb(colours), (alpha * 255 + 0.5).astype("u1")])


def disc_drawing(number, pixels, turn=0):
    """Disc `number` sketched in ink, turned `turn` degrees clockwise: its outline, its rim ring and its
    emblem filled in, as a 0-to-1 ink mask for a drawing on paper."""
    yy, xx = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    radius = np.hypot(xx, yy) / (pixels / 2)
    width = 3.0 / pixels
    outline = np.clip(1 - np.abs(radius - 0.97) / width, 0, 1)
    rim = np.clip(1 - np.abs(radius - 0.86) / (width * 0.6), 0, 1) * 0.7
    emblem = turned(emblem_mask(number, pixels), turn)
    return np.maximum.reduce([outline, rim, emblem * 0.92])
