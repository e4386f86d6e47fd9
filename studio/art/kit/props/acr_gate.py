"""The gate group's own things: the gate's stone tablet that carries the island shed door's pattern and the
bronze-bound gate doors. The temple door's flat drawings are in `temple_door`.

The tablet draws the shed door's answer with the shed's own tile shapes, so the clue and its puzzle cannot
disagree.
"""

import numpy as np
from PIL import Image, ImageDraw

from kit import materials
from kit.props import acr_arrival, acropolis, lighthouse_coast
from kit.shapes import box, lathe, sheet

SEA_BLUE = (0.03, 0.12, 0.24)
BRONZE = (0.36, 0.22, 0.08)


def srgb(linear):
    return (np.clip(linear, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


# ---- the shed tablet
def shed_tablet_face(width, pattern=lighthouse_coast.SHED_PATTERN):
    """The gate's tablet, square: warm marble with a raised border and the shed door's sixteen tiles cut
    into it in four rows, each left or right half sunk and painted the shed's sea blue, blank tiles plain.
    RGBA floats (linear)."""
    height = width
    face = acr_arrival.marble_face(width, height, seed=41, tone=0.95)
    border = int(width * 0.06)
    grid = width - 2 * border
    cell = grid // 4
    lines = Image.new("L", (width, height), 0)
    pen = ImageDraw.Draw(lines)
    pen.rounded_rectangle(
        (border // 2, border // 2, width - border // 2, height - border // 2),
        radius=border // 2,
        outline=255,
        width=max(2, width // 160),
    )
    cuts = np.zeros((height, width), "f")
    for row, faces in enumerate(pattern):
        for column, mark in enumerate(faces):
            x, y = border + column * cell, border + row * cell
            pen.rectangle((x + 2, y + 2, x + cell - 2, y + cell - 2), outline=255, width=max(2, width // 220))
            name = {"-": "blank", "L": "left", "R": "right"}[mark]
            cuts[y : y + cell, x : x + cell] = np.maximum(
                cuts[y : y + cell, x : x + cell], lighthouse_coast.tile_shape(name, cell)
            )
    face = acr_arrival.carve(face, np.asarray(lines, "f") / 255, 2, infill=acr_arrival.INK)
    face = acr_arrival.carve(face, cuts, 3, infill=SEA_BLUE)
    return np.dstack([face, np.ones((height, width), "f")])


def tablet(face, width=0.62, thickness=0.07):
    """The tablet as a model, its face (`face`, RGBA floats) towards -y, standing on z=0 and centred on x."""
    from kit.props import acr_trail2

    height = width * face.shape[0] / face.shape[1]
    colours = srgb(face[..., :3])
    material = acr_trail2.picture_material(colours, roughness=0.55)
    box(-width / 2, width / 2, 0, thickness, 0, height, acropolis.marble(), 0.006)
    # The carved face a hair in front of the slab, so that the two never lie in one plane.
    sheet(-width / 2 + 0.004, width / 2 - 0.004, 0.004, height - 0.004, -0.002, material)


# ---- the gate
def gate_doors(half, tall, swing=0):
    """Two timber doors bound in bronze filling a gateway `half` wide each side of its middle and `tall`
    high, facing -y; each `swing` degrees open away from the viewer. As the courtyard's doors are, seen from
    their other side: tarred planks, three bronze bands and a ring handle each."""
    from kit.world import placed

    wood = materials.tarred_wood()
    metal = acropolis.bronze()
    for side in (-1, 1):
        with placed((side * half, 0, 0), side * swing):
            x0, x1 = sorted((0, -side * (half - 0.01)))
            box(x0, x1, -0.05, 0.05, 0.02, tall - 0.02, wood, 0.01)
            for z in (tall * 0.15, tall * 0.5, tall * 0.85):
                box(x0, x1, -0.075, -0.05, z - 0.07, z + 0.07, metal, 0.006)
            for z in np.linspace(tall * 0.1, tall * 0.9, 7):
                for x in np.linspace(x0 + 0.15, x1 - 0.15, 4):
                    lathe([0.025, 0, 0.02, 0.012, 0, 0.016], metal, (x, -0.05, z), tilt=90, sides=10)
            lathe(
                [0.11, -0.005, 0.13, 0.005, 0.11, 0.015, 0.09, 0.005],
                metal,
                at=(-side * 0.2, -0.09, tall * 0.45),
                tilt=90,
                sides=28,
            )
