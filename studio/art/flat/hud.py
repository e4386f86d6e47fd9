"""The heads-up display's pictures: corner buttons, the satchel and its bar, the map button and
the small buttons that ride on the bar."""

import math

import numpy as np

import kit
import parts

PICTURES = {}


def picture(name):
    def register(function):
        PICTURES[name] = function
        return function

    return register


def round_button(name, size, glyph, seed, leather=kit.LEATHER_BROWN, glyph_scale=0.62):
    """A medallion button with a brass glyph; `glyph(x, y, size)` gives the glyph's mask."""
    canvas = kit.Picture(size, size)
    radius = size / 2 - size * 0.05
    centre = size / 2 - size * 0.015
    parts.medallion(canvas, centre, centre, radius, seed, leather=leather)
    mask = glyph(canvas, centre, centre, radius * 2 * (1 - 0.2) * glyph_scale)
    parts.brass_glyph(canvas, mask, seed + 11, depth=size * 0.03)
    canvas.save_png(name)


@picture("hud/hud_btn_back.png")
def back_button():
    round_button(
        "hud/hud_btn_back.png", 110, lambda c, x, y, s: c.shape(parts.glyph_arrow_back(x, y, s)), 101
    )


@picture("hud/hud_btn_close.png")
def close_button():
    round_button(
        "hud/hud_btn_close.png",
        90,
        lambda c, x, y, s: c.shape(parts.glyph_cross(x, y, s)),
        102,
        leather=kit.LEATHER_OXBLOOD,
        glyph_scale=0.7,
    )


@picture("hud/hud_btn_reset.png")
def reset_button():
    round_button(
        "hud/hud_btn_reset.png",
        110,
        lambda c, x, y, s: c.shape(parts.glyph_circle_arrow(x, y, s)),
        103,
        leather=kit.LEATHER_GREEN,
        glyph_scale=0.7,
    )


@picture("hud/hud_btn_settings.png")
def menu_button():
    import cairo

    def gear(canvas, x, y, size):
        return canvas.shape(parts.glyph_gear(x, y, size), fill_rule=cairo.FILL_RULE_EVEN_ODD)

    round_button("hud/hud_btn_settings.png", 120, gear, 104, glyph_scale=0.72)


def hints_glyph(canvas, x, y, size):
    hook, dot, line = parts.glyph_question(x, y, size)
    return parts.stroked_glyph(canvas, hook, dot, line)


def postcard_glyph(canvas, x, y, size):
    """A postcard with a stamp and address lines, cut out of the brass."""
    import cairo

    s = size / 100

    def draw(context):
        kit.rounded_rectangle(x - 46 * s, y - 31 * s, 92 * s, 62 * s, 5 * s)(context)

    card = canvas.shape(draw)
    holes = canvas.shape(kit.rounded_rectangle(x + 14 * s, y - 22 * s, 22 * s, 24 * s, 2 * s))
    stamp = canvas.shape(kit.rounded_rectangle(x + 18 * s, y - 18 * s, 14 * s, 16 * s, 1 * s))
    lines = np.zeros_like(card)
    for row in (10, 22):
        lines = np.maximum(
            lines, canvas.shape(kit.rounded_rectangle(x + 4 * s, y + row * s - 2.5 * s, 34 * s, 5 * s, 2 * s))
        )
    divider = canvas.shape(kit.rounded_rectangle(x - 3 * s, y - 22 * s, 4 * s, 46 * s, 2 * s))
    scribble = canvas.stroke(
        lambda c: (
            c.move_to(x - 36 * s, y - 10 * s),
            c.line_to(x - 14 * s, y - 10 * s),
            c.move_to(x - 36 * s, y + 2 * s),
            c.line_to(x - 10 * s, y + 2 * s),
            c.move_to(x - 36 * s, y + 14 * s),
            c.line_to(x - 18 * s, y + 14 * s),
        ),
        5 * s,
    )
    del cairo
    return np.clip(card - holes - lines - divider - scribble + stamp, 0, 1)


