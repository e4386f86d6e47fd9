// The lobby top, up above the lobby: its wall mechanism, where the island's aluminium star and a
// turning hand light four lamps, and under the floor door that this opens, four sliders that open
// the lobby right's hatch.
#pragma once

#include <memory>

#include "engine/scenes.hpp"

namespace velmoria::game {

class Game;

std::unique_ptr<engine::Scene> makeLabLobbyTop(Game& game);
std::unique_ptr<engine::Scene> makeLabLobbyTopFloorPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLabLobbyTopWallPuzzle(Game& game);

// Tells the scene manager of the lobby top and its two puzzles.
void defineLobbyTopScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
