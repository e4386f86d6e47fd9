"""The lighthouse dock's quay: dressed stone blocks of many sizes worn round and chipped at their edges, wet
and weed-dark where the tide laps them; flagstones, coping and steps of the same stone; cast-iron bollards,
iron mooring rings and timber fenders; and the shed's lean-to roof of clay tiles in overlapping courses,
some slipped, some grown with moss.
"""

import bpy
import numpy as np

from kit import materials as finish
from kit import world
from kit.materials import WHITE, Nodes, surface
from kit.shapes import ball, box, lathe, mesh, ring, tube

TIDE_WET = 0.6  # the wet band above the still water, metres
WEED = 0.3  # how high the weed grows above the water


def quay_stone():
    """Grey-buff limestone in the sun, pitted, lichened on what faces up; dark and glossy in a band above
    the water line, and black-green with weed just above the water."""
    material = bpy.data.materials.new("quay stone")
    nodes = Nodes(material)
    where = nodes("NewGeometry")
    local = nodes("Attribute", output=1, attribute_name="P")
    height = nodes("SeparateXYZ", {0: where}).node.outputs[2]
    up = nodes("SeparateXYZ", {0: nodes("NewGeometry", output="Normal")}).node.outputs[2]
    figure = nodes.noise(local, 5, 5, 0.62)
    colour = nodes.ramp(
        figure, [(0.12, 0.095, 0.065), (0.22, 0.18, 0.125), (0.29, 0.245, 0.175), (0.2, 0.17, 0.13)], 0.3, 0.7
    )
    mottle = nodes.noise(where, 1.1, 3, 0.6)
    colour = nodes.mix(0.5, colour, nodes.ramp(mottle, [(0.55, 0.55, 0.52), (1.2, 1.15, 1.05)]), "MULTIPLY")
    # Rain and salt have run down the faces in darker streaks.
    streaks = nodes.noise(where, (7, 7, 0.6), 3, 0.6)
    colour = nodes.mix(
        nodes.math("MULTIPLY", nodes.math("SUBTRACT", 1, facing_up_of(nodes, up)), 0.6),
        colour,
        nodes.mix(1, colour, nodes.ramp(streaks, [(0.55, 0.55, 0.55), WHITE], 0.35, 0.6), "MULTIPLY"),
    )
    # Lichen: pale grey-green and ochre spots on the tops.
    spots = nodes("MapRange", {"Value": nodes.noise(local, 14, 4, 0.7), 1: 0.62, 2: 0.66})
    facing_up = facing_up_of(nodes, up)
    lichen = nodes.math("MULTIPLY", spots, nodes.math("MULTIPLY", facing_up, 0.55))
    colour = nodes.mix(lichen, colour, nodes.ramp(mottle, [(0.5, 0.5, 0.4), (0.55, 0.42, 0.2)]))
    # Grime in the creases, pale on worn arrises.
    pointiness = nodes("NewGeometry", output="Pointiness")
    colour = nodes.mix(
        1,
        colour,
        nodes.ramp(pointiness, [(0.3, 0.28, 0.25), WHITE, (1.25, 1.22, 1.15)], 0.44, 0.56),
        "MULTIPLY",
    )
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    # The tide: a ragged line, wet stone under it, weed at the foot.
    ragged = nodes.math("MULTIPLY", nodes.noise(where, (3, 3, 0.5), 3, 0.6), 0.25)
    wet = nodes("MapRange", {"Value": nodes.math("ADD", height, ragged), 1: TIDE_WET + 0.14, 2: TIDE_WET})
    colour = nodes.mix(wet, colour, nodes.mix(1, colour, (0.22, 0.22, 0.2), "MULTIPLY"))
    clumps = nodes.noise(where, 9, 4, 0.7)
    weed = nodes(
        "MapRange",
        {"Value": nodes.math("ADD", height, nodes.math("MULTIPLY", clumps, 0.22)), 1: WEED + 0.12, 2: WEED},
    )
    weed_colour = nodes.ramp(
        clumps, [(0.01, 0.016, 0.006), (0.035, 0.05, 0.012), (0.08, 0.07, 0.02)], 0.35, 0.65
    )
    colour = nodes.mix(weed, colour, weed_colour)
    roughness = nodes.math("SUBTRACT", 0.9, nodes.math("MULTIPLY", wet, 0.65))
    pits = nodes.noise(local, 40, 3, 0.7)
    relief = nodes.math("ADD", nodes.math("MULTIPLY", figure, 0.6), nodes.math("MULTIPLY", pits, 0.4))
    relief = nodes.math("ADD", relief, nodes.math("MULTIPLY", weed, nodes.math("MULTIPLY", clumps, 0.8)))
    bump = nodes("Bump", {"Height": relief, "Distance": 0.02, "Strength": 1.0})
    shader = nodes(
        "BsdfPrincipled",
        {"Base Color": colour, "Roughness": roughness, "Specular": 0.35, "Normal": bump},
    )
    nodes("OutputMaterial", {0: shader})
    return material


