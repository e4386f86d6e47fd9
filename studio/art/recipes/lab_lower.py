"""The lab's lower level, under the hall's floor door: three riveted rooms side by side.

The centre is the foot of the ladder from the hall, with the doorways to the left and right rooms at its
ends and a great round window on the sea: the divers' room, their helmets on the lockers. The left room is a
dead end, the scientist's own: his bench, shelves of specimens and a tall tank with a great jellyfish; its
floor door hides a pedestal that rises with the metal wheel handle. The right room holds the turntable wall on
its back wall, beside the doorway back, a chart of the sea floor over the pit, and under its floor door the
crystal ball on its pedestal, which the solved wall raises. All three have rust weeping from their plates'
seams, the sea's light rippling on the floor under their portholes, and warm lamps against it.

The wall's close-up is the same panel seen square on: two turntable wells and six slots, each slot cut with
the sign of the piece that belongs there, and the two turning buttons.
"""

import zlib
from types import SimpleNamespace

import numpy as np

from kit import materials as finish
from kit.items import still_life
from kit.output import Shoot, centred_cutout, centred_patch
from kit.props import lab
from kit.props import lab_lower as lower
from kit.recipe import job
from kit.shapes import box, disc, ring, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game, in content units.
LEFT_FLOOR_DOOR = (511, 506)  # sinks to y 562
LEFT_PEDESTAL_RAISED = (511, 424)  # it starts 290 lower
LEFT_HANDLE_RAISED = (509, 305)
LEFT_MASK = (516, 636)
RIGHT_FLOOR_DOOR = (513, 505)  # sinks to y 561
RIGHT_PEDESTAL_RAISED = (513, 398)
RIGHT_MASK = (508, 633)
BALL = (515, 312)  # the glow, the flash and the zoom into the ball
RISE = 290
WALL_CORNER = (826, 192)  # the miniature: the puzzle's own units at scale 0.14 from this corner
WALL_SCALE = 0.14
# The puzzle screen.
TURNTABLES = ((386, 384), (638, 384))
SLOTS = {9: (386, 216), 10: (638, 216), 11: (806, 384), 12: (638, 552), 13: (386, 552), 14: (218, 384)}
BUTTONS = ((244, 527), (779, 527))
WALL_UNITS = 0.0022  # metres per puzzle unit on the panel: the panel is 2.25 m wide

EYE = dict(position=(0, -6.5, 1.6), focal=600, horizon=250)  # the floor doors stand mid-floor
HALF_WIDTH, DEPTH, HEIGHT = 5.6, 7.5, 3.2


def room_camera():
    return camera(**EYE)


def doorway(x0, x1, seed):
    """An open bulkhead in the back wall from world x `x0` to `x1`: a riveted brass frame, a lit corridor
    beyond turning away, and the door leaf swung back against the wall."""
    top = 2.3
    dark = finish.surface((0.02, 0.03, 0.03), 0.8)
    box(x0, x1, 0.0, 2.4, -0.02, 0.0, lab.tread_plate(), 0.004)
    for x in (x0 - 0.04, x1):
        box(x, x + 0.04, 0.0, 2.4, 0, top, lab.hull_iron(), 0.004)
    box(x0, x1, 0.0, 2.4, top, top + 0.05, dark, 0)
    box(x0 - 0.1, x1 + 0.1, 2.4, 2.45, 0, top, lab.hull_iron(), 0)
    lab.cage_lamp(((x0 + x1) / 2, 1.2, top - 0.25), 70, seed=f"{seed} corridor lamp")
    lab.lamp_light(((x0 + x1) / 2, 0.5, 1.0), 25, 0.3)
    for bx0, bx1, bz0, bz1 in ((x0 - 0.12, x0, 0, top + 0.12), (x1, x1 + 0.12, 0, top + 0.12),
                               (x0 - 0.12, x1 + 0.12, top, top + 0.12)):  # fmt: skip
        box(bx0, bx1, -0.08, 0.0, bz0, bz1, lab.brass_plate(), 0.01)
    lab.rivets([(x, -0.08, z) for x in (x0 - 0.06, x1 + 0.06) for z in np.linspace(0.15, top, 9)], 0.01)
    lab.cage_lamp(((x0 + x1) / 2, -0.25, top + 0.35), 30, seed=f"{seed} lamp")


