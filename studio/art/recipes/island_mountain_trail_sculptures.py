"""The two trail sculptures, close up: on each a round stone boss holds two concentric dials, the inner one
with a raised spoke to push, the outer with a knob; eight cut ticks round the frame count the eighths a tap
turns, and a pointer marks upright. A tablet beside the boss carries the trail's numeral (I on trail 1, II on
trail 2), as the telescope shows it.

The dials are drawn once, upright, and shared by both screens and by the trails' miniatures.
"""


from kit.output import Shoot
from kit.props import mountain
from kit.recipe import job

CENTRE = (512, 384)


@job
def sculptures():
    """Both close-ups' backgrounds and the two dials they share."""
    for trail in (1, 2):
        shoot = Shoot(f"island_mountain_trail_{trail}_sculpture_puzzle")
        k = shoot.output.pixels_per_unit
        x, y = mountain.grid(1024, 768, k, CENTRE)
        face = mountain.srgb(mountain.trail_face(x, y, trail, k=k))
        shoot.output.save(f"images/scenes/scene_island_mountain_trail_{trail}_sculpture_puzzle.jpg", face)
        if trail == 1:
            for number in (1, 2):
                shoot.output.save(
                    f"images/puzzles/island_mountain_trail_sculpture/dial_{number}.png",
                    mountain.trail_dial(number, k),
                )
        shoot.write_places()
