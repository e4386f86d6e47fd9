"""The lock of ledge 2's first cave, close up: the carved marble door with the brass staff standing in its
socket, rays cut round it; four bronze plates in two pairs either side, each with a window onto a bronze
drum of engraved numerals between ribbed rims, and a bronze push-button above and below. At each plate's
head its wheel's counting stones, cast into the plate as gilt studs in a dark sunk field: two, four, seven
and eight. Drawn flat and lit by the torch at the upper left; the door in the cave wears the same face.
"""

import numpy as np

from kit.output import Shoot
from kit.props import acr_cave_lock as bronze
from kit.props import acr_ledges as lock
from kit.recipe import job


@job
def door():
    """The face with its windows open, the wheels' strip and the eight buttons."""
    shoot = Shoot("acr_ledge_2_cave_1_door_puzzle")
    k = shoot.output.pixels_per_unit
    face, alpha = bronze.lock_face(k)
    picture = np.dstack([lock.srgb(face), (alpha * 255 + 0.5).astype("u1")])
    shoot.output.save("images/scenes/scene_acr_ledge_2_cave_1_door_puzzle.png", picture)
    shoot.output.save("images/puzzles/acr_ledge_2_cave_1_door/numbers.jpg", lock.srgb(bronze.digit_strip(k)))
    for wheel, x in enumerate(lock.WHEEL_X, start=1):
        for y, way in ((lock.UP_Y, "up"), (lock.DOWN_Y, "down")):
            plaque = lock.button(face, k, x, y, way == "up")
            shoot.output.save(f"images/puzzles/acr_ledge_2_cave_1_door/{wheel}_{way}.jpg", lock.srgb(plaque))
    shoot.write_places()
