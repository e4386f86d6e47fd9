"""The lab's lobby, the entrance floor under the sea: a tall round-cornered chamber with a gallery (the lobby
top) running round it high up, great windows on the sea, and in the middle a broad stair rising to the hall.
Its walls are painted teal to a brass rail at waist height, iron plate above. Seen three ways: the centre,
facing the stair; the left side, with the lit passage to the dock under its sign, the divers' air tanks
racked beside it and a floor hatch up to the left room; the right side, with the divers' helmets on their
shelf over a bench, and the hatch up to the right room, locked until the floor puzzle opens it.
"""

from types import SimpleNamespace

import numpy as np

from PIL import Image, ImageDraw, ImageFont

from kit import materials as finish
from kit.output import Shoot, centred_cutout
from kit.props import lab
from kit.props import lab_hall as shell
from kit.recipe import job
from kit.shapes import box, disc, lathe, mesh, ring, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
LEFT_HATCH = (370, 470)  # the floor hatch of the left side, and its open picture
LEFT_HATCH_OPEN = (380, 444)
RIGHT_HATCH = (830, 460)
RIGHT_HATCH_OPEN = (866, 448)
DOCK_EDGE = (90, 360)  # the left side's way to the dock
HALF, HEIGHT, GALLERY = 6.0, 6.2, 3.3  # the chamber's half width, its height and the gallery floor's height


def centre_camera():
    return camera((0, -4.6, 1.6), focal=620, horizon=330)


def left_camera():
    return camera((0.4, -5.2, 1.6), turn=58, focal=560, horizon=260)


def right_camera():
    return camera((-0.4, -5.2, 1.6), turn=-58, focal=560, horizon=260)


def hatch(seed, size=0.75):
    """A round floor hatch at the origin, `size` its radius: its coaming, the shut lid, and (hidden) the lid
    swung up with the dark well under it."""
    r = size
    with placed((0, 0, 0.02), tilt=-90, seed=f"{seed} coaming"):
        ring(r, 0.05, lab.bright_brass())
    with placed((0, 0, 0), seed=f"{seed} shut") as shut:
        with placed((0, 0, 0.01)):
            lathe(
                [0, 0.0, r * 0.95, 0.0, r * 0.95, 0.03, r * 0.9, 0.045, 0, 0.045], lab.sea_paint(), sides=48
            )
        with placed((0, 0, 0.06), tilt=-90):
            lab.hatch_wheel(r * 0.4)
    with placed((0, 0, 0), seed=f"{seed} open") as opened:
        with placed((0, 0, 0.004)):
            lathe([0, 0.0, r * 0.95, 0.0, 0, 0.0], finish.surface((0.003, 0.005, 0.005), 0.95), sides=48)
        for tilt in (-80,):
            with placed((0, r * 0.95, 0.03), tilt=tilt):
                with placed((0, -r * 0.95, 0)):
                    lathe([0, 0.0, r * 0.95, 0.0, r * 0.95, 0.045, 0, 0.045], lab.sea_paint(), sides=48)
                    with placed((0, 0, 0.05), tilt=-90):
                        lab.hatch_wheel(r * 0.4)
    opened.hide()
    return shut, opened


