"""The tower room at the top of the island house: the inventor's eight-sided lookout under a ring of honey
beams, its tall casement windows full of sea light. His brass orrery, the room's landmark, turns on a round
table under the middle window; on the workbench at the left wait a coil of rubber gas tube and a stoppered
flask of blue liquid, under a lamp. On the right-hand facet hangs his corkboard of temple sketches; beside it
the glazed door stands open onto the balcony and the sky, and at the lower left the stairs drop through the
floor to the stair hall.

The corkboard's close-up is the same room from a nearer camera: six ink sketches of the temple's discs, each
drawn at the angle that opens the temple, pinned in the ring the temple's sockets make.
"""

from math import cos, radians, sin
from types import SimpleNamespace

import numpy as np
from PIL import Image
from scipy import ndimage

from kit import materials as finish
from kit import patterns
from kit.lights import light, sky
from kit.output import Shoot, clue_photos
from kit.props import island_interior as inside
from kit.props import temple_discs as discs
from kit.recipe import job
from kit.shapes import ball, box, frame, lathe, ring, sheet, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the tower zooms into the corkboard about this point.
CORKBOARD_FOCUS = (694, 230)
CORKBOARD_ZOOM = 4
LOOK = dict(exposure=1.3)
EYE = (-0.35, -1.6, 1.35)
FOCAL = 540
HORIZON = 290
TURN = -14
APOTHEM = 2.0  # the eight walls stand this far from the tower's axis
CEILING = 2.9
BOARD = (1.0, 0.7)  # the corkboard's width and height
FACET = 2 * APOTHEM * np.tan(np.radians(22.5))


def tower_camera(focal=FOCAL, turn=TURN, horizon=HORIZON):
    return camera(EYE, turn=turn, focal=focal, horizon=horizon)


def facet(normal):
    """The placing of the wall whose outward normal points `normal` degrees from +x: its middle and turn."""
    a = radians(normal)
    return (APOTHEM * cos(a), APOTHEM * sin(a), 0), normal - 90


# ---- the corkboard's face, drawn flat
def cork(height, width, seed=5):
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(height, width))))
    grain = patterns.clouds(size, 0.4, rng=rng)[:height, :width]
    blotch = patterns.clouds(size, 1.4, rng=rng)[:height, :width]
    speck = ndimage.gaussian_filter(rng.random((height, width)), 0.8)
    amount = np.clip(0.5 + 0.18 * grain + 0.12 * blotch + 1.2 * (speck - 0.5), 0, 1)
    return patterns.blend((0.2, 0.1, 0.04), (0.52, 0.32, 0.15), amount)


def corkboard_picture(pixels_wide=2048):
    """The corkboard's face (linear colour): cork, a pencilled ring for the temple's medallion and, pinned
    round it where the temple's sockets stand, six cards, each sketching one disc at its opening angle and
    numbered in the inventor's hand. The card's top edge is its up: the cards hang straight, only the
    sketches turn."""
    width, height = pixels_wide, int(pixels_wide * BOARD[1] / BOARD[0])
    colours = cork(height, width)
    centre = np.array((width / 2, height / 2))
    ring_radius = height * 0.33
    card = int(height * 0.27)
    yy, xx = np.mgrid[0:height, 0:width]
    # The medallion, pencilled straight onto the cork, and a line from it to each card.
    distance = np.hypot(xx - centre[0], yy - centre[1])
    pencil = np.clip(1 - np.abs(distance - height * 0.11) / 2.5, 0, 1)
    pencil = np.maximum(pencil, np.clip(1 - np.abs(distance - height * 0.085) / 1.5, 0, 1) * 0.7)
    rng = np.random.default_rng(9)
    for number, bearing in discs.SOCKET_BEARINGS.items():
        a = radians(bearing)
        direction = np.array((sin(a), -cos(a)))
        t = (xx - centre[0]) * direction[0] + (yy - centre[1]) * direction[1]
        across = np.abs((xx - centre[0]) * direction[1] - (yy - centre[1]) * direction[0])
        spoke = (t > height * 0.12) & (t < ring_radius - card * 0.55)
        pencil = np.maximum(pencil, np.clip(1 - across / 2.0, 0, 1) * spoke * 0.8)
    colours = colours * (1 - 0.65 * pencil[..., None])
    for number, bearing in discs.SOCKET_BEARINGS.items():
        a = radians(bearing)
        cx = int(centre[0] + ring_radius * 1.25 * sin(a))
        cy = int(centre[1] - ring_radius * cos(a))
        tilt = rng.uniform(-3, 3)
        colours = pin_card(colours, number, (cx, cy), card, tilt, seed=number)
    return colours


