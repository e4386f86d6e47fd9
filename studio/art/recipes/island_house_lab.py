"""The lab room: the inventor's workroom under a high beamed ceiling, full of sun from the left. His
chalkboard
hangs high on the back wall over the brewing table, whose empty places (a strap for a bottle, a stand with an
empty ring, a dish on a post, a scorched spot) wait for their parts; a bank of parts drawers and a glazed
cabinet stand on the right, and the hall's doorway opens at the right, the bedroom's door across it.

Every part of the brewing set has its picture as seen from here, stacked as the game draws them."""

from types import SimpleNamespace

from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import upstairs
from kit.props import island_interior as inside

from kit.recipe import job
from kit.shapes import gear
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the room zooms into the chalkboard and the brewing table about these points.
CHALKBOARD_FOCUS = (352, 176)
TABLE_FOCUS = (225, 255)
LOOK = dict(exposure=1.3)
CEILING = 3.4


def lab_camera():
    return camera((0, -1.2, 1.5), turn=0, focal=700, horizon=300)


def build():
    lab_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    back, left, right, front = 4.0, -2.6, 2.5, -2.0
    board = at(*CHALKBOARD_FOCUS, y=back)
    table_spot = at(*TABLE_FOCUS, y=1.85)
    door = (2.55, 3.55)  # the doorway to the hall, in the right wall
    with placed(seed="floor"):
        inside.floor(left - 0.5, right + 0.2, front, back, "tiles")
    inside.ceiling(left - 0.5, right + 0.5, front, back, CEILING, beams=1.0)
    with placed((0, back, 0), seed="back wall"):
        inside.wall(left, right, CEILING)
    with placed((board.x, back, board.z - 0.5), seed="chalkboard"):
        inside.chalkboard(1.5, 1.0)
    with placed((0.9, back - 0.02, 2.45), seed="gears"):  # the room's landmark: a clock movement laid open
        for x, z, size, teeth in [
            (0, 0, 0.42, 30),
            (0.62, -0.25, 0.26, 18),
            (0.45, 0.38, 0.18, 12),
            (-0.5, 0.3, 0.2, 14),
            (0.95, 0.22, 0.14, 10),
        ]:
            with placed((x, 0, z)):
                gear(size, teeth)
    # the brewing table, its top's left end under the chalkboard
    width, depth = 1.5, 0.7
    origin = (table_spot.x - 0.22, 1.85 - depth / 2, 0)
    with placed(origin, seed="brewing table"):
        spots = inside.brewing_table(width, depth)
        with placed(spots.bottle, seed="gas bottle") as bottle:
            inside.gas_bottle()
        with placed(seed="tube connected") as tube_connected:
            inside.gas_tube(connected=True)
        with placed(seed="tube disconnected") as tube_disconnected:
            inside.gas_tube(connected=False)
        with placed(spots.burner, seed="burner") as burner:
            inside.burner()
        with placed(spots.flask, seed="flask") as flask:
            inside.flask(blue=True)
        with placed(
            (spots.flask[0] + 0.02, spots.flask[1] - 0.01, spots.flask[2] + 0.3), roll=-35, seed="bottle"
        ) as blue:
            inside.blue_liquid_bottle()
        with placed(spots.beaker, seed="beaker") as beaker_empty:
            inside.beaker(filled=False)
        with placed(spots.beaker, seed="beaker filled") as beaker_filled:
            inside.beaker(filled=True)
        with placed(
            (spots.strainer[0] - 0.07, spots.strainer[1] - 0.03, spots.strainer[2] - 0.01), 20, seed="feather"
        ) as feather:
            inside.feather()
        with placed(
            (spots.strainer[0] + 0.01, spots.strainer[1], spots.strainer[2] - 0.01), seed="edelweiss"
        ) as edelweiss:
            inside.edelweiss()
    light((origin[0] + 0.7, origin[1] - 1.2, 2.2), 25, (1, 0.9, 0.75), 0.6)  # a lamp over the table's places
    with placed((left, 0, 0), 90, seed="left wall"):
        inside.wall(front, back + 0.1, CEILING)
        with placed((0.2, 0, 0), seed="window"):
            inside.window(0, 1.3, sill=1.0, top=2.6)
    with placed((right, back, 0), -90, seed="right wall"):
        inside.wall(-0.1, back - door[1], CEILING)
        inside.opening(back - door[1], back - door[0], 2.2, CEILING)
        inside.wall(back - door[0], back - front, CEILING)
    # the hall beyond the doorway, and the bedroom's door across it (drawn open once it is unlocked)
    hall = right + 1.2
    hall_door = (4.55, 5.45)
    with placed((hall, 7.0, 0), -90, seed="hall beyond"):
        inside.wall(0, 7.0 - 5.45)
        inside.opening(7.0 - 5.45, 7.0 - 4.55, 2.1)
        inside.wall(7.0 - 4.55, 4.5)
        with placed((0, 2.0, 0)):  # the bedroom's far wall
            inside.wall(0, 4.5)
    with placed((right, door[0], 0), seed="hall floor"):
        inside.floor(0.1, 1.3, 0, 4.5, "boards")
    inside.ceiling(right + 0.1, hall + 0.2, door[0], 7.5, 3.0)
    with placed((right + 0.2, 7.0, 0), seed="hall end"):
        inside.wall(-0.2, 1.3)
    with placed((hall - 0.01, hall_door[1], 0), -90, seed="bedroom door shut") as hall_door_shut:
        inside.door(0.88, 2.08)
    with placed((hall + 0.02, hall_door[1], 0), -90 - 75, seed="bedroom door open") as hall_door_open:
        inside.door(0.88, 2.08)
    light((hall + 1.0, (hall_door[0] + hall_door[1]) / 2, 2.0), 40, inside.SUN, 0.5)  # the bedroom's sunlight
    light((right + 0.6, 4.0, 2.5), 20, (1, 0.92, 0.8), 0.5)
    # the parts drawers and the cabinet on the right
    with placed((0.3, back, 0), seed="drawers") as drawers:
        inside.drawers(1.1, 0.95, 0.5)
    with placed((1.45, back, 0), seed="cabinet") as cabinet:
        inside.cabinet(0.95, 2.1, 0.45)
    with placed((left + 0.02, 3.1, 0), 90, seed="jars"):  # the inventor's stores, up the left wall
        upstairs.shelves_of_jars(1.1, 1.9)
    with placed((left + 0.5, 0.9, 0), seed="plant"):
        inside.potted_plant(0.9)
    with placed((-0.15, back - 0.02, 1.75), seed="chart"):
        inside.chart(0, 0, 0.42, 0.55)
    with placed((0.2, 1.85, CEILING), seed="lamp"):
        upstairs.hanging_bulb(0.9, lit=True)
    with placed((0.2, 0.6, 0), seed="rug"):
        inside.rag_rug(0.9, 0.6)
    light((0, -1.8, 2.8), 110, inside.SKYLIGHT, 3.0, (0, 3, 0.6), spread=120)
    light((-1.0, 3.0, 3.2), 20, (1, 0.9, 0.78), 1.0, (-1.0, 4.0, 2.3))  # on the chalkboard
    return SimpleNamespace(**locals())


