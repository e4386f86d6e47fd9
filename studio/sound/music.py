"""The five soundtracks, written as scores and played through a General MIDI soundfont.

All five grow from one motif (see score.MOTIF), each in its own key and colour: the house's main
theme wistful on piano and strings in D minor; the puzzle theme sparse on celesta and pizzicato in
A minor; the island open-air on flute and guitar in G major; the acropolis modal on harp and choir
in D dorian; the lab submerged in low pads and glass in A minor. Each has a contrasting middle and
comes round to its start without a gap: it is rendered with its ringing tail, which is then laid
over its opening, where that tail would sound when the piece loops."""

import pathlib
import subprocess

import numpy as np

from kit.core import RATE
from kit.master import fold_tail
from kit.mp3 import read_wav
from score import Key, Piece, arc, line, motif

SOUNDFONT = pathlib.Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TAIL_SECONDS = 7.0

# General MIDI programs (counted from 0).
PIANO, CELESTA, VIBRAPHONE, GUITAR, CONTRABASS, STRINGS, SLOW_STRINGS, PIZZICATO, HARP = (
    0,
    8,
    11,
    24,
    43,
    48,
    49,
    45,
    46,
)
CHOIR, OOHS, FLUTE, WARM_PAD, HALO_PAD, SWEEP_PAD, CRYSTAL, CELLO = 52, 53, 73, 89, 94, 95, 98, 42


def melody(piece, name, start, notes, low, high, phrase=None):
    """Play written notes (beat offset, length, pitch) from `start` with a phrase-long swell."""
    phrase = phrase or (max(beat + length for beat, length, _ in notes))
    for beat, length, pitch in notes:
        piece.note(name, start + beat, length, pitch, arc(beat, phrase, low, high), looseness=0.015)


def held(piece, name, start, length, pitches, velocity):
    for pitch in pitches:
        piece.note(name, start, length, pitch, velocity, looseness=0.02)


# The main theme: D minor, piano and strings, wistful.


