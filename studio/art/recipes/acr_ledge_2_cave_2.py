"""Ledge 2's second cave, beyond the number-wheel door: a torchlit treasure store cut in the rock. Two old
oak chests bound in iron stand on the floor, lined with worn red cloth; the nearer, at the left, has a
heavy bronze lock on its hasp. At the right the doorway leads back to the first cave.

The open chests (and the left chest's lock jolted in its hasp) are patches. The two close-ups are the same
cave from nearer, looking down into each open chest at what lies in it: a gold record, a brass disc of the
temple door and a moon coin in the first; a gold medallion and a rolled parchment in the second.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_patch
from kit.props import acr_trail2 as carving
from kit.props import acropolis, island
from kit.recipe import job
from kit.shapes import box, lathe, prism, tube
from kit.view import at, camera
from kit.world import chance, placed
from recipes.acr_trail_2_cave_2 import jar

# Fixed by the game, in content units.
CHEST_1_FOOT = (620, 432)
CHEST_2_FOOT = (390, 444)
WAY_BACK = (908, 380)
# Where the items lie in their close-ups (the second chest's before a wide screen lifts it).
RECORD, DISC, COIN = (360, 420), (610, 440), (780, 400)
MEDALLION, PARCHMENT = (400, 470), (640, 450)
EYE = 1.6
HORIZON = 229
WIDTH, DEPTH, BODY, LID = 1.25, 0.7, 0.5, 0.16


def cave_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def close_camera(where):
    """Looking down into an open chest from in front of it and high above: its floor fills the screen, the
    front wall low in the picture and the raised lid at the top."""
    return camera((where[0], where[1] - 0.62, 1.85), turn=0, focal=1250, horizon=384, pitch=-68)


def old_timber():
    """Dark old oak, its grain running along each plank (the mesh gives a piece's pattern its longest side
    first), dried and split at the ends, worn pale on the edges."""
    return materials.surface(
        [(0.045, 0.024, 0.012), (0.11, 0.062, 0.03), (0.16, 0.1, 0.05), (0.07, 0.038, 0.018)],
        0.72,
        (1.1, 38, 38),
        5,
        bump=0.004,
        worn=True,
    )


QUILT = 0.095  # the lining's quilting, the side of one diamond


def lining():
    """The chest's lining: a deep red velvet quilted in diamonds, each puffed a little between its stitched
    seams, with a damask figure pressed into the pile; faded where hands have rubbed it. Its figure follows
    the chest, so the diamonds run square to it on every face."""
    import bpy

    from kit import patterns
    from kit.materials import Nodes, image

    material = bpy.data.materials.new("lining")
    nodes = Nodes(material)
    where = nodes("TexCoord", output="Object")
    position = nodes("SeparateXYZ", {0: where}).node.outputs
    up = nodes.math(
        "GREATER_THAN",
        nodes.math("ABSOLUTE", nodes("SeparateXYZ", {0: nodes("TexCoord", output="Normal")}).node.outputs[2]),
        0.7,
    )
    # On the floor and the lid the figure lies in x and y; up the walls it runs along them and up.
    across = nodes.math(
        "ADD", position[0], nodes.math("MULTIPLY", nodes.math("SUBTRACT", 1, up), position[1])
    )
    upward = nodes.mix(up, nodes("CombineXYZ", {0: position[2]}), nodes("CombineXYZ", {0: position[1]}))
    upward = nodes("SeparateXYZ", {0: upward}).node.outputs[0]
    # Diamonds: two sets of seams at right angles, 45 degrees to the chest's edges.
    seams = []
    for sign in (1, -1):
        line = nodes.math(
            "DIVIDE", nodes.math("ADD", across, nodes.math("MULTIPLY", upward, sign)), QUILT * 1.4142
        )
        seams.append(nodes.math("ABSOLUTE", nodes.math("SUBTRACT", nodes.math("FRACT", line), 0.5)))
    nearest = nodes.math("SUBTRACT", 0.5, nodes.math("MAXIMUM", *seams))  # 0 on a seam, 0.5 in a middle
    puff = nodes.math("SQRT", nodes("MapRange", {"Value": nearest, 1: 0.0, 2: 0.25, 3: 0.0, 4: 1.0}))
    figure = patterns.damask(256)
    pressed = nodes(
        "TexImage",
        {
            0: nodes(
                "CombineXYZ",
                {
                    0: nodes.math("DIVIDE", across, QUILT * 1.4142),
                    1: nodes.math("DIVIDE", upward, QUILT * 1.4142),
                },
            )
        },
        image=image(np.dstack([figure] * 3)),
    )
    pressed = nodes("SeparateRGB", {0: pressed}).node.outputs[0]
    rubbed = nodes("MapRange", {"Value": nodes.noise(where, 6, 4, 0.6), 1: 0.55, 2: 0.75, 3: 0, 4: 1})
    colour = nodes.ramp(nodes.noise(where, 14, 3, 0.6), [(0.09, 0.01, 0.01), (0.16, 0.025, 0.02)], 0.35, 0.65)
    colour = nodes.mix(nodes.math("MULTIPLY", pressed, 0.45), colour, (0.05, 0.006, 0.008))
    colour = nodes.mix(nodes.math("MULTIPLY", rubbed, 0.6), colour, (0.22, 0.09, 0.06))
    # The seams sink into shadow; the puffs catch the light.
    colour = nodes.mix(1, colour, nodes.ramp(puff, [(0.35, 0.35, 0.35), (1.0, 1.0, 1.0)], 0, 1), "MULTIPLY")
    height = nodes.math("ADD", puff, nodes.math("MULTIPLY", pressed, -0.08))
    materials.sheened(
        nodes, colour, height, 0.006, roughness=0.85, specular=0.2, sheen=1.0, sheen_tint=0.6, strength=0.9
    )
    return material


def strapping():
    """The chest's ironwork: dark iron, rusted brown at its edges and round its nails."""
    return materials.surface(
        [(0.02, 0.017, 0.015), (0.05, 0.04, 0.032), (0.14, 0.07, 0.03)],
        0.55,
        30,
        4,
        0.002,
        metal=0.7,
        worn=True,
    )


