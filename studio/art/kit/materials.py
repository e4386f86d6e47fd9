"""Materials: a small node-building helper, one general surface, and the named finishes rooms share.

Each named finish is made once per scene (cached) and seeded by its own name, so adding a finish never
changes another one's figure.
"""

import functools

import bpy
import numpy as np

from kit import patterns, world

BLACK, WHITE = (0, 0, 0), (1, 1, 1)


class Nodes:
    """Builds a node tree by calls: nodes("BsdfDiffuse", {"Color": other_output}) returns the new node's
    output."""

    def __init__(self, owner):
        owner.use_nodes = True
        self.tree = owner.node_tree
        self.tree.nodes.clear()

    def __call__(self, kind, inputs=None, output=0, prefix="ShaderNode", **properties):
        node = self.tree.nodes.new(prefix + kind)
        for name, value in properties.items():
            setattr(node, name, value)
        for name, value in (inputs or {}).items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[name])
            elif node.inputs[name].type == "RGBA" and len(value) == 3:
                node.inputs[name].default_value = (*value, 1)
            else:
                node.inputs[name].default_value = value
        return node.outputs[output] if node.outputs else node

    def ramp(self, factor, colours, start=0, end=1):
        """A colour ramp with `colours` spread evenly from `start` to `end`."""
        out = self("ValToRGB", {0: factor})
        stops = out.node.color_ramp.elements
        stops[0].position, stops[1].position = start, end
        for i in range(1, len(colours) - 1):
            stops.new(start + (end - start) * i / (len(colours) - 1))
        for stop, colour in zip(stops, colours):
            stop.color = (*colour, 1)
        return out

    def mix(self, factor, first, second, how="MIX"):
        return self("MixRGB", {0: factor, 1: first, 2: second}, blend_type=how)

    def math(self, operation, *values):
        return self("Math", dict(enumerate(values)), operation=operation)

    def noise(self, coordinates, scale, detail=3, roughness=0.65, **inputs):
        scales = scale if hasattr(scale, "__len__") else (scale,) * 3
        stretched = self("VectorMath", {0: coordinates, 1: scales}, operation="MULTIPLY")
        return self(
            "TexNoise", {"Vector": stretched, "Scale": 1, "Detail": detail, "Roughness": roughness, **inputs}
        )


def image(colours):
    """A Blender image from a colour array (floats in linear light, or 8-bit sRGB)."""
    colours = np.asarray(colours)
    if colours.dtype == np.uint8:
        colours = (colours / 255.0) ** 2.2
    height, width = colours.shape[:2]
    picture = bpy.data.images.new("pattern", width, height, float_buffer=True)
    picture.pixels.foreach_set(np.dstack([colours[::-1], np.ones((height, width))]).astype("f").ravel())
    return picture


def surface(
    colours=None,
    roughness=0.5,
    scale=8,
    detail=3,
    bump=0,
    metal=0,
    picture=None,
    tile=None,
    emit=0,
    leaf=0,
    specular=0.5,
    world_space=False,
    worn=False,
):
    """The general material.

    `colours`: one colour, or a list that a noise of `scale` (a number or x, y, z) runs through: the
    figure of wood, stone and leather. `picture`: a colour array, wrapped by the mesh's pattern
    coordinates, or repeated every `tile` = (width, height) metres across walls. `bump` raises the
    noise into relief; `worn` darkens creases and lightens edges; `leaf` lets light through.
    """
    material = bpy.data.materials.new("finish")
    nodes = Nodes(material)
    where = nodes("NewGeometry") if world_space else nodes("Attribute", output=1, attribute_name="P")
    extra = {}
    if picture is not None:
        if tile:
            position = nodes("SeparateXYZ", {0: nodes("NewGeometry")}).node.outputs
            across = nodes.math("DIVIDE", nodes.math("ADD", position[0], position[1]), tile[0])
            where = nodes("CombineXYZ", {0: across, 1: nodes.math("DIVIDE", position[2], tile[1])})
        colour = nodes("TexImage", {0: where}, image=image(picture))
    elif leaf:
        colour = nodes.ramp(nodes("SeparateXYZ", {0: where}), colours)
    elif isinstance(colours, list):
        figure = nodes.noise(where, scale, detail, 0.72 if detail > 3 else 0.62)
        colour = nodes.ramp(figure, colours, 0.3, 0.7)
        if bump:
            extra["Normal"] = nodes("Bump", {"Height": figure, "Distance": bump, "Strength": 0.8})
    else:
        colour = nodes("RGB")
        colour.default_value = (*colours, 1)
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    if worn:
        edges = nodes("NewGeometry", output="Pointiness")
        colour = nodes.mix(
            1,
            colour,
            nodes.ramp(edges, [(0.12, 0.11, 0.08), WHITE, (1.25, 1.25, 1.2)], 0.45, 0.55),
            "MULTIPLY",
        )
    if leaf:
        lit_through = nodes.mix(1, colour, (1.7, 1.6, 0.6), "MULTIPLY")
        shader = nodes(
            "MixShader",
            {0: leaf, 1: nodes("BsdfDiffuse", {0: colour}), 2: nodes("BsdfTranslucent", {0: lit_through})},
        )
    elif roughness >= 0.9 and not emit:
        shader = nodes("BsdfDiffuse", {0: colour, **extra})
    else:
        glow = {"Emission": colour, "Emission Strength": emit} if emit else {}
        shader = nodes(
            "BsdfPrincipled",
            {
                "Base Color": colour,
                "Roughness": roughness,
                "Metallic": metal,
                "Specular": specular,
                **glow,
                **extra,
            },
        )
    nodes("OutputMaterial", {0: shader})
    material.cycles.sample_as_light = False
    return material


