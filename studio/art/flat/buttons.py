"""The front end's buttons: the main menu's lettered plaques and banners, the social medallions,
the postcard tools, the settings' radio buttons and sliders."""

import math

import cairo
import numpy as np

import kit
import parts

PICTURES = {}


def picture(name):
    def register(function):
        PICTURES[name] = function
        return function

    return register


# --- lettered plaques ------------------------------------------------------------------------


def lettered_plaque(name, words, width, height, size, seed):
    """A brass plaque with its word engraved and filled with dark brown, the same brown as the
    type that stands in for it in other languages."""
    canvas = kit.Picture(width, height)
    parts.plaque(canvas, width / 2 - 1, height / 2 - 2, width - 8, height - 10, seed, radius=12)
    letters = canvas.text(words, size, width / 2 - 1, height / 2 - 2, font=kit.SERIF_BOLD)
    canvas.engrave(letters, depth=2.4, colour=kit.ENGRAVING_BROWN, amount=0.5, light=0.45)
    for side in (-1, 1):
        x = width / 2 - 1 + side * (width / 2 - 26)
        leaf = canvas.shape(
            kit.polygon(
                [(x - 7, height / 2 - 2), (x, height / 2 - 9), (x + 7, height / 2 - 2), (x, height / 2 + 5)]
            )
        )
        canvas.engrave(leaf, depth=1.6, colour=kit.ENGRAVING_BROWN, amount=0.4)
    canvas.save_png(name)


MENU_PLAQUES = {
    "buttons/btn_menu_start.png": ("Start", 46, 201),
    "buttons/btn_menu_continue.png": ("Continue", 44, 202),
    "buttons/btn_menu_settings.png": ("Settings", 44, 203),
    "buttons/btn_menu_how_to_play.png": ("How to Play", 38, 204),
}
for _name, (_words, _size, _seed) in MENU_PLAQUES.items():
    PICTURES[_name] = lambda name=_name, words=_words, size=_size, seed=_seed: lettered_plaque(
        name, words, 340, 84, size, seed
    )


@picture("buttons/btn_continue_story.png")
def continue_story():
    """The letters' Continue: a plaque with the word and a pointing arrow after it."""
    width, height = 300, 90
    canvas = kit.Picture(width, height)
    parts.plaque(canvas, width / 2 - 1, height / 2 - 2, width - 8, height - 10, 210, radius=14)
    letters = canvas.text("Continue", 44, width / 2 - 18, height / 2 - 2, font=kit.SERIF_BOLD)
    canvas.engrave(letters, depth=2.4, colour=kit.ENGRAVING_BROWN, amount=0.5, light=0.45)
    arrow = canvas.shape(kit.polygon([(236, 33), (258, 43), (236, 53), (241, 43)]))
    canvas.engrave(arrow, depth=2.0, colour=kit.ENGRAVING_BROWN, amount=0.5)
    canvas.save_png("buttons/btn_continue_story.png")


# --- banners ---------------------------------------------------------------------------------


