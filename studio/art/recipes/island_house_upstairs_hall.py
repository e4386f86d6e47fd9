"""The upstairs hall: a bright landing under the eaves. On the back wall the lab room's door (left) and the
bedroom's locked door (right) either side of a round window over the sea; the stairs from the foyer come up
through a well with a honey-wood rail on the right. Each door has its open picture."""

from types import SimpleNamespace

from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import house, upstairs
from kit.props import island_interior as inside
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the bedroom's door is where the hall zooms into the bedroom.
BEDROOM_FOCUS = (544, 296)
LOOK = dict(exposure=1.3)
DOOR_HEIGHT = 2.1


def hall_camera():
    return camera((-0.3, -1.2, 1.5), turn=0, focal=700, horizon=384)


def build():
    hall_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    back, left, right, front = 4.0, -2.5, 2.5, -2.0
    focus = at(*BEDROOM_FOCUS, y=back)
    right_door = (focus.x - 0.46, focus.x + 0.46)
    left_door = (-2.3, -1.38)
    well = (1.1, 2.5, -0.2, 3.3)  # the stair well: x0, x1, y0, y1
    with placed(seed="floor"):
        inside.floor(left - 0.5, well[0], front, back, "boards")
        inside.floor(well[0], right + 0.5, well[3], back, "boards")
        inside.floor(well[0], right + 0.5, front, well[2], "boards")
    inside.ceiling(left - 0.5, right + 0.5, front, back, beams=1.0)
    with placed((0, back, 0), seed="back wall"):
        inside.wall(left, left_door[0])
        inside.opening(*left_door, DOOR_HEIGHT)
        inside.wall(left_door[1], right_door[0])
        inside.opening(*right_door, DOOR_HEIGHT)
        inside.wall(right_door[1], right)
        with placed(
            (0.95, -0.01, 1.95), seed="barometer"
        ):  # the landing's landmark: the inventor's barometer
            inside.wall_clock(0.26)
            lathe([0.03, -0.9, 0.03, -0.25, 0, -0.25], inside.honey_wood(), tilt=0)
            box(-0.06, 0.06, -0.05, 0, -0.9, -0.28, inside.honey_wood(), 0.01)
            tube([(0, -0.06, -0.85), (0, -0.06, -0.3)], 0.008, house.finish.glass(), 0)
            tube(
                [(0, -0.065, -0.85), (0, -0.065, -0.55)],
                0.005,
                house.finish.surface((0.5, 0.02, 0.01), 0.3),
                0,
            )
    with placed((1.5, back - 0.01, 1.75), seed="shelf"):
        inside.clock_shelf(0.9)
    # between the doors, his books; under the barometer, a console table heaped with his drawings
    with placed((-1.3, back, 0), seed="books"):
        inside.book_shelves(0.72, 1.15, 3)
    with placed((0.55, back - 0.42, 0), seed="console"):
        inside.table(0.8, 0.4, 0.8)
        with placed((0, 0, 0.8), seed="console clutter"):
            inside.worktop_clutter(0.8)
    with placed((-0.9, back - 0.35, 0), seed="umbrella stand"):
        house.vase((0, 0, 0), 0.5, inside.sea_paint())
    with placed((left_door[0], back, 0), seed="lab door shut") as lab_shut:
        inside.door(left_door[1] - left_door[0] - 0.02, DOOR_HEIGHT - 0.02)
    with placed((left_door[0], back + 0.02, 0), 78, seed="lab door open") as lab_open:
        inside.door(left_door[1] - left_door[0] - 0.02, DOOR_HEIGHT - 0.02)
    with placed((right_door[0], back, 0), seed="bedroom door shut") as bedroom_shut:
        inside.door(right_door[1] - right_door[0] - 0.02, DOOR_HEIGHT - 0.02)
    with placed((right_door[0], back + 0.02, 0), 78, seed="bedroom door open") as bedroom_open:
        inside.door(right_door[1] - right_door[0] - 0.02, DOOR_HEIGHT - 0.02)
    # the rooms beyond: the lab's bright workbench, the bedroom's quilt and window light
    with placed((0, back + 0.2, 0), seed="beyond"):
        inside.floor(left, right, 0, 3, "boards")
        with placed((0, 2.6, 0)):
            inside.wall(left, right)
        with placed((left_door[0] + 0.1, 1.8, 0)):
            upstairs.workbench(1.2)
        with placed((right_door[0] - 0.2, 2.4, 0), seed="bed beyond"):
            box(0, 1.4, -1.2, 0, 0, 0.55, inside.blue_quilt(), 0.05)
    light((left_door[0] + 0.4, back + 1.5, 2.4), 50, inside.SUN, 0.8)
    light((right_door[0] + 0.4, back + 1.5, 2.4), 50, inside.SUN, 0.8)
    with placed((left, 0, 0), 90, seed="left wall"):
        inside.wall(front, back + 0.1)
        with placed((1.6, -0.05, 1.7), seed="chart"):
            inside.chart(0, 0, 0.5, 0.65)
    with placed((right, back, 0), -90, seed="right wall"):
        inside.wall(-0.1, back - front)
        with placed((1.3, 0, 0), seed="window"):
            inside.window(0, 1.0, sill=1.0, top=2.45, sun=False)
    # the window's sun, laid in a bright patch across the boards before the doors
    inside.sun_patch_light((right, back - 1.8, 1.7), (-0.85, -0.1, -0.5))
    # the stair well: the flight from the foyer below, its rail on three sides
    steps, rise, tread = 14, 0.22, 0.24
    with placed((well[0] + 0.1, well[3], -steps * rise), 180, seed="flight") as flight:
        with placed((-1.2, 0, 0)):
            inside.stair_flight(steps, rise, tread, 1.2, rail=None)
    box(well[0], well[1], well[2], well[3], -steps * rise - 0.1, -steps * rise, inside.terracotta())
    with placed((well[0] - 0.02, 0, 0)):
        box(-0.02, 0.02, well[2], well[3], -3.0, 0, inside.limewash())
    for x, y0, y1 in ((well[0], well[2], well[3]),):
        for y in [y0 + k * 0.2 for k in range(int((y1 - y0) / 0.2) + 1)]:
            tube([(x, y, 0), (x, y, 0.9)], 0.018, inside.honey_wood(), 0)
        box(x - 0.04, x + 0.04, y0, y1, 0.9, 0.96, inside.honey_wood(), 0.01)
    for x in [well[0] + k * 0.2 for k in range(int((well[1] - well[0]) / 0.2) + 1)]:
        tube([(x, well[3], 0), (x, well[3], 0.9)], 0.018, inside.honey_wood(), 0)
    box(well[0], well[1], well[3] - 0.04, well[3] + 0.04, 0.9, 0.96, inside.honey_wood(), 0.01)
    light((1.8, 1.5, -1.8), 12, (1, 0.9, 0.75), 0.8)  # the foyer's daylight rising up the well
    with placed((-1.5, 1.8, 0), seed="runner"):
        inside.rag_rug(0.5, 1.6)
    with placed((left + 0.45, 3.4, 0), seed="plant"):
        inside.potted_plant(0.8)
    light((0.0, -1.8, 2.6), 110, inside.SKYLIGHT, 3.0, (0, 3, 0.6), spread=120)
    return SimpleNamespace(
        lab_shut=lab_shut,
        lab_open=lab_open,
        bedroom_shut=bedroom_shut,
        bedroom_open=bedroom_open,
        flight=flight,
        well=well,
        back=back,
        left_door=left_door,
        right_door=right_door,
    )


