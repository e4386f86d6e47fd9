"""Props of the library, its hidden room and the hallway: the secret bookcase door, the hub's book dials and
their emblems, the great clock of the hidden room, a model airship, the hallway's carved bust, its hat and the
back door.

Like the house's props, everything faces -y and stands on z = 0. Flat symbols (the dials' emblems, the clock's
numerals) are drawn in 2D here and laid onto the models as pictures, so a dial in the room and its picture
agree.
"""

from math import cos, pi, sin

import numpy as np
from PIL import Image, ImageDraw

from kit import materials as finish
from kit import patterns, world
from kit.lights import light
from kit.materials import relief_material, surface
from kit.output import clean_cutout, crop_above, full_frame  # noqa: F401  (the hallway recipe uses them)
from kit.props import house
from kit.shapes import ball, box, disc, frame, gear, lathe, mesh, ring, sculpt, tube
from kit.world import unseen  # noqa: F401

chance = world.chance
DIALS = ("lighthouse", "submarine", "acropolis", "zeppelin")
# The game draws the dials squeezed to 0.9 of their width; their seats in the books are squeezed alike.
DIAL_SQUEEZE = 0.9
DIAL_RADIUS = 0.085


# ---- flat symbols
def emblem(name, size=512):
    """The silhouette of a destination, 0 to 1, upright: lighthouse, submarine, acropolis or zeppelin.

    Each is told by its outline alone: a tall tower with rays, a long hull with a tower and periscope,
    a columned temple on a rock, a ribbed airship with fins and a gondola.
    """
    canvas = Image.new("L", (size, size))
    pen = ImageDraw.Draw(canvas)
    k = size / 512

    def poly(points):
        pen.polygon([(x * k, y * k) for x, y in points], fill=255)

    def rect(x0, y0, x1, y1, fill=255):
        pen.rectangle([x0 * k, y0 * k, x1 * k, y1 * k], fill=fill)

    def ellipse(x0, y0, x1, y1, fill=255):
        pen.ellipse([x0 * k, y0 * k, x1 * k, y1 * k], fill=fill)

    if name == "lighthouse":
        poly([(120, 440), (392, 440), (360, 400), (152, 400)])  # the rock
        poly([(200, 400), (312, 400), (286, 190), (226, 190)])  # the tower
        for y in (250, 320):  # bands cut across it
            poly([(190, y), (322, y), (322, y + 14), (190, y + 14)][:4])
            rect(180, y, 332, y + 16, 0)
        poly([(200, 400), (312, 400), (286, 190), (226, 190)])
        for y in (252, 322):
            pen.line([(214 * k, y * k), (298 * k, y * k)], fill=0, width=int(10 * k))
        rect(210, 170, 302, 190)  # gallery
        rect(228, 118, 284, 170)  # lantern
        rect(240, 128, 272, 160, 0)
        poly([(222, 118), (290, 118), (256, 84)])  # roof
        for angle in (-18, 0, 18):  # rays either side of the lantern
            for side in (-1, 1):
                a = np.radians(angle)
                x0, y0 = 256 + side * 40, 144
                x1, y1 = 256 + side * 200 * cos(a), 144 + 200 * sin(a)
                pen.line([(x0 * k, y0 * k), (x1 * k, y1 * k)], fill=255, width=int(9 * k))
    elif name == "submarine":
        ellipse(70, 250, 442, 350)  # hull
        poly([(430, 300), (470, 262), (470, 338)])  # tail fins
        poly([(215, 252), (235, 195), (305, 195), (318, 252)])  # conning tower
        rect(262, 130, 274, 198)  # periscope
        rect(262, 130, 300, 142)
        for x in (140, 190, 350, 395):  # portholes
            ellipse(x - 13, 287, x + 13, 313, 0)
        for y in (380, 410):  # waves beneath
            for x in range(70, 440, 60):
                pen.arc([x * k, (y - 14) * k, (x + 60) * k, (y + 14) * k], 0, 180, fill=255, width=int(9 * k))
    elif name == "acropolis":
        poly([(60, 440), (452, 440), (410, 390), (330, 372), (180, 372), (100, 392)])  # the hill
        rect(140, 350, 372, 372)  # steps
        rect(155, 334, 357, 352)
        for i in range(6):  # columns
            x = 170 + i * 34
            rect(x, 200, x + 20, 334)
        rect(150, 180, 362, 200)  # entablature
        poly([(140, 182), (372, 182), (256, 112)])  # pediment
        poly([(176, 178), (336, 178), (256, 132)])
        pen.polygon([(186 * k, 174 * k), (326 * k, 174 * k), (256 * k, 140 * k)], fill=0)
    elif name == "zeppelin":
        ellipse(60, 170, 452, 290)  # envelope
        for x in (150, 230, 310, 380):  # ribs
            pen.arc([(x - 40) * k, 168 * k, (x + 40) * k, 292 * k], 250, 290, fill=0, width=int(7 * k))
            pen.line([(x * k, 178 * k), (x * k, 282 * k)], fill=0, width=int(6 * k))
        poly([(400, 200), (470, 150), (476, 200), (430, 230)])  # upper fin
        poly([(400, 260), (470, 310), (476, 260), (430, 230)])  # lower fin
        rect(200, 300, 300, 330)  # gondola
        poly([(200, 300), (300, 300), (320, 315), (300, 330), (200, 330)])
        for x in (215, 285):  # its struts
            pen.line([(x * k, 282 * k), ((x + 5) * k, 302 * k)], fill=255, width=int(7 * k))
        for x in range(70, 440, 70):  # clouds below
            ellipse(x, 370, x + 80, 410)
    figure = np.asarray(canvas, float) / 255
    return figure


