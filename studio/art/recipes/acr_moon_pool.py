"""Acropolis moon pool: a walled garden court beside courtyard 2, open to the gold evening sky. In its middle
an eight-sided marble basin holds clear green water over a mosaic floor strewn with coins, a crescent among
stars; the water mirrors the sky and the stele's crescent, whose moonstone shines with a pale light; behind it
a tall stele carries a bronze crescent moon, between two cypresses, and broken colonnades close the court at
either side.

The water is a see-through cut-out the game sinks behind the basin's front (the mask, the room's own pixels of
the rim and the outer wall). The drained basin's far inner face holds a low niche shut by two marble doors,
each carved with a wave scroll round its field, a gilt crescent and an arc of stars, the two mirrored.

The close-up is the same basin from inside it, square on to the niche: the doors (patches the game slides
apart), the niche behind them, its sides closing in to a back carved with the court's gilt crescent among
seven stars over its shelf for the cherub tablet and brass disc 4 on its pedestal, and the front, the basin's
face round the opening, which the doors slide away behind. Daylight falls into the pit from above; its stone
is darker and damper low down.
"""

from types import SimpleNamespace

import numpy as np
from scipy import ndimage

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_patch, keep_centred
from kit.props import acr_trail2 as carving
from kit.props import acropolis, island
from kit.recipe import job
from kit.shapes import ball, box, lathe
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
WATER = (519, 401)  # the water's centre; it sinks 31 units
POOL_FOCUS = (518, 422)
LEFT_DOOR = (347, 431)  # the close-up's doors, which slide apart behind the front
RIGHT_DOOR = (677, 431)
OPENING = (182, 296, 842, 566)  # the niche's opening in the close-up: both doors side by side
CHERUB_TABLET = (448, 429)
DISC = (714, 405)
DISC_ITEM_UNITS = 92  # the discs found elsewhere, as large as the ones the courtyards' rooms show
EYE = 1.7
HORIZON = 200
RIM = 0.25  # the basin's coping above the court
FLOOR = -1.0  # the drained basin's floor, sunk into the court
INRADIUS = 1.3  # from the basin's middle to the middle of each inner face
WALL = 0.22  # the basin wall's thickness
NICHE_WIDTH = 1.1
NICHE_DEPTH = 0.35  # from the far wall's outer face to the niche's back
NICHE_SPLAY = 9  # degrees each side of the niche closes in towards its back


WATERLINE = RIM - 0.06  # the full water's surface
CORNICE_TALL = 0.09  # the moulded cornice over the key frieze, bead to cyma


def tide_marked(material, centre):
    """A basin stone that has stood under water for centuries: on the faces that look in towards `centre`,
    below the waterline darker and greener, a band of dried weed just beneath it, and above it the stone's
    own face."""
    from kit.materials import Nodes

    nodes = Nodes.__new__(Nodes)
    nodes.tree = material.node_tree
    shader = next(node for node in nodes.tree.nodes if node.type == "BSDF_PRINCIPLED")
    colour = shader.inputs["Base Color"].links[0].from_socket
    where = nodes("NewGeometry")
    height = nodes("SeparateXYZ", {0: where}).node.outputs[2]
    ragged = nodes.math("ADD", height, nodes.math("MULTIPLY", nodes.noise(where, 14, 3, 0.6), 0.05))
    # The inner faces are those that look towards the basin's middle.
    inwards = nodes(
        "VectorMath",
        {0: nodes("VectorMath", {0: (*centre, 0), 1: where}, operation="SUBTRACT"), 1: (1, 1, 0)},
        operation="MULTIPLY",
    )
    inwards = nodes("VectorMath", {0: inwards}, operation="NORMALIZE")
    facing = nodes(
        "VectorMath",
        {0: nodes("NewGeometry", output="Normal"), 1: inwards},
        operation="DOT_PRODUCT",
        output=1,
    )
    inside = nodes("MapRange", {"Value": facing, 1: 0.3, 2: 0.6, 3: 0, 4: 1})
    under = nodes("MapRange", {"Value": ragged, 1: WATERLINE + 0.02, 2: WATERLINE - 0.02, 3: 0, 4: 1})
    under = nodes.math("MULTIPLY", under, inside)
    # Under water: darker and greener, mottled with slime, and crusted with white lime in specks.
    mottle = nodes("MapRange", {"Value": nodes.noise(where, 4, 5, 0.6), 1: 0.35, 2: 0.65, 3: 0.42, 4: 0.86})
    wet = nodes.mix(
        1,
        colour,
        nodes(
            "CombineXYZ",
            {0: mottle, 1: nodes.math("MULTIPLY", mottle, 0.98), 2: nodes.math("MULTIPLY", mottle, 0.84)},
        ),
        "MULTIPLY",
    )
    lime = nodes("MapRange", {"Value": nodes.noise(where, 70, 2, 0.7), 1: 0.72, 2: 0.75})
    wet = nodes.mix(nodes.math("MULTIPLY", lime, 0.45), wet, (0.56, 0.52, 0.44))
    colour = nodes.mix(under, colour, wet)
    # Low down in the pit the stone stays damp, and the daylight reaches it less.
    damp = nodes("MapRange", {"Value": height, 1: FLOOR, 2: WATERLINE, 3: 0.55, 4: 1.0})
    damp = nodes.math("ADD", nodes.math("MULTIPLY", nodes.math("SUBTRACT", damp, 1), inside), 1)
    colour = nodes.mix(1, colour, nodes("CombineXYZ", {0: damp, 1: damp, 2: damp}), "MULTIPLY")
    weed = nodes.math(
        "MULTIPLY",
        nodes("MapRange", {"Value": ragged, 1: WATERLINE - 0.16, 2: WATERLINE - 0.04, 3: 0, 4: 1}),
        nodes("MapRange", {"Value": ragged, 1: WATERLINE, 2: WATERLINE - 0.03, 3: 0, 4: 1}),
    )
    weed = nodes.math(
        "MULTIPLY", weed, nodes("MapRange", {"Value": nodes.noise(where, 30, 3, 0.7), 1: 0.47, 2: 0.53})
    )
    weed = nodes.math("MULTIPLY", weed, inside)
    colour = nodes.mix(nodes.math("MULTIPLY", weed, 0.95), colour, (0.05, 0.07, 0.02))
    nodes.tree.links.new(colour, shader.inputs["Base Color"])
    return material


