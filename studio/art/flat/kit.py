"""The flat drawing kit: shapes, procedural materials, bevels, shadows and lettering for the
interface's pictures (leather, brass and parchment), drawn in content units at 1.5 pixels each."""

import math
import pathlib
import subprocess

import cairo
import numpy as np
from PIL import Image, ImageFont
from scipy import ndimage

PIXELS_PER_UNIT = 1.5
ROOT = pathlib.Path(__file__).resolve().parents[3]
ASSETS = ROOT / "assets" / "images"
FONTS = pathlib.Path("/usr/share/fonts/truetype/noto")
SERIF_BOLD = FONTS / "NotoSerif-Bold.ttf"
SERIF_BLACK = FONTS / "NotoSerifDisplay-Black.ttf"
SERIF_DISPLAY_BOLD = FONTS / "NotoSerifDisplay-Bold.ttf"
SERIF_ITALIC = FONTS / "NotoSerifDisplay-SemiBoldItalic.ttf"

# Light falls from the upper left on every picture, as on the rooms' lamps and windows.
LIGHT = np.array([-0.45, -0.65, 0.62])
LIGHT = LIGHT / np.linalg.norm(LIGHT)

# Colours of the family, 0 to 1.
BRASS = (0.76, 0.54, 0.22)
DARK_BRASS = (0.52, 0.37, 0.16)
LEATHER_BROWN = (0.36, 0.20, 0.11)
LEATHER_OXBLOOD = (0.38, 0.11, 0.09)
LEATHER_GREEN = (0.16, 0.24, 0.17)
PARCHMENT = (0.91, 0.84, 0.67)
INK = (0.20, 0.11, 0.05)
ENGRAVING_BROWN = (148 / 255, 56 / 255, 4 / 255)
GOLD_TEXT = (224 / 255, 202 / 255, 118 / 255)


def pixels(units):
    """Pixel count of a length in content units."""
    return int(round(units * PIXELS_PER_UNIT))


# --- masks -----------------------------------------------------------------------------------


def shape(width, height, draw, fill_rule=cairo.FILL_RULE_WINDING):
    """A coverage mask (0 to 1) of the path that `draw(context)` makes, in content units."""
    surface = cairo.ImageSurface(cairo.FORMAT_A8, pixels(width), pixels(height))
    context = cairo.Context(surface)
    context.scale(PIXELS_PER_UNIT, PIXELS_PER_UNIT)
    context.set_fill_rule(fill_rule)
    draw(context)
    context.fill()
    surface.flush()
    stride = surface.get_stride()
    data = np.frombuffer(surface.get_data(), np.uint8).reshape(surface.get_height(), stride)
    return data[:, : surface.get_width()].astype(np.float32) / 255.0


def stroke(width, height, draw, line_width, dash=None, cap=cairo.LINE_CAP_ROUND):
    """A coverage mask of the stroked path that `draw(context)` makes."""
    surface = cairo.ImageSurface(cairo.FORMAT_A8, pixels(width), pixels(height))
    context = cairo.Context(surface)
    context.scale(PIXELS_PER_UNIT, PIXELS_PER_UNIT)
    context.set_line_width(line_width)
    context.set_line_cap(cap)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    if dash:
        context.set_dash(dash)
    draw(context)
    context.stroke()
    surface.flush()
    stride = surface.get_stride()
    data = np.frombuffer(surface.get_data(), np.uint8).reshape(surface.get_height(), stride)
    return data[:, : surface.get_width()].astype(np.float32) / 255.0


def circle(x, y, radius):
    """A path maker for a disc."""
    return lambda context: context.arc(x, y, radius, 0, 2 * math.pi)


