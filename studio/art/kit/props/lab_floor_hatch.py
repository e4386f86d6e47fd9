"""The mechanism of room left's floor door, modelled for its close-up seen straight down: a riveted brass
plate in an iron frame set into the floor grating, its sockets turned deep into the brass, the hexagon and
its spokes cut as channels and inlaid with black, two blackened iron trays holding the home sockets; and
the eight studs that sit in the sockets, cast brass rims round a pale enamel face inlaid with a shape.

Both are relief meshes: heights and finishes drawn flat on the screen's own grid (content units, one
millimetre each on the plate), so every socket and line stands exactly where the game puts it.
"""

import bpy
import numpy as np

from kit import materials as finish
from kit.materials import Nodes
from kit.props.lab_lobby_top import BRASS, IRON, _blur, _circle, _mask, metal
from kit.props.lab_room_left import BOARD, ENAMEL, HOMES, INLAY, TILE_RADIUS, symbol
from kit.shapes import mesh
from kit.view import at

MILLIMETRE = 0.001
FRAME = (170, 124, 866, 654)  # the iron frame round the plate, screen box in units
PLATE = (196, 150, 840, 628)
TRAYS = ((206, 392), (646, 828))
TRAY_ROWS = (166, 612)
SOCKET = TILE_RADIUS + 4  # the bore; the turned collar stands round it
COLLAR = 4
PLATE_RIVETS = ((222, 176), (814, 176), (222, 602), (814, 602), (518, 164), (518, 614))
STUD_HALF = TILE_RADIUS + 6  # a stud's picture is this far each way from its middle


def _linear(colours):
    return np.clip(colours, 0, 1) ** 2.2


def relief_finish(colours, metallic, roughness, emit=0.0):
    """A finish whose colour, metalness and roughness are pictures over the mesh's pattern (0 to 1 across
    and up); `emit` makes the colour glow with that strength."""
    material = bpy.data.materials.new("relief finish")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colour = nodes("TexImage", {0: where}, image=finish.image(colours))
    shine = np.dstack([metallic, roughness, np.zeros_like(metallic)])
    channels = nodes("SeparateRGB", {0: nodes("TexImage", {0: where}, image=finish.image(shine))}).node
    shader = nodes(
        "BsdfPrincipled",
        {
            "Base Color": colour,
            "Metallic": channels.outputs[0],
            "Roughness": channels.outputs[1],
            "Specular": 0.5,
            **({"Emission": colour, "Emission Strength": emit} if emit else {}),
        },
    )
    nodes("OutputMaterial", {0: shader})
    return material


def relief_mesh(box, step, heights, material, keep=None):
    """A mesh over the screen box (units) one vertex every `step` units, raised by `heights` (millimetres,
    one per vertex) above the plane z = 0; `keep` a boolean per vertex, quads with a corner outside are
    left out."""
    x0, y0, x1, y1 = box
    origin = at(0, 0, z=0)
    across, down = at(1, 0, z=0) - origin, at(0, 1, z=0) - origin
    v, u = np.mgrid[y0 : y1 + step / 2 : step, x0 : x1 + step / 2 : step]
    points = (
        np.array(origin)[None, None, :]
        + u[..., None] * np.array(across)[None, None, :]
        + v[..., None] * np.array(down)[None, None, :]
    )
    points[..., 2] = heights * MILLIMETRE
    pattern = np.dstack([(u - x0) / (x1 - x0), 1 - (v - y0) / (y1 - y0), np.zeros_like(u)])
    rows, columns = u.shape
    index = np.arange(rows * columns).reshape(rows, columns)
    quads = np.stack([index[1:, :-1], index[1:, 1:], index[:-1, 1:], index[:-1, :-1]], -1).reshape(-1, 4)
    if keep is not None:
        quads = quads[keep.ravel()[quads].all(1)]
    return mesh(points.reshape(-1, 3), quads, material, smooth_angle=50, pattern=pattern.reshape(-1, 3))


def _draw(size, scale, offset, draw):
    """A mask on a grid `scale` samples per unit whose first sample is the unit point `offset`."""
    return _mask(size, lambda d: draw(d, lambda x, y: ((x - offset[0]) * scale, (y - offset[1]) * scale)))


