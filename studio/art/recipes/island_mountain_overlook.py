"""The island's mountain overlook: a whitewashed stone lookout high above the island, the island house on the
green slope below at the left, the sea glinting at the right with the lighthouse on its far headland, open sky
above; on the lookout the ring sculpture, a granite stele on its plinth, and the telescope stand.

The sculpture's face is the close-up's own carving from the mountain kit, and its three rings are the
close-up's rings drawn small, so the overlook, its close-up and the main menu that stands on this view always
agree. The rings are cut-outs the game turns over the recess, in which the door's tiles show once they have
fallen. The island's drifting clouds show through the view's transparent sky.
"""

from types import SimpleNamespace

import numpy as np
from mathutils import Vector
from scipy import ndimage

from kit.lights import light, sky
from kit.props import island, island_house, lighthouse, lighthouse_coast, mountain, mountain_stones
from kit.props import overlook_rings
from kit.materials import brass, iron, surface
from kit.output import Shoot
from kit.recipe import job
from kit.shapes import ball, box, grid, lathe, sheet, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game: where its pictures are centred, in content units.
DIAL_CENTRE = (503, 364)  # the three rings turn about this point
HOUSE_DOOR = (334, 222)
TELESCOPE = (771, 215)
WATER = (768, 347)
WATER_SIZE = (220, 90)  # the shimmering patch of sea, in units
# The rings' radii in metres on the sculpture's face (inner disc, middle and outer rings), and its distance.
RINGS = [(0.0, 0.098), (0.104, 0.184), (0.19, 0.27)]
RECESS = 0.276
SCULPTURE_DISTANCE = 3.0
FACE_HALF = 0.46  # half the carved face's width, metres
SEA_LEVEL = -150.0
HOUSE_DISTANCE = 105.0
LIGHTHOUSE = (950, 270)  # where the far headland's point stands in the view
LIGHTHOUSE_DISTANCE = 950.0
LOOK = dict(exposure=0.6, haze=((0.5, 0.64, 0.82), 2600), bloom=0.06)


def overlook_camera():
    return camera((0, 0, 1.6), turn=0, focal=760, horizon=150)


def terrain_height(x, y):
    """The mountain's slope: a short drop below the lookout, then the long green flank to the sea, reaching
    far out at the left and falling fast to the water at the right."""
    slant = x / np.maximum(y, 1)
    reach = 150 + 350 / (1 + np.exp(slant / 0.15))
    drop = 8 * (1 - np.exp(-np.maximum(y - 4.6, 0) / 6))
    return np.maximum(-drop - 158 * (1 - np.exp(-((y / reach) ** 2))), SEA_LEVEL - 4)


UNITS_PER_METRE = mountain.RING_RADII[2][1] / RINGS[2][1]  # close-up units on the face per metre


def face_picture(size=1024):
    """The sculpture's face as the close-up draws it (rings out, the door's tiles in the recess), sRGB."""
    v, u = np.mgrid[FACE_HALF : -FACE_HALF : size * 1j, -FACE_HALF : FACE_HALF : size * 1j]
    k = size / (2 * FACE_HALF * UNITS_PER_METRE)
    colours = mountain.sculpture_face(u * UNITS_PER_METRE, -v * UNITS_PER_METRE, k=k)
    return np.clip(colours, 0, 1)


