"""The post of courtyard 2, drawn flat for its close-up: a weathered marble post in the low sun, its face
sunk into a field framed by a heavy moulding, and in the field sixteen square stone tiles in four rows, each
standing proud of its own dark socket, each carved on its back with the same plain rosette. Turned over, a
tile shows one of eight faces carved and gilded in relief inside a gilt rim: a sun, a crescent moon, a
bearded elder, a helmeted warrior, a laughing mask, a weeping mask, a lion and a snake-haired gorgon, two of
each. Left and right of the field two small carved plaques show what is asked: two turned tiles alike, bound
together by a cord. Beyond the post's sides the court lies out of focus.

All is drawn flat; the light falls from high at the left, the same on every tile, so that nothing but the
carving tells one tile from another.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.props import acr_trail2 as carving

# Fixed by the game, in content units: tile (column c, row r) is centred at (362 + 100 c, 234 + 100 r).
PITCH = 100
FACE_UNITS = 96
COVER_UNITS = 104  # the tile as it turns: a little larger, with its shadow
POST_SIDES = (150, 874)  # the post's edges on screen
FIELD = 212  # from the screen's middle to the inner edge of the moulding round the tiles
LIGHT = np.array((-0.45, -0.55, 0.7))  # towards the light: high at the left, a little behind the viewer
LIGHT = LIGHT / np.linalg.norm(LIGHT)
TILE_RISE = 3.0  # how far a tile stands out of its socket, in units
PLAQUES = ((218, 384, 5), (806, 384, 6))  # the two plaques of a pair: centre and the face they show


def tile_centre(column, row):
    return 362 + PITCH * column, 234 + PITCH * row


def tile_corner(column, row, k):
    """The top left pixel of tile (column, row) in a picture of `k` pixels a unit."""
    cx, cy = tile_centre(column, row)
    return int(round((cx - FACE_UNITS / 2) * k)), int(round((cy - FACE_UNITS / 2) * k))


def lit(height, k):
    """Light falling on a height field (in units, sampled `k` pixels a unit) from `LIGHT`: the diffuse term
    with a little fill, and the shadows that raised parts throw down and to the right."""
    gy, gx = np.gradient(height * k)
    normal = np.dstack([-gx, -gy, np.ones_like(gx)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    diffuse = np.clip(normal @ LIGHT, 0, 1) / LIGHT[2]
    # A ray towards the light climbs `LIGHT.z / |LIGHT.xy|` a unit: anything higher along it casts shade.
    climb = LIGHT[2] / np.hypot(LIGHT[0], LIGHT[1])
    direction = LIGHT[:2] / np.hypot(LIGHT[0], LIGHT[1])
    shade = np.zeros_like(height)
    for step in (1, 2, 3, 4, 6, 8, 11):
        ahead = ndimage.shift(
            height, (-direction[1] * step * k, -direction[0] * step * k), order=1, mode="nearest"
        )
        shade = np.maximum(shade, np.clip((ahead - height - climb * step) / 1.5, 0, 1))
    shade = ndimage.gaussian_filter(shade, 0.8 * k)
    return 0.28 + 0.72 * diffuse * (1 - 0.75 * shade)


def slab(pixels, margin):
    """A tile's height over `pixels` square: flat, its edges bevelled over `margin` of it, 0 outside."""
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels
    edge = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy])
    return np.clip(edge / margin, 0, 1) ** 0.7


def rosette(pixels):
    """The mark on every tile's back: a ring round eight petals and a boss, as a relief from 0 to 1."""
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels - 0.5
    radius, angle = np.hypot(xx, yy), np.arctan2(yy, xx)
    ring = np.clip(1 - np.abs(radius - 0.3) / 0.025, 0, 1)
    petal_edge = 0.22 * (0.55 + 0.45 * np.abs(np.cos(4 * angle)))
    petals = np.clip((petal_edge - radius) / 0.02, 0, 1) * 0.7
    boss = np.clip((0.06 - radius) / 0.02, 0, 1)
    return np.maximum.reduce([ring, petals, boss])


def tile_back(pixels):
    """A tile face down, linear colour, lit: weathered marble with the rosette carved on it. Every tile's back
    is the same, and so is the turning tile's, so that nothing tells one tile from another."""
    colours = carving.stone(pixels, pixels, 400, (0.46, 0.37, 0.27), (0.7, 0.6, 0.46))
    mark = ndimage.gaussian_filter(rosette(pixels), pixels / 260)
    height = TILE_RISE * slab(pixels, 0.07) - 0.9 * mark
    colours = patterns.blend(colours, colours * 0.72, mark)
    return colours * lit(height, pixels / FACE_UNITS)[..., None]


