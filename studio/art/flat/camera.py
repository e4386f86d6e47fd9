"""The camera's pictures: the camera that swings in to take a clue photo, the back of the camera
on which the photos are browsed, and the sign that there is no other photo."""

import math

import cairo
import numpy as np

import kit
import parts

PICTURES = {}

# The camera swings in to rest centred at (645, 500) and then grows 15 times towards (2500, 1965):
# the point of the picture that ends at the screen's centre (512, 384) is this far from its
# centre, and the eyepiece is drawn there, so the view goes into it.
CAMERA_SIZE = (620, 440)
EYEPIECE_OFFSET = ((512 - 2500) / 15, (384 - 1965) / 15)

# The photo viewer's glass, where the photos lie (centred at (359, 416), 464 by 340 units: the
# photos under images/camera/slideshow/ are drawn at that size), the counter's window below its
# left corner (text from x 90 at y 605), and the previous and next buttons at (802, 592) and
# (945, 592).
PHOTO_CENTRE = (359, 416)
PHOTO_SIZE = (464, 340)
COUNTER_WINDOW = (78, 592, 160, 28)
PREVIOUS_BUTTON = (802, 592)
NEXT_BUTTON = (945, 592)


def picture(name):
    def register(function):
        PICTURES[name] = function
        return function

    return register


