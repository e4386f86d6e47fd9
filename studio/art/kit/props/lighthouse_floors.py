"""The inside of the lighthouse: a tall round tower of old dressed stone, limewashed where the keepers lived,
a stone stair winding up its wall through each floor, timber floors and beams, deep window embrasures onto the
sea; the keeper's plain furniture; the iron cabinet, the great lamp on its carved base and its drawer.

The tower's wall is laid in courses of blocks following its curve, so light rakes across their faces; every
block has its own shade. Things set in the wall stand where the game's fixed points fall: `on_wall` gives
the wall point behind a screen position.
"""

import functools
from math import atan2, cos, degrees, radians, sin, sqrt

import bpy

import numpy as np
from mathutils import Vector

from kit import materials as finish
from kit import view, world
from kit.lights import light
from kit.materials import surface
from kit.shapes import ball, box, lathe, mesh, sheet, tube
from kit.world import placed

chance = world.chance
# The tower: its inner radius and where its axis stands, seen from the room's camera.
RADIUS = 3.1
AXIS = Vector((0.3, 2.7, 0))
COURSE = 0.34
WALL_DEPTH = 0.9


def limewash(stone, wash, damp_height=0.9, bump=0.02, dry=0.0):
    """Lime-washed stone: the wash laid thick and cracked back in patches to the stone beneath, run with pale
    lime streaks from above and greened by damp rising from the floor. Patterns follow the world, so block
    after block and floor after floor agree; each block's tint shades it."""
    material = bpy.data.materials.new("limewash")
    nodes = finish.Nodes(material)
    where = nodes("NewGeometry")
    height = nodes("SeparateXYZ", {0: where}).node.outputs[2]
    bare = nodes.ramp(nodes.noise(where, 5, 4, 0.6), stone, 0.3, 0.7)
    coat = nodes.ramp(nodes.noise(where, 11, 3, 0.55), wash, 0.3, 0.7)
    worn_back = nodes.noise(where, 1.6, 5, 0.68)
    colour = nodes.mix(nodes.ramp(worn_back, [finish.WHITE, finish.BLACK], 0.36, 0.41), coat, bare)
    # Streaks: a noise stretched tall, so its figure runs down the wall.
    streak = nodes.noise(where, (7, 7, 0.45), 3, 0.5)
    streaks = nodes.ramp(
        streak, [(1.15, 1.14, 1.1), finish.WHITE, finish.WHITE, (0.66, 0.66, 0.58)], 0.28, 0.74
    )
    colour = nodes.mix(1, colour, streaks, "MULTIPLY")
    # Damp: a tide mark rising unevenly from the floor, darker and greener at its foot.
    tide = nodes.math(
        "ADD",
        nodes.math("DIVIDE", height, damp_height),
        nodes.math("ADD", nodes.noise(where, (3, 3, 1.2), 3), dry),
    )
    damp = nodes.ramp(tide, [(0.45, 0.46, 0.36), (0.72, 0.72, 0.64), finish.WHITE], 0.45, 1.3)
    colour = nodes.mix(1, colour, damp, "MULTIPLY")
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    edges = nodes("NewGeometry", output="Pointiness")
    colour = nodes.mix(
        1,
        colour,
        nodes.ramp(edges, [(0.5, 0.48, 0.44), finish.WHITE, (1.1, 1.1, 1.08)], 0.45, 0.55),
        "MULTIPLY",
    )
    pits = nodes.noise(where, 38, 4, 0.7)
    relief = nodes("Bump", {"Height": nodes.math("ADD", pits, worn_back), "Distance": bump, "Strength": 0.7})
    nodes("OutputMaterial", {0: nodes("BsdfDiffuse", {0: colour, "Normal": relief})})
    return material


STONE = [(0.34, 0.29, 0.22), (0.5, 0.44, 0.34), (0.42, 0.36, 0.27), (0.56, 0.5, 0.4)]
WASH = [(0.56, 0.53, 0.46), (0.68, 0.64, 0.56), (0.63, 0.59, 0.51)]


@functools.cache
def tower_stone():
    """The tower's dressed stone, limewashed long ago, the wash worn back to grey limestone in patches."""
    with world.seeded("tower stone"):
        return limewash(STONE, WASH)


@functools.cache
def mortar():
    """Lime mortar, washed over with the blocks so the joints read as soft lines, not a dark grid."""
    with world.seeded("mortar"):
        return limewash(
            [(0.3, 0.28, 0.23), (0.4, 0.37, 0.31)], [(0.46, 0.44, 0.39), (0.55, 0.53, 0.48)], bump=0.01
        )


def floorboards_finish():
    """Old deal boards, the grain running along each board, scuffed pale where feet go."""
    return surface(
        [(0.09, 0.055, 0.03), (0.2, 0.13, 0.07), (0.14, 0.085, 0.045), (0.26, 0.18, 0.1)],
        0.62,
        (1.4, 34, 34),
        4,
        bump=0.003,
        worn=True,
    )


def timber():
    return surface(
        [(0.07, 0.045, 0.025), (0.16, 0.1, 0.055), (0.11, 0.07, 0.04)],
        0.7,
        (1.6, 26, 26),
        4,
        bump=0.004,
        worn=True,
    )


