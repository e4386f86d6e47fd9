#!/usr/bin/python3
"""Draw the world map: an explorer's chart on parchment, laid out from the game's own key table.

Writes assets/images/map/1.jpg to 6.jpg (the chart in six pieces), mask.png (a covered room tile),
glow.png and glow2.png (the you-are-here glow) and the two zoom buttons. Each room is a framed
vignette cut from its background in assets/images/scenes/, or an empty parchment frame until that
picture exists, so run it again as the areas arrive:

    studio/art/map/chart.py            everything
    studio/art/map/chart.py --preview  the whole chart at a tenth of its size, into .preview/

It needs the Debian packages python3-cairo, python3-numpy, python3-scipy, python3-pil and pngquant,
and the font Noto Serif Display (fonts-noto-core).
"""

import math
import pathlib
import re
import subprocess
import sys

import cairo
import numpy as np
from PIL import Image
from scipy import ndimage

ROOT = pathlib.Path(__file__).resolve().parents[3]
TABLE = ROOT / "src" / "game" / "scenes" / "map" / "chart.cpp"
SCENES = ROOT / "assets" / "images" / "scenes"
OUTPUT = ROOT / "assets" / "images" / "map"
PREVIEW = ROOT / ".preview"

# One pixel per map unit; the grid of fog tiles the game lays over the chart.
WIDTH, HEIGHT = 5184, 4284
COLUMNS, ROWS = 18, 18
TILE_W, TILE_H = WIDTH // COLUMNS, HEIGHT // ROWS  # 288 by 238

# A room's place in its tile, relative to the tile's centre. The game's mask picture hides the frame
# and lets the number show through, so both are drawn from these.
FRAME_W, FRAME_H = 216, 166
FRAME_Y = -25  # the frame's centre, above the tile's centre
FRAME_BORDER = 8
NUMBER_Y = 88  # the number's centre, below the tile's centre
NUMBER_W, NUMBER_H = 92, 52
MARK_X, MARK_Y, MARK_R = FRAME_W / 2 - 22, FRAME_Y - FRAME_H / 2 + 22, 20

FONT = "Noto Serif Display"
INK = (0.23, 0.13, 0.06)
RED_INK = (0.55, 0.10, 0.07)
PARCHMENT = (0.90, 0.82, 0.64)
SEA = (0.62, 0.72, 0.78)
AREA_COLOURS = {
    "house": (0.72, 0.55, 0.38),
    "island": (0.62, 0.70, 0.45),
    "acropolis": (0.86, 0.70, 0.40),
    "lab": (0.30, 0.50, 0.52),
}
# Skies for rooms whose picture leaves the sky clear for drifting clouds.
SKY_TOP, SKY_BOTTOM = (0.55, 0.70, 0.86), (0.86, 0.90, 0.93)


# --- The table ---


def read_rooms():
    """The rooms of the game's key table: key, room tile, place number, path tiles, and area."""
    source = TABLE.read_text()
    pattern = re.compile(r'^\s*\{"(\w+)", (\d+), (\d+), \{([\d, ]*)\}, \{.*\}\},$', re.M)
    rooms = []
    for key, tile, place, paths in pattern.findall(source):
        rooms.append(
            {
                "key": key,
                "tile": int(tile),
                "place": int(place),
                "paths": [int(p) for p in paths.split(",") if p.strip()],
                "area": area_of(key),
                "scene": scene_of(key),
            }
        )
    travel = set(re.findall(r'\{"(\w+)", Soundtrack::\w+\}', source))
    for room in rooms:
        room["travel"] = room["key"] in travel
    if len(rooms) != 88 or len(travel) != 18:
        sys.exit(f"the key table reads as {len(rooms)} rooms and {len(travel)} travel rooms, not 88 and 18")
    return rooms


def area_of(key):
    for prefix, area in (("house", "house"), ("island", "island"), ("acr", "acropolis"), ("lab", "lab")):
        if key.startswith(prefix):
            return area
    sys.exit(f"no area for {key}")


def scene_of(key):
    """The room's scene: the key in lower snake case, each number a word of its own."""
    name = re.sub(r"([A-Z])", lambda m: "_" + m.group(1).lower(), key)
    return "scene_" + re.sub(r"(\d+)", r"_\1", name)


