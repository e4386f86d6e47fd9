"""The theatre: the inventor's little picture house behind the foyer's arch. Rows of red velvet seats before a
pale screen between parted curtains, a beamed ceiling, the back door out to the yard in the far left corner,
and, high on its iron stand at the left, the projector with its two spools: run, it throws its beam across the
seats and shows on the screen the picture that its open hatch then reveals in the gate, the glowing liquid
poured on the crystal ball. The clue close-up is the same projector, seen into its hatch."""

from types import SimpleNamespace

import numpy as np
from PIL import Image, ImageDraw, ImageFilter
from scipy import ndimage

from kit import materials as finish
from kit.lights import light, sky
from kit.output import Shoot, clean_cutout
from kit.props import house
from kit.props import island_interior as inside
from kit.recipe import job
from kit.shapes import box, lathe, sheet, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the zoom into the projector, and its hatch, at y 288 shut and 240 open.
PROJECTOR_FOCUS = (128, 225)
HATCH_SHUT_Y = 288
HATCH_OPEN_Y = 240
EYE = (0, 0, 1.5)
BACK = 7.0
LEFT, RIGHT = -2.4, 2.4
PROJECTOR_DEPTH = 2.0  # how far in front of the eye the projector's hatch stands
LOOK = dict(exposure=1.3)
PROJECTOR_TURN = -8
# The spools face the eye, so that the game can turn their picture: the eye lies 61 degrees round from the
# projector's flank.
REEL_TURN = 29 - PROJECTOR_TURN
FRAME_UNITS = (464, 340)  # the camera viewer's glass


def room_camera():
    return camera(EYE, turn=0, focal=700, horizon=384)


