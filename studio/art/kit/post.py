"""From render passes to a finished picture: filter the noisy light passes, then grade like a film camera.

Only light is filtered; each light pass is multiplied back by its sharp colour pass afterwards, so
wallpaper, grain and book titles stay crisp at 8 to 16 samples. Pure numpy, so it runs outside Blender too.
"""

import ctypes
import pathlib
import subprocess

import numpy as np
from scipy import ndimage

ART = pathlib.Path(__file__).resolve().parent.parent
FILTER_SOURCE = ART / "kit" / "atrous.c"
FILTER_LIBRARY = ART / "cache" / "atrous.so"
LUMINANCE = np.float32([0.3, 0.55, 0.15])

# Light passes, the colour pass they are multiplied by, and the filter's strength:
# (rounds, luminance sigma, normal weight, albedo weight). Indirect light is smooth, so it is filtered
# hardest.
LIGHT_PASSES = (
    (("DiffDir",), "DiffCol", (5, 3.2, 30, 8)),
    (("DiffInd",), "DiffCol", (5, 11, 10, 4)),
    (("GlossDir", "GlossInd"), "GlossCol", (4, 2.8, 45, 20)),
    (("TransDir", "TransInd"), "TransCol", (2, 2, 20, 20)),
)


def _library():
    if not FILTER_LIBRARY.exists() or FILTER_LIBRARY.stat().st_mtime < FILTER_SOURCE.stat().st_mtime:
        FILTER_LIBRARY.parent.mkdir(parents=True, exist_ok=True)
        flags = ["-O3", "-ffast-math", "-march=native", "-shared", "-fPIC"]
        subprocess.run(["cc", *flags, str(FILTER_SOURCE), "-o", str(FILTER_LIBRARY), "-lm"], check=True)
    return ctypes.CDLL(str(FILTER_LIBRARY))


def _pointer(array):
    return ctypes.c_void_p(array.ctypes.data)


def filter_light(light, guide, rounds, luminance_sigma, normal_weight, albedo_weight):
    """Smooth one light pass (H by W by 3) guided by `guide` (normal, depth, albedo; H by W by 7)."""
    library = _library()
    brightness = light @ LUMINANCE
    # Clamp lone fireflies to their neighbourhood before they smear into blotches.
    ceiling = ndimage.rank_filter(brightness, -2, 3) * 1.3 + 0.01
    light = light * np.minimum(1, ceiling / (brightness + 1e-6))[..., None]
    brightness = light @ LUMINANCE
    variance = ndimage.gaussian_filter((brightness - ndimage.uniform_filter(brightness, 3)) ** 2, 1.6)
    current = np.ascontiguousarray(np.dstack([light, variance]), "f")
    spare = current.copy()
    height, width = brightness.shape
    strengths = [ctypes.c_float(v) for v in (luminance_sigma, normal_weight, albedo_weight)]
    for level in range(rounds):
        library.filter_step(
            _pointer(current), _pointer(spare), _pointer(guide), width, height, 1 << level, *strengths
        )
        current, spare = spare, current
    return current[..., :3]


def denoise(passes):
    """The clean linear picture from a dict of passes (each H by W by 3)."""
    guide = np.dstack([passes["Normal"], passes["Mist"][..., 0] + 1e-4, np.sqrt(passes["DiffCol"])])
    guide = np.ascontiguousarray(guide, "f")
    picture = passes["Emit"] + passes["Env"]
    for light_names, colour_name, strength in LIGHT_PASSES:
        if passes[colour_name].any():
            light = sum(passes[name] for name in light_names)
            picture = picture + filter_light(light, guide, *strength) * passes[colour_name]
    return picture


def grade(picture, passes, exposure=1.0, haze=None, bloom=0.1, vignette=0.2):
    """Linear picture to 8-bit sRGB: optional haze, exposure, bloom, vignette, a touch of desaturation, filmic
    curve.

    `haze` = (colour, distance in metres) fades far things into air; `vignette` darkens the corners (none
    for sprites).
    """
    if haze:
        coverage = passes["Alpha"][..., :1]
        far = np.clip((passes["Mist"][..., :1] - 1 + coverage) / np.maximum(coverage, 1e-3), 0, 1)
        amount = (1 - np.exp(-far * 2000 / haze[1])) * 0.8
        picture = picture + (np.float32(haze[0]) * coverage - (picture - passes["Env"])) * amount
    picture = picture * exposure
    height, width, _ = picture.shape
    quarter = np.minimum(picture, 12)[: height // 4 * 4, : width // 4 * 4]
    quarter = quarter.reshape(height // 4, 4, width // 4, 4, 3).mean((1, 3))
    quarter = np.maximum(quarter - 0.35, 0)
    glow = sum(ndimage.gaussian_filter(quarter, (r * width / 1536, r * width / 1536, 0)) for r in (2, 7, 22))
    glow = ndimage.uniform_filter(glow.repeat(4, 0).repeat(4, 1), (4, 4, 0))
    padded = np.zeros_like(picture)
    padded[: glow.shape[0], : glow.shape[1]] = glow
    picture = picture + bloom * padded
    y, x = np.ogrid[-1 : 1 : height * 1j, -1 : 1 : width * 1j]
    picture = picture * (1 - vignette * (x * x + y * y))[..., None].astype("f")
    picture = np.maximum(picture, 0)
    picture = picture * 0.93 + 0.07 * (picture @ LUMINANCE)[..., None]
    picture = picture * (2.51 * picture + 0.12) / (picture * (2.43 * picture + 0.75) + 0.2)
    lifted = np.clip(picture + np.float32([0.001, 0.0012, 0.002]), 0, 1)
    return (lifted ** (1 / 2.2) * 255 + 0.5).astype("u1")
