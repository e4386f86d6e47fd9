"""The office: a lamplit room at the left end of the ground floor, a roll-top desk before a night window, a
longcase clock, the doorway to the study, and a bookcase that hides a small tiled panel in the wall; and
its three close-ups, the desk's lock, the bookcase's shelf of eight tall books and the tiled panel.

The game places most of the office's pictures by fixed points (the chair, the key, the handle, the
bookcase, its books and the wall's tiles), so the model is placed by those points with `at`, and those
pictures are cut centred on them.
"""

from types import SimpleNamespace

import numpy as np
from mathutils import Vector
from PIL import Image, ImageFilter

from kit import materials as finish
from kit import output as outputs
from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.places import Rectangle
from kit.props import house
from kit.props import office as props
from kit.props import office_drawings as drawings
from kit.recipe import job
from kit.shapes import box, frame, sheet
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in the office: the chair's centre, the handle pictures' centre, the bookcase
# group's place and scale and its pulled books' offset within it, the wall miniature's origin and scale.
CHAIR_CENTRE = (294, 573)
HANDLE_CENTRE = (904, 282)
BOOKCASE_CENTRE, BOOKCASE_SCALE = (940, 370), 0.85
PULLED_OFFSET = (-34, -58)
MINIATURE_ORIGIN, MINIATURE_SCALE = (842, 238), 0.1185
DESK_LOCK_FOCUS = (254, 462)
# In the close-ups: the key pictures' centre and the lock's touch area; the wall's tile grid.
KEY_CENTRE, LOCK_CENTRE = (578, 406), (512, 334)
GRID_LEFT, GRID_TOP, TILE = 212, 185, 100
WHEEL_CENTRE = (512, 384)
SHADOW_CENTRE = (511, 385)
# The puzzle's books, shot square on: units per metre at their spines, and where their feet stand.
# A long lens from across the room, so that a pulled book stays over its own place on the shelf.
BOOK_SCALE, BOOK_FOOT, BOOK_FOCAL = 1260, 613, 1800
BOOK_COLOURS = [
    (0.2, 0.035, 0.03),
    (0.025, 0.075, 0.04),
    (0.17, 0.1, 0.05),
    (0.03, 0.04, 0.1),
    (0.2, 0.13, 0.04),
    (0.09, 0.025, 0.055),
    (0.035, 0.07, 0.07),
    (0.12, 0.05, 0.025),
]
# A pulled book comes out a little and tips its top towards the room, showing its head as the soap does.
PULL_OUT, PULL_TIP = 0.06, 13
# The handle's arm points lower left when fitted; the game turns it a quarter turn clockwise.
HANDLE_FITTED, HANDLE_TURNED = 225, 135
ROOM_LOOK = dict(exposure=1.6)
EYE, FOCAL, HORIZON = 1.4, 700, 330
BACK, LEFT_BACK, JOG = 5.2, 3.9, -0.35  # the back wall; the nearer wall behind the desk and its corner


def office_camera():
    return camera((0, 0, EYE), focal=FOCAL, horizon=HORIZON)


def miniature_point(x, y):
    """Where a point of the wall puzzle's screen falls in the office."""
    return (MINIATURE_ORIGIN[0] + x * MINIATURE_SCALE, MINIATURE_ORIGIN[1] + y * MINIATURE_SCALE)


def centre_on_floor(group, target):
    """Slide a group over the floor until its screen box is centred on `target`."""
    for _ in range(4):
        x0, y0, x1, y1 = view.bounds(group, hidden_too=True)
        foot = Vector(at((x0 + x1) / 2, y1, z=0))
        goal = Vector(at(target[0], y1 + target[1] - (y0 + y1) / 2, z=0))
        for made in group:
            moved = made.matrix_world.copy()
            moved.translation += goal - foot
            made.matrix_world = moved


