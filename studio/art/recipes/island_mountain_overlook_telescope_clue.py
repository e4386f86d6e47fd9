"""Through the overlook's telescope: the far side of the mountain, where the two trail sculptures stand on the
green saddle high over the sea, each its own granite stele with its numeral, I and II, and its dials set as
they must be, seen crisp in the middle of the round field of a turned brass eyepiece.

The view is taller than the screen: it comes into focus on the open sea, two long islands of ridges and
gullies on their broken cliffs lying in the sea air's haze under the island's cloud sky, and pans down onto
the stones. They are the trail rooms' own stones from the same kit, the dials the puzzles' own pictures
turned to the solutions, so the clue and the puzzles cannot disagree; the view is rendered as the rooms
are, in the island's light, and its sea is the overlook's own water.
"""

import numpy as np
from scipy import ndimage

from kit import materials, patterns
from kit.materials import surface
from kit.output import Shoot
from kit.props import far_isles, island, mountain, mountain_stones, sea_horizon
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
RING_WIDTH = 24  # the brass ring round the field, in units
BRASS = (0.22, 0.13, 0.04)  # linear
END_CENTRE_Y = 384 - 201
PHOTO = "island_mountain_overlook_telescope"
# The sky over the far islands is the island's cloud sky magnified by the lens: the view's sky rows show this
# reach of it (0 the zenith, 1 the horizon), veiled by the sea air's haze, which thickens into the horizon.
SKY_REACH = (0.3, 0.8)
SKY_COVER, SKY_SEED = 0.45, 3
SEA_AIR, SEA_AIR_VEIL = (0.74, 0.8, 0.86), 0.35  # sRGB
HORIZON_HAZE, HAZE_RISE = (0.76, 0.82, 0.88), 45  # sRGB, and how far (units) it rises above the horizon
LOOK = dict(
    exposure=0.66, haze=((0.58, 0.7, 0.86), 5200), bloom=0.03, vignette=0.0
)  # clear air through glass


def build():
    """The far saddle: turf falling away behind the stones to the sea, a gravel way between them."""
    boss_row = SCULPTURES[0][1][1] - ROWS_ABOVE
    pitch = np.degrees(np.arctan((384 - (HORIZON_ROW - ROWS_ABOVE)) / FOCAL))
    drop = np.degrees(np.arctan((boss_row - 384) / FOCAL)) + pitch  # the bosses' depression below level
    eye = 1.0 + DISTANCE * np.tan(np.radians(drop))
    camera((0, 0, eye), turn=0, focal=FOCAL, horizon=384, pitch=-pitch)
    # The island's sky lights the saddle; the sea mirrors the clear blue of the sky the view shows above it.
    lighting = island.painted_sky(cover=0.24)
    sea_horizon.mirrored_sky(lighting, mirrored_blue())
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
        # The overlook's own water, deep blue and wind-ruffled, so the far islands lie on it softly mirrored.
        sea = surface(
            [(0.004, 0.03, 0.075), (0.01, 0.06, 0.12)], 0.2, 0.01, 4, specular=0.35, world_space=True
        )
        island.sea(0, 0, 0, 0, -150, material=sea, far=True)
        # Out on the sea, in the eyepiece as the view comes into focus: a long island of ridges and gullies on
        # its broken cliffs, and a fainter, higher one beyond it in the haze; both sit a little low in the
        # water, so that only a thread of their surf shows at this distance.
        with placed((-160, 2300, -150.6), turn=-6, seed="far island"):
            far_isles.far_isle(760, 34, seed="far island")
        with placed((330, 4200, -150.6), turn=10, seed="farther island"):
            far_isles.far_isle(1000, 60, cliff=0.25, seed="farther island")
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
    """The telescope's eyepiece over the screen: the round field in a turned brass ring, black beyond it, and
    the field darkening a little towards its edge, so the middle stays bright and crisp.

    The ring is drawn in profile across its width: a chamfer falling into the field, a flat face with a fine
    groove and the lathe's turning marks, and a rounded outer lip. The light comes from the upper left, so its
    upper left catches the light on the flat and the lower right's chamfer shines."""
    x, y = mountain.grid(1024, 768, k, (512, 384))
    r = np.maximum(np.hypot(x, y), 1e-3)
    inner, outer = EYEPIECE_RADIUS - 3, EYEPIECE_RADIUS + RING_WIDTH
    across = np.clip((r - inner) / (outer - inner), 0, 1)
    # The face's slope across the ring: negative facing into the field, positive facing outwards.
    slope = np.where(across < 0.3, -0.7, np.where(across < 0.72, 0.0, 1.6 * (across - 0.72) / 0.28))
    towards_light = -(x * 0.6 + y * 0.8) / r  # the upper left is towards the light
    lit = slope * towards_light
    turned = 0.025 * np.sin(r * 9.1) + 0.03 * np.sin(r * 2.3 + 1)
    flat_face = (slope == 0) * (0.15 + 0.85 * np.clip(0.5 + 0.5 * towards_light, 0, 1) ** 2)
    shade = 0.25 + 0.9 * flat_face + 0.9 * np.maximum(lit, 0) + turned
    shade = shade * (1 - 0.75 * np.clip(-lit, 0, 1))
    groove = mountain.groove(r - (inner + 0.6 * (outer - inner)), 1.4)
    shade = shade * (1 - 0.7 * groove) * (1 - 0.5 * (across > 0.9) * (across - 0.9) / 0.1)
    gleam = np.clip(lit - 0.3, 0, None) ** 2 * 2.5 + 0.5 * flat_face**4
    colours = np.array(BRASS) * shade[..., None] + np.array((0.55, 0.42, 0.22)) * gleam[..., None]
    ring = mountain.disc_edge(r, inner, k, inside=False) * mountain.disc_edge(r, outer, k)
    colours = colours * ring[..., None]
    opening = np.clip((EYEPIECE_RADIUS - r) / 8, 0, 1)
    vignette = np.clip((r - 0.6 * EYEPIECE_RADIUS) / (0.4 * EYEPIECE_RADIUS), 0, 1) ** 2 * 0.45
    alpha = np.maximum(np.maximum(1 - opening, vignette * opening), ring)
    return mountain.rgba(colours, alpha)


