// The pot in trail 2's second cave, close up: brass disc 1 of the temple door lies in it.
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

class Cave2Pot final : public trail2::ItemCloseUp {
public:
    explicit Cave2Pot(Game& owner)
        : trail2::ItemCloseUp(owner, acropolis::trail2Cave2Pot, acropolis::trail2Cave2) {}

private:
    void build() override {
        background();
        offer("acr_temple_door_brass_disc_1", {448, 359}, steps.itemAcrTempleDoorBrassDisc1Taken,
              Text::takeBrassDisc);
        addBackButton();
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTrail2Cave2Pot(Game& game) {
    return std::make_unique<Cave2Pot>(game);
}

}  // namespace velmoria::game
