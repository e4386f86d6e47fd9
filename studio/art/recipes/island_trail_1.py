"""Island trail 1, between fountains 1 and 2: the gravel path crossing from side to side under the
old aqueduct, whose middle arch frames a flight of worn steps climbing to the mountain gate in its
crag; the gate's doors stand open once they have been opened above.
"""

from kit.output import Shoot
from kit.props import fountains as kit
from kit.recipe import job
from kit.view import at, camera
from kit.world import chance, placed

GATE = (506, 262)  # the game zooms into the mountain gate about this point
LOOK = dict(haze=((0.55, 0.64, 0.75), 520), bloom=0.05)


def build():
    camera((0, 0, 1.9), 0, kit.FOUNTAIN_FOCAL, kit.FOUNTAIN_HORIZON)
    kit.fountain_sky()
    ground = kit.Ground(
        [(-300, 600), (100, 580), (400, 560), (506, 545), (640, 560), (900, 590), (1350, 610)],
        rise=(18, 14, 6.0),
    )
    ground.build(grass_depth=30)
    kit.trail_aqueduct(GATE[0])
    gate = at(*GATE, 26)
    foot = ground.under(GATE[0], 16)
    with placed((foot.x, 16, foot.z - 0.1), seed="steps"):
        kit.stone_steps(22, (gate.z - 1.2 - foot.z + 0.1) / 22, (26 - 16) / 22, 2.4)
    with placed((gate.x, 26, gate.z - 1.2), 0, 1.3, seed="gate"):
        shut, opened = kit.gate_in_crag()
    for dx, dz, size, seed in (
        (-4.6, -1, (3.4, 2.6, 6.5), "crag left"),
        (4.6, -1, (3.6, 2.6, 7), "crag right"),
        (0, 5.0, (5.2, 2.6, 2.4), "crag top"),
        (-9, -3, (4, 3, 6), "crag far left"),
        (9.5, -3, (4, 3, 6.5), "crag far right"),
    ):
        with placed((gate.x + dx * 1.3, 27.5, gate.z - 1.2 + dz * 1.3), seed=seed):
            kit.rock(size)
    kit.island_green(
        ground,
        trees=[
            (-120, 10, 1.0),
            (1150, 11, 0.9),
            (200, 30, 0.8),
            (820, 30, 0.85),
            (60, 40, 1.2),
            (960, 40, 1.2),
        ],
        shrubs=[
            (chance.uniform(-80, 1100), chance.uniform(10, 30), chance.uniform(0.8, 1.6)) for _ in range(40)
        ]
        + [(330, 16, 1.2), (690, 16, 1.1)],
        ferns=[(40, 5.2, 0.9), (200, 6.5, 0.8), (980, 5.6, 0.9), (820, 6.2, 0.9)],
        rocks=[(120, 7.8, (0.5, 0.42, 0.4)), (900, 7.2, (0.7, 0.6, 0.55))],
    )
    return shut, opened


@job
def trail():
    shut, opened = build()
    shoot = Shoot("island_trail_1", samples=16, exposure=0.9, **LOOK)
    shoot.background("images/scenes/scene_island_trail_1.jpg", hide=[opened])
    shoot.patch("images/objects/obj_island_trail_1_gate_open.jpg", show=[opened], hide=[shut], reach=4)
    shoot.write_places()
