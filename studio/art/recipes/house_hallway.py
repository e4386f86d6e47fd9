"""The hallway and its two close-ups: one model, three cameras.

A tiled hall papered in ochre stripes: the library through the doorway on the left, the staircase rising on
the right to a stained-glass window, a carved bust of a bearded scholar on a column, and beside it the old
green plank door to the cellar, jammed ajar by firewood wedged behind it. The hat on the bust, its dropping
jaw, the tile in its mouth, the mirror and firewood seen through the door's gap and the door standing open are
pictures of their own.
"""

from types import SimpleNamespace

import numpy as np
from mathutils import Vector

from kit import materials as finish
from kit import patterns, view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import house
from kit.props import library_hallway as props
from kit.props import upstairs
from kit.recipe import job
from kit import world
from kit.shapes import box, frame, lathe, sheet, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the zoom points of the two close-ups, and how far its pictures move.
STATUE_FOCUS = (540, 308)
BACK_DOOR_FOCUS = (644, 405)
MIRROR_SLIDE = (-80, 50)  # the mirror and firewood move this far into the gap once the mirror is placed
MOUTH_DROP = 30  # the jaw drops this far to show the tile

BACK = 3.7  # the back wall, from the eye
LEFT, RIGHT = -2.0, 2.4  # the side walls
STAIR_INNER = 1.42  # the staircase runs from here to the right wall
DOOR_WIDTH, DOOR_HEIGHT = 0.82, 2.05
AJAR, OPEN = -25, -78  # the door's turn about its hinge: jammed a hand's breadth open, then swung in
STATUE_DEPTH = 3.15
MOUTH_Z = 0.4  # the bust's mouth above its base


def hallway_camera():
    return camera((0, 0, 1.5), turn=0, focal=600, horizon=340)


def stained_glass(size=256):
    """A window of coloured quarries in lead cames, round a rising sun: lit from behind."""
    y, x = np.mgrid[0 : 1 : size * 2j, 0 : 1 : size * 1j]
    rng = np.random.default_rng(8)
    cells = (np.floor(x * 5) + np.floor(y * 10) * 7).astype(int)
    palette = np.array(
        [(0.5, 0.12, 0.06), (0.1, 0.25, 0.5), (0.6, 0.45, 0.1), (0.15, 0.4, 0.2), (0.55, 0.5, 0.35)]
    )
    colour = palette[rng.integers(0, len(palette), 200)[cells % 200]]
    sun = np.hypot(x - 0.5, y - 0.62) < 0.22
    colour = np.where(sun[..., None], np.array((0.95, 0.7, 0.25)), colour)
    rays = (np.abs(((np.arctan2(y - 0.62, x - 0.5) / np.pi * 8) % 1) - 0.5) < 0.08) & (y < 0.62) & ~sun
    colour = np.where(rays[..., None], np.array((0.9, 0.78, 0.4)), colour)
    lead = (
        (np.abs((x * 5) % 1 - 0.5) > 0.46)
        | (np.abs((y * 10) % 1 - 0.5) > 0.46)
        | (np.abs(np.hypot(x - 0.5, y - 0.62) - 0.22) < 0.008)
    )
    return np.where(lead[..., None], 0.01, colour)


