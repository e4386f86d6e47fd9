"""The balcony of lab room right: a gallery over the sea floor, a great window on the right, the doorway back
to room right on the left, and on the back wall the machine of six dials with its green and yellow lamps
(the landmark), seen square on so that the game's small copy of its panel lies exactly on it.

Its close-up is the machine's puzzle: the same model from in front, the dials, bevels and connectors drawn
flat (kit/props/lab_room_right.py) over it, and the lamps lit. Between the dials the brass shaft ends of the
machine's drive meet in open sockets (kit/props/balcony_linkages.py), where the connectors are laid. The
parchment clue that shows the two layouts is drawn here too, from the same layouts.
"""

import numpy as np
from PIL import Image, ImageFilter

from kit import materials as finish
from kit import output as outputs
from kit.output import Shoot, centred_patch
from kit.props import balcony_linkages as linkages
from kit.props import lab
from kit.props import lab_room_right as machine_art
from kit.recipe import job
from kit.shapes import box, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
MINIATURE_AT = (442, 138)  # the game's copy of the panel: close-up coordinates times 0.18 from here
MINIATURE_SCALE = 0.18
LAMP_PATCHES = {"green": (519, 178), "yellow": (549, 178)}
WAY_BACK = (100, 370)
DOOR = (-4.3, -3.0)  # metres along the back wall: the doorway stands within the way back's area
MACHINE_Y = -0.45  # the machine's face stands this far out from the back wall
# The eye 5 m from the wall; the focal makes the panel 0.18 of the close-up's size at the machine's face.
BALCONY_CAMERA = dict(
    position=(0, -5.0, 1.6), focal=1024 * MINIATURE_SCALE / 1.6 * (5.0 + MACHINE_Y), horizon=300
)
CLOSE_DISTANCE = 1.2  # the close-up's eye in front of the machine: 640 units a metre, as the panel is drawn
PUZZLE = "images/puzzles/lab_room_right_balcony_machine/"


def machine_centre():
    """Where the machine's centre stands on the back wall, so that its panel meets the miniature."""
    camera(**BALCONY_CAMERA)
    u = MINIATURE_AT[0] + 512 * MINIATURE_SCALE
    v = MINIATURE_AT[1] + 384 * MINIATURE_SCALE
    return at(u, v, y=MACHINE_Y)


def build():
    centre = machine_centre()
    lab.deep_water()
    half, depth, height = 4.6, 5.0, 4.2
    window = lab.window_opening(1.7, 4.3, 0.5, 3.4)
    door = lab.window_opening(*DOOR, 0.0, 2.5)
    lab.plated_wall(-half, half, 0, height, 0.0, openings=[window, door], seed="balcony back")
    with placed((-half, 0, 0), turn=90):
        lab.plated_wall(-depth, 0, 0, height, 0, seed="balcony left")
    with placed((half, 0, 0), turn=-90):
        lab.plated_wall(0, depth, 0, height, 0, seed="balcony right")
    lab.vault(-half, half, -depth, 0, height, 1.0)
    lab.grating(-half, half, -depth, 0.0)
    # the great window over the sea floor, its light thrown in
    with placed((3.0, 0.0, 0.5)):
        lab.observation_window(2.6, 2.9, mullions=(3, 3))
    lab.water_light((3.0, -0.2, 2.0), (0.0, -4.0, 0.3), 260, 2.2)
    # the doorway back to room right: dark beyond, a lamp over it
    dx0, dx1 = DOOR
    passage = finish.surface((0.03, 0.045, 0.045), 0.8)
    box(dx0, dx1, 0.0, 1.4, -0.01, 0.01, lab.tread_plate(), 0.004)
    # seen from the middle of the balcony the passage runs off to the left: its far wall reaches well past it
    box(dx0 - 1.8, dx1 + 0.4, 1.4, 1.5, 0.0, 2.6, passage, 0)
    for wall_x in (dx0 - 0.02, dx1 + 0.02):
        box(wall_x - 0.02, wall_x + 0.02, 0.0, 1.4, 0.0, 2.6, passage, 0)
    box(dx0, dx1, 0.0, 1.4, 2.5, 2.6, passage, 0)
    for bx0, bx1, bz0, bz1 in (
        (dx0 - 0.12, dx0, 0, 2.56),
        (dx1, dx1 + 0.12, 0, 2.56),
        (dx0 - 0.12, dx1 + 0.12, 2.5, 2.62),
    ):
        box(bx0, bx1, -0.07, 0.0, bz0, bz1, lab.bright_brass(), 0.006)
    lab.lamp_light(((dx0 + dx1) / 2, 1.0, 2.2), 8)
    lab.cage_lamp(((dx0 + dx1) / 2, -0.25, 2.9), 40, seed="door lamp")
    for x in (-2.75, 1.45, 4.5):
        lab.rib(x, 0, height, 0, 0)
    # the machine on its plinth, lit from above
    with placed((centre.x, MACHINE_Y, centre.z), seed="machine"):
        lamps = machine_art.balcony_machine()
        linkages.shafts()
    box(centre.x - 0.62, centre.x + 0.62, MACHINE_Y + 0.02, 0.0, 0.0, centre.z - 0.42, lab.hull_iron(), 0.02)
    box(
        centre.x - 0.68,
        centre.x + 0.68,
        MACHINE_Y - 0.02,
        0.0,
        centre.z - 0.46,
        centre.z - 0.4,
        lab.bright_brass(),
        0.01,
    )
    lab.cage_lamp((centre.x - 1.2, -0.6, 3.6), 70, seed="machine lamp left")
    lab.cage_lamp((centre.x + 1.1, -0.6, 3.6), 50, seed="machine lamp right")
    lab.lamp_light((centre.x, -1.6, 2.6), 30, 0.4)
    # the gallery's rail along the front, low
    for x in np.linspace(-4.2, 4.2, 8):
        tube([(x, -2.6, 0.0), (x, -2.6, 0.55)], 0.025, lab.bright_brass(), 0, 10)
    tube([(-4.5, -2.6, 0.55), (4.5, -2.6, 0.55)], 0.03, lab.bright_brass(), 0, 12)
    with placed((3.6, -0.9, 0.0), seed="kelp pot"):
        box(-0.3, 0.3, -0.3, 0.3, 0, 0.4, lab.sea_paint(), 0.02)
    return centre, lamps


