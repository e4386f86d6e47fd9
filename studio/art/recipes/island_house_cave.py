"""The cave under the island house: a vault of rough rock, the heavy timber door at the left that rises on the
daylight outside, the stone steps at the right that go down to the side yard, and on the back wall a dressed
slab carved with the three monkeys of the fountains in their niches (ears, mouth, eyes, one, two and three
pips below them), the iron lever plate beneath it and the glass lamp in its niche beside, that beats with
light for the statues and burns steadily once the water runs.

The lever's close-up and the carved wall's close-up are the same model from nearer cameras; the wall's photo
is made from the wall's own picture.
"""

import numpy as np

from kit import materials
from kit.lights import light
from kit.output import Shoot, clean_cutout, clue_photos
from kit.props import fountains, house, island, island_interior, mill
from kit.recipe import job
from kit.shapes import ball, box, ring, tube
from kit.view import aim_at, at, camera
from kit.world import placed, seeded

# The game's fixed points, in the room's view.
LEVER_FOCUS = (347, 322)  # the lever's close-up zooms about this point, four times
WALL_FOCUS = (346, 238)  # and the wall's
WALL_BOX = (284, 189, 404, 259)  # the carved slab's touch area
DOOR_OPENING = (0, 86, 200, 550)  # left, top, right, bottom: the doorway to the outside
HANDLE_AT_REST_Y = 535  # the close-up's handle, at rest and pulled up (the game moves it)
HANDLE_PULLED_Y = 420
LAMP = (438, 292)  # the lamp's glass, seen in both close-ups

BACK_WALL = 4.0  # metres from the camera
VAULT = 3.0  # the vault's underside
EYE = (0, 0, 1.55)
FOCAL = 700
HORIZON = 238
ZOOM = 4

ROOM_LOOK = dict(exposure=1.6, bloom=0.1)


def room_camera():
    camera(EYE, 0, FOCAL, HORIZON)


def zoomed_camera(focus, zoom):
    """A camera that sees what the room's view shows round `focus`, `zoom` times nearer: the same eye, turned
    and its lens shifted so that the point lands in the middle of the screen."""
    room_camera()
    target = at(*focus, y=BACK_WALL - 0.2)
    aim_at(EYE, FOCAL * zoom, target)
    return target


def cave_rock():
    return materials.rock()