@picture("camera/obj_camera.png")
def camera():
    """A leather and brass camera seen from behind, held up to the eye."""
    width, height = CAMERA_SIZE
    canvas = kit.Picture(width, height)
    eye_x, eye_y = width / 2 + EYEPIECE_OFFSET[0], height / 2 + EYEPIECE_OFFSET[1]
    body = canvas.shape(kit.rounded_rectangle(12, 64, width - 24, height - 80, 34))
    knobs = [(96, 40, 34, 26), (500, 44, 40, 22)]
    knob_masks = []
    for x, y, radius, tall in knobs:
        knob = canvas.shape(kit.rounded_rectangle(x - radius, y - tall / 2, radius * 2, tall + 30, 8))
        knob_masks.append(knob)
    button = canvas.shape(kit.rounded_rectangle(404, 38, 30, 34, 6))
    everything = np.maximum(np.maximum(body, button), np.maximum(*knob_masks))
    canvas.shadow(everything, offset=(8, 14), softness=14, opacity=0.6)
    # knobs on the top plate, with milled edges
    for (x, y, radius, tall), knob in zip(knobs, knob_masks):
        metal = kit.brass(*canvas.field(), seed=300 + x, tarnish=0.4)
        columns = np.arange(canvas.columns, dtype=np.float32)[None, :] / kit.PIXELS_PER_UNIT
        milling = 0.85 + 0.15 * (np.sin(columns * 2.2) > 0)
        canvas.paint(kit.bevel(metal * milling[..., None], knob, 8, 5, 0.6, 18), knob)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=305), button, 6, 5, 0.8, 18), button)
    # the body: brass plates top and bottom, leather between
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=306, tarnish=0.55), body, 14, 5, 0.55, 16), body)
    hide_area = canvas.shape(kit.rounded_rectangle(26, 124, width - 52, height - 168, 18))
    hide = kit.leather(*canvas.field(), colour=(0.19, 0.11, 0.07), seed=307, grain=1.3)
    hide = hide * kit.sheen(*canvas.field(), 0.5, (0.3, 0.3))[..., None]
    canvas.paint(kit.bevel(hide, hide_area, 8, 3, 0.12, 10), hide_area)
    canvas.darken(kit.inner_shadow(hide_area, 5), 0.5)
    canvas.stitches(
        kit.rounded_rectangle(34, 132, width - 68, height - 184, 12),
        line_width=1.5,
        length=6,
        gap=4,
        colour=(0.62, 0.52, 0.38),
    )
    for x, y in ((36, 86), (width - 36, 86), (36, height - 36), (width - 36, height - 36)):
        canvas.rivet(x, y, 5, seed=308)
    # a name plate and a film counter on the back
    plate = canvas.shape(kit.rounded_rectangle(330, 80, 130, 30, 6))
    canvas.paint(
        kit.bevel(
            kit.brass(*canvas.field(), seed=309, colour=(0.86, 0.70, 0.40), tarnish=0.2), plate, 4, 5, 0.7, 20
        ),
        plate,
    )
    canvas.engrave(
        canvas.text("VELMORIA", 15, 395, 95, font=kit.SERIF_BOLD, spacing=2.2),
        depth=1.2,
        colour=(0.25, 0.12, 0.04),
        amount=0.5,
    )
    counter = canvas.shape(kit.circle(520, 104, 14))
    canvas.paint((0.90, 0.86, 0.74), counter)
    canvas.darken(kit.inner_shadow(counter, 5), 0.7)
    canvas.paint(kit.INK, canvas.text("7", 14, 520, 104, font=kit.SERIF_BOLD), 0.9)
    canvas.paint(
        kit.bevel(
            kit.brass(*canvas.field(), seed=310), canvas.stroke(kit.circle(520, 104, 15), 4), 3, 5, 0.7
        ),
        canvas.stroke(kit.circle(520, 104, 15), 4),
    )
    # an exposure card in a brass frame: sun, cloud and lamp, each with its bar of time
    card = canvas.shape(kit.rounded_rectangle(230, 250, 220, 120, 8))
    canvas.shadow(card, offset=(2, 4), softness=4, opacity=0.6)
    frame = kit.grow(card, 6)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=313, tarnish=0.5), frame, 6, 5, 0.55, 18), frame)
    canvas.paint(kit.bevel(kit.parchment(*canvas.field(), seed=314, stains=0.6), card, 4, 2, 0.05), card)
    for row, symbol in enumerate(("sun", "cloud", "lamp")):
        y = 274 + row * 36
        if symbol == "sun":
            mark = np.maximum(
                canvas.shape(kit.circle(256, y, 7)),
                canvas.shape(kit.polygon(kit.star_points(256, y, 13, 8, count=8))),
            )
        elif symbol == "cloud":
            mark = np.maximum.reduce(
                [
                    canvas.shape(kit.circle(250, y + 2, 7)),
                    canvas.shape(kit.circle(260, y - 2, 9)),
                    canvas.shape(kit.circle(268, y + 3, 6)),
                ]
            )
        else:
            mark = np.maximum(
                canvas.shape(kit.polygon([(250, y + 10), (262, y + 10), (259, y - 2), (253, y - 2)])),
                canvas.shape(kit.circle(256, y - 6, 5)),
            )
        canvas.paint(kit.INK, mark, 0.75)
        bar = canvas.shape(kit.rounded_rectangle(286, y - 4, 40 + 45 * row, 8, 4))
        canvas.paint(kit.INK, bar, 0.6)
    # a winding key at the foot of the back
    key = canvas.shape(kit.circle(90, 330, 22))
    canvas.shadow(key, offset=(2, 4), softness=4, opacity=0.7)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=315, brushed=False), key, 8, 5, 0.7, 18), key)
    wing = canvas.shape(kit.rounded_rectangle(78, 300, 24, 60, 8))
    canvas.paint(
        kit.bevel(kit.brass(*canvas.field(), seed=316, brushed=False, tarnish=0.2), wing, 6, 5, 0.8, 18), wing
    )
    canvas.rivet(90, 330, 4, seed=317)
    # the hand strap on the right
    strap = canvas.shape(kit.rounded_rectangle(width - 120, 150, 70, height - 210, 24))
    canvas.paint(
        kit.bevel(kit.leather(*canvas.field(), colour=(0.30, 0.16, 0.08), seed=311), strap, 10, 3, 0.12),
        strap,
    )
    canvas.stitches(
        kit.rounded_rectangle(width - 112, 158, 54, height - 226, 18), line_width=1.3, length=5, gap=3.5
    )
    # the eyepiece: a brass hood round dark glass that lets a little of the room through
    hood = canvas.shape(kit.rounded_rectangle(eye_x - 60, eye_y - 48, 120, 96, 22))
    canvas.shadow(hood, offset=(3, 6), softness=6, opacity=0.7)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=312, tarnish=0.3), hood, 16, 6, 0.75, 16), hood)
    rubber = canvas.shape(kit.rounded_rectangle(eye_x - 46, eye_y - 36, 92, 72, 16))
    canvas.paint((0.07, 0.05, 0.04), rubber)
    canvas.darken(kit.inner_shadow(rubber, 8), 0.8)
    glass = canvas.shape(kit.rounded_rectangle(eye_x - 36, eye_y - 27, 72, 54, 10))
    glass_colour = kit.tint(*canvas.field(), (0.10, 0.16, 0.20))
    canvas.rgb = kit.mix(canvas.rgb, glass_colour, glass)
    canvas.alpha = canvas.alpha * (1 - glass) + glass * 0.55
    gleam = canvas.shape(
        kit.polygon(
            [
                (eye_x - 30, eye_y - 22),
                (eye_x - 8, eye_y - 22),
                (eye_x - 26, eye_y + 6),
                (eye_x - 34, eye_y + 2),
            ]
        )
    )
    canvas.lighten(gleam * glass, 0.35, colour=(0.85, 0.92, 1.0))
    canvas.alpha = np.maximum(canvas.alpha, gleam * glass * 0.75)
    canvas.save_png("camera/obj_camera.png")


