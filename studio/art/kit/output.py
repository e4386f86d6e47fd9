"""Rendering a view's pictures: the background, state patches, cut-outs, foreground masks, and where each
lies.

A `Shoot` is one camera on one model. It renders the background first; every later picture is a border
render of just its region, graded over the full frame so it matches the background pixel for pixel,
and is cropped to what it changes, its shadow included. It records each picture's place and the
boxes of things whose touch areas follow the art, and writes them as the view's places file.
"""

import os
import pathlib
import shutil
import subprocess
import tempfile
import time

import bpy
import numpy as np
from PIL import Image
from scipy import ndimage

from kit import places, post, sheets, view, world
from kit.places import Rectangle

PIXELS_PER_UNIT = 1.5
PASSES = (
    "Image Alpha Normal Mist DiffDir DiffInd DiffCol GlossDir GlossInd GlossCol "
    "TransDir TransInd TransCol Emit Env"
).split()
JPEG_QUALITY = 87
# A patch edge may differ from what lies beneath by this much (8-bit levels) before it would show.
SEAM_LEVELS = 4


class Output:
    """Where pictures go and at what size: the game's assets, or the half-size preview folder."""

    def __init__(self, root, scale=1.0):
        self.root = pathlib.Path(root)
        self.scale = scale

    @property
    def pixels_per_unit(self):
        return PIXELS_PER_UNIT * self.scale

    @property
    def unit_step(self):
        """The smallest whole number of units that is a whole number of pixels (2 at full size)."""
        return places.unit_step(self.pixels_per_unit)

    def path(self, name):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    def save(self, name, pixels):
        """Save 8-bit RGB as JPEG, RGBA as a quantised PNG; prints the line the queue reports."""
        path = self.path(name)
        if pixels.shape[2] == 4:
            Image.fromarray(pixels, "RGBA").save(path, optimize=True)
            quantised = path.with_suffix(".quantised.png")
            result = subprocess.run(
                [
                    "pngquant",
                    "--quality=70-95",
                    "--speed=3",
                    "--strip",
                    "--force",
                    "--output",
                    str(quantised),
                    str(path),
                ]
            )
            if result.returncode == 0:
                os.replace(quantised, path)
        else:
            Image.fromarray(pixels, "RGB").save(path, quality=JPEG_QUALITY, subsampling=0, optimize=True)
        print(f"WROTE {name} {pixels.shape[1]}x{pixels.shape[0]}", flush=True)
        return path


def output_from_environment():
    """The Output the queue asked for (ART_OUTPUT, ART_SCALE), else the assets folder at full size."""
    root = os.environ.get("ART_OUTPUT") or pathlib.Path(__file__).resolve().parents[3] / "assets"
    return Output(root, float(os.environ.get("ART_SCALE", "1")))


class Layer:
    """One state of the frame: its filtered light, its passes and its graded picture, for the next patch to
    stack on."""

    def __init__(self, light, passes, picture):
        self.light, self.passes, self.picture = light, passes, picture


