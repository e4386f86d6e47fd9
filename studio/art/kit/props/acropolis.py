"""The acropolis: a ruined hilltop sanctuary in a low golden sun. Its light and grades, its warm sky (left
open for the game's cloud layers where a room wants them), sun-baked ground, dry grass, scrub and cypresses,
and its marble: fluted columns whole and broken, fallen drums, steps and platforms, coursed temple walls,
lintels and cornices, altars and plinths, scattered fragments; and torches for its caves and temples.

Built on the island kit's ways (height functions, seeded scattering, `placed`), in lengths of metres with z
up, so that a room is written as an island room is. Every piece draws its randomness from its own seed.
"""

from math import pi, radians

import numpy as np

from kit import lights, materials, world
from kit.materials import finish, surface
from kit.props import island
from kit.shapes import box, grid, lathe, prism, tube

# ---- the acropolis's light and grade
# The sun stands low in the west all day here: long shadows, marble warmed to honey, the shade blue.
SUN = (1.0, 0.7, 0.42)
SKY_GOLD = [(0.95, 0.66, 0.4), (0.62, 0.58, 0.62), (0.3, 0.38, 0.6), (0.14, 0.22, 0.48)]
TORCH = (1.0, 0.5, 0.18)
# The grades of a Shoot: Shoot(name, **acropolis.LOOK) out of doors, SHADE_LOOK in a portico's or a
# wall's shade, TORCH_LOOK inside caves and temples.
LOOK = dict(exposure=0.66, haze=((0.88, 0.68, 0.48), 1400), bloom=0.09)
SHADE_LOOK = dict(exposure=0.95, haze=((0.7, 0.6, 0.55), 1400), bloom=0.07)
TORCH_LOOK = dict(exposure=1.1, bloom=0.16)


def golden_sun(azimuth=-60, elevation=14, strength=4.8, softness=0.015):
    """The acropolis's sun: low, gold, from `azimuth` degrees off the camera's back (negative: from its
    left); long sharp shadows."""
    towards = island._relative_direction(azimuth, elevation)
    return lights.light(tuple(towards * 100), strength, SUN, softness, (0, 0, 0), kind="SUN")


def shade_fill(azimuth=-60, elevation=30, strength=1.2):
    """Light in the lee of a wall or under a portico: a dimmed, wide warm sun, the sky's fill doing the rest
    (shoot with SHADE_LOOK)."""
    towards = island._relative_direction(azimuth, elevation)
    return lights.light(tuple(towards * 100), strength, (1.0, 0.8, 0.6), 0.2, (0, 0, 0), kind="SUN")


def golden_sky(cover=0.3, strength=0.9, turn=0, seed=8):
    """The world behind the acropolis: a gold horizon rising to a deep evening blue, thin warm clouds. It
    lights the shade blue-violet and warms what faces the sun's side; rooms whose sky the game fills with
    drifting clouds keep it too (name their background .png), since it still lights them."""
    import bpy

    from kit.materials import Nodes

    scene = world.scene()
    scene.world = sky_world = bpy.data.worlds.new("acropolis sky")
    nodes = Nodes(sky_world)
    dome = island._sky_dome(cover=cover, colours=SKY_GOLD, seed=seed)
    rows = dome.shape[0]
    # Clouds near the horizon catch the low sun: warm them towards the bottom of the dome.
    warmth = np.linspace(0.0, 1.0, rows)[:, None, None] ** 2
    dome = dome * (1 + warmth * (np.array([0.25, 0.02, -0.2]) - 0))
    full = np.concatenate([dome, np.repeat(dome[-1:], rows, 0) * 0.5], 0)  # the ground half: dim
    picture = materials.image(full)
    mapping = nodes(
        "Mapping", {"Vector": nodes("TexCoord", output="Generated"), "Rotation": (0, 0, radians(turn))}
    )
    texture = nodes("TexEnvironment", {"Vector": mapping}, image=picture)
    nodes("OutputWorld", {0: nodes("Background", {0: texture, 1: strength})})
    sky_world.cycles.sampling_method = "MANUAL"
    sky_world.cycles.sample_map_resolution = 256
    return sky_world


