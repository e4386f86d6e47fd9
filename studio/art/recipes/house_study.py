"""The study: a lamplit Victorian room with a marble fireplace under a painting of the lighthouse, the office
through the door on the left and the library through the doorway on the right; and its fireplace close-up.

Fire states are patches stacked in the fireplace: firewood, then the wood box over it, and the metal
handle in the ashes once the box has burnt. The carafe waits on the lamp table.
"""

from types import SimpleNamespace

import numpy as np
from mathutils import Vector
from PIL import Image

from kit import materials as finish
from kit import sheets, view
from kit.lights import light, sky
from kit.output import Shoot
from kit.places import Rectangle
from kit.props import house
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the fireplace zooms into its close-up about this point.
FIREPLACE_FOCUS = (580, 480)
# The flames' animation frames are 100 by 180 units and stand on the firewood.
FLAME_FRAME = (100, 180)
FLAME_FRAMES = 15
ROOM_LOOK = dict(exposure=1.7)
# In the close-up, where the middle of the grate's bed lies: everything to take must be above y 510.
GRATE_ON_SCREEN = (512, 440)


def study_camera():
    return camera((0, 0, 1.5), turn=10, focal=760, horizon=335)


def fireplace_camera(opening):
    """The chimneypiece from a step away, slightly from the right, the grate's bed at GRATE_ON_SCREEN above
    the open satchel."""
    grate = opening + Vector((0, 0.12, 0.235 - 0.475))
    eye = grate + Vector((0.28, -2.25, 0.72))
    camera(eye, turn=7, focal=600)
    x, y = screen(grate)
    eye += Vector((-(GRATE_ON_SCREEN[0] - x) * 2.25 / 600, 0, 0))
    camera(eye, turn=7, focal=600)
    _, y = screen(grate)
    return camera(eye, turn=7, focal=600, horizon=384 + GRATE_ON_SCREEN[1] - y)


