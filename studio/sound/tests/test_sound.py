"""Tests of the sound studio: the loudness meter, loop folding, the MP3 round trip and the checks
that stand between a faulty render and the game."""

import importlib.machinery
import importlib.util
import pathlib
import sys
import tempfile
import unittest

import numpy as np

STUDIO = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(STUDIO))

from kit.core import RATE, seconds  # noqa: E402
from kit.loudness import integrated  # noqa: E402
from kit.master import CEILING, TARGETS, finish, fold_loop  # noqa: E402
from kit.mp3 import decode, encode, gapless_header  # noqa: E402


def load_render():
    loader = importlib.machinery.SourceFileLoader("render", str(STUDIO / "render"))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader("render", loader))
    loader.exec_module(module)
    return module


def sine(frequency, duration, rate=RATE, level=1.0):
    return level * np.sin(2 * np.pi * frequency * np.arange(int(duration * rate)) / rate)


class LoudnessTest(unittest.TestCase):
    def test_reference_levels(self):
        # The standard's own calibration: a full-scale 997 Hz sine in one channel reads -3.01 LUFS.
        cases = [
            ("full scale, 48 kHz", sine(997, 3, 48000), 48000, -3.01),
            ("full scale, 44.1 kHz", sine(997, 3), RATE, -3.01),
            ("20 dB down", sine(997, 3, level=0.1), RATE, -23.01),
            ("two channels add 3 dB", np.stack([sine(997, 3, level=0.1)] * 2), RATE, -20.0),
            (
                "silence after the tone is gated out",
                np.concatenate([sine(997, 20, level=0.1), np.zeros(RATE * 20)]),
                RATE,
                -23.01,
            ),
            ("shorter than one block", sine(997, 0.2, level=0.1), RATE, -23.01),
        ]
        for label, samples, rate, expected in cases:
            with self.subTest(label):
                self.assertAlmostEqual(integrated(samples, rate), expected, delta=0.05)

    def test_silence_has_no_loudness(self):
        self.assertEqual(integrated(np.zeros(RATE), RATE), -np.inf)


class FinishTest(unittest.TestCase):
    def test_loop_fold_continues_across_the_seam(self):
        # A tone whose period does not divide the loop: cut plainly, its seam would jump.
        render = sine(431.7, 2.3)
        loop = fold_loop(render, seconds(2.0))[0]
        self.assertEqual(len(loop), seconds(2.0))
        largest_step = np.max(np.abs(np.diff(loop)))
        self.assertLessEqual(abs(loop[0] - loop[-1]), largest_step * 1.01)

    def test_finished_sound_meets_its_kind_without_clipping(self):
        # A sharp knock is far too peaky to reach its loudness by gain alone: the limiter must work.
        t = np.arange(seconds(0.4)) / RATE
        knock = np.exp(-t / 0.01) * np.sin(2 * np.pi * 900 * t) * 0.01
        finished = finish(knock, "impact")
        self.assertLessEqual(np.max(np.abs(finished)), CEILING + 1e-9)
        self.assertAlmostEqual(integrated(finished, RATE), TARGETS["impact"], delta=1.0)
        self.assertLess(abs(finished[0]), 1e-4)
        self.assertLess(abs(finished[-1]), 1e-3)


class FileTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.path = pathlib.Path(self.folder.name) / "sound.mp3"
        self.rng = np.random.default_rng(7)

    def tearDown(self):
        self.folder.cleanup()

    def test_round_trip_keeps_the_length_and_writes_the_gapless_header(self):
        for channels, bitrate in [(1, 80), (2, 112)]:
            with self.subTest(channels=channels):
                samples = np.squeeze(self.rng.uniform(-0.3, 0.3, (channels, RATE + 123)))
                encode(samples, self.path, bitrate, self.rng)
                delay, padding = gapless_header(self.path)
                self.assertGreater(delay, 0)
                self.assertEqual(decode(self.path).shape, (channels, RATE + 123))

    def test_file_without_header_is_reported(self):
        self.path.write_bytes(b"\xff\xfb\x90\x00" + bytes(400))
        self.assertIsNone(gapless_header(self.path))

    def test_check_finds_faulty_files(self):
        render = load_render()
        effect = dict(source="effect", kind="action", loop=None)
        loop = dict(source="effect", kind="ambience", loop=2.0)
        noise = self.rng.standard_normal(seconds(2.0))
        bed = np.convolve(noise, np.ones(40) / 40, mode="same")
        cut = bed[: seconds(2.0)].copy()
        cut[-seconds(0.3) :] = 0.0  # a loop that falls silent before coming round
        abrupt = self.rng.uniform(-0.5, 0.5, seconds(1.0))
        cases = [
            (
                "a clean one-shot",
                finish(np.hanning(seconds(1.0)) * noise[: seconds(1.0)], "action"),
                effect,
                [],
            ),
            ("a one-shot that starts abruptly", abrupt / 4, effect, ["click at an end"]),
            (
                "a clipped one-shot",
                np.clip(abrupt * 4, -1, 1) * np.hanning(seconds(1.0)),
                effect,
                ["clipped"],
            ),
            (
                "a seamless loop",
                finish(
                    fold_loop(
                        np.convolve(self.rng.standard_normal(seconds(2.5)), np.ones(40) / 40, mode="same"),
                        seconds(2.0),
                    ),
                    "ambience",
                    loop=True,
                ),
                loop,
                [],
            ),
            ("a loop with a dropout at its seam", finish(cut, "ambience", loop=True), loop, ["seam"]),
        ]
        for label, samples, entry, expected in cases:
            with self.subTest(label):
                encode(samples, self.path, 112, self.rng)
                problems = [
                    problem
                    for problem in render.inspect(self.path, entry)["problems"]
                    if not problem.startswith("loudness")
                ]
                self.assertEqual(len(problems), len(expected), problems)
                for word, problem in zip(expected, problems):
                    self.assertIn(word, problem)


class RecipeTest(unittest.TestCase):
    def test_recipes_are_repeatable_and_variants_differ(self):
        import effects

        def render(name, seed=1):
            return np.atleast_2d(effects.EFFECTS[name]["recipe"](np.random.default_rng(seed)))

        for name in ["tick_3", "footsteps_gravel_2", "place_object_4"]:
            with self.subTest(name):
                self.assertTrue(np.array_equal(render(name), render(name)))
        # Numbered variants are their own sounds, not one sound under another seed.
        first, second = render("footsteps_gravel_1"), render("footsteps_gravel_2")
        self.assertNotEqual(first.shape, second.shape)


if __name__ == "__main__":
    unittest.main()
