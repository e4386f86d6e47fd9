"""The overlook's ring sculpture, close up: a carved limestone face whose round recess holds three coupled
rings.

The rings carry one figure that runs on over the frame round them (a sun rising over the sea between two
slopes, a pointer straight up), so a ring stands upright only when its lines meet the frame's, to within the
few degrees the puzzle allows. Under the rings the recess floor keeps the side-yard door's pattern in the
door's two tiles; once the rings have fallen away, the photo shows it. Everything is carved stone drawn in
numpy from the mountain kit, lit from the front where it turns.
"""


from kit.output import Shoot
from kit.props import mountain
from kit.recipe import job

CENTRE = (512, 384)  # the rings turn about the screen's centre
RING = "images/puzzles/island_mountain_overlook_sculpture/ring_{}.png"
FRONT = "images/puzzles/island_mountain_overlook_sculpture/front.png"
BACKGROUND = "images/scenes/scene_island_mountain_overlook_sculpture_puzzle.jpg"
PHOTO = "island_mountain_overlook_sculpture"


def over(picture, piece, centre, k):
    """Lay an RGBA piece centred at a point (units) over an RGB picture in linear-free 8-bit."""
    height, width = piece.shape[:2]
    left = int(round(centre[0] * k - width / 2))
    top = int(round(centre[1] * k - height / 2))
    alpha = piece[..., 3:4] / 255.0
    region = picture[top : top + height, left : left + width]
    region[:] = (region * (1 - alpha) + piece[..., :3] * alpha + 0.5).astype("u1")
    return picture


@job
def puzzle():
    """The close-up's background, the three rings, the lip over them, and the photo of the solved face."""
    shoot = Shoot("island_mountain_overlook_sculpture_puzzle")
    k = shoot.output.pixels_per_unit
    x, y = mountain.grid(1024, 768, k, CENTRE)
    face = mountain.srgb(mountain.sculpture_face(x, y, k=k))
    shoot.output.save(BACKGROUND, face)
    for number in (1, 2, 3):
        piece = mountain.ring_piece(number, k)
        shoot.output.save(RING.format(number), piece)
    front = mountain.front_piece(k)
    shoot.output.save(FRONT, front)
    solved = over(face.copy(), front, CENTRE, k)
    for folder in ("viewfinder", "slideshow"):
        shoot.output.save(f"images/camera/{folder}/{PHOTO}.jpg", solved)
    shoot.write_places()
