"""The top bedroom under the eaves: rose paper, sloping beamed ceilings, a round moonlit window in the gable,
a bed, the hat on the chest under the lamp, and the ship in a bottle on a tall chest by the left wall; the
doorway at the back right leads out, with the bathroom's door seen at the end of the passage. And the ship's
close-up.
"""

from math import atan2, degrees
from types import SimpleNamespace

from mathutils import Vector

from kit import materials as finish
from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import house
from kit.props import upstairs as props
from kit.recipe import job
from kit.shapes import box, ring
from kit.view import at, camera, screen
from kit.world import placed

# Fixed by the game: the bottle zooms into its close-up about this point.
BOTTLE_FOCUS = (128, 328)
KNEE, RIDGE = 2.2, 3.6  # the walls' height under the slopes, and the ridge's
LOOK = dict(exposure=1.7)
# In the close-up, where the bottle's middle stands: above the open satchel, clear of the back button.
BOTTLE_ON_SCREEN = (540, 330)


def bedroom_camera():
    return camera((0, 0, 1.5), turn=0, focal=760, horizon=335)


def slope_height(x, half_width):
    return RIDGE - (RIDGE - KNEE) * abs(x) / half_width


def build():
    bedroom_camera()
    sky([(0.05, 0.04, 0.03)] * 2)
    left, right, front, back = -2.2, 2.2, -0.6, 4.4
    paper = props.rose_paper()
    with placed(seed="attic floor"):
        house.floorboards(left, right, front, back)

    # the gable wall with its round window and the doorway out, and the knee walls under the slopes
    door = (1.0, 1.82)
    with placed((0, back, 0), seed="gable"):
        house.wall(left, door[0], KNEE, paper=paper)
        house.wall(door[1], right, KNEE, paper=paper)
        house.doorway(*door, 2.05, KNEE, paper=paper)
        box(left, right, 0, 0.14, KNEE, RIDGE + 0.1, paper, 0)
        with placed((0, 0, 2.85)):
            box(-0.34, 0.34, 0.02, 0.03, -0.34, 0.34, props.night_sky(), 0)
            ring(0.36, 0.045, finish.mahogany())
            ring(0.3, 0.018, finish.mahogany())
            box(-0.33, 0.33, -0.02, 0.02, -0.012, 0.012, finish.mahogany(), 0.003)
            box(-0.012, 0.012, -0.02, 0.02, -0.33, 0.33, finish.mahogany(), 0.003)
        light((0, 0.4, 2.85), 18, (0.45, 0.6, 1), 0.6, (0, -2, 1.2), spread=100)
        house.painting(-1.25, 1.55, 0.5, 0.38, finish.seascape_canvas(), moulding=0.05)
    with placed((left, 0, 0), 90, seed="left knee wall"):
        house.wall(front, back + 0.14, KNEE, paper=paper)
    with placed((right, back, 0), -90, seed="right knee wall"):
        house.wall(0, back - front, KNEE, paper=paper)
    from math import atan

    pitch = degrees(atan((RIDGE - KNEE) / right))
    length = ((RIDGE - KNEE) ** 2 + right**2) ** 0.5
    for side in (-1, 1):
        with placed((side * right / 2, 0, (RIDGE + KNEE) / 2), roll=side * pitch):
            box(-length / 2 - 0.05, length / 2 + 0.05, front, back + 0.1, 0, 0.06, finish.plaster(), 0)
            for u in (-0.55, 0.35):  # purlins along the slope
                box(u * length - 0.07, u * length + 0.07, front, back, -0.14, 0, finish.mahogany(), 0.01)
        for y in (1.2, 2.6, 3.8):  # rafters' feet and the collar beams
            with placed((side * right / 2, y, (RIDGE + KNEE) / 2), roll=side * pitch):
                box(-length / 2, length / 2, -0.06, 0.06, -0.12, 0, finish.mahogany(), 0.01)

    # the passage beyond the doorway and the bathroom's door at its end
    with placed((sum(door) / 2, back, 0), seed="passage"):
        box(-0.6, 0.6, 0.15, 2.2, -0.02, 0, finish.oak())
        with placed((-0.45, 0, 0), 90):
            house.wall(0.14, 2.2, 2.9, paper=finish.claret_paper())
        with placed((0.45, 2.2, 0), -90):
            house.wall(0, 2.06, 2.9, paper=finish.claret_paper())
        with placed((0, 1.9, 0)):
            house.wall(-0.5, -0.38, 2.9, paper=finish.claret_paper())
            house.wall(0.38, 0.5, 2.9, paper=finish.claret_paper())
            house.doorway(-0.38, 0.38, 2.0, 2.9, paper=finish.claret_paper())
            with placed((0.37, 0.05, 0), 180) as bathroom_shut:
                house.door(0.74, 1.95)
            with placed((0.37, 0.05, 0), 100) as bathroom_open:
                house.door(0.74, 1.95)
            with placed((0, 0.14, 0), seed="bathroom beyond"):
                house.tiled_floor(-1, 1, 0.01, 2)
                box(-1.2, 1.2, 1.4, 1.5, 0, 2.9, props.white_tiles(), 0)
                light((0.2, 0.7, 2.2), 30, (1, 0.85, 0.65), 0.3)
        light((0, 1.0, 2.5), 16, (1, 0.72, 0.44), 0.3)

    # the bed along the right knee wall, the chest with the hat and its lamp
    with placed((right, 3.3, 0), -90, seed="bed"):
        props.bed(1.3, 1.9, canopy=False)
    chest_at = Vector((-0.95, back - 0.02, 0))
    with placed(chest_at, seed="chest"):
        props.chest_of_drawers(0.9, 0.9, 0.48)
    house.table_lamp(chest_at + Vector((0.18, -0.2, 0.9)), 14)
    with placed(chest_at + Vector((0.6, -0.24, 0.9)), seed="hat") as hat:
        props.top_hat()
    light(chest_at + Vector((1.0, -1.3, 1.6)), 5, (1, 0.85, 0.65), 0.1, chest_at + Vector((0.6, -0.24, 1.0)))

    # the tall chest by the left wall, and the ship in a bottle on it
    bottle = at(*BOTTLE_FOCUS, x=-1.9)
    top = bottle.z - 0.147
    with placed((left, bottle.y - 0.4, 0), 90, seed="tallboy"):
        props.chest_of_drawers(0.8, top, 0.55)
    with placed((bottle.x, bottle.y, top), seed="cradle"):
        props.bottle_cradle()
    with placed(seed="books by the bottle"):
        house.book_stack((bottle.x + 0.02, bottle.y + 0.3, top), 2, 80)
    with placed((bottle.x, bottle.y, top), 12, seed="ship bottle") as whole:
        glass, _ = props.ship_in_bottle()
    with placed((bottle.x, bottle.y, top), 12, seed="ship bottle") as broken:
        props.ship_in_bottle(broken=True)
    with placed((bottle.x + 0.05, bottle.y - 0.075, top + 0.001), 30, seed="key") as key:
        props.brass_key()
    light(
        (bottle.x + 0.9, bottle.y - 1.0, top + 0.9), 5, (1, 0.85, 0.65), 0.15, (bottle.x, bottle.y, top + 0.1)
    )

    with placed((0.1, 2.4, 0), seed="rug"):
        with placed(scale=0.7):
            house.carpet()
    light((0.0, 1.6, 3.2), 28, (1, 0.76, 0.52), 1.5, (-0.3, 4.0, 0.5))
    return SimpleNamespace(
        back=back,
        door=door,
        hat=hat,
        whole=whole,
        broken=broken,
        key=key,
        bottle=Vector((bottle.x, bottle.y, top)),
        bathroom_shut=bathroom_shut,
        bathroom_open=bathroom_open,
    )


