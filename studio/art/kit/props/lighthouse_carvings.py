"""The carved faces of the lighthouse's four puzzles, drawn in numpy: the wedge stone's harbour and its
surround, the three dials' lighthouse and their slab, the lamp's four-fold carvings with their marks, and
the drawer's tangram pieces.

Each face is a function of points (u, v) in content units about the puzzle's centre, v upwards, so that a
piece's picture is its part of the whole face, turned back by the angle the game turns it by. The wedge
stone and the dials are carved whole once, as colour and height on a fixed grid, so every piece and the
fixed stone round it agree. The pieces are lit only from the front, the same at every angle: light falling
from one side would tell a turned piece by its shading instead of by its picture. What does not turn (the
dials' slab, the wedges' surround) is a model built from the same height, raked by the room's own light.
"""

import functools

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
def harbour_shapes(size, units):
    """The wedge stone's picture in parts, each a mask over the stone: what stands in relief (the tower, its
    rock, the ship's hull and sails, the sun) and what is cut (the waves, the beams, the sun's rays, the mast,
    the birds)."""
    r = WEDGE_RADIUS

    def part(paint):
        big = drawing(2 * size, units, paint)
        return big.reshape(size, 2, size, 2).mean((1, 3))

    def tower(line, polygon, circle):
        polygon([(-0.11 * r, -0.12 * r), (0.11 * r, -0.12 * r), (0.06 * r, 0.52 * r), (-0.06 * r, 0.52 * r)])
        polygon([(-0.1 * r, 0.52 * r), (0.1 * r, 0.52 * r), (0.1 * r, 0.56 * r), (-0.1 * r, 0.56 * r)])
        polygon([(-0.05 * r, 0.56 * r), (0.05 * r, 0.56 * r), (0.05 * r, 0.68 * r), (-0.05 * r, 0.68 * r)])
        polygon([(-0.08 * r, 0.68 * r), (0.08 * r, 0.68 * r), (0, 0.8 * r)])

    def rock(line, polygon, circle):
        polygon([(-0.32 * r, -0.3 * r), (0.3 * r, -0.3 * r), (0.18 * r, -0.1 * r), (-0.2 * r, -0.12 * r)])

    def ship(line, polygon, circle):
        polygon([(-0.86 * r, -0.3 * r), (-0.36 * r, -0.3 * r), (-0.44 * r, -0.4 * r), (-0.8 * r, -0.4 * r)])
        polygon([(-0.58 * r, 0.3 * r), (-0.58 * r, -0.24 * r), (-0.38 * r, -0.24 * r)])
        polygon([(-0.62 * r, 0.24 * r), (-0.62 * r, -0.24 * r), (-0.84 * r, -0.24 * r)])

    def sun(line, polygon, circle):
        circle(0.52 * r, 0.18 * r, 0.12 * r)

    def cuts(line, polygon, circle):
        for row, y in enumerate((-0.42 * r, -0.58 * r, -0.74 * r)):
            xs = np.linspace(-r, r, 120)
            line([(x, y + 0.05 * r * np.sin(x / r * 9 + row * 1.7)) for x in xs], 5)
        line([(0.07 * r, 0.63 * r), (0.92 * r, 0.36 * r)], 4)
        line([(0.07 * r, 0.63 * r), (0.8 * r, 0.58 * r)], 4)
        line([(-0.07 * r, 0.63 * r), (-0.42 * r, 0.56 * r)], 4)
        for a in np.linspace(0, 2 * np.pi, 12, endpoint=False):
            c, s = np.cos(a), np.sin(a)
            line(
                [
                    (0.52 * r + 0.16 * r * c, 0.18 * r + 0.16 * r * s),
                    (0.52 * r + 0.22 * r * c, 0.18 * r + 0.22 * r * s),
                ],
                4,
            )
        line([(-0.6 * r, -0.3 * r), (-0.6 * r, 0.34 * r)], 4)
        for bx, by in ((-0.3 * r, 0.7 * r), (-0.5 * r, 0.58 * r), (-0.16 * r, 0.9 * r)):
            line([(bx - 0.07 * r, by + 0.03 * r), (bx, by), (bx + 0.07 * r, by + 0.03 * r)], 4)

    return dict(tower=part(tower), rock=part(rock), ship=part(ship), sun=part(sun), cuts=part(cuts))


HARBOUR_UNITS = 2 * WEDGE_RADIUS + 20


