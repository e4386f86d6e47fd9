"""The tower's balcony, high over the island: the whitewashed tower curving away on the left with its cream
door back inside, the stone ledge and the iron rail running round, and beyond them the sea and the far
headland with the lighthouse; the sky is left clear for the clouds the game drifts past. On the rail ahead
sits an empty nest of twigs in an iron basket, where the red bird comes once there is seed in it.

The nest's close-up is the same balcony from a nearer camera. The bird is the one red bird of the acropolis
nest: its six poses at the nest, looking about or pecking, are cut out centred where it perches; the seeds
and the feather it leaves are patches over the nest."""

from math import cos, pi, radians, sin
from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_cutout
from kit.props import island
from kit.props import island_house as home
from kit.props import island_interior as inside
from kit.props import lighthouse as beacon
from kit.recipe import job
from kit.shapes import ball, box, frame, grid, lathe, sculpt, tube
from kit.view import at, camera, screen
from kit.world import chance, placed

# Fixed by the game: the bird perches at the nest here, and the balcony zooms into the nest about here.
NEST = (756, 350)
NEST_FOCUS = (748, 350)
NEST_ZOOM = 4
LOOK = dict(island.LOOK)
EYE = (0.0, 0.0, 1.55)
FOCAL = 700
HORIZON = 290
TURN = 12
TOWER = (-2.6, 2.6)  # the tower's axis; the player stands on the balcony that runs round it
TOWER_RADIUS = 2.0
RAIL_RADIUS = 4.6
DROP = 45.0  # from the balcony down to the sea
NEST_SCALE = 1.6
BIRD_SCALE = 2.2  # the red bird is drawn as big as the flying sheets show it at the nest


def round_point(angle, radius, z):
    a = radians(angle)
    return (TOWER[0] + radius * cos(a), TOWER[1] + radius * sin(a), z)


def balcony_camera(focal=FOCAL, horizon=HORIZON, turn=TURN):
    return camera(EYE, turn=turn, focal=focal, horizon=horizon)


def bowl_radius(z):
    """The nest's outer radius at height z: a shallow bowl."""
    return 0.06 + 0.065 * np.sin(np.clip(z / 0.1, 0, 1) * np.pi / 2)


def nest_model():
    """An untidy nest of twigs and dry grass woven round in a bowl, lined with mud and down, in a little iron
    basket on the pier."""
    twig = materials.surface([(0.1, 0.07, 0.04), (0.28, 0.2, 0.11)], 0.9, 30)
    grass = materials.surface([(0.3, 0.26, 0.13), (0.5, 0.44, 0.24)], 0.95, 40)
    lining = materials.surface([(0.12, 0.09, 0.06), (0.22, 0.17, 0.11)], 0.95, 20, 4, 0.01)
    made = []
    for k in range(5):  # the basket's iron ribs
        a = k * 2 * np.pi / 5
        rib = [(0.05 * cos(a), 0.05 * sin(a), 0), (0.12 * cos(a), 0.12 * sin(a), 0.07)]
        made.append(tube(rib, 0.005, materials.iron(), 0, 6))
    made.append(lathe([0.05, 0.005, 0.1, 0.05, 0.085, 0.07, 0, 0.055], lining, smooth=1))  # the mud cup
    for k in range(260):  # twigs and grass laid round and round
        z = chance.uniform(0.0, 0.105)
        start = chance.uniform(0, 2 * np.pi)
        sweep = chance.uniform(0.8, 2.2)
        wobble = chance.uniform(-0.015, 0.015)
        points = []
        for t in np.linspace(0, 1, 7):
            a = start + sweep * t
            r = bowl_radius(z) + 0.006 * np.sin(7 * t + k) + (0.004 if k % 4 else -0.02)
            points.append((r * cos(a), r * sin(a), z + wobble * np.sin(np.pi * t)))
        made.append(tube(points, chance.uniform(0.0018, 0.0035), twig if k % 3 else grass, 2, 5))
    return made


def seeds_model():
    """A handful of seeds in the nest's cup."""
    husk = materials.surface([(0.3, 0.2, 0.08), (0.55, 0.42, 0.2)], 0.6, 20)
    return [
        ball(
            (chance.uniform(-0.045, 0.045), chance.uniform(-0.045, 0.045), 0.062), (0.009, 0.006, 0.005), husk
        )
        for _ in range(24)
    ]


