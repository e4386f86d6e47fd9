"""The lab's lower level: the turntable wall's signs, drawn flat, with its turntables and pieces; the crystal
ball on its pedestal; the metal wheel handle; and the furnishing of rooms a scientist worked in under the sea
(rusted plating, the sea's light on the floor, cables and pipe runs, benches, specimens, a tank, a chart,
divers' helmets).

The wall has no clue elsewhere: each of its six outer slots is cut with the sign of the piece that belongs
there, and each piece carries the same sign, so that the wall itself tells where the pieces go. Pieces 1 and
8 belong nowhere and carry no sign. Signs differ by shape, never by colour alone, and read at any quarter
turn.
"""

from math import cos, pi, radians, sin

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# The sign on each piece, and the slot (9 to 14) cut with it: the answer the game checks.
SIGNS = {2: "triangle", 3: "ring", 4: "square", 5: "star", 6: "cross", 7: "crescent"}
TARGET_SLOTS = {2: 13, 3: 12, 4: 11, 5: 14, 6: 10, 7: 9}
SLOT_SIGNS = {slot: SIGNS[piece] for piece, slot in TARGET_SLOTS.items()}

BRASS = np.array((0.72, 0.52, 0.24))
DARK_BRASS = np.array((0.36, 0.24, 0.09))
ENAMEL = np.array((0.82, 0.84, 0.76))
INLAY = np.array((0.06, 0.08, 0.08))

DISK_RADIUS = 118  # units: the arms' pieces sit 84 from the centre; the slots lie 168 out
PIECE_UNITS = 64


def sign_mask(kind, size, scale=0.36):
    """The sign as an 8-bit mask `size` pixels square."""
    mask = Image.new("L", (size, size), 0)
    draw = ImageDraw.Draw(mask)
    c, r = size / 2, size * scale
    if kind == "triangle":
        draw.polygon(
            [(c + r * cos(t), c + r * 0.12 + r * sin(t)) for t in (-pi / 2, pi / 6, 5 * pi / 6)], 255
        )
    elif kind == "ring":
        draw.ellipse((c - r, c - r, c + r, c + r), 255)
        inner = r * 0.55
        draw.ellipse((c - inner, c - inner, c + inner, c + inner), 0)
    elif kind == "square":
        side = r * 0.8
        draw.rectangle((c - side, c - side, c + side, c + side), 255)
    elif kind == "star":
        points = []
        for k in range(10):
            t = -pi / 2 + k * pi / 5
            radius = r * (1.05 if k % 2 == 0 else 0.45)
            points.append((c + radius * cos(t), c + radius * sin(t)))
        draw.polygon(points, 255)
    elif kind == "cross":
        arm = r * 0.3
        draw.rectangle((c - r, c - arm, c + r, c + arm), 255)
        draw.rectangle((c - arm, c - r, c + arm, c + r), 255)
    elif kind == "crescent":
        draw.ellipse((c - r, c - r, c + r, c + r), 255)
        draw.ellipse((c - r * 0.45, c - r * 1.05, c + r * 1.35, c + r * 0.75), 0)
    return mask