RIBS = (-4.4, -2.9, -1.3, 1.3, 2.9, 4.4)


def chamber(openings, portholes, seed, ribs=RIBS):
    """The lower level's riveted room: a long back wall with its openings, rust weeping from its seams, a
    vault, a tread floor in front (the recipe lays it), portholes to the sea and their light, rippling on the
    floor below them."""
    holes = [lab.round_opening(x, z, r) for x, z, r in portholes] + list(openings)
    rusted = lower.rusted_iron(
        -HALF_WIDTH, HALF_WIDTH, 0, HEIGHT, holes, seed=zlib.crc32(f"{seed} rust".encode())
    )
    lab.plated_wall(
        -HALF_WIDTH, HALF_WIDTH, 0, HEIGHT, 0, material=rusted, openings=holes, seed=f"{seed} back"
    )
    lab.vault(-HALF_WIDTH, HALF_WIDTH, -DEPTH, 0, HEIGHT, 1.1)
    for x, z, r in portholes:
        with placed((x, 0, z), seed=f"{seed} porthole {x}"):
            lab.porthole(r)
        lab.water_light((x, -0.15, z), (x * 0.5, -DEPTH, 0.2), 150 * r, r * 2)
        pool = (x * 1.05, -0.7 - z * 0.35)
        lower.sea_light_on_floor(pool, (r * 5, r * 3.6), seed=zlib.crc32(f"{seed} pool {x}".encode()))
    for x in ribs:  # none through a doorway
        lab.rib(x, 0, HEIGHT, 0, 0)
    # the cable run along the head of the wall, slung from hooks on the ribs
    hooks = [(x, -0.17, 3.02) for x in (-HALF_WIDTH, *ribs, HALF_WIDTH)]
    lower.cables(hooks, 3, 0.14, seed=f"{seed} cables")


def floor_with_door(centre, seed):
    """The tread floor with a square opening round the screen point `centre`, its dark shaft, and the lid
    that closes it (returned with the opening's world rectangle)."""
    middle = at(*centre, z=0)
    x0, x1, y0, y1 = middle.x - 0.5, middle.x + 0.5, middle.y - 0.32, middle.y + 0.32
    with placed(seed=f"{seed} floor") as floor:
        lab.tread_floor(-HALF_WIDTH, HALF_WIDTH, y1, 0.0)
        lab.tread_floor(-HALF_WIDTH, HALF_WIDTH, -DEPTH, y0)
        lab.tread_floor(-HALF_WIDTH, x0, y0, y1)
        lab.tread_floor(x1, HALF_WIDTH, y0, y1)
        rims = (
            (x0 - 0.05, x1 + 0.05, y0 - 0.05, y0),
            (x0 - 0.05, x1 + 0.05, y1, y1 + 0.05),
            (x0 - 0.05, x0, y0, y1),
            (x1, x1 + 0.05, y0, y1),
        )
        for bx0, bx1, by0, by1 in rims:
            box(bx0, bx1, by0, by1, -0.02, 0.02, lab.bright_brass(), 0.006)
    shaft = finish.surface((0.006, 0.01, 0.01), 0.9)
    box(x0, x1, y0, y1, -3.2, -3.1, shaft, 0)
    for bx0, bx1, by0, by1 in ((x0 - 0.04, x0, y0, y1), (x1, x1 + 0.04, y0, y1), (x0, x1, y1, y1 + 0.04),
                               (x0, x1, y0 - 0.04, y0)):  # fmt: skip
        box(bx0, bx1, by0, by1, -3.1, -0.02, lab.hull_iron(), 0.004)
    with placed(seed=f"{seed} floor door") as lid:
        box(x0 + 0.01, x1 - 0.01, y0 + 0.01, y1 - 0.01, -0.03, 0.012, lab.sea_paint(), 0.01)
        for x in np.linspace(x0 + 0.15, x1 - 0.15, 4):
            box(x - 0.015, x + 0.015, y0 + 0.06, y1 - 0.06, 0.012, 0.03, lab.hull_iron(), 0.004)
        heads = [(x, y, 0.014) for x in np.linspace(x0 + 0.04, x1 - 0.04, 12) for y in (y0 + 0.04, y1 - 0.04)]
        lab.rivets(heads, 0.01, facing=(0, 0, 1))
    return floor, lid, (x0, x1, y0, y1)


