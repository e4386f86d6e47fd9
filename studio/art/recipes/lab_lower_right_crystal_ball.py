"""The crystal ball of the lab's lower right room, close up: a great glass sphere in a riveted brass cradle
before the plated wall, lit from within by the glowing liquid, whose mist winds slowly round its middle.

In it Orvandel appears: an old clockmaker's face formed of glowing mist, bald-crowned and white-browed, his
long beard and hair falling away into the ball's swirl, his eyes looking out at the player. He is light, not a
carving: the sea's blue-green where he is faint, whitening where he is brightest, the glass and its
reflections showing through him, so that he is plainly seen and plainly not there. His head sways, blinks
and talks: the head, its closed eyes and its open mouth are pictures of their own, and two swirls of light
spin in the glass when he comes and goes.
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
        # Deep in the glass a dark sea-green haze, and a faint core: dim, so that his light reads in it
        # (brighter, it made the ball a lamp of its own, and him pale in it).
        lathe(inner, lab.valve_glow((0.01, 0.07, 0.07), 0.08), sides=48, smooth=1)
        core = []
        for t in np.linspace(-np.pi / 2, np.pi / 2, 17):
            core += [max(0.3 * BALL_RADIUS * np.cos(t), 0.001), 0.3 * BALL_RADIUS * np.sin(t) - 0.02]
        lathe(core, lab.valve_glow((0.05, 0.3, 0.28), 0.45), sides=32, smooth=1)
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


# The ramp his light runs along, by brightness: the sea's deep green where he is faint, its pale aqua in
# the body of him, and a lamp's warm white where he is brightest.
RAMP = (
    (0.0, (0.0, 0.0, 0.0)),
    (0.25, (0.02, 0.16, 0.16)),
    (0.55, (0.14, 0.58, 0.55)),
    (0.85, (0.5, 0.95, 0.86)),
    (1.1, (1.0, 0.98, 0.84)),
    (1.8, (1.6, 1.45, 1.15)),
)


def _ramp(intensity):
    levels = [level for level, _ in RAMP]
    return np.dstack([np.interp(intensity, levels, [c[i] for _, c in RAMP]) for i in range(3)])


def _smooth(edge0, edge1, value):
    t = np.clip((value - edge0) / (edge1 - edge0), 0, 1)
    return t * t * (3 - 2 * t)


def _bump(u, v, cu, cv, su, sv, angle=0.0):
    """A gaussian bump at (cu, cv), `su` by `sv` units, turned by `angle`."""
    c, s = np.cos(angle), np.sin(angle)
    a, b = (u - cu) * c + (v - cv) * s, -(u - cu) * s + (v - cv) * c
    return np.exp(-((a / su) ** 2) - (b / sv) ** 2)


def _grid(k):
    width, height = int(round(1024 * k)), int(round(768 * k))
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    return xx, yy


def _fbm(shape, cell, seed, octaves=4):
    """Smooth fractal noise over a pixel grid, about -1 to 1, its largest features `cell` pixels."""
    rng = np.random.default_rng(seed)
    height, width = shape
    total, weight, amplitude = np.zeros(shape), 0.0, 1.0
    for octave in range(octaves):
        step = max(2.0, cell / 2**octave)
        coarse = rng.normal(size=(int(height / step) + 4, int(width / step) + 4))
        fine = ndimage.zoom(coarse, step, order=3)
        total += amplitude * fine[:height, :width]
        weight += amplitude
        amplitude *= 0.55
    return total / weight * 1.6


def _swirl(k, seed=7, twist=2.6):
    """The ball's swirl: streaks of mist wound in a spiral round its middle, 0 to 1 over the screen."""
    xx, yy = _grid(k)
    dx, dy = xx - CENTRE[0], yy - CENTRE[1]
    r = np.hypot(dx, dy) / BALL_UNITS
    angle = np.arctan2(dy, dx)
    rng = np.random.default_rng(seed)
    wobble = _fbm(xx.shape, 60 * k, seed + 1, 3)
    wound = angle + twist * r + 0.35 * wobble
    total = np.zeros_like(r)
    for rings, arms, weight in ((40, 7, 1.0), (90, 13, 0.5), (180, 23, 0.25)):
        field = rng.normal(size=(rings, arms))
        field = ndimage.gaussian_filter(field, (1.0, 0.7), mode="wrap")
        total += weight * ndimage.map_coordinates(
            field, [r * rings / 1.2, (wound / (2 * np.pi)) * arms], order=3, mode="grid-wrap"
        )
    total = total / 1.75 * _smooth(0.0, 0.35, r)  # calm at the middle, where the spiral has no grain
    return np.clip(0.5 + 0.9 * total, 0, 1), r


