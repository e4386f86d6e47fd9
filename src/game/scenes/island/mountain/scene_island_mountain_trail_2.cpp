// Mountain trail 2, over the ridge between trail 1 and the island house's front yard, with the
// second trail sculpture in the middle of the path.
#include "game/scenes/island/mountain/trail_rooms.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Describes the trail 2 room as data and leaves the shared work to TrailRoom. layout() gives the
// birds, the sculpture's place, its saved setting and its puzzle's name; the constructor passes
// them on, and build() calls buildTrail() before adding the ways out at both edges.
constexpr engine::Box leftEdgeBox{0, 100, 90, 560};
constexpr engine::Box rightEdgeBox{934, 100, 90, 560};

mountain::TrailLayout layout() {
    PerchedBirdsLayout birds;
    birds.scale = 0.3;
    birds.endScale = 0.2;
    birds.birds = {
        {"images/objects_core/obj_bird_1.png", {285, 296}, {114, 116}, FlyingSheet::left, {130, -10}, 100ms},
        {"images/objects_core/obj_bird_2.png", {360, 370}, {146, 148}, FlyingSheet::left, {190, -10}, 0ms},
        {"images/objects_core/obj_bird_3.png", {460, 470}, {180, 182}, FlyingSheet::left, {220, -10}, 200ms},
    };
    // The setting is given as a pointer to a member of Settings, so it names which trail's dials
    // to use without holding their values.
    return {birds,
            mountain::trail2Sculpture,
            {150, 230},
            &Settings::puzzleIslandMountainTrail2Sculpture,
            island::mountainTrail2SculpturePuzzle.name};
}

class MountainTrail2 final : public mountain::TrailRoom {
public:
    explicit MountainTrail2(Game& owner) : TrailRoom(owner, island::mountainTrail2, layout()) {}

private:
    void build() override {
        buildTrail();
        areaAt(rightEdgeBox, [this] {
            walk(Footsteps::gravel, Way::slideLeft, island::houseFrontYard.name);
        }).name = "rightEdge";
        // The slide runs against the walk: leaving by the left edge slides right, by the right
        // edge slides left.
        areaAt(leftEdgeBox, [this] {
            walk(Footsteps::gravel, Way::slideRight, island::mountainTrail1.name);
        }).name = "leftEdge";
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMountainTrail2(Game& game) {
    return std::make_unique<MountainTrail2>(game);
}

}  // namespace velmoria::game
