"""The lobby top, the gallery high in the lab's lobby: a riveted bay whose back wall holds the star mechanism
(a round brass face in a bezel, its four lamps round the star's socket, under a caged lamp), a sliding floor
door in the tread plate before it over the four sliders, portholes on the sea either side, and a bulkhead
doorway on each side back down to the lobby. The wall mechanism's close-up is drawn flat from the same
pictures (kit/props/lab_lobby_top.py) that the room's mechanism wears; the floor control under the door is a
model (kit/props/lab_floor_sliders.py) seen straight down, its sliders and knobs cut out to move.
"""

import numpy as np

from kit import materials as finish
from kit import output as outputs
from kit import places
from kit.output import Shoot, centred_cutout, keep_centred
from kit.places import Rectangle
from kit.props import lab
from kit.props import lab_floor_sliders as sliders
from kit.props import lab_lobby_top as mechanisms
from kit.recipe import job
from kit.shapes import box, disc, mesh
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
WALL_FOCUS = (512, 276)  # the mechanism's centre; the star patch stands here
LAMPS = ((500, 264), (524, 264), (524, 288), (500, 288))
FLOOR_DOOR = (512, 484)
FLOOR_MASK = (515, 591)
PIT = (463, 470, 561, 523)  # where the game draws the sliders' miniature: the pit's opening
MINIATURE = ((463, 470), 0.096, 0.069)  # the puzzle screen seen in the pit: origin and scales
MASK_HALF = (210, 177)  # the mask reaches from above the pit's front edge to below the screen
HALF, DEPTH, HEIGHT = 2.5, 4.2, 3.0
# The mechanism's size in the room: the close-up's lamps stand 157 units from the centre, the room's 17.
MECHANISM_SCALE = 17 / 157


def room_camera():
    return camera((0, -DEPTH, 1.6), focal=600, horizon=240)


def mechanism_picture(pixels, lit=()):
    """The wall mechanism as a square picture of radius 300 close-up units round its centre."""
    k = pixels / 600
    wall = mechanisms.wall_background(k).astype("f") / 255
    front = mechanisms.front_plate(k, lit).astype("f") / 255
    picture = front[..., :3] * front[..., 3:] + wall * (1 - front[..., 3:])
    cx, cy = int(512 * k), int(384 * k)
    half = pixels // 2
    return (np.clip(picture[cy - half : cy + half, cx - half : cx + half], 0, 1) * 255 + 0.5).astype("u1")


def floor_picture(pixels):
    """The floor control as a new game shows it, for the bottom of the pit: the close-up's own plate over its
    sliders at the middle detent (run after floor)."""
    from PIL import Image

    out = outputs.output_from_environment()
    plate = Image.open(out.path("images/scenes/scene_lab_lobby_top_floor_puzzle.png")).convert("RGBA")
    slider = Image.open(out.path("images/puzzles/lab_lobby_top_floor/slider.jpg")).convert("RGBA")
    k = plate.width / 1024
    picture = Image.new("RGBA", plate.size, (8, 9, 9, 255))
    for x in sliders.SLIDERS_X:
        picture.paste(slider, (int(round(x * k - slider.width / 2)), int(round(384 * k - slider.height / 2))))
    picture.alpha_composite(plate)
    height = int(round(pixels * 768 / 1024))
    return np.asarray(picture.convert("RGB").resize((pixels, height), Image.LANCZOS))