PLANKS = 3  # boards to a side, laid along it


def chest(open_lid):
    """An old oak chest standing on z=0 with its front to -y: each side three boards with a dark seam
    between them, bound in iron with straps up the front and over the lid, iron corners and a row of nails;
    lined with red cloth. Its lid is hinged at the back."""
    timber, iron, cloth = old_timber(), strapping(), lining()
    made = []
    w, d = WIDTH / 2, DEPTH / 2
    t = 0.04
    rng = chance.numbers()

    def boards(x0, x1, y0, y1, z0, z1, lid=False):
        """Boards across a side, seams between them; the longest side of a board is its grain."""
        rows = np.linspace(z0, z1, PLANKS + 1) if not lid else np.linspace(y0, y1, PLANKS + 1)
        for a, b in zip(rows[:-1], rows[1:]):
            shade = (rng.uniform(0.75, 1.2),) * 3
            if lid:
                made.append(box(x0, x1, a + 0.002, b - 0.002, z0, z1, timber, 0.006, tint=shade))
            else:
                made.append(box(x0, x1, y0, y1, a + 0.002, b - 0.002, timber, 0.006, tint=shade))

    made.append(box(-w, w, -d, d, 0, 0.05, timber, 0.01))
    boards(-w, w, -d, -d + t, 0, BODY)
    boards(-w, w, d - t, d, 0, BODY)
    for x0, x1 in ((-w, -w + t), (w - t, w)):
        boards(x0, x1, -d + t, d - t, 0, BODY)
    # The lining: a cloth floor, padded a little, and cloth up the inner walls.
    made.append(box(-w + t, w - t, -d + t, d - t, 0.05, 0.09, cloth, 0.012, rounding=4))
    for x0, x1, y0, y1 in (
        (-w + t, w - t, -d + t, -d + t + 0.008),
        (-w + t, w - t, d - t - 0.008, d - t),
        (-w + t, -w + t + 0.008, -d + t, d - t),
        (w - t - 0.008, w - t, -d + t, d - t),
    ):
        made.append(box(x0, x1, y0, y1, 0.09, BODY - 0.03, cloth, 0.003))
    # A gilt braid along the lining's top edge.
    braid = materials.gilt()
    inner_w, inner_d = w - t - 0.008, d - t - 0.008
    for x0, x1, y0, y1 in (
        (-inner_w, inner_w, -inner_d, -inner_d + 0.005),
        (-inner_w, inner_w, inner_d - 0.005, inner_d),
        (-inner_w, -inner_w + 0.005, -inner_d, inner_d),
        (inner_w - 0.005, inner_w, -inner_d, inner_d),
    ):
        made.append(box(x0, x1, y0, y1, BODY - 0.046, BODY - 0.03, braid, 0.002, rounding=3))
    # Iron: straps up the front and the back, a band round the foot and the rim, corners, and nails.
    straps = (-w + 0.16, w - 0.16)
    for x in straps:
        for y0, y1 in ((-d - 0.008, -d + 0.002), (d - 0.002, d + 0.008)):
            made.append(box(x - 0.035, x + 0.035, y0, y1, -0.001, BODY + 0.002, iron, 0.003))
            for z in np.linspace(0.05, BODY - 0.05, 4):
                y = y0 if y0 < 0 else y1
                made.append(
                    lathe(
                        [0.009, 0, 0.008, 0.004, 0, 0.006],
                        iron,
                        (x, y, z),
                        tilt=90 if y < 0 else -90,
                        sides=10,
                    )
                )
    for z0, z1 in ((0.0, 0.05), (BODY - 0.045, BODY + 0.002)):  # bands round the foot and the rim
        for x0, x1, y0, y1 in (
            (-w - 0.006, w + 0.006, -d - 0.006, -d + 0.002),
            (-w - 0.006, w + 0.006, d - 0.002, d + 0.006),
            (-w - 0.006, -w + 0.002, -d, d),
            (w - 0.002, w + 0.006, -d, d),
        ):
            made.append(box(x0, x1, y0, y1, z0, z1, iron, 0.003))
    # Over the top of the walls: each strap's end bent over the rim, and a cap on each corner.
    for x in straps:
        for y0, y1 in ((-d - 0.008, -d + t), (d - t, d + 0.008)):
            made.append(box(x - 0.035, x + 0.035, y0, y1, BODY - 0.001, BODY + 0.006, iron, 0.002))
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * w, sy * d
            made.append(
                box(
                    x - sx * 0.09, x + sx * 0.008, y - sy * t, y + sy * 0.008, BODY, BODY + 0.006, iron, 0.002
                )
            )
            made.append(
                box(
                    x - sx * t, x + sx * 0.008, y - sy * 0.09, y + sy * 0.008, BODY, BODY + 0.006, iron, 0.002
                )
            )
            made.append(
                box(x - sx * 0.11, x + sx * 0.008, y - sy * 0.004, y + sy * 0.008, 0.0, 0.14, iron, 0.003)
            )
            made.append(
                box(x - sx * 0.004, x + sx * 0.008, y - sy * 0.11, y + sy * 0.008, 0.0, 0.14, iron, 0.003)
            )
    with placed((0, d, BODY), tilt=-112 if open_lid else 0):
        made.append(box(-w, w, -DEPTH, 0, 0, 0.02, timber, 0.004))
        boards(-w, w, -DEPTH, 0, 0.02, LID, lid=True)
        made.append(box(-w + t, w - t, -DEPTH + t, -t, -0.004, 0.0, cloth, 0.002))
        for x0, x1, y0, y1 in (  # the braid framing the lid's lining
            (-w + t, w - t, -DEPTH + t, -DEPTH + t + 0.012),
            (-w + t, w - t, -t - 0.012, -t),
            (-w + t, -w + t + 0.012, -DEPTH + t, -t),
            (w - t - 0.012, w - t, -DEPTH + t, -t),
        ):
            made.append(box(x0, x1, y0, y1, -0.008, -0.003, braid, 0.002, rounding=3))
        for x in straps:
            made.append(box(x - 0.035, x + 0.035, -DEPTH - 0.01, 0.01, LID - 0.002, LID + 0.008, iron, 0.003))
            made.append(
                box(x - 0.035, x + 0.035, -DEPTH - 0.01, -DEPTH - 0.002, 0.0, LID + 0.008, iron, 0.003)
            )
            for y in np.linspace(-DEPTH + 0.06, -0.06, 4):
                made.append(lathe([0.009, 0, 0.008, 0.004, 0, 0.006], iron, (x, y, LID + 0.008), sides=10))
        made.append(box(-w - 0.006, w + 0.006, -DEPTH - 0.008, -DEPTH + 0.002, 0, LID, iron, 0.003))
        for sx in (-1, 1):
            made.append(
                box(sx * (w + 0.006), sx * (w - 0.004), -DEPTH - 0.008, -DEPTH + 0.1, 0, LID, iron, 0.003)
            )
    return made


