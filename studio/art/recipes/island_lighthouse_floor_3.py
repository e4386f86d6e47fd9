"""The lamp room at the top of the lighthouse: iron-framed windows all round above a low stone wall, the sea
far below to the horizon and open sky (left transparent, for the drifting clouds); the great lamp on its stone
pedestal at the left, its turning gear in a carved face and a drawer above it; the stair's hatch at the
right.

The lamp's close-up is the pedestal's face from a step away, in the daylight from the windows at the left:
a carved limestone ring whose red-amber enamel arrows turn to the red-amber marks on the face's brass
bezel, and a turned brass disc on it whose blue arrows turn to the blue marks on the ring's inner edge.

The drawer's close-up looks straight down into the open drawer, in the daylight from the windows at the
left: oak sides and front standing round worn green baize, and in the middle a sliding oak lid inlaid with
the tangram's recess, one place for each of the seven brass pieces that lie about it on the baize; under the
lid, a deep compartment lined with worn oxblood leather, where the brass dial lies in a turned oak cradle.
"""

from types import SimpleNamespace

import bpy
import numpy as np
from mathutils import Vector
from scipy import ndimage

from kit import items, view
from kit.lights import light, sky
from kit.materials import relief_material
from kit.output import Shoot
from kit.props import library_hallway
from kit.props import lighthouse_carvings as carvings
from kit.props import lighthouse_floors as tower
from kit.props import lighthouse_lamp as lamp
from kit.props import lighthouse_tangram as tangram
from kit.recipe import job
from kit.shapes import disc, grid
from kit.view import at, camera
from kit.world import placed

CARVING_CENTRE = (273, 522)
MINIATURE_SCALE = 0.2
DRAWER_FOCUS = (280, 476)
PUZZLE_CENTRE = (512, 384)
STAIRS_DOWN_BOX = (780, 470, 1000, 620)
WATER = (720, 398)
WATER_SIZE = (300, 50)
LOOK = dict(exposure=0.85, bloom=0.1, haze=((0.55, 0.66, 0.8), 900))
FOCAL = 620
FACE_UNITS = lamp.FACE
# The drawer's close-up: the opening in its rim, and the lid and dial within.
OPENING = (332, 204, 692, 564)
DIAL_CENTRE = (512, 379)
SHADOW_CENTRE = (512, 377)


def room_camera():
    return camera((0.2, -0.2, 1.6), turn=-4, focal=FOCAL, horizon=360)


def carved_face(metres):
    """The pedestal's carved face as a model, facing -y about the axis, `metres` a unit: its stone, the brass
    bezel and its enamel marks in their own relief, so that the daylight rakes them; the hollow's floor just
    in front of the pedestal's stone."""
    points, colours, fine, metal, glaze = lamp.frame_relief()
    u, v, rise = points[..., 0], points[..., 1], points[..., 2]
    across = 2 * lamp.FACE
    pattern = np.dstack([u / across + 0.5, v / across + 0.5, 0 * u]).reshape(-1, 3)
    model = np.dstack([u * metres, -(rise - lamp.HOLLOW_DEPTH + 1) * metres, v * metres])
    finish = lamp.face_material(colours, fine, metal, glaze, metres)
    return grid(model, finish, pattern=pattern, smooth_angle=180)


