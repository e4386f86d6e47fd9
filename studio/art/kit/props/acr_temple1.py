"""Temple 1's medallion wall, carved and cast in numbers: the dressed marble courses, the roundel with its
running key band and beads, the turned bronze frame of the socket, the two gilt medallions that fit one over
the other, the gears seen in the empty socket, the button that comes out below them, and the six disc
sockets round it on beaded collars. The wall's close-up shows this face whole, lit by its torches, and the
room wears the same face, smaller, on its back wall, so the two cannot disagree.

Coordinates are close-up units with the socket's centre at (0, 0), y down: the room sees them a quarter
the size. Pictures are linear colour unless they say sRGB; everything that turns is lit from the front.
"""

from math import cos, radians, sin

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit import patterns
from kit.props import acr_trail2 as carving

# The medallions' sizes on the close-up, in units: the great disc of medallion 1 and the smaller disc of
# medallion 2 over its middle.
# They are kept small enough that the button below them clears the open satchel on a wide screen.
OUTER_RADIUS = 124
INNER_RADIUS = 80
FRAME = (126, 146)  # the bronze frame round the socket
RECESS = 126
ROUNDEL = 250
BAND = (206, 240)  # the running key band round the roundel
KNOB = (0, 160)  # the button, set into the foot of the frame
KNOB_RADIUS = 18
# Where the six disc sockets stand round the socket in the room (content units), as close-up units: four
# times as far out, as the room is seen four times smaller.
ROOM_SOCKET = (512, 289)
ROOM_DISCS = {1: (570, 202), 2: (614, 288), 3: (570, 374), 4: (453, 374), 5: (410, 289), 6: (453, 202)}
DISC_SOCKETS = {n: ((x - ROOM_SOCKET[0]) * 4, (y - ROOM_SOCKET[1]) * 4) for n, (x, y) in ROOM_DISCS.items()}
DISC_RECESS = (
    112  # the room draws a lit disc 54 units across: 108 units round here, in a socket a little wider
)

GOLD_LOW, GOLD_HIGH = (0.36, 0.2, 0.04), (0.95, 0.7, 0.26)
BRONZE_LOW, BRONZE_HIGH = (0.16, 0.09, 0.03), (0.5, 0.32, 0.12)
MARBLE_LOW, MARBLE_HIGH = (0.45, 0.38, 0.28), (0.68, 0.6, 0.47)


def _grid(k, box):
    """Close-up coordinates (x, y) of the pixel centres of `box` (left, top, right, bottom), k pixels a
    unit."""
    left, top, right, bottom = box
    width, height = int(round((right - left) * k)), int(round((bottom - top) * k))
    yy, xx = np.mgrid[0:height, 0:width] + 0.5
    return left + xx / k, top + yy / k


def _soft(distance, k):
    """Inside (1) for negative distance, out (0) for positive, antialiased over a pixel."""
    return np.clip(0.5 - distance * k, 0, 1)


def _bump(distance, width):
    """A rounded moulding: 1 on the line, falling to 0 at `width` either side."""
    return np.sqrt(np.clip(1 - (distance / width) ** 2, 0, 1))


def gear_mask(xx, yy, centre, radius, teeth, phase, k):
    """A spur gear's face: teeth round the rim, a hub and four round lightening holes."""
    dx, dy = xx - centre[0], yy - centre[1]
    r = np.hypot(dx, dy)
    angle = np.arctan2(dy, dx) + radians(phase)
    tooth = np.clip(np.cos(angle * teeth) * 2.2, -1, 1) * radius * 0.07
    body = _soft(r - (radius + tooth), k)
    holes = np.zeros_like(r)
    for hole in range(4):
        a = radians(phase) + hole * np.pi / 2 + np.pi / 4
        hx, hy = centre[0] + 0.55 * radius * cos(a), centre[1] + 0.55 * radius * sin(a)
        holes = np.maximum(holes, _soft(np.hypot(xx - hx, yy - hy) - radius * 0.2, k))
    axle = _soft(r - radius * 0.1, k)
    return np.clip(body - holes, 0, 1), axle


