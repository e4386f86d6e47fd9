"""The island house inside: the inventor's sunny island home and workshop. Lime-washed walls over a sea-blue
wainscot, honey beams, terracotta and pale pine floors, deep casement windows full of island daylight, and the
clockmaker's things: clocks, gears, instruments, the brewing table and the chalkboard.

Everything faces -y (towards a camera placed in front) and stands on z = 0, as the house's props do.
"""

from math import cos, pi, sin
from types import SimpleNamespace

import numpy as np

from kit import materials as finish
from kit import patterns, world
from kit.lights import light
from kit.props import house

from kit.shapes import ball, box, disc, frame, gear, lathe, mesh, ring, sheet, tube

chance = world.chance
CEILING = 3.0
WAINSCOT = 0.95
SUN = (1, 0.93, 0.8)
SKYLIGHT = (0.75, 0.86, 1)


# ---- finishes
@finish.finish
def limewash():
    """Warm white lime plaster, hand-laid: faintly uneven, so sunlight rakes across it."""
    return finish.surface([(0.58, 0.55, 0.48), (0.68, 0.65, 0.57), (0.72, 0.69, 0.6)], 0.92, 3, 4, 0.004)


@finish.finish
def cellar_plaster():
    """Old lime on rubble walls below ground, greyed and patched, the stones showing through."""
    return finish.surface([(0.12, 0.11, 0.09), (0.3, 0.28, 0.24), (0.42, 0.4, 0.35)], 0.95, 5, 6, 0.01)


@finish.finish
def sea_paint():
    """The sea-blue paint of the wainscot, doors and window frames, a little chalky."""
    return finish.surface([(0.05, 0.16, 0.22), (0.07, 0.22, 0.29)], 0.6, (2, 2, 30), 2, 0.0008)


@finish.finish
def cream_paint():
    return finish.surface([(0.55, 0.5, 0.4), (0.62, 0.57, 0.46)], 0.55, 6, 2)


@finish.finish
def honey_wood():
    """Pale honey timber: beams, stair treads, the inventor's furniture."""
    return finish.surface([(0.16, 0.08, 0.03), (0.34, 0.19, 0.08), (0.44, 0.27, 0.12)], 0.45, (1.6, 30, 30))


@finish.finish
def pale_boards():
    return finish.surface([(0.2, 0.12, 0.06), (0.38, 0.25, 0.13), (0.46, 0.32, 0.18)], 0.5, (1.6, 40, 40))


@finish.finish
def terracotta():
    return finish.surface([(0.2, 0.06, 0.025), (0.36, 0.13, 0.055), (0.42, 0.18, 0.08)], 0.7, 9, 4, 0.002)


@finish.finish
def flagstone():
    return finish.surface([(0.12, 0.11, 0.095), (0.24, 0.22, 0.19), (0.3, 0.28, 0.24)], 0.8, 6, 5, 0.004)


@finish.finish
def copper():
    return finish.surface([(0.35, 0.12, 0.05), (0.7, 0.3, 0.14)], 0.3, 25, 2, metal=1)


@finish.finish
def slate():
    """The chalkboard's face: dark slate with the haze of old wiped chalk."""
    return finish.surface([(0.02, 0.026, 0.024), (0.04, 0.05, 0.046), (0.07, 0.075, 0.07)], 0.85, 4, 4)


@finish.finish
def chalk():
    return finish.surface((0.8, 0.8, 0.75), 0.9, emit=0.05)


@finish.finish
def linen():
    return finish.surface([(0.6, 0.58, 0.52), (0.7, 0.68, 0.62)], 0.9, 40, 3, 0.0008)


@finish.finish
def blue_quilt():
    figure = patterns.stripes(count=12)
    return finish.surface(picture=patterns.blend((0.6, 0.6, 0.55), (0.04, 0.14, 0.3), figure), roughness=0.9)


@finish.finish
def outside_view():
    """What a window shows: a bright sky over the sea and the island's green, glowing by itself."""
    size = 256
    rows = np.linspace(1, 0, size)[:, None]
    sky = patterns.blend((0.9, 0.95, 1.0), (0.35, 0.6, 0.95), np.clip(rows * 1.6 - 0.5, 0, 1) + 0 * rows.T)
    sea = np.array((0.1, 0.35, 0.5)) + 0 * sky
    green = patterns.blend(
        (0.08, 0.22, 0.05), (0.2, 0.4, 0.1), patterns.clouds(size, rng=np.random.default_rng(3))
    )
    picture = sky.copy()
    picture[int(size * 0.55) :] = sea[int(size * 0.55) :]
    hills = (0.62 + 0.08 * np.sin(np.linspace(0, 9, size)) + 0.04 * np.sin(np.linspace(0, 31, size))) * size
    below = np.arange(size)[:, None] > hills[None, :]
    picture[below] = green[below]
    return finish.surface(picture=picture, emit=1.6, roughness=1)


# ---- the room's shell
def floor(x0, x1, y0, y1, kind="boards"):
    """Pale pine boards, terracotta tiles or flagstones."""
    if kind == "boards":
        for x in np.arange(x0, x1, 0.16):
            y = y0 - chance.uniform(0, 1.5)
            while y < y1:
                length = chance.uniform(1.4, 2.6)
                shade = chance.uniform(0.7, 1.15)
                box(
                    x,
                    x + 0.158,
                    max(y, y0),
                    min(y + length, y1) - 0.003,
                    -0.03,
                    0,
                    pale_boards(),
                    0.002,
                    (shade,) * 3,
                    1,
                )
                y += length
        return
    size = 0.3 if kind == "tiles" else 0.55
    material = terracotta() if kind == "tiles" else flagstone()
    for i, x in enumerate(np.arange(x0, x1, size)):
        for y in np.arange(y0, y1, size):
            shade = chance.uniform(0.75, 1.15)
            skew = chance.uniform(-0.02, 0.02) if kind == "flags" else 0
            box(
                x + 0.006,
                min(x + size, x1) - 0.006,
                y + 0.006 + skew,
                min(y + size, y1) - 0.006,
                -0.03,
                0,
                material,
                0.006,
                (shade, shade * chance.uniform(0.95, 1.02), shade),
                1,
            )
    box(x0, x1, y0, y1, -0.04, -0.012, finish.surface((0.35, 0.32, 0.27), 0.9))  # the grout


