"""The inside of the lighthouse: a tall round tower of old dressed stone, limewashed where the keepers lived,
a stone stair winding up its wall through each floor, timber floors and beams, deep window embrasures onto the
sea; the keeper's plain furniture; the iron cabinet, the great lamp on its carved base and its drawer.

The tower's wall is laid in courses of blocks following its curve, so light rakes across their faces; every
block has its own shade. Things set in the wall stand where the game's fixed points fall: `on_wall` gives
the wall point behind a screen position.
"""

from math import atan2, cos, degrees, radians, sin, sqrt

import numpy as np
from mathutils import Vector

from kit import materials as finish
from kit import view, world
from kit.lights import light
from kit.materials import surface
from kit.shapes import ball, box, grid, lathe, mesh, sheet, tube
from kit.world import placed

chance = world.chance
# The tower: its inner radius and where its axis stands, seen from the room's camera.
RADIUS = 3.1
AXIS = Vector((0.3, 2.7, 0))
COURSE = 0.34
WALL_DEPTH = 0.9


def tower_stone():
    """The tower's dressed stone: a warm grey limestone, limewashed long ago and worn back in patches."""
    return surface(
        [(0.2, 0.18, 0.14), (0.36, 0.33, 0.26), (0.29, 0.26, 0.2), (0.44, 0.41, 0.34)],
        0.88,
        4,
        6,
        bump=0.015,
        worn=True,
    )


def mortar():
    return surface([(0.22, 0.2, 0.17), (0.32, 0.3, 0.26)], 0.95, 20, 3)


def floorboards_finish():
    return surface([(0.1, 0.06, 0.035), (0.2, 0.13, 0.07), (0.15, 0.09, 0.05)], 0.6, (1.5, 1.5, 24), 4)


def timber():
    return surface([(0.08, 0.05, 0.03), (0.16, 0.1, 0.055)], 0.7, (2, 2, 18), 4, bump=0.004, worn=True)


def slate():
    return surface([(0.13, 0.13, 0.14), (0.22, 0.22, 0.23), (0.17, 0.17, 0.18)], 0.8, 3, 5, bump=0.008)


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
            for i in range(9):  # voussoirs of a round head
                t0, t1 = np.pi * i / 9, np.pi * (i + 1) / 9
                rise = span / 2
                points = []
                for t in (t0, t1):
                    points.append((cos(t) * span / 2, top + sin(t) * rise))
                x0 = min(p[0] for p in points)
                x1 = max(p[0] for p in points)
                z0 = min(p[1] for p in points)
                box(
                    x0 - 0.01,
                    x1 + 0.01,
                    0,
                    WALL_DEPTH,
                    z0,
                    z0 + 0.1 + rise * 0.35,
                    stone,
                    0.015,
                    tint=(0.9 + 0.02 * i % 3,) * 3,
                )
        else:
            box(-span / 2 - 0.05, span / 2 + 0.05, -0.03, WALL_DEPTH, top, top + 0.2, timber(), 0.01)


def window(angle, bottom, top, width_degrees=11, sea_strength=5.0):
    """A deep embrasure with a small-paned window at its outer end, the sea air bright beyond."""
    opening_reveal(angle, width_degrees, bottom, top)
    span = 2 * RADIUS * sin(radians(width_degrees / 2))
    with placed(wall_point(angle, 0), facing(angle)):
        frame = finish.surface((0.55, 0.55, 0.52), 0.6)
        for x in np.linspace(-span / 2, span / 2, 3):
            box(x - 0.02, x + 0.02, WALL_DEPTH - 0.1, WALL_DEPTH - 0.06, bottom, top + span / 2, frame, 0.005)
        for z in np.linspace(bottom, top + span / 2, 4):
            box(-span / 2, span / 2, WALL_DEPTH - 0.1, WALL_DEPTH - 0.06, z - 0.02, z + 0.02, frame, 0.005)
        sheet(-span, span, bottom - 0.2, top + span, WALL_DEPTH + 0.4, sea_light(sea_strength))
    outside = wall_point(angle, (bottom + top) / 2, RADIUS + WALL_DEPTH + 0.6)
    inside = wall_point(angle, bottom, RADIUS - 1.6)
    light(outside, 260, (0.85, 0.92, 1.0), span * 1.5, inside)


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
    """Big worn slabs in rows across the whole round floor."""
    stone = surface([(0.2, 0.19, 0.16), (0.34, 0.32, 0.27), (0.27, 0.25, 0.21)], 0.85, 3, 5, bump=0.01)
    box(AXIS.x - radius, AXIS.x + radius, AXIS.y - radius, AXIS.y + radius, z - 0.3, z - 0.02, mortar(), 0)
    with world.seeded(seed):
        y = AXIS.y - radius
        while y < AXIS.y + radius:
            depth = chance.uniform(0.45, 0.7)
            x = AXIS.x - radius + chance.uniform(-0.3, 0)
            while x < AXIS.x + radius:
                width = chance.uniform(0.5, 0.9)
                shade = chance.uniform(0.8, 1.15)
                box(
                    x + 0.008,
                    x + width - 0.008,
                    y + 0.008,
                    y + depth - 0.008,
                    z - 0.05,
                    z + chance.uniform(-0.004, 0.004),
                    stone,
                    0.02,
                    tint=(shade, shade, shade * 0.97),
                )
                x += width
            y += depth


