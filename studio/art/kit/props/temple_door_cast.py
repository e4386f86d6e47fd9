"""The temple's front door close up, cast and carved in numbers: the bronze leaf with its bosses and gilt
strips, and on it the moulded bronze plate that takes the six brass discs, each socket a dark bed in a
turned collar ringed with beads; over the top row and under the lower, the emblem of the disc that belongs
there carved into a round marble boss; and the gilt bands cast proud of the plate, one across each row and
a stem from each emblem to its socket, every line stopping at the socket's edge, where the right disc's
three gilt lugs carry it on only when it lies upright.

The plate keeps the flat drawing's places (`temple_door`), so the room's door and the discs' screen places
agree with it. The door is lit as the temple front is: low sun from the left under the portico, and the two
torches at the foot of the steps warming it from below. The discs turn, so they are lit from the front.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.props import acr_temple1 as temple
from kit.props import acr_trail2 as carving
from kit.props import temple_discs, temple_door

DOOR_SLOTS = temple_door.DOOR_SLOTS
DISC_UNITS = temple_door.DISC_PIXELS_UNITS  # a disc across, and its touch circle's diameter
DOOR_PLATE = temple_door.DOOR_PLATE
TOP_ROW = temple_door.TOP_ROW
LINE_WIDTH = temple_door.LINE_WIDTH
EMBLEM_UNITS = 60  # an emblem's marble boss across
EMBLEM_GAP = 10  # from a socket's edge to its emblem's boss

GILT_LOW, GILT_HIGH = (0.42, 0.26, 0.07), (0.95, 0.7, 0.28)
BRONZE_LOW, BRONZE_HIGH = (0.07, 0.045, 0.02), (0.24, 0.15, 0.06)
VERDIGRIS = (0.1, 0.18, 0.13)
MARBLE_LOW, MARBLE_HIGH = (0.5, 0.43, 0.33), (0.78, 0.7, 0.57)

_soft, _bump, _normals, _shadows = temple._soft, temple._bump, temple._normals, temple._shadows


def _clouds(shape, falloff, seed):
    rng = np.random.default_rng(seed)
    size = int(2 ** np.ceil(np.log2(max(shape))))
    return patterns.clouds(size, falloff, rng=rng)[: shape[0], : shape[1]]


def cast_bronze(shape, seed, low=BRONZE_LOW, high=BRONZE_HIGH):
    """Old cast bronze: dark and mottled, verdigris blooming where the mottling runs deepest."""
    mottle, fine = _clouds(shape, 1.3, seed), _clouds(shape, 0.5, seed + 1)
    colours = patterns.blend(low, high, np.clip(0.5 + 0.35 * mottle + 0.15 * fine, 0, 1))
    bloom = np.clip((mottle - 0.62) * 3, 0, 1) * 0.4
    return patterns.blend(colours, VERDIGRIS, bloom), fine


def emblem_centre(number):
    """Where disc `number`'s emblem stands, in screen units: over its socket in the top row, under it in the
    lower."""
    cx, cy = DOOR_SLOTS[number]
    outward = -1 if number in TOP_ROW else 1
    return cx, cy + outward * (DISC_UNITS / 2 + EMBLEM_GAP + EMBLEM_UNITS / 2)


def door_face(k):
    """The whole close-up at k pixels a unit, linear colour."""
    colours, relief, metal = door_relief(k)
    return _portico_light(colours, relief, metal, k)


def door_relief(k):
    """The door's (colours, relief in units, metal 0 to 1) over the screen."""
    xx, yy = temple._grid(k, (0, 0, 1024, 768))
    shape = xx.shape
    colours, fine = cast_bronze(shape, 23, (0.05, 0.032, 0.015), (0.18, 0.11, 0.045))
    relief = 0.3 * fine
    metal = np.full(shape, 0.55)
    # The leaf: a gilt strip down its left edge, where the two leaves meet, and round its panels.
    gilt = patterns.blend(GILT_LOW, GILT_HIGH, np.clip(0.55 + 0.35 * fine, 0, 1))
    strip = _soft(np.abs(xx - 18) - 7, k) + _soft(
        np.maximum(np.abs(yy - 384) - 400, np.abs(xx - 1004) - 6), k
    )
    strip = np.clip(strip, 0, 1)
    colours = patterns.blend(colours, gilt * 0.8, strip)
    relief += 4 * strip * (0.6 + 0.4 * _bump(np.abs(xx - 18) - 2, 5))
    metal = np.maximum(metal, strip)
    # Two columns of cast bosses down either side of the plate: domes on a round collar.
    for x in (100, 924):
        for y in np.arange(70, 720, 58):
            r = np.hypot(xx - x, yy - y)
            collar = _soft(r - 15, k)
            dome = np.sqrt(np.clip(1 - (r / 11) ** 2, 0, 1))
            relief += collar * (3 + 9 * dome)
            colours = patterns.blend(colours, np.array(BRONZE_HIGH) * 1.3, dome**0.5 * 0.8)
    # The plate's frame: a bronze moulding, a fillet, an ogee and a bead, stepping down to the plate.
    left, top, right, bottom = DOOR_PLATE
    outside = np.maximum.reduce([left - xx, xx - right, top - yy, yy - bottom])  # > 0 outside the plate
    frame = _soft(outside - 30, k) * (1 - _soft(outside, k))
    profile = 6 + 6 * _bump(outside - 24, 5) + 8 * np.clip((30 - outside) / 22, 0, 1) ** 0.6
    profile += 3 * _bump(outside - 4, 3)
    relief = relief * (1 - frame) + profile * frame
    frame_gilt = np.clip(_bump(outside - 24, 5) + _bump(outside - 4, 3), 0, 1) * frame
    colours = patterns.blend(colours, gilt * 0.85, frame_gilt)
    colours = colours * (1 - 0.5 * _bump(outside - 1, 1.5))[..., None]  # the dark arris at its inner foot
    # The plate: bronze a little brighter than the leaf, cast smooth with a stippled ground.
    plate = _soft(outside, k)
    plate_bronze, plate_fine = cast_bronze(shape, 9, (0.09, 0.06, 0.026), (0.27, 0.17, 0.07))
    colours = patterns.blend(colours, plate_bronze, plate)
    relief = relief * (1 - plate) + (2 + 0.35 * plate_fine) * plate
    # A running key cast round the plate, inside the frame.
    inset = -outside
    band = _soft(np.abs(inset - 20) - 12, k) * plate
    along = np.where(np.minimum(xx - left, right - xx) < np.minimum(yy - top, bottom - yy), yy, xx)
    key = carving.meander(along, np.clip((inset - 8) / 24, 0, 1), 30) * (band > 0.5)
    key = ndimage.gaussian_filter(key.astype("f"), 0.6 * k)
    relief += 2.5 * key
    colours = patterns.blend(colours, gilt * 0.55, key * 0.6)
    metal = np.maximum(metal, key)
    # The row bands and the stems from the emblems, cast proud, gilt and rounded.
    lines = np.zeros(shape, "f")
    for number, (cx, cy) in DOOR_SLOTS.items():
        lines = np.maximum(
            lines, _soft(np.abs(yy - cy) - LINE_WIDTH / 2, k) * (np.abs(xx - 512) < right - 512 - 30)
        )
        ex, ey = emblem_centre(number)
        low, high = sorted((cy, ey))
        lines = np.maximum(lines, _soft(np.abs(xx - cx) - LINE_WIDTH / 2, k) * (yy > low) * (yy < high))
    rounded = ndimage.gaussian_filter(lines, LINE_WIDTH * k / 5)
    # The sockets: dark beds in turned bronze collars, a ring of beads round each; the lines stop at the bed.
    beds = np.zeros(shape, "f")
    for number, (cx, cy) in DOOR_SLOTS.items():
        dx, dy = xx - cx, yy - cy
        r = np.hypot(dx, dy)
        radius = DISC_UNITS / 2
        collar = _soft(r - radius - 5, k)
        relief = relief * (1 - collar) + (5 + 4 * _bump(r - radius - 2, 3)) * collar
        colours = patterns.blend(colours, np.array(BRONZE_HIGH) * 0.75, collar)
        bearing = np.arctan2(dx, -dy)
        pitch = 11
        bead = np.hypot(r - radius - 18, (np.mod(bearing * (radius + 18) / pitch + 0.5, 1) - 0.5) * pitch)
        beads = _soft(bead - 3.5, k) * (1 - np.clip(lines * 1.5, 0, 1))
        relief += 3 * beads * _bump(bead, 3.5)
        bed = _soft(r - radius, k)
        beds = np.maximum(beds, bed)
        # The bed's floor: bronze turned in rings, dim down in the socket, a pivot boss in its middle.
        turned = 0.3 + 0.15 * _bump(np.abs(r - 52) - 3, 5) + 0.4 * _bump(r, 12)
        floor = patterns.blend(BRONZE_LOW, BRONZE_HIGH, turned) * 0.45
        colours = patterns.blend(colours, floor, bed)
        floor_relief = -24 + 2 * _bump(np.abs(r - 52) - 3, 5) + 5 * _bump(r, 12) - 1.2 * _bump(r - 30, 1.2)
        relief = relief * (1 - bed) + floor_relief * bed
        metal = metal * (1 - bed)
    lines *= 1 - beds
    rounded *= 1 - beds
    colours = patterns.blend(colours, gilt, lines)
    relief = relief * (1 - lines) + (5 + 4 * rounded) * lines
    metal = np.maximum(metal, lines)
    # The emblems: each carved sunk into a round marble boss, set in a gilt collar.
    marble = carving.stone(*shape, 41, MARBLE_LOW, MARBLE_HIGH, 1.4)
    pixels = int(round(EMBLEM_UNITS * k))
    for number in DOOR_SLOTS:
        ex, ey = emblem_centre(number)
        r = np.hypot(xx - ex, yy - ey)
        half = EMBLEM_UNITS / 2
        ring = _soft(r - half - 4, k) * (1 - _soft(r - half, k))
        colours = patterns.blend(colours, gilt * 0.9, ring)
        relief = relief * (1 - ring) + (7 + 3 * _bump(r - half - 2, 2.5)) * ring
        metal = np.maximum(metal, ring)
        boss = _soft(r - half, k)
        colours = patterns.blend(colours, marble, boss)
        relief = relief * (1 - boss) + (6 + 2 * np.sqrt(np.clip(1 - (r / half) ** 2, 0, 1))) * boss
        metal = metal * (1 - boss)
        mask = np.zeros(shape, "f")
        top, left = int(round((ey - half) * k)), int(round((ex - half) * k))
        # Drawn larger and cropped, so that the emblem fills its boss.
        big = temple_discs.emblem_mask(number, int(round(pixels * 1.15)))
        crop = (big.shape[0] - pixels) // 2
        mask[top : top + pixels, left : left + pixels] = big[crop : crop + pixels, crop : crop + pixels]
        cut = ndimage.gaussian_filter(mask, 0.5 * k) * boss
        relief -= 5 * cut
        colours = colours * (1 - 0.6 * cut)[..., None] * np.array((1.0, 0.97, 0.92))
    return colours, relief, metal


