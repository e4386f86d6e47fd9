"""The balcony machine's drive between its dials: at each of the seven joints two brass shaft ends come out
from under the dials' bezels, each in its bearing collar and ending in a coupling flange, with a gap
between them where a connector is laid to join the two dials. They lie in a dark channel that the bezels'
picture leaves open inside each joint's brass rim, so the game's flat bezels and the rendered shafts meet.

Built in the machine's own frame (`lab_room_right.balcony_machine`: facing -y, the close-up's centre at
the origin); positions in the close-up's content units.
"""

import numpy as np

from kit import materials as finish
from kit.props import lab_room_right as machine
from kit.shapes import box, tube

PLATE_FACE = -0.012  # the dial plate's face, metres along y
INSIDE = (24, 10)  # a joint's open socket, half its length and half its width, as the bezels draw its rim
OPEN_INSET = (3, 1)  # the bezels' picture stays opaque this far in at the socket's ends and sides
# A shaft end's profile from under the bezel to its tip by the joint's middle, (distance from the middle,
# radius) in units: its bearing collar, the shaft, and the coupling flange, each step a unit or less, so
# that the shoulders stand square.
SHAFT_END = [(40, 5.5), (21, 5.5), (20, 4.0), (10, 4.0), (9, 7.0), (4.5, 7.0), (3.5, 5.0), (3.0, 0.0)]


@finish.finish
def turned_brass():
    """Brass turned on the lathe and left satin: it takes the lamps' light broadly, as the flat connectors
    show it, where polished brass would mirror only the dark room."""
    return finish.surface([(0.5, 0.34, 0.12), (0.82, 0.6, 0.28)], 0.42, (2, 2, 40), 1, metal=0.55)


def is_upright(joint):
    """The joints between the two rows stand at the panel's middle height; the rest join dials in a row."""
    return abs(joint[1] - 384) < 2


def shafts():
    """The channel and the two shaft ends of every joint. Returns what was made."""
    brass = turned_brass()
    floor = finish.surface((0.012, 0.014, 0.014), 0.8)
    made = []
    for joint in machine.JOINTS:
        u, v = joint
        upright = is_upright(joint)
        along, across = (0, 1) if upright else (1, 0)
        half_l, half_w = INSIDE[0] + 4, INSIDE[1] + 1
        corner_a = machine.panel_point(
            u - (half_w if upright else half_l), v - (half_l if upright else half_w)
        )
        corner_b = machine.panel_point(
            u + (half_w if upright else half_l), v + (half_l if upright else half_w)
        )
        made.append(
            box(corner_a[0], corner_b[0], PLATE_FACE - 0.0014, PLATE_FACE + 0.001, corner_b[2], corner_a[2],
                floor, 0.0)
        )  # fmt: skip
        axis_y = PLATE_FACE - 0.0014 - 7.2 * machine.UNIT  # the flanges just clear the channel's floor
        for side in (-1, 1):
            distances = np.array([d for d, _ in SHAFT_END])
            radii = np.array([r for _, r in SHAFT_END]) * machine.UNIT
            points = []
            for d in distances:
                du, dv = side * d * along, side * d * across
                x, _, z = machine.panel_point(u + du, v + dv)
                points.append((x, axis_y, z))
            made.append(tube(points, radii, brass, smooth=0, sides=20))
    return made


def open_bevels(k):
    """The dials' bezels as `lab_room_right.bevels_picture` draws them, each joint's brass rim kept but its
    dark socket opened, so that the rendered shafts show through. RGBA."""
    picture = machine.bevels_picture(k).copy()
    height, width = picture.shape[:2]
    left, top = 512 - machine.BEVELS_SIZE[0] / 2, 384 - machine.BEVELS_SIZE[1] / 2
    y, x = np.mgrid[0:height, 0:width] / k
    x, y = x + left, y + top
    for joint in machine.JOINTS:
        jx, jy = joint
        half_l, half_w = INSIDE[0] - OPEN_INSET[0], INSIDE[1] - OPEN_INSET[1]
        half_x, half_y = (half_w, half_l) if is_upright(joint) else (half_l, half_w)
        inside = np.clip(np.minimum(half_x - np.abs(x - jx), half_y - np.abs(y - jy)) * k, 0, 1)
        picture[..., 3] = (picture[..., 3] * (1 - inside) + 0.5).astype("u1")
    return picture
