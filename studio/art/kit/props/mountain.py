"""The mountain's carved stone, drawn in numpy: the overlook's ring sculpture with its figure and the door
pattern it hides, and the trail sculptures' two dials with their grips.

Carvings are height fields lit from the front, so a piece the game turns looks the same lit at every angle and
only its figure tells how far it has turned. Every picture of a sculpture (its close-up, its pieces, the
room's miniature, the telescope's far view and the photos) is drawn here from the same figure, so they never
disagree.
Sizes are in content units about the sculpture's centre, y downwards, at `k` pixels a unit.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.props import island_house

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


def ring_figure(x, y):
    """The carved figure that runs across the three rings and on over the frame: a rising sun over the sea
    between two mountain slopes, with a pointer straight up. Depth 0 to 1 at each point. None of it repeats
    under a turn, so every ring reads upright only at 0."""
    width = 6.0
    depth = np.zeros_like(x)

    def add(cut):
        nonlocal depth
        depth = np.maximum(depth, cut)

    # The pointer: from the centre straight up, on through the frame to an arrowhead above the recess.
    add(groove(x, width) * (y < 0) * (y > -300))
    for side in (-1, 1):
        add(groove(line_distance(x, y, (0, -312), (side * 26, -282)), width) * (y > -312) * (y < -280))
    # The two slopes, meeting off the centre, and running on to the frame's edges.
    add(groove(line_distance(x, y, (-420, 160), (-40, -120)), width) * (y > -120))
    add(groove(line_distance(x, y, (-40, -120), (400, 150)), width) * (y > -120))
    # The sea's wave line and the horizon below it.
    add(groove(y - 120 - 14 * np.sin(x / 23), width))
    add(groove(y - 196, width * 0.8))
    # The sun, off the centre so that it crosses the inner disc and both rings, with its rays.
    sun = np.hypot(x - 96, y + 40)
    add(groove(sun - 88, width))
    angle = np.arctan2(y + 40, x - 96)
    for ray in range(9):
        direction = -np.pi * (0.05 + 0.9 * ray / 8)
        along = (x - 96) * np.cos(direction) + (y + 40) * np.sin(direction)
        across = -(x - 96) * np.sin(direction) + (y + 40) * np.cos(direction)
        add(groove(across, width * 0.8) * (along > 104) * (along < 150 + 40 * (ray % 2)))
    del angle
    # A bird over the left slope.
    for side in (-1, 1):
        wing = np.hypot(x - (-170 + side * 22), y + 150) - 24
        add(groove(wing, width * 0.7) * (y < -150) * (side * (x + 170) > 0))
    # A ring of drilled points on the frame, round the recess.
    around = np.hypot(x, y)
    a = np.arctan2(y, x)
    spacing = 2 * np.pi / 72
    nearest = np.round(a / spacing) * spacing
    point = np.hypot(x - 262 * np.cos(nearest), y - 262 * np.sin(nearest))
    add(np.clip(1 - point / 4.5, 0, 1) ** 0.5 * (np.abs(around - 262) < 8))
    return depth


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
    """A ring's face: flat, its figure cut 3 units deep, both rims rounded off."""
    r = np.hypot(x, y)
    rim = np.minimum(outer - r, (r - inner) if inner else 1e9)
    bevel = np.clip(rim / 5, 0, 1) ** 0.5 * 4
    return bevel - 3 * ring_figure(x, y)


