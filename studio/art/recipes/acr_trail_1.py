"""Acropolis trail 1, below the altar: four marble piers stand across the foot of the acropolis hill, each
with a trumpeting cherub in a niche and below it a window in a moulded marble surround that shows one symbol
of the column's strip, carved in gilt relief on a marble plaque. The middle two stand on a low terrace
between which steps lead on up the hill to the temple gate of trail 2 at the top; the way back climbs behind
the player to the altar. Low golden sun from the left.

Cut-outs: each cherub facing (the same statue turned), the brass disc that drops from the third niche; the
nine window symbols are the column strip's own plaques (`kit/props/trail1_plaques.py`), smaller.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot, centred_cutout
from kit.props import acr_arrival, acropolis, island, trail1_plaques
from kit.recipe import job
from kit.shapes import box, lathe
from kit.view import at, camera
from kit.world import chance, placed, seeded

# Fixed by the game: the statues' centres (1 to 4), where each column shows its symbol, where the disc rests,
# and where the way on to trail 2 zooms.
STATUES = [(135, 405), (335, 345), (738, 345), (939, 405)]
SYMBOLS = [(138, 498), (337, 435), (736, 436), (936, 498)]
DISC_REST = (765, 541)
TRAIL_2_FOCUS = (660, 100)
SYMBOL_UNITS = 44  # the window symbols' size on screen
FOCAL, HORIZON, EYE = 700, 452, 1.6
DEPTH = 9.0  # of the piers' fronts
TERRACE = 0.6  # the middle piers' terrace, on which the disc lands
STATUE_SCALE = 1.35
SHOT_AT = (512, 330)  # where the statue is shot for its pictures
LOOK = dict(acropolis.LOOK, exposure=0.7)


def trail_camera():
    return camera((0, 0, EYE), 0, FOCAL, HORIZON)


with seeded("crags"):
    CRAGS = island.Relief(60, 2.4)


def hill(x, y):
    """Flat at the piers, then the acropolis hill rising behind them, ever steeper, to the temple gate on its
    top, falling away to either side so that the evening sky shows round it."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    rise = np.clip((y - 12) / 58, 0, 1.15)
    top = 30.8 * rise**1.4 * np.exp(-(((x - 12) / 30) ** 2)) * (1 + 0.12 * CRAGS(x, y))
    return top + 0.65 * np.clip((y - 12) / 3, 0, 1) - 0.15


# Bands of rock across the hill's face, each a polyline drawn right to left (so it faces the trail) and
# how high it stands.
CLIFFS = [
    ([(24, 31), (15, 29.5), (7, 31.5), (-3, 30)], 5.5),
    ([(28, 47), (19, 45.5), (11, 48)], 6.5),
    ([(-4, 40), (-12, 38), (-20, 41)], 5.0),
]
# The path up the hill to the gate, in zigzags.
HILL_PATH = [(0.6, 10.5), (1.5, 16), (-2, 24), (6, 32), (2, 40), (11, 50), (8, 58), (14.8, 66)]


def statue_place(number):
    """The cherub's foot (its origin) for statue `number`, so that its middle lands on the statue's centre;
    number 0 is the one the pictures are shot at, in the middle of the view, so that the statue is seen
    square on (the game draws the same pictures at all four places)."""
    x, y = STATUES[number - 1] if number else SHOT_AT
    middle = at(x, y, DEPTH + 0.25)
    return (middle.x, middle.y, middle.z - 0.28 * STATUE_SCALE)


