"""Through the overlook's telescope: the far side of the mountain, where the two trail sculptures stand on the
green slope below the sea's horizon, each beside its numbered way-stone and set as it must be.

The view is taller than the screen: it comes into focus showing the sea and pans down onto the sculptures. The
sculptures are the trail puzzles' own faces and dials from the mountain kit, turned to their solutions, so the
clue and the puzzles cannot disagree.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.output import Shoot
from kit.props import mountain
from kit.recipe import job

VIEW_SIZE = (1024, 1180)  # units; it pans up by 331 units once in focus
# Where each sculpture's centre stands in the view, its scale, and the dials' angles it shows.
SCULPTURES = [(1, (392, 812), 0.35, (90, 225)), (2, (702, 846), 0.35, (180, 90))]
HORIZON = 300
EYEPIECE_RADIUS = 330
END_CENTRE_Y = 384 - 201
PHOTO = "island_mountain_overlook_telescope"


def landscape(k):
    """The sky, the sea and the green slope of the far view, linear colour."""
    width, height = VIEW_SIZE
    x, y = mountain.grid(width, height, k, (0, 0))
    rng = np.random.default_rng(4)
    size = 1024
    noise = patterns.clouds(size, 1.6, rng=rng)
    grass = patterns.clouds(size, 0.9, rng=rng)
    ix = (x * 1.1).astype(int) % size
    iy = (y * 1.1).astype(int) % size
    sky = patterns.blend((0.16, 0.34, 0.7), (0.62, 0.74, 0.86), np.clip(y / HORIZON, 0, 1) ** 1.4)
    cloud = np.clip(noise[(y * 0.4).astype(int) % size, (x * 0.25).astype(int) % size] - 0.6, 0, 1)
    sky = (
        sky
        + (np.array([0.95, 0.95, 0.93]) - sky) * (cloud * np.clip((HORIZON - 60 - y) / 160, 0, 1))[..., None]
    )
    sea = patterns.blend((0.05, 0.16, 0.3), (0.02, 0.08, 0.17), np.clip((y - HORIZON) / 200, 0, 1))
    glint = (rng.random(x.shape) ** 200) * 3 * np.exp(-(((x - 640) / 260) ** 2))
    sea = sea + ndimage.gaussian_filter(glint, (0.4 * k, 1.6 * k))[..., None] * np.array([1, 0.97, 0.9])
    # The slope's edge: a rolling ridge line below the horizon, nearer ground falling away beneath.
    ridge = (
        430 + 40 * np.sin(x / 170 + 0.6) + 18 * np.sin(x / 61) + 14 * noise[0, (x * 0.5).astype(int) % size]
    )
    land_amount = np.clip((y - ridge) * k / 2 + 0.5, 0, 1)
    depth = np.clip((y - ridge) / 700, 0, 1)
    green = patterns.blend(
        (0.035, 0.07, 0.015), (0.1, 0.16, 0.04), 0.5 + 0.25 * grass[iy, ix] + 0.2 * noise[iy, ix]
    )
    green = green * (0.75 + 0.5 * depth)[..., None]
    # Haze over the far ground.
    green = green + (np.array([0.45, 0.55, 0.65]) - green) * (0.45 * (1 - depth) ** 3)[..., None]
    # The gravel trail running across the slope from one sculpture to the other.
    path = np.abs(y - (905 + 40 * np.sin(x / 140) + 0.05 * x)) < 15 + 6 * noise[iy, ix]
    gravel = patterns.blend((0.22, 0.19, 0.14), (0.4, 0.36, 0.28), 0.5 + 0.3 * grass[iy, ix])
    ground = np.where(path[..., None], gravel, green)
    water = np.where((y > HORIZON)[..., None], sea, sky)
    return water * (1 - land_amount)[..., None] + ground * land_amount[..., None]


def sculpture(k, trail, scale, angles):
    """One trail sculpture as the telescope sees it: its face cut out of the rock with the dials at their
    solution, RGBA, and its size in units."""
    half_w, half_h = 470, 400  # sculpture units round its centre
    pk = k * scale
    x, y = mountain.grid(2 * half_w, 2 * half_h, pk, (half_w, half_h))
    face = mountain.trail_face(x, y, trail, k=pk)
    r = np.hypot(x, y)
    from PIL import Image

    canvas = Image.fromarray(mountain.srgb(face)).convert("RGBA")
    for number, angle in zip((1, 2), angles):
        dial = Image.fromarray(mountain.trail_dial(number, pk), "RGBA").rotate(-angle, resample=Image.BICUBIC)
        canvas.alpha_composite(dial, (int(half_w * pk - dial.width / 2), int(half_h * pk - dial.height / 2)))
    pixels = np.asarray(canvas).astype(float)
    # The rock's ragged outline round the boss and the way-stone.
    rng = np.random.default_rng(trail)
    rag = patterns.clouds(256, 1.6, rng=rng)
    a = ((np.arctan2(y, x) / (2 * np.pi) + 0.5) * 255).astype(int)
    tx, ty = mountain.TABLET
    tablet = np.maximum(np.abs(x - tx) / 100, np.abs(y - ty) / 108)
    outline = np.minimum(r / (360 + 28 * rag[a, 40]), tablet)
    alpha = np.clip((1 - outline) * 40, 0, 1)
    pixels[..., 3] = alpha * 255
    return pixels, (2 * half_w * scale, 2 * half_h * scale)


def paste(picture, piece, centre, k):
    height, width = piece.shape[:2]
    left = int(round(centre[0] * k - width / 2))
    top = int(round(centre[1] * k - height / 2))
    alpha = piece[..., 3:4] / 255.0
    region = picture[top : top + height, left : left + width]
    region[:] = region * (1 - alpha) + piece[..., :3] * alpha


def eyepiece(k):
    """The telescope's eyepiece over the screen: black round a soft-edged circle with a dark brass rim."""
    x, y = mountain.grid(1024, 768, k, (512, 384))
    r = np.hypot(x, y)
    opening = np.clip((EYEPIECE_RADIUS - r) / 10, 0, 1)
    rim = np.clip(1 - np.abs(r - EYEPIECE_RADIUS - 8) / 10, 0, 1)
    brass = np.array((0.22, 0.14, 0.05)) * (0.6 + 0.4 * np.clip(-y / 400 + 0.5, 0, 1))[..., None]
    colours = brass * rim[..., None]
    vignette = np.clip((r - EYEPIECE_RADIUS + 60) / 60, 0, 1) * 0.5
    alpha = np.maximum(1 - opening, vignette * opening)
    alpha = np.maximum(alpha, rim)
    return mountain.rgba(colours, alpha)


