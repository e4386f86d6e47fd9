"""The temple's front door, close up: the bronze panel of its right leaf with six sunk sockets in two rows,
and the six brass discs that lie in them. Drawn flat and lit from straight in front, so that no shading
tells how a disc stands.

What tells the player each disc's place and turn is the pattern `temple_door` draws, running from the panel
into the discs.
"""

from kit.output import Shoot
from kit.props import temple_door
from kit.recipe import job

# Fixed by the game, in content units: the six slots, disc n's own slot n.
SLOTS = temple_door.DOOR_SLOTS
DISC = temple_door.DISC_PIXELS_UNITS


@job
def door():
    """The door's face, its six discs upright and the selection glow."""
    shoot = Shoot("acr_temple_outside_door_puzzle")
    k = shoot.output.pixels_per_unit
    shoot.output.save(
        "images/scenes/scene_acr_temple_outside_door_puzzle.jpg", temple_door.srgb(temple_door.door_face(k))
    )
    pixels = int(round(DISC * k))
    for number in SLOTS:
        shoot.output.save(
            f"images/puzzles/acr_temple_outside_door/{number}.png", temple_door.door_disc(number, pixels)
        )
    glow = int(round(DISC * 1.2 * k))
    shoot.output.save("images/puzzles/acr_temple_outside_door/tile_glow.png", temple_door.glow(glow))
    shoot.write_places()