def lock(jolted):
    """A heavy bronze padlock hanging on the chest's hasp, at its front's top."""
    bronze = acropolis.bronze()
    with placed((0, -DEPTH / 2 - 0.03, BODY - 0.07), roll=14 if jolted else 0):
        box(-0.07, 0.07, -0.03, 0.0, -0.14, 0.0, bronze, 0.01)
        lathe([0.045, 0, 0.045, 0.01], materials.iron(), (0, -0.035, -0.07), tilt=90, sides=16)
        tube(
            [(-0.045, -0.015, 0), (-0.045, -0.015, 0.07), (0.045, -0.015, 0.07), (0.045, -0.015, 0)],
            0.012,
            bronze,
        )


def gold():
    return materials.surface((0.95, 0.7, 0.28), 0.22, metal=1)


RECORD_RADIUS = 0.15
LABEL_RADIUS = 0.05
GROOVES = (0.06, 0.142)  # where the spiral of the grooves runs, from the label out to the lead-in
TRACK_GAPS = (0.074, 0.087, 0.103, 0.116, 0.131)  # the smooth bands between one song and the next


def groove_rings(pixels=4096):
    """The record's face along its radius, 0 at the middle to 1 at the edge, as three channels: a brightness
    that varies from ring to ring as pressed grooves do, the face's roughness, and how strongly the grooves
    stretch a highlight (none on the smooth label seat, gaps and rim)."""
    rng = np.random.default_rng(52)
    r = (np.arange(pixels) + 0.5) / pixels * RECORD_RADIUS
    grooved = (r > GROOVES[0]) & (r < GROOVES[1])
    for gap in TRACK_GAPS:
        grooved &= np.abs(r - gap) > 0.0009
    # Fine rings: a random walk smoothed over a few grooves, and a slower swell from one song to the next.
    fine = np.convolve(rng.normal(size=pixels), np.ones(5) / 5, "same")
    slow = np.convolve(rng.normal(size=pixels), np.ones(60) / 60, "same") * 4
    brightness = np.where(grooved, 0.86 + 0.06 * fine + 0.05 * slow, 1.04)
    roughness = np.where(grooved, 0.24 + 0.03 * fine, 0.12)
    stretch = np.where(grooved, 0.92, 0.1)
    rows = np.stack([brightness, roughness, stretch], -1).astype("f")
    return np.ascontiguousarray(np.broadcast_to(rows, (4, pixels, 3)))


