"""Acropolis gate: the outside of the second courtyard's gate, at the head of the dirt path up from trail 2,
in the low gold sun under an open sky. A monumental gateway of stained marble piers and a heavy lintel
holds two tall bronze-bound doors; through it, once they stand open, the courtyard's paving runs on and far
off, on its hill, the temple's front shows with its great door. At the left a marble pier carries a niche
in which a square stone tablet stands, carved with the island shed door's tiles; cypresses and a broken
column flank the way.

Pictures: the room with its sky open, the doors shut (a cut-out over the open gateway), the far temple's
door standing open, the tablet in its niche, and the tablet tipped out (the item). The tablet's clue picture
and its thumbnail are drawn flat from the same face.
"""

from types import SimpleNamespace

from kit import materials
from kit.lights import light
from kit.output import Shoot, centred_cutout, output_from_environment
from kit.props import acr_arrival, acr_gate, acropolis, island
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera
from kit.world import chance, placed

# Fixed by the game, in content units.
GATE_BOX = (369, 35, 683, 465)  # the gate door's touch area: the gateway's opening
TABLET_AREA = (160, 380)  # the middle of the niche
TABLET_REST = (160, 415)  # the tablet, tipped out, where the satchel takes it from
EYE = 1.7
HORIZON = 300


def gate_camera():
    return camera((0, 0, EYE), turn=0, focal=760, horizon=HORIZON)


def build():
    gate_camera()
    acropolis.golden_sky(cover=0.2, turn=-30)
    acropolis.golden_sun(azimuth=-50, elevation=14)
    height = island.rolling(None, 0.04, seed="path")
    sill = at((GATE_BOX[0] + GATE_BOX[2]) / 2, GATE_BOX[3] - 4, z=0)  # the gateway's threshold
    half = (GATE_BOX[2] - GATE_BOX[0] - 10) / 2 / 760 * sill.y
    tall = (GATE_BOX[3] - GATE_BOX[1] - 8) / 760 * sill.y
    with placed(seed="ground"):
        acropolis.ground(-10, 10, 0.3, sill.y, height, acropolis.baked_earth())
        acropolis.ground(-10, 10, sill.y, 40, height, acropolis.paving())
        acropolis.land(lambda x, y: -1 + 0.02 * y, 40, 3000, 80)
    # The gateway: two piers, the lintel, and the wall running off to either side.
    marble = acropolis.stained_marble()
    with placed((sill.x, sill.y, 0), seed="gateway"):
        for side in (-1, 1):
            x0, x1 = sorted((side * half, side * (half + 0.75)))
            box(x0, x1, -0.45, 0.45, 0, tall + 0.05, marble, 0.02)
            box(x0 - 0.08, x1 + 0.08, -0.55, 0.55, 0, 0.35, marble, 0.02)  # the piers' plinths
        box(-half - 0.95, half + 0.95, -0.55, 0.55, tall, tall + 0.75, marble, 0.03)
        box(-half - 1.1, half + 1.1, -0.62, 0.62, tall + 0.75, tall + 0.95, marble, 0.03)  # the cornice
        box(-half, half, -0.2, 0.2, -0.02, 0.06, acropolis.marble(), 0.01)  # the threshold stone
        with placed((-half - 0.75 - 7, 0.1, 0), seed="wall left"):
            acropolis.ruined_wall(7, 3.6, 0.8, ruin=0.35)
        with placed((half + 0.75, 0.1, 0), seed="wall right"):
            acropolis.ruined_wall(8, 3.4, 0.8, ruin=0.5)
        with placed(seed="doors shut") as shut:
            acr_gate.gate_doors(half, tall)
    # Through the gateway: the courtyard's paving, its cypresses, and the temple far off on its rise.
    with placed((sill.x, sill.y + 9, 0), seed="court beyond"):
        for index, (x, y) in enumerate([(-2.6, 0), (2.9, 1.5), (-6, 3), (6.5, 2)]):
            with placed((x, y, 0), seed=f"court cypress {index}"):
                acropolis.cypress(7.5, 1.0)
        with placed((-2.2, -4, 0)):
            acropolis.ruined_wall(1.6, 0.9, 0.4, ruin=0.6)
    temple = at(*GATE_DOOR_FAR, depth=45)
    with placed((temple.x, temple.y, -2.5), 0, seed="temple far"):
        acropolis.platform(12, 7, 4, 0.4, 0.6)
        top = 4 * 0.4
        with placed((-5, -3.2, top)):
            acropolis.colonnade(6, 2.0, 6.0, 0.45)
        with placed((0, -3.2, top + 6.6)):
            acropolis.pediment(11.5, 1.2, 1.8)
        with placed((0, -1.2, top), seed="far door shut") as far_shut:
            box(-1.1, 1.1, -0.1, 0.1, 0, 4.2, acropolis.bronze(), 0.02)
        with placed((0, -1.2, top), seed="far door open") as far_open:
            box(-1.1, 1.1, -0.1, 0.1, 0, 4.2, materials.surface((0.01, 0.008, 0.006), 0.95), 0)
        box(-3.5, 3.5, 0, 3.2, top, top + 6.4, acropolis.temple_masonry(), 0.02)  # the cella's front wall
    # The tablet's pier at the left, its niche at the tablet's place.
    niche = at(*TABLET_AREA, depth=4.2)
    with placed((niche.x, niche.y + 0.2, 0), 8, seed="pier"):
        pier(niche.z, marble)
    face = acr_gate.shed_tablet_face(1024)
    with placed((niche.x, niche.y + 0.32, niche.z - 0.36), 8, seed="tablet resting") as resting:
        acr_gate.tablet(face, 0.66)
    rest = at(*TABLET_REST, depth=3.9)
    with placed((rest.x, rest.y, rest.z - 0.33), 4, tilt=-4, seed="tablet out") as tipped:
        acr_gate.tablet(face, 0.66)
    with placed(seed="flanks"):
        with placed((-4.4, 9.5, 0), seed="cypress left"):
            acropolis.cypress(10, 1.3)
        with placed((4.8, 10, 0), seed="cypress right"):
            acropolis.cypress(9, 1.2)
        with placed((3.9, 7.2, 0), seed="broken column"):
            acropolis.column_base(0.42)
            acropolis.column(2.4, 0.4, 2, broken=0.6)
        with placed((2.9, 5.6, 0), 30, seed="fallen drum"):
            acropolis.fallen_drum(0.4, 0.8)
        # Worn flagstones of the old way, leading up to the threshold.
        for index in range(9):
            y = 1.8 + index * (sill.y - 2.2) / 8
            with placed(
                (sill.x + chance.uniform(-0.5, 0.5), y, 0), chance.uniform(-10, 10), seed=f"flag {index}"
            ):
                box(-0.45, 0.45, -0.3, 0.3, -0.05, 0.035, acropolis.marble_blocks(), 0.02)
        acropolis.fragments([(chance.uniform(-3, 4), chance.uniform(2, 5)) for _ in range(6)], height, 0.22)
        acropolis.dry_grass(
            [(chance.uniform(-6, 6), chance.uniform(1.2, sill.y - 0.8)) for _ in range(70)],
            height,
            0.25,
            4000,
        )
        for index, (x, y, r) in enumerate([(-2.8, 3.5, 0.5), (2.2, 5.6, 0.4), (-1.6, 7.0, 0.35)]):
            with placed((x, y, 0), seed=f"scrub {index}"):
                acropolis.scrub(r)
    light((niche.x + 1.2, niche.y - 2.0, 2.2), 30, (1, 0.85, 0.65), 0.6, (niche.x, niche.y, niche.z))
    return SimpleNamespace(
        shut=shut, far_shut=far_shut, far_open=far_open, resting=resting, tipped=tipped, face=face
    )


