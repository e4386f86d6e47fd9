"""Ledge 2's first cave, behind the vines: a low torchlit cavern. In the back wall at the left a stone door
stands in a marble frame, an empty round socket in its middle; beside it a marble tablet set in the rock
carries four groups of counting pits, two, four, seven and eight, in two pairs like the wheels of the lock
the door becomes. At the right the cave's mouth opens on the evening gold of the ledge, the cut vines
hanging at its edge.

The closed door and the staff door (the lock's face, the same picture as the close-up's) are cut-outs
centred where the game draws them; the rock over the doorway is a mask over them, so the door rises behind
the lintel. The staff's flash is a burst of light drawn flat, over the socket.
"""

from types import SimpleNamespace

import numpy as np
from PIL import Image

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_cutout
from kit.props import acr_cave_lock as bronze
from kit.props import acr_ledges as lock
from kit.props import acr_trail2 as carving
from kit.props import acropolis, island
from kit.recipe import job
from kit.shapes import box, sheet
from kit.view import at, camera
from kit.world import chance, placed
from recipes.acr_trail_2_cave_2 import jar

# Fixed by the game, in content units.
DOOR_CENTRE = (340, 297)  # the door pictures' centre; the door is 220 by 350
DOOR_UNITS = (220, 350)
LOCK_FOCUS = (348, 277)  # the zoom into the lock: its face fills the close-up at four times
WAY_BACK = (840, 400)  # the mouth, back out onto ledge 2
MASK_BOX = (150, 0, 530, 140)  # the rock and lintel over the doorway
LINTEL_BOTTOM = 118  # where the lintel's underside meets the doorway, on screen
TABLET_CENTRE = (592, 300)
TABLET_UNITS = (150, 140)
DOOR_DEPTH = 5.0
MOUTH = (1.25, 3.6)  # the mouth's sides in the back wall, metres right of the camera
EYE = 1.6
TEXTURE = 4  # pixels per unit of the door's face pictures


def cave_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=229)


def staff_face():
    """The staff door's face, 220 by 350 units: the plain door with the lock's face (as the close-up shows
    it, windows dark) over the part the close-up sees."""
    face = lock.plain_door(TEXTURE)
    lock_face, _ = bronze.lock_face(1, windows_open=False, torchlit=False)
    picture = Image.fromarray(carving.srgb(lock_face)).resize((256 * TEXTURE, 192 * TEXTURE), Image.LANCZOS)
    overlay = (np.asarray(picture, "f") / 255) ** 2.2
    left = int(round((LOCK_FOCUS[0] - 128 - (DOOR_CENTRE[0] - DOOR_UNITS[0] / 2)) * TEXTURE))
    top = int(round((LOCK_FOCUS[1] - 96 - (DOOR_CENTRE[1] - DOOR_UNITS[1] / 2)) * TEXTURE))
    h, w = face.shape[:2]
    x0, y0 = max(left, 0), max(top, 0)
    x1, y1 = min(left + overlay.shape[1], w), min(top + overlay.shape[0], h)
    face[y0:y1, x0:x1] = overlay[y0 - top : y1 - top, x0 - left : x1 - left]
    return face


def stone_door(centre, face):
    """The slab in the doorway, its front a picture of its face."""
    half = DOOR_UNITS[0] / 2 / 760 * DOOR_DEPTH
    tall = 2 * centre.z
    made = [box(-half, half, 0.02, 0.2, 0, tall, acropolis.marble(), 0.01)]
    made.append(sheet(-half, half, 0, tall, 0.0, carving.picture_material(face, roughness=0.55)))
    return made


def doorway(half, tall):
    """A marble frame round the opening: jambs, a deep lintel and a threshold."""
    marble = acropolis.stained_marble()
    for side in (-1, 1):
        box(
            side * half - 0.25 * (side < 0),
            side * half + 0.25 * (side > 0),
            -0.25,
            0.3,
            -0.2,
            tall,
            marble,
            0.02,
        )
    box(-half - 0.4, half + 0.4, -0.3, 0.35, tall, tall + 0.45, marble, 0.02)
    # A cornice over the lintel, so the frame is moulded and not a plain box.
    box(-half - 0.5, half + 0.5, -0.4, 0.35, tall + 0.45, tall + 0.55, marble, 0.02)
    box(
        -half - 0.2, half + 0.2, -0.4, 0.2, -0.3, 0.07, marble, 0.02
    )  # a threshold standing clear of the dust


