"""The lab under the sea: riveted brass and iron, round portholes full of blue-green water light, pipes with
flanged joints, gauges, and valves whose glass caps glow. Every lab room is built from these, so that the
thirty rooms below the sea read as one place; the surface rooms (trail, dock, beach) are island out of doors
with the lab's brass submarine moored in them.

Everything faces -y (towards a camera placed in front) and stands on z = 0, as the house's props do. Walls lie
in a plane y = constant and face -y. A room under the sea names its background `.png` and leaves its portholes
and windows open (no pane), so the game's water picture and its fish show through them.

A room's recipe starts with

    camera((0, -4.5, 1.6), focal=700, horizon=360)
    lab.deep_water()                         # the ambient light: water seen through every opening
    lab.plated_wall(-5, 5, 0, 3.2, 0, openings=[lab.round_opening(0, 1.6, 0.45)])
    with placed((0, 0, 1.6)):
        lab.porthole(0.45)
    lab.water_light((0, 0.6, 1.6), (0, -3, 0.4))
    lab.cage_lamp((2.4, -0.3, 2.6))
    ...
    shoot = Shoot("lab_hall", **lab.LOOK)
"""

from math import cos, pi, sin
from types import SimpleNamespace

import numpy as np
from mathutils import Vector
from PIL import Image, ImageDraw, ImageFilter

from kit import lights
from kit import materials as finish
from kit import patterns, world
from kit.props.lab_hall import backing_polygons
from kit.shapes import ball, box, disc, grid, lathe, mesh, ring, tube

chance = world.chance

# ---- the lab's light and grade
WATER_LIGHT = (0.3, 0.85, 0.78)  # sea light through glass: what every porthole throws into a room
LAMP_LIGHT = (1.0, 0.66, 0.34)  # the caged electric lamps, warm against the water's cold
VALVE_GLOW = (0.25, 1.0, 0.62)  # the glowing caps of the valves and the gauge lamps
DEEP = [(0.012, 0.06, 0.07), (0.02, 0.11, 0.12), (0.05, 0.2, 0.2)]  # the water, from below to above
# The grade of an underwater Shoot: Shoot(name, **lab.LOOK). The haze is the water in the room's air: far
# walls sink a little into green; bloom makes the valves and lamps glow.
LOOK = dict(exposure=1.15, haze=((0.03, 0.12, 0.12), 30), bloom=0.16, vignette=0.26)
# Close-ups stand nearer: less haze.
CLOSE_LOOK = dict(exposure=1.05, haze=((0.03, 0.12, 0.12), 60), bloom=0.14, vignette=0.22)


def deep_water(strength=1.0):
    """The world seen through every opening and lighting the room from it: green-blue water, brighter above,
    where the surface lies."""
    lights.sky([tuple(c * strength for c in colour) for colour in DEEP])


def water_light(position, towards, strength=120, size=1.0):
    """The cold light a porthole or window throws into the room: a soft area light just inside the opening,
    aimed into the room."""
    return lights.light(position, strength, WATER_LIGHT, size, towards, spread=110)


def lamp_light(position, strength=40, size=0.08):
    return lights.light(position, strength, LAMP_LIGHT, size)


# ---- finishes
@finish.finish
def brass_plate():
    """Tarnished brass sheet: warm, dulled in patches, bright where hands and water have worn it."""
    colours = [(0.22, 0.13, 0.04), (0.55, 0.37, 0.13), (0.7, 0.5, 0.2), (0.42, 0.28, 0.09)]
    return finish.surface(colours, 0.36, (3, 3, 3), 5, 0.0015, metal=1, worn=True)


@finish.finish
def bright_brass():
    """Polished brass: bezels, valve wheels, gauge cases, the parts that are touched and catch the light."""
    return finish.surface([(0.55, 0.36, 0.12), (0.9, 0.68, 0.3)], 0.2, 30, 1, metal=1)


@finish.finish
def hull_iron():
    """Riveted iron plate, dark and oiled, with rust blooming at the seams."""
    colours = [(0.025, 0.025, 0.026), (0.06, 0.055, 0.05), (0.1, 0.06, 0.035), (0.045, 0.04, 0.038)]
    return finish.surface(colours, 0.5, (4, 4, 4), 6, 0.003, metal=0.7, worn=True)


@finish.finish
def verdigris():
    """Copper gone green in the damp: pipe runs and old fittings."""
    colours = [(0.04, 0.12, 0.09), (0.12, 0.3, 0.24), (0.2, 0.12, 0.05), (0.09, 0.22, 0.17)]
    return finish.surface(colours, 0.62, (6, 6, 6), 5, 0.002, metal=0.4)


@finish.finish
def copper():
    return finish.surface([(0.3, 0.1, 0.05), (0.62, 0.28, 0.14)], 0.3, 20, 2, metal=1)


@finish.finish
def sea_paint():
    """The lab's teal enamel on iron, chipped at the edges to the metal beneath."""
    return finish.surface([(0.015, 0.07, 0.07), (0.03, 0.13, 0.12)], 0.42, (3, 3, 30), 2, 0.0008, worn=True)


@finish.finish
def rubber_seal():
    return finish.surface([(0.01, 0.01, 0.01), (0.03, 0.028, 0.026)], 0.7, 50)


@finish.finish
def tread_plate():
    """Chequer plate underfoot: raised diamonds on dark steel, worn bright along the walkways."""
    size, repeats = 512, 16  # a diamond pair every 6 cm, as real plate has
    y, x = (np.mgrid[0:size, 0:size] / size * repeats) % 1
    raised = np.zeros((size, size))
    for cx, cy, along in ((0.25, 0.25, True), (0.75, 0.75, True), (0.75, 0.25, False), (0.25, 0.75, False)):
        u, v = (x - cx), (y - cy)
        a, b = (u + v, u - v) if along else (u - v, u + v)
        raised = np.maximum(raised, ((np.abs(a) < 0.16) & (np.abs(b) < 0.035)).astype(float))
    raised = ndimage_blur(raised, 0.8)
    colours = patterns.blend((0.035, 0.034, 0.032), (0.16, 0.15, 0.14), raised)
    return finish.relief_material(colours, raised, roughness=0.45, metal=0.8, strength=0.004)