def build():
    balcony_camera()
    island.painted_sky()
    island.morning_sun(azimuth=-130, elevation=38)
    stone = materials.surface([(0.2, 0.19, 0.17), (0.3, 0.28, 0.25)], 0.85, 5, 4, 0.01)
    with placed(seed="tower"):
        # The tower's old rubble stone, its lime-wash weathered off all but the mortar.
        masonry = materials.ashlar(
            [(0.46, 0.41, 0.33), (0.6, 0.55, 0.45), (0.4, 0.35, 0.28)],
            block=(0.2, 0.11),
            mortar=(0.52, 0.5, 0.45),
            joint=0.01,
            moss=0.1,
            wander=0.35,
            rubble=0.16,
        )
        lathe([TOWER_RADIUS, -3, TOWER_RADIUS, 4.5, 0, 4.5], masonry, (*TOWER, 0), sides=96)
        lathe(
            [TOWER_RADIUS + 0.05, 3.0, TOWER_RADIUS + 0.05, 3.15, 0, 3.15],
            home.old_stone(),
            (*TOWER, 0),
            sides=64,
        )
        lathe(
            [RAIL_RADIUS + 0.3, -0.18, RAIL_RADIUS + 0.3, 0, TOWER_RADIUS, 0, 0, 0],
            stone,
            (*TOWER, 0),
            sides=128,
        )
        lathe(
            [RAIL_RADIUS + 0.35, -0.5, RAIL_RADIUS + 0.35, -0.18, 0, -0.18],
            home.old_stone(),
            (*TOWER, 0),
            sides=128,
        )
    # The nest sits on a stone pier in the rail, where the game has the bird perch.
    depth = 1.0
    for _ in range(40):  # along the perch's line of sight, out to the rail
        point = np.array(at(*NEST, depth=depth))
        depth *= RAIL_RADIUS / np.hypot(point[0] - TOWER[0], point[1] - TOWER[1])
    nest_at = tuple(at(*NEST, depth=depth))
    pier_angle = float(np.degrees(np.arctan2(nest_at[1] - TOWER[1], nest_at[0] - TOWER[0])))
    with placed(seed="rail"):
        for angle in np.arange(-80, 150, 5.0):
            x, y, _ = round_point(angle, RAIL_RADIUS, 0)
            tube([(x, y, 0), (x, y, 1.0)], 0.018, materials.iron(), 0, 6)
        for z in (0.1, 0.5, 1.0):
            points = [round_point(a, RAIL_RADIUS, z) for a in np.linspace(-80, 150, 90)]
            tube(points, 0.025 if z == 1.0 else 0.016, materials.iron(), 0, 6)
    with placed((nest_at[0], nest_at[1], 0), pier_angle + 90, seed="pier"):
        box(-0.2, 0.2, -0.2, 0.2, 0, nest_at[2] - 0.06, home.old_stone(), 0.02)
        box(-0.25, 0.25, -0.25, 0.25, nest_at[2] - 0.06, nest_at[2], home.old_stone(), 0.02)
    # The door back into the tower.
    door_angle = -14
    door_foot = round_point(door_angle, TOWER_RADIUS + 0.01, 0)
    with placed(door_foot, door_angle + 90, seed="door") as door:
        with placed((-0.45, -0.06, 0)):
            inside.door(0.9, 2.05, inside.cream_paint())
        frame(-0.55, 0.55, -0.02, 2.18, -0.07, 0.08, inside.honey_wood(), 0.05)
    light((door_foot[0] + 1.2, door_foot[1] - 0.6, 1.6), 15, (1, 0.95, 0.85), 0.5, door_foot)
    # A rain pipe down the tower from the roof, held by iron clips.
    pipe_angle = door_angle - 24
    top, foot = round_point(pipe_angle, TOWER_RADIUS + 0.08, 4.4), round_point(
        pipe_angle, TOWER_RADIUS + 0.08, 0.05
    )
    tube([top, foot], 0.045, inside.sea_paint(), 0, 10)
    for z in (0.6, 1.6, 2.6, 3.6):
        clip_at = round_point(pipe_angle, TOWER_RADIUS + 0.08, z)
        with placed(clip_at, pipe_angle + 90):
            box(-0.06, 0.06, -0.09, 0.09, -0.02, 0.02, materials.iron(), 0.004)
    # Bougainvillea climbing the wall from a big pot at its foot.
    vine_angle = door_angle - 40
    with placed(round_point(vine_angle, TOWER_RADIUS + 0.3, 0), seed="vine pot"):
        lathe([0.2, 0, 0.26, 0.42, 0.27, 0.42, 0.27, 0.46, 0, 0.46], home.terracotta(), smooth=0)
    for k, (z, spread) in enumerate([(0.9, 0.35), (1.7, 0.45), (2.5, 0.4), (3.2, 0.3)]):
        with placed(round_point(vine_angle + 3 * k, TOWER_RADIUS + 0.15, z), seed=f"vine {k}"):
            island.shrub(spread, spread * 1.6, flowers=(0.78, 0.1, 0.42), density=0.8)
    # A brass lantern on the wall beside the door, and pots of geraniums along the rail.
    lantern_at = round_point(door_angle + 19, TOWER_RADIUS + 0.02, 1.75)
    with placed(lantern_at, door_angle + 19 + 90, seed="lantern"):
        box(-0.04, 0.04, -0.02, 0, -0.1, 0.1, materials.brass(), 0.005)
        tube([(0, -0.02, 0.05), (0, -0.16, 0.05)], 0.01, materials.brass(), 0, 6)
        lathe([0.05, -0.1, 0.06, 0.02, 0.04, 0.06, 0, 0.08], materials.brass(), (0, -0.2, -0.05), sides=12)
        lathe([0.045, -0.1, 0.05, 0.0, 0, 0.0], materials.glass(), (0, -0.2, -0.05), sides=12)
    for k, angle in enumerate((-6, 32, 58)):
        pot_at = round_point(angle, RAIL_RADIUS - 0.3, 0)
        with placed(pot_at, seed=f"pot {k}"):
            lathe([0.14, 0, 0.18, 0.3, 0.19, 0.3, 0.19, 0.33, 0, 0.33], home.terracotta(), smooth=0)
            with placed((0, 0, 0.28)):
                island.shrub(0.22, 0.32, flowers=(0.7, 0.05, 0.05), density=0.7)
    # Far below: the sea to the horizon, the island's own coast at the left, the lighthouse's headland.
    with placed((0, 0, -DROP), seed="sea"):
        island.horizon_sea()
    with placed((-420, 420, -DROP), 25, seed="coast"):
        island.islet(700, 70, 0.5)
    with placed((260, 900, -DROP), -10, seed="headland"):
        island.islet(320, 45, 0.7)
    with placed((255, 900, -DROP + 43), scale=1.4, seed="lighthouse"):
        beacon.lighthouse()
    with placed((-200, 2600, -DROP), seed="far islet"):
        island.islet(600, 60)
    with placed(nest_at, pier_angle + 90, scale=NEST_SCALE, seed="nest") as nest:
        nest_model()
    with placed(nest_at, scale=NEST_SCALE, seed="seeds") as seeds:
        seeds_model()
    with placed(
        (nest_at[0] - 0.1, nest_at[1], nest_at[2] + 0.09), 25, scale=NEST_SCALE, seed="feather"
    ) as feather:
        red_feather()
    # The one red bird, the same as at the acropolis nest. Brought in here rather than at the top: that recipe
    # takes this one's nest and seeds, so the two cannot import each other before either has run.
    from recipes.acr_ledge_2_bird_nest import red_bird

    birds = []
    for pose in range(1, 7):
        with placed(
            (nest_at[0], nest_at[1], nest_at[2] + 0.07), -25, scale=BIRD_SCALE, seed=f"bird {pose}"
        ) as bird:
            red_bird(pose)
        birds.append(bird)
    light((nest_at[0] - 0.8, nest_at[1] - 1.2, nest_at[2] + 1.0), 10, (1, 0.95, 0.85), 0.3, nest_at)
    return SimpleNamespace(**locals())