def wall_band(x0, x1, y, seed, turn=0, windows=(), doors=()):
    """One wall of the chamber in its own plane, with the gallery's edge and a row of windows on the sea;
    `doors` are (x0, x1, top) holes through it. The hull behind the plates keeps their seams dark, and the
    lower wall is painted to a brass rail, broken where a door stands."""
    openings = [lab.window_opening(a, b, 1.0, 2.8) for a, b in windows]
    openings += [lab.window_opening(a, b, 0.0, top) for a, b, top in doors]
    openings += [lab.round_opening(c, 4.7, 0.4) for c in np.linspace(x0 + 1.5, x1 - 1.5, 4)]
    lab.plated_wall(x0, x1, 0, HEIGHT, 0, openings=openings, seed=seed, backing=None)
    with placed(seed=f"{seed} hull"):
        shell.sealed_backing(x0 - 0.1, x1 + 0.1, -0.05, HEIGHT + 0.15, 0.012, openings)
    with placed(seed=f"{seed} dado"):
        edges = [x0, *(v for a, b, _ in sorted(doors) for v in (a - 0.3, b + 0.3)), x1]
        for a, b in zip(edges[::2], edges[1::2]):
            box(a, b, -0.05, -0.03, 0.0, 1.05, lab.sea_paint(), 0.004)
            box(a, b, -0.075, -0.03, 1.05, 1.1, lab.bright_brass(), 0.008)
            box(a, b, -0.07, -0.03, 0.0, 0.1, lab.hull_iron(), 0.004)  # the skirting
            lab.rivets(
                [(x, -0.05, z) for x in np.arange(a + 0.08, b - 0.04, 0.16) for z in (0.18, 0.97)], 0.008
            )
    for a, b in windows:
        with placed(((a + b) / 2, 0, 1.0)):
            lab.observation_window(b - a, 1.8)
        lab.water_light(((a + b) / 2, -0.3, 2.0), ((a + b) / 2, -5, 0.3), 90, b - a)
    for c in np.linspace(x0 + 1.5, x1 - 1.5, 4):
        with placed((c, 0, 4.7), seed=f"{seed} porthole {c:.1f}"):
            lab.porthole(0.4)


def sign_picture(size=(480, 160)):
    """The sign over the dock's door: an arrow pointing out through the door, and the word, gold on teal
    enamel."""
    picture = Image.new("RGB", size, (14, 52, 48))
    draw = ImageDraw.Draw(picture)
    w, h = size
    draw.rectangle([6, 6, w - 7, h - 7], outline=(196, 156, 74), width=5)
    try:
        font = ImageFont.truetype("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", int(h * 0.5))
    except OSError:
        font = ImageFont.load_default()
    gold = (220, 182, 100)
    ax, ay = w * 0.08, h / 2
    draw.polygon([(ax, ay), (ax + 40, ay - 26), (ax + 40, ay - 9), (ax + 100, ay - 9), (ax + 100, ay + 9),
                  (ax + 40, ay + 9), (ax + 40, ay + 26)], fill=gold)  # fmt: skip
    left, top, right, bottom = draw.textbbox((0, 0), "DOCK", font=font)
    draw.text((ax + 100 + w * 0.06, (h - (bottom + top)) / 2), "DOCK", fill=gold, font=font)
    return np.asarray(picture)


def doubler_plate(width, height, margin=0.22):
    """The riveted plate a bulkhead door is set in, standing 1 cm proud of the wall at the origin (facing -y,
    its foot at z = 0): a rectangle with the door's oval cut out, so that the square hole in the wall behind
    it never shows round the oval frame."""
    # The oval is a circle squeezed across: cut the circle in a square, then squeeze the pieces alike.
    squeeze = width / height
    half_x = (width / 2 + margin) / squeeze
    pieces = shell.backing_polygons(
        -half_x, half_x, 0.0, height + margin, [("round", 0, height / 2, height / 2)]
    )
    points, faces = [], []
    for piece in pieces:
        faces.append(list(range(len(points), len(points) + len(piece))))
        points.extend((x * squeeze, -0.045, max(z, 0.0)) for x, z in piece)
    mesh(points, faces, lab.hull_iron(), smooth_angle=0)
    x0, x1 = -width / 2 - margin + 0.05, width / 2 + margin - 0.05
    heads = [(x, -0.047, z) for x in (x0, x1) for z in np.linspace(0.1, height + margin - 0.06, 12)]
    heads += [(x, -0.047, height + margin - 0.06) for x in np.linspace(x0, x1, 8)[1:-1]]
    lab.rivets(heads, 0.01)


