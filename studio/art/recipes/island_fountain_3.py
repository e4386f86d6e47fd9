"""Fountain 3, where the trail ends: a stone monkey with its hands over its eyes in a dry basin at the edge of
a cliff, the aqueduct's last broken arches coming in at the top left and ending above it, the hillside falling
away at the right to the valley where the mill stands, and the path back at the left.
"""

from kit.props import fountains as kit
from kit.recipe import job
from kit.view import at, camera
from kit.world import chance, placed

STATUE_X = 430
JAW_Y = 300
AQUEDUCT_LIP_Y = 170


def build():
    camera((0, 0, 1.9), -6, kit.FOUNTAIN_FOCAL, kit.FOUNTAIN_HORIZON)
    kit.fountain_sky()
    model = kit.fountain(3, "eyes", STATUE_X, JAW_Y)
    ground = kit.Ground(
        [(-300, 560), (0, 580), (180, 620), (300, 600)],
        clear=[((model.foot.x, model.foot.y), 2.15)],
        rise=(14, 20, 2.0),
    )
    ground.build(far=30, grass_depth=26)
    start = at(-200, AQUEDUCT_LIP_Y, 30)
    with placed((start.x, 30, start.z - 2.8), seed="aqueduct"):
        kit.aqueduct(4, 4.4, 2.8)
        for x in (1.2, 7.5, 14):
            kit.ivy((x, -0.25, 2.7), 6, 2.8, 0.13, 0.7)
    # Beyond the cliff's lip the land drops to a far green valley and the sea.
    from kit.materials import surface
    from kit.shapes import box

    box(
        -6000,
        6000,
        80,
        8000,
        -40,
        -39,
        surface([(0.03, 0.07, 0.02), (0.08, 0.13, 0.04)], 0.95, 0.05, 5, world_space=True),
        0,
    )
    for sx, depth, size in ((760, 40, (8, 6, 9)), (980, 34, (6, 5, 6))):
        with placed(ground.under(sx, depth), seed=f"crag {sx}"):
            kit.rock(size)
    kit.island_green(
        ground,
        trees=[
            (-80, 12, 1.0),
            (160, 26, 0.8),
            (40, 28, 0.9),
            (1100, 14, 0.8),
            (700, 24, 0.6),
            (860, 22, 0.7),
        ],
        shrubs=[
            (chance.uniform(-80, 1100), chance.uniform(10, 24), chance.uniform(0.8, 1.7)) for _ in range(36)
        ]
        + [(640, 9, 1.2), (980, 8, 1.3), (820, 10, 1.1)],
        ferns=[(30, 5.2, 0.9), (700, 6.5, 0.8), (1000, 5.6, 0.9), (860, 6.2, 0.9), (-20, 4.3, 0.8)],
        rocks=[(120, 6.8, (0.5, 0.42, 0.4)), (930, 7.2, (0.7, 0.6, 0.55)), (620, 12, (0.9, 0.7, 0.6))],
        palms=[(250, 20, 0.7, 30)],
    )
    return model


@job
def fountain():
    model = build()
    kit.shoot_fountain(3, model, "eyes", JAW_Y, has_mask=False, haze=((0.55, 0.64, 0.75), 520), bloom=0.05)