def facing_up_of(nodes, up):
    """0 on walls, 1 on what faces the sky."""
    return nodes("MapRange", {"Value": up, 1: 0.5, 2: 0.9})


def bedding():
    """The dark gritty bed under the flagstones, grassy and mossy where it shows in the joints."""
    return surface([(0.02, 0.022, 0.012), (0.05, 0.06, 0.02), (0.03, 0.045, 0.015)], 0.95, 30, 4, bump=0.01)


def _axis_points(low, high, spacing, ends=(0.006, 0.015, 0.03, 0.05)):
    """Grid lines across one side of a block: even in the middle, close near the arrises so they round."""
    span = high - low
    inner = np.linspace(low, high, max(2, int(np.ceil(span / spacing)) + 1))
    near = [low + e for e in ends if e < span / 2] + [high - e for e in ends if e < span / 2]
    return np.unique(np.round(np.r_[inner, near], 6))


def _wobble(rng, count=5, scale=6.0):
    """A smooth random function of position: a sum of a few plane waves."""
    waves = rng.normal(size=(count, 3)) * scale
    phases = rng.uniform(0, 2 * np.pi, count)

    def value(points):
        return np.sin(points @ waves.T + phases).sum(1) / np.sqrt(count)

    return value


def rough_block(x0, x1, y0, y1, z0, z1, material, wear=0.03, chips=2, spacing=0.08, tint=None, rng=None):
    """A dressed stone, weathered: its arrises rounded unevenly by `wear` and bitten by `chips` spalls."""
    rng = rng or world.chance.numbers()
    low, high = np.array([x0, y0, z0], float), np.array([x1, y1, z1], float)
    axes = [_axis_points(low[a], high[a], spacing) for a in range(3)]
    points, faces = [], []
    for axis in range(3):
        u, v = [a for a in range(3) if a != axis]
        for side in (0, 1):
            uu, vv = np.meshgrid(axes[u], axes[v], indexing="ij")
            grid = np.zeros(uu.shape + (3,))
            grid[..., axis] = high[axis] if side else low[axis]
            grid[..., u], grid[..., v] = uu, vv
            first = sum(len(p) for p in points)
            index = np.arange(uu.size).reshape(uu.shape) + first
            quads = np.stack([index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]], -1).reshape(
                -1, 4
            )
            # These quads face +x and +z, but -y (x cross z): wind each face outwards.
            outward = (side == 1) == (axis != 1)
            faces.append(quads if outward else quads[:, ::-1])
            points.append(grid.reshape(-1, 3))
    points = np.concatenate(points)
    faces = np.concatenate(faces)
    # Weld the seams so the rounded arrises shade smoothly.
    points, inverse = np.unique(np.round(points, 6), axis=0, return_inverse=True)
    faces = inverse.ravel()[faces]
    wobble = _wobble(rng)
    radius = np.clip(wear * (1 + 0.6 * wobble(points)), wear * 0.2, None)[:, None]
    core = np.clip(points, low + radius, high - radius)
    offset = points - core
    length = np.linalg.norm(offset, axis=1, keepdims=True)
    points = np.where(length > 1e-9, core + offset / np.maximum(length, 1e-9) * radius, points)
    size = high - low
    for _ in range(chips):
        # A spall off an arris: a sphere whose inside is cut away.
        along = rng.integers(3)
        centre = np.where(rng.random(3) < 0.5, low, high)
        centre[along] = rng.uniform(low[along] + 0.1 * size[along], high[along] - 0.1 * size[along])
        r = rng.uniform(0.6, 1.8) * max(wear, 0.02) * 2.8
        toward = np.sign((low + high) / 2 - centre)
        toward[along] = 0
        centre = centre - toward * r * 0.45
        offset = points - centre
        distance = np.linalg.norm(offset, axis=1, keepdims=True)
        inside = distance < r
        points = np.where(inside, centre + offset / np.maximum(distance, 1e-9) * r, points)
    # A spall wider than the block would push the far side out into its neighbours: the box holds it.
    points = np.clip(points, low, high)
    return mesh(points, faces, material, tint, smooth_angle=50)


