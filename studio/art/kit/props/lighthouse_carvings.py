"""The carved faces of the lighthouse's four puzzles, drawn flat in numpy: the wedge stone's sea picture, the
three dials' lighthouse, the lamp's four-fold carvings with their marks, and the drawer's tangram pieces.

Each face is a function of points (u, v) in content units about the puzzle's centre, v upwards, so that a
piece's picture is its part of the whole face, turned back by the angle the game turns it by. The pieces
are shaded only by the depth of their cuts, the same at every angle: light falling from one side would tell
a turned piece by its shading instead of by its picture.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

# The wedge stone: its radius, and the thin joint between wedges.
WEDGE_RADIUS = 200
WEDGE_JOINT = 1.6
# The three dials: the outer edges of the centre disc, the middle ring and the outer ring.
DIAL_EDGES = (68, 143, 208)
DIAL_FRAME = 290
# The lamp's two carvings: the bottom disc, and the top one riding on it.
LAMP_BOTTOM = 250
LAMP_TOP = 150
LAMP_AXLE = 34

LIMESTONE = np.array([0.5, 0.46, 0.38])
LIMESTONE_PALE = np.array([0.64, 0.6, 0.51])
SEA_PAINT = np.array([0.16, 0.26, 0.33])
SUN_PAINT = np.array([0.62, 0.42, 0.13])
RED_PAINT = np.array([0.45, 0.12, 0.07])
GROOVE = np.array([0.09, 0.08, 0.065])


def blend(low, high, amount):
    low, high = np.asarray(low, float), np.asarray(high, float)
    return low + (high - low) * np.clip(amount, 0, 1)[..., None]


def noise(shape, scale, seed):
    """Smooth seamless-enough noise of unit spread, for the stone's mottle."""
    rng = np.random.default_rng(seed)
    field = ndimage.gaussian_filter(rng.normal(size=shape), scale, mode="wrap")
    return field / (field.std() + 1e-9)


def stone(u, v, seed=3, pale=0.5):
    """Pale worn limestone, mottled and pitted."""
    k = u.shape[0] / max(1.0, float(np.ptp(v)))
    mottle = noise(u.shape, 14 * k, seed) * 0.6 + noise(u.shape, 3 * k, seed + 1) * 0.4
    pits = (noise(u.shape, 0.6 * k, seed + 2) > 2.3) * 0.5
    colours = blend(LIMESTONE, LIMESTONE_PALE, pale + 0.16 * mottle)
    return colours * (1 - 0.25 * pits)[..., None]


def drawing(size, units, paint):
    """A PIL canvas of `size` pixels spanning `units` across, centred on the puzzle's centre, and a pen that
    takes points in units with v upwards."""
    canvas = Image.new("L", (size, size))
    pen = ImageDraw.Draw(canvas)
    k = size / units

    def point(x, y):
        return (size / 2 + x * k, size / 2 - y * k)

    def line(points, width):
        pen.line([point(*p) for p in points], fill=255, width=max(1, int(round(width * k))), joint="curve")

    def polygon(points, fill=255):
        pen.polygon([point(*p) for p in points], fill=fill)

    def circle(x, y, r, fill=255, width=0):
        box = [point(x - r, y + r), point(x + r, y - r)]
        if width:
            pen.ellipse(box, outline=fill, width=max(1, int(round(width * k))))
        else:
            pen.ellipse(box, fill=fill)

    paint(line, polygon, circle)
    return np.asarray(canvas, float) / 255


def sample(picture, units, u, v):
    """The picture (spanning `units` about the centre) at points (u, v), smoothly."""
    size = picture.shape[0]
    k = size / units
    rows = size / 2 - v * k - 0.5
    columns = size / 2 + u * k - 0.5
    if picture.ndim == 2:
        return ndimage.map_coordinates(picture, [rows, columns], order=1, mode="nearest")
    return np.dstack(
        [ndimage.map_coordinates(picture[..., c], [rows, columns], order=1, mode="nearest") for c in range(3)]
    )