def build():
    room_camera()
    sky([(0.55, 0.66, 0.8), (0.3, 0.5, 0.82)])
    carving_point = at(*CARVING_CENTRE, y=2.1)
    distance = (carving_point - Vector(view.current().position)).length
    face_half = FACE_UNITS * MINIATURE_SCALE / FOCAL * distance
    # The low wall, the windows' iron above it, the cone of the roof.
    tower.tower_wall(0, 0.95, -150, 150)
    tower.lamp_room_glazing(0.95, 3.0, -150, 150, 26)
    # The roof's underside: iron plates painted cream against the glare, ribbed from the eaves to the vent.
    paint = tower.surface([(0.42, 0.4, 0.34), (0.55, 0.52, 0.45)], 0.55, 9, 3, worn=True)
    tower.lathe(
        [tower.RADIUS + 0.2, 3.0, tower.RADIUS + 0.2, 3.12, 0.4, 4.3, 0.1, 4.5],
        paint,
        (tower.AXIS.x, tower.AXIS.y, 0),
        sides=48,
    )
    rib_iron = tower.wrought_iron()
    for i in range(24):
        a = np.radians(i * 15)
        inward = [(tower.RADIUS + 0.18) * (1 - t) + 0.42 * t for t in (0, 1)]
        tower.tube(
            [
                (tower.AXIS.x + r * np.sin(a), tower.AXIS.y + r * np.cos(a), z)
                for r, z in ((inward[0], 3.1), (inward[1], 4.27))
            ],
            0.025,
            rib_iron,
            0,
            6,
        )
    tower.lathe(
        [tower.RADIUS + 0.22, 2.98, tower.RADIUS + 0.22, 3.14],
        rib_iron,
        (tower.AXIS.x, tower.AXIS.y, 0),
        sides=48,
    )
    # The floor, open at the right over the stair.
    corners = [
        at(STAIRS_DOWN_BOX[0] + 30, STAIRS_DOWN_BOX[3], z=0),
        at(STAIRS_DOWN_BOX[2] - 20, STAIRS_DOWN_BOX[1] + 10, z=0),
    ]
    hole = (
        min(c.x for c in corners),
        max(c.x for c in corners),
        min(c.y for c in corners),
        max(c.y for c in corners),
    )
    tower.board_floor(0, hole)
    dark = tower.surface((0.01, 0.009, 0.008), 0.95)
    tower.box(hole[0], hole[1], hole[2], hole[3], -2.5, -2.4, dark, 0)
    rail_iron = tower.wrought_iron()
    for x in (hole[0], hole[1]):
        tower.tube(
            [(x, hole[2], 0), (x, hole[2], 0.95), (x, hole[3], 0.95), (x, hole[3], 0)], 0.02, rail_iron, 0
        )
        for y in np.linspace(hole[2], hole[3], 5)[1:-1]:  # balusters between the rail's posts
            tower.tube([(x, y, 0), (x, y, 0.95)], 0.009, rail_iron, 0, 6)
    well = tower.limewash(tower.STONE, [(0.3, 0.28, 0.24), (0.36, 0.33, 0.28)])
    for x0, x1, y0, y1 in (
        (hole[0] - 0.05, hole[0], hole[2], hole[3]),
        (hole[1], hole[1] + 0.05, hole[2], hole[3]),
        (hole[0], hole[1], hole[2] - 0.05, hole[2]),
        (hole[0], hole[1], hole[3], hole[3] + 0.05),
    ):
        tower.box(x0, x1, y0, y1, -2.4, -0.04, well, 0)
    for i in range(6):  # the top treads of the iron stair from below
        z = -0.2 * (i + 1)
        y0 = hole[3] - 0.3 * (i + 1)
        width = hole[1] - hole[0] - 0.1
        with placed(((hole[0] + hole[1]) / 2, y0 + 0.16, 0), 180):
            tower.iron_tread(width, width, -0.16, 0.16, z, rail_iron, (1 - 0.12 * i,) * 3)
    stone = tower.tower_stone()
    kerbs = [
        (hole[0] - 0.08, hole[0], hole[2], hole[3]),
        (hole[1], hole[1] + 0.08, hole[2], hole[3]),
        (hole[0] - 0.08, hole[1] + 0.08, hole[2] - 0.08, hole[2]),
    ]
    for x0, x1, y0, y1 in kerbs:  # the hatch's stone kerb
        tower.box(x0, x1, y0, y1, -0.02, 0.05, stone, 0.01)
    # The floor below glows up through the hatch, so the way down reads as one.
    light(((hole[0] + hole[1]) / 2, (hole[2] + hole[3]) / 2, -1.4), 60, (1, 0.82, 0.6), 0.4)
    # The sea far below, to the horizon.
    sea = tower.surface(
        [(0.01, 0.05, 0.09), (0.02, 0.09, 0.15)], 0.15, 0.02, 4, specular=0.4, world_space=True
    )
    tower.box(-4000, 4000, -200, 6000, -36, -35, sea, 0)
    # The pedestal, its carved face on the front, the drawer above the discs.
    width, height = face_half * 2.5, carving_point.z + face_half * 1.9
    base_at = Vector((carving_point.x, carving_point.y, 0))
    with placed(base_at):
        pedestal = tower.tower_stone()
        tower.box(-width / 2, width / 2, 0, width, 0, height, pedestal, 0.03, tint=(1.05, 1.02, 0.98))
        tower.box(-width / 2 - 0.06, width / 2 + 0.06, -0.06, width + 0.06, 0, 0.12, pedestal, 0.03)
        tower.box(
            -width / 2 - 0.07, width / 2 + 0.07, -0.07, width + 0.07, height, height + 0.08, pedestal, 0.03
        )
        with placed((0, -0.001, carving_point.z)) as face:
            carved_face(face_half / lamp.FACE)
        drawer_z = carving_point.z + face_half * 1.25
        with placed(seed="drawer shut") as drawer_shut:
            drawer_front(face_half, drawer_z)
        with placed((0, -DRAWER_PULL, 0), seed="drawer open") as drawer_open:
            drawer_front(face_half, drawer_z)
            drawer_inside(face_half, drawer_z)
        tower.box(-face_half * 0.92, face_half * 0.92, 0.0, 0.3, drawer_z - 0.07, drawer_z + 0.07, dark, 0)
        tower.great_lamp((0, width / 2, height + 0.08), 1.0)
    light(carving_point + Vector((0.9, -1.8, 0.8)), 45, (1, 0.92, 0.8), 0.8, carving_point)
    # The day all round, and the lamp's own glow.
    light((-30, -10, 40), 3.5, (1, 0.95, 0.88), 0.02, (0, 0, 0), kind="SUN")
    light(tower.AXIS + Vector((0, 0, 2.8)), 70, (0.85, 0.9, 1.0), 2.0, tower.AXIS)
    return SimpleNamespace(
        carving_point=carving_point,
        face_half=face_half,
        face=face,
        drawer_open=drawer_open,
        drawer_shut=drawer_shut,
        drawer_z=drawer_z,
        base_at=base_at,
    )


