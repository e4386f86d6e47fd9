"""Through the overlook's telescope: the far side of the mountain, where the two trail sculptures stand on the
green saddle below the sea's horizon, each its own granite stele with its numeral, I and II, and its dials
set as they must be, seen crisp in the middle of the round field.

The view is taller than the screen: it comes into focus showing the sea and pans down onto the stones. They
are the trail rooms' own stones from the same kit, the dials the puzzles' own pictures turned to the
solutions, so the clue and the puzzles cannot disagree; the view is rendered as the rooms are, in the island's
light.
"""

import numpy as np
from scipy import ndimage

from kit import materials
from kit.output import Shoot
from kit.props import island, mountain, mountain_stones
from kit.recipe import job
from kit.view import at, camera
from kit.world import placed

VIEW_SIZE = (1024, 1180)  # units; it pans up by 331 units once in focus
# The view's rows lie 206 units above the screen's: its camera is the screen's, with a taller frame.
ROWS_ABOVE = (VIEW_SIZE[1] - 768) // 2
# Where each stone's boss stands in the view (units of the view), and the dials' angles it shows.
SCULPTURES = [(1, (338, 780), (90, 225)), (2, (702, 780), (180, 90))]
DISTANCE = 30.0
BOSS_UNITS = 92  # the boss's radius in the view
METRES = 0.4 * 4.0 / 760  # metres per close-up unit of the carving, as in the trail rooms
FOCAL = BOSS_UNITS * DISTANCE / ((mountain.BOSS_RADIUS + 14) * METRES)
HORIZON_ROW = 330  # the sea's horizon, in view rows
EYEPIECE_RADIUS = 330
END_CENTRE_Y = 384 - 201
PHOTO = "island_mountain_overlook_telescope"
LOOK = dict(
    exposure=0.66, haze=((0.58, 0.7, 0.86), 9000), bloom=0.03, vignette=0.0
)  # clear air through glass