def record_gold():
    """The record's gold, grooved in rings about the disc's own axis: the grooves stretch a lamp's reflection
    into the bright fan a record's face shows, turning with the light, and between the songs run smooth
    bands that shine plainly."""
    import bpy

    from kit.materials import Nodes, image

    material = bpy.data.materials.new("record gold")
    nodes = Nodes(material)
    where = nodes("TexCoord", output="Object")
    flat = nodes("VectorMath", {0: where, 1: (1, 1, 0)}, operation="MULTIPLY")
    radius = nodes("VectorMath", {0: flat}, operation="LENGTH", output=1)
    across = nodes("CombineXYZ", {0: nodes.math("DIVIDE", radius, RECORD_RADIUS), 1: 0.5})
    rings = nodes(
        "TexImage", {0: across}, image=image(groove_rings()), extension="EXTEND", interpolation="Linear"
    )
    brightness, roughness, stretch = nodes("SeparateRGB", {0: rings}).node.outputs
    colour = nodes("CombineXYZ", {0: brightness, 1: brightness, 2: brightness})
    colour = nodes.mix(1, colour, (0.93, 0.68, 0.3), "MULTIPLY")
    relief = nodes("Bump", {"Height": brightness, "Distance": 0.0003, "Strength": 0.4})
    shader = nodes(
        "BsdfPrincipled",
        {
            "Base Color": colour,
            "Metallic": 1,
            "Roughness": roughness,
            "Anisotropic": stretch,
            "Tangent": nodes("Tangent", direction_type="RADIAL", axis="Z"),
            "Normal": relief,
        },
    )
    nodes("OutputMaterial", {0: shader})
    return material


