"""The acropolis's rock: the honey limestone the sanctuary stands on, wherever it shows, in the sun or by
torchlight. One stone, `cliff_rock`, with its floor worn smooth by feet (`worn_floor`) and dressed into steps
(`dressed`); and its shapes: a face laid in beds (`bedded_face`), a split boulder, and a cave cut into it
(`cave`: bedded walls under a vault, closed at its far end)."""

import numpy as np

from kit.props import lighthouse_coast
from kit.shapes import grid

_rock = {}


def cliff_rock(worn=False):
    """The cliff of the ledges and the trail: honey limestone laid down in beds, split by a net of dark
    cracks that open wider where the blocks part, streaked grey where rain runs down it, crusted with pale and
    orange lichen, darker in its hollows. The cracks and beds are cut into the relief, so a low sun picks them
    out. `worn` is the same stone underfoot: dust in its cracks, its lumps rubbed down, and polished paler
    where feet have gone."""
    import bpy

    from kit.materials import Nodes

    material = bpy.data.materials.new("cliff rock")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    figure = nodes.noise(where, 1.6, 6, 0.68)
    colour = nodes.ramp(
        figure,
        [(0.2, 0.13, 0.075), (0.36, 0.25, 0.14), (0.5, 0.37, 0.22), (0.42, 0.3, 0.17), (0.3, 0.2, 0.11)],
        0.3,
        0.7,
    )
    # The beds: bands across the face, some paler and some rusty, warped a little by the figure.
    beds = nodes.noise(where, (0.25, 0.25, 3.2), 3, 0.5)
    colour = nodes.mix(
        0.55, colour, nodes.ramp(beds, [(0.72, 0.66, 0.6), (1.1, 1.05, 0.95), (1.2, 0.95, 0.75)]), "MULTIPLY"
    )
    # Streaks where the rain runs down: long in z, narrow across.
    streaks = nodes.noise(where, (4.5, 4.5, 0.35), 3, 0.6)
    stain = nodes("MapRange", {"Value": streaks, 1: 0.52, 2: 0.7})
    colour = nodes.mix(nodes.math("MULTIPLY", stain, 0.55), colour, (0.13, 0.11, 0.1))
    # Lichen: pale grey-green crusts and a few rusty orange ones.
    pale = nodes("MapRange", {"Value": nodes.noise(where, 6, 4, 0.7), 1: 0.6, 2: 0.64})
    colour = nodes.mix(nodes.math("MULTIPLY", pale, 0.7), colour, (0.55, 0.53, 0.42))
    orange = nodes("MapRange", {"Value": nodes.noise(where, 9.3, 4, 0.7), 1: 0.64, 2: 0.67})
    colour = nodes.mix(nodes.math("MULTIPLY", orange, 0.8), colour, (0.6, 0.26, 0.05))
    # The cracks: the edges of big cells, and a finer net between them, each pushed about by a noise.
    wobble = nodes.math("MULTIPLY", nodes.math("SUBTRACT", nodes.noise(where, 2.5, 2), 0.5), 0.5)
    warped = nodes("VectorMath", {0: where, 1: wobble}, operation="ADD")
    cracks = []
    for scale, width in (((0.7, 0.7, 1.2), 0.016), ((2.2, 2.2, 3.0), 0.01)):
        scaled = nodes("VectorMath", {0: warped, 1: scale}, operation="MULTIPLY")
        edge = nodes(
            "TexVoronoi", {"Vector": scaled, "Scale": 1, "Randomness": 1}, feature="DISTANCE_TO_EDGE"
        )
        cracks.append(nodes("MapRange", {"Value": edge, 1: width, 2: 0.0}))
    # Not every cell edge has opened: the cracks run in some stretches of the face and die out in others,
    # and hardly show on the flat of the shelf, where dust fills them.
    opened = nodes("MapRange", {"Value": nodes.noise(where, 0.9, 2), 1: 0.44, 2: 0.58})
    fine = nodes("MapRange", {"Value": nodes.noise(where, 2.1, 2), 1: 0.5, 2: 0.62})
    crack = nodes.math(
        "MAXIMUM",
        nodes.math("MULTIPLY", cracks[0], opened),
        nodes.math("MULTIPLY", cracks[1], nodes.math("MULTIPLY", fine, 0.6)),
    )
    facing = nodes("SeparateXYZ", {0: nodes("NewGeometry", output="Normal")}).node.outputs[2]
    crack = nodes.math("MULTIPLY", crack, nodes("MapRange", {"Value": facing, 1: 0.9, 2: 0.5}))
    if worn:
        # Dust has filled the cracks, and the way feet take is rubbed smooth and pale.
        crack = nodes.math("MULTIPLY", crack, 0.35)
        rubbed = nodes("MapRange", {"Value": nodes.noise(where, (0.5, 0.5, 0.5), 2), 1: 0.45, 2: 0.6})
        colour = nodes.mix(nodes.math("MULTIPLY", rubbed, 0.5), colour, (0.62, 0.5, 0.34))
    colour = nodes.mix(crack, colour, (0.035, 0.025, 0.018))
    colour = nodes.mix(1, colour, nodes("ObjectInfo", output="Color"), "MULTIPLY")
    hollows = nodes("NewGeometry", output="Pointiness")
    colour = nodes.mix(
        1,
        colour,
        nodes.ramp(hollows, [(0.3, 0.27, 0.24), (1, 1, 1), (1.2, 1.15, 1.05)], 0.45, 0.55),
        "MULTIPLY",
    )
    height = nodes.math("ADD", figure, nodes.math("MULTIPLY", nodes.noise(where, 14, 3), 0.35))
    height = nodes.math("ADD", height, nodes.math("MULTIPLY", beds, 0.4))
    height = nodes.math("SUBTRACT", height, nodes.math("MULTIPLY", crack, 0.35))
    relief = nodes("Bump", {"Height": height, "Distance": 0.02 if worn else 0.06, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled",
        {"Base Color": colour, "Roughness": 0.82 if worn else 0.88, "Specular": 0.25, "Normal": relief},
    )
    nodes("OutputMaterial", {0: shader})
    return material


def rock(worn=False):
    """The one limestone material, made once per picture and shared by every face of it."""
    try:
        _rock[worn].name  # a material from a scene since cleared reads as gone
    except (KeyError, ReferenceError):
        _rock[worn] = cliff_rock(worn)
    return _rock[worn]


def worn_floor():
    """The rock underfoot in a cave or on a stair: the limestone rubbed smooth."""
    return rock(worn=True)


def dressed():
    """The limestone where masons have squared it into steps: smoother, paler, its edges worn round."""
    from kit import materials

    return materials.surface(
        [(0.3, 0.22, 0.13), (0.46, 0.36, 0.24), (0.54, 0.44, 0.3)], 0.85, 4, 5, 0.01, worn=True
    )


def bedded_face(x0, x1, z0, z1, y, hollow=None, seed=0, outdoors=True, greenery=0.0, strata=0.85):
    """A face of the limestone in the plane y, facing -y, laid in level beds broken into blocks that jut
    or have weathered back; out of doors its skyline is ragged and grass roots on its ledges. `hollow` =
    (x, z, width, height, depth) pushes a mouth back into it. Returns the face and its grass (or None)."""
    return lighthouse_coast.cliff_face(
        x0, x1, z0, z1, y, rock(), hollow=hollow, seed=seed, ragged=outdoors, strata=strata, greenery=greenery
    )


def boulder(at, size, seed=0):
    """A block of the limestone fallen from the face: an egg knocked about, its beds running through it."""
    rng = np.random.default_rng(seed)
    angles = np.linspace(0, 2 * np.pi, 25)
    rows = []
    for v in np.linspace(-np.pi / 2, np.pi / 2, 15):
        bumps = 1 + 0.16 * rng.uniform(-1, 1, len(angles))
        bumps[-1] = bumps[0]
        flat = 1 - 0.3 * (v > 1.2)  # split flat across its top, along a bed
        rows.append(
            [
                (np.cos(v) * np.cos(a) * b, np.cos(v) * np.sin(a) * b, np.sin(v) * flat)
                for a, b in zip(angles, bumps)
            ]
        )
    points = np.array(rows) * np.array(size) + np.array(at)
    return grid(points, rock(), True, smooth_angle=70, pattern=points.reshape(-1, 3))


def cave(width, height, depth, floor=0.0, seed=0, walls=None, back=True, bed_height=None):
    """A cave cut into the limestone, running along +y from y=0, centred on x=0, its floor at `floor`:
    a rough vault overhead, and bedded walls standing under it on both sides (`walls`, the sides to build:
    -1 left, 1 right), `bed_height` high (a little over half the vault's by default), and a bedded back
    wall that closes it at `depth` (`back`). Lay the floor with `worn_floor`. Returns the pieces."""
    from kit.props import island
    from kit.world import placed

    bed_height = bed_height or height * 0.55
    made = []
    with placed((0, 0, floor), seed=f"vault {seed}"):
        made.append(island.cave_vault(width, height, depth, 0.35, 0.08, rock()))
    for side in walls if walls is not None else (-1, 1):
        inset = width / 2 - 0.25
        # A wall facing the cave's middle: its face's plane stands `inset` out from the middle.
        with placed((0, 0, 0), 90 if side < 0 else -90, seed=f"wall {seed} {side}"):
            x0, x1 = (0.0, depth) if side < 0 else (-depth, 0.0)
            made.append(
                bedded_face(
                    x0, x1, floor - 0.4, floor + bed_height, inset, seed=seed * 7 + side, outdoors=False
                )[0]
            )
    if back:
        with placed(seed=f"back {seed}"):
            made.append(
                bedded_face(
                    -width / 2,
                    width / 2,
                    floor - 0.4,
                    floor + height,
                    depth - 0.4,
                    seed=seed * 7 + 3,
                    outdoors=False,
                )[0]
            )
    return made
