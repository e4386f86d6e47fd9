"""The lamp drawer's tangram, drawn flat and lit as the drawer around it is: seven pieces cut from brass plate
and the sliding oak lid with their places sunk in it. The pieces' outlines, places and first places are the
puzzle's own.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

# Each piece: its outline (units, y down, from its first corner), the middle of its box when laid in its
# place, and where it first lies in the drawer.
PIECES = {
    1: ([(0, 0), (150, 150), (-150, 150)], (512, 455), (832, 525)),
    2: ([(0, 0), (-150, 150), (-150, -150)], (433, 376), (209, 273)),
    3: ([(0, 0), (150, 0), (150, 150)], (593, 295), (238, 543)),
    4: ([(0, 0), (160, 0), (230, 76), (76, 76)], (473, 256), (883, 341)),
    5: ([(0, 0), (80, -80), (160, 0), (80, 80)], (590, 375), (761, 411)),
    6: ([(0, 0), (150, 0), (76, 76)], (511, 334), (771, 232)),
    7: ([(0, 0), (76, -76), (76, 76)], (629, 453), (277, 378)),
}
# Towards the light that falls into the drawer from the lamp room's windows: from the screen's upper left.
LIGHT = np.array([-0.42, -0.5, 0.76]) / np.linalg.norm([-0.42, -0.5, 0.76])


def laid(piece):
    """Piece `piece`'s outline on the screen (units) when laid in its place."""
    corners, target, _ = PIECES[piece]
    corners = np.asarray(corners, float)
    return corners - (corners.min(0) + corners.max(0)) / 2 + np.asarray(target)


def wood(pixels, seed, colours):
    """Planed wood with its grain running up and down: rings drawn through a slow warp, and fine streaks.
    A square of linear colour."""
    rng = np.random.default_rng(seed)
    warp = ndimage.gaussian_filter(rng.normal(size=(pixels, pixels)), pixels / 10)
    warp /= warp.std() + 1e-9
    yy, xx = np.mgrid[0:pixels, 0:pixels] / pixels
    rings = 0.5 + 0.5 * np.sin((xx * 11 + 0.35 * warp + 0.2 * yy) * 2 * np.pi)
    streaks = ndimage.gaussian_filter(rng.normal(size=(pixels, pixels)), (pixels / 6, 0.6))
    streaks /= streaks.std() + 1e-9
    amount = np.clip(0.35 + 0.35 * rings**3 + 0.12 * streaks + 0.1 * warp, 0, 1)[..., None]
    low, high = np.asarray(colours[0]), np.asarray(colours[1])
    return low + (high - low) * amount


def _polygon(points, width, height, k, origin, supersample=4):
    """A 0-to-1 mask of a polygon in units, in a picture of that many pixels whose top left is `origin`."""
    canvas = Image.new("L", (width * supersample, height * supersample))
    corners = [((x - origin[0]) * k * supersample, (y - origin[1]) * k * supersample) for x, y in points]
    ImageDraw.Draw(canvas).polygon(corners, fill=255)
    return np.asarray(canvas.resize((width, height), Image.LANCZOS), float) / 255


