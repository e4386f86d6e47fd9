"""The courtyard post's signs in gilt relief, and the court's daylight round the post.

The post itself and its tiles face down are `acr_post`'s. Here a turned tile is a sunk marble panel inside a
gilt rim, with its sign standing out of it as a rounded relief: each shape swells from its outline, its cut
eyes and mouths go down to the panel, and the gilt shows what gilt does in the sun, bright where it faces
the light and the sky, dark where it faces the paving, with a hot glint on the shoulders. The relief throws
its shadow down and to the right onto the panel. The signs' outlines are `acr_trail2`'s, so they stay the
ones the courtyard shows small.

Past the post's sides the court lies out of focus as it stands in the room: blue sky, sunlit ashlar, dark
cypresses and grey paving.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit import patterns
from kit.props import acr_post
from kit.props import acr_trail2 as carving

LIGHT = acr_post.LIGHT
HALF = (LIGHT + np.array((0.0, 0.0, 1.0))) / np.linalg.norm(LIGHT + np.array((0.0, 0.0, 1.0)))
GILT_DEEP, GILT_BRIGHT = np.array((0.16, 0.08, 0.015)), np.array((0.95, 0.64, 0.22))
PANEL = 0.8  # the sunk panel's side, of the tile's


def _normals(height, k):
    gy, gx = np.gradient(height * k)
    normal = np.dstack([-gx, -gy, np.ones_like(gx)])
    return normal / np.linalg.norm(normal, axis=2, keepdims=True)


def _cast_shadow(height, k):
    """How much each point lies in the shadow raised parts throw away from `LIGHT`, 0 to 1."""
    climb = LIGHT[2] / np.hypot(LIGHT[0], LIGHT[1])
    direction = LIGHT[:2] / np.hypot(LIGHT[0], LIGHT[1])
    shade = np.zeros_like(height)
    for step in (0.5, 1, 1.5, 2, 3, 4, 5):
        ahead = ndimage.shift(
            height, (-direction[1] * step * k, -direction[0] * step * k), order=1, mode="nearest"
        )
        shade = np.maximum(shade, np.clip((ahead - height - climb * step) / 0.6, 0, 1))
    return ndimage.gaussian_filter(shade, 0.6 * k)


def _line(pen, s, points, width):
    pen.line([(x * s, y * s) for x, y in points], fill=255, width=max(1, int(width * s)), joint="curve")


def _nose_and_brows(raised, cut, s, eyes, nose=0.09):
    """A face's modelling: a ridge of nose down from between the eyes, brows arched over them, and the cut
    of the nostrils' wings."""
    _line(raised, s, [(0.5, eyes - 0.03), (0.5, eyes + nose)], 0.05)
    for side in (-1, 1):
        arc = [
            (0.5 + side * (0.04 + 0.14 * t), eyes - 0.07 - 0.03 * np.sin(np.pi * t))
            for t in np.linspace(0, 1, 8)
        ]
        _line(raised, s, arc, 0.03)
        _line(cut, s, [(0.5 + side * 0.035, eyes + nose), (0.5 + side * 0.05, eyes + nose - 0.03)], 0.012)


def _sun_detail(raised, cut, s):
    for k in range(12):  # each ray chiselled to a ridge from the disc to its tip
        a = k * np.pi / 6
        _line(
            raised,
            s,
            [
                (0.5 + 0.27 * np.cos(a), 0.5 + 0.27 * np.sin(a)),
                (0.5 + 0.42 * np.cos(a), 0.5 + 0.42 * np.sin(a)),
            ],
            0.02,
        )
    cut.ellipse([0.26 * s, 0.26 * s, 0.74 * s, 0.74 * s], outline=255, width=max(1, int(0.012 * s)))
    _nose_and_brows(raised, cut, s, 0.44, 0.07)
    for cx in (0.36, 0.64):  # round cheeks
        raised.ellipse([(cx - 0.05) * s, 0.5 * s, (cx + 0.05) * s, 0.6 * s], fill=255)


def _moon_detail(raised, cut, s):
    raised.ellipse([0.22 * s, 0.5 * s, 0.32 * s, 0.62 * s], fill=255)  # the cheek
    arc = [(0.5 - 0.27 * np.cos(t), 0.5 - 0.32 * np.sin(t) * 1.0) for t in np.linspace(-1.2, 1.2, 12)]
    _line(cut, s, [(x + 0.03, y) for x, y in arc], 0.01)  # a fine line following the crescent's back


def _bearded_detail(raised, cut, s):
    _nose_and_brows(raised, cut, s, 0.38)
    for k in range(7):  # the beard's locks falling from the mouth
        x = 0.33 + k * 0.057
        _line(cut, s, [(x, 0.6), (x + 0.015 * np.sin(k), 0.72), (x - 0.01, 0.86)], 0.012)
    _line(cut, s, [(0.3, 0.26), (0.5, 0.22), (0.7, 0.26)], 0.012)  # the hairline


