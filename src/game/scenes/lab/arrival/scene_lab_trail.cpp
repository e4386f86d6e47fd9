// The lab trail, where the lab is first reached: a shore above the sea the lab lies under. The
// time warp home stands on the left, the submarine rides at its mooring on the right, and a path
// goes down to the beach. Once the hatch is open the submarine takes the player straight down.
#include "game/forms/time_warp.hpp"
#include "game/scenes/lab/arrival/arrival.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point dockFocus{807, 377};
constexpr double dockZoom = 4;

PerchedBirdsLayout birdsOnTheRocks() {
    auto bird = [](int number, WholeRange x, WholeRange y, engine::Point target, engine::Milliseconds delay) {
        return PerchedBird{"images/objects_core/obj_bird_" + std::to_string(number) + ".png",
                           x,
                           y,
                           FlyingSheet::right,
                           target,
                           delay};
    };
    return {.birds = {bird(1, {327, 357}, {316, 345}, {530, -10}, 100ms),
                      bird(2, {400, 434}, {328, 363}, {590, -10}, 0ms),
                      bird(3, {380, 441}, {214, 273}, {630, -10}, 200ms)},
            .scale = 0.3,
            .endScale = 0.2};
}

class LabTrail final : public SurfaceScene<Room> {
public:
    explicit LabTrail(Game& owner) : SurfaceScene(owner, lab::trail) {}

private:
    void build() override {
        driftingClouds(Clouds::blue, 175);
        background();
        waterShimmer({"images/objects/obj_lab_trail_water_1.jpg", "images/objects/obj_lab_trail_water_2.jpg",
                      "images/objects/obj_lab_trail_water_3.jpg",
                      "images/objects/obj_lab_trail_water_4.jpg"});
        ambienceLoop(Sound::ambienceWaves, 0.3);
        auto& submarine = picture(steps.labTrailDockHatchLeverTurned
                                      ? "images/objects/obj_lab_trail_submarine_hatch_open.png"
                                      : "images/objects/obj_lab_trail_submarine.png");
        submarine.name = "submarine";
        addPart<SubmarineRocking>(*this, submarine);
        picture("images/objects/obj_lab_trail_submarine_mask.png");
        timeWarp();
        perchedBirds(birdsOnTheRocks());
        timeWarpHome();
        areaCentredAt({770, 390}, {430, 190}, [this] { touchSubmarine(); }).name = "submarineArea";
        areaCentredAt({620, 640}, {500, 250}, [this] {
            walk(Footsteps::stonePath, Way::fade, lab::beach.name);
        }).name = "pathToTheBeach";
    }

    void touchSubmarine() {
        if (steps.labTrailDockHatchLeverTurned)
            return dive();
        walkInto(Footsteps::gravel, lab::trailDock.name, dockFocus, dockZoom);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabTrail(Game& game) {
    return std::make_unique<LabTrail>(game);
}

}  // namespace velmoria::game
