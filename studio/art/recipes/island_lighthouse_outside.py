"""The foot of the lighthouse: the whitewashed tower rising out of the picture from a grassy knoll, its blue
door up three steps, the trail back to the troll's bridge across the foreground, and at the right the
gravel path along the cliff towards the dock, above the open sea. The sky is left transparent for the
drifting clouds.
"""

from types import SimpleNamespace

import numpy as np
from scipy import ndimage

from kit import materials, sheets
from kit.output import Shoot
from kit.places import Rectangle
from kit.props import island
from kit.props import lighthouse as tower
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
DOOR_FOCUS = (408, 371)  # the middle of the door, which the game zooms into
LOOK = island.LOOK
KNOLL = -1.3  # the ground at the tower's foot, below the trail the player stands on
# The sky is open only above y 350, where the game's cloud pictures lie: the horizon stays above that.
SHIMMER = (560, 340, 1024, 500)  # the sea seen right of the tower, down to the cliff's edge
STEPS = 5  # the still picture and the four shimmer frames


def outside_camera():
    return camera((0, 0, 1.6), turn=0, focal=620, horizon=335)


def build():
    outside_camera()
    island.painted_sky()
    island.morning_sun(azimuth=-40, elevation=34)
    stone = tower.old_stone()

    door_foot_z = KNOLL + tower.PLINTH + 0.14
    door_middle = at(*DOOR_FOCUS, z=door_foot_z + tower.DOOR_HEIGHT / 2)
    foot = (door_middle.x, door_middle.y + tower.radius_at(tower.PLINTH + 0.5) + 0.02, KNOLL)

    def land(x, y):
        """Low ground along the trail, the knoll under the tower, the cliff's edge at the right and behind."""
        x, y = np.asarray(x, float), np.asarray(y, float)
        knoll = KNOLL * np.exp(-(((x - foot[0]) / 7) ** 2) - ((y - foot[1]) / 7) ** 2) * 1.2
        rolling = 0.25 * np.sin(x * 0.4) * np.cos(y * 0.3)
        cliff = np.clip(
            np.maximum((x - (foot[0] + 9 + 0.15 * y)) / 2, (y - foot[1] - 14 + 0.2 * x) / 2), 0, 1
        )
        return np.minimum(knoll, KNOLL) + rolling * (1 - cliff) - 45 * cliff

    trail = [(x, 3.6 + 0.1 * x + 0.3 * np.sin(x * 0.5)) for x in np.linspace(-12, 14, 30)]
    path = [(foot[0] + 1.5 + t * 16, foot[1] - 4 + t * 5 + np.sin(t * 3)) for t in np.linspace(0, 1, 20)]
    with placed(seed="ground"):
        island.ground(-14, 20, 1, 40, land, materials.turf(), 0.14)
        island.land(land, 40, 3000, 70, materials.turf())
        island.path(trail, 2.0, land)
        island.path(path, 1.5, land, material=materials.gravel())
        island.grass((-9, 12, 1.5, 14), land, 0.2, 60000, clump=0.35, clear_of=[(trail, 2.2), (path, 1.7)])
    with placed(seed="sea") as sea:
        island.sea(0, 0, 0, 0, -45, far=True)

    # The tower on its knoll, steps up to the door.
    with placed(foot, seed="lighthouse"):
        groups = tower.lighthouse("both")
    with placed((foot[0], foot[1] - tower.FOOT_RADIUS - 1.3, KNOLL - 0.3), seed="door steps"):
        for number in range(3):
            box(
                -1.0,
                1.0,
                -0.4 * number - 0.5,
                -0.4 * number,
                -0.5,
                0.3 - 0.25 * number + 0.2,
                stone,
                bevel=0.04,
            )

    # Boulders, shrubs and a cypress about the knoll, clear of the trail.
    with placed(seed="boulders"):
        for x, y, size in [(-5.5, 6, 0.9), (foot[0] + 4.5, foot[1] - 3, 0.6), (6, 5.5, 0.5), (-2.6, 9, 0.4)]:
            with placed((x, y, float(land(x, y)))):
                island.boulder((size, size * 0.8, size * 0.6))
    for name, (x, y), radius, flowers in [
        ("shrub left", (-6.5, 9), 0.9, (0.95, 0.35, 0.5)),
        ("shrub by the tower", (foot[0] - 4.2, foot[1] + 1), 0.8, None),
        ("shrub right", (foot[0] + 6, foot[1] + 2), 1.0, (0.9, 0.85, 0.3)),
        ("shrub near", (-3.5, 5.2), 0.5, None),
    ]:
        with placed((x, y, float(land(x, y))), seed=name):
            island.shrub(radius, flowers=flowers)
    for name, (x, y), height in [("cypress left", (-9, 14), 6.5), ("cypress far", (-13, 22), 7.5)]:
        with placed((x, y, float(land(x, y))), seed=name):
            island.cypress(height, 1.2)
    return SimpleNamespace(door_shut=groups.door_shut, door_open=groups.door_open, sea=[sea])