def _axes(x, y):
    """Units across and down his face, from between his eyes: he tilts his head a little, so his mouth
    lies a few units right of the line straight down from his eyes."""
    ex, ey = EYES
    mx, my = MOUTH
    length = np.hypot(mx - ex, my - ey)
    cx, cy = (mx - ex) / length, (my - ey) / length
    u = (x - ex) * cy - (y - ey) * cx
    v = (x - ex) * cx + (y - ey) * cy
    return u, v * 100 / length  # the mouth at v = 100


def _strands(u, v, seed, along=0.0, fine=0.9):
    """Hair as light: fine strands running down (turned by `along`), with a slow wave through them."""
    rng = np.random.default_rng(seed)
    field = ndimage.gaussian_filter(rng.normal(size=(48, 48)), 2.5, mode="wrap") * 18
    flow = ndimage.map_coordinates(field, [(v + 300) / 12, (u + 300) / 12], order=1, mode="grid-wrap")
    across = u * np.cos(along) - v * np.sin(along) + 0.6 * flow
    strands = 0.5 + 0.5 * np.sin(across * fine + 0.5 * flow)
    strands = strands * (0.5 + 0.5 * np.sin(across * fine * 0.37 + 1.7 + 0.3 * flow))
    waves = 0.5 + 0.5 * np.sin(across * 0.16 + 0.25 * flow + 0.015 * v)
    return 0.62 + 0.28 * strands + 0.18 * waves


