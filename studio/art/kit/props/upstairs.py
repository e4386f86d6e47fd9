"""Props of the upper floor and the basement: beds, wardrobe, washstand, the clawfoot tub, the ship in a
bottle, the things the player takes there, and the basement's glass-sided pipe, switch, bulb and stores.

Everything faces -y (towards a camera placed in front) and stands on z = 0, as the house's props do.
"""

from math import atan2, cos, degrees, pi, sin

import numpy as np

from kit import materials as finish
from kit import patterns, world
from kit.lights import light
from kit.materials import (  # noqa: F401  (the recipes use them from here)
    bulb_glow,
    enamel,
    felt,
    flags,
    linen,
    painted_iron,
    rubber,
    sails,
    stone,
    white_tiles,
)
from kit.props import house
from kit.props.house import barrel, crate  # noqa: F401
from kit.shapes import ball, box, grid, lathe, mesh, ring, tube

chance = world.chance


# ---- finishes of these rooms (general enough for the kit)
@finish.finish
def blue_paper():
    """Faded blue floral paper of the left bedroom."""
    colours = patterns.wallpaper_colours((0.05, 0.075, 0.11), (0.2, 0.19, 0.13))
    return finish.surface(picture=colours, tile=(0.34, 0.5), roughness=0.9)


@finish.finish
def rose_paper():
    """Dusky rose striped paper of the top bedroom under the eaves."""
    figure = patterns.stripes(count=6, figure=patterns.damask())
    colours = patterns.wallpaper_colours((0.16, 0.07, 0.06), (0.3, 0.19, 0.1), figure, 0.05)
    return finish.surface(picture=colours, tile=(0.42, 0.5), roughness=0.9)


@finish.finish
def quilt():
    """A red and cream patterned coverlet."""
    return finish.surface(
        picture=patterns.blend((0.18, 0.03, 0.025), (0.55, 0.42, 0.25), patterns.damask()), roughness=0.9
    )


@finish.finish
def putty_sea():
    """The painted putty sea a bottled ship sits in."""
    return finish.surface([(0.01, 0.05, 0.09), (0.05, 0.14, 0.2)], 0.4, 30, 3, 0.002)


@finish.finish
def night_sky():
    """A window's panes at night: deep blue, faintly glowing."""
    return finish.surface([(0.03, 0.06, 0.13), (0.08, 0.12, 0.24)], 0.05, 2, emit=0.9)


def wallpaper(colours):
    return finish.surface(picture=colours, tile=(0.4, 0.5), roughness=0.9)


# ---- furniture
def flight(steps, rise, tread, width, rails=(True, True), open_sides=False):
    """A flight of stairs rising along +y with a claret runner, brass rods and turned balusters on either
    side.

    Solid to the floor, or with `open_sides` treads and risers on two sloping strings, to see under.
    """
    wood, brass = finish.mahogany(), finish.brass()
    if open_sides:
        length = ((steps * rise) ** 2 + (steps * tread) ** 2) ** 0.5
        slope = degrees(atan2(rise, tread))
        for x in (0, width - 0.05):
            with world.placed((x, steps * tread / 2, steps * rise / 2 - 0.06), tilt=slope):
                box(0, 0.05, -length / 2, length / 2, -0.16, 0.06, wood, 0.008)
    for i in range(steps):
        z, y = i * rise, i * tread
        box(0, width, y, y + tread + 0.03, z if open_sides else 0, z + rise, wood, 0.008)
        box(
            0.14,
            width - 0.14,
            y - 0.004,
            y + tread,
            z + rise - 0.005,
            z + rise + 0.004,
            finish.velvet(),
            0.004,
        )
        box(0.14, width - 0.14, y - 0.006, y + 0.004, z, z + rise, finish.velvet(), 0.003)
        tube(
            [(0.12, y - 0.008, z + rise + 0.01), (width - 0.12, y - 0.008, z + rise + 0.01)], 0.006, brass, 0
        )
    for side, on in zip((0.05, width - 0.05), rails):
        if not on:
            continue
        for i in range(steps):
            lathe(house.BALUSTER, wood, (side, i * tread + tread / 2, (i + 1) * rise), (0.22, 0.22, 0.85), 12)
        newel(side, 0.05, 0)
        tube([(side, 0.05, 1.1), (side, steps * tread, steps * rise + 0.9)], 0.032, wood, 0)


def newel(x, y, z, height=1.15):
    """A square newel post with a turned cap and a brass finial."""
    wood = finish.mahogany()
    box(x - 0.065, x + 0.065, y - 0.065, y + 0.065, z, z + height - 0.1, wood, 0.01)
    box(x - 0.08, x + 0.08, y - 0.08, y + 0.08, z + height - 0.1, z + height - 0.05, wood, 0.012)
    ball((x, y, z + height + 0.01), 0.06, finish.brass())


