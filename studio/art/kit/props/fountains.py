"""Props of the island trails: the stone monkeys in their three poses with a jaw that drops for the water,
their fountain basins, the old aqueduct, the wild beehive and its honeycomb, the bridge troll, and the green
that the trails run through (grass, ferns, shrubs, broad trees, palms and mossy rocks).

The monkeys are one sculpture with three pairs of arms: hands over the ears, over the mouth, over the eyes,
each held well away from the head's outline so the pose reads at a glance from across the clearing.
"""

from math import cos, pi, sin

import bmesh
import numpy as np
from mathutils import Vector, noise

from kit import world
from kit.materials import finish, surface
from kit.shapes import box, grid, lathe, mesh, sculpt, tube
from kit.world import placed

POSES = ("ears", "mouth", "eyes")


# ---- finishes


@finish
def weathered_stone():
    """Pale limestone gone grey-green with lichen and moss in its hollows."""
    return surface(
        [(0.14, 0.13, 0.1), (0.33, 0.31, 0.24), (0.2, 0.23, 0.13), (0.42, 0.39, 0.31)],
        0.92,
        11,
        6,
        bump=0.012,
        world_space=True,
        worn=True,
    )


@finish
def carved_stone():
    """The statues' finer-grained stone: pale, with dark weathering streaks and a little moss."""
    return surface(
        [(0.12, 0.11, 0.08), (0.3, 0.28, 0.22), (0.19, 0.21, 0.13), (0.38, 0.35, 0.28)],
        0.9,
        16,
        6,
        bump=0.006,
        world_space=True,
        worn=True,
    )


@finish
def masonry():
    """The aqueduct's warm sandstone blocks, sun-bleached."""
    return surface([(0.3, 0.23, 0.15), (0.56, 0.46, 0.32), (0.64, 0.55, 0.41)], 0.92, 1.6, 5, bump=0.05)


@finish
def crag():
    """Dark rock of the hillside, mossy on top."""
    return surface(
        [(0.05, 0.045, 0.035), (0.17, 0.15, 0.12), (0.1, 0.13, 0.05), (0.33, 0.3, 0.23)],
        0.95,
        (1.1, 1.1, 2.6),
        7,
        bump=0.2,
        world_space=True,
    )


@finish
def soil():
    return surface(
        [(0.04, 0.045, 0.014), (0.08, 0.11, 0.025), (0.14, 0.15, 0.04)], 0.98, 1.2, 5, world_space=True
    )


@finish
def gravel():
    return surface(
        [(0.16, 0.13, 0.08), (0.4, 0.33, 0.22), (0.3, 0.25, 0.17)], 0.95, 30, 5, bump=0.02, world_space=True
    )


@finish
def bark():
    return surface(
        [(0.02, 0.016, 0.011), (0.09, 0.07, 0.045), (0.05, 0.045, 0.03)], 0.95, (2, 16, 16), 4, bump=0.03
    )


@finish
def leaves():
    return surface([(0.025, 0.06, 0.012), (0.075, 0.135, 0.02), (0.19, 0.23, 0.035)], leaf=0.35)


@finish
def grass_blades():
    return surface([(0.04, 0.09, 0.014), (0.13, 0.2, 0.03), (0.36, 0.33, 0.09)], leaf=0.35)


@finish
def dry_leaves():
    return surface([(0.08, 0.035, 0.012), (0.4, 0.2, 0.04)], leaf=0.05)


@finish
def pink_flowers():
    return surface([(0.45, 0.02, 0.06), (0.8, 0.13, 0.2)], leaf=0.2)


@finish
def white_flowers():
    return surface([(0.8, 0.55, 0.05), (0.85, 0.8, 0.7), (0.8, 0.75, 0.8)], leaf=0.1)


@finish
def running_water():
    """Bright moving water: a glossy sheet, greenish in its depth."""
    return surface([(0.05, 0.14, 0.15), (0.3, 0.45, 0.45)], 0.05, (2, 2, 30), 3, specular=0.9, bump=0.004)


@finish
def pool_water():
    return surface([(0.02, 0.07, 0.08), (0.08, 0.17, 0.16)], 0.04, 4, 4, specular=0.8, bump=0.002)


@finish
def troll_skin():
    """Mossy, warty green-grey hide, like a boulder that grew a face."""
    return surface(
        [(0.1, 0.13, 0.06), (0.22, 0.26, 0.12), (0.3, 0.27, 0.15), (0.17, 0.2, 0.09)],
        0.8,
        14,
        6,
        bump=0.01,
        worn=True,
    )


@finish
def troll_cloth():
    return surface([(0.17, 0.09, 0.04), (0.33, 0.2, 0.09)], 0.95, (30, 30, 4), 5, bump=0.01)


@finish
def eye_white():
    return surface((0.75, 0.72, 0.6), 0.3)


@finish
def eye_dark():
    return surface((0.02, 0.015, 0.01), 0.1, specular=0.8)


@finish
def mouth_dark():
    return surface((0.09, 0.02, 0.02), 0.6)


@finish
def tooth():
    return surface((0.7, 0.64, 0.48), 0.5)


@finish
def honey():
    return surface([(0.45, 0.2, 0.01), (0.85, 0.5, 0.06)], 0.15, 20, 3, specular=0.7, bump=0.003)


@finish
def comb_wax():
    return surface([(0.5, 0.32, 0.06), (0.72, 0.52, 0.17)], 0.5, 30, 3, bump=0.004)


# ---- the green


def unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


def foliage(points, size, material=None, tone=0.5, up=0.7):
    """A leaf (a small tilted quad) at each point, facing mostly upwards."""
    rng = world.chance.numbers()
    count = len(points)
    normals = unit(unit(rng.normal(size=(count, 3))) + [0, 0, up])
    along = unit(np.cross(normals, rng.normal(size=(count, 3)))) * size * rng.uniform(0.6, 1.2, (count, 1))
    across = np.cross(normals, along) * 0.55
    corners = np.stack(
        [points - along, points + across - along * 0.15, points + along, points - across - along * 0.15], 1
    )
    tones = np.repeat(np.broadcast_to(tone, count) + rng.normal(0, 0.2, count), 4)
    pattern = np.c_[tones, tones, tones]
    return mesh(
        corners.reshape(-1, 3),
        np.arange(count * 4).reshape(-1, 4),
        material or leaves(),
        smooth_angle=0,
        pattern=pattern,
    )


def ball_of(centre, radius, count):
    """Points filling a ball, denser towards its skin: a crown of leaves."""
    rng = world.chance.numbers()
    return np.asarray(centre) + unit(rng.normal(size=(count, 3))) * rng.random((count, 1)) ** 0.4 * radius


def broad_tree(height=7, leaf_size=0.07, leaves_per_tuft=420):
    """A spreading island tree: a forked trunk and branches, each tip a tuft of leaves."""
    rng = world.chance.numbers()
    tufts, tones = [], []

    def branch(start, direction, length, radius, depth):
        end = start + direction * length
        wobble = [Vector(rng.normal(0, 0.1, 3)) * length for _ in range(2)]
        tube(
            [
                start,
                start + direction * length * 0.35 + wobble[0],
                start + direction * length * 0.7 + wobble[1],
                end,
            ],
            [radius * (1.6 if depth == 0 else 1), radius * 0.9, radius * 0.8, radius * 0.66],
            bark(),
            2 if depth < 2 else 1,
            10 if depth < 2 else 4,
        )
        if depth > 2:
            tufts.append(
                ball_of(end, np.array([1, 1, 0.55]) * height * rng.uniform(0.06, 0.11), leaves_per_tuft)
            )
            tones.append(np.full(leaves_per_tuft, rng.uniform(0.25, 0.8)))
        if depth < 4:
            spin = rng.uniform(0, 6)
            for fork in range(3):
                side = Vector((cos(spin + fork * 2.1), sin(spin + fork * 2.1), 0))
                new = (direction + side * rng.uniform(0.5, 1.15) + Vector((0, 0, 0.25))).normalized()
                branch(end, new, length * rng.uniform(0.6, 0.85), radius * 0.6, depth + 1)

    branch(Vector((0, 0, -0.2)), Vector((0, 0, 1)), height * 0.33, height * 0.036, 0)
    foliage(np.concatenate(tufts), leaf_size, tone=np.concatenate(tones))


