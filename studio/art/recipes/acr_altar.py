"""The acropolis altar, where the time warp brings the player: a marble terrace high above trail 1 with the
great altar at its right, a bronze floor door in the paving before it, the warp's ring of standing stones at
the left, and through a ruined gateway the way down to the trail, whose four piers and their cherubs stand
small below (the game draws the cherubs over them, as the trail's own pictures, scaled). Low golden sun.

Cut-outs: the floor door, the pedestal risen out of the opening, the floor in front of the opening that hides
the lowered pedestal, and the gold medallion on top.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot, centred_cutout
from kit.props import acr_arrival, acropolis, island
from kit.recipe import job
from kit.shapes import box, lathe
from kit.view import at, camera
from kit.world import chance, placed, seeded

# Fixed by the game.
FLOOR_DOOR = (653, 473)
PEDESTAL = (653, 417)
MEDALLION = (653, 336)
MASK = (654, 616)
WARP = (130, 300)
# The trail's statues are drawn in a group at MINIATURE, scaled: where the trail's piers must stand.
MINIATURE, MINIATURE_SCALE = (357, 193), 0.223
TRAIL_STATUES = [(135, 405), (335, 345), (738, 345), (939, 405)]
TRAIL_SYMBOLS = [(138, 498), (337, 435), (736, 436), (936, 498)]
FOCAL, HORIZON, EYE = 700, 190, 1.6
TRAIL_CLIFFS = [
    ([(24, 31), (15, 29.5), (7, 31.5), (-3, 30)], 5.5),
    ([(28, 47), (19, 45.5), (11, 48)], 6.5),
    ([(-4, 40), (-12, 38), (-20, 41)], 5.0),
]
DROP = 4.5  # from the terrace down to the trail
LOOK = dict(acropolis.LOOK, exposure=0.7)


def altar_camera():
    return camera((0, 0, EYE), 0, FOCAL, HORIZON)


with seeded("crags"):
    CRAGS = island.Relief(60, 2.4)


def below(x, y):
    """The ground below the terrace: the trail's floor, then its hill rising far off as the trail sees it."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    rise = np.clip((y - 36) / 58, 0, 1.15)
    return -DROP + 30.8 * rise**1.4 * np.exp(-(((x - 8) / 30) ** 2)) * (1 + 0.12 * CRAGS(x, y))


def miniature(point):
    """Where a point of the trail's screen appears on the altar's screen."""
    return (MINIATURE[0] + MINIATURE_SCALE * point[0], MINIATURE[1] + MINIATURE_SCALE * point[1])