@job
def room():
    m = build()
    balcony_camera()
    print("nest on screen", screen(m.nest_at), flush=True)
    shoot = Shoot("island_house_tower_balcony", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_island_house_tower_balcony.png", hide=[m.seeds, m.feather, *m.birds]
    )
    shoot.patch("images/objects/obj_island_house_tower_balcony_feather.jpg", show=[m.feather], reach=6)
    for pose, bird in enumerate(m.birds, 1):
        centred_cutout(
            shoot,
            f"images/objects/obj_island_house_tower_balcony_bird_{pose}.png",
            NEST,
            show=[bird],
            reach=8,
        )
    shoot.box("nest", m.nest, margin=20)
    shoot.box("door", m.door, margin=10)
    shoot.write_places()


@job
def nest():
    m = build()
    nest_camera(m.nest_at)
    shoot = Shoot("island_house_tower_balcony_nest", samples=16, **LOOK)
    shoot.background(
        "images/scenes/scene_island_house_tower_balcony_nest.jpg", hide=[m.seeds, m.feather, *m.birds]
    )
    shoot.patch("images/objects/obj_island_house_tower_balcony_nest_seeds.jpg", show=[m.seeds], reach=10)
    shoot.patch("images/items/item_feather.jpg", show=[m.feather], tight=True)
    shoot.box("nest", m.nest, margin=40)
    shoot.write_places()