def mirrored_blue(rows=256):
    """The clear sky from the zenith down to the horizon as linear colours, in the island's blue veiled by
    the sea air as the view's sky is, for the sea to mirror."""
    down = (np.arange(rows) + 0.5) / rows
    ramp = np.array(patterns.BLUE_SKY)
    steps = np.linspace(0, 1, len(ramp))
    blue = np.stack([np.interp(down**1.4, steps, ramp[:, c]) for c in range(3)], -1)
    blue = blue + (np.array(SEA_AIR) - blue) * SEA_AIR_VEIL
    return sea_horizon.linear_for(blue * 255, LOOK["exposure"])


def sky_behind(shoot, k):
    """The far sky behind the view's open sky (sRGB, 0 to 255): the island's cloud sky, as the outdoor rooms
    draw it, seen through the lens just above the horizon, where its clouds crowd flat and pale into the
    haze."""
    width, height = shoot.size
    horizon = int(round(HORIZON_ROW * k))
    top, bottom = SKY_REACH
    whole = int(round(horizon / (bottom - top)))
    sky = patterns.cloud_sky(width, whole, None, patterns.BLUE_SKY, patterns.BLUE_CLOUD, SKY_COVER, SKY_SEED)
    sky = sky[int(round(top * whole)) :][:horizon]
    sky = sky + (np.array(SEA_AIR) - sky) * SEA_AIR_VEIL
    above = (horizon - np.arange(horizon))[:, None, None] / k
    sky = sky + (np.array(HORIZON_HAZE) - sky) * np.exp(-((above / HAZE_RISE) ** 1.4)) * 0.85
    behind = np.repeat(sky[-1:], height, 0)  # below the horizon only the haze colour, never seen
    behind[:horizon] = sky
    return behind * 255


def with_sky(shoot, k):
    """The rendered view with its open sky replaced by the far sky, and the sea's last reach melting into the
    haze at the horizon, as the overlook's own horizon does."""
    rgba = shoot.transparent_sky().astype(float)
    alpha = rgba[..., 3:4] / 255
    behind = sky_behind(shoot, k)
    picture = rgba[..., :3] * alpha + behind * (1 - alpha)
    rows = np.arange(picture.shape[0])[:, None, None] / k
    below = rows - HORIZON_ROW
    veil = np.exp(-((below / 6) ** 2)) * 0.7 * (below >= 0)
    return picture + (behind[int(round(HORIZON_ROW * k)) - 1] - picture) * veil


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
    shoot.background("images/scenes/scene_island_mountain_overlook_telescope_clue.jpg")
    picture = crisp(with_sky(shoot, k), k)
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