def build():
    """The whole overlook; returns the groups that change with the game's states, and the sculpture's
    centre."""
    overlook_camera()
    sky([(0.62, 0.74, 0.9), (0.3, 0.5, 0.85)])
    whitewash = surface([(0.72, 0.7, 0.64), (0.82, 0.8, 0.74)], 0.9, 3, 3, bump=0.004)
    old_stone = surface([(0.22, 0.2, 0.16), (0.4, 0.36, 0.3), (0.3, 0.27, 0.21)], 0.9, 9, 5, bump=0.01)
    paving = surface([(0.2, 0.16, 0.11), (0.36, 0.3, 0.22), (0.26, 0.21, 0.15)], 0.9, 1.2, 6, bump=0.012)
    green = surface(
        [(0.02, 0.05, 0.012), (0.05, 0.1, 0.02), (0.03, 0.07, 0.015), (0.08, 0.12, 0.03)],
        0.95, 0.12, 6, world_space=True,
    )  # fmt: skip
    leaves = surface([(0.02, 0.06, 0.015), (0.06, 0.13, 0.03)], 0.9, 3, 4, bump=0.02)
    cypress = surface([(0.01, 0.03, 0.01), (0.03, 0.06, 0.02)], 0.95, 4, 4)
    sea = surface([(0.004, 0.03, 0.075), (0.01, 0.06, 0.12)], 0.2, 0.01, 4, specular=0.35, world_space=True)
    rng = np.random.default_rng(3)

    # The land and the sea below.
    angles = np.linspace(-1.2, 1.2, 220)
    distances = 4.4 * (700 ** np.linspace(0, 1, 200))
    ys = distances[:, None] + 0 * angles
    xs = angles * ys
    grid(np.dstack([xs, ys, terrain_height(xs, ys)]), green, smooth_angle=180)
    island.sea(0, 0, 0, 0, SEA_LEVEL, material=sea, far=True)  # on to the horizon, seen from this high

    # The island house on the slope, its front door where the game puts the door's picture.
    door = at(*HOUSE_DOOR, y=HOUSE_DISTANCE)
    ground = door.z - island_house.FLOOR - island_house.FRONT_DOOR_HEIGHT / 2
    x = door.x
    front = door.y
    with placed((x, front, ground), seed="island house"):
        house = island_house.house()
    box(x - 9, x + 9, front - 4, front + 10, ground - 30, ground - 0.02, old_stone, bevel=0.3)  # the terrace

    # Dense green on the slopes: bushes and dark cypresses.
    for _ in range(1400):
        y = 45 * (14 ** rng.uniform(0, 1))
        px = rng.uniform(-1.1, 0.1) * y
        z = terrain_height(px, y)
        if z < SEA_LEVEL + 2 or (abs(px - x) < 10 and abs(y - front - 3) < 10):
            continue
        if rng.uniform() < 0.2:
            height = rng.uniform(3, 6)
            lathe([0.01, 0, 0.7, height * 0.15, 0.6, height * 0.6, 0.01, height], cypress,
                  (px, y, z - 0.5), 1, 10, smooth=1)  # fmt: skip
        else:
            radius = rng.uniform(0.8, 2.2)
            ball((px, y, z), (radius, radius * 0.9, radius * 0.6), leaves)

    # The lookout: paving, a kerb at its edge, a low side wall and an old whitewashed pier at the left.
    box(-3.5, 4.5, 0.3, 4.6, -1.5, -0.025, surface((0.06, 0.055, 0.045), 0.95), bevel=0)
    slab = 0.46
    for row, y in enumerate(np.arange(0.3, 4.35, slab)):  # old flagstones in staggered courses
        for x in np.arange(-3.5 - (row % 2) * slab / 2, 4.5, slab * 1.3):
            left, right = max(x, -3.5) + 0.012, min(x + slab * 1.3, 4.5) - 0.012
            near, far = y + 0.012, min(y + slab, 4.35) - 0.012
            box(left, right, near, far, -0.06, rng.uniform(-0.004, 0.004), paving, bevel=0.012)
    box(-3.5, 4.5, 4.35, 4.6, 0, 0.18, old_stone, bevel=0.04)
    box(-2.3, -1.9, 0.3, 4.6, 0, 0.85, whitewash, bevel=0.04)  # the lookout's low side wall
    box(-2.36, -1.84, 0.3, 4.66, 0.85, 0.95, old_stone, bevel=0.03)
    box(-2.6, -1.7, 1.2, 2.4, -1, 4, whitewash, bevel=0.05)
    box(-2.75, -1.55, 1.1, 2.5, 2.8, 3.05, old_stone, bevel=0.05)
    box(-2.75, -1.55, 1.1, 2.5, -0.02, 0.35, old_stone, bevel=0.05)

    # Wild growth along the kerb and the wall's foot: leafy clumps, and a few red flowers.
    flower = surface((0.5, 0.03, 0.04), 0.6)
    clump = surface([(0.015, 0.04, 0.01), (0.05, 0.1, 0.02), (0.03, 0.07, 0.015)], 0.9, 0.05, 5, bump=0.05)
    for _ in range(34):
        if rng.uniform() < 0.6:
            px, py = rng.uniform(-1.9, 4.5), rng.uniform(4.05, 4.3)
        else:
            px, py = rng.uniform(-1.85, -1.5), rng.uniform(0.6, 4.3)
        if abs(px - 0.45) < 0.8 and py > 3.6:  # keep the sculpture's foot clear
            continue
        size = rng.uniform(0.1, 0.2)
        for _ in range(9):
            lx, ly, lz = rng.normal(0, size * 0.6, 3)
            leaf = rng.uniform(0.3, 0.5) * size
            ball((px + lx, py + ly * 0.5, size * 0.6 + abs(lz) * 0.6), (leaf, leaf, leaf * 0.8), clump)
        if rng.uniform() < 0.4:
            for _ in range(3):
                bloom = (px + rng.normal(0, size * 0.5), py - size * 0.4, size * 1.1 + rng.uniform(0, 0.05))
                ball(bloom, (0.02,) * 3,
                     flower)  # fmt: skip

    # The sculpture: a granite stele on a two-step plinth, of one family with the trail sculptures, whose
    # carved face holds the rings' recess.
    centre = at(*DIAL_CENTRE, y=SCULPTURE_DISTANCE)
    half = FACE_HALF + 0.05
    granite = lighthouse_coast.weathered_rock(mountain_stones.GRANITE, lichen=0.8, rain=0.7)
    with placed(seed="stele"):
        island.rough_block(centre.x - half, centre.x + half, centre.y, centre.y + 0.34, 0.2,
                           centre.z + half + 0.02, granite, jitter=0.003)  # fmt: skip
        island.rough_block(centre.x - half - 0.07, centre.x + half + 0.07, centre.y - 0.07, centre.y + 0.41,
                           0.08, 0.2, granite, jitter=0.012)  # fmt: skip
        island.rough_block(centre.x - half - 0.16, centre.x + half + 0.16, centre.y - 0.16, centre.y + 0.5,
                           -0.05, 0.08, granite, jitter=0.02)  # fmt: skip
        island.rough_block(centre.x - half - 0.04, centre.x + half + 0.04, centre.y - 0.04, centre.y + 0.38,
                           centre.z + half, centre.z + half + 0.08, granite, jitter=0.012)  # fmt: skip
    face = surface(picture=face_picture(), roughness=0.95)
    sheet(centre.x - FACE_HALF, centre.x + FACE_HALF, centre.z - FACE_HALF, centre.z + FACE_HALF,
          centre.y - 0.004, face)  # fmt: skip

    # The far headland across the bay at the right, with the lighthouse on its point.
    headland = at(*LIGHTHOUSE, y=LIGHTHOUSE_DISTANCE)
    foot = SEA_LEVEL
    ball((headland.x + 40, headland.y + 60, foot - 6), (150, 110, 46), green)
    ball((headland.x - 30, headland.y + 20, foot - 10), (70, 60, 34), old_stone)  # its bare cliff face
    top = foot + 22
    lighthouse_at = (headland.x - 20, headland.y + 10, top)
    with placed(lighthouse_at, 200, seed="lighthouse"):
        lighthouse.lighthouse()
    for _ in range(60):  # scrub on the headland
        px = headland.x + rng.uniform(-110, 160)
        py = headland.y + rng.uniform(-30, 140)
        ball((px, py, foot + rng.uniform(20, 38)), (rng.uniform(5, 12),) * 2 + (4,), leaves)

    # The telescope's stand, and the brass telescope that may stand on it.
    mount = at(TELESCOPE[0] - 5, TELESCOPE[1], y=4.0)
    top = mount.z - 0.14
    lathe([0.16, 0, 0.16, 0.08, 0.09, 0.12, 0.05, 0.3, 0.045, top - 0.1, 0.08, top - 0.05, 0.08, top], iron(),
          (mount.x, mount.y, 0), sides=24)  # fmt: skip
    with placed(seed="telescope") as telescope:
        with placed((mount.x, mount.y, top), 35):
            box(-0.03, 0.03, -0.03, 0.03, 0, 0.1, brass(), 0.01)
            direction = Vector((0, 1, 0.16)).normalized()
            pivot = Vector((0, 0, 0.14))
            tube([pivot - direction * 0.5, pivot + direction * 0.55], [0.032, 0.05], brass(), 0, 20)
            tube([pivot - direction * 0.56, pivot - direction * 0.48], 0.02, brass(), 0, 16)
            ball(pivot + direction * 0.56, (0.05, 0.05, 0.05), surface((0.02, 0.03, 0.04), 0.05))
            ball(pivot, (0.045, 0.045, 0.045), brass())

    # A high bright sun from the left behind, and the sky's fill from the front, so the sculpture's face is
    # evenly lit.
    light((-30, -40, 60), 4.2, (1, 0.95, 0.85), 0.02, (0, 0, 0), kind="SUN")
    light((0.3, -2.5, 2.2), 60, (0.85, 0.9, 1), 3.0, centre)
    return SimpleNamespace(
        centre=centre, door_leaves=[house.front_left, house.front_right], telescope=telescope
    )


