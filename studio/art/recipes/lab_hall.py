"""The lab hall: the hub of the lab under the sea. A riveted chamber whose back wall holds a grand arch with
stairs down to the lobby between two great portholes, a sliding door at each end (to room left and room
right), the small tile puzzle beside the left door, and in the floor a big hatch down to the lower level.
Flooded at first: the water picture lies over everything until the lobby right room's lever drains it.

Its close-up is the wall puzzle: a riveted iron plate on the wall, a brass-framed tray of glazed tiles five by
five, and to its right three levers, each beside a small copy of its symbol tile and a brass jewel lamp. The
hall draws the tiles over its empty board as the board stands, from pictures of each kind made here.
"""

from types import SimpleNamespace

import numpy as np
from PIL import Image, ImageDraw

from kit import lights
from kit import materials as finish
from kit.output import Shoot, centred_cutout, centred_patch, keep_centred
from kit.places import Rectangle
from kit.props import lab
from kit.props import lab_hall as wall_art
from kit.props import lab_hall_wall as tiles
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
LEFT_LEAVES = ((83, 269), (139, 269))  # the left door's two leaves, shut
RIGHT_LEAVES = ((885, 269), (941, 269))
LEAF_WIDTH = 56
FLOOR_DOOR = (515, 632)  # the floor door's centre; it sinks to y 812 behind the floor in front of it
FLOOR_DOOR_SIZE = (420, 180)
WALL_FOCUS = (251, 246)  # the hall zooms into the puzzle about here; the gap of a new game stands at slot 13
BOARD_CENTRE = (250, 246)
MINIATURE_CENTRE = (249.5, 246.1)  # where the middle slot's tile lies in the hall, 6.6 units from the next
HALL_CAMERA = dict(position=(0, -6, 1.6), focal=620, horizon=207)
EYE_DEPTH = 6.0
# The close-up: slots 80 units apart round (512, 384), the switches at x 785 and their lamps at x 893.
PITCH_UNITS = 80
SWITCHES = ((785, 231), (785, 392), (785, 551))
LIGHTS = ((893, 224), (893, 384), (893, 544))
SYMBOL_X = 838  # each symbol engraved between its switch and its lamp
DEFAULT_BOARD = ["sym_3", "1", "2", "3", "1", "1", "3", "2", "3", "1", "sym_1", "2", "", "1", "3"]
DEFAULT_BOARD += ["2", "2", "3", "1", "2", "sym_2", "3", "1", "2", "2"]
PITCH = 0.063  # metres between slot centres: 6.5 units from the hall's eye
# The back wall's portholes (x, z, radius in metres): the great pair flanking the arch, and a small pair high
# up, clear of the ribs and of the pipe runs under the vault.
PORTHOLES = ((-1.55, 1.75, 0.42), (1.55, 1.75, 0.42), (-2.3, 2.9, 0.28), (2.3, 2.9, 0.28))


def hall_camera():
    return camera(**HALL_CAMERA)


def leaf_box(centre):
    """The screen box (left, top, right, bottom) of a shut leaf: the door is 2 m tall from the floor."""
    floor = at(centre[0], 0, y=0)
    bottom = 207 + 1.6 / EYE_DEPTH * 620
    top = 2 * centre[1] - bottom
    return (centre[0] - LEAF_WIDTH / 2, top, centre[0] + LEAF_WIDTH / 2, bottom), floor


def world_x(screen_x):
    return at(screen_x, 300, y=0).x


def slot_point(slot, p=PITCH):
    """The centre of slot 1 to 25 on the board, in the panel's own x and z."""
    row, column = divmod(slot - 1, 5)
    return (column - 2) * p, (2 - row) * p


def screen_point(point, p=PITCH):
    """A close-up screen position as the panel's own x and z."""
    return (point[0] - 512) / PITCH_UNITS * p, -(point[1] - 384) / PITCH_UNITS * p