def bar_button(name, glyph, seed, leather):
    canvas = kit.Picture(76, 76)
    parts.medallion(canvas, 37, 37, 35, seed, leather=leather, rim=0.18, shadow=0.7)
    mask = glyph(canvas, 37, 37, 42)
    parts.brass_glyph(canvas, mask, seed + 5, depth=2.2)
    canvas.save_png(name)


@picture("hud/hud_btn_hints.png")
def hints_button():
    bar_button("hud/hud_btn_hints.png", hints_glyph, 111, kit.LEATHER_GREEN)


@picture("hud/hud_btn_camera.png")
def camera_button():
    """The camera button: a little leather and brass camera seen from the front. The bar holds
    it lower than its neighbours (it rests with its centre 10 units above the screen's foot), so
    it is drawn short enough to stand whole in the bar."""
    width, height = 80, 62
    canvas = kit.Picture(width, height)
    body = canvas.shape(kit.rounded_rectangle(4, 14, 70, 44, 8))
    top = np.maximum(
        canvas.shape(kit.rounded_rectangle(12, 5, 22, 14, 3)),
        canvas.shape(kit.rounded_rectangle(52, 8, 12, 10, 2)),
    )
    canvas.shadow(np.maximum(body, top), offset=(1.5, 3), softness=3, opacity=0.75)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=112), top, 4, 5, 0.7, 18), top)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=113, tarnish=0.4), body, 8, 5, 0.5, 16), body)
    hide = canvas.shape(kit.rounded_rectangle(6, 24, 66, 28, 4))
    canvas.paint(
        kit.bevel(kit.leather(*canvas.field(), colour=(0.20, 0.11, 0.07), seed=114), hide, 4, 3, 0.1), hide
    )
    window = canvas.shape(kit.rounded_rectangle(12, 17, 14, 8, 2))
    canvas.paint((0.12, 0.18, 0.22), window)
    canvas.lighten(canvas.shape(kit.rounded_rectangle(13, 18, 5, 3, 1)), 0.5)
    barrel = canvas.shape(kit.circle(42, 37, 19))
    canvas.shadow(barrel, offset=(1, 2), softness=2, opacity=0.7)
    canvas.paint(
        kit.bevel(kit.brass(*canvas.field(), seed=115, brushed=False), barrel, 6, 6, 0.8, 18), barrel
    )
    lens = canvas.shape(kit.circle(42, 37, 12.5))
    rows = np.linspace(0, 1, canvas.rows)[:, None, None]
    glass = np.broadcast_to(
        0.10 + 0.25 * (1 - rows) * np.array([0.6, 0.8, 1.0]), (canvas.rows, canvas.columns, 3)
    )
    canvas.paint(glass.astype(np.float32), lens)
    canvas.darken(kit.inner_shadow(lens, 4), 0.7)
    canvas.lighten(canvas.shape(kit.circle(37.5, 32.5, 3.2)), 0.85, colour=(1.0, 1.0, 1.0))
    canvas.lighten(canvas.stroke(lambda c: c.arc(42, 37, 8, math.radians(20), math.radians(80)), 1.2), 0.35)
    canvas.save_png("hud/hud_btn_camera.png")


@picture("hud/hud_btn_postcard.png")
def postcard_button():
    bar_button("hud/hud_btn_postcard.png", postcard_glyph, 113, kit.LEATHER_OXBLOOD)


@picture("hud/hud_camera_count_bubble.png")
def camera_count_bubble():
    """A red enamel disc in a brass bezel; the count is set over it in white."""
    canvas = kit.Picture(34, 34)
    disc = canvas.shape(kit.circle(16.5, 16.5, 15.5))
    canvas.shadow(disc, offset=(0.8, 1.2), softness=1.5, opacity=0.7)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=120), disc, 3, 6, 0.6, 20), disc)
    enamel = canvas.shape(kit.circle(16.5, 16.5, 12.5))
    red = (
        kit.tint(*canvas.field(), (0.62, 0.07, 0.05))
        * kit.sheen(*canvas.field(), 0.6, (0.35, 0.3))[..., None]
    )
    canvas.paint(kit.bevel(red, enamel, 8, 2.5, 0.55, 40), enamel)
    canvas.save_png("hud/hud_camera_count_bubble.png")


