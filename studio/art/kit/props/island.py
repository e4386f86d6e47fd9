"""The island out of doors: ground with relief, rocks and cliffs, grass, shrubs, ferns, flowers and trees,
paths and steps, timber, stone walls and the aqueduct, the sea and its shore, a creek, skies and the island's
light, birds, and where the landmarks stand.

Lengths are metres, z up. Every scattering draws from the prop's seed (`placed(seed=...)`), so a room
looks the same each time it is rendered. Ground is given as a height function `height(x, y)` of numpy
arrays; the same function places grass, rocks and paths on it, so nothing floats or sinks.
"""

import functools
from math import atan2, cos, degrees, pi, radians, sin

import bpy
import numpy as np
from mathutils import Vector
from scipy import ndimage

from kit import lights, materials, patterns, view, world
from kit.materials import surface
from kit.shapes import ball, box, grid, lathe, mesh, sculpt, smoothed, tube

# ---- the island's light and grade
# A warm morning sun and a clear sky: what every outdoor room is shot with, so neighbours agree.
SUN = (1.0, 0.9, 0.74)
SKY_BLUE = [(0.56, 0.68, 0.84), (0.3, 0.48, 0.8), (0.16, 0.32, 0.7)]
# The grade of an outdoor Shoot: Shoot(name, **island.LOOK).
LOOK = dict(exposure=0.62, haze=((0.58, 0.7, 0.86), 2400), bloom=0.06)
SHADE_LOOK = dict(exposure=0.9, haze=((0.5, 0.6, 0.72), 2400), bloom=0.05)
CAVE_LOOK = dict(exposure=1.0, bloom=0.12)


def _relative_direction(azimuth, elevation):
    """A unit vector towards the sky at `azimuth` degrees from the current camera's back (0: the light comes
    from behind the camera; 90: from its right; 180: into the camera) and `elevation` above the horizon."""
    turn = view.current().turn if view.current() else 0
    facing = radians(turn)
    forward = Vector((-sin(facing), cos(facing), 0))
    right = Vector((cos(facing), sin(facing), 0))
    a, e = radians(azimuth), radians(elevation)
    return (-forward * cos(a) + right * sin(a)) * cos(e) + Vector((0, 0, sin(e)))


def morning_sun(azimuth=-40, elevation=32, strength=4.2, softness=0.02):
    """The island's sun, low and warm, from `azimuth` degrees off the camera's back (negative: from its left);
    sharp shadows."""
    towards = _relative_direction(azimuth, elevation)
    return lights.light(tuple(towards * 100), strength, SUN, softness, (0, 0, 0), kind="SUN")


def soft_shade(azimuth=-30, elevation=50, strength=1.3):
    """Light under trees or in the lee of a cliff: a dimmed, wide sun and the sky's fill doing most of the
    work (shoot with SHADE_LOOK)."""
    towards = _relative_direction(azimuth, elevation)
    return lights.light(tuple(towards * 100), strength, (1, 0.93, 0.82), 0.25, (0, 0, 0), kind="SUN")


def cave_interior(mouth, towards, width=3.0, strength=300, lantern=None):
    """Daylight through a cave's mouth at `mouth`, aimed `towards` the inside, with its warm bounce off the
    rock; `lantern` a point for a lamp's warm glow. Use a dim sky (`cave_sky`) and CAVE_LOOK."""
    made = [lights.light(mouth, strength, (0.85, 0.9, 1.0), width, towards, spread=120)]
    bounce = Vector(mouth).lerp(Vector(towards), 0.5) + Vector((0, 0, -0.8))
    made.append(lights.light(tuple(bounce), strength * 0.08, (1, 0.75, 0.5), width * 1.5, towards))
    if lantern is not None:
        made.append(lights.light(lantern, 40, lights.WARM, 0.05))
    return made


# ---- skies
def _sky_dome(size=(2048, 512), cover=0.55, colours=None, seed=4):
    """An upper half-sphere of sky as an equirectangular picture (linear colour): a blue ramp from a pale
    horizon, with soft cumulus in a flat layer that shrinks towards the horizon."""
    width, height = size
    colours = colours or SKY_BLUE
    elevation = (1 - (np.arange(height) + 0.5) / height) * pi / 2  # top row is the zenith
    azimuth = (np.arange(width) + 0.5) / width * 2 * pi
    amount = np.clip(elevation / (pi / 2), 0, 1) ** 0.6
    ramp = np.array(colours)
    steps = np.linspace(0, 1, len(ramp))
    column = np.stack([np.interp(amount, steps, ramp[:, c]) for c in range(3)], -1)
    picture = np.repeat(column[:, None, :], width, 1)
    rng = np.random.default_rng(seed)
    noise = patterns.clouds(512, 1.8, rng=rng)
    detail = patterns.clouds(512, 1.3, rng=rng)
    reach = 1 / np.tan(np.maximum(elevation, 0.04))[:, None]
    u = (np.cos(azimuth)[None, :] * reach * 40) % 512
    v = (np.sin(azimuth)[None, :] * reach * 40) % 512
    puff = ndimage.map_coordinates(noise, [v, u], order=1, mode="grid-wrap")
    puff += 0.3 * ndimage.map_coordinates(detail, [v * 3 % 512, u * 3 % 512], order=1, mode="grid-wrap")
    lit = ndimage.map_coordinates(noise, [(v + 3) % 512, (u - 2) % 512], order=1, mode="grid-wrap")
    density = np.clip((puff - cover * 2 + 0.6) * 0.8, 0, 1) * np.clip(elevation[:, None] * 6, 0, 1)
    shade = np.clip(0.6 + 0.4 * (puff - lit), 0.25, 1)[..., None]
    white = patterns.blend((0.55, 0.58, 0.66), (1.05, 1.0, 0.94), shade[..., 0])
    return picture + (white - picture) * density[..., None]


def painted_sky(cover=0.55, strength=1.0, turn=0, seed=4):
    """The world behind the room: the island's blue sky with soft clouds all round, lighting the scene's
    shade blue. Rooms with a transparent sky keep it too: it still lights them and shows in water."""
    scene = world.scene()
    scene.world = sky_world = bpy.data.worlds.new("island sky")
    nodes = materials.Nodes(sky_world)
    dome = _sky_dome(cover=cover, seed=seed)
    full = np.concatenate([dome, np.repeat(dome[-1:], dome.shape[0], 0) * 0.55], 0)  # the ground half: dim
    picture = materials.image(full)
    mapping = nodes(
        "Mapping", {"Vector": nodes("TexCoord", output="Generated"), "Rotation": (0, 0, radians(turn))}
    )
    texture = nodes("TexEnvironment", {"Vector": mapping}, image=picture)
    nodes("OutputWorld", {0: nodes("Background", {0: texture, 1: strength})})
    sky_world.cycles.sampling_method = "MANUAL"
    sky_world.cycles.sample_map_resolution = 256
    return sky_world


def cave_sky():
    """A dim world for caves: only the mouth's light and a faint blue fill."""
    lights.sky([(0.02, 0.025, 0.03), (0.03, 0.035, 0.045)])


