"""Stack a view's pictures over its background at their places, to look at a game state as the player will see
it.

    composite.py [--preview] VIEW [PICTURE ...] [--out FILE]

VIEW is a places file's name (house_study); each PICTURE is a name, or part of one, from its places
file, stacked in the order given; an animation sheet shows its first frame. Writes .preview/states/.
"""

import argparse
import json
import pathlib

import numpy as np
from PIL import Image

ART = pathlib.Path(__file__).resolve().parent
ROOT = ART.parent.parent


def compose(assets, view, names):
    """The background of `view` with the named pictures drawn over it at their places, as an RGB array."""
    places = json.loads((assets / "images" / "places" / f"{view}.json").read_text())["pictures"]
    background = Image.open(assets / "images" / "scenes" / f"scene_{view}.jpg").convert("RGBA")
    per_unit = background.width / 1024
    for wanted in names:
        name = next((n for n in places if wanted in n), None)
        if name is None:
            raise SystemExit(f"composite: {view} has no picture like {wanted!r}: {', '.join(places)}")
        place = places[name]
        picture = Image.open(assets / name).convert("RGBA")
        width, height = round(place["width"] * per_unit), round(place["height"] * per_unit)
        if picture.width > width * 1.5:  # an animation sheet: its first frame
            picture = picture.crop((0, 0, width, height))
        picture = picture.resize((width, height))
        background.alpha_composite(picture, (round(place["x"] * per_unit), round(place["y"] * per_unit)))
    return np.asarray(background.convert("RGB"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("view")
    parser.add_argument("pictures", nargs="*")
    parser.add_argument("--preview", action="store_true")
    parser.add_argument("--out")
    options = parser.parse_args()
    assets = ROOT / ".preview" / "assets" if options.preview else ROOT / "assets"
    out = pathlib.Path(
        options.out
        or ROOT / ".preview" / "states" / f"{options.view}-{'-'.join(options.pictures) or 'empty'}.png"
    )
    out.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(compose(assets, options.view, options.pictures)).save(out)
    print(out)


if __name__ == "__main__":
    main()