# Where the temple's door shows through the open gateway, in content units.
GATE_DOOR_FAR = (526, 255)


def pier(niche_z, marble):
    """A square pier with a moulded cap, standing on z=0 with its face towards -y, and a niche cut into its
    face about `niche_z`, deep enough for the tablet to stand in."""
    low, high, half = niche_z - 0.42, niche_z + 0.42, 0.4
    box(-0.6, 0.6, 0, 0.7, 0, low, marble, 0.02)
    box(-0.6, 0.6, 0, 0.7, high, niche_z + 1.1, marble, 0.02)
    box(-0.6, -half, 0, 0.7, low, high, marble, 0.01)
    box(half, 0.6, 0, 0.7, low, high, marble, 0.01)
    box(-half, half, 0.45, 0.7, low, high, dark_recess(), 0)  # the niche's back
    box(-0.66, 0.66, -0.06, 0.76, niche_z + 1.1, niche_z + 1.22, marble, 0.02)
    box(-0.7, 0.7, -0.1, 0.8, niche_z + 1.22, niche_z + 1.36, marble, 0.03)
    box(-0.68, 0.68, -0.08, 0.78, 0, 0.22, marble, 0.02)


def dark_recess():
    return materials.surface((0.05, 0.04, 0.03), 0.95)


@job
def room():
    """The gateway open, the doors shut over it, the far temple door open, the tablet at rest and tipped."""
    model = build()
    shoot = Shoot("acr_gate", samples=16, **acropolis.LOOK)
    model.far_open.hide()
    base = shoot.background(
        "images/scenes/scene_acr_gate.png", hide=[model.shut, model.resting, model.tipped]
    )
    shoot.patch(
        "images/objects/obj_acr_gate_temple_door.jpg", show=[model.far_open], hide=[model.far_shut], reach=4
    )
    shoot.cutout("images/objects/obj_acr_gate_door.png", show=[model.shut], over=base, reach=8)
    shoot.patch("images/objects/obj_acr_gate_tablet.jpg", show=[model.resting], over=base, reach=6)
    centred_cutout(
        shoot,
        "images/items/item_lighthouse_dock_shed_door_tablet.png",
        TABLET_REST,
        show=[model.tipped],
        reach=6,
    )
    shoot.write_places()


@job
def flat():
    """The tablet as a clue picture and as the satchel's thumbnail, from the same face as the model's."""
    out = output_from_environment()
    k = out.pixels_per_unit
    face = acr_gate.shed_tablet_face(1024)
    item = "clue_lighthouse_dock_shed_door_tablet"
    out.save(
        f"images/clues/{item}.jpg",
        acr_arrival.on_backdrop(face, int(round(1024 * k)), int(round(768 * k)), 0.5),
    )
    out.save(f"images/item_thumbs/{item}.jpg", acr_arrival.thumbnail(face, int(round(80 * k))))
