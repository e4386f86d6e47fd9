"""The theatre: the inventor's little picture house behind the foyer's arch. Rows of red velvet seats before a
pale screen between parted curtains, a beamed ceiling, the back door out to the yard in the far left corner,
and, high on its iron stand at the left, the projector with its two spools: run, it throws its beam across the
seats and shows on the screen the picture that its open hatch then reveals in the gate, the glowing liquid
poured on the crystal ball. The clue close-up is the same projector, seen into its hatch."""

from types import SimpleNamespace

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit import materials as finish
from kit.lights import light, sky
from kit.output import Shoot, clean_cutout, clue_photos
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


SEPIA = np.array((1.0, 0.82, 0.58))  # the film's warm monochrome, at full light
GLOW = np.array((0.62, 1.0, 0.5))  # the liquid's pale green, hand-tinted on the film


def _soft(mask, radius):
    return ndimage.gaussian_filter(mask, radius) if radius else mask


def _shape(size, draw):
    """A mask of the shapes `draw(ImageDraw)` paints, drawn at twice the size and halved, so its edges are
    smooth."""
    width, height = size
    canvas = Image.new("L", (width * 2, height * 2), 0)
    draw(ImageDraw.Draw(canvas), 2)
    return np.asarray(canvas.resize((width, height), Image.LANCZOS), float) / 255


