"""The lobby top's floor control as a model: a thick brass plate let into the tread floor in a riveted iron
frame, its four slots cut through to the steel sliders beneath, each slot's number engraved above it in dots
and five ticks engraved beside it, one for each detent; and the sliders' cast brass knobs, each with its
number in engraved dots on its crown and an index lug that points at the ticks. The plate lies flat, face up
(+z); the close-up looks straight down on it. Places are the puzzle screen's content units, turned into the
floor's metres by `spot`.
"""

import numpy as np
from PIL import Image, ImageFilter

from kit import materials as finish
from kit.props import lab
from kit.props.lab_lobby_top import _blur, _mask
from kit.shapes import box, disc, lathe, mesh
from kit.world import placed

# Fixed by the game: the sliders' x, their five detents and the slots they run in (units).
SLIDERS_X = (257, 427, 597, 767)
DETENTS_Y = (244, 314, 384, 453, 523)
SLOT_TOP, SLOT_BOTTOM, SLOT_WIDTH = 214, 553, 34
PLATE = (150, 160, 874, 602)  # the brass plate's edges
FRAME = (128, 138, 896, 624)  # the iron frame round it
TICKS = (40, 70)  # each tick's reach to the right of its slot's middle
DOTS_Y = 188  # the slot's number, in dots above it
KNOB_RADIUS = 29
LUG = 39  # the knob's index lug reaches this far right of the slot's middle, short of the ticks

METRES = 0.0005  # one content unit on the plate
FACE = 0.0  # the plate's face
DEPTH = 0.009  # the plate's thickness: the slots' walls
BAR = -0.012  # the sliders' top, under the plate


def spot(x, y, z=FACE):
    """The floor point under screen (x, y), the camera looking straight down on (512, 384)."""
    return ((x - 512) * METRES, (384 - y) * METRES, z)


