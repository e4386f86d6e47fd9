"""The house's props: Victorian walls, floors, doors, bookcases, fireplaces, lamps and the things on their
shelves.

Everything faces -y (towards a camera placed in front) and stands on z = 0; place it with `world.placed`.
"""

from math import atan2, cos, exp, pi, sin

import numpy as np

from kit import materials as finish
from kit import world
from kit.lights import light
from kit.shapes import ball, box, frame, grid, lathe, mesh, ring, sculpt, sheet, tube

chance = world.chance

# A turned baluster's profile (radius, height), used for chair legs, columns and candlesticks.
BALUSTER = [0, 0, 0.035, 0, 0.05, 0.04, 0.03, 0.08, 0.045, 0.12, 0.04, 0.16, 0.075, 0.55, 0.1, 0.66, 0.04,
            0.72, 0.085, 0.76, 0.04, 0.8, 0.08, 0.84, 0.08, 1]  # fmt: skip
BINDINGS = [(0.16, 0.02, 0.012), (0.09, 0.035, 0.015), (0.02, 0.06, 0.035), (0.02, 0.03, 0.07),
            (0.25, 0.12, 0.045), (0.035, 0.02, 0.015), (0.35, 0.25, 0.13), (0.12, 0.015, 0.015)]  # fmt: skip
CEILING = 3.2


# ---- the room's shell
def floorboards(x0, x1, y0, y1, board=0.13):
    """Oak boards running along y, with staggered joints and a different shade each."""
    for x in np.arange(x0, x1, board):
        y = y0 - chance.uniform(0, 1)
        while y < y1:
            length = chance.uniform(1.1, 2)
            shade = chance.uniform(0.55, 1.1)
            box(x, x + board - 0.002, y, y + length - 0.002, -0.03, 0, finish.oak(), 0.002, (shade,) * 3, 1)
            y += length


def tiled_floor(x0, x1, y0, y1, size=0.25, light_tint=(1, 1, 1), dark_tint=(0.12, 0.1, 0.09)):
    """Chequered marble tiles for halls and bathrooms."""
    for i, x in enumerate(np.arange(x0, x1, size)):
        for j, y in enumerate(np.arange(y0, y1, size)):
            tint = light_tint if (i + j) % 2 else dark_tint
            box(x, x + size - 0.003, y, y + size - 0.003, -0.02, 0, finish.marble(), 0.002, tint, 1)


def panel(x0, x1, z0, z1, y, material=None):
    """A raised panel in a moulded frame, standing out of the plane y towards -y."""
    material = material or finish.mahogany()
    frame(x0, x1, z0, z1, y, 0.035, material)
    box(x0 + 0.06, x1 - 0.06, y - 0.012, y, z0 + 0.06, z1 - 0.06, material, 0.005, (1.3, 1.25, 1.2))


def wall(x0, x1, height=CEILING, bottom=0, paper=None, dado=True):
    """A papered wall from x0 to x1 in the plane y = 0: cornice and dentils above, panelled dado below.

    `bottom` above zero makes the piece of wall over a doorway or a chimney breast, without a dado.
    """
    box(x0, x1, 0, 0.14, bottom, height, paper or finish.damask_paper(), 0)
    box(x0, x1, -0.02, 0, height - 0.47, height - 0.43, finish.mahogany())  # picture rail
    for depth, low, high in [(0.03, 0.24, 0.2), (0.05, 0.2, 0.11), (0.12, 0.11, 0.07), (0.17, 0.07, 0)]:
        box(x0, x1, -depth, 0, height - low, height - high, finish.plaster(), 0.012)
    for x in np.arange(x0 + 0.02, x1 - 0.04, 0.09):
        box(x, x + 0.05, -0.095, 0, height - 0.17, height - 0.11, finish.plaster(), 0)
    if bottom or not dado:
        return
    for depth, low, high in [(0.02, 0, 0.98), (0.045, 0, 0.17), (0.055, 0.96, 1.01)]:
        box(x0, x1, -depth, 0, low, high, finish.mahogany(), 0.01)
    count = max(1, round((x1 - x0) / 0.52))
    width = (x1 - x0) / count
    for i in range(count):
        panel(x0 + i * width + 0.05, x0 + i * width + width - 0.05, 0.24, 0.89, -0.02)


def ceiling(x0, x1, y0, y1, height=CEILING):
    box(x0, x1, y0, y1, height, height + 0.1, finish.plaster())


def doorway(x0, x1, height=2.28, wall_height=CEILING, paper=None):
    """An opening in a wall at y = 0, with its moulded case, lintel and the wall above it."""
    wall(x0, x1, wall_height, bottom=height - 0.13, paper=paper)
    frame(x0 - 0.13, x1 + 0.13, -0.2, height, 0, 0.14, finish.mahogany(), 0.075)
    box(x0 - 0.17, x1 + 0.17, -0.11, 0, height, height + 0.06, finish.mahogany(), 0.015)
    for x in (x0, x1):
        box(x - 0.012, x + 0.012, -0.01, 0.15, 0, height - 0.13, finish.mahogany())


