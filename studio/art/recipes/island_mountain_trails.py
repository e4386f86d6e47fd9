"""The two mountain trails: a gravel path over the bare, grassy saddle of the mountain, the sea far below,
open sky above. On each stands a trail sculpture, a block of grey stone whose round face carries the two dials
(the game draws them over it from the puzzle's saved angles) and, carved beside them, the trail's numeral:
I on trail 1, II on trail 2, as the telescope shows them. A dead tree on each gives the perched birds their
branch.

Trail 1 lies just above the gate: its path falls away towards the viewer, down to the gate, and runs on to
the right over the ridge. Trail 2 runs from left to right, down towards the island house at the right.
"""

from types import SimpleNamespace

import numpy as np

from kit.lights import light, sky
from kit.output import Shoot
from kit.props import mountain
from kit.recipe import job
from kit.shapes import ball, box, grid, sheet, tube
from kit.view import at, camera

LOOK = dict(exposure=0.6, haze=((0.5, 0.64, 0.82), 2600), bloom=0.06)
SEA_LEVEL = -120.0
SCULPTURE_DEPTH = 4.0
MINIATURE_SCALE = 0.4  # the trail draws the puzzle's dials at this scale over the face
FACE_HALF = (470, 400)  # the face picture's half size in close-up units round the dials' centre
TRAILS = {
    1: SimpleNamespace(sculpture=(208, 282), birds=[(772, 148), (897, 199), (795, 186)], path="down", seed=1),
    2: SimpleNamespace(
        sculpture=(565, 243), birds=[(290, 115), (365, 147), (465, 181)], path="across", seed=2
    ),
}


def materials():
    return SimpleNamespace(
        grass=surface_of(
            [(0.03, 0.06, 0.012), (0.07, 0.11, 0.025), (0.05, 0.08, 0.02), (0.1, 0.12, 0.04)],
            0.95,
            0.15,
            6,
            world=True,
        ),  # fmt: skip
        rock=surface_of([(0.08, 0.075, 0.065), (0.2, 0.19, 0.17), (0.13, 0.12, 0.1)], 0.9, 1.5, 6, bump=0.04),
        gravel=surface_of(
            [(0.2, 0.17, 0.12), (0.36, 0.31, 0.24), (0.27, 0.23, 0.17)], 0.95, 0.08, 6, bump=0.01
        ),
        leaves=surface_of(
            [(0.015, 0.04, 0.01), (0.05, 0.1, 0.02), (0.03, 0.07, 0.015)], 0.9, 0.05, 5, bump=0.05
        ),
        wood=surface_of([(0.12, 0.1, 0.08), (0.25, 0.22, 0.18)], 0.9, 3, 4, bump=0.02),
        sea=surface_of([(0.004, 0.03, 0.075), (0.01, 0.06, 0.12)], 0.2, 0.01, 4, specular=0.35, world=True),
        flower=surface_of((0.5, 0.35, 0.03), 0.6, 1, 1),
    )


def surface_of(colours, roughness, scale, detail, bump=0, specular=0.5, world=False):
    from kit.materials import surface

    return surface(colours, roughness, scale, detail, bump=bump, specular=specular, world_space=world)


def height(x, y, trail):
    """The saddle: the ground rising in rough folds to either side of the path, the far side falling away to
    the sea."""
    folds = 0.35 * np.sin(x * 0.9 + trail) * np.cos(y * 0.7) + 0.2 * np.sin(x * 2.3 + y * 1.7)
    sides = 0.05 * np.abs(x) ** 1.3
    drop = -60 * (1 - np.exp(-np.maximum(y - 30, 0) / 40)) - 0.02 * np.maximum(y - 14, 0) ** 2
    return np.maximum(folds + sides + drop, SEA_LEVEL - 2)


