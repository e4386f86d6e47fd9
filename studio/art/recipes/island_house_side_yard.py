"""The island house's side yard: the narrow garden between the house's west flank and the rocky hillside. At
the right the side door, sea-blue, with its panel of 25 glazed tiles in a brass frame, up three steps under
a little canopy; the gravel path runs on along the flank to the back yard and back down to the front. At
the left a bed of planting lies along the foot of a limestone crag, where the stone stairway up into the
cave rises out of the ground once both trail sculptures are solved.

And the side door close up: the carved, painted surround on the door's boards with its sunken bed of grout,
into which the puzzle lays its loose tiles, each a thick glazed tile drawn in 2D from the same faces as the
door (kit.props.island_side_door), two colours and three variants each, with the glow that marks a chosen
tile.
"""

from math import atan2, degrees
from types import SimpleNamespace

import numpy as np
from scipy import ndimage

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.props import island_house as home
from kit.props import island_side_door as side_door
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera, screen
from kit.world import chance, placed

# Fixed by the game: the side door zooms into its puzzle about this point, 4 times, so the panel's middle
# stands here; the passage picture's middle stands at this height once risen.
DOOR_PUZZLE_FOCUS = (870, 344)
PASSAGE_RAISED_Y = 230
PASSAGE_LOWERED_Y = 429
PASSAGE_X = 260  # the middle of the planting, where the passage's touch area is
# The puzzle screen: the grid of tiles, 84 units apart about the screen's middle.
TILE_PITCH_UNITS = 84
TILE_UNITS = 80
GLOW_UNITS = 108
EYE = 1.8
PASSAGE_DEPTH = 6.5  # metres into the view
PASSAGE_HEIGHT_UNITS = 200  # how tall it shows: just less than its rise, so it hides wholly when lowered
BED_FRONT = 1.3  # the ledge's rocky face, this far in front of the passage
BED_RIGHT = 0.9  # and its right end, this far right of the passage


def standing(panel, offset=(-1.6, -3.3)):
    """Where the viewer stands: west of the flank and south of the door."""
    return panel[0] + offset[0], panel[1] + offset[1]


def yard_camera(panel):
    """Turned and tilted so the door's panel lands on the puzzle's focus point."""
    x, y = standing(panel)
    turn, horizon = -40.0, 330.0
    for _ in range(6):
        view = camera((x, y, EYE), turn=turn, focal=760, horizon=horizon)
        sx, sy = screen(panel)
        turn += degrees(atan2(DOOR_PUZZLE_FOCUS[0] - sx, 760)) * 0.9
        horizon += DOOR_PUZZLE_FOCUS[1] - sy
    return view