def door(width, height):
    """A four-panel door leaf from x = 0 (hinge) to `width`, with brass handles on both faces."""
    box(0, width, 0, 0.045, 0.005, height, finish.mahogany(), tint=(1.3, 1.3, 1.3))
    for face in (dict(), dict(at=(width, 0.045, 0), turn=180)):
        with world.placed(**face):
            for x in (0.1, width / 2 + 0.04):
                for low, high in [(0.2, 0.85), (1.08, height - 0.12)]:
                    panel(x, x + width / 2 - 0.14, low, high, 0)
            x = 0.07 if face else width - 0.07
            box(x - 0.028, x + 0.028, -0.005, 0, 0.86, 1.08, finish.brass())
            knob = [0.012, 0, 0.01, 0.035, 0.036, 0.045, 0.03, 0.075, 0, 0.078]
            lathe(knob, finish.brass(), (x, 0, 1), tilt=90, smooth=2)


# ---- books and shelves
def book(width, height, depth, colour):
    """A bound book standing on its foot, spine towards -y, with gilt bands and a title label."""
    box(0, width, 0, depth, 0, height, finish.bookcloth(), width * 0.22, colour)
    box(0.004, width - 0.004, 0.01, depth + 0.001, 0.005, height + 0.0005, finish.paper(), 0)
    for t in (0.08, 0.13, 0.6, 0.84, 0.92):
        box(width * 0.12, width * 0.88, -0.0012, 0.004, height * t, height * t + 0.004, finish.brass(), 0)
    label = (0.02, 0.015, 0.01) if colour[0] > 0.1 else (0.35, 0.2, 0.06)
    box(width * 0.2, width * 0.8, -0.0008, 0.003, height * 0.66, height * 0.79, finish.bookcloth(), 0, label)


def book_stack(at, count, turn=0):
    """Books lying flat in a loose pile."""
    for i in range(count):
        with world.placed(np.add(at, (0, 0, 0.04 * i + 0.04)), turn + chance.uniform(-14, 14)):
            with world.placed((-0.12, -0.08, 0), roll=90):
                book(0.04, 0.26 - i * 0.015, 0.18, chance.choice(BINDINGS))


def vase(at, size=0.3, material=None):
    """A baluster vase; on china the pattern wraps once round it."""
    profile = [0, 0, 0.2, 0, 0.2, 0.03, 0.14, 0.08, 0.33, 0.45, 0.3, 0.68, 0.11, 0.78, 0.12, 0.92, 0.2, 1,
               0.1, 0.97]  # fmt: skip
    made = lathe(profile, material or finish.china(), at, size, smooth=2).data
    wrap = [(abs(atan2(v.co.x, -v.co.y)) * 2 / pi, v.co.z * 2.2, 0) for v in made.vertices]
    made.attributes["P"].data.foreach_set("vector", np.array(wrap).ravel())


def bookcase(width, height=2.55):
    """A glazed-less library bookcase: panelled cupboard below, five shelves of books, vases and piles
    above."""
    bays = max(1, round(width / 0.85))
    bay = width / bays
    wood = finish.mahogany()
    box(0, width, -0.02, 0, 0, height, wood)
    box(0, width, -0.4, 0, 0, 0.76, wood)
    box(-0.01, width + 0.01, -0.43, 0, 0.76, 0.8, wood, 0.012)
    box(0, width, -0.42, 0, 0, 0.12, wood)
    for depth, low, high in [(0.33, -0.1, 0.03), (0.36, 0.03, 0.07), (0.4, 0.07, 0.11)]:
        box(-0.01, width + 0.01, -depth, 0, height + low, height + high, wood, 0.012)
    for i in range(bays + 1):
        x = min(max(i * bay, 0.035), width - 0.035)
        box(x - 0.035, x + 0.035, -0.32, 0, 0.8, height, wood)
        lathe(BALUSTER, wood, (x, -0.33, 0.8), (0.3, 0.3, height - 0.9), 12)
    for i in range(bays * 2):
        panel(i * bay / 2 + 0.04, (i + 1) * bay / 2 - 0.04, 0.18, 0.7, -0.4)
        ball((i * bay / 2 + (0.02 if i % 2 else bay / 2 - 0.02), -0.415, 0.5), 0.013, finish.brass())
    for shelf in np.linspace(0.8, height - 0.43, 5):
        box(0, width, -0.31, 0, shelf - 0.028, shelf, wood)
        for i in range(bays):
            shelve_books(i * bay + 0.075, i * bay + bay - 0.07, shelf)