def ship_camera(bottle):
    """The bottle broadside from an arm's length, a little from above, its middle at BOTTLE_ON_SCREEN."""
    middle = bottle + Vector((0, 0, 0.147))
    eye = middle + Vector((0.55, -0.62, 0.3))
    offset = middle - eye
    turn = degrees(atan2(-offset.x, offset.y))
    pitch = -degrees(atan2(-offset.z, offset.xy.length))
    focal = 1100
    camera(eye, turn=turn, focal=focal, pitch=pitch)
    x, y = screen(middle)
    return camera(eye, turn=turn + (x - BOTTLE_ON_SCREEN[0]) / focal * 57.3, focal=focal, pitch=pitch,
                  horizon=384 + BOTTLE_ON_SCREEN[1] - y)  # fmt: skip


@job
def room():
    model = build()
    bedroom_camera()
    shoot = Shoot("house_bedroom_top", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_house_bedroom_top.jpg",
        hide=[model.broken, model.key, model.bathroom_open, model.hat],
    )
    shoot.patch(
        "images/objects/obj_house_bedroom_top_bottle_broken.jpg",
        show=[model.broken],
        hide=[model.whole],
        reach=8,
    )
    shoot.patch(
        "images/objects/obj_house_bedroom_top_bathroom_door_open.jpg",
        show=[model.bathroom_open], hide=[model.bathroom_shut], reach=12,
    )  # fmt: skip
    shoot.patch("images/items/item_hat.jpg", show=[model.hat], reach=8, tight=True)
    lintel = screen((model.door[0] - 0.13, model.back, 2.2))
    threshold = screen((model.door[0], model.back, 0))
    shoot.box("rightEdge", (lintel[0], lintel[1], view.CONTENT_WIDTH, threshold[1] + 40))
    shoot.box("bottle", model.whole, margin=10)
    shoot.write_places()


@job
def ship():
    model = build()
    ship_camera(model.bottle)
    shoot = Shoot("house_bedroom_top_ship", samples=16, exposure=1.3)
    shoot.background(
        "images/scenes/scene_house_bedroom_top_ship.jpg", hide=[model.whole, model.broken, model.key]
    )
    shoot.patch("images/objects/obj_house_bedroom_top_ship_bottle.jpg", show=[model.whole], reach=16)
    shoot.cutout("images/objects/obj_house_bedroom_top_ship_bottle_broken.png", show=[model.broken], reach=16)
    shoot.cutout("images/items/item_brass_key.png", show=[model.key], reach=6)
    shoot.box("bottle", model.whole, margin=6)
    shoot.write_places()


@job
def items():
    from kit.items import still_life

    with placed(seed="hat") as hat:
        props.top_hat()
    still_life("images/item_thumbs/hat.jpg", hat, turn=-20, elevation=12)
    hat.hide()
    with placed(seed="key") as key:
        props.brass_key()
    still_life("images/item_thumbs/brass_key.jpg", key, turn=-10, elevation=60)
