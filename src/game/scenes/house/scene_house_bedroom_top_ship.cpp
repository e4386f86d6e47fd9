// The ship in a bottle, close up: the brass key lies inside, and only the wood mallet gets it out.
#include "game/scenes/house/house.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Where the key shows as the glass breaks, from its rest place, before it drops.
constexpr engine::Point keyJolt{18, -36};
constexpr double keyJoltTurn = -45;

// The flag steps.houseBedroomTopBottleBroken separates two states: a whole bottle with a live
// touch area, or a broken one with the key showing and the area off. breakTheBottle() animates
// towards the state that restore() sets at once, so a change to one needs a matching change in the
// other.
class BedroomTopShip final : public CloseUp {
public:
    explicit BedroomTopShip(Game& owner) : CloseUp(owner, house::bedroomTopShip, house::bedroomTop.name) {}

private:
    engine::Picture* key = nullptr;
    engine::Picture* bottle = nullptr;
    engine::Picture* brokenBottle = nullptr;
    engine::Rectangle* taBottle = nullptr;
    // Read in build() before anything moves the key; breakTheBottle() measures the jolt from it
    // and returns the key to it.
    engine::Point keyRest;

    void build() override {
        background();
        key = &item("brass_key", Start::hidden);
        keyRest = {key->x, key->y};
        bottle = &picture("images/objects/obj_house_bedroom_top_ship_bottle.jpg");
        brokenBottle = &picture("images/objects/obj_house_bedroom_top_ship_bottle_broken.png", Start::hidden);
        taBottle = &area("bottle", [this] {
            useItem(
                "wood_mallet", [this] { breakTheBottle(); }, Text::houseBedroomTopShip,
                OtherItems::placeText);
        });
        pickup(*key, steps.itemBrassKeyTaken, Text::takeBrassKey);
        addBackButton();
    }

    void restore() override {
        if (steps.houseBedroomTopBottleBroken) {
            setShown(*bottle, false);
            setShown(*brokenBottle, true);
            setShown(*key, true);
            setLive(*taBottle, false);
        }
        // Has to follow the block above, which shows the key again for a broken bottle; in the
        // other order a taken key would reappear.
        if (steps.itemBrassKeyTaken)
            setShown(*key, false);
    }

    void breakTheBottle() {
        sound(Sound::breakGlass2);
        // The key jumps by +18 in x and -36 in y and turns to -45, then the tween below brings it
        // back to rest in 400 ms, slightly longer than the 300 ms change of bottles.
        key->x = keyRest.x + keyJolt.x;
        key->y = keyRest.y + keyJolt.y;
        key->rotation = keyJoltTurn;
        setShown(*key, true);
        // Switched off before the fades begin, so another tap cannot start the breaking again.
        setLive(*taBottle, false);
        fadeOut(*bottle, 300ms);
        fadeIn(*brokenBottle, 300ms);
        tween(*key, {.x = keyRest.x, .y = keyRest.y, .rotation = 0.0}, 400ms);
        spend(steps.houseBedroomTopBottleBroken, "wood_mallet");
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeBedroomTopShip(Game& game) {
    return std::make_unique<BedroomTopShip>(game);
}

}  // namespace velmoria::game