def shrub(flowers=None, size=1.0):
    """A round shrub of leaf clumps, perhaps in flower."""
    rng = world.chance.numbers()
    for _ in range(14):
        centre = np.array([rng.uniform(-0.6, 0.6), rng.uniform(-0.6, 0.6), rng.uniform(0.2, 0.8)]) * size
        foliage(ball_of(centre, 0.36 * size, int(420 * size)), 0.045 * size, tone=rng.uniform(0.2, 0.75))
        if flowers is not None:
            foliage(ball_of(centre, 0.41 * size, 60), 0.03 * size, flowers)


def fern_clump(size=1.0, fronds=9):
    """Arching fronds of small leaflets."""
    rng = world.chance.numbers()
    for index in range(fronds):
        angle = index * 2 * pi / fronds + rng.uniform(-0.3, 0.3)
        length = size * rng.uniform(0.6, 1.0)
        t = np.linspace(0, 1, 40)
        spine = np.c_[
            cos(angle) * t * length, sin(angle) * t * length, (np.sin(t * 2.4) * 0.45 - t * 0.15) * length
        ]
        leaflets = np.repeat(spine, 2, 0) + rng.normal(0, 0.03 * size, (80, 3))
        foliage(leaflets, 0.05 * size * (1.2 - np.repeat(t, 2))[:, None] ** 0 * 1.0, tone=0.45, up=1.5)


def palm(height=8):
    """A leaning palm with a ringed trunk and a crown of long fronds."""
    rng = world.chance.numbers()
    rings = np.linspace(0.19, 0.1, 40) * (1 + 0.08 * (np.arange(40) % 2))
    tube([(0, 0, 0), (0.5, 0, height * 0.3), (1.1, 0, height * 0.7), (1.2, 0, height)], rings, bark(), 4)
    for index in range(22):
        turn = index * 137.5
        droop = rng.uniform(-35, 25)
        length = rng.uniform(2.4, 3.2)
        with placed((1.2, 0, height), turn, tilt=0, roll=droop):
            t = np.linspace(0, 1, 44)
            spine = np.c_[t * length, 0 * t, np.sin(t * 1.2) * 0.22 * length - t * t * 0.4 * length]
            sides = np.concatenate([spine + [0, w, -0.02] for w in (-0.09, 0.09)])
            widths = np.concatenate([np.sin(t * pi) * 0.32 + 0.02] * 2)
            points = sides + np.c_[0 * widths, np.sign(sides[:, 1]) * widths, 0 * widths]
            foliage(points, 0.14, tone=rng.uniform(0.3, 0.7), up=2)


def rock(size=(1, 1, 1), material=None):
    """A boulder: an icosphere cut by random planes and roughened."""
    rng = world.chance.numbers()
    shape = bmesh.new()
    bmesh.ops.create_icosphere(shape, subdivisions=4, radius=1)
    points = np.array([v.co[:] for v in shape.verts])
    offset = Vector(rng.uniform(0, 50, 3))
    for cut in unit(rng.normal(size=(22, 3))):
        points -= np.maximum(points @ cut - rng.uniform(0.55, 0.9), 0)[:, None] * cut * 0.92
    points *= (
        1
        + 0.13 * np.array([noise.fractal(Vector(p * [2, 2, 4]) + offset, 0.9, 2, 5) for p in points])[:, None]
    )
    faces = np.array([[v.index for v in f.verts] for f in shape.faces])
    return mesh(points * size, faces, material or crag(), smooth_angle=180)


def grass(points, heights, width, tones):
    """Blades of grass: a bent five-point blade at each point."""
    rng = world.chance.numbers()
    count = len(points)
    angle = rng.uniform(0, 7, count)
    lean = np.c_[np.cos(angle), np.sin(angle), 0 * angle]
    side = np.c_[-lean[:, 1], lean[:, 0], 0 * angle] * width[:, None]
    heights = heights[:, None]
    bend = lean * heights * rng.uniform(0.1, 0.9, (count, 1))
    up = heights * [0, 0, 1]
    middle = points + up * 0.6 + bend * 0.3
    tip = points + up + bend
    index = np.arange(count)[:, None] * 5
    shade = np.repeat(tones[:, None] + [-0.2, -0.2, 0, 0, 0.15], 1).ravel()
    return mesh(
        np.stack([points - side, points + side, middle + side * 0.8, middle - side * 0.8, tip], 1).reshape(
            -1, 3
        ),
        (index + [0, 1, 2, 0, 2, 3, 3, 2, 4]).reshape(-1, 3),
        grass_blades(),
        smooth_angle=0,
        pattern=np.c_[shade, shade, shade],
    )


def ivy(top, strands, length, leaf, spread):
    """Ivy hanging down a wall from `top`."""
    rng = world.chance.numbers()
    for strand in range(strands):
        reach = rng.uniform(0.2, 1) * length
        t = rng.random(int(reach / leaf * 9)) ** 1.4
        hanging = (
            np.asarray(top)
            + [rng.uniform(-spread, spread), 0, 0]
            + np.c_[np.sin(t * 5 + strand) * leaf, 0 * t, -t * reach]
            + rng.normal(0, leaf * 1.1, (len(t), 3)) * (1.2 - t[:, None])
        )
        foliage(hanging, leaf, tone=0.4, up=0.2)


# ---- the aqueduct


def aqueduct(arches, span, top, depth=1.3, course=0.3):
    """Arches of masonry blocks along +x, the first centred at the origin: springing at z=0, the channel's lip
    at z=top, piers running down to z=-9. The channel on top is dry until the fountains run."""
    rng = world.chance.numbers()
    radius = span * 0.37

    def block(x0, x1, z0, z1, proud=0.0):
        shade = rng.uniform(0.7, 1.1)
        box(
            x0 + 0.008,
            x1 - 0.008,
            -proud - rng.uniform(0, 0.045),
            depth + proud,
            z0 + 0.008,
            z1 - 0.008,
            masonry(),
            0.025,
            (shade, shade * rng.uniform(0.94, 1), shade * rng.uniform(0.88, 1)),
            1,
        )

    for arch in range(arches):
        with placed((arch * span, 0, 0)):
            for stone in range(13):  # the voussoirs round the arch
                with placed(roll=-83 + stone * 13.85):
                    block(-0.145, 0.145, radius, radius + 0.4, 0.07)
            # The spandrel between this arch and the next, course by course.
            for row, z in enumerate(np.arange(0, top - 0.5, course)):
                clear = np.sqrt(max(0.0, (radius + 0.12) ** 2 - z * z))
                joints = np.linspace(
                    clear, span - clear, max(2, round((span - 2 * clear) / 0.6) + row % 2 + 1)
                )
                for left, right in zip(joints, joints[1:]):
                    block(left, right, z, z + course)
            block(radius - 0.1, span - radius + 0.1, -0.18, 0, 0.14)  # the impost
            for row, z in enumerate(np.arange(-0.18, -9, -0.38)):  # the pier below it
                joint = span / 2 + (row % 2 - 0.5) * 0.22
                block(radius, joint, z - 0.38, z)
                block(joint, span - radius, z - 0.38, z)
            for left in np.arange(4) * span / 4 - span / 2:  # the channel's cornice and lip
                block(left, left + span / 4, top - 0.62, top - 0.47, 0.16)
                block(left, left + span / 4, top - 0.47, top - 0.13, 0.02)
                block(left, left + span / 4, top - 0.13, top + rng.uniform(-0.03, 0.02), 0.12)


