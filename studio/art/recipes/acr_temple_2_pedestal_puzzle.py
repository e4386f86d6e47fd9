"""The top of temple 2's pedestal from straight above: a round marble slab with seven round tiles set in
it, six on a ring and one in the middle. One carving runs across the whole slab, tiles and surround alike:
a sun in the middle tile, six broad gilded rays running out through the ring tiles to the slab's rim, six
thin rays between them through the gaps, and a gilded halo circling through every ring tile's middle. So a
ring tile's ray shows where it belongs (it must meet the groove that carries it on beyond the tile) and its
arc of the halo which way it curves. Drawn flat and lit from straight in front, so that where a tile lies
never shows in its shading.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit.output import Shoot
from kit.props import acr_trail2 as carving
from kit.recipe import job

# Fixed by the game, in content units: place n is where tile n belongs; a tile's touch circle has radius 74.
PLACES = [(512, 224), (652, 304), (652, 464), (512, 544), (372, 464), (372, 304), (512, 384)]
CENTRE = (512, 384)
TILE_RADIUS = 74
SOCKET_RADIUS = 77
SLAB_RADIUS = 268
HALO_RADIUS = 161
GOLD = np.array((0.78, 0.52, 0.16))
SHADOW_MARGIN = 10  # units of soft shadow round a tile's picture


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


def sockets(colours, yy, xx):
    """The background: the slab with seven empty round sockets where the tiles sit."""
    out = colours.copy()
    for place in PLACES:
        d = np.hypot(xx - place[0], yy - place[1])
        hole = np.clip(SOCKET_RADIUS + 0.5 - d, 0, 1)
        depth = 0.12 + 0.1 * np.clip(d / SOCKET_RADIUS, 0, 1)
        out = out * (1 - hole[..., None]) + (out * depth[..., None]) * hole[..., None]
    return out


def tile_picture(colours, place, k):
    """The tile that belongs on a place: the carving there, a bevelled edge, and a soft shadow round it."""
    half = TILE_RADIUS + SHADOW_MARGIN
    x0, y0 = int(round((place[0] - half) * k)), int(round((place[1] - half) * k))
    size = int(round(2 * half * k))
    face = colours[y0 : y0 + size, x0 : x0 + size].copy()
    yy, xx = (np.mgrid[0:size, 0:size] + 0.5) / k - half
    d = np.hypot(xx, yy)
    solid = np.clip(TILE_RADIUS - d, 0, 1)
    bevel = np.clip((d - (TILE_RADIUS - 6)) / 6, 0, 1)
    face = (
        face * (1 - 0.35 * bevel**1.5)[..., None]
        + 0.05 * np.clip(1 - np.abs(d - TILE_RADIUS + 7) / 1.5, 0, 1)[..., None]
    )
    shadow = 0.6 * ndimage.gaussian_filter(np.clip(TILE_RADIUS + 2 - d, 0, 1), 3 * k)
    alpha = np.maximum(solid, shadow)
    # Straight alpha: the face where the tile is, black under the shadow alone.
    face = face * solid[..., None]
    return np.dstack([carving.srgb(face), (alpha * 255 + 0.5).astype("u1")])


def glow_picture(k):
    """A warm ring of light round a chosen tile."""
    half = TILE_RADIUS + 18
    size = int(round(2 * half * k))
    yy, xx = (np.mgrid[0:size, 0:size] + 0.5) / k - half
    d = np.hypot(xx, yy)
    ring = np.exp(-(((d - TILE_RADIUS - 3) / 6) ** 2))
    colour = np.zeros((size, size, 3), "f") + (1.0, 0.8, 0.4)
    return np.dstack([carving.srgb(colour), (np.clip(ring, 0, 1) * 255 + 0.5).astype("u1")])


@job
def pedestal():
    """The slab with its sockets, the seven tiles and the glow."""
    shoot = Shoot("acr_temple_2_pedestal_puzzle")
    k = shoot.output.pixels_per_unit
    colours, yy, xx = slab(k)
    shoot.output.save(
        "images/scenes/scene_acr_temple_2_pedestal_puzzle.jpg", carving.srgb(sockets(colours, yy, xx))
    )
    for tile, place in enumerate(PLACES, start=1):
        shoot.output.save(f"images/puzzles/acr_temple_2_pedestal/{tile}.png", tile_picture(colours, place, k))
    shoot.output.save("images/puzzles/acr_temple_2_pedestal/tile_glow.png", glow_picture(k))
    shoot.write_places()