def _face(x, y, eyes_open=True, mouth_open=False):
    """Orvandel's head, x and y in units from the head's origin: its relief (for the light's shading),
    how brightly each part glows, and how much of him is there (0 to 1)."""
    u, v = _axes(x, y)
    # The skull: a long head, high in the crown, the jaw narrowing under the beard.
    width = np.where(v < -10, 70, 70 - 24 * _smooth(10, 135, v))
    up = np.where(v < -10, (v + 10) / 122, 0)
    down = np.where(v > 100, (v - 100) / 48, 0)
    r2 = (u / width) ** 2 + up**2 + down**2
    skull = np.clip(1.03 - r2, 0, 1)
    there = _smooth(0.0, 0.12, skull)
    relief = np.sqrt(skull) * 42
    glow = 0.54 + 0.08 * _bump(u, v, 0, -85, 45, 40)  # the brow of a thinker catches the light
    # the brow ridge, the deep sockets under it, the cheekbones and the hollows beneath them
    for side in (-1, 1):
        eye = side * 29
        relief += 7 * _bump(u, v, eye - side * 2, -19, 24, 7, side * 0.18)
        relief -= 12 * _bump(u, v, eye, 1, 20, 14)
        glow = glow * (1 - 0.5 * _bump(u, v, eye, 0, 18, 12))
        relief += 6 * _bump(u, v, side * 44, 36, 18, 13)
        glow = glow + 0.12 * _bump(u, v, side * 44, 36, 16, 10)
        relief -= 3 * _bump(u, v, side * 42, 70, 14, 22)
        relief -= 4 * _bump(u, v, side * 66, -40, 10, 28)  # the temples
        relief += 3 * _bump(u, v, eye, 16, 15, 4)  # the bags under the eyes
        glow = glow * (1 - 0.25 * _bump(u, v, eye, 20, 14, 2.5))
    # The nose: long and high-bridged, its tip hooked, the wings of the nostrils.
    t = np.clip((v + 6) / 66, 0, 1)
    along = _smooth(-14, -4, v) * _smooth(-72, -60, -v)
    nose = np.exp(-(((u - 1.5 * t) / (4 + 7 * t)) ** 2)) * along
    relief += 12 * nose * (0.5 + 0.5 * t) + 6 * _bump(u, v, 2, 58, 10, 8)
    glow = glow + 0.25 * np.exp(-(((u + 1.5 - 1.5 * t) / 2.5) ** 2)) * along  # light down its ridge
    for side in (-1, 1):
        relief += 5 * _bump(u, v, side * 12, 64, 7, 6)
        glow = glow * (1 - 0.35 * _bump(u, v, side * 8, 69, 4, 2.2))
    # Lines of a long life: across the brow, from the nose's wings down, at the eyes' corners.
    for row, reach in ((-62, 30), (-50, 40), (-40, 26)):
        line = np.exp(-(((v - row + 0.005 * u**2 + 1.5 * np.sin(u / 9)) / 1.6) ** 2))
        line = line * np.exp(-((u / reach) ** 4))
        relief -= 1.2 * line
        glow = glow * (1 - 0.15 * line)
    for side in (-1, 1):
        for n in range(3):
            crease = _bump(u, v, side * (54 + 2 * n), -4 + 7 * n, 7, 1.3, side * (0.45 - 0.3 * n))
            relief -= 1.2 * crease
            glow = glow * (1 - 0.25 * crease)
        fold = _bump(u, v, side * 22, 72, 2.5, 15, -side * 0.45)
        relief -= 2.5 * fold
        glow = glow * (1 - 0.3 * fold)
    # The eyes, looking out of the glass: pale, a ringed iris round a dark pupil, a spark in each; or the
    # heavy lids shut over them.
    for side in (-1, 1):
        eye = side * 29
        almond = (1 - ((u - eye) / 14) ** 2 - ((v - 0.6 + 0.012 * (u - eye) ** 2) / 5.2) ** 2) * 4
        white = np.clip(almond, 0, 1)
        if eyes_open:
            relief += 2 * white
            glow = glow * (1 - white) + white * 0.6
            ring = np.hypot(u - eye + 0.5, v - 0.2)
            iris = np.clip((7.2 - ring) * 1.3, 0, 1) * white
            glow = glow * (1 - iris) + iris * (1.45 - 0.55 * _smooth(3.5, 7.2, ring))
            pupil = np.clip((3.2 - ring) * 1.5, 0, 1) * white
            glow = glow * (1 - 0.9 * pupil)
            glow = glow + 1.4 * _bump(u, v, eye - 2.2, -1.6, 1.5, 1.5)
            lid = np.exp(-(((v + 3.6 - 0.012 * (u - eye) ** 2) / 1.8) ** 2)) * (np.abs(u - eye) < 15)
            glow = glow * (1 - 0.6 * lid) + 0.25 * _bump(u, v, eye, -8, 13, 3)  # the heavy lid above
        else:
            lid = np.clip(almond + 1, 0, 1)
            relief += 3 * lid
            glow = glow * (1 - lid) + lid * (0.5 + 0.12 * _smooth(-6, 4, -v))
            lash = np.exp(-(((v - 3.5 - 0.012 * (u - eye) ** 2) / 1.3) ** 2)) * (np.abs(u - eye) < 13)
            glow = glow * (1 - 0.6 * lash)
    hair = np.zeros_like(u)
    hair_glow = np.zeros_like(u)
    # His brows: white and bushy, their hairs combed up and out, long at the outer ends.
    for side in (-1, 1):
        s = side * u
        arch = -18 - 5 * np.exp(-(((s - 30) / 15) ** 2)) + 0.1 * np.clip(s - 42, 0, None) ** 1.4
        thick = 6 + 3 * _smooth(5, 45, s)
        brow = np.exp(-(((v - arch) / thick) ** 2)) * _smooth(5, 12, s) * _smooth(-60, -46, -s)
        tuft = 0.5 + 0.5 * np.sin(s * 1.1 - 0.5 * (v - arch) + 3 * np.sin(s * 0.17))
        hair = np.maximum(hair, brow)
        hair_glow = np.maximum(hair_glow, brow * (0.95 + 0.45 * tuft))
        relief += 5 * brow
    # The moustache sweeping down either side of the mouth into the beard.
    for side in (-1, 1):
        s = np.clip(side * u, 0, None)
        middle = 80 + 0.22 * s + 0.011 * s**2
        thick = (2 + 10 * np.clip(1 - (s / 50) ** 2, 0, 1)) * _smooth(-56, -46, -s)
        off = v - middle
        sweep = _smooth(0, 3, thick - np.abs(off)) * (side * u > -3)
        combed = 0.5 + 0.5 * np.sin(off * 1.4 + 0.15 * s + 2 * np.sin(s * 0.11))
        hair = np.maximum(hair, sweep)
        hair_glow = np.maximum(
            hair_glow, sweep * (0.85 + 0.25 * combed - 0.3 * np.clip(off / np.maximum(thick, 1), 0, 1))
        )
    # The beard: from the cheeks, ear to ear, falling long and full; it thins into mist at its end.
    top = np.where(np.abs(u) < 24, 110 + 0.02 * u**2, 121 - 1.6 * (np.abs(u) - 24))
    half = 72 - 18 * _smooth(130, 260, v) + 8 * _smooth(60, 120, v)
    beard = _smooth(-3, 9, v - top) * _smooth(0, 20, half - np.abs(u))
    beard = beard * _smooth(-245, -175, -v)
    beard = beard * (1 - 0.7 * (1 - np.clip(np.abs(u) / 6, 0, 1)) * _smooth(200, 240, v))  # its fork
    hair = np.maximum(hair, beard)
    hair_glow = np.maximum(
        hair_glow,
        beard * (_strands(u * (1 + 0.5 * _smooth(100, 240, v)), v, 3, 0, 0.7) - 0.2 * _smooth(150, 240, v)),
    )
    # Long white hair from behind the temples, falling to the shoulders; the crown bare and shining.
    for side in (-1, 1):
        s = side * u
        lock = _smooth(0, 10, s - 56 - 0.05 * np.clip(v + 20, 0, None)) * _smooth(0, 14, 94 - s + 0.1 * v)
        lock = lock * _smooth(-110, -60, v) * _smooth(-190, -120, -v)
        hair = np.maximum(hair, lock * 0.5)
        hair_glow = np.maximum(hair_glow, lock * 0.45 * _strands(u, v, 5 + side, side * 0.15, 0.7))
    glow = glow + 0.08 * _bump(u, v, -18, -100, 22, 16)  # the crown's shine
    # The mouth under the moustache: the lower lip's edge, or open on the dark.
    if mouth_open:
        opening = np.clip((1 - (u / 14) ** 2 - ((v - 103) / 8) ** 2) * 3, 0, 1)
        relief -= 10 * opening
        hair = hair * (1 - opening)
        hair_glow = hair_glow * (1 - opening)
        glow = glow * (1 - opening) + opening * 0.06
        lip = _bump(u, v, 0, 113, 11, 2.5)
    else:
        lip = _bump(u, v, 0, 106, 11, 2.5)
        glow = glow * (1 - 0.5 * np.exp(-(((v - 103 + 0.02 * u**2) / 1.6) ** 2)) * (np.abs(u) < 14))
    glow = glow + 0.2 * lip
    volume = 52 * np.sqrt(np.clip(1 - (u / np.maximum(half, 1)) ** 2, 0, 1)) * _smooth(-270, -90, -v)
    relief = relief * (1 - hair) + hair * (
        np.maximum(np.sqrt(skull) * 46 * (1 - beard), volume) + 4 * hair_glow
    )
    glow = glow * (1 - hair) + hair * hair_glow
    there = np.maximum(there, np.clip(hair * 1.5, 0, 1))
    return relief, glow, there


