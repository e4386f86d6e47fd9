"""The beach lab's right room: an iron machine stands against the back wall, its brass dial with twelve marks
at the top of its face and below it a compartment shut by a sliding door. Behind the door a lever handle
slides in a slot beside a signal lamp that lights when it is pulled. The dial close up is a model
(kit/props/lab_machine_dial.py) wearing the same dial face (kit/props/lab_beach_lab.py), enamelled under a
glass in a turned bezel; its pointer knob and its marker are cut out apart, as the game turns them.
"""

from types import SimpleNamespace

import numpy as np

from kit import lights
from kit import materials as finish
from kit import places
from kit.output import Shoot, centred_cutout, centred_patch
from kit.props import lab
from kit.props import lab_beach_lab as beach
from kit.props import lab_machine_dial as dials
from kit.props import lab_hall as rooms
from kit.recipe import job
from kit.shapes import ball, box, disc, lathe, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
DIAL_AT = (449, 390)  # the room's miniature of the dial: marker and cap at 0.16
DIAL_SCALE = 0.16
DIAL_RADIUS = 230  # the dial face's radius in the close-up
DOOR_AT = (450, 488)  # the machine's door, slid open to x 594
DOOR_SIZE = (176, 104)
HANDLE_AT = (490, 498)  # the handle, pulled to x 456
SHADOW_AT = (448, 487)
LIGHT_AT = (414, 487)
WAY_BACK = (65, 380)
CAP_RADIUS = 110
MARKER_SIZE = (34, 58)
MARKER_OUT = 121  # the marker's centre stands this far above the dial's when out at a mark

EYE = (0, -5.0, 1.5)
FOCAL = 600
HORIZON = 300
HALF_WIDTH = 3.4
FACE_Y = -2.4  # the machine's face
SCALE = FOCAL / (FACE_Y - EYE[1])  # units per metre on the machine's face