def label_picture(pixels=512):
    """The record's label, linear colour: deep red paper printed in gold, a double ring round its edge, an
    arc of lettering above and below, and a lyre in the middle round the spindle hole."""
    from PIL import Image, ImageDraw

    size = pixels * 3
    canvas = Image.new("L", (size, size))
    pen = ImageDraw.Draw(canvas)
    c = size / 2

    def ring(radius, width):
        pen.ellipse([c - radius, c - radius, c + radius, c + radius], outline=255, width=int(width))

    ring(size * 0.47, size * 0.012)
    ring(size * 0.43, size * 0.005)
    ring(size * 0.09, size * 0.006)
    # The lettering: strokes of uneven height along two arcs, in words with gaps between.
    rng = np.random.default_rng(9)
    for middle, sense in ((-90, 1), (90, -1)):
        angle = middle - 62
        while angle < middle + 62:
            word = rng.integers(3, 8)
            for _ in range(word):
                tall = size * rng.choice([0.035, 0.045, 0.05])
                a = np.radians(angle)
                inner, outer = size * 0.36, size * 0.36 + tall * sense
                pen.line(
                    [
                        (c + inner * np.cos(a), c + inner * np.sin(a)),
                        (c + outer * np.cos(a), c + outer * np.sin(a)),
                    ],
                    fill=255,
                    width=int(size * 0.009),
                )
                angle += 2.6
            angle += 5
    # A lyre: two curving arms on a crossbar, strings between.
    arm = [(np.sin(t) * 0.11 + 0.03 * t, -0.2 + t * 0.1) for t in np.linspace(0, np.pi, 20)]
    for side in (-1, 1):
        pen.line([(c + side * x * size, c + y * size) for x, y in arm], fill=255, width=int(size * 0.016))
    pen.line(
        [(c - 0.11 * size, c - 0.19 * size), (c + 0.11 * size, c - 0.19 * size)],
        fill=255,
        width=int(size * 0.014),
    )
    for x in (-0.05, -0.017, 0.017, 0.05):
        pen.line(
            [(c + x * size, c - 0.19 * size), (c + x * size, c - 0.1 * size)],
            fill=255,
            width=int(size * 0.005),
        )
    pen.ellipse([c - 0.06 * size, c + 0.1 * size, c + 0.06 * size, c + 0.16 * size], fill=255)
    print_ = np.asarray(canvas.resize((pixels, pixels), Image.LANCZOS), "f") / 255
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels - 0.5
    paper = carving.stone(pixels, pixels, 31, (0.16, 0.018, 0.014), (0.26, 0.035, 0.025), 1.6)
    colours = paper * (1 - print_[..., None]) + np.array((0.62, 0.44, 0.16)) * print_[..., None]
    hole = np.hypot(xx, yy) < 0.04
    colours[hole] = (0.01, 0.008, 0.006)
    return colours, print_


