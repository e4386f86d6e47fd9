"""Acropolis courtyard 1: the crossroads of the sanctuary, a paved marble court in the low gold sun under an
open sky. At the back, up three steps, a terrace stands against the rock, and a flight of stairs climbs the
rock behind it to the cave mouth of trail 2; out of the terrace's floor the fountain rises, a marble basin
on a fluted stem under a bronze bowl. At the left a gateway of two columns leads to the temple, whose
pediment shows over the wall; in the middle the parapet breaks where the ledge path runs out along the cliff;
at the right a passage between cypresses goes on to the second courtyard.

The fountain is a cut-out the game raises; the terrace's front, a mask over it, hides it while it is down.
"""

from types import SimpleNamespace

import numpy as np

from kit.output import Shoot, centred_cutout, keep_centred
from kit.props import acr_rock, acropolis, island
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
FOUNTAIN_RAISED = (691, 180)  # the fountain's centre once risen; 212 units lower while down
FOUNTAIN_HEIGHT = 208  # so that, lowered, all of it lies under the terrace's edge
MASK_CENTRE = (691, 510)
MASK_WIDTH = 420
LEDGE_FOCUS = (542, 288)
EYE = 1.7
HORIZON = 240


def court_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def build():
    court_camera()
    acropolis.golden_sky(cover=0.2)
    acropolis.golden_sun(azimuth=-55, elevation=13)
    edge_y = FOUNTAIN_RAISED[1] + FOUNTAIN_HEIGHT / 2  # where the fountain's foot meets the terrace
    terrace = at(FOUNTAIN_RAISED[0], edge_y, depth=9.0)
    height = island.rolling(None, 0.02, seed="court")
    with placed(seed="paving"):
        acropolis.ground(-12, 12, 0.3, 13, height, acropolis.paving())
    # The terrace at the back right, and the stairs up the rock behind it to the cave.
    with placed((terrace.x, terrace.y + 1.6, terrace.z), seed="terrace"):
        acropolis.platform(2.8, 3.0, 3, terrace.z / 3, 0.35)
    tx, ty = terrace.x, terrace.y
    face_y = ty + 4.3  # the rock's face behind the terrace
    with placed(seed="rock"):
        # The crag behind the terrace: the acropolis's bedded limestone, cleft where the stairs climb into it.
        acr_rock.bedded_face(
            tx - 4.8,
            tx + 9,
            -0.5,
            terrace.z + 9,
            face_y,
            hollow=(tx + 1.1, terrace.z + 1.6, 2.6, 3.4, 3.0),
            seed=11,
            greenery=1.0,
        )
        box(tx + 0.2, tx + 2.0, face_y + 2.4, face_y + 6, terrace.z + 1.0, terrace.z + 4.6, carving_dark(), 0)
        for number, (dx, dy, size) in enumerate([(-2.6, -0.6, 0.7), (3.4, -0.9, 0.55), (-3.9, -0.2, 0.9)]):
            acr_rock.boulder((tx + dx, face_y + dy, 0.15), (size, size * 0.8, size * 0.6), seed=number)
    with placed(seed="crag plants"):
        for index, (dx, dy, r) in enumerate([(-1.9, -0.9, 0.55), (3.0, -1.2, 0.5), (-3.3, -0.6, 0.5)]):
            with placed((tx + dx, face_y + dy, 0), seed=f"crag scrub {index}"):
                acropolis.scrub(r)
    with placed((tx + 1.1, ty + 2.7, terrace.z), seed="cave stairs"):
        # Cut from the crag itself, worn hollow by feet.
        acropolis.stairs(11, 1.2, 0.24, 0.3, acr_rock.dressed())
    with placed((terrace.x, terrace.y + 0.6, terrace.z), seed="fountain") as fountain:
        fountain_model()
    # The gateway to the temple at the left, the temple's pediment beyond.
    with placed((-3.3, 7.0, 0), 82, seed="gateway"):
        for side in (-1, 1):
            with placed((side * 1.4, 0, 0), seed=f"gateway column {side}"):
                acropolis.column_base(0.36)
                acropolis.column(4.4, 0.36, 4, capital="ionic")
        with placed((-1.8, 0, 4.4)):
            acropolis.architrave(3.6, 0.9, 0.7)
    with placed((-13, 24, 1.5), 10, seed="temple beyond"):
        acropolis.platform(10, 6, 3)
        with placed((-4, -2.8, 0)):
            acropolis.colonnade(5, 2.0, 5.5, 0.42)
        with placed((0, -2.8, 6.1)):
            acropolis.pediment(9.2, 1.2, 1.5)
    # The parapet across the middle, broken where the ledge path goes out.
    gap = at(*LEDGE_FOCUS, z=0)
    with placed(seed="parapet"):
        with placed((gap.x - 9.5, gap.y + 0.5, 0)):
            acropolis.ruined_wall(8.3, 1.1, 0.5, ruin=0.4)
        with placed((gap.x + 1.2, gap.y + 0.5, 0)):
            acropolis.ruined_wall(2.2, 1.1, 0.5, ruin=0.3)
    with placed(seed="beyond the parapet"):
        acropolis.land(lambda x, y: -30 + 0 * x, 30, 3000, 90)
    # The passage to the second courtyard at the right, between cypresses.
    with placed(seed="right"):
        acropolis.cypress_row((6.2, 7), (8.5, 13), 3, 7.5, 1.1, height)
        with placed((6.0, 2.4, 0), 88):
            acropolis.ruined_wall(2.6, 3.0, 0.6, ruin=0.3)
        with placed((6.6, 7.8, 0), 70):
            acropolis.ruined_wall(4, 2.4, 0.6, ruin=0.5)
    with placed(seed="litter"):
        acropolis.fragments([(chance.uniform(-4, 5), chance.uniform(2, 7)) for _ in range(8)], height, 0.25)
        acropolis.dry_grass(
            [(chance.uniform(-6, 6), chance.uniform(1.5, 8)) for _ in range(60)], height, 0.2, 4000
        )
        with placed((-3.4, 3.0, 0), seed="fallen"):
            acropolis.fallen_drum(0.4, 0.8)
    return SimpleNamespace(fountain=fountain, edge_y=edge_y)


