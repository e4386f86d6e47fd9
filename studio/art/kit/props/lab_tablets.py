"""The lobby top's floor tablet, drawn flat: a brass plate with four upright slots, five notches beside each,
and in each slot a peg at the height the floor's slider must stand. The floor puzzle's sliders have the same
five detents, so the tablet and the puzzle are drawn from the one answer below.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

# The floor's answer: for sliders 1 to 4, the detent (1 the top, 5 the bottom) each must stand at.
FLOOR_ANSWER = (4, 2, 4, 5)
DETENTS = 5

BRASS = np.array((0.62, 0.44, 0.2))
BRASS_LIGHT = np.array((0.95, 0.78, 0.45))
ENGRAVED = np.array((0.16, 0.1, 0.05))


def floor_tablet_face(width, height=None, answer=FLOOR_ANSWER, seed=7):
    """The tablet's face as RGBA floats (0 to 1), `width` pixels wide (by default 4 wide to 3 high): worn
    brass, a riveted border, four slots with their notches and pegs, each slot's number in dots above it."""
    height = height or int(round(width * 0.75))
    rng = np.random.default_rng(seed)
    y, x = np.mgrid[0:height, 0:width] / max(width, height)
    # brass worn brighter towards the middle, dulled in blotches
    blotch = Image.fromarray((rng.random((height // 8 + 1, width // 8 + 1)) * 255).astype("u1"))
    blotch = np.asarray(
        blotch.resize((width, height), Image.BICUBIC).filter(ImageFilter.GaussianBlur(width / 60))
    )
    wear = (
        0.75 + 0.25 * (blotch / 255.0) - 0.35 * np.hypot(x - 0.5 * width / max(width, height), y - 0.38) ** 2
    )
    grain = 0.04 * rng.standard_normal((height, width)).cumsum(axis=1) / np.sqrt(width)
    face = BRASS[None, None, :] * (wear + grain)[..., None]

    # what is cut into the plate: drawn as a mask, then shaded as a recess lit from the top left
    cut = Image.new("L", (width, height), 0)
    draw = ImageDraw.Draw(cut)
    border = int(width * 0.04)
    draw.rounded_rectangle(
        (border, border, width - border, height - border),
        radius=border,
        outline=255,
        width=max(2, width // 200),
    )
    pegs = Image.new("L", (width, height), 0)
    peg_draw = ImageDraw.Draw(pegs)
    slot_top, slot_bottom = height * 0.2, height * 0.86
    slot_width = width * 0.055
    for number, detent in enumerate(answer, 1):
        cx = width * (0.2 + 0.2 * (number - 1))
        draw.rounded_rectangle(
            (cx - slot_width / 2, slot_top, cx + slot_width / 2, slot_bottom), radius=slot_width / 2, fill=255
        )
        for notch in range(1, DETENTS + 1):
            ny = detent_height(notch, slot_top, slot_bottom)
            draw.line(
                (cx + slot_width * 0.9, ny, cx + slot_width * 1.9, ny), fill=255, width=max(2, width // 160)
            )
        # the slot's number, in dots above it, so the order cannot be mistaken
        for dot in range(number):
            dx = cx + (dot - (number - 1) / 2) * slot_width * 0.7
            r = slot_width * 0.18
            draw.ellipse((dx - r, height * 0.12 - r, dx + r, height * 0.12 + r), fill=255)
        py = detent_height(detent, slot_top, slot_bottom)
        r = slot_width * 0.85
        peg_draw.ellipse((cx - r, py - r, cx + r, py + r), fill=255)
    for corner_x in (border * 2.2, width - border * 2.2):
        for corner_y in (border * 2.2, height - border * 2.2):
            r = border * 0.45
            peg_draw.ellipse((corner_x - r, corner_y - r, corner_x + r, corner_y + r), fill=255)

    cut = np.asarray(cut, "f") / 255
    shade = np.asarray(
        Image.fromarray((cut * 255).astype("u1")).filter(ImageFilter.GaussianBlur(width / 400)), "f"
    )
    shifted = np.roll(np.roll(shade, width // 300 + 1, axis=0), width // 300 + 1, axis=1) / 255
    depth = np.clip(cut - 0.6 * shifted * cut, 0, 1)
    face = (
        face * (1 - cut[..., None])
        + ENGRAVED[None, None, :] * (0.7 + 0.5 * (1 - depth))[..., None] * cut[..., None]
    )
    # raised pegs and rivet heads: domed, lit from the top left
    peg = np.asarray(pegs, "f") / 255
    soft = np.asarray(pegs.filter(ImageFilter.GaussianBlur(width / 150)), "f") / 255
    highlight = np.clip(soft - np.roll(np.roll(soft, width // 120, axis=0), width // 120, axis=1), 0, 1)
    dome = BRASS_LIGHT[None, None, :] * (0.75 + 0.9 * highlight[..., None])
    shadow = np.clip(np.roll(np.roll(soft, width // 90, axis=0), width // 90, axis=1) - peg, 0, 1)
    face = face * (1 - 0.55 * shadow[..., None])
    face = face * (1 - peg[..., None]) + dome * peg[..., None]

    alpha = Image.new("L", (width, height), 0)
    ImageDraw.Draw(alpha).rounded_rectangle((0, 0, width - 1, height - 1), radius=border * 1.5, fill=255)
    rim = np.asarray(alpha.filter(ImageFilter.GaussianBlur(border * 0.6)), "f") / 255
    face = face * (0.55 + 0.45 * rim[..., None])  # the bevel darkens towards the edge
    return np.dstack([np.clip(face, 0, 1), np.asarray(alpha, "f") / 255])


def detent_height(detent, top, bottom):
    """Where detent 1 (the top) to DETENTS (the bottom) stands in a slot from `top` to `bottom`."""
    margin = (bottom - top) * 0.1
    return top + margin + (bottom - top - 2 * margin) * (detent - 1) / (DETENTS - 1)