def _portico_light(colours, relief, metal, k):
    """The temple front's light on the door: the low sun slanting in from the left under the portico, the
    torches at the foot of the steps warm from below at either side, hollows dim and shadows cast."""
    normal = _normals(relief * k)
    sun = np.array((-0.7, -0.35, 0.62))
    sun = sun / np.linalg.norm(sun)
    torches = (np.array((-0.45, 0.6, 0.66)), np.array((0.45, 0.6, 0.66)))
    xx, yy = temple._grid(k, (0, 0, 1024, 768))
    # The sun falls on the door through the columns: a broad warm wash from the left, dimming to the right.
    wash = np.clip(1.15 - xx / 1400 - 0.15 * (yy / 768), 0.35, 1.1)
    diffuse = np.clip(normal @ sun, 0, None) / sun[2]
    lit = 0.75 * wash * diffuse**1.3 * _shadows(relief, k, (-0.9, -0.45), 0.7)
    for side, torch in zip((200, 824), torches):
        pool = np.exp(-(((xx - side) / 520) ** 2 + ((yy - 820) / 480) ** 2))
        lit = lit + 0.45 * pool * np.clip(normal @ (torch / np.linalg.norm(torch)), 0, None) / 0.66
    hollows = np.clip(1 - 0.025 * (ndimage.gaussian_filter(relief, 8 * k) - relief), 0.45, 1.05)
    shaded = colours * ((0.12 + lit) * hollows)[..., None] * np.array((1.08, 1.0, 0.86))
    view = np.array((0, 0, 1.0))
    half = (sun + view) / np.linalg.norm(sun + view)
    sheen = np.clip(normal @ half, 0, 1) ** 50 * wash
    return shaded + (metal * sheen)[..., None] * np.array((1.0, 0.72, 0.35)) * 0.9


