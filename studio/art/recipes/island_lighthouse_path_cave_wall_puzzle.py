"""The symbol wheel in the path cave's wall, close up: a disc of pale stone with eight carved pins round its
rim, each bearing one of the wheel's symbols, set in the rough cave wall between two stone buttons, each
carved with an arrow pointing at the rim beside it.

Everything here turns or is pressed, so it is drawn flat, lit evenly from the front: the wheel's shading
gives no hint of its angle. The pins are small cut-outs the game places round the rim and pushes out
from it while they are set; the same pictures, shrunk, make the cave's miniature of the wheel.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.output import Shoot
from kit.props import lighthouse_coast as coast
from kit.recipe import job

# Fixed by the game, in content units.
WHEEL_CENTRE = (510, 385)
SYMBOL_RIM = 158  # from the wheel's centre to each pin's
WHEEL_RADIUS = 205
HOLE_RADIUS = 214  # the opening in the wall the wheel turns in
PIN_SIZE = 70
BUTTONS = {"left": (163, 384), "right": (859, 384)}
BUTTON_SIZE = 110


def stone(pixels_high, pixels_wide, seed, low, high, scale=1.3):
    """Mottled stone, linear colour."""
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(pixels_high, pixels_wide))))
    figure = patterns.clouds(size, scale, rng=rng)[:pixels_high, :pixels_wide]
    fine = patterns.clouds(size, 0.8, rng=rng)[:pixels_high, :pixels_wide]
    return patterns.blend(low, high, np.clip(0.25 + 0.6 * figure + 0.2 * fine, 0, 1))


def even_light(height, strength):
    """Shading that darkens slopes the same whichever way they face: light straight from the front."""
    gy, gx = np.gradient(height)
    return 1 / (1 + strength * np.hypot(gx, gy))


def disc_alpha(pixels, radius_pixels):
    yy, xx = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    return np.clip(radius_pixels - np.hypot(xx, yy) + 0.5, 0, 1), np.hypot(xx, yy)


def rgba(colours, alpha):
    return np.dstack([coast.srgb(colours), (np.clip(alpha, 0, 1) * 255 + 0.5).astype("u1")])


def wheel_picture(k):
    """The wheel without its pins: pale stone, a worn rim, eight sockets and a boss at the hub."""
    pixels = int(round(2 * (WHEEL_RADIUS + 2) * k))
    alpha, r = disc_alpha(pixels, WHEEL_RADIUS * k)
    colours = stone(pixels, pixels, 3, (0.32, 0.29, 0.24), (0.55, 0.51, 0.44))
    units = r / k
    height = np.clip((WHEEL_RADIUS - units) / 8, 0, 1)  # the bevelled edge
    height -= 0.6 * np.exp(-(((units - (WHEEL_RADIUS - 22)) / 2.5) ** 2))  # a groove inside the rim
    height += 0.8 * np.clip((40 - units) / 6, 0, 1)  # the hub's boss
    height -= 0.4 * np.exp(-(((units - 95) / 2) ** 2))
    yy, xx = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    for symbol in range(1, 9):
        turn = np.radians((symbol - 1) * 45)
        sx, sy = SYMBOL_RIM * np.sin(turn) * k, -SYMBOL_RIM * np.cos(turn) * k
        socket = np.hypot(xx - sx, yy - sy) / k
        height -= 1.2 * np.clip((PIN_SIZE / 2 + 3 - socket) / 3, 0, 1)
        colours *= (1 - 0.75 * np.clip((PIN_SIZE / 2 + 1 - socket) / 3, 0, 1))[..., None]
    shade = even_light(height * 6, 1.5)
    return rgba(colours * shade[..., None], alpha)


def pin_picture(symbol, k):
    """One pin: a round stone plug with its symbol cut in and darkened."""
    pixels = int(round(PIN_SIZE * k))
    alpha, r = disc_alpha(pixels, PIN_SIZE / 2 * k - 1)
    colours = stone(pixels, pixels, 10 + symbol, (0.42, 0.38, 0.31), (0.64, 0.6, 0.52), 1.0)
    inset = int(round(pixels * 0.02))
    mark = np.zeros((pixels, pixels), "f")
    mark[inset : pixels - inset, inset : pixels - inset] = coast.symbol_mask(symbol, pixels - 2 * inset)
    height = np.clip((PIN_SIZE / 2 * k - r) / (4 * k), 0, 1) - 0.5 * ndimage.gaussian_filter(mark, k * 0.8)
    shade = even_light(height * 8, 2.0)
    colours = patterns.blend(colours, (0.05, 0.035, 0.025), mark * 0.9) * shade[..., None]
    return rgba(colours, alpha)


def wall(k):
    """The rough cave wall over the whole screen, linear colour, with its height for shading."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    colours = stone(height, width, 21, (0.07, 0.06, 0.05), (0.26, 0.23, 0.19), 1.5)
    rng = np.random.default_rng(22)
    size = int(2 ** np.ceil(np.log2(width)))
    bumps = patterns.clouds(size, 1.7, rng=rng)[:height, :width]
    return colours, bumps * 40


