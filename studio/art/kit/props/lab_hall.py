"""The lab hall's wall puzzle, drawn flat: the faces of its tiles (three plain metals and three symbols) and
the symbols engraved beside its switches, so the board, the switches and the hall's miniature all show the
same three shapes. The symbols differ by shape (a ring, a triangle, a four-pointed star), never by
colour alone.

And the shell of the hall and of the plainer rooms round it: `chamber`, and `backing_polygons`, the shape of
the iron sheet behind a plated wall or floor (less its openings) that keeps the sea from showing through the
seams between its plates; the lab's walls and floors lay that sheet themselves.
"""

import zlib
from math import cos, pi, sin

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# Plain tiles: brass, copper and dark iron; symbol tiles: pale enamel with the symbol inlaid in dark iron.
PLAIN = {"1": (0.58, 0.42, 0.2), "2": (0.55, 0.3, 0.18), "3": (0.2, 0.22, 0.22)}
ENAMEL = (0.78, 0.8, 0.72)
INLAY = (0.08, 0.1, 0.1)
TILE_TYPES = ("1", "2", "3", "sym_1", "sym_2", "sym_3")


def symbol_outline(number, size, centre=None, scale=0.34):
    """The polygon of symbol `number` (1 to 3) in a `size` pixel square: ring (as a many-sided outline),
    triangle, four-pointed star."""
    cx, cy = centre or (size / 2, size / 2)
    r = size * scale
    if number == 1:
        return [(cx + r * cos(t), cy + r * sin(t)) for t in np.linspace(0, 2 * pi, 48, endpoint=False)]
    if number == 2:
        return [(cx + r * cos(t), cy + r * 0.15 + r * sin(t)) for t in (-pi / 2, pi / 6, 5 * pi / 6)]
    points = []
    for k in range(8):
        t = -pi / 2 + k * pi / 4
        radius = r * (1.0 if k % 2 == 0 else 0.38)
        points.append((cx + radius * cos(t), cy + radius * sin(t)))
    return points


def draw_symbol(draw, number, size, centre=None, scale=0.34, fill=255):
    """Symbol `number` drawn into a mask: the ring hollow, the triangle and star solid."""
    outline = symbol_outline(number, size, centre, scale)
    draw.polygon(outline, fill=fill)
    if number == 1:
        cx, cy = centre or (size / 2, size / 2)
        inner = size * scale * 0.55
        draw.ellipse((cx - inner, cy - inner, cx + inner, cy + inner), fill=0)


