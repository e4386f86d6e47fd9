"""The island house's back yard: the kitchen garden behind the house, its sea-blue back door bolted from
inside at the right up three worn steps, beds of herbs and beans on canes, the woodpile and the chopping
block with the axe in it at the left, and the inventor's rain gauge and wind cups on a pole. Stone steps
climb the hillside at the upper left to the cave door; the gravel path leads back round the corner to the
side yard.

The open back door is a patch over the shut one; the axe an item picture, tight. The sky is left clear for the
clouds behind it.
"""

from math import atan2, degrees
from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.props import island_house as home
from kit.recipe import job
from kit.shapes import ball, box, lathe, tube
from kit.view import at, bounds, camera, screen
from kit.world import chance, placed

# Fixed by the game: the back door's touch area is centred here; the axe's picture is centred here.
BACK_DOOR_CENTRE = (820, 280)
AXE = (182, 416)
CAVE_STEPS = (290, 280)  # the way up to the cave door
AXE_DEPTH = 3.6
EYE = 1.7


def yard_camera(door_middle, position):
    """Turned and tilted so the back door stands in its touch area."""
    # Start looking straight at the door (camera turns look along (-sin, cos)), then turn it to the right.
    turn = degrees(atan2(-(door_middle[0] - position[0]), door_middle[1] - position[1])) + 22
    horizon = 300.0
    for _ in range(8):
        view = camera((*position, EYE), turn=turn, focal=760, horizon=horizon)
        sx, sy = screen(door_middle)
        turn += degrees(atan2(BACK_DOOR_CENTRE[0] - sx, 760)) * 0.9
        horizon += BACK_DOOR_CENTRE[1] - sy
    return view


