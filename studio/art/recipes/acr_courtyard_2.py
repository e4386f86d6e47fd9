"""Acropolis courtyard 2: a walled court in the low gold sun, open to the sky. A long marble pool lies across
its front. Beyond it stands a square marble post carved with a grid of sixteen tiles, and before the post a
stone bench whose seat is a lid; at the right tall bronze-bound doors close the way out to the gate, and at
the left an arch leads through the wall towards the moon pool. Courtyard 1 lies back round the corner at the
far left.

The bench's close-up is the same court from nearer: the lid lifted, brass disc 2 and a bowl of seed inside.
The satchel's thumbnail of the seed is made from the same bowl.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_patch
from kit.props import acr_trail2 as carving
from kit.props import acropolis, island
from kit.recipe import job
from kit.shapes import box, lathe
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
POST = (428, 278)  # the middle of the post's grid of tiles, drawn by the game 0.083 of the puzzle's size
POST_GRID_UNITS = 33
BENCH = (530, 350)
BENCH_FOCUS = (528, 364)
DISC = (787, 256)  # in the close-up
SEED = (388, 339)
DOORS = (800, 311)
DOOR_HEIGHT_UNITS = 320
MOON_POOL = (230, 280)
EYE = 1.7
HORIZON = 230


def court_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def bench_camera(bench):
    """The close-up: from over the open bench, looking down into it."""
    return camera((bench.x, bench.y - 0.31, 1.95), turn=0, focal=900, horizon=384, pitch=-84)


def build():
    court_camera()
    acropolis.golden_sky(cover=0.2, turn=40)
    acropolis.golden_sun(azimuth=50, elevation=13)
    height = island.rolling(None, 0.02, seed="court")
    bench = at(*BENCH, z=0.45)
    with placed(seed="paving"):
        acropolis.ground(-12, 12, 0.3, 16, height, acropolis.paving())
    # The post: a square marble pillar, its face carved with the grid the game fills.
    face = at(*POST, depth=bench.y + 1.4)
    side = POST_GRID_UNITS / 760 * face.y * 1.35
    with placed((face.x, face.y + side / 2, 0), seed="post"):
        box(
            -side / 2 - 0.1, side / 2 + 0.1, -side / 2 - 0.1, side / 2 + 0.1, 0, 0.2, acropolis.marble(), 0.02
        )
        box(-side / 2, side / 2, -side / 2, side / 2, 0.2, face.z + side * 0.75, acropolis.marble(), 0.01)
        box(
            -side / 2 - 0.06,
            side / 2 + 0.06,
            -side / 2 - 0.06,
            side / 2 + 0.06,
            face.z + side * 0.75,
            face.z + side * 0.75 + 0.12,
            acropolis.marble(),
            0.01,
        )
        grid = POST_GRID_UNITS / 760 * face.y
        box(
            -grid / 2 - 0.02,
            grid / 2 + 0.02,
            -side / 2 - 0.012,
            -side / 2 + 0.01,
            face.z - grid / 2 - 0.02,
            face.z + grid / 2 + 0.02,
            materials.surface((0.16, 0.12, 0.08), 0.8),
            0.002,
        )
    with placed((bench.x, bench.y, 0), seed="bench"):
        lid_shut, lid_open = stone_bench()
    # Inside the open bench, where the close-up shows them: the disc and the bowl of seed on its floor.
    bench_camera(bench)
    spot = at(*DISC, z=0.36)
    with placed((spot.x, spot.y, 0.345 + 0.012), 15, tilt=-90, seed="disc 2") as disc:
        carving.temple_disc(2, 0.075, 0.012)
    spot = at(*SEED, z=0.4)
    with placed((spot.x, spot.y, 0.345), seed="seed") as seed:
        seed_bowl()
    court_camera()
    # The long pool across the front.
    with placed(seed="pool"):
        front, back = 3.2, 4.6
        stone = acropolis.marble_blocks()
        box(-5, 5, front - 0.25, front, -0.3, 0.25, stone, 0.02)
        box(-5, 5, back, back + 0.25, -0.3, 0.25, stone, 0.02)
        box(-5.25, -5, front - 0.25, back + 0.25, -0.3, 0.25, stone, 0.02)
        box(5, 5.25, front - 0.25, back + 0.25, -0.3, 0.25, stone, 0.02)
    with placed(seed="water") as water:
        box(-5, 5, front, back, -0.3, 0.12, materials.water(), 0)
    # The walls: across the back, the doors' wall at the right, the arch at the left.
    doors_at = at(DOORS[0], DOORS[1] + DOOR_HEIGHT_UNITS / 2, z=0)  # the doors' sill
    with placed((0, 12.5, 0), seed="back wall"):
        with placed((-9, 0, 0)):
            acropolis.ruined_wall(18, 3.2, 0.8, ruin=0.55)
    with placed((doors_at.x, doors_at.y, 0), -60, seed="gate wall"):
        tall = DOOR_HEIGHT_UNITS / 760 * doors_at.y
        gateway_frame(tall * 0.46, tall)
        with placed(seed="doors shut") as shut:
            doors(0, tall * 0.46, tall)
        with placed(seed="doors open") as opened:
            doors(80, tall * 0.46, tall)
    arch_at = at(MOON_POOL[0], MOON_POOL[1] + 120, z=0)  # the arch's foot
    with placed((arch_at.x, arch_at.y, 0), 15, seed="arch"):
        arch()
    with placed(seed="planting"):
        acropolis.cypress_row((-2, doors_at.y + 4), (4, doors_at.y + 5), 4, 8, 1.1, height)
        for index, (x, y, r) in enumerate([(-3.2, 6.5, 0.5), (3.4, 6.2, 0.45)]):
            with placed((x, y, 0), seed=f"scrub {index}"):
                acropolis.scrub(r)
        acropolis.fragments([(chance.uniform(-4, 4), chance.uniform(1.5, 3)) for _ in range(5)], height, 0.2)
    light((bench.x - 1, bench.y - 2, 2.5), 40, (1, 0.85, 0.65), 1, (bench.x, bench.y, 0.3))  # catch the bench
    light(
        (bench.x + 0.15, bench.y - 0.25, 1.9), 30, (1, 0.82, 0.6), 0.25, (bench.x, bench.y, 0.35)
    )  # and inside it, from high, so that what lies there throws short shadows
    return SimpleNamespace(
        bench=bench,
        lid_shut=lid_shut,
        lid_open=lid_open,
        disc=disc,
        seed=seed,
        water=water,
        shut=shut,
        opened=opened,
    )


def weathered_marble():
    """The bench's marble, out in the court for centuries: warm cream gone grey and ochre in streaks run down
    by the rain, crusts of pale lichen, grime in the hollows, its edges rubbed smooth."""
    from kit.materials import Nodes

    material = materials.surface(
        [(0.42, 0.37, 0.29), (0.56, 0.5, 0.4), (0.62, 0.56, 0.46), (0.48, 0.43, 0.34)],
        0.65,
        (3, 3, 6),
        6,
        0.006,
        worn=True,
    )
    nodes = Nodes.__new__(Nodes)
    nodes.tree = material.node_tree
    shader = next(node for node in nodes.tree.nodes if node.type == "BSDF_PRINCIPLED")
    colour = shader.inputs["Base Color"].links[0].from_socket
    where = nodes("NewGeometry")
    streaks = nodes.noise(nodes("VectorMath", {0: where, 1: (9, 9, 0.8)}, operation="MULTIPLY"), 1, 4, 0.6)
    runs = nodes("MapRange", {"Value": streaks, 1: 0.4, 2: 0.62, 3: 0.7, 4: 1.0})
    colour = nodes.mix(1, colour, nodes("CombineXYZ", {0: runs, 1: runs, 2: runs}), "MULTIPLY")
    crust = nodes("MapRange", {"Value": nodes.noise(where, 14, 4, 0.7), 1: 0.58, 2: 0.64})
    colour = nodes.mix(nodes.math("MULTIPLY", crust, 0.75), colour, (0.4, 0.41, 0.32))
    ochre = nodes("MapRange", {"Value": nodes.noise(where, 22, 3, 0.7), 1: 0.6, 2: 0.66})
    colour = nodes.mix(nodes.math("MULTIPLY", ochre, 0.7), colour, (0.48, 0.27, 0.07))
    nodes.tree.links.new(colour, shader.inputs["Base Color"])
    return material


def key_band(length, width, pixels_per_metre=900):
    """A running key cut into a strip `length` by `width`, as a picture material: the key's grooves dark with
    old grime, the stone between them raised."""
    columns, rows = int(length * pixels_per_metre), max(8, int(width * pixels_per_metre))
    rows_at, columns_at = np.mgrid[0:rows, 0:columns] + 0.5
    v, u = rows_at / rows, columns_at / rows  # u in band widths along it
    inner = (v > 0.18) & (v < 0.82)
    key = inner & carving.meander(u, (v - 0.18) / 0.64, 1.0)
    border = (np.abs(v - 0.09) < 0.03) | (np.abs(v - 0.91) < 0.03)
    groove = (key | border).astype("f")
    rng = np.random.default_rng(int(length * 1000))
    stone = carving.stone(rows, columns, int(length * 100), (0.4, 0.35, 0.27), (0.6, 0.54, 0.43))
    stone = stone * np.clip(0.9 + 0.08 * rng.normal(size=(rows, columns, 1)), 0.6, 1.2)
    colours = stone * (1 - 0.65 * groove[..., None])
    return carving.picture_material(np.ascontiguousarray(colours[::-1]), -groove[::-1], 0.65, 0.004)


def stone_bench():
    """A hollow marble chest-bench on lion's-paw feet, its rim cut with a running key, its floor lined with
    an old cloth; its seat is a lid carved with a rosette underneath, shut or lifted back on its hinges."""
    from kit.shapes import sheet

    marble = weathered_marble()
    inner_w, inner_d, h, t = 1.28, 0.38, 0.5, 0.09  # the hollow, as it always was; thicker walls outside it
    w, d = inner_w + 2 * t, inner_d + 2 * t
    box(-w / 2 + t / 2, w / 2 - t / 2, -d / 2 + t / 2, d / 2 - t / 2, 0.08, 0.2, marble, 0.01)  # its floor
    # The lining: a faded madder cloth, frayed, dusted; seeds spilt on it.
    cloth = materials.surface(
        [(0.2, 0.09, 0.055), (0.27, 0.13, 0.08), (0.33, 0.2, 0.13), (0.24, 0.16, 0.11)], 0.95, 12, 6, 0.004
    )
    box(
        -inner_w / 2 + 0.01,
        inner_w / 2 - 0.01,
        -inner_d / 2 + 0.01,
        inner_d / 2 - 0.01,
        0.2,
        0.206,
        cloth,
        0.003,
    )
    husk = materials.surface([(0.35, 0.24, 0.1), (0.62, 0.48, 0.24)], 0.7, 30, 4)
    rng = np.random.default_rng(17)
    for _ in range(14):
        x, y = rng.uniform(-0.55, -0.15), rng.uniform(-0.15, 0.15)
        with placed((x, y, 0.209), rng.uniform(0, 360), tilt=90):
            lathe(
                [0.0, -0.008, 0.007, -0.004, 0.008, 0.003, 0.004, 0.009, 0.0, 0.011], husk, sides=8, smooth=1
            )
    walls = [
        (-w / 2, w / 2, -d / 2, -d / 2 + t),
        (-w / 2, w / 2, d / 2 - t, d / 2),
        (-w / 2, -w / 2 + t, -d / 2 + t, d / 2 - t),
        (w / 2 - t, w / 2, -d / 2 + t, d / 2 - t),
    ]
    for x0, x1, y0, y1 in walls:
        box(x0, x1, y0, y1, 0.1, h - 0.02, marble, 0.012)
    # A moulding round the foot and a raised panel on the front, for the court to see.
    box(-w / 2 - 0.025, w / 2 + 0.025, -d / 2 - 0.025, d / 2 + 0.025, 0.08, 0.14, marble, 0.015)
    box(-w / 2 + 0.12, w / 2 - 0.12, -d / 2 - 0.012, -d / 2 + 0.01, 0.19, h - 0.09, marble, 0.01)
    # The running key round the rim, on the walls' tops.
    top = h - 0.02 + 0.0015
    for y0, y1 in ((-d / 2, -d / 2 + t), (d / 2 - t, d / 2)):
        with placed((0, y0, top), tilt=-90):
            sheet(-w / 2 + 0.01, w / 2 - 0.01, 0.012, t - 0.012, 0, key_band(w - 0.02, t - 0.024))
    for x in (-w / 2 + t / 2, w / 2 - t / 2):
        with placed((x, -d / 2 + t, top), 90, tilt=-90):
            sheet(
                0.012, inner_d - 0.012, -t / 2 + 0.012, t / 2 - 0.012, 0, key_band(inner_d - 0.024, t - 0.024)
            )
    # Lion's-paw feet: a pad and four rounded toes at each corner.
    for sx in (-1, 1):
        for sy in (-1, 1):
            x, y = sx * (w / 2 - 0.07), sy * (d / 2 - 0.07)
            box(x - 0.07, x + 0.07, y - 0.07, y + 0.07, 0, 0.09, marble, 0.025)
            for index in range(4):
                tx = x + (index - 1.5) * 0.032
                with placed((tx, y + sy * 0.07, 0.03)):
                    lathe(
                        [0.0, -0.03, 0.022, -0.015, 0.022, 0.015, 0.0, 0.03],
                        marble,
                        tilt=90 * sy,
                        sides=12,
                        smooth=1,
                    )
    with placed(seed="lid shut") as shut:
        box(-w / 2 - 0.03, w / 2 + 0.03, -d / 2 - 0.03, d / 2 + 0.03, h - 0.02, h + 0.06, marble, 0.015)
    with placed((0, d / 2 + 0.03, h - 0.02), tilt=-100, seed="lid open") as opened:
        box(-w / 2 - 0.03, w / 2 + 0.03, -d - 0.06, 0, 0, 0.08, marble, 0.015)
        # Its underside, now turned to the light: a sunken field framed by a fillet, a rosette in the middle.
        middle = -(d + 0.06) / 2
        for x0, x1, y0, y1 in (
            (-w / 2 + 0.03, w / 2 - 0.03, -d - 0.03, -d),
            (-w / 2 + 0.03, w / 2 - 0.03, -0.06, -0.03),
            (-w / 2 + 0.03, -w / 2 + 0.06, -d, -0.06),
            (w / 2 - 0.06, w / 2 - 0.03, -d, -0.06),
        ):
            box(x0, x1, y0, y1, -0.012, 0.001, marble, 0.004)
        with placed((0, middle, 0.0), tilt=180):
            lathe(
                [
                    0.0,
                    0.0,
                    0.16,
                    0.0,
                    0.16,
                    0.008,
                    0.13,
                    0.01,
                    0.12,
                    0.004,
                    0.06,
                    0.004,
                    0.05,
                    0.016,
                    0.0,
                    0.02,
                ],
                marble,
                sides=16,
                smooth=1,
            )
    return shut, opened


def seed_bowl():
    """A shallow clay bowl holding a heap of dry seeds, standing on z=0."""
    clay = materials.surface([(0.42, 0.22, 0.11), (0.56, 0.33, 0.18)], 0.8, 8, 5)
    lathe(
        [0.0, 0, 0.05, 0.0, 0.075, 0.03, 0.08, 0.045, 0.074, 0.045, 0.068, 0.012, 0.0, 0.012],
        clay,
        sides=40,
    )
    husk = materials.surface([(0.35, 0.24, 0.1), (0.62, 0.48, 0.24)], 0.7, 30, 4)
    rng = np.random.default_rng(5)
    for _ in range(70):
        r, a = 0.058 * np.sqrt(rng.uniform()), rng.uniform(0, 2 * np.pi)
        z = 0.02 + 0.03 * (1 - r / 0.058) + rng.uniform(0, 0.008)
        with placed((r * np.cos(a), r * np.sin(a), z), rng.uniform(0, 360), tilt=rng.uniform(-30, 30)):
            lathe(
                [0.0, -0.008, 0.007, -0.004, 0.008, 0.003, 0.004, 0.009, 0.0, 0.011], husk, sides=10, smooth=1
            )


def gateway_frame(half, tall):
    """The gateway in the right-hand wall: marble jambs and lintel round an opening `half` wide each side of
    its middle and `tall` high."""
    marble = acropolis.stained_marble()
    for side in (-1, 1):
        box(
            side * half - 0.25 * (side < 0), side * half + 0.25 * (side > 0), -0.3, 0.3, 0, tall, marble, 0.02
        )
    box(-half - 0.4, half + 0.4, -0.35, 0.35, tall, tall + 0.45, marble, 0.02)
    with placed((half + 0.25, 0, 0)):
        acropolis.ruined_wall(6, tall + 0.3, 0.6, ruin=0.4)


def doors(swing, half, tall):
    """Two timber doors bound in bronze filling the gateway, each `swing` degrees open away from the court."""
    wood = materials.tarred_wood()
    for side in (-1, 1):
        with placed((side * half, 0.05, 0), -side * swing):
            x0, x1 = sorted((0, -side * (half - 0.01)))
            box(x0, x1, -0.04, 0.04, 0.02, tall - 0.02, wood, 0.01)
            for z in (tall * 0.15, tall * 0.5, tall * 0.85):
                box(x0, x1, -0.06, -0.04, z - 0.05, z + 0.05, acropolis.bronze(), 0.005)
            lathe(
                [0.05, -0.01, 0.05, 0.01],
                acropolis.bronze(),
                at=(-side * half * 0.8, -0.07, tall * 0.45),
                tilt=90,
                sides=20,
            )


def arch():
    marble = acropolis.stained_marble()
    for side in (-1, 1):
        box(side * 1.0 - 0.3 * (side < 0), side * 1.0 + 0.3 * (side > 0), -0.35, 0.35, 0, 3.0, marble, 0.02)
    box(-1.4, 1.4, -0.4, 0.4, 3.0, 3.5, marble, 0.02)
    with placed((-5.3, 0, 0)):
        acropolis.ruined_wall(4, 3.2, 0.7, ruin=0.4)


@job
def room():
    """The court, the pool's water, the bench open, and the gate's doors shut and open."""
    model = build()
    shoot = Shoot("acr_courtyard_2", samples=16, **acropolis.LOOK)
    for group in (model.lid_open, model.disc, model.seed):
        group.hide()
    shoot.background("images/scenes/scene_acr_courtyard_2.png", hide=[model.water, model.shut, model.opened])
    shoot.patch("images/objects/obj_acr_courtyard_2_water.jpg", show=[model.water], reach=4)
    shoot.patch(
        "images/objects/obj_acr_courtyard_2_bench_open.jpg",
        show=[model.lid_open],
        hide=[model.lid_shut],
        reach=10,
    )
    shoot.cutout("images/objects/obj_acr_courtyard_2_doors_closed.png", show=[model.shut], reach=6)
    shoot.cutout("images/objects/obj_acr_courtyard_2_doors_open.png", show=[model.opened], reach=6)
    shoot.write_places()


@job
def bench():
    """The open bench close up, with disc 2 and the seed."""
    model = build()
    model.lid_shut.hide()
    model.opened.hide()
    bench_camera(model.bench)
    shoot = Shoot("acr_courtyard_2_bench", samples=16, **acropolis.LOOK)
    shoot.background("images/scenes/scene_acr_courtyard_2_bench.jpg", hide=[model.disc, model.seed])
    centred_patch(
        shoot, "images/items/item_acr_temple_door_brass_disc_2.jpg", DISC, show=[model.disc], reach=6
    )
    centred_patch(shoot, "images/items/item_seed.jpg", SEED, show=[model.seed], reach=6)
    shoot.write_places()


@job
def items():
    """The seed alone, for the satchel."""
    from kit.items import still_life

    with placed(seed="seed") as seed:
        seed_bowl()
    still_life("images/item_thumbs/seed.jpg", seed, turn=-20, elevation=45)
