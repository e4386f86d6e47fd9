"""The island house from outside: the inventor's whitewashed home on its stone plinth, with its sea-blue
double door up three steps at the front, the side door with its panel of glazed tiles in the west flank,
the bolted back door, shuttered windows with geraniums, and at the back corner the round tower with its
clock, its balcony, the brass telescope on it and the domed roof under a weathervane of gears, at the back
corner on the east.

The house faces -y and its front wall stands on y = 0, its middle at x = 0, the yard at z = 0. The doors that
open in play are groups of their own, so the yards can show them shut in the background and open in a patch,
and the overlook can show the front door open from afar. The side door's tiles are drawn here in 2D, once, so
the door, its close-up and the overlook sculpture that hides the pattern all show the same two glazes.
"""

from math import cos, pi, radians, sin
from types import SimpleNamespace

import numpy as np
from scipy import ndimage

from kit import materials as finish
from kit import patterns, world
from kit.props.library_hallway import gear
from kit.shapes import ball, box, lathe, ring, sheet, tube
from kit.world import placed

# ---- the house's measures, metres in its own frame
WIDTH = 11.0  # the main block, x from -5.5 to 5.5
DEPTH = 7.6  # y from 0 to 7.6
FLOOR = 0.48  # the plinth: the ground floor stands three steps above the yard
EAVES = 6.6  # the main block's roof, parapet above
TOWER = (3.7, DEPTH - 0.6)  # the tower's axis, at the back corner on the east
TOWER_RADIUS = 2.0
TOWER_TOP = 10.4
BALCONY = 7.6  # the tower balcony's floor
CLOCK_HEIGHT = 9.65  # the clock's middle, over the balcony's windows, facing the front
DOOR_STANDS_OUT = 0.08  # the side and back doors' cases stand proud of the wall

FRONT_DOOR = (0.0, 0.0, FLOOR)  # the threshold's middle
FRONT_DOOR_WIDTH = 1.5
FRONT_DOOR_HEIGHT = 2.45
SIDE_DOOR = (-WIDTH / 2, 2.6, FLOOR)  # in the west flank, facing -x, towards the side yard
SIDE_DOOR_WIDTH = 1.0
SIDE_DOOR_HEIGHT = 2.3
BACK_DOOR = (-1.5, DEPTH, FLOOR)  # in the back wall, facing +y
BACK_DOOR_WIDTH = 1.0
BACK_DOOR_HEIGHT = 2.25

# ---- the side door's tile panel
TILE_PITCH = 0.1  # metres from one tile's middle to the next
PANEL_CENTRE_HEIGHT = 1.42  # above the door's threshold
PANEL_COLUMNS = 5
# Row by row from the top left, 0 the sand glaze and 1 the sea glaze: the door as the inventor left it, and
# the pattern that opens it (the overlook's ring sculpture hides the same pattern).
DOOR_DEFAULT = [0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1]
DOOR_PATTERN = [1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0]
# The two glazes, linear colour: warm sand with a plain face, and deep sea blue bearing a white ring, so the
# two differ in figure as well as in colour.
SAND_GLAZE = (0.62, 0.5, 0.33)
SEA_GLAZE = (0.02, 0.12, 0.3)
RING_WHITE = (0.8, 0.78, 0.72)
GROUT = (0.09, 0.08, 0.07)


# ---- finishes
def whitewash():
    """The island's lime-washed masonry, as every whitewashed wall of it."""
    return finish.whitewash()


def old_stone():
    """The plinth, steps and door cases: the island's pale old limestone."""
    return finish.limestone()


@finish.finish
def sea_paint():
    """The sea-blue paint of every door and shutter, the same as the wainscot inside, weathered."""
    return finish.surface([(0.04, 0.13, 0.2), (0.06, 0.19, 0.27), (0.05, 0.16, 0.23)], 0.6, (2, 2, 30), 3)


@finish.finish
def verdigris():
    """The tower dome's copper, gone green in the salt air."""
    return finish.surface([(0.06, 0.2, 0.15), (0.12, 0.32, 0.24), (0.08, 0.16, 0.1)], 0.55, 9, 4, bump=0.004)


