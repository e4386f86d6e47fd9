"""The lamp room at the top of the lighthouse: iron-framed windows all round above a low stone wall, the sea
far below to the horizon and open sky (left transparent, for the drifting clouds); the great lamp on its stone
pedestal at the left, two carved discs on the pedestal's face and a drawer above them; the stair's hatch at
the right.

The lamp's close-up is the pedestal's face from a step away: four-fold carvings with arrows to turn to the
marks of the frame, then to the marks of the bottom carving. The drawer's close-up looks down into the open
drawer: a lid carved with the tangram's recess, seven pieces about it on the drawer's rim, the brass dial
beneath.
"""

from types import SimpleNamespace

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
from kit.recipe import job
from kit.shapes import disc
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
FACE_UNITS = carvings.LAMP_BOTTOM + 46
# The drawer's close-up: the opening in its rim, and the lid and dial within.
OPENING = (332, 204, 692, 564)
DIAL_CENTRE = (512, 379)
SHADOW_CENTRE = (512, 377)
TANGRAM = {
    1: ([(0, 0), (150, 150), (-150, 150)], (512, 455), (832, 525)),
    2: ([(0, 0), (-150, 150), (-150, -150)], (433, 376), (209, 273)),
    3: ([(0, 0), (150, 0), (150, 150)], (593, 295), (238, 543)),
    4: ([(0, 0), (160, 0), (230, 76), (76, 76)], (473, 256), (883, 341)),
    5: ([(0, 0), (80, -80), (160, 0), (80, 80)], (590, 375), (761, 411)),
    6: ([(0, 0), (150, 0), (76, 76)], (511, 334), (771, 232)),
    7: ([(0, 0), (76, -76), (76, 76)], (629, 453), (277, 378)),
}


def room_camera():
    return camera((0.2, -0.2, 1.6), turn=-4, focal=FOCAL, horizon=360)


def face_picture(size=768, units=2 * FACE_UNITS):
    """The pedestal's carved face round the discs: a ring of scrolls, an ochre mark at each quarter, and the
    dark hollow the discs turn in."""
    py, px = np.mgrid[0:size, 0:size] + 0.5 - size / 2
    u, v = px * units / size, -py * units / size
    k = size / units
    r = np.hypot(u, v)
    angle = np.arctan2(u, v)
    colours = carvings.stone(u, v, seed=31, pale=0.4)
    nearest = ((angle / (np.pi / 2)) + 0.5) % 1 - 0.5
    across = np.abs(nearest) * (np.pi / 2) * r
    marks = (
        (r > carvings.LAMP_BOTTOM + 6)
        & (r < carvings.LAMP_BOTTOM + 40)
        & (across < (r - carvings.LAMP_BOTTOM - 6) * 0.5)
    )
    depth = marks * 0.9 + (np.abs(r - (FACE_UNITS - 8)) < 2.5) * 0.7
    colours = carvings.blend(colours, carvings.SUN_PAINT * 1.3, marks * 0.85)
    colours = carvings.shaded(colours, depth, k)
    hollow = np.clip((carvings.LAMP_BOTTOM + 3 - r) * k, 0, 1)
    return carvings.blend(colours, np.array([0.02, 0.018, 0.015]), hollow)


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
        with placed((0, -0.003, carving_point.z)) as face:
            tower.face_sheet(face_half, face_picture())
        drawer_z = carving_point.z + face_half * 1.25
        wood = tower.timber()
        with placed(seed="drawer shut") as drawer_shut:
            tower.box(
                -face_half * 0.9, face_half * 0.9, -0.02, 0.02, drawer_z - 0.06, drawer_z + 0.06, wood, 0.008
            )
            tower.ball((0, -0.03, drawer_z), (0.02, 0.02, 0.02), tower.finish.brass())
        with placed((0, -0.3, 0), seed="drawer open") as drawer_open:
            tower.box(
                -face_half * 0.9, face_half * 0.9, -0.02, 0.02, drawer_z - 0.06, drawer_z + 0.06, wood, 0.008
            )
            tower.box(
                -face_half * 0.85,
                face_half * 0.85,
                0.02,
                0.32,
                drawer_z - 0.055,
                drawer_z + 0.05,
                wood,
                0.006,
            )
            tower.ball((0, -0.03, drawer_z), (0.02, 0.02, 0.02), tower.finish.brass())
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