def wall(x0, x1, height=CEILING, bottom=0, wainscot=True, material=None):
    """A lime-washed wall from x0 to x1 in the plane y = 0, over a boarded sea-blue wainscot with a rail."""
    box(x0, x1, 0, 0.2, bottom, height, material or limewash(), 0)
    if bottom or not wainscot:
        return
    for x in np.arange(x0, x1 - 0.01, 0.12):
        box(
            x + 0.002,
            min(x + 0.118, x1),
            -0.018,
            0,
            0.1,
            WAINSCOT,
            sea_paint(),
            0.004,
            (chance.uniform(0.9, 1.08),) * 3,
        )
    box(x0, x1, -0.045, 0, WAINSCOT, WAINSCOT + 0.05, cream_paint(), 0.01)
    box(x0, x1, -0.03, 0, 0, 0.12, cream_paint(), 0.008)


def ceiling(x0, x1, y0, y1, height=CEILING, beams=0.9):
    """A lime-washed ceiling on honey beams running across the room."""
    box(x0, x1, y0, y1, height, height + 0.1, limewash())
    for y in np.arange(y0 + beams / 2, y1, beams):
        box(x0, x1, y - 0.09, y + 0.09, height - 0.2, height, honey_wood(), 0.015, (0.8, 0.8, 0.8))


def opening(x0, x1, height=2.2, wall_height=CEILING, arch=False):
    """A doorway in the wall at y = 0: the wall above it and a painted case, or a round-headed arch."""
    if arch:
        radius = (x1 - x0) / 2
        spring = height - radius
        middle = (x0 + x1) / 2
        box(x0, x1, 0, 0.2, height, wall_height, limewash(), 0)
        # The spandrels and the arch's soffit as one smooth mesh: front face, back face and the curve under.
        curve = [(middle + radius * cos(t), spring + radius * sin(t)) for t in np.linspace(pi, 0, 41)]
        points, faces = [], []
        for y in (0, 0.2):
            for x, z in curve:
                points += [(x, y, z), (x, y, height + 0.005)]
        count = len(curve)
        for i in range(count - 1):
            a, b = 2 * i, 2 * (i + 1)
            faces.append((a, b, b + 1, a + 1))  # front
            faces.append((2 * count + a + 1, 2 * count + b + 1, 2 * count + b, 2 * count + a))  # back
            faces.append((2 * count + a, 2 * count + b, b, a))  # the soffit
        mesh(points, faces, limewash(), smooth_angle=60)
        with world.placed((middle, -0.012, spring)):
            ring(radius + 0.03, 0.03, cream_paint(), 0, 180)
        for x in (x0 - 0.03, x1 + 0.03):
            box(x - 0.03, x + 0.03, -0.04, 0.02, 0, spring, cream_paint(), 0.01)
        return
    wall(x0, x1, wall_height, bottom=height)
    frame(x0 - 0.1, x1 + 0.1, -0.15, height + 0.1, 0, 0.1, honey_wood(), 0.05)
    for x in (x0, x1):
        box(x - 0.01, x + 0.01, 0, 0.2, 0, height, limewash())


def door(width, height, material=None):
    """A painted door of vertical boards on two ledges, hinged at x = 0, with a brass knob and keyhole."""
    material = material or sea_paint()
    boards = max(4, round(width / 0.13))
    for i in range(boards):
        x = i * width / boards
        box(
            x + 0.002,
            x + width / boards - 0.002,
            0,
            0.04,
            0.005,
            height,
            material,
            0.005,
            (chance.uniform(0.9, 1.1),) * 3,
        )
    frame(0.08, width - 0.08, 0.15, height - 0.12, 0.0, 0.04, material, 0.02)
    x = width - 0.09
    lathe(
        [0.012, 0, 0.01, 0.03, 0.032, 0.04, 0.026, 0.07, 0, 0.072],
        finish.brass(),
        (x, 0, 1.0),
        tilt=90,
        smooth=2,
    )
    box(x - 0.025, x + 0.025, -0.006, 0, 0.84, 0.94, finish.brass())
    box(x - 0.005, x + 0.005, -0.008, -0.005, 0.86, 0.9, finish.iron(), 0)
    for z in (0.3, height - 0.3):
        box(0, 0.32, -0.012, 0, z - 0.02, z + 0.02, finish.iron(), 0.003)


def window(x0, x1, sill=0.9, top=2.35, depth=0.2, sun=True, shutters=True):
    """A deep casement window in the wall at y = 0: its reveal, two glazed leaves thrown open, blue shutters
    folded back against the wall, and the island's daylight pouring in."""
    box(x0, x1, 0, depth, top, CEILING, limewash(), 0)
    box(x0, x1, 0, depth, 0, sill, limewash(), 0)
    for x in (x0 - 0.02, x1 + 0.02):
        box(min(x, x + 0.02), max(x, x + 0.02), 0, depth, sill, top, limewash(), 0)
    box(x0 - 0.06, x1 + 0.06, -0.06, depth, sill - 0.05, sill, cream_paint(), 0.01)  # the sill
    view = sheet(x0 - 0.5, x1 + 0.5, sill - 0.5, top + 0.5, depth + 0.8, outside_view())
    view.visible_shadow = False  # the sun shines in past it
    half = (x1 - x0) / 2
    wood = cream_paint()
    for hinge, sign in ((x0, 1), (x1, -1)):  # the leaves, opened inwards
        with world.placed((hinge, depth * 0.5, 0), turn=sign * 70):
            w = half * sign
            box(min(0, w), max(0, w), -0.02, 0.02, sill, sill + 0.05, wood, 0.004)
            box(min(0, w), max(0, w), -0.02, 0.02, top - 0.05, top, wood, 0.004)
            for x in (0.02 * sign, w - 0.02 * sign):
                box(min(x, x + 0.03 * sign), max(x, x + 0.03 * sign), -0.02, 0.02, sill, top, wood, 0.004)
            for z in np.linspace(sill, top, 5)[1:-1]:
                box(min(0, w), max(0, w), -0.01, 0.01, z - 0.01, z + 0.01, wood, 0.003)
            box(min(0, w), max(0, w), -0.003, 0.003, sill, top, finish.glass(), 0)
    if shutters:
        for x, sign in ((x0 - 0.08, -1), (x1 + 0.08, 1)):
            for i in range(4):
                a, b = x + sign * i * half / 4, x + sign * (i + 1) * half / 4
                box(min(a, b) + 0.003, max(a, b) - 0.003, -0.05, -0.02, sill, top, sea_paint(), 0.004)
            for z in np.arange(sill + 0.1, top - 0.1, 0.08):
                a, b = x, x + sign * half
                box(min(a, b), max(a, b), -0.06, -0.05, z, z + 0.03, sea_paint(), 0.003, (0.8, 0.8, 0.8))
    middle = ((x0 + x1) / 2, depth + 0.3, (sill + top) / 2)
    light(middle, 60, SKYLIGHT, x1 - x0, towards=(middle[0], -3, 0.3), spread=140)
    if sun:  # from behind and to the right of the window, or from the offset given
        offset = sun if isinstance(sun, tuple) else (6, 10, 12)
        light((middle[0] + offset[0], middle[1] + offset[1], offset[2]), 4.5, SUN, 0.02, middle, kind="SUN")


