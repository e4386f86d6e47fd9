"""Temple 1, the first room inside the acropolis temple: a torchlit cella of honey limestone. In the middle
of its back wall a marble panel carries the roundel where the two gold medallions fit, six disc sockets
round it, between two columns and two torches. At the left a block sits out of line in the wall under a
curtain of ivy that has come in through a crack in the roof, a stone ledge below it; at the right a stone
slab closes a doorway onto stairs that climb on to the second temple. The way out is behind the player.

The medallion wall's close-up and the six disc screens are carved in numbers (`kit/props/acr_temple1.py`), and
the room wears the same face, smaller, on its panel; the discs are the corkboard's own
(`kit/props/temple_discs.py`), so the clue, the sockets and the screens cannot disagree.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_cutout, centred_patch
from kit.props import acr_temple1 as wall
from kit.props import acr_trail2 as carving
from kit.props import acropolis, island, temple_discs
from kit.recipe import job
from kit.shapes import box, lathe, sheet, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
SOCKET = (
    512,
    289,
)  # the medallions, the button and the roundel's centre; the close-up zooms about it 4 times
GEARS = (505, 288)
BLOCK = (252, 308)  # the loose block at rest; it falls to (284, 415)
BLOCK_MASK = (235, 284)
KEY = (264, 327)
STAIRS_OPEN = (909, 308)
WALL_CLOSED = (932, 358)
DOORWAY = (840, 1024)  # the slab's screen span across the doorway
DISC_PIXELS = 450  # a disc picture is 300 units across on its screen, 54 lit in its socket
DIM_DISC_SCALE, DIM_DISC_ALPHA = 0.13, 0.3  # how the room draws a disc before the sockets light

EYE = 1.6
HORIZON = 283
FOCAL = 760
BACK = 5.0  # the back wall's face
PANEL = (-560, -520, 560, 520)  # the panel's face in close-up units round the socket
LOOK = dict(exposure=0.9, bloom=0.12)


def temple_camera():
    return camera((0, 0, EYE), turn=0, focal=FOCAL, horizon=HORIZON)


def panel_material(state):
    k = 0.8
    colours, relief, _ = wall.wall_face(k, PANEL, state)
    return carving.picture_material(colours, relief / 30, roughness=0.55, strength=0.012)


def bronze_key():
    """The bronze key lying on its side, bow to -x: a ring bow, a round shaft and a stepped bit."""
    metal = materials.surface(
        [(0.22, 0.12, 0.04), (0.5, 0.3, 0.1), (0.35, 0.2, 0.07)], 0.35, 30, 4, metal=0.9
    )
    with placed((-0.055, 0, 0.008), tilt=90):
        lathe([0.026, -0.006, 0.026, 0.006, 0.014, 0.006, 0.014, -0.006, 0.026, -0.006], metal, sides=24)
    tube([(-0.03, 0, 0.008), (0.065, 0, 0.008)], 0.006, metal, 0, 10)
    box(0.04, 0.066, -0.002, 0.028, 0.002, 0.014, metal, bevel=0.002)
    box(0.05, 0.056, 0.016, 0.028, 0.002, 0.014, materials.surface((0.02, 0.012, 0.006), 0.9), bevel=0)


def build():
    temple_camera()
    acropolis.torchlit_sky()
    masonry = acropolis.temple_masonry()
    marble = acropolis.marble_blocks()
    centre = at(*SOCKET, y=BACK)
    hole_left, hole_right = at(BLOCK[0] - 46, BLOCK[1], y=BACK).x, at(BLOCK[0] + 46, BLOCK[1], y=BACK).x
    hole_low, hole_high = at(*BLOCK, y=BACK).z - 0.235, at(*BLOCK, y=BACK).z + 0.235
    door_left = at(DOORWAY[0] + 4, 400, y=BACK).x
    door_right, door_top = door_left + 1.12, 2.2
    with placed(seed="cella"):
        box(-3.8, 3.8, -1.0, BACK + 0.6, -0.2, 0, acropolis.paving(), 0)
        box(-3.8, 3.8, -1.0, BACK + 0.6, 4.2, 4.5, masonry, 0)  # the roof's underside
        box(-3.8, -3.5, -1.0, BACK, 0, 4.2, masonry, 0)
        box(3.6, 3.9, -1.0, BACK, 0, 4.2, masonry, 0)
        # The back wall round the block's hole and the doorway.
        box(-3.8, hole_left, BACK, BACK + 0.6, 0, 4.2, masonry, 0)
        box(hole_left, hole_right, BACK, BACK + 0.6, 0, hole_low, masonry, 0)
        box(hole_left, hole_right, BACK, BACK + 0.6, hole_high, 4.2, masonry, 0)
        box(hole_left, hole_right, BACK + 0.45, BACK + 0.6, hole_low, hole_high, masonry, 0)
        box(hole_right, door_left, BACK, BACK + 0.6, 0, 4.2, masonry, 0)
        box(door_left, door_right, BACK, BACK + 0.6, door_top, 4.2, masonry, 0)
        box(door_right, 3.8, BACK, BACK + 0.6, 0, 4.2, masonry, 0)
        # The cornice along the top of the walls, and the ledge the block falls onto.
        box(-3.8, 3.8, BACK - 0.14, BACK, 3.05, 3.25, marble, 0.01)
        box(-3.8, 3.8, BACK - 0.2, BACK - 0.14, 3.2, 3.3, marble, 0.01)
        box(-3.5, -0.95, BACK - 0.5, BACK, 0, 0.56, marble, 0.02)
        box(-3.5, -0.95, BACK - 0.56, BACK - 0.5, 0.5, 0.6, marble, 0.01)
        # The doorway's marble jambs and lintel: the way on, once the slab has gone.
        for x0, x1 in ((door_left - 0.16, door_left), (door_right, door_right + 0.16)):
            box(x0, x1, BACK - 0.06, BACK + 0.6, 0, door_top + 0.16, marble, 0.015)
        box(
            door_left - 0.22,
            door_right + 0.22,
            BACK - 0.09,
            BACK + 0.1,
            door_top,
            door_top + 0.26,
            marble,
            0.015,
        )
        # The passage beyond, torchlit from its far end.
        box(door_left, door_right, BACK, BACK + 6, -0.2, 0, acropolis.paving(), 0)
        box(door_left - 0.3, door_left, BACK + 0.6, BACK + 6, 0, 4, masonry, 0)
        box(door_right, door_right + 0.3, BACK + 0.6, BACK + 6, 0, 4, masonry, 0)
        box(door_left, door_right, BACK + 0.6, BACK + 6, 3.4, 3.6, masonry, 0)
    with placed((door_left + 0.3, BACK + 3.2, 2.6), -90, seed="passage torch"):
        acropolis.torch(strength=12)
    with placed(((door_left + door_right) / 2, BACK + 0.9, 0), seed="stairs") as stairs:
        acropolis.stairs(10, door_right - door_left - 0.02, 0.2, 0.32)
    # The slab that closes the doorway, a ring cut in it.
    with placed(seed="slab") as slab:
        box(door_left - 0.06, door_right + 0.1, BACK - 0.1, BACK - 0.06, 0, door_top + 0.05, marble, 0.01)
        with placed(((door_left + door_right) / 2, BACK - 0.1, 1.25), tilt=90):
            lathe([0.3, 0, 0.3, 0.01, 0.26, 0.01, 0.26, 0], acropolis.bronze(), sides=48)
    # The marble panel of the medallion wall, framed, and its three faces for the game's states.
    half_w = (PANEL[2] - PANEL[0]) / 8 * BACK / FOCAL
    half_h = (PANEL[3] - PANEL[1]) / 8 * BACK / FOCAL
    face = {}
    for state in ("closed", "gears", "button"):
        with placed(seed=f"panel {state}") as face[state]:
            sheet(centre.x - half_w, centre.x + half_w, centre.z - half_h, centre.z + half_h, BACK - 0.03,
                  panel_material(state))  # fmt: skip
    with placed(seed="panel frame"):
        for x0, x1, z0, z1 in (
            (-half_w - 0.09, -half_w, -half_h - 0.09, half_h + 0.09),
            (half_w, half_w + 0.09, -half_h - 0.09, half_h + 0.09),
            (-half_w, half_w, half_h, half_h + 0.09),
            (-half_w, half_w, -half_h - 0.09, -half_h),
        ):
            box(centre.x + x0, centre.x + x1, BACK - 0.08, BACK, centre.z + z0, centre.z + z1, marble, 0.015)
    # Two columns flanking the panel, and the torches between them and the block and doorway.
    for side in (-1, 1):
        with placed((centre.x + side * 1.12, BACK - 0.28, 0), seed=f"column {side}"):
            acropolis.column(3.05, 0.19, drums=4, capital="ionic")
        with placed((centre.x + side * 1.58, BACK - 0.01, 1.95), seed=f"torch {side}"):
            acropolis.torch(strength=22)
    # The loose block, out of line by a hand's breadth, and the key behind it.
    with placed(seed="block") as block:
        inset = 0.01
        box(hole_left + inset, hole_right - inset, BACK - 0.05, BACK + 0.44, hole_low + inset / 2,
            hole_high - inset / 2, masonry, 0.02)  # fmt: skip
    # The key stands leaning on the back of the hole, drawn large, so that it shows its bow and bit to the
    # player and catches a gleam from the crack above.
    key_at = at(*KEY, y=BACK + 0.3)
    with placed((key_at.x, BACK + 0.3, hole_low + 0.045), 12, scale=2.2, tilt=65, seed="key") as key:
        bronze_key()
    light(
        (key_at.x + 0.15, BACK - 0.4, hole_high), 8, (1.0, 0.78, 0.5), 0.1, (key_at.x, BACK + 0.3, hole_low)
    )
    # Ivy that has found its way in through a crack in the roof, trailing down past the block.
    with placed(seed="ivy") as ivy:
        island.ivy([(hole_left - 0.5, BACK - 0.04, 4.1), (hole_left - 0.35, BACK - 0.04, 3.2),
                    (hole_left - 0.15, BACK - 0.04, 2.3), (hole_left + 0.05, BACK - 0.04, hole_high + 0.05)],
                   spread=0.16, density=260)  # fmt: skip
    light(
        (hole_left - 0.3, BACK - 1.2, 4.1), 25, acropolis.SUN, 0.25, (hole_left - 0.2, BACK, 2.0), spread=40
    )
    # Fallen pieces on the floor, and the golden daylight from the door behind the player.
    with placed(seed="fragments"):
        spots = [tuple(at(x, y, z=0))[:2] for x, y in ((700, 600), (380, 640), (820, 560), (150, 690))]
        acropolis.fragments(spots, None, 0.12)
    light((0, -1.5, 2.4), 160, acropolis.SUN, 1.6, (0, 4, 0.4))
    light((0, 2.0, 3.6), 12, (1.0, 0.62, 0.32), 1.5, (0, 4.5, 1.5))
    return SimpleNamespace(stairs=stairs, slab=slab, face=face, block=block, key=key, ivy=ivy)


@job
def room():
    """The cella, its state pictures and the medallions and discs drawn small for its sockets."""
    model = build()
    shoot = Shoot("acr_temple_1", samples=16, **LOOK)
    model.face["gears"].hide()
    model.face["button"].hide()
    shoot.background(
        "images/scenes/scene_acr_temple_1.jpg",
        hide=[model.stairs, model.slab, model.block, model.key, model.ivy],
    )
    centred_patch(shoot, "images/objects/obj_acr_temple_1_wall_puzzle_gears.jpg", GEARS,
                  show=[model.face["gears"]], hide=[model.face["closed"]], reach=2)  # fmt: skip
    centred_patch(shoot, "images/objects/obj_acr_temple_1_button_up.jpg", SOCKET,
                  show=[model.face["button"]], hide=[model.face["closed"]], reach=2)  # fmt: skip
    centred_patch(shoot, "images/items/item_bronze_key.jpg", KEY, show=[model.key], reach=4)
    centred_cutout(shoot, "images/objects/obj_acr_temple_1_stairs.png", STAIRS_OPEN, show=[model.stairs],
                   shadow=False)  # fmt: skip
    centred_cutout(
        shoot, "images/objects/obj_acr_temple_1_block.png", BLOCK, show=[model.block], shadow=False
    )
    centred_cutout(
        shoot, "images/objects/obj_acr_temple_1_block_mask.png", BLOCK_MASK, show=[model.ivy], reach=60
    )
    centred_cutout(shoot, "images/objects/obj_acr_temple_1_wall.png", WALL_CLOSED, show=[model.slab])
    k = shoot.output.pixels_per_unit
    for number in (1, 2):
        picture = wall.medallion_picture(number, k / 4)
        shoot.output.save(f"images/objects/obj_acr_temple_1_medallion_{number}.png", torchlit(picture, 0.82))
    shoot.write_places()


def torchlit(picture, strength):
    """A flat picture dimmed and warmed to stand in the room's torchlight."""
    lit = picture.astype("f")
    lit[..., :3] = np.clip(lit[..., :3] * strength * np.array((1.05, 0.95, 0.82)), 0, 255)
    return lit.astype("u1")


