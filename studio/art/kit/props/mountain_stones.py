"""The trail sculptures as stones in the world: a standing stone of grey rock, split square and capped, whose
front carries the mountain kit's carving (the round boss that holds the two dials, and the tablet with the
trail's numeral), ivy down its sides. The trail rooms stand it on their ground with the dials left off (the
game draws them over the boss); the telescope's far view shows it with the dials set.

Sizes are in close-up units of the carving times `metres` (metres per unit), so every view of a stone is the
same stone.
"""

import numpy as np
from PIL import Image

from kit import materials
from kit.props import island, mountain
from kit.shapes import box, disc, sheet, tube
from kit.world import placed

WIDTH = (-560, 360)  # the stone's sides, in carving units from the dials' centre
TOP = 380


def carving(trail, half, centre, dials=None):
    """The carving round `centre` (units from the dials' centre), `half` units each way, as a picture for a
    face (rows bottom up, linear colour); `dials` (angle 1, angle 2) lays the two dials on the boss."""
    k = 512 / (2 * half)
    x, y = mountain.grid(2 * half, 2 * half, k, (half - centre[0], half - centre[1]))
    colours = np.clip(mountain.trail_face(x, y, trail, k=k), 0, 1)
    if dials:
        canvas = Image.fromarray(mountain.srgb(colours)).convert("RGBA")
        for number, angle in zip((1, 2), dials):
            dial = Image.fromarray(mountain.trail_dial(number, k), "RGBA").rotate(
                -angle, resample=Image.BICUBIC
            )
            at = (
                int(round((half - centre[0]) * k - dial.width / 2)),
                int(round((half - centre[1]) * k - dial.height / 2)),
            )
            canvas.alpha_composite(dial, at)
        colours = (np.asarray(canvas)[..., :3] / 255.0) ** 2.2
    return colours[::-1]


def trail_stone(trail, face, ground, metres, dials=None):
    """Trail `trail`'s stone, its boss centred at the world point `face` (its front at face.y), standing on
    ground at height `ground`."""
    made = []
    with placed(seed=f"trail {trail} standing stone") as stone:
        island.rough_block(
            face.x + WIDTH[0] * metres,
            face.x + WIDTH[1] * metres,
            face.y + 0.01,
            face.y + 0.55,
            ground - 0.4,
            face.z + TOP * metres,
            materials.rock(),
            jitter=0.06,
        )
        with placed((face.x, face.y - 0.045, face.z + (TOP + 15) * metres), seed="cap"):
            island.rough_block(
                (WIDTH[0] - 40) * metres,
                (WIDTH[1] + 40) * metres,
                -0.02,
                0.6,
                0,
                0.12,
                materials.rock(),
                jitter=0.04,
            )
    made.append(stone)
    with placed(seed=f"trail {trail} carving") as carved:
        for centre, half, proud in (((0, 0), mountain.BOSS_RADIUS + 14, 0.05), (mountain.TABLET, 96, 0.02)):
            picture = carving(trail, half, centre, dials if centre == (0, 0) else None)
            centre_x, centre_z = face.x + centre[0] * metres, face.z - centre[1] * metres
            if centre == (0, 0):  # the boss is round: a disc standing proud of the stone
                with placed((centre_x, face.y - proud, centre_z)):
                    disc(half * metres, materials.surface(picture=picture, roughness=0.85))
                    tube([(0, 0.0, 0), (0, proud + 0.01, 0)], half * metres + 0.004, materials.rock(), 0, 48)
            else:
                sheet(
                    centre_x - half * metres,
                    centre_x + half * metres,
                    centre_z - half * metres,
                    centre_z + half * metres,
                    face.y - proud,
                    materials.surface(picture=picture, roughness=0.9),
                )
                box(
                    centre_x - half * metres,
                    centre_x + half * metres,
                    face.y - proud + 0.002,
                    face.y + 0.02,
                    centre_z - half * metres,
                    centre_z + half * metres,
                    materials.rock(),
                    0.005,
                )
    made.append(carved)
    with placed(seed=f"trail {trail} ivy on the stone") as ivy:
        top = face.z + (TOP + 15) * metres
        right, left = face.x + (WIDTH[1] - 30) * metres, face.x + (WIDTH[0] + 20) * metres
        island.ivy(
            [
                (right, face.y - 0.02, top),
                (right + 40 * metres, face.y + 0.05, top - 0.5),
                (right + 35 * metres, face.y + 0.1, ground + 0.2),
            ],
            0.16,
            260,
        )
        island.ivy(
            [(left, face.y - 0.02, top - 0.05), (left - 25 * metres, face.y + 0.05, ground + 0.5)], 0.14, 180
        )
    made.append(ivy)
    return made
