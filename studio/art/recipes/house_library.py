"""The library, its hidden room and the hub table: one model, three cameras.

The library's back wall is a great bookcase whose middle bay is a double door of shelves; behind it lies the
hidden room, papered with stars, where a brass astronomical clock glows over a table of four book dials that
send the player through time. The study is through the doorway on the left, the hallway through the one on
the right. The leaves, the frame that hides them when they slide, the glow and the dials are pictures of
their own; the time warp is drawn in numpy.
"""

from types import SimpleNamespace

import numpy as np
from mathutils import Vector
from PIL import Image

from kit import materials as finish
from kit import patterns, view
from kit.lights import light, sky
from kit.output import Shoot
from kit.places import Rectangle
from kit.props import house
from kit.props import library_hallway as props
from kit.recipe import job
from kit.shapes import box, lathe, ring, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game. The double door: the leaves meet at x 518 and each slides 140 units aside.
DOOR_MIDDLE, LEAF_SLIDE = 518, 140
DOOR_LEFT, DOOR_RIGHT = DOOR_MIDDLE - LEAF_SLIDE, DOOR_MIDDLE + LEAF_SLIDE
HIDDEN_ROOM_FOCUS = (524, 280)  # the library zooms into the hidden room about this point
# The dials stand in a group squeezed to 0.9: in the room at x 464..666 and scale 0.85, on the table at
# x 196..976, y 322 (323 for the last), scale 0.58.
SQUEEZE = props.DIAL_SQUEEZE
ROOM_DIAL_X, ROOM_DIAL_SCALE = (464, 532, 598, 666), 0.85
TABLE_DIAL_X, TABLE_DIAL_Y, TABLE_DIAL_SCALE = (196, 456, 717, 976), (322, 322, 322, 323), 0.58
ROOM_DIAL_Y = 282  # where the dials' centres stand in the hidden room: the table zooms in about (512, 298)
TABLE_AREA = (312, 210, 712, 410)  # the hidden room's table touch area
WARP_START = (178, 322)

LEAF_PLANE = 3.2  # depth of the double door's leaves from the library's eye
BACK = 3.5  # the library's back wall
SIDE = 2.5  # its side walls at x = -SIDE and +SIDE
WAYS = (1.75, 2.4)  # the doorways to the study and the hallway, at the back wall's two ends
HIDDEN_BACK = 9.0  # the hidden room's back wall
HIDDEN_SIDE = 1.75
HIDDEN_EYE = (0, 3.9, 1.25)
ROW_DEPTH = 3.14  # the dials' row, from the hidden room's eye
WARM = (1, 0.72, 0.42)
WARP_LIGHT = (0.45, 0.85, 1)


def library_camera():
    return camera((0, 0, 1.5), turn=0, focal=600, horizon=340)


def hidden_room_camera():
    return camera(HIDDEN_EYE, turn=0, focal=760, horizon=225)


def row_points():
    """The dials' seat centres in the world: where the hidden room's camera shows them at their squeezed
    places."""
    hidden_room_camera()
    row_y = HIDDEN_EYE[1] + ROW_DEPTH
    first, last = (at(x * SQUEEZE, ROOM_DIAL_Y, y=row_y) for x in (ROOM_DIAL_X[0], ROOM_DIAL_X[-1]))
    # Spaced as on the table, where a seat a few units out would show inside its bezel; in the room it is
    # under one.
    return [
        first + (last - first) * ((x - TABLE_DIAL_X[0]) / (TABLE_DIAL_X[-1] - TABLE_DIAL_X[0]))
        for x in TABLE_DIAL_X
    ]


def table_camera(seats):
    """Straight at the row of books, near enough that the seats land on the table close-up's dial places."""
    wanted = [x * SQUEEZE for x in TABLE_DIAL_X]
    spacing = (seats[-1].x - seats[0].x) / (wanted[-1] - wanted[0])  # metres per unit at the seats' depth
    focal = 760
    depth = focal * spacing
    middle = (seats[0] + seats[-1]) / 2
    eye_x = middle.x - (sum(wanted) / 4 - 512) * spacing
    eye = Vector((eye_x, middle.y - depth, middle.z + 0.12))
    horizon = TABLE_DIAL_Y[0] - 0.12 / spacing
    return camera(eye, turn=0, focal=focal, horizon=horizon)


