"""Signals, envelopes, noise and filters that every model of the kit shares."""

import numpy as np
from scipy import signal

RATE = 44100


def seconds(duration):
    """Sample count of a duration in seconds."""
    return max(1, int(round(duration * RATE)))


def times(duration):
    return np.arange(seconds(duration)) / RATE


def silence(duration):
    return np.zeros(seconds(duration))


def place(canvas, sound, at, gain=1.0):
    """Mix a sound into a longer canvas at a time in seconds, growing the canvas if needed."""
    start = int(round(at * RATE))
    end = start + len(sound)
    if end > len(canvas):
        canvas = np.concatenate([canvas, np.zeros(end - len(canvas))])
    canvas[start:end] += gain * sound
    return canvas


def mix(*sounds):
    """Sum sounds of different lengths, all starting together."""
    length = max(len(sound) for sound in sounds)
    out = np.zeros(length)
    for sound in sounds:
        out[: len(sound)] += sound
    return out


def white(rng, duration):
    return rng.standard_normal(seconds(duration))


def pink(rng, duration):
    """Noise falling 3 dB an octave, the colour of most natural rustle."""
    count = seconds(duration)
    spectrum = np.fft.rfft(rng.standard_normal(count))
    frequencies = np.fft.rfftfreq(count, 1 / RATE)
    spectrum[1:] /= np.sqrt(frequencies[1:])
    spectrum[0] = 0
    out = np.fft.irfft(spectrum, count)
    return out / (np.std(out) + 1e-12)


def brown(rng, duration):
    """Noise falling 6 dB an octave: rumble and distant surf."""
    out = np.cumsum(rng.standard_normal(seconds(duration)))
    out = highpass(out, 20)
    return out / (np.std(out) + 1e-12)


def _sos(kind, frequency, order=2):
    nyquist = RATE / 2
    if np.ndim(frequency):
        frequency = [min(max(f, 10), nyquist * 0.98) for f in frequency]
    else:
        frequency = min(max(frequency, 10), nyquist * 0.98)
    return signal.butter(order, frequency, btype=kind, fs=RATE, output="sos")


def lowpass(x, frequency, order=2):
    return signal.sosfilt(_sos("lowpass", frequency, order), x)


def highpass(x, frequency, order=2):
    return signal.sosfilt(_sos("highpass", frequency, order), x)


def bandpass(x, low, high, order=2):
    return signal.sosfilt(_sos("bandpass", [low, high], order), x)


def resonator(x, frequency, bandwidth):
    """A two-pole resonance: a body that rings at one frequency."""
    radius = np.exp(-np.pi * bandwidth / RATE)
    theta = 2 * np.pi * frequency / RATE
    a = [1, -2 * radius * np.cos(theta), radius * radius]
    b = [(1 - radius * radius) / 2, 0, -(1 - radius * radius) / 2]
    return signal.lfilter(b, a, x)


def band_sweep(x, centres, width_octaves=1.0, frame=1024):
    """Pass a band of x whose centre follows a per-sample curve: wind, whooshes, surf.

    Done frame by frame in the frequency domain, with a smooth band, so that the curve may move
    freely without the filter ringing."""
    hop = frame // 4
    window = np.hanning(frame)
    padded = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    centres = np.concatenate(
        [np.full(frame, centres[0]), np.asarray(centres, float), np.full(frame, centres[-1])]
    )
    frequencies = np.fft.rfftfreq(frame, 1 / RATE)
    octaves = np.log2(np.maximum(frequencies, 1.0))
    out = np.zeros(len(padded) + frame)
    for start in range(0, len(padded) - frame, hop):
        spectrum = np.fft.rfft(padded[start : start + frame] * window)
        centre = np.log2(max(centres[start + frame // 2], 20.0))
        gain = np.exp(-0.5 * ((octaves - centre) / (width_octaves / 2)) ** 2)
        out[start : start + frame] += np.fft.irfft(spectrum * gain, frame) * window
    out = out[frame : frame + len(x)]
    return out / 1.5


def envelope(duration, attack, release, curve=4.0):
    """Rise over the attack, hold, and fall exponentially over the release."""
    t = times(duration)
    rise = np.clip(t / max(attack, 1e-4), 0, 1)
    fall_from = max(duration - release, attack)
    fall = np.clip((duration - t) / max(release, 1e-4), 0, 1)
    fall = np.where(t < fall_from, 1.0, (np.exp(curve * fall) - 1) / (np.exp(curve) - 1))
    return rise * fall


def decay(duration, time_constant):
    return np.exp(-times(duration) / time_constant)


def curve(duration, points):
    """A piecewise-linear curve through (time, value) points, sampled at the audio rate."""
    t = times(duration)
    xs, ys = zip(*points)
    return np.interp(t, xs, ys)


def smooth_noise(rng, duration, rate, low=0.0, high=1.0):
    """A slowly wandering value between low and high, changing about `rate` times a second."""
    count = max(4, int(duration * rate) + 4)
    points = rng.uniform(low, high, count)
    t = np.linspace(0, duration, count)
    out = np.interp(times(duration), t, points)
    return lowpass(out - out.mean(), max(rate, 0.5), 1) + out.mean()


def fade(x, fade_in=0.002, fade_out=0.01):
    """Taper both ends so that a sound never starts or stops with a click."""
    x = x.copy()
    n_in, n_out = min(seconds(fade_in), len(x) // 2), min(seconds(fade_out), len(x) // 2)
    if n_in:
        x[:n_in] *= np.sin(np.linspace(0, np.pi / 2, n_in)) ** 2
    if n_out:
        x[-n_out:] *= np.cos(np.linspace(0, np.pi / 2, n_out)) ** 2
    return x


def trim_tail(x, threshold_db=-70):
    """Cut the inaudible end of a decaying sound."""
    peak = np.max(np.abs(x)) + 1e-12
    above = np.nonzero(np.abs(x) > peak * 10 ** (threshold_db / 20))[0]
    return x[: above[-1] + 1] if len(above) else x


def normal(x):
    return x / (np.max(np.abs(x)) + 1e-12)


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def pan(x, position):
    """Mono to stereo with constant power; position from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.stack([x * np.cos(angle), x * np.sin(angle)])


def to_stereo(x):
    return x if x.ndim == 2 else np.stack([x, x])


def resample_speed(x, factor):
    """Play a sound `factor` times faster (pitch rises with it), as a tape would."""
    positions = np.arange(0, len(x) - 1, factor)
    return np.interp(positions, np.arange(len(x)), x)