def stair_flight(steps, rise, tread, width, rail="right", solid=True):
    """Honey-wood stairs rising along +y on a lime-washed base, with a rope-twist handrail on iron posts; not
    `solid`, open treads and risers on two sloping strings, so the flight's zigzag shows from the side."""
    for i in range(steps):
        z, y = i * rise, i * tread
        box(0, width, y, y + tread + 0.03, z + rise - 0.04, z + rise, honey_wood(), 0.01)
        box(0, width, y, y + 0.02, z if solid or i == 0 else z - 0.03, z + rise - 0.04, cream_paint(), 0.004)
        if solid:
            box(0.01, width - 0.01, y + 0.02, y + tread + 0.03, 0, z + rise - 0.04, limewash(), 0)
    if not solid:
        length = ((steps * rise) ** 2 + (steps * tread) ** 2) ** 0.5
        slope = np.degrees(np.arctan2(rise, tread))
        for x in (-0.05, width):
            with world.placed((x, steps * tread / 2, steps * rise / 2 - 0.05), tilt=slope):
                box(0, 0.05, -length / 2, length / 2, -0.14, 0.08, honey_wood(), 0.008, (0.8, 0.8, 0.8))
    if rail:
        x = width - 0.05 if rail == "right" else 0.05
        for i in range(0, steps, 3):
            tube(
                [(x, i * tread + 0.1, (i + 1) * rise), (x, i * tread + 0.1, (i + 1) * rise + 0.9)],
                0.012,
                finish.iron(),
                0,
            )
        tube([(x, 0.1, rise + 0.9), (x, steps * tread, steps * rise + 0.9)], 0.03, honey_wood(), 0)


def beam(x0, x1, y, z, size=0.18):
    box(x0, x1, y - size / 2, y + size / 2, z - size, z, honey_wood(), 0.015, (0.8, 0.8, 0.8))


# ---- the inventor's things
def wall_clock(radius=0.2, seed=None):
    """A round brass-rimmed wall clock, its white face hung flat on the wall at y = 0."""
    face = finish.surface((0.75, 0.72, 0.62), 0.4)
    with world.placed(tilt=90):
        lathe([0, 0, radius, 0, radius, 0.04, 0, 0.04], face, (0, 0, -0.05))
    with world.placed((0, -0.05, 0)):
        ring(radius, 0.018, finish.brass())
        for hour in range(12):
            t = hour * pi / 6
            box(
                radius * 0.8 * sin(t) - 0.006,
                radius * 0.8 * sin(t) + 0.006,
                -0.005,
                0,
                radius * 0.8 * cos(t) - 0.02,
                radius * 0.8 * cos(t) + 0.02,
                finish.iron(),
                0,
            )
        hours, minutes = chance.uniform(0, 2 * pi), chance.uniform(0, 2 * pi)
        for angle, length in ((hours, 0.5), (minutes, 0.75)):
            tube(
                [(0, -0.008, 0), (radius * length * sin(angle), -0.008, radius * length * cos(angle))],
                0.006,
                finish.iron(),
                0,
            )


def clock_shelf(width=1.2):
    """A shelf of the clockmaker's work in hand: small clocks, a dome, gears and a jar of parts."""
    box(0, width, -0.25, 0, -0.03, 0, honey_wood(), 0.006)
    for x in (0.06, width - 0.06):
        box(x - 0.015, x + 0.015, -0.2, 0, -0.18, -0.03, finish.iron(), 0.003)
    x = 0.1
    while x < width - 0.12:
        kind = chance.random()
        if kind < 0.35:  # a mantel clock
            box(x, x + 0.18, -0.2, -0.08, 0, 0.22, honey_wood(), 0.01)
            with world.placed((x + 0.09, -0.2, 0.13)):
                wall_clock(0.06)
            x += 0.24
        elif kind < 0.6:  # a glass dome over a movement
            lathe([0.07, 0, 0.07, 0.015, 0, 0.015], honey_wood(), (x + 0.07, -0.13, 0))
            lathe(
                [0.062, 0.015, 0.062, 0.16, 0.04, 0.22, 0, 0.235],
                finish.glass(),
                (x + 0.07, -0.13, 0),
                smooth=1,
            )
            with world.placed((x + 0.07, -0.13, 0.08), scale=0.6):
                gear(0.08, 14)
            x += 0.18
        elif kind < 0.8:  # gears leaning on the wall
            with world.placed((x + 0.08, -0.04, 0.08), tilt=-8):
                gear(0.08, chance.choice([12, 16, 20]), copper() if chance.random() < 0.4 else None)
            x += 0.19
        else:  # a jar of small parts
            lathe(
                [0.045, 0, 0.05, 0.12, 0.035, 0.14, 0, 0.14], finish.glass(), (x + 0.05, -0.12, 0), smooth=1
            )
            lathe([0, 0, 0.042, 0, 0.042, 0.06, 0, 0.06], finish.brass(), (x + 0.05, -0.12, 0.004))
            x += 0.13


def book_shelves(width=1.0, height=1.2, shelves=3):
    """An open honey-wood bookshelf standing against y = 0, its shelves filled with the inventor's books
    and piles of papers: the lived-in clutter of a scientist's house."""
    wood = honey_wood()
    box(0, width, -0.3, 0, 0, 0.06, wood, 0.006)
    for x in (0, width - 0.03):
        box(x, x + 0.03, -0.3, 0, 0, height, wood, 0.006)
    box(-0.01, width + 0.01, -0.32, 0, height, height + 0.03, wood, 0.008)
    box(0, width, -0.01, 0, 0.06, height, wood)
    for shelf in np.linspace(0.06, height, shelves + 1)[:-1]:
        box(0.03, width - 0.03, -0.29, 0, shelf, shelf + 0.02, wood, 0.004)
        house.shelve_books(0.06, width - 0.05, shelf + 0.02)


