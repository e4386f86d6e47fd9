"""Water: bubbles by their resonance, and the pours, splashes, drains, streams and surf built of them."""

import numpy as np

from .core import RATE, band_sweep, bandpass, brown, highpass, lowpass, pink, seconds, smooth_noise, white


def bubble(frequency, level=1.0, rise=0.1):
    """One bubble: a sine at its resonance that dies fast and rises in pitch as it surfaces."""
    damping = 0.13 * frequency + 0.0072 * frequency**1.5
    duration = min(6 / damping, 0.25)
    t = np.arange(seconds(duration)) / RATE
    pitch = frequency * (1 + rise * damping * t)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    out = np.sin(phase) * np.exp(-damping * t)
    attack = min(len(out), 12)
    out[:attack] *= np.linspace(0, 1, attack)
    return level * out


def bubbles(rng, duration, rate, low, high, rise=0.1, shape=None):
    """A cloud of bubbles at `rate` a second with resonances between low and high (Hz).

    `shape` (0 to 1 over the duration) thins the cloud where it is small."""
    out = np.zeros(seconds(duration) + seconds(0.3))
    count = rng.poisson(rate * duration)
    for moment in rng.uniform(0, duration, count):
        if shape is not None and rng.uniform() > shape[min(seconds(moment), len(shape) - 1)]:
            continue
        frequency = np.exp(rng.uniform(np.log(low), np.log(high)))
        one = bubble(frequency, rng.uniform(0.2, 1.0) * (low / frequency) ** 0.3, rise)
        start = seconds(moment)
        out[start : start + len(one)] += one
    return out[: seconds(duration)]


def pour(rng, duration, start_pitch=500, end_pitch=1400, splash=0.5):
    """Water poured into a vessel: a stream of bubbles whose pitch climbs as it fills."""
    length = seconds(duration)
    out = np.zeros(length)
    pitch = np.linspace(start_pitch, end_pitch, length)
    shape = np.clip(
        np.minimum(np.arange(length) / seconds(0.15), (length - np.arange(length)) / seconds(0.3)), 0, 1
    )
    count = int(duration * 160)
    for moment in rng.uniform(0, duration, count):
        index = min(seconds(moment), length - 1)
        if rng.uniform() > shape[index]:
            continue
        one = bubble(pitch[index] * rng.uniform(0.7, 1.5), rng.uniform(0.3, 1), 0.15)
        out[index : index + len(one)] += one[: length - index]
    stream = bandpass(white(rng, duration), 600, 5000, 1) * shape * splash
    return out / (np.max(np.abs(out)) + 1e-12) + stream * 0.5 * smooth_noise(rng, duration, 12, 0.6, 1)


def splash(rng, size=1.0, duration=1.2):
    """Something entering water: a burst of spray, then droplets and bubbles settling."""
    length = seconds(duration)
    t = np.arange(length) / RATE
    burst = bandpass(white(rng, duration), 300 / size, 7000, 2) * np.exp(-t / (0.08 * size))
    body = lowpass(white(rng, duration), 400 / size, 2) * np.exp(-t / (0.12 * size))
    out = burst + body * 1.5
    drops = bubbles(rng, duration, 60 / size, 400 / size, 3000, rise=0.2, shape=np.exp(-t / (0.3 * size)))
    out += drops * 0.5 * np.max(np.abs(out)) / (np.max(np.abs(drops)) + 1e-12)
    return out


def drain(rng, duration):
    """A basin emptying: a swirling hiss, gurgles of air pulled down, and a last slurp."""
    length = seconds(duration)
    t = np.arange(length) / RATE
    level = np.clip(t / 0.4, 0, 1) * np.clip((duration - t) / 1.0, 0, 1) ** 0.7
    swirl_centre = 650 + 350 * smooth_noise(rng, duration, 1.5, -1, 1)
    swirl = band_sweep(pink(rng, duration), swirl_centre, 2.0) * level
    gurgles = np.zeros(length)
    moment = 0.2
    while moment < duration - 0.6:
        clump = bubbles(rng, rng.uniform(0.1, 0.35), 80, 120, 500, rise=0.3)
        start = seconds(moment)
        gurgles[start : start + len(clump)] += clump[: length - start] * level[start]
        moment += rng.exponential(0.3)
    slurp_at = duration - 0.9
    slurp = bubbles(rng, 0.5, 200, 150, 900, rise=0.5)
    gurgles[seconds(slurp_at) : seconds(slurp_at) + len(slurp)] += slurp * 1.5
    return swirl / (np.std(swirl) + 1e-12) * 0.25 + gurgles / (np.max(np.abs(gurgles)) + 1e-12)


