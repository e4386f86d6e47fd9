"""The island's lighthouse, seen from outside: a tapering whitewashed tower on a plinth of old stone, a
band of sea blue under its iron gallery, the glazed lantern room with its brass lamp and a copper dome.
Its door faces the camera's side (-y) at the foot of the tower, arched, of blue-painted planks.

The rooms at its foot show it close, the overlook and the trails from afar; all build it with `lighthouse`,
whose origin is the middle of the tower's foot on the ground.
"""

from math import cos, pi, sin
from types import SimpleNamespace

import numpy as np

from kit import materials as finish
from kit import world
from kit.materials import surface
from kit.shapes import ball, box, lathe, ring, tube

HEIGHT = 17.0  # from the ground to the gallery floor, metres
FOOT_RADIUS = 2.6
TOP_RADIUS = 1.75
PLINTH = 1.1  # height of the stone plinth the tower rises from
DOOR_WIDTH = 1.1
DOOR_HEIGHT = 2.2


def whitewash():
    return surface([(0.74, 0.72, 0.66), (0.84, 0.82, 0.77), (0.78, 0.76, 0.7)], 0.92, 4, 5, bump=0.004)


def old_stone():
    return surface([(0.25, 0.22, 0.18), (0.42, 0.38, 0.31), (0.33, 0.3, 0.24)], 0.92, 7, 5, bump=0.012)


def sea_blue():
    return surface([(0.03, 0.13, 0.27), (0.05, 0.18, 0.34)], 0.6, 5, 3)


def radius_at(height):
    """The tower's radius at a height above the ground: a gentle concave taper, as such towers are built."""
    t = np.clip((height - PLINTH) / (HEIGHT - PLINTH), 0, 1)
    return TOP_RADIUS + (FOOT_RADIUS - TOP_RADIUS) * (1 - t) ** 1.3


def door(open_leaf):
    """The door at the foot, in the plane y = 0 facing -y, its foot at the origin. Shut, blue planks with
    iron straps and a brass ring; open, the dark hall behind the reveal."""
    half = DOOR_WIDTH / 2
    if open_leaf:
        box(-half, half, -0.03, -0.01, 0, DOOR_HEIGHT, surface((0.012, 0.01, 0.009), 0.95), bevel=0)
        box(-half, half, -0.04, -0.01, 0, 0.03, old_stone(), bevel=0.005)  # the worn sill inside
        return
    paint = surface([(0.04, 0.12, 0.24), (0.07, 0.18, 0.32)], 0.7, (30, 30, 2), 4, bump=0.002, worn=True)
    planks = 6
    for number in range(planks):
        left = -half + number * DOOR_WIDTH / planks
        box(
            left + 0.004, left + DOOR_WIDTH / planks - 0.004, -0.06, -0.01, 0, DOOR_HEIGHT, paint, bevel=0.006
        )
    for z in (0.4, DOOR_HEIGHT - 0.4):  # the iron straps
        box(-half + 0.05, half - 0.05, -0.085, -0.06, z - 0.03, z + 0.03, finish.iron(), bevel=0.006)
    ball((0.32, -0.09, 1.05), (0.04, 0.03, 0.04), finish.brass())  # the ring handle's boss
    with world.placed((0.32, -0.1, 1.0)):
        ring(0.07, 0.01, finish.brass(), 180, 360)
    box(-0.1, -0.0, -0.08, -0.06, 1.0, 1.16, finish.iron(), bevel=0.01)  # the keyhole plate


