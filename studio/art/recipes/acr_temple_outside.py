"""Acropolis temple outside: the front of the sanctuary's temple in the low gold sun, at the end of the way
from courtyard 1. Up three marble steps, between the tall columns of its porch, its front wall of big
weathered limestone courses raked by the sun, stands the great door under a carved lintel: two leaves of cast
bronze in gilt-edged panels, studded with bosses and gilt rosettes, the right one carrying the moulded plate
with the six sockets for the brass discs. Braziers burn on the steps, cypresses stand behind the porch, and
the way back runs down the worn paving behind the viewer.

The leaves are the door's close-up made whole (`temple_front_door`), the plate its own relief laid on the
right leaf in the miniature's frame exactly, so that the game's small discs land in its sockets. The open
door is a patch: both leaves swung in on the first temple's torchlit hall, its marble panel of disc sockets
between two columns and two torches.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot
from kit.props import acropolis, island, temple_front_door
from kit.recipe import job
from kit.shapes import box, lathe, sheet, tube
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
DOOR_BOX = (353, 65, 667, 495)  # the door's touch area: the doorway
MINIATURE = (541, 226, 0.1)  # the puzzle screen drawn small on the door: its top left and scale
EYE = 1.7
HORIZON = 450
DEPTH = 11.0  # from the eye to the door's face
SILL = 1.05  # the porch floor: three steps up
FACE_OUT = 0.025  # the leaves' cast faces, in front of the door's plane
LEAF_PIXELS = 0.4  # the leaves' pictures, pixels a unit of the close-up


def weathered_stone():
    """The temple's front wall: big courses of honey limestone, each block's face a little uneven and its
    arrises chipped, darkened by rain streaks running down from the joints and the lintel, spotted with
    grey and ochre lichen, and greened at the foot."""
    from kit.materials import Nodes

    stones = [(0.42, 0.32, 0.2), (0.58, 0.47, 0.32), (0.68, 0.57, 0.4), (0.5, 0.4, 0.27)]
    material = materials.ashlar(stones, (2.2, 0.9), (0.12, 0.09, 0.06), 0.012, 0.03, 0.35, wander=0.03)
    nodes = Nodes.__new__(Nodes)
    nodes.tree = material.node_tree
    shader = next(node for node in nodes.tree.nodes if node.type == "BSDF_PRINCIPLED")
    colour = shader.inputs["Base Color"].links[0].from_socket
    relief = shader.inputs["Normal"].links[0].from_node
    where = nodes("NewGeometry")
    # Rain streaks: a noise drawn out down the wall, darkest in thin runs.
    streaks = nodes.noise(where, (4, 4, 0.22), 4, 0.62)
    runs = nodes("MapRange", {"Value": streaks, 1: 0.4, 2: 0.6, 3: 0.6, 4: 1.0})
    colour = nodes.mix(1, colour, nodes("CombineXYZ", {0: runs, 1: runs, 2: runs}), "MULTIPLY")
    # Lichen: small pale and ochre blotches.
    blotch = nodes.noise(where, 6, 3, 0.7)
    pale = nodes("MapRange", {"Value": blotch, 1: 0.56, 2: 0.64})
    colour = nodes.mix(nodes.math("MULTIPLY", pale, 0.75), colour, (0.58, 0.55, 0.44))
    ochre = nodes("MapRange", {"Value": nodes.noise(where, 11, 2, 0.7), 1: 0.6, 2: 0.66})
    colour = nodes.mix(nodes.math("MULTIPLY", ochre, 0.65), colour, (0.52, 0.3, 0.07))
    # Grime rising from the foot of the wall.
    foot = nodes(
        "MapRange", {"Value": nodes("SeparateXYZ", {0: where}).node.outputs[2], 1: 0.5, 2: 2.8, 3: 0.5, 4: 1}
    )
    colour = nodes.mix(1, colour, nodes("CombineXYZ", {0: foot, 1: foot, 2: foot}), "MULTIPLY")
    nodes.tree.links.new(colour, shader.inputs["Base Color"])
    # The faces of the blocks bulge and dip, and their surface is pitted.
    height = relief.inputs["Height"].links[0].from_socket
    swell = nodes.noise(where, 1.6, 2, 0.5)
    pitting = nodes.noise(where, 60, 2, 0.8)
    height = nodes.math("ADD", height, nodes.math("MULTIPLY", swell, 0.8))
    height = nodes.math("ADD", height, nodes.math("MULTIPLY", pitting, 0.12))
    nodes.tree.links.new(height, relief.inputs["Height"])
    relief.inputs["Distance"].default_value = 0.05
    return material


def temple_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def build():
    temple_camera()
    acropolis.golden_sky(cover=0.25, turn=40)
    # From well off to the left, so that the sun rakes the stone and the columns throw their shadows.
    acropolis.golden_sun(azimuth=-48, elevation=17)
    height = island.rolling(None, 0.03, seed="forecourt")
    left, top, right, bottom = DOOR_BOX
    sill = at((left + right) / 2, bottom, y=DEPTH)
    low_left = at(left, bottom, y=DEPTH)
    high_right = at(right, top, y=DEPTH)
    half, tall = (high_right.x - low_left.x) / 2, high_right.z - low_left.z
    with placed(seed="ground"):
        acropolis.ground(-14, 14, 0.3, DEPTH - 1.6, height, acropolis.paving())
        acropolis.land(lambda x, y: -0.5 + 0.01 * y, 40, 3000, 80)
    marble = acropolis.marble()
    with placed((sill.x, DEPTH + 3.4, sill.z), seed="platform"):
        acropolis.platform(19, 8, 3, SILL / 3, 0.42)
    # The cella's front wall with the doorway, its jambs and its lintel.
    masonry = weathered_stone()
    with placed((sill.x, DEPTH, sill.z), seed="cella front"):
        box(-9, -half - 0.45, 0.05, 1.0, 0, 9, masonry, 0.02)
        box(half + 0.45, 9, 0.05, 1.0, 0, 9, masonry, 0.02)
        box(-half - 0.45, half + 0.45, 0.05, 1.0, tall + 0.7, 9, masonry, 0.02)
        for side in (-1, 1):  # the jambs, standing proud of the wall
            x0, x1 = sorted((side * (half + 0.02), side * (half + 0.5)))
            box(x0, x1, -0.12, 0.9, 0, tall + 0.05, marble, 0.02)
        box(-half - 0.6, half + 0.6, -0.18, 0.9, tall + 0.05, tall + 0.75, marble, 0.03)  # the lintel
        box(-half - 0.75, half + 0.75, -0.26, 0.9, tall + 0.75, tall + 0.9, marble, 0.03)
        box(-half, half, -0.02, 1.0, -0.03, 0.02, marble, 0.01)  # the threshold
        # The hall within, seen once the door stands open: the first temple's torchlit cella, its back wall a
        # marble panel with its six dark disc sockets round a roundel, between two columns and two torches.
        hall = acropolis.temple_masonry()
        box(-4, 4, 1.0, 9.0, -0.05, 0, acropolis.paving(), 0.01)
        box(-4, 4, 9.0, 9.3, 0, 7.5, hall, 0.02)
        box(-4.3, 4.3, 0.9, 9.3, 7.5, 7.9, hall, 0.02)  # the hall's ceiling
        for side in (-1, 1):
            box(side * 4 - 0.3, side * 4, 1.0, 9.0, 0, 7.5, hall, 0.02)
            with placed((side * 1.55, 8.7, 0), seed=f"hall column {side}"):
                acropolis.column(4.6, 0.26, drums=4, capital="ionic")
            with placed((side * 2.3, 8.99, 2.3), seed=f"hall torch {side}"):
                acropolis.torch(strength=45)
        with placed((0, 8.98, 2.1), seed="hall panel"):
            box(-1.05, 1.05, -0.08, 0.02, -1.05, 1.05, marble, 0.015)
            box(-0.95, 0.95, -0.1, -0.07, -0.95, 0.95, acropolis.marble(), 0.005)
            for angle in range(30, 360, 60):
                x, z = 0.62 * np.sin(np.radians(angle)), 0.62 * np.cos(np.radians(angle))
                with placed((x, -0.1, z), tilt=90):
                    lathe([0.17, 0, 0.17, 0.015, 0.13, 0.015, 0.13, 0], acropolis.bronze(), sides=32)
                    lathe([0.13, 0.003, 0, 0.003], materials.iron(), sides=32)
            with placed((0, -0.1, 0), tilt=90):
                lathe([0.24, 0, 0.24, 0.025, 0.16, 0.025, 0, 0.035], acropolis.bronze(), sides=48)
    # The leaves' cast faces, measured in the close-up's units from the miniature's frame on the leaves' face.
    x0, y0, scale = MINIATURE
    corner = at(x0, y0, y=DEPTH - FACE_OUT)
    far = at(x0 + 1024 * scale, y0 + 768 * scale, y=DEPTH - FACE_OUT)
    faces = leaf_faces(half, tall, (corner.x - sill.x, corner.z - sill.z), (far.x - corner.x) / 1024)
    with placed((sill.x, DEPTH, sill.z), seed="door shut") as shut:
        temple_doors(half, tall, faces)
    with placed((sill.x, DEPTH, sill.z), seed="door open") as opened:
        temple_doors(half, tall, faces, swing=78)
    # The porch's columns, clear of the doorway, and the braziers on the steps.
    with placed((sill.x, DEPTH - 0.6, sill.z), seed="porch"):
        for index, x in enumerate((-7.4, -3.9, 3.9, 7.4)):
            with placed((x, 0, 0), seed=f"column {index}"):
                acropolis.column_base(0.52)
                acropolis.column(10, 0.5, 6)
    for side in (-1, 1):
        with placed((sill.x + side * 3.0, DEPTH - 2.6, 0), seed=f"brazier {side}"):
            acropolis.brazier(1.0, 0.3, strength=70)
    with placed(seed="planting"):
        for index, (x, y) in enumerate(
            [(-11, DEPTH + 6), (11.5, DEPTH + 5), (-14, DEPTH + 2), (14, DEPTH + 1)]
        ):
            with placed((x, y, 0), seed=f"cypress {index}"):
                acropolis.cypress(11 - index * 0.5, 1.4)
        for index, (x, y, r) in enumerate([(-5.5, 4.5, 0.5), (5.2, 5.0, 0.45), (-7.5, 7.0, 0.55)]):
            with placed((x, y, 0), seed=f"scrub {index}"):
                acropolis.scrub(r)
        acropolis.fragments([(chance.uniform(-5, 5), chance.uniform(2, 6)) for _ in range(6)], height, 0.2)
        acropolis.dry_grass(
            [(chance.uniform(-7, 7), chance.uniform(1.2, DEPTH - 2.5)) for _ in range(60)], height, 0.22, 3000
        )
    # Warm light on the door, as from the braziers below it.
    light((sill.x, DEPTH - 3.5, sill.z + 2.5), 40, acropolis.TORCH, 0.8, (sill.x, DEPTH, sill.z + 3))
    return SimpleNamespace(shut=shut, opened=opened)


def leaf_faces(half, tall, origin, metres):
    """Both leaves' faces as materials, for a doorway `half` wide each side of its middle and `tall` high:
    the close-up's top left lies at `origin` (x, z in the doorway's frame, on the leaves' face) and a unit
    of it is `metres` long. Each leaf's picture is snapped to whole pixels of the close-up, so the plate's
    relief lies in it pixel for pixel. Returns (material, x0, x1, z0, z1) for the left and right leaves."""
    k = LEAF_PIXELS

    def units(x, z):
        return (x - origin[0]) / metres, (origin[1] - z) / metres

    left, top = units(0.01, tall - 0.02)
    right, bottom = units(half - 0.01, 0.02)
    left, top = np.floor(left * k) / k, np.floor(top * k) / k
    box = (left, top, np.ceil(right * k) / k, np.ceil(bottom * k) / k)
    extent = (origin[0] + box[0] * metres, origin[0] + box[2] * metres)
    heights = (origin[1] - box[3] * metres, origin[1] - box[1] * metres)
    made = []
    for plate in (False, True):
        colours, height, metal = temple_front_door.leaf(k, box, plate, 23 if plate else 31)
        colours = temple_front_door.shaded(colours, height, k)
        if not plate:  # the left leaf is the right one's mirror, less the plate
            colours, height, metal = colours[:, ::-1], height[:, ::-1], metal[:, ::-1]
            x0, x1 = -extent[1], -extent[0]
        else:
            x0, x1 = extent
        material = temple_front_door.leaf_material(colours, height, metal, metres)
        made.append((material, x0, x1, *heights))
    return made


def temple_doors(half, tall, faces, swing=0):
    """The two cast bronze leaves filling a doorway `half` wide each side of its middle and `tall` high,
    facing -y, each swung `swing` degrees inwards about its hinge; `faces` from `leaf_faces`. A gilt
    astragal covers the joint where they meet, on the right leaf."""
    dark = materials.surface(
        [(0.04, 0.027, 0.012), (0.1, 0.064, 0.028), (0.06, 0.085, 0.065)],
        0.5,
        5,
        5,
        0.003,
        metal=0.85,
        worn=True,
    )
    for side, (material, x0, x1, z0, z1) in zip((-1, 1), faces):
        with placed((side * half, 0, 0), -side * swing):
            a, b = sorted((0, -side * (half - 0.01)))
            box(a, b, -0.02, 0.14, 0.02, tall - 0.02, dark, 0.005)
            sheet(x0 - side * half, x1 - side * half, z0, z1, -FACE_OUT, material)
            if side == 1:
                tube(
                    [(-half + 0.01, -FACE_OUT - 0.005, 0.06), (-half + 0.01, -FACE_OUT - 0.005, tall - 0.06)],
                    0.03,
                    materials.gilt(),
                    0,
                    12,
                )


@job
def room():
    """The temple front with its door shut, and the door standing open on the hall."""
    model = build()
    shoot = Shoot("acr_temple_outside", samples=16, **acropolis.LOOK)
    model.opened.hide()
    shoot.background("images/scenes/scene_acr_temple_outside.jpg")
    shoot.patch(
        "images/objects/obj_acr_temple_outside_door_open.jpg",
        show=[model.opened],
        hide=[model.shut],
        reach=24,
    )
    shoot.write_places()
