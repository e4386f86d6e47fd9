"""Tests of the studio's numpy-only parts: the looping fire, sheets and tiles, the places rectangles, and the
queue's choices.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import json
import pathlib
import sys
import tempfile
import unittest

import numpy as np

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

import scheduler  # noqa: E402
from kit import patterns, places, sheets  # noqa: E402


class FireTest(unittest.TestCase):
    def test_the_loop_has_no_seam(self):
        # A frame one step past the last must equal the first, or the flames jump once a cycle.
        noise = sheets.looping_noise(14, 32, 24, seed=3)
        extended = np.fft.ifftn(np.fft.fftn(noise), s=(14, 32, 24)).real
        self.assertTrue(np.allclose(extended, noise, atol=1e-4))
        frames = sheets.fire_frames(14, 30, 54, seed=3)
        steps = [np.abs(frames[i].astype(int) - frames[(i + 1) % 14]).mean() for i in range(14)]
        self.assertLess(steps[-1], 2.5 * np.median(steps[:-1]), "last-to-first step is a jump")

    def test_flames_stay_inside_the_opening(self):
        opening = np.zeros((54, 30))
        opening[20:, 5:25] = 1
        for frame in sheets.fire_frames(4, 30, 54, seed=1, opening=opening):
            self.assertEqual(frame.shape, (54, 30, 4))
            self.assertEqual(frame[:20, :, 3].max(), 0)
            self.assertEqual(frame[:, :5, 3].max(), 0)
            self.assertGreater(frame[40:, 10:20, 3].mean(), 100, "the fire's heart is shown")


class SheetAndTilesTest(unittest.TestCase):
    def test_frames_lie_in_one_row_and_tiles_cut_row_by_row(self):
        frames = [np.full((4, 3, 4), i, "u1") for i in range(5)]
        row = sheets.sheet(frames)
        self.assertEqual(row.shape, (4, 15, 4))
        self.assertEqual(row[0, 3 * 2, 0], 2)  # frame 3 starts at 2 frame widths
        picture = np.arange(6 * 9).reshape(6, 9)
        pieces = sheets.tiles(picture, 3, 2)
        self.assertEqual(len(pieces), 6)
        self.assertEqual(pieces[4][0, 0], picture[3, 3])  # second row, second column
        self.assertEqual(sheets.tiles(picture, 3, 2, gap=1)[0].shape, (1, 1))


class SkyTest(unittest.TestCase):
    def test_the_cloud_layer_scrolls_its_period_without_a_seam(self):
        layer = patterns.cloud_sky(300, 60, 120, cover=0.5, seed=2)
        self.assertEqual(layer.shape, (60, 300, 3))
        np.testing.assert_allclose(layer[:, :120], layer[:, 120:240])
        # Across the wrap the sky runs on as smoothly as anywhere inside it.
        inside = np.abs(np.diff(layer[:, :120], axis=1)).max()
        self.assertLessEqual(np.abs(layer[:, 119] - layer[:, 120]).max(), inside + 1e-9)

    def test_clouds_are_the_same_at_any_size(self):
        full = patterns.cloud_sky(400, 100, 200, seed=4)
        half = patterns.cloud_sky(200, 50, 100, seed=4)
        self.assertLess(np.abs(full[::2, ::2] - half).mean(), 0.03)


class PlacesTest(unittest.TestCase):
    def test_rectangles_grow_to_whole_pixels_and_stay_on_screen(self):
        cases = [  # rectangle, unit step, expected
            ((11, 7, 30, 33), 2, (10, 6, 30, 34)),
            ((1021, 765, 1023, 767), 2, (1020, 764, 1024, 768)),
            ((5, 5, 6, 6), 4, (4, 4, 8, 8)),
        ]
        for rectangle, step, expected in cases:
            with self.subTest(rectangle=rectangle, step=step):
                snapped = places.Rectangle(rectangle).snapped(step)
                self.assertEqual(snapped, expected)
                self.assertTrue(all(v * 1.5 == int(v * 1.5) for v in snapped) or step != 2)
        self.assertEqual(places.Rectangle.around(-3.2, 10.5, 20.1, 800), (0, 10, 21, 768))
        self.assertEqual(places.unit_step(1.5), 2)
        self.assertEqual(places.unit_step(0.75), 4)

    def test_the_places_file_has_the_contract_shape(self):
        with tempfile.TemporaryDirectory() as folder:
            path = places.write(
                pathlib.Path(folder),
                "house_test",
                {
                    "images/objects/b.png": places.Rectangle((2, 4, 12, 24)),
                    "images/objects/a.jpg": places.Rectangle((0, 0, 2, 2)),
                },
                {"door": places.Rectangle((1, 2, 3, 4))},
            )
            written = json.loads(path.read_text())
        self.assertEqual(path.name, "house_test.json")
        self.assertEqual(list(written), ["pictures", "boxes"])
        self.assertEqual(list(written["pictures"]), ["images/objects/a.jpg", "images/objects/b.png"])
        self.assertEqual(
            written["pictures"]["images/objects/b.png"], {"x": 2, "y": 4, "width": 10, "height": 20}
        )
        self.assertEqual(written["boxes"]["door"], {"x": 1, "y": 2, "width": 2, "height": 2})


class QueueTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        recipe = (
            "from kit.recipe import job\n\n\ndef build():\n    pass\n\n\n"
            "@job\ndef room():\n    pass\n\n\n@job\ndef items():\n    pass\n"
        )
        for name in (
            "house_study",
            "house_study_fireplace",
            "house_office",
            "island_beach",
            "sample_island_kit",
        ):
            (self.folder / f"{name}.py").write_text(recipe)

    def test_words_choose_areas_recipes_and_jobs(self):
        cases = [
            (["house_study:room"], ["house_study:room"]),  # not the fireplace's, though its name begins so
            (["house_study"], ["house_study:room", "house_study:items"]),
            (["house_study_fireplace:room"], ["house_study_fireplace:room"]),
            (
                ["house"],
                [
                    "house_office:room",
                    "house_office:items",
                    "house_study:room",
                    "house_study:items",
                    "house_study_fireplace:room",
                    "house_study_fireplace:items",
                ],
            ),
            (
                ["all"],
                [
                    "house_office:room",
                    "house_office:items",
                    "house_study:room",
                    "house_study:items",
                    "house_study_fireplace:room",
                    "house_study_fireplace:items",
                    "island_beach:room",
                    "island_beach:items",
                ],
            ),  # fmt: skip
            (["house_study", "house_study:room"], ["house_study:room", "house_study:items"]),
            (["sample_island_kit:room"], ["sample_island_kit:room"]),  # a sample runs only when named
        ]
        for words, expected in cases:
            with self.subTest(words=words):
                self.assertEqual([str(job) for job in scheduler.select(words, self.folder)], expected)
        with self.assertRaises(SystemExit):
            scheduler.select(["house_hall"], self.folder)

    def test_the_threads_go_to_the_jobs_there_are(self):
        cases = [
            ((12, 2, 1), (1, 12)),  # one big final gets every thread, not two
            ((12, 2, 3), (3, 4)),
            ((12, 2, 6), (6, 2)),
            ((12, 2, 40), (6, 2)),  # a long queue runs as many as the threads allow
            ((8, 3, 40), (2, 4)),
            ((2, 8, 5), (1, 2)),  # never more threads a job than there are
            ((4, 2, 0), (1, 4)),
        ]
        for (threads, per_job, jobs), expected in cases:
            with self.subTest(threads=threads, per_job=per_job, jobs=jobs):
                self.assertEqual(scheduler.share_threads(threads, per_job, jobs), expected)

    def test_a_job_is_up_to_date_only_with_the_same_sources_and_all_its_pictures(self):
        ledger = scheduler.Ledger(self.folder / "cache")
        job = scheduler.Job("house_study", "room")
        output = self.folder / "assets"
        (output / "images").mkdir(parents=True)
        (output / "images" / "a.jpg").write_bytes(b"picture")
        self.assertFalse(ledger.up_to_date(job, output, "stamp"))
        ledger.record(job, output, "stamp", ["images/a.jpg"])
        self.assertTrue(ledger.up_to_date(job, output, "stamp"))
        self.assertFalse(ledger.up_to_date(job, output, "changed"))
        self.assertFalse(ledger.up_to_date(job, self.folder / "preview", "stamp"), "previews are kept apart")
        (output / "images" / "a.jpg").unlink()
        self.assertFalse(ledger.up_to_date(job, output, "stamp"))


class ItemPicturesTest(unittest.TestCase):
    """A thing the player takes is a patch over its room's picture, hidden once taken: if the room's picture
    has the thing painted in as well, taking it changes nothing on the screen."""

    ASSETS = ART.parent.parent / "assets"
    # Pairs of a room and a thing known to be painted into the room's picture, until re-rendered.
    KNOWN: set = set()

    def test_every_taken_thing_differs_from_the_room_beneath_it(self):
        from PIL import Image

        checked = 0
        for path in sorted((self.ASSETS / "images" / "places").glob("*.json")):
            pictures = json.loads(path.read_text())["pictures"]
            items = [n for n in pictures if n.startswith("images/items/") and n.endswith(".jpg")]
            scenes = [self.ASSETS / "images" / "scenes" / f"scene_{path.stem}{e}" for e in (".jpg", ".png")]
            room = next((scene for scene in scenes if scene.exists()), None)
            if not items or room is None:
                continue
            background = Image.open(room).convert("RGB")
            k = background.width / 1024
            for name in items:
                if (path.stem, name) in self.KNOWN:
                    continue
                place = pictures[name]
                corners = (place["x"], place["y"], place["x"] + place["width"], place["y"] + place["height"])
                beneath = background.crop(tuple(round(v * k) for v in corners))
                thing = Image.open(self.ASSETS / name).convert("RGB").resize(beneath.size)
                # A thin thing (a crowbar, a key) fills little of its rectangle: what counts is that
                # some of the rectangle plainly changes, not the mean over all of it.
                difference = np.abs(np.asarray(beneath, "f") - np.asarray(thing, "f")).max(axis=2)
                changed = float((difference > 24).mean())
                with self.subTest(view=path.stem, item=name):
                    self.assertGreater(changed, 0.03, "the room's picture shows the thing too")
                checked += 1
        self.assertGreater(checked, 20)


class ShimmerTest(unittest.TestCase):
    """A room's water shimmer is its still picture and four frames faded in one over another, then back to the
    still picture: a frame that repeats the one before it (or the still picture) freezes the water for a step,
    and the loop stutters."""

    ASSETS = ART.parent.parent / "assets"
    # Rooms whose frames are known to stand still for a step, until re-rendered.
    KNOWN: set = set()

    def test_every_step_of_every_loop_moves_the_water(self):
        from PIL import Image
        from scipy import ndimage

        checked = 0
        for path in sorted((self.ASSETS / "images" / "places").glob("*.json")):
            pictures = json.loads(path.read_text())["pictures"]
            frames = sorted(n for n in pictures if n.startswith("images/objects/") and "_water_" in n)
            scenes = [self.ASSETS / "images" / "scenes" / f"scene_{path.stem}{e}" for e in (".jpg", ".png")]
            room = next((scene for scene in scenes if scene.exists()), None)
            if len(frames) < 2 or room is None or path.stem in self.KNOWN:
                continue
            loop = [np.asarray(Image.open(self.ASSETS / name).convert("RGB"), "f") for name in frames]
            background = Image.open(room).convert("RGB")
            k = background.width / 1024
            place = pictures[frames[0]]
            corners = (place["x"], place["y"], place["x"] + place["width"], place["y"] + place["height"])
            still = background.crop(tuple(round(v * k) for v in corners)).resize(loop[0].shape[1::-1])
            loop.insert(0, np.asarray(still, "f"))
            # Blurred first, so that the grain of a JPEG or of a quantised PNG does not count as movement.
            loop = [ndimage.gaussian_filter(step, (1, 1, 0)) for step in loop]
            for number, step in enumerate(loop):
                following = loop[(number + 1) % len(loop)]
                moved = float((np.abs(following - step).max(axis=2) > 12).mean())
                with self.subTest(view=path.stem, step=number):
                    self.assertGreater(moved, 0.002, "the water stands still from this step to the next")
            checked += 1
        self.assertGreater(checked, 10)


class OverlayPicturesTest(unittest.TestCase):
    """Pictures the game lays over others must agree with what lies beneath them."""

    ASSETS = ART.parent.parent / "assets" / "images"

    def picture(self, name):
        from PIL import Image

        return np.asarray(Image.open(self.ASSETS / name).convert("RGBA"), "f")

    def test_an_unlit_cave_shows_its_own_shapes_dimly(self):
        # Before the fire the player must make out the hearth in the dark, not meet a black screen.
        dark = self.picture("objects/obj_island_lighthouse_path_cave_black_room.png")
        lit = self.picture("scenes/scene_island_lighthouse_path_cave.jpg")
        self.assertEqual(dark.shape[:2], lit.shape[:2])
        self.assertTrue((dark[..., 3] == 255).all(), "the darkness hides the lit room entirely")
        level = dark[..., :3].mean()
        self.assertGreater(level, 12, "all but black")
        self.assertLess(level, 0.6 * lit[..., :3].mean(), "no darker than the lit cave")

    def test_a_talking_faces_frames_match_its_head(self):
        # Each frame is drawn over the head where the game puts it: the same face round its edges, changed
        # at its middle (the mouth open, the eyes shut).
        # A head, a frame, the frame's centre from the head's in content units, how much its inside changes.
        cases = [
            ("objects/orvandel/head.png", "objects/orvandel/mouth_open.png", (1, 30), 12),
            ("objects/orvandel/head.png", "objects/orvandel/eyes_closed.jpg", (-7, -72), 3),
        ]
        for head_name, frame_name, (dx, dy), change in cases:
            with self.subTest(frame=frame_name):
                head, frame = self.picture(head_name), self.picture(frame_name)
                h, w = frame.shape[:2]
                top = int(round(head.shape[0] / 2 + dy * 1.5 - h / 2))
                left = int(round(head.shape[1] / 2 + dx * 1.5 - w / 2))
                under = head[top : top + h, left : left + w, :3]
                ring = np.ones((h, w), bool)
                ring[h // 5 : -h // 5, w // 5 : -w // 5] = False
                opaque = frame[..., 3] > 250
                edge = np.abs(frame[..., :3] - under).max(2)[ring & opaque]
                self.assertLess(np.percentile(edge, 90), 24, "the frame is another face")
                self.assertGreater(np.abs(under - frame[..., :3]).max(2)[~ring].mean(), change)

    def test_a_swaying_head_of_light_has_no_edge_to_show(self):
        # Orvandel's head turns over his body in the glass: his picture must die away to nothing before its
        # own border, and be wholly there over his eyes, where the opaque closed eyes are laid on it.
        head = self.picture("objects/orvandel/head.png")
        alpha = head[..., 3]
        border = np.concatenate(
            [alpha[:3].ravel(), alpha[-3:].ravel(), alpha[:, :3].ravel(), alpha[:, -3:].ravel()]
        )
        self.assertLess(border.max(), 8, "the picture's rectangle shows as it turns")
        eyes = self.picture("objects/orvandel/eyes_closed.jpg")
        h, w = eyes.shape[:2]
        top = int(round(head.shape[0] / 2 - 72 * 1.5 - h / 2))
        left = int(round(head.shape[1] / 2 - 7 * 1.5 - w / 2))
        self.assertGreater(alpha[top : top + h, left : left + w].min(), 250, "the closed eyes stand on glass")

    def test_the_hall_hatch_is_lit_from_below_not_framed_in_white(self):
        # Its coaming once mirrored the hall's lamps as a white frame round the hatch, open or shut.
        hall = self.picture("scenes/scene_lab_hall.png")
        left, top, right, bottom = (int(v * 1.5) for v in (290, 530, 740, 740))
        around = hall[top:bottom, left:right, :3].max(2)
        self.assertLess(np.percentile(around, 99.5), 230)
        self.assertGreater(np.percentile(around, 50), 40, "the hatch is not lost in the dark")


if __name__ == "__main__":
    unittest.main()
