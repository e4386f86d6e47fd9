"""Island trail 2, between fountains 2 and 3: the gravel path under the aqueduct, an old hollow olive at the
right where wild bees keep a honeycomb, and in the foreground the path dropping down towards the bridge
troll's trail and the sea.
"""

from kit.items import still_life
from kit.output import Shoot
from kit.props import fountains as kit
from kit.recipe import job
from kit.view import at, camera, screen
from kit.world import chance, placed

HIVE = (695, 345)  # the middle of the beehive's touch area
LOOK = dict(haze=((0.55, 0.64, 0.75), 520), bloom=0.05)


def build():
    camera((0, 0, 1.9), 0, kit.FOUNTAIN_FOCAL, kit.FOUNTAIN_HORIZON)
    kit.fountain_sky()
    ground = kit.Ground(
        [
            [(-300, 560), (100, 540), (400, 530), (700, 540), (1350, 560)],
            [(480, 535), (500, 580), (530, 640), (560, 800)],
        ],
        rise=(16, 16, 3.0),
    )
    ground.build(grass_depth=30)
    kit.trail_aqueduct(512)
    hive = at(*HIVE, 7.5)
    with placed((hive.x - 0.05, 7.5 + 0.36, 0), -10, seed="olive") as olive:
        mouth = kit.old_olive(hive.z / 0.26 / 1.0)
    with placed(seed="comb"):
        pass
    comb_at = olive[0].matrix_world @ mouth
    with placed(seed="olive leaves"):
        crown = at(760, 60, 8.5)
        leaves = kit.ball_of((crown.x, crown.y, crown.z), 2.2, 5000)
        kit.foliage(leaves * [1, 0.5, 0.45] + [0, crown.y * 0.5, crown.z * 0.55], 0.07)
    with placed((comb_at.x, comb_at.y + 0.06, comb_at.z - 0.12), seed="honeycomb") as comb:
        kit.honeycomb(0.26, 0.28)
    kit.island_green(
        ground,
        trees=[(-100, 11, 1.0), (180, 28, 0.8), (400, 36, 1.0), (860, 30, 0.85), (1100, 14, 0.9)],
        shrubs=[
            (chance.uniform(-80, 1100), chance.uniform(10, 30), chance.uniform(0.8, 1.6)) for _ in range(40)
        ]
        + [(300, 9, 1.0), (920, 8.5, 1.1)],
        ferns=[(60, 5.2, 0.9), (220, 6.5, 0.8), (1000, 5.6, 0.9), (840, 6.2, 0.9)],
        rocks=[(140, 7.8, (0.5, 0.42, 0.4)), (380, 4.6, (0.3, 0.25, 0.22)), (660, 4.8, (0.35, 0.3, 0.25))],
    )
    return comb, screen(comb_at)


@job
def trail():
    comb, hive_mouth = build()
    shoot = Shoot("island_trail_2", samples=16, exposure=0.9, **LOOK)
    base = shoot.background("images/scenes/scene_island_trail_2.jpg", hide=[comb])
    shoot.patch("images/items/item_honeycomb.jpg", show=[comb], tight=True)
    left, top = hive_mouth[0] - 60, hive_mouth[1] - 70
    rectangle = kit.Rectangle_of(left, top, left + 120, top + 110)
    kit.bee_frames(
        shoot,
        lambda frame: f"images/objects/obj_island_trail_2_bees_{frame}.jpg",
        _with_comb(shoot, base),
        rectangle,
        hive_mouth,
    )
    shoot.write_places()


def _with_comb(shoot, base):
    """The background with the honeycomb laid in, so the swarm's frames show it in the hive."""
    picture = base.picture.copy()
    k = shoot.output.pixels_per_unit
    from PIL import Image

    import numpy as np

    name = "images/items/item_honeycomb.jpg"
    left, top, right, bottom = shoot.pictures[name].pixels(k)
    picture[top:bottom, left:right] = np.array(Image.open(shoot.output.path(name)))
    return picture


@job
def thumbnail():
    with placed(seed="honeycomb"):
        with placed() as comb:
            kit.honeycomb(0.26, 0.28)
    still_life("images/item_thumbs/honeycomb.jpg", comb, turn=-20, elevation=15)
