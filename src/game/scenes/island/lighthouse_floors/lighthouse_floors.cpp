// The lighthouse floors' scenes, told to the scene manager by name.
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"

namespace velmoria::game {

void defineLighthouseFloorsScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::lighthouseFloor1, makeLighthouseFloor1},
        {island::lighthouseFloor1WallPuzzle, makeLighthouseFloor1WallPuzzle},
        {island::lighthouseFloor2, makeLighthouseFloor2},
        {island::lighthouseFloor2WallPuzzle, makeLighthouseFloor2WallPuzzle},
        {island::lighthouseFloor3, makeLighthouseFloor3},
        {island::lighthouseFloor3LampPuzzle, makeLighthouseFloor3LampPuzzle},
        {island::lighthouseFloor3DrawerPuzzle, makeLighthouseFloor3DrawerPuzzle},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