def build():
    room_camera()
    lab.deep_water()
    holes = [lab.round_opening(x, 1.7, 0.38) for x in (-1.45, 1.45)]
    lab.plated_wall(-HALF, HALF, 0, HEIGHT, 0, openings=holes, seed="lobby top back")
    for x in (-1.45, 1.45):
        with placed((x, 0, 1.7), seed=f"porthole {x}"):
            lab.porthole(0.38)
        lab.water_light((x, -0.15, 1.7), (x * 0.4, -DEPTH, 0.2), 55, 0.76)
    # the side walls, each with its open bulkhead doorway back down to the lobby
    doors = []
    for side, turn in ((-1, 90), (1, -90)):
        spot = at(90 if side < 0 else 935, 335, x=side * HALF)
        with placed((side * HALF, 0, 0), turn=turn):
            a, b = sorted((spot.y * -side, (spot.y - 0.0) * -side))
            along = -spot.y if side > 0 else spot.y
            opening = lab.window_opening(along - 0.4, along + 0.4, 0.25, 1.75)
            span = (-DEPTH - 1, 0) if side < 0 else (0, DEPTH + 1)
            lab.plated_wall(*span, 0, HEIGHT, 0, openings=[opening], seed=f"side {side}")
            with placed((along, 0, 0), seed=f"doorway {side}"):
                door = lab.bulkhead_door(1.0, 2.0, seed=f"door {side}")
            door.leaf.hide()
            doors.append(door)
        lab.cage_lamp((side * (HALF - 0.25), spot.y, 2.35), 22, seed=f"door lamp {side}")
    lab.vault(-HALF, HALF, -DEPTH - 1, 0, HEIGHT, 0.9)
    for x in (-2.0, 2.0):
        lab.rib(x, 0, HEIGHT, 0, 0)
    lab.pipe([(-HALF, -0.15, 2.6), (HALF, -0.15, 2.6)], 0.05)
    # the mechanism on the back wall, its face the close-up's own picture
    centre = at(*WALL_FOCUS, y=0)
    edge = at(WALL_FOCUS[0] + 300 * MECHANISM_SCALE, WALL_FOCUS[1], y=0)
    radius = (edge - centre).length
    face = finish.surface(picture=mechanism_picture(600), roughness=0.4, metal=0.25)
    with placed((centre.x, -0.1, centre.z), seed="mechanism"):
        disc(radius, face)
        # set in a heavy bolted bezel on a square iron mount as wide as the wall's touch area, so that it
        # is the wall's landmark from across the gallery
        with placed((0, -0.005, 0)):
            lab.porthole(radius * 1.04, bolts=10)
        box(-radius * 1.8, radius * 1.8, 0.005, 0.1, -radius * 1.8, radius * 1.8, lab.brass_plate(), 0.01)
        box(-radius * 1.9, radius * 1.9, 0.02, 0.1, -radius * 1.9, radius * 1.9, lab.bright_brass(), 0.01)
        lab.rivets(
            [(sx * radius * 1.62, -0.001, sz * radius * 1.62) for sx in (-1, 1) for sz in (-1, 1)], 0.014
        )
    # a lamp just before it and above, so that its brass face catches the light
    lab.lamp_light((centre.x, -0.75, centre.z + 0.3), 30, 0.15)
    # the rods that carry the mechanism's work down to the floor door, and its gauges either side
    for side in (-1, 1):
        lab.pipe(
            [
                (centre.x + side * radius * 0.9, -0.06, centre.z - radius * 1.8),
                (centre.x + side * radius * 0.9, -0.06, 0.0),
            ],
            0.025,
        )
        with placed(
            (centre.x + side * radius * 2.5, -0.05, centre.z + radius * 0.4), seed=f"mechanism gauge {side}"
        ):
            lab.gauge(0.07, reading=0.3 if side < 0 else 0.7)
    lab.cage_lamp((centre.x, -0.35, centre.z + radius * 1.9 + 0.18), 40, seed="mechanism lamp")
    # the floor, with the pit for the sliders in front of the wall
    near, far = at(512, PIT[3], z=0), at(512, PIT[1], z=0)
    left, right = at(PIT[0], (PIT[1] + PIT[3]) / 2, z=0), at(PIT[2], (PIT[1] + PIT[3]) / 2, z=0)
    x0, x1, y0, y1 = left.x, right.x, near.y, far.y
    with placed(seed="floor back"):
        lab.tread_floor(-HALF, HALF, y1, 0)
    lab.tread_floor(-HALF, x0, y0, y1)
    lab.tread_floor(x1, HALF, y0, y1)
    with placed(seed="floor front") as front_floor:
        lab.tread_floor(-HALF, HALF, -DEPTH - 1, y0)
    dark = finish.surface((0.01, 0.012, 0.012), 0.9)
    for bx0, bx1, by0, by1 in (
        (x0, x1, y1 - 0.01, y1),
        (x0, x1, y0, y0 + 0.01),
        (x0, x0 + 0.01, y0, y1),
        (x1 - 0.01, x1, y0, y1),
    ):
        box(bx0, bx1, by0, by1, -0.12, 0, dark, 0)
    plate = finish.surface(picture=floor_picture(768), roughness=0.4, metal=0.5)
    # laid so that it is seen filling the pit's rectangle, where the game draws the knobs' miniature over it
    corners = [
        tuple(at(x, y, z=-0.11))
        for x, y in ((PIT[0], PIT[3]), (PIT[2], PIT[3]), (PIT[2], PIT[1]), (PIT[0], PIT[1]))
    ]
    # near left, near right, far right, far left: the close-up's left to right and bottom to top
    mesh(corners, [(0, 1, 2, 3)], plate, pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)])
    with placed(seed="floor door") as floor_door:
        box(x0 + 0.005, x1 - 0.005, y0 + 0.005, y1 - 0.005, -0.03, 0.004, lab.tread_plate(), 0.004)
        box(
            (x0 + x1) / 2 - 0.12,
            (x0 + x1) / 2 + 0.12,
            y0 + 0.08,
            y0 + 0.12,
            0.004,
            0.02,
            lab.bright_brass(),
            0.004,
        )
    lab.cage_lamp((0, -1.2, 2.7), 30, seed="gallery lamp")
    return floor_door, front_floor