def clear(index_of_refraction=1.5, tint=WHITE):
    """Glass or water; shadow rays pass through it, so a carafe casts a soft shadow instead of a black one."""
    material = bpy.data.materials.new("clear")
    nodes = Nodes(material)
    glass = nodes("BsdfGlass", {0: tint, "IOR": index_of_refraction, "Roughness": 0})
    see_through = nodes("BsdfTransparent", {0: (0.9, 0.92, 0.92)})
    shader = nodes("MixShader", {0: nodes("LightPath", output="Is Shadow Ray"), 1: glass, 2: see_through})
    nodes("OutputMaterial", {0: shader})
    return material


def finish(function):
    """Make a named finish once per scene, seeded by its name."""

    @functools.cache
    def made():
        with world.seeded(function.__name__):
            return function()

    made.__doc__ = function.__doc__
    return made


# ---- woods
@finish
def mahogany():
    """Deep red-brown, satin-polished: panelling, bookcases, doors."""
    return surface([(0.045, 0.017, 0.007), (0.125, 0.048, 0.017), (0.2, 0.088, 0.032)], 0.3, (1.6, 34, 34))


@finish
def oak():
    """Warm honey boards for floors."""
    return surface([(0.07, 0.03, 0.012), (0.2, 0.095, 0.035), (0.27, 0.14, 0.06)], 0.28, (1.8, 45, 45))


@finish
def pine():
    """Pale rough wood: crates, kindling, attic boards."""
    return surface([(0.16, 0.09, 0.04), (0.32, 0.2, 0.09), (0.4, 0.27, 0.13)], 0.6, (1.5, 28, 28), bump=0.002)


@finish
def bark():
    """Split logs: grey bark, pale ends."""
    return surface([(0.03, 0.025, 0.02), (0.09, 0.07, 0.05), (0.16, 0.12, 0.08)], 0.85, (3, 30, 30), 4, 0.01)


# ---- metals
@finish
def brass():
    return surface([(0.45, 0.27, 0.08), (0.85, 0.6, 0.24)], 0.28, 25, 1, metal=1)


@finish
def gilt():
    """Gold leaf on carved frames: rougher than brass, with relief."""
    return surface([(0.25, 0.14, 0.035), (0.8, 0.55, 0.18)], 0.38, 70, 1, 0.004, 1)


@finish
def iron():
    """Blackened cast iron: grates, firebacks, fenders' bars."""
    return surface([(0.012, 0.012, 0.012), (0.04, 0.036, 0.032)], 0.42, 40, 2, metal=0.6)


@finish
def steel():
    """Worn bright steel: handles, keys, tools."""
    return surface([(0.45, 0.44, 0.42), (0.75, 0.73, 0.7)], 0.25, 60, 2, 0.001, 1)


@finish
def silver():
    return surface((0.75, 0.72, 0.65), 0.22, metal=1)


# ---- stone, plaster, paper
@finish
def marble():
    """Veined white marble for mantels and columns."""
    veins = [(0.55, 0.48, 0.38), (0.6, 0.54, 0.44), (0.58, 0.52, 0.43), (0.54, 0.48, 0.39),
             (0.33, 0.28, 0.22), (0.58, 0.52, 0.42), (0.62, 0.56, 0.47), (0.55, 0.48, 0.38)]  # fmt: skip
    return surface(veins, 0.22, (1.3, 3, 3), 4)


@finish
def plaster():
    return surface((0.55, 0.48, 0.37), 0.9)


@finish
def paper():
    return surface([(0.55, 0.44, 0.28), (0.75, 0.68, 0.5)], 0.9, 12)


@finish
def brick():
    """Soot-darkened firebrick."""
    return surface([(0.012, 0.01, 0.008), (0.12, 0.05, 0.028)], 0.9, 9, 3, 0.01)


@finish
def ash():
    """Grey wood ash with charred flecks."""
    return surface(
        [(0.015, 0.014, 0.013), (0.1, 0.095, 0.09), (0.3, 0.29, 0.27)], 0.95, 45, 5, 0.006, world_space=True
    )