# How far the drawer runs out of the lamp base once the carvings open it, and how deep it is inside.
DRAWER_PULL = 0.3
DRAWER_DEPTH = 0.3


def drawer_front(face_half, drawer_z):
    """The drawer's front in the lamp base, as its close-up has it: dark polished oak with a fielded panel
    and a brass knob on a round plate."""
    oak = tower.drawer_oak()
    w = face_half * 0.9
    tower.box(-w, w, -0.02, 0.02, drawer_z - 0.06, drawer_z + 0.06, oak, 0.008)
    tower.box(-w + 0.018, w - 0.018, -0.026, -0.02, drawer_z - 0.042, drawer_z + 0.042, oak, 0.004,
              tint=(1.25, 1.2, 1.15))  # fmt: skip
    brass = tower.finish.brass()
    tower.ball((0, -0.028, drawer_z), (0.024, 0.006, 0.024), brass)
    tower.ball((0, -0.042, drawer_z), (0.018, 0.018, 0.018), brass)


def drawer_inside(face_half, drawer_z):
    """What shows of the open drawer over its front: oak sides, the worn green baize, the sliding oak lid in
    the middle inlaid with the tangram's recess, and brass pieces lying about it on the baize."""
    oak = tower.drawer_oak()
    inner = face_half * 0.85
    # The baize lies high in the drawer, so that over its front the eye catches the felt and the lid.
    floor = drawer_z + 0.035
    top = drawer_z + 0.06
    back = 0.02 + DRAWER_DEPTH
    for x0, x1 in ((-inner - 0.012, -inner), (inner, inner + 0.012)):
        tower.box(x0, x1, 0.02, back, drawer_z - 0.055, top, oak, 0.003)
    tower.box(-inner, inner, back - 0.012, back, drawer_z - 0.055, top, oak, 0.003)
    tower.box(-inner, inner, 0.02, back, drawer_z - 0.055, floor - 0.004, oak, 0.002)
    # The close-up's green baize, a shade brighter: in here it lies in the shade of the drawer's sides.
    baize = tower.felt(((0.03, 0.09, 0.05), (0.06, 0.15, 0.09)), (0.1, 0.16, 0.11))
    tower.box(-inner, inner, 0.02, back - 0.012, floor - 0.004, floor, baize, 0)
    # The lid, its side as the close-up's is to the drawer's width, the recess drawn on its face.
    half = inner * 0.4
    middle = 0.02 + DRAWER_DEPTH / 2
    tower.box(-half, half, middle - half, middle + half, floor, floor + 0.008, oak, 0.002)
    corner = (PUZZLE_CENTRE[0] - LID_SIZE / 2, PUZZLE_CENTRE[1] - LID_SIZE / 2)
    lid = tangram.tangram_lid(LID_SIZE, 0.5, [tangram.laid(piece) for piece in tangram.PIECES], corner)
    with placed((0, middle, floor + 0.0082), tilt=-90):
        tower.face_sheet(half * 0.995, lid)
    brass = tower.finish.brass()
    for x, y, turn in ((-0.78, 0.25, 20), (0.7, 0.3, -35), (-0.62, 0.75, 60), (0.8, 0.8, 10)):
        with placed((x * inner, 0.02 + y * DRAWER_DEPTH, floor + 0.002), turn):
            tower.box(-0.025, 0.025, -0.018, 0.018, 0, 0.004, brass, 0.001)


