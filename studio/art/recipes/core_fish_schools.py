"""The two schools of fish that swim past the windows of the underwater rooms, seen side on through the water.

School 1 is a long shoal of small silver fish with dark backs, school 2 a looser group of larger
yellow-striped fish. Each comes facing left and facing right (the mirror); the game draws them at a third to a
half of their size, half transparent, and moves them across the window at a steady pace, turning school 2 a
little up or down with its heading. So the fish are lit from above, as light falls through water, with no hard
shadows, and their outline fades at the school's ends rather than stopping at a box.
"""

import numpy as np

from kit import lights, materials
from kit.output import Shoot, output_from_environment
from kit.recipe import job
from kit.shapes import ball, mesh
from kit.view import camera
from kit.world import placed

SCHOOLS = {
    # size in units (the picture), fish count, fish length (metres), body colours, stripes
    1: dict(
        units=(900, 420), count=64, length=0.24, back=(0.1, 0.14, 0.16), belly=(0.72, 0.75, 0.76), stripes=0
    ),
    2: dict(
        units=(800, 460), count=15, length=0.46, back=(0.2, 0.22, 0.12), belly=(0.8, 0.66, 0.22), stripes=2
    ),
}
DISTANCE = 6.0
LOOK = dict(exposure=0.9, bloom=0.0, vignette=0.0)


def fish_material(back, belly, stripes):
    """Dark above and pale beneath, with a sheen; `stripes` dark bands down the flank."""
    return materials.surface([back, belly], 0.35, 2.0, 2, metal=0.35, bump=0.002, specular=0.6)


def fish(length, body, fin, stripes, rng):
    """One fish heading -x, its middle at the origin: a tapered body, a forked tail, a dorsal fin and eyes."""
    half = length / 2
    made = [ball((0, 0, 0), (half * 0.8, half * 0.13, half * 0.22), body)]
    made.append(
        ball((-half * 0.55, 0, half * 0.02), (half * 0.3, half * 0.11, half * 0.18), body)
    )  # the head
    tail = [
        (half * 0.6, 0, 0),
        (half * 1.1, 0, half * 0.34),
        (half * 0.9, 0, 0),
        (half * 1.1, 0, -half * 0.34),
    ]
    made.append(mesh(tail, [(0, 1, 2), (0, 2, 3)], fin))
    dorsal = [(-half * 0.15, 0, half * 0.18), (half * 0.0, 0, half * 0.36), (half * 0.3, 0, half * 0.14)]
    made.append(mesh(dorsal, [(0, 1, 2)], fin))
    for side in (-1, 1):
        made.append(
            ball(
                (-half * 0.66, side * half * 0.08, half * 0.05),
                half * 0.05,
                materials.surface((0.01,) * 3, 0.1),
            )
        )
    for band in range(stripes):
        x = -half * 0.2 + band * half * 0.35
        made.append(
            ball(
                (x, 0, 0),
                (half * 0.025, half * 0.135, half * 0.2),
                materials.surface((0.06, 0.05, 0.04), 0.5),
            )
        )
    return made


def school(number):
    """The school, heading -x, spread in a long lens that thins at its ends."""
    spec = SCHOOLS[number]
    rng = np.random.default_rng(number * 7)
    width_m = spec["units"][0] / spec["units"][0] * 3.6  # the school's reach across the frame
    height_m = width_m * spec["units"][1] / spec["units"][0]
    body = fish_material(spec["back"], spec["belly"], spec["stripes"])
    fin = materials.surface([spec["back"], spec["belly"]], 0.5, 3, 2, specular=0.3)
    placed_fish = []
    while len(placed_fish) < spec["count"]:
        u, v = rng.uniform(-1, 1, 2)
        if u * u + (v / (1 - 0.6 * u * u)) ** 2 > 1:  # a lens, fuller at its head (left)
            continue
        x, z = u * width_m * 0.42, v * height_m * 0.36
        if any(
            abs(x - px) < spec["length"] * 0.9 and abs(z - pz) < spec["length"] * 0.25
            for px, pz in placed_fish
        ):
            continue
        placed_fish.append((x, z))
        scale = rng.uniform(0.8, 1.15)
        with placed(
            (x, rng.uniform(-0.6, 0.6), z),
            turn=rng.uniform(-12, 12),
            tilt=rng.uniform(-8, 8),
            scale=scale,
            seed=f"fish {number} {len(placed_fish)}",
        ):
            fish(spec["length"], body, fin, spec["stripes"], rng)


def water_light():
    """Light falling from the surface above, with the water's own blue-green all round."""
    lights.sky([(0.05, 0.16, 0.2), (0.14, 0.3, 0.34), (0.35, 0.55, 0.6)])
    lights.light((20, -40, 100), 4.0, (0.8, 0.95, 1.0), 0.5, (0, 0, 0), kind="SUN")


@job
def fish_schools():
    """Both schools, facing left and facing right."""
    output = output_from_environment()
    camera((0, -DISTANCE, 0), turn=0, focal=1024 * DISTANCE / 3.6 * 0.95, horizon=384)
    water_light()
    for number, spec in SCHOOLS.items():
        with placed(seed=f"school {number}") as made:
            school(number)
        shoot = Shoot(
            "core_fish_schools", samples=16, pixels=tuple(side * 1.5 for side in spec["units"]), **LOOK
        )
        picture = shoot.sprite()
        # The school fades out towards the frame, so the game's half-transparent copy shows no edge.
        height, width = picture.shape[:2]
        across = np.abs(np.linspace(-1, 1, width))[None, :]
        down = np.abs(np.linspace(-1, 1, height))[:, None]
        fade = np.clip((1 - np.maximum(across, down)) / 0.08, 0, 1)
        picture[..., 3] = (picture[..., 3] * fade + 0.5).astype("u1")
        output.save(f"images/objects_core/obj_fish_school_{number}_left.png", picture)
        output.save(
            f"images/objects_core/obj_fish_school_{number}_right.png", np.ascontiguousarray(picture[:, ::-1])
        )
        made.hide()
