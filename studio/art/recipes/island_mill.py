"""Inside the mill: a rubble-stone room under the loft's joists, lit by the doorway to the creek at the back
right and a lantern in the left corner. The water wheel's axle comes through the left wall behind the large
cogwheel, under which the millstones sit on their timber stage with the hopper over them; a train of smaller
cogs and the wheel carry the drive across the back wall to the press, which stands in the middle on its stone
bed with the star-shaped mould, its lever at its right. The oars lean by the doorway, out to the boat.

Everything that turns or moves is the game's: the gears, the wheel, the lever and the press top are cut-outs
centred where they turn, and nothing of the model stands in front of a wheel, since a turning cut-out would
carry it round; the ingot and the star are patches on the bed; the glow and the steam are drawn over the
lowered press. The close-up of the press is the same model from a camera zoomed four times about the press's
focus; the wheel's picture is the same wheel as the one outside, shot alone.
"""

from types import SimpleNamespace

import numpy as np
from scipy import ndimage

from kit import materials
from kit.items import still_life
from kit.lights import light, sky
from kit.output import Shoot, centred_cutout
from kit.props import island_house
from kit.props import island_interior as inside
from kit.props import lighthouse_coast as coast
from kit.props import mill
from kit.recipe import job
from kit.materials import surface
from kit.shapes import box, lathe, sheet, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game, in content units.
PRESS_FOCUS = (469, 395)  # the slot on the press bed, which the game zooms into four times
ZOOM = 4
PRESS_TOP_UP = 117  # the press top's middle at rest; it comes down to 217
PRESS_STROKE = 100
LARGE_GEAR = (190, 215)
GEAR_1 = (330, 300)
GEAR_2 = (640, 215)
SMALL_WHEEL = (775, 290)
SMALL_WHEEL_UNITS = 120  # drawn this size here; the picture is the outside wheel's
LEVER_HINGE = (560, 432)
LEVER_UNITS = 190
DEPTH = 4.0  # the press's plane
FOCAL, HORIZON, EYE = 760, 300, 1.6
LOOK = dict(exposure=0.85, bloom=0.1)
WHEEL_PIXELS = 450  # the wheel's own picture, 300 units


def mill_camera():
    return camera((0, 0, EYE), turn=0, focal=FOCAL, horizon=HORIZON)


def press_camera():
    """Four times closer about the press's focus, from the same eye: turned and its lens shifted until the
    focus lands in the middle of the screen."""
    mill_camera()
    target = at(*PRESS_FOCUS, depth=DEPTH)
    focal, turn, horizon = FOCAL * ZOOM, 0.0, 384.0
    for _ in range(6):
        camera((0, 0, EYE), turn, focal, horizon)
        sx, sy = screen(target)
        camera((0, 0, EYE), turn + 0.5, focal, horizon)
        moved = (screen(target)[0] - sx) / 0.5  # screen units per degree of turn
        turn -= (sx - 512) / moved
        horizon += 384 - sy
    camera((0, 0, EYE), turn, focal, horizon)


OARS = (900, 370)
# The small window in the back wall beside the press, clear of the gears and the wheel, which turn over
# nothing (left, top, right, bottom in content units): the day through it lights the press's bed.
WINDOW = (
    586,
    292,
    676,
    398,
)  # where the oars lean, beside the doorway: clear of the gears, which turn over nothing