def worktop_clutter(width=0.8):
    """What piles up on a table of his: an open book, loose drawings, a brass instrument and a mug."""
    with world.placed((width * 0.25, 0.15, 0), turn=chance.uniform(-20, 20)):
        box(-0.16, 0.16, -0.11, 0.11, 0, 0.025, finish.bookcloth(), 0.01, (0.25, 0.12, 0.06))
        for side in (-1, 1):
            with world.placed((side * 0.075, 0, 0.026), roll=side * 4):
                box(-0.072, 0.072, -0.1, 0.1, 0, 0.006, finish.paper(), 0.002)
    for i in range(3):
        with world.placed((width * 0.6 + 0.05 * i, 0.2 + 0.03 * i, 0.001 * i), turn=chance.uniform(-30, 30)):
            box(-0.1, 0.1, -0.14, 0.14, 0, 0.002, finish.paper(), 0.0005)
    with world.placed((width * 0.85, 0.35, 0)):
        lathe([0.04, 0, 0.042, 0.09, 0.038, 0.095, 0, 0.095], cream_paint(), smooth=1)
    with world.placed((width * 0.45, 0.35, 0.01), tilt=-90, scale=0.5):
        gear(0.09, 14, copper())


def sun_patch_light(window_middle, direction, strength=2400):
    """Sunlight through a window, laid on the floor as a bright patch: a small, strong spot standing just
    outside the window along `direction` (towards the room), aimed through its middle, so that the reveal
    and the leaves cut its shape. It stands inside the picture of the view, which would shade a far sun."""
    outside = tuple(m - d * 0.8 for m, d in zip(window_middle, direction))
    made = light(outside, strength, SUN, 0.01, window_middle, kind="SPOT")
    made.data.spot_size = 1.2
    made.data.spot_blend = 0.3
    return made


def chart(x, z, width, height, turn=0):
    """A pinned sheet of the inventor's drawings: circles, lines, a gear's outline, on yellowed paper."""
    size = 256
    rng = np.random.default_rng(int(abs(x * 1000 + z * 100)) % 9999)
    yy, xx = np.mgrid[0:size, 0:size] / size
    ink = np.zeros((size, size))
    for _ in range(5):
        cx, cy, r = rng.uniform(0.2, 0.8), rng.uniform(0.2, 0.8), rng.uniform(0.08, 0.3)
        ink += np.abs(np.hypot(xx - cx, yy - cy) - r) < 0.004
    for _ in range(8):
        a, b = rng.uniform(0.1, 0.9, 2)
        ink += (np.abs(yy - a - (xx - 0.5) * (b - a)) < 0.003) * (rng.random() < 0.5)
    paper = patterns.blend((0.72, 0.64, 0.46), (0.12, 0.14, 0.2), np.clip(ink, 0, 1))
    with world.placed(turn=turn):
        sheet(
            x - width / 2,
            x + width / 2,
            z - height / 2,
            z + height / 2,
            -0.004,
            finish.surface(picture=paper, roughness=0.9),
        )
        for px in (x - width / 2 + 0.02, x + width / 2 - 0.02):
            ball((px, -0.008, z + height / 2 - 0.02), 0.008, finish.brass())


def hanging_lamp(drop=0.6, watts=30):
    """A brass ship's lamp on a chain from the ceiling point at z = 0, its glass globe lit from within: it
    hangs `drop` below the ceiling."""
    brass = finish.brass()
    tube([(0, 0, 0), (0, 0, -drop + 0.2)], 0.008, finish.iron(), 0, 5)
    lathe([0.06, 0, 0.06, -0.015, 0, -0.02], brass, (0, 0, 0))
    with world.placed((0, 0, -drop)):
        lathe([0, 0.2, 0.1, 0.19, 0.12, 0.17, 0.03, 0.2], brass, smooth=1)  # the cap and its smoke bell
        lathe([0.03, 0.17, 0.1, 0.14, 0.11, 0.07, 0.09, 0.0, 0.04, -0.02], finish.glass(), smooth=2)
        lathe([0, -0.05, 0.09, -0.04, 0.06, -0.0, 0, 0.0], brass, smooth=1)
        for angle in range(0, 360, 90):
            a = angle * pi / 180
            tube(
                [
                    (0.1 * cos(a), 0.1 * sin(a), 0.17),
                    (0.115 * cos(a), 0.115 * sin(a), 0.07),
                    (0.088 * cos(a), 0.088 * sin(a), -0.02),
                ],
                0.006,
                brass,
                1,
                5,
            )  # the cage
        ball((0, 0, 0.07), (0.03, 0.03, 0.05), finish.bulb_glow())
        light((0, 0, 0.07), watts, (1, 0.7, 0.4), 0.06)


def potted_plant(height=0.6):
    """A terracotta pot of green fronds, the island brought indoors."""
    lathe([0.1, 0, 0.14, 0.22, 0.15, 0.22, 0.15, 0.25, 0, 0.25], terracotta(), smooth=0)
    with world.placed((0, 0, 0.22), scale=height / 0.6):
        house.fern(0.5, 16)


def rag_rug(half_width=1.0, half_depth=0.7):
    """A striped rag rug of faded blues and creams."""
    figure = patterns.stripes(count=14)
    material = finish.surface(
        picture=patterns.blend((0.55, 0.5, 0.4), (0.05, 0.15, 0.28), figure), roughness=1
    )
    with world.placed(tilt=-90):
        sheet(-half_width, half_width, -half_depth, half_depth, -0.006, material)