def tile_face(face, pixels):
    """Tile `face` (1 to 8) turned over, linear colour, lit: the head carved in relief and gilded where it
    stands out, its hollows dark, inside a gilt rim."""
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels
    colours = carving.stone(pixels, pixels, 300 + face, (0.4, 0.31, 0.22), (0.62, 0.52, 0.4))
    inner = int(round(pixels * 0.84))
    offset = (pixels - inner) // 2
    head = np.zeros((pixels, pixels), "f")
    head[offset : offset + inner, offset : offset + inner] = carving.face_mask(face, inner)
    raised = ndimage.gaussian_filter(head, pixels / 110)
    # Modelled, not cut flat: each shape swells from its edges, so the light rounds it.
    dome = np.sqrt(np.clip(ndimage.distance_transform_edt(head > 0.5) / (0.05 * pixels), 0, 1))
    dome = ndimage.gaussian_filter(dome, pixels / 150)
    edge = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy])
    rim = np.clip(1 - np.abs(edge - 0.055) / 0.02, 0, 1)
    height = TILE_RISE * slab(pixels, 0.07) + 1.0 * raised + 2.2 * dome + 0.7 * rim
    gilt = patterns.blend(
        np.array((0.45, 0.28, 0.08)), np.array((0.92, 0.7, 0.32)), 0.3 * raised + 0.7 * dome
    )
    colours = patterns.blend(colours * 0.5, gilt, head)
    colours = patterns.blend(colours, np.array((0.78, 0.55, 0.2)), rim)
    return colours * lit(height, pixels / FACE_UNITS)[..., None]


def court_beyond(height, width, k):
    """What shows past the post's sides, out of focus: the court's sunlit walls and a dark cypress."""
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    courses = (np.floor(yy / 46) % 2) * 0.5 + np.floor((xx + 37 * np.floor(yy / 46)) / 90) % 3 * 0.15
    wall = patterns.blend((0.32, 0.24, 0.15), (0.55, 0.43, 0.28), 0.5 + 0.4 * (courses - 0.35))
    sky = patterns.blend((0.22, 0.36, 0.6), (0.42, 0.5, 0.62), yy / 200)
    picture = np.where((yy < 180)[..., None], sky, wall)
    cypress = np.exp(-(((xx - 70) / 40) ** 2)) * (yy < 620)
    cypress += np.exp(-(((xx - 960) / 55) ** 2)) * (yy < 560)
    picture = patterns.blend(picture, np.array((0.05, 0.08, 0.035)), np.clip(cypress, 0, 1))
    paving = patterns.blend((0.28, 0.24, 0.2), (0.4, 0.35, 0.28), np.clip((yy - 600) / 168, 0, 1))
    picture = np.where((yy > 600)[..., None], paving, picture)
    return ndimage.gaussian_filter(picture, (12 * k, 12 * k, 0)) * 0.75