def slate():
    return surface([(0.13, 0.13, 0.14), (0.22, 0.22, 0.23), (0.17, 0.17, 0.18)], 0.8, 3, 5, bump=0.008)


@functools.cache
def wrought_iron():
    """Old painted iron: near black, its paint worn to grey-brown on every edge and tread and bloomed with
    rust, with a soft sheen that picks out its shape against the whitewash."""
    with world.seeded("wrought iron"):
        return surface(
            [(0.025, 0.025, 0.027), (0.06, 0.058, 0.056), (0.045, 0.04, 0.037), (0.16, 0.085, 0.045)],
            0.42,
            28,
            4,
            bump=0.004,
            metal=0.55,
            worn=True,
        )


def sea_view(size=256):
    """What an opening looks out on: pale sky over the sea's deep blue, a far headland."""
    rows = np.linspace(1, 0, size)[:, None, None]
    sky = np.array([0.45, 0.62, 0.85]) + (np.array([0.85, 0.9, 0.95]) - np.array([0.45, 0.62, 0.85])) * (
        1 - rows
    )
    sea = np.array([0.05, 0.2, 0.32]) + np.array([0.25, 0.3, 0.3]) * np.clip(rows * 2.4, 0, 1) ** 3
    horizon = 0.42
    picture = np.where(rows > horizon, sky, sea) * np.ones((1, size, 1))
    across = np.linspace(0, 1, size)[None, :]
    headland = (rows[..., 0] > horizon) & (
        rows[..., 0] < horizon + 0.05 * np.exp(-(((across - 0.7) / 0.12) ** 2))
    )
    picture[headland] = np.array([0.25, 0.33, 0.3])
    return picture


def sea_light(strength=6.0):
    """The bright sea air seen through an opening: a pale glowing sky over a deep blue sea."""
    return surface(picture=sea_view(), roughness=1, emit=strength)


def wall_point(angle, z, radius=RADIUS):
    """The point of the tower's inner face at an angle (degrees clockwise from straight ahead) and height."""
    a = radians(angle)
    return AXIS + Vector((radius * sin(a), radius * cos(a), z))


def on_wall(sx, sy, radius=RADIUS):
    """The wall point behind a screen position, and its angle about the axis."""
    origin = view.current().matrix().translation
    direction = view.ray(sx, sy).normalized()
    offset = origin - AXIS
    a = direction.x**2 + direction.y**2
    b = 2 * (offset.x * direction.x + offset.y * direction.y)
    c = offset.x**2 + offset.y**2 - radius**2
    t = (-b + sqrt(b * b - 4 * a * c)) / (2 * a)
    point = origin + direction * t
    return point, degrees(atan2(point.x - AXIS.x, point.y - AXIS.y))


def facing(angle):
    """The turn that makes a thing built facing -y face the tower's axis from the wall at that angle."""
    return -angle


def tower_wall(z0, z1, start=-120, end=120, openings=(), seats=(), seed="tower wall"):
    """Courses of blocks on the wall between two heights and angles; `openings` are (from, to, bottom, top)
    angle and height ranges left open through the wall, `seats` ranges where a slab set in the wall takes
    the blocks' place. A dark mortar shell stands behind the joints."""
    stone = tower_stone()
    joint = mortar()
    with world.seeded(seed):
        course = 0
        z = z0
        while z < z1 - 0.02:
            height = min(COURSE * chance.uniform(0.85, 1.15), z1 - z)
            angle = start + (course % 2) * 4.5
            while angle < end:
                width = chance.uniform(7, 12)
                middle = angle + width / 2
                blocked = any(
                    a0 < middle < a1 and b0 < z + height / 2 < b1 for a0, a1, b0, b1 in (*openings, *seats)
                )
                if not blocked:
                    span = 2 * RADIUS * sin(radians(width / 2)) - 0.018
                    shade = chance.uniform(0.62, 1.12)
                    warmth = chance.uniform(0.94, 1.04)
                    proud = chance.uniform(-0.012, 0.01)
                    if any(
                        a0 - width / 2 < middle < a1 + width / 2
                        and b0 - height / 2 < z + height / 2 < b1 + height / 2
                        for a0, a1, b0, b1 in seats
                    ):
                        proud = 0.012  # a block beside a seat stays behind the slab's face, never over it
                    with placed(wall_point(middle, z, RADIUS + proud), facing(middle)):
                        box(
                            -span / 2,
                            span / 2,
                            0,
                            0.25,
                            0.009,
                            height - 0.009,
                            stone,
                            0.022,
                            tint=(shade * warmth, shade, shade / warmth),
                        )
                angle += width
            z += height
            course += 1
    # The mortar behind: panels a hand deeper than the blocks' faces, left out where the wall is open.
    for angle in range(int(start), int(end), 6):
        middle = angle + 3
        span = 2 * (RADIUS + 0.03) * sin(radians(3.1))
        for bottom in np.arange(z0, z1, 0.5):
            top = min(z1, bottom + 0.5)
            if any(a0 < middle < a1 and b0 < (bottom + top) / 2 < b1 for a0, a1, b0, b1 in openings):
                continue
            with placed(wall_point(middle, 0, RADIUS + 0.03), facing(middle)):
                box(-span / 2, span / 2, 0, 0.05, bottom, top, joint, 0)