def recentre(shoot, name, centre, background=None):
    """Widen a saved picture so that it is centred on a fixed point: the main menu draws the door and the
    telescope centred there. A JPEG is widened with the background's own pixels, a PNG with transparency."""
    from PIL import Image

    k = shoot.output.pixels_per_unit
    step = shoot.output.unit_step
    left, top, right, bottom = shoot.pictures[name]
    cx, cy = centre

    def half(reach, middle):
        """The smallest half-size, at least `reach`, whose edges both fall on whole steps (at full size there
        always is one; a preview's coarser steps may allow none, and then its edges fall between)."""
        size = np.ceil(reach)
        for tried in range(2 * step):
            if abs((middle - size - tried) / step - round((middle - size - tried) / step)) < 1e-6:
                return size + tried
        return size

    half_w = half(max(cx - left, right - cx), cx)
    half_h = half(max(cy - top, bottom - cy), cy)
    new = [cx - half_w, cy - half_h, cx + half_w, cy + half_h]
    opened = Image.open(shoot.output.path(name))
    old = np.asarray(opened.convert("RGB" if background is not None else "RGBA"))
    px = [int(round(value * k)) for value in new]
    if background is not None:
        canvas = background[px[1] : px[3], px[0] : px[2], :3].copy()
    else:
        canvas = np.zeros((px[3] - px[1], px[2] - px[0], old.shape[2]), "u1")
    ox, oy = int(round(left * k)) - px[0], int(round(top * k)) - px[1]
    canvas[oy : oy + old.shape[0], ox : ox + old.shape[1]] = old[..., : canvas.shape[2]]
    shoot.output.save(name, canvas)
    shoot.place(name, tuple(new))


