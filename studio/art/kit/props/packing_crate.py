"""The lab's packing crate: rough-sawn pine planks nailed to corner cleats, stencilled marks, rust run down
from the nail heads, a nailed lid, and thick packing straw that spills over the rim and onto the floor.

`packing_crate` gives its parts apart, so that a room can show it shut, rattled or opened, and a close-up
can look into it; `straw_strands` lays loose straw anywhere. Everything here is in metres, the crate
centred on the origin, its front facing -y.
"""

from math import cos, pi, sin
from types import SimpleNamespace

import bpy
import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from kit import materials as finish
from kit import world
from kit.shapes import box, grid, lathe, mesh
from kit.world import placed

STENCIL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
BOARD = 0.02  # a plank's thickness
CLEAT = 0.065  # the width of the battens nailed across the planks' ends
SKID = 0.04  # the runners under the floor


# ---- pictures
def _wrapped_noise(rng, height, width, sigma):
    """Seamless noise of unit spread, blurred by `sigma` = (across, along) pixels."""
    noise = ndimage.gaussian_filter(rng.normal(size=(height, width)), sigma, mode="wrap")
    return noise / (noise.std() + 1e-9)


def sawn_pine_picture(rng, height=1024, width=2048):
    """Rough-sawn pine as linear colour and a relief, one metre along the grain (columns) by half a metre
    across (rows), repeating both ways: wandering growth rings, torn fibres, the saw's faint cross marks, a
    few dark knots, and grime in patches."""
    v, u = np.mgrid[0:height, 0:width].astype(float)
    warp = 12 * _wrapped_noise(rng, height, width, (40, 300)) + 4 * _wrapped_noise(
        rng, height, width, (8, 60)
    )
    knots = []
    for _ in range(3):
        ku, kv = rng.uniform(0, width), rng.uniform(0, height)
        radius = rng.uniform(10, 18)
        du = (u - ku + width / 2) % width - width / 2
        dv = (v - kv + height / 2) % height - height / 2
        reach = np.exp(-(du**2 / (radius * 3.2) ** 2 + dv**2 / (radius * 1.6) ** 2))
        warp += 2.2 * radius * reach * np.sign(dv)  # the rings part round the knot
        knots.append(np.hypot(du / 1.3, dv) / radius)
    spacing = 7 + 2 * _wrapped_noise(rng, height, width, (200, 400))
    phase = ((v + warp) / spacing) % 1
    latewood = np.clip((phase - 0.72) / 0.12, 0, 1) * np.clip((1 - phase) / 0.1, 0, 1)
    fibres = _wrapped_noise(rng, height, width, (0.6, 30))
    pitch = 9.0  # the saw's marks across the grain, every 4.5 mm, bowed along the blade's arc
    bow = 1.5e-4 * ((v % 400) - 200) ** 2
    marks = 0.5 + 0.5 * np.cos(2 * pi * (u + bow + 2 * _wrapped_noise(rng, height, width, (20, 20))) / pitch)
    grime = _wrapped_noise(rng, height, width, (60, 120))
    tears = np.clip(_wrapped_noise(rng, height, width, (1.2, 90)) - 1.2, 0, 1)  # fibres torn up by the saw
    early, late = np.array((0.3, 0.215, 0.135)), np.array((0.15, 0.095, 0.055))
    figure = 0.5 * latewood + 0.2 * fibres.clip(-1.5, 1.5) + 0.2 + 0.5 * tears
    colour = early + (late - early) * figure.clip(0, 1.2)[..., None]
    colour *= (0.93 + 0.07 * marks)[..., None]
    colour *= (0.88 + 0.1 * grime.clip(-1.5, 1.5))[..., None]
    relief = 0.4 * latewood + 0.3 * fibres + 0.2 * marks - 0.4 * tears
    for distance in knots:
        core = np.clip(1.3 - distance, 0, 1)
        halo = np.clip(1 - np.abs(distance - 1.3) / 0.5, 0, 1) * 0.5
        dark = np.clip(core * 1.4 + halo, 0, 1)
        colour = colour * (1 - dark[..., None]) + np.array((0.13, 0.06, 0.025)) * dark[..., None]
        relief += 0.6 * core
    return np.clip(colour, 0, 1), relief


