"""The temple's front door drawn flat: its disc plate, the six brass discs that lie on it and the selection
glow, for the door puzzle's screen, and for the plate the temple front shows on its door.

A pattern runs from the plate into the discs, so that each disc has one place and one turn: beside each
socket the door carries the emblem of the disc that belongs there, joined to the socket by a brass stem,
and a brass band runs across each row. Each line stops at the socket's edge; the right disc's three studs
carry all three on only when it lies upright.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.props import temple_discs


def srgb(linear):
    return (np.clip(linear, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")


DISC_PIXELS_UNITS = 172  # a disc on the puzzle screen, units across (its touch circle's diameter)
TOP_ROW = (1, 2, 3)
LINE_WIDTH = 12  # the door's brass lines and the discs' studs, units across
LINE_BRASS = (0.8, 0.56, 0.22)
RIM_BRONZE = (0.16, 0.09, 0.03)


def stud_bearings(number):
    """Where disc `number`'s rim carries its three bronze studs, degrees clockwise from the top: at both
    sides, where the band of its row runs in, and towards its row's outer edge (up for the top row, down for
    the lower), where the stem from its emblem on the door runs in. Upright only, the three meet all three."""
    return (0, 90, 270) if number in TOP_ROW else (90, 180, 270)


def door_disc(number, pixels, turn=0):
    """Brass disc `number` as it lies on the door: the temple discs' stone face and bronze emblem in a brass
    rim with three studs, which meet the door's bronze lines when the disc stands upright. RGBA bytes."""
    face = temple_discs.disc_picture(number, pixels).astype("f") / 255
    face[..., :3] = face[..., :3] ** 2.2
    yy, xx = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    radius = np.hypot(xx, yy) / (pixels / 2)
    rim = np.clip((radius - 0.9) / 0.02, 0, 1) * np.clip((1 - radius) * pixels / 2, 0, 1)
    # Each stud a brass bar across the rim, as wide as the door's lines, pointing at the disc's middle.
    half_line = LINE_WIDTH / 2 / DISC_PIXELS_UNITS * pixels
    studs = np.zeros_like(radius)
    for centre in stud_bearings(number):
        along_x, along_y = np.sin(np.radians(centre)), -np.cos(np.radians(centre))
        across = np.abs(xx * along_y - yy * along_x)
        outward = xx * along_x + yy * along_y
        bar = np.clip(half_line - across, 0, 1) * (outward > 0.8 * pixels / 2) * (radius < 1)
        studs = np.maximum(studs, bar)
    colours = face[..., :3] * (1 - rim[..., None]) + np.array(RIM_BRONZE) * rim[..., None]
    colours = colours * (1 - studs[..., None]) + np.array(LINE_BRASS) * studs[..., None]
    picture = np.dstack([colours ** (1 / 2.2), face[..., 3]])
    picture = temple_discs.turned(picture, turn)
    return (np.clip(picture, 0, 1) * 255 + 0.5).astype("u1")


def glow(pixels):
    """The selection glow: a warm ring of light just outside a disc's rim. RGBA bytes."""
    yy, xx = np.mgrid[0:pixels, 0:pixels] + 0.5 - pixels / 2
    radius = np.hypot(xx, yy) / (pixels / 2)
    ring = np.exp(-(((radius - 0.86) / 0.07) ** 2))
    colour = np.array([1.0, 0.85, 0.45])
    return np.dstack([np.broadcast_to(colour, (*radius.shape, 3)), ring * 0.9]).__mul__(255).astype("u1")