def stream(rng, duration):
    """A running creek: a bed of fine bubbles over a soft roar, moving a little left and right."""
    channels = []
    for _ in range(2):
        fine = bubbles(rng, duration, 260, 500, 4000, rise=0.1)
        coarse = bubbles(rng, duration, 30, 180, 600, rise=0.2)
        roar = bandpass(pink(rng, duration), 200, 3000, 1)
        mixed = (
            fine / (np.std(fine) + 1e-12) * 0.5
            + coarse / (np.std(coarse) + 1e-12) * 0.3
            + roar / (np.std(roar) + 1e-12) * 0.6
        )
        channels.append(mixed * smooth_noise(rng, duration, 1.5, 0.8, 1.1))
    return np.stack(channels)


def waves(rng, duration, period=7.0, distance=1.0):
    """Surf: swells that rise, break into a hiss, and wash back, never two alike."""
    length = seconds(duration)
    channels = []
    for side in range(2):
        out = np.zeros(length)
        moment = -period * rng.uniform(0.2, 0.8)
        while moment < duration:
            wave_length = period * rng.uniform(0.75, 1.25)
            t = np.arange(seconds(wave_length)) / RATE
            shape = (t / wave_length) ** 1.5 * np.exp(-((t / wave_length) ** 2) * 6) * 12
            centre = 300 + 1800 * np.clip(shape, 0, 1) * distance
            wash = band_sweep(white(rng, wave_length), centre, 2.0) * shape
            start = seconds(moment)
            lo, hi = max(0, start), min(length, start + len(wash))
            if hi > lo:
                out[lo:hi] += wash[lo - start : hi - start] * rng.uniform(0.6, 1.0)
            moment += period * rng.uniform(0.5, 0.9)
        bed = lowpass(brown(rng, duration), 300, 2) * 0.3
        channels.append(out / (np.std(out) + 1e-12) + bed)
    return np.stack(channels)


def lapping(rng, duration):
    """Water slapping against a dock and a hull: small irregular slaps and gulps, a quiet wash."""
    length = seconds(duration)
    channels = []
    for side in range(2):
        out = np.zeros(length)
        moment = rng.uniform(0, 0.5)
        while moment < duration:
            slap_length = rng.uniform(0.15, 0.5)
            t = np.arange(seconds(slap_length)) / RATE
            slap = bandpass(white(rng, slap_length), 250, 2500, 1) * np.exp(-t / (slap_length / 4))
            slap += bubbles(rng, slap_length, 40, 200, 1200, rise=0.3) * 0.8
            start = seconds(moment)
            end = min(length, start + len(slap))
            out[start:end] += slap[: end - start] * rng.uniform(0.3, 1.0)
            moment += rng.exponential(0.45) + 0.1
        wash = band_sweep(pink(rng, duration), 500 + 300 * smooth_noise(rng, duration, 0.4, -1, 1), 1.5)
        channels.append(out / (np.std(out) + 1e-12) + 0.6 * wash / (np.std(wash) + 1e-12))
    return np.stack(channels)


def boil(rng, duration, build=1.0):
    """A liquid coming to the boil: bubbles that grow denser and larger, over a rising roar."""
    length = seconds(duration)
    t = np.arange(length) / RATE
    heat = np.clip(t / (duration * 0.6 * build), 0, 1)
    small = bubbles(rng, duration, 500, 900, 3500, rise=0.05, shape=heat)
    large = bubbles(rng, duration, 60, 200, 700, rise=0.3, shape=heat**2)
    roar = bandpass(pink(rng, duration), 150, 1500, 1) * heat
    return (
        small / (np.std(small) + 1e-12) * 0.4
        + large / (np.std(large) + 1e-12) * 0.6
        + roar / (np.std(roar) + 1e-12) * 0.4
    )


def fill(rng, duration, start_pitch=300, end_pitch=1800):
    """Liquid run into a narrow tube: glugs whose pitch climbs quickly as the air column shortens."""
    out = pour(rng, duration, start_pitch, end_pitch, splash=0.2)
    glugs = np.zeros(len(out))
    moment = 0.05
    while moment < duration - 0.1:
        fraction = moment / duration
        one = bubble(start_pitch * 0.6 + (end_pitch - start_pitch) * 0.5 * fraction, 1.0, 0.4)
        start = seconds(moment)
        glugs[start : start + len(one)] += one[: len(glugs) - start]
        moment += rng.uniform(0.08, 0.16)
    return out + 0.8 * glugs


def hiss_on_water(rng, duration):
    """A hot thing quenched: a sizzle that spits and fades."""
    t = np.arange(seconds(duration)) / RATE
    sizzle = highpass(white(rng, duration), 2500, 2) * np.exp(-t / (duration / 3))
    spits = np.zeros(len(t))
    count = int(duration * 80)
    spits[rng.integers(0, len(t), count)] = rng.uniform(-1, 1, count)
    spits = bandpass(spits, 2000, 9000, 2) * np.exp(-t / (duration / 2))
    return sizzle / (np.std(sizzle) + 1e-12) * 0.5 + spits / (np.std(spits) + 1e-12) * 0.4
