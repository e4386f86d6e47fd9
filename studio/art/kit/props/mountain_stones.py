"""The trail sculptures as stones in the world: a standing stone of grey rock, split square and capped, whose
front carries the mountain kit's carving (the round boss that holds the two dials, and the tablet with the
trail's numeral), ivy down its sides. The trail rooms stand it on their ground with the dials left off (the
game draws them over the boss); the telescope's far view shows it with the dials set.

Sizes are in close-up units of the carving times `metres` (metres per unit), so every view of a stone is the
same stone.
"""

import numpy as np

from kit import materials
from kit.props import island, mountain
from kit.shapes import mesh, tube
from kit.world import placed

WIDTH = (-560, 360)  # the stone's sides, in carving units from the dials' centre
TOP = 380


K = 1.5  # pixels a unit of the carving's pictures: the close-ups' own resolution


def relief(height, albedo, metres, step=2, mask=None, name="relief"):
    """A carved face as a mesh facing -y, centred on the origin: the grid of a height field (units, standing
    out towards the viewer), every `step` pixels, at `metres` a unit and `K` pixels a unit; coloured by the
    albedo (linear) and cut away where `mask` (0 to 1) is below a half."""
    rows, columns = height.shape
    r = np.arange(0, rows, step)
    c = np.arange(0, columns, step)
    gr, gc = np.meshgrid(r, c, indexing="ij")
    points = np.dstack(
        [(gc - columns / 2) / K * metres, -height[gr, gc] * metres, -(gr - rows / 2) / K * metres]
    )
    pattern = np.dstack([gc / (columns - 1), 1 - gr / (rows - 1), np.zeros_like(gc, float)])
    index = np.arange(gr.size).reshape(gr.shape)
    quads = np.stack([index[:-1, :-1], index[1:, :-1], index[1:, 1:], index[:-1, 1:]], -1).reshape(-1, 4)
    if mask is not None:
        keep = mask[gr, gc] > 0.5
        quads = quads[keep.ravel()[quads].all(1)]
    material = materials.surface(picture=np.ascontiguousarray(albedo), roughness=0.85)
    return mesh(points.reshape(-1, 3), quads, material, smooth_angle=60, pattern=pattern.reshape(-1, 3))


def boss(trail, metres):
    """The boss and the tablet of trail `trail`'s carving as relief meshes, the dials' centre at the
    origin."""
    made = []
    for (cx, cy), half, round_face in (
        ((0, 0), mountain.BOSS_RADIUS + 14, True),
        (mountain.TABLET, 100, False),
    ):
        x, y = mountain.grid(2 * half, 2 * half, K, (half - cx, half - cy))
        height, albedo, cut = mountain.trail_face_parts(x, y, trail)
        albedo = albedo * (1 - 0.5 * np.clip(cut, 0, 1))[..., None]  # grime in the cut lines
        mask = (
            (np.hypot(x, y) < half - 2) if round_face else (np.maximum(np.abs(x - cx), np.abs(y - cy)) < 88)
        )
        with placed((cx * metres, 0, -cy * metres)):
            made.append(relief(height, albedo, metres, 3 if round_face else 2, mask.astype(float)))
    return made


def dial(number, metres, angle=0):
    """Dial `number` as a relief mesh centred on the origin facing -y, turned `angle` degrees clockwise as the
    viewer sees it."""
    height, albedo, alpha = mountain.trail_dial_parts(number, K)
    with placed(roll=angle) as made:  # about the view axis: clockwise, seen from the front
        relief(height, albedo, metres, 1, alpha)
    return made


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
        proud = 0.05
        with placed((face.x, face.y - proud, face.z)):
            boss(trail, metres)
            # The boss's drum, from its face back into the stone.
            tube(
                [(0, 0.0, 0), (0, proud + 0.01, 0)],
                (mountain.BOSS_RADIUS + 10) * metres,
                materials.rock(),
                0,
                48,
            )
            if dials:
                for number, angle in zip((1, 2), dials):
                    with placed((0, 8 * metres - 0.002 * number, 0)):
                        dial(number, metres, angle)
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
