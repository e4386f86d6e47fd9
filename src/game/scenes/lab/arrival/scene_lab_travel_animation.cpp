// The dive: the submarine slips away from the surface and down towards the lab, past the weed,
// until the water goes black and the lobby dock comes up from below. It takes no touches or keys,
// records no resume point (a stop here resumes on the surface, hatch open) and has no map place.
#include "game/scenes/lab/arrival/arrival.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point submarineStart{1300, 360};  // just off the right of the screen
constexpr engine::Point submarineEnd{650, 430};
constexpr engine::Point plantsCentre{667, 576};

class TravelAnimation final : public engine::Scene {
public:
    explicit TravelAnimation(Game& owner) : Scene(owner.engine), game(owner) {}

    void create(const engine::Parameters&) override {
        placed("images/scenes/scene_lab_travel_animation.jpg", {512, 384});
        submarine = &placed("images/objects/obj_lab_travel_animation_submarine.png", submarineStart);
        submarine->name = "submarine";
        placed("images/objects/obj_lab_travel_animation_plants.png", plantsCentre);
        black = &view().add<engine::Rectangle>(1024, 768);
        black->fill = engine::Color{0, 0, 0, 1};
        black->x = 512;
        black->y = 384;
        black->alpha = 0;
        black->name = "darkness";
    }

    void show(engine::Phase phase) override {
        if (phase != engine::Phase::will)
            return;
        tween(*submarine,
              {.x = submarineEnd.x, .y = submarineEnd.y, .xScale = 0.5, .yScale = 0.5, .rotation = -5},
              4000ms);
        after(1000ms, [this] { game.core.playSoundFX(Sound::bubbles1, 0, 2); });
        after(2000ms, [this] {
            tween(*black, {.alpha = 1}, 1000ms).then([this] {
                game.core.slideDownToScene(lab::lobbyDock.name);
            });
        });
    }

private:
    engine::Picture& placed(std::string_view path, engine::Point centre) {
        auto& made = game.engine.newPicture(view(), path);
        made.x = centre.x;
        made.y = centre.y;
        return made;
    }

    Game& game;
    engine::Picture* submarine = nullptr;
    engine::Rectangle* black = nullptr;
};

}  // namespace

std::unique_ptr<engine::Scene> makeTravelAnimation(Game& game) {
    return std::make_unique<TravelAnimation>(game);
}

}  // namespace velmoria::game