def balustrade(length, height=0.95):
    """A level gallery rail along +x from the origin, on turned balusters."""
    wood = finish.mahogany()
    for x in np.arange(0.12, length - 0.08, 0.15):
        lathe(house.BALUSTER, wood, (x, 0, 0.04), (0.22, 0.22, height - 0.08), 12)
    box(0, length, -0.04, 0.04, 0, 0.05, wood, 0.01)
    box(0, length, -0.05, 0.05, height - 0.04, height + 0.03, wood, 0.02, rounding=3)


def longcase_clock():
    """A tall mahogany clock with a brass-ringed dial and an arched hood: the landing's landmark."""
    wood, brass = finish.mahogany(), finish.brass()
    box(-0.28, 0.28, -0.2, 0.2, 0, 0.55, wood, 0.015)
    box(-0.3, 0.3, -0.22, 0.22, 0.55, 0.6, wood, 0.015)
    box(-0.21, 0.21, -0.15, 0.15, 0.6, 1.62, wood, 0.012)
    house.panel(-0.14, 0.14, 0.75, 1.5, -0.15)
    box(-0.27, 0.27, -0.21, 0.21, 1.62, 2.22, wood, 0.015)
    for x in (-0.24, 0.24):
        lathe(house.BALUSTER, brass, (x, -0.22, 1.62), (0.2, 0.2, 0.6), 12)
    lathe([0, -0.21, 0.27, -0.21, 0.27, 0.21, 0, 0.21], wood, (0, 0, 2.22), (1, 1, 0.55), tilt=90)
    for x in (-0.2, 0, 0.2):
        ball((x, -0.05, 2.4 if x else 2.43), 0.035, brass)
    with world.placed((0, -0.215, 1.9)):
        lathe([0, 0, 0.19, 0], finish.paper(), tilt=90)
        ring(0.195, 0.012, brass)
        for i in range(12):
            with world.placed(roll=i * 30):
                box(-0.005, 0.005, -0.004, 0, 0.15, 0.18, finish.iron(), 0)
        for angle, length in [(-40, 0.1), (80, 0.15)]:
            with world.placed(roll=angle):
                box(-0.006, 0.006, -0.008, -0.004, -0.01, length, finish.iron(), 0)


def bed(width=1.5, length=2.0, canopy=True):
    """A mahogany four-poster with a canopy (or low posts without), white pillows and a red coverlet; its head
    against y = 0."""
    wood = finish.mahogany()
    for x in (0.04, width - 0.04):
        for y, tall in ((-0.04, 2.3 if canopy else 1.5), (-length + 0.04, 2.3 if canopy else 1.0)):
            lathe(
                [0.05, 0, 0.05, 0.5, 0.035, 0.55]
                + list(np.ravel([[0.03 + 0.012 * (k % 2), 0.6 + k * 0.1] for k in range(17)])),
                wood,
                (x, y, 0),
                (1, 1, tall / 2.3),
                14,
            )
    house.panel(0.1, width - 0.1, 0.6, 1.4, -0.05)
    box(0.05, width - 0.05, -0.07, -0.02, 0.3, 1.45, wood)
    box(0.05, width - 0.05, -length + 0.02, -length + 0.07, 0.3, 0.75, wood)
    box(0.06, width - 0.06, -length + 0.05, -0.06, 0.3, 0.52, linen())
    rows = []
    for y in np.linspace(-length - 0.04, -0.45, 12):
        rows.append(
            [
                (x, y, 0.55 + 0.03 * sin(x * 9 + y * 4) * (0.3 < x < width - 0.3))
                for x in [
                    -0.02,
                    -0.01,
                    0.02,
                    0.3,
                    width / 2,
                    width - 0.3,
                    width - 0.02,
                    width + 0.01,
                    width + 0.02,
                ]
            ]
        )
    quilt_rows = np.array(rows)
    quilt_rows[:, 0, 2] = quilt_rows[:, -1, 2] = 0.28
    quilt_rows[:, 1, 2] = quilt_rows[:, -2, 2] = 0.45
    grid(quilt_rows, quilt(), smooth_angle=180, pattern=quilt_rows.reshape(-1, 3) * 3.5)
    for x in (width * 0.28, width * 0.72):
        ball((x, -0.3, 0.62), (width * 0.2, 0.16, 0.09), linen())
    if not canopy:
        return
    box(-0.02, width + 0.02, -length - 0.02, 0.02, 2.26, 2.36, wood, 0.015)
    with world.placed((0, -0.06, 0)):
        house.curtain(0.05, width * 0.3, 2.26)
    with world.placed((width, -0.06, 0), scale=(-1, 1, 1)):
        house.curtain(0, width * 0.3, 2.26)


def wardrobe(width=1.2, height=2.3):
    wood = finish.mahogany()
    box(0, width, -0.6, 0, 0, 0.15, wood, 0.01)
    box(0.02, width - 0.02, -0.58, 0, 0.15, height - 0.12, wood)
    box(-0.03, width + 0.03, -0.64, 0, height - 0.14, height, wood, 0.015)
    for x0, x1 in [(0.05, width / 2 - 0.01), (width / 2 + 0.01, width - 0.05)]:
        house.panel(x0 + 0.02, x1 - 0.02, 1.05, height - 0.25, -0.585)
        house.panel(x0 + 0.02, x1 - 0.02, 0.25, 0.95, -0.585)
    for x in (width / 2 - 0.05, width / 2 + 0.05):
        ball((x, -0.6, 1.05), 0.018, finish.brass())


