"""Acropolis moon pool: a walled garden court beside courtyard 2, open to the gold evening sky. In its middle
an eight-sided marble basin holds still green water over a floor strewn with coins; behind it a tall stele
carries a bronze crescent moon, between two cypresses, and broken colonnades close the court at either side.

The water is a cut-out the game sinks behind the basin's front (the mask, the room's own pixels of the rim
and the outer wall). The drained basin's far inner face holds a low niche shut by two marble doors, each
carved with a crescent.

The close-up is the same basin from inside it, square on to the niche: the doors (patches the game slides
apart), the niche behind them with its shelf for the cherub tablet and brass disc 4, and the front, the
basin's face round the opening, which the doors slide away behind.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_cutout, centred_patch, keep_centred
from kit.props import acr_trail2 as carving
from kit.props import acropolis, island
from kit.recipe import job
from kit.shapes import box, lathe
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
WATER = (519, 401)  # the water's centre; it sinks 31 units
POOL_FOCUS = (518, 422)
LEFT_DOOR = (347, 431)  # the close-up's doors, which slide apart behind the front
RIGHT_DOOR = (677, 431)
OPENING = (182, 296, 842, 566)  # the niche's opening in the close-up: both doors side by side
CHERUB_TABLET = (448, 429)
DISC = (714, 405)
DISC_ITEM_UNITS = 92  # the discs found elsewhere, as large as the ones the courtyards' rooms show
EYE = 1.7
HORIZON = 200
RIM = 0.25  # the basin's coping above the court
FLOOR = -1.0  # the drained basin's floor, sunk into the court
INRADIUS = 1.3  # from the basin's middle to the middle of each inner face
WALL = 0.22  # the basin wall's thickness
NICHE_WIDTH = 1.1
NICHE_DEPTH = 0.35  # from the far wall's outer face to the niche's back


def court_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def build():
    court_camera()
    acropolis.golden_sky(cover=0.25, turn=20)
    acropolis.golden_sun(azimuth=60, elevation=14)
    centre = at(WATER[0], WATER[1] + 2, z=RIM - 0.06)
    rolling = island.rolling(None, 0.02, seed="court")

    def height(x, y):
        # The court, with the basin's pit sunk in it: its edge falls inside the basin's walls, and behind the
        # far wall beyond the niche's back, so that the ground never cuts through the niche.
        x, y = np.asarray(x, float) - centre.x, np.asarray(y, float) - centre.y
        reach = np.max([x * np.cos(a) + y * np.sin(a) for a in np.radians(np.arange(0, 360, 45))], axis=0)
        behind = (np.abs(x) < NICHE_WIDTH / 2 + 0.15) & (y > 0) & (y < INRADIUS + WALL + NICHE_DEPTH + 0.15)
        pit = (reach < INRADIUS + WALL * 0.5) | behind
        return np.where(pit, FLOOR - 0.2, rolling(x + centre.x, y + centre.y))

    with placed(seed="paving"):
        acropolis.ground(-12, 12, 0.3, 18, height, acropolis.paving(), cell=0.05)
    # Eight-sided, so that the far inner face is flat and square on to the close-up's camera; that face
    # holds the niche, shut by its doors.
    face = (centre.x, centre.y + INRADIUS)
    niche_z = FLOOR + 0.6
    width, tall = NICHE_WIDTH, 0.45
    stone = acropolis.marble_blocks()
    with placed((centre.x, centre.y, 0), seed="basin"):
        with placed(seed="basin front") as front:
            basin_walls(stone, skip_far=True)
            coping()
        with placed(seed="basin far face"):
            far_face(stone, width, tall, niche_z)
        with placed(turn=22.5):
            lathe(
                [
                    0,
                    FLOOR - 0.03,
                    INRADIUS / np.cos(np.pi / 8) + 0.01,
                    FLOOR - 0.03,
                    INRADIUS / np.cos(np.pi / 8) + 0.01,
                    FLOOR,
                ],
                acropolis.paving(),
                sides=8,
            )
    # Paving over the trench the pit leaves behind the far wall, above the niche.
    with placed((face[0], face[1], 0), seed="niche lid"):
        box(
            -width / 2 - 0.3,
            width / 2 + 0.3,
            WALL - 0.02,
            WALL + NICHE_DEPTH + 0.3,
            -0.05,
            0.012,
            acropolis.paving(),
            0.01,
        )
    with placed((face[0], face[1], niche_z), seed="niche"):
        with placed((0, 0.12, -tall / 2), seed="shelf"):
            box(-width / 2 + 0.02, width / 2 - 0.02, 0, 0.25, 0, 0.05, acropolis.marble(), 0.005)
        with placed(seed="doors") as doors:
            for side in (-1, 1):
                with placed((side * width / 4, -0.03, 0), seed=f"door {side}"):
                    crescent_door(width / 2 - 0.006, tall - 0.006)
        # Disc 4 stands on a little stand at the right, where the close-up shows it.
        disc_at = (0.336, 0.3, 0.043)
        box(
            disc_at[0] - 0.05,
            disc_at[0] + 0.05,
            disc_at[1] - 0.03,
            disc_at[1] + 0.05,
            -tall / 2 + 0.05,
            disc_at[2] - 0.07,
            acropolis.marble(),
            0.004,
        )
        with placed(disc_at, -8, seed="disc 4") as disc:
            carving.temple_disc(4, 0.075, 0.012)
    # Coins on the basin's floor, glinting through the water.
    with placed(seed="coins"):
        for index in range(26):
            r, a = INRADIUS * 0.85 * np.sqrt(chance.uniform(0, 1)), chance.uniform(0, 2 * np.pi)
            with placed(
                (centre.x + r * np.cos(a), centre.y + r * np.sin(a), FLOOR + 0.004),
                tilt=chance.uniform(-8, 8),
            ):
                coin()
    radius = INRADIUS / np.cos(np.pi / 8)
    with placed((centre.x, centre.y, 0), 22.5, seed="water") as water:
        lathe(
            [0, FLOOR + 0.01, radius - 0.01, FLOOR + 0.01, radius - 0.01, RIM - 0.06, 0, RIM - 0.06],
            materials.surface([(0.02, 0.09, 0.07), (0.04, 0.14, 0.1)], 0.5, 3, specular=0.08),
            sides=8,
        )
    # The stele with its crescent, the landmark of the court.
    with placed((centre.x, centre.y + 4.2, 0), seed="stele"):
        box(-0.8, 0.8, -0.4, 0.4, 0, 0.5, acropolis.marble(), 0.02)
        box(-0.55, 0.55, -0.25, 0.25, 0.5, 3.6, acropolis.stained_marble(), 0.02)
        box(-0.7, 0.7, -0.32, 0.32, 3.6, 3.85, acropolis.marble(), 0.02)
        with placed((0, -0.27, 2.6), 90):
            crescent(0.42, 0.06, acropolis.bronze())
    with placed(seed="planting"):
        for index, (x, y) in enumerate([(-2.4, 4.6), (2.4, 4.8), (-5.5, 8.5), (5.8, 9.0)]):
            with placed((centre.x + x, centre.y + y, 0), seed=f"cypress {index}"):
                acropolis.cypress(8.5 - index * 0.4, 1.15)
        for index, (x, y, r) in enumerate(
            [(-3.4, 2.0, 0.5), (3.0, 1.4, 0.45), (-1.5, 5.5, 0.4), (-2.6, -2.6, 0.4), (2.4, -2.9, 0.35)]
        ):
            with placed((centre.x + x, centre.y + y, 0), seed=f"scrub {index}"):
                acropolis.scrub(r)
        acropolis.dry_grass(
            [(chance.uniform(-6, 6), chance.uniform(1.2, 10)) for _ in range(50)],
            height,
            0.22,
            3000,
            clear_of=[([(centre.x - 0.01, centre.y), (centre.x + 0.01, centre.y)], 2 * INRADIUS + 1.6)],
        )
    # The colonnades at the sides, broken; the way back lies through them and behind the viewer.
    with placed((-4.6, centre.y - 1.0, 0), 90, seed="left colonnade"):
        acropolis.colonnade(4, 2.2, 4.2, 0.34, broken={1: 0.6})
    with placed((4.6, centre.y + 5.6, 0), -90, seed="right colonnade"):
        acropolis.colonnade(4, 2.2, 4.2, 0.34, broken={2: 0.5})
    with placed((-9, centre.y + 9, 0), seed="back wall"):
        acropolis.ruined_wall(18, 2.6, 0.8, ruin=0.6)
    light((face[0], face[1] - 1.2, niche_z + 0.4), 25, (1, 0.85, 0.65), 0.4, (face[0], face[1], niche_z))
    return SimpleNamespace(front=front, water=water, doors=doors, disc=disc, face=face, niche_z=niche_z)


def face_place(index):
    """Where inner face `index` (0 the far one, counting clockwise seen from above) stands: its middle on the
    basin's floor and its turn, its x along the face and y outwards."""
    bearing = np.radians(90 - 45 * index)
    return (INRADIUS * np.cos(bearing), INRADIUS * np.sin(bearing), 0), 45 * -index


