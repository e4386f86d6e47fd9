"""The beach lab centre's sequence panel as an instrument: a cream enamelled plate in a moulded brass frame,
the numbers 1 to 5 and the arrows between them engraved and filled black, and on it five gauges in turned
brass cases under glass, each showing the machine's dial (`lab_beach_lab.dial_face`) with its mark lit and a
steel needle laid over the painted pointer at the very same angle.

Built facing -y about its own centre, in metres; the plate's face lies at y = 0.
"""

import functools
from math import degrees, pi

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from kit import materials as finish
from kit.props import lab
from kit.props import lab_beach_lab as beach
from kit.shapes import ball, box, disc, frame, lathe, mesh, sheet
from kit.world import placed

ENAMEL = (0.64, 0.58, 0.43)  # linear light
IRON = (0.03, 0.028, 0.026)
INK = (0.012, 0.01, 0.009)


def needle_angle(number):
    """The needle's angle for mark `number` (1 to 12) in the picture's own terms: radians from the right,
    clockwise, as `lab_beach_lab.dial_face` draws its pointer."""
    return -pi / 2 + 2 * pi * number / 12


def layout(width, height, count):
    """The dial centres (x, z) and the dial's diameter in metres, laid out as the flat plaque laid them."""
    border = height * 0.07
    pitch = (width - 2 * border) / count
    size = pitch * 0.86
    top = (height - size * 1.3) / 2
    centres = [
        (-width / 2 + border + pitch * (index + 0.5), height / 2 - top - size / 2) for index in range(count)
    ]
    return centres, size