def shelve_books(start, end, shelf):
    """Fill a shelf from `start` to `end`: runs of a set in one binding, now and then a pile or a vase."""
    x = start
    while x < end - 0.06:
        if chance.random() < 0.17 and x < end - 0.3:
            if chance.random() < 0.55:
                book_stack((x + 0.14, -0.2, shelf), chance.choice([2, 3, 4]))
            else:
                vase((x + 0.13, -0.21, shelf), 0.24, chance.choice([finish.china(), finish.brass()]))
            x += 0.29
        colour = chance.choice(BINDINGS)
        height = chance.uniform(0.19, 0.29)
        thickness = chance.uniform(0.028, 0.055)
        for _ in range(chance.choice([1, 1, 2, 3, 5])):
            if x + thickness > end:
                break
            with world.placed((x, -0.29 + chance.uniform(0, 0.025), shelf), roll=chance.uniform(-1, 1)):
                book(thickness, height, 0.17, colour)
            x += thickness + 0.002


# ---- on the walls
def painting(x, z, width, height, canvas=None, moulding=0.08):
    """An oil painting in a gilt frame, hung flat on the wall plane y = 0."""
    frame(x - width / 2, x + width / 2, z - height / 2, z + height / 2, 0, moulding, finish.gilt())
    inset = moulding * 0.9
    sheet(x - width / 2 + inset, x + width / 2 - inset, z - height / 2 + inset, z + height / 2 - inset,
          -0.008, canvas or finish.landscape_canvas())  # fmt: skip


def sconce(x, z, watts=7):
    """A brass wall light with a glowing tulip shade, on the wall plane y = 0."""
    with world.placed((x, 0, z)):
        lathe([0.06, 0, 0.05, 0.015, 0.015, 0.025, 0, 0.03], finish.brass(), tilt=90)
        tube(
            [(0, 0, 0), (0, -0.1, 0.05), (0, -0.12, -0.12), (0, -0.22, -0.1), (0, -0.21, 0.03)],
            0.008,
            finish.brass(),
        )
        lathe([0, 0.02, 0.035, 0.03, 0.04, 0.05], finish.brass(), (0, -0.21, 0))
        shade = lathe([0.03, 0.05, 0.08, 0.09, 0.07, 0.16, 0.045, 0.18, 0.065, 0.21],
                      finish.surface((1, 0.6, 0.25), emit=1.6), (0, -0.21, 0), smooth=2)  # fmt: skip
        shade.visible_shadow = False
        light((0, -0.21, 0.3), watts, (1, 0.66, 0.34))


def curtain(x0, x1, height):
    """A velvet curtain gathered by a tie-back, hanging in front of y = 0."""
    rows = []
    for z in np.linspace(0.02, height, 30):
        gather = exp(-((z - 1) ** 2) * (1 if z > 1 else 0.4))
        rows.append([(x0 + (x1 - x0) * u * (1 - 0.45 * gather),
                      -0.12 + 0.045 * sin(u * 38 + sin(z * 2 + u * 9)), z)
                     for u in np.linspace(0, 1, 90)])  # fmt: skip
    grid(rows, finish.velvet(), smooth_angle=180)