def pin_card(colours, number, middle, size, tilt, seed):
    """A square card pinned at `middle`, hung a hair off straight: yellowed paper, the disc's ink sketch, its
    number in the top corner, a brass pin and a soft shadow on the cork."""
    rng = np.random.default_rng(seed)
    paper = patterns.blend(
        (0.62, 0.55, 0.4), (0.78, 0.72, 0.56), np.clip(0.6 + 0.2 * rng.normal(size=(size, size)), 0, 1)
    )
    paper = ndimage.gaussian_filter(paper, (1.2, 1.2, 0))
    drawing = discs.disc_drawing(number, int(size * 0.78), discs.TARGET_TURNS[number])
    ink = np.zeros((size, size))
    offset = int(size * 0.13)
    ink[offset : offset + drawing.shape[0], int(size * 0.11) : int(size * 0.11) + drawing.shape[1]] = drawing
    ink = np.maximum(ink, numeral(number, size))
    face = paper * (1 - 0.95 * ink[..., None]) + np.array((0.02, 0.02, 0.035)) * 0.95 * ink[..., None]
    rgba = np.dstack([face, np.ones((size, size))])
    turned = ndimage.rotate(rgba, tilt, reshape=True, order=1)
    alpha = np.clip(turned[..., 3], 0, 1)
    h, w = alpha.shape
    x0, y0 = middle[0] - w // 2, middle[1] - h // 2
    region = colours[y0 : y0 + h, x0 : x0 + w]
    shadow = ndimage.shift(ndimage.gaussian_filter(alpha, size * 0.03), (size * 0.03, size * 0.02))
    region *= 1 - 0.55 * shadow[..., None]
    region[:] = region * (1 - alpha[..., None]) + turned[..., :3] * alpha[..., None]
    pin = np.hypot(*np.mgrid[0:h, 0:w] - np.array((h * 0.12, w / 2))[:, None, None]) < size * 0.035
    region[pin] = (0.5, 0.36, 0.1)
    return colours


def numeral(number, size):
    """The disc's number, written small in the card's top left corner (an ink mask)."""
    from PIL import ImageDraw, ImageFont

    canvas = Image.new("L", (size, size), 0)
    pen = ImageDraw.Draw(canvas)
    try:
        font = ImageFont.truetype("DejaVuSerif-Bold.ttf", int(size * 0.16))
    except OSError:
        font = ImageFont.load_default()
    pen.text((size * 0.07, size * 0.03), str(number), fill=255, font=font)
    return np.asarray(canvas, "f") / 255


# ---- the inventor's things up here
def orrery():
    """A brass orrery on its stand: the sun's gilt ball, and three planets on arms round it."""
    brass, gilt = finish.brass(), finish.gilt()
    lathe([0.12, 0, 0.12, 0.02, 0.03, 0.04, 0.02, 0.3, 0.03, 0.32, 0, 0.32], brass, smooth=1)
    ball((0, 0, 0.42), 0.07, finish.surface((0.9, 0.6, 0.15), 0.3, emit=0.5))
    for arm, (radius, angle, size, colour) in enumerate(
        [
            (0.16, 30, 0.03, (0.5, 0.35, 0.2)),
            (0.26, 150, 0.045, (0.12, 0.3, 0.6)),
            (0.36, 260, 0.04, (0.6, 0.2, 0.1)),
        ]
    ):
        a = radians(angle)
        z = 0.34 + arm * 0.012
        tube([(0, 0, z), (radius * cos(a), radius * sin(a), z)], 0.005, brass, 0)
        tube(
            [(radius * cos(a), radius * sin(a), z), (radius * cos(a), radius * sin(a), 0.42)], 0.004, brass, 0
        )
        ball((radius * cos(a), radius * sin(a), 0.42), size, finish.surface(colour, 0.4))
        with placed((0, 0, 0.42), tilt=90):
            ring(radius, 0.003, gilt)