def worn_stone(u, k, height, pits, seeds, tone):
    """A carved slab's stone at points u (k pixels a unit), mottled and stained, and where old paint on it
    has kept (0 to 1): in the hollows and the angles, gone from what stands highest, flaked off in patches.
    `seeds` are the mottle's two, the stains', the wear's and the flakes'; `tone` how pale the stone."""
    mottle = noise(u.shape, 16 * k, seeds[0]) * 0.6 + noise(u.shape, 3 * k, seeds[1]) * 0.4
    stains = np.clip(noise(u.shape, 40 * k, seeds[2]) - 0.3, 0, 1) * 0.35
    colours = blend(SLAB_STONE[0], SLAB_STONE[1], tone + 0.2 * mottle - 0.1 * pits - stains)
    proud = np.clip((height - ndimage.gaussian_filter(height, 5 * k)) / 2.5, 0, 1)
    kept = np.clip(1.0 + 0.35 * noise(u.shape, 2.5 * k, seeds[3]) - 0.7 * proud, 0, 1) * (
        noise(u.shape, 1.2 * k, seeds[4]) < 1.3
    )
    return colours, kept


@functools.cache
def harbour_carving():
    """The wedge stone carved whole, in its solved order, on the fixed grid: colours (linear, unlit), height
    (units) and the design alone. The tower, its rock, the ship and the sun stand in rounded relief; the
    waves, beams, rays, mast and birds are cut; old paint (the blue sea, whitewash and a red band on the
    tower, a gilt sun, a dark hull) is worn back from what stands highest. Each wedge is a thick stone, its
    arrises rounded down into deep joints where it meets the next and at the rim, so the joints fall where
    they do in every order."""
    k = FACE_GRID
    size = HARBOUR_UNITS * k
    u, v = face_grid(size, k)
    r = np.hypot(u, v)
    parts = harbour_shapes(size, HARBOUR_UNITS)
    height, pits = tooled_stone(u, v, k, 60)
    raised = parts["tower"] * (2 + 4 * _rounded(parts["tower"], k, 2) + 8 * _rounded(parts["tower"], k, 12))
    raised = np.maximum(
        raised, parts["rock"] * (3 + 5 * _rounded(parts["rock"], k, 12) + 1.5 * noise(u.shape, 3 * k, 61))
    )
    raised = np.maximum(raised, parts["ship"] * (2 + 5 * _rounded(parts["ship"], k, 6)))
    raised = np.maximum(raised, parts["sun"] * (3 + 6 * _rounded(parts["sun"], k, 14, 0.7)))
    figure = np.clip(parts["tower"] + parts["rock"] + parts["ship"] + parts["sun"], 0, 1)
    cuts = ndimage.gaussian_filter(np.clip(parts["cuts"] - figure, 0, 1), 0.45 * k)
    # A ring of drilled points near the rim.
    bearing = np.arctan2(u, v)
    ring = 0.93 * WEDGE_RADIUS
    hole = np.hypot(r - ring, (np.mod(bearing * ring / 11 + 0.5, 1) - 0.5) * 11)
    drilled = _soft_at(hole - 2.6, k)
    height += raised - 4.5 * cuts - 4 * drilled

    colours, kept = worn_stone(u, k, height, pits, (62, 63, 64, 65, 66), 0.6)

    def paint(colour, where, strength):
        return blend(colours, colour, np.clip(where, 0, 1) * kept * strength)

    sea = np.clip((-0.36 * WEDGE_RADIUS - v) / 4, 0, 1) * (1 - figure)
    colours = paint(SEA_PAINT * 0.9, sea, 0.75)
    colours = paint(WHITEWASH, parts["tower"], 0.85)
    band = parts["tower"] * _soft_at(np.abs(v - 0.3 * WEDGE_RADIUS) - 0.06 * WEDGE_RADIUS, k)
    colours = blend(colours, RED_PAINT, band * np.clip(0.45 + kept, 0, 0.9))
    colours = paint(OCHRE * 1.3, parts["sun"], 0.85)
    colours = paint(np.array([0.16, 0.08, 0.05]), parts["ship"] * (v < -0.29 * WEDGE_RADIUS), 0.8)
    colours = paint(WHITEWASH * 0.95, parts["ship"] * (v >= -0.29 * WEDGE_RADIUS), 0.6)
    colours = blend(
        colours, colours * np.array([0.62, 0.6, 0.58]), parts["rock"] * (1 - parts["tower"]) * 0.8
    )

    # The wedges: each rounded down into its joints with the next and at the rim.
    apart = np.abs((np.degrees(bearing) - 22.5 + 22.5) % 45 - 22.5)  # degrees from the nearest joint
    joint_off = r * np.sin(np.radians(apart)) - WEDGE_JOINT / 2
    rim_off = WEDGE_RADIUS - r
    off = np.minimum(joint_off, rim_off)
    height -= 10 * (1 - np.sqrt(np.clip(off / 7, 0, 1)))
    hollow = _soft_at(off, k)
    seat = _soft_at(rim_off, k)  # round the stone its seat, shallower than the joints
    height = height * (1 - hollow) + (HOLLOW_DEPTH * (1 - seat) - 14 * seat) * hollow
    angle = np.clip((ndimage.gaussian_filter(height, 2.5 * k) - height) / 3, 0, 1)
    colours = blend(colours, SOOT * 2.5, np.clip(angle * 0.55 + cuts * 0.55 + drilled * 0.5, 0, 1))
    colours = blend(colours, SOOT, hollow)
    design = np.clip(figure + cuts + 0.5 * sea, 0, 1)
    return colours, height, design


