"""Ledge 2's nest, close up: a big untidy nest of twigs wedged in a cleft of the ledge's honey limestone,
the ledge's bedded face beyond it and the evening sky over it, the sun low at the right as on the ledge.
The red bird sits in it, shifting about; when it squawks it stands up, throws its head back and opens its
beak wide. Under it, hidden until it has flown,
lies the silver key.

The bird is the island tower's red bird in its poses, modelled finer for being seen so close: a crested
songbird with a black mask round a stout beak, soft down lying back over its body, long wing and tail
feathers, a wet eye and feet gripping the nest's rim. Its six poses and three squawk frames are patches of one
rectangle; the open beak and the seed are cut-outs over them. The key is a patch centred where the game lays
it.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_patch
from kit.places import Rectangle
from kit.props import acr_rock, acropolis, island
from kit.recipe import job
from kit.materials import Nodes
from kit.shapes import ball, box, lathe, sculpt, tube
from kit.view import at, camera
from kit.world import chance, placed
from recipes.island_house_tower_balcony import bowl_radius, seeds_model

# Fixed by the game, in content units.
KEY = (512, 452)  # the silver key's centre, in the nest's cup under the bird
NEST_AREA = (150, 120, 870, 640)  # the nest's touch area: the nest fills it
BIRD_AT = (512, 285)  # every pose and squawk frame is centred here
BIRD_BOX = (200, 50, 824, 520)  # and holds this rectangle
NEST_SCALE = 3.2
BIRD_SCALE = 2.3
SQUAWK_POSES = (1, 5, 4)  # the poses the bird calls from, head going back
RISE = (0.01, 0.02, 0.03)  # how far it stands up in each squawk frame (before scaling)
NEST_AT = (0, 1.0, 0)  # on the ledge, a little way short of its edge
EDGE = 1.55  # where the ledge breaks off (y, metres)
SEA = -70.0  # the sea's level below the ledge, as on ledge 2


def nest_camera():
    """Low and close over the nest, looking a little down: the sky and the far hills show above it."""
    return camera((0, 0.1, 0.6), turn=0, focal=820, horizon=384, pitch=-18)


def ledge_nest():
    """A big untidy nest of fine twigs and dry grass woven round in a bowl, lined with mud and down: the
    island tower's nest in its shape, built finer for being seen so close."""
    twig = materials.surface([(0.12, 0.08, 0.045), (0.3, 0.21, 0.12)], 0.9, 30)
    grass = materials.surface([(0.36, 0.31, 0.16), (0.55, 0.47, 0.26)], 0.95, 40)
    lining = materials.surface([(0.14, 0.1, 0.065), (0.24, 0.18, 0.12)], 0.95, 20, 4, 0.01)
    # The mud cup: flat-bottomed, so what lies in it can be seen over the front rim.
    made = [lathe([0.0, 0.005, 0.1, 0.02, 0.11, 0.06, 0.09, 0.075, 0.075, 0.052, 0, 0.05], lining, smooth=1)]
    for k in range(900):
        z = chance.uniform(0.0, 0.11)
        start = chance.uniform(0, 2 * np.pi)
        sweep = chance.uniform(0.5, 1.6)
        wobble = chance.uniform(-0.012, 0.012)
        out = chance.uniform(-0.012, 0.006)
        points = []
        for t in np.linspace(0, 1, 8):
            a = start + sweep * t
            r = bowl_radius(z) + out + 0.005 * np.sin(9 * t + k)
            points.append((r * np.cos(a), r * np.sin(a), z + wobble * np.sin(np.pi * t)))
        made.append(tube(points, chance.uniform(0.0007, 0.0016), grass if k % 3 == 0 else twig, 2, 5))
    for k in range(40):  # a few stray ends sticking out
        a = chance.uniform(0, 2 * np.pi)
        z = chance.uniform(0.02, 0.1)
        r = bowl_radius(z)
        tip = r + chance.uniform(0.03, 0.07)
        points = [(r * np.cos(a), r * np.sin(a), z), (tip * np.cos(a + 0.3), tip * np.sin(a + 0.3), z + 0.01)]
        made.append(tube(points, 0.0009, twig, 0, 4))
    return made