# ---- the monkey statue


def _monkey_body():
    """The seated monkey less its arms and jaw: haunches, belly, chest, head with brow, ears and muzzle."""
    return [
        ((0, 0.06, 0.33), (0.29, 0.25, 0.31), 0.05),  # haunches
        ((0, 0.04, 0.66), (0.26, 0.2, 0.26), 0.12),  # chest
        ((0, -0.08, 0.36), (0.2, 0.17, 0.2), 0.05),  # belly
        ((0.1, -0.1, 0.7), (0.11, 0.07, 0.09), 0.04),  # pectorals
        ((0, 0.03, 0.8), (0, 0, 1), 0.13, 0.12, 0.06),  # neck
        ((0.14, 0.04, 0.17), (0.31, -0.26, 0.43), 0.15, 0.09, 0.04),  # thigh
        ((0.31, -0.27, 0.43), (0.17, -0.33, 0.08), 0.088, 0.055, 0.02),  # shin
        ((0.17, -0.36, 0.04), (0.075, 0.12, 0.05), 0.03),  # foot
        *[
            ((0.125 + i * 0.034, -0.41, 0.05), (0.105 + i * 0.048, -0.5, 0.022), 0.022, 0.019, 0.006)
            for i in range(4)
        ],  # toes over the pedestal's edge
        ((0.2, 0.03, 0.8), (0.3, -0.02, 0.74), 0.115, 0.1, 0.06),  # shoulder
        ((0, 0, 1.15), (0.205, 0.2, 0.205), 0.012),  # skull
        ((0.1, -0.05, 1.04), (0.105, 0.11, 0.11), 0.04),  # cheeks
        ((0.062, -0.175, 1.165), (0.085, 0.05, 0.09), -0.015),  # eye sockets
        ((0.055, -0.11, 1.16), (0.082, 0.062, 0.088), 0.008),
        ((0, -0.18, 1.075), (0.112, 0.11, 0.06), 0.025),  # muzzle, upper lip
        ((0.012, -0.19, 1.205), (0.065, -0.187, 1.226), 0.02, 0.023, 0.012),  # brow ridge
        ((0.065, -0.187, 1.226), (0.125, -0.15, 1.195), 0.023, 0.016, 0.012),
        ((0.062, -0.185, 1.165), (0.042, 0.035, 0.032), -0.01),  # eyes
        ((0.062, -0.155, 1.165), (0.033, 0.033, 0.028), 0.003),
        ((0.062, -0.158, 1.184), (0.038, 0.036, 0.016), 0.003),
        ((0.06, -0.193, 1.165), (0.016, 0.011, 0.016), -0.003),
        ((0, -0.175, 1.17), (0, -0.25, 1.105), 0.016, 0.027, 0.02),  # nose
        ((0.022, -0.255, 1.1), (0.024, 0.022, 0.018), 0.01),
        ((0.021, -0.277, 1.096), (0.011, 0.02, 0.009), -0.005),
        ((0.215, 0.03, 1.14), (0.05, 0.03, 0.07), 0.01),  # ear
        ((0.23, 0.01, 1.14), (0.03, 0.02, 0.045), -0.006),
        ((0, -0.2, 1.02), (0.07, 0.06, 0.03), -0.02),  # the mouth's hollow, behind the jaw
        ((0, -0.255, 0.32), (0.014, 0.02, 0.014), -0.01),  # navel
    ]


def _hand(wrist, towards, palm_normal, fingers=4):
    """A broad hand from `wrist` reaching `towards`, fingers together; the palm faces `palm_normal`."""
    wrist, towards, facing = (np.asarray(v, float) for v in (wrist, towards, palm_normal))
    reach = towards - wrist
    across = np.cross(reach, facing)
    across = across / np.linalg.norm(across) * 0.026
    parts = [(tuple(wrist + reach * 0.35), (0.05, 0.05, 0.05), 0.02)]
    for finger in range(fingers):
        base = wrist + reach * 0.5 + across * (finger - 1.5) * 1.15
        tip = towards + across * (finger - 1.5) * 1.2 + facing * 0.012
        parts.append((tuple(base), tuple(tip), 0.021, 0.016, 0.006))
    return parts


def _arms(pose):
    """Upper arm, forearm and hand for each pose, kept clear of the body so the silhouette tells the pose."""
    if pose == "ears":
        elbow, wrist, hand_to, palm_in = (
            (0.45, -0.14, 0.76),
            (0.29, -0.06, 1.02),
            (0.24, -0.02, 1.24),
            (-1, 0, 0),
        )
    elif pose == "mouth":
        elbow, wrist, hand_to, palm_in = (
            (0.42, -0.24, 0.74),
            (0.18, -0.31, 0.97),
            (-0.04, -0.3, 1.06),
            (0, 1, 0),
        )
    else:
        elbow, wrist, hand_to, palm_in = (
            (0.44, -0.22, 0.86),
            (0.2, -0.27, 1.08),
            (-0.02, -0.24, 1.2),
            (0, 1, 0),
        )
    return [
        ((0.22, 0.02, 0.8), elbow, 0.1, 0.07, 0.05),
        (elbow, wrist, 0.072, 0.05, 0.02),
        *_hand(wrist, hand_to, palm_in),
    ]


def _jaw():
    return [
        ((0, -0.185, 1.0), (0.085, 0.075, 0.042), 0.02),
        ((0, -0.16, 0.985), (0.1, 0.08, 0.04), 0.015),
        ((0, -0.235, 1.01), (0.06, -0.2, 1.03), 0.012, 0.014, -0.006),  # the lower lip's line
    ]


def monkey(pose, jaw=True):
    """The statue seated on its heels, facing -y, 1.3 m tall: body and arms in one sculpture, the jaw (if
    `jaw`) a piece of its own so that it can drop. Returns (statue, jaw) groups."""
    with placed(seed="monkey " + pose) as statue:
        sculpt(_monkey_body() + _arms(pose), carved_stone(), cell=0.005, roughness=0.0007)
        tube(
            [
                (0, 0.25, 0.1),
                (0.3, 0.3, 0.05),
                (0.47, 0.05, 0.04),
                (0.46, -0.2, 0.04),
                (0.36, -0.3, 0.04),
                (0.33, -0.18, 0.05),
            ],
            [0.05, 0.028],
            carved_stone(),
            3,
            14,
        )  # the tail curled round
    with placed(seed="monkey jaw") as lower_jaw:
        if jaw:
            sculpt(_jaw(), carved_stone(), cell=0.004)
    return statue, lower_jaw


def mouth_hollow():
    """The dark throat seen when the jaw drops."""
    return sculpt(
        [((0, -0.17, 1.0), (0.06, 0.05, 0.035), 0.01)], surface((0.03, 0.025, 0.02), 0.95), cell=0.004
    )


