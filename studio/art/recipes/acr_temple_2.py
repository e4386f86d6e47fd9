"""Temple 2, the innermost room of the acropolis: a high torchlit hall of honey limestone, its back wall
carrying a great bronze sun. In the middle a heavy bronze cage stands over the pedestal shrine, lit by a
shaft of gold from an opening in the roof; inside the shrine a small domed cage covers the zeppelin dial,
and on the shrine's lintel a round medallion carries the tile carving of the pedestal puzzle, framed as
its close-up frames it: cream marble behind a gilt bead, twelve gilt studs, a bronze rosette each side.
At the left a cable runs from a pulley in the ceiling beam down to an iron hook: the cable of the cage.
The way back to temple 1 is the doorway in the left wall.

The pedestal close-up is the same hall from the same eye, zoomed onto the shrine's niche; the dial is its
item. The satchel's thumbnail of the dial is the house's book-dial prop, with the zeppelin's face.
"""

from types import SimpleNamespace

import numpy as np

from kit import materials
from kit.items import still_life
from kit.lights import light
from kit.output import Shoot, centred_cutout, centred_patch
from kit.props import acr_temple2 as temple
from kit.props import acr_trail2 as carving
from kit.props import acropolis, library_hallway
from kit.recipe import job
from kit.shapes import box, disc, lathe, ring, tube
from kit.view import at, camera, screen
from kit.world import Group, placed, unseen

# Fixed by the game, in content units.
CAGE = (574, 350)  # the cage's two pictures, centred here; it covers the area (576, 360), 300 by 430
CAGE_SHADOW = (576, 527)
CAGE_FOOT = (574, 565)  # where the cage's front foot stands, the bottom of its area
SMALL_CAGE = (572, 344)
PEDESTAL_BOTTOM = (572, 442)
PEDESTAL_TOP = (572, 175)
CABLE = (297, 64)
WEIGHT = (297, 307)
WEIGHT_DROP = 120  # the weight and the cable sink this far when the weight is hung
WEIGHT_SHADOW = (296, 496)
TOP = (512, 75)
PEDESTAL_FOCUS = (573, 342)  # the zoom into the close-up, scale 4
ZOOM = 4
DIAL_IN_CLOSE_UP = (507, 440)
MEDALLION_AT = (571, 260)  # the medallion's face as it shows the tiles before the puzzle is solved
# Where the pedestal puzzle's tiles lie in a new game, tile n at START[n - 1]: one cycle through all seven.
START = [(512, 384), (512, 224), (512, 544), (652, 304), (652, 464), (372, 464), (372, 304)]
EYE = 1.6
BACK = 10.5  # the back wall's face, metres from the eye
HORIZON = 300
FOCAL = 760


def hall_camera():
    return camera((0, 0, EYE), turn=0, focal=FOCAL, horizon=HORIZON)


def in_room(close_up_point):
    """Where a point of the close-up lies in the room's own picture."""
    return (
        PEDESTAL_FOCUS[0] + (close_up_point[0] - 512) / ZOOM,
        PEDESTAL_FOCUS[1] + (close_up_point[1] - 384) / ZOOM,
    )


def close_camera():
    """The close-up: the room's camera zoomed four times onto the shrine's niche."""
    target = tuple(at(*PEDESTAL_FOCUS, y=shrine_centre().y))

    def off_centre(turn):
        camera((0, 0, EYE), turn=turn, focal=FOCAL * ZOOM, horizon=HORIZON)
        return abs(screen(target)[0] - 512)

    turn = min(np.linspace(-12, 12, 481), key=off_centre)
    camera((0, 0, EYE), turn=turn, focal=FOCAL * ZOOM, horizon=HORIZON)
    return camera((0, 0, EYE), turn=turn, focal=FOCAL * ZOOM, horizon=HORIZON + 384 - screen(target)[1])


def shrine_centre():
    """The middle of the cage's floor, where the shrine stands: the cage is 1.2 m deep behind its foot."""
    foot = at(*CAGE_FOOT, z=0)
    return foot + type(foot)((0, 0.6, 0))


