"""The lighthouse's middle floor, the keeper's room: the stair comes up through the floor at the front and
winds on up the wall at the right; at the left a riveted iron cabinet with no keyhole; in the back wall three
stone dials in a carved frame, a lighthouse cut across them and on into the frame; a window onto the sea.

The dials' close-up is the same wall from a step away: the frame's carving goes on from the dials' edge, so
that turned upright the tower's lines run straight through all three and into the frame.
"""

from types import SimpleNamespace

import bpy
import numpy as np
from mathutils import Vector

from kit import items, view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import acr_trail2 as carving
from kit.props import lighthouse_carvings as carvings
from kit.props import lighthouse_floors as tower
from kit.recipe import job
from kit.shapes import grid
from kit.view import at, camera
from kit.world import placed

DIAL_CENTRE = (408, 245)
MINIATURE_SCALE = 0.14
PUZZLE_CENTRE = (512, 384)
CABINET_BOX = (110, 200, 280, 490)
STAIRS_UP_BOX = (800, 300, 970, 470)
STAIRS_DOWN_BOX = (540, 520, 800, 630)
LOOK = dict(exposure=0.9, bloom=0.1)
FOCAL = 620
FRAME_UNITS = carvings.DIAL_FRAME


def room_camera():
    return camera((0.1, 0.0, 1.55), turn=-6, focal=FOCAL, horizon=360)


def carved_slab(metres):
    """The dials' slab as a model, its face towards -y about the origin, `metres` a unit: the carving's own
    relief, so that the keeper's lamp rakes its mouldings, the tower and the beams and throws their shadows,
    standing proud of the dressed stone behind by the depth of the hollow the dials turn in."""
    points, colours, fine = carvings.slab_relief()
    u, v, rise = points[..., 0], points[..., 1], points[..., 2]
    across = carvings.FACE_UNITS
    pattern = np.dstack([u / across + 0.5, v / across + 0.5, 0 * u]).reshape(-1, 3)
    model = np.dstack([u * metres, -(rise - carvings.HOLLOW_DEPTH + 2) * metres, v * metres])
    stone = carving.picture_material(colours, fine, roughness=0.82, strength=metres)
    return grid(model, stone, pattern=pattern, smooth_angle=180)


