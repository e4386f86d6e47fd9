"""The beach lab's centre, under the beach platform: a riveted chamber with the ladder up to the beach on the
right of the back wall, a round side hatch low on the left whose turning wheel is missing, a brass-framed
instrument panel between them that shows the dial machine's sequence on five gauges, and a bulkhead doorway on
the right wall to the beach lab right. The panel close up is the same model seen nearer; its picture is
the camera's photo too.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials as finish
from kit.output import Shoot, centred_patch, clue_photos
from kit.props import lab
from kit.props import lab_gauge_panel as gauges
from kit.props import lab_hall as rooms
from kit.recipe import job
from kit.shapes import box, disc, lathe, ring, tube
from kit.view import aim_at, at, camera
from kit.world import placed

# Fixed by the game, in content units.
HATCH_AT = (236, 402)  # the fitted wheel and the open hatch are centred here
HATCH_CENTRE = (200, 392)  # the hatch itself, under its touch area
CLUE_FOCUS = (445, 278)  # the plaque, zoomed into at scale 4
CLUE_ZOOM = 4
WAY_UP = (668, 247)
RIGHT_DOOR = (960, 380)

EYE = (0, -5.0, 1.5)
FOCAL = 600
HORIZON = 300
HALF_WIDTH = 3.4
HATCH_RADIUS = 0.5
CLUE_RENDER_ZOOM = CLUE_ZOOM * 1.3  # the close-up frames the plaque a little nearer than the zoom ends


def room_camera():
    camera(EYE, 0, FOCAL, HORIZON)


def zoomed_camera(focus, zoom):
    """The room's eye turned and its lens lengthened so that `focus` lands in the middle of the screen."""
    room_camera()
    target = at(*focus, y=-0.05)
    aim_at(EYE, FOCAL * zoom, target)
    return target


def hatch(radius):
    """The side hatch at the origin facing -y: its frame, the dark passage, the leaf shut and swung open,
    and the wheel on each leaf."""
    with placed((0, -0.06, 0)):
        ring(radius * 1.08, radius * 0.14, lab.hull_iron())
    lab.rivets(
        [(radius * 1.08 * np.cos(t), -0.08, radius * 1.08 * np.sin(t)) for t in np.linspace(0, 6.28, 17)[:-1]]
    )
    # the passage beyond: a short riveted tube to the left room, lit at its far end
    with placed(tilt=-90):
        lathe([radius, 0.0, radius, 1.2], lab.hull_iron(), sides=48)
    with placed((0, 1.2, 0)):
        disc(radius, lab.hull_iron())
    with placed((0, 1.0, -radius * 0.93)):
        box(-radius * 0.6, radius * 0.6, -1.0, 0.2, 0, 0.02, lab.tread_plate(), 0.004)
    lab.lamp_light((0.0, 0.8, radius * 0.6), 5, 0.05)
    with placed(seed="leaf shut") as shut:
        with placed((0, -0.065, 0)):
            disc(radius * 0.97, lab.sea_paint())
        box(-0.06, 0.06, -0.14, -0.065, -0.06, 0.06, lab.bright_brass(), 0.008)  # the bare spindle
    with placed(seed="wheel shut") as wheel_shut:
        with placed((0, -0.125, 0)):
            lab.hatch_wheel(radius * 0.5)
    with placed((-radius * 0.97, -0.065, 0), turn=-105, seed="leaf open") as swung:
        with placed((radius * 0.97, 0, 0)):
            disc(radius * 0.97, lab.sea_paint())
            with placed((0, 0.002, 0), turn=180):
                disc(radius * 0.97, lab.sea_paint())
            with placed((0, -0.06, 0)):
                lab.hatch_wheel(radius * 0.5)
    return shut, wheel_shut, swung


