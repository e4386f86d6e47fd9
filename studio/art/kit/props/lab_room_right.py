"""Lab room right and its balcony machine, drawn flat: the machine's six dials and their notch, the bevels
round them with the joint sockets, the three connector shapes and their glows, the parchment that shows
the green and the yellow layout, and the gears, lever and needle of the machine room below. The parchment
is drawn from the same layouts and the same shapes as the panel, so the clue and the puzzle agree.

Everything here is lit evenly from the front, so a piece the game turns gives nothing away by its shading.
Sizes are in content units; `k` is the pixels per unit of the output.
"""

from math import cos, pi, sin

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# The panel, in the close-up's content units (the game's own coordinates).
DIALS = [(342, 299), (512, 299), (682, 299), (342, 469), (512, 469), (682, 469)]
PARKING = [(198, 258), (198, 384), (198, 509), (826, 258), (826, 384), (826, 509)]
LAMPS = {"green": (428, 211), "yellow": (598, 211)}
DIAL_RADIUS = 62
BEZEL_RADIUS = 72
BEVELS_SIZE = (520, 360)  # centred on (512, 384)
CONNECTOR_LENGTH = 84
CONNECTOR_WIDTH = 26
SKETCH = 0.82  # the parchment draws each layout at this scale of the panel

# The two layouts, as the machine's rules give them: the shape at each joint and the turn of each dial
# (degrees clockwise, notch up at 0).
LAYOUTS = {
    "green": {
        "joints": [("horizontal", (597, 298)), ("vertical", (342, 384)), ("plus", (597, 469))],
        "turns": [180, 90, 270, 0, 90, 270],
    },
    "yellow": {
        "joints": [("plus", (342, 384)), ("vertical", (512, 384)), ("vertical", (682, 384))],
        "turns": [180, 180, 180, 0, 0, 0],
    },
}
JOINTS = [(427, 298), (597, 298), (427, 469), (597, 469), (342, 384), (512, 384), (682, 384)]

BRASS = np.array((0.78, 0.58, 0.28))
DARK_BRASS = np.array((0.42, 0.29, 0.12))
IRON = np.array((0.16, 0.17, 0.17))
ENAMEL = np.array((0.93, 0.91, 0.84))
LAMP_COLOURS = {"green": (0.35, 1.0, 0.45), "yellow": (1.0, 0.85, 0.25)}


def _grain(height, width, seed, blur=1.2):
    rng = np.random.default_rng(seed)
    noise = Image.fromarray((rng.random((height, width)) * 255).astype("u1"))
    return np.asarray(noise.filter(ImageFilter.GaussianBlur(blur)), "f") / 255 - 0.5


def _rgba(colour, alpha):
    return np.dstack(
        [(np.clip(colour, 0, 1) * 255 + 0.5).astype("u1"), (np.clip(alpha, 0, 1) * 255 + 0.5).astype("u1")]
    )


def _shape(size, draw_shape, supersample=4):
    """A coverage mask `size` (w, h) pixels, drawn large by `draw_shape(draw, scale)` and reduced."""
    width, height = size
    big = Image.new("L", (width * supersample, height * supersample), 0)
    draw_shape(ImageDraw.Draw(big), supersample)
    return np.asarray(big.resize((width, height), Image.LANCZOS), "f") / 255