def basin_walls(stone, skip_far):
    """The basin's eight walls, each a slab from the floor to the rim with a coping on top; the far one left
    out when `skip_far`, for the face with the niche."""
    side = 2 * INRADIUS * np.tan(np.pi / 8)
    for index in range(1 if skip_far else 0, 8):
        at_, turn = face_place(index)
        with placed(at_, turn):
            box(-side / 2 - WALL * 0.42, side / 2 + WALL * 0.42, 0, WALL, FLOOR, RIM, stone, 0.01)


def coping():
    """The basin's coping, one moulded eight-sided ring over all its walls."""
    inner, outer = (INRADIUS - 0.05) / np.cos(np.pi / 8), (INRADIUS + WALL + 0.07) / np.cos(np.pi / 8)
    with placed(turn=22.5):
        lathe(
            [inner, RIM, outer, RIM, outer + 0.02, RIM + 0.05, outer, RIM + 0.09, inner, RIM + 0.09],
            acropolis.marble(),
            sides=8,
        )


def far_face(stone, width, tall, niche_z):
    """The far wall, square on to the close-up, with the niche's opening cut through it into a dark hollow."""
    side = 2 * INRADIUS * np.tan(np.pi / 8)
    at_, turn = face_place(0)
    low, high = niche_z - tall / 2, niche_z + tall / 2
    with placed(at_, turn):
        left = -side / 2 - WALL * 0.42
        right = side / 2 + WALL * 0.42
        box(left, right, 0, WALL, FLOOR, low, stone, 0.01)
        box(left, right, 0, WALL, high, RIM, stone, 0.01)
        box(left, -width / 2, 0, WALL, low, high, stone, 0.005)
        box(width / 2, right, 0, WALL, low, high, stone, 0.005)
        # The niche's hollow, lined in dark stone, deep enough for a shelf.
        depth, dark = NICHE_DEPTH, dark_marble()
        box(
            -width / 2 - 0.05,
            width / 2 + 0.05,
            WALL + depth,
            WALL + depth + 0.05,
            low - 0.05,
            high + 0.05,
            dark,
            0,
        )
        box(-width / 2, width / 2, 0.01, WALL + depth, low - 0.05, low, acropolis.marble(), 0)
        box(-width / 2, width / 2, 0.01, WALL + depth, high, high + 0.05, dark, 0)
        for side in (-1, 1):
            x0, x1 = sorted((side * width / 2, side * (width / 2 + 0.05)))
            box(x0, x1, WALL, WALL + depth, low - 0.05, high + 0.05, dark, 0)


