// Mountain trail 1, just above the gate: the first trail sculpture stands at the left, the path
// runs down to the gate and on to the right over the ridge.
#include "game/scenes/island/mountain/trail_rooms.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Box pathDownBox{380, 470, 300, 160};
constexpr engine::Box rightEdgeBox{934, 100, 90, 560};

mountain::TrailLayout layout() {
    PerchedBirdsLayout birds;
    birds.scale = 0.3;
    birds.endScale = 0.2;
    birds.birds = {
        {"images/objects_core/obj_bird_1.png", {767, 777}, {145, 150}, FlyingSheet::left, {530, -10}, 100ms},
        {"images/objects_core/obj_bird_2.png", {892, 902}, {198, 200}, FlyingSheet::left, {590, -10}, 0ms},
        {"images/objects_core/obj_bird_3.png", {790, 800}, {184, 187}, FlyingSheet::left, {630, -10}, 200ms},
    };
    return {birds,
            mountain::trail1Sculpture,
            {150, 230},
            &Settings::puzzleIslandMountainTrail1Sculpture,
            island::mountainTrail1SculpturePuzzle.name};
}

class MountainTrail1 final : public mountain::TrailRoom {
public:
    explicit MountainTrail1(Game& owner) : TrailRoom(owner, island::mountainTrail1, layout()) {}

private:
    void build() override {
        buildTrail();
        areaAt(pathDownBox, [this] { walkDownToTheGate(); }).name = "pathDown";
        areaAt(rightEdgeBox, [this] {
            walk(Footsteps::gravel, Way::slideLeft, island::mountainTrail2.name);
        }).name = "rightEdge";
    }

    // Coming down from the mountain side, the player finds the gate opening before them.
    void walkDownToTheGate() {
        if (isLeaving())
            return;
        if (!steps.islandMountainGateComingFromMountain)
            reach(steps.islandMountainGateComingFromMountain);
        walk(Footsteps::soft, Way::fade, island::mountainGate.name, 0.5);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMountainTrail1(Game& game) {
    return std::make_unique<MountainTrail1>(game);
}

}  // namespace velmoria::game
