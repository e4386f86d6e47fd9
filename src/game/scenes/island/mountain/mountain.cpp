// The mountain's scenes, told to the scene manager by name.
#include "game/scenes/island/mountain/mountain.hpp"

namespace velmoria::game {

void defineMountainScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::mountainGate, makeMountainGate},
        {island::mountainTrail1, makeMountainTrail1},
        {island::mountainTrail2, makeMountainTrail2},
        {island::mountainTrail1SculpturePuzzle, makeMountainTrail1SculpturePuzzle},
        {island::mountainTrail2SculpturePuzzle, makeMountainTrail2SculpturePuzzle},
        {island::mountainOverlook, makeMountainOverlook},
        {island::mountainOverlookSculpturePuzzle, makeMountainOverlookSculpturePuzzle},
        {island::mountainOverlookTelescopeClue, makeMountainOverlookTelescopeClue},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
