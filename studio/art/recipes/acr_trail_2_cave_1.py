"""Trail 2's first cave: a torchlit cavern cut into the acropolis's honey limestone, its walls laid in beds
under a rough vault, split by a chasm that runs away from the player to the cave's far wall. The worn floor
at the left rolls over at the chasm's lip; across it a ledge at the right runs back to a wall of the rock
where a marble doorway faces the player: through it the second cave's clay jars, banded in black slip, stand
in the light of a torch. Braziers stand on both lips. A timber drawbridge
hangs raised high over the chasm from its chains, and its line runs over a pulley in the roof and down to a
great stone counterweight hanging beside the chasm. Daylight from the door to trail 2 comes in at the lower
left.

The bridge, the rope and the weight are cut-outs the game moves; the bridge is drawn lying down across the
chasm and placed higher by the game while it is raised. Its shadow on the chasm's walls is a patch that
reaches down the chasm as far as the braziers throw it.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_cutout
from kit.props import acr_rock, acropolis, island
from kit.recipe import job
from kit.shapes import box, lathe, tube
from kit.view import at, camera
from kit.world import chance, placed, unseen
from recipes.acr_trail_2_cave_2 import jar

# Fixed by the game, in content units.
BRIDGE_DOWN = (520, 268)  # the bridge picture's centre once down (raised it stands at y 18)
ROPE = (680, 145)
WEIGHT = (682, 417)
BRIDGE_DEPTH = 9.0
DOORWAY = 880  # the doorway's middle across the screen, inside the way on's touch area
EYE = 1.6


def cave_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=230)


def build():
    cave_camera()
    acropolis.torchlit_sky()
    deck = at(BRIDGE_DOWN[0], BRIDGE_DOWN[1] + 92, depth=BRIDGE_DEPTH)
    left_lip, right_lip = deck.x - 2.95, deck.x + 2.95
    far = deck.y + 8  # where the chasm runs into the cave's far wall
    lumps = island.rolling(None, 0.05, seed="floor")

    def floor(lip, side):
        """The worn floor, rolling over at the chasm's lip rather than ending in an edge."""

        def height(x, y):
            over = np.clip((x - lip) * side + 0.3, 0, None) / 0.3
            return lumps(x, y) + deck.z - 0.3 * over**2

        return height

    with placed((deck.x, 0, 0), seed="cave"):
        acr_rock.cave(15, 7.5, far + 1.5, floor=deck.z - 0.3, seed=1, back=False)
    with placed(seed="floors"):
        # The floor the player stands on, to the chasm's left lip, and the ledge beyond its right lip.
        island.ground(-8, left_lip + 0.2, 0.2, far + 1, floor(left_lip, 1), acr_rock.worn_floor(), 0.06)
        island.ground(right_lip - 0.2, 9, 0.2, far + 1, floor(right_lip, -1), acr_rock.worn_floor(), 0.06)
    with placed(seed="chasm"):
        # The chasm's two walls falling away in beds, and its end, which stands on up into the vault.
        with placed((0, 0, 0), 90, seed="chasm left"):
            acr_rock.bedded_face(
                0, far + 1, deck.z - 14, deck.z - 0.25, -left_lip + 0.1, seed=21, outdoors=False
            )
        with placed((0, 0, 0), -90, seed="chasm right"):
            acr_rock.bedded_face(
                -far - 1, 0, deck.z - 14, deck.z - 0.25, right_lip + 0.1, seed=22, outdoors=False
            )
        acr_rock.bedded_face(deck.x - 8, deck.x + 8, deck.z - 14, deck.z + 7.4, far, seed=23, outdoors=False)
    # Torches on the walls down both sides, and a brazier on each side of the chasm, lighting its lips, the
    # hanging bridge and its line; a cool shaft of day from the door at the lower left.
    for index, (x, y, turn) in enumerate([(-6.55, 12.5, 90), (-6.55, 4.5, 90)]):
        with placed((deck.x + x, y, deck.z + 1.9), turn, seed=f"torch {index}"):
            acropolis.torch(strength=160)
    for index, (x, y) in enumerate([(left_lip - 1.3, 7.0), (right_lip + 0.5, 10.5)]):
        with placed((x, y, deck.z), seed=f"brazier {index}"):
            acropolis.brazier(0.9, 0.26, strength=110)
    light((deck.x, deck.y - 4, deck.z + 4.5), 90, (1.0, 0.62, 0.32), 2.5, (deck.x, deck.y + 3, deck.z - 1.5))
    light((-5, 1, 2.5), 220, (0.75, 0.8, 1.0), 1.5, (-2, 5, 0))
    # The ledge runs back to a wall of the rock with the doorway in it, facing the player across the drop.
    door = at(DOORWAY, 300, y=deck.y + 2.8)
    with placed((door.x, door.y, deck.z), seed="doorway"):
        doorway(right_lip - door.x, deck.x + 7.25 - door.x)
    # The pulley's beam across the roof, and the pulley over the weight.
    top = deck.z + 6.2
    weight_at = at(*WEIGHT, depth=BRIDGE_DEPTH - 0.4)
    box(
        deck.x - 3.6,
        deck.x + 3.6,
        deck.y - 0.15,
        deck.y + 0.15,
        top - 0.15,
        top + 0.15,
        materials.weathered_wood(),
        0.02,
    )
    with placed((weight_at.x, weight_at.y, top - 0.25), seed="pulley"):
        lathe([0.2, -0.05, 0.2, 0.05], materials.iron(), tilt=90, sides=24)
    with placed(seed="bridge") as bridge:
        drawbridge(deck, top)
    with placed(seed="rope") as rope:
        tube(
            [(weight_at.x, weight_at.y, top - 0.25), (weight_at.x, weight_at.y, weight_at.z + 0.55)],
            0.03,
            materials.surface([(0.28, 0.2, 0.11), (0.42, 0.31, 0.17)], 0.9, 40, 4),
            0,
            8,
        )
    with placed((weight_at.x, weight_at.y, weight_at.z - 0.55), seed="weight") as weight:
        counterweight()
    with placed(seed="rubble"):
        for index in range(6):  # blocks fallen from the roof, on the floor at the left
            x, y = chance.uniform(-5, left_lip - 0.6), chance.uniform(3, 12)
            size = chance.uniform(0.15, 0.35)
            acr_rock.boulder((x, y, deck.z + size * 0.35), (size, size * 0.8, size * 0.7), seed=index)
    return SimpleNamespace(bridge=bridge, rope=rope, weight=weight, deck=deck)