def build():
    """The whole office; returns the groups that change with the game's states and the points the close-ups
    need."""
    office_camera()
    sky([(0.03, 0.035, 0.05)] * 2)
    hole_face = BACK - 0.09
    left, top = miniature_point(GRID_LEFT, GRID_TOP)
    right, bottom = miniature_point(GRID_LEFT + 6 * TILE, GRID_TOP + 4 * TILE)
    hole_low, hole_high = at(left, bottom, y=hole_face), at(right, top, y=hole_face)
    hole = (hole_low.x, hole_high.x, hole_low.z, hole_high.z)
    door = (at(672, 400, y=BACK).x, at(798, 400, y=BACK).x)
    lock_plane = at(*DESK_LOCK_FOCUS, z=props.LOCK_HEIGHT)  # the keyhole, where the zoom goes
    desk_at = Vector((lock_plane.x, lock_plane.y - (props.tambour_point(0)[0] - 0.017), 0))

    with placed(seed="office floor"):
        house.floorboards(-3.2, 5.2, 1.0, 9.6)
    house.ceiling(-3.2, 5.2, 0.5, BACK + 0.2)
    with placed((0, BACK, 0), seed="back wall"):
        house.wall(JOG, door[0])
        house.doorway(*door)
        house.wall(door[1], 5.2)
        house.sconce(0.85, 2.02, 6)
    with placed((0, LEFT_BACK, 0), seed="wall behind the desk"):
        house.wall(-3.2, JOG)
        window(desk_at.x - 0.55, desk_at.x + 0.55, 1.42, 2.62)
        house.sconce(-2.45, 2.0, 5)
    with placed((JOG, 0, 0), 90, seed="corner"):
        house.wall(LEFT_BACK + 0.14, BACK)
    with placed((-3.2, 0, 0), 90, seed="left wall"):
        house.wall(0, LEFT_BACK)

    with placed(desk_at, seed="desk"):
        props.desk_body()
        props.banker_lamp((0.38, -0.22, props.BED + 0.5), 9)
        with placed(seed="lid") as lid:
            props.tambour(closed=True)
        with placed(seed="rolled") as rolled:
            props.tambour(closed=False)
        with placed((-0.08, -0.5, props.BED + 0.002), 24, scale=2.2, seed="matches") as matches:
            props.matches()
    light(desk_at + Vector((0.2, -1.3, 1.6)), 5, (1, 0.8, 0.55), 0.3, desk_at + Vector((0, -0.5, 0.8)))
    with placed(at(CHAIR_CENTRE[0], CHAIR_CENTRE[1] + 110, z=0), 20, seed="chair") as chair:
        props.desk_chair()
    centre_on_floor(chair, CHAIR_CENTRE)

    with placed((0.12, BACK, 0), seed="clock"):
        props.longcase_clock()
    with placed((0.9, BACK - 0.45, 0), seed="hall table"):
        house.round_table(0.22, 0.74)
        house.vase((0, 0, 0.74), 0.36)

    with placed((0, BACK, 0), seed="wall panel"):
        props.wall_housing(hole)
    # the wheel on the opening's axis, one unit of the close-up above its middle, as the puzzle centres it
    wheel_depth = 760 * (hole[1] - hole[0]) / (6 * TILE) + 0.045
    wheel_at = Vector(((hole[0] + hole[1]) / 2, BACK - 0.045, (hole[2] + hole[3]) / 2 + wheel_depth / 760))
    with placed(wheel_at, seed="wheel") as wheel:
        props.hand_wheel()
    with placed(wheel_at + Vector((0, -0.03, 0))) as handle_fitted:
        props.fitted_crank(HANDLE_FITTED)
    with placed(wheel_at + Vector((0, -0.03, 0))) as handle_turned:
        props.fitted_crank(HANDLE_TURNED)
    panel_centre = Vector(((hole[0] + hole[1]) / 2, BACK, (hole[2] + hole[3]) / 2))
    light(panel_centre + Vector((-0.3, -1.2, 0.6)), 3, (1, 0.8, 0.6), 0.2, panel_centre)

    # Wider than the screen's edge, so that slid aside at full size a strip of it still shows at the right.
    bookcase_left = at(826, 300, y=hole_face).x
    case_width = 1.32
    shelves = [0.8, 1.29, 1.74, 2.06]
    case_back = hole_face - 0.045  # clear of the housing's mouldings, which would show through its back
    with placed((bookcase_left, case_back, 0), seed="bookcase") as bookcase:
        props.office_bookcase(case_width, 2.36, 0.38, shelves, 1.29)
        with placed(seed="puzzle shelf's far end"):
            house.shelve_books(0.98, case_width - 0.05, 1.29)
    spine = case_back - 0.36
    close_eye = Vector(
        (
            bookcase_left + 0.055 + (512 - drawings.BOOKS[0][0] + drawings.BOOKS[0][1] / 2) / BOOK_SCALE,
            spine - BOOK_FOCAL / BOOK_SCALE,
            1.29 + (BOOK_FOOT - 384) / BOOK_SCALE,
        )
    )
    pushed, pulled = [], []
    for (centre, width, height, lean), colour in zip(drawings.BOOKS, BOOK_COLOURS):
        x = close_eye.x + (centre - 512) / BOOK_SCALE
        size = (width / BOOK_SCALE, height / BOOK_SCALE, 0.25)
        with placed(seed=f"book {centre}"):
            for out, tip, books in ((0, 0, pushed), (PULL_OUT, PULL_TIP, pulled)):
                with placed((x, spine - out, 1.29)) as made:
                    props.puzzle_book(*size, colour, lean, tip)
                books.append(made)
    with placed(seed="puzzle shelf's end") as shelf_end:
        end = close_eye.x + (drawings.BOOKS[-1][0] + drawings.BOOKS[-1][1] / 2 - 512) / BOOK_SCALE
        props.bookend((end + 0.012, spine + 0.15, 1.29))
        house.vase((end + 0.12, spine + 0.12, 1.29), 0.22, finish.china())
    bookcase.extend([made for group in [*pushed, shelf_end] for made in group])
    front = case_back - 0.38
    (face_left, face_top), (face_right, face_bottom) = (
        view.screen((bookcase_left + 0.01, front, 2.3)),
        view.screen((bookcase_left + case_width - 0.01, front, 0.02)),
    )
    light((bookcase_left + 0.5, BACK - 1.9, 2.9), 12, (1, 0.8, 0.6), 0.4, (bookcase_left + 0.45, BACK, 1.5))

    # the study, beyond the doorway: its wall, its door standing open, its globe, lamplit
    with placed((0, BACK + 3.3, 0), seed="study beyond"):
        house.wall(-1, 6)
        house.painting(2.7, 1.75, 0.7, 0.55, finish.landscape_canvas())
    with placed((door[0] + 0.012, BACK + 0.16, 0), 62, seed="study door"):
        house.door(door[1] - door[0] - 0.024, 2.14)
    with placed((door[1] + 0.25, BACK + 1.6, 0), 20, seed="study globe"):
        house.globe()
    house.ceiling(-1, 6, BACK + 0.14, BACK + 3.4)
    light(((door[0] + door[1]) / 2 + 0.5, BACK + 2.2, 2.5), 45, (1, 0.74, 0.45), 0.3)

    with placed((0.6, 3.6, 0), 0, scale=(0.85, 0.8, 1), seed="rug"):
        house.carpet()
    light((0.5, 1.2, 3.0), 40, (1, 0.76, 0.52), 1.8, (0.3, 4.8, 0.8))  # the room's soft overall lamplight
    light((2.0, 2.5, 3.0), 10, (1, 0.8, 0.6), 0.8, (2.5, BACK, 1.2))
    return SimpleNamespace(
        lid=lid,
        rolled=rolled,
        matches=matches,
        chair=chair,
        bookcase=bookcase,
        pushed=pushed,
        pulled=pulled,
        wheel=wheel,
        handle_fitted=handle_fitted,
        handle_turned=handle_turned,
        hole=hole,
        hole_face=hole_face,
        wheel_at=wheel_at,
        desk_at=desk_at,
        close_eye=close_eye,
        bookcase_face=(face_left, face_top, face_right, face_bottom),
    )


