"""The lab hall's wall puzzle as built things: glazed ceramic tiles with pillowed edges in their three glaze
colours and the three symbol tiles, brass jewel lamps that glow green when lit, and the levers beside them.

The symbols are the hall's own (`lab_hall.draw_symbol`): a ring, a triangle, a four-pointed star, told apart
by shape. A tile's face (colour, relief and how glossy each spot is) is drawn in 2D from its kind alone, so
the seven tiles of a kind and the hall's far view of them all agree.

Everything faces -y about its own centre, in metres; `pitch` is the distance between slot centres.
"""

import functools
import zlib
from math import cos, pi, radians, sin

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from kit import materials as finish
from kit.props import lab
from kit.props.lab_hall import draw_symbol
from kit.shapes import ball, box, grid, lathe
from kit.world import placed

# Glazes in linear light: amber, copper red and slate for the plain tiles; cream enamel for the symbol tiles,
# their symbols sunk and filled with near-black glaze.
GLAZES = {"1": (0.42, 0.21, 0.03), "2": (0.3, 0.07, 0.032), "3": (0.03, 0.038, 0.042)}
CREAM = (0.6, 0.57, 0.46)
SYMBOL_GLAZE = (0.008, 0.01, 0.012)
BISCUIT = (0.42, 0.3, 0.2)  # the fired clay where the glaze has chipped
TILE_SHARE = 0.95  # a tile's side as a share of the pitch: a thin rail shows between neighbours
LAMP_GREEN = (0.3, 1.0, 0.55)


def _noise(rng, pixels, blur):
    field = ndimage.gaussian_filter(rng.random((pixels, pixels)), blur, mode="wrap")
    return (field - field.mean()) / (field.std() + 1e-6)


def symbol_mask(kind, pixels):
    """Where a symbol tile's symbol is sunk (0 to 1); nothing on a plain tile."""
    if not kind.startswith("sym"):
        return np.zeros((pixels, pixels))
    mask = Image.new("L", (pixels * 4, pixels * 4), 0)
    draw_symbol(ImageDraw.Draw(mask), int(kind[-1]), pixels * 4, scale=0.33)
    return np.asarray(mask.resize((pixels, pixels), Image.LANCZOS), "f") / 255


