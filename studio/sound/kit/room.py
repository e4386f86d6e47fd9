"""A room's reverberation: the tail that tells a stone cellar from a wooden parlour or open air."""

import numpy as np
from scipy import signal

from .core import RATE, lowpass, seconds

ROOMS = {
    # decay time (s, to -60 dB), how fast highs die relative to lows, early-reflection spread (s)
    "small": (0.35, 2.5, 0.012),
    "wooden": (0.6, 2.0, 0.018),
    "hall": (1.4, 1.6, 0.03),
    "stone": (1.3, 1.3, 0.035),
    "cave": (2.6, 1.2, 0.05),
    "tank": (1.1, 1.1, 0.02),
    "outdoors": (0.5, 3.0, 0.04),
}


def impulse(rng, room):
    """A synthetic impulse response: sparse early echoes, then a dense tail whose highs fade first."""
    decay_time, darkening, spread = ROOMS[room]
    length = seconds(decay_time * 1.1)
    t = np.arange(length) / RATE
    tail = rng.standard_normal(length) * np.exp(-6.9 * t / decay_time)
    dark = lowpass(rng.standard_normal(length), 1500, 1) * np.exp(-6.9 * t / decay_time)
    bright_share = np.exp(-6.9 * t * (darkening - 1) / decay_time)
    response = tail * bright_share + dark * (1 - bright_share) * 2
    for _ in range(8):
        at = seconds(rng.uniform(0.002, spread))
        response[at] += rng.uniform(-1, 1) * 3
    response[: seconds(0.002)] *= np.linspace(0, 1, seconds(0.002))
    return response / np.sqrt(np.sum(response**2))


def reverb(rng, x, room="small", wet=0.25):
    """The sound heard in a room: dry plus a share of its reverberation, tail included."""
    response = impulse(rng, room)
    if x.ndim == 2:
        left = signal.fftconvolve(x[0], response)
        right = signal.fftconvolve(x[1], np.roll(response, seconds(0.0007)))
        tail = np.stack([left, right])
        dry = np.pad(x, ((0, 0), (0, tail.shape[1] - x.shape[1])))
    else:
        tail = signal.fftconvolve(x, response)
        dry = np.pad(x, (0, len(tail) - len(x)))
    return (1 - wet) * dry + wet * tail * 4