@finish.finish
def window_glass():
    """Old window glass against a dim room: dark, with the sky's sheen."""
    return finish.surface((0.015, 0.02, 0.025), 0.08, specular=0.6)


@finish.finish
def indoors():
    """What shows through an open door: the lime-washed hall in shade."""
    return finish.surface([(0.035, 0.03, 0.025), (0.06, 0.05, 0.04)], 0.95, 3, 2)


@finish.finish
def terracotta():
    return finish.surface([(0.22, 0.07, 0.03), (0.36, 0.13, 0.055), (0.3, 0.1, 0.04)], 0.8, 7, 4, bump=0.004)


@finish.finish
def geranium():
    return finish.surface([(0.5, 0.02, 0.03), (0.7, 0.05, 0.05)], 0.7, 40, 2)


@finish.finish
def leaf_green():
    return finish.surface([(0.02, 0.06, 0.015), (0.05, 0.12, 0.03)], 0.85, 30, 3, leaf=0.3)


@finish.finish
def clock_face():
    return finish.surface((0.75, 0.72, 0.62), 0.6)


# ---- the tiles, in 2D
def tile_picture(colour, variant=1, pixels=120):
    """One glazed tile, square, sRGB 8-bit: its glaze's ground with a soft crackle, the bevelled rim catching
    light from the upper left, and for the sea glaze a white ring. `variant` (1 to 3) changes the crackle and
    the glaze's pooling, never the figure."""
    rng = np.random.default_rng(1000 * colour + variant)
    v, u = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    ground = np.array(SEA_GLAZE if colour else SAND_GLAZE)
    pooling = ndimage.gaussian_filter(rng.random((pixels, pixels)), pixels / 10)
    pooling = (pooling - pooling.mean()) / (pooling.std() + 1e-6)
    colours = ground * (1 + 0.12 * pooling)[..., None]
    crackle = ndimage.gaussian_filter(rng.random((pixels, pixels)), 1.2)
    crackle = ndimage.morphological_gradient((crackle > 0.52).astype("f"), size=2)
    colours = colours * (1 - 0.12 * crackle)[..., None]
    if colour:
        radius = np.hypot(u, v)
        figure = np.clip(1 - np.abs(radius - 0.52) / 0.1, 0, 1) ** 0.6
        colours = patterns.blend(colours, np.array(RING_WHITE), figure * 0.95)
    # The rim: bevelled edges, lit from the upper left, shaded at the lower right.
    edge = np.minimum(1 - np.abs(u), 1 - np.abs(v))
    bevel = np.clip(edge / 0.12, 0, 1)
    light = np.where(u + v < 0, 1.25, 0.7)
    colours = colours * (bevel + (1 - bevel) * light)[..., None]
    # A glint of the glaze, towards the upper left.
    glint = np.exp(-(((u + 0.45) / 0.35) ** 2 + ((v + 0.5) / 0.25) ** 2)) * 0.15
    colours = colours + glint[..., None]
    return (np.clip(colours, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


def panel_picture(colours, tile_pixels=60, gap=0.06):
    """The whole panel of 25 tiles in the given colours, in their grout, sRGB 8-bit: the pattern as the door,
    the overlook sculpture's hidden face or a photo of either shows it."""
    pitch = tile_pixels
    inner = int(round(pitch * (1 - gap)))
    size = PANEL_COLUMNS * pitch
    picture = np.empty((size, size, 3), "u1")
    picture[:] = (np.array(GROUT) ** (1 / 2.2) * 255).astype("u1")
    offset = (pitch - inner) // 2
    for index, colour in enumerate(colours):
        row, column = divmod(index, PANEL_COLUMNS)
        y, x = row * pitch + offset, column * pitch + offset
        picture[y : y + inner, x : x + inner] = tile_picture(colour, 1 + index % 3, inner)
    return picture


# ---- parts
def wall_block(x0, x1, y0, y1, z0, z1, parapet=0.45):
    """A block of whitewashed masonry with its parapet and a dark lip of roof behind it."""
    box(x0, x1, y0, y1, z0, z1, whitewash(), bevel=0.08)
    t = 0.22
    for a0, a1, b0, b1 in [
        (x0, x1, y0, y0 + t),
        (x0, x1, y1 - t, y1),
        (x0, x0 + t, y0, y1),
        (x1 - t, x1, y0, y1),
    ]:
        box(a0 - 0.03, a1 + 0.03, b0 - 0.03, b1 + 0.03, z1, z1 + parapet, whitewash(), bevel=0.06)
    box(x0 + t, x1 - t, y0 + t, y1 - t, z1, z1 + 0.05, old_stone(), bevel=0)


def window(x, z, width=0.85, height=1.15, shutters=True, flowers=False, facing="front"):
    """A deep window in a wall facing -y at y = 0: stone sill, dark panes behind white glazing bars, sea-blue
    shutters folded back against the wall, and a box of geraniums under some."""
    box(x - width / 2, x + width / 2, -0.02, 0.3, z, z + height, window_glass(), bevel=0)
    for bar in (-0.5, 0, 0.5):
        box(
            x + bar * width / 2 - 0.02,
            x + bar * width / 2 + 0.02,
            -0.04,
            -0.01,
            z,
            z + height,
            whitewash(),
            0.005,
        )
    box(
        x - width / 2,
        x + width / 2,
        -0.04,
        -0.01,
        z + height * 0.5 - 0.02,
        z + height * 0.5 + 0.02,
        whitewash(),
        0.005,
    )
    box(x - width / 2 - 0.1, x + width / 2 + 0.1, -0.16, 0.02, z - 0.08, z, old_stone(), 0.015)
    box(
        x - width / 2 - 0.06,
        x + width / 2 + 0.06,
        -0.06,
        0.02,
        z + height,
        z + height + 0.12,
        old_stone(),
        0.01,
    )
    if shutters:
        for side in (-1, 1):
            edge = x + side * width / 2
            box(
                min(edge, edge + side * width / 2),
                max(edge, edge + side * width / 2),
                -0.06,
                -0.02,
                z,
                z + height,
                sea_paint(),
                0.01,
            )
            for slat in range(7):
                zz = z + 0.08 + slat * (height - 0.16) / 6
                box(
                    min(edge, edge + side * width / 2) + 0.04,
                    max(edge, edge + side * width / 2) - 0.04,
                    -0.075,
                    -0.06,
                    zz - 0.012,
                    zz + 0.012,
                    sea_paint(),
                    0.004,
                )
    if flowers:
        box(x - width / 2, x + width / 2, -0.36, -0.16, z - 0.28, z - 0.08, terracotta(), 0.02)
        rng = world.chance
        for _ in range(16):
            px, pz = x + rng.uniform(-0.9, 0.9) * width / 2, z - 0.06 + rng.uniform(0, 0.12)
            ball((px, -0.26 + rng.uniform(-0.06, 0.06), pz), 0.06 + rng.uniform(0, 0.03), leaf_green())
            if rng.random() < 0.6:
                ball((px, -0.3, pz + 0.08), 0.04, geranium())


def leaf_door(width, height, panelled=True):
    """A sea-blue door leaf from x 0 to `width`, its face towards -y at y 0, standing on z 0."""
    box(0, width, 0, 0.06, 0, height, sea_paint(), 0.01)
    if panelled:
        for z0, z1 in [(0.15, height * 0.42), (height * 0.48, height - 0.15)]:
            box(0.1, width - 0.1, -0.02, 0, z0, z1, sea_paint(), 0.012)


def front_case(w, h):
    """The front door's stone case, its arch and the fanlight's iron spokes."""
    for side in (-1, 1):
        box(
            side * w / 2 - 0.14 * (side < 0),
            side * w / 2 + 0.14 * (side > 0),
            -0.1,
            0.02,
            0,
            h,
            old_stone(),
            0.02,
        )
    with placed((0, -0.06, 0)):
        ring(w / 2 + 0.07, 0.08, old_stone(), 0, 180, h)
    box(-w / 2, w / 2, -0.01, 0.03, h, h + w / 2 - 0.02, sea_paint(), 0)  # the fanlight's frame
    with placed((0, -0.03, h)):
        for spoke in range(5):
            angle = radians(20 + spoke * 35)
            tube(
                [(0, 0, 0), (cos(angle) * w / 2 * 0.9, 0, sin(angle) * w / 2 * 0.9)],
                0.012,
                finish.iron(),
                0,
                6,
            )


def front_door():
    """The double door up three steps, under a stone arch and the brass lamp; the two leaves hinged at the
    jambs, and the dark hall behind them."""
    w, h = FRONT_DOOR_WIDTH, FRONT_DOOR_HEIGHT
    with placed(seed="front doorway") as doorway:
        box(-w / 2, w / 2, 0.02, 0.6, 0, h + w / 2, indoors(), bevel=0)
        box(-w / 2 - 0.02, w / 2 + 0.02, 0.25, 0.7, -0.01, 0.02, terracotta(), bevel=0)  # the hall's floor
    # The stone door case and its arch.
    with placed(seed="front door case") as case:
        front_case(w, h)
    with placed((-w / 2, 0.0, 0), seed="front door left") as left:
        leaf_door(w / 2, h)
        ball((w / 2 - 0.09, -0.06, h * 0.47), 0.035, finish.brass())
    with placed((w / 2, 0.0, 0), seed="front door right") as right:
        with placed((-w / 2, 0, 0)):
            leaf_door(w / 2, h)
            with placed((0.1, -0.06, h * 0.62)):  # the inventor's knocker: a brass gear on a ring
                gear(0.08, 12)
    # The lamp over the door.
    with placed((0, -0.25, h + w / 2 + 0.35)):
        tube([(0, 0.25, 0.2), (0, 0.1, 0.25), (0, 0, 0.1)], 0.015, finish.iron(), 1, 6)
        lathe([0.0, -0.25, 0.1, -0.2, 0.12, 0.0, 0.05, 0.08, 0.0, 0.12], finish.brass(), sides=12)
        ball((0, 0, -0.1), 0.07, finish.surface((1, 0.8, 0.5), 0.3, emit=0.6))
    return SimpleNamespace(left=left, right=right, doorway=doorway, case=case)


def steps(width, count=3, rise=FLOOR / 3, run=0.34):
    """Stone steps up to a threshold at y 0 from the yard in front (towards -y)."""
    for step in range(count):
        y0 = -run * (count - step)
        box(
            -width / 2 - 0.1 * (count - step),
            width / 2 + 0.1 * (count - step),
            y0,
            0.05,
            0,
            rise * (step + 1),
            old_stone(),
            0.02,
        )


def tile_panel(colours):
    """The panel of the side door: 25 glazed tiles in a brass frame, facing -y, its middle at the origin; with
    no colours, the frame's empty bed of grout that the close-up's loose tiles lie in."""
    size = PANEL_COLUMNS * TILE_PITCH
    rim = 0.035
    for x0, x1, z0, z1 in [
        (-size / 2 - rim, size / 2 + rim, size / 2, size / 2 + rim),
        (-size / 2 - rim, size / 2 + rim, -size / 2 - rim, -size / 2),
        (-size / 2 - rim, -size / 2, -size / 2, size / 2),
        (size / 2, size / 2 + rim, -size / 2, size / 2),
    ]:
        box(x0, x1, -0.022, 0.005, z0, z1, finish.brass(), 0.006)
    if colours is None:
        bed = finish.surface([GROUT, tuple(c * 1.4 for c in GROUT)], 0.95, 30, 3)
        box(-size / 2, size / 2, -0.004, 0.005, -size / 2, size / 2, bed, 0)
        return
    glaze = finish.surface(picture=panel_picture(colours, 64), roughness=0.25, specular=0.6)
    sheet(-size / 2, size / 2, -size / 2, size / 2, -0.016, glaze)


def side_door(colours=DOOR_DEFAULT):
    """The side door in the west flank, drawn facing -y at the origin: its leaf with the tile panel, and the
    leaf swung open into the dark room."""
    w, h = SIDE_DOOR_WIDTH, SIDE_DOOR_HEIGHT
    for side in (-1, 1):
        box(
            side * w / 2 - 0.12 * (side < 0),
            side * w / 2 + 0.12 * (side > 0),
            -0.08,
            0.02,
            0,
            h + 0.12,
            old_stone(),
            0.02,
        )
    box(-w / 2 - 0.12, w / 2 + 0.12, -0.1, 0.02, h, h + 0.2, old_stone(), 0.02)
    # The room beyond in shade: the house is solid masonry, so the doorway is a dark plane standing just
    # proud of the wall behind the door case.
    box(-w / 2, w / 2, 0.03, DOOR_STANDS_OUT - 0.01, 0, h, indoors(), bevel=0)
    with placed(seed="side door shut") as shut:
        with placed((-w / 2, 0, 0)):
            leaf_door(w, h, panelled=False)
            box(0.08, w - 0.08, -0.015, 0, 0.12, 0.7, sea_paint(), 0.01)
            box(0.08, w - 0.08, -0.015, 0, 2.0, h - 0.1, sea_paint(), 0.01)
        with placed((0, -0.01, PANEL_CENTRE_HEIGHT)):
            tile_panel(colours)
        ball((w / 2 - 0.1, -0.05, 1.0), 0.035, finish.brass())
    with placed(seed="side door open") as opened:
        with placed((-w / 2, 0.06, 0), 105):
            leaf_door(w, h, panelled=False)
        box(-w / 2, w / 2, 0.0, 0.03, 0.0, 0.01, terracotta(), bevel=0)  # the room's floor at the threshold
    opened.hide()
    return SimpleNamespace(shut=shut, open=opened)


def back_door():
    """The back door: a plain ledged leaf, bolted inside; and the same leaf swung back into the kitchen."""
    w, h = BACK_DOOR_WIDTH, BACK_DOOR_HEIGHT
    box(-w / 2 - 0.1, w / 2 + 0.1, -0.08, 0.02, h, h + 0.16, old_stone(), 0.02)
    box(-w / 2, w / 2, 0.02, 0.5, 0, h, indoors(), bevel=0)
    with placed(seed="back door shut") as shut:
        with placed((-w / 2, 0, 0)):
            box(0, w, 0, 0.06, 0, h, sea_paint(), 0.01)
            for z in (0.3, h / 2, h - 0.3):
                box(0.05, w - 0.05, -0.03, 0, z - 0.08, z + 0.08, sea_paint(), 0.01)
        box(w / 2 - 0.16, w / 2 - 0.1, -0.06, -0.02, 1.0, 1.12, finish.iron(), 0.005)  # the latch
    with placed(seed="back door open") as opened:
        with placed((-w / 2, 0.04, 0), 100):
            box(0, w, 0, 0.06, 0, h, sea_paint(), 0.01)
    opened.hide()
    return SimpleNamespace(shut=shut, open=opened)


def tower():
    """The round tower at the back corner on the east: whitewashed, its clock to the front, the balcony all
    round with its iron rail and the brass telescope, the green dome and the weathervane of gears."""
    tx, ty = TOWER
    r = TOWER_RADIUS
    lathe(
        [
            r,
            0,
            r,
            BALCONY,
            r - 0.05,
            BALCONY + 0.01,
            r - 0.05,
            TOWER_TOP - 0.3,
            r + 0.08,
            TOWER_TOP - 0.25,
            r + 0.08,
            TOWER_TOP,
        ],
        whitewash(),
        (tx, ty, 0),
        sides=48,
    )
    lathe(
        [
            r + 0.1,
            0,
            r + 0.1,
            0.02,
            0.0,
            0.02,
            0.0,
            1.05,
            0.92,
            1.1,
            0.95,
            1.22,
            0.82,
            1.5,
            0.55,
            1.8,
            0.25,
            2.02,
            0.0,
            2.1,
        ],
        verdigris(),
        (tx, ty, TOWER_TOP - 0.02),
        scale=(r / 0.95, r / 0.95, 1),
        sides=48,
    )
    lathe([r + 0.75, 0, r + 0.75, 0.14, 0, 0.14], old_stone(), (tx, ty, BALCONY - 0.14), sides=48)
    for post in range(40):
        angle = post * 2 * pi / 40
        x, y = tx + (r + 0.68) * cos(angle), ty + (r + 0.68) * sin(angle)
        tube([(x, y, BALCONY), (x, y, BALCONY + 1.0)], 0.018, finish.iron(), 0, 6)
    for height in (BALCONY + 0.5, BALCONY + 1.0):
        points = [
            (tx + (r + 0.68) * cos(a), ty + (r + 0.68) * sin(a), height) for a in np.linspace(0, 2 * pi, 61)
        ]
        tube(points, 0.025, finish.iron(), 0, 6)
    # Tall windows all round the balcony, and small ones down the back, where the tower stands clear.
    for angle, z, height, shutters in [
        (-130, BALCONY + 0.25, 1.2, False),
        (-50, BALCONY + 0.25, 1.2, False),
        (10, BALCONY + 0.25, 1.2, False),
        (90, BALCONY + 0.25, 1.2, False),
        (170, BALCONY + 0.25, 1.2, False),
        (55, 2.2, 0.9, True),
        (125, 4.6, 0.9, True),
    ]:
        with placed((tx + r * cos(radians(angle)), ty + r * sin(radians(angle)), 0), angle + 90):
            window(0, z, 0.6, height, shutters=shutters)
    # The clock, facing the front over the main roof.
    with placed((tx, ty - r - 0.02, CLOCK_HEIGHT)):
        with placed(tilt=90):
            lathe([0.0, 0, 0.42, 0, 0.42, 0.05, 0.48, 0.05, 0.48, 0.1, 0.0, 0.1], finish.brass(), sides=40)
            lathe([0.0, 0.1, 0.4, 0.1, 0.4, 0.11, 0.0, 0.11], clock_face(), sides=40)
        for hour in range(12):
            angle = radians(hour * 30)
            x, z = 0.34 * cos(angle), 0.34 * sin(angle)
            box(x - 0.015, x + 0.015, -0.13, -0.11, z - 0.035, z + 0.035, finish.iron(), 0)
        tube([(0, -0.14, 0), (0.12, -0.14, 0.2)], 0.016, finish.iron(), 0, 6)
        tube([(0, -0.15, 0), (-0.27, -0.15, 0.02)], 0.012, finish.iron(), 0, 6)
    # The telescope on the balcony, looking out to sea.
    with placed((tx + (r + 0.4) * cos(radians(-30)), ty + (r + 0.4) * sin(radians(-30)), BALCONY), 20):
        for leg in range(3):
            angle = radians(leg * 120)
            tube([(0.25 * cos(angle), 0.25 * sin(angle), 0), (0, 0, 0.95)], 0.015, finish.brass(), 0, 6)
        tube([(0, -0.5, 0.9), (0, 0.55, 1.15)], [0.045, 0.07], finish.brass(), 0, 16)
    # The weathervane: a gear and an arrow over the dome.
    top = TOWER_TOP + 2.1
    tube([(tx, ty, top - 0.1), (tx, ty, top + 1.0)], 0.025, finish.iron(), 0, 6)
    with placed((tx, ty - 0.02, top + 0.55)):
        gear(0.22, 14)
    tube([(tx - 0.6, ty, top + 0.85), (tx + 0.6, ty, top + 0.85)], 0.02, finish.iron(), 0, 6)
    box(tx + 0.5, tx + 0.7, ty - 0.01, ty + 0.01, top + 0.78, top + 0.92, finish.iron(), 0)


def house(door_colours=DOOR_DEFAULT):
    """The whole house; returns its state groups: the front door's `left` and `right` leaves and its
    `doorway`, and the side and back doors' `shut` and `open` groups."""
    # The plinth it stands on, and the main block.
    box(-WIDTH / 2 - 0.3, WIDTH / 2 + 0.3, -0.3, DEPTH + 0.3, -0.6, FLOOR, old_stone(), 0.04)
    for x0, x1, y0, y1, z1 in [
        (-WIDTH / 2, -FRONT_DOOR_WIDTH / 2 - 0.14, 0, DEPTH, EAVES),
        (FRONT_DOOR_WIDTH / 2 + 0.14, WIDTH / 2, 0, DEPTH, EAVES),
    ]:
        box(x0, x1, y0, y0 + 0.4, FLOOR, z1, whitewash(), 0.06)
    # The walls: front in two pieces round the doorway, then the flanks and the back round their doors.
    wall_block(-WIDTH / 2, WIDTH / 2, 0.3, DEPTH, FLOOR, EAVES)
    box(
        -FRONT_DOOR_WIDTH / 2 - 0.14,
        FRONT_DOOR_WIDTH / 2 + 0.14,
        0,
        0.4,
        FLOOR + FRONT_DOOR_HEIGHT + FRONT_DOOR_WIDTH / 2 + 0.1,
        EAVES,
        whitewash(),
        0.02,
    )
    # The kitchen chimney.
    box(2.6, 3.3, 3.6, 4.3, EAVES, EAVES + 1.6, whitewash(), 0.05)
    box(2.5, 3.4, 3.5, 4.4, EAVES + 1.6, EAVES + 1.75, whitewash(), 0.03)
    with placed((0, 0, FLOOR)):
        # Front windows: two floors, geraniums under the lower ones.
        for x in (-3.6, -1.9, 1.9, 3.6):
            window(x, 0.9, flowers=True)
            window(x, 3.6)
        window(0, 3.7, 1.0, 1.2)  # over the door, a balcony window with its iron rail
        box(-0.75, 0.75, -0.5, 0.0, 3.55, 3.65, old_stone(), 0.02)
        for post in range(9):
            x = -0.7 + post * 0.175
            tube([(x, -0.45, 3.65), (x, -0.45, 4.25)], 0.012, finish.iron(), 0, 6)
        tube([(-0.72, -0.45, 4.25), (0.72, -0.45, 4.25)], 0.02, finish.iron(), 0, 6)
    with placed(FRONT_DOOR, seed="front door"):
        front = front_door()
    with placed((0, -0.4, 0)):
        steps(FRONT_DOOR_WIDTH + 0.8)
    # The east flank (faces +x), windows only.
    with placed((WIDTH / 2, 0, FLOOR), 90):
        for y in (0.9, 3.0, 5.0):
            window(y, 0.95, 0.75, 1.1, flowers=y < 1)
            window(y, 3.6, 0.75, 1.1)
    # The west flank (faces -x), towards the side yard: windows, and the side door under a sea-blue canopy.
    with placed((-WIDTH / 2, DEPTH, FLOOR), -90):
        for x in (DEPTH - 0.9, DEPTH - 4.4):
            window(x, 0.95, 0.75, 1.1, flowers=True)
        for x in (DEPTH - 0.9, DEPTH - 2.6, DEPTH - 4.4):
            window(x, 3.6, 0.75, 1.1)
    with placed((SIDE_DOOR[0] - DOOR_STANDS_OUT, SIDE_DOOR[1], FLOOR), -90, seed="side door"):
        side = side_door(door_colours)
        box(-0.75, 0.75, -0.55, 0.0, SIDE_DOOR_HEIGHT + 0.3, SIDE_DOOR_HEIGHT + 0.36, sea_paint(), 0.01)
        for x in (-0.7, 0.7):
            tube(
                [(x, -0.5, SIDE_DOOR_HEIGHT + 0.3), (x, 0, SIDE_DOOR_HEIGHT - 0.2)],
                0.015,
                finish.iron(),
                0,
                6,
            )
    with placed((SIDE_DOOR[0] - DOOR_STANDS_OUT, SIDE_DOOR[1], 0), -90):
        with placed((0, -0.02, 0)):
            steps(SIDE_DOOR_WIDTH + 0.3, count=3, run=0.28)
    # The back (faces +y): kitchen windows and the back door.
    with placed((0, DEPTH, FLOOR), 180):
        for x in (4.0, -0.3):
            window(x, 1.0, 0.7, 1.0)
        for x in (4.0, 1.5, -0.3):
            window(x, 3.6, 0.75, 1.1)
    with placed((BACK_DOOR[0], BACK_DOOR[1] + DOOR_STANDS_OUT, FLOOR), 180, seed="back door"):
        back = back_door()
    with placed((BACK_DOOR[0], BACK_DOOR[1] + 0.4, 0), 180):
        steps(BACK_DOOR_WIDTH + 0.3)
    # Dressed stone quoins up the corners, and a moulded cornice under the parapet all round.
    for cx, cy in [(-WIDTH / 2, 0), (WIDTH / 2, 0), (-WIDTH / 2, DEPTH), (WIDTH / 2, DEPTH)]:
        for course in range(11):
            z = FLOOR + 0.1 + course * 0.55
            long = course % 2 == 0
            sx = 1 if cx > 0 else -1
            sy = 1 if cy > 0 else -1
            box(
                cx - sx * (0.55 if long else 0.3),
                cx + sx * 0.04,
                cy - sy * 0.04,
                cy + sy * (0.3 if long else 0.55),
                z,
                z + 0.45,
                old_stone(),
                0.02,
            )
    for y0, y1, x0, x1 in [
        (-0.1, 0.02, -WIDTH / 2 - 0.1, WIDTH / 2 + 0.1),
        (DEPTH - 0.02, DEPTH + 0.1, -WIDTH / 2 - 0.1, WIDTH / 2 + 0.1),
        (-0.1, DEPTH + 0.1, -WIDTH / 2 - 0.1, -WIDTH / 2 + 0.02),
        (-0.1, DEPTH + 0.1, WIDTH / 2 - 0.02, WIDTH / 2 + 0.1),
    ]:
        box(min(x0, x1), max(x0, x1), min(y0, y1), max(y0, y1), EAVES - 0.2, EAVES - 0.05, old_stone(), 0.02)
        box(
            min(x0, x1) + 0.04,
            max(x0, x1) - 0.04,
            min(y0, y1) + 0.04,
            max(y0, y1) - 0.04,
            EAVES - 0.5,
            EAVES - 0.2,
            old_stone(),
            0.01,
        )
    # A rain pipe of copper at each front corner.
    for x in (-WIDTH / 2 + 0.12, WIDTH / 2 - 0.12):
        tube(
            [(x, -0.1, EAVES + 0.2), (x, -0.1, 0.1)],
            0.05,
            finish.surface((0.3, 0.14, 0.07), 0.4, metal=1),
            0,
            8,
        )
    with placed(seed="tower"):
        tower()
    return SimpleNamespace(
        front_left=front.left,
        front_right=front.right,
        front_doorway=front.doorway,
        front_case=front.case,
        side_shut=side.shut,
        side_open=side.open,
        back_shut=back.shut,
        back_open=back.open,
    )


def world_point(local, at=(0, 0, 0), turn=0):
    """Where a point of the house's own frame lies once the house is placed at `at`, turned by `turn`."""
    x, y, z = local
    c, s = cos(radians(turn)), sin(radians(turn))
    return (at[0] + c * x - s * y, at[1] + s * x + c * y, at[2] + z)


def side_panel_centre():
    """The side door's tile panel's middle in the house's frame (the panel faces -x)."""
    return (SIDE_DOOR[0] - DOOR_STANDS_OUT - 0.026, SIDE_DOOR[1], FLOOR + PANEL_CENTRE_HEIGHT)
