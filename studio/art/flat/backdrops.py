"""The backdrops of the screens outside play: the settings' writing desk, the postcard
gallery's table and the tutorial's tooled leather (which the related games share). Each keeps
its middle calm and dark enough for white type, and its edges free of anything that matters,
since wide screens crop the top and the foot."""

import math

import numpy as np

import kit

PICTURES = {}
WIDTH, HEIGHT = 1024, 768
GOLD_LEAF = (0.80, 0.64, 0.30)


def picture(name):
    def register(function):
        PICTURES[name] = function
        return function

    return register


def vignette(canvas, strength=0.55):
    rows = np.linspace(-1, 1, canvas.rows)[:, None]
    columns = np.linspace(-1, 1, canvas.columns)[None, :]
    distance = np.sqrt((columns * 0.9) ** 2 + (rows * 1.0) ** 2)
    canvas.darken(np.clip(distance - 0.45, 0, 1) ** 1.4, strength, colour=(0.0, 0.0, 0.0))


def fleuron(canvas, x, y, size, turn=0):
    """A small tooled flower of four petals round a diamond, pressed in gold."""
    mask = np.zeros(canvas.field(), np.float32)
    for index in range(4):
        angle = math.radians(turn + 90 * index)
        px, py = x + math.cos(angle) * size * 0.55, y + math.sin(angle) * size * 0.55
        mask = np.maximum(mask, canvas.shape(kit.circle(px, py, size * 0.3)))
    mask = np.maximum(
        mask,
        canvas.shape(kit.polygon(kit.star_points(x, y, size * 1.2, size * 0.25, count=4, turn=turn - 45))),
    )
    canvas.engrave(mask, depth=1.4, colour=GOLD_LEAF, amount=0.35, light=0.3)


def tooled_border(canvas, inset, radius=18, double=True):
    """Gold tooled rules round the panel, the way a bookbinder finishes a leather cover."""
    for index, gap in enumerate((0, 9) if double else (0,)):
        rule = canvas.stroke(
            kit.rounded_rectangle(
                inset + gap,
                inset + gap,
                WIDTH - 2 * (inset + gap),
                HEIGHT - 2 * (inset + gap),
                max(radius - gap, 2),
            ),
            2.4 if index == 0 else 1.3,
        )
        canvas.engrave(rule, depth=1.2, colour=GOLD_LEAF, amount=0.3, light=0.35)
    for x, y in (
        (inset + 28, inset + 28),
        (WIDTH - inset - 28, inset + 28),
        (inset + 28, HEIGHT - inset - 28),
        (WIDTH - inset - 28, HEIGHT - inset - 28),
    ):
        fleuron(canvas, x, y, 11, turn=45)


@picture("scenes_core/scene_settings.jpg")
def settings_backdrop():
    """A writing desk: a green leather inlay with gold tooling in a mahogany frame, brass
    corner pieces, and a compass rose blind-pressed into the leather."""
    canvas = kit.Picture(WIDTH, HEIGHT, background=(0.2, 0.1, 0.05))
    timber = kit.wood(*canvas.field(), seed=500, colour=(0.32, 0.13, 0.07))
    canvas.paint(timber, np.ones(canvas.field(), np.float32))
    inlay = canvas.shape(kit.rounded_rectangle(40, 40, WIDTH - 80, HEIGHT - 80, 14))
    hide = kit.leather(*canvas.field(), colour=(0.14, 0.21, 0.15), seed=501, grain=1.6)
    hide = hide * kit.sheen(*canvas.field(), 0.35, (0.35, 0.35))[..., None]
    canvas.paint(hide, inlay)
    canvas.darken(kit.inner_shadow(inlay, 10), 0.7)
    lip = np.clip(kit.grow(inlay, 4) - inlay, 0, 1)
    canvas.lighten(lip * (kit.shift(inlay, 3, 3) > 0.5), 0.25)
    tooled_border(canvas, 58)
    # a compass rose blind-pressed (without gold) under the sliders
    cx, cy = 460, 384
    rose = canvas.shape(kit.polygon(kit.star_points(cx, cy, 230, 40, count=4)))
    rose = np.maximum(rose, canvas.shape(kit.polygon(kit.star_points(cx, cy, 150, 34, count=4, turn=-45))))
    ring = np.maximum(canvas.stroke(kit.circle(cx, cy, 170), 3), canvas.stroke(kit.circle(cx, cy, 182), 1.4))
    canvas.engrave(np.maximum(rose * 0.5, ring), depth=2.0, amount=0.35, light=0.12)
    # brass corner pieces on the frame
    for x, y, turn in ((0, 0, 0), (WIDTH, 0, 90), (WIDTH, HEIGHT, 180), (0, HEIGHT, 270)):
        angle = math.radians(turn)

        def corner(context, x=x, y=y, angle=angle):
            context.translate(x, y)
            context.rotate(angle)
            context.move_to(0, 0)
            context.line_to(96, 0)
            context.curve_to(80, 18, 62, 30, 52, 52)
            context.curve_to(30, 62, 18, 80, 0, 96)
            context.close_path()

        piece = canvas.shape(corner)
        canvas.shadow(piece, offset=(3, 5), softness=5, opacity=0.6)
        canvas.paint(
            kit.bevel(kit.brass(*canvas.field(), seed=502 + turn, tarnish=0.6), piece, 10, 5, 0.5, 16), piece
        )
        inward_x = x + (26 if x == 0 else -26)
        inward_y = y + (26 if y == 0 else -26)
        canvas.rivet(inward_x, inward_y, 5, seed=503)
    vignette(canvas, 0.45)
    canvas.save_jpg("scenes_core/scene_settings.jpg")