def shaded(colours, depth, k):
    """Cuts darkened by their depth and their walls, with no light direction: the same at any turn."""
    blurred = ndimage.gaussian_filter(depth, 1.2 * k)
    occlusion = np.clip(depth * 0.55 + (blurred - depth) * -0.4, 0, 1)
    rim = np.clip(np.abs(ndimage.gaussian_laplace(depth, 0.7 * k)) * 2.5 * k * k, 0, 0.35)
    return colours * (1 - occlusion - rim)[..., None]


# ---- the wedge stone: a harbour scene across the eight wedges
def harbour(size, units):
    """The wedge stone's picture: the lighthouse upright on its rock at the top wedge's foot, its beam to the
    right, the sun at the upper right, a sailing ship at the left, birds, and waves along the bottom. It has
    no turn that looks like itself."""

    def paint(line, polygon, circle):
        r = WEDGE_RADIUS
        # Waves: three rolling lines across the lower third.
        for row, y in enumerate((-0.42 * r, -0.58 * r, -0.74 * r)):
            xs = np.linspace(-r, r, 120)
            line([(x, y + 0.05 * r * np.sin(x / r * 9 + row * 1.7)) for x in xs], 5)
        # The rock and the lighthouse standing on it, upright.
        polygon([(-0.32 * r, -0.3 * r), (0.3 * r, -0.3 * r), (0.18 * r, -0.1 * r), (-0.2 * r, -0.12 * r)])
        polygon([(-0.11 * r, -0.12 * r), (0.11 * r, -0.12 * r), (0.06 * r, 0.52 * r), (-0.06 * r, 0.52 * r)])
        polygon([(-0.1 * r, 0.52 * r), (0.1 * r, 0.52 * r), (0.1 * r, 0.56 * r), (-0.1 * r, 0.56 * r)])
        polygon([(-0.05 * r, 0.56 * r), (0.05 * r, 0.56 * r), (0.05 * r, 0.68 * r), (-0.05 * r, 0.68 * r)])
        polygon([(-0.08 * r, 0.68 * r), (0.08 * r, 0.68 * r), (0, 0.8 * r)])
        # Its beam: two long rays to the right, one short to the left.
        line([(0.07 * r, 0.63 * r), (0.92 * r, 0.36 * r)], 4)
        line([(0.07 * r, 0.63 * r), (0.8 * r, 0.58 * r)], 4)
        line([(-0.07 * r, 0.63 * r), (-0.42 * r, 0.56 * r)], 4)
        # The sun, with short rays.
        circle(0.52 * r, 0.18 * r, 0.12 * r, width=5)
        for a in np.linspace(0, 2 * np.pi, 12, endpoint=False):
            c, s = np.cos(a), np.sin(a)
            line(
                [
                    (0.52 * r + 0.16 * r * c, 0.18 * r + 0.16 * r * s),
                    (0.52 * r + 0.22 * r * c, 0.18 * r + 0.22 * r * s),
                ],
                4,
            )
        # A sailing ship at the left, riding the first wave.
        polygon([(-0.86 * r, -0.3 * r), (-0.36 * r, -0.3 * r), (-0.44 * r, -0.4 * r), (-0.8 * r, -0.4 * r)])
        line([(-0.6 * r, -0.3 * r), (-0.6 * r, 0.34 * r)], 4)
        polygon([(-0.58 * r, 0.3 * r), (-0.58 * r, -0.24 * r), (-0.38 * r, -0.24 * r)])
        polygon([(-0.62 * r, 0.24 * r), (-0.62 * r, -0.24 * r), (-0.84 * r, -0.24 * r)])
        # Birds over the left.
        for bx, by in ((-0.3 * r, 0.7 * r), (-0.5 * r, 0.58 * r), (-0.16 * r, 0.9 * r)):
            line([(bx - 0.07 * r, by + 0.03 * r), (bx, by), (bx + 0.07 * r, by + 0.03 * r)], 4)

    return drawing(size, units, paint)


