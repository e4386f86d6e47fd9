"""The lighthouse's ground floor: the round stone room at the tower's foot. The door out to the shore stands
open at the left, bright with sea air; the stair winds up the wall at the right through the ceiling; in the
back wall, above the keeper's table, a round carved stone of eight wedges in a moulded surround.

The wedge stone's close-up is the same wall from a step away. Its wedges are cut-outs the game turns about
the stone's centre, drawn flat from one carved harbour picture, so that only the right order makes it whole.
"""

from types import SimpleNamespace

import bpy
import numpy as np
from mathutils import Vector
from PIL import Image

from kit import view
from kit.lights import light, sky
from kit.output import Shoot
from kit.props import acr_trail2 as carving
from kit.props import lighthouse_carvings as carvings
from kit.props import lighthouse_floors as tower
from kit.recipe import job
from kit.shapes import grid
from kit.view import camera
from kit.world import placed

# Fixed by the game, in content units.
STONE_CENTRE = (408, 244)  # the miniature's centre; the zoom goes about (410, 246)
MASK_CENTRE = (407, 244)
MINIATURE_SCALE = 0.14
PUZZLE_CENTRE = (512, 384)
DOORWAY_BOX = (40, 150, 240, 600)
STAIRS_BOXES = [(700, 380, 910, 570), (790, 170, 960, 380)]
LOOK = dict(exposure=0.9, bloom=0.1)
# The stone's radius as the puzzle draws it, in units, and as the room shows it.
STONE_UNITS = carvings.WEDGE_RADIUS + 4
FOCAL = 620


def room_camera():
    return camera((-0.2, 0.1, 1.55), turn=4, focal=FOCAL, horizon=360)


def carved_surround(metres):
    """The wedge stone's carved surround as a model facing -y about the stone's centre, `metres` a unit: its
    mouldings and running waves in their own relief, so the room's light rakes them."""
    points, colours, fine, units = carvings.surround_relief()
    x, z, rise = points[..., 0], points[..., 1], points[..., 2]
    pattern = np.dstack([x / units + 0.5, z / units + 0.5, 0 * x]).reshape(-1, 3)
    model = np.dstack([x * metres, -rise * metres, z * metres])
    stone = carving.picture_material(colours, fine, roughness=0.82, strength=metres)
    return grid(model, stone, wrap=True, pattern=pattern, smooth_angle=180)


def build():
    room_camera()
    sky([(0.3, 0.27, 0.22), (0.22, 0.2, 0.17)])  # only the warm dusk of the tower above is seen
    stone_point, stone_angle = tower.on_wall(*STONE_CENTRE)
    distance = (stone_point - Vector(view.current().position)).length
    stone_radius = STONE_UNITS * MINIATURE_SCALE / FOCAL * distance
    door_point, door_angle = tower.on_wall(135, 470)
    seat = np.degrees(stone_radius * 1.7 / tower.RADIUS)
    tower.tower_wall(
        0,
        4.2,
        -150,
        150,
        openings=[(door_angle - 9, door_angle + 9, 0, 2.6)],
        seats=[
            (
                stone_angle - seat,
                stone_angle + seat,
                stone_point.z - stone_radius * 1.7,
                stone_point.z + stone_radius * 1.7,
            )
        ],
    )
    tower.doorway(door_angle, 17, 2.15)
    tower.flagstone_floor()
    tower.beams(4.2)
    tower.spiral_stair(18, 19, rise=0.22)
    # The wedge stone: a dark round seat in the wall inside its moulded surround.
    stone = tower.tower_stone()
    with placed(stone_point, tower.facing(stone_angle)):
        side = stone_radius * 1.75  # the dressed slab the stone is set in
        tower.box(-side, side, 0.0, 0.3, -side, side, stone, 0.02, tint=(1.1, 1.06, 1.0))
        with placed((0, -0.004, 0)) as surround:
            carved_surround(stone_radius / STONE_UNITS)
        tower.disc(stone_radius * 1.01, tower.surface((0.03, 0.028, 0.025), 0.95), -0.002)
    light(stone_point + Vector((0.6, -1.6, 0.4)), 30, (1, 0.88, 0.7), 0.5, stone_point)
    # The keeper's corner beneath it.
    table_point, table_angle = tower.on_wall(400, 520)
    tower.keeper_table(tower.wall_point(table_angle, 0, tower.RADIUS - 0.55), tower.facing(table_angle))
    tower.storm_lantern(tower.wall_point(table_angle - 5, 0.76, tower.RADIUS - 0.5))
    tower.stool(tower.wall_point(table_angle + 8, 0, tower.RADIUS - 1.2))
    tower.barrel(tower.wall_point(table_angle - 22, 0, tower.RADIUS - 0.35))
    tower.barrel(tower.wall_point(table_angle - 28, 0, tower.RADIUS - 0.4), 0.7, 0.24)
    tower.coil_of_rope(tower.wall_point(table_angle + 20, 0, tower.RADIUS - 0.35))
    _, shelf_angle = tower.on_wall(590, 390)
    tower.shelf(tower.wall_point(shelf_angle, 1.55, tower.RADIUS - 0.01), tower.facing(shelf_angle))
    _, coat_angle = tower.on_wall(665, 330)
    tower.peg_coat(tower.wall_point(coat_angle, 1.75, tower.RADIUS - 0.01), tower.facing(coat_angle))
    # Soft day from the door and a little from the stair well above; the lantern warms the keeper's corner.
    light(tower.AXIS + Vector((0.8, 0, 3.9)), 35, (0.85, 0.9, 1.0), 1.2, tower.AXIS)
    light(Vector((0, -0.5, 2.4)), 18, (1, 0.84, 0.62), 2.0, tower.AXIS + Vector((0, 1.5, 1)))
    return SimpleNamespace(
        stone_point=stone_point, stone_angle=stone_angle, stone_radius=stone_radius, surround=surround
    )