def build():
    panel = home.side_panel_centre()
    with placed(seed="house"):
        model = home.house()
    with placed(panel, -90, seed="side door surround") as surround:
        side_door.surround()
    model.side_shut.extend(surround)
    island.painted_sky()
    island.morning_sun(azimuth=-100, elevation=42)
    wall_x = -home.WIDTH / 2 - 0.3
    view = yard_camera(panel)
    forward = np.array([-np.sin(np.radians(view.turn)), np.cos(np.radians(view.turn))])
    right = np.array([forward[1], -forward[0]])
    # The passage's foot, where its picture's lower edge stands once risen: on the raised bed at the crag's
    # foot, at eye level, so that it rises out of the planting along the bed's top.
    foot = at(PASSAGE_X, PASSAGE_RAISED_Y + PASSAGE_HEIGHT_UNITS / 2, depth=PASSAGE_DEPTH)
    bed = foot.z
    centre = np.array([foot.x, foot.y])

    def slope(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        offset = np.stack([x - centre[0], y - centre[1]], -1)
        across, along = offset @ right, offset @ forward
        # The yard is level; the raised bed along the crag stands behind its retaining wall; far off, the
        # mountain's flank rises.
        raised = (across < BED_RIGHT) & (along > -BED_FRONT + 0.15) & (x < wall_x - 3.2)
        far = np.clip(y - 25, 0, None)
        return np.where(raised, bed, -0.02 * np.clip(-y, 0, None)) + 0.25 * far * (1 + np.clip(-x / 50, 0, 1))

    height = island.rolling(slope, 0.04, seed="side lawn")
    with placed(seed="ground"):
        island.ground(wall_x - 16, wall_x + 16, -14, 22, height, materials.turf(), 0.1)
        island.land(height, 20, 2000, 70)
        island.path(
            [
                (wall_x - 1.8, -12),
                (wall_x - 1.9, -3),
                (wall_x - 1.7, 4),
                (wall_x - 1.6, 12),
                (wall_x + 2, 16),
            ],
            2.0,
            height,
        )

    def spot(across, along):
        point = centre + right * across + forward * along
        return float(point[0]), float(point[1])

    # The crag behind the ledge, curving round the left of the view. Both faces are cut in narrow cracks: the
    # ledge's stands just before the raised bed's edge, and broad hollows would open it on the turf behind.
    fissures = (2, 1.4)
    with placed(seed="crag"):
        island.cliff(
            [spot(2.6, 6), spot(1.2, 2.4), spot(-1.5, 2.2), spot(-4.5, 0.6), spot(-7, -3)],
            9,
            bed - 0.3,
            0.7,
            fissures=fissures,
        )
    with placed((foot.x, foot.y, bed), view.turn + 15, seed="passage") as passage:
        stairway()
    with placed(seed="planting") as planting:
        # The ledge's rocky face, then the planting along its lip.
        island.cliff(
            [
                spot(BED_RIGHT, 3),
                spot(BED_RIGHT + 0.1, -BED_FRONT - 0.2),
                spot(-3, -BED_FRONT - 0.3),
                spot(-8, -BED_FRONT - 1),
            ],
            bed + 0.35,
            -0.3,
            0.4,
            fissures=fissures,
        )
        for index in range(12):
            x, y = spot(-3.6 + index * 0.4 + chance.uniform(-0.1, 0.1), -0.75 + chance.uniform(-0.15, 0.15))
            with placed((x, y, bed), seed=f"bed {index}"):
                island.shrub(
                    0.45 + chance.uniform(0, 0.15),
                    0.75 + chance.uniform(0, 0.15),
                    flowers=(0.9, 0.3, 0.55) if index % 3 == 0 else None,
                )
    with placed(seed="side planting"):
        for index, (x, y) in enumerate([(wall_x - 3, 12), (wall_x - 2.5, 17), (wall_x + 2, 21)]):
            with placed((x, y, float(height(x, y))), seed=f"tree {index}"):
                if index % 2:
                    island.cypress(7.5, 1.2)
                else:
                    island.tree(4.5, 3.0)
        island.tufts([(wall_x - chance.uniform(2.5, 5), chance.uniform(-6, 10)) for _ in range(30)], height)
        island.flowers(
            [(wall_x - chance.uniform(0.3, 0.8), chance.uniform(-4, 1.5)) for _ in range(30)],
            (0.95, 0.9, 0.85),
            height,
        )
    return SimpleNamespace(model=model, passage=passage, planting=planting, panel=panel)


def stairway():
    """The passage: a stone portal with the first steps of a stair climbing into the dark of the crag, 1.7 m
    tall; built facing -y and turned to face the yard."""
    stone = materials.limestone()
    dark = materials.surface((0.01, 0.01, 0.01), 0.95)
    box(-0.55, 0.55, 0.2, 1.6, 0, 1.35, dark, 0)  # the way in
    for step in range(4):
        box(-0.5, 0.5, 0.05 + step * 0.28, 1.6, 0, 0.16 * (step + 1), stone, 0.02)
    for side in (-1, 1):
        box(side * 0.55, side * 0.85, 0, 1.6, 0, 1.35, stone, 0.03)
    box(-0.9, 0.9, 0, 1.6, 1.35, 1.7, stone, 0.03)  # the lintel, carved with a gear like the house's
    box(-0.2, 0.2, -0.02, 0, 1.42, 1.63, materials.brass(), 0.01)


@job
def room():
    made = build()
    model = made.model
    shoot = Shoot("island_house_side_yard", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_island_house_side_yard.png", hide=[model.side_open, made.passage])
    shoot.patch(
        "images/objects/obj_island_house_side_yard_door_open.jpg",
        show=[model.side_open],
        hide=[model.side_shut],
        reach=10,
    )
    shoot.cutout("images/objects/obj_island_house_side_yard_plant_passage.png", show=[made.passage], reach=12)
    shoot.foreground("images/objects/obj_island_house_side_yard_plant_mask.png", made.planting)
    shoot.write_places()


def puzzle_camera(panel):
    """Square on to the side door, the panel's middle on the screen's, its tiles 84 units apart."""
    distance = 760 * home.TILE_PITCH / TILE_PITCH_UNITS
    return camera((panel[0] - distance, panel[1], panel[2]), turn=-90, focal=760, horizon=384)


def glow_picture(pixels):
    """The chosen tile's glow: a warm light round a tile's edge, fading outwards, clear in the middle."""
    v, u = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    edge = np.maximum(np.abs(u), np.abs(v))
    inner = TILE_UNITS / GLOW_UNITS
    ring = np.clip(1 - np.abs(edge - inner * 0.99) / 0.16, 0, 1) ** 1.2
    alpha = np.clip(ndimage.gaussian_filter(ring, pixels / 90) * 1.7, 0, 1)
    colour = np.array([255, 222, 140], "u1")
    return np.dstack(
        [np.broadcast_to(colour, (pixels, pixels, 3)), (np.clip(alpha, 0, 1) * 255).astype("u1")]
    )


@job
def door_puzzle():
    """The side door close up, its panel empty; and the tiles and the glow laid in it."""
    panel = home.side_panel_centre()
    with placed(seed="house"):
        home.house(door_colours=None)
    with placed(panel, -90, seed="side door surround"):
        side_door.surround()
    puzzle_camera(panel)
    island.painted_sky()
    island.morning_sun(azimuth=-60, elevation=42)
    shoot = Shoot("island_house_side_yard_door_puzzle", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_island_house_side_yard_door_puzzle.jpg")
    k = shoot.output.pixels_per_unit
    for colour in (0, 1):
        for variant in (1, 2, 3):
            name = f"images/puzzles/island_house_side_yard_door/{colour}_{variant}.jpg"
            shoot.output.save(name, side_door.glazed_tile(colour, variant, int(round(TILE_UNITS * k))))
    shoot.output.save(
        "images/puzzles/island_house_side_yard_door/tile_glow.png", glow_picture(int(round(GLOW_UNITS * k)))
    )
    shoot.write_places()
