"""The mill by the creek and the old mine: the mill house with its door and water wheel, the gears, lever and
press inside, the ingot and the star the press makes of it, the mine's boards, cart, rails and lantern.

Lengths are metres, z up, models facing -y (towards a camera in front) unless told otherwise. The mill's
wheel is one model: the water wheel outside and the small wheel of the gear train inside are the same
picture, so both are built by `water_wheel`.
"""

from math import cos, pi, radians, sin

import bpy
import numpy as np

from kit import materials, world
from kit.materials import surface
from kit.props import island_house
from kit.shapes import ball, box, lathe, mesh, prism, ring, tube

STAR_POINTS = 5


# ---- finishes
def oak_beams():
    """The mill's old timber: dark, grey at the edges."""
    return surface(
        [(0.09, 0.06, 0.035), (0.2, 0.14, 0.08), (0.14, 0.1, 0.06)], 0.75, (2, 2, 18), 4, bump=0.004
    )


def wheel_wood():
    """The wet-darkened wood of the water wheel."""
    return surface(
        [(0.1, 0.07, 0.045), (0.19, 0.13, 0.08), (0.08, 0.07, 0.05)], 0.6, (3, 3, 14), 4, bump=0.003
    )


def black_iron():
    return surface([(0.03, 0.03, 0.03), (0.07, 0.065, 0.06), (0.1, 0.06, 0.04)], 0.45, 14, 4, metal=0.8)


def aluminium():
    """Pale, light metal, softly bright."""
    return surface([(0.62, 0.64, 0.66), (0.75, 0.77, 0.78)], 0.28, 30, 3, metal=1.0)


def glowing_metal():
    """The press plate hot from its stroke."""
    return surface((1.0, 0.35, 0.08), 0.4, emit=3.0)


def rubble_wall(colours, mortar=(0.1, 0.085, 0.065), stone=0.32, joint=0.014, wander=0.45, bump=0.03):
    """The mill's inside walls: uncoursed rubble of every shape and size about `stone` metres, each stone
    its own shade of `colours` and rounded proud of a sunken bed of dark mortar, pitted over its face. Laid
    in world space, so a wall built in pieces runs on unbroken."""
    material = bpy.data.materials.new("rubble wall")
    nodes = materials.Nodes(material)
    where = nodes("NewGeometry")
    position = nodes("SeparateXYZ", {0: where}).node.outputs
    flat = materials.coursed(nodes, position, nodes("NewGeometry", output="Normal"))
    warp = nodes(
        "VectorMath", {0: nodes.noise(where, 2.5, 2, 0.5), 1: (wander, wander, 0)}, operation="MULTIPLY"
    )
    flat = nodes("VectorMath", {0: flat, 1: warp}, operation="ADD")
    scaled = nodes(
        "VectorMath", {0: flat, 1: (1 / (stone * 1.5), 1 / stone, 1 / stone)}, operation="MULTIPLY"
    )
    cell = nodes(
        "SeparateXYZ", {0: nodes("TexVoronoi", {"Vector": scaled, "Scale": 1}, output=1)}
    ).node.outputs
    edge = nodes("TexVoronoi", {"Vector": scaled, "Scale": 1}, feature="DISTANCE_TO_EDGE")
    joints = nodes("MapRange", {"Value": edge, 1: joint, 2: joint * 2.5, 3: 1, 4: 0})
    # Each stone its own colour and shade, with the grain of its own rock across it.
    shade = nodes.ramp(cell[0], list(colours))
    lightness = nodes.ramp(cell[1], [(0.58, 0.58, 0.58), (1.15, 1.12, 1.08)])
    figure = nodes.noise(where, 9, 5, 0.65)
    grain = nodes.ramp(figure, [(0.6, 0.58, 0.56), (1.12, 1.1, 1.06)], 0.3, 0.7)
    colour = nodes.mix(1, nodes.mix(1, shade, lightness, "MULTIPLY"), grain, "MULTIPLY")
    colour = nodes.mix(joints, colour, mortar)
    # The stones stand proud, rounded at their edges; the mortar lies back between them.
    dome = nodes(
        "MapRange", {"Value": edge, 1: joint, 2: joint * 7, 3: 0, 4: 1}, interpolation_type="SMOOTHSTEP"
    )
    pits = nodes.noise(where, 28, 3, 0.7)
    height = nodes.math("ADD", dome, nodes.math("MULTIPLY", pits, 0.2))
    relief = nodes("Bump", {"Height": height, "Distance": bump, "Strength": 0.9})
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": 0.9, "Specular": 0.2, "Normal": relief}
    )
    nodes("OutputMaterial", {0: shader})
    return material