def window(x0, x1, z0, z1):
    """A sash window with the night outside, its curtains drawn back, in the wall plane y = 0."""
    wood = finish.mahogany()
    sheet(x0, x1, z0, z1, -0.004, props.night_window())
    frame(x0 - 0.1, x1 + 0.1, z0 - 0.06, z1 + 0.1, 0.0, 0.1, wood)
    for x in np.linspace(x0, x1, 4)[1:-1]:
        box(x - 0.015, x + 0.015, -0.03, -0.006, z0, z1, wood, 0.004)
    for z in np.linspace(z0, z1, 4)[1:-1]:
        box(x0, x1, -0.03, -0.006, z - 0.02, z + 0.02, wood, 0.004)
    box(x0 - 0.14, x1 + 0.14, -0.08, 0.1, z0 - 0.1, z0 - 0.05, wood, 0.008)  # the sill
    with placed((x0 - 0.5, 0, 0)):
        house.curtain(0, 0.42, z1 + 0.25)
    with placed((x1 + 0.5, 0, 0), scale=(-1, 1, 1)):
        house.curtain(0, 0.42, z1 + 0.25)
    light(((x0 + x1) / 2, -0.3, (z0 + z1) / 2), 6, (0.55, 0.68, 1), 0.9, ((x0 + x1) / 2 + 0.5, -3, 0.7))