def opening_on_screen(opening):
    x0, x1, y0, y1 = opening
    return [screen((x, y, 0.0)) for x, y in ((x0, y0), (x1, y0), (x1, y1), (x0, y1))]


def risen_top(point_on_screen, middle):
    """The world height at which a thing standing over the floor door's middle shows at this screen point."""
    return at(point_on_screen[0], point_on_screen[1], y=middle.y).z


def pedestal(centre, top_z, seed):
    """The pedestal standing risen over the floor door's middle: a fluted column from far below the floor up
    to a brass cap at `top_z`."""
    middle = at(*centre, z=0)
    with placed((middle.x, middle.y, top_z), seed=seed) as made:
        lower.pedestal_column(top_z + 1.6)
    return made, middle


def fittings(seed, valves=(), gauges=(), low=(-HALF_WIDTH, HALF_WIDTH)):
    """The wall's services: the main along its head, a copper line under it, a heavy iron return low along
    the floor from x `low[0]` to `low[1]` (short of the doorways), and valves and gauges on the wall."""
    lower.pipe_run([(-HALF_WIDTH, -0.2, 2.85), (HALF_WIDTH, -0.2, 2.85)], 0.05)
    lower.pipe_run([(-HALF_WIDTH, -0.12, 2.62), (HALF_WIDTH, -0.12, 2.62)], 0.03, lab.copper())
    lower.pipe_run([(low[0], -0.16, 0.2), (low[1], -0.16, 0.2)], 0.075, lab.hull_iron())
    for number, (x, z) in enumerate(valves):
        # each valve sits on a drop from the copper line
        lab.pipe([(x, -0.12, 2.62), (x, -0.12, z + 0.25), (x, -0.04, z + 0.25)], 0.025, lab.copper(), False)
        with placed((x, -0.04, z), seed=f"{seed} valve {number}"):
            lab.valve_wheel(0.1)
    for number, (x, z, reading) in enumerate(gauges):
        with placed((x, -0.04, z), seed=f"{seed} gauge {number}"):
            lab.gauge(0.09, reading=reading)