def silver_key():
    """A silver key: a ring bow, a long shank and a notched bit, lying flat along x."""
    silver = materials.silver()
    made = [lathe([0.022, -0.004, 0.03, 0, 0.022, 0.004], silver, (0, 0, 0), sides=32, tilt=0)]
    made.append(tube([(0.03, 0, 0), (0.13, 0, 0)], 0.005, silver, 0, 10))
    made.append(box(0.1, 0.13, -0.026, -0.004, -0.004, 0.004, silver, 0.002))
    made.append(box(0.113, 0.118, -0.03, -0.02, -0.004, 0.004, silver, 0.001))
    return made


# Where each pose turns the head (degrees about the upright) and bows it (degrees down), as the island
# tower's bird: looking about, or pecking down into the nest.
POSES = {1: (0, 0), 2: (35, 0), 3: (-35, 0), 4: (0, 50), 5: (20, 35), 6: (-60, 10)}
HEAD_AT = (0, -0.04, 0.1)  # the neck's top, about which the head turns and bows
RED, DEEP_RED = (0.5, 0.03, 0.015), (0.26, 0.012, 0.01)


def plumage(colour, mask=None, scallop=180):
    """Feathers: soft rows of them laid back along the body, each row's edge a little darker, and the fine
    streaks of their barbs over a soft figure. `mask` (a centre and radius in the part's own space) blacks
    out the face round the beak and the eyes."""
    import bpy

    material = bpy.data.materials.new("plumage")
    nodes = Nodes(material)
    where = nodes("TexCoord", output="Object")
    # Rows of feathers across the body, wavering, and the barbs' streaks along it.
    rows = nodes(
        "TexWave",
        {"Vector": where, "Scale": scallop * 0.35, "Distortion": 4, "Detail": 3},
        wave_type="BANDS",
        bands_direction="Y",
        wave_profile="SAW",
        output=1,
    )
    barbs = nodes.noise(where, (scallop * 2.5, scallop * 0.4, scallop * 2.5), 3, 0.6)
    figure = nodes.noise(where, 22, 4, 0.62)
    colour = nodes.ramp(
        figure, [tuple(c * 0.6 for c in colour), colour, tuple(min(1, c * 1.4) for c in colour)], 0.3, 0.7
    )
    edged = nodes.ramp(rows, [(1, 1, 1), (0.9, 0.87, 0.87)], 0.6, 1.0)
    streaked = nodes.ramp(barbs, [(0.8, 0.78, 0.78), (1.1, 1.08, 1.08)], 0.35, 0.65)
    colour = nodes.mix(1, nodes.mix(1, colour, edged, "MULTIPLY"), streaked, "MULTIPLY")
    edge = nodes.math("ADD", nodes.math("MULTIPLY", rows, 0.6), nodes.math("MULTIPLY", barbs, 0.4))
    if mask:
        centre, radius = mask
        distance = nodes("VectorMath", {0: where, 1: centre}, operation="DISTANCE", output=1)
        black = nodes.ramp(distance, [(0, 0, 0), (1, 1, 1)], radius * 0.9, radius)
        colour = nodes.mix(black, (0.015, 0.012, 0.012), colour, "MIX")
    materials.sheened(
        nodes, colour, edge, 0.002, roughness=0.62, specular=0.3, sheen=0.35, sheen_tint=0.3, strength=0.5
    )
    return material


def fluffed(made, length, count, seed):
    """Down over a part: short soft strands from its skin, leaning back (+y) and down, in the part's own
    plumage, which break up its outline and catch the light as feathers do."""
    made.modifiers.new("down", "PARTICLE_SYSTEM")
    system = made.particle_systems[-1]
    system.seed = seed
    down = system.settings
    down.type = "HAIR"
    down.count = count
    # Grown by velocity, which sets both their slant and their length: a strand grows about half a
    # metre of the part's own space per unit of it.
    down.use_advanced_hair = True
    down.normal_factor = length / 0.5
    down.object_align_factor = (0, 0.45 * length / 0.5, -0.3 * length / 0.5)
    down.root_radius, down.tip_radius, down.radius_scale = 1.0, 0.0, 0.0005
    down.display_step = down.render_step = 3
    down.material = 1
    return made