def tube_coil():
    """The rubber gas tube, coiled loose, its brass fitting on top."""
    rubber = finish.surface((0.25, 0.06, 0.02), 0.5)
    points = []
    for t in np.linspace(0, 3 * 2 * np.pi, 90):
        r = 0.09 + 0.006 * np.sin(5 * t)
        points.append((r * cos(t), r * sin(t), 0.014 + 0.024 * t / (2 * np.pi)))
    points.append((0.02, -0.02, 0.1))
    tube(points, 0.012, rubber, 2)
    lathe([0.014, 0, 0.014, 0.04, 0.01, 0.05, 0, 0.05], finish.brass(), (0.02, -0.02, 0.09), tilt=60)


def build():
    tower_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    with placed(seed="floor"):
        inside.floor(-2.6, 2.6, -2.6, 2.6, "boards")
    # The stair well at the lower left, cut out of the boards by a dark opening and its rail.
    well = (-1.9, -1.1, -0.75, 0.35)  # x0, x1, y0, y1
    box(well[0], well[1], well[2], well[3], -0.02, 0.004, finish.surface((0.02, 0.015, 0.01), 0.9), 0)
    with placed((well[0] + 0.05, well[2] - 0.35, -2.4), seed="flight down") as flight_down:
        inside.stair_flight(10, 0.24, 0.24, well[1] - well[0] - 0.1, rail=None)
    x = well[1] + 0.02  # a rail along the well's open side and round its far end; the near end is the way in
    for y in (well[2] + 0.4, (well[2] + 0.4 + well[3]) / 2, well[3]):
        tube([(x, y, 0), (x, y, 0.95)], 0.02, inside.honey_wood(), 0)
    box(x - 0.03, x + 0.03, well[2] + 0.4, well[3], 0.95, 1.0, inside.honey_wood(), 0.01)
    for x in (well[0], well[1]):  # the well's lining, down into the dark
        box(x - 0.02, x + 0.02, well[2], well[3], -2.5, 0, inside.limewash(), 0)
    box(well[0], well[1], well[3], well[3] + 0.04, -2.5, 0, inside.limewash(), 0)
    light((-1.5, 0.2, -1.4), 4, (1, 0.8, 0.55), 0.3)  # the stair hall's glow far below

    # Eight walls: windows straight ahead and at the back left, the board at the back right, the balcony door
    # on the right.
    shell = {}
    for normal in range(0, 360, 45):
        middle, turn = facet(normal)
        half = FACET / 2 + 0.02
        with placed(middle, turn, seed=f"wall {normal}") as made:
            if normal in (90, 135):
                inside.wall(-half, -0.38, CEILING)
                inside.window(-0.38, 0.38, sill=0.95, top=2.3, sun=normal == 90)
                inside.wall(0.38, half, CEILING)
            elif normal == 0:
                inside.wall(-half, -0.45, CEILING)
                inside.opening(-0.45, 0.45, 2.15, CEILING)
                inside.wall(0.45, half, CEILING)
            else:
                inside.wall(-half, half, CEILING)
        shell[normal] = made
    box(-2.6, 2.6, -2.6, 2.6, CEILING, CEILING + 0.1, inside.limewash())
    for k in range(8):  # the ring of beams, radiating from a boss in the middle
        a = radians(22.5 + 45 * k)
        tube(
            [(0, 0, CEILING - 0.1), (2.1 * cos(a), 2.1 * sin(a), CEILING - 0.1)],
            0.07,
            inside.honey_wood(),
            0,
            4,
        )
    lathe([0.2, 0, 0.2, 0.12, 0, 0.12], inside.honey_wood(), (0, 0, CEILING - 0.2))

    # The balcony beyond the open door: its stone floor, the iron rail, and the sea and sky.
    (dx, dy, _), door_turn = facet(0)
    with placed((dx, dy, 0), door_turn, seed="balcony beyond"):
        box(-1.4, 1.4, 0.2, 1.1, -0.14, 0, finish.surface([(0.5, 0.47, 0.42), (0.62, 0.6, 0.55)], 0.8, 6))
        for x in np.arange(-1.3, 1.31, 0.16):
            tube([(x, 0.95, 0), (x, 0.95, 1.0)], 0.016, finish.iron(), 0, 6)
        for z in (0.5, 1.0):
            tube([(-1.4, 0.95, z), (1.4, 0.95, z)], 0.022, finish.iron(), 0, 6)
        view = sheet(-3, 3, -2.5, 4.0, 3.0, inside.outside_view())
        view.visible_shadow = False
    light((dx + 1.2, dy, 1.6), 70, inside.SKYLIGHT, 1.2, (dx - 1, dy, 1.0), spread=150)
    light((dx + 8, dy - 4, 9), 4, inside.SUN, 0.02, (dx, dy, 0.4), kind="SUN")

    # The corkboard on the back-right facet, hung where the game zooms into it.
    (cx, cy, _), board_turn = facet(45)
    n = np.array((cos(radians(45)), sin(radians(45)), 0))
    eye = np.array(EYE)
    focus = np.array(at(*CORKBOARD_FOCUS, depth=1.0)) - eye
    plane = APOTHEM - 0.04
    hit = eye + focus * (plane - eye @ n) / (focus @ n)
    board_face = finish.surface(picture=corkboard_picture(), roughness=0.9)
    with placed(tuple(hit - n * 0.0), board_turn, seed="corkboard") as corkboard:
        sheet(-BOARD[0] / 2, BOARD[0] / 2, -BOARD[1] / 2, BOARD[1] / 2, -0.012, board_face)
        box(-BOARD[0] / 2, BOARD[0] / 2, -0.01, 0.03, -BOARD[1] / 2, BOARD[1] / 2, inside.honey_wood(), 0)
        frame(
            -BOARD[0] / 2 - 0.05,
            BOARD[0] / 2 + 0.05,
            -BOARD[1] / 2 - 0.05,
            BOARD[1] / 2 + 0.05,
            -0.01,
            0.05,
            inside.honey_wood(),
            0.025,
        )
    light(tuple(hit - n * 1.2 + np.array((0, 0, 0.5))), 7, (1, 0.92, 0.8), 0.4, tuple(hit))

    # The workbench on the back-left facet, with the gas tube and the flask under its lamp.
    (bx, by, _), bench_turn = facet(135)
    with placed((bx * 0.97, by * 0.97, 0), bench_turn, seed="bench"):
        with placed((-0.65, -0.6, 0)):
            inside.table(1.3, 0.6, 0.82)
        with placed((0.15, -0.32, 0.82), scale=1.4, seed="gas tube") as gas_tube:
            tube_coil()
        with placed((0.5, -0.3, 0.82), scale=1.5, seed="blue flask") as flask:
            inside.blue_liquid_bottle()
        with placed((0.05, -0.15, 0.82), seed="drawings"):
            box(-0.2, 0.15, -0.12, 0.12, 0, 0.01, finish.paper(), 0.002)
        with placed((-0.5, -0.1, 0.82), 20, seed="jar"):
            lathe([0.05, 0, 0.05, 0.16, 0.035, 0.18, 0, 0.18], finish.glass(), smooth=1)
    bench_lamp = np.array((bx * 0.7, by * 0.7, 1.9))
    light(tuple(bench_lamp), 22, (1, 0.88, 0.7), 0.3, (bx * 0.85, by * 0.85, 0.82))

    # The orrery on its round table under the middle window: the room's landmark.
    with placed((0.05, 1.25, 0), seed="orrery table"):
        lathe([0.35, 0.7, 0.35, 0.74, 0, 0.74], inside.honey_wood(), smooth=0, sides=40)
        tube([(0, 0, 0), (0, 0, 0.7)], 0.04, inside.honey_wood(), 0)
        lathe([0.25, 0, 0.25, 0.03, 0, 0.03], inside.honey_wood())
        with placed((0, 0, 0.74), scale=1.7, seed="orrery"):
            orrery()
    # A chart by the door, a clock over the bench, a plant by the stairs and a rug.
    (lx, ly, _), left_turn = facet(180)
    with placed((lx + 0.02, ly + 0.15, 1.6), left_turn, seed="left chart"):
        inside.chart(0, 0, 0.5, 0.62)
    with placed((lx + 0.02, ly - 0.45, 2.1), left_turn, seed="clock"):
        inside.wall_clock(0.16)
    with placed((-1.55, 1.25, 0), seed="plant"):
        inside.potted_plant(0.8)
    with placed((0.3, 0.1, 0.003), seed="rug"):
        inside.rag_rug(0.8, 0.55)
    light((0, -1.7, 2.6), 90, inside.SKYLIGHT, 2.5, (0, 2, 0.8), spread=120)
    return SimpleNamespace(**locals())


