"""Shapes: meshes from numpy, boxes with bevelled edges, turned profiles, tubes, mouldings and sculpted clay.

Every mesh carries a point attribute "P", the coordinates its material's patterns follow, so that wood
grain runs along a plank's longest side and two planks never share a figure.
"""

from math import cos, pi, radians, sin

import bmesh
import bpy
import numpy as np
from mathutils import Vector
from scipy import ndimage

from kit import materials, world


def mesh(points, faces, material, tint=None, smooth_angle=40, pattern=None):
    """A mesh from points and faces (an n-by-k index array or a list of lists)."""
    data = bpy.data.meshes.new("mesh")
    points = np.asarray(points, "f")
    if isinstance(faces, np.ndarray):
        count, corners = faces.shape
        data.vertices.add(len(points))
        data.vertices.foreach_set("co", points.ravel())
        data.loops.add(count * corners)
        data.loops.foreach_set("vertex_index", faces.astype("i").ravel())
        data.polygons.add(count)
        data.polygons.foreach_set("loop_start", np.arange(count, dtype="i") * corners)
        data.polygons.foreach_set("loop_total", np.full(count, corners, "i"))
        data.update(calc_edges=True)
    else:
        data.from_pydata(points.tolist(), [], faces)
    if pattern is None:
        # Grain follows the longest side; a random offset gives each piece its own figure.
        order = np.argsort(-np.ptp(points, axis=0))
        pattern = points[:, order] + np.array([world.chance.uniform(0, 9) for _ in range(3)], "f")
    attribute = data.attributes.new("P", "FLOAT_VECTOR", "POINT")
    attribute.data.foreach_set("vector", np.asarray(pattern, "f").ravel())
    if smooth_angle:
        data.polygons.foreach_set("use_smooth", [True] * len(data.polygons))
        data.use_auto_smooth = smooth_angle < 180
        data.auto_smooth_angle = radians(smooth_angle)
    data.materials.append(material)
    return world.add(data, tint)


def box(x0, x1, y0, y1, z0, z1, material, bevel=0.006, tint=None, rounding=2):
    """An axis-aligned block; a small bevel catches a highlight on every edge, as real joinery does."""
    shape = bmesh.new()
    size = [abs(x1 - x0), abs(y1 - y0), abs(z1 - z0)]
    centre = ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2)
    bmesh.ops.create_cube(shape, size=1, matrix=world.transform(centre, scale=size))
    if bevel:
        bmesh.ops.bevel(
            shape,
            geom=shape.edges[:],
            offset=min(bevel, min(size) * 0.48),
            segments=rounding,
            profile=0.5,
            affect="EDGES",
        )
    shape.verts.index_update()
    points = [v.co[:] for v in shape.verts]
    faces = [[v.index for v in f.verts] for f in shape.faces]
    shape.free()
    return mesh(points, faces, material, tint, 40 if rounding > 2 else 0)


def grid(points, material, wrap=False, **options):
    """A sheet of quads from an a-by-b-by-3 array of points; `wrap` closes it around its second axis."""
    points = np.asarray(points, float)
    rows, columns, _ = points.shape
    index = np.arange(rows * columns).reshape(rows, columns)
    if wrap:
        index = np.c_[index, index[:, 0]]
    quads = np.stack([index[:-1, :-1], index[:-1, 1:], index[1:, 1:], index[1:, :-1]], -1).reshape(-1, 4)
    return mesh(points.reshape(-1, 3), quads, material, **options)


def smoothed(points, rounds=2):
    """Corner-cutting: each round replaces every corner of a polyline by two points, keeping its ends."""
    points = np.asarray(points, float)
    for _ in range(rounds):
        quarter = np.stack(
            [0.75 * points[:-1] + 0.25 * points[1:], 0.25 * points[:-1] + 0.75 * points[1:]], 1
        )
        points = np.r_[points[:1], quarter.reshape(-1, points.shape[1]), points[-1:]]
    return points


def lathe(profile, material, at=(0, 0, 0), scale=1, sides=32, smooth=0, flutes=(0, 0), tilt=0, **options):
    """A turned shape: `profile` is a flat list of radius, height pairs from the foot up.

    `flutes` = (count, depth) carves vertical grooves, for columns and fluted vases.
    """
    profile = smoothed(np.asarray(profile, float).reshape(-1, 2), smooth)
    angles = np.arange(sides) * 2 * pi / sides
    count, depth = flutes
    radius = profile[:, :1] * (1 + depth * np.abs(np.sin(angles * count / 2)))
    with world.placed(at, scale=scale, tilt=tilt):
        ring = np.dstack([radius * np.cos(angles), radius * np.sin(angles), profile[:, 1:] + 0 * angles])
        return grid(ring, material, True, **options)


