"""The lobby top's two mechanisms, drawn flat in the lab's brass and iron, lit from the top left as the
tablets are: the floor's slider plate with its four slots, five notches each and the slots' numbers in dots
(the same marks as the floor tablet, kit/props/lab_tablets.py), the sliders and their handles; and the wall's
star mechanism: the round front plate with its star socket and four lamps, the track the hand rides in, the
hand with its grip and sharp tip, and the aluminium star. Sizes and places are content units; `k` is pixels
per unit.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

BRASS = np.array((0.62, 0.44, 0.2))
BRASS_LIGHT = np.array((0.98, 0.8, 0.48))
IRON = np.array((0.09, 0.12, 0.12))
ENGRAVED = np.array((0.12, 0.08, 0.04))
ALUMINIUM = np.array((0.78, 0.8, 0.82))
LAMP_DARK = np.array((0.1, 0.16, 0.13))
LAMP_LIT = np.array((1.0, 0.86, 0.45))

# The floor's slots and detents, on the puzzle screen.
SLIDERS_X = (257, 427, 597, 767)
DETENTS_Y = (244, 314, 384, 453, 523)
SLOT_TOP, SLOT_BOTTOM, SLOT_WIDTH = 214, 553, 34
# The wall's mechanism, on its puzzle screen.
CENTRE = (512, 384)
LAMPS = ((404, 270), (620, 270), (620, 497), (404, 497))
# The plate reaches past the lamps' patches, so that a lit lamp's square never covers the hand.
PLATE_RADIUS = 198
TRACK = (200, 274)  # the ring the hand rides in, behind the plate
HAND_TIP = 201  # the arrow's point, just clear of the plate's rim, aims in at a lamp
GRIP = (229, 255)  # the arrow's knurled body, from and to the centre, inside the game's touch shape for it
# Where the hand points at 0 degrees: straight at lamp 1, up and to the left (degrees, screen y down).
POINTING = float(np.degrees(np.arctan2(LAMPS[0][1] - CENTRE[1], LAMPS[0][0] - CENTRE[0])))
# The middles of the angles at which the hand lights each lamp, from lamp 1's.
LAMP_TURNS = (0, 89.5, 180, 270)
LAMP_HALF = 26  # a lamp's patch reaches this far from its centre
SIGHT = (180, 197)  # each lamp's sight on the plate's rim, between the lamp and the arrow's point


def _mask(size, draw_on):
    picture = Image.new("L", size, 0)
    draw_on(ImageDraw.Draw(picture))
    return np.asarray(picture, "f") / 255


def _blur(mask, sigma):
    picture = Image.fromarray((np.clip(mask, 0, 1) * 255).astype("u1"))
    return np.asarray(picture.filter(ImageFilter.GaussianBlur(max(sigma, 0.1))), "f") / 255


def _shift(mask, dx, dy):
    return np.roll(np.roll(mask, int(round(dy)), axis=0), int(round(dx)), axis=1)


def metal(width, height, colour, seed, brushed=True, blotches=0.25):
    """A worn metal surface: blotched, brushed across when `brushed`."""
    rng = np.random.default_rng(seed)
    small = Image.fromarray((rng.random((height // 10 + 2, width // 10 + 2)) * 255).astype("u1"))
    blotch = np.asarray(
        small.resize((width, height), Image.BICUBIC).filter(ImageFilter.GaussianBlur(width / 80))
    )
    shade = 1 - blotches + blotches * blotch / 255.0
    if brushed:
        shade = shade + 0.05 * rng.standard_normal((height, width)).cumsum(axis=1) / np.sqrt(width)
    shade = shade + 0.03 * rng.standard_normal((height, width))
    return colour[None, None, :] * shade[..., None]


def carve(face, cut, k, depth=1.0):
    """A recess cut into the face along the mask: dark inside, its top left edge in shadow, its bottom
    right edge catching the light."""
    soft = _blur(cut, 1.2 * k)
    lit_edge = np.clip(soft - _shift(soft, -2 * k, -2 * k), 0, 1)
    dark_edge = np.clip(soft - _shift(soft, 2 * k, 2 * k), 0, 1)
    inside = ENGRAVED[None, None, :] * (0.7 + 0.6 * _blur(cut, 4 * k)[..., None])
    face = face * (1 - cut[..., None]) + inside * cut[..., None]
    face = face * (1 - 0.5 * depth * dark_edge[..., None])
    return face + 0.35 * depth * lit_edge[..., None] * BRASS_LIGHT[None, None, :]


def raise_(face, bump, k, colour=BRASS_LIGHT, height=1.0):
    """A raised shape on the face along the mask: domed, lit from the top left, its shadow to the bottom
    right."""
    soft = _blur(bump, 2.5 * k)
    highlight = np.clip(soft - _shift(soft, 3 * k, 3 * k), 0, 1)
    low = np.clip(soft - _shift(soft, -3 * k, -3 * k), 0, 1)
    shadow = np.clip(_blur(_shift(bump, 4 * k * height, 5 * k * height), 3 * k) - bump, 0, 1)
    face = face * (1 - 0.6 * shadow[..., None])
    top = colour[None, None, :] * (0.72 + 0.8 * highlight[..., None] - 0.45 * low[..., None])
    return face * (1 - bump[..., None]) + top * bump[..., None]


def light_pool(width, height, k, centre, radius, strength=0.45):
    """The warm lamp above, brightest at `centre`, falling off over `radius` (units)."""
    y, x = np.mgrid[0:height, 0:width] / k
    fall = np.hypot(x - centre[0], (y - centre[1]) * 1.1) / radius
    return (1 - strength) + strength * np.clip(1.2 - fall, 0, 1.2)


def rivets(face, points, k, radius=5):
    h, w = face.shape[:2]
    bump = _mask((w, h), lambda d: [d.ellipse(_circle(p, radius, k)) for p in points] and None)
    return raise_(face, bump, k, height=0.4)


def _circle(point, radius, k):
    x, y = point
    return ((x - radius) * k, (y - radius) * k, (x + radius) * k, (y + radius) * k)


def grade(face):
    return (np.clip(face, 0, 1) * 255 + 0.5).astype("u1")


def tread(width, height, k, seed):
    """The lab's tread plate: dark iron with raised diamonds."""
    face = metal(width, height, IRON * 1.3, seed, brushed=False)
    y, x = np.mgrid[0:height, 0:width] / (k * 14)
    diamonds = ((np.abs((x + y) % 2 - 1) < 0.22) & (np.abs((x - y) % 2 - 1) > 0.6)).astype("f")
    return face * (0.85 + 0.4 * _blur(diamonds, 0.6 * k)[..., None])


