// The mill's press, close up: the slot where the aluminium ingot is laid, and the star the press
// makes of it.
#include "game/scenes/island/mill/mill.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Box slotBox{112, 120, 800, 460};

class MillPress final : public CloseUp {
public:
    explicit MillPress(Game& owner) : CloseUp(owner, island::millPress, island::mill) {}

private:
    engine::Picture* ingot = nullptr;
    engine::Picture* star = nullptr;

    void build() override {
        background();
        ingot = &picture("images/objects/obj_island_mill_press_ingot.jpg", Start::hidden);
        areaAt(places().box("slot").value_or(slotBox), [this] { touchSlot(); }).name = "slot";
        // Over the slot, so a touch on the star takes it.
        star = &item("aluminum_star", Start::hidden);
        pickup(*star, steps.itemAluminumStarTaken, Text::takeAluminumStar);
        addBackButton();
    }

    void restore() override {
        const auto holds = pressHolds(steps);
        setShown(*ingot, holds == PressHolds::ingot);
        setShown(*star, holds == PressHolds::star);
    }

    void touchSlot() {
        if (steps.itemAluminumStarTaken)
            return say(Text::noMoreUse);
        if (steps.islandMillIngotPlaced)
            return;
        useItem(
            "aluminum_ingot", [this] { layTheIngot(); }, Text::islandMillPressSlot);
    }

    void layTheIngot() {
        spend(steps.islandMillIngotPlaced, "aluminum_ingot");
        sound(Sound::placeObject2);
        setShown(*ingot, true);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMillPress(Game& game) {
    return std::make_unique<MillPress>(game);
}

}  // namespace velmoria::game
