"""Mechanisms: gears and ratchets by their teeth, levers, motors, steam and electric hum."""

import numpy as np

from .core import RATE, bandpass, highpass, lowpass, pink, seconds, smooth_noise, white
from .friction import creak, slide
from .modal import strike


def teeth(rng, duration, rate, material="metal", size=0.4, hardness=0.7, speed=None, variety=3):
    """Gear teeth meshing: one small knock per tooth, from a few slightly different teeth."""
    length = seconds(duration)
    if speed is None:
        speed = np.ones(length)
    speed = np.asarray(speed)
    knocks = [
        strike(rng, material, size * rng.uniform(0.85, 1.15), hardness, duration=0.06, noise=0.6)
        for _ in range(variety)
    ]
    out = np.zeros(length + seconds(0.1))
    phase = np.cumsum(rate * speed) / RATE
    edges = np.nonzero(np.diff(np.floor(phase)) > 0)[0]
    for index, edge in enumerate(edges):
        knock = knocks[index % variety] * rng.uniform(0.6, 1.0) * (0.3 + 0.7 * speed[edge])
        out[edge : edge + len(knock)] += knock
    return out[:length]


def gear_turn(rng, duration, rate=14, size=0.5, speed=None, whir=0.4):
    """A geared wheel turning: teeth meshing over the whir of axles and the grease's rub."""
    length = seconds(duration)
    if speed is None:
        speed = np.clip(
            np.minimum(np.arange(length) / seconds(0.15), (length - np.arange(length)) / seconds(0.2)), 0, 1
        )
    clicks = teeth(rng, duration, rate, size=size, speed=speed)
    rub = slide(rng, "metal", duration, speed * 0.8, size * 2, roughness=0.2)
    hum = lowpass(white(rng, duration), 250, 2) * speed
    clicks /= np.max(np.abs(clicks)) + 1e-12
    rub /= np.max(np.abs(rub)) + 1e-12
    hum /= np.max(np.abs(hum)) + 1e-12
    return clicks + whir * rub * 0.5 + whir * hum * 0.6


def ratchet(rng, clicks, interval, size=0.3):
    """A pawl clicking over a ratchet wheel."""
    out = np.zeros(seconds(clicks * interval + 0.15))
    for index in range(clicks):
        knock = strike(rng, "metal", size * rng.uniform(0.9, 1.1), 0.9, duration=0.08, noise=0.8)
        start = seconds(index * interval * rng.uniform(0.95, 1.05))
        out[start : start + len(knock)] += knock * rng.uniform(0.7, 1.0)
    return out


def lever(rng, duration, material="metal", size=1.0, clunk=True):
    """A lever thrown: a short grind of its pivot, then the clunk of its stop."""
    out = np.zeros(seconds(duration + 0.6))
    turn = creak(rng, duration, np.linspace(90, 50, seconds(duration)), material, size, 0.4)
    turn = turn / (np.max(np.abs(turn)) + 1e-12) * 0.5
    out[: len(turn)] += turn
    rub = slide(rng, material, duration, None, size, roughness=0.3)
    out[: len(rub)] += 0.3 * rub / (np.max(np.abs(rub)) + 1e-12)
    if clunk:
        stop = strike(rng, material, size * 1.3, 0.6, duration=0.5, noise=0.5)
        start = seconds(duration * 0.95)
        out[start : start + len(stop)] += stop[: len(out) - start]
    return out


def motor(rng, duration, pitch=60, roughness=0.3):
    """An electric or clockwork motor: a hum of harmonics with a little wobble."""
    wobble = 1 + 0.01 * smooth_noise(rng, duration, 4, -1, 1)
    phase = 2 * np.pi * np.cumsum(pitch * wobble) / RATE
    hum = sum(np.sin(k * phase) / k for k in range(1, 8))
    grit = bandpass(white(rng, duration), 800, 4000, 1) * roughness * (0.6 + 0.4 * np.sin(phase))
    return hum / (np.max(np.abs(hum)) + 1e-12) + grit * 0.3


def buzz(rng, duration, mains=50):
    """An electric arc buzzing: a rasping mains hum, with crackles where it sparks."""
    t = np.arange(seconds(duration)) / RATE
    phase = 2 * np.pi * mains * t
    raw = np.sign(np.sin(phase)) * np.abs(np.sin(phase)) ** 0.3
    rasp = bandpass(raw, 100, 6000, 1)
    sparks = np.zeros(len(t))
    count = int(duration * 150)
    sparks[rng.integers(0, len(t), count)] = rng.uniform(-1, 1, count)
    sparks = highpass(sparks, 2000, 2)
    level = smooth_noise(rng, duration, 12, 0.6, 1.0)
    return (rasp / (np.max(np.abs(rasp)) + 1e-12) + sparks / (np.max(np.abs(sparks)) + 1e-12) * 0.6) * level


def chuff(rng, duration, tempo, brightness=1.0):
    """A steam engine's exhaust: a puff of steam at each stroke."""
    out = np.zeros(seconds(duration))
    moment = 0.0
    while moment < duration:
        puff_length = min(0.6 / tempo, duration - moment)
        if puff_length < 0.02:
            break
        t = np.arange(seconds(puff_length)) / RATE
        puff = bandpass(white(rng, puff_length), 600 * brightness, 7000, 1) * np.exp(-t / (puff_length / 3))
        start = seconds(moment)
        end = min(len(out), start + len(puff))
        out[start:end] += puff[: end - start] * rng.uniform(0.6, 1.0)
        moment += 1 / tempo
    return out


def projector(rng, duration, speed):
    """A film projector running: the shutter's clatter, the motor and a squeaking spool, all
    following the motor's `speed` curve as it runs up and down."""
    clatter = teeth(rng, duration, 24, "metal", 0.25, 0.8, speed, variety=2)
    hum = motor(rng, duration, 110, 0.4) * speed
    spool = creak(rng, duration, 7 * speed, "metal", 0.5, 0.2)
    return sum(
        part / (np.max(np.abs(part)) + 1e-12) * gain
        for part, gain in ((clatter, 0.8), (hum, 0.2), (spool, 0.1))
    )


def crackle(rng, duration, density=30):
    """An old record's surface: ticks and a soft hiss."""
    length = seconds(duration)
    ticks = np.zeros(length)
    count = int(duration * density)
    ticks[rng.integers(0, length, count)] = rng.standard_normal(count) * rng.uniform(0.1, 1, count) ** 3
    ticks = bandpass(ticks, 800, 7000, 1)
    hiss = bandpass(pink(rng, duration), 1500, 6000, 1) * 0.02
    return ticks / (np.max(np.abs(ticks)) + 1e-12) + hiss
