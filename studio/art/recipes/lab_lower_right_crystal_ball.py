"""The crystal ball of the lab's lower right room, close up: a great glass sphere in a riveted brass cradle
before the plated wall, lit from within by the glowing liquid. In it Orvandel appears: an old clockmaker,
hooded, with a long white beard, drawn as light in the glass (the sea's blue-green, brightest at his face),
so that he is plainly seen and plainly not there. His head sways, blinks and talks: the head, its closed
eyes and its open mouth are pictures of their own, and two swirls of light spin in the glass when he comes
and goes.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from kit.lights import light
from kit.output import Shoot
from kit.props import lab
from kit.recipe import job
from kit.shapes import lathe
from kit.view import camera
from kit.world import placed

# Fixed by the game, in content units.
CENTRE = (512, 384)  # the body's picture and the spinners, centred here
HEAD = (509, 392)  # the head group's origin
EYES = (-7, -72)  # the closed eyes, from the head's origin
MOUTH = (1, 30)  # the open mouth, from the head's origin
BALL_RADIUS = 0.3
BALL_UNITS = 290  # the sphere's radius on screen
GLOW = np.array((0.55, 1.0, 0.92))


def build():
    distance = BALL_RADIUS / BALL_UNITS * 760
    camera((0, 0, 1.2), turn=0, focal=760, horizon=384)
    lab.deep_water(0.6)
    brass = lab.brass_plate()
    with placed(seed="wall"):
        lab.plated_wall(-2, 2, 0, 2.6, y=distance + 0.9)
    centre = (0, distance, 1.2)
    with placed(centre, seed="ball"):
        profile = []
        for t in np.linspace(-np.pi / 2, np.pi / 2, 33):
            profile += [max(BALL_RADIUS * np.cos(t), 0.001), BALL_RADIUS * np.sin(t)]
        lathe(profile, lab.glass(), sides=64, smooth=1)
        inner = []
        for t in np.linspace(-np.pi / 2, np.pi / 2, 25):
            inner += [max(0.8 * BALL_RADIUS * np.cos(t), 0.001), 0.8 * BALL_RADIUS * np.sin(t)]
        # Deep in the glass a dark sea-green haze, and a faint core: dim, so that his light reads in it.
        lathe(inner, lab.valve_glow((0.01, 0.07, 0.07), 0.35), sides=48, smooth=1)
        core = []
        for t in np.linspace(-np.pi / 2, np.pi / 2, 17):
            core += [max(0.3 * BALL_RADIUS * np.cos(t), 0.001), 0.3 * BALL_RADIUS * np.sin(t) - 0.02]
        lathe(core, lab.valve_glow((0.05, 0.3, 0.28), 0.6), sides=32, smooth=1)
        # The cradle: a ring round the sphere's lower half on three curved legs, and a riveted foot.
        r = BALL_RADIUS
        lathe(
            [r * 0.72, -r * 0.72, r * 0.8, -r * 0.66, r * 0.8, -r * 0.56, r * 0.72, -r * 0.56],
            brass,
            sides=64,
        )
        foot = [
            r * 0.6,
            -r * 1.45,
            r * 0.7,
            -r * 1.4,
            r * 0.5,
            -r * 1.1,
            r * 0.35,
            -r * 0.95,
            r * 0.2,
            -r * 0.9,
        ]
        lathe(foot, lab.bright_brass(), sides=48, smooth=1)
    light((0.5, distance - 0.8, 1.8), 30, (1.0, 0.85, 0.65), 0.4, centre)
    light((-0.8, distance - 0.4, 1.4), 10, (0.5, 0.9, 1.0), 0.6, centre)


# ---- Orvandel, drawn flat in light


def bezier(t, values):
    """A point of a quadratic curve through its three control values."""
    a, b, c = values
    return (1 - t) ** 2 * a + 2 * (1 - t) * t * b + t**2 * c


def _figure(k, eyes_open=True, mouth_open=False, with_body=True, with_head=True):
    """Orvandel as a glow (0 to 1, brightness) over the whole screen, supersampled then reduced."""
    s = 3
    width, height = int(round(1024 * k)) * s, int(round(768 * k)) * s
    canvas = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(canvas)

    def p(x, y):
        return (x * k * s, y * k * s)

    def box(x0, y0, x1, y1):
        return [x0 * k * s, y0 * k * s, x1 * k * s, y1 * k * s]

    hx, hy = HEAD
    if with_body:
        # Shoulders in a heavy robe, its hood fallen back, a clasp at the throat.
        pen.polygon([p(hx - 200, 660), p(hx - 170, 520), p(hx - 90, 470), p(hx + 90, 470), p(hx + 170, 520),
                     p(hx + 200, 660)], fill=95)  # fmt: skip
        pen.polygon([p(hx - 40, 480), p(hx, 660), p(hx + 40, 480)], fill=60)
        # The robe's folds, and a clasp at the throat in the shape of a clock's wheel.
        for side in (-1, 1):
            for x in (70, 120):
                pen.line([p(hx + side * x, 500), p(hx + side * (x + 30), 660)], fill=70, width=int(3 * k * s))
        cx, cy = hx, 492
        for tooth in range(12):
            a = tooth * np.pi / 6
            pen.polygon([p(cx + 15 * np.cos(a - 0.2), cy + 15 * np.sin(a - 0.2)),
                         p(cx + 21 * np.cos(a), cy + 21 * np.sin(a)),
                         p(cx + 15 * np.cos(a + 0.2), cy + 15 * np.sin(a + 0.2))], fill=220)  # fmt: skip
        pen.ellipse(box(cx - 16, cy - 16, cx + 16, cy + 16), fill=220)
        pen.ellipse(box(cx - 6, cy - 6, cx + 6, cy + 6), fill=90)
    if with_head:
        # The hood behind the head, peaked like a pointed arch, falling to his shoulders.
        def hood_side(sign):
            xs = (hx + sign * 104, hx + sign * 92, hx)
            ys = (hy - 60, hy - 160, hy - 198)
            return [p(bezier(t, xs), bezier(t, ys)) for t in np.linspace(0, 1, 16)]

        hood = [p(hx - 108, hy + 60)] + hood_side(-1) + hood_side(1)[::-1] + [p(hx + 108, hy + 60)]
        pen.polygon(hood, fill=75)
        pen.ellipse(box(hx - 84, hy - 162, hx + 84, hy + 66), fill=115)
        pen.ellipse(box(hx - 72, hy - 150, hx + 72, hy + 60), fill=185)  # the face
        # The beard, long and forked, and the moustache over the mouth.
        pen.polygon([p(hx - 70, hy + 5), p(hx - 60, hy + 110), p(hx - 20, hy + 170), p(hx, hy + 140),
                     p(hx + 20, hy + 170), p(hx + 60, hy + 110), p(hx + 70, hy + 5), p(hx + 30, hy + 40),
                     p(hx - 30, hy + 40)], fill=235)  # fmt: skip
        for x in range(-50, 51, 14):
            pen.line([p(hx + x, hy + 50), p(hx + x * 0.6, hy + 150)], fill=170, width=int(2 * k * s))
        pen.polygon([p(hx - 48, hy + 22), p(hx, hy + 14), p(hx + 48, hy + 22), p(hx + 30, hy + 34),
                     p(hx, hy + 26), p(hx - 30, hy + 34)], fill=250)  # fmt: skip
        mx, my = hx + MOUTH[0], hy + MOUTH[1]
        if mouth_open:
            pen.ellipse(box(mx - 15, my - 2, mx + 15, my + 20), fill=30)
        else:
            pen.line([p(mx - 14, my + 6), p(mx + 14, my + 6)], fill=60, width=int(3 * k * s))
        # The nose, the brows, the eyes.
        pen.polygon(
            [p(hx - 4, hy - 70), p(hx - 14, hy - 10), p(hx + 10, hy - 8), p(hx + 4, hy - 70)], fill=215
        )
        ex, ey = hx + EYES[0], hy + EYES[1]
        for side in (-1, 1):
            cx = ex + side * 30
            pen.polygon([p(cx - 26, ey - 24), p(cx + 26, ey - 30 - 6 * side), p(cx + 24, ey - 20),
                         p(cx - 22, ey - 14)], fill=250)  # fmt: skip
            # His round spectacles, a clockmaker's, one lens a thick loupe.
            rim = 19 if side < 0 else 23
            pen.ellipse(
                box(cx - rim, ey - rim, cx + rim, ey + rim),
                outline=245,
                width=int((4 if side < 0 else 6) * k * s),
            )
            if eyes_open:
                pen.ellipse(box(cx - 13, ey - 8, cx + 13, ey + 8), fill=60)
                pen.ellipse(box(cx - 6, ey - 6, cx + 6, ey + 6), fill=255)
                pen.ellipse(box(cx - 3, ey - 5, cx + 1, ey - 1), fill=20)
            else:
                pen.arc(box(cx - 14, ey - 10, cx + 14, ey + 8), 10, 170, fill=70, width=int(3 * k * s))
        pen.line([p(ex - 11, ey - 2), p(ex + 7, ey - 2)], fill=245, width=int(2 * k * s))
        for side in (-1, 1):  # the lines of a long life
            pen.arc(box(hx + side * 40 - 30, hy - 130, hx + side * 40 + 30, hy - 100), 200, 340, fill=150,
                    width=int(2 * k * s))  # fmt: skip
    canvas = canvas.filter(ImageFilter.GaussianBlur(2.0 * k * s))
    small = np.asarray(canvas.resize((width // s, height // s), Image.LANCZOS), "f") / 255
    # Only inside the glass, and above the cradle's ring, which stands in front of the sphere.
    yy, xx = (np.mgrid[0 : small.shape[0], 0 : small.shape[1]] + 0.5) / k
    inside = np.clip((BALL_UNITS * 0.93 - np.hypot(xx - CENTRE[0], yy - CENTRE[1])) / 12, 0, 1)
    above = np.clip((CENTRE[1] + 0.56 * BALL_UNITS - yy) / 10, 0, 1)
    return small * inside * above


def _glass_light(base, glow, k):
    """The figure laid into the glass as light: screened over the ball, with a soft halo."""
    from scipy import ndimage

    halo = ndimage.gaussian_filter(glow, 14 * k)
    light_colour = GLOW[None, None, :] * (0.85 * glow + 0.5 * halo)[..., None]
    return 1 - (1 - base) * (1 - np.clip(light_colour, 0, 1))


def _srgb(linear):
    return (np.clip(linear, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


def _spinner(k, arms, twist, seed):
    """A swirl of light: `arms` spiral arms fading out from the middle, as RGBA."""
    half = BALL_UNITS * 0.95
    size = int(round(2 * half * k))
    yy, xx = (np.mgrid[0:size, 0:size] + 0.5) / k - half
    r = np.hypot(xx, yy) / half
    angle = np.arctan2(yy, xx)
    rng = np.random.default_rng(seed)
    phase = rng.uniform(0, 2 * np.pi)
    wave = 0.5 + 0.5 * np.cos(arms * (angle + twist * r) + phase)
    alpha = np.clip(wave**3 * (1 - r) * 1.6, 0, 1) * (r < 1)
    colour = np.zeros((size, size, 3), "f") + GLOW
    return np.dstack([_srgb(colour), (alpha * 255 + 0.5).astype("u1")])


@job
def ball():
    """The ball empty, then Orvandel's body and head in it, his closed eyes and open mouth, and the two
    swirls of light."""
    build()
    shoot = Shoot("lab_lower_right_crystal_ball", samples=16, **lab.CLOSE_LOOK)
    layer = shoot.background("images/scenes/scene_lab_lower_right_crystal_ball.jpg")
    k = shoot.output.pixels_per_unit
    base = (layer.picture.astype("f") / 255) ** 2.2
    body = _figure(k, with_head=False)
    with_body = _glass_light(base, body, k)
    shoot.output.save("images/objects/orvandel/bottom.jpg", _srgb(with_body))
    # The head as light over the body: its own colour, and as alpha how strongly it shows.
    head_glow = _figure(k, with_body=False)
    hx, hy = HEAD

    def head_picture(eyes_open=True, mouth_open=False):
        glow = _figure(k, eyes_open, mouth_open, with_body=False)
        lit = _glass_light(with_body, glow, k)
        return lit, np.clip(glow * 3 + 0.0, 0, 1)

    lit, alpha = head_picture()
    half_w, half_h = 120, 210
    x0, y0 = int(round((hx - half_w) * k)), int(round((hy - half_h) * k))
    w, h = int(round(2 * half_w * k)), int(round(2 * half_h * k))
    crop = np.dstack(
        [_srgb(lit[y0 : y0 + h, x0 : x0 + w]), (alpha[y0 : y0 + h, x0 : x0 + w] * 255).astype("u1")]
    )
    shoot.output.save("images/objects/orvandel/head.png", crop)
    closed, _ = head_picture(eyes_open=False)
    ex, ey = hx + EYES[0], hy + EYES[1]
    ew, eh = 62, 24
    shoot.output.save(
        "images/objects/orvandel/eyes_closed.jpg",
        _srgb(closed[int((ey - eh) * k) : int((ey + eh) * k), int((ex - ew) * k) : int((ex + ew) * k)]),
    )
    opened, opened_alpha = head_picture(mouth_open=True)
    mx, my = hx + MOUTH[0], hy + MOUTH[1]
    mw, mh = 24, 18
    box = (slice(int((my - mh) * k), int((my + mh) * k)), slice(int((mx - mw) * k), int((mx + mw) * k)))
    shoot.output.save(
        "images/objects/orvandel/mouth_open.png",
        np.dstack([_srgb(opened[box]), (np.clip(opened_alpha[box] * 1.5, 0, 1) * 255).astype("u1")]),
    )
    del head_glow
    shoot.output.save("images/objects/orvandel/spinner_1.png", _spinner(k, 3, 4.0, 1))
    shoot.output.save("images/objects/orvandel/spinner_2.png", _spinner(k, 5, -6.0, 2))
    shoot.write_places()
