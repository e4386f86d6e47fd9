"""The tower stairs: a tall lime-washed stair hall behind room right's wall door. The wall door stands at the
top of a short flight on the left; the honey-wood stairs climb the right wall towards the tower's light, and
at
the lower left a flight drops through the floor into the basement's dark."""

from types import SimpleNamespace

from kit.lights import light, sky
from kit.output import Shoot
from kit.props import house
from kit.props import island_interior as inside
from kit.recipe import job
from kit.shapes import box, tube
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the wall door is where the stairs zoom back into room right.
ROOM_RIGHT_FOCUS = (378, 196)
LOOK = dict(exposure=1.15)
HEIGHT = 5.0


def stairs_camera():
    return camera((0, -1.2, 1.05), turn=0, focal=680, horizon=384)


def build():
    stairs_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    back, left, right, front = 2.9, -2.3, 2.3, -2.0
    door_centre = at(*ROOM_RIGHT_FOCUS, y=back)
    landing = door_centre.z - 1.05  # the landing's floor, under the wall door
    door = (door_centre.x - 0.45, door_centre.x + 0.45)
    well = (left + 0.05, -1.5, 0.3, 1.85)  # the way down to the basement: x0, x1, y0, y1
    with placed(seed="floor"):
        inside.floor(left - 0.5, right + 0.5, front, well[2], "tiles")
        inside.floor(well[1], right + 0.5, well[2], back, "tiles")
        inside.floor(left - 0.5, well[0], well[2], back, "tiles")
        inside.floor(well[0], well[1], well[3], back, "tiles")
    box(left - 0.5, right + 0.5, front, back, HEIGHT, HEIGHT + 0.1, inside.limewash())
    with placed((0, back, 0), seed="back wall"):
        inside.wall(left, door[0], HEIGHT)
        inside.wall(door[0], door[1], HEIGHT, bottom=landing + 2.15)
        box(door[0], door[1], 0, 0.2, 0, landing, inside.limewash(), 0)
        inside.wall(door[1], right, HEIGHT)
        with placed((1.1, 0, 3.3), seed="tower window"):
            inside.window(-0.4, 0.4, sill=0, top=1.2, shutters=False)
    with placed((0, back + 2.2, landing), seed="room right beyond"):  # room right, through its wall door
        inside.wall(door[0] - 1.5, door[1] + 1.5)
        with placed(((door[0] + door[1]) / 2, -0.02, 1.55), seed="room right painting"):
            house.painting(0, 0, 0.55, 0.42, house.finish.landscape_canvas(), moulding=0.05)
    with placed((0, 0, landing), seed="room right floor"):
        inside.floor(door[0] - 1.0, door[1] + 1.0, back + 0.2, back + 2.2, "boards")
    light((door_centre.x, back + 1.2, landing + 1.8), 30, (1, 0.9, 0.75), 0.6)
    with placed((door[0] - 0.12, back - 0.02, landing), seed="door case"):
        box(0, 0.1, -0.05, 0, 0, 2.25, inside.honey_wood(), 0.01)
        box(door[1] - door[0] + 0.14, door[1] - door[0] + 0.24, -0.05, 0, 0, 2.25, inside.honey_wood(), 0.01)
        box(0, door[1] - door[0] + 0.24, -0.05, 0, 2.15, 2.25, inside.honey_wood(), 0.01)
    # the landing under the door, and the short flight from it down towards the player
    box(door[0] - 0.2, door[1] + 0.3, back - 1.0, back, landing - 0.06, landing, inside.honey_wood(), 0.01)
    box(door[0] - 0.2, door[1] + 0.3, back - 1.0, back, 0, landing - 0.06, inside.limewash(), 0)
    steps = round(landing / 0.21)
    with placed((door[0] - 0.1, back - 1.0 - steps * 0.26, 0), seed="short flight"):
        inside.stair_flight(steps, landing / steps, 0.26, door[1] - door[0] + 0.3, rail="right")
    # the stairs up: along the right wall from the front, towards the tower
    up = 11
    with placed((right - 1.05, 2.85 - 11 * 0.22, 0), seed="flight up") as flight_up:
        inside.stair_flight(up, 0.24, 0.22, 1.0, rail="left", solid=False)
    # The inventor's things on the stair hall's back wall: a chart of the coast, a clock of his, a plant
    # on the floor beneath, and a fern on the landing by the wall door.
    with placed((0, back - 0.02, 0), seed="stair hall wall"):
        with placed((0.3, 0, 2.05), seed="stair chart"):
            inside.chart(0, 0, 0.75, 0.55)
        with placed((0.95, 0, 1.55), seed="stair clock"):
            inside.wall_clock(0.17)
        with placed((0.3, 0, 1.15), seed="stair shelf"):
            inside.clock_shelf(0.6)
    with placed((0.55, back - 0.35, 0), seed="stair plant"):
        inside.potted_plant(0.8)
    with placed((door[0] - 0.05, back - 0.75, landing), seed="landing fern"):
        inside.potted_plant(0.5)
    with placed((left, 0, 0), 90, seed="left wall"):
        inside.wall(front, back + 0.1, HEIGHT)
        with placed((0.6, -0.05, 1.9), seed="chart"):
            inside.chart(0, 0, 0.5, 0.65)
    with placed((right, back, 0), -90, seed="right wall"):
        inside.wall(-0.1, back - front, HEIGHT)
    box(right - 1.1, right, back - 1.2, back, 4.9, 5.0, inside.honey_wood(), 0.01)  # the stair's way up
    light((right - 0.5, back - 0.6, 4.6), 40, inside.SUN, 0.6)
    # the way down: a flight under the floor, with a rail round the well
    with placed((well[0] + 0.05, well[3] + 1.2, -2.8), 180, seed="flight down") as flight_down:
        with placed((-(well[1] - well[0] - 0.1), 0, 0)):
            inside.stair_flight(12, 0.23, 0.24, well[1] - well[0] - 0.1, rail=None)
    box(well[0], well[1], well[2], well[3] + 2, -3.0, -2.8, inside.flagstone())
    for x in [well[1] + 0.02]:  # a rail on the well's open side, and round its far end
        for y in (well[2], (well[2] + well[3]) / 2, well[3]):
            tube([(x, y, 0), (x, y, 0.95)], 0.02, inside.honey_wood(), 0)
        box(x - 0.03, x + 0.03, well[2], well[3], 0.95, 1.0, inside.honey_wood(), 0.01)
    box(well[0], well[1] + 0.03, well[3] - 0.03, well[3] + 0.03, 0.95, 1.0, inside.honey_wood(), 0.01)
    for x in (well[0], well[1]):  # the well's lining, down into the dark
        box(x - 0.02, x + 0.02, well[2], well[3], -2.9, 0, inside.cellar_plaster(), 0)
    box(well[0], well[1], well[3], well[3] + 0.04, -2.9, 0, inside.cellar_plaster(), 0)
    light((-1.9, 0.6, -1.5), 22, (1, 0.7, 0.4), 0.3)  # a lamp down in the basement, its glow up the well
    light((1.7, 2.0, 4.5), 90, inside.SUN, 1.0)  # the tower's light from above
    light((0, -1.8, 2.8), 90, inside.SKYLIGHT, 3.0, (0, 3, 0.6), spread=120)
    return SimpleNamespace(**locals())


@job
def room():
    m = build()
    stairs_camera()
    shoot = Shoot("island_house_tower_stairs", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_house_tower_stairs.jpg")
    tl = screen((m.door[0] - 0.12, m.back, m.landing + 2.25))
    br = screen((m.door[1] + 0.12, m.back, m.landing))
    shoot.box("door", (*tl, *br))
    shoot.box("stairsUp", m.flight_up)
    # The well opens at the lower left, running off the screen's edge: from there to its rail's far end.
    x0, x1, y0, y1 = m.well
    far = screen((x1, y1, 1.0))
    shoot.box("stairsDown", (0, far[1], far[0], 672))
    shoot.write_places()
