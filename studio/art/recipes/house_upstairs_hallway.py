"""The upstairs hallway: a tall claret landing with a longcase clock, the stairwell down to the hall on the
right, the left bedroom's door in the left wall, the bathroom's in the right wall, and a short flight up to
the top bedroom's door in the middle of the back wall.

The background shows the three doors shut; each open door is a patch with the room beyond it lit.
"""

from types import SimpleNamespace

from kit import materials as finish
from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import house
from kit.props import upstairs as props
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the centre door zooms into the top bedroom about this point.
CENTRE_DOOR_FOCUS = (570, 250)
CEILING = 4.0
SILL = 1.0  # the top bedroom's door stands at the head of five steps
LOOK = dict(exposure=1.7)


def hallway_camera():
    return camera((0, 0, 1.5), turn=0, focal=760, horizon=335)


def build():
    hallway_camera()
    sky([(0.05, 0.04, 0.03)] * 2)
    left, right, front, back = -2.2, 2.2, -0.6, 5.4
    focus = at(*CENTRE_DOOR_FOCUS, y=back)
    door_x = focus.x  # the centre door's middle
    well = (0.9, 3.6)  # the stairwell: x from well[0] to the right wall, y from the front to well[1]
    claret = finish.claret_paper()

    with placed(seed="landing floor"):
        house.floorboards(left, well[0], front, back)
        house.floorboards(well[0], right, well[1], back)
    house.ceiling(left - 0.3, right + 0.3, front, back + 0.3, CEILING)

    # the back wall, with the raised doorway to the top bedroom
    opening = (door_x - 0.5, door_x + 0.5)
    with placed((0, back, 0), seed="back wall"):
        house.wall(left, opening[0], CEILING, paper=claret)
        house.wall(opening[1], right, CEILING, paper=claret)
        with placed((0, 0, SILL)):
            house.doorway(*opening, 2.2, CEILING - SILL, paper=claret)
            house.painting(door_x, 2.55, 0.7, 0.42, finish.seascape_canvas(), moulding=0.06)
        for x in (opening[0] - 0.45, opening[1] + 0.45):
            house.sconce(x, 2.6, 6)
        house.painting(right - 0.55, 1.95, 0.62, 0.8, moulding=0.07)
    with placed((door_x - 0.75, back - 1.5, 0), seed="steps up"):
        props.flight(5, SILL / 5, 0.3, 1.5)
    with placed((opening[1] - 0.012, back + 0.05, SILL), 180) as centre_shut:
        house.door(0.976, 2.14)
    with placed((opening[1] - 0.012, back + 0.05, SILL), 108) as centre_open:
        house.door(0.976, 2.14)
    with placed((door_x, back, SILL), seed="top bedroom beyond"):  # seen through the centre door
        box(-1.5, 1.5, 0.15, 3, -0.02, 0, finish.oak())
        with placed((0, 2.6, 0)):
            house.wall(-1.6, 1.6, 2.6, paper=props.rose_paper())
            house.painting(-0.1, 1.55, 0.55, 0.45, moulding=0.05)
        with placed((0.15, 2.2, 0)):
            props.chest_of_drawers(0.9)
            house.table_lamp((0.45, -0.25, 0.85), 14)
        light((0, 1.2, 2.2), 25, (1, 0.74, 0.46), 0.4)

    # the left wall and the left bedroom's door
    near, far = 3.55, 4.45
    with placed((left, 0, 0), 90, seed="left wall"):
        house.wall(front, near, CEILING, paper=claret)
        house.wall(far, back + 0.14, CEILING, paper=claret)
        house.doorway(near, far, 2.2, CEILING, paper=claret)
        house.sconce(near - 0.5, 2.4, 6)
        with placed((far - 0.012, 0.05, 0), 180) as left_shut:
            house.door(far - near - 0.024, 2.1)
        with placed((far - 0.012, 0, 0), 180 + 62) as left_open:
            house.door(far - near - 0.024, 2.1)
        with placed((0, 0, 0), seed="left bedroom beyond"):
            box(near - 2, far + 2, 0.15, 3, -0.02, 0, finish.oak())
            with placed((0, 2.2, 0)):
                house.wall(near - 2, far + 2, 2.9, paper=props.blue_paper())
                house.painting(near + 0.4, 1.6, 0.5, 0.6, moulding=0.05)
            with placed((far + 1.4, 0, 0), -90):  # the bedroom's far wall, which the door looks onto
                house.wall(-2.3, 0, 2.9, paper=props.blue_paper())
                house.painting(-1.1, 1.6, 0.5, 0.6, moulding=0.05)
            light((near - 0.6, 1.0, 2.4), 12, (1, 0.74, 0.46), 0.3)

    # the right wall and the bathroom's door
    far_r, near_r = (
        back - 4.85,
        back - 3.95,
    )  # in the right wall's own x, which runs from the back wall forwards
    with placed((right, back, 0), -90, seed="right wall"):
        house.wall(0, far_r, CEILING, paper=claret)
        house.doorway(far_r, near_r, 2.2, CEILING, paper=claret)
        house.wall(near_r, back - front, CEILING, paper=claret)
        with placed((far_r + 0.012, 0.005, 0)) as right_shut:
            house.door(near_r - far_r - 0.024, 2.1)
        with placed((far_r + 0.012, 0, 0), -62) as right_open:
            house.door(near_r - far_r - 0.024, 2.1)
        with placed((0, 0, 0), seed="bathroom beyond"):
            house.tiled_floor(far_r - 1.5, near_r + 1.5, 0.15, 3)
            with placed((0, 2.0, 0)):
                box(far_r - 2, near_r + 2, 0, 0.1, 0, 2.9, props.white_tiles(), 0)
                box(far_r - 2, near_r + 2, -0.02, 0, 1.0, 1.06, finish.hearth_tiles(), 0.004)
            with placed((far_r - 1.4, 0, 0), 90):  # the bathroom's far wall, which the door looks onto
                box(0, 2.3, 0, 0.1, 0, 2.9, props.white_tiles(), 0)
                box(0, 2.3, -0.02, 0, 1.0, 1.06, finish.hearth_tiles(), 0.004)
                with placed((1.1, -0.02, 1.25)):
                    props.wall_mirror(0.45, 0.6)
            light((near_r + 0.6, 1.0, 2.4), 14, (1, 0.82, 0.6), 0.3)

    # the stairwell down to the hall: gallery rail on its left edge, the flight, the glow from below
    with placed((well[0], -0.2, 0), 90, seed="gallery"):
        props.balustrade(well[1] + 0.2)
    props.newel(well[0], well[1], 0)
    box(well[0] - 0.02, well[0] + 0.04, front, well[1], -0.35, 0, finish.mahogany(), 0.01)  # the well's edge
    box(well[0], right, well[1], well[1] + 0.06, -0.35, 0, finish.mahogany(), 0.01)
    box(right, right + 0.14, front, well[1], -3.2, 0, claret, 0)
    with placed((well[0] + 0.06, well[1] - 14 * 0.26, -14 * 0.19), seed="flight down"):
        props.flight(14, 0.19, 0.26, right - well[0] - 0.08, rails=(False, False))
    box(well[0] - 0.02, well[0] + 0.02, front, well[1], -3.2, -0.35, claret, 0)
    light((1.6, 1.6, -1.8), 90, (1, 0.7, 0.4), 0.8)  # lamplight rising from the hall below

    # the landing's furniture: the clock, a console with a fern, a runner
    with placed((-1.45, back - 0.24, 0), seed="clock"):
        props.longcase_clock()
    with placed((-1.0, 2.7, 0), seed="runner"):
        with placed(turn=90, scale=(1.3, 0.45, 1)):
            house.carpet()
    with placed((opening[1] + 0.95, back - 0.3, 0), seed="console"):
        house.round_table(0.28)
        house.vase((0, 0, 0.76), 0.26)
        with placed((0, 0, 0.98)):
            house.fern(0.55, 16)

    light((-0.4, 1.8, 3.6), 50, (1, 0.76, 0.52), 1.8, (-0.2, 4.8, 0.8))  # the landing's soft overall light
    light(
        (door_x, back - 2.4, 3.3), 18, (1, 0.8, 0.6), 0.8, (door_x, back, 1.8)
    )  # on the steps and centre door
    return SimpleNamespace(
        back=back, well=well, right=right,
        centre_shut=centre_shut, centre_open=centre_open,
        left_shut=left_shut, left_open=left_open, right_shut=right_shut, right_open=right_open,
    )  # fmt: skip