def rust_run_picture(rng, size=96):
    """Rust washed down from a nail head by the damp: RGBA, the head's place at the top middle, the stain
    narrowing and fading as it runs, in a few uneven threads."""
    height, width = size * 3, size
    y, x = np.mgrid[0:height, 0:width] / width
    fall = np.clip(1 - y / 3 / rng.uniform(0.6, 1.0), 0, 1) ** 1.4
    threads = np.zeros_like(x)
    for _ in range(4):
        centre = 0.5 + rng.uniform(-0.12, 0.12) + 0.03 * np.sin(y * rng.uniform(3, 7))
        threads = np.maximum(threads, np.exp(-((x - centre) ** 2) / (2 * rng.uniform(0.02, 0.06) ** 2)))
    pool = np.exp(-((x - 0.5) ** 2 + (y - 0.5) ** 2) / (2 * 0.22**2))  # the bloom round the head itself
    grain = 0.7 + 0.3 * _wrapped_noise(rng, height, width, (1.5, 1.5)).clip(-1, 1)
    alpha = np.clip(np.maximum(threads * fall * 0.85, pool * 0.9) * grain, 0, 1)
    colour = np.empty((height, width, 3))
    colour[:] = (0.16, 0.05, 0.012)
    colour *= (0.7 + 0.6 * threads)[..., None]
    return np.dstack([colour, alpha])


def stencil_picture(lines, rng, pixels_high=160, colour=(0.02, 0.018, 0.016)):
    """Stencilled lettering as RGBA (linear colour): the cut letters' bridges left in, the paint thin and
    broken where the brush ran dry, with a faint halo of overspray. `lines` are (text, size) from the top,
    size a fraction of the picture's height."""
    font_sizes = [int(pixels_high * size) for _, size in lines]
    fonts = [ImageFont.truetype(STENCIL_FONT, size) for size in font_sizes]
    width = max(int(draw_width(text, font)) for (text, _), font in zip(lines, fonts)) + pixels_high // 4
    mask = Image.new("L", (width, pixels_high), 0)
    draw = ImageDraw.Draw(mask)
    y = pixels_high * 0.06
    for (text, size), font, font_size in zip(lines, fonts, font_sizes):
        x = (width - draw_width(text, font)) / 2
        for letter in text:
            draw.text((x, y), letter, font=font, fill=255)
            advance = draw_width(letter, font)
            bridge = font_size * 0.08
            middle = x + advance / 2
            if letter in "OQDB0689":  # a stencil keeps its counters by bridges top and bottom
                draw.rectangle((middle - bridge / 2, y, middle + bridge / 2, y + font_size * 0.45), fill=0)
                draw.rectangle(
                    (middle - bridge / 2, y + font_size * 0.75, middle + bridge / 2, y + font_size * 1.2),
                    fill=0,
                )
            elif letter in "APR4":
                draw.rectangle((middle - bridge / 2, y, middle + bridge / 2, y + font_size * 0.5), fill=0)
            x += advance
        y += font_size * 1.12
    paint = np.asarray(mask, float) / 255
    overspray = ndimage.gaussian_filter(paint, pixels_high * 0.02) * 0.25
    dry = np.clip(
        _wrapped_noise(rng, *paint.shape, (pixels_high * 0.05, pixels_high * 0.12)) * 0.35 + 0.85, 0, 1
    )
    alpha = np.clip(np.maximum(paint * dry, overspray) * 0.92, 0, 1)
    rgb = np.empty((*paint.shape, 3))
    rgb[:] = colour
    return np.dstack([rgb, alpha])


def draw_width(text, font):
    left, _, right, _ = font.getbbox(text)
    return right - left + font.size * 0.04


