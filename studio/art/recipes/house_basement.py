"""The basement: a stone cellar under a beamed ceiling, wooden stairs up the right side to the open back door,
a bare bulb, shelves of preserves, barrels and crates, the workbench where the mallet lies, and on the left
the glass-sided standpipe whose water floats the office's wall tile up to its mouth.

It starts dark: the darkness is the same room with the bulb off, lit only from the door at the stairs' head.
The pipe's water is drawn in numpy from the glass it stands in, and the pipe's front (everything but the
glass's inside) is the background's own pixels, so that the water and the tile move behind it.
"""

from types import SimpleNamespace

import numpy as np
from mathutils import Vector

from kit import materials as finish
from kit import post, view
from kit.lights import light, sky
from kit.output import Shoot
from kit.places import Rectangle
from kit.props import house, mill
from kit.props import upstairs as props
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import at, camera, screen
from kit.world import placed

LOOK = dict(exposure=1.7)
# Fixed by the game: the tile floats at FLOATING_TILE in the pipe and is taken at PIPE_MOUTH; the water's
# picture is centred at WATER_LOW_Y and rises WATER_RISE.
FLOATING_TILE = (135, 520)
PIPE_MOUTH = (174, 433)
WATER_LOW_Y = 638
WATER_RISE = 114
WATER_SURFACE_Y = 548  # where the low water's surface stands on screen, just under the floating tile
PIPE_DEPTH = 2.4
INNER_RADIUS = 0.16
GLASS = (0.55, 1.1)  # the glass section's foot and head
CEILING = 4.0


def basement_camera():
    return camera((0, 0, 1.5), turn=0, focal=760, horizon=335)


@finish.finish
def iron_paint():
    return finish.surface(
        [(0.015, 0.018, 0.02), (0.05, 0.055, 0.05)], 0.45, 30, 3, 0.002, metal=0.5, worn=True
    )


def standpipe(mouth_z):
    """A cast-iron standpipe with a glass middle: base and flange, the glass, a collar and a flared mouth with
    its lip to +x, and a side outlet low on the base that the stopper plugs. Returns the outlet's open end."""
    iron = iron_paint()
    outer = INNER_RADIUS + 0.02
    lathe(
        [
            outer + 0.06,
            0,
            outer + 0.06,
            0.05,
            outer,
            0.07,
            outer,
            GLASS[0] - 0.05,
            outer + 0.04,
            GLASS[0] - 0.04,
            outer + 0.04,
            GLASS[0] + 0.01,
            0,
            GLASS[0] + 0.01,
        ],
        iron,
        sides=48,
    )
    for angle in range(0, 360, 45):
        with placed(turn=angle):
            lathe([0.012, 0, 0.012, 0.02, 0, 0.022], finish.brass(), (outer + 0.025, 0, GLASS[0] + 0.01))
    lathe([INNER_RADIUS + 0.01, GLASS[0], INNER_RADIUS + 0.01, GLASS[1], INNER_RADIUS, GLASS[1], INNER_RADIUS,
           GLASS[0]], finish.glass(), sides=64)  # fmt: skip
    for x in (-1, 1):  # the straps that hold the glass between the flanges
        box(
            x * (outer + 0.005) - 0.012,
            x * (outer + 0.005) + 0.012,
            -0.012,
            0.012,
            GLASS[0],
            GLASS[1],
            iron,
            0.003,
        )
    collar = [
        outer + 0.04,
        GLASS[1] - 0.01,
        outer + 0.04,
        GLASS[1] + 0.04,
        outer,
        GLASS[1] + 0.05,
        outer + 0.01,
        mouth_z - 0.03,
        outer + 0.025,
        mouth_z,
        INNER_RADIUS + 0.03,
        mouth_z,
        INNER_RADIUS,
        mouth_z - 0.04,
        INNER_RADIUS,
        GLASS[1] + 0.02,
    ]
    lathe(collar, iron, sides=48)
    tube(
        [
            (outer, 0, mouth_z - 0.02),
            (outer + 0.1, -0.02, mouth_z - 0.03),
            (outer + 0.16, -0.02, mouth_z - 0.06),
        ],
        [0.026, 0.018],
        iron,
        1,
        12,
    )  # the lip the water spills over  # fmt: skip
    outlet_z = 0.46
    end = Vector((outer + 0.22, -0.12, outlet_z))
    tube([(0, 0, outlet_z), (outer + 0.1, -0.05, outlet_z), end], 0.05, iron, 1, 16)
    lathe([0.06, 0, 0.06, 0.03, 0.045, 0.03, 0.045, 0], iron, end, tilt=90, sides=24)
    tube(
        [(0, 0.0, 0.3), (0, 0.5, 0.3), (0, 0.6, 0.2), (0, 0.6, -0.1)], 0.04, iron, 1, 12
    )  # the feed into the floor
    return end