def build():
    """The whole model; returns the groups that change with the game's states."""
    hallway_camera()
    sky([(0.03, 0.025, 0.02)] * 2)
    paper = props.hall_paper()
    door_centre = at(*BACK_DOOR_FOCUS, y=BACK)
    door_x0 = door_centre.x - DOOR_WIDTH / 2
    door_x1 = door_centre.x + DOOR_WIDTH / 2

    with placed(seed="hall floor"):
        house.tiled_floor(LEFT - 0.1, RIGHT + 0.1, -1, BACK + 0.15, 0.32)
    house.ceiling(LEFT - 0.1, STAIR_INNER - 0.05, -1, BACK + 0.2, 3.2)
    with placed((0, BACK, 0), seed="hall back wall"):
        house.wall(LEFT, door_x0 - 0.02, paper=paper)
        house.doorway(door_x0 - 0.02, door_x1 + 0.02, DOOR_HEIGHT + 0.03, paper=paper)
        house.wall(door_x1 + 0.02, STAIR_INNER + 0.06, paper=paper)
        house.painting(-0.62, 1.75, 0.6, 0.5, finish.landscape_canvas(), 0.08)
    # The door, jammed a hand's breadth open; and the same door swung in, for the state where it stands open.
    with placed((door_x1, BACK + 0.03, 0), AJAR, seed="back door") as door_ajar:
        with placed((-DOOR_WIDTH, 0, 0)):
            props.plank_door(DOOR_WIDTH, DOOR_HEIGHT)
    with placed((door_x1, BACK + 0.03, 0), OPEN, seed="back door") as door_open:
        with placed((-DOOR_WIDTH, 0, 0)):
            props.plank_door(DOOR_WIDTH, DOOR_HEIGHT)
    # Beyond it, the cellar's head: a stone landing and steps going down into the dark between the basement's
    # brick walls.
    with placed(seed="cellar head") as cellar:
        brick = upstairs.cellar_brick()
        stone = finish.surface([(0.08, 0.075, 0.07), (0.2, 0.19, 0.17)], 0.85, 6, 4, 0.004)
        box(door_x0 - 0.4, door_x1 + 0.4, BACK + 0.14, BACK + 1.0, -0.06, 0, stone)
        for i in range(8):
            box(
                door_x0 - 0.1,
                door_x1 + 0.1,
                BACK + 1.0 + i * 0.26,
                BACK + 1.3 + i * 0.26,
                -0.2 * (i + 1) - 0.06,
                -0.2 * (i + 1),
                stone,
                0.01,
            )
        box(door_x0 - 0.45, door_x0 - 0.35, BACK + 0.14, BACK + 3.5, -2, 2.2, brick)
        box(door_x1 + 0.35, door_x1 + 0.45, BACK + 0.14, BACK + 3.5, -2, 2.2, brick)
        box(door_x0 - 0.45, door_x1 + 0.45, BACK + 3.2, BACK + 3.3, -2, 2.2, brick)
        box(door_x0 - 0.45, door_x1 + 0.45, BACK + 0.14, BACK + 3.5, 2.15, 2.25, brick)
    light((door_centre.x, BACK + 2.4, -0.6), 6, (1, 0.7, 0.4), 0.1)
    light(
        (door_centre.x + 0.2, BACK + 1.3, 0.9), 5, (1, 0.7, 0.4), 0.1
    )  # the first steps down catch a little light
    light((door_x0 - 0.2, BACK + 0.55, 1.3), 2.5, (1, 0.72, 0.45), 0.1)  # a glimmer behind the gap
    # The firewood wedged behind the door, and the mirror that shows it: where they end up in the gap.
    gap = Vector((door_x0 + 0.03, BACK + 0.14, 0))
    with placed(gap + Vector((0.0, 0.04, 0.9)), 195, roll=72, seed="firewood") as firewood:
        house.log(0.3, 0.055)
    with placed(gap + Vector((0.0, 0.0, 0.62)), 80, tilt=80, scale=0.8, seed="mirror") as mirror:
        props.hand_mirror()
    # In the hallway the mirror shows lying at the door's foot, where it was slid in.
    with placed((door_x0 + 0.12, BACK - 0.12, 0.003), -30, seed="mirror") as mirror_on_floor:
        props.hand_mirror()

    with placed((LEFT, 0, 0), 90, seed="hall left wall"):
        house.wall(-1, 2.3, paper=paper)
        house.doorway(2.3, 3.25, 2.2, paper=paper)
        house.wall(3.25, BACK + 0.1, paper=paper)
        house.sconce(1.5, 2.0, 6)
    with placed((LEFT - 1.4, 0, 0), 90, seed="library beyond"):  # claret paper and shelves of the library
        house.wall(1, BACK + 3, paper=finish.claret_paper())
        with placed((3.6, 0, 0), seed="library case beyond"):
            house.bookcase(1.6)
    light((LEFT - 0.7, 3.6, 2.1), 45, (1, 0.72, 0.42), 0.2)
    house.ceiling(LEFT - 1.6, LEFT, 1, BACK + 3, 3.2)
    with placed((RIGHT, 0, 0), -90, seed="hall right wall"):
        house.wall(-BACK - 2.6, 1, 5.5, paper=paper)
    # The staircase on the right, rising away to a landing under a stained-glass window.
    with placed((RIGHT, 1.5, 0), scale=(-1, 1, 1), seed="staircase") as stairs:
        house.staircase(14, 0.19, 0.26, RIGHT - STAIR_INNER)
    top = 1.5 + 14 * 0.26
    box(STAIR_INNER, RIGHT, top, BACK + 2.4, 14 * 0.19 - 0.1, 14 * 0.19, finish.mahogany())
    with placed((0, BACK + 2.4, 0), seed="stair window wall"):
        house.wall(STAIR_INNER - 0.1, RIGHT + 0.1, 5.5, paper=paper, dado=False)
        window = finish.surface(picture=stained_glass(), emit=2.2, roughness=0.4)
        sheet(STAIR_INNER + 0.2, RIGHT - 0.2, 3.0, 4.3, -0.01, window)
        frame(STAIR_INNER + 0.16, RIGHT - 0.16, 2.96, 4.34, -0.01, 0.05, finish.mahogany())
    light((1.9, BACK + 1.6, 3.6), 25, (1, 0.8, 0.55), 0.6, (1.9, BACK, 2.4))
    with placed((STAIR_INNER - 0.06, BACK - 0.2, 0), -90, seed="stair side wall"):
        house.wall(-0.2, 0, paper=paper)
    for i in range(14):  # the panelled side under the flight
        y, z = 1.5 + i * 0.26, i * 0.19
        box(STAIR_INNER + 0.01, RIGHT, y, y + 0.265, 0, z + 0.01, finish.mahogany(), 0.004, (0.8, 0.8, 0.8))
    with placed((RIGHT, 0, 0), -90, seed="stair painting"):
        house.painting(-3.2, 2.6, 0.7, 0.55, finish.seascape_canvas(), 0.08)
    # Newel post at the foot of the stairs.
    lathe(house.BALUSTER, finish.mahogany(), (STAIR_INNER + 0.05, 1.45, 0), (0.7, 0.7, 1.25), 16)
    with placed((STAIR_INNER + 0.05, 1.45, 1.25)):
        house.vase((0, 0, 0), 0.14, finish.brass())

    # The bust on its column, its mouth where the close-up's zoom goes.
    head = at(*STATUE_FOCUS, y=STATUE_DEPTH)
    base = head - Vector((0, 0, 0.5))
    with placed((base.x, base.y, 0), seed="column"):
        top = base.z - 0.42  # the bust's socle stands on the column
        lathe(
            [
                0.2,
                0,
                0.2,
                0.08,
                0.15,
                0.12,
                0.12,
                0.2,
                0.12,
                top - 0.12,
                0.16,
                top - 0.06,
                0.2,
                top - 0.03,
                0.2,
                top,
                0,
                top,
            ],
            finish.marble(),
            sides=48,
            flutes=(20, 0.04),
        )
    with placed(base, seed="bust") as bust:
        props.bust()
    with placed(base, seed="jaw") as jaw:
        props.bust_jaw()
    with placed(base + Vector((0, -0.132, MOUTH_Z + 0.003)), scale=0.75, seed="tile") as tile:
        wall_tile()
    with placed(base + Vector((0, 0.01, 0.585)), seed="hat") as hat:
        props.top_hat()
    light(base + Vector((-0.5, -1.1, 0.9)), 2.5, (1, 0.85, 0.65), 0.15)  # catches the bust's face

    # A hall stand and a long-case clock give the left of the hall its depth.
    with placed((LEFT + 0.45, BACK - 0.17, 0), seed="hall clock"):
        long_case_clock()
    with placed((-0.9, BACK - 0.28, 0), seed="hall chair"):
        hall_chair()
    with placed((0.05, 1.9, 0), 90, seed="hall rug"):
        house.carpet(0.7, 0.45)
    # A lantern hanging from the ceiling, and the hall's general light.
    with placed((0.1, 2.0, 2.45), seed="lantern"):
        lantern()
    light((0.1, 2.0, 2.3), 40, (1, 0.72, 0.42), 0.12)
    light((0, 0.4, 2.9), 45, (1, 0.76, 0.52), 1.6, (0, 3.6, 0.6))
    light(
        door_centre + Vector((-0.3, -1.6, 0.2)), 9, (1, 0.8, 0.6), 0.4, door_centre
    )  # on the door's latch side
    light(
        door_centre + Vector((0.9, -0.7, 0.9)), 4, (1, 0.75, 0.5), 0.3, door_centre
    )  # the lantern's light on its iron
    return SimpleNamespace(
        door_ajar=door_ajar,
        door_open=door_open,
        firewood=firewood,
        mirror=mirror,
        mirror_on_floor=mirror_on_floor,
        cellar=cellar,
        bust=bust,
        jaw=jaw,
        tile=tile,
        hat=hat,
        stairs=stairs,
        base=base,
        gap=gap,
        door=(door_x0, door_x1),
    )


