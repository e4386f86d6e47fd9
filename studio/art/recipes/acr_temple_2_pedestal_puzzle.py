"""The tile medallion on the lintel of temple 2's shrine, face on: a round marble slab, recessed in a raised
marble frame behind a gilt bronze bead, with seven round marble tiles set in it, six on a ring and one in
the middle, between bronze rosettes on the lintel's face, under its cornice.

One gilded carving runs across the whole slab, tiles and surround alike (`kit/props/acr_temple2.py`): a sun
in the middle tile, six broad rays out through the ring tiles to the rim, six thin rays between them through
the gaps, and a halo through every ring tile's middle. So a ring tile's ray shows where it belongs (it must
meet the groove that carries it on beyond the tile) and its arc of the halo which way it curves.

The tiles are models that stand a little proud of the slab in dark sockets, each rendered at its own place
and cut out alone, then given the same soft shadow as every other. The light is the shrine's: a broad warm
glow from the front, the gold shaft from the roof above and a torch far off at the right, all far enough
that a tile looks the same wherever it lies.
"""

import functools

import numpy as np
from PIL import Image
from scipy import ndimage

from kit import materials
from kit.lights import light
from kit.materials import Nodes, image
from kit.output import Shoot, centred_cutout
from kit.props import acr_temple2 as temple
from kit.props import acr_trail2 as carving
from kit.props import acropolis
from kit.recipe import job
from kit.shapes import box, disc, lathe
from kit.view import at, camera
from kit.world import placed

CENTRE = temple.CENTRE
PLACES = temple.PLACES
TILE_RADIUS = temple.TILE_RADIUS
SOCKET_RADIUS = temple.SOCKET_RADIUS
SLAB_RADIUS = temple.SLAB_RADIUS
MEDALLION = 0.19  # metres across the slab's radius, as the room's shrine carries it
DEPTH = MEDALLION * 760 / SLAB_RADIUS  # the lintel's face, metres from the eye
UNIT = DEPTH / 760  # metres per content unit on that face
TEXTURE = 2.0  # texture pixels per content unit
BEVEL = 3  # units of chamfer round a tile's face
SHADOW_MARGIN = 12  # units of soft shadow round a tile's picture
PROUD = 4  # units a tile's face stands in front of the slab
GILT = np.array((0.92, 0.66, 0.28))
SOCKET_FLOOR = np.array((0.07, 0.055, 0.04))


def carving_pictures():
    """The slab's face over the whole screen, at TEXTURE pixels a unit: linear colour, where it is gilt, and
    its height (the gilded grooves cut in)."""
    k = TEXTURE
    width, height = int(round(1024 * k)), int(round(768 * k))
    mask = temple.drawing(k)
    marble = carving.stone(height, width, 217, (0.4, 0.32, 0.23), (0.66, 0.55, 0.41), 1.3)
    # Gold leaf is worn on the raised edges of the grooves and darker in their depths.
    rng = np.random.default_rng(5)
    wear = 0.85 + 0.15 * rng.random((height, width))
    colours = marble * (1 - mask[..., None]) + GILT * (mask * wear)[..., None]
    return colours, mask, 1 - mask


def with_sockets(colours, gilt, height):
    """The slab as it shows with every tile lifted out: seven dark plain sockets."""
    k = TEXTURE
    yy, xx = (np.mgrid[0 : colours.shape[0], 0 : colours.shape[1]] + 0.5) / k
    colours, gilt, height = colours.copy(), gilt.copy(), height.copy()
    for place in PLACES:
        d = np.hypot(xx - place[0], yy - place[1])
        hole = np.clip(SOCKET_RADIUS + 0.5 - d, 0, 1)
        colours = colours * (1 - hole[..., None]) + SOCKET_FLOOR * hole[..., None]
        gilt *= 1 - hole
        height = height * (1 - hole) - 0.5 * hole
    return colours, gilt, height


def square(picture, centre, half):
    """The square of a whole-screen texture round a point, `half` units each way."""
    k = TEXTURE
    x0, y0 = int(round((centre[0] - half) * k)), int(round((centre[1] - half) * k))
    side = int(round(2 * half * k))
    return picture[y0 : y0 + side, x0 : x0 + side]


