"""The office's own props: the roll-top desk and its lock, the swivel chair, the banker's lamp, the longcase
clock, the bookcase that hides the wall, the tiled wall's housing and mechanism, the brass key, the
matches and the soap; and two ways of shooting the office needs, pictures centred on a fixed point and a
model drawn larger than the room, for pictures the game shrinks.

Like the house's props, everything faces -y and stands on z = 0; place it with `world.placed`.
"""

from math import cos, pi, radians, sin

import numpy as np

from kit import materials as finish
from kit import world
from kit.lights import light
from kit.output import (  # noqa: F401  (the office recipe uses them from here)
    centred_cutout,
    centred_patch,
    keep_centred,
    regional_base,
)
from kit.props import house
from kit.props.office_drawings import soap_engraving
from kit.shapes import prism  # noqa: F401
from kit.shapes import ball, box, frame, grid, lathe, mesh, sheet, tube

chance = world.chance


# ---- finishes of this room
@finish.finish
def desk_leather():
    """The green tooled leather of the desk's writing bed."""
    return finish.surface(
        [(0.02, 0.06, 0.035), (0.05, 0.12, 0.06)], 0.55, 25, 4, 0.002, worn=True, specular=0.3
    )


@finish.finish
def green_glass():
    """The banker's lamp shade: cased green glass, glowing a little with the flame beneath."""
    return finish.surface((0.03, 0.3, 0.12), 0.15, emit=0.5, specular=0.8)


@finish.finish
def dial():
    return finish.surface((0.85, 0.8, 0.66), 0.6)


@finish.finish
def night_window():
    """Night beyond the panes: deep blue, brighter towards a moon off to the left."""
    height, width = 256, 128
    y, x = np.mgrid[0:height, 0:width] / height
    glow = np.exp(-(((x - 0.05) / 0.35) ** 2 + ((y - 0.25) / 0.3) ** 2))
    colours = finish.patterns.blend((0.004, 0.008, 0.025), (0.06, 0.09, 0.16), glow)
    return finish.surface(picture=colours, roughness=0.05, emit=1.0, specular=0.9)


@finish.finish
def soap():
    """Cream soap, a little translucent, with the engraving cut into its face."""
    engraving = soap_engraving(512)
    material = finish.bpy.data.materials.new("soap")
    nodes = finish.Nodes(material)
    where = nodes("Attribute", output=1, attribute_name="P")
    picture = nodes(
        "TexImage", {0: where}, image=finish.image(np.dstack([engraving] * 3)), extension="EXTEND"
    )
    height = nodes("SeparateRGB", {0: picture})
    tone = nodes.ramp(
        height, [(0.16, 0.09, 0.04), (0.42, 0.3, 0.16), (0.62, 0.48, 0.3), (0.7, 0.56, 0.36)], 0.15, 0.95
    )
    bump = nodes("Bump", {"Height": height, "Distance": 0.004, "Strength": 1})
    shader = nodes("BsdfPrincipled", {"Base Color": tone, "Roughness": 0.4, "Specular": 0.35, "Normal": bump})
    nodes("OutputMaterial", {0: shader})
    return material


# ---- the roll-top desk
DESK_WIDTH, DESK_DEPTH, BED = 1.42, 0.76, 0.76
TAMBOUR_CENTRE, TAMBOUR_REACH, TAMBOUR_RISE = (-0.27, BED + 0.06), 0.4, 0.4
LOCK_HEIGHT = BED + 0.035  # the keyhole, on the tambour's bottom rail


def tambour_point(angle, grow=0.0):
    """A point of the tambour's quarter curve: 0 at its foot on the front of the bed, 90 at the top."""
    a = radians(angle)
    return (
        TAMBOUR_CENTRE[0] - (TAMBOUR_REACH + grow) * cos(a),
        TAMBOUR_CENTRE[1] + (TAMBOUR_RISE + grow) * sin(a),
    )


