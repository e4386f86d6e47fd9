// The lighthouse shore's scenes, told to the scene manager by name.
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"

#include <array>
#include <random>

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

namespace {

Sound drawn(Game& game, const std::array<Sound, 5>& steps) {
    return steps.at(std::uniform_int_distribution<std::size_t>(0, steps.size() - 1)(game.random));
}

}  // namespace

Sound gravelStep(Game& game) {
    return drawn(game, {Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                        Sound::footstepsGravel4, Sound::footstepsGravel5});
}

Sound stonePathStep(Game& game) {
    return drawn(game, {Sound::footstepsStonePath1, Sound::footstepsStonePath2, Sound::footstepsStonePath3,
                        Sound::footstepsStonePath4, Sound::footstepsStonePath5});
}

}  // namespace velmoria::game