def puzzle_panel():
    """The puzzle at the origin (the board's centre), facing -y: a riveted iron plate bolted to the wall, the
    brass-framed tray with its rails and the glazed tiles of a new game, and to their right each lever, a
    small copy of its symbol tile in brass and its lamp. Returns its changing groups: the board's tiles, one
    lone tile of each kind at the middle slot (hidden), the levers ready and thrown (thrown hidden) and the
    lamps dark and lit (lit hidden)."""
    p = PITCH
    iron = lab.hull_iron()
    brass = lab.bright_brass()
    with placed(seed="panel") as panel:
        box(-3.1 * p, 5.7 * p, 0.0, 0.075, -3.2 * p, 3.2 * p, iron, 0.006)  # the plate, out to the wall
        box(-2.95 * p, 5.55 * p, -0.003, 0.001, -3.05 * p, 3.05 * p, iron, 0.003)  # its face sheet
        border = [(x * p, -0.003, z * p) for x in np.linspace(-2.82, 5.42, 17) for z in (-2.92, 2.92)]
        border += [(x * p, -0.003, z * p) for x in (-2.82, 5.42) for z in np.linspace(-2.92, 2.92, 12)[1:-1]]
        lab.rivets(border, 0.0035)
        # the tray: oiled steel under the tiles, brass rails along the seams, a brass frame round it all
        tray = finish.surface([(0.012, 0.014, 0.014), (0.03, 0.03, 0.028)], 0.35, 40, 3, metal=0.8)
        box(-2.56 * p, 2.56 * p, -0.0045, -0.003, -2.56 * p, 2.56 * p, tray, 0)
        for seam in (-1.5, -0.5, 0.5, 1.5):
            box(seam * p - 0.012 * p, seam * p + 0.012 * p, -0.0052, -0.004, -2.5 * p, 2.5 * p, brass, 0)
            box(-2.5 * p, 2.5 * p, -0.0055, -0.004, seam * p - 0.012 * p, seam * p + 0.012 * p, brass, 0)
        for bx0, bx1, bz0, bz1 in ((-2.72, 2.72, 2.53, 2.72), (-2.72, 2.72, -2.72, -2.53),
                                   (-2.72, -2.53, -2.53, 2.53), (2.53, 2.72, -2.53, 2.53)):  # fmt: skip
            box(bx0 * p, bx1 * p, -0.014, -0.002, bz0 * p, bz1 * p, lab.brass_plate(), 0.003)
        lab.rivets([(x * p, -0.014, z * p) for x in (-2.625, 2.625) for z in (-2.625, 2.625)], 0.004)
        # a copy of each symbol tile in a brass cup, between its lever and its lamp
        sx, _ = screen_point((SYMBOL_X, 0))
        for number, (_, sy) in enumerate(SWITCHES, 1):
            _, sz = screen_point((0, sy))
            box(sx - 0.29 * p, sx + 0.29 * p, -0.008, -0.002, sz - 0.29 * p, sz + 0.29 * p, brass, 0.002)
            with placed((sx, -0.008, sz)):
                tiles.tile(f"sym_{number}", 0.52 * p, 0.004)
        # the lamps' conduit, up out of the plate to the hall's cables
        lab.pipe(
            [(4.9 * p, -0.012, 3.0 * p), (4.9 * p, -0.012, 6.5 * p)], 0.01, lab.verdigris(), flanges=False
        )
    lone = {}
    with placed(seed="tiles") as board_tiles:
        # a new game's board; its gap (the middle slot) filled, for the hall draws the gap itself
        for slot, kind in enumerate(DEFAULT_BOARD, 1):
            with placed((slot_point(slot)[0], -0.0046, slot_point(slot)[1])):
                tiles.tile(kind or "1", p)
    for kind in wall_art.TILE_TYPES:
        with placed((0, -0.0046, 0), seed=f"lone tile {kind}") as group:
            tiles.tile(kind, p)
        group.hide()
        lone[kind] = group
    ready, thrown, lamps_off, lamps_on = [], [], [], []
    for number, (switch, light) in enumerate(zip(SWITCHES, LIGHTS), 1):
        x, z = screen_point(switch)
        with placed((x, -0.003, z)):
            _, up = tiles.lever(p, thrown=False, seed=f"lever {number}")
            down = tiles.lever(p, thrown=True, seed=f"lever {number} thrown")[1]
        down.hide()
        ready.append(up)
        thrown.append(down)
        x, z = screen_point(light)
        with placed((x, -0.003, z)):
            _, off, on = tiles.lamp(p, seed=f"lamp {number}")
        lamps_off.append(off)
        lamps_on.append(on)
    return SimpleNamespace(
        panel=panel,
        tiles=board_tiles,
        lone=lone,
        ready=ready,
        thrown=thrown,
        lamps_off=lamps_off,
        lamps_on=lamps_on,
    )


