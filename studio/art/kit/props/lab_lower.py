"""The lab's lower level: the turntable wall's signs, drawn flat, with its turntables and pieces; the crystal
ball on its pedestal; and the metal wheel handle.

The wall has no clue elsewhere: each of its six outer slots is cut with the sign of the piece that belongs
there, and each piece carries the same sign, so that the wall itself tells where the pieces go. Pieces 1 and
8 belong nowhere and carry no sign. Signs differ by shape, never by colour alone, and read at any quarter
turn.
"""

from math import cos, pi, radians, sin

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# The sign on each piece, and the slot (9 to 14) cut with it: the answer the game checks.
SIGNS = {2: "triangle", 3: "ring", 4: "square", 5: "star", 6: "cross", 7: "crescent"}
TARGET_SLOTS = {2: 13, 3: 12, 4: 11, 5: 14, 6: 10, 7: 9}
SLOT_SIGNS = {slot: SIGNS[piece] for piece, slot in TARGET_SLOTS.items()}

BRASS = np.array((0.72, 0.52, 0.24))
DARK_BRASS = np.array((0.36, 0.24, 0.09))
ENAMEL = np.array((0.82, 0.84, 0.76))
INLAY = np.array((0.06, 0.08, 0.08))

DISK_RADIUS = 118  # units: the arms' pieces sit 84 from the centre; the slots lie 168 out
PIECE_UNITS = 64


def sign_mask(kind, size, scale=0.36):
    """The sign as an 8-bit mask `size` pixels square."""
    mask = Image.new("L", (size, size), 0)
    draw = ImageDraw.Draw(mask)
    c, r = size / 2, size * scale
    if kind == "triangle":
        draw.polygon(
            [(c + r * cos(t), c + r * 0.12 + r * sin(t)) for t in (-pi / 2, pi / 6, 5 * pi / 6)], 255
        )
    elif kind == "ring":
        draw.ellipse((c - r, c - r, c + r, c + r), 255)
        inner = r * 0.55
        draw.ellipse((c - inner, c - inner, c + inner, c + inner), 0)
    elif kind == "square":
        side = r * 0.8
        draw.rectangle((c - side, c - side, c + side, c + side), 255)
    elif kind == "star":
        points = []
        for k in range(10):
            t = -pi / 2 + k * pi / 5
            radius = r * (1.05 if k % 2 == 0 else 0.45)
            points.append((c + radius * cos(t), c + radius * sin(t)))
        draw.polygon(points, 255)
    elif kind == "cross":
        arm = r * 0.3
        draw.rectangle((c - r, c - arm, c + r, c + arm), 255)
        draw.rectangle((c - arm, c - r, c + arm, c + r), 255)
    elif kind == "crescent":
        draw.ellipse((c - r, c - r, c + r, c + r), 255)
        draw.ellipse((c - r * 0.45, c - r * 1.05, c + r * 1.35, c + r * 0.75), 0)
    return mask


