"""Room right bottom, down the steps from room right: the machine room. On the right a gear machine stands
against the back wall, its landmark: an iron frame with a pressure gauge at the top, the lever on a brass
bracket with its red lamp, the seat of the big cracked gear, the bottom gear in its floor guard, and the
casing on the right with a last gear turning under its guard. Steps lead back up on the left.

The gears, the lever and the needle are flat pictures lit from the front (kit/props/lab_room_right.py),
drawn over the room by the game, which turns them; the large metal gear that replaces the cracked one is the
island's own gear, modelled with the island's prop and cut out of this room's picture.
"""

import numpy as np
from PIL import Image, ImageDraw

from kit import materials as finish
from kit import output as outputs
from kit.output import Shoot, centred_cutout, centred_patch, keep_centred
from kit.props import island_interior, lab
from kit.props import lab_hall as gear_art
from kit.props import lab_room_right as machine_art
from kit.recipe import job
from kit.shapes import ball, box, lathe, mesh, tube
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units: the centres the game draws each picture about.
RIGHT_GEAR = (918, 157)
RIGHT_GEAR_MASK = (942, 163)
LEVER_PIVOT = (743, 305)  # the middle of the lever's right edge
LEVER_MASK = (718, 301)
RED_LAMP = (729, 294)
NEEDLE_PIVOT = (728, 215)
SEAT = (731, 388)  # the small gear, the cracked gear and its halves, and the large metal gear
BOTTOM_GEAR = (728, 499)
BOTTOM_GEAR_MASK = (730, 512)
WAY_BACK = (105, 340)
ROOM_CAMERA = dict(position=(0, -5.0, 1.5), focal=600, horizon=300)
MACHINE_Y = -1.5  # the plane of the machine's gears: 171 units a metre
GEARS = {"right": (110, 22), "small": (46, 10), "bottom": (104, 20), "cracked": (124, 26)}