@finish.finish
def glass():
    """Thick porthole glass, faintly green."""
    return finish.clear(1.5, (0.85, 0.97, 0.94))


def valve_glow(colour=VALVE_GLOW, strength=8):
    """The glass cap of a valve or a gauge lamp lit from inside."""
    return finish.surface(colour, 0.1, emit=strength)


def ndimage_blur(picture, sigma):
    from scipy import ndimage

    return ndimage.gaussian_filter(picture, sigma, mode="wrap")


# ---- rivets, plates and the room's shell
def rivets(points, radius=0.011, material=None, facing=(0, -1, 0)):
    """Round rivet heads at `points`, domed out of a surface facing `facing`; one mesh, however many."""
    material = material or hull_iron()
    facing = Vector(facing).normalized()
    side = facing.orthogonal().normalized()
    up = facing.cross(side)
    rings, around = 3, 8
    dome = [(0, 0, 1)] + [
        (
            sin(pi / 2 * r / rings) * cos(2 * pi * a / around),
            sin(pi / 2 * r / rings) * sin(2 * pi * a / around),
            cos(pi / 2 * r / rings),
        )
        for r in range(1, rings + 1)
        for a in range(around)
    ]
    dome = np.array(dome) * (radius, radius, radius * 0.6)
    faces = [[0, 1 + a, 1 + (a + 1) % around] for a in range(around)]
    for r in range(rings - 1):
        for a in range(around):
            p, q = 1 + r * around, 1 + (r + 1) * around
            faces.append([p + a, q + a, q + (a + 1) % around, p + (a + 1) % around])
    basis = np.array([side, up, facing])
    all_points, all_faces = [], []
    for number, point in enumerate(points):
        all_points.append(np.asarray(point) + dome @ basis)
        all_faces.extend([[i + number * len(dome) for i in face] for face in faces])
    if not all_points:
        return None
    return mesh(np.concatenate(all_points), all_faces, material)


def rivet_line(start, end, spacing=0.07, **options):
    start, end = np.asarray(start, float), np.asarray(end, float)
    count = max(2, int(np.linalg.norm(end - start) / spacing) + 1)
    return rivets([start + (end - start) * t for t in np.linspace(0, 1, count)], **options)


def round_opening(x, z, radius):
    """An opening for `plated_wall`: a porthole's hole, centred at (x, z) in the wall."""
    return ("round", x, z, radius)


def window_opening(x0, x1, z0, z1):
    return ("square", x0, x1, z0, z1)


# The hull sheet behind a plated wall: how far behind the wall's plane, and how far beyond its edges.
HULL_BEHIND, HULL_MARGIN = 0.012, 0.05


def sealed_backing(x0, x1, z0, z1, y, openings=(), material=None):
    """The hull behind a plated wall: a plain dark iron sheet in the plane y, facing -y, with the wall's
    openings cut through it (`backing_polygons`), so the seams between the plates show iron, not the sea."""
    material = material or finish.surface((0.008, 0.01, 0.01), 0.8)
    points, faces = [], []
    for polygon in backing_polygons(x0, x1, z0, z1, openings):
        faces.append(list(range(len(points), len(points) + len(polygon))))
        points.extend((x, y, z) for x, z in polygon)
    return mesh(points, faces, material, smooth_angle=0)


def _plate_cut(x0, x1, z0, z1, openings):
    """The parts of plate (x0..x1, z0..z1) that an opening leaves: whole, or none when it lies in one."""
    for opening in openings:
        if opening[0] == "round":
            _, x, z, r = opening
            ox0, ox1, oz0, oz1 = x - r, x + r, z - r, z + r
        else:
            _, ox0, ox1, oz0, oz1 = opening
        if ox0 < x1 and ox1 > x0 and oz0 < z1 and oz1 > z0:
            return opening
    return None


def plated_wall(
    x0,
    x1,
    z0,
    z1,
    y=0.0,
    plate=(1.1, 0.8),
    material=None,
    openings=(),
    seed="plated wall",
    backing=HULL_MARGIN,
):
    """A wall of riveted plates in the plane y, facing -y, with holes for portholes and windows.

    Plates overlap like a hull's: each one stands a little proud of its neighbour, rivets along its edges.
    An opening's plates are cut around it in a ring of small plates, so the hole stays open to the water.
    The hull behind them (`sealed_backing`) reaches `backing` beyond the wall's edges, so that where two
    walls meet in a corner the seams show iron too; None leaves it out, for a recipe that lays its own.
    """
    material = material or hull_iron()
    columns = max(1, round((x1 - x0) / plate[0]))
    rows = max(1, round((z1 - z0) / plate[1]))
    width, height = (x1 - x0) / columns, (z1 - z0) / rows
    heads = []
    with world.placed(seed=seed) as made:
        for row in range(rows):
            for column in range(columns):
                px0, pz0 = x0 + column * width, z0 + row * height
                px1, pz1 = px0 + width, pz0 + height
                proud = 0.004 * ((row + column) % 2)
                tint = tuple(np.clip(1 + chance.uniform(-0.12, 0.12), 0.7, 1.3) for _ in range(3))
                opening = _plate_cut(px0, px1, pz0, pz1, openings)
                if opening is None:
                    box(
                        px0 + 0.002,
                        px1 - 0.002,
                        y - 0.03 - proud,
                        y,
                        pz0 + 0.002,
                        pz1 - 0.002,
                        material,
                        0.006,
                        tint,
                    )
                else:
                    _plate_around(px0, px1, pz0, pz1, y - proud, opening, material, tint)
                inset = 0.035
                corners = [
                    (px0 + inset, pz0 + inset),
                    (px1 - inset, pz0 + inset),
                    (px1 - inset, pz1 - inset),
                    (px0 + inset, pz1 - inset),
                ]
                for (ax, az), (bx, bz) in zip(corners, corners[1:] + corners[:1]):
                    count = max(2, int(np.hypot(bx - ax, bz - az) / 0.075))
                    for t in np.linspace(0, 1, count, endpoint=False):
                        px, pz = ax + (bx - ax) * t, az + (bz - az) * t
                        if _plate_cut(px - 0.01, px + 0.01, pz - 0.01, pz + 0.01, openings) is None:
                            heads.append((px, y - 0.03 - proud, pz))
        rivets(heads, 0.01, material)
        if backing is not None:
            sealed_backing(x0 - backing, x1 + backing, z0 - backing, z1 + backing, y + HULL_BEHIND, openings)
    return made