def hall(back_wall=None, fill=120):
    """The hall round the cage: walls, floor, roof, the sun on the back wall, columns and torches.
    `back_wall` dresses the back wall in a finer stone where the close-up brings it near; `fill` is the soft
    light from the front, which the close-up lowers so that the torches model what it sees."""
    masonry = acropolis.temple_masonry()
    floor = acropolis.paving()
    marble = acropolis.marble()
    back, left, right, roof = BACK, -3.2, 3.6, 5.2
    box(left - 2, right + 2, -1, back + 0.5, -0.2, 0, floor, 0.0)
    box(left - 2, right + 2, back, back + 0.6, 0, roof, back_wall or masonry, 0.0)
    box(right, right + 0.6, -1, back, 0, roof, masonry, 0.0)
    # The left wall, with the doorway back to temple 1 near the front.
    box(left - 0.6, left, 6.2, back, 0, roof, masonry, 0.0)
    box(left - 0.6, left, -1, 3.6, 0, roof, masonry, 0.0)
    box(left - 0.6, left, 3.6, 6.2, 2.9, roof, masonry, 0.0)
    for y in (3.5, 6.3):
        box(left - 0.05, left + 0.18, y - 0.2, y + 0.2, 0, 3.1, marble, 0.01)
    box(left - 0.05, left + 0.2, 3.3, 6.5, 2.9, 3.3, marble, 0.01)
    with placed((left - 3.5, 4.9, 0), seed="temple 1 beyond"):
        box(-1, 1, -3, 3, 0, 0.02, floor, 0)
        light((0, 0, 2.5), 400, acropolis.TORCH, 0.5)
    # The roof: coffered beams, and the opening over the cage that lets in the sun.
    centre = shrine_centre()
    for y in np.arange(0.5, back, 1.6):
        if abs(y - centre.y) > 1.2:
            box(left, right, y - 0.2, y + 0.2, roof - 0.5, roof, marble, 0.01)
    box(left, right, -1, back, roof, roof + 0.3, masonry, 0)
    # The back wall's great bronze sun, with a ring of rays, between two columns.
    bronze = acropolis.bronze()
    with placed((0.3, back - 0.02, 4.0), seed="sun"):
        disc(0.95, temple_sun_material(), rings=24, sides=96)
        for ray in range(16):
            a = ray * np.pi / 8
            tube([(1.05 * np.cos(a), -0.01, 1.05 * np.sin(a)), (1.55 * np.cos(a), -0.01, 1.55 * np.sin(a))],
                 [0.06, 0.01], bronze, 0, 6)  # fmt: skip
    for x in (-2.0, 2.6):
        with placed((x, back - 0.6, 0), seed=f"column {x}"):
            acropolis.column(roof - 0.5, 0.38, drums=6, capital="ionic")
    for x, y in ((-1.3, back - 0.3), (1.9, back - 0.3), (right - 0.1, 4.0)):
        with placed((x, y, 2.2), 0 if y > back - 1 else 90, seed=f"torch {x}"):
            acropolis.torch(strength=120)
    with placed((left + 0.2, 8.0, 2.2), -90, seed="torch left"):
        acropolis.torch(strength=90)
    # One brazier, at the right: the left of the hall is the cable's, and the weight hangs there.
    with placed((2.4, 7.5, 0), seed="brazier 2.4"):
        acropolis.brazier(1.0, 0.32, strength=140)
    # The shaft of gold onto the cage, and a soft fill from the front.
    light((centre.x, centre.y - 1.2, roof + 2), 350, acropolis.SUN, 0.6, (centre.x, centre.y + 0.4, 0))
    light((0.5, 1.0, 3.5), fill, (1.0, 0.8, 0.6), 2.0, (0.5, 6, 1))


def zeppelin_dial():
    """The house's book dial with the zeppelin's face, as `library_hallway.dial` builds it, its face in a
    satin finish: in the temple's dim light a mirror-bright face would show only the dark round it."""
    colours, _ = library_hallway.dial_face("zeppelin", 512)
    with placed(scale=(library_hallway.DIAL_SQUEEZE, 1, 1)):
        disc(library_hallway.DIAL_RADIUS, carving.picture_material(colours, roughness=0.35))
        ring(library_hallway.DIAL_RADIUS, 0.006, materials.brass())


def temple_sun_material():
    """The bronze sun: the carving's sun and rays, bronze on dark patina."""
    picture = temple.medallion_picture(256)
    return carving.picture_material(picture * 0.7, roughness=0.35)


