"""The mine's last chamber: a low cavern hewn in the rock, the passage back opening in the middle of its far
wall, where the track from the first tunnel ends at a buffer. An old lantern hangs from a spike in the left
wall; the miners' leavings stand about: a crate and a barrel at the left, a sack and a pick by the timbers,
and on a ledge at the right a bar of aluminium, the vein's pale metal cast long ago.

Lit, the lantern throws a warm light over it all. Unlit, the chamber is its own render: the lantern cold and
the only light a grey seep from the passage, so the shapes of the room barely show, the lantern's glass and
brass catch what little there is, and the darkness reads as the want of a light, not as a blank screen.
"""

import shutil
from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.items import still_life
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import island
from kit.props import lighthouse_coast as coast
from kit.props import mill
from kit.recipe import job
from kit.shapes import ball, box, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
LANTERN = (285, 285)
INGOT = (720, 445)
TUNNEL = (515, 310)
GLOW_UNITS = (200, 200)
EYE = 1.6
LOOK = dict(exposure=1.45, bloom=0.16)
DARK_LOOK = dict(exposure=0.85, bloom=0.05, vignette=0.35)
DARK = "images/objects/obj_island_mine_2_room_black.png"


def chamber_camera():
    return camera((0, 0, EYE), turn=0, focal=700, horizon=300)


def pick(length=0.85):
    """A miner's pick: an ash haft along +z from the origin, an iron head across its top."""
    tube([(0, 0, 0), (0, 0, length)], 0.018, materials.oak(), 0, 8)
    tube(
        [(-0.26, 0, length - 0.05), (0, 0, length + 0.02), (0.26, 0, length - 0.05)],
        0.022,
        mill.black_iron(),
        2,
        8,
    )


def leavings(floor):
    """What the miners left about the chamber, clear of the lantern, the passage and the ingot's ledge."""

    def ground_at(x, y):
        return (x, y, float(floor(np.array(x), np.array(y))))

    with placed(ground_at(-2.9, 4.3), 18, seed="crate"):
        coast.crate(0.62)
    with placed(ground_at(-2.0, 5.0), seed="barrel"):
        coast.barrel(0.8)
    with placed(ground_at(-1.35, 5.6), -20, seed="sack"):
        mill.sack(0.55, 0.42, slump=0.3)
    with placed(ground_at(1.35, 5.75), tilt=-14, seed="pick"):
        pick()
    # The track from the first tunnel comes out of the passage and ends at a timber buffer.
    with placed((at(TUNNEL[0], 0, depth=6.0).x, 3.6, 0.02), seed="track"):
        mill.rails(2.5)
        wood = materials.weathered_wood()
        for x in (-0.32, 0.32):
            box(x - 0.06, x + 0.06, 0.02, 0.14, 0.0, 0.3, wood, 0.01)
        box(-0.45, 0.45, -0.04, 0.1, 0.18, 0.3, wood, 0.015)


