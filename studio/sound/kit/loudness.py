"""Integrated loudness after ITU-R BS.1770: K-weighting, 400 ms blocks, absolute and relative gates."""

import numpy as np
from scipy import signal


def _k_weighting(rate):
    """The two K-weighting stages (a high shelf for the head, a high-pass) for any sample rate,
    from their analogue prototypes, so that 48 kHz gives the standard's own coefficients."""
    shelf_k = np.tan(np.pi * 1681.974450955533 / rate)
    shelf_q = 0.7071752369554196
    high = 10 ** (3.999843853973347 / 20)
    band = high**0.4996667741545416
    norm = 1 + shelf_k / shelf_q + shelf_k**2
    shelf_b = (
        np.array(
            [
                high + band * shelf_k / shelf_q + shelf_k**2,
                2 * (shelf_k**2 - high),
                high - band * shelf_k / shelf_q + shelf_k**2,
            ]
        )
        / norm
    )
    shelf_a = np.array([norm, 2 * (shelf_k**2 - 1), 1 - shelf_k / shelf_q + shelf_k**2]) / norm
    pass_k = np.tan(np.pi * 38.13547087602444 / rate)
    pass_q = 0.5003270373238773
    norm = 1 + pass_k / pass_q + pass_k**2
    pass_b = np.array([1.0, -2.0, 1.0])
    pass_a = np.array([norm, 2 * (pass_k**2 - 1), 1 - pass_k / pass_q + pass_k**2]) / norm
    return shelf_b, shelf_a, pass_b, pass_a


def integrated(samples, rate):
    """Loudness in LUFS of a mono (n) or multichannel (channels, n) signal.

    A sound shorter than one 400 ms block is measured as a single block of its own length, so that
    a click and a knock can be compared with longer sounds at all."""
    channels = np.atleast_2d(samples)
    shelf_b, shelf_a, pass_b, pass_a = _k_weighting(rate)
    weighted = signal.lfilter(pass_b, pass_a, signal.lfilter(shelf_b, shelf_a, channels, axis=1), axis=1)
    block, step = int(0.4 * rate), int(0.1 * rate)
    length = weighted.shape[1]
    if length <= block:
        powers = np.array([np.sum(np.mean(weighted**2, axis=1))])
    else:
        squares = np.cumsum(np.pad(weighted**2, ((0, 0), (1, 0))), axis=1)
        starts = np.arange(0, length - block + 1, step)
        powers = np.sum((squares[:, starts + block] - squares[:, starts]) / block, axis=0)
    loudness = -0.691 + 10 * np.log10(np.maximum(powers, 1e-20))
    powers = powers[loudness > -70]
    if not len(powers):
        return -np.inf
    relative = -0.691 + 10 * np.log10(np.mean(powers)) - 10
    gated = powers[-0.691 + 10 * np.log10(powers) > relative]
    return -0.691 + 10 * np.log10(np.mean(gated))