def build():
    """The whole model; returns the groups that change with the game's states."""
    study_camera()
    sky([(0.05, 0.04, 0.03)] * 2)
    opening = at(*FIREPLACE_FOCUS, z=0.475)  # the middle of the fireplace opening
    x, back = opening.x, opening.y + 0.42  # fireplace centre; the back wall's plane
    left, right, front = -2.75, 2.9, -1
    doorway = (x + 1.98, x + 2.98)  # to the library, in the back wall

    with placed(seed="study floor"):
        house.floorboards(-4.6, right + 3, -0.5, back + 4)
    house.ceiling(-4.6, right + 0.2, front, back + 2, 3.2)
    with placed((0, front, 0), seed="wall behind"):
        house.wall(left, right)
    with placed((0, back, 0), seed="back wall"):
        house.wall(left, x - 0.95)
        house.wall(x + 0.95, doorway[0])
        house.doorway(*doorway)
        house.wall(doorway[1], right)
    with placed((left + 0.04, back, 0), seed="left bookcase"):
        house.bookcase(x - 0.99 - left)
        house.vase((0.4, -0.2, 2.66), 0.3, finish.brass())
    with placed((x + 0.96, back, 0), seed="right bookcase"):
        house.bookcase(doorway[0] - 0.2 - x - 0.96)
        house.book_stack((0.45, -0.25, 2.66), 2)

    with placed((x, opening.y, 0), seed="fireplace"):
        grate_front = house.fireplace()
        house.mantel_garniture()
        with placed((0, 0.03, 0)):
            house.wall(-0.95, 0.95, bottom=1.05)
            house.painting(0, 2.17, 1.25, 0.88, finish.seascape_canvas(), moulding=0.11)
        for side in (-1, 1):  # the chimney breast's sides
            box(side * 0.6, side * 0.95, 0.031, 0.45, 0, 1.05, finish.mahogany())
            box(side * 0.8, side * 0.949, 0.17, 0.45, 1.05, 3.2, finish.damask_paper())
        with placed(seed="firewood") as firewood:
            house.firewood()
        with placed((0.01, 0.02, 0.235), 8, seed="wood box") as wood_box:
            house.wooden_box()
        with placed(seed="ashes") as ashes:
            house.ashes()
        with placed((-0.17, 0.03, 0.25), -12, scale=1.3, seed="handle") as handle:
            house.crank_handle()
        with placed((1.0, -0.3, 0)):
            house.fire_irons()
        with placed((-1.02, -0.3, 0), seed="scuttle"):
            house.coal_scuttle()

    door_near, door_far = at(72, 400, x=left).y, at(190, 400, x=left).y
    with placed((left, 0, 0), 90, seed="left wall"):
        house.wall(front, door_near)
        house.wall(door_far, back + 0.14)
        house.doorway(door_near, door_far, 2.28)
        house.sconce(door_near - 0.4, 2.2, 5)
        house.painting(door_far + 0.55, 1.8, 0.44, 0.4, moulding=0.05)
        with placed((0, 1.5, 0), seed="office"):  # the office, seen through the door
            house.wall(front, back + 2)
            house.painting(door_far + 1.9, 1.75, 0.7, 0.75)
            with placed((door_far + 1.5, -0.35, 0)):
                house.round_table(0.25, 0.75)
                house.vase((0, 0, 0.75), 0.4)
        light((door_far + 1.5, 0.6, 2.3), 42, (1, 0.78, 0.5), 0.12)
        leaf = door_far - door_near - 0.024
        with placed((door_far - 0.012, 0, 0), 180 + 62) as door_open:
            house.door(leaf, 2.14)
        with placed((door_far - 0.012, 0.05, 0), 180) as door_shut:
            house.door(leaf, 2.14)
    with placed((right, back, 0), -90, seed="right wall"):
        house.wall(0, back - front)

    with placed((doorway[0] - 0.6, back + 2.6, 0), seed="library"):  # seen through the doorway
        house.wall(-1, 5, paper=finish.claret_paper())
        with placed((0.3, 0, 0)):
            house.bookcase(3.2)
        house.painting(3.9, 1.8, 0.6, 0.7)
    with placed((doorway[0] - 0.3, back + 0.15, 0), -90, seed="library side"):
        house.wall(-2.6, 0, paper=finish.claret_paper())
    light((doorway[0] + 1.2, back + 1.6, 2.4), 40, (1, 0.72, 0.42), 0.3)
    with placed((doorway[0] + 0.75, back + 1.7, 0), seed="library table"):
        house.round_table(0.3)
        house.table_lamp((0.05, 0.05, 0.76), 10)

    with placed((x, 3.35, 0), seed="rug"):
        house.carpet()
    with placed(at(372, 622, z=0), 42, seed="armchair"):
        house.armchair()
    with placed(at(45, 745, z=0), -20, seed="globe"):
        house.globe()
    table = at(785, 472, z=0.76)
    with placed(table - Vector((0, 0, 0.76)), seed="lamp table"):
        house.round_table(0.33)
    with placed(seed="lamp"):
        house.table_lamp(table + Vector((0.16, 0.12, 0)), 18)
    with placed(seed="book pile"):
        house.book_stack(table + Vector((0.1, -0.12, 0)), 2, 25)
    house.tray(table + Vector((-0.1, -0.06, 0)), 0.14)
    with placed(table + Vector((-0.1, -0.06, 0.006)), scale=1.25, seed="carafe") as carafe:
        house.carafe((0, 0, 0))
    light(
        table + Vector((-0.45, -0.6, 0.5)), 3, (1, 0.85, 0.65), 0.1
    )  # a glint on the carafe, to draw the eye
    # Lamplight spilling into the grate, so what is laid or left there can be seen.
    light(opening + Vector((0.1, -0.9, 0.1)), 8, (1, 0.75, 0.5), 0.2, opening + Vector((0, 0.2, -0.25)))

    writing_table = at(930, 810, z=0) + Vector(
        (0.25, 0, 0)
    )  # in the foreground, for depth; nothing on it to take
    with placed(writing_table, seed="writing table"):
        house.round_table(0.5)
        house.book_stack((0.12, 0.05, 0.76), 3, -30)
        house.papers((-0.2, -0.15, 0.761), 3, 20)
    light((-0.6, 1.6, 3), 45, (1, 0.76, 0.52), 1.6, (-0.6, 4.2, 0.6))  # the room's soft overall lamplight
    light((x + 0.2, back - 2.6, 2.9), 25, (1, 0.8, 0.6), 0.8, (x, back, 1.6))  # on the chimney breast
    return SimpleNamespace(
        opening=opening, door_open=door_open, door_shut=door_shut, carafe=carafe, firewood=firewood,
        wood_box=wood_box, ashes=ashes, handle=handle, grate_front=grate_front, doorway=doorway, back=back,
    )  # fmt: skip


