"""The mountain gate: at the head of the steps from island trail 1, a squared gateway of dressed stone cut
into the crag, shut by two iron-banded oak doors, and before it two helmeted guardians of the same weathered
stone, each holding a great iron sword raised across its body. Through the open gate a rock-cut stair climbs
on up the cleft towards mountain trail 1.

The game moves the guardians' sword arms, their swords and the two doors, each about a pivot it gives, so
those are drawn as cut-outs that the recipe turns back by their rest angle and crops about their pivot; the
frame of the gateway is drawn again over the doors, so that they slip behind its jambs as they open.
"""

from types import SimpleNamespace

import numpy as np
from mathutils import Vector
from PIL import Image

from kit import materials
from kit.output import Shoot, keep_centred
from kit.places import Rectangle
from kit.props import fountains, island
from kit.recipe import job
from kit.shapes import ball, box, mesh, sculpt, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
LEFT_DOOR = (378, 340)  # the left door's left edge, half way up
RIGHT_DOOR = (652, 340)  # the right door's right edge
DOOR_TOP, DOOR_BOTTOM = 190, 490
DOORS_MEET = 516
DOOR_MASK = (517, 338)  # the gateway's frame, drawn again over the doors, is centred here
INTO_THE_GATE = (513, 195)  # the game zooms through the gate about this point
# Each moving piece: where its pivot stands, the pivot as a share of the picture, its rest rotation; and
# for a sword, where the hand holds it at rest.
ARMS = {
    1: SimpleNamespace(shoulder=(250, 229), pivot=(0.9, 0.2), rotation=30, hand=(180, 266)),
    2: SimpleNamespace(shoulder=(782, 229), pivot=(0.1, 0.2), rotation=-30, hand=(858, 266)),
}
SWORD_PIVOTS = {1: (0.1, 0.7), 2: (0.9, 0.7)}
SWORD_UNITS = 335  # from the hand to the point: crossed, the two swords meet over the middle of the gate
SWORD_LEAN = 45  # degrees from upright, towards the gate, at rest

FOCAL = 900
HORIZON = 340
GATE_DEPTH = 8.0  # the doors' face
STATUE_DEPTH = 5.5  # the guardians' middle
STATUE_HEIGHT = 2.6
THRESHOLD = 1.6 - (DOOR_BOTTOM - HORIZON) * GATE_DEPTH / FOCAL
LINTEL = 1.6 + (HORIZON - DOOR_TOP) * GATE_DEPTH / FOCAL


def units_to_x(sx, depth):
    return (sx - 512) * depth / FOCAL


def statue_stone():
    """The guardians' stone: a coarse grey granite, its hollows darkened and its edges worn pale, freckled
    with lichen, so that the chisel's forms read as carving."""
    return materials.surface(
        [(0.1, 0.095, 0.085), (0.27, 0.26, 0.23), (0.2, 0.19, 0.16), (0.36, 0.33, 0.26), (0.32, 0.26, 0.12)],
        0.88,
        22,
        7,
        bump=0.02,
        world_space=True,
        worn=True,
    )


