"""Writing music as code: modes and chords by scale degree, phrases that breathe, and MIDI out.

A piece is a list of bars, each with a chord given by its scale degree, so that one progression
reads the same in any mode. Players turn chords into parts (broken chords, arpeggios, held chords),
and the melody is written out note by note from the shared motif and its answers. Velocities and
timing are shaped by phrase and jittered a little, so that nothing sounds machine-flat."""

import mido
import numpy as np

MODES = {
    "ionian": [0, 2, 4, 5, 7, 9, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "aeolian": [0, 2, 3, 5, 7, 8, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
}

# The motif that every soundtrack shares, as scale steps from its first note and lengths in beats:
# up three steps, a leap to the fifth, and a fall back to the fourth, left open.
MOTIF = [(0, 0.5), (1, 0.5), (2, 0.5), (4, 1.0), (3, 1.5)]

TICKS = 480


class Key:
    """A tonic (MIDI note of its lowest octave used) and a mode; degrees count from 0."""

    def __init__(self, tonic, mode):
        self.tonic, self.steps = tonic, MODES[mode]

    def pitch(self, degree, octave=0):
        return self.tonic + 12 * (octave + degree // 7) + self.steps[degree % 7]

    def chord(self, degree, octave=0, size=3, raise_third=False):
        notes = [self.pitch(degree + 2 * index, octave) for index in range(size)]
        if raise_third:
            notes[1] += 1
        return notes


class Piece:
    def __init__(self, tempo, beats_per_bar, seed):
        self.tempo, self.beats_per_bar = tempo, beats_per_bar
        self.rng = np.random.default_rng(seed)
        self.tracks = {}
        self.events = []  # (beat, track, kind, data)

    def track(self, name, program, channel, volume=100, pan=64, reverb=60, chorus=0):
        self.tracks[name] = dict(
            program=program, channel=channel, volume=volume, pan=pan, reverb=reverb, chorus=chorus
        )

    @property
    def seconds_per_beat(self):
        return 60.0 / self.tempo

    def note(self, name, beat, length, pitch, velocity, looseness=0.012):
        """A note, placed a few milliseconds early or late as a player would."""
        shift = self.rng.normal(0, looseness) / self.seconds_per_beat
        velocity = int(np.clip(velocity + self.rng.normal(0, 4), 12, 118))
        start = max(0.0, beat + shift)
        self.events.append((start, name, "on", (pitch, velocity)))
        self.events.append((start + max(length * 0.97, 0.05), name, "off", (pitch, 0)))

    def control(self, name, beat, controller, value):
        self.events.append((beat, name, "cc", (controller, int(np.clip(value, 0, 127)))))

    def swell(self, name, start, length, low, high, peak=0.5, controller=11):
        """An expression swell: up to `high` at `peak` of the way through, back down to `low`."""
        for step in np.arange(0, length, 0.25):
            where = step / length
            shape = where / peak if where < peak else (1 - where) / (1 - peak)
            self.control(name, start + step, controller, low + (high - low) * np.sin(shape * np.pi / 2))

    def midi(self, end_beat):
        """The piece as a MIDI file; a silent event at `end_beat` makes the render run that long."""
        song = mido.MidiFile(ticks_per_beat=TICKS)
        conductor = mido.MidiTrack()
        conductor.append(mido.MetaMessage("set_tempo", tempo=mido.bpm2tempo(self.tempo), time=0))
        song.tracks.append(conductor)
        for name, settings in self.tracks.items():
            channel = settings["channel"]
            track = mido.MidiTrack()
            head = [
                mido.Message("program_change", program=settings["program"], channel=channel),
                mido.Message("control_change", control=7, value=settings["volume"], channel=channel),
                mido.Message("control_change", control=10, value=settings["pan"], channel=channel),
                mido.Message("control_change", control=91, value=settings["reverb"], channel=channel),
                mido.Message("control_change", control=93, value=settings["chorus"], channel=channel),
            ]
            for message in head:
                track.append(message.copy(time=0))
            own = sorted(
                (event for event in self.events if event[1] == name),
                key=lambda event: (event[0], event[2] != "off"),
            )
            own.append((end_beat, name, "cc", (11, 0)))
            last = 0
            for beat, _, kind, data in own:
                tick = int(round(beat * TICKS))
                delta, last = tick - last, tick
                if kind == "on":
                    track.append(
                        mido.Message("note_on", note=data[0], velocity=data[1], channel=channel, time=delta)
                    )
                elif kind == "off":
                    track.append(
                        mido.Message("note_off", note=data[0], velocity=0, channel=channel, time=delta)
                    )
                else:
                    track.append(
                        mido.Message(
                            "control_change", control=data[0], value=data[1], channel=channel, time=delta
                        )
                    )
            song.tracks.append(track)
        return song


def arc(position, length, low, high):
    """A phrase's dynamic: rising to two thirds of the way, then falling back."""
    where = position / max(length, 1e-9)
    shape = where / 0.66 if where < 0.66 else (1 - where) / 0.34
    return low + (high - low) * np.clip(shape, 0, 1)


def motif(key, start_degree, octave, scale=1.0, inverted=False, last=None):
    """The shared motif from a scale degree: (beat offset, length, pitch) triples."""
    notes, beat = [], 0.0
    for index, (step, length) in enumerate(MOTIF):
        length *= scale
        if last is not None and index == len(MOTIF) - 1:
            length = last
        degree = start_degree + (-step if inverted else step)
        notes.append((beat, length, key.pitch(degree, octave)))
        beat += MOTIF[index][1] * scale
    return notes


def line(key, octave, pattern):
    """A written-out phrase: (beat offset, length, scale degree) triples to pitches."""
    return [(beat, length, key.pitch(degree, octave)) for beat, length, degree in pattern]
