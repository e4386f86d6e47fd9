"""The mill outside: the old stone mill on the far bank of a creek, lime-washed under its pantiled roof, its
plank door in a limestone case and firewood stacked by the wall. At its left gable the water wheel stands in a
stone race above the creek bed; until the water chain reaches it the creek is a dry bed of stones. The shore
path leads off at the left towards the beach, the trail at the right towards the troll's bridge.

The wheel itself is the game's: two squeezed copies of the mill's wheel picture turn behind the race's front
wall, which is a mask over them. The running creek is in the background, with its shimmer; the dry bed is a
patch over it.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.props import mill
from kit.recipe import job
from kit.shapes import box, smoothed
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
WHEEL_CENTRE = (330, 318)  # the turning wheel's middle (its places box "wheel")
WHEEL_DEPTH = 11.0
EYE = 1.6
BED = -0.7  # the creek bed below the banks
MILL_TURN = 35  # the mill stands turned, showing its front and the wheel's gable
MILL_WIDTH, MILL_DEPTH = 6.0, 5.0
DOOR_X = 0.5  # along the front wall from its middle
WHEEL_ALONG = 1.8  # the wheel's axle, back along the gable from the front corner
WHEEL_OUT = 0.55  # the wheel's plane, out from the gable


def outside_camera():
    return camera((0, 0, EYE), turn=0, focal=700, horizon=300)


def frame_of(origin):
    """The mill's own frame: a point along its front (x) and back from it (y) in the world."""
    c, s = np.cos(np.radians(MILL_TURN)), np.sin(np.radians(MILL_TURN))

    def world(x, y):
        return (origin[0] + c * x - s * y, origin[1] + s * x + c * y)

    return world