@functools.cache
def harbour_lit(k):
    """The whole wedge stone front lit at k pixels a unit, square about its centre, and its size in units."""
    pixels = int(round(HARBOUR_UNITS * k))
    u, v = face_grid(pixels, k)
    colours, height, _ = harbour_carving()
    blur = max(0.0, FACE_GRID / k - 1) * 0.5
    if blur:
        colours = ndimage.gaussian_filter(colours, (blur, blur, 0))
        height = ndimage.gaussian_filter(height, blur)
    colours = sample(colours, HARBOUR_UNITS, u, v)
    height = sample(height, HARBOUR_UNITS, u, v)
    return front_lit(colours, height, k), pixels / k


# The wedge stone's carved surround, in units from the stone's centre: it starts just outside the wedges'
# seat and stands proud of the wall.
SURROUND = (WEDGE_RADIUS + 4, WEDGE_RADIUS + 69)
SURROUND_PROUD = 14


@functools.cache
def surround_carving():
    """The wedge stone's round surround carved on the fixed grid: a lip falling into the stone's seat, a
    round bead, a band of running waves cut into a faded blue ground between fillets, a row of beads, and a
    hollow moulding out to the wall. Colours (linear, unlit) and height (units, the wall at 0)."""
    k = FACE_GRID
    units = 2 * SURROUND[1] + 8
    u, v = face_grid(units * k, k)
    r = np.hypot(u, v)
    bearing = np.arctan2(u, v)
    inner, outer = SURROUND
    height, pits = tooled_stone(u, v, k, 70)
    height = 0.4 * height
    x = r - inner
    profile = (
        SURROUND_PROUD
        - 12 * np.clip(1 - x / 6, 0, 1) ** 2
        + 6 * np.sqrt(np.clip(1 - ((x - 10) / 5) ** 2, 0, 1))
        + 2.5 * _soft_at(np.abs(x - 30) - 14, k)
        + 3 * np.sqrt(np.clip(1 - ((x - 18) / 2.5) ** 2, 0, 1))
        + 3 * np.sqrt(np.clip(1 - ((x - 45) / 2.5) ** 2, 0, 1))
        - SURROUND_PROUD * np.clip((x - 56) / 13, 0, 1) ** 1.5
    )
    # The running waves: a swell with a curl at each crest, cut into the band.
    middle = inner + 30
    along = bearing * middle
    period = 2 * np.pi * middle / np.round(2 * np.pi * middle / 40)
    phase = np.mod(along / period, 1)
    swell = middle + 7 * np.sin(2 * np.pi * phase)
    cut = _soft_at(np.abs(r - swell) - 1.8, k)
    crest = np.hypot((phase - 0.25) * period, r - middle - 3)
    cut = np.maximum(cut, _soft_at(np.abs(crest - 4.2) - 1.4, k) * (phase < 0.45))
    cut = ndimage.gaussian_filter(cut * (np.abs(x - 30) < 13), 0.4 * k)
    beads = np.hypot(x - 51, (np.mod(bearing * (inner + 51) / 8 + 0.5, 1) - 0.5) * 8)
    height += profile - 3 * cut + 2.6 * np.sqrt(np.clip(1 - beads / 2.8, 0, 1))
    height = np.where(x < 0, 0, height)
    mottle = noise(u.shape, 16 * k, 72) * 0.6 + noise(u.shape, 3 * k, 73) * 0.4
    colours = blend(SLAB_STONE[0], SLAB_STONE[1], 0.62 + 0.2 * mottle - 0.1 * pits)
    kept = np.clip(0.8 + 0.35 * noise(u.shape, 2.5 * k, 74), 0, 1) * (noise(u.shape, 1.2 * k, 75) < 1.2)
    ground = _soft_at(np.abs(x - 30) - 13, k) * (1 - cut)
    colours = blend(colours, SEA_PAINT, ground * kept * 0.55)
    angle = np.clip((ndimage.gaussian_filter(height, 2.5 * k) - height) / 3, 0, 1)
    colours = blend(colours, SOOT * 2.5, np.clip(angle * 0.6 + cut * 0.6, 0, 1))
    return colours, height, units