def paste(canvas, picture, centre_x, top, pixels_per_metre, size=None):
    """Lay an RGBA `picture` over an RGBA `canvas` (row 0 at the top), centred on `centre_x` metres across
    and its top `top` metres down, scaled to `size` = (width, height) metres if given."""
    if size:
        across = size[0] * pixels_per_metre / picture.shape[1]
        down = size[1] * pixels_per_metre / picture.shape[0]
        picture = np.clip(ndimage.zoom(picture, (down, across, 1), order=1), 0, 1)
    height, width = picture.shape[:2]
    left, upper = int(round(centre_x * pixels_per_metre - width / 2)), int(round(top * pixels_per_metre))
    rows, columns = canvas.shape[:2]
    y0, y1, x0, x1 = max(upper, 0), min(upper + height, rows), max(left, 0), min(left + width, columns)
    if y0 >= y1 or x0 >= x1:
        return
    piece = picture[y0 - upper : y1 - upper, x0 - left : x1 - left]
    under = canvas[y0:y1, x0:x1]
    alpha = piece[..., 3:]
    total = alpha + under[..., 3:] * (1 - alpha)
    colour = (piece[..., :3] * alpha + under[..., :3] * under[..., 3:] * (1 - alpha)) / np.maximum(
        total, 1e-6
    )
    canvas[y0:y1, x0:x1] = np.dstack([colour, total])


# ---- finishes
def _picture(rgba, name):
    height, width = rgba.shape[:2]
    picture = bpy.data.images.new(name, width, height, alpha=True, float_buffer=True)
    picture.pixels.foreach_set(np.asarray(rgba[::-1], "f").ravel())
    return picture


@finish.finish
def _pine_pictures():
    colour, relief = sawn_pine_picture(world.chance.numbers())
    opaque = np.ones(colour.shape[:2])
    return (
        _picture(np.dstack([colour, opaque]), "pine"),
        _picture(np.dstack([np.repeat(relief[..., None], 3, 2), opaque]), "pine relief"),
    )


def pine(marks=None):
    """Rough-sawn pine boards, the grain along each board's length, each board its own shade (its tint);
    `marks`, an RGBA picture (linear colour) laid over the faces given the coordinates "S" by
    `mark_face`: stencilled paint, rust run from the nails."""
    figure_picture, relief_picture = _pine_pictures()
    material = bpy.data.materials.new("sawn pine")
    nodes = finish.Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    where = nodes("VectorMath", {0: where, 1: (1.0, 2.0, 1.0)}, operation="MULTIPLY")  # half a metre across
    figure = nodes("TexImage", {0: where}, image=figure_picture)
    relief = nodes("TexImage", {0: where}, image=relief_picture)
    edges = nodes("NewGeometry", output="Pointiness")
    worn = nodes.ramp(edges, [(0.6, 0.58, 0.55), (1.0, 1.0, 1.0), (1.25, 1.22, 1.15)], 0.46, 0.54)
    colour = nodes.mix(
        1, nodes.mix(1, figure, nodes("ObjectInfo", output="Color"), "MULTIPLY"), worn, "MULTIPLY"
    )
    roughness = 0.82
    if marks is not None:
        face = nodes("Attribute", output=1, attribute_name="S")
        paint = nodes("TexImage", {0: face}, image=_picture(marks, "marks"), extension="CLIP")
        cover = paint.node.outputs["Alpha"]
        colour = nodes.mix(cover, colour, paint)
        roughness = nodes.math("ADD", 0.82, nodes.math("MULTIPLY", cover, 0.12))
    bump = nodes("Bump", {"Height": relief, "Distance": 0.0012, "Strength": 0.7})
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": roughness, "Specular": 0.3, "Normal": bump}
    )
    nodes("OutputMaterial", {0: shader})
    return material


@finish.finish
def sawn_pine():
    """The crate's plain boards."""
    return pine()