def build():
    room_camera()
    sky([(0.3, 0.27, 0.22), (0.22, 0.2, 0.17)])  # only the warm dusk of the tower above is seen
    dial_point, dial_angle = tower.on_wall(*DIAL_CENTRE)
    distance = (dial_point - Vector(view.current().position)).length
    frame_half = FRAME_UNITS * MINIATURE_SCALE / FOCAL * distance
    cabinet_point, cabinet_angle = tower.on_wall((CABINET_BOX[0] + CABINET_BOX[2]) / 2, 560)
    window_point, window_angle = tower.on_wall(640, 220)
    seat = np.degrees(frame_half * 1.15 / tower.RADIUS)
    tower.tower_wall(
        0,
        3.6,
        -150,
        150,
        openings=[(window_angle - 6, window_angle + 6, 1.0, 2.6)],
        seats=[
            (
                dial_angle - seat,
                dial_angle + seat,
                dial_point.z - frame_half * 1.15,
                dial_point.z + frame_half * 1.15,
            )
        ],
    )
    tower.window(window_angle, 1.1, 2.0, 10)
    # The floor, open at the front where the stair comes up from below.
    corners = [
        at(STAIRS_DOWN_BOX[0] + 20, STAIRS_DOWN_BOX[3] + 40, z=0),
        at(STAIRS_DOWN_BOX[2] - 10, STAIRS_DOWN_BOX[1] + 6, z=0),
    ]
    hole = (
        min(c.x for c in corners),
        max(c.x for c in corners),
        min(c.y for c in corners) - 0.6,
        max(c.y for c in corners),
    )
    tower.board_floor(0, hole)
    dark = tower.surface((0.01, 0.009, 0.008), 0.95)
    tower.box(hole[0], hole[1], hole[2], hole[3], -3, -2.9, dark, 0)
    # The well's sides below the boards, so the floor beneath is glimpsed only in shadow.
    well = tower.limewash(tower.STONE, [(0.3, 0.28, 0.24), (0.36, 0.33, 0.28)])
    for x0, x1, y0, y1 in (
        (hole[0] - 0.05, hole[0], hole[2], hole[3]),
        (hole[1], hole[1] + 0.05, hole[2], hole[3]),
        (hole[0], hole[1], hole[2] - 0.05, hole[2]),
        (hole[0], hole[1], hole[3], hole[3] + 0.05),
    ):
        tower.box(x0, x1, y0, y1, -2.9, -0.04, well, 0)
    iron = tower.wrought_iron()
    for i in range(5):  # the top treads of the flight from below
        z = -0.2 * (i + 1)
        y0 = hole[3] - 0.28 * (i + 1)
        width = hole[1] - hole[0] - 0.1
        with tower.placed(((hole[0] + hole[1]) / 2, y0 + 0.15, 0), 180):
            tower.iron_tread(width, width, -0.15, 0.15, z, iron, (1 - 0.15 * i,) * 3)
    tower.beams(3.6)
    tower.spiral_stair(38, 16, rise=0.225)
    # The dials' carved frame, set in a dressed slab.
    with placed(dial_point, tower.facing(dial_angle)):
        side = frame_half * 1.12
        tower.box(-side, side, 0.0, 0.3, -side, side, tower.tower_stone(), 0.02, tint=(1.1, 1.06, 1.0))
        with placed() as face:
            carved_slab(frame_half / FRAME_UNITS)
    light(dial_point + Vector((0.5, -1.5, 0.3)), 30, (1, 0.88, 0.7), 0.5, dial_point)
    # The iron cabinet at the left, the brass staff inside.
    with placed(tower.wall_point(cabinet_angle, 0, tower.RADIUS - 0.95), tower.facing(cabinet_angle)):
        door = tower.iron_cabinet(0.72, 1.9, 0.34)
        tower.box(-0.36, 0.36, 0.34, 0.95, 0, 1.95, tower.tower_stone(), 0.02)  # its plinth of masonry behind
        with placed((0.02, 0.16, 0.2), 0, roll=-4) as staff:
            tower.brass_staff(1.45)
        # Light from the room falls into the open cabinet, so the staff catches it.
        light((0.25, -0.8, 1.4), 45, (1, 0.88, 0.7), 0.2, (0, 0.15, 1.0))
    # The keeper's things.
    table_angle = dial_angle + 18
    tower.keeper_table(tower.wall_point(table_angle, 0, tower.RADIUS - 0.6), tower.facing(table_angle))
    tower.storm_lantern(tower.wall_point(table_angle + 4, 0.76, tower.RADIUS - 0.55))
    tower.stool(tower.wall_point(table_angle - 8, 0, tower.RADIUS - 1.25))
    tower.coil_of_rope(tower.wall_point(dial_angle - 14, 0, tower.RADIUS - 0.3))
    _, shelf_angle = tower.on_wall(560, 380)
    tower.shelf(
        tower.wall_point(shelf_angle, 1.5, tower.RADIUS - 0.01),
        tower.facing(shelf_angle),
        0.7,
        "keeper's shelf",
    )
    _, coat_angle = tower.on_wall(330, 330)
    tower.peg_coat(tower.wall_point(coat_angle, 1.75, tower.RADIUS - 0.01), tower.facing(coat_angle))
    light(tower.AXIS + Vector((0.4, 0, 3.3)), 32, (0.9, 0.92, 1.0), 1.2, tower.AXIS)
    light(Vector((0, -0.5, 2.2)), 16, (1, 0.84, 0.62), 2.0, tower.AXIS + Vector((0, 1.5, 1)))
    return SimpleNamespace(
        dial_point=dial_point, dial_angle=dial_angle, frame_half=frame_half, face=face, door=door, staff=staff
    )