# ---- the centre: the ladder from the hall and the round window
def build_center():
    room_camera()
    lab.deep_water()
    window = (0.0, 1.35, 0.75)
    left = (at(8, 300, y=0).x + 0.05, at(164, 300, y=0).x)
    right = (at(860, 300, y=0).x, at(1016, 300, y=0).x - 0.05)
    openings = [lab.window_opening(*left, 0, 2.3), lab.window_opening(*right, 0, 2.3)]
    chamber(openings, [window, (-2.1, 1.8, 0.32), (2.1, 1.8, 0.32)], "lower centre", RIBS[1:-1])
    doorway(*left, "left")
    doorway(*right, "right")
    lab.tread_floor(-HALF_WIDTH, HALF_WIDTH, -DEPTH, 0.0)
    # the ladder down from the hall, through a round hatch in the vault, standing before the window
    foot = at(512, 492, z=0)
    for x in (foot.x - 0.26, foot.x + 0.26):
        tube([(x, foot.y, 0), (x, foot.y, 4.2)], 0.028, lab.bright_brass(), 0, 10)
    for z in np.arange(0.3, 4.1, 0.3):
        tube([(foot.x - 0.26, foot.y, z), (foot.x + 0.26, foot.y, z)], 0.017, lab.bright_brass(), 0, 8)
    with placed((foot.x, foot.y, 4.0), tilt=90, seed="hall hatch"):
        ring(0.55, 0.06, lab.bright_brass())
        disc(0.52, finish.surface((0.01, 0.015, 0.015), 0.9))
    lab.lamp_light((foot.x, foot.y - 0.3, 3.7), 35)
    lab.cage_lamp((foot.x + 0.6, foot.y + 0.1, 2.6), 30, seed="ladder lamp")
    fittings(
        "centre",
        valves=[(-1.3, 1.1), (1.3, 1.1)],
        gauges=[(-2.1, 1.2, 0.3), (2.1, 1.2, 0.7)],
        low=(left[1] + 0.2, right[0] - 0.2),
    )
    # the divers' room: lockers with their helmets on top, gauge boards by the doorways, hose on the floor
    for number, x in enumerate((-2.6, 2.6)):
        with placed((x, -0.3, 0), seed=f"centre locker {number}"):
            lab.locker(0.5, 1.4)
        with placed((x, -0.5, 1.4), turn=(-20, 20)[number], seed=f"centre helmet {number}"):
            lower.diving_helmet()
        with placed((x * 1.27, -0.03, 1.55), seed=f"centre gauge board {number}"):
            lower.gauge_board(2, 2, 0.22)
        lab.cage_lamp((x * 1.1, -0.3, 2.4), 20, seed=f"centre rib lamp {number}")
    with placed((1.35, -2.0, 0), seed="centre hose"):
        lower.hose_coil()
    for number, (x, y, turn) in enumerate(((-3.3, -2.6, 12), (-2.7, -3.1, -8), (3.1, -3.2, -15))):
        with placed((x, y, 0), turn=turn, seed=f"centre crate {number}"):
            lab.crate(0.7, 0.55, 0.55, seed=f"centre crate {number}")
    lab.cage_lamp((-3.0, -2.8, 2.9), 30, seed="crate lamp")