def clue_picture(width=900, height=660):
    """The film's frame: a hand tips a flask, and its glowing green-gold liquid pours onto a crystal ball on
    its stand, which lights up from within. In the film's warm sepia, the liquid and the ball's light in
    colour."""
    picture = Image.new("RGB", (width, height), (64, 46, 30))
    draw = ImageDraw.Draw(picture)
    for y in range(height):  # a lamplit backdrop, darker at the edges
        shade = 0.55 + 0.45 * np.sin(np.pi * y / height)
        draw.line([(0, y), (width, y)], fill=(int(96 * shade), int(72 * shade), int(48 * shade)))
    cx, cy, r = width * 0.5, height * 0.6, height * 0.19
    # the stand: a turned foot and a cup
    draw.polygon([(cx - r * 0.9, cy + r * 1.55), (cx + r * 0.9, cy + r * 1.55), (cx + r * 0.45, cy + r * 1.1),
                  (cx - r * 0.45, cy + r * 1.1)], fill=(50, 34, 20))  # fmt: skip
    draw.rectangle((cx - r * 0.18, cy + r * 0.8, cx + r * 0.18, cy + r * 1.12), fill=(60, 42, 26))
    draw.ellipse((cx - r * 0.7, cy + r * 0.62, cx + r * 0.7, cy + r * 1.0), fill=(74, 52, 32))
    glow = Image.new("RGB", (width, height), (0, 0, 0))
    glowing = ImageDraw.Draw(glow)
    # the ball, lit green-gold from inside
    glowing.ellipse((cx - r * 1.6, cy - r * 1.6, cx + r * 1.6, cy + r * 1.6), fill=(70, 110, 20))
    draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(120, 190, 80), outline=(230, 250, 200), width=4)
    draw.ellipse((cx - r * 0.7, cy - r * 0.9, cx + r * 0.6, cy + r * 0.3), fill=(170, 235, 100))
    draw.ellipse((cx - r * 0.4, cy - r * 0.85, cx + r * 0.35, cy - r * 0.1), fill=(225, 255, 160))
    draw.ellipse((cx - r * 0.55, cy - r * 0.75, cx - r * 0.2, cy - r * 0.45), fill=(250, 255, 235))
    # the flask, a round-bottomed one, tipped over the ball from the upper left by a hand in a sleeve
    size = int(r * 2.6)
    flask = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    drawn = ImageDraw.Draw(flask)
    bulb = (size * 0.5 - r * 0.75, size * 0.55 - r * 0.75, size * 0.5 + r * 0.75, size * 0.55 + r * 0.75)
    glass = (190, 180, 160, 255)
    drawn.rectangle((size * 0.5 - r * 0.2, size * 0.02, size * 0.5 + r * 0.2, size * 0.4), fill=glass)
    drawn.ellipse(bulb, fill=(190, 180, 160, 255))
    drawn.rectangle((size * 0.5 - r * 0.28, 0, size * 0.5 + r * 0.28, size * 0.05), fill=(215, 205, 185, 255))
    # the liquid, run down into the neck towards the mouth
    drawn.chord(bulb, 200, 340, fill=(150, 225, 70, 255))
    drawn.rectangle(
        (size * 0.5 - r * 0.14, size * 0.02, size * 0.5 + r * 0.14, size * 0.36), fill=(160, 235, 80, 255)
    )
    drawn.ellipse((bulb[0] + r * 0.25, bulb[1] + r * 0.55, bulb[0] + r * 0.55, bulb[1] + r * 0.85),
                  fill=(245, 245, 230, 200))  # fmt: skip
    flask = flask.rotate(-125, resample=Image.BICUBIC, expand=True)
    fx, fy = int(cx - r * 3.0), int(cy - r * 3.55)
    picture.paste(flask, (fx, fy), flask)
    # the sleeve and the hand round the bulb
    hand = (fx + flask.width * 0.28, fy + flask.height * 0.3)
    draw.polygon([(hand[0] - r * 2.2, hand[1] - r * 0.9), (hand[0] - r * 0.3, hand[1] - r * 0.55),
                  (hand[0] - r * 0.2, hand[1] + r * 0.45), (hand[0] - r * 2.0, hand[1] + r * 0.6)],
                 fill=(36, 26, 18))  # fmt: skip
    draw.ellipse(
        (hand[0] - r * 0.5, hand[1] - r * 0.5, hand[0] + r * 0.35, hand[1] + r * 0.4), fill=(175, 135, 100)
    )
    for k in range(4):  # the fingers round the glass
        y = hand[1] - r * 0.35 + k * r * 0.2
        draw.ellipse((hand[0] + r * 0.1, y, hand[0] + r * 0.55, y + r * 0.18), fill=(180, 140, 104))
    mouth = (fx + flask.width * 0.86, fy + flask.height * 0.8)
    glowing.ellipse(
        (mouth[0] - r * 0.4, mouth[1] - r * 0.4, mouth[0] + r * 0.4, mouth[1] + r * 0.4), fill=(50, 80, 10)
    )
    # the pour: a glowing stream from the lip down onto the top of the ball, splashing light
    lip = mouth
    stream = [
        (lip[0] + (cx - lip[0]) * t**1.6, lip[1] + (cy - r - lip[1]) * t) for t in np.linspace(0, 1, 24)
    ]
    glowing.line(stream, fill=(140, 200, 40), width=int(r * 0.5))
    draw.line(stream, fill=(190, 250, 90), width=int(r * 0.16))
    draw.line(stream, fill=(245, 255, 200), width=int(r * 0.06))
    for k in range(9):
        angle = np.pi * (0.1 + 0.8 * k / 8)
        x0, y0 = cx + np.cos(angle) * r * 0.25, cy - r - np.sin(angle) * r * 0.05
        draw.line([(x0, y0), (x0 + np.cos(angle) * r * 0.45, y0 - np.sin(angle) * r * 0.35)],
                  fill=(220, 255, 150), width=3)  # fmt: skip
    picture = Image.fromarray(
        np.clip(np.asarray(picture, float) + np.asarray(glow.filter(ImageFilter.GaussianBlur(r / 2)), float),
                0, 255).astype("u1")
    )  # fmt: skip
    # the film's grain, and its scratches
    rng = np.random.default_rng(7)
    grain = rng.normal(0, 6, (height, width, 1))
    pixels = np.clip(np.asarray(picture, float) + grain, 0, 255)
    for _ in range(5):
        x = rng.integers(0, width)
        pixels[:, x : x + 1] = np.clip(pixels[:, x : x + 1] + 30, 0, 255)
    return pixels.astype("u1")


