"""The lobby dock: where the submarine surfaces inside the lab, in a square pool let into the iron floor. A
ladder and the submarine's open tower lead back up; on the back wall three tall lockers stand in a row beside
a great round window on the sea, under the painted sign of the dock; a bulkhead door at the right leads on
into the lobby.

The lockers' doors are patches over the open lockers; the three tools inside (hedge shears, gas burner,
crowbar) are tight item pictures, and the satchel's thumbnails are the same models alone.
"""

from types import SimpleNamespace

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import materials
from kit.items import still_life
from kit.output import Shoot, centred_patch
from kit.props import lab
from kit.recipe import job
from kit.shapes import ball, box, lathe, mesh, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units: the lockers' doors and the tools inside them, by their centres.
DOORS = [(610, 299), (683, 299), (746, 299)]
TOOLS = [(620, 369), (686, 431), (748, 377)]
SIGN = (370, 200)
WAY_UP = (350, 500)
POOL = (330, 600)  # the water the submarine lies in, below the way up
RIGHT_EDGE = (930, 400)
LOCKER_FRONT = -0.42  # the lockers stand with their backs to the wall at y 0
LOCKER_HEIGHT = 2.05


def dock_camera():
    return camera((0.2, -4.67, 1.6), turn=0, focal=600, horizon=220)


# ---- the tools in the lockers: the same models make the thumbnails
def hedge_shears():
    """Long-bladed hedge shears, blades a little open, with turned wooden handles."""
    steel, wood = materials.steel(), materials.surface(
        [(0.2, 0.09, 0.03), (0.4, 0.2, 0.08)], 0.45, (2, 30, 30)
    )
    for side in (-1, 1):
        with placed(turn=side * 9):
            tube([(0, 0, 0), (0.02 * side, 0, 0.12), (0.0, 0, 0.36)], [0.012, 0.008, 0.002], steel, 1, 6)
            box(-0.004, 0.004, -0.02, 0.02, 0.02, 0.3, steel, 0.002)
            tube([(0, 0, 0), (-0.03 * side, 0, -0.08)], 0.01, steel, 0, 6)
            with placed((-0.03 * side, 0, -0.08)):
                lathe([0.016, 0, 0.018, -0.05, 0.016, -0.22, 0.012, -0.24, 0, -0.245], wood, sides=12)
    ball((0, -0.015, 0), 0.012, materials.brass())


def gas_burner():
    """A brass gas burner: a stout tank on three feet, a valve wheel and a slender nozzle."""
    brass = lab.bright_brass()
    lathe([0.0, 0, 0.07, 0, 0.08, 0.02, 0.08, 0.14, 0.06, 0.17, 0.02, 0.18, 0, 0.18], lab.copper(), sides=32)
    for foot in range(3):
        with placed(turn=foot * 120):
            box(-0.008, 0.008, 0.06, 0.1, -0.02, 0.02, brass, 0.003)
    lathe([0.012, 0.18, 0.012, 0.26, 0.018, 0.27, 0.006, 0.33, 0.003, 0.34], brass, sides=12)
    with placed((0.0, -0.022, 0.23), scale=0.3):
        lab.hatch_wheel(0.1)
    ball((0, 0, 0.345), 0.006, lab.valve_glow(lab.LAMP_LIGHT, 3))


def crowbar():
    """An iron crowbar in chipped red paint, its claw end curled round: red, so that it reads against
    the dark green of its locker."""
    iron = materials.surface(
        [(0.32, 0.03, 0.02), (0.5, 0.07, 0.04), (0.16, 0.05, 0.04)], 0.4, 40, 3, metal=0.3
    )
    curl = [(0.0, 0, 0.0), (0.0, 0, 0.5), (0.01, 0, 0.56), (0.05, 0, 0.6), (0.1, 0, 0.59), (0.12, 0, 0.55)]
    tube(curl, [0.013, 0.013, 0.013, 0.012, 0.01, 0.006], iron, 2, 8)
    tube([(0, 0, 0), (-0.01, 0, -0.05), (-0.05, 0, -0.07)], [0.013, 0.01, 0.004], iron, 2, 8)


TOOL_MODELS = [("hedge_shears", hedge_shears), ("gas_burner", gas_burner), ("crowbar", crowbar)]


