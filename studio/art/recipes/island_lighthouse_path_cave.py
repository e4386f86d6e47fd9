"""The path cave: a low cavern of grey rock. Against the back wall a raised stone hearth, and above it, set
in the wall, the small stone wheel of symbols; to the right a rock ledge under a dark shaft in the roof,
where the stone ball comes down; the iron key lies on the floor at the left, where a glint of daylight
from the entrance finds it. Lit by the hearth's fire; the darkness of the unlit cave is a picture over it.
"""

from types import SimpleNamespace

import numpy as np

from kit.lights import light, sky
from kit.materials import surface
from kit.output import Shoot
from kit.props import house
from kit.props import lighthouse_coast as coast
from kit.recipe import job
from kit.shapes import box, lathe
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
WHEEL_CENTRE = (511, 270)  # the miniature's centre: the wheel's recess in the wall
WHEEL_RADIUS = 27  # the miniature's radius
FLAMES_BASE = (513, 500)  # the flames' picture stands on the firewood here
BALL_REST = (760, 430)  # the ball's middle once it has come down
KEY = (292, 470)
BACK_WALL = 5.5  # metres from the camera
LOOK = dict(exposure=1.7, bloom=0.08)


def cave_camera():
    return camera((0, 0, 1.6), turn=0, focal=760, horizon=384)


def roof(x, y):
    return 0.4 * np.sin(x * 1.1) * np.cos(y)


def build():
    cave_camera()
    sky([(0.02, 0.025, 0.03)] * 2)
    rock = surface([(0.07, 0.065, 0.06), (0.17, 0.16, 0.14), (0.12, 0.11, 0.1)], 0.92, 1.5, 6, bump=0.05)
    floor = surface([(0.06, 0.05, 0.04), (0.14, 0.12, 0.1)], 0.95, 3, 5, bump=0.02)
    dressed = surface([(0.2, 0.18, 0.15), (0.34, 0.31, 0.26)], 0.9, 5, 5, bump=0.01)

    coast.ground(
        np.linspace(-6, 6, 70),
        np.linspace(0.5, 8, 50),
        lambda x, y: 0.05 * np.sin(x * 2) * np.cos(y * 1.7),
        floor,
    )
    wheel = at(*WHEEL_CENTRE, y=BACK_WALL)
    with placed(seed="back wall"):
        coast.cliff_face(-6, 6, -0.5, 4.5, BACK_WALL + 0.7, rock, seed=4, ragged=False)
    for side in (-1, 1):
        with placed((side * 3.6, 0, 0), -side * 75, seed=f"side wall {side}"):
            coast.cliff_face(-7, 1, -0.5, 4.5, 0, rock, seed=5 + side, ragged=False)
    with placed((0, 0, 3.4), seed="roof"):
        coast.ground(np.linspace(-6, 6, 60), np.linspace(0, 8, 40), roof, rock)

    # The wheel's recess: a dressed stone ring round a dark hollow, flush with a smoothed patch of wall.
    radius = WHEEL_RADIUS * BACK_WALL / 760
    box(
        wheel.x - 0.5,
        wheel.x + 0.5,
        BACK_WALL - 0.05,
        BACK_WALL + 1.2,
        wheel.z - 0.45,
        wheel.z + 0.45,
        dressed,
        bevel=0.04,
    )
    with placed((wheel.x, BACK_WALL - 0.06, wheel.z), tilt=90):
        lathe([radius + 0.06, 0, radius + 0.06, 0.02, radius, 0.03, radius, -0.1], dressed, sides=48)
    box(
        wheel.x - radius,
        wheel.x + radius,
        BACK_WALL - 0.02,
        BACK_WALL,
        wheel.z - radius,
        wheel.z + radius,
        surface((0.01, 0.01, 0.01), 0.95),
        bevel=0,
    )

    # The raised hearth, its bed where the flames' picture stands.
    bed = at(*FLAMES_BASE, y=BACK_WALL - 0.55)
    box(bed.x - 0.8, bed.x + 0.8, bed.y - 0.45, BACK_WALL + 0.2, -0.1, bed.z - 0.02, dressed, bevel=0.04)
    box(bed.x - 0.9, bed.x + 0.9, bed.y - 0.5, bed.y - 0.3, bed.z - 0.02, bed.z + 0.1, dressed, bevel=0.03)
    with placed((bed.x, bed.y - 0.2, bed.z - 0.215), seed="firewood") as firewood:
        house.firewood()
    with placed((bed.x, bed.y - 0.2, bed.z - 0.215), seed="ashes"):
        house.ashes(0.3)

    # The ledge under the shaft, where the ball lands, and the ball with what it carries.
    rest = at(*BALL_REST, depth=4.6)
    ball_radius = 0.36
    box(
        rest.x - 0.7,
        rest.x + 0.8,
        rest.y - 0.55,
        BACK_WALL,
        -0.1,
        rest.z - ball_radius - 0.01,
        rock,
        bevel=0.08,
    )
    box(rest.x - 0.6, rest.x + 0.6, rest.y - 0.6, rest.y + 0.6, 3.0, 6, surface((0.005, 0.005, 0.005), 0.95))
    with placed((rest.x, rest.y, rest.z - ball_radius), seed="ball") as stone_ball:
        coast.stone_ball(ball_radius)
    top = rest.z + ball_radius
    with placed((rest.x - 0.12, rest.y - 0.05, top - 0.01), scale=2.2, seed="edelweiss") as edelweiss:
        coast.edelweiss()
    with placed((rest.x + 0.14, rest.y - 0.1, top - 0.005), 10, scale=1.5, tilt=-60, seed="dial") as dial:
        coast.brass_dial()
    with placed(seed="ledge lip") as lip:  # the rock in front of the ledge, over the ball's foot
        coast.boulder(
            (rest.x - 0.1, rest.y - 0.75, rest.z - ball_radius - 0.15), (0.5, 0.25, 0.22), rock, seed=7
        )

    # The iron key on a shelf of rock at the left.
    spot = at(*KEY, depth=4.0)
    box(spot.x - 0.6, spot.x + 0.35, spot.y - 0.3, spot.y + 0.5, -0.1, spot.z - 0.005, rock, bevel=0.06)
    coast.boulder((spot.x - 0.9, spot.y + 0.3, 0.3), (0.6, 0.5, 0.8), rock, seed=11)
    with placed((spot.x, spot.y, spot.z), 35, seed="iron key") as key:
        coast.iron_key()

    # The fire's glow from the hearth, and a cool gleam of day from the entrance behind.
    light((bed.x, bed.y - 0.3, bed.z + 0.35), 70, (1.0, 0.55, 0.22), 0.3)
    light((bed.x, bed.y - 1.2, bed.z + 0.6), 25, (1.0, 0.6, 0.3), 0.5)
    light((0, -1.0, 2.2), 40, (0.7, 0.8, 1.0), 1.5, (spot.x, spot.y, 0))
    return SimpleNamespace(
        firewood=firewood, ball=stone_ball, edelweiss=edelweiss, dial=dial, lip=lip, key=key, bed=bed
    )


