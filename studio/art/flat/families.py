"""Every picture the kit draws, by its name under images/, gathered from the family scripts."""

import backdrops
import buttons
import camera
import emblems
import hud

PICTURES = {}
for family in (hud, buttons, camera, emblems, backdrops):
    for name, function in family.PICTURES.items():
        if name in PICTURES:
            raise ValueError(f"{name} is drawn twice")
        PICTURES[name] = function
