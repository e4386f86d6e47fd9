"""The lobby left room's opened crate and the floor tablet found in it: the clue viewer's picture of the
tablet, drawn flat from the floor puzzle's answer (kit/props/lab_tablets.py).
"""

import numpy as np
from PIL import Image, ImageFilter

from kit import output as outputs
from kit.props import lab_tablets
from kit.recipe import job


@job
def tablet_clue():
    """The tablet large, on the dark warm ground of the satchel's pictures, with its shadow under it."""
    from kit.items import BACKDROP

    out = outputs.output_from_environment()
    width, height = int(round(1024 * out.pixels_per_unit)), int(round(768 * out.pixels_per_unit))
    y, x = np.mgrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    falloff = np.clip(np.hypot(x, y * 1.2) / 1.25, 0, 1)[..., None]
    ground = (np.array(BACKDROP[0]) * 1.4 * (1 - falloff) + np.array(BACKDROP[1]) * falloff) ** (1 / 2.2)
    face = lab_tablets.floor_tablet_face(int(width * 0.68))
    top, left = (height - face.shape[0]) // 2, (width - face.shape[1]) // 2
    shadow = np.zeros((height, width), "f")
    offset = int(width * 0.012)
    shadow[top + offset : top + offset + face.shape[0], left + offset : left + offset + face.shape[1]] = face[
        ..., 3
    ]
    shadow = np.asarray(
        Image.fromarray((shadow * 255).astype("u1")).filter(ImageFilter.GaussianBlur(width / 80))
    )
    picture = ground * (1 - 0.6 * shadow[..., None] / 255)
    region = picture[top : top + face.shape[0], left : left + face.shape[1]]
    region[:] = face[..., :3] * face[..., 3:] + region * (1 - face[..., 3:])
    out.save(
        "images/clues/clue_lab_lobby_top_floor_tablet.jpg", (np.clip(picture, 0, 1) * 255 + 0.5).astype("u1")
    )