def higher_shoot(room):
    """A shoot of the office drawn 1 / 0.85 larger, for the bookcase the game shows shrunk to 0.85 in
    place."""
    out = outputs.output_from_environment()
    return Shoot(
        room.name, room.samples, output=outputs.Output(out.root, out.scale / BOOKCASE_SCALE), **room.look
    )


@job
def room():
    """The office and its state pictures, from the room's camera."""
    model = build()
    office_camera()
    shoot = Shoot("house_office", samples=16, **ROOM_LOOK)
    states = [model.lid, model.matches, model.chair, model.bookcase, *model.pulled, model.handle_fitted,
              model.handle_turned]  # fmt: skip
    shoot.background("images/scenes/scene_house_office.jpg", hide=states)
    shoot.patch("images/items/item_matches.jpg", show=[model.matches], reach=8, tight=True)
    closed = shoot.patch(
        "images/objects/obj_house_office_desk_lid.jpg", show=[model.lid], hide=[model.rolled]
    )
    model.lid.show()  # the chair stands before the shut desk
    model.rolled.hide()
    _, place = props.centred_cutout(shoot, "images/objects/obj_house_office_chair.png", CHAIR_CENTRE,
                                    [model.chair], over=closed)  # fmt: skip
    model.lid.hide()
    model.rolled.show()
    shoot.place("images/objects/obj_house_office_chair.png", Rectangle.around(*place))
    for name, handle in [("placed", model.handle_fitted), ("turned", model.handle_turned)]:
        picture = f"images/objects/obj_house_office_wall_puzzle_handle_{name}.jpg"
        _, place = props.centred_patch(shoot, picture, HANDLE_CENTRE, show=[handle], reach=6)
        shoot.place(picture, Rectangle.around(*place))
    # the bookcase and its books, drawn larger, as the game shrinks them in place
    larger = higher_shoot(shoot)
    x0, y0, x1, y1 = view.bounds(model.bookcase, hidden_too=True)
    props.regional_base(larger, (x0 - 30, y0 - 30, x1 + 30, y1 + 30), hide=states)
    stood, place = props.centred_cutout(
        larger,
        "images/objects/obj_house_office_bookcase.png",
        BOOKCASE_CENTRE,
        [model.bookcase],
        solid=model.bookcase_face,
    )
    shoot.place("images/objects/obj_house_office_bookcase.png", Rectangle.around(*place))
    centre = (
        BOOKCASE_CENTRE[0] + PULLED_OFFSET[0] * BOOKCASE_SCALE,
        BOOKCASE_CENTRE[1] + PULLED_OFFSET[1] * BOOKCASE_SCALE,
    )
    for n, (book_in, book_out) in enumerate(zip(model.pushed, model.pulled), 1):
        picture = f"images/objects/obj_house_office_book_{n}_pulled.png"
        model.bookcase.show()
        _, place = props.centred_cutout(
            larger, picture, centre, [book_out], hide=[book_in], over=stood, reach=12
        )
        shoot.place(picture, Rectangle.around(*place))
    shoot.write_places()


