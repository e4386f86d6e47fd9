"""The symbol wheel in the path cave's wall, close up: a cast bronze wheel set in a dressed stone collar cut
into the cave's rock, eight bronze plugs round its rim each carved with one of the wheel's symbols, and a
brass key sunk in the rock on either side, its arrow pointing at the rim beside it. The hearth burns below
the wheel, so everything fixed is lit warm from beneath and the rock darkens with soot towards the top.

The wheel and its plugs turn, so they are lit straight from the front (their bevels gleam alike whichever
way they face, and the shading gives no hint of the angle); the fire's fall-off over them is painted into the
fixed collar's picture in front of them. The plugs are small cut-outs the game places round the rim and
pushes out from it while they are set; the same pictures, shrunk, make the cave's miniature of the wheel.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.output import Shoot
from kit.props import lighthouse_coast as coast
from kit.recipe import job

# Fixed by the game, in content units.
WHEEL_CENTRE = (510, 385)
SYMBOL_RIM = 158  # from the wheel's centre to each plug's
WHEEL_RADIUS = 205
HOLE_RADIUS = 214  # the opening in the collar the wheel turns in
PIN_SIZE = 70
BUTTONS = {"left": (163, 384), "right": (859, 384)}
BUTTON_SIZE = 110

COLLAR_WIDTH = 44
PLUG_RADIUS = 30  # the plug's face; its soft shadow fills the rest of the picture
SOCKET_RADIUS = 36
FIRE = np.array([512.0, 900.0, 380.0])  # the hearth, below the screen and in front of the wall
FIRE_COLOUR = np.array([1.0, 0.62, 0.3])

BRONZE = np.array([0.24, 0.1, 0.03])
BRONZE_WORN = np.array([0.66, 0.34, 0.1])
PATINA = np.array([0.07, 0.14, 0.1])
SHINE = np.array([1.0, 0.78, 0.45])
BRASS = np.array([0.55, 0.38, 0.12])
BRASS_WORN = np.array([0.85, 0.66, 0.3])
ROCK_DARK = np.array([0.05, 0.034, 0.022])
ROCK_PALE = np.array([0.32, 0.23, 0.15])
DRESSED = np.array([0.42, 0.35, 0.26])


def noise(pixels_high, pixels_wide, seed, falloff=1.3):
    """Fractal noise of unit spread over a picture, seeded per part so one edit reshuffles nothing else."""
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(pixels_high, pixels_wide))))
    return patterns.clouds(size, falloff, rng=rng)[:pixels_high, :pixels_wide]


def slopes(height, k):
    """The height's slope along x and y, height in units over units."""
    gy, gx = np.gradient(height)
    return gx * k, gy * k


def front_lit(albedo, height, k, shine=0.5, spec=SHINE):
    """Metal lit from straight ahead by a ring of light round the viewer: flats face it, every bevel gleams
    the same whichever way it leans, so a turning piece carries no light direction with it."""
    gx, gy = slopes(height, k)
    tilt = np.hypot(gx, gy)
    facing = 1 / np.sqrt(1 + tilt**2)
    gleam = np.exp(-(((tilt - 0.8) / 0.45) ** 2)) * shine
    return albedo * (0.3 + 0.45 * facing**4)[..., None] + spec * albedo**0.5 * gleam[..., None]


