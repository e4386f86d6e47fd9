"""The island house's foyer: a sunlit lime-washed hall under honey beams. The theatre's dim arch in the back
wall under the inventor's great clock, the stairs climbing the back wall to the upper hall, room left and room
right through their doorways, and the terracotta floor running back to the front door behind the player."""

from types import SimpleNamespace

from kit import materials as finish
from kit import view
from kit.lights import light, sky
from kit.output import Shoot

from kit.props import house
from kit.props import island_interior as inside
from kit.recipe import job
from kit.shapes import box, gear
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the theatre's arch is where the foyer zooms into the theatre.
THEATRE_FOCUS = (478, 300)
LOOK = dict(exposure=1.2)


def foyer_camera():
    return camera((0, 0, 1.55), turn=0, focal=700, horizon=360)


def build():
    foyer_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    back = 5.6
    arch_centre = at(*THEATRE_FOCUS, y=back)
    ax = arch_centre.x
    arch = (ax - 0.85, ax + 0.85)
    door_left = (-2.5, -1.62)  # the way to room left, in the back wall's far corner
    left, right = -2.6, 2.6
    with placed(seed="foyer floor"):
        inside.floor(left - 1, right + 1, -0.5, back, "tiles")
    inside.ceiling(left - 1, right + 1, -0.5, back + 0.3, beams=1.0)
    with placed((0, back, 0), seed="back wall"):
        inside.wall(left, door_left[0])
        inside.opening(*door_left, 2.2)
        inside.wall(door_left[1], arch[0])
        inside.opening(*arch, height=2.75, arch=True)
        inside.wall(arch[1], right)
    with placed(((door_left[1] + arch[0]) / 2, back - 0.02, 1.75), seed="wall clock"):  # the foyer's landmark
        inside.wall_clock(0.27)
        for x, z, size, teeth in [(-0.95, 0.8, 0.2, 14), (-0.5, 0.95, 0.13, 10), (0.05, 0.62, 0.16, 12)]:
            with placed((x, 0.0, z)):
                gear(size, teeth)
    # the theatre beyond the arch: dim, rows of seats facing a pale screen far off to the left
    with placed((0, back + 0.2, 0), seed="theatre"):
        inside.floor(ax - 2, ax + 2, 0, 4, "boards")
        with placed((ax - 2, 0, 0), 90):
            inside.wall(-4, 0.2)
        with placed((ax + 2, 4, 0), -90):
            inside.wall(0, 4)
        with placed((0, 4, 0)):
            box(ax - 2, ax + 2, 0, 0.1, 0, 3, finish.velvet(), 0, (0.4, 0.4, 0.4))
            with placed((0, -0.15, 0.5)):  # the stage's curtain, parted on the pale screen
                box(ax - 0.9, ax + 0.9, 0.08, 0.1, 0.3, 2.0, finish.surface((0.7, 0.68, 0.6), 0.9), 0)
                house.curtain(ax - 2.0, ax - 0.7, 2.4)
                house.curtain(ax + 0.7, ax + 2.0, 2.4)
            box(ax - 2, ax + 2, -0.9, 0, 0, 0.5, inside.honey_wood(), 0.01)  # the stage
        for row in range(4):
            for seat in range(4):
                x, y = ax - 1.2 + seat * 0.62, 0.9 + row * 0.8
                box(x, x + 0.5, y, y + 0.45, 0.4, 0.48, finish.velvet(), 0.02)
                box(x, x + 0.5, y + 0.4, y + 0.48, 0.4, 0.95, finish.velvet(), 0.02)
        light((ax, 2.5, 2.6), 18, (1, 0.75, 0.5), 0.5)
    # the stairs, climbing the back wall to the right and on up through the right wall to the upper hall
    steps, rise, tread = 14, 0.22, 0.24
    foot_x = 1.0
    with placed((foot_x, back, 0), -90, seed="stairs") as flight:
        inside.stair_flight(steps, rise, tread, 1.0, rail="right")
    with placed((right, back - 1.04, 0), seed="stair passage"):
        inside.wall(0, 2.5, wainscot=False)
    light((right + 0.8, back - 0.5, 2.6), 40, inside.SUN, 0.6)
    # the side walls with their doorways to room left and room right
    with placed((left, 0, 0), 90, seed="left wall"):
        inside.wall(-0.5, 1.9)
        inside.window(1.9, 3.1, sill=0.9, top=2.35, sun=(-7, 9, 9))  # out of sight, its sun across the floor
        inside.wall(3.1, back + 0.05)
        with placed((4.0, -0.05, 1.75), seed="left chart"):
            inside.chart(0, 0, 0.5, 0.62)
    with placed((door_left[0] - 0.2, back + 1.2, 0), 90, seed="room left beyond"):  # a bright passage
        inside.wall(-1.4, 1.0)
    light(((door_left[0] + door_left[1]) / 2, back + 0.7, 2.2), 35, (1, 0.92, 0.8), 0.6)
    door_right = (3.35, 4.4)
    with placed((right, back, 0), -90, seed="right wall"):
        inside.wall(-0.2, 1.04, bottom=2.75)  # over the stairs' way through
        inside.wall(1.04, back - door_right[1])
        inside.opening(back - door_right[1], back - door_right[0], 2.25)
        inside.wall(back - door_right[0], back + 0.5)
        with placed((0, 2.5, 0)):  # room right beyond
            inside.wall(-1, 7)
        light((back - 3.9, 1.2, 2.2), 35, (1, 0.92, 0.8), 0.8)
    # the clockmaker's shelf of work in hand, on the wall beside the arch over the foot of the stairs
    with placed((arch[1] + 0.1, back - 0.01, 1.62), scale=1.4, seed="foyer clock shelf"):
        inside.clock_shelf(0.5)
    with placed((arch[1] + 0.45, back - 0.01, 2.2), seed="barometer"):
        inside.wall_clock(0.12)
    # a brass lamp hung from the beams
    with placed((-1.35, 2.55, inside.CEILING - 0.2), seed="hall lamp"):
        inside.hanging_lamp(0.55, 25)
    # furnishings: a rag rug, a bench with a cushion and a pot of geraniums, a palm in a pot
    with placed((ax + 0.1, 3.0, 0), seed="rug"):
        inside.kilim_rug(1.1, 1.5)
    with placed((left + 0.02, 4.45, 0), 90, seed="left cabinet"):  # his instruments behind glass
        inside.cabinet(0.9, 1.9, 0.4, glazed=True)
    with placed((left + 0.5, 2.0, 0), 90, seed="bench"):
        inside.table(1.3, 0.42, 0.46)
        box(-0.55, 0.1, -0.18, 0.18, 0.46, 0.54, inside.blue_quilt(), 0.03)  # a cushion
        with placed((0.42, 0, 0.46), seed="geraniums"):
            inside.potted_plant(0.35)
    with placed((left + 0.45, 5.15, 0), seed="palm"):
        inside.potted_plant(0.9)
    with placed((right - 0.4, 3.0, 0), seed="plant by stairs"):
        inside.potted_plant(0.7)
    # the sunlight: from the room's front windows (behind the player) and the stair window
    light((0.5, -1.2, 2.6), 110, inside.SKYLIGHT, 3.0, (0.2, 4, 0.6), spread=120)
    light((-2.0, -0.6, 2.7), 80, inside.SUN, 1.2, (-2.6, 3.5, 0), spread=90)
    light((ax, back - 1.5, 2.7), 25, (1, 0.85, 0.65), 1.5)
    return SimpleNamespace(
        flight=flight,
        foot_x=foot_x,
        back=back,
        arch=arch,
        door_left=door_left,
        right=right,
        left=left,
        door_right=door_right,
        steps=(steps, rise, tread),
    )


