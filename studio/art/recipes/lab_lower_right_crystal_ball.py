"""The crystal ball of the lab's lower right room, close up: a great glass sphere in a riveted brass cradle
before the plated wall, lit from within by the glowing liquid. In it Orvandel appears: an old clockmaker and
scholar in a stitched skullcap and round spectacles, one lens a loupe, his long white beard forked, his face
carved in light in the glass (the sea's blue-green, whitening where it is brightest), so that he is plainly
seen and plainly not there. His head sways, blinks and talks: the head, its closed
eyes and its open mouth are pictures of their own, and two swirls of light spin in the glass when he comes
and goes.
"""

import numpy as np
from scipy import ndimage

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
WARM = np.array((0.35, 0.3, 0.2))  # the brightest of him whitens, as a lamp's flame does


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


# ---- Orvandel, carved in light: a relief of his head lit as if it stood in the glass


def _bump(x, y, cx, cy, sx, sy, angle=0.0):
    """A gaussian bump at (cx, cy), `sx` by `sy` units, turned by `angle`."""
    c, s = np.cos(angle), np.sin(angle)
    u, v = (x - cx) * c + (y - cy) * s, -(x - cx) * s + (y - cy) * c
    return np.exp(-((u / sx) ** 2) - (v / sy) ** 2)