# ---- the fireplace
def fireplace(cheek_tiles=6):
    """A marble chimneypiece with tiled cheeks, an arched iron register grate and brass fender; no fire in it.

    The opening is x from -0.36 to 0.36, z from 0.05 to 0.9, in the plane y = 0; the surround is 1.66
    wide and the shelf 1.31 high. The grate's bed is at z 0.11 to 0.23, y 0 to 0.25: lay fires there.
    Returns the group that stands in front of a fire (bars, finials, fender), for masking flames.
    """
    marble, iron, brass = finish.marble(), finish.iron(), finish.brass()
    front = world.Group()
    box(-0.9, 0.9, -0.55, 0.5, 0, 0.045, marble, 0.01, (0.25, 0.25, 0.25))  # hearth stone
    box(-0.6, 0.6, 0.38, 0.4, 0, 1.2, iron)  # fireback
    for position, angle in [((0, 0.32, 0), 0), ((-0.4, 0.2, 0), 70), ((0.4, 0.2, 0), -70)]:
        with world.placed(position, angle):
            for course in range(14):
                for x in np.arange(-0.4 if angle == 0 else -0.19, 0.4 if angle == 0 else 0.25, 0.18):
                    x += course % 2 * 0.09
                    if angle != 0 and abs(x + 0.086) >= 0.14:
                        continue
                    shade = chance.uniform(0.5, 1.2) * (1 - course / 17)
                    z = 0.05 + course * 0.07
                    box(x, x + 0.172, 0, 0.05, z, z + 0.063, finish.brick(), tint=(shade,) * 3, rounding=1)
    arch = np.linspace(0, pi, 25)
    grid([[(0.36 * cos(a), 0, z or 0.66 + 0.24 * sin(a)) for a in arch] for z in (0, 1.05)], iron)
    rim = [(-0.36, 0, 0)] + [(-0.36 * cos(a), -0.005, 0.66 + 0.24 * sin(a)) for a in arch] + [(0.36, 0, 0)]
    tube(rim, 0.016, brass, 0)
    for side in (-1, 1):
        with world.placed(scale=(side, 1, 1)):
            for j in range(cheek_tiles):
                box(
                    0.38, 0.54, -0.012, 0.02, 0.045 + j * 0.16, 0.203 + j * 0.16, finish.hearth_tiles(), 0.004
                )
            box(0.355, 0.56, 0, 0.03, 0, 1.05, iron)
            box(0.54, 0.797, -0.097, 0.05, 0, 1.05, marble)
            box(0.525, 0.82, -0.2, 0.05, 0.045, 0.19, marble, 0.012)
            box(0.56, 0.79, -0.2, 0, 1.02, 1.23, marble, 0.01)
            column = [0.075, 0.19, 0.08, 0.22, 0.055, 0.24, 0.058, 0.26, 0.05, 0.9, 0.068, 0.92, 0.05, 0.94,
                      0.085, 1, 0.085, 1.02]  # fmt: skip
            lathe(column, marble, (0.675, -0.125, 0), sides=84, flutes=(14, 0.14))
            rosette = [0.06, 0, 0.055, 0.014, 0.025, 0.006, 0.018, 0.022, 0, 0.025]
            lathe(rosette, marble, (0.675, -0.2, 1.125), sides=48, flutes=(8, 0.25), tilt=90)
            with world.placed((0.25, -0.06, 0.045)) as finial:  # the grate's brass finials
                lathe(BALUSTER, brass, scale=(0.32, 0.32, 0.28), sides=16)
                ball((0, 0, 0.3), 0.028, brass)
            front.extend(finial)
            swag = [(0, -0.112, 1.09), (0.1, -0.112, 1.18), (0.28, -0.112, 1.02), (0.47, -0.112, 1.18)]
            tube(swag, [0.008, 0.008, 0.02, 0.008], finish.gilt())
    for side in (-1, 1):
        box(side * 0.8, side * 0.955, -0.02, 0.04, 1.01, 1.07, finish.mahogany(), 0.012)
    box(-0.8, 0.8, -0.1, 0.05, 1, 1.23, marble)
    box(-0.83, 0.83, -0.215, 0.05, 1.22, 1.265, marble, 0.014)
    box(-0.89, 0.89, -0.27, 0.05, 1.265, 1.31, marble, 0.014)  # the shelf
    lathe(
        [0.055, 0, 0.05, 0.016, 0.02, 0.01, 0, 0.03],
        finish.gilt(),
        (0, -0.1, 1.12),
        sides=48,
        flutes=(12, 0.2),
        tilt=90,
    )
    for x in np.arange(-0.54, 0.54, 0.04):  # dentils under the shelf
        box(x, x + 0.024, -0.125, 0, 1.19, 1.22, marble, 0.002, rounding=1)
    with world.placed() as bars_and_fender:
        for z in (0.11, 0.17, 0.23):  # the grate's front bars
            tube([(-0.26, 0, z), (-0.15, -0.09, z), (0.15, -0.09, z), (0.26, 0, z)], 0.008, iron)
        for z, radius in [(0.06, 0.016), (0.17, 0.011)]:  # fender
            rail = [
                (-0.7, -0.22, z),
                (-0.7, -0.5, z),
                (-0.6, -0.5, z),
                (0.6, -0.5, z),
                (0.7, -0.5, z),
                (0.7, -0.22, z),
            ]
            tube(rail, radius, brass)
        for x in np.linspace(-0.6, 0.6, 21):
            lathe(BALUSTER, brass, (x, -0.5, 0.06), 0.11, 8)
    front.extend(bars_and_fender)
    return front


def mantel_garniture():
    """What stands on a chimneypiece shelf (at z 1.31): a clock, candlesticks and a pair of vases."""
    with world.placed((0, -0.12, 1.31)):
        mantel_clock()
    for side in (-1, 1):
        candlestick((side * 0.52, -0.13, 1.31))
        vase((side * 0.74, -0.12, 1.31), 0.33)


def fire_irons():
    """A stand of poker, tongs and shovel."""
    brass, iron = finish.brass(), finish.iron()
    lathe([0, 0, 0.1, 0, 0.09, 0.02, 0.01, 0.04, 0.008, 0.72, 0.025, 0.75, 0, 0.78], brass)
    tube([(-0.08, 0, 0.62), (0.08, 0, 0.62)], 0.006, brass)
    for x in (-0.07, 0.07):
        tube([(x, -0.01, 0.1), (x, -0.01, 0.68)], 0.006, iron)
        ball((x, -0.01, 0.69), (0.014, 0.014, 0.035), brass)
        box(x - 0.035, x + 0.035, -0.02, 0, 0.06, 0.19, iron)


