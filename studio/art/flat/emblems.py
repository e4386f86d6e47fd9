"""The game's emblems: the makers' brass seal and name for the launch, the title, the rating
star, the sunburst that turns behind the related games, and the tutorial's pointing hand."""

import math

import numpy as np

import kit
import parts

PICTURES = {}

# Where the tutorial hand's fingertip lies, from the picture's centre, in units: the tutorial
# moves the picture's centre to its press points, so the fingertip lands a little down and left.
HAND_SIZE = (130, 150)
HAND_FINGERTIP = (-22, 60)


def picture(name):
    def register(function):
        PICTURES[name] = function
        return function

    return register


@picture("objects_core/launch_logo.png")
def launch_logo():
    """The makers' seal: a milled brass disc, the name raised round a sunken band, and a compass
    star at its heart. Round, so that it turns well on the launch screen."""
    size = 300
    canvas = kit.Picture(size, size)
    c = size / 2 - 2
    outer = 140
    scallops = []
    for index in range(72):
        angle = 2 * math.pi * index / 72
        radius = outer if index % 2 == 0 else outer - 4
        scallops.append((c + radius * math.cos(angle), c + radius * math.sin(angle)))
    rim = canvas.shape(kit.polygon(scallops))
    rim = np.maximum(rim, canvas.shape(kit.circle(c, c, outer - 3)))
    canvas.shadow(rim, offset=(3, 6), softness=8, opacity=0.7)
    metal = kit.brass(*canvas.field(), seed=400, tarnish=0.35, brushed=False)
    canvas.paint(
        kit.bevel(metal * kit.sheen(*canvas.field(), 0.3, (0.35, 0.3))[..., None], rim, 16, 6, 0.6, 18), rim
    )
    band = np.clip(canvas.shape(kit.circle(c, c, 120)) - canvas.shape(kit.circle(c, c, 84)), 0, 1)
    canvas.darken(band, 0.55, colour=(0.22, 0.13, 0.05))
    canvas.darken(kit.inner_shadow(band, 6), 0.6)
    letters = kit.text_on_circle(size, size, "VELMORIA", 30, c, c, 102, 0, font=kit.SERIF_BOLD, tracking=4.5)
    parts.brass_glyph(canvas, letters, 401, depth=2.0, shadow=0.7)
    for angle in (120, 150, 180, 210, 240):
        x = c + 102 * math.sin(math.radians(angle))
        y = c - 102 * math.cos(math.radians(angle))
        star = canvas.shape(
            kit.polygon(kit.star_points(x, y, 8 if angle == 180 else 5.5, 3 if angle == 180 else 2.2))
        )
        parts.brass_glyph(canvas, star, 402, depth=1.5, shadow=0.6)
    # the heart: a raised boss with a compass star
    boss = canvas.shape(kit.circle(c, c, 78))
    canvas.paint(
        kit.bevel(kit.brass(*canvas.field(), seed=403, tarnish=0.5, brushed=False), boss, 10, 5, 0.5, 16),
        boss,
    )
    for radius in (70, 44):
        canvas.engrave(canvas.stroke(kit.circle(c, c, radius), 1.2), depth=1.0, amount=0.5)
    long_star = canvas.shape(kit.polygon(kit.star_points(c, c, 66, 13, count=4)))
    short_star = canvas.shape(kit.polygon(kit.star_points(c, c, 40, 10, count=4, turn=-45)))
    parts.brass_glyph(canvas, short_star, 404, depth=3, shadow=0.6, colour=(0.62, 0.46, 0.22))
    facets(canvas, kit.star_points(c, c, 66, 13, count=4), c, c, long_star, 405)
    canvas.rivet(c, c, 7, seed=406)
    canvas.save_png("objects_core/launch_logo.png")


def facets(canvas, points, cx, cy, mask, seed, colour=kit.BRASS):
    """Shade a star as cut metal: each point's two halves face the light differently."""
    canvas.shadow(mask, offset=(2, 3), softness=3, opacity=0.7)
    metal = kit.brass(*canvas.field(), seed=seed, colour=colour, tarnish=0.15, brushed=False)
    count = len(points)
    for index in range(count):
        a, b = points[index], points[(index + 1) % count]
        triangle = canvas.shape(kit.polygon([(cx, cy), a, b]))
        # the facet's slope points away from the centre across its middle
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        length = math.hypot(mx, my) or 1
        facing = -(mx * kit.LIGHT[0] + my * kit.LIGHT[1]) / length
        shade = 0.72 + 0.5 * facing
        canvas.paint(np.clip(metal * shade, 0, 1), triangle)
    edge = np.clip(mask - kit.grow(mask, -1.2), 0, 1)
    canvas.darken(edge, 0.35)