def torchlit_sky():
    """A near-black world for caves and temple insides: their light comes from torches and the door."""
    lights.sky([(0.015, 0.012, 0.01), (0.02, 0.018, 0.02)])


# ---- finishes
@finish
def marble():
    """Old sun-bleached marble: warm cream with faint grey veins, grime in the hollows, edges worn pale."""
    veins = [
        (0.52, 0.46, 0.36),
        (0.6, 0.55, 0.45),
        (0.56, 0.5, 0.41),
        (0.4, 0.36, 0.3),
        (0.58, 0.53, 0.44),
        (0.63, 0.58, 0.49),
    ]
    return surface(veins, 0.55, (1.2, 1.2, 4), 5, 0.004, worn=True)


@finish
def stained_marble():
    """Marble that has lain out for centuries: duller, streaked grey and ochre, lichen on it."""
    return surface(
        [(0.3, 0.27, 0.21), (0.46, 0.41, 0.32), (0.52, 0.47, 0.38), (0.36, 0.33, 0.26)],
        0.7,
        4,
        6,
        0.01,
        worn=True,
    )


@finish
def marble_blocks():
    """Coursed marble ashlar for temple walls and platforms, hairline joints, a little weathering."""
    stones = [(0.44, 0.39, 0.3), (0.56, 0.5, 0.4), (0.6, 0.55, 0.45)]
    return materials.ashlar(stones, (0.9, 0.45), (0.3, 0.26, 0.2), 0.008, 0.006, 0.12)


@finish
def temple_masonry():
    """Honey-coloured limestone blocks of lesser walls and cave fronts, weathered, mossy at the foot."""
    stones = [(0.3, 0.23, 0.15), (0.44, 0.35, 0.24), (0.52, 0.42, 0.3), (0.38, 0.3, 0.2)]
    return materials.ashlar(stones, (0.6, 0.32), (0.22, 0.18, 0.13), 0.018, 0.014, 0.25, wander=0.03)


@finish
def baked_earth():
    """Sun-baked ground between the ruins: ochre dust, grit and pale stone chips."""
    return materials.ground_cover(
        [(0.22, 0.15, 0.08), (0.34, 0.25, 0.14), (0.42, 0.33, 0.2)],
        2.5,
        0.03,
        patches=0.55,
        patch_colours=[(0.3, 0.27, 0.2), (0.46, 0.4, 0.3)],
    )


@finish
def paving():
    """Worn marble flags of a sacred way or a courtyard, their joints full of dust."""
    flags = [(0.34, 0.3, 0.23), (0.46, 0.41, 0.32), (0.52, 0.47, 0.37)]
    return materials.ashlar(flags, (0.8, 0.6), (0.2, 0.15, 0.09), 0.02, 0.01, 0.1, wander=0.06)


@finish
def cave_rock():
    """The warm, dark rock of the acropolis's caves, which torchlight turns orange."""
    return surface([(0.06, 0.04, 0.025), (0.14, 0.1, 0.065), (0.2, 0.15, 0.1)], 0.85, 3, 6, 0.04, worn=True)


@finish
def dry_grass_blades():
    """Summer grass: straw and pale gold with a little dusty green at the root."""
    return surface([(0.06, 0.06, 0.02), (0.22, 0.18, 0.07), (0.45, 0.34, 0.14), (0.62, 0.5, 0.26)], leaf=0.4)


@finish
def scrub_leaves():
    """The grey-olive leaves of dry hillside scrub: sage, myrtle, lentisk."""
    return materials.foliage([(0.03, 0.04, 0.015), (0.09, 0.1, 0.05), (0.17, 0.17, 0.1)], 0.25)


@finish
def bronze():
    """Old temple bronze, dark with a green bloom in its hollows: tripods, torch brackets, fittings."""
    return surface([(0.18, 0.1, 0.04), (0.3, 0.18, 0.07), (0.12, 0.16, 0.1)], 0.4, 6, 3, metal=0.9, worn=True)


@finish
def torch_flame():
    """A pitch torch's flame; it gives no shadow of its own."""
    return surface((1, 0.48, 0.14), emit=9)


