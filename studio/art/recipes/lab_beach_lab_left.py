"""The beach lab's left room, through the side hatch: a small riveted store whose back wall holds a sliding
iron door with the pairs panel set in it, twenty brass tiles in five columns and four rows. Behind the door
an alcove lit by its own lamp holds the large brass weight, a heavy bell of brass with a ring at its top
for a hook. The panel close up is a riveted brass panel of square brass buttons in cast collars, seen
straight on; the door carries that same picture. A found button shows its enamel medallion, drawn in
kit/props/lab_beach_lab.py.
"""

from types import SimpleNamespace

import numpy as np
from PIL import Image

from kit import materials as finish
from kit import output as outputs
from kit import places, world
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


def panel_picture():
    """The pairs panel as the door carries it: the close-up itself, so that the two cannot disagree."""
    path = outputs.output_from_environment().root / "images/scenes/scene_lab_beach_lab_left_door_puzzle.jpg"
    return np.asarray(Image.open(path).convert("RGB"))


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
        picture = panel_picture()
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


# The pairs, cell by cell in reading order (as the game lays them out), and the close-up's scale.
DOOR_FACES = (1, 4, 2, 3, 7, 5, 3, 7, 10, 8, 2, 8, 6, 9, 10, 6, 4, 5, 9, 1)
# The enamels are lit by a lamp against the water's green: they are drawn a shade warmer, so that under
# that light they keep their colours.
WARM_CAST = np.array((1.12, 1.0, 0.84))
MM = 0.001  # the close-up is drawn a millimetre to a content unit
CLOSE_LOOK = dict(lab.CLOSE_LOOK, vignette=0.0)  # the lamp's fall-off darkens the edges, not the lens


def medallion(number, size):
    """Face `number`'s enamel medallion as a texture, `size` pixels across: its enamel, its emblem and the
    brass lip round it, cut from the face the room's door shows small."""
    face = beach.pairs_face(number, int(round(size / 0.78)))
    inset = (face.shape[0] - size) // 2
    colours = (np.asarray(face[inset : inset + size, inset : inset + size], "f") / 255) ** 2.2
    return beach.to_bytes(colours * WARM_CAST)


