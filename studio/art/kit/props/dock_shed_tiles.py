"""The lighthouse dock shed's door tiles: sixteen old glazed tiles in a wooden tray on the door, each cream
glaze crazed and chipped at its corners, the left and right faces bearing the same sea-blue triangle the
tablet shows (`lighthouse_coast.tile_shape`), drawn in 2D so the door, its close-up and the tablet agree.

The tray is built on the shed door's face (facing -y, the door's foot at the origin, as
`lighthouse_coast.shed` builds it), the tiles' faces in the door's own plane so that the close-up's grid
keeps its place.
"""

import numpy as np
from scipy import ndimage

from kit import materials as finish
from kit import patterns
from kit.props import lighthouse_coast as coast
from kit.shapes import box, sheet

CREAM = (0.36, 0.3, 0.19)
SEA_BLUE = (0.02, 0.08, 0.24)
CLAY = (0.36, 0.17, 0.08)
FACE_Y = -0.008  # the tiles' faces, just before the door's planks


def glazed_face(face, pixels, seed=4):
    """A tile, square, sRGB bytes: crazed cream glaze over red clay, worn through at the corners and along the
    rim, its rim pillowed and lit from the upper left; on the left and right faces the triangle in sea blue,
    raised a little in its glaze."""
    rng = np.random.default_rng(seed)
    yy, xx = np.mgrid[0:pixels, 0:pixels] / (pixels - 1)
    edge = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy])
    pooling = ndimage.gaussian_filter(rng.random((pixels, pixels)), pixels / 12)
    pooling = (pooling - pooling.mean()) / (pooling.std() + 1e-6)
    colours = np.array(CREAM) * (1 + 0.12 * pooling)[..., None]
    cut = coast.tile_shape(face, pixels)
    blue = np.array(SEA_BLUE) * (1 + 0.25 * pooling)[..., None]
    colours = patterns.blend(colours, blue, cut)
    # Crazing, darkened by the years' grime.
    crackle = ndimage.gaussian_filter(rng.random((pixels, pixels)), 1.0)
    crackle = ndimage.morphological_gradient((crackle > 0.53).astype("f"), size=2)
    colours = colours * (1 - 0.22 * crackle)[..., None]
    # Wear: the glaze gone to the clay where the rim and corners take knocks.
    corner = np.minimum(np.hypot(np.minimum(xx, 1 - xx), np.minimum(yy, 1 - yy)) / 0.14, 1)
    knocks = ndimage.gaussian_filter(rng.random((pixels, pixels)), pixels / 40)
    knocks = (knocks - knocks.mean()) / (knocks.std() + 1e-6)
    worn = np.clip((0.5 - corner + 0.25 * knocks) / 0.1, 0, 1) + np.clip((0.03 - edge) / 0.015, 0, 1) * (
        knocks > 0.3
    )
    worn = np.clip(worn, 0, 1)
    colours = patterns.blend(colours, np.array(CLAY), worn * 0.85)
    # Height: the pillowed rim, the triangle's glaze standing proud, chips sunk.
    height = np.clip(edge / 0.07, 0, 1) ** 0.5 + 0.12 * ndimage.gaussian_filter(cut, pixels / 200)
    height = height - 0.15 * worn
    shade = coast.relief(height * pixels / 14, strength=0.9)
    glint = np.exp(-(((xx - 0.28) / 0.25) ** 2 + ((yy - 0.25) / 0.16) ** 2)) * 0.08 * (1 - worn)
    lit = colours * shade[..., None] + glint[..., None]
    lit = lit * (0.25 + 0.75 * np.clip(edge / 0.035, 0, 1) ** 0.7)[..., None]  # the joint's shade at the foot
    return coast.srgb(lit)


def tray_picture(pixels_per_metre=600):
    """The sixteen blank tiles as they lie in the tray, four rows touching. RGB, linear colour."""
    tile = int(coast.TILE_SIZE * pixels_per_metre)
    face = coast.linear(glazed_face("blank", tile))
    return np.tile(face, (4, 4, 1))


def tray():
    """The wooden tray round the tiles, nailed to the door, and the tiles' faces in it."""
    width, height = coast.DOOR_SIZE
    half = 2 * coast.TILE_SIZE
    top = height - coast.PANEL_TOP
    bottom = top - 4 * coast.TILE_SIZE
    rim = 0.045
    wood = coast.planks()
    for x0, x1, z0, z1 in [
        (-half - rim, half + rim, top, top + rim),
        (-half - rim, half + rim, bottom - rim, bottom),
        (-half - rim, -half, bottom, top),
        (half, half + rim, bottom, top),
    ]:
        box(x0, x1, FACE_Y - 0.022, 0.002, z0, z1, wood, 0.008)
    sheet(
        -half,
        half,
        bottom,
        top,
        FACE_Y,
        finish.surface(picture=tray_picture(), roughness=0.35, specular=0.55),
    )