def dial_picture(number, k):
    """Dial `number` (1 to 6): a knurled brass rim round a dark enamel face with a ring of ticks and, at the
    hub, as many studs as its number. RGBA."""
    size = int(round(DIAL_RADIUS * 2 * k)) + 2
    centre = size / 2
    radius = DIAL_RADIUS * k
    y, x = np.mgrid[0:size, 0:size] + 0.5 - centre
    r = np.hypot(x, y) / radius
    angle = np.arctan2(y, x)
    alpha = np.clip((1 - r) * radius, 0, 1)
    grain = _grain(size, size, 40 + number)
    knurl = 0.5 + 0.5 * np.cos(angle * 72)
    rim = (r > 0.8) & (r <= 1)
    colour = np.where(
        rim[..., None], BRASS * (0.75 + 0.25 * knurl[..., None]), IRON * (1.15 + 0.4 * grain[..., None])
    )
    # a bright inner lip between rim and face
    lip = np.clip(1 - np.abs(r - 0.8) * radius / 1.6, 0, 1)
    colour = colour * (1 - lip[..., None]) + BRASS * 1.15 * lip[..., None]
    ticks = (np.abs(((angle / (2 * pi) * 24) % 1) - 0.5) > 0.42) & (r > 0.62) & (r < 0.74)
    colour = np.where(ticks[..., None], DARK_BRASS * 1.4, colour)
    hub = r < 0.22
    colour = np.where(hub[..., None], BRASS * (0.85 + 0.2 * grain[..., None]), colour)
    for stud in range(number):
        t = 2 * pi * stud / number + pi / 2
        sx, sy = cos(t) * 0.38 * radius, sin(t) * 0.38 * radius
        d = np.hypot(x - sx, y - sy) / (0.07 * radius)
        colour = np.where((d < 1)[..., None], BRASS * (1.1 - 0.3 * d[..., None]), colour)
    return _rgba(colour, alpha)


def notch_picture(k):
    """The notch the player reads a dial's turn by: a white enamel pointer with a dark edge at the top of
    the dial, on a clear square the size of the dial (its touch area)."""
    size = int(round(DIAL_RADIUS * 2 * k)) + 2
    centre = size / 2

    def pointer(draw, s, grow=0.0):
        half = (15 + grow) * k * s
        tip = (DIAL_RADIUS * 0.3 - grow) * k * s
        base = (DIAL_RADIUS * 0.97 + grow * 0.2) * k * s
        c = centre * s
        draw.polygon([(c - half, c - base), (c + half, c - base), (c, c - tip)], fill=255)

    edge = _shape((size, size), lambda d, s: pointer(d, s, 3))
    face = _shape((size, size), lambda d, s: pointer(d, s))
    colour = np.zeros((size, size, 3)) + 0.06
    colour = colour * (1 - face[..., None]) + ENAMEL * face[..., None]
    return _rgba(colour, np.maximum(edge, face))


def bevels_picture(k):
    """Iron bezels over the dials' edges, riveted, and the dark sockets of the seven joints between them.
    RGBA, BEVELS_SIZE units centred on (512, 384)."""
    width, height = (int(round(v * k)) for v in BEVELS_SIZE)
    left, top = 512 - BEVELS_SIZE[0] / 2, 384 - BEVELS_SIZE[1] / 2
    y, x = np.mgrid[0:height, 0:width] / k
    x, y = x + left, y + top
    alpha = np.zeros((height, width))
    colour = np.zeros((height, width, 3))
    grain = _grain(height, width, 77, 2)
    for cx, cy in DIALS:
        r = np.hypot(x - cx, y - cy)
        ring = np.clip(np.minimum(r - (DIAL_RADIUS - 4), BEZEL_RADIUS - r) * k, 0, 1)
        light = 0.85 + 0.35 * np.clip((BEZEL_RADIUS - r) / (BEZEL_RADIUS - DIAL_RADIUS + 4), 0, 1)
        tone = IRON * 1.6 * light[..., None] + 0.06 * grain[..., None]
        colour = colour * (1 - ring[..., None]) + tone * ring[..., None]
        alpha = np.maximum(alpha, ring)
        for rivet in range(8):
            t = 2 * pi * (rivet + 0.5) / 8
            d = np.hypot(x - cx - cos(t) * (BEZEL_RADIUS - 5), y - cy - sin(t) * (BEZEL_RADIUS - 5)) / 2.6
            dome = np.clip(1 - d, 0, 1)
            colour = np.where((dome > 0)[..., None], BRASS * (0.6 + 0.6 * dome[..., None]), colour)
    for jx, jy in JOINTS:
        vertical = abs(jy - 384) < 2
        half_w, half_h = (10, 24) if vertical else (24, 10)
        inside = np.clip(np.minimum(half_w - np.abs(x - jx), half_h - np.abs(y - jy)) * k, 0, 1)
        rim = np.clip(np.minimum(half_w + 3 - np.abs(x - jx), half_h + 3 - np.abs(y - jy)) * k, 0, 1)
        colour = colour * (1 - rim[..., None]) + BRASS * 0.9 * rim[..., None]
        colour = colour * (1 - inside[..., None]) + np.array((0.02, 0.025, 0.025)) * inside[..., None]
        alpha = np.maximum(alpha, rim)
    return _rgba(colour, alpha)