def harbour_face(u, v, k):
    """Colours (linear) of the whole wedge stone at points (u, v), its cuts shaded, before it is split."""
    units = 2 * WEDGE_RADIUS + 20
    size = int(units * k)
    lines = sample(harbour(size, units), units, u, v)
    r = np.hypot(u, v)
    colours = stone(u, v, seed=7)
    # Faded paint keeps the picture readable: sea below the first wave, the sun, the lighthouse's red band.
    sea = np.clip((-0.36 * WEDGE_RADIUS - v) / 8, 0, 1)
    colours = blend(colours, SEA_PAINT * 1.6, sea * 0.55)
    sun = np.clip(
        1 - np.hypot(u - 0.52 * WEDGE_RADIUS, v - 0.18 * WEDGE_RADIUS) / (0.12 * WEDGE_RADIUS), 0, 1
    )
    colours = blend(colours, SUN_PAINT * 1.4, np.clip(sun * 3, 0, 1) * 0.7)
    band = (np.abs(v - 0.3 * WEDGE_RADIUS) < 0.06 * WEDGE_RADIUS) & (np.abs(u) < 0.1 * WEDGE_RADIUS)
    colours = blend(colours, RED_PAINT * 1.5, band * lines * 0.8)
    # A border of drilled points near the rim.
    ring = np.abs(r - 0.93 * WEDGE_RADIUS) < 2.5
    depth = np.clip(lines, 0, 1) * 0.6 + ring * 0.4
    colours = blend(colours, colours * 0.55, np.clip(lines, 0, 1) * 0.5)
    return shaded(colours, depth, k)


def sector_mask(u, v, centre_degrees, half_width, radius, joint):
    """The wedge centred on a direction (degrees clockwise from up), out to the radius, less its joints."""
    angle = np.degrees(np.arctan2(u, v))
    apart = np.abs((angle - centre_degrees + 180) % 360 - 180)
    r = np.hypot(u, v)
    edge_distance = np.minimum(r * np.sin(np.radians(np.clip(half_width - apart, 0, 90))), radius - r)
    return np.clip(edge_distance / joint, 0, 1) * (r < radius)


def wedge_picture(wedge, k):
    """Wedge 0 to 7 as the game turns it, RGBA: unturned it holds the part of the picture that belongs in the
    sector centred 45 degrees clockwise from up (the fixed wedge, 0, straight up), drawn as it lies once the
    game turns it to its solved place. Square, centred on the puzzle's centre."""
    units = 2 * WEDGE_RADIUS + 8
    pixels = int(round(units * k))
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    u, v = px / k, -py / k
    turn = 0 if wedge == 0 else 45 * (wedge - 1)
    sector = 0 if wedge == 0 else 45
    # The solved picture, seen through the turn the game gives the wedge.
    a = np.radians(turn)
    su, sv = u * np.cos(a) + v * np.sin(a), -u * np.sin(a) + v * np.cos(a)
    colours = harbour_face(su, sv, k)
    alpha = sector_mask(u, v, sector, 22.5, WEDGE_RADIUS, WEDGE_JOINT * k / 1.5)
    # The wedge's edges are worn round: darker right at the joints, the same all round.
    edge = ndimage.gaussian_filter(alpha, 1.4 * k)
    colours = colours * (0.7 + 0.3 * np.clip(edge * 1.6 - 0.6, 0, 1))[..., None]
    return rgba(colours, alpha)


def wedge_glow(k):
    """The selection's glow, its lower-left corner on the centre: warm light over the sector centred 45
    degrees clockwise from up, brightest along its edges."""
    units = WEDGE_RADIUS + 6
    pixels = int(round(units * k))
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5
    u, v = px / k, (pixels - py) / k
    inside = sector_mask(u, v, 45, 22.5, WEDGE_RADIUS, 1.0)
    outline = np.clip(
        inside
        - sector_mask(
            u, v, 45, 22.5 - 2.5 * 180 / np.pi / np.maximum(np.hypot(u, v), 8), WEDGE_RADIUS - 5, 1.0
        ),
        0,
        1,
    )
    alpha = np.clip(0.28 * inside + 0.9 * ndimage.gaussian_filter(outline, 1.5 * k), 0, 1)
    colours = np.ones(alpha.shape + (3,)) * np.array([1.0, 0.78, 0.38])
    return rgba(colours, alpha)