def dial_pictures(shoot, background):
    """The three rings as square cut-outs centred on DIAL_CENTRE: the close-up's rings drawn small, their tone
    matched to the face as rendered here."""
    k = shoot.output.pixels_per_unit
    scale = 760 / SCULPTURE_DISTANCE  # units per metre on the face
    ring_k = k * scale / UNITS_PER_METRE  # pixels per close-up unit
    cx, cy = DIAL_CENTRE
    # The frame's tone as rendered, against the kit's: the gain that carries the one to the other.
    half = int(round(0.4 * scale * k))
    py, px = np.mgrid[-half:half, -half:half] + 0.5
    u, v = px / ring_k, py / ring_k
    r = np.hypot(u, v)
    sample = (r > 250) & (r < 320)
    x0, y0 = int(round(cx * k)) - half, int(round(cy * k)) - half
    rendered = (background[y0 : y0 + 2 * half, x0 : x0 + 2 * half, :3] / 255.0) ** 2.2
    figure = mountain.sculpture_face(u, v, k=ring_k)
    gain = rendered[sample].mean(0) / figure[sample].mean(0)
    for number in (1, 2, 3):
        rgba = overlook_rings.ring_piece(number, ring_k, gain=gain)
        # Padded evenly to a whole number of even units, so it stays centred where the places say.
        size = rgba.shape[0]
        step = int(round(shoot.output.unit_step * k))
        whole = next(n for n in range(size, size + 40) if n % step == 0 and (n - size) % 2 == 0)
        margin = (whole - size) // 2
        rgba = np.pad(rgba, ((margin, margin), (margin, margin), (0, 0)))
        name = f"images/objects/obj_island_mountain_overlook_dial_{number}.png"
        shoot.output.save(name, rgba)
        units = rgba.shape[1] / k
        shoot.place(name, (cx - units / 2, cy - units / 2, cx + units / 2, cy + units / 2))