def zoomed_camera(focus, zoom):
    """The room's eye, turned and its lens shifted so that `focus` lands in the middle `zoom` times nearer."""
    tower_camera()
    target = at(*focus, depth=2.6)
    focal = FOCAL * zoom
    turn, horizon = TURN, 384.0
    for _ in range(6):
        tower_camera(focal, turn, horizon)
        sx, sy = screen(target)
        tower_camera(focal, turn + 0.5, horizon)
        moved = (screen(target)[0] - sx) / 0.5
        turn -= (sx - 512) / moved
        horizon += 384 - sy
    return tower_camera(focal, turn, horizon)


@job
def room():
    m = build()
    tower_camera()
    shoot = Shoot("island_house_tower", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_house_tower.jpg", hide=[m.gas_tube, m.flask])
    # Not cropped tight: the patch's margin of bench makes a kinder touch target.
    shoot.patch("images/items/item_gas_tube.jpg", show=[m.gas_tube], reach=12)
    shoot.patch("images/items/item_blue_liquid_flask.jpg", show=[m.flask], reach=16)
    shoot.box("corkboard", m.corkboard)
    corners = [screen((m.dx, m.dy + side, z)) for side in (-0.55, 0.55) for z in (0.0, 2.25)]
    xs, ys = [c[0] for c in corners], [c[1] for c in corners]
    shoot.box("balconyDoor", (max(0, min(xs) - 20), max(96, min(ys)), min(1024, max(xs)), min(600, max(ys))))
    x0, x1, y0, y1 = m.well
    near = screen((x0, y0, 0))
    far = screen((x1, y1, 1.0))
    shoot.box("stairs", (max(0, near[0]), far[1], far[0] + 20, 600))
    shoot.write_places()


@job
def corkboard():
    build()
    zoomed_camera(CORKBOARD_FOCUS, CORKBOARD_ZOOM)
    # Nearer the board's lamp than the room's eye: a darker exposure keeps the cards from burning out.
    shoot = Shoot("island_house_tower_corkboard_clue", samples=16, exposure=0.8)
    shoot.background("images/scenes/scene_island_house_tower_corkboard_clue.jpg")
    clue_photos(shoot, "island_house_tower_corkboard")
    shoot.write_places()


@job
def items():
    """The tower's two things for the brewing table, alone, for the satchel."""
    from kit.items import still_life

    with placed(seed="gas tube") as coil:
        tube_coil()
    still_life("images/item_thumbs/gas_tube.jpg", coil, turn=-20, elevation=45)
    coil.hide()
    with placed(seed="blue flask") as flask:
        inside.blue_liquid_bottle()
    still_life("images/item_thumbs/blue_liquid_flask.jpg", flask, turn=-20, elevation=20)