def mill_window(x0, x1, sill, head, wall, wood):
    """The window in the back wall at y = `wall`: an oak lintel and sill in its deep reveal, a small-paned
    casement thrown open, the sunny bank beyond, and the day falling in across the press's bed."""
    box(x0 - 0.12, x1 + 0.12, wall - 0.04, wall + 0.22, head, head + 0.14, wood, 0.015)
    box(x0 - 0.06, x1 + 0.06, wall - 0.08, wall + 0.3, sill - 0.06, sill, wood, 0.012)
    view = sheet(x0 - 0.8, x1 + 0.8, sill - 0.6, head + 0.6, wall + 1.4, inside.outside_view())
    view.visible_shadow = False
    frame = surface([(0.07, 0.05, 0.035), (0.13, 0.09, 0.06)], 0.7, (2, 2, 20), 3)
    width = x1 - x0
    with placed((x1 - 0.02, wall + 0.05, 0), turn=-75):  # the leaf, opened in against the reveal
        for a, b in ((0.0, 0.035), (width - 0.035, width)):
            box(-b, -a, -0.02, 0.02, sill, head, frame, 0.004)
        for z0, z1 in ((sill, sill + 0.04), (head - 0.04, head)):
            box(-width, 0, -0.02, 0.02, z0, z1, frame, 0.004)
        for z in np.linspace(sill, head, 4)[1:-1]:
            box(-width, 0, -0.01, 0.01, z - 0.008, z + 0.008, frame, 0.003)
        box(-width / 2 - 0.008, -width / 2 + 0.008, -0.01, 0.01, sill, head, frame, 0.003)
        box(-width, 0, -0.003, 0.003, sill, head, materials.glass(), 0)
    middle = ((x0 + x1) / 2, wall + 0.45, (sill + head) / 2)
    light(middle, 45, inside.SKYLIGHT, width, towards=(middle[0] - 0.6, wall - 3, 0.6), spread=120)