def shrine_marble():
    """The shrine's marble: cream, with grey veins drawn out along the stone and worn edges."""
    veins = [(0.5, 0.45, 0.37), (0.54, 0.49, 0.4), (0.3, 0.28, 0.25), (0.49, 0.44, 0.36), (0.56, 0.51, 0.42),
             (0.38, 0.35, 0.31), (0.52, 0.47, 0.39)]  # fmt: skip
    return materials.surface(veins, 0.45, (2.5, 2.5, 9), 7, 0.003, worn=True)


def dressed_wall():
    """The back wall seen close, between its blocks: the dark of the joints."""
    return materials.surface([(0.08, 0.06, 0.04), (0.14, 0.1, 0.07)], 0.95, 20, 3, 0.004)


def dressed_blocks():
    """The back wall's face where the close-up sees it, laid as separate blocks of the hall's honey
    limestone, each worn at its edges and a shade of its own, so that the torches catch every arris."""
    stone = materials.surface(
        [(0.3, 0.23, 0.15), (0.44, 0.35, 0.24), (0.5, 0.4, 0.28), (0.38, 0.3, 0.2), (0.47, 0.38, 0.26)],
        0.85,
        (5, 5, 9),
        6,
        0.004,
        worn=True,
    )
    corner, far = at(0, 0, y=BACK), at(1024, 768, y=BACK)
    rng = np.random.default_rng(29)
    course = 0.4
    for z in np.arange(max(0, np.floor(far.z / course) * course), corner.z, course):
        x = corner.x - rng.uniform(0.1, 0.7)
        while x < far.x:
            width = rng.uniform(0.6, 1.0)
            shade = rng.uniform(0.8, 1.1)
            tint = (shade, shade * 0.97, shade * 0.92)
            gap = 0.006
            acropolis.block(x + gap, x + width - gap, BACK - 0.05, BACK + 0.01, z + gap, z + course - gap,
                            stone, gap, tint)  # fmt: skip
            x += width


def carved_post(height, marble):
    """One of the shrine's posts, standing on z=0: a moulded base, a fluted shaft and a capital
    under a square abacus."""
    lathe(
        [0.001, 0, 0.062, 0, 0.064, 0.02, 0.056, 0.03, 0.06, 0.045, 0.05, 0.055], marble, sides=40, smooth=1
    )
    top = height - 0.09
    lathe([0.046, 0.05, 0.044, top], marble, sides=72, flutes=(12, 0.1))
    lathe([0.05, top, 0.058, top + 0.02, 0.054, top + 0.035, 0.066, top + 0.06], marble, sides=40, smooth=1)
    box(-0.068, 0.068, -0.068, 0.068, top + 0.06, height, marble, 0.004)


MEDALLION = 0.19  # the slab's radius, metres; its close-up frames it in the same proportions
FACE = -0.316  # the plane the medallion stands out from: the lintel's face, just before the architrave's


def tiles_laid(picture, centres):
    """The medallion's square picture with its seven tiles lying at `centres` (tile n at centres[n - 1], in
    the puzzle screen's units) instead of home: each tile's disc of carving moved as the puzzle moves it."""
    pixels = picture.shape[0]
    scale = pixels / (2 * (temple.SLAB_RADIUS + 8))
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) / scale - (temple.SLAB_RADIUS + 8)
    laid = picture.copy()
    for home, lies in zip(temple.PLACES, centres):
        dx, dy = lies[0] - home[0], lies[1] - home[1]
        inside = (
            np.hypot(xx - (lies[0] - temple.CENTRE[0]), yy - (lies[1] - temple.CENTRE[1]))
            < temple.TILE_RADIUS
        )
        rows, columns = np.nonzero(inside)
        laid[rows, columns] = picture[rows - int(round(dy * scale)), columns - int(round(dx * scale))]
    return laid


def medallion_face(pixels, centres=temple.PLACES):
    """The slab's carving in the close-up's honey marble, its tiles lying at `centres` (home unless told),
    each of the seven ringed by the dark of its socket, so that from across the hall the tiles read as
    tiles."""
    picture = tiles_laid(temple.medallion_picture(pixels), centres) * np.array((0.8, 0.7, 0.52))
    units = 2 * (temple.SLAB_RADIUS + 8)
    yy, xx = (np.mgrid[0:pixels, 0:pixels] + 0.5) * units / pixels - units / 2
    for place in temple.PLACES:
        d = np.hypot(xx - (place[0] - temple.CENTRE[0]), yy - (place[1] - temple.CENTRE[1]))
        gap = np.clip(1 - np.abs(d - (temple.TILE_RADIUS + temple.SOCKET_RADIUS) / 2) / 8, 0, 1)
        picture = picture * (1 - 0.85 * gap[..., None])
    return picture