def build(furnished=False):
    """The cave; `furnished` adds the room's own clutter, which the close-ups never see."""
    room_camera()
    island.cave_sky()
    rock = materials.rock()
    dressed = fountains.carved_stone()
    jamb = materials.limestone()

    # The floor of worn flags, and the low vault of rock over it.
    with seeded("cave floor"):
        island_interior.floor(-4, 2.6, -1, BACK_WALL, kind="flags")
    box(-4, 2.6, -1, BACK_WALL, -0.3, -0.04, materials.flags(), 0.0)
    box(-4, 2.6, -1, BACK_WALL + 3.5, VAULT, VAULT + 0.4, rock, 0.0)
    with placed(seed="vault"):
        for x, y, size in ((-0.6, 3.0, 0.9), (0.9, 3.3, 1.1), (-1.9, 2.4, 0.8), (1.8, 2.2, 0.9)):
            with placed((x, y, VAULT + 0.3), tilt=180):
                island.boulder((size, size * 0.8, size * 0.6), rock)

    # The back wall of rough rock, round a dressed face where the slab, the lever and the lamp are set.
    with placed(seed="back wall"):
        island.cliff([(0.45, BACK_WALL + 0.3), (-1.5, BACK_WALL + 0.3)], VAULT + 0.3, roughness=0.3, lean=0.0)
    face_left = at(WALL_BOX[0] - 22, 0, y=BACK_WALL - 0.2).x
    face_right = at(LAMP[0] + 34, 0, y=BACK_WALL - 0.2).x
    face_top = at(0, WALL_BOX[1] - 30, y=BACK_WALL - 0.2).z
    box(face_left, face_right, BACK_WALL - 0.12, BACK_WALL + 0.3, 0, face_top, jamb, 0.01)
    box(
        face_left - 0.04,
        face_right + 0.04,
        BACK_WALL - 0.16,
        BACK_WALL + 0.3,
        face_top,
        face_top + 0.1,
        jamb,
        0.01,
    )

    # The wall at the left, nearer, with the doorway to the outside cut through it.
    left, top, right, bottom = DOOR_OPENING
    sill = at(left, bottom, z=0.0)
    near = sill.y
    door_left, door_right = at(left - 4, bottom, y=near).x, at(right - 6, bottom, y=near).x
    door_top = at(left, top + 4, y=near).z
    return_x = at(right + 18, bottom, y=near).x
    box(-6, door_left, near, near + 0.5, 0, VAULT + 0.4, rock, 0.02)
    box(door_right, return_x, near, near + 0.5, 0, VAULT + 0.4, rock, 0.02)
    box(door_left, door_right, near, near + 0.5, door_top, VAULT + 0.4, rock, 0.02)
    box(
        return_x - 0.3, return_x + 0.02, near, BACK_WALL + 0.4, 0, VAULT + 0.4, rock, 0.02
    )  # the wall's return
    box(door_left - 0.12, door_left, near - 0.06, near + 0.5, 0, door_top, jamb, 0.012)
    box(door_right, door_right + 0.12, near - 0.06, near + 0.5, 0, door_top, jamb, 0.012)
    box(door_left - 0.14, door_right + 0.14, near - 0.08, near + 0.5, door_top, door_top + 0.2, jamb, 0.012)

    # Outside the doorway: turf falling away to the sea, in the day, and the gravel path leading off
    # between flowering shrubs, as the cave's outside shows it.
    box(-60, door_right + 0.3, near + 0.5, 60, -0.4, -0.02, materials.turf(), 0.0)
    box(-3000, 3000, near + 60, 3000, -30, -29.5, materials.sea_water(), 0.0)
    middle = (door_left + door_right) / 2
    with placed(seed="outside path"):
        island.path([(middle, near + 0.4), (middle - 0.4, near + 3.0), (middle - 1.6, near + 7.0)], 1.0)
    with placed(seed="outside grass"):
        island.grass(
            (door_left - 1.5, door_right + 0.3, near + 0.6, near + 9),
            blade=0.2,
            count=5000,
            clump=0.5,
            clear_of=[([(middle, near + 0.4), (middle - 0.4, near + 3.0), (middle - 1.6, near + 7.0)], 1.0)],
        )
    for x, y, size, flowers, seed in (
        (door_left - 0.2, near + 2.4, 0.55, (0.95, 0.9, 0.6), "shrub near"),
        (door_right + 0.6, near + 4.5, 0.7, None, "shrub far"),
        (door_left - 1.2, near + 8.0, 1.1, (0.95, 0.9, 0.6), "shrub farther"),
    ):
        with placed((x, y, 0), seed=seed):
            island.shrub(size, flowers=flowers)
    with placed((door_left - 0.8, near + 14, 0), seed="outside tree"):
        island.tree(4.5, 3.0)
    island.morning_sun(azimuth=150, elevation=30, strength=2.0)

    # The door: oak planks on iron straps, standing in the doorway; it rises behind the rock over it.
    with placed(seed="door") as door:
        planks = 5
        span = (door_right - door_left) / planks
        for plank in range(planks):
            x0 = door_left + plank * span
            box(
                x0,
                x0 + span - 0.006,
                near + 0.06,
                near + 0.14,
                0.0,
                door_top + 0.02,
                materials.weathered_wood(),
                0.008,
                tint=(0.8 + 0.07 * (plank % 3),) * 3,
            )
        for z in (0.35, door_top - 0.45):
            box(
                door_left + 0.04,
                door_right - 0.04,
                near + 0.03,
                near + 0.06,
                z,
                z + 0.1,
                materials.iron(),
                0.006,
            )
        ball((door_right - 0.16, near + 0.02, 1.0), 0.04, materials.iron())

    # The steps down to the side yard at the right, through an arch in the back wall.
    arch_left = at(560, 0, y=BACK_WALL).x
    arch_right = at(850, 0, y=BACK_WALL).x
    arch_top = at(0, 40, y=BACK_WALL).z
    with placed(seed="arch"):
        island.cliff(
            [(arch_left - 0.1, BACK_WALL + 3), (arch_left - 0.1, BACK_WALL)], VAULT + 0.3, roughness=0.2
        )
        island.cliff(
            [(arch_right + 0.1, BACK_WALL), (arch_right + 0.1, BACK_WALL + 3)], VAULT + 0.3, roughness=0.2
        )
        island.cliff([(2.55, 0.5), (2.55, BACK_WALL + 0.2)], VAULT + 0.3, roughness=0.25, lean=0.0)
    box(
        arch_left - 0.3, arch_right + 0.3, BACK_WALL - 0.1, BACK_WALL + 0.3, arch_top, VAULT + 0.4, rock, 0.02
    )
    box(
        arch_left - 0.14,
        arch_right + 0.14,
        BACK_WALL - 0.14,
        BACK_WALL + 0.1,
        arch_top - 0.18,
        arch_top,
        jamb,
        0.012,
    )
    # Solid rock behind the dressing: the back wall either side of the arch, the passage and its far end.
    box(return_x, arch_left, BACK_WALL + 0.3, BACK_WALL + 0.8, -0.3, VAULT + 0.4, rock, 0.0)
    box(arch_right, 4, BACK_WALL + 0.2, BACK_WALL + 0.8, -0.3, VAULT + 0.4, rock, 0.0)
    box(arch_left - 0.5, arch_left, BACK_WALL, BACK_WALL + 3.4, -1.8, VAULT + 0.4, rock, 0.0)
    box(arch_right, arch_right + 0.5, BACK_WALL, BACK_WALL + 3.4, -1.8, VAULT + 0.4, rock, 0.0)
    box(arch_left, arch_right, BACK_WALL, BACK_WALL + 3.4, arch_top, VAULT + 0.4, rock, 0.0)
    box(arch_left - 0.5, arch_right + 0.5, BACK_WALL + 3.3, BACK_WALL + 3.6, -1.8, VAULT + 0.4, rock, 0.0)
    box(2.7, 3.2, -1, BACK_WALL + 0.5, -0.3, VAULT + 0.4, rock, 0.0)
    # An iron handrail going down beside the flight, so that it reads as steps from above.
    rail_x = arch_left + 0.42
    tube([(rail_x, BACK_WALL - 0.1, 0.95), (rail_x, BACK_WALL + 3.2, -0.05)], 0.025, materials.brass(), 0)
    for post in range(5):
        y = BACK_WALL + post * 0.78
        tube(
            [(rail_x, y, 0.95 - post * 0.78 * 0.3), (rail_x, y, -0.3 - post * 0.78 * 0.3)],
            0.018,
            materials.iron(),
            0,
        )
    # Shallow enough that the flight shows beyond the sill, going down.
    with placed(((arch_left + arch_right) / 2, BACK_WALL + 3.2, -0.96), turn=180, seed="steps"):
        island.stone_steps(8, arch_right - arch_left, 0.12, 0.4)
    light(
        ((arch_left + arch_right) / 2, BACK_WALL + 2.9, -0.6),
        60,
        (0.82, 0.9, 1.0),
        1.2,
        towards=((arch_left + arch_right) / 2, BACK_WALL, -0.3),
    )

    light(
        ((arch_left + arch_right) / 2, BACK_WALL + 1.6, 1.2),
        60,
        (0.82, 0.9, 1.0),
        0.8,
        towards=((arch_left + arch_right) / 2, BACK_WALL + 1.6, -1.0),
    )  # daylight down the stairwell

    # The carved slab: three niches, a monkey in each, and one, two, three pips beneath.
    slab_a = at(WALL_BOX[0], WALL_BOX[1], y=BACK_WALL - 0.2)
    slab_b = at(WALL_BOX[2], WALL_BOX[3], y=BACK_WALL - 0.2)
    front = BACK_WALL - 0.2
    box(slab_a.x, slab_b.x, front, BACK_WALL - 0.1, slab_b.z, slab_a.z, dressed, 0.01)
    width = slab_b.x - slab_a.x
    height = slab_a.z - slab_b.z
    niche_width = width / 3
    monkeys = []
    for index, pose in enumerate(fountains.POSES):
        centre_x = slab_a.x + niche_width * (index + 0.5)
        x0, x1 = centre_x - niche_width * 0.42, centre_x + niche_width * 0.42
        z0, z1 = slab_b.z + height * 0.2, slab_a.z - height * 0.05
        box(x0 - 0.008, x1 + 0.008, front - 0.012, front + 0.004, z1 - 0.01, z1 + 0.004, dressed, 0.003)
        box(x0 - 0.008, x1 + 0.008, front - 0.016, front + 0.004, z0 - 0.012, z0, dressed, 0.003)
        box(x0, x1, front + 0.004, front + 0.012, z0, z1 - 0.01, materials.stone(), 0.0)  # the niche's back
        figure_height = (z1 - z0) * 0.9
        with placed((centre_x, front - 0.01, z0), scale=figure_height / 1.3, seed="carved " + pose) as figure:
            fountains.monkey(pose, jaw=True)
        monkeys.append(figure)
        for pip in range(index + 1):
            px = centre_x + (pip - index / 2) * niche_width * 0.2
            ball((px, front - 0.004, slab_b.z + height * 0.1), niche_width * 0.05, surface_black())

    # The sluice lever below the slab, built into an oak frame bolted to the dressed face.
    plate_top = at(LEVER_FOCUS[0], 276, y=BACK_WALL - 0.14)
    plate_bottom = at(LEVER_FOCUS[0], 384, y=BACK_WALL - 0.14)
    px = plate_top.x
    plate_front = BACK_WALL - 0.16
    slot_bottom = at(0, 372, y=plate_front).z
    slot_top = at(0, 318, y=plate_front).z
    lever_frame(px, plate_bottom.z, plate_top.z, slot_bottom, slot_top, plate_front)
    # The handle's middle is drawn about five units below its pivot's.
    rest = at(LEVER_FOCUS[0], 358.75, y=plate_front)
    up = at(LEVER_FOCUS[0], 330, y=plate_front)

    def handle(z, seed):
        with placed((px, plate_front, z), seed=seed) as made:
            lever_handle()
        return made

    # A glint from the lamp's side so that the handle reads as the thing to pull.
    light((px + 0.5, plate_front - 0.6, rest.z + 0.3), 3, (1.0, 0.85, 0.6), 0.1)
    handle_rest = handle(rest.z, "handle")
    handle_up = handle(up.z, "handle pulled")

    # The lamp: a glass globe in a niche of the dressed face, dark until it is lit.
    lamp = at(*LAMP, y=BACK_WALL - 0.3)
    box(
        lamp.x - 0.12,
        lamp.x + 0.12,
        BACK_WALL - 0.13,
        BACK_WALL - 0.04,
        lamp.z - 0.16,
        lamp.z + 0.14,
        materials.stone(),
        0.0,
    )
    box(
        lamp.x - 0.11,
        lamp.x + 0.11,
        BACK_WALL - 0.3,
        BACK_WALL - 0.12,
        lamp.z - 0.17,
        lamp.z - 0.13,
        jamb,
        0.01,
    )
    with placed(seed="dark lamp") as lamp_dark:
        ball((lamp.x, BACK_WALL - 0.22, lamp.z - 0.04), 0.085, materials.glass())
        ball((lamp.x, BACK_WALL - 0.22, lamp.z - 0.04), 0.03, surface_black())
    with placed(seed="lit lamp") as lamp_lit:
        ball((lamp.x, BACK_WALL - 0.22, lamp.z - 0.04), 0.085, materials.surface((1.0, 0.8, 0.5), emit=5))
        light((lamp.x, BACK_WALL - 0.38, lamp.z - 0.04), 1.0, (1.0, 0.72, 0.38), 0.05)

    # Loose stones on the floor for depth.
    with placed(seed="rubble"):
        for x, y, size in ((-1.2, 2.6, 0.3), (-0.5, 3.7, 0.16), (0.2, 2.3, 0.14), (1.9, 3.4, 0.32)):
            with placed((x, y, 0)):
                island.boulder((size, size * 0.8, size * 0.6), rock)

    dressing = furnish(door_left, door_right, door_top, near) if furnished else []
    island.cave_interior(
        ((door_left + door_right) / 2, near + 1.2, 1.4),
        (0.5, 3.0, 0.6),
        width=1.0,
        strength=500,
    )
    return dict(
        dressing=dressing,
        door=door,
        handle_rest=handle_rest,
        handle_up=handle_up,
        lamp_dark=lamp_dark,
        lamp_lit=lamp_lit,
        monkeys=monkeys,
    )


