"""Finishing a sound: seamless loops, loudness by kind, a peak ceiling and clean ends."""

import numpy as np

from .core import RATE, fade, seconds
from .loudness import integrated

# Integrated loudness (LUFS) that every file of a kind is brought to; the game's volume factors
# then set the balance between them.
TARGETS = {
    "music": -16.0,
    "ambience": -21.0,
    "action": -18.0,
    "impact": -15.0,
    "touch": -22.0,
    "footsteps": -20.0,
    "musical": -18.0,
    "creature": -20.0,
}
CEILING = 10 ** (-1.0 / 20)


def fold_loop(x, loop_length):
    """Make a seamless loop of `loop_length` samples from a longer render.

    What lies past the loop point is crossfaded (at equal power) over the start, so the sample after
    the last one is exactly the one that the render would have played next."""
    x = np.atleast_2d(x)
    overlap = x.shape[1] - loop_length
    assert overlap > 0, "a loop needs a render longer than itself"
    out = x[:, :loop_length].copy()
    ramp = np.linspace(0, np.pi / 2, overlap)
    out[:, :overlap] = out[:, :overlap] * np.sin(ramp) + x[:, loop_length:] * np.cos(ramp)
    return out


def fold_tail(x, loop_length):
    """For music: add the ringing tail past the loop point onto the start, where it would sound
    when the piece comes round again."""
    x = np.atleast_2d(x)
    out = x[:, :loop_length].copy()
    tail = x[:, loop_length:]
    out[:, : tail.shape[1]] += tail[:, :loop_length]
    return out


def limit(x, ceiling=CEILING, release=0.08):
    """A look-ahead peak limiter: gain falls before a peak and recovers smoothly after it."""
    x = np.atleast_2d(x)
    peak = np.max(np.abs(x), axis=0)
    needed = np.minimum(1.0, ceiling / np.maximum(peak, 1e-12))
    look = seconds(0.003)
    # Minimum over the look-ahead window, then a release towards unity.
    padded = np.concatenate([needed, np.ones(look)])
    windowed = np.min(np.lib.stride_tricks.sliding_window_view(padded, look + 1), axis=1)[: len(needed)]
    coefficient = np.exp(-1 / (release * RATE))
    gain = np.empty_like(windowed)
    current = 1.0
    for index, value in enumerate(windowed):
        current = value if value < current else value + (current - value) * coefficient
        gain[index] = current
    return x * gain


def finish(x, kind, loop=False):
    """Bring a sound to its kind's loudness under the ceiling; one-shots get clean ends."""
    x = np.atleast_2d(np.asarray(x, float))
    if not loop:
        # Cut the inaudible tail (below -55 dB of the peak), then taper both ends.
        level = np.max(np.abs(x), axis=0)
        audible = np.nonzero(level > np.max(level) * 10 ** (-55 / 20))[0]
        x = x[:, : audible[-1] + 1] if len(audible) else x
        x = np.stack([fade(channel, 0.002, 0.02) for channel in x])
        # A few milliseconds of silence first: the encoder smears a sharp onset a little backwards
        # in time, and this keeps that smear from starting the file with a click.
        x = np.pad(x, ((0, 0), (seconds(0.008), 0)))
    target = TARGETS[kind]
    for _ in range(8):
        x = x * 10 ** ((target - integrated(x, RATE)) / 20)
        if np.max(np.abs(x)) <= CEILING:
            break
        x = limit(x, CEILING * 0.97)
    x = np.clip(x, -CEILING, CEILING)
    return x if x.shape[0] > 1 else x[0]
