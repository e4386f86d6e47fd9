"""Room left, off the lab hall: a wide riveted room under the sea. On its back wall, in the middle, the brass
panel of light buttons with a lamp at either end; on the left a tall window shut by an iron shutter, with a
potted sea plant on a bracket above it; on the right the open bulkhead door back to the hall; in the floor
before the panel a long sliding floor door over the ladder well down to room left bottom. The floor door
carries the tile board in small. The two close-ups are modelled and rendered: the floor door's mechanism
and its studs (kit/props/lab_floor_hatch.py), the wall's instrument of glass lamps and push buttons
(kit/props/lab_wall_lamps.py); a lamp's glow, the paper and the shutter are drawn flat
(kit/props/lab_room_left.py).
"""

import numpy as np
from PIL import Image

from kit import materials as finish
from kit import output as outputs
from kit.output import Shoot, centred_cutout
from kit.props import lab
from kit.props import lab_floor_hatch as hatch
from kit.props import lab_room_left as puzzles
from kit.props import lab_wall_lamps as lamps
from kit.recipe import job
from kit.shapes import box, mesh, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
PANEL = (512, 266, 180, 120)  # the wall panel's touch area: centre and size
LAMPS = ((443, 268), (582, 268))
WINDOW = (83, 120, 243, 380)  # the shutter's opening; the shutter is drawn behind the room at (163, 250)
PLANTS = (136, 108)
PAPER = (146, 491)
HALL_DOOR = (910, 300)
FLOOR_DOOR = (518, 594)  # the door and its mask are centred here
PIT = (452, 640)  # the well's far and near edges on screen
PIT_FAR_HALF = 95  # half the well's width at its far edge, on screen
DOOR_BOTTOM = 733  # the door runs on under the floor in front of the well, as far as this
MINIATURE = ((465, 457), 0.09, 0.045)  # the tile board seen on the door: origin and scales
MASK_HALF = (250, 174)
HALF, DEPTH, HEIGHT = 5.0, 6.0, 3.6


def room_camera():
    return camera((0, -DEPTH, 1.6), focal=560, horizon=280)


def board_picture(pixels):
    """The empty tile board, for the door's inset: the game lays the tiles' miniature over it."""
    return puzzles.floor_background(pixels / 1024)


def panel_picture(pixels):
    """The room's wall panel: the close-up's glass buttons and lamps drawn small on a brass plate."""
    k = pixels / PANEL[2]
    width, height = pixels, int(PANEL[3] * k)
    face = puzzles.metal(width, height, puzzles.BRASS, 48)
    cx, cy = PANEL[2] / 2, PANEL[3] / 2
    for bx, by in puzzles.BUTTONS:
        face = _small_button(face, (cx + (bx - 512) * 0.21, cy + (by - 384) * 0.21), k)
    for lx, ly in LAMPS:
        face = _small_button(face, (cx + lx - PANEL[0], cy + ly - PANEL[1]), k, colour=puzzles.LAMP_DARK)
    border = puzzles._mask(
        (width, height),
        lambda d: d.rounded_rectangle(
            [4 * k, 4 * k, width - 4 * k, height - 4 * k], radius=8 * k, outline=255, width=int(1.5 * k)
        ),
    )
    face = puzzles.carve(face, border, k, 0.6)
    return puzzles.grade(face)


def _small_button(face, centre, k, colour=puzzles.GLASS_DARK * 1.4):
    h, w = face.shape[:2]
    ring = puzzles._mask((w, h), lambda d: d.ellipse(puzzles._circle(centre, 10, k), fill=255))
    lens = puzzles._mask((w, h), lambda d: d.ellipse(puzzles._circle(centre, 8, k), fill=255))
    face = puzzles.raise_(face, ring, k, height=0.3)
    return face * (1 - lens[..., None]) + colour[None, None, :] * lens[..., None]