def rusted_iron():
    """Old wrought iron gone to rust in the damp: dark where it is handled, brown and orange in its pits."""
    return materials.surface(
        [(0.018, 0.015, 0.013), (0.035, 0.026, 0.02), (0.09, 0.04, 0.018), (0.16, 0.06, 0.02)],
        0.72,
        28,
        5,
        0.0025,
        metal=0.35,
        worn=True,
    )


def lever_frame(px, bottom, top, slot_bottom, slot_top, front):
    """The sluice lever's works, centred across on `px`, between the heights `bottom` and `top`, its plate's
    face at depth `front`: two oak posts and their rails pegged into a frame and bolted into the stone, a
    riveted iron plate between them with the handle's slot, guides along it, a rack of teeth for its pawl and
    the pinion it turns, a chain from the works up into the rock, and the pipe that goes down to the water."""
    from kit.shapes import gear  # here, so that the recipe's imports stay as the other close-ups have them

    oak = materials.weathered_wood()
    iron = rusted_iron()
    black = surface_black()
    half = 0.22  # the frame's half width, inside the room's touch area
    post = 0.06
    timber_front = front - 0.05
    wall = BACK_WALL - 0.12
    with placed(seed="lever frame"):
        for side in (-1, 1):
            x0, x1 = sorted((px + side * half, px + side * (half - post)))
            box(x0, x1, timber_front, wall, bottom - 0.06, top + 0.06, oak, 0.01)
            for z in (bottom + 0.02, top - 0.02):  # the rails' pegs through the posts
                ball(((x0 + x1) / 2, timber_front, z), 0.011, oak)
            for z in (bottom + 0.16, top - 0.16):  # bolts into the stone, on square washers
                box(
                    (x0 + x1) / 2 - 0.022,
                    (x0 + x1) / 2 + 0.022,
                    timber_front - 0.006,
                    timber_front + 0.002,
                    z - 0.022,
                    z + 0.022,
                    iron,
                    0.003,
                )
                ball(((x0 + x1) / 2, timber_front - 0.006, z), 0.013, iron)
        for z0, z1 in ((top - 0.005, top + 0.06), (bottom - 0.06, bottom + 0.005)):  # the rails
            box(px - half + post, px + half - post, timber_front + 0.01, wall, z0, z1, oak, 0.008)
    with placed(seed="lever plate"):
        inner = half - post
        box(px - inner, px + inner, front, wall, bottom, top, iron, 0.006)
        for x in (px - inner + 0.025, px + inner - 0.025):  # rivets down both edges
            for z in np.linspace(bottom + 0.03, top - 0.03, 9):
                ball((x, front, z), 0.0085, iron)
        # The slot, its two guides, and the rack of teeth at its right that the pawl drops into.
        box(px - 0.022, px + 0.022, front - 0.004, front + 0.03, slot_bottom, slot_top, black, 0.004)
        for side in (-1, 1):
            x = px + side * 0.032
            box(x - 0.01, x + 0.01, front - 0.016, front, slot_bottom - 0.02, slot_top + 0.02, iron, 0.004)
        for z in np.arange(slot_bottom, slot_top, 0.028):
            with placed((px + 0.062, front - 0.008, z), roll=45):
                box(-0.01, 0.01, -0.008, 0.008, -0.01, 0.01, iron, 0.002)
        box(px + 0.064, px + 0.082, front - 0.02, front, slot_bottom - 0.02, slot_top + 0.01, iron, 0.003)
        # The pawl on its pin above the rack, and the catch plate below the slot.
        with placed((px + 0.07, front - 0.02, slot_top + 0.045), roll=-25):
            box(-0.01, 0.01, -0.006, 0.006, -0.05, 0.0, iron, 0.004)
        ball((px + 0.07, front - 0.028, slot_top + 0.045), 0.012, materials.brass())
        box(px - 0.06, px + 0.06, front - 0.012, front, slot_bottom - 0.05, slot_bottom - 0.025, iron, 0.004)
        # The pinion that the rack turns, on its boss, and the chain from the works up through an eye on the
        # top rail into an iron collar let into the rock above the frame.
        with placed((px + 0.107, front - 0.03, slot_top - 0.035)):
            gear(0.042, 12, iron)
            ball((0, -0.03, 0), 0.012, materials.brass())
        links = np.arange(slot_top + 0.014, top + 0.2, 0.027)
        for index, z in enumerate(links):
            with placed((px, front - 0.03, z), turn=90 * (index % 2)):
                ring(0.01, 0.0032, iron)
        with placed((px, front - 0.03, top + 0.02), tilt=90):
            ring(0.018, 0.006, iron)
        with placed((px, wall - 0.005, top + 0.21)):
            ring(0.022, 0.008, iron)
        ball((px, wall + 0.01, top + 0.21), 0.018, black)
    # The pipe from the works down the wall to the water under the floor, on its flanges and clamps.
    with placed(seed="lever pipe"):
        pipe_x = px + 0.11
        tube([(pipe_x, front - 0.06, bottom - 0.05), (pipe_x, front - 0.06, -0.05)], 0.035, iron, 0, 16)
        for z in (bottom - 0.1, 0.42, 0.05):
            tube([(pipe_x, front - 0.06, z - 0.012), (pipe_x, front - 0.06, z + 0.012)], 0.05, iron, 0, 16)
        for z in (0.6, 0.25):
            box(pipe_x - 0.055, pipe_x + 0.055, front - 0.02, wall, z - 0.012, z + 0.012, iron, 0.003)


