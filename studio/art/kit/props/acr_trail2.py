"""The flat carvings of trail 2 and the courtyards, drawn in 2D: the stone door's picture of 25 tiles, the
post's eight faces, and the brass discs' faces (from `temple_discs`); with a material that lays such a
picture on a model, so that a room's door, its close-up and its miniature show the same carving.

The door is carved in registers like a frieze, each row framed by two bands that run across the whole
door. Fifteen tiles carry an ornament drawn the same both ways up (a wave scroll, a lozenge, a key): turned
half round they look just as they did, turned a quarter their bands stand upright across the frieze's.
The other ten carry a figure that stands on the row's ground line (a temple, a cypress, an amphora, an
owl, a column, a torch), which has one plain upright. Everything is lit from straight in front, so a
tile's shading never tells which way it is turned.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit import patterns

# Tiles that the door accepts either way up (those drawn the same turned half round); the rest must stand
# upright. Row by row from the top left, 1 to 25.
HALF_TURN_ALIKE = {1, 2, 3, 6, 7, 8, 10, 11, 14, 17, 18, 20, 21, 22, 25}
TILE_UNITS = 80
# What each tile carries: an ornament (the same both ways up) or a figure (one upright).
DOOR_LAYOUT = [
    ["wave", "lozenge", "wave", "temple", "cypress"],
    ["key", "wave", "key", "amphora", "lozenge"],
    ["lozenge", "owl", "column", "wave", "torch"],
    ["cypress", "key", "lozenge", "temple", "wave"],
    ["wave", "key", "amphora", "owl", "lozenge"],
]
ORNAMENTS = {"wave", "lozenge", "key"}

MARBLE_LOW, MARBLE_HIGH = (0.5, 0.42, 0.32), (0.78, 0.7, 0.58)
INLAY = (0.09, 0.05, 0.03)  # the dark filling of the carved figures
TERRACOTTA = (0.36, 0.12, 0.05)  # the red of the ornaments


def srgb(linear):
    return (np.clip(linear, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


def stone(rows, columns, seed, low=MARBLE_LOW, high=MARBLE_HIGH, scale=1.2):
    """Warm marble, linear colour: soft clouding, fine grain and a few thin grey veins."""
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(rows, columns))))
    figure = patterns.clouds(size, scale + 0.5, rng=rng)[:rows, :columns]
    fine = patterns.clouds(size, 0.7, rng=rng)[:rows, :columns]
    veins = patterns.clouds(size, 1.6, rng=rng)[:rows, :columns]
    vein = np.exp(-((veins / 0.05) ** 2)) * 0.3  # where the slow field crosses zero: a thin wandering line
    amount = np.clip(0.55 + 0.13 * figure + 0.06 * fine - vein, 0, 1)
    return patterns.blend(low, high, amount)


def even_light(height, strength):
    """Shading that darkens slopes alike whichever way they face: light straight from the front."""
    gy, gx = np.gradient(height)
    return 1 / (1 + strength * np.hypot(gx, gy))


# ---- the door's motifs, drawn in a unit square (0 to 1 across, 0 to 1 down) on a pen
def _scaled(points, s):
    return [(x * s, y * s) for x, y in points]


def _wave(pen, s):
    # A running scroll: one S curl from left to right, curling up at the left and down at the right.
    t = np.linspace(0, 1, 80)
    curve = [(0.12 + 0.76 * v, 0.5 - 0.13 * np.sin(2 * np.pi * v)) for v in t]
    pen.line(_scaled(curve, s), fill=255, width=int(0.075 * s), joint="curve")
    for cx, cy in ((0.2, 0.41), (0.8, 0.59)):
        pen.ellipse([(cx - 0.07) * s, (cy - 0.07) * s, (cx + 0.07) * s, (cy + 0.07) * s], fill=255)


def _lozenge(pen, s):
    pen.polygon(_scaled([(0.14, 0.5), (0.5, 0.36), (0.86, 0.5), (0.5, 0.64)], s), fill=255)
    pen.polygon(_scaled([(0.3, 0.5), (0.5, 0.43), (0.7, 0.5), (0.5, 0.57)], s), fill=0)
    for cx in (0.08, 0.92):
        pen.ellipse([(cx - 0.04) * s, 0.46 * s, (cx + 0.04) * s, 0.54 * s], fill=255)


def _key(pen, s):
    # A meander turn: a Z of square strokes through the middle.
    w = 0.07
    path = [(0.1, 0.36), (0.62, 0.36), (0.62, 0.5), (0.38, 0.5), (0.38, 0.64), (0.9, 0.64)]
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        pen.rectangle(
            [
                (min(x0, x1) - w / 2) * s,
                (min(y0, y1) - w / 2) * s,
                (max(x0, x1) + w / 2) * s,
                (max(y0, y1) + w / 2) * s,
            ],
            fill=255,
        )


def _temple(pen, s):
    pen.polygon(_scaled([(0.18, 0.36), (0.5, 0.18), (0.82, 0.36)], s), fill=255)  # the pediment
    pen.rectangle([0.2 * s, 0.37 * s, 0.8 * s, 0.42 * s], fill=255)
    for x in (0.26, 0.42, 0.58, 0.74):
        pen.rectangle([(x - 0.035) * s, 0.44 * s, (x + 0.035) * s, 0.72 * s], fill=255)
    pen.rectangle([0.16 * s, 0.74 * s, 0.84 * s, 0.79 * s], fill=255)  # the steps
    pen.rectangle([0.12 * s, 0.8 * s, 0.88 * s, 0.84 * s], fill=255)


def _cypress(pen, s):
    flame = [
        (0.5 + 0.16 * np.sin(np.pi * v) ** 0.7 * (1 - 0.35 * v), 0.14 + 0.62 * v)
        for v in np.linspace(0, 1, 30)
    ]
    pen.polygon(_scaled(flame + [(1 - x, y) for x, y in flame[::-1]], s), fill=255)
    pen.rectangle([0.47 * s, 0.74 * s, 0.53 * s, 0.84 * s], fill=255)  # the trunk
    pen.rectangle([0.3 * s, 0.82 * s, 0.7 * s, 0.85 * s], fill=255)  # the ground


def _amphora(pen, s):
    body = [
        (0.5 + (0.06 + 0.17 * np.sin(np.pi * min(1, v * 1.2)) ** 0.8 * (1 - 0.55 * v)), 0.3 + 0.5 * v)
        for v in np.linspace(0, 1, 30)
    ]
    pen.polygon(_scaled([(0.45, 0.2), (0.55, 0.2)] + body + [(1 - x, y) for x, y in body[::-1]], s), fill=255)
    pen.rectangle([0.4 * s, 0.16 * s, 0.6 * s, 0.21 * s], fill=255)  # the lip
    pen.rectangle([0.42 * s, 0.79 * s, 0.58 * s, 0.85 * s], fill=255)  # the foot
    for side in (-1, 1):
        pen.line(
            _scaled([(0.5 + side * 0.05, 0.24), (0.5 + side * 0.2, 0.24), (0.5 + side * 0.21, 0.38)], s),
            fill=255,
            width=int(0.04 * s),
            joint="curve",
        )


def _owl(pen, s):
    pen.ellipse([0.3 * s, 0.34 * s, 0.7 * s, 0.8 * s], fill=255)  # the body
    pen.ellipse([0.32 * s, 0.18 * s, 0.68 * s, 0.48 * s], fill=255)  # the head
    pen.polygon(_scaled([(0.33, 0.24), (0.36, 0.12), (0.43, 0.22)], s), fill=255)  # the ear tufts
    pen.polygon(_scaled([(0.67, 0.24), (0.64, 0.12), (0.57, 0.22)], s), fill=255)
    for cx in (0.42, 0.58):  # the eyes, hollow
        pen.ellipse([(cx - 0.06) * s, 0.27 * s, (cx + 0.06) * s, 0.39 * s], fill=0)
    pen.polygon(_scaled([(0.47, 0.38), (0.53, 0.38), (0.5, 0.45)], s), fill=0)  # the beak
    pen.rectangle([0.24 * s, 0.8 * s, 0.76 * s, 0.84 * s], fill=255)  # the branch it stands on


def _column(pen, s):
    pen.rectangle([0.3 * s, 0.16 * s, 0.7 * s, 0.22 * s], fill=255)  # the abacus
    pen.polygon(_scaled([(0.34, 0.22), (0.66, 0.22), (0.59, 0.28), (0.41, 0.28)], s), fill=255)
    pen.polygon(_scaled([(0.41, 0.28), (0.59, 0.28), (0.61, 0.76), (0.39, 0.76)], s), fill=255)  # the shaft
    for x in (0.45, 0.5, 0.55):  # flutes
        pen.line(_scaled([(x, 0.3), (x + (x - 0.5) * 0.1, 0.74)], s), fill=0, width=max(1, int(0.012 * s)))
    pen.rectangle([0.32 * s, 0.76 * s, 0.68 * s, 0.84 * s], fill=255)  # the base


def _torch(pen, s):
    pen.polygon(_scaled([(0.46, 0.84), (0.54, 0.84), (0.57, 0.5), (0.43, 0.5)], s), fill=255)
    pen.polygon(_scaled([(0.36, 0.42), (0.64, 0.42), (0.58, 0.5), (0.42, 0.5)], s), fill=255)
    flame = []
    for t in np.linspace(0, 2 * np.pi, 40):
        r = 0.13 + 0.025 * np.sin(4 * t)
        flame.append((0.5 + r * np.sin(t) * 0.85, min(0.41, 0.28 - r * np.cos(t) * 1.1)))
    pen.polygon(_scaled(flame, s), fill=255)
    pen.polygon(_scaled([(0.45, 0.26), (0.5, 0.08), (0.55, 0.26)], s), fill=255)


MOTIFS = {
    "wave": _wave,
    "lozenge": _lozenge,
    "key": _key,
    "temple": _temple,
    "cypress": _cypress,
    "amphora": _amphora,
    "owl": _owl,
    "column": _column,
    "torch": _torch,
}


def motif_mask(name, pixels, supersample=4):
    size = pixels * supersample
    canvas = Image.new("L", (size, size), 0)
    MOTIFS[name](ImageDraw.Draw(canvas), size)
    return np.asarray(canvas.resize((pixels, pixels), Image.LANCZOS), "f") / 255


def _half_turn_alike(picture):
    """The picture's top half, and beneath it the same half turned half round: exactly the same either way
    up, veins and all."""
    rows = picture.shape[0]
    top = picture[: rows // 2]
    return np.concatenate([top, np.rot90(top, 2, axes=(0, 1))], 0)


def tile_picture(tile, pixels):
    """Door tile `tile` (1 to 25), upright, as linear colour of `pixels` square."""
    row, column = (tile - 1) // 5, (tile - 1) % 5
    motif = DOOR_LAYOUT[row][column]
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels
    colours = stone(pixels, pixels, 200 + tile)
    mark = motif_mask(motif, pixels)
    # The row's two bands, across the whole door at the top and bottom of every tile.
    bands = np.zeros((pixels, pixels), "f")
    for centre in (0.06, 0.94):
        bands = np.maximum(bands, np.clip(1 - np.abs(yy - centre) / 0.025, 0, 1))
    height = 0.6 * bands - 0.9 * ndimage.gaussian_filter(mark, pixels / 160)
    height += 0.3 * np.clip(np.minimum.reduce([xx, yy, 1 - xx, 1 - yy]) / 0.03, 0, 1)  # the tile's bevel
    filling = TERRACOTTA if motif in ORNAMENTS else INLAY
    colours = patterns.blend(colours, filling, mark * 0.92)
    colours = patterns.blend(colours, np.array(MARBLE_HIGH) * 1.08, bands * 0.5)
    colours *= even_light(height * pixels / 40, 1.2)[..., None]
    if tile in HALF_TURN_ALIKE:
        colours = _half_turn_alike(colours)
    return colours


def door_picture(pixels_per_tile):
    """The whole carving, 5 by 5 tiles, upright: the solved door."""
    rows = [
        np.concatenate([tile_picture(r * 5 + c + 1, pixels_per_tile) for c in range(5)], 1) for r in range(5)
    ]
    return np.concatenate(rows, 0)


def door_as_saved(pixels_per_tile, angles):
    """The carving with each tile turned clockwise by its saved angle (degrees): the door's miniature."""
    rows = []
    for r in range(5):
        row = []
        for c in range(5):
            tile = r * 5 + c + 1
            row.append(
                np.rot90(tile_picture(tile, pixels_per_tile), -(angles[tile - 1] // 90) % 4, axes=(0, 1))
            )
        rows.append(np.concatenate(row, 1))
    return np.concatenate(rows, 0)


# ---- the post's faces: eight carved heads, each its own plain shape
def _face_base(pen, s, outline):
    pen.polygon(_scaled(outline, s), fill=255)


def _eyes(pen, s, y, spread=0.12, size=0.05, fill=0):
    for cx in (0.5 - spread, 0.5 + spread):
        pen.ellipse([(cx - size) * s, (y - size * 0.7) * s, (cx + size) * s, (y + size * 0.7) * s], fill=fill)


def _mouth(pen, s, y, width, curve):
    t = np.linspace(-1, 1, 20)
    pen.line(
        _scaled([(0.5 + width * v, y + curve * (1 - v * v)) for v in t], s), fill=0, width=int(0.035 * s)
    )


def _sun_face(pen, s):
    for k in range(12):
        a = k * np.pi / 6
        pen.polygon(
            _scaled(
                [
                    (0.5 + 0.25 * np.cos(a - 0.2), 0.5 + 0.25 * np.sin(a - 0.2)),
                    (0.5 + 0.44 * np.cos(a), 0.5 + 0.44 * np.sin(a)),
                    (0.5 + 0.25 * np.cos(a + 0.2), 0.5 + 0.25 * np.sin(a + 0.2)),
                ],
                s,
            ),
            fill=255,
        )
    pen.ellipse([0.24 * s, 0.24 * s, 0.76 * s, 0.76 * s], fill=255)
    _eyes(pen, s, 0.44)
    _mouth(pen, s, 0.58, 0.1, 0.05)


def _moon_face(pen, s):
    pen.ellipse([0.18 * s, 0.14 * s, 0.82 * s, 0.86 * s], fill=255)
    pen.ellipse([0.36 * s, 0.08 * s, 0.98 * s, 0.8 * s], fill=0)  # a crescent, its face looking left
    pen.ellipse([0.28 * s, 0.4 * s, 0.36 * s, 0.46 * s], fill=0)
    pen.polygon(_scaled([(0.2, 0.5), (0.26, 0.58), (0.3, 0.52)], s), fill=0)


def _bearded_face(pen, s):
    _face_base(
        pen, s, [(0.3, 0.2), (0.7, 0.2), (0.74, 0.5), (0.66, 0.88), (0.5, 0.94), (0.34, 0.88), (0.26, 0.5)]
    )
    _eyes(pen, s, 0.38)
    for k in range(5):  # the beard's curls
        x = 0.34 + k * 0.08
        pen.ellipse([(x - 0.03) * s, 0.62 * s, (x + 0.03) * s, 0.7 * s], fill=0)
    _mouth(pen, s, 0.55, 0.08, 0.0)


def _helmet_face(pen, s):
    # A crested warrior's helmet: the crest's fan over a round dome, cheek guards, a T of eye slits and nose.
    pen.chord([0.18 * s, 0.02 * s, 0.82 * s, 0.34 * s], 180, 360, fill=255)  # the crest
    pen.ellipse([0.26 * s, 0.14 * s, 0.74 * s, 0.62 * s], fill=255)  # the dome
    guards = [
        (0.26, 0.38),
        (0.74, 0.38),
        (0.72, 0.86),
        (0.57, 0.9),
        (0.55, 0.66),
        (0.45, 0.66),
        (0.43, 0.9),
        (0.28, 0.86),
    ]
    pen.polygon(_scaled(guards, s), fill=255)
    pen.rectangle([0.31 * s, 0.44 * s, 0.69 * s, 0.51 * s], fill=0)  # the eye slits
    pen.rectangle([0.47 * s, 0.42 * s, 0.53 * s, 0.64 * s], fill=255)  # the nose guard
    pen.line(_scaled([(0.3, 0.18), (0.7, 0.18)], s), fill=0, width=max(1, int(0.015 * s)))  # the crest's seat


def _laughing_mask(pen, s):
    pen.ellipse([0.2 * s, 0.12 * s, 0.8 * s, 0.88 * s], fill=255)
    for cx in (0.38, 0.62):  # eyes narrowed with laughter
        pen.chord([(cx - 0.09) * s, 0.3 * s, (cx + 0.09) * s, 0.48 * s], 180, 360, fill=0)
    pen.chord([0.3 * s, 0.46 * s, 0.7 * s, 0.78 * s], 0, 180, fill=0)  # the grin


def _weeping_mask(pen, s):
    pen.ellipse([0.2 * s, 0.12 * s, 0.8 * s, 0.88 * s], fill=255)
    for cx, lean in ((0.38, -1), (0.62, 1)):  # brows drawn up in grief
        pen.polygon(
            _scaled([(cx - 0.09, 0.4), (cx + 0.09, 0.4 + lean * 0.04), (cx, 0.34 - lean * 0.02)], s), fill=0
        )
    pen.chord([0.34 * s, 0.62 * s, 0.66 * s, 0.86 * s], 180, 360, fill=0)  # the mouth turned down


def _lion_face(pen, s):
    for k in range(16):  # the mane
        a = k * np.pi / 8
        pen.ellipse(
            [
                (0.5 + 0.33 * np.cos(a) - 0.1) * s,
                (0.5 + 0.33 * np.sin(a) - 0.1) * s,
                (0.5 + 0.33 * np.cos(a) + 0.1) * s,
                (0.5 + 0.33 * np.sin(a) + 0.1) * s,
            ],
            fill=255,
        )
    pen.ellipse([0.27 * s, 0.25 * s, 0.73 * s, 0.75 * s], fill=0)
    pen.ellipse([0.3 * s, 0.28 * s, 0.7 * s, 0.72 * s], fill=255)
    _eyes(pen, s, 0.43, 0.1, 0.04)
    pen.polygon(_scaled([(0.44, 0.54), (0.56, 0.54), (0.5, 0.62)], s), fill=0)
    pen.line(_scaled([(0.5, 0.62), (0.42, 0.67)], s), fill=0, width=int(0.025 * s))
    pen.line(_scaled([(0.5, 0.62), (0.58, 0.67)], s), fill=0, width=int(0.025 * s))


def _gorgon_face(pen, s):
    for k in range(9):  # snakes for hair, curling out
        a = np.pi + k * np.pi / 8
        start = (0.5 + 0.22 * np.cos(a), 0.45 + 0.22 * np.sin(a))
        points = [
            (
                start[0] + 0.18 * v * np.cos(a + 0.8 * np.sin(5 * v)),
                start[1] + 0.18 * v * np.sin(a + 0.8 * np.sin(5 * v)),
            )
            for v in np.linspace(0, 1, 12)
        ]
        pen.line(_scaled(points, s), fill=255, width=int(0.04 * s), joint="curve")
    pen.ellipse([0.28 * s, 0.26 * s, 0.72 * s, 0.84 * s], fill=255)
    _eyes(pen, s, 0.46, 0.1, 0.055)
    pen.rectangle([0.4 * s, 0.66 * s, 0.6 * s, 0.7 * s], fill=0)  # a grim straight mouth
    for x in (0.44, 0.5, 0.56):  # its teeth
        pen.rectangle([(x - 0.012) * s, 0.66 * s, (x + 0.012) * s, 0.73 * s], fill=0)


POST_FACES = {
    1: _sun_face,
    2: _moon_face,
    3: _bearded_face,
    4: _helmet_face,
    5: _laughing_mask,
    6: _weeping_mask,
    7: _lion_face,
    8: _gorgon_face,
}


def face_mask(face, pixels, supersample=4):
    size = pixels * supersample
    canvas = Image.new("L", (size, size), 0)
    POST_FACES[face](ImageDraw.Draw(canvas), size)
    return np.asarray(canvas.resize((pixels, pixels), Image.LANCZOS), "f") / 255


def face_picture(face, pixels):
    """Post face `face` (1 to 8), carved in relief on a warm marble tile, linear colour: the raised head
    gilded a little where it stands out, its hollows dark."""
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels
    colours = stone(pixels, pixels, 300 + face, (0.42, 0.33, 0.24), (0.66, 0.56, 0.44))
    head = face_mask(face, pixels)
    raised = ndimage.gaussian_filter(head, pixels / 90)
    height = 1.2 * raised + 0.3 * np.clip(np.minimum.reduce([xx, yy, 1 - xx, 1 - yy]) / 0.05, 0, 1)
    gilt = patterns.blend(np.array((0.55, 0.36, 0.12)), np.array((0.85, 0.62, 0.26)), raised)
    colours = patterns.blend(colours * 0.55, gilt, head)
    return colours * even_light(height * pixels / 30, 1.0)[..., None]


def blank_tile(pixels, seed=0):
    """A post tile face down: plain marble with a bevel, linear colour."""
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels
    colours = stone(pixels, pixels, 400 + seed, (0.5, 0.41, 0.31), (0.72, 0.63, 0.5))
    height = 0.3 * np.clip(np.minimum.reduce([xx, yy, 1 - xx, 1 - yy]) / 0.05, 0, 1)
    return colours * even_light(height * pixels / 30, 1.0)[..., None]


# ---- a picture on a model
def picture_material(colours, height=None, roughness=0.6, strength=0.01):
    """A stone whose colour (linear) and relief come from pictures, mapped over a `sheet` or `disc`."""
    import bpy

    from kit.materials import Nodes, image

    material = bpy.data.materials.new("carving")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colour = nodes("TexImage", {0: where}, image=image(colours))
    inputs = {"Base Color": colour, "Roughness": roughness, "Specular": 0.35}
    if height is not None:
        rise = nodes("TexImage", {0: where}, image=image(np.dstack([height] * 3)))
        inputs["Normal"] = nodes("Bump", {"Height": rise, "Distance": strength, "Strength": 1})
    nodes("OutputMaterial", {0: nodes("BsdfPrincipled", inputs)})
    return material


def temple_disc(number, radius=0.11, thickness=0.02):
    """Brass disc `number` of the temple door as a model, its face (the temple discs' own design) facing -y,
    centred on the origin: a thin slab with a bronze rim."""
    from kit import materials
    from kit.props import temple_discs
    from kit.shapes import disc, lathe

    face = temple_discs.disc_picture(number, 512)
    colours = face[..., :3]
    disc(radius, picture_material(colours, roughness=0.45))
    # The rim and back end a little behind the face, so that the two never lie in one plane.
    back = thickness * 0.85
    lathe([radius, 0, radius, back, 0, back], materials.brass(), (0, thickness, 0), tilt=90, sides=64)


def meander(u, v, period):
    """A running key band's mask over band coordinates: `u` along it, `v` across it from 0 to 1."""
    cell = np.mod(u / period, 1.0)
    stroke = 0.16
    inside = (v > stroke) & (v < 1 - stroke)
    hook = ((cell < stroke) & (v < 0.75)) | (
        (cell > 0.5 - stroke / 2) & (cell < 0.5 + stroke / 2) & (v > 0.25)
    )
    rails = (v < stroke) | (v > 1 - stroke)
    spur = ((v > 0.42) & (v < 0.58) & (cell > 0.18) & (cell < 0.5)) | (
        (v > 0.25) & (v < 0.75) & (cell > 0.74)
    )
    return rails | (inside & (hook | spur))