def _plate_around(x0, x1, z0, z1, y, opening, material, tint):
    """A plate with a hole through it: its face as one mesh of small quads, those inside the opening left
    out, and a rim of edge faces round the hole."""
    steps = 32
    xs, zs = np.linspace(x0 + 0.002, x1 - 0.002, steps + 1), np.linspace(z0 + 0.002, z1 - 0.002, steps + 1)
    points = [(x, y - 0.03, z) for z in zs for x in xs]
    faces = []
    for j in range(steps):
        for i in range(steps):
            cx, cz = (xs[i] + xs[i + 1]) / 2, (zs[j] + zs[j + 1]) / 2
            if opening[0] == "round":
                inside = (cx - opening[1]) ** 2 + (cz - opening[2]) ** 2 < opening[3] ** 2
            else:
                inside = opening[1] < cx < opening[2] and opening[3] < cz < opening[4]
            if not inside:
                a = j * (steps + 1) + i
                faces.append([a, a + 1, a + steps + 2, a + steps + 1])
    mesh(points, faces, material, tint, smooth_angle=0)


def rib(x, z0, z1, y0, y1, material=None, depth=0.14, flange=0.09):
    """An upright iron frame (an I-beam) at x, standing out from the wall between y0 and y1, riveted."""
    material = material or hull_iron()
    with world.placed() as made:
        box(x - 0.012, x + 0.012, y0 - depth, y1, z0, z1, material, 0.004)
        box(x - flange / 2, x + flange / 2, y0 - depth - 0.02, y0 - depth, z0, z1, material, 0.005)
        rivet_line(
            (x - flange / 3, y0 - depth - 0.02, z0 + 0.05),
            (x - flange / 3, y0 - depth - 0.02, z1 - 0.05),
            0.1,
            material=material,
        )
        rivet_line(
            (x + flange / 3, y0 - depth - 0.02, z0 + 0.05),
            (x + flange / 3, y0 - depth - 0.02, z1 - 0.05),
            0.1,
            material=material,
        )
    return made


def vault(x0, x1, y0, y1, spring, rise, material=None, ribs=1.2):
    """A barrel ceiling over the room, springing from height `spring` on both side walls (x0, x1) and rising
    by `rise`: riveted plates on iron ribs, like the inside of a hull."""
    material = material or hull_iron()
    angles = np.linspace(0, pi, 25)
    half, middle = (x1 - x0) / 2, (x0 + x1) / 2
    arc = np.stack([middle - half * np.cos(angles), spring + rise * np.sin(angles)], 1)
    with world.placed() as made:
        sheet = [[(x, y, z) for x, z in arc] for y in np.linspace(y0, y1, 12)]
        grid(sheet, material, smooth_angle=60)
        for y in np.arange(y0 + 0.2, y1, ribs):
            inner = arc + (np.stack([np.cos(angles), -np.sin(angles)], 1) * 0.1) * (1, 1)
            tube([(x, y, z) for x, z in inner], 0.04, material, 0, 6)
            rivets([(x, y - 0.05, z) for x, z in inner[1:-1:2]], 0.012, material)
        # The end wall under the arch at the back, so the vault is closed above the back wall.
        cap = [(x, y1, z) for x, z in arc]
        mesh(
            cap + [(middle, y1, spring)],
            [[len(cap), i + 1, i] for i in range(len(cap) - 1)],
            material,
            smooth_angle=0,
        )
    return made


def tread_floor(x0, x1, y0, y1, z=0.0, backing=True):
    """The floor: chequer plates in a riveted iron frame, on a dark iron sheet cut to the floor's own edges
    (so a hatch's hole beside it stays open), that the sea never shows between the plates."""
    with world.placed() as made:
        if backing:
            with world.placed((0, 0, z - 0.024), tilt=-90):  # the sheet's face turned up
                sealed_backing(x0, x1, y0, y1, 0.0)
        for x in np.arange(x0, x1, 1.2):
            for y in np.arange(y0, y1, 1.2):
                box(
                    x + 0.006,
                    min(x + 1.2, x1) - 0.006,
                    y + 0.006,
                    min(y + 1.2, y1) - 0.006,
                    z - 0.02,
                    z,
                    tread_plate(),
                    0.004,
                )
    return made