def medallion(marble, bronze):
    """The medallion on the lintel as its close-up shows it, at (0, FACE, 1.86) facing the eye: a raised
    cream marble frame behind a gilt bead, a finer bead round its rim and twelve gilt studs on it, one over
    each ray, the carved slab recessed within, and a bronze rosette each side. Returns the carved face."""
    unit = MEDALLION / temple.SLAB_RADIUS  # metres per unit of the puzzle screen
    gilt = materials.gilt()
    r0 = temple.SLAB_RADIUS + 10

    def bead(radius, width, rise):
        t = np.linspace(0, np.pi, 13)
        return np.ravel(np.c_[(radius + width * np.cos(t)) * unit, rise * np.sin(t) * unit])

    with placed((0, FACE, 1.86), tilt=90, seed="medallion frame"):
        # Its back filled to the lintel's face, so that no gap shows at the frame's edge.
        lathe([(r0 + 52) * unit, FACE + 0.3, (r0 + 52) * unit, 0], marble, sides=96)
        steps = [(r0 + 52, 0), (r0 + 50, 6), (r0 + 40, 9), (r0 + 30, 15), (r0 + 20, 15), (r0 + 12, 12),
                 (r0, 10), (r0, 6)]  # fmt: skip
        lathe(np.ravel(steps) * unit, marble, sides=128)
        lathe(bead(temple.SLAB_RADIUS + 5, 6, 9), gilt, sides=128)
        lathe(bead(r0 + 52, 3, 4), gilt, sides=128)
        for stud in range(12):
            a = np.radians(stud * 30)
            where = (temple.SLAB_RADIUS + 47) * unit
            with placed((where * np.sin(a), where * np.cos(a), 12 * unit)):
                lathe(np.array([7, -4, 7, 0, 6, 2, 3.5, 4.5, 0.1, 5.2]) * unit, gilt, sides=24, smooth=1)
    with placed((0, FACE - 6 * unit, 1.86)):
        material = carving.picture_material(medallion_face(512), roughness=0.4)
        face = disc((temple.SLAB_RADIUS + 12) * unit, material, rings=24, sides=128)
    for side in (-1, 1):
        with placed((side * 0.31, -0.3, 1.86), tilt=90, seed=f"rosette {side}"):
            lathe([0.045, 0, 0.046, 0.004, 0.04, 0.008, 0.03, 0.009, 0.02, 0.016, 0.008, 0.02, 0.001, 0.021],
                  bronze, sides=48, smooth=1, flutes=(12, 0.12))  # fmt: skip
    return face


