"""The inventor's old blanket chest at his bed's foot: pine boards under sea-blue paint worn through to the
wood at its edges and where hands and feet have rubbed it, a cream-painted moulding round its front panel,
a brass lock plate, iron strap hinges and side handles, bracket feet, and inside, bare wood, a paper-lined
lid and a folded wool blanket.

Metres; the chest's back left corner at the origin, its front facing -y, its lid hinged along its back.
"""

import numpy as np

from kit import materials as finish
from kit import patterns, world
from kit.shapes import box, frame, grid, lathe, ring

WALL = 0.022  # the boards' thickness


def worn_paint(paint, wood, wear=0.5, seed="worn paint"):
    """Paint over grained wood, worn through on the arrises and in scuffed patches (more of both with
    `wear`), its brush strokes running along each board, its chipped edges standing a little proud."""
    import bpy

    material = bpy.data.materials.new(seed)
    nodes = finish.Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    grain = nodes.noise(where, (1.5, 40, 40), 4, 0.6)
    timber = nodes.ramp(grain, list(wood), 0.3, 0.7)
    # the paint lies thin enough that the grain's ridges show through it, a shade paler
    ridges = nodes.noise(where, (0.8, 120, 120), 3, 0.55)
    strokes = nodes.noise(where, (3, 90, 90), 2, 0.5)
    coat = nodes.ramp(
        strokes, [tuple(c * 0.86 for c in paint), paint, tuple(min(c * 1.1, 1) for c in paint)], 0.35, 0.65
    )
    grime = nodes.noise(where, (2, 2, 2), 3, 0.6)
    coat = nodes.mix(
        1, coat, nodes.ramp(grime, [(0.72, 0.71, 0.68), (1.0, 1.0, 1.0)], 0.35, 0.65), "MULTIPLY"
    )
    coat = nodes.mix(
        1, coat, nodes.ramp(ridges, [(0.92, 0.92, 0.92), (1.12, 1.1, 1.06)], 0.4, 0.6), "MULTIPLY"
    )
    # where the paint has gone: a scuff noise, pushed past its threshold near the arrises (found where a
    # rounded shading normal leans off the face's own)
    rounded = nodes("Bevel", {"Radius": 0.01}, samples=8)
    facing = nodes(
        "VectorMath", {0: rounded, 1: nodes("NewGeometry", output="Normal")}, 1, operation="DOT_PRODUCT"
    )
    rubbed = nodes.math("MULTIPLY", nodes.math("SUBTRACT", 1.0, facing), 6.0)
    scuffs = nodes.noise(where, (14, 14, 14), 5, 0.7)
    worn = nodes.math("ADD", nodes.math("ADD", scuffs, rubbed), wear * 0.2 - 0.26)
    bare = nodes("MapRange", {"Value": worn, "From Min": 0.47, "From Max": 0.5, "To Min": 0, "To Max": 1})
    colour = nodes.mix(bare, coat, timber)
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    roughness = nodes("MapRange", {"Value": bare, "To Min": 0.5, "To Max": 0.75})
    height = nodes.math("ADD", nodes.math("SUBTRACT", 1, bare), nodes.math("MULTIPLY", ridges, 0.5))
    relief = nodes("Bump", {"Height": height, "Distance": 0.0004, "Strength": 0.6})
    shader = nodes(
        "BsdfPrincipled",
        {"Base Color": colour, "Roughness": roughness, "Specular": 0.4, "Normal": relief},
    )
    nodes("OutputMaterial", {0: shader})
    return material


PINE = ((0.16, 0.085, 0.035), (0.34, 0.2, 0.09), (0.42, 0.27, 0.13))


@finish.finish
def chest_paint():
    """The chest's sea-blue, the house's wainscot blue gone chalky and rubbed through."""
    return worn_paint((0.055, 0.105, 0.125), PINE, 0.55, "chest paint")


@finish.finish
def moulding_paint():
    """The cream of the panel moulding, worn to the wood on its crests."""
    return worn_paint((0.5, 0.45, 0.34), PINE, 0.8, "moulding paint")


@finish.finish
def bare_pine():
    """The unpainted inside: old pine, darkened."""
    return finish.surface([PINE[0], PINE[1], PINE[2]], 0.7, (1.5, 30, 30), 4, 0.0006)


@finish.finish
def strap_iron():
    """Blacksmith's iron straps and handles, black paint flaking to rust."""
    return finish.surface(
        [(0.02, 0.018, 0.016), (0.06, 0.03, 0.015), (0.035, 0.03, 0.028)],
        0.55,
        90,
        4,
        0.0005,
        metal=0.6,
        worn=True,
    )