def _maps(scale, seed):
    """Heights (mm) and finishes of the plate over the frame's box, `scale` samples per unit."""
    x0, y0, x1, y1 = FRAME
    width, height = int((x1 - x0) * scale) + 1, int((y1 - y0) * scale) + 1
    size = (width, height)
    v, u = np.mgrid[0:height, 0:width] / scale
    u, v = u + x0, v + y0

    def box_mask(rect, radius, grow=0):
        return _draw(
            size,
            scale,
            (x0, y0),
            lambda d, p: d.rounded_rectangle(
                [*p(rect[0] - grow, rect[1] - grow), *p(rect[2] + grow, rect[3] + grow)],
                radius=radius * scale,
                fill=255,
            ),
        )

    plate = box_mask(PLATE, 30)
    frame_edge = np.minimum.reduce([u - x0, x1 - u, v - y0, y1 - v])
    heights = np.full(u.shape, 3.0) - 1.2 * np.clip(1 - frame_edge / 3, 0, 1)
    heights[frame_edge < 0.6] = -20  # the frame's sides, down into the floor
    # the plate, its edge rounded
    heights = heights + 4.0 * _blur(plate, 1.2 * scale)
    iron = metal(width, height, IRON * 1.7, seed, brushed=False)
    brass = metal(width, height, BRASS, seed + 1)
    colours = iron * (1 - plate[..., None]) + brass * plate[..., None]
    metallic = 0.75 * (1 - plate) + 1.0 * plate
    roughness = 0.55 * (1 - plate) + 0.32 * plate
    # the two blackened trays, sunk a millimetre and a half
    for left, right in TRAYS:
        tray = box_mask((left, TRAY_ROWS[0], right, TRAY_ROWS[1]), 20)
        heights = heights - 1.5 * _blur(tray, 0.6 * scale)
        dark = metal(width, height, IRON * 1.9, seed + left, brushed=False)
        colours = colours * (1 - tray[..., None]) + dark * tray[..., None]
        roughness = roughness * (1 - tray) + 0.5 * tray
        metallic = metallic * (1 - tray) + 0.8 * tray
    # the hexagon and its spokes: channels cut into the brass and filled with black
    centre = np.mean(BOARD, axis=0)
    ring = list(BOARD) + [BOARD[0]]
    hexagon = _draw(
        size,
        scale,
        (x0, y0),
        lambda d, p: d.line([p(*q) for q in ring], fill=255, width=int(7 * scale), joint="curve"),
    )
    spokes = _draw(
        size,
        scale,
        (x0, y0),
        lambda d, p: [d.line([p(*centre), p(*q)], fill=255, width=int(4 * scale)) for q in BOARD] and None,
    )
    for cut, depth in ((hexagon, 1.6), (spokes, 1.0)):
        soft = _blur(cut, 0.4 * scale)
        heights = heights - depth * soft
        colours = (
            colours * (1 - soft[..., None]) + np.array((0.012, 0.012, 0.013))[None, None, :] * soft[..., None]
        )
        roughness = roughness * (1 - soft) + 0.85 * soft
        metallic = metallic * (1 - soft)
    # the sockets: a turned collar standing round each, the bore deep in the brass, rings left by the tool
    for point in (*BOARD, *HOMES):
        r = np.hypot(u - point[0], v - point[1])
        collar = np.clip(1 - np.abs(r - SOCKET - COLLAR / 2) / (COLLAR / 2), 0, 1)
        top = np.maximum(heights, 7.0 + 1.6 * np.sqrt(collar))
        inside = r < SOCKET + COLLAR
        heights = np.where(inside, top, heights)
        bore = np.clip((SOCKET - r) / 2.5, 0, 1)  # a chamfer of two and a half units into the bore
        heights = np.where(r < SOCKET, 7.0 - 19.0 * bore - 0.15 * np.sin(r * 1.6) * bore, heights)
        turned = BRASS * (0.95 + 0.1 * np.sin(r * 2.1))[..., None]
        bottom = IRON * 0.5 * (0.9 + 0.1 * np.sin(r * 1.6))[..., None]
        rim = np.clip((r - SOCKET + 1) / 2, 0, 1)[..., None]
        ring_colour = bottom * (1 - rim) + turned * rim
        colours = np.where(inside[..., None], ring_colour * 1.08, colours)
        roughness = np.where(inside, np.where(r < SOCKET - 1, 0.7, 0.22), roughness)
        metallic = np.where(inside, np.where(r < SOCKET - 1, 0.5, 1.0), metallic)
    # the boss the spokes run to, turned like the sockets
    r = np.hypot(u - centre[0], v - centre[1])
    boss = r < 10
    heights = np.where(boss, 7.0 + 2.2 * np.sqrt(np.clip(1 - (r / 10) ** 4, 0, 1)), heights)
    colours = np.where(boss[..., None], BRASS * (1.1 + 0.08 * np.sin(r * 3.0))[..., None], colours)
    roughness = np.where(boss, 0.2, roughness)
    metallic = np.where(boss, 1.0, metallic)
    # rivets: the plate's own, and a row round the frame
    frame_rivets = [(x, y) for x in np.linspace(186, 850, 15) for y in (137, 641)] + [
        (x, y) for x in (183, 853) for y in np.linspace(180, 598, 9)
    ]
    for points, radius, base, rise, colour in (
        (PLATE_RIVETS, 7, 7.0, 3.0, BRASS * 1.15),
        (frame_rivets, 5, 3.0, 2.4, IRON * 2.2),
    ):
        for x, y in points:
            r = np.hypot(u - x, v - y) / radius
            dome = np.sqrt(np.clip(1 - r * r, 0, 1))
            heights = np.maximum(heights, np.where(r < 1, base + rise * dome, heights))
            colours = np.where(
                (r < 1)[..., None], colour[None, None, :] * (0.9 + 0.15 * dome)[..., None], colours
            )
    return heights, _linear(colours), metallic, roughness