def water_frames(shoot, picture):
    """Four shimmer frames of the sea patch: sun glints on the water, fading out at the patch's edges."""
    k = shoot.output.pixels_per_unit
    w, h = WATER_SIZE
    left, top = WATER[0] - w / 2, WATER[1] - h / 2
    x0, y0 = int(round(left * k)), int(round(top * k))
    pw, ph = int(round(w * k)), int(round(h * k))
    patch = picture[y0 : y0 + ph, x0 : x0 + pw, :3].astype("f")
    sea = ndimage.gaussian_filter(
        ((patch[..., 2] > patch[..., 0] + 6) & (patch.mean(2) < 170)).astype("f"), k
    )
    yy, xx = np.mgrid[0:ph, 0:pw] / np.array([ph, pw])[:, None, None]
    fade = np.clip(1 - np.hypot((xx - 0.5) / 0.5, (yy - 0.5) / 0.5), 0, 1) ** 1.5
    rng = np.random.default_rng(17)
    for number in range(4):
        sparkle = ndimage.gaussian_filter(rng.random((ph, pw)) ** 90, (0.3 * k, 1.0 * k)) * 20
        glint = np.clip(sparkle * sea * fade, 0, 1)[..., None]
        frame = np.clip(patch + (np.array([255, 250, 235]) - patch) * glint + 0.5, 0, 255).astype("u1")
        name = f"images/objects/obj_island_lighthouse_floor_3_water_{number + 1}.jpg"
        shoot.output.save(name, frame)
        shoot.place(name, (left, top, left + w, top + h))


@job
def room():
    model = build()
    room_camera()
    shoot = Shoot("island_lighthouse_floor_3", samples=16, **LOOK)
    name = "images/scenes/scene_island_lighthouse_floor_3.png"
    base = shoot.background(name, hide=[model.drawer_open])
    shoot.patch(
        "images/objects/obj_island_lighthouse_floor_3_drawer_open.jpg",
        show=[model.drawer_open],
        hide=[model.drawer_shut],
        over=base,
        reach=10,
    )
    water_frames(shoot, base.picture)
    alpha = np.clip(base.passes["Alpha"][..., 0], 0, 1)
    shoot.output.save(name, np.dstack([base.picture, (alpha * 255 + 0.5).astype("u1")]))
    shoot.box("stairsDown", STAIRS_DOWN_BOX)
    shoot.write_places()


def lamp_camera(model):
    distance = model.face_half / FACE_UNITS * 760
    return camera(model.carving_point + Vector((0, -distance, 0)), turn=0, focal=760, horizon=384)


def tone_gain(base, k):
    """The gain that carries the turning parts' front-lit tone to the rendered face's: the face drawn as they
    are, against its render, on its plain stone outside the bezel."""
    cx, cy = PUZZLE_CENTRE
    half = int(round(lamp.FACE * k))
    u, v = carvings.face_grid(2 * half, k)
    colours, height, metal, glaze = lamp.frame_parts(u, v, k)
    drawn = lamp.lit_gear(colours, height, metal, glaze, k)
    drawn = (np.clip(drawn, 0, 1) ** (1 / 2.2)) * 255
    inside = lamp.FACE - 8 - np.maximum(np.abs(u), np.abs(v))
    window = (np.hypot(u, v) > lamp.BEZEL[1] + 3) & (inside > 0) & (np.abs(v) < (672 - 96) / 2)
    x0, y0 = int(round(cx * k)) - half, int(round(cy * k)) - half
    rendered = base.picture[y0 : y0 + 2 * half, x0 : x0 + 2 * half].astype("f")
    return rendered[window].mean(0) / np.maximum(drawn[window].mean(0), 1)


