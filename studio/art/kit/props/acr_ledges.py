"""The flat carvings of ledge 2's first cave, drawn in 2D: the stone door with its empty socket, the lock it
becomes with the brass staff set in it (four windows, each over a wheel of carved numerals, with a button
above and below), the wheels' strip of numerals, and the counting stones that give the code.

The code is carved as groups of round pits, the same dark inlay in the same marble as the numerals on the
wheels: two, four, seven and eight pits, left to right, in two pairs as the wheels stand. Each group is a
column two pits wide, so a group is counted at a glance. The same four groups stand over the lock's windows
and on a tablet beside the door in the cave.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from kit import patterns
from kit.props.acr_trail2 import INLAY, even_light, srgb, stone

CODE = (2, 4, 7, 8)
# The lock's face is the whole screen; its wheels stand in these columns, in two pairs either side of the
# staff. Fixed by the game, in content units.
WHEEL_X = (165, 330, 695, 857)
WINDOW_Y = 369  # a strip shows its digit here: its centre at 756 - 86 n
UP_Y, DOWN_Y = 273, 464
DIGIT_UNITS = 86
WINDOW = (112, 78)  # width and height of a window
STRIP_UNITS = 120  # the strip's width, its rims in it
RIM_INNER = 44  # from the strip's middle to its rims
RIB_PITCH = 7.5
BUTTON = (72, 52)  # a button's picture
PIT_PITCH = 21  # between the centres of two counting pits
PIT_RADIUS = 7.5
PITS_TOP = 168  # the centre of the top row of each group of counting pits over the windows
WARM = np.array((1.08, 0.98, 0.86))  # the torchlight's colour on the stone
SERIF = "/usr/share/fonts/truetype/noto/NotoSerif-Bold.ttf"


def grid(width, height, k):
    """Unit coordinates of each pixel's centre, rows then columns."""
    rows, columns = int(round(height * k)), int(round(width * k))
    yy, xx = (np.mgrid[0:rows, 0:columns] + 0.5) / k
    return yy, xx


def pits(count, pitch=PIT_PITCH):
    """Where a group's pits lie about its centre (units): two abreast, row under row, the odd one left."""
    rows = (count + 1) // 2
    spots = []
    for index in range(count):
        row, column = index // 2, index % 2
        spots.append(((column - 0.5) * pitch, (row - (rows - 1) / 2) * pitch))
    return spots


def pit_mask(yy, xx, centres, radius=PIT_RADIUS):
    """A soft-edged mask of round pits at `centres` (units) over the grid."""
    mask = np.zeros(yy.shape, "f")
    for cx, cy in centres:
        mask = np.maximum(mask, np.clip((radius - np.hypot(xx - cx, yy - cy)) * 1.2 + 0.5, 0, 1))
    return mask