def desk_lock_camera(model):
    """The lock from a little above and to the left, so that a key in it stands out towards the lower
    right."""
    keyhole = model.desk_at + Vector((0, props.tambour_point(0)[0] - 0.012 - 0.0052 * 1.5, props.LOCK_HEIGHT))
    eye = keyhole + Vector((-0.14, -0.4, 0.15))
    heading = keyhole - eye
    turn = -np.degrees(np.arctan2(heading.x, heading.y))
    pitch = np.degrees(np.arctan2(heading.z, np.hypot(heading.x, heading.y)))
    camera(eye, turn=turn, focal=760, horizon=LOCK_CENTRE[1], pitch=pitch)
    return keyhole


@job
def desk_lock():
    """The desk's lock close up, shut; the key in it, and turned."""
    model = build()
    keyhole = desk_lock_camera(model)
    with placed(keyhole + Vector((0, 0, 0.007)), scale=1.5, seed="key") as key_in:
        props.brass_key()
    with placed(keyhole + Vector((0, 0, 0.007)), scale=1.5, seed="key turned") as key_turned:
        props.brass_key(turned=True)
    light(keyhole + Vector((-0.3, -0.5, 0.3)), 1.2, (1, 0.82, 0.6), 0.5, keyhole)
    # The lamp's light raking down the slats from the upper right, and a glint on the engraved plate.
    light(keyhole + Vector((0.45, -0.25, 0.4)), 2.5, (1, 0.78, 0.52), 0.08, keyhole + Vector((-0.1, 0, 0)))
    light(keyhole + Vector((0.12, -0.3, 0.12)), 0.25, (1, 0.9, 0.75), 0.02, keyhole)
    shoot = Shoot("house_office_desk_lock", samples=16, exposure=1.25, vignette=0.35)
    hidden = [model.rolled, model.matches, model.chair, key_in, key_turned]
    shoot.background("images/scenes/scene_house_office_desk_lock.jpg", hide=hidden)
    layers = []
    for group in (key_in, key_turned):
        objects = list(group)
        layer, things, region, over = shoot._state([group], [], None, 30, objects)
        changed, _ = shoot._changed(layer, over, region)
        layers.append((layer, shoot._bounding(changed, region).union(things)))
    both = layers[0][1].union(layers[1][1])
    for (layer, _), n in zip(layers, (1, 2)):
        picture = f"images/objects/obj_house_office_desk_lock_key_{n}.jpg"
        place = props.keep_centred(shoot, picture, layer.picture, both, KEY_CENTRE)
        shoot.place(picture, Rectangle.around(*place))
    shoot.write_places()


@job
def bookcase_puzzle():
    """The shelf of eight books square on, all pushed in; each book pulled out, as a picture centred on the
    screen."""
    model = build()
    camera(model.close_eye, focal=BOOK_FOCAL, horizon=384)
    shelf = model.close_eye + Vector((0, BOOK_FOCAL / BOOK_SCALE, 0))
    light(
        shelf + Vector((0.35, -0.9, 0.55)), 6, (1, 0.82, 0.62), 0.3, shelf
    )  # from above right: pulled books cast shadows
    shoot = Shoot("house_office_bookcase_puzzle", samples=16, exposure=1.05)
    shoot.background(
        "images/scenes/scene_house_office_bookcase_puzzle.jpg", hide=[*model.pulled, model.chair]
    )
    for n, (book_in, book_out) in enumerate(zip(model.pushed, model.pulled), 1):
        picture = f"images/puzzles/house_office_bookcase/book_{n}.png"
        _, place = props.centred_cutout(shoot, picture, (512, 384), [book_out], hide=[book_in], reach=14)
        shoot.place(picture, Rectangle.around(*place))
    shoot.write_places()