def film_frame_picture(width=1200, height=880):
    """The clue's frame on its strip of film, sprocket holes down both sides, as it stands lit in the gate."""
    strip = np.zeros((height, width, 3), "u1")
    strip[:] = (26, 18, 12)
    margin = int(width * 0.12)
    holes = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(holes)
    for y in range(-20, height, 70):
        for x in (margin * 0.3, width - margin * 0.7):
            draw.rounded_rectangle((x, y, x + margin * 0.4, y + 40), 6, fill=255)
    hole = np.asarray(holes)[..., None] / 255.0
    strip = (strip * (1 - hole) + np.array((255, 236, 200)) * hole).astype("u1")
    frame = clue_picture(width - 2 * margin - 20, height - 60)
    strip[30 : 30 + frame.shape[0], margin + 10 : margin + 10 + frame.shape[1]] = frame
    return strip


def spool(radius=0.13):
    """A spoked film spool with its coil of film, facing -y: the projector's upper and lower reels."""
    inside.film_reel(radius)


def seat():
    """A theatre seat of red velvet on an iron frame, facing the screen (+y)."""
    velvet = finish.velvet()
    iron = finish.iron()
    box(-0.24, 0.24, -0.22, 0.2, 0.38, 0.48, velvet, 0.04)
    with placed((0, 0.2, 0.45), tilt=-8):
        box(-0.24, 0.24, 0, 0.1, 0, 0.55, velvet, 0.05)
    for x in (-0.28, 0.24):
        box(x, x + 0.04, -0.2, 0.25, 0, 0.66, iron, 0.01)
        box(x - 0.005, x + 0.045, -0.22, 0.24, 0.62, 0.68, inside.honey_wood(), 0.012)


