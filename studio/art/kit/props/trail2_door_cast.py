"""Trail 2's stone door close up, carved in numbers: the marble slab with its bronze bosses down either side,
a running key frieze over and under the tiles and a cut band at the top and the foot; the moulded bronze
frame round the tiles' bed; and the 25 carved tiles, each sign standing proud of its tile with the old paint
still in it, the row's two fillets across the top and the foot of every tile.

The tiles carry the same signs as the flat carving (`acr_trail2`), in the same rows: ornaments drawn the same
both ways up, figures standing on their ground. The slab takes the trail's low evening sun from the right and
the sky's cool light from the left; the tiles turn, so they are lit from the front and their shading never
tells how one stands.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.props import acr_temple1 as temple
from kit.props import acr_trail2 as carving

GRID = (312, 184, 712, 584)  # the tiles' bed on the screen, in units
TILE_UNITS = carving.TILE_UNITS
BRONZE_LOW, BRONZE_HIGH = (0.1, 0.06, 0.025), (0.42, 0.26, 0.1)
PAINT = {True: (0.4, 0.13, 0.05), False: (0.1, 0.065, 0.04)}  # the signs' paint: ornaments red, figures dark

_soft, _bump, _normals, _shadows = temple._soft, temple._bump, temple._normals, temple._shadows


def _clouds(shape, falloff, seed):
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(shape))))
    return patterns.clouds(size, falloff, rng=rng)[: shape[0], : shape[1]]


def tile_picture(tile, pixels):
    """Door tile `tile` (1 to 25), upright, as linear colour of `pixels` square: marble with a chamfered
    edge, the row's two rounded fillets, and the sign raised off the face, painted, a shadowed foot round it.
    A tile that looks the same half turned is made exactly so, veins and all."""
    row, column = (tile - 1) // 5, (tile - 1) % 5
    motif = carving.DOOR_LAYOUT[row][column]
    ornament = motif in carving.ORNAMENTS
    s = pixels / TILE_UNITS
    xx, yy = temple._grid(s, (0, 0, TILE_UNITS, TILE_UNITS))
    colours = carving.stone(pixels, pixels, 200 + tile, (0.42, 0.34, 0.24), (0.66, 0.56, 0.42), 1.2)
    edge = np.minimum.reduce([xx, yy, TILE_UNITS - xx, TILE_UNITS - yy])  # units in from the tile's edge
    relief = 3 * np.clip(edge / 3, 0, 1) + 0.15 * _clouds(xx.shape, 0.6, 300 + tile)
    fillets = np.zeros_like(xx)
    for centre in (0.06, 0.94):
        fillets = np.maximum(fillets, _bump(yy - centre * TILE_UNITS, 2.6))
    relief += 2.2 * fillets
    colours = patterns.blend(colours, colours * 1.15, fillets * 0.7)
    for groove in (0.115, 0.885):  # a fine cut line inside each fillet, so the row reads across the door
        colours = colours * (1 - 0.55 * _bump(yy - groove * TILE_UNITS, 1.1))[..., None]
    mark = carving.motif_mask(motif, pixels)
    raised = ndimage.gaussian_filter(mark, 0.7 * s)
    relief += 3.5 * np.clip(raised * 1.5 - 0.25, 0, 1)
    foot = np.clip(ndimage.gaussian_filter(mark, 2.2 * s) - mark, 0, 1)
    # The paint, worn through to the stone here and there on the sign's face.
    wear = np.clip(0.92 + 0.25 * _clouds(xx.shape, 1.8, 400 + tile), 0, 1)
    colours = patterns.blend(colours, PAINT[ornament], mark * wear)
    colours = colours * (1 - 0.6 * foot)[..., None]
    normal = _normals(relief * s)
    facing = np.clip(normal[..., 2], 0, 1)
    colours = colours * (0.35 + 0.5 * facing**2)[..., None]
    colours = colours * (1 - 0.5 * np.clip(1 - edge / 0.8, 0, 1))[..., None]  # the joint between tiles
    if tile in carving.HALF_TURN_ALIKE:
        colours = carving._half_turn_alike(colours)
    return colours


def door_face(k):
    """The door's face over the whole screen at k pixels a unit, linear colour, in the evening sun."""
    colours, relief, metal = _door_relief(k)
    return _evening_light(colours, relief, metal, k)