def surround_relief(step=0.75, around=1440):
    """The surround as a model takes it: points (x, z, height) in units on rings from its inner edge out, each
    of `around` points; and its colour picture and fine relief on the fixed grid, square about the centre
    (`units` across), for a picture and a bump map."""
    colours, height, units = surround_carving()
    coarse = ndimage.gaussian_filter(height, 0.5 * FACE_GRID)
    radii = np.arange(SURROUND[0], SURROUND[1] + step / 2, step)
    turns = np.linspace(0, 2 * np.pi, around, endpoint=False)
    x = radii[:, None] * np.sin(turns)[None, :]
    z = radii[:, None] * np.cos(turns)[None, :]
    rise = sample(coarse, units, x, z)
    fine = height - ndimage.gaussian_filter(height, 1.5 * FACE_GRID)
    return np.dstack([x, z, rise]), colours, fine, units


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
    # The solved picture, seen through the turn the game gives the wedge: lit from the front, so the light
    # is the same at every turn, and its joints already rounded where they fall.
    a = np.radians(turn)
    su, sv = u * np.cos(a) + v * np.sin(a), -u * np.sin(a) + v * np.cos(a)
    lit, units = harbour_lit(k)
    colours = sample(lit, units, su, sv)
    alpha = sector_mask(u, v, sector, 22.5, WEDGE_RADIUS, WEDGE_JOINT * k / 1.5)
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
# The whole face, dials and slab together, is carved once on a fixed grid, so the rings and the slab cut
# from it agree wherever they meet, and a preview shows the same stone as the final.
FACE_UNITS = 2 * DIAL_FRAME + 20
FACE_GRID = 2  # pixels a unit of that grid
HOLLOW_EDGE = DIAL_EDGES[2] + 3  # the slab's lip round the hollow the dials turn in
DIAL_JOINT = 1.5  # the gap between two rings
HOLLOW_DEPTH = -40  # units below the slab's face: the hollow's floor, seen down the joints
SLAB_STONE = (np.array([0.24, 0.19, 0.135]), np.array([0.56, 0.48, 0.36]))
WHITEWASH = np.array([0.64, 0.61, 0.52])
OCHRE = np.array([0.5, 0.34, 0.11])
SOOT = np.array([0.045, 0.038, 0.03])


def beacon_shapes(size, units):
    """The carving's parts drawn flat, each a mask over the face: the tower's body, its gallery, lantern and
    roof, the rock, the arrow on the frame, the two beams' fans and their edges, and the sea's cut lines."""

    def part(paint):
        # Drawn at twice the size and brought down, so the edges are smooth before any carving.
        big = drawing(2 * size, units, paint)
        return big.reshape(size, 2, size, 2).mean((1, 3))

    body = part(lambda line, polygon, circle: polygon([(-46, -250), (46, -250), (26, 150), (-26, 150)]))
    gallery = part(lambda line, polygon, circle: polygon([(-40, 150), (40, 150), (40, 164), (-40, 164)]))
    lantern = part(lambda line, polygon, circle: polygon([(-20, 164), (20, 164), (20, 206), (-20, 206)]))

    def roof(line, polygon, circle):
        polygon([(-30, 206), (30, 206), (0, 238)])
        circle(0, 242, 5)

    def rock(line, polygon, circle):
        polygon([(-150, -286), (150, -286), (118, -262), (96, -246), (30, -252), (-60, -249), (-110, -250)])

    def fans(line, polygon, circle):
        for side in (-1, 1):
            polygon([(side * 24, 186), (side * 282, 226), (side * 282, 130)])

    def fan_edges(line, polygon, circle):
        for side in (-1, 1):
            line([(side * 24, 186), (side * 282, 226)], 5)
            line([(side * 24, 186), (side * 282, 130)], 5)

    def gulls(line, polygon, circle):
        for x, y, span in ((-236, 250, 16), (-196, 266, 11), (224, 258, 14)):
            line([(x - span, y + span * 0.35), (x - span * 0.4, y + span * 0.45), (x, y)], 2.4)
            line([(x, y), (x + span * 0.4, y + span * 0.45), (x + span, y + span * 0.35)], 2.4)

    def rays(line, polygon, circle):
        for side in (-1, 1):
            for end in (196, 162):
                line([(side * 40, 186), (side * 282, end)], 1.6)

    def sea(line, polygon, circle):
        line([(-290, -120), (290, -120)], 6)
        line([(-290, -150), (290, -150)], 3)
        for row, y in enumerate((-178, -204, -230)):
            xs = np.linspace(-290, 290, 160)
            line([(x, y + 5 * np.sin(x / 19 + row * 2.1)) for x in xs], 3)

    arrow = part(lambda line, polygon, circle: polygon([(0, 282), (-20, 252), (20, 252)]))
    return dict(
        body=body,
        gallery=gallery,
        lantern=lantern,
        roof=part(roof),
        rock=part(rock),
        arrow=arrow,
        fans=part(fans),
        fan_edges=part(fan_edges),
        rays=part(rays),
        sea=part(sea),
        gulls=part(gulls),
    )