def _helmet_detail(raised, cut, s):
    for k in range(9):  # the crest's horsehair, combed into ribs
        x = 0.24 + k * 0.065
        _line(cut, s, [(x, 0.3), (0.5 + (x - 0.5) * 1.05, 0.07)], 0.01)
    cut.arc([0.28 * s, 0.16 * s, 0.72 * s, 0.6 * s], 200, 340, fill=255, width=max(1, int(0.012 * s)))
    _line(raised, s, [(0.3, 0.4), (0.7, 0.4)], 0.03)  # the brow band


def _laughing_detail(raised, cut, s):
    _nose_and_brows(raised, cut, s, 0.36, 0.1)
    for cx in (0.33, 0.67):  # cheeks pushed up by the grin
        raised.ellipse([(cx - 0.07) * s, 0.47 * s, (cx + 0.07) * s, 0.6 * s], fill=255)
    cut.arc([0.24 * s, 0.4 * s, 0.76 * s, 0.84 * s], 20, 160, fill=255, width=max(1, int(0.012 * s)))


def _weeping_detail(raised, cut, s):
    _line(raised, s, [(0.5, 0.38), (0.5, 0.52)], 0.05)
    for side in (-1, 1):  # the lines of grief under the eyes and beside the mouth
        _line(cut, s, [(0.5 + side * 0.06, 0.44), (0.5 + side * 0.16, 0.52)], 0.012)
        _line(cut, s, [(0.5 + side * 0.14, 0.6), (0.5 + side * 0.2, 0.74)], 0.012)


def _lion_detail(raised, cut, s):
    for k in range(16):  # each lock of the mane parted by a groove
        a = k * np.pi / 8 + np.pi / 16
        _line(
            cut,
            s,
            [
                (0.5 + 0.27 * np.cos(a), 0.5 + 0.27 * np.sin(a)),
                (0.5 + 0.42 * np.cos(a), 0.5 + 0.42 * np.sin(a)),
            ],
            0.012,
        )
    _line(raised, s, [(0.5, 0.4), (0.5, 0.54)], 0.07)  # the broad nose
    for side in (-1, 1):
        _line(raised, s, [(0.5 + side * 0.1, 0.36), (0.5 + side * 0.04, 0.4)], 0.03)  # the frowning brow


def _gorgon_detail(raised, cut, s):
    _nose_and_brows(raised, cut, s, 0.46, 0.1)
    for side in (-1, 1):  # her wings, small over the brow
        _line(cut, s, [(0.5 + side * 0.08, 0.3), (0.5 + side * 0.17, 0.34)], 0.01)


DETAILS = {
    1: _sun_detail,
    2: _moon_detail,
    3: _bearded_detail,
    4: _helmet_detail,
    5: _laughing_detail,
    6: _weeping_detail,
    7: _lion_detail,
    8: _gorgon_detail,
}


def _detail(face, pixels, supersample=4):
    """Sign `face`'s carving inside its outline: what swells (brows, noses, cheeks, ridges) and what is cut
    (grooves, lines), each 0 to 1 over `pixels` square."""
    size = pixels * supersample
    raised, cut = Image.new("L", (size, size), 0), Image.new("L", (size, size), 0)
    DETAILS[face](ImageDraw.Draw(raised), ImageDraw.Draw(cut), size)
    scaled = (
        lambda canvas: np.asarray(canvas.resize((pixels, pixels), Image.LANCZOS), "f") / 255
    )  # noqa: E731
    return scaled(raised), scaled(cut)


def sign_relief(face, pixels):
    """Sign `face` (1 to 8) over `pixels` square: its cover, 0 to 1, and its height above the panel in
    units, rounded like a cushion from its outline (cut features make outlines too)."""
    inner = int(round(pixels * PANEL * 0.94))
    offset = (pixels - inner) // 2
    cover = np.zeros((pixels, pixels), "f")
    cover[offset : offset + inner, offset : offset + inner] = carving.face_mask(face, inner)
    inside = ndimage.distance_transform_edt(cover > 0.5) / pixels
    # A quarter round over the outer 6 percent, then a low swell towards the middle of each shape.
    shoulder = np.clip(inside / 0.06, 0, 1)
    cushion = np.sqrt(1 - (1 - shoulder) ** 2)
    swell = np.clip(inside / 0.2, 0, 1) ** 0.8
    raised, cut = (np.zeros((pixels, pixels), "f") for _ in range(2))
    (
        raised[offset : offset + inner, offset : offset + inner],
        cut[offset : offset + inner, offset : offset + inner],
    ) = _detail(face, inner)
    raised = ndimage.gaussian_filter(raised, pixels / 150)
    height = 2.6 * cushion + 1.4 * swell + (1.3 * raised - 0.9 * cut) * shoulder
    return cover, ndimage.gaussian_filter(height, pixels / 240) * (cover > 0.02)