def build():
    with placed(seed="house"):
        model = home.house()
    door = home.BACK_DOOR
    door_middle = (door[0], door[1] + home.DOOR_STANDS_OUT, door[2] + home.BACK_DOOR_HEIGHT / 2)
    yard_camera(door_middle, (door[0] - 4.5, door[1] + 5.5))
    island.painted_sky()
    island.morning_sun(azimuth=-45, elevation=40)
    back = home.DEPTH + 0.3

    def slope(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        # Level behind the house; the hillside rises to the north and west, to the cave door's ledge.
        rise = 0.75 * (y - back - 7) + 0.65 * (x - door[0] - 5)
        hill = (
            6 * np.tanh(0.05 * np.clip(rise, 0, None) ** 1.3)
            + np.clip(-home.WIDTH / 2 - 2 - x, 0, None) * 0.25
        )
        return hill + 0 * x

    height = island.rolling(slope, 0.05, seed="back lawn")
    with placed(seed="ground"):
        island.ground(-22, 14, back - 0.6, back + 24, height, materials.turf(), 0.12)
        island.land(height, 12, 2000, 75)
        island.path(
            [
                (door[0], back + 0.4),
                (door[0] + 1.5, back + 1.6),
                (door[0] + 3.2, back + 2.0),
                (door[0] + 4.2, back + 3.4),
            ],
            1.4,
            height,
        )
        island.path(
            [(door[0], back + 1.2), (-home.WIDTH / 2 - 1.5, back + 1.6), (-home.WIDTH / 2 - 2.4, back - 6)],
            1.5,
            height,
        )
    # The steps up the hill to the cave door, where the game's touch area for them lies.
    # The path up the hill to the cave door, passing where the game's touch area for it lies.
    up = on_ground(CAVE_STEPS, height)
    with placed(seed="cave path"):
        island.path(
            [
                (door[0] + 1.2, back + 1.4),
                (door[0] + 4.5, back + 4.5),
                (up[0], up[1]),
                (up[0] + 2, up[1] + 6),
            ],
            1.2,
            height,
        )
        for index in range(8):
            side = 1 if index % 2 else -1
            t = index / 8
            x = door[0] + 4.5 + (up[0] - door[0] - 4.5) * t + side * 1.2
            y = back + 4.5 + (up[1] - back - 4.5) * t
            with placed((x, y, float(height(x, y))), seed=f"path shrub {index}"):
                island.shrub(0.45, flowers=(0.95, 0.85, 0.3) if index % 3 == 0 else None)
    # The kitchen garden: raised beds, bean canes, herbs.
    with placed(seed="garden"):
        for index, (x, y) in enumerate([(door[0] + 2.4, back + 3.2), (door[0] + 2.4, back + 5.4)]):
            box(x - 1.6, x + 1.6, y - 0.6, y + 0.6, 0, 0.32, materials.weathered_wood(), 0.02)
            box(x - 1.5, x + 1.5, y - 0.5, y + 0.5, 0.3, 0.34, materials.earth(), 0)
            for plant in range(8):
                px = x - 1.3 + plant * 0.37
                with placed((px, y + chance.uniform(-0.2, 0.2), 0.34), seed=f"herb {index} {plant}"):
                    island.shrub(
                        0.2 + chance.uniform(0, 0.08),
                        0.35,
                        flowers=(0.6, 0.4, 0.8) if plant % 3 == 0 else None,
                    )
        for cane in range(5):
            x = door[0] + 1.0 + cane * 0.6
            tube([(x, back + 8.0, 0), (x + 0.15, back + 8.2, 1.9)], 0.012, materials.weathered_wood(), 0, 5)
            with placed((x + 0.07, back + 8.1, 1.0), seed=f"beans {cane}"):
                island.leaf_cloud((0, 0, 0), (0.2, 0.2, 0.8), 300, 0.05)
    woodpile(at(AXE[0] + 10, AXE[1] - 40, depth=5.6), height)
    # The chopping block with the axe in it, moved so the axe's picture is centred where the game puts it.
    block = at(*AXE, depth=AXE_DEPTH)
    ground = float(height(block.x, block.y))
    with placed((block.x, block.y, ground), 30, seed="chopping block") as chopping_block:
        lathe([0.24, 0, 0.26, 0.05, 0.25, 0.42, 0.0, 0.44], materials.weathered_wood(), sides=16)
    with placed((block.x, block.y, ground + 0.44), 30, seed="axe") as axe:
        axe_model()
    x0, y0, x1, y1 = bounds(axe)
    shift = at(*AXE, depth=AXE_DEPTH) - at((x0 + x1) / 2, (y0 + y1) / 2, depth=AXE_DEPTH)
    for made_object in [*axe, *chopping_block]:
        made_object.matrix_world.translation += shift
    weather_pole(at(430, 330, depth=7.5), height)
    with placed(seed="far trees"):
        for index in range(14):
            x, y = chance.uniform(-25, 15), back + chance.uniform(12, 30)
            with placed((x, y, float(height(x, y))), seed=f"far {index}"):
                island.cypress(7 + chance.uniform(0, 3), 1.2) if index % 2 else island.tree(5, 3.2)
    return SimpleNamespace(model=model, axe=axe)


def on_ground(point, height, far=60.0):
    """The ground's (x, y) seen at a screen point: along the ray until it meets the ground."""
    for depth in np.linspace(1, far, 600):
        spot = at(*point, depth=depth)
        if spot.z <= float(height(spot.x, spot.y)):
            return spot.x, spot.y
    return spot.x, spot.y


def axe_model():
    """A woodcutter's axe with its head bitten into the block, the haft raised towards the viewer."""
    with placed(tilt=-55):
        tube([(0, 0, 0), (0, 0, 0.75)], [0.022, 0.018], materials.weathered_wood(), 0, 8)
        box(-0.05, 0.05, -0.02, 0.02, -0.02, 0.12, materials.steel(), 0.005)
        box(0.04, 0.16, -0.012, 0.012, -0.04, 0.14, materials.steel(), 0.004)


def woodpile(point, height):
    """Split logs stacked under a lean-to against the garden wall."""
    x, y = point.x, point.y
    ground = float(height(x, y))
    with placed((x, y, ground), 25, seed="woodpile"):
        for row in range(5):
            for log in range(7 - row % 2):
                cx = -0.9 + log * 0.27 + (row % 2) * 0.13
                with placed((cx, 0, 0.12 + row * 0.22), tilt=90):
                    lathe([0.11, -0.5, 0.11, 0.5], materials.island_bark(), sides=10)
        box(-1.2, 1.2, -0.6, 0.6, 1.35, 1.42, materials.weathered_wood(), 0.01)
        for px in (-1.15, 1.15):
            tube([(px, -0.55, 0), (px, -0.55, 1.35)], 0.05, materials.weathered_wood(), 0, 6)


def weather_pole(point, height):
    """The inventor's rain gauge and wind cups on a pole in the garden."""
    x, y = point.x, point.y
    ground = float(height(x, y))
    tube([(x, y, ground), (x, y, ground + 2.6)], 0.04, materials.weathered_wood(), 0, 8)
    for arm in range(3):
        angle = arm * 2.094
        end = (x + 0.3 * np.cos(angle), y + 0.3 * np.sin(angle), ground + 2.6)
        tube([(x, y, ground + 2.6), end], 0.01, materials.brass(), 0, 5)
        ball(end, (0.06, 0.06, 0.05), materials.brass())
    lathe([0.07, 0, 0.08, 0.2, 0.0, 0.2], materials.brass(), (x + 0.06, y, ground + 1.6), sides=12)


@job
def room():
    made = build()
    model = made.model
    shoot = Shoot("island_house_back_yard", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_island_house_back_yard.png", hide=[model.back_open, made.axe])
    shoot.patch(
        "images/objects/obj_island_house_back_yard_door_open.jpg",
        show=[model.back_open],
        hide=[model.back_shut],
        reach=10,
    )
    shoot.patch("images/items/item_axe.jpg", show=[made.axe], tight=True)
    shoot.write_places()


@job
def items():
    """The satchel's thumbnail of the axe: the same axe, alone."""
    from kit.items import still_life

    with placed(seed="axe") as axe:
        axe_model()
    still_life("images/item_thumbs/axe.jpg", axe, turn=-20, elevation=35)