def build(close=False):
    """The hall and everything in it. `close` dresses the wall behind the shrine, which only the close-up
    sees near, and lets the torches model it."""
    hall_camera()
    acropolis.torchlit_sky()
    if close:
        hall(dressed_wall(), fill=45)
    else:
        hall()
    bronze = acropolis.bronze()
    marble = shrine_marble()
    centre = shrine_centre()
    groups = SimpleNamespace()

    # The shrine: a plinth with the dial's stand, two posts and a deep lintel with the medallion.
    dial_at = at(*in_room(DIAL_IN_CLOSE_UP), y=centre.y)
    with placed((centre.x, centre.y, 0), seed="plinth") as groups.pedestal_bottom:
        acropolis.plinth(0.7, 0.7, 0.95, marble)
        box(-0.08, 0.08, -0.06, 0.06, 0.95, 1.0, materials.brass(), 0.005)
        # The dial's post, up from its stand to the dial's foot.
        foot = dial_at.z - library_hallway.DIAL_RADIUS * 1.6
        tube(
            [(dial_at.x - centre.x, 0.01, 1.0), (dial_at.x - centre.x, 0.01, foot)],
            0.012,
            materials.brass(),
            0,
            8,
        )
    with placed((centre.x, centre.y, 0), seed="lintel") as groups.pedestal_top:
        for side in (-1, 1):
            with placed((side * 0.3, -0.2, 0.95)):
                carved_post(0.67, marble)
        box(-0.4, 0.4, -0.3, 0.3, 1.62, 2.1, marble, 0.012)
        box(-0.44, 0.44, -0.33, 0.33, 2.1, 2.16, marble, 0.01)
        # The lintel's mouldings: a stepped architrave at its foot, a frame round the medallion.
        box(-0.42, 0.42, -0.315, 0.315, 1.62, 1.66, marble, 0.006)
        box(-0.41, 0.41, -0.307, 0.307, 1.66, 1.69, marble, 0.004)
        box(-0.43, 0.43, -0.322, 0.322, 2.06, 2.1, marble, 0.006)
        groups.medallion_face = medallion(marble, bronze)
        light((0, -0.8, 2.0), 1.5, (1.0, 0.8, 0.55), 0.2, (0, 0, 1.86))  # so the medallion reads
    with placed((centre.x, centre.y, 0.95), seed="small cage") as small_all:
        small_front, small_back = temple.small_cage(bronze)
    groups.small_front = type(small_all)(small_front)
    groups.small_back = type(small_all)(small_back)
    with placed((dial_at.x, centre.y, dial_at.z), scale=1.6, seed="dial") as groups.dial:
        zeppelin_dial()
    # The dial's brass mirrors what faces it: a broad soft light before it, so that it shines.
    light((dial_at.x - 0.2, centre.y - 1.6, dial_at.z + 0.3), 25, (1.0, 0.85, 0.62), 0.9, tuple(dial_at))
    if close:
        # The torch at the left of the hall, brought near: it rakes the flutes and the wall's joints.
        light((centre.x - 1.4, centre.y - 0.9, 2.4), 35, acropolis.TORCH, 0.2, (centre.x, centre.y, 1.3))

    # The great cage, split in front of and behind the shrine.
    with placed((centre.x, centre.y, 0), seed="cage") as cage_all:
        cage_front, cage_back = temple.big_cage(bronze)
    groups.cage_front = type(cage_all)(cage_front)
    groups.cage_back = type(cage_all)(cage_back)
    groups.cage_all = cage_all

    # The cable from the ceiling beam to the hook, and the weight as it hangs at first and at rest.
    under = at(*WEIGHT_SHADOW, z=0)
    hook = at(WEIGHT[0], WEIGHT[1] - 52, y=under.y)
    rope = materials.surface([(0.42, 0.33, 0.2), (0.6, 0.5, 0.32)], 0.9, 40, 3)
    with placed((hook.x, hook.y, 5.0), seed="cable") as groups.cable:
        temple.cable_and_hook(5.0 - hook.z, materials.iron(), rope)
    weight_height = 0.8
    with placed((hook.x, hook.y, hook.z - 0.13 - weight_height), seed="weight") as groups.weight:
        temple.brass_weight(materials.brass(), weight_height)
    drop = at(WEIGHT[0], WEIGHT[1] + WEIGHT_DROP, y=under.y).z - at(*WEIGHT, y=under.y).z
    with placed((hook.x, hook.y, hook.z - 0.13 - weight_height + drop), seed="weight") as groups.weight_hung:
        temple.brass_weight(materials.brass(), weight_height)

    # The ceiling beam in front, its pulleys over the hook and the cage.
    beam_depth = 4.3
    bottom = at(512, 62, y=beam_depth).z
    with placed(seed="beam") as groups.top:
        box(-4, 4, beam_depth - 0.3, beam_depth + 0.3, bottom, bottom + 1.6, marble, 0.015)
        box(-4, 4, beam_depth - 0.36, beam_depth - 0.28, bottom + 0.1, bottom + 0.22, marble, 0.01)
        for x in (hook.x, centre.x):
            with placed((x, beam_depth - 0.34, bottom + 0.05)):
                ring(0.12, 0.03, bronze)
    return groups