def build():
    altar_camera()
    acropolis.golden_sky(turn=-20)
    acropolis.golden_sun(azimuth=-55, elevation=15)
    height = island.rolling(below, 0.1)
    with placed(seed="below"):
        acropolis.ground(-30, 30, 10, 60, height, cell=0.25)
        acropolis.land(height, 60, 3000, 70)
    # The terrace: paving to its edge, where it drops to the trail; the front slab round the floor door is
    # its own piece, cut out as the mask over the lowered pedestal.
    opening = at(*FLOOR_DOOR, z=0)
    half, front, back = 0.34, opening.y - 0.28, opening.y + 0.28
    edge = 9.0
    with placed(seed="terrace"):
        stone = acropolis.paving()
        acropolis.block(-12, 12, edge - 0.6, edge, -DROP, 0.0, acropolis.marble_blocks())
        box(-12, opening.x - 1.1, 0.2, front, -0.4, 0.0, stone, 0.004)
        box(opening.x + 0.8, 12, 0.2, front, -0.4, 0.0, stone, 0.004)
        box(-12, opening.x - half, front, edge - 0.6, -0.4, 0.0, stone, 0.004)
        box(opening.x + half, 12, front, edge - 0.6, -0.4, 0.0, stone, 0.004)
        box(opening.x - half, opening.x + half, back, edge - 0.6, -0.4, 0.0, stone, 0.004)
        # the shaft under the opening
        shaft = materials.surface((0.03, 0.025, 0.02), 0.9)
        box(opening.x - half, opening.x + half, front, back, -1.6, -1.5, shaft)
        for x0, x1, y0, y1 in (
            (opening.x - half - 0.05, opening.x - half, front, back),
            (opening.x + half, opening.x + half + 0.05, front, back),
            (opening.x - half, opening.x + half, back, back + 0.05),
        ):
            box(x0, x1, y0, y1, -1.5, 0.0, shaft)
    # Wide enough that the lowered pedestal, drawn 200 units down the screen, lies wholly behind it.
    with placed(seed="front slab") as front_slab:
        box(opening.x - 1.1, opening.x + 0.8, 0.2, front, -0.4, 0.0, stone, 0.004)
        box(opening.x - half - 0.02, opening.x + half + 0.02, front - 0.05, front, -1.5, 0.0, shaft)
    with placed((opening.x, opening.y, 0.0), seed="floor door") as floor_door:
        bronze = acropolis.bronze()
        box(-half + 0.01, half - 0.01, -0.27, 0.27, -0.02, 0.03, bronze, 0.01)
        for r in (0.1, 0.2):
            box(-r, r, -0.012 - r * 0.8, 0.012 + r * 0.8, 0.03, 0.04, bronze, 0.004)
        lathe([(0.04, 0.03), (0.045, 0.06), (0.0, 0.075)], materials.gilt(), sides=16)
    # The altar behind the door, the landmark of the terrace.
    # It stands to the right, clear of the view down to the trail's statues.
    shrine = at(780, 330, z=0)
    with placed((shrine.x, opening.y + 1.9, 0), -8, 1.15, seed="altar"):
        acropolis.altar(2.0, 1.1, 1.05)
        with placed((0, 0.3, 1.05), seed="altar brazier"):
            acropolis.brazier(0.5, 0.24)
    # The pedestal risen out of the opening, and the medallion on its top.
    top = at(*MEDALLION, y=opening.y)
    with placed((opening.x, opening.y, -0.05), seed="pedestal") as pedestal:
        column_top = top.z - 0.13
        material = acropolis.marble()
        box(-0.2, 0.2, -0.2, 0.2, 0, 0.12, material, 0.01)
        acropolis.column_drum(0.15, column_top - 0.22, 16, 0.08, material)
        with placed((0, 0, column_top - 0.22)):
            lathe([(0.15, 0), (0.2, 0.06), (0.22, 0.1)], material, sides=32)
            box(-0.22, 0.22, -0.22, 0.22, 0.1, 0.22, material, 0.01)
    with placed((opening.x, opening.y - 0.02, top.z - 0.13), seed="medallion") as medallion:
        gold_medallion()
    # The ruined gateway down to the trail, framing it.
    gate_depth = 9.6
    gate_left = at(318, 300, gate_depth).x
    gate_right = at(600, 300, gate_depth).x
    with placed((gate_left, gate_depth, 0), seed="gate left"):
        acropolis.column(1.8, 0.2, 3, capital="doric")
    with placed((gate_right, gate_depth, 0), seed="gate right"):
        acropolis.column(1.8, 0.2, 3, capital="doric", broken=0.35)
    with placed((gate_left - 0.3, gate_depth, 1.8), seed="gate lintel"):
        acropolis.architrave((gate_right - gate_left) * 0.55, 0.5, 0.36)
    with placed((gate_left + 1.2, gate_depth - 0.9, 0), 30, seed="fallen lintel"):
        acropolis.block(0, 1.2, 0, 0.45, 0, 0.36, acropolis.stained_marble())
    # Steps down beyond the gateway.
    with placed(((gate_left + gate_right) / 2, edge + 0.1, -DROP), 0, seed="stair down"):
        acropolis.stairs(12, 2.2, DROP / 12, 0.4)
    # A low parapet along the terrace's edge either side of the gateway, where it drops to the trail.
    with placed(seed="parapet"):
        parapet = acropolis.marble_blocks()
        for x0, x1 in ((-12, gate_left - 0.3), (gate_right + 0.3, 12)):
            acropolis.block(x0, x1, edge - 0.55, edge - 0.15, 0, 0.55, parapet)
            for x in np.arange(x0 + 0.3, x1 - 0.2, 0.9):
                acropolis.block(x - 0.12, x + 0.12, edge - 0.6, edge - 0.1, 0.55, 0.75, parapet)
    # The temple gate on the hill's top, where trail 2 leads: the trail sees it too.
    gate_x, gate_y = 10.8, 94.0
    with placed((gate_x, gate_y, float(height(gate_x, gate_y)) - 0.2), 0, 1.3, seed="hill gate"):
        acropolis.platform(10, 5, 3)
        with placed((-3.6, -1.5, 0), seed="hill gate front"):
            acropolis.colonnade(4, 2.4, 5.6, 0.45, broken={3: 0.4})
    # The trail's four piers, far below, where the game's miniature puts their cherubs.
    for number in range(1, 5):
        trail_x, trail_y = TRAIL_STATUES[number - 1]
        depth = 27.0
        middle = at(*miniature((trail_x, trail_y)), depth)
        window = at(*miniature(TRAIL_SYMBOLS[number - 1]), depth)
        base = -DROP + (0.6 if number in (2, 3) else 0)
        foot = middle.z - 0.38
        with placed((window.x, depth + 0.5, base), seed=f"trail pier {number}"):
            acr_arrival.pier(
                1.5,
                1.0,
                4.3 if number in (2, 3) else 4.0,
                (foot - 0.16 - base, foot + 1.3 - base),
                1.16,
                (window.z - base, 0.55),
                recess=0.55,
            )
    with placed(seed="trail terrace"):
        x0, x1 = at(*miniature((280, 600)), 27).x - 0.6, at(*miniature((800, 600)), 27).x + 0.6
        acropolis.block(x0, x1, 26.1, 30, -DROP - 0.3, -DROP + 0.6, acropolis.marble_blocks())
    # The warp's ring of standing stones at the left.
    ring = at(*WARP, 6.5)
    for index, angle in enumerate(np.linspace(-70, 250, 7)):
        a = np.radians(angle)
        x, y = ring.x + 1.4 * np.cos(a), 6.5 + 0.7 * np.sin(a)
        with placed((x, y, 0), chance.uniform(0, 360), seed=f"warp stone {index}"):
            island.rough_block(
                -0.22, 0.22, -0.18, 0.18, -0.1, chance.uniform(1.1, 1.8), acropolis.stained_marble(), 0.05
            )
    # The hill's bands of rock, as the trail sees them: its ground lies further off from up here.
    with placed(seed="hill cliffs"):
        for line, rise in TRAIL_CLIFFS:
            shifted = [(x - 4, y + 24) for x, y in line]
            base = min(float(height(np.array(x), np.array(y))) for x, y in shifted) - 1.0
            island.cliff(shifted, rise, base, 0.8)
    with placed(seed="terrace ruins"):
        with placed((-6.5, 4.0, 0), 10, seed="terrace column"):
            acropolis.column(3.4, 0.28, 4, broken=0.4)
        with placed((5.6, 7.5, 0), -10, seed="terrace plinth"):
            acropolis.plinth(0.8, 0.8, 1.1)
        with placed((-3.5, 2.6, 0), 40, seed="terrace drum"):
            acropolis.fallen_drum(0.28, 0.6)
        with placed((2.6, 1.6, 0), -25, seed="terrace fallen column"):
            acropolis.fallen_column(1.6, 0.2, 3)
        with placed((-2.9, 3.4, 0), seed="terrace brazier"):
            acropolis.brazier(1.0, 0.3, strength=60)
        with placed((-2.2, 2.0, 0), 70, seed="terrace drum 2"):
            acropolis.fallen_drum(0.24, 0.5)
        acropolis.fragments([(chance.uniform(-6, 6), chance.uniform(1.5, 8)) for _ in range(9)], None, 0.22)
    with placed(seed="terrace grass"):
        # none on the slab over the lowered pedestal, which must hide it whole
        clear = [([(opening.x - 0.15, 0.0), (opening.x - 0.15, back + 0.4)], 2.6)]
        acropolis.dry_grass((-9, 9, 1.0, edge - 0.7), None, 0.22, 14000, clump=0.85, clear_of=clear)
    with placed(seed="far cypresses"):
        acropolis.cypress_row((-14, 32), (-18, 50), 4, 11, 1.3, height)
        acropolis.cypress_row((14, 34), (20, 52), 4, 11, 1.3, height)
    with placed(seed="far scrub"):
        for index in range(22):
            x, y = chance.uniform(-30, 34), chance.uniform(14, 60)
            with placed((x, y, float(height(x, y)) - 0.1), seed=f"far scrub {index}"):
                acropolis.scrub(chance.uniform(0.8, 1.8))
    return SimpleNamespace(
        floor_door=floor_door, pedestal=pedestal, medallion=medallion, front_slab=front_slab
    )