def projector():
    """The projector, built with its hatch's centre at the origin on its right flank (x = 0), its lens towards
    +y: a black-enamelled body, the lamp house with its chimney, the lens barrel, the upper and lower spool
    arms, and the gate behind the hatch where the film's frame stands lit."""
    made = SimpleNamespace()
    enamel = finish.surface([(0.015, 0.015, 0.016), (0.04, 0.038, 0.036)], 0.35, 40)
    brass = finish.brass()
    body = (-0.22, 0.0, -0.24, 0.24, -0.14, 0.22)  # x0, x1, y0, y1, z0, z1 around the hatch centre
    x0, x1, y0, y1, z0, z1 = body
    hatch_half_width, hatch_half_height = 0.085, 0.065
    with placed(seed="body") as casing:
        # the flank round the hatch's opening, and the body behind it
        box(x0, x1 - 0.03, y0, y1, z0, z1, enamel, 0.02)
        box(x1 - 0.03, x1, y0, -hatch_half_width, z0, z1, enamel, 0.006)
        box(x1 - 0.03, x1, hatch_half_width, y1, z0, z1, enamel, 0.006)
        box(x1 - 0.03, x1, -hatch_half_width, hatch_half_width, z0, -hatch_half_height, enamel, 0.006)
        box(x1 - 0.03, x1, -hatch_half_width, hatch_half_width, hatch_half_height, z1, enamel, 0.006)
        box(x1 - 0.005, x1 + 0.004, y0 + 0.02, y1 - 0.02, z1 - 0.03, z1 - 0.02, brass, 0.002)  # a brass line
        with placed((x1 + 0.003, 0.17, 0.18), turn=90):
            house.painting(
                0, 0, 0.09, 0.06, finish.surface((0.7, 0.55, 0.25), 0.3, metal=1), 0.01
            )  # maker's plate
    made.casing = casing
    with placed(seed="lamp house"):
        box(x0 - 0.01, x1 - 0.05, -0.22, -0.02, z1, z1 + 0.2, enamel, 0.02)
        lathe([0.05, 0, 0.05, 0.12, 0.07, 0.13, 0.07, 0.15], enamel, ((x0 + x1) / 2 - 0.03, -0.12, z1 + 0.2))
        for z in np.arange(z1 + 0.04, z1 + 0.18, 0.035):
            box(x1 - 0.052, x1 - 0.048, -0.2, -0.04, z, z + 0.012, finish.iron(), 0.002)
    with placed(((x0 + x1) / 2, y1, 0.03), tilt=-90, seed="lens"):
        lathe([0.07, 0, 0.07, 0.05, 0.05, 0.06, 0.05, 0.2, 0.058, 0.21, 0.058, 0.25], brass, smooth=1)
        lathe([0.045, 0.248, 0.045, 0.252, 0, 0.252], finish.glass())
    picture = film_frame_picture()
    with placed((x1 - 0.02, 0, 0), turn=90, seed="gate frame") as gate_frame:
        sheet(-0.07, 0.07, -0.05, 0.05, -0.002, finish.surface(picture=picture, emit=1.0))
        for z in (-0.057, 0.057):
            box(-0.085, 0.085, 0, 0.01, z - 0.008, z + 0.008, brass, 0.002)
        for x in (-0.077, 0.077):
            box(x - 0.008, x + 0.008, 0, 0.01, -0.06, 0.06, brass, 0.002)
    made.gate = gate_frame
    with placed((x1 - 0.003, 0, 0), seed="hatch") as hatch:  # the hatch, shut over the gate
        box(
            0,
            0.012,
            -hatch_half_width,
            hatch_half_width,
            -hatch_half_height,
            hatch_half_height,
            enamel,
            0.006,
        )
        box(0.012, 0.018, -0.02, 0.02, -hatch_half_height + 0.01, -hatch_half_height + 0.025, brass, 0.003)
        for z in (-0.03, 0.0, 0.03):
            box(0.012, 0.015, -hatch_half_width + 0.015, hatch_half_width - 0.015, z, z + 0.006, brass, 0.001)
    made.hatch = hatch
    # the spool arms: up from the body's top, and down from its underside
    for name, z in (("upper", z1 + 0.17), ("lower", z0 - 0.28)):
        with placed(seed=name + " arm"):
            tube([((x0 + x1) / 2, 0.1 if name == "upper" else -0.1, z1 if name == "upper" else z0),
                  (x1 + 0.03, 0, z)], 0.014, enamel, 0)  # fmt: skip
        with placed((x1 + 0.05, 0, z), turn=REEL_TURN, seed=name + " spool") as reel:
            spool()
        setattr(made, name + "_spool", reel)
        made.__dict__[name + "_spool_centre"] = (x1 + 0.05, 0, z)
    # the film, threaded from the upper spool down through the gate to the lower one
    film = finish.surface([(0.03, 0.02, 0.015), (0.07, 0.05, 0.03)], 0.3, 60)
    with placed(seed="film") as threaded:
        tube([(x1 + 0.05, -0.12, z1 + 0.12), (x1 + 0.03, -0.12, z1 + 0.03), (x1 + 0.01, -0.1, 0.1),
              (x1 + 0.01, -0.095, -0.08), (x1 + 0.03, -0.12, z0 - 0.05), (x1 + 0.05, -0.12, z0 - 0.2)],
             0.012, film, 2)  # fmt: skip
        tube([(x1 + 0.05, 0.12, z1 + 0.12), (x1 + 0.02, 0.1, z1 + 0.02)], 0.012, film, 1)
        tube([(x1 + 0.02, 0.1, z0 - 0.02), (x1 + 0.05, 0.12, z0 - 0.2)], 0.012, film, 1)
    made.film = threaded
    return made