def _rounded(mask, k, width, power=0.5):
    """A raised part's rise from its outline in: 0 outside, up to 1 at `width` units in, rounded over."""
    inside = ndimage.distance_transform_edt(mask > 0.5) / k
    return np.clip(inside / width, 0, 1) ** power * np.clip(mask * 2, 0, 1)


def _soft_at(distance, k):
    """1 where `distance` (units) is negative, 0 where positive, smooth over a pixel."""
    return np.clip(0.5 - distance * k, 0, 1)


def tooled_stone(u, v, k, seed):
    """The dressed face of a carved stone at points (u, v), k pixels a unit: claw-chisel strokes in patches
    that each run their own way, point-chisel pits, grain and a gentle wave of the hand. Height (units) and
    where the pits are."""
    cell_u = np.floor(u / 26 + 0.35 * noise(u.shape, 8 * k, seed))
    cell_v = np.floor(v / 22 + 0.35 * noise(u.shape, 8 * k, seed + 1))
    headings = np.random.default_rng(seed + 2).uniform(0, np.pi, 4096)
    heading = headings[((cell_u * 37 + cell_v * 11) % 4096).astype(int)]
    along = u * np.cos(heading) + v * np.sin(heading)
    strokes = np.sin(2 * np.pi * along / 2.2 + 0.8 * noise(u.shape, 3 * k, seed - 1))
    patches = np.clip(0.55 + 0.5 * noise(u.shape, 14 * k, seed + 3), 0, 1)
    pits = np.clip(noise(u.shape, 0.5 * k, seed + 4) - 2.1, 0, 1)
    fine = 0.3 * strokes * patches - 1.4 * pits + 0.15 * noise(u.shape, 0.6 * k, seed + 5)
    return 0.9 * noise(u.shape, 28 * k, seed + 6) + fine, pits


