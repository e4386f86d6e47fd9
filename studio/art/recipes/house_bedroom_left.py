"""The left bedroom: a blue-papered room round a curtained four-poster bed, a night window, a wardrobe, and
the wood box on the chest of drawers under its lamp; the doorway back to the claret landing is on the right.
"""

from types import SimpleNamespace

from mathutils import Vector

from kit import materials as finish
from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import house
from kit.props import upstairs as props
from kit.recipe import job
from kit.shapes import box
from kit.view import camera, screen
from kit.world import placed

LOOK = dict(exposure=1.7)


def bedroom_camera():
    return camera((0, 0, 1.5), turn=0, focal=760, horizon=335)


def build():
    bedroom_camera()
    sky([(0.05, 0.04, 0.03)] * 2)
    left, right, front, back = -2.4, 2.4, -0.6, 5.0
    paper = props.blue_paper()
    with placed(seed="bedroom floor"):
        house.floorboards(left - 0.2, right, front, back + 0.2)
    house.ceiling(left - 0.3, right + 3, front, back + 0.3)
    with placed((0, back, 0), seed="back wall"):
        house.wall(left, right, paper=paper)
        with placed((0.45, -0.005, 0)):
            props.window(0.8, 1.5, 0.85)
        for side in (-1, 1):
            with placed((0.45 + side * 0.62, -0.02, 0), scale=(side, 1, 1)):
                house.curtain(-0.25, 0.25, 2.55)
        house.painting(-0.95, 2.45, 0.55, 0.4, moulding=0.06)
    with placed((-1.75, back, 0), seed="bed"):
        props.bed(1.5, 2.0)
    with placed((left, 0, 0), 90, seed="left wall"):
        house.wall(front, back + 0.14, paper=paper)
        house.sconce(2.2, 2.1, 6)
    with placed((left + 0.6, back - 0.1, 0), -90, seed="wardrobe"):
        props.wardrobe(1.1, 2.3)
    near, far = 3.75, 4.65  # the doorway to the landing, along the right wall
    with placed((right, back, 0), -90, seed="right wall"):
        house.wall(0, back - far, paper=paper)
        house.doorway(back - far, back - near, 2.2, paper=paper)
        house.wall(back - near, back - front, paper=paper)
        with placed((back - far + 0.012, 0.05, 0), 95):  # open out onto the landing
            house.door(far - near - 0.024, 2.1)
        with placed((0, 1.6, 0), seed="landing beyond"):
            house.wall(-2, 4, 4.0, paper=finish.claret_paper())
            house.sconce(back - far - 0.2, 2.3, 6)
        light((back - far - 0.6, 0.8, 2.3), 25, (1, 0.72, 0.44), 0.4)
        box(back - far - 3, back - near + 1.5, 0.15, 1.8, -0.02, 0, finish.oak())
    chest_at = Vector((1.25, back - 0.03, 0))
    with placed(chest_at, seed="chest"):
        props.chest_of_drawers(0.95, 0.9, 0.5)
    house.table_lamp(chest_at + Vector((0.72, -0.22, 0.9)), 16)
    stand = Vector((0.95, 2.9, 0))  # a tall lamp stand by the window, bringing the box within reach
    with placed(stand, seed="stand"):
        house.round_table(0.24, 0.92)
    with placed(stand + Vector((0, 0, 0.92)), -18, scale=1.25, seed="wood box") as wood_box:
        house.wooden_box()
    light(stand + Vector((-0.5, -0.9, 1.6)), 4, (1, 0.85, 0.65), 0.1, stand + Vector((0, 0, 0.98)))
    with placed((0.2, 2.6, 0), seed="rug"):
        with placed(scale=0.75):
            house.carpet()
    with placed((-1.2, 0.9, 0), seed="near table"):  # in the foreground, for depth
        house.round_table(0.32, 0.7)
        house.candlestick((0.05, 0.05, 0.7))
        house.book_stack((-0.1, -0.05, 0.7), 2, 30)
    light((0.2, 1.5, 3.0), 40, (1, 0.76, 0.52), 1.6, (0.0, 4.2, 0.5))
    return SimpleNamespace(wood_box=wood_box, near=near, far=far, right=right)


@job
def room():
    model = build()
    bedroom_camera()
    shoot = Shoot("house_bedroom_left", samples=16, **LOOK)
    shoot.background("images/scenes/scene_house_bedroom_left.jpg", hide=[model.wood_box])
    shoot.patch("images/items/item_wood_box.jpg", show=[model.wood_box], reach=10, tight=True)
    # The way back to the landing: the doorway on the right, and everything right of it to the screen's edge.
    lintel = screen((model.right, model.far + 0.13, 2.34))
    threshold = screen((model.right, model.near, 0))
    shoot.box("rightEdge", (lintel[0] - 10, lintel[1], view.CONTENT_WIDTH, threshold[1]))
    shoot.write_places()


@job
def items():
    from kit.items import still_life

    with placed(scale=1.25, seed="wood box") as wood_box:
        house.wooden_box()
    still_life("images/item_thumbs/wood_box.jpg", wood_box, turn=-25, elevation=30)