def desk_body():
    """Pedestals of drawers, the writing bed, curved sides and the pigeonholes: the desk less its tambour."""
    wood = finish.mahogany()
    brass = finish.brass()
    half, front = DESK_WIDTH / 2, -DESK_DEPTH
    box(-half, half, front + 0.02, 0, BED - 0.035, BED, wood, 0.008)  # the bed's frame
    box(-half + 0.05, half - 0.05, front + 0.06, -0.02, BED, BED + 0.002, desk_leather(), 0.002)
    for side in (-1, 1):  # the two pedestals of four drawers
        x0, x1 = sorted((side * half, side * (half - 0.46)))
        box(x0, x1, front + 0.03, 0, 0.0, 0.08, wood, 0.01, (0.7, 0.7, 0.7))  # plinth
        box(x0, x1, front + 0.045, 0, 0.08, BED - 0.035, wood)
        for i, (low, high) in enumerate([(0.1, 0.26), (0.28, 0.42), (0.44, 0.57), (0.59, 0.7)]):
            house.panel(x0 + 0.03, x1 - 0.03, low, high, front + 0.045, wood)
            knob = [0.012, 0, 0.014, 0.01, 0.008, 0.018, 0.016, 0.03, 0, 0.033]
            lathe(knob, brass, ((x0 + x1) / 2, front + 0.03, (low + high) / 2), tilt=90, smooth=1)
    box(-half + 0.46, half - 0.46, front + 0.05, -0.1, BED - 0.13, BED - 0.035, wood)  # the middle drawer
    house.panel(-half + 0.5, half - 0.5, BED - 0.125, BED - 0.04, front + 0.05, wood)
    box(
        -half + 0.46, half - 0.46, -0.05, 0, 0.08, BED - 0.13, wood, 0.005, (0.5, 0.5, 0.5)
    )  # the kneehole's back
    # the curved sides, standing on the bed, following the tambour
    outline = (
        [(front + 0.02, BED)] + [tambour_point(a, 0.025) for a in np.linspace(0, 90, 16)] + [(0, BED + 0.47)]
    )
    outline += [(0, BED)]
    for side in (-1, 1):
        x0, x1 = sorted((side * half, side * (half - 0.035)))
        prism(outline, x0, x1, wood)
    box(-half - 0.01, half + 0.01, TAMBOUR_CENTRE[0] - 0.03, 0.01, BED + 0.46, BED + 0.5, wood, 0.01)  # top
    box(-half + 0.02, half - 0.02, -0.02, 0, BED, BED + 0.46, wood, 0.004, (0.6, 0.6, 0.6))  # back
    # the pigeonholes: a nest of cubbies and little drawers, letters in some
    nest_front = -0.26
    box(-half + 0.035, half - 0.035, nest_front, -0.02, BED + 0.002, BED + 0.1, wood)
    columns = 9
    width = (DESK_WIDTH - 0.07) / columns
    for i in range(columns):
        x = -half + 0.035 + i * width
        house.panel(x + 0.01, x + width - 0.01, BED + 0.012, BED + 0.09, nest_front, wood)
        ball((x + width / 2, nest_front - 0.015, BED + 0.05), 0.007, brass)
    for i in range(columns + 1):
        x = -half + 0.035 + i * width
        box(x - 0.006, x + 0.006, nest_front + 0.01, -0.02, BED + 0.1, BED + 0.44, wood, 0.002)
    for z in (BED + 0.1, BED + 0.22, BED + 0.33):
        box(-half + 0.035, half - 0.035, nest_front + 0.01, -0.02, z, z + 0.012, wood, 0.002)
    for i in range(columns):
        x = -half + 0.035 + i * width
        for z in (BED + 0.112, BED + 0.232):
            if chance.random() < 0.6:
                count = chance.choice([2, 3, 5])
                for j in range(count):
                    tint = chance.choice([(1, 0.95, 0.85), (0.9, 0.8, 0.6), (0.85, 0.85, 0.8)])
                    left = x + 0.012 + j * 0.008
                    box(left, left + 0.004, nest_front + 0.03, -0.04, z, z + chance.uniform(0.07, 0.1),
                        finish.paper(), 0, tint)  # fmt: skip
    with world.placed((-0.25, -0.4, BED + 0.002), 12):
        house.papers((0, 0, 0), 2)
    with world.placed((0.35, -0.45, BED + 0.002)):
        inkstand()


def inkstand():
    """A brass inkstand with two cut-glass wells and a pen."""
    brass = finish.brass()
    box(-0.12, 0.12, -0.07, 0.07, 0, 0.012, brass, 0.004)
    for x in (-0.06, 0.06):
        lathe([0.03, 0, 0.032, 0.04, 0.02, 0.05, 0.022, 0.06, 0, 0.062], finish.glass(), (x, 0.01, 0.012))
        lathe([0.023, 0, 0.023, 0.01, 0, 0.012], brass, (x, 0.01, 0.07))
    tube([(-0.11, -0.05, 0.016), (0.1, -0.045, 0.02)], [0.004, 0.003], finish.iron(), 0)