def photo_frame_glyph(canvas, x, y, size):
    """A framed picture of a hill under a sun: a photo."""
    s = size / 100
    frame = canvas.stroke(kit.rounded_rectangle(x - 46 * s, y - 34 * s, 92 * s, 68 * s, 6 * s), 8 * s)
    hill = canvas.shape(
        lambda c: (
            c.move_to(x - 42 * s, y + 30 * s),
            c.line_to(x - 14 * s, y - 4 * s),
            c.line_to(x + 4 * s, y + 14 * s),
            c.line_to(x + 18 * s, y + 2 * s),
            c.line_to(x + 42 * s, y + 30 * s),
            c.close_path(),
        )
    )
    sun = canvas.shape(kit.circle(x + 22 * s, y - 14 * s, 8 * s))
    return np.clip(frame + hill + sun, 0, 1)


@picture("camera/obj_camera_no_images.png")
def no_images():
    """Shown when next or previous has no other photo to go to: a dimmed plate with a single
    photo under a barred circle, understood in any language."""
    width, height = 280, 210
    canvas = kit.Picture(width, height)
    plate = canvas.shape(kit.rounded_rectangle(6, 6, width - 12, height - 12, 20))
    canvas.paint((0.05, 0.04, 0.03), plate, 0.78)
    rim = canvas.stroke(kit.rounded_rectangle(10, 10, width - 20, height - 20, 17), 2)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=320), rim, 2, 5, 0.6), rim)
    photo = photo_frame_glyph(canvas, width / 2, height / 2, 120)
    canvas.emboss(
        photo, kit.tint(*canvas.field(), (0.92, 0.86, 0.72)), depth=2, strength=4, shine=0.2, shadow=0.6
    )
    bar = np.maximum(
        canvas.stroke(kit.circle(width / 2, height / 2, 78), 11),
        canvas.stroke(
            lambda c: (
                c.move_to(width / 2 - 55, height / 2 + 55),
                c.line_to(width / 2 + 55, height / 2 - 55),
            ),
            11,
            cap=cairo.LINE_CAP_BUTT,
        ),
    )
    bar = bar * canvas.shape(kit.circle(width / 2, height / 2, 84))
    canvas.emboss(
        bar, kit.tint(*canvas.field(), (0.72, 0.12, 0.08)), depth=2.5, strength=5, shine=0.4, shadow=0.7
    )
    canvas.save_png("camera/obj_camera_no_images.png")