GEARS = [((-58, -33), 65, 16, 5), ((48, -43), 50, 12, 14), ((33, 58), 70, 18, 0), ((-50, 73), 38, 10, 9),
         ((0, 0), 28, 8, 20)]  # fmt: skip


def _gold(shape, seed):
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(shape))))
    return patterns.clouds(size, 0.9, rng=rng)[: shape[0], : shape[1]]


def _star(pen, centre, radius, s):
    points = []
    for corner in range(10):
        a = radians(corner * 36)
        reach = radius if corner % 2 == 0 else radius * 0.42
        points.append(((centre[0] + reach * sin(a)) * s, (centre[1] - reach * cos(a)) * s))
    pen.polygon(points, fill=255)


def _medallion_1_design(pen, s, size):
    """The great disc's design in a square of `size` units: the altar's sun, a round face with twelve rays,
    the topmost ray ending in a star. The second medallion covers the face; the rays and the star stay."""
    c = size / 2
    pen.ellipse([(c - 40) * s, (c - 40) * s, (c + 40) * s, (c + 40) * s], fill=255)
    pen.ellipse([(c - 31) * s, (c - 31) * s, (c + 31) * s, (c + 31) * s], fill=0)
    pen.ellipse([(c - 22) * s, (c - 22) * s, (c + 22) * s, (c + 22) * s], fill=255)
    for ray in range(12):
        bearing = radians(ray * 30)
        reach = 104 if ray == 0 else 136
        tip = (c + reach * sin(bearing), c - reach * cos(bearing))
        root = [
            (c + 50 * sin(bearing + side * 0.16), c - 50 * cos(bearing + side * 0.16)) for side in (-1, 1)
        ]
        pen.polygon([(x * s, y * s) for x, y in (root[0], tip, root[1])], fill=255)
    _star(pen, (c, c - 122), 20, s)
    # A rim round the edge, inside the disc's own bevel.
    pen.ellipse(
        [(c - 146) * s, (c - 146) * s, (c + 146) * s, (c + 146) * s], outline=255, width=max(1, int(3 * s))
    )


def _medallion_2_design(pen, s, size):
    """The inner disc's design in a square of `size` units: a temple front, its pediment at the top and its
    steps at the foot."""
    c = size / 2
    pen.polygon([((c - 62) * s, (c - 24) * s), (c * s, (c - 62) * s), ((c + 62) * s, (c - 24) * s)], fill=255)
    pen.rectangle([(c - 60) * s, (c - 20) * s, (c + 60) * s, (c - 10) * s], fill=255)  # the architrave
    for column in range(4):
        x = c - 45 + column * 30
        pen.rectangle([(x - 7) * s, (c - 8) * s, (x + 7) * s, (c + 38) * s], fill=255)
        pen.rectangle([(x - 10) * s, (c - 10) * s, (x + 10) * s, (c - 4) * s], fill=255)  # the capital
    for step in range(3):
        half = 58 + step * 7
        top = c + 40 + step * 7
        pen.rectangle([(c - half) * s, top * s, (c + half) * s, (top + 5) * s], fill=255)


