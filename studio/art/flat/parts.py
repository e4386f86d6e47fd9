"""Pieces the interface's pictures share: glyph paths and the brass-rimmed leather medallion,
the brass plaque and the leather tab that most buttons are made of."""

import math

import numpy as np

import kit

# --- glyphs: each returns a path maker in picture units, centred at (x, y), `size` across ----


def glyph_arrow_back(x, y, size):
    """A bold arrow curving back to the left: leave this screen."""
    s = size / 100

    def draw(context):
        context.move_to(x - 46 * s, y - 8 * s)
        context.line_to(x - 8 * s, y - 40 * s)
        context.line_to(x - 8 * s, y - 22 * s)
        context.curve_to(x + 30 * s, y - 22 * s, x + 48 * s, y + 2 * s, x + 44 * s, y + 40 * s)
        context.curve_to(x + 34 * s, y + 14 * s, x + 18 * s, y + 6 * s, x - 8 * s, y + 6 * s)
        context.line_to(x - 8 * s, y + 24 * s)
        context.close_path()

    return draw


def glyph_cross(x, y, size):
    """A saltire: close."""
    s = size / 100

    def draw(context):
        for turn in (45, -45):
            angle = math.radians(turn)
            cos, sin = math.cos(angle), math.sin(angle)
            half_length, half_width = 42 * s, 10 * s
            corners = [
                (-half_length, -half_width),
                (half_length, -half_width),
                (half_length, half_width),
                (-half_length, half_width),
            ]
            points = [(x + px * cos - py * sin, y + px * sin + py * cos) for px, py in corners]
            context.move_to(*points[0])
            for point in points[1:]:
                context.line_to(*point)
            context.close_path()

    return draw


def glyph_circle_arrow(x, y, size):
    """A nearly closed ring with an arrowhead: start again."""
    s = size / 100
    outer, inner = 40 * s, 24 * s
    start, end = math.radians(-60), math.radians(215)

    def draw(context):
        context.new_sub_path()
        context.arc(x, y, outer, start, end)
        context.arc_negative(x, y, inner, end, start)
        context.close_path()
        # the arrowhead at the ring's start, pointing along the turn
        middle = (outer + inner) / 2
        tip_angle = start - math.radians(38)
        base_x, base_y = x + middle * math.cos(start), y + middle * math.sin(start)
        normal_x, normal_y = math.cos(start), math.sin(start)
        context.move_to(base_x + normal_x * 20 * s, base_y + normal_y * 20 * s)
        context.line_to(base_x - normal_x * 20 * s, base_y - normal_y * 20 * s)
        context.line_to(x + middle * math.cos(tip_angle), y + middle * math.sin(tip_angle))
        context.close_path()

    return draw


def glyph_gear(x, y, size, teeth=8):
    """A cog with a hole: the menu."""
    s = size / 100
    outer, root, hole = 46 * s, 35 * s, 14 * s

    def draw(context):
        points = []
        for index in range(teeth * 4):
            angle = 2 * math.pi * index / (teeth * 4) + math.pi / (teeth * 4)
            radius = outer if index % 4 in (1, 2) else root
            points.append((x + radius * math.cos(angle), y + radius * math.sin(angle)))
        context.move_to(*points[0])
        for point in points[1:]:
            context.line_to(*point)
        context.close_path()
        context.new_sub_path()
        context.arc_negative(x, y, hole, 2 * math.pi, 0)
        context.close_path()

    return draw


def glyph_question(x, y, size):
    """A question mark built from a hook and a dot: a hint."""
    s = size / 100

    def hook(context):
        context.arc(x, y - 16 * s, 22 * s, math.radians(195), math.radians(40))
        context.curve_to(x + 14 * s, y + 4 * s, x, y + 6 * s, x, y + 18 * s)

    def dot(context):
        context.arc(x, y + 38 * s, 8.5 * s, 0, 2 * math.pi)

    return hook, dot, 15 * s


def glyph_play(x, y, size):
    s = size / 100
    return kit.polygon([(x - 26 * s, y - 32 * s), (x + 36 * s, y), (x - 26 * s, y + 32 * s)])


def glyph_plus(x, y, size):
    s = size / 100
    w, h = 13 * s, 42 * s
    return kit.polygon(
        [
            (x - w, y - h),
            (x + w, y - h),
            (x + w, y - w),
            (x + h, y - w),
            (x + h, y + w),
            (x + w, y + w),
            (x + w, y + h),
            (x - w, y + h),
            (x - w, y + w),
            (x - h, y + w),
            (x - h, y - w),
            (x - w, y - w),
        ]
    )