def coal_scuttle():
    """A brass helmet scuttle heaped with coal."""
    profile = [0, 0, 0.12, 0, 0.1, 0.03, 0.17, 0.15, 0.17, 0.29, 0.18, 0.3, 0.16, 0.29, 0.15, 0.2]
    lathe(profile, finish.brass(), smooth=1)
    ring(0.175, 0.007, finish.brass(), 0, 180, 0.28)
    for _ in range(14):
        lump = [0, -1, 1, -0.5, 0.8, 0.6, 0, 0.8]
        at = (chance.uniform(-0.1, 0.1), chance.uniform(-0.1, 0.1), chance.uniform(0.24, 0.3))
        lathe(lump, finish.iron(), at, 0.045, 5, tilt=chance.uniform(0, 180), smooth_angle=0)


def log(length, radius, split=False):
    """A length of firewood along x, centred; `split` gives a quartered log with its pale heart showing."""
    sides = 9
    angles = np.linspace(0, 2 * pi, sides, endpoint=False)
    bumps = np.array([chance.uniform(0.85, 1.1) for _ in angles])
    if split:
        angles = np.linspace(0, pi / 2, sides)
        bumps[0] = bumps[-1] = 1
    rings = []
    for x in np.linspace(-length / 2, length / 2, 6):
        wobble = 1 + 0.06 * sin(x * 17 + bumps[0] * 5)
        outline = [
            (x, radius * r * wobble * cos(a), radius * r * wobble * sin(a)) for a, r in zip(angles, bumps)
        ]
        if split:
            outline.append((x, 0, 0))
        rings.append(outline)
    rings = np.array(rings)
    count = rings.shape[1]
    index = np.arange(rings.shape[0] * count).reshape(rings.shape[0], count)
    index = np.c_[index, index[:, 0]]
    sides_faces = (
        np.stack([index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]], -1).reshape(-1, 4).tolist()
    )
    ends = [index[0, :-1][::-1].tolist(), index[-1, :-1].tolist()]
    mesh(rings.reshape(-1, 3), sides_faces + ends, finish.bark(), smooth_angle=50)
    if split:  # the split faces show pale heartwood
        box(-length / 2, length / 2, -0.002, 0.002, 0, radius * 0.95, finish.pine(), 0)
        box(-length / 2, length / 2, 0, radius * 0.95, -0.002, 0.002, finish.pine(), 0)


def firewood():
    """Logs laid on a grate's bed, criss-crossed over kindling, ready to light (about 0.5 wide)."""
    with world.placed((0, 0.16, 0.245), 6, seed="firewood back log"):
        log(0.5, 0.055)
    with world.placed((-0.03, 0.06, 0.24), -9, roll=8, seed="firewood front log"):
        log(0.46, 0.05, split=True)
    with world.placed((0.06, 0.1, 0.33), 28, roll=-14, seed="firewood top log"):
        log(0.42, 0.045)
    with world.placed((-0.09, 0.12, 0.32), -36, roll=20, seed="firewood leaning log"):
        log(0.38, 0.04, split=True)
    for i in range(9):  # kindling sticks poking out
        at = (chance.uniform(-0.18, 0.18), chance.uniform(0.02, 0.2), chance.uniform(0.24, 0.3))
        with world.placed(at, chance.uniform(-60, 60), roll=chance.uniform(-25, 25)):
            box(-0.1, 0.1, -0.008, 0.008, -0.006, 0.006, finish.pine(), 0.002)


def ashes(spread=0.26):
    """A low drift of ash and cold charcoal on the grate's bed, as a fire leaves it."""
    rng = chance.numbers()
    x, y = np.meshgrid(np.linspace(-spread, spread, 40), np.linspace(0, 0.26, 20))
    heap = 0.03 * np.exp(-((x / spread) ** 2) * 2 - ((y - 0.12) / 0.14) ** 2) + rng.uniform(0, 0.004, x.shape)
    grid(np.dstack([x, y, 0.215 + heap]), finish.ash(), smooth_angle=180)
    for _ in range(40):  # charred ends of logs and lumps of charcoal
        at = (chance.uniform(-0.22, 0.22), chance.uniform(0.03, 0.22), 0.23 + chance.uniform(0, 0.02))
        ball(
            at,
            (chance.uniform(0.015, 0.04), chance.uniform(0.012, 0.025), chance.uniform(0.01, 0.02)),
            finish.charcoal(),
        )


def wooden_box():
    """A small hinged box of polished wood with brass corners, about 0.22 by 0.14 by 0.1: the kind that holds
    a secret."""
    wood = finish.mahogany()
    brass = finish.brass()
    box(-0.11, 0.11, -0.07, 0.07, 0, 0.075, wood, 0.004, (1.4, 1.25, 1.1))
    box(-0.113, 0.113, -0.073, 0.073, 0.075, 0.1, wood, 0.006, (1.5, 1.3, 1.15))  # lid
    box(-0.09, 0.09, -0.0735, -0.072, 0.082, 0.093, wood, 0.001, (0.6, 0.5, 0.45))  # inlaid line
    for x in (-0.113, 0.113):
        for y in (-0.073, 0.073):
            box(x - 0.012, x + 0.012, y - 0.012, y + 0.012, 0, 0.1, brass, 0.003)
    box(-0.014, 0.014, -0.076, -0.07, 0.06, 0.09, brass, 0.002)  # hasp
    ball((0, -0.077, 0.072), 0.005, brass)