def guardian(side):
    """A guardian 2.6 m tall standing at the origin facing -y, robed and cuirassed under a crested helmet, a
    cloak behind; its outer arm rests on the hilt of a dagger at its belt. `side` +1 has its sword arm (made
    apart) towards +x."""
    o = -side  # the outer side
    parts = [
        ((0.13, -0.1, 0.07), (0.09, 0.17, 0.07), 0.03),  # feet
        ((-0.13, -0.1, 0.07), (0.09, 0.17, 0.07), 0.03),
        ((0, 0, 0.05), (0, 0, 1.2), 0.4, 0.28, 0.08),  # the long robe
        *[
            ((x, -0.33 + 0.06 * abs(x), 0.08), (x * 0.8, -0.24, 1.15), 0.05, 0.025, 0.05)
            for x in (-0.27, -0.13, 0.0, 0.13, 0.27)
        ],  # its folds
        *[
            ((x * 1.05, -0.27 + 0.1 * abs(x), 1.05), (0.07, 0.025, 0.17), 0.008)
            for x in (-0.22, -0.075, 0.075, 0.22)
        ],  # the plates of the war-skirt over it
        ((0, 0, 1.26), (0.3, 0.21, 0.07), 0.02),  # the belt
        ((0, -0.21, 1.26), (0.07, 0.03, 0.06), 0.01),  # its buckle
        ((0, -0.02, 1.56), (0.33, 0.21, 0.32), 0.06),  # cuirass
        ((0.11, -0.17, 1.64), (0.13, 0.07, 0.12), 0.03),  # its breast
        ((-0.11, -0.17, 1.64), (0.13, 0.07, 0.12), 0.03),
        ((0, -0.2, 1.45), (0.16, 0.05, 0.05), 0.02),  # ribbed below
        ((0, 0.02, 1.83), (0.42, 0.2, 0.11), 0.08),  # shoulders
        ((0.38, 0.0, 1.82), (0.14, 0.15, 0.12), 0.03),  # pauldrons
        ((-0.38, 0.0, 1.82), (0.14, 0.15, 0.12), 0.03),
        ((0, 0.0, 1.9), (0, 0, 2.06), 0.09, 0.08, 0.04),  # neck
        ((0, -0.02, 2.2), (0.12, 0.14, 0.16), 0.03),  # head
        ((0, 0.0, 2.26), (0.155, 0.175, 0.14), 0.02),  # helmet
        ((0, -0.1, 2.2), (0.15, 0.09, 0.06), 0.01),  # its brow band
        ((0.1, -0.1, 2.1), (0.05, 0.06, 0.09), 0.01),  # cheek guards
        ((-0.1, -0.1, 2.1), (0.05, 0.06, 0.09), 0.01),
        ((0, -0.17, 2.28), (0, 0.2, 2.42), 0.035, 0.03, 0.02),  # the crest
        ((0, -0.04, 2.46), (0, 0.24, 2.34), 0.04, 0.03, 0.02),
        ((0.05, -0.15, 2.16), (0.028, 0.03, 0.02), -0.008),  # eyes, deep-set under the brow
        ((-0.05, -0.15, 2.16), (0.028, 0.03, 0.02), -0.008),
        ((0, -0.14, 2.15), (0, -0.17, 2.08), 0.014, 0.02, 0.01),  # nose
        ((0, -0.13, 2.03), (0.045, 0.02, 0.02), 0.01),  # the beard's chin
        ((0, -0.12, 2.0), (0, -0.1, 1.9), 0.05, 0.03, 0.02),
        ((0, 0.2, 1.9), (0, 0.24, 0.08), 0.28, 0.4, 0.1),  # the cloak behind
        ((o * 0.42, -0.02, 1.78), (o * 0.47, -0.08, 1.36), 0.095, 0.08, 0.03),  # outer arm, down at the side
        ((o * 0.47, -0.08, 1.36), (o * 0.3, -0.24, 1.3), 0.075, 0.06, 0.02),  # its forearm to the dagger
        ((o * 0.42, -0.14, 1.34), (0.09, 0.09, 0.07), 0.02),  # the vambrace
        ((o * 0.27, -0.26, 1.3), (0.07, 0.07, 0.07), 0.02),  # its fist on the dagger's pommel
        ((o * 0.25, -0.24, 1.22), (o * 0.22, -0.2, 0.9), 0.035, 0.022, 0.01),  # the sheathed dagger
    ]
    with placed(seed=f"guardian {side}") as statue:
        sculpt(parts, statue_stone(), cell=0.012, mirror=False, roughness=0.002)
        # A low square plinth with a moulded edge.
        box(-0.55, 0.55, -0.5, 0.5, -0.2, 0.12, fountains.weathered_stone(), 0.03)
        box(-0.5, 0.5, -0.45, 0.45, 0.12, 0.18, fountains.weathered_stone(), 0.02)
    return statue