def build():
    chamber_camera()
    sky([(0.01, 0.01, 0.012)] * 2)
    rock = materials.rock()
    with placed((0, 6.5, 0), 180, seed="chamber"):
        island.cave_vault(7.5, 3.4, 8, 0.45, material=rock)
    with placed(seed="end wall"):
        coast.cliff_face(-6, 6, -0.5, 3.8, 6.4, rock, seed=5, ragged=False, strata=0.3)
    floor = island.rolling(None, 0.06, seed="floor")
    with placed(seed="floor"):
        island.ground(-6, 6, 0.5, 7, floor, materials.earth())
    # The passage back, dark, in the middle of the far wall.
    tunnel = at(TUNNEL[0], TUNNEL[1] + 150, depth=6.0)
    with placed((tunnel.x, 6.0, 0), seed="passage"):
        box(-0.9, 0.9, 0.0, 3, -0.1, 2.3, materials.surface((0.004, 0.004, 0.004), 0.95), 0)
        island.timber_set(1.9, 2.3, 0.18)
    leavings(floor)
    # The chamber's timbering: a set of props and a cap under the roof near the eye, framing the far wall,
    # with boards laid over the cap against the rock.
    with placed((0, 3.6, float(floor(np.array(0.0), np.array(3.6)))), seed="timbering"):
        wood = mill.oak_beams()  # dark with age and the damp
        island.timber_set(4.9, 2.55, 0.22, wood)
        for number, x in enumerate(np.linspace(-2.2, 2.2, 9)):
            lift = 0.015 * (number % 2)
            box(x - 0.23, x + 0.23, -0.12, 0.4, 2.775 + lift, 2.815 + lift, wood, 0.01)
    hook = at(*LANTERN, depth=4.2)
    tube(
        [(hook.x - 0.35, hook.y, hook.z + 0.42), (hook.x, hook.y, hook.z + 0.4)],
        0.015,
        mill.black_iron(),
        0,
        6,
    )
    with placed((hook.x, hook.y, hook.z - 0.15), seed="lantern") as lantern:
        mill.lantern(lit=False)
    # The flame and the light it gives, shown only in the lit chamber.
    with placed((hook.x, hook.y, hook.z - 0.15), seed="flame") as flame:
        ball((0, 0, 0.12), (0.015, 0.015, 0.03), materials.wick_flame())
        light((0.05, -0.15, 0.15), 110, (1.0, 0.62, 0.28), 0.08)
        light((1.5, -1.5, 0.65), 30, (1.0, 0.6, 0.3), 1.0)
        light((3.2, 0.2, 1.2), 18, (1.0, 0.66, 0.36), 1.5)
    spot = at(*INGOT, depth=4.4)
    with placed((spot.x + 0.05, spot.y + 0.4, 0), seed="ledge"):
        island.boulder((1.5, 1.3, spot.z * 1.6), rock, sink=0.5)
    box(spot.x - 0.45, spot.x + 0.5, spot.y - 0.25, spot.y + 0.6, spot.z - 0.25, spot.z, rock, 0.08)
    with placed(seed="ingot light") as ingot_light:
        light((spot.x - 0.3, spot.y - 0.7, spot.z + 0.7), 30, (1.0, 0.9, 0.8), 0.3)
        # Behind it and above, where the bar's top face mirrors towards the eye: the metal gleams.
        light((spot.x + 0.5, spot.y + 1.4, spot.z + 0.9), 25, (1.0, 0.92, 0.82), 0.6)
    with placed((spot.x, spot.y, spot.z), 12, seed="ingot") as ingot:
        mill.ingot(0.38, 0.14, 0.08)
    with placed(seed="rubble"):
        island.rocks(
            [(x, y) for x, y in [(-2.5, 4.5), (-1.8, 3.2), (2.2, 3.0), (3.0, 5.2), (-3.2, 5.5)]], None, 0.4
        )
    # The grey of the day, a long way back, seeping out of the passage: the dark chamber's only light.
    with placed(seed="seep") as seep:
        light((tunnel.x, 5.85, 1.4), 40, (0.62, 0.72, 0.95), 1.6, towards=(tunnel.x - 0.6, 1.0, 0.4))
        light((hook.x + 0.7, hook.y - 1.0, hook.z + 0.3), 2.5, (0.7, 0.8, 1.0), 0.3)
    seep.hide()
    return SimpleNamespace(lantern=lantern, flame=flame, ingot=ingot, ingot_light=ingot_light, seep=seep)


def glow_patch(shoot, picture):
    """The lantern's light a little brighter and warmer round it, which the game flickers."""
    k = shoot.output.pixels_per_unit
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


@job
def chamber():
    """The chamber by the lantern's light, the same chamber unlit, the lantern's glow, the ingot."""
    model = build()
    chamber_camera()
    shoot = Shoot("island_mine_2", samples=16, **LOOK)
    base = shoot.background("images/scenes/scene_island_mine_2.jpg", hide=[model.ingot])
    shoot.cutout("images/items/item_aluminum_ingot.png", show=[model.ingot], over=base, reach=4)
    glow_patch(shoot, base.picture.astype("f"))
    shoot.box("lantern", model.lantern, margin=14)
    shoot.box("ingot", model.ingot, margin=16)
    shoot.box("tunnel", (TUNNEL[0] - 95, TUNNEL[1] - 190, TUNNEL[0] + 95, TUNNEL[1] + 190))

    # The darkness, laid whole over the chamber until the lantern is lit.
    for group in (model.flame, model.ingot_light):
        group.hide()
    model.seep.show()
    dark = Shoot("island_mine_2", samples=16, **DARK_LOOK)
    unlit = dark.background(DARK, hide=[model.ingot])
    opaque = np.full(unlit.picture.shape[:2], 255, "u1")
    shoot.output.save(DARK, np.dstack([unlit.picture, opaque]))
    shoot.place(DARK, (0, 0, 1024, 768))
    shutil.rmtree(dark.scratch, ignore_errors=True)
    shoot.write_places()


@job
def items():
    """The ingot alone, for the satchel."""
    with placed(seed="ingot") as ingot:
        mill.ingot()
    still_life("images/item_thumbs/aluminum_ingot.jpg", ingot, turn=-25, elevation=35)
