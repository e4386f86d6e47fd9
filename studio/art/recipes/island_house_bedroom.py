"""The inventor's bedroom, bright and plain: a narrow bed under a blue striped quilt against the right wall,
his old painted blanket chest at its foot (its lid lifts at the first tap, the telescope lying inside on a
folded blanket), a washstand and a window over the sea; the doorway back to the hall on the left. And the
chest's close-up, lid up."""

from math import atan2, degrees
from types import SimpleNamespace

from mathutils import Vector

from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import blanket_chest, house, upstairs
from kit.props import island_interior as inside
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the hall zooms into the bedroom, and the bedroom into the chest, about these points.
BENCH_FOCUS = (895, 357)
LOOK = dict(exposure=1.3)
# In the close-up, where the telescope lies: above the open satchel and clear of the back button.
TELESCOPE_ON_SCREEN = (560, 400)


def bedroom_camera():
    return camera((0, -1.2, 1.4), turn=-8, focal=700, horizon=300)


def build():
    bedroom_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    back, left, right, front = 4.7, -2.2, 3.7, -2.0
    lid = at(*BENCH_FOCUS, y=2.65)
    chest_width, chest_depth = 1.0, 0.42
    chest = (lid.x - chest_width / 2, lid.y + 0.1)  # the chest's back left corner
    door = (-1.55, -0.7)  # the doorway back to the hall, in the back wall beside the wardrobe
    with placed(seed="floor"):
        inside.floor(left - 0.5, right + 0.5, front, back, "boards")
    inside.ceiling(left - 0.5, right + 0.5, front, back, beams=1.0)
    with placed((0, back, 0), seed="back wall"):
        inside.wall(left, door[0])
        inside.opening(*door, 2.15)
        inside.wall(door[1], -0.1)
        inside.window(-0.1, 1.1, sill=1.05, top=2.5, sun=False)
        inside.wall(1.1, right)
        with placed((2.2, -0.05, 2.0), seed="clock"):
            inside.wall_clock(0.17)
    with placed((right, back, 0), -90, seed="right wall"):
        inside.wall(-0.1, back - front)
        with placed((1.1, -0.02, 1.75), seed="painting"):
            house.painting(0, 0, 0.7, 0.5, house.finish.seascape_canvas(), moulding=0.05)
    with placed((0, back + 1.6, 0), seed="hall beyond"):  # the hall, its far wall and the stair rail
        inside.wall(door[0] - 1.5, door[1] + 1.5)
        inside.floor(door[0] - 1.5, door[1] + 1.5, -1.7, 0, "boards")
    light(((door[0] + door[1]) / 2, back + 0.9, 2.2), 30, (1, 0.92, 0.8), 0.6)
    with placed((left, 0, 0), 90, seed="left wall"):
        inside.wall(front, back + 0.1)
        with placed((3.8, -0.01, 1.7), seed="chart"):
            inside.chart(0, 0, 0.45, 0.55)
    # the bed, head against the right-hand end of the back wall, and the chest at its foot
    bed_x = chest[0] + chest_width / 2 - 0.7
    with placed((bed_x, back, 0), seed="bed") as bed:
        bed_frame(1.4, back - chest[1] - 0.05)
    with placed((chest[0], chest[1], 0), seed="chest shut") as chest_shut:
        blanket_chest.bench_chest(chest_width, chest_depth, 0.5, lifted=False)
    with placed((chest[0], chest[1], 0), seed="chest lifted") as chest_lifted:
        _, _, chest_floor = blanket_chest.bench_chest(chest_width, chest_depth, 0.5, lifted=True)
    with placed((chest[0] + 0.03, chest[1] - 0.028, chest_floor), seed="blanket"):  # the telescope laid on it
        blanket_chest.blanket(chest_width - 0.06, chest_depth - 0.056, 0.2)
    with placed((chest[0] + 0.22, chest[1] - chest_depth / 2 + 0.02, 0.33), 8, seed="telescope") as telescope:
        inside.telescope(0.55)
    with placed((left + 0.3, 3.6, 0), 90, seed="washstand"):
        inside.table(0.9, 0.45, 0.8)
        house.vase((0.45, 0.22, 0.8), 0.28, house.finish.china())
    with placed((left + 0.02, 2.4, 0), 90, seed="wardrobe"):
        upstairs.wardrobe(1.1, 2.1)
    with placed((-0.5, 3.9, 0), seed="desk"):
        inside.table(1.0, 0.55, 0.76)
        with placed((0.3, 0.25, 0.76), seed="desk clock"):
            house.mantel_clock()
    with placed((0.3, 3.0, 0), -150, seed="chair"):
        inside.armchair()
    with placed((-0.3, 2.6, 0), seed="rug"):
        inside.rag_rug(1.0, 0.7)
    with placed((-0.05, 3.9, 0.76), seed="desk clutter"):
        inside.worktop_clutter(0.5)
    # the window's sun, laid across the boards and the rug
    inside.sun_patch_light((0.5, back, 1.8), (-0.15, -0.78, -0.6))
    with placed((left + 0.45, 0.6, 0), seed="plant"):
        inside.potted_plant(0.7)
    light((0, -1.8, 2.6), 110, inside.SKYLIGHT, 3.0, (0.5, 3, 0.6), spread=120)
    light(
        (lid.x - 0.4, lid.y - 1.2, 1.6), 6, (1, 0.9, 0.75), 0.3, (lid.x, lid.y, 0.4)
    )  # a glint on the chest
    return SimpleNamespace(**locals())


