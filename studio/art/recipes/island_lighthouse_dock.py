"""The lighthouse dock: a stone quay below the headland where the lighthouse stands, a rowboat moored in the
bright water at the lower right, a small stone shed on the quay whose door carries the tile puzzle, and
stone steps at the lower left going back up to the lighthouse path. And the shed door's close-up.

The boat and its oars are cut-outs the game rocks about the boat's middle; the closed shed door is a patch
over the shed standing open on its tools, which are item pictures beneath the door. Each of the door's sixteen
tiles, turned either way, is cut from a render of the door in the dock's own light, so that the game lays the
door's turns over the closed door as the close-up left them and they sit in the sun, shade and haze of the
blank tiles round them.
"""

from types import SimpleNamespace

import numpy as np
from mathutils import Vector
from scipy import ndimage

from kit.lights import light, sky
from kit.output import Shoot
from kit.props import dock_shed_tiles as shed_tiles
from kit.props import lighthouse_coast as coast
from kit.props import lighthouse_quay as quay
from kit.props.lighthouse import lighthouse
from kit.recipe import job
from kit.materials import iron, surface
from kit.shapes import box, prism, sheet, tube
from kit.view import at, bounds, camera
from kit.world import placed

# Fixed by the game, in content units.
BOAT_AT_REST = (840, 600)  # the boat's middle, about which it rocks
SHED_TILES_CENTRE = (680, 242)  # the middle of the door's tile grid, where the turned tiles are laid
WATER = (900, 430)
WATER_SIZE = (240, 70)
LOOK = dict(exposure=0.6, haze=((0.55, 0.66, 0.8), 1400), bloom=0.05)
TURNED_TILE = "images/objects/obj_island_lighthouse_dock_shed_tile_{number}_{face}.jpg"
CLOSE_LOOK = dict(exposure=0.7)


def dock_camera():
    return camera((0, 0, 3.0), turn=0, focal=760, horizon=250)


def sea():
    return surface(
        [(0.004, 0.035, 0.07), (0.012, 0.07, 0.11)],
        0.12,
        (0.5, 1.5, 1),
        5,
        bump=0.05,
        specular=0.5,
        world_space=True,
    )


def hill(x, y, top):
    """The headland behind the quay, rising gently to the left towards the lighthouse's brow."""
    across = np.clip((-6 - x) / 18, 0, 1)
    back = np.clip((y - 15) / 45, 0, 1)
    ripple = 0.4 * np.sin(x * 0.31) * np.cos(y * 0.23)
    rise = (across * back) ** 1.1
    return top - 0.05 + 4.5 * rise * rise * (3 - 2 * rise) + ripple * rise


def tiled_roof(shed, floor):
    """Gives the shed (built at the origin of the current placement, its floor at height `floor`) a lean-to
    roof of clay tiles falling to the front, in place of the one it is built with: whatever stands above its
    walls' tops."""
    walls_top, pitch, overhang = 2.3, 26, 0.32
    for made in shed:
        top = max((made.matrix_world @ Vector(corner)).z for corner in made.bound_box)
        if made.type == "MESH" and top > floor + walls_top + 0.04:
            made.hide_render = True
    stone = next(made for made in shed if made.type == "MESH").data.materials[0]
    slope = np.tan(np.radians(pitch))
    run = 2.2 + overhang + 0.12

    def underside(y):
        return walls_top + 0.03 + (y + overhang) * slope

    for x in (-1.3, 1.3):  # the side walls carried up under the roof
        prism(
            [(0, walls_top - 0.01), (2.2, walls_top - 0.01), (2.2, underside(2.2)), (0, underside(0))],
            x - 0.1,
            x + 0.1,
            stone,
        )
    box(-1.4, 1.4, 2.0, 2.2, walls_top - 0.01, underside(2.2), stone, bevel=0.03)
    with placed((0, -overhang, walls_top + 0.04)):
        quay.tiled_roof(3.1, run / np.cos(np.radians(pitch)), pitch, seed=11)