def opening_reveal(angle, width_degrees, bottom, top, arch=True):
    """The deep sides, sill and head of an opening through the wall, in stone."""
    stone = tower_stone()
    half = width_degrees / 2
    for side in (-1, 1):
        a = angle + side * half
        with placed(wall_point(a, 0), facing(a)):
            box(
                -0.06 if side > 0 else -0.02,
                0.06 if side < 0 else 0.02,
                0,
                WALL_DEPTH,
                bottom,
                top,
                stone,
                0.02,
            )
    span = 2 * RADIUS * sin(radians(half))
    with placed(wall_point(angle, 0), facing(angle)):
        box(-span / 2 - 0.05, span / 2 + 0.05, -0.05, WALL_DEPTH, bottom - 0.08, bottom, stone, 0.02)
        if arch:
            # A ring of nine wedge-shaped voussoirs about the round head, a finger proud of the wall's face.
            ring = 0.24
            for i in range(9):
                t0, t1 = np.pi * i / 9, np.pi * (i + 1) / 9
                corners = [
                    (cos(t) * r, top + sin(t) * r)
                    for t, r in ((t0, span / 2), (t1, span / 2), (t1, span / 2 + ring), (t0, span / 2 + ring))
                ]
                points = [(x, y, z) for y in (-0.025, WALL_DEPTH) for x, z in corners]
                mesh(
                    points,
                    [(0, 1, 2, 3), (7, 6, 5, 4), (0, 4, 5, 1), (1, 5, 6, 2), (2, 6, 7, 3), (3, 7, 4, 0)],
                    stone,
                    tint=(chance.uniform(0.85, 1.05),) * 3,
                    smooth_angle=0,
                )
        else:
            box(-span / 2 - 0.05, span / 2 + 0.05, -0.03, WALL_DEPTH, top, top + 0.2, timber(), 0.01)


def window(angle, bottom, top, width_degrees=11, sea_strength=5.0):
    """A deep embrasure with a small-paned window at its outer end, the sea air bright beyond and a shaft of
    day falling in across the sill and floor."""
    opening_reveal(angle, width_degrees, bottom, top)
    span = 2 * RADIUS * sin(radians(width_degrees / 2))
    with placed(wall_point(angle, 0), facing(angle)):
        frame = finish.surface([(0.5, 0.5, 0.46), (0.62, 0.6, 0.55)], 0.6, 10, 3, worn=True)
        for x in np.linspace(-span / 2, span / 2, 3):
            box(x - 0.02, x + 0.02, WALL_DEPTH - 0.1, WALL_DEPTH - 0.06, bottom, top + span / 2, frame, 0.005)
        for z in np.linspace(bottom, top + span / 2, 4):
            box(-span / 2, span / 2, WALL_DEPTH - 0.1, WALL_DEPTH - 0.06, z - 0.02, z + 0.02, frame, 0.005)
        box(
            -span / 2,
            span / 2,
            WALL_DEPTH - 0.09,
            WALL_DEPTH - 0.07,
            bottom,
            top + span / 2,
            finish.clear(1.05),
            0,
        )
        sheet(-span, span, bottom - 0.2, top + span, WALL_DEPTH + 0.4, sea_light(sea_strength))
    outside = wall_point(angle, (bottom + top) / 2, RADIUS + WALL_DEPTH + 0.6)
    inside = wall_point(angle, bottom, RADIUS - 1.6)
    light(outside, 260, (0.85, 0.92, 1.0), span * 1.5, inside)
    # The sun's shaft through the glass, steep, so its patch falls on the floor inside.
    high = wall_point(angle + 6, top + 1.2, RADIUS + WALL_DEPTH + 1.4)
    light(high, 1400, (1.0, 0.93, 0.8), span * 0.7, wall_point(angle - 4, 0, RADIUS - 1.4), spread=22)


def doorway(angle, width_degrees, height, outside_strength=7.0):
    """The tower's door out: a round-headed opening, its door swung in, bright day beyond."""
    opening_reveal(angle, width_degrees, 0.0, height)
    span = 2 * RADIUS * sin(radians(width_degrees / 2))
    with placed(wall_point(angle, 0), facing(angle)):
        sheet(-span * 1.4, span * 1.4, -0.3, height + span, WALL_DEPTH + 1.2, sea_light(outside_strength))
        box(-span, span, WALL_DEPTH, WALL_DEPTH + 2.5, -0.05, 0, slate(), 0.01)  # the step outside
        # The door, the blue-painted planks the shore sees, swung in against the wall beside the opening.
        with placed((span / 2 + 0.03, -0.03, 0), 180 - 14):
            door_leaf(span * 0.95, height * 0.92)
    outside = wall_point(angle, height * 0.7, RADIUS + WALL_DEPTH + 1.5)
    light(outside, 700, (0.9, 0.95, 1.0), span * 2, wall_point(angle + 180, 0.4, RADIUS * 0.4))