# ---- the three dials: a lighthouse carved across the rings and on into the frame
def beacon(size, units):
    """The dials' picture: a tall lighthouse standing upright through all three rings on a rock, the sea's
    level line across, its lantern and beams above in the frame, and an upright arrow at the very top."""

    def paint(line, polygon, circle):
        # Tower: tapering from the rock (in the frame below) to the gallery (in the outer ring above).
        polygon([(-46, -250), (46, -250), (26, 150), (-26, 150)])
        polygon([(-40, 150), (40, 150), (40, 164), (-40, 164)])
        polygon([(-20, 164), (20, 164), (20, 206), (-20, 206)])
        polygon([(-30, 206), (30, 206), (0, 238)])
        # The rock, wide, at the bottom of the frame.
        polygon([(-150, -286), (150, -286), (96, -246), (-110, -250)])
        # The sea level, straight across everything.
        line([(-290, -120), (290, -120)], 6)
        line([(-290, -150), (290, -150)], 3)
        # Beams from the lantern, into the frame on both sides.
        line([(24, 186), (282, 226)], 6)
        line([(24, 186), (282, 130)], 6)
        line([(-24, 186), (-282, 226)], 6)
        line([(-24, 186), (-282, 130)], 6)
        # The upright arrow on the frame, right over the lantern.
        polygon([(0, 280), (-20, 252), (20, 252)])

    return drawing(size, units, paint)


def beacon_tower(size, units):
    """The lighthouse's own body in the dials' picture: tower, gallery, lantern and roof, and the rock."""

    def paint(line, polygon, circle):
        polygon([(-46, -250), (46, -250), (26, 150), (-26, 150)])
        polygon([(-40, 150), (40, 150), (40, 164), (-40, 164)])
        polygon([(-20, 164), (20, 164), (20, 206), (-20, 206)])
        polygon([(-30, 206), (30, 206), (0, 238)])
        polygon([(-150, -286), (150, -286), (96, -246), (-110, -250)])
        polygon([(0, 280), (-20, 252), (20, 252)])

    return drawing(size, units, paint)


def relief_lit(colours, height, k):
    """Carving in relief lit from all round the viewer: faces turned to the front are brightest, every slope
    darkens alike whichever way it leans, and hollows beside raised work hold shadow. The same at any turn."""
    gy, gx = np.gradient(height)
    tilt = np.hypot(gx, gy) * k
    facing = 1 / np.sqrt(1 + tilt**2)
    hollow = np.clip(ndimage.gaussian_filter(height, 5 * k) - height, 0, None)
    occlusion = np.clip(1 - 0.13 * hollow, 0.4, 1)
    edge = np.exp(-(((tilt - 0.9) / 0.4) ** 2)) * 0.08  # worn arrises catch a little light
    return colours * (0.35 + 0.65 * facing**3)[..., None] * occlusion[..., None] + edge[..., None]


def beacon_relief(u, v, k):
    """The dials and their frame carved at points (u, v): the lighthouse stands out in rounded relief,
    whitewashed and banded red, its paint worn at the edges; the sea's level, its lines and the beams are cut
    into the stone; the sea below is tinted. Colours (linear) and height in units."""
    units = 2 * DIAL_FRAME + 20
    size = int(units * k)
    figure = sample(beacon(size, units), units, u, v)
    body = sample(beacon_tower(size, units), units, u, v)
    lines = np.clip(figure - body, 0, 1)
    # The tower's body rounded like a column: high along its middle, falling to its outline.
    inside = ndimage.distance_transform_edt(body > 0.5) / k
    height = 4 * np.clip(body * 1.6 - 0.3, 0, 1) + 10 * np.sqrt(np.clip(inside / 22, 0, 1))
    cut = ndimage.gaussian_filter(lines, 0.9 * k)
    height -= 4 * cut
    grain = noise(u.shape, 1.2 * k, 17)
    height += 0.1 * grain
    colours = stone(u, v, seed=11, pale=0.3)
    sea = np.clip((-125 - v) / 6, 0, 1) * (1 - body)
    colours = blend(colours, SEA_PAINT * 1.4, sea * 0.55)
    wear = np.clip(0.92 + 0.15 * noise(u.shape, 4 * k, 19) - 0.4 * np.clip(1 - inside / 3, 0, 1), 0, 1)
    colours = blend(colours, np.array([0.72, 0.7, 0.64]), body * 0.92 * wear)
    for band in (-40, 70):
        colours = blend(colours, RED_PAINT * 1.5, body * (np.abs(v - band) < 16) * 0.88 * wear)
    colours = blend(colours, GROOVE * 1.4, cut * 0.75)
    return colours, height


