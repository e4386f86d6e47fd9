// The launch splash: the logo turns once and pulses while the main theme begins, then the menu.
#include "game/scenes/front/front.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Runs one timed sequence from the did phase of show and ends by fading to the main menu, with no
// touch or key handling of its own. create has to come first, since it stores the logo that the
// tweens move.
class SceneLaunch final : public front::FrontScene {
public:
    using FrontScene::FrontScene;

    void create(const engine::Parameters&) override {
        logo_ = &picture(view(), "images/objects_core/launch_logo.png", game.geometry.centerX, 328);
        picture(view(), "images/objects_core/launch_text.png", game.geometry.centerX, 536);
    }

    void show(engine::Phase phase) override {
        if (phase != engine::Phase::did)
            return;
        game.core.playAudio(Soundtrack::main);
        tween(*logo_, {.rotation = 360}, 2500ms, {.easing = engine::Easing::inOutCubic});
        // The pulse overlaps the turn: growing lasts from 500 to 1500 ms and shrinking to 2500 ms,
        // just when the turn ends too, so the fade starts with the logo at rest.
        after(500ms, [this] {
            tween(*logo_, {.xScale = 1.15, .yScale = 1.15}, 1000ms, {.easing = engine::Easing::inQuad})
                .then([this] {
                    tween(*logo_, {.xScale = 1, .yScale = 1}, 1000ms, {.easing = engine::Easing::outQuad})
                        .then([this] { game.core.fadeToScene("scene_main_menu", 650ms); });
                });
        });
    }

private:
    engine::Picture* logo_ = nullptr;
};

}  // namespace

void defineLaunch(Game& game) {
    game.engine.scenes().define("scene_launch", [&game] { return std::make_unique<SceneLaunch>(game); });
}

}  // namespace velmoria::game