def clue_picture(width=900, height=660):
    """The film's frame, as the lamp throws it: a hand in a shirt cuff tips a beaker, and its glowing liquid
    pours in a bright stream onto the crystal ball in its riveted brass cradle, which lights up from within.
    The film is warm sepia, the liquid and the ball's light tinted the liquid's pale green; the picture is
    brightest at its middle, grainy, flecked with dust, and framed by the soft edge of the gate."""
    w, h = width, height
    yy, xx = np.mgrid[0:h, 0:w] / h
    cx, cy, r = 0.56 * w / h, 0.64, 0.16  # the ball, in heights of the picture
    # The tone of the film (0 black, 1 full light) and the tinted glow laid over it.
    tone = 0.13 + 0.1 * np.exp(-(((xx - cx) / 0.6) ** 2 + ((yy - 0.45) / 0.5) ** 2))

    def paint(mask, value, alpha=1.0):
        nonlocal tone
        tone = tone * (1 - mask * alpha) + value * mask * alpha

    # The wall behind: broad plates with their seams and rivets, as in the room where the ball stands.
    for seam in np.arange(0.05, w / h, 0.36):
        paint(np.exp(-(((xx - seam) / 0.004) ** 2)), 0.08)
        for rivet in np.arange(0.06, 1, 0.09):
            paint(np.exp(-(((xx - seam - 0.02) ** 2 + (yy - rivet) ** 2) / 0.00003)), 0.42, 0.8)
    paint(np.clip((yy - 0.86) / 0.01, 0, 1), 0.12)  # the shelf the cradle stands on

    # The cradle: three curved brass arms from a turned foot up round the ball, and its riveted ring.
    def cradle(draw, k):
        def p(x, y):
            return (x * h * k, y * h * k)

        draw.polygon(
            [p(cx - 0.16, 0.92), p(cx + 0.16, 0.92), p(cx + 0.08, 0.86), p(cx - 0.08, 0.86)], fill=255
        )
        draw.rectangle((*p(cx - 0.035, 0.8), *p(cx + 0.035, 0.87)), fill=255)
        for side in (-1, 1):
            draw.line(
                [
                    p(cx + side * 0.03, 0.8),
                    p(cx + side * r * 0.95, cy + r * 0.35),
                    p(cx + side * r * 1.08, cy - r * 0.05),
                ],
                fill=255,
                width=int(0.018 * h * k),
            )
        draw.ellipse((*p(cx - r * 0.98, cy + r * 0.5), *p(cx + r * 0.98, cy + r * 0.85)), outline=255,
                     width=int(0.022 * h * k))  # fmt: skip

    brass = _shape((w, h), cradle)
    shade = 0.45 + 0.35 * np.clip((xx - cx + 0.15) / 0.3, 0, 1)  # lit from the ball and the left
    tone = tone * (1 - brass) + brass * shade
    for angle in np.linspace(0.15, np.pi - 0.15, 7):  # rivets round the ring
        rx, ry = cx + np.cos(angle) * r * 0.95, cy + r * 0.675 + np.sin(angle) * r * 0.16
        paint(np.exp(-(((xx - rx) ** 2 + (yy - ry) ** 2) / 0.00004)), 0.95)
    # The ball: clear glass, dark at its rim, with the window's catch of light, filled with the glow.
    distance = np.hypot(xx - cx, yy - cy) / r
    ball = np.clip((1 - distance) * 120, 0, 1)
    tone = tone * (1 - ball) + ball * (0.35 + 0.4 * np.clip(1 - distance, 0, 1))
    paint(np.clip(1 - np.abs(distance - 0.97) * 30, 0, 1), 0.85, 0.9)  # the rim
    paint(np.exp(-(((xx - cx + r * 0.42) ** 2 + (yy - cy + r * 0.45) ** 2) / (r * 0.13) ** 2)), 1.0, 0.9)
    glow = np.clip(1.0 - distance * 0.8, 0, 1) ** 1.5 * 1.2 + np.exp(-((distance / 1.6) ** 2)) * 0.18
    # The front of the cradle's ring, over the ball.
    front_ring = brass * (yy > cy + r * 0.66) * (distance < 1.3)
    tone = tone * (1 - front_ring) + front_ring * shade * 1.1
    # The rays the ball throws off, as it lights.
    fan = np.arctan2(yy - cy, xx - cx)
    rays = np.clip(np.cos(fan * 9) * 0.5 + 0.3, 0, 1) * np.exp(-(((distance - 1.25) / 0.5) ** 2))
    glow += rays * 0.35 * (distance > 1.02)
    # The beaker, tipped over the ball from the upper left, its lip over the ball.
    lip = np.array((cx - 0.06, cy - r - 0.17))
    back = np.array((np.cos(np.radians(-150)), np.sin(np.radians(-150))))  # from the lip back to the base
    across = np.array((-back[1], back[0]))  # square to the neck, towards its upper side
    if across[1] > 0:
        across = -across

    def mask(*shapes):
        def draw(canvas, k):
            for kind, *points in shapes:
                if kind == "line":
                    a, b, width = points
                    canvas.line([tuple(a * h * k), tuple(b * h * k)], fill=255, width=int(width * h * k))
                    for end in (a, b):  # round ends
                        canvas.ellipse((*((end - width / 2) * h * k), *((end + width / 2) * h * k)), fill=255)
                elif kind == "ball":
                    centre, radius = points
                    canvas.ellipse((*((centre - radius) * h * k), *((centre + radius) * h * k)), fill=255)
                else:
                    canvas.polygon([tuple(point * h * k) for point in points], fill=255)

        return _shape((w, h), draw)

    def beaker(half, length):
        mouth = lip + across * 0.0
        return (
            "polygon",
            mouth + across * half,
            mouth - across * half,
            mouth - across * half + back * length,
            mouth + across * half + back * length,
        )

    glass = mask(beaker(0.058, 0.22), ("line", lip - across * 0.062, lip + across * 0.062, 0.014))
    inside = mask(beaker(0.048, 0.21))
    tone = tone * (1 - glass * 0.55) + glass * 0.55 * 0.75  # thin glass, pale against the wall
    outline = np.clip(glass - ndimage.grey_erosion(glass, size=(5, 5)), 0, 1)
    paint(outline, 0.92)
    # The liquid, lying level in the tipped beaker, up to its lip where it spills, glowing.
    liquid = inside * (yy > lip[1] - 0.04)
    glow += liquid * 0.9
    paint(liquid, 0.6)
    shine = lip + back * 0.15 + across * 0.03
    paint(np.exp(-(((xx - shine[0]) ** 2 + (yy - shine[1]) ** 2) / 0.0003)), 1.0, 0.8)
    # The hand that tips it, gripping the beaker from above, out of a white cuff and a dark coat sleeve that
    # come in from the upper left.
    grip = lip + back * 0.13
    knuckles = grip + across * 0.07
    wrist = knuckles + across * 0.06 + back * 0.06
    fingers = [
        (
            "line",
            knuckles + back * (0.026 * (n - 1.5)),
            grip + back * (0.026 * (n - 1.5) - 0.012) - across * 0.05,
            0.025,
        )  # fmt: skip
        for n in range(4)
    ]
    thumb = ("line", wrist - across * 0.02, grip + back * 0.08 + across * 0.03, 0.026)
    for part in [("line", wrist, knuckles, 0.075), thumb, *fingers]:  # each drawn round, so the fingers part
        skin = mask(part)
        paint(skin, 0.72)
        paint(np.clip(skin - ndimage.grey_erosion(skin, size=(4, 4)), 0, 1), 0.3)
    outward = (wrist - knuckles) / np.linalg.norm(wrist - knuckles)
    side = np.array((-outward[1], outward[0]))

    def band(start, end, half):
        a, b = wrist + outward * start, wrist + outward * end
        return mask(
            ("polygon", a - side * half, b - side * half * 1.1, b + side * half * 1.1, a + side * half)
        )

    cuff = band(0.03, 0.065, 0.042)
    sleeve = band(0.065, 0.6, 0.052)
    paint(sleeve, 0.06)
    paint(cuff, 0.95)
    paint(np.clip(cuff - ndimage.grey_erosion(cuff, size=(4, 4)), 0, 1) * (1 - sleeve), 0.4)
    # The pour: a stream arcing from the lip onto the top of the ball, and the splash of light where it lands.
    t = np.linspace(0, 1, 40)
    top = np.array((cx, cy - r))
    path = [
        (lip[0] + 0.02 + (top[0] - lip[0] - 0.02) * s**0.7, lip[1] + (top[1] - lip[1]) * s**1.4)
        for s in t
    ]
    stream = _shape((w, h), lambda draw, k: draw.line(
        [(x * h * k, y * h * k) for x, y in path], fill=255, width=int(0.022 * h * k)))  # fmt: skip
    paint(stream, 0.95)
    glow += _soft(stream, 6) * 1.5
    splash = np.exp(-(((xx - top[0]) ** 2 + ((yy - top[1]) * 1.8) ** 2) / 0.0012))
    glow += splash * 1.2
    rng = np.random.default_rng(7)
    for _ in range(14):  # drops thrown up by the pour
        angle = rng.uniform(0.2, np.pi - 0.2)
        reach = rng.uniform(0.03, 0.08)
        dx, dy = top[0] + np.cos(angle) * reach, top[1] - np.sin(angle) * reach * 0.8
        drop = np.exp(-(((xx - dx) ** 2 + (yy - dy) ** 2) / 0.000025))
        paint(drop, 1.0)
        glow += drop * 0.8
    # Into colour: the film's sepia, and the tinted glow added over it.
    glow = _soft(glow, 2)
    colour = tone[..., None] * SEPIA + np.clip(glow, 0, 1.6)[..., None] * GLOW * 0.9
    # As thrown: the lamp's hot middle, softened focus, grain, dust and a scratch, and the gate's soft edge.
    colour *= (0.72 + 0.38 * np.exp(-(((xx - 0.5 * w / h) / 0.75) ** 2 + ((yy - 0.5) / 0.55) ** 2)))[
        ..., None
    ]
    colour = ndimage.gaussian_filter(colour, (0.8, 0.8, 0))
    grain = ndimage.gaussian_filter(rng.normal(0, 1, (h, w)), 0.7)
    colour *= (1 + 0.09 * grain)[..., None]
    for _ in range(40):
        x, y = rng.integers(0, w), rng.integers(0, h)
        size = rng.uniform(0.6, 2.0)
        fleck = np.exp(-(((np.arange(w)[None, :] - x) ** 2 + (np.arange(h)[:, None] - y) ** 2) / size**2))
        colour *= (1 - 0.7 * fleck)[..., None] if rng.random() < 0.7 else 1
        colour += (0.5 * fleck)[..., None] * (rng.random() >= 0.7)
    for x in rng.integers(0, w, 2):
        colour[:, x : x + 1] *= 1.18
    edge = np.minimum.reduce([xx * h, (w / h - xx) * h, yy * h, (1 - yy) * h]) / (0.03 * h)
    aperture = np.clip(edge, 0, 1) ** 0.8
    corner = np.hypot(np.maximum(0, np.abs(xx - 0.5 * w / h) - (0.5 * w / h - 0.05)),
                      np.maximum(0, np.abs(yy - 0.5) - 0.45)) / 0.05  # fmt: skip
    aperture *= np.clip(1 - corner, 0, 1) ** 0.8  # the gate's rounded corners
    colour *= _soft(aperture, 2)[..., None]
    return (np.clip(colour, 0, 1) * 255 + 0.5).astype("u1")


