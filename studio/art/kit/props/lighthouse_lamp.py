"""The lamp's turning gear in the lamp room's pedestal, drawn in numpy: a carved limestone ring (the bottom
carving) and a turned brass disc riding on it (the top carving), on one brass boss, in a carved stone face
with a brass bezel round the hollow they turn in.

The pointers are enamel in brass cells: four red-amber arrows on the stone ring point out to four red-amber
marks on the bezel; four blue arrows on the brass disc point out to four blue marks on the stone ring's inner
edge. Everything that turns is four-fold, so each quarter turn reads the same, and is lit from the front only.
The face round them does not turn: it is a model, raked by the room's daylight.

Every function of points (u, v) takes content units about the lamp's axis, v upwards, k pixels a unit.
"""

import numpy as np
from scipy import ndimage

from kit.props import lighthouse_carvings as carvings

BOTTOM = carvings.LAMP_BOTTOM  # the stone ring's outer edge
TOP = carvings.LAMP_TOP  # the brass disc's edge, and the stone ring's inner one
AXLE = carvings.LAMP_AXLE  # the boss
BEZEL = (253, 283)  # the face's brass bezel round the hollow
FACE = BOTTOM + 46  # half the carved face's side
HOLLOW_DEPTH = -30  # the hollow's floor below the face's plain stone

# The pointers: (tip, base, half width of the head) along a quarter's ray; a tip past the base points out.
FRAME_MARK = (255, 280, 14)
BOTTOM_ARROW = (230, 200, 15)
BOTTOM_STEM = (176, 212, 5)
INNER_MARK = (154, 170, 10)
TOP_ARROW = (133, 102, 12)
TOP_STEM = (60, 114, 4)

BRASS = np.array([0.5, 0.32, 0.11])
AMBER = np.array([0.3, 0.045, 0.008])  # red-amber enamel
BLUE = np.array([0.008, 0.035, 0.2])  # deep cobalt enamel


def soft(distance, k, width=1.0):
    """1 inside (distance below 0, units), 0 outside, smooth over `width` pixels."""
    return np.clip(0.5 - distance * k / width, 0, 1)


def quarters(u, v):
    """Each point's distance out along the nearest quarter's ray (up, right, down, left) and its distance
    from that ray: straight-sided shapes laid on the four quarters."""
    nearest = np.round(np.arctan2(u, v) / (np.pi / 2)) * (np.pi / 2)
    along = u * np.sin(nearest) + v * np.cos(nearest)
    across = u * np.cos(nearest) - v * np.sin(nearest)
    return along, np.abs(across)


def triangle(along, across, tip, base, half):
    """Signed distance (units, negative inside) of a triangle on the quarters: apex at `tip`, base at
    `base`, `half` wide at its base."""
    length = abs(tip - base)
    slope = half / length
    from_tip = (tip - along) if tip > base else (along - tip)
    side = (across - from_tip * slope) / np.sqrt(1 + slope**2)
    back = (base - along) if tip > base else (along - base)
    return np.maximum(np.maximum(side, back), -from_tip)


def stem(along, across, start, end, half):
    return np.maximum(np.maximum(start - along, along - end), across - half)


def arrow(u, v, head, shaft):
    along, across = quarters(u, v)
    return np.minimum(triangle(along, across, *head), stem(along, across, *shaft))


def mark(u, v, shape):
    along, across = quarters(u, v)
    return triangle(along, across, *shape)


def radial_noise(r, seed, spacing=0.6):
    """A noise that depends on the radius alone: the rings a lathe leaves on turned brass."""
    rng = np.random.default_rng(seed)
    steps = ndimage.gaussian_filter(rng.normal(size=2048), 2.0)
    steps /= steps.std() + 1e-9
    return np.interp(r / spacing, np.arange(2048), steps)


def cells(distance, k):
    """Enamel set in a brass cell: the enamel inside a shape, its brass wall round the edge, and the enamel's
    domed rise, highest in the middle, as glass fired into a cell settles."""
    enamel = soft(distance + 1.3, k)
    wall = soft(np.abs(distance + 0.2) - 1.3, k)
    inside = np.clip(-distance - 1.3, 0, None)
    dome = np.sqrt(np.clip(inside / 6, 0, 1))
    return enamel, wall, dome