def tone_gain(base, drawn, inner, outer, k):
    """The gain that carries the drawn stone's tone to the rendered frame's, sampled in a ring."""
    cx, cy = PUZZLE_CENTRE
    half = int(round(outer * k))
    py, px = np.mgrid[-half:half, -half:half] + 0.5
    r = np.hypot(px, py) / k
    window = (r > inner) & (r < outer)
    x0, y0 = int(round(cx * k)) - half, int(round(cy * k)) - half
    rendered = base.picture[y0 : y0 + 2 * half, x0 : x0 + 2 * half].astype("f")
    drawn = (np.clip(drawn, 0, 1) ** (1 / 2.2)) * 255
    return rendered[window].mean(0) / np.maximum(drawn[window].mean(0), 1)


@job
def lamp_puzzle():
    model = build()
    lamp_camera(model)
    shoot = Shoot("island_lighthouse_floor_3_lamp_puzzle", samples=16, **LOOK)
    base = shoot.background("images/scenes/scene_island_lighthouse_floor_3_lamp_puzzle.jpg")
    k = shoot.output.pixels_per_unit
    outer = FACE_UNITS - 12
    drawn = face_picture(int(2 * outer * k), 2 * outer)
    gain = tone_gain(base, drawn, carvings.LAMP_BOTTOM + 12, outer, k)
    folder = "images/puzzles/island_lighthouse_floor_3_lamp/"
    for which in ("bottom", "top"):
        picture = carvings.lamp_picture(which, k)
        picture[..., :3] = np.clip(picture[..., :3] * gain, 0, 255).astype("u1")
        shoot.output.save(folder + f"{which}_carving.png", picture)
    shoot.output.save(folder + "bottom_shadow.png", carvings.soft_shadow(carvings.LAMP_BOTTOM, k, 0.6, 8))
    shoot.output.save(folder + "top_shadow.png", carvings.soft_shadow(carvings.LAMP_TOP, k, 0.55, 8))
    shoot.output.save(
        folder + "bottom_solved_shadow.png",
        carvings.glow_ring(carvings.LAMP_BOTTOM - 16, carvings.LAMP_BOTTOM + 4, k),
    )
    shoot.output.save(
        folder + "solved_shadow.png", carvings.glow_ring(carvings.LAMP_TOP - 12, carvings.LAMP_TOP + 6, k)
    )
    shoot.output.save(folder + "center.png", carvings.axle_cap(k))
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


def drawer_model():
    """The open drawer's compartment seen from above, at the origin, and the brass dial lying in it."""
    wood = tower.surface([(0.07, 0.04, 0.02), (0.13, 0.08, 0.045)], 0.7, (2, 20, 2), 4)
    felt = tower.surface([(0.03, 0.06, 0.05), (0.05, 0.09, 0.07)], 0.95, 40, 3)
    tower.box(-0.3, 0.3, -0.3, 0.3, -0.1, -0.08, felt, 0)
    for x0, x1, y0, y1 in (
        (-0.32, -0.24, -0.32, 0.32),
        (0.24, 0.32, -0.32, 0.32),
        (-0.32, 0.32, -0.32, -0.24),
        (-0.32, 0.32, 0.24, 0.32),
    ):
        tower.box(x0, x1, y0, y1, -0.1, 0.0, wood, 0.006)
    with placed((0, 0.01, -0.08), tilt=90, seed="dial") as dial:
        submarine_dial()
    light((-0.3, -0.3, 0.8), 14, (1, 0.9, 0.75), 0.4, (0, 0, -0.08))
    light((0.4, 0.2, 0.6), 5, (0.8, 0.88, 1), 0.6, (0, 0, -0.08))
    return dial


def wood_sheet(width, height, k, seed, tone):
    return carvings.wood((int(round(height * k)), int(round(width * k))), k, seed, tone)