def floor_with_hatch(opening):
    """The tread floor round the hatch's opening, the shaft beneath it and the lid; returns the lid."""
    x0, x1, y0, y1 = opening
    # one hull sheet under all four, laid below with the hatch cut through it
    lab.tread_floor(-5.4, 5.4, y1, 0.0, backing=False)  # behind the hatch
    lab.tread_floor(-5.4, 5.4, -6.0, y0, backing=False)  # in front of it
    lab.tread_floor(-5.4, x0, y0, y1, backing=False)
    lab.tread_floor(x1, 5.4, y0, y1, backing=False)
    iron = lab.hull_iron()
    # The coaming round the opening, a rubber seal nearly flush with the floor (brass, it mirrored the hall's
    # lamps in a white frame round the hatch), and beneath it the shaft, painted dark, its ladder going down
    # to the lower level, whose warm lamps light it from below.
    for bx0, bx1, by0, by1 in ((x0 - 0.06, x1 + 0.06, y0 - 0.06, y0), (x0 - 0.06, x1 + 0.06, y1, y1 + 0.06),
                               (x0 - 0.06, x0, y0, y1), (x1, x1 + 0.06, y0, y1)):  # fmt: skip
        box(bx0, bx1, by0, by1, -0.02, 0.008, lab.rubber_seal(), 0.004)
    box(x0 - 0.05, x1 + 0.05, y0 - 0.05, y1 + 0.05, -2.5, -2.4, lab.tread_plate(), 0)
    lab.lamp_light(((x0 + x1) / 2, (y0 + y1) / 2, -1.5), 120, 0.3)
    # the shaft's four walls lap over each other at the corners and up into the floor, so no seam opens
    wide = (x0 - 0.05, x1 + 0.05)
    long = (y0 - 0.05, y1 + 0.05)
    for bx0, bx1, by0, by1 in (
        (x0 - 0.05, x0, *long),
        (x1, x1 + 0.05, *long),
        (*wide, y1, y1 + 0.05),
        (*wide, *long[:1], y0),
    ):
        box(bx0, bx1, by0, by1, -2.42, -0.01, lab.sea_paint(), 0.004)
    with placed((0, 0, -0.024), tilt=-90, seed="floor backing"):  # the sheet's face turned up
        wall_art.sealed_backing(-5.4, 5.4, -6.0, 0.0, 0.0, [lab.window_opening(x0, x1, y0, y1)])
    for z in np.arange(-2.2, -0.1, 0.28):
        box(-0.3, 0.3, y1 - 0.09, y1 - 0.06, z, z + 0.025, lab.bright_brass(), 0.004)
    with placed(seed="floor door") as lid:
        box(x0 + 0.01, x1 - 0.01, y0 + 0.01, y1 - 0.01, -0.03, 0.01, lab.sea_paint(), 0.01)
        for z_step in np.linspace(y0 + 0.12, y1 - 0.12, 3):
            box(x0 + 0.08, x1 - 0.08, z_step - 0.02, z_step + 0.02, 0.01, 0.03, iron, 0.004)
        with placed(((x0 + x1) / 2, (y0 + y1) / 2, 0.03), tilt=-90):
            lab.hatch_wheel(0.22)
        heads = [(x, y, 0.012) for x in np.linspace(x0 + 0.05, x1 - 0.05, 14) for y in (y0 + 0.05, y1 - 0.05)]
        lab.rivets(heads, 0.01, facing=(0, 0, 1))
    return lid