def tile_face(kind, size, seed=0):
    """A tile's face as 8-bit RGB, `size` pixels square: bevelled metal lit from the top left, a symbol tile
    with its symbol inlaid."""
    # crc32, not hash(): a string's hash changes from run to run, and so would every tile's grain
    rng = np.random.default_rng(zlib.crc32(kind.encode()) % 1000 + seed)
    y, x = np.mgrid[0:size, 0:size] / size
    base = np.array(ENAMEL if kind.startswith("sym") else PLAIN[kind])
    noise = Image.fromarray((rng.random((size // 6 + 1, size // 6 + 1)) * 255).astype("u1"))
    noise = np.asarray(noise.resize((size, size), Image.BICUBIC), "f") / 255
    face = base[None, None, :] * (0.82 + 0.25 * noise[..., None] - 0.18 * (x + y)[..., None] / 2)
    # the bevel: light on the top and left edges, dark on the bottom and right
    edge = 0.09
    bevel = np.zeros((size, size))
    bevel[(x < edge) | (y < edge)] = 0.35
    bevel[(x > 1 - edge) | (y > 1 - edge)] = -0.45
    face = face * (1 + bevel[..., None])
    if kind.startswith("sym"):
        mask = Image.new("L", (size, size), 0)
        draw_symbol(ImageDraw.Draw(mask), int(kind[-1]), size)
        inlay = np.asarray(mask, "f") / 255
        lip = np.asarray(mask.filter(ImageFilter.GaussianBlur(size / 60)), "f") / 255
        lit = np.clip(np.roll(np.roll(lip, -2, 0), -2, 1) - lip, 0, 1)
        face = face * (1 - inlay[..., None]) + np.array(INLAY)[None, None, :] * inlay[..., None]
        face = face + 0.5 * lit[..., None]
    else:
        # four rivet heads in the corners keep the plain tiles from looking like blanks
        for cx, cy in ((0.22, 0.22), (0.78, 0.22), (0.22, 0.78), (0.78, 0.78)):
            d = np.hypot(x - cx, y - cy)
            head = np.clip(1 - d / 0.06, 0, 1)
            face = face * (1 + 0.6 * head[..., None] * (0.5 - (y - cy) * 8)[..., None])
    return (np.clip(face, 0, 1) ** (1 / 1.1) * 255 + 0.5).astype("u1")


def panel_picture(width, height, symbols_at):
    """The texture of the puzzle panel's face beside its switches: dark iron with each symbol engraved and
    filled with pale enamel at the given pixel centres ((number, x, y, size), ...)."""
    picture = Image.new("RGB", (width, height), (40, 44, 42))
    draw = ImageDraw.Draw(picture)
    mask = Image.new("L", (width, height), 0)
    mask_draw = ImageDraw.Draw(mask)
    for number, x, y, size in symbols_at:
        draw_symbol(mask_draw, number, size, (x, y), 0.42)
    enamel = Image.new("RGB", (width, height), tuple(int(c * 255) for c in ENAMEL))
    picture.paste(enamel, (0, 0), mask)
    del draw
    return picture


def backing_polygons(x0, x1, z0, z1, openings=(), around=96):
    """The sheet behind a wall from (x0, z0) to (x1, z1) less its openings, as convex polygons of (x, z)
    corners that meet edge to edge: rectangles between the openings, and round each round opening a square
    ring whose inner edge is the circle (a true circle of `around` sides)."""
    squares, circles = [], []
    for opening in openings:
        if opening[0] == "round":
            _, cx, cz, radius = opening
            half = radius * 1.08
            squares.append((cx - half, cx + half, cz - half, cz + half))
            circles.append((cx, cz, radius, half))
        else:
            squares.append(tuple(opening[1:]))
    xs = sorted({x0, x1, *(min(max(v, x0), x1) for square in squares for v in square[:2])})
    zs = sorted({z0, z1, *(min(max(v, z0), z1) for square in squares for v in square[2:])})
    polygons = []
    for ax, bx in zip(xs, xs[1:]):
        for az, bz in zip(zs, zs[1:]):
            mx, mz = (ax + bx) / 2, (az + bz) / 2
            if not any(s[0] < mx < s[1] and s[2] < mz < s[3] for s in squares):
                polygons.append([(ax, az), (bx, az), (bx, bz), (ax, bz)])
    # The circle's points joined to its square's edge along the same rays: a ray every eighth of a turn meets
    # a corner, so each piece's outer edge lies along one side.
    rays = 2 * pi * np.arange(around) / around
    for cx, cz, radius, half in circles:
        reach = half / np.maximum(np.abs(np.cos(rays)), np.abs(np.sin(rays)))
        inner = [(cx + radius * cos(t), cz + radius * sin(t)) for t in rays]
        outer = [(cx + r * cos(t), cz + r * sin(t)) for t, r in zip(rays, reach)]
        for number in range(around):
            following = (number + 1) % around
            polygons.append([inner[number], outer[number], outer[following], inner[following]])
    return polygons


def sealed_backing(x0, x1, z0, z1, y, openings=(), material=None):
    """The hull sheet behind a plated wall, as the lab's own walls lay it (`lab.sealed_backing`)."""
    from kit.props import lab

    return lab.sealed_backing(x0, x1, z0, z1, y, openings, material)


def chamber(half_width, depth, height, portholes=(), openings=(), ribs=(), lamps=(), seed="chamber"):
    """A riveted room of the lab seen from y = -depth: back wall in the plane y = 0 from x = -half_width to
    half_width, side walls, a barrel vault and a tread floor; `portholes` (x, z, radius) open to the sea
    and throw its light in; `openings` are further holes (doorways) for the recipe to fill; `lamps` are
    caged lamps (x, y, z, watts)."""
    from kit.props import lab
    from kit.world import placed

    holes = [lab.round_opening(x, z, r) for x, z, r in portholes] + list(openings)
    lab.plated_wall(-half_width, half_width, 0, height, 0, openings=holes, seed=f"{seed} back", backing=None)
    with placed((-half_width, 0, 0), turn=90):
        lab.plated_wall(-depth, 0, 0, height, 0, seed=f"{seed} left", backing=None)
    with placed((half_width, 0, 0), turn=-90):
        lab.plated_wall(0, depth, 0, height, 0, seed=f"{seed} right", backing=None)
    lab.vault(-half_width, half_width, -depth, 0, height, 1.2)
    lab.tread_floor(-half_width, half_width, -depth, 0, backing=False)
    # The hull behind the plates and under the floor, a little larger than the room, so no seam opens (laid
    # here as it always was, so the rooms already drawn from this come out the same).
    with placed(seed=f"{seed} backing"):
        sealed_backing(-half_width - 0.1, half_width + 0.1, -0.05, height + 0.1, 0.012, holes)
        with placed((-half_width, 0, 0), turn=90):
            sealed_backing(-depth - 0.1, 0.1, -0.05, height + 0.1, 0.012)
        with placed((half_width, 0, 0), turn=-90):
            sealed_backing(-0.1, depth + 0.1, -0.05, height + 0.1, 0.012)
        with placed((0, 0, -0.024), tilt=-90):  # the floor's, its face turned up
            sealed_backing(-half_width, half_width, -depth, 0.0, 0.0)
    for x, z, r in portholes:
        with placed((x, 0, z), seed=f"{seed} porthole {x}"):
            lab.porthole(r)
        lab.water_light((x, -0.15, z), (x * 0.5, -depth, 0.2), 140 * r, r * 2)
    for x in ribs:
        lab.rib(x, 0, height, 0, 0)
    for number, (x, y, z, watts) in enumerate(lamps):
        lab.cage_lamp((x, y, z), watts, seed=f"{seed} lamp {number}")


# The gear trains that the levers set turning: each gear a flat picture lit from the front, so that it looks
# the same at every angle the game turns it to. Diameters in content units at scale 1, and tooth counts.
GEARS = {1: (120, 24), 2: (84, 18), 4: (72, 14), 8: (92, 20), 9: (112, 22), 10: (100, 16)}


def gear_picture(diameter, teeth, spokes=5, seed=0):
    """An RGBA gear `diameter` pixels across: brass teeth round a rim, spokes to a hub with its bore."""
    size = int(diameter) + 4
    k = 4  # drawn large, then reduced, for clean edges
    big = size * k
    centre = big / 2
    outer, root = diameter * k / 2, diameter * k / 2 * 0.86
    outline = []
    for i in range(teeth * 4):
        t = 2 * pi * i / (teeth * 4)
        r = outer if (i % 4) in (1, 2) else root
        outline.append((centre + r * cos(t), centre + r * sin(t)))
    shape = Image.new("L", (big, big), 0)
    draw = ImageDraw.Draw(shape)
    draw.polygon(outline, fill=255)
    rim = root * 0.78
    draw.ellipse((centre - rim, centre - rim, centre + rim, centre + rim), fill=0)
    for s in range(spokes):
        t = 2 * pi * s / spokes
        width = root * 0.09
        nx, ny = -sin(t) * width, cos(t) * width
        end = (centre + cos(t) * rim * 1.02, centre + sin(t) * rim * 1.02)
        draw.polygon([(centre + nx, centre + ny), (centre - nx, centre - ny), (end[0] - nx, end[1] - ny),
                      (end[0] + nx, end[1] + ny)], fill=255)  # fmt: skip
    hub = root * 0.22
    draw.ellipse((centre - hub, centre - hub, centre + hub, centre + hub), fill=255)
    bore = hub * 0.4
    draw.ellipse((centre - bore, centre - bore, centre + bore, centre + bore), fill=0)
    shape = shape.resize((size, size), Image.LANCZOS)
    alpha = np.asarray(shape, "f") / 255
    y, x = np.mgrid[0:size, 0:size] - size / 2
    r = np.hypot(x, y) / (diameter / 2)
    rng = np.random.default_rng(seed)
    grain = np.asarray(
        Image.fromarray((rng.random((size, size)) * 255).astype("u1")).filter(ImageFilter.GaussianBlur(1)),
        "f",
    )
    # even light from the front: brighter on the flat faces of rim and hub, a darker ring between, worn grain
    shade = 0.78 + 0.12 * np.cos(r * pi * 2.2) + 0.08 * (grain / 255 - 0.5)
    edge = np.asarray(shape.filter(ImageFilter.FIND_EDGES), "f") / 255
    colour = np.array((0.5, 0.36, 0.17))[None, None, :] * shade[..., None] * (1 - 0.5 * edge[..., None])
    return np.dstack([(np.clip(colour, 0, 1) * 255).astype("u1"), (alpha * 255).astype("u1")])


def lever_picture(width, height):
    """A lever standing upright, its pivot at the middle of its foot: an iron arm on a round boss and a red
    knob, lit from the front so it reads the same at any turn. RGBA, `width` by `height` pixels."""
    k = 4
    big = Image.new("RGBA", (width * k, height * k), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    cx = width * k / 2
    arm = width * k * 0.16
    knob = width * k * 0.42
    boss = width * k * 0.36
    draw.rounded_rectangle((cx - arm, knob, cx + arm, height * k - boss), radius=arm, fill=(70, 74, 72, 255))
    draw.rounded_rectangle((cx - arm * 0.4, knob, cx - arm * 0.1, height * k - boss), radius=arm * 0.2,
                           fill=(120, 126, 122, 255))  # fmt: skip
    draw.ellipse((cx - knob, 0, cx + knob, 2 * knob), fill=(150, 28, 20, 255))
    draw.ellipse((cx - knob * 0.55, knob * 0.3, cx - knob * 0.05, knob * 0.85), fill=(215, 110, 90, 255))
    draw.ellipse((cx - boss, height * k - 2 * boss, cx + boss, height * k), fill=(176, 128, 60, 255))
    draw.ellipse((cx - boss * 0.3, height * k - boss * 1.3, cx + boss * 0.3, height * k - boss * 0.7),
                 fill=(90, 64, 30, 255))  # fmt: skip
    return np.asarray(big.resize((width, height), Image.LANCZOS))