def build():
    basement_camera()
    sky([(0.03, 0.025, 0.02)] * 2)
    left, right, front, back = -2.3, 2.4, -0.6, 5.2
    with placed(seed="flags"):
        for i, x in enumerate(np.arange(left, right, 0.55)):
            for j, y in enumerate(np.arange(front, back, 0.5)):
                box(
                    x,
                    x + 0.545,
                    y + (i % 2) * 0.25,
                    y + (i % 2) * 0.25 + 0.495,
                    -0.04,
                    0,
                    props.flags(),
                    0.01,
                    (props.chance.uniform(0.7, 1.2),) * 3,
                    1,
                )
    box(left, right, front, back, CEILING, CEILING + 0.1, finish.plaster())
    for y in np.arange(0.6, back, 1.1):  # joists
        box(left, right, y, y + 0.16, CEILING - 0.22, CEILING, finish.pine(), 0.01, (0.5, 0.45, 0.4))
    for x0, x1, y0, y1 in [
        (left - 0.14, left, front, back),
        (right, right + 0.14, front, back),
        (left, right, back, back + 0.14),
    ]:
        box(x0, x1, y0, y1, 0, CEILING, props.cellar_brick(), 0)
    # the main beam the joists rest on, and the water main along the back wall that feeds the standpipe
    box(left, right, 2.9, 3.15, CEILING - 0.42, CEILING - 0.2, finish.oak(), 0.015, (0.5, 0.45, 0.4))
    for x in (-1.6,):  # the beam's post; the stairs carry its other end
        box(x - 0.09, x + 0.09, 2.94, 3.12, 0, CEILING - 0.42, finish.oak(), 0.012, (0.5, 0.45, 0.4))
    with placed(seed="water main"):
        tube([(right, back - 0.12, 3.3), (left + 0.12, back - 0.12, 3.3), (left + 0.12, 3.0, 3.3),
              (left + 0.12, 2.5, 3.3)], 0.035, iron_paint(), 1, 12)  # fmt: skip
        for x in np.arange(left + 0.4, right, 0.9):  # its brackets
            box(x - 0.02, x + 0.02, back - 0.17, back, 3.22, 3.36, finish.iron(), 0.004)

    # the stairs up the right side to the back door
    steps, rise, tread = 10, 0.2, 0.27
    stairs_at = Vector((right - 1.0, back - steps * tread - 0.3, 0))
    with placed(stairs_at, seed="stairs"):
        props.flight(steps, rise, tread, 1.0, rails=(True, False), open_sides=True)
    top = stairs_at + Vector((0, steps * tread, steps * rise))
    box(right - 1.05, right, top.y, back, 0, top.z, finish.pine(), 0.01)  # the landing
    with placed((0, back, top.z), seed="back door"):
        house.doorway(right - 0.95, right - 0.1, 2.0, CEILING - top.z, paper=props.stone())
        with placed((right - 0.95 + 0.012, 0.05, 0), 80):  # open out into the hall, its light spilling down
            house.door(0.83, 1.95)
        box(right - 1.5, right + 0.5, 0.15, 2, -0.02, 0, finish.oak())
        with placed((0, 1.5, 0)):
            house.wall(right - 2, right + 1, 3.2, paper=finish.claret_paper())
        door_light = light((right - 0.5, 1.0, 1.6), 60, (1, 0.72, 0.42), 0.6)

    with placed((-0.9, back, 2.45), seed="grating"):  # a high grating to the yard, moonlit
        props.window(0.8, 0.45, 0)
        for x in np.linspace(-0.34, 0.34, 7):
            box(x - 0.008, x + 0.008, -0.03, 0, 0, 0.45, finish.iron(), 0.002)

    # the switch on the post at the stairs' foot, and the bulb
    post_at = Vector((stairs_at.x - 0.12, stairs_at.y + 0.8, 0))
    box(
        post_at.x - 0.08,
        post_at.x + 0.08,
        post_at.y - 0.08,
        post_at.y + 0.08,
        0,
        CEILING,
        finish.pine(),
        0.01,
        (0.7, 0.65, 0.6),
    )
    with placed((post_at.x, post_at.y - 0.08, 1.35), seed="switch off") as switch_off:
        props.light_switch(on=False, wire=False)
    with placed((post_at.x, post_at.y - 0.08, 1.35), seed="switch on") as switch_on:
        props.light_switch(on=True, wire=False)
    with placed((post_at.x, post_at.y - 0.08, 1.35)):
        tube([(0, 0.01, 0.07), (0, 0.012, 0.6), (0.02, 0.012, CEILING - 1.35)], 0.007, finish.iron(), 1, 6)
    light((post_at.x - 0.5, post_at.y - 0.9, 1.9), 3, (1, 0.85, 0.65), 0.1, (post_at.x, post_at.y, 1.35))
    with placed((-0.3, 3.4, CEILING - 0.05), seed="bulb") as bulb_lit:
        props.hanging_bulb(1.5, lit=True)
    with placed((-0.3, 3.4, CEILING - 0.05), seed="bulb") as bulb_dark:
        props.hanging_bulb(1.5, lit=False)
    fill = light((-0.2, 2.0, 2.6), 30, (1, 0.76, 0.5), 1.2, (-0.3, 4.5, 0.3))

    # the stores along the back and left
    with placed((-0.45, back, 0), seed="bench"):
        props.workbench(1.6)
    mallet_at = Vector((0.2, back - 0.3, 0.86))
    with placed(mallet_at, 160, scale=1.4, seed="mallet") as mallet:
        props.wood_mallet()
    mallet_glint = light(mallet_at + Vector((0.5, -1.0, 0.8)), 4, (1, 0.85, 0.65), 0.1, mallet_at)
    with placed((left + 0.1, back, 0), seed="shelves"):
        props.shelves_of_jars(1.6, 2.2)
    for x, y, z, seed in [
        (-1.75, 3.3, 0, "barrel 1"),
        (-1.65, 4.0, 0, "barrel 2"),
        (-1.7, 3.65, 0.8, "barrel 3"),
    ]:
        with placed((x, y, z), seed=seed):
            props.barrel(0.8, 0.3)
    # sacks of coal and potatoes on the floor, a coal scuttle, and a broom against the wall
    for x, y, height, slump, seed in ((0.35, 3.0, 0.62, 6, "sack 1"), (0.78, 3.25, 0.55, -8, "sack 2")):
        with placed((x, y, 0), seed=seed):
            mill.sack(height, 0.42, slump)
    with placed((0.0, 2.6, 0), 20, seed="scuttle"):
        house.coal_scuttle()
    with placed((-0.3, 4.2, 0), -8, seed="crates"):
        props.crate()
        with placed((0.05, -0.02, 0.4), 6):
            props.crate(0.5, 0.4, 0.3)

    # the standpipe on the left
    mouth = at(*PIPE_MOUTH, y=PIPE_DEPTH)
    pipe_at = Vector((at(*FLOATING_TILE, y=PIPE_DEPTH).x, PIPE_DEPTH, 0))
    with placed(pipe_at, seed="pipe") as pipe:
        outlet = standpipe(mouth.z + 0.02)
    with placed(pipe_at + outlet + Vector((0.015, -0.015, 0)), 35, tilt=90, seed="stopper") as stopper:
        with placed(scale=1.3):
            props.rubber_stopper()
    light(pipe_at + Vector((0.9, -1.2, 1.5)), 6, (1, 0.85, 0.65), 0.3, pipe_at + Vector((0, 0, 0.9)))
    return SimpleNamespace(
        pipe_at=pipe_at, pipe=pipe, stopper=stopper, mallet=mallet, mallet_glint=mallet_glint,
        switch_off=switch_off, switch_on=switch_on, bulb_lit=bulb_lit, bulb_dark=bulb_dark, fill=fill,
        door_light=door_light, stairs_at=stairs_at, top=top, right=right,
    )  # fmt: skip