# ---- the left room: the handle's pedestal
def build_left():
    room_camera()
    lab.deep_water()
    right = (at(874, 300, y=0).x, at(1014, 300, y=0).x - 0.05)
    chamber(
        [lab.window_opening(*right, 0, 2.3)],
        [(-2.2, 1.75, 0.42), (0.0, 2.2, 0.3), (1.6, 1.75, 0.42)],
        "left",
        RIBS[:-1],
    )
    doorway(*right, "left room door")
    floor, lid, opening = floor_with_door(LEFT_FLOOR_DOOR, "left")
    middle = at(*LEFT_FLOOR_DOOR, z=0)
    top = risen_top((LEFT_HANDLE_RAISED[0], LEFT_HANDLE_RAISED[1] + 40), middle)  # the handle stands on it
    column, _ = pedestal(LEFT_FLOOR_DOOR, top, "handle pedestal")
    with placed((middle.x - 0.1, middle.y, top), turn=-15, scale=1.5, seed="handle") as handle:
        lower.wheel_handle()
    lab.lamp_light((middle.x - 0.3, middle.y - 0.8, top + 0.9), 30, 0.15)  # a glint on the handle
    lab.cage_lamp((middle.x + 0.3, middle.y + 0.4, 3.0), 40, seed="pedestal lamp")
    lab.lamp_light((middle.x - 0.6, middle.y - 1.4, 2.4), 25)
    fittings(
        "left",
        valves=[(-1.1, 1.1), (0.75, 1.0)],
        gauges=[(-1.45, 1.65, 0.6), (-0.75, 1.65, 0.2)],
        low=(-HALF_WIDTH, right[0] - 0.2),
    )
    # the landmark: a tall specimen tank, a great jellyfish hanging in it, right of the pedestal
    with placed((2.65, -0.45, 0), seed="tank"):
        lower.specimen_tank(0.95, 0.6, 2.05)
    # the scientist's corner on the left: shelves of specimens over a locker, a gauge board, the bench
    with placed((-3.65, -0.03, 1.25), seed="left shelves"):
        lower.shelves(1.2, (0.0, 0.45, 0.9))
    with placed((-4.65, -0.3, 0), seed="left locker"):
        lab.locker(0.5, 1.45)
    with placed((-3.35, -0.3, 0), seed="left crate"):
        lab.crate(0.7, 0.5, 0.5, seed="left crate")
    with placed((0.8, -0.03, 1.85), seed="left gauge board"):
        lower.gauge_board(2, 1, 0.24)
    with placed((-2.75, -2.25, 0), turn=4, seed="left bench"):
        lower.workbench(1.9, 0.75)
    with placed((-1.75, -2.75, 0), seed="left stool"):
        lower.stool()
    lab.cage_lamp((-3.6, -1.0, 2.9), 22, seed="bench lamp")
    # the bench's cable across the floor to the tank's pump, and crates of stores with a diver's helmet on one
    lower.floor_cable(
        [
            (-1.85, -2.1, 0.0),
            (-1.2, -1.7, 0.0),
            (0.3, -1.55, 0.0),
            (1.6, -1.25, 0.0),
            (2.2, -0.75, 0.0),
            (2.3, -0.5, 0.12),
        ]
    )
    for number, (x, y, turn, size) in enumerate(((1.55, -0.55, 8, 0.6), (1.45, -1.0, -12, 0.5))):
        with placed((x, y, 0), turn=turn, seed=f"left store crate {number}"):
            lab.crate(size, size * 0.8, size * 0.75, seed=f"left store crate {number}")
    with placed((1.5, -0.6, 0.45), turn=-25, seed="left helmet"):
        lower.diving_helmet()
    with placed((2.35, -3.45, 0), turn=20, seed="left front crate"):  # near, in the corner by the way out
        lab.crate(0.6, 0.45, 0.42, seed="left front crate")
    for number, x in enumerate((-2.9, 1.3)):  # warm lamps on the ribs, against the sea's cold
        lab.cage_lamp((x, -0.3, 2.35), 32, seed=f"left rib lamp {number}")
    for group in (lid, column, handle):
        group.hide()
    return SimpleNamespace(floor=floor, lid=lid, column=column, handle=handle, opening=opening)