def wall_camera(model):
    """The tiled panel square on, its opening exactly where the puzzle's grid of tiles lies."""
    x0, x1, z0, z1 = model.hole
    distance = 760 * (x1 - x0) / (6 * TILE)
    eye = Vector(((x0 + x1) / 2, model.hole_face - distance, (z0 + z1) / 2))
    return camera(eye, focal=760, horizon=GRID_TOP + 2 * TILE)


@job
def wall_puzzle():
    """The tiled panel close up: the cavity behind, its frame, the wheel and the fitted handle; and the
    tiles."""
    model = build()
    wall_camera(model)
    centre = Vector(model.wheel_at)
    light(
        centre + Vector((0, -0.9, 0.05)), 5, (1, 0.85, 0.68), 0.5, centre
    )  # from the front: turning shows nothing
    for made in model.handle_fitted:  # nor a shadow that would turn with the handle's picture
        made.visible_shadow = False
    shoot = Shoot("house_office_wall_puzzle", samples=16, exposure=1.3)
    for made in model.wheel:  # unseen, but still shading the cavity behind it, which does not turn
        made.visible_camera = False
    base = shoot.background(
        "images/scenes/scene_house_office_wall_puzzle.jpg",
        hide=[model.handle_fitted, model.handle_turned, model.bookcase, *model.pulled],
    )
    for made in model.wheel:
        made.visible_camera = True
    k = shoot.output.pixels_per_unit
    folder = "images/puzzles/house_office_wall/"
    front = np.dstack([base.picture, np.full(base.picture.shape[:2], 255, "u1")])
    x0, y0 = int(round(GRID_LEFT * k)), int(round(GRID_TOP * k))
    front[y0 : y0 + int(round(4 * TILE * k)), x0 : x0 + int(round(6 * TILE * k)), 3] = 0
    shoot.output.save(folder + "front.png", front)
    stood, place = props.centred_cutout(
        shoot, folder + "circle.png", WHEEL_CENTRE, [model.wheel], shadow=False
    )
    shoot.place(folder + "circle.png", Rectangle.around(*place))
    model.wheel.show()  # the handle is cut over the wheel it is fitted to
    _, place = props.centred_cutout(
        shoot, folder + "handle.png", WHEEL_CENTRE, [model.handle_fitted], over=stood, shadow=False
    )
    shoot.place(folder + "handle.png", Rectangle.around(*place))
    shoot.write_places()
    flat_pieces(shoot.output)


def flat_pieces(out):
    """The tiles, the empty slot and the two shadows, drawn flat."""
    k = out.pixels_per_unit
    folder = "images/puzzles/house_office_wall/"
    tile = int(round(TILE * k))
    lamplight = np.array([1.0, 0.93, 0.82]) * 0.92  # the panel's light, the same on every tile
    for n, face in enumerate(drawings.tile_faces(tile), 1):
        out.save(f"{folder}{n}.jpg", np.clip(face * lamplight, 0, 255).astype("u1"))
    out.save(folder + "missing_tile.jpg", drawings.empty_slot(tile))
    shadow = int(round(130 * k))
    out.save(folder + "tile_shadow.png", drawings.soft_shadow(shadow, shadow, int(8 * k), 0.65))
    margin = int(round(24 * k))
    width, height = int(round(6 * TILE * k)) + 2 * margin, int(round(4 * TILE * k)) + 2 * margin
    out.save(
        folder + "shadow.png",
        drawings.soft_shadow(
            width, height, int(22 * k), 0.8, hole=(margin, margin, width - margin, height - margin)
        ),
    )