@finish
def pitch():
    """The tarred rag head of a torch, glowing at its rim."""
    return surface([(0.02, 0.015, 0.01), (0.09, 0.04, 0.015), (0.3, 0.1, 0.02)], 0.9, 12, 3, emit=0.4)


# ---- ground and plants
def ground(x0, x1, y0, y1, height=None, material=None, cell=0.1):
    """A sheet of sun-baked ground over a rectangle, following `height` (see `island.ground`)."""
    return island.ground(x0, x1, y0, y1, height, material or baked_earth(), cell)


def land(height, near=2.0, far=2000.0, spread=70, material=None):
    """The hillside on to the horizon (see `island.land`), dry."""
    return island.land(height, near, far, spread, material or baked_earth())


def dry_grass(area_or_spots, height_function=None, blade=0.3, count=3000, clump=0.5, clear_of=()):
    """Straw-coloured grass in tufts between the stones (see `island.grass`)."""
    return island.grass(
        area_or_spots, height_function, blade, count, dry_grass_blades(), clump, 0.45, clear_of
    )


def scrub(radius=0.45, height=None, density=0.8):
    """A low rounded bush of grey-olive hillside scrub, standing on z=0."""
    return island.shrub(radius, height or radius * 1.1, None, scrub_leaves(), density)


def cypress(height=8.0, width=1.1):
    """A tall dark cypress: the acropolis's landmark trees, in rows along its ways."""
    return island.cypress(height, width)


def cypress_row(start, end, count, height=8.0, width=1.1, height_function=None):
    """Cypresses evenly along a line from `start` to `end` ((x, y) points), a little irregular, as planted
    along a sacred way long ago."""
    made = []
    for t in np.linspace(0, 1, count):
        x = start[0] + (end[0] - start[0]) * t + world.chance.uniform(-0.3, 0.3)
        y = start[1] + (end[1] - start[1]) * t + world.chance.uniform(-0.3, 0.3)
        z = float(height_function(np.array(x), np.array(y))) if height_function else 0
        grown = height * world.chance.uniform(0.8, 1.1)
        with world.placed((x, y, z - 0.1), world.chance.uniform(0, 360), seed=f"cypress {x:.1f} {y:.1f}"):
            made += cypress(grown, width * world.chance.uniform(0.85, 1.15))
    return made


# ---- marble: columns
def _drum_ring(radius, z0, z1, flutes, depth, sides=72, top=None):
    """Points of one column drum from z0 to z1; `top` a function of angle giving a broken upper edge."""
    angles = np.arange(sides) * 2 * pi / sides
    fluted = radius * (1 - depth * np.abs(np.sin(angles * flutes / 2)) ** 0.6)
    levels = np.linspace(0, 1, 6)
    upper = np.full(sides, z1) if top is None else top(angles)
    rings = []
    for t in levels:
        z = z0 + (upper - z0) * t
        rings.append(np.stack([fluted * np.cos(angles), fluted * np.sin(angles), z], -1))
    ring = np.array(rings)
    # Close the drum with a cap at each end.
    bottom = np.repeat(np.array([[[0, 0, z0]]]), sides, 1)
    lid = np.repeat(np.array([[[0, 0, upper.mean()]]]), sides, 1)
    return np.concatenate([bottom, ring, lid])


def column_drum(radius=0.45, height=0.9, flutes=20, depth=0.05, material=None, top=None, tint=None):
    """One fluted drum standing on z=0 (its upper edge ragged where `top`, a function of angle, says)."""
    points = _drum_ring(radius, 0, height, flutes, depth, top=top)
    return grid(points, material or marble(), True, smooth_angle=35, pattern=points.reshape(-1, 3), tint=tint)


def _ragged(height, rng, amount):
    """A broken upper edge: a slanting break with bites out of it."""
    slant = rng.uniform(-1, 1) * amount
    phase = rng.uniform(0, 2 * pi)
    bites = rng.uniform(0, 1, 7)

    def top(angles):
        edge = height + slant * np.cos(angles - phase)
        rough = amount * 0.5 * np.interp(angles, np.linspace(0, 2 * pi, 7), bites)
        return edge - rough

    return top