def glyph_chevron(x, y, size, direction):
    """A page arrow; `direction` -1 points left, 1 right."""
    s = size / 100 * direction
    return kit.polygon(
        [(x - 22 * s, y - 44 * abs(s)), (x + 34 * s, y), (x - 22 * s, y + 44 * abs(s)), (x - 8 * s, y)]
    )


# --- pieces ----------------------------------------------------------------------------------


def medallion(picture, x, y, radius, seed, leather=kit.LEATHER_BROWN, rim=0.2, stitch=True, shadow=0.55):
    """A brass ring round a stitched leather disc, with its drop shadow. Returns the mask of the
    leather face, where the glyph goes."""
    disc = picture.shape(kit.circle(x, y, radius))
    picture.shadow(disc, offset=(radius * 0.05, radius * 0.1), softness=radius * 0.1, opacity=shadow)
    ring = kit.bevel(kit.brass(*picture.field(), seed=seed), disc, radius * 0.22, 7, 0.7, 24)
    picture.paint(ring, disc)
    face_radius = radius * (1 - rim)
    face = picture.shape(kit.circle(x, y, face_radius))
    # the leather sits below the ring: a shaded hollow, then the leather's own soft dome
    hide = kit.leather(*picture.field(), colour=leather, seed=seed + 7)
    hide = (
        hide
        * kit.sheen(
            *picture.field(), 0.35, ((x - radius * 0.35) / picture.width, (y - radius * 0.4) / picture.height)
        )[..., None]
    )
    picture.paint(kit.bevel(hide, face, face_radius * 0.5, 2.0, 0.08, 8), face)
    picture.darken(kit.inner_shadow(face, radius * 0.12), 0.7)
    if stitch:
        picture.stitches(
            kit.circle(x, y, face_radius - radius * 0.09),
            line_width=max(radius * 0.035, 0.9),
            length=radius * 0.11,
            gap=radius * 0.075,
        )
    return face


def brass_glyph(picture, mask, seed, depth=3.0, shadow=0.6, colour=kit.BRASS):
    """A raised, polished brass glyph."""
    metal = kit.brass(*picture.field(), seed=seed, colour=colour, tarnish=0.25)
    picture.emboss(mask, metal, depth=depth, strength=7, shine=0.75, shadow=shadow, hardness=26)


def stroked_glyph(picture, hook, dot, line_width):
    """The mask of a glyph made of a stroked hook and a filled dot."""
    return np.maximum(picture.stroke(hook, line_width, cap=0), picture.shape(dot))


def plaque(picture, x, y, width, height, seed, radius=10, rivets=True, colour=kit.BRASS, shadow=0.55):
    """A brass plaque with bevelled edges, a fine inner rule and corner rivets; returns its mask."""
    left, top = x - width / 2, y - height / 2
    mask = picture.shape(kit.rounded_rectangle(left, top, width, height, radius))
    picture.shadow(mask, offset=(2, 4), softness=5, opacity=shadow)
    metal = kit.brass(*picture.field(), seed=seed, colour=colour, tarnish=0.45)
    metal = metal * kit.sheen(*picture.field(), 0.25, (0.3, 0.2))[..., None]
    picture.paint(kit.bevel(metal, mask, min(height, width) * 0.16, 6, 0.55, 18, profile="flat"), mask)
    inset = 8
    rule = picture.stroke(
        kit.rounded_rectangle(
            left + inset, top + inset, width - 2 * inset, height - 2 * inset, max(radius - inset / 2, 2)
        ),
        1.3,
    )
    picture.engrave(rule, depth=1.2, amount=0.5)
    if rivets:
        for rx in (left + inset + 2, left + width - inset - 2):
            for ry in (top + inset + 2, top + height - inset - 2):
                if height > 60:
                    picture.rivet(rx, ry, 3.2, seed=seed + 3)
    return mask


def leather_tab(picture, draw, seed, colour=kit.LEATHER_BROWN, stitch=None, shadow=0.6):
    """A piece of leather cut to the path `draw`, stitched along the path `stitch` if given;
    returns its mask."""
    mask = picture.shape(draw)
    picture.shadow(mask, offset=(2, 5), softness=6, opacity=shadow)
    hide = kit.leather(*picture.field(), colour=colour, seed=seed)
    hide = hide * kit.sheen(*picture.field(), 0.3, (0.3, 0.25))[..., None]
    picture.paint(kit.bevel(hide, mask, 8, 3.0, 0.1, 10), mask)
    if stitch:
        picture.stitches(stitch)
    return mask