@picture("hud/hud_items_holder.png")
def items_holder():
    """The satchel bar: a stitched leather strap under a brass rail, with five sunken wells for
    the items and room at the left for the three bar buttons."""
    width, height = 1024, 110
    canvas = kit.Picture(width, height)
    strap = canvas.shape(kit.rounded_rectangle(-20, 12, width + 40, height, 14))
    canvas.shadow(strap, offset=(0, -4), softness=8, opacity=0.55)
    hide = kit.leather(*canvas.field(), colour=(0.33, 0.18, 0.10), seed=130)
    canvas.paint(kit.bevel(hide, strap, 10, 3, 0.08, 10), strap)
    canvas.stitches(lambda c: (c.move_to(0, 30), c.line_to(width, 30)), line_width=1.6, length=7, gap=4.5)
    canvas.stitches(lambda c: (c.move_to(0, 102), c.line_to(width, 102)), line_width=1.6, length=7, gap=4.5)
    rail = canvas.shape(kit.rounded_rectangle(-10, 6, width + 20, 14, 5))
    canvas.shadow(rail, offset=(0, 3), softness=3, opacity=0.6)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=131), rail, 7, 6, 0.7, 20), rail)
    for rivet_x in range(24, width, 80):
        canvas.rivet(rivet_x, 13, 3.0, seed=132)
    centre = width / 2
    # the item wells, at the five slots
    for slot in range(5):
        x = centre - 100 + 100 * slot
        well = canvas.shape(kit.rounded_rectangle(x - 44, 59 - 42, 88, 84, 9))
        frame = kit.grow(well, 4) - well
        canvas.paint(
            kit.bevel(
                kit.brass(*canvas.field(), seed=140 + slot, tarnish=0.6), kit.grow(well, 4), 4, 5, 0.5, 20
            ),
            np.clip(frame, 0, 1),
        )
        canvas.darken(well, 0.55, colour=(0.06, 0.03, 0.02))
        canvas.darken(kit.inner_shadow(well, 8), 0.8)
    # the page arrows' seats
    for seat_x in (centre - 176, centre + 376):
        seat = canvas.shape(kit.circle(seat_x, 59, 26))
        canvas.darken(kit.inner_shadow(seat, 6), 0.6)
        canvas.darken(seat, 0.25)
    canvas.save_png("hud/hud_items_holder.png")


def page_arrow(name, direction, seed):
    canvas = kit.Picture(46, 64)
    mask = canvas.shape(parts.glyph_chevron(23 - direction * 2, 31, 56, direction))
    metal = kit.brass(*canvas.field(), seed=seed, tarnish=0.3)
    canvas.emboss(mask, metal, depth=4, strength=8, shine=0.8, shadow=0.75)
    canvas.save_png(name)


@picture("hud/hud_btn_left.png")
def left_arrow():
    page_arrow("hud/hud_btn_left.png", -1, 150)


@picture("hud/hud_btn_right.png")
def right_arrow():
    page_arrow("hud/hud_btn_right.png", 1, 151)


@picture("hud/hud_item_border.png")
def item_border():
    """The selection border: a bright brass frame with a warm glow that says 'in hand'."""
    canvas = kit.Picture(100, 96)
    outer = canvas.shape(kit.rounded_rectangle(4, 4, 92, 88, 11))
    inner = canvas.shape(kit.rounded_rectangle(10, 10, 80, 76, 7))
    frame = np.clip(outer - inner, 0, 1)
    canvas.glow(frame, 3, (1.0, 0.82, 0.35), 0.8)
    metal = kit.brass(*canvas.field(), seed=160, colour=(0.95, 0.76, 0.38), tarnish=0.1)
    canvas.paint(kit.bevel(metal, frame, 4, 7, 0.9, 16), frame)
    canvas.save_png("hud/hud_item_border.png")