def lever_handle():
    """The handle about its shank's root in the slot, facing -y: a crosshead riding the guides, a short iron
    shank, and a turned grip of oak worn smooth by hands, with iron ferrules, catching the light."""
    iron = rusted_iron()
    grip = materials.surface([(0.09, 0.04, 0.015), (0.22, 0.11, 0.045), (0.3, 0.16, 0.07)], 0.3, (2, 50, 50))
    box(-0.05, 0.05, -0.026, -0.012, -0.03, 0.03, iron, 0.006)  # the crosshead
    for x in (-0.036, 0.036):
        ball((x, -0.026, 0.0), 0.008, iron)
    tube([(0, 0.0, 0), (0, -0.08, 0), (0, -0.12, -0.005)], 0.015, iron, 0, 12)
    xs = np.linspace(-0.1, 0.1, 11)
    swell = [0.016, 0.02, 0.023, 0.024, 0.024, 0.024, 0.024, 0.024, 0.023, 0.02, 0.016]
    tube([(x, -0.13, -0.005) for x in xs], swell, grip, 0, 16)
    for x in (-0.1, 0.1):
        tube([(x - 0.012, -0.13, -0.005), (x + 0.012, -0.13, -0.005)], 0.021, materials.steel(), 0, 16)
    box(-0.012, 0.012, -0.142, -0.118, -0.03, 0.02, iron, 0.005)  # the boss joining shank and grip