def dock_passage(dock_y):
    """The way to the dock through the west wall: a bulkhead door standing open in its doubler plate, the sign
    over it, and a short lit passage beyond whose far wall turns the corner towards the dock."""
    with placed((-HALF, dock_y, 0), turn=90, seed="dock door plate"):
        doubler_plate(1.3, 2.3)
    with placed((-HALF + 0.01, dock_y, 0), turn=90):
        door = lab.bulkhead_door(1.3, 2.3, seed="dock door")
    door.leaf.hide()
    door.dark.hide()
    with placed(
        (-HALF, dock_y, 0), turn=90, seed="dock door rim"
    ):  # a brass rim, so the way out catches the light
        rim = [
            (0.65 * 1.1 * np.cos(t), -0.075, 1.15 + 1.15 * 1.05 * np.sin(t))
            for t in np.linspace(0, 2 * np.pi, 65)
        ]
        tube(rim, 0.03, lab.bright_brass(), 0, 10)
    with placed((-HALF, dock_y, 2.78), turn=90, seed="dock sign"):
        box(-0.5, 0.5, -0.05, -0.02, -0.18, 0.18, lab.bright_brass(), 0.008)
        mesh(
            [(-0.47, -0.052, -0.155), (0.47, -0.052, -0.155), (0.47, -0.052, 0.155), (-0.47, -0.052, 0.155)],
            [[0, 1, 2, 3]],
            finish.surface(picture=sign_picture(), roughness=0.45),
            pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
            smooth_angle=0,
        )
    # The passage: floor, walls, ceiling and end lapping over one another, lit from a lamp halfway along.
    with placed(seed="dock passage"):
        x0, x1, y0, y1 = -HALF - 2.5, -HALF, dock_y - 0.8, dock_y + 0.8
        box(x0, x1, y0, y1, -0.02, 0, lab.tread_plate(), 0)
        for side in (y0 - 0.05, y1):
            box(x0, x1 - 0.04, side, side + 0.05, -0.05, 2.65, lab.hull_iron(), 0)
        box(x0, x1 - 0.04, y0 - 0.05, y1 + 0.05, 2.6, 2.7, lab.hull_iron(), 0)
        box(x0 - 0.1, x0, y0 - 0.05, y1 + 0.05, -0.05, 2.7, finish.surface((0.05, 0.07, 0.07), 0.7), 0)
        for z in (0.6, 1.8):  # pipes along the far wall, going on round the corner
            lab.pipe([(x0 + 0.12, y0 - 0.05, z), (x0 + 0.12, y1 + 0.05, z)], 0.05, flanges=False)
        lab.cage_lamp((-HALF - 1.4, dock_y, 2.4), 30, seed="dock passage lamp")
        lab.lamp_light((-HALF - 2.0, dock_y - 0.5, 1.2), 12, 0.4)


def air_tanks(y0, count=5, seed="air tanks"):
    """The divers' air tanks racked upright against the west wall from `y0` northwards, strapped in, their
    heads joined by one charging pipe that climbs the wall: nothing on them to turn."""
    x = -HALF + 0.17
    spacing = 0.27
    with placed(seed=seed):
        for number in range(count):
            y = y0 + number * spacing
            with placed((x, y, 0.1), seed=f"{seed} {number}"):
                lathe([0.0, 0.0, 0.1, 0.0, 0.115, 0.03, 0.115, 1.0, 0.1, 1.09, 0.05, 1.13, 0.0, 1.14],
                      lab.brass_plate() if number % 2 else lab.copper(), sides=32)  # fmt: skip
                lathe(
                    [0.03, 1.12, 0.03, 1.22, 0.045, 1.24, 0.045, 1.3, 0.0, 1.31], lab.bright_brass(), sides=16
                )
            lab.pipe([(x, y, 1.38), (x, y, 1.45)], 0.02, lab.bright_brass(), flanges=False)
        ys = y0 - 0.05, y0 + (count - 1) * spacing + 0.05
        riser = (-HALF + 0.08, ys[1] + 0.15)
        lab.pipe([(x, ys[0], 1.45), (x, ys[1], 1.45), (*riser, 1.45), (*riser, 3.1)], 0.035)
        with placed((-HALF + 0.06, ys[1] + 0.38, 2.0), turn=90, seed=f"{seed} gauge"):
            lab.gauge(0.09, reading=0.7)
        for z in (0.35, 0.9):  # the rack's straps and its base
            box(-HALF + 0.04, x + 0.125, ys[0] - 0.08, ys[1] + 0.08, z, z + 0.05, lab.hull_iron(), 0.006)
        box(-HALF + 0.04, x + 0.16, ys[0] - 0.1, ys[1] + 0.1, 0.0, 0.1, lab.hull_iron(), 0.01)