def rounded_rectangle(x, y, width, height, radius):
    """A path maker for a rounded rectangle with its top left at (x, y)."""

    def draw(context):
        context.new_sub_path()
        context.arc(x + width - radius, y + radius, radius, -math.pi / 2, 0)
        context.arc(x + width - radius, y + height - radius, radius, 0, math.pi / 2)
        context.arc(x + radius, y + height - radius, radius, math.pi / 2, math.pi)
        context.arc(x + radius, y + radius, radius, math.pi, 1.5 * math.pi)
        context.close_path()

    return draw


def polygon(points):
    """A path maker for a closed polygon."""

    def draw(context):
        context.move_to(*points[0])
        for point in points[1:]:
            context.line_to(*point)
        context.close_path()

    return draw


def star_points(x, y, outer, inner, count=5, turn=-90):
    """Corners of a star with `count` points, the first pointing up."""
    points = []
    for index in range(count * 2):
        radius = outer if index % 2 == 0 else inner
        angle = math.radians(turn + index * 180 / count)
        points.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
    return points


def grow(mask, units):
    """The mask widened (positive) or narrowed (negative) by a distance in units."""
    distance = pixels(abs(units))
    if distance == 0:
        return mask
    inside = mask > 0.5
    if units > 0:
        far = ndimage.distance_transform_edt(~inside)
        return np.clip(distance + 0.5 - far, 0, 1).astype(np.float32)
    far = ndimage.distance_transform_edt(inside)
    return np.clip(far - distance + 0.5, 0, 1).astype(np.float32)


def blur(array, units):
    """A gaussian blur by a radius in units, over the two picture axes."""
    sigma = max(units * PIXELS_PER_UNIT, 0.01)
    if array.ndim == 3:
        return ndimage.gaussian_filter(array, (sigma, sigma, 0))
    return ndimage.gaussian_filter(array, sigma)


def shift(mask, dx_units, dy_units):
    """The mask moved by a distance in units (for shadows)."""
    return ndimage.shift(mask, (dy_units * PIXELS_PER_UNIT, dx_units * PIXELS_PER_UNIT), order=1)


# --- lettering -------------------------------------------------------------------------------