def _face(x, y, eyes_open=True, mouth_open=False):
    """Orvandel's head as a carving: its height (in units of relief), its brightness and its shape (0 to 1)
    at x, y in units from the head's origin."""
    ex, ey = EYES
    mx, my = MOUTH
    # The head: a long egg, the brow wide, the cheeks hollow under the bones, the temples sunk.
    r = np.sqrt((x / 68) ** 2 + ((y + 45) / np.where(y < -45, 112, 100)) ** 2)
    head = np.sqrt(np.clip(1 - r**2, 0, 1)) * 40
    height = head
    bright = 0.5 + 0.1 * _bump(x, y, 0, -110, 50, 30)
    height += 6 * _bump(x, y, 0, -118, 60, 22)  # the dome of the brow
    for side in (-1, 1):
        sx = ex + side * 30
        height -= 11 * _bump(x, y, sx, ey + 2, 19, 13)  # the sockets
        bright = bright * (1 - 0.35 * _bump(x, y, sx, ey + 2, 18, 12))
        height += 7 * _bump(x, y, sx - side * 2, ey - 20, 24, 6, side * 0.15)  # the brow ridges
        height += 5 * _bump(x, y, side * 42, -28, 18, 12)  # the cheekbones
        height -= 5 * _bump(x, y, side * 40, 2, 14, 18)  # hollow cheeks
        height -= 3 * _bump(x, y, side * 64, -80, 10, 25)  # the temples
        height += 3 * _bump(x, y, sx, ey + 12, 14, 4)  # the bags under the eyes
    # His ears, and a scholar's skullcap of soft cloth, stitched in panels, over the crown.
    for side in (-1, 1):
        height += 10 * _bump(x, y, side * 68, ey + 8, 8, 18)
    cap = np.clip((-118 + 0.004 * x**2 - y) / 3, 0, 1)
    seams = np.exp(-(((np.sin(np.arctan2(x, 60) * 6)) / 0.08) ** 2))
    height += cap * (6 - 2 * seams) + 4 * np.exp(-(((y - (-118 + 0.004 * x**2)) / 3) ** 2))
    bright = bright * (1 - cap) + cap * (0.38 - 0.12 * seams)
    # The nose: long, its bridge high, a hooked tip, the wings of the nostrils.
    t = np.clip((y - (ey - 6)) / 68, 0, 1)
    along = np.clip((y - (ey - 14)) / 12, 0, 1) * np.clip((-2 - y) / 6, 0, 1)
    height += 12 * np.exp(-(((x - 1 - 2 * t) / (4 + 6 * t)) ** 2)) * along * (0.55 + 0.45 * t)
    height += 9 * _bump(x, y, 2, -10, 10, 8)
    for side in (-1, 1):
        height += 5 * _bump(x, y, side * 11, -6, 7, 6)
    # Eyes: the balls in the sockets, or lids shut over them.
    for side in (-1, 1):
        sx = ex + side * 30
        ball = _bump(x, y, sx, ey + 1, 12, 7.5)
        height += 3 * ball
        if eyes_open:
            white = np.clip((1 - ((x - sx) / 12) ** 2 - ((y - ey - 1) / 6) ** 2) * 4, 0, 1)
            bright = bright * (1 - 0.6 * white) + 0.7 * white
            iris = np.clip((5.5 - np.hypot(x - sx - 1, y - ey - 1)) * 1.2, 0, 1)
            bright = bright * (1 - 0.8 * iris)
            bright = bright + 0.9 * _bump(x, y, sx - 1.5, ey - 1.5, 1.4, 1.4)
            lid = np.clip(1 - np.abs(y - (ey - 5 + 0.02 * (x - sx) ** 2)) / 1.5, 0, 1) * (np.abs(x - sx) < 13)
            bright = bright * (1 - 0.5 * lid)
        else:
            lid = np.exp(-(((y - (ey + 3 + 0.02 * (x - sx) ** 2)) / 1.6) ** 2)) * (np.abs(x - sx) < 12)
            bright = bright * (1 - 0.55 * lid)
    # His round spectacles, a clockmaker's, the right lens a thick loupe.
    for side, rim, thick in ((-1, 19, 1.6), (1, 23, 2.6)):
        sx = ex + side * 30
        ring = np.exp(-(((np.hypot(x - sx, y - ey) - rim) / thick) ** 2))
        height += 7 * ring
        bright = bright * (1 - ring) + ring
    bridge = np.exp(-(((y - ey + 2) / 1.3) ** 2)) * (np.abs(x - ex) < 11)
    height += 5 * bridge
    bright = np.maximum(bright, bridge)
    # Lines of a long life: across the brow, from the nose to the beard, at the eyes' corners.
    for row in (-128, -118, -108):
        bend = 0.004 * x**2
        height -= 1.6 * np.exp(-(((y - row + bend) / 1.8) ** 2)) * np.exp(-((x / 40) ** 4))
    for side in (-1, 1):
        for n in range(3):
            height -= 1.2 * _bump(x, y, side * (62 + 2 * n), ey - 2 + 6 * n, 6, 1.2, side * (0.4 - 0.3 * n))
        height -= 2.5 * _bump(x, y, side * 20, -2, 2.5, 14, -side * 0.45)
    # The moustache, drooping either side of the mouth into the beard, and the long forked beard.
    hair = np.zeros_like(x)
    for side in (-1, 1):
        hair = np.maximum(hair, _bump(x, y, side * 20, 16, 24, 8, side * 0.35))
    # The beard grows from the cheeks, ear to ear, and falls in a long fork.
    beard_top = np.where(np.abs(x) < 30, 26 + 0.01 * x**2, 35 - 1.6 * (np.abs(x) - 30))
    width = 68 - 0.2 * np.clip(y - 20, 0, None)
    beard = np.clip((y - beard_top) / 10, 0, 1) * np.clip(1 - (np.abs(x) / width) ** 3, 0, 1)
    fork = 1 - 0.8 * _bump(x, y, 0, 190, 7, 45)
    beard = beard * fork * np.clip((195 - y - 12 * np.cos(x / 7)) / 20, 0, 1) * (width > 0)
    hair = np.maximum(hair, beard)
    rng = np.random.default_rng(3)
    flow = ndimage.map_coordinates(
        ndimage.gaussian_filter(rng.normal(size=(64, 64)), 3, mode="wrap") * 25,
        [(y + 250) / 8, (x + 150) / 8],
        order=1,
        mode="grid-wrap",
    )
    strands = 0.5 + 0.5 * np.sin(x * 0.8 + flow + 0.1 * y)
    waves = 0.5 + 0.5 * np.sin(x * 0.22 + 0.4 * flow)
    height = height * (1 - hair) + hair * (np.maximum(head, 30) + 8 + 4 * strands + 4 * waves)
    height += 6 * _bump(x, y, 0, 90, 55, 60) * beard
    bright = bright * (1 - hair) + hair * (0.62 + 0.2 * strands + 0.18 * waves)
    # The mouth under the moustache: a shadowed line, or open on the dark.
    if mouth_open:
        opening = np.clip((1 - ((x - mx) / 13) ** 2 - ((y - my - 3) / 7) ** 2) * 3, 0, 1)
        height -= 12 * opening
        bright = bright * (1 - 0.92 * opening)
        hair = hair * (1 - opening)
    else:
        lip = np.exp(-(((y - (my + 4) - 0.01 * (x - mx) ** 2) / 1.6) ** 2)) * (np.abs(x - mx) < 13)
        bright = bright * (1 - 0.45 * lip)
        height += 2 * _bump(x, y, mx, my + 9, 10, 3)
    r = np.sqrt((x / 76) ** 2 + ((y + 45) / np.where(y < -45, 114, 102)) ** 2)
    shape = np.maximum(np.clip((1.02 - r) * 30, 0, 1), np.clip(hair * 3, 0, 1))
    return height, bright, shape