def record():
    """A record pressed in gold: its face ringed with fine grooves that fan the light, a rolled rim, and a
    red label printed in gold at its middle round the spindle hole."""
    from kit.shapes import disc

    R = RECORD_RADIUS
    profile = [
        0.004, 0, R - 0.002, 0, R, 0.0015, R, 0.0032,  # the edge, rounded under
        R - 0.002, 0.0048, R - 0.0045, 0.0046, R - 0.007, 0.0038,  # the raised rim, falling to the lead-in
        GROOVES[0] - 0.004, 0.0036, LABEL_RADIUS + 0.003, 0.0036,  # the grooved face
        LABEL_RADIUS, 0.0042, 0.004, 0.0042, 0.004, 0,  # the label's seat, and the spindle hole
    ]  # fmt: skip
    made = [lathe(profile, record_gold(), sides=160)]
    colours, print_ = label_picture()
    label = carving.picture_material(colours, print_, roughness=0.55, strength=0.0004)
    with placed((0, 0, 0.0043), tilt=-90):
        made.append(disc(LABEL_RADIUS, label))
    return made


def coin():
    """A worn silver coin, a crescent moon struck on it."""
    # A worn, dull field (bright enough to be seen in the chest's shade) and a polished crescent on it.
    field = materials.surface([(0.5, 0.49, 0.46), (0.62, 0.6, 0.56)], 0.45, 40, 3, 0.002, metal=0.4)
    made = [lathe([0, 0, 0.06, 0, 0.06, 0.006, 0.055, 0.007, 0, 0.007], field, sides=48)]
    # The crescent: the arc of a circle left outside a smaller one beside it.
    outer = np.radians(np.linspace(49.5, 310.5, 40))
    inner = np.radians(np.linspace(288.2, 71.8, 30))
    outline = [(0.036 * np.cos(a), 0.036 * np.sin(a)) for a in outer]
    outline += [(0.0144 + 0.0288 * np.cos(a), 0.0288 * np.sin(a)) for a in inner]
    with placed((0, 0, 0.0075), roll=90):
        made.append(prism(outline, -0.0015, 0.0015, materials.silver()))
    return made


def medallion():
    """A gold medallion, a sun in relief within a rim."""
    made = [lathe([0, 0, 0.1, 0, 0.1, 0.016, 0.085, 0.02, 0.04, 0.024, 0, 0.03], gold(), sides=64)]
    for index in range(12):
        angle = index * np.pi / 6
        made.append(box(-0.008, 0.008, -0.05, -0.02, 0.02, 0.026, gold(), 0.002))
        made[-1].rotation_euler = (0, 0, angle)
    return made


def parchment():
    """A parchment rolled up loosely, tied with a red cord."""
    paper = materials.surface([(0.75, 0.64, 0.44), (0.62, 0.5, 0.32)], 0.8, 10, 3)
    made = []
    with placed((0, 0, 0.035)):  # lying on the chest's floor, along x
        with placed(turn=90):
            made.append(lathe([0.035, -0.16, 0.035, 0.16], paper, tilt=90, sides=24))
        made.append(
            tube(
                [(-0.001, -0.038, 0), (0, 0, 0.04), (0.001, 0.038, 0), (0, 0, -0.04), (-0.001, -0.038, 0)],
                0.006,
                materials.surface((0.5, 0.06, 0.04), 0.7),
            )
        )
    return made