def build():
    """The whole model; returns the groups that change with the game's states."""
    sky([(0.03, 0.025, 0.02)] * 2)
    seats = row_points()
    library_camera()
    door_x0 = at(DOOR_LEFT, 400, y=LEAF_PLANE).x
    door_x1 = at(DOOR_RIGHT, 400, y=LEAF_PLANE).x
    door_xm = at(DOOR_MIDDLE, 400, y=LEAF_PLANE).x
    door_top = 2.3
    claret = finish.claret_paper()

    # ---- the library
    with placed(seed="library floor"):
        house.floorboards(-SIDE - 3, SIDE + 3, -1, HIDDEN_BACK + 3)
    house.ceiling(-SIDE - 0.1, SIDE + 0.1, -1, BACK + 0.2)
    with placed((0, BACK, 0), seed="library back wall"):
        for side in (-1, 1):
            near, far = sorted((side * WAYS[0], side * WAYS[1]))
            house.doorway(near, far, 2.2, paper=claret)
        house.wall(-SIDE, -WAYS[1], paper=claret)
        house.wall(-WAYS[0], door_x0, paper=claret)
        house.wall(door_x0, door_x1, bottom=door_top, paper=claret)
        house.wall(door_x1, WAYS[0], paper=claret)
        house.wall(WAYS[1], SIDE, paper=claret)
    pier = 0.8  # each side of the doorway, wide enough to hide a leaf slid behind it
    with placed(seed="door frame") as frame_group:
        for side, (x0, x1) in [(-1, (door_x0 - pier, door_x0)), (1, (door_x1, door_x1 + pier))]:
            with placed((x0, BACK - 0.05, 0), seed=f"pier {side}"):
                house.bookcase(x1 - x0, 2.55)
            # fluted pilasters framing the doorway, standing in front of the leaves' edges
            x = door_x0 if side < 0 else door_x1
            box(x - 0.07, x + 0.07, BACK - 0.5, BACK - 0.42, 0, 2.55, finish.mahogany())
            lathe(
                [0.05, 0, 0.05, 2.3], finish.mahogany(), (x, BACK - 0.52, 0.12), sides=24, flutes=(10, 0.12)
            )
            with placed((x, BACK - 0.57, 0)):
                house.sconce(0, 1.95, 5)
        # the crown over the whole bay: a deep cornice, a broken pediment and a carved cartouche with a clock
        box(
            door_x0 - pier - 0.05,
            door_x1 + pier + 0.05,
            BACK - 0.55,
            BACK,
            2.55,
            2.72,
            finish.mahogany(),
            0.02,
        )
        box(
            door_x0 - pier - 0.08,
            door_x1 + pier + 0.08,
            BACK - 0.6,
            BACK,
            2.72,
            2.78,
            finish.mahogany(),
            0.015,
        )
        box(door_x0 - 0.07, door_x1 + 0.07, BACK - 0.5, BACK - 0.3, door_top, 2.55, finish.mahogany(), 0.02)
        for side in (-1, 1):
            x = (door_x0 + door_x1) / 2 + side * 0.55
            with placed((x, BACK - 0.5, 2.78), roll=side * 24):
                box(-0.35, 0.35, 0, 0.1, 0, 0.09, finish.mahogany(), 0.02)
        with placed(((door_x0 + door_x1) / 2, BACK - 0.56, 2.6)):
            lathe([0.17, 0, 0.17, 0.05, 0, 0.05], finish.gilt(), tilt=90, sides=48, flutes=(16, 0.1))
            props.disc(0.13, finish.surface(picture=props.clock_face_picture(512), roughness=0.35))

    # the double door's leaves: shelves of books, meeting in the middle
    with placed(seed="left leaf") as left_leaf:
        with placed((door_x0 - 0.01, LEAF_PLANE + 0.43, 0)):
            house.bookcase(door_xm - door_x0 + 0.005, door_top - 0.01)
    with placed(seed="right leaf") as right_leaf:
        with placed((door_xm + 0.005, LEAF_PLANE + 0.43, 0)):
            house.bookcase(door_x1 - door_xm + 0.01, door_top - 0.01)
    # the doorway's reveal: dark panelled jambs through the wall's thickness
    for x in (door_x0, door_x1):
        box(x - 0.02, x + 0.02, BACK - 0.05, BACK + 0.2, 0, door_top, finish.mahogany())
    box(door_x0, door_x1, BACK - 0.05, BACK + 0.2, door_top, door_top + 0.05, finish.mahogany())

    # side walls with their doorways: the study on the left, the hallway on the right
    with placed((-SIDE, 0, 0), 90, seed="library left wall"):
        house.wall(-1, BACK + 0.1, paper=claret)
        house.painting(1.6, 1.75, 0.55, 0.7)
    with placed((SIDE, 0, 0), -90, seed="library right wall"):
        house.wall(-BACK - 0.1, 1, paper=claret)
    # Through the left doorway the study: its green damask, a bookcase and its lamplight.
    with placed((0, BACK + 1.3, 0), seed="study beyond"):
        house.wall(-SIDE - 1.5, -HIDDEN_SIDE - 0.2)
        with placed((-SIDE - 0.9, 0, 0), seed="study case"):
            house.bookcase(1.0)
    with placed((-HIDDEN_SIDE - 0.2, BACK, 0), -90, seed="study side"):
        house.wall(-1.4, 0, dado=True)
    light((-WAYS[1] + 0.2, BACK + 0.6, 2.1), 40, WARM, 0.2)
    # Through the right doorway the hallway: ochre paper, chequered tiles and the foot of the stairs.
    with placed((0, BACK + 1.3, 0), seed="hallway beyond"):
        house.wall(HIDDEN_SIDE + 0.2, SIDE + 1.5, paper=props.hall_paper())
        house.painting(2.15, 1.6, 0.4, 0.5)
    with placed((HIDDEN_SIDE + 0.2, BACK, 0), 90, seed="hallway side"):
        house.wall(0, 1.4, paper=props.hall_paper())
    with placed(seed="hall tiles"):
        house.tiled_floor(HIDDEN_SIDE + 0.2, SIDE + 1.5, BACK, BACK + 1.3)
    light((WAYS[1] - 0.2, BACK + 0.6, 2.1), 45, (1, 0.78, 0.5), 0.2)
    for x0, x1 in [
        (-SIDE - 1.6, -HIDDEN_SIDE - 0.15),
        (HIDDEN_SIDE + 0.15, SIDE + 1.6),
    ]:  # over the ways beyond
        house.ceiling(x0, x1, BACK, BACK + 1.4, 3.2)

    # furniture: a reading table with a lamp at the left, a leather chair and a ladder at the right
    table = at(262, 720, z=0)
    with placed(table, seed="reading table") as reading_table:
        house.round_table(0.38)
        house.book_stack((0.12, -0.02, 0.76), 3, 20)
        house.papers((-0.12, -0.14, 0.761), 2, -15)
    with placed(seed="reading lamp") as reading_lamp:
        house.table_lamp(table + Vector((-0.1, 0.14, 0.76)), 24)
    with placed(at(1000, 760, z=0), seed="library fern") as chair:  # a fern on a stand frames the right
        lathe(house.BALUSTER, finish.mahogany(), scale=(0.5, 0.5, 0.95), sides=16)
        house.vase((0, 0, 0.95), 0.3, finish.china())
        with placed((0, 0, 1.2)):
            house.fern(0.75, 22)
    with placed((door_x1 + pier * 0.5, BACK - 0.72, 0), seed="ladder") as library_ladder:
        ladder(2.7)
    with placed((0, 2.0, 0), seed="library rug"):
        house.carpet(1.6, 0.95)

    light((0, 0.6, 2.9), 60, WARM, 1.6, (0, 3.2, 0.8))  # the room's soft overall lamplight
    light((0, 1.2, 1.9), 8, WARM, 0.8, (0.1, BACK, 1.0))  # on the great bookcase
    light(table + Vector((0.5, -0.6, 1.4)), 6, WARM, 0.2)

    # ---- the hidden room
    stars = props.star_paper()
    back = HIDDEN_BACK
    with placed((0, back, 0), seed="hidden back wall"):
        house.wall(-HIDDEN_SIDE, HIDDEN_SIDE, 3.4, paper=stars)
        with placed((0, -0.15, 1.72), seed="great clock") as clock:
            props.great_clock(0.55)
    passage = (BACK + 3.6, BACK + 4.5)  # the way back to the library, in the left wall
    with placed((-HIDDEN_SIDE, 0, 0), 90, seed="hidden left wall"):
        house.wall(BACK, passage[0], 3.4, paper=stars)
        house.doorway(*passage, 2.25, 3.4, paper=stars)
        house.wall(passage[1], back + 0.1, 3.4, paper=stars)
        props.painting_of(props.undersea(), BACK + 2.4, 1.7, 0.7, 0.55)
    with placed((-HIDDEN_SIDE - 1.3, 0, 0), 90, seed="passage beyond"):  # lamplit shelves of the library
        house.wall(BACK, back + 3, paper=claret)
        with placed((back + 0.1, 0, 0), seed="passage case"):
            house.bookcase(1.6)
    house.ceiling(-HIDDEN_SIDE - 1.4, -HIDDEN_SIDE, BACK, back + 3, 2.7)
    light((-HIDDEN_SIDE - 0.7, back + 0.3, 2.1), 30, WARM, 0.2)
    with placed((HIDDEN_SIDE, 0, 0), -90, seed="hidden right wall"):
        house.wall(-back - 0.1, -BACK, 3.4, paper=stars)
        props.painting_of(props.temple_at_sunset(), -(BACK + 3.3), 1.7, 0.8, 0.6)
        props.painting_of(patterns.seascape(), -(BACK + 1.9), 1.7, 0.6, 0.5)
    house.ceiling(-HIDDEN_SIDE, HIDDEN_SIDE, BACK, back, 3.4)
    with placed((0, (BACK + back) / 2 + 0.4, 0), seed="hidden rug"):
        house.carpet(1.5, 1.6)

    row_y = seats[0].y
    table_height = seats[0].z - 0.2
    with placed((0, row_y + 0.05, 0), seed="hub table"):
        hub_table(1.85, 0.9, table_height)
    books = []
    for name, seat in zip(props.DIALS, seats):
        with placed((seat.x, row_y + 0.068, table_height), seed=f"book {name}") as book:
            props.book_dial(name)
        books.append(book)
    with placed((0, row_y - 0.15, 2.45), seed="hub lamp"):
        hanging_lamp()
    light((0, row_y - 0.15, 2.05), 45, WARM, 0.15)
    with placed((0.74, row_y - 0.2, table_height), seed="hourglass"):
        hourglass()
    with placed((-0.28, row_y - 0.31, table_height + 0.003), 12, seed="journal"):
        journal()
    for side in (-1, 1):  # tall brass candle stands either side of the table
        with placed((side * 1.25, row_y + 0.2, 0), seed=f"candle stand {side}"):
            candle_stand()
    light((0, row_y - 1.3, 1.9), 10, (1, 0.85, 0.65), 0.4, (0, row_y, table_height + 0.2))  # the books' faces
    with placed((1.0, row_y + 0.5, 2.0), 20, scale=0.8, seed="airship"):
        props.airship(1.0)
        tube([(-0.05, 0, 0.12), (-0.05, 0, 1.2)], 0.003, finish.steel(), 0)
        tube([(0.25, 0, 0.12), (0.25, 0, 1.2)], 0.003, finish.steel(), 0)
    light((0, back - 1.2, 0.9), 10, WARP_LIGHT, 0.6, (0, back, 1.9))  # the clock's glow on the wall
    light((0, BACK + 0.8, 2.8), 25, WARM, 1.2, (0, row_y, 0.5))  # overall
    # The hidden room's glow reaching into the library through the open door.
    light((door_xm, BACK + 0.6, 1.4), 6, (1, 0.82, 0.55), 0.6, (door_xm, 1.0, 0.8))

    return SimpleNamespace(
        left_leaf=left_leaf,
        right_leaf=right_leaf,
        bookcase=frame_group,
        frame=frame_group + reading_table + reading_lamp + chair + library_ladder,
        seats=seats,
        books=books,
        clock=clock,
        door=(door_x0, door_xm, door_x1, door_top),
        passage=passage,
    )


