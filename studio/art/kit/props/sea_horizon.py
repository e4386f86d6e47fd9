"""The open sea's horizon under the game's own sky, for rooms that leave their sky open for the drifting blue
clouds and look out over the water from high up.

The far water and the far islands fade into air of the clouds' own clear blue, warmed a little by the low
sun; a veil of that haze rises off the horizon into the open sky, so that the line where the picture meets
the game's sky melts away; and the water mirrors that same blue sky, not the gold dome that lights the rest
of the room. Far islands (`far_island`) are modelled with ridges and gullies, so that the sun gives them a
lit side and a shaded one, with cliffs at their feet and a line of surf where they meet the sea.
"""

import pathlib

import numpy as np
from PIL import Image
from scipy import ndimage

from kit import materials, post, world
from kit.output import PIXELS_PER_UNIT, Shoot
from kit.props import island
from kit.shapes import grid

ASSETS = pathlib.Path(__file__).resolve().parents[4] / "assets"
CLOUD_STILL = "images/objects_core/obj_clouds_blue_bg.jpg"
# The low sun's warmth in the haze, and how much of it the horizon takes.
SUNLIT_HAZE, WARMTH = np.float32([236, 218, 192]), 0.3


def clear_sky_rows(centre_y, stretch, rows, pixels_per_unit):
    """The clear blue of the game's still cloud picture behind each of a picture's `rows` pixel rows (8-bit
    sRGB, its clouds left out), the still drawn centred at content `centre_y` and `stretch` times its height.
    """
    still = np.asarray(Image.open(ASSETS / CLOUD_STILL).convert("RGB"), "f")
    count = still.shape[0]
    tall = count / PIXELS_PER_UNIT * stretch  # content units
    # In each of its rows the bluest third is open sky; the rest is cloud.
    blueness = still[..., 2] - still[..., 0]
    cut = np.quantile(blueness, 0.66, axis=1)
    clear = np.stack([still[r][blueness[r] >= cut[r]].mean(0) for r in range(count)])
    clear = ndimage.gaussian_filter1d(clear, 12, axis=0, mode="nearest")
    units = (np.arange(rows) + 0.5) / pixels_per_unit
    at = np.clip((units - (centre_y - tall / 2)) / tall * count, 0, count - 1)
    return np.stack([np.interp(at, np.arange(count), clear[:, c]) for c in range(3)], -1).astype("f")


def horizon_haze(sky_colour):
    """The haze where the sea meets the sky: the sky's own clear blue there, warmed by the low sun."""
    return sky_colour + (SUNLIT_HAZE - sky_colour) * WARMTH


def linear_for(srgb, exposure=1.0):
    """The linear light that the shoot's grade turns into the 8-bit sRGB colour `srgb` (its bloom and
    vignette aside)."""
    target = np.clip((np.asarray(srgb, float) / 255) ** 2.2 - 0.0015, 1e-4, 0.98)
    # The tone curve t = x(2.51x + 0.12) / (x(2.43x + 0.75) + 0.2), solved for x.
    a, b, c = 2.43 * target - 2.51, 0.75 * target - 0.12, 0.2 * target
    x = (-b - np.sqrt(b * b - 4 * a * c)) / (2 * a)
    luminance = (x @ post.LUMINANCE)[..., None]
    return (x - 0.07 * luminance) / 0.93 / exposure


def sky_dome_rows(sky, horizon_row, focal, exposure, rows=256):
    """The clear sky up from the horizon as linear colours, one for each of `rows` steps of elevation from
    the zenith down: the game's sky rows (`sky`, 8-bit sRGB by content unit) as a camera of `focal` with its
    horizon at `horizon_row` sees them, the last row carried on up to the zenith; the lowest degree or so is
    the horizon's haze."""
    elevation = (1 - (np.arange(rows) + 0.5) / rows) * np.pi / 2
    row = horizon_row - focal * np.tan(np.minimum(elevation, 1.5))
    seen = np.stack([np.interp(row, np.arange(len(sky)), sky[:, c]) for c in range(3)], -1)
    # Above the screen's top, the blue deepens a little more towards the zenith.
    beyond = np.clip(-row / (2 * focal), 0, 1)[:, None]
    seen = seen * (1 - 0.25 * beyond)
    haze = np.exp(-np.degrees(elevation) / 1.2)[:, None]
    seen = seen + (horizon_haze(sky[int(horizon_row)]) - seen) * haze
    return linear_for(seen, exposure)