def plate_face(width, height, pixels_per_metre=1600, seed=11):
    """The enamelled plate: its colour (linear) and height, row 0 at the top. Cream enamel over iron, chipped
    to the iron along the edges and at the screw holes, faintly crazed; each dial's number engraved under
    it and an arrow between each pair, all filled black."""
    rng = np.random.default_rng(seed)
    w, h = int(width * pixels_per_metre), int(height * pixels_per_metre)
    yy, xx = np.mgrid[0:h, 0:w]
    edge = np.minimum.reduce([xx, yy, w - 1 - xx, h - 1 - yy]) / pixels_per_metre
    pooling = ndimage.gaussian_filter(rng.random((h, w)), 30)
    pooling = (pooling - pooling.mean()) / (pooling.std() + 1e-6)
    colour = np.array(ENAMEL) * (1 + 0.06 * pooling)[..., None] * (1 - 0.12 * (xx + yy) / (w + h))[..., None]
    crackle = ndimage.gaussian_filter(rng.random((h // 3, w // 3)), 1.3)
    crackle = ndimage.morphological_gradient((crackle > np.median(crackle)).astype("f"), size=2)
    crackle = np.asarray(Image.fromarray((crackle * 255).astype("u1")).resize((w, h)), "f") / 255
    colour = colour * (1 - 0.07 * crackle)[..., None]
    knocks = ndimage.gaussian_filter(rng.random((h, w)), 6)
    knocks = (knocks - knocks.mean()) / (knocks.std() + 1e-6)
    chipped = np.clip((0.003 + 0.004 * (knocks - 1.8) - edge) / 0.0015, 0, 1)  # a few knocks, at the edge
    colour = colour * (1 - chipped[..., None]) + np.array(IRON) * chipped[..., None]
    # the engraving, drawn large for clean edges
    centres, size = layout(width, height, len(beach.SEQUENCE))
    engraved = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(engraved)
    try:
        font = ImageFont.truetype("DejaVuSerif-Bold.ttf", int(0.058 * pixels_per_metre))
    except OSError:
        font = None

    def pixel(x, z):
        return (x + width / 2) * pixels_per_metre, (height / 2 - z) * pixels_per_metre

    inset = 0.018 * pixels_per_metre  # a ruled line round the plate, inside its screws
    draw.rectangle(
        (inset, inset, w - 1 - inset, h - 1 - inset),
        outline=255,
        width=max(2, int(0.0025 * pixels_per_metre)),
    )
    for index, (cx, cz) in enumerate(centres):
        label = str(index + 1)
        x, y = pixel(cx, cz - size / 2 - height * 0.05)
        box_ = draw.textbbox((0, 0), label, font=font)
        draw.text((x - (box_[2] - box_[0]) / 2, y - box_[1]), label, fill=255, font=font)
        if index < len(centres) - 1:
            ax, ay = pixel((cx + centres[index + 1][0]) / 2, cz)
            a = (centres[1][0] - centres[0][0]) * 0.09 * pixels_per_metre
            draw.polygon([(ax - a, ay - a), (ax + a * 0.6, ay), (ax - a, ay + a)], fill=255)
    cut = np.asarray(engraved, "f") / 255
    colour = colour * (1 - cut[..., None]) + np.array(INK) * cut[..., None]
    height_map = (
        -0.8 * ndimage.gaussian_filter(cut, 1.2) - 0.4 * chipped + 0.05 * ndimage.gaussian_filter(pooling, 2)
    )
    return np.clip(colour, 0, 1), height_map


def plate_material(width, height):
    import bpy

    colour, height_map = plate_face(width, height)
    material = bpy.data.materials.new("enamel plate")
    nodes = finish.Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colours = nodes("TexImage", {0: where}, image=finish.image(colour))
    rise = nodes("TexImage", {0: where}, image=finish.image(np.dstack([height_map * 0.5 + 0.5] * 3)))
    bump = nodes("Bump", {"Height": rise, "Distance": 0.0008, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled",
        {"Base Color": colours, "Roughness": 0.22, "Specular": 0.55, "Clearcoat": 0.4, "Normal": bump},
    )
    nodes("OutputMaterial", {0: shader})
    return material


def glazed_face(picture):
    """A gauge's face seen through its glass: the glass is laid on the face as a clear coat, which gives its
    gleam without a pane of its own (a pane would need far more samples to come out clean)."""
    import bpy

    material = bpy.data.materials.new("gauge face")
    nodes = finish.Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colour = nodes("TexImage", {0: where}, image=finish.image(picture))
    shader = nodes(
        "BsdfPrincipled",
        {"Base Color": colour, "Roughness": 0.4, "Clearcoat": 1.0, "Clearcoat Roughness": 0.03},
    )
    nodes("OutputMaterial", {0: shader})
    return material


@functools.cache
def needle_steel():
    """Blued steel with a red-enamelled tip's colour, as the lit mark is."""
    return finish.surface((0.35, 0.03, 0.02), 0.3, specular=0.7, metal=0.3)


def needle(length, width):
    """A tapered needle from the origin along +x in the plane y = 0, with a short tail."""
    points = [(-length * 0.2, 0, -width * 0.35), (0, 0, -width / 2), (length, 0, 0), (0, 0, width / 2),
              (-length * 0.2, 0, width * 0.35)]  # fmt: skip
    front = [(x, -0.0015, z) for x, _, z in points]
    back = [(x, 0.0, z) for x, _, z in points]
    faces = [[0, 1, 2, 3, 4], [9, 8, 7, 6, 5]]
    faces += [[i, (i + 1) % 5, 5 + (i + 1) % 5, 5 + i] for i in range(5)]
    return mesh(front + back, faces, needle_steel(), smooth_angle=0)


def gauge(number, diameter, seed="gauge"):
    """One gauge at the origin facing -y: a turned brass case, the dial's face with mark `number` lit under
    its glass, the needle over it at the dial's angle and a brass hub."""
    radius = diameter / 2
    face = beach.dial_face(512, lit=number, numerals=False)
    with placed(seed=seed) as made:
        with placed(tilt=90):  # the lathe's axis turned to face the room
            case = [radius * 1.06, 0.0, radius * 1.08, 0.008, radius * 1.04, 0.022, radius * 0.97, 0.024,
                    radius * 0.93, 0.019]  # fmt: skip
            lathe(case, lab.bright_brass(), sides=64, smooth=1)
        with placed((0, -0.006, 0)):
            disc(radius * 0.95, glazed_face(face[..., :3]))
        with placed((0, -0.0075, 0), roll=degrees(needle_angle(number))):
            needle(radius * 0.95 * 0.56 * 1.04, radius * 0.08)  # over the painted pointer
        ball((0, -0.009, 0), (radius * 0.09, radius * 0.05, radius * 0.09), lab.bright_brass())
    return made


def panel(width, height):
    """The whole panel at the origin: the plate, its frame with a screw in each corner, and the five
    gauges."""
    with placed(seed="sequence panel") as made:
        box(
            -width / 2, width / 2, 0.0, 0.07, -height / 2, height / 2, finish.surface(IRON, 0.6), 0.002
        )  # to the wall
        sheet(-width / 2, width / 2, -height / 2, height / 2, -0.0005, plate_material(width, height))
        rim = 0.05
        frame(
            -width / 2 - rim,
            width / 2 + rim,
            -height / 2 - rim,
            height / 2 + rim,
            0.0,
            rim,
            lab.brass_plate(),
            0.03,
        )
        screws = [(x * (width / 2 - 0.01), -0.002, z * (height / 2 - 0.01)) for x in (-1, 1) for z in (-1, 1)]
        lab.rivets(screws, 0.007, lab.bright_brass())
        centres, size = layout(width, height, len(beach.SEQUENCE))
        for index, ((cx, cz), number) in enumerate(zip(centres, beach.SEQUENCE)):
            with placed((cx, -0.0005, cz)):
                gauge(number, size, seed=f"sequence gauge {index}")
    return made