def _brushed(width, height, colour, seed, brushed=True):
    rng = np.random.default_rng(seed)
    small = Image.fromarray((rng.random((height // 24 + 2, width // 24 + 2)) * 255).astype("u1"))
    blotch = np.asarray(small.resize((width, height), Image.BICUBIC).filter(ImageFilter.GaussianBlur(8)))
    shade = 0.78 + 0.22 * blotch / 255.0
    if brushed:
        shade = shade + 0.05 * rng.standard_normal((height, width)).cumsum(axis=1) / np.sqrt(width)
    return np.asarray(colour)[None, None, :] * np.clip(shade, 0.5, 1.3)[..., None]


def _dots(d, count, centre, radius, pitch, k):
    for dot in range(count):
        x = centre[0] + (dot - (count - 1) / 2) * pitch
        d.ellipse(
            ((x - radius) * k, (centre[1] - radius) * k, (x + radius) * k, (centre[1] + radius) * k), 255
        )


def plate_face(k=1.5, seed=41):
    """The plate's face over the whole screen (colours in linear light, height): worn brass with its engraved
    border, the slots' dot numbers and their ticks cut in and filled dark with the years' grime."""
    width, height = int(1024 * k), int(768 * k)
    brass = _brushed(width, height, (0.52, 0.32, 0.1), seed)

    def engraving(d):
        x0, y0, x1, y1 = PLATE
        d.rounded_rectangle(
            ((x0 + 14) * k, (y0 + 12) * k, (x1 - 14) * k, (y1 - 12) * k), 10 * k, None, 255, int(3 * k)
        )
        for number, cx in enumerate(SLIDERS_X, 1):
            _dots(d, number, (cx, DOTS_Y), 6.5, 21, k)
            for y in DETENTS_Y:
                d.rectangle(((cx + TICKS[0]) * k, (y - 2.2) * k, (cx + TICKS[1]) * k, (y + 2.2) * k), 255)

    cut = _mask((width, height), engraving)
    # the grime lies in the cuts, the brass round each cut is polished bright by the cleaning rag
    polish = np.clip(_blur(cut, 5 * k) * 2.2 - cut, 0, 1)[..., None]
    colour = brass * (1 + 0.35 * polish)
    colour = colour * (1 - cut[..., None]) + np.array((0.03, 0.022, 0.012)) * cut[..., None]
    return colour, 1 - _blur(cut, 0.6 * k)


def knob_crown(number, pixels=256, seed=50):
    """A knob's crown, seen from above (colours, height): turned rings round its number in engraved dots."""
    colour = _brushed(pixels, pixels, (0.85, 0.5, 0.15), seed + number, brushed=False)
    y, x = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    r = np.hypot(x, y)
    colour = colour * (0.94 + 0.06 * np.cos(r * 90))[..., None]  # turned on the lathe
    k = pixels / 2
    # four dots sit closer and smaller, clear of the ring round them
    pitch, dot = (0.62, 0.19) if number < 4 else (0.42, 0.16)
    cut = _mask(
        (pixels, pixels),
        lambda d: [
            _dots(d, number, (1, 1), dot, pitch, k),
            d.ellipse((0.1 * k, 0.1 * k, 1.9 * k, 1.9 * k), None, 255, max(1, int(0.035 * k))),
        ],
    )
    colour = colour * (1 - cut[..., None]) + np.array((0.025, 0.018, 0.01)) * cut[..., None]
    return colour, 1 - _blur(cut, pixels / 300)


def plate(seed="floor plate"):
    """The plate in its frame, face at z = FACE, slots open down to the sliders. Returns its group."""
    brass = lab.brass_plate()
    colours, height = plate_face()
    face = finish.relief_material(colours, height, roughness=0.34, strength=0.0012)
    xs = [PLATE[0]] + [x + side * SLOT_WIDTH / 2 for x in SLIDERS_X for side in (-1, 1)] + [PLATE[2]]
    ys = [PLATE[1], SLOT_TOP, SLOT_BOTTOM, PLATE[3]]
    with placed(seed=seed) as group:
        # the face: one sheet with the slots left out, its picture laid by screen position
        points = [spot(x, y, FACE) for y in ys for x in xs]
        pattern = [(x / 1024, 1 - y / 768, 0) for y in ys for x in xs]
        cells = []
        for row in range(3):
            for column in range(len(xs) - 1):
                if row == 1 and column % 2 == 1:
                    continue  # a slot
                a = row * len(xs) + column
                cells.append([a, a + 1, a + 1 + len(xs), a + len(xs)])
        mesh(points, cells, face, pattern=pattern, smooth_angle=0)
        # the plate's body under the face: its bevelled outer edge and the slots' walls
        under = FACE - 0.0004
        x0, y0, z0 = spot(PLATE[0], PLATE[3], FACE - DEPTH)
        x1, y1, _ = spot(PLATE[2], PLATE[1])
        bx0, by0, _ = spot(PLATE[0] - 3, PLATE[3] + 3)
        bx1, by1, _ = spot(PLATE[2] + 3, PLATE[1] - 3)
        edges = [bx0] + [spot(x, 0)[0] for x in xs[1:-1]] + [bx1]
        for column in range(len(edges) - 1):
            if column % 2 == 1:  # a slot: the body stands only above and below it
                box(edges[column], edges[column + 1], spot(0, SLOT_TOP)[1], by1, z0, under, brass, 0)
                box(edges[column], edges[column + 1], by0, spot(0, SLOT_BOTTOM)[1], z0, under, brass, 0)
            else:
                box(edges[column], edges[column + 1], by0, by1, z0, under, brass, 0)
        for cx in SLIDERS_X:
            sx0, sy0, _ = spot(cx - SLOT_WIDTH / 2, SLOT_BOTTOM)
            sx1, sy1, _ = spot(cx + SLOT_WIDTH / 2, SLOT_TOP)
            wall = finish.surface((0.16, 0.1, 0.04), 0.5, metal=0.8)
            for wx0, wx1, wy0, wy1 in (
                (sx0 - 0.002, sx0, sy0, sy1),
                (sx1, sx1 + 0.002, sy0, sy1),
                (sx0, sx1, sy0 - 0.002, sy0),
                (sx0, sx1, sy1, sy1 + 0.002),
            ):
                box(wx0, wx1, wy0, wy1, FACE - DEPTH + 0.0005, under + 0.0001, wall, 0)
            # the slot's lip, a thin bright chamfer round the cut
            for wx0, wx1, wy0, wy1 in (
                (sx0 - 0.0012, sx0 + 0.0002, sy0, sy1),
                (sx1 - 0.0002, sx1 + 0.0012, sy0, sy1),
                (sx0, sx1, sy0 - 0.0012, sy0 + 0.0002),
                (sx0, sx1, sy1 - 0.0002, sy1 + 0.0012),
            ):
                box(wx0, wx1, wy0, wy1, FACE - 0.0012, FACE + 0.00015, lab.bright_brass(), 0.0004)
        # the iron frame it is let into, bolted to the floor
        iron = lab.hull_iron()
        fx0, fy0, _ = spot(FRAME[0], FRAME[3])
        fx1, fy1, _ = spot(FRAME[2], FRAME[1])
        for rx0, rx1, ry0, ry1 in (
            (fx0, bx0, fy0, fy1),
            (bx1, fx1, fy0, fy1),
            (bx0, bx1, fy0, by0),
            (bx0, bx1, by1, fy1),
        ):
            box(rx0, rx1, ry0, ry1, FACE - 0.03, FACE + 0.003, iron, 0.002)
        bolts = [
            (x, y)
            for x in np.linspace(FRAME[0] + 11, FRAME[2] - 11, 9)
            for y in (FRAME[1] + 11, FRAME[3] - 11)
        ]
        bolts += [
            (x, y)
            for x in (FRAME[0] + 11, FRAME[2] - 11)
            for y in np.linspace(FRAME[1] + 11, FRAME[3] - 11, 6)[1:-1]
        ]
        lab.rivets([spot(x, y, FACE + 0.003) for x, y in bolts], 0.0032, facing=(0, 0, 1))
        # brass rivets holding the plate, kept out of the row of the slots' numbers so none is read as a dot
        heads = [(x, y) for x in (PLATE[0] + 30, PLATE[2] - 30) for y in (262, 506)]
        heads += [(x, PLATE[3] - 24) for x in (342, 512, 682)]
        lab.rivets([spot(x, y) for x, y in heads], 0.0036, lab.bright_brass(), facing=(0, 0, 1))
        # the floor round the frame, its plates' edges tucked under the frame, and a dark sheet under all
        tuck = 0.009
        for tx0, tx1, ty0, ty1 in (
            (-0.5, fx0 + tuck, -0.45, 0.45),
            (fx1 - tuck, 0.5, -0.45, 0.45),
            (fx0 - tuck, fx1 + tuck, -0.45, fy0 + tuck),
            (fx0 - tuck, fx1 + tuck, fy1 - tuck, 0.45),
        ):
            with placed(seed=f"floor {tx0:.2f} {ty0:.2f}"):
                lab.tread_floor(tx0, tx1, ty0, ty1, FACE + 0.002, backing=False)
        box(-0.6, 0.6, -0.5, 0.5, FACE - 0.04, FACE - 0.036, finish.surface((0.01, 0.011, 0.011), 0.9), 0)
    return group


def sliders():
    """The four steel bars under the slots, each a slot's length longer each way. Returns their group."""
    steel = finish.surface([(0.03, 0.034, 0.035), (0.07, 0.075, 0.075)], 0.45, (40, 3, 3), 3, metal=0.9)
    with placed(seed="floor sliders") as group:
        for cx in SLIDERS_X:
            x0, y0, _ = spot(cx - 32, 384 + 380)
            x1, y1, _ = spot(cx + 32, 384 - 380)
            box(x0, x1, y0, y1, BAR - 0.006, BAR, steel, 0.003, rounding=4)
            for groove in np.arange(-360, 361, 24):  # the rack the detents' pawl drops into
                gx0, gy0, _ = spot(cx - 26, 384 + groove + 1.2)
                gx1, gy1, _ = spot(cx + 26, 384 + groove - 1.2)
                box(
                    gx0,
                    gx1,
                    gy0,
                    gy1,
                    BAR - 0.0006,
                    BAR + 0.0004,
                    finish.surface((0.015, 0.016, 0.016), 0.7),
                    0,
                )
    return group


def knob(number, cx, cy=384):
    """Slider `number`'s knob, on its slot at (cx, cy): a cast brass boss with a crown bearing its number in
    dots and an index lug to the ticks, on a stem down the slot to the bar. Returns its group."""
    casting = finish.surface([(0.56, 0.3, 0.07), (0.9, 0.58, 0.2)], 0.3, 60, 2, 0.0004, metal=0.85)
    r = KNOB_RADIUS * METRES
    x, y, _ = spot(cx, cy)
    with placed(seed=f"floor knob {number}") as group:
        with placed((x, y, FACE)):
            # a cast boss: a flared skirt, the rounded shoulder and the flat crown
            profile = [
                0,
                0.0015,
                r * 1.04,
                0.0015,
                r * 1.06,
                0.003,
                r,
                0.005,
                r * 0.97,
                0.0085,
                r * 0.9,
                0.0105,
                r * 0.8,
                0.0112,
            ]
            lathe(profile, casting, sides=48, smooth=2)
            # the index lug, a tapering tongue out to the ticks
            lug = [(r * 0.5, 0.004), (LUG * METRES, 0.0012), (LUG * METRES, -0.0012), (r * 0.5, -0.004)]
            low, high = 0.0016, 0.0052
            points = [(a, b, low) for a, b in lug] + [(a, b, high) for a, b in lug]
            faces = [[0, 1, 2, 3], [7, 6, 5, 4], [0, 4, 5, 1], [1, 5, 6, 2], [2, 6, 7, 3], [3, 7, 4, 0]]
            mesh(points, faces, casting, smooth_angle=30)
            box(-0.004, 0.004, -0.004, 0.004, BAR, 0.0016, lab.hull_iron(), 0.001)  # the stem
            colours, height = knob_crown(number)
            crown = finish.relief_material(colours, height, roughness=0.45, strength=0.0008)
            with placed((0, 0, 0.01121), tilt=-90):
                disc(r * 0.8, crown)
    return group