def scroll_banner(name, words, footnote, seed=220):
    """The other-games banner: a parchment scroll with curled ends, drawn turned 10 degrees so
    that, turned back 20 on the menu, it and its lettering lean like the label that replaces the
    lettering in other languages."""
    width, height = 296, 132
    canvas = kit.Picture(width, height)
    cx, cy, turn = width / 2, height / 2, math.radians(10)

    def place(points):
        cos, sin = math.cos(turn), math.sin(turn)
        return [(cx + x * cos - y * sin, cy + x * sin + y * cos) for x, y in points]

    # the curled ends behind, then the band
    ends = []
    for side in (-1, 1):
        ends.append(
            place([(side * 112, -26), (side * 140, -30), (side * 126, 2), (side * 140, 34), (side * 112, 30)])
        )
    band = place([(-120, -36), (120, -36), (120, 34), (-120, 34)])
    band_shape = canvas.shape(lambda c: _smooth_band(c, band))
    end_shapes = np.maximum(canvas.shape(kit.polygon(ends[0])), canvas.shape(kit.polygon(ends[1])))
    canvas.shadow(np.maximum(band_shape, end_shapes), offset=(2, 5), softness=5, opacity=0.6)
    paper = kit.parchment(*canvas.field(), seed=seed, stains=0.8)
    canvas.paint(kit.bevel(paper * 0.82, end_shapes, 5, 2, 0.05), end_shapes)
    for points in ends:
        fold = canvas.shape(kit.polygon([points[0], points[4], place([(0, 0)])[0]]))
        canvas.darken(fold * canvas.shape(kit.polygon(points)), 0.3)
    canvas.paint(kit.bevel(paper, band_shape, 6, 2, 0.06, 8), band_shape)
    # the rolled edges of the band catch the light along the top and lie in shade along the foot
    for edge_y, amount in ((-33, -0.25), (31, 0.35)):
        edge = canvas.stroke(lambda c, y=edge_y: _line(c, place([(-118, y), (118, y)])), 3.5)
        if amount < 0:
            canvas.lighten(edge, -amount)
        else:
            canvas.darken(edge, amount)
    if words:
        letters = canvas.text(
            words, 34 if footnote else 38, cx, cy - (6 if footnote else 0), font=kit.SERIF_BOLD, angle=10
        )
        canvas.engrave(letters, depth=2.0, colour=kit.ENGRAVING_BROWN, amount=0.4, light=0.4)
    if footnote:
        small = canvas.text(
            footnote,
            15,
            cx + 18 * math.sin(-turn) * -1,
            cy + 20 * math.cos(turn) + 2,
            font=kit.SERIF_ITALIC,
            angle=10,
        )
        canvas.engrave(small, depth=1.0, colour=(0.40, 0.18, 0.05), amount=0.3, light=0.3)
    canvas.save_png(name)


def _line(context, points):
    context.move_to(*points[0])
    context.line_to(*points[1])