def glass_inside(pipe_at):
    """The glass's see-through inside on screen, in units: (left, top, right, bottom)."""
    left = screen(pipe_at + Vector((-INNER_RADIUS, -INNER_RADIUS * 0.4, GLASS[1])))
    right = screen(pipe_at + Vector((INNER_RADIUS, -INNER_RADIUS * 0.4, GLASS[0])))
    return left[0] + 3, left[1] + 2, right[0] - 3, right[1] - 2


def water_picture(background, inside, k, step):
    """Water standing in the glass, drawn from what the glass shows: tinted, darker at the sides, a bright
    meniscus.

    Centred at WATER_LOW_Y, transparent above WATER_SURFACE_Y, and long enough to stay behind the pipe's foot
    once risen, even where that runs below the screen. Returns the picture and its place in units.
    """
    left, _, right, glass_bottom = inside
    left, right = int(left) - int(left) % step, int(np.ceil(right)) + (-int(np.ceil(right))) % step
    half = int(
        np.ceil(max(WATER_LOW_Y - (WATER_SURFACE_Y - 8), glass_bottom + WATER_RISE + 12 - WATER_LOW_Y))
    )
    half += (-half) % step
    top = WATER_LOW_Y - half
    width, height = int(round((right - left) * k)), int(round(2 * half * k))
    x0 = int(round(left * k))
    sample_top = int(round((WATER_SURFACE_Y + 8) * k))
    behind = background[sample_top : sample_top + int(20 * k), x0 : x0 + width].astype("f").mean(0)
    across = np.linspace(-1, 1, width)
    shade = (0.55 + 0.45 * np.sqrt(np.clip(1 - across**2, 0, 1)))[:, None]
    tint = np.array([0.62, 0.86, 0.84])
    row = behind * tint * shade + np.array([4, 10, 9]) * shade
    streak = (
        np.exp(-(((across + 0.45) / 0.08) ** 2))[:, None] * 60
    )  # the glass's highlight, seen through water
    row = np.clip(row + streak, 0, 255)
    colour = np.repeat(row[None], height, 0)
    y = top + np.arange(height) / k
    depth = np.clip((y - WATER_SURFACE_Y) / 140, 0, 1)[:, None, None]
    colour = colour * (1 - 0.35 * depth)
    meniscus = np.exp(-(((y - WATER_SURFACE_Y - 1.5) / 1.6) ** 2))[:, None, None]
    colour = colour + meniscus * 110
    rng = np.random.default_rng(5)
    yy, xx = np.ogrid[:height, :width]
    for _ in range(14):  # a few bubbles clinging to the glass
        bx, by = rng.uniform(0.1, 0.9) * width, (rng.uniform(WATER_SURFACE_Y + 10, glass_bottom) - top) * k
        ring = np.exp(-(((np.hypot(xx - bx, yy - by) - 2.2 * k) / (0.7 * k)) ** 2))
        colour = colour + ring[..., None] * 50
    alpha = np.clip((y - WATER_SURFACE_Y + 1) / 1.5, 0, 1)[:, None] * np.ones(width) * 200
    picture = np.dstack([np.clip(colour, 0, 255), alpha]).astype("u1")
    return picture, (left, top, right, WATER_LOW_Y + half)