def turned_tiles(face):
    """Every tile in the door's tray turned to `face`, laid a millimetre before the blank ones, with the
    tray's own glaze: the door rendered with these shows each tile's turned face in the dock's light."""
    half = 2 * coast.TILE_SIZE
    top = coast.DOOR_SIZE[1] - coast.PANEL_TOP
    pixels = int(coast.TILE_SIZE * 600)  # as the tray's picture is drawn
    faces = np.tile(coast.linear(shed_tiles.glazed_face(face, pixels)), (4, 4, 1))
    glaze = surface(picture=faces, roughness=0.35, specular=0.55)
    sheet(-half, half, top - 4 * coast.TILE_SIZE, top, shed_tiles.FACE_Y - 0.001, glaze)


def build():
    dock_camera()
    sky([(0.62, 0.74, 0.9), (0.3, 0.5, 0.85)])
    grass = surface([(0.03, 0.07, 0.015), (0.07, 0.13, 0.03), (0.05, 0.1, 0.02)], 0.95, 0.8, 6, bump=0.02)
    box(-4000, 4000, 0, 6000, -2, 0, sea(), bevel=0)

    # Where the game's fixed points put the shed and the boat.
    foot_screen_y = (
        SHED_TILES_CENTRE[1] + (coast.DOOR_SIZE[1] - coast.PANEL_TOP - 2 * coast.TILE_SIZE) * 760 / 16
    )
    foot = at(SHED_TILES_CENTRE[0], foot_screen_y, y=16)  # the shed door's foot, 16 m out
    upper = foot.z  # the upper quay the shed stands on
    lower = upper - 0.7  # the lower quay by the boat
    boat_middle = at(*BOAT_AT_REST, z=0.05)

    # The quays: the lower one along the boat, the upper one behind, each faced with dressed blocks in
    # courses and capped with coping along its edges; flagstones of every size between.
    edge = boat_middle.x - 1.9
    back = foot.x + 3.5  # the upper quay's edge on the water, beyond the shed
    stone = quay.quay_stone()
    hidden_core = surface((0.1, 0.09, 0.08), 0.95)
    box(-16, edge - 0.4, 1, 13.3, -2, lower - 0.2, hidden_core, bevel=0)
    box(-16, back - 0.4, 13.3, 24, -2, upper - 0.2, hidden_core, bevel=0)
    with placed(seed="quay walls"):
        quay.wall("y", 1, 13.1, edge, 0.5, -0.7, lower - 0.24, stone, 1, seed=1)
        quay.wall("x", -16, edge + 0.1, 13, 0.5, lower - 0.2, upper - 0.24, stone, -1, seed=2)
        quay.wall("x", edge - 0.4, back, 13, 0.5, -0.7, upper - 0.24, stone, -1, seed=3)
        quay.wall("y", 13, 24, back, 0.5, -0.7, upper - 0.24, stone, 1, seed=4)
    with placed(seed="coping"):
        quay.coping("y", 1, 13.05, edge, lower, stone, 1, seed=5)
        quay.coping("x", -16, back + 0.05, 13, upper, stone, -1, seed=6)
        quay.coping("y", 13.05, 24, back, upper, stone, 1, seed=7)
    with placed(seed="flagstones"):
        joints = quay.flags(
            -9.5, edge - 0.46, 1.5, 13 - 0.01, lower, stone, seed=8, rows=(0.4, 0.85), lengths=(0.4, 1.15)
        )
        quay.flags(-16, back - 0.46, 13.5, 24, upper, stone, seed=9, rows=(0.6, 1.1), lengths=(0.7, 1.6))

    def in_the_joints(rng):
        """Where damp lingers: along the foot of the wall behind, and where the flags' joints meet."""
        if rng.random() < 0.3:
            return rng.uniform(-9, edge - 0.6), 13 - rng.uniform(0.02, 0.08), lower
        return (*joints[rng.integers(len(joints))], lower)

    with placed(seed="moss"):
        quay.moss_cushions(70, in_the_joints, seed=13)
    coast.ground(np.linspace(-140, -4, 90), np.linspace(14, 200, 80), lambda x, y: hill(x, y, upper), grass)

    def on_the_hill(rng):
        x, y = rng.uniform(-70, -8), rng.uniform(18, 100)
        return x, y, hill(x, y, upper)

    with placed(seed="shrubs"):
        coast.shrubs(260, on_the_hill, coast.leaves(), seed=5)

    # Timber fenders where the boat lies, iron rings under the coping, bollards on it, a rope flaked down.
    with placed(seed="fenders"):
        for y in (boat_middle.y - 1.3, boat_middle.y + 0.2, boat_middle.y + 1.7, 4.0):
            quay.fender((edge, y, 0), lower + 0.12, 90)
        for x in (edge + 1.2, edge + 3.4, back - 1.0):  # and on the upper quay's face across the water
            quay.fender((x, 13, 0), upper + 0.1, 0)
    with placed(seed="mooring rings"):
        for x in (edge + 2.3, back - 2.2):
            quay.mooring_ring((x, 12.99, upper - 0.36), 0)
        with placed((edge - 0.25, boat_middle.y - 0.6, lower + 0.005), tilt=-90):  # one let into the coping
            quay.mooring_ring((0, 0, 0), 0)
    with placed(seed="bollards"):
        quay.bollard((edge - 0.3, boat_middle.y + 0.95, lower))
        quay.bollard((edge - 0.3, 9.6, lower))
        quay.bollard((back - 0.32, 15.2, upper), 0.45)
    with placed(seed="rope"):
        quay.rope_coil((edge - 1.0, boat_middle.y + 1.5, lower))

    # The steps up to the path at the lower left, rising to the left, with a wall behind them.
    with placed((-3.3, 6.6, lower + 1.2), -90, seed="steps") as way_up:
        quay.stone_steps(6, 1.5, 0.2, 0.36, stone, seed=10)
        quay.wall("y", -0.4, 2.4, -0.8, 0.25, -1.4, 0.3, stone, 1, seed=12)
    for number, (x, y, size) in enumerate(
        [(edge + 2.5, 16, 1.0), (foot.x + 5, 19, 1.4), (edge + 1.0, 3, 0.7)]
    ):
        coast.boulder((x, y, 0.1), (size, size * 0.8, size * 0.6), seed=number)

    # The shed on the upper quay, its door over the tools.
    with placed((foot.x, foot.y, upper), seed="shed") as shed:
        door = coast.shed()
        with placed(seed="shed tray") as tray:
            shed_tiles.tray()
        door.extend(tray)
    turned = {}
    for face in ("left", "right"):
        with placed((foot.x, foot.y, upper), seed=f"shed tiles {face}") as tiles:
            turned_tiles(face)
        turned[face] = tiles.hide()
    with placed((foot.x, foot.y, upper), seed="shed roof"):
        tiled_roof(shed, upper)
    with placed((foot.x, foot.y, upper), seed="shed tools"):
        saw, rope, key = coast.hung_tools()
        light((0, 1.2, 1.9), 12, (1.0, 0.85, 0.6), 0.2)  # a lantern inside, so the tools catch the light

    # Barrels and a crate by the shed, nets drying on the quay.
    with placed((foot.x - 2.4, foot.y + 0.4, upper), seed="barrels"):
        coast.barrel()
        with placed((0.7, 0.3, 0), 20):
            coast.barrel(0.8)
        with placed((-0.9, -0.6, 0), 12):
            coast.crate()
    with placed((edge - 1.4, 9.5, lower), 35, seed="crate by the water"):
        coast.crate(0.55)

    # The lighthouse on the headland, up at the left.
    with placed((-40, 110, hill(-40, 110, upper)), 20, seed="lighthouse"):
        lighthouse("shut")

    # The boat, its middle at the rest point, lying along the landing stage.
    with placed((boat_middle.x, boat_middle.y, 0.05), 78, seed="boat") as boat:
        coast.rowboat()
    with placed((boat_middle.x, boat_middle.y, 0.05), 78, seed="oars") as oars:
        coast.oars()

    light((-40, 30, 50), 4.0, (1, 0.95, 0.85), 0.02, (0, 0, 0), kind="SUN")
    return SimpleNamespace(
        door=door,
        turned=turned,
        saw=saw,
        rope=rope,
        key=key,
        boat=boat,
        oars=oars,
        foot=foot,
        way_up=way_up,
    )