@picture("hud/hud_item_added_flash.png")
def item_added_flash():
    """A star of soft light that turns over a slot as an item arrives (also a lamp's burst)."""
    size = 170
    canvas = kit.Picture(size, size)
    rows, columns = np.mgrid[0 : canvas.rows, 0 : canvas.columns].astype(np.float32)
    centre = (canvas.rows - 1) / 2
    dx, dy = columns - centre, rows - centre
    radius = np.hypot(dx, dy) / centre
    angle = np.arctan2(dy, dx)
    rays = np.clip(np.cos(angle * 4), 0, 1) ** 18 * np.clip(1 - radius, 0, 1) ** 1.3
    thin = np.clip(np.cos(angle * 4 + math.pi / 4), 0, 1) ** 40 * np.clip(1 - radius * 1.3, 0, 1) ** 1.5 * 0.7
    core = np.exp(-((radius / 0.16) ** 2))
    halo = np.exp(-((radius / 0.42) ** 2)) * 0.45
    light = np.clip(rays + thin + core + halo, 0, 1)
    colour = kit.mix(
        kit.tint(*canvas.field(), (1.0, 0.80, 0.40)),
        kit.tint(*canvas.field(), (1.0, 0.98, 0.90)),
        core + rays * 0.4,
    )
    canvas.paint(colour, light)
    canvas.save_png("hud/hud_item_added_flash.png")


def corner_shadow(name, flip):
    """A soft dark cloud behind a corner button, so it reads over a bright room; the picture is
    centred on the button and leans towards the screen's corner."""
    width, height = 240, 210
    canvas = kit.Picture(width, height)
    rows, columns = np.mgrid[0 : canvas.rows, 0 : canvas.columns].astype(np.float32)
    cx = canvas.columns * (0.44 if flip else 0.56)
    cy = canvas.rows * 0.56
    distance = np.hypot((columns - cx) / (canvas.columns * 0.42), (rows - cy) / (canvas.rows * 0.44))
    alpha = np.clip(1 - distance, 0, 1) ** 1.6 * 0.7
    canvas.paint((0.03, 0.02, 0.01), alpha)
    canvas.save_png(name)


@picture("hud/hud_bg_shadow_left.png")
def shadow_left():
    corner_shadow("hud/hud_bg_shadow_left.png", flip=True)


@picture("hud/hud_bg_shadow_right.png")
def shadow_right():
    corner_shadow("hud/hud_bg_shadow_right.png", flip=False)


