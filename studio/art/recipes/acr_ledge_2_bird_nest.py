"""Ledge 2's nest, close up: a big untidy nest of twigs wedged in a cleft of the honey-coloured rock, the
evening sky and the far hills beyond the ledge's edge. The red bird sits in it, shifting about; when it
squawks it stands up, throws its head back and opens its beak wide. Under it, hidden until it has flown,
lies the silver key.

The bird is the same red bird as the island tower's, in a nest built like that one's. Its six poses and three
squawk frames are patches of one rectangle; the open beak and the seed are cut-outs over them. The key is
a patch centred where the game lays it.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_patch
from kit.places import Rectangle
from kit.props import acropolis, island
from kit.recipe import job
from kit.shapes import ball, box, lathe, tube
from kit.view import at, camera
from kit.world import chance, placed
from recipes.island_house_tower_balcony import bowl_radius, red_bird, seeds_model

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


def squawking_bird(frame):
    """The red bird rising to call, frame 1 to 3: up on its legs, its head going back until the beak points
    at the sky (the last frame is pose 4 raised); its beak stays shut (the open beak is drawn over)."""
    with placed((0, 0, RISE[frame - 1])):
        return red_bird(SQUAWK_POSES[frame - 1])


def open_beak():
    """The beak wide open, its red gape showing, on the head of the last squawk frame."""
    beak = materials.surface((0.75, 0.45, 0.1), 0.4)
    gape = materials.surface((0.55, 0.06, 0.06), 0.6)
    made = []
    with placed((0, 0, RISE[-1])):
        with placed((0, -0.04, 0.1), tilt=-50):  # the head as pose 4 holds it
            made.append(lathe([0.011, 0, 0.007, 0.016, 0, 0.028], beak, (0, -0.055, 0.034), tilt=75, sides=8))
            made.append(
                lathe([0.009, 0, 0.006, 0.014, 0, 0.024], beak, (0, -0.055, 0.024), tilt=125, sides=8)
            )
            made.append(ball((0, -0.06, 0.029), (0.007, 0.01, 0.007), gape))
    return made


def build():
    nest_camera()
    acropolis.golden_sky(cover=0.3)
    acropolis.golden_sun(azimuth=-50, elevation=16)
    rock = acropolis.cave_rock()
    spot = SimpleNamespace(x=NEST_AT[0], y=NEST_AT[1])
    height = island.rolling(lambda x, y: -3.0 * np.clip(y - EDGE, 0, None), 0.03, seed="ledge")
    with placed(seed="ledge"):
        acropolis.ground(-2.5, 2.5, -0.5, EDGE + 0.6, height, rock, 0.02)
        island.cliff([(-2.6, 2.4), (-0.75, 1.7)], 1.4, -0.3, 0.3, 0.1, material=rock)
        island.cliff([(0.8, 1.75), (2.6, 2.3)], 1.2, -0.3, 0.3, 0.1, material=rock)
        # The valley far below the ledge, rising to hills on the horizon.
        acropolis.land(
            lambda x, y: -40 + np.clip((y - 250) / 1400, 0, 1) * (70 + 25 * np.sin(x / 170)), 30, 2500, 80
        )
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