def water_frames(shoot, background):
    """Four shimmer frames of the bay: the background's water with its glints moved."""
    k = shoot.output.pixels_per_unit
    w, h = WATER_SIZE
    left, top = WATER[0] - w / 2, WATER[1] - h / 2
    x0, y0 = int(round(left * k)), int(round(top * k))
    pw, ph = int(round(w * k)), int(round(h * k))
    patch = background[y0 : y0 + ph, x0 : x0 + pw, :3].astype("f")
    sea_mask = ndimage.gaussian_filter(((patch[..., 2] > patch[..., 0] + 6)).astype("f"), 2 * k)
    yy, xx = np.mgrid[0:ph, 0:pw] / np.array([ph, pw])[:, None, None]
    fade = np.clip(1 - np.hypot((xx - 0.5) / 0.5, (yy - 0.5) / 0.5), 0, 1) ** 1.5
    rng = np.random.default_rng(31)
    for number in range(4):
        sparkle = ndimage.gaussian_filter(rng.random((ph, pw)) ** 90, (0.35 * k, 1.1 * k)) * 22
        glint = np.clip(sparkle * sea_mask * fade, 0, 1)[..., None]
        picture = np.clip(patch + (np.array([255, 250, 235]) - patch) * glint + 0.5, 0, 255).astype("u1")
        name = f"images/objects/obj_island_lighthouse_dock_water_{number + 1}.jpg"
        shoot.output.save(name, picture)
        shoot.place(name, (left, top, left + w, top + h))