def doorway(lip, wall):
    """The marble doorway on to the second cave, facing -y on the origin, set in a face of the rock that
    runs from the chasm's lip (`lip`, x) to the cave's side wall (`wall`, x); beyond it the cave's store,
    where clay jars stand in the light of a torch on its back wall."""
    marble = acropolis.stained_marble()
    for side in (-1, 1):
        box(side * 0.9 - 0.25, side * 0.9 + 0.25, -0.3, 0.3, 0, 2.6, marble, 0.02)
    box(-1.3, 1.3, -0.35, 0.35, 2.6, 3.1, marble, 0.02)
    box(-0.9, 0.9, -0.3, 0.3, -0.05, 0.04, marble, 0.01)  # the worn sill
    with placed(seed="doorway rock"):
        face = 0.55  # the rock stands back of the doorway's front, its bulges lapping the marble
        acr_rock.bedded_face(lip + 0.1, -0.75, -0.4, 7.4, face, seed=41, outdoors=False)
        acr_rock.bedded_face(0.75, wall + 0.4, -0.4, 7.4, face, seed=42, outdoors=False)
        acr_rock.bedded_face(-1.2, 1.2, 2.75, 7.4, face, seed=43, outdoors=False)
    # The store behind: a back wall, a wall at the left, a low roof; the cave's own side wall closes the
    # right.
    with placed(seed="store"):
        back = 4.2
        acr_rock.bedded_face(-2.5, wall + 0.5, -0.4, 4.5, back, seed=44, outdoors=False)
        with placed((0, 0, 0), 90, seed="store left"):
            acr_rock.bedded_face(0.5, back + 0.5, -0.4, 4.5, 1.6, seed=45, outdoors=False)
        box(-2.5, wall + 0.5, 0.8, back + 0.5, 3.6, 3.9, acr_rock.rock(), 0.05)
        for index, (x, y, height) in enumerate(
            [(0.05, 0.7, 0.78), (0.8, 1.25, 0.7), (0.45, 2.1, 0.8), (1.25, 2.7, 0.66)]
        ):
            with placed((x, y, 0), chance.uniform(0, 360), seed=f"store jar {index}"):
                jar(height)
    # A torch on the store's back wall, seen through the doorway over the jars; its light, and a glow as from
    # another out of sight behind the doorway's left post, fall on the jars' fronts.
    with placed((1.2, back - 0.5, 1.9), seed="store torch"):
        acropolis.torch(strength=60)
    light((-0.6, 0.35, 1.1), 50, acropolis.TORCH, 0.2)


