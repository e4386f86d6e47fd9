"""The trail sculptures as stones in the world: a stele of weathered grey granite standing on a two-step
plinth, set among the trail's own rocks, its front the mountain kit's carving (the boss whose hollow holds the
two bronze dials, the relief running over its rim, the tablet with the trail's numeral), lichen and moss on
it. The trail rooms stand it on their ground with the dials left off (the game draws them
over the boss); the telescope's far view shows it with the dials set.

Sizes are in close-up units of the carving times `metres` (metres per unit), so every view of a stone is the
same stone.
"""

import numpy as np

from kit import materials
from kit.props import island, lighthouse_coast, mountain
from kit.shapes import mesh
from kit.world import placed

WIDTH = mountain.FACE_BOX[:2]  # the stele's sides, in carving units from the dials' centre
TOP = -mountain.FACE_BOX[2]
FOOT = mountain.FACE_BOX[3]  # the carved front ends here, on the plinth
THICKNESS = 0.5  # metres, front to back
BACK = 0.03  # metres: the stele's block behind its carved front, clear of the boss's hollow
GRANITE = ((0.085, 0.085, 0.08), (0.24, 0.235, 0.22), (0.16, 0.16, 0.15), (0.3, 0.29, 0.27))
K = 1.5  # pixels a unit of the carving's pictures: the close-ups' own resolution


def relief(height, albedo, metres, step=2, mask=None, roughness=0.85, metal=0.0):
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
    material = materials.surface(picture=np.ascontiguousarray(albedo), roughness=roughness, metal=metal)
    return mesh(points.reshape(-1, 3), quads, material, smooth_angle=60, pattern=pattern.reshape(-1, 3))


def carved_front(trail, metres, step):
    """Trail `trail`'s carved front as one relief mesh, the dials' centre at the origin."""
    left, right, top, bottom = mountain.FACE_BOX
    x, y = mountain.grid(right - left, bottom - top, K, (-left, -top))
    height, albedo, cut = mountain.trail_face_parts(x, y, trail)
    albedo = albedo * (1 - 0.5 * np.clip(cut, 0, 1))[..., None]  # grime in the cut lines
    with placed(((left + right) / 2 * metres, 0, -(top + bottom) / 2 * metres)):
        return relief(height, albedo, metres, step)


def dial(number, metres, angle=0):
    """Dial `number` as a bronze relief mesh centred on the origin facing -y, turned `angle` degrees clockwise
    as the viewer sees it."""
    height, albedo, alpha = mountain.trail_dial_parts(number, K)
    with placed(roll=angle) as made:  # about the view axis: clockwise, seen from the front
        relief(height, albedo, metres, 1, alpha, roughness=0.5, metal=0.35)
    return made


def trail_stone(trail, face, ground, metres, dials=None, step=2):
    """Trail `trail`'s stele, its boss centred at the world point `face` (its carved front in the plane
    face.y), standing on its plinth on ground at height `ground`; `step` is the carving's mesh spacing in
    pixels (coarser for far views)."""
    made = []
    foot = face.z - FOOT * metres  # where the carved front meets the plinth
    x0, x1 = face.x + WIDTH[0] * metres, face.x + WIDTH[1] * metres
    granite = lighthouse_coast.weathered_rock(GRANITE, lichen=0.8, rain=0.7)
    with placed(seed=f"trail {trail} standing stone") as stone:
        # The stele behind its carved front, and its weathered cap.
        island.rough_block(x0, x1, face.y + BACK, face.y + THICKNESS, foot - 0.05, face.z + TOP * metres,
                           granite, jitter=0.008)  # fmt: skip
        with placed((face.x, face.y - 0.03, face.z + TOP * metres - 0.01), seed="cap"):
            island.rough_block((WIDTH[0] - 30) * metres, (WIDTH[1] + 30) * metres, -0.02, THICKNESS + 0.06,
                               0, 0.1, granite, jitter=0.025)  # fmt: skip
        # The plinth: two steps of the same stone, the lower sunk in the trail.
        with placed(seed="plinth"):
            island.rough_block(x0 - 0.08, x1 + 0.08, face.y - 0.1, face.y + THICKNESS + 0.1, ground - 0.8,
                               foot, granite, jitter=0.02)  # fmt: skip
            island.rough_block(x0 - 0.22, x1 + 0.22, face.y - 0.26, face.y + THICKNESS + 0.24, ground - 0.9,
                               min(foot - 0.1, ground + 0.1), granite, jitter=0.04)  # fmt: skip
    made.append(stone)
    with placed(seed=f"trail {trail} carving") as carved:
        with placed((face.x, face.y, face.z)):
            carved_front(trail, metres, step)
            if dials:
                for number, angle in zip((1, 2), dials):
                    with placed((0, 8 * metres - 0.002 * number, 0)):
                        dial(number, metres, angle)
    made.append(carved)
    # The trail's rock breaking out of the turf round the plinth's foot.
    with placed(seed=f"trail {trail} rock at the foot") as rock:
        rng = np.random.default_rng(trail * 7)
        for side, x in ((-1, x0 - 0.3), (1, x1 + 0.25)):
            for number in range(3):
                size = rng.uniform(0.35, 0.7) * (1.3 if number == 0 else 0.8)
                spot = (x + side * rng.uniform(0, 0.5), face.y + rng.uniform(-0.35, 0.45), ground - 0.05)
                with placed(spot, rng.uniform(0, 360)):
                    island.boulder((size, size * 0.8, size * 0.55), granite)
    made.append(rock)
    with placed(seed=f"trail {trail} tufts at the plinth"):
        spots = [(rng.uniform(x0 - 0.3, x1 + 0.3), face.y - rng.uniform(0.27, 0.4)) for _ in range(12)]
        island.tufts(spots, lambda x, y: ground + 0 * np.asarray(x, float))
    return made