def dial_face(name, size=768):
    """The colours and relief of a dial's face: a brass disc, a ring of marks, an upright notch and the
    emblem.

    Returns (colours, height), each size by size, the disc filling the square.
    """
    y, x = (np.mgrid[0:size, 0:size] + 0.5) / size * 2 - 1
    r = np.hypot(x, y)
    a = np.arctan2(x, -y)  # 0 at the top, clockwise
    rng = np.random.default_rng(abs(hash(name)) % 2**32)
    grain = patterns.clouds(size, 1.0, rng=rng)[:size, :size] * 0.06
    brass = np.array([0.55, 0.36, 0.11])
    dark = np.array([0.008, 0.014, 0.04])  # deep blue enamel in the cuts
    height = np.zeros((size, size))
    height += (r > 0.9) * 0.6 + (r > 0.96) * 0.2  # a raised rim
    cut = np.zeros((size, size))
    cut = np.maximum(cut, (np.abs(r - 0.86) < 0.008))  # a fine ring inside the rim
    cut = np.maximum(cut, (np.abs(r - 0.7) < 0.008))
    ticks = (np.abs(((a / (2 * pi) * 24 + 0.5) % 1) - 0.5) < 0.06) & (r > 0.72) & (r < 0.85)
    long_ticks = (np.abs(((a / (2 * pi) * 8 + 0.5) % 1) - 0.5) < 0.03) & (r > 0.72) & (r < 0.86)
    cut = np.maximum(cut, ticks | long_ticks)
    # The upright mark: a bold arrowhead at the top, so a turned dial reads as upright or not.
    arrow = (y < -0.72) & (y > -0.9) & (np.abs(x) < (y + 0.9) * 0.75)
    cut = np.maximum(cut, arrow)
    figure = np.asarray(
        Image.fromarray((emblem(name) * 255).astype("u1")).resize((int(size * 0.62),) * 2, Image.LANCZOS)
    )
    offset = (size - figure.shape[0]) // 2
    inner = np.zeros((size, size))
    inner[offset : offset + figure.shape[0], offset : offset + figure.shape[1]] = figure / 255.0
    inner *= r < 0.68
    # The emblem stands in polished relief out of a dark enamelled field.
    field = (r < 0.69).astype(float)
    height += inner * 0.5
    colours = brass * (1 + grain)[..., None]
    colours = patterns.blend(colours, dark, np.maximum(cut, field * (1 - inner)))
    colours = patterns.blend(colours, np.array([0.75, 0.52, 0.18]), inner * 0.9)
    return np.clip(colours, 0, 1), height