@job
def items():
    """The satchel's thumbnails: the matches, the soap, and the two wall tiles."""
    from kit.items import THUMBNAIL_UNITS, BACKDROP, still_life

    with placed(seed="matches", scale=1.6) as box_of_matches:
        props.matches()
    still_life("images/item_thumbs/matches.jpg", box_of_matches, turn=-25, elevation=45)
    box_of_matches.hide()
    with placed() as bar:
        props.soap_bar()
    still_life("images/item_thumbs/clue_house_office_bookcase_soap.jpg", bar, turn=0, elevation=62, fill=0.95)
    out = outputs.output_from_environment()
    size = int(round(THUMBNAIL_UNITS * out.pixels_per_unit))
    faces = drawings.tile_faces(int(size * 0.7))
    y, x = np.mgrid[-1 : 1 : size * 1j, -1 : 1 : size * 1j]
    falloff = np.clip(np.hypot(x, y * 1.1 + 0.15) / 1.3, 0, 1)[..., None]
    backdrop = (np.array(BACKDROP[0]) * (1 - falloff) + np.array(BACKDROP[1]) * falloff) ** (1 / 2.2) * 255
    for item, slot in (("house_office_wall_tile_1", 13), ("house_office_wall_tile_2", 18)):
        picture = backdrop.copy()
        face = faces[slot - 1]
        left = (size - face.shape[0]) // 2
        picture[left + 4 : left + 4 + face.shape[0], left + 4 : left + 4 + face.shape[1]] *= 0.5  # its shadow
        picture[left : left + face.shape[0], left : left + face.shape[1]] = face
        out.save(f"images/item_thumbs/{item}.jpg", np.clip(picture, 0, 255).astype("u1"))


# The wall's two loose tiles as they lie elsewhere in the house, each lit as its room lights it: tile 13
# in the hallway bust's mouth, a patch over that close-up at the place it gives the tile; tile 18
# floating up the basement's glass pipe, a cut-out that stays inside the pipe's 98 units even turned by
# 30 degrees.
STATUE_TILE, STATUE_TILE_PLACE, STATUE_LIGHT = 13, (488, 374, 48, 48), (0.8, 0.68, 0.52)
PIPE_TILE, PIPE_LIGHT = 18, (0.72, 0.6, 0.46)


def loose_tile(out, slot, units, light):
    """The wall's tile in `slot`, its face `units` wide, out of the wall: RGBA with its edge and shadow."""
    size = int(round(units * out.pixels_per_unit))
    face = drawings.tile_faces(int(round(TILE * out.pixels_per_unit)))[slot - 1]
    face = np.asarray(Image.fromarray(face).resize((size, size), Image.LANCZOS))
    return drawings.loose_tile(face, light)