def _smooth_band(context, corners):
    """A band with a gentle wave along its long edges."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = corners
    context.move_to(x0, y0)
    context.curve_to(
        x0 + (x1 - x0) * 0.33,
        y0 + (y1 - y0) * 0.33 - 6,
        x0 + (x1 - x0) * 0.66,
        y0 + (y1 - y0) * 0.66 + 6,
        x1,
        y1,
    )
    context.line_to(x2, y2)
    context.curve_to(
        x2 + (x3 - x2) * 0.33,
        y2 + (y3 - y2) * 0.33 + 6,
        x2 + (x3 - x2) * 0.66,
        y2 + (y3 - y2) * 0.66 - 6,
        x3,
        y3,
    )
    context.close_path()


@picture("buttons/btn_banner_other_games.png")
def banner_other_games():
    scroll_banner("buttons/btn_banner_other_games.png", "Other Games", "tap to see more")


@picture("buttons/btn_banner_other_games_click.png")
def banner_other_games_click():
    scroll_banner("buttons/btn_banner_other_games_click.png", "Other Games", "click to see more")


@picture("buttons/btn_banner_other_games_no_text.png")
def banner_other_games_no_text():
    scroll_banner("buttons/btn_banner_other_games_no_text.png", None, None)


def door_glyph(canvas, x, y, size):
    """An open door with an arrow leaving through it."""
    s = size / 100
    frame = canvas.stroke(kit.rounded_rectangle(x - 34 * s, y - 44 * s, 44 * s, 88 * s, 3 * s), 7 * s)
    leaf = canvas.shape(
        kit.polygon(
            [
                (x - 30 * s, y - 40 * s),
                (x - 6 * s, y - 48 * s),
                (x - 6 * s, y + 50 * s),
                (x - 30 * s, y + 40 * s),
            ]
        )
    )
    arrow = canvas.shape(
        kit.polygon(
            [
                (x + 2 * s, y - 7 * s),
                (x + 26 * s, y - 7 * s),
                (x + 26 * s, y - 20 * s),
                (x + 46 * s, y),
                (x + 26 * s, y + 20 * s),
                (x + 26 * s, y + 7 * s),
                (x + 2 * s, y + 7 * s),
            ]
        )
    )
    return np.clip(np.maximum(np.maximum(frame, leaf), arrow), 0, 1)


def exit_banner(name, words):
    """The exit tab: a stitched leather tab that hangs from the top edge, a brass door at its
    left and, in English, the words at its right in pale gold."""
    width, height = 200, 76
    canvas = kit.Picture(width, height)

    def tab(c):
        c.move_to(4, -10)
        c.line_to(196, -10)
        c.line_to(196, 56)
        c.curve_to(196, 66, 190, 70, 180, 70)
        c.line_to(20, 70)
        c.curve_to(10, 70, 4, 66, 4, 56)
        c.close_path()

    def seam(c):
        c.move_to(11, -4)
        c.line_to(11, 55)
        c.curve_to(11, 60, 14, 63, 20, 63)
        c.line_to(180, 63)
        c.curve_to(186, 63, 189, 60, 189, 55)
        c.line_to(189, -4)

    parts.leather_tab(canvas, tab, 230, colour=(0.26, 0.13, 0.08), stitch=seam, shadow=0.75)
    door = door_glyph(canvas, 38, 32, 44)
    parts.brass_glyph(canvas, door, 231, depth=2.0)
    if words:
        letters = canvas.text(words, 21, 130, 32, font=kit.SERIF_BOLD)
        canvas.emboss(letters, kit.GOLD_TEXT, depth=1.4, strength=5, shine=0.3, shadow=0.8)
    canvas.save_png(name)


@picture("buttons/btn_banner_exit_game.png")
def banner_exit_game():
    exit_banner("buttons/btn_banner_exit_game.png", "Exit Game")


@picture("buttons/btn_banner_exit_game_no_text.png")
def banner_exit_game_no_text():
    exit_banner("buttons/btn_banner_exit_game_no_text.png", None)


# --- social medallions -----------------------------------------------------------------------


def social_medallion(name, glyph, seed, leather):
    size = 110
    canvas = kit.Picture(size, size)
    parts.medallion(canvas, 54, 54, 51, seed, leather=leather)
    parts.brass_glyph(canvas, glyph(canvas, 54, 54, 52), seed + 3, depth=3.0)
    canvas.save_png(name)


def letter_f_glyph(canvas, x, y, size):
    """A plain lowercase f of our own: a stem with a hooked top and a crossbar."""
    s = size / 100
    stem = canvas.stroke(
        lambda c: (
            c.move_to(x - 4 * s, y + 46 * s),
            c.line_to(x - 4 * s, y - 18 * s),
            c.curve_to(x - 4 * s, y - 40 * s, x + 8 * s, y - 46 * s, x + 26 * s, y - 42 * s),
        ),
        17 * s,
        cap=cairo.LINE_CAP_BUTT,
    )
    bar = canvas.shape(kit.rounded_rectangle(x - 24 * s, y - 8 * s, 46 * s, 14 * s, 2 * s))
    return np.maximum(stem, bar)


def camera_outline_glyph(canvas, x, y, size):
    """A camera in outline: a wide body with the viewfinder's hump on top and a round lens."""
    s = size / 100

    def body(context):
        context.move_to(x - 46 * s, y - 18 * s)
        context.line_to(x - 24 * s, y - 18 * s)
        context.line_to(x - 16 * s, y - 32 * s)
        context.line_to(x + 16 * s, y - 32 * s)
        context.line_to(x + 24 * s, y - 18 * s)
        context.line_to(x + 46 * s, y - 18 * s)
        context.line_to(x + 46 * s, y + 32 * s)
        context.line_to(x - 46 * s, y + 32 * s)
        context.close_path()

    outline = canvas.stroke(body, 8 * s)
    lens = canvas.stroke(kit.circle(x, y + 6 * s, 15 * s), 8 * s)
    button = canvas.shape(kit.rounded_rectangle(x - 40 * s, y - 27 * s, 12 * s, 6 * s, 2 * s))
    return np.maximum(np.maximum(outline, lens), button)