def chest_of_drawers(width=1.0, height=0.85, depth=0.5):
    wood = finish.mahogany()
    box(0, width, -depth, 0, 0.06, height - 0.03, wood)
    box(-0.015, width + 0.015, -depth - 0.02, 0.01, height - 0.03, height, wood, 0.012, (1.3, 1.2, 1.1))
    rows = np.linspace(0.1, height - 0.06, max(3, round((height - 0.16) / 0.22)) + 1)
    for low, high in zip(rows, rows[1:]):
        box(
            0.04,
            width - 0.04,
            -depth - 0.012,
            -depth,
            low + 0.01,
            high - 0.01,
            wood,
            0.006,
            (1.25, 1.2, 1.15),
        )
        for x in (0.25 * width, 0.75 * width):
            ball((x, -depth - 0.02, (low + high) / 2), 0.016, finish.brass())
    for x in (0.05, width - 0.05):
        lathe([0.03, 0, 0.025, 0.06], wood, (x, -depth + 0.05, 0))


def washstand(width=1.0):
    """A mahogany washstand with a marble top, tiled splashback, basin and jug."""
    wood = finish.mahogany()
    for x in (0.05, width - 0.05):
        for y in (-0.05, -0.45):
            lathe(house.BALUSTER, wood, (x, y, 0), (0.3, 0.3, 0.76), 12)
    box(0, width, -0.5, 0, 0.62, 0.76, wood)
    box(0.1, width - 0.1, -0.505, -0.49, 0.64, 0.74, wood, 0.004, (1.3, 1.2, 1.1))
    ball((width / 2, -0.51, 0.69), 0.014, finish.brass())
    box(-0.02, width + 0.02, -0.52, 0.01, 0.76, 0.8, finish.marble(), 0.01)
    box(0, width, -0.03, 0, 0.8, 1.15, finish.hearth_tiles(), 0.004)
    box(-0.01, width + 0.01, -0.05, 0, 1.15, 1.19, wood, 0.01)
    with world.placed((width * 0.6, -0.28, 0.8)):
        lathe(
            [0, 0, 0.09, 0, 0.17, 0.07, 0.2, 0.12, 0.19, 0.125, 0.16, 0.07, 0.08, 0.012, 0, 0.012],
            finish.china(),
            smooth=2,
            sides=40,
        )
        jug = [
            0,
            0,
            0.07,
            0,
            0.09,
            0.05,
            0.1,
            0.14,
            0.07,
            0.23,
            0.065,
            0.27,
            0.085,
            0.31,
            0.08,
            0.315,
            0.06,
            0.27,
            0,
            0.27,
        ]
        lathe(jug, finish.china(), (0, 0, 0.012), smooth=2, sides=40)
        tube([(-0.07, 0, 0.27), (-0.15, 0, 0.24), (-0.14, 0, 0.12), (-0.085, 0, 0.09)], 0.012, finish.china())


def wall_mirror(width=0.6, height=0.8):
    """A gilt-framed looking-glass on the wall plane y = 0."""
    from kit.shapes import frame

    frame(-width / 2, width / 2, 0, height, 0, 0.07, finish.gilt())
    box(
        -width / 2 + 0.05,
        width / 2 - 0.05,
        -0.01,
        0,
        0.05,
        height - 0.05,
        finish.surface((0.9, 0.9, 0.88), 0.02, metal=1),
        0,
    )


def window(width=1.0, height=1.7, sill=0.8):
    """A sash window at night in the wall plane y = 0: moulded case, glazing bars, a dark blue sky behind."""
    from kit.shapes import frame

    wood = finish.surface((0.55, 0.5, 0.42), 0.4)
    box(-width / 2, width / 2, 0.02, 0.03, sill, sill + height, night_sky(), 0)
    frame(-width / 2 - 0.1, width / 2 + 0.1, sill, sill + height + 0.1, 0, 0.11, wood, 0.06)
    for z in (sill + height / 2 - 0.02, sill + height / 2 + 0.02):
        box(-width / 2, width / 2, -0.02, 0.02, z - 0.02, z + 0.02, wood, 0.005)
    for x in (-width / 6, width / 6):
        box(x - 0.012, x + 0.012, -0.01, 0.02, sill, sill + height, wood, 0.003)
    for z in (sill + height / 4, sill + height * 3 / 4):
        box(-width / 2, width / 2, -0.01, 0.02, z - 0.012, z + 0.012, wood, 0.003)
    box(-width / 2 - 0.15, width / 2 + 0.15, -0.16, 0.02, sill - 0.05, sill, wood, 0.01)
    light(
        (0, 0.3, sill + height / 2), 25, (0.45, 0.6, 1), max(width, height), towards=(0, -2, sill), spread=120
    )