def _tone(rng, spread=0.12):
    """Each stone its own shade: lighter or darker, a little warmer or greyer."""
    warmth = rng.uniform(-1, 1) * spread * 0.6
    return tuple(rng.uniform(1 - spread, 1 + spread) * np.array([1 + warmth, 1, 1 - warmth]))


def wall(along, start, end, face, depth, bottom, top, material, facing, seed, courses=(0.28, 0.46)):
    """A quay wall of dressed blocks in courses from `bottom` to `top`, its face in the plane `face` of the
    axis across `along` ("x" or "y"), the blocks `depth` deep behind it away from `facing` (+1 or -1)."""
    rng = np.random.default_rng(seed)
    z = bottom
    course = 0
    while z < top - 0.05:
        height = min(rng.uniform(*courses), top - z)
        if top - (z + height) < 0.12:
            height = top - z
        position = start - (course % 2) * rng.uniform(0.2, 0.5)
        while position < end:
            length = rng.uniform(0.55, 1.45)
            a, b = max(position, start), min(position + length, end)
            if b - a > 0.12:
                proud = rng.uniform(-0.015, 0.02)
                front = face + facing * proud
                back = face - facing * depth
                lo_across, hi_across = sorted((front, back))
                gap = 0.012
                if along == "y":
                    corners = (lo_across, hi_across, a + gap, b - gap)
                else:
                    corners = (a + gap, b - gap, lo_across, hi_across)
                rough_block(
                    *corners,
                    z + gap,
                    z + height - gap,
                    material,
                    wear=rng.uniform(0.02, 0.05),
                    chips=int(rng.integers(1, 4)),
                    spacing=0.1,
                    tint=_tone(rng),
                    rng=rng,
                )
            position += length
        z += height
        course += 1


def flags(x0, x1, y0, y1, z, material, seed, rows=(0.5, 0.95), lengths=(0.5, 1.4)):
    """Flagstones of many sizes in courses along x, their tops about `z`, each a little tilted and sunk, on a
    dark bed that shows in the joints. Returns the corners (x, y) where joints meet."""
    rng = np.random.default_rng(seed)
    corners = []
    box(x0, x1, y0, y1, z - 0.2, z - 0.035, bedding(), bevel=0)
    y = y0
    while y < y1 - 0.05:
        depth = min(rng.uniform(*rows), y1 - y)
        x = x0 - rng.uniform(0, 0.6)
        while x < x1:
            length = rng.uniform(*lengths)
            a, b = max(x, x0) + rng.uniform(0.008, 0.02), min(x + length, x1) - rng.uniform(0.008, 0.02)
            if b - a > 0.15:
                # Now and then two narrower stones share the course's depth.
                split = rng.uniform(0.35, 0.65) if rng.random() < 0.3 else None
                parts = (
                    [(y, y + depth)]
                    if split is None
                    else [(y, y + depth * split), (y + depth * split, y + depth)]
                )
                for near, far in parts:
                    corners += [(a, near), (b, near)]
                    top = z + rng.uniform(-0.014, 0.006)
                    centre = ((a + b) / 2, (near + far) / 2, 0)
                    with world.placed(centre, rng.uniform(-0.8, 0.8), roll=rng.uniform(-0.6, 0.6)):
                        half_x, half_y = (b - a) / 2, (far - near) / 2 - rng.uniform(0.008, 0.02)
                        rough_block(
                            -half_x,
                            half_x,
                            -half_y,
                            half_y,
                            top - 0.14,
                            top,
                            material,
                            wear=rng.uniform(0.015, 0.04),
                            chips=int(rng.integers(1, 4)),
                            spacing=0.12,
                            tint=_tone(rng, 0.18),
                            rng=rng,
                        )
            x += length
        y += depth
    return corners