def post_face(k):
    """The post's face over the whole screen, linear colour, with the sixteen tiles face down in it."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    rng = np.random.default_rng(91)
    colours = carving.stone(height, width, 91, (0.44, 0.36, 0.26), (0.68, 0.58, 0.45), 1.4)
    # Weathering: rain runs down the face, grime gathers low, grey lichen in crusts.
    size = int(2 ** np.ceil(np.log2(max(width, height))))
    runs = ndimage.gaussian_filter(patterns.clouds(size, 1.2, rng=rng)[:height, :width], (40 * k, 1.5 * k))
    runs = np.clip((runs - runs.mean()) / (runs.std() + 1e-6), -2, 2)
    colours = colours * (1 - 0.1 * np.clip(runs, 0, None))[..., None]
    colours = colours * (1 - 0.18 * np.clip((yy - 560) / 208, 0, 1))[..., None]
    crust = patterns.clouds(size, 1.6, rng=rng)[:height, :width]
    lichen = np.clip((crust - 1.3) / 0.4, 0, 1) * (np.abs(xx - 512) > FIELD + 30)
    colours = patterns.blend(colours, np.array((0.5, 0.5, 0.4)), 0.6 * lichen)
    pits = np.clip((patterns.clouds(size, 0.4, rng=rng)[:height, :width] - 2.2) / 0.5, 0, 1)
    relief = 0.5 * patterns.clouds(size, 1.7, rng=rng)[:height, :width] - 0.8 * pits
    # The post's edges, rounded and chipped, and the court beyond them.
    chips = 6 * ndimage.gaussian_filter(rng.uniform(size=height), 6 * k)[:, None]
    inside = np.clip(np.minimum(xx - POST_SIDES[0] - chips, POST_SIDES[1] - chips - xx) / 9, 0, 1)
    relief += 10 * inside**0.5
    # The field of tiles sunk into the face, framed by a moulding in three steps.
    field = np.maximum(np.abs(xx - 512), np.abs(yy - 384))
    moulding = (
        5 * np.clip((FIELD + 30 - field) / 4, 0, 1)
        + 3 * np.clip((FIELD + 16 - field) / 6, 0, 1)
        - 12 * np.clip((FIELD + 2 - field) / 3, 0, 1)
    )
    relief += moulding
    colours = colours * (1 - 0.25 * ((field < FIELD + 2)))[..., None]  # the field lies in shade
    # Each tile's socket, a dark gap round it; the tile stands out of it.
    socket = np.zeros((height, width), bool)
    tiles = np.zeros((height, width), "f")
    pixels = int(round(FACE_UNITS * k))
    for row in range(4):
        for column in range(4):
            cx, cy = tile_centre(column, row)
            socket |= np.maximum(np.abs(xx - cx), np.abs(yy - cy)) < PITCH / 2 - 1
            x0, y0 = tile_corner(column, row, k)
            tiles[y0 : y0 + pixels, x0 : x0 + pixels] = TILE_RISE * slab(pixels, 0.07)
    relief -= 6 * socket
    colours = np.where(socket[..., None], colours * 0.2, colours)
    # A running key across the post above and below the field.
    for top in (100, 624):
        band = (yy > top) & (yy < top + 40) & (xx > 200) & (xx < 824)
        key = band & carving.meander(xx - 200, (yy - top) / 40, 40)
        relief -= 3 * key
        colours = np.where(key[..., None], colours * 0.6, colours)
    # The two plaques: a pair of turned tiles alike, bound by a cord.
    small = int(round(40 * k))
    plaque_faces = []
    for px, py, face in PLAQUES:
        plaque = np.maximum(np.abs(xx - px) / 34, np.abs(yy - py) / 100)
        relief += 4 * np.clip((1 - plaque) * 30, 0, 1)
        relief -= 2 * np.clip((0.94 - plaque) * 30, 0, 1)
        cord = np.zeros_like(xx)
        for side in (-1, 1):
            loop = np.hypot((xx - px - side * 8) / 1.0, (yy - py) / 1.7)
            cord += np.clip(1 - np.abs(loop - 26) / 3.5, 0, 1) * (side * (xx - px - side * 8) > 0)
        cord += np.clip(1 - np.hypot((xx - px) / 12, (yy - py) / 5), 0, 1) ** 0.3  # the knot
        cord = np.clip(cord, 0, 1)
        relief += 2.5 * cord
        colours = patterns.blend(colours, np.array((0.62, 0.42, 0.15)), cord)
        for dy in (-52, 52):
            plaque_faces.append((px, py + dy, face))
    shade = lit(relief + tiles, k)
    sun = np.clip(1.2 - 0.45 * (xx - 150) / 724 - 0.15 * yy / 768, 0.6, 1.25)  # the low sun from the left
    colours = colours * (shade * sun)[..., None] * np.array((1.08, 1.0, 0.86))
    beyond = (xx < POST_SIDES[0] + chips) | (xx > POST_SIDES[1] - chips)
    colours[beyond] = court_beyond(height, width, k)[beyond]
    back = tile_back(pixels)
    # The tiles themselves, face down, lit alike wherever they stand (as the turning tile and the faces are),
    # and the plaques' small turned tiles.
    for row in range(4):
        for column in range(4):
            x0, y0 = tile_corner(column, row, k)
            colours[y0 : y0 + pixels, x0 : x0 + pixels] = back
    for px, py, face in plaque_faces:
        x0, y0 = int(round((px - 20) * k)), int(round((py - 20) * k))
        colours[y0 : y0 + small, x0 : x0 + small] = tile_face(face, small) * sun[y0, x0] * 0.95
    return colours