def water_spout(start, drop, width=0.05):
    """The water from the monkey's mouth: a falling ribbon that fans out into the basin."""
    t = np.linspace(0, 1, 24)
    # Thrown forward from the lips, then falling clear of the knees and the pedestal into the basin.
    path = [Vector(start) + Vector((0, -1.1 * t_, 0.06 * t_ - drop * t_ * t_)) for t_ in t]
    tube(path, list(np.linspace(width * 0.6, width * 1.4, len(path))), running_water(), 2, 10)


# ---- the fountain


def worn(point):
    """A point of a block's face nudged by noise, so that no two blocks are cut alike."""
    return point + noise.noise_vector(point * 5) * 0.011


def ashlar_ring(profile, blocks, material=None):
    """A ring of worn blocks turned from the (radius, height) `profile`."""
    rng = world.chance.numbers()
    profile = np.asarray(profile, float).reshape(-1, 2)
    centre = profile.mean(0)
    for index in range(blocks):
        shade = rng.uniform(0.75, 1.1)
        rows = []
        for step, t in enumerate([0.01, 0.03] + list(np.linspace(0.06, 0.94, 14)) + [0.97, 0.99]):
            angle = (index + t) * 2 * pi / blocks
            shrink = 0.9 if step in (0, 17) else 1
            ring = centre + (profile - centre) * shrink
            rows.append([worn(Vector((r * cos(angle), r * sin(angle), z))) for r, z in ring])
        grid(
            rows,
            material or weathered_stone(),
            tint=(shade, shade * rng.uniform(0.96, 1), shade * rng.uniform(0.9, 1)),
            smooth_angle=50,
        )


def fountain_basin(top):
    """The fluted pedestal rising to `top` (where the monkey sits) and the round basin of stone blocks about
    it; returns the basin's water level."""
    lathe(
        [
            0.62,
            0,
            0.62,
            0.3,
            0.5,
            0.34,
            0.4,
            0.42,
            0.36,
            0.55,
            0.42,
            top - 0.4,
            0.62,
            top - 0.3,
            0.7,
            top - 0.2,
            0.66,
            top - 0.17,
        ],
        weathered_stone(),
        sides=160,
        flutes=(20, 0.09),
        smooth=1,
    )
    ashlar_ring(
        [
            0,
            top,
            0.74,
            top,
            0.78,
            top - 0.04,
            0.78,
            top - 0.1,
            0.72,
            top - 0.13,
            0.72,
            top - 0.19,
            0,
            top - 0.19,
        ],
        7,
    )
    ashlar_ring([1.55, 0.4, 1.53, 0.47, 1.58, 0.53, 1.82, 0.53, 1.87, 0.47, 1.85, 0.4, 1.55, 0.4], 14)
    ashlar_ring([1.6, 0, 1.6, 0.4, 1.78, 0.4, 1.76, 0.22, 1.83, 0.17, 1.83, 0], 19)
    ashlar_ring([1.7, 0.1, 2.06, 0.1, 2.06, -0.05, 1.7, -0.05], 17)
    lathe([0, 0.21, 1.65, 0.2], gravel())  # the dry bed
    return 0.42


def dry_leaves_in_basin(radius=1.55, count=1500):
    rng = world.chance.numbers()
    points = ball_of((0, 0, 0), radius, count)
    points[:, 2] = 0.225
    keep = np.hypot(points[:, 0], points[:, 1]) > rng.uniform(0.5, 1.4, count)
    foliage(points[keep], 0.04, dry_leaves(), up=3)


def basin_water(level):
    """The filled basin's surface."""
    lathe([0, level, 1.62, level], pool_water(), sides=96)


# ---- the beehive and honeycomb


def honeycomb(width=0.16, height=0.2):
    """A slab of comb: a waxy frame of hexagonal cells, some capped, honey glistening in the open ones."""
    rng = world.chance.numbers()
    box(-width / 2, width / 2, -0.012, 0.012, 0, height, comb_wax(), 0.01)
    size = 0.026
    for row in range(int(height / (size * 1.5))):
        for column in range(int(width / (size * 1.73))):
            x = -width / 2 + size + column * size * 1.73 + (row % 2) * size * 0.87
            z = size + row * size * 1.5
            if x > width / 2 - size or rng.random() < 0.1:
                continue
            filled = rng.random() < 0.6
            lathe(
                [0, 0.012, size * 0.8, 0.012, size * 0.8, 0.026],
                honey() if filled else comb_wax(),
                (x, 0, z),
                sides=6,
                tilt=90,
            )
    sculpt([((0, -0.02, height * 0.2), (width * 0.45, 0.012, 0.03), 0.01)], honey(), cell=0.004, mirror=False)


def wild_hive(size=0.5):
    """Combs hanging in the hollow of an old trunk: curtains of wax, dark between."""
    with placed():
        for index, x in enumerate(np.linspace(-size * 0.3, size * 0.3, 4)):
            sculpt(
                [((x, 0, -size * 0.2), (0.025, size * 0.25, size * 0.38), 0.02)],
                comb_wax(),
                cell=0.01,
                mirror=False,
            )


# ---- the bridge troll


def troll_body():
    """The troll's great shoulders, arms folded on the parapet, and a rough tunic; he rises from under the
    bridge, so nothing below his chest is seen. Facing -y."""
    sculpt(
        [
            ((0, 0.05, 0.0), (0.72, 0.5, 0.55), 0.1),  # chest and belly
            ((0.55, 0.05, 0.35), (0.32, 0.3, 0.28), 0.15),  # shoulder
            ((0.7, 0.0, 0.3), (0.85, -0.3, -0.15), 0.22, 0.18, 0.08),  # upper arm
            ((0.85, -0.3, -0.15), (0.2, -0.55, -0.2), 0.18, 0.15, 0.06),  # forearm folded in front
            ((0.16, -0.58, -0.18), (0.15, 0.12, 0.11), 0.05),  # fist
            ((0, 0.1, 0.45), (0.3, 0.25, 0.2), 0.12),  # neck's hump
            # Room round him for the clay's blends, which swell past the parts: specks that carve nothing.
            ((0.0, 0.0, 1.1), (0.01, 0.01, 0.01), -0.001),
            ((1.4, 0.0, 0.0), (0.01, 0.01, 0.01), -0.001),
            ((0.0, -1.0, 0.0), (0.01, 0.01, 0.01), -0.001),
            ((0.0, 0.8, -0.9), (0.01, 0.01, 0.01), -0.001),
        ],
        troll_skin(),
        cell=0.018,
        roughness=0.002,
    )
    # A mossy shawl over his shoulders.
    rng = world.chance.numbers()
    shawl = ball_of((0, 0.1, 0.42), 0.5, 2600) * [1.7, 0.9, 0.35] + [0, 0, 0.28]
    foliage(
        shawl[shawl[:, 1] < 0.25],
        0.045,
        leaves(),
        tone=rng.uniform(0.2, 0.6, (shawl[:, 1] < 0.25).sum()),
        up=1.5,
    )