def column(height=5.0, radius=0.45, drums=5, flutes=20, capital="doric", broken=0.0, material=None, lean=0.0):
    """A fluted marble column standing on z=0, built of drums with a little entasis; `capital` "doric",
    "ionic" or None; `broken` (0 to 1) breaks it off at that fraction of its height, with a ragged top
    and no capital. `lean` tilts the upper drums as an earthquake leaves them."""
    rng = world.chance.numbers()
    material = material or marble()
    made = []
    shaft = height - (0.5 * radius if capital else 0)
    stop = shaft * (1 - broken) if broken else shaft
    rise = shaft / drums
    z = 0.0
    for index in range(drums):
        if z >= stop - 0.02:
            break
        t = z / shaft
        r = radius * (1 - 0.14 * t) * (1 + 0.02 * np.sin(t * pi))
        piece = min(rise, stop - z)
        last = z + rise >= stop - 0.02
        top = _ragged(piece, rng, radius * 0.5) if (broken and last) else None
        tint = (rng.uniform(0.9, 1.05),) * 3
        with world.placed(
            (rng.uniform(-0.01, 0.01) + lean * z * 0.05, rng.uniform(-0.01, 0.01), z),
            rng.uniform(-4, 4),
            tilt=lean * index,
        ):
            made.append(column_drum(r, piece - 0.006, flutes, 0.05, material, top, tint))
        z += rise
    if broken:
        return made
    r = radius * 0.86
    with world.placed((0, 0, shaft)):
        if capital == "doric":
            made.append(
                lathe(
                    [(r * 0.98, 0), (r * 1.05, 0.04), (r * 1.35, 0.2), (r * 1.42, 0.26)],
                    material,
                    sides=48,
                    smooth=1,
                )
            )
            made.append(box(-r * 1.5, r * 1.5, -r * 1.5, r * 1.5, 0.26, 0.5 * radius, material, 0.01))
        elif capital == "ionic":
            made.append(lathe([(r, 0), (r * 1.1, 0.08), (r * 1.15, 0.16)], material, sides=48))
            made.append(box(-r * 1.6, r * 1.6, -r * 1.05, r * 1.05, 0.16, 0.32, material, 0.02))
            for side in (-1, 1):
                made.append(
                    tube(
                        [(side * r * 1.55, -r * 1.08, 0.2), (side * r * 1.55, r * 1.08, 0.2)],
                        0.13,
                        material,
                        0,
                        16,
                    )
                )
            made.append(box(-r * 1.45, r * 1.45, -r * 1.45, r * 1.45, 0.32, 0.5 * radius, material, 0.01))
    return made


def column_base(radius=0.45, material=None):
    """The moulded foot of an ionic column and its square plinth, standing on z=0."""
    material = material or marble()
    r = radius * 1.25
    return [
        box(-r, r, -r, r, 0, 0.12, material, 0.01),
        lathe(
            [(r * 0.95, 0.12), (r * 0.98, 0.2), (r * 0.85, 0.24), (r * 0.88, 0.3), (radius, 0.34)],
            material,
            sides=48,
            smooth=1,
        ),
    ]


def fallen_drum(radius=0.42, length=0.9, material=None):
    """A column drum lying on its side along x, half sunk in the dust at z=0."""
    with world.placed((0, 0, radius * 0.85), 0, tilt=0, roll=90):
        return [column_drum(radius, length, material=material or stained_marble())]


def fallen_column(length=4.0, radius=0.42, drums=4, material=None):
    """A toppled column: its drums in a row along +x, slipped apart and turned, as it fell."""
    rng = world.chance.numbers()
    made = []
    x = 0.0
    for index in range(drums):
        piece = length / drums * rng.uniform(0.85, 1.0)
        with world.placed((x, rng.uniform(-0.15, 0.15), 0), rng.uniform(-10, 10), seed=f"drum {index}"):
            made += fallen_drum(radius * (1 - 0.03 * index), piece, material)
        x += piece + rng.uniform(0.02, 0.25)
    return made