def _shade(relief, glow, k):
    """His light: brightest where his forms face the ball's own light, high at the left, and glowing along
    his edges, as mist does."""
    dy, dx = np.gradient(relief * k)
    normal = np.dstack([-dx, -dy, np.ones_like(relief)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    towards = np.array([-0.4, -0.6, 0.7])
    towards /= np.linalg.norm(towards)
    lambert = np.clip(normal @ towards, 0, 1)
    rim = np.clip(1 - normal[..., 2], 0, 1) ** 1.5
    return glow * (0.32 + 0.95 * lambert) + 0.5 * rim * glow


def _dissolve(there, k, mist, reach=18):
    """How much of him is there once his edges give way to the swirl: his middle whole, his outline broken
    into wisps that lean along the mist's streaks."""
    soft = ndimage.gaussian_filter(there, reach * k)
    edge = np.clip(soft + 1.0 * (mist - 0.5), 0, 1)
    return there * _smooth(0.3, 0.62, edge), soft


def _robe(k):
    """Orvandel's shoulders as light over the whole screen: a heavy robe, its folds falling from a high
    collar under his beard; its relief, glow and presence (0 to 1)."""
    xx, yy = _grid(k)
    x, y = xx - HEAD[0], yy - HEAD[1]
    down = np.clip((y - 75) / 150, 0, 1)
    spread = 80 + 125 * (3 * down**2 - 2 * down**3)
    across = np.clip(1 - (x / spread) ** 2, 0, 1)
    there = np.clip((y - 70 - 0.004 * x**2) / 6, 0, 1) * np.clip(across * 8, 0, 1)
    relief = 34 * np.sqrt(across) + 4 * np.sin(x * 0.09 + 0.02 * y) * down + 3 * np.sin(x * 0.21 - 0.03 * y)
    glow = 0.4 + 0.08 * np.sin(x * 0.09 + 0.02 * y)
    for side in (-1, 1):  # the collar's edges, standing up each side of the beard
        edge = np.exp(-(((x - side * (48 + 0.25 * (y - 80))) / 5) ** 2)) * (y > 78) * (y < 200)
        relief += 6 * edge
        glow = glow * (1 - 0.5 * edge) + 0.4 * edge
    return relief, glow * _smooth(-250, -150, -y), there


def _in_glass(k):
    """Only inside the glass, and above the cradle's ring, which stands in front of the sphere."""
    xx, yy = _grid(k)
    inside = np.clip((BALL_UNITS * 0.93 - np.hypot(xx - CENTRE[0], yy - CENTRE[1])) / 12, 0, 1)
    above = np.clip((CENTRE[1] + 0.56 * BALL_UNITS - yy) / 10, 0, 1)
    return inside * above


def _light_of(relief, glow, there, k, mist, gain):
    """A part of him as light (linear RGB over the screen): shaded, breathing with the mist, its edges
    given up to the swirl in wisps, and its glow spilling softly round it."""
    amount, soft = _dissolve(there, k, mist)
    brightness = gain * _shade(relief, glow, k) * amount * (0.88 + 0.24 * mist)
    wisps = np.clip(mist - 0.55, 0, 1) * 1.2 * np.clip(soft * 2.5, 0, 1) * (1 - amount)
    brightness = (brightness + wisps) * _in_glass(k)
    colour = _ramp(brightness)
    halo = 0.5 * ndimage.gaussian_filter(colour, (6 * k, 6 * k, 0))
    halo += 0.2 * ndimage.gaussian_filter(colour, (22 * k, 22 * k, 0))
    return colour + halo, amount * _in_glass(k)


def _screen(base, light):
    """Light laid into the glass over a linear picture: added, but never past white."""
    return 1 - (1 - base) * (1 - np.clip(light, 0, 1)) + 0.3 * np.clip(light - 1, 0, None)


def _linear(picture):
    return (picture.astype("f") / 255) ** 2.2


def _srgb(linear):
    return (np.clip(linear, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


def _spinner(k, arms, twist, seed):
    """A swirl of light (RGBA) as the ball's own mist gathers when he comes and goes: streaks wound in a
    spiral of `arms`, brightest part way out, fading to the glass's edge."""
    half = BALL_UNITS * 0.95
    size = int(round(2 * half * k))
    yy, xx = (np.mgrid[0:size, 0:size] + 0.5) / k - half
    r = np.hypot(xx, yy) / half
    angle = np.arctan2(yy, xx) + twist * r
    rng = np.random.default_rng(seed)
    phase = rng.uniform(0, 2 * np.pi)
    field = ndimage.gaussian_filter(rng.normal(size=(60, 3 * arms)), (1.2, 0.8), mode="wrap")
    streaks = ndimage.map_coordinates(
        field, [r * 50, angle / (2 * np.pi) * 3 * arms], order=3, mode="grid-wrap"
    )
    arm = 0.5 + 0.5 * np.cos(arms * angle + phase)
    strength = np.clip(arm**2 * (0.6 + 0.9 * streaks), 0, None) * np.sin(np.pi * np.clip(r, 0, 1)) ** 1.5
    colour = _ramp(0.45 + 0.7 * strength)
    alpha = np.clip(strength * 1.3, 0, 1) * (r < 1)
    return np.dstack([_srgb(colour), (alpha * 255 + 0.5).astype("u1")])


def _over(base_srgb, lit_srgb, amount):
    """A picture to lay over `base_srgb` that shows `lit_srgb` exactly where the game puts it: opaque where
    he is, and towards his edges faint, its colour carrying the light the faintness lets through, so that
    as the head sways the glass behind it does not swing with it."""
    base, lit = base_srgb.astype("f") / 255, lit_srgb.astype("f") / 255
    alpha = np.clip(np.maximum(4 * np.abs(lit - base).max(2), 1.5 * amount), 0, 1)
    colour = base + (lit - base) / np.maximum(alpha, 1e-3)[..., None]
    return np.dstack([(np.clip(colour, 0, 1) * 255 + 0.5).astype("u1"), (alpha * 255 + 0.5).astype("u1")])


@job
def ball():
    """The ball with its swirl, then Orvandel's body and head in it, his closed eyes and open mouth, and the
    two swirls of light."""
    build()
    shoot = Shoot("lab_lower_right_crystal_ball", samples=16, **lab.CLOSE_LOOK)
    name = "images/scenes/scene_lab_lower_right_crystal_ball.jpg"
    layer = shoot.background(name)
    k = shoot.output.pixels_per_unit
    mist, _ = _swirl(k)
    # The glowing liquid's mist, wound round the ball's middle, is there before he is.
    swirling = (mist**3)[..., None] * np.array((0.03, 0.13, 0.12)) * _in_glass(k)[..., None]
    empty = _screen(_linear(layer.picture), swirling)
    shoot.output.save(name, _srgb(empty))
    robe, _ = _light_of(*_robe(k), k, mist, 0.85)
    with_body = _srgb(_screen(empty, robe))
    shoot.output.save("images/objects/orvandel/bottom.jpg", with_body)
    hx, hy = HEAD
    xx, yy = _grid(k)
    # His head's light, halo and all, dies away inside its picture, whose edges would otherwise show.
    window = _smooth(0, 30, 121 - np.abs(xx - hx)) * _smooth(0, 30, 210 - np.abs(yy - hy))

    def head_lit(eyes_open=True, mouth_open=False):
        """The whole screen with his head's light over the body, and how much of him is there."""
        light, amount = _light_of(*_face(xx - hx, yy - hy, eyes_open, mouth_open), k, mist, 1.12)
        light = light * window[..., None]
        return _srgb(_screen(_linear(with_body), light)), amount

    def crop(picture, centre, half_width, half_height):
        x0, y0 = int(round((centre[0] - half_width) * k)), int(round((centre[1] - half_height) * k))
        return picture[y0 : y0 + int(round(2 * half_height * k)), x0 : x0 + int(round(2 * half_width * k))]

    lit, amount = head_lit()
    head = _over(with_body, lit, amount)
    shoot.output.save("images/objects/orvandel/head.png", crop(head, HEAD, 121, 210))
    eyes = (hx + EYES[0], hy + EYES[1])
    closed, _ = head_lit(eyes_open=False)
    shoot.output.save(
        "images/objects/orvandel/eyes_closed.jpg", np.ascontiguousarray(crop(closed, eyes, 50, 20))
    )
    mouth = (hx + MOUTH[0], hy + MOUTH[1])
    opened, _ = head_lit(mouth_open=True)
    frame = crop(_over(with_body, opened, amount), mouth, 24, 18).copy()
    # Feathered out to the frame's edges, so that it melts into the head round the open mouth.
    rows, columns = (np.mgrid[0 : frame.shape[0], 0 : frame.shape[1]] + 0.5) / k
    edge = np.minimum(np.minimum(rows, 36 - rows), np.minimum(columns, 48 - columns))
    frame[..., 3] = (frame[..., 3] * np.clip(edge / 6, 0, 1) + 0.5).astype("u1")
    shoot.output.save("images/objects/orvandel/mouth_open.png", frame)
    shoot.output.save("images/objects/orvandel/spinner_1.png", _spinner(k, 3, 4.0, 1))
    shoot.output.save("images/objects/orvandel/spinner_2.png", _spinner(k, 5, -6.0, 2))
    shoot.write_places()