def beacon_face(u, v, k):
    """Colours of the dials and their frame at points (u, v), carved and lit."""
    colours, height = beacon_relief(u, v, k)
    return relief_lit(colours, height, k)


def ring_mask(u, v, inner, outer, k):
    r = np.hypot(u, v)
    edge = 1.0 / k * 1.5
    return np.clip((outer - r) / edge, 0, 1) * (np.clip((r - inner) / edge, 0, 1) if inner else 1)


def dial_picture(ring, k):
    """Ring 1 (outer), 2 (middle) or 3 (centre disc) as drawn upright, RGBA, square about the centre: its
    part of the carving, its edges rounded down to the dark joint it turns in."""
    inner, outer = {1: (DIAL_EDGES[1] + 1.5, DIAL_EDGES[2]), 2: (DIAL_EDGES[0] + 1.5, DIAL_EDGES[1]),
                    3: (0, DIAL_EDGES[0])}[ring]  # fmt: skip
    units = 2 * outer + 6
    pixels = int(round(units * k))
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    u, v = px / k, -py / k
    alpha = ring_mask(u, v, inner, outer, k)
    r = np.hypot(u, v)
    rim = np.minimum(outer - r, r - inner if inner else 99)
    colours, height = beacon_relief(u, v, k)
    height -= 7 * (1 - np.sqrt(np.clip(rim / 9, 0, 1)))
    colours = relief_lit(colours, height, k) * (0.7 + 0.3 * np.clip(rim / 3, 0, 1))[..., None]
    return rgba(colours, alpha)


def dial_lock_shadow(k):
    """The lock's shadow over the dials: a dim veil, and two iron bars crossed over them, bolted."""
    units = 2 * DIAL_EDGES[2] + 24
    pixels = int(round(units * k))
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    u, v = px / k, -py / k
    r = np.hypot(u, v)
    veil = ring_mask(u, v, 0, DIAL_EDGES[2] + 6, k) * 0.42
    bars = np.zeros_like(u)
    for angle in (35, -35):
        a = np.radians(angle)
        across = np.abs(u * np.cos(a) - v * np.sin(a))
        bars = np.maximum(bars, np.clip((14 - across) * k, 0, 1) * (r < DIAL_EDGES[2] + 10))
    bolts = np.zeros_like(u)
    for angle in (35, -35, 215, 145):
        a = np.radians(angle)
        bolts = np.maximum(bolts, np.hypot(u - 198 * np.sin(a), v - 198 * np.cos(a)) < 9)
    iron = blend(
        np.array([0.05, 0.05, 0.055]), np.array([0.16, 0.15, 0.14]), 0.5 + 0.12 * noise(u.shape, 6 * k, 5)
    )
    colours = blend(np.zeros(u.shape + (3,)), iron, np.maximum(bars, bolts))
    return rgba(colours, np.maximum(veil, np.maximum(bars, bolts * 1.0)))