def board_floor(z, hole=None, radius=RADIUS + 0.2, seed="boards"):
    """A timber floor on the tower's joists; `hole` = (x0, x1, y0, y1) is left open for the stair."""
    wood = floorboards_finish()
    with world.seeded(seed):
        x = AXIS.x - radius
        while x < AXIS.x + radius:
            width = chance.uniform(0.16, 0.22)
            shade = chance.uniform(0.8, 1.2)
            parts = [(AXIS.y - radius, AXIS.y + radius)]
            if hole and hole[0] < x + width / 2 < hole[1]:
                parts = [(AXIS.y - radius, hole[2]), (hole[3], AXIS.y + radius)]
            for y0, y1 in parts:
                if y1 > y0:
                    box(
                        x + 0.003,
                        x + width - 0.003,
                        y0,
                        y1,
                        z - 0.04,
                        z,
                        wood,
                        0.004,
                        tint=(shade, shade, shade),
                    )
            x += width
    box(AXIS.x - radius, AXIS.x + radius, AXIS.y - radius, AXIS.y + radius, z - 0.3, z - 0.25, timber(), 0)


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


def spiral_stair(start, steps, rise=0.2, step_degrees=9.5, width=1.0, seed="stair"):
    """Solid stone steps built out of the wall, winding up clockwise from an angle, with an iron rail on their
    open side."""
    stone = surface([(0.3, 0.28, 0.24), (0.45, 0.42, 0.36)], 0.85, 5, 5, bump=0.01, worn=True)
    iron = finish.iron()
    rail = []
    with world.seeded(seed):
        for i in range(steps):
            angle = start + i * step_degrees
            z = (i + 1) * rise
            inner = RADIUS - width
            outer_span = 2 * RADIUS * sin(radians(step_degrees / 2 + 0.6))
            inner_span = 2 * inner * sin(radians(step_degrees / 2 + 0.6))
            with placed(wall_point(angle, 0, 0), facing(angle)):
                points = [
                    (-inner_span / 2, inner, 0),
                    (inner_span / 2, inner, 0),
                    (outer_span / 2, RADIUS + 0.05, 0),
                    (-outer_span / 2, RADIUS + 0.05, 0),
                ]
                top = [(x, y, z) for x, y, _ in points]
                bottom = [(x, y, max(0.0, z - rise - 0.14)) for x, y, _ in points]
                mesh(
                    bottom + top,
                    [(0, 1, 2, 3), (4, 7, 6, 5), (0, 4, 5, 1), (1, 5, 6, 2), (2, 6, 7, 3), (3, 7, 4, 0)],
                    stone,
                    tint=(chance.uniform(0.85, 1.1),) * 3,
                    smooth_angle=0,
                )
            rail.append(wall_point(angle, z + 0.9, inner + 0.05))
            if i % 3 == 0:
                tube(
                    [wall_point(angle, z, inner + 0.05), wall_point(angle, z + 0.9, inner + 0.05)],
                    0.012,
                    iron,
                    0,
                )
    tube(rail, 0.02, iron, 1, 10)


def keeper_table(at, turn=0):
    """A plain scrubbed deal table."""
    wood = surface([(0.35, 0.26, 0.16), (0.48, 0.37, 0.24)], 0.7, (2, 2, 20), 4, worn=True)
    with placed(at, turn):
        box(-0.6, 0.6, -0.38, 0.38, 0.72, 0.76, wood, 0.01)
        for x in (-0.54, 0.54):
            for y in (-0.32, 0.32):
                box(x - 0.03, x + 0.03, y - 0.03, y + 0.03, 0, 0.72, wood, 0.006)


def stool(at):
    wood = timber()
    with placed(at):
        lathe([0.17, 0.46, 0.17, 0.5, 0, 0.5], wood, sides=24)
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


def barrel(at, height=0.8, radius=0.28):
    wood = surface([(0.2, 0.12, 0.06), (0.3, 0.19, 0.1)], 0.7, (2, 2, 30), 4)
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
            light((0, 0, 0.13), 6, (1, 0.7, 0.35), 0.03)


def coil_of_rope(at):
    rope = surface([(0.35, 0.28, 0.17), (0.5, 0.42, 0.28)], 0.9, 30, 3)
    with placed(at):
        for i in range(5):
            lathe(
                [0.16 + 0.02 * (i % 2), 0.03 * i, 0.18, 0.03 * i + 0.03, 0.06, 0.03 * i + 0.03],
                rope,
                sides=24,
            )


def carved_frame(radius, width, material, depth=0.04):
    """A round moulded stone surround facing -y, for a carved stone set in the wall."""
    profile = [
        (radius, 0.0),
        (radius + 0.004, -depth * 0.6),
        (radius + width * 0.35, -depth),
        (radius + width * 0.8, -depth * 0.8),
        (radius + width, -depth * 0.2),
        (radius + width, 0.02),
    ]
    sides = 72
    loops = []
    for r, y in profile:
        loops.append([(r * cos(t), y, r * sin(t)) for t in np.linspace(0, 2 * np.pi, sides, endpoint=False)])
    return grid(loops, material, True, smooth_angle=40)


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