def build():
    room_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    model = SimpleNamespace()
    hatch = at(PROJECTOR_FOCUS[0], HATCH_SHUT_Y, PROJECTOR_DEPTH)
    model.hatch_at = tuple(hatch)
    with placed(seed="floor"):
        inside.floor(LEFT - 0.5, RIGHT + 0.5, -0.5, BACK, "boards")
    inside.ceiling(LEFT - 0.5, RIGHT + 0.5, -0.5, BACK + 0.2, beams=1.2)
    door = (-2.2, -1.25)  # the back door out to the yard
    model.door = door
    with placed((0, BACK, 0), seed="back wall"):
        inside.wall(LEFT, door[0])
        inside.opening(*door, 2.15)
        inside.wall(door[1], RIGHT)
        with placed((door[0], 0.08, 0), seed="back door"):
            with placed(turn=-70):  # standing half open on the yard
                inside.door(door[1] - door[0], 2.1)
        with placed((0, 2.0, 0)):
            sheet(door[0] - 2, door[1] + 2, -1, 4, 0, inside.outside_view())
        door_middle = (door[0] + door[1]) / 2
        light((door_middle, 0.6, 1.4), 40, inside.SKYLIGHT, 0.9, (door_middle, -3, 0.2),
              spread=120)  # fmt: skip
        light(((door[0] + door[1]) / 2 - 4, 8, 9), 3.5, inside.SUN, 0.02, ((door[0] + door[1]) / 2, -1.5, 0),
              kind="SUN")  # fmt: skip
        # the stage, the screen and its curtains
        screen_x = 0.45
        model.screen = (screen_x - 1.2, screen_x + 1.2, 1.05, 2.55)
        box(-0.9, RIGHT, -0.9, 0, 0, 0.42, inside.honey_wood(), 0.01)
        box(-0.9, RIGHT, -0.92, -0.88, 0.0, 0.44, inside.cream_paint(), 0.006)
        box(screen_x - 1.25, screen_x + 1.25, -0.08, -0.02, 0.98, 2.62, finish.velvet(), 0.01)
        with placed((0, -0.09, 0)) as screen_cloth:
            sheet(screen_x - 1.2, screen_x + 1.2, 1.05, 2.55, 0, finish.surface((0.74, 0.72, 0.66), 0.9))
        model.screen_cloth = screen_cloth
        with placed((0, -0.15, 0.42)):
            house.curtain(-0.85, screen_x - 1.05, 2.5)
            house.curtain(screen_x + 1.05, RIGHT - 0.05, 2.5)
        box(-0.9, RIGHT, -0.35, -0.15, 2.75, 3.0, finish.velvet(), 0.03)  # the pelmet
        for x in (-0.4, 1.3):
            with placed((x, -0.02, 2.9)):
                house.sconce(0, 0, 4)
    with placed((LEFT, 0, 0), 90, seed="left wall"):
        inside.wall(-0.5, BACK + 0.1)
        with placed((4.2, -0.05, 1.7), seed="poster"):
            inside.chart(0, 0, 0.55, 0.75)
        for y in (3.2, 5.6):
            house.sconce(y, 2.05, 5)
    with placed((RIGHT, BACK, 0), -90, seed="right wall"):
        inside.wall(-0.1, BACK + 0.6)
        with placed((2.2, -0.05, 1.7), seed="right poster"):
            inside.chart(0, 0, 0.5, 0.7)
        with placed((3.6, -0.05, 1.9)):
            inside.wall_clock(0.18)
        for y in (1.2, 4.6):
            house.sconce(y, 2.05, 5)
    # the rows of seats, an aisle down the left
    for row in range(4):
        y = 3.5 + row * 0.8
        for place in range(4):
            with placed((-0.55 + place * 0.56, y, 0.02 * row), seed=f"seat {row} {place}"):
                seat()
        box(-0.9, RIGHT, y - 0.3, y + 0.5, -0.01, 0.012 + 0.02 * row, inside.honey_wood(), 0.004)  # its step
    with placed((-1.7, 4.0, 0), seed="runner"):
        inside.rag_rug(0.35, 2.2)
    # the projector, the room's landmark, on its tall iron stand
    turn = PROJECTOR_TURN
    with placed(model.hatch_at, turn=turn, seed="projector"):
        machine = projector()
        iron = finish.iron()
        with placed(seed="stand"):
            box(-0.26, 0.04, -0.3, 0.3, -0.2, -0.16, inside.honey_wood(), 0.01)
            for x, y in ((-0.2, -0.22), (0.0, -0.22), (-0.2, 0.22), (0.0, 0.22)):
                tube([(x, y, -0.2), (x * 1.6 - 0.05, y * 1.7, -hatch.z)], 0.018, iron, 0)
            box(-0.3, 0.1, -0.35, 0.35, -hatch.z + 0.5, -hatch.z + 0.52, inside.honey_wood(), 0.006)
            with placed((-0.1, 0.05, -hatch.z + 0.52)):
                for i in range(3):
                    with placed((0, 0, 0.03 * i), turn=20 * i):
                        lathe(
                            [0.17, 0, 0.17, 0.028, 0.04, 0.028],
                            finish.surface((0.3, 0.3, 0.32), 0.35, metal=0.9),
                        )
    model.machine = machine
    model.turn = turn
    with placed((RIGHT - 0.4, 1.6, 0), seed="plant"):
        inside.potted_plant(0.8)
    light((0.3, -0.6, 2.6), 30, inside.SKYLIGHT, 3.0, (0, 3, 0.6), spread=120)
    light((-1.4, 1.3, 2.7), 12, (1, 0.86, 0.66), 0.6)
    light((0.4, BACK - 2, 2.7), 15, (1, 0.8, 0.6), 1.0)
    return model