# --- The floor ---


# --- The wall ---


def wall_background(k, seed=30):
    """The wall puzzle's picture, RGB: riveted iron plates round a brass bezel, and inside it the ring the
    hand rides in, with a groove across it and a bright wedge on the bezel where the hand stands when it
    aims at each lamp."""
    width, height = int(1024 * k), int(768 * k)
    face = metal(width, height, IRON * 1.5, seed, brushed=False)
    seams = _mask(
        (width, height),
        lambda d: [d.line((x * k, 0, x * k, height), fill=255, width=int(2 * k)) for x in (120, 904)]
        + [d.line((0, y * k, width, y * k), fill=255, width=int(2 * k)) for y in (60, 708)]
        and None,
    )
    face = carve(face, seams, k, 0.5)
    points = [(x, y) for x in (138, 886) for y in range(90, 700, 60)]
    face = rivets(face, points, k, 5)
    y, x = np.mgrid[0:height, 0:width] / k
    r = np.hypot(x - CENTRE[0], y - CENTRE[1])
    bezel = ((r < TRACK[1] + 26) & (r >= TRACK[1])).astype("f")
    brass = metal(width, height, BRASS, seed + 1)
    bezel_soft = _blur(bezel, 1.5 * k)
    face = (
        face * (1 - bezel_soft[..., None])
        + brass * bezel_soft[..., None] * (0.8 + 0.4 * np.clip((CENTRE[1] - y) / 300, -0.5, 0.8))[..., None]
    )
    # the ring: blued steel, lighter than the wall, so that the hand's dark outline shows on it
    track = (r < TRACK[1]).astype("f")
    steel = metal(width, height, np.array((0.2, 0.25, 0.27)), seed + 2, brushed=False, blotches=0.15)
    face = (
        face * (1 - track[..., None])
        + steel * (0.85 + 0.2 * _blur(track, 20 * k))[..., None] * track[..., None]
    )
    face = carve(face, track, k, 1.2)
    deep = np.clip(_blur(track, 6 * k) * 2 - 1, 0, 1)[..., None]
    face = (
        face * (1 - deep)
        + steel * (0.75 + 0.3 * np.clip((CENTRE[1] - y) / 300 + 0.5, 0, 1))[..., None] * deep
    )
    grooves = _mask(
        (width, height),
        lambda d: [
            d.line([_on_ray(angle, TRACK[0] - 6, k), _on_ray(angle, TRACK[1], k)], fill=255, width=int(4 * k))
            for angle in _lamp_angles()
        ]
        and None,
    )
    face = carve(face, grooves, k, 0.9)
    wedges = _mask(
        (width, height),
        lambda d: [
            d.polygon(
                [_on_ray(angle, TRACK[1] - 2, k), _on_ray(angle, TRACK[1] + 24, k, -15)]
                + [_on_ray(angle, TRACK[1] + 24, k, 15)],
                fill=255,
            )
            for angle in _lamp_angles()
        ]
        and None,
    )
    face = raise_(face, wedges, k, colour=BRASS_LIGHT * 1.1, height=0.6)
    face = rivets(face, [_unit_on_ray(a, TRACK[1] + 13) for a in np.arange(0, 360, 30) + 15], k, 4)
    face = face * light_pool(width, height, k, (500, 240), 620, 0.45)[..., None]
    return grade(face)