@job
def lamp_puzzle():
    model = build()
    lamp_camera(model)
    # Up close the day comes in through the windows at the left, high and broad; the room's own lights fill.
    for thing in bpy.data.objects:
        if thing.type == "LIGHT":
            thing.data.energy *= 0.15
    for node in bpy.context.scene.world.node_tree.nodes:  # the open sky round the glazing, dimmed so the
        if node.type == "BACKGROUND":  # window's key light rakes the face
            node.inputs[1].default_value = 0.4
    point = model.carving_point
    light(point + Vector((-1.3, -0.45, 0.7)), 90, (1, 0.93, 0.82), 0.8, point)
    light(point + Vector((1.2, -1.4, -0.2)), 6, (0.82, 0.88, 1), 1.2, point)
    shoot = Shoot("island_lighthouse_floor_3_lamp_puzzle", samples=16, **dict(LOOK, exposure=0.8, haze=None))
    base = shoot.background("images/scenes/scene_island_lighthouse_floor_3_lamp_puzzle.jpg")
    k = shoot.output.pixels_per_unit
    gain = tone_gain(base, k)
    folder = "images/puzzles/island_lighthouse_floor_3_lamp/"
    for which in ("bottom", "top"):
        picture = lamp.gear_picture(which, k)
        picture[..., :3] = np.clip(picture[..., :3] * gain, 0, 255).astype("u1")
        shoot.output.save(folder + f"{which}_carving.png", picture)
    shoot.output.save(folder + "bottom_shadow.png", carvings.soft_shadow(lamp.BOTTOM, k, 0.6, 8))
    shoot.output.save(folder + "top_shadow.png", carvings.soft_shadow(lamp.TOP, k, 0.6, 6))
    shoot.output.save(
        folder + "bottom_solved_shadow.png", lamp.lock_glow(lamp.BOTTOM - 16, lamp.BOTTOM + 4, k)
    )
    shoot.output.save(folder + "solved_shadow.png", lamp.lock_glow(lamp.TOP - 12, lamp.TOP + 6, k))
    shoot.output.save(folder + "center.png", lamp.boss_picture(k))
    shoot.write_places()


# ---- the drawer, from above
def submarine_dial():
    """The hub's submarine dial, its engraved face standing a hair proud of its brass back, facing -y."""
    colours, height = library_hallway.dial_face("submarine", 512)
    radius = library_hallway.DIAL_RADIUS
    with placed(scale=(library_hallway.DIAL_SQUEEZE, 1, 1)):
        disc(radius, relief_material(colours, height))
        tower.lathe(
            [radius, 0, radius, 0.0075, 0, 0.0075], tower.finish.brass(), (0, 0.009, 0), tilt=90, sides=64
        )


# The drawer seen from straight above: one content unit is DRAWER_UNIT metres on its felt.
DRAWER_UNIT = 0.0008
# The felt's inside edges (units): the pedestal's stone lip over its back, its front board, its left side;
# the right side runs on past the screen, so the lid has room to slide.
DRAWER_INSIDE = (96, 116, 1060, 648)
LID_SIZE = 384  # the lid's side, a little larger than the opening, so its edges run under the rim
LID_BAND = (0, 192, 1024, 576)  # where the lid passes as it slides: the rim over it is the frame


def drawer_point(sx, sy, z=0.0):
    """The drawer's point under a screen position, at a height above its felt."""
    return ((sx - PUZZLE_CENTRE[0]) * DRAWER_UNIT, (PUZZLE_CENTRE[1] - sy) * DRAWER_UNIT, z)


