// A narrow ledge at the cliff's edge below the first courtyard, with an iron hook driven into the rock:
// once a rope is tied to it, the way leads down the cliff to the second ledge.
#include "game/scenes/acropolis/gate/gate.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double skyStretch = 1.5;

class Ledge1 final : public Room {
public:
    explicit Ledge1(Game& owner) : Room(owner, acropolis::ledge1) {}

private:
    engine::Picture* rope = nullptr;

    void build() override {
        auto& clouds = driftingClouds(Clouds::blue, 250);
        clouds.still().yScale = clouds.layer().yScale = skyStretch;
        background();
        rope = &picture("images/objects/obj_acr_ledge_1_rope.jpg", Start::hidden);
        areaCentredAt({616, 558}, {300, 410}, [this] { touchCliffEdge(); }).name = "cliffEdge";
        areaCentredAt({170, 300}, {330, 440}, [this] { go(Way::fade, acropolis::courtyard1.name); }).name =
            "backToCourtyard1";
        areaCentredAt({517, 303}, {100, 100}, [this] { touchHook(); }).name = "hook";
    }

    void restore() override { setShown(*rope, steps.acrLedge1RopePlaced); }

    // With the rope tied on, whatever is in hand, down it goes.
    void touchHook() {
        if (steps.acrLedge1RopePlaced)
            return climbDown();
        useItem(
            "rope", [this] { tieRope(); }, Text::acrLedge1Hook);
    }

    void touchCliffEdge() {
        if (steps.acrLedge1RopePlaced)
            return climbDown();
        say(Text::acrLedge1Cliff);
    }

    void tieRope() {
        spend(steps.acrLedge1RopePlaced, "rope");
        sound(Sound::clothShort);
        fadeIn(*rope, 200ms);
    }

    void climbDown() {
        if (isLeaving())
            return;
        sound(Sound::ropeDown1);
        go(Way::slideUp, acropolis::ledge2.name);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrLedge1(Game& game) {
    return std::make_unique<Ledge1>(game);
}

}  // namespace velmoria::game
