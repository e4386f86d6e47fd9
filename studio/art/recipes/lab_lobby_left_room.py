"""The lobby left room: a store room of the lab, reached by the ladder up from the lobby's left side. A
nailed crate stands in the middle of the floor, a workbench heaped with machine parts on the right with the
metal wheel lying on it, and at the back on the left the ladder well back down.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials as finish
from kit.output import Shoot, centred_patch
from kit.props import lab
from kit.props import lab_hall as rooms
from kit.props import packing_crate
from kit.recipe import job
from kit.shapes import box, gear, ring, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
CRATE_AT = (512, 392)  # the rattled lid and the open crate are centred here
CRATE_FOOT = (512, 470)
WHEEL_AT = (789, 355)
BENCH_FRONT = (790, 372)  # the middle of the bench top's front edge
LADDER = (225, 200)  # the way down: the ladder's well


def room_camera():
    return camera((0, -6.5, 1.5), focal=620, horizon=148)


def metal_wheel(seed="metal wheel"):
    """A small iron wheel at the origin facing -y: rim, six spokes and a hub with a square hole."""
    iron = lab.hull_iron()
    with placed(seed=seed) as made:
        ring(0.11, 0.016, iron)
        for number in range(6):
            t = number * np.pi / 3
            tube(
                [(0.03 * np.cos(t), 0, 0.03 * np.sin(t)), (0.1 * np.cos(t), 0, 0.1 * np.sin(t))],
                0.008,
                iron,
                0,
                6,
            )
        for x0, x1, z0, z1 in ((-0.035, -0.012, -0.035, 0.035), (0.012, 0.035, -0.035, 0.035),
                               (-0.012, 0.012, -0.035, -0.012), (-0.012, 0.012, 0.012, 0.035)):  # fmt: skip
            box(x0, x1, -0.02, 0.02, z0, z1, lab.bright_brass(), 0.003)
    return made


def workbench(front, seed="bench"):
    """An iron bench whose top's front edge is centred at `front`, with machine parts heaped on it."""
    x, y, z = front.x, front.y, front.z
    iron = lab.hull_iron()
    with placed(seed=seed):
        box(x - 0.42, x + 0.42, y, y + 0.5, z - 0.05, z, lab.sea_paint(), 0.01)
        for lx in (x - 0.38, x + 0.38):
            for ly in (y + 0.05, y + 0.5):
                box(lx - 0.025, lx + 0.025, ly - 0.025, ly + 0.025, 0, z - 0.05, iron, 0.005)
        box(x - 0.38, x + 0.38, y + 0.05, y + 0.45, 0.15, 0.18, iron, 0.005)
        # the heap: gears, a pump body, pipe ends, bolts
        rng = np.random.default_rng(11)
        for number in range(5):
            with placed(
                (x - 0.35 + number * 0.15, y + 0.3 + rng.uniform(-0.1, 0.1), z + 0.01),
                tilt=-90 + rng.uniform(-15, 15),
                roll=rng.uniform(0, 90),
            ):  # noqa: E501
                gear(
                    rng.uniform(0.05, 0.1),
                    int(rng.integers(10, 18)),
                    lab.verdigris() if number % 2 else lab.copper(),
                )
        box(x + 0.12, x + 0.34, y + 0.25, y + 0.45, z, z + 0.16, lab.sea_paint(), 0.02)
        tube(
            [(x + 0.23, y + 0.35, z + 0.16), (x + 0.23, y + 0.35, z + 0.3), (x + 0.4, y + 0.35, z + 0.3)],
            0.02,
            lab.verdigris(),
            1,
            10,
        )  # noqa: E501
        for number in range(3):
            tube(
                [
                    (x - 0.42 + number * 0.06, y + 0.12, z + 0.02),
                    (x - 0.3 + number * 0.07, y + 0.45, z + 0.02),
                ],
                0.018,
                lab.verdigris(),
                0,
                10,
            )  # noqa: E501
    lab.cage_lamp((x - 0.1, y + 0.4, z + 0.95), 35, seed=f"{seed} lamp")