def medallion_picture(number, k):
    """Gold medallion `number` upright (sRGB RGBA, k pixels a close-up unit): 1 the great sun disc, 2 the
    temple disc that sits over its face. Gilt bronze cast thick: a rounded rim with a ring of beads inside
    it, a sunk field and the design standing proud of it with bevelled edges. Lit from the front, so only
    the design tells which way is up."""
    outer = OUTER_RADIUS if number == 1 else INNER_RADIUS
    size = 2 * outer
    pixels = int(round(size * k))
    supersample = 4
    canvas = Image.new("L", (pixels * supersample, pixels * supersample), 0)
    design = _medallion_1_design if number == 1 else _medallion_2_design
    # The designs are drawn on discs of 150 and 96 units, and scaled to the medallions' sizes.
    scale = outer / (150 if number == 1 else 96)
    design(ImageDraw.Draw(canvas), k * supersample * scale, size / scale)
    emblem = np.asarray(canvas.resize((pixels, pixels), Image.LANCZOS), "f") / 255
    xx, yy = _grid(k, (-outer, -outer, outer, outer))
    r = np.hypot(xx, yy)
    bearing = np.arctan2(xx, -yy)
    alpha = _soft(r - outer, k)
    # The rim, rounded over at the edge, and the field sunk inside it; the beads between.
    rim_width = 9 if number == 1 else 7
    relief = 10 * _bump(r - outer + rim_width, rim_width) + 4 * _soft(r - outer + rim_width, k)
    bead_line, bead_radius = outer - 2 * rim_width - 3, 3.2
    bead = np.hypot(r - bead_line, (np.mod(bearing * bead_line / 9 + 0.5, 1) - 0.5) * 9)
    bead_relief = 3 * _soft(bead - bead_radius, k) * _bump(bead, bead_radius)
    relief += bead_relief
    # The design: raised with a bevel from its edges in, on a field stippled by the chaser's punch.
    raised = ndimage.gaussian_filter(emblem, k * 0.9)
    relief += 8 * np.clip(raised * 1.4 - 0.2, 0, 1)
    stipple = _gold(r.shape, 40 + number)
    relief += 0.25 * stipple * (1 - emblem)
    field = np.clip(0.4 + 0.14 * stipple, 0, 1)
    colours = patterns.blend(GOLD_LOW, GOLD_HIGH, field * 0.5)
    polished = np.clip(emblem + 0.8 * _bump(r - outer + rim_width, rim_width) + bead_relief / 3, 0, 1)
    colours = patterns.blend(colours, np.array(GOLD_HIGH) * 1.15, polished)
    # Dark in the angles at the foot of the design and at the edge of the field, where the gilding wears thin.
    foot = np.clip(ndimage.gaussian_filter(emblem, k * 2.2) - emblem, 0, 1)
    colours = colours * (1 - 0.55 * foot[..., None])
    colours = colours * (1 - 0.45 * _bump(r - outer + 2 * rim_width, 3))[..., None]
    # Front light: slopes dark, faces bright, and a sheen where the metal faces the light square on.
    normal = _normals(relief * k)
    facing = np.clip(normal[..., 2], 0, 1)
    colours = colours * (0.45 + 0.55 * facing**2)[..., None]
    colours = colours + (facing**60 * polished)[..., None] * np.array((0.5, 0.36, 0.16)) * 0.35
    colours = colours * (1 - 0.6 * _bump(r - outer, 1.5))[..., None]  # the cast edge
    return np.dstack([carving.srgb(colours), (alpha * 255 + 0.5).astype("u1")])


def _dressed_courses(xx, yy, course, length, seed):
    """Coursed blocks for a close view: (joint depth 0 on a face to 1 in a joint, the drafted margin's slope
    from a block's edge in, each block's own shade), the joints chipped and wandering a little."""
    rng = np.random.default_rng(seed)
    rows, columns = xx.shape
    size = int(2 ** np.ceil(np.log2(max(rows, columns))))
    wobble = patterns.clouds(size, 2.2, rng=rng)[:rows, :columns]
    y = yy + 4 * wobble
    row = np.floor(y / course)
    x = xx + (row % 2) * length / 2 + 3 * wobble
    column = np.floor(x / length)
    across = np.minimum(y - row * course, (row + 1) * course - y)
    along = np.minimum(x - column * length, (column + 1) * length - x)
    edge = np.minimum(across, along)  # units from the nearest joint
    joint = np.clip(1 - (edge - 2) / 2, 0, 1)
    margin = np.clip(edge / 16, 0, 1) ** 0.5  # the chiselled draft round each face
    shade = np.random.default_rng(seed + 1).uniform(0.82, 1.08, 4096)
    block = shade[((row * 31 + column * 7) % 4096).astype(int)]
    return joint, margin, block


def _shadows(relief, k, direction=(-0.6, -0.8), slope=0.9, reach=40):
    """How much each point is shaded by relief standing between it and a torch high up along `direction`
    (screen x, y, toward the light): 1 in the open, falling in the lee of what stands proud."""
    dx, dy = direction
    lit = np.ones_like(relief)
    for step in range(2, int(reach * k), max(1, int(2 * k))):
        shifted = ndimage.shift(relief, (-dy * step, -dx * step), order=1, mode="nearest")
        rise = shifted - relief - slope * step / k
        lit = np.minimum(lit, np.clip(1 - rise / 3, 0.3, 1))
    return ndimage.gaussian_filter(lit, 1.5 * k)


