"""The bathroom: white and green tiles, a chequered floor, the roll-top bath under a copper geyser, a
washstand with its looking-glass and the hand mirror on the marble; the doorway back to the landing on the
left. And the bath close-up: the stopper seen through the water, the water itself, the rim it sinks behind,
and the puddle the drain leaves.
"""

from math import atan2, degrees
from types import SimpleNamespace

import numpy as np
from mathutils import Vector

from kit import materials as finish
from kit import patterns, sheets, view
from kit.lights import light, sky
from kit.output import Shoot
from kit.places import Rectangle
from kit.props import house
from kit.props import upstairs as props
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import camera, screen
from kit.world import placed

LOOK = dict(exposure=1.7)
# Fixed by the game: the soap comes to rest here on the bath's floor, and the bath water's picture is
# centred at this height before it sinks 116 units.
SOAP_REST = (530, 494)
WATER_CENTRE_Y = 514
WATER_SINK = 116
WATER_SURFACE = props.TUB_FLOOR + 0.39  # how full the bath stands
SOAP_OFFSET = -0.28  # where the soap comes to rest along the bath, from its middle: near the drain
WATER_OPACITY = (
    0.72  # of the water's own picture, which the game draws at alpha 0.7: the stopper shows through
)


@finish.finish
def copper():
    return finish.surface([(0.25, 0.08, 0.04), (0.62, 0.3, 0.16)], 0.3, 30, 2, metal=1)


@finish.finish
def bath_water():
    """Bath water: a clear, faintly green surface that mirrors the room."""
    material = finish.clear(1.33, (0.5, 0.72, 0.66))
    return material


def sea_green_paper():
    return finish.surface(
        picture=patterns.wallpaper_colours((0.05, 0.1, 0.09), (0.17, 0.2, 0.14)),
        tile=(0.3, 0.45),
        roughness=0.9,
    )


def tiled_wall(x0, x1, paper):
    """A wall papered above and tiled to shoulder height, with a band of green tiles."""
    house.wall(x0, x1, paper=paper, dado=False)
    box(x0, x1, -0.02, 0, 0, 1.2, props.white_tiles(), 0)
    box(x0, x1, -0.035, 0, 1.2, 1.32, finish.hearth_tiles(), 0.004)
    box(x0, x1, -0.045, 0, 0, 0.12, finish.mahogany(), 0.01)


def geyser():
    """A copper water heater on the wall with its flue and brass swan-neck spout over the bath's taps."""
    lathe(
        [0, 0, 0.2, 0, 0.22, 0.05, 0.22, 0.75, 0.2, 0.8, 0.06, 0.86, 0.06, 1.2],
        copper(),
        (0, -0.28, 0),
        smooth=1,
    )
    for z in (0.1, 0.4, 0.7):
        lathe([0.225, z - 0.015, 0.225, z + 0.015], finish.brass(), (0, -0.28, 0))
    tube([(0, -0.28, 0.02), (0, -0.28, -0.15), (0, -0.48, -0.2), (0, -0.52, -0.3)], 0.018, finish.brass())
    tube([(0.15, -0.1, 0.2), (0.15, -0.02, 0.2), (0.15, -0.02, -1.4)], 0.014, copper())
    with placed((0, -0.15, 0.4)):
        lathe([0, 0, 0.05, 0, 0.05, 0.02, 0, 0.02], finish.paper(), (0, -0.14, 0), tilt=90)


