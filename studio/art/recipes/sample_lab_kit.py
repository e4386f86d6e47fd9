"""A sample of the lab's kit, for looking at its pieces together; the game never shows it.

A riveted chamber under the sea: a plated back wall with two portholes and an observation window open to the
water, iron ribs under a barrel vault, a chequer-plate floor, a bulkhead door, pipe runs with flanges, valves
whose caps glow, gauges, lockers, a crate and caged lamps; the brass submarine outside the window.
"""

from kit.output import Shoot
from kit.props import lab
from kit.recipe import job
from kit.view import camera
from kit.world import placed

OPENINGS = [
    lab.round_opening(-2.6, 1.7, 0.42),
    lab.round_opening(2.6, 1.7, 0.42),
    lab.window_opening(-1.2, 1.2, 0.9, 2.5),
]


def build():
    camera((0, -5.5, 1.6), focal=640, horizon=380)
    lab.deep_water()
    lab.plated_wall(-4, 4, 0, 3.2, 0, openings=OPENINGS)
    for x in (-2.6, 2.6):
        with placed((x, 0, 1.7)):
            lab.porthole(0.42)
        lab.water_light((x, -0.2, 1.7), (x * 0.6, -4, 0.5), 80, 0.8)
    with placed((0, 0, 0.9)):
        lab.observation_window(2.4, 1.6)
    lab.water_light((0, -0.6, 2.2), (0, -4, 0.3), 120, 2.2)
    for x in (-3.6, -1.6, 1.6, 3.6):
        lab.rib(x, 0, 3.2, 0, 0)
    lab.vault(-4, 4, -6, 0, 3.2, 1.2)
    lab.tread_floor(-4, 4, -6, 0)
    with placed((-4, -2.5, 0), turn=-90):
        lab.bulkhead_door()
    lab.pipe([(-4, -0.2, 2.9), (-1.5, -0.2, 2.9), (-1.5, -0.2, 0.5), (-1.5, -1.0, 0.5)])
    lab.pipe([(4, -0.25, 0.4), (3.2, -0.25, 0.4), (3.2, -0.25, 2.6), (4, -0.25, 2.6)], 0.06)
    with placed((-1.5, -0.3, 1.2)):
        lab.valve_wheel()
    with placed((3.2, -0.35, 1.3)):
        lab.valve_wheel(0.16, seed="big valve")
    for number, x in enumerate((1.75, 2.0, 2.25)):
        with placed((x, -0.05, 0.8)):
            lab.gauge(seed=f"gauge {number}")
    for number, x in enumerate((-3.5, -3.02)):
        with placed((x, -0.02, 0), seed=f"locker {number}"):
            lab.locker()
    with placed((1.4, -1.6, 0), turn=12):
        lab.crate()
    lab.cage_lamp((-2.2, -0.4, 2.85), 90)
    lab.cage_lamp((2.2, -0.4, 2.85), 90)
    with placed((1.5, 9, 0.8), turn=-20):
        lab.submarine()


@job
def room():
    build()
    shoot = Shoot("sample_lab_kit", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_sample_lab_kit.png")