def _door_relief(k):
    xx, yy = temple._grid(k, (0, 0, 1024, 768))
    shape = xx.shape
    colours = carving.stone(*shape, 77, (0.42, 0.34, 0.24), (0.74, 0.63, 0.48), 1.6)
    grain, wear = _clouds(shape, 0.5, 78), _clouds(shape, 1.6, 79)
    # The face dressed with a claw chisel: fine strokes slanting across it, worn soft by the weather.
    tooling = np.sin((xx * 0.8 - yy * 0.6) * 0.7 + 3 * _clouds(shape, 1.2, 84))
    relief = ndimage.gaussian_filter(1.6 * wear + 0.05 * tooling, 1.5 * k)
    # Weathering: the stone darker and warmer where rain has run down it, pitted here and there.
    streaks = np.clip(0.5 + 0.5 * _clouds(shape, 1.0, 80)[:, :] * np.sin(xx / 23), 0, 1)
    colours = colours * (0.78 + 0.3 * streaks)[..., None]
    lichen = np.clip((_clouds(shape, 1.5, 83) - 0.45) * 3, 0, 1) * np.clip(yy / 768 + 0.2, 0, 1)
    colours = patterns.blend(colours, colours * np.array((0.7, 0.68, 0.5)), lichen * 0.6)
    pits = ndimage.gaussian_filter(np.clip((grain - 0.8) * 6, 0, 1), 1.2 * k) * 0.8
    relief -= 1.5 * pits
    colours = colours * (1 - 0.3 * pits)[..., None]
    metal = np.zeros(shape, "f")
    # The slab's margin: a drafted edge round the whole face.
    edge = np.minimum.reduce([xx - 8, yy - 8, 1016 - xx, 760 - yy])
    relief += 6 * np.clip(edge / 14, 0, 1) ** 0.5
    # The cut bands at the top and the foot, each a groove between two beads.
    for y in (40, 728):
        relief -= 5 * _bump(yy - y, 5)
        for bead in (y - 10, y + 10):
            relief += 2.5 * _bump(yy - bead, 3)
        colours = colours * (1 - 0.35 * _bump(yy - y, 4))[..., None]
    # A running key frieze over and under the tiles, sunk into a smooth band.
    for top in (82, 648):
        band = _soft(np.maximum(np.abs(yy - top - 19) - 19, np.abs(xx - 512) - 240), k)
        key = carving.meander(xx, np.clip((yy - top) / 38, 0, 1), 38) * (band > 0.5)
        key = ndimage.gaussian_filter(key.astype("f"), 0.6 * k)
        relief += 1.5 * band - 4 * key
        colours = colours * (1 - 0.4 * key)[..., None]
    # The bronze bosses in two columns down either side, domes on square seats.
    bronze = patterns.blend(BRONZE_LOW, BRONZE_HIGH, np.clip(0.55 + 0.3 * _clouds(shape, 1.2, 81), 0, 1))
    verdigris = np.clip((_clouds(shape, 1.4, 82) - 0.5) * 2.5, 0, 1) * 0.35
    bronze = patterns.blend(bronze, (0.12, 0.2, 0.15), verdigris)
    for x in (150, 206, 818, 874):
        for y in np.arange(84, 700, 56):
            seat = _soft(np.maximum(np.abs(xx - x), np.abs(yy - y)) - 13, k)
            r = np.hypot(xx - x, yy - y)
            dome = np.sqrt(np.clip(1 - (r / 10) ** 2, 0, 1))
            relief = relief * (1 - seat) + (4 + 8 * dome) * seat
            colours = patterns.blend(colours, bronze * 0.6, seat)
            colours = patterns.blend(colours, bronze * 1.2, _soft(r - 10, k))
            metal = np.maximum(metal, seat)
    # The frame round the bed: bronze, moulded as a bead, a cavetto and a broad torus, 28 units wide.
    left, top, right, bottom = GRID
    outside = np.maximum.reduce([left - xx, xx - right, top - yy, yy - bottom])  # > 0 beyond the bed
    frame = _soft(outside - 28, k) * (1 - _soft(outside, k))
    profile = 10 + 8 * _bump(outside - 16, 10) + 3 * _bump(outside - 3, 3) - 3 * _bump(outside - 7, 2)
    relief = relief * (1 - frame) + profile * frame
    colours = patterns.blend(colours, bronze, frame)
    colours = colours * (1 - 0.4 * _bump(outside - 7, 2) * frame)[..., None]
    metal = np.maximum(metal, frame * (1 - verdigris * 0.5))
    # A shadowed sinking just outside the frame, where it is let into the slab.
    sink = _soft(outside - 34, k) * (1 - _soft(outside - 28, k))
    relief -= 3 * sink
    bed = _soft(outside, k)  # covered by the tiles; dark where a tile's corner shows while it turns
    colours = patterns.blend(colours, np.array((0.03, 0.025, 0.02)), bed)
    relief = relief * (1 - bed) - 10 * bed
    return colours, relief, metal


def _evening_light(colours, relief, metal, k):
    """The trail's low sun raking the slab from the right, the sky's cool light from the left and above."""
    normal = _normals(relief * k)
    sun = np.array((0.8, -0.3, 0.52))
    sun = sun / np.linalg.norm(sun)
    sky = np.array((-0.4, -0.5, 0.77))
    sky = sky / np.linalg.norm(sky)
    xx, yy = temple._grid(k, (0, 0, 1024, 768))
    wash = np.clip(0.8 + xx / 2400 - 0.1 * yy / 768, 0.6, 1.2)
    direct = np.clip(normal @ sun, 0, None) / sun[2] * _shadows(relief, k, (0.94, -0.35), 0.55, 50)
    fill = np.clip(normal @ sky, 0, None) / sky[2]
    hollows = np.clip(1 - 0.02 * (ndimage.gaussian_filter(relief, 8 * k) - relief), 0.5, 1.05)
    warm, cool = np.array((1.12, 0.92, 0.7)), np.array((0.5, 0.56, 0.68))
    lit = (0.7 * wash * direct)[..., None] * warm + (0.22 * fill)[..., None] * cool
    shaded = colours * lit * hollows[..., None]
    half = (sun + np.array((0, 0, 1.0))) / np.linalg.norm(sun + np.array((0, 0, 1.0)))
    sheen = np.clip(normal @ half, 0, 1) ** 40
    return shaded + (metal * sheen)[..., None] * np.array((1.0, 0.7, 0.35)) * 0.7