# ---- the mill house
def mill_house(width=6.0, depth=5.0, eaves=4.2, ridge=6.2, door_x=0.6, door_width=1.1, door_height=2.1):
    """The mill: rubble-stone walls lime-washed above, a pantiled roof, a plank door in the front wall (y=0)
    at `door_x`. Stands on z=0 with its front face at y=0. Returns (shut door, open door) groups."""
    stone = materials.ashlar(
        [(0.42, 0.38, 0.32), (0.55, 0.5, 0.42), (0.36, 0.33, 0.28)], block=(0.45, 0.28), moss=0.4, rubble=0.6
    )
    wash = island_house.whitewash()
    left, right = -width / 2, width / 2
    x0, x1 = door_x - door_width / 2, door_x + door_width / 2
    # The walls, in pieces round the doorway so that the opening is open.
    box(left, x0, 0, depth, -0.4, eaves, stone, 0.03)
    box(x1, right, 0, depth, -0.4, eaves, stone, 0.03)
    box(x0, x1, 0, depth, door_height, eaves, stone, 0.03)
    box(x0 - 0.01, x1 + 0.01, 0.3, depth, -0.4, door_height, island_house.indoors(), 0)
    # Lime-wash over the upper wall, a hand's breadth proud, ragged where it has flaked.
    box(left - 0.02, right + 0.02, -0.03, depth + 0.02, 2.6, eaves, wash, 0.02)
    # The gable and the pantiled roof.
    half = depth / 2
    gable = [(0, eaves), (depth, eaves), (half, ridge)]
    prism([(y, z) for y, z in gable], left - 0.02, right + 0.02, wash)
    tiles = island_house.terracotta()
    pitch = np.degrees(np.arctan2(ridge - eaves, half))
    for side in (-1, 1):
        run = np.hypot(half, ridge - eaves) + 0.35
        hinge_y = half - side * 0.0
        with world.placed((0, hinge_y, ridge + 0.05), tilt=side * pitch):
            for row in range(int(run / 0.32)):
                y = side * -(row * 0.32 + 0.16)
                with world.placed((0, y, 0.02 * (row % 2))):
                    box(left - 0.4, right + 0.4, -0.17, 0.17, -0.06, 0.02, tiles, 0.02)
    # The door case: a worn limestone lintel and jambs.
    case = island_house.old_stone()
    box(x0 - 0.18, x1 + 0.18, -0.1, 0.25, door_height, door_height + 0.28, case, 0.03)
    for x in (x0 - 0.18, x1):
        box(x, x + 0.18, -0.1, 0.25, -0.05, door_height, case, 0.03)
    box(x0 - 0.3, x1 + 0.3, -0.55, 0.2, -0.4, 0.05, case, 0.03)  # the step
    wood = oak_beams()
    iron = black_iron()

    def leaf():
        for plank in range(5):
            px = plank * door_width / 5
            box(px + 0.004, px + door_width / 5 - 0.004, -0.04, 0.0, 0, door_height - 0.02, wood, 0.008)
        for z in (0.35, door_height - 0.45):
            box(0.05, door_width - 0.05, -0.07, -0.04, z, z + 0.12, wood, 0.01)
            box(0, door_width * 0.7, -0.085, -0.07, z + 0.03, z + 0.09, iron, 0.005)
        ball((door_width - 0.15, -0.09, door_height * 0.48), 0.03, iron)
        box(
            door_width - 0.2,
            door_width - 0.1,
            -0.08,
            -0.06,
            door_height * 0.42,
            door_height * 0.46,
            iron,
            0.004,
        )

    with world.placed((x0, 0.15, 0), seed="door shut") as shut:
        leaf()
    with world.placed((x0, 0.15, 0), -100, seed="door open") as opened:
        leaf()
    opened.hide()
    # A small shuttered window beside the door.
    with world.placed((x1 + 1.3, -0.02, 0)):
        box(-0.42, 0.42, -0.02, 0.3, 1.35, 2.3, island_house.window_glass(), 0)
        box(-0.5, 0.5, -0.1, 0.25, 1.27, 1.37, case, 0.02)
        for side in (-1, 1):
            with world.placed((side * 0.46, -0.1, 0), side * 25):
                box(
                    min(0, side * 0.44),
                    max(0, side * 0.44),
                    -0.04,
                    0,
                    1.35,
                    2.3,
                    island_house.sea_paint(),
                    0.01,
                )
    return shut, opened


# ---- the wheel and the gears
def water_wheel(radius=1.6, spokes=8, paddles=16):
    """The spoked wheel facing -y about the origin: an iron-bound rim, paddles standing out round it,
    spokes to an iron hub. Lit from the front, so it looks the same at any turn."""
    wood, iron = wheel_wood(), black_iron()
    ring(radius, 0.07, wood)
    ring(radius * 0.84, 0.06, wood)
    ring(radius + 0.02, 0.02, iron, height=0)
    for index in range(paddles):
        t = 2 * pi * index / paddles
        with world.placed(roll=np.degrees(t)):
            box(-0.05, 0.05, -0.1, 0.1, radius * 0.8, radius * 1.12, wood, 0.01)
    for index in range(spokes):
        with world.placed(roll=index * 360 / spokes + 11):
            box(-0.045, 0.045, -0.05, 0.05, 0.15, radius * 0.84, wood, 0.01)
    lathe([0.2, -0.12, 0.2, 0.12, 0, 0.12], iron, tilt=90)
    lathe([0.06, -0.2, 0.06, 0.2, 0, 0.2], iron, tilt=90)