def mirrored_sky(sky_world, colours, strength=1.0):
    """Let camera rays and reflections see a clear sky of `colours` (linear, from the zenith down to the
    horizon, as `sky_dome_rows` makes), while the world's own sky still lights the room: the water then
    mirrors the sky the game draws behind it."""
    nodes = sky_world.node_tree.nodes
    links = sky_world.node_tree.links
    output = next(node for node in nodes if node.type == "OUTPUT_WORLD")
    lighting = output.inputs[0].links[0].from_socket
    dome = np.repeat(np.asarray(colours, float)[:, None, :], 8, 1)
    full = np.concatenate([dome, np.repeat(dome[-1:], len(dome), 0) * 0.6], 0)
    texture = nodes.new("ShaderNodeTexEnvironment")
    texture.image = materials.image(full)
    direction = nodes.new("ShaderNodeTexCoord")
    links.new(direction.outputs["Generated"], texture.inputs["Vector"])
    clear = nodes.new("ShaderNodeBackground")
    clear.inputs[1].default_value = strength
    links.new(texture.outputs[0], clear.inputs[0])
    path = nodes.new("ShaderNodeLightPath")
    seen = nodes.new("ShaderNodeMath")
    seen.operation = "MAXIMUM"
    links.new(path.outputs["Is Camera Ray"], seen.inputs[0])
    links.new(path.outputs["Is Glossy Ray"], seen.inputs[1])
    mix = nodes.new("ShaderNodeMixShader")
    links.new(seen.outputs[0], mix.inputs[0])
    links.new(lighting, mix.inputs[1])
    links.new(clear.outputs[0], mix.inputs[2])
    links.new(mix.outputs[0], output.inputs[0])


def far_land():
    """A far island's cover seen from kilometres off: dark maquis and pines on its slopes, olive and straw
    where it is open, pale limestone where it is steep, and surf along the water's edge."""
    import bpy

    material = bpy.data.materials.new("far land")
    nodes = materials.Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")  # the island's own metres, sea level at 0
    up = nodes("SeparateXYZ", {0: nodes("NewGeometry", output="Normal")}).node.outputs[2]
    z = nodes("SeparateXYZ", {0: where}).node.outputs[2]
    cover = nodes.ramp(
        nodes.noise(where, 0.03, 4, 0.6),
        [(0.03, 0.05, 0.016), (0.06, 0.085, 0.028), (0.12, 0.12, 0.05), (0.2, 0.16, 0.08)],
        0.35,
        0.65,
    )
    stone = nodes.ramp(nodes.noise(where, 0.08, 3, 0.6), [(0.22, 0.17, 0.12), (0.38, 0.31, 0.22)], 0.3, 0.7)
    steep = nodes("MapRange", {"Value": up, 1: 0.5, 2: 0.35})
    colour = nodes.mix(steep, cover, stone)
    surf = nodes("MapRange", {"Value": z, 1: 1.6, 2: 0.4})
    colour = nodes.mix(nodes.math("MULTIPLY", surf, 0.85), colour, (0.7, 0.72, 0.72))
    shader = nodes("BsdfPrincipled", {"Base Color": colour, "Roughness": 0.95, "Specular": 0.1})
    nodes("OutputMaterial", {0: shader})
    return material


def island_land(columns, rows, height, coarse, fine, offset):
    """A far island's ground on a grid of `columns` by `rows` across its outline: the grid (from -1.1 to 1.1
    across, -1.2 to 1.2 along), its ragged outline (above nought on land) and the land's height, ridges
    running down towards the sea with gullies between them."""
    gu, gv = np.meshgrid(np.linspace(-1.1, 1.1, columns), np.linspace(-1.2, 1.2, rows))
    wobble = 0.18 * coarse(gu * 2 + offset, gv * 2)
    outline = 1 - (gu**2 + (gv * 1.1) ** 2 * (1 + 0.3 * gu)) - wobble
    crest = np.clip(outline, 0, 1) ** 0.9 * (1 + 0.3 * coarse(gu * 2 + offset, gv * 1.5))
    ridges = 1 - np.abs(2 * fine(gu * 1.6 + offset, gv * 0.5) - 1)
    return gu, gv, outline, height * crest * (0.85 + 0.25 * ridges)


