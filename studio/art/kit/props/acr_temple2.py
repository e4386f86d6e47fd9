"""Temple 2's own pieces: the carving of the pedestal's tile slab (its drawing, which the puzzle screen's
modelled slab and tiles carry, and a flat picture of it whole for the medallion the room shows on the
shrine's lintel and for the hall's bronze sun), the big bronze cage and the small one, the cable with its
hook, the brass weight, and the pedestal shrine.

The carving runs across the whole slab, tiles and surround alike: a sun in the middle tile, six broad gilded
rays out through the ring tiles to the rim, six thin rays between them through the gaps, and a gilded halo
through every ring tile's middle, beaded either side of each ray. A ring tile's ray shows where it belongs
(it must meet the groove that carries it on beyond the tile) and its arc of the halo which way it curves.
"""

import numpy as np
from PIL import Image, ImageDraw

from kit.props import acr_trail2 as carving

# Fixed by the game, in the puzzle screen's content units: place n is where tile n belongs; a tile's touch
# circle has radius 74.
PLACES = [(512, 224), (652, 304), (652, 464), (512, 544), (372, 464), (372, 304), (512, 384)]
CENTRE = (512, 384)
TILE_RADIUS = 74
SOCKET_RADIUS = 77
SLAB_RADIUS = 268
HALO_RADIUS = 161
GOLD = np.array((0.78, 0.52, 0.16))


def bearing_of(place):
    x, y = place[0] - CENTRE[0], place[1] - CENTRE[1]
    return np.degrees(np.arctan2(x, -y))


def drawing(k):
    """The carving as a mask over the whole screen, 0 to 1, and its depth (gilded grooves are cut)."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    s = 4  # supersampled
    canvas = Image.new("L", (width * s, height * s), 0)
    pen = ImageDraw.Draw(canvas)
    cx, cy = CENTRE[0] * k * s, CENTRE[1] * k * s

    def point(radius, degrees):
        a = np.radians(degrees)
        return cx + radius * k * s * np.sin(a), cy - radius * k * s * np.cos(a)

    # The six broad rays: tapering wedges from the sun's face out to the rim, each with a spine groove.
    for place in PLACES[:6]:
        b = bearing_of(place)
        pen.polygon([point(46, b - 9), point(SLAB_RADIUS - 18, b - 2.2), point(SLAB_RADIUS - 8, b),
                     point(SLAB_RADIUS - 18, b + 2.2), point(46, b + 9)], fill=255)  # fmt: skip
        pen.line([point(60, b), point(SLAB_RADIUS - 24, b)], fill=0, width=int(3 * k * s))
    # The thin rays between them, through the gaps between the ring tiles.
    for place in PLACES[:6]:
        b = bearing_of(place) + 30
        pen.polygon([point(50, b - 3), point(SLAB_RADIUS - 14, b - 0.6), point(SLAB_RADIUS - 14, b + 0.6),
                     point(50, b + 3)], fill=255)  # fmt: skip
    # The halo through the ring tiles' middles, and a second, finer ring near the rim.
    for radius, thickness in ((HALO_RADIUS, 9), (SLAB_RADIUS - 34, 4)):
        r = radius * k * s
        pen.ellipse([cx - r, cy - r, cx + r, cy + r], outline=255, width=int(thickness * k * s))
    # Beads on the halo between the rays: one dot each side of every ray, where the halo meets the thin
    # rays, so the halo's arc on a tile runs from bead to bead.
    for place in PLACES[:6]:
        for offset in (-15, 15):
            x, y = point(HALO_RADIUS, bearing_of(place) + offset)
            r = 7 * k * s
            pen.ellipse([x - r, y - r, x + r, y + r], fill=255)
    # The sun: a disc with a face of two eyes and a smile, and a rim of short flames.
    r = 44 * k * s
    pen.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    r = 34 * k * s
    pen.ellipse([cx - r, cy - r, cx + r, cy + r], fill=0)
    for ex in (-13, 13):
        x, y = cx + ex * k * s, cy - 8 * k * s
        r = 5 * k * s
        pen.ellipse([x - r, y - r, x + r, y + r], fill=255)
    r = 17 * k * s
    pen.arc([cx - r, cy - r + 2 * k * s, cx + r, cy + r + 2 * k * s], 30, 150, fill=255, width=int(4 * k * s))
    for flame in range(24):
        b = flame * 15 + 7.5
        pen.polygon([point(46, b - 4), point(60, b), point(46, b + 4)], fill=255)
    mask = np.asarray(canvas.resize((width, height), Image.LANCZOS), "f") / 255
    return mask


def slab(k):
    """The slab and the floor far beneath it, linear colour and relief, the carving whole (as solved)."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    distance = np.hypot(xx - CENTRE[0], yy - CENTRE[1])
    colours = carving.stone(height, width, 217, (0.5, 0.42, 0.32), (0.76, 0.67, 0.55), 1.3)
    carved = drawing(k)
    relief = -6 * carved
    # The slab's moulded rim, and the dark drop to the temple floor beyond it.
    relief += 18 * np.clip(1 - np.abs(distance - SLAB_RADIUS + 10) / 12, 0, 1) ** 0.5
    relief += 10 * np.clip((SLAB_RADIUS + 14 - distance) / 8, 0, 1) * (distance > SLAB_RADIUS - 2)
    colours = (
        colours * (1 - carved[..., None])
        + GOLD * carved[..., None] * (0.85 + 0.3 * colours.mean(-1))[..., None]
    )
    floor = carving.stone(height, width, 218, (0.1, 0.07, 0.05), (0.2, 0.14, 0.1), 3)
    beyond = np.clip((distance - SLAB_RADIUS - 12) / 3, 0, 1)[..., None]
    glow = np.clip(1.2 - distance / 700, 0.45, 1.1)  # torchlight pooled on the slab
    shade = carving.even_light(relief, 0.5) * glow
    colours = colours * shade[..., None]
    colours = colours * (1 - beyond) + floor * beyond * np.clip(1.4 - distance / 500, 0.2, 1)[..., None]
    return colours, yy, xx