def ball(at, radius, material, **options):
    """A sphere, or an egg when `radius` is three radii."""
    half_circle = [(sin(t), -cos(t)) for t in np.linspace(0, pi, 13)]
    return lathe(half_circle, material, at, radius, 20, **options)


def tube(path, radius, material, smooth=2, sides=8, **options):
    """A tube along a path; `radius` may be one number or a list tapering along the path."""
    path = smoothed(path, smooth)
    radii = np.interp(np.linspace(0, 1, len(path)), np.linspace(0, 1, np.size(radius)), np.ravel(radius))
    up = Vector((0.3, 0.5, 0.8))
    rings = []
    for point, heading, size in zip(path, np.gradient(path, axis=0), radii):
        heading = Vector(heading).normalized()
        up = (up - heading * up.dot(heading)).normalized()
        side = heading.cross(up)
        rings.append(
            [
                Vector(point) + (up * cos(t * 2 * pi / sides) + side * sin(t * 2 * pi / sides)) * size
                for t in range(sides)
            ]
        )
    return grid(rings, material, True, smooth_angle=180, **options)


def ring(radius, thickness, material, start=0, end=360, height=0):
    """A bent rod in the xz plane, facing -y: rims, bails and arches."""
    angles = np.radians(np.linspace(start, end, 33))
    return tube([(radius * cos(t), 0, height + radius * sin(t)) for t in angles], thickness, material, 0)


OGEE = [(0, 0), (0, 0.8), (0.1, 1), (0.25, 1), (0.32, 0.7), (0.5, 0.45), (0.7, 0.4), (0.75, 0.55),
        (0.87, 0.55), (0.92, 0.25), (1, 0.2), (1, 0)]  # fmt: skip


def frame(x0, x1, z0, z1, y, width, material, depth=None, profile=OGEE):
    """A mitred moulding round a rectangle in the plane y, standing out towards -y: picture frames, door
    cases, panels."""
    depth = depth or width * 0.6
    loops = [
        [
            (x0 + a * width, y - b * depth, z0 + a * width),
            (x1 - a * width, y - b * depth, z0 + a * width),
            (x1 - a * width, y - b * depth, z1 - a * width),
            (x0 + a * width, y - b * depth, z1 - a * width),
        ]
        for a, b in profile
    ]
    return grid(loops, material, True, smooth_angle=35)


def sheet(x0, x1, z0, z1, y, material):
    """A flat rectangle facing -y whose pattern coordinates run 0 to 1 across it: canvases, labels, rugs."""
    corners = [(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)]
    return mesh(corners, [(0, 1, 2, 3)], material, pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])