def cog(radius, teeth, thickness=0.12, material=None):
    """A cogwheel of the mill's gear train facing -y: a wooden disc with iron-shod teeth and an iron boss."""
    wood = material or oak_beams()
    iron = black_iron()
    outline = []
    for index in range(teeth * 4):
        t = 2 * pi * index / (teeth * 4)
        r = radius * (1.0 if index % 4 in (1, 2) else 0.88)
        outline.append((r * sin(t), r * cos(t)))
    outline = np.asarray(outline)
    count = len(outline)
    points = [(x, y, z) for y in (-thickness / 2, thickness / 2) for x, z in outline] + [
        (0, -thickness / 2, 0),
        (0, thickness / 2, 0),
    ]
    faces = [(i, (i + 1) % count, count + (i + 1) % count, count + i) for i in range(count)]
    faces += [(2 * count, (i + 1) % count, i) for i in range(count)]
    faces += [(2 * count + 1, count + i, count + (i + 1) % count) for i in range(count)]
    mesh(points, faces, wood, smooth_angle=20)
    ring(radius * 0.7, 0.025, iron, height=0)
    with world.placed((0, -thickness / 2 - 0.005, 0)):
        ring(radius * 0.7, 0.02, iron)
        for spoke in range(4):
            with world.placed(roll=spoke * 90 + 20):
                box(-0.02, 0.02, -0.012, 0, radius * 0.2, radius * 0.7, iron, 0.004)
    lathe([radius * 0.2, -thickness, radius * 0.2, thickness, 0, thickness], iron, tilt=90)


# ---- the press
def grained_oak(colours=((0.04, 0.027, 0.016), (0.1, 0.068, 0.04), (0.16, 0.115, 0.07)), wear=True):
    """Old oak with its figure: growth rings cut lengthwise into long wandering lines along the piece's
    longest side, the pores drawn out into fine dark streaks, the arrises worn pale and the hollows grimed."""
    material = bpy.data.materials.new("grained oak")
    nodes = materials.Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    # The rings wander as the tree grew: warp the coordinates across the grain before cutting them.
    warp = nodes.noise(where, (0.5, 2.5, 2.5), 3, 0.55).node.outputs["Color"]
    warped = nodes(
        "VectorMath",
        {0: where, 1: nodes("VectorMath", {0: warp, 1: (0.0, 0.12, 0.12)}, operation="MULTIPLY")},
        operation="ADD",
    )
    # Sawn through the trunk's side, the rings run the length of every face: a coordinate across the grain
    # that changes on all four long faces, the length kept only for the rings' wander.
    axes = nodes("SeparateXYZ", {0: warped}).node.outputs
    across = nodes(
        "CombineXYZ", {0: nodes.math("ADD", axes[1], axes[2]), 1: nodes.math("MULTIPLY", axes[0], 0.05)}
    )
    rings = nodes(
        "TexWave",
        {"Vector": across, "Scale": 40.0, "Distortion": 1.2, "Detail": 1.0, "Detail Scale": 1.0},
        wave_type="BANDS",
        bands_direction="X",
        wave_profile="SAW",
    )
    pores = nodes.noise(where, (2, 160, 160), 2, 0.5)
    figure = nodes.math("ADD", nodes.math("MULTIPLY", rings, 0.4), nodes.math("MULTIPLY", pores, 0.6))
    colour = nodes.ramp(figure, list(colours), 0.3, 0.8)
    # Some lengths are darker than others, as old timber is.
    patches = nodes.noise(where, (0.8, 3, 3), 3, 0.55)
    colour = nodes.mix(
        1, colour, nodes.ramp(patches, [(0.7, 0.68, 0.66), (1.15, 1.1, 1.04)], 0.35, 0.65), "MULTIPLY"
    )
    if wear:
        edges = nodes("NewGeometry", output="Pointiness")
        colour = nodes.mix(
            1,
            colour,
            nodes.ramp(edges, [(0.45, 0.42, 0.4), (1.0, 1.0, 1.0), (1.35, 1.3, 1.2)], 0.46, 0.54),
            "MULTIPLY",
        )
    relief = nodes("Bump", {"Height": figure, "Distance": 0.001, "Strength": 0.6})
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": 0.75, "Specular": 0.3, "Normal": relief}
    )
    nodes("OutputMaterial", {0: shader})
    return material


def screw_iron():
    """The press's screw: black iron, rust in the roots of its thread, the crests rubbed bright by the nut."""
    return surface(
        [(0.035, 0.03, 0.027), (0.09, 0.06, 0.04), (0.06, 0.05, 0.045)], 0.4, 40, 4, metal=0.85, worn=True
    )