def stairwell(x0, x1, top):
    """The arch's way down: a flight of tread-plate steps falling away behind the back wall between riveted
    side walls, brass handrails going down with it, its ceiling stepping down over it with a caged lamp at
    each step, and the lobby's lamplight coming up from below onto the landing wall at its foot."""
    iron = lab.hull_iron()
    count, run, rise = 9, 0.28, 0.2
    for step in range(count):
        y, z = 0.1 + step * run, -step * rise
        box(x0, x1, y, y + run + 0.02, z - rise, z, lab.tread_plate(), 0.005)
        box(x0, x1, y - 0.005, y + 0.03, z - 0.03, z + 0.004, lab.bright_brass(), 0.004)  # the nosing
    depth = 0.1 + count * run
    for side, x in ((-1, x0), (1, x1)):
        along = (0, depth) if side < 0 else (-depth, 0)  # the wall's own x runs into the stairwell
        with placed((x, 0, 0), turn=-90 * side):
            lab.plated_wall(*along, -2.2, top, 0.0, (0.7, 0.6), seed=f"stair wall {side}", backing=None)
            far = (along[0], along[1] + 0.1) if side < 0 else (along[0] - 0.1, along[1])  # not past the arch
            with placed(seed=f"stair wall backing {side}"):
                wall_art.sealed_backing(*far, -2.6, top + 0.2, 0.012)
        rail = x - side * 0.06
        lab.pipe([(rail, 0.05, 0.9), (rail, depth - 0.2, 0.9 - (depth - 0.25) / run * rise)], 0.025,
                 lab.bright_brass(), flanges=False)  # fmt: skip
        for y in np.arange(0.4, depth - 0.2, 0.7):  # the rail's brackets
            z = 0.9 - (y - 0.05) / run * rise
            box(rail - 0.01 * side, x, y - 0.012, y + 0.012, z - 0.015, z + 0.015, lab.bright_brass(), 0.003)
    # The landing wall at the foot of the flight.
    with placed((0, depth, 0)):
        lab.plated_wall(x0, x1, -2.3, top, 0.0, (0.7, 0.6), seed="stair landing wall", backing=None)
        with placed(seed="stair landing backing"):
            wall_art.sealed_backing(x0 - 0.1, x1 + 0.1, -2.6, top + 0.2, 0.012)
    # The ceiling comes down in steps with the flight, a lamp at every other one.
    for step in range(7):
        y = 0.35 * step
        z = top - 0.25 * step
        box(x0 - 0.05, x1 + 0.05, y, y + 0.37, z, z + 0.12 + 0.25 * step, iron, 0.004)
        box(x0 - 0.05, x1 + 0.05, y - 0.01, y + 0.02, z - 0.03, z, lab.brass_plate(), 0.004)
        if step % 2 == 1:
            lab.cage_lamp(((x0 + x1) / 2, y + 0.2, z - 0.12), 20, seed=f"stair lamp {step}")
    box(x0 - 0.1, x1 + 0.1, 0.0, depth + 0.1, top + 1.5, top + 1.6, iron, 0)
    lab.cage_lamp(((x0 + x1) / 2, 0.2, top - 0.2), 45, seed="stair lamp")
    lab.lamp_light(((x0 + x1) / 2, depth - 0.2, -1.3), 260, 0.8)  # the lobby's light, from below


