// The island house's grounds: the beach, the three yards round the house, the path by the cave
// door and the cave dock with its boat; the side door's tile puzzle; their makers.
#pragma once

#include <memory>

#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

std::unique_ptr<engine::Scene> makeBeach(Game& game);
std::unique_ptr<engine::Scene> makeFrontYard(Game& game);
std::unique_ptr<engine::Scene> makeSideYard(Game& game);
std::unique_ptr<engine::Scene> makeSideYardDoorPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeBackYard(Game& game);
std::unique_ptr<engine::Scene> makeCaveOutside(Game& game);
std::unique_ptr<engine::Scene> makeCaveDock(Game& game);

// Tells the scene manager of the grounds' scenes.
void defineGroundsScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
