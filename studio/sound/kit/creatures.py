"""Creatures: birdsong by its syllables, squawks, chicks, wings, bees and a troll's grunt."""

import numpy as np

from .core import RATE, bandpass, lowpass, resonator, seconds, smooth_noise, white


def syllable(rng, duration, start, end, trill=0.0, trill_rate=30.0, level=1.0, harmonics=0.15):
    """One whistled note gliding from `start` to `end` Hz, perhaps trilled."""
    t = np.arange(seconds(duration)) / RATE
    glide = start * (end / start) ** (t / duration)
    pitch = glide * (1 + trill * np.sin(2 * np.pi * trill_rate * t))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    shape = np.sin(np.pi * t / duration) ** 1.5
    return level * shape * (np.sin(phase) + harmonics * np.sin(2 * phase))


def song(rng, notes, gap=0.02):
    """A phrase of syllables (duration, start Hz, end Hz, trill) one after another."""
    out = np.zeros(0)
    for duration, start, end, trill in notes:
        note = syllable(rng, duration, start, end, trill, rng.uniform(25, 45), rng.uniform(0.6, 1.0))
        out = np.concatenate([out, note, np.zeros(seconds(gap * rng.uniform(0.6, 1.6)))])
    return out


def squawk(rng, duration, pitch, roughness=0.6):
    """A harsh call: a buzzing voice through a beak's formants, rough and falling at the end."""
    t = np.arange(seconds(duration)) / RATE
    contour = pitch * (1 + 0.25 * np.sin(np.pi * t / duration)) * (1 - 0.2 * t / duration)
    contour *= 1 + roughness * 0.1 * smooth_noise(rng, duration, 60, -1, 1)
    phase = np.cumsum(contour) / RATE
    buzz = 2 * (phase % 1) - 1
    voice = sum(
        resonator(buzz, formant, formant / 5) * gain
        for formant, gain in ((1200, 1.0), (2300, 0.7), (3400, 0.4))
    )
    rasp = bandpass(white(rng, duration), 1500, 5000, 1) * roughness * 0.3
    shape = np.clip(t / 0.01, 0, 1) * np.clip((duration - t) / 0.04, 0, 1)
    amplitude = 1 + roughness * 0.6 * np.sin(2 * np.pi * rng.uniform(40, 70) * t)
    return (voice / (np.max(np.abs(voice)) + 1e-12) + rasp) * shape * amplitude


def cheeps(rng, count, pitch, spacing=0.11):
    """Chicks in a nest begging: short high cheeps, each a quick upward flick."""
    out = np.zeros(seconds(count * spacing + 0.2))
    moment = 0.0
    for _ in range(count):
        length = rng.uniform(0.04, 0.08)
        start_pitch = pitch * rng.uniform(0.85, 1.1)
        one = syllable(
            rng,
            length,
            start_pitch,
            start_pitch * rng.uniform(1.2, 1.5),
            0.0,
            level=rng.uniform(0.5, 1.0),
            harmonics=0.3,
        )
        start = seconds(moment)
        out[start : start + len(one)] += one
        moment += spacing * rng.uniform(0.7, 1.4)
    return out


def wings(rng, duration, rate=9.0, fade_out=True):
    """Wing beats: soft thumps of air at a steady rate, fading as the bird flies away."""
    length = seconds(duration)
    t = np.arange(length) / RATE
    beat_phase = (np.cumsum(rate * smooth_noise(rng, duration, 3, 0.9, 1.1)) / RATE) % 1
    beat = np.exp(-beat_phase * 10) * (1 - np.exp(-beat_phase * 200))
    air = lowpass(white(rng, duration), 900, 2) + 0.3 * bandpass(white(rng, duration), 1500, 4000, 1)
    out = air * beat
    if fade_out:
        out *= np.exp(-t / (duration * 0.5))
    return out


def bees(rng, duration, count=6):
    """A hive's bees buzzing about: each a vibrating wing tone, moving nearer and farther."""
    channels = [np.zeros(seconds(duration)), np.zeros(seconds(duration))]
    for _ in range(count):
        pitch = rng.uniform(180, 250) * (1 + 0.04 * smooth_noise(rng, duration, 2, -1, 1))
        phase = np.cumsum(pitch) / RATE
        buzz = 2 * (phase % 1) - 1
        buzz = bandpass(buzz, 200, 3500, 1)
        nearness = smooth_noise(rng, duration, 0.5, 0.1, 1.0) ** 2
        side = smooth_noise(rng, duration, 0.3, 0.1, 0.9)
        channels[0] += buzz * nearness * np.sqrt(1 - side)
        channels[1] += buzz * nearness * np.sqrt(side)
    return np.stack(channels)


def grunt(rng, duration=0.7, pitch=85):
    """A big creature's grumbling 'hmph': a low voice through a closed mouth, breath at the end."""
    t = np.arange(seconds(duration)) / RATE
    contour = pitch * (1 + 0.15 * np.sin(np.pi * t / duration)) * (1 - 0.25 * t / duration)
    contour *= 1 + 0.03 * smooth_noise(rng, duration, 30, -1, 1)
    phase = np.cumsum(contour) / RATE
    source = 2 * (phase % 1) - 1
    voice = sum(
        resonator(source, formant, width) * gain
        for formant, width, gain in ((300, 80, 1.0), (650, 120, 0.6), (2300, 300, 0.15))
    )
    breath = bandpass(white(rng, duration), 300, 2500, 1) * np.clip((t - duration * 0.6) / 0.1, 0, 1) * 0.1
    shape = np.clip(t / 0.04, 0, 1) * np.clip((duration - t) / 0.15, 0, 1)
    voice /= np.max(np.abs(voice)) + 1e-12
    return (voice + breath) * shape
