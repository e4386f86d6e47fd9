"""The lobby left room's opened crate and the floor tablet found in it: the crate close up (room left
bottom's crate shows the same picture), the tablet where it lies and its thumbnail, and the clue viewer's
picture of the tablet, drawn flat from the floor puzzle's answer (kit/props/lab_tablets.py).
"""

import numpy as np

from kit import materials as finish
from kit import output as outputs
from kit.output import Shoot, centred_patch
from kit.props import lab, lab_tablets, packing_crate
from kit.recipe import job
from kit.shapes import box, mesh
from kit.view import at, camera
from kit.world import placed


@job
def tablet_clue():
    """The tablet large, on the dark warm ground of the satchel's pictures, with its shadow under it."""
    from kit.items import flat_clue

    out = outputs.output_from_environment()
    width, height = int(round(1024 * out.pixels_per_unit)), int(round(768 * out.pixels_per_unit))
    face = lab_tablets.floor_tablet_face(int(width * 0.68))
    out.save("images/clues/clue_lab_lobby_top_floor_tablet.jpg", flat_clue(face, width, height))


# Fixed by the game: where the tablet lies in the close-up (the lobby left room's crate; room left bottom's
# crate shows the same picture with the column tablet at (495, 392)).
TABLET_AT = (474, 374)
TABLET_SIZE = (0.3, 0.225)  # metres: the tablet is 4 wide to 3 high, as its face is drawn
TABLET_TURN = 8


def tablet(seed="floor tablet"):
    """The brass tablet at the origin, lying flat, its face up and its top edge towards +y."""
    face = lab_tablets.floor_tablet_face(768)
    width, depth = TABLET_SIZE
    with placed(seed=seed) as made:
        box(-width / 2, width / 2, -depth / 2, depth / 2, 0, 0.012, lab.brass_plate(), 0.004)
        points = [(-width / 2, -depth / 2, 0.0125), (width / 2, -depth / 2, 0.0125)]
        points += [(width / 2, depth / 2, 0.0125), (-width / 2, depth / 2, 0.0125)]
        rgb = face[..., :3] * face[..., 3:] + np.array(lab_tablets.BRASS) * 0.5 * (1 - face[..., 3:])
        mesh(points, [[0, 1, 2, 3]], finish.surface(picture=rgb, roughness=0.35, metal=0.7),
             pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)], smooth_angle=0)  # fmt: skip
    return made


CRATE = (0.9, 0.6, 0.55)  # the lobby left room's crate; room left bottom's is the same make, larger
COLUMN_TABLET = (435, 347, 555, 437)  # the column tablet's picture, lying at (495, 392) in the other crate


def crate_camera():
    return camera((0, -0.6, 1.42), focal=700, horizon=384, pitch=-62)


def nest(height):
    """Where the straw lies pressed flat in the crate's own metres: under either tablet, as they lie seen
    from the close-up's camera."""
    level = packing_crate.nest_floor(height)
    centre = at(*TABLET_AT, z=level)
    width, depth = TABLET_SIZE
    rests = [(centre.x, centre.y, width / 2 + 0.004, depth / 2 + 0.004, TABLET_TURN)]
    x0, y0, x1, y1 = COLUMN_TABLET
    near, far = at(x0, y1, z=level), at(x1, y0, z=level)
    middle = at((x0 + x1) / 2, (y0 + y1) / 2, z=level)
    rests.append((middle.x, middle.y, (far.x - near.x) / 2 + 0.012, (far.y - near.y) / 2 + 0.012, 0))
    return rests


def open_crate():
    """The crate seen from above, opened: the straw in it, the tablet lying in the nest pressed into it, the
    lid on the floor behind, in the store room's light: its caged lamp overhead, the sea's green from the
    portholes at the back."""
    crate_camera()
    lab.deep_water(0.25)
    lab.tread_floor(-3, 3, -2.5, 3.5)
    width, depth, height = CRATE
    made = packing_crate.packing_crate(width, depth, height, nest=nest(height), seed="crate")
    for lid in (made.lid, made.lid_moved):
        lid.hide()
    lab.lamp_light((-0.15, 0.1, 2.3), 60)
    lab.lamp_light((-1.8, -1.8, 2.9), 40)  # the store room's other lamps, behind the onlooker
    lab.lamp_light((1.6, -2.8, 2.9), 50)
    lab.water_light((0.6, 2.8, 1.8), (0, 0, 0.4), 40, 1.2)
    lab.water_light((-1.8, 2.2, 1.8), (0, 0, 0.4), 15, 1.0)
    floor = packing_crate.nest_floor(height)
    spot = at(*TABLET_AT, z=floor + 0.016)
    with placed((spot.x, spot.y, floor + 0.004), turn=TABLET_TURN) as lying:
        tablet()
    return lying


@job
def crate():
    """The opened crate close up, and the tablet's picture where it lies."""
    lying = open_crate()
    shoot = Shoot("lab_lobby_left_room_crate", samples=16, **{**lab.CLOSE_LOOK, "exposure": 1.4})
    shoot.background("images/scenes/scene_lab_lobby_left_room_crate.jpg", hide=[lying])
    centred_patch(shoot, "images/items/item_lab_lobby_top_floor_tablet.jpg", TABLET_AT, show=[lying], reach=8)


@job
def thumbnail():
    """The satchel's picture of the tablet: the tablet alone, with nothing of the crate round it."""
    from kit.items import still_life

    with placed() as alone:
        tablet()
    still_life(
        "images/item_thumbs/clue_lab_lobby_top_floor_tablet.jpg", alone, turn=0, elevation=70, fill=0.95
    )