def _connector_mask(shape, size, k, grow=0.0):
    half_l = (CONNECTOR_LENGTH / 2 + grow) * k
    half_w = (CONNECTOR_WIDTH / 2 + grow) * k
    c = size / 2

    def draw(d, s):
        bars = []
        if shape in ("horizontal", "plus"):
            bars.append((c - half_l, c - half_w, c + half_l, c + half_w))
        if shape in ("vertical", "plus"):
            bars.append((c - half_w, c - half_l, c + half_w, c + half_l))
        for x0, y0, x1, y1 in bars:
            d.rounded_rectangle((x0 * s, y0 * s, x1 * s, y1 * s), radius=half_w * s, fill=255)

    return _shape((size, size), draw)


def _crop(picture, shape):
    """A square picture cut to the connector's own box (bars are long one way only)."""
    if shape == "plus":
        return picture
    size = picture.shape[0]
    keep = int(round(size * (CONNECTOR_WIDTH + 24) / (CONNECTOR_LENGTH + 24)))
    start = (size - keep) // 2
    return picture[start : start + keep] if shape == "horizontal" else picture[:, start : start + keep]


def connector_picture(shape, k):
    """A connector: polished brass bars with a dark edge and a bright pin at each end and at the middle.
    `shape` is "plus", "horizontal" or "vertical"."""
    size = int(round((CONNECTOR_LENGTH + 24) * k))
    outer = _connector_mask(shape, size, k, 2)
    body = _connector_mask(shape, size, k)
    inner = _connector_mask(shape, size, k, -6)
    grain = _grain(size, size, 91, 1.5)
    colour = np.zeros((size, size, 3)) + 0.08
    colour = colour * (1 - body[..., None]) + BRASS * (0.8 + 0.3 * grain[..., None]) * body[..., None]
    colour = colour * (1 - inner[..., None]) + BRASS * (1.18 + 0.2 * grain[..., None]) * inner[..., None]
    y, x = np.mgrid[0:size, 0:size] + 0.5 - size / 2
    pins = [(0, 0)]
    reach = (CONNECTOR_LENGTH / 2 - 10) * k
    if shape in ("horizontal", "plus"):
        pins += [(-reach, 0), (reach, 0)]
    if shape in ("vertical", "plus"):
        pins += [(0, -reach), (0, reach)]
    for px, py in pins:
        d = np.hypot(x - px, y - py) / (6 * k)
        colour = np.where((d < 1)[..., None], DARK_BRASS * (0.7 + 0.8 * (1 - d[..., None])), colour)
    return _crop(_rgba(colour, outer), shape)


def glow_picture(shape, k):
    """The light that runs through a connector of that shape while its lamp lights: a soft blue-white
    halo round the bars. RGBA."""
    size = int(round((CONNECTOR_LENGTH + 60) * k))
    mask = _connector_mask(shape, size, k, 8)
    blurred = np.asarray(
        Image.fromarray((mask * 255).astype("u1")).filter(ImageFilter.GaussianBlur(9 * k)), "f"
    )
    halo = np.clip(blurred / 255 * 1.6, 0, 1)
    core = _connector_mask(shape, size, k, 1)
    colour = (
        np.array((0.55, 0.95, 1.0)) * (1 - core[..., None]) + np.array((0.95, 1.0, 1.0)) * core[..., None]
    )
    picture = _rgba(colour, np.maximum(halo * 0.85, core * 0.5))
    if shape == "plus":
        return picture
    keep = int(round(size * (CONNECTOR_WIDTH + 60) / (CONNECTOR_LENGTH + 60)))
    start = (size - keep) // 2
    return picture[start : start + keep] if shape == "horizontal" else picture[:, start : start + keep]


