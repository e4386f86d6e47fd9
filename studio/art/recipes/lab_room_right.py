"""Lab room right, through the hall's right door: the hall's sliding door on the left, on the right a wide
arch out to the balcony with the sea's light pouring through its great window, and in the floor at the
front a stairwell railed in brass, its flight stepping down along the well's far wall to the machine room.
Its landmark is the tall brass pressure tank against the back wall, gauges and pipes climbing from it.
"""

import numpy as np

from kit import materials as finish
from kit.output import Shoot
from kit.props import lab
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units: the three ways out and their areas.
TO_HALL = (120, 270)  # 200 by 380
TO_BALCONY = (870, 260)  # 300 by 360
DOWN = (680, 620)  # 670 by 280
ROOM_CAMERA = dict(position=(0, -6.0, 1.6), focal=620, horizon=250)


def build():
    camera(**ROOM_CAMERA)
    lab.deep_water()
    half, depth, height = 5.2, 6.5, 4.0
    hall_door = at(TO_HALL[0], 400, y=0.0)
    arch = at(TO_BALCONY[0], 400, y=0.0)
    door_hole = lab.window_opening(hall_door.x - 0.7, hall_door.x + 0.7, 0.0, 2.2)
    arch_hole = lab.window_opening(arch.x - 1.15, arch.x + 1.15, 0.0, 2.9)
    portholes = [(-1.6, 2.3, 0.38), (1.1, 2.3, 0.38)]
    holes = [door_hole, arch_hole] + [lab.round_opening(x, z, r) for x, z, r in portholes]
    lab.plated_wall(-half, half, 0, height, 0, openings=holes, seed="room right back")
    with placed((-half, 0, 0), turn=90):
        lab.plated_wall(-depth, 0, 0, height, 0, seed="room right left")
    with placed((half, 0, 0), turn=-90):
        lab.plated_wall(0, depth, 0, height, 0, seed="room right right")
    lab.vault(-half, half, -depth, 0, height, 1.2)
    for x, z, r in portholes:
        with placed((x, 0, z), seed=f"porthole {x}"):
            lab.porthole(r)
        lab.water_light((x, -0.15, z), (x * 0.5, -depth, 0.2), 60, r * 2)
    for x in (-2.6, 2.45):
        lab.rib(x, 0, height, 0, 0)
    # the hall's door: its frame, the dark corridor beyond and a lamp over it
    x0, x1 = hall_door.x - 0.7, hall_door.x + 0.7
    corridor = finish.surface((0.03, 0.045, 0.045), 0.8)
    box(x0, x1, 0.0, 1.2, -0.01, 0.01, lab.tread_plate(), 0.004)
    box(x0 - 0.6, x1 + 0.6, 1.2, 1.3, 0.0, 2.3, corridor, 0)
    for wall_x in (x0 - 0.02, x1 + 0.02):
        box(wall_x - 0.02, wall_x + 0.02, 0.0, 1.2, 0.0, 2.3, corridor, 0)
    box(x0, x1, 0.0, 1.2, 2.2, 2.3, corridor, 0)
    for bx0, bx1, bz0, bz1 in (
        (x0 - 0.12, x0, 0, 2.3),
        (x1, x1 + 0.12, 0, 2.3),
        (x0 - 0.12, x1 + 0.12, 2.2, 2.32),
    ):
        box(bx0, bx1, -0.07, 0.0, bz0, bz1, lab.bright_brass(), 0.006)
    with placed((x0 + 0.02, 0.02, 0.0), seed="hall door leaf"):
        box(0.0, 0.5, 0.0, 0.05, 0.0, 2.2, lab.sea_paint(), 0.008)  # the leaf slid aside
    lab.lamp_light((hall_door.x, 1.0, 1.9), 10)
    lab.cage_lamp((hall_door.x, -0.3, 2.6), 45, seed="hall door lamp")
    # the arch to the balcony: a short passage, the balcony's window glowing beyond
    a0, a1 = arch.x - 1.15, arch.x + 1.15
    box(a0 - 0.2, a1 + 0.2, 0.0, 2.6, -0.02, 0.0, lab.tread_plate(), 0.004)
    for bx0, bx1 in ((a0 - 0.14, a0), (a1, a1 + 0.14)):
        box(bx0, bx1, -0.08, 0.0, 0.0, 3.0, lab.bright_brass(), 0.008)
    box(a0 - 0.14, a1 + 0.14, -0.08, 0.0, 2.9, 3.04, lab.bright_brass(), 0.008)
    with placed((arch.x, 2.6, 0.3)):
        lab.observation_window(2.3, 2.5, mullions=(2, 2))
    lab.water_light((arch.x, 2.3, 1.6), (arch.x - 1.0, -3.0, 0.2), 220, 1.8)
    # the landmark: the pressure tank, its gauges and its pipes
    with placed((-0.3, -0.7, 0.0), seed="tank"):
        lathe(
            [0.0, 0.0, 0.62, 0.0, 0.66, 0.12, 0.66, 2.3, 0.5, 2.75, 0.12, 2.9, 0.0, 2.9],
            lab.brass_plate(),
            sides=48,
        )
        for z in (0.35, 1.2, 2.05):
            lathe(
                [0.665, z - 0.04, 0.69, z - 0.02, 0.69, z + 0.02, 0.665, z + 0.04],
                lab.bright_brass(),
                sides=48,
            )
        for number, (x, z) in enumerate(((-0.28, 1.55), (0.24, 1.55))):
            with placed((x, -0.64, z)):
                lab.gauge(0.09, 0.3 + 0.3 * number, seed=f"tank gauge {number}")
        with placed((0.0, -0.66, 0.8)):
            lab.valve_wheel(0.16, seed="tank valve")
    lab.pipe([(-0.3, -0.7, 2.85), (-0.3, -0.7, 3.5), (-2.0, -0.2, 3.5), (-2.0, -0.2, 4.0)], 0.07)
    lab.pipe([(0.3, -0.5, 2.4), (1.8, -0.2, 2.4), (1.8, -0.2, 0.3)], 0.05)
    lab.cage_lamp((-0.3, -1.8, 3.3), 60, seed="tank lamp")
    # the floor, with the stairwell down at the front right, railed on three sides
    well_left = at(DOWN[0] - 230, 560, z=0.0)
    well_right = at(DOWN[0] + 230, 560, z=0.0)
    well_front = at(DOWN[0], 700, z=0.0)
    w0, w1, d0, d1 = well_left.x, well_right.x, well_front.y - 0.6, well_left.y
    lab.tread_floor(-half, half, d1, 0.0)
    lab.tread_floor(-half, w0, -depth, d1)
    lab.tread_floor(w1, half, -depth, d1)
    lab.tread_floor(w0, w1, -depth, d0)
    dark = finish.surface((0.004, 0.008, 0.008), 0.9)
    box(w0, w1, d0, d1, -3.0, -2.9, dark, 0)
    # the flight down to the machine room runs along the well's far wall, stepping down to the right; the
    # eye looks along its side, whose sawtooth of brass-nosed treads and the rail sloping down beside it say
    # stairs, not a pit
    steps, rise, tread = 9, 0.17, 0.6
    run = (w1 - w0 - 0.1) / steps
    front = d1 - tread
    for step in range(steps):
        x, z = w0 + 0.05 + step * run, -rise * (step + 1)
        box(x, x + run + 0.01, front, d1, -3.0, z, lab.hull_iron(), 0.004)
        box(x, x + run, front, d1, z - 0.01, z + 0.004, lab.tread_plate(), 0.003)
        box(x, x + run, front - 0.025, front + 0.03, z - 0.035, z + 0.008, lab.bright_brass(), 0.004)
    # its handrail on the open side, on posts, sloping down with the steps
    top, bottom = (w0 + 0.05, -rise), (w0 + 0.05 + steps * run, -rise * steps)
    brass = lab.bright_brass()
    tube(
        [(top[0], front + 0.04, top[1] + 0.85), (bottom[0], front + 0.04, bottom[1] + 0.85)],
        0.026,
        brass,
        0,
        12,
    )
    for step in range(0, steps, 2):
        x, z = w0 + 0.05 + (step + 0.5) * run, -rise * (step + 1)
        tube([(x, front + 0.04, z), (x, front + 0.04, z + 0.85 + rise * 0.5)], 0.018, brass, 0, 10)
    # the well's sides take in its back corners, so no crack opens there
    for bx0, bx1, by0, by1 in (
        (w0 - 0.05, w0, d0, d1 + 0.05),
        (w1, w1 + 0.05, d0, d1 + 0.05),
        (w0, w1, d1, d1 + 0.05),
    ):
        box(bx0, bx1, by0, by1, -2.9, 0.02, lab.hull_iron(), 0.004)
    for x in np.linspace(w0, w1, 5):
        tube([(x, d1, 0.0), (x, d1, 0.8)], 0.022, brass, 0, 10)
    tube([(w0, d1, 0.8), (w1, d1, 0.8)], 0.028, brass, 0, 12)
    for x in (w0, w1):
        tube([(x, d1, 0.8), (x, d0 + 1.2, 0.8)], 0.028, brass, 0, 12)
        tube([(x, d0 + 1.2, 0.0), (x, d0 + 1.2, 0.8)], 0.022, brass, 0, 10)
    # lamps down the well light the flight, so that the way down stands out from the floor
    lab.lamp_light(((w0 + w1) / 2, d1 - 1.3, -0.2), 90, 0.4)
    lab.cage_lamp((w1 - 0.25, d1 - 0.12, -0.1), 30, seed="stair lamp")
    lab.cage_lamp((3.9, -2.0, 3.2), 40, seed="right lamp")


@job
def view():
    """The room (its job named apart from the balcony's and the machine room's, whose names begin alike)."""
    build()
    shoot = Shoot("lab_room_right", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_room_right.png")
    shoot.write_places()