def tambour(closed=True):
    """The roll-top's slatted lid: drawn down to the bed with its lock, or rolled up under the top."""
    wood = finish.mahogany()
    half = DESK_WIDTH / 2 - 0.035
    start = 0 if closed else 84
    rows = []
    for angle in np.linspace(start, 90, 241 if closed else 25):
        y, z = tambour_point(angle)
        rib = 0.005 * abs(sin(radians(angle) * 2 * 26)) ** 0.5  # the slats' rounded faces, 26 to the curve
        normal = np.array([-cos(radians(angle)), sin(radians(angle))])
        y, z = np.array([y, z]) + normal * rib
        rows.append([(x, y, z) for x in np.linspace(-half, half, 2)])
    grid(np.transpose(np.array(rows), (1, 0, 2)), wood, smooth_angle=180)
    if not closed:
        return
    front, foot = tambour_point(0)
    box(
        -half, half, front - 0.012, front + 0.02, BED, BED + 0.07, wood, 0.006, (1.15, 1.1, 1.05)
    )  # bottom rail
    for x in (-half + 0.25, half - 0.25):  # two turned pulls
        lathe(
            [0.01, 0, 0.012, 0.012, 0.006, 0.02, 0.013, 0.03, 0, 0.033],
            finish.brass(),
            (x, front - 0.012, BED + 0.04),
            tilt=90,
            smooth=1,
        )
    with world.placed((0, front - 0.012, LOCK_HEIGHT), scale=1.5):
        lock((0, 0, 0))


