// Island trail 1, between fountains 1 and 2: the aqueduct overhead, and in the middle the path up
// to the mountain gate, whose doors stand open here once they have been opened above.
#include "game/scenes/island/fountains/fountains.hpp"
#include "game/scenes/island/fountains/trail_places.hpp"

namespace velmoria::game {
namespace {

class Trail1 final : public TrailRoom {
public:
    explicit Trail1(Game& owner) : TrailRoom(owner, island::trail1) {}

private:
    engine::Picture* gateOpen = nullptr;

    void build() override {
        background();
        gateOpen = &picture("images/objects/obj_island_trail_1_gate_open.jpg", Start::hidden);
        areaAt(trail1::leftEdge, [this] { go(Way::slideRight, island::fountain1.name); }).name = "leftEdge";
        areaAt(trail1::rightEdge, [this] { go(Way::slideLeft, island::fountain2.name); }).name = "rightEdge";
        areaAt(trail1::gate, [this] {
            walkInto(Footsteps::gravel, island::mountainGate.name, trail1::gateFocus, 4);
        }).name = "gate";
        areaAt(trail1::aqueductLeft, [this] { touchAqueduct(); }).name = "aqueductLeft";
        areaAt(trail1::aqueductRight, [this] { touchAqueduct(); }).name = "aqueductRight";
        randomBirdCall();
    }

    void restore() override { setShown(*gateOpen, steps.islandMountainGateDoorsOpen); }
};

}  // namespace

std::unique_ptr<engine::Scene> makeTrail1(Game& game) {
    return std::make_unique<Trail1>(game);
}

}  // namespace velmoria::game