def door_leaf(width, height):
    """Planks painted the lighthouse's sea blue, worn at the edges, iron-strapped."""
    wood = surface([(0.025, 0.075, 0.15), (0.045, 0.11, 0.2)], 0.7, (30, 30, 2), 4, bump=0.002, worn=True)
    iron = finish.iron()
    planks = 5
    for i in range(planks):
        x0 = -width + i * width / planks
        box(
            x0 + 0.003,
            x0 + width / planks - 0.003,
            0,
            0.06,
            0,
            height,
            wood,
            0.006,
            tint=(chance.uniform(0.85, 1.1),) * 3,
        )
    for z in (0.3, height - 0.4):
        box(-width, 0, -0.012, 0, z, z + 0.06, iron, 0.004)


def flagstone_floor(radius=RADIUS + 0.2, z=0, seed="flags"):
    """Big worn slabs in rows across the whole round floor, dished and polished where feet go, damp at the
    wall's foot."""
    stone = limewash(
        [(0.2, 0.17, 0.13), (0.34, 0.29, 0.22), (0.27, 0.23, 0.18), (0.4, 0.34, 0.26)],
        [(0.3, 0.27, 0.22), (0.38, 0.34, 0.28)],
        damp_height=1,
        bump=0.012,
        dry=0.62,
    )
    box(AXIS.x - radius, AXIS.x + radius, AXIS.y - radius, AXIS.y + radius, z - 0.3, z - 0.02, mortar(), 0)
    with world.seeded(seed):
        y = AXIS.y - radius
        while y < AXIS.y + radius:
            depth = chance.uniform(0.45, 0.7)
            x = AXIS.x - radius + chance.uniform(-0.3, 0)
            while x < AXIS.x + radius:
                width = chance.uniform(0.5, 0.9)
                shade = chance.uniform(0.75, 1.15)
                box(
                    x + 0.01,
                    x + width - 0.01,
                    y + 0.01,
                    y + depth - 0.01,
                    z - 0.05,
                    z + chance.uniform(-0.006, 0.006),
                    stone,
                    0.025,
                    tint=(shade, shade * chance.uniform(0.97, 1.0), shade * chance.uniform(0.92, 0.99)),
                )
                x += width
            y += depth


def board_floor(z, hole=None, radius=RADIUS + 0.2, seed="boards"):
    """A timber floor on the tower's joists, boards of odd lengths butted end to end; `hole` = (x0, x1, y0,
    y1) is left open for the stair, through the boards and the joists' underside alike."""
    wood = floorboards_finish()
    iron = wrought_iron()
    with world.seeded(seed):
        x = AXIS.x - radius
        while x < AXIS.x + radius:
            width = chance.uniform(0.16, 0.22)
            parts = [(AXIS.y - radius, AXIS.y + radius)]
            if hole and hole[0] < x + width / 2 < hole[1]:
                parts = [(AXIS.y - radius, hole[2]), (hole[3], AXIS.y + radius)]
            for y0, y1 in parts:
                y = y0
                while y < y1 - 0.01:
                    end = min(y1, y + chance.uniform(1.2, 3.0))
                    shade = chance.uniform(0.75, 1.2)
                    box(
                        x + 0.003,
                        x + width - 0.003,
                        y + 0.002,
                        end - 0.002,
                        z - 0.04 + chance.uniform(-0.003, 0),
                        z,
                        wood,
                        0.004,
                        tint=(shade, shade * 0.97, shade * 0.93),
                    )
                    for nail_y in (y + 0.05, end - 0.05):  # a nail at each end, into the joist below
                        ball((x + width / 2, nail_y, z), (0.006, 0.006, 0.002), iron)
                    y = end
            x += width
    under = [(AXIS.y - radius, AXIS.y + radius, AXIS.x - radius, AXIS.x + radius)]
    if hole:
        under = [
            (AXIS.y - radius, AXIS.y + radius, AXIS.x - radius, hole[0]),
            (AXIS.y - radius, AXIS.y + radius, hole[1], AXIS.x + radius),
            (AXIS.y - radius, hole[2], hole[0], hole[1]),
            (hole[3], AXIS.y + radius, hole[0], hole[1]),
        ]
    for y0, y1, x0, x1 in under:
        if x1 > x0 and y1 > y0:
            box(x0, x1, y0, y1, z - 0.3, z - 0.25, timber(), 0)


def beams(z, count=5, radius=RADIUS + 0.2, seed="beams"):
    """The floor above's joists and boards, seen from below."""
    wood = timber()
    with world.seeded(seed):
        for i in range(count):
            x = AXIS.x - radius + (i + 0.5) * 2 * radius / count
            box(
                x - 0.11,
                x + 0.11,
                AXIS.y - radius,
                AXIS.y + radius,
                z - 0.26,
                z,
                wood,
                0.015,
                tint=(chance.uniform(0.8, 1.1),) * 3,
            )
        box(
            AXIS.x - radius,
            AXIS.x + radius,
            AXIS.y - radius,
            AXIS.y + radius,
            z,
            z + 0.05,
            floorboards_finish(),
            0,
        )