def _normals(relief):
    gy, gx = np.gradient(relief)
    normal = np.dstack([-gx, -gy, np.ones_like(gx)])
    return normal / np.linalg.norm(normal, axis=2, keepdims=True)


def disc_bed(k, seed=51):
    """One disc socket close up, for the six disc screens (linear colour over the whole screen): the wall's
    dressed marble in deep courses with a carved key frieze, and in the middle a dark round bed wide enough
    for a disc of 300 units, in a turned bronze ring with the index mark at its top, the wall raked by the
    torches high at either side and by their shadows.
    """
    xx, yy = _grid(k, (-512, -384, 512, 384))
    rows, columns = xx.shape
    r = np.hypot(xx, yy)
    # The stone: marble blocks with drafted margins, each its own shade, tooled and pitted.
    colours = carving.stone(rows, columns, seed, MARBLE_LOW, MARBLE_HIGH, 1.3)
    joint, margin, block = _dressed_courses(xx + 70, yy - 116, 187, 393, seed)
    rng = np.random.default_rng(seed + 2)
    size = int(2 ** np.ceil(np.log2(max(rows, columns))))
    grain = patterns.clouds(size, 0.2, rng=rng)[:rows, :columns]
    tooling = np.sin((xx * 0.7 + yy * 0.7) * 0.9 + 2 * patterns.clouds(size, 1.0, rng=rng)[:rows, :columns])
    relief = 7 * margin - 12 * joint + 0.12 * tooling * margin + 0.12 * grain
    colours = colours * (block * (1 - 0.55 * joint) * (0.97 + 0.03 * tooling))[..., None]
    grime = np.clip(ndimage.gaussian_filter(joint, 4 * k) * 1.6, 0, 1)  # dust gathered along the joints
    colours = patterns.blend(colours, colours * np.array((0.72, 0.62, 0.5)), grime * 0.7)
    # The frieze: a key band cut between two rounded fillets, as it runs round the medallion wall.
    frieze = _soft(np.abs(yy + 300) - 30, k)
    relief = relief * (1 - frieze) + (6 + 0.5 * grain) * frieze
    for line in (-336, -264):
        relief += 5 * _bump(yy - line, 5)
    key = _soft(np.abs(yy + 300) - 18, k) * carving.meander(xx, np.clip((yy + 318) / 36, 0, 1), 40)
    key = ndimage.gaussian_filter(key.astype("f"), 0.6 * k)
    relief -= 9 * key
    colours = colours * (1 - 0.45 * key[..., None])
    # A carved surround of beads round the socket, on a raised collar of the marble.
    collar = _soft(r - 222, k)
    relief = relief * (1 - collar) + (8 + 3 * _bump(r - 204, 16)) * collar
    collar_stone = carving.stone(rows, columns, seed + 3, MARBLE_LOW, MARBLE_HIGH, 1.5) * 0.95
    colours = patterns.blend(colours, collar_stone, collar)
    bearing = np.arctan2(xx, -yy)
    bead = np.hypot(r - 206, (np.mod(bearing * 206 / 19 + 0.5, 1) - 0.5) * 19)  # units from a bead's middle
    relief += 6 * _soft(bead - 7, k) * _bump(bead, 7)
    # The bronze ring: turned, with two fine grooves, dark patina in them and verdigris in the deepest.
    rim = _soft(np.abs(r - 170) - 16, k)
    patina = np.clip(0.5 + 0.3 * carving.stone(rows, columns, 5)[..., 0] + 0.15 * grain, 0, 1)
    bronze = patterns.blend(BRONZE_LOW, BRONZE_HIGH, patina) * 0.75
    grooves = _bump(r - 162, 1.6) + _bump(r - 178, 1.6)
    ring_relief = 12 + 10 * _bump(r - 170, 16) - 2.5 * grooves
    verdigris = np.clip(grooves * 0.8 + 0.4 * _bump(np.abs(r - 170) - 16, 2), 0, 1)
    bronze = patterns.blend(bronze, np.array((0.1, 0.16, 0.1)), verdigris * 0.6)
    colours = patterns.blend(colours, bronze, rim)
    relief = relief * (1 - rim) + ring_relief * rim
    # The same index mark as the medallions', at the top of the rim: the way up that the corkboard's
    # sketches are pinned. It stands proud, polished by hands, with a dark cut line round it.
    apex, base = -180, -214
    inside = np.maximum.reduce([base - yy, yy - apex, np.abs(xx) - 18 * (apex - yy) / (apex - base)])
    mark = _soft(inside, k)
    outline = _soft(np.abs(inside + 0.5) - 1.5, k)
    colours = patterns.blend(colours, np.array(GOLD_HIGH) * 0.8, mark)
    colours = colours * (1 - 0.7 * outline[..., None])
    relief = np.maximum(relief, (24 + 0.4 * np.clip(-inside, 0, 10)) * mark)
    # The bed: a deep dark hollow, its upper lip in the ring's shadow.
    bed = _soft(r - 154, k)
    dark = np.dstack([0.025 + 0.035 * np.clip(yy / 154, 0, 1)] * 3) * (1.0, 0.85, 0.7)
    colours = patterns.blend(colours, dark, bed)
    relief = relief * (1 - bed) - 30 * bed
    metal = np.clip(rim + mark, 0, 1) * (1 - verdigris * 0.6)
    return _torchlight(colours, relief, metal, k)