LANTERN = (0.42, 2.7, 1.9)  # the miner's lantern over the steps, the cave's warm light


def furnish(door_left, door_right, door_top, near):
    """What the cave is used for and what grows into it: ivy and ferns where the daylight comes in, the
    store of crates, a barrel and rope at the right, a lantern hung over the steps, pools on the flags."""
    made = []
    rock = materials.rock()
    with placed(seed="door ivy") as ivy:
        island.ivy(
            [
                (door_left - 0.2, near - 0.02, door_top + 0.32),
                (door_right + 0.3, near - 0.02, door_top + 0.3),
            ],
            spread=0.05,
            density=500,
        )
        island.ivy(
            [(door_right + 0.16, near - 0.03, door_top + 0.2), (door_right + 0.2, near - 0.03, 0.6)],
            spread=0.08,
            density=260,
        )
    made += ivy
    for x, y, size, seed in (
        (door_right + 0.32, near - 0.25, 0.45, "fern by the door"),
        (door_left + 0.05, near - 0.55, 0.35, "fern in the light"),
    ):
        with placed((x, y, 0), seed=seed) as fern:
            island.fern(size)
        made += fern
    # Tufts of grass that the wind has seeded in the cracks near the door.
    with placed(seed="cave tufts") as tufts:
        island.tufts(
            [(door_right + 0.1, near - 0.12), (door_left + 0.3, near - 0.9), (-1.3, 2.9)],
            blade=0.16,
            per_tuft=40,
        )
    made += tufts

    # The store at the right, in front of the rock beside the arch.
    with placed((1.55, 3.2, 0), turn=-12, seed="crates") as store:
        house.crate(0.62, 0.46, 0.5)
        with placed((0.05, -0.02, 0.5), turn=8):
            house.crate(0.5, 0.4, 0.4)
    made += store
    with placed((2.15, 2.75, 0), seed="barrel") as barrel:
        house.barrel(0.82, 0.3)
        for turn in range(4):  # a coil of rope on its head
            with placed((0, 0, 0.83 + turn * 0.03), tilt=90):
                ring(0.2 - turn * 0.035, 0.018, rope_fibre())
    made += barrel
    with placed((1.25, 2.35, 0), seed="rope") as rope:
        turns = np.linspace(0, 3 * 2 * np.pi, 90)
        for layer in range(2):  # a flat coil, and a second laid on it
            radius = 0.1 + 0.13 * turns / turns[-1]
            tube(
                np.stack(
                    [radius * np.cos(turns), radius * np.sin(turns), 0.025 + layer * 0.045 + 0 * turns], -1
                ),
                0.024,
                rope_fibre(),
                1,
                8,
            )
    made += rope
    with placed((-1.2, 3.25, 0), turn=-8, seed="left crate") as left_crate:
        house.crate(0.5, 0.38, 0.3)
    made += left_crate

    # The lantern on its chain from the vault, lighting the flags and the steps warm against the daylight.
    x, y, z = LANTERN
    with placed(seed="lantern") as lantern:
        tube([(x, y, z + 0.34), (x, y, VAULT + 0.2)], 0.006, materials.iron(), 0, 5)
        with placed((x, y, z)):
            mill.lantern(lit=True)
        light((x, y, z + 0.13), 45, (1.0, 0.62, 0.3), 0.04)
    made += lantern

    # The timbering that carries the house's floor over the cave: a beam across under the vault on posts
    # beside the carved wall and the arch, its left end let into the rock over the doorway.
    beam_y, beam_z = 3.3, 2.3
    oak = materials.weathered_wood()
    with placed(seed="timbering") as timbering:
        for x, lean in ((0.08, -1.0), (1.78, 0.8)):
            with placed((x, beam_y, 0), roll=lean):
                island.plank(-0.09, 0.09, -0.09, 0.09, -0.05, beam_z, oak)
        island.plank(-3.0, 2.9, beam_y - 0.11, beam_y + 0.11, beam_z, beam_z + 0.22, oak)
        for x in (0.08, 1.78):  # braces from the posts up to the beam
            for side in (-1, 1):
                tube(
                    [
                        (x + side * 0.06, beam_y - 0.02, beam_z - 0.45),
                        (x + side * 0.4, beam_y - 0.02, beam_z + 0.02),
                    ],
                    0.04,
                    oak,
                    0,
                    6,
                )
        for x in np.arange(-1.9, 2.9, 0.6):  # the joists of the floor above, going back into the dark
            island.plank(x - 0.06, x + 0.06, beam_y - 2.4, beam_y + 0.1, beam_z + 0.22, beam_z + 0.38, oak)
    made += timbering
    # More loose stones along the wall feet.
    with placed(seed="wall rubble") as rubble:
        for x, y, size in ((-1.45, 3.35, 0.12), (-0.1, 3.8, 0.1), (1.05, 3.85, 0.14), (2.3, 3.7, 0.2)):
            with placed((x, y, 0)):
                island.boulder((size, size * 0.8, size * 0.6), rock)
    made += rubble
    return made