def grating(x0, x1, y0, y1, z=0.0, pitch=0.05, material=None, backing=True):
    """An iron walkway grating: bars across on bearers, the dark showing between (the iron bay under it,
    half a metre deep, so the sea never shows through, however low the eye looks across it)."""
    material = material or hull_iron()
    with world.placed() as made:
        if backing:
            low = z - 0.5
            with world.placed((0, 0, low), tilt=-90):  # its floor, the face turned up
                sealed_backing(x0, x1, y0, y1, 0.0)
            sealed_backing(x0, x1, low, z, y1)  # its sides, each facing in
            with world.placed((0, y0, 0), turn=180):
                sealed_backing(-x1, -x0, low, z, 0.0)
            with world.placed((x0, 0, 0), turn=90):
                sealed_backing(y0, y1, low, z, 0.0)
            with world.placed((x1, 0, 0), turn=-90):
                sealed_backing(-y1, -y0, low, z, 0.0)
        for x in np.arange(x0, x1, pitch):
            box(x, x + 0.012, y0, y1, z - 0.03, z, material, 0.002)
        for y in np.arange(y0, y1, 0.6):
            box(x0, x1, y, y + 0.02, z - 0.05, z - 0.03, material, 0.002)
    return made


# ---- openings to the sea
def porthole(radius=0.3, glass_pane=False, bolts=12, material=None):
    """A round porthole at the origin in the plane y = 0, facing -y: a heavy bezel ring bolted round, the
    sleeve through the wall, and (for a close-up, where no water picture lies behind) a pane of glass.

    Left without its pane the opening stays transparent in a `.png` background, and the sea shows through."""
    material = material or bright_brass()
    with world.placed() as made:
        with world.placed(tilt=90):
            lathe(
                [
                    radius * 1.32,
                    -0.01,
                    radius * 1.34,
                    0.02,
                    radius * 1.22,
                    0.07,
                    radius * 1.06,
                    0.08,
                    radius * 1.0,
                    0.06,
                    radius * 1.0,
                    0.0,
                ],
                material,
                sides=64,
            )
            lathe([radius, 0.0, radius, -0.3, radius * 1.02, -0.3], hull_iron(), sides=48)
        for number in range(bolts):
            t = 2 * pi * (number + 0.5) / bolts
            x, z = radius * 1.17 * cos(t), radius * 1.17 * sin(t)
            with world.placed((x, -0.07, z), tilt=90):
                lathe([0.022, 0, 0.022, 0.015, 0.014, 0.025, 0, 0.028], material, sides=6)
        if glass_pane:
            with world.placed((0, 0.02, 0)):
                disc(radius * 1.01, glass())
    return made


def observation_window(width, height, mullions=(3, 2), material=None):
    """A big window in a brass frame of mullions, its foot at z = 0, centred on x = 0 in the plane y = 0:
    the lab's grand views of the sea. Open panes, for the water picture behind."""
    material = material or brass_plate()
    columns, rows = mullions
    half = width / 2
    with world.placed() as made:
        for x in np.linspace(-half, half, columns + 1):
            box(x - 0.04, x + 0.04, -0.1, 0.02, 0, height, material, 0.01)
        for z in np.linspace(0, height, rows + 1):
            box(-half - 0.04, half + 0.04, -0.1, 0.02, z - 0.04, z + 0.04, material, 0.01)
        heads = [
            (x + dx, -0.1, z + dz)
            for x in np.linspace(-half, half, columns + 1)
            for z in np.linspace(0, height, rows + 1)
            for dx, dz in ((-0.025, 0.0), (0.025, 0.0))
        ]
        rivets(heads, 0.01, material)
    return made


# ---- pipes, valves, gauges
def pipe(path, radius=0.04, material=None, flanges=True):
    """A pipe run along `path` (world points, sharp corners), with bolted flanges at every joint."""
    material = material or verdigris()
    path = [Vector(p) for p in path]
    with world.placed() as made:
        for start, end in zip(path[:-1], path[1:]):
            tube([start, end], radius, material, 0, 12)
        for point in path[1:-1]:  # the elbows
            ball(point, radius * 1.02, material)
        if flanges:
            for start, end in zip(path[:-1], path[1:]):
                heading = (end - start).normalized()
                for t in (0.08, 0.92) if (end - start).length > 0.5 else ():
                    centre = start.lerp(end, t)
                    tube(
                        [centre - heading * 0.015, centre + heading * 0.015],
                        radius * 1.5,
                        bright_brass(),
                        0,
                        16,
                    )
    return made


def valve_wheel(radius=0.12, spokes=5, material=None, glow=VALVE_GLOW, seed="valve"):
    """A handwheel facing -y at the origin, on a stem from the wall, its glass cap glowing: the lab's one
    kind of thing to turn. Returns the wheel's group (to turn or hide) and the cap."""
    material = material or bright_brass()
    with world.placed(seed=seed) as made:
        with world.placed(tilt=90):
            lathe([0.025, 0.0, 0.025, 0.12, 0.03, 0.13, 0, 0.13], hull_iron(), sides=12)  # the stem
        with world.placed((0, -0.13, 0)) as wheel:
            ring(radius, radius * 0.12, material)
            for number in range(spokes):
                t = 2 * pi * number / spokes
                tube([(0, 0, 0), (radius * sin(t), 0, radius * cos(t))], radius * 0.07, material, 0, 6)
            for number in range(spokes * 2):  # the grips round the rim
                t = 2 * pi * (number + 0.5) / (spokes * 2)
                ball((radius * sin(t), 0, radius * cos(t)), radius * 0.15, material)
        with world.placed((0, -0.16, 0)) as cap:
            ball((0, 0, 0), (radius * 0.3, radius * 0.25, radius * 0.3), valve_glow(glow))
    return SimpleNamespace(all=made, wheel=wheel, cap=cap)