def grade(colours, k):
    """The close-ups' light: a torch's warm pool on the wall, brightest in the middle."""
    xx, yy = np.meshgrid(
        (np.arange(colours.shape[1]) + 0.5) / k - 512, (np.arange(colours.shape[0]) + 0.5) / k - 384
    )
    pool = np.clip(1.3 - np.hypot(xx * 0.9, yy) / 560, 0.3, 1.2) ** 1.3
    return carving.srgb(colours * pool[..., None] * np.array((1.15, 0.92, 0.7)) * 1.1)


@job
def wall_puzzle():
    """The medallion wall close up: its face as the three states show it, and the two medallions."""
    shoot = Shoot("acr_temple_1_wall_puzzle")
    k = shoot.output.pixels_per_unit
    frames = {}
    for state in ("closed", "gears", "button"):
        frames[state] = grade(wall.wall_close_up(k, state), k)
    shoot.output.save("images/scenes/scene_acr_temple_1_wall_puzzle.jpg", with_dim_discs(frames["closed"], k))
    crop(shoot, "images/puzzles/acr_temple_1_wall/gears.jpg", frames["gears"], (475, 383), (384, 316))
    crop(shoot, "images/puzzles/acr_temple_1_wall/button_up.jpg", frames["button"], (512, 391), (436, 436))
    for number in (1, 2):
        shoot.output.save(
            f"images/puzzles/acr_temple_1_wall/{number}.png", torchlit(wall.medallion_picture(number, k), 1.0)
        )
    shoot.write_places()