def screw(bottom, top, radius=0.055, pitch=0.055, depth=0.016, material=None):
    """An iron screw standing up the z axis from `bottom` to `top`: a core with a flat-crested thread wound
    round it, whose crests the wear brightens and whose roots stay dark."""
    material = material or screw_iron()
    turns = (top - bottom) / pitch
    around = 24
    count = int(turns * around) + 1
    t = np.arange(count) / around
    angle = 2 * pi * t
    # The thread's section: root, flank, crest, crest, flank, root across one pitch.
    section = [
        (radius - depth, -0.5),
        (radius - depth * 0.1, -0.26),
        (radius, -0.16),
        (radius, 0.16),
        (radius - depth * 0.1, 0.26),
        (radius - depth, 0.5),
    ]
    rows = []
    for r, dz in section:
        z = bottom + pitch * (t + dz * 0.9)
        rows.append(np.stack([r * np.cos(angle), r * np.sin(angle), np.clip(z, bottom, top)], -1))
    points = np.concatenate(rows)
    faces = []
    for row in range(len(section) - 1):
        for index in range(count - 1):
            a, b = row * count + index, row * count + index + 1
            faces.append((a, b, b + count, a + count))
    mesh(points, faces, material, smooth_angle=60)
    lathe([radius - depth * 0.9, bottom, radius - depth * 0.9, top], material, sides=24)


def press(ram_bottom=1.5, width=1.4, bed_top=0.95, foot=-0.4, stroke=0.5):
    """The press: two oak posts pegged into an oak bed on a stone plinth and a head beam over them, the iron
    screw turning in its bearing in the head; the ram (returned), an iron-shod oak block whose iron nut
    rides the screw, its foot at `ram_bottom` at rest and `stroke` lower at the bottom of its travel. On the
    bed lies an iron plate with the star-shaped mould sunk in it. Stands with its bed's top at `bed_top`,
    reaching down to `foot`, facing -y. Returns the ram's group."""
    oak, iron = grained_oak(), black_iron()
    end_grain = surface([(0.05, 0.03, 0.018), (0.12, 0.075, 0.04)], 0.8, 60, 3, worn=True)
    # The ram's height with its nut: more than its stroke, so that it always hides the screw's foot.
    nut = 0.62
    height = ram_bottom + nut + 0.33
    stone = materials.ashlar(
        [(0.16, 0.13, 0.1), (0.22, 0.18, 0.13)], block=(0.5, 0.3), mortar=(0.1, 0.09, 0.07)
    )
    bed = bed_top - 0.3
    # The plinth of dressed stone, and the great oak bed on it, bound at its ends with iron straps.
    # (Its face stands back behind the lever's hinge, which the room's camera must see whole.)
    front = -0.24
    box(-width / 2 - 0.02, width / 2 + 0.02, front + 0.02, 0.44, foot, bed - 0.002, stone, 0.03)
    box(-width / 2 - 0.08, width / 2 + 0.08, front, 0.46, bed, bed_top, oak, 0.025)
    for x in (-width / 2 + 0.02, width / 2 - 0.1):
        box(x, x + 0.08, front - 0.015, 0.475, bed - 0.012, bed_top + 0.012, iron, 0.006)
        for z in (bed + 0.07, bed_top - 0.07):
            ball((x + 0.04, front - 0.02, z), 0.014, iron)
    # The posts, tenoned through the bed and pegged, iron-banded where the strain is.
    post = 0.14
    for side in (-1, 1):
        x = side * (width / 2 - 0.1)
        box(x - post, x + post, -0.16, 0.16, bed - 0.15, height + 0.05, oak, 0.03)
        for z in (bed_top + 0.26, height - 0.3):
            box(x - post - 0.012, x + post + 0.012, -0.172, 0.172, z, z + 0.07, iron, 0.006)
            for dx in (-0.08, 0.08):
                ball((x + dx, -0.176, z + 0.035), 0.011, iron)
        # The pegs through the bed's face, and through the head, their end grain proud and darker.
        for dx in (-0.07, 0.07):
            tube(
                [(x + dx, front - 0.015, bed + 0.15), (x + dx, front + 0.01, bed + 0.15)],
                0.022,
                end_grain,
                0,
                10,
            )
            tube([(x + dx, -0.225, height + 0.15), (x + dx, -0.2, height + 0.15)], 0.02, end_grain, 0, 10)
    # The head beam, and the iron bearing the screw turns in.
    box(-width / 2 - 0.12, width / 2 + 0.12, -0.2, 0.2, height, height + 0.32, oak, 0.035)
    box(-0.16, 0.16, -0.16, 0.16, height - 0.07, height + 0.002, iron, 0.01)
    for x in (-0.11, 0.11):
        ball((x, -0.165, height - 0.035), 0.013, iron)
    # The screw, from the head down into the ram's nut at its lowest: above the ram at rest its thread shows.
    screw(ram_bottom + nut - stroke - 0.1, height + 0.4)
    lathe([0.09, height + 0.32, 0.09, height + 0.4, 0.05, height + 0.46, 0, 0.46 + height], iron, sides=16)
    # The plate on the bed: worn bright on top, the mould sunk into it.
    plate_iron = surface(
        [(0.07, 0.07, 0.075), (0.16, 0.155, 0.15), (0.11, 0.1, 0.095)], 0.38, 24, 4, metal=0.85, worn=True
    )
    mould_black = surface([(0.003, 0.003, 0.003), (0.01, 0.009, 0.008)], 0.95, 50, 3)  # soot, matte
    plate(0.34, 0.23, bed_top - 0.01, bed_top + 0.04, 0.22, plate_iron, mould_black)
    with world.placed(seed="ram") as ram:
        collar = ram_bottom + 0.3
        lathe(
            [
                0.13,
                collar - 0.01,
                0.13,
                collar + 0.05,
                0.095,
                collar + 0.07,
                0.095,
                ram_bottom + nut - 0.04,
                0.075,
                ram_bottom + nut,
                0,
                ram_bottom + nut,
            ],
            iron,
            sides=16,
        )
        for z in (collar + 0.12, ram_bottom + nut - 0.1):
            lathe([0.105, z, 0.105, z + 0.04], iron, sides=16)
        box(-0.31, 0.31, -0.26, 0.26, ram_bottom + 0.05, ram_bottom + 0.3, oak, 0.02)
        box(-0.3, 0.3, -0.25, 0.25, ram_bottom, ram_bottom + 0.05, iron, 0.008)
        for x in (-0.32, 0.32):
            box(x - 0.02, x + 0.02, -0.27, 0.27, ram_bottom + 0.03, ram_bottom + 0.3, iron, 0.004)
            for z in (ram_bottom + 0.1, ram_bottom + 0.24):
                ball((x, -0.275, z), 0.012, iron)
    return ram