def sign_picture(size=(640, 360)):
    """The dock's painted sign: the diving helmet emblem and the words, gold on deep green."""
    picture = Image.new("RGB", size, (12, 44, 40))
    draw = ImageDraw.Draw(picture)
    w, h = size
    draw.rectangle([8, 8, w - 9, h - 9], outline=(190, 150, 70), width=6)
    draw.rectangle([22, 22, w - 23, h - 23], outline=(150, 115, 50), width=2)
    cx, cy, r = w // 2, int(h * 0.36), int(h * 0.2)
    draw.ellipse([cx - r, cy - r, cx + r, cy + r], outline=(200, 160, 80), width=8)
    draw.ellipse(
        [cx - r // 2, cy - r // 2, cx + r // 2, cy + r // 2],
        fill=(30, 80, 74),
        outline=(200, 160, 80),
        width=5,
    )
    try:
        font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", int(h * 0.2))
    except OSError:
        font = ImageFont.load_default()
    text = "LOBBY DOCK"
    left, top, right, bottom = draw.textbbox((0, 0), text, font=font)
    draw.text(((w - (right - left)) / 2, h * 0.64), text, fill=(214, 176, 96), font=font)
    return np.asarray(picture)


def build():
    dock_camera()
    lab.deep_water(1.1)
    window_centre = (-2.75, 1.85)
    window_radius = 0.75
    lab.plated_wall(-3.8, 3.6, 0, 3.7, 0, openings=[lab.round_opening(*window_centre, window_radius)])
    with placed((window_centre[0], 0, window_centre[1])):
        lab.porthole(window_radius, bolts=24)
    lab.water_light((window_centre[0], -0.5, window_centre[1]), (window_centre[0], -4, 1.2), 70, 1.4)
    with placed(turn=90, seed="left wall"):  # the side walls, the right one with the bulkhead door
        lab.plated_wall(-6, 0, 0, 3.7, 3.8)
    right_door = at(*RIGHT_EDGE, x=3.55)
    with placed(turn=-90, seed="right wall"):
        along = -right_door.y
        lab.plated_wall(0, 6, 0, 3.7, 3.6, openings=[lab.window_opening(along - 0.55, along + 0.55, 0, 2.1)])
    with placed((3.58, right_door.y, 0), turn=-90, seed="bulkhead"):
        door = lab.bulkhead_door(1.0, 2.0)
        door.leaf.hide()
        door.dark.hide()
    with placed((3.6, right_door.y, 0), seed="passage"):  # the passage beyond, lamplit: the way on
        box(0, 3, -0.9, 0.9, -0.05, 0, lab.tread_plate(), 0)
        box(0, 3, 0.9, 1.0, 0, 2.6, lab.sea_paint(), 0)
        box(0, 3, -1.0, -0.9, 0, 2.6, lab.sea_paint(), 0)
        box(2.9, 3.0, -0.9, 0.9, 0, 2.6, lab.brass_plate(), 0)
        box(0, 3, -0.9, 0.9, 2.6, 2.7, lab.hull_iron(), 0)
        lab.cage_lamp((1.6, 0.6, 2.3), 90)
    for x in (-3.1, 0.15, 2.9):
        lab.rib(x, 0, 3.7, 0, 0)
    lab.vault(-3.8, 3.6, -6, 0, 3.7, 0.9)
    lab.pipe([(-3.8, -0.22, 3.25), (3.6, -0.22, 3.25)], 0.05)
    lab.pipe([(1.15, -0.15, 3.25), (1.15, -0.15, 2.3), (1.45, -0.15, 2.3)], 0.035)
    with placed((1.5, -0.2, 2.3)):
        lab.gauge(0.08, 0.55)

    # The pool where the submarine surfaces, let into the floor at the lower left.
    pool = at(*POOL, z=0)
    px0, px1, py0, py1 = pool.x - 1.2, pool.x + 1.1, pool.y - 0.5, pool.y + 0.7
    lab.tread_floor(-3.8, px0, -6, 0)
    lab.tread_floor(px1, 3.6, -6, 0)
    lab.tread_floor(px0, px1, -6, py0)
    lab.tread_floor(px0, px1, py1, 0)
    for x0, x1, y0, y1 in (
        (px0, px1, py0 - 0.08, py0),
        (px0, px1, py1, py1 + 0.08),
        (px0 - 0.08, px0, py0 - 0.08, py1 + 0.08),  # the sides take in the corners, so no crack opens there
        (px1, px1 + 0.08, py0 - 0.08, py1 + 0.08),
    ):
        box(x0, x1, y0, y1, -0.8, 0.02, lab.brass_plate(), 0.01)
    with placed(seed="pool water"):
        box(px0, px1, py0, py1, -0.9, -0.35, materials.open_water((0.01, 0.07, 0.07), (0.05, 0.22, 0.2)), 0)
    with placed((pool.x - 0.2, pool.y + 0.15, -0.62), turn=8, scale=0.62, seed="submarine"):
        sub = lab.submarine(6.0, 0.85, "open")
    lab.water_light((pool.x, pool.y, -0.3), (pool.x, pool.y, 2.5), 25, 1.5)
    with placed((px0 + 0.25, py0 - 0.02, 0), seed="ladder"):
        for side in (-0.22, 0.22):
            tube([(side, 0, -0.6), (side, 0, 1.05), (side, 0.25, 1.05)], 0.02, lab.bright_brass(), 1, 8)
        for z in np.arange(-0.45, 0.9, 0.28):
            tube([(-0.22, 0, z), (0.22, 0, z)], 0.013, lab.bright_brass(), 0, 6)

    # The dock's sign above, between the window and the lockers.
    sign_point = at(*SIGN, y=-0.04)
    with placed((sign_point.x, -0.04, sign_point.z), seed="sign"):
        box(-0.68, 0.68, -0.02, 0, -0.39, 0.39, lab.bright_brass(), 0.01)
        mesh(
            [(-0.66, -0.025, -0.37), (0.66, -0.025, -0.37), (0.66, -0.025, 0.37), (-0.66, -0.025, 0.37)],
            [[0, 1, 2, 3]],
            materials.surface(picture=sign_picture(), roughness=0.45),
            pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
            smooth_angle=0,
        )
    lab.cage_lamp((sign_point.x, -0.35, sign_point.z + 0.55), 35)

    # The three lockers, their doors centred where the game puts their pictures.
    lockers, tools = [], []
    for number, (door_centre, tool_centre) in enumerate(zip(DOORS, TOOLS)):
        mid = at(*door_centre, y=LOCKER_FRONT)
        foot = at(door_centre[0], 470, y=LOCKER_FRONT)
        with placed((mid.x, 0, 0), seed=f"locker {number}"):
            locker = lab.locker(0.46, LOCKER_HEIGHT, -LOCKER_FRONT)
        lockers.append(locker)
        spot = at(*tool_centre, y=LOCKER_FRONT * 0.55)
        name, model = TOOL_MODELS[number]
        pose = {"hedge_shears": dict(tilt=0, turn=10), "gas_burner": dict(), "crowbar": dict(roll=8)}[name]
        base_z = {"hedge_shears": spot.z - 0.08, "gas_burner": 0.1, "crowbar": spot.z - 0.42}[name]
        with placed((spot.x, spot.y, base_z), scale=1.4, seed=name, **pose) as tool:
            model()
        lab.lamp_light(
            (mid.x, LOCKER_FRONT * 0.4, LOCKER_HEIGHT - 0.15), 6, 0.05
        )  # each locker's own little lamp
        tools.append(tool)
        del foot
    lab.cage_lamp((1.9, -0.9, 2.95), 160)
    lab.cage_lamp((-1.6, -0.6, 2.9), 110)
    lab.lamp_light((1.7, -2.2, 1.6), 30, 0.6)  # the lockers' fill, so their insides read
    return SimpleNamespace(lockers=lockers, tools=tools, door=door, submarine=sub)


@job
def room():
    model = build()
    shoot = Shoot("lab_lobby_dock", samples=16, **lab.LOOK)
    doors = [locker.door for locker in model.lockers]
    base = shoot.background("images/scenes/scene_lab_lobby_dock.png", hide=[*doors, *model.tools])
    for number, tool in enumerate(model.tools):
        name = TOOL_MODELS[number][0]
        path = f"images/items/item_{name}.jpg"
        shoot.patch(path, show=[tool], over=base, tight=True)  # its rectangle is what takes the touch
    for number, door in enumerate(doors):
        path = f"images/objects/obj_lab_lobby_dock_door_{number + 1}.jpg"
        _, placed_at = centred_patch(shoot, path, DOORS[number], show=[door], over=base, reach=8)
        shoot.place(path, placed_at)
    shoot.write_places()


@job
def items():
    """The satchel's thumbnails of the three tools: the same models, alone."""
    for name, model in TOOL_MODELS:
        with placed(seed=name) as tool:
            model()
        still_life(f"images/item_thumbs/{name}.jpg", tool, turn=-15, elevation=20)
        tool.hide()