def build():
    camera(EYE, 0, FOCAL, HORIZON)
    lab.deep_water()
    portholes = [(-1.4, 1.95, 0.36), (1.6, 1.95, 0.36)]
    lamps = [(0.0, -2.9, 2.75, 35), (2.4, -1.2, 2.7, 20)]
    rooms.chamber(HALF_WIDTH, 6.0, 3.0, portholes, ribs=(-2.3, 0.1, 2.5), lamps=lamps, seed="beach lab right")
    dial = at(*DIAL_AT, y=FACE_Y)
    door = at(*DOOR_AT, y=FACE_Y)
    left = at(240, 400, y=FACE_Y).x
    right = at(690, 400, y=FACE_Y).x
    top = dial.z + 0.35
    # the machine's body, and a pipe from it up into the wall
    box(left, right, FACE_Y, -1.2, 0, top, lab.sea_paint(), 0.03)
    box(left - 0.03, right + 0.03, FACE_Y - 0.02, -1.18, top, top + 0.05, lab.bright_brass(), 0.01)
    box(left - 0.03, right + 0.03, FACE_Y - 0.02, -1.18, 0, 0.08, lab.hull_iron(), 0.01)
    lab.rivet_line((left + 0.04, FACE_Y - 0.005, 0.12), (left + 0.04, FACE_Y - 0.005, top - 0.04))
    lab.rivet_line((right - 0.04, FACE_Y - 0.005, 0.12), (right - 0.04, FACE_Y - 0.005, top - 0.04))
    # (set in from the machine's sides, so that they rise between the portholes and not across them)
    lab.pipe([(right - 0.5, -1.6, top), (right - 0.5, -1.6, 2.4), (right - 0.5, -0.1, 2.4)], 0.05)
    lab.pipe([(left + 0.5, -1.6, top), (left + 0.5, -1.6, 2.2), (left + 0.5, -0.1, 2.2)], 0.04)
    # the dial: its face with the twelve marks, on a brass boss
    radius = (DIAL_RADIUS * DIAL_SCALE) / SCALE
    with placed((dial.x, FACE_Y - 0.012, dial.z)):
        disc(radius * 1.12, lab.brass_plate())
    face = beach.dial_face(768, numerals=True)
    lit = face[..., :3].astype("f") * (face[..., 3:] / 255.0) + np.array([30, 40, 40]) * (
        1 - face[..., 3:] / 255.0
    )
    with placed((dial.x, FACE_Y - 0.02, dial.z)):
        disc(radius, finish.surface(picture=lit.astype("u1"), roughness=0.35))
    lab.cage_lamp((dial.x - 0.15, FACE_Y - 0.45, top + 0.55), 20, seed="dial lamp")
    # a gauge either side of the dial and a brass plate under it, so the machine reads as one
    for number, side in enumerate((-0.55, 0.5)):
        with placed((dial.x + side, FACE_Y - 0.01, dial.z + 0.02), seed=f"machine gauge {number}"):
            lab.gauge(0.07, 0.25 + 0.4 * number)
    box(
        dial.x - 0.16,
        dial.x + 0.16,
        FACE_Y - 0.014,
        FACE_Y - 0.002,
        dial.z - radius * 1.12 - 0.07,
        dial.z - radius * 1.12 - 0.035,
        lab.bright_brass(),
        0.003,
    )
    # the compartment under it: its dark recess, the slot, the signal lamp; the door that covers it
    width, height = DOOR_SIZE[0] / SCALE, DOOR_SIZE[1] / SCALE
    x0, x1 = door.x - width / 2 + 0.02, door.x + width / 2 - 0.02
    z0, z1 = door.z - height / 2 + 0.02, door.z + height / 2 - 0.02
    box(x0, x1, FACE_Y - 0.002, FACE_Y + 0.001, z0, z1, finish.surface((0.03, 0.035, 0.035), 0.7), 0)
    handle_at = at(*HANDLE_AT, y=FACE_Y - 0.02)
    pulled = at(456, HANDLE_AT[1], y=FACE_Y - 0.02)
    box(
        pulled.x - 0.07,
        handle_at.x + 0.07,
        FACE_Y - 0.006,
        FACE_Y - 0.003,
        handle_at.z - 0.02,
        handle_at.z + 0.02,
        finish.surface((0.005, 0.006, 0.006), 0.9),
        0,
    )
    light = at(*LIGHT_AT, y=FACE_Y - 0.03)
    with placed((light.x, FACE_Y - 0.01, light.z), tilt=90):
        lathe([0.045, 0, 0.05, 0.01, 0.045, 0.03], lab.bright_brass(), sides=24)
    with placed(seed="lamp dark") as lamp_dark:
        with placed((light.x, FACE_Y - 0.042, light.z)):
            disc(0.034, finish.surface((0.22, 0.04, 0.02), 0.15))
    with placed(seed="lamp lit") as lamp_lit:
        with placed((light.x, FACE_Y - 0.043, light.z)):
            disc(0.034, lab.valve_glow((1.0, 0.3, 0.12), 60))
        lab.lamp_light((light.x, FACE_Y - 0.12, light.z), 0.6, 0.02)
    # the slot the handle slides in, with a brass lip round it
    box(
        pulled.x - 0.1,
        handle_at.x + 0.1,
        FACE_Y - 0.008,
        FACE_Y - 0.002,
        handle_at.z - 0.04,
        handle_at.z + 0.04,
        lab.brass_plate(),
        0.004,
    )
    box(
        pulled.x - 0.08,
        handle_at.x + 0.08,
        FACE_Y - 0.011,
        FACE_Y - 0.007,
        handle_at.z - 0.015,
        handle_at.z + 0.015,
        finish.surface((0.004, 0.005, 0.005), 0.9),
        0,
    )
    with placed(seed="handle") as handle:
        tube(
            [(handle_at.x, FACE_Y, handle_at.z), (handle_at.x, FACE_Y - 0.1, handle_at.z)],
            0.016,
            lab.hull_iron(),
            0,
            10,
        )
        tube(
            [
                (handle_at.x, FACE_Y - 0.1, handle_at.z - 0.09),
                (handle_at.x, FACE_Y - 0.1, handle_at.z + 0.09),
            ],
            0.026,
            lab.bright_brass(),
            0,
            14,
        )
        for end in (-0.09, 0.09):
            ball((handle_at.x, FACE_Y - 0.1, handle_at.z + end), 0.032, lab.bright_brass())
    lab.lamp_light((door.x + 0.05, FACE_Y - 0.35, door.z + 0.12), 1.2, 0.05)  # what shows the handle
    with placed(seed="machine door") as machine_door:
        box(
            door.x - width / 2,
            door.x + width / 2,
            FACE_Y - 0.05,
            FACE_Y - 0.012,
            door.z - height / 2,
            door.z + height / 2,
            lab.sea_paint(),
            0.008,
            tint=(1.35, 1.35, 1.35),
        )
        box(
            door.x - width / 2 + 0.02,
            door.x + width / 2 - 0.02,
            FACE_Y - 0.056,
            FACE_Y - 0.05,
            door.z - 0.015,
            door.z + 0.015,
            lab.bright_brass(),
            0.003,
        )
        box(
            door.x - width / 2 + 0.025,
            door.x - width / 2 + 0.06,
            FACE_Y - 0.09,
            FACE_Y - 0.05,
            door.z - 0.07,
            door.z + 0.07,
            lab.bright_brass(),
            0.008,
        )  # the pull
        lab.rivet_line(
            (door.x - width / 2 + 0.03, FACE_Y - 0.052, door.z - height / 2 + 0.03),
            (door.x + width / 2 - 0.03, FACE_Y - 0.052, door.z - height / 2 + 0.03),
            0.06,
        )
        lab.rivet_line(
            (door.x - width / 2 + 0.03, FACE_Y - 0.052, door.z + height / 2 - 0.03),
            (door.x + width / 2 - 0.03, FACE_Y - 0.052, door.z + height / 2 - 0.03),
            0.06,
        )
    box(
        door.x - width / 2,
        door.x + width / 2 + 0.65,
        FACE_Y - 0.07,
        FACE_Y - 0.05,
        door.z + height / 2,
        door.z + height / 2 + 0.025,
        lab.bright_brass(),
        0.004,
    )  # the door's rail
    # a louvred vent low on the machine's front
    vent = at(449, 575, y=FACE_Y)
    for number in range(6):
        z = vent.z + 0.03 * number
        box(vent.x - 0.35, vent.x + 0.35, FACE_Y - 0.03, FACE_Y, z, z + 0.014, lab.brass_plate(), 0.004)
    # the way back: a bulkhead doorway open in the left wall
    back = at(*WAY_BACK, x=-HALF_WIDTH)
    with placed((-HALF_WIDTH + 0.1, back.y, 0), turn=90, seed="way back"):
        made = lab.bulkhead_door(0.85, 1.85)
        made.leaf.hide()
    lab.lamp_light((-HALF_WIDTH + 0.4, back.y, 1.6), 10)
    return SimpleNamespace(handle=handle, door=machine_door, lamp_dark=lamp_dark, lamp_lit=lamp_lit)