def hat_stand():
    """A turned mahogany stand with brass hooks."""
    wood = finish.mahogany()
    lathe(house.BALUSTER, wood, (0, 0, 0), (0.6, 0.6, 1.8), 16, smooth=1)
    for angle in range(0, 360, 90):
        with world.placed(turn=angle):
            tube([(0, 0, 0.08), (0.18, 0, 0.02), (0.3, 0, 0)], [0.025, 0.015], wood)
            tube([(0, 0, 1.62), (0.12, 0, 1.66), (0.16, 0, 1.74)], 0.008, finish.brass())
            ball((0.16, 0, 1.75), 0.014, finish.brass())
    ball((0, 0, 1.84), 0.05, wood)


# ---- things to take
def top_hat():
    """A black silk top hat with a ribbon, standing on its brim (about 0.32 across)."""
    brim = [0, 0.002, 0.14, 0.004, 0.16, 0.012, 0.165, 0.022, 0.155, 0.026, 0.13, 0.018, 0.09, 0.02]
    lathe(brim, felt(), smooth=1, sides=48)
    crown = [0.088, 0.015, 0.086, 0.06, 0.083, 0.13, 0.086, 0.17, 0.091, 0.175, 0.0, 0.176]
    lathe(crown, felt(), sides=48, smooth=1)
    lathe([0.0895, 0.02, 0.0885, 0.055], finish.surface((0.05, 0.02, 0.02), 0.35), sides=48)


def hand_mirror():
    """A silver-backed hand mirror lying face up, its handle towards +x (about 0.28 long)."""
    silver = finish.silver()
    with world.placed(scale=(1, 0.82, 1)):
        lathe([0, 0, 0.07, 0, 0.075, 0.008, 0.072, 0.014, 0, 0.014], silver, smooth=1, sides=48)
        lathe([0, 0.0145, 0.062, 0.0145], finish.surface((0.9, 0.92, 0.95), 0.02, metal=1), sides=48)
    tube([(0.07, 0, 0.007), (0.13, 0, 0.009), (0.2, 0, 0.01)], [0.012, 0.009, 0.011], silver, 1, 10)
    ball((0.205, 0, 0.01), 0.014, silver)


def brass_key():
    """A large brass key lying flat along x: a ring bow, a turned shank and a toothed bit (about 0.12
    long)."""
    brass = finish.brass()
    with world.placed((-0.045, 0, 0.006), tilt=90):
        ring(0.022, 0.0055, brass)
        ring(0.011, 0.003, brass)
    tube([(-0.022, 0, 0.006), (0.06, 0, 0.006)], 0.0045, brass, 0)
    ball((-0.02, 0, 0.006), 0.008, brass)
    box(0.035, 0.05, -0.003, 0.022, 0.002, 0.01, brass, 0.001)
    box(0.05, 0.062, -0.003, 0.016, 0.002, 0.01, brass, 0.001)


def rubber_stopper():
    """A red rubber bath plug with a brass ring to pull it by, standing in its drain (about 0.07 across)."""
    lathe([0, 0, 0.028, 0, 0.034, 0.022, 0.036, 0.026, 0, 0.026], rubber(), smooth=1, sides=32)
    lathe([0.006, 0.026, 0.006, 0.036], finish.brass())
    with world.placed((0, 0, 0.052), 20):  # the pull ring, standing on its stem
        ring(0.018, 0.003, finish.brass())


def wood_mallet():
    """A carpenter's beech mallet lying on its side, head at the origin, handle along +x (about 0.36 long)."""
    beech = finish.surface([(0.2, 0.11, 0.05), (0.38, 0.24, 0.12), (0.45, 0.3, 0.16)], 0.55, (1.5, 22, 22))
    box(-0.045, 0.045, -0.065, 0.065, 0, 0.085, beech, 0.012, (1.1, 1, 0.95))
    tube([(0.04, 0, 0.042), (0.18, 0, 0.04), (0.32, 0, 0.038)], [0.016, 0.014, 0.017], beech, 1, 10)
    ball((0.325, 0, 0.038), 0.019, beech)


# ---- the ship in a bottle
BOTTLE = [
    0,
    0,
    0.075,
    0,
    0.085,
    0.02,
    0.087,
    0.3,
    0.08,
    0.34,
    0.04,
    0.38,
    0.025,
    0.41,
    0.024,
    0.47,
    0.03,
    0.48,
    0.03,
    0.49,
]


@finish.finish
def bottle_glass():
    """Pale green bottle glass."""
    return finish.clear(1.5, (0.7, 0.88, 0.74))