def plate(half_width, half_depth, z0, z1, mould_radius, material, mould_material, points=STAR_POINTS):
    """The press's iron plate from z0 up to z1, a star mould sunk into its top: the top is a ring of faces
    between the plate's edge and the star's outline, whose walls slope down to the mould's dark floor."""
    star = []
    for index in range(points * 2):
        t = pi / 2 + pi * index / points
        r = mould_radius if index % 2 == 0 else mould_radius * 0.45
        star.append((r * cos(t), r * sin(t)))
    star.append(star[0])
    outline = np.array(
        [
            (ax + (bx - ax) * f, ay + (by - ay) * f)
            for (ax, ay), (bx, by) in zip(star[:-1], star[1:])
            for f in np.linspace(0, 1, 12, endpoint=False)
        ]
    )
    count = len(outline)
    # Each point of the outline looks out to the plate's edge along its own ray from the middle; where two
    # neighbours see different sides, the corner between them joins the rim.
    reach = np.minimum(
        half_width / np.maximum(np.abs(outline[:, 0]), 1e-9),
        half_depth / np.maximum(np.abs(outline[:, 1]), 1e-9),
    )
    seen = outline * reach[:, None]
    rim, owner = [], []
    for index in range(count):
        rim.append(seen[index])
        owner.append(index)
        a, b = seen[index], seen[(index + 1) % count]
        corner = (half_width * np.sign(a[0] + b[0]), half_depth * np.sign(a[1] + b[1]))
        if (
            abs(abs(a[0]) - half_width) < 1e-6
            and abs(abs(b[1]) - half_depth) < 1e-6
            or (abs(abs(a[1]) - half_depth) < 1e-6 and abs(abs(b[0]) - half_width) < 1e-6)
        ):
            rim.append(corner)
            owner.append(None)
    rims = len(rim)
    floor = z1 - 0.005  # shallow, so that from the room's low eye the mould's floor shows whole
    top_points = (
        [(x, y, z1) for x, y in outline] + [(x, y, z1) for x, y in rim] + [(x, y, z0) for x, y in rim]
    )
    first_rim = {index: count + position for position, index in enumerate(owner) if index is not None}
    faces = []
    for index in range(count):
        start, end = first_rim[index], first_rim[(index + 1) % count]
        run = list(range(start, end + 1)) if end > start else list(range(start, count + rims)) + [end]
        faces.append(run + [(index + 1) % count, index])
    for position in range(rims):  # the plate's sides
        a, b = count + position, count + (position + 1) % rims
        faces.append([a, a + rims, b + rims, b])
    top = mesh(top_points, faces, material, smooth_angle=0)
    mould_points = [(x, y, z1) for x, y in outline] + [(0.97 * x, 0.97 * y, floor) for x, y in outline]
    walls = [(i, (i + 1) % count, (i + 1) % count + count, i + count) for i in range(count)]
    bottom = [(2 * count, count + i, count + (i + 1) % count) for i in range(count)]
    mesh(mould_points + [(0, 0, floor)], walls + bottom, mould_material, smooth_angle=0)
    return top


def star_outline(radius, z, material, depth=0.015, points=STAR_POINTS):
    """A five-pointed star lying flat at height z, `depth` thick: the press's mould and what it makes."""
    outline = []
    for index in range(points * 2):
        t = pi / 2 + pi * index / points
        r = radius if index % 2 == 0 else radius * 0.45
        outline.append((r * cos(t), r * sin(t)))
    count = len(outline)
    points3 = [(x, y, z - depth) for x, y in outline] + [(x, y, z) for x, y in outline]
    points3 += [(0, 0, z - depth), (0, 0, z + depth * 0.6)]
    faces = [(i, (i + 1) % count, count + (i + 1) % count, count + i) for i in range(count)]
    faces += [(2 * count, (i + 1) % count, i) for i in range(count)]
    faces += [(2 * count + 1, count + i, count + (i + 1) % count) for i in range(count)]
    return mesh(points3, faces, material, smooth_angle=10)


def star(radius=0.2):
    """The aluminium star the press makes, lying flat, ridged from its centre to each point."""
    return star_outline(radius, 0.012, aluminium(), depth=0.012)