@job
def room():
    m = build()
    lab_camera()
    shoot = Shoot("island_house_lab", samples=16, **LOOK)
    states = [
        m.bottle,
        m.tube_connected,
        m.tube_disconnected,
        m.burner,
        m.flask,
        m.blue,
        m.beaker_filled,
        m.feather,
        m.edelweiss,
        m.hall_door_open,
        m.beaker_empty,
    ]
    shoot.background("images/scenes/scene_island_house_lab.jpg", hide=states)
    o = "images/objects/obj_island_house_lab_"
    shoot.patch(o + "hall_door_open.jpg", show=[m.hall_door_open], hide=[m.hall_door_shut], reach=10)
    bottle = shoot.patch(o + "gas_bottle.jpg", show=[m.bottle], reach=10)
    shoot.cutout(o + "tube_connected.png", show=[m.tube_connected], over=bottle, reach=6)
    shoot.cutout(o + "tube_disconnected.png", show=[m.tube_disconnected], reach=6)
    shoot.patch(o + "burner.jpg", show=[m.burner], reach=6)
    boiling = shoot.patch(o + "boiling_flask.jpg", show=[m.flask], reach=6)
    shoot.patch(o + "blue_liquid_bottle.jpg", show=[m.flask, m.blue], over=boiling, reach=6)
    shoot.patch(o + "beaker_empty.jpg", show=[m.beaker_empty], reach=6)
    shoot.patch(o + "beaker_filled.jpg", show=[m.beaker_filled], reach=8)
    shoot.cutout(o + "feather.png", show=[m.feather], reach=4)
    shoot.cutout(o + "edelweiss.png", show=[m.edelweiss], reach=4)
    left, top = screen((m.board.x - 0.8, m.back, m.board.z + 0.55))
    right, bottom = screen((m.board.x + 0.8, m.back, m.board.z - 0.58))
    shoot.box("chalkboard", (left, top, right, bottom))
    tl = screen((m.origin[0], m.origin[1], 1.6))
    br = screen((m.origin[0] + m.width, m.origin[1], 0.2))
    shoot.box("table", (tl[0], tl[1], br[0], br[1]))
    shoot.box("drawers", m.drawers)
    shoot.box("cabinet", m.cabinet)
    lintel = screen((m.right, m.door[0], 2.3))
    shoot.box("rightEdge", (lintel[0] - 10, lintel[1], view.CONTENT_WIDTH, 640))
    shoot.write_places()