def mark_face(made, frame, outward):
    """Give the face of `made` that looks `outward` ("-y" or "+z", in its own coordinates) the coordinates of
    its marks: `frame` = (x0, x1, v0, v1), where the marks' picture lies across x and up the face's other
    axis; every other face lies off the picture, so none of the marks show through on it."""
    points = np.empty(len(made.data.vertices) * 3)
    made.data.vertices.foreach_get("co", points)
    points = points.reshape(-1, 3)
    axis, sign = {"-y": (1, -1), "+z": (2, 1)}[outward]
    level = points[:, axis].max() if sign > 0 else points[:, axis].min()
    up = points[:, 2] if axis == 1 else points[:, 1]
    x0, x1, v0, v1 = frame
    coordinates = np.c_[(points[:, 0] - x0) / (x1 - x0), (up - v0) / (v1 - v0), np.zeros(len(points))]
    coordinates[np.abs(points[:, axis] - level) > 1e-4] = -1
    attribute = made.data.attributes.new("S", "FLOAT_VECTOR", "POINT")
    attribute.data.foreach_set("vector", coordinates.astype("f").ravel())


@finish.finish
def nail_iron():
    """Cut-nail heads: black iron gone rusty in the sea air."""
    colours = [(0.03, 0.025, 0.022), (0.09, 0.04, 0.018), (0.05, 0.035, 0.028)]
    return finish.surface(colours, 0.55, 600, 3, 0.0004, metal=0.6)


@finish.finish
def straw():
    """Packing straw: gold and pale, a few darker stalks, with the faint sheen of the stalks' skin."""
    colours = [(0.16, 0.09, 0.025), (0.46, 0.3, 0.08), (0.6, 0.43, 0.15), (0.32, 0.19, 0.05)]
    return finish.surface(colours, 0.55, (2, 30, 30), 3, specular=0.35)


@finish.finish
def straw_bed():
    """The packed straw under the loose stalks: dark, shadowed and matted, in short crossing fibres."""
    colours = [(0.025, 0.015, 0.006), (0.1, 0.065, 0.02), (0.05, 0.03, 0.01), (0.15, 0.1, 0.03)]
    return finish.surface(colours, 0.9, (260, 90, 90), 3, bump=0.002)


# ---- parts
PIXELS_PER_METRE = 1000  # of the marks' pictures


def nail(at, up=False):
    """A nail head driven into a face facing -y at `at` (or, `up`, into a face facing up)."""
    with placed(at, tilt=0 if up else 90):
        lathe([0.0045, 0, 0.0045, 0.0008, 0.0032, 0.0018, 0, 0.0022], nail_iron(), sides=10)


def _plank(x0, x1, y0, y1, z0, z1, material=None):
    """One board, its own shade of the pine."""
    shade = world.chance.uniform(0.82, 1.12)
    warm = world.chance.uniform(0.96, 1.04)
    return box(x0, x1, y0, y1, z0, z1, material or sawn_pine(), 0.003, (shade * warm, shade, shade / warm))