# ---- the right room: the ball's pedestal and the turntable wall
def wall_panel(units=WALL_UNITS, with_buttons=True):
    """The turntable wall at the origin, facing -y, in puzzle units of `units` metres about (512, 384): an
    iron plate with the two wells, six slot sockets cut with their signs, and the buttons (returned)."""

    def point(x, y, depth=0.0):
        return ((x - 512) * units, depth, -(y - 384) * units)

    face = -0.006  # the iron plate's front; what lies on it stands a hair proud, never in its plane
    shadow = finish.surface((0.01, 0.012, 0.012), 0.9)
    box(-512 * units, 512 * units, 0.0, 0.04, -384 * units, 384 * units, lab.sea_paint(), 0.01)
    box(-470 * units, 470 * units, face, 0.0, -350 * units, 350 * units, lab.hull_iron(), 0.004)
    rivet = 0.012 * units / WALL_UNITS
    # brass gussets at the plate's corners and a band across its head, so it reads as a machine's face
    for cx, cy in ((70, 60), (954, 60), (70, 708), (954, 708)):
        x, _, z = point(cx, cy)
        box(
            x - 40 * units,
            x + 40 * units,
            face - 0.004,
            face,
            z - 40 * units,
            z + 40 * units,
            lab.brass_plate(),
            0.002,
        )
    box(-300 * units, 300 * units, face - 0.004, face, 300 * units, 330 * units, lab.brass_plate(), 0.002)
    box(-300 * units, 300 * units, face - 0.004, face, -330 * units, -300 * units, lab.brass_plate(), 0.002)
    lab.rivets([point(x, y, face) for x in np.linspace(70, 954, 14) for y in (60, 708)], rivet)
    for x, y in TURNTABLES:
        with placed(point(x, y, face - 0.002)):
            ring(126 * units, 6 * units, lab.bright_brass())
        with placed(point(x, y, face - 0.0006)):
            disc(122 * units, shadow)
    for slot, (x, y) in SLOTS.items():
        with placed(point(x, y, face - 0.002)):
            ring(40 * units, 4 * units, lab.bright_brass())
        sign = finish.surface(picture=lower.slot_texture(lower.SLOT_SIGNS[slot], 128), roughness=0.5)
        rooms_quad(x - 36, x + 36, y - 36, y + 36, units, sign, face - 0.0008)
        # the groove from the slot in to its turntable
        tx, ty = min(TURNTABLES, key=lambda t: abs(t[0] - x) + abs(t[1] - y))
        if x == tx:
            y0, y1 = sorted((y + (40 if y < ty else -40), ty + (126 if y > ty else -126)))
            rooms_quad(x - 12, x + 12, y0, y1, units, shadow, face - 0.0004)
        else:
            x0, x1 = sorted((x + (40 if x < tx else -40), tx + (126 if x > tx else -126)))
            rooms_quad(x0, x1, y - 12, y + 12, units, shadow, face - 0.0004)
    buttons = []
    for number, (x, y) in enumerate(BUTTONS):
        with placed(point(x, y, face - 0.002)):
            ring(34 * units, 4 * units, lab.bright_brass())
        if not with_buttons:
            continue
        with placed(point(x, y, face - 0.001), seed=f"button {number}") as button:
            lower.turn_button(30 * units, clockwise=number == 1)
        buttons.append(button)
    return buttons


def rooms_quad(x0, x1, y0, y1, units, material, depth):
    """A flat face on the panel from puzzle units (x0, y0) to (x1, y1), facing -y, its picture upright."""
    from kit.shapes import mesh

    corners = [
        ((x - 512) * units, depth, -(y - 384) * units) for x, y in ((x0, y1), (x1, y1), (x1, y0), (x0, y0))
    ]
    mesh(
        corners,
        [[0, 1, 2, 3]],
        material,
        pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
        smooth_angle=0,
    )