def doorway(left, right, seed):
    """A sliding door in the back wall between screen x `left` and `right`: the corridor dark behind it, a
    lamp over it and its two leaves, returned."""
    x0, x1 = world_x(left), world_x(right)
    # The corridor is a closed shell whose floor, walls, ceiling and end lap over one another, so no seam
    # between them opens onto the sea.
    box(x0 - 0.1, x1 + 0.1, 0.0, 1.65, -0.02, 0.0, lab.tread_plate(), 0)
    box(x0 - 0.1, x1 + 0.1, 1.6, 1.7, -0.05, 2.4, finish.surface((0.02, 0.03, 0.03), 0.8), 0)
    for wx0, wx1 in ((x0 - 0.1, x0 - 0.05), (x1 + 0.05, x1 + 0.1)):
        box(wx0, wx1, 0.01, 1.65, -0.05, 2.15, lab.hull_iron(), 0)
    box(x0 - 0.1, x1 + 0.1, 0.01, 1.65, 2.0, 2.1, lab.hull_iron(), 0)
    lab.lamp_light(((x0 + x1) / 2, 1.2, 1.9), 6)
    # the frame round the opening on the room's side, and the lamp over it
    for bx0, bx1, bz0, bz1 in (
        (x0 - 0.1, x0, 0, 2.1),
        (x1, x1 + 0.1, 0, 2.1),
        (x0 - 0.1, x1 + 0.1, 2.0, 2.12),
    ):
        box(bx0, bx1, -0.06, -0.02, bz0, bz1, lab.bright_brass(), 0.006)
    lab.cage_lamp(((x0 + x1) / 2, -0.25, 2.45), 45, seed=f"{seed} lamp")
    leaves = []
    mid = (x0 + x1) / 2
    for number, (lx0, lx1) in enumerate(((x0, mid), (mid, x1))):
        with placed(seed=f"{seed} leaf {number}") as leaf:
            box(lx0 + 0.003, lx1 - 0.003, 0.0, 0.05, 0.0, 2.0, lab.sea_paint(), 0.008)
            for z in (0.5, 1.0, 1.5):
                box(lx0 + 0.05, lx1 - 0.05, -0.012, 0.0, z - 0.03, z + 0.03, lab.hull_iron(), 0.004)
            handle_x = lx1 - 0.06 if number == 0 else lx0 + 0.06
            box(handle_x - 0.015, handle_x + 0.015, -0.04, 0.0, 0.85, 1.15, lab.bright_brass(), 0.006)
            lab.rivets(
                [(x, -0.012, z) for x in (lx0 + 0.03, lx1 - 0.03) for z in np.linspace(0.1, 1.9, 10)], 0.008
            )
        leaves.append(leaf)
    return x0, x1, leaves


