"""Trail 2's stone door, close up: its weathered marble slab in the evening sun, bronze bosses down either
side and a key frieze over and under the moulded bronze frame that holds the 25 carved tiles, each of which
turns. The slab and the tiles are carved in numbers (`trail2_door_cast`); the tiles are lit from straight in
front, so that no shading tells how a tile stands, and the door in the trail shows the same tiles.
"""

import numpy as np

from kit.output import Shoot
from kit.props import acr_trail2 as carving
from kit.props import trail2_door_cast as door_cast
from kit.recipe import job

# Fixed by the game, in content units: tile n's centre is (352 + 80 column, 224 + 80 row).
GRID = door_cast.GRID
TILE = carving.TILE_UNITS


@job
def door():
    """The door's face and its 25 tiles, upright."""
    shoot = Shoot("acr_trail_2_door_puzzle")
    k = shoot.output.pixels_per_unit
    shoot.output.save("images/scenes/scene_acr_trail_2_door_puzzle.jpg", carving.srgb(door_cast.door_face(k)))
    pixels = int(round(TILE * k))
    for tile in range(1, 26):
        picture = door_cast.tile_picture(tile, pixels) * np.array((1.08, 0.98, 0.86)) * 1.05
        shoot.output.save(f"images/puzzles/acr_trail_2_door/{tile}.jpg", carving.srgb(picture))
    shoot.write_places()