def evening(horizon, tall):
    """What the mouth looks out on, as a picture for a far backdrop `tall` metres high with the horizon
    `horizon` up it: the sea dark under a sky gold at the horizon, paling to a violet blue overhead."""
    rows = 256
    v = 1 - (np.arange(rows)[:, None] + 0.5) / rows  # 1 at the top
    up = np.clip((v - horizon / tall) / (1 - horizon / tall), 0, 1)
    sky = acropolis.SKY_GOLD
    colours = np.where(
        (up > 0)[..., None],
        (1 - up[..., None] ** 0.6) * np.array(sky[0]) + up[..., None] ** 0.6 * np.array(sky[2]) * 1.3,
        np.array((0.22, 0.24, 0.3))
        + 0.5 * np.exp(-(((horizon / tall - v) * 40) ** 2))[..., None] * np.array(sky[0]),
    )
    return np.repeat(colours, 16, 1)


def build():
    cave_camera()
    acropolis.torchlit_sky()
    rock = acropolis.cave_rock()
    lumps = island.rolling(None, 0.04, seed="floor")
    centre = at(*DOOR_CENTRE, depth=DOOR_DEPTH)
    wall_y = centre.y + 0.05
    half = DOOR_UNITS[0] / 2 / 760 * DOOR_DEPTH
    tall = 2 * centre.z
    mouth = at(WAY_BACK[0], 300, depth=DOOR_DEPTH)
    with placed(seed="cave"):
        with placed((0, -1, 0)):
            island.cave_vault(9, 3.6, wall_y + 1.2, 0.45, material=rock)
        island.ground(-6, 6, -1, wall_y + 1, lumps, rock, 0.08)
        # The back wall round the doorway: left of it, over it, and on to the mouth at the right.
        island.cliff(
            [(-6, wall_y + 0.3), (centre.x - half - 0.2, wall_y + 0.3)], 5, -0.3, 0.3, 0.0, material=rock
        )
        island.cliff(
            [(centre.x - half - 0.4, wall_y + 0.3), (centre.x + half + 0.4, wall_y + 0.3)],
            3,
            tall + 0.3,
            0.25,
            0.0,
            material=rock,
        )
        # Right of the door to the mouth, over the mouth, and beyond it.
        island.cliff(
            [(centre.x + half + 0.2, wall_y + 0.3), (MOUTH[0], wall_y + 0.3)],
            5,
            -0.3,
            0.3,
            0.0,
            material=rock,
        )
        island.cliff(
            [(MOUTH[0] - 0.2, wall_y + 0.3), (MOUTH[1] + 0.2, wall_y + 0.3)], 3, 2.7, 0.35, 0.0, material=rock
        )
        island.cliff([(MOUTH[1], wall_y + 0.3), (7, wall_y + 0.3)], 5, -0.3, 0.3, 0.0, material=rock)
    with placed((centre.x, wall_y, 0), seed="doorway"):
        doorway(half, tall)
    # Behind the doorway, the dark of the passage on to the second cave.
    box(
        centre.x - half,
        centre.x + half,
        wall_y + 0.4,
        wall_y + 0.5,
        0,
        tall,
        materials.surface((0.01, 0.008, 0.006), 1),
        0,
    )
    with placed((centre.x, wall_y - 0.2, 0), seed="closed door") as closed:
        stone_door(centre, lock.plain_door(TEXTURE))
    with placed((centre.x, wall_y - 0.2, 0), seed="staff door") as staffed:
        stone_door(centre, staff_face())
    # The tablet of counting stones in the rock beside the door.
    tablet = at(*TABLET_CENTRE, depth=DOOR_DEPTH)
    tw, th = (TABLET_UNITS[0] / 760 * DOOR_DEPTH, TABLET_UNITS[1] / 760 * DOOR_DEPTH)
    box(
        tablet.x - tw / 2 - 0.05,
        tablet.x + tw / 2 + 0.05,
        wall_y - 0.12,
        wall_y + 0.3,
        tablet.z - th / 2 - 0.05,
        tablet.z + th / 2 + 0.05,
        acropolis.stained_marble(),
        0.01,
    )
    sheet(
        tablet.x - tw / 2,
        tablet.x + tw / 2,
        tablet.z - th / 2,
        tablet.z + th / 2,
        wall_y - 0.125,
        carving.picture_material(lock.tablet(TEXTURE, *TABLET_UNITS), roughness=0.6),
    )
    # The mouth: the ledge's gold evening beyond, a sun pouring in and vines hanging cut at its edge.
    with placed(seed="outside"):
        island.ground(MOUTH[0] - 0.5, MOUTH[1] + 2, wall_y, wall_y + 7, lumps, acropolis.baked_earth(), 0.1)
        sheet(-4, 10, -2, 9, wall_y + 7, materials.surface(picture=evening(EYE + 2, 11), emit=0.5))
    light((mouth.x + 1, wall_y + 4, 3.5), 900, acropolis.SUN, 2.5, (mouth.x - 1.5, wall_y - 2, 0))
    with placed((MOUTH[0] + 0.3, wall_y + 0.1, 2.55), seed="vines"):
        for index in range(7):
            with placed((chance.uniform(0, 1.8), chance.uniform(-0.2, 0.2), 0), seed=f"vine {index}"):
                acropolis.scrub(0.22, 0.35, 0.7)
    # A torch on the wall at the doorway's left, its flame out in the room lighting the door and the tablet.
    for index, (x, y, turn) in enumerate([(-3.8, 3.2, 90), (centre.x - half - 0.55, wall_y - 0.05, 0)]):
        with placed((x, y, 1.9), turn, seed=f"torch {index}"):
            acropolis.torch(strength=90)
    light((centre.x + 0.2, centre.y - 2.5, 2.2), 25, (1.0, 0.7, 0.4), 0.6, (centre.x, wall_y, 1.2))
    with placed(seed="rubble"):
        spots = [(chance.uniform(-3.5, 1.5), chance.uniform(1.5, 4)) for _ in range(7)]
        acropolis.fragments(spots, lumps, 0.18, rock)
    # What was left here: old storage jars by the wall.
    for index, (x, y, tall) in enumerate([(-2.85, wall_y - 0.55, 0.8), (-2.4, wall_y - 0.35, 0.62)]):
        with placed((x, y, float(lumps(x, y)) - 0.02), chance.uniform(0, 360), seed=f"jar {index}"):
            jar(tall)
    return SimpleNamespace(closed=closed, staffed=staffed, centre=centre, wall_y=wall_y, half=half, tall=tall)