def dark_marble():
    return materials.surface((0.08, 0.065, 0.05), 0.9)


def coin():
    lathe([0.012, 0, 0.012, 0.002, 0, 0.002], materials.gilt(), sides=18)


def crescent(radius, thickness, material):
    """A crescent moon facing up the y axis (as a lathe's plate), horns to the right: a disc with a smaller
    disc taken out of its side, built as a ring of thin wedges."""
    from kit.shapes import prism

    angles = np.linspace(-150, 150, 40)
    outer = [(radius * np.sin(np.radians(a)), radius * np.cos(np.radians(a))) for a in angles]
    inner_radius = radius * 0.78
    inner = [
        (radius * 0.35 + inner_radius * np.sin(np.radians(a)), inner_radius * np.cos(np.radians(a)))
        for a in np.linspace(140, -140, 40)
    ]
    points = outer + inner
    prism([(p[0], p[1]) for p in points], -thickness / 2, thickness / 2, material)


def crescent_door(width, tall):
    """A marble door slab `width` by `tall`, its face towards -y, centred on its middle: a raised border and a
    crescent carved in its field."""
    marble = acropolis.marble()
    box(-width / 2, width / 2, 0, 0.06, -tall / 2, tall / 2, marble, 0.008)
    box(
        -width / 2 + 0.03,
        width / 2 - 0.03,
        -0.012,
        0,
        -tall / 2 + 0.03,
        tall / 2 - 0.03,
        acropolis.stained_marble(),
        0.004,
    )
    with placed((0, -0.016, 0), 90, tilt=0):
        crescent(tall * 0.3, 0.01, acropolis.bronze())


