"""Island trail 3, the bridge troll's trail: a green shore where the path comes down from trail 2 at
the upper left and goes on to the mill at the lower left; an old bridge of dressed stone on round arches
crossing the sea to the isle where the lighthouse stands on its crown of turf over grey rock; open sky
(transparent, for the drifting grey clouds). The sea's shimmer is four frames of the water below the
bridge.

The troll is modelled here too, under the near end of the bridge, and shot as the overlay's pieces:
his body, his head (which sways about its middle), his shut eyes and open mouth as patches on the
head, and his brows.
"""

import numpy as np
from scipy import ndimage

from kit import materials, sheets, world
from kit.lights import light, sky
from kit.output import Shoot
from kit.places import Rectangle
from kit.props import fountains as kit
from kit.props import island
from kit.props.lighthouse import lighthouse
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera
from kit.world import chance, placed

HEAD = (512, 360)  # the troll's head turns about this point
BROWS_ABOVE = 110  # his brows' middle, above the head's middle
LIGHTHOUSE_FOOT = (895, 348)  # the bridge leads on to here
TROLL_DEPTH = 4.2
WATER_BOX = (330, 420, 1024, 560)  # the shimmering sea below the bridge
SHIMMER_STEPS = 5  # the still picture and the four shimmer frames
LOOK = dict(haze=((0.58, 0.7, 0.86), 2400), bloom=0.05)


def stone_bridge(arches, span, pier, spring, deck, width, abutment=4.0, seed="bridge"):
    """An old bridge of dressed limestone blocks along +x from its near end at the origin: round arches on
    piers rising out of the water, the spandrels laid in courses, a string course, and a low parapet with
    its copings on either side. `spring` and `deck` are the heights of the arches' springing and of the
    roadway."""
    stone = materials.dressed_stone()
    rng = chance.numbers()
    half = width / 2
    radius = (span - pier) / 2
    ring = 0.5  # the voussoirs' depth
    course = 0.42

    def block(x0, x1, z0, z1, y0=-half, y1=half, proud=0.0):
        shade = rng.uniform(0.78, 1.08)
        box(
            x0 + 0.012,
            x1 - 0.012,
            y0 - proud - rng.uniform(0, 0.03),
            y1 + proud + rng.uniform(0, 0.03),
            z0 + 0.012,
            z1 - 0.012,
            stone,
            0.04,
            (shade, shade * rng.uniform(0.95, 1), shade * rng.uniform(0.88, 0.98)),
        )

    def laid(x0, x1, z0, z1, length, **edges):
        """One course between x0 and x1 cut into blocks of about `length`, its joints staggered."""
        count = max(1, round((x1 - x0) / length))
        joints = np.linspace(x0, x1, count + 1)
        if count > 1:
            joints[1:-1] += rng.uniform(-0.2, 0.2, count - 1) * (x1 - x0) / count
        for left, right in zip(joints, joints[1:]):
            block(left, right, z0, z1, **edges)

    with placed(seed=seed) as made:
        length = arches * span + pier
        # The abutment at the near end, set into the bank: its end laid in blocks across the roadway too.
        for row, z in enumerate(np.arange(deck - 0.35, spring - 2.5, -course)):
            joints = np.linspace(-half, half, 4 + row % 2)
            for y0, y1 in zip(joints, joints[1:]):
                block(-abutment, -0.6 - 0.3 * (row % 2), z - course, z, y0, y1)
            block(-0.6 - 0.3 * (row % 2), 0.0, z - course, z)
        for number in range(arches + 1):  # the piers, from below the water up to the springing
            x = number * span
            for row, z in enumerate(np.arange(spring, spring - 4, -course)):
                cut = pier * (0.45 if row % 2 else 0.55)
                block(x, x + cut, z - course, z, proud=0.06)
                block(x + cut, x + pier, z - course, z, proud=0.06)
            if number < arches:
                block(x - 0.08, x + pier + 0.08, spring - 0.2, spring, proud=0.1)  # the impost
        for number in range(arches):
            centre = number * span + pier + radius
            stones = 15
            for stone_number in range(stones):  # the voussoirs round the arch
                angle = 90 - 180 * (stone_number + 0.5) / stones
                with placed((centre, 0, spring), roll=angle):
                    width_of = np.pi * (radius + ring / 2) / stones / 2
                    block(-width_of, width_of, radius, radius + ring + rng.uniform(-0.04, 0.06), proud=0.05)
            # The spandrels between this arch's ring and the next, course by course.
            outer = radius + ring
            for row, z in enumerate(np.arange(spring, deck - 0.35, course)):
                top = min(z + course, deck - 0.35)
                rise = top - spring
                clear = np.sqrt(max(0.0, outer**2 - rise**2))
                left = centre + clear
                right = centre + span - clear if number < arches - 1 else length
                if number == 0:
                    laid(centre - radius - pier, centre - clear, z, top, 0.9 + 0.2 * (row % 2))
                if right > left + 0.05:
                    laid(left, right, z, top, 0.9 + 0.2 * (row % 2))
        # The string course, the roadway's kerb stones and the parapets with their copings.
        laid(-abutment - 0.1, length + 0.1, deck - 0.35, deck - 0.1, 1.2, proud=0.12)
        for side in (-1, 1):
            inner, outer_edge = sorted((side * (half - 0.38), side * half))
            laid(-abutment, length, deck - 0.1, deck + 0.42, 1.0, y0=inner, y1=outer_edge)
            laid(-abutment, length, deck + 0.42, deck + 0.58, 1.4, y0=inner - 0.04, y1=outer_edge + 0.04)
        box(-abutment, length, -half + 0.38, half - 0.38, deck - 0.35, deck - 0.05, materials.gravel(), 0)
    return made


