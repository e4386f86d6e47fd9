"""Flat patterns drawn in numpy: cloudy noise, damask, a Persian-style carpet and small oil paintings.

They are colour arrays (linear light, 0 to 1) that materials wrap onto models.
"""

from math import cos, pi, sin

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage


def _props_chance():
    """The props' random numbers; Blender's world is imported only when a pattern is drawn without its own
    generator, so the patterns can be drawn and checked outside Blender."""
    from kit import world

    return world.chance.numbers()


def clouds(size=512, falloff=1.3, stretch=1, rng=None):
    """Seamless fractal noise of unit spread; higher `falloff` gives softer, larger shapes."""
    rng = rng or _props_chance()
    frequency = np.fft.fftfreq(size)
    radius = np.hypot(frequency[:, None] * stretch, frequency)
    radius[0, 0] = 1e9
    noise = np.fft.ifft2(np.fft.fft2(rng.normal(size=(size, size))) / radius**falloff).real
    return noise / noise.std()


def blend(low, high, amount):
    """Per-pixel mix of two colours by an amount array."""
    low, high = np.asarray(low, float), np.asarray(high, float)
    return low + (high - low) * np.clip(amount, 0, 1)[..., None]


def damask(size=512):
    """A symmetrical leaf-and-stem figure on a half-drop repeat, 0 to 1: the figure of wallpaper, tiles and
    china."""
    canvas = Image.new("L", (size, size))
    pen = ImageDraw.Draw(canvas)
    k = size / 512

    def leaf(x, y, angle, length, width, curl):
        left, right = [], []
        for t in np.linspace(0, 1, 22):
            angle += curl * t / 10
            x += sin(angle) * length / 22
            y -= cos(angle) * length / 22
            half = width * sin(pi * t) * (1 + 0.35 * sin(t * 30))
            left.append((x + cos(angle) * half, y + sin(angle) * half))
            right.append((x - cos(angle) * half, y - sin(angle) * half))
        pen.polygon(left + right[::-1], fill=255)

    for x, y, angle, length, width, curl in [
        (256, 270, 0, 190, 20, 0), (262, 280, 0.25, 170, 13, 1.7), (264, 292, 0.8, 140, 13, 2.2),
        (262, 310, 1.8, 100, 11, -2.4), (256, 310, pi, 120, 14, 0), (262, 320, 2.7, 100, 9, -1.8),
        (266, 170, 0.5, 70, 7, 2),
    ]:  # fmt: skip
        leaf(x * k, y * k, angle, length * k, width * k, curl)
    figure = np.asarray(canvas) / 255.0
    figure = np.maximum(figure, figure[:, ::-1])
    return np.maximum(figure, np.roll(figure, (size // 2, size // 2), (0, 1)))


def stripes(size=512, count=8, figure=None):
    """Regency stripes, optionally with a small figure in the broad bands, 0 to 1."""
    x = np.arange(size) / size * count
    band = (np.abs((x % 1) - 0.5) < 0.18).astype(float)
    thin = (np.abs((x % 1) - 0.5) > 0.44).astype(float)
    pattern = np.maximum(band, thin)[None, :].repeat(size, 0)
    if figure is not None:
        pattern = np.maximum(pattern * 0.8, figure * band[None, :] * 0.5)
    return pattern


def wallpaper_colours(ground, figure, pattern=None, shimmer=0.07):
    """A wallpaper print: `figure` colour over `ground` by the pattern, with a faint mottling of hand
    printing."""
    pattern = damask() if pattern is None else pattern
    twice = np.maximum(pattern, np.roll(pattern, pattern.shape[1] // 2, 1)[::-1] * 0.35)
    return blend(ground, figure, twice) * (1 + shimmer * clouds(pattern.shape[0], 0.8))[..., None]


def carpet(width=1130, height=800):
    """A red and navy carpet with a medallion, borders and a damask field; 1.7 by 1.2 half-sizes."""
    rng = _props_chance()
    y, x = np.mgrid[-1.2 : 1.2 : height * 1j, -1.7 : 1.7 : width * 1j]
    x, y = abs(x), abs(y)
    to_edge = np.minimum(1.7 - x, 1.2 - y)
    red, navy, gold, ivory = map(
        np.array, [(0.14, 0.024, 0.017), (0.02, 0.028, 0.045), (0.22, 0.125, 0.05), (0.25, 0.18, 0.1)]
    )
    figure = damask()

    def motif(scale):
        return figure[(x * scale).astype(int) % 512, (y * scale).astype(int) % 512]

    medallion = np.hypot(x / 1.4, y) * (1 + 0.07 * np.cos(np.arctan2(y, x) * 16))
    colour = blend(blend(red, navy, motif(2300) * 0.8), gold, motif(900) * 0.7)
    for where, paint in [
        (medallion < 0.5, ivory),
        (medallion < 0.48, blend(navy, gold, motif(1700))),
        (medallion < 0.25, blend(ivory, red, motif(2400))),
        (to_edge < 0.36, blend(gold, navy, motif(5000))),
        (to_edge < 0.29, ivory),
        (to_edge < 0.28, blend(navy, ivory * 0.8, motif(1500))),
        (to_edge < 0.1, blend(gold, red, motif(5000))),
        (to_edge < 0.03, red),
    ]:
        colour = np.where(where[..., None], paint, colour)
    pile = rng.uniform(0.6, 1.3, x.shape) * (1 + 0.1 * clouds(width, 1.2, 3)[:height])
    return (colour + 0.008) * pile[..., None]


def seascape(size=512):
    """An oil sketch of a lighthouse on a rocky island under an evening sky, for the frames above mantels."""
    rng = _props_chance()
    y, x = np.mgrid[0 : 1 : size * 1j, 0 : 1 : size * 1j]
    sky = blend((0.1, 0.16, 0.22), (0.75, 0.45, 0.2), y * 1.7 + clouds(size, 1.7, 2, rng) * 0.12 - 0.3)
    sun = np.exp(-((x - 0.7) ** 2 + (y - 0.5) ** 2) * 60)[..., None] * np.array([0.45, 0.33, 0.15])
    colour = sky + sun
    sea_line = 0.6
    waves = clouds(size, 1.2, 6, rng)
    sea = blend((0.06, 0.1, 0.12), (0.3, 0.26, 0.18), (1 - (y - sea_line) * 3) * 0.6 + waves * 0.08)
    colour = np.where((y > sea_line)[..., None], sea, colour)
    ridge = sea_line - 0.13 * np.exp(-(((x - 0.3) / 0.18) ** 2)) - 0.03 * clouds(size, 1.6, 1, rng)[0]
    island = (y > ridge) & (y < sea_line + 0.05 + 0.02 * np.sin(x * 40))
    rock = np.array([0.07, 0.06, 0.045]) * (1 + 0.3 * clouds(size, 1.1, 1, rng))[..., None]
    colour = np.where(island[..., None], rock, colour)
    tower = (np.abs(x - 0.3) < 0.012 + (y - 0.3) * 0.03) & (y > 0.32) & (y < ridge)
    colour = np.where(tower[..., None], np.array([0.55, 0.5, 0.42]) * (1 - (x - 0.3) * 8)[..., None], colour)
    lamp = np.exp(-((x - 0.3) ** 2 + (y - 0.315) ** 2) * 9000)[..., None] * np.array([1.0, 0.8, 0.4])
    return np.clip(colour + lamp, 0, 1)


def landscape(size=512):
    """An oil sketch of hills and a dark tree under a warm sky."""
    rng = _props_chance()
    y, x = np.mgrid[0 : 1 : size * 1j, 0 : 1 : size * 1j]
    colour = blend((0.1, 0.15, 0.17), (0.7, 0.45, 0.18), y * 1.6 + clouds(size, 1.7, 2, rng) * 0.17 - 0.15)
    colour += np.exp(-((x - 0.62) ** 2 + (y - 0.48) ** 2) * 50)[..., None] * np.array([0.3, 0.27, 0.15])
    for height, tone in [(0.54, (0.25, 0.22, 0.17)), (0.63, (0.11, 0.11, 0.07)), (0.78, (0.04, 0.04, 0.015))]:
        hill = y > height + clouds(size, 1.7, 1, rng)[0] * 0.03 - (x - 0.6) ** 2 * height
        colour = np.where(
            hill[..., None], np.array(tone) * (1 + 0.25 * clouds(size, 1.1, 1, rng))[..., None], colour
        )
    tree = np.hypot(x - 0.13, (y - 0.42) * 0.55) + clouds(size, 1, 1, rng) * 0.025 < 0.15
    return np.where(tree[..., None], np.array((0.035, 0.035, 0.012)), colour).clip(0, 1)


# Skies behind the island's rooms, in sRGB (0 to 1): a clear blue morning and a grey, windy one.
BLUE_SKY = ((0.3, 0.5, 0.8), (0.5, 0.66, 0.86), (0.78, 0.85, 0.92))
GREY_SKY = ((0.38, 0.44, 0.52), (0.55, 0.6, 0.66), (0.74, 0.77, 0.8))
BLUE_CLOUD = ((0.62, 0.66, 0.74), (0.86, 0.87, 0.9), (1.0, 0.99, 0.96))
GREY_CLOUD = ((0.36, 0.39, 0.44), (0.58, 0.6, 0.63), (0.8, 0.8, 0.8))


def cloud_sky(width, height, period=None, sky=BLUE_SKY, cloud=BLUE_CLOUD, cover=0.5, seed=0):
    """A sky picture (sRGB, 0 to 1) of `width` by `height` pixels: a ramp from the zenith (top) to the
    horizon's haze (bottom), with cumulus lit from above that shrink and crowd towards the horizon.

    With `period` (pixels) the picture repeats across every `period` pixels, so a layer of it can scroll by
    that much and come back to itself without a seam.
    """
    rng = np.random.default_rng(seed)
    repeat = period or width
    # The noise is drawn at one size whatever the picture's, so a preview shows the same clouds as the final.
    side = 1024
    rows = (np.arange(height) + 0.5) / height
    # Far clouds are flatter and smaller: the noise's rows are passed ever faster towards the horizon.
    sample_rows = np.cumsum(side / repeat * (0.8 + 3.5 * rows**2.5))
    broad = clouds(side, 1.8, 0.6, rng)
    detail = clouds(side, 1.5, 0.75, rng)
    columns = np.arange(repeat) * side / repeat

    def sampled(noise, shift=0.0):
        r = np.broadcast_to((sample_rows[:, None] + shift) % side, (height, repeat))
        c = np.broadcast_to(columns[None, :], (height, repeat))
        return ndimage_sample(noise, r, c)

    puff = sampled(broad) + 0.16 * sampled(detail)
    below = sampled(broad, side * 0.012) + 0.16 * sampled(detail, side * 0.012)
    density = np.clip((puff - 1 + 2 * cover) * 0.9, 0, 1) ** 0.8  # `cover` 0.5 hides about half the sky
    density *= np.clip(1.15 - rows[:, None] ** 3, 0, 1)
    light = np.clip(0.55 + 0.6 * (puff - below), 0, 1)  # tops catch the sun, undersides grey
    ramp = np.array(sky)
    amount = rows**1.4
    steps = np.linspace(0, 1, len(ramp))
    column = np.stack([np.interp(amount, steps, ramp[:, c]) for c in range(3)], -1)
    picture = np.repeat(column[:, None, :], repeat, 1)
    tone = np.array(cloud)
    shade = np.stack([np.interp(light, np.linspace(0, 1, len(tone)), tone[:, c]) for c in range(3)], -1)
    shade = (
        shade * (1 - 0.12 * rows[:, None, None]) + picture * 0.12 * rows[:, None, None]
    )  # haze on far ones
    picture = picture + (shade - picture) * density[..., None]
    if period:
        picture = np.concatenate([picture] * int(np.ceil(width / period)), 1)[:, :width]
    return np.clip(picture, 0, 1)


def ndimage_sample(values, rows, columns):
    """Bilinear samples of a seamless picture at fractional (rows, columns), wrapping round its edges."""
    return ndimage.map_coordinates(
        values, [rows.ravel(), columns.ravel()], order=1, mode="grid-wrap"
    ).reshape(rows.shape)
