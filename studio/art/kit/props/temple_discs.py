"""The six stone discs of the acropolis temple's first room, drawn flat: each carries an emblem of its own
(a trident, an amphora, a lightning bolt, a ship, an olive branch and a torch), and every emblem stands on
a line, its floor, so that its upright way is plain: a disc at any turn never looks like another turn of
itself or like another disc.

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


def _ground(pen, s, left=0.26, right=0.74):
    # The line every emblem stands on: its floor, so that a disc shows at a glance which way is down.
    _polygon(pen, [(left, 0.87), (right, 0.87), (right, 0.92), (left, 0.92)], s)


def _trident(pen, s):
    # A trident planted upright in a stepped block: three barbed prongs up, the shaft down into its base.
    _ground(pen, s)
    _polygon(pen, [(0.38, 0.8), (0.62, 0.8), (0.62, 0.87), (0.38, 0.87)], s)  # the block it stands in
    _polygon(pen, [(0.475, 0.36), (0.525, 0.36), (0.525, 0.8), (0.475, 0.8)], s)  # the shaft
    _polygon(pen, [(0.31, 0.34), (0.69, 0.34), (0.66, 0.4), (0.34, 0.4)], s)  # the crossbar
    for x in (0.31, 0.5, 0.69):  # three prongs, each a spearhead at the tip
        _polygon(pen, [(x - 0.025, 0.37), (x + 0.025, 0.37), (x + 0.025, 0.2), (x - 0.025, 0.2)], s)
        _polygon(pen, [(x - 0.06, 0.22), (x, 0.08), (x + 0.06, 0.22), (x, 0.18)], s)


def _amphora(pen, s):
    # A tall jar standing on its foot: broad shoulders high up, a narrow neck with a lip, two handles
    # looping from the neck down to the shoulders, and a body narrowing down to the foot.
    _ground(pen, s)
    body = []
    for t in np.linspace(0, 1, 30):
        y = 0.3 + 0.5 * t
        half = 0.07 + 0.17 * np.sin(np.pi * min(1, 0.25 + t * 0.95)) ** 0.7 * (1 - 0.7 * t)
        body.append((0.5 + half, y))
    _polygon(pen, [(0.45, 0.16), (0.55, 0.16), (0.56, 0.3)] + body + [(0.5, 0.8)] +
             [(1 - x, y) for x, y in body[::-1]] + [(0.44, 0.3)], s)  # fmt: skip
    _polygon(pen, [(0.4, 0.12), (0.6, 0.12), (0.58, 0.17), (0.42, 0.17)], s)  # the lip
    _polygon(pen, [(0.44, 0.79), (0.56, 0.79), (0.6, 0.87), (0.4, 0.87)], s)  # the foot
    for side in (-1, 1):  # the two handles, from the neck out and down to the shoulder
        _line(pen, [(0.5 + side * 0.05, 0.2), (0.5 + side * 0.2, 0.17), (0.5 + side * 0.25, 0.26),
                    (0.5 + side * 0.21, 0.36)], 0.035, s)  # fmt: skip


def _bolt(pen, s):
    # A storm cloud with a flat underside at the top, and out of it a bolt zigzagging down to strike the
    # ground, with sparks thrown up either side where it lands.
    for x, y, r in ((0.36, 0.22, 0.1), (0.5, 0.16, 0.13), (0.65, 0.22, 0.1), (0.44, 0.25, 0.09),
                    (0.58, 0.25, 0.09)):  # fmt: skip
        _ellipse(pen, (x - r, y - r, x + r, y + r), s)
    _polygon(pen, [(0.24, 0.27), (0.76, 0.27), (0.76, 0.32), (0.24, 0.32)], s)  # its flat underside
    _polygon(pen, [(0.44, 0.3), (0.6, 0.3), (0.52, 0.5), (0.62, 0.5), (0.47, 0.86), (0.5, 0.58),
                   (0.4, 0.58)], s)  # fmt: skip
    _ground(pen, s)
    for side in (-1, 1):  # the sparks where it strikes
        _line(pen, [(0.47 + side * 0.07, 0.83), (0.47 + side * 0.16, 0.74)], 0.03, s)
        _line(pen, [(0.47 + side * 0.1, 0.855), (0.47 + side * 0.22, 0.82)], 0.03, s)


def _ship(pen, s):
    # A galley riding the waves: a long hull with a high curled stern on the right, a mast and a square
    # sail, a pennant streaming from the masthead, oars dipping into the sea below.
    hull = [(0.12, 0.56), (0.8, 0.56), (0.86, 0.44), (0.9, 0.38), (0.86, 0.36), (0.84, 0.44), (0.78, 0.66),
            (0.22, 0.66)]  # fmt: skip
    _polygon(pen, hull, s)
    _polygon(pen, [(0.12, 0.56), (0.06, 0.6), (0.22, 0.66)], s)  # the ram at the bow
    _polygon(pen, [(0.48, 0.14), (0.52, 0.14), (0.52, 0.56), (0.48, 0.56)], s)  # the mast
    _polygon(pen, [(0.3, 0.2), (0.7, 0.2), (0.66, 0.48), (0.34, 0.48)], s)  # the sail
    _polygon(pen, [(0.52, 0.14), (0.66, 0.1), (0.52, 0.06)], s)  # the pennant
    for x in np.linspace(0.3, 0.7, 5):  # the oars
        _line(pen, [(x, 0.64), (x - 0.05, 0.77)], 0.025, s)
    # The sea: a wave crest line and the ground line beneath it.
    wave = [(0.2 + 0.6 * t, 0.8 - 0.025 * np.cos(t * 6 * np.pi)) for t in np.linspace(0, 1, 40)]
    _line(pen, wave, 0.03, s)
    _ground(pen, s, 0.22, 0.78)


def _olive_branch(pen, s):
    # An olive sprig standing upright in a little mound: a stem rising straight up, its leaves pointing up
    # along it in pairs like the barbs of an arrow, and olives hanging down on stalks beneath the lowest.
    _ground(pen, s)
    _polygon(pen, [(0.36, 0.87), (0.44, 0.8), (0.56, 0.8), (0.64, 0.87)], s)  # the mound
    _polygon(pen, [(0.48, 0.1), (0.52, 0.1), (0.525, 0.82), (0.475, 0.82)], s)  # the stem
    for k, y in enumerate((0.62, 0.5, 0.38, 0.26)):
        length = 0.2 - 0.02 * k
        for side in (-1, 1):
            tip = (0.5 + side * length, y - 0.16)
            base = (0.5, y)
            mid = ((base[0] + tip[0]) / 2, (base[1] + tip[1]) / 2)
            normal = (-(tip[1] - base[1]) * 0.22, (tip[0] - base[0]) * 0.22)
            _polygon(pen, [base, (mid[0] + normal[0], mid[1] + normal[1]), tip,
                           (mid[0] - normal[0], mid[1] - normal[1])], s)  # fmt: skip
    _polygon(pen, [(0.5, 0.04), (0.535, 0.12), (0.5, 0.17), (0.465, 0.12)], s)  # the top leaf
    for side in (-1, 1):  # two olives hanging on stalks
        x = 0.5 + side * 0.14
        _line(pen, [(0.5 + side * 0.02, 0.63), (x, 0.66)], 0.022, s)
        _ellipse(pen, (x - 0.05, 0.65, x + 0.05, 0.77), s)


def _torch(pen, s):
    # A torch standing in its bracket: a tapering handle bound with cord, a cup, and a flame of three
    # tongues licking upwards.
    _ground(pen, s)
    _polygon(pen, [(0.4, 0.87), (0.44, 0.8), (0.56, 0.8), (0.6, 0.87)], s)  # the bracket's foot
    _polygon(pen, [(0.455, 0.8), (0.545, 0.8), (0.57, 0.5), (0.43, 0.5)], s)  # the handle
    _polygon(pen, [(0.34, 0.42), (0.66, 0.42), (0.6, 0.52), (0.4, 0.52)], s)  # the cup
    for y in (0.58, 0.65, 0.72):
        _polygon(pen, [(0.43, y), (0.57, y), (0.57, y + 0.025), (0.43, y + 0.025)], s, 0)
    # The flame: three tongues rising from the cup, each round at its foot and pointed at its tip, the
    # middle one tallest and the outer two leaning out.
    for foot, radius, tip in (((0.5, 0.33), 0.1, (0.5, 0.05)), ((0.41, 0.37), 0.065, (0.33, 0.18)),
                              ((0.59, 0.37), 0.065, (0.67, 0.18))):  # fmt: skip
        x, y = foot
        _ellipse(pen, (x - radius, y - radius, x + radius, y + radius), s)
        across = np.array((tip[1] - y, x - tip[0]))
        across = across / np.hypot(*across) * radius * 0.97
        _polygon(pen, [(x + across[0], y + across[1]), tip, (x - across[0], y - across[1])], s)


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
