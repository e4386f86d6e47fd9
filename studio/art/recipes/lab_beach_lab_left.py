"""The beach lab's left room, through the side hatch: a small riveted store whose back wall holds a sliding
iron door with the pairs panel set in it, twenty brass tiles in five columns and four rows. Behind the door
an alcove lit by its own lamp holds the large brass weight, a heavy bell of brass with a ring at its top
for a hook. The panel close up is the same picture the door carries; the ten enamelled faces are drawn
from kit/props/lab_beach_lab.py.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials as finish
from kit import output as outputs
from kit import places
from kit.items import still_life
from kit.output import Shoot, centred_cutout
from kit.props import lab
from kit.props import lab_beach_lab as beach
from kit.props import lab_hall as rooms
from kit.recipe import job
from kit.shapes import box, disc, lathe, ring, sheet
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
DOOR_AT = (727, 371)  # the door's picture is centred here; it slides 150 to the right
DOOR_SIZE = (140, 230)  # narrow enough that, slid open, it clears the way back
PANEL_AT = (656, 335)  # the miniature's origin: the puzzle drawn at 0.098
PANEL_SCALE = 0.098
WEIGHT_AT = (709, 413)
RIGHT_EDGE = (960, 380)
GRID = [(312 + 100 * column, 223 + 100 * row) for row in range(4) for column in range(5)]
TILE = 88  # a tile's side, units

EYE = (0, -5.0, 1.5)
FOCAL = 600
HORIZON = 300
HALF_WIDTH = 3.4
UNITS_PER_METRE = FOCAL / 5.0  # on the back wall
# The side hatch back to the centre, in the right wall: as high and as wide as the centre's, and far
# enough forward to be seen whole in the right edge's touch area.
WAY_BACK_Y = -0.55
HATCH_HEIGHT = 0.73
HATCH_RADIUS = 0.5


def open_hatch(radius):
    """The centre's side hatch seen from this side, at the origin facing -y: its riveted frame round the
    dark passage back to the centre, with a glimmer of the centre's light on its floor (the leaf swings
    open into the centre)."""
    with placed((0, -0.06, 0)):
        ring(radius * 1.08, radius * 0.14, lab.hull_iron())
    lab.rivets(
        [(radius * 1.08 * np.cos(t), -0.08, radius * 1.08 * np.sin(t)) for t in np.linspace(0, 6.28, 17)[:-1]]
    )
    with placed((0, -0.015, 0)):
        disc(radius, finish.surface((0.004, 0.006, 0.006), 0.95))
    with placed((0, -0.02, -radius * 0.35)):
        disc(radius * 0.45, lab.valve_glow((1.0, 0.62, 0.3), 1.5), squeeze=0.3)


def panel_picture(pixels_per_unit):
    k = pixels_per_unit
    cells = [(x * k, y * k) for x, y in GRID]
    return beach.door_panel(int(1024 * k), int(768 * k), cells, int(round(TILE * k)))


def weight(seed="weight"):
    """The large brass weight at the origin, standing on its foot: a turned bell with a collar, and a ring
    on a boss at its top that a hook can take."""
    with placed(seed=seed) as made:
        profile = [0.0, 0.0, 0.27, 0.0, 0.29, 0.025, 0.29, 0.09, 0.265, 0.13, 0.25, 0.3]
        profile += [0.21, 0.4, 0.13, 0.46, 0.07, 0.48, 0.055, 0.515, 0.0, 0.525]
        lathe(profile, lab.bright_brass(), sides=64, smooth=1)
        # two turned grooves, so that it reads as a cast weight and not a pot
        for z in (0.07, 0.15):
            with placed((0, 0, z), tilt=90):
                ring(0.288, 0.009, lab.brass_plate())
        with placed((0, 0, 0.6)):
            ring(0.08, 0.024, lab.bright_brass())
        box(-0.025, 0.025, -0.025, 0.025, 0.5, 0.54, lab.bright_brass(), 0.006)
    return made


def build():
    camera(EYE, 0, FOCAL, HORIZON)
    lab.deep_water()
    door_centre = at(*DOOR_AT, y=0)
    door_width, door_height = (s / UNITS_PER_METRE for s in DOOR_SIZE)
    opening = lab.window_opening(door_centre.x - 0.5, door_centre.x + 0.5, 0.0, door_height * 0.92)
    portholes = [(-1.2, 1.9, 0.36)]
    lamps = [(-1.8, -1.5, 2.7, 30), (0.6, -1.4, 2.7, 25)]
    rooms.chamber(
        HALF_WIDTH,
        6.0,
        3.0,
        portholes,
        openings=[opening],
        ribs=(-2.2, 0.2),
        lamps=lamps,
        seed="beach lab left",
    )
    # the alcove behind the door, with its shelf and its lamp
    dark = lab.hull_iron()
    x0, x1 = door_centre.x - 0.5, door_centre.x + 0.5
    box(x0, x1, 0.55, 0.6, 0, door_height, dark, 0)
    box(x0 - 0.05, x0, 0, 0.6, 0, door_height, dark, 0)
    box(x1, x1 + 0.05, 0, 0.6, 0, door_height, dark, 0)
    box(x0, x1, 0, 0.6, door_height * 0.92, door_height * 0.92 + 0.05, dark, 0)
    lab.lamp_light((door_centre.x, 0.25, door_height * 0.85), 6)
    foot = at(WEIGHT_AT[0], WEIGHT_AT[1] + 36, y=0.28)
    box(x0, x1, 0.0, 0.55, foot.z - 0.04, foot.z, lab.brass_plate(), 0.01)
    box(x0 - 0.05, x1 + 0.05, -0.05, 0.6, -0.05, 0.0, lab.tread_plate(), 0.005)  # the alcove's floor
    lab.cage_lamp((door_centre.x - 0.3, -0.45, door_height + 0.45), 22, seed="door lamp")
    with placed((foot.x, 0.28, foot.z), seed="weight") as the_weight:
        weight()
    lab.lamp_light((foot.x - 0.25, -0.35, foot.z + 0.75), 5, 0.06)  # the glint that says: take me
    # the sliding door, its panel, its rail
    with placed(seed="door") as door:
        left, right = door_centre.x - door_width / 2, door_centre.x + door_width / 2
        box(left, right, -0.1, -0.04, 0, door_height, lab.sea_paint(), 0.02)
        lab.rivet_line((left + 0.05, -0.105, 0.05), (left + 0.05, -0.105, door_height - 0.05))
        lab.rivet_line((right - 0.05, -0.105, 0.05), (right - 0.05, -0.105, door_height - 0.05))
        panel = at(PANEL_AT[0] + 512 * PANEL_SCALE, PANEL_AT[1] + 384 * PANEL_SCALE, y=-0.105)
        width, height = 1024 * PANEL_SCALE / UNITS_PER_METRE, 768 * PANEL_SCALE / UNITS_PER_METRE
        picture = panel_picture(1.5)
        sheet(
            panel.x - width / 2,
            panel.x + width / 2,
            panel.z - height / 2,
            panel.z + height / 2,
            -0.106,
            finish.surface(picture=picture, roughness=0.4),
        )
        box(
            left + 0.04,
            left + 0.1,
            -0.16,
            -0.1,
            door_height * 0.4,
            door_height * 0.6,
            lab.bright_brass(),
            0.01,
        )
    box(
        door_centre.x - 0.8,
        door_centre.x + 2.2,
        -0.12,
        -0.02,
        door_height,
        door_height + 0.06,
        lab.hull_iron(),
        0.01,
    )
    # the way back to the centre: the round side hatch standing open in the right wall
    with placed((HALF_WIDTH - 0.02, WAY_BACK_Y, HATCH_HEIGHT), turn=-90, seed="way back") as way_back:
        open_hatch(HATCH_RADIUS)
    lab.lamp_light((HALF_WIDTH - 0.5, WAY_BACK_Y - 0.3, HATCH_HEIGHT + 0.9), 14)
    lab.pipe([(-HALF_WIDTH, -0.2, 2.5), (HALF_WIDTH, -0.2, 2.5)], 0.05)
    for number, (x, z) in enumerate(((-2.6, 1.1), (-0.2, 1.3))):
        with placed((x, -0.05, z), seed=f"valve {number}"):
            lab.valve_wheel(0.1)
    with placed((-2.4, -1.4, 0), turn=15, seed="crate"):
        lab.crate(0.7, 0.5, 0.5)
    with placed((-2.35, -1.45, 0.5), turn=-10, seed="crate top"):
        lab.crate(0.45, 0.38, 0.32)
    # a diver's locker between the porthole and the door, and a gauge on the wall by it
    with placed((0.3, -0.04, 0), seed="locker"):
        lab.locker(0.5, 1.6, 0.45)
    with placed((-0.55, -0.05, 1.05), seed="gauge"):
        lab.gauge(0.08, 0.6)
    return SimpleNamespace(door=door, weight=the_weight, way_back=way_back)


@job
def room():
    model = build()
    shoot = Shoot("lab_beach_lab_left", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_beach_lab_left.png", hide=[model.door, model.weight])
    shoot.patch("images/items/item_large_brass_weight.jpg", show=[model.weight], tight=True)
    centred_cutout(
        shoot, "images/objects/obj_lab_beach_lab_left_door.png", DOOR_AT, show=[model.door], shadow=False
    )
    shoot.write_places()


@job
def door_puzzle():
    """The panel close up: the same picture the door carries, its ten faces and the cover that flashes."""
    out = outputs.output_from_environment()
    k = out.pixels_per_unit
    out.save("images/scenes/scene_lab_beach_lab_left_door_puzzle.jpg", panel_picture(k))
    tile = int(round(TILE * k))
    for number in range(1, 11):
        out.save(f"images/puzzles/lab_beach_lab_left_door/{number}.jpg", beach.pairs_face(number, tile))
    out.save("images/puzzles/lab_beach_lab_left_door/tile_shadow.png", beach.cover(tile))
    places.write(out.root, "lab_beach_lab_left_door_puzzle", {}, {})


@job
def items():
    """The weight's thumbnail: the same weight, alone."""
    the_weight = weight()
    still_life("images/item_thumbs/large_brass_weight.jpg", the_weight, turn=-20, elevation=25)