def colonnade(count=4, spacing=2.4, height=5.0, radius=0.42, capital="doric", broken=(), lintel=True):
    """A row of columns along +x from the origin; `broken` maps column indices to how much of each is gone;
    a lintel runs over each pair of whole neighbours."""
    broken = dict(broken)
    made = []
    for index in range(count):
        with world.placed((index * spacing, 0, 0), seed=f"column {index}"):
            made += column(height, radius, capital=capital, broken=broken.get(index, 0.0))
    if lintel:
        for index in range(count - 1):
            if broken.get(index) or broken.get(index + 1):
                continue
            with world.placed((index * spacing - radius * 1.3, 0, height), seed=f"lintel {index}"):
                made += architrave(spacing + radius * 2.6, radius * 2.4, radius * 1.4)
    return made


# ---- marble: building
def block(x0, x1, y0, y1, z0, z1, material=None, jitter=0.01, tint=None):
    """A dressed marble block, its edges a little worn and out of true."""
    return island.rough_block(x0, x1, y0, y1, z0, z1, material or marble(), jitter, tint)


def platform(width=8.0, depth=5.0, steps=3, rise=0.22, going=0.4, material=None):
    """A temple platform: `steps` stepped courses of blocks, the top one `width` by `depth` centred on the
    origin at its top (z = steps * rise). Returns the pieces; its top is where columns stand."""
    rng = world.chance.numbers()
    material = material or marble()
    made = []
    for step in range(steps):
        grow = (steps - 1 - step) * going
        w, d = width / 2 + grow, depth / 2 + grow
        z0 = (step - steps) * rise
        x = -w
        while x < w - 0.05:
            length = min(rng.uniform(0.9, 1.5), w - x)
            tint = (rng.uniform(0.88, 1.06),) * 3
            for y0, y1 in ((-d, -d + going * 1.2), (d - going * 1.2, d)):
                made.append(
                    block(x, x + length - 0.006, y0, y1, z0, z0 + rise - 0.004, material, 0.006, tint)
                )
            x += length
        made.append(box(-w + 0.02, w - 0.02, -d + going, d - going, z0, z0 + rise - 0.01, material, 0.004))
    return made


def stairs(count=6, width=3.0, rise=0.17, going=0.36, material=None):
    """A flight of worn marble steps rising along +y from the origin (see `island.stone_steps`)."""
    return island.stone_steps(count, width, rise, going, material or marble(), worn=0.02)


def architrave(length=3.0, depth=0.9, height=0.6, material=None, triglyphs=True):
    """A lintel with its frieze and cornice along +x from the origin, standing on z=0: the fallen or still
    standing entablature of a temple front."""
    material = material or marble()
    made = [
        box(0, length, -depth / 2, depth / 2, 0, height * 0.45, material, 0.01),
        box(-0.04, length + 0.04, -depth / 2 - 0.04, depth / 2 + 0.04, height * 0.45, height * 0.5, material),
        box(0, length, -depth / 2 + 0.02, depth / 2 - 0.02, height * 0.5, height * 0.92, material, 0.008),
        box(-0.1, length + 0.1, -depth / 2 - 0.12, depth / 2 + 0.12, height * 0.92, height * 1.05, material),
    ]
    if triglyphs:
        spacing = depth * 0.9
        for x in np.arange(spacing * 0.3, length - spacing * 0.2, spacing):
            for groove in range(3):
                gx = x + groove * spacing * 0.1
                made.append(
                    box(
                        gx,
                        gx + spacing * 0.06,
                        -depth / 2 - 0.03,
                        -depth / 2 + 0.01,
                        height * 0.52,
                        height * 0.9,
                        material,
                        0.003,
                    )
                )
    return made


def pediment(width=8.0, depth=1.0, height=1.6, material=None):
    """The triangular gable over a temple front, along x centred on the origin, standing on z=0."""
    material = material or marble()
    outline = [(-width / 2, 0), (width / 2, 0), (0, height)]
    with world.placed((0, depth / 2, 0), 90):
        front = prism([(y, z) for y, z in outline], -depth / 2, depth / 2, material)
    rake = np.hypot(width / 2, height)
    angle = np.degrees(np.arctan2(height, width / 2))
    made = [front]
    for side in (-1, 1):
        with world.placed((side * width / 4, 0, height / 2), 0, tilt=0, roll=side * angle):
            made.append(
                box(-rake / 2 - 0.1, rake / 2 + 0.1, -depth / 2 - 0.12, depth / 2 + 0.12, 0, 0.14, material)
            )
    return made