def crank_handle():
    """A steel crank lying flat, 0.34 long: a square-socketed boss, a bent arm and a turned wooden grip
    standing up."""
    steel = finish.steel()
    box(-0.03, 0.03, -0.03, 0.03, 0, 0.05, steel, 0.008)  # the socket's boss
    box(-0.012, 0.012, -0.012, 0.012, 0.049, 0.051, finish.iron(), 0)  # its square hole
    arm = [(0.02, 0, 0.025), (0.12, 0, 0.03), (0.22, 0, 0.026), (0.27, 0, 0.025)]
    tube(arm, [0.017, 0.014, 0.016], steel, 1, 10)
    ball((0.27, 0, 0.025), 0.02, steel)
    with world.placed((0.27, 0, 0.03)):
        lathe(
            [0.014, 0, 0.02, 0.02, 0.018, 0.06, 0.022, 0.1, 0.014, 0.12, 0, 0.122],
            finish.mahogany(),
            smooth=1,
        )


# ---- on the shelf and the table
def candlestick(at, lit=True):
    """A brass candlestick with a wax candle, lit or not."""
    with world.placed(at):
        stem = [0, 0, 0.06, 0, 0.06, 0.012, 0.012, 0.03, 0.025, 0.06, 0.008, 0.08, 0.022, 0.16, 0.008, 0.2,
                0.035, 0.21, 0.014, 0.22, 0.018, 0.25]  # fmt: skip
        lathe(stem, finish.brass(), smooth=1)
        lathe([0.011, 0.24, 0.011, 0.39, 0, 0.388], finish.wax())
        if lit:
            flame = ball((0, 0, 0.412), (0.006, 0.006, 0.02), finish.wick_flame())
            flame.visible_shadow = False
            light((0, 0, 0.42), 1.6, size=0.015)


def mantel_clock():
    """An arched mahogany mantel clock with a white dial and brass columns."""
    iron, brass = finish.iron(), finish.brass()
    box(-0.17, 0.17, -0.07, 0.07, 0, 0.035, iron)
    box(-0.125, 0.125, -0.055, 0.055, 0.03, 0.2, finish.mahogany())
    lathe([0, -0.054, 0.125, -0.054, 0.125, 0.056, 0, 0.056], finish.mahogany(), (0, 0, 0.2), tilt=90)
    ball((0, 0, 0.345), 0.018, brass)
    for x in (-0.145, 0.145):
        lathe(BALUSTER, brass, (x, -0.04, 0.035), 0.17, 12)
    with world.placed((0, -0.06, 0.2)):
        lathe([0, 0, 0.09, 0], finish.paper(), tilt=90)
        ring(0.092, 0.008, brass)
        ring(0.055, 0.001, iron)
        marks = [(i * 30, 0.06, 0.079) for i in range(12)] + [(-55, -0.01, 0.045), (60, -0.015, 0.07)]
        for angle, start, end in marks:  # hour marks, then the two hands at ten to two
            with world.placed(roll=angle):
                box(-0.0028, 0.0028, -0.003, 0, start, end, iron, 0)


def armchair():
    """A buttoned leather wing chair on turned legs, facing -y."""
    parts = [
        ((0, 0.33, 0.75), (0.37, 0.11, 0.42), 0.05),
        ((0, 0.35, 0.98), (0.2, 0.35, 0.98), 0.12, 0.1, 0.05),
        ((0, 0.33, 0.3), (0.3, 0.33, 0.3), 0.09, 0.09, 0.05),
        ((0, -0.27, 0.28), (0.3, -0.27, 0.28), 0.08, 0.08, 0.04),
        ((0, 0, 0.3), (0.36, 0.36, 0.1), 0.05),
        ((0.34, -0.28, 0.58), (0.34, 0.3, 0.6), 0.085, 0.07, 0.04),
        ((0.33, 0, 0.42), (0.06, 0.36, 0.2), 0.06),
        ((0.33, -0.28, 0.3), (0.34, -0.28, 0.55), 0.06, 0.06, 0.04),
        ((0.32, 0.22, 0.85), (0.055, 0.18, 0.25), 0.06),
        ((0, -0.05, 0.42), (0.27, 0.3, 0.075), 0.012),
        ((0, -0.29, 0.425), (0.22, -0.29, 0.425), 0.052, 0.05, 0.03),
        ((0.22, -0.29, 0.425), (0.22, 0.15, 0.425), 0.05, 0.05, 0.03),
    ]
    for row in range(4):  # the buttons: small carved dimples in the back
        for x in [0, 0.14] if row % 2 else [0.07, 0.2]:
            parts.append(((x, 0.2 + x * 0.08, 0.6 + row * 0.12), (0.02, 0.045, 0.02), -0.05))
    sculpt(parts, finish.leather(), 0.009)
    for x in (-0.31, 0.31):
        for y in (-0.27, 0.32):
            lathe(BALUSTER, finish.mahogany(), (x, y, 0), (0.45, 0.45, 0.24), 16)
        for z in np.arange(0.27, 0.55, 0.025):  # brass nails along the arm fronts
            ball((x * 1.08, -0.345, z), 0.007, finish.brass())


