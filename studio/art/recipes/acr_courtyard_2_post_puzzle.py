"""The post of courtyard 2, close up: the post's face with its sixteen tiles face down, the eight faces a
turned tile shows, each sign in gilt relief, and the tile as it turns (`kit.props.acr_post` carves the post,
`kit.props.acr_post_relief` the signs and the court's daylight past it). The courtyard's post shows the same
faces, small, where pairs are found.
"""

import numpy as np
from scipy import ndimage

from kit.output import Shoot
from kit.props import acr_post as post_art
from kit.props import acr_post_relief as relief
from kit.props.acr_trail2 import srgb
from kit.recipe import job


@job
def post():
    """The post's face, the eight faces and the turning tile."""
    shoot = Shoot("acr_courtyard_2_post_puzzle")
    k = shoot.output.pixels_per_unit
    colours = relief.post_face(k)
    shoot.output.save("images/scenes/scene_acr_courtyard_2_post_puzzle.jpg", srgb(colours))
    pixels = int(round(post_art.FACE_UNITS * k))
    for face in range(1, 9):
        shoot.output.save(
            f"images/puzzles/acr_courtyard_2_post/{face}.jpg", srgb(relief.tile_face(face, pixels))
        )
    # The tile as it turns over: its back lifted a little off the post, its shadow soft round it.
    size = int(round(post_art.COVER_UNITS * k))
    inset = (size - pixels) // 2
    colours = np.zeros((size, size, 3), "f")
    colours[inset : inset + pixels, inset : inset + pixels] = post_art.tile_back(pixels) * 1.08
    solid = np.zeros((size, size), "f")
    solid[inset : inset + pixels, inset : inset + pixels] = 1
    shadow = ndimage.shift(ndimage.gaussian_filter(solid, 2.5 * k), (2 * k, 2 * k), order=1)
    alpha = np.maximum(solid, 0.6 * shadow)
    shoot.output.save(
        "images/puzzles/acr_courtyard_2_post/tile_shadow.png",
        np.dstack([srgb(colours), (alpha * 255 + 0.5).astype("u1")]),
    )
    shoot.write_places()