def medallion_picture(pixels=512):
    """The slab's carving as a square picture (linear colour), tiles home: the face of the medallion the
    room shows on the pedestal, the same carving as the puzzle screen's, seen from afar."""
    k = pixels / (2 * SLAB_RADIUS + 16)
    colours, _, _ = slab(1.5)
    half = SLAB_RADIUS + 8
    x0, y0 = int(round((CENTRE[0] - half) * 1.5)), int(round((CENTRE[1] - half) * 1.5))
    side = int(round(2 * half * 1.5))
    crop = colours[y0 : y0 + side, x0 : x0 + side]
    picture = Image.fromarray(carving.srgb(crop)).resize((pixels, pixels), Image.LANCZOS)
    del k
    return (np.asarray(picture, "f") / 255) ** 2.2


# ---- the models, in metres with z up, facing the camera along -y


def _bar_cage(width, depth, height, spacing, bar, material, split_y):
    """A box cage of round bars standing on z=0 about the origin: vertical bars round its four sides, three
    bands and a low pyramid roof with a lifting ring. Returns (front, back) lists: the parts nearer the
    camera than `split_y`, and the others, so that what the cage holds can be drawn between them."""
    from kit.shapes import box, ring, tube

    front, back = [], []
    w, d = width / 2, depth / 2

    def keep(made, y):
        (front if y < split_y else back).append(made)

    for side_y in (-d, d):
        for x in np.arange(-w, w + 1e-6, spacing):
            keep(tube([(x, side_y, 0), (x, side_y, height)], bar, material, 0, 8), side_y)
    for side_x in (-w, w):
        for y in np.arange(-d + spacing, d - 1e-6, spacing):
            keep(tube([(side_x, y, 0), (side_x, y, height)], bar, material, 0, 8), y)
    band = bar * 1.6
    for z in (0.04, height * 0.5, height - 0.04):
        keep(box(-w - band, w + band, -d - band, -d + band, z - band * 2, z + band * 2, material, 0.004), -d)
        keep(box(-w - band, w + band, d - band, d + band, z - band * 2, z + band * 2, material, 0.004), d)
        for side_x in (-w, w):
            keep(box(side_x - band, side_x + band, -d, d, z - band * 2, z + band * 2, material, 0.004), 0)
    # The roof: four ribs from the corners up to a hub, and the ring the chain lifts it by.
    hub = (0, 0, height + 0.35)
    for sx in (-1, 1):
        for sy in (-1, 1):
            keep(tube([(sx * w, sy * d, height), hub], bar * 1.3, material, 0, 8), sy * d)
    front.append(ring(0.07, bar * 1.3, material, height=height + 0.42))
    return front, back


