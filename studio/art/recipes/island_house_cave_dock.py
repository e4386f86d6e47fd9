"""The cave dock: a sea cave in the rock under the island house, its still green water lit from the wide mouth
that opens on the sea and the sky. A plank jetty on posts runs along the right, where a rock ledge with worn
steps climbs back up to the cave door path; at the lower left the inventor's rowing boat, sea-blue and white
with brass rowlocks, lies at the foot of the jetty, ready to carry the player across to the lighthouse dock.

The boat is a cut-out the game rocks and sends off through the lower left; the water's shimmer is four frames;
the sky through the mouth is clear for the clouds behind it.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import island
from kit.props import island_house as home
from kit.recipe import job
from kit.shapes import box, grid, tube
from kit.view import at, bounds, camera
from kit.world import placed

# Fixed by the game: the boat's picture is centred here, where it rests and rocks.
BOAT = (218, 604)
BOAT_DEPTH = 5.2
WATER = 0.0
EYE = 2.2


def dock_camera():
    return camera((0, 0, EYE), turn=6, focal=700, horizon=300)


def floor(x, y):
    """The cave's floor under the water, rising to the ledge along the right and to the walls."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    ledge = np.where(x > 3.2, 0.55, -1.6 + 0.45 * np.clip(x - 1, 0, None))
    walls = 0.6 * np.clip(np.abs(x + 1) - 5.5, 0, None)
    return ledge + walls + 0 * y


def build():
    dock_camera()
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=165, elevation=52, strength=3.0)  # high over the sea beyond the mouth
    mouth = (-1.0, 17.0)
    for lamp in island.cave_interior((mouth[0], mouth[1] - 1, 3.0), (0, 2, 0.5), width=8, strength=2500):
        lamp.visible_glossy = False  # the water mirrors the mouth's sky, not the light standing in for it
    height = island.rolling(floor, 0.08, seed="cave floor")
    with placed(seed="floor"):
        island.ground(-9, 9, 0, 20, height, materials.rock(), 0.15)
    with placed(seed="water"):
        water = [island.sea(-9, 9, 0, 60, WATER, height, 0.25, 0.03, materials.sea_water())]
        water.append(island.sea(0, 0, 0, 0, WATER - 0.05, far=True))
    with placed(seed="walls"):
        island.cliff([(-7.5, 0), (-6.8, 8), (-6.2, 14), (mouth[0] - 3.2, mouth[1])], 8, -1.5, 0.7)
        island.cliff([(mouth[0] + 3.4, mouth[1]), (5.5, 13), (6.8, 6), (7.2, 0)], 8, -0.5, 0.7)
    roof(mouth)
    with placed(seed="jetty"):
        jetty()
    with placed(seed="ledge steps"):
        with placed((5.2, 7.5, 0.55), 200):
            island.stone_steps(6, 1.1, 0.2, 0.36)
    spot = at(*BOAT, depth=BOAT_DEPTH)
    with placed((spot.x, spot.y, WATER), 25, seed="boat") as boat:
        rowing_boat()
    x0, y0, x1, y1 = bounds(boat)
    shift = at(*BOAT, depth=BOAT_DEPTH) - at((x0 + x1) / 2, (y0 + y1) / 2, depth=BOAT_DEPTH)
    shift.z = 0
    for made in boat:
        made.matrix_world.translation += shift
    return SimpleNamespace(boat=boat, water=water)


def roof(mouth):
    """The cave's rock roof, low over the water and rising to the mouth, with its hanging knobs of rock."""
    xs = np.linspace(-9, 9, 90)
    ys = np.linspace(-1, mouth[1] - 1.2, 90)
    gx, gy = np.meshgrid(xs, ys)
    relief = island.Relief(6)(gx, gy) * 0.6
    arch = 4.2 + 1.6 * (gy / mouth[1]) ** 2 - 0.08 * (gx - mouth[0]) ** 2
    gz = np.maximum(arch, 1.5) + relief
    grid(np.dstack([gx, gy, gz]), materials.rock(), smooth_angle=180)


def jetty():
    """Planks on posts along the right, from the foreground out over the water, to the ledge's steps."""
    wood = materials.weathered_wood()
    for index in range(22):
        y = 0.4 + index * 0.32
        box(1.6, 3.6, y, y + 0.28, 0.42, 0.48, wood, 0.01)
    for y in (0.6, 3.0, 5.4, 7.2):
        for x in (1.7, 3.5):
            tube([(x, y, -1.5), (x, y, 0.7)], 0.09, materials.tarred_wood(), 0, 8)
    box(1.55, 1.65, 0.4, 7.4, 0.3, 0.42, wood, 0.01)
    # A mooring post with a coil of rope at the jetty's foot.
    tube([(1.75, 1.2, 0.48), (1.75, 1.2, 1.1)], 0.08, materials.tarred_wood(), 0, 8)


def rowing_boat(length=3.2, beam=1.2):
    """A clinker rowing boat, sea-blue outside and white inside like the house's doors and walls, with its
    thwarts and brass rowlocks; bow towards +y."""
    stations = np.linspace(-0.5, 0.5, 17)
    rows = []
    for t in stations:
        half = beam / 2 * np.sqrt(max(0.0, 1 - (2 * t) ** 4 if t > 0 else 1 - (2 * t) ** 6))
        sheer = 0.55 + 0.18 * (2 * t) ** 2
        angles = np.linspace(-np.pi / 2, np.pi / 2, 11)
        rows.append(
            [(half * np.sin(a), t * length, sheer - (sheer + 0.05) * np.cos(a) ** 0.7) for a in angles]
        )
    hull = np.array(rows)
    grid(
        hull, materials.surface([(0.04, 0.13, 0.2), (0.06, 0.19, 0.27)], 0.5, (3, 3, 30), 3), smooth_angle=50
    )
    inside = hull * np.array([0.94, 0.97, 1]) + np.array([0, 0, 0.02])
    grid(inside, home.whitewash(), smooth_angle=50)
    for y in (-0.6, 0.15, 0.9):
        box(
            -beam / 2 * 0.85, beam / 2 * 0.85, y - 0.12, y + 0.12, 0.3, 0.34, materials.weathered_wood(), 0.01
        )
    for side in (-1, 1):
        box(
            side * beam / 2 * 0.93 - 0.02,
            side * beam / 2 * 0.93 + 0.02,
            0.0,
            0.08,
            0.58,
            0.68,
            materials.brass(),
            0.01,
        )
        tube(
            [(side * beam / 2, 0.04, 0.64), (side * (beam / 2 + 0.3), -1.2, 0.35)],
            0.025,
            materials.weathered_wood(),
            0,
            6,
        )


@job
def room():
    model = build()
    shoot = Shoot("island_house_cave_dock", samples=16, **island.LOOK)
    shoot.background("images/scenes/scene_island_house_cave_dock.png", hide=[model.boat])
    shoot.shimmer(
        "images/objects/obj_island_house_cave_dock_water_{}.jpg", [model.water], region=(300, 330, 760, 470)
    )
    shoot.cutout("images/objects/obj_island_house_cave_dock_boat.png", show=[model.boat], reach=14)
    shoot.write_places()