def ingot(length=0.32, width=0.12, height=0.07):
    """A cast bar of aluminium, its sides drafted in, lying along x."""
    metal = aluminium()
    points = [
        (-length / 2, -width / 2, 0),
        (length / 2, -width / 2, 0),
        (length / 2, width / 2, 0),
        (-length / 2, width / 2, 0),
        (-length / 2 + 0.02, -width / 2 + 0.015, height),
        (length / 2 - 0.02, -width / 2 + 0.015, height),
        (length / 2 - 0.02, width / 2 - 0.015, height),
        (-length / 2 + 0.02, width / 2 - 0.015, height),
    ]
    faces = [(0, 3, 2, 1), (4, 5, 6, 7), (0, 1, 5, 4), (1, 2, 6, 5), (2, 3, 7, 6), (3, 0, 4, 7)]
    return mesh(points, faces, metal, smooth_angle=5)


def lever(length=1.0):
    """The press's lever, drawn level along +x from its hinge at the origin, facing -y: an iron arm with a
    wooden grip at its end and a pin through the hinge."""
    iron, wood = black_iron(), oak_beams()
    box(0.0, length - 0.22, -0.03, 0.03, -0.035, 0.035, iron, 0.008)
    tube([(length - 0.24, 0, 0), (length, 0, 0)], 0.045, wood, 0, 12)


def leaning_oars(length=2.3):
    """A pair of oars stood on their grips against a wall (at +y), blades up."""
    wood = surface([(0.3, 0.2, 0.1), (0.45, 0.32, 0.18)], 0.6, (1, 1, 20), 3)
    for index, x in enumerate((0.0, 0.22)):
        foot, top = (x, -0.35, 0.0), (x + 0.05 * index, -0.02, length)
        tube([foot, top], 0.028, wood, 0, 8)
        with world.placed(top, roll=4 * index, tilt=-8):
            box(-0.075, 0.075, -0.012, 0.012, -0.5, 0.05, wood, bevel=0.01)


def firewood_stack(width=1.2, rows=4):
    """Split logs stacked against a wall, end on to the viewer."""
    bark = materials.island_bark()
    rng = world.chance.numbers()
    for row in range(rows):
        count = int(width / 0.16) - row % 2
        for index in range(count):
            x = -width / 2 + 0.08 + index * 0.16 + (row % 2) * 0.08
            r = 0.065 + 0.015 * rng.random()
            tube(
                [(x, -0.2, 0.07 + row * 0.14), (x + 0.02 * rng.random(), 0.45, 0.07 + row * 0.14)],
                r,
                bark,
                0,
                7,
            )


def loose_firewood():
    """An armful of split logs, as the satchel carries it."""
    bark = materials.island_bark()
    for index, (x, z, turn) in enumerate([(0, 0.07, 5), (0.15, 0.07, -8), (0.07, 0.19, 2)]):
        with world.placed((x, 0, z), turn):
            tube([(0, -0.3, 0), (0, 0.3, 0)], 0.07, bark, 0, 7)


# ---- the mine
def boards(width=2.2, height=2.4, count=3, seed_name="boards"):
    """Planks nailed across a mine mouth, in `count` layers front to back, each a group (front first)."""
    wood = materials.weathered_wood()
    iron = black_iron()
    layers = []
    for layer in range(count):
        with world.placed((0, layer * 0.05, 0), seed=f"{seed_name} {layer}") as made:
            for plank in range(3):
                z = 0.25 + (plank + layer / count) * height / 3.2
                with world.placed((0, 0, z), roll=world.chance.uniform(-14, 14)):
                    box(-width / 2, width / 2, -0.04, 0, 0, 0.24, wood, 0.012)
                    for x in (-width / 2 + 0.1, width / 2 - 0.1):
                        ball((x, -0.045, 0.12), 0.015, iron)
        layers.append(made)
    return layers


def rails(length=12.0, gauge=0.6):
    """A mine's narrow track along +y from the origin: two iron rails on wooden sleepers."""
    wood, iron = materials.weathered_wood(), black_iron()
    for y in np.arange(0.2, length, 0.55):
        box(-gauge / 2 - 0.2, gauge / 2 + 0.2, y - 0.08, y + 0.08, 0, 0.06, wood, 0.01)
    for x in (-gauge / 2, gauge / 2):
        box(x - 0.025, x + 0.025, 0, length, 0.06, 0.13, iron, 0.005)


