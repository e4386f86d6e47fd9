// The grounds' scenes, told to the scene manager by name.
#include "game/scenes/island/grounds/grounds.hpp"

#include <utility>

namespace velmoria::game {

void defineGroundsScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::beach, makeBeach},
        {island::houseFrontYard, makeFrontYard},
        {island::houseSideYard, makeSideYard},
        {island::houseSideYardDoorPuzzle, makeSideYardDoorPuzzle},
        {island::houseBackYard, makeBackYard},
        {island::houseCaveOutside, makeCaveOutside},
        {island::houseCaveDock, makeCaveDock},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