def bird_glyph(canvas, x, y, size):
    """A small songbird in flight, our own drawing."""
    s = size / 100

    def draw(context):
        context.move_to(x - 44 * s, y + 4 * s)
        context.curve_to(x - 30 * s, y + 10 * s, x - 16 * s, y + 10 * s, x - 6 * s, y + 4 * s)
        context.curve_to(x - 14 * s, y - 12 * s, x - 26 * s, y - 26 * s, x - 30 * s, y - 40 * s)
        context.curve_to(x - 10 * s, y - 30 * s, x + 4 * s, y - 16 * s, x + 10 * s, y - 6 * s)
        context.curve_to(x + 16 * s, y - 16 * s, x + 24 * s, y - 22 * s, x + 34 * s, y - 20 * s)
        context.line_to(x + 46 * s, y - 24 * s)
        context.line_to(x + 38 * s, y - 14 * s)
        context.curve_to(x + 38 * s, y + 10 * s, x + 24 * s, y + 30 * s, x - 4 * s, y + 30 * s)
        context.curve_to(x - 20 * s, y + 30 * s, x - 34 * s, y + 20 * s, x - 44 * s, y + 4 * s)
        context.close_path()

    bird = canvas.shape(draw)
    eye = canvas.shape(kit.circle(x + 28 * s, y - 14 * s, 3.2 * s))
    return np.clip(bird - eye, 0, 1)


def play_glyph(canvas, x, y, size):
    """A bold play triangle with softened corners."""
    s = size / 100
    triangle = canvas.shape(parts.glyph_play(x + 5 * s, y, 125 * s))
    return kit.grow(kit.grow(triangle, -4 * s), 4 * s)


@picture("buttons/btn_facebook.png")
def facebook():
    social_medallion("buttons/btn_facebook.png", letter_f_glyph, 240, (0.16, 0.18, 0.30))


@picture("buttons/btn_instagram.png")
def instagram():
    social_medallion("buttons/btn_instagram.png", camera_outline_glyph, 241, (0.34, 0.12, 0.20))


@picture("buttons/btn_twitter.png")
def twitter():
    social_medallion("buttons/btn_twitter.png", bird_glyph, 242, (0.14, 0.26, 0.32))


@picture("buttons/btn_youtube.png")
def youtube():
    social_medallion("buttons/btn_youtube.png", play_glyph, 243, kit.LEATHER_OXBLOOD)


# --- postcard tools --------------------------------------------------------------------------


def tray_arrow_glyph(canvas, x, y, size, upward):
    """An open tray with an arrow leaving it (share) or entering it (save)."""
    s = size / 100
    tray = canvas.stroke(
        lambda c: (
            c.move_to(x - 40 * s, y + 6 * s),
            c.line_to(x - 40 * s, y + 40 * s),
            c.line_to(x + 40 * s, y + 40 * s),
            c.line_to(x + 40 * s, y + 6 * s),
        ),
        11 * s,
    )
    if upward:
        points = [
            (x - 7 * s, y + 22 * s),
            (x - 7 * s, y - 18 * s),
            (x - 24 * s, y - 18 * s),
            (x, y - 46 * s),
            (x + 24 * s, y - 18 * s),
            (x + 7 * s, y - 18 * s),
            (x + 7 * s, y + 22 * s),
        ]
    else:
        points = [
            (x - 7 * s, y - 46 * s),
            (x - 7 * s, y - 4 * s),
            (x - 24 * s, y - 4 * s),
            (x, y + 26 * s),
            (x + 24 * s, y - 4 * s),
            (x + 7 * s, y - 4 * s),
            (x + 7 * s, y - 46 * s),
        ]
    return np.maximum(tray, canvas.shape(kit.polygon(points)))