# ---- the lamp's carvings: four-fold, with marks
def lamp_face(u, v, k, which):
    """The bottom carving (a cross of four leaves within a ring of notches, an arrow mark at each quarter) or
    the top one (a four-pointed star whose points carry arrow marks), shaded; and their depth."""
    r = np.hypot(u, v)
    angle = np.arctan2(u, v)
    colours = stone(u, v, seed=21 if which == "bottom" else 23, pale=0.45 if which == "bottom" else 0.6)
    depth = np.zeros_like(u)
    if which == "bottom":
        petals = (r > LAMP_TOP + 8) & (r < LAMP_BOTTOM - 22) & (np.cos(4 * angle) > 0.55)
        depth = np.maximum(depth, petals * 0.5)
        depth = np.maximum(depth, (np.abs(r - (LAMP_BOTTOM - 14)) < 2.5) * 0.8)
        notches = (np.abs(((angle / (2 * np.pi) * 16 + 0.5) % 1) - 0.5) < 0.08) & (r > LAMP_BOTTOM - 12)
        depth = np.maximum(depth, notches * 0.7)
        # An arrow at each quarter, pointing out to the marks on the frame round it.
        nearest = ((angle / (np.pi / 2)) + 0.5) % 1 - 0.5  # 0 on a quarter
        across = np.abs(nearest) * (np.pi / 2) * r
        arrows = (r > LAMP_BOTTOM - 62) & (r < LAMP_BOTTOM - 24) & (across < (LAMP_BOTTOM - 24 - r) * 0.45)
        depth = np.maximum(depth, arrows * 0.9)
        colours = blend(colours, SUN_PAINT * 1.2, arrows * 0.8)
        # Inside, a blue mark at each quarter for the top carving's arrows.
        marks = (r > LAMP_TOP + 3) & (r < LAMP_TOP + 22) & (across < (r - LAMP_TOP - 3) * 0.5)
        depth = np.maximum(depth, marks * 0.9)
        colours = blend(colours, SEA_PAINT * 1.6, marks * 0.85)
    else:
        star = r < (LAMP_TOP - 6) * (0.55 + 0.45 * np.abs(np.cos(2 * angle)) ** 6)
        depth = np.maximum(depth, (np.abs(r - (LAMP_TOP - 3)) < 2) * 0.7)
        depth = np.maximum(depth, (~star & (r < LAMP_TOP - 6)) * 0.45)
        arrows = (
            star
            & (r > LAMP_TOP - 54)
            & (np.abs(((angle / (np.pi / 2)) + 0.5) % 1 - 0.5) * (np.pi / 2) * r < (LAMP_TOP - 6 - r) * 0.4)
        )
        depth = np.maximum(depth, arrows * 0.9)
        colours = blend(colours, SEA_PAINT * 1.6, arrows * 0.8)
        rays = (
            star
            & (np.abs(((angle / (np.pi / 2)) + 0.5) % 1 - 0.5) < 0.012 * 200 / np.maximum(r, 10))
            & (r > LAMP_AXLE + 6)
        )
        depth = np.maximum(depth, rays * 0.6)
    return shaded(colours, depth, k), depth


def lamp_picture(which, k):
    """The bottom or top carving upright, RGBA, square about the centre."""
    outer = LAMP_BOTTOM if which == "bottom" else LAMP_TOP
    units = 2 * outer + 6
    pixels = int(round(units * k))
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    u, v = px / k, -py / k
    colours, _ = lamp_face(u, v, k, which)
    alpha = ring_mask(u, v, LAMP_AXLE - 2 if which == "top" else LAMP_TOP - 2, outer, k)
    rim = outer - np.hypot(u, v)
    colours = colours * (0.7 + 0.3 * np.clip(rim / 6, 0, 1))[..., None]
    return rgba(colours, alpha)


def soft_shadow(outer, k, strength=0.55, spread=10, offset=(0, -4), inner=0):
    """A round soft shadow cast on what lies beneath a disc, a little below it, RGBA."""
    units = 2 * (outer + spread * 2) + 8
    pixels = int(round(units * k))
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    u, v = px / k - offset[0], -py / k - offset[1]
    r = np.hypot(u, v)
    alpha = np.clip((outer + spread - r) / (2 * spread), 0, 1) * strength
    if inner:
        alpha *= np.clip((r - inner) / spread, 0, 1)
    return rgba(np.zeros(alpha.shape + (3,)), alpha)