def gold_medallion():
    """Gold medallion 1: a thick gold disc standing on edge facing the camera, a sun in relief on its face."""
    gilt = materials.gilt()
    made = []
    with placed((0, 0, 0.13), 0, tilt=90):
        made.append(
            lathe(
                [
                    (0.0, -0.02),
                    (0.12, -0.02),
                    (0.13, -0.01),
                    (0.13, 0.01),
                    (0.115, 0.02),
                    (0.05, 0.018),
                    (0.045, 0.03),
                    (0.0, 0.034),
                ],
                gilt,
                sides=48,
                smooth=1,
            )
        )
        for ray in range(12):
            with placed(turn=ray * 30):
                made.append(box(0.06, 0.1, -0.006, 0.006, 0.016, 0.026, gilt, 0.002))
    made.append(box(-0.05, 0.05, -0.03, 0.03, 0, 0.02, gilt, 0.004))
    return made


@job
def altar():
    model = build()
    shoot = Shoot("acr_altar", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_acr_altar.jpg", hide=[model.pedestal, model.medallion, model.floor_door]
    )
    centred_cutout(
        shoot,
        "images/objects/obj_acr_altar_floor_door.png",
        FLOOR_DOOR,
        show=[model.floor_door],
        shadow=False,
    )
    centred_cutout(
        shoot,
        "images/objects/obj_acr_altar_pedestal.png",
        PEDESTAL,
        show=[model.pedestal],
        shadow=False,
    )
    centred_cutout(
        shoot,
        "images/items/item_gold_medallion_1_acr_temple_1_wall.png",
        MEDALLION,
        show=[model.medallion],
        shadow=False,
    )
    centred_cutout(
        shoot,
        "images/objects/obj_acr_altar_pedestal_mask.png",
        MASK,
        show=[model.front_slab],
        shadow=False,
    )
    shoot.write_places()


@job
def items():
    from kit.items import still_life

    with placed(seed="medallion") as medallion:
        gold_medallion()
    still_life("images/item_thumbs/gold_medallion_1_acr_temple_1_wall.jpg", medallion, turn=-15, elevation=15)