def escutcheon_pictures(pixels=256):
    """The lock plate's face, engraved: a border line round its outline and a leafy scroll on the field,
    worn bright round the keyhole by years of keys. Returns its colours (sRGB 8-bit) and its relief (1 is
    the plate's face, lower where the burin cut)."""
    v, u = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    v = -v  # the picture's top is the plate's top
    t = np.arctan2(u, v)
    reach = np.hypot(u / (1 + 0.25 * np.cos(2 * t)), v)  # about 1 on the outline, 0 at the middle
    border = np.abs(reach - 0.84) < 0.025
    keyhole = (np.abs(u) < 0.3) & (v > -0.55) & (v < 0.42)
    scroll = (np.abs(np.sin(7 * t + 9 * reach)) < 0.16) & (reach > 0.4) & (reach < 0.76) & ~keyhole
    leaves = (np.abs(np.sin(14 * t - 5 * reach)) < 0.1) & (reach > 0.5) & (reach < 0.7) & ~keyhole
    cut = border | scroll | leaves
    relief = np.where(cut, 0.2, 1.0)
    colours = np.ones((pixels, pixels, 3)) * np.array((0.72, 0.5, 0.2))
    colours *= (0.8 + 0.2 * np.clip(1 - reach, 0, 1))[..., None]  # darker towards the rim, where dust lies
    worn = np.exp(-((u / 0.35) ** 2 + ((v + 0.05) / 0.5) ** 2))
    colours = colours * (1 + 0.35 * worn[..., None])
    colours[cut] = (0.16, 0.1, 0.04)
    return (np.clip(colours, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1"), relief


def lock(at):
    """A brass escutcheon with its keyhole, on a face at y = `at`'s y: an engraved plate on a bevelled foot,
    four pins and the keyhole in its iron throat."""
    brass, iron = finish.brass(), finish.iron()
    colours, relief = escutcheon_pictures()
    engraved = finish.relief_material(colours, relief, roughness=0.32, strength=0.0004)
    sides = 40
    with world.placed(at):
        outline = [
            (0.026 * sin(t) * (1 + 0.25 * cos(2 * t)), 0.036 * cos(t)) for t in np.linspace(0, 2 * pi, sides)
        ]
        with world.placed(tilt=90):
            mesh(
                [(x, z, 0) for x, z in outline] + [(x * 0.92, z * 0.92, 0.004) for x, z in outline],
                [list(range(sides))[::-1]]
                + [[i, (i + 1) % sides, sides + (i + 1) % sides, sides + i] for i in range(sides)],
                brass,
                smooth_angle=50,
            )
            face = [(x * 0.92, z * 0.92, 0.0041) for x, z in outline]
            pattern = [((x / 0.026 + 1) / 2, (z / 0.036 + 1) / 2, 0) for x, z in outline]
            mesh(face, [list(range(sides))], engraved, pattern=pattern, smooth_angle=0)
        for x, z in [(0, 0.028), (0, -0.028), (-0.018, 0), (0.018, 0)]:
            ball((x, -0.0045, z), 0.0025, brass)
        lathe([0.0055, 0, 0.0055, 0.002, 0, 0.002], iron, (0, -0.0052, 0.006), tilt=90)
        box(-0.0022, 0.0022, -0.0062, -0.004, -0.013, 0.006, iron, 0)


def brass_key(turned=False):
    """The brass key sitting in a lock, its shank along -y from the keyhole; `turned` a quarter turn on."""
    brass = finish.brass()
    with world.placed(roll=90 if turned else 0):
        tube([(0, 0.004, 0), (0, -0.05, 0)], 0.0032, brass, 0, 12)
        lathe([0.0055, 0, 0.0055, 0.006, 0, 0.0065], brass, (0, -0.05, 0), tilt=90)
        with world.placed((0, -0.052, 0)):
            # the bow: a ring of brass standing upright, set in the plane of the shank
            t = np.linspace(0, 2 * pi, 40)
            rim = [(0.0, -0.017 - 0.016 * cos(a), 0.014 * sin(a)) for a in t]
            tube(rim, 0.0032, brass, 0, 10)
            lathe([0.0045, 0, 0.0045, 0.008, 0, 0.008], brass, (0, 0.0, 0), tilt=90)


# ---- the chair, the lamp and the clock
def desk_chair():
    """An oak swivel chair on four castored feet, a round seat and a spindled, curved back; facing +y."""
    oak, iron, brass = finish.oak(), finish.iron(), finish.brass()
    for angle in (45, 135, 225, 315):
        with world.placed(turn=angle):
            tube([(0.03, 0, 0.2), (0.18, 0, 0.1), (0.27, 0, 0.05)], [0.018, 0.012], iron, 2)
            ball((0.27, 0, 0.028), 0.026, brass)
    lathe([0.03, 0.08, 0.025, 0.2, 0.02, 0.3, 0.04, 0.38, 0.05, 0.4], iron, smooth=1)
    lathe([0.2, 0.4, 0.22, 0.42, 0.215, 0.45, 0.19, 0.46, 0, 0.47], oak, sides=48, tint=(1.1, 1.0, 0.9))
    back = [
        (0.21 * cos(radians(a)), -0.21 * sin(radians(a)) * 0.95 - 0.0, 0) for a in np.linspace(-15, -165, 24)
    ]
    # the back rail and arms run round the rear of the seat, which faces +y
    with world.placed((0, 0, 0.47)):
        rail = [
            (x, -y, 0.34 + 0.03 * cos(radians(a))) for (x, y, _), a in zip(back, np.linspace(-15, -165, 24))
        ]
        tube(rail, 0.02, oak, 1, 10)
        arms = [(x, -y, 0.2) for x, y, _ in back]
        tube(arms, 0.018, oak, 1, 10)
        for i in range(2, 22, 2):
            x, y, _ = back[i]
            tube([(x, -y, 0.0), (x, -y, 0.34)], [0.009, 0.008], oak, 0, 8)
        for x, y, _ in (back[0], back[-1]):
            tube([(x, -y, 0.0), (x * 1.02, -y, 0.2)], 0.014, oak, 0, 8)


def banker_lamp(at, watts=10):
    """A brass desk lamp with a green glass shade, lit."""
    brass = finish.brass()
    with world.placed(at):
        box(-0.09, 0.09, -0.06, 0.06, 0, 0.02, brass, 0.008)
        tube([(0, 0.02, 0.02), (0, 0.02, 0.3)], 0.008, brass, 0)
        tube([(-0.1, 0.02, 0.3), (0.1, 0.02, 0.3)], 0.006, brass, 0)
        with world.placed((0, 0, 0.32), tilt=-12):
            t = np.linspace(0, pi, 18)
            rows = [[(x, -0.09 * cos(a), 0.06 * sin(a)) for a in t] for x in (-0.16, 0.16)]
            shade = grid(rows, green_glass(), smooth_angle=180)
            shade.visible_shadow = False
            for x in (-0.161, 0.161):
                box(x - 0.001, x + 0.001, -0.09, 0.09, 0, 0.06, brass, 0.0005)
        light((0, -0.01, 0.28), watts, (1, 0.78, 0.5), 0.04)


def longcase_clock():
    """A tall mahogany clock: plinth, a trunk with a glazed door and brass pendulum, an arched hood and
    dial."""
    wood, brass, iron = finish.mahogany(), finish.brass(), finish.iron()
    box(-0.26, 0.26, -0.3, 0, 0, 0.42, wood, 0.01)
    box(-0.27, 0.27, -0.31, 0, 0, 0.05, wood, 0.01, (0.6, 0.6, 0.6))
    house.panel(-0.2, 0.2, 0.08, 0.36, -0.3, wood)
    box(-0.2, 0.2, -0.26, 0, 0.42, 1.55, wood, 0.01)
    box(-0.23, 0.23, -0.29, 0, 0.42, 0.46, wood, 0.01)
    frame(-0.15, 0.15, 0.55, 1.45, -0.26, 0.035, wood)
    sheet(-0.12, 0.12, 0.58, 1.42, -0.255, finish.glass())
    box(-0.11, 0.11, -0.24, -0.235, 0.58, 1.42, wood, 0, (0.35, 0.3, 0.3))
    tube([(0, -0.23, 1.4), (0, -0.23, 0.8)], 0.004, brass, 0)
    lathe([0, 0, 0.07, 0, 0.075, 0.008, 0.07, 0.016, 0, 0.016], brass, (0, -0.228, 0.78), tilt=90)
    box(-0.25, 0.25, -0.3, 0, 1.55, 1.6, wood, 0.01)
    box(-0.23, 0.23, -0.28, 0, 1.6, 2.05, wood, 0.01)
    for x in (-0.2, 0.2):
        lathe(house.BALUSTER, brass, (x, -0.285, 1.6), (0.25, 0.25, 0.43), 12)
    with world.placed((0, -0.281, 1.82)):
        lathe([0, 0, 0.16, 0], dial(), tilt=90)
        frame(-0.16, 0.16, -0.16, 0.16, 0.001, 0.02, brass)
        for i in range(12):
            with world.placed(roll=i * 30):
                box(-0.004, 0.004, -0.003, 0, 0.115, 0.14, iron, 0)
        for angle, length in [(-50, 0.08), (75, 0.12)]:
            with world.placed(roll=angle):
                box(-0.004, 0.004, -0.006, -0.003, -0.01, length, iron, 0)
        ball((0, -0.006, 0), 0.008, brass)
    # the arched top with its brass finials
    lathe([0, -0.14, 0.25, -0.14, 0.25, 0.14, 0, 0.14], wood, (0, -0.14, 2.05), tilt=90, sides=40)
    box(-0.27, 0.27, -0.3, 0, 2.28, 2.32, wood, 0.01)
    for x in (-0.22, 0, 0.22):
        lathe([0.03, 0, 0.035, 0.02, 0.012, 0.05, 0.025, 0.08, 0, 0.12], brass, (x, -0.15, 2.32), smooth=1)


def matches():
    """A box of safety matches, its drawer half open, and two matches beside it."""
    box(-0.028, 0.028, -0.018, 0.018, 0, 0.014, finish.paper(), 0.001, (0.75, 0.55, 0.3))
    box(-0.024, 0.024, -0.0185, 0.0185, 0.0142, 0.0146, finish.paper(), 0, (0.7, 0.1, 0.06))
    box(-0.014, 0.014, -0.0187, 0.0187, 0.0148, 0.015, finish.paper(), 0, (0.95, 0.8, 0.3))
    box(-0.029, -0.027, -0.019, 0.019, 0.002, 0.012, finish.bookcloth(), 0, (0.2, 0.12, 0.1))  # the striker
    box(0.028, 0.05, -0.016, 0.016, 0.001, 0.012, finish.pine(), 0.001)  # the drawer, pulled out
    for i in range(5):
        box(0.03, 0.049, -0.013 + i * 0.005, -0.011 + i * 0.005, 0.012, 0.014, finish.pine(), 0)
    for offset, turn in [(-0.03, 20), (-0.045, -8)]:
        with world.placed((0.01, offset, 0), turn):
            box(-0.024, 0.024, -0.0012, 0.0012, 0, 0.0024, finish.pine(), 0)
            ball((0.026, 0, 0.0012), (0.0035, 0.0022, 0.0022), finish.surface((0.45, 0.05, 0.03), 0.6))


def soap_bar():
    """The bar of soap with the bookcase's books cut into its face: 0.1 by 0.065, 0.028 thick."""
    made = box(-0.05, 0.05, -0.0325, 0.0325, 0, 0.028, soap(), 0.009, rounding=4)
    points = np.array([v.co[:] for v in made.data.vertices])
    across = (points[:, 0] + 0.046) / 0.092
    up = (points[:, 1] + 0.0285) / 0.057
    made.data.attributes["P"].data.foreach_set("vector", np.c_[across, up, 0 * up].astype("f").ravel())
    return made


# ---- the bookcase and the books of its puzzle
def office_bookcase(width, height, depth, shelves, skip):
    """A mahogany bookcase against y = 0: a cupboard below and open shelves at the heights `shelves`.

    The shelf whose height is `skip` is left empty for the puzzle's books. Returns nothing; its parts are
    all one piece, so the room can show it or slide it away as a whole.
    """
    wood = finish.mahogany()
    box(0, width, -0.02, 0, 0, height, wood)
    for x0, x1 in [(0, 0.04), (width - 0.04, width)]:
        box(x0, x1, -depth, 0, 0, height, wood, 0.008)
    box(0.04, width - 0.04, -depth + 0.02, 0, 0, 0.78, wood)
    box(-0.012, width + 0.012, -depth - 0.025, 0, 0.76, 0.8, wood, 0.012)
    box(-0.005, width + 0.005, -depth - 0.015, 0, 0, 0.1, wood, 0.01, (0.7, 0.7, 0.7))
    for i in range(2):
        house.panel(0.06 + i * (width - 0.12) / 2, 0.06 + (i + 1) * (width - 0.12) / 2 - 0.02, 0.15, 0.7,
                    -depth + 0.02, wood)  # fmt: skip
        ball((width / 2 + (0.03 if i else -0.03), -depth + 0.005, 0.45), 0.01, finish.brass())
    for depth_in, low, high in [(0.03, -0.1, 0.03), (0.06, 0.03, 0.07), (0.08, 0.07, 0.11)]:
        box(
            -0.01 - depth_in / 3,
            width + 0.01 + depth_in / 3,
            -depth - depth_in,
            0,
            height + low,
            height + high,
            wood,
            0.012,
        )
    for shelf in shelves:
        box(0.04, width - 0.04, -depth + 0.01, 0, shelf - 0.03, shelf, wood, 0.005)
        if abs(shelf - skip) > 1e-6 and shelf < height - 0.1:
            house.shelve_books(0.05, width - 0.05, shelf)


def puzzle_book(width, height, depth, colour, lean=0, tip=0):
    """One of the tall bound volumes of the puzzle shelf, its spine at y = 0, foot on z = 0, centred on x = 0;
    `lean` tilts it sideways on its left foot, `tip` tips its top out towards the room on its front edge."""
    with world.placed((-width / 2, 0, 0), tilt=tip):
        with world.placed(roll=lean):
            house.book(width, height, depth, colour)
            box(width * 0.1, width * 0.9, -0.0015, 0.003, height * 0.4, height * 0.46, finish.brass(), 0)


def bookend(at):
    """A brass bookend, an L of sheet with a lion's-head boss."""
    with world.placed(at):
        box(-0.002, 0.09, -0.14, 0.0, 0, 0.004, finish.brass(), 0.001)
        box(-0.006, 0, -0.14, 0.0, 0, 0.17, finish.brass(), 0.002)
        ball((-0.01, -0.07, 0.11), (0.01, 0.03, 0.03), finish.brass())


# ---- the tiled wall's housing and the mechanism behind it
def wall_housing(hole, rim=0.06, depth=0.09):
    """A mahogany housing proud of the wall at y = 0, around an opening `hole` = (x0, x1, z0, z1) in its face
    at y = -depth, with an iron cavity behind the opening and a pair of cogs at its back."""
    wood, iron = finish.mahogany(), finish.iron()
    x0, x1, z0, z1 = hole
    face = -depth
    box(x0 - rim, x0, face, 0, z0 - rim, z1 + rim, wood, 0.006)
    box(x1, x1 + rim, face, 0, z0 - rim, z1 + rim, wood, 0.006)
    box(x0, x1, face, 0, z0 - rim, z0, wood, 0.006)
    box(x0, x1, face, 0, z1, z1 + rim, wood, 0.006)
    frame(x0 - rim + 0.005, x1 + rim - 0.005, z0 - rim + 0.005, z1 + rim - 0.005, face, 0.028, wood, 0.012)
    frame(x0 - 0.012, x1 + 0.012, z0 - 0.012, z1 + 0.012, face, 0.014, finish.gilt(), 0.008)
    for x in (x0 - rim / 2, x1 + rim / 2):
        for z in (z0 - rim / 2, z1 + rim / 2):
            lathe(
                [0.012, 0, 0.01, 0.004, 0.004, 0.008, 0, 0.009], finish.brass(), (x, face - 0.03, z), tilt=90
            )
    # the cavity: riveted iron walls, darker towards the back
    box(x0, x1, -0.012, 0, z0, z1, iron, 0.002, (0.5, 0.45, 0.4))
    for x in np.linspace(x0 + 0.02, x1 - 0.02, 12):
        for z in (z0 + 0.02, z1 - 0.02):
            ball((x, -0.013, z), 0.004, iron)
    box(x0 - 0.001, x0 + 0.004, face + 0.002, -0.01, z0, z1, iron, 0)
    box(x1 - 0.004, x1 + 0.001, face + 0.002, -0.01, z0, z1, iron, 0)
    box(x0, x1, face + 0.002, -0.01, z0 - 0.001, z0 + 0.004, iron, 0)
    box(x0, x1, face + 0.002, -0.01, z1 - 0.004, z1 + 0.001, iron, 0)
    centre = ((x0 + x1) / 2, (z0 + z1) / 2)
    for dx, dz, radius, teeth in [(-0.17, 0.07, 0.07, 16), (0.17, -0.06, 0.085, 20), (0.18, 0.11, 0.04, 10)]:
        cog((centre[0] + dx, -0.014, centre[1] + dz), radius, teeth)


def cog(at, radius, teeth):
    """A brass cog wheel in the wall plane, facing -y."""
    profile = [0, 0, radius, 0, radius, 0.008, 0, 0.008]
    lathe(profile, finish.brass(), at, sides=teeth * 4, flutes=(teeth * 2, 0.08), tilt=90)
    lathe([0.012, 0, 0.012, 0.02, 0, 0.02], finish.steel(), at, tilt=90)


def hand_wheel(radius=0.15):
    """The mechanism's brass hand wheel, four spokes and a square socket for the crank, facing -y at the
    origin.

    Four spokes, so that a quarter turn leaves it looking the same: only the crank shows it has turned."""
    brass, iron = finish.brass(), finish.brass()
    with world.placed(tilt=90):
        lathe(
            [
                radius - 0.018,
                -0.012,
                radius,
                -0.012,
                radius + 0.004,
                0,
                radius,
                0.012,
                radius - 0.018,
                0.012,
                radius - 0.022,
                0,
                radius - 0.018,
                -0.012,
            ],
            brass,
            sides=72,
            smooth=1,
        )
        for angle in (45, 135, 225, 315):  # spokes on the diagonals, clear of the crank's arm
            with world.placed(turn=angle):
                tube([(0.03, 0, 0), (radius - 0.015, 0, 0)], [0.011, 0.008], brass, 0, 10)
        lathe([0.04, -0.015, 0.042, 0.0, 0.036, 0.02, 0.03, 0.028, 0, 0.028], brass, smooth=1)
    box(-0.011, 0.011, -0.029, -0.027, -0.011, 0.011, iron, 0, (0.08, 0.06, 0.05))


def fitted_crank(pointing):
    """The metal handle fitted on the wheel's socket, its grip towards the viewer, its arm pointing at
    `pointing` degrees in the wall plane (0 to the right, 90 up)."""
    with world.placed((0, -0.02, 0), tilt=90):
        with world.placed(turn=pointing, scale=0.72):
            house.crank_handle()


# ---- pictures centred on a fixed point