# ---- the parchment clue


def parchment(height, width, seed=3):
    """Old parchment: warm, fibrous, foxed, its rim darker."""
    base = np.array((0.86, 0.76, 0.56))
    cloud = _grain(height, width, seed, max(2, width / 25))
    fibres = _grain(height, width, seed + 1, 0.8)
    rows = np.linspace(-1, 1, height)[:, None]
    columns = np.linspace(-1, 1, width)[None, :]
    rim = np.clip(np.maximum(np.abs(rows), np.abs(columns)) ** 5, 0, 1)
    shade = 0.95 + 1.6 * cloud + 0.12 * fibres - 0.35 * rim
    return base * shade[..., None]


def parchment_drawing(width, height):
    """The parchment as RGB floats: the two layouts side by side, each a sketch of the panel in sepia ink,
    its lamp drawn lit (the left lamp for green, the right for yellow, and tinted in its colour), the dials
    with their notches turned towards their connectors, and the connectors' shapes in their joints."""
    picture = parchment(height, width)
    ink = Image.new("L", (width * 2, height * 2), 0)
    tint = Image.new("RGB", (width * 2, height * 2), (0, 0, 0))
    tint_mask = Image.new("L", (width * 2, height * 2), 0)
    draw, tinted, tint_draw = ImageDraw.Draw(ink), ImageDraw.Draw(tint), ImageDraw.Draw(tint_mask)
    s = 2 * width / 1024
    for name, offset in (("green", 0), ("yellow", 512)):
        layout = LAYOUTS[name]

        def p(u, v, o=offset):
            # the panel drawn at SKETCH scale in each half of the parchment, its middle at the sheet's
            return ((o + 256 + (u - 512) * SKETCH) * s, height + (v - 365) * SKETCH * s)

        line = max(2, int(3 * s))
        # the panel's outline and the two lamps above the dials
        x0, y0 = p(250, 150)
        x1, y1 = p(774, 580)
        draw.rounded_rectangle((x0, y0, x1, y1), radius=int(18 * s), outline=255, width=line)
        for lamp, (lu, lv) in LAMPS.items():
            cx, cy = p(lu, lv)
            radius = 20 * SKETCH * s
            draw.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), outline=255, width=line)
            if lamp == name:
                colour = tuple(int(c * 200) for c in LAMP_COLOURS[name])
                tinted.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=colour)
                tint_draw.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), fill=200)
                for ray in range(10):
                    t = 2 * pi * ray / 10
                    draw.line(
                        (
                            cx + cos(t) * radius * 1.35,
                            cy + sin(t) * radius * 1.35,
                            cx + cos(t) * radius * 2.0,
                            cy + sin(t) * radius * 2.0,
                        ),
                        fill=255,
                        width=line,
                    )
        for number, ((du, dv), turn) in enumerate(zip(DIALS, layout["turns"])):
            cx, cy = p(du, dv)
            radius = DIAL_RADIUS * SKETCH * s
            draw.ellipse((cx - radius, cy - radius, cx + radius, cy + radius), outline=255, width=line)
            t = np.radians(turn - 90)
            tip = (cx + cos(t) * radius * 0.3, cy + sin(t) * radius * 0.3)
            side = np.radians(turn)
            base = [
                (
                    cx + cos(t) * radius * 0.95 + cos(side) * radius * 0.22 * sgn,
                    cy + sin(t) * radius * 0.95 + sin(side) * radius * 0.26 * sgn,
                )
                for sgn in (-1, 1)
            ]
            draw.polygon([tip, *base], fill=255)
        for shape, (ju, jv) in layout["joints"]:
            cx, cy = p(ju, jv)
            # drawn hollow, so that they stand apart from the solid notches pointing at them
            half_l, half_w = CONNECTOR_LENGTH * 0.45 * SKETCH * s, CONNECTOR_WIDTH * 0.7 * SKETCH * s
            bars = []
            if shape in ("horizontal", "plus"):
                bars.append((cx - half_l, cy - half_w, cx + half_l, cy + half_w))
            if shape in ("vertical", "plus"):
                bars.append((cx - half_w, cy - half_l, cx + half_w, cy + half_l))
            for bar in bars:
                draw.rounded_rectangle(bar, radius=int(half_w), fill=255)
            for bar in bars:
                inset = (bar[0] + line, bar[1] + line, bar[2] - line, bar[3] - line)
                draw.rounded_rectangle(inset, radius=int(half_w - line), fill=0)
    # a rule between the two layouts
    draw.line((width, height * 0.2, width, height * 1.8), fill=180, width=max(1, int(2 * s)))
    ink = np.asarray(ink.resize((width, height), Image.LANCZOS), "f") / 255
    tint_mask = np.asarray(tint_mask.resize((width, height), Image.LANCZOS), "f")[..., None] / 255
    tint = np.asarray(tint.resize((width, height), Image.LANCZOS), "f") / 200
    picture = picture * (1 - tint_mask * 0.8) + picture * tint * tint_mask * 0.8
    sepia = np.array((0.24, 0.13, 0.06))
    return picture * (1 - ink[..., None] * 0.9) + sepia * ink[..., None] * 0.9