def drawer_model():
    """The open drawer pulled out of the lamp base, at the origin (the opening's middle, on the felt): oak
    sides, a felt-covered deck with the square opening the lid closes, edged with an oak slip, and under it
    a deep compartment lined with worn oxblood leather, where the dial lies in a turned oak cradle; the
    base's stone lip over the drawer's back, the floor far below; lit by the lamp room's windows at the left.
    """
    oak = tower.drawer_oak()
    baize = tower.felt()
    lining = tower.finish.leather()
    left, back, right, front = DRAWER_INSIDE
    x0, y0, _ = drawer_point(left, front)
    x1, y1, _ = drawer_point(right, back)
    o0, o1 = drawer_point(OPENING[0], OPENING[3]), drawer_point(OPENING[2], OPENING[1])
    deck = -0.006
    for bx0, bx1, by0, by1 in (
        (x0, o0[0], y0, y1),
        (o1[0], x1, y0, y1),
        (o0[0], o1[0], y0, o0[1]),
        (o0[0], o1[0], o1[1], y1),
    ):
        # Unbevelled, so the deck shows no joint.
        tower.box(bx0, bx1, by0, by1, deck, 0.0, baize, 0, tint=(0.66, 0.74, 0.68))
    # The oak slip round the opening, standing a hair proud of the felt, which the lid runs under.
    slip, proud = 0.008, 0.002
    for bx0, bx1, by0, by1 in (
        (o0[0] - slip, o0[0], o0[1] - slip, o1[1] + slip),
        (o1[0], o1[0] + slip, o0[1] - slip, o1[1] + slip),
        (o0[0], o1[0], o0[1] - slip, o0[1]),
        (o0[0], o1[0], o1[1], o1[1] + slip),
    ):
        tower.box(bx0, bx1, by0, by1, deck, proud, oak, 0.0015, tint=(0.75, 0.7, 0.66))
    # The compartment: oak walls, its floor of leather 60 mm down.
    floor = -0.06
    wall = 0.012
    for bx0, bx1, by0, by1 in (
        (o0[0] - wall, o0[0], o0[1] - wall, o1[1] + wall),
        (o1[0], o1[0] + wall, o0[1] - wall, o1[1] + wall),
        (o0[0], o1[0], o0[1] - wall, o0[1]),
        (o0[0], o1[0], o1[1], o1[1] + wall),
    ):
        tower.box(bx0, bx1, by0, by1, floor, deck, oak, 0.001, tint=(0.8, 0.78, 0.76))
    leather = (o0[0] - wall, o1[0] + wall, o0[1] - wall, o1[1] + wall, floor - 0.006, floor)
    tower.box(*leather, lining, 0.001, tint=(0.6, 0.5, 0.48))
    # The dial's cradle: a turned oak ring, squeezed as the dial is, with a soft bed of leather inside.
    dial_y = drawer_point(*DIAL_CENTRE)[1]
    radius = library_hallway.DIAL_RADIUS
    with placed((0, dial_y, floor), scale=(library_hallway.DIAL_SQUEEZE, 1, 1), seed="cradle"):
        # Its section from the outer foot over the rounded top to the inner lip, as radius and height.
        ring = [(0.022, 0), (0.02, 0.006), (0.015, 0.011), (0.007, 0.011), (0.004, 0.008), (0.004, 0)]
        profile = [value for out, up in ring for value in (radius + out, up)]
        tower.lathe(profile, oak, sides=96, tint=(1.1, 1.05, 1.0))
        tower.lathe([0, 0.0002, radius + 0.0045, 0.0002], lining, sides=96)
    # The drawer's sides, front and back, standing 80 mm above the felt; the front thicker, with its knob.
    top = 0.08
    tower.box(x0 - 0.02, x0, y0, y1, -0.07, top, oak, 0.003)
    tower.box(x0 - 0.02, x1 + 0.3, y0 - 0.028, y0, -0.07, top, oak, 0.003, tint=(0.92, 0.9, 0.88))
    tower.box(x0 - 0.02, x1 + 0.3, y1, y1 + 0.02, -0.07, top, oak, 0.003)
    tower.ball((0, y0 - 0.045, 0.01), (0.018, 0.02, 0.018), tower.finish.brass())
    # The lamp base's stone lip over the drawer's back, and the room's boards far below.
    tower.box(
        -1.5, 1.5, y1 - 0.02, 1.0, top + 0.01, top + 0.09, tower.tower_stone(), 0.01, tint=(0.5, 0.48, 0.45)
    )
    tower.box(-3, 3, -3, 3, -0.95, -0.9, tower.floorboards_finish(), 0)
    with placed((0, dial_y, floor + 0.0005), tilt=-90, seed="dial") as dial:
        submarine_dial()
    # The windows' daylight from the upper left, low enough that the sides and the compartment's walls
    # throw their shade across the felt and the leather; the sky's glow from the windows all round.
    light((-0.7, 0.45, 1.2), 150, (1, 0.96, 0.9), 0.25, (0, 0, 0))
    light((0.8, -0.5, 0.7), 6, (0.78, 0.86, 1), 1.0, (0, 0, 0))
    return dial


def drawer_camera():
    camera((0, 0, 540 * DRAWER_UNIT), turn=0, focal=540, horizon=384, pitch=-90)


