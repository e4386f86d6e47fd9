"""Room right: the inventor's music parlour, sunny under its beams. A tall brass-horned phonograph on its
stand to the left of the back wall; a painting hung on a panel of the wainscot that is really a door; a
settee, armchairs, a lamp on a round table and a cabinet of record sleeves; the casement window on the right
pouring sun across the boards, and the foyer through the doorway on the left. The phonograph close-up is the
same model seen low over its platter, as the game squashes the record it turns."""


from math import atan2, degrees
from types import SimpleNamespace

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit import materials as finish
from kit import view
from kit.lights import light, sky
from kit.output import Shoot, clean_cutout
from kit.props import house
from kit.props import island_interior as inside
from kit.recipe import job
from kit.shapes import ball, box, frame, gear, lathe, ring, sheet, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the zoom into the phonograph and into the open wall door, the painting's height on the
# panel (it lifts to y 70), and the close-up's record, squashed to 0.16 of its height and turned 0.8 degrees,
# with its tone arm drawn 15 units up and lowered to y 312 to play.
PHONOGRAPH_FOCUS = (309, 240)
WALL_DOOR_FOCUS = (574, 260)
PAINTING_Y = 200
RECORD_SQUASH = 0.16
ARM_LOWERED_Y = 312
ARM_RAISED_Y = 297
EYE = (0, -1.4, 1.55)
FOCAL = 700
HORIZON = 200
BACK = 4.2
LEFT, RIGHT = -2.6, 2.6
DOOR_WIDTH, DOOR_HEIGHT = 0.9, 2.1
LOOK = dict(exposure=1.35)
PLATTER_Z = 0.99
PLATTER_RADIUS = 0.15
PHONOGRAPH_SCALE = 1.35  # a grand machine, the parlour's landmark


def room_camera():
    return camera(EYE, turn=0, focal=FOCAL, horizon=HORIZON)


def walnut():
    """Dark French-polished walnut, its figure showing through the shine."""
    return finish.surface(
        [(0.04, 0.018, 0.008), (0.1, 0.05, 0.022), (0.17, 0.09, 0.042)], 0.25, (1.6, 30, 30), 4
    )


def felt_green():
    return finish.surface([(0.02, 0.06, 0.03), (0.04, 0.1, 0.05)], 0.95, 60)


def gold_record_picture(size=600):
    """The gold record seen from straight above: fine grooves, a sheen across them and a red label."""
    y, x = np.mgrid[0:size, 0:size] / (size - 1) * 2 - 1
    radius = np.hypot(x, y)
    angle = np.arctan2(y, x)
    grooves = 0.5 + 0.5 * np.sin(radius * 260)
    sheen = 0.55 + 0.45 * np.abs(np.cos(angle * 2 + 0.4))
    base = np.array((0.86, 0.64, 0.22))
    colour = base * (0.55 + 0.35 * sheen[..., None] + 0.1 * grooves[..., None])
    label = radius < 0.34
    colour[label] = (0.55, 0.1, 0.08)
    colour[(radius > 0.3) & (radius < 0.34)] = (0.9, 0.75, 0.35)
    colour[(radius > 0.82) & (radius < 0.86)] *= 0.8  # the lead-out groove
    colour[radius < 0.04] = (0.1, 0.08, 0.05)
    alpha = np.clip((1 - radius) * size / 2, 0, 1)
    rgba = np.dstack([np.clip(colour, 0, 1) * 255, alpha * 255]).astype("u1")
    picture = Image.fromarray(rgba, "RGBA")
    draw = ImageDraw.Draw(picture)
    c = size / 2
    for r in (0.26, 0.2):  # the label's gilt lettering rings
        draw.ellipse((c - r * c, c - r * c, c + r * c, c + r * c), outline=(230, 200, 120, 255), width=2)
    return picture


