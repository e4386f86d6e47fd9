"""The mountain's carved stone, drawn in numpy: the overlook's ring sculpture with its figure and the door
pattern it hides, and the trail sculptures' two dials with their grips.

Carvings are height fields lit from the front, so a piece the game turns looks the same lit at every angle and
only its figure tells how far it has turned. Every picture of a sculpture (its close-up, its pieces, the
room's miniature, the telescope's far view and the photos) is drawn here from the same figure, so they never
disagree.
Sizes are in content units about the sculpture's centre, y downwards, at `k` pixels a unit.
"""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from kit import patterns

# The side-yard door's pattern is drawn with the island house's own tiles: 0 its sand glaze with a plain face,
# 1 its sea glaze bearing a white ring.

# The overlook's rings in the close-up: inner disc, middle and outer ring, their radii in units.
RING_RADII = ((0, 94), (94, 162), (162, 235))
RECESS_RADIUS = 238
LIMESTONE = ((0.25, 0.21, 0.15), (0.5, 0.44, 0.34))
DARK_STONE = ((0.17, 0.16, 0.14), (0.33, 0.31, 0.27))

# The trail sculptures' dials: the inner dial with its raised spoke, the outer ring with its knob.
TRAIL_INNER_RADIUS = 160
TRAIL_OUTER_RADII = (160, 246)
SPOKE = ((-41.5, -36.6), (-118.5, -113.6), (-41.5, -158.6), (42.5, -158.6), (118.5, -117.6), (36.5, -36.6))
KNOB = (0, -190, 50)  # its centre and radius


def grid(width, height, k, centre):
    """Unit coordinates (x, y) of every pixel centre of a width by height unit picture whose point `centre`
    (in units from its top left) is the origin."""
    py, px = np.mgrid[0 : int(round(height * k)), 0 : int(round(width * k))] + 0.5
    return px / k - centre[0], py / k - centre[1]


def groove(distance, width):
    """A V-cut groove's depth, 1 on its line and 0 beyond half its width."""
    return np.clip(1 - np.abs(distance) / (width / 2), 0, 1) ** 0.7


def line_distance(x, y, a, b):
    """Distance of each point from the line through a and b."""
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    return ((x - ax) * dy - (y - ay) * dx) / np.hypot(dx, dy)


def polyline_distance(x, y, points):
    """Distance of each point from a polyline."""
    best = np.full(np.shape(x), np.inf)
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        t = np.clip(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0, 1)
        best = np.minimum(best, np.hypot(x - ax - t * dx, y - ay - t * dy))
    return best


def ridge(distance, width):
    """A rounded raised line's height, 1 on its line and 0 beyond half its width."""
    return np.sqrt(np.clip(1 - (distance / (width / 2)) ** 2, 0, 1))


def polygon_inside(x, y, corners):
    """Whether each point lies inside the polygon (even-odd rule)."""
    inside = np.zeros_like(x, dtype=bool)
    n = len(corners)
    for i in range(n):
        (x1, y1), (x2, y2) = corners[i], corners[(i + 1) % n]
        crosses = ((y1 > y) != (y2 > y)) & (x < (x2 - x1) * (y - y1) / (y2 - y1 + 1e-12) + x1)
        inside ^= crosses
    return inside


def stone_albedo(x, y, seed, colours=LIMESTONE, size=1024, span=1100):
    """Weathered limestone: a mottled tone, fine grain and a few darker lichen blots; linear colour."""
    rng = np.random.default_rng(seed)
    mottle = patterns.clouds(size, 1.5, rng=rng)
    grain = patterns.clouds(size, 0.6, rng=rng)
    lichen = patterns.clouds(size, 1.9, rng=rng)
    ix = ((x / span + 0.5) * size).astype(int) % size
    iy = ((y / span + 0.5) * size).astype(int) % size
    tone = 0.55 + 0.16 * mottle[iy, ix] + 0.07 * grain[iy, ix]
    colour = patterns.blend(*colours, tone)
    blots = np.clip((lichen[iy, ix] - 1.2) * 1.5, 0, 0.55)
    return colour * (1 - 0.35 * blots)[..., None] + np.array([0.02, 0.025, 0.0]) * blots[..., None]


