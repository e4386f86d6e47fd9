"""The top of temple 2's pedestal from straight above: a round marble slab with seven round tiles set in
it, six on a ring and one in the middle. One carving runs across the whole slab, tiles and surround alike:
a sun in the middle tile, six broad gilded rays running out through the ring tiles to the slab's rim, six
thin rays between them through the gaps, and a gilded halo circling through every ring tile's middle. So a
ring tile's ray shows where it belongs (it must meet the groove that carries it on beyond the tile) and its
arc of the halo which way it curves. Drawn flat and lit from straight in front, so that where a tile lies
never shows in its shading.
"""

import numpy as np
from scipy import ndimage

from kit.output import Shoot
from kit.props import acr_trail2 as carving
from kit.props.acr_temple2 import PLACES, SOCKET_RADIUS, TILE_RADIUS, slab
from kit.recipe import job

SHADOW_MARGIN = 10  # units of soft shadow round a tile's picture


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