def build():
    hall_camera()
    lab.deep_water()
    left_door = (LEFT_LEAVES[0][0] - LEAF_WIDTH / 2, LEFT_LEAVES[1][0] + LEAF_WIDTH / 2)
    right_door = (RIGHT_LEAVES[0][0] - LEAF_WIDTH / 2, RIGHT_LEAVES[1][0] + LEAF_WIDTH / 2)
    lx0, lx1 = world_x(left_door[0]), world_x(left_door[1])
    rx0, rx1 = world_x(right_door[0]), world_x(right_door[1])
    arch = (-0.72, 0.72, 2.5)
    openings = [
        lab.window_opening(lx0, lx1, 0, 2.0),
        lab.window_opening(rx0, rx1, 0, 2.0),
        lab.window_opening(arch[0], arch[1], 0, arch[2]),
        *(lab.round_opening(*porthole) for porthole in PORTHOLES),
    ]
    lab.plated_wall(-5.4, 5.4, 0, 3.8, 0, openings=openings, backing=None)
    with placed(seed="back wall backing"):
        wall_art.sealed_backing(-5.4, 5.4, -0.05, 3.9, 0.012, openings)
    for x, z, r in PORTHOLES:
        with placed((x, 0, z), seed=f"porthole {x}"):
            lab.porthole(r)
        lab.water_light((x, -0.15, z), (x * 0.5, -5, 0.2), 70 * r * 2, r * 2)
    for x in (-4.6, -2.95, 2.95, 4.6):
        lab.rib(x, 0, 3.8, 0, 0)
    with placed((-5.4, 0, 0), turn=90):
        lab.plated_wall(-6.5, 0, 0, 3.8, 0, seed="left side wall", backing=None)
        with placed(seed="left side wall backing"):
            wall_art.sealed_backing(-6.6, 0.1, -0.05, 3.9, 0.012)
    with placed((5.4, 0, 0), turn=-90):
        lab.plated_wall(0, 6.5, 0, 3.8, 0, seed="right side wall", backing=None)
        with placed(seed="right side wall backing"):
            wall_art.sealed_backing(-0.1, 6.6, -0.05, 3.9, 0.012)
    lab.vault(-5.4, 5.4, -6.5, 0, 3.8, 1.4)
    # the arch: a brass surround, the stairs down beyond, and a lamp on each side
    stairwell(arch[0], arch[1], arch[2])
    for bx0, bx1, bz0, bz1 in ((arch[0] - 0.14, arch[0], 0, arch[2]), (arch[1], arch[1] + 0.14, 0, arch[2]),
                               (arch[0] - 0.14, arch[1] + 0.14, arch[2], arch[2] + 0.16)):  # fmt: skip
        box(bx0, bx1, -0.1, -0.02, bz0, bz1, lab.brass_plate(), 0.01)
    lab.rivets(
        [(x, -0.1, z) for x in (arch[0] - 0.07, arch[1] + 0.07) for z in np.linspace(0.15, 2.45, 12)], 0.011
    )
    for x in (arch[0] - 0.45, arch[1] + 0.45):
        with placed((x, -0.05, 1.05), seed=f"valve {x}"):
            lab.valve_wheel(0.1)
    lab.pipe(
        [(-5.4, -0.25, 3.35), (-0.9, -0.25, 3.35), (-0.9, -0.25, 1.05), (arch[0] - 0.45, -0.25, 1.05)], 0.05
    )
    lab.pipe(
        [(5.4, -0.25, 3.35), (0.9, -0.25, 3.35), (0.9, -0.25, 1.05), (arch[1] + 0.45, -0.25, 1.05)], 0.05
    )
    for number, x in enumerate((-0.34, 0.0, 0.34)):
        with placed((x, -0.04, 2.95), seed=f"gauge {number}"):
            lab.gauge(0.09, reading=0.3 + 0.2 * number)
    doors = SimpleNamespace()
    doors.left = doorway(*left_door, "left door")[2]
    doors.right = doorway(*right_door, "right door")[2]
    # the puzzle beside the left door
    board = at(*BOARD_CENTRE, y=-0.075)
    with placed((board.x, board.y, board.z)):
        puzzle = puzzle_panel()
    lab.cage_lamp((board.x - 0.05, -0.3, board.z + 0.5), 12, seed="puzzle lamp")
    # the lamp's light spread by its reflector, so the tiles' upper rims catch it
    lights.light(
        (board.x - 0.05, -0.28, board.z + 0.42), 6, lab.LAMP_LIGHT, 0.25, (board.x, board.y, board.z)
    )
    # the floor door: where the game puts it, and the floor round it
    near = at(FLOOR_DOOR[0], FLOOR_DOOR[1] + FLOOR_DOOR_SIZE[1] / 2, z=0)
    far = at(FLOOR_DOOR[0], FLOOR_DOOR[1] - FLOOR_DOOR_SIZE[1] / 2, z=0)
    half = (FLOOR_DOOR_SIZE[0] / 2) / 620 * (near.y + 6)
    opening = (near.x - half, near.x + half, near.y, far.y)
    lid = floor_with_hatch(opening)
    for x in (-4.0, 4.0):
        lab.cage_lamp((x, -2.5, 3.5), 60, seed=f"lamp {x}")
    lab.lamp_light((0, -2.0, 3.2), 12, 0.5)
    for number, x in enumerate((-1.55, 1.55)):
        with placed((x, -0.01, 0), seed=f"locker {number}"):
            lab.locker(0.36, 1.2)
    return SimpleNamespace(doors=doors, lid=lid, puzzle=puzzle, opening=opening)