def iron_tread(inner_span, outer_span, inner, outer, z, iron, tint):
    """One cast-iron tread, a wedge plate facing -y along its nosing: a raised rim all round, a grid of raised
    studs for the foot, and a bracket under it into the wall."""
    plate = 0.028
    corners = [
        (-inner_span / 2, inner),
        (inner_span / 2, inner),
        (outer_span / 2, outer),
        (-outer_span / 2, outer),
    ]
    points = [(x, y, z - plate) for x, y in corners] + [(x, y, z) for x, y in corners]
    faces = [(0, 1, 2, 3), (4, 7, 6, 5), (0, 4, 5, 1), (1, 5, 6, 2), (2, 6, 7, 3), (3, 7, 4, 0)]
    mesh(points, faces, iron, tint=tint, smooth_angle=0)
    # The nosing and back rim, proud of the plate, catch the light along each step's edges.
    for (x0, y0), (x1, y1) in ((corners[0], corners[3]), (corners[1], corners[2])):
        tube([(x0, y0, z + 0.006), (x1, y1, z + 0.006)], 0.011, iron, 0, 6, tint=tint)
    for u in np.linspace(0.2, 0.8, 4):
        y = inner + (outer - inner) * u
        half = (inner_span + (outer_span - inner_span) * u) / 2
        for v in np.linspace(-0.6, 0.6, 3):
            box(
                v * half - 0.018, v * half + 0.018, y - 0.018, y + 0.018, z, z + 0.008, iron, 0.003, tint=tint
            )
    # The bracket: a bar from the tread's underside near its inner end, down into the wall.
    tube([(0, inner + 0.1, z - plate), (0, outer - 0.05, z - 0.42)], 0.014, iron, 0, 6, tint=tint)


def spiral_stair(start, steps, rise=0.2, step_degrees=9.5, width=1.0, seed="stair"):
    """A wrought-iron stair winding up the wall clockwise from an angle: open cast treads on brackets let into
    the masonry, a flat string under their inner ends, a baluster to every tread and a round rail above, a
    newel at its foot."""
    iron = wrought_iron()
    inner = RADIUS - width
    rail, string = [], []
    with world.seeded(seed):
        for i in range(steps):
            angle = start + i * step_degrees
            z = (i + 1) * rise
            outer_span = 2 * RADIUS * sin(radians(step_degrees / 2 + 0.6))
            inner_span = 2 * inner * sin(radians(step_degrees / 2 + 0.6))
            tint = (chance.uniform(0.9, 1.15),) * 3
            with placed(wall_point(angle, 0, 0), facing(angle)):
                iron_tread(inner_span, outer_span, inner, RADIUS + 0.04, z, iron, tint)
            string += [wall_point(angle - step_degrees / 2, z - 0.1, inner + 0.02)]
            rail.append(wall_point(angle, z + 0.92, inner + 0.04))
            post = [wall_point(angle, z, inner + 0.04), wall_point(angle, z + 0.92, inner + 0.04)]
            tube(post, 0.009, iron, 0, 6)
            middle = post[0].lerp(post[1], 0.5)
            ball(middle, (0.018, 0.018, 0.03), iron)  # a collar half way up each baluster
    string.append(
        wall_point(start + steps * step_degrees - step_degrees / 2, steps * rise - 0.1, inner + 0.02)
    )
    tube(string, 0.03, iron, 1, 6)
    tube(rail, 0.022, iron, 1, 12)
    foot = wall_point(start, 0, inner + 0.04)
    tube([foot, foot + Vector((0, 0, rise + 1.0))], 0.028, iron, 0, 12)  # the newel
    ball(foot + Vector((0, 0, rise + 1.02)), 0.045, iron)
    lathe([0.07, 0, 0.06, 0.05, 0.03, 0.08], iron, foot, sides=16)


def deal():
    """Scrubbed pale deal, its grain along the piece, greyed and softened by years of scrubbing."""
    return surface(
        [(0.2, 0.14, 0.08), (0.36, 0.27, 0.17), (0.28, 0.2, 0.12), (0.42, 0.33, 0.21)],
        0.72,
        (1.5, 30, 30),
        4,
        bump=0.003,
        worn=True,
    )


def keeper_table(at, turn=0, seed="keeper table"):
    """A plain scrubbed deal table with a drawer in its apron, and the keeper's log, ink and mug upon it."""
    wood = deal()
    with placed(at, turn, seed=seed):
        box(-0.62, 0.62, -0.4, 0.4, 0.72, 0.765, wood, 0.012)
        box(-0.54, 0.54, -0.34, 0.34, 0.6, 0.72, wood, 0.006, tint=(0.8, 0.78, 0.75))  # the apron
        box(-0.22, 0.22, -0.35, -0.33, 0.615, 0.705, wood, 0.006, tint=(0.9, 0.88, 0.85))  # the drawer front
        ball((0, -0.36, 0.66), (0.016, 0.02, 0.016), finish.brass())
        for x in (-0.54, 0.54):
            for y in (-0.32, 0.32):
                lathe([0.028, 0, 0.022, 0.06, 0.028, 0.4, 0.032, 0.6, 0.032, 0.72], wood, (x, y, 0), sides=8)
        # The log book lies open, a pen across it; an inkwell and a tin mug beside.
        with placed((-0.12, -0.05, 0.765), 8):
            cover = surface([(0.1, 0.03, 0.02), (0.16, 0.06, 0.03)], 0.6, 20, 3, worn=True)
            box(-0.27, 0.27, -0.18, 0.18, 0, 0.012, cover, 0.004)
            for side in (-1, 1):
                page = surface(picture=log_page(), roughness=0.9)
                with placed((side * 0.128, 0, 0.014), roll=side * 3):
                    sheet_flat(-0.12, 0.12, -0.17, 0.17, page)
            tube([(-0.05, -0.12, 0.03), (0.16, 0.1, 0.03)], 0.004, surface((0.05, 0.04, 0.03), 0.4), 0)
        lathe(
            [0.03, 0, 0.034, 0.03, 0.016, 0.05, 0.016, 0.06, 0, 0.06],
            finish.glass(),
            (0.3, 0.1, 0.765),
            sides=16,
        )
        lathe(
            [0.045, 0, 0.045, 0.1, 0.0, 0.1],
            surface((0.3, 0.3, 0.28), 0.35, metal=0.8),
            (0.42, -0.12, 0.765),
            sides=20,
        )
        tube(
            [(0.46, -0.12, 0.085), (0.5, -0.12, 0.07), (0.5, -0.12, 0.03), (0.46, -0.12, 0.02)],
            0.006,
            surface((0.3, 0.3, 0.28), 0.35, metal=0.8),
            1,
        )


