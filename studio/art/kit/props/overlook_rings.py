"""The overlook sculpture's three rings carved in sandstone: the mountain kit's landscape stands out of each
ring in real relief, the ground round it (sky and sea) is sunk and filled with a teal glaze, crazed and
chipped, and moss has taken the crevices where the carving meets the glaze and along the rims.

The figure is the kit's own (`mountain.landscape_relief`), so the rings read exactly as the frame round them
and as the overlook draws them small: tan figure, teal ground. Every function takes a ring's number (1 the
inner disc) and k pixels a unit, and gives a square grid centred on the sculpture's centre, y downwards.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.props import lighthouse_carvings as carvings
from kit.props import mountain

SANDSTONE = ((0.24, 0.15, 0.08), (0.44, 0.31, 0.17))  # linear
GLAZE = ((0.008, 0.05, 0.046), (0.03, 0.15, 0.125))  # deep to pale teal, linear
MOSS = ((0.02, 0.04, 0.008), (0.07, 0.12, 0.02))
FIELD = 1.0  # the glazed ground's level, units over the ring's back
RIM = 4.0  # the rims' level
LIFT = 1.8  # how much higher the sandstone figure stands than the kit's picture


def texture(x, y, seed, scale, span=600):
    """A smooth noise of unit spread at points (units), `scale` its blotch size in 512ths of `span`."""
    field = patterns.clouds(512, scale, rng=np.random.default_rng(seed))
    ix = ((x / span + 0.5) * 512).astype(int) % 512
    iy = ((y / span + 0.5) * 512).astype(int) % 512
    return field[iy, ix]


def ring_parts(number, k, seed=71):
    """Ring `number` upright: height (units), linear albedo, roughness (0 to 1), coverage, and where the
    sandstone figure stands (0 to 1), on a square grid of k pixels a unit."""
    inner, outer = mountain.RING_RADII[number - 1]
    size = 2 * outer + 8
    x, y = mountain.grid(size, size, k, (size / 2, size / 2))
    r = np.hypot(x, y)
    seed = seed + 10 * number
    picture = mountain.landscape_relief(x, y, mountain.OVERLOOK_LANDSCAPE)
    figure = np.clip(picture / 1.2, 0, 1)
    rim = np.minimum(outer - r, (r - inner) if inner else 1e9)
    band = np.clip((7 - rim) / 1.5, 0, 1)  # the sandstone rims, a bead on each
    edge = np.clip(rim / 2.5, 0, 1) ** 0.5
    grain = texture(x, y, seed, 0.7)
    height = FIELD + (RIM - FIELD) * band + 0.8 * mountain.ridge(rim - 4.5, 3.5)
    swell = np.clip(ndimage.distance_transform_edt(figure > 0.5) / k / 14, 0, 1) ** 0.6  # masses rounded over
    height = np.maximum(height, FIELD + 0.6 + LIFT * picture + 2.5 * swell)
    height += 0.25 * grain * np.maximum(figure, band)
    # Weather has rounded the figure's arrises and pitted its top; the glaze lies flat, crazed.
    height = ndimage.gaussian_filter(height, 0.6 * k) - 0.5 * np.clip(
        texture(x, y, seed + 1, 0.5) - 1.6, 0, 1
    )
    height *= edge
    stone = np.clip(figure + band, 0, 1)
    glaze = 1 - stone
    crazing = np.minimum(
        np.abs(texture(x, y, seed + 2, 2.2, 300)), np.abs(texture(x, y, seed + 11, 2.2, 220))
    )
    cracks = np.clip(1 - crazing / 0.035, 0, 1)
    chips = np.clip((texture(x, y, seed + 3, 1.4) - 1.9) * 3, 0, 1) * glaze
    height -= 0.5 * chips + 0.2 * cracks * glaze

    sand = patterns.blend(
        *SANDSTONE, np.clip(0.55 + 0.25 * texture(x, y, seed + 4, 1.5) + 0.15 * grain, 0, 1)
    )
    speckle = np.clip(texture(x, y, seed + 5, 0.35) - 1.5, 0, 1)
    sand = sand * (1 - 0.35 * speckle)[..., None]
    teal = patterns.blend(*GLAZE, np.clip(0.6 + 0.25 * texture(x, y, seed + 6, 2.0), 0, 1))
    teal = teal * (1 - 0.6 * cracks * glaze)[..., None]
    albedo = sand * (stone + chips)[..., None] + teal * (glaze - chips)[..., None]
    # Moss in the crevices: at the figure's foot in the glaze, in the rims' angles and the cracks.
    crevice = np.clip((ndimage.gaussian_filter(height, 3 * k) - height) * 0.6, 0, 1)
    foot = ndimage.gaussian_filter(figure, 1.5 * k) * glaze
    lodged = crevice + 0.8 * foot + 0.5 * (rim < 9)
    growth = np.clip(lodged * (0.9 + 0.8 * texture(x, y, seed + 7, 0.9)) - 0.3, 0, 1)
    growth = growth * np.clip(texture(x, y, seed + 8, 1.8) + 0.6, 0, 1)
    green = patterns.blend(*MOSS, np.clip(0.5 + 0.4 * texture(x, y, seed + 9, 0.4), 0, 1))
    albedo = albedo * (1 - growth)[..., None] + green * growth[..., None]
    height = height + growth * 0.6 * np.clip(texture(x, y, seed + 10, 0.3) + 1, 0, 2)
    # The glaze holds shadow where the carving stands over it, the same from every side: so the relief reads
    # at any turn of the ring.
    shadowed = carvings.occlusion(height, k, reaches=(1, 2, 4, 7, 12))
    albedo = albedo * np.clip(1 - 1.5 * shadowed, 0.35, 1)[..., None]
    roughness = 0.9 * stone + 0.55 * glaze + 0.35 * chips + 0.4 * growth
    alpha = mountain.disc_edge(r, outer - 0.5, k) * (
        mountain.disc_edge(r, inner + 0.5, k, inside=False) if inner else 1
    )
    return height, albedo, np.clip(roughness, 0, 1), alpha, figure


def relief(height, albedo, roughness, metres, step=1, mask=None, k=1.5):
    """A ring as a mesh facing -y about the origin: the grid of its height field every `step` pixels at
    `metres` a unit, coloured and glossed by its pictures, cut away where `mask` is below a half."""
    import bpy

    from kit.materials import Nodes, image
    from kit.shapes import mesh

    rows, columns = height.shape
    gr, gc = np.meshgrid(np.arange(0, rows, step), np.arange(0, columns, step), indexing="ij")
    points = np.dstack(
        [(gc - columns / 2) / k * metres, -height[gr, gc] * metres, -(gr - rows / 2) / k * metres]
    )
    pattern = np.dstack([gc / (columns - 1), 1 - gr / (rows - 1), np.zeros_like(gc, float)])
    index = np.arange(gr.size).reshape(gr.shape)
    quads = np.stack([index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]], -1).reshape(-1, 4)
    if mask is not None:
        quads = quads[(mask[gr, gc] > 0.5).ravel()[quads].all(1)]
    material = bpy.data.materials.new("glazed sandstone")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colour = nodes("TexImage", {0: where}, image=image(np.ascontiguousarray(albedo)))
    gloss = nodes("TexImage", {0: where}, image=image(np.dstack([roughness] * 3)))
    shader = nodes("BsdfPrincipled", {"Base Color": colour, "Roughness": gloss, "Specular": 0.3})
    nodes("OutputMaterial", {0: shader})
    return mesh(points.reshape(-1, 3), quads, material, smooth_angle=60, pattern=pattern.reshape(-1, 3))


def face_parts(x, y):
    """The stele's carved face round the rings: the kit's own face, its landscape cut as deep as the rings' so
    that the lines run on from ring to frame at one depth, and moss lodged in the carving's crevices."""
    height, albedo, cut = mountain.sculpture_face_parts(x, y)
    r = np.hypot(x, y)
    picture = mountain.landscape_relief(x, y, mountain.OVERLOOK_LANDSCAPE) * (r > mountain.RECESS_RADIUS + 3)
    height = height + (LIFT - 1) * picture
    crevice = np.clip((ndimage.gaussian_filter(height, 4) - height) * 0.5, 0, 1) * (
        r > mountain.RECESS_RADIUS
    )
    growth = np.clip(crevice * (0.9 + 0.8 * texture(x, y, 97, 0.9, 900)) - 0.3, 0, 1)
    green = patterns.blend(*MOSS, np.clip(0.5 + 0.4 * texture(x, y, 98, 0.4, 900), 0, 1))
    albedo = albedo * (1 - 0.5 * np.clip(cut, 0, 1))[..., None]  # grime in the cut marks
    albedo = albedo * (1 - growth)[..., None] + green * growth[..., None]
    return height + 0.5 * growth, albedo


def ring_piece(number, k, gain=1.0):
    """Ring `number` drawn small, upright, as an RGBA cut-out centred on the sculpture's centre, lit from the
    front as the close-up's are; `gain` matches its tone to a rendered frame."""
    height, albedo, _, alpha, _ = ring_parts(number, k)
    return mountain.rgba(mountain.shade(height, k, albedo) * gain, alpha)