# ---- the hub's book dials
BINDINGS = {"lighthouse": (0.05, 0.09, 0.2), "submarine": (0.04, 0.12, 0.09), "acropolis": (0.22, 0.05, 0.03),
            "zeppelin": (0.16, 0.09, 0.04)}  # fmt: skip


def book_dial(name):
    """A great book standing upright on a brass cradle, its cover facing -y with a round brass seat for a
    dial.

    The seat's centre is at (0, -0.061, 0.2); a dial disc of DIAL_RADIUS goes there (see `dial`). Returns
    the seat's centre in the book's own placement.
    """
    leather = finish.leather()
    brass, gilt = finish.brass(), finish.gilt()
    width, height, thick = 0.21, 0.33, 0.1
    box(-0.01, 0.01, -0.02, 0.05, 0, 0.02, brass)
    with world.placed((0, 0, 0.03)):
        box(
            -width / 2,
            width / 2,
            -0.055,
            thick - 0.055,
            0,
            height,
            leather,
            0.012,
            tuple(np.array(BINDINGS[name]) * 6),
        )
        box(
            -width / 2 + 0.006,
            width / 2 - 0.012,
            -0.05,
            thick - 0.06,
            0.006,
            height - 0.006,
            finish.paper(),
            0.002,
        )
        frame(-width / 2 + 0.018, width / 2 - 0.018, 0.018, height - 0.018, -0.055, 0.01, gilt, 0.002)
        for cx in (-1, 1):  # brass corner guards
            for cz in (0, 1):
                x = cx * (width / 2 - 0.02)
                z = 0.02 if cz == 0 else height - 0.02
                box(x - 0.022, x + 0.022, -0.06, -0.052, z - 0.022, z + 0.022, brass, 0.004)
        for z in (0.05, 0.28):  # raised bands across the spine side
            box(-width / 2 - 0.004, -width / 2 + 0.02, -0.058, thick - 0.052, z, z + 0.012, leather, 0.004)
        # The dial's seat: a brass bezel round a dark, empty socket with a square spindle.
        with world.placed((0, -0.056, 0.17)):
            with world.placed(scale=(DIAL_SQUEEZE, 1, 1)):
                ring(DIAL_RADIUS + 0.008, 0.007, brass)
                lathe(
                    [DIAL_RADIUS + 0.004, 0, DIAL_RADIUS + 0.004, 0.004, 0, 0.004],
                    finish.iron(),
                    tilt=90,
                    sides=64,
                )
            box(-0.006, 0.006, -0.012, 0, -0.006, 0.006, finish.steel(), 0.001)
    # the cradle: two brass arms holding the book's foot
    for side in (-1, 1):
        tube([(side * 0.1, -0.07, 0.0), (side * 0.11, -0.07, 0.07)], 0.006, brass, 0)
        ball((side * 0.11, -0.07, 0.075), 0.01, brass)
    box(-0.13, 0.13, -0.09, 0.07, 0, 0.03, brass, 0.006)
    return (0, -0.056 - 0.012, 0.2)


def dial(name):
    """A dial disc standing in the plane y = 0, centred at the origin, as it sits in its book's seat."""
    colours, height = dial_face(name, 512)
    material = relief_material(colours, height)
    with world.placed(scale=(DIAL_SQUEEZE, 1, 1)):
        disc(DIAL_RADIUS, material)
        lathe(
            [DIAL_RADIUS, 0, DIAL_RADIUS, 0.008, 0, 0.008], finish.brass(), (0, 0.008, 0), tilt=90, sides=64
        )


# ---- walls and furniture of the hidden room
def star_paper():
    """Midnight-blue paper scattered with small gold stars: the hidden room's walls."""
    size = 512
    canvas = Image.new("L", (size, size))
    pen = ImageDraw.Draw(canvas)
    rng = np.random.default_rng(11)
    for _ in range(26):
        cx, cy, r = rng.uniform(0, size), rng.uniform(0, size), rng.uniform(7, 15)
        points = []
        for i in range(10):
            t = pi * i / 5
            radius = r if i % 2 == 0 else r * 0.42
            points.append((cx + radius * sin(t), cy - radius * cos(t)))
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                pen.polygon([(x + dx, y + dy) for x, y in points], fill=255)
    figure = np.asarray(canvas) / 255.0
    colours = patterns.wallpaper_colours((0.012, 0.02, 0.05), (0.45, 0.3, 0.09), figure, 0.08)
    return surface(picture=colours, tile=(0.6, 0.6), roughness=0.8)