def _write_mask(shoot, name, background):
    """The floor in front of the pit, the background's own pixels, for the door to slide under."""
    k = shoot.output.pixels_per_unit
    cx, cy = FLOOR_MASK
    left, top = int((cx - MASK_HALF[0]) * k), int((cy - MASK_HALF[1]) * k)
    right, bottom = int((cx + MASK_HALF[0]) * k), int((cy + MASK_HALF[1]) * k)
    region = background[top:bottom, left:right, :3]
    alpha = np.zeros(region.shape[:2], "u1")
    edge = int((PIT[3] - (cy - MASK_HALF[1])) * k)
    alpha[edge:] = 255
    shoot.output.save(name, np.dstack([region, alpha]))


def _patch(out, name, picture, centre, half):
    k = out.pixels_per_unit
    x, y = int((centre[0] - half) * k), int((centre[1] - half) * k)
    size = int(2 * half * k)
    out.save(name, np.ascontiguousarray(picture[y : y + size, x : x + size, :3]))


def _over(picture, stamp, centre, k):
    """`stamp` (RGBA, 8-bit) laid over `picture` (RGB floats) centred on `centre` (units)."""
    h, w = stamp.shape[:2]
    top, left = int(centre[1] * k - h / 2), int(centre[0] * k - w / 2)
    region = picture[top : top + h, left : left + w]
    alpha = stamp[..., 3:] / 255.0
    region[:] = stamp[..., :3] / 255.0 * alpha + region * (1 - alpha)


def _shrunk(stamp, factor):
    from PIL import Image

    picture = Image.fromarray(stamp, "RGBA")
    size = (max(2, int(picture.width * factor)), max(2, int(picture.height * factor)))
    return np.asarray(picture.resize(size, Image.LANCZOS))