def centre(tile):
    index = tile - 1
    return TILE_W / 2 + TILE_W * (index % COLUMNS), TILE_H / 2 + TILE_H * (index // COLUMNS)


def cell(tile):
    return (tile - 1) % COLUMNS, (tile - 1) // COLUMNS


# --- Textures ---


def noise(height, width, feature, seed, octaves=4):
    """Smooth value noise in 0..1, its largest blobs about `feature` pixels across."""
    rng = np.random.default_rng(seed)
    total = np.zeros((height, width), np.float32)
    weight = 0.0
    for octave in range(octaves):
        size = feature / (2**octave)
        grid_h, grid_w = max(2, int(height / size) + 2), max(2, int(width / size) + 2)
        grid = Image.fromarray(rng.random((grid_h, grid_w), dtype=np.float32), mode="F")
        layer = np.asarray(grid.resize((int(grid_w * size), int(grid_h * size)), Image.BICUBIC))
        total += layer[:height, :width] * (0.5**octave)
        weight += 0.5**octave
    return np.clip(total / weight, 0, 1)


def upscale(field, height, width):
    """A low-resolution field stretched smoothly to full size."""
    return np.asarray(
        Image.fromarray(field.astype(np.float32), mode="F").resize((width, height), Image.BILINEAR)
    )


def parchment(height, width, seed):
    """Aged paper: blotchy tone, fibres, a few stains and darker edges."""
    tone = noise(height // 4, width // 4, 180, seed, octaves=5)
    tone = upscale(tone, height, width)
    fibre = noise(height, width, 6, seed + 1, octaves=2)
    stains = upscale(noise(height // 8, width // 8, 60, seed + 2, octaves=3), height, width)
    stains = np.clip((stains - 0.62) * 5, 0, 1)
    ys, xs = np.ogrid[0:height, 0:width]
    edge = np.minimum(np.minimum(xs, width - 1 - xs) / width, np.minimum(ys, height - 1 - ys) / height)
    edge = np.clip(edge * 9, 0, 1) ** 0.6
    shade = 0.82 + 0.16 * tone + 0.05 * (fibre - 0.5) - 0.10 * stains
    shade = shade * (0.72 + 0.28 * edge)
    return np.stack([shade * c for c in PARCHMENT], axis=-1).astype(np.float32)


# --- The chart ---


def area_masks(rooms, scale=4):
    """For each area, where its land (or, for the lab, its sunken halls) lies, at 1/scale size: the
    area's room tiles swelled into one blob with a ragged edge."""
    height, width = HEIGHT // scale, WIDTH // scale
    masks = {}
    for index, area in enumerate(AREA_COLOURS):
        field = np.zeros((height, width), np.float32)
        rooms_here = [room for room in rooms if room["area"] == area]
        room_tiles = {room["tile"] for room in rooms_here}
        tiles = set(room_tiles)
        for room in rooms_here:
            tiles |= {t for t in room["paths"] if room_tiles & set(neighbours(t, diagonal=True))}
        for tile in tiles:
            x, y = centre(tile)
            x0, x1 = max(0, int((x - TILE_W * 0.62) / scale)), int((x + TILE_W * 0.62) / scale)
            y0, y1 = max(0, int((y - TILE_H * 0.62) / scale)), int((y + TILE_H * 0.62) / scale)
            field[y0:y1, x0:x1] = 1
        field = ndimage.gaussian_filter(field, 70 / scale)
        ragged = noise(height, width, 90 / scale, 40 + index, octaves=4) - 0.5
        masks[area] = (field + 0.35 * ragged) > 0.33
    return masks


def paint_lands(image, rooms):
    """Sea over the whole sheet, then each area's land in its colour, inked along its shore with
    ripple lines offshore."""
    scale = 4
    height, width = image.shape[:2]
    masks = area_masks(rooms, scale)
    land = np.zeros_like(next(iter(masks.values())))
    for area, mask in masks.items():
        if area != "lab":
            land |= mask
    # The sea: a cool wash over the paper, deeper far from any shore; then each land on the bare paper.
    offshore = ndimage.distance_transform_edt(~land) * scale
    depth = upscale(np.clip(offshore / 900, 0, 1), height, width)[..., None]
    paper = image.copy()
    on_land = upscale(ndimage.gaussian_filter(land.astype(np.float32), 1.2), height, width)[..., None]
    image[:] = mix(paper, paper * np.array(SEA, np.float32) / 0.8, (0.55 + 0.25 * depth) * (1 - on_land))
    for area, mask in masks.items():
        soft = upscale(ndimage.gaussian_filter(mask.astype(np.float32), 1.2), height, width)[..., None]
        colour = np.array(AREA_COLOURS[area], np.float32)
        strength = 0.6 if area == "lab" else 0.42
        image[:] = mix(image, paper * colour / 0.8, np.clip(soft * 1.6 - 0.3, 0, 1) * strength)
    del paper
    # Ink: the shore of each land, and the outline of the sunken halls drawn dashed by the lines below.
    for area, mask in masks.items():
        shore = upscale(ndimage.gaussian_filter(mask.astype(np.float32), 1.5), height, width)
        line = np.clip(1 - np.abs(shore - 0.5) * 7, 0, 1)[..., None]
        image[:] = mix(image, np.array(INK, np.float32), line * (0.55 if area == "lab" else 0.85))
    # Ripples: thin lines following the shore out to sea.
    ripple = np.zeros(offshore.shape, np.float32)
    for band in (28, 56, 92):
        ripple = np.maximum(ripple, np.clip(1 - np.abs(offshore - band) / 3.0, 0, 1) * (1 - band / 140))
    ripple = upscale(ripple, height, width)[..., None]
    image[:] = mix(image, np.array(INK, np.float32) * 1.6, ripple * 0.35)
    return masks


def mix(a, b, amount):
    return a + (b - a) * amount


def to_surface(image):
    """A cairo surface holding the float picture, to draw on."""
    height, width = image.shape[:2]
    rgb = (np.clip(image, 0, 1) * 255).astype(np.uint8)
    data = np.empty((height, width, 4), np.uint8)
    data[..., 0], data[..., 1], data[..., 2], data[..., 3] = rgb[..., 2], rgb[..., 1], rgb[..., 0], 255
    surface = cairo.ImageSurface.create_for_data(memoryview(data), cairo.FORMAT_ARGB32, width, height)
    return surface, data


def from_surface(data):
    return np.stack([data[..., 2], data[..., 1], data[..., 0]], axis=-1)


def draw_graticule(context):
    """Faint lines along the fog grid, as on a surveyor's sheet."""
    context.set_source_rgba(*INK, 0.10)
    context.set_line_width(2)
    for column in range(1, COLUMNS):
        context.move_to(column * TILE_W, 0)
        context.line_to(column * TILE_W, HEIGHT)
    for row in range(1, ROWS):
        context.move_to(0, row * TILE_H)
        context.line_to(WIDTH, row * TILE_H)
    context.stroke()


def neighbours(tile, diagonal=False):
    """The tiles beside a tile: below, above, left and right first, then the corners."""
    column, row = cell(tile)
    steps = [(0, 1), (0, -1), (-1, 0), (1, 0)]
    if diagonal:
        steps += [(-1, 1), (1, 1), (-1, -1), (1, -1)]
    for d_column, d_row in steps:
        if 0 <= column + d_column < COLUMNS and 0 <= row + d_row < ROWS:
            yield tile + d_column + d_row * COLUMNS


def trail_edges(rooms):
    """The trails as pairs of tiles: each room's own path tiles joined into one line from the room,
    and each loose end led on to the room (or else the trail) it reaches."""
    owner = {}
    for room in rooms:
        for tile in [room["tile"], *room["paths"]]:
            owner[tile] = room["key"]
    kinds = {room["tile"]: "room" for room in rooms}
    edges = set()
    for room in rooms:
        own = {room["tile"], *room["paths"]}
        reached, frontier, degree = {room["tile"]}, [room["tile"]], {}
        for diagonal in (False, True):
            frontier = sorted(reached)
            while frontier:
                tile = frontier.pop(0)
                for other in neighbours(tile, diagonal):
                    if other in own and other not in reached:
                        reached.add(other)
                        frontier.append(other)
                        edges.add((min(tile, other), max(tile, other)))
                        degree[tile] = degree.get(tile, 0) + 1
                        degree[other] = degree.get(other, 0) + 1
        for tile in room["paths"]:
            if degree.get(tile, 0) != 1:
                continue
            beside = [other for other in neighbours(tile) if other in owner and other not in own]
            beside.sort(key=lambda other: kinds.get(other) != "room")
            if beside:
                edges.add((min(tile, beside[0]), max(tile, beside[0])))
    return edges, kinds


def draw_paths(context, rooms):
    """Dashed trails over the path tiles, and short doorways between rooms of one place that stand
    side by side."""
    edges, kinds = trail_edges(rooms)
    area = {room["tile"]: room["area"] for room in rooms}
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    # The paper-coloured verge of every trail first, then the dashes, so that joins stay unbroken.
    for layer in ("verge", "dashes"):
        for tile, other in sorted(edges):
            (x0, y0), (x1, y1) = centre(tile), centre(other)
            draw_trail(context, x0, y0 + FRAME_Y * 0.5, x1, y1 + FRAME_Y * 0.5, tile * 7 + other, layer)
    for tile in kinds:
        for other in (tile + 1, tile + COLUMNS):
            beside = other in kinds and other in neighbours(tile) and area[tile] == area[other]
            if beside and (tile, other) not in edges:
                (x0, y0), (x1, y1) = centre(tile), centre(other)
                draw_link(context, x0, y0 + FRAME_Y * 0.5, x1, y1 + FRAME_Y * 0.5)


def draw_trail(context, x0, y0, x1, y1, seed, layer):
    """One stretch of a hand-drawn trail with a slight wander: its verge or its dashes."""
    rng = np.random.default_rng(seed)
    bend = rng.uniform(-18, 18)
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    nx, ny = -(y1 - y0), x1 - x0
    length = math.hypot(nx, ny) or 1
    cx, cy = mx + nx / length * bend, my + ny / length * bend
    if layer == "verge":
        context.set_source_rgba(*PARCHMENT, 0.55)
        context.set_line_width(16)
        context.set_dash([])
    else:
        context.set_source_rgba(*RED_INK, 0.9)
        context.set_line_width(7)
        context.set_dash([22, 16])
    context.move_to(x0, y0)
    context.curve_to(cx, cy, cx, cy, x1, y1)
    context.stroke()
    context.set_dash([])


def draw_link(context, x0, y0, x1, y1):
    """A doorway between neighbouring rooms: a short double line in the gap between their frames."""
    context.set_source_rgba(*INK, 0.8)
    context.set_line_width(4)
    horizontal = abs(x1 - x0) > abs(y1 - y0)
    for offset in (-9, 9):
        if horizontal:
            context.move_to(x0 + FRAME_W / 2 - 6, y0 + offset)
            context.line_to(x1 - FRAME_W / 2 + 6, y1 + offset)
        else:
            # Rooms above and below meet across the number of the upper one: link their edges.
            context.move_to(x0 + offset, y0 - FRAME_Y * 0.5 + NUMBER_Y + NUMBER_H / 2)
            context.line_to(x1 + offset, y1 + FRAME_Y * 0.5 + FRAME_Y - FRAME_H / 2)
    context.stroke()


def vignette(room, width, height):
    """The room's background, cut to the frame, or nothing while the room has no picture yet."""
    for suffix in (".jpg", ".png"):
        path = SCENES / (room["scene"] + suffix)
        if path.is_file():
            picture = Image.open(path).convert("RGBA")
            sky = Image.new("RGBA", picture.size)
            gradient = np.linspace(0, 1, picture.height)[:, None, None]
            sky_colours = mix(np.array(SKY_TOP), np.array(SKY_BOTTOM), gradient) * 255
            sky_pixels = np.broadcast_to(sky_colours, (picture.height, picture.width, 3)).astype(np.uint8)
            sky = Image.fromarray(np.dstack([sky_pixels, np.full(sky_pixels.shape[:2], 255, np.uint8)]))
            picture = Image.alpha_composite(sky, picture).convert("RGB")
            fitted = crop_to(picture, width / height).resize((width, height), Image.LANCZOS)
            # A touch of the chart's sepia, so the pictures sit on the paper.
            pixels = np.asarray(fitted, np.float32) / 255
            grey = pixels.mean(axis=-1, keepdims=True) * np.array([1.08, 0.98, 0.80])
            return mix(pixels, grey, 0.18)
    return None


def crop_to(picture, aspect):
    width, height = picture.size
    if width / height > aspect:
        keep = int(height * aspect)
        return picture.crop(((width - keep) // 2, 0, (width - keep) // 2 + keep, height))
    keep = int(width / aspect)
    return picture.crop((0, (height - keep) // 2, width, (height - keep) // 2 + keep))


def draw_rooms(context, data, rooms):
    """Each room's frame with its vignette (or an empty parchment panel), its number, and the mark of
    a travel room."""
    inner_w, inner_h = FRAME_W - 2 * FRAME_BORDER, FRAME_H - 2 * FRAME_BORDER
    found = 0
    for room in rooms:
        x, y = centre(room["tile"])
        left, top = x - FRAME_W / 2, y + FRAME_Y - FRAME_H / 2
        # Shadow, then the frame's wood and gilt.
        context.set_source_rgba(0.1, 0.05, 0.02, 0.35)
        context.rectangle(left + 6, top + 8, FRAME_W, FRAME_H)
        context.fill()
        gradient = cairo.LinearGradient(left, top, left + FRAME_W, top + FRAME_H)
        gradient.add_color_stop_rgb(0, 0.62, 0.44, 0.20)
        gradient.add_color_stop_rgb(0.5, 0.42, 0.27, 0.11)
        gradient.add_color_stop_rgb(1, 0.30, 0.18, 0.07)
        context.set_source(gradient)
        context.rectangle(left, top, FRAME_W, FRAME_H)
        context.fill()
        context.set_source_rgba(0.93, 0.78, 0.42, 0.9)
        context.set_line_width(2)
        context.rectangle(left + 3, top + 3, FRAME_W - 6, FRAME_H - 6)
        context.stroke()
        inner_left, inner_top = int(left + FRAME_BORDER), int(top + FRAME_BORDER)
        picture = vignette(room, inner_w, inner_h)
        if picture is None:
            context.set_source_rgb(*[c * 1.02 for c in PARCHMENT])
            context.rectangle(inner_left, inner_top, inner_w, inner_h)
            context.fill()
            draw_hatching(context, inner_left, inner_top, inner_w, inner_h)
        else:
            found += 1
            context.get_target().flush()
            rgb = (np.clip(picture, 0, 1) * 255).astype(np.uint8)
            bottom, right = inner_top + inner_h, inner_left + inner_w
            block = data[inner_top:bottom, inner_left:right]
            block[..., 0], block[..., 1], block[..., 2] = rgb[..., 2], rgb[..., 1], rgb[..., 0]
            context.get_target().mark_dirty()
        context.set_source_rgba(*INK, 0.9)
        context.set_line_width(2)
        context.rectangle(inner_left, inner_top, inner_w, inner_h)
        context.stroke()
        draw_number(context, x, y + NUMBER_Y, room["place"])
        if room["travel"]:
            draw_travel_mark(context, x + MARK_X, y + MARK_Y)
    return found


def draw_hatching(context, left, top, width, height):
    """Light pencil hatching in an empty frame: a place known to be there, not yet drawn."""
    context.save()
    context.rectangle(left, top, width, height)
    context.clip()
    context.set_source_rgba(*INK, 0.08)
    context.set_line_width(1.5)
    for offset in range(-height, width, 14):
        context.move_to(left + offset, top + height)
        context.line_to(left + offset + height, top)
    context.stroke()
    context.restore()


def draw_number(context, x, y, number):
    """The place number hints give, on a small cartouche, bold enough to read through the fog."""
    left, top = x - NUMBER_W / 2, y - NUMBER_H / 2
    rounded(context, left, top, NUMBER_W, NUMBER_H, 14)
    context.set_source_rgb(0.97, 0.92, 0.78)
    context.fill_preserve()
    context.set_source_rgb(*INK)
    context.set_line_width(3)
    context.stroke()
    context.select_font_face(FONT, cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    context.set_font_size(44)
    label = str(number)
    extents = context.text_extents(label)
    context.move_to(x - extents.width / 2 - extents.x_bearing, y - extents.height / 2 - extents.y_bearing)
    context.set_source_rgb(0.12, 0.06, 0.02)
    context.show_text(label)


def draw_travel_mark(context, x, y):
    """A red wax seal with a compass star: this room can be reached from the map."""
    context.arc(x + 2, y + 3, MARK_R, 0, 2 * math.pi)
    context.set_source_rgba(0, 0, 0, 0.35)
    context.fill()
    context.arc(x, y, MARK_R, 0, 2 * math.pi)
    gradient = cairo.RadialGradient(x - 7, y - 7, 2, x, y, MARK_R)
    gradient.add_color_stop_rgb(0, 0.85, 0.25, 0.18)
    gradient.add_color_stop_rgb(1, 0.48, 0.06, 0.05)
    context.set_source(gradient)
    context.fill()
    star(context, x, y, MARK_R * 0.78, MARK_R * 0.26, 4)
    context.set_source_rgb(0.98, 0.88, 0.62)
    context.fill()


def star(context, x, y, outer, inner, points):
    for index in range(points * 2):
        radius = outer if index % 2 == 0 else inner
        angle = math.pi * index / points - math.pi / 2
        context.line_to(x + radius * math.cos(angle), y + radius * math.sin(angle))
    context.close_path()


def rounded(context, left, top, width, height, radius):
    context.new_sub_path()
    context.arc(left + width - radius, top + radius, radius, -math.pi / 2, 0)
    context.arc(left + width - radius, top + height - radius, radius, 0, math.pi / 2)
    context.arc(left + radius, top + height - radius, radius, math.pi / 2, math.pi)
    context.arc(left + radius, top + radius, radius, math.pi, 3 * math.pi / 2)
    context.close_path()


def draw_compass(context, x, y, radius):
    """A compass rose in an empty corner of the sea."""
    context.set_line_width(3)
    for ring in (1.0, 0.82):
        context.arc(x, y, radius * ring, 0, 2 * math.pi)
        context.set_source_rgba(*INK, 0.75)
        context.stroke()
    for turn, length, colour in ((0, 1.0, RED_INK), (math.pi / 4, 0.62, INK)):
        for quarter in range(4):
            angle = turn + quarter * math.pi / 2
            tip = (x + math.sin(angle) * radius * length, y - math.cos(angle) * radius * length)
            side = radius * 0.11
            left = (x + math.sin(angle - math.pi / 2) * side, y - math.cos(angle - math.pi / 2) * side)
            right = (x + math.sin(angle + math.pi / 2) * side, y - math.cos(angle + math.pi / 2) * side)
            context.move_to(*left)
            context.line_to(*tip)
            context.line_to(*right)
            context.close_path()
            context.set_source_rgb(*colour)
            context.fill_preserve()
            context.set_source_rgb(*INK)
            context.set_line_width(2)
            context.stroke()


def draw_chart(rooms):
    """The whole chart as one picture, and how many vignettes were found."""
    image = parchment(HEIGHT, WIDTH, seed=5)
    paint_lands(image, rooms)
    surface, data = to_surface(image)
    context = cairo.Context(surface)
    draw_graticule(context)
    draw_compass(context, 1.5 * TILE_W, 17.0 * TILE_H, 170)
    draw_paths(context, rooms)
    found = draw_rooms(context, data, rooms)
    surface.flush()
    return Image.fromarray(from_surface(data)), found


# --- The pieces around the chart ---


def draw_mask():
    """A covered room tile: thick fog over the frame, so the vignette and mark cannot be made out, and
    the plain tiles' thinner fog around it, thinnest over the number so that it reads."""
    height, width = TILE_H, TILE_W
    ys, xs = np.mgrid[0:height, 0:width].astype(np.float32)
    x, y = xs - width / 2, ys - height / 2
    alpha = np.full((height, width), 0.6, np.float32)
    frame = np.maximum(np.abs(x) / (FRAME_W / 2 + 14), np.abs(y - FRAME_Y) / (FRAME_H / 2 + 14))
    cloud = noise(height, width, 40, 11, octaves=3)
    thick = np.clip((1.08 + 0.25 * (cloud - 0.5) - frame) * 8, 0, 1)
    alpha = mix(alpha, 0.97, thick)
    number = np.maximum(np.abs(x) / (NUMBER_W / 2 + 6), np.abs(y - NUMBER_Y) / (NUMBER_H / 2 + 6))
    alpha = mix(alpha, 0.30, np.clip((1.05 - number) * 10, 0, 1))
    shade = 0.04 + 0.10 * cloud * thick
    rgb = np.stack([shade * 0.9, shade * 0.95, shade * 1.1], axis=-1)
    return Image.fromarray((np.dstack([rgb, alpha]) * 255).clip(0, 255).astype(np.uint8), "RGBA")


def draw_glow(size, ring):
    """The you-are-here glow: a warm halo (or, for the second picture, a bright ring) around a tile."""
    width, height = size
    ys, xs = np.mgrid[0:height, 0:width].astype(np.float32)
    r = np.hypot((xs - width / 2) / (width / 2), (ys - height / 2) / (height / 2))
    if ring:
        alpha = np.exp(-(((r - 0.82) / 0.09) ** 2)) * 0.95
    else:
        alpha = np.clip(1 - r, 0, 1) ** 1.4 * 0.75 * np.clip((r - 0.35) * 4, 0.25, 1)
    colour = np.stack([np.full_like(r, 1.0), 0.86 - 0.2 * r, 0.42 - 0.25 * r], axis=-1)
    return Image.fromarray((np.dstack([colour, alpha]) * 255).clip(0, 255).astype(np.uint8), "RGBA")


def draw_zoom_button(sign):
    """A brass coin with a plus or a minus, drawn at twice the size the map shows it."""
    size = 180
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    context = cairo.Context(surface)
    c, r = size / 2, size / 2 - 6
    context.arc(c + 3, c + 4, r, 0, 2 * math.pi)
    context.set_source_rgba(0, 0, 0, 0.4)
    context.fill()
    context.arc(c, c, r, 0, 2 * math.pi)
    gradient = cairo.RadialGradient(c - r * 0.4, c - r * 0.4, r * 0.1, c, c, r)
    gradient.add_color_stop_rgb(0, 0.95, 0.80, 0.48)
    gradient.add_color_stop_rgb(0.7, 0.72, 0.52, 0.24)
    gradient.add_color_stop_rgb(1, 0.45, 0.30, 0.12)
    context.set_source(gradient)
    context.fill()
    context.arc(c, c, r * 0.80, 0, 2 * math.pi)
    context.set_source_rgba(0.30, 0.18, 0.06, 0.8)
    context.set_line_width(4)
    context.stroke()
    context.set_source_rgb(0.22, 0.12, 0.04)
    bar = r * 0.95
    context.rectangle(c - bar / 2, c - 9, bar, 18)
    if sign == "+":
        context.rectangle(c - 9, c - bar / 2, 18, bar)
    context.fill()
    surface.flush()
    data = np.ndarray((size, size, 4), np.uint8, surface.get_data())
    # Cairo keeps colour premultiplied; pictures on disc carry it straight.
    alpha = data[..., 3:4].astype(np.float32) / 255
    rgb = np.where(alpha > 0, data[..., [2, 1, 0]] / np.maximum(alpha, 1e-6), 0)
    return Image.fromarray(np.dstack([rgb.clip(0, 255), data[..., 3]]).astype(np.uint8), "RGBA")


def save_png(picture, name):
    path = OUTPUT / name
    picture.save(path)
    subprocess.run(
        ["pngquant", "--force", "--skip-if-larger", "--output", str(path), "--", str(path)], check=False
    )


def main(arguments):
    rooms = read_rooms()
    chart, found = draw_chart(rooms)
    if "--preview" in arguments:
        PREVIEW.mkdir(exist_ok=True)
        chart.resize((WIDTH // 10, HEIGHT // 10), Image.LANCZOS).save(PREVIEW / "map_chart.jpg", quality=85)
        chart.crop((0, 2856, 2592, 4284)).save(PREVIEW / "map_piece_5.jpg", quality=85)
        print(f"preview in {PREVIEW}, {found} of 88 rooms drawn")
        return
    OUTPUT.mkdir(parents=True, exist_ok=True)
    # Six pieces in two columns and three rows, numbered left to right and top to bottom.
    piece_w, piece_h = WIDTH // 2, HEIGHT // 3
    for index in range(6):
        left, top = (index % 2) * piece_w, (index // 2) * piece_h
        piece = chart.crop((left, top, left + piece_w, top + piece_h))
        piece.save(OUTPUT / f"{index + 1}.jpg", quality=86, optimize=True, progressive=True)
    save_png(draw_mask(), "mask.png")
    save_png(draw_glow((340, 290), ring=False), "glow.png")
    save_png(draw_glow((300, 250), ring=True), "glow2.png")
    save_png(draw_zoom_button("+"), "btn_zoom_in.png")
    save_png(draw_zoom_button("-"), "btn_zoom_out.png")
    print(f"map written to {OUTPUT}, {found} of 88 rooms drawn from their pictures")


if __name__ == "__main__":
    main(sys.argv[1:])