@job
def cave():
    """The lit cave, its darkness, the firewood, the ball and its gifts, the key and the wheel's frame."""
    model = build()
    cave_camera()
    shoot = Shoot("island_lighthouse_path_cave", samples=16, **LOOK)
    hidden = [model.firewood, model.ball, model.edelweiss, model.dial, model.key]
    base = shoot.background("images/scenes/scene_island_lighthouse_path_cave.jpg", hide=hidden)
    shoot.cutout(
        "images/objects/obj_island_lighthouse_path_cave_firewood.png", show=[model.firewood], reach=6
    )
    with_ball = shoot.cutout(
        "images/objects/obj_island_lighthouse_path_cave_stone_ball.png", show=[model.ball], reach=10
    )
    model.ball.show()  # the gifts are cut out as they lie on it, the ball itself left out of them
    shoot.cutout("images/items/item_edelweiss.png", show=[model.edelweiss], over=with_ball, reach=2)
    shoot.cutout("images/items/item_brass_dial_acropolis.png", show=[model.dial], over=with_ball, reach=2)
    model.ball.hide()
    shoot.cutout("images/items/item_iron_key.png", show=[model.key], reach=4)
    shoot.foreground("images/objects/obj_island_lighthouse_path_cave_stone_ball_mask.png", model.lip)
    k = shoot.output.pixels_per_unit
    picture = base.picture
    h, w = picture.shape[:2]
    yy, xx = np.mgrid[0:h, 0:w] + 0.5
    # The wheel's frame: the wall round the recess, over the miniature.
    r = np.hypot(xx / k - WHEEL_CENTRE[0], yy / k - WHEEL_CENTRE[1])
    frame = np.clip(r - WHEEL_RADIUS - 0.5, 0, 1) * (r < WHEEL_RADIUS + 14)
    left, top, units = WHEEL_CENTRE[0] - 45, WHEEL_CENTRE[1] - 44, 90  # even units, whole pixels
    x0, y0, size = int(round(left * k)), int(round(top * k)), int(round(units * k))
    crop = np.dstack(
        [picture[y0 : y0 + size, x0 : x0 + size], (frame[y0 : y0 + size, x0 : x0 + size] * 255).astype("u1")]
    )
    name = "images/objects/obj_island_lighthouse_path_cave_wall_puzzle_mask.png"
    shoot.output.save(name, crop)
    shoot.place(name, (left, top, left + units, top + units))
    # The darkness: the cave as it is before the fire, all but black, a little light from the entrance.
    dim = np.clip(1.0 - np.hypot(xx / w - 0.25, yy / h - 0.7) * 1.6, 0, 1) ** 2
    dark = (picture.astype("f") * (0.06 + 0.12 * dim)[..., None]).astype("u1")
    shoot.output.save(
        "images/objects/obj_island_lighthouse_path_cave_black_room.png",
        np.dstack([dark, np.full((h, w), 255, "u1")]),
    )
    shoot.write_places()


@job
def items():
    """The cave's three gifts alone, for the satchel."""
    from kit.items import still_life

    with placed(seed="iron key") as key:
        coast.iron_key()
    still_life("images/item_thumbs/iron_key.jpg", key, turn=-20, elevation=50)
    key.hide()
    with placed(seed="edelweiss") as edelweiss:
        coast.edelweiss()
    still_life("images/item_thumbs/edelweiss.jpg", edelweiss, turn=-20, elevation=40)
    edelweiss.hide()
    with placed(tilt=-60, seed="dial") as dial:
        coast.brass_dial()
    still_life("images/item_thumbs/brass_dial_acropolis.jpg", dial, turn=-10, elevation=20)