def kilim_rug(half_width=1.0, half_depth=1.4, pixels=512):
    """A flat-woven rug of the islands: rows of stepped diamonds in madder red, indigo and sea blue on a
    cream ground, inside a toothed border, with its fringes at the ends."""
    rows, columns = pixels, int(pixels * half_width / half_depth)
    y, x = np.mgrid[-1 : 1 : rows * 1j, -1 : 1 : columns * 1j]
    cream, madder, indigo, sea = map(
        np.array, [(0.5, 0.44, 0.33), (0.26, 0.07, 0.04), (0.03, 0.04, 0.09), (0.08, 0.16, 0.22)]
    )
    picture = np.ones((rows, columns, 3)) * cream
    to_edge = np.minimum((1 - np.abs(x)) * half_width, (1 - np.abs(y)) * half_depth)
    border = (to_edge > 0.05) & (to_edge < 0.16)
    teeth = np.abs(((x * half_width + y * half_depth) * 12) % 1 - 0.5) < 0.25
    picture[border] = madder
    picture[border & teeth & (to_edge < 0.1)] = indigo
    inside = to_edge > 0.2
    u, v = x * half_width * 3.4, y * half_depth * 3.4  # the field: a lattice of stepped diamonds
    cell_u, cell_v = np.round(u), np.round(v)
    du, dv = np.abs(u - cell_u), np.abs(v - cell_v)
    steps = np.floor((du + dv) * 6) / 6  # stepped, as the weave makes them
    ring = (cell_u + cell_v) % 2 == 0
    diamond = steps < 0.34
    picture[inside & diamond & ring] = madder
    picture[inside & diamond & ~ring] = sea
    picture[inside & (np.abs(steps - 0.5) < 0.05)] = indigo
    picture[inside & (steps < 0.1)] = cream
    grain = patterns.clouds(max(rows, columns), 0.6, rng=np.random.default_rng(7))[:rows, :columns]
    picture *= np.clip(1 + 0.06 * grain, 0.85, 1.15)[..., None]
    material = finish.surface(picture=picture, roughness=1)
    with world.placed(tilt=-90):
        sheet(-half_width, half_width, -half_depth, half_depth, -0.006, material)
    for sign in (-1, 1):  # the fringes
        for fx in np.linspace(-half_width + 0.03, half_width - 0.03, 40):
            tube([(fx, sign * half_depth, 0.004), (fx + 0.004, sign * (half_depth + 0.06), 0.003)], 0.004,
                 linen(), 0, 4)  # fmt: skip


def armchair():
    """A low wicker-seated armchair with a blue cushion."""
    wood = honey_wood()
    for x in (0, 0.62):
        for y in (0, 0.58):
            box(x, x + 0.05, y, y + 0.05, 0, 0.42 if y == 0 else 0.9, wood, 0.008)
        box(x, x + 0.05, 0, 0.63, 0.62, 0.66, wood, 0.01)
    box(0, 0.67, 0, 0.63, 0.38, 0.44, finish.surface([(0.3, 0.22, 0.1), (0.45, 0.35, 0.18)], 0.8, 60), 0.01)
    box(0.05, 0.62, 0.02, 0.58, 0.44, 0.54, finish.surface((0.06, 0.15, 0.3), 0.9), 0.04)
    box(0.05, 0.62, 0.56, 0.62, 0.44, 0.9, finish.surface((0.06, 0.15, 0.3), 0.9), 0.04)


def table(width, depth, height=0.78, material=None):
    """A plain honey-wood table from x = 0, y = 0 to width, depth."""
    material = material or honey_wood()
    box(0, width, 0, depth, height - 0.045, height, material, 0.01)
    box(
        0.04,
        width - 0.04,
        0.04,
        depth - 0.04,
        height - 0.15,
        height - 0.045,
        material,
        0.005,
        (0.8, 0.8, 0.8),
    )
    for x in (0.04, width - 0.1):
        for y in (0.04, depth - 0.1):
            box(x, x + 0.06, y, y + 0.06, 0, height - 0.045, material, 0.008)


def cabinet(width=1.0, height=1.9, depth=0.45, glazed=True):
    """A tall cabinet of honey wood with glazed doors above and drawers below, standing against y = 0."""
    wood = honey_wood()
    box(0, width, -depth, 0, 0, height, wood, 0.01)
    box(-0.03, width + 0.03, -depth - 0.03, 0, height, height + 0.05, wood, 0.01)
    for i in range(3):
        z = 0.08 + i * 0.22
        box(0.04, width - 0.04, -depth - 0.015, -depth, z, z + 0.2, wood, 0.008, (1.15, 1.15, 1.15))
        for x in (width * 0.3, width * 0.7):
            ball((x, -depth - 0.03, z + 0.1), 0.018, finish.brass())
    if glazed:
        for x0, x1 in ((0.04, width / 2 - 0.01), (width / 2 + 0.01, width - 0.04)):
            frame(x0, x1, 0.78, height - 0.05, -depth, 0.04, wood, 0.02)
            box(x0, x1, -depth + 0.005, -depth + 0.008, 0.78, height - 0.05, finish.glass(), 0)
        for z in np.linspace(0.8, height - 0.1, 4)[:-1]:
            box(0.03, width - 0.03, -depth + 0.02, -0.02, z - 0.02, z, wood, 0.004)
            x = 0.1
            while x < width - 0.1:
                colour = chance.choice(
                    [(0.05, 0.2, 0.1), (0.3, 0.15, 0.03), (0.05, 0.08, 0.25), (0.4, 0.38, 0.3)]
                )
                tall = chance.uniform(0.12, 0.26)
                lathe(
                    [0.03, 0, 0.035, tall * 0.7, 0.012, tall, 0, tall],
                    finish.surface(colour, 0.15),
                    (x, -depth / 2, z),
                    smooth=1,
                )
                x += chance.uniform(0.08, 0.14)


def drawers(width=1.2, height=0.9, depth=0.5, rows=4, columns=3):
    """A bank of small labelled drawers for parts, with brass cup handles."""
    wood = honey_wood()
    box(0, width, -depth, 0, 0, height, wood, 0.01)
    box(-0.02, width + 0.02, -depth - 0.02, 0, height, height + 0.04, wood, 0.01)
    w, h = (width - 0.06) / columns, (height - 0.1) / rows
    for i in range(columns):
        for j in range(rows):
            x, z = 0.03 + i * w, 0.07 + j * h
            box(
                x + 0.005,
                x + w - 0.005,
                -depth - 0.012,
                -depth,
                z + 0.005,
                z + h - 0.005,
                wood,
                0.005,
                (chance.uniform(1.0, 1.25),) * 3,
            )
            box(
                x + w / 2 - 0.04,
                x + w / 2 + 0.04,
                -depth - 0.016,
                -depth - 0.01,
                z + h * 0.6,
                z + h * 0.75,
                finish.paper(),
                0,
            )
            ball((x + w / 2, -depth - 0.02, z + h * 0.38), 0.012, finish.brass())