# ---- cloth and hide
@finish
def damask_paper():
    """Green damask wallpaper of the study and the office."""
    colours = patterns.wallpaper_colours((0.055, 0.095, 0.066), (0.16, 0.175, 0.085))
    return surface(picture=colours, tile=(0.36, 0.52), roughness=0.9)


@finish
def claret_paper():
    """Claret striped wallpaper with a faint figure: the library, halls and stairs."""
    figure = patterns.stripes(figure=patterns.damask())
    colours = patterns.wallpaper_colours((0.09, 0.018, 0.015), (0.2, 0.09, 0.04), figure, 0.05)
    return surface(picture=colours, tile=(0.5, 0.5), roughness=0.9)


@finish
def leather():
    """Oxblood buttoned leather, darker in the creases."""
    return surface(
        [(0.025, 0.007, 0.005), (0.115, 0.027, 0.014)], 0.47, 17, 5, 0.004, worn=True, specular=0.3
    )


@finish
def velvet():
    return surface([(0.1, 0.008, 0.01), (0.2, 0.02, 0.018)], 0.9, 9)


@finish
def bookcloth():
    """Cloth and calf of book bindings; each book's tint gives its colour."""
    return surface([(0.55, 0.55, 0.55), WHITE], 0.5, 30, 2, specular=0.25)


@finish
def rug():
    return surface(picture=patterns.carpet(), roughness=1)


# ---- china, glass, tiles, pictures
@finish
def china():
    """Blue and white porcelain."""
    return surface(
        picture=patterns.blend((0.7, 0.68, 0.6), (0.02, 0.05, 0.25), patterns.damask()), roughness=0.12
    )


@finish
def hearth_tiles():
    """Glazed green tiles with a gold figure, for fireplace cheeks and washstands."""
    return surface(
        picture=patterns.blend((0.015, 0.08, 0.07), (0.55, 0.42, 0.2), patterns.damask()),
        tile=(0.16, 0.16),
        roughness=0.15,
    )


@finish
def glass():
    return clear(1.5)


@finish
def water():
    return clear(1.33, (0.9, 0.97, 1))


@finish
def seascape_canvas():
    return surface(picture=patterns.seascape(), roughness=0.5, specular=0.15)


@finish
def landscape_canvas():
    return surface(picture=patterns.landscape(), roughness=0.5, specular=0.15)


# ---- light-giving
@finish
def wick_flame():
    """A candle flame; it gives no shadow of its own."""
    return surface((1, 0.62, 0.26), emit=5)


@finish
def wax():
    return surface((0.8, 0.68, 0.45), 0.4, emit=0.08)


@finish
def embers():
    """Charcoal whose cracks glow: the bed of a burning fire."""
    glowing = [(0.004, 0.003, 0.003), (0.005, 0.003, 0.002), (0.006, 0.003, 0.002), (0.01, 0.003, 0.002),
               (0.16, 0.016, 0.002), (1, 0.2, 0.02)]  # fmt: skip
    return surface(glowing, 0.8, 22, 3, emit=2.5, specular=0, world_space=True)


@finish
def charcoal():
    """Burnt-out embers: black, with a faint glow left in the cracks."""
    cold = [(0.006, 0.005, 0.005), (0.012, 0.011, 0.01), (0.02, 0.018, 0.016), (0.03, 0.02, 0.015),
            (0.05, 0.012, 0.004)]  # fmt: skip
    return surface(cold, 0.85, 22, 3, emit=0.4, specular=0.1, world_space=True)


@finish
def fern():
    return surface([(0.02, 0.06, 0.012), (0.08, 0.17, 0.03)], leaf=0.2)


def glowing_shade(colours, strength=1.1):
    """A lamp shade lit from inside: dark silk seen from without, glowing by the picture where the lamp shines
    through."""
    material = surface(picture=colours, emit=strength, roughness=0.2, specular=0.2)
    nodes = material.node_tree
    principled = nodes.nodes["Principled BSDF"]
    nodes.links.remove(principled.inputs["Base Color"].links[0])
    principled.inputs["Base Color"].default_value = (0.02, 0.01, 0, 1)
    return material