def build():
    trail_camera()
    acropolis.golden_sky(turn=-20)
    acropolis.golden_sun(azimuth=-55, elevation=15)
    height = island.rolling(hill, 0.1)
    with placed(seed="ground"):
        acropolis.ground(-14, 14, 0.5, 40, height, cell=0.12)
        acropolis.land(height, 40, 3000, 70)
    # The terrace of the middle piers and the steps up between them.
    with placed(seed="terrace"):
        left, right = at(280, 600, DEPTH).x - 0.6, at(800, 600, DEPTH).x + 0.6
        acropolis.block(left, right, DEPTH - 0.9, DEPTH + 3.0, -0.3, TERRACE, acropolis.marble_blocks())
    gap = (at(430, 600, DEPTH).x, at(640, 600, DEPTH).x)
    with placed(((gap[0] + gap[1]) / 2, DEPTH - 1.2, -0.15), seed="steps up"):
        acropolis.stairs(5, gap[1] - gap[0], TERRACE / 5 + 0.03, 0.3)
    with placed(seed="sacred way"):
        acropolis.ground(-2.2, 3.6, 0.5, DEPTH - 1.25, None, acropolis.paving(), 0.1)
    # The four piers: their windows where the game draws the symbols, their niches round the statues.
    piers = []
    for number in range(1, 5):
        sx, sy = SYMBOLS[number - 1]
        window = at(sx, sy, DEPTH)
        base = TERRACE if number in (2, 3) else 0.0
        foot = statue_place(number)
        size = SYMBOL_UNITS * DEPTH / FOCAL
        with placed((window.x, DEPTH + 0.5, base), seed=f"pier {number}") as made:
            pieces = acr_arrival.pier(
                1.5,
                1.0,
                (4.3 if base else 4.0),
                (foot[2] - 0.16 - base, foot[2] + 1.3 - base),
                1.16,
                (window.z - base, size),
                recess=0.55,
            )
            # The pier's own thin window frame gives way to a moulded marble surround.
            for frame in pieces[-5:-1]:
                frame.hide_render = True
            plaque_surround(size, window.z - base, -0.5)
        piers.append(made)
    # One statue, turned to each facing in turn for its pictures (see `turned`).
    with placed(statue_place(0), 0, STATUE_SCALE, seed="cherub") as statue:
        acr_arrival.cherub()
    # The disc lies on the terrace in front of the third pier.
    rest = at(*DISC_REST, z=TERRACE + 0.01)
    with placed((rest.x, rest.y, TERRACE + 0.005), 20, seed="disc") as disc:
        brass_disc()
    # The hill's temple gate, where trail 2 leads, and its stair.
    gate = at(*TRAIL_2_FOCUS, 70)
    with placed((gate.x, gate.y, float(height(gate.x, gate.y)) - 0.2), 0, 1.3, seed="gate"):
        acropolis.platform(10, 5, 3)
        with placed((-3.6, -1.5, 0), seed="gate front"):
            acropolis.colonnade(4, 2.4, 5.6, 0.45, broken={3: 0.4})
        with placed((-1.2, -1.5, 5.6), seed="gate lintel"):
            acropolis.architrave(2.4 * 2 + 0.9, 1.0, 0.7)
    with placed(seed="hill cliffs"):
        for line, rise in CLIFFS:
            base = min(float(height(np.array(x), np.array(y))) for x, y in line) - 1.0
            island.cliff(line, rise, base, 0.8)
    with placed(seed="hill path"):
        island.path(HILL_PATH, 1.6, height, materials.gravel())
    with placed(seed="hill rocks"):
        island.rocks([(chance.uniform(-25, 40), chance.uniform(16, 66)) for _ in range(22)], height, 1.2)
    with placed(seed="hill scrub"):
        for index in range(26):
            x, y = chance.uniform(-22, 32), chance.uniform(14, 55)
            with placed((x, y, float(height(x, y)) - 0.1), seed=f"hill scrub {index}"):
                acropolis.scrub(chance.uniform(0.7, 1.6))
    with placed(seed="cypresses"):
        acropolis.cypress_row((-5.5, 15), (-12, 44), 5, 10, 1.3, height)
        acropolis.cypress_row((9.5, 16), (18, 42), 4, 10, 1.3, height)
    with placed(seed="ruins"):
        with placed((-7.5, 8, 0), 80, seed="wall left"):
            acropolis.ruined_wall(5, 2.2)
        with placed((6.8, 9.5, 0), -70, seed="wall right"):
            acropolis.ruined_wall(4, 1.8)
        with placed((-4.2, 3.6, 0), 15, seed="fallen"):
            acropolis.fallen_column(2.4, 0.32, 3)
        acropolis.fragments(
            [(chance.uniform(-6, 6), chance.uniform(1.5, 5)) for _ in range(10)], height, 0.25
        )
    with placed(seed="scrub"):
        for x, y, r in [(-6.5, 6, 0.6), (5.8, 5.2, 0.5), (10.5, 9, 0.8), (-11, 12, 0.9), (3.8, 15, 0.7)]:
            with placed((x, y, float(height(x, y))), seed=f"scrub {x}"):
                acropolis.scrub(r)
        acropolis.dry_grass((-11, 11, 1.5, 16), height, 0.34, 60000, clear_of=[([(0.5, 0), (0.5, 8)], 3.0)])
    return SimpleNamespace(statue=statue, disc=disc, piers=piers, height=height)


