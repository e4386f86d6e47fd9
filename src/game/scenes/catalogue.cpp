// The game's scenes by name. Until the front end arrives, the launch splash is a plain dark screen
// so that the game starts and shows something.
#include "game/game.hpp"
#include "game/scenes/house/house.hpp"
#include "game/scenes/viewers/viewers.hpp"

namespace velmoria::game {

namespace {

class LaunchPlaceholder final : public engine::Scene {
public:
    using Scene::Scene;
    void create(const engine::Parameters&) override {
        auto& backdrop = view().add<engine::Rectangle>(contentWidth, contentHeight);
        backdrop.x = contentWidth / 2;
        backdrop.y = contentHeight / 2;
        backdrop.fill = engine::Color::bytes(10, 10, 20);
    }
};

}  // namespace

void defineScenes(Game& game) {
    engine::Engine& engine = game.engine;
    engine.scenes().define("scene_launch", [&engine] { return std::make_unique<LaunchPlaceholder>(engine); });
    defineViewerScenes(game);
    defineHouseScenes(engine.scenes(), game);
}

}  // namespace velmoria::game
