"""The Blender scene a recipe fills: a fresh file, nested placements, groups of made objects, and randomness
seeded per prop."""

import random
import zlib
from contextlib import contextmanager
from math import radians

import bpy
import numpy as np
from mathutils import Euler, Matrix, Vector


def reset():
    """Start from an empty file, so nothing of Blender's default scene leaks into a picture."""
    bpy.ops.wm.read_factory_settings(use_empty=True)


def scene():
    return bpy.context.scene


def transform(at=(0, 0, 0), turn=0, scale=1, tilt=0, roll=0):
    """A placement: move to `at`, turn about z, tilt about x and roll about y (degrees), and scale."""
    scales = scale if hasattr(scale, "__len__") else (scale, scale, scale)
    return Matrix.LocRotScale(
        Vector(at), Euler([radians(tilt), radians(roll), radians(turn)]), Vector(scales)
    )


class Group(list):
    """The objects made inside one `placed` block, so that a state patch can show or hide them together."""

    def show(self, visible=True):
        for made in self:
            made.hide_render = not visible
        return self

    def hide(self):
        return self.show(False)


class Chance(random.Random):
    """The one source of randomness for props; `seeded` gives every prop its own sequence."""

    def numbers(self):
        """A numpy generator drawn from this sequence, for textures and scattered things."""
        return np.random.default_rng(self.getrandbits(32))


chance = Chance(1)
_placements = [Matrix()]
_made = []


def current():
    """The placement that new objects get."""
    return _placements[-1]


@contextmanager
def seeded(name):
    """Seed the props made inside from `name`, so that editing one prop never reshuffles another."""
    saved = chance.getstate()
    chance.seed(zlib.crc32(name.encode()))
    try:
        yield
    finally:
        chance.setstate(saved)


@contextmanager
def placed(at=(0, 0, 0), turn=0, scale=1, tilt=0, roll=0, seed=None):
    """Make things inside this block relative to a placement; yields the Group of what was made."""
    _placements.append(_placements[-1] @ transform(at, turn, scale, tilt, roll))
    first = len(_made)
    group = Group()
    try:
        if seed is None:
            yield group
        else:
            with seeded(seed):
                yield group
    finally:
        _placements.pop()
        group.extend(_made[first:])


def add(data, tint=None):
    """Link a new object at the current placement; `tint` multiplies its material's colour."""
    made = bpy.data.objects.new(getattr(data, "name", "object"), data)
    scene().collection.objects.link(made)
    made.matrix_world = current()
    _made.append(made)
    if tint is not None:
        made.color = (*tint, 1)
    return made


def all_made():
    return Group(_made)


def unseen(groups, visible=False):
    """Hide groups from the camera alone: they still cast shadows and stop light (a hat's shadow, a door seen
    through)."""
    for group in groups:
        for made in group:
            made.visible_camera = visible