def hourglass():
    """A brass-framed hourglass, its sand half run through: time, on the hub's table."""
    brass, glass = finish.brass(), finish.glass()
    sand = finish.surface([(0.5, 0.38, 0.2), (0.6, 0.47, 0.27)], 0.9, 40)
    for z in (0, 0.25):
        lathe([0.07, 0, 0.07, 0.02, 0, 0.02], finish.mahogany(), (0, 0, z), sides=32)
    for angle in (0, 120, 240):
        a = np.radians(angle)
        tube(
            [(0.055 * np.cos(a), 0.055 * np.sin(a), 0.02), (0.055 * np.cos(a), 0.055 * np.sin(a), 0.25)],
            0.006,
            brass,
            0,
        )
    bulb = [0.002, 0.02, 0.045, 0.04, 0.05, 0.08, 0.008, 0.135, 0.05, 0.19, 0.045, 0.23, 0.002, 0.25]
    lathe(bulb, glass, sides=32, smooth=2)
    lathe([0.04, 0.022, 0.045, 0.05, 0.0, 0.07], sand, sides=24)
    lathe([0.03, 0.16, 0.004, 0.14, 0.0, 0.14], sand, sides=24)


def journal():
    """An open notebook with a pen: someone has been charting journeys here."""
    box(-0.2, 0.2, -0.13, 0.13, 0, 0.012, finish.leather(), 0.004)
    for side in (-1, 1):
        with placed((side * 0.095, 0, 0.012), roll=side * 3):
            box(-0.092, 0.092, -0.12, 0.12, 0, 0.008, finish.paper(), 0.002)
            for y in np.arange(-0.1, 0.1, 0.014):
                box(-0.075, house.chance.uniform(0.0, 0.075), y, y + 0.002, 0.008, 0.0085, finish.iron(), 0)
    with placed((0.05, -0.02, 0.024), 30):
        tube([(-0.08, 0, 0), (0.08, 0, 0)], 0.005, finish.iron(), 0)


