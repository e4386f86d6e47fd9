"""Acropolis ledge 2: a shelf half-way down the cliff at the end of the rope from ledge 1, in the low gold
sun. The rope hangs down the rock face in the middle; at the left two curtains of vines hang over the mouth of
a cave, woody stems heavy with leaves catching the sun; at the right, where the cliff falls away to the sea, a
red bird sits by its nest on a spur of rock, the same bird that came to the island house's tower.

Pictures: the room with its sky open, the two vine layers (the inner, lower one first, the outer one over
it), and the bird's six poses by the nest.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.output import Shoot
from kit.props import acr_ledges, acr_rock, acropolis, island
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import at, camera
from kit.world import chance, placed
from recipes.acr_ledge_2_bird_nest import red_bird
from recipes.island_house_tower_balcony import BIRD_SCALE, nest_model

# Fixed by the game, in content units.
ROPE_AREA = (466, 0, 586, 490)
VINES_AREA = (80, 260, 420, 520)  # the vines over the cave mouth
NEST_AREA = (670, 275, 890, 425)
BIRD = (767, 332)  # where the flying bird starts: the perched bird's middle
EYE = 1.7
HORIZON = 330
WALL = 5.2  # from the eye to the cliff face
SEA = -70.0
POSES = range(1, 7)


def ledge_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def build():
    ledge_camera()
    acropolis.golden_sky(cover=0.3, turn=70)
    # The sun low at the right, raking across the face so that its beds, cracks and shelves cast shadows.
    acropolis.golden_sun(azimuth=74, elevation=16, strength=5.4)
    rolling = island.rolling(None, 0.05, seed="shelf")
    corner = at(VINES_AREA[0] + 20, VINES_AREA[1], y=WALL)
    mouth_left, mouth_top = corner.x, corner.z
    mouth_right = at(VINES_AREA[2] - 20, VINES_AREA[1], y=WALL).x

    def height(x, y):
        x, y = np.asarray(x, float), np.asarray(y, float)
        beyond = x - 2.3 - 0.3 * rolling(y * 0.4, np.full_like(y, 3.0))
        return rolling(x, y) + np.where(beyond > 0, -2.5 - 15 * beyond, 0)

    rock = acr_rock.cliff_rock()
    dark = acropolis.cave_rock()  # the cave's own rock, out of the sun
    with placed(seed="shelf"):
        island.ground(-9, 6, 0.3, WALL + 0.5, height, rock, cell=0.06)
    with placed((0, 0, SEA), seed="sea"):
        island.horizon_sea()
    with placed((-300, 1100, SEA), seed="far shore"):
        island.islet(600, 90, 0.6)
    # The cliff face: either side of the cave's mouth and over it, run from right to left so it faces the
    # viewer. At the right it turns back and drops lower, so that rock stands behind the nest and the sky
    # shows above it.
    with placed(seed="face"):
        island.cliff(
            [(5.0, WALL + 2.4), (1.6, WALL + 0.4), (mouth_right, WALL)],
            6.8,
            base=-3,
            roughness=0.42,
            cell=0.09,
            material=rock,
        )
        island.cliff(
            [(mouth_left, WALL), (-9, WALL + 0.5)], 40, base=-3, roughness=0.6, cell=0.09, material=rock
        )
        island.cliff(
            [(mouth_right + 0.3, WALL), (mouth_left - 0.3, WALL)],
            37,
            base=mouth_top,
            roughness=0.45,
            cell=0.09,
            material=rock,
        )
    with placed(((mouth_left + mouth_right) / 2, WALL + 0.1, 0), seed="cave"):
        island.cave_vault(mouth_right - mouth_left + 0.4, mouth_top + 0.2, 6, material=dark)
        box(-2, 2, 0, 6, -0.1, 0.0, dark, 0.02)
        box(-2.5, 2.5, 5.5, 6.5, -0.2, mouth_top + 1.5, dark, 0.05)  # the cave's far end, out of the sun
    shelves(
        rock, [(-9, WALL + 0.5), (mouth_left, WALL), (mouth_right, WALL), (1.6, WALL + 0.4), (5, WALL + 2.4)]
    )
    # The vines: two curtains hanging from the rock over the mouth, the inner one woodier, so that the
    # first cut shows.
    layers = []
    for layer, out in ((2, 0.12), (1, 0.34)):
        with placed(seed=f"vines {layer}") as vines:
            rng = chance.numbers()
            y = WALL - out
            acr_ledges.vine_curtain(
                mouth_left - 0.35,
                mouth_right + 0.35,
                mouth_top + 0.35,
                0.05,
                y,
                strands=26 if layer == 2 else 64,
                leaves_per_metre=40 if layer == 2 else 110,
                rng=rng,
                depth=0.1 if layer == 2 else 0.16,
                woody=layer == 2,
                spread=0.04 if layer == 2 else 0.07,
            )
        layers.append(vines)
    vines_2, vines_1 = layers
    # The rope down the face from ledge 1, its end coiled on the shelf.
    rope_x = at((ROPE_AREA[0] + ROPE_AREA[2]) / 2, 300, y=WALL - 0.9).x
    hemp = materials.surface([(0.42, 0.3, 0.16), (0.6, 0.46, 0.26)], 0.9, 80, 3, 0.002)
    with placed(seed="rope"):
        tube(
            [
                (rope_x, WALL - 0.6, 8),
                (rope_x + 0.03, WALL - 0.9, 3),
                (rope_x - 0.02, WALL - 1.05, 0.6),
                (rope_x + 0.05, WALL - 1.1, 0.04),
            ],
            0.028,
            hemp,
            sides=10,
        )
        for turn in range(4):
            with placed((rope_x + 0.12, WALL - 1.2, 0.02 + turn * 0.04), turn * 30):
                lathe([0.16, -0.02, 0.18, 0, 0.16, 0.02, 0.14, 0], hemp, sides=24)
    # The spur of rock with the nest, and the bird.
    perch = at(*BIRD, depth=4.0)
    foot = perch.z - 0.12 * BIRD_SCALE / 2.2
    with placed((perch.x + 0.1, perch.y + 0.1, 0), seed="spur"):
        island.boulder((0.9, 0.8, foot / 0.7), rock, sink=0.3, rounded=False)
    with placed((perch.x + 0.15, perch.y + 0.05, foot - 0.02), 20, scale=BIRD_SCALE, seed="nest"):
        nest_model()
    birds = []
    for pose in POSES:
        with placed(
            (perch.x - 0.1, perch.y - 0.05, foot), -20, scale=BIRD_SCALE, seed=f"bird {pose}"
        ) as bird:
            red_bird(pose)
        birds.append(bird)
    with placed(seed="planting"):
        for index, (x, y, r) in enumerate([(-4.5, 4.0, 0.5), (1.8, 3.2, 0.35), (-0.3, 2.4, 0.25)]):
            with placed((x, y, float(height(x, y))), seed=f"scrub {index}"):
                acropolis.scrub(r)
        spots = [(chance.uniform(-6, 2), chance.uniform(1.5, WALL - 0.5)) for _ in range(50)]
        acropolis.dry_grass(spots, height, 0.2, 2000)
        island.rocks([(-2.8, 2.0), (0.6, 3.0), (-5.5, 3.2), (1.6, 4.6)], height, 0.2, rock)
        # Blocks fallen from the face lie along its foot, grass grown up round them.
        foot_stones = [(-3.9, WALL - 0.5), (-0.15, WALL - 0.45), (0.55, WALL - 0.3), (2.6, WALL - 0.2)]
        island.rocks(foot_stones, height, 0.45, rock)
        acropolis.dry_grass([(x + 0.3, y - 0.25) for x, y in foot_stones], height, 0.26, 500)
    return SimpleNamespace(vines_1=vines_1, vines_2=vines_2, birds=birds)


# Shelves jutting from the face (centre on screen, width and height in metres, out from the face), clear
# of the rope, the vines' mouth and the nest, each with what has rooted on it.
SHELVES = [
    ((170, 130), (1.2, 0.5), 0.28, "scrub"),
    ((720, 160), (1.3, 0.45), 0.3, "grass"),
    ((935, 215), (0.8, 0.4), 0.26, "scrub"),
    ((985, 480), (0.7, 0.4), 0.26, "grass"),
]


def face_at(sx, sy, path):
    """The point of the cliff face seen at screen (sx, sy), the face running through `path`'s (x, y)
    points."""
    xs, ys = zip(*sorted(path))
    depth = WALL
    for _ in range(4):
        point = at(sx, sy, y=depth)
        depth = float(np.interp(point.x, xs, ys))
    return at(sx, sy, y=depth)


def shelves(rock, path):
    """Beds of harder rock standing out of the face, each a split slab with its top weathered flat; tufts of
    grass and scrub rooted on them; ivy trailing from a fissure left of the mouth."""
    for index, (spot, (wide, thick), out, growth) in enumerate(SHELVES):
        face = face_at(*spot, path)
        with placed((face.x, face.y - out * 0.45, face.z), chance.uniform(-8, 8), seed=f"shelf {index}"):
            island.boulder((wide, out * 2, thick), rock, faces=12, sink=0.5, rounded=False)
            top = thick * 0.45
            with placed((0, -out * 0.35, top)):
                if growth == "scrub":
                    acropolis.scrub(wide * 0.2, wide * 0.2, 0.7)
                    acropolis.dry_grass([(wide * 0.3, 0.0), (-wide * 0.3, 0.05)], None, 0.2, 120)
                else:
                    acropolis.dry_grass([(x * wide, 0.0) for x in (-0.35, -0.05, 0.3)], None, 0.24, 220)
    with placed(seed="ivy"):
        fissure = [at(x, y, y=WALL - 0.05) for x, y in ((40, 40), (70, 110), (60, 190), (95, 250))]
        island.ivy([(p.x, p.y - 0.12, p.z) for p in fissure], 0.4, 900)
        fissure = [at(x, y, y=WALL - 0.05) for x, y in ((600, 60), (640, 120), (625, 200))]
        island.ivy([(p.x, p.y - 0.1, p.z) for p in fissure], 0.3, 500)


@job
def room():
    """The shelf with its sky open and the cave's mouth bare, the vines over it, and the bird's poses."""
    model = build()
    shoot = Shoot("acr_ledge_2", samples=16, **acropolis.LOOK)
    for bird in model.birds:
        bird.hide()
    model.vines_1.hide()
    model.vines_2.hide()
    base = shoot.background("images/scenes/scene_acr_ledge_2.png")
    inner = shoot.patch(
        "images/objects/obj_acr_ledge_2_vines_2.jpg", show=[model.vines_2], over=base, reach=40
    )
    shoot.patch("images/objects/obj_acr_ledge_2_vines_1.jpg", show=[model.vines_1], over=inner, reach=40)
    for pose, bird in zip(POSES, model.birds):
        shoot.patch(f"images/objects/obj_acr_ledge_2_bird_{pose}.jpg", show=[bird], over=base, reach=18)
    shoot.write_places()