@picture("objects_core/launch_text.png")
def launch_text():
    """The makers' name under the seal, in raised brass capitals between two fine rules."""
    width, height = 620, 100
    canvas = kit.Picture(width, height)
    letters = canvas.text("VELMORIA", 56, width / 2, 48, font=kit.SERIF_DISPLAY_BOLD, spacing=10)
    parts.brass_glyph(canvas, letters, 410, depth=2.6, shadow=0.8, colour=(0.80, 0.62, 0.32))
    # the rules start a little clear of the lettering, wherever its ends fall
    inked = np.nonzero(letters.max(axis=0) > 0.1)[0]
    reach = max(width / 2 - inked[0] / kit.PIXELS_PER_UNIT, inked[-1] / kit.PIXELS_PER_UNIT - width / 2) + 14
    for side in (-1, 1):
        near, far = width / 2 + side * (reach + 10), width / 2 + side * (width / 2 - 6)
        rule = canvas.shape(kit.polygon([(near, 46.5), (far, 48), (near, 49.5)]))
        diamond = canvas.shape(
            kit.polygon(
                [
                    (width / 2 + side * reach, 41),
                    (width / 2 + side * (reach + 7), 48),
                    (width / 2 + side * reach, 55),
                    (width / 2 + side * (reach - 7), 48),
                ]
            )
        )
        parts.brass_glyph(canvas, np.maximum(rule, diamond), 411, depth=1.4, shadow=0.7)
    canvas.save_png("objects_core/launch_text.png")


@picture("objects_core/obj_main_menu_title.png")
def title():
    """The title: 'Velmoria' in raised brass with a dark rim so it reads over sky or stone, a
    scrolled rule beneath, and the 2 on a leather-faced medallion."""
    width, height = 800, 360
    canvas = kit.Picture(width, height)
    word = canvas.text("Velmoria", 148, width / 2, 128, font=kit.SERIF_BLACK)

    def rule_path(c):
        c.move_to(110, 236)
        c.curve_to(200, 212, 300, 250, 400, 236)
        c.curve_to(500, 222, 600, 260, 690, 236)

    rule = canvas.stroke(rule_path, 7)
    ends = np.maximum(canvas.shape(kit.circle(104, 238, 10)), canvas.shape(kit.circle(696, 234, 10)))
    ornament = np.maximum(rule, ends)
    shape_all = np.maximum(word, ornament)
    # a dark rim and a broad soft shadow keep the title legible over bright skies
    rim = kit.grow(shape_all, 5)
    canvas.paint((0.0, 0.0, 0.0), np.clip(kit.blur(rim, 14) * 1.3, 0, 1), 0.5)
    canvas.paint((0.16, 0.08, 0.03), rim, 0.95)
    gold = kit.brass(*canvas.field(), seed=420, colour=(0.86, 0.66, 0.30), tarnish=0.2)
    rows = np.linspace(0, 1, canvas.rows)[:, None, None]
    gold = gold * (1.15 - 0.35 * rows)
    canvas.emboss(word, np.clip(gold, 0, 1), depth=7, strength=7, shine=0.75, shadow=0.0, hardness=22)
    canvas.emboss(ornament, gold, depth=4, strength=6, shine=0.6, shadow=0.0)
    medallion_face = parts.medallion(canvas, width / 2, 282, 60, 421, leather=kit.LEATHER_OXBLOOD, shadow=0.8)
    del medallion_face
    two = canvas.text("2", 80, width / 2, 282, font=kit.SERIF_BLACK)
    parts.brass_glyph(canvas, two, 422, depth=3.5, shadow=0.8, colour=(0.86, 0.66, 0.30))
    canvas.save_png("objects_core/obj_main_menu_title.png")


@picture("objects_core/star.png")
def star():
    """A rating star of cut brass."""
    size = 120
    canvas = kit.Picture(size, size)
    points = kit.star_points(60, 63, 57, 24)
    mask = canvas.shape(kit.polygon(points))
    canvas.glow(mask, 4, (0.0, 0.0, 0.0), 0.35)
    facets(canvas, points, 60, 63, mask, 430, colour=(0.90, 0.70, 0.32))
    canvas.save_png("objects_core/star.png")


@picture("objects_core/spinner_1.png")
def spinner():
    """A sunburst of soft golden rays that turns slowly behind the related games."""
    size = 820
    canvas = kit.Picture(size, size)
    rows, columns = np.mgrid[0 : canvas.rows, 0 : canvas.columns].astype(np.float32)
    centre = (canvas.rows - 1) / 2
    dx, dy = columns - centre, rows - centre
    radius = np.hypot(dx, dy) / centre
    angle = np.arctan2(dy, dx)
    rays = (np.cos(angle * 16) > 0.15).astype(np.float32)
    rays = kit.blur(rays, 1.0)
    fade = np.clip(1 - radius, 0, 1) ** 0.8 * np.clip(radius * 6 - 0.3, 0, 1)
    light = rays * fade * 0.24 + np.exp(-((radius / 0.35) ** 2)) * 0.18
    colour = kit.mix(
        kit.tint(*canvas.field(), (1.0, 0.86, 0.50)),
        kit.tint(*canvas.field(), (0.95, 0.70, 0.30)),
        np.clip(radius, 0, 1),
    )
    canvas.paint(colour, np.clip(light, 0, 1))
    for index in range(32):
        a = 2 * math.pi * (index + 0.5) / 32
        x = size / 2 + 300 * math.cos(a)
        y = size / 2 + 300 * math.sin(a)
        canvas.paint((1.0, 0.88, 0.55), kit.blur(canvas.shape(kit.circle(x, y, 4.5)), 0.8), 0.35)
    canvas.save_png("objects_core/spinner_1.png")