def clock_face_picture(size=1024):
    """The great clock's face: the hours in strokes, a ring of minute marks and a sun at its heart."""
    y, x = (np.mgrid[0:size, 0:size] + 0.5) / size * 2 - 1
    r = np.hypot(x, y)
    rng = np.random.default_rng(5)
    base = np.array([0.5, 0.34, 0.12]) * (1 + 0.07 * patterns.clouds(size, 1.0, rng=rng))[..., None]
    dark = np.array([0.02, 0.03, 0.07])
    field = ((r > 0.62) & (r < 0.8)) | (r < 0.3)
    colours = patterns.blend(base, dark, field * 0.95)
    canvas = Image.new("L", (size, size))
    pen = ImageDraw.Draw(canvas)
    for hour in range(12):  # numerals as bars, like a sundial's: one to twelve strokes grouped in fives
        t = 2 * pi * hour / 12
        for stroke in range(hour % 6 + 1):
            spread = (stroke - hour % 6 / 2) * 0.045
            cx, cy = sin(t + spread) * 0.71, -cos(t + spread) * 0.71
            ox, oy = sin(t) * 0.06, -cos(t) * 0.06
            pen.line([((cx - ox + 1) * size / 2, (cy - oy + 1) * size / 2), ((cx + ox + 1) * size / 2,
                      (cy + oy + 1) * size / 2)], fill=255, width=size // 110)  # fmt: skip
    for step in range(60):
        t = 2 * pi * step / 60
        inner = 0.83 if step % 5 else 0.81
        pen.line(
            [
                ((sin(t) * inner + 1) * size / 2, (-cos(t) * inner + 1) * size / 2),
                ((sin(t) * 0.88 + 1) * size / 2, (-cos(t) * 0.88 + 1) * size / 2),
            ],
            fill=255,
            width=size // 200,
        )
    for i in range(8):  # sun rays in the middle
        t = 2 * pi * i / 8
        pen.polygon(
            [
                ((sin(t) * 0.27 + 1) * size / 2, (-cos(t) * 0.27 + 1) * size / 2),
                ((sin(t + 0.2) * 0.12 + 1) * size / 2, (-cos(t + 0.2) * 0.12 + 1) * size / 2),
                ((sin(t - 0.2) * 0.12 + 1) * size / 2, (-cos(t - 0.2) * 0.12 + 1) * size / 2),
            ],
            fill=255,
        )
    pen.ellipse([size * 0.44, size * 0.44, size * 0.56, size * 0.56], fill=255)
    marks = np.asarray(canvas) / 255.0
    colours = patterns.blend(colours, np.array([0.85, 0.6, 0.22]), marks)
    return np.clip(colours, 0, 1)


def great_clock(radius=0.75):
    """The hidden room's landmark: a brass astronomical clock with a glowing heart, gear wheels behind it."""
    brass, gilt = finish.brass(), finish.gilt()
    face = surface(picture=clock_face_picture(), roughness=0.35)
    disc(radius * 0.9, face)
    with world.placed((0, 0.004, 0)):
        lathe([radius, 0, radius, 0.05, radius * 0.9, 0.06, radius * 0.9, 0.01], brass, tilt=90, sides=96)
    ring(radius * 1.02, 0.025, gilt)
    ring(radius * 0.92, 0.012, brass)
    # a glowing blue-green heart: the mechanism that warps time
    heart = ball((0, -0.04, 0), (0.09, 0.03, 0.09), surface((0.3, 0.9, 0.8), emit=6))
    heart.visible_shadow = False
    ring(0.1, 0.012, brass)
    light((0, -0.25, 0), 6, (0.4, 0.9, 1), 0.05)
    for angle, length, width in [(-40, radius * 0.55, 0.03), (75, radius * 0.78, 0.02)]:  # the hands
        with world.placed((0, -0.07, 0), roll=angle):
            box(-width / 2, width / 2, -0.006, 0, 0.1, length, gilt, 0.003)
            ball((0, -0.004, length), 0.02, gilt)
    for x, z, size, teeth in [
        (-radius * 1.05, radius * 0.55, 0.3, 18),
        (radius * 1.08, -radius * 0.5, 0.36, 22),
        (radius * 0.95, radius * 0.75, 0.22, 14),
        (-radius * 0.9, -radius * 0.8, 0.25, 16),
    ]:
        with world.placed((x, 0.06, z), roll=chance.uniform(0, 30)):
            gear(size, teeth)


def airship(length=1.1):
    """A model zeppelin: a ribbed silver envelope, four fins and a gondola, nose towards -x."""
    silver = surface([(0.45, 0.43, 0.4), (0.62, 0.6, 0.55)], 0.4, (2, 20, 20))
    profile = []
    for t in np.linspace(0, 1, 25):
        profile += [0.13 * length * sin(pi * t) ** 0.6 * (1 - 0.15 * t), t * length]
    with world.placed((length / 2, 0, 0), roll=-90):
        lathe(profile, silver, sides=24, flutes=(24, 0.02))
    for angle in (0, 90, 180, 270):
        with world.placed((length * 0.42, 0, 0), tilt=angle):
            mesh(
                [(0, 0, 0.05), (0.14, 0, 0.05), (0.14, 0, 0.15), (0.06, 0, 0.11)],
                [(0, 1, 2, 3)],
                finish.mahogany(),
            )
    box(-0.12, 0.1, -0.035, 0.035, -0.2 * length * 0.7, -0.12 * length * 0.7, finish.mahogany(), 0.01)
    for x in (-0.08, 0.06):
        tube([(x, 0, -0.1), (x, 0, -0.14)], 0.004, finish.brass(), 0)


def painting_of(picture_colours, x, z, width, height, moulding=0.08):
    """A gilt-framed painting from a colour array."""
    house.painting(
        x, z, width, height, surface(picture=picture_colours, roughness=0.5, specular=0.15), moulding
    )


def undersea(size=512):
    """An oil sketch of a brass submarine in green water, lit from above."""
    rng = world.chance.numbers()
    y, x = np.mgrid[0 : 1 : size * 1j, 0 : 1 : size * 1j]
    colour = patterns.blend(
        (0.12, 0.32, 0.3), (0.01, 0.05, 0.07), y * 1.2 + patterns.clouds(size, 1.6, 2, rng) * 0.1
    )
    rays = np.clip(np.sin(x * 30 + y * 8) * 0.5 + 0.5, 0, 1) ** 6 * (1 - y)
    colour += rays[..., None] * np.array([0.08, 0.15, 0.12])
    hull = (((x - 0.5) / 0.32) ** 2 + ((y - 0.56) / 0.075) ** 2) < 1
    tower = (abs(x - 0.52) < 0.05) & (y > 0.43) & (y < 0.5)
    colour = np.where((hull | tower)[..., None], np.array((0.35, 0.22, 0.07)) * (1.2 - y)[..., None], colour)
    ports = np.zeros_like(x, bool)
    for px in (0.35, 0.45, 0.6):
        ports |= np.hypot(x - px, y - 0.56) < 0.014
    colour = np.where(ports[..., None], np.array((0.9, 0.8, 0.4)), colour)
    return colour.clip(0, 1)


def temple_at_sunset(size=512):
    """An oil sketch of a ruined temple on a hill in low golden sun, with cypresses."""
    rng = world.chance.numbers()
    y, x = np.mgrid[0 : 1 : size * 1j, 0 : 1 : size * 1j]
    colour = patterns.blend(
        (0.75, 0.48, 0.18), (0.2, 0.3, 0.45), 1 - y * 1.8 + patterns.clouds(size, 1.7, 2, rng) * 0.1
    )
    hill = y > 0.66 - 0.1 * np.exp(-(((x - 0.5) / 0.3) ** 2)) + patterns.clouds(size, 1.7, 1, rng)[0] * 0.02
    colour = np.where(hill[..., None], np.array((0.25, 0.18, 0.08)), colour)
    temple = np.zeros_like(x, bool)
    for i in range(6):
        cx = 0.36 + i * 0.056
        temple |= (abs(x - cx) < 0.012) & (y > 0.44) & (y < 0.58)
    temple |= (abs(x - 0.5) < 0.17) & (y > 0.41) & (y < 0.445)
    temple |= (y > 0.35 + abs(x - 0.5) * 0.35) & (y < 0.41) & (abs(x - 0.5) < 0.17)
    temple |= (abs(x - 0.5) < 0.19) & (y > 0.58) & (y < 0.6)
    colour = np.where(temple[..., None], np.array((0.85, 0.7, 0.45)), colour)
    for cx in (0.14, 0.2, 0.82):
        tree = (abs(x - cx) < 0.025 * (y - 0.42) / 0.25) & (y > 0.42) & (y < 0.7)
        colour = np.where(tree[..., None], np.array((0.04, 0.07, 0.03)), colour)
    return colour.clip(0, 1)


# ---- the hallway
@finish.finish
def hall_paper():
    """The hallway's ochre striped paper, also seen through the library's right doorway."""
    colours = patterns.wallpaper_colours(
        (0.16, 0.1, 0.035), (0.26, 0.18, 0.07), patterns.stripes(count=6), 0.05
    )
    return surface(picture=colours, tile=(0.5, 0.5), roughness=0.9)


def cellar_door_paint():
    """The cellar door's old bottle-green paint, worn through to the oak on the edges and where hands push."""
    return finish.surface(
        [(0.022, 0.05, 0.035), (0.035, 0.075, 0.05), (0.03, 0.065, 0.045), (0.09, 0.06, 0.035)],
        0.55,
        (7, 7, 40),
        5,
        0.0015,
        worn=True,
    )


def plank_door(width, height):
    """An old ledged door of painted boards from x = 0 (hinge side on the right, at x = width) with iron strap
    hinges ending in spear points, nailed through, and its iron latch and ring pull."""
    paint = cellar_door_paint()
    iron = finish.iron()
    boards = max(4, round(width / 0.15))
    for i in range(boards):
        x = i * width / boards
        shade = chance.uniform(0.85, 1.1)
        box(x + 0.002, x + width / boards - 0.002, 0, 0.04, 0, height, paint, 0.004, (shade,) * 3)
    for z in (0.25, height / 2, height - 0.25):  # ledges on the face, with straps
        box(0.03, width - 0.03, -0.02, 0, z - 0.07, z + 0.07, paint, 0.006, (0.9, 0.9, 0.9))
        box(width * 0.35, width - 0.01, -0.026, -0.02, z - 0.025, z + 0.025, iron, 0.004)
        with world.placed((width * 0.35, -0.023, z), roll=45):  # the strap's spear point
            box(-0.03, 0.03, -0.003, 0.003, -0.03, 0.03, iron, 0.003)
        for x in np.linspace(width * 0.4, width - 0.05, 5):
            ball((x, -0.027, z), 0.008, iron)
        for x in (0.07, width * 0.22):  # the nails through the ledge
            for dz in (-0.035, 0.035):
                ball((x, -0.021, z + dz), 0.006, iron)
    # a black iron latch and ring pull on the opening side
    box(0.05, 0.14, -0.03, -0.02, height * 0.47, height * 0.53, iron, 0.004)
    with world.placed((0.1, -0.035, height * 0.47)):
        ring(0.035, 0.006, iron)
    box(0.06, 0.07, -0.05, -0.02, height * 0.55, height * 0.6, iron, 0.003)


STONE = ([(0.13, 0.12, 0.105), (0.24, 0.22, 0.19), (0.2, 0.185, 0.16)], 0.7, 12, 4, 0.002)


def bust():
    """A carved stone bust of a bearded old scholar on a socle, its jaw a separate piece (see `bust_jaw`);
    faces -y.

    Its base is z = 0, the crown at about z 0.66; the mouth is a hollow at z 0.4, hidden while the jaw is up.
    """
    stone = surface(*STONE, worn=True)
    parts = [
        ((0, 0.02, 0.14), (0.23, 0.12, 0.16), 0.05),  # chest
        ((0.15, 0.03, 0.22), (0.1, 0.1, 0.08), 0.06),  # shoulders
        ((0, -0.03, 0.24), (0.1, 0.09, 0.09), 0.05),  # the chest's front, under the beard
        ((0, 0, 0.22), (0, -0.01, 0.38), 0.075, 0.07, 0.05),  # neck
        ((0, 0, 0.53), (0.098, 0.112, 0.125), 0.04),  # skull
        ((0, -0.055, 0.48), (0.082, 0.075, 0.1), 0.03),  # face
        ((0, -0.105, 0.545), (0.075, 0.028, 0.02), 0.02),  # brow
        ((0, -0.125, 0.525), (0, -0.155, 0.465), 0.013, 0.022, 0.012),  # nose
        ((0.037, -0.118, 0.512), (0.02, 0.016, 0.012), -0.008),  # eye hollows
        ((0.05, -0.1, 0.47), (0.035, 0.03, 0.032), 0.02),  # cheeks
        ((0.097, -0.0, 0.5), (0.016, 0.03, 0.036), 0.012),  # ears
        ((0, 0.012, 0.56), (0.106, 0.118, 0.112), 0.03),  # hair
        ((0, -0.135, 0.445), (0.05, -0.118, 0.425), 0.019, 0.011, 0.012),  # moustache
        ((0, -0.15, 0.402), (0.048, 0.06, 0.036), -0.01),  # the mouth's hollow
    ]
    sculpt(parts, stone, 0.005, roughness=0.001)
    marble = finish.marble()
    lathe(
        [0.16, -0.42, 0.16, -0.38, 0.12, -0.34, 0.1, -0.1, 0.14, -0.06, 0.15, 0],
        marble,
        sides=48,
        flutes=(16, 0.05),
    )
    # the mouth's hollow is dark inside
    ball((0, -0.085, 0.402), (0.04, 0.02, 0.03), surface((0.01, 0.008, 0.007), 0.9))


def bust_jaw():
    """The bust's bearded lower jaw, which drops to show what is hidden in the mouth."""
    stone = surface(*STONE, worn=True)
    parts = [
        ((0, -0.142, 0.43), (0.046, 0.022, 0.014), 0.01),  # lower lip
        ((0, -0.1, 0.365), (0.092, 0.066, 0.075), 0.03),  # beard
        ((0, -0.11, 0.34), (0, -0.12, 0.24), 0.06, 0.025, 0.03),
        ((0.07, -0.065, 0.41), (0.04, 0.045, 0.06), 0.02),
        ((0.03, -0.14, 0.36), (0.02, 0.02, 0.05), 0.015),  # locks of the beard
        ((0.0, -0.15, 0.33), (0.02, 0.02, 0.05), 0.015),
    ]
    sculpt(parts, stone, 0.005, roughness=0.001)


def top_hat():
    """A black silk top hat with a ribbed band, crown up, about 0.2 high."""
    silk = surface([(0.004, 0.004, 0.005), (0.015, 0.015, 0.017)], 0.35, (40, 2, 2), specular=0.4)
    band = surface((0.09, 0.015, 0.02), 0.6)
    lathe(
        [0, 0, 0.15, 0, 0.17, 0.012, 0.16, 0.018, 0.1, 0.02, 0.095, 0.05, 0.1, 0.19, 0.095, 0.2, 0, 0.2],
        silk,
        scale=(1, 0.85, 1),
        sides=64,
        smooth=1,
    )
    lathe([0.1, 0.02, 0.1, 0.055, 0.0, 0.055], band, scale=(1.012, 0.86, 1), sides=64)


def hand_mirror():
    """A silver-backed hand mirror lying flat, glass up, its handle along +x."""
    silver = finish.silver()
    glass = surface((0.8, 0.82, 0.85), 0.02, metal=1)
    with world.placed(scale=(1, 1.25, 1)):
        lathe([0, 0, 0.08, 0, 0.085, 0.008, 0.08, 0.012, 0, 0.012], silver, sides=48)
        lathe([0, 0.0125, 0.072, 0.0125, 0.072, 0.013, 0, 0.013], glass, sides=48)
    tube([(0.08, 0, 0.006), (0.2, 0, 0.006)], [0.012, 0.009], silver, 0)


# ---- pictures the kit's Shoot does not make yet