def nest_camera(nest_at):
    """Nearer and higher than the player's eye, looking down into the nest's cup from the balcony's side."""
    toward = np.array(EYE[:2]) - np.array(nest_at[:2])
    toward /= np.linalg.norm(toward)
    eye = (nest_at[0] + toward[0] * 0.75, nest_at[1] + toward[1] * 0.75, nest_at[2] + 0.6)
    turn = float(np.degrees(np.arctan2(toward[0], -toward[1])))
    return camera(eye, turn=turn, focal=1150, horizon=384, pitch=-38)


@job
def items():
    """The feather alone, for the satchel."""
    from kit.items import still_life

    with placed(seed="feather") as feather:
        red_feather()
    still_life("images/item_thumbs/feather.jpg", feather, turn=-10, elevation=60)


def red_feather():
    """One of the red bird's wing feathers, the one it leaves in the nest, about 0.16 m along +x: a pale
    quill, a vane of the bird's own deep red, wider behind the shaft than before it, split here and there
    where its barbs have parted, and a tuft of down at its foot."""
    from recipes.acr_ledge_2_bird_nest import DEEP_RED, plumage

    vane = plumage(DEEP_RED, scallop=260)
    quill = materials.surface([(0.55, 0.45, 0.35), (0.75, 0.66, 0.55)], 0.45, 30)
    length = 0.16
    with placed((0, 0, 0.01)):  # lying on what it is laid on, not sunk into it
        tube(
            [(0, 0, 0.002), (length * 0.5, 0.004, 0.004), (length, 0.012, 0.003)],
            [0.0022, 0.0016, 0.0004],
            quill,
            1,
        )
        along = np.linspace(0.12, 1, 24)
        for side, width in ((1, 0.022), (-1, 0.014)):
            rows = []
            for t in along:
                half = width * np.sin(np.pi * min(1.0, (t - 0.1) / 0.9) ** 0.6) * (1 - 0.35 * t) + 0.0008
                for split in (0.42, 0.7):  # where the barbs have parted, the vane's edge drawn in
                    half *= 1 - 0.35 * np.exp(-(((t - split) / 0.025) ** 2))
                centre = np.array((length * t, 0.012 * t**2, 0.004))
                rows.append(
                    [
                        centre + np.array((-half * u * 0.35, side * half * u, 0.002 * u**2))
                        for u in np.linspace(0, 1, 6)
                    ]
                )
            grid(np.array(rows) if side > 0 else np.array(rows)[:, ::-1], vane, smooth_angle=60)
        for k in range(7):  # the down at the foot of the shaft
            angle = np.radians(-70 + k * 23)
            tube(
                [(0.012, 0, 0.003), (0.012 + 0.02 * cos(angle) * 0.5, 0.02 * sin(angle), 0.006)],
                [0.0015, 0.0003],
                vane,
                0,
                5,
            )


# About as big in the flying sheets as the gull's flight, so that the game's scales hold for both; its frames
# are taller than the gull's, as its raised wings reach higher (the game's scenes know this size).
FLIGHT_SCALE = 2.9
FLIGHT_FRAME = (138, 160)