def _bottle_surface(angles, lengths=(0, 1), material=None):
    """Part of the bottle's glass, between two angles about its axis: whole when they span 360."""
    profile = np.asarray(BOTTLE, float).reshape(-1, 2)
    from kit.shapes import smoothed

    profile = smoothed(profile, 2)
    keep = profile[int(lengths[0] * (len(profile) - 1)) : int(lengths[1] * (len(profile) - 1)) + 1]
    t = np.radians(np.linspace(*angles, 40))
    rows = np.dstack([keep[:, :1] * np.cos(t), keep[:, :1] * np.sin(t), keep[:, 1:] + 0 * t])
    return grid(rows, material or finish.glass())


def ship():
    """A three-masted barque with white sails in a putty sea, along +x (about 0.3 long); built upright."""
    hull_wood = finish.surface([(0.06, 0.02, 0.01), (0.12, 0.05, 0.02)], 0.4, 20)
    x = np.linspace(-0.13, 0.14, 12)
    beam = 0.032 * np.sqrt(np.clip(1 - ((x - 0.0) / 0.145) ** 2, 0.02, 1))
    rows = [
        [(xi, -b, 0.045), (xi, -b * 0.9, 0.02), (xi, 0, 0.005), (xi, b * 0.9, 0.02), (xi, b, 0.045)]
        for xi, b in zip(x, beam)
    ]
    grid(rows, hull_wood, smooth_angle=60)
    box(-0.13, 0.13, -0.026, 0.026, 0.04, 0.046, finish.surface((0.35, 0.24, 0.12), 0.5), 0.002)
    box(-0.13, 0.13, -0.031, 0.031, 0.03, 0.036, finish.surface((0.6, 0.55, 0.45), 0.5), 0.001)
    sea = [
        (u, v, 0.02 + 0.006 * sin(u * 60 + v * 30))
        for u in np.linspace(-0.2, 0.2, 20)
        for v in np.linspace(-0.055, 0.055, 8)
    ]
    grid(np.array(sea).reshape(20, 8, 3), putty_sea(), smooth_angle=180)
    for mast_x, height in [(-0.08, 0.17), (0.0, 0.2), (0.07, 0.16)]:
        tube([(mast_x, 0, 0.04), (mast_x, 0, 0.04 + height)], 0.0025, hull_wood, 0, 6)
        for k, width in enumerate([0.07, 0.06, 0.045]):
            z = 0.07 + k * height / 3.2
            rows = [
                [
                    (mast_x + u * width / 2, 0.004 + 0.01 * (1 - u * u), z + w * height / 3.6)
                    for u in np.linspace(-1, 1, 6)
                ]
                for w in (0, 1)
            ]
            grid(rows, sails(), smooth_angle=180)
    tube([(0.07, 0, 0.2), (0.2, 0, 0.055)], 0.0015, hull_wood, 0, 4)


def bottle_cradle():
    """Two shaped mahogany rests on a plinth, for a bottle lying along x."""
    wood = finish.mahogany()
    box(-0.22, 0.22, -0.07, 0.07, 0, 0.025, wood, 0.008, (1.3, 1.2, 1.1))
    for x in (-0.13, 0.12):
        box(x - 0.02, x + 0.02, -0.06, 0.06, 0.025, 0.06, wood, 0.005)


def ship_in_bottle(broken=False):
    """The bottle lying on its cradle, its mouth towards +x, the ship inside; or what the mallet leaves of it.

    Returns (glass, ship) groups so the two states can share the cradle.
    """
    with world.placed((0, 0, 0.06 + 0.087), roll=90):  # the bottle's axis along +x
        with world.placed((0, 0, -0.25)) as glass:
            if broken:
                _bottle_surface(
                    (215, 325), (0.0, 0.3), bottle_glass()
                )  # a jagged piece of the back still stands
                lathe([0, 0, 0.075, 0, 0.085, 0.02, 0.086, 0.03, 0, 0.03], bottle_glass(), smooth=1, sides=48)
            else:
                lathe(BOTTLE, bottle_glass(), smooth=2, sides=48)
                lathe(
                    [0.02, 0.47, 0.021, 0.51, 0.012, 0.52],
                    finish.surface((0.25, 0.15, 0.07), 0.7),
                    (0, 0, 0.0),
                )
    with world.placed((-0.03, 0, 0.072), scale=0.55) as hull:
        ship()
    if broken:
        with world.placed((-0.2, 0.1, 0.028), -25, roll=92) as neck:  # the neck, snapped off, lying beside
            _bottle_surface((0, 360), (0.6, 1.0), bottle_glass())
            lathe([0.02, 0.47, 0.021, 0.51, 0.012, 0.52], finish.surface((0.25, 0.15, 0.07), 0.7))
        glass.extend(neck)
        with world.placed() as shards:
            for _ in range(16):
                at = (chance.uniform(-0.3, 0.3), chance.uniform(-0.2, 0.08), 0.002)
                with world.placed(at, chance.uniform(0, 360), tilt=chance.uniform(-8, 8)):
                    size = chance.uniform(0.02, 0.06)
                    corners = [
                        (size * cos(a) * chance.uniform(0.4, 1), size * sin(a) * chance.uniform(0.4, 1), 0)
                        for a in np.linspace(0, 2 * pi, 5, endpoint=False)
                    ]
                    mesh(
                        corners + [(c[0], c[1], 0.003) for c in corners],
                        [[0, 1, 2, 3, 4], [9, 8, 7, 6, 5]]
                        + [[i, (i + 1) % 5, (i + 1) % 5 + 5, i + 5] for i in range(5)],
                        bottle_glass(),
                        smooth_angle=0,
                    )
        glass.extend(shards)
    return glass, hull