def troll_head():
    """His big round head: a potato nose, stubby tusks, mossy tufts, kind little eyes under a heavy brow and
    great floppy ears. Facing -y, centred on the origin; the mouth is a piece of its own (shut or open)."""
    parts = [
        ((0, 0, 0), (0.42, 0.38, 0.4), 0.05),  # head
        ((0, -0.1, -0.2), (0.4, 0.34, 0.26), 0.12),  # jowls
        ((0, -0.42, 0.06), (0.12, 0.12, 0.14), 0.05),  # nose
        ((0.09, -0.43, 0.0), (0.065, 0.065, 0.055), 0.03),  # its wings
        ((0.44, 0.02, 0.1), (0.12, 0.05, 0.2), 0.04),  # ear
        ((0.52, 0.0, 0.2), (0.66, -0.02, 0.36), 0.07, 0.02, 0.03),  # its floppy tip
        ((0.16, -0.32, 0.2), (0.085, 0.06, 0.065), -0.02),  # eye sockets
        ((0.2, -0.36, 0.29), (0.04, -0.37, 0.3), 0.035, 0.03, 0.03),  # brow ridge
        ((0.22, -0.33, 0.02), (0.08, 0.05, 0.05), 0.03),  # cheek bump
        ((0.28, -0.2, 0.3), (0.03, 0.03, 0.03), 0.01),  # warts
        ((-0.14, -0.3, 0.34), (0.025, 0.025, 0.025), 0.01),
        ((0, -0.4, -0.2), (0.17, 0.05, 0.05), -0.015),  # the mouth's groove
    ]
    sculpt(parts, troll_skin(), cell=0.012, mirror=False, roughness=0.0015)
    for side in (-1, 1):
        sculpt(
            [((side * 0.16, -0.33, 0.2), (0.058, 0.035, 0.048), 0.005)], eye_white(), cell=0.005, mirror=False
        )
        sculpt(
            [((side * 0.15, -0.36, 0.195), (0.026, 0.012, 0.03), 0.003)], eye_dark(), cell=0.004, mirror=False
        )
        sculpt(
            [((side * 0.11, -0.41, -0.22), (side * 0.13, -0.43, -0.1), 0.027, 0.012, 0.01)],
            tooth(),
            cell=0.005,
            mirror=False,
        )
    rng = world.chance.numbers()
    tufts = ball_of((0, 0.05, 0.36), 0.2, 500) * [1.3, 1.2, 0.4] + [0, 0, 0.22]
    foliage(tufts[rng.random(len(tufts)) < 0.8], 0.035, leaves(), up=1.2)


def troll_mouth(open_mouth):
    """His lips shut in a wide grin, or open in mid-word, dark inside with a glimpse of tongue."""
    if open_mouth:
        sculpt([((0, -0.37, -0.22), (0.15, 0.06, 0.075), 0.01)], mouth_dark(), cell=0.006, mirror=False)
        sculpt(
            [((0, -0.36, -0.27), (0.09, 0.05, 0.03), 0.01)],
            surface((0.35, 0.09, 0.08), 0.5),
            cell=0.006,
            mirror=False,
        )
        sculpt([((0, -0.38, -0.31), (0.16, 0.05, 0.035), 0.01)], troll_skin(), cell=0.008, mirror=False)
    else:
        sculpt(
            [
                ((0, -0.395, -0.2), (-0.14, -0.36, -0.17), 0.012, 0.01, 0.004),
                ((0, -0.395, -0.2), (0.14, -0.36, -0.17), 0.012, 0.01, 0.004),
            ],
            mouth_dark(),
            cell=0.005,
            mirror=False,
        )


def troll_eyelids():
    """His eyes shut: heavy lids over both eyes."""
    for side in (-1, 1):
        sculpt(
            [((side * 0.16, -0.335, 0.2), (0.066, 0.042, 0.055), 0.01)],
            troll_skin(),
            cell=0.005,
            mirror=False,
        )


def troll_eyebrows():
    """Two bushy brows of dry moss over the brow ridge, which he raises when he is pleased."""
    rng = world.chance.numbers()
    for side in (-1, 1):
        t = np.linspace(0, 1, 260)
        points = np.c_[
            side * (0.06 + 0.2 * t), np.full(260, -0.395) + 0.04 * t, 0.3 + 0.045 * np.sin(t * pi) - 0.02 * t
        ]
        points += rng.normal(0, 0.016, points.shape)
        foliage(points, 0.028, surface([(0.03, 0.035, 0.015), (0.12, 0.1, 0.05)], leaf=0.05), up=-2)


# ---- the trail's ground


class Ground:
    """The clearing's ground: a gentle green slope rising behind, a gravel path along `path` (screen points
    at ground level), and the basin's paved ring kept clear of grass."""

    def __init__(self, path_points, clear=(), rise=(15, 22, 2.6), shape=None):
        from scipy import ndimage
        from scipy.spatial import cKDTree

        from kit.view import at

        self.rng = world.chance.numbers()
        # One path, or several (a list of lists of points), each a smooth line through its points.
        paths = (
            path_points
            if len(path_points) and isinstance(path_points[0][0], (list, tuple))
            else [path_points]
        )
        lines = []
        for points in paths:
            if len(points) < 2:
                continue
            line = np.array([at(*p, z=0)[:2] for p in points])
            t = np.linspace(0, 1, len(line))
            fine = np.linspace(0, 1, 400)
            lines.append(np.c_[np.interp(fine, t, line[:, 0]), np.interp(fine, t, line[:, 1])])
        self.path = np.concatenate(lines) if lines else np.zeros((0, 2))
        self.tree = cKDTree(self.path) if len(self.path) else None
        self.clear = [(np.array(c[:2]), r) for c, r in clear]
        self.rise = rise
        self.shape = shape  # the land's own form (a shore, a slope), added to the gentle rise
        self.noise = ndimage.gaussian_filter(self.rng.standard_normal((256, 256)), 6)
        self.noise /= self.noise.std()

    def wobble(self, x, y, scale):
        from scipy import ndimage

        return ndimage.map_coordinates(self.noise, [x * scale, y * scale], order=1, mode="grid-wrap")

    def edge(self, x, y):
        """How far a point lies from the path or a cleared ring (negative inside)."""
        distance = np.full(np.shape(x), 99.0)
        if self.tree is not None:
            distance = self.tree.query(np.stack([x, y], -1))[0] - 0.75
        for centre, radius in self.clear:
            distance = np.minimum(distance, np.hypot(x - centre[0], y - centre[1]) - radius)
        return distance + self.wobble(x, y, 50) * 0.09

    def height(self, x, y):
        start, span, height = self.rise
        smooth = lambda t: np.clip(t, 0, 1) ** 2 * (3 - 2 * np.clip(t, 0, 1))  # noqa: E731
        land = (
            smooth(self.edge(x, y) * 2 + 0.3) * 0.07
            - 0.03
            + smooth((y - start) / span) * height
            + self.wobble(x, y, 4) * 0.15 * smooth((y - 13) / 9)
        )
        return land + (self.shape(x, y) if self.shape else 0)

    def point(self, x, y):
        return Vector((x, y, float(self.height(np.array([x]), np.array([y]))[0])))

    def under(self, sx, depth):
        from kit.view import at

        return self.point(at(sx, 0, depth).x, depth)

    def build(self, far=90, blades=230000, grass_depth=32):
        y, across = np.meshgrid(np.geomspace(2, far, 260), np.linspace(1.1, -1.1, 260))
        x = across * (y + 6)
        grid(np.dstack([x, y, self.height(x, y)]), soil(), smooth_angle=180)
        if len(self.path):  # gravel lies just under the soil, and shows where the path dips into it
            smooth = lambda t: np.clip(t, 0, 1) ** 2 * (3 - 2 * np.clip(t, 0, 1))  # noqa: E731
            bed = self.height(x, y) - smooth(self.edge(x, y) * 2 + 0.3) * 0.07 + 0.02
            grid(np.dstack([x, y, bed]), gravel(), smooth_angle=180)
        rng = self.rng
        depth = np.exp(rng.uniform(np.log(3.4), np.log(grass_depth), blades))
        x = rng.uniform(-0.72, 0.72, blades) * depth
        edge = self.edge(x, depth)
        keep = edge > rng.normal(0, 0.09, blades)
        points = np.c_[x, depth, self.height(x, depth)][keep]
        edge, tone = edge[keep], self.wobble(x[keep], depth[keep], 22)
        smooth = lambda t: np.clip(t, 0, 1) ** 2 * (3 - 2 * np.clip(t, 0, 1))  # noqa: E731
        heights = (0.07 + 0.17 * smooth(edge * 0.9) * smooth(tone * 0.4 + 0.6)) * rng.uniform(
            0.4, 1.5, len(edge)
        )
        grass(points, heights, 0.001 * points[:, 1], 0.5 + tone * 0.16 + rng.normal(0, 0.13, len(edge)))
        flowers = points[(points[:, 1] > 4.6) & (rng.random(len(points)) < 0.02) & (edge > 0.3)]
        foliage(flowers + [0, 0, 0.2] + rng.normal(0, 0.03, flowers.shape), 0.015, white_flowers())
        # Pebbles on the path.
        depth = np.exp(rng.uniform(np.log(3.4), np.log(14), 60000))
        x = rng.uniform(-0.7, 0.7, len(depth)) * depth
        on_path = self.edge(x, depth) < 0.05
        pebbles(np.c_[x, depth, 0 * x][on_path], 0.005 + rng.random(on_path.sum()) ** 7 * 0.028)