@job
def view():
    """The far view, its blurred copy, the eyepiece, and the photo the camera keeps."""
    shoot = Shoot("island_mountain_overlook_telescope_clue")
    k = shoot.output.pixels_per_unit
    colours = landscape(k)
    picture = mountain.srgb(colours).astype(float)
    for trail, centre, scale, angles in SCULPTURES:
        piece, _ = sculpture(k, trail, scale, angles)
        # A soft shadow on the grass below and right of the stone.
        shadow = ndimage.gaussian_filter(piece[..., 3] / 255.0, 8 * k)
        paste(
            picture,
            np.dstack([np.zeros(piece.shape[:2] + (3,)), shadow * 140]),
            (centre[0] + 10, centre[1] + 16),
            k,
        )
        paste(picture, piece, centre, k)
    # A faint haze of distance over everything the telescope sees.
    picture = ndimage.gaussian_filter(picture, (0.6 * k, 0.6 * k, 0))
    view_pixels = np.clip(picture + 0.5, 0, 255).astype("u1")
    shoot.output.save("images/scenes/scene_island_mountain_overlook_telescope_clue.jpg", view_pixels)
    blurred = ndimage.gaussian_filter(picture, (9 * k, 9 * k, 0))
    shoot.output.save(
        "images/objects/obj_island_mountain_overlook_telescope_clue_blur.jpg",
        np.clip(blurred + 0.5, 0, 255).astype("u1"),
    )
    mask = eyepiece(k)
    shoot.output.save("images/objects/obj_island_mountain_overlook_telescope_clue_mask.png", mask)
    # The photo: the view where the pan ends, under the eyepiece.
    top = int(round((VIEW_SIZE[1] / 2 - END_CENTRE_Y) * k))
    seen = picture[top : top + int(round(768 * k)), :].copy()
    alpha = mask[..., 3:4] / 255.0
    seen = seen * (1 - alpha) + mask[..., :3] * alpha
    photo = np.clip(seen + 0.5, 0, 255).astype("u1")
    for folder in ("viewfinder", "slideshow"):
        shoot.output.save(f"images/camera/{folder}/{PHOTO}.jpg", photo)
    shoot.write_places()