def chalkboard(width=1.4, height=1.0, writing=None):
    """A slate chalkboard in a honey frame, hung on the wall at y = 0, with its chalk ledge.

    `writing` is an RGBA colour array of chalk marks laid over the slate, when the clue is drawn.
    """
    if writing is None:
        face = slate()
    else:
        base = np.ones(writing.shape[:2] + (3,)) * np.array((0.035, 0.045, 0.042))
        alpha = writing[..., 3:4] / 255.0
        face = finish.surface(
            picture=base * (1 - alpha) + alpha * np.array((0.75, 0.75, 0.7)), roughness=0.85
        )
    sheet(-width / 2, width / 2, 0, height, -0.036, face)
    box(-width / 2, width / 2, -0.03, 0, 0, height, slate(), 0)
    frame(-width / 2 - 0.06, width / 2 + 0.06, -0.06, height + 0.06, -0.03, 0.06, honey_wood(), 0.03)
    box(-width / 2, width / 2, -0.11, -0.03, -0.06, -0.04, honey_wood(), 0.006)
    for x in (-width / 3, -width / 3 + 0.08):
        tube([(x, -0.08, -0.03), (x + 0.05, -0.075, -0.03)], 0.006, chalk(), 0)
    box(width / 4, width / 4 + 0.12, -0.1, -0.05, -0.04, -0.01, finish.surface((0.3, 0.25, 0.2), 0.9), 0.01)


# ---- the brewing table: the table and the places where its parts go; the parts themselves
def brewing_table(width=1.5, depth=0.7):
    """The inventor's brewing bench, from x = 0: a stout table whose empty places tell of their parts: a brass
    collar for the gas bottle on the left, a ring clamp and a burner's foot-print in the middle, a stand
    with its empty strainer dish up on the right, and a beaker's ring of stain at the front right."""
    table(width, depth, 0.9)
    top = 0.9
    brass = finish.brass()
    with world.placed((0.22, depth / 2, top)):  # the gas bottle's collar and strap
        ring(0.13, 0.012, brass, 0, 360)
        lathe([0.14, 0, 0.145, 0.012, 0.13, 0.015, 0.13, 0], brass)
    box(
        0.2, 0.24, depth - 0.06, depth - 0.02, top, top + 1.0, finish.iron(), 0.004
    )  # the bottle's strap post
    with world.placed((0.22, depth - 0.04, top + 0.8)):
        ring(0.13, 0.01, brass, 200, 340)
    # the retort stand over the burner's place, its ring empty
    stand = (0.7, depth / 2 + 0.1)
    box(
        stand[0] - 0.12,
        stand[0] + 0.12,
        stand[1] - 0.02,
        stand[1] + 0.12,
        top,
        top + 0.015,
        finish.iron(),
        0.004,
    )
    tube([(stand[0], stand[1] + 0.08, top), (stand[0], stand[1] + 0.08, top + 0.75)], 0.012, finish.iron(), 0)
    with world.placed((stand[0], stand[1] - 0.05, top + 0.35), tilt=-90):
        ring(0.07, 0.008, brass)
    tube(
        [(stand[0], stand[1] - 0.05 + 0.07, top + 0.35), (stand[0], stand[1] + 0.08, top + 0.35)],
        0.008,
        brass,
        0,
    )
    with world.placed(
        (stand[0], stand[1] - 0.06, top + 0.001), tilt=-90
    ):  # the scorched spot where the burner goes
        sheet(-0.08, 0.08, -0.08, 0.08, 0, finish.surface((0.06, 0.04, 0.03), 0.9))
    # the strainer on its stand, up on the right, its dish empty
    strainer = (1.18, depth / 2 + 0.05)
    tube([(strainer[0], strainer[1], top), (strainer[0], strainer[1], top + 0.55)], 0.01, brass, 0)
    lathe(
        [0.09, 0, 0.1, 0.005, 0.1, 0.03, 0.095, 0.03, 0.09, 0.005, 0, 0],
        copper(),
        (strainer[0], strainer[1], top),
    )
    lathe(
        [0, 0, 0.04, 0.01, 0.1, 0.05, 0.11, 0.055, 0.1, 0.06], brass, (strainer[0], strainer[1], top + 0.55)
    )
    tube(
        [
            (strainer[0] - 0.1, strainer[1] - 0.02, top + 0.57),
            (strainer[0] - 0.16, strainer[1] - 0.06, top + 0.5),
        ],
        0.01,
        brass,
        0,
    )
    # a notebook and a pencil, the inventor's own
    box(0.45, 0.65, 0.05, 0.2, top, top + 0.02, finish.surface((0.25, 0.08, 0.04), 0.5), 0.005)
    tube(
        [(0.95, 0.12, top + 0.006), (1.1, 0.08, top + 0.006)],
        0.005,
        finish.surface((0.5, 0.35, 0.08), 0.5),
        0,
    )
    return SimpleNamespace(
        bottle=(0.22, depth / 2, top),
        burner=(stand[0], stand[1] - 0.05, top),
        flask=(stand[0], stand[1] - 0.05, top + 0.35),
        strainer=(strainer[0], strainer[1], top + 0.6),
        beaker=(1.25, 0.14, top),
    )


def gas_bottle():
    """A tall riveted gas bottle, painted green, with a brass valve."""
    lathe(
        [0.11, 0, 0.12, 0.02, 0.12, 0.62, 0.09, 0.7, 0.035, 0.74, 0, 0.74],
        finish.surface([(0.03, 0.12, 0.06), (0.05, 0.18, 0.09)], 0.35, 8),
        smooth=1,
    )
    lathe([0.025, 0.74, 0.025, 0.8, 0.035, 0.8, 0.035, 0.83, 0, 0.83], finish.brass())
    with world.placed((0, 0, 0.84), tilt=90):
        ring(0.04, 0.008, finish.brass())


def gas_tube(connected=True):
    """The rubber gas tube, from the bottle's valve (when connected) over to the burner's place."""
    start = (0.22, 0.35, 1.72) if connected else (0.5, 0.2, 0.92)
    path = [start, (0.35, 0.25, 1.3), (0.45, 0.2, 0.95), (0.6, 0.25, 0.93), (0.68, 0.38, 0.95)]
    if not connected:
        path = [(0.36, 0.16, 0.92), (0.46, 0.12, 0.925), (0.56, 0.2, 0.93), (0.68, 0.38, 0.95)]
    tube(path, 0.014, finish.surface((0.25, 0.06, 0.02), 0.5), 2)


def burner():
    """A brass gas burner on a round foot."""
    lathe([0.07, 0, 0.07, 0.02, 0.02, 0.03, 0.015, 0.14, 0.022, 0.16, 0, 0.16], finish.brass(), smooth=1)