@finish
def pebble_stone():
    return surface([(0.12, 0.11, 0.09), (0.3, 0.25, 0.17), (0.43, 0.39, 0.31)], leaf=0.001)


def pebbles(points, radii):
    shape = bmesh.new()
    bmesh.ops.create_icosphere(shape, subdivisions=1, radius=1)
    corners = np.array([v.co[:] for v in shape.verts]) * [1, 1, 0.6]
    faces = [v.index for f in shape.faces for v in f.verts]
    count = len(points)
    rng = world.chance.numbers()
    shade = np.repeat(rng.random(count), len(corners))
    mesh(
        (
            points[:, None] + (corners + rng.normal(0, 0.13, (count, len(corners), 3))) * radii[:, None, None]
        ).reshape(-1, 3),
        (np.arange(count)[:, None] * len(corners) + faces).reshape(-1, 3),
        pebble_stone(),
        smooth_angle=180,
        pattern=np.c_[shade, shade, shade],
    )


class Stamp:
    """A prop built once and stamped about as cheap instances (trees, shrubs, rocks)."""

    def __init__(self, build, *arguments, seed="stamp"):
        import bpy

        with placed(seed=seed) as made:
            build(*arguments)
        self.collection = bpy.data.collections.new(seed)
        for thing in made:
            world.scene().collection.objects.unlink(thing)
            self.collection.objects.link(thing)

    def __call__(self, at, scale=1, turn=None):
        import bpy

        turn = world.chance.uniform(0, 360) if turn is None else turn
        with placed(at, turn, scale):
            holder = bpy.data.objects.new("stamp", None)
            world.scene().collection.objects.link(holder)
            holder.matrix_world = world.current()
            holder.instance_type = "COLLECTION"
            holder.instance_collection = self.collection
            world._made.append(holder)
            return holder


def island_green(ground, trees, shrubs, ferns, rocks, palms=()):
    """Stamp the clearing's planting: each list holds (screen x, depth, scale) at ground level, rocks
    (screen x, depth, (sx, sy, sz))."""
    broad = [Stamp(broad_tree, seed=f"tree {n}") for n in range(2)]
    bush = Stamp(shrub, seed="shrub")
    flowering = Stamp(shrub, pink_flowers(), seed="flowering shrub")
    fern = Stamp(fern_clump, seed="fern")
    boulders = [Stamp(rock, seed=f"rock {n}") for n in range(3)]
    palm_tree = Stamp(palm, seed="palm") if palms else None
    rng = world.chance
    for sx, depth, scale in trees:
        rng.choice(broad)(ground.under(sx, depth), scale)
    for sx, depth, scale in shrubs:
        (flowering if rng.random() < 0.2 else bush)(ground.under(sx, depth), scale)
    for sx, depth, scale in ferns:
        fern(ground.under(sx, depth), scale)
    for sx, depth, size in rocks:
        rng.choice(boulders)(ground.under(sx, depth) - Vector((0, 0, size[2] * 0.3)), size)
    for sx, depth, scale, turn in palms:
        palm_tree(ground.under(sx, depth), scale, turn)


# ---- a fountain's clearing

FOUNTAIN_FOCAL = 850
FOUNTAIN_HORIZON = 370
STATUE_DEPTH = 6.9
STATUE_FOOT_Y = 478  # the pedestal's top, on screen
JAW_DROP_UNITS = 12


def fountain_sky():
    from kit.lights import light, sky

    sky(
        [(0.85, 0.8, 0.7), (0.45, 0.6, 0.78), (0.22, 0.42, 0.72), (0.12, 0.28, 0.6)],
        [(0.55, 0.56, 0.62), (1.25, 1.12, 0.95)],
    )
    light((-7, -3.3, 3.9), 6.2, (1, 0.8, 0.55), 0.02, (0, 0, 0), kind="SUN")


def place_statue(statue, jaw, centre_x, jaw_y):
    """Stand the monkey on its pedestal so that its jaw's middle lies at (centre_x, jaw_y) on screen, its
    foot at STATUE_FOOT_Y; returns the foot's world point."""
    from kit.view import bounds, fit

    things = list(statue) + list(jaw)
    built = [made.matrix_world.copy() for made in things]
    top = 230.0
    for _ in range(6):
        for made, original in zip(things, built):  # fit places from where the model was built
            made.matrix_world = original
        foot = fit(things, (centre_x - 400, top, 800, STATUE_FOOT_Y - top), STATUE_DEPTH)
        _, jaw_top, _, jaw_bottom = bounds(jaw)
        middle = (jaw_top + jaw_bottom) / 2
        # The statue grows about its foot: scale the box so the jaw lands where the game wants it.
        top = STATUE_FOOT_Y - (STATUE_FOOT_Y - top) * (STATUE_FOOT_Y - jaw_y) / (STATUE_FOOT_Y - middle)
    return foot


def dropped(group, units, depth):
    """Copies of a group's meshes moved down by `units` on screen at `depth`."""
    drop = units * depth / FOUNTAIN_FOCAL
    copies = world.Group()
    for made in group:
        twin = made.copy()
        world.scene().collection.objects.link(twin)
        twin.matrix_world = made.matrix_world.copy()
        twin.matrix_world.translation.z -= drop
        world._made.append(twin)
        copies.append(twin)
    return copies


