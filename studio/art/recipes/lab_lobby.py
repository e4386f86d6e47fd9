"""The lab's lobby, the entrance floor under the sea: a tall round-cornered chamber with a gallery (the lobby
top) running round it high up, great windows on the sea, and in the middle a broad stair rising to the hall.
Seen three ways: the centre, facing the stair; the left side, with the dock's doorway and a floor hatch up to
the left room; the right side, with the hatch up to the right room, locked until the floor puzzle opens it.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials as finish
from kit.output import Shoot, centred_cutout
from kit.props import lab
from kit.recipe import job
from kit.shapes import box, lathe, ring, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
LEFT_HATCH = (370, 470)  # the floor hatch of the left side, and its open picture
LEFT_HATCH_OPEN = (380, 444)
RIGHT_HATCH = (830, 460)
RIGHT_HATCH_OPEN = (866, 448)
DOCK_EDGE = (90, 360)  # the left side's way to the dock
HALF, HEIGHT, GALLERY = 6.0, 6.2, 3.3  # the chamber's half width, its height and the gallery floor's height


def centre_camera():
    return camera((0, -4.6, 1.6), focal=620, horizon=330)


def left_camera():
    return camera((0.4, -5.2, 1.6), turn=58, focal=560, horizon=260)


def right_camera():
    return camera((-0.4, -5.2, 1.6), turn=-58, focal=560, horizon=260)


def hatch(seed, size=0.75):
    """A round floor hatch at the origin, `size` its radius: its coaming, the shut lid, and (hidden) the lid
    swung up with the dark well under it."""
    r = size
    with placed((0, 0, 0.02), tilt=-90, seed=f"{seed} coaming"):
        ring(r, 0.05, lab.bright_brass())
    with placed((0, 0, 0), seed=f"{seed} shut") as shut:
        with placed((0, 0, 0.01)):
            lathe(
                [0, 0.0, r * 0.95, 0.0, r * 0.95, 0.03, r * 0.9, 0.045, 0, 0.045], lab.sea_paint(), sides=48
            )
        with placed((0, 0, 0.06), tilt=-90):
            lab.hatch_wheel(r * 0.4)
    with placed((0, 0, 0), seed=f"{seed} open") as opened:
        with placed((0, 0, 0.004)):
            lathe([0, 0.0, r * 0.95, 0.0, 0, 0.0], finish.surface((0.003, 0.005, 0.005), 0.95), sides=48)
        for tilt in (-80,):
            with placed((0, r * 0.95, 0.03), tilt=tilt):
                with placed((0, -r * 0.95, 0)):
                    lathe([0, 0.0, r * 0.95, 0.0, r * 0.95, 0.045, 0, 0.045], lab.sea_paint(), sides=48)
                    with placed((0, 0, 0.05), tilt=-90):
                        lab.hatch_wheel(r * 0.4)
    opened.hide()
    return shut, opened


def wall_band(x0, x1, y, seed, turn=0, windows=()):
    """One wall of the chamber in its own plane, with the gallery's edge and a row of windows on the sea."""
    openings = [lab.window_opening(a, b, 1.0, 2.8) for a, b in windows]
    openings += [lab.round_opening(c, 4.7, 0.4) for c in np.linspace(x0 + 1.5, x1 - 1.5, 4)]
    lab.plated_wall(x0, x1, 0, HEIGHT, 0, openings=openings, seed=seed)
    for a, b in windows:
        with placed(((a + b) / 2, 0, 1.0)):
            lab.observation_window(b - a, 1.8)
        lab.water_light(((a + b) / 2, -0.3, 2.0), ((a + b) / 2, -5, 0.3), 90, b - a)
    for c in np.linspace(x0 + 1.5, x1 - 1.5, 4):
        with placed((c, 0, 4.7), seed=f"{seed} porthole {c:.1f}"):
            lab.porthole(0.4)


