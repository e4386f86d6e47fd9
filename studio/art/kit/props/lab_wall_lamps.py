"""The instrument on room left's back wall, modelled for its close-up seen square on: a riveted brass panel
on the iron wall holding fourteen brass-rimmed glass lamps, and either side a brass column with an amber
lamp over the socket of a push button. The buttons and the burning amber lenses are apart, for the
states that show them. Relief meshes, as the floor door's mechanism is (kit/props/lab_floor_hatch.py):
everything stands where the game puts it, a content unit to the millimetre.
"""

import numpy as np

from kit.props.lab_floor_hatch import _draw, _linear, relief_finish, relief_mesh
from kit.props.lab_lobby_top import BRASS, BRASS_LIGHT, IRON, _blur, metal
from kit.props.lab_room_left import BUTTON_RADIUS, BUTTONS, GLASS_DARK, LAMP_DARK, LAMP_LIT, SIDES

SCREEN = (0, 0, 1024, 768)
PANEL = (250, 140, 774, 630)
SEAMS = (236, 788)
COLUMN_HALF, COLUMN_ROWS = 62, (270, 490)
LENS = BUTTON_RADIUS - 4  # the glass; its brass rim reaches BUTTON_RADIUS + 6
LAMP_CUP, LAMP_LENS = 26, 18
SOCKET = 30
KNOB = 27


def _dome(heights, u, v, centre, radius, base, rise):
    """Heights with a dome of that radius standing `rise` above `base`; and its footprint."""
    r = np.hypot(u - centre[0], v - centre[1]) / radius
    inside = r < 1
    return np.where(inside, base + rise * np.sqrt(np.clip(1 - r * r, 0, 1)), heights), inside


def _maps(scale, seed):
    """Heights (mm) and finishes of the whole wall screen, `scale` samples per unit."""
    x0, y0, x1, y1 = SCREEN
    width, height = int((x1 - x0) * scale) + 1, int((y1 - y0) * scale) + 1
    size = (width, height)
    v, u = np.mgrid[0:height, 0:width] / scale

    def rounded(rect, radius, outline=None):
        return _draw(
            size,
            scale,
            (x0, y0),
            lambda d, p: d.rounded_rectangle(
                [*p(rect[0], rect[1]), *p(rect[2], rect[3])],
                radius=radius * scale,
                **({"outline": 255, "width": int(outline * scale)} if outline else {"fill": 255}),
            ),
        )

    heights = np.zeros(u.shape)
    colours = metal(width, height, IRON * 1.6, seed, brushed=False)
    metallic = np.full(u.shape, 0.7)
    roughness = np.full(u.shape, 0.55)

    def lay(mask, colour, metal_, rough):
        nonlocal colours, metallic, roughness
        colours = colours * (1 - mask[..., None]) + colour * mask[..., None]
        metallic = metallic * (1 - mask) + metal_ * mask
        roughness = roughness * (1 - mask) + rough * mask

    # the wall's plates, their seams and rivets
    for x in SEAMS:
        seam = np.clip(1 - np.abs(u - x) / 1.5, 0, 1)
        heights = heights - 1.0 * seam
        lay(seam, np.array((0.01, 0.012, 0.012)), 0.3, 0.8)
    wall_rivets = [(x + side * 12, y) for x in SEAMS for side in (-1, 1) for y in range(24, 768, 48)]
    # the brass panel, its edge rounded, a line cut round inside its edge
    panel = rounded(PANEL, 40)
    heights = heights + 8.0 * _blur(panel, 1.2 * scale)
    lay(panel, metal(width, height, BRASS, seed + 1), 1.0, 0.32)
    border = rounded((266, 156, 758, 614), 30, outline=3)
    heights = heights - 0.9 * border
    lay(border, np.array((0.05, 0.035, 0.02)), 0.6, 0.6)
    panel_rivets = [(270, 160), (754, 160), (270, 610), (754, 610)]
    # the two columns
    for button, lamp in SIDES.values():
        c = button[0]
        column = rounded((c - COLUMN_HALF, COLUMN_ROWS[0], c + COLUMN_HALF, COLUMN_ROWS[1]), 24)
        heights = heights + 6.0 * _blur(column, 1.2 * scale)
        lay(column, metal(width, height, BRASS * 0.92, seed + c), 1.0, 0.34)
    column_rivets = [(c + dx, y) for c in (119, 905) for dx in (-44, 44) for y in (290, 470)]
    for points, radius, base, rise, colour, shine in (
        (wall_rivets, 5, 0.0, 2.5, IRON * 2.3, 0.7),
        (panel_rivets, 7, 8.0, 3.0, BRASS * 1.15, 1.0),
        (column_rivets, 5, 6.0, 2.4, BRASS * 1.1, 1.0),
    ):
        for point in points:
            heights, inside = _dome(heights, u, v, point, radius, base, rise)
            lay(inside.astype("f"), colour, shine, 0.3)
    # the fourteen lamps: a turned brass rim round a domed dark glass
    for centre in BUTTONS:
        r = np.hypot(u - centre[0], v - centre[1])
        rim = (r >= LENS) & (r < BUTTON_RADIUS + 6)
        profile = np.clip(1 - np.abs(r - LENS - 5) / 5, 0, 1)
        heights = np.where(rim, 8.0 + 5.0 * np.sqrt(profile), heights)
        lay(rim.astype("f"), BRASS_LIGHT * 0.8 * (0.95 + 0.08 * np.sin(r * 2.2))[..., None], 1.0, 0.2)
        heights, lens = _dome(heights, u, v, centre, LENS, 9.0, 6.0)
        lay(lens.astype("f"), GLASS_DARK * 0.8, 0.0, 0.04)
    # the side lamps, unlit, and the sockets the push buttons stand in
    for button, lamp in SIDES.values():
        r = np.hypot(u - lamp[0], v - lamp[1])
        cup = (r >= LAMP_LENS) & (r < LAMP_CUP)
        profile = np.clip(1 - np.abs(r - (LAMP_LENS + LAMP_CUP) / 2) / 4, 0, 1)
        heights = np.where(cup, 6.0 + 6.0 * np.sqrt(profile), heights)
        lay(cup.astype("f"), BRASS_LIGHT * 0.8, 1.0, 0.2)
        heights, lens = _dome(heights, u, v, lamp, LAMP_LENS, 7.0, 5.0)
        lay(lens.astype("f"), LAMP_DARK, 0.0, 0.05)
        r = np.hypot(u - button[0], v - button[1])
        collar = (r >= SOCKET) & (r < SOCKET + 5)
        heights = np.where(
            collar, 6.0 + 1.5 * np.sqrt(np.clip(1 - np.abs(r - SOCKET - 2.5) / 2.5, 0, 1)), heights
        )
        lay(collar.astype("f"), BRASS * 1.1, 1.0, 0.22)
        bore = r < SOCKET
        heights = np.where(bore, 6.0 - 14.0 * np.clip((SOCKET - r) / 2, 0, 1), heights)
        lay(bore.astype("f"), IRON * 0.5, 0.4, 0.7)
    return heights, _linear(colours), metallic, roughness


