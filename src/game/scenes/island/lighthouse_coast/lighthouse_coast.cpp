// The lighthouse shore's scenes, told to the scene manager by name.
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"

namespace velmoria::game {

void defineLighthouseCoastScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::lighthouseDock, makeLighthouseDock},
        {island::lighthouseDockShedPuzzle, makeLighthouseDockShedPuzzle},
        {island::lighthouseOutside, makeLighthouseOutside},
        {island::lighthousePath, makeLighthousePath},
        {island::lighthousePathCave, makeLighthousePathCave},
        {island::lighthousePathCaveWallPuzzle, makeLighthousePathCaveWallPuzzle},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