@functools.cache
def beacon_carving():
    """The carved face of the dials and their slab, upright, on the fixed grid: colours (linear, unlit),
    height (units, the slab's face at 0) and the design alone (0 on the plain stone, 1 on the figure and in
    its cuts). The tower stands out in rounded relief, its courses, door and
    windows cut; the beams are fans in low relief between cut edges; the sea's level and waves are cut; the
    whitewash, red bands, ochre beams and blue sea survive as worn paint in the hollows and are rubbed off the
    high places; the stone is tooled, pitted and dusty in its angles. The rings are set a little back in the
    slab with their arrises rounded down into deep joints."""
    k = FACE_GRID
    size = FACE_UNITS * k
    py, px = np.mgrid[0:size, 0:size] + 0.5 - size / 2
    u, v = px / k, -py / k
    r = np.hypot(u, v)
    parts = beacon_shapes(size, FACE_UNITS)
    figure = np.clip(
        parts["body"] + parts["gallery"] + parts["lantern"] + parts["roof"] + parts["rock"] + parts["arrow"],
        0,
        1,
    )

    height, pits = tooled_stone(u, v, k, 40)

    # The slab round the dials: its lip into the hollow with a bead on it, a round moulding whose circle
    # meets the slab's sides, a raised border and its chamfered edge falling back to the wall.
    square = FACE_UNITS / 2 - 10 - np.maximum(np.abs(u), np.abs(v))  # units inside the slab's edge
    height += 4 * np.exp(-(((r - HOLLOW_EDGE - 9) / 2.6) ** 2))
    height += 7 * np.exp(-(((r - DIAL_FRAME + 8) / 4) ** 2)) * (square > 0)
    border = np.clip((12 - square) / 1.5, 0, 1) * np.clip(square / 3, 0, 1) ** 0.5
    height += 5 * border
    along = np.where(np.abs(u) > np.abs(v), v, u)
    bead = np.hypot(square - 15, (np.mod(along / 10 + 0.5, 1) - 0.5) * 10)
    height += 3 * np.sqrt(np.clip(1 - bead / 3.2, 0, 1))  # a row of beads inside the border
    height = np.where(square < 0, HOLLOW_DEPTH * np.clip(-square / 3, 0, 1) + height * (square >= -3), height)

    # The tower rounded like a column across its width, the rest of the figure rounded from its outline.
    half = 46 - 20 * np.clip((v + 250) / 400, 0, 1)
    column = np.sqrt(np.clip(1 - (u / half) ** 2, 0, 1))
    raised = parts["body"] * (1 + 5 * _rounded(parts["body"], k, 2.5) + 12 * column)
    raised = np.maximum(raised, parts["gallery"] * (9 + 4 * _rounded(parts["gallery"], k, 3)))
    raised = np.maximum(raised, parts["lantern"] * (8 + 3 * _rounded(parts["lantern"], k, 5)))
    raised = np.maximum(raised, parts["roof"] * (7 + 5 * _rounded(parts["roof"], k, 9)))
    raised = np.maximum(
        raised, parts["rock"] * (3 + 5 * _rounded(parts["rock"], k, 14) + 1.5 * noise(u.shape, 4 * k, 47))
    )
    raised = np.maximum(raised, parts["arrow"] * (3 + 4 * _rounded(parts["arrow"], k, 7)))
    fan = np.clip(parts["fans"] - figure, 0, 1)
    raised = np.maximum(raised, fan * (2 + 0.8 * _rounded(parts["fans"], k, 4)))
    # The carver's cuts: the courses of the tower, its door and slit windows, the lantern's bars, the
    # beams' edges and rays, the sea's lines.
    courses = parts["body"] * (np.abs(((v + 250) / 32 + 0.5) % 1 - 0.5) * 32 < 0.9) * (v < 140)
    door = (np.abs(u) < 9) & (v > -250) & ((v < -226) | (np.hypot(u, v + 226) < 9))
    windows = np.zeros_like(u, bool)
    for middle in (-96, 18, 104):
        windows |= (np.abs(u) < 3.2) & (np.abs(v - middle) < 10)
    bars = parts["lantern"] * (np.abs(((u + 20) / 10) % 1 - 0.5) * 10 > 4.2) * (np.abs(u) < 18)
    sea_lines = np.clip(parts["sea"] - figure, 0, 1)
    edges = np.clip(parts["fan_edges"] - figure, 0, 1)
    ray_lines = np.clip(parts["rays"] - figure, 0, 1) * fan
    cuts = ndimage.gaussian_filter(
        np.clip(
            courses * 0.35
            + door
            + windows
            + bars * 0.6
            + sea_lines
            + edges
            + ray_lines * 0.5
            + parts["gulls"],
            0,
            1,
        ),
        0.45 * k,
    )
    height += raised - 4.5 * cuts
    carved = np.clip(figure + fan, 0, 1)

    # The rings: thick discs set back in the slab, each inner one a little deeper, their arrises rounded
    # down into a deep joint; and the slab's own lip rounded down into the hollow they turn in.
    height -= 2 * _soft_at(r - DIAL_EDGES[2], k)
    for edge in DIAL_EDGES[:2]:  # each ring a step further back than the one round it
        height -= 3 * _soft_at(r - edge - DIAL_JOINT / 2, k)
    gaps = (
        (DIAL_EDGES[0], DIAL_EDGES[0] + DIAL_JOINT),
        (DIAL_EDGES[1], DIAL_EDGES[1] + DIAL_JOINT),
        (DIAL_EDGES[2], HOLLOW_EDGE),
    )
    hollow = np.zeros_like(r)
    for start, end in gaps:
        off = np.maximum(start - r, r - end)
        near = r < (end if end == HOLLOW_EDGE else end + 6)
        height -= 12 * (1 - np.sqrt(np.clip(off / 8, 0, 1))) * near
        hollow = np.maximum(hollow, _soft_at(off, k))
    height -= 11 * (1 - np.sqrt(np.clip((r - HOLLOW_EDGE) / 7, 0, 1))) * (r >= HOLLOW_EDGE)
    height = height * (1 - hollow) + HOLLOW_DEPTH * hollow

    colours, kept = worn_stone(u, k, height, pits, (51, 52, 55, 53, 54), 0.58)

    def paint(colour, where, strength):
        return blend(colours, colour, where * kept * strength)

    sea = np.clip((-124 - v) / 3, 0, 1) * (1 - figure)
    colours = paint(SEA_PAINT, sea, 0.6)
    colours = paint(WHITEWASH, parts["body"] + parts["gallery"] + parts["roof"] * 0.3, 0.9)
    for band in (-40, 70):
        red = parts["body"] * _soft_at(np.abs(v - band) - 16, k)
        colours = blend(colours, RED_PAINT, red * np.clip(0.45 + kept, 0, 0.9))
    colours = paint(RED_PAINT, parts["roof"] + parts["arrow"], 0.85)
    colours = paint(OCHRE * 1.1, parts["lantern"] * (1 - bars), 0.85)
    colours = paint(OCHRE, fan, 0.5)
    rock = parts["rock"] * (1 - parts["body"])
    colours = blend(colours, colours * np.array([0.62, 0.6, 0.58]), rock * 0.8)
    # Dust and old soot in every angle and cut, deepest in the deepest.
    angle = np.clip((ndimage.gaussian_filter(height, 2.5 * k) - height) / 3, 0, 1)
    colours = blend(colours, SOOT * 2.5, np.clip(angle * 0.55 + cuts * 0.55, 0, 1))
    colours = blend(colours, SOOT, hollow)
    design = np.clip(carved + cuts + 0.5 * sea, 0, 1)
    return colours, height, design