def opening_outline(opening):
    """The fireplace opening's outline on screen: its arch and jambs in the opening's plane."""
    arch = [(-0.36 * np.cos(a), 0.66 + 0.24 * np.sin(a)) for a in np.linspace(0, np.pi, 25)]
    return [screen(opening + Vector((dx, 0, z - 0.475))) for dx, z in [(-0.36, 0.05)] + arch + [(0.36, 0.05)]]


def flames(shoot, opening, grate_front):
    """The flames' sheet, standing on the firewood, hidden outside the opening and behind the grate's bars and
    fender."""
    k = shoot.output.pixels_per_unit
    foot = screen(opening + Vector((0, 0.1, 0.26 - 0.475)))
    left, top = round(foot[0] - FLAME_FRAME[0] / 2), round(foot[1] + 6 - FLAME_FRAME[1])
    width, height = round(FLAME_FRAME[0] * k), round(FLAME_FRAME[1] * k)
    outline = [((sx - left) * k, (sy - top) * k) for sx, sy in opening_outline(opening)]
    inside = sheets.polygon_mask(outline, width, height)
    in_front = shoot.coverage(
        grate_front, Rectangle((left, top, left + FLAME_FRAME[0], top + FLAME_FRAME[1]))
    )
    in_front = np.asarray(Image.fromarray((in_front * 255).astype("u1")).resize((width, height))) / 255
    frames = sheets.fire_frames(FLAME_FRAMES - 1, width, height, seed=7, opening=inside * (1 - in_front))
    dying = frames[0].copy()
    dying[..., 3] = (dying[..., 3] * 0.45).astype("u1")  # the last frame, a low fire, is not in the loop
    shoot.output.save("images/animations/flames.png", sheets.sheet(frames + [dying]))
    shoot.place("images/animations/flames.png", (left, top, left + FLAME_FRAME[0], top + FLAME_FRAME[1]))


@job
def room():
    """The study and its state patches, from the room's camera."""
    model = build()
    study_camera()
    shoot = Shoot("house_study", samples=16, **ROOM_LOOK)
    states = [model.door_shut, model.carafe, model.firewood, model.wood_box, model.ashes, model.handle]
    shoot.background("images/scenes/scene_house_study.jpg", hide=states)
    shoot.patch(
        "images/objects/obj_house_study_door_left_closed.jpg", show=[model.door_shut], hide=[model.door_open]
    )
    shoot.patch("images/items/item_water_carafe.jpg", show=[model.carafe], reach=12, tight=True)
    laid = shoot.patch("images/objects/obj_house_study_firewood.jpg", show=[model.firewood])
    shoot.cutout(
        "images/objects/obj_house_study_wood_box.png", show=[model.firewood, model.wood_box], over=laid
    )
    shoot.cutout("images/objects/obj_house_study_metal_handle.png", show=[model.ashes, model.handle])
    flames(shoot, model.opening, model.grate_front)
    shoot.box("doorLeft", model.door_shut)
    # The way to the library: the doorway on the right, and everything right of it to the screen's edge.
    lintel = screen((model.doorway[0] - 0.13, model.back, 2.34))
    threshold = screen((model.doorway[0], model.back, 0))
    shoot.box("rightEdge", (lintel[0], lintel[1], view.CONTENT_WIDTH, threshold[1]))
    outline = np.array(opening_outline(model.opening))
    shoot.box("fireplace", (*outline.min(0).round(), *outline.max(0).round()))
    shoot.write_places()


@job
def fireplace():
    """The fireplace close-up after the fire: ashes on the grate, and the handle lying in them."""
    model = build()
    fireplace_camera(model.opening)
    shoot = Shoot("house_study_fireplace", samples=16, exposure=1.15)
    shoot.background(
        "images/scenes/scene_house_study_fireplace.jpg",
        hide=[model.door_shut, model.firewood, model.wood_box, model.handle],
    )
    shoot.patch("images/items/item_metal_handle.jpg", show=[model.handle], reach=10, tight=True)
    shoot.write_places()


@job
def items():
    """The satchel's thumbnails of the carafe and the handle: the same props, alone."""
    from kit.items import still_life

    with placed(seed="carafe") as carafe:
        house.carafe((0, 0, 0))
    still_life("images/item_thumbs/water_carafe.jpg", carafe)
    for made in carafe:
        made.hide_render = True
    with placed(seed="handle") as handle:
        house.crank_handle()
    still_life("images/item_thumbs/metal_handle.jpg", handle, turn=-20, elevation=50)
