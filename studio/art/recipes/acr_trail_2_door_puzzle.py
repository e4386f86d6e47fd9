"""Trail 2's stone door, close up: its worn marble face round the square bronze frame that holds the 25
carved tiles, each of which turns. Drawn flat and lit from straight in front, like the tiles themselves,
so that no shading tells how a tile stands; the door in the trail shows the same stone and the same tiles.
"""

import numpy as np

from kit.output import Shoot
from kit.props import acr_trail2 as carving
from kit.recipe import job

# Fixed by the game, in content units: tile n's centre is (352 + 80 column, 224 + 80 row).
GRID = (312, 184, 712, 584)
TILE = carving.TILE_UNITS


def face(k):
    """The door's face over the whole screen, linear colour: marble, a border of bronze studs, and the deep
    moulded bronze frame round the tiles' bed."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    colours = carving.stone(height, width, 77, (0.5, 0.42, 0.31), (0.7, 0.62, 0.5), 1.4)
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    left, top, right, bottom = GRID
    outside = np.maximum.reduce([left - xx, xx - right, top - yy, yy - bottom])  # > 0 beyond the bed
    frame = np.clip(1 - np.abs(outside - 14) / 14, 0, 1)  # a rounded moulding 28 units wide
    bed = outside < 0
    relief = 30 * frame**0.5 - 12 * np.clip(-outside / 3, 0, 1)
    bronze = carving.patterns.blend(np.array((0.2, 0.11, 0.04)), np.array((0.55, 0.36, 0.13)), frame)
    colours = carving.patterns.blend(colours, bronze, np.clip(frame * 2, 0, 1))
    colours = np.where(bed[..., None], colours * 0.25, colours)
    for x in (150, 206, 818, 874):  # two rows of studs, left and right
        for y in np.arange(60, 740, 56):
            stud = np.clip(1 - np.hypot(xx - x, yy - y) / 9, 0, 1)
            relief += 10 * stud**0.5
            colours = carving.patterns.blend(colours, np.array((0.5, 0.32, 0.12)), np.clip(stud * 3, 0, 1))
    for y in (40, 728):  # carved bands across the top and the foot
        band = np.clip(1 - np.abs(yy - y) / 6, 0, 1)
        relief -= 6 * band
    shade = carving.even_light(relief, 0.35)
    # A torch's pool of warm light on the door, brightest on the tiles.
    pool = np.clip(1.3 - np.hypot(xx - 512, yy - 384) / 700, 0.55, 1.2)
    return colours * (shade * pool)[..., None] * np.array((1.08, 0.98, 0.86))


@job
def door():
    """The door's face and its 25 tiles, upright."""
    shoot = Shoot("acr_trail_2_door_puzzle")
    k = shoot.output.pixels_per_unit
    shoot.output.save("images/scenes/scene_acr_trail_2_door_puzzle.jpg", carving.srgb(face(k)))
    pixels = int(round(TILE * k))
    for tile in range(1, 26):
        picture = carving.tile_picture(tile, pixels) * np.array((1.08, 0.98, 0.86)) * 1.05
        shoot.output.save(f"images/puzzles/acr_trail_2_door/{tile}.jpg", carving.srgb(picture))
    shoot.write_places()