def round_table(radius, height=0.76):
    """A tripod table with a moulded round top."""
    wood = finish.mahogany()
    top = [0, height - 0.1, radius - 0.06, height - 0.1, radius - 0.06, height - 0.035,
           radius - 0.01, height - 0.03, radius, height - 0.018, radius - 0.004, height - 0.006,
           radius - 0.02, height, 0, height]  # fmt: skip
    lathe(top, wood, sides=72, tint=(1.5, 1.4, 1.3), smooth_angle=15)
    lathe(BALUSTER, wood, (0, 0, 0.15), (1.1 * min(1, radius * 2),) * 2 + (height - 0.25,), smooth=1)
    for angle in (20, 140, 260):
        with world.placed(turn=angle):
            leg = [(0, 0, 0.25), (radius * 0.35, 0, 0.3), (radius * 0.5, 0, 0.04), (radius * 0.75, 0, 0.02)]
            tube(leg, [0.04, 0.022], wood)


def tray(at, radius=0.17):
    """A round silver tray with a raised rim."""
    lathe([0, 0, radius, 0, radius + 0.02, 0.016, radius + 0.015, 0.018, radius - 0.005, 0.005, 0, 0.005],
          finish.silver(), at)  # fmt: skip


def carafe(at, filled=True):
    """A cut-glass water carafe (0.29 tall), three-quarters full."""
    with world.placed(at):
        outside = [0, 0.001, 0.05, 0.001, 0.085, 0.03, 0.095, 0.09, 0.06, 0.15, 0.022, 0.19, 0.02, 0.26, 0.04,
                   0.29, 0.036, 0.29, 0.017, 0.26, 0.019, 0.19, 0.057, 0.148, 0.091, 0.09, 0.081, 0.033, 0.05,
                   0.012, 0, 0.012]  # fmt: skip
        lathe(outside, finish.glass(), smooth=2, sides=48)
        if filled:
            inside = [0, 0.011, 0.05, 0.011, 0.075, 0.028, 0.0865, 0.054, 0.0895, 0.08, 0.086, 0.102, 0.08,
                      0.115, 0, 0.115]  # fmt: skip
            lathe(inside, finish.water(), sides=48)


def papers(at, count=3, turn=0):
    """Loose written sheets lying on a table, a little fanned."""
    for i in range(count):
        with world.placed(np.add(at, (0, 0, 0.0008 * i)), turn + chance.uniform(-25, 25)):
            box(-0.105, 0.105, -0.148, 0.148, 0, 0.0006, finish.paper(), 0)
            for y in np.arange(-0.12, 0.13, 0.016):  # lines of ink
                box(-0.085, chance.uniform(0.02, 0.085), y, y + 0.0025, 0.0006, 0.0009, finish.iron(), 0)


def tumbler(at):
    lathe([0, 0.001, 0.03, 0.001, 0.038, 0.1, 0.0355, 0.1, 0.028, 0.014, 0, 0.014], finish.glass(), at)


def table_lamp(at, watts=20):
    """A brass oil lamp with a glass chimney and a glowing amber shade."""
    with world.placed(at):
        body = [0, 0, 0.09, 0, 0.09, 0.018, 0.04, 0.035, 0.015, 0.07, 0.035, 0.1, 0.014, 0.13, 0.02, 0.2,
                0.08, 0.24, 0.075, 0.29, 0.02, 0.31, 0.03, 0.35]  # fmt: skip
        lathe(body, finish.brass(), smooth=2)
        lathe([0.025, 0.35, 0.035, 0.42, 0.02, 0.5, 0.02, 0.6], finish.glass())
        t = np.linspace(0, 1, 17)
        profile = np.c_[0.045 + 0.135 * np.cos(t * pi / 2), 0.38 + 0.16 * np.sin(t * pi / 2)]
        glow = np.sin(np.linspace(0, pi, 32))[:, None] ** 3 * np.ones(4)
        shade_colour = finish.glowing_shade(finish.patterns.blend((0.5, 0.13, 0.02), (1, 0.52, 0.15), glow))
        wrap = np.repeat(np.c_[t * 0 + 0.5, t * 0.9 + 0.05, t], 96, 0)
        shade = lathe(profile, shade_colour, sides=96, flutes=(24, 0.035), pattern=wrap)
        shade.visible_shadow = False
        lathe([0.183, 0.372, 0.189, 0.378, 0.183, 0.388], finish.brass())
        flame = light((0, 0, 0.43), watts, size=0.03)
        flame.visible_glossy = False