def rim_picture(k):
    """The drawer's broad rim round the opening, in the lamp base's oak: the pieces lie on it, and the lid
    slides under it to the right."""
    colours = wood_sheet(1024, 768, k, 5, (0.3, 0.19, 0.1))
    h, w = colours.shape[:2]
    alpha = np.ones((h, w))
    x0, y0, x1, y1 = (int(round(c * k)) for c in OPENING)
    alpha[y0:y1, x0:x1] = 0
    inner = ndimage.distance_transform_edt(alpha) / k
    colours = colours * (0.6 + 0.4 * np.clip(inner / 10, 0, 1))[..., None]
    return carvings.rgba(colours, alpha)


def lid_picture(k):
    """The lid: a square of paler wood a little larger than the opening, the tangram's square recess cut in
    it, the joints between the pieces' places scored faintly on the recess's floor."""
    size = OPENING[2] - OPENING[0] + 24
    colours = wood_sheet(size, size, k, 9, (0.45, 0.3, 0.15))
    left, top = PUZZLE_CENTRE[0] - size / 2, PUZZLE_CENTRE[1] - size / 2
    pixels = colours.shape[0]
    recess = np.zeros((pixels, pixels))
    joints = np.zeros((pixels, pixels))
    for piece, (corners, target, _) in TANGRAM.items():
        corners = np.asarray(corners, float)
        centre = (corners.min(0) + corners.max(0)) / 2
        placed_corners = corners - centre + np.asarray(target)
        mask = carvings.polygon_alpha(placed_corners, pixels, pixels, k, (left, top))
        recess = np.maximum(recess, mask)
        joints += mask
    edge = np.clip(recess - ndimage.grey_erosion(recess, size=(3, 3)), 0, 1)
    floor = ndimage.gaussian_filter(recess, 1.2 * k)
    colours = colours * (1 - 0.55 * floor)[..., None] * (1 - 0.6 * edge)[..., None]
    # The scored joints: wherever two places meet, a faint darker line.
    seams = np.clip(ndimage.gaussian_laplace(np.clip(joints, 0, 1), 0.8 * k) * 8, 0, 1) * recess
    colours = colours * (1 - 0.35 * seams)[..., None]
    return np.clip(colours, 0, 1)


@job
def drawer_puzzle():
    model = build()
    dial = drawer_model_at(model)
    shoot = Shoot("island_lighthouse_floor_3_drawer_puzzle", samples=16, exposure=1.0, bloom=0.08)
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
    shoot.output.save(folder + "front.png", rim_picture(k))
    shoot.output.save(
        folder + "door.jpg", (np.clip(lid_picture(k), 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")
    )
    for piece, (corners, _, _) in TANGRAM.items():
        shoot.output.save(folder + f"tile_{piece}.png", carvings.tangram_piece(corners, k, piece))
    shoot.output.save(folder + "shadow.png", drawer_shadow(k))
    shoot.write_places()


def drawer_model_at(model):
    """The drawer's compartment built away from the room (`model`, whose sun it shares), under its own
    camera."""
    with placed((0, 0, 50)):
        dial = drawer_model()
    # The opening (360 units) spans the compartment's 0.48 m inside; the room's sun lights it too.
    height = 0.48 / 360 * 760
    camera((0, 0, 50 + height), turn=0, focal=760, horizon=384, pitch=-90)
    return dial


def drawer_shadow(k):
    """The open compartment's shade: dark at its walls, clear in the middle where the dial lies."""
    w = OPENING[2] - OPENING[0]
    h = OPENING[3] - OPENING[1]
    pw, ph = int(round(w * k)), int(round(h * k))
    yy, xx = np.mgrid[0:ph, 0:pw] + 0.5
    distance = np.minimum(np.minimum(xx, pw - xx), np.minimum(yy, ph - yy)) / k
    alpha = np.clip(1 - distance / 50, 0, 1) ** 1.5 * 0.8
    return carvings.rgba(np.zeros((ph, pw, 3)), alpha)


@job
def dial_thumbnail():
    with placed(seed="dial") as dial:
        submarine_dial()
    items.still_life("images/item_thumbs/brass_dial_submarine.jpg", dial, turn=-10, elevation=20)
