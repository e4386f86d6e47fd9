"""The submarine's deck hatch, close, seen from the dock above: the round brass lid in its coaming on top of
the conning tower, the sea glittering round the hull below. On the lid a locking wheel; beside the coaming a
square notch for the square key; below it the lever that throws the hatch's bolts.

The wheel is drawn straight from above (the game lays it flat and turns it), with its shadow; the lever is
a cut-out the game swings about its bolt; the key (in and turned) and the hatch thrown open are cut-outs
over the shut hatch.
"""

import numpy as np
from PIL import Image
from scipy import ndimage

from kit import materials
from kit.output import Shoot, centred_cutout, output_from_environment
from kit.props import island, lab
from kit.recipe import job
from kit.shapes import box, disc, lathe
from mathutils import Vector

from kit import view
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
WHEEL = (497, 296)  # the wheel's middle, drawn squashed to 0.8 of its height: seen from the front and above
LEVER_PIVOT = (508, 468)  # the lever turns about this point, at 0.82 of its width and 0.15 of its height
LEVER_PIVOT_AT = (0.82, 0.15)
BOLT = (510, 465)
KEY = (651, 353)
OPEN_HATCH = (466, 320)
TOP = 0.0  # the tower's top deck, in the close-up's own metres
WHEEL_RADIUS = 0.24


def hatch_camera():
    # Looking down at 53 degrees, so that round things on the deck are 0.8 as tall as they are wide.
    return camera((0, -1.1, 1.5), turn=0, focal=720, horizon=384, pitch=-53)


def deck_point(sx, sy):
    return at(sx, sy, z=TOP)


def build():
    hatch_camera()
    island.painted_sky(cover=0.4)
    island.morning_sun(azimuth=-40, elevation=50)
    centre = deck_point(*WHEEL)
    with placed(seed="sea") as sea:
        island.sea(-8, 8, -6, 10, -2.0, None, 0.1)
    with placed((centre.x, centre.y, 0), seed="tower top"):
        lathe([0.0, -0.05, 1.05, -0.05, 1.1, -0.02, 1.1, 0.0, 0.0, 0.0], lab.brass_plate(), sides=64)
        lathe([1.1, -2.2, 1.1, -0.05], lab.brass_plate(), sides=64)
        lab.rivets(
            [(1.06 * np.cos(t), 1.06 * np.sin(t), 0.003) for t in np.linspace(0, 2 * np.pi, 60)],
            0.012,
            facing=(0, 0, 1),
        )
        lathe(
            [0.42, 0.0, 0.44, 0.06, 0.44, 0.1, 0.38, 0.11, 0.38, 0.0], lab.bright_brass(), sides=64
        )  # coaming
        with placed() as lid:
            lathe([0.37, 0.06, 0.37, 0.1, 0.33, 0.13, 0.0, 0.14], lab.brass_plate(), sides=64)
            lab.rivets(
                [(0.3 * np.cos(t), 0.3 * np.sin(t), 0.125) for t in np.linspace(0, 2 * np.pi, 24)],
                0.01,
                facing=(0, 0, 1),
            )
            lathe([0.05, 0.14, 0.05, 0.2, 0.0, 0.21], lab.hull_iron(), sides=16)  # the wheel's spindle
        with placed() as opened:
            disc_material = materials.surface((0.004, 0.005, 0.005), 0.95)
            with placed((0, 0, 0.005), tilt=-90):
                disc(0.38, disc_material)
            with placed((0, 0.4, 0.1), tilt=-110):
                with placed((0, -0.4, 0)):
                    lathe([0.37, 0.0, 0.37, 0.04, 0.33, 0.07, 0.0, 0.08], lab.brass_plate(), sides=64)
                    lab.hatch_wheel(0.2)
    # The notch for the key, a square socket in a boss beside the coaming.
    notch = deck_point(650, 372)
    with placed((notch.x, notch.y, 0), seed="notch"):
        lathe([0.09, 0, 0.09, 0.05, 0.07, 0.07, 0, 0.07], lab.bright_brass(), sides=24)
        box(-0.025, 0.025, -0.025, 0.025, 0.06, 0.071, materials.surface((0.01, 0.008, 0.006), 0.9), 0)
    key_point = at(*KEY, z=0.11)
    with placed((key_point.x, key_point.y, 0.062), seed="key in") as key_in:
        lab.square_key()
    with placed((key_point.x, key_point.y, 0.062), turn=90, seed="key turned") as key_turned:
        lab.square_key()
    # The lever's bolt and the lever, hanging down to the left of it.
    pivot = deck_point(*LEVER_PIVOT)
    with placed((pivot.x, pivot.y, 0), seed="lever mount"):
        lathe([0.06, 0, 0.06, 0.05, 0.04, 0.06, 0, 0.065], lab.hull_iron(), sides=16)
    with placed((pivot.x, pivot.y, 0.07), turn=-35, seed="lever") as lever:
        box(-0.03, 0.03, -0.32, 0.02, -0.015, 0.015, lab.bright_brass(), 0.01)
        with placed((0, -0.34, 0), tilt=90):
            lathe([0.04, -0.02, 0.045, 0.0, 0.04, 0.03, 0.0, 0.035], lab.hull_iron(), sides=16)
    with placed((pivot.x, pivot.y, 0.09), seed="bolt") as bolt:
        lathe([0.025, 0, 0.025, 0.02, 0.0, 0.025], lab.bright_brass(), sides=6)
    lab.lights.light((0, -3, 4), 30, (1, 0.95, 0.9), 2.0, (centre.x, centre.y, 0))
    return dict(sea=sea, lid=lid, opened=opened, key_in=key_in, key_turned=key_turned, lever=lever, bolt=bolt)