def postmark(canvas, x, y, radius, turn, seed):
    """A faded postmark: a double ring and wavy cancellation lines."""
    ink = np.maximum(
        canvas.stroke(kit.circle(x, y, radius), 2.4), canvas.stroke(kit.circle(x, y, radius * 0.72), 1.4)
    )
    for index in range(4):
        offset = (index - 1.5) * radius * 0.28
        angle = math.radians(turn)
        start_x = x + radius * 1.1 * math.cos(angle) - offset * math.sin(angle)
        start_y = y + radius * 1.1 * math.sin(angle) + offset * math.cos(angle)

        def wave(context, sx=start_x, sy=start_y, angle=angle):
            context.move_to(sx, sy)
            for step in range(1, 9):
                px = sx + step * radius * 0.3 * math.cos(angle)
                py = sy + step * radius * 0.3 * math.sin(angle) + (4 if step % 2 else -4)
                context.line_to(px, py)

        ink = np.maximum(ink, canvas.stroke(wave, 1.8))
    wear = kit.noise(*canvas.field(), 6, seed, 2)
    return ink * (wear > 0.35)


@picture("scenes_core/scene_postcards.jpg")
def postcards_backdrop():
    """The gallery's table: dark walnut with the faint marks of posted cards along its edges."""
    canvas = kit.Picture(WIDTH, HEIGHT, background=(0.15, 0.08, 0.04))
    timber = kit.wood(*canvas.field(), seed=510, colour=(0.24, 0.13, 0.07))
    # planks: a dark seam every 192 units
    canvas.paint(timber, np.ones(canvas.field(), np.float32))
    for y in range(0, HEIGHT + 1, 192):
        seam = canvas.stroke(lambda c, y=y: (c.move_to(0, y), c.line_to(WIDTH, y)), 2.5)
        canvas.darken(kit.blur(seam, 1.0), 0.8, colour=(0.02, 0.01, 0.0))
        canvas.lighten(kit.shift(seam, 0, 2) * (1 - seam), 0.08)
    # postmarks and stamp outlines, left and right of the cards
    marks = [
        (62, 170, 40, -20),
        (960, 120, 34, 15),
        (70, 520, 36, 10),
        (958, 610, 42, -12),
        (40, 690, 30, 25),
        (980, 380, 30, -5),
    ]
    for index, (x, y, radius, turn) in enumerate(marks):
        canvas.paint((0.62, 0.52, 0.38), postmark(canvas, x, y, radius, turn, 511 + index), 0.22)
    for x, y, turn in ((42, 330, 8), (985, 250, -10), (990, 500, 6)):

        def stamp(context, x=x, y=y, turn=turn):
            context.translate(x, y)
            context.rotate(math.radians(turn))
            kit.rounded_rectangle(-22, -28, 44, 56, 2)(context)

        outline = canvas.stroke(stamp, 1.6, dash=[3, 2])
        canvas.paint((0.62, 0.52, 0.38), outline, 0.2)
    vignette(canvas, 0.55)
    canvas.save_jpg("scenes_core/scene_postcards.jpg")


@picture("scenes_core/scene_howtoplay.jpg")
def howtoplay_backdrop():
    """Tooled oxblood leather, like the cover of a good book: a gold double rule, corner
    flowers and a blind-pressed medallion in the middle, behind the pages."""
    canvas = kit.Picture(WIDTH, HEIGHT, background=(0.2, 0.05, 0.04))
    hide = kit.leather(*canvas.field(), colour=(0.34, 0.09, 0.07), seed=520, grain=1.6)
    hide = hide * kit.sheen(*canvas.field(), 0.4, (0.4, 0.35))[..., None]
    canvas.paint(hide, np.ones(canvas.field(), np.float32))
    tooled_border(canvas, 34, radius=6)
    cx, cy = WIDTH / 2, HEIGHT / 2
    medallion = np.zeros(canvas.field(), np.float32)
    for radius, line in ((300, 3), (286, 1.4), (180, 1.4)):
        medallion = np.maximum(medallion, canvas.stroke(kit.circle(cx, cy, radius), line))
    for index in range(24):
        angle = 2 * math.pi * index / 24
        x, y = cx + 243 * math.cos(angle), cy + 243 * math.sin(angle)
        medallion = np.maximum(
            medallion,
            canvas.shape(kit.polygon(kit.star_points(x, y, 16, 5, count=4, turn=math.degrees(angle)))),
        )
    canvas.engrave(medallion, depth=2.0, amount=0.35, light=0.12)
    for x in (cx - 380, cx + 380):
        fleuron(canvas, x, cy, 13)
    # a thin gold rule under the title and over the dots, where wide screens still show them
    for y in (142, 628):
        rule = canvas.stroke(lambda c, y=y: (c.move_to(cx - 300, y), c.line_to(cx + 300, y)), 1.4)
        canvas.engrave(rule, depth=1.0, colour=GOLD_LEAF, amount=0.3, light=0.3)
        for side in (-1, 1):
            fleuron(canvas, cx + side * 312, y, 6)
    vignette(canvas, 0.5)
    canvas.save_jpg("scenes_core/scene_howtoplay.jpg")