def build():
    bath_camera()
    sky([(0.05, 0.04, 0.03)] * 2)
    left, right, front, back = -2.3, 2.3, -0.6, 4.6
    paper = sea_green_paper()
    with placed(seed="bathroom floor"):
        house.tiled_floor(left, right, front, back, 0.3, (0.9, 0.88, 0.84), (0.05, 0.08, 0.07))
    house.ceiling(left - 0.3, right + 0.3, front, back + 0.3)
    with placed((0, back, 0), seed="back wall"):
        tiled_wall(left, right, paper)
        with placed((1.63, -0.05, 1.35)):
            props.wall_mirror(0.6, 0.78)
        house.sconce(0.95, 2.15, 5)
        with placed((-1.0, 0, 1.55), seed="geyser"):
            geyser()
        house.painting(0.25, 2.25, 0.55, 0.4, finish.seascape_canvas(), moulding=0.05)
    tub_at = Vector((-0.25, back - 0.44, 0))
    with placed(tub_at, seed="tub") as tub:
        props.clawfoot_tub()
    with placed(tub_at, seed="tub wear"):
        props.tub_overflow()
    plug = Vector((-props.TUB_HALF[0] + 0.27, 0, props.TUB_FLOOR + 0.002))
    with placed(tub_at + plug, scale=1.3, seed="stopper") as stopper:
        props.rubber_stopper()
    with placed(tub_at, seed="plug chain") as chain:  # taken with the plug
        props.plug_chain((plug.x, 0, plug.z + 0.047))
    stopper += chain
    with placed(tub_at, seed="bath water") as water:
        props.tub_water(WATER_SURFACE, material=bath_water())
    with placed(tub_at + Vector((-0.2, 0, 0)), seed="puddle") as puddle:
        props.tub_water(props.TUB_FLOOR + 0.006, shrink=0.31, material=bath_water())
    with placed((1.13, back, 0), seed="washstand"):
        props.washstand(1.0)
    with placed(
        (1.45, back - 0.1, 0.87), 4, scale=1.3, tilt=72, seed="hand mirror"
    ) as mirror:  # propped on the splashback
        props.hand_mirror()
    light(
        (1.0, back - 1.4, 1.8), 4, (1, 0.88, 0.7), 0.1, (1.5, back - 0.1, 0.9)
    )  # a glint on the hand mirror

    near, far = 3.55, 4.4
    with placed((left, 0, 0), 90, seed="left wall"):
        tiled_wall(front, near, paper)
        tiled_wall(far, back + 0.14, paper)
        house.doorway(near, far, 2.2, paper=paper)
        with placed((far - 0.012, 0, 0), 180 + 62):
            house.door(far - near - 0.024, 2.1)
        with placed((0, 1.6, 0), seed="landing beyond"):
            house.wall(near - 2, far + 2, 4.0, paper=finish.claret_paper())
            house.sconce(near + 0.3, 2.3, 6)
        box(near - 1.5, far + 1.5, 0.15, 1.6, -0.02, 0, finish.oak())
    with placed((right, back, 0), -90, seed="right wall"):
        tiled_wall(0, back - front, paper)
        with placed((1.6, -0.02, 0)):
            box(-0.5, 0.5, -0.06, 0, 1.5, 1.54, finish.brass(), 0.01)
            box(-0.4, 0.4, -0.09, -0.05, 0.7, 1.52, props.linen(), 0.01)
    with placed((0.1, 2.2, 0), seed="mat"):
        with placed(scale=(0.35, 0.22, 1)):
            house.carpet()
    with placed((-1.25, 1.2, 0), seed="stool"):  # in the foreground, for depth
        house.round_table(0.22, 0.5)
        box(-0.18, 0.18, -0.12, 0.12, 0.5, 0.56, props.linen(), 0.02)
    light((0.2, 1.6, 3.0), 42, (1, 0.8, 0.58), 1.6, (-0.2, 4.2, 0.5))
    light((-0.6, back - 1.6, 2.6), 16, (1, 0.82, 0.62), 0.6, (-0.3, back - 0.4, 0.5))  # on the bath
    light((0.9, back - 1.2, 1.9), 6, (1, 0.78, 0.55), 0.3, (-0.6, back - 0.4, 0.2))  # the sconce's glint
    return SimpleNamespace(
        tub_at=tub_at, tub=tub, stopper=stopper, water=water, puddle=puddle, mirror=mirror,
        near=near, far=far, left=left,
    )  # fmt: skip


def bath_camera():
    return camera((0, 0, 1.5), turn=0, focal=760, horizon=335)


def tub_camera(tub_at):
    """Close over the bath's tap end, looking down into it, the soap's resting place at SOAP_REST.

    The soap's picture is 150 units wide: seen at about 800 units a metre, it is a generous bath bar.
    """
    rest = tub_at + Vector((SOAP_OFFSET, 0, props.TUB_FLOOR))
    eye = rest + Vector((0.05, -0.42, 1.3))
    offset = rest - eye
    pitch = -degrees(atan2(-offset.z, offset.y))
    focal = 800 * offset.length
    camera(eye, turn=0, focal=focal, pitch=pitch)
    for _ in range(3):
        x, y = screen(rest)
        pitch -= (y - SOAP_REST[1]) / focal * 57.3
        turn = -(x - SOAP_REST[0]) / focal * 57.3
        camera(eye, turn=turn, focal=focal, pitch=pitch)
    return eye


def inner_rim(tub_at):
    """The bath's inside outline at the rim on screen: what the rim hides below it."""
    a, b = props.TUB_HALF
    angles = np.linspace(0, 2 * np.pi, 120, endpoint=False)
    x, y = props._superellipse(a - 0.05, b - 0.05, angles)
    return [screen(tub_at + Vector((px, py, 0.655))) for px, py in zip(x, y)]