def flask(blue=True):
    """A round glass flask in the stand's ring; `blue` fills it with the blue liquid."""
    lathe(
        [0, 0, 0.05, 0.01, 0.075, 0.06, 0.07, 0.11, 0.025, 0.15, 0.022, 0.24, 0.026, 0.25, 0, 0.25],
        finish.glass(),
        smooth=1,
    )
    if blue:
        lathe(
            [0, 0.005, 0.06, 0.02, 0.068, 0.06, 0.06, 0.1, 0, 0.1],
            finish.surface((0.05, 0.2, 0.8), 0.1, emit=0.4),
            smooth=1,
        )


def blue_liquid_bottle():
    """The blue liquid's own stoppered bottle, tipped into the flask's neck."""
    lathe([0.035, 0, 0.04, 0.12, 0.015, 0.15, 0.015, 0.19, 0, 0.19], finish.glass(), smooth=1)
    lathe([0, 0.003, 0.033, 0.003, 0.036, 0.09, 0, 0.09], finish.surface((0.05, 0.2, 0.85), 0.1, emit=0.5))
    lathe([0.018, 0.19, 0.018, 0.22, 0, 0.22], finish.surface((0.3, 0.2, 0.1), 0.7))


# The brew's glowing liquid: a deep, saturated green that shines from within, brightest at its heart.
GLOW_GREEN = (0.32, 1.0, 0.14)


def glowing_liquid(strength=1.0):
    """The glowing liquid as a surface: a stream, a pool in a dish. Its light is held below white, so that it
    reads as green light and not as a pale milk."""
    deep = tuple(0.6 * channel for channel in GLOW_GREEN)
    return finish.surface(deep, 0.35, emit=1.6 * strength, specular=0.2)


def beaker(filled=False):
    """A tall lipped beaker; filled, its liquid glows green from within: clear green liquid round a bright
    heart, which lights the glass and throws green light on what stands about it."""
    lathe([0.05, 0, 0.05, 0.16, 0.058, 0.17, 0.058, 0.175, 0, 0.175], finish.glass(), smooth=0)
    if filled:
        lathe([0, 0.004, 0.045, 0.004, 0.046, 0.13, 0, 0.13], finish.clear(1.33, (0.45, 1.0, 0.3)), smooth=0)
        lathe([0, 0.02, 0.026, 0.03, 0.03, 0.065, 0.022, 0.1, 0, 0.105], glowing_liquid(0.9), smooth=1)
        light((0, -0.1, 0.1), 0.6, (0.5, 1, 0.35), 0.05)


def edelweiss():
    """A sprig of edelweiss: woolly white star flowers on grey-green stems."""
    stem = finish.surface((0.25, 0.3, 0.22), 0.9)
    petal = finish.surface([(0.7, 0.7, 0.62), (0.82, 0.82, 0.75)], 0.95, 60)
    for i, (x, y) in enumerate([(0, 0), (0.05, 0.03), (-0.04, 0.04)]):
        tube([(x * 0.3, y * 0.3, 0), (x, y, 0.02)], 0.003, stem, 0)
        for k in range(8):
            t = k * pi / 4 + i
            tube([(x, y, 0.02), (x + 0.028 * cos(t), y + 0.028 * sin(t), 0.022)], [0.006, 0.002], petal, 0)
        ball((x, y, 0.024), 0.008, finish.surface((0.5, 0.45, 0.2), 0.9))


# ---- things to take
def telescope(length=0.55):
    """A brass draw telescope, lying along x with its eyepiece at x = 0."""
    brass = finish.brass()
    leather_grip = finish.surface([(0.1, 0.05, 0.02), (0.2, 0.1, 0.05)], 0.6, 40)
    with world.placed(roll=90):
        lathe([0.014, 0, 0.016, 0.02, 0.016, 0.1], brass, smooth=0, sides=24)
        lathe([0.019, 0.1, 0.019, 0.2, 0.022, 0.21], brass, sides=24)
        lathe([0.025, 0.21, 0.025, 0.32], leather_grip, sides=24)
        lathe(
            [
                0.026,
                0.32,
                0.027,
                0.33,
                0.03,
                length - 0.04,
                0.034,
                length - 0.03,
                0.034,
                length,
                0.028,
                length,
            ],
            brass,
            sides=24,
        )
        lathe([0, length - 0.005, 0.028, length - 0.005], finish.glass(), sides=24)


def film_reel(radius=0.17):
    """A spoked film reel with its coil of film, standing on edge, facing -y."""
    metal = finish.surface((0.35, 0.36, 0.38), 0.3, metal=0.9)
    film = finish.surface([(0.03, 0.02, 0.015), (0.08, 0.05, 0.03)], 0.3, 80)
    with world.placed(tilt=90):
        lathe(
            [radius * 0.3, 0.006, radius * 0.85, 0.006, radius * 0.85, 0.034, radius * 0.3, 0.034],
            film,
            (0, 0, -0.02),
        )
    for y in (-0.03, 0.03):
        with world.placed((0, y, 0)):
            ring(radius, 0.006, metal)
            ring(radius * 0.22, 0.008, metal)
            for k in range(6):
                t = k * pi / 3
                tube(
                    [
                        (radius * 0.22 * cos(t), 0, radius * 0.22 * sin(t)),
                        (radius * cos(t), 0, radius * sin(t)),
                    ],
                    0.01,
                    metal,
                    0,
                )


def large_gear(radius=0.22):
    """The large iron-and-brass gear the lab's machine is missing."""
    with world.placed((0, 0, 0)):
        gear(radius, 24, finish.surface([(0.05, 0.045, 0.04), (0.16, 0.15, 0.13)], 0.35, 30, metal=0.8))
    lathe([0.05, -0.012, 0.05, 0.045, 0, 0.045], finish.brass(), tilt=90)  # its brass hub


@finish.finish
def hearth_glaze():
    """The blue-and-white glazed tiles round the fire opening: sea rings on the sand glaze, alternating."""
    from kit.props import island_house  # the house's own tiles, the same glaze as its doors

    pitch = 64
    picture = np.empty((pitch * 2, pitch * 2, 3), "u1")
    picture[:] = (np.array(island_house.GROUT) ** (1 / 2.2) * 255).astype("u1")
    inner = pitch - 4
    for row in range(2):
        for column in range(2):
            colour = (row + column + 1) % 2
            tile = island_house.tile_picture(colour, 1 + row + column, inner)
            picture[
                row * pitch + 2 : row * pitch + 2 + inner, column * pitch + 2 : column * pitch + 2 + inner
            ] = tile
    return finish.surface(picture=picture, tile=(0.2, 0.2), roughness=0.22, specular=0.6)