def bin_glyph(canvas, x, y, size):
    """A waste bin with its lid and handle."""
    s = size / 100
    body = canvas.shape(
        kit.polygon(
            [
                (x - 30 * s, y - 22 * s),
                (x + 30 * s, y - 22 * s),
                (x + 24 * s, y + 46 * s),
                (x - 24 * s, y + 46 * s),
            ]
        )
    )
    for offset in (-13, 0, 13):
        body = np.clip(
            body
            - canvas.shape(kit.rounded_rectangle(x + offset * s - 3 * s, y - 12 * s, 6 * s, 48 * s, 3 * s)),
            0,
            1,
        )
    lid = canvas.shape(kit.rounded_rectangle(x - 40 * s, y - 36 * s, 80 * s, 10 * s, 3 * s))
    handle = canvas.stroke(kit.rounded_rectangle(x - 12 * s, y - 46 * s, 24 * s, 14 * s, 4 * s), 6 * s)
    return np.clip(np.maximum(np.maximum(body, lid), handle), 0, 1)


def tool_medallion(name, glyph, seed, leather, size=140):
    canvas = kit.Picture(size, size)
    centre = size / 2 - 2
    parts.medallion(canvas, centre, centre, size / 2 - 6, seed, leather=leather)
    parts.brass_glyph(canvas, glyph(canvas, centre, centre, size * 0.46), seed + 3, depth=size * 0.028)
    canvas.save_png(name)


@picture("buttons/btn_share.png")
def share():
    tool_medallion(
        "buttons/btn_share.png",
        lambda c, x, y, s: tray_arrow_glyph(c, x, y, s, True),
        250,
        (0.14, 0.26, 0.32),
    )


@picture("buttons/btn_save.png")
def save():
    tool_medallion(
        "buttons/btn_save.png", lambda c, x, y, s: tray_arrow_glyph(c, x, y, s, False), 251, kit.LEATHER_GREEN
    )


@picture("buttons/btn_trash.png")
def trash():
    tool_medallion("buttons/btn_trash.png", bin_glyph, 252, kit.LEATHER_OXBLOOD)


@picture("buttons/btn_add.png")
def add():
    tool_medallion(
        "buttons/btn_add.png",
        lambda c, x, y, s: c.shape(parts.glyph_plus(x, y, s * 1.1)),
        253,
        kit.LEATHER_GREEN,
        size=72,
    )


# --- settings --------------------------------------------------------------------------------


def radio(name, chosen):
    """A language row's radio button: a sunken brass cup; chosen, a lit gold bead sits in it."""
    size = 30
    canvas = kit.Picture(size, size)
    cup = canvas.shape(kit.circle(14.5, 14.5, 13))
    canvas.shadow(cup, offset=(0.6, 1.0), softness=1.2, opacity=0.7)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=260, tarnish=0.3), cup, 3, 6, 0.6, 20), cup)
    hollow = canvas.shape(kit.circle(14.5, 14.5, 9))
    canvas.paint((0.10, 0.06, 0.03), hollow)
    canvas.darken(kit.inner_shadow(hollow, 4), 0.8)
    if chosen:
        bead = canvas.shape(kit.circle(14.5, 14.5, 6.5))
        canvas.glow(bead, 2, (1.0, 0.85, 0.45), 0.6)
        gold = kit.tint(*canvas.field(), (1.0, 0.80, 0.36))
        canvas.paint(kit.bevel(gold, bead, 6, 3, 0.9, 30), bead)
    canvas.save_png(name)


@picture("buttons/radio_button.png")
def radio_button():
    radio("buttons/radio_button.png", chosen=False)


@picture("buttons/radio_button_active.png")
def radio_button_active():
    radio("buttons/radio_button_active.png", chosen=True)


@picture("buttons/slider_slot.png")
def slider_slot():
    """A volume track: a groove cut into a brass bar, marked from quiet to loud."""
    width, height = 500, 36
    canvas = kit.Picture(width, height)
    bar = canvas.shape(kit.rounded_rectangle(3, 4, width - 8, height - 10, 13))
    canvas.shadow(bar, offset=(1, 3), softness=3, opacity=0.6)
    canvas.paint(
        kit.bevel(kit.brass(*canvas.field(), seed=270, tarnish=0.5), bar, 6, 6, 0.5, 20, profile="flat"), bar
    )
    groove = canvas.shape(kit.rounded_rectangle(18, 13, width - 38, 9, 4.5))
    canvas.paint((0.09, 0.05, 0.03), groove)
    canvas.darken(kit.inner_shadow(groove, 4), 0.9)
    for index in range(11):
        x = 22 + index * (width - 46) / 10
        tick = canvas.shape(kit.rounded_rectangle(x - 0.8, 6.5, 1.6, 4 if index % 5 else 5.5, 0.8))
        canvas.engrave(tick, depth=0.8, amount=0.6)
    canvas.save_png("buttons/slider_slot.png")