def build():
    mill_camera()
    sky([(0.75, 0.85, 1.0), (0.45, 0.62, 0.92)])
    back, left, right, front = 5.2, -3.1, 3.6, 1.0
    stone = mill.rubble_wall(
        [(0.17, 0.12, 0.075), (0.31, 0.23, 0.14), (0.23, 0.19, 0.14), (0.36, 0.28, 0.18), (0.19, 0.16, 0.13)]
    )
    wood = mill.oak_beams()
    with placed(seed="floor"):
        inside.floor(left - 0.2, right + 0.2, front, back, "flags")
    # The loft floor overhead on its joists, the joists running back to a beam on the back wall.
    box(left - 0.2, right + 0.2, front, back + 0.4, 3.45, 3.6, wood, 0.02)
    for x in np.arange(left + 0.25, right, 0.75):
        box(x - 0.09, x + 0.09, front, back, 3.2, 3.45, wood, 0.015)
    box(left, right, back - 0.3, back, 2.95, 3.2, wood, 0.02)
    # Rubble walls of the old stone, bare inside.
    # The back wall, in pieces round its window (its stone runs on across them: it is laid in world space).
    upper, lower = at(*WINDOW[:2], y=back), at(*WINDOW[2:], y=back)
    wx0, wx1, sill, head = upper.x, lower.x, lower.z, upper.z
    box(left - 0.5, wx0, back, back + 0.4, -0.1, 3.7, stone, 0.02)
    box(wx1, 2.5, back, back + 0.4, -0.1, 3.7, stone, 0.02)
    box(wx0, wx1, back, back + 0.4, -0.1, sill, stone, 0.02)
    box(wx0, wx1, back, back + 0.4, head, 3.7, stone, 0.02)
    mill_window(wx0, wx1, sill, head, back, wood)
    box(left - 0.4, left, front, back, -0.1, 3.7, stone, 0.02)
    box(right, right + 0.4, front, back + 0.45, -0.1, 3.7, stone, 0.02)
    # Timber framing: corner posts and a post by the doorway, with braces under the beam.
    for x in (left + 0.12, 2.25):
        box(x - 0.12, x + 0.12, back - 0.26, back, 0, 2.95, wood, 0.02)
        for side in (-1, 1):
            if x + side * 0.6 < left:
                continue
            tube(
                [(x + side * 0.1, back - 0.14, 2.35), (x + side * 0.62, back - 0.14, 2.96)], 0.06, wood, 0, 6
            )
    # The doorway to the creek in the back corner, and the sunlit day beyond it.
    door_x0, door_x1, door_top = 2.75, right + 0.05, 2.2
    box(2.5, 2.75, back - 0.05, back + 0.45, -0.1, 3.7, stone, 0.02)
    box(door_x0, door_x1, back - 0.05, back + 0.45, door_top + 0.22, 3.7, stone, 0.02)
    box(door_x0 - 0.1, door_x1, back - 0.12, back + 0.45, door_top, door_top + 0.22, wood, 0.02)
    box(door_x0 - 0.12, door_x1, back - 0.3, back + 0.45, -0.03, 0.04, island_house.old_stone(), 0.02)
    # Beyond the doorway, the sunlit bank of the creek.
    outside_ground = materials.shore_ground(-5)
    box(1.5, 12, back + 0.45, 40, -0.2, 0.0, outside_ground, 0)
    with placed((7.5, 10, 0), seed="outside shrub"):
        coast.shrubs(
            6, lambda rng: (rng.uniform(-1.2, 1.2), rng.uniform(-1.5, 2.5), 0), materials.leaves(), seed=3
        )
    # The sun falls in through the doorway and across the flags.
    light((door_x0 + 3, back + 6, 9), 8.0, (1.0, 0.86, 0.66), 0.02, (0.6, 2.6, 0), kind="SUN")
    light((door_x0 + 0.4, back + 0.3, 1.4), 170, (0.95, 0.95, 1.0), 0.9, (-0.5, 4.6, 1.6))
    # The soft light the day gives the room, and the lantern hung by the stones.
    light((0.5, 1.2, 2.6), 40, (1.0, 0.8, 0.6), 2.5, (0, back, 1.2))
    lamp = at(40, 262, y=back - 0.45)
    with placed((lamp.x, lamp.y, lamp.z - 0.34), seed="lantern"):
        mill.lantern(lit=True)
    box(
        left, lamp.x + 0.01, lamp.y - 0.01, lamp.y + 0.01, lamp.z + 0.02, lamp.z + 0.045, mill.black_iron(), 0
    )
    light((lamp.x + 0.05, lamp.y - 0.1, lamp.z - 0.22), 45, (1.0, 0.66, 0.34), 0.05)

    # The millstones on their stage under the great cog, the hopper over them, sacks beside.
    with placed((-1.85, 4.1, 0), seed="hurst"):
        mill.hurst(1.7, 1.5, 0.45)
        with placed((0, 0, 0.45), seed="stones"):
            mill.millstones(0.55)
            with placed((0, 0, 0.36), seed="hopper"):
                mill.hopper(top=0.5, bottom=0.12, height=0.3, legs=0.2)
        # The meal spout from under the bed, and a sack filling below it.
        tube([(0.3, -0.7, 0.35), (0.32, -0.95, 0.22)], 0.06, wood, 0, 6)
        with placed((0.34, -1.05, 0), 10, seed="filling sack"):
            mill.sack(0.62, 0.42)
    with placed((-1.45, 3.1, 0), 25, seed="sack 1"):
        mill.sack(0.5, 0.4, slump=4)
    # The great axle from the wheel outside, through the left wall to the large cog.
    shaft = at(*LARGE_GEAR, y=back - 0.35)
    # It runs behind the cog's face, so that nothing stands in front of a wheel the game turns.
    mill.bound_shaft((left - 0.3, back - 0.16, shaft.z), (shaft.x, back - 0.16, shaft.z), 0.1, 2)
    box(left + 0.05, left + 0.35, back - 0.3, back, shaft.z - 0.32, shaft.z - 0.1, wood, 0.02)
    with placed((0.95, 3.25, 0), 12, seed="crate"):
        coast.crate(0.55)
    with placed((0.42, 3.0, 0), -20, seed="sack 3"):
        mill.sack(0.5, 0.4, slump=-4)

    # The press in the middle, its bed's mould at the focus.
    mould = at(*PRESS_FOCUS, depth=DEPTH)
    # The ram's foot stands a stroke above the mould, and comes down to just over it.
    stroke = PRESS_STROKE * DEPTH / FOCAL
    with placed((mould.x, mould.y, mould.z - 1.0), seed="press"):
        ram = mill.press(
            ram_bottom=1.0 + 0.05 + stroke,
            width=1.0,
            bed_top=0.959,
            foot=-0.4 - (mould.z - 1.0),
            stroke=stroke,
        )
    # The day through the window falls across the bed from behind, so the plate and its mould catch the
    # eye; a little light from the room's side keeps the front of the press from going black.
    window_middle = (upper.x + lower.x) / 2
    light(
        (window_middle + 0.5, back + 1.1, 1.7),
        40,
        (1.0, 0.9, 0.74),
        0.25,
        (mould.x, mould.y, mould.z),
        spread=20,
    )
    light(
        (mould.x + 0.2, mould.y - 0.9, mould.z + 1.5),
        4,
        (1.0, 0.88, 0.72),
        0.3,
        (mould.x, mould.y, mould.z),
        spread=35,
    )
    with placed((mould.x - 0.03, mould.y - 0.04, mould.z + 0.006), 8, seed="ingot") as ingot:
        mill.ingot(0.26, 0.1, 0.05)
    with placed((mould.x, mould.y, mould.z - 0.004), seed="star") as star:
        mill.star(0.2)
    # The drive: the shaft through the left wall, the large cog, the train to the press's head.
    cogs = []
    for name, centre, radius, teeth in [
        ("large gear", LARGE_GEAR, 0.62, 28),
        ("gear 1", GEAR_1, 0.26, 12),
        ("gear 2", GEAR_2, 0.4, 18),
    ]:
        point = at(*centre, y=back - 0.35)
        with placed((point.x, point.y, point.z), seed=name) as cog:
            mill.cog(radius, teeth)
        cogs.append((name, centre, cog))
        box(point.x - 0.06, point.x + 0.06, point.y, back, point.z - 0.06, point.z + 0.06, mill.black_iron())
    # The small wheel is the game's picture; here only its axle stands out of the wall.
    wheel_point = at(*SMALL_WHEEL, y=back - 0.35)
    box(
        wheel_point.x - 0.08,
        wheel_point.x + 0.08,
        wheel_point.y,
        back,
        wheel_point.z - 0.08,
        wheel_point.z + 0.08,
        mill.black_iron(),
    )
    shaft = at(*LARGE_GEAR, y=back - 0.35)
    tube([(left, shaft.y, shaft.z), (shaft.x, shaft.y, shaft.z)], 0.09, wood, 0, 10)
    # The lever's bracket on the press's right post, and the lever, level.
    hinge = at(*LEVER_HINGE, depth=DEPTH - 0.3)
    box(
        hinge.x - 0.12,
        hinge.x + 0.02,
        hinge.y,
        hinge.y + 0.2,
        hinge.z - 0.14,
        hinge.z + 0.14,
        mill.black_iron(),
        0.01,
    )
    lathe([0.05, -0.06, 0.05, 0.04, 0, 0.04], mill.black_iron(), (hinge.x, hinge.y - 0.02, hinge.z), tilt=90)
    length = LEVER_UNITS * (DEPTH - 0.3) / FOCAL
    with placed((hinge.x, hinge.y - 0.08, hinge.z), seed="lever") as lever:
        mill.lever(length)
    # The oars lean on the wall beside the doorway, out to the boat.
    foot = at(OARS[0] - 20, 548, y=back - 0.3)
    with placed((foot.x, back - 0.05, 0), 0, seed="oars") as oars:
        mill.leaning_oars()
    light((foot.x + 0.1, back - 1.0, 2.0), 25, (1.0, 0.9, 0.75), 0.4, (foot.x + 0.1, back, 1.6))
    return SimpleNamespace(ram=ram, ingot=ingot, star=star, cogs=cogs, lever=lever, oars=oars)