@job
def room():
    """The hall with the cage down, every moving piece cut out over it in the order the game draws them."""
    m = build()
    shoot = Shoot("acr_temple_2", samples=16, **acropolis.TORCH_LOOK)
    # The shrine never moves, but the cages go in and out round it: it is cut out too, and its shadow stays
    # in the background, where it stands unseen.
    shrine = [m.pedestal_bottom, m.pedestal_top]
    moving = [m.cage_front, m.cage_back, m.small_back, m.dial, m.small_front, m.cable, m.weight,
              m.weight_hung, m.top]  # fmt: skip
    unseen(shrine)
    base = shoot.background("images/scenes/scene_acr_temple_2.jpg", hide=moving)
    # The weight at rest throws its shadow on the floor: the weight itself unseen, the patch drawn under it.
    # It is shot over the bare hall, as it is seen once the cage has gone up: the cage's bronze throws
    # light of its own.
    unseen([m.weight_hung])
    shadow_name = "images/objects/obj_acr_temple_2_weight_shadow.jpg"
    centred_patch(shoot, shadow_name, WEIGHT_SHADOW, show=[m.weight_hung], over=base)
    m.weight_hung.hide()
    # The cage's shadow alone: the cage unseen by the camera but standing in the light.
    unseen([m.cage_front, m.cage_back])
    shadowed, _ = centred_cutout(
        shoot,
        "images/objects/obj_acr_temple_2_cage_shadow.png",
        CAGE_SHADOW,
        [m.cage_front, m.cage_back],
        over=base,
    )
    unseen([m.cage_front, m.cage_back], visible=True)
    # Each piece is rendered over the pieces the game draws beneath it alone, so that nothing drawn in
    # front of it (the cage's front bars) is baked into its picture; and as its own shape alone, since
    # what it shades is another piece that moves or goes (the small cage under the lintel, the shrine
    # behind the big cage's bars). The shrine stays unseen, still casting, until its own turn comes, so that
    # it makes no holes in the pieces behind it.
    shown = []
    layer = shadowed
    for name, group, centre in (
        ("cage_back", m.cage_back, CAGE),
        ("pedestal_bottom", m.pedestal_bottom, PEDESTAL_BOTTOM),
        ("small_cage_back", m.small_back, SMALL_CAGE),
        ("brass_dial_zeppelin", m.dial, SMALL_CAGE),
        ("small_cage_front", m.small_front, SMALL_CAGE),
        ("pedestal_top", m.pedestal_top, PEDESTAL_TOP),
        ("cage_front", m.cage_front, CAGE),
    ):
        if group not in shown:
            shown.append(group)
        if group in shrine:
            unseen([group], visible=True)
        layer, _ = centred_cutout(
            shoot, f"images/objects/obj_acr_temple_2_{name}.png", centre, [group], over=layer, shadow=False
        )
        for made in shown:
            made.show()
    layer, _ = centred_cutout(
        shoot, "images/objects/obj_acr_temple_2_cable.png", CABLE, [m.cable], over=layer, shadow=False
    )
    m.cable.show()
    layer, _ = centred_cutout(
        shoot, "images/objects/obj_acr_temple_2_weight.png", WEIGHT, [m.weight], over=layer, shadow=False
    )
    m.weight.hide()
    centred_cutout(shoot, "images/objects/obj_acr_temple_2_top.png", TOP, [m.top], over=layer, shadow=False)
    # The medallion's face with the tiles as the puzzle starts, shown until it is solved: shot with the cage
    # gone, since its front bars are drawn over it.
    for group in (m.cage_front, m.cage_back):
        group.hide()
    face = m.medallion_face
    face.data.materials[0] = carving.picture_material(medallion_face(512, START), roughness=0.4)
    centred_cutout(
        shoot,
        "images/objects/obj_acr_temple_2_medallion_unsolved.png",
        MEDALLION_AT,
        [Group([face])],
        over=base,
        shadow=False,
    )
    shoot.write_places()


@job
def pedestal():
    """The shrine's niche close up, the small cage gone, the dial on its stand."""
    m = build(close=True)
    close_camera()
    with placed(seed="back wall"):
        dressed_blocks()
    for group in (m.cage_front, m.cage_back, m.small_front, m.small_back, m.cable, m.weight, m.weight_hung):
        group.hide()
    shoot = Shoot("acr_temple_2_pedestal", samples=16, **acropolis.TORCH_LOOK)
    base = shoot.background("images/scenes/scene_acr_temple_2_pedestal.jpg", hide=[m.dial])
    dial_name = "images/items/item_brass_dial_zeppelin.jpg"
    centred_patch(shoot, dial_name, DIAL_IN_CLOSE_UP, show=[m.dial], over=base, reach=2)
    shoot.write_places()


@job
def items():
    """The dial alone, for the satchel: the house's book-dial prop with the zeppelin's face."""
    with placed(tilt=0, seed="dial") as dial:
        zeppelin_dial()
    still_life("images/item_thumbs/brass_dial_zeppelin.jpg", dial, turn=-10, elevation=20)