def sword_arm(number):
    """The guardian's sword arm in world space, from the shoulder the game turns it about to the fist at the
    sword's grip: the upper arm down the side, the forearm across the body."""
    spec = ARMS[number]
    shoulder = at(*spec.shoulder, STATUE_DEPTH)
    hand = at(*spec.hand, STATUE_DEPTH - 0.32)
    towards_gate = 1 if number == 1 else -1
    elbow = at(spec.shoulder[0] - towards_gate * 6, 302, STATUE_DEPTH - 0.3)
    parts = [
        (tuple(shoulder), (0.13, 0.13, 0.11), 0.03),  # the pauldron
        (tuple(shoulder + Vector((0, 0, -0.05))), tuple(elbow), 0.085, 0.07, 0.03),
        (tuple(elbow), tuple(hand), 0.068, 0.055, 0.02),
        (tuple(hand), (0.07, 0.065, 0.065), 0.02),  # the fist round the grip
        (tuple(elbow + (hand - elbow) * 0.55), (0.085, 0.085, 0.06), 0.02),  # the vambrace
    ]
    with placed(seed=f"sword arm {number}") as arm:
        sculpt(parts, statue_stone(), cell=0.01, mirror=False, roughness=0.002)
    return arm


def sword(number):
    """A great iron sword in the guardian's fist, raised across its body and leaning towards the gate: a
    ridged blade, a broad cross-guard, a bound grip and a round pommel, its flat towards the viewer."""
    spec = ARMS[number]
    towards_gate = 1 if number == 1 else -1
    lean = np.radians(SWORD_LEAN)
    depth = STATUE_DEPTH - 0.32
    hilt = at(*spec.hand, depth)
    point = at(
        spec.hand[0] + towards_gate * SWORD_UNITS * np.sin(lean),
        spec.hand[1] - SWORD_UNITS * np.cos(lean),
        depth,
    )
    along = (point - hilt).normalized()
    facing = (at(*spec.hand, 0.5) - hilt).normalized()
    across = along.cross(facing).normalized()
    facing = across.cross(along).normalized()
    iron = materials.surface([(0.2, 0.2, 0.21), (0.36, 0.36, 0.37)], 0.32, 20, 4, metal=0.9, bump=0.004)
    grip_material = materials.surface([(0.12, 0.07, 0.04), (0.2, 0.12, 0.07)], 0.7, 60, 3, bump=0.01)
    length = (point - hilt).length
    stations = np.linspace(0.0, 1.0, 24)
    points, faces = [], []
    for index, t in enumerate(stations):
        start = 0.17
        middle = hilt + along * (start + (length - start) * t)
        half = 0.075 * (1 - t**3) * (1 - 0.25 * t) + 0.002
        ridge = 0.02 * (1 - t) + 0.002
        points += [
            tuple(middle - across * half),
            tuple(middle - facing * ridge),
            tuple(middle + across * half),
            tuple(middle + facing * ridge),
        ]
        if index:
            base = 4 * (index - 1)
            for corner in range(4):
                a, b = base + corner, base + (corner + 1) % 4
                faces.append((a, b, b + 4, a + 4))
    with placed(seed=f"sword {number}") as made:
        mesh(points, faces, iron, smooth_angle=20)
        guard = hilt + along * 0.17
        tube(
            [tuple(guard - across * 0.26), tuple(guard), tuple(guard + across * 0.26)],
            [0.03, 0.04, 0.03],
            iron,
            0,
            10,
        )
        for end in (-1, 1):
            ball(tuple(guard + across * 0.27 * end), 0.04, iron)
        tube([tuple(hilt - along * 0.14), tuple(hilt + along * 0.16)], 0.032, grip_material, 0, 10)
        ball(tuple(hilt - along * 0.19), (0.055, 0.055, 0.055), iron)
    return made