def ruined_wall(length=6.0, height=2.4, thickness=0.7, course=0.45, material=None, ruin=0.6):
    """A coursed wall along +x from the origin, its upper courses fallen away unevenly (`ruin`: how much of
    the top is gone, 0 to 1), its blocks each a little out of true."""
    rng = world.chance.numbers()
    material = material or marble_blocks()
    made = []
    courses = int(height / course)
    standing = island.Relief(length * 2)
    for level in range(courses):
        z0 = level * course
        x = -rng.uniform(0, 0.5) if level % 2 else 0.0
        while x < length:
            piece = rng.uniform(0.7, 1.3)
            middle = min(x + piece / 2, length)
            # Higher courses survive only where the wall still stands.
            survives = (1 - ruin) + ruin * (0.5 + 0.5 * float(standing(np.array(middle), np.array(1.0))))
            if z0 < height * survives:
                tint = (rng.uniform(0.85, 1.08),) * 3
                made.append(
                    block(
                        max(x, 0),
                        min(x + piece, length) - 0.008,
                        -thickness / 2,
                        thickness / 2,
                        z0,
                        z0 + course - 0.006,
                        material,
                        0.012,
                        tint,
                    )
                )
            x += piece
    return made


def fragments(spots, height=None, size=0.35, material=None):
    """Marble fragments scattered at (x, y) spots: broken corners of blocks and cornices, sharp-edged."""
    made = []
    for x, y in spots:
        scale = size * world.chance.uniform(0.4, 1.4)
        z = float(height(np.array(x), np.array(y))) if height else 0
        with world.placed((x, y, z), world.chance.uniform(0, 360)):
            made.append(
                island.boulder(
                    (scale, scale * world.chance.uniform(0.6, 1), scale * world.chance.uniform(0.35, 0.7)),
                    material or stained_marble(),
                    faces=9,
                    sink=0.1,
                    tint=(world.chance.uniform(0.85, 1.1),) * 3,
                    rounded=False,
                )
            )
    return made


def altar(width=1.8, depth=1.1, height=1.0, material=None):
    """A block altar standing on z=0, centred on the origin: a plinth, a die with a moulded top, and the
    horned corners of its table."""
    material = material or marble()
    w, d = width / 2, depth / 2
    made = [
        box(-w - 0.12, w + 0.12, -d - 0.12, d + 0.12, 0, 0.16, material, 0.01),
        box(-w, w, -d, d, 0.16, height - 0.18, material, 0.008),
        box(-w - 0.06, w + 0.06, -d - 0.06, d + 0.06, height - 0.18, height - 0.1, material, 0.01),
        box(-w - 0.1, w + 0.1, -d - 0.1, d + 0.1, height - 0.1, height, material, 0.01),
    ]
    for sx in (-1, 1):
        for sy in (-1, 1):
            made.append(
                lathe(
                    [(0.09, 0), (0.1, 0.08), (0.06, 0.16), (0.02, 0.2)],
                    material,
                    at=(sx * (w - 0.04), sy * (d - 0.04), height),
                    sides=16,
                    smooth=1,
                )
            )
    return made


def plinth(width=0.9, depth=0.9, height=1.2, material=None):
    """A statue's pedestal standing on z=0: foot, die and crown mouldings, centred on the origin."""
    material = material or marble()
    w, d = width / 2, depth / 2
    return [
        box(-w - 0.08, w + 0.08, -d - 0.08, d + 0.08, 0, 0.12, material, 0.01),
        box(-w - 0.03, w + 0.03, -d - 0.03, d + 0.03, 0.12, 0.18, material, 0.01),
        box(-w, w, -d, d, 0.18, height - 0.14, material, 0.006),
        box(-w - 0.05, w + 0.05, -d - 0.05, d + 0.05, height - 0.14, height - 0.07, material, 0.01),
        box(-w - 0.08, w + 0.08, -d - 0.08, d + 0.08, height - 0.07, height, material, 0.01),
    ]