def build(close=False):
    """The cave; `close` leaves out the glow the room gives each chest, for a close-up lights its own."""
    cave_camera()
    acropolis.torchlit_sky()
    rock = acropolis.cave_rock()
    lumps = island.rolling(None, 0.03, seed="floor")
    with placed(seed="cave"):
        island.cave_vault(10, 4.0, 11, 0.5, material=rock)
        island.cliff([(-6, 10.5), (6, 10.5)], 5, -0.3, 0.4, 0.0, material=rock)
        island.ground(-5, 5, 0.2, 11, lumps, rock, 0.08)
    # The doorway back to the first cave, in the right wall.
    door = at(WAY_BACK[0], 560, z=0)
    with placed((door.x, door.y, 0), -70, seed="doorway"):
        marble = acropolis.stained_marble()
        for side in (-1, 1):
            box(side * 0.7 - 0.2, side * 0.7 + 0.2, -0.3, 0.3, 0, 2.4, marble, 0.02)
        box(-1.0, 1.0, -0.35, 0.35, 2.4, 2.85, marble, 0.02)
        box(-1.1, 1.1, -0.42, 0.42, 2.85, 2.95, marble, 0.02)  # a cornice, as over the first cave's door
        box(-0.5, 0.5, 0.25, 3, 0, 2.4, materials.surface((0.01, 0.008, 0.006), 1), 0)
    chests = {}
    for number, foot, turn in ((1, CHEST_1_FOOT, -8), (2, CHEST_2_FOOT, 10)):
        spot = at(*foot, z=0)
        where = (spot.x, spot.y + DEPTH / 2, 0)
        with placed(where, turn, seed=f"chest {number} closed") as closed:
            chest(False)
        with placed(where, turn, seed=f"chest {number} open") as opened:
            chest(True)
        chests[number] = SimpleNamespace(closed=closed, opened=opened, where=where, turn=turn)
    with placed(chests[2].where, chests[2].turn, seed="lock") as still:
        lock(False)
    with placed(chests[2].where, chests[2].turn, seed="lock jolted") as jolted:
        lock(True)
    # Each item lies on its chest's floor where the close-up, looking down into the chest, shows it.
    items = {}
    for name, number, point, make in (
        ("record", 1, RECORD, record),
        ("disc", 1, DISC, lambda: carving.temple_disc(3, 0.1, 0.014)),
        ("coin", 1, COIN, coin),
        ("medallion", 2, MEDALLION, medallion),
        ("parchment", 2, PARCHMENT, parchment),
    ):
        close_camera(chests[number].where)
        spot = at(*point, z=0.09)
        # The disc lies face up, its face a little above the floor: faces in one plane render black.
        tilt, lift = (-90, 0.018) if name == "disc" else (0, 0)
        with placed((spot.x, spot.y, 0.09 + lift), chance.uniform(-30, 30), tilt=tilt, seed=name) as made:
            make()
        items[name] = made
    cave_camera()
    for index, (x, y, turn) in enumerate([(-4.2, 4.0, 90), (4.3, 6.5, -90), (0.5, 10.3, 180)]):
        with placed((x, y, 1.9), turn, seed=f"torch {index}"):
            acropolis.torch(strength=80)
    for number in () if close else (1, 2):  # a warm glow on each chest, and down into it once open
        at_chest = chests[number].where
        light(
            (at_chest[0] + 0.2, at_chest[1] - 0.5, 1.4),
            6,
            (1.0, 0.78, 0.5),
            0.3,
            (at_chest[0], at_chest[1], 0.1),
        )
        light(
            (at_chest[0] - 0.6, at_chest[1] - 1.6, 1.8),
            18,
            (1.0, 0.75, 0.45),
            0.4,
            (at_chest[0], at_chest[1], 0.3),
        )
    with placed(seed="rubble"):
        spots = [(chance.uniform(-3.5, 3.5), chance.uniform(2, 9)) for _ in range(8)]
        acropolis.fragments(spots, lumps, 0.18, rock)
    # Storage jars along the back of the store, one fallen and broken.
    for index, (x, y, tall) in enumerate(
        [(-3.2, 8.6, 0.85), (-2.55, 9.3, 0.7), (-1.7, 9.8, 0.8), (1.9, 9.6, 0.75)]
    ):
        with placed((x, y, float(lumps(x, y)) - 0.02), chance.uniform(0, 360), seed=f"jar {index}"):
            jar(tall)
    with placed((-0.6, 9.4, float(lumps(-0.6, 9.4)) + 0.22), 30, tilt=80, seed="fallen jar"):
        jar(0.7)
    return SimpleNamespace(chests=chests, still=still, jolted=jolted, items=items)


def hide_states(model):
    for number in (1, 2):
        model.chests[number].opened.hide()
    model.jolted.hide()
    for made in model.items.values():
        made.hide()