def water_frames(shoot, background):
    """Four shimmer frames of the sea patch: the background's sea with its sun glints moved, fading to the
    background at the patch's edges so it sits without a seam. Returns the patch's corner in pixels and a
    fifth scatter of glints, for the still picture that the loop fades back to."""
    k = shoot.output.pixels_per_unit
    w, h = WATER_SIZE
    left, top = WATER[0] - w / 2, WATER[1] - h / 2
    x0, y0 = int(round(left * k)), int(round(top * k))
    pw, ph = int(round(w * k)), int(round(h * k))
    patch = background[y0 : y0 + ph, x0 : x0 + pw, :3].astype("f")
    luminance = patch.mean(2)
    sea = ndimage.gaussian_filter(
        ((patch[..., 2] > patch[..., 0] + 8) & (luminance < 200)).astype("f"), 2 * k
    )
    yy, xx = np.mgrid[0:ph, 0:pw] / np.array([ph, pw])[:, None, None]
    fade = np.clip(1 - np.hypot((xx - 0.5) / 0.5, (yy - 0.5) / 0.5), 0, 1) ** 1.5
    # Glints are brightest in the sun's path on the water and shorten towards the horizon.
    path = np.exp(-(((xx - 0.55) / 0.45) ** 2)) * (0.5 + 0.5 * yy)
    rng = np.random.default_rng(21)
    for number in range(5):
        sparkle = rng.random((ph, pw)) ** 90
        sparkle = ndimage.gaussian_filter(sparkle, (0.35 * k, 1.1 * k)) * 22
        glint = np.clip(sparkle * path * sea * fade, 0, 1)[..., None]
        picture = np.clip(patch + (np.array([255, 250, 235]) - patch) * glint + 0.5, 0, 255).astype("u1")
        if number == 4:
            return (x0, y0), picture
        name = f"images/objects/obj_island_mountain_overlook_water_{number + 1}.jpg"
        shoot.output.save(name, picture)
        shoot.place(name, (left, top, left + w, top + h))


def horizon_haze(picture, alpha, k, reach=70):
    """A band of the sea's own haze rising from the horizon and fading into the drifting clouds behind, so the
    sea's far edge never stands as a hard line against the clouds' grey. Only where the sea meets the sky:
    the land and the house keep their outline."""
    height, width = alpha.shape
    opaque = alpha > 0.5
    top = np.where(opaque.any(0), opaque.argmax(0), height)
    horizon = int(np.median(top))
    at_sea = top >= horizon - 2 * k
    rows = np.arange(height)[:, None]
    sample = picture[horizon : horizon + int(4 * k)].astype("f").mean(0)
    sample = ndimage.uniform_filter1d(sample, int(60 * k), axis=0, mode="nearest")
    haze_colour = sample * 0.85 + np.array([190.0, 198.0, 206.0]) * 0.15
    rise = (horizon - rows) / (reach * k)
    band = np.clip(1 - rise, 0, 1) ** 2.2 * (rows < horizon) * at_sea[None, :]
    new_alpha = np.maximum(alpha, band)
    weight = np.where(new_alpha > 0, band * (1 - alpha) / np.maximum(new_alpha, 1e-6), 0)[..., None]
    mixed = picture.astype("f") * (1 - weight) + haze_colour[None, :, :] * weight
    return np.clip(mixed + 0.5, 0, 255).astype("u1"), new_alpha


@job
def overlook():
    """The overlook with its state pictures, the sculpture's rings and the sky behind it."""
    model = build()
    overlook_camera()
    shoot = Shoot("island_mountain_overlook", samples=16, **LOOK)
    name = "images/scenes/scene_island_mountain_overlook.png"
    base = shoot.background(name, hide=[model.telescope])
    shoot.patch(
        "images/objects/obj_island_mountain_overlook_house_door_open.jpg", hide=model.door_leaves, reach=6
    )
    shoot.cutout(
        "images/objects/obj_island_mountain_overlook_telescope.png", show=[model.telescope], reach=12
    )
    recentre(
        shoot, "images/objects/obj_island_mountain_overlook_house_door_open.jpg", HOUSE_DOOR, base.picture
    )
    recentre(shoot, "images/objects/obj_island_mountain_overlook_telescope.png", TELESCOPE)
    picture = base.picture.copy()
    # The still picture's sea has glints of its own, unlike every frame's, so the loop moves at each step.
    (x0, y0), still = water_frames(shoot, picture)
    picture[y0 : y0 + still.shape[0], x0 : x0 + still.shape[1]] = still
    alpha = np.clip(base.passes["Alpha"][..., 0], 0, 1)
    picture, alpha = horizon_haze(picture, alpha, shoot.output.pixels_per_unit)
    shoot.output.save(name, np.dstack([picture, (alpha * 255 + 0.5).astype("u1")]))
    dial_pictures(shoot, picture)
    shoot.write_places()
