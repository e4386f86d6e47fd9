"""The temple's front door, close up: the bronze panel of its right leaf with six sunk sockets in two rows,
and the six brass discs that lie in them. Drawn flat and lit from straight in front, so that no shading
tells how a disc stands.

What tells the player each disc's place and turn is a pattern that runs from the panel into the discs:
beside each socket the door carries, inlaid upright, the emblem of the disc that belongs there, joined to
the socket by a brass stem, and a brass band runs across each row. Each line stops at the socket's edge;
the right disc's three studs carry all three on only when it stands upright.
"""

from kit.output import Shoot
from kit.props import acr_gate
from kit.recipe import job

# Fixed by the game, in content units: the six slots, disc n's own slot n.
SLOTS = acr_gate.DOOR_SLOTS
DISC = acr_gate.DISC_PIXELS_UNITS


@job
def door():
    """The door's face, its six discs upright and the selection glow."""
    shoot = Shoot("acr_temple_outside_door_puzzle")
    k = shoot.output.pixels_per_unit
    shoot.output.save(
        "images/scenes/scene_acr_temple_outside_door_puzzle.jpg", acr_gate.srgb(acr_gate.door_face(k))
    )
    pixels = int(round(DISC * k))
    for number in SLOTS:
        shoot.output.save(
            f"images/puzzles/acr_temple_outside_door/{number}.png", acr_gate.door_disc(number, pixels)
        )
    glow = int(round(DISC * 1.2 * k))
    shoot.output.save("images/puzzles/acr_temple_outside_door/tile_glow.png", acr_gate.glow(glow))
    shoot.write_places()