def log_page(size=128):
    """A ruled page written close in faded ink, drawn flat."""
    rows, cols = np.mgrid[0:size, 0:size]
    paper = np.ones((size, size, 3)) * np.array([0.7, 0.64, 0.5])
    ruled = (rows % 9 == 0) & (rows > 10)
    paper[ruled] *= 0.85
    with world.seeded("log page"):
        for line in range(12, size - 6, 9):
            end = chance.randint(size // 2, size - 8)
            for col in range(8, end, 3):
                if chance.random() < 0.75:
                    height = chance.randint(2, 5)
                    paper[line - height : line, col : col + 2] = (0.1, 0.09, 0.12)
    return paper


def sheet_flat(x0, x1, y0, y1, material):
    """A flat sheet lying face up, its picture the right way round when seen from -y."""
    points = [(x0, y0, 0), (x1, y0, 0), (x1, y1, 0), (x0, y1, 0)]
    return mesh(
        points, [(0, 1, 2, 3)], material, pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)], smooth_angle=0
    )


def stool(at):
    wood = deal()
    with placed(at):
        lathe([0.17, 0.46, 0.175, 0.48, 0.17, 0.5, 0, 0.5], wood, sides=24)
        for a in (0, 120, 240):
            tube(
                [
                    (0.12 * cos(radians(a)), 0.12 * sin(radians(a)), 0.47),
                    (0.2 * cos(radians(a)), 0.2 * sin(radians(a)), 0),
                ],
                0.018,
                wood,
                0,
            )
        ring_points = [(0.17 * cos(radians(t)), 0.17 * sin(radians(t)), 0.18) for t in range(0, 361, 15)]
        tube(ring_points, 0.01, wood, 0)


def shelf(at, turn, length=0.9, seed="shelf"):
    """A plank shelf on two iron brackets in the wall, with the keeper's oil cans and jars."""
    wood = timber()
    iron = wrought_iron()
    with placed(at, turn, seed=seed):
        box(-length / 2, length / 2, -0.24, 0, 0, 0.03, wood, 0.006)
        for x in (-length / 2 + 0.1, length / 2 - 0.1):
            tube([(x, -0.02, -0.01), (x, -0.2, -0.01), (x, -0.02, -0.2)], 0.008, iron, 0, 6)
        x = -length / 2 + 0.1
        while x < length / 2 - 0.1:
            kind = chance.choice(("can", "jar", "jar", "can"))
            if kind == "can":
                tin = surface([(0.12, 0.14, 0.1), (0.2, 0.18, 0.12)], 0.4, 20, 3, metal=0.6, worn=True)
                lathe(
                    [0.05, 0, 0.05, 0.16, 0.02, 0.19, 0.008, 0.25, 0, 0.25], tin, (x, -0.12, 0.03), sides=16
                )
            else:
                glass = surface((0.25, 0.32, 0.22), 0.15, specular=0.8)
                r = chance.uniform(0.035, 0.05)
                lathe(
                    [r, 0, r, 0.14, r * 0.6, 0.17, r * 0.6, 0.19, 0, 0.19], glass, (x, -0.12, 0.03), sides=16
                )
            x += chance.uniform(0.11, 0.16)


def peg_coat(at, turn):
    """An oilskin hung on a wall peg: stiff yellow folds."""
    oilskin = surface([(0.22, 0.16, 0.04), (0.34, 0.26, 0.07)], 0.35, 6, 3, bump=0.01, worn=True)
    with placed(at, turn):
        tube([(0, 0, 0), (0, -0.12, 0.03)], 0.015, timber(), 0)
        lathe(
            [0.02, -0.95, 0.2, -0.9, 0.17, -0.45, 0.1, -0.1, 0.03, 0, 0, 0.02],
            oilskin,
            (0, -0.13, 0),
            scale=(1, 0.45, 1),
            sides=14,
        )