def rope_fibre():
    return materials.surface([(0.22, 0.17, 0.1), (0.36, 0.29, 0.18)], 0.9, (2, 2, 60), 2, 0.002)


def surface_black():
    return materials.surface((0.01, 0.01, 0.01), 0.9)


@job
def room():
    model = build(furnished=True)
    room_camera()
    shoot = Shoot("island_house_cave", samples=16, **ROOM_LOOK)
    model["lamp_lit"].hide()
    model["handle_up"].hide()
    base = shoot.background("images/scenes/scene_island_house_cave.png", hide=[model["door"]])
    shoot.patch(
        "images/objects/obj_island_house_cave_light.jpg",
        show=[model["lamp_lit"]],
        hide=[model["lamp_dark"]],
        reach=70,
    )
    shoot.patch(
        "images/objects/obj_island_house_cave_lever_up.jpg",
        show=[model["handle_up"]],
        hide=[model["handle_rest"]],
        reach=14,
    )
    clean_cutout(shoot, "images/objects/obj_island_house_cave_door.png", show=[model["door"]])
    # The rock over the doorway, drawn over the rising door.
    left, top, right, _ = DOOR_OPENING
    k = shoot.output.pixels_per_unit
    mask_right = right + 12
    picture = shoot.transparent_sky(base)[: int(top * k), : int(mask_right * k)]
    shoot.output.save("images/objects/obj_island_house_cave_door_mask.png", np.ascontiguousarray(picture))
    shoot.place("images/objects/obj_island_house_cave_door_mask.png", (0, 0, mask_right, top))
    shoot.write_places()


