"""Acropolis ledge 1: a narrow shelf of rock on the cliff below courtyard 1, in the low gold sun, high above
the sea. Steps cut into the cliff wall climb away at the left, back up to the courtyard; the shelf runs on
along the wall and breaks off at the right into the drop. On its lip stands a squat rock with an old iron
hook driven into its top, the one thing here a rope could be tied to. Far below, the open sea runs out to the
horizon, where it melts into the haze of the sky the game draws behind the room; at the right the island's
coast turns into a headland with a ruin and cypresses on its back, stacks standing off its tip in the foam;
beyond lie the far islands, blue with distance, each with a sunlit side and a shaded one.

Pictures: the room with its sky open, and the rope tied to the hook and trailing over the edge.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.props import acr_rock, acropolis, island, sea_horizon
from kit.recipe import job
from kit.shapes import box, grid, lathe, tube
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
HOOK = (517, 303)
EDGE_AREA = (466, 353, 766, 763)  # the cliff edge's touch area: the lip and the drop beyond it
BACK_AREA = (5, 80, 335, 520)  # the way back up to the courtyard
EYE = 1.7
FOCAL, HORIZON = 760, 250
HOOK_DEPTH = 4.2
SEA = -90.0  # the sea, far below the shelf
STEPS, RISE = 14, 0.24  # the flight cut up the wall, back to the courtyard
SKY_Y, SKY_STRETCH = 250, 1.5  # where the game draws its cloud picture behind the room, and its stretch


def ledge_camera():
    return camera((0, 0, EYE), turn=0, focal=FOCAL, horizon=HORIZON)


def edge_x(y):
    """Where the shelf breaks off, along its length: it narrows as it runs on along the wall."""
    return 0.75 - 0.12 * np.asarray(y, float)


def high_sea():
    """The sea seen from high above: a long swell and wind chop in its normals (too fine for any mesh at this
    distance), rough enough to break the sky's gold into glitter, flecked with whitecaps; white too where a
    mesh's "foam" attribute says so, round the rocks."""
    import bpy

    material = bpy.data.materials.new("sea far below")
    nodes = materials.Nodes(material)
    where = nodes("NewGeometry")
    distance = nodes("CameraData", output=1)
    far = nodes("MapRange", {"Value": distance, 1: 150, 2: 2500})
    # Long swell crests running across the view, wind chop over them, ripples over that.
    swell = nodes.noise(where, (0.025, 0.08, 0.025), 4, 0.55)
    chop = nodes.noise(where, (0.14, 0.3, 0.14), 6, 0.6)
    ripple = nodes.noise(where, (0.8, 1.3, 0.8), 3, 0.5)
    height = nodes.math(
        "ADD",
        nodes.math("MULTIPLY", swell, 0.9),
        nodes.math("ADD", nodes.math("MULTIPLY", chop, 0.9), nodes.math("MULTIPLY", ripple, 0.15)),
    )
    waves = nodes(
        "Bump",
        {
            "Height": height,
            "Distance": 12.0,
            "Strength": nodes.math("SUBTRACT", 1, nodes.math("MULTIPLY", far, 0.6)),
        },
    )
    # Whitecaps where the wind gusts, and foam at the rocks.
    gusts = nodes("MapRange", {"Value": nodes.noise(where, 0.004, 2, 0.5), 1: 0.45, 2: 0.7})
    caps = nodes("MapRange", {"Value": nodes.noise(where, (0.5, 0.3, 0.5), 4, 0.7), 1: 0.6, 2: 0.68})
    froth = nodes("Attribute", attribute_name="foam", output=2)
    lace = nodes("MapRange", {"Value": nodes.noise(where, (0.6, 0.4, 0.6), 5, 0.7), 1: 0.2, 2: 0.5})
    white = nodes.math(
        "MINIMUM",
        nodes.math(
            "ADD",
            nodes.math("MULTIPLY", nodes.math("MULTIPLY", caps, gusts), 1.2),
            nodes.math("MULTIPLY", froth, lace),
        ),
        1,
    )
    # Deep blue-green under the cliffs, where the eye looks down into it, paler and bluer far out.
    body = nodes.mix(far, (0.002, 0.04, 0.075), (0.015, 0.06, 0.13))
    colour = nodes.mix(white, body, (0.72, 0.74, 0.72))
    # The low sun caught on wave facets: sparks strewn over the chop, thickest where the wind gusts.
    sparks = nodes("MapRange", {"Value": nodes.noise(where, (0.9, 1.6, 0.9), 2, 0.5), 1: 0.65, 2: 0.75})
    glitter = nodes.math(
        "MULTIPLY",
        nodes.math("MULTIPLY", sparks, gusts),
        nodes.math("SUBTRACT", 1, far),
    )
    shader = nodes(
        "BsdfPrincipled",
        {
            "Base Color": colour,
            "Roughness": nodes.math(
                "ADD",
                nodes.math("ADD", 0.03, nodes.math("MULTIPLY", far, 0.12)),
                nodes.math("MULTIPLY", white, 0.8),
            ),
            "Specular": 0.5,
            "Normal": waves,
        },
    )
    glint = nodes("Emission", {"Color": (1.0, 0.86, 0.62), "Strength": nodes.math("MULTIPLY", glitter, 7.0)})
    nodes("OutputMaterial", {0: nodes("AddShader", {0: shader, 1: glint})})
    material.cycles.sample_as_light = False
    return material


