"""Grains: gravel, earth and leaves crunching under a foot, a spade or a blade."""

import numpy as np

from .core import bandpass, lowpass, seconds, white
from .modal import strike, thud

SURFACES = {
    # grain band (Hz), grains per step, heel thump size, heel brightness
    "gravel": ((1800, 7000), 90, 1.2, 0.35),
    "stone": ((2500, 9000), 6, 0.7, 0.75),
    "earth": ((300, 2500), 40, 1.6, 0.2),
    "wood": ((900, 4000), 3, 1.0, 0.5),
    "carpet": ((400, 1800), 10, 1.5, 0.05),
    "metal": ((2000, 8000), 4, 0.8, 0.8),
}


def crunch(rng, duration, band, count, sharpness=1.0):
    """Grains breaking one after another: a burst of tiny clicks densest at its start."""
    length = seconds(duration)
    clicks = np.zeros(length)
    moments = (rng.beta(1.2, 3.0, count) * length).astype(int)
    clicks[np.clip(moments, 0, length - 1)] += rng.uniform(-1, 1, count)
    out = bandpass(clicks, band[0], band[1], 2)
    out += (
        0.3
        * sharpness
        * bandpass(white(rng, duration), band[0], band[1], 1)
        * np.exp(-np.arange(length) / (length / 5))
    )
    return out


def step(rng, surface, weight=1.0):
    """One footfall: heel, then the sole rolling onto the ground."""
    band, grains, size, brightness = SURFACES[surface]
    out = np.zeros(seconds(0.45))
    # The heel's thump: a low knock of the ground, well above a drum's boom.
    heel = thud(rng, size * 0.6, 0.2) * 0.4 * weight
    out[: len(heel)] += heel
    if surface in ("stone", "wood", "metal"):
        material = {"stone": "stone", "wood": "wood", "metal": "metal"}[surface]
        tap = strike(
            rng, material, 0.6 if surface != "metal" else 1.4, brightness, 0.3 if surface != "metal" else 0.4
        )
        out[: len(tap)] += 0.5 * tap[: len(out)] * (0.2 if surface == "metal" else 1)
        toe = strike(rng, material, 0.5, brightness * 0.8, 0.2)
        at = seconds(rng.uniform(0.07, 0.11))
        out[at : at + len(toe)] += 0.3 * toe[: len(out) - at]
    if grains:
        grit = crunch(rng, rng.uniform(0.18, 0.3), band, int(grains * rng.uniform(0.7, 1.3)))
        grit /= np.max(np.abs(grit)) + 1e-12
        at = seconds(0.005)
        out[at : at + len(grit)] += (0.9 if surface in ("gravel", "earth") else 0.25) * grit
    scuff = bandpass(white(rng, 0.12), *band, 1) * np.hanning(seconds(0.12)) * 0.15
    at = seconds(0.08)
    out[at : at + len(scuff)] += scuff
    return lowpass(out, 9000 if brightness > 0.1 else 2500, 1)


def walk(rng, surface, pattern, weight=1.0):
    """Footfalls at the given times (seconds), each a little different, the last a little lighter."""
    out = np.zeros(seconds(pattern[-1] + 0.6))
    for index, moment in enumerate(pattern):
        level = rng.uniform(0.75, 1.0) * (0.8 if index == len(pattern) - 1 else 1.0)
        footfall = step(rng, surface, weight) * level
        start = seconds(moment)
        out[start : start + len(footfall)] += footfall
    return out


def rustle(rng, duration, density=200, band=(1500, 7000)):
    """Leaves and twigs: many soft clicks spread evenly, swelling and falling."""
    length = seconds(duration)
    clicks = np.zeros(length)
    count = int(density * duration)
    clicks[rng.integers(0, length, count)] = rng.uniform(-1, 1, count)
    out = bandpass(clicks, *band, 2) + 0.2 * bandpass(white(rng, duration), *band, 1)
    return out * np.sin(np.linspace(0, np.pi, length)) ** 0.8