def gauge_face(size):
    """The gauge's face without its needle (the game draws that): cream enamel, ticks from the needle's rest
    low on the left round over the top to the red zone low on the right."""
    picture = Image.new("RGB", (size, size), (214, 204, 176))
    draw = ImageDraw.Draw(picture)
    c = size / 2
    for step in range(23):
        turn = -60 + step * 12.5  # the needle's turn at this tick; it points along 180 + turn degrees
        angle = np.radians(180 + turn)
        inner = 0.34 if step % 2 == 0 else 0.38
        colour = (150, 20, 10) if turn >= 170 else (30, 26, 20)
        draw.line(
            (
                c + np.cos(angle) * size * inner,
                c + np.sin(angle) * size * inner,
                c + np.cos(angle) * size * 0.45,
                c + np.sin(angle) * size * 0.45,
            ),
            fill=colour,
            width=max(2, size // 60),
        )
    return np.asarray(picture)


def face_disc(centre, radius, picture):
    """A round face with a picture, facing -y, made of a fan of triangles."""
    cx, cy, cz = centre
    points = [(cx, cy, cz)]
    pattern = [(0.5, 0.5, 0)]
    for step in range(49):
        t = 2 * np.pi * step / 48
        points.append((cx + np.cos(t) * radius, cy, cz + np.sin(t) * radius))
        pattern.append((0.5 + np.cos(t) / 2, 0.5 + np.sin(t) / 2, 0))
    faces = [[0, step, step + 1] for step in range(1, 49)]
    return mesh(
        points, faces, finish.surface(picture=picture, roughness=0.35), pattern=pattern, smooth_angle=0
    )


def build():
    camera(**ROOM_CAMERA)
    lab.deep_water()
    half, depth, height = 4.4, 5.0, 3.4
    portholes = [(-0.6, 2.1, 0.36)]
    lab.plated_wall(
        -half,
        half,
        0,
        height,
        0,
        openings=[lab.round_opening(x, z, r) for x, z, r in portholes],
        seed="machine room back",
    )
    with placed((-half, 0, 0), turn=90):
        lab.plated_wall(-depth, 0, 0, height, 0, seed="machine room left")
    with placed((half, 0, 0), turn=-90):
        lab.plated_wall(0, depth, 0, height, 0, seed="machine room right")
    lab.vault(-half, half, -depth, 0, height, 0.9)
    lab.tread_floor(-half, half, -depth, 0)
    for x, z, r in portholes:
        with placed((x, 0, z), seed="machine room porthole"):
            lab.porthole(r)
        lab.water_light((x, -0.15, z), (0.5, -depth, 0.2), 60, r * 2)
    lab.rib(-1.6, 0, height, 0, 0)

    def point(screen, y=MACHINE_Y):
        return at(*screen, y=y)

    iron, brass = lab.hull_iron(), lab.bright_brass()
    seat = point(SEAT)
    # the machine's frame: an iron plate standing behind its gears, braced to the floor
    left, right = point((565, 120)).x, point((1010, 120)).x
    top, bottom = point((600, 120)).z, 0.0
    with placed(seed="machine frame"):
        box(left, right, MACHINE_Y + 0.05, MACHINE_Y + 0.2, bottom, top, iron, 0.02)
        box(
            left - 0.04,
            right + 0.04,
            MACHINE_Y + 0.02,
            MACHINE_Y + 0.06,
            top - 0.06,
            top + 0.02,
            brass,
            0.008,
        )
        lab.rivets(
            [
                (x, MACHINE_Y + 0.05, z)
                for x in np.linspace(left + 0.05, right - 0.05, 12)
                for z in (top - 0.1, 0.12)
            ],
            0.01,
        )  # noqa: E501
        for screen in (SEAT, BOTTOM_GEAR, RIGHT_GEAR):
            hub = point(screen)
            with placed((hub.x, MACHINE_Y + 0.05, hub.z), tilt=90):
                lathe([0.0, 0.0, 0.07, 0.0, 0.07, -0.04, 0.03, -0.06, 0.0, -0.06], brass, sides=24)
    # the gauge at the top of the frame, its needle drawn by the game
    gauge_centre = point(NEEDLE_PIVOT, MACHINE_Y - 0.02)
    radius = 52 / 171
    with placed((gauge_centre.x, gauge_centre.y + 0.03, gauge_centre.z), tilt=90):
        lathe(
            [radius * 1.15, 0.0, radius * 1.18, -0.03, radius * 1.05, -0.05, radius, -0.03], brass, sides=48
        )
    face_disc((gauge_centre.x, gauge_centre.y, gauge_centre.z), radius, gauge_face(256))
    # the lever's bracket and its red lamp, over the lever's foot
    bracket = point(LEVER_MASK, MACHINE_Y - 0.08)
    with placed(seed="lever bracket") as lever_bracket:
        box(
            bracket.x - 0.14,
            bracket.x + 0.22,
            bracket.y - 0.02,
            bracket.y + 0.1,
            bracket.z - 0.12,
            bracket.z + 0.12,
            brass,
            0.02,
        )
        lab.rivets(
            [
                (bracket.x + dx, bracket.y - 0.02, bracket.z + dz)
                for dx in (-0.1, 0.18)
                for dz in (-0.08, 0.08)
            ],
            0.01,
        )
    lamp = point(RED_LAMP, MACHINE_Y - 0.12)
    with placed(seed="red lamp off") as lamp_off:
        ball((lamp.x, lamp.y, lamp.z), 0.045, finish.surface((0.12, 0.01, 0.01), 0.1, specular=0.9))
    with placed(seed="red lamp on") as lamp_on:
        ball((lamp.x, lamp.y, lamp.z), 0.045, lab.valve_glow(colour=(1.0, 0.12, 0.05), strength=18))
        lab.lamp_light((lamp.x, lamp.y - 0.1, lamp.z), 3, 0.04)
    lamp_on.hide()
    # the floor guard in front of the bottom gear
    guard = point(BOTTOM_GEAR_MASK, MACHINE_Y - 0.15)
    with placed(seed="bottom guard") as bottom_guard:
        box(
            guard.x - 0.42,
            guard.x + 0.42,
            guard.y - 0.05,
            guard.y + 0.12,
            0.0,
            guard.z - 0.02,
            lab.sea_paint(),
            0.02,
        )
        box(
            guard.x - 0.45,
            guard.x + 0.45,
            guard.y - 0.08,
            guard.y + 0.12,
            guard.z - 0.06,
            guard.z,
            brass,
            0.01,
        )
    # the casing on the right, whose guard covers the right gear's far half
    casing_left = point((870, 300)).x
    with placed(seed="casing"):
        box(
            casing_left,
            right + 0.1,
            MACHINE_Y - 0.3,
            MACHINE_Y + 0.05,
            0.0,
            point((900, 230)).z,
            lab.sea_paint(),
            0.03,
        )
        with placed((casing_left + 0.35, MACHINE_Y - 0.31, point((900, 330)).z)):
            lab.valve_wheel(0.12, seed="casing valve")
        lab.pipe(
            [
                (casing_left + 0.2, MACHINE_Y - 0.1, point((900, 230)).z),
                (casing_left + 0.2, MACHINE_Y - 0.1, 3.2),
            ],
            0.06,
        )
    # the frame's footing between the seat and the casing: the broken gear's second half comes to rest on it
    footing_top = point((851, 470), MACHINE_Y - 0.36).z
    with placed(seed="footing"):
        box(point((775, 470)).x, casing_left, MACHINE_Y - 0.4, MACHINE_Y + 0.05, 0.0, footing_top, iron, 0.02)
        box(
            point((770, 470)).x,
            casing_left,
            MACHINE_Y - 0.43,
            MACHINE_Y + 0.05,
            footing_top - 0.03,
            footing_top + 0.01,
            brass,
            0.008,
        )
    gear_guard = point(RIGHT_GEAR_MASK, MACHINE_Y - 0.1)
    with placed(seed="right guard") as right_guard:
        box(
            gear_guard.x - 0.05,
            gear_guard.x + 0.5,
            gear_guard.y - 0.04,
            gear_guard.y + 0.1,
            gear_guard.z - 0.4,
            gear_guard.z + 0.4,
            brass,
            0.02,
        )
    # the large metal gear, the island's own prop, fitted on the seat facing the room
    with placed((seat.x, MACHINE_Y - 0.06, seat.z), seed="large gear") as large_gear:
        island_interior.large_gear(62 / 171)
    large_gear.hide()
    # steps back up on the left, under a lamp
    for step in range(9):
        x0 = -4.3 + step * 0.0
        y, z = -3.9 + step * 0.42, step * 0.32
        box(x0, -2.9, y, y + 0.44, z, z + 0.32, lab.tread_plate(), 0.006)
    for rail_x in (-2.9,):
        tube([(rail_x, -3.9, 1.0), (rail_x, -0.2, 3.7)], 0.03, brass, 0, 12)
        for post in range(4):
            py = -3.9 + post * 1.2
            tube([(rail_x, py, post * 0.92), (rail_x, py, 1.0 + post * 0.92)], 0.022, brass, 0, 10)
    lab.cage_lamp((-3.4, -1.5, 3.0), 70, seed="stair lamp")
    lab.lamp_light((-3.6, -2.4, 2.6), 30, 0.4)
    # light on the machine, and a fill from the eye so the turning pieces read evenly
    lab.cage_lamp((seat.x - 1.3, MACHINE_Y - 0.8, 2.9), 70, seed="machine lamp")
    lab.lamp_light((seat.x - 0.2, -4.2, 1.6), 60, 0.6)
    # a little light on the gear seat, so that the gear fitted there shows its teeth
    lab.lamp_light((seat.x + 0.3, MACHINE_Y - 0.7, seat.z + 0.35), 18, 0.2)
    right_hub = point(RIGHT_GEAR)
    lab.lamp_light((right_hub.x - 0.4, MACHINE_Y - 0.9, right_hub.z + 0.2), 25, 0.3)
    lab.pipe([(right - 0.2, MACHINE_Y + 0.1, top), (right - 0.2, MACHINE_Y + 0.1, 3.4)], 0.07)
    lab.pipe(
        [(left + 0.2, MACHINE_Y + 0.1, top), (left + 0.2, MACHINE_Y + 0.1, 3.0), (-1.0, -0.2, 3.0)], 0.05
    )
    return dict(
        bracket=lever_bracket,
        lamp_off=lamp_off,
        lamp_on=lamp_on,
        bottom_guard=bottom_guard,
        right_guard=right_guard,
        large_gear=large_gear,
    )


def centred_foreground(shoot, name, objects, centre):
    """A foreground mask like `shoot.foreground`, cropped about the fixed point the game centres it on."""
    from kit.places import Rectangle
    from kit.view import bounds

    region = Rectangle.around(*bounds(objects), margin=2)
    shape = shoot.coverage(objects, region)
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = region.pixels(k)
    full = np.zeros((*shoot.base.picture.shape[:2], 4), "u1")
    full[top:bottom, left:right] = np.dstack(
        [shoot.base.picture[top:bottom, left:right], (shape * 255 + 0.5).astype("u1")]
    )
    keep_centred(shoot, name, full, shoot._bounding(shape > 1 / 255, region), centre)


@job
def room():
    model = build()
    shoot = Shoot("lab_room_right_bottom", samples=16, **lab.LOOK)
    shoot.background("images/scenes/scene_lab_room_right_bottom.png")
    objects = "images/objects/obj_lab_room_right_bottom_"
    centred_patch(
        shoot, f"{objects}red_light.jpg", RED_LAMP, show=[model["lamp_on"]], hide=[model["lamp_off"]], reach=6
    )
    model["lamp_on"].hide()
    model["lamp_off"].show()
    centred_foreground(shoot, f"{objects}lever_mask.png", list(model["bracket"]), LEVER_MASK)
    centred_foreground(shoot, f"{objects}bottom_gear_mask.png", list(model["bottom_guard"]), BOTTOM_GEAR_MASK)
    centred_foreground(shoot, f"{objects}gear_right_mask.png", list(model["right_guard"]), RIGHT_GEAR_MASK)
    centred_cutout(shoot, f"{objects}large_metal_gear.png", SEAT, show=[model["large_gear"]], shadow=False)
    shoot.write_places()


@job
def machine_pieces():
    """The flat pieces the game turns: the gears, the cracked gear and its halves, the lever, the needle."""
    out = outputs.output_from_environment()
    k = out.pixels_per_unit
    objects = "images/objects/obj_lab_room_right_bottom_"
    for name in ("right", "small", "bottom"):
        diameter, teeth = GEARS[name]
        path = f"{objects}gear_right.png" if name == "right" else f"{objects}{name}_gear.png"
        out.save(path, gear_art.gear_picture(diameter * k, teeth, spokes=5, seed=len(name)))
    cracked, half_1, half_2 = machine_art.gear_with_crack(*GEARS["cracked"], k, seed=4)
    out.save(f"{objects}gear_cracked.png", cracked)
    out.save(f"{objects}gear_broken_1.png", half_1)
    out.save(f"{objects}gear_broken_2.png", half_2)
    out.save(f"{objects}lever.png", machine_art.lever_arm_picture(140, 30, k))
    out.save(f"{objects}dial.png", machine_art.needle_picture(84, k))