def coping(along, start, end, face, z, material, facing, seed, depth=0.5, proud=0.04):
    """The big coping stones along a quay's edge, their fronts a little proud of the wall below."""
    rng = np.random.default_rng(seed)
    position = start
    while position < end - 0.1:
        length = min(rng.uniform(0.9, 1.6), end - position)
        a, b = position + 0.01, position + length - 0.01
        front, back = face + facing * proud, face - facing * depth
        lo_across, hi_across = sorted((front, back))
        top = z + rng.uniform(-0.01, 0.01)
        corners = (lo_across, hi_across, a, b) if along == "y" else (a, b, lo_across, hi_across)
        rough_block(
            *corners,
            top - 0.24,
            top,
            material,
            wear=rng.uniform(0.03, 0.06),
            chips=int(rng.integers(2, 5)),
            spacing=0.1,
            tint=_tone(rng, 0.1),
            rng=rng,
        )
        position += length


def stone_steps(count, width, rise, run, material, seed):
    """Steps going down towards +y from the origin, each tread a worn block, hollowed a little in its middle
    by feet."""
    rng = np.random.default_rng(seed)
    for number in range(count):
        rough_block(
            -width / 2,
            width / 2,
            number * run,
            number * run + run + 0.05,
            -number * rise - 0.3,
            -number * rise,
            material,
            wear=0.045,
            chips=3,
            spacing=0.1,
            tint=_tone(rng, 0.08),
            rng=rng,
        )


def cast_iron():
    """Black-painted cast iron, the paint gone to rust on its edges and in streaks."""
    return surface(
        [(0.02, 0.018, 0.016), (0.035, 0.03, 0.026), (0.09, 0.045, 0.02)], 0.55, 14, 4, bump=0.003, worn=True
    )


def bollard(at, height=0.5):
    """A cast-iron bollard bolted to the coping: a waisted post with a domed, lipped head."""
    iron = cast_iron()
    profile = [0.17, 0, 0.16, 0.04, 0.12, 0.1, 0.1, height * 0.55, 0.12, height * 0.8, 0.16, height * 0.86]
    profile += [0.16, height * 0.92, 0.1, height, 0.001, height + 0.02]
    lathe(profile, iron, at, sides=28, smooth=1)
    for angle in range(0, 360, 90):  # the bolts of its base
        a = np.radians(angle + 45)
        box(
            at[0] + 0.19 * np.cos(a) - 0.02,
            at[0] + 0.19 * np.cos(a) + 0.02,
            at[1] + 0.19 * np.sin(a) - 0.02,
            at[1] + 0.19 * np.sin(a) + 0.02,
            at[2],
            at[2] + 0.025,
            iron,
            bevel=0.008,
        )


def mooring_ring(at, turn):
    """An iron ring hanging from a staple leaded into the wall's face; the wall faces -y turned by `turn`."""
    iron = finish.iron()
    with world.placed(at, turn):
        box(-0.05, 0.05, -0.03, 0.0, -0.06, 0.06, iron, bevel=0.01)
        with world.placed((0, -0.045, -0.13), tilt=8):
            ring(0.1, 0.016, iron)


def fender(at, height, turn):
    """A timber fender pile against the wall, its foot in the water, slimy low down, strapped with iron."""
    timber = surface(
        [(0.05, 0.035, 0.022), (0.11, 0.08, 0.05), (0.17, 0.13, 0.09)],
        0.75,
        (1.5, 1.5, 30),
        4,
        bump=0.004,
        worn=True,
    )
    slime = surface([(0.02, 0.03, 0.012), (0.05, 0.06, 0.025)], 0.35, 12, 3, bump=0.003)
    with world.placed(at, turn):
        box(-0.11, 0.11, -0.24, 0.0, -0.6, height, timber, bevel=0.02)
        box(-0.1, 0.1, -0.23, -0.01, height - 0.01, height + 0.015, timber, bevel=0.012)  # its split top
        box(-0.115, 0.115, -0.245, 0.0, -0.6, WEED + 0.12, slime, bevel=0.02)
        for z in (height - 0.25, 0.55):
            box(-0.13, 0.13, -0.255, 0.0, z - 0.03, z + 0.03, finish.iron(), bevel=0.006)