def main_theme():
    key = Key(50, "aeolian")  # D3
    piece = Piece(70, 4, seed=101)
    piece.track("piano", PIANO, 0, volume=110, pan=58, reverb=70)
    piece.track("strings", SLOW_STRINGS, 1, volume=64, pan=72, reverb=90, chorus=20)
    piece.track("cello", CELLO, 2, volume=70, pan=50, reverb=80)
    # Bars by chord degree; "V" is the raised dominant of the minor key.
    verse = [0, 5, 3, "V", 0, 5, 2, "V"]
    middle = [2, 6, 5, 2, 3, 5, 6, "V"]
    ending = [0, 5, 3, "V", 0, 5, 3, "V"]
    form = verse + verse + middle + ending
    phrase_a = [
        motif(key, 7, 0),
        line(key, 1, [(0, 2, 2), (2, 1, 1), (3, 1, 0)]),
        motif(key, 3, 1),
        line(key, 1, [(0, 2, 1), (2, 2, 4)]),
        motif(key, 2, 1),
        line(key, 1, [(0, 1.5, 4), (1.5, 0.5, 3), (2, 2, 2)]),
        line(key, 1, [(0, 1, 4), (1, 1, 6), (2, 1, 5), (3, 1, 4)]),
        line(key, 1, [(0, 3, 1), (3, 1, -3)]),
    ]
    phrase_b = [
        motif(key, 2, 1),
        line(key, 1, [(0, 2, 6), (2, 2, 4)]),
        motif(key, 5, 1),
        line(key, 1, [(0, 3, 9), (3, 1, 8)]),
        line(key, 1, [(0, 2, 7), (2, 1, 6), (3, 1, 5)]),
        line(key, 1, [(0, 4, 7)]),
        motif(key, 6, 1, inverted=True),
        line(key, 1, [(0, 2, 8), (2, 2, 4)]),
    ]
    phrase_end = phrase_a[:4] + [
        motif(key, 0, 1),
        line(key, 1, [(0, 4, 2)]),
        line(key, 1, [(0, 2, 3), (2, 2, 1)]),
        line(key, 1, [(0, 4, 1)]),
    ]
    sections = [
        (phrase_a, "piano", 62, 80),
        (phrase_a, "strings", 50, 70),
        (phrase_b, "piano", 66, 86),
        (phrase_end, "piano", 56, 74),
    ]
    for section, (phrase, player, low, high) in enumerate(sections):
        for bar, notes in enumerate(phrase):
            beat = (section * 8 + bar) * 4
            shifted = [(b, length, pitch + 12) for b, length, pitch in notes]
            melody(
                piece,
                player,
                beat,
                shifted,
                arc(bar % 4, 4, low, high) - 6,
                arc(bar % 4, 4, low, high) + 4,
                4,
            )
            if player == "strings":
                piece.swell("strings", beat, 4, 62, 88, 0.6)
    for bar, degree in enumerate(form):
        beat = bar * 4
        section = bar // 8
        chord = key.chord(4, 0, 3, raise_third=True) if degree == "V" else key.chord(degree, 0)
        root = chord[0] - 12
        softness = [0, 4, 8, -6][section]
        piece.control("piano", beat + 0.02, 64, 127)
        piece.control("piano", beat + 3.95, 64, 0)
        piece.note("piano", beat, 3.9, root, 50 + softness)
        if section == 2:
            # The middle lifts: the left hand climbs through two octaves instead of turning back.
            rising = [
                chord[2] - 12,
                chord[0],
                chord[1],
                chord[2],
                chord[0] + 12,
                chord[1] + 12,
                chord[2] + 12,
            ]
            pattern, spacing = rising, 3.5 / 7
        elif section == 3:
            # The close thins out to a chord on the third beat, so the loop comes round quietly.
            pattern, spacing = [chord[1], chord[2], chord[0] + 12], 0.0
        else:
            pattern, spacing = [chord[2] - 12, chord[1], chord[2], chord[0] + 12, chord[2], chord[1]], 0.5
        for index, pitch in enumerate(pattern):
            start = beat + 0.5 + index * spacing if spacing else beat + 2.0 + index * 0.03
            velocity = 38 + softness + (6 if index == 3 else 0)
            piece.note("piano", start, 0.5 if spacing else 1.8, pitch, velocity)
        if section in (1, 2):
            held(
                piece,
                "strings" if section == 2 else "cello",
                beat,
                4.0,
                chord if section == 2 else [root],
                44,
            )
            piece.swell("strings" if section == 2 else "cello", beat, 4, 50, 80)
    return piece, len(form) * 4


# The puzzle theme: A minor, celesta and pizzicato, sparse.


def puzzle_theme():
    key = Key(57, "aeolian")  # A3
    piece = Piece(76, 3, seed=202)
    piece.track("celesta", CELESTA, 0, volume=96, pan=70, reverb=95)
    piece.track("pizzicato", PIZZICATO, 1, volume=100, pan=50, reverb=70)
    piece.track("air", SLOW_STRINGS, 2, volume=50, pan=64, reverb=100)
    verse = [0, 3, 6, 2, 5, 3, 4, 0] * 2
    middle = [2, 5, 3, 4, 2, 5, 6, 4] * 2
    form = verse + middle + verse[:8] + [5, 3, 6, 2, 5, 3, 4, 4]
    calls = [
        (0, motif(key, 7, 0)),
        (4, line(key, 1, [(0, 1, 4), (1, 2, 2)])),
        (8, motif(key, 3, 1)),
        (12, line(key, 1, [(0, 1, 1), (1, 1, 2), (2, 3, 0)])),
    ]
    middle_calls = [
        (0, motif(key, 2, 1, scale=1.5)),
        (6, line(key, 1, [(0, 3, 6), (3, 3, 4)])),
        (12, motif(key, 5, 1, inverted=True)),
        (18, line(key, 1, [(0, 2, 8), (2, 4, 7)])),
    ]
    for start_bar, calls_here, low, high in [
        (0, calls, 56, 74),
        (8, calls, 60, 78),
        (16, middle_calls, 62, 82),
        (24, middle_calls, 58, 76),
        (32, calls, 54, 72),
    ]:
        for offset, notes in calls_here:
            beat = start_bar * 3 + offset * (1.0 if calls_here is calls else 1.0)
            notes = [(b, length, pitch + 12 if pitch < 81 else pitch) for b, length, pitch in notes]
            melody(piece, "celesta", beat, notes, low, high)
            if start_bar in (8, 24):
                # An echo of the phrase's last notes, higher and softer.
                tail = [(b - notes[-2][0] + 3, length, pitch + 12) for b, length, pitch in notes[-2:]]
                melody(piece, "celesta", beat, tail, low - 20, low - 14)
    for bar, degree in enumerate(form):
        beat = bar * 3
        chord = key.chord(degree, 0)
        section = bar // 16
        piece.note("pizzicato", beat, 1.0, chord[0] - 12, 64 - 4 * (bar % 2))
        if piece.rng.uniform() < 0.75:
            piece.note("pizzicato", beat + 1, 0.8, chord[1], 44)
        if piece.rng.uniform() < 0.6:
            piece.note("pizzicato", beat + 2, 0.8, chord[2], 42)
        if section == 1 and bar % 2 == 0:
            held(piece, "air", beat, 6.0, [chord[0], chord[2]], 40)
            piece.swell("air", beat, 6, 40, 80)
    return piece, len(form) * 3