def _wall(length, height, planks, rng, stencils=(), rusty=0.5):
    """A wall running along x from 0 to `length`, its boards' outer face at y = 0 facing -y, from the skids'
    top up to `height`: `planks` boards, the corner cleats and the top and bottom rails nailed over them, the
    nails, some run with rust, and `stencils` = [(lines, (width, height), colour)] painted in its middle."""
    rise = (height - SKID) / planks
    heads = []
    for x in (CLEAT / 2, length - CLEAT / 2):
        heads += [(x + rng.uniform(-0.008, 0.008), SKID + rise * (n + 0.5)) for n in range(planks)]
    for z in (SKID + CLEAT / 2, height - CLEAT / 2):
        count = max(2, int(length / 0.16))
        heads += [
            (x + rng.uniform(-0.01, 0.01), z) for x in np.linspace(CLEAT + 0.06, length - CLEAT - 0.06, count)
        ]
    heads = [(x, z + rng.uniform(-0.006, 0.006)) for x, z in heads]
    # the marks: one picture over the whole face, rows from the top down
    marks = np.zeros((int(height * PIXELS_PER_METRE), int(length * PIXELS_PER_METRE), 4))
    for lines, size, colour in stencils:
        picture = stencil_picture(lines, rng, colour=colour)
        fitted = min(size[0] / picture.shape[1], size[1] / picture.shape[0])
        width, tall = picture.shape[1] * fitted, picture.shape[0] * fitted
        paste(
            marks,
            picture,
            length / 2,
            height - (SKID + height) / 2 - tall / 2,
            PIXELS_PER_METRE,
            (width, tall),
        )
    for x, z in heads:
        if rng.random() < rusty:
            run = rng.uniform(0.04, 0.11)
            paste(marks, rust_run_picture(rng), x, height - z - run / 6, PIXELS_PER_METRE, (run / 3, run))
    material = pine(marks)
    frame = (0, length, 0, height)
    gap = 0.004
    for number in range(planks):
        z0 = SKID + number * rise
        mark_face(_plank(0, length, 0, BOARD, z0 + gap / 2, z0 + rise - gap / 2, material), frame, "-y")
    for x0 in (0, length - CLEAT):
        mark_face(_plank(x0, x0 + CLEAT, -BOARD, 0, SKID, height, material), frame, "-y")
    for z0 in (SKID, height - CLEAT):
        mark_face(
            _plank(CLEAT + 0.004, length - CLEAT - 0.004, -BOARD, 0, z0, z0 + CLEAT, material), frame, "-y"
        )
    for x, z in heads:
        nail((x, -BOARD, z))


def lid(width, depth, rng):
    """The lid, its top face at z = 0 facing up: four boards across the crate on three battens under them,
    nailed round its edge into the walls' tops, stencilled and stained round its nails."""
    boards = 4
    span = depth / boards
    inner = width / 2 - BOARD - 0.006
    heads = []
    for number in range(boards):
        y = -depth / 2 + (number + 0.5) * span
        for x in (-width / 2 + BOARD / 2, -inner + CLEAT / 2, 0, inner - CLEAT / 2, width / 2 - BOARD / 2):
            heads.append((x + rng.uniform(-0.006, 0.006), y + rng.uniform(-0.015, 0.015)))
    marks = np.zeros((int(depth * PIXELS_PER_METRE), int(width * PIXELS_PER_METRE), 4))
    picture = stencil_picture([("LAB STORES", 0.5), ("THIS WAY UP", 0.3)], rng)
    fitted = min(width * 0.6 / picture.shape[1], depth * 0.3 / picture.shape[0])
    size = (picture.shape[1] * fitted, picture.shape[0] * fitted)
    paste(marks, picture, width / 2, depth / 2 - size[1] / 2, PIXELS_PER_METRE, size)
    for x, y in heads:
        if rng.random() < 0.6:
            stain = rust_run_picture(rng)[
                :96
            ]  # on the flat, only the bloom round the head: a run's top third
            paste(marks, stain, x + width / 2, depth / 2 - y - 0.012, PIXELS_PER_METRE, (0.024, 0.024))
    material = pine(marks)
    for number in range(boards):
        y0 = -depth / 2 + number * span
        board = _plank(-width / 2, width / 2, y0 + 0.002, y0 + span - 0.002, -BOARD, 0, material)
        mark_face(board, (-width / 2, width / 2, -depth / 2, depth / 2), "+z")
    for x in (-inner + CLEAT / 2, 0, inner - CLEAT / 2):  # the battens fit inside the walls
        _plank(
            x - CLEAT / 2,
            x + CLEAT / 2,
            -depth / 2 + BOARD + 0.006,
            depth / 2 - BOARD - 0.006,
            -2 * BOARD,
            -BOARD,
        )
    for x, y in heads:
        nail((x, y, 0), up=True)