@job
def room():
    """The cave with both chests shut, and the patches of their states."""
    model = build()
    shoot = Shoot("acr_ledge_2_cave_2", samples=16, **acropolis.TORCH_LOOK)
    chests = model.chests
    shoot.background(
        "images/scenes/scene_acr_ledge_2_cave_2.jpg",
        hide=[chests[1].opened, chests[2].opened, model.jolted, *model.items.values()],
    )
    items1 = [model.items[n] for n in ("record", "disc", "coin")]
    items2 = [model.items[n] for n in ("medallion", "parchment")]
    shoot.patch(
        "images/objects/obj_acr_ledge_2_cave_2_chest_1.jpg",
        show=[chests[1].opened, *items1],
        hide=[chests[1].closed],
    )
    shoot.patch(
        "images/objects/obj_acr_ledge_2_cave_2_chest_2_lock_moved.jpg",
        show=[model.jolted],
        hide=[model.still],
    )
    shoot.patch(
        "images/objects/obj_acr_ledge_2_cave_2_chest_2.jpg",
        show=[chests[2].opened, *items2],
        hide=[chests[2].closed, model.still],
    )
    shoot.write_places()


def close_up(number, names, pictures):
    """One chest close up, open, with a patch for each item it holds (the satchel's item pictures)."""
    model = build(close=True)
    chests = model.chests
    for other in (1, 2):
        chests[other].closed.hide()
        chests[other].opened.show()
    model.still.hide()  # the lock has gone with the bronze key
    model.jolted.hide()
    where = chests[number].where
    close_camera(where)
    # The torch's light falling from the left into the chest, the left wall's shadow across its floor.
    light((where[0] - 1.3, where[1] - 0.9, 2.1), 26, (1.0, 0.72, 0.42), 0.3, (where[0], where[1], 0.1))
    light((where[0] + 0.6, where[1] - 1.2, 2.2), 7, (1.0, 0.85, 0.65), 0.8, (where[0], where[1], 0.1))
    # A broad glow beyond the chest, where the camera's view of the gold's face is reflected, so the
    # metal shines gold rather than mirroring the dark roof.
    light((where[0], where[1] + 1.0, 2.3), 4, (1.0, 0.8, 0.5), 2.0, (where[0], where[1], 0.1))
    view = f"acr_ledge_2_cave_2_chest_{number}"
    shoot = Shoot(view, samples=16, **acropolis.TORCH_LOOK)
    shoot.background(f"images/scenes/scene_{view}.jpg", hide=[model.items[n] for n in names])
    for name, (picture, centre) in zip(names, pictures):
        centred_patch(shoot, picture, centre, show=[model.items[name]], reach=6)
    shoot.write_places()


@job
def chest_1():
    close_up(
        1,
        ("record", "disc", "coin"),
        [
            ("images/items/item_gold_record.jpg", RECORD),
            ("images/items/item_acr_temple_door_brass_disc_3.jpg", DISC),
            ("images/items/item_coin.jpg", COIN),
        ],
    )


@job
def chest_2():
    close_up(
        2,
        ("medallion", "parchment"),
        [
            ("images/items/item_gold_medallion_2_acr_temple_1_wall.jpg", MEDALLION),
            ("images/items/item_lab_room_right_1_balcony_parchment.jpg", PARCHMENT),
        ],
    )


@job
def items():
    """The satchel's thumbnails of what the chests hold: the same props, alone. Brass disc 3's is the moon
    pool's, with its fellow discs, and the parchment's is drawn from the clue it unrolls to, by the lab's
    balcony: each picture has one maker."""
    from kit.items import still_life

    for thumbnail, make, turn, elevation in (
        ("gold_record", record, -10, 55),
        ("coin", coin, -10, 60),
        ("gold_medallion_2_acr_temple_1_wall", medallion, -10, 60),
    ):
        with placed(seed=thumbnail) as made:
            make()
        still_life(f"images/item_thumbs/{thumbnail}.jpg", made, turn=turn, elevation=elevation)
        made.hide()