# The island theme: G major, flute and guitar, open air.


def island_theme():
    key = Key(55, "ionian")  # G3
    piece = Piece(92, 4, seed=303)
    piece.track("flute", FLUTE, 0, volume=92, pan=74, reverb=80)
    piece.track("guitar", GUITAR, 1, volume=110, pan=52, reverb=55)
    piece.track("strings", STRINGS, 2, volume=60, pan=64, reverb=90)
    verse = [0, 3, 0, 4, 0, 3, 5, 4]
    middle = [5, 3, 0, 4, 5, 3, 1, 4]
    bright = [3, 0, 3, 4, 3, 0, 1, 4]
    form = verse + verse + middle + bright + verse
    tune = [
        motif(key, 0, 1),
        line(key, 1, [(0, 2, 5), (2, 2, 4)]),
        motif(key, 2, 1),
        line(key, 1, [(0, 3, 4), (3, 1, 6)]),
        motif(key, 4, 1, inverted=True),
        line(key, 1, [(0, 1, 0), (1, 1, 1), (2, 2, 2)]),
        line(key, 1, [(0, 1.5, 5), (1.5, 0.5, 4), (2, 2, 2)]),
        line(key, 1, [(0, 4, 1)]),
    ]
    answer = [
        motif(key, 5, 1),
        line(key, 1, [(0, 2, 7), (2, 2, 5)]),
        motif(key, 4, 1),
        line(key, 1, [(0, 3, 6), (3, 1, 4)]),
        motif(key, 5, 1, scale=0.5, last=2.5),
        line(key, 1, [(0, 2, 3), (2, 2, 5)]),
        line(key, 1, [(0, 2, 8), (2, 2, 6)]),
        line(key, 1, [(0, 4, 4)]),
    ]
    soaring = [
        motif(key, 3, 1, scale=2.0)[:3],
        motif(key, 3, 1, scale=2.0)[3:],
        line(key, 1, [(0, 4, 7)]),
        line(key, 1, [(0, 2, 6), (2, 2, 8)]),
        motif(key, 7, 1, scale=2.0)[:3],
        motif(key, 7, 1, scale=2.0)[3:],
        line(key, 1, [(0, 2, 8), (2, 2, 6)]),
        line(key, 1, [(0, 4, 4)]),
    ]
    soaring = [[(b - notes[0][0], length, pitch) for b, length, pitch in notes] for notes in soaring]
    for section, phrase in enumerate([tune, tune, answer, soaring, tune]):
        low, high = [(58, 76), (62, 82), (60, 80), (64, 86), (54, 72)][section]
        for bar, notes in enumerate(phrase):
            if section == 1 and bar % 2 == 1:
                notes = [(b, length, pitch + 12 if b >= 2 else pitch) for b, length, pitch in notes]
            melody(
                piece,
                "flute",
                (section * 8 + bar) * 4,
                notes,
                arc(bar % 4, 4, low, high) - 5,
                arc(bar % 4, 4, low, high) + 5,
                4,
            )
    for bar, degree in enumerate(form):
        beat = bar * 4
        chord = key.chord(degree, 0)
        section = bar // 8
        if section == 3:
            # The bright section strums: each chord swept across the strings, on a dance-like rhythm.
            voicing = [chord[0] - 12, chord[2] - 12, chord[0], chord[1], chord[2]]
            for strum, accent in [(0, 10), (1.5, 0), (2, 4), (3, 0), (3.5, 2)]:
                for index, pitch in enumerate(voicing):
                    piece.note("guitar", beat + strum + index * 0.025, 1.0, pitch, 42 + accent)
        else:
            order = [
                chord[0] - 12,
                chord[2] - 12,
                chord[0],
                chord[1],
                chord[2],
                chord[1],
                chord[0],
                chord[2] - 12,
            ]
            for index, pitch in enumerate(order):
                accent = 8 if index in (0, 4) else 0
                piece.note("guitar", beat + index * 0.5, 1.2, pitch, 46 + accent)
        if section in (2, 3):
            held(piece, "strings", beat, 4.0, [chord[0], chord[1] + 12], 44)
            piece.swell("strings", beat, 4, 40, 84)
    return piece, len(form) * 4