FRONT, TIP = 480, 180  # the headland's face towards the shelf (a y), and the x of its tip


def headland_height(relief):
    """The headland out at the right, over the sea at z=0: a face looking back at the shelf, rounding at its
    tip into a flank that runs away along the view, its back rising inland."""

    def height(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        front = y - (FRONT + 0.0005 * (x - TIP) ** 2)
        flank = x - (TIP + 0.008 * (y - FRONT) ** 2)
        top = np.minimum(28 + 0.12 * (x - TIP) + 0.05 * (y - FRONT), 62) + 9 * relief(x * 0.02, y * 0.02)
        face = 3.0 * np.minimum(front, flank * 1.2) + 14 * relief(y * 0.05 + x * 0.07, x * 0.05)
        return np.maximum(np.minimum(top, face), -4)

    return height


def headland(rock, water):
    """The island's cliffs out at the right, with stacks standing off the headland's tip and foam at the
    feet of all of them."""
    relief = island.rolling(None, 1.0, seed="headland")
    height = headland_height(relief)
    made = [island.ground(140, 640, FRONT - 30, 900, height, rock, cell=1.6)]
    stacks = [(160, 470, 6, 19), (140, 492, 3.5, 9), (196, 452, 4, 12)]
    for index, (x, y, r, tall) in enumerate(stacks):
        made.append(acr_rock.boulder((x, y, 0), (r, r * 0.8, tall), seed=index))
    # Foam: a band along the face's foot and the flank's, and a ring round each stack, all at heights of
    # their own where they overlap.
    across = np.linspace(-2, 20, 23)
    fade = np.exp(-np.clip(across - 2, 0, None) / 7)
    xs = np.linspace(TIP, 640, 400)
    wander = 2 * relief(xs * 0.05, 0 * xs)[:, None]
    ys = FRONT + 0.0005 * (xs - TIP) ** 2
    band = np.dstack(
        [
            xs[:, None].repeat(len(across), 1),
            ys[:, None] - across[None, :] + wander,
            np.full((len(xs), len(across)), 0.25),
        ]
    )
    made.append(foam(band, fade[None, :].repeat(len(xs), 0), water))
    ys = np.linspace(FRONT - 20, 900, 400)
    wander = 2 * relief(ys * 0.05, 0 * ys + 7)[:, None]
    xs = TIP + 0.008 * (ys - FRONT) ** 2
    band = np.dstack(
        [
            xs[:, None] - across[None, :] + wander,
            ys[:, None].repeat(len(across), 1),
            np.full((len(ys), len(across)), 0.3),
        ]
    )
    made.append(foam(band, fade[None, :].repeat(len(ys), 0), water))
    for index, (x, y, r, _) in enumerate(stacks):
        angles = np.linspace(0, 2 * np.pi, 48)
        radii = r * 0.8 + np.linspace(-1, 14, 12)
        ring = np.dstack(
            [
                x + np.cos(angles)[:, None] * radii[None, :] * 1.2,
                y + np.sin(angles)[:, None] * radii[None, :],
                np.full((len(angles), len(radii)), 0.35 + 0.05 * index),
            ]
        )
        made.append(
            foam(ring, np.exp(-np.clip(radii - r * 0.8 - 1, 0, None) / 4)[None, :].repeat(48, 0), water)
        )
    # A ruin and a line of cypresses on its back, as on the acropolis's own heights.
    with placed((250, 522, float(height(250, 522)) - 0.5), 5, 2.2, seed="far ruin"):
        made.append(acropolis.colonnade(5, 2.4, 5.0, broken={1: 0.5, 3: 0.3}))
    for index, x in enumerate(np.linspace(232, 320, 7)):
        y = 548 + 8 * np.sin(index * 2.1)
        with placed((x, y, float(height(x, y)) - 0.5), seed=f"far cypress {index}"):
            made.append(acropolis.cypress(11 + 3 * np.sin(index * 1.7), 2.2))
    return made


def foam(points, amount, water):
    """A sheet of the sea's own water lying just over it, white by `amount` (one value a point)."""
    made = grid(points, water, smooth_angle=180, pattern=points.reshape(-1, 3))
    attribute = made.data.attributes.new("foam", "FLOAT", "POINT")
    attribute.data.foreach_set("value", amount.astype("f").ravel())
    return made


def build():
    ledge_camera()
    sky = acropolis.golden_sky(cover=0.3, turn=-60)
    # The water mirrors the blue sky the game draws behind the room, from the hazy horizon up.
    rows = sea_horizon.clear_sky_rows(SKY_Y, SKY_STRETCH, 768, 1)
    exposure = acropolis.LOOK["exposure"]
    sea_horizon.mirrored_sky(sky, sea_horizon.sky_dome_rows(rows, HORIZON + 7, FOCAL, exposure))
    acropolis.golden_sun(azimuth=40, elevation=12)
    hook = at(*HOOK, depth=HOOK_DEPTH)
    rolling = island.rolling(None, 0.05, seed="shelf")

    def height(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        beyond = x - (edge_x(y) + 0.25 * rolling(y * 0.3, x * 0.3))
        lip = np.clip(-beyond * 3, 0, 1)
        return rolling(x, y) - 0.15 * (1 - lip) + np.where(beyond > 0, -3.0 - 20 * beyond, 0)

    rock = acr_rock.cliff_rock()  # the ledges' limestone, as on ledge 2 below
    with placed(seed="shelf"):
        island.ground(-6, 6, 0.3, 26, height, rock, cell=0.06)
    # The sea far below, the island's own coast running out into it at the right, and the far shore.
    water = high_sea()
    with placed((0, 0, SEA), seed="sea"):
        island.horizon_sea(waves=0.0, material=water)
    with placed((0, 0, SEA), seed="headland"):
        headland(rock, water)
    with placed((120, 1000, SEA), seed="far shore"):
        sea_horizon.far_island(520, 85, seed="far shore")
    with placed((900, 1900, SEA), -8, seed="far islet"):
        sea_horizon.far_island(280, 55, seed="far islet")
    # The cliff wall at the left, rising far above, with steps cut up it.
    with placed(seed="wall"):
        # Run towards the viewer, so that the face looks across the shelf.
        island.cliff(
            [(-0.5, 26), (-2.0, 16), (-2.4, 8), (-2.6, -1)],
            30,
            base=-2,
            roughness=0.8,
            cell=0.09,
            material=rock,
        )
    with placed((-1.9, 2.6, 0), 0, seed="steps"):
        # Cut in the cliff's own rock, worn by feet, with a landing at the top.
        island.stone_steps(STEPS, 1.1, RISE, 0.4, rock, worn=0.03)
        box(-0.7, 0.55, STEPS * 0.4, STEPS * 0.4 + 1.4, 0, STEPS * RISE, rock, 0.04)
    with placed((-1.4, 2.6 + STEPS * 0.4 + 0.5, STEPS * RISE), seed="landing column"):
        acropolis.column_base(0.3)
        acropolis.column(1.6, 0.28, 2, broken=0.5)
    # The rock standing on the lip, and the hook driven into its top.
    with placed((hook.x + 0.1, hook.y, 0), 12, seed="block") as block:
        top = hook.z - 0.08
        island.rough_block(-0.36, 0.36, -0.3, 0.3, -0.3, top, rock, jitter=0.04)
    iron = materials.surface([(0.05, 0.035, 0.03), (0.16, 0.08, 0.04)], 0.8, 30, 3, 0.002)
    with placed((hook.x, hook.y, top), seed="hook"):
        lathe([0.03, -0.25, 0.025, 0, 0.02, 0.12, 0, 0.12], iron, sides=10)
        with placed((0, 0, 0.14), tilt=90):
            lathe([0.05, -0.012, 0.065, 0, 0.05, 0.012, 0.035, 0], iron, sides=20)
    # The rope, tied round the hook and run over the lip into the drop.
    hemp = materials.surface([(0.42, 0.3, 0.16), (0.6, 0.46, 0.26)], 0.9, 80, 3, 0.002)
    with placed(seed="rope") as rope:
        for turn in range(3):
            with placed((hook.x, hook.y, top + 0.1 + turn * 0.018), turn * 40):
                lathe([0.04, -0.01, 0.05, 0, 0.04, 0.01, 0.03, 0], hemp, sides=16)
        front = hook.y - 0.33  # the block's face towards the viewer
        lip = edge_x(front - 0.2)
        tube(
            [
                (hook.x + 0.04, hook.y - 0.04, top + 0.11),
                (hook.x + 0.1, front - 0.02, top + 0.01),
                (hook.x + 0.16, front - 0.05, top - 0.6),
                (hook.x + 0.22, front - 0.1, 0.02),
                (lip + 0.05, front - 0.2, -0.06),
                (lip + 0.2, front - 0.25, -3),
            ],
            0.022,
            hemp,
            sides=10,
        )
        tube(
            [
                (hook.x - 0.03, hook.y - 0.05, top + 0.1),
                (hook.x - 0.1, front - 0.02, top - 0.05),
                (hook.x - 0.14, front - 0.05, top - 0.45),
            ],
            0.02,
            hemp,
            sides=10,
        )
    with placed(seed="planting"):
        for index, (x, y, r) in enumerate([(-1.0, 9.0, 0.45), (-0.2, 3.0, 0.25), (-1.6, 12.5, 0.5)]):
            with placed((x, y, float(height(x, y))), seed=f"scrub {index}"):
                acropolis.scrub(r)
        spots = [(chance.uniform(-1.5, 0.2), chance.uniform(1.5, 12)) for _ in range(40)]
        acropolis.dry_grass([(x, y) for x, y in spots if x < edge_x(y) - 0.3], height, 0.2, 2000)
        island.rocks([(-0.6, 2.4), (0.1, 6.5), (-1.2, 4.2), (-0.4, 9.5)], height, 0.18, rock)
    return SimpleNamespace(rope=rope, block=block)


@job
def room():
    """The shelf with its sky open, and the rope tied on."""
    model = build()
    model.rope.hide()
    # Clear air over the water: the haze gathers only towards the horizon, and rises off it into the sky.
    look = {key: value for key, value in acropolis.LOOK.items() if key != "haze"}
    shoot = sea_horizon.HorizonShoot(
        "acr_ledge_1", SKY_Y, SKY_STRETCH, samples=16, haze_distance=2000, **look
    )
    shoot.background("images/scenes/scene_acr_ledge_1.png")
    shoot.patch("images/objects/obj_acr_ledge_1_rope.jpg", show=[model.rope], reach=20)
    shoot.write_places()
