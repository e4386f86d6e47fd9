"""Struck objects by their modes: wood, metal, stone, glass and ceramic ring as sums of damped partials."""

import numpy as np

from .core import RATE, lowpass, seconds, white

# For each material: the ratios of its first partials to the lowest, the decay time of the lowest
# partial in seconds at size 1, how much faster higher partials die, and its lowest pitch at size 1.
MATERIALS = {
    "wood": dict(ratios=[1, 2.57, 4.1, 5.9, 8.3], decay=0.045, damping=1.4, base=420),
    "metal": dict(ratios=[1, 2.32, 4.25, 6.63, 9.38, 12.9], decay=0.6, damping=0.6, base=620),
    "stone": dict(ratios=[1, 1.63, 2.41, 3.3, 4.6, 6.2], decay=0.022, damping=1.2, base=190),
    "glass": dict(ratios=[1, 2.31, 3.92, 5.83, 8.1], decay=0.5, damping=0.9, base=1900),
    "ceramic": dict(ratios=[1, 2.21, 3.58, 5.19, 7.2], decay=0.18, damping=1.0, base=1100),
}


def modes(rng, material, size=1.0, count=None):
    """The partials of one object: frequency, decay time and level, a little different per object."""
    properties = MATERIALS[material]
    ratios = properties["ratios"][:count] if count else properties["ratios"]
    base = properties["base"] / size * rng.uniform(0.93, 1.07)
    result = []
    for index, ratio in enumerate(ratios):
        frequency = base * ratio * rng.uniform(0.97, 1.03)
        if frequency > RATE * 0.45:
            continue
        decay_time = (
            properties["decay"] * size**0.5 / (ratio ** properties["damping"]) * rng.uniform(0.8, 1.2)
        )
        level = rng.uniform(0.5, 1.0) / (1 + 0.4 * index)
        result.append((frequency, decay_time, level))
    return result


def ring(partials, duration=None, phase_rng=None):
    """Sum of exponentially decaying sines."""
    longest = max(decay_time for _, decay_time, _ in partials)
    duration = duration or min(4 * longest + 0.02, 3.0)
    t = np.arange(seconds(duration)) / RATE
    out = np.zeros_like(t)
    for frequency, decay_time, level in partials:
        phase = phase_rng.uniform(0, 2 * np.pi) if phase_rng is not None else 0.0
        out += level * np.exp(-t / decay_time) * np.sin(2 * np.pi * frequency * t + phase)
    return out


def contact(rng, hardness=0.5, length=0.004):
    """The short noise of two surfaces meeting: harder contact, brighter and shorter."""
    burst = white(rng, length) * np.hanning(seconds(length))
    return lowpass(burst, 800 + 9000 * hardness, 2)


def strike(rng, material, size=1.0, hardness=0.5, duration=None, noise=0.3, count=None):
    """One object struck once: its ringing modes, excited through a contact of some hardness."""
    partials = modes(rng, material, size, count)
    # A soft mallet hardly excites the high partials.
    partials = [(f, d, level * np.exp(-f / (2500 + 12000 * hardness))) for f, d, level in partials]
    body = ring(partials, duration, rng)
    body /= np.max(np.abs(body)) + 1e-12
    touch = contact(rng, hardness, 0.002 + 0.006 * (1 - hardness))
    touch /= np.max(np.abs(touch)) + 1e-12
    out = body.copy()
    out[: len(touch)] += noise * touch
    attack = min(len(out), seconds(0.0015 + 0.004 * (1 - hardness)))
    out[:attack] *= np.linspace(0, 1, attack)
    return out


def thud(rng, size=1.0, duration=0.25):
    """The dull low body of something heavy set down: a damped low mode and a puff of noise."""
    t = np.arange(seconds(duration)) / RATE
    frequency = 70 / size * rng.uniform(0.9, 1.1)
    body = np.sin(2 * np.pi * frequency * t * (1 - 0.2 * t)) * np.exp(-t / (0.05 * size))
    puff = lowpass(white(rng, duration), 500, 2) * np.exp(-t / 0.02)
    return body + 0.4 * puff / (np.max(np.abs(puff)) + 1e-12)


def rattle(rng, material, duration, rate=25, size=0.5, hardness=0.6, jitter=0.5, ring=1.0):
    """Many small knocks of loose parts: a lock shaken, a lid jiggled. Each knock rings at most
    `ring` seconds: parts held in a frame are damped by it."""
    out = np.zeros(seconds(duration) + seconds(ring))
    moment = 0.0
    while moment < duration:
        hit = strike(rng, material, size * rng.uniform(0.8, 1.2), hardness, noise=0.5)
        hit = hit[: seconds(ring)] * np.exp(-np.arange(min(len(hit), seconds(ring))) / (ring * RATE / 4))
        level = rng.uniform(0.4, 1.0) * (1 - 0.5 * moment / duration)
        start = seconds(moment)
        out[start : start + len(hit)] += level * hit[: len(out) - start]
        moment += (1 / rate) * rng.uniform(1 - jitter, 1 + jitter)
    return out