def door_disc(number, pixels, turn=0):
    """Brass disc `number` as it lies on the door (sRGB RGBA bytes, `pixels` square, turned `turn` degrees
    clockwise): a cast bronze medallion with a rounded rim, a beaded fillet inside it and a marble field
    sunk within, the disc's emblem standing proud of the field in gilt bronze, and three gilt lugs across
    the rim where the door's lines meet it when it lies upright. Lit from the front, so that only the emblem
    and the lugs tell how it stands."""
    s = pixels / DISC_UNITS  # pixels a unit
    xx, yy = temple._grid(s, (-DISC_UNITS / 2, -DISC_UNITS / 2, DISC_UNITS / 2, DISC_UNITS / 2))
    outer = DISC_UNITS / 2
    r = np.hypot(xx, yy)
    bearing = np.arctan2(xx, -yy)
    alpha = _soft(r - outer, s)
    shape = r.shape
    bronze, fine = cast_bronze(shape, 60 + number, (0.06, 0.04, 0.018), (0.2, 0.12, 0.05))
    smooth = _clouds(shape, 1.4, 80 + number)
    gilt = patterns.blend(GILT_LOW, GILT_HIGH, np.clip(0.6 + 0.3 * smooth + 0.05 * fine, 0, 1))
    rim_width = 8
    rim = 1 - _soft(r - outer + rim_width, s)
    relief = rim * (4 + 5 * _bump(r - outer + rim_width / 2, rim_width / 2 + 1))
    colours = bronze.copy()
    # The beaded fillet inside the rim, and the sunk marble field.
    bead_line, pitch = outer - rim_width - 5, 9
    bead = np.hypot(r - bead_line, (np.mod(bearing * bead_line / pitch + 0.5, 1) - 0.5) * pitch)
    beads = _soft(bead - 3, s) * _bump(bead, 3)
    relief += 3 * beads
    colours = patterns.blend(colours, gilt * 0.7, beads)
    field = _soft(r - bead_line + 4, s)
    stone = carving.stone(*shape, 70 + number, MARBLE_LOW, MARBLE_HIGH, 1.2)
    colours = patterns.blend(colours, stone * np.array((0.8, 0.72, 0.6)), field)
    # The emblem: the disc's own, cast in gilt bronze standing proud with a bevel, a shadowed foot round it.
    emblem = temple_discs.emblem_mask(number, pixels)
    raised = ndimage.gaussian_filter(emblem, 0.9 * s)
    relief += field * 6 * np.clip(raised * 1.4 - 0.2, 0, 1)
    foot = np.clip(ndimage.gaussian_filter(emblem, 2.5 * s) - emblem, 0, 1)
    colours = colours * (1 - 0.6 * foot * field)[..., None]
    colours = patterns.blend(colours, gilt, emblem * field)
    # The lugs: a gilt bar across the rim at each of the disc's three bearings.
    lugs = np.zeros(shape, "f")
    for degrees in temple_door.stud_bearings(number):
        along_x, along_y = np.sin(np.radians(degrees)), -np.cos(np.radians(degrees))
        across = np.abs(xx * along_y - yy * along_x)
        outward = xx * along_x + yy * along_y
        lugs = np.maximum(lugs, _soft(across - LINE_WIDTH / 2, s) * (outward > outer - rim_width - 3))
    lugs *= alpha > 0
    colours = patterns.blend(colours, gilt * 1.1, lugs)
    relief = relief * (1 - lugs) + (9 + 2 * ndimage.gaussian_filter(lugs, 2 * s)) * lugs
    # Front light: slopes dark, faces bright, a sheen where metal faces the light square on.
    normal = _normals(relief * s)
    facing = np.clip(normal[..., 2], 0, 1)
    colours = colours * (0.5 + 0.5 * facing**2)[..., None]
    metal = np.clip(1 - field + emblem * field, 0, 1)
    colours = (
        colours
        + (facing**60 * metal * (emblem + lugs + 0.3))[..., None] * np.array((0.5, 0.36, 0.16)) * 0.3
    )
    colours = colours * (1 - 0.6 * _bump(r - outer, 1.2))[..., None]  # the cast edge
    colours = colours * 1.05
    picture = np.dstack([carving.srgb(colours), (alpha * 255 + 0.5).astype("u1")])
    return temple_discs.turned(picture, turn)