def gateway():
    """The gateway in the crag: jambs and a lintel of dressed stone whose faces stand a little proud of the
    doors, a worn threshold, and the two doors of oak planks on iron bands, studded. Returns (frame, left
    door, right door, threshold)."""
    stone = fountains.weathered_stone()
    inner = units_to_x(DOORS_MEET, GATE_DEPTH)
    left_edge = units_to_x(LEFT_DOOR[0], GATE_DEPTH)
    right_edge = units_to_x(RIGHT_DOOR[0], GATE_DEPTH)
    front = GATE_DEPTH - 0.16
    with placed(seed="gateway frame") as frame:
        # The jambs' inner faces stand 5 cm inside the doors' edges, so the doors tuck behind them.
        box(
            left_edge - 0.62, left_edge + 0.05, front, GATE_DEPTH + 0.7, THRESHOLD - 0.05, LINTEL, stone, 0.03
        )
        box(
            right_edge - 0.05,
            right_edge + 0.62,
            front,
            GATE_DEPTH + 0.7,
            THRESHOLD - 0.05,
            LINTEL,
            stone,
            0.03,
        )
        box(
            left_edge - 0.75,
            right_edge + 0.75,
            front - 0.04,
            GATE_DEPTH + 0.7,
            LINTEL,
            LINTEL + 0.62,
            stone,
            0.03,
        )
        # A keystone and the drip moulding over the lintel.
        box(inner - 0.22, inner + 0.22, front - 0.09, front + 0.2, LINTEL + 0.05, LINTEL + 0.72, stone, 0.02)
        box(
            left_edge - 0.85,
            right_edge + 0.85,
            front - 0.1,
            front + 0.3,
            LINTEL + 0.62,
            LINTEL + 0.74,
            stone,
            0.02,
        )
        for x in (left_edge - 0.3, right_edge + 0.3):  # the jambs' bases
            box(
                x - 0.36, x + 0.36, front - 0.07, front + 0.4, THRESHOLD - 0.05, THRESHOLD + 0.35, stone, 0.02
            )
    with placed(seed="gateway threshold") as threshold:
        box(
            left_edge - 0.9,
            right_edge + 0.9,
            GATE_DEPTH - 0.9,
            GATE_DEPTH + 0.6,
            -0.4,
            THRESHOLD,
            stone,
            0.02,
        )
        box(
            left_edge - 1.1,
            right_edge + 1.1,
            GATE_DEPTH - 1.45,
            GATE_DEPTH - 0.85,
            -0.4,
            THRESHOLD / 2,
            stone,
            0.02,
        )
    oak = materials.oak()
    dark = materials.surface([(0.05, 0.05, 0.05), (0.12, 0.11, 0.1)], 0.55, 30, 3, metal=0.8, bump=0.006)
    doors = []
    for x0, x1, seed in ((left_edge - 0.06, inner, "left door"), (inner, right_edge + 0.06, "right door")):
        with placed(seed=seed) as door:
            planks = 5
            for plank in range(planks):
                a = x0 + (x1 - x0) * plank / planks
                b = x0 + (x1 - x0) * (plank + 1) / planks
                tint = (0.85 + 0.1 * ((plank * 7 + len(seed)) % 3),) * 3
                box(
                    a + 0.004,
                    b - 0.004,
                    GATE_DEPTH,
                    GATE_DEPTH + 0.09,
                    THRESHOLD,
                    LINTEL + 0.04,
                    oak,
                    0.012,
                    tint=tint,
                )
            for z in (THRESHOLD + 0.45, (THRESHOLD + LINTEL) / 2, LINTEL - 0.45):
                box(x0 + 0.02, x1 - 0.02, GATE_DEPTH - 0.025, GATE_DEPTH, z - 0.06, z + 0.06, dark, 0.008)
                for stud in np.linspace(x0 + 0.1, x1 - 0.1, 5):
                    ball((stud, GATE_DEPTH - 0.03, z), (0.022, 0.018, 0.022), dark)
            # A great ring pull on each leaf near the meeting edge.
            edge = x1 - 0.2 if x1 <= inner + 1e-6 else x0 + 0.2
            z = THRESHOLD + 1.05
            ball((edge, GATE_DEPTH - 0.03, z + 0.1), (0.05, 0.03, 0.05), dark)
            ring_points = [
                (edge + 0.1 * np.sin(t), GATE_DEPTH - 0.05, z - 0.1 * np.cos(t) - 0.0)
                for t in np.linspace(0, 2 * np.pi, 17)
            ]
            tube(ring_points, 0.014, dark, 1, 8)
        doors.append(door)
    return frame, doors[0], doors[1], threshold


