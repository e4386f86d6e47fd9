"""Room left: the inventor's sitting room, sunny and lived in. A lime-washed hearth with its logs laid ready
(lit by the matches, the flames dance on them), the tall clock he built in the corner, his armchair and
charts, and the casement window thrown open on the side yard; the foyer through the doorway on the right."""

from types import SimpleNamespace

from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import house, upstairs
from kit.props import island_interior as inside
from kit.recipe import job
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the window is where the room zooms out into the side yard.
SIDE_YARD_FOCUS = (623, 252)
# The flames' animation frames are 100 by 180 units; the game draws them at 0.7 of their height, about
# their middle.
FLAME_FRAME = (100, 180)
FLAME_HEIGHT = 0.7
LOOK = dict(exposure=1.2)


def room_camera():
    return camera((0, -1.2, 1.5), turn=0, focal=700, horizon=384)


def build():
    room_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    back, left, right, front = 4.0, -2.4, 2.4, -2.0
    focus = at(*SIDE_YARD_FOCUS, y=back)
    window = (focus.x - 0.62, focus.x + 0.62)
    hearth_x = -1.25
    door = (2.0, 3.05)  # the doorway to the foyer, in the right wall
    with placed(seed="floor"):
        inside.floor(left - 0.5, right + 0.5, front, back, "boards")
    inside.ceiling(left - 0.5, right + 0.5, front, back, beams=1.1)
    with placed((0, back, 0), seed="back wall"):
        inside.wall(left, window[0])
        inside.window(*window, sill=1.3, top=2.75, sun=False)
        inside.wall(window[1], right)
    with placed((hearth_x, back, 0), seed="hearth"):
        firebed = inside.hearth()
        with placed(firebed, scale=0.85, seed="logs"):
            house.firewood()
        with placed((-0.6, -0.56, 1.31), seed="mantel"):
            house.candlestick((0, 0, 0), lit=False)
        with placed((0.6, -0.56, 1.31)):
            house.vase((0, 0, 0), 0.22, inside.sea_paint())
        with placed((0.05, -0.57, 1.31), seed="mantel clock"):
            house.mantel_clock()
        with placed((0, -0.52, 2.05), seed="hearth chart"):
            house.painting(0, 0, 0.8, 0.55, house.finish.seascape_canvas(), moulding=0.06)
        for x in (-0.64, 0.64):  # his painted plates either side of it
            with placed((x, -0.51, 2.02), seed=f"plate {x}"):
                inside.wall_plate(0.13)
        # What a hearth in use keeps by it: the fire irons, a copper pot on the slab, a basket of logs.
        with placed((0.78, -0.62, 0.06), seed="fire irons"):
            house.fire_irons()
        with placed((-0.7, -0.66, 0.06), seed="copper pot"):
            inside.copper_pot(0.13)
    with placed((hearth_x + 1.25, back - 0.45, 0), turn=15, seed="log basket"):
        inside.log_basket(0.5, 0.3)
    with placed((left, 0, 0), 90, seed="left wall"):
        inside.wall(front, back + 0.1)
        with placed((2.2, -0.05, 1.7), seed="chart a"):
            inside.chart(0, 0, 0.45, 0.6)
        with placed((3.0, -0.05, 1.85), seed="chart b"):
            inside.chart(0, 0, 0.4, 0.5)
        with placed((2.1, 0, 0), seed="books"):  # his reading under his drawings
            inside.book_shelves(1.1, 1.15, 3)
    with placed((right, back, 0), -90, seed="right wall"):
        inside.wall(-0.1, back - door[1])
        inside.opening(back - door[1], back - door[0], 2.25)
        inside.wall(back - door[0], back - front)
        with placed((0, 2.5, 0), seed="foyer beyond"):
            inside.wall(-1, 6)
        light((back - 2.5, 1.3, 2.3), 40, (1, 0.92, 0.8), 0.8)
    with placed((left + 0.35, back - 0.35, 0), 45, seed="tall clock"):  # the room's landmark
        upstairs.longcase_clock()
    with placed((hearth_x + 0.2, 2.2, 0), seed="rug"):
        inside.rag_rug(1.2, 0.8)
    with placed((0.1, 2.25, 0), -130, seed="armchair"):
        inside.armchair()
    with placed((1.4, 3.3, 0), seed="side table"):
        inside.table(0.5, 0.5, 0.6)
    with placed((1.65, 3.55, 0.6), seed="plant"):
        inside.potted_plant(0.5)
    with placed((1.15, 3.05, 0.6), seed="side table clutter"):
        inside.worktop_clutter(0.45)
    # the window's sun, laid across the boards and the rug in front of the hearth
    inside.sun_patch_light((focus.x, back, 2.0), (-0.32, -0.78, -0.54))
    light((0.5, -1.8, 2.6), 120, inside.SKYLIGHT, 3.0, (0, 3, 0.6), spread=120)
    light((hearth_x, back - 1.5, 2.5), 18, (1, 0.85, 0.65), 1.0)
    light((hearth_x + 0.2, back - 1.1, 0.9), 8, (1, 0.8, 0.6), 0.6)  # a little fill on the tiles and the slab
    return SimpleNamespace(
        firebed=firebed, hearth_x=hearth_x, back=back, window=window, door=door, right=right
    )


@job
def room():
    model = build()
    room_camera()
    shoot = Shoot("island_house_room_left", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_house_room_left.jpg")
    bed = (model.hearth_x + model.firebed[0], model.back + model.firebed[1], model.firebed[2])
    foot = screen(bed)
    height = FLAME_FRAME[1] * FLAME_HEIGHT
    centre = (round(foot[0]), round(foot[1] + 4 - height / 2))
    shoot.place(
        "images/animations/flames.png",
        (
            centre[0] - FLAME_FRAME[0] // 2,
            centre[1] - FLAME_FRAME[1] // 2,
            centre[0] + FLAME_FRAME[0] // 2,
            centre[1] + FLAME_FRAME[1] // 2,
        ),
    )
    top_left = screen((model.hearth_x - 0.5, model.back - 0.5, 0.95))
    bottom_right = screen((model.hearth_x + 0.5, model.back - 0.5, 0.0))
    shoot.box("fireplace", (*top_left, *bottom_right))
    top_left = screen((model.window[0], model.back, 2.75))
    bottom_right = screen((model.window[1], model.back, 1.3))
    shoot.box("window", (*top_left, *bottom_right))
    lintel = screen((model.right, model.door[1], 2.35))
    shoot.box("rightEdge", (lintel[0] - 20, lintel[1], view.CONTENT_WIDTH, 640))
    shoot.write_places()