def feather(root, tip, width, material, twist=0):
    """One long flight or tail feather: a thin blade from `root` to `tip`, widest a third of the way out."""
    root, tip = np.asarray(root, float), np.asarray(tip, float)
    along = tip - root
    length = np.linalg.norm(along)
    points = [root + along * t for t in np.linspace(0, 1, 9)]
    radii = [
        width * (0.5 + 0.5 * np.sin(np.pi * min(1, t * 1.6))) * (1 - 0.75 * t) + 0.0008
        for t in np.linspace(0, 1, 9)
    ]
    return tube(points, radii, material, 1, 8), length


UPPER_BILL = [0.012, 0, 0.008, 0.014, 0.003, 0.024, 0, 0.027]
LOWER_BILL = [0.01, 0, 0.007, 0.012, 0.002, 0.02, 0, 0.023]


def bill_material():
    return materials.surface([(0.62, 0.16, 0.04), (0.85, 0.3, 0.08)], 0.32, 40, specular=0.45)


def bird_head(beak="shut"):
    """The head about the neck's top: a round crown drawn up into a crest, a stout cone of a beak (`beak`
    "shut", or "parted" between calls), the black mask round it, and two wet black eyes with a catch of
    light."""
    red = plumage(RED, mask=((0, -0.047, 0.014), 0.033), scallop=240)
    bill = bill_material()
    eye = materials.surface((0.006, 0.005, 0.005), 0.05, specular=0.9)
    glint = materials.surface((1, 1, 1), 0.5, emit=3)
    made = [
        sculpt(
            [
                ((0, -0.022, 0.03), (0.025, 0.029, 0.026), 0.018),
                ((0, 0.012, 0.0), (0, -0.02, 0.028), 0.023, 0.021, 0.018),  # the neck's ruff
                ((0, -0.018, 0.047), (0, 0.03, 0.082), 0.017, 0.003, 0.016),  # the crest, swept back
                ((0, 0.004, 0.05), (0, 0.036, 0.07), 0.01, 0.002, 0.01),
            ],
            red,
            0.003,
        )
    ]
    fluffed(made[0], 0.0022, 20000, 3)
    if beak == "shut":
        made.append(lathe(UPPER_BILL, bill, (0, -0.05, 0.028), tilt=95, sides=16, smooth=1))
    else:
        made.append(lathe(UPPER_BILL, bill, (0, -0.05, 0.03), tilt=90, sides=16, smooth=1))
        made.append(lathe(LOWER_BILL, bill, (0, -0.05, 0.026), tilt=102, sides=16, smooth=1))
    for side in (-1, 1):
        made.append(ball((side * 0.0205, -0.039, 0.037), 0.0048, eye))
        made.append(ball((side * 0.0222, -0.0426, 0.0395), 0.001, glint))  # the catch of light
    return made