@finish.finish
def firebrick():
    """The firebox's lining: courses of small bricks in a pale mortar, blackened by years of fires."""
    rng = np.random.default_rng(17)
    rows, columns = 8, 4
    height, width = 24, 48
    picture = np.zeros((rows * height, columns * width, 3))
    picture[:] = (0.05, 0.045, 0.04)  # sooty mortar
    for row in range(rows):
        offset = (width // 2) * (row % 2)
        for column in range(-1, columns):
            x0 = column * width + offset + 2
            shade = rng.uniform(0.5, 1.2)
            colour = np.array((0.16, 0.06, 0.03)) * shade
            for x in range(x0, x0 + width - 3):
                picture[row * height + 2 : row * height + height - 2, x % (columns * width)] = colour
    picture *= 0.6 + 0.4 * patterns.clouds(picture.shape[0], rng=rng)[:, : picture.shape[1], None]
    return finish.surface(picture=picture, tile=(0.4, 0.4), roughness=0.9)


def hearth(width=1.7, opening_width=0.9, opening_height=0.85, depth=0.5):
    """A lime-washed chimney breast standing out of the wall at y = 0, with its square fire opening framed in
    blue-and-white glazed tiles, a brick-lined firebox blackened by use over a bed of old ash, a stone hearth
    slab and a honey beam for a mantel. Returns the opening's foot, the point of the firebed
    the flames stand on."""
    half, ow = width / 2, opening_width / 2
    box(-half, half, -depth, 0, opening_height, CEILING, limewash(), 0.02)
    box(-half, -ow, -depth, 0, 0, opening_height, limewash(), 0.02)
    box(ow, half, -depth, 0, 0, opening_height, limewash(), 0.02)
    # The firebox: brick back and cheeks, a sooty throat going up, the ash of earlier fires.
    lining = firebrick()
    box(-ow, ow, -0.05, 0.0, 0, opening_height, lining, 0)
    for sign in (-1, 1):
        box(sign * ow - 0.02, sign * ow + 0.02, -depth, 0, 0, opening_height, lining, 0)
    box(-ow, ow, -depth, 0, opening_height - 0.02, opening_height + 0.01, lining, 0)
    box(-ow + 0.03, ow - 0.03, -depth + 0.02, -0.06, 0.0, 0.02, finish.ash(), 0.01)
    # The tiled frame: cheeks either side of the opening and a band over it, standing a little proud.
    glaze = hearth_glaze()
    band = 0.2
    face = -depth - 0.012
    for sign in (-1, 1):
        x0, x1 = sorted((sign * ow, sign * (ow + band)))
        box(x0, x1, face, -depth + 0.01, 0.06, opening_height + band, glaze, 0.002)
    box(-ow - band, ow + band, face, -depth + 0.01, opening_height, opening_height + band, glaze, 0.002)
    frame(
        -ow - band - 0.03,
        ow + band + 0.03,
        0.06,
        opening_height + band + 0.03,
        face - 0.004,
        0.035,
        cream_paint(),
    )
    box(-half - 0.15, half + 0.15, -depth - 0.35, 0, 0, 0.06, flagstone(), 0.01)  # the hearth slab
    # The mantel: a honey beam under a thinner shelf.
    shelf = opening_height + 0.28
    box(-half - 0.08, half + 0.08, -depth - 0.12, 0, shelf, shelf + 0.18, honey_wood(), 0.02)
    box(-half - 0.12, half + 0.12, -depth - 0.16, 0, shelf + 0.18, shelf + 0.21, honey_wood(), 0.012)
    for x in (-0.16, 0.16):  # firedogs
        box(x - 0.015, x + 0.015, -depth + 0.05, -0.12, 0.06, 0.1, finish.iron(), 0.004)
        box(x - 0.02, x + 0.02, -depth + 0.02, -depth + 0.06, 0.06, 0.28, finish.iron(), 0.006)
        ball((x, -depth + 0.04, 0.3), 0.03, finish.brass())
    return (0, -depth / 2 - 0.05, 0.1)


def copper_pot(radius=0.16):
    """A round-bellied copper pot with a lid and a loop handle, standing on z = 0."""
    lathe(
        [
            0,
            0,
            radius * 0.7,
            0,
            radius,
            radius * 0.5,
            radius * 0.92,
            radius * 1.0,
            radius * 0.8,
            radius * 1.05,
            0,
            radius * 1.05,
        ],
        copper(),
        smooth=2,
    )
    lathe(
        [
            radius * 0.82,
            radius * 1.05,
            radius * 0.6,
            radius * 1.2,
            radius * 0.08,
            radius * 1.25,
            0.03,
            radius * 1.34,
            0,
            radius * 1.36,
        ],
        copper(),
        smooth=1,
    )
    ring(radius * 0.9, 0.008, finish.iron(), 0, 180, radius * 1.05)


def log_basket(width=0.5, height=0.34):
    """A rush basket of split logs for the fire, standing on z = 0."""
    rush = finish.surface([(0.2, 0.14, 0.07), (0.34, 0.25, 0.13)], 0.9, (40, 40, 4), 3, 0.003)
    lathe(
        [0, 0, width * 0.42, 0, width * 0.5, height, width * 0.47, height, width * 0.4, 0.02, 0, 0.02],
        rush,
        sides=24,
    )
    for index in range(6):
        with world.placed(
            (chance.uniform(-0.1, 0.1), chance.uniform(-0.06, 0.06), height - 0.02 + 0.05 * (index // 3)),
            turn=chance.uniform(-30, 30),
            tilt=chance.uniform(-8, 8),
        ):
            house.log(width * 1.1, chance.uniform(0.035, 0.05), split=index % 2 == 0)


def wall_plate(radius=0.14):
    """A painted plate hung on the wall at y = 0, facing -y: a sea-blue rim round a white ground."""
    picture = np.ones((96, 96, 3)) * (0.75, 0.74, 0.68)
    v, u = (np.mgrid[0:96, 0:96] + 0.5) / 48 - 1
    r = np.hypot(u, v)
    blue = np.array((0.03, 0.12, 0.3))
    picture[(r > 0.78) & (r < 0.92)] = blue
    picture[(np.abs(r - 0.45) < 0.05)] = blue
    petals = (r < 0.35) & (np.cos(6 * np.arctan2(v, u)) > 0.3)
    picture[petals] = blue
    disc(radius, finish.surface(picture=picture, roughness=0.2, specular=0.6))
    ring(radius, 0.006, finish.surface((0.7, 0.68, 0.62), 0.3), 0, 360)