def packing_crate(width=0.9, depth=0.6, height=0.55, number="27", nest=(), seed="packing crate"):
    """The crate: its `body`, its nailed `lid`, the rattled lid lifted ajar (`lid_moved`), and `inside`, what
    the opened crate shows: the straw, spilt over the rim and on the floor round it, and the prised-off lid
    lying on the floor behind. `nest` lists rectangles (centre x, y, half width, half depth, turn in degrees,
    in the crate's own metres) where the straw lies pressed flat, `nest_floor(height)` high: where a thing
    lies in it."""
    walls = (
        ((-width / 2, -depth / 2, 0), 0, width),
        ((width / 2, depth / 2, 0), 180, width),
        ((width / 2, -depth / 2 + BOARD, 0), 90, depth - 2 * BOARD),
        ((-width / 2, depth / 2 - BOARD, 0), -90, depth - 2 * BOARD),
    )
    room = height - SKID - 2 * CLEAT
    ink, red = (0.02, 0.018, 0.016), (0.12, 0.012, 0.008)
    front = [("LAB STORES", 0.44), (f"No. {number}   \u2191 \u2191", 0.34)]
    marks = {  # wall: [(lines, the room they fit in, colour)]
        0: [(front, (width - 2 * CLEAT - 0.1, room * 0.82), ink)],
        2: [([("\u2191", 0.5), ("KEEP DRY", 0.3)], (depth - 2 * CLEAT - 0.1, room * 0.7), red)],
    }
    with placed(seed=seed):
        with placed(seed=f"{seed} body") as body:
            rng = world.chance.numbers()
            for side, (at, turn, length) in enumerate(walls):
                with placed(at, turn=turn):
                    _wall(length, height, 3, rng, marks.get(side, ()), rusty=0.55 if side == 0 else 0.4)
            _plank(
                -width / 2 + BOARD,
                width / 2 - BOARD,
                -depth / 2 + BOARD,
                depth / 2 - BOARD,
                SKID,
                SKID + BOARD,
            )
            for y in (-depth / 2 + 0.06, depth / 2 - 0.06):  # the runners under it
                _plank(-width / 2, width / 2, y - 0.035, y + 0.035, 0, SKID)
        # one lid, three places: nailed down, rattled ajar, prised off and laid on the floor behind
        with placed((0, 0, height + BOARD), seed=f"{seed} lid") as shut:
            lid(width, depth, world.chance.numbers())
        with placed((0.03, -0.025, height + BOARD + 0.03), turn=3, roll=2.5, seed=f"{seed} lid") as moved:
            lid(width, depth, world.chance.numbers())
        with placed(seed=f"{seed} straw") as inside:
            _straw_fill(width, depth, height, nest)
            with placed((width * 0.45, depth * 1.05, 2 * BOARD), turn=-24, seed=f"{seed} lid"):
                lid(width, depth, world.chance.numbers())
    return SimpleNamespace(body=body, lid=shut, lid_moved=moved, inside=inside)


def nest_floor(height):
    """The height of the straw pressed flat in a crate `height` tall: where a thing in it lies."""
    return height - 0.085


def _inside_nest(x, y, nest, margin=0.0):
    """How deep crate points lie inside the nest rectangles grown by `margin` (0 outside and at the edge)."""
    depth = np.zeros(np.shape(x))
    for cx, cy, hx, hy, turn in nest:
        t = np.radians(turn)
        u = (x - cx) * cos(t) + (y - cy) * sin(t)
        v = -(x - cx) * sin(t) + (y - cy) * cos(t)
        inside = np.minimum(hx + margin - np.abs(u), hy + margin - np.abs(v))
        depth = np.maximum(depth, np.clip(inside, 0, None))
    return depth


