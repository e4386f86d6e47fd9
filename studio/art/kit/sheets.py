"""Pictures made from other pictures, in numpy alone: animation sheets, a looping fire, and tiles cut from one picture."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage


def looping_noise(frames, height, width, falloff=1.6, seed=0):
    """Fractal noise that repeats in time (axis 0) and in both directions of the picture, of unit spread."""
    rng = np.random.default_rng(seed)
    t, y, x = np.meshgrid(np.fft.fftfreq(frames) * frames / 8, np.fft.fftfreq(height), np.fft.fftfreq(width), indexing="ij")
    radius = np.sqrt(t * t + y * y + x * x)
    radius[0, 0, 0] = 1e9
    noise = np.fft.ifftn(np.fft.fftn(rng.normal(size=(frames, height, width))) / radius**falloff).real
    return (noise / noise.std()).astype("f")


FIRE_COLOURS = np.array([(0.0, 0, 0, 0), (0.25, 120, 18, 4), (0.5, 235, 90, 14), (0.75, 255, 170, 50), (1.0, 255, 236, 170)])


def fire_frames(frames, width, height, seed=0, opening=None):
    """A fire that loops after `frames` frames: RGBA frames width by height pixels, flames rising from the foot.

    `opening` (height by width, 0 to 1) hides what would show outside the fireplace's opening.
    """
    noise_height = height
    turbulence = looping_noise(frames, noise_height, width, 1.5, seed)
    detail = looping_noise(frames, noise_height, width, 1.1, seed + 1)
    v = 1 - (np.arange(height) + 0.5)[:, None] / height  # 0 at the foot, 1 at the top
    u = ((np.arange(width) + 0.5)[None, :] / width) * 2 - 1
    result = []
    for frame in range(frames):
        rise = (frame * noise_height // frames) * 2  # two full heights per loop, so the loop is seamless
        rows = (np.arange(height) + rise) % noise_height
        swirl = turbulence[frame][rows]
        flicker = detail[frame][rows]
        sway = u + swirl * 0.22 * v**0.7
        body = np.exp(-((sway / (0.62 * (1 - 0.75 * v) + 0.05)) ** 2)) * np.clip(1.15 - v * 1.05, 0, 1)
        heat = np.clip((body * (1 + 0.55 * flicker) - 0.32) * 2.2, 0, 1) * np.clip(v * 12, 0, 1)
        heat = np.maximum(heat, np.clip(1 - v * 14, 0, 1) * np.exp(-(u / 0.7) ** 2) * 0.6)  # the glowing bed
        glow = ndimage.gaussian_filter(heat, width / 10) * 0.5
        colour = np.stack([np.interp(heat, FIRE_COLOURS[:, 0], FIRE_COLOURS[:, c]) for c in (1, 2, 3)], -1)
        halo = np.array([255, 110, 25]) * np.ones_like(colour)
        alpha = np.clip(heat * 1.6, 0, 1)
        shown = np.maximum(alpha, glow)
        colour = (colour * alpha[..., None] + halo * (shown - alpha)[..., None]) / np.maximum(shown, 1e-4)[..., None]
        if opening is not None:
            shown = shown * opening
        result.append(np.dstack([np.clip(colour, 0, 255), shown * 255]).astype("u1"))
    return result


def polygon_mask(points, width, height, supersample=4):
    """An anti-aliased mask (0 to 1) of a polygon given in pixels."""
    canvas = Image.new("L", (width * supersample, height * supersample))
    ImageDraw.Draw(canvas).polygon([(x * supersample, y * supersample) for x, y in points], fill=255)
    return np.asarray(canvas.resize((width, height), Image.LANCZOS)) / 255.0


def sheet(frames):
    """Frames side by side in one row: frame n (from 1) starts at x = (n - 1) times the frame width."""
    return np.concatenate(frames, axis=1)


def tiles(picture, columns, rows, gap=0):
    """Cut a picture into columns by rows equal tiles, row by row from the top left; `gap` pixels trimmed off each side."""
    height, width = picture.shape[:2]
    pieces = []
    for row in range(rows):
        for column in range(columns):
            top, bottom = row * height // rows, (row + 1) * height // rows
            left, right = column * width // columns, (column + 1) * width // columns
            pieces.append(picture[top + gap : bottom - gap, left + gap : right - gap].copy())
    return pieces