def face_grid(pixels, k):
    """Points (u, v) of a square of `pixels` at k pixels a unit centred on the puzzle's centre."""
    py, px = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    return px / k, -py / k


def beacon_face(u, v, k):
    """The carving's colours (linear, unlit) and height at points (u, v), k pixels a unit."""
    colours, height, _ = beacon_carving()
    blur = max(0.0, FACE_GRID / k - 1) * 0.5
    if blur:
        colours = ndimage.gaussian_filter(colours, (blur, blur, 0))
        height = ndimage.gaussian_filter(height, blur)
    return sample(colours, FACE_UNITS, u, v), sample(height, FACE_UNITS, u, v)


def occlusion(height, k, reaches=(1, 2, 3.5, 6, 10, 16, 26), directions=16):
    """How much of the sky over each point of a height field (units) the carving round it hides, 0 to 1:
    the steepest rise seen along each of `directions` evenly spread bearings, out to the last reach. The
    bearings are spread evenly, so the answer does not depend on which way the carving is turned."""
    hidden = np.zeros_like(height)
    for bearing in np.arange(directions) * 2 * np.pi / directions + 0.3:
        steepest = np.zeros_like(height)
        for reach in reaches:
            shifted = ndimage.shift(
                height, (reach * k * np.sin(bearing), reach * k * np.cos(bearing)), order=1, mode="nearest"
            )
            steepest = np.maximum(steepest, (shifted - height) / reach)
        hidden += steepest / np.sqrt(1 + steepest**2)
    return hidden / directions


def front_lit(colours, height, k):
    """The carving lit from straight in front, as if by a soft lamp beside the eye and the room's light all
    round: faces square to the eye brightest, every slope darker alike whichever way it leans, and each hollow
    and joint holding shadow by how deep and narrow it is. Nothing here has a direction, so a ring lit so
    looks right at any turn."""
    gy, gx = np.gradient(height, 1 / k)
    facing = 1 / np.sqrt(1 + gx**2 + gy**2)
    seen = np.clip(1 - 1.6 * occlusion(height, k), 0, 1)
    worn = np.clip((height - ndimage.gaussian_filter(height, 1.5 * k)) / 2, 0, 1)  # worn arrises
    light = 0.35 * seen + 0.8 * facing**2.5 * seen**0.7 + 0.1 * worn
    return colours * light[..., None]


def ring_mask(u, v, inner, outer, k):
    r = np.hypot(u, v)
    edge = 1.0 / k * 1.5
    return np.clip((outer - r) / edge, 0, 1) * (np.clip((r - inner) / edge, 0, 1) if inner else 1)


def ring_extent(ring):
    """Ring 1 (outer), 2 (middle) or 3 (centre disc): its inner and outer radius."""
    return {
        1: (DIAL_EDGES[1] + DIAL_JOINT, DIAL_EDGES[2]),
        2: (DIAL_EDGES[0] + DIAL_JOINT, DIAL_EDGES[1]),
        3: (0, DIAL_EDGES[0]),
    }[ring]


def dial_picture(ring, k):
    """Ring 1 (outer), 2 (middle) or 3 (centre disc) as carved upright, RGBA, square about the centre: its
    part of the face, front lit. The light is worked out over a wider square than the picture, so the slab's
    lip and the next rings shade its edges as they do where it stands."""
    inner, outer = ring_extent(ring)
    pixels = int(round((2 * outer + 6) * k))
    margin = int(round(30 * k))
    u, v = face_grid(pixels + 2 * margin, k)
    colours, height = beacon_face(u, v, k)
    lit = front_lit(colours, height, k)[margin:-margin, margin:-margin]
    u, v = u[margin:-margin, margin:-margin], v[margin:-margin, margin:-margin]
    return rgba(lit, ring_mask(u, v, inner, outer, k))