# ---- outdoors: ground, stone, timber and water in sunlight
def pebbles(colours, size=0.04, roughness=0.9, bump=0.02, grout=(0.06, 0.05, 0.04)):
    """Loose stones of one size in a darker bed, each stone its own shade: gravel paths, shingle, cobbles.

    World-space cells of `size` metres; the stones bulge by `bump`.
    """
    material = bpy.data.materials.new("pebbles")
    nodes = Nodes(material)
    where = nodes("NewGeometry")
    scaled = nodes("VectorMath", {0: where, 1: (1 / size,) * 3}, operation="MULTIPLY")
    cells = nodes("TexVoronoi", {"Vector": scaled, "Scale": 1, "Randomness": 0.9}, output=1)
    edge = nodes("TexVoronoi", {"Vector": scaled, "Scale": 1, "Randomness": 0.9}, feature="DISTANCE_TO_EDGE")
    shade = nodes("SeparateXYZ", {0: cells}).node.outputs[0]
    stone = nodes.ramp(shade, colours)
    mottle = nodes.noise(where, 1.3 / size, 2, 0.6)
    stone = nodes.mix(0.25, stone, nodes.ramp(mottle, [(0.6, 0.6, 0.6), (1.2, 1.2, 1.2)]), "MULTIPLY")
    bed = nodes.math("GREATER_THAN", edge, 0.06)
    rounded = nodes("MapRange", {"Value": edge, 1: 0.0, 2: 0.35, 3: 0.0, 4: 1.0})
    height = nodes.math("SQRT", nodes.math("MAXIMUM", rounded, 0))
    colour = nodes.mix(bed, grout, stone)
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    normal = nodes("Bump", {"Height": height, "Distance": bump, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": roughness, "Specular": 0.3, "Normal": normal}
    )
    nodes("OutputMaterial", {0: shader})
    return material


def sheened(nodes, colour, height, distance, roughness, specular, sheen, sheen_tint, strength):
    """Ends a cloth or plumage material: `colour` tinted by the object's own colour, `height` raised into
    relief `distance` deep, under a soft sheen."""
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    bump = nodes("Bump", {"Height": height, "Distance": distance, "Strength": strength})
    shader = nodes(
        "BsdfPrincipled",
        {
            "Base Color": colour,
            "Roughness": roughness,
            "Specular": specular,
            "Sheen": sheen,
            "Sheen Tint": sheen_tint,
            "Normal": bump,
        },
    )
    nodes("OutputMaterial", {0: shader})


def coursed(nodes, position, normal):
    """Coordinates for stone laid in courses on any face, from world `position` (its x, y, z outputs) and
    `normal`: across the face along whichever horizontal axis it runs along, and up it."""
    facing = nodes("SeparateXYZ", {0: normal}).node.outputs
    along_x = nodes.math("GREATER_THAN", nodes.math("ABSOLUTE", facing[1]), nodes.math("ABSOLUTE", facing[0]))
    across = nodes.math(
        "ADD",
        nodes.math("MULTIPLY", along_x, position[0]),
        nodes.math("MULTIPLY", nodes.math("SUBTRACT", 1, along_x), position[1]),
    )
    return nodes("CombineXYZ", {0: across, 1: position[2], 2: nodes.math("MULTIPLY", position[0], 0.37)})


def ashlar(
    colours,
    block=(0.6, 0.3),
    mortar=(0.32, 0.29, 0.24),
    joint=0.02,
    bump=0.012,
    moss=0.0,
    wander=0.0,
    rubble=0.0,
):
    """Dressed stone blocks laid in courses with mortar between, in world space on any face: aqueducts,
    fountain basins, quays and mortared walls. `moss` greens the lower and upward faces; `rubble` (a stone's
    size, metres) lays rough stones of every shape instead of blocks."""
    material = bpy.data.materials.new("ashlar")
    nodes = Nodes(material)
    where = nodes("NewGeometry")
    normal = nodes("NewGeometry", output="Normal")
    position = nodes("SeparateXYZ", {0: where}).node.outputs
    facing = nodes("SeparateXYZ", {0: normal}).node.outputs
    flat = coursed(nodes, position, normal)
    if wander:  # rubble: the joints wander round stones of uneven size
        warp = nodes.noise(where, 2.5, 2, 0.5)
        offset = nodes("VectorMath", {0: warp, 1: (wander, wander, 0)}, operation="MULTIPLY")
        flat = nodes("VectorMath", {0: flat, 1: offset}, operation="ADD")
    up = nodes.math("GREATER_THAN", facing[2], 0.7)
    flat = nodes("MixRGB", {0: up, 1: flat, 2: nodes("CombineXYZ", {0: position[0], 1: position[1]})})
    bricks = nodes(
        "TexBrick",
        {
            "Vector": flat,
            "Color1": WHITE,
            "Color2": (0.6, 0.6, 0.6),
            "Mortar": BLACK,
            "Scale": 1,
            "Mortar Size": joint,
            "Mortar Smooth": 0.3,
            "Bias": 0,
            "Brick Width": block[0],
            "Row Height": block[1],
        },
        offset=0.5,
        squash=1.0,
    )
    joints = nodes(
        "TexBrick",
        {
            "Vector": flat,
            "Scale": 1,
            "Mortar Size": joint,
            "Mortar Smooth": 0.3,
            "Brick Width": block[0],
            "Row Height": block[1],
        },
        output=1,
        offset=0.5,
    )
    if rubble:  # uncoursed stones of every shape instead of dressed blocks
        scaled = nodes(
            "VectorMath", {0: flat, 1: (1 / (rubble * 1.5), 1 / rubble, 1 / rubble)}, operation="MULTIPLY"
        )
        cells = nodes("TexVoronoi", {"Vector": scaled, "Scale": 1, "Randomness": 1}, output=1)
        bricks = nodes.ramp(nodes("SeparateXYZ", {0: cells}).node.outputs[0], [(0.6, 0.6, 0.6), WHITE])
        edge = nodes("TexVoronoi", {"Vector": scaled, "Scale": 1}, feature="DISTANCE_TO_EDGE")
        joints = nodes("MapRange", {"Value": edge, 1: joint, 2: joint * 2.5, 3: 1, 4: 0})
    figure = nodes.noise(where, 7, 4, 0.62)
    stone = nodes.ramp(figure, colours, 0.3, 0.7)
    stone = nodes.mix(1, stone, bricks, "MULTIPLY")  # each block its own shade
    if moss:
        patches = nodes.noise(where, 1.8, 3, 0.6)
        low = nodes.math("SUBTRACT", 1, nodes.math("MINIMUM", nodes.math("MULTIPLY", position[2], 0.5), 1))
        amount = nodes.math("MULTIPLY", nodes("MapRange", {"Value": patches, 1: 0.5, 2: 0.62}), moss)
        amount = nodes.math("MULTIPLY", amount, nodes.math("ADD", low, nodes.math("MAXIMUM", facing[2], 0)))
        stone = nodes.mix(nodes.math("MINIMUM", amount, 1), stone, (0.06, 0.1, 0.02))
    colour = nodes.mix(joints, stone, mortar)
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    pits = nodes.noise(where, 30, 3, 0.7)
    height = nodes.math("ADD", nodes.math("SUBTRACT", 1, joints), nodes.math("MULTIPLY", pits, 0.25))
    relief = nodes("Bump", {"Height": height, "Distance": bump, "Strength": 0.9})
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": 0.88, "Specular": 0.25, "Normal": relief}
    )
    nodes("OutputMaterial", {0: shader})
    return material


