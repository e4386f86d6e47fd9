// Placeholder game: a single scene that shows the engine draws, takes clicks and plays on.
#include "game/game.hpp"

namespace velmoria::game {

namespace {
class TestScene final : public engine::Scene {
public:
    using Scene::Scene;
    void create(const engine::Parameters&) override {
        auto& backdrop = view().add<engine::Rectangle>(1024, 768);
        backdrop.x = 512;
        backdrop.y = 384;
        backdrop.fill =
            engine::Paint::gradient(engine::Color::bytes(30, 40, 70), engine::Color::bytes(10, 10, 20));
        auto& title = engine().newText(view(), "Velmoria 2",
                                       {.font = "GeorgiaBold.ttf",
                                        .fontSize = 64,
                                        .fill = engine::Color::bytes(224, 202, 118),
                                        .align = engine::TextAlign::center});
        title.x = 512;
        title.y = 300;
        marker_ = &view().add<engine::Circle>(30);
        marker_->x = 512;
        marker_->y = 480;
        marker_->fill = engine::Color::bytes(72, 155, 224);
        backdrop.addTouchListener([this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::began)
                tween(*marker_, {.x = event.point.x, .y = event.point.y}, std::chrono::milliseconds(400),
                      {.easing = engine::Easing::outBack});
            return true;
        });
    }

private:
    engine::Circle* marker_ = nullptr;
};
}  // namespace

Game::Game(engine::Engine& engineToUse, const BuildConstants& buildToUse)
    : engine(engineToUse), build(buildToUse) {}

std::unique_ptr<Game> startGame(engine::Engine& engine, const BuildConstants& build) {
    auto game = std::make_unique<Game>(engine, build);
    engine.scenes().define("scene_test", [&engine] { return std::make_unique<TestScene>(engine); });
    engine.scenes().go("scene_test");
    return game;
}

}  // namespace velmoria::game