def globe():
    """A library globe on a turned stand with a brass meridian."""
    round_table(0.06, 0.5)
    earth = finish.surface(
        [(0.1, 0.14, 0.11), (0.16, 0.2, 0.15), (0.16, 0.2, 0.15), (0.5, 0.35, 0.15), (0.35, 0.2, 0.08)],
        0.3,
        1.4,
        5,
    )
    ball((0, 0, 0.78), 0.23, earth, smooth_angle=180)
    with world.placed((0, 0, 0.78), 30):
        ring(0.255, 0.009, finish.brass())
        lathe([0.26, -0.01, 0.31, -0.01, 0.31, 0.01, 0.26, 0.01, 0.26, -0.01], finish.mahogany())
    for angle in (0, 90, 180, 270):
        with world.placed(turn=angle + 30):
            ring(0.285, 0.014, finish.mahogany(), 270, 360, 0.77)
            tube([(0.28, 0, 0.77), (0.24, 0, 0.3), (0.3, 0, 0)], [0.018, 0.024, 0.014], finish.mahogany())


def frond(length, material, droop=1, leaflets=22, width=0.16):
    """One fern frond arching out along +x."""
    t = np.linspace(0, 1, leaflets + 1)
    angle = 1.35 - droop * t * 1.7
    spine = np.cumsum(np.c_[np.cos(angle), 0 * t, np.sin(angle)], 0) * length / leaflets
    tube(spine, [length * 0.006, length * 0.001], material, 0, 4)
    corners = []
    for i in range(2, leaflets):
        for side in (-1, 1):
            step = spine[i + 1] - spine[i]
            reach = (
                np.array([0, side, -chance.uniform(0.15, 0.6)]) * length * width * sin(pi * t[i] ** 0.8)
                + step * 1.2
            )
            corners += [
                spine[i],
                spine[i] + reach * 0.4 + step * 0.5,
                spine[i] + reach,
                spine[i] + reach * 0.4 - step * 0.45,
            ]
    mesh(
        corners,
        np.arange(len(corners)).reshape(-1, 4),
        material,
        smooth_angle=0,
        pattern=chance.numbers().random((len(corners), 3)),
    )


def fern(length=0.7, fronds=20):
    """A potted fern's foliage (put it on a jardinière or a vase)."""
    for i in range(fronds):
        with world.placed(turn=i * 137, roll=chance.uniform(-10, 25)):
            frond(length * chance.uniform(0.6, 1), finish.fern(), chance.uniform(0.5, 1.3))


def carpet(half_width=1.7, half_depth=1.2):
    """The medallion carpet, lying on the floor."""
    with world.placed(tilt=-90):
        sheet(-half_width, half_width, -half_depth, half_depth, -0.008, finish.rug())


def staircase(steps=14, rise=0.19, tread=0.26, width=1.0):
    """A straight flight rising along +y, with a carpet runner held by brass rods and a turned balustrade on
    +x."""
    wood, brass = finish.mahogany(), finish.brass()
    for i in range(steps):
        z, y = i * rise, i * tread
        box(0, width, y, y + tread + 0.03, z, z + rise, wood, 0.008)
        box(
            0.15,
            width - 0.15,
            y - 0.004,
            y + tread,
            z + rise - 0.005,
            z + rise + 0.004,
            finish.velvet(),
            0.004,
        )
        tube(
            [(0.13, y - 0.006, z + rise + 0.01), (width - 0.13, y - 0.006, z + rise + 0.01)], 0.006, brass, 0
        )
        lathe(BALUSTER, wood, (width - 0.05, y + tread / 2, z + rise), (0.25, 0.25, 0.85), 12)
    tube([(width - 0.05, 0, 1.05), (width - 0.05, steps * tread, steps * rise + 1.05)], 0.035, wood, 0)


# ---- stores
def barrel(height=0.8, radius=0.3):
    wood = finish.surface([(0.08, 0.045, 0.02), (0.18, 0.1, 0.045), (0.24, 0.15, 0.07)], 0.7, (1, 1, 18))
    profile = [0, 0, radius * 0.85, 0, radius, height * 0.5, radius * 0.85, height, 0, height]
    lathe(profile, wood, smooth=2, sides=40)
    for z in (0.08, 0.22, height - 0.22, height - 0.08):
        r = radius * (0.85 + 0.15 * sin(pi * z / height)) + 0.004
        lathe([r, z - 0.02, r, z + 0.02], finish.iron(), sides=40)


def crate(width=0.6, depth=0.45, height=0.4):
    wood = finish.pine()
    for z in np.arange(0, height - 0.01, 0.1):
        box(0, width, -depth, 0, z + 0.003, z + 0.097, wood, 0.004, (world.chance.uniform(0.6, 1),) * 3)
    for x in (0, width - 0.05):
        box(x, x + 0.05, -depth - 0.01, 0.01, 0, height, wood, 0.004, (0.7, 0.7, 0.7))