def _noise(size, cell, seed):
    rng = np.random.default_rng(seed)
    small = Image.fromarray((rng.random((size // cell + 2, size // cell + 2)) * 255).astype("u1"))
    return np.asarray(small.resize((size, size), Image.BICUBIC), "f") / 255


def _lit(height, strength):
    """Front light from the top left on a height field: the relief's light and shade."""
    gy, gx = np.gradient(height)
    return np.clip(1 - strength * (gx + gy), 0.4, 1.6)


def _rgba(colour, alpha):
    return np.dstack(
        [(np.clip(colour, 0, 1) ** (1 / 1.1) * 255 + 0.5).astype("u1"), (alpha * 255 + 0.5).astype("u1")]
    )


def disk_picture(pixels, seed=1):
    """A turntable, `pixels` across, unturned (arm 1 up): a brass disc with four grooved arms for the
    pieces, a hub, and rivets round its rim. Lit from the front, so its light gives nothing away when
    it turns."""
    y, x = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    radius = np.hypot(x, y)
    alpha = np.clip((1 - radius) * pixels / 2, 0, 1)
    height = np.clip((1 - radius) * 30, 0, 1)  # the bevelled rim
    arm = 84 / DISK_RADIUS
    groove = np.zeros_like(x)
    for gx, gy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        along = x * gx + y * gy
        across = np.abs(x * gy - y * gx)
        groove = np.maximum(groove, ((along > 0.22) & (along < 1.02) & (across < 0.2)).astype(float))
        seat = np.hypot(x - gx * arm, y - gy * arm)
        groove = np.maximum(groove, (seat < 0.34).astype(float))
    groove = (
        np.asarray(
            Image.fromarray((groove * 255).astype("u1")).filter(ImageFilter.GaussianBlur(pixels / 300)), "f"
        )
        / 255
    )
    height = height - 0.5 * groove
    hub = np.clip(1 - radius / 0.16, 0, 1)
    height = height + 0.8 * np.sqrt(hub)
    for k in range(16):
        t = 2 * pi * (k + 0.5) / 16
        head = np.clip(1 - np.hypot(x - 0.9 * cos(t), y - 0.9 * sin(t)) / 0.035, 0, 1)
        height = height + 0.5 * np.sqrt(head)
    brushed = _noise(pixels, max(2, pixels // 90), seed)
    rings = 0.5 + 0.5 * np.sin(radius * 140)
    colour = BRASS[None, None, :] * (0.8 + 0.15 * brushed[..., None] + 0.05 * rings[..., None])
    colour = colour * (1 - groove[..., None] * 0.55) + DARK_BRASS[None, None, :] * groove[..., None] * 0.3
    colour = colour * _lit(height * pixels / 40, 0.9)[..., None]
    return _rgba(colour, alpha)


def piece_picture(number, pixels, seed=2):
    """Piece `number`, `pixels` across: a round enamelled token in a brass rim, its sign inlaid in dark iron
    (pieces 1 and 8 plain, with a brass boss)."""
    y, x = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    radius = np.hypot(x, y)
    alpha = np.clip((1 - radius) * pixels / 2, 0, 1)
    rim = (radius > 0.8).astype(float)
    height = np.clip((1 - radius) * 12, 0, 1) + 0.3 * (radius < 0.8)
    noise = _noise(pixels, max(2, pixels // 12), seed + number)
    face = ENAMEL[None, None, :] * (0.88 + 0.12 * noise[..., None])
    colour = face * (1 - rim[..., None]) + BRASS[None, None, :] * rim[..., None] * (
        0.9 + 0.2 * noise[..., None]
    )
    kind = SIGNS.get(number)
    if kind:
        mask = np.asarray(sign_mask(kind, pixels, 0.3), "f") / 255
        colour = colour * (1 - mask[..., None]) + INLAY[None, None, :] * mask[..., None]
        height = height - 0.2 * mask
    else:
        boss = np.clip(1 - radius / 0.3, 0, 1)
        colour = colour * (1 - (boss > 0)[..., None]) + BRASS[None, None, :] * (boss > 0)[..., None]
        height = height + 0.6 * np.sqrt(boss)
    colour = colour * _lit(height * pixels / 30, 0.8)[..., None]
    return _rgba(colour, alpha)


def slot_texture(kind, pixels):
    """The face of an outer slot's socket: dark iron with its sign cut in and filled with pale enamel, as
    the pieces carry it."""
    face = np.full((pixels, pixels, 3), 0.07)
    face = face * (0.8 + 0.4 * _noise(pixels, max(2, pixels // 16), 5))[..., None]
    mask = np.asarray(sign_mask(kind, pixels, 0.36), "f") / 255
    colour = face * (1 - mask[..., None]) + ENAMEL[None, None, :] * 0.85 * mask[..., None]
    return (np.clip(colour, 0, 1) * 255).astype("u1")


def ball_glow_picture(pixels, seed=3):
    """The lit ball: the glowing liquid swirling inside the crystal and a soft halo round it, RGBA drawn
    over the ball."""
    y, x = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    radius = np.hypot(x, y)
    angle = np.arctan2(y, x)
    ball = 0.42  # the crystal's radius in this picture
    inside = np.clip((ball - radius) * pixels / 4, 0, 1)
    swirl = 0.5 + 0.5 * np.sin(
        angle * 3 + radius / ball * 7 + 2 * _noise(pixels, max(2, pixels // 10), seed) * pi
    )
    liquid = inside * (0.55 + 0.45 * swirl) * (1 - 0.3 * (y > 0.15))
    halo = np.exp(-((radius / (ball * 1.6)) ** 2)) * (1 - inside) * 0.8
    core = np.exp(-((radius / (ball * 0.5)) ** 2))
    fade = np.clip((1 - radius) * 4, 0, 1)  # nothing left at the picture's edge
    strength = np.clip(liquid + halo * fade + 0.6 * core, 0, 1)
    colour = (
        np.array((0.35, 1.0, 0.75))[None, None, :] * (0.7 + 0.3 * strength[..., None]) + 0.4 * core[..., None]
    )
    return _rgba(colour, np.clip(strength, 0, 1))


def crystal_ball(radius=0.2):
    """The crystal ball in its brass claw on top of the pedestal's column, the ball's foot at the origin.
    Returns the group."""
    from kit.props import lab
    from kit.shapes import ball, lathe, tube
    from kit.world import placed

    with placed() as made:
        lathe([0.16, 0.0, 0.16, 0.05, 0.1, 0.08, 0.07, 0.12, 0.09, 0.16], lab.bright_brass(), sides=32)
        ball((0, 0, 0.16 + radius * 0.85), radius, lab.glass())
        ball(
            (0, 0, 0.16 + radius * 0.85), radius * 0.6, lab.valve_glow(colour=(0.2, 0.5, 0.45), strength=0.3)
        )
        for number in range(4):
            t = pi / 4 + pi / 2 * number
            out, up = (cos(t), sin(t)), 0.16 + radius * 0.85
            claw = [
                (0.09 * out[0], 0.09 * out[1], 0.15),
                (radius * 1.02 * out[0], radius * 1.02 * out[1], up - radius * 0.25),
                (radius * 0.8 * out[0], radius * 0.8 * out[1], up + radius * 0.4),
            ]
            tube(claw, 0.018, lab.bright_brass(), 2, 8)
    return made


def pedestal_column(height, radius=0.22):
    """A fluted iron column with brass bands, its top at z = 0 and its foot `height` below."""
    from kit.props import lab
    from kit.shapes import lathe
    from kit.world import placed

    with placed((0, 0, -height)) as made:
        profile = [radius, 0, radius, height - 0.12, radius * 1.25, height - 0.1, radius * 1.25, height]
        lathe(profile, lab.hull_iron(), sides=32, flutes=(16, 0.04))
        for z in (height - 0.35, height - 0.02):
            lathe([radius * 1.3, z - 0.03, radius * 1.3, z + 0.03], lab.bright_brass(), sides=32)
    return made


def wheel_handle():
    """The metal wheel handle standing in its cradle: a square brass socket at the foot, an iron shaft up to a
    crank arm, and a turned wooden grip standing up from the arm's end. Its foot at the origin."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import box, tube
    from kit.world import placed

    with placed() as made:
        box(-0.045, 0.045, -0.045, 0.045, 0.0, 0.09, lab.bright_brass(), 0.008)  # the socket
        box(-0.022, 0.022, -0.046, -0.044, 0.025, 0.065, finish.surface((0.01, 0.01, 0.01), 0.9), 0)
        tube([(0, 0, 0.09), (0, 0, 0.3)], 0.02, lab.hull_iron(), 0, 10)
        tube([(0, 0, 0.3), (0.1, 0, 0.3), (0.2, 0, 0.3)], 0.02, lab.hull_iron(), 0, 10)
        tube([(0.2, 0, 0.3), (0.2, 0, 0.36), (0.2, 0, 0.43)], [0.024, 0.03, 0.025], finish.mahogany(), 0, 16)
        box(-0.03, 0.23, -0.03, 0.03, 0.28, 0.32, lab.hull_iron(), 0.01)
    return made


def floor_mask(picture, pixels_per_unit, centre, half_size, hole):
    """The floor in front of a floor door, cut from the room's own picture and opaque but for the opening
    `hole` (a polygon in units): drawn over a rising pedestal, it hides what is still below the floor. The
    picture is centred on `centre` (units), `half_size` (units) each way."""
    k = pixels_per_unit
    left, top = (int(round((centre[i] - half_size[i]) * k)) for i in (0, 1))
    width, height = (int(round(2 * half_size[i] * k)) for i in (0, 1))
    crop = np.zeros((height, width, 3), "u1")
    frame = picture[max(0, top) : top + height, max(0, left) : left + width, :3]
    crop[max(0, -top) : max(0, -top) + frame.shape[0], max(0, -left) : max(0, -left) + frame.shape[1]] = frame
    alpha = Image.new("L", (width, height), 255)
    ImageDraw.Draw(alpha).polygon([(x * k - left, y * k - top) for x, y in hole], fill=0)
    inside = (np.arange(height) + top)[:, None] < picture.shape[0]  # nothing below the frame to cover
    return np.dstack([crop, (np.asarray(alpha) * inside).astype("u1")])


def turn_button(radius, clockwise):
    """A turning button facing -y at the origin: a domed red enamel knob in a brass collar, a pale curved
    arrow standing proud of it that says which way its turntable turns."""
    from kit import materials as finish
    from kit.shapes import lathe, mesh, ring
    from kit.world import placed

    with placed() as made:
        with placed(tilt=90):
            lathe([radius, 0, radius, radius * 0.2, radius * 0.8, radius * 0.35, 0, radius * 0.42],
                  finish.surface((0.4, 0.05, 0.03), 0.3), sides=32, smooth=1)  # fmt: skip
        pale = finish.surface((0.85, 0.8, 0.66), 0.35)
        arc, depth = radius * 0.55, -radius * 0.5
        start, end = (120, -150) if clockwise else (60, 330)
        with placed((0, depth, 0)):
            ring(arc, radius * 0.09, pale, min(start, end), max(start, end))
        # the head at the arc's end, pointing on round the circle; screen angles run clockwise, the ring's
        # anticlockwise
        tip = radians(end)
        along = -1 if clockwise else 1
        ahead = (-sin(tip) * along, cos(tip) * along)
        out = (cos(tip), sin(tip))
        size = radius * 0.38
        corner = (arc * out[0], arc * out[1])
        points = [
            (corner[0] + ahead[0] * size * 1.4, depth - 0.0005, corner[1] + ahead[1] * size * 1.4),
            (corner[0] + out[0] * size, depth - 0.0005, corner[1] + out[1] * size),
            (corner[0] - out[0] * size, depth - 0.0005, corner[1] - out[1] * size),
        ]
        mesh(points, [[0, 1, 2]], pale, smooth_angle=0)
    return made