def ring_parts(number, k, seed=31):
    """Ring `number` (1 the inner disc), upright and centred: its height (units), linear albedo, the figure's
    cut lines and its coverage, on a square grid of `k` pixels a unit."""
    inner, outer = RING_RADII[number - 1]
    size = 2 * outer + 8
    x, y = grid(size, size, k, (size / 2, size / 2))
    r = np.hypot(x, y)
    height = ring_height(x, y, inner, outer)
    alpha = disc_edge(r, outer - 0.5, k) * (disc_edge(r, inner + 0.5, k, inside=False) if inner else 1)
    return height, stone_albedo(x, y, seed + number), ring_figure(x, y), alpha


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
    """The overlook sculpture face's carving: height (units), linear albedo and the figure's cut lines."""
    r = np.hypot(x, y)
    figure = ring_figure(x, y)
    border = np.maximum(np.abs(x) * 0.92, np.abs(y))
    # The carved face stands proud of the rough stone round it, with a bead moulding along its edge.
    face = 8 - 3 * figure - 4 * groove(border - 322, 9) + 3 * groove(border - 306, 7)
    rough = 8 - 10 * np.clip((border - 334) / 10, 0, 1)
    chisel = patterns.clouds(512, 1.75, rng=np.random.default_rng(seed + 9))
    ix = ((x / 700 + 0.5) * 512).astype(int) % 512
    iy = ((y / 700 + 0.5) * 512).astype(int) % 512
    rough = rough + 9 * chisel[iy, ix] * (border > 334)
    frame = np.where(border > 334, rough, face)
    lip = np.clip((r - RECESS_RADIUS) / 6, 0, 1)
    tiles_height, tiles_colour, _ = door_pattern(x, y)
    floor = -26 + tiles_height
    height = np.where(r > RECESS_RADIUS, frame * lip + (1 - lip) * 2, floor)
    albedo = stone_albedo(x, y, seed)
    edge = np.clip((border - 300) / 120, 0, 1)
    albedo = weathered(x, y, albedo, seed, edge)
    green = moss(x, y, seed, edge)
    height = height + green * (2 + 2 * chisel[iy, ix])
    _, _, tiled = door_pattern(x, y)
    bed = stone_albedo(x, y, seed + 3, colours=DARK_STONE)
    albedo = np.where((r > RECESS_RADIUS)[..., None], albedo, np.where(tiled[..., None], tiles_colour, bed))
    return height, albedo, figure * (r > RECESS_RADIUS)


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
            piece = shade(
                ring_height(x, y, inner, outer), k, stone_albedo(x, y, 31 + number), cut=ring_figure(x, y)
            )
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


def polygon_inside(x, y, corners):
    """Whether each point lies inside the polygon (even-odd rule)."""
    inside = np.zeros_like(x, dtype=bool)
    n = len(corners)
    for i in range(n):
        (x1, y1), (x2, y2) = corners[i], corners[(i + 1) % n]
        crosses = ((y1 > y) != (y2 > y)) & (x < (x2 - x1) * (y - y1) / (y2 - y1 + 1e-12) + x1)
        inside ^= crosses
    return inside


def trail_figure(x, y):
    """The trail dials' carving: eight ticks round each dial, one of them doubled at the dial's own mark."""
    r = np.hypot(x, y)
    a = np.arctan2(x, -y)  # clockwise from straight up
    eighth = np.pi / 4
    nearest = np.round(a / eighth) * eighth
    across = r * np.sin(a - nearest)
    depth = np.zeros_like(x)
    depth = np.maximum(depth, groove(across, 5) * (np.abs(r - 203) < 14) * (np.abs(nearest) > 0.01))
    depth = np.maximum(depth, groove(across, 5) * (np.abs(r - 203) < 14) * (np.abs(nearest) > 0.01))
    depth = np.maximum(depth, groove(r - 140, 4))
    depth = np.maximum(depth, groove(r - 58, 4))
    return depth


def spoke_height(x, y):
    """The inner dial's raised spoke: a leaf-shaped grip standing proud of the dial."""
    inside = polygon_inside(x, y, SPOKE)
    distance = ndimage.distance_transform_edt(inside)
    return distance, inside


def trail_dial(number, k, seed=41):
    """Dial `number` of a trail sculpture, upright (its grip straight up), as an RGBA cut-out."""
    height, albedo, alpha = trail_dial_parts(number, k, seed)
    colours = shade(height, k, albedo, cavity=5)
    return rgba(colours, alpha)


