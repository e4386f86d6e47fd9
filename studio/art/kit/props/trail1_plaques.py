"""Trail 1's column plaques, carved in numbers: each of the nine symbols stands proud in gilt relief on a
slab of honey marble, its field sunk inside a raised margin so that the sign reads dark against light even
as small as the trail shows it. The slabs take the trail's low sun from the left; the strip slides sideways,
never turns, so its light can come from one side. The symbols are the column strip's own (`acr_arrival`),
so the tablet that tells the answer, the close-ups and the trail cannot disagree.
"""

import numpy as np
from scipy import ndimage

from kit import patterns
from kit.props import acr_arrival
from kit.props import acr_temple1 as temple
from kit.props import acr_trail2 as carving

MARBLE_LOW, MARBLE_HIGH = (0.56, 0.47, 0.35), (0.84, 0.74, 0.58)
GILT_LOW, GILT_HIGH = (0.4, 0.25, 0.07), (0.92, 0.68, 0.28)
SUN = (-0.82, -0.3, 0.48)  # toward the sun: from the left, a little above, low

_soft, _bump, _normals, _shadows = temple._soft, temple._bump, temple._normals, temple._shadows


def plaque_tile(number, width, height, seed=0, fill=0.72):
    """Symbol `number`'s plaque, `width` by `height` pixels, linear RGB: a marble slab with a chamfered
    edge and a raised margin round a sunk field, the symbol `fill` of the slab's size standing in the
    field at the margin's height, gilt on its face and shadowed at its foot, in the trail's sun."""
    s = min(width, height) / 100  # pixels a plaque unit: the plaque is 100 units on its short side
    xx, yy = (np.mgrid[0:height, 0:width] + 0.5)[::-1] / s
    w, h = width / s, height / s
    stone = carving.stone(height, width, 500 + number + seed, MARBLE_LOW, MARBLE_HIGH, 1.3)
    edge = np.minimum.reduce([xx, yy, w - xx, h - yy])  # units in from the slab's edge
    margin = 9
    relief = 3 * np.clip(edge / 2.5, 0, 1)  # the chamfer
    field = _soft(margin - edge, s)  # 1 inside the margin
    relief -= 3.5 * field * np.clip((edge - margin) / 1.5, 0, 1)
    relief += 1.2 * _bump(edge - margin + 2.5, 1.5)  # a fine bead round the field's edge
    size = int(min(width, height) * fill)
    mask = np.zeros((height, width), "f")
    top, left = (height - size) // 2, (width - size) // 2
    mask[top : top + size, left : left + size] = acr_arrival.symbol_mask(number, size)
    raised = ndimage.gaussian_filter(mask, 0.6 * s)
    relief = relief * (1 - mask) + (0.5 + 3 * np.clip(raised * 1.4 - 0.2, 0, 1)) * np.maximum(
        mask, raised * field
    )
    rng = np.random.default_rng(600 + number + seed)
    texture = patterns.clouds(int(2 ** np.ceil(np.log2(max(width, height)))), 1.0, rng=rng)[:height, :width]
    relief += 0.12 * texture
    colours = patterns.blend(
        stone, stone * np.array((0.62, 0.54, 0.44)), field * 0.6
    )  # the sunk field dimmer
    gilt = patterns.blend(GILT_LOW, GILT_HIGH, np.clip(0.6 + 0.35 * texture, 0, 1))
    colours = patterns.blend(colours, gilt, mask)
    foot = np.clip(ndimage.gaussian_filter(mask, 2.2 * s) - mask, 0, 1)
    colours = colours * (1 - 0.55 * foot)[..., None]
    colours = colours * (1 - 0.6 * np.clip(1 - edge / 0.8, 0, 1))[..., None]  # the joint between slabs
    sun = np.array(SUN) / np.linalg.norm(SUN)
    normal = _normals(relief * s)
    direct = np.clip(normal @ sun, 0, None) / sun[2] * _shadows(relief, s, (-0.94, -0.34), 0.45, 12)
    sky = np.clip(normal[..., 2], 0, 1)
    lit = (0.75 * direct)[..., None] * np.array((1.12, 0.97, 0.78)) + (0.45 * sky)[..., None] * np.array(
        (0.82, 0.8, 0.78)
    )
    half = (sun + np.array((0, 0, 1.0))) / np.linalg.norm(sun + np.array((0, 0, 1.0)))
    sheen = np.clip(normal @ half, 0, 1) ** 30 * mask
    return colours * lit + sheen[..., None] * np.array((0.9, 0.65, 0.3)) * 0.5


def plaque_strip(pixels_per_symbol, height):
    """The strip of nine plaques, 1 to 9 from left to right, each `pixels_per_symbol` wide: linear RGB."""
    return np.concatenate([plaque_tile(n, pixels_per_symbol, height) for n in range(1, 10)], axis=1)