@picture("objects_core/hand.png")
def hand():
    """The tutorial's pointing hand: an ivory hand with an inked outline and a frilled cuff, its
    index finger pointing down and a little to the left."""
    width, height = HAND_SIZE
    canvas = kit.Picture(width, height)
    cx, cy = width / 2, height / 2
    tip_x, tip_y = cx + HAND_FINGERTIP[0], cy + HAND_FINGERTIP[1]
    turn = math.radians(14)

    def pose(context):
        # drawn pointing straight down with the fingertip at the origin, then turned
        context.translate(tip_x, tip_y)
        context.rotate(turn)
        context.scale(0.85, 0.85)

    def finger(context):
        pose(context)
        kit.rounded_rectangle(-11, -92, 22, 92, 11)(context)

    def palm(context):
        pose(context)
        context.move_to(-14, -84)
        context.curve_to(-22, -100, -20, -126, 0, -132)
        context.line_to(48, -132)
        context.curve_to(64, -126, 66, -104, 60, -86)
        context.curve_to(56, -70, 40, -62, 26, -64)
        context.line_to(4, -66)
        context.close_path()

    def knuckles(context):
        pose(context)
        for index, (x, y) in enumerate(((22, -62), (38, -66), (52, -74))):
            context.new_sub_path()
            context.arc(x, y, 10 - index, 0, 2 * math.pi)

    def thumb(context):
        pose(context)
        context.move_to(-12, -118)
        context.curve_to(-30, -112, -34, -92, -24, -80)
        context.curve_to(-18, -74, -10, -78, -10, -88)
        context.close_path()

    def cuff(context):
        pose(context)
        context.move_to(-10, -126)
        context.line_to(64, -126)
        context.line_to(64, -142)
        context.line_to(-10, -142)
        context.close_path()

    def sleeve(context):
        pose(context)
        context.move_to(-14, -140)
        context.line_to(68, -140)
        context.line_to(74, -200)
        context.line_to(-20, -200)
        context.close_path()

    shapes = [canvas.shape(draw) for draw in (thumb, palm, knuckles, finger)]
    cuff_shape = canvas.shape(cuff)
    sleeve_shape = canvas.shape(sleeve)
    everything = np.maximum.reduce(shapes + [cuff_shape, sleeve_shape])
    canvas.shadow(everything, offset=(4, 6), softness=5, opacity=0.55)
    skin = kit.parchment(*canvas.field(), seed=440, colour=(0.97, 0.90, 0.78), stains=0.2)
    for mask in shapes:
        canvas.paint(kit.INK, kit.grow(mask, 2.2))
    for mask in shapes:
        canvas.paint(kit.bevel(skin, mask, 10, 2.5, 0.15, 10), mask)
    # the lines between the curled fingers and at the nail
    canvas.paint(
        kit.INK, canvas.stroke(lambda c: (pose(c), c.move_to(30, -76), c.line_to(30, -62)), 1.6), 0.8
    )
    canvas.paint(
        kit.INK, canvas.stroke(lambda c: (pose(c), c.move_to(45, -80), c.line_to(45, -68)), 1.6), 0.8
    )
    canvas.paint(
        kit.INK, canvas.stroke(lambda c: (pose(c), kit.rounded_rectangle(-6, -24, 12, 15, 5)(c)), 1.3), 0.55
    )
    canvas.paint(kit.INK, kit.grow(sleeve_shape, 2.2))
    cloth = kit.leather(*canvas.field(), colour=(0.18, 0.20, 0.30), seed=441, grain=0.6)
    canvas.paint(kit.bevel(cloth, sleeve_shape, 10, 3, 0.1), sleeve_shape)
    canvas.paint(kit.INK, kit.grow(cuff_shape, 2.2))
    linen = kit.tint(*canvas.field(), (0.95, 0.94, 0.90))
    canvas.paint(kit.bevel(linen, cuff_shape, 6, 3, 0.1), cuff_shape)
    button = canvas.shape(lambda c: (pose(c), c.arc(50, -134, 4.5, 0, 2 * math.pi)))
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=442), button, 3, 5, 0.8), button)
    canvas.save_png("objects_core/hand.png")