def ground_cover(colours, scale=1.5, bump=0.03, patches=None, patch_colours=None, roughness=0.95, detail=5):
    """Ground seen from a few metres: a fine mottle of `colours` with relief, and optionally a second cover
    (`patch_colours`, e.g. bare earth in grass) where a coarse world-space noise passes `patches` (0 to 1)."""
    material = bpy.data.materials.new("ground")
    nodes = Nodes(material)
    where = nodes("NewGeometry")
    figure = nodes.noise(where, scale * 9, detail, 0.7)
    colour = nodes.ramp(figure, colours, 0.3, 0.7)
    height = figure
    if patches is not None:
        coarse = nodes.noise(where, scale, 4, 0.6)
        amount = nodes("MapRange", {"Value": coarse, 1: patches - 0.04, 2: patches + 0.04})
        other = nodes.ramp(nodes.noise(where, scale * 14, 4, 0.7), patch_colours, 0.3, 0.7)
        colour = nodes.mix(amount, colour, other)
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    relief = nodes("Bump", {"Height": height, "Distance": bump, "Strength": 0.8})
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": roughness, "Specular": 0.12, "Normal": relief}
    )
    nodes("OutputMaterial", {0: shader})
    return material


@finish
def turf():
    """Sunlit island grass seen as ground: green with olive and straw in it, bare earth here and there."""
    return ground_cover(
        [(0.03, 0.05, 0.012), (0.06, 0.1, 0.02), (0.1, 0.12, 0.035), (0.14, 0.13, 0.06)],
        1.2,
        0.02,
        0.68,
        [(0.1, 0.07, 0.04), (0.2, 0.14, 0.08)],
    )


def shore_ground(level=0.0, sand=1.6):
    """Ground that turns from turf to dry sand within `sand` metres above the sea at `level`, and to wet sand
    at the water's edge, the bands wandering: beaches and coves."""
    material = bpy.data.materials.new("shore")
    nodes = Nodes(material)
    where = nodes("NewGeometry")
    z = nodes("SeparateXYZ", {0: where}).node.outputs[2]
    wander = nodes.math("MULTIPLY", nodes.math("SUBTRACT", nodes.noise(where, 0.6, 3), 0.5), sand * 0.8)
    height = nodes.math("ADD", nodes.math("SUBTRACT", z, level), wander)
    turf_colour = nodes.ramp(
        nodes.noise(where, 11, 5, 0.7),
        [(0.025, 0.05, 0.012), (0.05, 0.09, 0.018), (0.1, 0.11, 0.04)],
        0.3,
        0.7,
    )
    grain = nodes.noise(where, 30, 4, 0.7)
    sand_colour = nodes.ramp(grain, [(0.3, 0.24, 0.16), (0.4, 0.33, 0.22), (0.46, 0.39, 0.27)], 0.3, 0.7)
    wet_colour = nodes.ramp(grain, [(0.2, 0.16, 0.1), (0.28, 0.22, 0.14)], 0.3, 0.7)
    dry = nodes("MapRange", {"Value": height, 1: 0.15, 2: 0.35})
    grassy = nodes("MapRange", {"Value": height, 1: sand * 0.85, 2: sand})
    colour = nodes.mix(grassy, nodes.mix(dry, wet_colour, sand_colour), turf_colour)
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    relief = nodes("Bump", {"Height": grain, "Distance": 0.008, "Strength": 0.6})
    shine = nodes.math("SUBTRACT", 0.95, nodes.math("MULTIPLY", nodes.math("SUBTRACT", 1, dry), 0.6))
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": shine, "Specular": 0.35, "Normal": relief}
    )
    nodes("OutputMaterial", {0: shader})
    return material