def candle_stand():
    """A tall brass stand with three lit candles."""
    brass = finish.brass()
    lathe(house.BALUSTER, brass, scale=(0.35, 0.35, 1.3), sides=24)
    for angle in (90, 210, 330):
        a = np.radians(angle)
        tip = (0.16 * np.cos(a), 0.16 * np.sin(a), 1.35)
        tube([(0, 0, 1.25), (tip[0] * 0.6, tip[1] * 0.6, 1.32), tip], 0.008, brass, 1)
        house.candlestick(tip, lit=True)
    house.candlestick((0, 0, 1.3), lit=True)


def ladder(height):
    """A library ladder leaning on the shelves, with brass hooks on a rail."""
    wood, brass = finish.mahogany(), finish.brass()
    lean = 0.45
    for x in (-0.2, 0.2):
        tube([(x, -lean, 0), (x, 0, height)], 0.025, wood, 0, 6)
    for z in np.arange(0.3, height - 0.1, 0.3):
        y = -lean * (1 - z / height)
        box(-0.2, 0.2, y - 0.02, y + 0.02, z - 0.015, z + 0.015, wood, 0.005)
    for x in (-0.2, 0.2):
        ring(0.03, 0.008, brass, 0, 180, height)
    box(-1.2, 1.2, 0.05, 0.08, height - 0.03, height + 0.01, brass, 0.005)


