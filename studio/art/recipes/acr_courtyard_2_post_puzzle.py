"""The post of courtyard 2, close up: its marble face carved with sixteen square tiles in four rows. Turned
over, each shows one of eight faces carved and gilded in relief: a sun, a crescent moon, a bearded elder,
a helmeted warrior, a laughing mask, a weeping mask, a lion and a snake-haired gorgon, two of each. Drawn
flat and lit from the front; the courtyard's post shows the same faces, small, where pairs are found.
"""

import numpy as np
from scipy import ndimage

from kit.output import Shoot
from kit.props import acr_trail2 as carving
from kit.recipe import job

# Fixed by the game, in content units: tile (column c, row r) is centred at (362 + 100 c, 234 + 100 r).
PITCH = 100
FACE_UNITS = 96
COVER_UNITS = 104  # the tile as it turns: a little larger, with its shadow


def tile_centre(column, row):
    return 362 + PITCH * column, 234 + PITCH * row


def post_face(k):
    """The post's face over the whole screen, linear colour, with the sixteen blank tiles set in it."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    colours = carving.stone(height, width, 91, (0.46, 0.38, 0.28), (0.66, 0.57, 0.45), 1.4)
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    relief = np.zeros((height, width), "f")
    # The post's edges, catching the light at the left and right of the screen.
    for edge in (150, 874):
        relief += 14 * np.clip(1 - np.abs(xx - edge) / 10, 0, 1)
    beyond = (xx < 150) | (xx > 874)
    pixels = int(round(FACE_UNITS * k))
    for row in range(4):
        for column in range(4):
            cx, cy = tile_centre(column, row)
            x0, y0 = int(round((cx - FACE_UNITS / 2) * k)), int(round((cy - FACE_UNITS / 2) * k))
            colours[y0 : y0 + pixels, x0 : x0 + pixels] = carving.blank_tile(pixels, row * 4 + column)
            groove = np.maximum(np.abs(xx - cx), np.abs(yy - cy))
            relief -= 8 * np.clip(1 - np.abs(groove - FACE_UNITS / 2 - 1) / 2, 0, 1)
    # A raised moulding round the field of tiles, and a running key carved across the post above and below it.
    field = np.maximum(np.abs(xx - 512), np.abs(yy - 384))
    moulding = np.clip(1 - np.abs(field - 226) / 12, 0, 1)
    relief += 16 * moulding**0.5
    colours = colours * (1 + 0.12 * moulding)[..., None]
    for top in (64, 652):
        band = (yy > top) & (yy < top + 52) & (xx > 200) & (xx < 824)
        key = band & carving.meander(xx - 200, (yy - top) / 52, 52)
        relief -= 10 * key
        colours = np.where(key[..., None], colours * 0.55, colours)
    shade = carving.even_light(relief, 0.4)
    pool = np.clip(1.25 - np.hypot(xx - 512, yy - 384) / 800, 0.6, 1.2)
    colours = colours * (shade * pool)[..., None]
    colours[beyond] *= 0.35  # the court's shade, beyond the post's sides
    return colours


@job
def post():
    """The post's face, the eight faces and the turning tile."""
    shoot = Shoot("acr_courtyard_2_post_puzzle")
    k = shoot.output.pixels_per_unit
    shoot.output.save("images/scenes/scene_acr_courtyard_2_post_puzzle.jpg", carving.srgb(post_face(k)))
    pixels = int(round(FACE_UNITS * k))
    for face in range(1, 9):
        shoot.output.save(
            f"images/puzzles/acr_courtyard_2_post/{face}.jpg",
            carving.srgb(carving.face_picture(face, pixels)),
        )
    # The tile as it turns over: the blank face lifted a little off the post, its shadow soft round it.
    size = int(round(COVER_UNITS * k))
    inset = (size - pixels) // 2
    colours = np.zeros((size, size, 3), "f")
    colours[inset : inset + pixels, inset : inset + pixels] = carving.blank_tile(pixels, 99) * 1.1
    solid = np.zeros((size, size), "f")
    solid[inset : inset + pixels, inset : inset + pixels] = 1
    alpha = np.maximum(solid, 0.55 * ndimage.gaussian_filter(solid, 3 * k))
    shoot.output.save(
        "images/puzzles/acr_courtyard_2_post/tile_shadow.png",
        np.dstack([carving.srgb(colours), (alpha * 255 + 0.5).astype("u1")]),
    )
    shoot.write_places()