@job
def room():
    """The cave with the doorway open, the two doors, the mask and the flash."""
    model = build()
    shoot = Shoot("acr_ledge_2_cave_1", samples=16, **acropolis.TORCH_LOOK)
    shoot.background("images/scenes/scene_acr_ledge_2_cave_1.jpg", hide=[model.closed, model.staffed])
    for name, shown in (
        ("images/objects/obj_acr_ledge_2_cave_1_door.png", model.closed),
        ("images/objects/obj_acr_ledge_2_cave_1_staff.png", model.staffed),
    ):
        centred_cutout(shoot, name, DOOR_CENTRE, show=[shown], reach=4, shadow=False)
    # The mask: the background over the doorway's top, open where the doorway is (the door stands a little
    # in front of the wall, so it is drawn a few units wider than its width at the wall).
    k = shoot.output.pixels_per_unit
    picture = shoot.base.picture
    h, w = picture.shape[:2]
    yy, xx = (np.mgrid[0:h, 0:w] + 0.5) / k
    half = DOOR_UNITS[0] / 2 + 6
    opening = (np.abs(xx - DOOR_CENTRE[0]) < half) & (yy > LINTEL_BOTTOM)
    alpha = np.where(opening, 0, 255).astype("u1")
    l, t, r, b = (int(round(v * k)) for v in MASK_BOX)
    name = "images/objects/obj_acr_ledge_2_cave_1_door_mask.png"
    shoot.output.save(name, np.ascontiguousarray(np.dstack([picture, alpha])[t:b, l:r]))
    shoot.place(name, MASK_BOX)
    glow = lock.flash(k)
    size = glow.shape[1] / k
    socket = (DOOR_CENTRE[0] + 8, DOOR_CENTRE[1] - 41)
    name = "images/objects/obj_acr_ledge_2_cave_1_staff_flash.png"
    shoot.output.save(name, glow)
    shoot.place(
        name, (socket[0] - size / 2, socket[1] - size / 2, socket[0] + size / 2, socket[1] + size / 2)
    )
    shoot.write_places()