def _lamp_angles():
    """Where the hand points in the middle of each lamp's window."""
    return [POINTING + turn for turn in LAMP_TURNS]


def _unit_on_ray(angle, radius):
    a = np.radians(angle)
    return (CENTRE[0] + radius * np.cos(a), CENTRE[1] + radius * np.sin(a))


def _on_ray(angle, radius, k, across=0.0):
    a = np.radians(angle)
    x = CENTRE[0] + radius * np.cos(a) - across * np.sin(a)
    y = CENTRE[1] + radius * np.sin(a) + across * np.cos(a)
    return (x * k, y * k)


def star_outline(radius, centre, k, inner=0.45, points=5):
    cx, cy = centre
    corners = []
    for index in range(points * 2):
        a = np.radians(-90 + index * 180 / points)
        rr = radius if index % 2 == 0 else radius * inner
        corners.append(((cx + rr * np.cos(a)) * k, (cy + rr * np.sin(a)) * k))
    return corners


def front_plate(k, lit=(), seed=31):
    """The front plate, RGBA, the size of the screen: the round brass face with its star socket, the four
    lamps (those in `lit`, 1 to 4, burning), and beside each lamp on the rim a bright sight, pointing out at
    the ring, that the hand's arrow meets when it aims at that lamp."""
    width, height = int(1024 * k), int(768 * k)
    y, x = np.mgrid[0:height, 0:width] / k
    r = np.hypot(x - CENTRE[0], y - CENTRE[1])
    disc = np.clip(PLATE_RADIUS - r + 0.5, 0, 1)
    face = metal(width, height, BRASS * 1.05, seed)
    # turned rings, as on a lathe
    face = face * (0.92 + 0.08 * np.cos(r / 3.1))[..., None]
    rings = _mask(
        (width, height),
        lambda d: [
            d.ellipse(_circle(CENTRE, radius, k), outline=255, width=int(3 * k))
            for radius in (PLATE_RADIUS - 24, 96)
        ]
        and None,
    )
    face = carve(face, rings, k, 0.7)
    socket = _mask((width, height), lambda d: d.polygon(star_outline(70, CENTRE, k), fill=255))
    face = carve(face, socket, k, 1.3)
    for number, at in enumerate(LAMPS, 1):
        face = lamp(face, at, k, number in lit)
    face = rivets(face, [_unit_on_ray(a, PLATE_RADIUS - 30) for a in (0, 90, 180, 270)], k, 6)
    rim = np.clip((PLATE_RADIUS - r) / 6, 0, 1)
    face = face * (0.6 + 0.4 * rim)[..., None]
    sights = _mask(
        (width, height),
        lambda d: [
            d.polygon(
                [
                    _on_ray(angle, SIGHT[1], k),
                    _on_ray(angle, SIGHT[0], k, -10),
                    _on_ray(angle, SIGHT[0], k, 10),
                ],
                fill=255,
            )
            for angle in _lamp_angles()
        ]
        and None,
    )
    face = raise_(face, sights, k, colour=BRASS_LIGHT * 1.15, height=0.4)
    face = face * light_pool(width, height, k, (480, 240), 520, 0.5)[..., None]
    shadow = np.clip(_blur(_shift(disc, 8 * k, 10 * k), 8 * k) - disc, 0, 1) * 0.75
    alpha = np.clip(disc + shadow, 0, 1)
    colour = face * disc[..., None] / np.maximum(alpha, 1e-3)[..., None]
    return np.dstack([grade(colour), (alpha * 255).astype("u1")])


