"""Friction: things sliding, scraping, grinding and creaking against each other."""

import numpy as np

from .core import RATE, bandpass, highpass, lowpass, seconds, smooth_noise, times, white
from .modal import modes, strike


def colour(x, rng, material, size=1.0, spread=1.0):
    """Filter a rubbing noise through an object's modes, so that wood sounds of wood."""
    out = np.zeros_like(x)
    for frequency, decay_time, level in modes(rng, material, size):
        width = 1 / (np.pi * max(decay_time, 0.004)) * spread + 30
        low, high = frequency - width, frequency + width
        if low > 20 and high < RATE / 2.2:
            out += level * bandpass(x, low, high, 1)
    return out


def slide(rng, material, duration, speed=None, size=1.0, roughness=0.5, brightness=1.0):
    """An object pushed over a surface: rubbing noise that follows its speed, with catches of grit.

    `speed` is a curve from 0 to 1 over the duration; it sets both loudness and brightness."""
    if speed is None:
        speed = np.sin(np.linspace(0, np.pi, seconds(duration))) ** 0.6
    speed = np.asarray(speed)
    flutter = smooth_noise(rng, duration, 18, 0.6, 1.0)
    rub = white(rng, duration)
    body = colour(rub, rng, material, size, spread=3.0)
    body /= np.std(body) + 1e-12
    hiss = highpass(rub, 1200 * brightness, 2) * 0.25
    out = (body + hiss * speed) * speed * flutter
    if roughness > 0:
        grit = np.zeros(len(out))
        count = int(duration * 60 * roughness)
        where = rng.integers(0, len(out), count)
        grit[where] = rng.uniform(-1, 1, count) * speed[where]
        grit = colour(grit, rng, material, size * 0.5, spread=1.0)
        out += 3 * roughness * grit / (np.max(np.abs(grit)) + 1e-12) * np.max(np.abs(out))
    return out


def grind(rng, duration, speed=None, size=1.0, grit=0.7):
    """Stone on stone: a low grumble with crunching grains."""
    if speed is None:
        speed = np.sin(np.linspace(0, np.pi, seconds(duration))) ** 0.5
    rumble = lowpass(white(rng, duration), 180 / size, 2)
    rumble /= np.std(rumble) + 1e-12
    scrape = slide(rng, "stone", duration, speed, size, roughness=grit)
    scrape /= np.std(scrape) + 1e-12
    return (0.8 * rumble * smooth_noise(rng, duration, 6, 0.5, 1.0) + scrape) * speed


def creak(rng, duration, rate=None, material="wood", size=1.0, pressure=0.6):
    """A hinge or a plank under load: stick-slip pulses, each ringing the wood (or metal) body.

    `rate` is the pulse rate per second as a curve; a rising rate makes the creak rise."""
    if rate is None:
        rate = np.linspace(60, 140, seconds(duration))
    rate = np.asarray(rate) * smooth_noise(rng, duration, 10, 0.85, 1.15)
    phase = np.cumsum(rate) / RATE
    pulses = np.zeros(len(rate))
    edges = np.nonzero(np.diff(np.floor(phase)) > 0)[0]
    pulses[edges] = rng.uniform(0.5, 1.0, len(edges))
    body = np.zeros(len(pulses))
    for frequency, decay_time, level in modes(rng, material, size):
        decay_time = min(decay_time, 0.03)
        body += level * _ringing_filter(pulses, frequency, decay_time)
    body += pressure * bandpass(pulses, 1500, 5000, 1)
    swell = np.sin(np.linspace(0, np.pi, len(body))) ** 0.4
    return body * swell


def _ringing_filter(x, frequency, decay_time):
    from .core import resonator

    return resonator(x, frequency, 1 / (np.pi * decay_time))


def scrape_strokes(rng, material, strokes, stroke_time, gap, size=1.0, roughness=0.6):
    """Back-and-forth strokes such as a saw's or a brush's."""
    duration = strokes * (stroke_time + gap)
    out = np.zeros(seconds(duration) + 10)
    for index in range(strokes):
        length = stroke_time * rng.uniform(0.85, 1.1)
        speed = np.sin(np.linspace(0, np.pi, seconds(length))) ** 0.7
        stroke = slide(rng, material, length, speed, size, roughness, brightness=1.5)
        start = seconds(index * (stroke_time + gap))
        out[start : start + len(stroke)] += stroke * rng.uniform(0.7, 1.0)
    return out


def roll(rng, duration, material="wood", size=1.0, speed=None):
    """A ball or wheel rolling: a rumble modulated by its turning, with small bumps."""
    if speed is None:
        speed = np.ones(seconds(duration))
    t = times(duration)
    turning = 0.7 + 0.3 * np.sin(2 * np.pi * np.cumsum(6 + 6 * speed) / RATE)
    rumble = colour(white(rng, duration), rng, material, size * 1.6, spread=4.0)
    rumble /= np.std(rumble) + 1e-12
    low = lowpass(white(rng, duration), 120, 2)
    low /= np.std(low) + 1e-12
    out = (rumble * 0.6 + low) * turning * speed
    for moment in np.sort(rng.uniform(0, duration, int(duration * 6))):
        knock = strike(rng, material, size * 0.7, 0.3, duration=0.08) * 0.5
        start = seconds(moment)
        out[start : start + len(knock)] += knock[: len(out) - start] * speed[min(start, len(t) - 1)]
    return out