def steam_puff(width_units, height_units, pixels_per_unit, seed=3):
    """A soft billow of steam, white at its heart and thinning to nothing at its edges (RGBA)."""
    w, h = int(width_units * pixels_per_unit), int(height_units * pixels_per_unit)
    rng = np.random.default_rng(seed)
    yy, xx = np.mgrid[0:h, 0:w]
    u, v = (xx / w - 0.5) * 2, (yy / h - 0.55) * 2
    body = np.zeros((h, w), "f")
    for _ in range(14):
        cx, cy, r = rng.uniform(-0.5, 0.5), rng.uniform(-0.4, 0.35), rng.uniform(0.25, 0.5)
        body = np.maximum(body, np.clip(1 - ((u - cx) ** 2 + (v - cy) ** 2) / r**2, 0, 1))
    detail = sum(ndimage.gaussian_filter(rng.random((h, w)), s) * (s / 4) for s in (3, 7, 15))
    detail = (detail - detail.min()) / (np.ptp(detail) + 1e-6)
    alpha = np.clip(ndimage.gaussian_filter(body, 6) * (0.55 + 0.6 * detail) - 0.1, 0, 0.85)
    shade = 0.78 + 0.22 * np.clip(1 - (v + 0.4), 0, 1)
    colour = np.dstack([shade * 236, shade * 232, shade * 226])
    return np.dstack([colour, alpha * 255]).clip(0, 255).astype("u1")