def lighthouse(door_state="shut"):
    """The whole lighthouse at the origin; `door_state` "shut", "open" or "both" (the two door groups made,
    for a room that shows either). Returns the groups and the door's foot point."""
    wash, stone, blue = whitewash(), old_stone(), sea_blue()
    iron = finish.iron()
    rng = np.random.default_rng(7)

    # The plinth: three stepped courses of squared stones, and a worn step before the door.
    for course in range(3):
        z0, r = course * PLINTH / 3, FOOT_RADIUS + 0.45 - course * 0.06
        for number in range(24):
            with world.placed((0, 0, z0), number * 15 + (course % 2) * 7.5):
                width = 2 * r * sin(pi / 24) - 0.03
                box(
                    -width / 2,
                    width / 2,
                    -r,
                    -r + 0.5,
                    0.01,
                    PLINTH / 3 - 0.015,
                    stone,
                    bevel=0.03,
                    tint=tuple(rng.uniform(0.85, 1.1) * np.ones(3)),
                )
    lathe(
        [FOOT_RADIUS + 0.4, PLINTH - 0.02, FOOT_RADIUS + 0.45, PLINTH + 0.12, FOOT_RADIUS, PLINTH + 0.14],
        stone,
        sides=64,
    )
    box(-0.95, 0.95, -FOOT_RADIUS - 1.3, -FOOT_RADIUS - 0.2, -0.3, 0.18, stone, bevel=0.05)

    # The tower, whitewashed, with a blue band under the gallery.
    heights = np.linspace(PLINTH, HEIGHT, 24)
    profile = [value for h in heights for value in (radius_at(h), h)]
    lathe(profile, wash, sides=72, smooth=1)
    lathe(
        [radius_at(HEIGHT - 1.6) + 0.03, HEIGHT - 1.6, radius_at(HEIGHT - 0.4) + 0.03, HEIGHT - 0.4],
        blue,
        sides=72,
    )

    # Small windows up the tower, staggered round it, each a dark slot in a stone surround.
    for number, (height, angle) in enumerate([(6.0, -70), (9.6, -110), (13.0, -80), (4.0, 160), (11, 120)]):
        r = radius_at(height)
        with world.placed((0, 0, height), angle + 90):
            box(-0.32, 0.32, -r - 0.06, -r + 0.25, -0.55, 0.55, stone, bevel=0.03)
            box(-0.2, 0.2, -r - 0.08, -r + 0.25, -0.42, 0.42, surface((0.02, 0.025, 0.03), 0.3), bevel=0)

    # The gallery: a stone deck on corbels, an iron railing.
    deck = TOP_RADIUS + 0.75
    lathe(
        [TOP_RADIUS - 0.1, HEIGHT - 0.05, deck, HEIGHT, deck, HEIGHT + 0.22, TOP_RADIUS - 0.1, HEIGHT + 0.22],
        stone,
        sides=64,
    )
    for number in range(20):
        angle = number * 2 * pi / 20
        with world.placed((0, 0, HEIGHT - 0.6), np.degrees(angle)):
            box(TOP_RADIUS - 0.1, TOP_RADIUS + 0.55, -0.12, 0.12, 0, 0.58, stone, bevel=0.03)
    posts = 28
    for number in range(posts):
        angle = number * 2 * pi / posts
        x, y = (deck - 0.08) * cos(angle), (deck - 0.08) * sin(angle)
        tube([(x, y, HEIGHT + 0.2), (x, y, HEIGHT + 1.25)], 0.025, iron, 0, 6)
    for z in (HEIGHT + 0.7, HEIGHT + 1.25):
        points = [((deck - 0.08) * cos(t), (deck - 0.08) * sin(t), z) for t in np.linspace(0, 2 * pi, 65)]
        tube(points, 0.03, iron, 0, 6)

    # The lantern room: a low wall, glazing between iron mullions, the lamp inside, the dome and vane.
    lantern = TOP_RADIUS - 0.45
    base = HEIGHT + 0.22
    lathe([lantern, base, lantern, base + 0.8], wash, sides=48)
    glass = surface((0.35, 0.45, 0.5), 0.05, specular=0.9)
    lathe([lantern - 0.05, base + 0.8, lantern - 0.05, base + 2.6], glass, sides=48)
    for number in range(10):
        angle = number * 2 * pi / 10
        x, y = lantern * cos(angle), lantern * sin(angle)
        tube([(x, y, base + 0.8), (x, y, base + 2.6)], 0.04, iron, 0, 6)
    for z in (base + 0.8, base + 1.7, base + 2.6):
        tube([(lantern * cos(t), lantern * sin(t), z) for t in np.linspace(0, 2 * pi, 49)], 0.045, iron, 0, 6)
    lamp = surface((1.0, 0.86, 0.55), 0.3, emit=2.5)
    ball((0, 0, base + 1.55), (0.45, 0.45, 0.6), lamp)
    copper = surface([(0.08, 0.2, 0.16), (0.12, 0.3, 0.24), (0.2, 0.14, 0.07)], 0.5, 6, 4, metal=0.6)
    dome = [(lantern + 0.15) * cos(t) for t in np.linspace(0, pi / 2, 10)]
    heights = [base + 2.6 + 1.0 * sin(t) for t in np.linspace(0, pi / 2, 10)]
    lathe([value for pair in zip(dome, heights) for value in pair] + [0.08, base + 3.7], copper, sides=48)
    ball((0, 0, base + 3.8), (0.12, 0.12, 0.12), copper)
    tube([(0, 0, base + 3.8), (0, 0, base + 4.6)], 0.025, iron, 0, 6)
    box(-0.02, 0.02, 0, 0.5, base + 4.3, base + 4.45, iron, bevel=0.005)  # the vane

    # The door, set in a stone surround at the foot.
    foot = (0, -radius_at(PLINTH + 0.5) - 0.02, PLINTH + 0.14)
    groups = SimpleNamespace(door_shut=world.Group(), door_open=world.Group(), door_foot=foot)
    with world.placed(foot):
        half = DOOR_WIDTH / 2
        for side in (-1, 1):  # the jambs and the lintel of dressed stone
            box(
                min(side * half, side * (half + 0.24)),
                max(side * half, side * (half + 0.24)),
                -0.14,
                0.5,
                -0.02,
                DOOR_HEIGHT,
                stone,
                bevel=0.03,
            )
        box(-half - 0.3, half + 0.3, -0.16, 0.5, DOOR_HEIGHT, DOOR_HEIGHT + 0.34, stone, bevel=0.04)
        box(-half, half, 0.0, 0.5, -0.02, DOOR_HEIGHT, surface((0.012, 0.01, 0.009), 0.95), bevel=0)
        if door_state in ("shut", "both"):
            with world.placed(seed="lighthouse door shut") as shut:
                door(open_leaf=False)
            groups.door_shut = shut
        if door_state in ("open", "both"):
            with world.placed(seed="lighthouse door open") as opened:
                door(open_leaf=True)
            groups.door_open = opened
    return groups
