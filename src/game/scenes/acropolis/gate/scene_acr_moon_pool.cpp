// The moon pool beside the second courtyard: a round basin of still water with coins glinting on its
// floor. A coin thrown in drains it, and the dry basin can be climbed down into.
#include <tuple>

#include "game/scenes/acropolis/gate/gate.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point waterAt{519, 401};
constexpr double drainedWaterY = 432;
constexpr double skyStretch = 1.2;
constexpr engine::Point insideFocus{518, 422};
constexpr double insideZoom = 4;

class MoonPool final : public Room {
public:
    explicit MoonPool(Game& owner) : Room(owner, acropolis::moonPool) {}

private:
    engine::Picture* water = nullptr;

    void build() override {
        auto& clouds = driftingClouds(Clouds::blue, 200);
        clouds.still().yScale = clouds.layer().yScale = skyStretch;
        background();
        randomBirdCall();
        water = &pictureAt("images/objects/obj_acr_moon_pool_water.png", waterAt);
        water->name = "water";
        // The rim in front, behind which the water sinks.
        picture("images/objects/obj_acr_moon_pool_water_mask.png").isHitTestable = false;

        for (auto [centre, size, name] :
             {std::tuple{engine::Point{510, 660}, engine::Size{1000, 230}, "bottom"},
              std::tuple{engine::Point{80, 410}, engine::Size{160, 300}, "left"},
              std::tuple{engine::Point{940, 410}, engine::Size{160, 300}, "right"}})
            areaCentredAt(centre, size, [this] {
                walk(Footsteps::stonePath, Way::fade, acropolis::courtyard2.name);
            }).name = name;
        areaCentredAt({512, 420}, {430, 170}, [this] { touchPool(); }).name = "pool";
    }

    void restore() override { setShown(*water, !steps.acrMoonPoolWaterDrained); }

    void touchPool() {
        if (steps.acrMoonPoolWaterDrained)
            return zoomInto(acropolis::moonPoolInside.name, insideFocus, insideZoom);
        useItem(
            "coin", [this] { throwCoin(); }, Text::coinsInWater);
    }

    // The coin splashes in and the water runs away through the floor; the room stays live, so the
    // dry basin can be entered before the last of it has gone.
    void throwCoin() {
        spend(steps.acrMoonPoolWaterDrained, "coin");
        sound(Sound::waterSplash1);
        after(600ms, [this] {
            sound(Sound::pouringWater1, 0.5);
            tween(*water, {.y = drainedWaterY}, 2000ms).then([this] { fadeOut(*water, 2000ms); });
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeAcrMoonPool(Game& game) {
    return std::make_unique<MoonPool>(game);
}

}  // namespace velmoria::game
