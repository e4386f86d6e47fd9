"""Room left bottom, down the ladder from lab room left: a machine room under the sea. On the left a lever
stands out of a casing whose gear train it drives (the gears show above the casing's edge); in the middle
the ladder well back up; on the right a nailed crate holding the column tablet of the acropolis.
"""

import numpy as np

from kit import materials as finish
from kit.output import Shoot, centred_patch
from kit.props import lab
from kit.props import lab_hall as rooms
from kit.props import packing_crate
from kit.recipe import job
from kit.shapes import box, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
CRATE_AT = (801, 446)  # the rattled lid and the open crate are centred here
CRATE_FOOT = (795, 490)
LEVER_PIVOT = (331, 612)  # the lever turns about its foot, under its mask
GEARS = (
    (9, (230, 500), 1),
    (8, (295, 530), 1),
    (4, (260, 520), 1),
    (10, (212, 560), 1),
    (1, (340, 540), 0.5),
)
GEARS += ((2, (270, 550), 0.7),)
CASING_TOP = 548  # the casing's top edge on screen: the gears show above it
WAY_UP = (512, 255)


def room_camera():
    return camera((0, -5.0, 1.5), focal=600, horizon=300)


def build():
    room_camera()
    lab.deep_water()
    portholes = [(-1.6, 1.9, 0.4), (1.6, 1.9, 0.4)]
    lamps = [(-2.0, -1.8, 2.8, 40), (2.0, -1.2, 2.8, 45)]
    rooms.chamber(3.2, 6.0, 3.0, portholes, ribs=(-2.5, -0.8, 0.8, 2.5), lamps=lamps, seed="room left bottom")
    # the ladder well at the back, rising to the room above
    well = at(*WAY_UP, y=-0.6)
    for rx in (well.x - 0.25, well.x + 0.25):
        tube([(rx, -0.6, 0), (rx, -0.6, 3.05)], 0.025, lab.bright_brass(), 0, 10)
    for rz in np.arange(0.25, 3.0, 0.3):
        tube([(well.x - 0.25, -0.6, rz), (well.x + 0.25, -0.6, rz)], 0.015, lab.bright_brass(), 0, 8)
    box(well.x - 0.5, well.x + 0.5, -1.1, -0.1, 2.95, 3.05, finish.surface((0.004, 0.006, 0.006), 0.9), 0)
    lab.lamp_light((well.x, -0.9, 2.5), 20)
    lab.pipe([(-3.2, -0.2, 2.5), (3.2, -0.2, 2.5)], 0.05)
    for number, x in enumerate((-1.0, 1.0, 2.2)):
        with placed((x, -0.04, 1.2), seed=f"valve {number}"):
            lab.valve_wheel(0.1)
    # the casing of the gear train, low on the left, in front of everything
    top = at(260, CASING_TOP, y=-3.0)
    with placed(seed="casing") as casing:
        box(top.x - 0.62, top.x + 0.45, -3.15, -2.85, 0, top.z, lab.sea_paint(), 0.02)
        box(top.x - 0.66, top.x + 0.49, -3.19, -2.81, top.z - 0.03, top.z + 0.01, lab.bright_brass(), 0.01)
        box(top.x - 0.5, top.x + 0.33, -3.16, -3.15, top.z * 0.3, top.z * 0.7, lab.hull_iron(), 0.003)
    box(
        top.x - 0.6,
        top.x + 0.43,
        -2.85,
        -2.6,
        0,
        top.z + 0.3,
        finish.surface((0.02, 0.025, 0.025), 0.8),
        0.01,
    )
    pivot = at(*LEVER_PIVOT, y=-3.2)
    with placed(seed="lever boss") as boss:
        box(pivot.x - 0.1, pivot.x + 0.1, -3.3, -3.14, 0, pivot.z + 0.03, lab.hull_iron(), 0.02)
        with placed((pivot.x, -3.3, pivot.z)):
            lab.rivets([(0.06, 0, 0), (-0.06, 0, 0)], 0.012)
    lab.cage_lamp((top.x, -3.4, 1.6), 25, seed="lever lamp")
    # the crate on the right
    foot = at(*CRATE_FOOT, z=0)
    with placed((foot.x, foot.y + 0.25, 0), turn=-6, seed="crate"):
        crate = packing_crate.packing_crate(1.25, 0.8, 0.62, seed="crate")  # one consignment: the same marks
    lab.cage_lamp((foot.x - 0.2, foot.y + 0.3, 2.2), 35, seed="crate lamp")
    return casing, boss, crate.lid, crate.lid_moved, crate.inside


@job
def room():
    casing, boss, lid, lid_moved, inside = build()
    shoot = Shoot("lab_room_left_bottom", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_room_left_bottom.png", hide=[inside, lid_moved])
    crate_box = (700, 370, 900, 520)
    lid_path = "images/objects/obj_room_left_bottom_crate_lid_moved.jpg"
    centred_patch(shoot, lid_path, CRATE_AT, show=[lid_moved], hide=[lid], reach=30, hold=crate_box)
    open_path = "images/objects/obj_room_left_bottom_crate_open.jpg"
    centred_patch(shoot, open_path, CRATE_AT, show=[inside], hide=[lid], reach=30, hold=crate_box)
    shoot.foreground("images/objects/obj_lab_room_left_bottom_gears_mask.png", casing)
    shoot.foreground("images/objects/obj_lab_room_left_bottom_lever_mask.png", boss)
    k = shoot.output.pixels_per_unit
    shoot.output.save(
        "images/objects/obj_lab_room_left_bottom_lever.png", rooms.lever_picture(int(36 * k), int(150 * k))
    )
    shoot.write_places()


@job
def gears():
    """The gears of both lever rooms, each alone and front-lit."""
    from kit import output as outputs

    out = outputs.output_from_environment()
    for number, (diameter, teeth) in rooms.GEARS.items():
        out.save(
            f"images/objects/obj_gear_{number}.png", rooms.gear_picture(diameter * out.pixels_per_unit, teeth)
        )