def text(width, height, words, size, x, y, font=SERIF_BOLD, angle=0, spacing=0.0, anchor="mm"):
    """A mask of `words` set in a serif at `size` units, anchored at (x, y) and turned by `angle`
    degrees clockwise; `spacing` adds tracking between letters (in units)."""
    scale = 4  # set large and scale down, so small type keeps its shapes
    face = ImageFont.truetype(str(font), int(round(size * PIXELS_PER_UNIT * scale)))
    if spacing:
        advances = [face.getlength(letter) + spacing * PIXELS_PER_UNIT * scale for letter in words]
        total = sum(advances) - spacing * PIXELS_PER_UNIT * scale
    else:
        total = face.getlength(words)
    ascent, descent = face.getmetrics()
    pad = int(size * PIXELS_PER_UNIT * scale)
    canvas = Image.new("L", (int(total) + 2 * pad, ascent + descent + 2 * pad), 0)
    from PIL import ImageDraw

    drawing = ImageDraw.Draw(canvas)
    if spacing:
        cursor = pad
        for letter, advance in zip(words, advances):
            drawing.text((cursor, pad), letter, font=face, fill=255)
            cursor += advance
    else:
        drawing.text((pad, pad), words, font=face, fill=255)
    box = canvas.getbbox() or (0, 0, 1, 1)
    # Anchor on the ink's middle across, and on the type's cap height down, so words of
    # different letters sit alike.
    cap_top = pad + ascent - face.getbbox("H")[3] + face.getbbox("H")[1]
    centre_x = (box[0] + box[2]) / 2 if anchor[0] == "m" else box[0]
    centre_y = (cap_top + pad + ascent) / 2
    small = canvas.resize((max(1, canvas.width // scale), max(1, canvas.height // scale)), Image.LANCZOS)
    centre_x, centre_y = centre_x / scale, centre_y / scale
    if angle:
        small = small.rotate(-angle, resample=Image.BICUBIC, expand=False, center=(centre_x, centre_y))
    out = Image.new("L", (pixels(width), pixels(height)), 0)
    out.paste(small, (int(round(x * PIXELS_PER_UNIT - centre_x)), int(round(y * PIXELS_PER_UNIT - centre_y))))
    return np.asarray(out, np.float32) / 255.0


def text_on_circle(width, height, words, size, cx, cy, radius, middle=0.0, font=SERIF_BOLD, tracking=3.0):
    """A mask of `words` set round a circle, letters upright to the centre, centred on `middle`
    degrees (0 is up, clockwise), each letter as wide as it is plus `tracking` degrees."""
    mask = np.zeros((pixels(height), pixels(width)), np.float32)
    face = ImageFont.truetype(str(font), int(round(size * PIXELS_PER_UNIT)))
    advances = [
        math.degrees(face.getlength(letter) / PIXELS_PER_UNIT / radius) + tracking for letter in words
    ]
    angle = middle - (sum(advances) - tracking) / 2
    for letter, advance in zip(words, advances):
        centre = angle + (advance - tracking) / 2
        x = cx + radius * math.sin(math.radians(centre))
        y = cy - radius * math.cos(math.radians(centre))
        if letter != " ":
            mask = np.maximum(mask, text(width, height, letter, size, x, y, font, angle=centre))
        angle += advance
    return mask


# --- materials -------------------------------------------------------------------------------


def noise(height, width, feature, seed, octaves=4, stretch=(1.0, 1.0)):
    """Fractal value noise in 0 to 1, features about `feature` pixels across; `stretch` makes
    them longer along (y, x), for grain and brushing."""
    generator = np.random.default_rng(seed)
    total = np.zeros((height, width), np.float32)
    weight_sum = 0.0
    for octave in range(octaves):
        size = feature / (2**octave)
        rows = max(2, int(height / max(size * stretch[0], 1)) + 2)
        columns = max(2, int(width / max(size * stretch[1], 1)) + 2)
        coarse = generator.random((rows, columns)).astype(np.float32)
        fine = np.asarray(Image.fromarray(coarse).resize((width, height), Image.BICUBIC))
        weight = 0.55**octave
        total += fine * weight
        weight_sum += weight
    total /= weight_sum
    low, high = np.percentile(total, (1, 99))
    return np.clip((total - low) / max(high - low, 1e-6), 0, 1)


def tint(height, width, colour):
    """A flat colour field."""
    return np.ones((height, width, 3), np.float32) * np.array(colour, np.float32)


def mix(a, b, amount):
    """Blend two colour fields by a 0-to-1 field or number."""
    if isinstance(amount, np.ndarray) and amount.ndim == 2:
        amount = amount[..., None]
    return a * (1 - amount) + b * amount


def leather(height, width, colour=LEATHER_BROWN, seed=1, grain=1.0):
    """Worn leather: mottled dye, fine pebbled grain and pores, and a few pale scuffs."""
    base = tint(height, width, colour)
    mottle = noise(height, width, 90, seed, 3)
    pebble = noise(height, width, 5 * grain, seed + 1, 2)
    pores = noise(height, width, 2.2 * grain, seed + 2, 1)
    scuffs = noise(height, width, 40, seed + 3, 3, stretch=(0.4, 1.6))
    shade = 0.80 + 0.30 * mottle + 0.10 * (pebble - 0.5) - 0.10 * np.clip((pores - 0.7) * 4, 0, 1)
    result = base * shade[..., None]
    worn = np.clip((scuffs - 0.78) * 3.0, 0, 1) * 0.25
    return mix(result, result * 1.45 + 0.05, worn)


def brass(height, width, seed=1, colour=BRASS, tarnish=0.5, brushed=True):
    """Polished brass: fine brushing, the broad light and dark bands of a room reflected in it,
    and tarnish gathered in patches."""
    base = tint(height, width, colour)
    if brushed:
        lines = noise(height, width, 2, seed, 2, stretch=(1.0, 60.0))
    else:
        lines = noise(height, width, 6, seed, 2)
    rows = np.linspace(0, 1, height, dtype=np.float32)[:, None]
    columns = np.linspace(0, 1, width, dtype=np.float32)[None, :]
    phase = np.random.default_rng(seed).random() * 2 * math.pi
    aspect = width / max(height, 1)
    # reflections run across the shorter side, so a long bar shows bands along it, not one smear
    across = rows * 1.0 + columns * 0.35 if aspect > 2 else rows * 0.8 + columns * 0.6
    bands = 0.5 + 0.5 * np.sin(across * 2 * math.pi * 1.1 + phase)
    reflection = 0.72 + 0.5 * bands**2
    patches = noise(height, width, 70, seed + 1, 4)
    result = base * ((0.94 + 0.08 * lines) * reflection)[..., None]
    dull = np.clip((patches - 0.5) * 1.6, 0, 1) * tarnish * 0.7
    tarnished = result * np.array([0.62, 0.56, 0.42]) + np.array([0.01, 0.02, 0.01])
    return mix(result, tarnished, dull)


def parchment(height, width, seed=1, colour=PARCHMENT, stains=1.0):
    """Parchment with fibres, foxing stains and a darker worn rim."""
    base = tint(height, width, colour)
    cloud = noise(height, width, 120, seed, 4)
    fibres_a = noise(height, width, 2.5, seed + 1, 2, stretch=(1.0, 14.0))
    fibres_b = noise(height, width, 2.5, seed + 2, 2, stretch=(12.0, 1.0))
    blots = noise(height, width, 45, seed + 3, 3)
    result = base * (0.90 + 0.12 * cloud + 0.05 * (fibres_a - 0.5) + 0.04 * (fibres_b - 0.5))[..., None]
    stain = np.clip((blots - 0.74) * 3.5, 0, 1) * 0.25 * stains
    result = mix(result, result * np.array([0.78, 0.64, 0.44]), stain)
    rows = np.linspace(-1, 1, height)[:, None]
    columns = np.linspace(-1, 1, width)[None, :]
    rim = np.clip(np.maximum(np.abs(rows), np.abs(columns)) ** 6, 0, 1)
    return mix(result, result * np.array([0.72, 0.58, 0.40]), rim * 0.6 * stains)


def wood(height, width, seed=1, colour=(0.30, 0.15, 0.07)):
    """Dark polished wood: straight grain along x in streaks of several widths, a few slow
    waves of figure, and pores."""
    fine = noise(height, width, 2.5, seed, 2, stretch=(1.0, 50.0))
    medium = noise(height, width, 10, seed + 1, 2, stretch=(1.0, 24.0))
    broad = noise(height, width, 60, seed + 2, 3, stretch=(1.0, 6.0))
    rows = np.arange(height, dtype=np.float32)[:, None] * np.ones((1, width), np.float32)
    warp = noise(height, width, 240, seed + 3, 2) * 90
    figure = 0.5 + 0.5 * np.sin((rows + warp) / (9.0 + 5.0 * broad))
    pores = noise(height, width, 1.5, seed + 4, 1, stretch=(1.0, 6.0))
    shade = 0.62 + 0.16 * fine + 0.22 * medium + 0.18 * broad + 0.08 * figure - 0.08 * (pores > 0.85)
    return tint(height, width, colour) * shade[..., None]


# --- shading ---------------------------------------------------------------------------------


def normals(height_field, strength):
    """Surface normals of a height field (pixels), steeper with `strength`."""
    dy, dx = np.gradient(height_field * strength)
    length = np.sqrt(dx * dx + dy * dy + 1.0)
    return -dx / length, -dy / length, 1.0 / length


def bevel(colour, mask, depth, strength=6.0, shine=0.5, hardness=30, profile="round"):
    """Light `colour` as if the mask's shape were raised by a bevel `depth` units wide, lit from
    the upper left: bright on the lit edges, dark on the far ones, with a specular glint."""
    if profile == "flat":
        height_field = np.clip(ndimage.distance_transform_edt(mask > 0.5) / max(pixels(depth), 1), 0, 1)
        height_field = blur(height_field.astype(np.float32), depth * 0.15)
    else:
        height_field = blur(mask, depth * 0.5)
        height_field = np.clip(height_field * 2 - 0.5, 0, 1) * mask
        height_field = np.sin(height_field * math.pi / 2)
    nx, ny, nz = normals(height_field * pixels(depth), strength / max(pixels(depth), 1))
    lambert = np.clip(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2], 0, 1) / LIGHT[2]
    half = LIGHT + np.array([0, 0, 1.0])
    half = half / np.linalg.norm(half)
    specular = np.clip(nx * half[0] + ny * half[1] + nz * half[2], 0, 1) ** hardness
    lit = colour * (0.25 + 0.75 * lambert)[..., None] + shine * specular[..., None] * np.array(
        [1.0, 0.95, 0.8]
    )
    return np.clip(lit, 0, 1)


def inner_shadow(mask, depth, direction=(1, 1)):
    """How much each pixel inside `mask` lies in the shade of the rim above it (0 to 1), for
    hollows such as engraving and recesses."""
    outside = 1 - mask
    moved = shift(blur(outside, depth * 0.5), direction[0] * depth * 0.5, direction[1] * depth * 0.5)
    return np.clip(moved * 1.6, 0, 1) * mask


def sheen(height, width, strength=0.25, centre=(0.3, 0.25)):
    """A broad soft light on a surface, brightest at `centre` (fractions across and down)."""
    rows = np.linspace(0, 1, height)[:, None]
    columns = np.linspace(0, 1, width)[None, :]
    distance = np.sqrt((columns - centre[0]) ** 2 + (rows - centre[1]) ** 2)
    return 1 + strength * np.clip(1 - distance * 1.5, 0, 1) ** 2


# --- the picture -----------------------------------------------------------------------------


class Picture:
    """A picture being drawn: straight-alpha RGBA floats, sized in content units."""

    def __init__(self, width, height, background=None):
        self.width = width
        self.height = height
        self.rows = pixels(height)
        self.columns = pixels(width)
        self.rgb = np.zeros((self.rows, self.columns, 3), np.float32)
        self.alpha = np.zeros((self.rows, self.columns), np.float32)
        if background is not None:
            self.rgb[:] = background
            self.alpha[:] = 1

    def shape(self, draw, **options):
        return shape(self.width, self.height, draw, **options)

    def stroke(self, draw, line_width, **options):
        return stroke(self.width, self.height, draw, line_width, **options)

    def text(self, words, size, x, y, **options):
        return text(self.width, self.height, words, size, x, y, **options)

    def field(self):
        return self.rows, self.columns

    def paint(self, colour, mask, opacity=1.0):
        """Lay `colour` (a colour field or a colour) over the picture through `mask`."""
        coverage = np.clip(mask * opacity, 0, 1)
        if not isinstance(colour, np.ndarray):
            colour = np.array(colour, np.float32)
        out_alpha = coverage + self.alpha * (1 - coverage)
        safe = np.where(out_alpha > 1e-6, out_alpha, 1)[..., None]
        self.rgb = (colour * coverage[..., None] + self.rgb * (self.alpha * (1 - coverage))[..., None]) / safe
        self.alpha = out_alpha

    def darken(self, mask, amount, colour=(0.05, 0.03, 0.01)):
        """Shade what is already painted, keeping its alpha (inner shadows, wear)."""
        self.rgb = mix(self.rgb, np.array(colour, np.float32), np.clip(mask * amount, 0, 1))

    def lighten(self, mask, amount, colour=(1.0, 0.95, 0.82)):
        self.rgb = mix(self.rgb, np.array(colour, np.float32), np.clip(mask * amount, 0, 1))

    def shadow(self, mask, offset=(3, 5), softness=6, opacity=0.6):
        """A soft drop shadow of `mask`, laid under what comes next."""
        moved = shift(blur(mask, softness), *offset)
        self.paint((0.02, 0.01, 0.0), moved, opacity)

    def glow(self, mask, softness, colour, opacity):
        self.paint(colour, np.clip(blur(mask, softness) * 2, 0, 1), opacity)

    def engrave(self, mask, depth=1.6, colour=None, amount=0.6, light=0.35):
        """Cut `mask` into the surface: a hollow whose upper left wall lies in shade and whose
        lower right wall catches the light."""
        inside = np.clip(mask, 0, 1)
        if colour is not None:
            self.rgb = mix(self.rgb, np.array(colour, np.float32), inside * 0.85)
        self.darken(inner_shadow(inside, depth), amount)
        lit_wall = np.clip(inside - shift(inside, -depth * 0.5, -depth * 0.5), 0, 1)
        self.lighten(blur(lit_wall, depth * 0.2), light)

    def emboss(self, mask, colour, depth=2.0, strength=6.0, shine=0.4, shadow=0.5, hardness=30):
        """Raise `mask` from the surface in `colour` (a field or a colour) with a bevel."""
        if not isinstance(colour, np.ndarray):
            colour = tint(self.rows, self.columns, colour)
        if shadow:
            self.shadow(mask, offset=(depth * 0.5, depth * 0.7), softness=depth * 0.8, opacity=shadow)
        self.paint(bevel(colour, mask, depth, strength, shine, hardness), mask)

    def stitches(self, draw, line_width=1.4, length=5.0, gap=3.5, colour=(0.86, 0.74, 0.52)):
        """A row of thread stitches along the path `draw` makes, each with its needle holes."""
        holes = self.stroke(draw, line_width * 1.9, dash=[length + 0.8, gap - 0.8])
        self.darken(holes, 0.55)
        thread = self.stroke(draw, line_width, dash=[length, gap])
        lit = bevel(tint(self.rows, self.columns, colour), thread, line_width, 4, 0.25)
        self.paint(lit, thread)

    def rivet(self, x, y, radius, seed=0):
        disc = self.shape(circle(x, y, radius))
        self.shadow(disc, offset=(radius * 0.3, radius * 0.45), softness=radius * 0.5, opacity=0.6)
        self.paint(bevel(brass(*self.field(), seed=seed, brushed=False), disc, radius, 5, 0.8, 20), disc)

    def save_png(self, name, quality="70-95"):
        """Write the picture under assets/images/ as a PNG with alpha, quantised when that
        keeps it clean."""
        path = ASSETS / name
        path.parent.mkdir(parents=True, exist_ok=True)
        rgba = np.dstack([np.clip(self.rgb, 0, 1), np.clip(self.alpha, 0, 1)[..., None]])
        Image.fromarray((rgba * 255 + 0.5).astype(np.uint8), "RGBA").save(path, optimize=True)
        result = subprocess.run(
            [
                "pngquant",
                "--force",
                "--skip-if-larger",
                "--strip",
                "--quality",
                quality,
                "--speed",
                "1",
                "--output",
                str(path),
                str(path),
            ],
            check=False,
        )
        # 98 and 99 mean quantising would have lost too much or saved nothing: keep the full file.
        if result.returncode not in (0, 98, 99):
            raise RuntimeError(f"pngquant failed on {name}")
        return path

    def save_jpg(self, name, quality=87):
        """Write an opaque picture under assets/images/ as a JPEG."""
        path = ASSETS / name
        path.parent.mkdir(parents=True, exist_ok=True)
        rgb = np.clip(self.rgb, 0, 1)
        Image.fromarray((rgb * 255 + 0.5).astype(np.uint8), "RGB").save(
            path, quality=quality, optimize=True, progressive=True, subsampling="4:2:0"
        )
        return path