def satchel(name, opened):
    """The satchel: a leather bag with a buckled flap; opened, the flap is thrown back behind it
    and a scroll and a brass key show at its mouth."""
    size = 112
    canvas = kit.Picture(size, size)
    body = canvas.shape(kit.rounded_rectangle(14, 40, 84, 62, 12))
    strap = canvas.stroke(lambda c: (c.move_to(22, 44), c.curve_to(22, 4, 90, 4, 90, 44)), 7)
    if opened:

        def flap_draw(c):
            c.move_to(16, 46)
            c.line_to(10, 14)
            c.curve_to(10, 6, 16, 4, 24, 4)
            c.line_to(88, 4)
            c.curve_to(96, 4, 102, 6, 102, 14)
            c.line_to(96, 46)
            c.close_path()

        flap = canvas.shape(flap_draw)
        canvas.shadow(np.maximum(np.maximum(body, strap), flap), offset=(2, 4), softness=4, opacity=0.7)
        underside = kit.leather(*canvas.field(), colour=(0.56, 0.38, 0.22), seed=172, grain=0.7)
        canvas.paint(kit.bevel(underside, flap, 8, 3, 0.06), flap)
        canvas.darken(kit.blur(canvas.shape(kit.rounded_rectangle(14, 34, 84, 16, 6)), 3), 0.5)
        canvas.stitches(
            lambda c: (
                c.move_to(19, 42),
                c.line_to(15, 16),
                c.curve_to(15, 11, 19, 9, 25, 9),
                c.line_to(87, 9),
                c.curve_to(93, 9, 97, 11, 97, 16),
                c.line_to(93, 42),
            ),
            line_width=1.1,
            length=4,
            gap=2.6,
        )
    else:
        canvas.shadow(np.maximum(body, strap), offset=(2, 4), softness=4, opacity=0.7)
    canvas.paint(
        kit.bevel(kit.leather(*canvas.field(), colour=(0.30, 0.16, 0.08), seed=171), strap, 4, 3, 0.1, 10),
        strap,
    )
    hide = kit.leather(*canvas.field(), colour=(0.50, 0.29, 0.14), seed=170)
    hide = hide * kit.sheen(*canvas.field(), 0.35, (0.35, 0.45))[..., None]
    if opened:
        mouth = canvas.shape(lambda c: kit.rounded_rectangle(16, 36, 80, 22, 10)(c))
        canvas.paint((0.07, 0.035, 0.02), mouth)
        scroll = canvas.shape(
            lambda c: (
                c.translate(46, 40),
                c.rotate(math.radians(-24)),
                kit.rounded_rectangle(-7, -30, 14, 40, 5)(c),
            )
        )
        canvas.paint(
            kit.bevel(kit.parchment(*canvas.field(), seed=176, stains=0.4), scroll, 6, 3, 0.2), scroll
        )
        canvas.paint(
            (0.55, 0.42, 0.26),
            canvas.stroke(
                lambda c: (
                    c.translate(46, 40),
                    c.rotate(math.radians(-24)),
                    c.move_to(-7, -22),
                    c.line_to(7, -22),
                ),
                1.2,
            ),
            0.8,
        )
        ring = canvas.stroke(kit.circle(70, 30, 7), 3.2)
        bit = canvas.stroke(lambda c: (c.move_to(66, 36), c.line_to(60, 50)), 3.2)
        key = np.maximum(ring, bit)
        canvas.shadow(key, offset=(1, 1.5), softness=1.5, opacity=0.6)
        canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=175), key, 2.5, 6, 0.9, 18), key)
        front = canvas.shape(
            lambda c: (
                c.move_to(14, 50),
                c.curve_to(40, 56, 72, 56, 98, 50),
                c.line_to(98, 90),
                c.curve_to(98, 97, 93, 102, 86, 102),
                c.line_to(26, 102),
                c.curve_to(19, 102, 14, 97, 14, 90),
                c.close_path(),
            )
        )
        canvas.paint(kit.bevel(hide, front, 10, 3, 0.12, 10), front)
        canvas.stitches(
            lambda c: (
                c.move_to(19, 57),
                c.curve_to(42, 62, 70, 62, 93, 57),
                c.line_to(93, 90),
                c.curve_to(93, 94, 90, 97, 86, 97),
                c.line_to(26, 97),
                c.curve_to(22, 97, 19, 94, 19, 90),
                c.close_path(),
            ),
            line_width=1.1,
            length=4,
            gap=2.6,
        )
        canvas.lighten(
            canvas.stroke(lambda c: (c.move_to(16, 51), c.curve_to(40, 57, 72, 57, 96, 51)), 1.6), 0.35
        )
    else:
        canvas.paint(kit.bevel(hide, body, 12, 3, 0.12, 10), body)
        canvas.stitches(kit.rounded_rectangle(19, 45, 74, 52, 9), line_width=1.1, length=4, gap=2.6)
        flap = canvas.shape(
            lambda c: (
                c.move_to(12, 42),
                c.line_to(100, 42),
                c.line_to(100, 62),
                c.curve_to(100, 80, 70, 84, 56, 84),
                c.curve_to(42, 84, 12, 80, 12, 62),
                c.close_path(),
            )
        )
        canvas.shadow(flap, offset=(0, 3), softness=3, opacity=0.6)
        flap_hide = kit.leather(*canvas.field(), colour=(0.44, 0.25, 0.12), seed=172)
        canvas.paint(
            kit.bevel(flap_hide * kit.sheen(*canvas.field(), 0.4, (0.3, 0.4))[..., None], flap, 8, 3, 0.12),
            flap,
        )
        canvas.stitches(
            lambda c: (
                c.move_to(17, 46),
                c.line_to(95, 46),
                c.line_to(95, 62),
                c.curve_to(95, 76, 68, 79, 56, 79),
                c.curve_to(44, 79, 17, 76, 17, 62),
                c.close_path(),
            ),
            line_width=1.1,
            length=4,
            gap=2.6,
        )
        tongue = canvas.shape(kit.rounded_rectangle(50, 62, 12, 34, 3))
        canvas.paint(
            kit.bevel(kit.leather(*canvas.field(), colour=(0.30, 0.16, 0.08), seed=173), tongue, 3, 3, 0.1),
            tongue,
        )
        buckle = canvas.stroke(kit.rounded_rectangle(46, 72, 20, 16, 3), 3.2)
        canvas.shadow(buckle, offset=(1, 1.5), softness=1.5, opacity=0.7)
        canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=174), buckle, 2.5, 6, 0.9, 18), buckle)
    canvas.save_png(name)