@job
def drawer_puzzle():
    sky([(0.2, 0.23, 0.27), (0.17, 0.2, 0.24)])
    dial = drawer_model()
    drawer_camera()
    shoot = Shoot("island_lighthouse_floor_3_drawer_puzzle", samples=16, exposure=1.0, bloom=0.06)
    base = shoot.background("images/scenes/scene_island_lighthouse_floor_3_drawer_puzzle.jpg", hide=[dial])
    layer = shoot.patch("images/items/item_brass_dial_submarine.jpg", show=[dial], over=base, tight=True)
    k = shoot.output.pixels_per_unit
    # The dial's picture is centred where the game puts it: cut square about that point.
    left, top, right, bottom = shoot.pictures["images/items/item_brass_dial_submarine.jpg"]
    half = max(DIAL_CENTRE[0] - left, right - DIAL_CENTRE[0], DIAL_CENTRE[1] - top, bottom - DIAL_CENTRE[1])
    x0, y0 = int(round((DIAL_CENTRE[0] - half) * k)), int(round((DIAL_CENTRE[1] - half) * k))
    side = int(round(2 * half * k))
    shoot.output.save(
        "images/items/item_brass_dial_submarine.jpg", layer.picture[y0 : y0 + side, x0 : x0 + side]
    )
    del shoot.pictures["images/items/item_brass_dial_submarine.jpg"]
    folder = "images/puzzles/island_lighthouse_floor_3_drawer/"
    shoot.output.save(folder + "front.png", rim_picture(base.picture, k))
    corner = (PUZZLE_CENTRE[0] - LID_SIZE / 2, PUZZLE_CENTRE[1] - LID_SIZE / 2)
    lid = tangram.tangram_lid(LID_SIZE, k, [tangram.laid(piece) for piece in tangram.PIECES], corner)
    shoot.output.save(folder + "door.jpg", (lid ** (1 / 2.2) * 255 + 0.5).astype("u1"))
    for piece, (corners, _, _) in tangram.PIECES.items():
        shoot.output.save(folder + f"tile_{piece}.png", tangram.brass_piece(corners, k, piece))
    shoot.output.save(folder + "shadow.png", drawer_shadow(k))
    shoot.write_places()


def rim_picture(background, k):
    """The frame: the band of the drawer the lid slides through, cut from the background, with the opening
    left clear; it is centred on the screen, so the band runs the screen's whole width."""
    x0, y0, x1, y1 = (int(round(c * k)) for c in LID_BAND)
    band = background[y0:y1, x0:x1]
    alpha = np.full(band.shape[:2], 255, "u1")
    ox0, oy0, ox1, oy1 = (int(round(c * k)) for c in OPENING)
    alpha[oy0 - y0 : oy1 - y0, ox0 - x0 : ox1 - x0] = 0
    return np.dstack([band, alpha])


def drawer_shadow(k):
    """The open compartment's shade once the lid is off: the rim's shadow along its upper and left walls,
    soft elsewhere. Centred where the game puts it, a little above the opening's middle."""
    w = OPENING[2] - OPENING[0]
    h = 2 * (OPENING[3] - SHADOW_CENTRE[1])
    pw, ph = int(round(w * k)), int(round(h * k))
    yy, xx = (np.mgrid[0:ph, 0:pw] + 0.5) / k
    top = SHADOW_CENTRE[1] - h / 2
    inside = (yy + top >= OPENING[1]) & (yy + top < OPENING[3])
    from_left, from_top = xx, yy + top - OPENING[1]
    from_right, from_bottom = w - xx, OPENING[3] - (yy + top)
    shade = np.maximum.reduce(
        [
            np.clip(1 - from_left / 30, 0, 1) ** 1.5 * 0.7,
            np.clip(1 - from_top / 34, 0, 1) ** 1.5 * 0.75,
            np.clip(1 - from_right / 14, 0, 1) ** 2 * 0.3,
            np.clip(1 - from_bottom / 14, 0, 1) ** 2 * 0.3,
        ]
    )
    alpha = np.where(inside, shade, 0)
    return carvings.rgba(np.zeros((ph, pw, 3)), alpha)


@job
def dial_thumbnail():
    with placed(seed="dial") as dial:
        submarine_dial()
    items.still_life("images/item_thumbs/brass_dial_submarine.jpg", dial, turn=-10, elevation=20)