# ---- relief
class Relief:
    """Smooth random relief over the ground plane, of unit spread, repeating every `size` metres; call it
    with x, y arrays."""

    def __init__(self, size=20.0, falloff=1.8, samples=256):
        self.size = size
        self.samples = samples
        self.values = patterns.clouds(samples, falloff, rng=world.chance.numbers())

    def __call__(self, x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        u = (x / self.size * self.samples) % self.samples
        v = (y / self.size * self.samples) % self.samples
        return ndimage.map_coordinates(
            self.values, [v.ravel(), u.ravel()], order=1, mode="grid-wrap"
        ).reshape(np.broadcast(x, y).shape)


def rolling(height=None, amount=0.08, size=6.0, seed="rolling"):
    """A height function with gentle lumps added (two scales of relief), over `height` or flat ground."""
    with world.seeded(seed):
        coarse, fine = Relief(size), Relief(size / 5, 1.5)

    def lumpy(x, y):
        base = height(x, y) if height else 0
        return base + amount * (coarse(x, y) + 0.25 * fine(x, y))

    return lumpy


def distance_to(points, x, y):
    """How far each of the points (x, y arrays) lies from a polyline of (x, y) points, in metres."""
    line = smoothed(np.asarray(points, float)[:, :2], 3)
    x, y = np.asarray(x, float), np.asarray(y, float)
    flat = np.stack([x.ravel(), y.ravel()], -1)
    distance = np.full(len(flat), 1e9)
    for a, b in zip(line[:-1], line[1:]):
        along = np.clip(((flat - a) @ (b - a)) / max((b - a) @ (b - a), 1e-9), 0, 1)
        distance = np.minimum(distance, np.linalg.norm(flat - a - along[:, None] * (b - a), axis=1))
    return distance.reshape(np.broadcast(x, y).shape)


def carved(height, points, width, depth, bank=0.6):
    """`height` with a channel along a polyline (x, y points): a creek bed or a sunken lane, `depth` deep in
    the middle, its banks sloping over `bank` metres."""

    def lowered(x, y):
        distance = distance_to(points, x, y)
        cut = depth * np.clip(1 - (distance - width / 2) / bank, 0, 1) ** 1.5
        return height(x, y) - cut

    return lowered


def ground(x0, x1, y0, y1, height=None, material=None, cell=0.1, tint=None):
    """A sheet of ground over a rectangle, following `height` (a function of x, y arrays; flat if None)."""
    xs = np.linspace(x0, x1, max(2, int((x1 - x0) / cell) + 1))
    ys = np.linspace(y0, y1, max(2, int((y1 - y0) / cell) + 1))
    gx, gy = np.meshgrid(xs, ys)
    gz = height(gx, gy) if height else np.zeros_like(gx)
    points = np.dstack([gx, gy, gz])
    return grid(
        points, material or materials.turf(), smooth_angle=180, pattern=points.reshape(-1, 3), tint=tint
    )


def land(height, near=2.0, far=2000.0, spread=70, material=None, rings=220, spokes=260, origin=None):
    """Ground seen from the camera out to the horizon: a fan of ever larger cells round the camera's foot,
    `spread` degrees either side of its view, following `height`."""
    camera = view.current()
    ox, oy = (origin or camera.position)[:2]
    facing = radians(camera.turn)
    angles = facing + np.radians(np.linspace(-spread, spread, spokes))
    distances = near * (far / near) ** np.linspace(0, 1, rings)
    xs = ox - np.sin(angles)[None, :] * distances[:, None]
    ys = oy + np.cos(angles)[None, :] * distances[:, None]
    points = np.dstack([xs, ys, height(xs, ys)])
    return grid(points, material or materials.turf(), smooth_angle=180, pattern=points.reshape(-1, 3))


# ---- rocks and cliffs
def _polyhedral(directions, rng, faces=14, lumpiness=0.18):
    """Radii of a rough convex stone along unit `directions`: the nearest of random cutting planes."""
    normals = rng.normal(size=(faces, 3))
    normals /= np.linalg.norm(normals, axis=1)[:, None]
    offsets = 1 + rng.uniform(-lumpiness, lumpiness, faces)
    facing = directions @ normals.T
    return np.min(np.where(facing > 0.05, offsets / np.maximum(facing, 0.05), 9), axis=1).clip(0.4, 1.6)


def boulder(
    size=(1.0, 0.8, 0.6), material=None, faces=14, sink=0.15, rows=24, columns=36, tint=None, rounded=True
):
    """A weathered stone of `size` (x, y, z extents, metres) at the origin, its foot `sink` of its height
    below z=0 so it sits in the ground."""
    rng = world.chance.numbers()
    theta = np.linspace(0.02, pi - 0.02, rows)
    phi = np.linspace(0, 2 * pi, columns, endpoint=False)
    directions = np.stack(
        [
            np.sin(theta)[:, None] * np.cos(phi),
            np.sin(theta)[:, None] * np.sin(phi),
            np.cos(theta)[:, None] + 0 * phi,
        ],
        -1,
    )
    radii = _polyhedral(directions.reshape(-1, 3), rng, faces).reshape(rows, columns)
    if rounded:  # weathering rounds the edges; split building stone keeps them
        radii = ndimage.uniform_filter(radii, 2, mode="wrap")
    radii *= 1 + 0.04 * rng.normal(size=radii.shape)
    points = directions * radii[..., None] * (np.array(size) / 2)
    points[..., 2] += size[2] / 2 - sink * size[2]
    points[..., 2] = np.maximum(points[..., 2], -sink * size[2])
    top = points[:1].mean(1, keepdims=True).repeat(columns, 1)
    bottom = points[-1:].mean(1, keepdims=True).repeat(columns, 1)
    points = np.concatenate([top, points, bottom])
    return grid(
        points, material or materials.rock(), True, smooth_angle=50, pattern=points.reshape(-1, 3), tint=tint
    )


def rocks(spots, height=None, size=0.4, material=None):
    """Stones scattered at (x, y) spots on the ground, of random sizes about `size`."""
    made = []
    for x, y in spots:
        scale = size * world.chance.uniform(0.5, 1.5)
        z = float(height(np.array(x), np.array(y))) if height else 0
        with world.placed((x, y, z), world.chance.uniform(0, 360)):
            made.append(
                boulder(
                    (scale, scale * world.chance.uniform(0.6, 1), scale * world.chance.uniform(0.4, 0.8)),
                    material,
                    tint=(world.chance.uniform(0.8, 1.1),) * 3,
                )
            )
    return made


def cliff(points, height, base=0.0, roughness=0.6, lean=0.1, cell=0.12, material=None, fissures=(4, 1.9)):
    """A rock face along a polyline of (x, y) points, rising `height` from `base`, facing to the left of its
    direction of travel; ledges, cracks and overhangs from layered relief, its top leaning back by `lean`.

    `fissures` is the finer relief's (size, falloff): the default runs in broad, smooth hollows; (2, 1.4)
    cuts many narrow cracks that stay shallow, for a face that must not fall back behind what stands at its
    foot."""
    path = smoothed(np.asarray(points, float)[:, :2], 2)
    steps = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
    along = np.linspace(0, steps[-1], max(2, int(steps[-1] / cell)))
    xs, ys = np.interp(along, steps, path[:, 0]), np.interp(along, steps, path[:, 1])
    heading = np.gradient(np.stack([xs, ys], -1), axis=0)
    heading /= np.linalg.norm(heading, axis=1)[:, None]
    outward = np.stack([-heading[:, 1], heading[:, 0]], -1)
    zs = np.linspace(0, 1, max(2, int(height / cell)))
    coarse, fine, strata = Relief(8), Relief(*fissures), Relief(5, 2.2)
    s, t = np.meshgrid(along, zs * height)
    # Fissures run down the face, a few ledges across it.
    push = roughness * (coarse(s, t * 0.4) + 0.45 * fine(s * 1.6, t * 0.35))
    push = push + 0.15 * roughness * np.round(strata(s * 0.2, t * 1.5) * 1.5) / 1.5
    push = push - lean * (zs[:, None] * height)
    grid_points = np.dstack(
        [xs[None, :] + outward[None, :, 0] * push, ys[None, :] + outward[None, :, 1] * push, base + t]
    )
    return grid(
        grid_points, material or materials.rock(), smooth_angle=60, pattern=grid_points.reshape(-1, 3)
    )


def cave_vault(width=5.0, height=3.5, depth=12.0, roughness=0.35, cell=0.1, material=None):
    """The rock of a cave or mine running along +y from its mouth at y=0: walls and roof of one rough vault,
    `width` across the floor and `height` high, bulging and cracked; lay its floor with `ground`."""
    angles = np.linspace(0, pi, max(8, int((width + 2 * height) / cell)))
    ys = np.linspace(0, depth, max(2, int(depth / cell)))
    a, y = np.meshgrid(angles, ys)
    coarse, fine = Relief(12, 2.0), Relief(5, 1.9)  # smooth enough for the mesh, which samples them
    along = a * (width / 2 + height) / 2
    push = roughness * (coarse(along, y) + 0.45 * fine(along, y))
    x = -np.cos(a) * (width / 2 + push)
    z = np.sin(a) * (height + push) - 0.3
    points = np.dstack([x, y, z])
    return grid(points, material or materials.rock(), smooth_angle=60, pattern=points.reshape(-1, 3))


# ---- plants
def _leaves(centres, normals, length, width, rng, droop=0.3):
    """Quads shaped like leaves at `centres`, lying across `normals`: points, faces and pattern."""
    count = len(centres)
    normals = normals / np.linalg.norm(normals, axis=1)[:, None]
    random = rng.normal(size=(count, 3))
    axis = np.cross(normals, random)
    axis /= np.linalg.norm(axis, axis=1)[:, None] + 1e-9
    axis = axis + np.array([0, 0, -droop])
    axis /= np.linalg.norm(axis, axis=1)[:, None]
    side = np.cross(normals, axis)
    sizes = length * rng.uniform(0.7, 1.3, count)[:, None]
    half = width * sizes / length * 0.5
    base = centres - axis * sizes * 0.5
    tip = centres + axis * sizes * 0.5
    middle = centres - axis * sizes * 0.05 + normals * sizes * 0.12  # a little cupped
    points = np.stack([base, middle + side * half, tip, middle - side * half], 1).reshape(-1, 3)
    faces = np.arange(count * 4).reshape(count, 4)
    shade = rng.uniform(0, 1, count)
    pattern = np.repeat(np.stack([shade, shade, shade], -1), 4, 0)
    return points, faces, pattern


def leaf_cloud(centre, radii, count, length=0.06, material=None, core=True, droop=0.3, tint=None):
    """A mass of leaves round an ellipsoid (a bush, a tree's crown, a clump of ivy), with a dark core so no
    sky shows through its middle."""
    rng = world.chance.numbers()
    directions = rng.normal(size=(count, 3))
    directions /= np.linalg.norm(directions, axis=1)[:, None]
    depth = rng.uniform(0.35, 1.05, count) ** 0.4
    lumps = Relief(3)(directions[:, 0] * 2 + 5, directions[:, 1] * 2 + directions[:, 2])
    scale = np.array(radii) * (1 + 0.22 * lumps)[:, None]
    centres = np.array(centre) + directions * scale * depth[:, None]
    normals = directions / np.array(radii)
    points, faces, pattern = _leaves(centres, normals, length, length * 0.55, rng, droop)
    pattern[:, 0] = pattern[:, 0] * 0.6 + np.repeat(depth, 4) ** 4 * 0.4  # outer leaves lighter
    made = [mesh(points, faces, material or materials.leaves(), tint=tint, smooth_angle=0, pattern=pattern)]
    if core:
        made.append(ball(centre, tuple(np.array(radii) * 0.62), materials.dark_leaves()))
    return made


def shrub(radius=0.5, height=None, flowers=None, material=None, density=1.0):
    """A rounded bush at the origin, standing on z=0; `flowers` a colour for blossom dotted over it."""
    height = height or radius * 1.4
    radii = (radius, radius * 0.9, height / 2)
    count = int(2600 * density * (radius / 0.5) ** 2)
    made = leaf_cloud((0, 0, height / 2 - radius * 0.1), radii, count, 0.055 + radius * 0.03, material)
    if flowers:
        made += blossom((0, 0, height / 2 - radius * 0.1), radii, int(count * 0.06), flowers)
    return made


def blossom(centre, radii, count, colour, size=0.035):
    """Small five-petalled flowers dotted over an ellipsoid's outside: bougainvillea, oleander, roses."""
    rng = world.chance.numbers()
    directions = rng.normal(size=(count, 3))
    directions[:, 2] = np.abs(directions[:, 2]) * 0.8 + 0.2 * directions[:, 2]
    directions /= np.linalg.norm(directions, axis=1)[:, None]
    centres = np.array(centre) + directions * np.array(radii) * 1.02
    points, faces = [], []
    for i, (c, n) in enumerate(zip(centres, directions)):
        u = np.cross(n, (0.3, 0.2, 1))
        u /= np.linalg.norm(u) + 1e-9
        w = np.cross(n, u)
        for petal in range(5):
            angle = petal * 2 * pi / 5 + i
            out = u * cos(angle) + w * sin(angle)
            side = u * cos(angle + pi / 2) + w * sin(angle + pi / 2)
            start = len(points)
            points += [
                c,
                c + out * size * 0.5 + side * size * 0.3,
                c + out * size + n * size * 0.2,
                c + out * size * 0.5 - side * size * 0.3,
            ]
            faces.append([start, start + 1, start + 2, start + 3])
    return [mesh(np.array(points), np.array(faces), materials.petals(), tint=colour, smooth_angle=0)]


def grass(
    spots_or_area,
    height_function=None,
    blade=0.22,
    count=4000,
    material=None,
    clump=0.0,
    lean=0.35,
    clear_of=(),
):
    """Blades of grass standing on the ground: over an area (x0, x1, y0, y1) scattered evenly, or round
    given (x, y) spots in tufts. `clump` (0 to 1) gathers them into tufts over an area; `clear_of` is a list
    of (polyline, width) where none grows (paths, creeks), thinning towards their edges."""
    rng = world.chance.numbers()
    if len(spots_or_area) == 4 and not hasattr(spots_or_area[0], "__len__"):
        x0, x1, y0, y1 = spots_or_area
        xs, ys = rng.uniform(x0, x1, count), rng.uniform(y0, y1, count)
        if clump:
            tufts = max(1, int(count * (1 - clump) / 6))
            tx, ty = rng.uniform(x0, x1, tufts), rng.uniform(y0, y1, tufts)
            which = rng.integers(0, tufts, count)
            keep = rng.uniform(size=count) < clump
            xs = np.where(keep, tx[which] + rng.normal(0, 0.06, count), xs)
            ys = np.where(keep, ty[which] + rng.normal(0, 0.06, count), ys)
    else:
        spots = np.asarray(spots_or_area, float)
        which = rng.integers(0, len(spots), count)
        xs = spots[which, 0] + rng.normal(0, 0.07, count)
        ys = spots[which, 1] + rng.normal(0, 0.07, count)
    for line, width in clear_of:
        margin = distance_to(line, xs, ys) - width / 2
        keep = rng.uniform(size=len(xs)) < np.clip(margin / 0.25, 0, 1)
        xs, ys = xs[keep], ys[keep]
    count = len(xs)
    zs = height_function(xs, ys) if height_function else np.zeros(count)
    heights = blade * rng.uniform(0.3, 1.5, count) ** 1.3 * (0.6 + 0.6 * Relief(4)(xs, ys).clip(-1, 1) ** 2)
    angle = rng.uniform(0, 2 * pi, count)
    bend = rng.uniform(0.2, 1.3, count) * lean
    width = 0.0035 + 0.0035 * rng.uniform(size=count)
    levels = np.array([0, 0.35, 0.7, 1.0])
    direction = np.stack([np.cos(angle), np.sin(angle)], -1)
    across = np.stack([-np.sin(angle), np.cos(angle)], -1)
    points = []
    for t in levels:
        offset = (bend * t * t * heights)[:, None] * direction
        half = (width * (1 - t) ** 0.7)[:, None] * across
        z = zs + heights * t * (1 - 0.3 * bend * t)
        centre = np.stack([xs, ys], -1) + offset
        points.append(np.c_[centre - half, z])
        points.append(np.c_[centre + half, z])
    points = np.stack(points, 1)  # blades, 8 points
    # Colour runs from the root to the tip; patches of the lawn are greener or drier than others.
    dryness = np.clip(0.5 + 0.35 * Relief(7, 1.6)(xs + 11, ys), 0, 1)
    pattern_x = np.repeat(levels, 2)[None, :] * 0.72 + (0.28 * dryness * rng.uniform(0.6, 1, count))[:, None]
    index = np.arange(count)[:, None] * 8
    quads = np.concatenate(
        [index + np.array([0, 1, 3, 2]), index + np.array([2, 3, 5, 4]), index + np.array([4, 5, 7, 6])]
    )
    pattern = np.stack([pattern_x, pattern_x, pattern_x], -1).reshape(-1, 3)
    return mesh(
        points.reshape(-1, 3), quads, material or materials.grass_blades(), smooth_angle=180, pattern=pattern
    )


def tufts(spots, height_function=None, blade=0.28, per_tuft=60):
    """Tufts of longer grass at (x, y) spots: along wall feet, round stones, at path edges."""
    return grass(spots, height_function, blade, per_tuft * len(spots), lean=0.5)


def _frond_mesh(spine, leaflet, count, width_along, rng, droop=0.5, side_lift=0.0):
    """Leaflets in pairs along a spine polyline: their points and faces (a palm frond, a fern)."""
    spine = smoothed(np.asarray(spine, float), 2)
    steps = np.r_[0, np.cumsum(np.linalg.norm(np.diff(spine, axis=0), axis=1))]
    positions = np.linspace(0.05, 1, count) * steps[-1]
    points, faces = [], []
    for s in positions:
        t = s / steps[-1]
        p = np.array([np.interp(s, steps, spine[:, i]) for i in range(3)])
        k = min(np.searchsorted(steps, s), len(spine) - 1)
        heading = spine[k] - spine[max(k - 1, 0)]
        heading = heading / (np.linalg.norm(heading) + 1e-9)
        side = np.cross(heading, (0, 0, 1))
        side /= np.linalg.norm(side) + 1e-9
        length = leaflet * float(np.interp(t, np.linspace(0, 1, len(width_along)), width_along))
        for sign in (1, -1):
            out = side * sign + np.array([0, 0, side_lift - droop * t]) + heading * 0.35
            out /= np.linalg.norm(out)
            start = len(points)
            w = length * 0.09
            points += [
                p - heading * w,
                p + out * length * 0.5 + heading * w * 0.5,
                p + out * length,
                p + out * length * 0.5 - heading * w * 1.5,
            ]
            faces.append([start, start + 1, start + 2, start + 3])
    return points, faces


def palm(height=6.0, lean=(1.0, 0.3), fronds=14, material=None):
    """A coconut palm at the origin: a ringed trunk curving by `lean` (x, y metres at the top), a crown of
    arching, drooping fronds."""
    rng = world.chance.numbers()
    t = np.linspace(0, 1, 14)
    trunk = np.stack([lean[0] * t**2, lean[1] * t**2, height * t], -1)
    made = [
        tube(trunk, np.linspace(0.2, 0.12, 14) * (1 + 0.1 * np.cos(t * 60)), materials.palm_bark(), 0, 14)
    ]
    top = trunk[-1]
    made.append(ball(top, (0.22, 0.22, 0.3), materials.palm_bark()))
    points, faces = [], []
    for f in range(fronds):
        angle = f * 2 * pi / fronds + rng.uniform(-0.2, 0.2)
        rise = rng.uniform(0.2, 0.9)
        length = rng.uniform(2.2, 3.0)
        s = np.linspace(0, 1, 9)
        spine = top + np.stack(
            [
                np.cos(angle) * s * length,
                np.sin(angle) * s * length,
                (rise * s - (1.2 + rise) * s**2) * length * 0.6,
            ],
            -1,
        )
        p, q = _frond_mesh(spine, 0.75, 34, [0.4, 1, 0.9, 0.3], rng, droop=1.1)
        faces += [[i + len(points) for i in face] for face in q]
        points += p
    made.append(mesh(np.array(points), np.array(faces), material or materials.palm_leaves(), smooth_angle=0))
    for _ in range(5):  # coconuts under the crown
        a = rng.uniform(0, 2 * pi)
        made.append(
            ball(top + np.array([cos(a) * 0.2, sin(a) * 0.2, -0.25]), (0.1, 0.1, 0.11), materials.bark())
        )
    return made


def fern(size=0.6, fronds=11, material=None):
    """A fern at the origin: fronds arching out from a crown, their leaflets shortening to the tip."""
    rng = world.chance.numbers()
    points, faces = [], []
    for f in range(fronds):
        angle = f * 2 * pi / fronds + rng.uniform(-0.3, 0.3)
        length = size * rng.uniform(0.7, 1.1)
        rise = rng.uniform(0.6, 1.3)
        s = np.linspace(0, 1, 8)
        spine = np.stack(
            [
                np.cos(angle) * s * length,
                np.sin(angle) * s * length,
                (rise * s - rise * 1.1 * s**2) * length,
            ],
            -1,
        )
        p, q = _frond_mesh(spine, size * 0.22, 24, [0.5, 1, 0.7, 0.15], rng, droop=0.3, side_lift=0.15)
        faces += [[i + len(points) for i in face] for face in q]
        points += p
    return [mesh(np.array(points), np.array(faces), material or materials.fern(), smooth_angle=0)]


def flowers(spots, colour, height_function=None, size=0.03, stem=0.25):
    """Wild flowers on thin stems at (x, y) spots: poppies, daisies, rock roses."""
    rng = world.chance.numbers()
    made = []
    heads = []
    for x, y in spots:
        z = float(height_function(np.array(x), np.array(y))) if height_function else 0
        h = stem * rng.uniform(0.6, 1.2)
        heads.append((x + rng.normal(0, 0.02), y + rng.normal(0, 0.02), z + h))
        made.append(
            tube(
                [(x, y, z), (heads[-1][0], heads[-1][1], heads[-1][2])], 0.003, materials.grass_blades(), 0, 4
            )
        )
    for head in heads:
        made += blossom(head, (0.001, 0.001, 0.001), 1, colour, size)
    return made


def tree(height=5.0, spread=3.0, branches=5, material=None, trunk_lean=(0.4, 0.0)):
    """An island tree at the origin: a leaning trunk forking into crooked limbs under flat, wide clumps of
    leaves, as pines and acacias grow in the sea wind."""
    rng = world.chance.numbers()
    fork = np.array([trunk_lean[0], trunk_lean[1], height * 0.45])
    made = [
        tube(
            [(0, 0, -0.2), (fork[0] * 0.3, fork[1] * 0.3, height * 0.2), fork],
            [0.2, 0.14],
            materials.island_bark(),
            2,
            12,
        )
    ]
    for b in range(branches):
        angle = b * 2 * pi / branches + rng.uniform(-0.4, 0.4)
        reach = spread * rng.uniform(0.45, 0.8)
        end = fork + np.array([cos(angle) * reach, sin(angle) * reach, height * rng.uniform(0.4, 0.55)])
        middle = fork + (end - fork) * 0.5 + np.array([0, 0, rng.uniform(-0.3, 0.3)])
        made.append(tube([fork, middle, end], [0.1, 0.04], materials.island_bark(), 2, 8))
        size = rng.uniform(0.8, 1.2) * spread * 0.3
        for clump in range(3):
            spot = end + np.array(
                [rng.normal(0, size * 0.6), rng.normal(0, size * 0.6), rng.uniform(0.1, 0.45)]
            )
            made.append(
                tube([middle, (middle + spot) / 2, spot], [0.05, 0.02], materials.island_bark(), 2, 6)
            )
            made += leaf_cloud(
                tuple(spot), (size, size, size * 0.42), int(1500 * size), 0.1, material, droop=0.1
            )
    return made


def cypress(height=6.0, width=1.0):
    """A dark Mediterranean cypress: a tall flame of dense leaves."""
    z = np.linspace(0, 1, 24)
    radii = width / 2 * np.sin(np.clip(z, 0, 1) * pi * 0.95 + 0.1) ** 0.8 * (1 - z) ** 0.3
    made = [
        lathe(np.c_[np.maximum(radii * 0.85, 0.01), z * height].ravel(), materials.dark_leaves(), sides=16)
    ]
    rng = world.chance.numbers()
    count = int(3000 * height / 6)
    t = rng.uniform(0.02, 0.98, count)
    r = np.interp(t, z, radii)
    a = rng.uniform(0, 2 * pi, count)
    centres = np.stack([np.cos(a) * r, np.sin(a) * r, t * height], -1)
    normals = np.stack([np.cos(a), np.sin(a), 0.3 + 0 * a], -1)
    points, faces, pattern = _leaves(centres, normals, 0.09, 0.05, rng, droop=-0.6)
    made.append(mesh(points, faces, materials.dark_leaves(), smooth_angle=0, pattern=pattern))
    return made


def hedge(length=3.0, depth=0.7, height=1.1, material=None, flowers=None):
    """A clipped hedge along +x from the origin: leaves thick on a rounded box."""
    rng = world.chance.numbers()
    material = material or materials.dark_leaves()
    made = [box(0.05, length - 0.05, -depth / 2 + 0.05, depth / 2 - 0.05, 0, height - 0.05, material, 0.15)]
    area = length * (2 * height + depth)
    count = int(area * 1600)
    u = rng.uniform(0, 1, count)
    which = rng.uniform(0, 2 * height + depth, count)
    x = u * length
    front = which < height
    top = (which >= height) & (which < height + depth)
    y = np.where(front, -depth / 2, np.where(top, -depth / 2 + (which - height), depth / 2))
    z = np.where(front, which, np.where(top, height, which - height - depth))
    centres = np.stack([x, y, z], -1) + rng.normal(0, 0.03, (count, 3))
    normals = np.stack([0 * x, np.where(top, 0, np.sign(y)), np.where(top, 1, 0.2)], -1) + rng.normal(
        0, 0.4, (count, 3)
    )
    points, faces, pattern = _leaves(centres, normals, 0.06, 0.035, rng, droop=0.1)
    made.append(mesh(points, faces, material, smooth_angle=0, pattern=pattern))
    if flowers:
        made += blossom(
            (length / 2, 0, height / 2), (length / 2, depth / 2, height / 2), int(length * 60), flowers
        )
    return made


def ivy(points, spread=0.25, density=400, material=None):
    """Ivy trailing down a face along (x, y, z) points (a wall top, an arch), its leaves flat to -y."""
    rng = world.chance.numbers()
    path = smoothed(np.asarray(points, float), 2)
    steps = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
    count = int(density * steps[-1])
    s = rng.uniform(0, steps[-1], count)
    base = np.stack([np.interp(s, steps, path[:, i]) for i in range(3)], -1)
    hang = rng.exponential(spread, count)
    centres = base + np.stack([rng.normal(0, spread * 0.3, count), -rng.uniform(0, 0.05, count), -hang], -1)
    normals = np.tile((0, -1, 0.2), (count, 1)) + rng.normal(0, 0.3, (count, 3))
    points, faces, pattern = _leaves(centres, normals, 0.07, 0.06, rng, droop=0.5)
    return [mesh(points, faces, material or materials.leaves(), smooth_angle=0, pattern=pattern)]


def reeds(spots, height_function=None, tall=0.9, per_clump=40):
    """Reeds and rushes in clumps at (x, y) spots: creek banks, the mill pond, wet hollows."""
    return grass(spots, height_function, tall, per_clump * len(spots), lean=0.15, material=materials.reed())


def islet(width=300.0, height=40.0, rocky=0.5, material=None):
    """A far island or headland at the origin (metres), for horizons: a long rise of green over rock
    falling to the sea at z=0, its outline broken; `rocky` bares more of its cliffs."""
    rng = world.chance.numbers()
    columns, rows = 120, 40
    u = np.linspace(-1, 1, columns)
    v = np.linspace(-1, 1, rows)
    gu, gv = np.meshgrid(u, v)
    outline = np.clip(1 - gu**2, 0, 1) ** 0.7 * np.clip(1 - gv**2 * 1.5, 0, 1)
    rough = Relief(2, 1.6)(gu * 3 + rng.uniform(0, 9), gv * 3)
    z = height * np.clip(outline * (1 + 0.25 * rough) - 0.04, 0, None) - 2
    points = np.dstack([gu * width / 2, gv * width / 6, z])
    made = [grid(points, material or materials.turf(), smooth_angle=180, pattern=points.reshape(-1, 3))]
    cliffs = np.dstack(
        [gu * width / 2 * 1.01, gv * width / 6 * 1.01 - 0.5, np.minimum(z, height * rocky * 0.4) - 0.5]
    )
    made.append(grid(cliffs, materials.rock(), smooth_angle=180, pattern=cliffs.reshape(-1, 3)))
    return made


# ---- paths, steps, timber
def _ribbon(points, width, height_function, lift, columns=6, cell=0.08, wobble=0.0):
    """Points of a strip along a polyline of (x, y) points, following the ground: a path, a creek."""
    path = smoothed(np.asarray(points, float)[:, :2], 3)
    steps = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
    along = np.linspace(0, steps[-1], max(2, int(steps[-1] / cell)))
    centre = np.stack([np.interp(along, steps, path[:, i]) for i in range(2)], -1)
    heading = np.gradient(centre, axis=0)
    heading /= np.linalg.norm(heading, axis=1)[:, None]
    side = np.stack([-heading[:, 1], heading[:, 0]], -1)
    edge = Relief(6)
    half = width / 2 * (1 + wobble * edge(along, along * 0 + 3))[:, None]
    across = np.linspace(-1, 1, columns)
    flat = centre[:, None, :] + side[:, None, :] * half[:, :, None] * across[None, :, None]
    z = (height_function(flat[..., 0], flat[..., 1]) if height_function else 0 * flat[..., 0]) + lift
    return np.dstack([flat, z]), across


def path(points, width=1.2, height_function=None, material=None, lift=0.015, crown=0.02):
    """A footpath along (x, y) points, lying on the ground, slightly crowned, its edges wandering."""
    strip, across = _ribbon(points, width, height_function, lift, 8, wobble=0.12)
    strip[..., 2] += crown * (1 - across[None, :] ** 2)
    strip[:, [0, -1], 2] -= lift * 1.5  # sink the edges into the grass
    return grid(strip, material or materials.gravel(), smooth_angle=180, pattern=strip.reshape(-1, 3))


def stone_steps(count=5, width=1.4, rise=0.16, going=0.34, material=None, worn=0.012):
    """A flight of stone steps rising along +y from the origin, each a separate worn slab, long ones made of
    two."""
    rng = world.chance.numbers()
    material = material or materials.dressed_stone()
    made = []
    for step in range(count):
        y, z = step * going, step * rise
        dx, dy = rng.uniform(-0.03, 0.03), rng.uniform(-0.02, 0.02)
        pieces = 2 if width > 1.1 else 1
        joins = (
            np.linspace(-width / 2, width / 2, pieces + 1) + np.r_[0, rng.uniform(-0.15, 0.15, pieces - 1), 0]
        )
        for left, right in zip(joins[:-1], joins[1:]):
            tint = (rng.uniform(0.85, 1.1),) * 3
            top = z + rise - rng.uniform(0, worn)
            x0, x1 = left + dx + 0.005, right + dx - 0.005
            made.append(rough_block(x0, x1, y + dy, y + going + 0.06, z - 0.3, top, material, 0.012, tint))
    return made


def plank(x0, x1, y0, y1, z0, z1, material=None):
    """One board of weathered timber."""
    tint = (world.chance.uniform(0.8, 1.1),) * 3
    return box(x0, x1, y0, y1, z0, z1, material or materials.weathered_wood(), 0.008, tint=tint)


def post(at, height=1.0, thickness=0.12, material=None, cap=True):
    """A square timber post standing at `at` (x, y, z), sunk a little into the ground."""
    x, y, z = at
    half = thickness / 2
    made = [plank(x - half, x + half, y - half, y + half, z - 0.3, z + height, material)]
    if cap:
        made.append(
            plank(
                x - half - 0.01,
                x + half + 0.01,
                y - half - 0.01,
                y + half + 0.01,
                z + height,
                z + height + 0.03,
                material,
            )
        )
    return made


def railing(points, height=0.95, spacing=1.6, material=None):
    """A timber railing along (x, y, z) points: posts, a top rail and a middle rail."""
    made = []
    path = np.asarray(points, float)
    steps = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
    positions = np.linspace(0, steps[-1], max(2, int(steps[-1] / spacing) + 1))
    feet = np.stack([np.interp(positions, steps, path[:, i]) for i in range(3)], -1)
    for foot in feet:
        made += post(foot, height, 0.09, material)
    material = material or materials.weathered_wood()
    for level in (height - 0.04, height * 0.5):
        made.append(tube(feet + np.array([0, 0, level]), 0.03, material, 0, 6))
    return made


def timber_set(width=2.4, height=2.2, thickness=0.18, material=None):
    """Two posts and a cap beam across, standing on z=0 about the origin and facing -y: the timbering of a
    mine, a shed's door frame, a gateway."""
    material = material or materials.weathered_wood()
    half = thickness / 2
    made = []
    for x in (-width / 2, width / 2):
        lean = world.chance.uniform(-0.02, 0.02)
        with world.placed((x, 0, 0), roll=degrees(lean) + (3 if x < 0 else -3)):
            made.append(plank(-half, half, -half, half, -0.2, height, material))
    made.append(
        plank(
            -width / 2 - 0.25,
            width / 2 + 0.25,
            -half - 0.02,
            half + 0.02,
            height,
            height + thickness,
            material,
        )
    )
    return made


def footbridge(length=5.0, width=1.3, arch=0.35, material=None, rails=True):
    """A plank footbridge spanning along +y from the origin, its deck arched by `arch`, on two beams, with
    railings."""
    material = material or materials.weathered_wood()
    made = []
    count = int(length / 0.16)
    heights = []
    for i in range(count):
        y0 = i * length / count
        y1 = y0 + length / count - 0.012
        t = (y0 + y1) / 2 / length
        z = arch * 4 * t * (1 - t)
        heights.append(((y0 + y1) / 2, z))
        jitter = world.chance.uniform(-0.02, 0.02)
        made.append(plank(-width / 2 + jitter, width / 2 + jitter, y0, y1, z, z + 0.05, material))
    curve = np.array([(0, y, z - 0.01) for y, z in heights])
    for side in (-1, 1):
        made.append(
            tube(curve + np.array([side * (width / 2 - 0.12), 0, -0.1]), 0.09, materials.tarred_wood(), 0, 6)
        )
        if rails:
            made += railing(curve + np.array([side * (width / 2 - 0.03), 0, 0.05]), 0.95, 1.25, material)
    return made


# ---- walls and the aqueduct
def rough_block(x0, x1, y0, y1, z0, z1, material=None, jitter=0.03, tint=None):
    """A split stone: a block whose eight corners are knocked out of true, its faces flat and its edges
    worn; building stone, steps, kerbs."""
    rng = world.chance.numbers()
    made = box(x0, x1, y0, y1, z0, z1, material or materials.rock(), min(0.02, jitter), tint=tint)
    corners = rng.uniform(-jitter, jitter, (2, 2, 2, 3))
    points = np.empty(len(made.data.vertices) * 3, "f")
    made.data.vertices.foreach_get("co", points)
    points = points.reshape(-1, 3)
    centre = np.array([(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2])
    which = (points > centre).astype(int)
    points += corners[which[:, 0], which[:, 1], which[:, 2]]
    made.data.vertices.foreach_set("co", points.ravel())
    made.data.update()
    return made


def dry_stone_wall(points, height=1.0, thickness=0.55, material=None, capstones=True):
    """A wall of unmortared stones along a polyline of (x, y) points: courses of split stones, battered
    inwards, a row of stones on edge along the top."""
    rng = world.chance.numbers()
    material = material or materials.rock()
    path = np.asarray(points, float)[:, :2]
    made = []
    for a, b in zip(path[:-1], path[1:]):
        run = np.linalg.norm(b - a)
        angle = degrees(atan2(b[1] - a[1], b[0] - a[0]))
        with world.placed((a[0], a[1], 0), angle):
            z = -0.05
            course = 0
            while z < height - 0.1:
                stone_height = rng.uniform(0.09, 0.18)
                x = -rng.uniform(0, 0.2) if course % 2 else 0
                inset = (z / height) * 0.08
                while x < run:
                    x1 = min(x + rng.uniform(0.2, 0.55), run)
                    for side in (-1, 1):
                        face = side * (thickness / 2 - inset + rng.uniform(-0.02, 0.02))
                        back = face - side * rng.uniform(0.2, 0.3)
                        tint = (rng.uniform(0.85, 1.45),) * 3
                        made.append(
                            rough_block(max(x, 0) + 0.008, x1 - 0.008, min(face, back), max(face, back), z,
                                        z + stone_height - 0.01, material, 0.025, tint)
                        )  # fmt: skip
                    x = x1
                z += stone_height
                course += 1
            if capstones:
                x = 0
                while x < run - 0.05:
                    w = rng.uniform(0.08, 0.16)
                    with world.placed((x + w / 2, 0, z - 0.02), roll=rng.uniform(-8, 8)):
                        made.append(
                            rough_block(-w / 2, w / 2, -thickness / 2 + 0.04, thickness / 2 - 0.04, 0,
                                        rng.uniform(0.15, 0.26), material, 0.02, (rng.uniform(0.8, 1.3),) * 3)
                        )  # fmt: skip
                    x += w + 0.012
    return made


def wall(points, height=1.6, thickness=0.4, material=None, coping=True, foot=0.3):
    """A mortared wall along a polyline of (x, y) points, with a coping stone on top; `foot` of it below
    ground."""
    material = material or materials.masonry()
    made = []
    path = np.asarray(points, float)[:, :2]
    for a, b in zip(path[:-1], path[1:]):
        run = np.linalg.norm(b - a)
        angle = degrees(atan2(b[1] - a[1], b[0] - a[0]))
        with world.placed((a[0], a[1], 0), angle):
            made.append(
                box(
                    -thickness / 2,
                    run + thickness / 2,
                    -thickness / 2,
                    thickness / 2,
                    -foot,
                    height,
                    material,
                    0.02,
                )
            )
            if coping:
                made.append(
                    box(
                        -thickness / 2 - 0.05,
                        run + thickness / 2 + 0.05,
                        -thickness / 2 - 0.05,
                        thickness / 2 + 0.05,
                        height,
                        height + 0.1,
                        materials.limestone(),
                        0.025,
                    )
                )
    return made


def _arch_face(x0, x1, spring, top, y, samples=24):
    """The face of the masonry over one arch, between its half-circle and the level `top`, in the plane y."""
    radius = (x1 - x0) / 2
    angles = np.linspace(pi, 0, samples)
    curve = np.stack(
        [x0 + radius + radius * np.cos(angles), np.full(samples, y), spring + radius * np.sin(angles)], -1
    )
    above = curve.copy()
    above[:, 2] = top
    return np.stack([curve, above]), curve


def aqueduct(arches=4, span=3.0, pier=1.0, spring=4.0, depth=1.4, channel=True, material=None, ivy_on=True):
    """Arches of an old aqueduct along +x from the origin: piers from below ground, round arches springing at
    `spring`, a cornice, and the water channel on top between low parapets; ivy hanging from it."""
    material = material or materials.limestone()
    made = []
    top = spring + span / 2 + 0.7
    y0, y1 = -depth / 2, depth / 2
    step = span + pier
    for i in range(arches + 1):
        x = i * step
        made.append(box(x, x + pier, y0, y1, -1.0, spring + 0.05, material, 0.02))
        made.append(
            box(x - 0.06, x + pier + 0.06, y0 - 0.06, y1 + 0.06, spring - 0.25, spring, material, 0.02)
        )  # impost
    for i in range(arches):
        x0 = i * step + pier
        x1 = x0 + span
        for y in (y0, y1):
            face, curve = _arch_face(x0, x1, spring, top, y)
            made.append(
                grid(face if y == y0 else face[::-1], material, smooth_angle=0, pattern=face.reshape(-1, 3))
            )
        front = _arch_face(x0, x1, spring, top, y0)[1]
        back = _arch_face(x0, x1, spring, top, y1)[1]
        made.append(
            grid(
                np.stack([back, front]),
                material,
                smooth_angle=30,
                pattern=np.stack([back, front]).reshape(-1, 3),
            )
        )
        # A ring of voussoirs standing proud of the face.
        radius = span / 2
        for k in range(11):
            a0, a1 = pi * k / 11, pi * (k + 1) / 11
            with world.placed((x0 + radius, y0, spring), tilt=0):
                inner = [(radius * cos(a), 0, radius * sin(a)) for a in (a0, a1)]
                outer = [(r * cos(a), 0, r * sin(a)) for r, a in ((radius + 0.42, a1), (radius + 0.42, a0))]
                face = np.array(inner + outer)
                solid = np.r_[face + (0, -0.05, 0), face + (0, 0.02, 0)]
                mesh(
                    solid,
                    [[0, 1, 2, 3], [7, 6, 5, 4], [0, 4, 5, 1], [1, 5, 6, 2], [2, 6, 7, 3], [3, 7, 4, 0]],
                    material,
                    tint=(world.chance.uniform(0.85, 1.05),) * 3,
                    smooth_angle=0,
                )
    length = arches * step + pier
    made.append(box(-0.08, length + 0.08, y0 - 0.1, y1 + 0.1, top, top + 0.22, material, 0.03))  # cornice
    if channel:
        for side in (y0, y1 - 0.3):
            made.append(box(0, length, side, side + 0.3, top + 0.22, top + 0.75, material, 0.03))
        made.append(box(0, length, y0 + 0.3, y1 - 0.3, top + 0.22, top + 0.5, materials.creek_water(), 0))
    if ivy_on:
        rng = world.chance.numbers()
        for i in range(arches + 1):
            if rng.uniform() < 0.6:
                x = i * step + rng.uniform(-0.5, pier + 0.5)
                made += ivy([(x - 0.4, y0 - 0.12, top + 0.2), (x + 0.5, y0 - 0.12, top + 0.15)], 0.6, 500)
    return made


# ---- water
def sea(x0, x1, y0, y1, level=0.0, shore=None, cell=0.25, waves=0.06, material=None, far=False):
    """The sea over a rectangle (or, with `far`, a fan from the camera to the horizon), its surface in small
    waves; over `shore` (the ground's height function) it turns turquoise in the shallows and breaks in foam
    where the sand comes up."""
    if far:
        camera = view.current()
        ox, oy = camera.position[:2]
        angles = radians(camera.turn) + np.radians(np.linspace(-75, 75, 200))
        distances = 3 * (8800 / 3) ** np.linspace(0, 1, 240)
        xs = ox - np.sin(angles)[None, :] * distances[:, None]
        ys = oy + np.cos(angles)[None, :] * distances[:, None]
    else:
        xs, ys = np.meshgrid(
            np.linspace(x0, x1, max(2, int((x1 - x0) / cell) + 1)),
            np.linspace(y0, y1, max(2, int((y1 - y0) / cell) + 1)),
        )
    swell = Relief(30, 2.0)
    chop = Relief(6, 1.6)
    zs = level + waves * (
        np.sin(xs * 0.9 + ys * 0.4) * 0.6
        + np.sin(xs * 0.31 - ys * 1.3) * 0.4
        + swell(xs, ys)
        + 0.5 * chop(xs, ys)
    )
    if far:
        # Seen from high up, a flat sea's far edge would lie well below the horizon; its far reaches curve up
        # towards the eye, too gently to show, so the water runs on to the horizon itself.
        eye = camera.position[2]
        beyond = np.clip((distances - 2500) / (distances[-1] - 2500), 0, 1) ** 2
        zs = zs + np.maximum(eye - level - distances[-1] * 0.0002, 0) * beyond[:, None]
    bottom = shore(xs, ys) if shore else np.full_like(xs, level - 50)
    water_depth = np.clip(level - bottom, 0, None)
    points = np.dstack([xs, ys, zs])
    made = grid(points, material or materials.sea_water(), smooth_angle=180, pattern=points.reshape(-1, 3))
    depth = np.clip(water_depth / 4, 0, 1) ** 0.7
    lace = np.clip(np.sin(water_depth * 9 + Relief(4)(xs, ys) * 2), 0, 1) ** 3 * np.exp(-water_depth / 0.5)
    foam = np.clip(np.exp(-water_depth / 0.08) + 0.7 * lace, 0, 1)
    for name, values in (("depth", depth), ("foam", foam)):
        attribute = made.data.attributes.new(name, "FLOAT", "POINT")
        attribute.data.foreach_set("value", values.astype("f").ravel())
    return made


def horizon_sea(level=0.0, waves=0.06, material=None):
    """The open sea from the camera out to the horizon, for rooms that look out over it."""
    return sea(0, 0, 0, 0, level, waves=waves, material=material, far=True)


def creek(points, width=1.0, level=0.0, material=None, height_function=None, depth=0.2):
    """A creek's water along (x, y) points at `level` (or `depth` above the bed `height_function` gives), its
    middle darker and its edges lapping the banks; carve its bed with `carved` first."""
    # Wider than the water shows, so that its edges run in under the banks.
    strip, across = _ribbon(points, width * 1.5, None, 0, 9, wobble=0.08)
    if height_function is not None:
        middle = strip[:, strip.shape[1] // 2]
        strip[..., 2] = (height_function(middle[:, 0], middle[:, 1]) + depth)[:, None]
    else:
        strip[..., 2] = level
    strip[..., 2] += 0.01 * Relief(2)(strip[..., 0], strip[..., 1])
    made = grid(strip, material or materials.creek_water(), smooth_angle=180, pattern=strip.reshape(-1, 3))
    depth = (1 - np.abs(across))[None, :].repeat(len(strip), 0)
    foam = np.clip(np.abs(across) - 0.8, 0, 1)[None, :].repeat(len(strip), 0) * 3
    for name, values in (("depth", depth), ("foam", foam)):
        attribute = made.data.attributes.new(name, "FLOAT", "POINT")
        attribute.data.foreach_set("value", values.astype("f").ravel())
    return made


# ---- birds
GULL_WHITE, GULL_GREY, GULL_BLACK, GULL_BEAK = (
    (0.8, 0.8, 0.78),
    (0.34, 0.37, 0.42),
    (0.02, 0.02, 0.025),
    (0.85, 0.6, 0.12),
)


def perched_bird(look=0, stance="standing"):
    """A gull standing at the origin, facing -y (towards the camera) turned by `look` degrees, about 0.45 m
    tall: white, grey-backed, black wingtips, yellow beak. Rooms cut it out where it perches."""
    plumage = materials.feathers()
    made = []
    with world.placed(turn=look):
        made.append(
            sculpt(
                [
                    ((0, 0, 0.2), (0.1, 0.17, 0.1), 0.04),
                    ((0, -0.13, 0.32), (0.055, 0.06, 0.055), 0.05),
                    ((0, -0.06, 0.26), (0, -0.12, 0.31), 0.05, 0.045, 0.04),
                    ((0, 0.12, 0.22), (0, 0.24, 0.24), 0.05, 0.015, 0.03),
                ],
                plumage,
                0.008,
                tint=GULL_WHITE,
            )
        )
        for side in (-1, 1):
            with world.placed((side * 0.085, 0.03, 0.23), roll=side * 8, tilt=-8):
                made.append(ball((0, 0, 0), (0.03, 0.16, 0.07), plumage, tint=GULL_GREY))
                made.append(ball((0, 0.16, 0.02), (0.022, 0.08, 0.03), plumage, tint=GULL_BLACK))
            made.append(
                ball((side * 0.038, -0.165, 0.335), (0.008, 0.008, 0.008), surface((0.01, 0.01, 0.01), 0.1))
            )
            made.append(
                tube(
                    [(side * 0.03, 0.0, 0.13), (side * 0.035, -0.01, 0.0)],
                    0.008,
                    surface((0.6, 0.35, 0.2), 0.6),
                    0,
                    6,
                )
            )
        made.append(
            lathe(
                [0.018, 0, 0.014, 0.04, 0.004, 0.075, 0, 0.08],
                surface(GULL_BEAK, 0.4),
                (0, -0.17, 0.32),
                tilt=100,
                sides=10,
            )
        )
    return made


# The gull's colours, and the red bird's that flies to the island house's tower: body, wing above, wing
# beneath, wingtips and beak.
PLUMAGES = {
    "gull": (GULL_WHITE, GULL_GREY, GULL_WHITE, GULL_BLACK, GULL_BEAK),
    "red": ((0.55, 0.08, 0.05), (0.42, 0.05, 0.04), (0.75, 0.3, 0.18), (0.08, 0.05, 0.05), (0.9, 0.62, 0.12)),
}


@functools.cache
def _wing(upper=None, under=None):
    """A bird's wing: darker on its upper face than on the under one (a gull's grey over white)."""
    upper, under = upper or GULL_GREY, under or GULL_WHITE
    with world.seeded("_wing"):
        return _wing_material(upper, under)


def _wing_material(upper, under):
    material = bpy.data.materials.new("wing")
    nodes = materials.Nodes(material)
    facing_away = nodes("NewGeometry", output="Backfacing")
    colour = nodes.mix(facing_away, upper, under)
    figure = nodes.noise(nodes("NewGeometry"), 60, 3)
    colour = nodes.mix(0.15, colour, nodes.ramp(figure, [(0.8, 0.8, 0.8), (1.1, 1.1, 1.1)]), "MULTIPLY")
    nodes(
        "OutputMaterial",
        {0: nodes("BsdfPrincipled", {"Base Color": colour, "Roughness": 0.7, "Specular": 0.3})},
    )
    return material


def flying_bird(phase, plumage_name="gull"):
    """The gull in flight seen from below and the side, heading to -x, its wings at `phase` (0 to 1) of a
    beat: up at 0, down at 0.5. `plumage_name` "red" gives the red bird of the island house's tower."""
    body, upper, under, tips, beak = PLUMAGES[plumage_name]
    plumage = materials.feathers()
    made = [
        sculpt(
            [
                ((0, 0, 0), (0.2, 0.09, 0.08), 0.04),
                ((-0.21, 0, 0.04), (0.07, 0.06, 0.06), 0.05),
                ((0.25, 0, 0.01), (0.1, 0.07, 0.015), 0.04),  # the tail, spread flat
            ],
            plumage,
            0.008,
            mirror=False,
            tint=body,
        )
    ]
    with world.placed((-0.25, 0, 0.04), roll=-90):  # the beak, pointing ahead
        made.append(lathe([0.016, 0, 0.01, 0.04, 0, 0.07], surface(beak, 0.4), sides=8))
    lift = cos(phase * 2 * pi)  # 1 up, -1 down
    for side in (-1, 1):
        shoulder = np.array([-0.04, side * 0.06, 0.03])
        spans = np.linspace(0, 1, 12)
        angle = radians(27) * lift + radians(4)
        bend = radians(16) * lift * spans
        ys = side * (0.06 + np.cumsum(np.r_[0, np.cos(angle + bend[1:]) * 0.6 / 11]))
        zs = 0.03 + np.cumsum(np.r_[0, np.sin(angle + bend[1:]) * 0.6 / 11])
        chord = 0.16 * (1 - spans**1.5) + 0.04
        sweep = 0.12 * spans**2
        leading = np.stack([shoulder[0] - 0.02 + sweep, ys, zs], -1)
        trailing = np.stack([shoulder[0] + chord + sweep, ys, zs - 0.01], -1)
        points = np.stack([leading, trailing])
        # Grey above and white beneath, as a gull's wings are; the tips black.
        made.append(
            grid(points[:, :9] if side > 0 else points[::-1, :9], _wing(upper, under), smooth_angle=60)
        )
        made.append(grid(points[:, 8:], plumage, smooth_angle=60, tint=tips))
    return made


# ---- where the landmarks stand
# The map's room tiles (18 to a row, north up): the island's rooms in the same places relative to each
# other, so that what one room sees in the distance agrees with where the other room is.
MAP_COLUMNS = 18
TILE_METRES = 110.0
ROOM_TILES = {
    "fountain_1": 262, "trail_1": 263, "fountain_2": 264, "trail_2": 265, "fountain_3": 266, "trail_3": 301,
    "beach": 317, "house_front_yard": 212, "house_side_yard": 156, "house_back_yard": 120,
    "house_cave_outside": 154, "house_cave": 173, "house_cave_dock": 172, "house_foyer": 176,
    "house_tower": 160, "lighthouse_outside": 285, "lighthouse_path": 286, "lighthouse_path_cave": 269,
    "lighthouse_dock": 304, "lighthouse_floor_1": 268, "mill": 281, "mill_outside": 300, "mine_outside": 298,
    "mine_1": 297, "mine_2": 315, "mountain_gate": 245, "mountain_trail_1": 209, "mountain_trail_2": 210,
    "mountain_overlook": 230,
}  # fmt: skip
# Landmarks: the rooms they stand by, and their ground height above the sea (metres).
LANDMARKS = {
    "house": ("house_foyer", 38.0),
    "house_tower": ("house_tower", 38.0),
    "lighthouse": ("lighthouse_floor_1", 22.0),
    "lighthouse_dock": ("lighthouse_dock", 1.5),
    "mill": ("mill", 18.0),
    "bridge": ("trail_3", 12.0),
    "fountains": ("fountain_2", 30.0),
    "mountain": ("mountain_overlook", 160.0),
    "mountain_gate": ("mountain_gate", 95.0),
    "mines": ("mine_outside", 40.0),
    "beach": ("beach", 0.5),
}
ROOM_HEIGHTS = {
    "beach": 0.5, "lighthouse_dock": 1.5, "house_cave_dock": 1.5, "mountain_overlook": 160.0,
    "mountain_trail_1": 120.0, "mountain_trail_2": 130.0, "mountain_gate": 95.0, "mill": 18.0,
    "mill_outside": 16.0,
    "trail_3": 12.0, "lighthouse_outside": 22.0, "lighthouse_path": 18.0, "lighthouse_path_cave": 15.0,
    "mine_outside": 40.0, "mine_1": 40.0, "mine_2": 40.0,
}  # fmt: skip
ROOM_HEIGHT = 30.0  # the island's rolling middle, where the house, yards, fountains and trails lie


def map_position(room):
    """A room's place on the island: (x east, y north, ground height) in metres from the map's origin."""
    tile = ROOM_TILES[room]
    column, row = tile % MAP_COLUMNS, tile // MAP_COLUMNS
    return np.array([column * TILE_METRES, -row * TILE_METRES, ROOM_HEIGHTS.get(room, ROOM_HEIGHT)])


def landmark_from(room, landmark):
    """Where a landmark stands seen from a room: (x, y, z) relative to the room's own ground at its origin,
    in the room's world (north +y)."""
    at_room, height = LANDMARKS[landmark]
    offset = map_position(at_room) - map_position(room)
    offset[2] = height - map_position(room)[2]
    return tuple(offset)


def bearing(room, landmark):
    """The camera turn (degrees, as `camera(turn=)`) that looks from a room straight at a landmark."""
    x, y, _ = landmark_from(room, landmark)
    return degrees(atan2(-x, y))