def tile_face(face, pixels):
    """Tile `face` (1 to 8) turned over, linear colour, lit from `LIGHT` as every tile on the post is: the
    sign in gilt relief in a sunk marble panel, a gilt rim round it."""
    k = pixels / acr_post.FACE_UNITS
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels
    marble = carving.stone(pixels, pixels, 300 + face, (0.46, 0.37, 0.27), (0.7, 0.6, 0.46))
    edge = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy])
    sunk = (1 - PANEL) / 2  # where the panel's edge lies, in from the tile's edge
    panel = np.clip((edge - sunk) / 0.02, 0, 1)
    rim = np.clip(1 - np.abs(edge - (sunk - 0.035)) / 0.022, 0, 1)
    cover, sign = sign_relief(face, pixels)
    height = acr_post.TILE_RISE * acr_post.slab(pixels, 0.07) - 1.6 * panel + 0.9 * rim + sign
    metal = np.clip(np.maximum(cover, rim), 0, 1)
    normal = _normals(height, k)
    shadow = _cast_shadow(height, k)
    diffuse = np.clip(normal @ LIGHT, 0, 1) / LIGHT[2]
    # The stone: its lit colour, a little darker down in the panel.
    stone = marble * (1 - 0.3 * panel)[..., None] * (0.28 + 0.72 * diffuse * (1 - 0.7 * shadow))[..., None]
    # The gilt: the sky it faces (up is -y on the picture), the sun's glint, and the dark of the paving.
    facing_up = np.clip(-normal[..., 1] * 1.6 + 0.35, 0, 1)
    glint = np.clip(normal @ HALF, 0, 1) ** 60
    tone = np.clip(0.05 + 0.5 * diffuse**2 * (1 - 0.8 * shadow) + 0.3 * facing_up, 0, 1)
    gilt = patterns.blend(GILT_DEEP, GILT_BRIGHT, tone) + (0.9 * glint * (1 - shadow))[..., None] * (
        1.0,
        0.9,
        0.7,
    )
    return patterns.blend(stone, gilt, metal)


def court_beyond(height, width, k):
    """What shows past the post's sides, out of focus, as in the courtyard: blue sky over sunlit ashlar,
    dark cypresses, and the grey paving."""
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    course = np.floor(yy / 40)
    block = np.floor((xx + 55 * (course % 2)) / 110)
    shade = ((course * 7 + block * 13) % 5) / 5
    wall = patterns.blend((0.5, 0.4, 0.27), (0.72, 0.6, 0.44), 0.35 + 0.5 * shade)
    sky = patterns.blend((0.62, 0.72, 0.86), (0.32, 0.5, 0.8), 1 - yy / 160)
    picture = np.where((yy < 130)[..., None], sky, wall)
    taper = lambda centre, half: half * np.clip((yy + 40) / 500, 0.2, 1)  # noqa: E731
    cypress = np.clip(1.4 - np.abs(xx - 60) / taper(60, 42), 0, 1) * (yy < 640)
    cypress = np.maximum(cypress, np.clip(1.4 - np.abs(xx - 975) / taper(975, 48), 0, 1) * (yy < 600))
    picture = patterns.blend(picture, np.array((0.07, 0.12, 0.04)), cypress)
    paving = patterns.blend((0.4, 0.36, 0.31), (0.55, 0.5, 0.43), np.clip((yy - 620) / 148, 0, 1))
    picture = np.where((yy > 620)[..., None], paving, picture)
    return ndimage.gaussian_filter(picture, (10 * k, 10 * k, 0))


def post_face(k):
    """The post's face over the whole screen, linear colour: `acr_post`'s post with its tiles face down,
    its plaques' small tiles turned in gilt relief, and the court's daylight past its sides."""
    colours = acr_post.post_face(k)
    height, width = colours.shape[:2]
    beyond = np.all(colours == acr_post.court_beyond(height, width, k), axis=2)
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    # The post is square, its arrises rounded: the face turns towards the sun at its left edge and away
    # from it, into the shade of its side, at its right.
    left, right = acr_post.POST_SIDES
    turn_left = np.clip(1 - (xx - left) / 26, 0, 1) ** 2
    turn_right = np.clip(1 - (right - xx) / 34, 0, 1) ** 1.5
    colours *= (1 + 0.12 * turn_left - 0.5 * turn_right)[..., None]
    colours[beyond] = court_beyond(height, width, k)[beyond]
    # The post's shadow on the court beyond its right side, falling away from the sun.
    cast = np.clip(1 - (xx - right + 8) / 60, 0, 1) * (xx > 512)
    colours[beyond] *= (1 - 0.35 * cast[beyond])[..., None]
    small = int(round(40 * k))
    sun = np.clip(1.2 - 0.45 * (xx - 150) / 724 - 0.15 * yy / 768, 0.6, 1.25)
    for px, py, face in acr_post.PLAQUES:
        for dy in (-52, 52):
            x0, y0 = int(round((px - 20) * k)), int(round((py + dy - 20) * k))
            colours[y0 : y0 + small, x0 : x0 + small] = tile_face(face, small) * sun[y0, x0] * 0.95
    return colours