def lit_gear(colours, height, metal, glaze, k):
    """The turning parts lit from the front: stone as the floors' carvings are, brass bright where it faces
    the eye and dark as it turns away, with a sheen on its crests, enamel deep and glossy at its dome.
    Nothing here has a direction, so the parts look right at any turn."""
    stone = carvings.front_lit(colours, height, k)
    gy, gx = np.gradient(height, 1 / k)
    facing = 1 / np.sqrt(1 + gx**2 + gy**2)
    seen = np.clip(1 - 1.6 * carvings.occlusion(height, k, reaches=(1, 2, 4, 8)), 0, 1)
    crest = np.clip(-ndimage.gaussian_laplace(height, 0.8 * k) * k * k * 0.6, 0, 1)
    shine = colours * (0.12 + 0.95 * facing**10)[..., None] * seen[..., None]
    shine = shine + (0.35 * crest * facing**4 * seen)[..., None] * np.array([1.0, 0.86, 0.62])
    gloss = ((0.03 + 0.5 * crest) * facing**20 * seen)[..., None] * np.array([0.9, 0.92, 1.0])
    glass = colours * (0.55 + 0.6 * facing**3)[..., None] * seen[..., None] + gloss
    lit = stone * (1 - metal - glaze)[..., None] + shine * metal[..., None] + glass * glaze[..., None]
    return lit


def bottom_parts(u, v, k):
    """The stone ring: colours (linear, unlit), height (units), and where it is brass and where enamel."""
    r = np.hypot(u, v)
    angle = np.arctan2(u, v)
    height, pits = carvings.tooled_stone(u, v, k, 81)
    height = 0.45 * height
    # Four leaves carved on the diagonals, each with its midrib and veins cut.
    diagonal = np.round((angle - np.pi / 4) / (np.pi / 2)) * (np.pi / 2) + np.pi / 4
    along = u * np.sin(diagonal) + v * np.cos(diagonal)
    across = np.abs(u * np.cos(diagonal) - v * np.sin(diagonal))
    reach = np.clip((along - 164) / 70, 0, 1)
    width = 30 * np.sin(np.pi * reach) ** 0.8 * (1 - 0.35 * reach)
    leaf = soft(across - width, k) * (reach > 0) * (reach < 1)
    swell = np.sqrt(np.clip(1 - (across / np.maximum(width, 1e-3)) ** 2, 0, 1)) * leaf
    veins = soft(np.abs(np.mod(along - across * 1.1, 9) - 4.5) - 3.6, k) * soft(across - width + 4, k)
    rib = soft(across - 1.1, k) * soft(np.abs(along - 199) - 28, k)
    height += 7 * swell - 1.6 * np.clip(veins + rib, 0, 1) * leaf
    # The outer bead, notched sixteen times; a groove inside it; the inner edge eased down to the disc.
    bead = np.sqrt(np.clip(1 - ((r - 244) / 6) ** 2, 0, 1))
    notch = np.abs((angle / (2 * np.pi) * 16 + 0.5) % 1 - 0.5) * 2 * np.pi * r / 16
    height += 5 * bead - 3.5 * soft(notch - 2.2, k) * (r > 238)
    height -= 2.5 * soft(np.abs(r - 234) - 1.2, k)
    height -= 6 * np.clip(1 - (BOTTOM - r) / 4, 0, 1) ** 2 + 3 * np.clip(1 - (r - TOP) / 5, 0, 1) ** 2
    # The pointers: the arrows out to the bezel, the marks in to the brass disc's arrows.
    enamel_out, wall_out, dome_out = cells(arrow(u, v, BOTTOM_ARROW, BOTTOM_STEM), k)
    enamel_in, wall_in, dome_in = cells(mark(u, v, INNER_MARK), k)
    metal = np.clip(wall_out + wall_in, 0, 1)
    glaze = np.clip(enamel_out + enamel_in, 0, 1) * (1 - metal)
    height = height * (1 - metal - glaze) + 1.8 * metal + glaze * (0.6 + 1.2 * (dome_out + dome_in))

    colours, _ = carvings.worn_stone(u, k, height, pits, (82, 83, 84, 85, 86), 0.62)
    hollows = np.clip((ndimage.gaussian_filter(height, 2.5 * k) - height) / 3, 0, 1)
    colours = carvings.blend(colours, carvings.SOOT * 2.5, hollows * 0.6)
    colours = carvings.blend(colours, BRASS * (0.9 + 0.1 * radial_noise(r, 87))[..., None], metal)
    enamel = np.where((enamel_out > enamel_in)[..., None], AMBER, BLUE)
    colours = colours * (1 - glaze)[..., None] + enamel * glaze[..., None]
    return colours, height, metal, glaze


