"""The pictures every outdoor room shares: the skies behind transparent room pictures, and the gulls.

The blue and the grey sky each come as a still picture (1024 by 576 units) and a moving layer (2048 by 576)
that repeats every 1024 units across, so that the game can scroll it 1024 units and it never shows an end.
The game draws both centred at the height it gives, the still one at x 512 and the layer from x 0.

The gull's flight is a sheet of 14 frames of 138 by 102 units in one row, one wing beat, looping; the left
sheet flies to the left, the right one is its mirror. The three perched gulls are the same bird at the same
scale (a flying copy replaces a perched one where it sits), each 60 by 60 units.
"""

import bpy
import numpy as np

from kit import patterns, world
from kit.output import Shoot, output_from_environment
from kit.props import island
from kit.recipe import job
from kit.sheets import sheet
from kit.view import camera

SKY_UNITS = (1024, 576)
LAYER_UNITS = (2048, 576)
SCROLL_UNITS = 1024
FRAME_UNITS = (138, 102)
FRAMES = 14
PERCHED_UNITS = (60, 60)
# Units per metre of the gull, the same in flight and perched.
BIRD_FOCAL = 2200
BIRD_DISTANCE = 3.0
SPRITE_LOOK = dict(exposure=0.62, bloom=0.0, vignette=0.0)  # no vignette on a sprite


def srgb_bytes(picture):
    return (np.clip(picture, 0, 1) * 255 + 0.5).astype("u1")


@job
def clouds():
    """The still skies and their scrolling layers, blue and grey."""
    output = output_from_environment()
    k = output.pixels_per_unit
    for colour, sky, cloud, cover, seeds in [
        ("blue", patterns.BLUE_SKY, patterns.BLUE_CLOUD, 0.38, (3, 8)),
        ("gray", patterns.GREY_SKY, patterns.GREY_CLOUD, 0.76, (5, 11)),
    ]:
        width, height = (int(round(side * k)) for side in SKY_UNITS)
        still = patterns.cloud_sky(width, height, None, sky, cloud, cover * 0.8, seeds[0])
        output.save(f"images/objects_core/obj_clouds_{colour}_bg.jpg", srgb_bytes(still))
        layer_width = int(round(LAYER_UNITS[0] * k))
        period = int(round(SCROLL_UNITS * k))
        layer = patterns.cloud_sky(layer_width, height, period, sky, cloud, cover, seeds[1])
        output.save(f"images/objects_core/obj_clouds_{colour}.jpg", srgb_bytes(layer))


def bird_camera():
    """Looking up a little at a bird in the air, three metres off."""
    return camera((0, -BIRD_DISTANCE, -0.5), turn=0, focal=BIRD_FOCAL, horizon=384, pitch=9.5)


def bird_light():
    island.painted_sky(cover=0.3, strength=1.2)
    island.morning_sun(azimuth=-30, elevation=55, strength=4.5)


@job
def birds():
    """The gull's wing beat, both ways, and the three perched gulls."""
    bird_camera()
    bird_light()
    k_output = output_from_environment()
    frames = []
    for number in range(FRAMES):
        with world.placed((0, 0, -0.15), turn=-40, tilt=-12, seed="gull in flight") as flying:
            island.flying_bird(number / FRAMES)
        frames.append(flying)
    for group in frames:
        group.hide()
    shoot = Shoot(
        "island_skies_birds", samples=24, pixels=tuple(side * 1.5 for side in FRAME_UNITS), **SPRITE_LOOK
    )
    pictures = []
    for group in frames:
        group.show()
        pictures.append(shoot.sprite())
        group.hide()
    left = sheet(pictures)
    k_output.save("images/animations/bird_flying_left.png", left)
    k_output.save(
        "images/animations/bird_flying_right.png", np.ascontiguousarray(sheet([p[:, ::-1] for p in pictures]))
    )

    # Perched: the same bird, the same lens, a smaller frame round it.
    for number, look in enumerate((-35, 0, 40), 1):
        with world.placed((0, 0, -0.22), turn=look, seed=f"perched gull {number}") as perched:
            island.perched_bird()
        perched_shoot = Shoot(
            "island_skies_birds",
            samples=24,
            pixels=tuple(side * 1.5 for side in PERCHED_UNITS),
            **SPRITE_LOOK,
        )
        lens = bpy.data.cameras["view"]
        lens.lens = BIRD_FOCAL * 36 / 1024 * FRAME_UNITS[0] / PERCHED_UNITS[0]
        k_output.save(f"images/objects_core/obj_bird_{number}.png", perched_shoot.sprite())
        lens.lens = BIRD_FOCAL * 36 / 1024
        perched.hide()