def hub_table(width, depth, height):
    """A long table of dark wood with a green leather top and turned legs, centred, its back edge at y = 0 +
    depth / 2."""
    wood = finish.mahogany()
    top = finish.surface([(0.02, 0.05, 0.03), (0.04, 0.09, 0.05)], 0.5, 20)
    box(-width / 2, width / 2, -depth / 2, depth / 2, height - 0.06, height, wood, 0.015)
    box(
        -width / 2 + 0.06,
        width / 2 - 0.06,
        -depth / 2 + 0.06,
        depth / 2 - 0.06,
        height,
        height + 0.002,
        top,
        0,
    )
    box(
        -width / 2 + 0.04,
        width / 2 - 0.04,
        -depth / 2 + 0.04,
        depth / 2 - 0.04,
        height - 0.16,
        height - 0.06,
        wood,
    )
    for x in (-width / 2 + 0.09, width / 2 - 0.09):
        for y in (-depth / 2 + 0.09, depth / 2 - 0.09):
            lathe(house.BALUSTER, wood, (x, y, 0), (0.7, 0.7, height - 0.16), 16)
    for x in np.linspace(-width / 2 + 0.3, width / 2 - 0.3, 4):  # brass handles of the frieze drawers
        box(
            x - 0.05,
            x + 0.05,
            -depth / 2 + 0.03,
            -depth / 2 + 0.04,
            height - 0.12,
            height - 0.1,
            finish.brass(),
        )