def top_parts(u, v, k):
    """The brass disc: a turned ground, a frosted four-pointed star standing on it, the blue arrows in its
    points, a bead at the rim and a collar round the boss."""
    r = np.hypot(u, v)
    angle = np.arctan2(u, v)
    turned = radial_noise(r, 91)
    tracks = radial_noise(r, 93, 4.0)  # broader bands where the tool's passes caught the light
    height = 0.8 * r / TOP + 0.05 * turned
    height += 3 * np.sqrt(np.clip(1 - ((r - 145.5) / 4.5) ** 2, 0, 1)) - 1.4 * soft(
        np.abs(r - 138.5) - 0.9, k
    )
    height += 4 * np.sqrt(np.clip(1 - ((r - 41) / 7) ** 2, 0, 1)) - 1 * soft(np.abs(r - 49.5) - 0.7, k)
    reach = (TOP - 15) * (0.48 + 0.52 * np.abs(np.cos(2 * angle)) ** 3)
    inside = reach - r
    star = soft(-inside, k) * (r > 49)
    height += 2.4 * star * np.sqrt(np.clip(inside / 2.5, 0, 1))
    engraved = soft(np.abs(inside - 5) - 0.6, k) * (r > 54)
    ticks = soft(np.abs((angle / (2 * np.pi) * 36 + 0.5) % 1 - 0.5) * 2 * np.pi * r / 36 - 0.5, k)
    ticks *= (r > 124) & (r < 135) & (inside < -2)
    height -= 1.0 * engraved * star + 0.9 * ticks
    enamel, wall, dome = cells(arrow(u, v, TOP_ARROW, TOP_STEM), k)
    glaze = enamel * (1 - wall)
    height = height * (1 - glaze) + glaze * (2.0 + 1.4 * dome) + 0.6 * wall

    frost = 0.78 + 0.1 * carvings.noise(u.shape, 0.5 * k, 92)
    # A turned face mirrors the bright windows as a broad ring round its middle, darker towards rim and boss:
    # the same at every turn.
    mirrored = 0.78 + 0.42 * np.exp(-(((r - 96) / 34) ** 2))
    tone = (0.95 + 0.08 * turned + 0.14 * tracks) * mirrored * (1 - star) + frost * star
    colours = BRASS * np.array([0.8, 0.74, 0.66]) * tone[..., None]
    colours = carvings.blend(colours, np.array([0.16, 0.09, 0.03]), np.clip(engraved * star + ticks, 0, 1))
    colours = colours * (1 - glaze)[..., None] + BLUE * glaze[..., None]
    return colours, height, np.clip(1 - glaze, 0, 1), glaze


def gear_picture(which, k):
    """The bottom (stone) or top (brass) carving upright, lit, RGBA, square about the axis."""
    outer, inner = (BOTTOM, TOP - 4) if which == "bottom" else (TOP, AXLE - 4)
    pixels = int(round((2 * outer + 6) * k))
    u, v = carvings.face_grid(pixels, k)
    parts = bottom_parts if which == "bottom" else top_parts
    colours, height, metal, glaze = parts(u, v, k)
    lit = lit_gear(colours, height, metal, glaze, k)
    return carvings.rgba(lit, carvings.ring_mask(u, v, inner, outer, k))