def cleft():
    """Beyond the gate: a stair cut up the cleft between two rock walls, climbing to the focus of the zoom."""
    top = at(*INTO_THE_GATE, GATE_DEPTH + 9)
    steps = 20
    rise = (top.z - THRESHOLD) / steps
    going = (top.y - GATE_DEPTH - 0.7) / steps
    with placed(
        (units_to_x(DOORS_MEET, GATE_DEPTH), GATE_DEPTH + 0.7, THRESHOLD - rise * 0.9), seed="cleft stair"
    ):
        island.stone_steps(steps, 2.3, rise, going)
    with placed(seed="cleft walls"):
        island.cliff(
            [(-1.35, top.y + 3), (-1.2, GATE_DEPTH + 4), (-1.4, GATE_DEPTH + 0.6)], 9, THRESHOLD - 1, 0.5
        )
        island.cliff(
            [(1.4, GATE_DEPTH + 0.6), (1.25, GATE_DEPTH + 4), (1.4, top.y + 3)], 9, THRESHOLD - 1, 0.5
        )
        # The summit's green shoulder where the stair comes out.
        height = island.rolling(lambda x, y: top.z - 0.3 + 0.02 * (y - top.y) ** 1.5 * (y > top.y), 0.15)
        island.ground(-5, 5, top.y - 0.6, top.y + 25, height, materials.turf(), 0.15)
        island.grass((-3, 3, top.y - 0.4, top.y + 6), height, 0.25, 6000, clump=0.4)


def crag():
    """The crag the gateway is cut in: rock faces either side and over the lintel, ivy and grass in its
    ledges, the mountain's green flank beyond."""
    stone = materials.rock()
    front = GATE_DEPTH + 0.6
    with placed(seed="crag"):
        island.cliff(
            [(-1.9, front), (-5, front + 0.5), (-9, front + 2.5), (-16, front + 7)], 7.5, -1, 0.7, 0.15
        )
        island.cliff([(16, front + 7), (9, front + 2.5), (5, front + 0.5), (1.9, front)], 7.2, -1, 0.7, 0.15)
        island.cliff([(2.2, front + 0.3), (-2.2, front + 0.3)], 4.0, LINTEL + 0.6, 0.5, 0.08)
        for x, y, z, size, seed in (
            (-2.6, front - 0.2, 0.2, (1.6, 1.2, 1.3), "crag foot left"),
            (2.7, front - 0.2, 0.2, (1.5, 1.2, 1.2), "crag foot right"),
            (0.2, front + 0.4, LINTEL + 2.8, (3.6, 1.6, 1.8), "crag top"),
            (-4.4, front + 0.9, 5.2, (2.6, 1.8, 1.8), "crag shoulder left"),
            (4.6, front + 0.9, 5.4, (2.4, 1.8, 1.8), "crag shoulder right"),
        ):
            with placed((x, y, z), seed=seed):
                island.boulder(size, stone)
    with placed(seed="crag ivy"):
        island.ivy(
            [(-1.9, front - 0.05, LINTEL + 1.4), (-2.6, front - 0.05, 3.0), (-3.2, front + 0.1, 1.2)], 0.3
        )
        island.ivy([(2.0, front - 0.05, LINTEL + 1.6), (2.8, front, 2.6), (3.4, front + 0.2, 0.9)], 0.28)
        island.ivy(
            [
                (-1.6, front - 0.1, LINTEL + 0.9),
                (0.0, front - 0.1, LINTEL + 1.1),
                (1.7, front - 0.1, LINTEL + 0.9),
            ],
            0.18,
            250,
        )