def wall_tile():
    """A glazed wall tile of the office's set, green with a gold figure, about 0.08 square; faces -y."""
    glaze = finish.surface(
        picture=patterns.blend((0.015, 0.08, 0.07), (0.55, 0.42, 0.2), patterns.damask(256)), roughness=0.15
    )
    box(-0.04, 0.04, 0, 0.012, -0.04, 0.04, finish.plaster(), 0.003)
    sheet(-0.037, 0.037, -0.037, 0.037, -0.0005, glaze)


def long_case_clock():
    """A mahogany long-case clock with a brass face."""
    wood = finish.mahogany()
    box(-0.25, 0.25, -0.14, 0.14, 0, 0.35, wood, 0.01)
    box(-0.19, 0.19, -0.11, 0.11, 0.35, 1.55, wood, 0.01)
    house.panel(-0.13, 0.13, 0.55, 1.35, -0.11, wood)
    box(-0.24, 0.24, -0.14, 0.14, 1.55, 2.05, wood, 0.01)
    box(-0.26, 0.26, -0.16, 0.16, 2.05, 2.12, wood, 0.01)
    with placed((0, -0.145, 1.8)):
        props.disc(0.16, finish.surface(picture=props.clock_face_picture(512), roughness=0.35))
    with placed((0, -0.15, 1.8)):
        lathe([0.18, 0, 0.18, 0.01, 0.16, 0.012], finish.brass(), tilt=90, sides=48)