def red_bird(pose, beak="shut"):
    """The red bird, a songbird about 0.22 m from beak to tail, at the origin facing -y; `pose` 1 to 6."""
    red = plumage(RED, scallop=130)
    wing = plumage(DEEP_RED, scallop=90)
    quill = plumage((0.2, 0.02, 0.012), scallop=50)
    leg = materials.surface([(0.25, 0.16, 0.12), (0.4, 0.28, 0.22)], 0.6, 80)
    look, bow = POSES[pose]
    made = [
        sculpt(
            [
                ((0, -0.02, 0.08), (0, 0.09, 0.068), 0.04, 0.022, 0.03),  # breast to rump
                ((0, -0.005, 0.064), (0.032, 0.046, 0.029), 0.03),  # the full belly
                ((0, -0.03, 0.092), (0, -0.04, 0.108), 0.027, 0.022, 0.02),  # up into the neck
            ],
            red,
            0.004,
        )
    ]
    fluffed(made[0], 0.0032, 50000, 5)
    with placed(HEAD_AT, turn=look, tilt=-bow):
        made += bird_head(beak)
    for side in (-1, 1):  # the folded wings: coverts over the shoulder, long flight feathers to the rump
        with placed((side * 0.03, 0.03, 0.086), roll=-side * 8):
            made.append(ball((0, 0, 0), (0.01, 0.05, 0.026), wing))
            for k in range(6):  # the flight feathers, folded down the flank to cross over the rump
                f, _ = feather(
                    (0, -0.005 + 0.009 * k, 0.008 - 0.005 * k),
                    (-side * 0.012, 0.105 + 0.006 * k, -0.03 - 0.003 * k),
                    0.014,
                    quill,
                )
                made.append(f)
    for k in range(7):  # the long tail, closed and held a little down
        spread = (k - 3) * 0.004
        f, _ = feather(
            (spread * 0.3, 0.085, 0.066), (spread * 2.0, 0.22, 0.045 - 0.002 * abs(k - 3)), 0.015, quill
        )
        made.append(f)
    for side in (-1, 1):  # the legs, and the toes round the nest's rim
        made.append(
            tube(
                [(side * 0.018, 0.0, 0.05), (side * 0.02, 0.005, 0.025), (side * 0.02, 0.0, 0.004)],
                0.003,
                leg,
                1,
                6,
            )
        )
        for toe in (-35, 0, 35):
            a = np.radians(toe)
            made.append(
                tube(
                    [(side * 0.02, 0.0, 0.004), (side * 0.02 + 0.014 * np.sin(a), -0.016 * np.cos(a), 0.0)],
                    [0.0025, 0.0015],
                    leg,
                    0,
                    5,
                )
            )
        made.append(tube([(side * 0.02, 0.0, 0.004), (side * 0.02, 0.014, 0.0)], [0.0025, 0.0015], leg, 0, 5))
    return made


def squawking_bird(frame):
    """The red bird rising to call, frame 1 to 3: up on its legs, its head going back until the beak points
    at the sky (the last frame is pose 4 raised, its beak parted between calls: the open beak is drawn over
    it for each call)."""
    with placed((0, 0, RISE[frame - 1])):
        return red_bird(SQUAWK_POSES[frame - 1], "parted" if frame == 3 else "shut")


def open_beak():
    """The beak wide open on the head of the last squawk frame: the two mandibles thrown apart, and between
    them the red gape, wide enough to hide the parted beak of that frame."""
    bill = bill_material()
    gape = materials.surface((0.5, 0.05, 0.05), 0.45)
    tongue = materials.surface((0.75, 0.3, 0.3), 0.4)
    look, bow = POSES[SQUAWK_POSES[-1]]
    made = []
    with placed((0, 0, RISE[-1])):
        with placed(HEAD_AT, turn=look, tilt=-bow):
            made.append(lathe(UPPER_BILL, bill, (0, -0.05, 0.034), tilt=72, sides=16, smooth=1))
            made.append(lathe(LOWER_BILL, bill, (0, -0.05, 0.022), tilt=124, sides=16, smooth=1))
            made.append(
                lathe(
                    [0.0145, 0, 0.012, 0.012, 0.005, 0.022, 0, 0.026],
                    gape,
                    (0, -0.05, 0.028),
                    tilt=97,
                    sides=16,
                )
            )
            made.append(ball((0, -0.062, 0.026), (0.004, 0.008, 0.003), tongue))
    return made