# ---- the clawfoot bath
def _superellipse(a, b, angles, power=2.6):
    c, s = np.cos(angles), np.sin(angles)
    return a * np.sign(c) * np.abs(c) ** (2 / power), b * np.sign(s) * np.abs(s) ** (2 / power)


TUB_HALF = (0.82, 0.38)
TUB_RIM = 0.64
TUB_FLOOR = 0.17


def clawfoot_tub():
    """A cast-iron roll-top bath on brass claw feet, along x, drain and taps at the -x end.

    The inside's floor is at z = TUB_FLOOR; the drain at x = -0.55. Returns the inside's rim outline (world
    points) for masking water.
    """
    a, b = TUB_HALF
    angles = np.linspace(0, 2 * pi, 96, endpoint=False)
    outside = [
        (0.14, 0.15),
        (0.12, 0.2),
        (0.05, 0.32),
        (0.015, 0.48),
        (0, 0.6),
        (-0.02, 0.63),
        (-0.026, 0.655),
        (-0.015, 0.672),
        (0.01, 0.678),
        (0.035, 0.672),
    ]
    inside = [
        (0.045, 0.66),
        (0.06, 0.6),
        (0.08, 0.42),
        (0.12, 0.26),
        (0.18, 0.19),
        (0.26, 0.175),
        (0.3, 0.17),
    ]
    for profile, material in [(outside, painted_iron()), (inside, old_enamel())]:
        rows = []
        for shrink, z in profile:
            x, y = _superellipse(a - shrink, b - shrink, angles)
            rows.append(np.c_[x, y, np.full_like(x, z)])
        grid(np.array(rows), material, wrap=True, smooth_angle=180)
    x, y = _superellipse(a - 0.3, b - 0.3, angles)  # the inside's flat floor
    mesh(np.c_[x, y, np.full_like(x, 0.17)], [list(range(len(x)))], old_enamel())
    # the bottom under the outside, and the rolled rim's gold line
    x, y = _superellipse(a - 0.14, b - 0.14, angles)
    mesh(np.c_[x, y, np.full_like(x, 0.15)], [list(range(len(x)))[::-1]], painted_iron())
    x, y = _superellipse(a + 0.024, b + 0.024, angles)
    tube(np.c_[x, y, np.full_like(x, 0.655)].tolist() + [[x[0], y[0], 0.655]], 0.004, finish.gilt(), 0, 6)
    for sx in (-1, 1):
        for sy in (-1, 1):
            with world.placed((sx * (a - 0.2), sy * (b - 0.16), 0)):
                lathe([0.03, 0.02, 0.045, 0.07, 0.03, 0.14, 0.045, 0.22], finish.brass(), smooth=1, sides=16)
                for angle in (0, 120, 240):
                    with world.placed(turn=angle + (45 if sx > 0 else -45)):
                        tube(
                            [(0, 0, 0.05), (0.05, 0, 0.03), (0.06, 0, 0.0)],
                            [0.014, 0.007],
                            finish.brass(),
                            1,
                            6,
                        )
                ball((0, 0, 0.035), 0.032, finish.brass())
    # drain ring at the floor, and pillar taps on the rim at the -x end
    with world.placed((-(a - 0.27), 0, TUB_FLOOR + 0.001)):
        lathe([0.026, 0, 0.04, 0, 0.04, 0.004, 0.026, 0.004], finish.brass(), sides=32)
        lathe([0, -0.02, 0.026, -0.02, 0.026, 0.002, 0, 0.002], finish.iron(), sides=32)
    for sy in (-0.1, 0.1):
        with world.placed((-a + 0.06, sy, 0.675)):
            lathe(
                [0.028, 0, 0.022, 0.02, 0.018, 0.09, 0.03, 0.1, 0.03, 0.13, 0, 0.135],
                finish.brass(),
                smooth=1,
                sides=24,
            )
            for angle in range(0, 360, 90):
                with world.placed((0, 0, 0.14), angle):
                    tube([(0, 0, 0), (0.04, 0, 0.005)], 0.006, finish.brass(), 0, 6)
            lathe([0, 0, 0.014, 0, 0.0, 0.02], finish.china(), (0, 0, 0.145))
            tube([(0, 0, 0.1), (0.07, 0, 0.1), (0.09, 0, 0.07)], 0.009, finish.brass(), 1, 8)
    return a - 0.045, b - 0.045


