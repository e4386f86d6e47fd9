"""The path cave: a low cavern of bedded grey-brown rock. Against the back wall a raised hearth of split
stones, a smoke-blackened fireback behind its bed, and above it the small stone wheel of symbols, set in a
round recess cut into a dressed patch of the rock; to the right a rock ledge under a dark shaft in the roof,
where the stone ball comes down; the iron key lies on a shelf at the left, where a gleam of daylight from
the entrance finds it. Lit by the hearth's fire; unlit, the same cave under the entrance's faint daylight
alone is the darkness drawn over it.
"""

from types import SimpleNamespace

import numpy as np

from kit.lights import light, sky
from kit.materials import surface
from kit.output import Shoot, regional_base
from kit.props import house, island
from kit.props import lighthouse_coast as coast
from kit.recipe import job
from kit.shapes import lathe
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
WHEEL_CENTRE = (511, 270)  # the miniature's centre: the wheel's recess in the wall
WHEEL_RADIUS = 27  # the miniature's radius
FLAMES_BASE = (513, 500)  # the flames' picture stands on the firewood here
BALL_REST = (760, 430)  # the ball's middle once it has come down
KEY = (292, 470)
BACK_WALL = 5.5  # metres from the camera
WALL_PLANE = BACK_WALL + 0.7  # the back wall's rock stands about here, the wheel's recess cut into it
LOOK = dict(exposure=1.7, bloom=0.08)
DARK_LOOK = dict(exposure=0.7, bloom=0.0)  # the entrance's daylight alone, barely showing the shapes
CAVE_ROCK = ((0.05, 0.045, 0.04), (0.16, 0.145, 0.12), (0.11, 0.1, 0.085), (0.21, 0.19, 0.16))


def cave_camera():
    return camera((0, 0, 1.6), turn=0, focal=760, horizon=384)


def roof(x, y):
    return 0.4 * np.sin(x * 1.1) * np.cos(y) + 0.15 * np.sin(x * 3.1 + y * 2.3)


def hearth(bed, stone, soot):
    """A raised hearth of split stones in three courses, its hearthstone's top at the bed, a kerb of rounded
    stones along its front, low stone cheeks at its sides and a sooty fireback set back behind its bed."""
    front, back = bed.y - 0.5, WALL_PLANE + 0.3
    left, right = bed.x - 0.85, bed.x + 0.85
    courses = np.linspace(-0.1, bed.z - 0.1, 3)
    for number, (bottom, top) in enumerate(zip(courses[:-1], courses[1:])):
        x = left - chance.uniform(0, 0.15)
        while x < right:
            width = min(chance.uniform(0.3, 0.62), right + 0.05 - x)
            inset = chance.uniform(0, 0.05) + 0.03 * (1 - number)
            tint = (chance.uniform(0.75, 1.15),) * 3
            island.rough_block(
                x, x + width - 0.015, front + inset, back, bottom, top - 0.012, stone, 0.05, tint
            )
            x += width
    island.rough_block(
        left - 0.04, right + 0.04, front - 0.04, back, bed.z - 0.11, bed.z - 0.005, stone, 0.02
    )
    for number in range(9):  # the kerb
        x = bed.x + (number - 4) * 0.19 + chance.uniform(-0.02, 0.02)
        with placed((x, front + 0.06, bed.z - 0.01), chance.uniform(0, 360)):
            island.boulder((0.19, 0.14, 0.12), stone, sink=0.2, tint=(chance.uniform(0.8, 1.1),) * 3)
    for side in (-1, 1):  # the cheeks, two stones high
        x = bed.x + side * 0.68
        for course in range(2):
            z = bed.z + course * 0.17
            island.rough_block(x - 0.13, x + 0.13, front + 0.1, back, z, z + 0.16, stone, 0.025)
    with placed((bed.x, WALL_PLANE - 0.25, bed.z - 0.1), seed="fireback"):  # smoke-black, set well back
        island.rough_block(-0.5, 0.5, 0, 0.3, 0, 0.45, soot, 0.04)


def table_rock(x, y, top, size, material):
    """A broken rock with a flat top at height `top`: a boulder turned over, its bed uppermost, the rest of
    it sunk in the floor; `size` its width and depth."""
    height = 2 * top + 0.4
    with placed((x, y, 0), tilt=180):  # the boulder's bed, `sink` of its height down, comes up to `top`
        island.boulder((size[0], size[1], height), material, sink=top / height)