def bed_frame(width, length):
    """A plain honey-wood bed with a low head and foot, white pillows and the blue quilt; its head at y =
    0."""
    wood = inside.honey_wood()
    box(0, width, -length, 0, 0.25, 0.38, wood, 0.01)
    box(0.02, width - 0.02, -length + 0.02, -0.02, 0.38, 0.55, inside.linen(), 0.05)
    box(0.0, width, -length + 0.02, -0.45, 0.5, 0.6, inside.blue_quilt(), 0.06)
    box(0.12, width - 0.12, -0.42, -0.08, 0.55, 0.7, inside.linen(), 0.07)
    box(-0.03, width + 0.03, -0.06, 0, 0, 1.1, wood, 0.015)
    box(-0.03, width + 0.03, -length, -length + 0.06, 0, 0.7, wood, 0.015)
    for x in (-0.03, width - 0.03):
        for y in (-0.06, -length):
            box(x, x + 0.06, y, y + 0.06, 0, 1.2 if y > -0.1 else 0.8, wood, 0.01)


def bench_camera(model):
    """Over the open chest from the front, a little from the left, looking down into it at the telescope."""
    inside_chest = Vector((model.chest[0] + 0.5, model.chest[1] - 0.21, 0.33))
    offset = Vector((0.2, 0.8, -1.15))
    eye = inside_chest - offset
    turn = -degrees(atan2(offset.x, offset.y))
    pitch = -degrees(atan2(-offset.z, (offset.x**2 + offset.y**2) ** 0.5))
    camera(eye, turn=turn, focal=900, pitch=pitch)
    _, y = screen(inside_chest)
    return camera(eye, turn=turn, focal=900, pitch=pitch - (y - TELESCOPE_ON_SCREEN[1]) / 900 * 57.3)


@job
def room():
    model = build()
    bedroom_camera()
    model.telescope.hide()
    shoot = Shoot("island_house_bedroom", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_island_house_bedroom.jpg", hide=[model.chest_lifted, model.telescope]
    )
    shoot.patch(
        "images/objects/obj_island_house_bedroom_bench_lifted.jpg",
        show=[model.chest_lifted],
        hide=[model.chest_shut],
        reach=12,
    )
    shoot.box("bench", model.chest_shut, margin=8)
    shoot.box("bed", model.bed)
    lintel = screen((model.door[1] + 0.1, model.back, 2.3))
    shoot.box("leftEdge", (0, lintel[1], lintel[0], 640))
    shoot.write_places()


@job
def bench():
    model = build()
    bench_camera(model)
    model.chest_shut.hide()
    model.chest_lifted.show()
    shoot = Shoot("island_house_bedroom_bench", samples=16, exposure=1.2)
    shoot.background(
        "images/scenes/scene_island_house_bedroom_bench.jpg", hide=[model.chest_shut, model.telescope]
    )
    shoot.patch("images/items/item_telescope.jpg", show=[model.telescope], reach=10, tight=True)
    shoot.write_places()


@job
def items():
    """The satchel's thumbnails of the telescope, the movie reel and the gear: the same props, alone."""
    from kit.items import still_life

    with placed(seed="telescope") as telescope:
        inside.telescope(0.55)
    still_life("images/item_thumbs/telescope.jpg", telescope, turn=-30, elevation=35)
    for made in telescope:
        made.hide_render = True
    with placed(seed="movie reel") as reel:
        inside.film_reel()
    still_life("images/item_thumbs/movie_reel.jpg", reel, turn=-20, elevation=20)
    for made in reel:
        made.hide_render = True
    with placed(seed="large gear") as large_gear:
        inside.large_gear()
    still_life("images/item_thumbs/large_metal_gear.jpg", large_gear, turn=-20, elevation=20)


_ = (view, upstairs)