@picture("hud/hud_satchel_closed.png")
def satchel_closed():
    satchel("hud/hud_satchel_closed.png", opened=False)


@picture("hud/hud_satchel_open.png")
def satchel_open():
    satchel("hud/hud_satchel_open.png", opened=True)


@picture("hud/hud_map.png")
def map_button():
    """The map button: a folded chart with a dotted route and a red cross, on a brass pin."""
    size = 86
    canvas = kit.Picture(size, size)
    panels = [
        [(8, 20), (32, 12), (32, 72), (8, 80)],
        [(32, 12), (54, 20), (54, 80), (32, 72)],
        [(54, 20), (78, 12), (78, 72), (54, 80)],
    ]
    sheet = np.zeros((canvas.rows, canvas.columns), np.float32)
    for points in panels:
        sheet = np.maximum(sheet, canvas.shape(kit.polygon(points)))
    canvas.shadow(sheet, offset=(2, 4), softness=4, opacity=0.75)
    paper = kit.parchment(*canvas.field(), seed=180, stains=0.8)
    for index, points in enumerate(panels):
        panel = canvas.shape(kit.polygon(points))
        shade = (1.0, 0.80, 0.93)[index]
        canvas.paint(kit.bevel(paper * shade, panel, 3, 2, 0.05, 8), panel)
    coast = canvas.stroke(
        lambda c: (c.move_to(14, 58), c.curve_to(22, 40, 34, 62, 44, 44), c.curve_to(52, 30, 62, 50, 72, 30)),
        2.0,
    )
    canvas.engrave(coast, depth=1.0, colour=(0.35, 0.24, 0.12), amount=0.3)
    route = canvas.stroke(
        lambda c: (c.move_to(16, 70), c.curve_to(30, 62, 40, 70, 50, 58), c.curve_to(56, 50, 60, 46, 64, 40)),
        2.4,
        dash=[3.0, 3.5],
    )
    canvas.paint((0.30, 0.16, 0.08), route, 0.85)
    cross = canvas.shape(parts.glyph_cross(66, 34, 20))
    canvas.paint((0.70, 0.10, 0.06), cross)
    canvas.rivet(43, 17, 4.2, seed=181)
    canvas.save_png("hud/hud_map.png")