def glow_patch(width_units, height_units, pixels_per_unit):
    """The heat of the press's stroke: an orange bloom brightest along its lower edge (RGBA)."""
    w, h = int(width_units * pixels_per_unit), int(height_units * pixels_per_unit)
    yy, xx = np.mgrid[0:h, 0:w]
    u, v = (xx / w - 0.5) * 2, (yy / h - 0.8) * 2.2
    alpha = np.clip(1 - (u**2 + v**2), 0, 1) ** 1.6 * 0.9
    colour = np.dstack([np.full((h, w), 255.0), 140 + 80 * alpha, 40 + 60 * alpha])
    return np.dstack([colour, alpha * 255]).clip(0, 255).astype("u1")


@job
def room():
    """The mill, its moving parts, the ingot and star on the bed, the glow and the steam."""
    model = build()
    mill_camera()
    shoot = Shoot("island_mill", samples=16, **LOOK)
    hidden = [model.ingot, model.star, model.ram, model.lever, model.oars, *[c for _, _, c in model.cogs]]
    base = shoot.background("images/scenes/scene_island_mill.jpg", hide=hidden)
    for name, centre, cog in model.cogs:
        path = (
            "images/objects/obj_island_mill_"
            + name.replace("large gear", "gear_large").replace(" ", "_")
            + ".png"
        )
        _, placed_at = centred_cutout(shoot, path, centre, show=[cog], over=base, reach=6, shadow=False)
        shoot.place(path, placed_at)
    half = SMALL_WHEEL_UNITS / 2
    shoot.place(
        "images/objects/obj_island_mill_wheel.png",
        (SMALL_WHEEL[0] - half, SMALL_WHEEL[1] - half, SMALL_WHEEL[0] + half, SMALL_WHEEL[1] + half),
    )
    # The press top centred where the game holds it at rest.
    _, placed_at = centred_cutout(
        shoot,
        "images/objects/obj_island_mill_press_top.png",
        (PRESS_FOCUS[0], PRESS_TOP_UP),
        show=[model.ram],
        over=base,
        reach=4,
        shadow=False,
    )
    shoot.place("images/objects/obj_island_mill_press_top.png", placed_at)
    _, placed_at = centred_cutout(
        shoot,
        "images/objects/obj_island_mill_lever.png",
        (LEVER_HINGE[0] + LEVER_UNITS / 2, LEVER_HINGE[1]),
        show=[model.lever],
        over=base,
        reach=4,
        shadow=False,
    )
    shoot.place("images/objects/obj_island_mill_lever.png", placed_at)
    shoot.patch("images/objects/obj_island_mill_ingot.jpg", show=[model.ingot], reach=6)
    shoot.patch("images/objects/obj_island_mill_star.jpg", show=[model.star], reach=6)
    shoot.patch("images/items/item_oars.jpg", show=[model.oars], tight=True)
    k = shoot.output.pixels_per_unit
    # The glow and the steam over the lowered press: the press top's foot comes down to just above the bed.
    glow_name = "images/objects/obj_island_mill_press_top_glow.png"
    shoot.output.save(glow_name, glow_patch(140, 60, k))
    foot = PRESS_FOCUS[1] - 12
    shoot.place(glow_name, (PRESS_FOCUS[0] - 70, foot - 50, PRESS_FOCUS[0] + 70, foot + 10))
    smoke = "images/objects/obj_island_mill_smoke.png"
    shoot.output.save(smoke, steam_puff(240, 180, k))
    shoot.place(smoke, (PRESS_FOCUS[0] - 120, foot - 170, PRESS_FOCUS[0] + 120, foot + 10))
    shoot.box(
        "lever",
        (LEVER_HINGE[0] - 10, LEVER_HINGE[1] - 70, LEVER_HINGE[0] + LEVER_UNITS + 10, LEVER_HINGE[1] + 60),
    )
    shoot.box("press", (PRESS_FOCUS[0] - 110, 130, PRESS_FOCUS[0] + 110, PRESS_FOCUS[1] + 60))
    shoot.write_places()