def lamp(face, at, k, lit):
    h, w = face.shape[:2]
    ring = _mask((w, h), lambda d: d.ellipse(_circle(at, 22, k), fill=255))
    lens = _mask((w, h), lambda d: d.ellipse(_circle(at, 15, k), fill=255))
    face = raise_(face, ring, k, height=0.6)
    y, x = np.mgrid[0:h, 0:w] / k
    r = np.hypot(x - at[0], y - at[1])
    if lit:
        glass = LAMP_LIT[None, None, :] * (1.7 - 0.7 * np.clip(r / 15, 0, 1))[..., None] + 0.3
        # the glow dies out inside the patch, whose square edge must not show
        glow = np.clip(1 - r / (LAMP_HALF - 1), 0, 1) ** 2
        face = face + 1.2 * glow[..., None] * LAMP_LIT[None, None, :]
    else:
        glass = LAMP_DARK[None, None, :] * (1.1 - 0.4 * np.clip(r / 15, 0, 1))[..., None]
    spark = np.clip(1 - np.hypot(x - at[0] + 6, y - at[1] + 6) / 5, 0, 1)
    glass = glass + 0.6 * spark[..., None]
    return face * (1 - lens[..., None]) + glass * lens[..., None]


def hand(k, seed=32):
    """The hand, RGBA, its lower right corner the turning point: an arm from under the plate to one bold
    arrow riding in the ring, its knurled body where the game takes the finger and its polished point
    aiming in, across the plate's rim, at the lamp beyond."""
    size = 310
    width = height = int(size * k)
    pivot = (size, size)
    ahead = np.array((np.cos(np.radians(POINTING)), np.sin(np.radians(POINTING))))
    across = np.array((-ahead[1], ahead[0]))

    def at(radius, side=0.0):
        point = ahead * radius + across * side
        return ((pivot[0] + point[0]) * k, (pivot[1] + point[1]) * k)

    # one bold arrow in the ring: a knurled steel body to take hold of, and a polished brass point
    arm = [at(150, 12), at(GRIP[0], 12), at(GRIP[0], -12), at(150, -12)]
    body = [at(GRIP[1], 42), at(GRIP[1], -42), at(GRIP[0], -42), at(GRIP[0], 42)]
    point = [at(GRIP[0] + 1, 40), at(GRIP[0] + 1, -40), at(HAND_TIP)]
    grip_mask = _mask((width, height), lambda d: d.polygon(body, fill=255))
    arm_mask = _mask((width, height), lambda d: d.polygon(arm, fill=255))
    arrow_mask = _mask((width, height), lambda d: d.polygon(point, fill=255))
    shape = np.clip(grip_mask + arm_mask + arrow_mask, 0, 1)
    steel = metal(width, height, BRASS, seed)
    face = raise_(steel * 0.6, np.clip(grip_mask + arm_mask, 0, 1), k, colour=BRASS * 1.2)
    y, x = np.mgrid[0:height, 0:width] / k
    # knurling inside a bright brass rim, so the body reads as the place to take hold
    knurl = ((np.abs(((x + y) / 6) % 2 - 1) < 0.28) | (np.abs(((x - y) / 6) % 2 - 1) < 0.28)).astype("f")
    inner = np.clip(grip_mask - _blur(1 - grip_mask, 4 * k) * 2, 0, 1)
    face = face * (1 - 0.5 * (knurl * inner)[..., None]) + 0.1 * (knurl * inner)[..., None]
    rim = np.clip(grip_mask - inner, 0, 1)
    face = face * (1 - rim[..., None]) + rim[..., None] * BRASS_LIGHT[None, None, :] * 1.05
    # the point, bright polished brass with a dark ridge down its middle
    polished = raise_(np.zeros_like(face), arrow_mask, k, colour=BRASS_LIGHT * 1.1, height=0.5)
    ridge = _mask(
        (width, height), lambda d: d.line([at(GRIP[0]), at(HAND_TIP + 5)], fill=255, width=max(1, int(2 * k)))
    )
    polished = polished * (1 - 0.5 * ridge[..., None])
    face = face * (1 - arrow_mask[..., None]) + polished * arrow_mask[..., None]
    # a dark edge all round, so that the hand stands out on the steel ring
    outline = np.clip(_blur(shape, 1.2 * k) * 2.2 - 0.1, 0, 1) - shape
    outline = np.clip(outline, 0, 1)
    shadow = np.clip(_blur(_shift(shape, 5 * k, 6 * k), 4 * k) - shape, 0, 1) * 0.7
    alpha = np.clip(shape + np.maximum(shadow, outline), 0, 1)
    colour = face * shape[..., None] / np.maximum(alpha, 1e-3)[..., None]
    return np.dstack([grade(colour), (alpha * 255).astype("u1")])