def build():
    outside_camera()
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=-45, elevation=36)
    wheel = at(*WHEEL_CENTRE, depth=WHEEL_DEPTH)
    c, s = np.cos(np.radians(MILL_TURN)), np.sin(np.radians(MILL_TURN))
    # From the wheel back to the mill's front middle, through its own frame.
    gable_x = -MILL_WIDTH / 2
    origin = (
        wheel.x - c * (gable_x - WHEEL_OUT) + s * WHEEL_ALONG,
        wheel.y - s * (gable_x - WHEEL_OUT) - c * WHEEL_ALONG,
    )
    local = frame_of(origin)
    race = gable_x - WHEEL_OUT
    # From behind the mill, down the race under the wheel, then across in front of the mill to the right.
    creek_line = [local(race, 6), local(race, 1.0), local(race - 0.2, -1.8), (-2.5, 7.9), (2, 7.3), (7, 7.1)]
    creek_line += [(14, 6.6)]
    front_y = origin[1]

    def slope(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        rise = 0.06 * np.clip(y - front_y - 5, 0, 40) ** 1.3  # the hill behind the mill
        hills = 9 * np.clip((y - front_y - 20) / 40, 0, 1) * (1 + 0.6 * np.sin(x * 0.06 + 1))
        return rise + hills

    height = island.carved(island.rolling(slope, 0.06, seed="banks"), creek_line, 1.8, -BED, 0.7)
    door = local(DOOR_X, 0)
    bridge = (door[0] + 0.6, 7.25)  # where the path to the door crosses the creek
    with placed(seed="ground"):
        island.ground(-18, 18, 1, front_y + 16, height, materials.turf(), 0.1)
        island.land(height, 30, 3000, 70)
        island.path([(-14, 4.0), (-6, 5.0), (bridge[0], 5.6)], 1.3, height, materials.gravel())
        island.path([(bridge[0], 8.9), local(DOOR_X, -0.6)], 1.2, height, materials.gravel())
        island.path([(bridge[0], 5.6), (6, 5.2), (14, 4.6)], 1.2, height, materials.gravel())
    # The creek: its bed of stones beneath, and the water over them, which the dry bed's patch hides.
    with placed(seed="creek bed") as bed:
        line = smoothed(np.asarray(creek_line), 3)
        spots = []
        for a, b in zip(line[:-1], line[1:]):
            for t in np.linspace(0, 1, 5, endpoint=False):
                p = a + (b - a) * t
                spots.append((p[0] + chance.uniform(-0.4, 0.4), p[1] + chance.uniform(-0.4, 0.4)))
        island.rocks(spots, height, 0.2)
        island.path(creek_line, 1.9, height, materials.gravel(), lift=0.01)
    with placed(seed="creek") as water:
        island.creek(creek_line, 1.8, height_function=height, depth=0.4)
    # A plank footbridge where the path crosses to the door.
    with placed(
        (bridge[0], bridge[1] - 1.0, float(height(bridge[0], bridge[1] - 1.0)) + 0.05), 8, seed="footbridge"
    ):
        island.footbridge(2.0, 1.1, 0.15)

    with placed((origin[0], origin[1], 0), MILL_TURN, seed="mill"):
        shut, opened = mill.mill_house(width=MILL_WIDTH, depth=MILL_DEPTH, door_x=DOOR_X)
        stone = materials.ashlar(
            [(0.4, 0.37, 0.32), (0.52, 0.48, 0.4)], block=(0.5, 0.3), moss=0.6, rubble=0.4
        )
        # The axle's bearing block on the gable, and the race's walls either side of the wheel.
        box(gable_x - 0.3, gable_x, WHEEL_ALONG - 0.3, WHEEL_ALONG + 0.3, wheel.z - 0.3, wheel.z + 0.3, stone)
        box(gable_x - 0.12, gable_x, -0.6, MILL_DEPTH, BED, 0.3, stone, 0.02)
        with placed(seed="race front") as race_front:
            box(race - 0.75, race - 0.4, -0.4, 4.2, BED, 0.25, stone, 0.03)
    with placed(seed="firewood") as firewood:
        spot = local(DOOR_X + 1.5, -0.45)
        with placed((spot[0], spot[1], float(height(*spot))), MILL_TURN):
            mill.firewood_stack(1.1, 4)
    with placed(seed="plants"):
        near = local(MILL_WIDTH / 2 + 2.5, 1)
        for index, (x, y, radius) in enumerate(
            [(-8, front_y + 3, 1.0), (near[0], near[1], 0.9), (-3.8, 4.6, 0.5), (6.5, 4.2, 0.6)]
        ):
            with placed((x, y, float(height(x, y))), seed=f"shrub {index}"):
                island.shrub(radius, flowers=(0.95, 0.35, 0.5) if index % 2 else None)
        behind = local(MILL_WIDTH / 2 + 2, 5)
        with placed((behind[0], behind[1], float(height(*behind))), seed="tree"):
            island.tree(7.0, 4.5)
        for index, (x, y) in enumerate([(-10, front_y + 6), (-7, front_y + 9)]):
            with placed((x, y, float(height(x, y))), seed=f"cypress {index}"):
                island.cypress(7.0, 1.2)
        island.grass(
            (-14, 14, 1.5, front_y + 10), height, 0.2, 90000, clump=0.4, clear_of=[(creek_line, 2.0)]
        )
        for index, (x, y, radius) in enumerate(
            [(-6.5, 3.2, 0.8), (5.5, 3.0, 0.7), (-2.8, 8.5, 0.6), (9.5, 12, 1.1)]
        ):
            with placed((x, y, float(height(x, y))), seed=f"near shrub {index}"):
                island.shrub(radius, flowers=(0.95, 0.85, 0.3) if index % 2 == 0 else None)
        for index, (x, y) in enumerate([(-14, front_y + 14), (12, front_y + 16), (-3, front_y + 22)]):
            with placed((x, y, float(height(x, y))), seed=f"far tree {index}"):
                island.tree(6.0, 4.0)
    return SimpleNamespace(
        water=water, bed=bed, shut=shut, opened=opened, race_front=race_front, firewood=firewood, wheel=wheel
    )


@job
def outside():
    """The mill outside with the creek running, the dry bed, the open door, the firewood, the race's mask."""
    model = build()
    outside_camera()
    shoot = Shoot("island_mill_outside", samples=16, **island.LOOK)
    base = shoot.background(
        "images/scenes/scene_island_mill_outside.jpg", hide=[model.opened, model.firewood]
    )
    # The creek lies dark under its banks: its glints are drawn strong, or the loop would barely stir.
    shoot.shimmer("images/objects/obj_island_mill_outside_water_{}.jpg", [model.water], strength=3.0)
    shoot.patch("images/objects/obj_island_mill_outside_dry_creek.jpg", hide=[model.water], reach=4)
    shoot.patch(
        "images/objects/obj_island_mill_outside_door_open.jpg",
        show=[model.opened],
        hide=[model.shut],
        reach=4,
    )
    shoot.patch("images/items/item_firewood_2.jpg", show=[model.firewood], over=base, tight=True)
    shoot.foreground("images/objects/obj_island_mill_outside_wheel_mask.png", model.race_front)
    shoot.box("millDoor", model.shut, margin=6)
    shoot.box("firewood", model.firewood, margin=8)
    left, top = WHEEL_CENTRE[0] - 100, WHEEL_CENTRE[1] - 100
    shoot.box("wheel", (left, top, left + 200, top + 200))
    shoot.write_places()


@job
def items():
    """The firewood alone, for the satchel."""
    from kit.items import still_life

    with placed(seed="firewood") as firewood:
        mill.loose_firewood()
    still_life("images/item_thumbs/firewood_2.jpg", firewood, turn=-30, elevation=35)