def slab_relief(step=1.0):
    """The slab's carved face as a model takes it: points (u, v, height) in units every `step` units over the
    whole face, rows from the bottom up, with the hollow the dials turn in at its floor's depth; and, on the
    fixed grid, its colour picture (linear) with the hollow dark, and its fine relief (units) for a bump map.
    """
    colours, height, _ = beacon_carving()
    k = FACE_GRID
    coarse = ndimage.gaussian_filter(height, 0.6 * k / step)
    count = int(round(FACE_UNITS / step)) + 1
    along = np.linspace(-FACE_UNITS / 2, FACE_UNITS / 2, count)
    uu, vv = np.meshgrid(along, along)  # rows from the bottom up, so the faces look out of the slab
    rise = sample(coarse, FACE_UNITS, uu, vv)
    rise = np.where(np.hypot(uu, vv) < HOLLOW_EDGE - 1, HOLLOW_DEPTH, rise)
    fine = height - ndimage.gaussian_filter(height, 1.5 * k)
    u, v = face_grid(FACE_UNITS * k, k)
    # Dust settles in the slab's angles; the model's own shading does the rest.
    dust = np.clip((ndimage.gaussian_filter(height, 6 * k) - height) / 8, 0, 0.6)
    colours = blend(colours * (1 - dust)[..., None], SOOT, _soft_at(np.hypot(u, v) - HOLLOW_EDGE, k))
    return np.dstack([uu, vv, rise]), colours, fine


def dial_lock_shadow(k):
    """The lock over the dials, which does not turn: a dim veil over the rings, and two rusted iron straps
    crossed over them and bolted at their ends, lit by the keeper's lamp from the upper left and throwing
    their shadow down and to the right across the rings."""
    units = 2 * DIAL_EDGES[2] + 24
    pixels = int(round(units * k))
    u, v = face_grid(pixels, k)
    r = np.hypot(u, v)
    reach = DIAL_EDGES[2] + 4
    strap = np.zeros_like(u)
    rise = np.zeros_like(u)
    for angle in (-35, 35):  # the second strap lies over the first
        a = np.radians(angle)
        across = np.abs(u * np.cos(a) - v * np.sin(a))
        inside = np.clip((13 - across) * k, 0, 1) * _soft_at(r - reach, k)
        profile = 6 + 2 * np.sqrt(np.clip(1 - (across / 13) ** 2, 0, 1))
        rise = np.where(inside > 0.5, profile + (angle > 0) * 3, rise)
        strap = np.maximum(strap, inside)
    bolts = np.zeros_like(u)
    for angle in (35, -35, 215, 145):
        a = np.radians(angle)
        distance = np.hypot(u - 196 * np.sin(a), v - 196 * np.cos(a))
        bolts = np.maximum(bolts, _soft_at(distance - 8, k))
        rise = np.maximum(rise, (12 + 5 * np.sqrt(np.clip(1 - (distance / 8) ** 2, 0, 1))) * (distance < 8))
    iron = np.maximum(strap, bolts)
    rise = ndimage.gaussian_filter(rise, 0.6 * k)
    gy, gx = np.gradient(rise, 1 / k)
    normal = np.dstack([-gx, gy, np.ones_like(gx)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    lamp = np.array([-0.6, 0.45, 0.66])
    lamp /= np.linalg.norm(lamp)
    lit = np.clip(normal @ lamp, 0, 1)
    rust = np.clip(0.5 + 0.35 * noise(u.shape, 3 * k, 5) + 0.2 * noise(u.shape, 0.8 * k, 6), 0, 1)
    metal = blend(np.array([0.035, 0.032, 0.03]), np.array([0.2, 0.09, 0.04]), rust * 0.7)
    colours = metal * (0.25 + 1.3 * lit**2)[..., None] + (lit**30 * 0.25)[..., None]
    shadow = ndimage.shift(ndimage.gaussian_filter(iron, 3 * k), (7 * k, 7 * k), order=1) * 0.6
    veil = ring_mask(u, v, 0, DIAL_EDGES[2] + 3, k) * 0.35
    under = np.clip(veil + shadow * (1 - veil), 0, 1) * (1 - iron)
    alpha = iron + under
    colours = colours * (iron / np.maximum(alpha, 1e-6))[..., None]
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
