"""Trail 2's second cave, beyond the drawbridge: a torchlit store cut into the acropolis's honey limestone,
its walls laid in beds under a rough vault and its floor worn smooth, rows of old clay storage jars banded
in black slip along its walls. At the back right a tall opening pours the low gold sun in over worn steps
going down to the first courtyard. In the middle of the floor one jar lies apart from the rest, tipped on its
side, and a gleam of brass shows in its mouth: close up, the first disc of the temple door lies there.

The close-up is the same cave from nearer, looking into the tipped jar; the disc is a patch the satchel
takes. The satchel's thumbnails of both brass discs are made here from the same disc model.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_patch
from kit.props import acr_trail2 as carving
from kit.props import acr_rock, acropolis, island
from kit.recipe import job
from kit.shapes import box, lathe
from kit.view import at, camera, screen
from kit.world import chance, placed

# Fixed by the game, in content units.
POT = (598, 308)  # the touch area over the tipped jar
POT_FOCUS = (595, 294)  # the zoom into the close-up
ZOOM = 4
DISC = (448, 359)  # the disc's centre in the close-up
WAY_DOWN = (740, 190)
EYE = 1.6
HORIZON = 100


def cave_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def in_room(close_up_point):
    """Where a point of the close-up lies in the room's own picture."""
    return (POT_FOCUS[0] + (close_up_point[0] - 512) / ZOOM, POT_FOCUS[1] + (close_up_point[1] - 384) / ZOOM)


def close_camera():
    """The close-up: the room's camera zoomed four times, turned and raised onto the jar's mouth."""
    target = tuple(at(*POT_FOCUS, z=0.27))

    def off_centre(turn):
        camera((0, 0, EYE), turn=turn, focal=760 * ZOOM, horizon=HORIZON)
        return abs(screen(target)[0] - 512)

    turn = min(np.linspace(-12, 12, 481), key=off_centre)
    camera((0, 0, EYE), turn=turn, focal=760 * ZOOM, horizon=HORIZON)
    return camera((0, 0, EYE), turn=turn, focal=760 * ZOOM, horizon=HORIZON + 384 - screen(target)[1])


def clay(height):
    """Fired red clay for a jar `height` tall, dusty where it faces up, with bands of black slip round its
    shoulder and belly and a running wave between them, chipped here and there down to the clay."""
    import bpy

    from kit.materials import Nodes

    material = bpy.data.materials.new("storage jar")
    nodes = Nodes(material)
    where = nodes("TexCoord", output="Object")
    parts = nodes("SeparateXYZ", {0: where}).node.outputs
    figure = nodes.noise(where, 9, 5, 0.6)
    colour = nodes.ramp(figure, [(0.34, 0.13, 0.06), (0.55, 0.26, 0.12), (0.46, 0.22, 0.11)], 0.3, 0.7)
    up = nodes.math("ADD", parts[2], nodes.math("MULTIPLY", nodes.noise(where, 30, 2), 0.006))
    # The wave runs round the jar between two bands: its height swings with the angle about the jar's axis.
    angle = nodes.math("ARCTAN2", parts[1], parts[0])
    wave = nodes.math(
        "ADD",
        0.53 * height,
        nodes.math("MULTIPLY", nodes.math("SINE", nodes.math("MULTIPLY", angle, 8)), 0.018 * height),
    )
    slip = nodes.math("COMPARE", up, wave, 0.008 * height)
    for centre, half in ((0.66, 0.022), (0.6, 0.008), (0.46, 0.008), (0.4, 0.03), (0.86, 0.012)):
        slip = nodes.math("MAXIMUM", slip, nodes.math("COMPARE", up, centre * height, half * height))
    chipped = nodes("MapRange", {"Value": nodes.noise(where, 14, 4), 1: 0.66, 2: 0.62})
    colour = nodes.mix(nodes.math("MULTIPLY", slip, chipped), colour, (0.025, 0.018, 0.014))
    facing = nodes("SeparateXYZ", {0: nodes("NewGeometry", output="Normal")}).node.outputs[2]
    dust = nodes("MapRange", {"Value": facing, 1: 0.55, 2: 0.95})
    colour = nodes.mix(nodes.math("MULTIPLY", dust, 0.55), colour, (0.5, 0.4, 0.3))
    relief = nodes("Bump", {"Height": figure, "Distance": 0.004, "Strength": 1})
    shader = nodes(
        "BsdfPrincipled", {"Base Color": colour, "Roughness": 0.75, "Specular": 0.3, "Normal": relief}
    )
    nodes("OutputMaterial", {0: shader})
    return material


def jar(height=0.75):
    """A tall clay storage jar standing on z=0: a narrow foot, a broad shoulder, a short neck and lip."""
    clay_finish = clay(height)
    h = height
    return lathe(
        [
            0.07,
            0,
            0.12,
            0.08 * h / 0.75,
            0.25,
            0.45 * h,
            0.27,
            0.62 * h,
            0.2,
            0.82 * h,
            0.09,
            0.9 * h,
            0.085,
            0.97 * h,
            0.12,
            h,
            0.1,
            h,
            0.075,
            0.95 * h,
        ],
        clay_finish,
        sides=48,
        smooth=2,
    )