def shade(width, height, k):
    """The shade the door's edge and rail throw into the compartment, as soft alpha."""
    w, h = int(round(width * k)), int(round(height * k))
    y, x = np.mgrid[0:h, 0:w] / np.array([h, w])[:, None, None]
    alpha = np.clip(0.55 - 0.35 * y, 0, 0.6)
    alpha *= np.clip(np.minimum(np.minimum(x, 1 - x), np.minimum(y, 1 - y)) * 12, 0, 1)
    picture = np.zeros((h, w, 4), "u1")
    picture[..., 3] = (alpha * 255).astype("u1")
    return picture


@job
def room():
    model = build()
    model.lamp_lit.hide()
    shoot = Shoot("lab_beach_lab_right", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_beach_lab_right.png", hide=[model.handle, model.door])
    centred_patch(
        shoot,
        "images/objects/obj_lab_beach_lab_right_light.jpg",
        LIGHT_AT,
        show=[model.lamp_lit],
        hide=[model.lamp_dark],
        reach=40,
        hold=(364, 440, 464, 536),
    )
    centred_cutout(
        shoot,
        "images/objects/obj_lab_beach_lab_right_handle.png",
        HANDLE_AT,
        show=[model.handle],
        shadow=False,
    )
    centred_cutout(
        shoot,
        "images/objects/obj_lab_beach_lab_right_machine_door.png",
        DOOR_AT,
        show=[model.door],
        shadow=False,
    )
    k = shoot.output.pixels_per_unit
    shoot.output.save("images/objects/obj_lab_beach_lab_right_handle_shadow_over.png", shade(170, 96, k))
    shoot.write_places()


@job
def machine_puzzle():
    """The dial straight on, in the room's light; the pointer knob and marker apart, lit from round the
    lens, for they turn."""
    camera((0, -1.2, 0), focal=1.2 / dials.METRES, horizon=384)
    lab.deep_water(0.25)
    dials.front()
    knob = dials.knob()
    marker = dials.marker((512, 384 - MARKER_OUT), MARKER_SIZE)
    # the caged lamp above the machine and the porthole's cold light from the right
    lamps = [
        lab.lamp_light((-0.25, -0.55, 0.5), 30, 0.06),
        lab.water_light((0.8, -0.6, 0.3), (0, 0, 0), 6, 0.6),
    ]
    shoot = Shoot("lab_beach_lab_right_machine_puzzle", samples=16, **lab.CLOSE_LOOK)
    knob.hide()
    marker.hide()
    shoot.background("images/scenes/scene_lab_beach_lab_right_machine_puzzle.jpg")
    for lamp in lamps:
        lamp.hide_render = True
    # a ring of lamps round the lens and water even all round, so the knob's shading is the same at every turn
    lights.sky([tuple(c * 0.25 for c in lab.DEEP[1])] * 2)
    for t in np.linspace(0, 2 * np.pi, 12, endpoint=False):
        lights.light((0.3 * np.cos(t), -0.7, 0.3 * np.sin(t)), 0.6, lab.LAMP_LIGHT, 0.08)
    centred_cutout(
        shoot,
        "images/puzzles/lab_beach_lab_right_machine/center.png",
        (512, 384),
        [knob],
        reach=8,
        shadow=False,
    )
    # the marker where it stands out at twelve; the game sets it in and out along its line
    out_at = (512, 384 - MARKER_OUT)
    centred_cutout(
        shoot,
        "images/puzzles/lab_beach_lab_right_machine/marker.png",
        out_at,
        [marker],
        reach=8,
        shadow=False,
    )
    out = shoot.output
    places.write(out.root, "lab_beach_lab_right_machine_puzzle", {}, {})