def carving_dark():
    from kit import materials

    return materials.surface((0.01, 0.008, 0.006), 0.95)


def fountain_model():
    """A marble basin on a fluted stem, a smaller bronze bowl over it on a column, standing on z=0."""
    from kit.shapes import lathe

    marble = acropolis.marble()
    lathe(
        [0.9, 0, 0.95, 0.15, 0.9, 0.2, 0.8, 0.5, 0.85, 0.6, 0.75, 0.62, 0.7, 0.3, 0.2, 0.3],
        marble,
        sides=64,
        smooth=1,
    )
    lathe([0.14, 0.3, 0.12, 1.2], marble, sides=24, flutes=(12, 0.02))
    lathe([0.08, 1.2, 0.45, 1.35, 0.5, 1.5, 0.42, 1.52, 0.1, 1.4], acropolis.bronze(), sides=48, smooth=1)
    lathe([0.06, 1.5, 0.05, 1.95, 0.09, 2.0, 0.02, 2.1], acropolis.bronze(), sides=24, smooth=1)


@job
def room():
    """The court under an open sky, the fountain risen, and the terrace's front that hides it while down."""
    model = build()
    shoot = Shoot("acr_courtyard_1", samples=16, **acropolis.LOOK)
    base = shoot.background("images/scenes/scene_acr_courtyard_1.png", hide=[model.fountain])
    centred_cutout(
        shoot,
        "images/objects/obj_acr_courtyard_1_fountain.png",
        FOUNTAIN_RAISED,
        show=[model.fountain],
        reach=6,
    )
    # The mask: the court's own picture below the terrace's edge, the fountain's foot line.
    k = shoot.output.pixels_per_unit
    top = model.edge_y
    bottom = 2 * MASK_CENTRE[1] - top
    left, right = MASK_CENTRE[0] - MASK_WIDTH / 2, MASK_CENTRE[0] + MASK_WIDTH / 2
    picture = shoot.transparent_sky(base)
    full = np.zeros_like(picture)
    y0, y1 = int(round(top * k)), min(picture.shape[0], int(round(bottom * k)))
    full[y0:y1] = picture[y0:y1]
    keep_centred(
        shoot,
        "images/objects/obj_acr_courtyard_1_fountain_mask.png",
        full,
        (left, top, right, bottom),
        MASK_CENTRE,
    )
    shoot.write_places()