def build(trail):
    spot = TRAILS[trail]
    camera((0, 0, 1.6), turn=0, focal=760, horizon=215)
    sky([(0.62, 0.74, 0.9), (0.3, 0.5, 0.85)])
    made = materials()
    rng = np.random.default_rng(spot.seed)

    # The ground, fine near the viewer and coarse far off, and the sea below.
    angles = np.linspace(-1.25, 1.25, 240)
    distances = 1.2 * (500 ** np.linspace(0, 1, 220))
    ys = distances[:, None] + 0 * angles
    xs = angles * ys
    grid(np.dstack([xs, ys, height(xs, ys, trail)]), made.grass, smooth_angle=180)
    box(-6000, 6000, 0, 9000, SEA_LEVEL - 1, SEA_LEVEL, made.sea, bevel=0)

    # The gravel path: down towards the viewer on trail 1, across from left to right on trail 2.
    if spot.path == "down":
        course = [(0.2, 1.5), (0.5, 4), (1.6, 7), (3.5, 9.5), (7, 12), (12, 13)]
    else:
        course = [(-9, 7), (-4, 6.2), (0, 5.8), (4, 6.4), (9, 8)]
    points = []
    for (x0, y0), (x1, y1) in zip(course, course[1:]):
        for t in np.linspace(0, 1, 16, endpoint=False):
            points.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
    points.append(course[-1])
    points = np.array(points)
    along = np.gradient(points, axis=0)
    across = np.stack([-along[:, 1], along[:, 0]], 1) / np.linalg.norm(along, axis=1)[:, None]
    rows = []
    for (px, py), (nx, ny) in zip(points, across):
        width = 0.75 + 0.03 * py
        row = []
        for offset in np.linspace(-1, 1, 9):
            qx, qy = px + nx * width * offset, py + ny * width * offset
            row.append((qx, qy, height(qx, qy, trail) + 0.04 - 0.02 * offset**2))
        rows.append(row)
    grid(np.array(rows), made.gravel, smooth_angle=180)
    # Stones along the path's edges.
    for (px, py), (nx, ny) in zip(points[::2], across[::2]):
        for side in (-1, 1):
            if rng.uniform() < 0.6:
                width = 0.8 + 0.03 * py
                qx, qy = px + nx * width * side, py + ny * width * side
                size = rng.uniform(0.08, 0.2) * (1 + py / 25)
                ball((qx, qy, height(qx, qy, trail)), (size, size * 0.8, size * 0.5), made.rock)

    # Rocks and shrubs over the slopes, kept off the path and the sculpture.
    face = at(*spot.sculpture, y=SCULPTURE_DEPTH)
    for _ in range(420):
        py = 4 + 60 * rng.uniform() ** 2
        px = rng.uniform(-1.1, 1.1) * py
        near_path = min(np.hypot(px - cx, py - cy) for cx, cy in course) < 1.4 + 0.05 * py
        if near_path or np.hypot(px - face.x, py - face.y) < 2:
            continue
        z = height(px, py, trail)
        if rng.uniform() < 0.45:
            size = rng.uniform(0.15, 0.6) * (1 + py / 30)
            ball((px, py, z - size * 0.2), (size, size * 0.8, size * 0.5), made.rock)
        else:
            size = rng.uniform(0.12, 0.35) * (1 + py / 40)
            for _ in range(12):
                lx, ly, lz = rng.normal(0, size * 0.45, 3)
                leaf = size * rng.uniform(0.25, 0.4)
                ball(
                    (px + lx, py + ly, z + size * 0.4 + abs(lz) * 0.7), (leaf, leaf, leaf * 0.8), made.leaves
                )
            if rng.uniform() < 0.3:
                ball((px, py - size * 0.4, z + size * 1.1), (0.03,) * 3, made.flower)

    # The sculpture: a block of grey stone whose face is the close-up's own frame, drawn small.
    k = 1024 / (2 * FACE_HALF[0])
    x, y = mountain.grid(2 * FACE_HALF[0], 2 * FACE_HALF[1], k, FACE_HALF)
    picture = np.clip(mountain.trail_face(x, y, trail, k=k), 0, 1)[::-1]
    metres = MINIATURE_SCALE * SCULPTURE_DEPTH / 760  # metres per close-up unit
    half_w, half_h = FACE_HALF[0] * metres, FACE_HALF[1] * metres
    from kit.materials import surface

    ground = height(face.x, face.y, trail)
    box(face.x - half_w - 0.05, face.x + half_w + 0.05, face.y, face.y + 0.7, ground - 0.4,
        face.z + half_h + 0.06, made.rock, bevel=0.04)  # fmt: skip
    sheet(face.x - half_w, face.x + half_w, face.z - half_h, face.z + half_h, face.y - 0.004,
          surface(picture=picture, roughness=0.9))  # fmt: skip

    # The dead tree whose branches the birds perch on.
    perches = [at(bx, by + 9, y=9.0) for bx, by in spot.birds]
    root = perches[0].copy()
    root.x += 2.2 if trail == 1 else -2.6
    root.z = height(root.x, root.y, trail) - 0.2
    trunk_top = (root.x, root.y, perches[0].z - 0.9)
    tube([root, trunk_top], [0.2, 0.12], made.wood, 0, 10)
    for perch in perches:
        tube([trunk_top, (perch.x, perch.y, perch.z - 0.05)], [0.08, 0.03], made.wood, 1, 8)
        tube(
            [(perch.x - 0.35, perch.y, perch.z - 0.08), (perch.x + 0.35, perch.y, perch.z)],
            0.035,
            made.wood,
            0,
            6,
        )

    light((-30, -40, 60), 4.2, (1, 0.95, 0.85), 0.02, (0, 0, 0), kind="SUN")
    return SimpleNamespace()


def shoot_trail(trail):
    build(trail)
    shoot = Shoot(f"island_mountain_trail_{trail}", samples=16, **LOOK)
    name = f"images/scenes/scene_island_mountain_trail_{trail}.png"
    base = shoot.background(name)
    alpha = np.clip(base.passes["Alpha"][..., 0], 0, 1)
    shoot.output.save(name, np.dstack([base.picture, (alpha * 255 + 0.5).astype("u1")]))
    shoot.write_places()


@job
def trail_1():
    """Trail 1, above the gate."""
    shoot_trail(1)


@job
def trail_2():
    """Trail 2, over the ridge towards the island house."""
    shoot_trail(2)