def button_face(side, pixels, k):
    """A square stone button carved with an arrow pointing at the rim."""
    colours = stone(pixels, pixels, 30 if side == "left" else 31, (0.36, 0.33, 0.27), (0.58, 0.54, 0.46))
    yy, xx = np.mgrid[0:pixels, 0:pixels] / (pixels - 1)
    edge = np.minimum.reduce([xx, yy, 1 - xx, 1 - yy])
    height = np.clip(edge / 0.1, 0, 1)
    c = 0.5
    tip, back = (0.75, 0.3) if side == "left" else (0.25, 0.7)
    inside = (
        np.abs(yy - c) < (xx - back) * (tip - back) / abs(tip - back) * 0 + 0.22 * np.abs(tip - xx) / 0.45
    )
    arrow = inside & ((xx - back) * np.sign(tip - back) > 0) & ((tip - xx) * np.sign(tip - back) > 0)
    arrow = ndimage.gaussian_filter(arrow.astype("f"), k * 0.6)
    height -= 0.5 * arrow
    shade = even_light(height * 8, 1.5)
    return patterns.blend(colours, (0.03, 0.1, 0.2), arrow * 0.85) * shade[..., None]


@job
def wheel():
    """The close-up's background, the wall in front with its opening, the wheel, its pins and buttons."""
    shoot = Shoot("island_lighthouse_path_cave_wall_puzzle")
    k = shoot.output.pixels_per_unit
    colours, height = wall(k)
    h, w = colours.shape[:2]
    yy, xx = np.mgrid[0:h, 0:w] + 0.5
    r = np.hypot(xx - WHEEL_CENTRE[0] * k, yy - WHEEL_CENTRE[1] * k) / k
    # The wall is carved back into a dressed ring round the opening, with a shadow inside it.
    ring = np.clip(1 - np.abs(r - HOLE_RADIUS - 22) / 22, 0, 1)
    height = height * (1 - ring) + 30 * ring + 15 * np.clip((r - HOLE_RADIUS) / 4, 0, 1)
    colours = patterns.blend(colours, (0.3, 0.27, 0.22), ring * 0.7)
    for side, (bx, by) in BUTTONS.items():  # the buttons' sockets
        square = np.maximum(np.abs(xx / k - bx), np.abs(yy / k - by))
        colours *= (1 - 0.6 * np.clip((BUTTON_SIZE / 2 + 12 - square) / 6, 0, 1))[..., None]
    shade = even_light(height, 0.6) * np.clip(1.25 - r / 900, 0.45, 1.2)  # a lamp's pool on the wheel
    lit = colours * shade[..., None] * 1.6
    back = lit * 0.15
    shoot.output.save("images/scenes/scene_island_lighthouse_path_cave_wall_puzzle.jpg", coast.srgb(back))
    hole = np.clip(HOLE_RADIUS - r + 0.5, 0, 1)
    shoot.output.save("images/puzzles/island_lighthouse_path_cave_wall/front.png", rgba(lit, 1 - hole))
    shoot.output.save("images/puzzles/island_lighthouse_path_cave_wall/center.png", wheel_picture(k))
    for symbol in range(1, 9):
        shoot.output.save(
            f"images/puzzles/island_lighthouse_path_cave_wall/{symbol}.png", pin_picture(symbol, k)
        )
    pixels = int(round(BUTTON_SIZE * k))
    for side in BUTTONS:
        face = button_face(side, pixels, k)
        shoot.output.save(
            f"images/puzzles/island_lighthouse_path_cave_wall/button_{side}.jpg", coast.srgb(face)
        )
    shoot.write_places()
