"""Acropolis trail 2: the trail climbs along the foot of a honey-coloured cliff in the low evening sun. Set
in the rock at the left is a stone door in a marble frame, carved with a square picture of 25 tiles; when
it has slid up into the rock a torchlit passage runs into the hill. At the right, marble steps climb between
cypresses to the gate, two columns and a lintel against the gold sky at the top of the rise; the path falls
away at the lower right, back down to trail 1, with the ruins of the lower sanctuary far below.

The door is a cut-out over the open doorway; the rock round the doorway is a mask over it, so that the
door slides up behind the lintel. The game draws the door's tiles over its carved panel as they stand.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot, centred_cutout
from kit.props import acr_trail2 as carving
from kit.props import acr_rock, acropolis, island
from kit.recipe import job
from kit.shapes import box, sheet
from kit.view import at, camera, screen
from kit.world import chance, placed

# Fixed by the game, in content units.
DOOR_CENTRE = (215, 232)  # the door picture's centre
PANEL_CENTRE = (230, 252)  # where the game draws the 25 tiles, 0.147 of their size: 59 units across
PANEL_UNITS = 59
MASK_BOX = (0, 0, 574, 768)  # the rock round the doorway, centred at (287, 384)
GATE_FOCUS = (850, 100)
DOOR_DEPTH = 6.2
EYE = 1.7


def trail_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=250)


def slope(x, y):
    """The trail: level by the door, rising to the right towards the gate, falling away at the lower right."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    ridge = np.clip(1 - np.abs(x - 9) / 7, 0, 1) ** 0.7  # the rise the steps climb, up to the gate
    rise = 6.4 * np.clip((y - 7) / 16, 0, 1) ** 1.3 * ridge - 0.25 * np.clip(y - 26, 0, None)
    fall = -0.5 * np.clip(x - 3.5, 0, None) * np.clip((9 - y) / 6, 0, 1)
    return rise + fall


def build():
    trail_camera()
    acropolis.golden_sky(cover=0.25)
    acropolis.golden_sun(azimuth=60, elevation=12)
    height = island.rolling(slope, 0.06, seed="trail")
    centre = at(*DOOR_CENTRE, depth=DOOR_DEPTH)
    wall_y = centre.y + 0.05
    with placed(seed="ground"):
        acropolis.ground(-10, 14, 0.3, 26, height)
        acropolis.land(height, 26, 2500, 80)
        way = [(centre.x + 0.3, wall_y - 0.6), (1.5, 4.5), (3.5, 2.2), (6.5, 0.3)]
        island.path(way, 1.6, height, acropolis.paving())
        inside = [(centre.x, wall_y + 0.4), (centre.x, wall_y + 10)]  # none grows in the passage
        acropolis.dry_grass((-6, 9, 1.0, 16), height, 0.28, 26000, clear_of=[(way, 1.0), (inside, 3.2)])
    rock = acr_rock.cliff_rock()  # the same limestone as the ledges', raked by the evening sun
    top = 2 * centre.z
    back = wall_y + 0.45  # the rock face, a little behind the door frame's front
    with placed(seed="cliff"):
        # Three pieces, so that the doorway stays open into the passage: left of it, right of it, over it.
        island.cliff(
            [(centre.x - 7, wall_y - 4), (centre.x - 3, back), (centre.x - 1.05, back)],
            11,
            -0.5,
            0.4,
            lean=0.1,
            cell=0.09,
            material=rock,
        )
        island.cliff(
            [
                (centre.x + 1.05, back),
                (centre.x + 2.4, back + 0.8),
                (centre.x + 3.2, back + 6),
                (centre.x + 4.5, back + 14),
            ],
            11,
            -0.5,
            0.4,
            lean=0.1,
            cell=0.09,
            material=rock,
        )
        island.cliff(
            [(centre.x - 1.4, back), (centre.x + 1.4, back)],
            6,
            top + 0.6,
            0.3,
            lean=0.1,
            cell=0.09,
            material=rock,
        )
    with placed((centre.x, wall_y, 0), seed="doorway"):
        frame, opening = doorway(centre)
    with placed((centre.x, wall_y - 0.08, 0), seed="door") as door:
        stone_door(centre)
    with placed(seed="passage"):
        passage(centre, wall_y)
    gate_and_steps(height)
    with placed(seed="planting"):
        acropolis.cypress_row((5.5, 11), (7.5, 21), 4, 9, 1.2, height)
        acropolis.cypress_row((-2.5, 17), (1.5, 22), 3, 8, 1.0, height)
        for index, (x, y, r) in enumerate(
            [(2.2, 3.6, 0.5), (4.6, 6.5, 0.7), (-1.6, 4.2, 0.4), (3.2, 9.5, 0.6)]
        ):
            with placed((x, y, float(height(x, y))), seed=f"scrub {index}"):
                acropolis.scrub(r)
        acropolis.fragments([(chance.uniform(-1, 5), chance.uniform(2.5, 8)) for _ in range(9)], height)
    # The lower sanctuary far below the path's fall: broken columns on a platform in the haze.
    with placed((26, 60, -16), 20, seed="lower sanctuary"):
        acropolis.platform(12, 7, 3)
        with placed((-5, -2.5, 0)):
            acropolis.colonnade(5, 2.5, 5.5, 0.45, broken={1: 0.4, 3: 0.7})
    return SimpleNamespace(door=door, frame=frame, opening=opening)


