// Trail 2's second cave, beyond the drawbridge: rows of empty pots, one worth a closer look, and the
// way down into the first courtyard.
#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point potFocus{595, 294};
constexpr double potZoom = 4;

class Cave2 final : public Room {
public:
    explicit Cave2(Game& owner) : Room(owner, acropolis::trail2Cave2) {}

private:
    void build() override {
        background();
        areaCentredAt({85, 380}, {170, 530}, [this] {
            walk(Footsteps::gravel, Way::slideRight, acropolis::trail2Cave1.name);
        }).name = "leftEdge";
        areaCentredAt({740, 190}, {180, 370}, [this] { goDown(); }).name = "wayDown";
        areaCentredAt({400, 360}, {320, 130}, [this] { say(Text::acrTrail2Cave2PotsEmpty); }).name =
            "potsLeft";
        areaCentredAt(
            {840, 430}, {250, 160}, [this] { say(Text::acrTrail2Cave2PotsEmpty); }, -45)
            .name = "potsRight";
        areaCentredAt({598, 308}, {100, 90}, [this] {
            zoomInto(acropolis::trail2Cave2Pot.name, potFocus, potZoom);
        }).name = "pot";
    }

    // The first way down ends in the courtyard's fountain rising: no popup may come in between.
    void goDown() {
        if (isLeaving())
            return;
        if (!steps.acrCourtyard1FountainRaised)
            game.preventPopups = true;
        walk(Footsteps::stonePath, Way::slideDown, acropolis::courtyard1.name);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrTrail2Cave2(Game& game) {
    return std::make_unique<Cave2>(game);
}

}  // namespace velmoria::game
