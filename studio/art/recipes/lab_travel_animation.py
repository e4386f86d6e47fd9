"""The dive: the brass submarine slips down through green water towards the lab. The sunlit surface glitters
far above, shafts of light slant down, and on the sea floor below the lab's domes glow with rings of lit
portholes, its beacon green; kelp sways in the foreground.

The submarine is a cut-out the game moves from off the right of the screen down to the lab, shrinking as it
goes; the kelp and rocks in front are a cut-out over it.
"""

import numpy as np
from PIL import Image

from kit import materials
from kit.output import Shoot, centred_cutout, output_from_environment
from kit.props import island, lab
from kit.recipe import job
from kit.view import at, camera
from kit.world import chance, placed

PLANTS = (667, 576)  # the game centres the kelp's picture here
SUBMARINE_PIXELS = (780, 330)  # the submarine's picture, drawn at full size just off the right edge
SUBMARINE_END = (650, 430)  # where it arrives, at half size: the lab's landing should lie about there


def dive_camera():
    return camera((0, -2, 6.5), turn=0, focal=560, horizon=330, pitch=-8)


def sea_floor(x, y):
    x, y = np.asarray(x, float), np.asarray(y, float)
    return (
        0.4 * np.sin(x * 0.11) + 0.5 * np.sin(y * 0.07 + 1) - 0.02 * y + 0.8 * np.exp(-((x - 14) ** 2) / 60)
    )


def build():
    dive_camera()
    lab.deep_water(1.6)
    with placed(seed="floor"):
        height = island.rolling(sea_floor, 0.15, seed="sea floor")
        floor = materials.ground_cover([(0.06, 0.07, 0.05), (0.11, 0.11, 0.08), (0.16, 0.15, 0.1)], 2, 0.03)
        island.ground(-30, 30, 0, 60, height, floor, 0.25)
    with placed(seed="rocks"):
        island.rocks([(chance.uniform(-20, 20), chance.uniform(8, 50)) for _ in range(26)], height, 1.6)
    # The lab on the sea floor, where the submarine is bound.
    landing = at(*SUBMARINE_END, z=float(height(0, 30)) + 1)
    for number, (dx, dy, radius) in enumerate([(0, 8, 4.2), (-9, 14, 3.0), (8, 16, 3.4), (-3, 24, 2.6)]):
        x, y = landing.x + dx, landing.y + dy
        with placed((x, y, float(height(x, y)) - 0.3), seed=f"dome {number}"):
            lab.lab_dome(radius)
        lab.water_light((x, y - radius - 2.5, 2), (x, y, 1), 25 * radius, radius)
    for x0, y0, x1, y1 in (
        (landing.x, landing.y + 8, landing.x - 9, landing.y + 14),
        (landing.x, landing.y + 8, landing.x + 8, landing.y + 16),
    ):
        lab.pipe(
            [(x0, y0, float(height(x0, y0)) + 1.0), (x1, y1, float(height(x1, y1)) + 1.0)],
            0.5,
            lab.brass_plate(),
        )
    # Kelp near and far; the near clump is the foreground cut-out.
    with placed(seed="far kelp"):
        for _ in range(30):
            x, y = chance.uniform(-22, 22), chance.uniform(6, 40)
            with placed((x, y, float(height(x, y)))):
                lab.kelp(chance.uniform(2, 5), 4)
    spot = at(*PLANTS, z=float(height(0, 5)))
    with placed(seed="near kelp") as plants:
        for number in range(7):
            x, y = spot.x + chance.uniform(-2.2, 2.2), spot.y + chance.uniform(-0.5, 0.8)
            with placed((x, y, float(height(x, y))), seed=f"clump {number}"):
                lab.kelp(chance.uniform(1.5, 3.2), 6)
        island.rocks(
            [(spot.x + chance.uniform(-2, 2), spot.y + chance.uniform(-0.5, 0.5)) for _ in range(5)],
            height,
            0.7,
        )
    # The light from the surface far above.
    lab.lights.light((0, 20, 60), 1.2, (0.55, 0.9, 0.85), 0.2, (0, 20, 0), kind="SUN")
    return plants


def composite_over_sea(picture_rgba, width, height):
    """The rendered floor and lab over the sea picture, which shows where the render saw only water."""
    sea = lab.water_background(width, height, seed=11).astype("f")
    rgba = picture_rgba.astype("f")
    alpha = rgba[..., 3:] / 255
    return np.clip(rgba[..., :3] * alpha + sea * (1 - alpha), 0, 255).astype("u1")


@job
def room():
    plants = build()
    look = dict(lab.LOOK, haze=((0.03, 0.15, 0.15), 22), exposure=1.2)
    shoot = Shoot("lab_travel_animation", samples=16, **look)
    scratch = "images/scenes/scene_lab_travel_animation.png"
    base = shoot.background(scratch, hide=[plants])
    output = shoot.output
    rgba = np.asarray(Image.open(output.path(scratch)).convert("RGBA"))
    output.path(scratch).unlink()
    height, width = rgba.shape[:2]
    output.save("images/scenes/scene_lab_travel_animation.jpg", composite_over_sea(rgba, width, height))
    _, placed_at = centred_cutout(
        shoot,
        "images/objects/obj_lab_travel_animation_plants.png",
        PLANTS,
        show=[plants],
        over=base,
        shadow=False,
    )
    shoot.place("images/objects/obj_lab_travel_animation_plants.png", placed_at)
    shoot.write_places()


@job
def submarine():
    """The submarine seen from the side, bow to the left, as the game moves it: lit from the surface above,
    its portholes glowing."""
    camera((0, -15.5, 0.9), turn=0, focal=560 * 2.6, horizon=384)
    lab.deep_water(1.4)
    with placed(seed="submarine"):  # bow to the right, portholes to the camera; the picture is mirrored
        lab.submarine(9.0, 1.1, "shut")
    lab.lights.light((-20, 5, 60), 2.2, (0.6, 0.95, 0.9), 0.1, (0, 0, 0), kind="SUN")
    lab.water_light((0, -6, -4), (0, 0, 0), 120, 4)
    shoot = Shoot(
        "lab_travel_animation_submarine",
        samples=24,
        pixels=SUBMARINE_PIXELS,
        **dict(lab.CLOSE_LOOK, vignette=0),
    )
    mirrored = np.ascontiguousarray(shoot.sprite()[:, ::-1])
    output_from_environment().save("images/objects/obj_lab_travel_animation_submarine.png", mirrored)
