"""MP3 files through the LAME encoder: writing, reading back, and reading the gapless header."""

import os
import pathlib
import struct
import subprocess
import tempfile
import wave

import numpy as np

from .core import RATE


def write_wav(path, samples, rng):
    """16-bit WAV with triangular dither, so that quiet tails fade into noise and not into steps."""
    channels = np.atleast_2d(samples)
    dither = rng.uniform(-0.5, 0.5, channels.shape) + rng.uniform(-0.5, 0.5, channels.shape)
    pcm = np.clip(np.round(channels * 32767 + dither), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels.shape[0])
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.T.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as source:
        count, channels = source.getnframes(), source.getnchannels()
        pcm = np.frombuffer(source.readframes(count), "<i2").reshape(-1, channels).T
    return pcm.astype(float) / 32768


def encode(samples, path, bitrate, rng):
    """Encode at a constant bitrate; LAME writes its header with the encoder delay and padding,
    which the game's decoder uses to drop them, so that a loop plays without a gap."""
    path = pathlib.Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    mode = "m" if np.atleast_2d(samples).shape[0] == 1 else "j"
    with tempfile.TemporaryDirectory() as folder:
        source = pathlib.Path(folder) / "source.wav"
        write_wav(source, samples, rng)
        partial = pathlib.Path(folder) / "out.mp3"
        subprocess.run(
            [
                "lame",
                "--quiet",
                "-q",
                "2",
                "-b",
                str(bitrate),
                "-m",
                mode,
                "--noreplaygain",
                "--resample",
                "44.1",
                str(source),
                str(partial),
            ],
            check=True,
        )
        os.replace(partial, path)


def decode(path):
    with tempfile.TemporaryDirectory() as folder:
        target = pathlib.Path(folder) / "decoded.wav"
        subprocess.run(["lame", "--quiet", "--decode", str(path), str(target)], check=True)
        return read_wav(target)


def gapless_header(path):
    """The encoder delay and padding (in samples) of the file's LAME header, or None without one."""
    data = pathlib.Path(path).read_bytes()[:4096]
    start = 0
    if data[:3] == b"ID3":
        size = data[6] << 21 | data[7] << 14 | data[8] << 7 | data[9]
        start = 10 + size
        data = pathlib.Path(path).read_bytes()[start : start + 4096]
    if len(data) < 4 or data[0] != 0xFF or data[1] & 0xE0 != 0xE0:
        return None
    version_bits = (data[1] >> 3) & 3
    mono = (data[3] >> 6) == 3
    if version_bits == 3:
        side = 17 if mono else 32
    else:
        side = 9 if mono else 17
    offset = 4 + side + (0 if data[1] & 1 else 2)
    if data[offset : offset + 4] not in (b"Xing", b"Info"):
        return None
    flags = struct.unpack(">I", data[offset + 4 : offset + 8])[0]
    position = (
        offset + 8 + 4 * bool(flags & 1) + 4 * bool(flags & 2) + 100 * bool(flags & 4) + 4 * bool(flags & 8)
    )
    if data[position : position + 4] != b"LAME":
        return None
    packed = data[position + 21 : position + 24]
    delay = packed[0] << 4 | packed[1] >> 4
    padding = (packed[1] & 0x0F) << 8 | packed[2]
    return delay, padding