def build_right():
    room_camera()
    lab.deep_water()
    left = (at(4, 300, y=0).x + 0.05, at(150, 300, y=0).x)
    # the panel's size on the wall: the miniature's 0.14 of the puzzle's units
    corner = at(*WALL_CORNER, y=-0.045)
    far = at(WALL_CORNER[0] + 1024 * WALL_SCALE, WALL_CORNER[1], y=-0.045)
    units = (far.x - corner.x) / 1024
    middle_of_wall = at(WALL_CORNER[0] + 512 * WALL_SCALE, WALL_CORNER[1] + 384 * WALL_SCALE, y=-0.045)
    # no rib through the doorway, nor across the panel's face
    chamber([lab.window_opening(*left, 0, 2.3)], [(-1.9, 1.75, 0.42), (1.7, 2.3, 0.28)], "right", RIBS[1:-1])
    doorway(*left, "right room door")
    with placed((middle_of_wall.x, -0.045, middle_of_wall.z), seed="wall panel"):
        wall_panel(units, with_buttons=True)
    lab.cage_lamp((middle_of_wall.x, -0.35, middle_of_wall.z + 0.72), 25, seed="panel lamp")  # over the panel
    floor, lid, opening = floor_with_door(RIGHT_FLOOR_DOOR, "right")
    middle = at(*RIGHT_FLOOR_DOOR, z=0)
    ball_middle = at(*BALL, y=middle.y)
    radius = 0.3
    top = ball_middle.z - 0.16 - radius * 0.85
    column, _ = pedestal(RIGHT_FLOOR_DOOR, top, "ball pedestal")
    with placed((middle.x, middle.y, top), seed="crystal ball") as ball:
        lower.crystal_ball(radius)
    lab.cage_lamp((middle.x - 0.9, middle.y + 0.4, 3.0), 45, seed="ball lamp")
    lab.lamp_light((middle.x + 0.5, middle.y - 1.5, 2.4), 30)
    fittings("right", valves=[(-0.9, 1.1), (0.9, 1.1)], low=(left[1] + 0.2, HALF_WIDTH))
    # the ball's apparatus: pipes from the wall down into the floor round the pedestal, the chart over it
    for number, x in enumerate((-1.5, 1.5)):
        lab.pipe([(middle.x + x, -0.2, 2.85), (middle.x + x, -0.2, 0.9), (middle.x + x, -1.2, 0.9),
                  (middle.x + x, -1.2, 0.0)], 0.06, lab.copper())  # fmt: skip
    with placed((middle.x, -0.02, 2.2), seed="sea chart"):
        lower.pinned_chart(1.5, 0.8)
    lab.lamp_light((middle.x, -0.9, 2.75), 12, 0.2)  # lighting the chart
    # the scientist's corner by the doorway: a bench under shelves of specimens and books
    with placed((-2.95, -0.03, 0), seed="right bench"):  # clear of the doorway, seen past its frame
        lower.workbench(1.0, 0.6)
    with placed((-3.0, -0.03, 1.45), seed="right shelves"):
        lower.shelves(1.0, (0.0, 0.42))
    with placed((2.4, -0.3, 0), seed="right locker 1"):
        lab.locker(0.5, 1.4)
    with placed((2.55, -0.03, 1.72), seed="right gauge board"):
        lower.gauge_board(2, 1, 0.24)
    for number, (x, y, turn) in enumerate(
        ((-2.05, -3.35, 14), (-2.75, -3.05, -6))
    ):  # stores, near on the left
        with placed((x, y, 0), turn=turn, seed=f"right store crate {number}"):
            lab.crate(0.6, 0.45, 0.42, seed=f"right store crate {number}")
    for number, x in enumerate((-2.9, 2.9)):
        lab.cage_lamp((x, -0.3, 2.35), 30, seed=f"right rib lamp {number}")
    # in front on the right, low under the panel: the bench where the wall's pieces were worked
    with placed((3.35, -2.2, 0), turn=-6, seed="right front bench"):
        lower.workbench(1.9, 0.7, 0.82, lamp=False, tall=False)
        with placed((-0.3, -0.35, 0.82)):
            lower.bench_tools("right bench tools")
    lab.cage_lamp((2.8, -2.3, 2.6), 18, seed="right bench lamp")
    # cable over the floor from the bench to the wall, and the diver's coil of hose by the doorway
    lower.floor_cable(
        [(2.3, -2.3, 0.0), (2.0, -1.7, 0.0), (1.95, -0.9, 0.0), (2.1, -0.35, 0.0), (2.1, -0.05, 0.25)]
    )
    with placed((-2.6, -1.4, 0), seed="right hose"):
        lower.hose_coil()
    lab.lamp_light((3.0, -2.6, 1.9), 20, 0.1)
    for group in (lid, column, ball):
        group.hide()
    return SimpleNamespace(floor=floor, lid=lid, column=column, ball=ball, opening=opening)


def masks(shoot, name, centre, opening):
    """The floor mask over a rising pedestal, from the room's background."""
    k = shoot.output.pixels_per_unit
    half = (200, 768 - centre[1])
    picture = lower.floor_mask(shoot.base.picture, k, centre, half, opening_on_screen(opening))
    shoot.output.save(name, picture)


def room_shoot(name):
    return Shoot(name, samples=16, **{**lab.LOOK, "exposure": 1.45})


