// The dock beside the moored submarine. Its deck hatch is reached from here; once open, the
// submarine dives at a touch. Coming back up from the lobby dock, the submarine surfaces here.
#include "game/scenes/lab/arrival/arrival.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr double surfacingDepth = 100;  // below its mooring when it comes up

class TrailDock final : public SurfaceScene<Room> {
public:
    explicit TrailDock(Game& owner) : SurfaceScene(owner, lab::trailDock) {}

private:
    engine::Picture* submarine = nullptr;

    void build() override {
        driftingClouds(Clouds::blue, 175);
        background();
        waterShimmer({"images/objects/obj_lab_trail_dock_water_1.jpg",
                      "images/objects/obj_lab_trail_dock_water_2.jpg",
                      "images/objects/obj_lab_trail_dock_water_3.jpg",
                      "images/objects/obj_lab_trail_dock_water_4.jpg"});
        ambienceLoop(Sound::ambienceWaves, 0.3);
        submarine = &picture(steps.labTrailDockHatchLeverTurned
                                 ? "images/objects/obj_lab_trail_dock_submarine_hatch_open.png"
                                 : "images/objects/obj_lab_trail_dock_submarine.png");
        submarine->name = "submarine";
        addPart<SubmarineRocking>(*this, *submarine);
        picture("images/objects/obj_lab_trail_dock_submarine_mask.png");
        areaCentredAt({180, 570}, {350, 350}, [this] {
            walk(Footsteps::gravel, Way::fade, lab::trail.name);
        }).name = "wayBack";
        areaCentredAt({780, 280}, {470, 330}, [this] { touchSubmarine(); }).name = "submarineArea";
    }

    // Back up from the lab: the hull rises from below its mooring, rocking as it comes, once for
    // each return. The flag is cleared as it plays, so a stop before the dock is reached leaves it due.
    void arrived() override {
        if (!steps.returningFromLabLobbyDock)
            return;
        steps.returningFromLabLobbyDock = false;
        game.core.saveSteps();
        sound(Sound::waterSplash2, 0.5);
        const double moored = submarine->y;
        submarine->y = moored + surfacingDepth;
        tween(*submarine, {.y = moored}, 1500ms);
    }

    void touchSubmarine() {
        if (steps.labTrailDockHatchLeverTurned)
            return dive();
        walk(Footsteps::soft, Way::fade, lab::trailDockHatch.name);
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeTrailDock(Game& game) {
    return std::make_unique<TrailDock>(game);
}

}  // namespace velmoria::game