def plaque_surround(size, centre, front):
    """The moulded marble surround round a pier's plaque window (`size` square, its middle `centre` high, the
    pier's face at y = `front`): a flat outer band, a bold rounded bolection standing proud of it, and a fine
    fillet lining the reveal. Each ring is four blocks, top and foot running the full width."""
    marble = acropolis.marble()
    half = size / 2
    rings = [  # (from the window's edge, to, front, back, bevel)
        (0.05, 0.075, front - 0.018, front + 0.01, 0.006),
        (0.004, 0.05, front - 0.045, front + 0.01, 0.02),
        (-0.008, 0.004, front - 0.02, front + 0.08, 0.004),
    ]
    for inner, outer, y0, y1, bevel in rings:
        a, b = half + inner, half + outer
        box(-b, b, y0, y1, centre + a, centre + b, marble, bevel)
        box(-b, b, y0, y1, centre - b, centre - a, marble, bevel)
        box(-b, -a, y0, y1, centre - a, centre + a, marble, bevel)
        box(a, b, y0, y1, centre - a, centre + a, marble, bevel)


def brass_disc(radius=0.3):
    """Temple door disc 5 lying face up: the temple discs' own face for it (its olive branch) in a brass
    rim, as the door's sockets show the six."""
    from kit.materials import surface
    from kit.props import temple_discs
    from kit.shapes import disc

    face = temple_discs.disc_picture(5, 512)[..., :3]
    made = []
    with placed((0, 0, 0.03), tilt=-90):
        made.append(disc(radius * 0.9, surface(picture=np.ascontiguousarray(face), roughness=0.45)))
    made.append(
        lathe(
            [
                (radius * 0.88, 0),
                (radius, 0),
                (radius * 1.02, 0.02),
                (radius, 0.04),
                (radius * 0.9, 0.04),
                (radius * 0.88, 0.03),
            ],
            materials.brass(),
            sides=64,
            smooth=1,
        )
    )
    return made


def turned(statue, degrees):
    """Turn the statue about its own upright to a facing: each picture is the same statue."""
    from mathutils import Matrix

    foot = Matrix.Translation(statue_place(0))
    originals = turned.originals.setdefault(id(statue), [made.matrix_world.copy() for made in statue])
    for made, original in zip(statue, originals):
        made.matrix_world = foot @ Matrix.Rotation(np.radians(degrees), 4, "Z") @ foot.inverted() @ original


turned.originals = {}


@job
def trail():
    model = build()
    shoot = Shoot("acr_trail_1", samples=16, **LOOK)
    shoot.background("images/scenes/scene_acr_trail_1.jpg", hide=[model.statue, model.disc])
    for facing, degrees in acr_arrival.FACING_TURN.items():
        turned(model.statue, degrees)
        centred_cutout(
            shoot,
            f"images/objects/obj_acr_trail_1_cherub_{facing}.png",
            SHOT_AT,
            show=[model.statue],
            hide=[model.disc],
            shadow=False,
        )
    centred_cutout(
        shoot,
        "images/items/item_acr_temple_door_brass_disc_5.png",
        DISC_REST,
        show=[model.disc],
        hide=[model.statue],
        shadow=False,
    )
    shoot.write_places()


# The column close-ups: the pier's window, where one symbol of the strip shows, at the middle of the screen.
WINDOW_CENTRE = (512, 420)
WINDOW_UNITS = 176  # a little under one symbol's slice of the strip, so that no neighbour shows
STRIP_UNITS = (188, 188)  # each symbol's slice of the strip, and the strip's height


