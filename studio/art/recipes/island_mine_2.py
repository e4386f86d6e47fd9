"""The mine's last chamber: a low cavern hewn in the rock, the passage back opening dark in the middle. An old
lantern hangs from a spike in the left wall, and on a ledge at the right lies a bar of aluminium, the vein's
pale metal cast by the miners long ago. Lit, the lantern throws a warm light over it all; until then the
darkness is a picture over the chamber.
"""

from types import SimpleNamespace

import numpy as np
from scipy import ndimage

from kit import materials
from kit.items import still_life
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import island
from kit.props import lighthouse_coast as coast
from kit.props import mill
from kit.recipe import job
from kit.shapes import box, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
LANTERN = (285, 285)
INGOT = (720, 445)
TUNNEL = (515, 310)
GLOW_UNITS = (200, 200)
EYE = 1.6
LOOK = dict(exposure=1.2, bloom=0.14)


def chamber_camera():
    return camera((0, 0, EYE), turn=0, focal=700, horizon=300)


def build():
    chamber_camera()
    sky([(0.01, 0.01, 0.012)] * 2)
    rock = materials.rock()
    with placed((0, 6.5, 0), 180, seed="chamber"):
        island.cave_vault(7.5, 3.4, 8, 0.45, material=rock)
    with placed(seed="end wall"):
        coast.cliff_face(-6, 6, -0.5, 3.8, 6.4, rock, seed=5, ragged=False)
    with placed(seed="floor"):
        island.ground(-6, 6, 0.5, 7, island.rolling(None, 0.06, seed="floor"), materials.earth())
    # The passage back, dark, in the middle of the far wall.
    tunnel = at(TUNNEL[0], TUNNEL[1] + 150, depth=6.0)
    with placed((tunnel.x, 6.0, 0), seed="passage"):
        box(-0.9, 0.9, 0.0, 3, -0.1, 2.3, materials.surface((0.004, 0.004, 0.004), 0.95), 0)
        island.timber_set(1.9, 2.3, 0.18)
    hook = at(*LANTERN, depth=4.2)
    tube(
        [(hook.x - 0.35, hook.y, hook.z + 0.42), (hook.x, hook.y, hook.z + 0.4)],
        0.015,
        mill.black_iron(),
        0,
        6,
    )
    with placed((hook.x, hook.y, hook.z - 0.15), seed="lantern") as lantern:
        mill.lantern(lit=True)
    spot = at(*INGOT, depth=4.4)
    with placed((spot.x + 0.05, spot.y + 0.4, 0), seed="ledge"):
        island.boulder((1.5, 1.3, spot.z * 1.6), rock, sink=0.5)
    box(spot.x - 0.45, spot.x + 0.5, spot.y - 0.25, spot.y + 0.6, spot.z - 0.25, spot.z, rock, 0.08)
    light((spot.x - 0.3, spot.y - 0.8, spot.z + 0.8), 6, (0.9, 0.95, 1.0), 0.3)
    with placed((spot.x, spot.y, spot.z), 12, seed="ingot") as ingot:
        mill.ingot(0.38, 0.14, 0.08)
    with placed(seed="rubble"):
        island.rocks(
            [(x, y) for x, y in [(-2.5, 4.5), (-1.8, 3.2), (2.2, 3.0), (3.0, 5.2), (-3.2, 5.5)]], None, 0.4
        )
    light((hook.x + 0.05, hook.y - 0.15, hook.z), 55, (1.0, 0.62, 0.28), 0.08)
    light((hook.x + 1.5, hook.y - 1.5, hook.z + 0.5), 12, (1.0, 0.6, 0.3), 1.0)
    return SimpleNamespace(lantern=lantern, ingot=ingot)


@job
def chamber():
    """The chamber by the lantern's light, its darkness, the lantern's glow, the ingot."""
    model = build()
    chamber_camera()
    shoot = Shoot("island_mine_2", samples=16, **LOOK)
    base = shoot.background("images/scenes/scene_island_mine_2.jpg", hide=[model.ingot])
    shoot.cutout("images/items/item_aluminum_ingot.png", show=[model.ingot], over=base, reach=4)
    picture = base.picture.astype("f")
    k = shoot.output.pixels_per_unit
    h, w = picture.shape[:2]
    # The glow: the lantern's light a little brighter and warmer round it, which the game flickers.
    left, top = LANTERN[0] - GLOW_UNITS[0] / 2, LANTERN[1] - GLOW_UNITS[1] / 2
    x0, y0 = int(round(left * k)), int(round(top * k))
    pw, ph = int(round(GLOW_UNITS[0] * k)), int(round(GLOW_UNITS[1] * k))
    yy, xx = np.mgrid[0:ph, 0:pw]
    r = np.hypot(xx / pw - 0.5, yy / ph - 0.5) * 2
    lift = np.clip(1 - r, 0, 1) ** 2
    region = picture[y0 : y0 + ph, x0 : x0 + pw]
    glow = region * (1 + 0.6 * lift[..., None]) + np.float32([60, 30, 8]) * lift[..., None]
    name = "images/objects/obj_island_mine_2_lantern_glow.jpg"
    shoot.output.save(name, np.clip(glow + 0.5, 0, 255).astype("u1"))
    shoot.place(name, (left, top, left + GLOW_UNITS[0], top + GLOW_UNITS[1]))
    # The darkness: the chamber all but black, a faint grey from the passage the player came by.
    yy, xx = np.mgrid[0:h, 0:w] + 0.5
    dim = np.clip(1.0 - np.hypot(xx / w - TUNNEL[0] / 1024, yy / h - 0.6) * 2.4, 0, 1) ** 2
    dark = ndimage.gaussian_filter(picture, (3 * k, 3 * k, 0)) * (0.04 + 0.1 * dim)[..., None]
    # The lantern's brass and glass catch that faint light: a shape to reach for in the dark, cold and unlit.
    rx, ry = GLOW_UNITS[0] * k * 0.2, GLOW_UNITS[1] * k * 0.3
    near = np.clip(1 - np.hypot((xx - LANTERN[0] * k) / rx, (yy - LANTERN[1] * k) / ry), 0, 1) ** 0.6
    grey = np.minimum(picture.mean(2, keepdims=True), 140) * np.float32([0.8, 0.86, 1.0])
    dark = dark * (1 - near[..., None]) + grey * 0.4 * near[..., None]
    shoot.output.save(
        "images/objects/obj_island_mine_2_room_black.png",
        np.dstack([np.clip(dark, 0, 255).astype("u1"), np.full((h, w), 255, "u1")]),
    )
    shoot.place("images/objects/obj_island_mine_2_room_black.png", (0, 0, 1024, 768))
    shoot.box("lantern", model.lantern, margin=14)
    shoot.box("ingot", model.ingot, margin=16)
    shoot.box("tunnel", (TUNNEL[0] - 95, TUNNEL[1] - 190, TUNNEL[0] + 95, TUNNEL[1] + 190))
    shoot.write_places()


@job
def items():
    """The ingot alone, for the satchel."""
    with placed(seed="ingot") as ingot:
        mill.ingot()
    still_life("images/item_thumbs/aluminum_ingot.jpg", ingot, turn=-25, elevation=35)