@job
def loose_tiles():
    """The item pictures of the two missing tiles, cut from the wall's own picture so each matches its
    slot."""
    out = outputs.output_from_environment()
    k = out.pixels_per_unit
    # in the bust's mouth: over the close-up's own picture of the hollow, centred in its place
    ground = out.path("images/scenes/scene_house_hallway_statue.jpg")
    if not ground.exists():
        raise FileNotFoundError(f"{ground}: render the hallway's statue close-up first")
    scene = np.asarray(Image.open(ground).convert("RGB"))
    left, top, width, height = (int(round(v * k)) for v in STATUE_TILE_PLACE)
    patch = scene[top : top + height, left : left + width].copy()
    tile = loose_tile(out, STATUE_TILE, 38, STATUE_LIGHT)
    tile[..., :3] = (
        tile[..., :3] * np.linspace(0.7, 1, tile.shape[0])[:, None, None]
    )  # the upper lip shades its top
    y, x = (height - tile.shape[0]) // 2, (width - tile.shape[1]) // 2
    under = patch[y : y + tile.shape[0], x : x + tile.shape[1]]
    hollow = np.clip(
        (110 - under.mean(axis=2)) / 50, 0, 1
    )  # the lips stand in front of it: it shows only in the dark
    tile[..., 3] = tile[..., 3] * hollow
    under[:] = drawings.over(under, tile)
    out.save("images/items/item_house_office_wall_tile_1.jpg", patch)
    # in the pipe: alone, padded to whole pixels of two units
    tile = loose_tile(out, PIPE_TILE, 52, PIPE_LIGHT)
    step = int(round(2 * k))
    side = -(-tile.shape[0] // step) * step
    padded = np.zeros((side, side, 4), "u1")
    y, x = (side - tile.shape[0]) // 2, (side - tile.shape[1]) // 2
    padded[y : y + tile.shape[0], x : x + tile.shape[1]] = tile
    out.save("images/items/item_house_office_wall_tile_2.png", padded)


@job
def soap():
    """The soap from the tub: its item picture (a cut-out seen from above) and the clue viewer's picture of
    it."""
    out = outputs.output_from_environment()
    with placed():
        props.soap_bar()
    large = from_above(out, 720)
    rows, columns = np.nonzero(large[..., 3] > 2)
    large = large[rows.min() : rows.max() + 1, columns.min() : columns.max() + 1]
    wide = int(round(150 * out.pixels_per_unit))
    item = Image.fromarray(large).resize(
        (wide, int(round(wide * large.shape[0] / large.shape[1]))), Image.LANCZOS
    )
    out.save("images/items/item_clue_house_office_bookcase_soap.png", np.asarray(item))
    # the clue viewer: the bar large, on the dark warm ground of the satchel's pictures
    from kit.items import BACKDROP

    width, height = int(round(1024 * out.pixels_per_unit)), int(round(768 * out.pixels_per_unit))
    y, x = np.mgrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    falloff = np.clip(np.hypot(x, y * 1.2) / 1.25, 0, 1)[..., None]
    ground = (np.array(BACKDROP[0]) * 1.4 * (1 - falloff) + np.array(BACKDROP[1]) * falloff) ** (1 / 2.2)
    bar = (
        np.asarray(
            Image.fromarray(large).resize(
                (int(width * 0.7), int(width * 0.7 * large.shape[0] / large.shape[1])), Image.LANCZOS
            )
        ).astype("f")
        / 255
    )
    top, left = (height - bar.shape[0]) // 2, (width - bar.shape[1]) // 2
    shadow = np.zeros((height, width), "f")
    shadow[top + 14 : top + 14 + bar.shape[0], left + 10 : left + 10 + bar.shape[1]] = bar[..., 3]
    shadow = (
        np.asarray(Image.fromarray((shadow * 255).astype("u1")).filter(ImageFilter.GaussianBlur(18))) / 255
    )
    picture = ground * (1 - 0.6 * shadow[..., None])
    region = picture[top : top + bar.shape[0], left : left + bar.shape[1]]
    region[:] = bar[..., :3] * bar[..., 3:] + region * (1 - bar[..., 3:])
    out.save(
        "images/clues/clue_house_office_bookcase_soap.jpg", (np.clip(picture, 0, 1) * 255 + 0.5).astype("u1")
    )


def from_above(out, units):
    """The soap alone seen from above, a little from the front, on a transparent ground: RGBA, `units`
    wide."""
    import os
    import tempfile

    import bpy

    from kit import lights, world

    scene = world.scene()
    lens = bpy.data.cameras.new("from above")
    lens.type = "ORTHO"
    lens.ortho_scale = 0.112
    holder = bpy.data.objects.new("from above", lens)
    scene.collection.objects.link(holder)
    holder.location = (0, -0.035, 0.3)
    holder.rotation_euler = (np.radians(7), 0, 0)
    scene.camera = holder
    lights.light(
        (-0.3, 0.05, 0.16), 1.6, (1, 0.9, 0.78), 0.05, (0, 0, 0)
    )  # low from the left: the cuts shade
    lights.light((0.25, -0.15, 0.3), 0.35, (0.8, 0.85, 1), 0.15, (0, 0, 0))
    lights.sky([(0.08, 0.07, 0.06), (0.12, 0.1, 0.09)])
    pixels = int(round(units * out.pixels_per_unit))
    render = scene.render
    render.engine = "CYCLES"
    render.resolution_x, render.resolution_y = pixels, int(pixels * 0.75)
    render.resolution_percentage = 100
    render.film_transparent = True
    render.threads_mode = "FIXED"
    render.threads = int(os.environ.get("ART_THREADS", "4"))
    scene.cycles.samples = 48
    scene.cycles.use_denoising = False
    scene.use_nodes = False
    render.image_settings.file_format = "PNG"
    render.image_settings.color_mode = "RGBA"
    with tempfile.TemporaryDirectory() as folder:
        render.filepath = os.path.join(folder, "soap.png")
        bpy.ops.render.render(write_still=True)
        return np.asarray(Image.open(render.filepath).convert("RGBA"))