def build():
    nest_camera()
    # Ledge 2's own sky and sun: low at the right, raking the rock.
    acropolis.golden_sky(cover=0.3, turn=70)
    acropolis.golden_sun(azimuth=74, elevation=16, strength=5.4)
    rock = acr_rock.cliff_rock()
    spot = SimpleNamespace(x=NEST_AT[0], y=NEST_AT[1])
    height = island.rolling(lambda x, y: -3.0 * np.clip(y - EDGE, 0, None), 0.03, seed="ledge")
    with placed(seed="ledge"):
        acropolis.ground(-2.5, 2.5, -0.5, EDGE + 0.6, height, rock, 0.02)
        island.cliff([(-2.6, 2.4), (-0.75, 1.7)], 1.4, -0.3, 0.3, 0.1, cell=0.03, material=rock)
        island.cliff([(0.8, 1.75), (2.6, 2.3)], 1.2, -0.3, 0.3, 0.1, cell=0.03, material=rock)
    with placed(seed="face"):
        # Behind the nest the cliff turns back and drops, as it does on ledge 2: its bedded face stands
        # beyond the ledge's edge, lowest at its ends, the sky over it and the sea far below at the sides.
        acr_rock.bedded_face(-3.2, 3.2, -1.8, 0.85, 2.7, seed=41, greenery=0.6)
    with placed((0, 0, SEA), seed="sea"):
        island.horizon_sea()
    with placed(seed="ledge plants"):
        for index, (x, y) in enumerate([(-0.55, 0.9), (0.62, 1.25), (-0.3, 1.5)]):
            with placed((x, y, float(height(x, y))), seed=f"grass {index}"):
                acropolis.dry_grass((-0.25, 0.25, -0.2, 0.2), None, 0.12, 260)
        with placed((-1.3, 2.1, float(height(-1.3, 2.1))), seed="scrub"):
            acropolis.scrub(0.35)
    where = (spot.x, spot.y, 0)
    with placed(where, 10, scale=NEST_SCALE, seed="nest") as nest:
        ledge_nest()
    # A handful of seed dropped on the nest's front rim, in front of the bird.
    with placed((spot.x + 0.12, spot.y - 0.3, 0.2), scale=NEST_SCALE * 0.8, seed="seed") as seed:
        seeds_model()
    key_at = at(*KEY, z=0.054 * NEST_SCALE)
    with placed((key_at.x - 0.065, key_at.y, key_at.z), -20, scale=1.3, seed="key") as key:
        silver_key()
    perch = (spot.x, spot.y + 0.02, 0.055 * NEST_SCALE)
    poses = []
    for pose in range(1, 7):
        with placed(perch, -30, scale=BIRD_SCALE, seed=f"bird {pose}") as bird:
            red_bird(pose)
        poses.append(bird)
    squawks = []
    for frame in (1, 2, 3):
        with placed(perch, -30, scale=BIRD_SCALE, seed=f"squawk {frame}") as bird:
            squawking_bird(frame)
        squawks.append(bird)
    with placed(perch, -30, scale=BIRD_SCALE, seed="beak") as beak:
        open_beak()
    light((spot.x - 1.2, spot.y - 1.5, 1.6), 30, (1.0, 0.85, 0.65), 0.6, (spot.x, spot.y, 0.2))
    light((key_at.x - 0.3, key_at.y - 0.4, key_at.z + 0.5), 5, (1, 0.95, 0.9), 0.1, tuple(key_at))
    return SimpleNamespace(nest=nest, seed=seed, key=key, poses=poses, squawks=squawks, beak=beak)


@job
def nest():
    model = build()
    shoot = Shoot("acr_ledge_2_bird_nest", samples=16, **acropolis.LOOK)
    everything = [model.seed, model.key, *model.poses, *model.squawks, model.beak]
    shoot.background("images/scenes/scene_acr_ledge_2_bird_nest.jpg", hide=everything)
    centred_patch(shoot, "images/items/item_silver_key.jpg", KEY, show=[model.key], reach=2)
    hold = Rectangle(BIRD_BOX)
    centre = BIRD_AT
    for number, bird in enumerate(model.poses, 1):
        centred_patch(
            shoot,
            f"images/puzzles/acr_ledge_2_bird_nest/bird_{number}.jpg",
            centre,
            show=[bird],
            hold=hold,
            reach=200,
        )
    layers = []
    for number, bird in enumerate(model.squawks, 1):
        layer, _ = centred_patch(
            shoot,
            f"images/puzzles/acr_ledge_2_bird_nest/bird_squawk_{number}.jpg",
            centre,
            show=[bird],
            hold=hold,
            reach=200,
        )
        layers.append(layer)
    # Only the open beak, over the last squawk frame it is drawn on.
    shoot.cutout(
        "images/puzzles/acr_ledge_2_bird_nest/beak_open.png",
        show=[model.squawks[-1], model.beak],
        over=layers[-1],
        reach=20,
    )
    shoot.cutout("images/objects/obj_acr_ledge_2_bird_nest_seed.png", show=[model.seed])
    shoot.write_places()


@job
def items():
    """The satchel's thumbnail of the silver key: the same key, alone."""
    from kit.items import still_life

    with placed(seed="key") as key:
        silver_key()
    still_life("images/item_thumbs/silver_key.jpg", key, turn=-10, elevation=60)
