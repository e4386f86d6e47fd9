"""Air: wind, fire, steam, gas and the whoosh of things passing."""

import numpy as np

from .core import (
    RATE,
    band_sweep,
    bandpass,
    brown,
    highpass,
    lowpass,
    pink,
    resonator,
    seconds,
    smooth_noise,
    white,
)


def wind(rng, duration, strength=1.0):
    """Wind over rocks and eaves: gusts that rise and lull, and a faint whistle in the gaps."""
    channels = []
    for _ in range(2):
        gust = smooth_noise(rng, duration, 0.25, 0.2, 1.0) ** 1.5
        centre = 250 + 700 * gust * strength + 100 * smooth_noise(rng, duration, 1.5, -1, 1)
        body = band_sweep(pink(rng, duration), centre, 1.6) * (0.4 + gust)
        whistle = resonator(white(rng, duration), 900 + 300 * rng.uniform(), 8) * gust**2
        rumble = lowpass(brown(rng, duration), 120, 2) * 0.3
        channels.append(body / (np.std(body) + 1e-12) + 0.15 * whistle / (np.std(whistle) + 1e-12) + rumble)
    return np.stack(channels)


def fire(rng, duration, crackle=1.0):
    """A wood fire: a soft roar that breathes, with crackles and now and then a pop of sap."""
    channels = []
    length = seconds(duration)
    for _ in range(2):
        roar = lowpass(pink(rng, duration), 700, 2) * smooth_noise(rng, duration, 3, 0.5, 1.0)
        roar /= np.std(roar) + 1e-12
        clicks = np.zeros(length)
        count = int(duration * 45 * crackle)
        where = rng.integers(0, length, count)
        clicks[where] = rng.standard_normal(count) * rng.uniform(0.1, 1, count) ** 2
        crackles = bandpass(clicks, 1200, 8000, 2)
        crackles /= np.max(np.abs(crackles)) + 1e-12
        pops = np.zeros(length)
        for moment in rng.uniform(0, duration, int(duration * 0.8 * crackle)):
            pop_length = 0.03
            t = np.arange(seconds(pop_length)) / RATE
            one = bandpass(white(rng, pop_length), 400, 3000, 1) * np.exp(-t / 0.006)
            start = seconds(moment)
            end = min(length, start + len(one))
            pops[start:end] += one[: end - start]
        pops /= np.max(np.abs(pops)) + 1e-12
        channels.append(roar * 0.35 + crackles * 1.0 + pops * 0.8)
    return np.stack(channels)


def steam(rng, duration, attack=0.05, brightness=1.0):
    """Steam or gas escaping under pressure: a hiss that starts hard and eases."""
    t = np.arange(seconds(duration)) / RATE
    level = np.clip(t / attack, 0, 1) * np.exp(-t / (duration * 0.5))
    hiss = highpass(white(rng, duration), 1500 * brightness, 2)
    hiss = bandpass(hiss, 1500 * brightness, 12000, 1)
    body = bandpass(pink(rng, duration), 300, 2000, 1) * 0.3
    return (hiss + body) * level * smooth_noise(rng, duration, 20, 0.8, 1.0)


def whoosh(rng, duration, low=200, high=3000, peak=0.5, width=1.5):
    """Something passing close: a band of noise that sweeps up to a peak and away."""
    t = np.arange(seconds(duration)) / RATE
    where = t / duration
    shape = np.where(where < peak, where / peak, (1 - where) / (1 - peak)) ** 1.8
    centre = low + (high - low) * shape
    return band_sweep(pink(rng, duration), centre, width) * shape


def gas_flame(rng, duration, ignition=True):
    """A gas burner: a soft pop as it lights, then a steady roar."""
    t = np.arange(seconds(duration)) / RATE
    level = np.clip(t / 0.15, 0, 1) * np.clip((duration - t) / 0.4, 0, 1)
    roar = bandpass(pink(rng, duration), 150, 2500, 1) * level * smooth_noise(rng, duration, 8, 0.85, 1)
    roar /= np.max(np.abs(roar)) + 1e-12
    if ignition:
        pop = lowpass(white(rng, 0.08), 1200, 2) * np.exp(-np.arange(seconds(0.08)) / RATE / 0.015)
        roar[: len(pop)] += pop / (np.max(np.abs(pop)) + 1e-12)
    return roar


def boom(rng, duration=2.5, size=1.0):
    """A blast or a great fall: a low thump, a roar of debris and a long rumble."""
    t = np.arange(seconds(duration)) / RATE
    thump = np.sin(2 * np.pi * (45 / size) * t * (1 - 0.3 * t)) * np.exp(-t / 0.25)
    roar = lowpass(brown(rng, duration), 500, 2) * np.exp(-t / (duration / 3))
    crack = bandpass(white(rng, duration), 800, 6000, 1) * np.exp(-t / 0.05)
    return thump * 1.2 + roar / (np.max(np.abs(roar)) + 1e-12) * 0.8 + crack * 0.3
