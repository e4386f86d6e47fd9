"""The acropolis's cliff: the honey limestone the sanctuary stands on, wherever its rock shows in the sun."""


def cliff_rock():
    """The cliff of the ledges and the trail: honey limestone laid down in beds, split by a net of dark
    cracks that open wider where the blocks part, streaked grey where rain runs down it, crusted with pale and
    orange lichen, darker in its hollows. The cracks and beds are cut into the relief, so a low sun picks them
    out."""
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
    relief = nodes("Bump", {"Height": height, "Distance": 0.06, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": 0.88, "Specular": 0.25, "Normal": relief}
    )
    nodes("OutputMaterial", {0: shader})
    return material
