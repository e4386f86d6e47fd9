"""The lobby left room's opened crate and the floor tablet found in it: the crate close up (room left
bottom's crate shows the same picture), the tablet where it lies and its thumbnail, and the clue viewer's
picture of the tablet, drawn flat from the floor puzzle's answer (kit/props/lab_tablets.py).
"""

import numpy as np

from kit import materials as finish
from kit import output as outputs
from kit.output import Shoot, centred_patch
from kit.props import lab, lab_tablets
from kit.recipe import job
from kit.shapes import box, mesh, tube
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


def open_crate():
    """The crate seen from above with its lid off: plank walls, straw packing, the tablet lying on it."""
    camera((0, -0.62, 1.25), focal=700, horizon=384, pitch=-62)
    lab.deep_water(0.25)
    floor = finish.surface([(0.03, 0.04, 0.04), (0.06, 0.07, 0.07)], 0.8, 6, 3)
    box(-3, 3, -3, 3, -0.02, 0, floor, 0)
    wood = finish.surface([(0.12, 0.07, 0.035), (0.26, 0.16, 0.08), (0.2, 0.12, 0.06)], 0.7, (1.5, 30, 30), 4)
    width, depth, height = 0.8, 0.6, 0.45
    for sx in (-1, 1):
        box(sx * width / 2 - 0.02, sx * width / 2 + 0.02, -depth / 2, depth / 2, 0, height, wood, 0.006)
    for sy in (-1, 1):
        box(-width / 2, width / 2, sy * depth / 2 - 0.02, sy * depth / 2 + 0.02, 0, height, wood, 0.006)
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * (width / 2 - 0.01), sy * (depth / 2 - 0.01)
            box(x - 0.035, x + 0.035, y - 0.035, y + 0.035, 0, height + 0.004, lab.bright_brass(), 0.006)
    straw = finish.surface([(0.35, 0.27, 0.12), (0.55, 0.44, 0.2), (0.22, 0.16, 0.07)], 0.9, 40, 6, bump=0.6)
    rng = np.random.default_rng(4)
    for _ in range(260):
        x, y = rng.uniform(-width / 2 + 0.03, width / 2 - 0.03), rng.uniform(
            -depth / 2 + 0.03, depth / 2 - 0.03
        )
        angle, length = rng.uniform(0, np.pi), rng.uniform(0.06, 0.16)
        z = height * 0.55 + rng.uniform(0, 0.04)
        dx, dy = np.cos(angle) * length / 2, np.sin(angle) * length / 2
        tube([(x - dx, y - dy, z), (x + dx, y + dy, z + rng.uniform(-0.01, 0.01))], 0.0025, straw, 0, 4)
    box(-width / 2 + 0.02, width / 2 - 0.02, -depth / 2 + 0.02, depth / 2 - 0.02, 0, height * 0.55, straw, 0)
    # the nailed lid, prised off and leant against the crate's far side
    with placed((0, depth / 2 + 0.08, 0.02), tilt=-70):
        for number, x in enumerate(np.linspace(-width / 2, width / 2, 5)[:-1]):
            box(x + 0.004, x + width / 4 - 0.004, -0.01, 0.01, 0, depth, wood, 0.006)
    lab.cage_lamp((-0.45, -0.25, 1.1), 30, seed="crate lamp")
    lab.water_light((0.7, 0.3, 1.4), (0, 0, 0.3), 5, 0.8)
    spot = at(*TABLET_AT, z=height * 0.55 + 0.045)
    with placed((spot.x, spot.y, spot.z), turn=8) as lying:
        tablet()
    return lying


@job
def crate():
    """The opened crate close up, and the tablet: its picture where it lies and its thumbnail."""
    from kit.items import still_life

    lying = open_crate()
    shoot = Shoot("lab_lobby_left_room_crate", samples=16, **{**lab.CLOSE_LOOK, "exposure": 1.4})
    shoot.background("images/scenes/scene_lab_lobby_left_room_crate.jpg", hide=[lying])
    centred_patch(shoot, "images/items/item_lab_lobby_top_floor_tablet.jpg", TABLET_AT, show=[lying], reach=8)
    still_life(
        "images/item_thumbs/clue_lab_lobby_top_floor_tablet.jpg", lying, turn=0, elevation=70, fill=0.95
    )
