"""The temple's great door as the temple front shows it: both cast bronze leaves, whole, of the same make as
the door's close-up (`temple_door_cast`). Each leaf is a dark mottled casting in gilt-edged panels, a column
of cast bosses down either side of its tall upper panel, a gilt rosette on a domed boss in each panel; the
right leaf carries the moulded disc plate itself, the close-up's own relief laid in at its place, so that its
sockets, bands and emblems are the ones the player meets close up.

Everything is measured in the close-up's units, the room's door being that screen at a tenth: x runs right
from the close-up's left edge and y down from its top, so the plate falls at `temple_door_cast.DOOR_PLATE`.
The leaves come out as (colours, height, metal) pictures for `leaf_material`, which the room's own sun then
lights.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.props import acr_temple1 as temple
from kit.props import temple_door_cast as cast

_soft, _bump = temple._soft, temple._bump

STILE_STRIPS = (18, 1004)  # the gilt strips down the upper panel's sides, as the close-up shows them
BOSS_COLUMNS = (100, 924)
BOSS_PITCH, BOSS_FIRST = 58, 70
PANELS = ((-1150, 1330), (1530, 2450))  # the upper and lower panels, top to bottom
ROSETTES = ((512, -560), (512, 1990))  # a gilt rosette in the upper panel over the plate, and in the lower
PLATE_BLEND = 36  # out from the plate's edge, where the close-up's relief gives way to the leaf's


def leaf(k, box, plate=True, seed=23):
    """A leaf's face over `box` (left, top, right, bottom, close-up units) at k pixels a unit, laid out as the
    right leaf is: (linear colours, height in units, metal 0 to 1). With `plate` the close-up's disc plate
    stands in its upper panel; without it, a blank moulded panel of the same size with a rosette in it.
    `seed` mottles the casting (the close-up's own is 23)."""
    xx, yy = temple._grid(k, box)
    shape = xx.shape
    colours, fine = cast.cast_bronze(shape, seed, (0.05, 0.032, 0.015), (0.18, 0.11, 0.045))
    relief = 0.3 * fine
    metal = np.full(shape, 0.55)
    gilt = patterns.blend(cast.GILT_LOW, cast.GILT_HIGH, np.clip(0.55 + 0.35 * fine, 0, 1))
    left, top, right, bottom = box

    def laid(amount, colour, height, shine=1.0):
        nonlocal colours, relief, metal
        colours = patterns.blend(colours, colour, amount)
        relief = relief * (1 - amount) + height * amount
        metal = np.maximum(metal, amount * shine)

    # A gilt bead round the leaf's edge.
    edge = np.minimum.reduce([xx - left, right - xx, yy - top, bottom - yy])
    bead = _soft(np.abs(edge - 22) - 6, k)
    laid(bead, gilt * 0.8, 3 + 3 * _bump(edge - 22, 6))
    # The panels: each edged by gilt strips, sides where the close-up has them, and a column of bosses down
    # either side.
    for panel_top, panel_bottom in PANELS:
        inside = (yy > panel_top - 7) & (yy < panel_bottom + 7)
        sides = np.minimum(np.abs(xx - STILE_STRIPS[0]), np.abs(xx - STILE_STRIPS[1]))
        ends = np.minimum(np.abs(yy - panel_top), np.abs(yy - panel_bottom))
        across = (xx > STILE_STRIPS[0] - 7) & (xx < STILE_STRIPS[1] + 7)
        strip = np.maximum(_soft(sides - 7, k) * inside, _soft(ends - 7, k) * across)
        laid(strip, gilt * 0.8, 4 * (0.6 + 0.4 * _bump(np.minimum(sides, ends), 7)))
        for x in BOSS_COLUMNS:
            first = BOSS_FIRST + BOSS_PITCH * np.ceil((panel_top + 50 - BOSS_FIRST) / BOSS_PITCH)
            for y in np.arange(first, panel_bottom - 40, BOSS_PITCH):
                r = np.hypot(xx - x, yy - y)
                collar = _soft(r - 15, k)
                dome = np.sqrt(np.clip(1 - (r / 11) ** 2, 0, 1))
                relief += collar * (3 + 9 * dome)
                colours = patterns.blend(colours, np.array(cast.BRONZE_HIGH) * 1.3, dome**0.5 * 0.8)
    for centre in ROSETTES:
        _rosette(xx, yy, centre, 150, k, colours, relief, metal, gilt)
    if plate:
        _lay_plate(xx, yy, k, colours, relief, metal)
    else:
        _blank_panel(xx, yy, k, colours, relief, metal, gilt)
    return colours, relief, metal


def _rosette(xx, yy, centre, radius, k, colours, relief, metal, gilt):
    """A domed bronze boss in a gilt ring, a twelve-petalled gilt rosette cast on its crown (in place)."""
    dx, dy = xx - centre[0], yy - centre[1]
    r = np.hypot(dx, dy)
    ring = _soft(np.abs(r - radius) - 8, k)
    dome = np.sqrt(np.clip(1 - (r / radius) ** 2, 0, 1))
    outline = radius * (0.5 + 0.18 * np.abs(np.cos(6 * np.arctan2(dy, dx))))
    flower = _soft(r - outline, k) * (1 - _soft(np.abs(r - radius * 0.2) - 3, k))
    heart = _soft(r - radius * 0.15, k)
    height = ring * (6 + 3 * _bump(r - radius, 8)) + (1 - ring) * (4 + 12 * dome + 5 * flower + 3 * heart)
    shine = np.clip(ring + flower + heart, 0, 1)
    colour = patterns.blend(np.array(cast.BRONZE_HIGH) * 0.9, gilt, shine)
    amount = np.clip(ring + _soft(r - radius, k), 0, 1)
    colours[:] = patterns.blend(colours, colour, amount)
    relief[:] = relief * (1 - amount) + height * amount
    metal[:] = np.maximum(metal, amount * np.clip(shine + 0.6, 0, 1))


def _outside(xx, yy):
    """How far each point lies out from the disc plate's edge (negative within it)."""
    left, top, right, bottom = cast.DOOR_PLATE
    return np.maximum.reduce([left - xx, xx - right, top - yy, yy - bottom])


def _lay_plate(xx, yy, k, colours, relief, metal):
    """The close-up's own relief, its plate and frame, laid into the leaf at its place (in place)."""
    outside = _outside(xx, yy)
    rows, columns = np.nonzero(outside < PLATE_BLEND)
    row0, column0 = rows.min(), columns.min()
    plate_colours, plate_relief, plate_metal = cast.door_relief(k)
    # The close-up's screen starts at (0, 0), so its pixel (i, j) is the leaf's pixel where x, y are its own.
    i0 = int(round(yy[row0, 0] * k - 0.5))
    j0 = int(round(xx[0, column0] * k - 0.5))
    height, width = rows.max() - row0 + 1, columns.max() - column0 + 1
    window = (slice(row0, row0 + height), slice(column0, column0 + width))
    source = (slice(i0, i0 + height), slice(j0, j0 + width))
    amount = np.clip((PLATE_BLEND - outside[window]) / 6, 0, 1)
    colours[window] = patterns.blend(colours[window], plate_colours[source], amount)
    relief[window] = relief[window] * (1 - amount) + plate_relief[source] * amount
    metal[window] = metal[window] * (1 - amount) + plate_metal[source] * amount


def _blank_panel(xx, yy, k, colours, relief, metal, gilt):
    """In the left leaf, the plate's twin without sockets: the same gilt-moulded frame round a stippled
    bronze field, a rosette in its middle (in place)."""
    outside = _outside(xx, yy)
    frame = _soft(outside - 30, k) * (1 - _soft(outside, k))
    profile = 6 + 6 * _bump(outside - 24, 5) + 8 * np.clip((30 - outside) / 22, 0, 1) ** 0.6
    relief[:] = relief * (1 - frame) + profile * frame
    frame_gilt = np.clip(_bump(outside - 24, 5) + _bump(outside - 4, 3), 0, 1) * frame
    colours[:] = patterns.blend(colours, gilt * 0.85, frame_gilt)
    metal[:] = np.maximum(metal, frame_gilt)
    field = _soft(outside, k)
    stipple, _ = cast.cast_bronze(xx.shape, 9, (0.09, 0.06, 0.026), (0.27, 0.17, 0.07))
    colours[:] = patterns.blend(colours, stipple, field)
    relief[:] = relief * (1 - field) + 2 * field
    colours[:] = colours * (1 - 0.5 * _bump(outside - 1, 1.5))[..., None]
    left, top, right, bottom = cast.DOOR_PLATE
    _rosette(xx, yy, ((left + right) / 2, (top + bottom) / 2), 190, k, colours, relief, metal, gilt)


def shaded(colours, relief, k):
    """The colours with the hollows of the relief dimmed, as the close-up dims them: what the room's light
    cannot shade, at a leaf's few pixels."""
    hollows = np.clip(1 - 0.025 * (ndimage.gaussian_filter(relief, 8 * k) - relief), 0.45, 1.05)
    return colours * hollows[..., None]


def leaf_material(colours, height, metal, metres, roughness=0.42):
    """A leaf's finish over a `sheet`: its colours and metal from pictures, its relief raised by a bump from
    `height` in units, `metres` a unit."""
    import bpy

    from kit.materials import Nodes, image

    material = bpy.data.materials.new("cast leaf")
    nodes = Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    colour = nodes("TexImage", {0: where}, image=image(colours))
    rise = nodes("TexImage", {0: where}, image=image(np.dstack([height * metres] * 3)))
    shine = nodes("TexImage", {0: where}, image=image(np.dstack([metal] * 3)))
    bump = nodes("Bump", {"Height": rise, "Distance": 1.0, "Strength": 1})
    inputs = {
        "Base Color": colour,
        "Metallic": shine,
        "Roughness": roughness,
        "Specular": 0.5,
        "Normal": bump,
    }
    nodes("OutputMaterial", {0: nodes("BsdfPrincipled", inputs)})
    return material