@job
def wheel():
    """The mill's wheel alone, face on, lit from the front: turned inside, and squeezed side-on outside."""
    mill_camera()
    sky([(0.5, 0.55, 0.6)] * 2)
    with placed((0, 6, 1.6), seed="wheel") as made:
        mill.water_wheel(1.6)
    light((0, 0, 3), 330, (1.0, 0.95, 0.88), 3, (0, 6, 1.6))
    light((-3, 2, 4), 110, (0.9, 0.95, 1.0), 3, (0, 6, 1.6))
    units = WHEEL_PIXELS / 1.5
    focal = units / (3.5 / 6)
    camera((0, 0, 1.6), focal=focal, horizon=384)
    shoot = Shoot("island_mill_wheel", samples=16, **LOOK)
    rgba = shoot.sprite()
    k = shoot.output.pixels_per_unit
    half = int(units / 2 * k)
    crop = rgba[int(384 * k) - half : int(384 * k) + half, int(512 * k) - half : int(512 * k) + half]
    shoot.output.save("images/objects/obj_island_mill_wheel.png", np.ascontiguousarray(crop))
    del made


@job
def press():
    """The press's close-up: the bed and its mould, the ingot laid in, the star it makes."""
    model = build()
    press_camera()
    shoot = Shoot("island_mill_press", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_mill_press.jpg", hide=[model.ingot, model.star])
    shoot.patch("images/objects/obj_island_mill_press_ingot.jpg", show=[model.ingot], reach=10)
    shoot.patch("images/items/item_aluminum_star.jpg", show=[model.star], tight=True)
    shoot.box("slot", (112, 120, 912, 580))
    shoot.write_places()


@job
def items():
    """The oars and the star alone, for the satchel."""
    with placed(seed="oars") as oars:
        mill.leaning_oars()
    still_life("images/item_thumbs/oars.jpg", oars, turn=-30, elevation=45)
    oars.hide()
    with placed(seed="star") as star:
        mill.star(0.2)
    still_life("images/item_thumbs/aluminum_star.jpg", star, turn=-10, elevation=60)