def glow_ring(inner, outer, k, colour=(1.0, 0.8, 0.42), strength=0.8):
    """A warm light round a seated carving's rim: the lock has caught."""
    units = 2 * outer + 30
    pixels = int(round(units * k))
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    r = np.hypot(px, py) / k
    alpha = np.exp(-(((r - (inner + outer) / 2) / ((outer - inner) / 2 + 0.1)) ** 2)) * strength
    return rgba(np.ones(alpha.shape + (3,)) * np.array(colour), alpha)


def axle_cap(k):
    """The brass boss the carvings turn on."""
    units = 2 * LAMP_AXLE + 6
    pixels = int(round(units * k))
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    r = np.hypot(px, py) / k
    dome = np.sqrt(np.clip(1 - (r / LAMP_AXLE) ** 2, 0, 1))
    colours = blend(np.array([0.2, 0.12, 0.04]), np.array([0.75, 0.55, 0.22]), dome * 0.9 + 0.1)
    colours = colours * (1 - 0.5 * (np.abs(r - LAMP_AXLE * 0.55) < 1.5))[..., None]
    return rgba(colours, ring_mask(px / k, py / k, 0, LAMP_AXLE, k))


# ---- the drawer's tangram: wooden pieces and the lid's recess
def polygon_alpha(points, pixels_w, pixels_h, k, origin):
    canvas = Image.new("L", (pixels_w * 4, pixels_h * 4))
    pen = ImageDraw.Draw(canvas)
    pen.polygon([((x - origin[0]) * k * 4, (y - origin[1]) * k * 4) for x, y in points], fill=255)
    return np.asarray(canvas.resize((pixels_w, pixels_h), Image.LANCZOS), float) / 255


def wood(shape, k, seed, tone=(0.34, 0.2, 0.1)):
    """Straight-grained polished wood, linear colour."""
    rng = np.random.default_rng(seed)
    rows, columns = shape
    y = np.arange(rows)[:, None] / k
    x = np.arange(columns)[None, :] / k
    wobble = ndimage.gaussian_filter(rng.normal(size=shape), 18 * k) * 30 * k
    figure = np.sin((y + wobble / k * 0.1 + 0.08 * x) * 0.9) * 0.5 + 0.5
    fine = ndimage.gaussian_filter(rng.normal(size=shape), (0.4 * k, 6 * k)) * 4
    base = np.array(tone)
    return blend(base * 0.75, base * 1.3, figure * 0.6 + 0.2 + 0.15 * fine)


def tangram_piece(corners, k, seed, margin=8):
    """A dark polished wooden piece of that outline (units, y down, any origin), with its soft shadow, RGBA:
    its outline's box grown by `margin` on every side, so that its centre is the box's."""
    corners = np.asarray(corners, float)
    left, top = corners.min(0) - margin
    right, bottom = corners.max(0) + margin
    w, h = int(round((right - left) * k)), int(round((bottom - top) * k))
    alpha = polygon_alpha(corners, w, h, k, (left, top))
    colours = wood((h, w), k, seed, (0.2, 0.085, 0.04) if seed % 2 else (0.17, 0.075, 0.035))
    inside = ndimage.gaussian_filter(alpha, 2.2 * k)
    # A bevelled edge: lighter on the chamfer, the same all round.
    bevel = np.clip((alpha - inside) * 4, 0, 1)
    colours = colours * (1 + 1.4 * bevel)[..., None]
    shadow = ndimage.shift(ndimage.gaussian_filter(alpha, 2.5 * k), (3 * k, 2 * k), order=1) * 0.6
    out_alpha = alpha + shadow * (1 - alpha)
    colours = colours * (alpha / np.maximum(out_alpha, 1e-6))[..., None]
    return rgba(colours, out_alpha)


def rgba(colours, alpha):
    """8-bit sRGB with alpha from linear colours."""
    srgb = np.clip(colours, 0, 1) ** (1 / 2.2)
    return np.dstack([srgb * 255 + 0.5, np.clip(alpha, 0, 1) * 255 + 0.5]).astype("u1")