def cart_body(length=1.2, width=0.8, height=0.6):
    """A mine cart's iron tub on its frame, open at the top, along x, standing with its axles at z=0.25."""
    iron = surface(
        [(0.12, 0.07, 0.04), (0.22, 0.12, 0.06), (0.08, 0.06, 0.05)], 0.6, 10, 4, bump=0.004, metal=0.5
    )
    z0 = 0.28
    box(-length / 2, length / 2, -width / 2, width / 2, z0, z0 + 0.04, iron, 0.01)
    for y in (-width / 2, width / 2 - 0.03):
        box(-length / 2, length / 2, y, y + 0.03, z0, z0 + height, iron, 0.008)
    for x in (-length / 2, length / 2 - 0.03):
        box(x, x + 0.03, -width / 2, width / 2, z0, z0 + height, iron, 0.008)
    for z in (z0 + 0.1, z0 + height - 0.06):
        box(
            -length / 2 - 0.015,
            length / 2 + 0.015,
            -width / 2 - 0.02,
            -width / 2,
            z,
            z + 0.05,
            black_iron(),
            0.005,
        )
    for x in (-length / 2 + 0.2, length / 2 - 0.2):
        for y in (-width / 2 - 0.025,):
            ball((x, y, z0 + 0.12), 0.02, black_iron())
    # Ore heaped in it.
    rock = materials.rock()
    rng = world.chance.numbers()
    for _ in range(10):
        ball(
            (rng.uniform(-0.4, 0.4), rng.uniform(-0.25, 0.25), z0 + height - 0.05 + rng.uniform(0, 0.08)),
            rng.uniform(0.07, 0.12),
            rock,
        )


def cart_wheel(radius=0.22):
    """A cart wheel facing -y about the origin: a flanged iron disc with six holes' worth of spokes."""
    iron = black_iron()
    lathe([radius, -0.03, radius, 0.03, radius * 0.85, 0.03, radius * 0.85, -0.03], iron, tilt=90)
    lathe([radius * 1.12, 0.02, radius * 1.12, 0.035, radius * 0.9, 0.035], iron, tilt=90)
    for spoke in range(6):
        with world.placed(roll=spoke * 60):
            box(-0.02, 0.02, -0.015, 0.015, 0.03, radius * 0.86, iron, 0.004)
    lathe([0.05, -0.05, 0.05, 0.05, 0, 0.05], surface((0.5, 0.45, 0.35), 0.3, metal=1.0), tilt=90)


def lantern(lit=False):
    """A miner's lantern hanging from its bail: a brass base, glass chimney and cap. Stands on z=0."""
    brass = materials.brass()
    lathe([0.08, 0, 0.085, 0.04, 0.07, 0.06, 0.0, 0.06], brass)
    lathe([0.05, 0.06, 0.06, 0.2, 0.045, 0.26, 0, 0.26], materials.glass())
    for t in range(3):
        a = radians(t * 120)
        tube(
            [(0.075 * cos(a), 0.075 * sin(a), 0.05), (0.06 * cos(a), 0.06 * sin(a), 0.28)], 0.006, brass, 0, 5
        )
    lathe([0.07, 0.26, 0.075, 0.29, 0.03, 0.33, 0, 0.34], brass)
    with world.placed((0, 0, 0.34)):
        ring(0.08, 0.006, brass, 0, 180)
    if lit:
        ball((0, 0, 0.12), (0.015, 0.015, 0.03), materials.wick_flame())


# ---- the mill's milling floor
def millstone_grit():
    """The coarse, speckled stone the millstones are dressed from."""
    return surface(
        [(0.22, 0.21, 0.19), (0.36, 0.34, 0.31), (0.5, 0.48, 0.44)], 0.9, 60, 6, bump=0.006, worn=True
    )


def flour():
    """The dust of the grinding, lying on every ledge."""
    return surface([(0.42, 0.4, 0.36), (0.55, 0.53, 0.48)], 0.95, 12, 3)


def hurst(width=1.7, depth=1.5, height=0.6):
    """The heavy timber stage the millstones sit on: four squared posts, a frame of beams and a plank top,
    standing on z=0 about the origin."""
    wood, iron = oak_beams(), black_iron()
    x, y = width / 2, depth / 2
    for px in (-x + 0.11, x - 0.11):
        for py in (-y + 0.11, y - 0.11):
            box(px - 0.11, px + 0.11, py - 0.11, py + 0.11, 0, height - 0.06, wood, 0.015)
    for py in (-y, y - 0.16):
        box(-x, x, py, py + 0.16, height - 0.26, height - 0.06, wood, 0.02)
        for px in (-x + 0.3, x - 0.3):
            box(px - 0.05, px + 0.05, py - 0.012, py + 0.17, height - 0.2, height - 0.12, iron, 0.004)
    for index in range(int(width / 0.2)):
        px = -x + index * width / int(width / 0.2)
        box(
            px + 0.004,
            px + width / int(width / 0.2) - 0.004,
            -y,
            y,
            height - 0.06,
            height,
            wood,
            0.006,
            (world.chance.uniform(0.8, 1.15),) * 3,
        )
    # Braces from the posts to the beams along the front.
    for side in (-1, 1):
        with world.placed((side * (x - 0.22), -y + 0.05, height - 0.26), roll=0, tilt=0):
            tube([(0, 0, 0), (-side * 0.28, 0, -0.28)], 0.04, wood, 0, 6)