def _straw_fill(width, depth, height, nest):
    """The straw: a matted bed heaped a little higher at the walls, pressed down in the nests, thick with
    loose stalks lying every way, stalks hanging over the rim, and a scatter on the floor."""
    rng = world.chance.numbers()
    inner_x, inner_y = width / 2 - BOARD - 0.002, depth / 2 - BOARD - 0.002
    level = nest_floor(height) + 0.015  # the loose straw's top, a little above the nests
    columns, rows = 90, 60
    gx, gy = np.meshgrid(np.linspace(-inner_x, inner_x, columns), np.linspace(-inner_y, inner_y, rows))
    lumps = ndimage.gaussian_filter(rng.normal(size=(rows, columns)), 3)
    lumps /= lumps.std() + 1e-9
    walls = np.minimum(inner_x - np.abs(gx), inner_y - np.abs(gy))
    pressed = np.clip(_inside_nest(gx, gy, nest, 0.02) / 0.02, 0, 1)
    floor = nest_floor(height)
    gz = (level + 0.012 * lumps + 0.012 * np.exp(-walls / 0.04)) * (1 - pressed) + floor * pressed
    grid(np.dstack([gx, gy, gz]), straw_bed(), smooth_angle=180)

    def bed(x, y):
        column = np.clip((x + inner_x) / (2 * inner_x) * (columns - 1), 0, columns - 1)
        row = np.clip((y + inner_y) / (2 * inner_y) * (rows - 1), 0, rows - 1)
        return ndimage.map_coordinates(gz, [np.atleast_1d(row), np.atleast_1d(column)], order=1)

    paths = []
    for number in range(4200):  # loose stalks crossing every way, a few layers deep
        length = rng.uniform(0.06, 0.2)
        heading = rng.uniform(0, 2 * pi)
        bend = rng.uniform(-6, 6)
        start = rng.uniform((-inner_x, -inner_y), (inner_x, inner_y))
        t = np.linspace(0, 1, 6)
        angle = heading + bend * length * (t - 0.5)
        step = length / 5
        x = start[0] + np.r_[0, np.cumsum(np.cos(angle[:-1]) * step)]
        y = start[1] + np.r_[0, np.cumsum(np.sin(angle[:-1]) * step)]
        x, y = np.clip(x, -inner_x, inner_x), np.clip(y, -inner_y, inner_y)
        # pressed flat where a thing lies, loose and springy elsewhere
        loose = not (nest and _inside_nest(x, y, nest, 0.015).max() > 0)
        lift = (rng.uniform(0.003, 0.035) + 0.006 * np.sin(t * pi * rng.uniform(1, 3))) * loose
        z = bed(x, y) + 0.0015 + lift
        paths.append(np.c_[x, y, z])
    for _ in range(70):  # stalks caught over the rim, hanging down the walls outside
        side = rng.choice(4, p=[0.4, 0.15, 0.25, 0.2])
        top, drop = height + 0.004, rng.uniform(0.015, 0.14) ** 1.2 * 2
        # from the straw inside, over the wall and the rail nailed on its face, and down
        across = np.array([-rng.uniform(0.03, 0.12), -BOARD, 0, BOARD + 0.003, BOARD + 0.006, BOARD + 0.008])
        z = np.array([level + 0.02, top, top, top, top - drop * 0.4, top - drop])
        wobble = rng.uniform(-0.02, 0.02) + np.linspace(0, rng.uniform(-0.08, 0.08), 6)
        if side < 2:
            sign = -1 if side == 0 else 1
            x = rng.uniform(-0.9, 0.9) * inner_x + wobble
            y = sign * (depth / 2 + across)
        else:
            sign = 1 if side == 2 else -1
            y = rng.uniform(-0.9, 0.9) * inner_y + wobble
            x = sign * (width / 2 + across)
        paths.append(np.c_[x, y, z])
    # fallen on the floor: a few tufts dropped at the front and sides, and single stalks further off
    tufts = [(rng.uniform(-0.5, 0.5) * width, -depth / 2 - rng.uniform(0.04, 0.14)) for _ in range(3)]
    tufts += [
        (sign * (width / 2 + rng.uniform(0.04, 0.1)), rng.uniform(-0.4, 0.2) * depth) for sign in (-1, 1)
    ]
    for number in range(260):
        if number < 150:
            tuft = tufts[number % len(tufts)]
            cx, cy = tuft[0] + rng.normal(0, 0.035), tuft[1] + rng.normal(0, 0.025)
        else:
            around, reach = rng.uniform(0, 2 * pi), rng.uniform(0.02, 0.5) ** 1.4
            cx = cos(around) * (width / 2 + reach)
            cy = sin(around) * (depth / 2 + reach) - (0.08 if sin(around) < 0 else 0)
        heading, length = rng.uniform(0, 2 * pi), rng.uniform(0.05, 0.16)
        t = np.linspace(-0.5, 0.5, 5)
        bend = rng.uniform(-4, 4) * length
        x = cx + cos(heading) * length * t - sin(heading) * bend * t**2
        y = cy + sin(heading) * length * t + cos(heading) * bend * t**2
        if np.any((np.abs(x) < width / 2 + BOARD + 0.01) & (np.abs(y) < depth / 2 + BOARD + 0.01)):
            continue
        z = 0.002 + rng.uniform(0, 0.004 if number >= 150 else 0.01) + rng.uniform(0, 0.002, 5)
        paths.append(np.c_[x, y, z])
    straw_strands(paths, rng)
    # and a mat of them pressed flat into each nest, darker for the weight that lay on them
    pressed_flat = []
    for cx, cy, hx, hy, turn in nest:
        t = np.radians(turn)
        for _ in range(700):
            u, v = rng.uniform(-hx, hx), rng.uniform(-hy, hy)
            heading, length = t + rng.normal(0, 0.6), rng.uniform(0.05, 0.15)
            along = np.linspace(-0.5, 0.5, 5) * length
            x = cx + u * cos(t) - v * sin(t) + cos(heading) * along
            y = cy + u * sin(t) + v * cos(t) + sin(heading) * along
            x, y = np.clip(x, -inner_x, inner_x), np.clip(y, -inner_y, inner_y)
            pressed_flat.append(np.c_[x, y, bed(x, y) + 0.0012 + rng.uniform(0, 0.0015)])
    if pressed_flat:
        straw_strands(pressed_flat, rng, (0.0012, 0.0022), tint=(0.62, 0.56, 0.5))