# ---- the machine room below


def gear_with_crack(diameter, teeth, k, seed=0):
    """The machine's big gear, cracked right across: the gear picture, the dark crack over it, and the two
    halves it breaks into (each the gear's own pixels on one side of the crack). Three RGBA pictures of one
    size, so the halves start exactly where the gear was."""
    from kit.props import lab_hall

    gear = lab_hall.gear_picture(diameter * k, teeth, spokes=6, seed=seed).astype("f")
    size = gear.shape[0]
    rng = np.random.default_rng(seed + 5)
    # the crack: a jagged line through the hub from upper left to lower right
    points = []
    for step in range(13):
        t = step / 12
        along = -0.55 + 1.1 * t
        wobble = rng.uniform(-0.05, 0.05) if 0 < step < 12 else 0
        points.append(((0.5 + along * 0.72 + wobble) * size, (0.5 + along * 0.69 - wobble) * size))
    side = Image.new("L", (size, size), 0)
    ImageDraw.Draw(side).polygon([*points, (size, size), (size, 0), (0, 0)], fill=255)
    upper = np.asarray(side, "f") / 255
    crack = Image.new("L", (size, size), 0)
    ImageDraw.Draw(crack).line(points, fill=255, width=max(3, int(4 * k)))
    crack = np.asarray(crack.filter(ImageFilter.GaussianBlur(0.6)), "f") / 255
    cracked = gear.copy()
    cracked[..., :3] *= 1 - 0.95 * crack[..., None]
    # the broken edges catch the light either side of the crack
    lit = np.asarray(Image.fromarray((crack * 255).astype("u1")).filter(ImageFilter.MaxFilter(5)), "f") / 255
    cracked[..., :3] += (lit - crack)[..., None] * np.array((90, 70, 40)) * (cracked[..., 3:] > 0)
    halves = []
    for keep in (upper, 1 - upper):
        half = gear.copy()
        edge = np.clip(keep * (1 - crack * 0.9), 0, 1)
        half[..., 3] *= edge
        halves.append(half.astype("u1"))
    return np.clip(cracked, 0, 255).astype("u1"), halves[0], halves[1]


