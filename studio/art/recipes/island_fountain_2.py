"""Fountain 2, between the two trails: a stone monkey with its hands over its mouth in a dry basin, the
aqueduct's long arcade crossing the whole clearing behind it, a mossy crag rising over the arches, and the
gravel path coming in at the left and going on at the right.
"""

from kit.props import fountains as kit
from kit.recipe import job
from kit.view import at, camera
from kit.world import chance, placed

STATUE_X = 470
JAW_Y = 301  # the jaw picture's middle, under the hands that cover the mouth
AQUEDUCT_LIP_Y = 208
CRAG_TOP = (484, 121)


def build():
    camera((0, 0, 1.9), 4, kit.FOUNTAIN_FOCAL, kit.FOUNTAIN_HORIZON)
    kit.fountain_sky()
    model = kit.fountain(2, "mouth", STATUE_X, JAW_Y)
    ground = kit.Ground(
        [(-300, 560), (60, 590), (300, 640), (560, 700), (780, 640), (960, 580), (1300, 560)],
        clear=[((model.foot.x, model.foot.y), 2.15)],
    )
    ground.build()
    start = at(-60, AQUEDUCT_LIP_Y, 36)
    with placed((start.x, 36, start.z - 2.8), seed="aqueduct"):
        kit.aqueduct(11, 4.4, 2.8)
        for x in (1.2, 7.5, 14, 22, 30, 37):
            kit.ivy((x, -0.25, 2.7), 6, 2.8, 0.13, 0.7)
    crown = at(*CRAG_TOP, 44)
    with placed((crown.x, 44, 0), seed="crag"):
        kit.rock((4.6, 3.6, crown.z * 1.25))
    kit.island_green(
        ground,
        trees=[
            (-120, 11, 1.0),
            (1180, 13, 0.9),
            (160, 44, 1.2),
            (330, 47, 1.3),
            (640, 46, 1.25),
            (820, 45, 1.3),
            (980, 48, 1.2),
            (250, 30, 0.6),
            (760, 30, 0.6),
            (900, 26, 0.7),
        ],
        shrubs=[
            (chance.uniform(-80, 1100), chance.uniform(14, 34), chance.uniform(0.8, 1.7)) for _ in range(46)
        ]
        + [(80, 9, 1.1), (940, 9.5, 1.0)],
        ferns=[(40, 5.2, 0.9), (150, 6.5, 0.8), (1000, 5.6, 0.8), (870, 6.4, 0.9), (-20, 4.3, 0.8)],
        rocks=[
            (110, 6.8, (0.5, 0.42, 0.4)),
            (930, 7.2, (0.6, 0.5, 0.48)),
            (690, 11.8, (0.72, 0.6, 0.57)),
            (300, 12.5, (0.9, 0.75, 0.7)),
        ],
        palms=[(60, 21, 0.75, 20), (1010, 24, 0.7, 160)],
    )
    return model


@job
def fountain():
    model = build()
    kit.shoot_fountain(2, model, "mouth", JAW_Y, has_mask=True, haze=((0.55, 0.64, 0.75), 520), bloom=0.05)
