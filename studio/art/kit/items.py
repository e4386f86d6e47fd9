"""Satchel pictures: a prop alone, lit like a still life, framed square on a dark backdrop.

Thumbnails are the same prop models that stand in the rooms, so a carafe in the satchel is the carafe on the
table.
"""

import math
import os
import tempfile

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image, ImageFilter

from kit import lights, output, world

THUMBNAIL_UNITS = 80  # the satchel's slots are 100 units apart
BACKDROP = ((0.09, 0.06, 0.04), (0.015, 0.01, 0.008))  # warm centre, dark corners


def _sphere(objects):
    points = np.concatenate(
        [
            np.array([made.matrix_world @ v.co for v in made.data.vertices])
            for made in objects
            if made.type == "MESH"
        ]
    )
    low, high = points.min(0), points.max(0)
    centre = (low + high) / 2
    return Vector(centre), float(np.linalg.norm(points - centre, axis=1).max())


def still_life(name, objects, units=THUMBNAIL_UNITS, turn=-30, elevation=28, samples=64, fill=0.86, out=None):
    """Render `objects` alone into a square picture `units` wide, lit from the upper left."""
    out = out or output.output_from_environment()
    scene = world.scene()
    centre, radius = _sphere(objects)
    distance = radius * 6
    heading = Vector(
        (math.sin(math.radians(turn)), -math.cos(math.radians(turn)), math.tan(math.radians(elevation)))
    )
    heading.normalize()
    lens = bpy.data.cameras.new("still life")
    lens.sensor_fit = "HORIZONTAL"
    lens.lens = 36 * distance / (2 * radius / fill)
    holder = bpy.data.objects.new("still life", lens)
    scene.collection.objects.link(holder)
    holder.location = centre + heading * distance
    holder.rotation_euler = (-heading).to_track_quat("-Z", "Y").to_euler()
    scene.camera = holder
    key = centre + Vector((-1.2, -1.4, 1.6)) * radius * 3
    lights.light(key, 60 * radius * radius * 9, (1, 0.85, 0.7), radius * 2, towards=centre)
    lights.light(
        centre + Vector((1.5, -0.6, 0.4)) * radius * 3,
        20 * radius * radius * 9,
        (0.7, 0.8, 1),
        radius * 3,
        towards=centre,
    )
    lights.light(
        centre + Vector((0.3, 1.5, 1.0)) * radius * 3,
        40 * radius * radius * 9,
        (1, 0.9, 0.8),
        radius,
        towards=centre,
    )
    if scene.world is None:  # a warm room around the prop, for glass and metal to reflect
        lights.sky([(0.25, 0.2, 0.15), (0.35, 0.3, 0.25)])
    pixels = int(round(units * out.pixels_per_unit))
    big = pixels * 3  # render large and shrink: clean edges without a filter
    render, cycles = scene.render, scene.cycles
    render.engine = "CYCLES"
    render.resolution_x = render.resolution_y = big
    render.resolution_percentage = 100
    render.film_transparent = True
    render.use_border = False
    render.threads_mode = "FIXED"
    render.threads = int(os.environ.get("ART_THREADS", "4"))
    cycles.samples = samples
    cycles.use_denoising = False
    scene.use_nodes = False
    render.image_settings.file_format = "PNG"
    render.image_settings.color_mode = "RGBA"
    render.image_settings.color_depth = "8"
    with tempfile.TemporaryDirectory() as folder:
        render.filepath = os.path.join(folder, "still.png")
        bpy.ops.render.render(write_still=True)
        picture = np.asarray(Image.open(render.filepath).convert("RGBA"), float) / 255.0
    colour, alpha = picture[..., :3], picture[..., 3:]
    y, x = np.mgrid[-1 : 1 : big * 1j, -1 : 1 : big * 1j]
    falloff = np.clip(np.hypot(x, y * 1.1 + 0.15) / 1.3, 0, 1)[..., None]
    backdrop = (np.array(BACKDROP[0]) * (1 - falloff) + np.array(BACKDROP[1]) * falloff) ** (1 / 2.2)
    shadow = (
        1 - 0.5 * np.exp(-((x / 0.55) ** 2) - ((y - 0.62) / 0.12) ** 2)[..., None]
    )  # a soft contact shadow
    composed = colour * alpha + backdrop * shadow * (1 - alpha)
    small = Image.fromarray((np.clip(composed, 0, 1) * 255 + 0.5).astype("u1")).resize(
        (pixels, pixels), Image.LANCZOS
    )
    out.save(name, np.asarray(small))


def flat_clue(face, width, height):
    """A flat drawing (RGBA, 0 to 1) as the clue viewer shows it: centred on the satchel's dark warm
    ground, with a soft shadow under it. Returns the picture as 8-bit RGB."""
    y, x = np.mgrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    falloff = np.clip(np.hypot(x, y * 1.2) / 1.25, 0, 1)[..., None]
    ground = (np.array(BACKDROP[0]) * 1.4 * (1 - falloff) + np.array(BACKDROP[1]) * falloff) ** (1 / 2.2)
    top, left = (height - face.shape[0]) // 2, (width - face.shape[1]) // 2
    shadow = np.zeros((height, width), "f")
    offset = int(width * 0.012)
    shadow[top + offset : top + offset + face.shape[0], left + offset : left + offset + face.shape[1]] = face[
        ..., 3
    ]
    shadow = np.asarray(
        Image.fromarray((shadow * 255).astype("u1")).filter(ImageFilter.GaussianBlur(width / 80))
    )
    picture = ground * (1 - 0.6 * shadow[..., None] / 255)
    region = picture[top : top + face.shape[0], left : left + face.shape[1]]
    region[:] = face[..., :3] * face[..., 3:] + region * (1 - face[..., 3:])
    return (np.clip(picture, 0, 1) * 255 + 0.5).astype("u1")
