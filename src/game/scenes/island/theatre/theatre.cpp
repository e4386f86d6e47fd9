// Room right, the phonograph, the theatre and the projector's picture, told to the scene manager by name.
#include "game/scenes/island/theatre/theatre.hpp"

#include <utility>

namespace velmoria::game {

void defineTheatreScenes(engine::Scenes& scenes, Game& game) {
    using Make = std::unique_ptr<engine::Scene> (*)(Game&);
    const std::pair<const SceneInfo&, Make> made[] = {
        {island::houseRoomRight, makeIslandHouseRoomRight},
        {island::houseRoomRightPhonograph, makeIslandHouseRoomRightPhonograph},
        {island::houseTheater, makeIslandHouseTheater},
        {island::houseTheaterProjectorClue, makeIslandHouseTheaterProjectorClue},
    };
    for (const auto& scene : made) {
        const Make make = scene.second;
        scenes.define(std::string(scene.first.name), [&game, make] { return make(game); });
    }
}

}  // namespace velmoria::game