def flying_red_bird(phase):
    """The red bird in flight, at the origin facing -y as at the nest: the same body, head, feathers and bill,
    its legs tucked away, its tail fanned, and its wings spread wide and beating, at `phase` (0 to 1) of a
    beat: raised at 0, swept down at 0.5, the hand of the wing bent further into each stroke (kept within
    the sheets' frame)."""
    from recipes.acr_ledge_2_bird_nest import DEEP_RED, HEAD_AT, RED, bird_head, feather, fluffed, plumage

    red = plumage(RED, scallop=130)
    wing = plumage(DEEP_RED, scallop=90)
    quill = plumage((0.2, 0.02, 0.012), scallop=50)
    body = sculpt(
        [
            ((0, -0.02, 0.085), (0, 0.09, 0.08), 0.036, 0.02, 0.03),  # breast to rump, stretched out to fly
            ((0, -0.005, 0.074), (0.03, 0.046, 0.026), 0.03),
            ((0, -0.03, 0.094), (0, -0.04, 0.104), 0.026, 0.022, 0.02),
        ],
        red,
        0.004,
    )
    fluffed(body, 0.0028, 40000, 5)
    with placed(HEAD_AT, tilt=-8):
        bird_head()
    # The tail, fanned out behind as one sheet of long feathers, their tips scalloping its end.
    fan = np.radians(np.linspace(-28, 28, 15))
    length = 0.12 + 0.008 * np.abs(np.sin(np.linspace(0, 7 * np.pi, 15)))
    root = np.array((0, 0.08, 0.078))
    rows = [
        [
            root + np.array((np.sin(a) * length[n] * t, np.cos(a) * length[n] * t, -0.01 * t))
            for n, a in enumerate(fan)
        ]
        for t in (0.02, 0.5, 1.0)
    ]
    grid(np.array(rows), quill, smooth_angle=70)
    lift = cos(phase * 2 * pi)  # 1 raised, -1 swept down
    for side in (-1, 1):
        # The wing as one feathered sheet out from the shoulder: broad and rounded, as a songbird's is, its
        # trailing edge scalloped by the tips of its flight feathers; the arm raised and the hand bent on.
        spans = np.linspace(0, 1, 22)
        angles = np.radians(22 * lift + 2 + 12 * lift * spans)
        step = WING_SPAN / (len(spans) - 1)
        out = side * (0.026 + np.r_[0, np.cumsum(np.cos(angles[1:]) * step)])
        up = 0.098 + np.r_[0, np.cumsum(np.sin(angles[1:]) * step)]
        chord = 0.11 * np.sqrt(np.clip(1 - spans**2.2, 0, 1)) * (1 - 0.2 * spans) + 0.012
        scallop = 0.007 * np.abs(np.sin(spans * np.pi * 10))
        leading = np.stack([out, -0.012 + 0.02 * spans**2, up], -1)
        trailing = np.stack([out, -0.012 + 0.02 * spans**2 + chord - scallop, up - 0.004], -1)
        middle = (leading + trailing) / 2 + np.array((0, 0, 0.006))  # a little arched, as a wing is
        sheet = np.stack([leading, middle, trailing])
        grid(sheet if side > 0 else sheet[::-1], wing, smooth_angle=70)
        # The coverts over the arm, and the long primaries that part at the tip like fingers.
        with placed(tuple(leading[5] * (1, 1, 1) + (0, 0.025, 0.004))):
            ball((0, 0, 0), (0.04, 0.03, 0.007), wing)
        tip = leading[-4]
        for k in range(4):
            angle = np.radians(-6 + 14 * k)
            reach = 0.06 - 0.008 * k
            root = tip + np.array((0, 0.012 * k, 0))
            end = root + np.array(
                (side * reach * np.cos(angle), reach * np.sin(angle), reach * np.sin(angles[-1]))
            )
            feather(root, end, 0.013, quill)


WING_SPAN = 0.22  # from the shoulder to the wing's tip, before the primaries


@job
def flight():
    """The red bird's wing beat, both ways, for its flight to the nest and away (and ledge 2's)."""
    from recipes.island_skies import bird_camera, bird_light, flight_sheets

    def frame(phase):
        with placed((0, 0, -0.1), turn=-90, scale=FLIGHT_SCALE):  # the beating wings kept in the frame
            flying_red_bird(phase)

    bird_camera()
    bird_light()
    # Light thrown up off the sea, so that the red of the wings' undersides shows against the sky.
    light((0, -2.0, -2.5), 90, (1.0, 0.95, 0.9), 2.0, towards=(0, 0, -0.15))
    flight_sheets(frame, "_red", seed="red bird in flight", frame_units=FLIGHT_FRAME)