def build():
    room_camera()
    lab.deep_water()
    window = at(*WINDOW[:2], y=0), at(*WINDOW[2:], y=0)
    door_left, door_right = at(HALL_DOOR[0] - 58, 400, y=0).x, at(HALL_DOOR[0] + 58, 400, y=0).x
    openings = [
        lab.window_opening(window[0].x, window[1].x, window[1].z, window[0].z),
        lab.window_opening(door_left, door_right, 0.0, 2.2),
    ]
    lab.plated_wall(-HALF, HALF, 0, HEIGHT, 0, openings=openings, seed="room left back")
    for side, turn in ((-1, 90), (1, -90)):
        with placed((side * HALF, 0, 0), turn=turn):
            lab.plated_wall(
                *((-DEPTH, 0) if side < 0 else (0, DEPTH)), 0, HEIGHT, 0, seed=f"room left side {side}"
            )
    lab.vault(-HALF, HALF, -DEPTH, 0, HEIGHT, 1.0)
    for x in (-2.3, 2.3):  # clear of the window, the panel and the door
        lab.rib(x, 0, HEIGHT, 0, 0)
    lab.pipe([(-HALF, -0.15, 3.2), (HALF, -0.15, 3.2)], 0.05)
    # the window's frame and its light, the sea beyond it throwing light in
    with placed(seed="window frame"):
        x0, x1, z0, z1 = window[0].x, window[1].x, window[1].z, window[0].z
        for bx0, bx1, bz0, bz1 in (
            (x0 - 0.12, x0, z0 - 0.12, z1 + 0.12),
            (x1, x1 + 0.12, z0 - 0.12, z1 + 0.12),
            (x0, x1, z0 - 0.12, z0),
            (x0, x1, z1, z1 + 0.12),
        ):
            box(bx0, bx1, -0.08, 0.02, bz0, bz1, lab.bright_brass(), 0.01)
        lab.rivets([(x, -0.081, z) for x in (x0 - 0.06, x1 + 0.06) for z in np.linspace(z0, z1, 6)], 0.012)
    lab.water_light(((window[0].x + window[1].x) / 2, -0.2, 2.0), (-2.0, -DEPTH, 0.2), 70, 1.2)
    # the plant on its bracket above the window
    pot = at(PLANTS[0], PLANTS[1] + 62, y=-1.5)
    with placed((pot.x, pot.y, pot.z), seed="plant") as plant:
        tube([(0, 0, -0.2), (0, 0, 0.02)], [0.16, 0.24], finish.surface((0.35, 0.16, 0.08), 0.6), 0, 24)
        box(-0.3, 0.3, -0.3, 0.3, -0.26, -0.2, lab.bright_brass(), 0.01)
        for blade in range(4):
            with placed(((blade - 1.5) * 0.08, 0, 0), turn=blade * 45, seed=f"plant blade {blade}"):
                lab.kelp(0.75 + 0.1 * blade, blades=6, sway=0.4, seed=f"room left plant {blade}")
    lab.lamp_light((pot.x + 0.6, pot.y - 0.8, pot.z + 0.6), 25)
    # the hall door: an open bulkhead doorway onto the lit passage back to the hall
    mid = (door_left + door_right) / 2
    with placed((mid, 0, 0), seed="hall doorway"):
        frame = lab.bulkhead_door(door_right - door_left, 2.2, seed="hall door")
    frame.leaf.hide()
    dark = finish.surface((0.03, 0.04, 0.04), 0.8)
    box(mid - 1.0, mid + 1.0, 0.05, 2.5, -0.05, 0, lab.tread_plate(), 0.01)
    box(mid - 1.0, mid - 0.95, 0.05, 2.5, 0, 2.6, lab.hull_iron(), 0)
    box(mid + 0.95, mid + 1.0, 0.05, 2.5, 0, 2.6, lab.hull_iron(), 0)
    box(mid - 1.0, mid + 1.0, 2.45, 2.5, 0, 2.6, lab.hull_iron(), 0)
    box(mid - 1.0, mid + 1.0, 0.05, 2.5, 2.5, 2.6, dark, 0)
    lab.cage_lamp((mid, 1.2, 2.3), 180, seed="passage lamp")
    # the light panel, its face drawn from the close-up's buttons
    # it stands proud of the wall's plates, which would otherwise cut through it
    top_left = at(PANEL[0] - PANEL[2] / 2, PANEL[1] - PANEL[3] / 2, y=-0.105)
    bottom_right = at(PANEL[0] + PANEL[2] / 2, PANEL[1] + PANEL[3] / 2, y=-0.105)
    left, right, top, bottom = top_left.x, bottom_right.x, top_left.z, bottom_right.z
    face = finish.surface(picture=panel_picture(720), roughness=0.4, metal=0.55)
    corners = [(left, -0.106, bottom), (right, -0.106, bottom), (right, -0.106, top), (left, -0.106, top)]
    mesh(corners, [(0, 1, 2, 3)], face, pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
    box(left - 0.08, right + 0.08, -0.105, 0.0, bottom - 0.08, top + 0.08, lab.hull_iron(), 0.01)
    lab.cage_lamp(((left + right) / 2, -0.5, top + 0.45), 60, seed="panel lamp")
    # the floor round the well, and the well down to room left bottom with the ladder's top
    far, near = at(512, PIT[0], z=0), at(512, PIT[1], z=0)
    half = at(512 + PIT_FAR_HALF, PIT[0], z=0).x - far.x
    x0, x1, y0, y1 = -half, half, near.y, far.y
    with placed(seed="floor back"):
        lab.tread_floor(-HALF, HALF, y1, 0)
    lab.tread_floor(-HALF, x0, y0, y1)
    lab.tread_floor(x1, HALF, y0, y1)
    with placed(seed="floor front"):
        lab.tread_floor(-HALF, HALF, -DEPTH, y0)
    shaft = finish.surface((0.02, 0.03, 0.03), 0.9)
    box(x0, x1, y0, y1, -3.0, -2.95, shaft, 0)
    for wx0, wx1, wy0, wy1 in (
        (x0, x1, y1, y1 + 0.02),
        (x0, x1, y0 - 0.02, y0),
        (x0 - 0.02, x0, y0, y1),
        (x1, x1 + 0.02, y0, y1),
    ):
        box(wx0, wx1, wy0, wy1, -3.0, 0, lab.hull_iron(), 0)
    for bx0, bx1, by0, by1 in (
        (x0 - 0.06, x1 + 0.06, y1, y1 + 0.06),
        (x0 - 0.06, x1 + 0.06, y0 - 0.06, y0),
        (x0 - 0.06, x0, y0, y1),
        (x1, x1 + 0.06, y0, y1),
    ):
        box(bx0, bx1, by0, by1, -0.01, 0.012, lab.bright_brass(), 0.004)
    ladder_y = y1 - 0.25
    for rx in (-0.25, 0.25):
        tube([(rx, ladder_y, -3.0), (rx, ladder_y, 0.4)], 0.025, lab.bright_brass(), 0, 10)
    for rz in np.arange(-2.75, 0.2, 0.3):
        tube([(-0.25, ladder_y, rz), (0.25, ladder_y, rz)], 0.015, lab.bright_brass(), 0, 8)
    lab.lamp_light((0, (y0 + y1) / 2, -1.5), 12)
    # the floor door: a tread plate in a brass frame running on under the front floor, with the tile board
    # set into its far end and a lifting ring
    bottom_y = at(512, DOOR_BOTTOM, z=0).y
    with placed(seed="floor door") as floor_door:
        box(x0 + 0.01, x1 - 0.01, bottom_y, y1 - 0.01, -0.03, 0.006, lab.tread_plate(), 0.004)
        box(x0 + 0.01, x1 - 0.01, bottom_y, y1 - 0.01, 0.0, 0.004, lab.bright_brass(), 0.002)
        box(x0 + 0.08, x1 - 0.08, bottom_y, y1 - 0.08, 0.004, 0.007, lab.tread_plate(), 0.002)
        (ox, oy), sx, sy = MINIATURE
        board = [
            at(ox + bx * sx, oy + by * sy, z=0.008) for bx, by in ((0, 768), (1024, 768), (1024, 0), (0, 0))
        ]
        plate = finish.surface(picture=board_picture(512), roughness=0.4, metal=0.5)
        mesh(
            [(p.x, p.y, 0.0085) for p in board],
            [(0, 1, 2, 3)],
            plate,
            pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
        )
        ring_at = at(518, 600, z=0.01)
        tube(
            [(ring_at.x - 0.14, ring_at.y, 0.012), (ring_at.x + 0.14, ring_at.y, 0.012)],
            0.022,
            lab.bright_brass(),
            0,
            10,
        )
    for x in (-3.0, 0.0, 3.0):
        lab.cage_lamp((x, -2.2, 3.4), 70, seed=f"room lamp {x}")
    # lamps on the back wall either side of the panel wash the plates, and a broad warm light from behind
    # the eye fills the floor, the window's side and the doorway's, so that nothing in the room is lost
    for x in (-1.75, 1.75):
        lab.cage_lamp((x, -0.3, 2.6), 45, seed=f"wall lamp {x}")
    lab.lamp_light((0, -5.0, 2.6), 220, 1.6)
    for side in (-1, 1):
        lab.lamp_light((side * 3.6, -3.2, 2.4), 110, 0.8)
    return plant, floor_door


def _write_mask(shoot, name, background):
    """The floor in front of the well, the background's own pixels, for the door to slide under."""
    k = shoot.output.pixels_per_unit
    cx, cy = FLOOR_DOOR
    left, top = int((cx - MASK_HALF[0]) * k), int((cy - MASK_HALF[1]) * k)
    right, bottom = int((cx + MASK_HALF[0]) * k), int((cy + MASK_HALF[1]) * k)
    region = background[top:bottom, left:right, :3]
    alpha = np.zeros(region.shape[:2], "u1")
    alpha[int((PIT[1] - (cy - MASK_HALF[1])) * k) :] = 255
    shoot.output.save(name, np.dstack([region, alpha]))


def _patch(out, name, picture, centre, half):
    k = out.pixels_per_unit
    x, y = int(round((centre[0] - half) * k)), int(round((centre[1] - half) * k))
    size = int(round(2 * half * k))
    out.save(name, np.ascontiguousarray(picture[y : y + size, x : x + size, :3]))


@job
def view():
    """The room (its job named apart from room left bottom's, whose name begins the same)."""
    plant, floor_door = build()
    shoot = Shoot("lab_room_left", samples=16, **{**lab.LOOK, "exposure": 1.6})
    shoot.background("images/scenes/scene_lab_room_left.png", hide=[plant, floor_door])
    centred_cutout(shoot, "images/objects/obj_lab_room_left_plants.png", PLANTS, show=[plant], shadow=False)
    centred_cutout(
        shoot, "images/objects/obj_lab_room_left_floor_door.png", FLOOR_DOOR, show=[floor_door], shadow=False
    )
    out = shoot.output
    k = out.pixels_per_unit
    background = np.asarray(Image.open(out.path("images/scenes/scene_lab_room_left.png")).convert("RGBA"))
    _write_mask(shoot, "images/objects/obj_lab_room_left_floor_door_mask.png", background)
    picture = background[..., :3] / 255.0
    for side, centre in zip(("left", "right"), LAMPS):
        y, x = np.mgrid[0 : picture.shape[0], 0 : picture.shape[1]] / k
        glow = np.clip(1 - np.hypot(x - centre[0], y - centre[1]) / 9, 0, 1) ** 1.5
        lit = picture + glow[..., None] * puzzles.LAMP_LIT[None, None, :] * 1.1
        _patch(
            out,
            f"images/objects/obj_lab_room_left_light_{side}.jpg",
            (np.clip(lit, 0, 1) * 255 + 0.5).astype("u1"),
            centre,
            10,
        )
    out.save("images/objects/obj_lab_room_left_metal_door.png", puzzles.shutter(k))
    shoot.write_places()


def close_camera():
    """Square on to a close-up's model lying at z = 0, a content unit to the millimetre: the floor door's
    plate seen from above, and the wall's instrument from in front."""
    return camera((0, 0, 2.4), focal=2400, horizon=384, pitch=-90)


@job
def wall():
    """The wall's instrument close up, square on, in the light of the room's lamps with the window's cold
    light from the left: the push buttons out of their sockets and the lamps dark, then each button in its
    socket and each amber lamp alight as patches; a light button's glow is drawn."""
    close_camera()
    lab.deep_water(0.3)
    with placed(seed="wall instrument"):
        lamps.wall()
    pushed, burning = {}, {}
    for side, (button, lamp_at) in puzzles.SIDES.items():
        with placed(seed=f"push button {side}") as pushed[side]:
            lamps.push_button(button, side)
        with placed(seed=f"burning lamp {side}") as burning[side]:
            lamps.burning_lens(lamp_at)
    lab.water_light((-1.2, 0.1, 1.2), (0, 0, 0), 10, 1.0)
    lab.lamp_light((0.1, 0.8, 1.4), 60, 0.3)
    shoot = Shoot("lab_room_left_wall_puzzle", samples=16, **{**lab.CLOSE_LOOK, "exposure": 1.4})
    shoot.background(
        "images/scenes/scene_lab_room_left_wall_puzzle.jpg", hide=[*pushed.values(), *burning.values()]
    )
    out = shoot.output
    k = out.pixels_per_unit
    out.save("images/puzzles/lab_room_left_wall/glow.png", puzzles.glow(k))
    for side, (button, lamp_at) in puzzles.SIDES.items():
        for name, group, centre, half in (
            (f"btn_{side}", pushed[side], button, puzzles.DEMONSTRATION_HALF),
            (f"light_{side}", burning[side], lamp_at, puzzles.LAMP_HALF),
        ):
            layer, *_ = shoot._state([group], [], None, 14, list(group))
            picture = layer.picture
            if group is burning[side]:
                x, y = (int(round((c - half) * k)) for c in centre)
                window = np.s_[y : y + int(round(2 * half * k)), x : x + int(round(2 * half * k))]
                picture = picture.copy()
                picture[window] = lamps.lamp_glow(picture[window], shoot.base.picture[window], k, half)
            _patch(out, f"images/puzzles/lab_room_left_wall/{name}.jpg", picture, centre, half)
    shoot.write_places()


@job
def floor():
    """The floor door's mechanism close up, in the room's cold light, and its eight studs, each rendered
    standing in the middle of the plate and cut out with the shadow it throws."""
    close_camera()
    lab.deep_water(0.3)
    lab.tread_floor(-0.6, 0.6, -0.6, 0.6, z=-0.03)
    with placed(seed="floor plate"):
        hatch.hatch_plate()
    # the window's cold light from the left, a lamp's warmth from above on the right
    lab.water_light((-1.2, 0.4, 1.2), (0, 0, 0), 14, 1.0)
    lab.lamp_light((0.5, 0.7, 1.5), 60, 0.3)
    middle = tuple(np.mean(puzzles.BOARD, axis=0))
    studs = []
    for number in range(1, 9):
        with placed(seed=f"stud {number}") as made:
            hatch.stud(number, middle)
        made.hide()
        studs.append(made)
    shoot = Shoot("lab_room_left_floor_puzzle", samples=16, **{**lab.CLOSE_LOOK, "exposure": 1.4})
    shoot.background("images/scenes/scene_lab_room_left_floor_puzzle.jpg", hide=studs)
    k = shoot.output.pixels_per_unit
    half = int(hatch.STUD_HALF * k)
    x, y = int(round(middle[0] * k)), int(round(middle[1] * k))
    for number, made in enumerate(studs, 1):
        layer, _, region, _ = shoot._state([made], [], None, 4, list(made))
        made.show()
        shape = shoot.coverage(list(made), region)
        made.hide()
        covered = np.zeros(layer.picture.shape[:2], "f")
        left, top, right, bottom = region.pixels(k)
        covered[top:bottom, left:right] = shape
        window = np.s_[y - half : y + half, x - half : x + half]
        picture = hatch.stud_picture(layer.picture[window], covered[window], k)
        shoot.output.save(f"images/puzzles/lab_room_left_floor/tile_{number}.png", picture)
    shoot.write_places()


@job
def paper():
    """The paper where it lies, the clue viewer's picture of it on the satchel's dark ground, and its
    thumbnail, the same sheet lying flat."""
    from kit.items import flat_clue, still_life

    out = outputs.output_from_environment()
    k = out.pixels_per_unit
    out.save("images/items/item_lab_room_left_floor_paper.png", puzzles.paper_item(k))
    width, height = int(round(1024 * k)), int(round(768 * k))
    out.save(
        "images/clues/clue_lab_room_left_floor_paper.jpg",
        flat_clue(puzzles.paper_face(int(width * 0.8)), width, height),
    )
    sheet = (np.clip(puzzles.paper_face(768), 0, 1) * 255 + 0.5).astype("u1")
    with placed(seed="paper") as lying:
        surface = finish.surface(picture=np.ascontiguousarray(sheet[..., :3]), roughness=0.8)
        mesh(
            [(-0.2, -0.15, 0), (0.2, -0.15, 0), (0.2, 0.15, 0), (-0.2, 0.15, 0)],
            [(0, 1, 2, 3)],
            surface,
            pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
        )
    still_life(
        "images/item_thumbs/clue_lab_room_left_floor_paper.jpg", lying, turn=0, elevation=70, fill=0.95
    )