class Shoot:
    """All pictures of one view (a room, or a close-up of it) from the scene's current camera."""

    def __init__(self, name, samples=16, exposure=1.0, fast_light=True, output=None, pixels=None, **look):
        """`pixels` = (width, height) renders a picture of that size instead of a screen (a sprite's frame,
        from a camera the recipe sets up itself)."""
        self.name = name
        self.pixels = pixels
        self.samples = int(os.environ.get("ART_SAMPLES", samples))
        self.look = dict(exposure=exposure, **look)
        self.fast_light = fast_light
        self.output = output or output_from_environment()
        self.pictures = {}
        self.boxes = {}
        self.base = None
        self.sky_open = False
        self.scratch = pathlib.Path(tempfile.mkdtemp(prefix="passes-"))

    # ---- rendering
    @property
    def size(self):
        if self.pixels:
            return tuple(int(round(side * self.output.scale)) for side in self.pixels)
        k = self.output.pixels_per_unit
        return int(round(view.CONTENT_WIDTH * k)), int(round(view.CONTENT_HEIGHT * k))

    def _settings(self, samples):
        scene = world.scene()
        render, cycles = scene.render, scene.cycles
        render.engine = "CYCLES"
        render.resolution_x, render.resolution_y = self.size
        render.resolution_percentage = 100
        render.use_persistent_data = True
        render.film_transparent = True
        render.threads_mode = "FIXED"
        render.threads = int(os.environ.get("ART_THREADS", "4"))
        cycles.samples = samples
        cycles.seed = 0
        cycles.use_denoising = cycles.use_adaptive_sampling = False
        cycles.caustics_reflective = cycles.caustics_refractive = False
        cycles.filter_width = 1.3
        cycles.max_bounces = cycles.transmission_bounces = 8
        cycles.diffuse_bounces, cycles.glossy_bounces = 2, 3
        cycles.transparent_max_bounces = 16
        cycles.sample_clamp_indirect = 3
        cycles.blur_glossy = 1
        if self.fast_light and scene.world:
            cycles.use_fast_gi = True
            cycles.ao_bounces_render = 1
            scene.world.light_settings.distance = 1
        layer = scene.view_layers[0]
        mist = scene.world.mist_settings
        mist.start, mist.depth, mist.falloff = 0, 2000, "LINEAR"
        for kind in ["normal", "mist", "emit", "environment"] + [
            f"{light}_{part}"
            for light in ("diffuse", "glossy", "transmission")
            for part in ("direct", "indirect", "color")
        ]:
            setattr(layer, "use_pass_" + kind, True)
        scene.use_nodes = True
        tree = scene.node_tree
        tree.nodes.clear()
        layers = tree.nodes.new("CompositorNodeRLayers")
        files = tree.nodes.new("CompositorNodeOutputFile")
        files.base_path = str(self.scratch)
        files.format.file_format = "OPEN_EXR"
        files.format.exr_codec = "NONE"
        files.file_slots.clear()
        for name in PASSES:
            tree.links.new(layers.outputs[name], files.file_slots.new(name))

    def _render(self, region=None, samples=None):
        """Render the whole frame or a pixel region (left, top, right, bottom) and read its passes back."""
        self._settings(samples or self.samples)
        render = world.scene().render
        width, height = self.size
        render.use_border = region is not None
        render.use_crop_to_border = False
        if region is not None:
            left, top, right, bottom = region
            render.border_min_x, render.border_max_x = left / width, right / width
            render.border_min_y, render.border_max_y = 1 - bottom / height, 1 - top / height
        bpy.ops.render.render()
        passes = {}
        for name in PASSES:
            path = self.scratch / f"{name}0001.exr"
            picture = bpy.data.images.load(str(path))
            pixels = np.empty(width * height * 4, "f")
            picture.pixels.foreach_get(pixels)
            passes[name] = np.nan_to_num(pixels.reshape(height, width, 4)[::-1, :, :3])
            bpy.data.images.remove(picture)
            path.unlink()
        return passes

    def _grade(self, light, passes):
        return post.grade(light, passes, **self.look)

    # ---- pictures
    def background(self, name, hide=()):
        """The full picture, with the state groups in `hide` left out; later patches stack on it.

        A `.png` name keeps the sky transparent (its alpha the model's coverage), so that the game's drifting
        clouds show behind the room; edges against the sky keep the model's own colour.
        """
        started = time.time()
        for group in hide:
            group.hide()
        passes = self._render()
        light = post.denoise(passes)
        self.base = Layer(light, passes, self._grade(light, passes))
        self.sky_open = name.endswith(".png")
        self.output.save(name, self.transparent_sky() if self.sky_open else self.base.picture)
        print(f"TIME {name} {time.time() - started:.0f}s", flush=True)
        return self.base

    def _warn_of_sky(self, name, rectangle):
        """An opaque patch over a transparent sky would paint a still sky over the game's drifting clouds."""
        if not self.sky_open:
            return
        left, top, right, bottom = rectangle.snapped(self.output.unit_step).pixels(
            self.output.pixels_per_unit
        )
        if (self.base.passes["Alpha"][top:bottom, left:right, 0] < 0.99).any():
            print(f"WARNING {self.name}: {name} covers open sky; make it a cut-out", flush=True)

    def transparent_sky(self, layer=None, picture=None):
        """The background (or `picture`, a changed copy of it) as RGBA with the sky cut away: where the model
        half covers a pixel its colour is taken back out of the sky's."""
        layer = layer or self.base
        picture = layer.picture if picture is None else picture
        alpha = np.clip(layer.passes["Alpha"][..., :1], 0, 1)
        sky = self._grade(layer.passes["Env"], layer.passes).astype("f")
        colour = picture.astype("f")
        edge = (alpha > 0.02) & (alpha < 0.98)
        unmixed = (colour - sky * (1 - alpha)) / np.maximum(alpha, 0.02)
        colour = np.where(edge, np.clip(unmixed, 0, 255), colour)
        return np.dstack([colour + 0.5, alpha * 255 + 0.5]).astype("u1")

    def sprite(self):
        """The whole frame as straight RGBA (8-bit), transparent where nothing is: a sprite's frame or a prop
        cut out from the frame it was posed in."""
        passes = self._render()
        light = post.denoise(passes)
        layer = Layer(light, passes, self._grade(light, passes))
        return self.transparent_sky(layer)

    def _state(self, show, hide, over, reach, objects):
        """Render a changed state of the frame around `objects` and grade it over the layer beneath."""
        over = over or self.base
        for group in hide:
            group.hide()
        for group in show:
            group.show()
        k = self.output.pixels_per_unit
        width, height = self.size
        things = Rectangle.around(*view.bounds(objects, hidden_too=True))
        region = Rectangle.around(*things, margin=reach)
        context = 40  # pixels of filter context around the region
        left, top, right, bottom = region.pixels(k)
        rendered = (
            max(0, left - context),
            max(0, top - context),
            min(width, right + context),
            min(height, bottom + context),
        )
        passes = self._render(rendered)
        x0, y0, x1, y1 = rendered
        light = over.light.copy()
        cropped = {name: value[y0:y1, x0:x1] for name, value in passes.items()}
        light[top:bottom, left:right] = post.denoise(cropped)[top - y0 : bottom - y0, left - x0 : right - x0]
        mixed = {name: over.passes[name].copy() for name in ("Mist", "Alpha", "Env")}
        for name in mixed:
            mixed[name][top:bottom, left:right] = passes[name][top:bottom, left:right]
        layer = Layer(light, {**over.passes, **mixed}, self._grade(light, {**over.passes, **mixed}))
        for group in show:
            group.hide()
        for group in hide:
            group.show()
        return layer, things, region, over

    def _changed(self, layer, over, region):
        """Where the new state differs visibly from the one beneath, within the region (a boolean mask,
        pixels)."""
        k = self.output.pixels_per_unit
        left, top, right, bottom = region.pixels(k)
        new, old = (
            ndimage.gaussian_filter(p[top:bottom, left:right].astype("f"), (1.5 * k, 1.5 * k, 0))
            for p in (layer.picture, over.picture)
        )
        difference = np.abs(new - old).max(2)  # blurred first, so that mere noise does not count as change
        changed = ndimage.binary_opening(difference > SEAM_LEVELS, iterations=2)
        if changed[0].any() or changed[-1].any() or changed[:, 0].any() or changed[:, -1].any():
            print(
                f"WARNING {self.name}: a change reaches the edge of its region; give it more reach",
                flush=True,
            )
        return changed, difference

    def patch(self, name, show=(), hide=(), over=None, reach=40, tight=False):
        """An opaque state patch (JPEG): the region that changes when `show` appear and `hide` vanish.

        It covers the change's shadow unless `tight`, which crops to the things themselves (item pictures,
        whose rectangle is their touch target). Returns the new state, for patches stacked on it.
        """
        started = time.time()
        objects = [made for group in [*show, *hide] for made in group]  # what appears and what vanishes
        layer, things, region, over = self._state(show, hide, over, reach, objects)
        changed, _ = self._changed(layer, over, region)
        rectangle = things if tight else self._bounding(changed, region).union(things)
        self._warn_of_sky(name, rectangle)
        self._keep(name, layer.picture, rectangle)
        print(f"TIME {name} {time.time() - started:.0f}s", flush=True)
        return layer

    def cutout(self, name, show, hide=(), over=None, reach=30):
        """A cut-out (PNG with alpha): the things in `show`, with their shadow as soft alpha, cropped
        tight."""
        started = time.time()
        objects = [made for group in show for made in group]
        layer, things, region, over = self._state(show, hide, over, reach, objects)
        _, difference = self._changed(layer, over, region)
        # Their outline is measured in the state they are shown in: `_state` has put the frame back as it was.
        for group in hide:
            group.hide()
        for group in show:
            group.show()
        try:
            shape = self.coverage(objects, region)
        finally:
            for group in show:
                group.hide()
            for group in hide:
                group.show()
        shadow = np.clip((difference - SEAM_LEVELS) / 10, 0, 1)
        alpha = np.maximum(shape, shadow)
        k = self.output.pixels_per_unit
        left, top, right, bottom = region.pixels(k)
        rgba = np.dstack([layer.picture[top:bottom, left:right], (alpha * 255 + 0.5).astype("u1")])
        full = np.zeros((*layer.picture.shape[:2], 4), "u1")
        full[top:bottom, left:right] = rgba
        rectangle = self._bounding(alpha > 1 / 255, region)
        self._keep(name, full, rectangle)
        print(f"TIME {name} {time.time() - started:.0f}s", flush=True)
        return layer

    def foreground(self, name, objects):
        """A foreground mask: the background's own pixels of `objects` with their coverage as alpha, for
        drawing over animations."""
        region = Rectangle.around(*view.bounds(objects), margin=2)
        shape = self.coverage(objects, region)
        k = self.output.pixels_per_unit
        left, top, right, bottom = region.pixels(k)
        full = np.zeros((*self.base.picture.shape[:2], 4), "u1")
        full[top:bottom, left:right] = np.dstack(
            [self.base.picture[top:bottom, left:right], (shape * 255 + 0.5).astype("u1")]
        )
        self._keep(name, full, self._bounding(shape > 1 / 255, region))

    def coverage(self, objects, region, samples=6):
        """How much of each pixel of the region the objects cover (0 to 1), everything else held out."""
        keep = set(id(made) for made in objects)
        others = [
            made
            for made in world.all_made()
            if made.type == "MESH" and id(made) not in keep and made.visible_camera
        ]
        for made in others:
            made.is_holdout = True
        try:
            passes = self._render(region.pixels(self.output.pixels_per_unit), samples)
        finally:
            for made in others:
                made.is_holdout = False
        left, top, right, bottom = region.pixels(self.output.pixels_per_unit)
        return np.clip(passes["Alpha"][top:bottom, left:right, 0], 0, 1)

    def _bounding(self, mask, region):
        """The content-unit rectangle around the true pixels of a region's mask."""
        k = self.output.pixels_per_unit
        rows, columns = np.nonzero(mask)
        if not len(rows):
            return Rectangle(region)
        return Rectangle.around(
            region[0] + columns.min() / k,
            region[1] + rows.min() / k,
            region[0] + (columns.max() + 1) / k,
            region[1] + (rows.max() + 1) / k,
        )

    def _keep(self, name, picture, rectangle):
        """Crop a full-frame picture to a rectangle grown to whole pixels, save it and record its place."""
        k = self.output.pixels_per_unit
        rectangle = rectangle.snapped(self.output.unit_step)
        left, top, right, bottom = rectangle.pixels(k)
        self.output.save(name, np.ascontiguousarray(picture[top:bottom, left:right]))
        self.pictures[name] = rectangle

    def shimmer(self, name, water, over=None, frames=4, strength=1.0, reach=0, region=None, seed=0):
        """The shimmer frames over still water (`name` with "{}" for the frame's number, 1 to `frames`):
        the picture beneath with sun glints and bright ripples moving across the surface of the `water`
        groups, each frame a step of one loop, fading into the picture at the patch's edges so it sits
        without a seam. `region` (left, top, right, bottom units) limits the patch to a part of the water.
        Returns the frames' rectangle."""
        over = over or self.base
        objects = [made for group in water for made in group]
        k = self.output.pixels_per_unit
        x0, y0, x1, y1 = region or view.bounds(objects)
        inside = max(x0, 0), max(y0, 0), min(x1, view.CONTENT_WIDTH), min(y1, view.CONTENT_HEIGHT)
        rectangle = Rectangle.around(*inside, margin=reach).snapped(self.output.unit_step)
        mask = self.coverage(objects, rectangle)
        # Only as large as the water seen within it.
        tight = self._bounding(mask > 0.02, rectangle).snapped(self.output.unit_step)
        x0, y0, _, _ = rectangle.pixels(k)
        left, top, right, bottom = tight.pixels(k)
        mask = mask[top - y0 : bottom - y0, left - x0 : right - x0]
        rectangle = tight
        beneath = over.picture[top:bottom, left:right].astype("f")
        height, width = mask.shape
        # Brighter where the water already shines (the sky's and the sun's reflections), glints moving on it.
        brightness = beneath.mean(2) / 255
        motion = sheets.looping_noise(frames, height // 2 + 1, width // 2 + 1, 1.1, seed)
        ripple = sheets.looping_noise(frames, height // 4 + 1, width // 4 + 1, 1.6, seed + 1)
        rows = np.linspace(0, 1, height)[:, None]
        sun = np.clip(brightness * 1.6 - 0.2, 0.15, 1)
        across = np.minimum(np.arange(width), width - 1 - np.arange(width)) / (6 * k)
        down = np.minimum(np.arange(height), height - 1 - np.arange(height)) / (6 * k)
        fade = np.clip(np.minimum(down[:, None], across[None, :]), 0, 1)
        made = []
        for number in range(frames):
            glint = ndimage.zoom(motion[number], 2, order=1)[:height, :width]
            glint = np.clip(glint - 1.6, 0, None) ** 1.5 * 0.9
            wave = ndimage.zoom(ripple[number], 4, order=1)[:height, :width]
            lift = (0.5 * glint * sun + 0.06 * wave * (0.5 + rows * 0.5)) * strength * mask * fade
            picture = beneath + (np.float32([255, 252, 240]) - beneath) * np.clip(lift, -0.3, 1)[..., None]
            frame_name = name.format(number + 1)
            self.output.save(frame_name, np.ascontiguousarray(np.clip(picture + 0.5, 0, 255).astype("u1")))
            self.pictures[frame_name] = rectangle
            made.append(frame_name)
        return rectangle

    def place(self, name, rectangle):
        """Record the place of a picture made some other way (an animation's frame box)."""
        self.pictures[name] = Rectangle(rectangle)

    def box(self, name, things, margin=0):
        """Record the screen box of a thing whose touch area follows the art: a group, or a rectangle."""
        if isinstance(things, tuple):
            self.boxes[name] = Rectangle.around(*things)
        else:
            self.boxes[name] = Rectangle.around(*view.bounds(things, hidden_too=True), margin=margin)

    def write_places(self):
        """The places file the game reads: images/places/<view>.json, in content units."""
        places.write(self.output.root, self.name, self.pictures, self.boxes)
        print(f"WROTE images/places/{self.name}.json", flush=True)
        shutil.rmtree(self.scratch, ignore_errors=True)


# ---- pictures placed by other rules than the places file, and cut-outs without shadow
def _centred(rectangle, centre):
    """The smallest rectangle centred on `centre` (units) that holds `rectangle`."""
    half_width = max(centre[0] - rectangle[0], rectangle[2] - centre[0]) + 1
    half_height = max(centre[1] - rectangle[1], rectangle[3] - centre[1]) + 1
    return (centre[0] - half_width, centre[1] - half_height, centre[0] + half_width, centre[1] + half_height)


def keep_centred(shoot, name, picture, rectangle, centre):
    """Save the part of a full-frame picture centred on `centre`, holding `rectangle`: for pictures the game
    places by their centre, not by the places file (the chair, the key, the handle, the bookcase and its
    books).
    """
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = _centred(rectangle, centre)
    half_width = int(np.ceil((right - left) / 2 * k))
    half_height = int(np.ceil((bottom - top) / 2 * k))
    x, y = int(round(centre[0] * k)), int(round(centre[1] * k))
    height, width = picture.shape[:2]
    crop = np.zeros((2 * half_height, 2 * half_width, picture.shape[2]), picture.dtype)
    x0, y0 = x - half_width, y - half_height
    sx0, sy0, sx1, sy1 = (
        max(0, x0),
        max(0, y0),
        min(width, x0 + 2 * half_width),
        min(height, y0 + 2 * half_height),
    )
    crop[sy0 - y0 : sy1 - y0, sx0 - x0 : sx1 - x0] = picture[sy0:sy1, sx0:sx1]
    shoot.output.save(name, crop)
    return (x0 / k, y0 / k, (x0 + 2 * half_width) / k, (y0 + 2 * half_height) / k)


def centred_patch(shoot, name, centre, show=(), hide=(), over=None, reach=20, hold=None):
    """An opaque patch centred on a fixed point, covering what changes; `hold` a rectangle it must hold
    too."""
    objects = [made for group in [*show, *hide] for made in group]
    layer, things, region, over = shoot._state(show, hide, over, reach, objects)
    changed, _ = shoot._changed(layer, over, region)
    rectangle = shoot._bounding(changed, region).union(things)
    if hold:
        rectangle = rectangle.union(Rectangle(hold))
    placed_at = keep_centred(shoot, name, layer.picture, rectangle, centre)
    return layer, placed_at


def centred_cutout(shoot, name, centre, show, hide=(), over=None, reach=30, solid=None, shadow=True):
    """A cut-out (PNG with alpha, its shadow as soft alpha) centred on a fixed point; `solid`, a rectangle
    (units) known to be wholly covered, such as the face of a carcass, is kept opaque whatever the samples
    say.
    """
    objects = [made for group in show for made in group]
    layer, things, region, over = shoot._state(show, hide, over, reach, objects)
    _, difference = shoot._changed(layer, over, region)
    for group in show:  # shown again while their coverage is measured: the state render has hidden them
        group.show()
    shape = shoot.coverage(objects, region)
    for group in show:
        group.hide()
    # `shadow` False keeps only the things themselves: a picture the game turns must not carry what lies round
    # it
    cast = np.clip((difference - 4) / 10, 0, 1) if shadow else 0
    alpha = np.maximum(shape, cast)
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = region.pixels(k)
    if solid is not None:
        x0, y0, x1, y1 = (int(round(v * k)) for v in solid)
        alpha[max(0, y0 - top) : max(0, y1 - top), max(0, x0 - left) : max(0, x1 - left)] = 1
    full = np.zeros((*layer.picture.shape[:2], 4), "u1")
    full[top:bottom, left:right] = np.dstack(
        [layer.picture[top:bottom, left:right], (alpha * 255 + 0.5).astype("u1")]
    )
    rectangle = shoot._bounding(alpha > 1 / 255, region)
    placed_at = keep_centred(shoot, name, full, rectangle, centre)
    return layer, placed_at


def regional_base(shoot, region, hide=()):
    """Render only `region` (units) of the frame as the layer later cut-outs stack on, saving no picture:
    for a shoot drawn larger than the room, whose full frame would cost far more than its few pictures."""
    for group in hide:
        group.hide()
    k = shoot.output.pixels_per_unit
    width, height = shoot.size
    left, top, right, bottom = Rectangle.around(*region).pixels(k)
    passes = shoot._render(
        (max(0, left - 40), max(0, top - 40), min(width, right + 40), min(height, bottom + 40))
    )
    light_pass = post.denoise(passes)
    shoot.base = Layer(light_pass, passes, shoot._grade(light_pass, passes))
    return shoot.base


def clean_cutout(shoot, name, show, hide=(), over=None, reach=30, offset=(0, 0)):
    """A cut-out whose alpha is the things' own shape only, with no shadow; placed `offset` units from where
    it was rendered (a picture the game moves into place). Leaves the model as it found it."""
    objects = [made for group in show for made in group]
    layer, things, region, over = shoot._state(show, hide, over, reach, objects)
    # The state render puts everything back as it was; the shape is measured with the things shown again.
    for group in show:
        group.show()
    for group in hide:
        group.hide()
    shape = shoot.coverage(objects, region)
    for group in show:
        group.hide()
    for group in hide:
        group.show()
    k = shoot.output.pixels_per_unit
    left, top, right, bottom = region.pixels(k)
    full = np.zeros((*layer.picture.shape[:2], 4), "u1")
    full[top:bottom, left:right] = np.dstack(
        [layer.picture[top:bottom, left:right], (shape * 255 + 0.5).astype("u1")]
    )
    rectangle = shoot._bounding(shape > 1 / 255, region).snapped(shoot.output.unit_step)
    x0, y0, x1, y1 = rectangle.pixels(k)
    shoot.output.save(name, np.ascontiguousarray(full[y0:y1, x0:x1]))
    dx, dy = offset
    shoot.pictures[name] = Rectangle(
        (rectangle[0] + dx, rectangle[1] + dy, rectangle[2] + dx, rectangle[3] + dy)
    )
    return layer


def full_frame(shoot, name):
    """Widen a saved cut-out to the whole screen with clear margins: a picture the game centres on the
    screen."""
    k = shoot.output.pixels_per_unit
    x0, y0, _, _ = shoot.pictures[name]
    picture = np.asarray(Image.open(shoot.output.path(name)).convert("RGBA"))
    width, height = shoot.size
    canvas = np.zeros((height, width, 4), "u1")
    left, top = int(round(x0 * k)), int(round(y0 * k))
    canvas[top : top + picture.shape[0], left : left + picture.shape[1]] = picture
    shoot.output.save(name, canvas)
    shoot.pictures[name] = Rectangle((0, 0, 1024, 768))


def crop_above(shoot, name, bottom):
    """Cut a saved JPEG patch off at `bottom` (content units), so that it does not cover a picture drawn
    beneath."""
    x0, y0, x1, y1 = shoot.pictures[name]
    if y1 <= bottom:
        return
    k = shoot.output.pixels_per_unit
    bottom = max(y0 + 2, bottom // 2 * 2)
    picture = np.asarray(Image.open(shoot.output.path(name)).convert("RGB"))
    shoot.output.save(name, np.ascontiguousarray(picture[: int(round((bottom - y0) * k))]))
    shoot.pictures[name] = Rectangle((x0, y0, x1, bottom))


# The camera photo viewer's glass, in content units: a clue's photo fills it.
PHOTO_GLASS = (464, 340)


def clue_photos(shoot, photo, glass=PHOTO_GLASS):
    """Save a clue close-up's background as its camera photos: full size as the viewfinder's picture, and
    cut to the glass's shape from its middle and brought to the glass's size as the photo viewer's."""
    clue = Image.fromarray(shoot.base.picture)
    shoot.output.save(f"images/camera/viewfinder/{photo}.jpg", np.asarray(clue))
    k = shoot.output.pixels_per_unit
    size = (int(round(glass[0] * k)), int(round(glass[1] * k)))
    width, height = clue.size
    crop_height = int(width * glass[1] / glass[0])
    top = (height - crop_height) // 2
    picture = clue.crop((0, top, width, top + crop_height)).resize(size, Image.LANCZOS)
    shoot.output.save(f"images/camera/slideshow/{photo}.jpg", np.asarray(picture))