def doorway(centre):
    """A marble frame in the rock round the opening: jambs, a deep lintel and a threshold."""
    marble = acropolis.marble()
    half, top = 0.8, 2 * centre.z
    made = []
    for side in (-1, 1):
        made.append(
            box(
                side * half - 0.32 * (side < 0),
                side * half + 0.32 * (side > 0),
                -0.3,
                0.35,
                -0.2,
                top,
                marble,
                0.02,
            )
        )
    made.append(box(-half - 0.45, half + 0.45, -0.38, 0.4, top, top + 0.62, marble, 0.02))
    made.append(
        box(-half - 0.55, half + 0.55, -0.45, 0.45, top + 0.62, top + 0.76, marble, 0.02)
    )  # a cornice
    made.append(box(-half - 0.2, half + 0.2, -0.5, 0.2, -0.3, 0.03, marble, 0.02))
    return made, (half, top)


def stone_door(centre):
    """The slab that fills the doorway: worn marble with a bronze-studded border and, in its carved panel,
    the square recess where the tiles are set."""
    half, bottom, top = 0.78, 0.0, 2 * centre.z
    pixels = 512
    yy, xx = (np.mgrid[0:pixels, 0 : pixels * 2] + 0.5) / pixels
    colours = carving.stone(pixels, pixels * 2, 77, (0.52, 0.44, 0.33), (0.72, 0.64, 0.52))
    material = carving.picture_material(colours)
    box(-half, half, -0.04, 0.08, bottom, top, acropolis.marble(), 0.02)
    face = at(*PANEL_CENTRE, depth=DOOR_DEPTH)
    size = PANEL_UNITS / 760 * DOOR_DEPTH
    # The recess: a darker bed a little behind the face, with a moulded frame round it.
    sheet(
        face.x - centre.x - size / 2,
        face.x - centre.x + size / 2,
        face.z - size / 2,
        face.z + size / 2,
        -0.045,
        materials.surface((0.12, 0.09, 0.06), 0.8),
    )
    for dx0, dx1, dz0, dz1 in [
        (-1, 1, -1.12, -1),
        (-1, 1, 1, 1.12),
        (-1.12, -1, -1.12, 1.12),
        (1, 1.12, -1.12, 1.12),
    ]:
        box(
            face.x - centre.x + dx0 * size / 2,
            face.x - centre.x + dx1 * size / 2,
            -0.07,
            -0.04,
            face.z + dz0 * size / 2,
            face.z + dz1 * size / 2,
            acropolis.bronze(),
            0.004,
        )
    # Bronze studs round the border, and two carved bands across the top and foot.
    for z in np.linspace(bottom + 0.12, top - 0.12, 9):
        for x in (-half + 0.1, half - 0.1):
            box(x - 0.025, x + 0.025, -0.07, -0.04, z - 0.025, z + 0.025, acropolis.bronze(), 0.008)
    for z in (top - 0.3, bottom + 0.35):
        box(-half + 0.2, half - 0.2, -0.06, -0.04, z - 0.04, z + 0.04, material, 0.005)
    return colours