def fountain(number, painted, centre_x, jaw_y):
    """The monkey, its pedestal and basin; every pose's arms (only the painted one shown), the jaw up and
    dropped, the water. Returns the groups the pictures show and hide."""
    from types import SimpleNamespace

    arms = {}
    with placed(seed=f"fountain {number}") as statue:
        sculpt(_monkey_body(), carved_stone(), cell=0.005, roughness=0.0007)
        tube(
            [
                (0, 0.25, 0.1),
                (0.3, 0.3, 0.05),
                (0.47, 0.05, 0.04),
                (0.46, -0.2, 0.04),
                (0.36, -0.3, 0.04),
                (0.33, -0.18, 0.05),
            ],
            [0.05, 0.028],
            carved_stone(),
            3,
            14,
        )  # the tail curled round
        mouth_hollow()
    for pose in POSES:
        with placed(seed=f"arms {pose}") as arms[pose]:
            sculpt(_arms(pose), carved_stone(), cell=0.005, roughness=0.0007)
    with placed(seed="jaw") as jaw:
        sculpt(_jaw(), carved_stone(), cell=0.004)
    everything = list(statue) + [m for group in arms.values() for m in group]
    foot = place_statue(everything, jaw, centre_x, jaw_y)
    # fit moved the meshes it was given; the arms and jaw went with the statue.
    jaw_point = Vector(jaw[0].matrix_world.translation)
    lowered = dropped(jaw, JAW_DROP_UNITS, jaw_point.y)
    with placed((foot.x, foot.y, 0), seed="basin"):
        level = fountain_basin(foot.z)
        with placed(seed="dry leaves") as leaves_in_basin:
            dry_leaves_in_basin()
        with placed(seed="water") as water:
            basin_water(level)
    scale = lowered[0].matrix_world.to_scale().x
    mouth = Vector(lowered[0].matrix_world @ Vector((0, -0.24, 1.0)))
    with placed(seed="spout") as spout:
        water_spout(mouth, mouth.z - level, 0.035 * scale)
    water.extend(spout)
    return SimpleNamespace(
        statue=statue, arms=arms, jaw=jaw, lowered=lowered, water=water, leaves=leaves_in_basin, foot=foot
    )


def _centred_on(shoot, name, centre_y):
    """Grow a saved cut-out with clear rows so that its middle lies at `centre_y`, where the game stands it;
    the picture's pixels stay where they were rendered."""
    from PIL import Image

    from kit.places import Rectangle

    rectangle = shoot.pictures[name]
    left, top, right, bottom = rectangle
    step = shoot.output.unit_step
    half = max(centre_y - top, bottom - centre_y)
    half = np.ceil(half / step) * step + (step / 2 if (centre_y % step) else 0)
    new_top, new_bottom = centre_y - half, centre_y + half
    k = shoot.output.pixels_per_unit
    path = shoot.output.path(name)
    picture = np.array(Image.open(path).convert("RGBA"))
    grown = np.zeros((int(round((new_bottom - new_top) * k)), picture.shape[1], 4), "u1")
    offset = int(round((top - new_top) * k))
    grown[offset : offset + picture.shape[0]] = picture
    shoot.output.save(name, grown)
    shoot.pictures[name] = Rectangle((left, new_top, right, new_bottom))


def shimmer_frames(shoot, name_of, base_picture, water_mask, rectangle, seed):
    """Frames 2 to 5 of running water: the first frame's water with its glints moved, fading into it at the
    water's edges; the same rectangle as frame 1."""
    from scipy import ndimage

    k = shoot.output.pixels_per_unit
    left, top, right, bottom = (int(round(v * k)) for v in rectangle)
    patch = base_picture[top:bottom, left:right, :3].astype("f")
    mask = ndimage.gaussian_filter(water_mask.astype("f"), 1.5 * k)
    # Fading to nothing towards the rectangle's sides too, so open water shows no edge.
    rows, columns = np.mgrid[0 : mask.shape[0], 0 : mask.shape[1]] / np.array(mask.shape)[:, None, None]
    mask *= np.clip(np.minimum.reduce([rows, 1 - rows, columns, 1 - columns]) * 7, 0, 1)
    rng = np.random.default_rng(seed)
    from kit.places import Rectangle

    for frame in range(2, 6):
        sparkle = rng.random(patch.shape[:2]) ** 160
        sparkle = ndimage.gaussian_filter(sparkle, (1.2 * k, 0.4 * k)) * 14
        ripple = ndimage.gaussian_filter(rng.standard_normal(patch.shape[:2]), 2 * k) * 22
        light = (
            np.clip(sparkle, 0, 1)[..., None] * (np.array([255, 252, 240]) - patch) + ripple[..., None] * 0.6
        )
        picture = patch + light * mask[..., None]
        name = name_of(frame)
        shoot.output.save(name, np.clip(picture + 0.5, 0, 255).astype("u1"))
        shoot.pictures[name] = Rectangle(rectangle)


def shoot_fountain(number, model, painted, jaw_y, has_mask, samples=16, **look):
    """Every picture of a fountain's room from the current camera."""
    from kit.output import Shoot

    prefix = f"images/objects/obj_island_fountain_{number}_"
    shoot = Shoot(f"island_fountain_{number}", samples=samples, exposure=0.9, **look)
    others = [pose for pose in POSES if pose != painted]
    order = POSES.index(painted)
    lower, upper = POSES[(order + 1) % 3], POSES[(order + 2) % 3]
    shoot.background(
        f"images/scenes/scene_island_fountain_{number}.jpg",
        hide=[model.jaw, model.lowered, model.water] + [model.arms[p] for p in others],
    )
    base = shoot.base
    shoot.cutout(prefix + "mouth_move.png", show=[model.jaw], reach=8)
    alpha_from_shape(shoot, prefix + "mouth_move.png", [model.jaw])
    _centred_on(shoot, prefix + "mouth_move.png", jaw_y)
    if has_mask:
        # The hands over the mouth, cut from the background, so the jaw slides down behind them.
        from kit.places import Rectangle

        rectangle = shoot.pictures[prefix + "mouth_move.png"]
        region = Rectangle(rectangle)
        coverage = coverage_alone(shoot, list(model.arms[painted]), region)
        k = shoot.output.pixels_per_unit
        left, top, right, bottom = region.pixels(k)
        pixels = base.picture[top:bottom, left:right]
        shoot.output.save(
            prefix + "mouth_move_mask.png", np.dstack([pixels, (coverage * 255 + 0.5).astype("u1")])
        )
        shoot.pictures[prefix + "mouth_move_mask.png"] = region
    for pose in (lower, upper):
        shoot.patch(
            prefix + f"monkey_{pose}.jpg",
            show=[model.jaw, model.arms[pose]],
            hide=[model.arms[painted]],
            over=base,
            reach=6,
        )
    running = shoot.patch(
        prefix + "water_1.jpg", show=[model.lowered, model.water], hide=[model.leaves], over=base, reach=6
    )
    rectangle = shoot.pictures[prefix + "water_1.jpg"]
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = rectangle.pixels(k)
    # Glints only on the water itself, which must be shown while its cover is measured.
    model.water.show()
    model.lowered.show()
    water_mask = coverage_alone(shoot, list(model.water), rectangle) > 0.5
    model.water.hide()
    model.lowered.hide()
    shimmer_frames(
        shoot, lambda frame: prefix + f"water_{frame}.jpg", running.picture, water_mask, rectangle, number
    )
    shoot.write_places()
    return shoot


# ---- the trails

TRAIL_AQUEDUCT_DEPTH = 14
TRAIL_AQUEDUCT_LIP_Y = 96  # the channel's lip along the top of the trails
TRAIL_ARCH_SPAN = 4.4