@job
def columns():
    """One close-up of the first pier's window (the four piers are alike), its window cut clear so the strip
    shows through, and each column's number carved above the window in dots."""
    from PIL import Image

    model = build()
    model.statue.hide()
    sx, sy = SYMBOLS[0]
    window = at(sx, sy, DEPTH)
    distance = (SYMBOL_UNITS * DEPTH / FOCAL) * FOCAL / WINDOW_UNITS  # the window fills WINDOW_UNITS
    camera((window.x, window.y - distance, window.z), 0, FOCAL, WINDOW_CENTRE[1])
    shoot = Shoot("acr_trail_1_column_1_puzzle", samples=16, **LOOK)
    # Shot whole with its sky, then cut clear in the window alone.
    name = "images/scenes/scene_acr_trail_1_column_1_puzzle.jpg"
    shoot.background(name, hide=[model.disc])
    shoot.output.path(name).unlink()
    frame = np.dstack([shoot.base.picture, np.full(shoot.base.picture.shape[:2], 255, "u1")])
    k = shoot.output.pixels_per_unit
    half = WINDOW_UNITS / 2 * k
    cx, cy = WINDOW_CENTRE[0] * k, WINDOW_CENTRE[1] * k
    # Cut clear in the window but for the shadow the surround's reveal throws on the plaque behind it: the
    # sun is low at the left, and the sky above.
    top, bottom, left, right = int(cy - half), int(cy + half), int(cx - half), int(cx + half)
    yy, xx = np.mgrid[top:bottom, left:right] + 0.5
    shadow = 0.6 * np.exp(-(xx - left) / (14 * k)) + 0.4 * np.exp(-(yy - top) / (9 * k))
    frame[top:bottom, left:right, :3] = (np.array((0.05, 0.035, 0.02)) ** (1 / 2.2) * 255).astype("u1")
    frame[top:bottom, left:right, 3] = (np.clip(shadow, 0, 0.75) * 255).astype("u1")
    for column in range(1, 5):
        face = frame[..., :3].astype("f") / 255
        from PIL import ImageDraw

        marks = Image.new("L", (frame.shape[1], frame.shape[0]), 0)
        acr_arrival.dots(ImageDraw.Draw(marks), column, (cx, cy - half - 40 * k), 9 * k, 30 * k)
        carved = acr_arrival.carve(face**2.2, np.asarray(marks, "f") / 255, 2 * k, infill=acr_arrival.GOLD)
        picture = np.dstack([acr_arrival.srgb(carved), frame[..., 3]])
        shoot.output.save(f"images/scenes/scene_acr_trail_1_column_{column}_puzzle.png", picture)
        Shoot(f"acr_trail_1_column_{column}_puzzle").write_places()


@job
def flat():
    """The flat pictures: the column strip, the trail's window symbols (each the strip's own slab, shrunk into
    the window and dimmed to its light), and the column tablet as an item, a clue and a thumbnail."""
    from kit.output import output_from_environment

    out = output_from_environment()
    k = out.pixels_per_unit
    strip = trail1_plaques.plaque_strip(int(round(STRIP_UNITS[0] * k)), int(round(STRIP_UNITS[1] * k)))
    out.save("images/puzzles/acr_trail_1_column/symbols.jpg", acr_arrival.srgb(strip))
    pixels = int(round(SYMBOL_UNITS * k))
    for number in range(1, 10):
        # Seen from the trail the plaques are small: the symbol fuller in its field, to read at a glance.
        tile = trail1_plaques.plaque_tile(number, pixels, pixels, fill=0.9)
        out.save(f"images/objects/obj_acr_trail_1_symbol_{number}.jpg", acr_arrival.srgb(tile * 0.8))
    tablet = acr_arrival.column_tablet_face(1200)
    save_tablet(out, "clue_acr_trail_1_column_tablet", tablet)


def save_tablet(out, item, face):
    """A tablet's three pictures: the clue viewer's, the item lying in its room, and the satchel's."""
    k = out.pixels_per_unit
    width, height = int(round(1024 * k)), int(round(768 * k))
    out.save(f"images/clues/{item}.jpg", acr_arrival.on_backdrop(face, width, height))
    out.save(
        f"images/items/item_{item[len('clue_'):]}.jpg", acr_arrival.item_picture(face, int(round(120 * k)))
    )
    out.save(f"images/item_thumbs/{item}.jpg", acr_arrival.thumbnail(face, int(round(80 * k))))


@job
def cherub_tablet():
    """The cherub tablet, inlaid with the trail's own statue pictures turned as it tells (run after trail)."""
    from PIL import Image

    from kit.output import output_from_environment

    out = output_from_environment()
    cherubs = {
        facing: np.asarray(
            Image.open(out.path(f"images/objects/obj_acr_trail_1_cherub_{facing}.png")).convert("RGBA"), "f"
        )
        / 255
        for facing in acr_arrival.FACING_TURN
    }
    save_tablet(out, "clue_acr_trail_1_cherub_tablet", acr_arrival.cherub_tablet_face(1200, cherubs))


@job
def items():
    from kit.items import still_life

    with placed(scale=1.0, seed="disc") as disc:
        brass_disc()
    still_life("images/item_thumbs/acr_temple_door_brass_disc_5.jpg", disc, turn=-20, elevation=50)
