"""The beach lab right machine's dial as a model, for its close-up: the enamelled face with its twelve marks
and numerals (the very face the room's machine and the centre's plaque show, kit/props/lab_beach_lab.py)
under a glass, in a turned brass bezel on a bolted iron flange, on the machine's green-painted iron front;
and the pointer knob over its centre, a knurled brass knob with a raised bar that points at the marker. The
dial faces the camera (-y); places are the close-up's content units about its centre, turned into metres by
`spot`.
"""

import numpy as np

from kit import materials as finish
from kit.props import lab
from kit.props import lab_beach_lab as beach
from kit.shapes import box, disc, lathe, mesh
from kit.world import placed

METRES = 0.0005  # one content unit on the machine's front
RADIUS = 230  # the face's radius, as the game's marks and marker expect
KNOB = 104  # the pointer knob's radius, inside the game's centre cap


def spot(x, y, depth=0.0):
    """The point on the machine's front under screen (x, y), the camera square on to (512, 384); `depth`
    toward the camera."""
    return ((x - 512) * METRES, -depth, (384 - y) * METRES)


def front(seed="machine front"):
    """The machine's front round the dial: green-painted iron plates riveted at their seams, the flange and
    its bolts, the bezel, the face and its glass. Returns its group."""
    r = RADIUS * METRES
    with placed(seed=seed) as group:
        paint = lab.sea_paint()
        box(-0.4, 0.4, 0.0, 0.03, -0.3, 0.3, paint, 0)
        for x in (150, 874):  # the plates' seams, a cover strip riveted down each
            x0, _, _ = spot(x - 10, 0)
            x1, _, _ = spot(x + 10, 0)
            box(x0, x1, -0.002, 0.004, -0.3, 0.3, paint, 0.001)
            lab.rivets([spot(x, y, 0.002) for y in range(20, 760, 40)], 0.0028, paint)
        seam = spot(0, 60)[2]
        box(-0.4, 0.4, -0.002, 0.004, seam - 0.005, seam + 0.005, paint, 0.001)
        lab.rivets(
            [spot(x, 60, 0.002) for x in range(30, 1000, 40) if abs(x - 150) > 20 and abs(x - 874) > 20],
            0.0028,
            paint,
        )
        # the flange: dark iron, bolted through to the machine
        with placed((0, -0.003, 0), tilt=90):
            lathe(
                [0, 0, r + 0.045, 0, r + 0.047, 0.004, r + 0.043, 0.006, 0, 0.006], lab.hull_iron(), sides=96
            )
        bolts = [
            (512 + (RADIUS + 60) * np.cos(t), 384 + (RADIUS + 60) * np.sin(t))
            for t in np.linspace(0, 2 * np.pi, 16, endpoint=False) + np.pi / 16
        ]
        lab.rivets([spot(x, y, 0.009) for x, y in bolts], 0.0045, lab.bright_brass())
        # the bezel, turned: a stepped ring rising to a rounded lip over the glass
        profile = [
            r * 1.0,
            0.0,
            r * 1.16,
            0.0,
            r * 1.165,
            0.006,
            r * 1.13,
            0.011,
            r * 1.1,
            0.016,
            r * 1.06,
            0.021,
            r * 1.0,
            0.023,
            r * 0.96,
            0.021,
            r * 0.945,
            0.016,
        ]
        with placed((0, -0.009, 0), tilt=90):
            lathe(profile, lab.bright_brass(), sides=128, smooth=2)
        # the face: the room's own dial picture, enamelled, its rim under the bezel
        picture = beach.dial_face(1024, numerals=True)
        alpha = picture[..., 3:] / 255.0
        enamel = picture[..., :3] * alpha + np.array([30, 40, 40]) * (1 - alpha)
        with placed((0, -0.0095, 0)):
            disc(r, finish.surface(picture=enamel.astype("u1"), roughness=0.12, specular=0.7))
        # the glass, just over the face, held by the bezel's lip
        with placed((0, -0.022, 0)):
            disc(r * 0.97, lab.glass())
    return group


@finish.finish
def turning_brass():
    """Brass for the parts that turn: half metal, so that the lamps round the lens light it evenly as well as
    shine in it."""
    return finish.surface([(0.55, 0.38, 0.13), (0.85, 0.62, 0.27)], 0.35, 40, 2, metal=0.5)


def knob(seed="pointer knob"):
    """The pointer knob at the dial's centre, its bar pointing up at the marker. Returns its group."""
    k = KNOB * METRES
    brass = turning_brass()
    with placed(seed=seed) as group:
        with placed((0, -0.03, 0), tilt=90):
            # a knurled skirt, a bevelled shoulder and a flat crown
            lathe([k * 0.96, 0, k, 0.002, k, 0.009, k * 0.95, 0.012], brass, sides=144, flutes=(72, 0.02))
            lathe(
                [
                    k * 0.95,
                    0.0119,
                    k * 0.9,
                    0.014,
                    k * 0.85,
                    0.0145,
                    k * 0.7,
                    0.0168,
                    k * 0.5,
                    0.0184,
                    k * 0.25,
                    0.0192,
                    0,
                    0.0194,
                ],
                lab.brass_plate(),
                sides=96,
                smooth=2,
            )
        # the pointer bar, raised from the crown out to its edge, engraved down its middle
        box(-0.004, 0.004, -0.053, -0.0444, 0.002, k * 0.8, brass, 0.0015)
        box(-0.0007, 0.0007, -0.0535, -0.0528, k * 0.15, k * 0.78, finish.surface((0.03, 0.02, 0.01), 0.6), 0)
    return group


def _slab(outline, front, back, material):
    """A flat shape of (x, z) points given thickness from `front` to `back` along y."""
    count = len(outline)
    points = [(x, y, z) for y in (front, back) for x, z in outline]
    faces = [list(range(count)), list(range(count, 2 * count))[::-1]]
    faces += [[i, count + i, count + (i + 1) % count, (i + 1) % count] for i in range(count)]
    return mesh(points, faces, material, smooth_angle=0)


def marker(centre=(512, 263), size=(34, 58)):
    """The marker pin standing out at twelve, pointing up: a brass wedge with a red-enamelled tip and a
    groove down its middle. Returns its group."""
    half_width, half_height = size[0] / 2 * METRES, size[1] / 2 * METRES
    x, _, z = spot(*centre)

    def outline(points):
        return [(x + px * half_width, z + pz * half_height) for px, pz in points]

    with placed(seed="dial marker") as group:
        body = outline([(0, 1), (1, 0.36), (0.64, -1), (-0.64, -1), (-1, 0.36)])
        _slab(body, -0.0265, -0.0235, turning_brass())
        tip = outline([(0, 0.9), (0.7, 0.42), (-0.7, 0.42)])
        _slab(tip, -0.0272, -0.0262, finish.surface((0.5, 0.03, 0.02), 0.25, specular=0.6))
        groove = outline([(-0.08, 0.3), (0.08, 0.3), (0.08, -0.95), (-0.08, -0.95)])
        _slab(groove, -0.0268, -0.0262, finish.surface((0.08, 0.05, 0.02), 0.6))
    return group