def diving_helmet(seed):
    """A copper diving helmet on its brass corselet at the origin, facing -y: a round front window and two at
    the sides, each in a bolted brass ring, dark behind the glass."""
    with placed(seed=seed) as made:
        lathe([0.0, 0.0, 0.24, 0.0, 0.26, 0.02, 0.24, 0.07, 0.15, 0.12], lab.bright_brass(), sides=40)
        lathe([0.15, 0.12, 0.16, 0.14, 0.16, 0.17, 0.175, 0.18, 0.2, 0.25, 0.2, 0.33, 0.18, 0.4, 0.12, 0.46,
               0.05, 0.49, 0.0, 0.495], lab.copper(), sides=40)  # fmt: skip
        dark = finish.surface((0.004, 0.008, 0.01), 0.1, specular=0.9)
        for turn, size, z in ((0, 0.075, 0.3), (80, 0.055, 0.29), (-80, 0.055, 0.29)):
            with placed(turn=turn):
                with placed((0, -0.198, z)):
                    disc(size, dark)
                with placed((0, -0.2, z)):
                    ring(size * 1.12, size * 0.16, lab.bright_brass())
        around = np.linspace(0, 2 * np.pi, 14, endpoint=False)
        heads = [(0.24 * np.cos(t), 0.24 * np.sin(t), 0.045) for t in around]
        lab.rivets(heads, 0.01, lab.bright_brass(), facing=(0, 0, 1))
    return made


def diving_station(y0, y1):
    """On the east wall, between `y0` and `y1`: a bench, and over it the divers' helmets on a bracketed brass
    shelf, a coiled air hose hung between them."""
    x = HALF - 0.04
    with placed(seed="diving station"):
        wood = finish.surface([(0.1, 0.06, 0.03), (0.22, 0.13, 0.07)], 0.6, (1.5, 30, 30), 4)
        for number, (a, b) in enumerate(((x - 0.46, x - 0.32), (x - 0.31, x - 0.17))):
            box(a, b, y0, y1, 0.44, 0.48, wood, 0.008, tuple(np.full(3, 0.9 + 0.15 * number)))
        for y in (y0 + 0.15, y1 - 0.15):
            box(x - 0.44, x - 0.4, y - 0.03, y + 0.03, 0.0, 0.44, lab.hull_iron(), 0.004)
            box(x - 0.2, x - 0.16, y - 0.03, y + 0.03, 0.0, 0.44, lab.hull_iron(), 0.004)
        box(x - 0.52, x, y0 - 0.05, y1 + 0.05, 1.72, 1.76, lab.brass_plate(), 0.006)  # the shelf
        for y in np.linspace(y0, y1, 4):
            box(x - 0.05, x, y - 0.015, y + 0.015, 1.5, 1.72, lab.hull_iron(), 0.003)
            tube([(x - 0.02, y, 1.5), (x - 0.46, y, 1.72)], 0.012, lab.hull_iron(), 0, 6)
        span = (y1 - y0) / 3
        for number in range(3):
            with placed((x - 0.26, y0 + span * (number + 0.5), 1.76), turn=-90 + (number - 1) * 12):
                diving_helmet(f"helmet {number}")
        for number, y in enumerate((y0 + span, y0 + 2 * span)):  # the hoses, coiled on pegs under the shelf
            tube([(x, y, 1.35), (x - 0.08, y, 1.35)], 0.015, lab.bright_brass(), 0, 6)
            for turn in range(4):
                with placed((x - 0.06 - 0.025 * turn, y, 1.2), turn=90):
                    ring(0.15 - 0.005 * turn, 0.018, lab.rubber_seal(), height=0)