def barrel(at, height=0.8, radius=0.28):
    wood = surface(
        [(0.2, 0.12, 0.06), (0.3, 0.19, 0.1), (0.14, 0.08, 0.04)],
        0.7,
        (1.5, 40, 40),
        4,
        bump=0.003,
        worn=True,
    )
    iron = finish.iron()
    with placed(at):
        profile = []
        for t in np.linspace(0, 1, 9):
            profile += [radius * (0.86 + 0.14 * sin(t * np.pi)), t * height]
        lathe(profile + [0, height], wood, sides=28)
        for t in (0.12, 0.4, 0.6, 0.88):
            r = radius * (0.86 + 0.14 * sin(t * np.pi)) + 0.005
            lathe([r, t * height - 0.02, r, t * height + 0.02], iron, sides=28)


def storm_lantern(at, lit=True):
    """A keeper's hurricane lantern, glowing."""
    iron = surface((0.12, 0.13, 0.12), 0.5, metal=0.6)
    with placed(at):
        lathe([0.07, 0, 0.07, 0.04, 0.03, 0.05], iron, sides=20)
        lathe([0.05, 0.05, 0.065, 0.12, 0.05, 0.2], finish.glass(), sides=20)
        lathe([0.03, 0.2, 0.07, 0.22, 0.02, 0.27], iron, sides=20)
        if lit:
            ball((0, 0, 0.11), (0.015, 0.015, 0.03), finish.wick_flame())
            light((0, 0, 0.13), 45, (1, 0.64, 0.3), 0.03)


def coil_of_rope(at):
    rope = surface([(0.35, 0.28, 0.17), (0.5, 0.42, 0.28)], 0.9, 30, 3)
    with placed(at):
        for i in range(5):
            lathe(
                [0.16 + 0.02 * (i % 2), 0.03 * i, 0.18, 0.03 * i + 0.03, 0.06, 0.03 * i + 0.03],
                rope,
                sides=24,
            )


def disc(radius, material, y=0.0, sides=72):
    """A flat disc facing -y, its pattern coordinates running 0 to 1 across its square."""
    points = [(0, y, 0)] + [
        (radius * cos(t), y, radius * sin(t)) for t in np.linspace(0, 2 * np.pi, sides, endpoint=False)
    ]
    faces = [(0, 1 + (i + 1) % sides, 1 + i) for i in range(sides)]
    pattern = [((x / radius + 1) / 2, (z / radius + 1) / 2, 0) for x, _, z in points]
    return mesh(points, faces, material, pattern=pattern, smooth_angle=0)


def face_sheet(half, picture, y=0.0):
    """A square carved face of `half` metres about the origin facing -y, bearing a colour picture."""
    return sheet(-half, half, -half, half, y, surface(picture=picture, roughness=0.92))


def iron_cabinet(width=0.7, height=1.2, depth=0.35):
    """A riveted iron cabinet standing against the wall (its back at y = depth), its door shut; returns the
    door's group so that the open state can leave it out."""
    iron = surface([(0.06, 0.065, 0.065), (0.12, 0.12, 0.11)], 0.55, 6, 4, metal=0.7, worn=True)
    dark = surface((0.015, 0.014, 0.013), 0.9)
    wall = 0.03
    box(-width / 2, width / 2, depth - wall, depth, 0, height, iron, 0.01)  # back
    for x0, x1 in ((-width / 2, -width / 2 + wall), (width / 2 - wall, width / 2)):
        box(x0, x1, 0, depth, 0, height, iron, 0.01)  # sides
    for z0, z1 in ((0, wall), (height - wall, height)):
        box(-width / 2, width / 2, 0, depth, z0, z1, iron, 0.01)  # bottom and top
    box(-width / 2 + wall, width / 2 - wall, depth - wall - 0.005, depth - wall, wall, height - wall, dark, 0)
    box(-width / 2 - 0.03, width / 2 + 0.03, -0.02, depth + 0.02, height, height + 0.05, iron, 0.01)
    with placed(seed="cabinet door") as door:
        box(-width / 2 + 0.015, width / 2 - 0.015, -0.03, 0.005, 0.03, height - 0.03, iron, 0.012)
        for x in (-width / 2 + 0.05, width / 2 - 0.05):
            for z in np.linspace(0.08, height - 0.08, 7):
                ball((x, -0.032, z), (0.008, 0.006, 0.008), iron)
        # A heavy wheel where a lock would be: no keyhole.
        lathe(
            [0.07, 0, 0.075, 0.01, 0.065, 0.025, 0, 0.025], finish.brass(), (0, -0.03, height * 0.55), tilt=90
        )
    return door


def brass_staff(length=0.95):
    """The brass staff: a long rod with a cup-shaped socket at its head and a knop below it, standing upright
    from the origin."""
    brass = finish.brass()
    lathe(
        [
            0.012,
            0,
            0.014,
            0.02,
            0.011,
            0.05,
            0.011,
            length - 0.14,
            0.02,
            length - 0.12,
            0.024,
            length - 0.1,
            0.016,
            length - 0.085,
            0.014,
            length - 0.06,
            0.034,
            length - 0.02,
            0.038,
            length,
            0.03,
            length,
            0.026,
            length - 0.03,
            0,
            length - 0.03,
        ],
        brass,
        sides=28,
        smooth=1,
    )