def big_cage(material, split_y=0.0):
    """The temple's great cage: 1.8 m wide, 1.2 m deep, 2.5 m tall, of heavy bronze bars."""
    return _bar_cage(1.8, 1.2, 2.5, 0.15, 0.022, material, split_y)


def small_cage(material, radius=0.24, height=0.5):
    """The little domed cage over the dial: bars round a circle bending in to a finial. Returns (front,
    back) as `big_cage` does."""
    from kit.shapes import lathe, tube

    front, back = [], []
    for bar in range(16):
        angle = bar * 2 * np.pi / 16
        path = []
        for t in np.linspace(0, 1, 12):
            r = radius * (1 if t < 0.65 else np.cos((t - 0.65) / 0.35 * np.pi / 2))
            z = height * 0.65 * min(t / 0.65, 1) + (
                height * 0.35 * np.sin((t - 0.65) / 0.35 * np.pi / 2) if t > 0.65 else 0
            )
            path.append((r * np.sin(angle), -r * np.cos(angle), z))
        made = tube(path, 0.009, material, 1, 6)
        (front if np.cos(angle) > 0 else back).append(made)
    for z in (0.015, height * 0.62):
        rim = lathe(
            [
                radius + 0.012,
                z - 0.012,
                radius + 0.012,
                z + 0.012,
                radius - 0.01,
                z + 0.012,
                radius - 0.01,
                z - 0.012,
            ],
            material,
            sides=48,
        )
        front.append(rim)
    front.append(
        lathe(
            [0.02, height, 0.03, height + 0.03, 0.012, height + 0.07, 0.001, height + 0.08],
            material,
            sides=16,
        )
    )
    return front, back


def cable_and_hook(length, material, rope):
    """A cable hanging from z=0 down `length` metres to an iron hook; the hook's eye at the bottom."""
    from kit.shapes import tube

    made = [tube([(0, 0, 0), (0, 0, -length)], 0.03, rope, 0, 8)]
    # The hook: a shank, and a broad bent point turned up, big enough to read from across the hall.
    size = 0.12
    bend = [(0, 0, -length), (0, 0, -length - size)]
    for t in np.linspace(0, 1, 12):
        a = np.pi * t
        bend.append((size * (1 - np.cos(a)), 0, -length - size - size * np.sin(a)))
    bend.append((2 * size, 0, -length - size * 0.6))
    made.append(tube(bend, 0.026, material, 1, 8))
    return made


def brass_weight(material, height=0.8, radius=0.22):
    """The large brass weight: a round bell-shaped block with a heavy ring on top, standing on z=0."""
    from kit.shapes import lathe, ring

    body = lathe(
        [0.001, 0, radius, 0, radius * 1.04, 0.04, radius * 0.98, height * 0.55, radius * 0.72, height * 0.82,
         radius * 0.4, height * 0.9, 0.001, height * 0.92],
        material,
        sides=48,
        smooth=1,
    )  # fmt: skip
    return [body, ring(0.06, 0.014, material, height=height * 0.92 + 0.06)]
