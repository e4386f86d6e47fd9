"""The number lock of ledge 2's first cave in cast bronze, drawn in 2D over the carved marble door that
`acr_ledges` draws. At each plate's head the counting stones are cast into the plate: a sunk field of the
plate's own bronze, dark with age, and in it a gilt stud for each stone, set in a drilled socket and
rubbed bright by hands. The wheels behind the windows are bronze drums with their numerals engraved deep
and filled black. Each count and numeral stands as large and as clear as it did on the marble.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from kit import patterns
from kit.props import acr_ledges as lock
from kit.props.acr_trail2 import even_light

STUD_RADIUS = 8.2  # the gilt boss of one counting stone (units), as wide as the marble's pits were
SOCKET_RADIUS = 9.8  # the hole it is set in
GILT = np.array((0.78, 0.56, 0.22))
NIELLO = np.array((0.03, 0.022, 0.016))  # the black filling of engraved lines
POLISHED = (np.array((0.42, 0.27, 0.1)), np.array((0.72, 0.5, 0.2)))  # a drum's bronze, dark to bright


def pool(yy, xx, torchlit=True):
    """The torch's pool of light on the door, as `acr_ledges` lights the face."""
    if not torchlit:
        return np.ones(yy.shape, "f")
    return np.clip(1.35 - np.hypot(xx - 470, (yy - 340) * 1.2) / 480, 0.22, 1.15)


def inset_box(yy, xx, x):
    """Signed distance to the sunk field at the head of the plate in column `x` (units)."""
    return lock.rounded_box(
        yy,
        xx,
        x,
        (lock.PLATE_TOP + 10 + lock.CLUE_BOTTOM) / 2,
        lock.PLATE_HALF_W - 16,
        (lock.CLUE_BOTTOM - lock.PLATE_TOP - 14) / 2,
        6,
    )


def stud_centres(x, count):
    """Where the studs of a group of `count` stand in the plate at column `x` (units), as the marble's pits
    stood."""
    rows = (count + 1) // 2
    return [(x + dx, lock.PITS_TOP + dy + (rows - 1) * lock.PIT_PITCH / 2) for dx, dy in lock.pits(count)]


def cast_counts(face, k, torchlit=True):
    """Replace the marble insets of a lock face (linear colour, 1024 by 768 units at `k` pixels a unit) by
    fields cast in the plates' bronze with the counting stones as gilt studs; returns the new face."""
    face = face.copy()
    for index, (x, count) in enumerate(zip(lock.WHEEL_X, lock.CODE)):
        # Work on the plate's head alone, with a margin for the light's slopes.
        left, right = x - lock.PLATE_HALF_W, x + lock.PLATE_HALF_W
        top, bottom = lock.PLATE_TOP, lock.CLUE_BOTTOM + 6
        columns = slice(int(round(left * k)), int(round(right * k)))
        rows = slice(int(round(top * k)), int(round(bottom * k)))
        yy, xx = (np.mgrid[rows, columns] + 0.5) / k
        field = inset_box(yy, xx, x)
        inside = field < 0
        # Dark old bronze, its bloom of green faint: the studs stand out of it at a glance.
        colours = patterns.blend(
            lock.old_bronze(yy, xx, 360 + index) * 0.6, np.array((0.12, 0.075, 0.035)), 0.55
        )
        height = -2.5 * lock.bevel(field, 3)
        # A bead cast round the field's edge.
        height += 1.0 * np.clip(1 - np.abs(field + 5) / 1.6, 0, 1)
        shine = np.full(yy.shape, 0.25, "f")
        studs = np.zeros(yy.shape, "f")
        socket = np.zeros(yy.shape, "f")
        for cx, cy in stud_centres(x, count):
            r = np.hypot(xx - cx, yy - cy)
            dome = np.sqrt(np.clip(1 - (r / STUD_RADIUS) ** 2, 0, 1))
            height += 4.5 * dome
            studs = np.maximum(studs, np.clip((STUD_RADIUS - r) * 1.5 + 0.5, 0, 1))
            socket = np.maximum(socket, np.clip((SOCKET_RADIUS - r) * 1.5 + 0.5, 0, 1))
        hole = socket * (1 - studs)
        height -= 2.0 * hole
        colours = patterns.blend(colours, NIELLO, hole * 0.9)
        rubbed = patterns.blend(
            GILT * 0.8, GILT * 1.1, np.clip(0.5 + lock.old_bronze(yy, xx, 370)[..., 0], 0, 1)
        )
        colours = patterns.blend(colours, rubbed, studs)
        shine = np.maximum(shine, studs)
        # Each stud's shadow falls on the field away from the torch.
        cast = ndimage.gaussian_filter(ndimage.shift(studs, (2.5 * k, 2.5 * k), order=1), 1.2 * k)
        colours *= (1 - 0.55 * cast * (1 - studs))[..., None]
        lit = lock.lit_relief(height, k, colours, shine) * 0.9 * pool(yy, xx, torchlit)[..., None] * lock.WARM
        face[rows, columns] = np.where(inside[..., None], lit, face[rows, columns])
    return face