def centred(shoot, name, centre):
    """Re-save a cut-out the shoot has placed so that its picture is centred on `centre`, padded clear, since
    the game centres it there."""
    left, top, right, bottom = shoot.pictures[name]
    half_w = max(centre[0] - left, right - centre[0])
    half_h = max(centre[1] - top, bottom - centre[1])
    k = shoot.output.pixels_per_unit
    picture = np.asarray(Image.open(shoot.output.path(name)).convert("RGBA"))
    width, height = int(round(2 * half_w * k)), int(round(2 * half_h * k))
    padded = np.zeros((height, width, 4), "u1")
    x0 = int(round((left - (centre[0] - half_w)) * k))
    y0 = int(round((top - (centre[1] - half_h)) * k))
    padded[y0 : y0 + picture.shape[0], x0 : x0 + picture.shape[1]] = picture[: height - y0, : width - x0]
    shoot.output.save(name, padded)
    shoot.place(name, (centre[0] - half_w, centre[1] - half_h, centre[0] + half_w, centre[1] + half_h))


@job
def room():
    model = build()
    room_camera()
    shoot = Shoot("island_lighthouse_floor_1", samples=16, **LOOK)
    base = shoot.background("images/scenes/scene_island_lighthouse_floor_1.jpg")
    mask = "images/objects/obj_island_lighthouse_floor_1_wall_puzzle_mask.png"
    shoot.cutout(mask, show=[model.surround], over=base, reach=4)
    centred(shoot, mask, MASK_CENTRE)
    for name, box in [
        ("doorway", DOORWAY_BOX),
        ("stairs", STAIRS_BOXES[0]),
        ("upperStairs", STAIRS_BOXES[1]),
    ]:
        shoot.box(name, box)
    shoot.write_places()


def close_up_camera(model):
    """Square on to the stone from a step away, the stone filling the puzzle's circle."""
    a = np.radians(model.stone_angle)
    inward = Vector((-np.sin(a), -np.cos(a), 0))
    distance = model.stone_radius / STONE_UNITS * 760
    eye = model.stone_point + inward * distance
    return camera(eye, turn=-model.stone_angle, focal=760, horizon=384)


@job
def wall_puzzle():
    model = build()
    close_up_camera(model)
    # Up close the keeper's lantern on the table below throws its light up across the stone from the left,
    # raking the surround's mouldings; the room's far lights only fill.
    for thing in bpy.data.objects:
        if thing.type == "LIGHT":
            thing.data.energy *= 0.22
    a = np.radians(model.stone_angle)
    inward = Vector((-np.sin(a), -np.cos(a), 0))
    across = Vector((np.cos(a), -np.sin(a), 0))
    lamp = model.stone_point + inward * 0.35 - across * 0.55 - Vector((0, 0, 0.45))
    light(lamp, 8, (1, 0.8, 0.55), 0.3, model.stone_point, spread=80)
    shoot = Shoot("island_lighthouse_floor_1_wall_puzzle", samples=16, **dict(LOOK, exposure=0.6))
    base = shoot.background(
        "images/scenes/scene_island_lighthouse_floor_1_wall_puzzle.jpg", hide=[model.surround]
    )
    front = "images/puzzles/island_lighthouse_floor_1_wall/front.png"
    shoot.cutout(front, show=[model.surround], over=base, reach=20)
    centred(shoot, front, PUZZLE_CENTRE)
    k = shoot.output.pixels_per_unit
    # The surround's own shade on the seat stays off the wedges: they lie over the seat, and the game draws
    # this picture over them.
    surround = np.asarray(Image.open(shoot.output.path(front)).convert("RGBA")).copy()
    rows, columns = surround.shape[:2]
    yy, xx = np.mgrid[0:rows, 0:columns] + 0.5
    inside = np.hypot(xx - columns / 2, yy - rows / 2) / k
    surround[..., 3] = (surround[..., 3] * np.clip(inside - carvings.WEDGE_RADIUS - 0.5, 0, 1)).astype("u1")
    shoot.output.save(front, surround)
    # The wedges' stone in the close-up's own light: one gain for the whole stone, so that its mean tone is
    # the surround's as rendered and no wedge differs from the rest by its light.
    sample = np.asarray(Image.open(shoot.output.path(front)).convert("RGBA")).astype("f")
    lit = sample[..., 3] > 250
    surround_tone = sample[lit][:, :3].mean(0) if lit.any() else np.array([150, 140, 120])
    pictures = [carvings.wedge_picture(wedge, k) for wedge in range(8)]
    tone = np.concatenate([p[p[..., 3] > 250][:, :3] for p in pictures]).astype("f").mean(0)
    gain = np.clip(surround_tone / np.maximum(tone, 1), 0.6, 1.4)
    for wedge, picture in enumerate(pictures):
        picture[..., :3] = np.clip(picture[..., :3] * gain, 0, 255).astype("u1")
        shoot.output.save(f"images/puzzles/island_lighthouse_floor_1_wall/{wedge}.png", picture)
    shoot.output.save("images/puzzles/island_lighthouse_floor_1_wall/tile_glow.png", carvings.wedge_glow(k))
    shoot.write_places()
