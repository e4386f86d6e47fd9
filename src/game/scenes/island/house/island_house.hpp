// The island house's plain rooms, through which the player walks between its puzzles: the foyer,
// room left, the upstairs hall, the lab room, the bedroom and its bench, the tower stairs and the
// basement; and how the game makes them.
#pragma once

#include <memory>

#include "game/forms/close_up.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

std::unique_ptr<engine::Scene> makeIslandHouseFoyer(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseRoomLeft(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseUpstairsHall(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseLab(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseBedroom(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseBedroomBench(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseTowerStairs(Game& game);
std::unique_ptr<engine::Scene> makeIslandHouseBasement(Game& game);

// Tells the scene manager of the island house's rooms.
void defineIslandHouseScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