def digit_strip(k):
    """The wheels' strip: numerals 0 to 9 from the top down, 86 units apart, engraved and filled black in a
    cast bronze drum turned bright, between the ribbed rims of `acr_ledges`' strip. 120 by 860 units, linear
    colour. Lit from the front, since it turns."""
    width, height = lock.STRIP_UNITS, lock.DIGIT_UNITS * 10
    yy, xx = lock.grid(width, height, k)
    rng = np.random.default_rng(380)
    size = int(2 ** np.ceil(np.log2(max(yy.shape))))
    figure = patterns.clouds(size, 1.3, rng=rng)[: yy.shape[0], : yy.shape[1]]
    # Turning marks run round the drum, down the strip.
    marks = patterns.clouds(size, 0.6, rng=rng)[0, : yy.shape[1]][None, :]
    colours = patterns.blend(*POLISHED, np.clip(0.62 + 0.25 * figure + 0.15 * marks, 0, 1))
    canvas = Image.new("L", (xx.shape[1], xx.shape[0]), 0)
    pen = ImageDraw.Draw(canvas)
    font = ImageFont.truetype(lock.SERIF, int(round(58 * k)))
    for digit in range(10):
        pen.text(
            (width / 2 * k, (digit + 0.5) * lock.DIGIT_UNITS * k),
            str(digit),
            font=font,
            fill=255,
            anchor="mm",
        )
    mark = np.asarray(canvas, "f") / 255
    colours = patterns.blend(colours, NIELLO, mark * 0.95)
    relief = -1.6 * ndimage.gaussian_filter(mark, 0.8 * k)
    # A cut line between numerals, where the drum's faces meet.
    groove = np.clip(1 - np.abs((yy / lock.DIGIT_UNITS) % 1) * lock.DIGIT_UNITS / 2, 0, 1)
    relief -= 0.5 * groove
    colours *= even_light(relief * k * 2, 0.8)[..., None]
    # The engraving's lips catch the light where the cut breaks the polished face.
    lips = np.clip(ndimage.gaussian_filter(mark, 1.2 * k) - mark, 0, 1)
    colours = patterns.blend(colours, np.array((0.9, 0.7, 0.35)), lips * 0.6)
    # The rims as the marble drum had them; only the drum between them has changed.
    plain = lock.digit_strip(k) / lock.WARM
    rim = np.abs(xx - width / 2) > lock.RIM_INNER - 1.5
    colours = np.where(rim[..., None], plain, colours)
    return colours * lock.WARM


def lock_face(k, windows_open=True, torchlit=True):
    """The lock's face, as `acr_ledges.lock_face` gives it (linear colour and alpha), with its counts cast
    in bronze; with the windows shut (the picture the cave's door wears) each window shows its bronze drum
    at 0."""
    face, alpha = lock.lock_face(k, windows_open=True, torchlit=torchlit)
    face = cast_counts(face, k, torchlit)
    if windows_open:
        return face, alpha
    yy, xx = lock.grid(1024, 768, k)
    strip = digit_strip(k)
    # Lit as the face lights a flat part of itself.
    key = np.array((-0.42, -0.5, 0.76))
    flat = 0.42 + 0.78 * key[2] / np.linalg.norm(key)
    light = flat * 0.9 * pool(yy, xx, torchlit)[..., None] * lock.WARM
    window_w, window_h = lock.WINDOW
    for x in lock.WHEEL_X:
        inside = lock.rounded_box(yy, xx, x, lock.WINDOW_Y, window_w / 2, window_h / 2, 4) < 0
        drum = np.clip(np.abs(yy - lock.WINDOW_Y) / (window_h / 2), 0, 1) ** 2.2
        rows = ((yy - lock.WINDOW_Y + lock.DIGIT_UNITS / 2) * k).astype(int).clip(0, strip.shape[0] - 1)
        columns = ((xx - x + lock.STRIP_UNITS / 2) * k).astype(int).clip(0, strip.shape[1] - 1)
        seen = strip[rows, columns] * (1 - 0.88 * drum)[..., None] * light
        face = np.where(inside[..., None], seen, face)
    return face, np.ones(alpha.shape, "f")