@job
def room():
    model = build()
    room_camera()
    shoot = Shoot("island_lighthouse_floor_2", samples=16, **LOOK)
    base = shoot.background(
        "images/scenes/scene_island_lighthouse_floor_2.jpg", hide=[model.door, model.staff]
    )
    opened = shoot.patch("images/items/item_brass_staff.jpg", show=[model.staff], over=base, tight=True)
    shoot.patch(
        "images/objects/obj_island_lighthouse_floor_2_cabinet_closed.jpg",
        show=[model.door],
        hide=[model.staff],
        over=opened,
        reach=12,
    )
    shoot.box("cabinet", model.door, margin=4)
    shoot.write_places()


@job
def staff_thumbnail():
    with placed(roll=-35) as staff:
        tower.brass_staff(1.2)
    items.still_life("images/item_thumbs/brass_staff.jpg", staff, turn=-20, elevation=18)


def close_up_camera(model):
    a = np.radians(model.dial_angle)
    inward = Vector((-np.sin(a), -np.cos(a), 0))
    distance = model.frame_half / FRAME_UNITS * 760
    return camera(model.dial_point + inward * distance, turn=-model.dial_angle, focal=760, horizon=384)


@job
def wall_puzzle():
    model = build()
    close_up_camera(model)
    # Up close the keeper's lamp on the table rakes the dials' slab from the left, low and near the wall.
    a = np.radians(model.dial_angle)
    inward = Vector((-np.sin(a), -np.cos(a), 0))
    across = Vector((np.cos(a), -np.sin(a), 0))
    for thing in bpy.data.objects:
        if thing.type == "LIGHT":  # the room's lights, far off, only fill here
            thing.data.energy *= 0.2
    lamp = model.dial_point + inward * 0.38 - across * 0.9 + Vector((0, 0, 0.3))
    light(lamp, 12, (1, 0.8, 0.55), 0.25, model.dial_point, spread=80)
    shoot = Shoot("island_lighthouse_floor_2_wall_puzzle", samples=16, **dict(LOOK, exposure=0.7))
    base = shoot.background("images/scenes/scene_island_lighthouse_floor_2_wall_puzzle.jpg")
    k = shoot.output.pixels_per_unit
    # The rings are lit from the front, so they look right at any turn; their tone is the slab's as rendered,
    # sampled on the plain stone round the hollow.
    cx, cy = PUZZLE_CENTRE
    half = int(round((FRAME_UNITS - 20) * k))
    u, v = carvings.face_grid(2 * half, k)
    r = np.hypot(u, v)
    window = (r > carvings.HOLLOW_EDGE + 14) & (r < FRAME_UNITS - 20)
    x0, y0 = int(round(cx * k)) - half, int(round(cy * k)) - half
    rendered = base.picture[y0 : y0 + 2 * half, x0 : x0 + 2 * half].astype("f")
    drawn = carvings.front_lit(*carvings.beacon_face(u, v, k), k)
    drawn = (np.clip(drawn, 0, 1) ** (1 / 2.2)) * 255
    gain = rendered[window].mean(0) / np.maximum(drawn[window].mean(0), 1)
    for ring in (1, 2, 3):
        picture = carvings.dial_picture(ring, k)
        picture[..., :3] = np.clip(picture[..., :3] * gain, 0, 255).astype("u1")
        name = {1: "dial_1.png", 2: "dial_2.png", 3: "center.png"}[ring]
        shoot.output.save(f"images/puzzles/island_lighthouse_floor_2_wall/{name}", picture)
    shoot.output.save(
        "images/puzzles/island_lighthouse_floor_2_wall/dial_shadow.png", carvings.dial_lock_shadow(k)
    )
    shoot.write_places()