def inlay_material(colours, gilt, height, strength=0.002):
    """Marble with gold leaf laid in its grooves: the gilt parts metal, the rest polished stone."""
    import bpy

    material = bpy.data.materials.new("inlay")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colour = nodes("TexImage", {0: where}, image=image(colours))
    metal = nodes("TexImage", {0: where}, image=image(np.dstack([gilt] * 3)))
    rough = nodes("MapRange", {0: metal, 1: 0, 2: 1, 3: 0.45, 4: 0.3})
    rise = nodes("TexImage", {0: where}, image=image(np.dstack([np.clip(height, 0, 1)] * 3)))
    bump = nodes("Bump", {"Height": rise, "Distance": strength, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled",
        {"Base Color": colour, "Metallic": metal, "Roughness": rough, "Specular": 0.4, "Normal": bump},
    )
    nodes("OutputMaterial", {0: shader})
    return material


def face_point(x, y, nearer=0.0):
    """The world point seen at screen (x, y), `nearer` units in front of the lintel's face."""
    return at(x, y, y=DEPTH - nearer * UNIT)


def shrink(nearer):
    """How much smaller a model `nearer` units in front of the face is made, so that it looks its size."""
    return (DEPTH - nearer * UNIT) / DEPTH


def bead(radius, width, rise):
    """A half-round moulding round the origin, `radius` units to its middle, facing the eye."""
    t = np.linspace(0, np.pi, 13)
    profile = np.ravel(np.c_[(radius + width * np.cos(t)) * UNIT, rise * np.sin(t) * UNIT])
    return profile


def lintel(marble, bronze):
    """The lintel's face round the medallion, its cornice above, the posts' heads and the dark wall below."""
    cx, _, cz = face_point(*CENTRE)
    top, bottom = cz + 0.24, cz - 0.24
    box(cx - 0.4, cx + 0.4, DEPTH, DEPTH + 0.6, bottom, top, marble, 0.012)
    box(cx - 0.44, cx + 0.44, DEPTH - 0.03, DEPTH + 0.63, top, top + 0.06, marble, 0.01)
    box(cx - 0.42, cx + 0.42, DEPTH - 0.012, DEPTH + 0.6, top - 0.018, top, marble, 0.004)
    for side in (-1, 1):
        box(cx + side * 0.3 - 0.05, cx + side * 0.3 + 0.05, DEPTH + 0.05, DEPTH + 0.15, bottom - 0.7, bottom,
            marble, 0.01)  # fmt: skip
        # A bronze rosette each side of the medallion: a boss in a ring of petals.
        with placed((cx + side * 0.31, DEPTH, cz), tilt=90, seed=f"rosette {side}"):
            lathe([0.045, 0, 0.046, 0.004, 0.04, 0.008, 0.03, 0.009, 0.02, 0.016, 0.008, 0.02, 0.001, 0.021],
                  bronze, sides=48, smooth=1, flutes=(12, 0.12))  # fmt: skip
    box(cx - 2, cx + 2, DEPTH + 1.2, DEPTH + 1.4, bottom - 1.5, top + 1, acropolis.temple_masonry(), 0.0)


def medallion(marble, slab_material):
    """The raised marble frame, the gilt bead and the recessed slab with its sockets."""
    gilt = materials.gilt()
    with placed(face_point(*CENTRE), tilt=90, seed="frame"):
        r0 = SLAB_RADIUS + 10
        steps = [(r0 + 52, 0), (r0 + 50, 6), (r0 + 40, 9), (r0 + 30, 15), (r0 + 20, 15), (r0 + 12, 12),
                 (r0, 10), (r0, 6)]  # fmt: skip
        lathe(np.ravel(steps) * UNIT, marble, sides=160)
        lathe(bead(SLAB_RADIUS + 5, 6, 9), gilt, sides=160)
        lathe(bead(r0 + 52, 3, 4), gilt, sides=160)
    # Twelve gilt studs round the frame, one over each ray.
    for stud in range(12):
        a = np.radians(stud * 30)
        x, y = CENTRE[0] + (SLAB_RADIUS + 47) * np.sin(a), CENTRE[1] - (SLAB_RADIUS + 47) * np.cos(a)
        with placed(face_point(x, y, nearer=12), tilt=90, seed=f"stud {stud}"):
            lathe(np.array([7, -4, 7, 0, 6, 2, 3.5, 4.5, 0.1, 5.2]) * UNIT, gilt, sides=32, smooth=1)
    with placed(face_point(*CENTRE, nearer=6), scale=shrink(6)):
        disc((SLAB_RADIUS + 12) * UNIT, slab_material, rings=64, sides=192)


def tile(number, material):
    """Tile `number` at its own place: a marble drum, its face chamfered, standing proud of the slab."""
    place = PLACES[number - 1]
    nearer = 6 + PROUD
    with placed(face_point(*place, nearer=nearer), scale=shrink(nearer), seed=f"tile {number}") as made:
        disc((TILE_RADIUS - BEVEL) * UNIT, material, rings=32, sides=128)
        with placed(tilt=90):
            r = TILE_RADIUS
            side = [
                (r - 1, -12),
                (r, -10),
                (r, -BEVEL * 0.8),
                (r - BEVEL * 0.35, -BEVEL * 0.2),
                (r - BEVEL, 0),
            ]
            lathe(np.ravel(side) * UNIT, tile_stone(), sides=128)
    return made


def close_marble():
    """The shrine's marble seen from a hand's breadth: the room's veined cream, its figure finer."""
    veins = [
        (0.64, 0.57, 0.46),
        (0.72, 0.65, 0.53),
        (0.67, 0.6, 0.49),
        (0.55, 0.49, 0.39),
        (0.73, 0.67, 0.55),
    ]
    return materials.surface(veins, 0.45, (9, 9, 14), 6, 0.0006, worn=True)


@functools.cache
def tile_stone():
    """The plain marble of a tile's chamfer and side."""
    return materials.surface([(0.42, 0.34, 0.25), (0.6, 0.5, 0.37)], 0.45, 40, 2)


def build():
    camera((0, 0, 0), turn=0, focal=760, horizon=384)
    acropolis.torchlit_sky()
    marble = close_marble()
    bronze = acropolis.bronze()
    colours, gilt, height = carving_pictures()
    slab_colours, slab_gilt, slab_height = with_sockets(colours, gilt, height)
    half = SLAB_RADIUS + 12
    slab_material = inlay_material(*(square(p, CENTRE, half) for p in (slab_colours, slab_gilt, slab_height)))
    lintel(marble, bronze)
    medallion(marble, slab_material)
    tiles = []
    for number, place in enumerate(PLACES, start=1):
        face = inlay_material(*(square(p, place, TILE_RADIUS - BEVEL) for p in (colours, gilt, height)))
        tiles.append(tile(number, face))
    # The shrine's light: a broad warm glow from before the shrine, which the gold mirrors; the shaft of
    # sun from the roof, grazing down the lintel; a torch far off at the right.
    cx, _, cz = face_point(*CENTRE)
    light((cx, -0.45, cz + 0.2), 7, (1.0, 0.74, 0.48), 1.2, (cx, DEPTH, cz))
    light((cx + 0.1, DEPTH - 0.3, cz + 1.6), 45, acropolis.SUN, 0.5, (cx, DEPTH, cz))
    light((cx + 2.5, -0.6, cz + 0.3), 18, acropolis.TORCH, 0.2)
    return tiles


def dusk_round(picture, k):
    """The lintel fading into the shrine's shade away from the medallion. The light over the tiles is left
    as it is, so that a tile laid anywhere matches what lies round it."""
    yy, xx = (np.mgrid[0 : picture.shape[0], 0 : picture.shape[1]] + 0.5) / k
    out = np.hypot(xx - CENTRE[0], yy - CENTRE[1]) - (SLAB_RADIUS + 70)
    shade = 1 - 0.55 * np.clip(out / 400, 0, 1) ** 1.2
    return (picture * shade[..., None]).round().clip(0, 255).astype("u1")


def with_shadow(tile, k):
    """A tile's cut-out on a square that holds its shadow: the same soft shadow, a little below it, for
    every tile, black under the shadow alone, so that a tile carries nothing of the place it was shot at."""
    half = int(np.ceil((TILE_RADIUS + SHADOW_MARGIN) * k))
    out = np.zeros((2 * half, 2 * half, 4), "f")
    h, w = tile.shape[:2]
    top, left = half - h // 2, half - w // 2
    out[top : top + h, left : left + w] = tile
    yy, xx = (np.mgrid[0 : 2 * half, 0 : 2 * half] + 0.5 - half) / k
    cover = out[..., 3] / 255 * (np.hypot(xx, yy) < TILE_RADIUS + 1)
    shadow = 0.55 * ndimage.gaussian_filter(np.clip(TILE_RADIUS + 1 - np.hypot(xx, yy - 3), 0, 1), 3 * k)
    alpha = cover + shadow * (1 - cover)
    colour = out[..., :3] * (cover / np.maximum(alpha, 1e-6))[..., None]
    return np.dstack([colour, alpha * 255]).round().clip(0, 255).astype("u1")


def glow_picture(k):
    """A warm ring of light round a chosen tile."""
    half = TILE_RADIUS + 18
    size = int(round(2 * half * k))
    yy, xx = (np.mgrid[0:size, 0:size] + 0.5) / k - half
    d = np.hypot(xx, yy)
    ring = np.exp(-(((d - TILE_RADIUS - 3) / 6) ** 2))
    colour = np.zeros((size, size, 3), "f") + (1.0, 0.8, 0.4)
    return np.dstack([carving.srgb(colour), (np.clip(ring, 0, 1) * 255 + 0.5).astype("u1")])


@job
def pedestal():
    """The medallion with its sockets empty, each tile cut out at its own place with its shadow, and the
    glow."""
    tiles = build()
    shoot = Shoot("acr_temple_2_pedestal_puzzle", samples=16, **acropolis.TORCH_LOOK)
    k = shoot.output.pixels_per_unit
    name = "images/scenes/scene_acr_temple_2_pedestal_puzzle.jpg"
    base = shoot.background(name, hide=tiles)
    shoot.output.save(name, dusk_round(base.picture, k))
    for number, (made, place) in enumerate(zip(tiles, PLACES), start=1):
        name = f"images/puzzles/acr_temple_2_pedestal/{number}.png"
        centred_cutout(shoot, name, place, [made], over=base, reach=20, shadow=False)
        made.hide()
        shoot.output.save(
            name, with_shadow(np.asarray(Image.open(shoot.output.path(name)).convert("RGBA")), k)
        )
    shoot.output.save(
        "images/puzzles/acr_temple_2_pedestal/tile_glow.png", glow_picture(shoot.output.pixels_per_unit)
    )
    shoot.write_places()
