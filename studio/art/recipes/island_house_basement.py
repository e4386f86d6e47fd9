"""The basement under the tower: a flagstone store lit by one high window and a lantern. The stairs come down
the left wall; crates and barrels stand about, the movie reel lies on a crate in the light and the large gear
leans against the workbench."""

from types import SimpleNamespace

from kit import materials
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import upstairs
from kit.props import island_interior as inside
from kit.recipe import job
from kit.shapes import box
from kit.view import camera
from kit.world import placed

LOOK = dict(exposure=1.2)


def basement_camera():
    return camera((0.6, -1.6, 1.5), turn=8, focal=700, horizon=384)


def cellar_stone():
    """The basement's rubble walls, the old lime still white in their joints and worn off the stones."""
    return materials.ashlar(
        [(0.2, 0.17, 0.13), (0.3, 0.26, 0.2), (0.16, 0.14, 0.11)],
        block=(0.3, 0.17),
        mortar=(0.3, 0.28, 0.24),
        joint=0.016,
        moss=0.04,
        wander=0.4,
        rubble=0.26,
    )


def build():
    basement_camera()
    sky([(0.8, 0.88, 1.0), (0.45, 0.65, 0.95)])
    back, left, right, front = 4.0, -2.4, 2.6, -2.0
    with placed(seed="floor"):
        inside.floor(left - 0.5, right + 0.5, front, back, "flags")
    inside.ceiling(left - 0.5, right + 0.5, front, back, 2.8, beams=0.8)
    with placed((0, back, 0), seed="back wall"):
        inside.wall(left, right, 2.8, wainscot=False, material=cellar_stone())
        with placed((0.6, 0, 2.0), seed="high window"):
            inside.window(-0.45, 0.45, sill=0, top=0.55, shutters=False)
    with placed((left, 0, 0), 90, seed="left wall"):
        inside.wall(front, back + 0.1, 2.8, wainscot=False, material=cellar_stone())
    with placed((right, back, 0), -90, seed="right wall"):
        inside.wall(-0.1, back - front, 2.8, wainscot=False, material=cellar_stone())
    # the stairs down the left wall, from the tower stairs above
    steps, rise, tread = 12, 0.23, 0.26
    with placed((left + 0.05, back - steps * tread - 0.05, 0), seed="stairs") as flight:
        inside.stair_flight(steps, rise, tread, 1.0, rail="right")
    box(left, left + 1.1, back - 1.2, back, 2.75, 2.85, inside.honey_wood(), 0.01)  # the well's trimmer
    # the stored things: crates and barrels on the left, the shelves on the right
    with placed((-0.75, 3.65, 0), seed="crates") as stored_left:
        upstairs.crate(0.7, 0.5, 0.5)
        with placed((0.05, -0.05, 0.5)):
            upstairs.crate(0.55, 0.4, 0.4)
        with placed((-0.35, -0.6, 0)):
            upstairs.barrel(0.8, 0.28)
    with placed((1.3, back, 0), seed="shelves") as stored_right:
        upstairs.shelves_of_jars(1.2, 1.8)
    with placed((0.3, 3.3, 0), seed="reel crate"):
        upstairs.crate(0.6, 0.45, 0.6)
    with placed((0.6, 3.1, 0.6 + 0.2), seed="reel") as reel:
        inside.film_reel(0.17)
    with placed((right - 0.05, 1.2, 0), -90, seed="bench"):
        upstairs.workbench(1.1)
    with placed((-0.45, 3.45, 1.12), -10, seed="gear") as gear:
        with placed(tilt=-12):
            inside.large_gear(0.22)
    light((0.6, back - 0.4, 2.3), 90, inside.SUN, 0.6, (0.4, 2.0, 0))  # the high window's shaft of sun
    light((0.3, 1.6, 2.2), 18, (1, 0.75, 0.45), 0.2)  # the lantern over the bench
    light((0.6, 2.4, 1.6), 5, (1, 0.85, 0.65), 0.1, (0.6, 3.1, 0.8))  # a glint on the reel
    light((-0.3, 2.6, 1.8), 4, (1, 0.85, 0.65), 0.1, (-0.45, 3.45, 1.12))  # and on the gear
    light((0.3, -1.6, 2.4), 6, inside.SKYLIGHT, 2.5, (0, 3, 0.5), spread=120)
    return SimpleNamespace(**locals())


@job
def room():
    m = build()
    basement_camera()
    shoot = Shoot("island_house_basement", samples=16, **LOOK)
    shoot.background("images/scenes/scene_island_house_basement.jpg", hide=[m.reel, m.gear])
    shoot.patch("images/items/item_movie_reel.jpg", show=[m.reel], reach=10, tight=True)
    shoot.patch("images/items/item_large_metal_gear.jpg", show=[m.gear], reach=10, tight=True)
    shoot.box("stairs", m.flight)
    shoot.box("storedLeft", m.stored_left)
    shoot.box("storedRight", m.stored_right)
    shoot.write_places()