def pivot_padded(shoot, name, pivot, at_fraction):
    """Re-save a cut-out so that `pivot` (units) lies at `at_fraction` of its width and height, as the game
    turns it about that point."""
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = shoot.pictures[name]
    fx, fy = at_fraction
    width = max((pivot[0] - left) / fx, (right - pivot[0]) / (1 - fx))
    height = max((pivot[1] - top) / fy, (bottom - pivot[1]) / (1 - fy))
    step = shoot.output.unit_step
    width, height = np.ceil(width / step) * step, np.ceil(height / step) * step
    new_left, new_top = pivot[0] - fx * width, pivot[1] - fy * height
    picture = np.asarray(Image.open(shoot.output.path(name)).convert("RGBA"))
    out = np.zeros((int(round(height * k)), int(round(width * k)), 4), "u1")
    x0, y0 = int(round((left - new_left) * k)), int(round((top - new_top) * k))
    h, w = picture.shape[:2]
    out[y0 : y0 + h, x0 : x0 + w] = picture[: out.shape[0] - y0, : out.shape[1] - x0]
    shoot.output.save(name, out)
    shoot.place(name, (new_left, new_top, new_left + width, new_top + height))


@job
def close_up():
    parts = build()
    hidden = [parts["opened"], parts["key_in"], parts["key_turned"], parts["lever"]]
    shoot = Shoot("lab_trail_dock_hatch", samples=16, **island.SHADE_LOOK)
    base = shoot.background("images/scenes/scene_lab_trail_dock_hatch.jpg", hide=hidden)
    frames = shoot.shimmer("images/objects/obj_lab_trail_dock_hatch_water_{}.jpg", [parts["sea"]])
    del frames
    shoot.cutout(
        "images/objects/obj_lab_trail_dock_hatch_lever.png", show=[parts["lever"]], over=base, reach=50
    )
    pivot_padded(shoot, "images/objects/obj_lab_trail_dock_hatch_lever.png", LEVER_PIVOT, LEVER_PIVOT_AT)
    _, placed_at = centred_cutout(
        shoot,
        "images/objects/obj_lab_trail_dock_hatch_lever_bolt.png",
        BOLT,
        show=[parts["bolt"]],
        over=base,
        shadow=False,
    )
    shoot.place("images/objects/obj_lab_trail_dock_hatch_lever_bolt.png", placed_at)
    for name, group in (("key", parts["key_in"]), ("key_turned", parts["key_turned"])):
        path = f"images/objects/obj_lab_trail_dock_hatch_{name}.png"
        _, placed_at = centred_cutout(shoot, path, KEY, show=[group], over=base, reach=50)
        shoot.place(path, placed_at)
    path = "images/objects/obj_lab_trail_dock_hatch_hatch_open.png"
    _, placed_at = centred_cutout(
        shoot, path, OPEN_HATCH, show=[parts["opened"]], hide=[parts["lid"]], over=base
    )
    shoot.place(path, placed_at)
    shoot.write_places()


@job
def wheel():
    """The locking wheel straight from above, and its soft shadow, at the size the close-up shows them."""
    hatch_camera()
    centre = deck_point(*WHEEL)
    seen = 2 * WHEEL_RADIUS * 720 / (centre - Vector(view.current().position)).length  # its width in units
    fill = 1.12
    camera((0, 0, 3.0), turn=0, focal=1024 * 3.0 / (2 * WHEEL_RADIUS * fill), horizon=384, pitch=-90)
    island.painted_sky(cover=0.4)
    island.morning_sun(azimuth=-40, elevation=70)
    with placed(tilt=-90, seed="wheel"):
        lab.hatch_wheel(WHEEL_RADIUS)
    side = 2 * int(round(seen * fill * 1.5 / 2))
    shoot = Shoot(
        "lab_trail_dock_hatch_wheel", samples=24, pixels=(side, side), **dict(island.SHADE_LOOK, vignette=0)
    )
    picture = shoot.sprite()
    out = output_from_environment()
    out.save("images/objects/obj_lab_trail_dock_hatch_handle.png", picture)
    shadow = np.zeros_like(picture)
    shadow[..., 3] = (ndimage.gaussian_filter(picture[..., 3].astype("f"), side / 80) * 0.55).astype("u1")
    out.save("images/objects/obj_lab_trail_dock_hatch_handle_shadow.png", shadow)
