"""Island trail 3, the bridge troll's trail: a rocky shore where the path comes down from trail 2 at
the upper left and goes on to the mill at the lower left; an old stone causeway on low arches crossing
a sea inlet to the headland where the lighthouse stands; open sky (transparent, for the drifting grey
clouds).

The troll is modelled here too, under the near end of the bridge, and shot as the overlay's pieces:
his body, his head (which sways about its middle), his shut eyes and open mouth as patches on the
head, and his brows.
"""

import numpy as np
from kit.lights import light, sky
from kit.materials import surface
from kit.output import Shoot
from kit.props import fountains as kit
from kit.recipe import job
from kit.shapes import box, lathe
from kit.view import at, camera
from kit import world
from kit.world import chance, placed

HEAD = (512, 360)  # the troll's head turns about this point
BROWS_ABOVE = 110  # his brows' middle, above the head's middle
LIGHTHOUSE_FOOT = (895, 348)  # the bridge leads on to here
TROLL_DEPTH = 4.2
WATER_BOX = (330, 420, 1024, 560)  # the shimmering sea below the bridge
LOOK = dict(haze=((0.58, 0.66, 0.76), 700), bloom=0.05)


def build():
    camera((0, 0, 1.9), 8, kit.FOUNTAIN_FOCAL, kit.FOUNTAIN_HORIZON)
    sky([(0.8, 0.78, 0.72), (0.5, 0.6, 0.72), (0.3, 0.42, 0.62)])
    light((-8, -3, 4.5), 5.2, (1, 0.84, 0.62), 0.02, (0, 0, 0), kind="SUN")
    sea_level = -2.2
    sea = surface(
        [(0.01, 0.08, 0.12), (0.03, 0.17, 0.21)], 0.2, (0.03, 0.15, 0.1), 4, specular=0.5, world_space=True
    )
    with placed(seed="sea") as water:
        box(-6000, 6000, 0, 8000, sea_level - 1, sea_level, sea, 0)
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
    # The far headland with the lighthouse.
    foot = at(*LIGHTHOUSE_FOOT, 160)
    with placed((foot.x, foot.y, 0), seed="headland"):
        kit.rock((60, 30, foot.z - sea_level + 6))
    with placed((foot.x, foot.y - 20, foot.z), seed="lighthouse") as lighthouse:
        whitewash = surface([(0.72, 0.7, 0.64), (0.82, 0.8, 0.74)], 0.9, 3, 3)
        lathe(
            [2.6, 0, 2.2, 16, 2.5, 16.4, 2.5, 17, 1.6, 17, 1.6, 19.5, 1.9, 20, 0.01, 21], whitewash, sides=32
        )
        lathe([1.58, 17.1, 1.58, 19.4], surface((0.9, 0.75, 0.4), 0.2, emit=0.6), sides=24)
        with placed(seed="door shut") as door_shut:
            box(-0.45, 0.45, -2.62, -2.5, 0, 1.9, surface((0.05, 0.12, 0.2), 0.6), 0.02)
        with placed(seed="door open") as door_open:
            box(-0.45, 0.45, -2.56, -2.5, 0, 1.9, surface((0.01, 0.01, 0.01), 0.95), 0)
    # The bridge: low arches of the aqueduct's masonry striding from the near bank to the far shore.
    near = at(640, 470, 17)
    far = at(965, 330, 60)
    run = far - near
    run.z = 0
    heading = np.degrees(np.arctan2(run.y, run.x))
    arches = 7
    span = run.length / arches
    with placed((near.x, near.y, sea_level + 0.6), heading, 0.6, seed="bridge") as bridge:
        kit.aqueduct(int(arches / 0.6), span, 3.4, depth=3.2)
    rocks = [kit.Stamp(kit.rock, seed=f"shore rock {n}") for n in range(3)]
    for sx, depth, size in (
        (560, 6, (0.9, 0.8, 0.7)),
        (700, 8.5, (1.4, 1.1, 0.9)),
        (420, 4.5, (0.6, 0.5, 0.5)),
        (80, 9, (1.5, 1.2, 1.4)),
        (260, 14, (2.2, 1.6, 1.8)),
    ):
        point = at(sx, 0, depth)
        chance.choice(rocks)((point.x, depth, sea_level + 1.2), size)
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
        water=water, lighthouse=lighthouse, door_shut=door_shut, door_open=door_open, bridge=bridge, **troll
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


@job
def trail():
    model = build()
    troll = [model[p] for p in ("head", "mouth_shut", "mouth_open", "eyelids", "brows", "body")]
    shoot = Shoot("island_trail_3", samples=16, exposure=0.9, **LOOK)
    name = "images/scenes/scene_island_trail_3.png"
    base = shoot.background(name, hide=[model["door_open"], *troll])
    alpha = np.clip(base.passes["Alpha"][..., 0], 0, 1)
    shoot.output.save(name, np.dstack([base.picture, (alpha * 255 + 0.5).astype("u1")]))
    shoot.patch(
        "images/objects/obj_island_trail_3_lighthouse_door_open.jpg",
        show=[model["door_open"]],
        hide=[model["door_shut"]],
        reach=2,
    )
    # The sea's shimmer: four frames of the water below the bridge with moving glints.
    from kit.places import Rectangle

    rectangle = Rectangle(WATER_BOX)
    water_mask = kit.coverage_alone(shoot, list(model["water"]), rectangle) > 0.5
    kit.shimmer_frames(
        shoot,
        lambda frame: f"images/objects/obj_island_trail_3_water_{frame - 1}.jpg",
        base.picture,
        water_mask,
        rectangle,
        3,
    )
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