def drawbridge(deck, top):
    """Planks across two beams, rope rails, and the four chains up to the ring it hangs from."""
    timber = materials.weathered_wood()
    iron = materials.iron()
    length, width = 6.3, 1.5
    made = []
    for side in (-1, 1):
        made.append(
            box(
                deck.x - length / 2,
                deck.x + length / 2,
                deck.y + side * width / 2 - 0.08,
                deck.y + side * width / 2 + 0.08,
                deck.z - 0.22,
                deck.z - 0.04,
                timber,
                0.01,
            )
        )
    for x in np.arange(deck.x - length / 2 + 0.1, deck.x + length / 2, 0.26):
        made.append(
            box(
                x,
                x + 0.22,
                deck.y - width / 2 - 0.05,
                deck.y + width / 2 + 0.05,
                deck.z - 0.05,
                deck.z + 0.02,
                timber,
                0.008,
            )
        )
    ring = (deck.x, deck.y, deck.z + 1.9)
    for sx in (-1, 1):
        for sy in (-1, 1):
            corner = (deck.x + sx * (length / 2 - 0.2), deck.y + sy * width / 2, deck.z + 0.02)
            made.append(tube([corner, ring], 0.018, iron, 0, 6))
        post_top = (deck.x + sx * (length / 2 - 0.2), deck.y - width / 2, deck.z + 0.8)
        made.append(tube([(post_top[0], post_top[1], deck.z), post_top], 0.04, timber, 0, 8))
    made.append(
        tube(
            [
                (deck.x - length / 2 + 0.2, deck.y - width / 2, deck.z + 0.75),
                (deck.x, deck.y - width / 2, deck.z + 0.6),
                (deck.x + length / 2 - 0.2, deck.y - width / 2, deck.z + 0.75),
            ],
            0.02,
            materials.surface((0.4, 0.3, 0.17), 0.9),
            1,
            6,
        )
    )
    return made


def counterweight():
    """A squared block of stone bound with iron, hanging from its ring."""
    stone = materials.surface([(0.2, 0.17, 0.13), (0.34, 0.3, 0.24)], 0.85, 6, 5, bump=0.02)
    box(-0.42, 0.42, -0.42, 0.42, 0, 1.0, stone, 0.05)
    for z in (0.2, 0.8):
        box(-0.45, 0.45, -0.45, 0.45, z - 0.05, z + 0.05, materials.iron(), 0.01)
    tube([(0, 0, 1.0), (0, 0, 1.12)], 0.05, materials.iron(), 0, 8)


@job
def room():
    """The cave with no bridge, its shadow once down, and the bridge, rope and weight."""
    model = build()
    shoot = Shoot("acr_trail_2_cave_1", samples=16, **acropolis.TORCH_LOOK)
    moving = [model.bridge, model.rope, model.weight]
    shoot.background("images/scenes/scene_acr_trail_2_cave_1.jpg", hide=moving)
    # The shadow of the bridge once it lies across the chasm, the bridge itself unseen.
    unseen([model.bridge])
    shoot.patch("images/objects/obj_acr_trail_2_cave_1_bridge_shadow.jpg", show=[model.bridge], reach=400)
    unseen([model.bridge], visible=True)
    centred_cutout(
        shoot,
        "images/objects/obj_acr_trail_2_cave_1_bridge.png",
        BRIDGE_DOWN,
        show=[model.bridge],
        reach=4,
        shadow=False,
    )
    centred_cutout(
        shoot,
        "images/objects/obj_acr_trail_2_cave_1_rope.png",
        ROPE,
        show=[model.rope],
        reach=3,
        shadow=False,
    )
    centred_cutout(
        shoot,
        "images/objects/obj_acr_trail_2_cave_1_weight.png",
        WEIGHT,
        show=[model.weight],
        reach=3,
        shadow=False,
    )
    shoot.write_places()
