"""The lobby right room, dry behind its bulkhead: the lab's drain works. Four glass columns stand on the back
wall, each with a valve that rises when the lever on the left sets the machine going; small gears turn in
the lever's casing and a train of large gears in the floor casing below the columns. The ladder down to the
lobby's right side is on the right, and brass disc 6 of the acropolis temple door lies on a shelf.
"""

import numpy as np
from PIL import Image, ImageDraw

from kit import materials as finish
from kit.lights import sky
from kit.output import Shoot, centred_cutout
from kit.places import Rectangle
from kit.props import lab
from kit.props import lab_hall as rooms
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
VALVES_X, VALVE_Y, VALVE_RISEN = (380, 470, 560, 650), 410, 220
SMALL_GEARS = ((302, 317), (246, 358), (294, 408))  # gear 1 at scale 0.35, behind the lever casing's holes
LARGE_GEAR_TOP = 548  # the floor casing's top edge: the large gears show above it
WAY_DOWN = (830, 170)
DISC_AT = (700, 407)


def room_camera():
    return camera((0, -4.6, 1.5), focal=620, horizon=330)


def build():
    room_camera()
    sky([(0.01, 0.012, 0.012)] * 2)
    rooms.chamber(3.0, 5.5, 3.0, ribs=(-2.4, 2.4), lamps=[(-1.2, -1.5, 2.8, 60), (1.4, -2.2, 2.8, 60)],
                  seed="right room")  # fmt: skip
    # the four glass columns and their pipe
    column = lab.glass() if hasattr(lab, "glass") else finish.glass()
    tops = []
    for x in VALVES_X:
        bottom, top = at(x, VALVE_Y + 40, y=-0.35), at(x, VALVE_RISEN - 50, y=-0.35)
        with placed((bottom.x, -0.35, bottom.z)):
            lathe([0.075, 0.0, 0.075, top.z - bottom.z, 0, top.z - bottom.z], column, sides=32)
        for z in (bottom.z - 0.04, top.z + 0.02):
            with placed((bottom.x, -0.35, z)):
                lathe([0.1, 0.0, 0.1, 0.06, 0, 0.06], lab.bright_brass(), sides=32)
        tops.append(top)
        lab.pipe([(bottom.x, -0.35, bottom.z - 0.04), (bottom.x, -0.35, 0.55)], 0.04)
        lab.lamp_light((bottom.x, -0.5, (bottom.z + top.z) / 2), 3)
    lab.pipe(
        [
            (tops[0].x, -0.35, tops[0].z + 0.08),
            (tops[-1].x, -0.35, tops[-1].z + 0.08),
            (3.0, -0.35, tops[-1].z + 0.08),
        ],
        0.05,
    )  # noqa: E501
    # the floor casing of the large gears, and the lever's casing with its three round windows
    top = at(511, LARGE_GEAR_TOP, y=-1.8)
    with placed(seed="floor casing") as floor_casing:
        box(top.x - 0.55, top.x + 0.55, -1.95, -1.65, 0, top.z, lab.sea_paint(), 0.02)
        box(top.x - 0.59, top.x + 0.59, -1.99, -1.61, top.z - 0.03, top.z + 0.01, lab.bright_brass(), 0.01)
    box(
        top.x - 0.5,
        top.x + 0.5,
        -1.65,
        -1.45,
        0,
        top.z + 0.35,
        finish.surface((0.02, 0.025, 0.025), 0.8),
        0.01,
    )
    plate = at(274, 362, y=-0.8)
    box(plate.x - 0.3, plate.x + 0.3, -0.8, -0.7, plate.z - 0.35, plate.z + 0.35, lab.sea_paint(), 0.02)
    box(
        plate.x - 0.28,
        plate.x + 0.28,
        -0.7,
        -0.6,
        plate.z - 0.33,
        plate.z + 0.33,
        finish.surface((0.01, 0.012, 0.012), 0.8),
        0,
    )  # noqa: E501
    lab.cage_lamp((plate.x + 0.3, -1.0, plate.z + 0.6), 20, seed="lever lamp")
    # the ladder down on the right
    foot = at(WAY_DOWN[0], 430, y=-1.2)
    foot.z = 0
    for rx in (foot.x - 0.22, foot.x + 0.22):
        tube([(rx, foot.y, 0), (rx, foot.y, 3.0)], 0.022, lab.bright_brass(), 0, 10)
    for rz in np.arange(0.2, 3.0, 0.3):
        tube([(foot.x - 0.22, foot.y, rz), (foot.x + 0.22, foot.y, rz)], 0.014, lab.bright_brass(), 0, 8)
    box(
        foot.x - 0.45,
        foot.x + 0.45,
        foot.y - 0.45,
        foot.y + 0.45,
        -0.01,
        0.005,
        finish.surface((0.004, 0.006, 0.006), 0.9),
        0,
    )  # noqa: E501
    lab.lamp_light((0.3, -2.4, 2.6), 60, 0.8)
    lab.cage_lamp((foot.x - 0.3, foot.y - 0.3, 2.6), 30, seed="ladder lamp")
    # the shelf that holds the disc
    shelf = at(DISC_AT[0], DISC_AT[1] + 20, y=-0.6)
    box(shelf.x - 0.3, shelf.x + 0.3, -0.7, -0.3, shelf.z - 0.03, shelf.z, lab.brass_plate(), 0.006)
    # one valve, as the game shows each of the four
    first = at(VALVES_X[0], VALVE_Y, y=-0.52)
    with placed((first.x, -0.45, first.z), seed="valve") as valve:
        lab.valve_wheel(0.11)
    return floor_casing, plate, valve


@job
def room():
    floor_casing, plate, valve = build()
    shoot = Shoot("lab_lobby_right_room", samples=16, exposure=2.0, bloom=0.16, vignette=0.26)
    shoot.background("images/scenes/scene_lab_lobby_right_room.jpg", hide=[valve])
    valve_path = "images/objects/obj_lab_lobby_right_room_valve.png"
    centred_cutout(shoot, valve_path, (VALVES_X[0], VALVE_Y), show=[valve], shadow=False)
    shoot.foreground("images/objects/obj_lab_lobby_right_room_large_gears_mask.png", floor_casing)
    # the lever casing: its plate over the small gears, open at each gear's window
    k = shoot.output.pixels_per_unit
    region = Rectangle.around(210, 280, 340, 450).snapped(shoot.output.unit_step)
    left, top, right, bottom = region.pixels(k)
    crop = shoot.base.picture[top:bottom, left:right, :3]
    alpha = Image.new("L", (crop.shape[1], crop.shape[0]), 255)
    draw = ImageDraw.Draw(alpha)
    for x, y in SMALL_GEARS:
        cx, cy, r = x * k - left, y * k - top, 19 * k
        draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=0)
    shoot.output.save(
        "images/objects/obj_lab_lobby_right_room_mask.png", np.dstack([crop, np.asarray(alpha)])
    )
    shoot.pictures["images/objects/obj_lab_lobby_right_room_mask.png"] = region
    lever = np.rot90(rooms.lever_picture(int(36 * k), int(160 * k)), -1)
    shoot.output.save("images/objects/obj_lab_lobby_right_room_lever.png", np.ascontiguousarray(lever))
    shoot.write_places()
