// The stone bench of the second courtyard, open, close up: brass disc 2 of the temple door and a seed.
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

class Courtyard2Bench final : public trail2::ItemCloseUp {
public:
    explicit Courtyard2Bench(Game& owner)
        : trail2::ItemCloseUp(owner, acropolis::courtyard2Bench, acropolis::courtyard2) {}

private:
    void build() override {
        background();
        offer("acr_temple_door_brass_disc_2", {787, 256}, steps.itemAcrTempleDoorBrassDisc2Taken,
              Text::takeBrassDisc);
        offer("seed", {388, 339}, steps.itemSeedTaken, Text::takeSeed);
        addBackButton();
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrCourtyard2Bench(Game& game) {
    return std::make_unique<Courtyard2Bench>(game);
}

}  // namespace velmoria::game