def inside_camera(model):
    """The close-up: standing on the drained floor, square on to the niche."""
    distance = 2.45
    return camera((model.face[0], model.face[1] - distance, model.niche_z), turn=0, focal=1470, horizon=431)


@job
def room():
    """The drained basin, the water over it, and the basin's front that the water sinks behind."""
    model = build()
    shoot = Shoot("acr_moon_pool", samples=16, **acropolis.LOOK)
    shoot.background("images/scenes/scene_acr_moon_pool.png", hide=[model.water])
    centred_cutout(
        shoot, "images/objects/obj_acr_moon_pool_water.png", WATER, show=[model.water], reach=4, shadow=False
    )
    # Only what stands in front of the full water: its surface holds out the walls' inner faces below it.
    model.water.show()
    shoot.foreground("images/objects/obj_acr_moon_pool_water_mask.png", list(model.front))
    model.water.hide()
    shoot.write_places()


@job
def inside():
    """The niche close up: the open niche, the two doors over it, and the basin's face round the opening."""
    model = build()
    model.water.hide()
    inside_camera(model)
    shoot = Shoot("acr_moon_pool_inside", samples=16, **acropolis.SHADE_LOOK)
    base = shoot.background("images/scenes/scene_acr_moon_pool_inside.jpg", hide=[model.doors, model.disc])
    centred_patch(
        shoot, "images/items/item_acr_temple_door_brass_disc_4.jpg", DISC, show=[model.disc], reach=2
    )
    shut = door_state(shoot, model, base)
    half = (OPENING[2] - OPENING[0]) / 4
    for name, centre in (
        ("images/objects/obj_acr_moon_pool_inside_door_left.jpg", LEFT_DOOR),
        ("images/objects/obj_acr_moon_pool_inside_door_right.jpg", RIGHT_DOOR),
    ):
        keep_centred(shoot, name, shut, (centre[0] - half, OPENING[1], centre[0] + half, OPENING[3]), centre)
    # The front: the basin's face everywhere but the opening, which the doors fill.
    k = shoot.output.pixels_per_unit
    picture = base.picture
    alpha = np.full(picture.shape[:2], 255, "u1")
    left, top, right, bottom = (int(round(v * k)) for v in OPENING)
    alpha[top:bottom, left:right] = 0
    shoot.output.save("images/objects/obj_acr_moon_pool_inside_front.png", np.dstack([picture, alpha]))
    shoot.write_places()


def door_state(shoot, model, base):
    """The close-up with both doors shut, as a full frame."""
    layer, *_ = shoot._state([model.doors], [], base, 10, list(model.doors))
    return layer.picture


@job
def items():
    """The brass discs found out of the courtyards: the satchel's thumbnails of 3, 4 and 6, and the pictures
    of 3 and 6 as they lie where they are found, 3 on the planks of a chest's floor and 6 on a brass shelf."""
    from kit.items import still_life
    from kit.props import lab

    grounds = {
        3: materials.surface([(0.12, 0.07, 0.035), (0.24, 0.15, 0.07)], 0.8, (2, 30, 2)),
        6: lab.brass_plate(),
    }
    for number in (3, 4, 6):
        with placed(scale=1.0, seed=f"disc {number}") as disc:
            carving.temple_disc(number, 0.3, 0.04)
        still_life(
            f"images/item_thumbs/acr_temple_door_brass_disc_{number}.jpg", disc, turn=-20, elevation=50
        )
        if number in grounds:
            with placed((0, 0.05, 0), seed=f"ground {number}") as ground:
                box(-1.5, 1.5, 0.05, 0.1, -1.5, 1.5, grounds[number], 0)
            still_life(
                f"images/items/item_acr_temple_door_brass_disc_{number}.jpg",
                disc,
                units=DISC_ITEM_UNITS,
                turn=-8,
                elevation=12,
                fill=0.94,
            )
            ground.hide()
        disc.hide()