def build():
    cave_camera()
    acropolis.torchlit_sky()
    rock = acr_rock.rock()
    floor = acr_rock.worn_floor()
    lumps = island.rolling(None, 0.03, seed="floor")
    # The stairwell at the back right, going down under the opening into the sun.
    well = at(WAY_DOWN[0], 250, z=0)
    with placed(seed="cave"):
        acr_rock.cave(9, 4.2, 12, seed=2, back=False)
        # The back wall in beds, either side of the opening and over it.
        acr_rock.bedded_face(-6, well.x - 1.0, -0.3, 4.6, 11.5, seed=31, outdoors=False)
        acr_rock.bedded_face(well.x + 1.0, 6, -0.3, 4.6, 11.5, seed=32, outdoors=False)
        acr_rock.bedded_face(well.x - 1.3, well.x + 1.3, 2.7, 4.8, 11.5, seed=33, outdoors=False)
        island.ground(-5, well.x - 0.8, 0.2, 12, lumps, floor, 0.06)
        island.ground(well.x + 0.8, 5, 0.2, 12, lumps, floor, 0.06)
        island.ground(well.x - 0.8, well.x + 0.8, 0.2, well.y - 2.2, lumps, floor, 0.06)
        # The stairwell's walls, and the lower floor the steps come down to beyond the opening.
        for side in (-1, 1):
            box(
                well.x + side * 0.8 - 0.15 * (side < 0),
                well.x + side * 0.8 + 0.15 * (side > 0),
                well.y - 2.3,
                well.y + 1.3,
                -2.7,
                0.02,
                rock,
                0.05,
            )
        island.ground(
            well.x - 1.2, well.x + 1.2, well.y + 1.2, 12, lambda x, y: lumps(x, y) - 2.4, floor, 0.1
        )
    with placed((well.x, well.y + 1.2, 0), seed="opening"):
        marble = acropolis.stained_marble()
        for side in (-1, 1):
            box(side * 0.85 - 0.2, side * 0.85 + 0.2, -0.3, 0.3, -2.4, 2.8, marble, 0.02)
        box(-1.15, 1.15, -0.35, 0.35, 2.8, 3.3, marble, 0.02)
        with placed((0, 0.2, -2.4), 180, seed="steps down"):
            acropolis.stairs(12, 1.5, 0.2, 0.3)
        light((0, 3.5, 0.5), 900, acropolis.SUN, 1.5, (0, -3, -1))
    light((well.x - 0.5, well.y - 1.5, 2.5), 120, acropolis.SUN, 2, (0, 3, 0))
    for index, (x, y, turn) in enumerate([(-3.7, 3.5, 90), (3.7, 5.0, -90), (-3.7, 8, 90)]):
        with placed((x, y, 1.8), turn, seed=f"torch {index}"):
            acropolis.torch(strength=70)
    with placed((-2.4, 10.85, 1.9), seed="back torch"):  # on the back wall, raking its beds
        acropolis.torch(strength=50)
    # Rows of jars: in the middle at the left, and along the right going back.
    for index, sx in enumerate(np.linspace(250, 500, 6)):
        foot = at(sx + chance.uniform(-8, 8), 392 + chance.uniform(-6, 6), z=0)
        with placed((foot.x, foot.y, 0), chance.uniform(0, 360), seed=f"left jar {index}"):
            jar(chance.uniform(0.5, 0.65))
    for index, t in enumerate(np.linspace(0, 1, 6)):
        foot = at(760 + 170 * t, 540 - 180 * t, z=0)
        with placed((foot.x, foot.y, 0), chance.uniform(0, 360), seed=f"right jar {index}"):
            jar(chance.uniform(0.6, 0.8))
    with placed(seed="shards"):
        spots = [tuple(at(chance.uniform(300, 700), chance.uniform(480, 640), z=0))[:2] for _ in range(7)]
        acropolis.fragments(spots, lumps, 0.1, materials.surface((0.45, 0.24, 0.13), 0.8))
    # The tipped jar, its mouth turned towards the player, and the disc lying just inside it.
    mouth = at(*in_room(DISC), z=0.25)
    foot = (mouth.x + 0.22, mouth.y + 0.72, 0.27)
    turn = -np.degrees(np.arctan2(0.22, 0.72))
    with placed(foot, turn, tilt=90, seed="tipped jar"):
        jar(0.78)
    with placed((mouth.x, mouth.y + 0.06, mouth.z), turn, tilt=-20, seed="disc 1") as disc:
        carving.temple_disc(1, 0.075, 0.012)
    light((mouth.x - 0.5, mouth.y - 1.0, 0.9), 2.5, (1.0, 0.75, 0.45), 0.3, tuple(mouth))  # the gleam on it
    return SimpleNamespace(disc=disc)


@job
def room():
    """The cave, the disc hidden in its jar from this far off."""
    model = build()
    shoot = Shoot("acr_trail_2_cave_2", samples=16, **acropolis.TORCH_LOOK)
    shoot.background("images/scenes/scene_acr_trail_2_cave_2.jpg", hide=[model.disc])
    shoot.write_places()


@job
def pot():
    """The tipped jar close up, and the disc in its mouth."""
    model = build()
    close_camera()
    shoot = Shoot("acr_trail_2_cave_2_pot", samples=16, **acropolis.TORCH_LOOK)
    shoot.background("images/scenes/scene_acr_trail_2_cave_2_pot.jpg", hide=[model.disc])
    centred_patch(
        shoot, "images/items/item_acr_temple_door_brass_disc_1.jpg", DISC, show=[model.disc], reach=2
    )
    shoot.write_places()


@job
def items():
    """Both brass discs alone, for the satchel."""
    from kit.items import still_life

    for number in (1, 2):
        with placed(tilt=-70, seed=f"disc {number}") as disc:
            carving.temple_disc(number, 0.1)
        still_life(f"images/item_thumbs/acr_temple_door_brass_disc_{number}.jpg", disc, turn=0, elevation=60)
        disc.hide()