def boss_picture(k):
    """The brass boss the two turn on, which does not turn: a domed nut with a milled rim, lit from the
    windows at the upper left."""
    units = 2 * AXLE + 6
    pixels = int(round(units * k))
    u, v = carvings.face_grid(pixels, k)
    r = np.hypot(u, v)
    angle = np.arctan2(u, v)
    dome = np.sqrt(np.clip(1 - (r / (AXLE - 6)) ** 2, 0, 1)) * 14
    rim = (r >= AXLE - 6) * (4 + 1.2 * (np.cos(angle * 60) > 0))
    height = np.where(r < AXLE - 6, dome + 4, rim)
    gy, gx = np.gradient(ndimage.gaussian_filter(height, 0.6 * k), 1 / k)
    normal = np.dstack([-gx, gy, np.ones_like(gx)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    window = np.array([-0.5, 0.55, 0.67])
    window /= np.linalg.norm(window)
    lit = np.clip(normal @ window, 0, 1)
    colours = BRASS * (0.2 + 0.9 * lit**2)[..., None] + (lit**40 * 0.6)[..., None]
    return carvings.rgba(colours, carvings.ring_mask(u, v, 0, AXLE, k))


def frame_parts(u, v, k):
    """The pedestal's carved face round the hollow, which does not turn: plain tooled stone with a round
    moulding, a beaded border and a rosette in each corner; the brass bezel, its ticks engraved every five
    degrees and its four red-amber marks at the quarters; the hollow dark inside. Colours (linear), height
    (units, the plain stone at 0), and where it is brass and where enamel."""
    r = np.hypot(u, v)
    angle = np.arctan2(u, v)
    height, pits = carvings.tooled_stone(u, v, k, 95)
    height = 0.7 * height
    square = FACE - np.maximum(np.abs(u), np.abs(v))  # units in from the face's edge
    height += 5 * np.exp(-(((r - 288) / 3.5) ** 2))
    height += 4 * np.clip((14 - square) / 1.5, 0, 1) * np.clip(square / 4, 0, 1) ** 0.5
    along = np.where(np.abs(u) > np.abs(v), v, u)
    beads = np.hypot(square - 20, (np.mod(along / 9 + 0.5, 1) - 0.5) * 9)
    height += 2.6 * np.sqrt(np.clip(1 - beads / 3, 0, 1))
    corner = np.hypot(np.abs(u) - 258, np.abs(v) - 258)
    petal = np.arctan2(np.abs(u) - 258, np.abs(v) - 258)
    rosette = soft(corner - 15 * (0.55 + 0.45 * np.abs(np.cos(2 * petal))), k)
    height += rosette * (2 + 3 * np.sqrt(np.clip(1 - corner / 16, 0, 1))) - 1.5 * soft(corner - 3, k)
    height += HOLLOW_DEPTH * np.clip((3 - square) / 3, 0, 1)  # the face's edge falls back to the pedestal
    # The bezel: a flat brass ring with rounded edges, its ticks and marks.
    inner, outer = BEZEL
    across = np.clip((r - inner) / (outer - inner), 0, 1)
    bezel = soft(r - outer, k) * soft(inner - r, k)
    profile = 6 - 4 * (1 - np.sin(np.pi * np.clip(across * 5, 0, 1) / 2)) ** 2
    profile -= 6 * (1 - np.sin(np.pi * np.clip((1 - across) * 5, 0, 1) / 2)) ** 2
    fifth = np.abs((angle / (2 * np.pi) * 72 + 0.5) % 1 - 0.5) * 2 * np.pi * r / 72
    enamel, wall, dome = cells(mark(u, v, FRAME_MARK), k)
    ticks = soft(fifth - 0.55, k) * (r > 277) * (r < 282) * (mark(u, v, FRAME_MARK) > 1)
    profile = profile - 0.9 * ticks + enamel * (1 - wall) * (0.5 + 1.2 * dome) + 0.4 * wall
    height = height * (1 - bezel) + profile * bezel
    hollow = soft(r - inner, k)
    height = height * (1 - hollow) + HOLLOW_DEPTH * hollow

    colours, _ = carvings.worn_stone(u, k, height, pits, (96, 97, 98, 99, 100), 0.5)
    hollows = np.clip((ndimage.gaussian_filter(height, 2.5 * k) - height) / 3, 0, 1) * (1 - bezel)
    colours = carvings.blend(colours, carvings.SOOT * 2.5, hollows * 0.6)
    glaze = enamel * (1 - wall) * bezel
    metal = bezel * (1 - glaze)
    brass = BRASS * (0.92 + 0.08 * radial_noise(r, 101))[..., None]
    brass = carvings.blend(brass, np.array([0.12, 0.07, 0.02]), ticks)
    colours = carvings.blend(colours, brass, metal)
    colours = carvings.blend(colours, AMBER, glaze)
    colours = carvings.blend(colours, carvings.SOOT * 0.5, hollow)
    return colours, height, metal, glaze


def frame_relief(k=carvings.FACE_GRID, step=1.0):
    """The face as a model takes it: points (u, v, height) in units every `step` units, rows from the bottom
    up, and on a grid of k pixels a unit its colours (linear), fine relief, brass and enamel, top row first.
    """
    u, v = carvings.face_grid(int(round(2 * FACE * k)), k)
    colours, height, metal, glaze = frame_parts(u, v, k)
    count = int(round(2 * FACE / step)) + 1
    line = np.linspace(-FACE, FACE, count)
    uu, vv = np.meshgrid(line, line)
    coarse = ndimage.gaussian_filter(height, 0.6 * k * step)
    rise = carvings.sample(coarse, 2 * FACE, uu, vv)
    fine = height - ndimage.gaussian_filter(height, 1.5 * k)
    return np.dstack([uu, vv, rise]), colours, fine, metal, glaze


def face_material(colours, fine, metal, glaze, strength):
    """The face's one material: stone, polished brass or glossy enamel as the pictures say, on a relief."""
    from kit.materials import Nodes, image

    import bpy

    material = bpy.data.materials.new("lamp face")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")

    def texture(picture):
        if picture.ndim == 2:
            picture = np.dstack([picture] * 3)
        return nodes("TexImage", {0: where}, image=image(picture), interpolation="Cubic")

    rough = 0.85 - 0.6 * metal - 0.8 * glaze
    bump = nodes("Bump", {"Height": texture(fine), "Distance": strength, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled",
        {
            "Base Color": texture(colours),
            "Metallic": texture(metal),
            "Roughness": texture(np.clip(rough, 0.05, 1)),
            "Specular": 0.4,
            "Normal": bump,
        },
    )
    nodes("OutputMaterial", {0: shader})
    return material


def lock_glow(inner, outer, k):
    """The warm light round a seated carving's rim once it has caught."""
    return carvings.glow_ring(inner, outer, k, colour=(1.0, 0.78, 0.4), strength=0.7)
