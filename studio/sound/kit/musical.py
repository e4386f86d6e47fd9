"""Tuned sounds: harp strings, chimes, glass tones and voices, at concert pitch (A = 440 Hz) so
that they sit inside the soundtracks, which share it."""

import numpy as np

from .core import RATE, bandpass, lowpass, midi_hz, resonator, seconds, smooth_noise, white

# Notes of the pentatonic set D E G A C, which belongs to every soundtrack's key
# (D minor, A minor, G major, D dorian, A aeolian): effects built from it never clash.
PENTATONIC = [2, 4, 7, 9, 12]


def scale_note(degree, octave=5):
    """A MIDI note of the shared pentatonic set; degree counts up through the set."""
    return 12 * (octave + 1) + PENTATONIC[degree % 5] + 12 * (degree // 5)


def pluck(rng, note, duration=2.5, brightness=0.6):
    """A plucked string: harmonic partials, the higher ones dying sooner, slightly stretched."""
    frequency = midi_hz(note)
    t = np.arange(seconds(duration)) / RATE
    out = np.zeros_like(t)
    for k in range(1, 12):
        partial = frequency * k * (1 + 0.0004 * k * k)
        if partial > RATE * 0.45:
            break
        level = (brightness ** (k - 1)) / k**0.5 * (1 + 0.3 * np.sin(k * 2.1))
        decay_time = 1.8 * (440 / frequency) ** 0.5 / k**0.7
        out += level * np.exp(-t / decay_time) * np.sin(2 * np.pi * partial * t + rng.uniform(0, 6.28))
    attack = seconds(0.003)
    out[:attack] *= np.linspace(0, 1, attack)
    return out / (np.max(np.abs(out)) + 1e-12)


def chime(rng, note, duration=3.0, hardness=0.5):
    """A tuned chime bar: a clear fundamental with the bright inharmonic shimmer of a tube."""
    frequency = midi_hz(note)
    t = np.arange(seconds(duration)) / RATE
    partials = [
        (1.0, 1.0, 1.0),
        (2.0, 0.35, 0.6),
        (2.76, 0.4 * hardness, 0.35),
        (5.40, 0.25 * hardness, 0.15),
        (8.93, 0.12 * hardness, 0.08),
    ]
    out = np.zeros_like(t)
    for ratio, level, decay_share in partials:
        if frequency * ratio > RATE * 0.45:
            continue
        beat = 1 + 0.002 * rng.uniform(-1, 1)
        out += (
            level
            * np.exp(-t / (duration * 0.35 * decay_share))
            * np.sin(2 * np.pi * frequency * ratio * beat * t)
        )
    attack = seconds(0.002)
    out[:attack] *= np.linspace(0, 1, attack)
    return out / (np.max(np.abs(out)) + 1e-12)


def glass_tone(rng, note, duration=2.0, swell=0.02):
    """A soft glassy tone, like a rubbed glass rim: a pure note with faint octave and twelfth."""
    frequency = midi_hz(note)
    t = np.arange(seconds(duration)) / RATE
    vibrato = 1 + 0.002 * np.sin(2 * np.pi * 5 * t)
    phase = 2 * np.pi * np.cumsum(frequency * vibrato) / RATE
    body = np.sin(phase) + 0.25 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase) + 0.05 * np.sin(5 * phase)
    shape = np.clip(t / swell, 0, 1) * np.exp(-t / (duration * 0.35))
    return body * shape / 1.4


def voice(rng, note, duration, vowel="a", vibrato=0.006):
    """One singer holding a vowel: a breathy buzz through the vowel's formants."""
    formants = {
        "a": ((800, 80, 1.0), (1150, 90, 0.5), (2900, 120, 0.15)),
        "o": ((450, 70, 1.0), (800, 80, 0.4), (2830, 100, 0.1)),
        "u": ((325, 50, 1.0), (700, 60, 0.2), (2530, 170, 0.05)),
    }[vowel]
    frequency = midi_hz(note) * (1 + rng.uniform(-0.003, 0.003))
    t = np.arange(seconds(duration)) / RATE
    rate = rng.uniform(4.5, 5.5)
    pitch = frequency * (
        1
        + vibrato * np.sin(2 * np.pi * rate * t + rng.uniform(0, 6.28))
        + 0.002 * smooth_noise(rng, duration, 3, -1, 1)
    )
    phase = np.cumsum(pitch) / RATE
    source = (2 * (phase % 1) - 1) + 0.05 * white(rng, duration)
    source = lowpass(source, 4000, 1)
    out = sum(resonator(source, centre, width) * gain for centre, width, gain in formants)
    return out / (np.max(np.abs(out)) + 1e-12)


def choir(rng, notes, duration, vowel="a", singers=3):
    """Several voices on each note of a chord, swelling in and fading out."""
    t = np.arange(seconds(duration)) / RATE
    out = np.zeros_like(t)
    for note in notes:
        for _ in range(singers):
            out += voice(rng, note, duration, vowel)
    shape = (
        np.clip(t / (duration * 0.3), 0, 1) ** 1.5 * np.clip((duration - t) / (duration * 0.45), 0, 1) ** 1.2
    )
    return out * shape / (len(notes) * singers)


def sparkle(rng, notes, spacing, duration=2.0, kind="chime"):
    """A run of small bright notes one after another, ringing on over each other."""
    out = np.zeros(seconds(duration + spacing * len(notes)))
    for index, note in enumerate(notes):
        one = chime(rng, note, duration, 0.3) if kind == "chime" else pluck(rng, note, duration, 0.5)
        start = seconds(index * spacing * rng.uniform(0.9, 1.1))
        out[start : start + len(one)] += one * (0.9**index)
    return out


def shimmer(rng, duration, low=3000, high=9000):
    """A glittering bed of tiny high bells, for magic."""
    out = np.zeros(seconds(duration))
    for moment in rng.uniform(0, duration * 0.8, int(duration * 40)):
        frequency = np.exp(rng.uniform(np.log(low), np.log(high)))
        length = 0.15
        t = np.arange(seconds(length)) / RATE
        one = np.sin(2 * np.pi * frequency * t) * np.exp(-t / 0.04)
        start = seconds(moment)
        out[start : start + len(one)] += one * rng.uniform(0.2, 1.0)
    return bandpass(out, low * 0.8, min(high * 1.2, 20000), 1)