def far_island(width=500.0, height=80.0, seed="far island"):
    """A far island at the origin (metres), its long axis across the view: ridges running down to the sea
    with gullies between them, a low cliff all round its foot, its outline broken."""
    with world.seeded(seed):
        coarse, fine = island.Relief(2.0, 2.0), island.Relief(1.0, 2.2)
        offset = world.chance.uniform(0, 9)
    gu, gv, outline, land = island_land(260, 90, height, coarse, fine, offset)
    cliff = 8 * np.clip(outline * 14, 0, 1)  # the island stands out of the water on a low cliff
    z = np.where(outline > 0, np.maximum(land, cliff) + cliff * 0.5, -4 + 4 * np.clip(outline * 20 + 1, 0, 1))
    points = np.dstack([gu * width / 2, gv * width / 3.2, z])
    return grid(points, far_land(), smooth_angle=30, pattern=points.reshape(-1, 3))


def smooth(t):
    t = np.clip(t, 0, 1)
    return t * t * (3 - 2 * t)


class HorizonShoot(Shoot):
    """A shoot whose far water fades into the game's sky at the horizon, with a veil of haze above it.

    The game draws its still cloud picture centred at content `sky_y`, `stretch` times its height; `band`
    is how many content units below the horizon the water takes to come out of the haze, `rise` how high the
    veil reaches above it, `veil` how thick it is at the horizon; far things turn towards the haze over
    `haze_distance` metres."""

    def __init__(self, name, sky_y, stretch, band=7.0, rise=16.0, veil=0.85, haze_distance=2400, **options):
        super().__init__(name, **options)
        self.sky = clear_sky_rows(sky_y, stretch, self.size[1], self.output.pixels_per_unit)
        self.band, self.rise, self.veil = band, rise, veil
        self.haze_distance = haze_distance
        self.horizon = None

    def _horizon_row(self, passes):
        """The pixel row where the open sea meets the sky: the commonest first covered row of the columns."""
        if self.horizon is None:
            covered = passes["Alpha"][..., 0] > 0.5
            first = np.argmax(covered, 0)
            lowest = int(20 * self.output.pixels_per_unit)
            self.horizon = int(np.bincount(first[first > lowest]).argmax())
        return self.horizon

    def haze_colour(self):
        return horizon_haze(self.sky[self.horizon])

    def _grade(self, light, passes):
        horizon = self._horizon_row(passes)
        # The air between is the sky's own blue: far things turn towards it with distance.
        air = linear_for(self.sky[horizon], self.look["exposure"])
        self.look["haze"] = (tuple(air), self.haze_distance)
        picture = super()._grade(light, passes).astype("f")
        k = self.output.pixels_per_unit
        rows = np.arange(picture.shape[0], dtype="f")[:, None]
        below = np.clip(rows - horizon, 0, None) / (self.band * k)
        # Only what lies beyond the mist's reach (the far water) melts into the horizon.
        far = smooth((passes["Mist"][..., 0] - 0.9) / 0.1)
        amount = (np.exp(-below * below) * far)[..., None]
        picture = picture + (self.haze_colour() - picture) * amount
        return np.clip(picture + 0.5, 0, 255).astype("u1")

    def transparent_sky(self, layer=None, picture=None):
        rgba = super().transparent_sky(layer, picture).astype("f")
        k = self.output.pixels_per_unit
        rows = np.arange(rgba.shape[0], dtype="f")[:, None]
        above = np.clip(self.horizon - rows, 0, None) / (self.rise * k)
        veil = (self.veil * np.exp(-(above**1.4)) * (rows <= self.horizon))[..., None]
        alpha = rgba[..., 3:] / 255
        total = alpha + veil * (1 - alpha)
        colour = (rgba[..., :3] * alpha + self.haze_colour() * veil * (1 - alpha)) / np.maximum(total, 1e-4)
        return np.dstack([colour, total * 255]).clip(0, 255).round().astype("u1")