def lamp_base(radius=0.6, height=1.0):
    """The lamp's octagonal stone pedestal; its carved front faces -y."""
    stone = tower_stone()
    lathe(
        [
            radius + 0.06,
            0,
            radius + 0.06,
            0.12,
            radius,
            0.16,
            radius,
            height - 0.12,
            radius + 0.08,
            height - 0.06,
            radius + 0.08,
            height,
            0,
            height,
        ],
        stone,
        sides=8,
        tilt=0,
    )


def great_lamp(at, scale=1.0):
    """The lamp itself: a brass stand carrying the tall ribbed glass lens, a glow at its heart."""
    brass = finish.brass()
    with placed(at, scale=scale):
        lathe([0.35, 0, 0.35, 0.08, 0.12, 0.12, 0.1, 0.5, 0.3, 0.56, 0.3, 0.62], brass, sides=32)
        for i in range(9):
            z = 0.62 + i * 0.11
            r = 0.42 * sqrt(max(0.05, 1 - ((i - 4) / 5.2) ** 2))
            lathe([r, z, r + 0.02, z + 0.05, r, z + 0.1], finish.glass(), sides=40)
        lathe([0.3, 1.62, 0.32, 1.66, 0.1, 1.8, 0.02, 1.86], brass, sides=32)
        # The lens's brass cage: upright astragals holding the prism rings, a band at its waist.
        for i in range(8):
            a = radians(i * 45 + 22.5)
            path = []
            for k in range(10):
                z = 0.62 + k * 0.11
                r = 0.42 * sqrt(max(0.05, 1 - ((k - 4) / 5.2) ** 2)) + 0.03
                path.append((r * cos(a), r * sin(a), z))
            tube(path, 0.012, brass, 1, 6)
        lathe([0.455, 1.05, 0.465, 1.08, 0.455, 1.11], brass, sides=40)
        ball((0, 0, 1.1), (0.09, 0.09, 0.12), surface((1, 0.85, 0.6), 0.5, emit=1.2))
        light((0, 0, 1.1), 10, (1, 0.85, 0.6), 0.1)


def lamp_room_glazing(z0, z1, start=-110, end=110, panes=14):
    """The lantern's glazing all round: tall panes between iron astragals above a low stone wall; the sky
    itself is left transparent for the clouds behind."""
    iron = surface((0.1, 0.11, 0.11), 0.45, metal=0.8)
    glass = finish.clear(1.05)
    step = (end - start) / panes
    for i in range(panes + 1):
        angle = start + i * step
        with placed(wall_point(angle, 0), facing(angle)):
            box(-0.035, 0.035, -0.02, 0.08, z0, z1, iron, 0.008)
    for z in (z0, (z0 + z1) / 2, z1):
        for i in range(panes):
            angle = start + (i + 0.5) * step
            span = 2 * RADIUS * sin(radians(step / 2)) + 0.02
            with placed(wall_point(angle, 0), facing(angle)):
                box(-span / 2, span / 2, -0.01, 0.06, z - 0.03, z + 0.03, iron, 0.006)
                if z == z0:
                    box(-span / 2, span / 2, 0.02, 0.03, z0, z1, glass, 0)


# ---- the lamp drawer's oak and felt (its tangram's pieces and lid are drawn flat: lighthouse_tangram)


def drawer_oak():
    """Close-grained oak, darkened by age and polish, its figure running along each board."""
    return surface(
        [(0.03, 0.017, 0.008), (0.075, 0.042, 0.02), (0.12, 0.072, 0.035), (0.05, 0.03, 0.015)],
        0.45,
        (1.5, 60, 60),
        5,
        bump=0.0008,
        worn=True,
    )


def felt(colours=((0.01, 0.03, 0.018), (0.024, 0.06, 0.036)), rubbed=(0.05, 0.075, 0.055)):
    """Baize, fine-fibred, with a soft sheen; rubbed pale and flat in patches where things have slid about
    on it, and darkened by an old stain or two."""
    material = bpy.data.materials.new("felt")
    nodes = finish.Nodes(material)
    where = nodes("NewGeometry")
    fibres = nodes.noise(where, 1400, 2, 0.75)
    colour = nodes.ramp(fibres, list(colours), 0.3, 0.7)
    wear = nodes("MapRange", {"Value": nodes.noise(where, (16, 30, 16), 5, 0.7), 1: 0.56, 2: 0.72})
    colour = nodes.mix(nodes.math("MULTIPLY", wear, 0.45), colour, rubbed)
    pills = nodes("MapRange", {"Value": nodes.noise(where, 300, 2, 0.5), 1: 0.66, 2: 0.72})
    colour = nodes.mix(nodes.math("MULTIPLY", pills, 0.35), colour, rubbed)
    stains = nodes("MapRange", {"Value": nodes.noise(where, 6, 3, 0.6), 1: 0.66, 2: 0.7})
    colour = nodes.mix(nodes.math("MULTIPLY", stains, 0.35), colour, tuple(c * 0.5 for c in colours[0]))
    nap = nodes.math("MULTIPLY", fibres, nodes.math("SUBTRACT", 1, nodes.math("MULTIPLY", wear, 0.7)))
    finish.sheened(
        nodes, colour, nap, 0.0005, roughness=1.0, specular=0.15, sheen=1.0, sheen_tint=0.6, strength=1
    )
    return material
