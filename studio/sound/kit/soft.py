"""Soft things: paper, cloth, leather, rope and chalk."""

import numpy as np

from .core import RATE, band_sweep, bandpass, lowpass, pink, resonator, seconds, smooth_noise, white
from .friction import creak


def crinkle(rng, duration, density=60, stiffness=1.0):
    """Paper folding and unfolding: sharp little snaps of the sheet, each ringing a stiff band."""
    length = seconds(duration)
    out = np.zeros(length)
    activity = np.sin(np.linspace(0, np.pi, length)) ** 0.5 * smooth_noise(rng, duration, 6, 0.3, 1.0)
    count = int(density * duration)
    for moment in rng.uniform(0, duration, count):
        snap_length = rng.uniform(0.003, 0.02)
        t = np.arange(seconds(snap_length)) / RATE
        centre = rng.uniform(1800, 6500) * stiffness
        snap = bandpass(white(rng, snap_length), centre * 0.6, min(centre * 1.6, 19000), 1)
        snap *= np.exp(-t / (snap_length / 3))
        start = seconds(moment)
        end = min(length, start + len(snap))
        out[start:end] += snap[: end - start] * rng.uniform(0.2, 1.0) * activity[start]
    rustle = bandpass(pink(rng, duration), 1000, 8000, 1) * activity * 0.08
    return out + rustle


def swish(rng, duration, low=400, high=2500, peak=0.4):
    """Cloth brushed or flapped: a soft band of noise that swells and settles."""
    t = np.arange(seconds(duration)) / RATE
    where = t / duration
    shape = np.where(where < peak, where / peak, (1 - where) / (1 - peak)) ** 1.5
    centre = low + (high - low) * shape
    body = band_sweep(pink(rng, duration), centre, 2.0) * shape
    return body * smooth_noise(rng, duration, 25, 0.7, 1.0)


def leather(rng, duration, strain=0.5):
    """Leather flexing: a soft, low creak with the rub of its grain."""
    grain = creak(rng, duration, np.linspace(40, 70, seconds(duration)) * (1 + strain), "wood", 2.0, 0.1)
    grain = lowpass(grain, 2500, 2)
    rub = swish(rng, duration, 300, 1500, 0.5)
    return grain / (np.max(np.abs(grain)) + 1e-12) * 0.5 + rub / (np.max(np.abs(rub)) + 1e-12)


def rope(rng, duration, tension=0.6, rate=None):
    """A rope under load: fibres creaking and the hiss of it running through hands."""
    if rate is None:
        rate = np.linspace(30, 60, seconds(duration))
    fibres = creak(rng, duration, rate, "wood", 1.5, 0.2)
    run = bandpass(white(rng, duration), 800, 5000, 1) * smooth_noise(rng, duration, 8, 0.2, 1.0)
    return fibres / (np.max(np.abs(fibres)) + 1e-12) * tension + run * 0.25


def chalk(rng, strokes):
    """Chalk on a board: strokes of gritty scratching with a squeak where it catches."""
    out = np.zeros(0)
    for index in range(strokes):
        length = rng.uniform(0.2, 0.4)
        t = np.arange(seconds(length)) / RATE
        grit = np.zeros(len(t))
        count = int(length * 900)
        grit[rng.integers(0, len(t), count)] = rng.uniform(-1, 1, count)
        grit = bandpass(grit, 2000, 9000, 2) + 0.3 * bandpass(white(rng, length), 1500, 6000, 1)
        squeak = resonator(white(rng, length), rng.uniform(2500, 3500), 40) * 0.02 * (index % 2)
        shape = np.sin(np.pi * t / length) ** 0.5
        out = np.concatenate([out, (grit + squeak) * shape, np.zeros(seconds(rng.uniform(0.05, 0.12)))])
    return out