@job
def room():
    model = build()
    bath_camera()
    shoot = Shoot("house_bathroom", samples=16, **LOOK)
    shoot.background("images/scenes/scene_house_bathroom.jpg", hide=[model.mirror, model.water, model.puddle])
    shoot.patch("images/items/item_hand_mirror.jpg", show=[model.mirror], reach=8, tight=True)
    shoot.box("tub", model.tub)
    lintel = screen((model.left, model.far + 0.13, 2.34))
    threshold = screen((model.left, model.near, 0))
    shoot.box("leftEdge", (0, lintel[1], lintel[0] + 10, threshold[1]))
    shoot.write_places()


@job
def tub():
    model = build()
    tub_camera(model.tub_at)
    shoot = Shoot("house_bathroom_tub", samples=16, exposure=1.35)
    base = shoot.background(
        "images/scenes/scene_house_bathroom_tub.jpg", hide=[model.stopper, model.water, model.puddle]
    )
    shoot.patch("images/objects/obj_house_bathroom_tub_standing_water.jpg", show=[model.puddle], reach=6)
    shoot.cutout("images/items/item_rubber_stopper.png", show=[model.stopper], reach=6)

    # The bath water: its own colours where it lies, a little see-through, in a picture centred where the game
    # expects it; everything below its surface's reach is transparent.
    layer, things, region, _ = shoot._state([model.water], [], None, 4, list(model.water))
    # Glass-like water holds out of a coverage render, so its outline is drawn from the bath's shape instead.
    k = shoot.output.pixels_per_unit
    a, b = props.TUB_HALF
    inset = props.tub_inset(WATER_SURFACE)
    angles = np.linspace(0, 2 * np.pi, 120, endpoint=False)
    x, y = props._superellipse(a - inset, b - inset, angles)
    outline = [screen(model.tub_at + Vector((px, py, WATER_SURFACE))) for px, py in zip(x, y)]
    height, width = base.picture.shape[:2]
    cover_full = sheets.polygon_mask([(sx * k, sy * k) for sx, sy in outline], width, height)
    x0, y0, x1, y1 = region.pixels(k)
    cover = cover_full[y0:y1, x0:x1]
    step = shoot.output.unit_step
    left, top, right, bottom = things
    left, right = left - left % step, right + (-right) % step
    half = int(np.ceil(max(WATER_CENTRE_Y - top, bottom - WATER_CENTRE_Y)))
    half += (-half) % step
    water = np.zeros((int(round(2 * half * k)), int(round((right - left) * k)), 4), "u1")
    x0, y0, x1, y1 = region.pixels(k)
    picture = np.zeros((*base.picture.shape[:2], 4), "u1")
    picture[y0:y1, x0:x1, :3] = layer.picture[y0:y1, x0:x1]
    picture[y0:y1, x0:x1, 3] = (cover * WATER_OPACITY * 255 + 0.5).astype("u1")
    first = int(round((WATER_CENTRE_Y - half) * k))  # the water picture's top row, in the frame's pixels
    rows = slice(max(0, first), min(picture.shape[0], first + water.shape[0]))
    water[rows.start - first : rows.stop - first] = picture[
        rows, int(round(left * k)) : int(round(left * k)) + water.shape[1]
    ]
    shoot.output.save("images/objects/obj_house_bathroom_tub_water.png", water)
    shoot.place(
        "images/objects/obj_house_bathroom_tub_water.png",
        (left, WATER_CENTRE_Y - half, right, WATER_CENTRE_Y + half),
    )

    # The rim: the background's own pixels outside the inside's outline, over all the water can sink to
    # and the soap slides in from (the lower left).
    height, width = base.picture.shape[:2]
    outline = [(sx * k, sy * k) for sx, sy in inner_rim(model.tub_at)]
    inside = sheets.polygon_mask(outline, width, height)
    rim = np.dstack([base.picture, ((1 - inside) * 255 + 0.5).astype("u1")])
    rim_top = min(sy for _, sy in inner_rim(model.tub_at))
    shoot._keep(
        "images/objects/obj_house_bathroom_tub_water_mask.png",
        rim,
        Rectangle.around(0, rim_top - 4, view.CONTENT_WIDTH, view.CONTENT_HEIGHT),
    )
    shoot.write_places()


@job
def items():
    from kit.items import still_life

    with placed(scale=1.3, seed="hand mirror") as mirror:
        props.hand_mirror()
    still_life("images/item_thumbs/hand_mirror.jpg", mirror, turn=-15, elevation=55)
    mirror.hide()
    with placed(scale=1.3, seed="stopper") as stopper:
        props.rubber_stopper()
    still_life("images/item_thumbs/rubber_stopper.jpg", stopper, turn=-20, elevation=30)