def sculpt(parts, material, cell=0.01, mirror=True, roughness=0, **options):
    """Clay modelled from blended parts, meshed from a distance field.

    A part is (start, end, start_radius, end_radius, blend) for a limb, or (centre, radii, blend) for an
    egg; a negative blend carves the part away. `mirror` builds the +x half and reflects it.
    """

    def extent(part):
        if len(part) == 5:
            reach = max(part[2:4])
            return np.minimum(part[0], part[1]) - reach, np.maximum(part[0], part[1]) + reach
        return np.array(part[0]) - part[1], np.array(part[0]) + part[1]

    low = np.min([extent(p)[0] for p in parts], 0) - 0.06
    high = np.max([extent(p)[1] for p in parts], 0) + 0.06
    if mirror:
        low[0] = cell / 2
    field = np.full(((high - low) / cell).astype(int), 0.2, "f")
    for part in parts:
        start, end = extent(part)
        blend = abs(part[-1])
        window = tuple(
            slice(
                max(0, int((start[i] - blend * 2 - 3 * cell - low[i]) / cell)),
                min(field.shape[i], int((end[i] + blend * 2 + 3 * cell - low[i]) / cell)),
            )
            for i in range(3)
        )
        offsets = np.moveaxis(np.mgrid[window], 0, -1) * cell + low - part[0]
        if len(part) == 5:
            axis = np.array(part[1]) - part[0]
            along = np.clip(offsets @ axis / (axis @ axis), 0, 1)
            distance = (
                np.linalg.norm(offsets - along[..., None] * axis, axis=-1)
                - part[2]
                - (part[3] - part[2]) * along
            )
        else:
            distance = (np.linalg.norm(offsets / part[1], axis=-1) - 1) * np.min(part[1])
        sign = 1 if part[-1] > 0 else -1
        inside = field[window] * sign
        field[window] = sign * (
            np.minimum(inside, distance) - np.maximum(blend - abs(inside - distance), 0) ** 2 / blend / 4
        )
    if mirror:
        low[0] -= cell * len(field)
        field = np.r_[field[::-1], field]
    if roughness:
        noise = ndimage.gaussian_filter(world.chance.numbers().standard_normal(field.shape, "f"), (1, 1, 3))
        field += noise / noise.std() * roughness
    solid = field < 0
    quads = []
    for axis in range(3):
        crossings = np.argwhere(np.diff(solid, axis=axis))
        u, v = np.eye(3, dtype=int)[[(axis + 1) % 3, (axis + 2) % 3]]
        quad = np.stack([crossings - u - v, crossings - v, crossings, crossings - u], 1)
        outward = ~solid[tuple(crossings.T)]
        quad[outward] = quad[outward, ::-1]
        quads.append(quad)
    corners, faces = np.unique(
        np.ravel_multi_index(np.concatenate(quads).reshape(-1, 3).T, field.shape, mode="clip"),
        return_inverse=True,
    )
    points = np.array(np.unravel_index(corners, field.shape), float) + 0.5
    gradient = np.gradient(field)
    for _ in range(2):  # pull the blocky corners onto the true surface
        slope = np.array([ndimage.map_coordinates(g, points, order=1) for g in gradient])
        value = ndimage.map_coordinates(field, points, order=1)
        points -= np.clip(slope * value / ((slope * slope).sum(0) + 1e-9), -0.6, 0.6)
    points = points.T * cell + low
    return mesh(points, faces.reshape(-1, 4), material, smooth_angle=180, pattern=points, **options)


def prism(outline, x0, x1, material, tint=None):
    """A flat shape drawn in the yz plane (points of y, z), given thickness from x0 to x1: the desk's curved
    sides."""
    outline = np.asarray(outline, float)
    count = len(outline)
    points = [(x, y, z) for x in (x0, x1) for y, z in outline]
    faces = [list(range(count))[::-1], list(range(count, 2 * count))]
    faces += [[i, (i + 1) % count, count + (i + 1) % count, count + i] for i in range(count)]
    return mesh(points, faces, material, tint, smooth_angle=0)


def disc(radius, material, squeeze=1.0, rings=48, sides=96):
    """A flat round face in the plane y = 0 facing -y, its pattern coordinates 0 to 1 across: dials and clock
    faces."""
    points, pattern = [], []
    for i in range(rings + 1):
        for j in range(sides):
            t = 2 * pi * j / sides
            u, v = (i / rings) * sin(t), (i / rings) * cos(t)
            points.append((u * radius * squeeze, 0, v * radius))
            pattern.append((0.5 + u / 2, 0.5 + v / 2, 0))
    index = np.arange(len(points)).reshape(rings + 1, sides)
    index = np.c_[index, index[:, 0]]
    quads = np.stack([index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]], -1).reshape(-1, 4)
    return mesh(points, quads, material, pattern=pattern, smooth_angle=0)


def gear(radius, teeth, material=None):
    """A spoked brass gear wheel facing -y."""
    material = material or materials.brass()
    outline = []
    for i in range(teeth * 4):
        t = 2 * pi * i / (teeth * 4)
        r = radius * (1.0 if (i % 4) in (1, 2) else 0.88)
        outline.append((r * sin(t), r * cos(t)))
    rim = []
    for y in (0, 0.03):
        rim.append([(x, y, z) for x, z in outline])
        rim.append([(x * 0.75, y, z * 0.75) for x, z in outline])
    grid([rim[0], rim[1]], material, wrap=True, smooth_angle=30)
    grid([rim[0], rim[2]], material, wrap=True, smooth_angle=30)
    for spoke in range(5):
        with world.placed(roll=spoke * 72):
            box(-radius * 0.06, radius * 0.06, 0, 0.02, 0, radius * 0.8, material, 0.004)
    lathe([radius * 0.16, 0, radius * 0.16, 0.05, 0, 0.05], material, (0, 0.0, 0), tilt=90)
