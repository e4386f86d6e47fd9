"""The island house's front yard: the whitewashed front of the inventor's house in the morning sun, its sea-
blue double door up three steps under the stone arch and the brass lamp, geraniums under the windows, the
tower's clock and green dome over the roof at the right. The gravel path runs round the left corner to the
side yard, the trail leaves westwards between cypresses at the left edge, and the path down to the overlook
starts at the bottom. The inventor's aerial wire runs from a pole at the left to the house's corner; the
birds sit on it.

The door's two leaves are tight patches over the open doorway, so the game can swing them in on their hinges;
the door case is the mask drawn over them. The sky is left clear for the clouds behind it.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.props import island_house as home
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game: the leaves turn on hinges at these x, the left edge of the left leaf and the right edge
# of the right one. The perched birds sit along the line of these points (their pictures' middles).
LEFT_HINGE_X = 639
RIGHT_HINGE_X = 711
THRESHOLD_Y = 362  # where the threshold shows, so that the door stands in its touch area (y 80 to 380)
BIRDS = [(290, 115), (365, 147), (465, 181)]
BIRD_STANDS = 10  # units from a perched bird's middle down to the wire under its feet
EYE = 1.7


def yard_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=300)


def build():
    yard_camera()
    island.painted_sky()
    island.morning_sun(azimuth=-65, elevation=40)
    # The door's width decides the distance: its leaves span exactly the hinges' units.
    depth = 760 * home.FRONT_DOOR_WIDTH / (RIGHT_HINGE_X - LEFT_HINGE_X)
    threshold = at((LEFT_HINGE_X + RIGHT_HINGE_X) / 2, THRESHOLD_Y, y=depth)
    hx, hy, base = threshold.x, threshold.y, threshold.z - home.FLOOR
    with placed((hx, hy, base), seed="house"):
        model = home.house()

    def level(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        # The yard is level by the house; the lawn falls gently towards the viewer and the overlook path, and
        # behind the house the mountain's green flank rises to the west.
        behind = np.clip(y - hy - 14, 0, None)
        return base - 0.05 * np.clip(hy - 3 - y, 0, None) + 0.1 * behind * (1 + np.clip(-x / 40, 0, 1.5))

    height = island.rolling(level, 0.06, seed="front lawn")
    with placed(seed="ground"):
        island.ground(hx - 22, hx + 20, 1.5, hy + 12, height, materials.turf(), 0.15)
        island.land(height, 20, 3000, 60)
        # The gravel forecourt along the front, the path round the left corner, the path down to the
        # overlook, and the trail west.
        island.ground(
            hx - 8, hx + 7, hy - 2.4, hy - 0.2, lambda x, y: height(x, y) + 0.015, materials.gravel(), 0.1
        )
        island.path([(hx - 7.6, hy - 1.2), (hx - 8.2, hy + 2.5), (hx - 8.4, hy + 10)], 1.8, height)
        island.path([(hx, hy - 2.2), (hx - 0.6, hy - 7), (hx - 2.2, 5), (hx - 3.0, 1.6)], 2.0, height)
        island.path([(hx - 8, hy - 1.4), (hx - 14, hy - 2.5), (-14, hy - 1), (-30, hy + 4)], 1.4, height)
    # Dry-stone walls edging the lawn; olives, shrubs and flowers, cypresses along the trail west and behind.
    with placed(seed="walls"):
        island.dry_stone_wall([(hx - 18, hy - 7.5), (hx - 13, hy - 5.5), (hx - 10.5, hy - 4.6)], 0.75)
        island.dry_stone_wall([(hx - 6.5, hy - 4.4), (hx - 3.2, hy - 4.4)], 0.75)
        island.dry_stone_wall([(hx + 3.2, hy - 4.4), (hx + 9, hy - 4.8), (hx + 13, hy - 7)], 0.75)
    planting = [
        ("cypress", hx - 15, hy + 1.5),
        ("cypress", hx - 17.5, hy + 5),
        ("cypress", hx - 20.5, hy + 0.5),
        ("cypress", hx - 12.5, hy + 8.5),
        ("cypress", hx + 9.5, hy + 3.5),
        ("cypress", hx + 11.5, hy + 7.5),
        ("cypress", hx + 13, hy + 1),
        ("tree", hx - 11.5, hy - 3.5),
        ("tree", hx + 10, hy - 3),
        ("shrub", hx - 6.4, hy + 0.2),
        ("shrub", hx + 6.3, hy - 0.2),
        ("bougainvillea", hx + 3.6, hy - 0.6),
        ("bougainvillea", hx - 3.6, hy - 0.6),
        ("shrub", hx - 12, hy - 6),
        ("shrub", hx + 12.5, hy - 6.5),
        ("shrub", hx + 4.5, hy - 5),
        ("rock", hx - 5, hy - 8),
        ("rock", hx + 6, hy - 9),
    ]
    with placed(seed="far trees"):
        planting += [
            ("cypress" if index % 3 else "tree", hx + chance.uniform(-60, 40), hy + chance.uniform(12, 45))
            for index in range(40)
        ]
    for index, (kind, x, y) in enumerate(planting):
        with placed((x, y, float(height(x, y))), index * 47, seed=f"front planting {index}"):
            if kind == "cypress":
                island.cypress(7.5 + index % 3, 1.3)
            elif kind == "tree":
                island.tree(4.8, 3.2)
            elif kind == "shrub":
                island.shrub(0.8)
            elif kind == "bougainvillea":
                island.shrub(0.5, 0.9, flowers=(0.85, 0.1, 0.45))
            else:
                island.boulder((1.1, 0.9, 0.6))
    with placed(seed="front grass"):
        island.tufts([(hx + chance.uniform(-10, 10), hy - chance.uniform(3, 9)) for _ in range(30)], height)
        island.flowers(
            [(hx + chance.uniform(-12, -4), hy - chance.uniform(3, 5)) for _ in range(40)],
            (0.95, 0.85, 0.2),
            height,
        )
    aerial(hx, hy, height)
    # Lemon trees in terracotta pots either side of the steps, and bougainvillea up the right corner.
    for side in (-1, 1):
        x, y = hx + side * 1.55, hy - 0.9
        with placed((x, y, base + home.FLOOR), seed=f"pot {side}"):
            lathe([0.0, 0, 0.24, 0, 0.32, 0.5, 0.36, 0.55, 0.0, 0.55], home.terracotta(), sides=20)
            island.leaf_cloud((0, 0, 1.15), (0.45, 0.45, 0.55), 900, 0.06)
            island.blossom((0, 0, 1.15), (0.45, 0.45, 0.55), 40, (0.95, 0.85, 0.15), 0.05)
            tube([(0, 0, 0.5), (0, 0, 0.9)], 0.03, materials.island_bark(), 0, 6)
    with placed((hx + home.WIDTH / 2 - 0.6, hy - 0.35, base + home.FLOOR), seed="corner vine"):
        island.ivy([(0, 0, 0), (0.2, -0.05, 2), (-0.4, -0.05, 3.6), (-1.6, -0.05, 4.4)], 0.35, 900)
        island.blossom((-0.3, -0.1, 3.0), (0.7, 0.2, 1.6), 120, (0.85, 0.1, 0.45))
    return SimpleNamespace(model=model)


def aerial(hx, hy, height):
    """The inventor's aerial: a tall pole at the left and its wire down to an insulator on the house's front
    corner, strung so that it passes just under the perched birds' feet."""
    wall = hy - 0.15
    xs = np.array([b[0] for b in BIRDS], float)
    ys = np.array([b[1] for b in BIRDS], float) + BIRD_STANDS
    slope, offset = np.polyfit(xs, ys, 1)
    left, right = xs[0] - 70, xs[-1] + 60
    far = at(right, slope * right + offset, y=wall)
    near = at(left, slope * left + offset, y=wall - 3.0)
    ground = float(height(near.x, near.y))
    tube(
        [(near.x, near.y, ground - 0.2), (near.x, near.y, near.z + 0.4)],
        0.08,
        materials.weathered_wood(),
        0,
        8,
    )
    box(
        near.x - 0.4,
        near.x + 0.4,
        near.y - 0.04,
        near.y + 0.04,
        near.z + 0.02,
        near.z + 0.09,
        materials.weathered_wood(),
        0.01,
    )
    points = []
    for t in np.linspace(0, 1, 30):
        sx = left + (right - left) * t
        depth_y = near.y + (far.y - near.y) * t
        points.append(tuple(at(sx, slope * sx + offset, y=depth_y)))
    tube(points, 0.007, materials.iron(), 0, 5)
    box(far.x - 0.05, far.x + 0.05, far.y, wall + 0.15, far.z - 0.05, far.z + 0.05, materials.china(), 0.01)


@job
def room():
    model = build().model
    shoot = Shoot("island_house_front_yard", samples=16, **island.LOOK)
    shoot.background(
        "images/scenes/scene_island_house_front_yard.png", hide=[model.front_left, model.front_right]
    )
    shoot.patch(
        "images/objects/obj_island_house_front_yard_door_left.jpg", show=[model.front_left], tight=True
    )
    shoot.patch(
        "images/objects/obj_island_house_front_yard_door_right.jpg", show=[model.front_right], tight=True
    )
    shoot.foreground("images/objects/obj_island_house_front_yard_inside_door_mask.png", model.front_case)
    shoot.write_places()