def turned_tile_pictures(shoot, model, closed):
    """Each tile of the closed door turned to each face, cut from the door rendered with all its tiles
    turned that way: its own square of the grid where the render put it, in whole pixels that abut its
    neighbours'."""
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = bounds(model.turned["left"], hidden_too=True)
    columns = [int(round((left + (right - left) * step / 4) * k)) for step in range(5)]
    rows = [int(round((top + (bottom - top) * step / 4) * k)) for step in range(5)]
    for face, tiles in model.turned.items():
        layer, *_ = shoot._state([model.door, tiles], [], closed, 2, list(tiles))
        for number in range(16):
            row, column = divmod(number, 4)
            x0, x1, y0, y1 = columns[column], columns[column + 1], rows[row], rows[row + 1]
            name = TURNED_TILE.format(number=number + 1, face=face)
            shoot.output.save(name, np.ascontiguousarray(layer.picture[y0:y1, x0:x1]))
            shoot.place(name, (x0 / k, y0 / k, x1 / k, y1 / k))


@job
def dock():
    """The dock with the open shed as its background, the closed door, the tools, the boat and its oars."""
    model = build()
    dock_camera()
    shoot = Shoot("island_lighthouse_dock", samples=16, **LOOK)
    base = shoot.background(
        "images/scenes/scene_island_lighthouse_dock.jpg",
        hide=[model.door, model.saw, model.rope, model.key, model.boat, model.oars],
    )
    for group, name in [(model.saw, "pole_saw"), (model.rope, "rope"), (model.key, "copper_key")]:
        shoot.patch(f"images/items/item_{name}.jpg", show=[group], over=base, tight=True)
    closed = shoot.patch(
        "images/objects/obj_island_lighthouse_dock_door_closed.jpg", show=[model.door], reach=4
    )
    turned_tile_pictures(shoot, model, closed)
    shoot.cutout("images/objects/obj_island_lighthouse_dock_boat.png", show=[model.boat], reach=20)
    shoot.cutout(
        "images/objects/obj_island_lighthouse_dock_boat_oars.png", show=[model.boat, model.oars], reach=4
    )
    water_frames(shoot, base.picture)
    shoot.box("shedDoor", model.door, margin=14)
    shoot.box("boatHull", model.boat, margin=6)
    shoot.box("wayToThePath", model.way_up, margin=10)
    shoot.write_places()


