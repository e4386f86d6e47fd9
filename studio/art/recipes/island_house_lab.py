"""The lab room: the inventor's workroom under a high beamed ceiling, full of sun from the left. His
chalkboard hangs high on the back wall over the brewing table, chalked with the path cave's wheel between its
two buttons and the three symbols each button must set; the table's empty places (a strap for a bottle, a
stand with an empty ring, a dish on a post with a glass siphon, a scorched spot) wait for their parts; a bank
of parts drawers and a glazed cabinet stand on the right, and the hall's doorway opens at the right, the
bedroom's door across it.

Every part of the brewing set has its picture as seen from here, stacked as the game draws them. The
brewing table's close-up and the chalkboard's are the same room from nearer cameras: the table's places
stand where the close-up's touch areas are, and its brew (flames, vapour, the plants dissolving, the glowing
stream into the beaker) is modelled and shot as patches over the set."""

from contextlib import contextmanager
from types import SimpleNamespace

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit import materials as finish
from kit import view
from kit.lights import light, sky
from kit.output import Shoot, clue_photos
from kit.props import upstairs
from kit.props import island_interior as inside
from kit.props import lighthouse_coast as coast

from kit.recipe import job
from kit.shapes import ball, gear, lathe, tube
from kit.view import at, camera, screen
from kit.world import placed
from recipes.island_house_tower_balcony import red_feather

# Fixed by the game: the room zooms into the chalkboard and the brewing table about these points.
CHALKBOARD_FOCUS = (352, 176)
TABLE_FOCUS = (225, 255)
LOOK = dict(exposure=1.3)
CEILING = 3.4


BOARD = (1.5, 1.0)
# The brewing table's close-up: where its places stand on screen (the game's touch areas are round them).
TABLE_EYE_HEIGHT = 1.95
TABLE_FOCAL = 361
TABLE_HORIZON = 95
BEAKER_SPOT = (1.17, 0.28)  # under the strainer's siphon, so the brew runs straight down into it


