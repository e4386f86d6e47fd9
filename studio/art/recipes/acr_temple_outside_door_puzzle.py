"""The temple's front door, close up: the cast bronze plate of its right leaf with six moulded sockets in
two rows, and the six brass discs that lie in them, all cast and carved in numbers (`temple_door_cast`). The
door takes the temple front's low sun and torchlight; the discs turn, so they are lit from the front and no
shading tells how one stands.

What tells the player each disc's place and turn is the gilt pattern running from the plate into the discs:
the emblem carved over or under each socket, and the bands that the right disc's lugs carry on upright.
"""

from kit.output import Shoot
from kit.props import temple_door, temple_door_cast
from kit.recipe import job

# Fixed by the game, in content units: the six slots, disc n's own slot n.
SLOTS = temple_door_cast.DOOR_SLOTS
DISC = temple_door_cast.DISC_UNITS


@job
def door():
    """The door's face, its six discs upright and the selection glow."""
    shoot = Shoot("acr_temple_outside_door_puzzle")
    k = shoot.output.pixels_per_unit
    shoot.output.save(
        "images/scenes/scene_acr_temple_outside_door_puzzle.jpg",
        temple_door.srgb(temple_door_cast.door_face(k)),
    )
    pixels = int(round(DISC * k))
    for number in SLOTS:
        shoot.output.save(
            f"images/puzzles/acr_temple_outside_door/{number}.png", temple_door_cast.door_disc(number, pixels)
        )
    glow = int(round(DISC * 1.2 * k))
    shoot.output.save("images/puzzles/acr_temple_outside_door/tile_glow.png", temple_door.glow(glow))
    shoot.write_places()