def stair_head():
    """Where the stair goes through the north wall: a brass-framed mouth under the gallery, and beyond it a
    lit shaft of iron whose landing turns towards the hall, so the way up reads as a way."""
    with placed(seed="stair head"):
        for x0, x1 in ((-0.97, -0.85), (0.85, 0.97)):
            box(x0, x1, -0.08, -0.02, 0.0, 4.6, lab.brass_plate(), 0.01)
        box(-0.97, 0.97, -0.08, -0.02, 4.6, 4.72, lab.brass_plate(), 0.01)
        lab.rivets([(x, -0.08, z) for x in (-0.91, 0.91) for z in np.linspace(0.15, 4.5, 16)], 0.011)
        # the shaft: its walls, ceiling and end lap over one another, so no seam opens on the sea
        for x0, x1 in ((-1.05, -0.85), (0.85, 1.05)):
            box(x0, x1, -0.01, 2.7, -0.05, 4.75, lab.hull_iron(), 0)
        box(-1.05, 1.05, -0.01, 2.7, 4.6, 4.75, lab.hull_iron(), 0)
        box(-1.05, 1.05, 2.6, 2.75, -0.05, 4.75, lab.hull_iron(), 0)
        box(-0.85, 0.85, 1.9, 2.6, 3.0, 3.2, lab.tread_plate(), 0)  # the landing at the top
        for x in (-0.84, 0.84):  # frames across the shaft's walls
            for y in (0.7, 1.6):
                box(x - 0.02 if x < 0 else x - 0.04, x + 0.04 if x < 0 else x + 0.02, y, y + 0.08, 0, 4.6,
                    lab.hull_iron(), 0.004)  # fmt: skip
        lab.pipe([(0.8, 2.55, 3.25), (0.8, 2.55, 4.55)], 0.04, flanges=False)
        lab.cage_lamp((0, 2.3, 4.35), 70, seed="stair head lamp")