def water_frames(shoot, sea, layer):
    """The sea's shimmer: sun glints drifting over the water below the horizon, as five steps of one loop.

    The game shows the still picture, then fades each of the four frames in over the one before and the last
    one out again, so the still picture is the loop's first step and the frames its other four: every step
    differs from the next, and the fourth leads back into the first as smoothly as any other pair. Returns
    the frames' rectangle and the first step, for the background to carry.
    """
    k = shoot.output.pixels_per_unit
    # Below the open sky, so the opaque frames never cover the drifting clouds.
    alpha = layer.passes["Alpha"][..., 0]
    rows = np.nonzero((alpha[:, int(SHIMMER[0] * k) : int(SHIMMER[2] * k)] > 0.999).all(1))[0]
    step = shoot.output.unit_step
    top = -(-int(np.ceil(rows[rows >= SHIMMER[1] * k].min() / k)) // step) * step
    rectangle = Rectangle((SHIMMER[0], top, SHIMMER[2], SHIMMER[3])).snapped(step)
    left, top, right, bottom = rectangle.pixels(k)
    mask = shoot.coverage([made for group in sea for made in group], rectangle)
    beneath = layer.picture[top:bottom, left:right].astype("f")
    height, width = mask.shape
    # Far water: the glints are short streaks lying along the horizon, finer towards it.
    streak = 5
    motion = sheets.looping_noise(STEPS, height // 2 + 1, width // (2 * streak) + 1, 1.05, seed=41)
    swell = sheets.looping_noise(STEPS, height // 6 + 1, width // 18 + 1, 1.6, seed=42)
    distance = np.linspace(0.45, 1.0, height)[:, None]  # nearer the bottom, the glints larger and brighter
    edge = np.minimum(np.arange(width), width - 1 - np.arange(width))[None, :] / (30 * k)
    fade = np.clip(edge, 0, 1) * np.clip((bottom - top - np.arange(height))[:, None] / (8 * k), 0, 1)
    brightness = np.clip(beneath.mean(2) / 200, 0.4, 1.1)
    steps = []
    for step in range(STEPS):
        glint = ndimage.zoom(motion[step], (2, 2 * streak), order=1)[:height, :width]
        glint = np.clip(glint - 1.5, 0, None) ** 1.4
        wave = ndimage.zoom(swell[step], (6, 18), order=1)[:height, :width]
        lift = (0.75 * glint * distance + 0.05 * wave) * brightness * mask * fade
        steps.append(
            np.clip(
                beneath + (np.float32([255, 252, 238]) - beneath) * np.clip(lift, -0.2, 1)[..., None] + 0.5,
                0,
                255,
            ).astype("u1")
        )
    for number, frame in enumerate(steps[1:], start=1):
        name = f"images/objects/obj_island_lighthouse_outside_water_{number}.jpg"
        shoot.output.save(name, frame)
        shoot.place(name, rectangle)
    return (left, top), steps[0]


@job
def outside():
    """The tower's foot with the door shut, the open door's patch, the sea's shimmer."""
    model = build()
    outside_camera()
    shoot = Shoot("island_lighthouse_outside", samples=16, **LOOK)
    name = "images/scenes/scene_island_lighthouse_outside.png"
    base = shoot.background(name, hide=[model.door_open])
    shoot.patch(
        "images/objects/obj_island_lighthouse_outside_door_open.jpg",
        show=[model.door_open],
        hide=[model.door_shut],
        reach=4,
    )
    shoot.box("lighthouseDoor", model.door_shut, margin=12)
    picture = base.picture.copy()
    (x0, y0), first = water_frames(shoot, model.sea, base)
    picture[y0 : y0 + first.shape[0], x0 : x0 + first.shape[1]] = first
    alpha = np.clip(base.passes["Alpha"][..., 0], 0, 1)
    shoot.output.save(name, np.dstack([picture, (alpha * 255 + 0.5).astype("u1")]))
    shoot.write_places()