def film_frame_picture(width=1200, height=880):
    """The little ground-glass screen behind the hatch, where the lamp shows the operator the frame in the
    gate: the picture as it is thrown, the dark of the mask round it and the lamp's light spilling past its
    edge."""
    k = 60
    glass = np.zeros((height, width, 3))
    yy, xx = np.mgrid[0:height, 0:width]
    spill = np.exp(-(((xx - width / 2) / (width * 0.55)) ** 2 + ((yy - height / 2) / (height * 0.55)) ** 2))
    glass += spill[..., None] * np.array((0.16, 0.12, 0.07))
    frame = clue_picture(width - 2 * k, height - 2 * k).astype(float) / 255
    glass[k : height - k, k : width - k] = np.maximum(glass[k : height - k, k : width - k], frame)
    halo = ndimage.gaussian_filter(glass, (18, 18, 0)) * 0.25
    glass = np.clip(glass + halo * (1 - glass), 0, 1)
    return (glass * 255 + 0.5).astype("u1")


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
        sheet(-0.07, 0.07, -0.05, 0.05, -0.002, finish.surface(picture=picture, emit=0.7))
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
    picture[top:bottom, left:right] = region * 0.45 + thrown * 0.85 + 10  # light adds to the lit cloth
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
    """Square on to the open hatch, near enough for the glass behind it to fill the view."""
    from math import cos, radians, sin

    t = radians(model.turn)
    hx, hy, hz = model.hatch_at
    distance = 0.22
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
    clue_photos(shoot, "island_house_theater_projector", glass=FRAME_UNITS)
    shoot.write_places()
