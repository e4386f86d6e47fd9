"""Acropolis ledge 1: a narrow shelf of rock on the cliff below courtyard 1, in the low gold sun, high above
the sea. Steps cut into the cliff wall climb away at the left, back up to the courtyard; the shelf runs on
along the wall and breaks off at the right into the drop. On its lip stands a squat rock with an old iron
hook driven into its top, the one thing here a rope could be tied to.

Pictures: the room with its sky open, and the rope tied to the hook and trailing over the edge.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import acr_rock, acropolis, island
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
HOOK = (517, 303)
EDGE_AREA = (466, 353, 766, 763)  # the cliff edge's touch area: the lip and the drop beyond it
BACK_AREA = (5, 80, 335, 520)  # the way back up to the courtyard
EYE = 1.7
HORIZON = 250
HOOK_DEPTH = 4.2
SEA = -90.0  # the sea, far below the shelf
STEPS, RISE = 14, 0.24  # the flight cut up the wall, back to the courtyard


def ledge_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def edge_x(y):
    """Where the shelf breaks off, along its length: it narrows as it runs on along the wall."""
    return 0.75 - 0.12 * np.asarray(y, float)


def build():
    ledge_camera()
    acropolis.golden_sky(cover=0.3, turn=-60)
    acropolis.golden_sun(azimuth=40, elevation=12)
    hook = at(*HOOK, depth=HOOK_DEPTH)
    rolling = island.rolling(None, 0.05, seed="shelf")

    def height(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        beyond = x - (edge_x(y) + 0.25 * rolling(y * 0.3, x * 0.3))
        lip = np.clip(-beyond * 3, 0, 1)
        return rolling(x, y) - 0.15 * (1 - lip) + np.where(beyond > 0, -3.0 - 20 * beyond, 0)

    rock = acr_rock.cliff_rock()  # the ledges' limestone, as on ledge 2 below
    with placed(seed="shelf"):
        island.ground(-6, 6, 0.3, 26, height, rock, cell=0.06)
    # The sea far below, and the far shore of the bay.
    with placed((0, 0, SEA), seed="sea"):
        island.horizon_sea()
    with placed((260, 900, SEA), seed="far shore"):
        island.islet(500, 70, 0.6)
    # The cliff wall at the left, rising far above, with steps cut up it.
    with placed(seed="wall"):
        # Run towards the viewer, so that the face looks across the shelf.
        island.cliff(
            [(-0.5, 26), (-2.0, 16), (-2.4, 8), (-2.6, -1)],
            30,
            base=-2,
            roughness=0.8,
            cell=0.09,
            material=rock,
        )
    with placed((-1.9, 2.6, 0), 0, seed="steps"):
        # Cut in the cliff's own rock, worn by feet, with a landing at the top.
        island.stone_steps(STEPS, 1.1, RISE, 0.4, rock, worn=0.03)
        box(-0.7, 0.55, STEPS * 0.4, STEPS * 0.4 + 1.4, 0, STEPS * RISE, rock, 0.04)
    with placed((-1.4, 2.6 + STEPS * 0.4 + 0.5, STEPS * RISE), seed="landing column"):
        acropolis.column_base(0.3)
        acropolis.column(1.6, 0.28, 2, broken=0.5)
    # The rock standing on the lip, and the hook driven into its top.
    with placed((hook.x + 0.1, hook.y, 0), 12, seed="block") as block:
        top = hook.z - 0.08
        island.rough_block(-0.36, 0.36, -0.3, 0.3, -0.3, top, rock, jitter=0.04)
    iron = materials.surface([(0.05, 0.035, 0.03), (0.16, 0.08, 0.04)], 0.8, 30, 3, 0.002)
    with placed((hook.x, hook.y, top), seed="hook"):
        lathe([0.03, -0.25, 0.025, 0, 0.02, 0.12, 0, 0.12], iron, sides=10)
        with placed((0, 0, 0.14), tilt=90):
            lathe([0.05, -0.012, 0.065, 0, 0.05, 0.012, 0.035, 0], iron, sides=20)
    # The rope, tied round the hook and run over the lip into the drop.
    hemp = materials.surface([(0.42, 0.3, 0.16), (0.6, 0.46, 0.26)], 0.9, 80, 3, 0.002)
    with placed(seed="rope") as rope:
        for turn in range(3):
            with placed((hook.x, hook.y, top + 0.1 + turn * 0.018), turn * 40):
                lathe([0.04, -0.01, 0.05, 0, 0.04, 0.01, 0.03, 0], hemp, sides=16)
        front = hook.y - 0.33  # the block's face towards the viewer
        lip = edge_x(front - 0.2)
        tube(
            [
                (hook.x + 0.04, hook.y - 0.04, top + 0.11),
                (hook.x + 0.1, front - 0.02, top + 0.01),
                (hook.x + 0.16, front - 0.05, top - 0.6),
                (hook.x + 0.22, front - 0.1, 0.02),
                (lip + 0.05, front - 0.2, -0.06),
                (lip + 0.2, front - 0.25, -3),
            ],
            0.022,
            hemp,
            sides=10,
        )
        tube(
            [
                (hook.x - 0.03, hook.y - 0.05, top + 0.1),
                (hook.x - 0.1, front - 0.02, top - 0.05),
                (hook.x - 0.14, front - 0.05, top - 0.45),
            ],
            0.02,
            hemp,
            sides=10,
        )
    with placed(seed="planting"):
        for index, (x, y, r) in enumerate([(-1.0, 9.0, 0.45), (-0.2, 3.0, 0.25), (-1.6, 12.5, 0.5)]):
            with placed((x, y, float(height(x, y))), seed=f"scrub {index}"):
                acropolis.scrub(r)
        spots = [(chance.uniform(-1.5, 0.2), chance.uniform(1.5, 12)) for _ in range(40)]
        acropolis.dry_grass([(x, y) for x, y in spots if x < edge_x(y) - 0.3], height, 0.2, 2000)
        island.rocks([(-0.6, 2.4), (0.1, 6.5), (-1.2, 4.2), (-0.4, 9.5)], height, 0.18, rock)
    return SimpleNamespace(rope=rope, block=block)


@job
def room():
    """The shelf with its sky open, and the rope tied on."""
    model = build()
    model.rope.hide()
    shoot = Shoot("acr_ledge_1", samples=16, **acropolis.LOOK)
    shoot.background("images/scenes/scene_acr_ledge_1.png")
    shoot.patch("images/objects/obj_acr_ledge_1_rope.jpg", show=[model.rope], reach=20)
    shoot.write_places()
