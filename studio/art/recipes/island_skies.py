"""The pictures every outdoor room shares: the skies behind transparent room pictures, and the gulls.

The blue and the grey sky each come as a still picture (1024 by 576 units) and a moving layer (2048 by 576)
that repeats every 1024 units across, so that the game can scroll it 1024 units and it never shows an end.
The game draws both centred at the height it gives, the still one at x 512 and the layer from x 0.

Below the blue sky sits its reverse, the same sky turned over (its haze at the top), for a room high enough
to see sky under its floor; and before a room drifts a haze of thin cloud with nothing behind it (a PNG whose
alpha is the cloud), 2048 by 576 units, repeating every 1024 as the layers do.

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


@job
def reversed_and_haze():
    """The blue sky turned over, still and scrolling, and the drifting haze in front of a room."""
    output = output_from_environment()
    k = output.pixels_per_unit
    width, height = (int(round(side * k)) for side in SKY_UNITS)
    layer_width = int(round(LAYER_UNITS[0] * k))
    period = int(round(SCROLL_UNITS * k))
    # Other seeds than the upright sky's, so the two never show the same cloud mirrored at their seam.
    still = patterns.cloud_sky(width, height, None, patterns.BLUE_SKY, patterns.BLUE_CLOUD, 0.3, 13)
    output.save("images/objects_core/obj_clouds_blue_bg_reverse.jpg", srgb_bytes(still[::-1]))
    layer = patterns.cloud_sky(layer_width, height, period, patterns.BLUE_SKY, patterns.BLUE_CLOUD, 0.38, 17)
    output.save("images/objects_core/obj_clouds_blue_reverse.jpg", srgb_bytes(layer[::-1]))
    # The haze: wisps of pale cloud, thickest across the middle, fading out to the picture's edges above and
    # below, so that stretched and faded by the game it never shows an edge.
    rng = np.random.default_rng(23)
    side = 1024
    broad = patterns.clouds(side, 1.6, 0.62, rng)
    fine = patterns.clouds(side, 1.4, 0.75, rng)
    rows = (np.arange(height) + 0.5) / height
    columns = np.arange(period) * side / period
    r = np.broadcast_to((rows[:, None] * side * 0.55) % side, (height, period))
    c = np.broadcast_to(columns[None, :], (height, period))
    puff = patterns.ndimage_sample(broad, r, c) + 0.25 * patterns.ndimage_sample(fine, r * 1.7 % side, c)
    band = np.exp(-(((rows - 0.55) / 0.26) ** 2))[:, None]
    density = np.clip((puff - 0.42) * 1.6, 0, 1) ** 1.2 * band
    light = np.clip(0.6 + 0.5 * (puff - patterns.ndimage_sample(broad, (r + 10) % side, c)), 0, 1)
    tone = np.array(patterns.BLUE_CLOUD)
    colours = np.stack([np.interp(light, np.linspace(0, 1, len(tone)), tone[:, n]) for n in range(3)], -1)
    haze = np.dstack([srgb_bytes(colours), (np.clip(density, 0, 1) * 255 + 0.5).astype("u1")])
    haze = np.concatenate([haze] * int(np.ceil(layer_width / period)), 1)[:, :layer_width]
    output.save("images/objects_core/obj_clouds_transparent.png", np.ascontiguousarray(haze))


def bird_camera():
    """Looking up a little at a bird in the air, three metres off."""
    return camera((0, -BIRD_DISTANCE, -0.5), turn=0, focal=BIRD_FOCAL, horizon=384, pitch=9.5)


def bird_light():
    island.painted_sky(cover=0.3, strength=1.2)
    island.morning_sun(azimuth=-30, elevation=55, strength=4.5)


def flight_sheets(make, suffix, seed="gull in flight", frame_units=FRAME_UNITS):
    """A bird's wing beat, both ways, as the two sheets `bird_flying_left<suffix>` and
    `bird_flying_right<suffix>`; `make(phase)` builds the bird at that phase of its beat, heading to -x.
    Each frame is `frame_units` big, centred on the same point of the bird whatever its size."""
    k_output = output_from_environment()
    frames = []
    for number in range(FRAMES):
        with world.placed((0, 0, -0.15), turn=-40, tilt=-12, seed=seed) as flying:
            make(number / FRAMES)
        frames.append(flying)
    for group in frames:
        group.hide()
    shoot = Shoot(
        "island_skies_birds", samples=24, pixels=tuple(side * 1.5 for side in frame_units), **SPRITE_LOOK
    )
    pictures = []
    for group in frames:
        group.show()
        pictures.append(shoot.sprite())
        group.hide()
    k_output.save(f"images/animations/bird_flying_left{suffix}.png", sheet(pictures))
    k_output.save(
        f"images/animations/bird_flying_right{suffix}.png",
        np.ascontiguousarray(sheet([p[:, ::-1] for p in pictures])),
    )


@job
def birds():
    """The gull's wing beat, both ways, and the three perched gulls."""
    bird_camera()
    bird_light()
    k_output = output_from_environment()
    flight_sheets(lambda phase: island.flying_bird(phase, "gull"), "")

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