def millstones(radius=0.55):
    """The bed stone and the runner over it, standing on z=0: the runner's face dressed in furrows, its eye
    open in the middle, bound round with an iron hoop; flour spilt round the bed."""
    grit, iron = millstone_grit(), black_iron()
    lathe([radius * 1.02, 0, radius * 1.02, 0.14, 0.0, 0.14], grit, sides=48)
    lathe(
        [
            radius * 0.99,
            0.15,
            radius,
            0.32,
            radius * 0.96,
            0.35,
            radius * 0.22,
            0.35,
            radius * 0.15,
            0.3,
            radius * 0.15,
            0.15,
        ],
        grit,
        sides=48,
    )
    with world.placed((0, 0, 0.25), tilt=90):
        ring(radius + 0.012, 0.022, iron)
    # The furrows cut across its top, in harps of four round the eye.
    dark = surface((0.1, 0.1, 0.09), 0.95)
    for harp in range(8):
        for cut in range(3):
            with world.placed((0, 0, 0.351), turn=harp * 45 + cut * 12):
                box(radius * 0.28, radius * 0.92, -0.006, 0.006, 0, 0.003, dark, 0.001)
    # The rynd and the spindle's head in the eye.
    box(-radius * 0.14, radius * 0.14, -0.02, 0.02, 0.3, 0.34, iron, 0.004)
    lathe(
        [radius * 1.1, -0.004, radius * 1.04, 0.012, radius * 1.0, 0.02, radius * 0.9, 0.02],
        flour(),
        sides=40,
    )


def hopper(top=0.6, bottom=0.12, height=0.5, legs=0.55):
    """The grain hopper in its horse over the runner's eye: four splayed legs, an open square funnel of boards
    and the shoe that shakes the grain down into the eye. Stands on z=0 about the origin."""
    wood = oak_beams()
    for sx in (-1, 1):
        for sy in (-1, 1):
            tube([(sx * 0.42, sy * 0.36, 0), (sx * 0.3, sy * 0.26, legs + 0.05)], 0.025, wood, 0, 6)
    for sy in (-1, 1):
        box(-0.36, 0.36, sy * 0.28 - 0.02, sy * 0.28 + 0.02, legs - 0.04, legs, wood, 0.005)
    t, b, z0, z1 = top / 2, bottom / 2, legs, legs + height
    planks = surface([(0.22, 0.15, 0.08), (0.33, 0.23, 0.13)], 0.7, (2, 2, 16), 3)
    corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    points = [(sx * b, sy * b, z0) for sx, sy in corners] + [(sx * t, sy * t, z1) for sx, sy in corners]
    points += [(sx * (b + 0.02), sy * (b + 0.02), z0) for sx, sy in corners]
    points += [(sx * (t + 0.02), sy * (t + 0.02), z1) for sx, sy in corners]
    faces = [(i, (i + 1) % 4, 4 + (i + 1) % 4, 4 + i) for i in range(4)]  # inside
    faces += [(8 + i, 12 + i, 12 + (i + 1) % 4, 8 + (i + 1) % 4) for i in range(4)]  # outside
    faces += [(4 + i, 4 + (i + 1) % 4, 12 + (i + 1) % 4, 12 + i) for i in range(4)]  # the rim
    mesh(points, faces, planks, smooth_angle=5)
    # Grain heaped in it.
    with world.placed(turn=45):
        lathe(
            [t * 1.2, z1 - 0.1, t * 0.8, z1 - 0.04, 0, z1 - 0.02],
            surface([(0.45, 0.33, 0.15), (0.6, 0.46, 0.24)], 0.9, 90, 4, bump=0.004),
            sides=4,
        )
    # The shoe, sloping from under the funnel to the eye.
    with world.placed((0, -0.05, z0 - 0.06), tilt=-14):
        box(-0.07, 0.07, -0.3, 0.05, -0.02, 0.0, planks, 0.004)
        for x in (-0.07, 0.06):
            box(x, x + 0.01, -0.3, 0.05, 0, 0.05, planks, 0.002)


def sack(height=0.7, width=0.45, slump=0.0):
    """A tied hessian sack of flour standing on z=0, bellied and slumped, its neck gathered with twine."""
    cloth = surface(
        [(0.2, 0.15, 0.09), (0.3, 0.23, 0.14), (0.26, 0.2, 0.12)],
        0.97,
        (60, 60, 90),
        4,
        bump=0.006,
        worn=True,
    )
    body = height * 0.8
    with world.placed(roll=slump):
        box(-width / 2, width / 2, -width * 0.38, width * 0.38, 0, body, cloth, width * 0.3, rounding=4)
        with world.placed((0, 0, body - 0.03)):
            lathe(
                [width * 0.3, 0, width * 0.12, 0.05, width * 0.07, 0.07, width * 0.12, 0.13, 0, 0.12],
                cloth,
                sides=10,
            )
            with world.placed((0, 0, 0.06), tilt=90):
                ring(width * 0.08, 0.01, surface((0.35, 0.27, 0.15), 0.8))


def bound_shaft(start, end, radius=0.15, bands=3):
    """The great wooden axle the water wheel turns, run between two points, with iron bands round it."""
    wood, iron = wheel_wood(), black_iron()
    tube([start, end], radius, wood, 0, 8)
    a, b = np.asarray(start, "f"), np.asarray(end, "f")
    for index in range(bands):
        t = (index + 0.5) / bands
        p = a + (b - a) * t
        q = a + (b - a) * (t + 0.04)
        tube([tuple(p), tuple(q)], radius + 0.012, iron, 0, 8)