@job
def room():
    model = build()
    basement_camera()
    shoot = Shoot("house_basement", samples=16, **LOOK)
    base = shoot.background(
        "images/scenes/scene_house_basement.jpg",
        hide=[model.switch_on, model.bulb_dark, model.mallet, model.stopper],
    )
    shoot.patch(
        "images/objects/obj_house_basement_switch.jpg",
        show=[model.switch_on],
        hide=[model.switch_off],
        reach=4,
    )
    shoot.patch("images/objects/obj_house_basement_stopper.jpg", show=[model.stopper], reach=10)
    shoot.patch("images/items/item_wood_mallet.jpg", show=[model.mallet], reach=8, tight=True)

    k = shoot.output.pixels_per_unit
    inside = glass_inside(model.pipe_at)
    water, water_place = water_picture(base.picture, inside, k, shoot.output.unit_step)
    shoot.output.save("images/objects/obj_house_basement_water.png", water)
    shoot.place("images/objects/obj_house_basement_water.png", water_place)
    # The pipe's front: the background's pixels everywhere the water and the floating tile may pass, but the
    # glass's inside.
    height, width = base.picture.shape[:2]
    alpha = np.full((height, width), 255, "u1")
    left, top, right, bottom = (int(round(v * k)) for v in inside)
    alpha[top:bottom, left:right] = 0
    front = np.dstack([base.picture, alpha])
    region = Rectangle.around(water_place[0] - 50, PIPE_MOUTH[1] - 60, water_place[2] + 50, water_place[3])
    shoot._keep("images/objects/obj_house_basement_water_mask.png", front, region)

    # The darkness: the room with the bulb off, lit only through the open door at the stairs' head.
    model.bulb_lit.hide()
    model.bulb_dark.show()
    model.fill.hide_render = True
    model.mallet_glint.hide_render = True
    passes = shoot._render()
    dark = shoot._grade(post.denoise(passes), passes)
    shoot._keep(
        "images/objects/obj_house_basement_room_black.png",
        np.dstack([dark, np.full(dark.shape[:2], 255, "u1")]),
        Rectangle((0, 0, view.CONTENT_WIDTH, view.CONTENT_HEIGHT)),
    )
    shoot.box("lightSwitch", model.switch_off, margin=14)
    # The way up: the flight on the right, clear of the switch on its post.
    switch = view.bounds(model.switch_off)
    shoot.box("stairs", (switch[2] + 16, 0, view.CONTENT_WIDTH, view.CONTENT_HEIGHT))
    shoot.box("pipe", model.pipe, margin=6)
    shoot.write_places()


@job
def items():
    from kit.items import still_life

    with placed(seed="mallet") as mallet:
        props.wood_mallet()
    still_life("images/item_thumbs/wood_mallet.jpg", mallet, turn=-30, elevation=35)