@job
def lever():
    model = build()
    zoomed_camera(LEVER_FOCUS, ZOOM)
    shoot = Shoot("island_house_cave_lever", samples=16, **ROOM_LOOK)
    model["lamp_lit"].hide()
    model["handle_up"].hide()
    shoot.background(
        "images/scenes/scene_island_house_cave_lever.jpg", hide=[model["handle_rest"], model["door"]]
    )
    shoot.patch(
        "images/objects/obj_island_house_cave_lever_light.jpg",
        show=[model["lamp_lit"]],
        hide=[model["lamp_dark"]],
        reach=340,
    )
    clean_cutout(shoot, "images/objects/obj_island_house_cave_lever_handle.png", show=[model["handle_rest"]])
    shoot.write_places()


@job
def wall():
    model = build()
    zoomed_camera(WALL_FOCUS, ZOOM * 1.15)
    shoot = Shoot("island_house_cave_wall_clue", samples=16, **ROOM_LOOK)
    model["lamp_lit"].hide()
    model["handle_up"].hide()
    light(
        tuple(at(512, 300, y=BACK_WALL - 1.2)), 4, (1.0, 0.85, 0.65), 0.3
    )  # a raking light over the carving
    shoot.background("images/scenes/scene_island_house_cave_wall_clue.jpg", hide=[model["door"]])
    clue_photos(shoot, "island_house_cave_wall")
    shoot.write_places()