def note_glyph(canvas, x, y, size):
    """Two beamed quavers."""
    s = size / 100
    heads = np.maximum(
        canvas.shape(lambda c: _ellipse(c, x - 26 * s, y + 30 * s, 15 * s, 11 * s, -20)),
        canvas.shape(lambda c: _ellipse(c, x + 26 * s, y + 22 * s, 15 * s, 11 * s, -20)),
    )
    stems = np.maximum(
        canvas.shape(kit.rounded_rectangle(x - 16 * s, y - 38 * s, 7 * s, 68 * s, 2 * s)),
        canvas.shape(kit.rounded_rectangle(x + 36 * s, y - 46 * s, 7 * s, 68 * s, 2 * s)),
    )
    beam = canvas.shape(
        kit.polygon(
            [
                (x - 16 * s, y - 38 * s),
                (x + 43 * s, y - 48 * s),
                (x + 43 * s, y - 32 * s),
                (x - 16 * s, y - 22 * s),
            ]
        )
    )
    return np.clip(np.maximum(np.maximum(heads, stems), beam), 0, 1)


def _ellipse(context, x, y, radius_x, radius_y, turn):
    context.save()
    context.translate(x, y)
    context.rotate(math.radians(turn))
    context.scale(radius_x, radius_y)
    context.arc(0, 0, 1, 0, 2 * math.pi)
    context.restore()


def speaker_glyph(canvas, x, y, size):
    """A speaker with two sound waves."""
    s = size / 100
    cone = canvas.shape(
        kit.polygon(
            [
                (x - 44 * s, y - 14 * s),
                (x - 26 * s, y - 14 * s),
                (x - 2 * s, y - 36 * s),
                (x - 2 * s, y + 36 * s),
                (x - 26 * s, y + 14 * s),
                (x - 44 * s, y + 14 * s),
            ]
        )
    )
    waves = np.zeros_like(cone)
    for radius in (20, 38):
        waves = np.maximum(
            waves,
            canvas.stroke(
                lambda c, r=radius: c.arc(x + 2 * s, y, r * s, math.radians(-48), math.radians(48)), 8 * s
            ),
        )
    return np.maximum(cone, waves)


def slider_knob(name, glyph, seed):
    """A slider's knob: a domed brass knob with its glyph engraved."""
    size = 80
    canvas = kit.Picture(size, size)
    centre = size / 2 - 1.5
    disc = canvas.shape(kit.circle(centre, centre, 35))
    canvas.shadow(disc, offset=(2, 4), softness=4, opacity=0.7)
    metal = kit.brass(*canvas.field(), seed=seed, tarnish=0.35, brushed=False)
    metal = metal * kit.sheen(*canvas.field(), 0.35, (0.35, 0.3))[..., None]
    canvas.paint(kit.bevel(metal, disc, 14, 5, 0.6, 18), disc)
    ridge = canvas.stroke(kit.circle(centre, centre, 28), 1.2)
    canvas.engrave(ridge, depth=1.0, amount=0.5)
    canvas.engrave(
        glyph(canvas, centre, centre, 40), depth=2.2, colour=(0.25, 0.12, 0.04), amount=0.5, light=0.4
    )
    canvas.save_png(name)


@picture("buttons/btn_slider_music.png")
def slider_music():
    slider_knob("buttons/btn_slider_music.png", note_glyph, 280)


@picture("buttons/btn_slider_sound.png")
def slider_sound():
    slider_knob("buttons/btn_slider_sound.png", speaker_glyph, 281)
