"""Fountain 1, where the island begins: a stone monkey with its hands over its ears on a fluted pedestal in a
dry basin, a tall mossy crag behind it, the old aqueduct running off along the top right towards the trail,
the gravel path leaving at the right, and at the left, between two leaning standing stones and open to the
sea, the clear air where the time warp home turns.
"""

from kit.props import fountains as kit
from kit.recipe import job
from kit.view import at, camera
from kit.world import placed

STATUE_X = 470  # the statue's touch area is centred here
JAW_Y = 299  # the jaw picture's middle, before it drops 12 units
AQUEDUCT_LIP_Y = 206  # birds perch along the aqueduct's top here
CRAG_TOP = (486, 118)  # a bird perches on the crag's crown
WARP = (130, 300)


def build():
    camera((0, 0, 1.9), 0, kit.FOUNTAIN_FOCAL, kit.FOUNTAIN_HORIZON)
    kit.fountain_sky()
    model = kit.fountain(1, "ears", STATUE_X, JAW_Y)
    ground = kit.Ground(
        [(700, 1100), (760, 780), (850, 640), (930, 565), (1070, 525), (1400, 500)],
        clear=[((model.foot.x, model.foot.y), 2.15)],
    )
    ground.build()
    # The sea beyond the left, where the land falls away.
    from kit.shapes import box
    from kit.materials import surface

    sea = surface(
        [(0.01, 0.09, 0.14), (0.02, 0.19, 0.23)], 0.35, (0.03, 0.15, 0.1), 4, specular=0.4, world_space=True
    )
    box(-6000, 6000, 60, 8000, -8, -7, sea, 0)
    # The aqueduct along the top right, its channel's lip where the birds sit.
    lip = at(700, AQUEDUCT_LIP_Y, 34)
    start = at(560, AQUEDUCT_LIP_Y, 34)
    span = 4.4
    with placed((start.x, 34, lip.z - 2.2 - 0.6), seed="aqueduct"):
        kit.aqueduct(6, span, 2.2 + 0.6)
        for x in (0.6, 6, 11.6, 17):
            kit.ivy((x, -0.25, 2.7), 6, 2.8, 0.13, 0.7)
    # The crag behind the statue, its crown where a bird perches.
    crown = at(*CRAG_TOP, 38)
    with placed((crown.x, 38, 0), seed="crag"):
        kit.rock((4.2, 3.4, crown.z * 1.3))
    with placed((crown.x + 2.5, 36, 0), seed="crag 2"):
        kit.rock((3.4, 2.8, crown.z * 0.6))
    # Two leaning standing stones frame the air where the warp turns.
    for sx, lean, seed in ((30, -8, "stone left"), (250, 6, "stone right")):
        foot = ground.under(sx, 9)
        with placed(foot, 20, tilt=0, roll=lean, seed=seed):
            kit.rock((0.45, 0.35, 2.4))
    kit.island_green(
        ground,
        trees=[
            (1230, 15, 0.85),
            (770, 29, 0.62),
            (860, 30, 0.6),
            (1010, 29, 0.6),
            (700, 44, 1.25),
            (800, 47, 1.35),
            (905, 45, 1.2),
            (1010, 47, 1.4),
            (630, 44, 1.2),
            (560, 25, 0.9),
            (600, 22, 0.72),
            (670, 27, 0.55),
            (930, 28, 0.5),
        ],
        shrubs=[
            (
                kit.world.chance.uniform(380, 1080),
                kit.world.chance.uniform(16, 34),
                kit.world.chance.uniform(0.8, 1.7),
            )
            for _ in range(40)
        ]
        + [(700, 12, 1), (790, 14, 1.1), (330, 13, 0.8), (-40, 8, 1.0)],
        ferns=[(60, 5.4, 0.9), (170, 7.5, 0.9), (1020, 5.6, 0.8), (740, 10, 1), (-10, 4.3, 0.8)],
        rocks=[
            (105, 6.3, (0.66, 0.55, 0.52)),
            (1000, 6.3, (0.54, 0.45, 0.43)),
            (960, 5.3, (0.24, 0.2, 0.19)),
            (810, 11.8, (0.72, 0.6, 0.57)),
            (870, 13.5, (1.08, 0.9, 0.85)),
        ],
        palms=[(330, 19, 0.72, 10), (390, 23, 0.7, 170)],
    )
    return model


@job
def fountain():
    model = build()
    kit.shoot_fountain(1, model, "ears", JAW_Y, has_mask=False, haze=((0.55, 0.64, 0.75), 520), bloom=0.05)