# ---- fire
def torch(height=0.5, lit=True, strength=60, material=None):
    """A wall torch: a bronze bracket from the wall (at y=0, facing -y) holding a pitch-headed staff whose
    flame lights its surroundings warm orange. The staff leans out from the wall; returns the pieces (the
    light among them when `lit`)."""
    material = material or bronze()
    foot, head = np.array((0, -0.12, 0)), np.array((0, -0.26, height))
    made = [
        box(-0.06, 0.06, -0.02, 0, -0.12, 0.12, material, 0.005),
        tube([(0, -0.01, 0), (0, -0.1, 0.02), tuple(foot)], 0.018, material, 1, 8),
        lathe([(0.05, -0.02), (0.06, 0.04), (0.045, 0.06)], material, at=tuple(foot), sides=16),
        tube([tuple(foot + (0, 0, -0.1)), tuple(head)], [0.024, 0.03], materials.weathered_wood(), 0, 8),
        lathe(
            [(0.035, 0), (0.055, 0.05), (0.05, 0.12), (0.03, 0.14)],
            pitch(),
            at=tuple(head),
            sides=16,
            smooth=1,
        ),
    ]
    if lit:
        made.append(flame(tuple(head + (0, 0, 0.12)), 0.2))
        made.append(lights.light(tuple(head + (0, -0.05, 0.3)), strength, TORCH, 0.12))
    return made


def flame(at, size=0.2):
    """A torch or brazier flame: licking tongues round a bright core, standing on `at`."""
    rng = world.chance.numbers()
    made = [
        lathe(
            [(size * 0.28, 0), (size * 0.32, size * 0.25), (size * 0.18, size * 0.7), (0.005, size)],
            torch_flame(),
            at=at,
            sides=12,
            smooth=2,
        )
    ]
    for tongue in range(5):
        angle = tongue * 2 * pi / 5 + rng.uniform(-0.3, 0.3)
        r = size * 0.2
        start = (at[0] + np.cos(angle) * r, at[1] + np.sin(angle) * r, at[2] + size * 0.1)
        end = (
            start[0] + np.cos(angle) * size * 0.1,
            start[1] + np.sin(angle) * size * 0.1,
            at[2] + size * rng.uniform(0.7, 1.2),
        )
        made.append(tube([start, end], [size * 0.09, 0.004], torch_flame(), 0, 6))
    return made


def brazier(height=1.0, radius=0.3, lit=True, strength=80):
    """A bronze tripod bowl of fire standing on z=0."""
    material = bronze()
    made = [
        lathe(
            [(0.02, 0), (radius, 0.08), (radius * 1.05, 0.16), (radius * 0.95, 0.17)],
            material,
            at=(0, 0, height - 0.17),
            sides=32,
            smooth=1,
        )
    ]
    for leg in range(3):
        angle = leg * 2 * pi / 3
        top = (np.cos(angle) * radius * 0.8, np.sin(angle) * radius * 0.8, height - 0.12)
        bottom = (np.cos(angle) * radius * 1.1, np.sin(angle) * radius * 1.1, 0)
        made.append(tube([bottom, top], 0.02, material, 0, 8))
    if lit:
        made.append(flame((0, 0, height - 0.05), radius * 1.2))
        made.append(lights.light((0, 0, height + 0.3), strength, TORCH, 0.2))
    return made


def torchlit_cave(width=4.5, height=3.2, depth=10.0, torches=((-1, 3.0), (1, 6.0)), strength=60):
    """The rock of a cave running along +y from its mouth at y=0 (see `island.cave_vault`), in the
    acropolis's warm rock, with torches on its walls at (side, y) pairs (side -1 left, 1 right). Lay its
    floor with `ground`; shoot with TORCH_LOOK over `torchlit_sky`."""
    made = [island.cave_vault(width, height, depth, material=cave_rock())]
    for side, y in torches:
        with world.placed((side * (width / 2 - 0.45), y, 1.5), -side * 90, seed=f"torch {side} {y}"):
            made += torch(strength=strength)
    return made
