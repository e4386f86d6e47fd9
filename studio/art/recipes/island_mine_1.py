"""The mine's first tunnel: a timbered gallery of rock under a miner's lamp, the day's cold light behind.
A narrow track runs across it, and on the track an ore cart that has lost its front wheel sags in front of the
dark passage on into the hill. A gas bottle stands against the timbers at the left.

The sagging cart is a cut-out; the mended cart's body and its two wheels are cut-outs the game rolls away to
the left, uncovering the passage in the background.
"""

from types import SimpleNamespace

from kit import materials, view
from kit.items import still_life
from kit.lights import light, sky
from kit.output import Shoot, centred_cutout
from kit.props import island
from kit.props import island_interior as inside
from kit.props import lighthouse_coast as coast
from kit.props import mill
from kit.recipe import job
from kit.shapes import box
from kit.view import at, camera
from kit.world import placed

# Fixed by the game, in content units.
CART = (590, 410)  # the cart's middle, where its touch area stays
CART_DEPTH = 4.2
WHEEL_APART = 0.36  # metres either side of the cart's middle
GAS_BOTTLE = (250, 400)
EYE = 1.6
GALLERY_WIDTH = 6.6
BACK = 5.4  # the gallery's far end, where the passage goes on
PASSAGE_X = 610  # the way on, uncovered once the cart has rolled 226 units to the left
LOOK = dict(exposure=1.1, bloom=0.1)


def tunnel_camera():
    return camera((0, 0, EYE), turn=0, focal=700, horizon=300)


def build():
    tunnel_camera()
    sky([(0.02, 0.02, 0.025)] * 2)
    rock = materials.rock()
    cart_spot = at(*CART, depth=CART_DEPTH)
    floor = -0.0
    with placed(seed="gallery"):
        # The gallery runs across the view, left to right; the passage on opens in its back wall.
        with placed((0, BACK + 0.6, 0), 180):
            island.cave_vault(GALLERY_WIDTH, 3.0, 9, 0.35, material=rock)
        island.ground(-6, 6, -1.5, BACK + 0.6, island.rolling(None, 0.03, seed="floor"), materials.earth())
    with placed(seed="end wall"):
        coast.cliff_face(-5, 5, -0.5, 3.5, BACK + 0.4, rock, seed=3, ragged=False)
    passage = at(PASSAGE_X, 300, y=BACK - 0.35)
    with placed((passage.x, BACK - 0.35, 0), seed="passage"):
        box(-0.7, 0.7, 0.0, 1.0, -0.1, 2.1, materials.surface((0.004, 0.004, 0.004), 0.95), 0)
        island.timber_set(1.5, 2.1, 0.18)
    for y in (1.8, 3.4):
        with placed((0, y, 0), seed=f"timbers {y}"):
            island.timber_set(GALLERY_WIDTH - 1.2, 2.5, 0.2)
    with placed((-4, CART_DEPTH, 0.0), -90, seed="rails"):
        mill.rails(8, 0.6)
    axle = 0.25
    with placed((cart_spot.x, CART_DEPTH, floor + 0.13 - 0.03), seed="sagging cart") as sagging:
        with placed((0, 0, 0), roll=-9):
            with placed((0, 0, -0.28 + axle)):
                mill.cart_body()
        with placed((WHEEL_APART, -0.42, axle)):
            mill.cart_wheel()
    with placed((cart_spot.x, CART_DEPTH, floor + 0.13 - 0.03), seed="mended cart") as mended:
        with placed((0, 0, -0.28 + axle)):
            mill.cart_body()
    wheels = []
    for side, x in (("left", -WHEEL_APART), ("right", WHEEL_APART)):
        with placed((cart_spot.x + x, CART_DEPTH - 0.42, floor + 0.1 + axle), seed=f"{side} wheel") as wheel:
            mill.cart_wheel()
        wheels.append(wheel)
    spot = at(*GAS_BOTTLE, depth=3.6)
    with placed((spot.x, 3.6, 0), seed="gas bottle") as bottle:
        inside.gas_bottle()

    # A miner's lamp hung on the timbers over the cart, and the day's cold light from the entrance.
    light((cart_spot.x - 1.6, BACK - 0.8, 2.1), 70, (1.0, 0.66, 0.34), 0.08)
    light((2.6, -0.5, 1.8), 90, (0.8, 0.88, 1.0), 1.5)
    return SimpleNamespace(sagging=sagging, mended=mended, wheels=wheels, bottle=bottle, cart=cart_spot)


def centre_of(group):
    x0, y0, x1, y1 = view.bounds(group, hidden_too=True)
    return ((x0 + x1) / 2, (y0 + y1) / 2)


@job
def tunnel():
    """The gallery, the two carts and their wheels, the gas bottle."""
    model = build()
    tunnel_camera()
    shoot = Shoot("island_mine_1", samples=16, **LOOK)
    base = shoot.background(
        "images/scenes/scene_island_mine_1.jpg",
        hide=[model.sagging, model.mended, *model.wheels, model.bottle],
    )
    shoot.cutout("images/objects/obj_island_mine_1_cart.png", show=[model.sagging], over=base, reach=8)
    shoot.cutout(
        "images/objects/obj_island_mine_1_cart_with_wheel.png", show=[model.mended], over=base, reach=8
    )
    # One wheel's picture serves both: the game stands a copy at each wheel's box and turns it there.
    left, right = (centre_of(wheel) for wheel in model.wheels)
    _, placed_at = centred_cutout(
        shoot,
        "images/objects/obj_island_mine_1_cart_wheel.png",
        left,
        show=[model.wheels[0]],
        over=base,
        reach=4,
        shadow=False,
    )
    shoot.box("leftWheel", placed_at)
    dx, dy = right[0] - left[0], right[1] - left[1]
    shoot.box("rightWheel", (placed_at[0] + dx, placed_at[1] + dy, placed_at[2] + dx, placed_at[3] + dy))
    shoot.patch("images/items/item_gas_bottle.jpg", show=[model.bottle], over=base, tight=True)
    shoot.box("cart", (CART[0] - 150, CART[1] - 110, CART[0] + 150, CART[1] + 110))
    shoot.write_places()


@job
def items():
    """The gas bottle alone, for the satchel."""
    with placed(seed="gas bottle") as bottle:
        inside.gas_bottle()
    still_life("images/item_thumbs/gas_bottle.jpg", bottle, turn=-20, elevation=20)