def inlay_picture(width=640, height=300):
    """The marquetry of the cabinet's front: pale boxwood stringing round a burr panel, a lyre in the middle
    between two sprays of leaves, and a dark line inside the stringing."""
    rng = np.random.default_rng(12)
    figure = rng.normal(0, 1, (height // 4, width // 4))
    figure = ndimage.zoom(ndimage.gaussian_filter(figure, 2), 4, order=1)[:height, :width]
    burr = np.array((0.34, 0.18, 0.08)) * (0.85 + 0.25 * np.tanh(figure * 2))[..., None]
    picture = Image.fromarray((np.clip(burr, 0, 1) * 255).astype("u1"))
    draw = ImageDraw.Draw(picture)
    pale, dark = (222, 190, 130), (40, 22, 12)
    draw.rectangle((8, 8, width - 9, height - 9), outline=pale, width=6)
    draw.rectangle((20, 20, width - 21, height - 21), outline=dark, width=3)
    cx, cy = width / 2, height / 2
    # the lyre: two horns curving up from a base, a crossbar, five strings
    for side in (-1, 1):
        points = [(cx + side * (20 + 38 * np.sin(t * 2.6)), cy + 80 - 150 * t) for t in np.linspace(0, 1, 20)]
        draw.line(points, fill=pale, width=9, joint="curve")
    draw.rectangle((cx - 34, cy + 76, cx + 34, cy + 88), fill=pale)
    draw.rectangle((cx - 56, cy - 74, cx + 56, cy - 64), fill=pale)
    for k in range(5):
        x = cx - 20 + k * 10
        draw.line([(x, cy - 64), (x, cy + 76)], fill=(200, 170, 110), width=2)
    # the sprays of leaves to either side
    for side in (-1, 1):
        stem = [(cx + side * (80 + 150 * t), cy + 30 - 40 * np.sin(t * 3)) for t in np.linspace(0, 1, 16)]
        draw.line(stem, fill=pale, width=4)
        for n, (x, y) in enumerate(stem[2::2]):
            up = -1 if n % 2 else 1
            draw.ellipse((x - 14, y - 7 + up * 12, x + 14, y + 7 + up * 12), fill=pale)
    return np.asarray(picture)


def score_picture(width=420, height=560):
    """A page of printed music, yellowed: a heading of ornament, nine staves of five lines, and the notes on
    them, beamed in pairs and threes, with bar lines."""
    rng = np.random.default_rng(31)
    picture = Image.new("RGB", (width, height), (226, 212, 178))
    draw = ImageDraw.Draw(picture)
    ink = (46, 36, 28)
    draw.line([(width * 0.3, 44), (width * 0.7, 44)], fill=ink, width=4)  # the heading's rule and flourish
    for side in (-1, 1):
        draw.arc((width / 2 + side * 70 - 24, 30, width / 2 + side * 70 + 24, 58), 0, 360, fill=ink, width=2)
    top = 90
    for staff in range(9):
        y0 = top + staff * 50
        for line in range(5):
            draw.line([(30, y0 + line * 6), (width - 30, y0 + line * 6)], fill=ink, width=1)
        for bar in np.linspace(30, width - 30, 5):
            draw.line([(bar, y0), (bar, y0 + 24)], fill=ink, width=2)
        x = 44
        while x < width - 50:
            group = int(rng.integers(1, 4))
            heads = []
            for _ in range(group):
                y = y0 + int(rng.integers(-2, 10)) * 3
                draw.ellipse((x - 4, y - 3, x + 4, y + 3), fill=ink)
                heads.append((x + 3, y))
                x += 12
            for hx, hy in heads:
                draw.line([(hx, hy), (hx, y0 - 10)], fill=ink, width=1)
            if group > 1:
                draw.line([(heads[0][0], y0 - 10), (heads[-1][0], y0 - 10)], fill=ink, width=3)
            x += 10
    age = ndimage.gaussian_filter(rng.normal(0, 1, (height, width)), 30)
    pixels = np.asarray(picture, float) * (0.92 + 0.08 * np.tanh(age * 8))[..., None]
    return np.clip(pixels, 0, 255).astype("u1")


def cabinet(wood):
    """The phonograph's walnut cabinet about the platter's axis: a moulded plinth and cornice, turned and
    fluted columns at the front corners, the marquetry panel in a brass frame on the front, a framed panel on
    each side with a brass rosette where the crank goes in, and the lid."""
    brass = finish.brass()
    box(-0.25, 0.25, -0.23, 0.23, 0.7, 0.725, wood, 0.01)  # the plinth
    frame(-0.25, 0.25, 0.7, 0.73, -0.232, 0.012, wood, 0.01)
    box(-0.24, 0.24, -0.22, 0.22, 0.725, 0.935, wood, 0.008)
    box(-0.255, 0.255, -0.235, 0.235, 0.935, 0.95, wood, 0.01)  # the cornice
    frame(-0.255, 0.255, 0.93, 0.952, -0.236, 0.012, wood, 0.012)
    box(-0.25, 0.25, -0.23, 0.23, 0.95, 0.965, wood, 0.008)  # the lid
    for x in (-0.225, 0.225):
        lathe([0.022, 0.726, 0.016, 0.74, 0.018, 0.75, 0.015, 0.915, 0.019, 0.922, 0.022, 0.934],
              wood, (x, -0.222, 0), sides=24, smooth=1, flutes=(10, 0.12))  # fmt: skip
    inlay = finish.surface(picture=inlay_picture(), roughness=0.35)
    sheet(-0.18, 0.18, 0.755, 0.905, -0.223, inlay)
    frame(-0.19, 0.19, 0.745, 0.915, -0.222, 0.014, brass, 0.008)
    with placed((0.24, 0, 0), turn=90):  # the right side, towards the crank
        frame(-0.18, 0.18, 0.75, 0.91, -0.002, 0.016, wood, 0.01)
        box(-0.16, 0.16, -0.004, 0.0, 0.77, 0.89, finish.surface([(0.2, 0.1, 0.04), (0.3, 0.16, 0.07)], 0.35,
            (1.6, 30, 30)), 0.002)  # fmt: skip
        lathe([0.03, 0, 0.026, 0.006, 0.012, 0.012, 0, 0.014], brass, (0, -0.003, 0.83), tilt=90, smooth=1)
    for x in (-0.2, 0.2):  # brass feet under the plinth's corners
        ball((x, -0.2, 0.702), 0.014, brass)


def phonograph():
    """A horned phonograph on its turned stand: the cabinet, the felt platter and spindle, the tone arm
    (lowered, its needle on the record), the crank on the right side at rest and turned, and the great brass
    horn rising behind. Built with the platter's centre at the origin's x, y."""
    made = SimpleNamespace()
    wood = walnut()
    with placed(seed="stand"):
        box(-0.3, 0.3, -0.26, 0.26, 0.66, 0.7, wood, 0.01)
        for x in (-0.25, 0.25):
            for y in (-0.2, 0.2):
                lathe([0.025, 0, 0.018, 0.2, 0.03, 0.35, 0.02, 0.55, 0.028, 0.66], wood, (x, y, 0), smooth=2)
        box(-0.26, 0.26, -0.22, 0.22, 0.18, 0.2, wood, 0.006)  # the shelf of sleeves below
        for i in range(7):
            box(-0.2 + i * 0.055, -0.2 + i * 0.055 + 0.012, -0.16, 0.16, 0.2, 0.5,
                finish.surface([(0.35, 0.25, 0.12), (0.55, 0.42, 0.2)][i % 2], 0.8), 0.002)  # fmt: skip
    with placed(seed="cabinet"):
        cabinet(wood)
    with placed((0, 0, 0.965), seed="platter"):
        lathe([PLATTER_RADIUS, 0, PLATTER_RADIUS, 0.02, 0.0, 0.02], felt_green(), sides=64)
        lathe(
            [PLATTER_RADIUS + 0.004, -0.002, PLATTER_RADIUS + 0.004, 0.012, 0, 0.012],
            finish.brass(),
            sides=64,
        )
        tube([(0, 0, 0.02), (0, 0, 0.04)], 0.004, finish.steel(), 0)
    with placed((0, 0, PLATTER_Z + 0.028), seed="notch") as notch:  # the spindle cap over the record
        lathe([0.012, 0, 0.012, 0.006, 0.006, 0.014, 0, 0.016], finish.brass(), smooth=1)
    made.notch = notch
    with placed((0, 0, PLATTER_Z + 0.001), seed="record") as record:
        disc_radius = PLATTER_RADIUS - 0.004
        lathe([disc_radius, 0, disc_radius, 0.003, 0.05, 0.003, 0.0, 0.0031], finish.gilt(), sides=64)
        lathe([0.05, 0.0032, 0.05, 0.0034, 0, 0.0034], finish.surface((0.4, 0.05, 0.04), 0.5), sides=48)
    made.record = record
    with placed((0.19, 0.15, 0.965), seed="tone arm") as arm:
        lathe([0.025, 0, 0.02, 0.03, 0.012, 0.06, 0.012, 0.07], finish.brass(), smooth=1)
        tube([(0, 0, 0.065), (-0.08, -0.07, 0.07), (-0.17, -0.12, 0.06)], 0.008, finish.brass(), 2)
        box(-0.2, -0.15, -0.14, -0.1, PLATTER_Z - 0.965 + 0.01, 0.07, finish.steel(), 0.006)  # the sound box
        lathe([0.022, 0, 0.022, 0.012, 0, 0.012], finish.brass(), (-0.175, -0.12, 0.055), tilt=90, smooth=1)
    made.arm = arm
    for turned in (False, True):
        with placed((0.25, 0, 0.83), seed="crank") as crank:
            tube([(0, 0, 0), (0.05, 0, 0)], 0.008, finish.steel(), 0)
            sign = -1 if turned else 1
            tube([(0.05, 0, 0), (0.06, -0.02 * sign, 0.1 * sign)], 0.009, finish.steel(), 0)
            lathe([0.014, 0, 0.016, 0.03, 0.012, 0.07, 0, 0.075], finish.surface((0.05, 0.03, 0.02), 0.4),
                  (0.06, -0.02 * sign, 0.1 * sign), tilt=-90, smooth=2)  # fmt: skip
        if turned:
            made.crank_turned = crank
        else:
            made.crank_rest = crank
    with placed(seed="horn"):  # the elbow from the back of the cabinet, and the bell rising over it
        tube([(0, 0.2, 0.93), (0, 0.28, 1.0), (-0.02, 0.26, 1.14)], 0.03, finish.brass(), 2)
        with placed((-0.02, 0.24, 1.12), tilt=-35, roll=-12):
            bell = [0.03, 0, 0.035, 0.12, 0.05, 0.24, 0.08, 0.34, 0.13, 0.42, 0.2, 0.47, 0.26, 0.49]
            lathe(bell, finish.brass(), sides=48, smooth=2, flutes=(12, 0.05))
    return made


def secret_door():
    """The wainscoted panel that fills the doorway to the tower stairs: limewash over sea-blue boards like the
    wall round it, with a painted brass ring-pull low down and hairline seams that give it away."""
    with placed(seed="panel") as panel:
        box(0.006, DOOR_WIDTH - 0.006, -0.01, 0.06, 0.0, DOOR_HEIGHT - 0.004, inside.limewash(), 0.002)
        for x in np.arange(0.01, DOOR_WIDTH - 0.05, 0.12):
            box(x + 0.004, min(x + 0.118, DOOR_WIDTH - 0.008), -0.028, -0.01, 0.1, inside.WAINSCOT,
                inside.sea_paint(), 0.004, (1.0, 1.0, 1.0))  # fmt: skip
        box(0.008, DOOR_WIDTH - 0.008, -0.055, -0.01, inside.WAINSCOT, inside.WAINSCOT + 0.05,
            inside.cream_paint(), 0.01)  # fmt: skip
        box(0.008, DOOR_WIDTH - 0.008, -0.04, -0.01, 0, 0.12, inside.cream_paint(), 0.008)
        with placed((DOOR_WIDTH - 0.12, -0.03, 1.02)):
            ring(0.03, 0.005, finish.brass(), 180, 360)
    return panel


def stairs_beyond():
    """What the open doorway shows: the white foot of the tower stairs rising in the half dark."""
    with placed((0, 0.25, 0), seed="beyond"):
        inside.floor(-0.5, 1.5, 0, 2.0, "tiles")
        with placed((-0.3, 1.6, 0)):
            inside.wall(-0.5, 2.0)
        with placed((0.12, 0.1, 0), 0):
            inside.stair_flight(7, 0.2, 0.22, 0.75, rail="right")
        light((0.5, 1.0, 2.3), 8, (1, 0.86, 0.66), 0.3)


def settee():
    """A low settee with blue cushions and a rolled arm at each end."""
    wood = inside.honey_wood()
    cloth = finish.surface([(0.05, 0.13, 0.22), (0.09, 0.2, 0.32)], 0.9, 40)
    box(0, 1.5, 0, 0.65, 0.18, 0.42, wood, 0.02)
    box(0.05, 1.45, 0.05, 0.6, 0.42, 0.52, cloth, 0.05)
    box(0.05, 1.45, 0.5, 0.66, 0.42, 0.95, cloth, 0.05)
    for x in (0.0, 1.42):
        box(x, x + 0.08, 0.02, 0.64, 0.18, 0.68, wood, 0.03)
    for x in (0.06, 1.44):
        for y in (0.06, 0.6):
            lathe([0.02, 0, 0.015, 0.18], wood, (x, y, 0))
    with placed((0.3, 0.45, 0.55), turn=10, tilt=15):
        box(0, 0.35, 0, 0.12, 0, 0.3, finish.surface((0.6, 0.5, 0.32), 0.9, 20), 0.04)


def build():
    room_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    model = SimpleNamespace()
    door_centre = at(*WALL_DOOR_FOCUS, y=BACK)
    door_x0 = door_centre.x - DOOR_WIDTH / 2
    model.door_x = (door_x0, door_x0 + DOOR_WIDTH)
    with placed(seed="floor"):
        inside.floor(LEFT - 0.5, RIGHT + 0.5, EYE[1] - 0.5, BACK, "boards")
    inside.ceiling(LEFT - 0.5, RIGHT + 0.5, EYE[1] - 0.5, BACK + 0.2, beams=1.1)
    with placed((0, BACK, 0), seed="back wall"):
        inside.wall(LEFT, door_x0)
        inside.opening(door_x0, door_x0 + DOOR_WIDTH, DOOR_HEIGHT)
        inside.wall(door_x0 + DOOR_WIDTH, RIGHT)
        with placed((door_x0, 0.1, 0)) as door:
            secret_door()
        model.door = door
        with placed((door_x0, 0, 0)):
            stairs_beyond()
        painting_z = at(WALL_DOOR_FOCUS[0], PAINTING_Y, y=BACK - 0.08).z
        with placed((door_x0 + DOOR_WIDTH / 2, 0.04, painting_z), seed="painting") as painting:
            house.painting(0, 0, 0.56, 0.44, finish.seascape_canvas(), moulding=0.06)
            tube([(-0.2, -0.01, 0.22), (0, -0.01, 0.4), (0.2, -0.01, 0.22)], 0.003, finish.brass(), 0)
        model.painting = painting
        with placed((1.85, -0.02, 1.85), seed="wall clock"):  # the inventor's clocks, here too
            inside.wall_clock(0.2)
        for x, z, size, teeth in [(1.45, 2.3, 0.12, 10), (2.2, 2.35, 0.09, 9)]:
            with placed((x, -0.01, z)):
                gear(size, teeth)
        with placed((-0.45, -0.05, 1.6), seed="chart"):
            inside.chart(0, 0, 0.5, 0.62)
    # the phonograph, the room's landmark, on its stand before the back wall
    platter = at(PHONOGRAPH_FOCUS[0], PHONOGRAPH_FOCUS[1] + 14, y=BACK - 0.55)
    model.platter_at = (platter.x, BACK - 0.55, 0)
    with placed(model.platter_at, turn=12, scale=PHONOGRAPH_SCALE, seed="phonograph"):
        machine = phonograph()
    model.machine = machine
    # framed over it, the score of the waltz on its record
    with placed((0, BACK - 0.01, 0), seed="score"):
        music = finish.surface(picture=score_picture(), roughness=0.8)
        house.painting(model.platter_at[0] + 0.5, 1.62, 0.34, 0.44, music, moulding=0.035)
    # the left wall and the doorway back to the foyer
    foyer_door = (2.3, 3.3)
    with placed((LEFT, 0, 0), 90, seed="left wall"):
        inside.wall(EYE[1] - 0.5, foyer_door[0])
        inside.opening(*foyer_door, 2.25)
        inside.wall(foyer_door[1], BACK + 0.1)
        with placed((0, 2.5, 0)):
            inside.wall(-1, 5)  # the foyer's far wall, seen through
        light((1.0, 1.5, 2.3), 30, (1, 0.92, 0.8), 0.6)
    model.foyer_door = foyer_door
    with placed((LEFT, 0, 0), 90, seed="shelf of clocks"):
        with placed((3.3, -0.2, 1.5)):
            inside.clock_shelf(1.0)
    # the right wall's window, its sun laid across the boards and up the settee
    window = (1.2, 2.4)
    with placed((RIGHT, BACK, 0), -90, seed="right wall"):
        inside.wall(-0.1, window[0])
        inside.window(
            *window, sill=0.85, top=2.4, sun=(-2, 8, 6)
        )  # its sun laid across the middle of the boards
        inside.wall(window[1], BACK - EYE[1] + 0.5)
    with placed((0.95, BACK - 0.8, 0), seed="settee"):
        settee()
    with placed((1.1, BACK - 1.6, 0), seed="armchair"):
        with placed(turn=200):
            inside.armchair()
    with placed((RIGHT - 0.5, BACK - 0.5, 0), 0, seed="record cabinet"):
        inside.cabinet(0.8, 1.7, 0.4)
    with placed((0.6, 2.6, 0), seed="rug"):
        inside.rag_rug(1.6, 1.0)
    with placed((1.0, 2.3, 0), seed="table"):
        inside.table(0.6, 0.6, 0.55)
        with placed((0.3, 0.3, 0.55), seed="sleeves"):
            for i, (turn, tint) in enumerate(
                [(8, (0.6, 0.3, 0.15)), (-20, (0.15, 0.25, 0.4)), (30, (0.5, 0.45, 0.3))]
            ):
                with placed((0, 0, 0.004 * i), turn=turn):
                    box(-0.155, 0.155, -0.155, 0.155, 0, 0.004, finish.surface(tint, 0.8, 20), 0.001)
    with placed((LEFT + 0.45, BACK - 0.4, 0), seed="palm"):
        inside.potted_plant(1.0)
    with placed((-0.5, BACK - 0.4, 0), seed="plant"):
        inside.potted_plant(0.55)
    # the near corner: a round table of records and a lamp by the settee's armchair, a palm at the right
    with placed((-1.55, 1.3, 0), seed="near table"):
        house.round_table(0.32, 0.7)
        with placed((0.05, 0.05, 0.7)):
            for i, (turn, tint) in enumerate(
                [(5, (0.55, 0.2, 0.1)), (-25, (0.12, 0.22, 0.38)), (40, (0.6, 0.5, 0.3))]
            ):
                with placed((0, 0, 0.004 * i), turn=turn):
                    box(-0.155, 0.155, -0.155, 0.155, 0, 0.004, finish.surface(tint, 0.8, 20), 0.001)
        house.table_lamp((-0.12, 0.12, 0.7), 8)
    with placed((-1.0, 2.3, 0), turn=-50, seed="near chair"):
        inside.armchair()
    with placed((1.95, 1.7, 0), seed="near palm"):
        inside.potted_plant(1.2)
    # the light: the front windows behind the player, the side window's sun, a warm lamp's worth of bounce
    light((0.3, EYE[1] - 0.3, 2.6), 110, inside.SKYLIGHT, 3.0, (0, 3, 0.6), spread=120)
    light((-1.2, BACK - 1.4, 2.5), 20, (1, 0.86, 0.66), 1.0)
    return model


def room_shoot():
    return Shoot("island_house_room_right", samples=16, **LOOK)


def doorway_overlays(shoot, model):
    """The open doorway's shadowed reveal, the warm light that breathes out of it as the panel goes, and the
    wall over the lintel that the rising panel slides behind: drawn from the frame itself."""
    k = shoot.output.pixels_per_unit
    x0, x1 = model.door_x
    top_left = screen((x0, BACK, DOOR_HEIGHT))
    bottom_right = screen((x1, BACK, 0))
    left, top, right, bottom = (int(round(v)) // 2 * 2 for v in (*top_left, *bottom_right))
    width, height = right - left, bottom - top
    # the reveal's shadow: dark at the jambs and lintel, clear in the middle
    yy, xx = np.mgrid[0 : int(height * k), 0 : int(width * k)] / k
    edge = np.minimum(np.minimum(xx, width - xx), yy)
    shade = np.clip(1 - edge / 22, 0, 1) ** 1.6 * 0.75
    rgba = np.dstack([np.zeros_like(shade)] * 3 + [shade * 255]).astype("u1")
    rgba[..., :3] = (20, 16, 12)
    shoot.output.save("images/objects/obj_island_house_room_right_door_shadow.png", rgba)
    shoot.place("images/objects/obj_island_house_room_right_door_shadow.png", (left, top, right, bottom))
    # the glow: a warm haze over the doorway, spilling a little past it
    margin = 40
    gl, gt, gr, gb = left - margin, top - margin, right + margin, bottom + 10
    yy, xx = np.mgrid[0 : int((gb - gt) * k), 0 : int((gr - gl) * k)] / k
    cx, cy = (gr - gl) / 2, (gb - gt) * 0.55
    haze = np.exp(-(((xx - cx) / (width * 0.75)) ** 2) - ((yy - cy) / (height * 0.7)) ** 2)
    glow = np.dstack([np.full_like(haze, 255), np.full_like(haze, 226), np.full_like(haze, 170), haze * 200])
    shoot.output.save("images/objects/obj_island_house_room_right_door_glow.png", glow.astype("u1"))
    shoot.place("images/objects/obj_island_house_room_right_door_glow.png", (gl, gt, gr, gb))
    # the wall above the doorway, from the ceiling down to the lintel's case, as it stands in the frame
    base = shoot.base.picture
    ml, mr = left - 14, right + 14
    mask_bottom = top - 2
    crop = base[0 : int(mask_bottom * k), int(ml * k) : int(mr * k)]
    alpha = np.full(crop.shape[:2] + (1,), 255, "u1")
    shoot.output.save("images/objects/obj_island_house_room_right_door_mask.png", np.dstack([crop, alpha]))
    shoot.place("images/objects/obj_island_house_room_right_door_mask.png", (ml, 0, mr, mask_bottom))
    return (left, top, right, bottom)


@job
def room():
    model = build()
    room_camera()
    shoot = room_shoot()
    machine = model.machine
    shoot.background(
        "images/scenes/scene_island_house_room_right.jpg",
        hide=[model.door, model.painting, machine.record, machine.crank_turned],
    )
    doorway = doorway_overlays(shoot, model)
    shut = shoot.patch("images/objects/obj_island_house_room_right_door.jpg", show=[model.door], reach=4)
    clean_cutout(
        shoot, "images/objects/obj_island_house_room_right_picture.png", show=[model.painting], over=shut
    )
    shoot.patch(
        "images/objects/obj_island_house_room_right_record_placed.jpg", show=[machine.record], reach=6
    )
    shoot.box("phonograph", [*machine.record, *machine.arm, *machine.notch], margin=30)
    shoot.box("wallDoor", doorway)
    lintel = screen((LEFT, model.foyer_door[0] - 0.1, 2.4))
    sill = screen((LEFT, model.foyer_door[1] + 0.1, 0))
    shoot.box("leftEdge", (0, lintel[1], max(120, sill[0] + 20), 640))
    shoot.write_places()


def phonograph_camera(model):
    """Low over the platter, so that the record is seen at the game's squash, from the front and a little to
    the right, so that the crank stands out on the phonograph's flank and the horn rises behind; the eye line
    set so that the lowered tone arm lies where the game lowers it to."""
    px, py, _ = model.platter_at
    distance = 1.2 * PHONOGRAPH_SCALE
    aside = 0.45
    lift = distance * RECORD_SQUASH / (1 - RECORD_SQUASH**2) ** 0.5
    eye = (px + aside, py - distance, PLATTER_Z * PHONOGRAPH_SCALE + lift)
    turn = degrees(atan2(aside, distance))
    horizon = 200.0
    for _ in range(3):
        camera(eye, turn=turn, focal=1150, horizon=horizon)
        top, bottom = view.bounds(model.machine.arm)[1::2]
        horizon += ARM_LOWERED_Y - (top + bottom) / 2
    return camera(eye, turn=turn, focal=1150, horizon=horizon)


@job
def phonograph_close_up():
    model = build()
    machine = model.machine
    for group in (machine.record,):
        group.hide()
    phonograph_camera(model)
    light((model.platter_at[0] - 0.5, model.platter_at[1] - 0.9, 1.6), 12, (1, 0.9, 0.75), 0.4)
    shoot = Shoot("island_house_room_right_phonograph", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_island_house_room_right_phonograph.jpg",
        hide=[machine.arm, machine.notch, machine.crank_turned],
    )
    shoot.patch(
        "images/objects/obj_island_house_room_right_phonograph_handle.jpg",
        show=[machine.crank_turned],
        hide=[machine.crank_rest],
        reach=10,
    )
    clean_cutout(
        shoot, "images/objects/obj_island_house_room_right_phonograph_notch.png", show=[machine.notch]
    )
    clean_cutout(
        shoot, "images/objects/obj_island_house_room_right_phonograph_needle.png", show=[machine.arm]
    )
    arm_box = shoot.pictures["images/objects/obj_island_house_room_right_phonograph_needle.png"]
    print(f"ARM centre y {(arm_box[1] + arm_box[3]) / 2:.1f} (wanted {ARM_LOWERED_Y})", flush=True)
    # the record: drawn from above at the platter's width on screen; the game squashes it into place
    top = (PLATTER_Z + 0.003) * PHONOGRAPH_SCALE
    centre = screen((model.platter_at[0], model.platter_at[1], top))
    left_edge = screen((model.platter_at[0] - PLATTER_RADIUS * PHONOGRAPH_SCALE, model.platter_at[1], top))
    span = 2 * abs(centre[0] - left_edge[0]) * 0.985
    size = int(round(span / 2)) * 2
    k = shoot.output.pixels_per_unit
    picture = gold_record_picture(int(size * k))
    shoot.output.save("images/objects/obj_island_house_room_right_phonograph_record.png", np.asarray(picture))
    cx, cy = round(centre[0]), round(centre[1])
    shoot.place(
        "images/objects/obj_island_house_room_right_phonograph_record.png",
        (cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2),
    )
    shoot.box(
        "record", (cx - size / 2, cy - size * RECORD_SQUASH / 2, cx + size / 2, cy + size * RECORD_SQUASH / 2)
    )
    shoot.box("platter", (cx - size / 2 - 20, cy - 60, cx + size / 2 + 20, cy + 50))
    shoot.box("crank", [*machine.crank_rest, *machine.crank_turned], margin=25)
    shoot.write_places()