def gauge_face(reading=0.4, size=256, marks=10, label_band=True):
    """A gauge's face as a picture: cream enamel, black ticks round three quarters, a red sector at the
    end."""
    picture = Image.new("RGB", (size, size), (214, 202, 172))
    draw = ImageDraw.Draw(picture)
    centre = size / 2
    for number in range(marks * 5 + 1):
        t = np.radians(225 - 270 * number / (marks * 5))
        long = number % 5 == 0
        inner = centre * (0.7 if long else 0.8)
        outer = centre * 0.9
        colour = (150, 20, 15) if number > marks * 4 else (20, 16, 12)
        draw.line(
            [
                (centre + inner * cos(t), centre - inner * sin(t)),
                (centre + outer * cos(t), centre - outer * sin(t)),
            ],
            colour,
            int(size / 90) + (2 if long else 0),
        )
    if label_band:
        draw.arc(
            [size * 0.3, size * 0.3, size * 0.7, size * 0.7], 200, 340, (90, 70, 40), max(1, size // 120)
        )
    needle = np.radians(225 - 270 * reading)
    draw.line(
        [(centre, centre), (centre + centre * 0.78 * cos(needle), centre - centre * 0.78 * sin(needle))],
        (20, 16, 12),
        max(2, size // 60),
    )
    draw.ellipse(
        [centre - size * 0.04, centre - size * 0.04, centre + size * 0.04, centre + size * 0.04],
        (120, 80, 30),
    )
    picture = picture.filter(ImageFilter.GaussianBlur(0.6))
    return np.asarray(picture)


def gauge(radius=0.09, reading=0.4, material=None, seed="gauge"):
    """A pressure gauge facing -y at the origin: brass case, enamel face, glass; a small lamp over it."""
    material = material or bright_brass()
    with world.placed(seed=seed) as made:
        with world.placed(tilt=90):
            lathe(
                [radius * 1.15, 0, radius * 1.2, 0.02, radius * 1.12, 0.045, radius, 0.04], material, sides=48
            )
        with world.placed((0, -0.035, 0)):
            disc(
                radius,
                finish.surface(
                    picture=gauge_face(chance.uniform(0.15, 0.8) if reading is None else reading),
                    roughness=0.3,
                ),
            )
        with world.placed((0, -0.05, 0)):
            disc(radius * 1.02, glass())
    return made


# ---- furniture of the lab
def cage_lamp(position, strength=40, seed="cage lamp"):
    """A caged bulb on a short bracket, warm light; `position` is the bulb's world point."""
    position = Vector(position)
    with world.placed(position, seed=seed) as made:
        ball((0, 0, 0), 0.05, finish.bulb_glow())
        for number in range(6):
            with world.placed(turn=number * 30):
                ring(0.075, 0.004, hull_iron())
        lathe([0.06, 0.06, 0.05, 0.1, 0.02, 0.12, 0.02, 0.2], bright_brass(), sides=16)
    lamp_light(position, strength)
    return made


def hatch_wheel(radius=0.18, material=None):
    """The locking wheel of a round hatch or bulkhead door: four spokes and a hub, facing -y."""
    material = material or bright_brass()
    with world.placed() as made:
        ring(radius, radius * 0.09, material)
        for number in range(4):
            t = pi / 4 + pi / 2 * number
            tube([(0, 0, 0), (radius * cos(t), 0, radius * sin(t))], radius * 0.06, material, 0, 6)
        with world.placed(tilt=90):
            lathe([radius * 0.18, -0.01, radius * 0.18, 0.04, 0, 0.05], material, sides=16)
    return made


def bulkhead_door(width=0.9, height=1.8, material=None, seed="bulkhead"):
    """A watertight door in the plane y = 0, its foot at z = 0: a rounded iron leaf in a riveted frame with
    its wheel. Returns the frame and the leaf (an open doorway shows dark behind it)."""
    material = material or sea_paint()
    rounded = []
    corner = 0.22
    for t in np.linspace(0, 2 * pi, 65):
        x, z = cos(t) * (width / 2 - corner), sin(t) * (height / 2 - corner)
        x += np.sign(cos(t)) * corner * abs(cos(t)) ** 0.5 * 0 + corner * cos(t)
        z += corner * sin(t)
        rounded.append((x, z + height / 2))
    with world.placed(seed=seed) as made:
        with world.placed() as frame:
            outer = [(x * 1.18, 0, (z - height / 2) * 1.1 + height / 2) for x, z in rounded]
            inner = [(x, 0, z) for x, z in rounded]
            grid([[(x, -0.06, z) for x, _, z in outer], [(x, -0.06, z) for x, _, z in inner]], hull_iron())
            grid([[(x, -0.06, z) for x, _, z in inner], [(x, 0.1, z) for x, _, z in inner]], hull_iron())
            rivets([(x * 1.09, -0.065, (z - height / 2) * 1.05 + height / 2) for x, z in rounded[::3]], 0.012)
        with world.placed() as leaf:
            face = [(x * 0.98, -0.03, (z - height / 2) * 0.98 + height / 2) for x, z in rounded]
            mesh(
                face + [(0, -0.03, height / 2)],
                [[len(face), i, (i + 1) % len(face)] for i in range(len(face))],
                material,
                smooth_angle=0,
            )
            for z in (height * 0.25, height * 0.5, height * 0.75):
                box(-width / 2 + 0.04, width / 2 - 0.04, -0.05, -0.03, z - 0.03, z + 0.03, material, 0.008)
            with world.placed((0, -0.08, height * 0.52)):
                hatch_wheel(width * 0.2)
        with world.placed() as dark:
            mesh(
                [(x, 0.09, z) for x, z in rounded] + [(0, 0.09, height / 2)],
                [[len(rounded), (i + 1) % len(rounded), i] for i in range(len(rounded))],
                finish.surface((0.004, 0.006, 0.006), 0.95),
                smooth_angle=0,
            )
    return SimpleNamespace(all=made, frame=frame, leaf=leaf, dark=dark)


def locker(width=0.42, height=1.5, depth=0.4, material=None, seed="locker"):
    """A tall iron locker standing on the floor against a wall (its back at y = 0): louvred door with a brass
    latch, a shelf and a dark inside. Returns the body, the door (hide it for open) and the shelf height."""
    material = material or sea_paint()
    with world.placed(seed=seed) as made:
        with world.placed() as body:
            box(-width / 2, width / 2, -depth, 0, 0, 0.08, hull_iron(), 0.01)  # plinth
            box(-width / 2, -width / 2 + 0.02, -depth, 0, 0.08, height, material, 0.006)
            box(width / 2 - 0.02, width / 2, -depth, 0, 0.08, height, material, 0.006)
            box(-width / 2, width / 2, -depth, 0, height - 0.02, height, material, 0.006)
            box(-width / 2, width / 2, -0.02, 0, 0.08, height, finish.surface((0.01, 0.02, 0.02), 0.8), 0)
            box(
                -width / 2 + 0.02,
                width / 2 - 0.02,
                -depth + 0.02,
                -0.02,
                height * 0.55,
                height * 0.55 + 0.015,
                material,
                0.003,
            )
            box(-width / 2, width / 2, -depth, -0.02, 0.08, 0.1, material, 0.003)  # the floor inside
        with world.placed((0, -depth, 0)) as door:
            box(-width / 2 + 0.004, width / 2 - 0.004, -0.02, 0, 0.085, height - 0.005, material, 0.008)
            for z in np.linspace(height * 0.7, height * 0.88, 6):
                box(-width * 0.3, width * 0.3, -0.03, -0.02, z, z + 0.012, hull_iron(), 0.003)
            for z in np.linspace(0.2, 0.4, 4):
                box(-width * 0.3, width * 0.3, -0.03, -0.02, z, z + 0.012, hull_iron(), 0.003)
            box(
                width / 2 - 0.07,
                width / 2 - 0.04,
                -0.06,
                -0.02,
                height * 0.48,
                height * 0.6,
                bright_brass(),
                0.008,
            )
            rivets(
                [
                    (x, -0.02, z)
                    for x in (-width / 2 + 0.03, width / 2 - 0.03)
                    for z in np.linspace(0.12, height - 0.04, 9)
                ],
                0.008,
                material,
            )
    return SimpleNamespace(all=made, body=body, door=door, shelf=height * 0.55 + 0.015)


def crate(width=0.6, depth=0.45, height=0.45, seed="crate"):
    """A brass-cornered shipping crate, lid nailed down."""
    wood = finish.surface([(0.12, 0.07, 0.035), (0.26, 0.16, 0.08), (0.2, 0.12, 0.06)], 0.7, (1.5, 30, 30), 4)
    with world.placed(seed=seed) as made:
        for z in np.linspace(0, height, 4)[:-1]:
            box(
                -width / 2,
                width / 2,
                -depth / 2,
                depth / 2,
                z + 0.004,
                z + height / 3 - 0.004,
                wood,
                0.008,
                tuple(np.full(3, chance.uniform(0.85, 1.15))),
            )
        for sx in (-1, 1):
            for sy in (-1, 1):
                x, y = sx * (width / 2 - 0.02), sy * (depth / 2 - 0.02)
                box(x - 0.03, x + 0.03, y - 0.03, y + 0.03, -0.002, height + 0.002, bright_brass(), 0.006)
    return made


# ---- the sea floor round the lab
@finish.finish
def kelp_leaf():
    """Brown-green kelp, the light coming through it."""
    return finish.surface([(0.05, 0.08, 0.02), (0.12, 0.16, 0.04)], leaf=0.45)


def kelp(height=2.0, blades=5, sway=0.3, seed="kelp"):
    """A clump of kelp at the origin: ribbons rising and swaying, widest part way up, on a holdfast."""
    material = kelp_leaf()
    with world.placed(seed=seed) as made:
        rng = chance.numbers()
        for _ in range(blades):
            tall = height * rng.uniform(0.6, 1.1)
            lean, phase = rng.uniform(-sway, sway, 2), rng.uniform(0, 2 * pi)
            facing = rng.uniform(0, pi)
            along = np.linspace(0, 1, 24)
            spine = np.stack(
                [
                    lean[0] * along**1.5 + 0.05 * np.sin(along * 7 + phase),
                    lean[1] * along**1.5,
                    tall * along,
                ],
                1,
            )
            width = (0.03 + 0.16 * np.sin(along * pi) ** 0.7) * (1 - 0.5 * along)
            side = np.array([cos(facing), sin(facing), 0])
            ripple = 0.015 * np.sin(along * 40 + phase)[:, None] * np.array([0, 1, 0])  # the frilled edge
            left = spine - side * width[:, None] + ripple
            right = spine + side * width[:, None] - ripple
            grid(np.stack([left, spine + np.array([0, 0.01, 0]), right], 1), material, smooth_angle=180)
        ball((0, 0, 0), (0.08, 0.08, 0.04), hull_iron())
    return made


def lab_dome(radius=4.0, rows=3, seed="lab dome"):
    """One of the lab's domes on the sea floor, seen from outside: a riveted brass and iron cupola on a drum,
    rings of lit portholes round it, a beacon on top. Far off in the water it reads by its lights."""
    with world.placed(seed=seed) as made:
        drum = radius * 0.55
        lathe([radius, 0, radius, drum, radius * 0.98, drum + 0.05], hull_iron(), sides=64)
        profile = []
        for t in np.linspace(0, pi / 2, 14):
            profile += [radius * 0.98 * cos(t) + 0.001, drum + radius * 0.7 * sin(t)]
        lathe(profile, brass_plate(), sides=64)
        for t in np.linspace(0, 2 * pi, 24, endpoint=False):
            with world.placed((radius * 1.001 * cos(t), radius * 1.001 * sin(t), 0), turn=np.degrees(t) + 90):
                box(-0.06, 0.06, -0.1, 0.02, 0, drum, brass_plate(), 0.01)
        glow = valve_glow(LAMP_LIGHT, 14)
        size = radius * 0.07  # the portholes grow with the dome, so that they read from far off
        for row in range(rows):
            z = drum * (0.35 + 0.4 * row / max(rows - 1, 1))
            for t in np.linspace(0, 2 * pi, 14, endpoint=False) + row * 0.2:
                with world.placed((radius * cos(t), radius * sin(t), z), turn=np.degrees(t) + 90):
                    with world.placed((0, -0.02, 0), tilt=90):
                        lathe([size * 1.2, 0, size * 1.3, 0.05, 0.0, 0.06], bright_brass(), sides=16)
                    with world.placed((0, -0.07, 0)):
                        disc(size, glow)
        ball((0, 0, drum + radius * 0.72), 0.25, valve_glow(VALVE_GLOW, 12))
    return made


def square_key():
    """The square key: a brass shank of square section, its bit a small square, its bow a round porthole."""
    brass = bright_brass()
    box(-0.006, 0.006, -0.006, 0.006, 0, 0.07, brass, 0.001)
    box(-0.012, 0.012, -0.012, 0.012, -0.004, 0.016, brass, 0.002)
    with world.placed((0, 0, 0.085), tilt=90):
        lathe(
            [0.025, -0.004, 0.027, 0.0, 0.025, 0.004, 0.016, 0.004, 0.016, -0.004, 0.025, -0.004],
            brass,
            sides=32,
        )
    with world.placed((0, 0, 0.085)):
        box(-0.002, 0.002, -0.003, 0.003, -0.016, 0.016, brass, 0.0005)
        box(-0.016, 0.016, -0.003, 0.003, -0.002, 0.002, brass, 0.0005)


# ---- the submarine
def submarine(length=9.0, radius=1.1, hatch="shut", seed="submarine"):
    """The lab's brass submarine, afloat with its waterline at z = 0, bow towards +x: a riveted hull with a
    row of portholes, the conning tower with its round deck hatch on top, a rudder and a screw at the stern.

    `hatch` "shut", "open" or "both" (both lids made, for a recipe that shoots either). Returns the groups and
    the hatch's centre point (for the close-up's camera)."""
    body_material, trim = brass_plate(), hull_iron()
    with world.placed(seed=seed) as made:
        profile = []
        for t in np.linspace(0, 1, 28):
            r = radius * (1 - abs(2 * t - 1) ** 2.6) ** 0.55
            profile += [max(r, 0.02), (t - 0.5) * length]
        with world.placed((0, 0, -radius * 0.35), roll=90):
            lathe(profile, body_material, sides=48, smooth=1)
        for x in np.linspace(-length * 0.35, length * 0.35, 9):  # the hull's riveted seams
            r = radius * (1 - abs(2 * (x / length + 0.5) - 1) ** 2.6) ** 0.55 * 1.005
            with world.placed((x, 0, -radius * 0.35), turn=90):
                ring(r, 0.014, trim)
            rivets(
                [(x + 0.02, -r * cos(a), -radius * 0.35 + r * sin(a)) for a in np.linspace(-0.3, 1.4, 14)],
                0.014,
                trim,
                facing=(0, -1, 0.3),
            )
        for x in np.linspace(-length * 0.28, length * 0.22, 6):  # portholes along the side
            r = radius * (1 - abs(2 * (x / length + 0.5) - 1) ** 2.6) ** 0.55
            with world.placed((x, -r * 0.93, -radius * 0.35 + r * 0.38), tilt=-22):
                porthole(0.13, glass_pane=True, bolts=8)
                with world.placed((0, 0.05, 0)):
                    disc(0.13, valve_glow(LAMP_LIGHT, 2.5))
        with world.placed((length * 0.06, 0, radius * 0.55)) as tower:
            lathe([0.75, 0, 0.72, 0.5, 0.62, 0.85, 0.0, 0.86], body_material, sides=40, smooth=1)
            with world.placed((0, 0, 0.86), tilt=90):
                pass
            for t in np.linspace(0, 2 * pi, 8, endpoint=False):
                with world.placed((0.7 * cos(t), 0.7 * sin(t) - 0.02, 0.35), turn=np.degrees(t) + 90, tilt=0):
                    porthole(0.09, glass_pane=True, bolts=6)
            tube([(0.6, 0, 0.86), (0.6, 0, 1.7), (0.9, 0, 1.8)], 0.05, bright_brass(), 1)  # periscope
            ring_material = bright_brass()
            with world.placed((0, 0, 0.86), tilt=90):
                lathe([0.36, 0, 0.4, 0.02, 0.4, 0.06, 0.34, 0.07], ring_material, sides=40)  # hatch coaming
        hatch_centre = Vector(world.current() @ Vector((length * 0.06, 0, radius * 0.55 + 0.93)))
        groups = {}
        for state in ("shut", "open") if hatch == "both" else (hatch,):
            with world.placed((length * 0.06, 0, radius * 0.55 + 0.93)) as lid:
                if state == "shut":
                    lathe([0.34, 0, 0.34, 0.04, 0.3, 0.08, 0, 0.1], body_material, sides=40)
                    with world.placed((0, 0, 0.12), tilt=-90):
                        hatch_wheel(0.16)
                else:
                    disc_material = finish.surface((0.005, 0.007, 0.007), 0.95)
                    with world.placed((0, 0, 0.005), tilt=-90):
                        disc(0.34, disc_material)
                    with world.placed((-0.34, 0, 0.04), roll=-100):
                        with world.placed((0.34, 0, 0)):
                            lathe([0.34, 0, 0.34, 0.04, 0.3, 0.08, 0, 0.1], body_material, sides=40)
            groups[state] = lid
        with world.placed((-length * 0.49, 0, -radius * 0.35)):  # rudder and screw
            box(-0.5, 0.05, -0.03, 0.03, -0.8, 0.8, trim, 0.02)
            for blade in range(4):
                with world.placed((-0.55, 0, 0), roll=0, tilt=blade * 90 + 45):
                    box(-0.02, 0.02, -0.05, 0.05, 0, 0.45, bright_brass(), 0.02)
        with world.placed((length * 0.5, 0, -radius * 0.35)):
            ball((0, 0, 0), 0.12, bright_brass())  # the bow's brass cap
    return SimpleNamespace(all=made, tower=tower, lid=groups, hatch_centre=hatch_centre)


# ---- the water behind the rooms
def water_background(width, height, seed=5):
    """The sea seen through the lab's windows, as an 8-bit picture: deep blue-green, bright towards the
    surface above, with shafts of light slanting down, a ripple of caustic light near the top, motes drifting
    in the water and the dim shapes of rock and weed at the foot. No fish: the game swims its own in front."""
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:height, 0:width].astype("f")
    v, u = y / height, x / width
    top, middle, bottom = (
        np.array([0.18, 0.5, 0.5]),
        np.array([0.04, 0.2, 0.22]),
        np.array([0.008, 0.05, 0.065]),
    )
    colour = np.where(
        (v < 0.45)[..., None],
        top + (middle - top) * np.clip(v / 0.45, 0, 1)[..., None] ** 0.8,
        middle + (bottom - middle) * np.clip((v - 0.45) / 0.55, 0, 1)[..., None] ** 0.9,
    )
    # Shafts of sunlight from the surface, slanting a little, fading with depth.
    slant = u - 0.18 * v
    shafts = np.zeros_like(u)
    for _ in range(14):
        centre, spread, strength = rng.uniform(-0.1, 1.0), rng.uniform(0.006, 0.03), rng.uniform(0.2, 0.6)
        shafts += strength * np.exp(-((slant - centre) ** 2) / (2 * spread**2))
    noise = _smooth_noise(rng, height, width, 60)
    shafts *= (1 - v) ** 1.6 * (0.6 + 0.4 * noise)
    colour = colour + shafts[..., None] * np.array([0.12, 0.3, 0.26])
    # The caustic net of the surface's ripples, strongest at the top.
    cells = _caustics(rng, height, width, 44)
    colour = colour + (cells * np.clip(1 - v / 0.3, 0, 1) ** 2)[..., None] * np.array([0.1, 0.22, 0.2])
    # Two ridges of rock, the far one paler in the water, and weed swaying up from the near one.
    for depth, level, tone in ((0.55, 0.8, 0.45), (1.0, 0.88, 0.82)):
        ridge = (
            level + 0.06 * _smooth_noise(rng, 1, width, 110)[0] + 0.025 * _smooth_noise(rng, 1, width, 18)[0]
        )
        rock = np.clip((v - ridge[None, :]) * height / 6, 0, 1)
        rock_colour = colour[-1, 0] * 0.4 + np.array([0.0, 0.02, 0.02]) * (1 - depth)
        colour = colour * (1 - rock[..., None] * tone) + rock[..., None] * tone * rock_colour
    weeds = np.zeros_like(u)
    for _ in range(26):
        root, tall = rng.uniform(0, 1), rng.uniform(0.1, 0.3)
        phase, sway = rng.uniform(0, 2 * pi), rng.uniform(0.01, 0.03)
        base = ridge[int(root * (width - 1))] + 0.02
        along = np.clip((base - v) / tall, 0, 1)
        stem = root + sway * np.sin(along * 4 + phase) * along
        half = (0.0045 + 0.004 * np.sqrt(np.abs(np.sin(along * pi)))) * (1 - along**3) + 1e-4
        weeds = np.maximum(
            weeds, np.clip(1 - np.abs(u - stem) / half, 0, 1) ** 0.5 * (v < base) * (along < 1)
        )
    colour = colour * (1 - weeds[..., None] * 0.7) + weeds[..., None] * 0.7 * np.array([0.015, 0.06, 0.045])
    # Motes drifting in the water.
    motes = np.zeros_like(u)
    for _ in range(int(width * height / 6000)):
        my, mx = rng.integers(0, height), rng.integers(0, width)
        motes[my, mx] = rng.uniform(0.3, 1.0)
    from scipy import ndimage

    motes = ndimage.gaussian_filter(motes, width / 1536 * 1.1) * 8
    colour = colour + motes[..., None] * np.array([0.2, 0.35, 0.3]) * (1 - v[..., None] * 0.6)
    colour = np.clip(colour, 0, 1)
    return (colour ** (1 / 1.6) * 255 + 0.5).astype("u1")


def _smooth_noise(rng, height, width, scale):
    from scipy import ndimage

    noise = ndimage.gaussian_filter(rng.normal(size=(height, width)), (min(scale, height / 3), scale))
    noise -= noise.min()
    return noise / max(noise.max(), 1e-6)


def _caustics(rng, height, width, cell):
    """A net of bright lines: the edges of a random cell pattern (distance to the nearest point minus the
    second nearest), warped and squashed as the ripples of the surface look from below."""
    from scipy import ndimage, spatial

    count = int(width * height / cell**2)
    points = rng.uniform((0, 0), (width, height * 0.5), (count, 2))
    y, x = np.mgrid[0:height:2, 0:width:2].astype("f")
    warp = (_smooth_noise(rng, *x.shape, 12) - 0.5) * cell * 1.4
    where = np.stack([x + warp, (y + warp) * 0.5], -1).reshape(-1, 2)
    distances, _ = spatial.cKDTree(points).query(where, 2)
    edge = np.exp(-(((distances[:, 1] - distances[:, 0]) / (cell * 0.1)) ** 2)).reshape(x.shape)
    edge = ndimage.gaussian_filter(edge, 0.8)
    return np.kron(edge, np.ones((2, 2)))[:height, :width]
