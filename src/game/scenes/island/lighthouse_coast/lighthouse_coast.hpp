// The lighthouse shore: its dock with the rowboat and the shed, the shed door's tiles, the foot of
// the lighthouse, the path between them, the path cave and its symbol wheel.
#pragma once

#include <memory>

#include "game/forms/close_up.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

std::unique_ptr<engine::Scene> makeLighthouseDock(Game& game);
std::unique_ptr<engine::Scene> makeLighthouseDockShedPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLighthouseOutside(Game& game);
std::unique_ptr<engine::Scene> makeLighthousePath(Game& game);
std::unique_ptr<engine::Scene> makeLighthousePathCave(Game& game);
std::unique_ptr<engine::Scene> makeLighthousePathCaveWallPuzzle(Game& game);

// Tells the scene manager of the lighthouse shore's scenes.
void defineLighthouseCoastScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
