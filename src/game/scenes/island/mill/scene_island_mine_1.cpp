// The mine's first tunnel: a cart that has lost a wheel blocks the way on until the metal wheel
// mends it and it rolls off down the rails; a gas bottle stands by the wall.
#include "game/scenes/island/mill/mill.hpp"

#include <vector>

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Box cartBox{440, 300, 300, 220};
constexpr engine::Point leftWheelAt{520, 470};
constexpr engine::Point rightWheelAt{660, 470};
constexpr engine::Point rolledBy{-226, 2};
constexpr engine::Milliseconds rollTime = 1000ms;
constexpr double leftWheelTurns = -2160;
constexpr double rightWheelTurns = -1800;

class Mine1 final : public WorkingRoom {
public:
    explicit Mine1(Game& owner) : WorkingRoom(owner, island::mine1) {}

private:
    engine::Picture* brokenCart = nullptr;
    engine::Group* cart = nullptr;
    engine::Picture* leftWheel = nullptr;
    engine::Picture* rightWheel = nullptr;
    engine::Picture* gasBottle = nullptr;
    engine::Timer crash;
    std::vector<engine::Tween> rolling;

    void build() override {
        background();
        brokenCart = &picture("images/objects/obj_island_mine_1_cart.png");
        buildMendedCart();
        gasBottle = &item("gas_bottle");
        pickup(*gasBottle, steps.itemGasBottleTaken, Text::takeGasBottle);
        // Where the cart stood: once it has rolled away, the way on into the dark.
        areaAt(places().box("cart").value_or(cartBox), [this] { touchCart(); }).name = "cart";
        walkingEdge(Side::right, island::mineOutside.name, Way::slideLeft);
    }

    void buildMendedCart() {
        cart = &group();
        cart->name = "mendedCart";
        cart->adopt(picture("images/objects/obj_island_mine_1_cart_with_wheel.png"));
        const auto at = [this](const char* box, engine::Point fallback) {
            const auto placed = places().box(box);
            return placed ? centreOf(*placed) : fallback;
        };
        leftWheel = &pictureIn(*cart, "images/objects/obj_island_mine_1_cart_wheel.png",
                               at("leftWheel", leftWheelAt));
        rightWheel = &pictureIn(*cart, "images/objects/obj_island_mine_1_cart_wheel.png",
                                at("rightWheel", rightWheelAt));
        setShown(*cart, false);
    }

    void restore() override {
        setShown(*gasBottle, !steps.itemGasBottleTaken);
        if (steps.islandMine1WheelPlaced) {
            setShown(*brokenCart, false);
            setShown(*cart, true);
        }
        if (steps.islandMine1CartMoved) {
            cart->x = rolledBy.x;
            cart->y = rolledBy.y;
        }
    }

    void touchCart() {
        // Also while it still rolls: the way is already open.
        if (steps.islandMine1CartMoved)
            return walk(Footsteps::soft, Way::slideUp, island::mine2.name);
        if (steps.islandMine1WheelPlaced)
            return roll();
        tryToOpen(
            "metal_wheel", [this] { fitTheWheel(); }, Text::cartMissingWheel);
    }

    void fitTheWheel() {
        spend(steps.islandMine1WheelPlaced, "metal_wheel");
        sound(Sound::placeObject7);
        fadeOut(*brokenCart, 100ms);
        fadeIn(*cart, 100ms);
    }

    void roll() {
        reach(steps.islandMine1CartMoved);
        sound(Sound::metalCartRoll2);
        rolling = {tween(*cart, {.x = rolledBy.x, .y = rolledBy.y}, rollTime),
                   tween(*leftWheel, {.rotation = leftWheelTurns}, rollTime),
                   tween(*rightWheel, {.rotation = rightWheelTurns}, rollTime)};
        crash = after(rollTime, [this] { sound(Sound::metalCartCrash); });
    }

    // Walked on before it stopped: the roll ends where it is, and the crash is never heard.
    void leaving() override {
        crash.cancel();
        for (auto& part : rolling) part.cancel();
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMine1(Game& game) {
    return std::make_unique<Mine1>(game);
}

}  // namespace velmoria::game