def mosaic_floor(centre, reach):
    """The basin's floor: a mosaic of small tesserae, seen from above mapped over `reach` metres either side
    of `centre`: a border of dark blue waves round a cream field, in it a great pale gold crescent among
    blue stars, the moon the pool is named for."""
    import bpy

    from kit.materials import Nodes, image

    pixels, cell = 1024, 9
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    rng = np.random.default_rng(41)
    # Each tessera takes the colour of its cell's middle, so the figures come out stepped in little stones.
    jitter = rng.integers(-1, 2, (pixels // cell + 1, pixels // cell + 1, 2))
    cy, cx = np.mgrid[0:pixels, 0:pixels] // cell
    sy = np.clip(cy * cell + cell // 2 + jitter[cy, cx, 0], 0, pixels - 1)
    sx = np.clip(cx * cell + cell // 2 + jitter[cy, cx, 1], 0, pixels - 1)
    u, v = xx[sy, sx], yy[sy, sx]
    octagon = np.max([u * np.cos(a) + v * np.sin(a) for a in np.radians(np.arange(22.5, 360, 45))], axis=0)
    colours = np.broadcast_to(np.array((0.52, 0.46, 0.35)), (pixels, pixels, 3)).copy()  # the cream field
    border = octagon > 0.74
    wave = np.sin(np.arctan2(v, u) * 48 + np.sin(np.arctan2(v, u) * 48) * 1.4) * 0.04 + 0.84
    colours[border] = (0.05, 0.1, 0.22)
    colours[border & (np.abs(octagon - wave) < 0.025)] = (0.6, 0.56, 0.45)
    colours[(octagon > 0.7) & (octagon < 0.74)] = (0.22, 0.12, 0.05)
    moon = (np.hypot(u, v + 0.02) < 0.46) & (np.hypot(u - 0.17, v + 0.1) > 0.38)
    colours[moon] = (0.7, 0.55, 0.25)
    colours[moon & (np.hypot(u, v + 0.02) > 0.42)] = (0.4, 0.28, 0.1)
    for k in range(8):
        a = np.radians(k * 45 + 20)
        sx_, sy_ = 0.58 * np.cos(a), 0.58 * np.sin(a)
        r = np.hypot(u - sx_, v - sy_)
        t = np.arctan2(v - sy_, u - sx_)
        colours[r < 0.06 * (0.55 + 0.45 * np.cos(5 * t))] = (0.08, 0.16, 0.32)
    shade = rng.uniform(0.82, 1.1, (pixels // cell + 1, pixels // cell + 1))[cy, cx]
    colours = colours * shade[..., None]
    grout = ((np.mgrid[0:pixels, 0:pixels] % cell) == 0).any(axis=0)
    colours[grout] = colours[grout] * 0.35 + 0.03
    material = bpy.data.materials.new("mosaic")
    nodes = Nodes(material)
    where = nodes("NewGeometry")
    spot = nodes("VectorMath", {0: where, 1: (-centre[0], -centre[1], 0)}, operation="ADD")
    spot = nodes("VectorMath", {0: spot, 1: (0.5 / reach, 0.5 / reach, 0)}, operation="MULTIPLY")
    spot = nodes("VectorMath", {0: spot, 1: (0.5, 0.5, 0)}, operation="ADD")
    colour = nodes("TexImage", {0: spot}, image=image(colours[::-1]), extension="EXTEND")
    bump = nodes(
        "Bump",
        {
            "Height": nodes("TexImage", {0: spot}, image=image(np.dstack([(~grout).astype("f")] * 3)[::-1])),
            "Distance": 0.004,
        },
    )
    nodes(
        "OutputMaterial",
        {
            0: nodes(
                "BsdfPrincipled", {"Base Color": colour, "Roughness": 0.55, "Specular": 0.4, "Normal": bump}
            )
        },
    )
    return material


def pool_water():
    """Clear green water: it mirrors the sky, the stele and its shining crescent, and lets the floor show
    through, darker and greener the deeper it lies."""
    import bpy

    from kit.materials import Nodes

    material = bpy.data.materials.new("pool water")
    nodes = Nodes(material)
    glass = nodes("BsdfGlass", {0: (0.92, 1.0, 0.96), "IOR": 1.33, "Roughness": 0.015})
    through = nodes("BsdfTransparent", {0: (0.8, 0.9, 0.85)})
    surface = nodes("MixShader", {0: nodes("LightPath", output="Is Shadow Ray"), 1: glass, 2: through})
    depth = nodes("VolumeAbsorption", {0: (0.35, 0.72, 0.58), "Density": 1.6})
    nodes("OutputMaterial", {0: surface, 1: depth})
    return material


def court_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def build():
    court_camera()
    acropolis.golden_sky(cover=0.25, turn=20)
    acropolis.golden_sun(azimuth=60, elevation=14)
    centre = at(WATER[0], WATER[1] + 2, z=RIM - 0.06)
    rolling = island.rolling(None, 0.02, seed="court")

    def height(x, y):
        # The court, with the basin's pit sunk in it: its edge falls inside the basin's walls, and behind the
        # far wall beyond the niche's back, so that the ground never cuts through the niche.
        x, y = np.asarray(x, float) - centre.x, np.asarray(y, float) - centre.y
        reach = np.max([x * np.cos(a) + y * np.sin(a) for a in np.radians(np.arange(0, 360, 45))], axis=0)
        behind = (np.abs(x) < NICHE_WIDTH / 2 + 0.15) & (y > 0) & (y < INRADIUS + WALL + NICHE_DEPTH + 0.15)
        pit = (reach < INRADIUS + WALL * 0.5) | behind
        return np.where(pit, FLOOR - 0.2, rolling(x + centre.x, y + centre.y))

    with placed(seed="paving"):
        acropolis.ground(-12, 12, 0.3, 18, height, acropolis.paving(), cell=0.05)
    # Eight-sided, so that the far inner face is flat and square on to the close-up's camera; that face
    # holds the niche, shut by its doors.
    face = (centre.x, centre.y + INRADIUS)
    niche_z = FLOOR + 0.6
    width, tall = NICHE_WIDTH, 0.45
    # Coursed blocks, each its own shade, with deep joints that the water has scoured.
    stone = tide_marked(
        materials.ashlar(
            [(0.36, 0.32, 0.24), (0.5, 0.45, 0.35), (0.6, 0.55, 0.45), (0.44, 0.41, 0.31)],
            (0.62, 0.31),
            (0.14, 0.12, 0.09),
            0.012,
            0.03,
            0.05,
        ),
        (centre.x, centre.y),
    )
    with placed((centre.x, centre.y, 0), seed="basin"):
        with placed(seed="basin front") as front:
            basin_walls(stone, skip_far=True)
            coping()
            # The upper walls' dressing stands above the full water at the top: the mask needs it.
            with placed(seed="cornice"):
                cornice(niche_z + tall / 2 + 0.15)
            with placed(seed="upper courses"):
                upper_courses(niche_z + tall / 2 + 0.15 + CORNICE_TALL)
        with placed(seed="basin far face"):
            far_face(stone, width, tall, niche_z)
        with placed(seed="frieze"):
            frieze(niche_z + tall / 2 + 0.05, 0.1)
        with placed(turn=22.5):
            lathe(
                [
                    0,
                    FLOOR - 0.03,
                    INRADIUS / np.cos(np.pi / 8) + 0.01,
                    FLOOR - 0.03,
                    INRADIUS / np.cos(np.pi / 8) + 0.01,
                    FLOOR,
                ],
                mosaic_floor((centre.x, centre.y), INRADIUS / np.cos(np.pi / 8)),
                sides=8,
            )
    # Paving over the trench the pit leaves behind the far wall, above the niche.
    with placed((face[0], face[1], 0), seed="niche lid"):
        box(
            -width / 2 - 0.3,
            width / 2 + 0.3,
            WALL - 0.02,
            WALL + NICHE_DEPTH + 0.3,
            -0.05,
            0.012,
            acropolis.paving(),
            0.01,
        )
    with placed((face[0], face[1], niche_z), seed="niche"):
        with placed((0, 0.12, -tall / 2), seed="shelf"):
            box(-width / 2 + 0.02, width / 2 - 0.02, 0, 0.25, 0, 0.05, acropolis.marble(), 0.005)
        with placed(seed="doors") as doors:
            for side in (-1, 1):
                with placed((side * width / 4, -0.03, 0), seed=f"door {side}"):
                    crescent_door(width / 2 - 0.006, tall - 0.006, side)
        # Disc 4 stands on a little turned pedestal at the right, where the close-up shows it.
        disc_at = (0.336, 0.3, 0.043)
        foot, top = -tall / 2 + 0.05, disc_at[2] - 0.07
        rise = top - foot
        with placed((disc_at[0], disc_at[1] + 0.01, foot), seed="disc stand"):
            lathe(
                [
                    0.05,
                    0,
                    0.05,
                    0.02,
                    0.036,
                    0.03,
                    0.03,
                    rise - 0.035,
                    0.042,
                    rise - 0.02,
                    0.052,
                    rise - 0.012,
                ]
                + [0.052, rise, 0, rise],
                door_stone(),
                sides=32,
                smooth=1,
            )
        with placed(disc_at, -8, seed="disc 4") as disc:
            carving.temple_disc(4, 0.075, 0.012)
    # Coins on the basin's floor, glinting through the water.
    with placed(seed="coins"):
        for index in range(26):
            r, a = INRADIUS * 0.85 * np.sqrt(chance.uniform(0, 1)), chance.uniform(0, 2 * np.pi)
            with placed(
                (centre.x + r * np.cos(a), centre.y + r * np.sin(a), FLOOR + 0.004),
                tilt=chance.uniform(-8, 8),
            ):
                coin()
    radius = INRADIUS / np.cos(np.pi / 8)
    with placed((centre.x, centre.y, 0), 22.5, seed="water") as water:
        lathe(
            [0, FLOOR + 0.01, radius - 0.01, FLOOR + 0.01, radius - 0.01, WATERLINE, 0, WATERLINE],
            pool_water(),
            sides=8,
        )
    # The stele with its crescent, the landmark of the court.
    with placed((centre.x, centre.y + 4.2, 0), seed="stele"):
        box(-0.8, 0.8, -0.4, 0.4, 0, 0.5, acropolis.marble(), 0.02)
        box(-0.55, 0.55, -0.25, 0.25, 0.5, 3.6, acropolis.stained_marble(), 0.02)
        box(-0.7, 0.7, -0.32, 0.32, 3.6, 3.85, acropolis.marble(), 0.02)
        with placed((0, -0.27, 2.6), 90):
            crescent(0.42, 0.06, acropolis.bronze())
        # Inlaid in the bronze, a crescent of moonstone that holds a pale light of its own.
        with placed((0.025, -0.272, 2.6), 90):
            crescent(0.36, 0.07, materials.surface((0.55, 0.6, 0.68), 0.25, emit=0.35, specular=0.8))
    with placed(seed="planting"):
        for index, (x, y) in enumerate([(-2.4, 4.6), (2.4, 4.8), (-5.5, 8.5), (5.8, 9.0)]):
            with placed((centre.x + x, centre.y + y, 0), seed=f"cypress {index}"):
                acropolis.cypress(8.5 - index * 0.4, 1.15)
        for index, (x, y, r) in enumerate(
            [(-3.4, 2.0, 0.5), (3.0, 1.4, 0.45), (-1.5, 5.5, 0.4), (-2.6, -2.6, 0.4), (2.4, -2.9, 0.35)]
        ):
            with placed((centre.x + x, centre.y + y, 0), seed=f"scrub {index}"):
                acropolis.scrub(r)
        acropolis.dry_grass(
            [(chance.uniform(-6, 6), chance.uniform(1.2, 10)) for _ in range(50)],
            height,
            0.22,
            3000,
            clear_of=[([(centre.x - 0.01, centre.y), (centre.x + 0.01, centre.y)], 2 * INRADIUS + 1.6)],
        )
    # The colonnades at the sides, broken; the way back lies through them and behind the viewer.
    with placed((-4.6, centre.y - 1.0, 0), 90, seed="left colonnade"):
        acropolis.colonnade(4, 2.2, 4.2, 0.34, broken={1: 0.6})
    with placed((4.6, centre.y + 5.6, 0), -90, seed="right colonnade"):
        acropolis.colonnade(4, 2.2, 4.2, 0.34, broken={2: 0.5})
    with placed((-9, centre.y + 9, 0), seed="back wall"):
        acropolis.ruined_wall(18, 2.6, 0.8, ruin=0.6)
    fill = light(
        (face[0], face[1] - 1.2, niche_z + 0.4), 25, (1, 0.85, 0.65), 0.4, (face[0], face[1], niche_z)
    )
    return SimpleNamespace(
        front=front, water=water, doors=doors, disc=disc, face=face, niche_z=niche_z, fill=fill, tall=tall
    )


def see_through_water(shoot, water, opacity=0.78):
    """The water as a cut-out that lets the drained basin under it show through: its render, with the floor
    seen through the water, taken apart into a colour and an alpha that put over the drained basin give the
    same picture back."""
    objects = list(water)
    layer, _, region, over = shoot._state([water], [], None, 4, objects)
    water.show()
    shape = shoot.coverage(objects, region)
    water.hide()
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = region.pixels(k)
    wet = layer.picture[top:bottom, left:right].astype("f")
    dry = over.picture[top:bottom, left:right].astype("f")
    alpha = shape * opacity
    colour = np.where(
        alpha[..., None] > 1e-3,
        (wet - (1 - alpha[..., None]) * dry) / np.maximum(alpha[..., None], 1e-3),
        wet,
    )
    full = np.zeros((*layer.picture.shape[:2], 4), "u1")
    full[top:bottom, left:right] = np.dstack(
        [np.clip(colour + 0.5, 0, 255).astype("u1"), (alpha * 255 + 0.5).astype("u1")]
    )
    rectangle = shoot._bounding(shape > 1 / 255, region)
    keep_centred(shoot, "images/objects/obj_acr_moon_pool_water.png", full, rectangle, WATER)


def face_place(index):
    """Where inner face `index` (0 the far one, counting clockwise seen from above) stands: its middle on the
    basin's floor and its turn, its x along the face and y outwards."""
    bearing = np.radians(90 - 45 * index)
    return (INRADIUS * np.cos(bearing), INRADIUS * np.sin(bearing), 0), 45 * -index


def basin_walls(stone, skip_far):
    """The basin's eight walls, each a slab from the floor to the rim with a coping on top; the far one left
    out when `skip_far`, for the face with the niche."""
    side = 2 * INRADIUS * np.tan(np.pi / 8)
    for index in range(1 if skip_far else 0, 8):
        at_, turn = face_place(index)
        with placed(at_, turn):
            box(-side / 2 - WALL * 0.42, side / 2 + WALL * 0.42, 0, WALL, FLOOR, RIM, stone, 0.01)


def coping():
    """The basin's coping, one moulded eight-sided ring over all its walls."""
    inner, outer = (INRADIUS - 0.05) / np.cos(np.pi / 8), (INRADIUS + WALL + 0.07) / np.cos(np.pi / 8)
    with placed(turn=22.5):
        lathe(
            [inner, RIM, outer, RIM, outer + 0.02, RIM + 0.05, outer, RIM + 0.09, inner, RIM + 0.09],
            acropolis.marble(),
            sides=8,
        )


def far_face(stone, width, tall, niche_z):
    """The far wall, square on to the close-up, with the niche's opening cut through it into a dark hollow."""
    side = 2 * INRADIUS * np.tan(np.pi / 8)
    at_, turn = face_place(0)
    low, high = niche_z - tall / 2, niche_z + tall / 2
    with placed(at_, turn):
        left = -side / 2 - WALL * 0.42
        right = side / 2 + WALL * 0.42
        box(left, right, 0, WALL, FLOOR, low, stone, 0.01)
        box(left, right, 0, WALL, high, RIM, stone, 0.01)
        box(left, -width / 2, 0, WALL, low, high, stone, 0.005)
        box(width / 2, right, 0, WALL, low, high, stone, 0.005)
        # The niche's hollow, deep enough for a shelf, lined in the doors' sea-stained marble gone darker with
        # the damp; its sides close in towards the back, so that the close-up, square on, sees both.
        depth, lining = NICHE_DEPTH, niche_stone()
        back = WALL + depth
        box(-width / 2 - 0.05, width / 2 + 0.05, back, back + 0.05, low - 0.05, high + 0.05, lining, 0.004)
        box(-width / 2, width / 2, 0.01, back, low - 0.05, low, acropolis.marble(), 0)
        box(-width / 2 - 0.1, width / 2 + 0.1, 0.01, back, high, high + 0.05, lining, 0)
        for side in (-1, 1):
            with placed((side * width / 2, WALL, 0), side * NICHE_SPLAY):
                x0, x1 = sorted((0, side * 0.06))
                box(
                    x0,
                    x1,
                    -0.02,
                    depth / np.cos(np.radians(NICHE_SPLAY)) + 0.05,
                    low - 0.05,
                    high + 0.05,
                    lining,
                    0.004,
                )
        # Carved on the back, the court's sign: a gilt crescent among seven stars, over the shelf's middle.
        sign_z = high - 0.15
        with placed((0.04, back - 0.002, sign_z)):
            relief_crescent(0.085, 0.014, materials.gilt())
        for star in range(7):
            a = np.radians(-60 + star * 20)
            ball(
                (0.04 + 0.15 * np.sin(a), back - 0.004, sign_z + 0.12 * np.cos(a) - 0.02),
                0.011,
                materials.gilt(),
            )
        # A moulded sill under the sign and a cut frame round the back, as a shrine's back is dressed.
        box(
            -width / 2 + 0.08,
            width / 2 - 0.08,
            back - 0.02,
            back,
            sign_z - 0.13,
            sign_z - 0.11,
            lining,
            0.006,
        )
        for x in (-width / 2 + 0.08, width / 2 - 0.1):
            box(x, x + 0.02, back - 0.015, back, low + 0.02, high - 0.03, lining, 0.006)


def frieze(low, tall):
    """A running key inlaid in dark stone round all eight inner faces at `low` to `low + tall`, stained by
    the water it lay under."""
    from kit.shapes import sheet

    side = 2 * INRADIUS * np.tan(np.pi / 8)
    columns, rows = 1024, int(1024 * tall / side)
    rows_at, columns_at = np.mgrid[0:rows, 0:columns] + 0.5
    v, u = rows_at / rows, columns_at / columns * side / tall  # u in band heights along it
    key = carving.meander(u, v, 1.0).astype("f")
    rng = np.random.default_rng(12)
    stone = np.clip(0.8 + 0.12 * rng.normal(size=(rows, columns, 1)), 0, 1.2) * np.array((0.3, 0.27, 0.19))
    colours = stone * (1 - key[..., None]) + np.array((0.04, 0.05, 0.04)) * key[..., None]
    material = carving.picture_material(
        np.ascontiguousarray(colours[::-1]), key[::-1] * -1, roughness=0.6, strength=0.004
    )
    for index in range(8):
        at_, turn = face_place(index)
        with placed(at_, turn):
            sheet(-side / 2, side / 2, low, low + tall, -0.004, material)


def cornice(low):
    """The cornice that crowns the basin's coursed walls over the key frieze, from `low` up: a bead, a row
    of dentils, an ovolo, a flat corona and a cyma running back into the wall above, one moulded
    eight-sided ring so that its corners mitre; the dentils are blocks set along each face."""
    # (How far the moulding stands out from the wall, height above `low`.)
    profile = [
        (0, 0), (0.004, 0), (0.009, 0.003), (0.011, 0.008), (0.009, 0.013), (0.004, 0.016),  # bead
        (0.006, 0.016), (0.006, 0.044),  # the dentils' backing
        (0.012, 0.044), (0.024, 0.047), (0.033, 0.054), (0.037, 0.062),  # ovolo
        (0.056, 0.064), (0.058, 0.066), (0.058, 0.086), (0.056, 0.088),  # corona
        (0.045, 0.09), (0.035, 0.094), (0.028, 0.1), (0.018, 0.105), (0.008, 0.107), (0, CORNICE_TALL),
    ]  # fmt: skip
    rings = []
    for out, z in profile:
        rings += [(INRADIUS - out) / np.cos(np.pi / 8), low + z * CORNICE_TALL / 0.108]
    material = cornice_marble()
    with placed(turn=22.5):
        lathe(rings, material, sides=8)
    side = 2 * INRADIUS * np.tan(np.pi / 8)
    count = int((side - 0.08) / 0.03)
    for index in range(8):
        at_, turn = face_place(index)
        with placed(at_, turn):
            for x in (np.arange(count) - (count - 1) / 2) * 0.03:
                box(x - 0.009, x + 0.009, -0.026, -0.004, low + 0.015, low + 0.036, material, 0.002)


def cornice_marble():
    """The cornice's marble: warm cream, a little duller than the stele's, long under water."""
    return materials.surface(
        [(0.27, 0.23, 0.17), (0.34, 0.29, 0.22), (0.3, 0.26, 0.19), (0.22, 0.19, 0.14)],
        0.6,
        (3, 3, 9),
        5,
        0.002,
        worn=True,
    )


def upper_courses(low):
    """Above the cornice, from `low` to the coping, on all eight inner faces: a band of carved vine scroll
    between fillets, and over it a course of dressed marble blocks with drafted margins, the old tide line of
    the full water across them."""
    from kit.shapes import sheet

    side = 2 * INRADIUS * np.tan(np.pi / 8)
    material = carving.picture_material(*upper_picture(side, RIM - low, low), roughness=0.62, strength=0.004)
    for index in range(8):
        at_, turn = face_place(index)
        with placed(at_, turn):
            sheet(-side / 2, side / 2, low, RIM, -0.003, material)


def vine_scroll(width, tall, k, supersample=3):
    """A running vine scroll `width` by `tall` metres at `k` pixels a metre, 0 to 1: a wavy stem, from each
    wave a tendril curling into its hollow round a rosette, a leaf where each tendril springs. A whole number
    of waves fits the width, so that the scroll runs on round the basin's corners."""
    from PIL import Image, ImageDraw

    s = k * supersample
    canvas = Image.new("L", (int(width * s), int(tall * s)))
    pen = ImageDraw.Draw(canvas)
    waves = max(1, round(width / (tall * 2.2)))
    period = width / waves
    middle, swing = tall / 2, tall * 0.2
    along = np.linspace(-period, width + period, 1200)
    stem = [(u * s, (middle + swing * np.sin(2 * np.pi * u / period)) * s) for u in along]
    pen.line(stem, fill=255, width=max(1, int(tall * 0.12 * s)))
    for half in range(-1, 2 * waves + 1):
        crest = (half + 0.5) * period / 2  # where the stem is furthest from the middle
        low_crest = half % 2 == 0  # the stem bows down here (rows run downwards), its hollow above
        toward = -1 if low_crest else 1  # from the spiral's eye towards the stem
        eye = np.array((crest + period * 0.1, middle - toward * tall * 0.06))
        radius = tall * 0.3
        turns = np.linspace(0, 1.55, 90)
        start = np.pi / 2 * toward
        spiral = [
            (eye[0] + radius * (1 - t / 1.8) * np.cos(start - toward * 2 * np.pi * t),
             eye[1] + radius * (1 - t / 1.8) * np.sin(start - toward * 2 * np.pi * t))
            for t in turns
        ]  # fmt: skip
        for (x0, y0), (x1, y1), t in zip(spiral[:-1], spiral[1:], turns):
            pen.line(
                [(x0 * s, y0 * s), (x1 * s, y1 * s)],
                fill=255,
                width=max(1, int(tall * (0.09 - 0.05 * t / 1.55) * s)),
            )
        # A rosette of five petals in the spiral's eye.
        for petal in range(5):
            a = petal * 2 * np.pi / 5
            cx, cy = eye[0] + 0.035 * tall * np.cos(a), eye[1] + 0.035 * tall * np.sin(a)
            r = 0.04 * tall
            pen.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], fill=255)
        # A pointed leaf on the other side of the stem, where the tendril springs.
        foot = np.array(
            (crest - period * 0.14, middle + swing * np.sin(2 * np.pi * (crest - period * 0.14) / period))
        )
        tip = foot + np.array((-period * 0.12, toward * tall * 0.26))
        axis = tip - foot
        across = np.array((-axis[1], axis[0])) * 0.36
        outline = [
            foot + axis * t + across * np.sin(np.pi * t) * (1 - 0.3 * t) for t in np.linspace(0, 1, 12)
        ]
        outline += [
            foot + axis * t - across * np.sin(np.pi * t) * (1 - 0.3 * t) for t in np.linspace(1, 0, 12)
        ]
        pen.polygon([(x * s, y * s) for x, y in outline], fill=255)
    picture = canvas.resize((int(width * k), int(tall * k)), Image.LANCZOS)
    return np.asarray(picture, "f") / 255


def upper_picture(width, tall, low, k=1400):
    """The upper courses of one face as colour (linear) and relief, rows from the coping down to `low`."""
    from kit import patterns

    rows, columns = int(tall * k), int(width * k)
    z = RIM - (np.arange(rows)[:, None] + 0.5) / k + np.zeros((1, columns))  # height of each row
    u = (np.arange(columns)[None, :] + 0.5) / k + np.zeros((rows, 1))
    rng = np.random.default_rng(77)
    colours = carving.stone(rows, columns, 78, (0.22, 0.185, 0.13), (0.42, 0.36, 0.27), 1.4)
    # Grime gathers under the coping's lip.
    colours = colours * np.clip(0.62 + 0.38 * (RIM - z) / 0.05, 0.62, 1)[..., None]
    height = np.zeros((rows, columns), "f")
    # From the cornice up: a fillet, the scroll band, a fillet, then the block course.
    fillet_low, band_low, band_high, fillet_high = low + 0.008, low + 0.012, low + 0.085, low + 0.093
    scroll = np.zeros((rows, columns), "f")
    top_row, bottom_row = int((RIM - band_high) * k), int((RIM - band_low) * k)
    scroll[top_row:bottom_row] = vine_scroll(width, band_high - band_low, k)[: bottom_row - top_row]
    in_band = (z > band_low) & (z < band_high)
    fillets = ((z >= low) & (z < fillet_low)) | ((z >= band_high) & (z < fillet_high))
    height += 0.6 * fillets + in_band * (0.15 + 0.85 * scroll) + (z >= fillet_high) * 0.8
    # The band's ground is sunk and dark with old grime, darkest close under the carving.
    shadow = ndimage.gaussian_filter(scroll, k * 0.003)
    ground = in_band * (1 - scroll)
    colours = colours * (1 - ground * (0.5 + 0.35 * shadow))[..., None]
    # The carving's upper slopes catch the daylight from above, its lower ones are in shade.
    slope = np.gradient(ndimage.gaussian_filter(scroll, k * 0.0015), axis=0) * k * 0.004
    colours = colours * np.clip(1 - 1.6 * slope, 0.55, 1.35)[..., None]
    colours = (
        colours
        * (1 - 0.25 * (np.abs(z - band_low) < 0.0015) - 0.25 * (np.abs(z - band_high) < 0.0015))[..., None]
    )
    # The blocks: joints at random places along the course, each block its own shade, a smooth drafted
    # margin round a finely picked face.
    course = z >= fillet_high
    joints = np.sort(rng.uniform(0.15, width - 0.15, 2))
    edges = np.r_[0.0, joints, width]
    block = np.searchsorted(joints, u)
    shade = rng.uniform(0.86, 1.12, len(edges))[block]
    to_edge = np.minimum.reduce([u - edges[block], edges[block + 1] - u, RIM - 0.004 - z, z - fillet_high])
    margin = to_edge < 0.012
    picked = patterns.clouds(int(2 ** np.ceil(np.log2(max(rows, columns)))), 0.2, rng=rng)[:rows, :columns]
    colours = (
        colours
        * np.where(course, shade * (1 + 0.04 * margin - 0.03 * (~margin) * (picked > 0.8)), 1)[..., None]
    )
    joint = course & (
        (np.abs(u - edges[block]) < 0.0012)
        | (np.abs(u - edges[block + 1]) < 0.0012)
        | (z < fillet_high + 0.0012)
    )
    height -= 0.8 * joint + 0.04 * course * (~margin) * np.clip(picked, 0, 2)
    colours = np.where(joint[..., None], colours * 0.35, colours)
    # The old waterline: below it the stone is duller and greyer, with a thin crust of lime along it.
    ragged = (
        WATERLINE + 0.002 * patterns.clouds(int(2 ** np.ceil(np.log2(columns))), 1.2, rng=rng)[0, :columns]
    )
    under = z < ragged
    colours = np.where(under[..., None], colours * np.array((0.8, 0.8, 0.74)), colours)
    crust = np.abs(z - ragged) < 0.0018
    colours = np.where(crust[..., None], colours * 0.5 + np.array((0.25, 0.24, 0.2)), colours)
    height = ndimage.gaussian_filter(height, k * 0.0008)
    return np.ascontiguousarray(colours), np.ascontiguousarray(height)


def dark_marble():
    return materials.surface(
        [(0.04, 0.035, 0.028), (0.1, 0.085, 0.065), (0.07, 0.07, 0.05)], 0.8, 6, 4, 0.006
    )


def coin():
    lathe([0.012, 0, 0.012, 0.002, 0, 0.002], materials.gilt(), sides=18)


def crescent(radius, thickness, material):
    """A crescent moon facing up the y axis (as a lathe's plate), horns to the right: a disc with a smaller
    disc taken out of its side, built as a ring of thin wedges."""
    from kit.shapes import prism

    angles = np.linspace(-150, 150, 40)
    outer = [(radius * np.sin(np.radians(a)), radius * np.cos(np.radians(a))) for a in angles]
    inner_radius = radius * 0.78
    inner = [
        (radius * 0.35 + inner_radius * np.sin(np.radians(a)), inner_radius * np.cos(np.radians(a)))
        for a in np.linspace(140, -140, 40)
    ]
    points = outer + inner
    prism([(p[0], p[1]) for p in points], -thickness / 2, thickness / 2, material)


def relief_crescent(radius, depth, material, horn=40, samples=33):
    """A crescent moon in relief on a wall facing -y, in the xz plane, horns to the right: its back a round
    arc, its inner edge a flatter one, and between them a ridge standing `depth` off the wall."""
    from kit.shapes import mesh

    angles = np.radians(np.linspace(horn, 360 - horn, samples))
    outer = [(radius * np.cos(t), radius * np.sin(t)) for t in angles]
    edge = radius * np.cos(np.radians(horn))
    inner = [(0.75 * x + 0.25 * edge, z) for x, z in outer]
    ridge = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(outer, inner)]
    rows = [
        [(x, 0.0, z) for x, z in outer],
        [(x, -depth, z) for x, z in ridge],
        [(x, 0.0, z) for x, z in inner],
    ]
    points = [point for row in rows for point in row]
    faces = [
        [row * samples + i, row * samples + i + 1, (row + 1) * samples + i + 1, (row + 1) * samples + i]
        for row in (0, 1)
        for i in range(samples - 1)
    ]
    mesh(points, faces, material, smooth_angle=80)


def niche_stone():
    """The niche's lining: the doors' marble, darker for the damp that never dried out of the hollow."""
    return materials.surface(
        [(0.1, 0.095, 0.07), (0.15, 0.14, 0.105), (0.12, 0.12, 0.09), (0.17, 0.155, 0.12)], 0.65, 5, 6, 0.006
    )


def door_stone():
    """The doors' marble, long under water: cream gone grey-green, mottled with old slime."""
    return materials.surface(
        [(0.22, 0.21, 0.16), (0.32, 0.3, 0.23), (0.27, 0.27, 0.2), (0.36, 0.33, 0.26)], 0.7, 5, 6, 0.006
    )


def door_carving(width, tall, side, pixels_per_metre=1400):
    """The field of a niche door, `width` by `tall`, as colour (linear) and relief: a wave scroll framing it,
    seven stars round where the crescent stands (left of the middle on the left door, mirrored on the right),
    everything stained by the water it lay under, darkest low down and spotted with lime."""
    from kit import patterns

    columns, rows = int(width * pixels_per_metre), int(tall * pixels_per_metre)
    yy, xx = (np.mgrid[0:rows, 0:columns] + 0.5) / pixels_per_metre
    if side > 0:
        xx = width - xx
    rng = np.random.default_rng(40 + side)
    colours = carving.stone(rows, columns, 60 + side, (0.28, 0.27, 0.2), (0.5, 0.47, 0.37), 1.3)
    size = int(2 ** np.ceil(np.log2(max(rows, columns))))
    slime = patterns.clouds(size, 1.5, rng=rng)[:rows, :columns]
    colours = colours * np.clip(0.82 + 0.1 * slime, 0.6, 1.05)[..., None] * np.array((0.96, 1.0, 0.9))
    colours = colours * (0.75 + 0.25 * (1 - yy / tall))[..., None]
    lime = np.clip((patterns.clouds(size, 0.3, rng=rng)[:rows, :columns] - 2.0) / 0.4, 0, 1)
    colours = patterns.blend(colours, np.array((0.6, 0.58, 0.5)), 0.6 * lime)
    height = np.zeros((rows, columns), "f")
    # The wave scroll round the field: a band of running spirals between two fillets.
    edge = np.minimum.reduce([xx, yy, width - xx, tall - yy])
    band = (edge > 0.012) & (edge < 0.05)
    along = np.where(np.minimum(yy, tall - yy) < np.minimum(xx, width - xx), xx, yy)
    wave = np.sin(along / 0.038 * 2 * np.pi + np.sin(along / 0.038 * 2 * np.pi) * 1.2) * 0.5 + 0.5
    scroll = band & (np.abs((edge - 0.012) / 0.038 - wave) < 0.22)
    fillets = (np.abs(edge - 0.01) < 0.004) | (np.abs(edge - 0.052) < 0.004)
    height += 1.0 * (scroll | fillets)
    height -= 0.6 * band * ~scroll
    # Seven stars in an arc before the crescent's horns; it stands in bronze at (0.45, 0.5) of the field.
    cx, cy = 0.45 * width, 0.5 * tall
    for angle in np.radians(np.linspace(-100, 100, 7)):
        sx, sy = cx + 0.35 * tall * np.cos(angle), cy + 0.35 * tall * np.sin(angle)
        radius = np.hypot(xx - sx, yy - sy)
        spokes = np.abs(np.cos(2.5 * np.arctan2(yy - sy, xx - sx)))
        star = radius < (0.008 + 0.014 * spokes**3)
        height += 1.0 * star
        colours = np.where(star[..., None], colours * 0.5 + np.array((0.3, 0.22, 0.09)), colours)
    colours = colours * (1 - 0.35 * (band & ~scroll))[..., None]
    # The crescent, inlaid in gilt bronze greened at its edges and standing proud: a disc with a smaller
    # one taken out of it towards the stars.
    radius = 0.25 * tall
    outer = np.hypot(xx - cx, yy - cy) < radius
    bite = np.hypot(xx - cx - 0.38 * radius, yy - cy) < 0.8 * radius
    moon = (outer & ~bite).astype("f")
    soft = ndimage.gaussian_filter(moon, pixels_per_metre * 0.003)
    green = np.clip(1 - np.abs(soft - 0.5) / 0.35, 0, 1) * np.clip(slime + 0.5, 0, 1)
    gilt = patterns.blend(np.array((0.42, 0.28, 0.09)), np.array((0.72, 0.53, 0.22)), soft)
    gilt = patterns.blend(gilt, np.array((0.18, 0.28, 0.2)), 0.6 * green)
    colours = patterns.blend(colours, gilt, np.clip(soft * 1.6, 0, 1))
    height += 2.0 * soft
    height = ndimage.gaussian_filter(height, pixels_per_metre * 0.0015)
    return colours, height


def crescent_door(width, tall, side):
    """A marble door slab `width` by `tall`, its face towards -y, centred on its middle: a raised border, its
    field carved with a wave scroll, stars and a gilt crescent; `side` -1 for the left door (horns to the
    right), 1 for the right one (mirrored)."""
    from kit.shapes import sheet

    stone = door_stone()
    box(-width / 2, width / 2, 0, 0.06, -tall / 2, tall / 2, stone, 0.008)
    rim = 0.03
    for x0, x1, z0, z1 in (
        (-width / 2, width / 2, tall / 2 - rim, tall / 2),
        (-width / 2, width / 2, -tall / 2, -tall / 2 + rim),
        (-width / 2, -width / 2 + rim, -tall / 2 + rim, tall / 2 - rim),
        (width / 2 - rim, width / 2, -tall / 2 + rim, tall / 2 - rim),
    ):
        box(x0, x1, -0.014, 0.001, z0, z1, stone, 0.005)
    inner_w, inner_t = width - 2 * rim, tall - 2 * rim
    colours, height = door_carving(inner_w, inner_t, side)
    field = carving.picture_material(np.ascontiguousarray(colours), height, roughness=0.75, strength=0.006)
    sheet(-inner_w / 2, inner_w / 2, -inner_t / 2, inner_t / 2, -0.0005, field)


def inside_camera(model):
    """The close-up: standing on the drained floor, square on to the niche."""
    distance = 2.45
    return camera((model.face[0], model.face[1] - distance, model.niche_z), turn=0, focal=1470, horizon=431)


@job
def room():
    """The drained basin, the water over it, and the basin's front that the water sinks behind."""
    model = build()
    shoot = Shoot("acr_moon_pool", samples=16, **acropolis.LOOK)
    shoot.background("images/scenes/scene_acr_moon_pool.png", hide=[model.water])
    see_through_water(shoot, model.water)
    # Only what stands in front of the full water: its surface holds out the walls' inner faces below it.
    model.water.show()
    shoot.foreground("images/objects/obj_acr_moon_pool_water_mask.png", list(model.front))
    model.water.hide()
    shoot.write_places()


@job
def inside():
    """The niche close up: the open niche, the two doors over it, and the basin's face round the opening."""
    model = build()
    model.water.hide()
    inside_camera(model)
    # Close to, the court's fill into the niche would flatten the mouldings: the daylight models them.
    model.fill.data.energy = 10
    # Daylight falls into the drained basin from above and to the left, grazing down the far face so that
    # its stone shows, and each moulding of the cornice throws its shadow.
    light(
        (model.face[0] - 0.45, model.face[1] - 0.6, RIM + 0.8),
        240,
        (1, 0.88, 0.7),
        0.9,
        (model.face[0], model.face[1] - 0.05, model.niche_z - 0.2),
    )
    # Inside the niche, the daylight thrown back off the floor and the far wall, under the lintel: it shows
    # the niche's depth, its carved back and its shelf.
    light(
        (model.face[0] - 0.15, model.face[1] + WALL * 0.6, model.niche_z + model.tall / 2 - 0.05),
        5,
        (1.0, 0.86, 0.66),
        0.3,
        (model.face[0] + 0.1, model.face[1] + WALL + NICHE_DEPTH, model.niche_z - 0.15),
    )
    # And a warm glow thrown up off the gold of the floor's crescent, under the cornice's mouldings.
    light(
        (model.face[0], model.face[1] - 1.3, FLOOR + 0.1),
        40,
        (1.0, 0.58, 0.28),
        1.0,
        (model.face[0], model.face[1], 0.02),
    )
    shoot = Shoot("acr_moon_pool_inside", samples=16, **dict(acropolis.SHADE_LOOK, exposure=0.5))
    base = shoot.background("images/scenes/scene_acr_moon_pool_inside.jpg", hide=[model.doors, model.disc])
    centred_patch(
        shoot, "images/items/item_acr_temple_door_brass_disc_4.jpg", DISC, show=[model.disc], reach=2
    )
    shut = door_state(shoot, model, base)
    half = (OPENING[2] - OPENING[0]) / 4
    for name, centre in (
        ("images/objects/obj_acr_moon_pool_inside_door_left.jpg", LEFT_DOOR),
        ("images/objects/obj_acr_moon_pool_inside_door_right.jpg", RIGHT_DOOR),
    ):
        keep_centred(shoot, name, shut, (centre[0] - half, OPENING[1], centre[0] + half, OPENING[3]), centre)
    # The front: the basin's face everywhere but the opening, which the doors fill.
    k = shoot.output.pixels_per_unit
    picture = base.picture
    alpha = np.full(picture.shape[:2], 255, "u1")
    left, top, right, bottom = (int(round(v * k)) for v in OPENING)
    alpha[top:bottom, left:right] = 0
    shoot.output.save("images/objects/obj_acr_moon_pool_inside_front.png", np.dstack([picture, alpha]))
    shoot.write_places()


def door_state(shoot, model, base):
    """The close-up with both doors shut, as a full frame."""
    layer, *_ = shoot._state([model.doors], [], base, 10, list(model.doors))
    return layer.picture


@job
def items():
    """The brass discs found out of the courtyards: the satchel's thumbnails of 3, 4 and 6, and the picture
    of 6 as it lies on its brass shelf. Disc 3's picture is the cave's chest close-up's own patch, cut from
    the lining it lies on."""
    from kit.items import still_life
    from kit.props import lab

    grounds = {6: lab.brass_plate()}
    for number in (3, 4, 6):
        with placed(scale=1.0, seed=f"disc {number}") as disc:
            carving.temple_disc(number, 0.3, 0.04)
        still_life(
            f"images/item_thumbs/acr_temple_door_brass_disc_{number}.jpg", disc, turn=-20, elevation=50
        )
        if number in grounds:
            with placed((0, 0.05, 0), seed=f"ground {number}") as ground:
                box(-1.5, 1.5, 0.05, 0.1, -1.5, 1.5, grounds[number], 0)
            still_life(
                f"images/items/item_acr_temple_door_brass_disc_{number}.jpg",
                disc,
                units=DISC_ITEM_UNITS,
                turn=-8,
                elevation=12,
                fill=0.94,
            )
            ground.hide()
        disc.hide()