def _noise(size, cell, seed):
    rng = np.random.default_rng(seed)
    small = Image.fromarray((rng.random((size // cell + 2, size // cell + 2)) * 255).astype("u1"))
    return np.asarray(small.resize((size, size), Image.BICUBIC), "f") / 255


def _lit(height, strength):
    """Front light from the top left on a height field: the relief's light and shade."""
    gy, gx = np.gradient(height)
    return np.clip(1 - strength * (gx + gy), 0.4, 1.6)


def _rgba(colour, alpha):
    return np.dstack(
        [(np.clip(colour, 0, 1) ** (1 / 1.1) * 255 + 0.5).astype("u1"), (alpha * 255 + 0.5).astype("u1")]
    )


def disk_picture(pixels, seed=1):
    """A turntable, `pixels` across, unturned (arm 1 up): a brass disc with four grooved arms for the
    pieces, a hub, and rivets round its rim. Lit from the front, so its light gives nothing away when
    it turns."""
    y, x = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    radius = np.hypot(x, y)
    alpha = np.clip((1 - radius) * pixels / 2, 0, 1)
    height = np.clip((1 - radius) * 30, 0, 1)  # the bevelled rim
    arm = 84 / DISK_RADIUS
    groove = np.zeros_like(x)
    for gx, gy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        along = x * gx + y * gy
        across = np.abs(x * gy - y * gx)
        groove = np.maximum(groove, ((along > 0.22) & (along < 1.02) & (across < 0.2)).astype(float))
        seat = np.hypot(x - gx * arm, y - gy * arm)
        groove = np.maximum(groove, (seat < 0.34).astype(float))
    groove = (
        np.asarray(
            Image.fromarray((groove * 255).astype("u1")).filter(ImageFilter.GaussianBlur(pixels / 300)), "f"
        )
        / 255
    )
    height = height - 0.5 * groove
    hub = np.clip(1 - radius / 0.16, 0, 1)
    height = height + 0.8 * np.sqrt(hub)
    for k in range(16):
        t = 2 * pi * (k + 0.5) / 16
        head = np.clip(1 - np.hypot(x - 0.9 * cos(t), y - 0.9 * sin(t)) / 0.035, 0, 1)
        height = height + 0.5 * np.sqrt(head)
    brushed = _noise(pixels, max(2, pixels // 90), seed)
    rings = 0.5 + 0.5 * np.sin(radius * 140)
    colour = BRASS[None, None, :] * (0.8 + 0.15 * brushed[..., None] + 0.05 * rings[..., None])
    colour = colour * (1 - groove[..., None] * 0.55) + DARK_BRASS[None, None, :] * groove[..., None] * 0.3
    colour = colour * _lit(height * pixels / 40, 0.9)[..., None]
    return _rgba(colour, alpha)


def piece_picture(number, pixels, seed=2):
    """Piece `number`, `pixels` across: a round enamelled token in a brass rim, its sign inlaid in dark iron
    (pieces 1 and 8 plain, with a brass boss)."""
    y, x = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    radius = np.hypot(x, y)
    alpha = np.clip((1 - radius) * pixels / 2, 0, 1)
    rim = (radius > 0.8).astype(float)
    height = np.clip((1 - radius) * 12, 0, 1) + 0.3 * (radius < 0.8)
    noise = _noise(pixels, max(2, pixels // 12), seed + number)
    face = ENAMEL[None, None, :] * (0.88 + 0.12 * noise[..., None])
    colour = face * (1 - rim[..., None]) + BRASS[None, None, :] * rim[..., None] * (
        0.9 + 0.2 * noise[..., None]
    )
    kind = SIGNS.get(number)
    if kind:
        mask = np.asarray(sign_mask(kind, pixels, 0.3), "f") / 255
        colour = colour * (1 - mask[..., None]) + INLAY[None, None, :] * mask[..., None]
        height = height - 0.2 * mask
    else:
        boss = np.clip(1 - radius / 0.3, 0, 1)
        colour = colour * (1 - (boss > 0)[..., None]) + BRASS[None, None, :] * (boss > 0)[..., None]
        height = height + 0.6 * np.sqrt(boss)
    colour = colour * _lit(height * pixels / 30, 0.8)[..., None]
    return _rgba(colour, alpha)


def slot_texture(kind, pixels):
    """The face of an outer slot's socket: dark iron with its sign cut in and filled with pale enamel, as
    the pieces carry it."""
    face = np.full((pixels, pixels, 3), 0.07)
    face = face * (0.8 + 0.4 * _noise(pixels, max(2, pixels // 16), 5))[..., None]
    mask = np.asarray(sign_mask(kind, pixels, 0.36), "f") / 255
    colour = face * (1 - mask[..., None]) + ENAMEL[None, None, :] * 0.85 * mask[..., None]
    return (np.clip(colour, 0, 1) * 255).astype("u1")


def ball_glow_picture(pixels, seed=3):
    """The lit ball: the glowing liquid swirling inside the crystal and a soft halo round it, RGBA drawn
    over the ball."""
    y, x = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    radius = np.hypot(x, y)
    angle = np.arctan2(y, x)
    ball = 0.42  # the crystal's radius in this picture
    inside = np.clip((ball - radius) * pixels / 4, 0, 1)
    swirl = 0.5 + 0.5 * np.sin(
        angle * 3 + radius / ball * 7 + 2 * _noise(pixels, max(2, pixels // 10), seed) * pi
    )
    liquid = inside * (0.55 + 0.45 * swirl) * (1 - 0.3 * (y > 0.15))
    halo = np.exp(-((radius / (ball * 1.6)) ** 2)) * (1 - inside) * 0.8
    core = np.exp(-((radius / (ball * 0.5)) ** 2))
    fade = np.clip((1 - radius) * 4, 0, 1)  # nothing left at the picture's edge
    strength = np.clip(liquid + halo * fade + 0.6 * core, 0, 1)
    colour = (
        np.array((0.35, 1.0, 0.75))[None, None, :] * (0.7 + 0.3 * strength[..., None]) + 0.4 * core[..., None]
    )
    return _rgba(colour, np.clip(strength, 0, 1))


def crystal_ball(radius=0.2):
    """The crystal ball in its brass claw on top of the pedestal's column, the ball's foot at the origin.
    Returns the group."""
    from kit.props import lab
    from kit.shapes import ball, lathe, tube
    from kit.world import placed

    with placed() as made:
        lathe([0.16, 0.0, 0.16, 0.05, 0.1, 0.08, 0.07, 0.12, 0.09, 0.16], lab.bright_brass(), sides=32)
        ball((0, 0, 0.16 + radius * 0.85), radius, lab.glass())
        ball(
            (0, 0, 0.16 + radius * 0.85), radius * 0.6, lab.valve_glow(colour=(0.2, 0.5, 0.45), strength=0.3)
        )
        for number in range(4):
            t = pi / 4 + pi / 2 * number
            out, up = (cos(t), sin(t)), 0.16 + radius * 0.85
            claw = [
                (0.09 * out[0], 0.09 * out[1], 0.15),
                (radius * 1.02 * out[0], radius * 1.02 * out[1], up - radius * 0.25),
                (radius * 0.8 * out[0], radius * 0.8 * out[1], up + radius * 0.4),
            ]
            tube(claw, 0.018, lab.bright_brass(), 2, 8)
    return made


def pedestal_column(height, radius=0.22):
    """A fluted iron column with brass bands, its top at z = 0 and its foot `height` below."""
    from kit.props import lab
    from kit.shapes import lathe
    from kit.world import placed

    with placed((0, 0, -height)) as made:
        profile = [radius, 0, radius, height - 0.12, radius * 1.25, height - 0.1, radius * 1.25, height]
        lathe(profile, lab.hull_iron(), sides=32, flutes=(16, 0.04))
        for z in (height - 0.35, height - 0.02):
            lathe([radius * 1.3, z - 0.03, radius * 1.3, z + 0.03], lab.bright_brass(), sides=32)
    return made


def wheel_handle():
    """The metal wheel handle standing in its cradle: a square brass socket at the foot, an iron shaft up to a
    crank arm, and a turned wooden grip standing up from the arm's end. Its foot at the origin."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import box, tube
    from kit.world import placed

    with placed() as made:
        box(-0.045, 0.045, -0.045, 0.045, 0.0, 0.09, lab.bright_brass(), 0.008)  # the socket
        box(-0.022, 0.022, -0.046, -0.044, 0.025, 0.065, finish.surface((0.01, 0.01, 0.01), 0.9), 0)
        tube([(0, 0, 0.09), (0, 0, 0.3)], 0.02, lab.hull_iron(), 0, 10)
        tube([(0, 0, 0.3), (0.1, 0, 0.3), (0.2, 0, 0.3)], 0.02, lab.hull_iron(), 0, 10)
        tube([(0.2, 0, 0.3), (0.2, 0, 0.36), (0.2, 0, 0.43)], [0.024, 0.03, 0.025], finish.mahogany(), 0, 16)
        box(-0.03, 0.23, -0.03, 0.03, 0.28, 0.32, lab.hull_iron(), 0.01)
    return made


def floor_mask(picture, pixels_per_unit, centre, half_size, hole):
    """The floor in front of a floor door, cut from the room's own picture and opaque but for the opening
    `hole` (a polygon in units): drawn over a rising pedestal, it hides what is still below the floor. The
    picture is centred on `centre` (units), `half_size` (units) each way."""
    k = pixels_per_unit
    left, top = (int(round((centre[i] - half_size[i]) * k)) for i in (0, 1))
    width, height = (int(round(2 * half_size[i] * k)) for i in (0, 1))
    crop = np.zeros((height, width, 3), "u1")
    frame = picture[max(0, top) : top + height, max(0, left) : left + width, :3]
    crop[max(0, -top) : max(0, -top) + frame.shape[0], max(0, -left) : max(0, -left) + frame.shape[1]] = frame
    alpha = Image.new("L", (width, height), 255)
    ImageDraw.Draw(alpha).polygon([(x * k - left, y * k - top) for x, y in hole], fill=0)
    inside = (np.arange(height) + top)[:, None] < picture.shape[0]  # nothing below the frame to cover
    return np.dstack([crop, (np.asarray(alpha) * inside).astype("u1")])


def turn_button(radius, clockwise):
    """A turning button facing -y at the origin: a domed red enamel knob in a brass collar, a pale curved
    arrow standing proud of it that says which way its turntable turns."""
    from kit import materials as finish
    from kit.shapes import lathe, mesh, ring
    from kit.world import placed

    with placed() as made:
        with placed(tilt=90):
            lathe([radius, 0, radius, radius * 0.2, radius * 0.8, radius * 0.35, 0, radius * 0.42],
                  finish.surface((0.4, 0.05, 0.03), 0.3), sides=32, smooth=1)  # fmt: skip
        pale = finish.surface((0.85, 0.8, 0.66), 0.35)
        arc, depth = radius * 0.55, -radius * 0.5
        start, end = (120, -150) if clockwise else (60, 330)
        with placed((0, depth, 0)):
            ring(arc, radius * 0.09, pale, min(start, end), max(start, end))
        # the head at the arc's end, pointing on round the circle; screen angles run clockwise, the ring's
        # anticlockwise
        tip = radians(end)
        along = -1 if clockwise else 1
        ahead = (-sin(tip) * along, cos(tip) * along)
        out = (cos(tip), sin(tip))
        size = radius * 0.38
        corner = (arc * out[0], arc * out[1])
        points = [
            (corner[0] + ahead[0] * size * 1.4, depth - 0.0005, corner[1] + ahead[1] * size * 1.4),
            (corner[0] + out[0] * size, depth - 0.0005, corner[1] + out[1] * size),
            (corner[0] - out[0] * size, depth - 0.0005, corner[1] - out[1] * size),
        ]
        mesh(points, [[0, 1, 2]], pale, smooth_angle=0)
    return made


# ---- the rooms a scientist worked in: rust at the seams, sea light on the floor, pipes, cables, benches
RUST = np.array((0.46, 0.2, 0.08))
DARK_RUST = np.array((0.2, 0.08, 0.03))


def _rust_texture(size, seed):
    """Soft blotches 0..1, `size` = (height, width) pixels."""
    from scipy import ndimage

    rng = np.random.default_rng(seed)
    noise = ndimage.gaussian_filter(rng.random(size), 3) + 0.5 * ndimage.gaussian_filter(rng.random(size), 1)
    noise -= noise.min()
    return noise / max(noise.max(), 1e-6)


def seam_rust(x0, x1, z0, z1, plate=(1.1, 0.8), openings=(), pixels_per_metre=120, seed=0):
    """Rust and damp on a plated wall as an RGBA picture: streaks running down from every horizontal seam,
    rust bleeding along the upright ones, weeping round the portholes (the `round_opening` tuples among
    `openings`, in the wall's x, z), and grime rising from the floor."""
    from scipy import ndimage

    width, height = int((x1 - x0) * pixels_per_metre), int((z1 - z0) * pixels_per_metre)
    rng = np.random.default_rng(seed)
    x = x0 + (np.arange(width) + 0.5) / pixels_per_metre
    z = z1 - (np.arange(height) + 0.5) / pixels_per_metre
    columns, rows = max(1, round((x1 - x0) / plate[0])), max(1, round((z1 - z0) / plate[1]))
    seams_x = x0 + (x1 - x0) * np.arange(1, columns) / columns
    seams_z = z0 + (z1 - z0) * np.arange(1, rows) / rows
    blotch = _rust_texture((height, width), seed)
    # some plates weep badly, others hardly at all: a slow patchiness over the whole wall
    patchy = ndimage.gaussian_filter(rng.random((height, width)), pixels_per_metre * 0.35)
    patchy = np.clip((patchy - patchy.mean()) / (patchy.std() + 1e-6) * 0.45 + 0.55, 0.1, 1)
    amount = np.zeros((height, width))
    for seam in seams_z:  # streaks run down from the seam under the rivets, in clusters
        centres = rng.uniform(x0, x1, int((x1 - x0) * 1.5))
        for _ in range(int((x1 - x0) * 7)):
            sx, long = rng.choice(centres) + rng.normal(0, 0.18), rng.uniform(0.06, 0.7) ** 1.3
            wide, strength = rng.uniform(0.006, 0.03), rng.uniform(0.25, 0.8)
            below = (seam - z)[:, None]
            run = np.clip(1 - below / long, 0, 1) * (below > -0.01)
            across = np.exp(-(((x[None, :] - sx) / wide) ** 2))
            amount = np.maximum(amount, strength * run**1.5 * across)
        amount = np.maximum(amount, 0.7 * np.exp(-(((z - seam) / 0.018) ** 2))[:, None] * blotch)
    for seam in seams_x:
        amount = np.maximum(amount, 0.55 * np.exp(-(((x - seam) / 0.03) ** 2))[None, :] * blotch)
    for opening in openings:  # weeping round the portholes' bezels
        if opening[0] == "round":
            _, ox, oz, r = opening
            distance = np.hypot(x[None, :] - ox, z[:, None] - oz) - r * 1.35
            under = np.clip((oz - z[:, None]) / (r * 2.5), 0, 1) * (np.abs(x[None, :] - ox) < r)
            amount = np.maximum(amount, 0.6 * np.exp(-((np.maximum(distance, 0) / 0.05) ** 2)) * blotch)
            amount = np.maximum(amount, 0.45 * under**0.5 * (1 - under) * blotch * 2)
    grime = np.clip(1 - (z - z0) / 0.45, 0, 1)[:, None] ** 1.5 * (0.5 + 0.5 * blotch)
    amount = np.clip(amount * (0.5 + 0.7 * blotch) * patchy * 2.1, 0, 1)
    colour = (
        RUST * (0.6 + 0.8 * blotch[..., None]) * (1 - amount[..., None] * 0.4) + DARK_RUST * amount[..., None]
    )
    colour = colour * (1 - grime[..., None]) + np.array((0.02, 0.025, 0.02)) * grime[..., None]
    alpha = np.clip(np.maximum(amount * 0.85, grime * 0.8), 0, 1)
    return _rgba(colour, alpha)


def caustic_picture(pixels, seed=0):
    """The sea's light on the floor below a porthole: a net of bright ripples fading out to the edge, as RGBA
    light to be added over what lies beneath."""
    from scipy import ndimage, spatial

    rng = np.random.default_rng(seed)
    cell = pixels / 4.5  # few and broad: the floor is seen edge on
    points = rng.uniform(0, pixels, (int((pixels / cell) ** 2 * 1.3), 2))
    y, x = np.mgrid[0:pixels, 0:pixels].astype("f")
    warp = ndimage.gaussian_filter(rng.normal(size=(pixels, pixels)), pixels / 30) * pixels / 3
    where = np.stack([x + warp, y - warp], -1).reshape(-1, 2)
    distances, _ = spatial.cKDTree(points).query(where, 2)
    edge = np.exp(-(((distances[:, 1] - distances[:, 0]) / (cell * 0.16)) ** 2)).reshape(pixels, pixels)
    edge = ndimage.gaussian_filter(edge, pixels / 400 + 0.5)
    radius = np.hypot(x / pixels * 2 - 1, y / pixels * 2 - 1)
    fade = np.clip(1 - radius, 0, 1) ** 1.2
    glow = np.clip(edge * 0.9 + 0.05, 0, 1) * fade
    colour = np.ones((pixels, pixels, 3)) * np.array((0.45, 1.0, 0.9))
    return _rgba(colour, glow)


def _blender_image(rgba):
    """A Blender image from 8-bit sRGB with straight alpha. Blender keeps float pictures premultiplied, so the
    colour is multiplied by its alpha here; left straight, a faint pixel would come back bright."""
    import bpy

    height, width = rgba.shape[:2]
    alpha = rgba[..., 3:] / 255.0
    picture = bpy.data.images.new("decal", width, height, alpha=True, float_buffer=True)
    pixels = np.dstack([(rgba[..., :3] / 255.0) ** 2.2 * alpha, alpha])[::-1]
    picture.pixels.foreach_set(pixels.astype("f").ravel())
    return picture


def sea_light_on_floor(centre, size, seed=0, strength=0.5):
    """The ripple of the sea's light cast through a porthole onto the floor round world point `centre`: a
    quad just over the plates that adds the picture's light to what lies under it."""
    import bpy

    from kit.materials import Nodes
    from kit.shapes import mesh
    from kit.world import placed

    material = bpy.data.materials.new("sea light")
    nodes = Nodes(material)
    texture = nodes(
        "TexImage",
        {0: nodes("Attribute", output=1, attribute_name="P")},
        image=_blender_image(caustic_picture(256, seed)),
        extension="CLIP",
    )
    glow = nodes("Emission", {0: texture, 1: nodes.math("MULTIPLY", texture.node.outputs["Alpha"], strength)})
    nodes("OutputMaterial", {0: nodes("AddShader", {0: nodes("BsdfTransparent", {0: (1, 1, 1)}), 1: glow})})
    w, d = size[0] / 2, size[1] / 2
    with placed((centre[0], centre[1], 0.003)) as made:
        quad = mesh(
            [(-w, -d, 0), (w, -d, 0), (w, d, 0), (-w, d, 0)],
            [[0, 1, 2, 3]],
            material,
            pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
            smooth_angle=0,
        )
        quad.visible_shadow = False
    return made


def rusted_iron(x0, x1, z0, z1, openings=(), seed=0):
    """The lab's hull iron for one plated wall from x0 to x1 in the plane y = 0, with its rust and grime
    (`seam_rust`) in the iron's own colour, mapped by world position: give it to `lab.plated_wall` as its
    material. (Laid as a see-through stain in front of the plates, the same picture speckles.)"""
    import bpy

    from kit.materials import Nodes

    picture = seam_rust(x0, x1, z0, z1, openings=openings, seed=seed)
    material = bpy.data.materials.new("rusted iron")
    nodes = Nodes(material)
    position = nodes("SeparateXYZ", {0: nodes("NewGeometry")}).node.outputs
    u = nodes.math("DIVIDE", nodes.math("SUBTRACT", position[0], x0), x1 - x0)
    v = nodes.math("DIVIDE", nodes.math("SUBTRACT", position[2], z0), z1 - z0)
    stain = nodes(
        "TexImage", {0: nodes("CombineXYZ", {0: u, 1: v})}, image=_blender_image(picture), extension="EXTEND"
    )
    rust = stain.node.outputs["Alpha"]
    figure = nodes.noise(nodes("Attribute", output=1, attribute_name="P"), 4, 6, 0.72)
    iron = [(0.025, 0.025, 0.026), (0.06, 0.055, 0.05), (0.1, 0.06, 0.035), (0.045, 0.04, 0.038)]
    colour = nodes.mix(1, nodes.ramp(figure, iron, 0.3, 0.7), nodes("ObjectInfo", output="Color"), "MULTIPLY")
    colour = nodes.mix(rust, colour, stain)
    edges = nodes("NewGeometry", output="Pointiness")
    worn = nodes.ramp(edges, [(0.12, 0.11, 0.08), (1, 1, 1), (1.25, 1.25, 1.2)], 0.45, 0.55)
    colour = nodes.mix(1, colour, worn, "MULTIPLY")
    shader = nodes(
        "BsdfPrincipled",
        {
            "Base Color": colour,
            "Roughness": nodes.math("ADD", 0.45, nodes.math("MULTIPLY", rust, 0.4)),
            "Metallic": nodes.math("SUBTRACT", 0.7, nodes.math("MULTIPLY", rust, 0.55)),
            "Normal": nodes("Bump", {"Height": figure, "Distance": 0.003, "Strength": 0.8}),
        },
    )
    nodes("OutputMaterial", {0: shader})
    return material


def cables(points, count=3, sag=0.12, radius=0.011, seed="cables"):
    """A bundle of `count` rubber-sheathed cables hung between hooks at `points` (world points), each span
    sagging by `sag`; a brass hook at every point."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import box, tube
    from kit.world import chance, placed

    sheaths = [
        finish.surface([(0.012, 0.011, 0.01), (0.03, 0.028, 0.025)], 0.55, 40),
        finish.surface([(0.09, 0.03, 0.015), (0.14, 0.05, 0.02)], 0.5, 40),
        finish.surface([(0.05, 0.04, 0.02), (0.1, 0.08, 0.04)], 0.6, 40),
    ]
    points = [np.asarray(p, float) for p in points]
    with placed(seed=seed) as made:
        for number in range(count):
            offset = np.array((0, -radius * 2.2 * number, -radius * 1.2 * (number % 2)))
            path = []
            for start, end in zip(points[:-1], points[1:]):
                droop = sag * chance.uniform(0.8, 1.3) * (1 + 0.15 * number)
                for t in np.linspace(0, 1, 12, endpoint=False):
                    path.append(start + (end - start) * t + offset + (0, 0, -4 * droop * t * (1 - t)))
            path.append(points[-1] + offset)
            tube(path, radius, sheaths[number % len(sheaths)], 1, 8)
        for point in points:
            box(
                point[0] - 0.025,
                point[0] + 0.025,
                point[1] - 0.01,
                point[1] + 0.05,
                point[2] - 0.002,
                point[2] + 0.03,
                lab.brass_plate(),
                0.004,
            )
    return made


def pipe_run(path, radius=0.05, material=None, brackets=1.1):
    """A pipe along a wall (`lab.pipe` with its flanges) held by iron saddle brackets every `brackets` metres
    of its horizontal spans."""
    from kit.props import lab
    from kit.shapes import box

    made = lab.pipe(path, radius, material)
    for start, end in zip(path[:-1], path[1:]):
        if abs(start[2] - end[2]) > 1e-6:
            continue
        length = abs(end[0] - start[0])
        for t in np.arange(brackets / 2, length, brackets) / max(length, 1e-6):
            x = start[0] + (end[0] - start[0]) * t
            box(
                x - 0.025,
                x + 0.025,
                start[1] - radius * 1.25,
                -0.03,
                start[2] - radius * 1.2,
                start[2] + radius * 1.2,
                lab.hull_iron(),
                0.004,
            )
    return made


def desk_lamp(watts=18, reach=0.35):
    """A brass reading lamp on a weighted foot, its arm bent over and a green-glass shade lit warm from
    inside, the bulb's light thrown down on the bench. Its foot at the origin, the shade out towards -y."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import ball, lathe, tube
    from kit.world import placed

    with placed() as made:
        lathe([0.08, 0, 0.08, 0.02, 0.05, 0.035, 0.015, 0.05, 0, 0.05], lab.bright_brass(), smooth=1)
        arm = [(0, 0, 0.05), (0, 0, 0.32), (0, -reach * 0.5, 0.46), (0, -reach, 0.44)]
        tube(arm, 0.009, lab.bright_brass(), 2, 8)
        with placed((0, -reach, 0.44), tilt=12):
            shade = lathe(
                [0.11, -0.09, 0.1, -0.06, 0.07, -0.02, 0.03, 0.0, 0.0, 0.01],
                finish.surface((0.02, 0.22, 0.1), 0.2, emit=0.25),
                smooth=1,
            )
            shade.visible_shadow = False
            lathe([0.112, -0.095, 0.112, -0.085], lab.bright_brass())
            ball((0, 0, -0.06), 0.03, finish.bulb_glow())
        lab.lamp_light((0, -reach, 0.36), watts, 0.03)
    return made


def specimen_jar(height=0.24, radius=0.07, liquid=(0.35, 0.6, 0.25), creature="shell", seed="jar"):
    """A stoppered glass jar of preserving spirit with something of the sea in it, foot at the origin."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import ball, lathe, tube
    from kit.world import chance, placed

    with placed(seed=seed) as made:
        lathe(
            [radius, 0, radius, height * 0.88, radius * 0.8, height * 0.93, radius * 0.8, height, 0, height],
            lab.glass(),
            smooth=1,
        )
        lathe(
            [0, 0.004, radius * 0.94, 0.004, radius * 0.94, height * 0.78, 0, height * 0.78],
            finish.surface(liquid, 0.05, emit=0.12, specular=0.8),
        )
        lathe(
            [radius * 0.82, height, radius * 0.85, height + 0.025, 0, height + 0.03],
            finish.surface((0.12, 0.07, 0.04), 0.7),
        )
        pale = finish.surface([(0.5, 0.45, 0.32), (0.7, 0.62, 0.45)], 0.5, 30)
        if creature == "shell":
            for k in range(9):
                t = k / 8
                ball(
                    (radius * 0.35 * cos(t * 5), -0.005, height * 0.35 + radius * 0.35 * sin(t * 5)),
                    radius * (0.12 + 0.3 * t),
                    pale,
                )
        else:  # a small octopus: a head and its arms curling down
            ball((0, 0, height * 0.55), (radius * 0.38, radius * 0.34, radius * 0.45), pale)
            for k in range(6):
                t = 2 * pi * k / 6 + chance.uniform(-0.2, 0.2)
                arm = [
                    (radius * 0.2 * cos(t), radius * 0.2 * sin(t), height * 0.45),
                    (radius * 0.6 * cos(t), radius * 0.6 * sin(t), height * 0.25),
                    (radius * 0.4 * cos(t + 0.6), radius * 0.4 * sin(t + 0.6), height * 0.08),
                ]
                tube(arm, [radius * 0.09, radius * 0.03], pale, 2, 6)
    return made


def microscope():
    """A brass microscope on its horseshoe foot, mirror below the stage, foot at the origin."""
    from kit.props import lab
    from kit.shapes import box, disc, lathe, tube
    from kit.world import placed

    brass, iron = lab.bright_brass(), lab.hull_iron()
    with placed() as made:
        box(-0.06, 0.06, -0.04, 0.07, 0, 0.025, iron, 0.01)
        tube([(0, 0.05, 0.025), (0, 0.05, 0.12)], 0.012, brass, 0, 10)
        box(-0.05, 0.05, -0.05, 0.04, 0.12, 0.13, iron, 0.004)  # the stage
        with placed((0, -0.005, 0.07), tilt=-30):
            disc(0.025, lab.glass())
        tube([(0, 0.05, 0.13), (0, 0.06, 0.2), (0, 0.03, 0.27)], 0.014, brass, 2, 10)
        with placed((0, -0.005, 0.15), tilt=-8):
            lathe(
                [0.012, 0, 0.016, 0.01, 0.018, 0.13, 0.022, 0.14, 0.022, 0.17, 0.014, 0.2, 0, 0.2],
                brass,
                smooth=1,
            )
    return made


def stool(height=0.62):
    """A round wooden stool on three splayed iron legs with a foot ring, its foot at the origin."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import lathe, ring, tube
    from kit.world import placed

    seat = finish.surface([(0.1, 0.05, 0.025), (0.2, 0.1, 0.05)], 0.5, (2, 2, 30), 3)
    with placed() as made:
        lathe([0.17, height - 0.035, 0.18, height - 0.01, 0.17, height, 0, height + 0.005], seat, smooth=1)
        for k in range(3):
            t = 2 * pi * k / 3
            tube(
                [(0.06 * cos(t), 0.06 * sin(t), height - 0.035), (0.21 * cos(t), 0.21 * sin(t), 0)],
                0.014,
                lab.hull_iron(),
                0,
                8,
            )
        with placed((0, 0, height * 0.35), tilt=90):
            ring(0.165, 0.01, lab.hull_iron())
    return made


def workbench(width=1.8, depth=0.7, height=0.9, lamp=True, tall=True, seed="bench"):
    """The scientist's bench, its back edge at y = 0, centred on x = 0, its front towards -y: an iron frame
    with a shelf below, a thick scarred top, and on it the work left as it was: the microscope, jars of
    specimens, flasks, notebooks and loose notes, under a warm reading lamp (`lamp`). `tall` False keeps what
    stands on it low (no microscope, no tall jars), for a bench in front of something to be seen. Returns the
    group and the top's height."""
    from kit import materials as finish
    from kit.props import house, lab
    from kit.shapes import box, lathe
    from kit.world import chance, placed

    top = finish.surface(
        [(0.09, 0.05, 0.025), (0.2, 0.11, 0.05), (0.14, 0.075, 0.035)],
        0.55,
        (1.5, 1.5, 40),
        4,
        0.0008,
        worn=True,
    )
    iron = lab.hull_iron()
    with placed(seed=seed) as made:
        for x in (-width / 2 + 0.04, width / 2 - 0.08):
            for y in (-depth + 0.04, -0.08):
                box(x, x + 0.04, y, y + 0.04, 0, height - 0.05, iron, 0.005)
        box(
            -width / 2 + 0.02, width / 2 - 0.02, -depth + 0.02, -0.02, 0.16, 0.19, lab.sea_paint(), 0.006
        )  # shelf
        box(
            -width / 2 + 0.02,
            width / 2 - 0.02,
            -depth + 0.03,
            -depth + 0.07,
            height - 0.14,
            height - 0.05,
            lab.sea_paint(),
            0.006,
        )  # the apron, with its drawers' brass pulls
        for x in np.linspace(-width / 3, width / 3, 3):
            box(
                x - 0.04,
                x + 0.04,
                -depth + 0.015,
                -depth + 0.03,
                height - 0.1,
                height - 0.085,
                lab.bright_brass(),
                0.004,
            )
        box(-width / 2, width / 2, -depth, 0, height - 0.05, height, top, 0.01)
        # on the shelf: a crate of spares and a row of big jars
        with placed((-width / 2 + 0.35, -depth / 2, 0.19), turn=chance.uniform(-8, 8)):
            lab.crate(0.45, 0.4, 0.3, seed=f"{seed} spares")
        for number, x in enumerate(np.linspace(width * 0.05, width / 2 - 0.15, 3)):
            with placed((x, -depth / 2, 0.19)):
                specimen_jar(
                    0.3,
                    0.085,
                    ((0.45, 0.55, 0.2), (0.25, 0.5, 0.4), (0.5, 0.4, 0.15))[number],
                    "octopus" if number == 1 else "shell",
                    seed=f"{seed} shelf jar {number}",
                )
        # on the top
        if tall:
            with placed((-width * 0.12, -depth * 0.45, height), turn=-20):
                microscope()
        if lamp:
            with placed((width * 0.38, -0.15, height), turn=-30):
                desk_lamp()
        for number, (x, y, size) in enumerate(
            (
                (-width * 0.38, -0.2, 0.26 if tall else 0.14),
                (-width * 0.3, -0.12, 0.2 if tall else 0.12),
                (width * 0.1, -0.12, 0.22 if tall else 0.13),
            )
        ):
            with placed((x, y, height)):
                specimen_jar(
                    size,
                    size * 0.3,
                    ((0.3, 0.55, 0.35), (0.5, 0.5, 0.2), (0.35, 0.45, 0.5))[number],
                    "shell" if number != 1 else "octopus",
                    seed=f"{seed} jar {number}",
                )
        flask = [0, 0, 0.05, 0.01, 0.07, 0.05, 0.06, 0.1, 0.022, 0.14, 0.02, 0.22, 0.024, 0.23, 0, 0.23]
        for number, (x, colour) in enumerate(
            ((width * 0.22, (0.2, 0.9, 0.55)), (width * 0.3, (0.85, 0.55, 0.15)))
        ):
            lathe(flask, lab.glass(), (x, -0.3 + 0.08 * number, height), smooth=1)
            lathe(
                [0, 0.004, 0.05, 0.015, 0.06, 0.05, 0.05, 0.08, 0, 0.08],
                finish.surface(colour, 0.1, emit=1.2),
                (x, -0.3 + 0.08 * number, height),
                smooth=1,
            )
        house.book_stack((width * 0.02, -0.42, height), 3, turn=chance.uniform(-20, 20))
        house.papers((-width * 0.05, -depth * 0.6, height + 0.001), 4, turn=15)
        house.papers((width * 0.35, -depth * 0.65, height + 0.001), 2, turn=-10)
    return made, height


def jellyfish(radius=0.22, seed="jellyfish"):
    """A great pale jellyfish held in the tank's water, glowing faintly from within: a ribbed bell, its
    frilled mouth arms and long trailing threads. The bell's crown at the origin."""
    from kit import materials as finish
    from kit.shapes import lathe, tube
    from kit.world import chance, placed

    bell = finish.surface([(0.35, 0.75, 0.7), (0.6, 0.95, 0.85)], 0.3, 6, emit=0.9, leaf=0)
    threads = finish.surface((0.5, 0.9, 0.8), 0.4, emit=1.4)
    with placed(seed=seed) as made:
        t = np.linspace(0, pi / 2, 12)
        profile = np.c_[radius * np.sin(t) + 0.001, -radius * 0.7 * (1 - np.cos(t))].ravel()
        lathe(list(profile) + [radius * 0.92, -radius * 0.72], bell, sides=32, flutes=(16, 0.06))
        rng = chance.numbers()
        for k in range(16):
            a = 2 * pi * k / 16
            start = np.array((radius * 0.95 * cos(a), radius * 0.95 * sin(a), -radius * 0.7))
            long = rng.uniform(0.5, 1.1)
            path = [
                start + (0.04 * np.sin(s * 5 + k), 0.04 * np.cos(s * 4 + k), -long * s)
                for s in np.linspace(0, 1, 9)
            ]
            tube(path, [0.004, 0.0015], threads, 2, 4)
        for k in range(4):
            a = 2 * pi * k / 4 + 0.4
            path = [
                (
                    0.05 * cos(a) + 0.06 * s * cos(a + s * 3),
                    0.05 * sin(a) + 0.06 * s * sin(a + s * 3),
                    -radius * 0.5 - 0.5 * s,
                )
                for s in np.linspace(0, 1, 10)
            ]
            tube(path, [0.03, 0.012], bell, 2, 8)
    return made


def specimen_tank(width=0.9, depth=0.6, height=2.0, seed="tank"):
    """The lower left room's landmark: a tall glass tank of sea water on a riveted brass plinth, a great
    jellyfish hanging in it among kelp, lit cold from a lamp in its cap, its feed pipes up into the ceiling.
    Its foot at the origin, centred."""
    from kit import lights
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import box, tube
    from kit.world import placed

    w, d = width / 2, depth / 2
    with placed(seed=seed) as made:
        box(-w - 0.04, w + 0.04, -d - 0.04, d + 0.04, 0, 0.22, lab.brass_plate(), 0.012)
        lab.rivets(
            [(x, -d - 0.04, z) for x in np.linspace(-w, w, 9) for z in (0.05, 0.17)], 0.01, lab.brass_plate()
        )
        box(
            -w + 0.01,
            w - 0.01,
            -d + 0.01,
            d - 0.01,
            0.22,
            height - 0.02,
            finish.clear(1.33, (0.55, 0.92, 0.82)),
            0,
        )
        for x in (-w, w):  # the corner posts
            for y in (-d, d):
                box(x - 0.025, x + 0.025, y - 0.025, y + 0.025, 0.2, height, lab.bright_brass(), 0.006)
        box(-w - 0.04, w + 0.04, -d - 0.04, d + 0.04, height, height + 0.16, lab.brass_plate(), 0.012)
        lab.rivets([(x, -d - 0.04, height + 0.08) for x in np.linspace(-w, w, 9)], 0.01, lab.brass_plate())
        with placed((0, 0, 0.22), scale=0.85, seed=f"{seed} kelp"):
            lab.kelp(1.9, 5)
        with placed((0.05, -0.02, height - 0.45)):
            jellyfish(0.2, seed=f"{seed} jellyfish")
        for x in (-0.22, 0.2):  # the feed pipes
            tube(
                [(x, 0.1, height + 0.16), (x, 0.1, height + 0.5), (x, 0.45, height + 0.7), (x, 0.45, 3.3)],
                0.035,
                lab.verdigris(),
                1,
                12,
            )
        lights.light((0, 0, height - 0.1), 35, lab.WATER_LIGHT, 0.2)
    return made


def shelves(width=1.2, rows=(0.0, 0.42, 0.84), depth=0.26, seed="shelves"):
    """Iron wall shelves on brackets, their back at y = 0, the lowest board at z = 0 (place them up the wall):
    jars of specimens, books leaning, a coil of tubing and a brass instrument box."""
    from kit.props import house, lab
    from kit.shapes import box
    from kit.world import chance, placed

    with placed(seed=seed) as made:
        for z in rows:
            box(-width / 2, width / 2, -depth, -0.02, z - 0.025, z, lab.sea_paint(), 0.005)
            for x in (-width / 2 + 0.1, width / 2 - 0.1):
                box(x - 0.012, x + 0.012, -depth * 0.8, -0.02, z - 0.16, z - 0.025, lab.hull_iron(), 0.003)
        liquids = ((0.45, 0.55, 0.2), (0.25, 0.5, 0.4), (0.5, 0.42, 0.15), (0.3, 0.45, 0.5))
        for row, z in enumerate(rows):
            x = -width / 2 + 0.08
            number = 0
            while x < width / 2 - 0.1:
                kind = chance.choice(("jar", "jar", "books", "gap"))
                if kind == "jar":
                    size = chance.uniform(0.16, 0.3)
                    with placed((x + size * 0.3, -depth / 2, z)):
                        specimen_jar(
                            size,
                            size * 0.3,
                            chance.choice(liquids),
                            chance.choice(("shell", "octopus")),
                            seed=f"{seed} jar {row} {number}",
                        )
                    x += size * 0.6 + 0.04
                elif kind == "books":
                    for _ in range(chance.randint(3, 6)):
                        thick = chance.uniform(0.03, 0.05)
                        with placed((x, -depth + 0.04, z)):
                            house.book(thick, chance.uniform(0.2, 0.28), 0.18, chance.choice(house.BINDINGS))
                        x += thick + 0.004
                    x += 0.03
                else:
                    x += 0.12
                number += 1
    return made


def gauge_board(columns=3, rows=2, pitch=0.26, seed="gauge board"):
    """A riveted brass board of gauges facing -y, centred at the origin, their needles at rest."""
    from kit.props import lab
    from kit.shapes import box
    from kit.world import chance, placed

    w, h = columns * pitch / 2 + 0.05, rows * pitch / 2 + 0.05
    with placed(seed=seed) as made:
        box(-w, w, -0.03, 0, -h, h, lab.brass_plate(), 0.01)
        lab.rivets(
            [(x, -0.03, z) for x in (-w + 0.025, w - 0.025) for z in np.linspace(-h + 0.03, h - 0.03, 5)],
            0.008,
            lab.brass_plate(),
        )
        for i in range(columns):
            for j in range(rows):
                x, z = (i - (columns - 1) / 2) * pitch, (j - (rows - 1) / 2) * pitch
                with placed((x, -0.03, z), seed=f"{seed} {i} {j}"):
                    lab.gauge(pitch * 0.38, reading=chance.uniform(0.15, 0.75))
    return made


def sea_chart(width, height, seed=8):
    """A hand-drawn chart of the sea floor round the lab, `width` by `height` pixels: yellowed paper, sounding
    lines round the shoals, a coast or two, a grid of bearings, the lab's domes marked with their soundings.
    No sign of the turntable wall's (no rings, crosses or stars), so that it says nothing of the puzzle."""
    from scipy import ndimage

    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:height, 0:width].astype("f")
    paper = np.array((0.78, 0.68, 0.48)) * (
        0.85 + 0.15 * _noise(max(width, height), 24, seed)[:height, :width, None]
    )
    depth = ndimage.gaussian_filter(rng.normal(size=(height, width)), min(width, height) / 7)
    depth = (depth - depth.min()) / (depth.max() - depth.min())
    ink = np.zeros((height, width))
    for level in np.linspace(0.3, 0.85, 7):  # the sounding lines
        ink = np.maximum(ink, np.exp(-(((depth - level) / 0.008) ** 2)) * 0.7)
    land = depth > 0.86
    ink = np.maximum(ink, land * 0.35)
    paper = paper * (1 - 0.25 * land[..., None]) + np.array((0.5, 0.4, 0.22)) * 0.25 * land[..., None]
    for gx in np.linspace(0, width, 7)[1:-1]:
        ink = np.maximum(ink, (np.abs(x - gx) < 0.8) * 0.35)
    for gy in np.linspace(0, height, 5)[1:-1]:
        ink = np.maximum(ink, (np.abs(y - gy) < 0.8) * 0.35)
    for _ in range(3):  # the domes, dots with their soundings written beside them in tiny strokes
        dx, dy = rng.uniform(0.2, 0.75) * width, rng.uniform(0.25, 0.7) * height
        ink = np.maximum(ink, (np.hypot(x - dx, y - dy) < 3.5) * 0.9)
        for k in range(4):
            ink = np.maximum(ink, ((np.abs(y - dy + 2) < 2.5) & (np.abs(x - dx - 10 - k * 6) < 1.5)) * 0.6)
    colour = paper * (1 - ink[..., None]) + np.array((0.12, 0.08, 0.05)) * ink[..., None]
    edge = np.minimum(np.minimum(x, width - 1 - x), np.minimum(y, height - 1 - y)) / (
        0.05 * min(width, height)
    )
    colour = colour * (0.75 + 0.25 * np.clip(edge, 0, 1))[..., None]  # browned at the edges
    return (np.clip(colour, 0, 1) * 255).astype("u1")


def pinned_chart(width=1.5, height=0.9, seed=8):
    """The chart pinned flat on a board in a brass frame, facing -y, centred at the origin."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import box, mesh
    from kit.world import placed

    w, h = width / 2, height / 2
    with placed() as made:
        box(-w - 0.05, w + 0.05, -0.02, 0, -h - 0.05, h + 0.05, lab.bright_brass(), 0.008)
        box(-w, w, -0.025, -0.018, -h, h, finish.surface((0.1, 0.06, 0.03), 0.7), 0.002)
        chart = finish.surface(picture=sea_chart(int(width * 400), int(height * 400), seed), roughness=0.8)
        mesh(
            [
                (-w + 0.02, -0.027, -h + 0.02),
                (w - 0.02, -0.027, -h + 0.02),
                (w - 0.02, -0.027, h - 0.02),
                (-w + 0.02, -0.027, h - 0.02),
            ],
            [[0, 1, 2, 3]],
            chart,
            pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
            smooth_angle=0,
        )
        lab.rivets(
            [(x, -0.021, z) for x in (-w + 0.04, w - 0.04) for z in (-h + 0.04, h - 0.04)],
            0.012,
            lab.bright_brass(),
        )
    return made


def diving_helmet(seed="helmet"):
    """A brass diving helmet on its corselet, as it was hung up after the last walk on the sea floor: a round
    front glass in a barred frame, two side glasses, bolts round the breastplate. Its foot at the origin."""
    from kit.props import lab
    from kit.shapes import ball, lathe
    from kit.world import placed

    brass, bright = lab.brass_plate(), lab.bright_brass()
    with placed(seed=seed) as made:
        lathe([0.2, 0, 0.21, 0.02, 0.17, 0.09, 0.12, 0.13, 0.11, 0.14], brass, sides=40, smooth=1)  # corselet
        for k in range(10):
            t = 2 * pi * (k + 0.5) / 10
            ball((0.19 * cos(t), 0.19 * sin(t), 0.03), 0.012, bright)
        ball((0, 0, 0.3), (0.16, 0.16, 0.17), brass)
        for turn, size in ((0, 0.075), (90, 0.05), (-90, 0.05)):
            with placed((0, 0, 0.3), turn=turn):
                with placed((0, -0.155, 0.0)):
                    lab.porthole(size, glass_pane=True, bolts=6, material=bright)
        lathe([0.05, 0.45, 0.045, 0.49, 0.02, 0.5], bright, sides=16)  # the air valve on top
    return made


def hose_coil(turns=4, radius=0.32, seed="hose"):
    """A coil of canvas air hose lying on the floor, its end trailing off; the coil's middle at the origin."""
    from kit import materials as finish
    from kit.shapes import tube
    from kit.world import placed

    canvas = finish.surface([(0.18, 0.15, 0.1), (0.3, 0.25, 0.17)], 0.8, (30, 30, 30), 2)
    thick = 0.03
    with placed(seed=seed) as made:
        path = []
        for t in np.linspace(0, turns * 2 * pi, turns * 24):
            r = radius - thick * 2.1 * t / (2 * pi)
            path.append((r * cos(t), r * sin(t), thick + 2 * thick * (t > 2 * pi * (turns - 1)) * 0))
        path += [(radius * 1.4, -radius * 0.4, thick), (radius * 2.2, -radius * 0.2, thick)]
        tube(path, thick, canvas, 1, 10)
    return made


def bench_tools(seed="tools"):
    """What lies low on a working bench, within a metre by half a metre round the origin: a spanner and a
    screwdriver, a coil of copper wire, a brass chronometer box with its lid up, an oil can and a rag."""
    from kit import materials as finish
    from kit.props import lab
    from kit.shapes import box, disc, lathe, ring, tube
    from kit.world import chance, placed

    steel = finish.steel()
    with placed(seed=seed) as made:
        with placed((-0.3, -0.05, 0), turn=chance.uniform(10, 30)):  # the spanner
            box(-0.11, 0.11, -0.011, 0.011, 0, 0.008, steel, 0.003)
            for side in (-1, 1):
                lathe([0.024, 0, 0.024, 0.008, 0, 0.008], steel, (side * 0.12, 0, 0), sides=6)
        with placed((-0.12, 0.1, 0.012), turn=chance.uniform(-60, -30), roll=90):  # the screwdriver
            lathe([0.014, 0, 0.016, 0.09, 0.01, 0.1], finish.surface((0.35, 0.08, 0.03), 0.4), sides=12)
            lathe([0.004, 0.1, 0.004, 0.2, 0.001, 0.21], steel, sides=8)
        with placed((0.12, -0.08, 0.02), tilt=90):  # the coil of wire, lying flat
            for k in range(5):
                with placed((0, -0.006 * k, 0)):
                    ring(0.07 - 0.002 * k, 0.006, lab.copper())
        with placed((0.34, 0.12, 0), turn=-15):  # the chronometer box, its lid up
            wood = finish.surface([(0.1, 0.05, 0.02), (0.22, 0.11, 0.05)], 0.35, (2, 2, 30), 3)
            box(-0.08, 0.08, -0.08, 0.08, 0, 0.08, wood, 0.006)
            box(-0.08, 0.08, 0.07, 0.085, 0.08, 0.24, wood, 0.004)
            with placed((0, -0.02, 0.081), tilt=-90):
                ring(0.055, 0.006, lab.bright_brass())
                with placed((0, 0.002, 0)):
                    disc(0.052, finish.surface(picture=lab.gauge_face(0.3, 128, 12, False), roughness=0.3))
        with placed((-0.42, 0.15, 0)):  # the oil can
            lathe(
                [0.05, 0, 0.05, 0.06, 0.035, 0.085, 0.008, 0.1, 0.008, 0.11],
                finish.surface((0.12, 0.1, 0.07), 0.3, metal=1),
                smooth=1,
            )
            tube([(0, 0, 0.1), (0.04, -0.03, 0.2), (0.07, -0.05, 0.24)], 0.004, lab.bright_brass(), 1, 6)
        with placed((0.05, 0.16, 0.002), turn=25):  # the rag
            box(
                -0.08,
                0.08,
                -0.05,
                0.05,
                0,
                0.015,
                finish.surface([(0.3, 0.25, 0.18), (0.15, 0.12, 0.08)], 0.9, 40),
                0.01,
            )
    return made


def floor_cable(points, radius=0.014, seed="floor cable"):
    """A heavy rubber cable lying along the floor through `points` (world points at floor height), softly
    rounded at its turns, lifted to rest on the plates."""
    from kit import materials as finish
    from kit.shapes import tube
    from kit.world import placed

    with placed(seed=seed) as made:
        path = [(x, y, z + radius) for x, y, z in points]
        tube(path, radius, finish.surface([(0.012, 0.011, 0.01), (0.03, 0.028, 0.025)], 0.5, 40), 3, 8)
    return made