def hall_chair():
    """A carved hall chair with a tall back."""
    wood = finish.mahogany()
    box(-0.23, 0.23, -0.22, 0.22, 0.42, 0.47, wood, 0.01)
    for x in (-0.2, 0.2):
        for y in (-0.19, 0.19):
            lathe(house.BALUSTER, wood, (x, y, 0), (0.3, 0.3, 0.43), 12)
        box(x - 0.025, x + 0.025, 0.17, 0.22, 0.45, 1.2, wood, 0.008)
    house.panel(-0.18, 0.18, 0.6, 1.15, 0.17, wood)
    box(-0.24, 0.24, 0.16, 0.23, 1.15, 1.22, wood, 0.01)


def lantern():
    """A brass hall lantern with glass sides and a lamp inside, on a chain."""
    brass = finish.brass()
    glow = finish.surface((1, 0.7, 0.35), emit=4)
    for x in (-0.13, 0.13):
        for y in (-0.13, 0.13):
            box(x - 0.01, x + 0.01, y - 0.01, y + 0.01, -0.35, 0, brass, 0.003)
    box(-0.15, 0.15, -0.15, 0.15, -0.38, -0.35, brass, 0.005)
    lathe([0.16, 0, 0.02, 0.12, 0, 0.13], brass, sides=4)
    made = lathe([0.03, -0.28, 0.05, -0.2, 0.03, -0.1, 0, -0.08], glow, sides=16)
    made.visible_shadow = False
    tube([(0, 0, 0.12), (0, 0, 0.8)], 0.008, brass, 0)


def statue_camera(base):
    """Face to face with the bust, its mouth a little below the middle, room above its crown for the hat."""
    mouth = base + Vector((0, -0.12, MOUTH_Z))
    eye = mouth + Vector((0, -1.0, 0.12))
    return camera(eye, turn=0, focal=760, horizon=309)


def back_door_camera(gap):
    """Close to the latch side of the jammed door, the gap a little left of the middle."""
    eye = Vector((gap.x + 0.42, BACK - 0.9, 1.05))
    return camera(eye, turn=18, focal=760, horizon=266)


@job
def room():
    """The hallway and its state patches: the door standing open, the mirror at the door, the hat on the
    bust."""
    model = build()
    hallway_camera()
    shoot = Shoot("house_hallway", samples=16, exposure=1.6)
    states = [model.door_open, model.firewood, model.mirror, model.mirror_on_floor, model.hat, model.tile]
    shoot.background("images/scenes/scene_house_hallway.jpg", hide=states)
    shoot.patch(
        "images/objects/obj_house_hallway_back_door_open.jpg", show=[model.door_open], hide=[model.door_ajar]
    )
    model.door_open.hide()
    model.door_ajar.show()
    shoot.patch("images/objects/obj_house_hallway_mirror.jpg", show=[model.mirror_on_floor], reach=16)
    model.mirror_on_floor.hide()
    shoot.patch("images/objects/obj_house_hallway_hat_placed.jpg", show=[model.hat], reach=20)
    shoot.box("statue", model.bust)
    shoot.box("backDoor", model.door_ajar)
    x0, y0, x1, y1 = view.bounds(model.stairs)
    middle = (y0 + y1) / 2
    shoot.box("stairs", (max(x0, 700), y0, view.CONTENT_WIDTH, middle))
    shoot.box("stairsLower", (max(x0, 760), middle, view.CONTENT_WIDTH, min(y1, 700)))
    lintel = screen((LEFT, 2.3, 2.3))
    threshold = screen((LEFT, 2.3, 0))
    shoot.box("leftEdge", (0, lintel[1], max(120, lintel[0]), threshold[1]))
    shoot.write_places()