@job
def room():
    floor_door, front_floor = build()
    shoot = Shoot("lab_lobby_top", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_lobby_top.png", hide=[floor_door])
    centred_cutout(
        shoot, "images/objects/obj_lab_lobby_top_floor_door.png", FLOOR_DOOR, show=[floor_door], shadow=False
    )
    from PIL import Image

    out = shoot.output
    k = out.pixels_per_unit
    background = np.asarray(Image.open(out.path("images/scenes/scene_lab_lobby_top.png")).convert("RGBA"))
    _write_mask(shoot, "images/objects/obj_lab_lobby_top_floor_door_mask.png", background)
    # the star and the lamps, small: the close-up's own pictures shrunk to the room's mechanism
    picture = background[..., :3] / 255.0
    close = 1.5 * out.scale
    factor = MECHANISM_SCALE * k / close
    _over(picture, _shrunk(mechanisms.star_shadow(close), factor), WALL_FOCUS, k)
    _over(picture, _shrunk(mechanisms.star(close), factor), WALL_FOCUS, k)
    starred = (np.clip(picture, 0, 1) * 255 + 0.5).astype("u1")
    _patch(out, "images/objects/obj_lab_lobby_top_star.jpg", starred, WALL_FOCUS, 10)
    for number, centre in enumerate(LAMPS, 1):
        lit = picture.copy()
        y, x = np.mgrid[0 : lit.shape[0], 0 : lit.shape[1]] / k
        glow = np.clip(1 - np.hypot(x - centre[0], y - centre[1]) / 7, 0, 1) ** 2
        lit = lit + glow[..., None] * mechanisms.LAMP_LIT[None, None, :] * 0.9
        lit = (np.clip(lit, 0, 1) * 255 + 0.5).astype("u1")
        _patch(out, f"images/objects/obj_lab_lobby_top_light_{number}.jpg", lit, centre, 8)
    shoot.write_places()


def floor_camera():
    """Straight down on the floor control from a long way up, so that the slots and knobs stand square
    wherever they are on the screen."""
    return camera((0, 0, 1.2), focal=1.2 / sliders.METRES, horizon=384, pitch=-90)


@job
def floor():
    floor_camera()
    lab.deep_water(0.15)
    plate = sliders.plate()
    bars = sliders.sliders()
    knobs = [sliders.knob(number, x) for number, x in enumerate(sliders.SLIDERS_X, 1)]
    # the lobby top's caged lamp above and behind the player's left shoulder, and the porthole's cold light
    lab.lamp_light((-0.45, 0.3, 1.4), 30, 0.08)
    lab.water_light((0.7, 0.35, 0.6), (0, 0, 0), 3, 0.5)
    shoot = Shoot("lab_lobby_top_floor_puzzle", samples=16, **lab.CLOSE_LOOK)
    for group in knobs:
        group.hide()
    base = shoot.background("images/scenes/scene_lab_lobby_top_floor_puzzle.png")
    # the bars alone, lit as the plate leaves them unshaded: the sliders' picture, and the measure of how
    # much of the light the slots' walls keep off them
    bare, *_ = shoot._state([], [plate], None, 4, list(bars))
    out = shoot.output
    seen = shoot.coverage(list(bars), Rectangle((0, 0, 1024, 768)))
    _write_floor_plate(out, base.picture, bare.picture, seen)
    x = sliders.SLIDERS_X[0]
    keep_centred(
        shoot,
        "images/puzzles/lab_lobby_top_floor/slider.jpg",
        bare.picture,
        Rectangle((x - 26, 24, x + 26, 744)),
        (x, 384),
    )
    for number, (group, x) in enumerate(zip(knobs, sliders.SLIDERS_X), 1):
        centred_cutout(
            shoot, f"images/puzzles/lab_lobby_top_floor/handle_{number}.png", (x, 384), [group], reach=24
        )
    # every picture stands where the game puts it
    places.write(out.root, "lab_lobby_top_floor_puzzle", {}, {})


def _write_floor_plate(out, picture, bare, seen):
    """The background with the slots opened: where the bars show through, the picture keeps only the shadow
    the slots cast on them (as black at that strength), so the game's sliders move under it."""
    from scipy import ndimage

    picture, bare = picture.astype("f"), bare.astype("f")
    lit = ndimage.gaussian_filter(picture.mean(2), 2)
    full = ndimage.gaussian_filter(bare.mean(2), 2)
    cast = np.clip(1 - lit / np.maximum(full, 1), 0, 1)
    # what the walls' shadow leaves, the slot's depth takes: darkest against the walls, dim down the middle
    k = out.pixels_per_unit
    inner = ndimage.gaussian_filter(seen, 6 * k)
    shade = 1 - (1 - cast) * (1 - (0.55 + 0.7 * np.clip(1 - inner, 0, 0.5)))
    cast, shade, seen = cast[..., None], shade[..., None], seen[..., None]
    alpha = 1 - seen * (1 - shade)
    # the bars' own light taken out, what is left over them is the slots' walls and lips
    colour = np.clip(picture - bare * seen * (1 - cast), 0, 255) / np.maximum(alpha, 1e-3)
    out.save(
        "images/scenes/scene_lab_lobby_top_floor_puzzle.png",
        np.dstack([np.clip(colour, 0, 255) + 0.5, alpha * 255 + 0.5]).astype("u1"),
    )


@job
def wall():
    out = outputs.output_from_environment()
    # a flat screen: everything on it stands where the game puts it
    places.write(out.root, "lab_lobby_top_wall_puzzle", {}, {})
    k = out.pixels_per_unit
    background = mechanisms.wall_background(k)
    out.save("images/scenes/scene_lab_lobby_top_wall_puzzle.jpg", background)
    out.save("images/puzzles/lab_lobby_top_wall/front.png", mechanisms.front_plate(k))
    out.save("images/puzzles/lab_lobby_top_wall/dial.png", mechanisms.hand(k))
    out.save("images/puzzles/lab_lobby_top_wall/star.png", mechanisms.star(k))
    out.save("images/puzzles/lab_lobby_top_wall/star_shadow.png", mechanisms.star_shadow(k))
    # each lamp lit, cut from the front plate over the wall
    for number, centre in enumerate(mechanisms.LAMPS, 1):
        front = mechanisms.front_plate(k, lit=(number,)).astype("f") / 255
        picture = front[..., :3] * front[..., 3:] + background / 255.0 * (1 - front[..., 3:])
        _patch(
            out,
            f"images/puzzles/lab_lobby_top_wall/light_{number}.jpg",
            (picture * 255 + 0.5).astype("u1"),
            centre,
            mechanisms.LAMP_HALF,
        )