# ---- the chalkboard's writing: the wheel's answer in the wheel's own symbols
def chalk_writing(pixels_wide=1500):
    """The chalk marks on the board (RGBA bytes, alpha the chalk): the symbol wheel drawn between its two
    buttons as the cave shows them; by the left button the moon and the fish, each ringed as a set pin with an
    arrow to that button; by the right button the gull, likewise. A stranger at the wheel reads: these two
    from the left, this one from the right."""
    width, height = pixels_wide, int(pixels_wide * BOARD[1] / BOARD[0])
    k = width / 1500
    canvas = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(canvas)
    stroke = max(2, int(7 * k))

    def button(cx, cy):
        half = 70 * k
        pen.rounded_rectangle(
            [cx - half, cy - half, cx + half, cy + half], int(18 * k), outline=255, width=stroke
        )
        pen.rounded_rectangle(
            [cx - half + 16 * k, cy - half + 16 * k, cx + half - 16 * k, cy + half - 16 * k],
            int(10 * k),
            outline=190,
            width=max(1, stroke // 2),
        )

    def arrow(x0, y0, x1, y1):
        pen.line([(x0, y0), (x1, y1)], fill=255, width=stroke)
        direction = np.array((x1 - x0, y1 - y0), float)
        direction /= np.linalg.norm(direction)
        normal = np.array((-direction[1], direction[0]))
        tip = np.array((x1, y1))
        for side in (-1, 1):
            end = tip - direction * 34 * k + side * normal * 20 * k
            pen.line([tuple(tip), tuple(end)], fill=255, width=stroke)

    left, right, middle_y = 150 * k, width - 150 * k, height * 0.5
    button(left, middle_y)
    button(right, middle_y)
    # The wheel: its rim, its hub and the eight pins' sockets, drawn small between the buttons.
    wx, radius = width / 2, 150 * k
    pen.ellipse([wx - radius, middle_y - radius, wx + radius, middle_y + radius], outline=255, width=stroke)
    pen.ellipse([wx - 30 * k, middle_y - 30 * k, wx + 30 * k, middle_y + 30 * k], outline=220, width=stroke)
    for pin in range(8):
        a = np.radians(pin * 45)
        px, py = wx + 0.72 * radius * np.sin(a), middle_y - 0.72 * radius * np.cos(a)
        pen.ellipse(
            [px - 16 * k, py - 16 * k, px + 16 * k, py + 16 * k], outline=200, width=max(1, stroke // 2)
        )
    marks = np.asarray(canvas, "f") / 255
    size = int(150 * k)

    def symbol(number, cx, cy):
        nonlocal marks
        mask = coast.symbol_mask(number, size)
        x0, y0 = int(cx - size / 2), int(cy - size / 2)
        marks[y0 : y0 + size, x0 : x0 + size] = np.maximum(marks[y0 : y0 + size, x0 : x0 + size], mask)

    spots = {
        "left": [(400 * k, middle_y - 150 * k), (400 * k, middle_y + 150 * k)],
        "right": [(width - 400 * k, middle_y)],
    }
    for side, numbers in coast.WHEEL_ANSWER.items():
        for number, (cx, cy) in zip(numbers, spots[side]):
            symbol(number, cx, cy)
    ringed = Image.fromarray((marks * 255).astype("u1"))
    pen = ImageDraw.Draw(ringed)
    for side, numbers in coast.WHEEL_ANSWER.items():
        for number, (cx, cy) in zip(numbers, spots[side]):
            r = 100 * k
            pen.ellipse([cx - r, cy - r, cx + r, cy + r], outline=255, width=stroke)
            if side == "left":
                arrow(
                    cx - r - 10 * k,
                    cy + (middle_y - cy) * 0.1,
                    left + 90 * k,
                    middle_y + (cy - middle_y) * 0.25,
                )
            else:
                arrow(cx + r + 10 * k, cy, right - 90 * k, middle_y)
    marks = np.asarray(ringed, "f") / 255
    # Chalk is never solid: it catches on the slate's grain, and a smudge of old writing lingers.
    rng = np.random.default_rng(21)
    grain = ndimage.gaussian_filter(rng.random((height, width)), 0.7)
    grain = np.clip((grain - grain.mean()) / (grain.std() + 1e-6) * 0.35 + 0.85, 0, 1)
    smudge = ndimage.gaussian_filter(rng.random((height // 8 + 1, width // 8 + 1)), 3)
    smudge = np.kron(smudge, np.ones((8, 8)))[:height, :width]
    smudge = (smudge - smudge.min()) / (np.ptp(smudge) + 1e-6)
    alpha = np.clip(marks * grain, 0, 1) * 0.95 + 0.03 * smudge
    rgba = np.zeros((height, width, 4), "u1")
    rgba[..., :3] = 255
    rgba[..., 3] = (np.clip(alpha, 0, 1) * 255).astype("u1")
    return rgba


def glowing_brew(level):
    """The brew in the strainer's dish at `level` (1 to 3) of its dissolving: a rising pool of glowing
    green-gold, brighter at each stage."""
    glow = inside.glowing_liquid(0.35 + 0.15 * level)
    depth = 0.015 + 0.01 * level
    radius = 0.04 + (depth - 0.01) / 0.04 * 0.06 - 0.004
    lathe([0, depth, radius, depth, radius * 0.6, depth - 0.012, 0, depth - 0.012], glow)


def siphon(strainer, beaker):
    """The glass siphon from the strainer's dish down into the beaker's mouth."""
    sx, sy, sz = strainer
    bx, by, bz = beaker
    path = [
        (sx, sy - 0.08, sz + 0.02),
        (sx + 0.01, sy - 0.1, sz - 0.05),
        ((sx + bx) / 2, (sy + by) / 2, sz - 0.2),
        (bx, by, bz + 0.26),
    ]
    tube(path, 0.008, finish.glass(), 2)
    return path


def burner_flame(frame):
    """The burner's flame at `frame` (0 to 4): a blue cone with a warm tip, taller at each frame, the last
    tongue flickering off to one side."""
    height = 0.05 + 0.025 * min(frame, 3) + (0.01 if frame == 4 else 0)
    blue = finish.surface((0.2, 0.45, 1.0), 0.2, emit=6.0)
    warm = finish.surface((1.0, 0.6, 0.2), 0.2, emit=5.0)
    top = 0.16
    with placed((0.004 * (frame == 4), 0, top)):
        lathe([0.018, 0, 0.02, height * 0.3, 0.012, height * 0.7, 0, height], blue, smooth=1, sides=16)
        lathe([0.006, height * 0.6, 0.008, height * 0.85, 0, height * 1.15], warm, smooth=1, sides=12)
    light((0, -0.05, top + height), 2 + frame, (0.6, 0.7, 1.0), 0.02)


def boiling_vapour():
    """The flask boiling: bubbles rising in the blue liquid and wisps of pale blue vapour from its neck."""
    bubble = finish.surface((0.6, 0.8, 1.0), 0.1, emit=1.5)
    rng = np.random.default_rng(4)
    for _ in range(14):
        r, a = rng.uniform(0, 0.05), rng.uniform(0, 2 * np.pi)
        ball((r * np.cos(a), r * np.sin(a), rng.uniform(0.02, 0.09)), rng.uniform(0.004, 0.009), bubble)
    steam = finish.surface((0.6, 0.75, 1.0), 0.2, emit=1.2)
    for k in range(3):
        points = [
            (0.012 * np.sin(t * 3 + k * 2), 0.008 * np.cos(t * 2 + k), 0.25 + t * 0.09)
            for t in np.linspace(0, 1, 8)
        ]
        tube(points, [0.007, 0.014], steam, 2)
    light((0, -0.05, 0.08), 3, (0.3, 0.5, 1.0), 0.04)


def lab_camera():
    return camera((0, -1.2, 1.5), turn=0, focal=700, horizon=300)


def build():
    lab_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    back, left, right, front = 4.0, -2.6, 2.5, -2.0
    board = at(*CHALKBOARD_FOCUS, y=back)
    table_spot = at(*TABLE_FOCUS, y=1.85)
    door = (2.55, 3.55)  # the doorway to the hall, in the right wall
    with placed(seed="floor"):
        inside.floor(left - 0.5, right + 0.2, front, back, "tiles")
    inside.ceiling(left - 0.5, right + 0.5, front, back, CEILING, beams=1.0)
    with placed((0, back, 0), seed="back wall"):
        inside.wall(left, right, CEILING)
    with placed((board.x, back, board.z - 0.5), seed="chalkboard"):
        inside.chalkboard(*BOARD, writing=chalk_writing())
    with placed((0.9, back - 0.02, 2.45), seed="gears"):  # the room's landmark: a clock movement laid open
        for x, z, size, teeth in [
            (0, 0, 0.42, 30),
            (0.62, -0.25, 0.26, 18),
            (0.45, 0.38, 0.18, 12),
            (-0.5, 0.3, 0.2, 14),
            (0.95, 0.22, 0.14, 10),
        ]:
            with placed((x, 0, z)):
                gear(size, teeth)
    # the brewing table, its top's left end under the chalkboard
    width, depth = 1.5, 0.7
    origin = (table_spot.x - 0.22, 1.85 - depth / 2, 0)
    with placed(origin, seed="brewing table"):
        spots = inside.brewing_table(width, depth)
        with placed(spots.bottle, seed="gas bottle") as bottle:
            inside.gas_bottle()
        with placed(seed="tube connected") as tube_connected:
            inside.gas_tube(connected=True)
        with placed(seed="tube disconnected") as tube_disconnected:
            inside.gas_tube(connected=False)
        with placed(spots.burner, seed="burner") as burner:
            inside.burner()
        with placed(spots.flask, seed="flask") as flask:
            inside.flask(blue=True)
        with placed(
            (spots.flask[0] + 0.02, spots.flask[1] - 0.01, spots.flask[2] + 0.3), roll=-35, seed="bottle"
        ) as blue:
            inside.blue_liquid_bottle()
        beaker_spot = (*BEAKER_SPOT, spots.beaker[2])
        with placed(beaker_spot, seed="beaker") as beaker_empty:
            inside.beaker(filled=False)
        with placed(beaker_spot, seed="beaker filled") as beaker_filled:
            inside.beaker(filled=True)
        stream_path = siphon(spots.strainer, beaker_spot)
        # The brew, seen only in the close-up: five flames, the vapour, the dissolving and the stream.
        flames = []
        for frame in range(5):
            with placed(spots.burner, seed=f"flame {frame + 1}") as flame:
                burner_flame(frame)
            flames.append(flame)
        with placed(spots.flask, seed="vapour") as vapour:
            boiling_vapour()
        dissolves = []
        for level in range(1, 4):
            with placed(
                (spots.strainer[0], spots.strainer[1], spots.strainer[2] - 0.05), seed=f"brew {level}"
            ) as brew:
                glowing_brew(level)
            dissolves.append(brew)
        with placed(seed="pouring") as pouring:
            tube(stream_path, 0.005, inside.glowing_liquid(0.8), 2)
            tube(
                [stream_path[-1], (beaker_spot[0], beaker_spot[1], beaker_spot[2] + 0.12)],
                0.003,
                inside.glowing_liquid(0.8),
                0,
            )
        with placed(
            (spots.strainer[0] - 0.07, spots.strainer[1] - 0.03, spots.strainer[2] - 0.01), 20, seed="feather"
        ) as feather:
            red_feather()
        with placed(
            (spots.strainer[0] + 0.01, spots.strainer[1], spots.strainer[2] - 0.01), seed="edelweiss"
        ) as edelweiss:
            inside.edelweiss()
    light((origin[0] + 0.7, origin[1] - 1.2, 2.2), 25, (1, 0.9, 0.75), 0.6)  # a lamp over the table's places
    with placed((left, 0, 0), 90, seed="left wall"):
        inside.wall(front, back + 0.1, CEILING)
        with placed((0.2, 0, 0), seed="window"):
            inside.window(0, 1.3, sill=1.0, top=2.6)
    with placed((right, back, 0), -90, seed="right wall"):
        inside.wall(-0.1, back - door[1], CEILING)
        inside.opening(back - door[1], back - door[0], 2.2, CEILING)
        inside.wall(back - door[0], back - front, CEILING)
    # the hall beyond the doorway, and the bedroom's door across it (drawn open once it is unlocked)
    hall = right + 1.2
    hall_door = (4.55, 5.45)
    with placed((hall, 7.0, 0), -90, seed="hall beyond"):
        inside.wall(0, 7.0 - 5.45)
        inside.opening(7.0 - 5.45, 7.0 - 4.55, 2.1)
        inside.wall(7.0 - 4.55, 4.5)
        with placed((0, 2.0, 0)):  # the bedroom's far wall
            inside.wall(0, 4.5)
    with placed((right, door[0], 0), seed="hall floor"):
        inside.floor(0.1, 1.3, 0, 4.5, "boards")
    inside.ceiling(right + 0.1, hall + 0.2, door[0], 7.5, 3.0)
    with placed((right + 0.2, 7.0, 0), seed="hall end"):
        inside.wall(-0.2, 1.3)
    with placed((hall - 0.01, hall_door[1], 0), -90, seed="bedroom door shut") as hall_door_shut:
        inside.door(0.88, 2.08)
    with placed((hall + 0.02, hall_door[1], 0), -90 - 75, seed="bedroom door open") as hall_door_open:
        inside.door(0.88, 2.08)
    light((hall + 1.0, (hall_door[0] + hall_door[1]) / 2, 2.0), 40, inside.SUN, 0.5)  # the bedroom's sunlight
    light((right + 0.6, 4.0, 2.5), 20, (1, 0.92, 0.8), 0.5)
    # the parts drawers and the cabinet on the right
    with placed((0.3, back, 0), seed="drawers") as drawers:
        inside.drawers(1.1, 0.95, 0.5)
    with placed((1.45, back, 0), seed="cabinet") as cabinet:
        inside.cabinet(0.95, 2.1, 0.45)
    with placed((left + 0.02, 3.1, 0), 90, seed="jars"):  # the inventor's stores, up the left wall
        upstairs.shelves_of_jars(1.1, 1.9)
    with placed((left + 0.5, 0.9, 0), seed="plant"):
        inside.potted_plant(0.9)
    with placed((-0.15, back - 0.02, 1.75), seed="chart"):
        inside.chart(0, 0, 0.42, 0.55)
    with placed((0.2, 1.85, CEILING), seed="lamp"):
        upstairs.hanging_bulb(0.9, lit=True)
    with placed((0.2, 0.6, 0), seed="rug"):
        inside.rag_rug(0.9, 0.6)
    light((0, -1.8, 2.8), 110, inside.SKYLIGHT, 3.0, (0, 3, 0.6), spread=120)
    light((-1.0, 3.0, 3.2), 20, (1, 0.9, 0.78), 1.0, (-1.0, 4.0, 2.3))  # on the chalkboard
    return SimpleNamespace(**locals())


@job
def room():
    m = build()
    lab_camera()
    shoot = Shoot("island_house_lab", samples=16, **LOOK)
    states = [
        *m.flames,
        m.vapour,
        *m.dissolves,
        m.pouring,
        m.bottle,
        m.tube_connected,
        m.tube_disconnected,
        m.burner,
        m.flask,
        m.blue,
        m.beaker_filled,
        m.feather,
        m.edelweiss,
        m.hall_door_open,
        m.beaker_empty,
    ]
    shoot.background("images/scenes/scene_island_house_lab.jpg", hide=states)
    o = "images/objects/obj_island_house_lab_"
    shoot.patch(o + "hall_door_open.jpg", show=[m.hall_door_open], hide=[m.hall_door_shut], reach=10)
    bottle = shoot.patch(o + "gas_bottle.jpg", show=[m.bottle], reach=10)
    with standing(m.bottle):  # the connected tube is seen only with the bottle in place
        shoot.cutout(o + "tube_connected.png", show=[m.tube_connected], over=bottle, reach=6)
    shoot.cutout(o + "tube_disconnected.png", show=[m.tube_disconnected], reach=6)
    shoot.patch(o + "burner.jpg", show=[m.burner], reach=6)
    boiling = shoot.patch(o + "boiling_flask.jpg", show=[m.flask], reach=6)
    shoot.patch(o + "blue_liquid_bottle.jpg", show=[m.flask, m.blue], over=boiling, reach=6)
    shoot.patch(o + "beaker_empty.jpg", show=[m.beaker_empty], reach=6)
    shoot.patch(o + "beaker_filled.jpg", show=[m.beaker_filled], reach=8)
    shoot.cutout(o + "feather.png", show=[m.feather], reach=4)
    shoot.cutout(o + "edelweiss.png", show=[m.edelweiss], reach=4)
    left, top = screen((m.board.x - 0.8, m.back, m.board.z + 0.55))
    right, bottom = screen((m.board.x + 0.8, m.back, m.board.z - 0.58))
    shoot.box("chalkboard", (left, top, right, bottom))
    tl = screen((m.origin[0], m.origin[1], 1.6))
    br = screen((m.origin[0] + m.width, m.origin[1], 0.2))
    shoot.box("table", (tl[0], tl[1], br[0], br[1]))
    shoot.box("drawers", m.drawers)
    shoot.box("cabinet", m.cabinet)
    lintel = screen((m.right, m.door[0], 2.3))
    shoot.box("rightEdge", (lintel[0] - 10, lintel[1], view.CONTENT_WIDTH, 640))
    shoot.write_places()


@contextmanager
def standing(*groups):
    """The groups shown for the shots inside, and hidden again: the state a patch is rendered over."""
    for group in groups:
        group.show()
    try:
        yield
    finally:
        for group in groups:
            group.hide()


def brew_states(m):
    """Everything on the brewing table that comes and goes with play, the empty beaker last."""
    return [
        *m.flames,
        m.vapour,
        *m.dissolves,
        m.pouring,
        m.bottle,
        m.tube_connected,
        m.tube_disconnected,
        m.burner,
        m.flask,
        m.blue,
        m.beaker_filled,
        m.feather,
        m.edelweiss,
        m.beaker_empty,
    ]


@job
def table():
    m = build()
    stand = (m.origin[0] + 0.69, m.origin[1] - 0.451, TABLE_EYE_HEIGHT)
    camera(stand, turn=0, focal=TABLE_FOCAL, horizon=TABLE_HORIZON)
    for name, point in [
        ("bottle", m.spots.bottle),
        ("flask", m.spots.flask),
        ("strainer", m.spots.strainer),
        ("burner", m.spots.burner),
        ("beaker", m.beaker_spot),
    ]:
        world = tuple(np.array(m.origin) + np.array(point))
        print("PLACE", name, [round(v) for v in screen(world)], flush=True)
    shoot = Shoot("island_house_lab_table", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_house_lab_table.jpg", hide=brew_states(m))
    o = "images/objects/obj_island_house_lab_table_"
    bottle = shoot.patch(o + "gas_bottle.jpg", show=[m.bottle], reach=70)
    shoot.patch(o + "burner.jpg", show=[m.burner], reach=40)
    shoot.cutout(o + "tube_disconnected.png", show=[m.tube_disconnected], reach=20)
    with standing(m.bottle):  # the connected tube is seen only with the bottle in place
        shoot.cutout(o + "tube_connected.png", show=[m.tube_connected], over=bottle, reach=20)
    boiling = shoot.patch(o + "boiling_flask.jpg", show=[m.flask], reach=45)
    shoot.patch(o + "blue_liquid_bottle.jpg", show=[m.flask, m.blue], over=boiling, reach=45)
    shoot.patch(o + "blue_liquid_gas.jpg", show=[m.flask, m.vapour], over=boiling, reach=45)
    shoot.patch(o + "beaker_empty.jpg", show=[m.beaker_empty], reach=40)
    shoot.patch(o + "beaker_filled.jpg", show=[m.beaker_filled], reach=110)
    shoot.cutout(o + "feather.png", show=[m.feather], reach=10)
    shoot.cutout(o + "edelweiss.png", show=[m.edelweiss], reach=20)
    for level, brew in enumerate(m.dissolves, 1):
        shoot.cutout(o + f"dissolve_{level}.png", show=[brew], reach=45)
    # The flames burn only in the whole set: each is a patch over the lit set's state, saved as no picture.
    whole_set = [m.burner, m.flask, m.tube_connected, m.bottle]
    lit = shoot._state(whole_set, [], None, 6, [made for group in whole_set for made in group])[0]
    with standing(*whole_set):
        for frame, flame in enumerate(m.flames, 1):
            shoot.patch(o + f"flame_{frame}.jpg", show=[flame], over=lit, reach=20)
    shoot.cutout(o + "liquid_pouring.png", show=[m.pouring], reach=4)
    shoot.write_places()


@job
def chalkboard():
    m = build()
    zoomed_camera(CHALKBOARD_FOCUS, 4)
    shoot = Shoot("island_house_lab_chalkboard_clue", samples=16, **LOOK)
    # The table's top shows at the foot of the board with its places empty, as the player first finds it.
    shoot.background("images/scenes/scene_island_house_lab_chalkboard_clue.jpg", hide=brew_states(m)[:-1])
    clue_photos(shoot, "island_house_lab_chalkboard")
    shoot.write_places()


def zoomed_camera(focus, zoom):
    """The room's eye, turned and its lens shifted so that `focus` lands in the middle `zoom` times nearer."""
    base = lab_camera()
    target = at(*focus, y=4.0)
    focal = base.focal * zoom
    turn, horizon = 0.0, 384.0
    for _ in range(6):
        camera(base.position, turn, focal, horizon)
        sx, sy = screen(target)
        camera(base.position, turn + 0.5, focal, horizon)
        moved = (screen(target)[0] - sx) / 0.5
        turn -= (sx - 512) / moved
        horizon += 384 - sy
    return camera(base.position, turn, focal, horizon)


@job
def items():
    """The glowing liquid in its beaker, alone, for the satchel."""
    from kit.items import still_life

    with placed(seed="beaker filled") as beaker:
        inside.beaker(filled=True)
    still_life("images/item_thumbs/glowing_liquid.jpg", beaker, turn=-20, elevation=25)