def build(dock_at=None):
    lab.deep_water()
    left_camera()
    dock = at(*DOCK_EDGE, x=-HALF)
    # four walls, each in its own plane facing in
    wall_band(-HALF, HALF, 0, "north", windows=[(-4.2, -2.2), (2.2, 4.2)], doors=[(-0.85, 0.85, 4.6)])
    with placed((0, HALF, 0)):
        pass
    with placed((-HALF, 0, 0), turn=90):
        wall_band(
            -HALF * 2, 0, 0, "west", windows=[(-9.5, -7.8)], doors=[(dock.y - 0.65, dock.y + 0.65, 2.3)]
        )
    with placed((HALF, 0, 0), turn=-90):
        wall_band(0, HALF * 2, 0, "east", windows=[(7.8, 9.5)])
    with placed((0, -HALF * 2, 0), turn=180):
        wall_band(-HALF, HALF, 0, "south")
    lab.tread_floor(-HALF, HALF, -HALF * 2, 0, backing=False)
    with placed((0, 0, -0.024), tilt=-90, seed="floor hull"):  # under the floor, its face turned up
        shell.sealed_backing(-HALF, HALF, -HALF * 2, 0.0, 0.0)
    box(-HALF, HALF, -HALF * 2, 0, HEIGHT, HEIGHT + 0.1, lab.hull_iron(), 0)
    # the gallery round the walls, its railing and the brackets under it
    for x0, x1, y0, y1 in (
        (-HALF, HALF, -1.0, 0),
        (-HALF, -HALF + 1.0, -HALF * 2, 0),
        (HALF - 1.0, HALF, -HALF * 2, 0),
    ):
        box(x0, x1, y0, y1, GALLERY - 0.1, GALLERY, lab.tread_plate(), 0.01)
    rail = lab.bright_brass()
    for height in (0.9, 0.45):
        z = GALLERY + height
        points = [
            (-HALF + 1.0, -HALF * 2, z),
            (-HALF + 1.0, -1.0, z),
            (HALF - 1.0, -1.0, z),
            (HALF - 1.0, -HALF * 2, z),
        ]
        tube(points, 0.025, rail, 0, 10)
    for x in np.arange(-HALF + 1.0, HALF - 0.9, 0.8):
        tube([(x, -1.0, GALLERY), (x, -1.0, GALLERY + 0.9)], 0.018, rail, 0, 8)
    for y in np.arange(-HALF * 2, -0.9, 0.8):
        for x in (-HALF + 1.0, HALF - 1.0):
            tube([(x, y, GALLERY), (x, y, GALLERY + 0.9)], 0.018, rail, 0, 8)
    for x in np.arange(-HALF + 0.5, HALF, 1.5):
        lab.cage_lamp((x, -1.2, GALLERY - 0.3), 30, seed=f"gallery lamp {x:.1f}")
    # the stair up to the hall, in the middle, rising away from the centre's view
    for step in range(16):
        y, z = -2.6 + step * 0.28, step * 0.2
        box(-0.75, 0.75, y, y + 0.3, 0, z + 0.2, lab.tread_plate(), 0.01)
    for x in (-0.8, 0.8):
        tube([(x, -2.6, 1.0), (x, 1.9, 4.2)], 0.03, rail, 0, 10)
        for step in range(0, 16, 3):
            y, z = -2.6 + step * 0.28, step * 0.2
            tube([(x, y + 0.15, z + 0.2), (x, y + 0.15, z + 1.0 + 0.0)], 0.018, rail, 0, 8)
    stair_head()
    lab.lamp_light((0, 1.0, 4.4), 60, 0.6)
    # lamps low in the room, warm against the sea light
    for x, y in ((-3.5, -3.0), (3.5, -3.0), (0, -6.5)):
        lab.cage_lamp((x, y, 2.8), 50, seed=f"lamp {x} {y}")
    for number, x in enumerate((-2.0, 2.0)):
        with placed((x, -0.05, 1.0), seed=f"valve {number}"):
            lab.valve_wheel(0.12)
    lab.pipe([(-HALF, -0.25, 0.6), (-2.0, -0.25, 0.6), (-2.0, -0.25, 1.0)], 0.06)
    lab.pipe([(HALF, -0.25, 0.6), (2.0, -0.25, 0.6), (2.0, -0.25, 1.0)], 0.06)
    # the hatches: where each side's view puts them
    left_camera()
    spot = at(*LEFT_HATCH, z=0)
    with placed((spot.x, spot.y, 0)):
        left_shut, left_open = hatch("left hatch")
    dock_passage(dock.y)
    air_tanks(-2.6)
    diving_station(-3.6, -1.0)
    right_camera()
    spot = at(*RIGHT_HATCH, z=0)
    with placed((spot.x, spot.y, 0)):
        right_shut, right_open = hatch("right hatch")
    # the right side's landmark: the lobby's pressure tank against the east wall, gauged and piped
    with placed((HALF - 1.3, -6.6, 0), seed="tank"):
        lathe(
            [0.0, 0.0, 0.75, 0.0, 0.8, 0.15, 0.8, 2.4, 0.6, 2.8, 0.2, 2.95, 0.0, 3.0],
            lab.brass_plate(),
            sides=48,
        )
        for number, z in enumerate((1.2, 1.6, 2.0)):
            with placed((-0.55, -0.58, z), turn=-35, seed=f"tank gauge {number}"):
                lab.gauge(0.1, reading=0.25 + 0.25 * number)
        lab.rivets(
            [
                (0.805 * np.cos(t), 0.805 * np.sin(t), z)
                for t in np.linspace(0, 2 * np.pi, 40)
                for z in (0.2, 2.35)
            ],
            0.012,
        )
    lab.pipe([(HALF - 1.3, -6.6, 2.95), (HALF - 1.3, -6.6, 3.2), (HALF, -6.6, 3.2)], 0.08)
    lab.lamp_light((HALF - 2.6, -7.5, 2.4), 25)
    return SimpleNamespace(left=(left_shut, left_open), right=(right_shut, right_open))


@job
def centre():
    build()
    centre_camera()
    shoot = Shoot("lab_lobby_center", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_lobby_center.png")


@job
def left():
    model = build()
    left_camera()
    shoot = Shoot("lab_lobby_left", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_lobby_left.png")
    shut, opened = model.left
    centred_cutout(
        shoot, "images/objects/obj_lab_lobby_left_hatch_open.png", LEFT_HATCH_OPEN, show=[opened], hide=[shut]
    )


@job
def right():
    model = build()
    right_camera()
    shoot = Shoot("lab_lobby_right", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_lobby_right.png")
    shut, opened = model.right
    centred_cutout(
        shoot,
        "images/objects/obj_lab_lobby_right_hatch_open.png",
        RIGHT_HATCH_OPEN,
        show=[opened],
        hide=[shut],
    )