def _shade(height, bright, k):
    """The carving lit from above at the left and in front, with a rim of light round its edges; `k` pixels
    a unit."""
    dy, dx = np.gradient(height * k)
    normal = np.dstack([-dx, -dy, np.ones_like(height)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    towards = np.array([-0.45, -0.55, 0.7])
    towards /= np.linalg.norm(towards)
    lambert = np.clip(normal @ towards, 0, 1)
    rim = np.clip(1 - normal[..., 2], 0, 1) ** 2
    return bright * (0.12 + 1.0 * lambert) + 0.3 * rim * bright


def _body(k):
    """Orvandel's shoulders as a glow (0 to 1) over the whole screen: a heavy robe carved in light, its folds
    falling from a high collar, a clasp in the shape of a clock's wheel at his throat."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    x, y = xx - HEAD[0], yy - HEAD[1]
    down = np.clip((y - 75) / 150, 0, 1)
    spread = 80 + 125 * (3 * down**2 - 2 * down**3)
    across = np.clip(1 - (x / spread) ** 2, 0, 1)
    robe = np.clip((y - 70 - 0.004 * x**2) / 6, 0, 1) * np.clip(across * 8, 0, 1)
    relief = 34 * np.sqrt(across) + 4 * np.sin(x * 0.09 + 0.02 * y) * down + 3 * np.sin(x * 0.21 - 0.03 * y)
    bright = 0.42 + 0.08 * np.sin(x * 0.09 + 0.02 * y)
    for side in (-1, 1):  # the collar's edges, standing up each side of the beard
        edge = np.exp(-(((x - side * (48 + 0.25 * (y - 80))) / 5) ** 2)) * (y > 78) * (y < 200)
        relief += 6 * edge
        bright = bright * (1 - 0.5 * edge) + 0.8 * edge * 0.5
    cx, cy = 0, 100  # the clasp: a toothed wheel round a boss
    r, a = np.hypot(x - cx, y - cy), np.arctan2(y - cy, x - cx)
    wheel = np.clip((17 + 3 * (np.cos(a * 12) > 0.3) - r) * 1.5, 0, 1)
    boss = np.clip((6 - r) * 1.5, 0, 1)
    relief += 5 * wheel + 3 * boss
    bright = bright * (1 - wheel) + wheel * (0.95 - 0.5 * boss)
    glow = np.clip(_shade(relief, bright, k), 0, 1) * robe
    return glow * _in_glass((height, width), k)


def _in_glass(shape, k):
    """Only inside the glass, and above the cradle's ring, which stands in front of the sphere."""
    yy, xx = (np.mgrid[0 : shape[0], 0 : shape[1]] + 0.5) / k
    inside = np.clip((BALL_UNITS * 0.93 - np.hypot(xx - CENTRE[0], yy - CENTRE[1])) / 12, 0, 1)
    above = np.clip((CENTRE[1] + 0.56 * BALL_UNITS - yy) / 10, 0, 1)
    return inside * above


def _head(k, eyes_open=True, mouth_open=False):
    """Orvandel's head over the whole screen: its glow (0 to 1) and its shape, the head's own pixels."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    relief, bright, shape = _face(xx - HEAD[0], yy - HEAD[1], eyes_open, mouth_open)
    inside = _in_glass((height, width), k)
    return np.clip(_shade(relief, bright, k), 0, 1) * shape * inside, shape * inside


def _glass_light(base, glow, k):
    """The figure laid into the glass as light: screened over the ball, with a soft halo."""
    halo = ndimage.gaussian_filter(glow, 14 * k)
    light_colour = GLOW[None, None, :] * (0.85 * glow + 0.5 * halo)[..., None] + WARM * (glow**3)[..., None]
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
    with_body = _glass_light(base, _body(k), k)
    shoot.output.save("images/objects/orvandel/bottom.jpg", _srgb(with_body))
    hx, hy = HEAD

    def head_picture(eyes_open=True, mouth_open=False):
        """The head as light over the body: its colour, and as alpha its shape and a little of its halo."""
        glow, shape = _head(k, eyes_open, mouth_open)
        return _glass_light(with_body, glow, k), np.clip(
            shape + 2 * ndimage.gaussian_filter(glow, 4 * k), 0, 1
        )

    lit, alpha = head_picture()
    half_w, half_h = 121, 210  # whole pixels either side of the head's origin, as the game centres it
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
    opened, _ = head_picture(mouth_open=True)
    mx, my = hx + MOUTH[0], hy + MOUTH[1]
    mw, mh = 24, 18
    box = (slice(int((my - mh) * k), int((my + mh) * k)), slice(int((mx - mw) * k), int((mx + mw) * k)))
    # Opaque where it differs from the shut mouth, feathered out to the picture's edges.
    rows, columns = (np.mgrid[0 : box[0].stop - box[0].start, 0 : box[1].stop - box[1].start] + 0.5) / k
    edge = np.minimum(np.minimum(rows, 2 * mh - rows), np.minimum(columns, 2 * mw - columns))
    feather = np.clip(edge / 6, 0, 1)
    shoot.output.save(
        "images/objects/orvandel/mouth_open.png",
        np.dstack([_srgb(opened[box]), (feather * alpha[box] * 255 + 0.5).astype("u1")]),
    )
    shoot.output.save("images/objects/orvandel/spinner_1.png", _spinner(k, 3, 4.0, 1))
    shoot.output.save("images/objects/orvandel/spinner_2.png", _spinner(k, 5, -6.0, 2))
    shoot.write_places()
