"""Lights and the sky: lamps, sun, window light and the world colour behind open skies and windows."""

from math import radians

import bpy
from mathutils import Matrix, Vector

from kit import materials, world

WARM = (1, 0.62, 0.3)  # lamp and candle light
DAYLIGHT = (0.66, 0.8, 1)


def light(position, watts, colour=WARM, size=0.05, towards=None, kind=None, spread=180):
    """A lamp (point), a window or skylight (area, aimed `towards` a point) or the sun; never seen by the
    camera itself."""
    data = bpy.data.lights.new("light", kind or ("AREA" if towards else "POINT"))
    data.energy = watts
    data.color = colour
    if data.type == "AREA":
        data.size = size
        data.spread = radians(spread)
    elif data.type == "SUN":
        data.angle = size
    else:
        data.shadow_soft_size = size
    made = world.add(data)
    made.visible_camera = False
    aim = (
        (Vector(towards) - Vector(position)).to_track_quat("-Z", "Y").to_matrix().to_4x4()
        if towards
        else Matrix()
    )
    made.matrix_world = world.current() @ Matrix.Translation(position) @ aim
    return made


def sky(colours, clouds=None):
    """The world's colour: a ramp from the horizon (`colours[0]`) up; `clouds` a ramp of cloud colours for
    open skies."""
    scene = world.scene()
    scene.world = sky_world = bpy.data.worlds.new("sky")
    nodes = materials.Nodes(sky_world)
    direction = nodes("TexCoord")
    height = nodes("SeparateXYZ", {0: direction}, 2)
    colour = nodes.ramp(height, colours, 0, 0.5)
    if clouds:
        # Project onto a flat cloud layer, so clouds shrink towards the horizon.
        layer = nodes.math("DIVIDE", 1, nodes.math("ADD", nodes.math("ABSOLUTE", height), 0.22))
        flat = nodes("VectorMath", {0: direction, 1: layer}, operation="MULTIPLY")
        puff = nodes.noise(flat, (1.3, 1.3, 3), 6, 0.6)
        shifted = nodes.noise(nodes("VectorMath", {0: flat, 1: (-0.07, 0, 0.04)}), (1.3, 1.3, 3), 3, 0.6)
        shade = nodes.ramp(nodes.math("MULTIPLY_ADD", nodes.math("SUBTRACT", puff, shifted), 5, 0.5), clouds)
        colour = nodes.mix(nodes.ramp(puff, [materials.BLACK, materials.WHITE], 0.5, 0.6), colour, shade)
    nodes("OutputWorld", {0: nodes("Background", {0: colour})})
    sky_world.cycles.sampling_method = "MANUAL"
    sky_world.cycles.sample_map_resolution = 64