def tub_inset(level):
    """How far the bath's inside lies within its outline at a height, read from the inside's profile."""
    heights = [0.17, 0.175, 0.19, 0.26, 0.42, 0.6, 0.66]
    shrinks = [0.3, 0.26, 0.18, 0.12, 0.08, 0.06, 0.045]
    return float(np.interp(level, heights, shrinks)) + 0.002


def tub_water(level, shrink=None, material=None):
    """A water surface filling the bath's inside at height `level` (a flat superellipse)."""
    a, b = TUB_HALF
    inset = shrink if shrink is not None else tub_inset(level)
    angles = np.linspace(0, 2 * pi, 96, endpoint=False)
    rings = []
    for k in np.linspace(1, 0.02, 8):
        x, y = _superellipse((a - inset) * k + (0 if k > 0.03 else 0), (b - inset) * k, angles)
        rings.append(np.c_[x, y, np.full_like(x, level)])
    return grid(np.array(rings), material or finish.water(), wrap=True, smooth_angle=180)


@finish.finish
def old_enamel():
    """The bath's enamel after years of use: still glossy, faintly mottled and crazed, yellowed a little."""
    return finish.surface([(0.68, 0.66, 0.6), (0.75, 0.73, 0.67), (0.78, 0.77, 0.72)], 0.1, 14, 5, 0.0006)


def _inside_wall(z, along=-1.0):
    """The point of the bath's inside wall at height `z` on its long axis, at the -x end (or +x)."""
    a, _ = TUB_HALF
    return along * (a - tub_inset(z) - 0.004)


def tub_overflow():
    """The brass overflow grate on the bath's inside end wall, under the taps, and the grey tide mark that
    many baths have left round the enamel."""
    a, b = TUB_HALF
    z = 0.5
    with world.placed((_inside_wall(z), 0, z), roll=72):
        lathe([0, 0, 0.032, 0, 0.034, 0.005, 0, 0.006], finish.brass(), sides=32, smooth=1)
        for x in (-0.012, 0, 0.012):
            box(x - 0.003, x + 0.003, -0.02, 0.02, 0.006, 0.008, finish.iron(), 0.001)
    # The tide mark: a thin grey band round the inside at the level the bath is usually filled to.
    level = TUB_FLOOR + 0.39
    angles = np.linspace(0, 2 * pi, 120, endpoint=False)
    band = []
    for z, extra in ((level - 0.012, 0.0025), (level + 0.004, 0.0025)):
        inset = tub_inset(z) + extra
        x, y = _superellipse(a - inset, b - inset, angles)
        band.append(np.c_[x, y, np.full_like(x, z)])
    grid(np.array(band), finish.surface((0.42, 0.42, 0.38), 0.3), wrap=True, smooth_angle=180)


def plug_chain(start):
    """The bead chain from the plug's ring at `start` (bath coordinates) over the floor and up the end wall
    to the overflow, lying on the enamel."""
    a, _ = TUB_HALF
    path = [start, (start[0] - 0.02, 0.01, TUB_FLOOR + 0.008)]
    for z in (0.19, 0.23, 0.3, 0.38, 0.46, 0.49):
        path.append((_inside_wall(z) + 0.006, 0.012 * sin(z * 20), z))
    path = np.array(path)
    lengths = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
    for s in np.arange(0, lengths[-1], 0.011):
        point = [float(np.interp(s, lengths, path[:, i])) for i in range(3)]
        ball(point, 0.0042, finish.silver())


def soap_dish_and_brush():
    """A brass rack across the bath with a sponge and a brush: props on the rim."""
    brass = finish.brass()
    box(-0.09, 0.09, -0.44, 0.44, 0, 0.008, brass, 0.003)
    for y in np.linspace(-0.3, 0.3, 7):
        box(-0.08, 0.08, y - 0.004, y + 0.004, 0, 0.01, brass, 0.002)
    ball(
        (0.0, 0.15, 0.04),
        (0.06, 0.045, 0.035),
        finish.surface([(0.35, 0.25, 0.1), (0.55, 0.42, 0.2)], 0.9, 80, 4, 0.01),
    )


# ---- the basement
def light_switch(on=False, wire=True):
    """A brass tumbler switch on a round wooden block, on the wall plane y = 0, its lever down when off."""
    lathe([0.07, 0, 0.07, 0.02, 0.065, 0.028, 0, 0.028], finish.mahogany(), tilt=90, sides=32)
    with world.placed((0, -0.028, 0)):
        lathe([0.045, 0, 0.045, 0.02, 0.035, 0.03, 0, 0.032], finish.brass(), tilt=90, sides=32, smooth=1)
        with world.placed((0, -0.03, 0), tilt=(-35 if on else 35)):
            tube([(0, 0, 0), (0, -0.045, 0)], 0.007, finish.brass(), 0, 10)
            ball((0, -0.05, 0), 0.012, finish.china())
    if wire:  # the flex running up to the ceiling
        tube([(0, 0.01, 0.07), (0, 0.012, 0.6), (0.02, 0.012, 1.4)], 0.007, finish.iron(), 1, 6)