@finish.finish
def lid_paper():
    """The paper that lines the lid: a faded print of small blue sprigs on cream, browned at its edges."""
    rng = world.chance.numbers()
    size = 512
    y, x = np.mgrid[0:size, 0:size] / size
    paper = np.empty((size, size, 3))
    paper[:] = (0.62, 0.56, 0.42)
    sprig = np.zeros((size, size))
    for row in range(10):
        for column in range(10):
            cx = (column + 0.5 * (row % 2) + rng.uniform(-0.1, 0.1)) / 10
            cy = (row + 0.5 + rng.uniform(-0.1, 0.1)) / 10
            dx, dy = (x - cx + 0.5) % 1 - 0.5, (y - cy + 0.5) % 1 - 0.5
            turn = rng.uniform(0, 2 * np.pi)
            for petal in range(5):
                angle = turn + petal * 2 * np.pi / 5
                px, py = 0.012 * np.cos(angle), 0.012 * np.sin(angle)
                sprig = np.maximum(sprig, np.exp(-((dx - px) ** 2 + (dy - py) ** 2) / (2 * 0.006**2)))
            for leaf in (-1, 1):  # two leaves on a short stem below
                lx, ly = 0.02 * leaf, 0.026
                sprig = np.maximum(
                    sprig, 0.7 * np.exp(-((dx - lx) ** 2 / 0.008**2 + (dy - ly) ** 2 / 0.004**2) / 2)
                )
    paper = patterns.blend((0.62, 0.56, 0.42), (0.12, 0.2, 0.3), sprig * 0.8)
    paper *= (0.9 + 0.1 * patterns.clouds(size, rng=rng))[..., None]
    return finish.surface(picture=np.clip(paper, 0, 1), roughness=0.85)


@finish.finish
def wool_blanket():
    """A cream wool blanket with a broad madder-red stripe near its ends, its weave soft and fuzzed."""
    size = 512
    y, x = np.mgrid[0:size, 0:size] / size
    stripe = ((np.abs(x - 0.12) < 0.035) | (np.abs(x - 0.88) < 0.035)).astype(float)
    thin = ((np.abs(x - 0.19) < 0.008) | (np.abs(x - 0.81) < 0.008)).astype(float)
    weave = 0.94 + 0.06 * np.sin(x * size * np.pi / 2) * np.sin(y * size * np.pi / 2)
    fuzz = 0.88 + 0.12 * patterns.clouds(size, 0.9, rng=world.chance.numbers())
    colour = patterns.blend((0.46, 0.4, 0.3), (0.3, 0.045, 0.025), np.maximum(stripe, thin))
    colour *= (weave * fuzz)[..., None]
    return finish.surface(picture=colour, roughness=0.95)


def blanket(width, depth, height, folds=3):
    """A blanket folded into `folds` soft layers stacked `height` thick, `width` by `depth`, lying on z = 0
    from x = 0 and y = 0 to -depth: each layer rounded at its folded edges and a little askew on the one
    below, the top one rumpled."""
    rng = world.chance.numbers()
    layer = height / folds
    for number in range(folds):
        shrink, shift = 0.006 * number, rng.uniform(-0.006, 0.006, 2)
        with world.placed((shrink + shift[0], -shrink + shift[1], number * layer)):
            _folded_layer(
                width - 2 * shrink, depth - 2 * shrink, layer, rng, 0.004 + 0.008 * (number == folds - 1)
            )


def _folded_layer(width, depth, thick, rng, rumpling):
    """One layer of the folded blanket: a slab whose edges roll down to its bottom."""
    columns, rows = 60, 30
    u, v = np.meshgrid(np.linspace(0, 1, columns), np.linspace(0, 1, rows))
    rumple = np.zeros_like(u)
    for _ in range(6):
        cx, cy, r = rng.uniform(0, 1), rng.uniform(0, 1), rng.uniform(0.1, 0.3)
        rumple += rng.uniform(-1, 1) * np.exp(-((u - cx) ** 2 + (v - cy) ** 2) / (2 * r**2))
    edge = np.minimum(np.minimum(u, 1 - u) * width, np.minimum(v, 1 - v) * depth)
    rounded = np.sqrt(np.clip(edge / (thick * 0.8), 0, 1))
    top = thick * (0.35 + 0.65 * rounded) + rumpling * rumple * rounded
    x, y = u * width, -v * depth
    surface = np.dstack([x, y, top])
    offset = rng.uniform(0, 1, 2)
    grid(
        surface,
        wool_blanket(),
        smooth_angle=180,
        pattern=np.dstack([u + offset[0], v * 0.6, 0 * u]).reshape(-1, 3),
    )
    for rim in (surface[0], surface[-1], surface[:, 0], surface[:, -1]):
        grid(np.stack([rim, rim * (1, 1, 0) + (0, 0, 0.002)]), wool_blanket(), smooth_angle=180)


def strap_hinge(length):
    """An iron strap hinge lying along -y from its knuckle at the origin (on the back edge), its strap
    tapering to a rounded end, three nail heads along it."""
    iron = strap_iron()
    with world.placed(roll=90):
        lathe([0.008, -0.03, 0.008, 0.03], iron, sides=12)
    for step in range(6):
        y0 = -step * length / 6
        half = 0.018 - step * 0.0018
        box(-half, half, y0 - length / 6, y0, 0, 0.003, iron, 0.0015)
    for step in (1, 3, 5):
        lathe([0.004, 0, 0.003, 0.002, 0, 0.0028], iron, at=(0, -step * length / 6 + 0.01, 0.003), sides=8)