def landing():
    """The head of the steps: a paved landing before the gate, turf and tufts at its sides."""

    def height(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        return 0.15 * np.maximum(np.abs(x) - 3.2, 0) + 0.1 * np.maximum(y - GATE_DEPTH, 0)

    lumpy = island.rolling(height, 0.05)
    island.ground(-9, 9, 2.5, GATE_DEPTH + 1, lumpy, materials.turf(), 0.1)
    with placed((0, 0, 0.01), seed="landing"):
        rng = np.random.default_rng(12)
        y = 2.8
        while y < GATE_DEPTH - 1.4:
            depth = rng.uniform(0.55, 0.8)
            x = -3.1
            while x < 3.1:
                width = rng.uniform(0.6, 1.1)
                tint = (rng.uniform(0.85, 1.1),) * 3
                island.rough_block(
                    x + 0.01,
                    min(x + width, 3.1) - 0.01,
                    y + 0.01,
                    y + depth - 0.01,
                    -0.2,
                    0.02 + rng.uniform(0, 0.015),
                    materials.dressed_stone(),
                    0.01,
                    tint,
                )
                x += width
            y += depth
    with placed(seed="landing grass"):
        island.grass((-9, -3.0, 2.5, GATE_DEPTH + 0.5), lumpy, 0.28, 20000, clump=0.4)
        island.grass((3.0, 9, 2.5, GATE_DEPTH + 0.5), lumpy, 0.28, 20000, clump=0.4)
        island.tufts([(-3.05, 3.4), (3.1, 4.6), (-2.9, 6.2), (2.95, 6.8), (-1.8, 7.3), (1.9, 7.4)], lumpy)
    for number, (x, y, size) in enumerate(
        ((-6.2, 6.5, 0.9), (6.5, 6.8, 1.0), (-7.5, 4.2, 0.7), (7.2, 4.0, 0.8))
    ):
        with placed((x, y, float(lumpy(x, y))), seed=f"gate shrub {number}"):
            island.shrub(size, flowers=(0.95, 0.82, 0.3) if number % 2 else None)
    island.land(
        lambda x, y: 0.15 * np.maximum(np.abs(x) - 3.2, 0) + 0.1 * np.maximum(y - GATE_DEPTH, 0) * 0,
        12,
        3000,
        70,
        materials.turf(),
    )


def build():
    camera((0, 0, 1.6), turn=0, focal=FOCAL, horizon=HORIZON)
    island.painted_sky()
    island.morning_sun(azimuth=-58, elevation=32)
    frame, left_door, right_door, _ = gateway()
    cleft()
    crag()
    landing()
    statues = {}
    for number, side in ((1, 1), (2, -1)):
        spec = ARMS[number]
        centre_x = spec.shoulder[0] - side * 62  # the sword shoulder is the one towards the gate
        foot = Vector((units_to_x(centre_x, STATUE_DEPTH), STATUE_DEPTH, 0.0))
        with placed(tuple(foot)):
            body = guardian(side)
        statues[number] = SimpleNamespace(body=body, arm=sword_arm(number), sword=sword(number))
    return SimpleNamespace(frame=frame, left_door=left_door, right_door=right_door, statues=statues)


def exact_cutout(shoot, name, show, rectangle, hide=()):
    """A cut-out of `show` on exactly the given rectangle (units): a door the game places by its edge."""
    objects = [made for group in show for made in group]
    layer, _, _, _ = shoot._state(show, hide, None, 10, objects)
    for group in show:
        group.show()
    region = Rectangle.around(*rectangle)
    shape = shoot.coverage(objects, region)
    for group in show:
        group.hide()
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = region.pixels(k)
    rgba = np.dstack([layer.picture[top:bottom, left:right], (shape * 255 + 0.5).astype("u1")])
    shoot.output.save(name, np.ascontiguousarray(rgba))


def pivoted_cutout(shoot, name, show, pivot, share, rotation, beside=()):
    """A cut-out of `show`, turned back by the rest rotation the game gives it and cropped so that the screen
    point `pivot` falls at `share` of its width and height: the game turns it about there. Things `beside` are
    shown with it and hide what they cover of it (the fist round a sword's grip)."""
    objects = [made for group in show for made in group]
    layer, things, region, _ = shoot._state([*show, *beside], (), None, 8, objects)
    for group in [*show, *beside]:
        group.show()
    shape = shoot.coverage(objects, region)
    for group in [*show, *beside]:
        group.hide()
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = region.pixels(k)
    margin = int(400 * k)
    height, width = layer.picture.shape[:2]
    canvas = np.zeros((height + 2 * margin, width + 2 * margin, 4), "u1")
    canvas[top + margin : bottom + margin, left + margin : right + margin] = np.dstack(
        [layer.picture[top:bottom, left:right], (shape * 255 + 0.5).astype("u1")]
    )
    centre = (pivot[0] * k + margin, pivot[1] * k + margin)
    # The display turns pictures clockwise by their rotation; PIL turns them anticlockwise.
    turned = np.asarray(Image.fromarray(canvas, "RGBA").rotate(rotation, Image.BICUBIC, center=centre))
    rows, columns = np.nonzero(turned[..., 3] > 2)
    step = shoot.output.unit_step * k  # whole units that are whole pixels
    need_width = max((centre[0] - columns.min()) / share[0], (columns.max() + 1 - centre[0]) / (1 - share[0]))
    need_height = max((centre[1] - rows.min()) / share[1], (rows.max() + 1 - centre[1]) / (1 - share[1]))
    crop_width = int(np.ceil(need_width / step) * step)
    crop_height = int(np.ceil(need_height / step) * step)
    x0 = int(round(centre[0] - share[0] * crop_width))
    y0 = int(round(centre[1] - share[1] * crop_height))
    shoot.output.save(name, np.ascontiguousarray(turned[y0 : y0 + crop_height, x0 : x0 + crop_width]))


@job
def gate():
    """The gate open, its two doors, the frame over them, and the guardians' arms and swords."""
    model = build()
    moving = [model.left_door, model.right_door] + [
        group for statue in model.statues.values() for group in (statue.arm, statue.sword)
    ]
    shoot = Shoot("island_mountain_gate", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_island_mountain_gate.jpg", hide=moving)
    exact_cutout(
        shoot,
        "images/objects/obj_island_mountain_gate_door_left.png",
        [model.left_door],
        (LEFT_DOOR[0], DOOR_TOP, DOORS_MEET, DOOR_BOTTOM),
    )
    exact_cutout(
        shoot,
        "images/objects/obj_island_mountain_gate_door_right.png",
        [model.right_door],
        (DOORS_MEET, DOOR_TOP, RIGHT_DOOR[0], DOOR_BOTTOM),
    )
    # The frame over the doors: the background's own pixels of the jambs and lintel.
    region = Rectangle.around(DOOR_MASK[0] - 220, DOOR_MASK[1] - 230, DOOR_MASK[0] + 220, DOOR_MASK[1] + 190)
    frame_objects = list(model.frame)
    shape = shoot.coverage(frame_objects, region)
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = region.pixels(k)
    full = np.zeros((*shoot.base.picture.shape[:2], 4), "u1")
    full[top:bottom, left:right] = np.dstack(
        [shoot.base.picture[top:bottom, left:right], (shape * 255 + 0.5).astype("u1")]
    )
    rows, columns = np.nonzero(shape > 1 / 255)
    covered = (
        region[0] + columns.min() / k,
        region[1] + rows.min() / k,
        region[0] + (columns.max() + 1) / k,
        region[1] + (rows.max() + 1) / k,
    )
    keep_centred(shoot, "images/objects/obj_island_mountain_gate_door_mask.png", full, covered, DOOR_MASK)
    for number, statue in model.statues.items():
        spec = ARMS[number]
        pivoted_cutout(
            shoot,
            f"images/objects/obj_island_mountain_gate_arm_{number}.png",
            [statue.arm],
            spec.shoulder,
            spec.pivot,
            spec.rotation,
        )
        pivoted_cutout(
            shoot,
            f"images/objects/obj_island_mountain_gate_sword_{number}.png",
            [statue.sword],
            spec.hand,
            SWORD_PIVOTS[number],
            spec.rotation,
            beside=[statue.arm],
        )
    shoot.write_places()