def build():
    """The far saddle: turf falling away behind the stones to the sea, a gravel way between them."""
    boss_row = SCULPTURES[0][1][1] - ROWS_ABOVE
    pitch = np.degrees(np.arctan((384 - (HORIZON_ROW - ROWS_ABOVE)) / FOCAL))
    drop = np.degrees(np.arctan((boss_row - 384) / FOCAL)) + pitch  # the bosses' depression below level
    eye = 1.0 + DISTANCE * np.tan(np.radians(drop))
    camera((0, 0, eye), turn=0, focal=FOCAL, horizon=384, pitch=-pitch)
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=-35, elevation=40)
    edge = DISTANCE + 14

    def shape(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        rise = 0.15 * np.sin(x * 0.35) * np.cos(y * 0.3)
        fall = -0.09 * np.maximum(y - edge, 0) ** 1.6
        return np.maximum(rise + fall, -153)  # below the sea, never in its plane

    height = island.rolling(shape, 0.08, seed="far saddle")
    with placed(seed="far saddle"):
        island.ground(-14, 14, DISTANCE - 14, edge + 8, height, materials.turf(), 0.12)
        island.land(height, edge + 8, 3000, 40, materials.turf())
        island.sea(0, 0, 0, 0, -150, far=True)
        with placed((900, 2600, -150), turn=20, seed="far headland"):
            island.islet(900, 60)
        # Out on the sea, in the eyepiece as the view comes into focus: a long rocky island in the haze and
        # a fainter one beyond it.
        with placed((-160, 2300, -150), turn=-6, seed="far island"):
            island.islet(650, 28, rocky=0.5)
        with placed((330, 4200, -150), turn=10, seed="farther island"):
            island.islet(800, 40, rocky=0.3)
    stones = []
    for trail, (sx, row), angles in SCULPTURES:
        face = at(sx, row - ROWS_ABOVE, DISTANCE)
        ground = float(height(face.x, face.y))
        face.z = ground + 1.0
        stones.append(mountain_stones.trail_stone(trail, face, ground, METRES, dials=angles, step=4))
    with placed(seed="far trail"):
        way = [
            (-12, DISTANCE - 6),
            (-5, DISTANCE - 2.2),
            (0, DISTANCE - 1.6),
            (5, DISTANCE - 2.4),
            (12, DISTANCE + 1),
        ]
        island.path(way, 1.1, height, materials.gravel())
        clear = [(way, 1.2), ([(-2.6, DISTANCE), (2.6, DISTANCE)], 1.0)]
        island.grass((-12, 12, DISTANCE - 12, edge + 4), height, 0.22, 90000, clump=0.35, clear_of=clear)
        rng = np.random.default_rng(8)
        island.rocks(
            [(rng.uniform(-10, 10), rng.uniform(DISTANCE - 10, edge)) for _ in range(12)], height, 0.4
        )
    for number, (x, y) in enumerate(((-7.5, DISTANCE + 3), (6.8, DISTANCE + 5), (-3.5, DISTANCE + 9))):
        with placed((x, y, float(height(x, y))), seed=f"far shrub {number}"):
            island.shrub(0.8, flowers=(0.95, 0.8, 0.2) if number == 1 else None)
    # The saddle's brink: an old dry-stone wall along it, fallen in places, gorse and broom grown over its
    # gaps, and the last of the headland's rocks breaking out of the turf beyond.
    with placed(seed="brink"):
        for number, (start, end) in enumerate(((-9, -2.6), (-1.4, 3.2), (4.4, 9))):
            xs = np.linspace(start, end, 5)
            line = [(x, edge - 3 + 0.25 * np.sin(x * 0.7)) for x in xs]
            with placed((0, 0, float(height(xs.mean(), edge - 3)) - 0.05), seed=f"wall {number}"):
                island.dry_stone_wall(line, 0.75 + 0.1 * number, 0.5)
        for number, (x, dy, radius, flowers) in enumerate(
            [(-2.0, -2.6, 0.7, (0.95, 0.82, 0.15)), (3.8, -2.8, 0.6, None), (-5.6, -1.8, 0.9, None)]
        ):
            with placed((x, edge + dy, float(height(x, edge + dy))), seed=f"brink shrub {number}"):
                island.shrub(radius, flowers=flowers)
        rng = np.random.default_rng(21)
        island.rocks([(rng.uniform(-9, 9), rng.uniform(edge - 1, edge + 3)) for _ in range(9)], height, 0.7)
    # Wild flowers through the near grass, and ferns at the stones' feet.
    with placed(seed="meadow"):
        rng = np.random.default_rng(5)
        for colour, count in (((0.8, 0.08, 0.05), 70), ((0.95, 0.93, 0.85), 90), ((0.95, 0.75, 0.1), 50)):
            spots = [(rng.uniform(-6, 6), rng.uniform(DISTANCE - 9, DISTANCE + 6)) for _ in range(count)]
            spots = [(x, y) for x, y in spots if abs(y - DISTANCE) > 1.2 or abs(abs(x) - 1.6) > 1.7]
            island.flowers(spots, colour, height, size=0.04, stem=0.3)
        for number, (x, dy) in enumerate(((-3.4, -0.6), (0.1, -0.7), (3.3, -0.4))):
            with placed((x, DISTANCE + dy, float(height(x, DISTANCE + dy))), seed=f"fern {number}"):
                island.fern(0.5)
    return stones


def eyepiece(k):
    """The telescope's eyepiece over the screen: black round the round field, a dark brass rim, and the
    field darkening a little towards its edge, so the middle stays bright and crisp."""
    x, y = mountain.grid(1024, 768, k, (512, 384))
    r = np.hypot(x, y)
    opening = np.clip((EYEPIECE_RADIUS - r) / 8, 0, 1)
    rim = np.clip(1 - np.abs(r - EYEPIECE_RADIUS - 8) / 10, 0, 1)
    brass = np.array((0.22, 0.14, 0.05)) * (0.6 + 0.4 * np.clip(-y / 400 + 0.5, 0, 1))[..., None]
    colours = brass * rim[..., None]
    vignette = np.clip((r - 0.6 * EYEPIECE_RADIUS) / (0.4 * EYEPIECE_RADIUS), 0, 1) ** 2 * 0.45
    alpha = np.maximum(1 - opening, vignette * opening)
    alpha = np.maximum(alpha, rim)
    return mountain.rgba(colours, alpha)


def crisp(picture, k):
    """The lens's own clarity: the view's fine detail drawn out a little, so the dials read sharply."""
    soft = ndimage.gaussian_filter(picture, (2.5 * k, 2.5 * k, 0))
    return np.clip(picture + 0.45 * (picture - soft), 0, 255)


@job
def view():
    """The far view, its blurred copy, the eyepiece, and the photo the camera keeps."""
    build()
    shoot = Shoot(
        "island_mountain_overlook_telescope_clue",
        samples=16,
        pixels=tuple(side * 1.5 for side in VIEW_SIZE),
        **LOOK,
    )
    k = shoot.output.pixels_per_unit
    base = shoot.background("images/scenes/scene_island_mountain_overlook_telescope_clue.jpg")
    picture = crisp(base.picture.astype(float), k)
    shoot.output.save(
        "images/scenes/scene_island_mountain_overlook_telescope_clue.jpg", (picture + 0.5).astype("u1")
    )
    blurred = ndimage.gaussian_filter(picture, (9 * k, 9 * k, 0))
    shoot.output.save(
        "images/objects/obj_island_mountain_overlook_telescope_clue_blur.jpg",
        np.clip(blurred + 0.5, 0, 255).astype("u1"),
    )
    mask = eyepiece(k)
    shoot.output.save("images/objects/obj_island_mountain_overlook_telescope_clue_mask.png", mask)
    # The photo: the view where the pan ends, under the eyepiece.
    top = int(round((VIEW_SIZE[1] / 2 - END_CENTRE_Y) * k))
    seen = picture[top : top + int(round(768 * k)), :].copy()
    alpha = mask[..., 3:4] / 255.0
    seen = seen * (1 - alpha) + mask[..., :3] * alpha
    photo = np.clip(seen + 0.5, 0, 255).astype("u1")
    for folder in ("viewfinder", "slideshow"):
        shoot.output.save(f"images/camera/{folder}/{PHOTO}.jpg", photo)
    shoot.write_places()