def build():
    cave_camera()
    sky([(0.02, 0.025, 0.03)] * 2)
    rock = coast.weathered_rock(CAVE_ROCK, lichen=0.15, rain=0.25)  # no rain runs down in here
    floor = surface([(0.05, 0.042, 0.034), (0.13, 0.11, 0.09), (0.09, 0.08, 0.065)], 0.95, 3, 6, bump=0.04)
    stone = surface(
        [(0.06, 0.052, 0.044), (0.17, 0.15, 0.12), (0.11, 0.1, 0.08)], 0.9, 4, 6, bump=0.02, worn=True
    )
    dressed = surface([(0.2, 0.18, 0.15), (0.33, 0.3, 0.25)], 0.9, 9, 6, bump=0.012, worn=True)
    soot = surface([(0.015, 0.013, 0.012), (0.06, 0.05, 0.042), (0.12, 0.1, 0.08)], 0.95, 5, 5, bump=0.02)

    coast.ground(
        np.linspace(-6, 6, 120),
        np.linspace(0.5, 8, 90),
        lambda x, y: 0.05 * np.sin(x * 2) * np.cos(y * 1.7) + 0.02 * np.sin(x * 7 + y * 5),
        floor,
    )
    with placed(seed="floor stones"):
        spots = [(chance.uniform(-3, -1.2), chance.uniform(2, 4.5)) for _ in range(7)]
        spots += [(chance.uniform(1.4, 3), chance.uniform(2, 3.8)) for _ in range(5)]
        island.rocks(spots, size=0.18, material=rock)
    wheel = at(*WHEEL_CENTRE, y=WALL_PLANE)
    radius = WHEEL_RADIUS * WALL_PLANE / 760
    with placed(seed="back wall"):
        coast.cliff_face(
            -6,
            6,
            -0.5,
            4.5,
            WALL_PLANE,
            rock,
            seed=4,
            ragged=False,
            strata=0.35,
            recess=(wheel.x, wheel.z, radius),
        )
    for side in (-1, 1):
        with placed((side * 3.6, 0, 0), -side * 75, seed=f"side wall {side}"):
            coast.cliff_face(-7, 1, -0.5, 4.5, 0, rock, seed=5 + side, ragged=False, strata=0.3)
    with placed((0, 0, 3.4), seed="roof"):
        coast.ground(np.linspace(-6, 6, 90), np.linspace(0, 8, 60), roof, rock)

    # The wheel's recess: cut into the dressed rock, a chamfered lip round a shallow hollow.
    with placed((wheel.x, wheel.y + 0.005, wheel.z), tilt=90, seed="recess"):
        lathe(
            [radius + 0.14, 0.0, radius + 0.06, 0.008, radius + 0.012, 0.045, radius, 0.12, 0.001, 0.12],
            dressed,
            sides=64,
        )

    # The raised hearth, its bed where the flames' picture stands.
    bed = at(*FLAMES_BASE, y=BACK_WALL - 0.55)
    with placed(seed="hearth"):
        hearth(bed, stone, soot)
    with placed((bed.x, bed.y - 0.2, bed.z - 0.215), seed="firewood") as firewood:
        house.firewood()
    with placed((bed.x, bed.y - 0.2, bed.z - 0.215), seed="ashes"):
        house.ashes(0.3)

    # The ledge under the shaft, where the ball lands, and the ball with what it carries.
    rest = at(*BALL_REST, depth=4.6)
    ball_radius = 0.36
    with placed(seed="ledge"):
        table_rock(
            rest.x + 0.05,
            (rest.y - 0.55 + WALL_PLANE) / 2,
            rest.z - ball_radius - 0.01,
            (1.6, WALL_PLANE - rest.y + 0.6),
            rock,
        )
    with placed(seed="shaft"):
        for number in range(9):  # its throat, ringed with broken rock
            angle = number * 2 * np.pi / 9
            with placed((rest.x + 0.72 * np.cos(angle), rest.y + 0.72 * np.sin(angle), 3.05), number * 40):
                island.boulder((0.6, 0.5, 0.45), rock, sink=0, tint=(chance.uniform(0.6, 0.9),) * 3)
    island.rough_block(
        rest.x - 0.6, rest.x + 0.6, rest.y - 0.6, rest.y + 0.6, 3.0, 6, surface((0.005,) * 3, 0.95), 0
    )
    with placed(seed="ledge rocks"):  # fallen rock banked against the ledge's face
        for dx, dy, size in [(-0.4, -0.7, (0.7, 0.5, 0.55)), (0.45, -0.6, (0.6, 0.5, 0.45))]:
            with placed((rest.x + dx, rest.y + dy, 0), chance.uniform(0, 360)):
                island.boulder(size, rock, tint=(chance.uniform(0.7, 1.0),) * 3)
    with placed((rest.x, rest.y, rest.z - ball_radius), seed="ball") as stone_ball:
        coast.stone_ball(ball_radius)
    top = rest.z + ball_radius
    with placed((rest.x - 0.12, rest.y - 0.05, top - 0.01), scale=2.2, seed="edelweiss") as edelweiss:
        coast.edelweiss()
    with placed((rest.x + 0.14, rest.y - 0.1, top - 0.005), 10, scale=1.5, tilt=-60, seed="dial") as dial:
        coast.brass_dial()
    with placed(seed="ledge lip") as lip:  # the rock in front of the ledge, over the ball's foot
        with placed((rest.x - 0.1, rest.y - 0.75, rest.z - ball_radius - 0.37), 8):
            island.boulder((1.05, 0.5, 0.45), rock, sink=0)

    # The iron key on a shelf of rock at the left.
    spot = at(*KEY, depth=4.0)
    with placed(seed="key shelf"):
        table_rock(spot.x - 0.12, spot.y + 0.1, spot.z - 0.005, (1.05, 0.9), rock)
    with placed(seed="key rocks"):  # the shelf's foot among fallen rock
        for dx, dy, size in [
            (-0.9, 0.3, (1.2, 1.0, 1.4)),
            (-0.2, -0.4, (0.8, 0.5, 0.6)),
            (0.35, -0.3, (0.5, 0.4, 0.4)),
        ]:
            with placed((spot.x + dx, spot.y + dy, 0), chance.uniform(0, 360)):
                island.boulder(size, rock, tint=(chance.uniform(0.7, 1.0),) * 3)
    with placed((spot.x, spot.y, spot.z), 35, seed="iron key") as key:
        coast.iron_key()

    # The fire's glow from the hearth, and a cool gleam of day from the entrance behind.
    fire = [
        light((bed.x, bed.y - 0.3, bed.z + 0.35), 70, (1.0, 0.55, 0.22), 0.3),
        light((bed.x, bed.y - 1.2, bed.z + 0.6), 25, (1.0, 0.6, 0.3), 0.5),
    ]
    light((0, -1.0, 2.2), 40, (0.7, 0.8, 1.0), 1.5, (spot.x, spot.y, 0))
    return SimpleNamespace(
        firewood=firewood,
        ball=stone_ball,
        edelweiss=edelweiss,
        dial=dial,
        lip=lip,
        key=key,
        bed=bed,
        fire=fire,
    )


@job
def cave():
    """The lit cave, the firewood, the ball and its gifts, the key and the wheel's frame."""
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
    shoot.write_places()


@job
def darkness():
    """The cave before the fire: the fire's light out, only the entrance's faint daylight on the hearth, the
    rock and the floor, a whole opaque picture over the room."""
    model = build()
    for lamp in model.fire:
        lamp.hide_render = True
    light((-1.6, -0.8, 1.1), 45, (0.55, 0.68, 1.0), 0.8, (model.bed.x, model.bed.y, model.bed.z), spread=120)
    cave_camera()
    shoot = Shoot("island_lighthouse_path_cave", samples=16, **DARK_LOOK)
    hidden = [model.firewood, model.ball, model.edelweiss, model.dial, model.key]
    picture = regional_base(shoot, (0, 0, 1024, 768), hide=hidden).picture
    print(f"darkness: mean level {picture.mean():.1f}", flush=True)
    shoot.output.save(
        "images/objects/obj_island_lighthouse_path_cave_black_room.png",
        np.dstack([picture, np.full(picture.shape[:2], 255, "u1")]),
    )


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