def ladder_well(foot):
    """The way down: a railed hole in the floor at the back, its ladder's rails rising above it."""
    x, y = foot.x, foot.y
    with placed(seed="ladder well"):
        box(
            x - 0.45, x + 0.45, y - 0.45, y + 0.45, -0.6, -0.58, finish.surface((0.004, 0.006, 0.006), 0.9), 0
        )
        for rx in (x - 0.22, x + 0.22):
            tube([(rx, y, -0.6), (rx, y, 2.4)], 0.022, lab.bright_brass(), 0, 10)
        for rz in np.arange(-0.5, 2.4, 0.3):
            tube([(x - 0.22, y, rz), (x + 0.22, y, rz)], 0.014, lab.bright_brass(), 0, 8)
        for rx0, rx1, ry0, ry1 in (
            (x - 0.5, x + 0.5, y - 0.5, y - 0.45),
            (x - 0.5, -0.45 + x, y - 0.5, y + 0.5),
        ):
            box(rx0, rx1, ry0, ry1, -0.02, 0.03, lab.bright_brass(), 0.005)
        for post in ((x - 0.5, y - 0.5), (x + 0.5, y - 0.5), (x - 0.5, y + 0.5)):
            tube([(post[0], post[1], 0), (post[0], post[1], 1.0)], 0.02, lab.bright_brass(), 0, 8)
        tube(
            [(x - 0.5, y + 0.5, 1.0), (x - 0.5, y - 0.5, 1.0), (x + 0.5, y - 0.5, 1.0)],
            0.02,
            lab.bright_brass(),
            0,
            8,
        )
    lab.lamp_light((x, y + 0.3, 2.2), 30)


def build():
    room_camera()
    lab.deep_water()
    portholes = [(-1.3, 1.8, 0.38), (1.3, 1.8, 0.38), (2.7, 2.2, 0.25)]
    lamps = [(-1.8, -1.5, 2.9, 40), (1.6, -2.5, 2.9, 50)]
    rooms.chamber(3.4, 7.0, 3.2, portholes, ribs=(-2.2, 0.0, 2.2), lamps=lamps, seed="left room")
    lab.pipe([(-3.4, -0.2, 2.6), (3.4, -0.2, 2.6)], 0.05)
    for number, x in enumerate((-0.5, 0.5)):
        with placed((x, -0.04, 1.1), seed=f"valve {number}"):
            lab.valve_wheel(0.09)
    lab.pipe([(-0.5, -0.2, 2.6), (-0.5, -0.2, 1.1)], 0.035)
    lab.pipe([(0.5, -0.2, 2.6), (0.5, -0.2, 1.1)], 0.035)
    for number, x in enumerate((2.75, 3.15)):
        with placed((x, -0.02, 0), turn=0, seed=f"locker {number}"):
            lab.locker(0.38, 1.5)
    foot = at(*CRATE_FOOT, z=0)
    with placed((foot.x, foot.y + 0.3, 0), turn=4, seed="crate"):
        crate = packing_crate.packing_crate(seed="crate")
    ladder_well(at(LADDER[0], 330, z=0))
    lab.cage_lamp((foot.x, foot.y + 0.3, 2.3), 45, seed="crate lamp")
    front = at(*BENCH_FRONT, z=0.86)
    workbench(front)
    wheel_spot = at(*WHEEL_AT, y=front.y + 0.08)
    with placed((wheel_spot.x, wheel_spot.y, front.z + 0.1), tilt=-75, turn=-10) as wheel:
        metal_wheel()
    return SimpleNamespace(
        lid=crate.lid, lid_moved=crate.lid_moved, body=crate.body, inside=crate.inside, wheel=wheel
    )


@job
def room():
    model = build()
    shoot = Shoot("lab_lobby_left_room", samples=16, **lab.LOOK)
    shoot.background(
        "images/scenes/scene_lab_lobby_left_room.png", hide=[model.wheel, model.inside, model.lid_moved]
    )
    # the rattled lid, lifted a little and askew; then the crate open, its lid gone
    crate_box = (412, 300, 612, 480)
    lid_moved = "images/objects/obj_lab_lobby_left_room_crate_lid_moved.jpg"
    centred_patch(
        shoot, lid_moved, CRATE_AT, show=[model.lid_moved], hide=[model.lid], reach=30, hold=crate_box
    )
    opened = "images/objects/obj_lab_lobby_left_room_crate_open.jpg"
    centred_patch(shoot, opened, CRATE_AT, show=[model.inside], hide=[model.lid], reach=30, hold=crate_box)
    centred_patch(shoot, "images/items/item_metal_wheel.jpg", WHEEL_AT, show=[model.wheel], reach=4)


@job
def items():
    from kit.items import still_life

    with placed() as wheel:
        metal_wheel()
    still_life("images/item_thumbs/metal_wheel.jpg", wheel, turn=-20, elevation=20)