def close_camera(model):
    """Square on to the shed door, its tile grid filling the screen's middle 400 units."""
    tiles = model.foot.copy()
    tiles.z += coast.DOOR_SIZE[1] - coast.PANEL_TOP - 2 * coast.TILE_SIZE
    distance = 760 * coast.TILE_SIZE / 100
    camera((tiles.x, tiles.y - distance, tiles.z), turn=0, focal=760, horizon=384)


@job
def shed_puzzle():
    """The shed door close up, every tile blank in its tray; the tiles' two glazed faces and the turning
    shadow."""
    model = build()
    model.door.show()
    for group in (model.saw, model.rope, model.key, model.boat, model.oars):
        group.hide()
    close_camera(model)
    # The day's light from the open quay, far enough off to fall evenly on all sixteen tiles, so that a turned
    # tile, cut from the middle of the grid, matches the blank ones round it.
    light((model.foot.x - 4.5, model.foot.y - 9, model.foot.z + 9), 2700, (1, 0.96, 0.9), 6.0, model.foot)
    shoot = Shoot("island_lighthouse_dock_shed_puzzle", samples=16, **CLOSE_LOOK)
    base = shoot.background("images/scenes/scene_island_lighthouse_dock_shed_puzzle.jpg")
    k = shoot.output.pixels_per_unit
    tile = int(round(100 * k))
    # Each face is the rendered blank tile in the middle of the grid, carved: the light of the render,
    # the figure of the flat picture, so tiles and door agree.
    x0, y0 = int(round(462 * k - tile / 2)), int(round(334 * k - tile / 2))
    rendered = coast.linear(base.picture[y0 : y0 + tile, x0 : x0 + tile])
    blank = coast.linear(shed_tiles.glazed_face("blank", tile))
    for face in ("left", "right"):
        carved = coast.linear(shed_tiles.glazed_face(face, tile))
        picture = coast.srgb(rendered * carved / np.maximum(blank, 1e-3))
        name = f"images/puzzles/island_lighthouse_dock_shed/{face}.jpg"
        shoot.output.save(name, picture)
    margin = int(round(12 * k))
    size = tile + 2 * margin
    yy, xx = np.mgrid[0:size, 0:size]
    inside = np.minimum.reduce([xx - margin, yy - margin, size - margin - xx, size - margin - yy])
    alpha = np.clip(0.5 + inside / (8 * k), 0, 1) * 0.75
    rgba = np.zeros((size, size, 4), "u1")
    rgba[..., 3] = (alpha * 255).astype("u1")
    shoot.output.save("images/puzzles/island_lighthouse_dock_shed/shadow.png", rgba)
    shoot.write_places()


@job
def items():
    """The shed's three tools alone, for the satchel."""
    from kit.items import still_life

    saw, rope, key = coast.hung_tools()
    for group in (saw, rope, key):
        group.hide()
    # The saw's head and the top of its pole, leant across the frame: the whole pole would leave the
    # blade a few pixels in the satchel.
    with placed(roll=35, seed="pole saw head") as head:
        tube([(0, 0, -0.5), (0, 0, 0)], 0.02, surface((0.4, 0.28, 0.15), 0.6), 0, 8)
        coast.saw_head(iron())
    still_life("images/item_thumbs/pole_saw.jpg", head, turn=-10, elevation=15)
    head.hide()
    rope.show()
    still_life("images/item_thumbs/rope.jpg", rope, turn=-10, elevation=25)
    rope.hide()
    key.show()
    still_life("images/item_thumbs/copper_key.jpg", key, turn=-10, elevation=15)