def counting_stones(yy, xx, centres, radius=PIT_RADIUS, pitch=PIT_PITCH):
    """The four groups of the code, one hanging from each point in `centres` (x, top y)."""
    spots = []
    for (cx, top), count in zip(centres, CODE):
        for dx, dy in pits(count, pitch):
            spots.append((cx + dx, top + dy + (((count + 1) // 2) - 1) * pitch / 2))
    return pit_mask(yy, xx, spots, radius)


def carve(colours, mark, relief_pixels, depth=0.9, filling=INLAY, amount=0.92):
    """Inlay `mark` into the stone: dark filling, a little sunk, lit from the front."""
    from scipy import ndimage

    colours = patterns.blend(colours, filling, mark * amount)
    height = -depth * ndimage.gaussian_filter(mark, relief_pixels)
    return colours, height


def plain_door(k):
    """The closed door's face, 220 by 350 units: worn marble in a bevelled border with a round empty socket in
    its middle, and a groove down from it where the staff's shaft would lie."""
    width, height = 220, 350
    yy, xx = grid(width, height, k)
    colours = stone(*yy.shape, 311, (0.5, 0.42, 0.31), (0.72, 0.63, 0.5), 1.3)
    edge = np.minimum.reduce([xx, yy, width - xx, height - yy])
    relief = 0.6 * np.clip(edge / 10, 0, 1)
    border = np.clip(1 - np.abs(edge - 18) / 3, 0, 1)
    relief -= 0.4 * border
    socket = np.hypot(xx - 118, yy - 134)  # where the staff's head sits in the lock
    hole = np.clip(16 - socket, 0, 1)
    rim = np.clip(1 - np.abs(socket - 19) / 3, 0, 1)
    colours = patterns.blend(colours, np.array((0.06, 0.04, 0.03)), hole)
    colours = patterns.blend(colours, np.array((0.45, 0.3, 0.12)), rim * 0.8)  # a bronze collar
    relief += 0.5 * rim - 0.8 * hole
    colours *= even_light(relief * k * 3, 1.0)[..., None]
    return colours * WARM


def lit_relief(height, k, colours, shine=None, key=(-0.42, -0.5, 0.76)):
    """Light a relief (`height` in units) as the torch on the wall at the upper left lights it: the slopes
    facing it bright, the others in shade, and a sheen on the metal where `shine` (0 to 1) says."""
    gy, gx = np.gradient(height * k)
    normal = np.dstack([-gx, -gy, np.ones_like(gx)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    key = np.array(key) / np.linalg.norm(key)
    facing = np.clip(normal @ key, 0, 1)
    lit = colours * (0.42 + 0.78 * facing)[..., None]
    if shine is not None:
        halfway = key + np.array((0, 0, 1.0))
        halfway /= np.linalg.norm(halfway)
        gleam = np.clip(normal @ halfway, 0, 1) ** 40
        lit = lit + (shine * gleam)[..., None] * np.array((1.0, 0.78, 0.48)) * 0.9
    return lit


def rounded_box(yy, xx, cx, cy, half_w, half_h, corner):
    """Signed distance (units) to a rounded rectangle: negative inside."""
    qx = np.abs(xx - cx) - (half_w - corner)
    qy = np.abs(yy - cy) - (half_h - corner)
    outside = np.hypot(np.maximum(qx, 0), np.maximum(qy, 0))
    return outside + np.minimum(np.maximum(qx, qy), 0) - corner


def bevel(distance, width):
    """A rise from 0 at a shape's edge to 1 `width` units in."""
    return np.clip(-distance / width, 0, 1)


def old_bronze(yy, xx, seed):
    """Cast bronze, linear colour: warm brown metal, greened in a blotchy bloom."""
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(yy.shape))))
    figure = patterns.clouds(size, 1.4, rng=rng)[: yy.shape[0], : yy.shape[1]]
    bloom = np.clip((patterns.clouds(size, 1.1, rng=rng)[: yy.shape[0], : yy.shape[1]] - 0.25) * 3, 0, 1)
    metal = patterns.blend(
        np.array((0.22, 0.12, 0.045)), np.array((0.42, 0.26, 0.1)), np.clip(0.5 + figure, 0, 1)
    )
    return patterns.blend(metal, np.array((0.12, 0.16, 0.11)), bloom * 0.4)


# Each wheel's bronze plate: the counting stones at its head, then the up button, the window and the down
# button (units).
PLATE_HALF_W = 66
PLATE_TOP, PLATE_BOTTOM = 136, 500
CLUE_BOTTOM = 244  # the marble inset with the counting stones, from the plate's head down to here


def lock_face(k, windows_open=True, torchlit=True):
    """The door with the staff in it, as the close-up shows it over the whole screen (1024 by 768), linear
    colour, and its alpha: open only in the four windows, where the drum behind rounds away into shadow at
    the top and bottom. A door of carved marble, a moulded border and a band of egg carving along its head
    and foot; each wheel set in a bronze plate with its counting stones in a marble inset at the head, a
    push-button above and below its window; the brass staff in the middle, its head a sun in the socket.
    With the windows shut (the picture the cave's door wears) each window shows its wheel at 0."""
    from scipy import ndimage

    yy, xx = grid(1024, 768, k)
    colours = stone(*yy.shape, 312, (0.4, 0.33, 0.24), (0.66, 0.57, 0.45), 1.2)
    rng = np.random.default_rng(315)
    size = int(2 ** np.ceil(np.log2(max(yy.shape))))
    grime = patterns.clouds(size, 1.2, rng=rng)[: yy.shape[0], : yy.shape[1]]
    height = np.zeros(yy.shape, "f")
    shine = np.zeros(yy.shape, "f")
    # The border: a raised frame, a sunk groove within it, then the field.
    edge = np.minimum.reduce([xx - 8, yy - 6, 1016 - xx, 762 - yy])
    height += 5 * np.clip(edge / 6, 0, 1) - 3 * np.clip(1 - np.abs(edge - 26) / 5, 0, 1)
    height -= 2 * np.clip((edge - 40) / 6, 0, 1)
    # Eggs carved along the head and foot, between the groove and the field.
    for band in (52, 716):
        phase = (xx - 512 + 20) % 40 - 20
        reach = np.hypot(phase / 12, (yy - band) / 14)
        egg = np.clip(1 - reach, 0, 1)
        outline = np.clip(1 - np.abs(reach - 1.2) / 0.12, 0, 1)
        inside = (xx > 60) & (xx < 964)
        height += inside * (2.5 * np.sqrt(egg) - 2 * outline)
        colours = np.where((inside & (egg > 0))[..., None], colours * (0.8 + 0.2 * egg)[..., None], colours)
    # Grime in the carving and towards the door's foot.
    colours *= (0.82 + 0.18 * np.clip(0.5 + grime, 0, 1))[..., None]
    colours *= (1 - 0.25 * np.clip((yy - 520) / 250, 0, 1))[..., None]
    alpha = np.ones(yy.shape, "f")
    window_w, window_h = WINDOW
    strip = digit_strip(k) if not windows_open else None
    plates = np.zeros(yy.shape, "f")
    for index, x in enumerate(WHEEL_X):
        plate = rounded_box(
            yy, xx, x, (PLATE_TOP + PLATE_BOTTOM) / 2, PLATE_HALF_W, (PLATE_BOTTOM - PLATE_TOP) / 2, 14
        )
        plates = np.maximum(plates, plate < 0)
    # The plates' shadow on the stone, away from the torch.
    shadow = ndimage.gaussian_filter(ndimage.shift(plates, (7 * k, 6 * k), order=0), 4 * k)
    colours *= (1 - 0.45 * shadow * (1 - plates))[..., None]
    for index, x in enumerate(WHEEL_X):
        plate = rounded_box(
            yy, xx, x, (PLATE_TOP + PLATE_BOTTOM) / 2, PLATE_HALF_W, (PLATE_BOTTOM - PLATE_TOP) / 2, 14
        )
        on = plate < 0
        bronze = old_bronze(yy, xx, 320)
        colours = np.where(on[..., None], bronze, colours)
        shine = np.where(on, 0.6, shine)
        height += 4 * bevel(plate, 5)
        # A bead just inside the plate's edge, and a nail head at each corner.
        height += 1.2 * np.clip(1 - np.abs(plate + 10) / 2.2, 0, 1)
        for nx in (x - PLATE_HALF_W + 16, x + PLATE_HALF_W - 16):
            for ny in (PLATE_TOP + 16, PLATE_BOTTOM - 16):
                r = np.hypot(xx - nx, yy - ny)
                height += 3 * np.sqrt(np.clip(1 - (r / 6) ** 2, 0, 1))
        # The marble inset at its head, the counting stones sunk in it.
        inset = rounded_box(
            yy,
            xx,
            x,
            (PLATE_TOP + 10 + CLUE_BOTTOM) / 2,
            PLATE_HALF_W - 16,
            (CLUE_BOTTOM - PLATE_TOP - 14) / 2,
            6,
        )
        inner = inset < 0
        colours = np.where(
            inner[..., None],
            stone(*yy.shape, 330 + index, (0.55, 0.47, 0.36), (0.8, 0.72, 0.6), 1.0),
            colours,
        )
        shine = np.where(inner, 0, shine)
        height -= 2.5 * bevel(inset, 3)
        # The window: a bronze lip standing round the opening.
        frame = rounded_box(yy, xx, x, WINDOW_Y, window_w / 2, window_h / 2, 4)
        height += 3 * np.clip(1 - np.abs(frame - 5) / 5, 0, 1)
        inside = frame < 0
        drum = np.clip(np.abs(yy - WINDOW_Y) / (window_h / 2), 0, 1) ** 2.2
        if windows_open:
            alpha[inside] = (0.88 * drum)[inside]
            colours[inside] = 0
        else:
            rows = ((yy - WINDOW_Y + DIGIT_UNITS / 2) * k).astype(int).clip(0, strip.shape[0] - 1)
            columns = ((xx - x + STRIP_UNITS / 2) * k).astype(int).clip(0, strip.shape[1] - 1)
            seen = strip[rows, columns] * (1 - 0.88 * drum)[..., None]
            colours = np.where(inside[..., None], seen, colours)
        shine = np.where(inside, 0, shine)
        height = np.where(inside, 0, height)
        # The buttons' wells: the pictures of the buttons stand in them; with a button gone, the empty well.
        for y in (UP_Y, DOWN_Y):
            well = rounded_box(yy, xx, x, y, BUTTON[0] / 2 - 2, BUTTON[1] / 2 - 2, 10)
            height -= 3 * bevel(well, 3)
            colours = np.where((well < 0)[..., None], colours * 0.45, colours)
    # The counting stones: the same dark inlay as the wheels' numerals.
    mark = counting_stones(yy, xx, [(x, PITS_TOP) for x in WHEEL_X], PIT_RADIUS * 1.25)
    colours, sunk = carve(colours, mark, 1.5 * k)
    height += 3 * sunk
    # The staff: a brass shaft ringed with bands, from the door's foot up to its head, a sun in the socket.
    socket = np.hypot(xx - 512, yy - 300)
    # Rays cut in the stone round the socket: the staff's sun, carved before the staff came back to it.
    turn = np.arctan2(yy - 300, xx - 512)
    across_ray = np.abs(((turn / (2 * np.pi) * 16 + 0.5) % 1) - 0.5) * (2 * np.pi / 16) * socket
    ray = np.clip((2 + socket * 0.07 - across_ray) / 2, 0, 1)
    ray *= (
        np.clip((socket - 68) / 6, 0, 1)
        * np.clip((150 - socket) / 30, 0, 1)
        * (np.abs(xx - 512) > 24)
        * (plates == 0)
    )
    height -= 3 * ray
    colours *= (1 - 0.35 * ray)[..., None]
    collar = (socket < 62) & (socket > 46)
    colours = np.where(collar[..., None], old_bronze(yy, xx, 340), colours)
    shine = np.where(collar, 0.6, shine)
    height += 5 * np.clip(1 - np.abs(socket - 54) / 8, 0, 1) ** 0.5
    height -= 3 * np.clip(1 - np.abs(socket - 66) / 4, 0, 1)
    brass = np.array((0.66, 0.45, 0.15))
    across = np.clip((xx - 512) / 16, -1, 1)
    round_ = np.sqrt(np.clip(1 - across**2, 0, 1))
    shaft = (np.abs(xx - 512) < 16) & (yy > 336)
    bands = np.zeros(yy.shape, bool)
    for y in (380, 520, 660):
        bands |= (np.abs(yy - y) < 7) & (np.abs(xx - 512) < 20)
    rod = shaft | bands
    shaft_shadow = ndimage.gaussian_filter(ndimage.shift(rod.astype("f"), (0, 9 * k), order=0), 4 * k)
    colours *= (1 - 0.5 * shaft_shadow * ~rod)[..., None]
    colours = np.where(rod[..., None], brass * (0.4 + 0.8 * round_)[..., None], colours)
    height = np.where(rod, 16 * round_ + 4 * bands, height)
    shine = np.where(rod, 1.0, shine)
    head = socket < 46
    rays = 0.5 + 0.5 * np.cos(np.arctan2(yy - 300, xx - 512) * 12)
    sun = np.where(socket < 18, 6 * np.sqrt(np.clip(1 - (socket / 18) ** 2, 0, 1)), 0)
    sun += np.where((socket > 20) & (socket < 36), 2.5 * rays * np.clip((36 - socket) / 16, 0, 1), 0)
    dome = 10 * np.sqrt(np.clip(1 - (socket / 46) ** 2, 0, 1)) ** 0.4
    rim = 3 * np.clip(1 - np.abs(socket - 41) / 3, 0, 1)
    colours = np.where(head[..., None], brass * (0.85 + 0.25 * rays * (socket > 20))[..., None], colours)
    height = np.where(head, 8 + dome + rim + sun, height)
    shine = np.where(head, 1.0, shine)
    lit = lit_relief(height, k, colours, shine)
    # The torch's pool of light on the door, falling off into the cave's dark at the corners.
    pool = np.clip(1.35 - np.hypot(xx - 470, (yy - 340) * 1.2) / 480, 0.22, 1.15) if torchlit else 1.0
    return lit * 0.9 * np.asarray(pool)[..., None] * WARM, alpha


def digit_strip(k):
    """The wheels' strip: numerals 0 to 9 from the top down, 86 units apart, dark inlay in a marble drum,
    between two ribbed bronze rims that show at the window's sides and slide with it. 120 by 860 units,
    linear colour."""
    width, height = STRIP_UNITS, DIGIT_UNITS * 10
    yy, xx = grid(width, height, k)
    colours = stone(*yy.shape, 313, (0.52, 0.44, 0.33), (0.76, 0.68, 0.55), 1.0)
    size = int(round(58 * k))
    canvas = Image.new("L", (xx.shape[1], xx.shape[0]), 0)
    pen = ImageDraw.Draw(canvas)
    font = ImageFont.truetype(SERIF, size)
    for digit in range(10):
        centre = (width / 2 * k, (digit + 0.5) * DIGIT_UNITS * k)
        pen.text(centre, str(digit), font=font, fill=255, anchor="mm")
    mark = np.asarray(canvas, "f") / 255
    colours, relief = carve(colours, mark, 1.0 * k)
    # A thin groove between numerals, where the drum's faces meet.
    groove = np.clip(1 - np.abs(((yy / DIGIT_UNITS) % 1) - 0) * DIGIT_UNITS / 2, 0, 1)
    relief -= 0.4 * groove
    colours *= even_light(relief * k * 2, 0.8)[..., None]
    # The rims: bronze with a rib every few units, each rib lit along its top, the rims' faces rounded.
    rim = np.abs(xx - width / 2) > RIM_INNER
    ribs = 0.55 + 0.45 * np.cos((yy % RIB_PITCH) / RIB_PITCH * 2 * np.pi)
    outward = np.clip((np.abs(xx - width / 2) - RIM_INNER) / (width / 2 - RIM_INNER), 0, 1)
    bronze = np.array((0.5, 0.32, 0.12)) * (0.35 + 0.75 * ribs * (1 - 0.5 * outward))[..., None]
    colours = np.where(rim[..., None], bronze, colours)
    # A dark line where the drum meets each rim.
    seam = np.clip(1 - np.abs(np.abs(xx - width / 2) - RIM_INNER) / 1.5, 0, 1)
    colours *= (1 - 0.7 * seam)[..., None]
    return colours * WARM


def button(face, k, x, y, up):
    """A button over the lock's face: its well cut from the face beneath, and in it a bronze push-button,
    domed a little, with a raised arrow; lit as the face is."""
    bw, bh = BUTTON
    left, top = int(round((x - bw / 2) * k)), int(round((y - bh / 2) * k))
    yy, xx = grid(bw, bh, k)
    plaque = face[top : top + yy.shape[0], left : left + yy.shape[1]].copy()
    key = rounded_box(yy, xx, bw / 2, bh / 2, bw / 2 - 7, bh / 2 - 6, 9)
    on = key < 0
    height = np.where(on, 4 + 3 * bevel(key, 5), 0)
    u, v = (xx - bw / 2) / (bh * 0.36), (yy - bh / 2) / (bh * 0.36)
    if not up:
        v = -v
    arrow = ((v > -0.8) & (v < 0.1) & (np.abs(u) < (v + 0.8) * 1.0)) | (
        (v >= 0.1) & (v < 0.75) & (np.abs(u) < 0.3)
    )
    from scipy import ndimage

    mark = ndimage.gaussian_filter(arrow.astype("f"), 0.8 * k) * on
    height = height + 3 * mark
    bronze = old_bronze(yy, xx, 350 + int(x) + int(up))
    bronze = patterns.blend(bronze, np.array((0.7, 0.5, 0.2)), mark * 0.8)  # the arrow rubbed bright by hands
    pool = np.clip(1.35 - np.hypot(x - 470, (y - 340) * 1.2) / 480, 0.22, 1.15)
    lit = lit_relief(height, k, bronze, np.where(on, 0.7, 0.0))
    lit = np.where(on[..., None], lit * 0.9 * pool * WARM, plaque)
    # The key's shadow in its well.
    shade = ndimage.gaussian_filter(ndimage.shift(on.astype("f"), (3 * k, 3 * k), order=0), 2 * k)
    return lit * (1 - 0.5 * shade * ~on)[..., None]


def tablet(k, width=150, height=140):
    """The tablet beside the door in the cave, `width` by `height` units: a marble slab with the four
    counting groups across it, in two pairs as the wheels stand. Linear colour."""
    yy, xx = grid(width, height, k)
    colours = stone(*yy.shape, 314, (0.5, 0.42, 0.31), (0.74, 0.65, 0.52), 1.1)
    # Each group well apart from the next, and the pairs further apart still, so no two groups run together.
    pitch = width / 13
    centres = [(width * f, height * 0.22) for f in (0.12, 0.34, 0.66, 0.88)]
    mark = counting_stones(yy, xx, centres, pitch * 0.36, pitch)
    colours, relief = carve(colours, mark, 1.2 * k)
    edge = np.minimum.reduce([xx, yy, width - xx, height - yy])
    relief += 0.6 * np.clip(edge / 8, 0, 1)
    colours *= even_light(relief * k * 2, 0.8)[..., None]
    # Framed in the same bronze as the lock's plates, nailed at the corners, so the two are read together.
    frame = edge < 5.5  # narrow enough to leave every pit clear
    rise = 3 * np.clip(edge / 2, 0, 1) * frame + 1.2 * np.clip(1 - np.abs(edge - 3) / 1.2, 0, 1)
    for nx in (3, width - 3):
        for ny in (3, height - 3):
            rise += 2 * np.sqrt(np.clip(1 - (np.hypot(xx - nx, yy - ny) / 2.2) ** 2, 0, 1))
    bronze = lit_relief(rise, k, old_bronze(yy, xx, 320), np.full(yy.shape, 0.6))
    return np.where(frame[..., None], bronze, colours)


def flash(k, size=300):
    """The staff's burst of light: a hot white core, a gold halo and soft rays, as RGBA (premultiplied by
    nothing: its alpha is its brightness)."""
    yy, xx = grid(size, size, k)
    dx, dy = xx - size / 2, yy - size / 2
    radius = np.hypot(dx, dy) / (size / 2)
    angle = np.arctan2(dy, dx)
    rays = 0.5 + 0.5 * np.cos(angle * 12) * np.cos(angle * 5 + 0.7)
    core = np.exp(-((radius / 0.12) ** 2))
    halo = np.exp(-((radius / 0.42) ** 2)) * 0.7
    streaks = np.exp(-((radius / 0.8) ** 2)) * rays**4 * 0.6
    glow = np.clip(core + halo + streaks, 0, 1) * np.clip((1 - radius) * 4, 0, 1)
    colour = patterns.blend(
        np.array((1.0, 0.78, 0.35)), np.array((1.0, 0.98, 0.9)), np.clip(core * 1.5, 0, 1)
    )
    rgb = srgb(colour)
    alpha = (np.clip(glow, 0, 1) * 255 + 0.5).astype("u1")
    return np.dstack([rgb, alpha])


__all__ = ["srgb"]


# ---- ledge 2's vines, modelled
def _vine_leaves(stalks, axes, normals, sizes, shades):
    """Leaf blades (points, faces, pattern) for one mesh: each an ivy-like heart from the end of its stalk,
    pointed at the tip, folded a little along its midrib so that one half catches more light than the
    other. `stalks` where each leaf joins its stalk; `axes` along each blade; `normals` its face."""
    count = len(stalks)
    axes = axes / np.linalg.norm(axes, axis=1)[:, None]
    normals = normals - axes * np.sum(normals * axes, 1)[:, None]
    normals /= np.linalg.norm(normals, axis=1)[:, None]
    sides = np.cross(normals, axes)
    # The outline, from the stalk round one side to the tip and back: (along, across) as shares of a size.
    t = np.linspace(0, 1, 7)[1:-1]
    half = np.stack([t, 0.55 * np.sin(np.pi * t**0.8) ** 0.9 * (1.1 - 0.5 * t) + 0.08 * (t < 0.25)], 1)
    outline = np.concatenate([[(0.0, 0.0)], half, [(1.0, 0.0)], half[::-1] * (1, -1)])
    corners = len(outline)
    along = outline[:, 0][None, :, None] * sizes[:, None, None]
    across = outline[:, 1][None, :, None] * sizes[:, None, None]
    fold = -np.abs(outline[:, 1])[None, :, None] * sizes[:, None, None] * 0.35
    rim = stalks[:, None] + axes[:, None] * along + sides[:, None] * across + normals[:, None] * fold
    middle = stalks + axes * sizes[:, None] * 0.42 + normals * sizes[:, None] * 0.04
    points = np.concatenate([rim.reshape(-1, 3), middle])
    faces = []
    for leaf in range(count):
        centre = count * corners + leaf
        for k in range(corners):
            faces.append((leaf * corners + k, leaf * corners + (k + 1) % corners, centre))
    pattern = np.concatenate([np.repeat(shades, corners), shades])
    return points, np.array(faces), np.stack([pattern] * 3, -1)


def vine_curtain(
    left, right, top, bottom, y, strands, leaves_per_metre, rng, depth=0.12, woody=False, spread=0.05
):
    """A curtain of vines hanging over a face at `y` (facing -y) from `top` down towards `bottom` across
    `left` to `right`: woody stems swaying and twisting as they hang, each a different length so the
    curtain's foot is ragged, and along them heart-shaped leaves on stalks, turned out and up to the light,
    in greens from deep to sun-yellowed, up to `spread` to either side of their stem. `woody` gives the
    stems more weight than the leaves."""
    from kit import materials
    from kit.shapes import mesh, tube

    stem = materials.surface([(0.09, 0.06, 0.035), (0.22, 0.15, 0.08), (0.3, 0.24, 0.15)], 0.85, 40, 4, 0.004)
    leaf = materials.foliage(
        [(0.012, 0.035, 0.008), (0.04, 0.1, 0.015), (0.1, 0.19, 0.03), (0.26, 0.3, 0.06)], 0.5
    )
    made = []
    stalks, axes, normals, sizes, shades = [], [], [], [], []
    # The stems hang in bunches with thinner stretches between, not in an even row.
    bunches = np.sort(rng.uniform(left, right, max(3, strands // 6)))
    for index in range(strands):
        x0 = left + (right - left) * (index + rng.uniform(0, 1)) / strands
        if rng.uniform() < 0.65:
            x0 = float(np.clip(bunches[index * len(bunches) // strands] + rng.normal(0, 0.12), left, right))
        # Most hang the whole way; one in three is a short end, thickening the curtain's head.
        start = top + rng.uniform(-0.15, 0.55) + 0.25 * np.sin(index * 0.7 + rng.uniform(0, 0.5))
        length = (start - bottom) * (rng.uniform(0.45, 1.05) if index % 3 else rng.uniform(0.15, 0.5))
        # Thinner and shorter towards the curtain's sides, so that it hangs in a drape, not a block.
        side = min(index, strands - 1 - index) / max(1, strands - 1)
        length *= 0.55 + 0.45 * min(1, side / 0.2) ** 0.7
        out = y - rng.uniform(0, depth)
        sway, phase = rng.uniform(0.04, 0.14), rng.uniform(0, 2 * np.pi)
        s = np.linspace(0, 1, 24)
        path = np.stack(
            [
                x0 + sway * np.sin(phase + 5 * s) + rng.normal(0, 0.01, 24),
                out - 0.06 * np.sin(np.pi * s) + rng.normal(0, 0.008, 24),
                start - length * s,
            ],
            1,
        )
        made.append(tube(path, [0.016, 0.011, 0.006] if woody else [0.01, 0.006, 0.003], stem, 2, 6))
        # Some stems are in full leaf, some nearly bare; some sun-yellowed, some deep green.
        count = int(leaves_per_metre * length * rng.uniform(0.35, 1.5))
        tone = rng.uniform(-0.3, 0.25)
        for u in rng.uniform(0, 1, count) ** 0.8:
            point = np.array([np.interp(u, s, path[:, i]) for i in range(3)])
            facing = np.array([rng.normal(0.15, 0.5), -1.0, rng.uniform(0.2, 1.3)])
            axis = np.array([rng.normal(0, 0.6), rng.normal(-0.3, 0.2), -1.0])
            size = rng.uniform(0.055, 0.11) * (1.1 - 0.35 * u)
            reach = np.array([rng.normal(0, spread), rng.uniform(-0.02, 0.03), rng.normal(0, 0.02)])
            stalks.append(point + reach + facing / np.linalg.norm(facing) * 0.02)
            axes.append(axis)
            normals.append(facing)
            sizes.append(size)
            # Paler, sun-yellowed leaves outermost; deep green in the curtain's shade.
            shades.append(np.clip(rng.beta(2, 1.6) * 0.85 + (y - out) / depth * 0.15 + tone, 0, 1))
    points, faces, pattern = _vine_leaves(
        np.array(stalks), np.array(axes), np.array(normals), np.array(sizes), np.array(shades)
    )
    made.append(mesh(points, faces, leaf, smooth_angle=0, pattern=pattern))
    return made
