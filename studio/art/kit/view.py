"""The camera and placing by screen position: which world point lies behind a screen spot, and where a model
lands on screen.

Screen positions are content units: 1024 by 768, top-left origin, as the game places its pictures.
"""

from dataclasses import dataclass

import bpy
import numpy as np
from mathutils import Matrix, Vector

from kit import world

CONTENT_WIDTH, CONTENT_HEIGHT = 1024, 768


@dataclass
class Camera:
    """A camera described the way a screen is laid out.

    `focal` is how many content units one world unit spans at distance one; `horizon` is the screen
    height of the eye line (a shifted lens, so verticals stay vertical); `turn` and `pitch` in degrees.
    """

    position: tuple
    turn: float = 0
    focal: float = 760
    horizon: float = 384
    pitch: float = 0

    def matrix(self):
        return world.transform(self.position, self.turn, tilt=90 + self.pitch)


_camera = None


def camera(position, turn=0, focal=760, horizon=384, pitch=0):
    """Make the scene's camera and use it for `at`, `screen` and `fit` from now on."""
    global _camera
    _camera = Camera(tuple(position), turn, focal, horizon, pitch)
    lens = bpy.data.cameras.get("view") or bpy.data.cameras.new("view")
    lens.lens = focal * 36 / CONTENT_WIDTH
    lens.sensor_fit = "HORIZONTAL"
    lens.shift_y = (horizon - CONTENT_HEIGHT / 2) / CONTENT_WIDTH
    lens.clip_start = 0.02
    lens.clip_end = 9000
    holder = bpy.data.objects.get("view")
    if holder is None:
        holder = bpy.data.objects.new("view", lens)
        world.scene().collection.objects.link(holder)
    holder.matrix_world = _camera.matrix()
    world.scene().camera = holder
    return _camera


def current():
    return _camera


def ray(sx, sy):
    """The direction seen at screen (sx, sy), one unit deep along the view axis."""
    m = _camera.matrix()
    return m.to_3x3() @ Vector(
        ((sx - CONTENT_WIDTH / 2) / _camera.focal, (_camera.horizon - sy) / _camera.focal, -1)
    )


def at(sx, sy, depth=None, x=None, y=None, z=None):
    """The world point seen at screen (sx, sy): at a depth along the view axis, or where the ray meets x=, y=
    or z=."""
    origin = _camera.matrix().translation
    direction = ray(sx, sy)
    for axis, value in enumerate((x, y, z)):
        if value is not None:
            depth = (value - origin[axis]) / direction[axis]
    if depth is None:
        raise ValueError("at() needs a depth or a plane")
    return origin + direction * depth


def screen(point):
    """The screen position of a world point."""
    local = _camera.matrix().inverted() @ Vector(point)
    return (
        CONTENT_WIDTH / 2 - local.x / local.z * _camera.focal,
        _camera.horizon + local.y / local.z * _camera.focal,
    )


def aim_at(position, focal, target):
    """Make the camera at `position` with that focal length, turned and its lens shifted so that the world
    point `target` lands in the middle of the screen: how a close-up sees what its room shows round a
    point, nearer."""
    turn, horizon = 0.0, CONTENT_HEIGHT / 2
    for _ in range(6):
        camera(position, turn, focal, horizon)
        sx, sy = screen(target)
        camera(position, turn + 0.5, focal, horizon)
        moved = (screen(target)[0] - sx) / 0.5  # screen units per degree of turn
        turn -= (sx - CONTENT_WIDTH / 2) / moved
        horizon += CONTENT_HEIGHT / 2 - sy
    return camera(position, turn, focal, horizon)


def bounds(objects, hidden_too=False):
    """Screen box (left, top, right, bottom) of the meshes among `objects` (the rendered ones, unless
    `hidden_too`)."""
    points = []
    for made in objects:
        if made.type != "MESH" or (made.hide_render and not hidden_too):
            continue
        corners = np.array([v.co[:] for v in made.data.vertices])
        if len(corners):
            world_points = corners @ np.array(made.matrix_world.to_3x3()).T + np.array(
                made.matrix_world.translation
            )
            points.extend(screen(p) for p in world_points)
    points = np.array(points)
    return (*points.min(0), *points.max(0))


def fit(group, box, depth):
    """Scale and move a group built at the origin so that it stands inside a screen box.

    `box` is (left, top, width, height); the model's foot lands on the box's lower edge, centred,
    at `depth`. Returns the foot's world point. This is how art meets fixed touch areas.
    """
    left, top, width, height = box
    centre_x, foot_y = left + width / 2, top + height
    built = [made.matrix_world.copy() for made in group]
    foot = at(centre_x, foot_y, depth)
    size = 1.0
    for attempt in range(5):
        for made, original in zip(group, built):
            made.matrix_world = Matrix.Translation(foot) @ Matrix.Scale(size, 4) @ original
        x0, y0, x1, y1 = bounds(group)
        if attempt == 4:
            break
        size *= min(width / (x1 - x0), height / (y1 - y0))
        foot += at(centre_x, foot_y, depth) - at((x0 + x1) / 2, y1, depth)
    return foot