@finish
def earth():
    """Dry reddish-brown earth of trails and banks, with small stones."""
    return ground_cover(
        [(0.12, 0.07, 0.04), (0.24, 0.15, 0.08), (0.3, 0.21, 0.13)],
        1.5,
        0.03,
        0.7,
        [(0.2, 0.18, 0.15), (0.36, 0.33, 0.28)],
    )


@finish
def sand():
    """Pale warm beach sand with a fine grain."""
    return ground_cover([(0.3, 0.24, 0.16), (0.4, 0.33, 0.22), (0.46, 0.39, 0.27)], 3, 0.006)


@finish
def wet_sand():
    """Sand the waves have just left: darker, and shining a little."""
    return ground_cover([(0.2, 0.16, 0.1), (0.28, 0.22, 0.14)], 3, 0.003, roughness=0.3)


@finish
def rock():
    """Weathered grey-brown island rock with lichen: boulders, outcrops and cliffs."""
    material = bpy.data.materials.new("rock")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    figure = nodes.noise(where, 3, 6, 0.7)
    strata = nodes.noise(nodes("VectorMath", {0: where, 1: (0.4, 0.4, 6)}, operation="MULTIPLY"), 1, 3, 0.6)
    colour = nodes.ramp(
        figure, [(0.07, 0.055, 0.04), (0.17, 0.14, 0.1), (0.27, 0.22, 0.16), (0.21, 0.17, 0.12)], 0.3, 0.7
    )
    colour = nodes.mix(0.15, colour, nodes.ramp(strata, [(0.7, 0.68, 0.66), (1.15, 1.1, 1.0)]), "MULTIPLY")
    lichen = nodes("MapRange", {"Value": nodes.noise(where, 9, 4, 0.7), 1: 0.6, 2: 0.66})
    colour = nodes.mix(nodes.math("MULTIPLY", lichen, 0.5), colour, (0.3, 0.3, 0.2))
    rock_surface(nodes, where, colour, figure)
    return material


