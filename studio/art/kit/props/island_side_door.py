"""The island house's side door up close: the carved, painted surround its tiles sit in, and each glazed
tile as a thick piece of fired clay with depth, drawn in 2D from the same faces as the door and the overlook
sculpture (kit.props.island_house), so that a tile reads the same wherever the puzzle lays it.

The surround is built facing -y about the tile panel's middle, as `island_house.tile_panel` is; the door's
painted leaf lies `LEAF_BEHIND` behind that middle.
"""

import numpy as np
from scipy import ndimage

from kit import materials as finish
from kit.props import island_house as home
from kit.props.library_hallway import gear
from kit.shapes import ball, box, tube
from kit.world import placed

LEAF_BEHIND = 0.026  # the leaf's painted face, behind the tiles' faces
BED_HALF = 0.252  # the open bed, a little wider than the grid of tiles
# The light the tiles are drawn in: the side yard's morning sun from the upper left and in front.
TILE_LIGHT = np.array([-0.45, -0.55, 0.7])


@finish.finish
def carved_paint():
    """The surround's carved timber under the door's sea-blue paint, worn back on its edges."""
    return finish.surface(
        [(0.035, 0.12, 0.19), (0.06, 0.18, 0.26), (0.045, 0.15, 0.22)], 0.55, (3, 3, 40), 4, 0.002, worn=True
    )


@finish.finish
def plank_paint():
    """The leaf's boards, the same paint with the grain of the wood raised through it."""
    return finish.surface(
        [(0.04, 0.13, 0.2), (0.065, 0.2, 0.28), (0.05, 0.16, 0.23)], 0.6, (1.5, 60, 1.5), 4, 0.0015, worn=True
    )


def surround():
    """The tiles' bed and its carved frame on the door: boards behind, a stepped moulding three deep round a
    shadowed bed of grout, turned rosettes at the corners and the inventor's brass gear over the top."""
    leaf = LEAF_BEHIND
    # The leaf's face as boards: each a little proud of the last, so the joints between them shade.
    for index, x in enumerate(np.arange(-0.5, 0.5, 0.125)):
        proud = 0.002 + 0.0015 * (index % 2)
        box(
            x + 0.002,
            x + 0.123,
            leaf - proud,
            leaf + 0.01,
            -home.PANEL_CENTRE_HEIGHT,
            home.SIDE_DOOR_HEIGHT - home.PANEL_CENTRE_HEIGHT,
            plank_paint(),
            0.004,
        )
    # The bed, sunk well behind the tiles.
    grout = finish.surface([home.GROUT, tuple(c * 1.5 for c in home.GROUT)], 0.95, 30, 3, 0.002)
    box(-BED_HALF - 0.01, BED_HALF + 0.01, 0.006, leaf - 0.001, -BED_HALF - 0.01, BED_HALF + 0.01, grout, 0)
    # The moulding: three steps, each standing further out from the leaf and further from the bed.
    for inner, outer, front in [(BED_HALF, 0.272, -0.028), (0.27, 0.3, -0.018), (0.298, 0.335, -0.006)]:
        for x0, x1, z0, z1 in [
            (-outer, outer, inner, outer),
            (-outer, outer, -outer, -inner),
            (-outer, -inner, -inner, inner),
            (inner, outer, -inner, inner),
        ]:
            box(x0, x1, front, leaf - 0.002, z0, z1, carved_paint(), 0.006)
    # A bead run round the bed's lip, and a string of carved pearls along the outer step.
    lip = 0.262
    tube(
        [
            (-lip, -0.029, -lip),
            (lip, -0.029, -lip),
            (lip, -0.029, lip),
            (-lip, -0.029, lip),
            (-lip, -0.029, -lip),
        ],
        0.005,
        carved_paint(),
        0,
        8,
    )
    for along in np.arange(-0.29, 0.2901, 0.029):
        for x, z in [(along, 0.316), (along, -0.316), (0.316, along), (-0.316, along)]:
            ball((x, -0.005, z), 0.0085, carved_paint())
    # Turned rosettes at the corners, brass studs between them.
    for sx in (-1, 1):
        for sz in (-1, 1):
            ball((sx * 0.316, -0.012, sz * 0.316), 0.017, carved_paint())
            ball((sx * 0.316, -0.026, sz * 0.316), 0.007, finish.brass())
    for along in (-0.15, 0, 0.15):
        for sx, sz in [(along, 0.286), (along, -0.286), (0.286, along), (-0.286, along)]:
            ball((sx, -0.02, sz), 0.005, finish.brass())
    with placed((0, -0.03, 0.37)):
        gear(0.045, 12)


def glazed_tile(colour, variant=1, pixels=120):
    """One tile, square, sRGB 8-bit: the glaze's face (the same drawing the door and the sculpture show),
    pillowed into a thick tile whose rounded rim falls away into the bed's shadow, the sea glaze's white ring
    raised in slip, and the glaze's sheen; lit from `TILE_LIGHT`, the same for every tile."""
    # The face without its drawn rim: the middle of a larger drawing.
    full = int(round(pixels / 0.88))
    start = (full - pixels) // 2
    face = home.tile_picture(colour, variant, full)[start : start + pixels, start : start + pixels]
    albedo = (face.astype("f") / 255) ** 2.2
    v, u = (np.mgrid[0:pixels, 0:pixels] + 0.5) / pixels * 2 - 1
    edge = np.minimum(1 - np.abs(u), 1 - np.abs(v))  # 0 at the rim, 1 in the middle
    # The clay: flat on top, rounding down over the outer tenth to its foot.
    rise = np.clip(edge / 0.16, 0, 1)
    height = np.sqrt(1 - (1 - rise) ** 2) * 0.16
    # The glaze pools a little in the middle; the ring stands in slip.
    height = height + 0.012 * (1 - np.hypot(u, v) ** 2).clip(0)
    if colour:
        radius = np.hypot(u, v) / 0.88
        height = height + 0.035 * np.clip(1 - np.abs(radius - 0.52) / 0.1, 0, 1) ** 1.5
    height = ndimage.gaussian_filter(height, pixels / 240)
    step = 2 / pixels
    dv, du = np.gradient(height, step)
    normal = np.dstack([-du, -dv, np.ones_like(height)])
    normal /= np.linalg.norm(normal, axis=2, keepdims=True)
    light = TILE_LIGHT / np.linalg.norm(TILE_LIGHT)
    diffuse = np.clip(normal @ light, 0, 1)
    # Skylight, less at the foot where the bed's frame hides the sky.
    sky = 0.35 + 0.25 * np.clip(edge / 0.1, 0, 1)
    lit = albedo * (0.85 * diffuse + 0.9 * sky)[..., None]
    # The glaze's sheen: a soft reflection of the bright sky, sharp where the rim curves into it.
    halfway = light + np.array([0, 0, 1.0])
    halfway /= np.linalg.norm(halfway)
    sheen = np.clip(normal @ halfway, 0, 1) ** 60 * 0.55
    window = np.exp(-(((u + 0.35) / 0.3) ** 2 + ((v + 0.42) / 0.18) ** 2)) * 0.06
    lit = lit + (sheen + window * rise)[..., None] * np.array([1.0, 0.98, 0.94])
    # The foot of the tile in the bed's shade.
    lit = lit * (0.35 + 0.65 * np.clip(edge / 0.05, 0, 1))[..., None]
    return (np.clip(lit, 0, 1) ** (1 / 2.2) * 255 + 0.5).astype("u1")