def bench_chest(width=1.0, depth=0.42, height=0.5, lifted=False, seed="blanket chest"):
    """The chest, shut or with its lid raised back against the bed behind (`lifted`). Returns the group of
    its carcass, the group of its lid, and the height of the top of its floor inside."""
    paint, cream, bare, iron = chest_paint(), moulding_paint(), bare_pine(), strap_iron()
    foot = 0.06
    with world.placed(seed=seed) as made:
        shade = lambda: tuple(np.full(3, world.chance.uniform(0.9, 1.08)))  # noqa: E731
        # the carcass: front, back and ends, bare inside (a thin inner skin stands off each painted board)
        box(0, width, -depth, -depth + WALL, foot, height, paint, 0.006, shade())
        box(0, width, -WALL, 0, foot, height, paint, 0.006, shade())
        for x in (0, width - WALL):
            box(x, x + WALL, -depth + WALL, -WALL, foot, height, paint, 0.006, shade())
        inner = 0.002
        box(WALL, width - WALL, -depth + WALL, -depth + WALL + inner, foot + 0.03, height - 0.004, bare, 0)
        box(WALL, width - WALL, -WALL - inner, -WALL, foot + 0.03, height - 0.004, bare, 0)
        for x in (WALL, width - WALL - inner):
            box(x, x + inner, -depth + WALL + inner, -WALL - inner, foot + 0.03, height - 0.004, bare, 0)
        box(WALL, width - WALL, -depth + WALL, -WALL, foot, foot + 0.03, bare, 0.003)  # the floor
        # the plinth moulding round the foot, and the bracket feet under its corners
        box(-0.012, width + 0.012, -depth - 0.012, 0.004, foot, foot + 0.05, paint, 0.008, shade())
        for x in (-0.012, width - 0.078):
            box(x, x + 0.09, -depth - 0.012, -depth + 0.06, 0, foot, paint, 0.01, shade())
            box(x, x + 0.09, -0.07, 0.004, 0, foot, paint, 0.01, shade())
        # the front panel in its cream moulding, the brass lock plate above it
        frame(0.07, width - 0.07, foot + 0.08, height - 0.07, -depth, 0.035, cream, 0.018)
        box(0.095, width - 0.095, -depth - 0.006, -depth, foot + 0.105, height - 0.095, paint, 0.012, shade())
        with world.placed((width / 2, -depth - 0.004, height - 0.045)):
            box(-0.035, 0.035, -0.003, 0, -0.03, 0.025, finish.brass(), 0.003)
            lathe([0.006, 0, 0.006, 0.004], finish.iron(), tilt=90, sides=10)
            box(-0.002, 0.002, -0.005, 0, -0.016, -0.004, finish.iron(), 0)
        # a drop handle on each end
        for x, sign in ((-0.004, -1), (width + 0.004, 1)):
            with world.placed((x, -depth / 2, height * 0.68), turn=90 * sign):
                box(-0.045, 0.045, 0, 0.004, -0.018, 0.018, iron, 0.002)
                with world.placed((0, -0.01, 0), tilt=-8):
                    ring(0.035, 0.005, iron, 190, 350)
    floor = foot + 0.03
    with world.placed(seed=f"{seed} hinges"):  # the hinges' fixed leaves, down the back wall inside
        for x in (0.18, width - 0.18):
            with world.placed((x, -WALL - 0.002, height - 0.004), tilt=90):
                for step in range(3):
                    box(-0.014, 0.014, -(step + 1) * 0.03, -step * 0.03, 0, 0.003, iron, 0.0015)
    with world.placed((0, 0, height), tilt=-100 if lifted else 0, seed=f"{seed} lid") as lid:
        box(-0.015, width + 0.015, -depth - 0.022, 0.004, 0, 0.03, paint, 0.01, shade())
        box(-0.02, width + 0.02, -depth - 0.027, 0.008, 0.0, 0.012, paint, 0.006, shade())  # its moulded lip
        # underneath: two battens and the lining paper between them
        for x in (0.06, width - 0.1):
            box(x, x + 0.04, -depth + WALL + 0.01, -WALL - 0.01, -0.018, 0, bare, 0.004)
        box(0.1, width - 0.1, -depth + 0.03, -0.03, -0.0015, -0.0005, lid_paper(), 0)
        for x in (0.18, width - 0.18):
            with world.placed((x, -WALL - 0.004, -0.0015), roll=180):
                strap_hinge(0.2)
        with world.placed((width / 2, -depth - 0.027, 0.0)):
            box(-0.02, 0.02, -0.003, 0, -0.035, 0.006, finish.brass(), 0.002)  # the hasp
    return made, lid, floor
