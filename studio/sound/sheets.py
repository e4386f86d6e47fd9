"""Spectrogram contact sheets: every file on a few pictures, to look over the whole set at once."""

import numpy as np
from PIL import Image, ImageDraw

from kit.core import RATE

TILE_WIDTH, TILE_HEIGHT, LABEL = 300, 110, 26
COLUMNS, ROWS = 4, 8


def _colour(level):
    """Dark blue through orange to white, from -90 dB to 0 dB."""
    level = np.clip((level + 90) / 90, 0, 1)
    red = np.clip(level * 2.2 - 0.4, 0, 1)
    green = np.clip(level * 2.0 - 0.9, 0, 1)
    blue = np.clip(0.35 + level * 0.8 - np.clip(level * 2 - 1, 0, 1) * 0.6, 0, 1)
    blue = np.where(level > 0.9, level, blue)
    return (np.stack([red, green, blue], axis=-1) * 255).astype(np.uint8)


def spectrogram(samples, width=TILE_WIDTH, height=TILE_HEIGHT):
    mono = np.atleast_2d(samples).mean(axis=0)
    frame = 1024
    hop = max(1, (len(mono) - frame) // width) if len(mono) > frame else 1
    mono = np.pad(mono, (0, frame + hop * width))
    columns = []
    window = np.hanning(frame)
    for index in range(width):
        spectrum = np.abs(np.fft.rfft(mono[index * hop : index * hop + frame] * window))
        columns.append(20 * np.log10(spectrum / (frame / 4) + 1e-9))
    image = np.array(columns).T  # frequency by time
    # A log frequency axis from 40 Hz to 20 kHz.
    frequencies = np.fft.rfftfreq(frame, 1 / RATE)
    rows = np.geomspace(40, 20000, height)[::-1]
    indices = np.clip(np.searchsorted(frequencies, rows), 0, len(frequencies) - 1)
    return _colour(image[indices])


def write(entries, folder, title):
    """entries: (name, samples, caption, ok). Writes as many sheets as needed; returns their paths."""
    folder.mkdir(parents=True, exist_ok=True)
    per_sheet = COLUMNS * ROWS
    paths = []
    for sheet_index in range(0, len(entries), per_sheet):
        chunk = entries[sheet_index : sheet_index + per_sheet]
        rows = (len(chunk) + COLUMNS - 1) // COLUMNS
        sheet = Image.new("RGB", (COLUMNS * TILE_WIDTH, rows * (TILE_HEIGHT + LABEL)), (24, 24, 28))
        draw = ImageDraw.Draw(sheet)
        for index, (name, samples, caption, ok) in enumerate(chunk):
            x = (index % COLUMNS) * TILE_WIDTH
            y = (index // COLUMNS) * (TILE_HEIGHT + LABEL)
            tile = Image.fromarray(spectrogram(samples, TILE_WIDTH - 4, TILE_HEIGHT))
            sheet.paste(tile, (x + 2, y + LABEL))
            colour = (220, 220, 220) if ok else (255, 90, 90)
            draw.text((x + 4, y + 1), name, fill=colour)
            draw.text((x + 4, y + 13), caption, fill=(160, 160, 170))
        path = folder / f"{title}_{sheet_index // per_sheet + 1}.png"
        sheet.save(path)
        paths.append(path)
    return paths