def shade(height, k, albedo, key=(0.0, -0.35, 1.0), cavity=6.0, relief=1.0, cut=None, sun=None):
    """Light a height field (units of depth) from nearly the front; returns linear colour. The cavity term
    darkens cuts and gaps the way soft sky light would; `cut` (0 to 1) darkens the carving's own lines with
    the grime that gathers in them; `sun`, a direction, adds warm light with its shading for pieces that
    never turn."""
    gy, gx = np.gradient(height * k * relief)
    normal = np.dstack([-gx, -gy, np.ones_like(height)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    light = np.asarray(key, float)
    light /= np.linalg.norm(light)
    direct = np.clip(normal @ light, 0, 1)
    around = ndimage.gaussian_filter(height, cavity * k)
    occlusion = np.clip(1 - 0.07 * np.maximum(around - height, 0), 0.3, 1)
    lit = (0.3 + 0.8 * direct) * occlusion
    colours = albedo * lit[..., None]
    if sun is not None:
        towards = np.asarray(sun, float)
        towards /= np.linalg.norm(towards)
        warm = np.clip(normal @ towards, 0, 1) - towards[2] * 0.85
        colours = colours + albedo * (np.clip(warm, -0.4, 1) * 0.9)[..., None] * np.array([1.0, 0.93, 0.8])
    if cut is not None:
        colours = colours * (1 - 0.5 * np.clip(cut, 0, 1))[..., None]
    return np.clip(colours, 0, None)


def srgb(colours):
    """8-bit sRGB from linear colour."""
    colours = np.clip(colours, 0, 1)
    encoded = np.where(colours <= 0.0031308, colours * 12.92, 1.055 * colours ** (1 / 2.4) - 0.055)
    return (encoded * 255 + 0.5).astype("u1")


def rgba(colours, alpha):
    return np.dstack([srgb(colours), (np.clip(alpha, 0, 1) * 255 + 0.5).astype("u1")])


def disc_edge(r, radius, k, inside=True):
    """Antialiased coverage of a disc's inside (or outside) edge."""
    return np.clip(((radius - r) if inside else (r - radius)) * k + 0.5, 0, 1)


def ring_height(x, y, inner, outer):
    """A ring's face: flat, the landscape standing proud of it, both rims rounded off with a fine bead."""
    r = np.hypot(x, y)
    rim = np.minimum(outer - r, (r - inner) if inner else 1e9)
    edge = np.clip(rim / 5, 0, 1)
    return edge**0.5 * 4 + landscape_relief(x, y, OVERLOOK_LANDSCAPE) * edge + 1.2 * ridge(rim - 4.5, 3.5)


def ring_parts(number, k, seed=31):
    """Ring `number` (1 the inner disc), upright and centred: its height (units), linear albedo (bronze under
    its patina), the hollows' grime (none: the patina holds it) and its coverage, on a square grid of `k`
    pixels a unit."""
    inner, outer = RING_RADII[number - 1]
    size = 2 * outer + 8
    x, y = grid(size, size, k, (size / 2, size / 2))
    r = np.hypot(x, y)
    height = ring_height(x, y, inner, outer)
    albedo = bronze_albedo(x, y, height, k, seed + number, landscape_relief(x, y, OVERLOOK_LANDSCAPE))
    alpha = disc_edge(r, outer - 0.5, k) * (disc_edge(r, inner + 0.5, k, inside=False) if inner else 1)
    return height, albedo, np.zeros_like(r), alpha


def ring_colours(number, k, seed=31):
    """Ring `number` (1 the inner disc), upright and centred: its linear colour and its coverage."""
    height, albedo, cut, alpha = ring_parts(number, k, seed)
    return shade(height, k, albedo, cut=cut), alpha


def ring_piece(number, k, seed=31, gain=1.0):
    """Ring `number` as an RGBA cut-out centred on the sculpture's centre, upright; `gain` matches its tone to
    a rendered frame."""
    colours, alpha = ring_colours(number, k, seed)
    return rgba(colours * gain, alpha)


def door_pattern(x, y, seed=7):
    """The door's 25 tiles set in the recess floor, in the door's two colours, with height (units) and
    colour; tile 1 (top left) at the upper left."""
    from kit.props import island_house  # brings Blender's materials in: only the door's tiles need it

    tile, gap = 58.0, 5.0
    pitch = tile + gap
    half = (5 * tile + 4 * gap) / 2
    column = np.floor((x + half) / pitch).astype(int)
    row = np.floor((y + half) / pitch).astype(int)
    inside = (column >= 0) & (column < 5) & (row >= 0) & (row < 5)
    u = (x + half) - column * pitch
    v = (y + half) - row * pitch
    on_tile = inside & (u < tile) & (v < tile)
    edge = np.minimum.reduce([u, v, tile - u, tile - v])
    pattern = np.array(island_house.DOOR_PATTERN).reshape(5, 5)
    value = pattern[np.clip(row, 0, 4), np.clip(column, 0, 4)]
    # The door's own tiles, as the island house draws them, one of its three variants to each place.
    size = 120
    pictures = np.stack(
        [
            (island_house.tile_picture(colour, variant, pixels=size) / 255.0) ** 2.2
            for colour in (0, 1)
            for variant in (1, 2, 3)
        ]
    )
    variant = (row * 5 + column) % 3
    which = np.clip(value * 3 + variant, 0, 5)
    iu = np.clip((u / tile * size).astype(int), 0, size - 1)
    iv = np.clip((v / tile * size).astype(int), 0, size - 1)
    colours = pictures[which, iv, iu]
    height = np.where(on_tile, np.clip(edge / 3, 0, 1) * 2, -2.0)
    grout = np.array(island_house.GROUT)
    colours = np.where(on_tile[..., None], colours, grout)
    return height, colours, inside


SUN = (-0.45, -0.6, 0.66)  # the overlook's sun, high at the left behind the viewer


def moss(x, y, seed, amount):
    """Where moss has taken hold, 0 to 1: soft patches, thicker where `amount` is high."""
    rng = np.random.default_rng(seed)
    noise = patterns.clouds(512, 1.7, rng=rng)
    ix = ((x / 900 + 0.5) * 512).astype(int) % 512
    iy = ((y / 900 + 0.5) * 512).astype(int) % 512
    return np.clip((noise[iy, ix] + 2.6 * amount - 2.3) * 1.2, 0, 1)


def weathered(x, y, albedo, seed, edge):
    """Moss and dark weathering streaks on a stone face, strongest towards its rough edge (0 to 1)."""
    green = moss(x, y, seed, edge)
    streak = patterns.clouds(512, 1.2, stretch=6, rng=np.random.default_rng(seed + 1))
    ix = ((x / 900 + 0.5) * 512).astype(int) % 512
    iy = ((y / 1400 + 0.5) * 512).astype(int) % 512
    rain = np.clip(streak[iy, ix] * 0.12 + 0.05 * edge, 0, 0.35)
    colours = albedo * (1 - rain)[..., None]
    lush = patterns.blend((0.035, 0.06, 0.015), (0.09, 0.14, 0.03), moss(y, x, seed + 2, 0.6))
    return colours * (1 - green)[..., None] + lush * green[..., None]


def sculpture_face_parts(x, y, seed=5):
    """The overlook sculpture face's carving: height (units), linear albedo and its cut lines. A dressed
    granite slab with a bead moulding, falling back at its edges into the rough stone; round the recess the
    landscape runs on from the rings, eight drilled marks stand round the lip, and lichen and moss have taken
    the stone."""
    r = np.hypot(x, y)
    border = np.maximum(np.abs(x) * 0.92, np.abs(y))
    chisel = patterns.clouds(512, 1.5, rng=np.random.default_rng(seed + 9))
    pits = patterns.clouds(512, 0.9, rng=np.random.default_rng(seed + 19))
    ix = ((x / 700 + 0.5) * 512).astype(int) % 512
    iy = ((y / 700 + 0.5) * 512).astype(int) % 512
    surface = 2.5 * chisel[iy, ix] + 0.8 * pits[iy, ix]
    picture = landscape_relief(x, y, OVERLOOK_LANDSCAPE) * (r > RECESS_RADIUS + 3)
    # The carved face stands proud of the rough stone round it, with a bead moulding along its edge.
    face = 8 + 0.4 * surface + picture + 4 * ridge(border - 312, 9)
    a = np.arctan2(x, -y)
    nearest = np.round(a / (np.pi / 4)) * (np.pi / 4)
    pit = np.hypot(x - 262 * np.sin(nearest), y + 262 * np.cos(nearest))
    marks = np.clip(1 - pit / 5, 0, 1) ** 0.5 * (np.abs(nearest) > 0.01)
    face -= 4 * marks
    rough = 8 - 10 * np.clip((border - 334) / 10, 0, 1) + 1.2 * surface * (border > 334)
    frame = np.where(border > 334, rough, face)
    lip = np.clip((r - RECESS_RADIUS) / 6, 0, 1)
    tiles_height, tiles_colour, tiled = door_pattern(x, y)
    floor = -26 + tiles_height
    height = np.where(r > RECESS_RADIUS, frame * lip + (1 - lip) * 2, floor)
    albedo = stone_albedo(x, y, seed, colours=GREY_STONE)
    edge = np.clip((border - 300) / 120, 0, 1)
    albedo = weathered(x, y, albedo, seed, edge)
    albedo = lichened(x, y, albedo, seed, 0.2 + 0.6 * edge)
    grime = np.clip(ndimage.gaussian_filter(picture, 2) - picture, 0, 1)
    albedo = albedo * (1 + 0.1 * np.clip(picture, 0, 2) - 0.45 * grime)[..., None]
    height = height + moss(x, y, seed, edge) * (2 + 2 * chisel[iy, ix])
    bed = stone_albedo(x, y, seed + 3, colours=DARK_STONE)
    albedo = np.where((r > RECESS_RADIUS)[..., None], albedo, np.where(tiled[..., None], tiles_colour, bed))
    return height, albedo, marks * (r > RECESS_RADIUS)


def sculpture_face(x, y, seed=5, with_rings=False, k=1.5):
    """The overlook sculpture's face: the carved frame round the recess, and in the recess floor the door's
    tiles; with the rings in place when asked. Lit by the overlook's sun, since the face never turns.
    Returns linear colour."""
    r = np.hypot(x, y)
    height, albedo, cut = sculpture_face_parts(x, y, seed)
    colours = shade(height, k, albedo, cut=cut, sun=SUN)
    # The recess wall shades the floor; the sun throws the lip's shadow down and to the right.
    wall_shadow = np.clip((r - (RECESS_RADIUS - 30)) / 30, 0, 1)
    offset = np.hypot(x + 26, y + 34)
    cast = np.clip((offset - (RECESS_RADIUS - 8)) / 10, 0, 1)
    dark = np.maximum(wall_shadow * 0.55, cast * 0.45) * (r <= RECESS_RADIUS)
    colours = colours * (1 - dark)[..., None]
    # Warm light falls across the slab from the upper left, and fades at the far corner.
    falloff = 1.08 - 0.22 * np.clip((x + y + 600) / 1500, 0, 1)
    colours = colours * falloff[..., None]
    if with_rings:
        for number, (inner, outer) in enumerate(RING_RADII, 1):
            cover = disc_edge(r, outer - 0.5, k) * (
                disc_edge(r, inner + 0.5, k, inside=False) if inner else 1
            )
            height = ring_height(x, y, inner, outer)
            figure = landscape_relief(x, y, OVERLOOK_LANDSCAPE)
            piece = shade(height, k, bronze_albedo(x, y, height, k, 31 + number, figure))
            colours = colours * (1 - cover)[..., None] + piece * cover[..., None]
    return colours


def front_piece(k):
    """What lies over the rings: the recess lip's soft shadow on their outer rim, as a cut-out."""
    size = 2 * RECESS_RADIUS + 20
    x, y = grid(size, size, k, (size / 2, size / 2))
    r = np.hypot(x, y)
    shadow = np.clip((r - 222) / 16, 0, 1) * (r < RECESS_RADIUS + 1) * 0.5
    return rgba(np.zeros(r.shape + (3,)), shadow)


# --- The trail sculptures ---
#
# Each is a stele of grey granite on its plinth whose face holds a round boss; in the boss's hollow sit two
# bronze dials, an inner disc and a ring round it. One relief picture runs across both dials and on over the
# boss's rim into the stone, so each dial reads upright when its lines meet the rim's. The grips are cast
# proud of the dials and polished by the hands that turned them: the inner dial's leaf-shaped lug and the
# ring's round knob, where the dials take taps.

BRONZE = (0.2, 0.11, 0.045)  # linear: the cast bronze where weather has worn the patina away
PATINA = (0.035, 0.12, 0.095)  # its verdigris, thick in the hollows
POLISHED = (0.42, 0.25, 0.08)  # the grips, bright where hands take hold
GREY_STONE = ((0.12, 0.12, 0.115), (0.34, 0.33, 0.31))
BOSS_RADIUS = 300
BED_RADIUS = 250  # the hollow the dials sit in
PICTURE_RADIUS = 344  # the relief runs on over the boss's rim to here
FACE_BOX = (-560, 360, -380, 360)  # the carved front of the stele: left, right, top, bottom from the centre
TABLET = (-420, -140)  # the numeral's tablet, left of the boss
TABLET_HALF = (74, 92)
KNOB_DRAWN = 42  # the knob's dome; its collar takes it out to the touch circle


@dataclass(frozen=True)
class Landscape:
    """A relief picture of the mountain sculptures, in units from its centre, y downwards: peaks along a ridge
    line down to the sea's waves, folds down their faces, a path cut up them, the sun with its rays, an eagle
    and drifts of cloud, out to `reach` from the centre."""

    ridge: tuple
    sea_line: float
    folds: tuple
    sun: tuple  # centre x, centre y, radius
    bird: tuple
    clouds: tuple
    reach: float
    climb: tuple = ()
    pointer: float = (
        0  # a rib straight up from the centre to this far, with an arrowhead: upright at a glance
    )


# The trail sculptures' picture: a peak climbed by a zigzag path, a lower peak at the right, the sun at the
# upper right and the eagle at the upper left.
TRAIL_LANDSCAPE = Landscape(
    ridge=((-360, 178), (-272, 92), (-222, 120), (-130, 30), (-78, 56), (26, -30), (106, 50), (170, 12),
           (262, 104), (360, 170)),
    sea_line=204,
    folds=(((26, -14), (0, 40), (-40, 110)), ((26, -14), (60, 60), (70, 150)), ((170, 26), (190, 110))),
    sun=(172, -180, 36),
    bird=(-176, -160),
    clouds=(((-338, -30), (-300, -46), (-262, -40), (-232, -54)), ((236, -52), (270, -64), (318, -56))),
    reach=PICTURE_RADIUS,
    climb=((70, 300), (-24, 258), (46, 214), (-60, 176), (52, 136), (-34, 96), (40, 58), (2, 22), (24, -18)),
)  # fmt: skip


# The overlook's picture: the sun rising right of a peak over the sea, an eagle over the left slope, and a
# rib straight up through all three rings to an arrowhead on the frame, so upright shows to a few degrees.
OVERLOOK_LANDSCAPE = Landscape(
    ridge=((-380, 150), (-262, 44), (-196, 72), (-40, -84), (48, -4), (112, -34), (228, 52), (380, 126)),
    sea_line=138,
    folds=(((-40, -70), (-70, 10), (-110, 90)), ((-40, -70), (0, 40)), ((112, -22), (140, 80))),
    sun=(122, -124, 38),
    bird=(-158, -158),
    clouds=(((-330, -24), (-292, -40), (-254, -34), (-220, -48)), ((196, -214), (236, -226), (282, -218))),
    reach=330,
    pointer=300,
)  # fmt: skip


def landscape_relief(x, y, view):
    """The height (units, 0 to about 3.5) of a landscape relief at each point. None of it repeats under a
    turn, so a piece's lines meet those round it only when it stands upright."""
    below = y - np.interp(x, *zip(*view.ridge))
    mountains = np.clip(below / 5, 0, 1) * np.clip((view.sea_line - y) / 5, 0, 1)
    height = 3.2 * mountains
    for fold in view.folds:
        height -= 1.2 * ridge(polyline_distance(x, y, fold), 6) * mountains
    if view.climb:
        height -= 2.2 * ridge(polyline_distance(x, y, view.climb), 8) * mountains
    # The sea: three rows of waves below the mountains' foot.
    for row in range(3):
        wave = y - view.sea_line - 18 - 26 * row - 6 * np.sin((x + 37 * row) / 15)
        height = np.maximum(height, 2.4 * ridge(wave, 7))
    # The sun, a dome with its rays, long and short by turns.
    sx, sy, radius = view.sun
    sun = np.hypot(x - sx, y - sy)
    height = np.maximum(height, 3.6 * np.sqrt(np.clip(1 - (sun / radius) ** 2, 0, 1)))
    bearing = np.arctan2(y - sy, x - sx)
    nearest = np.round(bearing / (np.pi / 6)) * (np.pi / 6)
    across = sun * np.sin(bearing - nearest)
    long_ray = (np.round(bearing / (np.pi / 6)).astype(int) % 2) == 0
    reach = np.where(long_ray, radius + 56, radius + 36)
    height = np.maximum(height, 2.6 * ridge(across, 8) * (sun > radius + 10) * (sun < reach))
    # The eagle, wings spread, and the clouds.
    bx, by = view.bird
    for side in (-1, 1):
        wing = [(bx, by), (bx + side * 24, by - 22), (bx + side * 52, by - 24), (bx + side * 80, by - 8)]
        height = np.maximum(height, 3.2 * ridge(polyline_distance(x, y, wing), 11))
    height = np.maximum(height, 3.4 * ridge(np.hypot(x - bx, y - by - 8), 18))
    for cloud in view.clouds:
        height = np.maximum(height, 2.2 * ridge(polyline_distance(x, y, cloud), 14))
    if view.pointer:
        top = -view.pointer
        height = np.maximum(height, 3.0 * ridge(x, 8) * (y < 0) * (y > top + 24))
        arrow = polygon_inside(x, y, ((0, top), (-18, top + 30), (18, top + 30)))
        height = np.maximum(height, 3.4 * arrow)
    return height * np.clip((view.reach - np.hypot(x, y)) / 3, 0, 1)


def trail_picture(x, y):
    """The trail sculptures' relief at each point (units)."""
    return landscape_relief(x, y, TRAIL_LANDSCAPE)


def lichen(x, y, seed, amount):
    """Lichen crusts on weathered stone, 0 to 1: pale grey-green rosettes and rusty ones, more of both where
    `amount` is high."""
    rng = np.random.default_rng(seed)
    spots = patterns.clouds(512, 1.05, rng=rng)
    rusty = patterns.clouds(512, 1.05, rng=rng)
    where = patterns.clouds(512, 2.2, rng=rng)
    ix = ((x / 520 + 0.5) * 512).astype(int) % 512
    iy = ((y / 520 + 0.5) * 512).astype(int) % 512
    jx = ((x / 1400 + 0.5) * 512).astype(int) % 512
    jy = ((y / 1400 + 0.5) * 512).astype(int) % 512
    room = np.clip(where[jy, jx] * 0.5 + amount, 0, 1)
    grey = np.clip((spots[iy, ix] - 1.1) * 2.5, 0, 1) * room
    rust = np.clip((rusty[iy, ix] - 2.0) * 3, 0, 1) * room
    return grey, rust


def lichened(x, y, albedo, seed, amount):
    """Stone albedo with its lichen on it."""
    grey, rust = lichen(x, y, seed, amount)
    albedo = patterns.blend(albedo, (0.34, 0.36, 0.27), grey * 0.85)
    return patterns.blend(albedo, (0.42, 0.19, 0.04), rust * 0.9)


def bronze_albedo(x, y, height, k, seed, figure):
    """Cast bronze under its patina: verdigris thick in the hollows and in blotches, the worn metal on what
    stands proud; linear colour."""
    rng = np.random.default_rng(seed)
    blotches = patterns.clouds(512, 1.6, rng=rng)
    grain = patterns.clouds(512, 0.8, rng=rng)
    ix = ((x / 600 + 0.5) * 512).astype(int) % 512
    iy = ((y / 600 + 0.5) * 512).astype(int) % 512
    hollow = np.clip((ndimage.gaussian_filter(height, 3 * k) - height) * 1.2, 0, 1)
    green = np.clip(0.75 + 0.2 * blotches[iy, ix] + 0.6 * hollow - 0.9 * np.clip(figure / 2.5, 0, 1), 0, 1)
    metal = np.asarray(BRONZE) * (0.85 + 0.1 * grain[iy, ix])[..., None]
    return patterns.blend(metal, PATINA, green * 0.92) * (1 - 0.3 * hollow)[..., None]


def spoke_grip(x, y, k):
    """The inner dial's lug, filling its touch shape: a leaf of bronze standing 14 units proud, domed, a
    rib down its middle to an arrowhead that points out at the rim. Returns its height over the dial's face
    and its coverage."""
    inside = polygon_inside(x, y, SPOKE)
    distance = ndimage.distance_transform_edt(inside) / k
    outside = ndimage.distance_transform_edt(~inside) / k
    lug = 14 * np.clip(distance / 24, 0, 1) ** 0.5  # domed, so it takes the light as a cast piece does
    rib = polyline_distance(x, y, [(0, -48), (0, -128)])
    arrow = polygon_inside(x, y, ((0, -150), (-20, -122), (20, -122)))
    lug = lug + inside * (
        3 * ridge(rib, 10) + 3 * np.clip(ndimage.distance_transform_edt(arrow) / k / 3, 0, 1)
    )
    # A dark cut round the lug, so it reads as a piece cast on, not painted on.
    gap = -3 * np.clip(1 - outside / 3, 0, 1) * ~inside
    return lug + gap, inside.astype(float)


def knob_grip(x, y, k):
    """The ring's knob: a polished dome ringed by a knurled collar, out to the touch circle. Returns its
    height over the ring's face and its coverage."""
    cx, cy, radius = KNOB
    d = np.hypot(x - cx, y - cy)
    dome = 16 * np.sqrt(np.clip(1 - (d / KNOB_DRAWN) ** 2, 0, 1)) + 6 * (d < KNOB_DRAWN)
    knurl = np.cos(np.arctan2(y - cy, x - cx) * 16) * 0.5 + 0.5
    collar = (d >= KNOB_DRAWN) & (d < radius - 2)
    height = np.where(collar, 4 + 2.5 * knurl, dome)
    height = np.where(d < radius - 2, height, -3 * np.clip(1 - (d - radius + 2) / 3, 0, 1))
    return height, np.clip(radius - 1.5 - d, 0, 1)


def trail_dial_parts(number, k, seed=41):
    """Dial `number`'s casting, upright (its grip straight up): height (units), linear albedo and coverage, on
    a square grid of `k` pixels a unit centred on the dial. The ring's coverage takes in its knob, which
    overhangs the inner dial's edge."""
    if number == 1:
        outer, inner = TRAIL_INNER_RADIUS - 2, 0
    else:
        inner, outer = TRAIL_OUTER_RADII
        inner += 2
    size = 2 * outer + 8
    x, y = grid(size, size, k, (size / 2, size / 2))
    r = np.hypot(x, y)
    rim = np.minimum(outer - r, (r - inner) if inner else 1e9)
    edge = np.clip(rim / 6, 0, 1)
    picture = trail_picture(x, y)
    height = edge**0.5 * 4 + picture * edge
    # A fine bead round each edge of the dial.
    height += 1.2 * ridge(rim - 5, 4)
    albedo = bronze_albedo(x, y, height, k, seed + number, picture)
    grip_height, grip = spoke_grip(x, y, k) if number == 1 else knob_grip(x, y, k)
    height = np.where(grip > 0, 4 + grip_height, height + np.minimum(grip_height, 0))
    shine = np.clip(grip_height / 10, 0, 1) * 0.35 + 0.65
    polished = np.asarray(POLISHED) * shine[..., None]
    albedo = patterns.blend(albedo, polished, grip)
    alpha = disc_edge(r, outer - 0.5, k) * (disc_edge(r, inner + 0.5, k, inside=False) if inner else 1)
    if number == 2:
        alpha = np.maximum(alpha, grip)
    return height, albedo, alpha


def numeral(x, y, count, at, height=64, width=7):
    """A carved Roman numeral of `count` strokes (I or II) standing at `at`, as groove depth."""
    spacing = 0.45 * height
    depth = np.zeros_like(x)
    cx, cy = at
    for stroke in range(count):
        sx = cx + (stroke - (count - 1) / 2) * spacing
        depth = np.maximum(depth, groove(x - sx, width) * (np.abs(y - cy) < height / 2))
    for serif in (-1, 1):
        half = (count - 1) * spacing / 2 + 0.25 * height
        depth = np.maximum(depth, groove(y - cy - serif * height / 2, width) * (np.abs(x - cx) < half))
    return depth


def trail_face_parts(x, y, trail, seed=61):
    """The stele's carved front: height (units, out towards the viewer), linear albedo and the depth of its
    cut lines. The boss stands proud of the dressed face, its hollow dark where the dials sit; round its rim
    eight drilled marks count the eighths, a pointer marks upright, and the relief runs on from the dials over
    the rim; a tablet at the left bears the trail's numeral; the face's edges fall back into rough rock."""
    left, right, top, bottom = FACE_BOX
    r = np.hypot(x, y)
    chisel = patterns.clouds(512, 1.5, rng=np.random.default_rng(seed + trail))
    pits = patterns.clouds(512, 0.9, rng=np.random.default_rng(seed + 10 + trail))
    ix = ((x / 700 + 0.5) * 512).astype(int) % 512
    iy = ((y / 700 + 0.5) * 512).astype(int) % 512
    # How far in from the face's edge, and the rough rock it falls back into there.
    inset = np.minimum.reduce([x - left, right - x, y - top, bottom - y])
    dressed = np.clip((inset - 26) / 14, 0, 1)
    surface = 2.5 * chisel[iy, ix] + 0.8 * pits[iy, ix]
    height = surface * (1 - dressed) * 3 + surface * dressed * 0.4 - 24 * np.clip(1 - inset / 30, 0, 1) ** 2
    # A bead moulding round the dressed face.
    height += 4 * ridge(inset - 44, 10)
    boss = np.clip((BOSS_RADIUS - r) / 12, 0, 1) ** 0.6 * 18
    height = np.maximum(height, boss + 0.4 * surface)
    picture = 1.8 * trail_picture(x, y) * (r > BED_RADIUS + 2)  # cut deeper in the stone than in the bronze
    height += picture
    # The eight marks, drilled round the rim, and the pointer over the top one.
    a = np.arctan2(x, -y)
    nearest = np.round(a / (np.pi / 4)) * (np.pi / 4)
    pit = np.hypot(x - 288 * np.sin(nearest), y + 288 * np.cos(nearest))
    marks = np.clip(1 - pit / 6, 0, 1) ** 0.5 * (np.abs(nearest) > 0.01)
    pointer = polygon_inside(x, y, ((-14, -286), (14, -286), (0, -258))).astype(float)
    cut = np.maximum(marks, pointer)
    height -= 5 * marks
    height = np.where(pointer > 0, 18 + 5, height)
    # The tablet with the trail's numeral.
    tx, ty = TABLET
    hw, hh = TABLET_HALF
    tablet = np.maximum(np.abs(x - tx) / hw, np.abs(y - ty) / hh)
    figure = numeral(x, y, trail, (tx, ty), height=118, width=14) * (tablet < 1)
    height = np.where(
        tablet < 1, 8 + 6 * np.clip((1 - tablet) * 12, 0, 1) + 0.3 * surface - 6 * figure, height
    )
    cut = np.maximum(cut, figure)
    bed = r < BED_RADIUS
    wall = np.clip((r - BED_RADIUS + 5) / 5, 0, 1)  # the hollow's wall, sloped so it carves cleanly
    height = -10 + (height + 10) * wall
    albedo = stone_albedo(x, y, seed, colours=GREY_STONE)
    weathering = np.clip(1 - inset / 160, 0, 1) * (tablet > 1.05)
    albedo = weathered(x, y, albedo, seed + trail, 0.6 * weathering)
    albedo = lichened(x, y, albedo, seed + trail, 0.15 + 0.6 * weathering - 0.3 * (r < BOSS_RADIUS))
    grime = np.clip(ndimage.gaussian_filter(picture, 2) - picture, 0, 1)
    albedo = albedo * (1 + 0.12 * np.clip(picture, 0, 3) - 0.6 * grime)[..., None]
    height = height + moss(x, y, seed + trail, 0.6 * weathering) * 3
    albedo = np.where(bed[..., None], stone_albedo(x, y, seed + 5, colours=DARK_STONE) * 0.35, albedo)
    return height, albedo, cut
