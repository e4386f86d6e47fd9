// Room right with its phonograph, whose gold record opens the wall door to the tower stairs, and
// the theatre, whose projector shows the clue for the lab's crystal ball; how the game makes them.
#pragma once

#include <memory>
#include <string_view>

#include "game/forms/close_up.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

// The photo the camera takes of the projector's picture, until the glowing liquid is poured.
inline constexpr std::string_view projectorPhoto = "island_house_theater_projector";

std::unique_ptr<engine::Scene> makeIslandHouseRoomRight(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseRoomRightPhonograph(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseTheater(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseTheaterProjectorClue(Game& game);

// Tells the scene manager of room right, its phonograph, the theatre and the projector's picture.
void defineTheatreScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
