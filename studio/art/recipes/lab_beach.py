"""The lab beach: a cove of pale sand below the trail, the path climbing the slope at the upper left, the sea
bright and shallow out to the right where, once the lever far below is pulled, a brass platform rises from the
water with a hatch down into the beach lab. At the left, half sunk in the sand, a small brass-bound box whose
lid carries a picture in nine tiles.

The box's close-up is the same box from above; the lid's puzzle is the lid straight on. The lid's picture is
drawn once, flat, and cut into the nine tiles that the puzzle moves, that the close-up draws on the lid and
that the beach draws small: the submarine diving from the sunny sea towards the lab's dome, in a riveted
frame whose corners and edges tell where the outer tiles go.
"""

from types import SimpleNamespace

import numpy as np
from PIL import Image, ImageDraw, ImageFilter
from scipy import ndimage

from kit import materials
from kit.items import still_life
from kit.output import Shoot
from kit.props import island, lab
from kit.recipe import job
from kit.shapes import ball, box, lathe, mesh
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
LID_ON_BEACH = (93, 355)  # the middle of the lid's nine tiles as the beach draws them
PLATFORM = (754, 442)
SHIMMER_REGION = (300, 400, 1024, 620)
PUZZLE_CENTRE = (512, 383)
CELL = 152  # the puzzle's cells, across (151 down)
TILE_UNITS = 150  # each tile's picture, a little under its cell
LID_TILES_AT = (272, 291)  # where the close-up's group of tiles stands; each tile at 0.32 of its cell
LID_SCALE = 0.32
LID_BACKGROUND = (437, 420)
KEY = (559, 339)
SEA_LEVEL = -0.3