def rock_surface(
    nodes,
    where,
    colour,
    figure,
    moss=1.0,
    moss_colour=(0.05, 0.09, 0.02),
    facing_up=(0.55, 0.9),
    patches=(2, 0.45, 0.6),
    crevices=((0.35, 0.33, 0.3), (1.15, 1.15, 1.1), 0.44, 0.56),
    grain=(25, 0.3),
    bump=0.03,
    roughness=0.85,
    specular=0.3,
):
    """Finishes a weathered rock's node tree from its `colour` and `figure` over the points `where`: earth and
    moss (`moss` of it) in `patches` (noise scale and the range they grow in) on what faces the sky, each
    object's tint, dark `crevices` and pale edges (their colours and the pointiness they span), and a relief
    of the figure roughened by a fine `grain` (scale, share) raised `bump` metres."""
    normal = nodes("NewGeometry", output="Normal")
    up = nodes("SeparateXYZ", {0: normal}).node.outputs[2]
    upward = nodes("MapRange", {"Value": up, 1: facing_up[0], 2: facing_up[1]})
    scale, low, high = patches
    growth = nodes.math(
        "MULTIPLY", upward, nodes("MapRange", {"Value": nodes.noise(where, scale, 3), 1: low, 2: high})
    )
    colour = nodes.mix(nodes.math("MULTIPLY", growth, moss), colour, moss_colour)
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    dark, pale, start, end = crevices
    pointiness = nodes("NewGeometry", output="Pointiness")
    colour = nodes.mix(1, colour, nodes.ramp(pointiness, [dark, WHITE, pale], start, end), "MULTIPLY")
    height = nodes.math("ADD", figure, nodes.math("MULTIPLY", nodes.noise(where, grain[0], 3), grain[1]))
    relief = nodes("Bump", {"Height": height, "Distance": bump, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled",
        {"Base Color": colour, "Roughness": roughness, "Specular": specular, "Normal": relief},
    )
    nodes("OutputMaterial", {0: shader})


@finish
def limestone():
    """Pale old limestone of statues, basins and the aqueduct, stained and mossy."""
    return ashlar([(0.4, 0.35, 0.27), (0.56, 0.5, 0.4), (0.64, 0.58, 0.48)], (0.7, 0.34), moss=0.35)


@finish
def dressed_stone():
    """Pale worn limestone in single pieces: steps, kerbs, slabs and sills."""
    return surface([(0.24, 0.21, 0.16), (0.34, 0.31, 0.25), (0.4, 0.37, 0.3)], 0.8, 5, 5, 0.006, worn=True)


@finish
def masonry():
    """Mortared rubble in courses: the island's yard and garden walls."""
    stones = [(0.14, 0.11, 0.08), (0.28, 0.23, 0.17), (0.38, 0.33, 0.26), (0.3, 0.27, 0.22)]
    return ashlar(stones, (0.34, 0.19), (0.36, 0.33, 0.27), 0.06, 0.03, 0.5, wander=0.05, rubble=0.2)


@finish
def whitewash():
    """Lime-washed masonry, sun-bleached, the stone showing where it has worn."""
    return surface([(0.6, 0.58, 0.52), (0.74, 0.72, 0.66), (0.78, 0.76, 0.7)], 0.9, 3, 4, 0.004, worn=True)


@finish
def gravel():
    """A path of small grey and buff stones."""
    return pebbles([(0.16, 0.15, 0.13), (0.32, 0.3, 0.26), (0.42, 0.39, 0.33), (0.26, 0.22, 0.17)], 0.035)


@finish
def cobbles():
    """Rounded cobbles in earth, for yards and the quay."""
    return pebbles([(0.14, 0.13, 0.11), (0.26, 0.24, 0.2), (0.34, 0.31, 0.26)], 0.11, 0.8, 0.04)


@finish
def weathered_wood():
    """Sun-silvered timber of docks, bridges, posts and sheds."""
    return surface(
        [(0.09, 0.08, 0.065), (0.2, 0.18, 0.15), (0.3, 0.27, 0.22)], 0.8, (1.2, 40, 40), 4, 0.003, worn=True
    )


@finish
def tarred_wood():
    """Dark tarred planks and piles by the water."""
    return surface(
        [(0.02, 0.016, 0.012), (0.06, 0.045, 0.03), (0.1, 0.075, 0.05)], 0.6, (1.2, 30, 30), 4, 0.003
    )


@finish
def island_bark():
    """Grey-brown bark of the island's trees, in long fissures."""
    return surface([(0.04, 0.033, 0.026), (0.1, 0.085, 0.066), (0.17, 0.15, 0.12)], 0.9, (2, 14, 14), 5, 0.01)


@finish
def palm_bark():
    """A palm trunk's ringed, fibrous bark."""
    return surface([(0.08, 0.065, 0.045), (0.2, 0.16, 0.11), (0.26, 0.22, 0.16)], 0.9, (1, 3, 30), 4, 0.012)


def foliage(colours, translucency=0.3):
    """Leaves lit through by the sun; each leaf's tint varies it."""
    material = surface(colours, 0.55, 40, 2, leaf=translucency)
    return material


@finish
def leaves():
    """The island's broadleaf green."""
    return foliage([(0.02, 0.05, 0.01), (0.05, 0.12, 0.02), (0.1, 0.18, 0.035)])


@finish
def dark_leaves():
    """Deep evergreen: cypress, laurel, box hedges."""
    return foliage([(0.01, 0.028, 0.01), (0.03, 0.07, 0.02), (0.05, 0.1, 0.03)], 0.2)


@finish
def palm_leaves():
    """Yellow-green palm fronds."""
    return foliage([(0.05, 0.09, 0.015), (0.12, 0.2, 0.04), (0.2, 0.24, 0.06)], 0.4)


@finish
def grass_blades():
    """Blades of grass: dark at the root, lit green and straw at the tips."""
    return surface([(0.02, 0.05, 0.008), (0.09, 0.2, 0.03), (0.22, 0.3, 0.065), (0.4, 0.37, 0.15)], leaf=0.35)


@finish
def reed():
    """Rushes and reeds: olive stems, straw-coloured tips."""
    return surface([(0.04, 0.05, 0.015), (0.12, 0.14, 0.04), (0.3, 0.26, 0.12), (0.42, 0.36, 0.2)], leaf=0.25)


@finish
def petals():
    """Flowers; each flower's tint gives its colour."""
    return surface([(0.8, 0.8, 0.8), (0.95, 0.95, 0.95)], 0.5, leaf=0.3)


@finish
def feathers():
    """A bird's plumage, coloured by each part's tint."""
    return surface([(0.7, 0.7, 0.7), WHITE], 0.7, 60, 3, 0.002, specular=0.3)


def open_water(deep, shallow, foam=(0.75, 0.78, 0.76), roughness=0.04):
    """Water that reflects the sky, darker and bluer with depth, white with foam where the mesh's "foam"
    attribute says so; "depth" (0 shallow to 1 deep) mixes its colour."""
    material = bpy.data.materials.new("open water")
    nodes = Nodes(material)
    depth = nodes("Attribute", attribute_name="depth", output=2)
    froth = nodes("Attribute", attribute_name="foam", output=2)
    where = nodes("NewGeometry")
    streaks = nodes.noise(nodes("VectorMath", {0: where, 1: (1, 2.5, 1)}, operation="MULTIPLY"), 6, 4, 0.7)
    froth = nodes.math(
        "MINIMUM", nodes.math("MULTIPLY", froth, nodes("MapRange", {"Value": streaks, 1: 0.35, 2: 0.6})), 1
    )
    colour = nodes.mix(depth, shallow, deep)
    colour = nodes.mix(froth, colour, foam)
    ripples = nodes.noise(nodes("VectorMath", {0: where, 1: (1, 1.8, 1)}, operation="MULTIPLY"), 3, 5, 0.6)
    relief = nodes("Bump", {"Height": ripples, "Distance": 0.02, "Strength": 0.25})
    shader = nodes(
        "BsdfPrincipled",
        {
            "Base Color": colour,
            "Roughness": nodes.math("ADD", roughness, nodes.math("MULTIPLY", froth, 0.8)),
            "Specular": 0.6,
            "Normal": relief,
        },
    )
    nodes("OutputMaterial", {0: shader})
    material.cycles.sample_as_light = False
    return material


@finish
def sea_water():
    """The island's sea: turquoise over sand, deep blue beyond."""
    return open_water((0.004, 0.03, 0.06), (0.03, 0.2, 0.2))


@finish
def creek_water():
    """A clear brown-green creek."""
    return open_water((0.01, 0.025, 0.015), (0.06, 0.08, 0.05), roughness=0.03)


# ---- general finishes first made for the house's upper floor and cellar
@finish
def white_tiles():
    """Glazed white wall tiles with dark joints, for the bathroom."""
    size = 256
    joints = np.ones((size, size))
    joints[:6], joints[:, :6] = 0.25, 0.25
    colours = patterns.blend((0.2, 0.19, 0.17), (0.78, 0.76, 0.7), joints)
    return surface(picture=colours, tile=(0.15, 0.15), roughness=0.12)


@finish
def enamel():
    """The white vitreous enamel inside a bath and a basin."""
    return surface([(0.72, 0.71, 0.66), (0.8, 0.79, 0.74)], 0.08, 3)


@finish
def painted_iron():
    """The outside of a cast-iron bath: dark bottle-green gloss."""
    return surface([(0.01, 0.04, 0.025), (0.025, 0.07, 0.045)], 0.2, 6)


@finish
def rubber():
    return surface([(0.09, 0.015, 0.01), (0.17, 0.035, 0.02)], 0.5, 40, specular=0.35)


@finish
def felt():
    """Black silk-felt of a top hat."""
    return surface([(0.006, 0.006, 0.007), (0.022, 0.02, 0.022)], 0.62, 90, 2, specular=0.18)


@finish
def linen():
    return surface([(0.62, 0.6, 0.54), (0.72, 0.7, 0.64)], 0.85, 30, 2, 0.001)


@finish
def stone():
    """Limewashed rubble stone of the cellar walls."""
    return surface([(0.12, 0.11, 0.09), (0.27, 0.25, 0.21), (0.38, 0.36, 0.31)], 0.9, 6, 5, 0.02)


@finish
def flags():
    """Worn flagstones of the cellar floor."""
    return surface([(0.06, 0.058, 0.052), (0.13, 0.125, 0.11)], 0.8, 4, 4, 0.005)


@finish
def sails():
    return surface([(0.6, 0.55, 0.42), (0.72, 0.68, 0.55)], 0.9, 20)


@finish
def bulb_glow():
    return surface((1, 0.78, 0.45), emit=14)


def relief_material(colours, height, roughness=0.3, metal=1.0, strength=0.004):
    """A metal whose colour and relief come from pictures: engraved and embossed faces."""
    material = bpy.data.materials.new("relief")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colour = nodes("TexImage", {0: where}, image=image(colours))
    rise = nodes("TexImage", {0: where}, image=image(np.dstack([height] * 3)))
    bump = nodes("Bump", {"Height": rise, "Distance": strength, "Strength": 1})
    metallic = nodes("Math", {0: colour, 1: 0.2}, operation="GREATER_THAN")
    shader = nodes(
        "BsdfPrincipled",
        {"Base Color": colour, "Roughness": roughness, "Metallic": metallic, "Specular": 0.5, "Normal": bump},
    )
    nodes("OutputMaterial", {0: shader})
    return material