def hanging_lamp():
    """A brass lamp with a green glass shade on chains, over the table."""
    brass = finish.brass()
    shade = finish.glowing_shade(
        patterns.blend((0.02, 0.12, 0.05), (0.2, 0.7, 0.3), np.ones((8, 8)) * 0.6), 0.8
    )
    lathe([0.02, 0, 0.32, -0.12, 0.34, -0.14, 0.3, -0.13, 0.02, -0.02], shade, sides=64, smooth=1)
    for angle in (0, 120, 240):
        a = np.radians(angle)
        tube([(0.25 * np.cos(a), 0.25 * np.sin(a), -0.12), (0, 0, 0.8)], 0.004, brass, 0)
    lathe([0.04, -0.02, 0.04, 0.05, 0, 0.06], brass)


# ---- flat pictures of the library and the hub
def tone(linear, exposure=1.0):
    """Linear colours to 8-bit sRGB through the rooms' filmic curve."""
    x = np.maximum(linear * exposure, 0)
    x = x * (2.51 * x + 0.12) / (x * (2.43 * x + 0.75) + 0.2)
    return (np.clip(x, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


def dial_picture(name, pixels, exposure):
    """A dial's face lit from the front, so that turning it gives nothing away; RGBA, `pixels` square."""
    size = pixels * 3
    colours, height = props.dial_face(name, size)
    gy, gx = np.gradient(height * size / 60)
    shade = 1 / np.sqrt(1 + gx**2 + gy**2)  # bevels and relief turn away from the light in front
    y, x = (np.mgrid[0:size, 0:size] + 0.5) / size * 2 - 1
    r = np.hypot(x, y)
    sheen = 0.55 + 0.45 * np.exp(-((r - 0.45) ** 2) / 0.2)  # polished brass catches the room's light evenly
    lit = colours * (shade * sheen)[..., None] * 1.6
    rgb = tone(lit, exposure)
    alpha = (np.clip((1 - r) * size / 2, 0, 1) * 255).astype("u1")
    picture = Image.fromarray(np.dstack([rgb, alpha]), "RGBA").resize((pixels, pixels), Image.LANCZOS)
    return np.asarray(picture)


def warp_picture(pixels, arms, twist, colours, seed):
    """One layer of the time warp: curved arms of light round a white-hot eye, fading out at the rim.

    `colours` are the eye's, the arms' and the outer haze's.
    """
    y, x = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    r = np.hypot(x, y)
    a = np.arctan2(y, x)
    noise = patterns.clouds(pixels, 1.4, rng=np.random.default_rng(seed))
    phase = arms * a + twist * np.log(r + 0.03) * 3.2 + noise * 0.35
    spiral = (0.5 + 0.5 * np.cos(phase)) ** 3
    core = np.exp(-((r / 0.16) ** 2))
    rim = np.clip((1 - r) / 0.5, 0, 1) ** 1.5
    strength = np.clip((spiral * (0.25 + 0.75 * (1 - r)) + core * 1.2) * rim, 0, 1)
    inner, middle, outer = (np.array(c) for c in colours)
    colour = patterns.blend(outer, middle, np.clip(spiral * 1.2, 0, 1))
    colour = patterns.blend(colour, inner, np.clip(core * 1.5 + spiral * (1 - r) ** 2, 0, 1))
    rgb = tone(colour * (0.35 + 1.3 * strength)[..., None] + core[..., None] * 0.8)
    alpha = (np.clip(strength * 1.4, 0, 1) * (r < 1) * 255).astype("u1")
    return np.dstack([rgb, alpha])


def glow_picture(width_px, height_px):
    """The light that spills from between the opening leaves: a soft upright blade, brightest at its heart."""
    y, x = (np.mgrid[0:height_px, 0:width_px] + 0.5) / np.array([height_px, width_px])[:, None, None] * 2 - 1
    across = np.exp(-((x / 0.28) ** 2)) * 0.75 + np.exp(-((x / 0.07) ** 2)) * 0.5
    along = np.clip((1 - np.abs(y)) * 6, 0, 1)
    strength = np.clip(across * along, 0, 1)
    colour = patterns.blend(np.array((1, 0.62, 0.25)), np.array((1, 0.95, 0.8)), strength)
    rgb = tone(colour * 2.2, 1.0)
    return np.dstack([rgb, (strength * 255).astype("u1")])


def clip_to(shoot, name, rectangle, centre_x=None):
    """Keep only what lies inside `rectangle` of a saved cut-out; with `centre_x`, widen it with clear margins
    to be centred there."""
    k = shoot.output.pixels_per_unit
    placed_at = shoot.pictures[name]
    picture = np.array(Image.open(shoot.output.path(name)).convert("RGBA"))
    left, top = placed_at[0], placed_at[1]
    x0, y0, x1, y1 = rectangle
    columns = (np.arange(picture.shape[1]) + 0.5) / k + left
    rows = (np.arange(picture.shape[0]) + 0.5) / k + top
    inside = ((columns >= x0) & (columns <= x1))[None, :] & ((rows >= y0) & (rows <= y1))[:, None]
    picture[..., 3] = picture[..., 3] * inside
    new = Rectangle(placed_at)
    if centre_x is not None:
        half = max(centre_x - new[0], new[2] - centre_x)
        half = int(np.ceil(half / 2) * 2)
        wide = Rectangle((centre_x - half, new[1], centre_x + half, new[3]))
        canvas = np.zeros((picture.shape[0], int(round((wide[2] - wide[0]) * k)), 4), "u1")
        offset = int(round((new[0] - wide[0]) * k))
        canvas[:, offset : offset + picture.shape[1]] = picture
        picture, new = canvas, wide
    shoot.output.save(name, np.ascontiguousarray(picture))
    shoot.pictures[name] = new


@job
def room():
    """The library with its door open in the background; the leaves, the frame over them and the glow."""
    model = build()
    library_camera()
    shoot = Shoot("house_library", samples=16, exposure=1.6)
    shoot.background("images/scenes/scene_house_library.jpg", hide=[model.left_leaf, model.right_leaf])
    door_x0, door_xm, door_x1, top = model.door
    opening = Rectangle.around(
        *screen((door_x0, LEAF_PLANE, top)), *screen((door_x1, LEAF_PLANE, 0))
    )  # the doorway on screen
    for side, leaf in [("left", model.left_leaf), ("right", model.right_leaf)]:
        name = f"images/objects/obj_house_library_bookcase_door_{side}.png"
        props.clean_cutout(shoot, name, [leaf])
        half = (
            (opening[0] - 2, 0, DOOR_MIDDLE, 768) if side == "left" else (DOOR_MIDDLE, 0, opening[2] + 2, 768)
        )
        clip_to(shoot, name, half, centre_x=DOOR_MIDDLE)
    shoot.foreground("images/objects/obj_house_library_bookcase_mask.png", model.frame)
    k = shoot.output.pixels_per_unit
    glow_height = opening[3] - opening[1]
    glow_width = 200
    shoot.output.save(
        "images/objects/obj_house_library_bookcase_door_glow.png",
        glow_picture(int(glow_width * k), int(glow_height * k)),
    )
    shoot.place(
        "images/objects/obj_house_library_bookcase_door_glow.png",
        (DOOR_MIDDLE - glow_width // 2, opening[1], DOOR_MIDDLE + glow_width // 2, opening[1] + glow_height),
    )
    shoot.box("bookcase", model.bookcase)
    shoot.box("doorway", tuple(opening))
    # The ways to the study and the hallway: each doorway and everything beyond it to the screen's edge,
    # up to the great bookcase, whose own area takes the touches over it.
    left, _, right, _ = shoot.boxes["bookcase"]
    top = screen((-WAYS[1], BACK, 2.35))[1]
    bottom = screen((-SIDE, 2.55, 0))[1]
    shoot.box("leftEdge", (0, top, left, bottom))
    shoot.box("rightEdge", (right, top, view.CONTENT_WIDTH, bottom))
    shoot.write_places()


@job
def hidden_room():
    """The hidden room: the clock, the table of book dials, the way back on the left; and the dials as they
    stand there."""
    model = build()
    hidden_room_camera()
    shoot = Shoot("house_library_hidden_room", samples=16, exposure=1.5)
    shoot.background("images/scenes/scene_house_library_hidden_room.jpg")
    seat_radius = props.DIAL_RADIUS / (model.seats[0].y - HIDDEN_EYE[1]) * view.current().focal
    natural = 2 * seat_radius / ROOM_DIAL_SCALE
    pixels = int(round(natural * shoot.output.pixels_per_unit / 2) * 2)
    for name, seat, x in zip(props.DIALS, model.seats, ROOM_DIAL_X):
        file = "images/objects/obj_house_library_hidden_room_dial_" + (
            "lighthose" if name == "lighthouse" else name
        )
        shoot.output.save(file + ".png", dial_picture(name, pixels, 0.7))
        cx, cy = screen(seat)
        half_h, half_w = seat_radius, seat_radius * SQUEEZE
        shoot.place(file + ".png", (cx - half_w, cy - half_h, cx + half_w, cy + half_h))
    shoot.box("table", TABLE_AREA)
    shoot.write_places()


@job
def table():
    """The hub table close up: four books whose seats hold the dials, and the time warp's two spirals."""
    model = build()
    table_camera(model.seats)
    shoot = Shoot("house_library_hidden_room_table", samples=16, exposure=1.3)
    shoot.background("images/scenes/scene_house_library_hidden_room_table.jpg")
    spacing = (model.seats[-1].x - model.seats[0].x) / ((TABLE_DIAL_X[-1] - TABLE_DIAL_X[0]) * SQUEEZE)
    seat_radius = props.DIAL_RADIUS / spacing
    natural = 2 * seat_radius / TABLE_DIAL_SCALE
    pixels = int(round(natural * shoot.output.pixels_per_unit / 2) * 2)
    for name, seat, x in zip(props.DIALS, model.seats, TABLE_DIAL_X):
        file = "images/objects/obj_house_library_hidden_room_table_dial_" + (
            "lighthose" if name == "lighthouse" else name
        )
        shoot.output.save(file + ".png", dial_picture(name, pixels, 0.8))
        cx, cy = screen(seat)
        print(f"SEAT {name} at {cx:.1f}, {cy:.1f} (wanted {x * SQUEEZE:.1f})", flush=True)
        shoot.place(
            file + ".png",
            (cx - seat_radius * SQUEEZE, cy - seat_radius, cx + seat_radius * SQUEEZE, cy + seat_radius),
        )
    k = shoot.output.pixels_per_unit
    warp_units = 512
    px = int(warp_units * k)
    # Two spirals turning against each other: blue over gold, the second drawn half clear by the game.
    warps = [(3, 1.0, [(0.9, 1, 1), (0.05, 0.55, 1.0), (0.02, 0.05, 0.5)], 3),
             (5, -1.4, [(1, 0.9, 0.6), (1.0, 0.45, 0.05), (0.45, 0.05, 0.6)], 4)]  # fmt: skip
    for number, (arms, twist, colours, seed) in enumerate(warps, 1):
        shoot.output.save(
            f"images/objects/obj_timewarp_{number}.png", warp_picture(px, arms, twist, colours, seed)
        )
    for name in ("images/objects/obj_timewarp_1.png", "images/objects/obj_timewarp_2.png"):
        x, y = WARP_START
        shoot.place(
            name, (x - warp_units // 2, y - warp_units // 2, x + warp_units // 2, y + warp_units // 2)
        )
    shoot.write_places()