@job
def room():
    model = build()
    hall_camera()
    shoot = Shoot("island_house_upstairs_hall", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_island_house_upstairs_hall.jpg", hide=[model.lab_open, model.bedroom_open]
    )
    shoot.patch(
        "images/objects/obj_island_house_upstairs_hall_door_left.jpg",
        show=[model.lab_open],
        hide=[model.lab_shut],
    )
    shoot.patch(
        "images/objects/obj_island_house_upstairs_hall_door_right.jpg",
        show=[model.bedroom_open],
        hide=[model.bedroom_shut],
    )
    shoot.box("doorLeft", model.lab_shut)
    shoot.box("doorRight", model.bedroom_shut)
    # The well's rail and the flight below it: its upper half for the stairs, its lower half for their foot.
    x0, x1, y0, y1 = model.well
    rail = [screen((x, y, z)) for x in (x0, x1) for y in (y0 + 0.6, y1) for z in (0, 0.96)]
    left, top = min(p[0] for p in rail), min(p[1] for p in rail)
    bottom = min(max(p[1] for p in rail), 640)
    middle = round((top + bottom) / 2)
    shoot.box("stairs", (left, top, view.CONTENT_WIDTH, middle))
    shoot.box("stairsBottom", (left, middle, view.CONTENT_WIDTH, bottom))
    shoot.write_places()
