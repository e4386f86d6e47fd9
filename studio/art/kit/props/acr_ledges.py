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
WINDOW = (92, 76)  # width and height of a window
STRIP_UNITS = 96  # the strip's width
BUTTON = (72, 52)  # a button's plaque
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


def lock_face(k, windows_open=True, torchlit=True):
    """The door with the staff in it, as the close-up shows it over the whole screen (1024 by 768), linear
    colour, and its alpha: open only in the four windows. The staff stands in the middle, its brass head
    in the socket; over each window the counting stones of its wheel."""
    yy, xx = grid(1024, 768, k)
    colours = stone(*yy.shape, 312, (0.5, 0.42, 0.31), (0.74, 0.65, 0.52), 1.2)
    relief = np.zeros(yy.shape, "f")
    # The door's border and a band across the top and foot.
    edge = np.minimum.reduce([xx - 20, yy - 10, 1004 - xx, 758 - yy])
    relief += 0.8 * np.clip(edge / 14, 0, 1) - 0.5 * np.clip(1 - np.abs(edge - 30) / 4, 0, 1)
    alpha = np.ones(yy.shape, "f")
    window_w, window_h = WINDOW
    for x in WHEEL_X:
        # A sunk frame round the window, the plain spots the buttons sit on, and the window itself.
        frame = np.maximum(np.abs(xx - x) - window_w / 2, np.abs(yy - WINDOW_Y) - window_h / 2)
        relief += 1.2 * np.clip(1 - np.abs(frame - 7) / 7, 0, 1)
        colours = patterns.blend(
            colours, np.array((0.42, 0.28, 0.11)), np.clip(1 - np.abs(frame - 7) / 5, 0, 1)
        )
        inside = frame < 0
        alpha[inside] = 0 if windows_open else 1
        colours[inside] = (0.05, 0.04, 0.03)
        for y in (UP_Y, DOWN_Y):
            spot = np.maximum(np.abs(xx - x) - BUTTON[0] / 2, np.abs(yy - y) - BUTTON[1] / 2)
            relief -= 0.5 * np.clip(1 - np.abs(spot) / 3, 0, 1)
            colours = np.where((spot < 0)[..., None], colours * 0.72, colours)
    # Low enough over each window that the widest screens, which show y 148 to 620, still show every pit.
    mark = counting_stones(yy, xx, [(x, PITS_TOP) for x in WHEEL_X], PIT_RADIUS * 1.25)
    colours, sunk = carve(colours, mark, 1.5 * k)
    relief += sunk
    # The staff: a brass shaft from the foot of the door up to a round head in the socket.
    shaft = (np.abs(xx - 512) < 14) & (yy > 330)
    head = np.hypot(xx - 512, yy - 300)
    brass_light = 0.55 + 0.45 * np.cos(np.clip((xx - 505) / 14, -1.5, 1.5))
    brass = np.array((0.62, 0.42, 0.14))
    colours = np.where(shaft[..., None], brass * brass_light[..., None], colours)
    socket_rim = np.clip(1 - np.abs(head - 58) / 6, 0, 1)
    relief += 1.0 * socket_rim
    dome = np.clip(1 - head / 46, 0, 1)
    face = head < 46
    colours = np.where(face[..., None], brass * (0.5 + 0.7 * dome**0.5)[..., None], colours)
    ring = np.clip(1 - np.abs(head - 30) / 2.5, 0, 1)
    colours = patterns.blend(colours, np.array((0.25, 0.15, 0.05)), ring)
    colours *= even_light(relief * k * 2, 0.8)[..., None]
    # The torch's pool of light on the door, falling off into the cave's dark at the corners.
    pool = np.clip(1.25 - np.hypot(xx - 512, (yy - 360) * 1.2) / 560, 0.28, 1.1) if torchlit else 1.0
    return colours * 0.9 * np.asarray(pool)[..., None] * WARM, alpha


def digit_strip(k):
    """The wheels' strip: numerals 0 to 9 from the top down, 86 units apart, dark inlay in marble, on a
    drum whose edges curve away into shadow. 96 by 860 units, linear colour."""
    width, height = STRIP_UNITS, DIGIT_UNITS * 10
    yy, xx = grid(width, height, k)
    colours = stone(*yy.shape, 313, (0.52, 0.44, 0.33), (0.76, 0.68, 0.55), 1.0)
    size = int(round(60 * k))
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
    roll = np.cos(np.clip((xx - width / 2) / (width / 2), -1, 1) * 1.1) ** 0.6
    return colours * roll[..., None] * WARM


def button(face, k, x, y, up):
    """A button over the lock's face: its plaque cut from the face beneath, with a raised bronze arrow."""
    bw, bh = BUTTON
    left, top = int(round((x - bw / 2) * k)), int(round((y - bh / 2) * k))
    plaque = face[top : top + int(round(bh * k)), left : left + int(round(bw * k))].copy()
    yy, xx = grid(bw, bh, k)
    plaque = plaque[: yy.shape[0], : yy.shape[1]] / 0.72 * 0.95
    u, v = (xx - bw / 2) / (bh * 0.42), (yy - bh / 2) / (bh * 0.42)
    if not up:
        v = -v
    arrow = (v > -0.75) & (v < 0.55) & (np.abs(u) < (v + 0.75) * 0.8)
    mark = arrow.astype("f")
    from scipy import ndimage

    mark = ndimage.gaussian_filter(mark, 0.6 * k)
    bronze = np.array((0.6, 0.4, 0.14))
    plaque = patterns.blend(plaque, bronze, mark)
    edge = np.minimum.reduce([xx, yy, bw - xx, bh - yy])
    relief = 0.8 * np.clip(edge / 4, 0, 1) + 0.8 * mark
    plaque *= even_light(relief * k * 2, 0.9)[..., None]
    return plaque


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
    return colours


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
    for index in range(strands):
        x0 = left + (right - left) * (index + rng.uniform(0, 1)) / strands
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
        count = int(leaves_per_metre * length)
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
            shades.append(np.clip(rng.beta(2, 1.6) * 0.85 + (y - out) / depth * 0.15, 0, 1))
    points, faces, pattern = _vine_leaves(
        np.array(stalks), np.array(axes), np.array(normals), np.array(sizes), np.array(shades)
    )
    made.append(mesh(points, faces, leaf, smooth_angle=0, pattern=pattern))
    return made