def isle_height(centre, top):
    """The far isle: a rounded top of turf about the lighthouse, falling steeply to the sea; the bridge lands
    at its near shore."""
    cx, cy = centre

    def height(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        across = (x - cx) / 70
        along = (y - cy) / np.where(y < cy, 62, 40)
        reach = np.sqrt(across**2 + along**2)
        rise = np.clip((1.0 - reach) / 0.45, 0, 1)
        rise = rise**2 * (3 - 2 * rise)
        lumps = 0.8 * np.sin(x * 0.21) * np.cos(y * 0.17) + 0.5 * np.sin(x * 0.07 + y * 0.11)
        return SEA_LEVEL - 3 + (top - SEA_LEVEL + 3) * rise + lumps * rise

    return height


SEA_LEVEL = -2.2


def shore_at(centre, reach, angle):
    """A point round the isle's outline, `reach` of the way out, at an angle from straight towards the
    viewer (positive to the right)."""
    a = np.radians(angle)
    return (centre[0] + 70 * reach * np.sin(a), centre[1] - 62 * reach * np.cos(a))


def build():
    camera((0, 0, 1.9), 8, kit.FOUNTAIN_FOCAL, kit.FOUNTAIN_HORIZON)
    sky([(0.8, 0.78, 0.72), (0.5, 0.6, 0.72), (0.3, 0.42, 0.62)])
    light((-8, -3, 4.5), 5.2, (1, 0.84, 0.62), 0.02, (0, 0, 0), kind="SUN")
    # The near shore: the land falls into the inlet at the right and climbs at the left; the path runs
    # along it.
    falls = at(430, 0, 1).x
    climbs = at(120, 0, 1).x

    def shore(x, y):
        return -np.clip((x - falls * y) * 0.6, 0, 40) + np.clip((climbs * y - x) * 0.5, 0, 30)

    ground = kit.Ground(
        [(-300, 700), (60, 560), (150, 440), (185, 395), (200, 378)], rise=(6, 30, 1.0), shape=shore
    )
    ground.build(far=60, blades=160000, grass_depth=26)
    # The far isle with the lighthouse on its crown, facing the bridge.
    foot = at(*LIGHTHOUSE_FOOT, 160)
    isle_centre = (foot.x, foot.y + 6)
    isle = isle_height(isle_centre, foot.z)
    landing = at(910, 380, 120)  # where the bridge comes ashore
    landing.z = 0

    def sea_floor(x, y):
        near = np.where(np.asarray(y) < 60, ground.height(x, y), SEA_LEVEL - 50)  # the bank is built to 60
        return np.maximum(near, isle(x, y))

    # The sea to the horizon, turquoise where the isle's shelf and the near bank come up under it, foam
    # where they break its surface.
    with placed(seed="sea") as water:
        island.sea(0, 0, 0, 0, SEA_LEVEL, shore=sea_floor, waves=0.09, far=True)
    with placed(seed="isle"):
        island.ground(foot.x - 80, foot.x + 80, foot.y - 70, foot.y + 60, isle, materials.turf(), 0.8)
        # Grey rock breaks through the turf along its shore, in low cliffs either side of the landing.
        for start, end, reach, height in (
            (-12, -34, 0.84, 7),
            (-30, -56, 0.86, 10),
            (-52, -80, 0.84, 6),
            (78, 50, 0.85, 6),
            (54, 30, 0.87, 9),
            (34, 14, 0.85, 5),
        ):
            sweep = np.linspace(start, end, 5)
            island.cliff(
                [shore_at(isle_centre, reach, angle) for angle in sweep], height, SEA_LEVEL - 2, 1.8, 0.5, 0.4
            )
        island.rocks(
            [shore_at(isle_centre, chance.uniform(0.92, 1.02), chance.uniform(-80, 80)) for _ in range(16)],
            lambda x, y: np.maximum(isle(x, y), SEA_LEVEL - 0.3),
            2.2,
        )
        island.path(
            [
                (landing.x, landing.y - 2),
                (landing.x + 4, landing.y + 14),
                (foot.x - 2, foot.y - 14),
                (foot.x, foot.y - 3),
            ],
            2.0,
            isle,
            material=materials.gravel(),
        )
    for number, (dx, dy, height) in enumerate([(-14, 4, 8), (-18, 9, 9.5), (17, 6, 7), (-30, -6, 7.5)]):
        x, y = foot.x + dx, foot.y + dy
        with placed((x, y, float(isle(x, y)) - 0.3), seed=f"isle cypress {number}"):
            island.cypress(height, 1.5)
    for number, (dx, dy, radius) in enumerate(
        [(-8, -8, 2.2), (11, -10, 2.0), (-26, -16, 2.6), (30, -14, 2.4)]
    ):
        x, y = foot.x + dx, foot.y + dy
        with placed((x, y, float(isle(x, y))), seed=f"isle shrub {number}"):
            island.shrub(radius, flowers=(0.95, 0.9, 0.75) if number % 2 else None)
    with placed(seed="isle scrub"):
        for number in range(16):
            x, y = shore_at(isle_centre, chance.uniform(0.35, 0.8), chance.uniform(-85, 85))
            if abs(x - landing.x) + abs(y - landing.y) < 14:
                continue  # the way up from the bridge stays clear
            with placed((x, y, float(isle(x, y)))):
                island.shrub(chance.uniform(1.4, 2.6), flowers=(0.95, 0.4, 0.55) if number % 4 == 0 else None)
        island.rocks(
            [shore_at(isle_centre, chance.uniform(0.4, 0.8), chance.uniform(20, 85)) for _ in range(8)],
            isle,
            1.6,
        )
    facing = np.degrees(np.arctan2(-foot.x, foot.y))  # the door towards the viewer
    with placed((foot.x, foot.y, float(isle(foot.x, foot.y)) - 0.2), facing, seed="lighthouse"):
        groups = lighthouse("both")
    # The bridge: an old stone bridge on round arches, from the near bank out to the isle's shore.
    near = at(640, 470, 17)
    run = landing - near
    run.z = 0
    heading = np.degrees(np.arctan2(run.y, run.x))
    span = 6.0
    arches = max(1, round((run.length - 1.2) / span))
    with placed((near.x, near.y, 0), heading, seed="bridge") as bridge:
        stone_bridge(arches, (run.length - 1.2) / arches, 1.2, SEA_LEVEL + 0.35, 1.0, 3.0, abutment=2.5)
    rocks = [kit.Stamp(kit.rock, seed=f"shore rock {n}") for n in range(3)]
    for sx, depth, size in (
        (560, 6, (0.9, 0.8, 0.7)),
        (700, 8.5, (1.4, 1.1, 0.9)),
        (420, 4.5, (0.6, 0.5, 0.5)),
        (80, 9, (1.5, 1.2, 1.4)),
        (260, 14, (2.2, 1.6, 1.8)),
    ):
        point = at(sx, 0, depth)
        chance.choice(rocks)((point.x, depth, SEA_LEVEL + 1.2), size)
    kit.island_green(
        ground,
        trees=[(-60, 12, 1.0), (330, 30, 0.8)],  # the way up to trail 2 at the upper left stays open
        shrubs=[
            (chance.uniform(-80, 380), chance.uniform(5, 24), chance.uniform(0.7, 1.4)) for _ in range(22)
        ],
        ferns=[(30, 4.2, 0.8), (300, 3.6, 0.7)],
        rocks=[],
        palms=[(300, 18, 0.7, 40)],
    )
    troll = build_troll()
    return dict(
        water=water,
        door_shut=groups.door_shut,
        door_open=groups.door_open,
        bridge=bridge,
        **troll,
    )


def build_troll():
    """The troll standing in the water under the bridge's near end, so big his folded arms rest on the
    bank."""
    head_at = at(*HEAD, TROLL_DEPTH)
    scale = 1.55
    parts = {}
    with placed((head_at.x, head_at.y, head_at.z), 0, scale, seed="troll") as whole:
        with placed(seed="troll head") as parts["head"]:
            kit.troll_head()
        with placed(seed="troll mouth shut") as parts["mouth_shut"]:
            kit.troll_mouth(False)
        with placed(seed="troll mouth open") as parts["mouth_open"]:
            kit.troll_mouth(True)
        with placed(seed="troll eyelids") as parts["eyelids"]:
            kit.troll_eyelids()
        with placed(seed="troll brows") as parts["brows"]:
            kit.troll_eyebrows()
        with placed((0, 0.05, -0.95), seed="troll body") as parts["body"]:
            kit.troll_body()
    # He is an overlay that rises over the room, so he casts no shadow into it.
    for made in whole:
        made.visible_shadow = False
    return parts


def water_frames(shoot, water, beneath_picture):
    """The sea's shimmer below the bridge: sun glints drifting over the water as five steps of one loop.

    The game shows the still picture, then fades each of the four frames in over the one before and the last
    one out again, so the still picture carries the loop's first step and the frames its other four. The
    glints are short streaks lying along the water, larger and brighter nearer the eye, and only where the
    sea itself shows. Returns the frames' corner in pixels and the first step, for the background to carry.
    """
    k = shoot.output.pixels_per_unit
    rectangle = Rectangle(WATER_BOX)
    left, top, right, bottom = rectangle.pixels(k)
    mask = ndimage.gaussian_filter(kit.coverage_alone(shoot, list(water), rectangle).astype("f"), 0.6 * k)
    beneath = beneath_picture[top:bottom, left:right, :3].astype("f")
    height, width = mask.shape
    streak = 6
    motion = sheets.looping_noise(SHIMMER_STEPS, height // 2 + 1, width // (2 * streak) + 1, 1.05, seed=43)
    swell = sheets.looping_noise(SHIMMER_STEPS, height // 6 + 1, width // 18 + 1, 1.6, seed=44)
    nearness = np.linspace(0.5, 1.0, height)[:, None]
    edge = np.minimum(np.arange(width), width - 1 - np.arange(width))[None, :] / (30 * k)
    rows = np.minimum(np.arange(height), height - 1 - np.arange(height))[:, None] / (8 * k)
    fade = np.clip(edge, 0, 1) * np.clip(rows, 0, 1)
    brightness = np.clip(beneath.mean(2) / 200, 0.4, 1.1)
    steps = []
    for step in range(SHIMMER_STEPS):
        glint = ndimage.zoom(motion[step], (2, 2 * streak), order=1)[:height, :width]
        glint = np.clip(glint - 1.0, 0, None) ** 1.3
        wave = ndimage.zoom(swell[step], (6, 18), order=1)[:height, :width]
        lift = (1.1 * glint * nearness + 0.06 * wave) * brightness * mask * fade
        shine = beneath + (np.float32([255, 252, 238]) - beneath) * np.clip(lift, -0.2, 1)[..., None]
        steps.append(np.clip(shine + 0.5, 0, 255).astype("u1"))
    for number, frame in enumerate(steps[1:], start=1):
        name = f"images/objects/obj_island_trail_3_water_{number}.jpg"
        shoot.output.save(name, frame)
        shoot.place(name, rectangle)
    return (left, top), steps[0]


@job
def trail():
    model = build()
    troll = [model[p] for p in ("head", "mouth_shut", "mouth_open", "eyelids", "brows", "body")]
    shoot = Shoot("island_trail_3", samples=16, exposure=0.9, **LOOK)
    name = "images/scenes/scene_island_trail_3.png"
    base = shoot.background(name, hide=[model["door_open"], *troll])
    shoot.patch(
        "images/objects/obj_island_trail_3_lighthouse_door_open.jpg",
        show=[model["door_open"]],
        hide=[model["door_shut"]],
        reach=2,
    )
    picture = base.picture.copy()
    (x0, y0), first = water_frames(shoot, model["water"], base.picture)
    picture[y0 : y0 + first.shape[0], x0 : x0 + first.shape[1]] = first
    alpha = np.clip(base.passes["Alpha"][..., 0], 0, 1)
    shoot.output.save(name, np.dstack([picture, (alpha * 255 + 0.5).astype("u1")]))
    # The troll's pieces, shot with the room put away: he is an overlay in front of everything, so
    # nothing of the room may cut into him.
    keep = set(id(made) for group in troll for made in group)
    for made in world.all_made():
        if made.type in ("MESH", "EMPTY") and id(made) not in keep:
            made.hide_render = True
    shoot.cutout("images/objects/troll/body.png", show=[model["body"]], reach=30)
    kit.alpha_from_shape(shoot, "images/objects/troll/body.png", [model["body"]])
    head = shoot.cutout("images/objects/troll/head.png", show=[model["head"], model["mouth_shut"]], reach=10)
    kit.alpha_from_shape(shoot, "images/objects/troll/head.png", [model["head"], model["mouth_shut"]])
    # The face's patches are rendered on the head, which stays shown while they are.
    model["head"].show()
    model["mouth_shut"].show()
    shoot.patch("images/objects/troll/eyes_closed.jpg", show=[model["eyelids"]], over=head, reach=3)
    shoot.patch(
        "images/objects/troll/mouth_open.jpg",
        show=[model["mouth_open"]],
        hide=[model["mouth_shut"]],
        over=head,
        reach=3,
    )
    model["head"].hide()
    model["mouth_shut"].hide()
    shoot.cutout("images/objects/troll/eyebrows.png", show=[model["brows"]], reach=4)
    kit.alpha_from_shape(shoot, "images/objects/troll/eyebrows.png", [model["brows"]])
    kit._centred_on(shoot, "images/objects/troll/eyebrows.png", HEAD[1] - BROWS_ABOVE)
    shoot.box("bridge", model["bridge"])
    shoot.write_places()