def _torchlight(colours, relief, metal, k):
    """The torches' light on a carved face: diffuse from both sides high up, the hollows dim, the shadows
    thrown down and in, and on the metal (0 to 1 a point) a sheen where the torches catch it."""
    normal = _normals(relief * k)
    torches = (np.array((-0.55, -0.55, 0.63)), np.array((0.55, -0.55, 0.63)))
    diffuse = sum(w * np.clip(normal @ t, 0, None) for w, t in zip((1.2, 0.8), torches)) / 0.63 / 2
    hollows = np.clip(1 - 0.02 * (ndimage.gaussian_filter(relief, 10 * k) - relief), 0.5, 1.05)
    shadow = 0.6 * _shadows(relief, k, (-0.6, -0.8)) + 0.4 * _shadows(relief, k, (0.6, -0.8))
    lit = colours * ((0.15 + 0.85 * diffuse**1.5) * hollows * shadow)[..., None]
    view = np.array((0, 0, 1.0))
    sheen = 0
    for t in torches:
        half = (t / np.linalg.norm(t) + view) / np.linalg.norm(t / np.linalg.norm(t) + view)
        sheen = sheen + np.clip(normal @ half, 0, 1) ** 40
    return lit + (metal * sheen)[..., None] * np.array((0.9, 0.62, 0.3)) * 0.8


def wall_close_up(k, state="closed"):
    """The medallion wall close up over the whole screen (linear colour), raked by the two torches."""
    return _torchlight(*wall_face(k, (-512, -384, 512, 384), state), k)