@job
def center():
    build_center()
    shoot = room_shoot("lab_lower_center")
    shoot.background("images/scenes/scene_lab_lower_center.png")
    shoot.write_places()


@job
def left():
    model = build_left()
    shoot = room_shoot("lab_lower_left")
    shoot.background("images/scenes/scene_lab_lower_left.png")
    lid = "images/objects/obj_lab_lower_left_floor_door.png"
    centred_cutout(shoot, lid, LEFT_FLOOR_DOOR, show=[model.lid], shadow=False)
    # the whole column, also what the floor hides: the mask covers it as it rises
    centred_cutout(shoot, "images/objects/obj_lab_lower_left_pedestal.png", LEFT_PEDESTAL_RAISED,
                   show=[model.column], hide=[model.floor], shadow=False)  # fmt: skip
    model.column.show()  # the handle is shot lying on the risen pedestal
    centred_cutout(shoot, "images/items/item_metal_wheel_handle.png", LEFT_HANDLE_RAISED, show=[model.handle],
                   shadow=False)  # fmt: skip
    masks(shoot, "images/objects/obj_lab_lower_left_pedestal_mask.png", LEFT_MASK, model.opening)
    shoot.write_places()


@job
def right():
    model = build_right()
    shoot = room_shoot("lab_lower_right")
    shoot.background("images/scenes/scene_lab_lower_right.png")
    lid = "images/objects/obj_lab_lower_right_floor_door.png"
    centred_cutout(shoot, lid, RIGHT_FLOOR_DOOR, show=[model.lid], shadow=False)
    centred_cutout(shoot, "images/objects/obj_lab_lower_right_pedestal.png", RIGHT_PEDESTAL_RAISED,
                   show=[model.column, model.ball], hide=[model.floor], shadow=False)  # fmt: skip
    masks(shoot, "images/objects/obj_lab_lower_right_pedestal_mask.png", RIGHT_MASK, model.opening)
    k = shoot.output.pixels_per_unit
    shoot.output.save(
        "images/objects/obj_lab_lower_right_ball_glow.png", lower.ball_glow_picture(int(200 * k))
    )
    shoot.write_places()


@job
def wall():
    """The turntable wall square on, its puzzle units one content unit each; the turntables and pieces drawn
    flat and lit from the front, since the game turns them."""
    camera((0, -WALL_UNITS * 600 - 0.006, 0), focal=600, horizon=384)  # one puzzle unit a content unit
    lab.deep_water(0.5)
    with placed(seed="wall panel"):
        buttons = wall_panel(WALL_UNITS)
    lab.lamp_light((-0.3, -0.9, 0.7), 30, 0.6)
    lab.lamp_light((0.5, -1.1, -0.3), 14, 0.6)
    shoot = Shoot("lab_lower_right_wall_puzzle", samples=16, **lab.CLOSE_LOOK)
    shoot.background("images/scenes/scene_lab_lower_right_wall_puzzle.jpg", hide=buttons)
    for name, button, centre in zip(("btn_left", "btn_right"), buttons, BUTTONS):
        button.show()
        centred_patch(
            shoot, f"images/puzzles/lab_lower_right_wall/{name}.jpg", centre, show=[button], reach=8
        )
        button.hide()
    k = shoot.output.pixels_per_unit
    shoot.output.save(
        "images/puzzles/lab_lower_right_wall/disk.png", lower.disk_picture(int(2 * lower.DISK_RADIUS * k))
    )
    for number in range(1, 9):
        picture = lower.piece_picture(number, int(lower.PIECE_UNITS * k))
        shoot.output.save(f"images/puzzles/lab_lower_right_wall/{number}.png", picture)
    shoot.write_places()


@job
def handle_thumbnail():
    with placed(seed="handle") as handle:
        lower.wheel_handle()
    still_life("images/item_thumbs/metal_wheel_handle.jpg", handle, turn=-20, elevation=40)