def tile_face(kind, pixels=256):
    """A tile's face as (colour, height, roughness), each `pixels` square, colour in linear light, row 0 at
    the top: the glaze pooled and faintly crazed, broken paler along the rim, a few small chips to the clay at
    its corners; a symbol tile's symbol sunk into the enamel and filled dark."""
    # crc32, not hash(): a string's hash changes from run to run, and so would the tiles
    rng = np.random.default_rng(zlib.crc32(kind.encode()))
    yy, xx = np.mgrid[0:pixels, 0:pixels] / (pixels - 1)
    edge = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy])
    symbol = kind.startswith("sym")
    glaze = np.array(CREAM if symbol else GLAZES[kind])
    pooling = _noise(rng, pixels, pixels / 10)
    colour = glaze * (1 + 0.1 * pooling)[..., None]
    # the glaze runs thin over the rolled rim and shows paler there
    rim = np.clip(1 - edge / 0.07, 0, 1)
    colour = colour * (1 - 0.35 * rim[..., None]) + np.array(BISCUIT) * 0.35 * rim[..., None] * 0.6
    # fine crazing, darkened by the damp
    cells = ndimage.gaussian_filter(rng.random((pixels // 2, pixels // 2)), 1.2)
    crackle = ndimage.morphological_gradient((cells > np.median(cells)).astype("f"), size=2)
    crackle = np.asarray(Image.fromarray((crackle * 255).astype("u1")).resize((pixels, pixels)), "f") / 255
    colour = colour * (1 - (0.1 if symbol else 0.16) * crackle)[..., None]
    # chips: the glaze knocked off to the clay at two corners
    chips = np.zeros((pixels, pixels))
    for cx, cy in rng.permutation([(0, 0), (1, 0), (0, 1), (1, 1)])[:2]:
        distance = np.hypot(xx - cx, yy - cy)
        ragged = 0.035 + 0.012 * _noise(rng, pixels, pixels / 60)
        chips = np.maximum(chips, np.clip((ragged - distance) / 0.008, 0, 1))
    colour = colour * (1 - chips[..., None]) + np.array(BISCUIT) * chips[..., None]
    # the symbol, sunk and filled with dark glaze
    sunk = symbol_mask(kind, pixels)
    colour = colour * (1 - sunk[..., None]) + np.array(SYMBOL_GLAZE) * sunk[..., None]
    height = 0.15 * ndimage.gaussian_filter(pooling, 2) * 0.2 - 0.6 * ndimage.gaussian_filter(sunk, 1.0)
    height = height - 0.5 * chips - 0.05 * crackle
    roughness = 0.1 + 0.04 * (pooling > 1) + 0.6 * chips + 0.1 * crackle
    return np.clip(colour, 0, 1), height, np.clip(roughness, 0, 1)


@functools.cache
def glaze(kind, pixels=256):
    """The tile's face as a material, one per kind: its colours, its relief as bump and its glaze's gloss."""
    import bpy

    colour, height, roughness = tile_face(kind, pixels)
    material = bpy.data.materials.new(f"glaze {kind}")
    nodes = finish.Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colours = nodes("TexImage", {0: where}, image=finish.image(colour))
    rise = nodes("TexImage", {0: where}, image=finish.image(np.dstack([height * 0.5 + 0.5] * 3)))
    gloss = nodes("TexImage", {0: where}, image=finish.image(np.dstack([roughness] * 3)))
    bump = nodes("Bump", {"Height": rise, "Distance": 0.0012, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled",
        {
            "Base Color": colours,
            "Roughness": gloss,
            "Specular": 0.6,
            "Clearcoat": 0.5,
            "Clearcoat Roughness": 0.06,
            "Normal": bump,
        },
    )
    nodes("OutputMaterial", {0: shader})
    return material


def tile(kind, pitch, thickness=0.007, across=28):
    """A glazed tile centred at the origin, its face at y = -thickness, its edges rolled back towards the
    board: a grid dense at the rim so the roll is smooth, its picture spread across the whole face."""
    side = pitch * TILE_SHARE
    steps = 0.5 - 0.5 * np.cos(np.linspace(0, pi, across + 1))  # dense at both rims
    u, v = np.meshgrid(steps, steps)  # v runs up the tile
    edge = np.minimum.reduce([u, v, 1 - u, 1 - v]) * side
    roll = 0.0042
    depth = thickness - roll * (1 - np.sqrt(np.clip(edge / roll, 0, 1) * (2 - np.clip(edge / roll, 0, 1))))
    points = np.dstack([(u - 0.5) * side, -depth, (v - 0.5) * side])
    pattern = np.dstack([u, v, np.zeros_like(u)]).reshape(-1, 3)
    with placed() as made:
        grid(points, glaze(kind), pattern=pattern, smooth_angle=80)
        inset = side * 0.48
        box(-inset, inset, -thickness + 0.002, 0.0, -inset, inset, finish.surface((0.05, 0.04, 0.03), 0.9), 0)
    return made


def lever(pitch, thrown, seed="lever"):
    """A panel lever at the origin: a dark iron mount with brass cheeks either side of its slot and a brass
    pivot, the steel arm standing out of the slot with a red knob; `thrown` turns it down. Returns the mount
    and the arm."""
    p = pitch
    with placed(seed=seed) as mount:
        box(-0.3 * p, 0.3 * p, -0.006, 0.0, -0.6 * p, 0.6 * p, lab.hull_iron(), 0.003)
        for side in (-1, 1):
            x = side * 0.12 * p
            box(x - 0.055 * p, x + 0.055 * p, -0.011, -0.004, -0.5 * p, 0.5 * p, lab.bright_brass(), 0.0015)
        slot = finish.surface((0.008, 0.008, 0.008), 0.8)
        box(-0.065 * p, 0.065 * p, -0.0068, -0.0055, -0.48 * p, 0.48 * p, slot, 0)
        lab.rivets([(x * p, -0.006, z * p) for x in (-0.22, 0.22) for z in (-0.52, 0.52)], 0.0024)
        with placed((0, -0.01, 0), roll=90):  # the pivot's axle, across the slot
            axle = [0.0, -0.14 * p, 0.1 * p, -0.14 * p, 0.1 * p, 0.14 * p, 0.0, 0.14 * p]
            lathe(axle, lab.bright_brass(), sides=20)
    # the arm leans out of the wall, up when ready and down when thrown
    lean = 130 if thrown else 50
    reach = 0.62 * p
    tip = (0, -0.01 - reach * sin(radians(lean)), reach * cos(radians(lean)))
    with placed(seed=f"{seed} arm") as arm:
        with placed((0, -0.01, 0), tilt=lean):
            lathe([0.045 * p, 0.0, 0.035 * p, reach], finish.steel(), sides=12)
        ball(tip, 0.16 * p, finish.surface((0.32, 0.025, 0.015), 0.25, specular=0.7))
    return mount, arm


@functools.cache
def lit_glass(strength=1.0):
    """The jewel lit from inside. It glows only to the eye: were it to light the plate round it, the lamp's
    picture would have to reach far across the panel to hold the spill."""
    import bpy

    material = bpy.data.materials.new("lit glass")
    nodes = finish.Nodes(material)
    # brightest where a facet faces the eye, deeper green towards the rim, and the glass's gloss over it
    facing = nodes("LayerWeight", {"Blend": 0.35}, output="Facing")
    colour = nodes.mix(facing, (0.3, 1.0, 0.45), (0.02, 0.42, 0.16))
    glow = nodes("AddShader", {0: nodes("Emission", {"Color": colour, "Strength": strength}),
                               1: nodes("BsdfGlossy", {"Color": (1, 1, 1), "Roughness": 0.04})})  # fmt: skip
    glass = nodes("BsdfPrincipled", {"Base Color": LAMP_GREEN, "Roughness": 0.05, "Specular": 1.0})
    seen = nodes("LightPath", output="Is Camera Ray")
    nodes("OutputMaterial", {0: nodes("MixShader", {0: seen, 1: glass, 2: glow})})
    return material


def lamp(pitch, seed="lamp"):
    """An indicator lamp at the origin: a turned brass bezel holding a faceted glass jewel. Returns the
    bezel, the jewel dark, and the jewel lit (hidden)."""
    p = pitch
    with placed(seed=seed) as bezel:
        with placed(tilt=90):  # the lathe's axis turned to face the room
            profile = [0.42 * p, 0.0, 0.42 * p, 0.004, 0.37 * p, 0.009, 0.31 * p, 0.01, 0.29 * p, 0.006]
            lathe(profile, lab.bright_brass(), sides=48, smooth=1)
        screws = [(0.365 * p * cos(t), -0.0082, 0.365 * p * sin(t)) for t in np.arange(4) * pi / 2 + pi / 4]
        lab.rivets(screws, 0.0018)
    jewel = [0.29 * p, 0.006, 0.28 * p, 0.011, 0.22 * p, 0.016, 0.12 * p, 0.019, 0.0, 0.0195]
    with placed(seed=f"{seed} dark") as dark:
        with placed(tilt=90):
            lathe(jewel, finish.surface((0.004, 0.03, 0.018), 0.04, specular=1.0), sides=10, smooth_angle=0)
    with placed(seed=f"{seed} lit") as lit:
        with placed(tilt=90):
            lathe(jewel, lit_glass(), sides=10, smooth_angle=0)
    lit.hide()
    return bezel, dark, lit
