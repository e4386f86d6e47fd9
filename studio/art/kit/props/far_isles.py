"""Far islands for a lens: seen through a telescope from kilometres off, an island's coast is drawn out large
enough that a smooth shelf or an even cliff all round it shows as the model it is. These keep the far islands'
own cover (`sea_horizon.far_land`), and break their shores: the sea cliff wanders from a low bank to a tall
crag along the coast, its face is rough, and the slopes above run on from its top without a ledge."""

import numpy as np

from kit import world
from kit.props import island, sea_horizon
from kit.shapes import grid


def far_isle(width=700.0, height=40.0, cliff=0.3, seed="far isle"):
    """A far island at the origin (metres, sea level at z = 0), its long axis across the view: ridges running
    down to the sea with gullies between them, standing out of the water on a broken cliff up to `cliff` times
    its height, its outline ragged."""
    with world.seeded(seed):
        coarse, fine = island.Relief(2.0, 2.0), island.Relief(1.0, 2.2)
        shore, crags = island.Relief(0.8, 1.8), island.Relief(0.15, 1.6)
        offset = world.chance.uniform(0, 9)
    gu, gv, outline, land = sea_horizon.island_land(420, 140, height, coarse, fine, offset)
    # The cliff's top along the coast, from a low bank to a tall crag; the land above rides on it.
    top = height * cliff * np.clip(0.5 + 0.45 * shore(gu * 3 + offset, gv * 3), 0.1, 1)
    steepness = np.clip(30 + 15 * shore(gu * 5, gv * 5 + offset), 12, 60)
    rise = 1 - np.exp(-np.clip(outline, 0, None) * steepness)
    broken = 1 + 0.3 * np.clip(crags(gu * 6 + offset, gv * 6), -1, 1) * rise * (1 - rise)  # its face, rough
    z = np.where(outline > 0, land + top * rise * broken, -4 + 4 * np.clip(outline * 20 + 1, 0, 1))
    points = np.dstack([gu * width / 2, gv * width / 3.2, z])
    return grid(points, sea_horizon.far_land(), smooth_angle=30, pattern=points.reshape(-1, 3))
