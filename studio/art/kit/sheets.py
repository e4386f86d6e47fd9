"""Pictures made from other pictures, in numpy alone: animation sheets, a looping fire, and tiles cut from one
picture."""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage


def looping_noise(frames, height, width, falloff=1.6, seed=0):
    """Fractal noise that repeats in time (axis 0) and in both directions of the picture, of unit spread."""
    rng = np.random.default_rng(seed)
    t, y, x = np.meshgrid(
        np.fft.fftfreq(frames) * frames / 8, np.fft.fftfreq(height), np.fft.fftfreq(width), indexing="ij"
    )
    radius = np.sqrt(t * t + y * y + x * x)
    radius[0, 0, 0] = 1e9
    noise = np.fft.ifftn(np.fft.fftn(rng.normal(size=(frames, height, width))) / radius**falloff).real
    return (noise / noise.std()).astype("f")


FIRE_COLOURS = np.array(
    [(0.0, 60, 6, 2), (0.3, 170, 35, 6), (0.6, 245, 110, 18), (0.85, 255, 185, 60), (1.0, 255, 235, 160)]
)


# Tongues of a fire: where each rises across the foot (-1 to 1), its height (of the frame) and width.
TONGUES = ((-0.45, 0.55, 0.2), (-0.15, 0.85, 0.26), (0.12, 0.95, 0.28), (0.42, 0.62, 0.2), (-0.02, 0.5, 0.4))


def fire_frames(frames, width, height, seed=0, opening=None):
    """A fire that loops after `frames` frames: RGBA frames width by height pixels, tongues of flame rising
    from the foot.

    `opening` (height by width, 0 to 1) hides what would show outside the fireplace's opening.
    """
    rng = np.random.default_rng(seed)
    sway_noise = looping_noise(frames, height, width, 2.3, seed)
    edge_noise = looping_noise(frames, height, width, 2.0, seed + 1)
    phases = rng.uniform(0, 2 * np.pi, (len(TONGUES), 2))
    v = 1 - (np.arange(height) + 0.5)[:, None] / height  # 0 at the foot, 1 at the top
    u = ((np.arange(width) + 0.5)[None, :] / width) * 2 - 1
    result = []
    for frame in range(frames):
        turn = 2 * np.pi * frame / frames  # whole cycles per loop, so the loop is seamless
        rows = (np.arange(height) + frame * height // frames) % height
        sway = sway_noise[frame][rows] * 0.16 * v**0.7
        heat = np.zeros((height, width))
        for (centre, reach, breadth), (first, second) in zip(TONGUES, phases):
            reach = reach * (0.82 + 0.14 * np.sin(turn + first) + 0.06 * np.sin(2 * turn + second))
            along = np.clip(v / reach, 0, 1)
            spread = breadth * (1 - along) ** 0.8 + 0.015
            shape = np.exp(-(((u - centre - sway) / spread) ** 2)) * (1 - along) ** 0.35
            heat = np.maximum(heat, shape)
        heat = np.clip((heat * (0.9 + 0.35 * edge_noise[frame][rows]) - 0.22) / 0.7, 0, 1)
        bed = np.clip(1 - v * 10, 0, 1) * np.exp(-((u / 0.8) ** 4)) * 0.5  # glowing embers at the foot
        heat = np.maximum(heat, bed)
        glow = ndimage.gaussian_filter(heat, width / 8) * 0.35
        colour = np.stack([np.interp(heat, FIRE_COLOURS[:, 0], FIRE_COLOURS[:, c]) for c in (1, 2, 3)], -1)
        halo = np.array([230, 90, 20]) * np.ones_like(colour)
        alpha = np.clip(heat * 2, 0, 1)
        shown = np.maximum(alpha, glow)
        colour = (colour * alpha[..., None] + halo * (shown - alpha)[..., None]) / np.maximum(shown, 1e-4)[
            ..., None
        ]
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
    """Cut a picture into columns by rows equal tiles, row by row from the top left; `gap` pixels trimmed off
    each side."""
    height, width = picture.shape[:2]
    pieces = []
    for row in range(rows):
        for column in range(columns):
            top, bottom = row * height // rows, (row + 1) * height // rows
            left, right = column * width // columns, (column + 1) * width // columns
            pieces.append(picture[top + gap : bottom - gap, left + gap : right - gap].copy())
    return pieces
