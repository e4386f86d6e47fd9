"""The two trail sculptures, close up: the trail's granite stele seen two and a half times nearer than the
room sees it. Its boss holds two bronze dials, an inner disc with a polished leaf-shaped lug to push and a
ring round it with a polished knob; one relief (a peak climbed by a path from the sea, the sun, an eagle) runs
across both dials and on over the boss's rim, so each dial shows upright when its lines meet the stone's.
Eight drilled marks round the rim count the eighths a tap turns, a pointer marks upright, and the tablet
beside the boss carries the trail's numeral (I on trail 1, II on trail 2), as the telescope shows it.

The stone stands in the trails' morning sun. The dials are cast the same way and rendered once, upright, lit
from straight in front so that their shading is the same at every turn; both screens and the trails'
miniatures share them.
"""

import numpy as np
from mathutils import Vector

from kit import lights, materials
from kit.output import Shoot, centred_cutout
from kit.props import island, mountain_stones
from kit.recipe import job
from kit.view import camera
from kit.world import placed

CENTRE = (512, 384)  # the dials turn about the screen's centre
FOCAL = 760
METRES = 0.4 * 4.0 / 760  # metres a unit of the carving, as in the trail rooms
FACE = Vector((0.0, 3.0, 1.05))  # the dials' centre on the stone's carved front
DIAL_SET = 8  # units: the dials' castings lie this far back in the boss's hollow, their faces 4 nearer
DIAL = "images/puzzles/island_mountain_trail_sculpture/dial_{}.png"


def build(trail):
    """The stele on its plinth in the turf, the saddle falling away behind; returns the sun and the two
    dials."""
    # The dials' faces are drawn at their own size: the camera stands at that distance from them.
    camera((FACE.x, FACE.y + (DIAL_SET - 4 - FOCAL) * METRES, FACE.z), turn=0, focal=FOCAL, horizon=384)
    island.painted_sky()
    sun = island.morning_sun(azimuth=-40, elevation=36)

    def falling(x, y):
        return -0.03 * np.maximum(np.asarray(y, float) - FACE.y - 4, 0) ** 1.4 + 0 * np.asarray(x, float)

    height = island.rolling(falling, 0.1, seed=f"close {trail}")
    with placed(seed=f"trail {trail} close ground"):
        island.ground(-4, 4, FACE.y - 1.2, FACE.y + 8, height, materials.turf(), 0.08)
        island.land(height, FACE.y + 8, 3000, 60, materials.turf())
        island.grass((-4, 4, FACE.y - 0.6, FACE.y + 8), height, 0.26, 30000, clump=0.4)
    mountain_stones.trail_stone(trail, FACE.copy(), 0.0, METRES)
    dials = []
    for number in (1, 2):
        with placed((FACE.x, FACE.y + DIAL_SET * METRES - 0.002 * number, FACE.z)) as made:
            mountain_stones.dial(number, METRES)
        made.hide()
        dials.append(made)
    return sun, dials


def shoot_close_up(trail):
    sun, dials = build(trail)
    shoot = Shoot(f"island_mountain_trail_{trail}_sculpture_puzzle", samples=16, **island.LOOK)
    shoot.background(f"images/scenes/scene_island_mountain_trail_{trail}_sculpture_puzzle.jpg")
    return shoot, sun, dials


@job
def trail_1():
    """Trail 1's close-up, and the two dials both close-ups share, lit from the front."""
    shoot, sun, dials = shoot_close_up(1)
    sun.hide_render = True
    lights.light((0, -100, 0), 2.6, island.SUN, 0.2, (0, 0, 0), kind="SUN")  # from behind the viewer
    for number, made in enumerate(dials, 1):
        centred_cutout(shoot, DIAL.format(number), CENTRE, show=[made], reach=6, shadow=False)
    shoot.pictures.clear()  # the game centres the dials; they have no place of their own
    shoot.write_places()


@job
def trail_2():
    """Trail 2's close-up."""
    shoot, _, _ = shoot_close_up(2)
    shoot.write_places()