def fire_lit(albedo, height, k, shine=0.0, spec=SHINE):
    """Fixed stone and brass lit by the hearth below: diffuse light falling off from the fire, a little
    specular for brass, a cool faint fill from the cave's mouth."""
    h, w = height.shape
    yy, xx = np.mgrid[0:h, 0:w] + 0.5
    x, y = xx / k, yy / k
    gx, gy = slopes(height, k)
    normal = np.dstack([-gx, -gy, np.ones_like(gx)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    to_fire = np.dstack([FIRE[0] - x, FIRE[1] - y, FIRE[2] - height])
    distance = np.linalg.norm(to_fire, axis=2, keepdims=True)
    to_fire /= distance
    falloff = 6.5 / (1 + (distance[..., 0] / 400) ** 3.6)
    diffuse = np.clip((normal * to_fire).sum(2), 0, 1)
    halfway = to_fire + np.array([0, 0, 1.0])
    halfway /= np.linalg.norm(halfway, axis=2, keepdims=True)
    highlight = np.clip((normal * halfway).sum(2), 0, 1) ** 30 * shine
    fill = 0.05 * np.clip(normal[..., 2], 0, 1)
    lit = albedo * (
        FIRE_COLOUR * (diffuse * falloff)[..., None] + fill[..., None] * np.array([0.6, 0.7, 0.9])
    )
    return lit + spec * FIRE_COLOUR * (highlight * falloff)[..., None]


def disc(pixels, k):
    """Distance, bearing clockwise from the top, and offsets from the middle of a square picture, in
    units."""
    yy, xx = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    return np.hypot(xx, yy) / k, np.arctan2(xx, -yy), xx / k, yy / k


def ridge(r, radius, width):
    """A rounded rise of height 1 along `radius`, about `width` to either side."""
    return np.exp(-(((r - radius) / width) ** 2))


def rgba(colours, alpha):
    return np.dstack([coast.srgb(colours), (np.clip(alpha, 0, 1) * 255 + 0.5).astype("u1")])


def bronze(height, k, seed, low=0.0, high=1.0):
    """Cast bronze: dark in the hollows where green patina gathers, rubbed bright on what stands proud."""
    h, w = height.shape
    mottle = noise(h, w, seed, 1.2)
    fine = noise(h, w, seed + 1, 0.7)
    proud = np.clip((height - low) / max(high - low, 1e-6), 0, 1)
    colours = patterns.blend(BRONZE, BRONZE_WORN, np.clip(0.15 + 0.55 * proud**2 + 0.12 * mottle, 0, 1))
    hollow = np.clip(ndimage.uniform_filter(height, int(6 * k) | 1) - height, 0, None)
    green = np.clip(hollow * 0.35 + 0.1 * (1 - proud) + 0.12 * fine - 0.1, 0, 0.85)
    return patterns.blend(colours, PATINA, green) * (0.92 + 0.08 * fine[..., None])


def wheel_picture(k):
    """The wheel without its plugs: a bevelled rim of beads, a band with eight sockets and a raised
    ornament between each pair, a ring, a field of rays, and a domed hub with its axle pin."""
    pixels = int(round(2 * (WHEEL_RADIUS + 2) * k))
    r, theta, x, y = disc(pixels, k)
    alpha = np.clip((WHEEL_RADIUS - r) * k + 0.5, 0, 1)
    height = 10 * np.sqrt(np.clip((WHEEL_RADIUS - r) / 9, 0, 1))  # the rim's rounded outer edge
    height -= 4 * np.clip((r - 184) / 3, 0, 1) * np.clip((192 - r) / 3, 0, 1)  # a groove inside the rim
    beads = 72
    bead_angle = (theta / (2 * np.pi) * beads) % 1 - 0.5
    bead = np.hypot(bead_angle * 2 * np.pi * 198 / beads, r - 198)
    height += 2.5 * np.clip(1 - (bead / 5) ** 2, 0, 1)
    height += 6 * ridge(r, 118, 5) + 4 * ridge(r, 182, 3.5)
    # Between each pair of sockets a lozenge cast in relief.
    for i in range(8):
        turn = np.radians(22.5 + 45 * i)
        ox, oy = SYMBOL_RIM * np.sin(turn), -SYMBOL_RIM * np.cos(turn)
        u = (x - ox) * np.cos(turn) + (y - oy) * np.sin(turn)
        v = (x - ox) * -np.sin(turn) + (y - oy) * np.cos(turn)
        lozenge = np.abs(u) / 7 + np.abs(v) / 16
        height += 3.5 * np.clip((1 - lozenge) * 3, 0, 1)
    # The inner field: sixteen rays sunk between raised spokes, round a ring about the hub.
    field = np.clip((r - 52) / 3, 0, 1) * np.clip((112 - r) / 3, 0, 1)
    rays = np.cos(theta * 16) * 0.5 + 0.5
    height -= field * (3 - 2.2 * rays**6)
    height += 4 * ridge(r, 50, 3)
    height += 9 * np.sqrt(np.clip(1 - (r / 40) ** 2, 0, 1))  # the hub's dome
    height -= 6 * np.clip((7 - r) / 2, 0, 1)  # the axle's hole
    height += 4 * ridge(r, 7, 1.5)
    for symbol in range(1, 9):  # the sockets the plugs sit in
        turn = np.radians((symbol - 1) * 45)
        sx, sy = SYMBOL_RIM * np.sin(turn), -SYMBOL_RIM * np.cos(turn)
        socket = np.hypot(x - sx, y - sy)
        height -= 14 * np.clip((SOCKET_RADIUS - socket) / 2.5, 0, 1)
        height += 4 * ridge(socket, SOCKET_RADIUS + 2, 3)
    colours = bronze(height, k, 3, 4, 16)
    deep = np.ones_like(r)
    for symbol in range(1, 9):
        turn = np.radians((symbol - 1) * 45)
        sx, sy = SYMBOL_RIM * np.sin(turn), -SYMBOL_RIM * np.cos(turn)
        socket = np.hypot(x - sx, y - sy)
        deep *= 1 - 0.85 * np.clip((SOCKET_RADIUS - 1 - socket) / 4, 0, 1)
    lit = front_lit(colours, height, k, shine=0.45) * deep[..., None]
    return rgba(lit * 1.2, alpha)


def pin_picture(symbol, k):
    """One plug: a round bronze boss, its face rubbed bright, its symbol cut deep and dark with patina, a
    soft shadow round it so that it stands off the wheel when pulled out."""
    pixels = int(round(PIN_SIZE * k))
    r, _, _, _ = disc(pixels, k)
    inset = int(round(pixels * 0.02))
    mark = np.zeros((pixels, pixels), "f")
    mark[inset : pixels - inset, inset : pixels - inset] = coast.symbol_mask(symbol, pixels - 2 * inset)
    height = 8 * np.clip((PLUG_RADIUS - r) / 4, 0, 1) + 2 * np.sqrt(np.clip(1 - (r / PLUG_RADIUS) ** 2, 0, 1))
    height += 1.5 * ridge(r, PLUG_RADIUS - 6, 1.2)
    cut = ndimage.gaussian_filter(mark, k * 0.7)
    height -= 3.5 * cut
    colours = bronze(height, k, 10 + symbol, 4, 11)
    colours = patterns.blend(colours, BRONZE_WORN, np.clip((PLUG_RADIUS - 7 - r) / 6, 0, 1) * 0.35)
    colours = patterns.blend(colours, np.array([0.025, 0.03, 0.02]), np.clip(mark * 1.1, 0, 0.92))
    lit = front_lit(colours, height, k, shine=0.6) * 1.1
    face = np.clip((PLUG_RADIUS - r) * k + 0.5, 0, 1)
    shadow = 0.6 * np.clip((PIN_SIZE / 2 - r) / (PIN_SIZE / 2 - PLUG_RADIUS), 0, 1) ** 1.5
    alpha = np.maximum(face, shadow)
    lit = lit * (face / np.maximum(alpha, 1e-6))[..., None]
    return rgba(lit, alpha)


def rock(k):
    """The cave's rock over the whole screen: its height in units and its colour, linear. Smooth worn
    limestone in broad swellings, split along its bedding by a few long fissures."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    broad = noise(height, width, 21, 2.0)
    lumps = noise(height, width, 22, 1.6)
    grain = noise(height, width, 23, 1.0)
    warp = noise(height, width, 25, 1.9)
    y = np.mgrid[0:height, 0:width][0] / k + 14 * warp
    fissures = np.zeros((height, width))
    for bed in (150, 262, 520, 655):
        fissures = np.maximum(fissures, np.exp(-(((y - bed) / 2.2) ** 2)))
    surface = 34 * broad + 4 * lumps + 0.15 * grain - 9 * fissures
    surface += 6 * np.clip(np.sin((y - 150) / 112 * np.pi), 0, 1)  # each bed swells between its fissures
    tone = np.clip(0.6 + 0.07 * broad + 0.04 * lumps + 0.03 * grain, 0, 1)
    colours = patterns.blend(ROCK_DARK, ROCK_PALE, tone)
    colours = patterns.blend(colours, ROCK_DARK * 0.4, np.clip(fissures, 0, 1) * 0.85)
    return surface, colours


def collar(r, theta, surface, colours, k):
    """A collar of dressed stone round the opening, cut in sixteen blocks, sinking to the wheel in a
    chamfer, bedded into the rock round its outer edge."""
    outer = HOLE_RADIUS + COLLAR_WIDTH
    inside = np.clip((outer - r) * k / 2, 0, 1)
    chamfer = np.clip((r - HOLE_RADIUS) / 10, 0, 1)
    face = 34 * chamfer - 4 * np.clip((r - outer + 8) / 8, 0, 1)
    blocks = 16
    joint = np.abs((theta / (2 * np.pi) * blocks + 0.5) % 1 - 0.5) * 2 * np.pi * r / blocks
    face -= 4 * np.clip(1 - joint / 1.6, 0, 1) * (r > HOLE_RADIUS + 6)
    h, w = r.shape
    chips = noise(h, w, 31, 1.1)
    face += 1.2 * chips
    bedding = np.clip((r - outer) / 14, 0, 1)  # the rock is cut back where the collar sits
    surface = surface * bedding + (1 - bedding) * np.minimum(surface, 20)
    surface = surface * (1 - inside) + face * inside
    stone = patterns.blend(DRESSED * 0.75, DRESSED * 1.15, np.clip(0.5 + 0.25 * chips, 0, 1))
    stone *= (1 - 0.55 * np.clip(1 - joint / 1.6, 0, 1) * (r > HOLE_RADIUS + 6))[..., None]
    colours = colours * (1 - inside[..., None]) + stone * inside[..., None]
    return surface, colours


def key_socket(x, y, surface, colours, centre):
    """A square hole cut into the rock, the key sunk in it."""
    square = np.maximum(np.abs(x - centre[0]), np.abs(y - centre[1]))
    hole = np.clip((BUTTON_SIZE / 2 + 4 - square) / 2, 0, 1)
    lip = ridge(square, BUTTON_SIZE / 2 + 9, 4)
    surface = surface * (1 - hole) + (-30) * hole + 6 * lip
    colours = patterns.blend(colours, DRESSED * 0.6, np.clip(lip * 1.5, 0, 1) * 0.6)
    colours = patterns.blend(colours, ROCK_DARK * 0.35, hole)
    return surface, colours


def key(x, y, surface, colours, side, centre, k):
    """A square brass key standing in its socket, rounded at the corners and worn bright on its edges, an
    arrow cut into its face pointing at the wheel."""
    u, v = x - centre[0], y - centre[1]
    half = BUTTON_SIZE / 2 - 10
    corner = np.hypot(np.clip(np.abs(u) - (half - 10), 0, None), np.clip(np.abs(v) - (half - 10), 0, None))
    edge = np.maximum(np.abs(u), np.abs(v))
    edge = np.where((np.abs(u) > half - 10) & (np.abs(v) > half - 10), corner + half - 10, edge)
    body = np.clip((half - edge) * k + 0.5, 0, 1)
    top = -2 + 10 * np.clip((half - edge) / 6, 0, 1) + 3 * np.clip((half - 14 - edge) / 3, 0, 1)
    point = 1 if side == "left" else -1  # the arrow points right, at the wheel, from the left key
    along = u * point
    arrow = ((along > -22) & (along < 4) & (np.abs(v) < 8)) | (
        (along >= 4) & (along < 24) & (np.abs(v) < (24 - along) * 1.05)
    )
    cut = ndimage.gaussian_filter(arrow.astype("f"), k * 0.8)
    top -= 4 * cut
    h, w = x.shape
    rub = noise(h, w, 40 if side == "left" else 41, 0.9)
    brass = patterns.blend(
        BRASS, BRASS_WORN, np.clip(0.35 + 0.4 * np.clip((edge - half + 16) / 8, 0, 1) + 0.1 * rub, 0, 1)
    )
    brass = patterns.blend(brass, np.array([0.05, 0.04, 0.02]), cut * 0.85)
    surface = surface * (1 - body) + top * body
    colours = colours * (1 - body[..., None]) + brass * body[..., None]
    return surface, colours, body


@job
def wheel():
    """The close-up's background, the collar and rock in front with its opening, the wheel, its plugs and
    keys."""
    shoot = Shoot("island_lighthouse_path_cave_wall_puzzle")
    k = shoot.output.pixels_per_unit
    surface, colours = rock(k)
    h, w = surface.shape
    yy, xx = np.mgrid[0:h, 0:w] + 0.5
    x, y = xx / k, yy / k
    r = np.hypot(x - WHEEL_CENTRE[0], y - WHEEL_CENTRE[1])
    theta = np.arctan2(x - WHEEL_CENTRE[0], -(y - WHEEL_CENTRE[1]))
    surface, colours = collar(r, theta, surface, colours, k)
    for centre in BUTTONS.values():
        surface, colours = key_socket(x, y, surface, colours, centre)
    soot = np.clip((520 - y) / 520, 0, 1) ** 1.5 * np.clip(1 - np.abs(x - 512) / 700, 0, 1)
    colours = colours * (1 - 0.7 * soot)[..., None]
    empty = fire_lit(colours, surface, k)
    shine = np.zeros_like(surface)
    for side, centre in BUTTONS.items():
        surface, colours, body = key(x, y, surface, colours, side, centre, k)
        shine = np.maximum(shine, body)
    keyed = fire_lit(colours, surface, k, shine=shine, spec=BRASS_WORN)
    exposure = 1.25
    # Behind the wheel only the dark of the opening shows.
    shoot.output.save(
        "images/scenes/scene_island_lighthouse_path_cave_wall_puzzle.jpg", coast.srgb(empty * exposure * 0.08)
    )
    # Over the wheel, the fire's fall-off towards the top and the lower lip's shadow on its rim.
    hole = np.clip(HOLE_RADIUS - r + 0.5, 0, 1)
    dy = (y - WHEEL_CENTRE[1]) / WHEEL_RADIUS
    shade = 0.7 * np.clip(0.6 - dy, 0, 1.6) / 1.6
    lip = np.clip((r - (HOLE_RADIUS - 14)) / 14, 0, 1) ** 2 * np.clip(dy, 0, 1) * 0.55
    over = np.clip(shade + lip, 0, 0.8)
    alpha = (1 - hole) + hole * over
    front = empty * exposure * ((1 - hole) / np.maximum(alpha, 1e-6))[..., None]
    front = front + np.array([0.012, 0.006, 0.003]) * (hole * over / np.maximum(alpha, 1e-6))[..., None]
    shoot.output.save("images/puzzles/island_lighthouse_path_cave_wall/front.png", rgba(front, alpha))
    shoot.output.save("images/puzzles/island_lighthouse_path_cave_wall/center.png", wheel_picture(k))
    for symbol in range(1, 9):
        shoot.output.save(
            f"images/puzzles/island_lighthouse_path_cave_wall/{symbol}.png", pin_picture(symbol, k)
        )
    pixels = int(round(BUTTON_SIZE * k))
    for side, (bx, by) in BUTTONS.items():
        left, top = int(round(bx * k)) - pixels // 2, int(round(by * k)) - pixels // 2
        face = keyed[top : top + pixels, left : left + pixels] * exposure
        shoot.output.save(
            f"images/puzzles/island_lighthouse_path_cave_wall/button_{side}.jpg", coast.srgb(face)
        )
    shoot.write_places()