def with_dim_discs(frame, k):
    """The six discs as the room shows them before the medallions are solved: small and faint in their
    beds, upright, as they stand until then."""
    out = frame.astype("f")
    pixels = int(round(DISC_PIXELS / 1.5 * DIM_DISC_SCALE * 4 * k))
    for number, (x, y) in wall.DISC_SOCKETS.items():
        disc = torchlit(temple_discs.disc_picture(number, pixels), 1.0).astype("f")
        left, top = int(round((512 + x) * k - pixels / 2)), int(round((384 + y) * k - pixels / 2))
        x0, y0 = max(0, left), max(0, top)
        x1, y1 = min(out.shape[1], left + pixels), min(out.shape[0], top + pixels)
        part = disc[y0 - top : y1 - top, x0 - left : x1 - left]
        alpha = part[..., 3:] / 255 * DIM_DISC_ALPHA
        out[y0:y1, x0:x1] = out[y0:y1, x0:x1] * (1 - alpha) + part[..., :3] * alpha
    return (out + 0.5).astype("u1")


def crop(shoot, name, frame, centre, size):
    """The part of a whole-screen frame the game draws centred on `centre`, at least `size` units."""
    k = shoot.output.pixels_per_unit
    middle = (centre[0] * k, centre[1] * k)
    width = int(np.ceil(size[0] * k / 2)) * 2 + (1 if middle[0] % 1 else 0)
    height = int(np.ceil(size[1] * k / 2)) * 2 + (1 if middle[1] % 1 else 0)
    left, top = int(round(middle[0] - width / 2)), int(round(middle[1] - height / 2))
    shoot.output.save(name, frame[top : top + height, left : left + width])


@job
def disc_puzzles():
    """The disc screens' socket, and the six discs upright, the same files the room's sockets show."""
    shoot = Shoot("acr_temple_1_disc_puzzle")
    k = shoot.output.pixels_per_unit
    shoot.output.save("images/scenes/scene_acr_temple_1_disc_puzzle.jpg", grade(wall.disc_bed(k), k))
    pixels = int(round(DISC_PIXELS * k / 1.5))
    for number in range(1, 7):
        shoot.output.save(
            f"images/puzzles/acr_temple_1_disc/{number}.png",
            torchlit(temple_discs.disc_picture(number, pixels), 1.0),
        )
    shoot.write_places()


@job
def items():
    """The bronze key alone, for the satchel."""
    from kit.items import still_life

    with placed(seed="key") as key:
        bronze_key()
    still_life("images/item_thumbs/bronze_key.jpg", key, turn=0, elevation=60)