def door_panel(width, height, slots, disc_units, emblem_units, pixels_per_unit, seed=9):
    """The bronze panel of the temple door seen square on, as linear RGB: a dark bronze field, and round
    each slot (`slots`, centres in units from the panel's top left, slot n for disc n) a sunk socket ringed
    in brass. Beside each slot's outer side (above the top row, below the lower) the emblem of the disc that
    belongs there is inlaid upright in pale stone, with a brass stem down or up to the socket; a brass band
    runs across each row into every socket's sides. Each line stops at the socket's edge, where the studs of
    the right disc, upright, carry it on."""
    k = pixels_per_unit
    rows, columns = int(round(height * k)), int(round(width * k))
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(rows, columns))))
    noise = patterns.clouds(size, 1.3, rng=rng)[:rows, :columns]
    fine = patterns.clouds(size, 0.6, rng=rng)[:rows, :columns]
    field = patterns.blend(
        (0.09, 0.055, 0.025), (0.24, 0.15, 0.06), np.clip(0.5 + 0.35 * noise + 0.15 * fine, 0, 1)
    )
    verdigris = np.clip((noise - 0.62) * 4, 0, 1) * 0.5
    field = patterns.blend(field, (0.12, 0.22, 0.17), verdigris)
    yy, xx = (np.mgrid[0:rows, 0:columns] + 0.5) / k
    half_line = LINE_WIDTH / 2
    radius = disc_units / 2
    lines = np.zeros((rows, columns), "f")
    sockets = np.zeros((rows, columns), "f")
    rings = np.zeros((rows, columns), "f")
    pixels = int(round(emblem_units * k))
    emblem_centres = {}
    for number, (cx, cy) in slots.items():
        lines = np.maximum(lines, np.clip(half_line - np.abs(yy - cy), 0, 1))  # the row's band
        outward = -1 if number in TOP_ROW else 1
        emblem_y = cy + outward * (radius + 8 + emblem_units / 2)
        emblem_centres[number] = (cx, emblem_y)
        low, high = sorted((cy, emblem_y))
        stem = np.clip(half_line - np.abs(xx - cx), 0, 1) * (yy > low) * (yy < high)
        lines = np.maximum(lines, stem)
        r = np.hypot(xx - cx, yy - cy) / radius
        sockets = np.maximum(sockets, np.clip((1.0 - r) * radius * k, 0, 1))
        rings = np.maximum(rings, np.exp(-(((r - 1.03) / 0.02) ** 2)) * 0.6)
    lines *= 1 - sockets
    brass = patterns.blend(np.array(LINE_BRASS) * 0.7, LINE_BRASS, np.clip(0.5 + 0.4 * fine, 0, 1))
    colours = patterns.blend(field, brass, np.clip(lines + rings * (1 - sockets), 0, 1))
    socket_floor = patterns.blend((0.03, 0.02, 0.012), (0.08, 0.05, 0.025), np.clip(0.5 + 0.4 * noise, 0, 1))
    colours = patterns.blend(colours, socket_floor, sockets)
    height_map = 0.6 * lines + 0.8 * rings - 0.8 * sockets
    stone = patterns.blend((0.55, 0.5, 0.42), (0.8, 0.75, 0.64), np.clip(0.55 + 0.3 * fine, 0, 1))
    for number, (cx, cy) in emblem_centres.items():
        mask = temple_discs.emblem_mask(number, pixels)
        # A round stone boss behind the emblem, so that it reads as a little disc of its own.
        top, left = int(round(cy * k)) - pixels // 2, int(round(cx * k)) - pixels // 2
        region = (slice(top, top + pixels), slice(left, left + pixels))
        r = np.hypot(xx[region] - cx, yy[region] - cy) / (emblem_units / 2)
        boss = np.clip((1 - r) * emblem_units * k / 2, 0, 1)
        colours[region] = patterns.blend(colours[region], np.array(RIM_BRONZE) * 0.8, boss)
        colours[region] = patterns.blend(colours[region], stone[region] * 1.15, mask * boss)
        height_map[region] += 0.5 * boss + 0.6 * mask
    gy, gx = np.gradient(ndimage.gaussian_filter(height_map, k * 0.8) * k * 2)
    shade = np.clip(1 - 0.5 * (gx + gy), 0.4, 1.6)
    return colours * shade[..., None]


# The door puzzle's six slots on its screen, in content units: disc n's own slot n.
DOOR_SLOTS = {1: (327, 290), 2: (512, 290), 3: (697, 290), 4: (327, 478), 5: (512, 478), 6: (697, 478)}
DOOR_EMBLEM_UNITS = 52
DOOR_PLATE = (200, 130, 824, 640)  # the panel's plate on the door, in screen units


def door_face(k):
    """The whole close-up, linear colour: the door's timber and bronze studs round the panel's plate, with
    its moulded frame, and the plate itself from the gate group's panel."""
    width, height = int(round(1024 * k)), int(round(768 * k))
    rng = np.random.default_rng(23)
    yy, xx = (np.mgrid[0:height, 0:width] + 0.5) / k
    grain = patterns.clouds(2048, 1.0, rng=rng)[:height, :width]
    streaks = np.sin(xx / 9 + 3 * grain) * 0.5 + 0.5
    door = patterns.blend((0.12, 0.075, 0.035), (0.2, 0.13, 0.06), np.clip(0.3 + 0.5 * streaks, 0, 1))
    bronze = np.array((0.42, 0.26, 0.09))
    left, top, right, bottom = DOOR_PLATE
    outside = np.maximum.reduce([left - xx, xx - right, top - yy, yy - bottom])
    frame = np.clip(1 - np.abs(outside - 12) / 12, 0, 1)
    colours = patterns.blend(door, bronze, np.clip(frame * 2, 0, 1))
    relief = 20 * frame**0.5
    for x in (100, 924):  # a column of studs down each side of the plate
        for y in np.arange(70, 720, 58):
            stud = np.clip(1 - np.hypot(xx - x, yy - y) / 11, 0, 1)
            relief += 12 * stud**0.5
            colours = patterns.blend(colours, bronze * 1.2, np.clip(stud * 3, 0, 1))
    shade = np.clip(1 - 0.02 * np.gradient(relief, axis=0) - 0.02 * np.gradient(relief, axis=1), 0.5, 1.5)
    colours = colours * shade[..., None]
    slots = {number: (x - left, y - top) for number, (x, y) in DOOR_SLOTS.items()}
    plate = door_panel(right - left, bottom - top, slots, DISC_PIXELS_UNITS, DOOR_EMBLEM_UNITS, k)
    y0, x0 = int(round(top * k)), int(round(left * k))
    colours[y0 : y0 + plate.shape[0], x0 : x0 + plate.shape[1]] = plate
    # Torchlight from below on either side, warmest at the plate's middle.
    pool = np.clip(1.35 - np.hypot(xx - 512, (yy - 420) * 1.2) / 650, 0.55, 1.2)
    return colours * pool[..., None] * np.array((1.1, 0.98, 0.84))