def needle_picture(length, k):
    """The pressure gauge's needle: a black arrow pointing left, its pivot boss 0.64 of the way along (the
    game turns it about that point), a short tail to the right. RGBA."""
    width = int(round(length * k))
    height = int(round(length * 0.22 * k)) | 1
    pivot = width * 0.64
    mid = height / 2

    def draw(d, s):
        d.polygon(
            [
                (0, mid * s),
                (pivot * s, (mid - height * 0.18) * s),
                (width * s, (mid - height * 0.12) * s),
                (width * s, (mid + height * 0.12) * s),
                (pivot * s, (mid + height * 0.18) * s),
            ],
            fill=255,
        )
        boss = height * 0.45
        d.ellipse(((pivot - boss) * s, (mid - boss) * s, (pivot + boss) * s, (mid + boss) * s), fill=255)

    shape = _shape((width, height), draw)
    colour = np.zeros((height, width, 3)) + 0.05
    colour[:, int(pivot - height * 0.25) : int(pivot + height * 0.25)] = BRASS
    colour[:, : int(width * 0.2)] = (0.55, 0.05, 0.03)
    return _rgba(colour, shape)


def lever_arm_picture(length, thickness, k):
    """The machine's lever lying along x, its pivot at the middle of its right edge (the game turns it
    there): an iron arm, a red grip at the left end, lit evenly from the front. RGBA."""
    width, height = int(round(length * k)), int(round(thickness * k))
    grip = height * 1.0
    arm = height * 0.3

    def draw(d, s):
        d.rounded_rectangle(
            (grip * 0.6 * s, (height / 2 - arm) * s, width * s, (height / 2 + arm) * s),
            radius=arm * s,
            fill=255,
        )
        d.rounded_rectangle((0, 0, grip * 2.2 * s, height * s), radius=height * 0.45 * s, fill=255)

    shape = _shape((width, height), draw)
    y, x = np.mgrid[0:height, 0:width]
    colour = np.zeros((height, width, 3)) + IRON * 2.2
    colour[:, : int(grip * 2.2)] = (0.6, 0.1, 0.06)
    highlight = np.clip(1 - np.abs(y - height * 0.35) / (height * 0.12), 0, 1)[..., None] * 0.25
    return _rgba(colour + highlight, shape)


# ---- the balcony machine as a model


PANEL_WIDTH = 1.6  # metres across the close-up's whole view: 640 units a metre, 1.5625 mm a unit
UNIT = PANEL_WIDTH / 1024


def panel_point(u, v, y=0.0):
    """The model's point (x, y, z) at close-up position (u, v): the machine is built at the origin, facing
    -y, its face in the plane y = 0 and the close-up's centre (512, 384) at x = z = 0."""
    return ((u - 512) * UNIT, y, -(v - 384) * UNIT)