def passage(centre, wall_y):
    """Behind the doorway: a torchlit passage into the hill, set back behind the rock's face and vaulted high
    enough that its roof closes the whole opening, even seen aslant from the path."""
    with placed((centre.x, wall_y + 0.75, 0)):
        acropolis.torchlit_cave(3.0, 2 * centre.z + 2.0, 9, torches=((-1, 2.0), (1, 5.5)), strength=40)
        acropolis.ground(-1.5, 1.5, 0, 9, island.rolling(None, 0.03), acropolis.cave_rock())


def gate_and_steps(height):
    """Marble steps up the rise at the right, to the gate on its terrace at the top."""
    gate = at(*GATE_FOCUS, depth=24)
    foot = gate.z - 0.1
    with placed((gate.x, gate.y, foot), -8, seed="gate"):
        acropolis.platform(6, 3, 2, 0.2, 0.4)
        for side in (-1, 1):
            with placed((side * 1.6, 0, 0), seed=f"gate column {side}"):
                acropolis.column_base(0.4)
                acropolis.column(4.6, 0.4, 5, capital="doric")
        with placed((-2.1, 0, 4.6)):
            acropolis.architrave(4.2, 1.0, 0.8)
    with placed((3.2, 8.5, float(height(3.2, 8.5)) - 0.15), -25, seed="steps"):
        acropolis.stairs(12, 2.2, 0.2, 0.5)
    with placed(seed="wall by the steps"):
        with placed((6.2, 12, float(height(6.2, 12))), 70):
            acropolis.ruined_wall(5, 1.6, 0.6, ruin=0.7)


@job
def room():
    """The trail with the door open, the door, and the rock that masks it."""
    model = build()
    shoot = Shoot("acr_trail_2", samples=16, **acropolis.LOOK)
    shoot.background("images/scenes/scene_acr_trail_2.jpg", hide=[model.door])
    centred_cutout(
        shoot,
        "images/objects/obj_acr_trail_2_door.png",
        DOOR_CENTRE,
        show=[model.door],
        reach=4,
        shadow=False,
    )
    # The mask: the background over the left of the screen, open where the doorway is.
    k = shoot.output.pixels_per_unit
    half, top = model.opening
    centre = at(*DOOR_CENTRE, depth=DOOR_DEPTH)
    corners = [screen((centre.x + dx, centre.y + 0.05, z)) for dx in (-half, half) for z in (0.03, top)]
    x0 = min(c[0] for c in corners)
    x1 = max(c[0] for c in corners)
    y1 = max(c[1] for c in corners)
    y0 = min(c[1] for c in corners)
    picture = shoot.base.picture
    h, w = picture.shape[:2]
    yy, xx = (np.mgrid[0:h, 0:w] + 0.5) / k
    opening = (xx > x0 + 1) & (xx < x1 - 1) & (yy > y0 + 1) & (yy < y1)
    alpha = np.where(opening, 0, 255).astype("u1")
    l, t, r, b = (int(round(v * k)) for v in MASK_BOX)
    name = "images/objects/obj_acr_trail_2_door_mask.png"
    shoot.output.save(name, np.ascontiguousarray(np.dstack([picture, alpha])[t:b, l:r]))
    shoot.place(name, MASK_BOX)
    shoot.write_places()