@picture("hud/hud_btn_postcard_large.png")
def postcard_large():
    """The postcard button of the postcard dialog: a card with a little harbour view, a stamp, a
    postmark and address lines. Three of them, turned, make the 'my postcards' stack."""
    width, height = 200, 138
    canvas = kit.Picture(width, height)
    card = canvas.shape(kit.rounded_rectangle(5, 4, 188, 126, 5))
    canvas.shadow(card, offset=(2, 4), softness=4, opacity=0.6)
    canvas.paint(kit.bevel(kit.parchment(*canvas.field(), seed=190, stains=0.7), card, 4, 2, 0.05), card)
    # the view, on the left half
    view = canvas.shape(kit.rounded_rectangle(14, 14, 86, 106, 3))
    rows = np.linspace(0, 1, canvas.rows)[:, None, None]
    sky = (1 - rows) * np.array([0.55, 0.72, 0.80]) + rows * np.array([0.93, 0.85, 0.66])
    canvas.paint(np.broadcast_to(sky, (canvas.rows, canvas.columns, 3)).astype(np.float32), view)
    sea = canvas.shape(kit.rounded_rectangle(14, 78, 86, 42, 3)) * view
    canvas.paint((0.20, 0.42, 0.52), sea)
    hill = (
        canvas.shape(
            lambda c: (
                c.move_to(14, 84),
                c.curve_to(30, 56, 52, 60, 64, 80),
                c.line_to(14, 86),
                c.close_path(),
            )
        )
        * view
    )
    canvas.paint((0.32, 0.44, 0.22), hill)
    tower = canvas.shape(kit.rounded_rectangle(72, 40, 9, 44, 1)) * view
    canvas.paint((0.93, 0.90, 0.82), tower)
    canvas.paint((0.62, 0.16, 0.10), canvas.shape(kit.polygon([(70, 41), (83, 41), (76.5, 32)])) * view)
    canvas.paint((1.0, 0.88, 0.45), canvas.shape(kit.circle(40, 34, 8)) * view, 0.9)
    canvas.darken(kit.inner_shadow(view, 3), 0.4)
    # the stamp, the postmark and the address
    stamp = canvas.shape(kit.rounded_rectangle(150, 14, 32, 38, 2))
    perforation = np.zeros_like(stamp)
    for step in range(9):
        for x, y in (
            (150 + step * 4, 14),
            (150 + step * 4, 52),
            (150, 14 + step * 4.5),
            (182, 14 + step * 4.5),
        ):
            perforation = np.maximum(perforation, canvas.shape(kit.circle(x, y, 1.3)))
    canvas.paint((0.62, 0.16, 0.12), np.clip(stamp - perforation, 0, 1))
    canvas.paint((0.95, 0.88, 0.70), canvas.shape(kit.circle(166, 32, 8)), 0.8)
    postmark = canvas.stroke(kit.circle(146, 46, 14), 1.6)
    canvas.paint(kit.INK, postmark, 0.55)
    for offset in (-5, 0, 5):
        canvas.paint(
            kit.INK,
            canvas.stroke(
                lambda c, o=offset: (
                    c.move_to(118, 46 + o),
                    c.curve_to(124, 42 + o, 130, 50 + o, 136, 46 + o),
                ),
                1.3,
            ),
            0.5,
        )
    divider = canvas.stroke(lambda c: (c.move_to(108, 20), c.line_to(108, 118)), 1.2)
    canvas.paint(kit.INK, divider, 0.5)
    for y in (78, 94, 110):
        canvas.paint(kit.INK, canvas.stroke(lambda c, y=y: (c.move_to(116, y), c.line_to(184, y)), 1.2), 0.55)
    scrawl = canvas.stroke(
        lambda c: (
            c.move_to(118, 74),
            c.curve_to(126, 64, 130, 80, 138, 70),
            c.curve_to(146, 62, 150, 78, 160, 70),
        ),
        1.6,
    )
    canvas.paint((0.14, 0.12, 0.30), scrawl, 0.8)
    canvas.save_png("hud/hud_btn_postcard_large.png")