def build(dock_at=None):
    lab.deep_water()
    # four walls, each in its own plane facing in
    wall_band(-HALF, HALF, 0, "north", windows=[(-4.2, -2.2), (2.2, 4.2)])
    with placed((0, HALF, 0)):
        pass
    with placed((-HALF, 0, 0), turn=90):
        wall_band(-HALF * 2, 0, 0, "west", windows=[(-9.5, -7.8)])
    with placed((HALF, 0, 0), turn=-90):
        wall_band(0, HALF * 2, 0, "east", windows=[(7.8, 9.5)])
    with placed((0, -HALF * 2, 0), turn=180):
        wall_band(-HALF, HALF, 0, "south")
    lab.tread_floor(-HALF, HALF, -HALF * 2, 0)
    box(-HALF, HALF, -HALF * 2, 0, HEIGHT, HEIGHT + 0.1, lab.hull_iron(), 0)
    # the gallery round the walls, its railing and the brackets under it
    for x0, x1, y0, y1 in (
        (-HALF, HALF, -1.0, 0),
        (-HALF, -HALF + 1.0, -HALF * 2, 0),
        (HALF - 1.0, HALF, -HALF * 2, 0),
    ):
        box(x0, x1, y0, y1, GALLERY - 0.1, GALLERY, lab.tread_plate(), 0.01)
    rail = lab.bright_brass()
    for height in (0.9, 0.45):
        z = GALLERY + height
        points = [
            (-HALF + 1.0, -HALF * 2, z),
            (-HALF + 1.0, -1.0, z),
            (HALF - 1.0, -1.0, z),
            (HALF - 1.0, -HALF * 2, z),
        ]
        tube(points, 0.025, rail, 0, 10)
    for x in np.arange(-HALF + 1.0, HALF - 0.9, 0.8):
        tube([(x, -1.0, GALLERY), (x, -1.0, GALLERY + 0.9)], 0.018, rail, 0, 8)
    for y in np.arange(-HALF * 2, -0.9, 0.8):
        for x in (-HALF + 1.0, HALF - 1.0):
            tube([(x, y, GALLERY), (x, y, GALLERY + 0.9)], 0.018, rail, 0, 8)
    for x in np.arange(-HALF + 0.5, HALF, 1.5):
        lab.cage_lamp((x, -1.2, GALLERY - 0.3), 30, seed=f"gallery lamp {x:.1f}")
    # the stair up to the hall, in the middle, rising away from the centre's view
    for step in range(16):
        y, z = -2.6 + step * 0.28, step * 0.2
        box(-0.75, 0.75, y, y + 0.3, 0, z + 0.2, lab.tread_plate(), 0.01)
    for x in (-0.8, 0.8):
        tube([(x, -2.6, 1.0), (x, 1.9, 4.2)], 0.03, rail, 0, 10)
        for step in range(0, 16, 3):
            y, z = -2.6 + step * 0.28, step * 0.2
            tube([(x, y + 0.15, z + 0.2), (x, y + 0.15, z + 1.0 + 0.0)], 0.018, rail, 0, 8)
    box(-0.9, 0.9, 1.9, 3.2, HEIGHT - 0.2, HEIGHT, lab.hull_iron(), 0)
    lab.lamp_light((0, 1.0, 4.4), 60, 0.6)
    # lamps low in the room, warm against the sea light
    for x, y in ((-3.5, -3.0), (3.5, -3.0), (0, -6.5)):
        lab.cage_lamp((x, y, 2.8), 50, seed=f"lamp {x} {y}")
    for number, x in enumerate((-2.0, 2.0)):
        with placed((x, -0.05, 1.0), seed=f"valve {number}"):
            lab.valve_wheel(0.12)
    lab.pipe([(-HALF, -0.25, 0.6), (-2.0, -0.25, 0.6), (-2.0, -0.25, 1.0)], 0.06)
    lab.pipe([(HALF, -0.25, 0.6), (2.0, -0.25, 0.6), (2.0, -0.25, 1.0)], 0.06)
    # the hatches: where each side's view puts them
    left_camera()
    spot = at(*LEFT_HATCH, z=0)
    with placed((spot.x, spot.y, 0)):
        left_shut, left_open = hatch("left hatch")
    dock = at(*DOCK_EDGE, x=-HALF)
    with placed((-HALF, dock.y, 0), turn=-90):
        door = lab.bulkhead_door(1.3, 2.3, seed="dock door")
    door.leaf.hide()
    lab.lamp_light((-HALF - 0.5, dock.y, 2.0), 20)
    box(-HALF - 2.5, -HALF, dock.y - 0.8, dock.y + 0.8, -0.02, 0, lab.tread_plate(), 0)
    box(
        -HALF - 2.5,
        -HALF - 2.4,
        dock.y - 0.8,
        dock.y + 0.8,
        0,
        2.6,
        finish.surface((0.02, 0.03, 0.03), 0.8),
        0,
    )
    right_camera()
    spot = at(*RIGHT_HATCH, z=0)
    with placed((spot.x, spot.y, 0)):
        right_shut, right_open = hatch("right hatch")
    # the right side's landmark: the lobby's pressure tank against the east wall, gauged and piped
    with placed((HALF - 1.3, -6.6, 0), seed="tank"):
        lathe(
            [0.0, 0.0, 0.75, 0.0, 0.8, 0.15, 0.8, 2.4, 0.6, 2.8, 0.2, 2.95, 0.0, 3.0],
            lab.brass_plate(),
            sides=48,
        )
        for number, z in enumerate((1.2, 1.6, 2.0)):
            with placed((-0.55, -0.58, z), turn=-35, seed=f"tank gauge {number}"):
                lab.gauge(0.1, reading=0.25 + 0.25 * number)
        lab.rivets(
            [
                (0.805 * np.cos(t), 0.805 * np.sin(t), z)
                for t in np.linspace(0, 2 * np.pi, 40)
                for z in (0.2, 2.35)
            ],
            0.012,
        )
    lab.pipe([(HALF - 1.3, -6.6, 2.95), (HALF - 1.3, -6.6, 3.2), (HALF, -6.6, 3.2)], 0.08)
    lab.lamp_light((HALF - 2.6, -7.5, 2.4), 25)
    return SimpleNamespace(left=(left_shut, left_open), right=(right_shut, right_open))


@job
def centre():
    build()
    centre_camera()
    shoot = Shoot("lab_lobby_center", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_lobby_center.png")


@job
def left():
    model = build()
    left_camera()
    shoot = Shoot("lab_lobby_left", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_lobby_left.png")
    shut, opened = model.left
    centred_cutout(
        shoot, "images/objects/obj_lab_lobby_left_hatch_open.png", LEFT_HATCH_OPEN, show=[opened], hide=[shut]
    )


@job
def right():
    model = build()
    right_camera()
    shoot = Shoot("lab_lobby_right", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_lobby_right.png")
    shut, opened = model.right
    centred_cutout(
        shoot,
        "images/objects/obj_lab_lobby_right_hatch_open.png",
        RIGHT_HATCH_OPEN,
        show=[opened],
        hide=[shut],
    )