def hatch_plate(seed=61):
    """The plate in its frame, for a camera looking straight down at z = 0."""
    heights, colours, metallic, roughness = _maps(1.0, seed)
    _, detail, shine, rough = _maps(2.0, seed)
    return relief_mesh(FRAME, 1.0, heights, relief_finish(detail, shine, rough))


def stud(number, centre, seed=70):
    """Stud `number` standing on the plate at the screen point `centre`: a cast brass rim round a domed pale
    enamel face inlaid with its shape in black."""
    step = 0.5
    half = STUD_HALF
    box = (centre[0] - half, centre[1] - half, centre[0] + half, centre[1] + half)
    count = int(round(2 * half / step)) + 1
    y, x = np.mgrid[0:count, 0:count] * step - half
    r = np.hypot(x, y)
    rim = TILE_RADIUS - 7
    face_top = 10.5 + 1.2 * np.clip(1 - (r / rim) ** 2, 0, 1)
    heights = np.where(
        r < rim,
        face_top,
        np.where(
            r < TILE_RADIUS - 3,
            12.0 + 0.8 * np.cos((r - rim) / 4 * np.pi / 2),
            8.0 + 4.0 * np.sqrt(np.clip((TILE_RADIUS + 0.5 - r) / 3.5, 0, 1)),
        ),
    )
    # the shape, a hair below the enamel
    scale = 1 / step
    mark = _mask(
        (count, count),
        lambda d: symbol(d, number, ((half) * scale, (half) * scale), 25 * scale),
    )
    heights = heights - 0.35 * mark * (r < rim)
    texture = 4  # samples of finish per unit
    size = int(2 * half * texture)
    ty, tx = np.mgrid[0:size, 0:size] / texture - half
    tr = np.hypot(tx, ty)
    enamel = (tr < rim - 0.3).astype("f")
    shape = _mask((size, size), lambda d: symbol(d, number, (half * texture, half * texture), 25 * texture))
    cast = metal(size, size, BRASS * 1.05, seed + number)
    colours = cast * (1 - enamel[..., None]) + ENAMEL[None, None, :] * enamel[..., None]
    colours = colours * (1 - shape[..., None]) + INLAY[None, None, :] * shape[..., None]
    metallic = (1 - enamel) + 0.6 * shape
    roughness = 0.3 * (1 - enamel) + 0.18 * enamel + 0.3 * shape
    material = relief_finish(_linear(colours), metallic, roughness)
    return relief_mesh(box, step, heights, material, keep=r <= TILE_RADIUS + 0.5)


def stud_picture(rendered, coverage, k):
    """A stud's picture, RGBA: its render cropped about its middle to its picture's size, and under it the
    soft shadow it throws onto whatever socket the game sets it in."""
    size = rendered.shape[0]
    middle = size / 2 / k
    disc = _mask((size, size), lambda d: d.ellipse(_circle((middle, middle), TILE_RADIUS, k), fill=255))
    shadow = (
        np.clip(_blur(np.roll(np.roll(disc, int(3 * k), 0), int(2 * k), 1), 3 * k) - coverage, 0, 1) * 0.55
    )
    alpha = np.clip(coverage + shadow, 0, 1)
    colour = rendered[..., :3].astype("f") * (coverage / np.maximum(alpha, 1e-3))[..., None]
    return np.dstack([(colour + 0.5).astype("u1"), (alpha * 255 + 0.5).astype("u1")])