def star(k, seed=33):
    """The aluminium star, RGBA: five points, each with a ridge down its middle, one face lit and one dark."""
    size = 140
    width = height = int(size * k)
    centre = (size / 2, size / 2)
    outline = star_outline(66, centre, k)
    shape = _mask((width, height), lambda d: d.polygon(outline, fill=255))
    face = metal(width, height, ALUMINIUM, seed, blotches=0.12)
    y, x = np.mgrid[0:height, 0:width] / k
    angle = np.degrees(np.arctan2(y - centre[1], x - centre[0])) + 90
    facet = ((angle % 72) < 36).astype("f")
    light = np.cos(np.radians(angle - 36 * facet - 18 + 135))
    face = face * (0.72 + 0.3 * light)[..., None]
    face = face * (0.82 + 0.25 * facet)[..., None]
    alpha = _blur(shape, 0.5 * k)
    return np.dstack([grade(face), (alpha * 255).astype("u1")])


def star_shadow(k):
    size = 140
    width = height = int(size * k)
    shape = _mask(
        (width, height), lambda d: d.polygon(star_outline(66, (size / 2 + 6, size / 2 + 8), k), fill=255)
    )
    alpha = _blur(shape, 5 * k) * 0.75
    black = np.zeros((height, width, 3), "u1")
    return np.dstack([black, (alpha * 255).astype("u1")])