def trail_dial_parts(number, k, seed=41):
    """Dial `number`'s carving, upright: its height (units), linear albedo and coverage, on a square grid of
    `k` pixels a unit centred on the dial."""
    if number == 1:
        outer, inner = TRAIL_INNER_RADIUS - 2, 0
    else:
        inner, outer = TRAIL_OUTER_RADII
        inner += 2
    size = 2 * outer + 8
    x, y = grid(size, size, k, (size / 2, size / 2))
    r = np.hypot(x, y)
    rim = np.minimum(outer - r, (r - inner) if inner else 1e9)
    height = np.clip(rim / 6, 0, 1) ** 0.5 * 4 - 2.5 * trail_figure(x, y)
    albedo = stone_albedo(x, y, seed + number, colours=LIMESTONE)
    if number == 2:
        albedo = albedo * 0.82
    polished = np.array((0.2, 0.12, 0.06))  # the grips, darkened and polished by the hands that turned them
    if number == 1:
        distance, inside = spoke_height(x, y)
        rise = np.clip(distance / (7 * k), 0, 1) ** 0.7
        height = height + rise * 14 * inside
        grip = inside
        halo = ndimage.gaussian_filter(inside.astype(float), 5 * k)
    else:
        cx, cy, radius = KNOB
        knob = np.hypot(x - cx, y - cy)
        dome = np.sqrt(np.clip(1 - (knob / radius) ** 2, 0, 1))
        height = height + 18 * dome
        grip = knob < radius
        halo = ndimage.gaussian_filter(grip.astype(float), 5 * k)
        height = height - 2.5 * groove(knob - 30, 4)
    worn = np.clip(np.where(grip, 1.0, 0.0), 0, 1)[..., None]
    albedo = albedo * (1 - 0.75 * worn) + polished * 0.75 * worn + albedo * 0.25 * worn * 0
    # A soft ring of shade round the grip, the same at every turn.
    albedo = albedo * (1 - 0.45 * np.clip(halo - grip, 0, 1))[..., None]
    alpha = disc_edge(r, outer - 0.5, k) * (disc_edge(r, inner + 0.5, k, inside=False) if inner else 1)
    return height, albedo, alpha


GREY_STONE = ((0.16, 0.16, 0.15), (0.38, 0.37, 0.34))
BOSS_RADIUS = 300
TABLET = (-400, -200)  # the numeral's tablet beside the boss, from the dials' centre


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


def trail_face(x, y, trail, k=1.5, seed=61):
    """A trail sculpture's frame: a round stone boss on rough rock, eight ticks round its rim with a
    pointer at the top, the dials' dark bed, and a tablet carved with the trail's numeral. Linear colour."""
    height, albedo, cut = trail_face_parts(x, y, trail, seed)
    colours = shade(height, k, albedo, cut=cut, sun=SUN)
    falloff = 1.08 - 0.22 * np.clip((x + y + 600) / 1500, 0, 1)
    return colours * falloff[..., None]


def trail_face_parts(x, y, trail, seed=61):
    """The trail face's carving: height (units), linear albedo and the depth of its cut lines."""
    r = np.hypot(x, y)
    chisel = patterns.clouds(512, 1.75, rng=np.random.default_rng(seed + trail))
    ix = ((x / 700 + 0.5) * 512).astype(int) % 512
    iy = ((y / 700 + 0.5) * 512).astype(int) % 512
    rough = 9 * chisel[iy, ix]
    boss = np.clip((BOSS_RADIUS - r) / 14, 0, 1) ** 0.6 * 22
    a = np.arctan2(x, -y)
    eighth = np.pi / 4
    nearest = np.round(a / eighth) * eighth
    across = r * np.sin(a - nearest)
    ticks = groove(across, 6) * (r > 256) * (r < 290)
    pointer = mountain_pointer(x, y)
    rim = groove(r - 251, 6)
    # The tablet with the trail's numeral, set into the rock at the upper left.
    tx, ty = TABLET
    tablet = np.maximum(np.abs(x - tx) / 78, np.abs(y - ty) / 86)
    tablet_height = np.clip((1 - tablet) * 10, 0, 1) * 14
    cut = np.maximum.reduce(
        [ticks, pointer, rim, numeral(x, y, trail, (tx, ty), height=104, width=11) * (tablet < 1)]
    )
    height = np.maximum(rough, boss) + tablet_height - 4 * cut
    bed = r < TRAIL_OUTER_RADII[1] + 4
    height = np.where(bed, -8.0, height)
    albedo = stone_albedo(x, y, seed, colours=GREY_STONE)
    edge = np.clip((r - BOSS_RADIUS) / 160, 0, 1) * (tablet > 1.05)
    albedo = weathered(x, y, albedo, seed + trail, edge)
    green = moss(x, y, seed + trail, edge)
    height = height + green * 3
    albedo = np.where(bed[..., None], stone_albedo(x, y, seed + 5, colours=DARK_STONE) * 0.5, albedo)
    return height, albedo, cut


def mountain_pointer(x, y):
    """The small triangle at the top of a trail boss's rim that marks upright."""
    inside = polygon_inside(x, y, ((-14, -292), (14, -292), (0, -262)))
    edge = ndimage.distance_transform_edt(inside)
    return np.clip(edge / 4, 0, 1)