def build():
    room_camera()
    lab.deep_water()
    portholes = [(0.55, 1.95, 0.36), (-2.5, 2.15, 0.3)]
    lamps = [(-0.7, -0.7, 2.7, 30), (1.9, -1.6, 2.7, 30), (-2.4, -2.2, 2.6, 25)]
    hatch_centre = at(*HATCH_CENTRE, y=0)
    rooms.chamber(
        HALF_WIDTH,
        6.0,
        3.0,
        portholes,
        openings=[lab.round_opening(hatch_centre.x, hatch_centre.z, HATCH_RADIUS)],
        ribs=(-1.6, 2.1),
        lamps=lamps,
        seed="beach lab centre",
    )
    # the ladder up to the beach, through a dark shaft in the vault
    foot = at(WAY_UP[0], 460, z=0)
    lx = foot.x
    for rx in (lx - 0.24, lx + 0.24):
        tube([(rx, -0.35, 0), (rx, -0.35, 3.6)], 0.024, lab.bright_brass(), 0, 10)
    for rz in np.arange(0.25, 3.5, 0.3):
        tube([(lx - 0.24, -0.35, rz), (lx + 0.24, -0.35, rz)], 0.015, lab.bright_brass(), 0, 8)
    box(lx - 0.5, lx + 0.5, -0.9, 0.0, 3.0, 3.9, finish.surface((0.004, 0.006, 0.006), 0.9), 0)
    lab.lamp_light((lx, -0.55, 3.3), 8)  # daylight far up the shaft
    # the side hatch
    centre = at(*HATCH_CENTRE, y=0)
    with placed((centre.x, 0, centre.z), seed="hatch"):
        shut, wheel_shut, swung = hatch(HATCH_RADIUS)
    lab.cage_lamp(
        (centre.x + 0.45, -0.4, centre.z + 1.05), 18, seed="hatch lamp"
    )  # the hatch catches the light
    lab.lamp_light((centre.x + 0.2, -0.9, centre.z + 0.35), 6, 0.15)  # and shows its bare spindle
    # the plaque with the sequence
    plaque_at = at(*CLUE_FOCUS, y=-0.07)
    with placed((plaque_at.x, -0.072, plaque_at.z)):
        gauges.panel(0.9, 0.44)
    lab.cage_lamp((plaque_at.x, -0.35, plaque_at.z + 0.62), 22, seed="plaque lamp")
    # the bulkhead doorway on the right wall, open onto the lit passage to the right room
    door = at(*RIGHT_DOOR, x=HALF_WIDTH)
    with placed((HALF_WIDTH - 0.1, door.y, 0), turn=-90, seed="right door") as doorway:
        made = lab.bulkhead_door(0.85, 1.85)
        made.leaf.hide()
    lab.lamp_light((HALF_WIDTH - 0.4, door.y, 1.6), 10)
    pipes = [(-HALF_WIDTH, -0.2, 2.55), (HALF_WIDTH, -0.2, 2.55)]
    lab.pipe(pipes, 0.05)
    with placed((1.6, -0.05, 1.2), seed="valve"):
        lab.valve_wheel(0.1)
    with placed((-1.3, -0.06, 1.15), seed="gauge"):
        lab.gauge(0.08, 0.3)
    # a locker by the right door and a crate in front, so the room has its depth
    with placed((2.55, -0.04, 0), seed="locker"):
        lab.locker(0.5, 1.6, 0.45)
    with placed((-1.3, -1.9, 0), turn=12, seed="crate"):
        lab.crate(0.7, 0.5, 0.45)
    with placed((-0.5, -2.2, 0), turn=-25, seed="small crate"):
        lab.crate(0.45, 0.4, 0.3)
    return SimpleNamespace(shut=shut, wheel=wheel_shut, swung=swung, doorway=doorway)


@job
def room():
    model = build()
    model.swung.hide()
    shoot = Shoot("lab_beach_lab_center", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_beach_lab_center.png", hide=[model.wheel, model.swung])
    hold = (120, 300, 300, 490)
    fitted, _ = centred_patch(
        shoot,
        "images/objects/obj_lab_beach_lab_center_handle.jpg",
        HATCH_AT,
        show=[model.wheel],
        reach=20,
        hold=hold,
    )
    centred_patch(
        shoot,
        "images/objects/obj_lab_beach_lab_center_hatch_open.jpg",
        HATCH_AT,
        show=[model.swung],
        hide=[model.shut, model.wheel],
        over=fitted,
        reach=20,
        hold=hold,
    )
    shoot.write_places()


@job
def wall_clue():
    build()
    zoomed_camera(CLUE_FOCUS, CLUE_RENDER_ZOOM)
    shoot = Shoot("lab_beach_lab_center_wall_clue", samples=16, **lab.CLOSE_LOOK)
    shoot.background("images/scenes/scene_lab_beach_lab_center_wall_clue.jpg")
    clue_photos(shoot, "lab_beach_lab_center_wall")
    shoot.write_places()
