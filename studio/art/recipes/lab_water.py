"""The sea behind the lab's underwater rooms: the picture the game draws first in each of them, seen through
their portholes and windows, with the game's fish swimming across it in front.

Drawn in numpy (no model): bright towards the surface, shafts of light, the caustic net of the ripples above,
drifting motes, and rock and weed dim at the foot, so a window low in a wall shows the sea floor and one high
up the light.
"""

from kit.output import output_from_environment
from kit.props import lab
from kit.recipe import job

UNITS = (1024, 768)  # the whole content area: the game draws it at the centre


@job
def water():
    output = output_from_environment()
    k = output.pixels_per_unit
    width, height = (int(round(side * k)) for side in UNITS)
    output.save("images/objects/obj_lab_water_bg.jpg", lab.water_background(width, height))
