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