# ---- the lid's picture
def lid_picture(size):
    """The lid's whole picture, `size` pixels square: sun and sky above, the sea with the submarine diving
    through its middle row, the lab's dome glowing on the floor below, inside a riveted brass frame."""
    s = size
    picture = Image.new("RGB", (s, s))
    draw = ImageDraw.Draw(picture)
    for y in range(s):  # sky to sea to floor
        t = y / s
        if t < 0.3:
            colour = np.array([236, 206, 140]) * (1 - t / 0.3) + np.array([120, 178, 206]) * (t / 0.3)
        elif t < 0.36:
            colour = np.array([60, 140, 150])
        else:
            u = (t - 0.36) / 0.64
            colour = np.array([40, 128, 130]) * (1 - u) + np.array([8, 40, 50]) * u
        draw.line([(0, y), (s, y)], tuple(int(c) for c in colour))
    draw.ellipse(
        [s * 0.08, s * 0.06, s * 0.26, s * 0.24], fill=(255, 236, 170), outline=(250, 200, 90), width=s // 120
    )
    for number in range(12):  # the sun's rays
        a = number * np.pi / 6
        cx, cy = s * 0.17, s * 0.15
        draw.line(
            [
                (cx + np.cos(a) * s * 0.11, cy + np.sin(a) * s * 0.11),
                (cx + np.cos(a) * s * 0.15, cy + np.sin(a) * s * 0.15),
            ],
            (250, 210, 110),
            s // 110,
        )
    for cx, cy, w in ((0.52, 0.12, 0.16), (0.8, 0.2, 0.12)):  # clouds
        for dx, dy, r in ((-0.5, 0, 0.5), (0, -0.25, 0.6), (0.5, 0, 0.45)):
            x, y, rr = (cx + dx * w) * s, (cy + dy * w) * s, r * w * s
            draw.ellipse([x - rr, y - rr * 0.7, x + rr, y + rr * 0.7], fill=(250, 246, 236))
    for row in range(5):  # the waves along the surface
        y = s * (0.31 + row * 0.012)
        for x in range(0, s, s // 16):
            draw.arc(
                [x, y - s * 0.01, x + s // 16, y + s * 0.01], 200, 340, (200, 236, 230), max(1, s // 300)
            )
    for x in np.linspace(0.05, 0.95, 7):  # light slanting down through the water
        draw.polygon(
            [
                (s * x, s * 0.36),
                (s * (x + 0.04), s * 0.36),
                (s * (x - 0.06), s * 0.9),
                (s * (x - 0.1), s * 0.9),
            ],
            fill=(56, 150, 150),
        )
    # The lab's dome on the floor, bottom middle, its portholes lit.
    floor = s * 0.86
    draw.rectangle([0, floor, s, s], fill=(52, 46, 30))
    draw.pieslice(
        [s * 0.3, s * 0.62, s * 0.7, s * 1.1],
        180,
        360,
        fill=(170, 128, 52),
        outline=(90, 60, 20),
        width=s // 150,
    )
    for x in np.linspace(0.36, 0.64, 6):
        draw.ellipse([s * x - s * 0.015, s * 0.8, s * x + s * 0.015, s * 0.83], fill=(255, 222, 120))
    draw.ellipse([s * 0.485, s * 0.6, s * 0.515, s * 0.63], fill=(140, 255, 180))
    for x in (0.1, 0.2, 0.82, 0.9):  # kelp at either side
        points = [(s * (x + 0.02 * np.sin(t * 9)), s * (0.95 - 0.32 * t)) for t in np.linspace(0, 1, 20)]
        draw.line(points, (30, 80, 40), s // 45)
    # The submarine, diving from right to left across the middle row, its tower in the middle tile.
    cx, cy = s * 0.5, s * 0.5
    hull = [
        (cx - s * 0.36, cy + s * 0.03),
        (cx - s * 0.3, cy - s * 0.05),
        (cx + s * 0.28, cy - s * 0.07),
        (cx + s * 0.36, cy - s * 0.02),
        (cx + s * 0.3, cy + s * 0.05),
        (cx - s * 0.28, cy + s * 0.08),
    ]
    draw.polygon(hull, fill=(196, 146, 58), outline=(96, 62, 20))
    draw.line([(cx - s * 0.3, cy + s * 0.005), (cx + s * 0.32, cy - s * 0.03)], (236, 196, 110), s // 90)
    draw.polygon(
        [
            (cx - s * 0.06, cy - s * 0.06),
            (cx - s * 0.04, cy - s * 0.14),
            (cx + s * 0.06, cy - s * 0.15),
            (cx + s * 0.08, cy - s * 0.07),
        ],
        fill=(180, 130, 50),
        outline=(96, 62, 20),
    )
    draw.line(
        [(cx + s * 0.04, cy - s * 0.15), (cx + s * 0.04, cy - s * 0.2), (cx + s * 0.08, cy - s * 0.205)],
        (120, 84, 30),
        s // 100,
    )
    for x in np.linspace(-0.22, 0.22, 6):
        px, py = cx + s * x, cy - s * 0.005 - s * x * 0.05
        draw.ellipse(
            [px - s * 0.016, py - s * 0.016, px + s * 0.016, py + s * 0.016],
            fill=(255, 226, 130),
            outline=(96, 62, 20),
        )
    for number in range(8):  # bubbles trailing from the stern
        bx, by = cx + s * (0.38 + number * 0.03), cy - s * (0.01 + number * 0.025)
        r = s * (0.008 + 0.004 * (number % 3))
        draw.ellipse([bx - r, by - r, bx + r, by + r], outline=(210, 240, 235), width=max(1, s // 300))
    # The frame: a brass band round the outside, riveted, with bosses at the corners.
    band = int(s * 0.045)
    draw.rectangle([0, 0, s - 1, s - 1], outline=(150, 104, 38), width=band)
    draw.rectangle([band, band, s - band - 1, s - band - 1], outline=(80, 52, 16), width=max(2, s // 200))
    for t in np.linspace(0.08, 0.92, 15):
        for x, y in ((t, 0.022), (t, 0.978), (0.022, t), (0.978, t)):
            r = s * 0.007
            draw.ellipse([s * x - r, s * y - r, s * x + r, s * y + r], fill=(226, 184, 96))
    for x, y in ((0, 0), (1, 0), (0, 1), (1, 1)):
        r = s * 0.05
        draw.ellipse(
            [s * x - r, s * y - r, s * x + r, s * y + r],
            fill=(200, 150, 60),
            outline=(96, 62, 20),
            width=s // 150,
        )
    return np.asarray(picture.filter(ImageFilter.GaussianBlur(s / 900)))


def tiles(size):
    """The nine tiles of the lid's picture, each `size` pixels square, with a thin dark edge and a bevel of
    light at its upper left, as enamel tiles set in a lid are."""
    whole = lid_picture(size * 3)
    out = []
    for number in range(9):
        row, column = divmod(number, 3)
        tile = whole[row * size : (row + 1) * size, column * size : (column + 1) * size].astype("f")
        edge = max(2, size // 60)
        tile[:edge] = tile[:edge] * 0.5 + 110
        tile[:, :edge] = tile[:, :edge] * 0.5 + 110
        tile[-edge:] *= 0.35
        tile[:, -edge:] *= 0.35
        out.append(np.clip(tile, 0, 255).astype("u1"))
    return out


# ---- the box and the key
BOX_SIZE = (0.42, 0.3, 0.16)
PANEL = 0.062  # half the lid panel's side, so that the nine small tiles fill it


def sea_box(opened=False):
    """The box: iron-bound teak, brass corners, a recessed panel in the lid for the tiles. Returns the body,
    the lid (shut), the open lid and the lid's panel."""
    wood = materials.surface(
        [(0.12, 0.06, 0.025), (0.26, 0.14, 0.06), (0.2, 0.1, 0.045)], 0.55, (1.5, 30, 30), 4
    )
    w, d, h = BOX_SIZE
    with placed() as body:
        box(-w / 2, w / 2, -d / 2, d / 2, 0, h, wood, 0.006)
        box(
            -w / 2 + 0.02,
            w / 2 - 0.02,
            -d / 2 + 0.02,
            d / 2 - 0.02,
            0.04,
            h + 0.001,
            materials.surface((0.02, 0.012, 0.008), 0.9),
            0.002,
        )
        for x in (-w / 2 + 0.05, w / 2 - 0.05):
            box(x - 0.012, x + 0.012, -d / 2 - 0.004, d / 2 + 0.004, 0, h, lab.hull_iron(), 0.003)
    with placed((0, 0, h)) as lid:
        box(-w / 2, w / 2, -d / 2, d / 2, 0, 0.035, wood, 0.006)
        for x in (-w / 2 + 0.05, w / 2 - 0.05):
            box(x - 0.012, x + 0.012, -d / 2 - 0.004, d / 2 + 0.004, 0, 0.04, lab.hull_iron(), 0.003)
        box(-0.02, 0.02, -d / 2 - 0.012, -d / 2, -0.04, 0.02, lab.bright_brass(), 0.003)  # the hasp
    with placed((0, 0, h + 0.036)) as panel:  # the panel the tiles lie in: a dark recess in a brass rim
        box(-PANEL, PANEL, -PANEL, PANEL, -0.004, 0.0, materials.surface((0.03, 0.022, 0.014), 0.7), 0.001)
        for x0, x1, y0, y1 in (
            (-PANEL - 0.008, PANEL + 0.008, -PANEL - 0.008, -PANEL),
            (-PANEL - 0.008, PANEL + 0.008, PANEL, PANEL + 0.008),
            (-PANEL - 0.008, -PANEL, -PANEL, PANEL),
            (PANEL, PANEL + 0.008, -PANEL, PANEL),
        ):
            box(x0, x1, y0, y1, -0.002, 0.004, lab.bright_brass(), 0.002)
    with placed((0, 0, h + 0.0365)) as solved_panel:  # the panel showing the picture put right
        mesh(
            [(-PANEL, -PANEL, 0), (PANEL, -PANEL, 0), (PANEL, PANEL, 0), (-PANEL, PANEL, 0)],
            [[0, 1, 2, 3]],
            materials.surface(picture=lid_picture(600), roughness=0.3),
            pattern=[(0, 0, 0), (1, 0, 0), (1, 1, 0), (0, 1, 0)],
            smooth_angle=0,
        )
    with placed((0, d / 2, h), tilt=100) as open_lid:
        with placed((0, -d / 2, 0)):
            box(-w / 2, w / 2, -d / 2, d / 2, 0, 0.035, wood, 0.006)
            box(-PANEL, PANEL, -PANEL, PANEL, 0.035, 0.04, lab.brass_plate(), 0.002)
    return SimpleNamespace(body=body, lid=lid, open_lid=open_lid, panel=panel, solved_panel=solved_panel)


# ---- the beach
def beach_camera():
    return camera((0, 0, 1.7), turn=8, focal=640, horizon=300)


def shore(x, y):
    """Sand falling gently into the shallows at the right, and at the left the grassy bank the trail comes
    down, rising away towards the trail above."""
    x, y = np.asarray(x, float), np.asarray(y, float)
    sand = 0.04 * (10 - y) - 0.3 * (x + 1.1) - 0.1
    bank = 0.45 * np.logaddexp(0, -x - 1.0 + 0.45 * (y - 4)) + 0.15 * np.logaddexp(0, y - 16) / (
        1 + np.exp(x - 4)
    )
    return sand + bank


def ground_point(sx, sy, height):
    """The point of the ground seen at screen (sx, sy): the first point along the ray below the ground."""
    for depth in np.linspace(0.5, 120, 2400):
        point = at(sx, sy, depth)
        if point.z <= float(height(point.x, point.y)):
            return point
    return point


def build():
    beach_camera()
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=-55, elevation=38)
    height = island.rolling(shore, 0.05, seed="lab beach sand")
    with placed(seed="ground"):
        island.ground(-40, 40, 0.5, 45, height, materials.shore_ground(SEA_LEVEL), 0.12)
        island.land(height, 45, 3000, 75, materials.shore_ground(SEA_LEVEL))
        trail = [
            ground_point(x, y, height)
            for x, y in ((420, 500), (400, 330), (360, 250), (270, 170), (170, 110), (60, 60))
        ]
        island.path([(p.x, p.y) for p in trail], 1.2, height, materials.earth())
    with placed(seed="sea") as water:
        island.sea(-10, 80, 2, 90, SEA_LEVEL, height, 0.25)
        island.sea(0, 0, 0, 0, SEA_LEVEL, far=True)
    with placed(seed="rocks"):
        island.rocks([(chance.uniform(-14, -4), chance.uniform(6, 20)) for _ in range(9)], height, 1.2)
        island.rocks([(chance.uniform(3, 9), chance.uniform(3, 6)) for _ in range(6)], height, 0.7)
        island.rocks([(chance.uniform(-2, 1), chance.uniform(2.5, 4)) for _ in range(3)], height, 0.25)
    with placed(seed="pebbles"):  # shells and pebbles the tide leaves, and grass where the bank begins
        island.rocks([(chance.uniform(-2.5, 2.5), chance.uniform(1.5, 6)) for _ in range(30)], height, 0.08)
        island.tufts([(chance.uniform(-5, -1.5), chance.uniform(2, 8)) for _ in range(40)], height)
    with placed(seed="driftwood"):
        for number in range(3):
            x, y = chance.uniform(-1.5, 1.0), chance.uniform(3, 6)
            with placed((x, y, float(height(x, y)) + 0.03), turn=chance.uniform(0, 180)):
                from kit.shapes import tube

                tube(
                    [(-0.6, 0, 0), (0, 0.05, 0.03), (0.7, -0.04, 0)],
                    [0.05, 0.06, 0.03],
                    materials.weathered_wood(),
                    1,
                    8,
                )
    with placed(seed="plants"):
        for number, (x, y) in enumerate([(-7, 9), (-10, 13), (-3.5, 18), (-13, 19)]):
            with placed((x, y, float(height(x, y))), seed=f"palm {number}"):
                island.palm(5.5, (1.0, 0.2)) if number % 2 == 0 else island.shrub(0.8)
        island.tufts([(chance.uniform(-12, -3), chance.uniform(5, 18)) for _ in range(50)], height)
    # The platform in the shallows: a brass drum on iron legs, a round hatch on top.
    spot = at(*PLATFORM, z=SEA_LEVEL)
    with placed((spot.x, spot.y, SEA_LEVEL), seed="platform") as platform:
        lathe([1.3, -1.5, 1.3, 0.45, 1.25, 0.5, 0, 0.5], lab.brass_plate(), sides=48)
        for t in np.linspace(0, 2 * np.pi, 16, endpoint=False):
            with placed((1.31 * np.cos(t), 1.31 * np.sin(t), 0), turn=np.degrees(t) + 90):
                box(-0.05, 0.05, -0.04, 0.0, -1.0, 0.45, lab.hull_iron(), 0.01)
        lab.rivets(
            [(1.305 * np.cos(t), 1.305 * np.sin(t), 0.4) for t in np.linspace(0, 2 * np.pi, 48)],
            0.018,
            facing=(0, -1, 0),
        )
    with placed((spot.x, spot.y, SEA_LEVEL + 0.5), seed="platform hatch") as hatch_shut:
        lathe([0.5, 0, 0.5, 0.06, 0.45, 0.1, 0, 0.12], lab.bright_brass(), sides=40)
        with placed((0, 0, 0.14), tilt=-90):
            lab.hatch_wheel(0.22)
    with placed((spot.x, spot.y, SEA_LEVEL + 0.5), seed="platform hatch open") as hatch_open:
        with placed((0, 0, 0.005), tilt=-90):
            from kit.shapes import disc

            disc(0.48, materials.surface((0.005, 0.006, 0.006), 0.95))
        with placed((0, 0.5, 0.05), tilt=-105):
            with placed((0, -0.5, 0)):
                lathe([0.5, 0, 0.5, 0.06, 0.45, 0.1, 0, 0.12], lab.bright_brass(), sides=40)
    # A brass marker buoy out beyond the platform, its green lamp lit: the lab lies below.
    buoy_at = at(900, 300, depth=28)
    with placed((buoy_at.x, buoy_at.y, SEA_LEVEL - 0.3), roll=6, seed="buoy"):
        lathe(
            [0.0, 0, 0.7, 0.05, 0.75, 0.6, 0.5, 0.9, 0.12, 1.0, 0.1, 2.6, 0, 2.6], lab.brass_plate(), sides=32
        )
        for z in (0.3, 0.55):
            with placed((0, 0, z)):
                lathe([0.76, -0.04, 0.78, 0, 0.76, 0.04], lab.hull_iron(), sides=32)
        ball((0, 0, 2.75), 0.18, lab.valve_glow(lab.VALVE_GLOW, 10))
        lab.lights.light((0, 0, 2.75), 20, lab.VALVE_GLOW, 0.1)
    # The box in the sand at the left.
    foot = ground_point(LID_ON_BEACH[0], LID_ON_BEACH[1] + 12, height)
    with placed((foot.x, foot.y, foot.z - 0.05), turn=25, seed="box") as box_group:
        model = sea_box()
        with placed((0.06, 0.03, 0.045), turn=60, roll=90, seed="key") as key:
            lab.square_key()
    return SimpleNamespace(
        water=[water],
        platform=platform,
        hatch_shut=hatch_shut,
        hatch_open=hatch_open,
        box=box_group,
        box_model=model,
        key=key,
    )


@job
def room():
    model = build()
    model.box_model.open_lid.hide()
    model.box_model.solved_panel.hide()
    shoot = Shoot("lab_beach", samples=16, **island.LOOK)
    shoot.background(
        "images/scenes/scene_lab_beach.png",
        hide=[model.platform, model.hatch_shut, model.hatch_open, model.key],
    )
    shoot.shimmer("images/objects/obj_lab_beach_water_{}.jpg", model.water, region=SHIMMER_REGION)
    platform = shoot.cutout(
        "images/objects/obj_lab_beach_platform_raise.png", show=[model.platform, model.hatch_shut]
    )
    shoot.cutout("images/objects/obj_lab_beach_platform_base.png", show=[model.platform])
    # Its shadow on the water: the platform's outline, soft and dark, under the rising platform.
    shadow_name = "images/objects/obj_lab_beach_platform_shadow.png"
    shoot.cutout(shadow_name, show=[model.platform], reach=40)
    outline = np.asarray(Image.open(shoot.output.path(shadow_name)).convert("RGBA"))
    soft = ndimage.gaussian_filter(outline[..., 3].astype("f"), outline.shape[1] / 40) * 0.5
    shadow = np.zeros_like(outline)
    shadow[..., :3] = (4, 14, 18)
    shadow[..., 3] = np.clip(soft, 0, 255).astype("u1")
    shoot.output.save(shadow_name, shadow)
    shoot.cutout("images/objects/obj_lab_beach_platform_hatch_closed.png", show=[model.hatch_shut], reach=50)
    shoot.cutout("images/objects/obj_lab_beach_platform_hatch_open.png", show=[model.hatch_open], reach=50)
    del platform
    # The box opened, with and without its key: patches the beach draws over the lid's tiles.
    shut = [model.box_model.lid, model.box_model.panel]
    opened = shoot.patch(
        "images/objects/obj_lab_beach_box_open.jpg", show=[model.box_model.open_lid], hide=shut, reach=6
    )
    model.box_model.open_lid.show()
    for group in shut:
        group.hide()
    shoot.patch("images/objects/obj_lab_beach_key.jpg", show=[model.key], over=opened, reach=6)
    shoot.write_places()


LID_ON_CLOSE_UP = LID_BACKGROUND  # the middle of the tiles the close-up draws on the lid


def box_camera():
    return camera((0, -0.6, 0.78), turn=0, focal=1000, horizon=384, pitch=-42)


def build_box():
    box_camera()
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=-50, elevation=40)
    lid = at(*LID_ON_CLOSE_UP, z=BOX_SIZE[2] + 0.036)
    with placed(seed="close sand"):
        sand = island.rolling(lambda x, y: 0 * x, 0.004, 0.25, seed="close sand")
        island.ground(-2, 2, -1.2, 3, lambda x, y: sand(x, y) + 0.02, materials.sand(), 0.02)
    with placed((lid.x, lid.y, 0), seed="box"):
        model = sea_box()
    spot = at(*KEY, z=0.05)
    with placed((spot.x, spot.y, 0.045), turn=60, roll=90, seed="key") as key:
        lab.square_key()
    return model, key


@job
def close_up():
    model, key = build_box()
    shoot = Shoot("lab_beach_box", samples=16, **island.SHADE_LOOK)
    model.lid.hide()
    model.panel.hide()
    base = shoot.background("images/scenes/scene_lab_beach_box.jpg", hide=[key])
    shoot.patch("images/items/item_square_key.jpg", show=[key], over=base, tight=True)
    model.solved_panel.hide()
    closed = shoot.patch(
        "images/objects/obj_lab_beach_box_closed.jpg",
        show=[model.lid, model.solved_panel],
        hide=[model.open_lid],
        over=base,
        reach=30,
    )
    model.lid.show()
    model.solved_panel.show()
    model.open_lid.hide()
    shoot.patch(
        "images/objects/obj_lab_beach_box_puzzle_bg.jpg",
        show=[model.panel],
        hide=[model.solved_panel],
        over=closed,
        tight=True,
    )
    shoot.write_places()
    out = shoot.output
    k = out.pixels_per_unit
    size = int(round(CELL * LID_SCALE * k))
    for number, picture in enumerate(tiles(size), 1):
        out.save(
            f"images/objects/obj_lab_beach_box_tile_{number}.png",
            np.dstack([picture, np.full(picture.shape[:2], 255, "u1")]),
        )


@job
def puzzle():
    """The lid straight from above, its panel filling the puzzle's grid: the nine tiles and the glow that
    marks the one picked up."""
    from kit.output import output_from_environment

    lid_top = BOX_SIZE[2] + 0.036
    across = 3 * CELL + 24  # the panel's width on screen, a margin of brass round the grid
    distance = 0.6
    camera((0, 0, lid_top + distance), turn=0, focal=across * distance / (2 * PANEL), horizon=383, pitch=-90)
    island.painted_sky(cover=0.45)
    island.morning_sun(azimuth=-50, elevation=55)
    lab.lamp_light((0.2, -0.3, lid_top + 0.5), 2, 0.3)
    with placed(seed="box"):
        model = sea_box()
    model.open_lid.hide()
    model.solved_panel.hide()
    shoot = Shoot("lab_beach_box_puzzle", samples=16, **dict(island.SHADE_LOOK, vignette=0.3))
    shoot.background("images/scenes/scene_lab_beach_box_puzzle.jpg")
    out = output_from_environment()
    k = out.pixels_per_unit
    size = int(round(TILE_UNITS * k))
    for number, picture in enumerate(tiles(size), 1):
        out.save(f"images/puzzles/lab_beach_box/{number}.jpg", picture)
    glow = np.zeros((size + 20, size + 20, 4), "u1")
    yy, xx = np.mgrid[0 : size + 20, 0 : size + 20]
    d = np.maximum(np.abs(xx - (size + 20) / 2), np.abs(yy - (size + 20) / 2)) - size / 2
    glow[..., :3] = (255, 226, 130)
    glow[..., 3] = np.clip(255 * np.exp(-np.abs(d) / 4), 0, 255).astype("u1")
    out.save("images/puzzles/lab_beach_box/glow.png", glow)


@job
def items():
    """The square key's thumbnail: the same key, alone."""
    with placed(seed="key") as key:
        lab.square_key()
    still_life("images/item_thumbs/square_key.jpg", key, turn=-20, elevation=35)