@job
def room():
    centre, lamps = build()
    camera(**BALCONY_CAMERA)
    shoot = Shoot("lab_room_right_balcony", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_room_right_balcony.png")
    for name, (off, on) in lamps.items():
        centred_patch(
            shoot,
            f"images/objects/obj_lab_room_right_balcony_{name}_light.jpg",
            LAMP_PATCHES[name],
            show=[on],
            hide=[off],
            reach=4,
        )
        on.hide()
        off.show()
    shoot.write_places()


@job
def machine_puzzle():
    """The machine from in front: the close-up's background and its two lit lamps."""
    centre, lamps = build()
    camera((centre.x, centre.y - CLOSE_DISTANCE, centre.z), focal=CLOSE_DISTANCE * 640, horizon=384)
    shoot = Shoot("lab_room_right_balcony_machine_puzzle", samples=16, **lab.CLOSE_LOOK)
    shoot.background("images/scenes/scene_lab_room_right_balcony_machine_puzzle.jpg")
    for name, (off, on) in lamps.items():
        centred_patch(
            shoot, f"{PUZZLE}{name}_light.jpg", machine_art.LAMPS[name], show=[on], hide=[off], reach=30
        )
        on.hide()
        off.show()
    shoot.write_places()


@job
def machine_pieces():
    """The flat pieces the game lays over the machine: dials, notch, bevels, connectors and glows."""
    out = outputs.output_from_environment()
    k = out.pixels_per_unit
    for number in range(1, 7):
        out.save(f"{PUZZLE}dial_{number}.png", machine_art.dial_picture(number, k))
    out.save(f"{PUZZLE}notch.png", machine_art.notch_picture(k))
    out.save(f"{PUZZLE}bevels.png", linkages.open_bevels(k))
    for shape, name in (("plus", "plus"), ("horizontal", "horiz"), ("vertical", "vert")):
        out.save(f"{PUZZLE}{name}.png", machine_art.connector_picture(shape, k))
        out.save(f"{PUZZLE}{name}_glow.png", machine_art.glow_picture(shape, k))


@job
def parchment():
    """The parchment clue as the clue viewer shows it, and its thumbnail in the satchel. Where it lies in the
    acropolis chest is that chest's own picture, drawn from `parchment_drawing` too."""
    from kit.items import BACKDROP

    out = outputs.output_from_environment()
    k = out.pixels_per_unit
    width, height = int(round(1024 * k)), int(round(768 * k))
    y, x = np.mgrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    falloff = np.clip(np.hypot(x, y * 1.2) / 1.25, 0, 1)[..., None]
    ground = (np.array(BACKDROP[0]) * 1.4 * (1 - falloff) + np.array(BACKDROP[1]) * falloff) ** (1 / 2.2)
    sheet_w, sheet_h = int(width * 0.86), int(width * 0.86 * 0.7)
    sheet = machine_art.parchment_drawing(sheet_w, sheet_h)
    top, left = (height - sheet_h) // 2, (width - sheet_w) // 2
    shadow = np.zeros((height, width), "u1")
    offset = int(width * 0.012)
    shadow[top + offset : top + offset + sheet_h, left + offset : left + offset + sheet_w] = 255
    shadow = np.asarray(Image.fromarray(shadow).filter(ImageFilter.GaussianBlur(width / 80)), "f") / 255
    picture = ground * (1 - 0.6 * shadow[..., None])
    picture[top : top + sheet_h, left : left + sheet_w] = sheet
    picture = (np.clip(picture, 0, 1) * 255 + 0.5).astype("u1")
    out.save("images/clues/clue_lab_room_right_balcony_machine_parchment.jpg", picture)
    thumb = int(round(80 * k))
    square = Image.fromarray(picture).crop(((width - height) // 2, 0, (width + height) // 2, height))
    out.save(
        "images/item_thumbs/clue_lab_room_right_balcony_machine_parchment.jpg",
        np.asarray(square.resize((thumb, thumb), Image.LANCZOS)),
    )