def projector_world(model, local):
    """A point of the projector's own frame in the room."""
    from math import cos, radians, sin

    t = radians(model.turn)
    x, y, z = local
    hx, hy, hz = model.hatch_at
    return (hx + x * cos(t) - y * sin(t), hy + x * sin(t) + y * cos(t), hz + z)


def beam_shine(shoot, model):
    """The light beam: a soft wedge of dusty light from the lens across the seats to the screen, and the
    frame's picture thrown on the screen, laid over the lit frame in numpy."""
    k = shoot.output.pixels_per_unit
    picture = shoot.base.picture.astype(float)
    height, width = picture.shape[:2]
    lens = screen(projector_world(model, (-0.11, 0.49, 0.03)))
    x0, x1, z0, z1 = model.screen
    corners = [screen((x, BACK - 0.1, z)) for x, z in ((x0, z1), (x1, z1), (x1, z0), (x0, z0))]
    beam = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(beam)
    draw.polygon([(lens[0] * k, lens[1] * k)] + [(x * k, y * k) for x, y in corners[:2]], fill=150)
    draw.polygon([(lens[0] * k, lens[1] * k)] + [(x * k, y * k) for x, y in corners[1:3]], fill=150)
    draw.polygon(
        [(lens[0] * k, lens[1] * k)] + [(x * k, y * k) for x, y in (corners[0], corners[3])], fill=150
    )
    draw.polygon([(lens[0] * k, lens[1] * k)] + [(x * k, y * k) for x, y in corners[2:]], fill=150)
    wedge = ndimage.gaussian_filter(np.asarray(beam, float) / 255, 4 * k)
    yy, xx = np.mgrid[0:height, 0:width]
    near = np.hypot(xx / k - lens[0], yy / k - lens[1])
    wedge *= 0.35 + 0.65 * np.exp(-near / 260)  # brightest at the lens, thinning as it spreads
    rng = np.random.default_rng(3)
    dust = ndimage.gaussian_filter(rng.random((height, width)), 3 * k)
    wedge *= 0.8 + 0.6 * (dust - dust.mean()) / (dust.std() + 1e-6) * 0.15
    # rays fanning from the lens, and a warm cast, so that the beam reads even across the pale wall
    fan = np.arctan2(yy / k - lens[1], xx / k - lens[0])
    rays = 0.75 + 0.25 * np.sin(fan * 140 + np.sin(fan * 37) * 2)
    wedge *= rays
    picture = picture + (255 - picture) * wedge[..., None] * 0.55
    picture = picture + wedge[..., None] * np.array((40, 26, -30))
    # the frame on the screen
    frame = Image.fromarray(clue_picture())
    left, top = int(min(c[0] for c in corners) * k), int(min(c[1] for c in corners) * k)
    right, bottom = int(max(c[0] for c in corners) * k), int(max(c[1] for c in corners) * k)
    thrown = np.asarray(frame.resize((right - left, bottom - top), Image.LANCZOS), float)
    region = picture[top:bottom, left:right]
    picture[top:bottom, left:right] = region * 0.3 + thrown * 0.7 + 20
    lens_glow = np.exp(-((near / 14) ** 2))[..., None] * np.array((255, 245, 220))
    picture = np.clip(picture + lens_glow, 0, 255).astype("u1")
    # the patch: the beam's whole reach
    reach_right = max(c[0] for c in corners) + 30
    area = (
        max(0, int(lens[0] - 40)),
        max(0, int(min(lens[1], corners[0][1]) - 60)),
        min(1024, int(reach_right)),
        min(768, int(max(lens[1], corners[2][1]) + 60)),
    )
    area = tuple(v // 2 * 2 for v in area)
    left, top, right, bottom = (int(v * k) for v in area)
    shoot.output.save(
        "images/objects/obj_island_house_theater_projector_shine.jpg", picture[top:bottom, left:right]
    )
    shoot.place("images/objects/obj_island_house_theater_projector_shine.jpg", area)


@job
def room():
    model = build()
    room_camera()
    machine = model.machine
    shoot = Shoot("island_house_theater", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_island_house_theater.jpg",
        hide=[machine.hatch, machine.film, machine.upper_spool, machine.lower_spool],
    )
    beam_shine(shoot, model)
    base = shoot.base
    clean_cutout(
        shoot, "images/objects/obj_island_house_theater_projector_door.png", show=[machine.hatch], reach=6
    )
    # the casing above the hatch, which the hatch slides up behind: cut from the frame, over the hatch's rise
    k = shoot.output.pixels_per_unit
    door = shoot.pictures["images/objects/obj_island_house_theater_projector_door.png"]
    lift = HATCH_SHUT_Y - HATCH_OPEN_Y
    mask = (door[0] - 4, door[1] - lift - 4, door[2] + 4, door[1])
    mask = tuple(int(v) // 2 * 2 for v in mask)
    l, t, r, b = (int(v * k) for v in mask)
    crop = base.picture[t:b, l:r]
    shoot.output.save(
        "images/objects/obj_island_house_theater_projector_door_mask.png",
        np.dstack([crop, np.full(crop.shape[:2] + (1,), 255, "u1")]),
    )
    shoot.place("images/objects/obj_island_house_theater_projector_door_mask.png", mask)
    clean_cutout(
        shoot, "images/objects/obj_island_house_theater_projector_reel_added.png", show=[machine.film]
    )
    clean_cutout(
        shoot, "images/objects/obj_island_house_theater_projector_reel.png", show=[machine.upper_spool]
    )
    for name in ("upper", "lower"):
        centre = screen(projector_world(model, getattr(machine, name + "_spool_centre")))
        shoot.box(name + "Spool", (centre[0] - 4, centre[1] - 4, centre[0] + 4, centre[1] + 4))
    shoot.box("projector", [*machine.casing, *machine.upper_spool, *machine.lower_spool], margin=10)
    lintel = screen((model.door[0], BACK, 2.2))
    sill = screen((model.door[1], BACK, 0))
    shoot.box("backYardDoor", (lintel[0] - 10, lintel[1], sill[0] + 10, sill[1] + 10))
    shoot.box("rightEdge", (904, 150, 1024, 560))
    shoot.box("floor", (200, 600, 904, 672))
    shoot.write_places()


def clue_camera(model):
    """Square on to the open hatch, near enough for the frame in the gate to fill the view."""
    from math import cos, radians, sin

    t = radians(model.turn)
    hx, hy, hz = model.hatch_at
    distance = 0.3
    eye = (hx + distance * cos(t), hy + distance * sin(t), hz)
    return camera(eye, turn=90 + model.turn, focal=1250, horizon=384)


@job
def projector_clue():
    model = build()
    machine = model.machine
    machine.hatch.hide()
    clue_camera(model)
    shoot = Shoot("island_house_theater_projector_clue", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_house_theater_projector_clue.jpg")
    # the photo is the frame's own picture: full size in the viewfinder, the viewer's glass size on the camera
    clue = Image.fromarray(shoot.base.picture)
    shoot.output.save("images/camera/viewfinder/island_house_theater_projector.jpg", np.asarray(clue))
    k = shoot.output.pixels_per_unit
    size = (int(round(FRAME_UNITS[0] * k)), int(round(FRAME_UNITS[1] * k)))
    width, height = clue.size
    crop_height = int(width * FRAME_UNITS[1] / FRAME_UNITS[0])
    top = (height - crop_height) // 2
    photo = clue.crop((0, top, width, top + crop_height)).resize(size, Image.LANCZOS)
    shoot.output.save("images/camera/slideshow/island_house_theater_projector.jpg", np.asarray(photo))
    shoot.write_places()