def _lit(height, k, shininess=0.0):
    """The drawer's light on a height field (units, y down): diffuse relative to a flat face, and a highlight
    where a face turns towards the light."""
    gy, gx = np.gradient(height)
    normal = np.dstack([-gx * k, -gy * k, np.ones_like(height)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    diffuse = np.clip(normal @ LIGHT, 0, None) / LIGHT[2]
    if not shininess:
        return diffuse, np.zeros_like(height)
    halfway = LIGHT + np.array([0, 0, 1.0])
    halfway /= np.linalg.norm(halfway)
    return diffuse, np.clip(normal @ halfway, 0, 1) ** shininess


def _streaks(shape, k, seed, along=0.0):
    """Fine parallel scratches and a broad mottle, unit spread: brushed metal, planed wood."""
    rng = np.random.default_rng(seed)
    fine = ndimage.gaussian_filter(
        rng.normal(size=shape), (0.25 * k, 12 * k) if along == 0 else (12 * k, 0.25 * k)
    )
    broad = ndimage.gaussian_filter(rng.normal(size=shape), 14 * k)
    return fine / (fine.std() + 1e-9), broad / (broad.std() + 1e-9)


def brass_piece(corners, k, seed, margin=10, bevel=5.0):
    """A tangram piece cut from brass plate, its top face exactly the outline (units, y down) and its edges
    bevelled, with the soft shadow it casts down and to the right; RGBA, its outline's box grown by
    `margin` on every side so that its centre is the box's."""
    corners = np.asarray(corners, float)
    left, top = corners.min(0) - margin
    right, bottom = corners.max(0) + margin
    w, h = int(round((right - left) * k)), int(round((bottom - top) * k))
    alpha = _polygon(corners, w, h, k, (left, top))
    inside = ndimage.distance_transform_edt(alpha > 0.5) / k
    rise = np.clip(inside / bevel, 0, 1)
    height = (1 - (1 - rise) ** 2) * bevel * 0.7
    height = ndimage.gaussian_filter(height, 0.4 * k)
    diffuse, shine = _lit(height, k, 60)
    fine, broad = _streaks((h, w), k, seed)
    # Worn brass: a warm gold, darker tarnish in blotches, bright where handled.
    base = np.array([0.42, 0.27, 0.09]) * (1 + 0.05 * fine[..., None]) * (1 + 0.12 * broad[..., None])
    yy, xx = np.mgrid[0:h, 0:w] / np.array([h, w])[:, None, None]
    window = 0.75 + 0.5 * np.clip(
        1.2 - (xx + yy), 0, 1
    )  # the window's reflection, brighter to the upper left
    colours = base * (0.3 + 0.7 * diffuse[..., None]) * window[..., None]
    colours += np.array([1.0, 0.8, 0.5]) * (shine * 1.6)[..., None]
    colours += (
        np.array([0.25, 0.18, 0.08])
        * np.clip(1 - rise, 0, 1)[..., None]
        * np.clip(diffuse - 1, 0, 1)[..., None]
        * 2
    )
    shadow = ndimage.shift(ndimage.gaussian_filter(alpha, 3 * k), (4 * k, 3 * k), order=1) * 0.65
    out_alpha = alpha + shadow * (1 - alpha)
    colours = colours * (alpha / np.maximum(out_alpha, 1e-6))[..., None]
    srgb = np.clip(colours, 0, 1) ** (1 / 2.2)
    return np.dstack([srgb * 255 + 0.5, np.clip(out_alpha, 0, 1) * 255 + 0.5]).astype("u1")


def tangram_lid(size, k, places, origin, seed=9, depth=3.0):
    """The drawer's sliding lid, `size` units square with its top left at `origin`: oak strung round with a
    pale line, and sunk in it the tangram's recess, one place for each piece (`places`, outlines in units)
    with a rib of the lid's wood standing between neighbours, and its floor laid with dark ebony. Linear RGB.
    """
    pixels = int(round(size * k))
    colours = wood(pixels, seed, ((0.1, 0.055, 0.025), (0.26, 0.15, 0.07)))
    yy, xx = np.mgrid[0:pixels, 0:pixels] / k
    edge = np.minimum.reduce([xx, yy, size - xx, size - yy])
    stringing = (np.abs(edge - 24) < 1.2).astype(float)
    stringing = ndimage.gaussian_filter(stringing, 0.3 * k)
    colours = colours * (1 - stringing[..., None]) + np.array([0.5, 0.38, 0.2]) * stringing[..., None]
    ebony = (np.abs(edge - 27) < 0.8).astype(float)
    colours = colours * (1 - 0.8 * ndimage.gaussian_filter(ebony, 0.3 * k))[..., None]
    # The places, each a little inside its outline, so a rib stands between every two.
    recess = np.zeros((pixels, pixels))
    for outline in places:
        mask = _polygon(outline, pixels, pixels, k, origin)
        shrunk = ndimage.distance_transform_edt(mask > 0.5) / k > 1.6
        recess = np.maximum(recess, ndimage.gaussian_filter(shrunk.astype(float), 0.35 * k))
    floor = wood(pixels, seed + 7, ((0.012, 0.009, 0.007), (0.04, 0.028, 0.018)))
    colours = colours * (1 - recess[..., None]) + floor * recess[..., None]
    height = -depth * recess
    diffuse, shine = _lit(ndimage.gaussian_filter(height, 0.5 * k), k, 25)
    # The ribs and rim cast their shade onto the recess's floor, down and to the right.
    reach = depth * LIGHT[:2] / LIGHT[2] * k
    shaded = ndimage.shift(1 - recess, (-reach[1], -reach[0]), order=1, cval=1) * recess
    light = diffuse * (1 - 0.55 * ndimage.gaussian_filter(shaded, 0.8 * k))
    fine, _ = _streaks((pixels, pixels), k, seed, along=1)
    colours = colours * (0.92 + 0.05 * fine[..., None])
    colours = colours * (0.3 + 0.7 * light[..., None]) + (shine * 0.25)[..., None] * np.array([1, 0.9, 0.75])
    # A rubbed polish: the lid brighter in the middle, where hands have rubbed it.
    glow = np.exp(-(((xx - size / 2) ** 2 + (yy - size / 2) ** 2) / (2 * (size * 0.4) ** 2)))
    return np.clip(colours * (0.85 + 0.3 * glow[..., None]), 0, 1)