@finish.finish
def cellar_brick():
    """The basement's walls: soft red brick in English bond, the mortar crumbling and the old limewash left in
    a few flaking patches (the picture repeats every 0.9 metres)."""
    rng = np.random.default_rng(23)
    course, brick = 24, 72  # pixels: 75 mm courses, 225 mm bricks; the picture is 12 courses of 4 bricks
    size = 12 * course
    picture = np.empty((size, size, 3))
    picture[:] = (0.16, 0.145, 0.12)  # mortar
    for row in range(12):
        headers = row % 2 == 1  # a course of headers between courses of stretchers
        length = brick // 2 if headers else brick
        offset = length // 2 if headers else 0
        for index in range(size // length + 1):
            x0 = index * length + offset + 2
            shade = rng.uniform(0.6, 1.15)
            colour = np.array((0.3, 0.1, 0.06)) * shade + rng.uniform(-0.015, 0.015, 3)
            columns = np.arange(x0, x0 + length - 3) % size
            picture[row * course + 2 : (row + 1) * course - 2, columns] = colour
    grain = patterns.clouds(size, 0.7, rng=rng)
    picture *= np.clip(1 + 0.12 * grain, 0.7, 1.3)[..., None]
    wash = np.clip((patterns.clouds(size, 1.4, rng=rng) - 1.1) * 3, 0, 1)  # the limewash that is left
    picture = picture * (1 - 0.7 * wash[..., None]) + np.array((0.42, 0.4, 0.34)) * 0.7 * wash[..., None]
    return finish.surface(picture=np.clip(picture, 0, 1), tile=(0.9, 0.9), roughness=0.92)


def hanging_bulb(length=0.6, lit=True):
    """A bare carbon bulb hanging on a flex from the ceiling under a tin shade; the origin is the ceiling
    point."""
    tube([(0, 0, 0), (0, 0, -length)], 0.004, finish.iron(), 0, 6)
    with world.placed((0, 0, -length)):
        lathe(
            [0.02, 0, 0.06, -0.05, 0.16, -0.11, 0.165, -0.12, 0.012, -0.02],
            finish.surface((0.2, 0.2, 0.18), 0.35, metal=0.8),
            sides=40,
            smooth=1,
        )
        lathe(
            [0, -0.06, 0.03, -0.09, 0.04, -0.13, 0, -0.17], bulb_glow() if lit else finish.glass(), smooth=2
        )
        lathe([0.013, -0.02, 0.013, -0.06], finish.brass())
        if lit:
            return light((0, 0, -0.12), 75, (1, 0.72, 0.42), 0.04)


def shelves_of_jars(width=1.2, height=1.8):
    """Rough pine shelving holding preserving jars, bottles and tins."""
    wood = finish.pine()
    for x in (0, width - 0.04):
        box(x, x + 0.04, -0.35, 0, 0, height, wood, 0.004)
    for z in np.linspace(0.3, height - 0.05, 4):
        box(0, width, -0.35, 0, z - 0.025, z, wood, 0.004)
        x = 0.08
        while x < width - 0.1:
            kind = chance.random()
            if kind < 0.45:
                lathe(
                    [0.05, 0, 0.055, 0.13, 0.04, 0.15, 0.04, 0.17, 0, 0.17],
                    finish.glass(),
                    (x, -0.18, z),
                    smooth=1,
                )
                fruit = chance.choice([(0.3, 0.05, 0.02), (0.35, 0.2, 0.02), (0.1, 0.15, 0.03)])
                lathe([0, 0, 0.046, 0, 0.048, 0.1, 0, 0.1], finish.surface(fruit, 0.4), (x, -0.18, z + 0.003))
                lathe([0.045, 0.165, 0.045, 0.185, 0, 0.186], finish.brass(), (x, -0.18, z))
                x += 0.13
            elif kind < 0.75:
                tint = chance.choice([(0.02, 0.06, 0.02), (0.08, 0.03, 0.01), (0.04, 0.04, 0.03)])
                lathe(
                    [0, 0, 0.035, 0, 0.035, 0.2, 0.012, 0.25, 0.012, 0.3, 0, 0.3],
                    finish.surface(tint, 0.1),
                    (x, -0.18, z),
                    smooth=1,
                )
                x += 0.09
            else:
                lathe(
                    [0.06, 0, 0.06, 0.14, 0, 0.14],
                    finish.surface((0.3, 0.1, 0.05), 0.4, metal=0.6),
                    (x, -0.18, z),
                )
                x += 0.14


def workbench(width=1.5):
    wood = finish.pine()
    box(0, width, -0.6, 0, 0.8, 0.86, wood, 0.006, (1.1, 1, 0.95))
    for x in (0.05, width - 0.13):
        for y in (-0.55, -0.1):
            box(x, x + 0.08, y, y + 0.08, 0, 0.8, wood, 0.006)
    box(0.05, width - 0.05, -0.5, -0.1, 0.2, 0.24, wood, 0.006)
