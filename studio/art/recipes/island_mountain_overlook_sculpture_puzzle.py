"""The overlook's ring sculpture, close up: the carved granite face of its stele, whose round recess holds
three coupled bronze rings; the same make as the trail sculptures, of one family with them.

One relief runs across the three rings and on over the frame round them (the sun rising beside a peak over the
sea, an eagle over the left slope, and a rib straight up to an arrowhead on the frame), so a ring stands
upright only when its lines meet the frame's, to within the few degrees the puzzle allows. Under the rings
the recess floor keeps the side-yard door's pattern in the door's own tiles; once the rings have fallen away,
the photo shows it. The face and the rings are carved in relief from the mountain kit's picture and rendered:
the face in the overlook's sun, the rings, which turn, lit from straight in front so their shading is the same
at every angle.
"""

import numpy as np
from mathutils import Vector
from PIL import Image
from scipy import ndimage

from kit import lights, materials
from kit.output import Shoot, centred_cutout
from kit.props import island, lighthouse_coast, mountain
from kit.props import overlook_rings as rings_kit
from kit.props.mountain_stones import GRANITE, relief
from kit.recipe import job
from kit.view import camera
from kit.world import placed

CENTRE = (512, 384)  # the rings turn about the screen's centre
RING = "images/puzzles/island_mountain_overlook_sculpture/ring_{}.png"
FRONT = "images/puzzles/island_mountain_overlook_sculpture/front.png"
BACKGROUND = "images/scenes/scene_island_mountain_overlook_sculpture_puzzle.jpg"
PHOTO = "island_mountain_overlook_sculpture"
FOCAL = 760
METRES = 0.27 / mountain.RING_RADII[2][1]  # the outer ring is 27 cm across its radius, as on the overlook
FACE = Vector((0.0, 2.0, 1.1))  # the rings' centre on the pedestal's face
K = 1.5


def build():
    """The stele's carved face, the lookout's flags below; returns the sun, the rings and the face."""
    camera((FACE.x, FACE.y - FOCAL * METRES, FACE.z), turn=0, focal=FOCAL, horizon=384)
    island.painted_sky()
    sun = lights.light((-30, -40, 60), 4.2, (1, 0.95, 0.85), 0.02, (0, 0, 0), kind="SUN")
    half_width, half_height = 640, 470  # units, past the frame's edges
    x, y = mountain.grid(2 * half_width, 2 * half_height, K, (half_width, half_height))
    height, albedo = rings_kit.face_parts(x, y)
    with placed(tuple(FACE), seed="sculpture face") as face:
        relief(height, albedo, METRES, 3)
    # The stele's block behind its face.
    with placed(seed="stele"):
        back = FACE.y + 50 * METRES  # well behind the recess floor, which lies 26 units deep
        granite = lighthouse_coast.weathered_rock(GRANITE, lichen=0.8, rain=0.7)
        island.rough_block(-0.75, 0.75, back, back + 0.9, 0, FACE.z + 0.56, granite, 0.004)
    island.ground(-4, 4, FACE.y - 1.5, FACE.y + 6, None, materials.dressed_stone(), 0.2)
    rings = []
    for number in (1, 2, 3):
        height, albedo, roughness, alpha, _ = rings_kit.ring_parts(number, K)
        with placed(tuple(FACE - Vector((0, 0.001 * number, 0))), seed=f"ring {number}") as made:
            rings_kit.relief(height, albedo, roughness, METRES, 1, alpha, K)
        made.hide()
        rings.append(made)
    return sun, rings, face


def over(picture, piece, centre, k):
    """Lay an RGBA piece centred at a point (units) over an RGB picture in 8-bit."""
    height, width = piece.shape[:2]
    left = int(round(centre[0] * k - width / 2))
    top = int(round(centre[1] * k - height / 2))
    alpha = piece[..., 3:4] / 255.0
    region = picture[top : top + height, left : left + width]
    region[:] = (region * (1 - alpha) + piece[..., :3] * alpha + 0.5).astype("u1")
    return picture


def close_the_seams(path, output):
    """Grow a ring's edges by a pixel or two, its own colour bled out into them, so that neighbouring rings
    overlap and no hairline of the tiles beneath shows between them."""
    rgba = np.asarray(Image.open(path).convert("RGBA")).astype("f")
    alpha = rgba[..., 3] / 255.0
    grown = ndimage.grey_dilation(alpha, size=(3, 3))
    weight = ndimage.gaussian_filter(alpha, 1.5)[..., None]
    bled = ndimage.gaussian_filter(rgba[..., :3] * alpha[..., None], (1.5, 1.5, 0)) / np.maximum(weight, 1e-4)
    colour = np.where(alpha[..., None] > 0.98, rgba[..., :3], bled)
    name = str(path.relative_to(output.root))
    output.save(name, np.dstack([colour, grown * 255]).clip(0, 255).round().astype("u1"))


@job
def puzzle():
    """The close-up's background, the three rings, the lip over them, and the photo of the solved face."""
    sun, rings, face = build()
    shoot = Shoot("island_mountain_overlook_sculpture_puzzle", samples=16, **island.LOOK)
    base = shoot.background(BACKGROUND)
    k = shoot.output.pixels_per_unit
    front = mountain.front_piece(k)
    shoot.output.save(FRONT, front)
    solved = over(base.picture.copy(), front, CENTRE, k)
    for folder in ("viewfinder", "slideshow"):
        shoot.output.save(f"images/camera/{folder}/{PHOTO}.jpg", solved)
    sun.hide_render = True
    lights.light((0, -100, 0), 2.6, island.SUN, 0.2, (0, 0, 0), kind="SUN")  # from behind the viewer
    for number, made in enumerate(rings, 1):
        # Rendered with the face put away, so that their edges carry no colour of the tiles beneath.
        centred_cutout(shoot, RING.format(number), CENTRE, show=[made], hide=[face], reach=6, shadow=False)
        close_the_seams(shoot.output.path(RING.format(number)), shoot.output)
    shoot.pictures.clear()  # the game centres the rings on the screen
    shoot.write_places()