def trail_aqueduct(arch_centre_x, arches=7):
    """The aqueduct striding across the top of a trail on tall piers, one arch centred at screen
    `arch_centre_x`; returns the screen y of its springing line."""
    from kit.view import at, screen

    lip = at(arch_centre_x, TRAIL_AQUEDUCT_LIP_Y, TRAIL_AQUEDUCT_DEPTH)
    top = 2.8
    first = lip.x - TRAIL_ARCH_SPAN * (arches // 2)
    with placed((first, TRAIL_AQUEDUCT_DEPTH, lip.z - top), seed="trail aqueduct"):
        aqueduct(arches, TRAIL_ARCH_SPAN, top)
        rng = world.chance
        for arch in range(arches):
            if rng.random() < 0.6:
                ivy((arch * TRAIL_ARCH_SPAN + rng.uniform(-1.5, 1.5), -0.25, top - 0.1), 6, 2.6, 0.11, 0.6)
    return screen((lip.x, TRAIL_AQUEDUCT_DEPTH, lip.z - top))[1]


def bee_frames(shoot, name_of, base_picture, rectangle, hive_centre, seed=5):
    """Four pictures of the swarm about the hive: the background with a cloud of bees, dark bodies with a
    glint of wing, each frame with the bees moved on; drawn over the hive's opening."""
    from scipy import ndimage

    from kit.places import Rectangle

    k = shoot.output.pixels_per_unit
    left, top, right, bottom = (int(round(v * k)) for v in rectangle)
    patch = base_picture[top:bottom, left:right, :3].astype("f")
    height, width = patch.shape[:2]
    rng = np.random.default_rng(seed)
    count = 40
    centre = np.array([(hive_centre[1] - rectangle[1]) * k, (hive_centre[0] - rectangle[0]) * k])
    spread = np.array([height, width]) * 0.2
    homes = centre + rng.normal(0, 1, (count, 2)) * spread
    margin = int(3 * k)
    for frame in range(1, 5):
        picture = patch.copy()
        moved = homes + rng.normal(0, 1, (count, 2)) * spread * 0.3
        body = np.zeros((height, width))
        wings = np.zeros((height, width))
        for y, x in moved:
            y, x = int(y), int(x)
            if margin <= y < height - margin and margin <= x < width - margin:
                body[y, x] = 1
                side = rng.choice([-1, 1])
                wings[y - int(2.2 * k), x + side * int(1.6 * k)] = 1
        stripes = np.clip(ndimage.gaussian_filter(body, (1.3 * k, 1.9 * k)) * 60, 0, 1)
        body = np.clip(ndimage.gaussian_filter(body, (0.8 * k, 1.2 * k)) * 45, 0, 1)
        wings = np.clip(ndimage.gaussian_filter(wings, 1.1 * k) * 40, 0, 1)
        picture = picture + (np.array([205, 150, 30]) - picture) * 0.9 * stripes[..., None]
        picture = picture * (1 - 0.85 * body[..., None]) + np.array([25, 16, 5]) * 0.85 * body[..., None]
        picture = picture + (np.array([240, 238, 225]) - picture) * 0.6 * wings[..., None]
        name = name_of(frame)
        shoot.output.save(name, np.clip(picture + 0.5, 0, 255).astype("u1"))
        shoot.pictures[name] = Rectangle(rectangle)


def old_olive(height=4.5):
    """A gnarled old tree with a split, hollow trunk where wild bees keep their combs."""
    rng = world.chance.numbers()
    sculpt(
        [
            ((0, 0, 0), (0.1, 0.05, height * 0.35), 0.42, 0.3, 0.1),
            ((0.1, 0.05, height * 0.35), (-0.4, 0.1, height * 0.6), 0.3, 0.2, 0.1),
            ((0.1, 0.05, height * 0.35), (0.7, 0.0, height * 0.62), 0.28, 0.16, 0.1),
            ((0, -0.2, 0.1), (0.6, 0.45, 0.3), 0.1),  # the root flare
            ((0.05, -0.32, height * 0.26), (0.17, 0.16, 0.3), -0.03),  # the hollow
        ],
        bark(),
        cell=0.025,
        mirror=False,
        roughness=0.01,
    )
    tufts = np.concatenate(
        [
            ball_of(c, 1.1, 1200)
            for c in [(-0.6, 0, height * 0.72), (0.9, 0, height * 0.74), (0.1, 0.3, height * 0.85)]
        ]
    )
    foliage(tufts, 0.06, tone=rng.uniform(0.3, 0.6, len(tufts)))
    sculpt(
        [((0.05, -0.2, height * 0.26), (0.12, 0.1, 0.22), 0.01)],
        surface((0.02, 0.015, 0.01), 0.95),
        cell=0.02,
        mirror=False,
    )  # the dark inside
    return Vector((0.05, -0.36, height * 0.26))  # the hollow's mouth


def stone_steps(count, rise, tread, width, material=None):
    """A flight of worn steps climbing +y from the origin."""
    rng = world.chance.numbers()
    for step in range(count):
        jitter = rng.uniform(-0.03, 0.03, 2)
        box(
            -width / 2 + jitter[0],
            width / 2 + jitter[1],
            step * tread,
            step * tread + tread + 0.05,
            -0.5,
            (step + 1) * rise + rng.uniform(-0.01, 0.01),
            material or weathered_stone(),
            0.03,
        )


def gate_in_crag(doors_open=False):
    """A squared gateway cut into the crag, lintel and jambs of dressed stone, with two heavy doors; returns
    the groups (shut doors, open doors)."""
    from kit.materials import oak

    for x0, x1, z0, z1 in ((-1.4, -0.85, 0, 2.45), (0.85, 1.4, 0, 2.45), (-1.5, 1.5, 2.45, 3.2)):
        box(x0, x1, 0, 0.6, z0, z1, weathered_stone(), 0.04)  # the jambs and the lintel
    with placed(seed="gate shut") as shut:
        for side in (-1, 1):
            box(min(0, side * 0.85), max(0, side * 0.85), -0.06, 0.02, 0.0, 2.45, oak(), 0.02)
            for z in (0.5, 1.9):
                box(
                    min(0, side * 0.85),
                    max(0, side * 0.85),
                    -0.09,
                    -0.06,
                    z,
                    z + 0.1,
                    surface((0.05, 0.05, 0.05), 0.5, metal=0.8),
                    0.01,
                )
    with placed(seed="gate open") as opened:
        box(-0.85, 0.85, 0.0, 0.02, 0.0, 2.45, surface((0.01, 0.01, 0.01), 0.95), 0)
        for side in (-1, 1):
            with placed((side * 0.85, 0.02, 0), side * 80):
                box(min(0, -side * 0.85), max(0, -side * 0.85), 0, 0.08, 0.0, 2.45, oak(), 0.02)
    return shut, opened


def Rectangle_of(left, top, right, bottom):  # noqa: N802 - reads as the type it makes
    """A whole-unit screen rectangle, snapped to even units so its picture is whole pixels."""
    from kit.places import Rectangle

    return Rectangle.around(left, top, right, bottom).snapped(2)


def coverage_alone(shoot, objects, rectangle):
    """How much of each pixel the objects cover, with every stamped instance put away too (the kit's
    coverage holds out meshes, but an instance of a stamped shrub would still count as covering)."""
    stamps = [made for made in world.all_made() if made.type == "EMPTY" and not made.hide_render]
    for made in stamps:
        made.hide_render = True
    try:
        return shoot.coverage(objects, rectangle)
    finally:
        for made in stamps:
            made.hide_render = False


def alpha_from_shape(shoot, name, groups):
    """Give a saved cut-out the alpha of its own shape alone, dropping the faint light it changed around it
    (a character's overlay must not carry the scene behind him)."""
    from PIL import Image

    rectangle = shoot.pictures[name]
    for group in groups:
        group.show()
    try:
        shape = coverage_alone(shoot, [made for group in groups for made in group], rectangle)
    finally:
        for group in groups:
            group.hide()
    path = shoot.output.path(name)
    picture = np.array(Image.open(path).convert("RGBA"))
    height, width = picture.shape[:2]
    picture[..., 3] = (np.clip(shape[:height, :width], 0, 1) * 255 + 0.5).astype("u1")
    shoot.output.save(name, picture)