def wall_face(k, box, state="closed", seed=31):
    """The wall round the socket over `box` (close-up units) at k pixels a unit: (colours, relief, metal),
    made as the disc screens are: dressed marble courses, the roundel raised off them with its key band and
    a ring of carved beads, the socket in a turned bronze frame with the index mark at its top, the button's
    collar below, and the six disc sockets round it in bronze rims on beaded collars.

    `state` is what the socket shows: "closed" (the back plate, the button's hole empty), "gears" (the socket
    open on its gear train) or "button" (the plate, and the button out in its hole)."""
    xx, yy = _grid(k, box)
    rows, columns = xx.shape
    r = np.hypot(xx, yy)
    bearing = np.arctan2(xx, -yy)  # clockwise from the top
    rng = np.random.default_rng(seed + 2)
    size = int(2 ** np.ceil(np.log2(max(rows, columns))))
    grain = patterns.clouds(size, 0.2, rng=rng)[:rows, :columns]
    tooling = np.sin((xx * 0.7 + yy * 0.7) * 0.9 + 2 * patterns.clouds(size, 1.0, rng=rng)[:rows, :columns])
    # The wall: marble blocks with drafted margins, each its own shade, tooled, dust along the joints.
    colours = carving.stone(rows, columns, seed, MARBLE_LOW, MARBLE_HIGH, 1.3)
    joint, margin, block = _dressed_courses(xx + 118, yy + 94, 187, 393, seed)
    relief = 7 * margin - 12 * joint + 0.12 * tooling * margin + 0.12 * grain
    colours = colours * (block * (1 - 0.55 * joint) * (0.97 + 0.03 * tooling))[..., None]
    grime = np.clip(ndimage.gaussian_filter(joint, 4 * k) * 1.6, 0, 1)
    colours = patterns.blend(colours, colours * np.array((0.72, 0.62, 0.5)), grime * 0.7)
    metal = np.zeros_like(r)
    patina = np.clip(0.5 + 0.3 * carving.stone(rows, columns, 5)[..., 0] + 0.15 * grain, 0, 1)
    bronze = patterns.blend(BRONZE_LOW, BRONZE_HIGH, patina) * 0.8

    def beads(distance_out, along, radius, pitch):
        """A ring of round beads `radius` across at `pitch`, `distance_out` from its line: their relief."""
        bead = np.hypot(distance_out, (np.mod(along / pitch + 0.5, 1) - 0.5) * pitch)
        return 2 * radius / 3 * _soft(bead - radius, k) * _bump(bead, radius)

    # The roundel: smooth marble standing off the wall, a rounded fillet at its edge, the key band cut in it
    # and a ring of beads inside the band.
    roundel = _soft(r - ROUNDEL, k)
    smooth = carving.stone(rows, columns, seed + 1, (0.55, 0.45, 0.32), (0.76, 0.66, 0.5), 1.5)
    colours = patterns.blend(colours, smooth, roundel)
    relief = relief * (1 - roundel) + (12 + 0.3 * grain + 5 * _bump(r - ROUNDEL + 5, 5)) * roundel
    v = (r - BAND[0]) / (BAND[1] - BAND[0])
    key = carving.meander(bearing * (BAND[0] + BAND[1]) / 2, np.clip(v, 0, 1), 40) & (v > 0) & (v < 1)
    key = ndimage.gaussian_filter(key.astype("f"), 0.6 * k)
    relief -= 8 * key
    colours = colours * (1 - 0.45 * key[..., None])
    for line in (BAND[0] - 3, BAND[1] + 3):
        relief += 3 * _bump(r - line, 3)
    relief += beads(r - 194, bearing * 194, 6, 17)
    # The socket's frame: turned bronze with two fine grooves, verdigris in them.
    middle, half = (FRAME[0] + FRAME[1]) / 2, (FRAME[1] - FRAME[0]) / 2
    frame = _soft(np.abs(r - middle) - half, k)
    grooves = _bump(r - middle + 5, 1.4) + _bump(r - middle - 5, 1.4)
    verdigris = np.clip(grooves * 0.8 + 0.4 * _bump(np.abs(r - middle) - half, 2), 0, 1) * frame
    ring = patterns.blend(bronze, np.array((0.1, 0.16, 0.1)), verdigris * 0.6)
    colours = patterns.blend(colours, ring, frame)
    relief = relief * (1 - frame) + (20 + 10 * _bump(r - middle, half) - 2.5 * grooves) * frame
    metal = np.maximum(metal, frame * (1 - verdigris * 0.6))
    # The index mark the medallions' upright faces point to, polished gold with a dark cut line round it.
    apex, base = -FRAME[1] + 6, -FRAME[1] - 26
    inside = np.maximum.reduce([base - yy, yy - apex, np.abs(xx) - 15 * (apex - yy) / (apex - base)])
    mark = _soft(inside, k)
    outline = _soft(np.abs(inside + 0.5) - 1.5, k)
    colours = patterns.blend(colours, np.array(GOLD_HIGH) * 0.8, mark)
    colours = colours * (1 - 0.7 * outline[..., None])
    relief = np.maximum(relief, (30 + 0.4 * np.clip(-inside, 0, 10)) * mark)
    metal = np.maximum(metal, mark)
    # The socket's hollow: its turned back plate, or the gear train behind it.
    recess = _soft(r - RECESS, k)
    if state == "gears":
        inside = np.zeros_like(colours) + 0.03
        inside_relief = np.full(r.shape, -24.0)
        inside_metal = np.zeros_like(r)
        for index, (centre, radius, teeth, phase) in enumerate(GEARS):
            face, axle = gear_mask(xx, yy, centre, radius, teeth, phase, k)
            shade = patterns.blend(BRONZE_LOW, BRONZE_HIGH, 0.45 + 0.1 * index) * (
                0.8 + 0.2 * patina[..., None]
            )
            inside = patterns.blend(inside, shade, face)
            inside = patterns.blend(inside, (0.06, 0.04, 0.02), axle)
            lip = _bump(np.hypot(xx - centre[0], yy - centre[1]) - radius * 0.8, 3)
            inside_relief = np.where(face > 0.5, -22 + 4 * index + 2 * lip, inside_relief)
            inside_metal = np.maximum(inside_metal, face * (1 - axle))
    else:
        turned = 0.35 + 0.2 * _bump(np.abs(r - 110) - 4, 6) + 0.3 * _bump(r, 24)
        inside = patterns.blend(BRONZE_LOW, BRONZE_HIGH, turned) * (0.8 + 0.2 * patina[..., None])
        inside_relief = -12 + 3 * _bump(np.abs(r - 110) - 4, 6) + 8 * _bump(r, 24) - 1.5 * _bump(r - 60, 1.4)
        inside_metal = np.ones_like(r)
    colours = patterns.blend(colours, inside, recess)
    relief = relief * (1 - recess) + inside_relief * recess
    metal = metal * (1 - recess) + 0.7 * inside_metal * recess
    # The button's bronze collar in the foot of the roundel, and the button out in it, or its dark hole.
    kr = np.hypot(xx - KNOB[0], yy - KNOB[1])
    collar = _soft(kr - KNOB_RADIUS - 8, k)
    colours = patterns.blend(colours, bronze, collar)
    relief = relief * (1 - collar) + (18 + 5 * _bump(kr - KNOB_RADIUS - 4, 4)) * collar
    metal = np.maximum(metal, collar)
    hole = _soft(kr - KNOB_RADIUS, k)
    if state == "button":
        dome = np.sqrt(np.clip(1 - (kr / KNOB_RADIUS) ** 2, 0, 1))
        knob = patterns.blend(BRONZE_HIGH, (1.0, 0.8, 0.45), dome**3)
        colours = patterns.blend(colours, knob, hole)
        relief = relief * (1 - hole) + (22 + 14 * dome) * hole
    else:
        colours = patterns.blend(colours, (0.02, 0.015, 0.01), hole)
        relief = relief * (1 - hole) - 6 * hole
        metal = metal * (1 - hole)
    # The six disc sockets: dark beds in bronze rims, on raised marble collars ringed with beads.
    for centre in DISC_SOCKETS.values():
        dx, dy = xx - centre[0], yy - centre[1]
        dr = np.hypot(dx, dy)
        ring_collar = _soft(dr - DISC_RECESS - 34, k)
        relief = relief * (1 - ring_collar) + (8 + 3 * _bump(dr - DISC_RECESS - 22, 12)) * ring_collar
        colours = patterns.blend(colours, smooth * 0.95, ring_collar)
        relief += beads(dr - DISC_RECESS - 22, np.arctan2(dx, -dy) * (DISC_RECESS + 22), 5, 15) * ring_collar
        rim = _soft(np.abs(dr - DISC_RECESS - 6) - 6, k)
        colours = patterns.blend(colours, bronze, rim)
        relief = relief * (1 - rim) + (14 + 5 * _bump(dr - DISC_RECESS - 6, 6)) * rim
        metal = np.maximum(metal, rim)
        bed = _soft(dr - DISC_RECESS, k)
        dark = np.dstack([0.025 + 0.035 * np.clip(dy / DISC_RECESS, 0, 1)] * 3) * (1.0, 0.85, 0.7)
        colours = patterns.blend(colours, dark, bed)
        relief = relief * (1 - bed) - 30 * bed
    return colours, relief, metal