def panel_close_up():
    """The pairs panel straight on, through a lens with no perspective, so that every cell looks alike: the
    door's sea-painted plate, a riveted brass panel, and in it twenty square brass buttons in cast collars.
    Returns the blank button faces and the enamelled ones, each a group, cell by cell."""
    camera((0, -3.0, 0), 0, 3000, 384)
    lens = world.scene().camera.data
    lens.type = "ORTHO"
    lens.ortho_scale = 1024 * MM
    lens.shift_x = lens.shift_y = 0
    lab.deep_water(0.12)

    def point(sx, sy, depth=0.0):
        return ((sx - 512) * MM, depth, (384 - sy) * MM)

    # the door's plates and their riveted seams either side of the panel
    box(-0.7, 0.7, 0.0, 0.04, -0.5, 0.5, lab.sea_paint(), 0.0)
    for seam in (-0.31, 0.31):
        box(seam - 0.002, seam + 0.002, -0.001, 0.0, -0.5, 0.5, lab.hull_iron(), 0.0)
        for side in (-0.014, 0.014):
            lab.rivet_line((seam + side, 0, -0.45), (seam + side, 0, 0.45), 0.045, radius=0.006)
    # the brass panel, its raised frame and the rivets that hold it to the door
    left, top, right, bottom = (GRID[0][0] - 90, GRID[0][1] - 90, GRID[-1][0] + 90, GRID[-1][1] + 90)
    (x0, _, z1), (x1, _, z0) = point(left, top), point(right, bottom)
    box(x0, x1, -0.006, 0.0, z0, z1, lab.brass_plate(), 0.002)
    band = 0.026
    for a, b, c, d in (
        (x0, x1, z1 - band, z1),
        (x0, x1, z0, z0 + band),
        (x0, x0 + band, z0 + band, z1 - band),
        (x1 - band, x1, z0 + band, z1 - band),
    ):
        box(a, b, -0.012, -0.006, c, d, lab.bright_brass(), 0.003)
    heads = [
        (x, -0.012, z)
        for x in np.linspace(x0 + band / 2, x1 - band / 2, 15)
        for z in (z0 + band / 2, z1 - band / 2)
    ]
    heads += [
        (x, -0.012, z)
        for z in np.linspace(z0 + band / 2, z1 - band / 2, 11)[1:-1]
        for x in (x0 + band / 2, x1 - band / 2)
    ]
    lab.rivets(heads, radius=0.0055, material=lab.bright_brass())
    blanks, faces = [], []
    half = TILE / 2 * MM
    for cell, (sx, sy) in enumerate(GRID):
        x, _, z = point(sx, sy)
        with placed((x, 0, z), seed="button"):
            # the socket's dark throat, the cast collar round it, and the button standing proud of it
            box(-0.047, 0.047, -0.0065, -0.006, -0.047, 0.047, lab.hull_iron(), 0.0)
            for a, b, c, d in (
                (-0.047, 0.047, 0.04, 0.047),
                (-0.047, 0.047, -0.047, -0.04),
                (-0.047, -0.04, -0.047, 0.047),
                (0.04, 0.047, -0.047, 0.047),
            ):
                box(a, b, -0.011, -0.006, c, d, lab.bright_brass(), 0.0015)
            box(
                -half + 0.004,
                half - 0.004,
                -0.016,
                -0.006,
                -half + 0.004,
                half - 0.004,
                lab.brass_plate(),
                0.0025,
            )
        for number, into in ((0, blanks), (DOOR_FACES[cell], faces)):
            with placed((x, -0.0162, z), seed=f"face {cell}") as face:
                if number:
                    disc(
                        0.78 * half,
                        finish.surface(picture=medallion(number, 256), roughness=0.15, specular=0.6),
                    )
                else:  # the blank face's engraved ring
                    ring(0.7 * half, 0.0007, lab.hull_iron())
            into.append(face)
    # the lamplit room behind the eye, which the polished brass mirrors back warm
    with placed((0, -3.6, 0), turn=180):
        disc(3.0, lab.valve_glow((1.0, 0.6, 0.28), 0.35))
    # the lab's light: the door lamp above and to the left, the water's cold from a porthole to the right
    lab.lamp_light((-0.35, -0.9, 0.75), 11, 0.25)
    lab.water_light((0.9, -0.8, 0.1), (0, 0, 0), 3, 0.8)
    return blanks, faces


@job
def door_puzzle():
    """The panel close up, its ten faces and the cover that flashes as a button turns: each face is the
    average of its two cells, so that it sits into either without a seam."""
    blanks, faces = panel_close_up()
    shoot = Shoot("lab_beach_lab_left_door_puzzle", samples=16, **CLOSE_LOOK)
    for face in faces:
        face.hide()
    shoot.background("images/scenes/scene_lab_beach_lab_left_door_puzzle.jpg")
    for face in faces:
        face.show()
    layer, *_ = shoot._state([], blanks, None, 10, [made for face in faces for made in face])
    k = shoot.output.pixels_per_unit
    tile = int(round(TILE * k))

    def crop(picture, cell):
        cx, cy = GRID[cell]
        left, top = int(round((cx - TILE / 2) * k)), int(round((cy - TILE / 2) * k))
        return picture[top : top + tile, left : left + tile].astype("f")

    for number in range(1, 11):
        cells = [cell for cell, face in enumerate(DOOR_FACES) if face == number]
        average = sum(crop(layer.picture, cell) for cell in cells) / len(cells)
        out = (average + 0.5).astype("u1")
        shoot.output.save(f"images/puzzles/lab_beach_lab_left_door/{number}.jpg", out)
    blank = np.clip(crop(shoot.base.picture, 12) * 1.25, 0, 255).astype("u1")
    cover = np.dstack([blank, np.full(blank.shape[:2], 255, "u1")])
    shoot.output.save("images/puzzles/lab_beach_lab_left_door/tile_shadow.png", cover)
    places.write(shoot.output.root, "lab_beach_lab_left_door_puzzle", {}, {})


@job
def items():
    """The weight's thumbnail: the same weight, alone."""
    the_weight = weight()
    still_life("images/item_thumbs/large_brass_weight.jpg", the_weight, turn=-20, elevation=25)