def balcony_machine():
    """The machine of the balcony at the origin, facing -y: a brass-framed iron cabinet whose face holds the
    six dial wells, the seven joint sockets' plate, two lamps (green on the left, yellow on the right) and
    the six parking cradles at its sides; pipes and a gauge above. The dials, bevels and connectors are the
    flat pictures the game lays over it. Returns the lamps' unlit and lit groups, by colour."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import ball, box, lathe, tube
    from kit.world import placed

    def span(u0, u1, v0, v1):
        (x0, _, z1), (x1, _, z0) = panel_point(u0, v0), panel_point(u1, v1)
        return x0, x1, z0, z1

    iron, brass, paint = lab.hull_iron(), lab.bright_brass(), lab.sea_paint()
    dark = finish.surface((0.01, 0.012, 0.012), 0.85)
    x0, x1, z0, z1 = span(110, 914, 140, 640)
    with placed(seed="machine cabinet"):
        box(x0, x1, 0.0, 0.43, z0, z1, paint, 0.02)  # back to the wall it stands against
        for bx0, bx1, bz0, bz1 in (
            (x0 - 0.03, x1 + 0.03, z1 - 0.01, z1 + 0.04),
            (x0 - 0.03, x1 + 0.03, z0 - 0.04, z0 + 0.01),
            (x0 - 0.03, x0 + 0.02, z0, z1),
            (x1 - 0.02, x1 + 0.03, z0, z1),
        ):
            box(bx0, bx1, -0.03, 0.02, bz0, bz1, brass, 0.008)
        # the dial plate: dark iron, set in a step
        px0, px1, pz0, pz1 = span(250, 774, 210, 560)
        box(px0, px1, -0.012, 0.0, pz0, pz1, iron, 0.006)
        lab.rivets(
            [
                (x, -0.012, z)
                for x in (px0 + 0.015, px1 - 0.015)
                for z in np.linspace(pz0 + 0.02, pz1 - 0.02, 6)
            ],
            0.005,
        )
        for u, v in DIALS:
            x, _, z = panel_point(u, v)
            with placed((x, -0.012, z), tilt=90):
                lathe(
                    [0.0, 0.0, DIAL_RADIUS * UNIT, 0.0, DIAL_RADIUS * UNIT, -0.008, 0.0, -0.008],
                    dark,
                    sides=48,
                )
        # the parking cradles: a brass-rimmed dark pad for each connector
        for u, v in PARKING:
            cx0, cx1, cz0, cz1 = span(u - 56, u + 56, v - 56, v + 56)
            box(cx0, cx1, -0.02, 0.0, cz0, cz1, brass, 0.006)
            ix0, ix1, iz0, iz1 = span(u - 48, u + 48, v - 48, v + 48)
            box(ix0, ix1, -0.024, -0.018, iz0, iz1, dark, 0.004)
        # nameplate strip and rivets along the top
        nx0, nx1, nz0, nz1 = span(330, 694, 150, 176)
        box(nx0, nx1, -0.016, 0.0, nz0, nz1, brass, 0.004)
        lab.rivets([(x, -0.004, z1 - 0.03) for x in np.linspace(x0 + 0.04, x1 - 0.04, 14)], 0.007)
        lab.rivets([(x, -0.004, z0 + 0.03) for x in np.linspace(x0 + 0.04, x1 - 0.04, 14)], 0.007)
    lamps = {}
    for name, (u, v) in LAMPS.items():
        x, _, z = panel_point(u, v)
        with placed((x, -0.004, z), tilt=90):
            lathe([0.032, 0.0, 0.034, -0.012, 0.028, -0.02, 0.0, -0.02], brass, sides=32)
        glass = LAMP_COLOURS[name]
        with placed(seed=f"{name} lamp off") as off:
            ball(
                (x, -0.022, z),
                (0.024, 0.014, 0.024),
                finish.surface(tuple(c * 0.08 for c in glass), 0.08, specular=0.9),
            )
        with placed(seed=f"{name} lamp on") as on:
            ball((x, -0.022, z), (0.024, 0.014, 0.024), lab.valve_glow(colour=glass, strength=1.5))
        on.hide()
        lamps[name] = (off, on)
    # above the cabinet: the pipes that carry its power away, a gauge and a valve
    top = z1 + 0.04
    lab.pipe([(x0 + 0.15, 0.18, top), (x0 + 0.15, 0.18, top + 0.5), (x0 - 1.0, 0.18, top + 0.5)], 0.045)
    lab.pipe([(x1 - 0.15, 0.18, top), (x1 - 0.15, 0.18, top + 0.35), (x1 + 1.0, 0.18, top + 0.35)], 0.045)
    with placed((0.0, 0.1, top + 0.22)):
        lab.gauge(0.1, 0.55, seed="machine gauge")
    for sx in (x0 + 0.15, x1 - 0.15):
        tube([(sx, 0.18, z0 - 0.02), (sx, 0.18, z0 - 1.2)], 0.035, lab.verdigris(), 0, 12)
    return lamps
