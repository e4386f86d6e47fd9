// Room right, the phonograph, the theatre and the projector's picture, told to the scene manager by name.
#include "game/scenes/island/theatre/theatre.hpp"

#include "game/scenes/scene_makers.hpp"

#include <utility>

namespace velmoria::game {

void defineTheatreScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::houseRoomRight, makeIslandHouseRoomRight},
                         {island::houseRoomRightPhonograph, makeIslandHouseRoomRightPhonograph},
                         {island::houseTheater, makeIslandHouseTheater},
                         {island::houseTheaterProjectorClue, makeIslandHouseTheaterProjectorClue},
                     });
}

}  // namespace velmoria::game