def screen_polygon(points):
    from kit.view import screen

    return [screen(point) for point in points]


def mask_from(picture, k, region, hole):
    """The background's own pixels over `region` (units), opaque but for the polygon `hole` (units): drawn
    over a moving part, it lets the part show only through the hole."""
    left, top, right, bottom = (int(round(v * k)) for v in region)
    crop = picture[max(0, top) : bottom, max(0, left) : right, :3]
    alpha = Image.new("L", (crop.shape[1], crop.shape[0]), 255)
    ImageDraw.Draw(alpha).polygon([((x * k - max(0, left)), (y * k - max(0, top))) for x, y in hole], fill=0)
    return np.dstack([crop, np.asarray(alpha)])


def keep_mask(shoot, name, picture, region, hole):
    k = shoot.output.pixels_per_unit
    region = Rectangle.around(*region).snapped(shoot.output.unit_step)
    region = Rectangle((max(0, region[0]), max(0, region[1]), min(1024, region[2]), min(768, region[3])))
    shoot.output.save(name, np.ascontiguousarray(mask_from(picture, k, region, hole)))
    shoot.pictures[name] = region


def flood_picture(picture, surface=150, seed=3):
    """The flooded hall's water as a full-screen RGBA: a surface line high up, glinting, and below it the
    room seen through green water, clearer near and murkier far."""
    height, width = picture.shape[:2]
    rng = np.random.default_rng(seed)
    k = width / 1024
    y = np.arange(height)[:, None] / k
    wave = surface + 6 * np.sin(np.arange(width) / k / 37.0) + 3 * np.sin(np.arange(width) / k / 11.0 + 1.3)
    below = np.clip((y - wave[None, :]) / 6, 0, 1)
    murk = np.array((0.05, 0.22, 0.22))
    depth = np.clip((y - surface) / 600, 0, 1)
    alpha = below * (0.45 + 0.3 * depth)
    noise = Image.fromarray((rng.random((height // 24 + 1, width // 24 + 1)) * 255).astype("u1"))
    noise = np.asarray(noise.resize((width, height), Image.BICUBIC), "f") / 255
    colour = murk[None, None, :] * (0.8 + 0.5 * noise[..., None]) + 0.15 * (1 - depth[..., None])
    line = np.exp(-(((y - wave[None, :]) / 2.5) ** 2)) * (0.6 + 0.4 * noise)
    colour = colour + line[..., None] * np.array((0.5, 0.9, 0.85))[None, None, :]
    alpha = np.clip(alpha + line * 0.8, 0, 1)
    return np.dstack([(np.clip(colour, 0, 1) * 255).astype("u1"), (alpha * 255).astype("u1")])


@job
def room():
    model = build()
    shoot = Shoot("lab_hall", samples=16, **lab.LOOK)
    leaves = [*model.doors.left, *model.doors.right, model.lid]
    # The board is left empty: the game lays the wall's tiles on it as the board stands.
    shoot.background("images/scenes/scene_lab_hall.png", hide=[*leaves, model.puzzle.tiles])
    base = shoot.base.picture
    names = ("left_left", "left_right", "right_left", "right_right")
    for name, leaf, centre in zip(
        names, [*model.doors.left, *model.doors.right], [*LEFT_LEAVES, *RIGHT_LEAVES]
    ):
        centred_patch(
            shoot, f"images/objects/obj_lab_lower_hall_door_{name}.jpg", centre, show=[leaf], reach=4
        )
    centred_cutout(
        shoot, "images/objects/obj_lab_lower_hall_floor_door.png", FLOOR_DOOR, show=[model.lid], shadow=False
    )
    # the masks: the wall round each doorway over its leaves' path, the floor in front of the hatch
    for side, leaves_at in (("left", LEFT_LEAVES), ("right", RIGHT_LEAVES)):
        (box0, _), (box1, _) = leaf_box(leaves_at[0]), leaf_box(leaves_at[1])
        left, top, right, bottom = box0[0], box0[1], box1[2], box0[3]
        region = (left - 80, top - 4, right + 80, bottom + 2)
        hole = [(left, top), (right, top), (right, bottom), (left, bottom)]
        keep_mask(shoot, f"images/objects/obj_lab_lower_hall_door_{side}_mask.png", base, region, hole)
    x0, x1, y0, y1 = model.opening
    hole = screen_polygon([(x0, y0, 0), (x1, y0, 0), (x1, y1, 0), (x0, y1, 0)])
    region = (min(x for x, _ in hole) - 30, min(y for _, y in hole) - 4, max(x for x, _ in hole) + 30, 768)
    keep_mask(shoot, "images/objects/obj_lab_lower_hall_floor_door_mask.png", base, region, hole)
    # the gap in the miniature: a dark hollow one slot wide, placed by the game
    k = shoot.output.pixels_per_unit
    side = int(round(6 * k))
    hollow = np.zeros((side, side, 4), "u1")
    hollow[..., :3] = (8, 14, 14)
    hollow[..., 3] = 235
    hollow[: max(1, side // 5), :, :3] = (2, 4, 4)
    shoot.output.save("images/objects/obj_lab_lower_hall_tile_missing.png", hollow)
    # Each kind of tile as it lies in the middle slot, cropped to about one slot's pitch so that neighbours
    # meet; the game lays them out as the board stands.
    x, y = MINIATURE_CENTRE
    for kind, lone in model.puzzle.lone.items():
        layer, *_ = shoot._state([lone], [], None, 3, list(lone))
        name = f"images/objects/obj_lab_lower_hall_tile_{kind}.jpg"
        keep_centred(shoot, name, layer.picture, (x - 2, y - 2, x + 2, y + 2), MINIATURE_CENTRE)
    shoot.output.save("images/objects/obj_lab_lower_hall_water.png", flood_picture(base))
    shoot.write_places()


def wall_camera(model):
    """Square on to the puzzle, its board's centre at the middle of the screen, slots 80 units apart."""
    board = at(*BOARD_CENTRE, y=-0.075)
    distance = PITCH * 620 / PITCH_UNITS
    return camera((board.x, board.y - 0.01 - distance, board.z), focal=620, horizon=384)


@job
def wall():
    model = build()
    wall_camera(model)
    shoot = Shoot("lab_hall_wall_puzzle", samples=16, **{**lab.CLOSE_LOOK, "exposure": 1.5})
    puzzle = model.puzzle
    # Behind each lever's picture stands the same lever thrown, so fading the picture out throws it.
    for ready, thrown in zip(puzzle.ready, puzzle.thrown):
        ready.hide()
        thrown.show()
    shoot.background("images/scenes/scene_lab_hall_wall_puzzle.jpg", hide=[puzzle.tiles])
    for number, (ready, thrown, at_) in enumerate(zip(puzzle.ready, puzzle.thrown, SWITCHES), 1):
        name = f"images/puzzles/lab_hall_wall/switch_{number}.jpg"
        centred_patch(shoot, name, at_, show=[ready], hide=[thrown], reach=14)
    for number, (off, on, at_) in enumerate(zip(puzzle.lamps_off, puzzle.lamps_on, LIGHTS), 1):
        name = f"images/puzzles/lab_hall_wall/light_{number}.jpg"
        centred_patch(shoot, name, at_, show=[on], hide=[off], reach=60)
    # Each kind of tile as it lies in the middle slot, square on, cropped to the tile itself: the game slides
    # it to every other slot.
    half = PITCH_UNITS * tiles.TILE_SHARE / 2 - 1  # keep_centred adds a unit on each side
    for kind, lone in puzzle.lone.items():
        layer, *_ = shoot._state([lone], [], None, 4, list(lone))
        keep_centred(
            shoot,
            f"images/puzzles/lab_hall_wall/tile_{kind}.jpg",
            layer.picture,
            (512 - half, 384 - half, 512 + half, 384 + half),
            (512, 384),
        )