def wall(seed=81):
    """The wall and its panel, lamps unlit, push buttons out of their sockets, seen square on at z = 0."""
    heights, *_ = _maps(1.0, seed)
    _, colours, metallic, roughness = _maps(2.0, seed)
    return relief_mesh(SCREEN, 1.0, heights, relief_finish(colours, metallic, roughness))


def push_button(centre, side, seed=90):
    """A push button standing in its socket: a domed brass knob, a triangle cut in it pointing in towards the
    lamps, as a player's mark does."""
    step = 0.5
    half = KNOB + 1
    box = (centre[0] - half, centre[1] - half, centre[0] + half, centre[1] + half)
    count = int(round(2 * half / step)) + 1
    y, x = np.mgrid[0:count, 0:count] * step - half
    r = np.hypot(x, y)
    heights = 4.0 + 12.0 * np.sqrt(np.clip(1 - (r / KNOB) ** 2.5, 0, 1))
    direction = 1 if side == "left" else -1
    scale = 1 / step
    arrow = _draw(
        (count, count),
        scale,
        (-half, -half),
        lambda d, p: d.polygon(
            [p(-9 * direction, -13), p(13 * direction, 0), p(-9 * direction, 13)], fill=255
        ),
    )
    heights = heights - 2.0 * arrow
    texture = 4
    size = int(2 * half * texture)
    cut = _draw(
        (size, size),
        texture,
        (-half, -half),
        lambda d, p: d.polygon(
            [p(-9 * direction, -13), p(13 * direction, 0), p(-9 * direction, 13)], fill=255
        ),
    )
    colours = metal(size, size, BRASS_LIGHT * 0.85, seed)
    colours = colours * (1 - 0.9 * cut[..., None])
    metallic = np.ones((size, size))
    roughness = 0.22 + 0.6 * cut
    metallic = metallic - 0.7 * cut
    return relief_mesh(
        box, step, heights, relief_finish(_linear(colours), metallic, roughness), keep=r <= KNOB
    )


def burning_lens(centre):
    """A side lamp's amber lens alight, over the unlit one."""
    step = 0.5
    half = LAMP_LENS
    box = (centre[0] - half, centre[1] - half, centre[0] + half, centre[1] + half)
    count = int(round(2 * half / step)) + 1
    y, x = np.mgrid[0:count, 0:count] * step - half
    r = np.hypot(x, y)
    heights = 7.3 + 5.0 * np.sqrt(np.clip(1 - (r / LAMP_LENS) ** 2, 0, 1))
    colours = np.ones((8, 8, 3)) * LAMP_LIT[None, None, :]
    finish = relief_finish(_linear(colours), np.zeros((8, 8)), np.full((8, 8), 0.1), emit=3.5)
    lens = relief_mesh(box, step, heights, finish, keep=r <= LAMP_LENS - 0.3)
    # it throws no light of its own, which would spill past the patch it is seen in: its glow is drawn
    lens.visible_diffuse = lens.visible_glossy = lens.visible_transmission = False
    return lens


def lamp_glow(picture, unlit, k, half):
    """A patch of the lit lamp (8-bit RGB, `half` units each way from its middle) with the lamp's glow on the
    brass round it; outside the lamp's cup it fades back to the `unlit` picture under it, so that the
    render's bloom, cut off at the patch's edge, leaves no square."""
    size = picture.shape[0]
    y, x = np.mgrid[0:size, 0:size] / k - size / 2 / k
    fall = np.clip(1 - np.hypot(x, y) / (half - 1), 0, 1) ** 2
    edge = np.clip((half - 3 - np.hypot(x, y)) / 5, 0, 1)[..., None]
    lit = unlit / 255.0 + (picture / 255.0 - unlit / 255.0) * edge
    lit = lit + 0.7 * fall[..., None] * LAMP_LIT[None, None, :]
    return (np.clip(lit, 0, 1) * 255 + 0.5).astype("u1")