@picture("scenes_core/scene_camera_slideshow.jpg")
def slideshow_backdrop():
    """The back of the camera, filling the screen: the viewing glass on the left with the
    counter's window under it, and on the right the two brass buttons that step through the
    photos, below the camera's dials."""
    width, height = 1024, 768
    canvas = kit.Picture(width, height, background=(0.1, 0.07, 0.05))
    hide = kit.leather(*canvas.field(), colour=(0.16, 0.10, 0.07), seed=330, grain=1.4)
    hide = hide * kit.sheen(*canvas.field(), 0.45, (0.35, 0.35))[..., None]
    canvas.paint(hide, np.ones(canvas.field(), np.float32))
    # brass bands along the top and the foot, screwed on
    for top, band_height in ((0, 58), (height - 62, 62)):
        band = canvas.shape(kit.rounded_rectangle(-20, top, width + 40, band_height, 6))
        canvas.shadow(band, offset=(0, 6 if top == 0 else -4), softness=8, opacity=0.6)
        canvas.paint(
            kit.bevel(
                kit.brass(*canvas.field(), seed=331 + top, tarnish=0.55), band, 12, 5, 0.5, 16, profile="flat"
            ),
            band,
        )
        for x in range(40, width, 118):
            canvas.rivet(x, top + band_height / 2, 5, seed=333)
    canvas.stitches(
        lambda c: (c.move_to(0, 74), c.line_to(width, 74)),
        line_width=2,
        length=9,
        gap=6,
        colour=(0.60, 0.50, 0.36),
    )
    canvas.stitches(
        lambda c: (c.move_to(0, height - 78), c.line_to(width, height - 78)),
        line_width=2,
        length=9,
        gap=6,
        colour=(0.60, 0.50, 0.36),
    )
    # the viewing glass in a deep bezel
    px, py = PHOTO_CENTRE
    pw, ph = PHOTO_SIZE
    bezel = canvas.shape(kit.rounded_rectangle(50, py - ph / 2 - 40, px + pw / 2 + 40 - 50, ph + 100, 30))
    canvas.shadow(bezel, offset=(6, 10), softness=12, opacity=0.7)
    canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=334, tarnish=0.45), bezel, 22, 6, 0.6, 16), bezel)
    # the recess holds the glass and, under its left corner, the window where the count is lit
    cx, cy, cw, ch = COUNTER_WINDOW
    recess = np.maximum(
        canvas.shape(kit.rounded_rectangle(px - pw / 2 - 10, py - ph / 2 - 10, pw + 20, ph + 20, 10)),
        canvas.shape(kit.rounded_rectangle(cx, cy, cw, ch, 6)),
    )
    canvas.paint((0.03, 0.03, 0.03), recess)
    glass = canvas.shape(kit.rounded_rectangle(px - pw / 2, py - ph / 2, pw, ph, 4))
    rows = np.linspace(0, 1, canvas.rows)[:, None]
    depth = np.broadcast_to(
        (0.06 + 0.05 * (1 - rows))[..., None] * np.array([0.7, 1.0, 1.1]), (canvas.rows, canvas.columns, 3)
    )
    canvas.paint(depth.astype(np.float32), glass)
    canvas.darken(kit.inner_shadow(recess, 16), 0.8)
    streak = (
        canvas.shape(
            kit.polygon(
                [
                    (px - pw / 2 + 30, py - ph / 2),
                    (px - pw / 2 + 150, py - ph / 2),
                    (px - pw / 2 + 40, py + ph / 2),
                    (px - pw / 2 - 60, py + ph / 2),
                ]
            )
        )
        * glass
    )
    canvas.lighten(kit.blur(streak, 20), 0.06, colour=(0.8, 0.9, 1.0))
    # dials on the right
    for x, y, radius, marks in ((800, 230, 70, 12), (940, 250, 46, 8)):
        dial = canvas.shape(kit.circle(x, y, radius))
        canvas.shadow(dial, offset=(4, 8), softness=8, opacity=0.7)
        canvas.paint(
            kit.bevel(
                kit.brass(*canvas.field(), seed=335 + x, tarnish=0.3, brushed=False),
                dial,
                radius * 0.3,
                5,
                0.6,
                18,
            ),
            dial,
        )
        face = canvas.shape(kit.circle(x, y, radius * 0.72))
        canvas.paint(kit.bevel(kit.tint(*canvas.field(), (0.12, 0.08, 0.06)), face, 6, 3, 0.2), face)
        for index in range(marks):
            angle = 2 * math.pi * index / marks
            tick = canvas.stroke(
                lambda c, a=angle: (
                    c.move_to(x + math.cos(a) * radius * 0.5, y + math.sin(a) * radius * 0.5),
                    c.line_to(x + math.cos(a) * radius * 0.64, y + math.sin(a) * radius * 0.64),
                ),
                2.2,
            )
            canvas.paint((0.86, 0.78, 0.58), tick)
        pointer = canvas.stroke(
            lambda c: (c.move_to(x, y), c.line_to(x + radius * 0.42, y - radius * 0.42)), 4
        )
        canvas.paint(kit.bevel(kit.brass(*canvas.field(), seed=337), pointer, 2, 5, 0.7), pointer)
        canvas.rivet(x, y, radius * 0.12, seed=338)
    plate = canvas.shape(kit.rounded_rectangle(760, 372, 224, 52, 8))
    canvas.shadow(plate, offset=(2, 4), softness=4, opacity=0.6)
    canvas.paint(
        kit.bevel(
            kit.brass(*canvas.field(), seed=339, colour=(0.86, 0.70, 0.40), tarnish=0.3), plate, 6, 5, 0.6, 20
        ),
        plate,
    )
    canvas.engrave(
        canvas.text("VELMORIA", 24, 872, 398, font=kit.SERIF_BOLD, spacing=4),
        depth=1.6,
        colour=(0.25, 0.12, 0.04),
        amount=0.5,
    )
    # the previous and next buttons, where their touch areas lie
    for (x, y), direction in ((PREVIOUS_BUTTON, -1), (NEXT_BUTTON, 1)):
        seat = canvas.shape(kit.circle(x, y, 46))
        canvas.paint((0.05, 0.04, 0.03), seat)
        canvas.darken(kit.inner_shadow(seat, 10), 0.8)
        cap = canvas.shape(kit.circle(x - 1, y - 2, 38))
        canvas.shadow(cap, offset=(2, 4), softness=4, opacity=0.8)
        metal = kit.brass(*canvas.field(), seed=340 + direction, tarnish=0.25, brushed=False)
        canvas.paint(
            kit.bevel(
                metal * kit.sheen(*canvas.field(), 0.3, ((x - 20) / width, (y - 20) / height))[..., None],
                cap,
                14,
                5,
                0.7,
                18,
            ),
            cap,
        )
        arrow = canvas.shape(
            parts.glyph_play(x - 1 + direction * 4, y - 2, 44)
            if direction > 0
            else kit.polygon(
                [(x - 1 + 13 - 4, y - 2 - 14), (x - 1 - 17 - 4, y - 2), (x - 1 + 13 - 4, y - 2 + 14)]
            )
        )
        canvas.engrave(arrow, depth=2.4, colour=(0.22, 0.10, 0.03), amount=0.55, light=0.4)
    canvas.save_jpg("scenes_core/scene_camera_slideshow.jpg")