@job
def room():
    model = build()
    hallway_camera()
    shoot = Shoot("house_upstairs_hallway", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_house_upstairs_hallway.jpg",
        hide=[model.centre_open, model.left_open, model.right_open],
    )
    for side, shut, open_ in [
        ("left", model.left_shut, model.left_open),
        ("center", model.centre_shut, model.centre_open),
        ("right", model.right_shut, model.right_open),
    ]:
        shoot.patch(
            f"images/objects/obj_house_upstairs_hallway_door_{side}_open.jpg",
            show=[open_],
            hide=[shut],
            reach=60,
        )
    shoot.box("doorLeft", model.left_shut)
    shoot.box("doorCenter", model.centre_shut)
    shoot.box("doorRight", model.right_shut)
    # The way down: the stairwell beyond the gallery rail on the right, left of the bathroom door, and the
    # landing's near edge across the bottom, under that door; the two do the same, so they may overlap.
    newel = screen((model.well[0], model.well[1], 1.2))
    door = view.bounds(model.right_shut)
    shoot.box("stairs", (newel[0] - 20, newel[1], door[0] - 2, view.CONTENT_HEIGHT))
    shoot.box("stairsBottom", (300, door[3] + 4, view.CONTENT_WIDTH, view.CONTENT_HEIGHT))
    shoot.write_places()