@job
def room():
    model = build()
    foyer_camera()
    shoot = Shoot("island_house_foyer", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_house_foyer.jpg")
    steps, rise, tread = model.steps
    y0, y1 = model.back - 1.0, model.back
    inside_steps = int((model.right - model.foot_x) / tread)
    upper = [
        screen((model.foot_x + i * tread, y, i * rise + rise))
        for i in range(4, inside_steps + 1)
        for y in (y0, y1)
    ]
    lower = [screen((model.foot_x + i * tread, y, i * rise)) for i in range(0, 5) for y in (y0, y1)]
    upper_box = (
        min(p[0] for p in upper),
        min(p[1] for p in upper) - 60,
        max(p[0] for p in upper),
        max(p[1] for p in upper),
    )
    lower_box = (
        min(p[0] for p in lower),
        min(p[1] for p in lower) - 50,
        max(p[0] for p in lower) + 10,
        max(p[1] for p in lower) + 10,
    )
    shoot.box("stairs", upper_box)
    shoot.box("stairsBottom", lower_box)
    arch_top = screen(((model.arch[0] + model.arch[1]) / 2, model.back, 2.7))
    arch_left = screen((model.arch[0], model.back, 0))
    arch_right = screen((model.arch[1], model.back, 0))
    shoot.box("theater", (arch_left[0], arch_top[1], arch_right[0], arch_left[1]))
    lintel = screen((model.door_left[1] + 0.1, model.back, 2.3))
    shoot.box("leftEdge", (0, lintel[1], lintel[0], 640))
    lintel = screen((model.right, model.door_right[1] + 0.1, 2.35))
    shoot.box("rightEdge", (lintel[0] - 10, lintel[1], view.CONTENT_WIDTH, 640))
    shoot.box("frontDoor", (200, 600, 824, 672))
    shoot.write_places()