@job
def back_door():
    """The back door close up: the gap, what the mirror brings into it, and the door's front over them."""
    model = build()
    back_door_camera(model.gap)
    # Close to, the hall lamp rakes across the planks from the latch side and the cellar's lamp glows in the
    # gap, so that the gap reads as a way through with something in it.
    door_x0, door_x1 = model.door
    light((door_x0 - 0.35, BACK - 0.25, 2.1), 14, (1, 0.76, 0.5), 0.1, (door_x1, BACK - 0.3, 0.8))
    light((door_x0 + 0.15, BACK + 1.3, 0.3), 12, (1, 0.66, 0.36), 0.15)
    shoot = Shoot("house_hallway_back_door", samples=16, exposure=1.6, vignette=0.35)
    shoot.background(
        "images/scenes/scene_house_hallway_back_door.jpg",
        hide=[model.door_open, model.firewood, model.mirror, model.mirror_on_floor, model.hat, model.tile],
    )
    # What slides into the gap is drawn whole, the door seen through, so that it can move behind the door's
    # front.
    props.unseen([model.door_ajar])
    away = (-MIRROR_SLIDE[0], -MIRROR_SLIDE[1])
    props.clean_cutout(
        shoot, "images/objects/obj_house_hallway_back_door_mirror.png", [model.mirror], offset=away
    )
    model.mirror.hide()
    props.clean_cutout(shoot, "images/items/item_firewood_1.png", [model.firewood], offset=away)
    model.firewood.hide()
    props.unseen([model.door_ajar], True)
    behind_the_gap = [made for made in model.cellar]
    front = [
        made
        for made in world.all_made()
        if made.type == "MESH" and not made.hide_render and made not in behind_the_gap
    ]
    shoot.foreground("images/objects/obj_house_hallway_back_door_mirror_mask.png", front)
    props.full_frame(shoot, "images/objects/obj_house_hallway_back_door_mirror_mask.png")
    # A large square over the door's middle that covers the gap, and the firewood once it has come into it.
    x0, y0, x1, y1 = view.bounds(model.door_ajar)
    firewood = shoot.pictures["images/items/item_firewood_1.png"]
    left = min(max(x0, 200), firewood[0] + MIRROR_SLIDE[0])
    shoot.box("door", (left, max(y0, 90), min(x1, 824), min(y1, 560)))
    shoot.write_places()


@job
def statue():
    """The bust close up: the hollow of its mouth, the tile in it, the jaw over them, the hat and its
    shadow."""
    model = build()
    statue_camera(model.base)
    shoot = Shoot("house_hallway_statue", samples=16, exposure=1.4)
    shoot.background(
        "images/scenes/scene_house_hallway_statue.jpg",
        hide=[
            model.door_open,
            model.firewood,
            model.mirror,
            model.mirror_on_floor,
            model.hat,
            model.jaw,
            model.tile,
        ],
    )
    shoot.patch("images/items/item_house_office_wall_tile_1.jpg", show=[model.tile], reach=4, tight=True)
    model.tile.hide()
    mouth = "images/objects/obj_house_hallway_statue_mouth.png"
    props.clean_cutout(shoot, mouth, [model.jaw])
    model.jaw.hide()
    props.unseen([model.hat])
    shadow = "images/objects/obj_house_hallway_statue_hat_shadow.jpg"
    shoot.patch(shadow, show=[model.hat], reach=30)
    props.crop_above(shoot, shadow, shoot.pictures[mouth][1])  # drawn over the jaw, it must stop above it
    props.unseen([model.hat], True)
    props.clean_cutout(shoot, "images/objects/obj_house_hallway_statue_hat.png", [model.hat])
    shoot.box("statue", model.bust)
    shoot.write_places()


@job
def items():
    """The satchel's thumbnails of the firewood and the tile: the same props, alone."""
    from kit.items import still_life

    with placed(seed="firewood") as firewood:
        house.log(0.3, 0.055)
    still_life("images/item_thumbs/firewood_1.jpg", firewood, turn=-55, elevation=30)
    for made in firewood:
        made.hide_render = True
    with placed(seed="tile") as tile:
        wall_tile()
    still_life("images/item_thumbs/house_office_wall_tile_1.jpg", tile, turn=-15, elevation=30)
