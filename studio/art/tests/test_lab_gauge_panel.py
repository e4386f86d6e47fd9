"""Tests of the beach lab centre's sequence panel, read from the game's clue picture alone: its five gauges,
left to right, point their red needles at the machine's sequence, each within a mark of the twelve.

Run with: /usr/bin/python3 -m unittest discover studio/art/tests
"""

import pathlib
import sys
import unittest
from math import atan2, pi

import numpy as np
from PIL import Image
from scipy import ndimage

ART = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ART))

from kit.props.lab_beach_lab import SEQUENCE  # noqa: E402

CLUE = ART.parents[1] / "assets" / "images" / "scenes" / "scene_lab_beach_lab_center_wall_clue.jpg"


def readings(pixels):
    """The mark (1 to 12) each gauge's needle points at, left to right: each gauge's dark face found as one of
    the five largest dark patches on the pale enamel, and the red of its needle and lit mark taken round the
    face's middle."""
    pale = (pixels.mean(2) > 105) & (np.ptp(pixels, 2) < 65)  # the enamel: light, and paler than brass
    patches, count = ndimage.label(pale)
    sizes = ndimage.sum(pale, patches, range(1, count + 1))
    # the row of gauges parts the enamel above it from the enamel below: the plate holds both
    spans = [ndimage.find_objects(patches)[index] for index in np.nonzero(sizes > sizes.max() / 5)[0]]
    top, bottom = min(span[0].start for span in spans), max(span[0].stop for span in spans)
    left, right = min(span[1].start for span in spans), max(span[1].stop for span in spans)
    plate = pixels[top:bottom, left:right]
    # worn down a little, so the arrows and shadows that touch the faces no longer join them
    faces, count = ndimage.label(ndimage.binary_erosion(plate.max(2) < 60, iterations=6))
    sizes = ndimage.sum(np.ones_like(faces), faces, range(1, count + 1))
    largest = np.argsort(sizes)[::-1][:5] + 1
    r, g, b = plate[..., 0], plate[..., 1], plate[..., 2]
    red = (r > 80) & (r > 1.8 * g) & (r > 1.8 * b)
    found = []
    spans = sorted(
        (ndimage.find_objects(faces)[label - 1] for label in largest), key=lambda span: span[1].start
    )
    yy, xx = np.mgrid[0 : plate.shape[0], 0 : plate.shape[1]]
    for y_span, x_span in spans:
        cy, cx = (y_span.start + y_span.stop) / 2, (x_span.start + x_span.stop) / 2
        radius = (x_span.stop - x_span.start) / 2
        needle = red & (np.hypot(xx - cx, yy - cy) < radius)
        points = np.column_stack(np.nonzero(needle)[::-1]).astype(float)  # x, y
        # the needle's line, from the red alone; the face's middle only says which way along it
        middle = points.mean(0)
        along = np.linalg.svd(points - middle, full_matrices=False)[2][0]
        if np.dot(middle - (cx, cy), along) < 0:
            along = -along
        mark = round((atan2(along[1], along[0]) + pi / 2) / (2 * pi / 12)) % 12
        found.append(mark or 12)
    return found


class SequencePanelTest(unittest.TestCase):
    def test_the_gauges_point_at_the_machines_sequence_from_left_to_right(self):
        pixels = np.asarray(Image.open(CLUE).convert("RGB")).astype(float)
        self.assertEqual(readings(pixels), list(SEQUENCE))


if __name__ == "__main__":
    unittest.main()