# The acropolis theme: D dorian, harp and choir, modal.


def acropolis_theme():
    key = Key(50, "dorian")  # D3
    piece = Piece(64, 4, seed=404)
    piece.track("harp", HARP, 0, volume=112, pan=56, reverb=90)
    piece.track("choir", CHOIR, 1, volume=80, pan=72, reverb=110)
    piece.track("voice", OOHS, 2, volume=86, pan=64, reverb=110)
    verse = [0, 3, 0, 6, 0, 3, 4, 0]
    middle = [2, 6, 3, 0, 2, 6, 1, 4]
    coda = [0, 3, 6, 0]
    form = verse + middle + verse + coda
    harp_tune = [
        motif(key, 7, 0),
        line(key, 1, [(0, 2, 3), (2, 2, 2)]),
        motif(key, 0, 1, inverted=True),
        line(key, 1, [(0, 4, -1)]),
        motif(key, 2, 1),
        line(key, 1, [(0, 2, 5), (2, 2, 3)]),
        line(key, 1, [(0, 1, 4), (1, 1, 5), (2, 2, 1)]),
        line(key, 1, [(0, 4, 0)]),
    ]
    sung = [
        motif(key, 2, 1, scale=2.0)[:3],
        motif(key, 2, 1, scale=2.0)[3:],
        line(key, 1, [(0, 4, 3)]),
        line(key, 1, [(0, 2, 2), (2, 2, 0)]),
        motif(key, 4, 1, scale=2.0)[:3],
        motif(key, 4, 1, scale=2.0)[3:],
        line(key, 1, [(0, 4, 5)]),
        line(key, 1, [(0, 4, 4)]),
    ]
    sung = [[(b - notes[0][0], length, pitch) for b, length, pitch in notes] for notes in sung]
    for start_bar, phrase, player, low, high in [
        (0, harp_tune, "harp", 62, 82),
        (8, sung, "voice", 54, 76),
        (16, harp_tune, "harp", 58, 78),
    ]:
        for bar, notes in enumerate(phrase):
            shifted = [(b, length, pitch + (12 if player == "harp" else 0)) for b, length, pitch in notes]
            melody(
                piece,
                player,
                (start_bar + bar) * 4,
                shifted,
                arc(bar % 4, 4, low, high) - 5,
                arc(bar % 4, 4, low, high) + 5,
                4,
            )
    melody(
        piece,
        "harp",
        24 * 4,
        [(b, length, pitch + 12) for b, length, pitch in motif(key, 7, 0, last=2.5)],
        50,
        64,
    )
    for bar, degree in enumerate(form):
        beat = bar * 4
        chord = key.chord(degree, 0)
        rising = [chord[0] - 12, chord[2] - 12, chord[0], chord[1], chord[2], chord[0] + 12]
        for index, pitch in enumerate(rising):
            piece.note("harp", beat + index * 0.333, 3.0, pitch, 40 + 3 * index)
        falling = [chord[2], chord[1], chord[0]]
        for index, pitch in enumerate(falling):
            piece.note("harp", beat + 2.5 + index * 0.5, 1.5, pitch, 36)
        if bar % 2 == 0:
            held(
                piece,
                "choir",
                beat,
                8.0,
                [chord[0], chord[1], chord[2] + 12 if bar // 8 == 1 else chord[2]],
                48 if bar // 8 == 1 else 40,
            )
            piece.swell("choir", beat, 8, 50, 96 if bar // 8 == 1 else 80)
    return piece, len(form) * 4


# The lab theme: A minor, low pads and glass, submerged.


def lab_theme():
    key = Key(45, "aeolian")  # A2
    piece = Piece(58, 4, seed=505)
    piece.track("pad", WARM_PAD, 0, volume=92, pan=64, reverb=100, chorus=50)
    piece.track("halo", HALO_PAD, 1, volume=56, pan=64, reverb=110, chorus=60)
    piece.track("glass", CRYSTAL, 2, volume=78, pan=70, reverb=110)
    piece.track("vibes", VIBRAPHONE, 3, volume=70, pan=54, reverb=110)
    piece.track("bass", CONTRABASS, 4, volume=80, pan=60, reverb=70)
    verse = [0, 0, 5, 5, 3, 3, 4, 4]
    middle = [5, 5, 2, 2, 6, 6, 3, 3]
    form = verse + middle + verse + [5, 5, 4, 4]
    glass_calls = [
        (0, motif(key, 7, 1, scale=2.0)),
        (8, line(key, 2, [(0, 2, 2), (2, 4, 0)])),
        (16, motif(key, 3, 2, scale=2.0)),
        (24, line(key, 2, [(0, 3, 1), (3, 5, -1)])),
    ]
    vibes_calls = [
        (0, motif(key, 2, 2, scale=1.5)),
        (8, line(key, 2, [(0, 4, 4), (4, 2, 3)])),
        (16, motif(key, 5, 2, scale=1.5, inverted=True)),
        (24, line(key, 2, [(0, 6, 2)])),
    ]
    for start_bar, calls, player, low, high in [
        (0, glass_calls, "glass", 46, 64),
        (8, vibes_calls, "vibes", 44, 62),
        (16, glass_calls, "glass", 42, 60),
        (24, vibes_calls[:2], "vibes", 40, 54),
    ]:
        for offset, notes in calls:
            melody(piece, player, start_bar * 4 + offset, notes, low, high)
    for bar, degree in enumerate(form):
        beat = bar * 4
        chord = key.chord(degree, 1, 4)
        if bar % 2 == 0:
            held(piece, "pad", beat, 8.0, chord[:3] if bar // 8 != 1 else chord, 50)
            piece.swell("pad", beat, 8, 76, 100, 0.45)
            piece.note("bass", beat, 7.5, chord[0] - 12, 46)
            if bar // 8 in (1, 2):
                held(piece, "halo", beat, 8.0, [chord[2] + 12], 40)
                piece.swell("halo", beat, 8, 30, 90, 0.6)
    return piece, len(form) * 4


PIECES = {
    name: dict(kind="music", loop=None, stereo=True, bitrate=128, compose=compose)
    for name, compose in [
        ("main", main_theme),
        ("puzzle", puzzle_theme),
        ("island", island_theme),
        ("acropolis", acropolis_theme),
        ("lab", lab_theme),
    ]
}


def render(name, folder):
    """Render a soundtrack to a seamless loop at the audio rate: (2, samples)."""
    piece, loop_beats = PIECES[name]["compose"]()
    folder.mkdir(parents=True, exist_ok=True)
    score_path, sound_path = folder / f"{name}.mid", folder / f"{name}.wav"
    tail_beats = TAIL_SECONDS / piece.seconds_per_beat
    piece.midi(loop_beats + tail_beats).save(score_path)
    # A large, soft hall for every piece; the gain keeps the loudest render well below full scale.
    reverb = {"room-size": 0.75, "damp": 0.35, "width": 0.9, "level": 0.8}
    command = ["fluidsynth", "-ni", "-q", "-g", "1.2", "-r", str(RATE)]
    for setting, value in reverb.items():
        command += ["-o", f"synth.reverb.{setting}={value}"]
    command += ["-F", str(sound_path), str(SOUNDFONT), str(score_path)]
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    samples = read_wav(sound_path)
    loop_samples = int(round(loop_beats * piece.seconds_per_beat * RATE))
    looped = fold_tail(samples, loop_samples)
    # Centre the waveform: an offset would click where the loop starts again.
    return looped - np.mean(looped, axis=1, keepdims=True)