def rope_coil(at, turns=5, radius=0.22):
    """A mooring rope flaked down on the stone in loose rings."""
    hemp = surface([(0.3, 0.24, 0.14), (0.46, 0.37, 0.22)], 0.9, 50, 3, bump=0.003)
    rng = np.random.default_rng(3)
    for turn in range(turns):
        t = np.linspace(0, 2 * np.pi, 40)
        r = radius * (1 - 0.1 * turn) * (1 + 0.04 * np.sin(3 * t + turn))
        wobble = rng.uniform(-0.02, 0.02, 2)
        points = np.stack(
            [
                at[0] + wobble[0] + r * np.cos(t),
                at[1] + wobble[1] + r * np.sin(t),
                at[2] + 0.02 + 0.03 * turn + 0 * t,
            ],
            1,
        )
        tube(points, 0.02, hemp, 0, 6)


def clay_tile():
    """Sun-faded terracotta, each tile's own shade from its tint."""
    return surface(
        [(0.3, 0.11, 0.05), (0.45, 0.2, 0.1), (0.38, 0.16, 0.08)], 0.8, 18, 4, bump=0.004, worn=True
    )


def mossy_tile():
    """Terracotta grown over with moss and grey lichen."""
    return surface(
        [(0.07, 0.09, 0.025), (0.14, 0.16, 0.05), (0.3, 0.14, 0.07), (0.38, 0.18, 0.09)],
        0.9,
        16,
        4,
        bump=0.008,
    )


def tiled_roof(width, depth, pitch, seed, tile=(0.24, 0.34), lap=0.12):
    """A lean-to roof of flat clay tiles in the plane z = 0 tilted by `pitch`, its eaves along y = 0 facing
    -y and rising towards +y over `depth`, `width` across; the courses overlap by `lap`, each half a tile
    along from the one below. A few tiles have slipped, a few are mossy."""
    rng = np.random.default_rng(seed)
    clay, moss = clay_tile(), mossy_tile()
    rafters = surface([(0.1, 0.07, 0.04), (0.18, 0.12, 0.07)], 0.8, (2, 2, 20), 3)
    with world.placed(tilt=pitch):
        box(-width / 2 - 0.05, width / 2 + 0.05, -0.02, depth, -0.06, -0.02, rafters, bevel=0.01)  # boarding
        exposed = tile[1] - lap
        course, y = 0, -0.06
        while y < depth - lap:
            x = -width / 2 - (course % 2) * tile[0] / 2
            while x < width / 2:
                a, b = max(x, -width / 2 - 0.03), min(x + tile[0], width / 2 + 0.03)
                if b - a > 0.08:
                    slip = rng.uniform(0.1, 0.22) if rng.random() < 0.06 else 0.0
                    turn = rng.uniform(-12, 12) if slip else rng.uniform(-1.5, 1.5)
                    # Each tile's foot lies on the course below, so its foot stands proud.
                    with world.placed(
                        ((a + b) / 2, y - slip, 0.017), turn, tilt=-np.degrees(np.arctan(0.017 / tile[1]))
                    ):
                        mossy = rng.random() < 0.08 + 0.2 * (course < 2)
                        box(
                            -(b - a) / 2 + 0.006,
                            (b - a) / 2 - 0.006,
                            0,
                            tile[1],
                            -0.016,
                            0.0,
                            moss if mossy else clay,
                            bevel=0.004,
                            tint=_tone(rng, 0.16),
                        )
                x += tile[0]
            y += exposed
            course += 1
        # The ridge board capping the top course against the back wall.
        box(-width / 2 - 0.06, width / 2 + 0.06, depth - 0.1, depth + 0.06, -0.02, 0.08, rafters, bevel=0.015)


def moss_cushions(count, where, seed):
    """Low cushions of moss where damp lingers in the joints; `where(rng)` gives each one's (x, y, z)."""
    rng = np.random.default_rng(seed)
    moss = surface([(0.015, 0.03, 0.008), (0.04, 0.065, 0.015), (0.08, 0.09, 0.035)], 0.95, 60, 4, bump=0.01)
    for _ in range(count):
        x, y, z = where(rng)
        for _ in range(int(rng.integers(1, 4))):
            r = rng.uniform(0.015, 0.04)
            ball(
                (x + rng.uniform(-0.04, 0.04), y + rng.uniform(-0.04, 0.04), z - 0.02),
                (r * rng.uniform(1, 2.2), r, r * 0.7),
                moss,
            )