def straw_strands(paths, rng, radius=(0.0015, 0.0028), flat=0.45, sides=5, tint=None):
    """Stalks of straw along `paths` (each an n-by-3 array of points), as one mesh: flattened tubes, each
    stalk its own width and its own stretch of the straw's figure."""
    points, faces, pattern = [], [], []
    first = 0
    for path in paths:
        path = np.asarray(path, float)
        ahead = np.gradient(path, axis=0)
        ahead /= np.linalg.norm(ahead, axis=1, keepdims=True) + 1e-12
        size = rng.uniform(*radius)
        offset = rng.uniform(0, 50, 3)
        run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
        for point, heading, along in zip(path, ahead, run):
            up = np.array((0.0, 0.0, 1.0)) if abs(heading[2]) < 0.9 else np.array((0.0, 1.0, 0.0))
            side = np.cross(heading, up)
            side /= np.linalg.norm(side)
            normal = np.cross(side, heading)
            for k in range(sides):
                a = 2 * pi * k / sides
                points.append(point + side * size * cos(a) + normal * size * flat * sin(a))
                pattern.append(offset + (along, k / sides * 0.01, 0))
        count = len(path)
        index = first + np.arange(count * sides).reshape(count, sides)
        wrapped = np.c_[index, index[:, :1]]
        faces.append(
            np.stack([wrapped[:-1, :-1], wrapped[:-1, 1:], wrapped[1:, 1:], wrapped[1:, :-1]], -1).reshape(
                -1, 4
            )
        )
        first += count * sides
    return mesh(
        np.array(points), np.concatenate(faces), straw(), tint, smooth_angle=180, pattern=np.array(pattern)
    )
