// Temple 2, the innermost room of the acropolis: the big cage over the pedestal, the hook that lifts
// it, the pedestal's tile puzzle and the close-up where the zeppelin dial is taken. Their makers.
#pragma once

#include <memory>
#include <string>

#include "game/forms/close_up.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"

namespace velmoria::game {

namespace temple2 {

// The pictures of the pedestal's tiles, numbered as the rules number them.
inline std::string tilePicture(int tile) {
    return "images/puzzles/acr_temple_2_pedestal/" + std::to_string(tile) + ".png";
}

}  // namespace temple2

std::unique_ptr<engine::Scene> makeAcrTemple2(Game& game);
std::unique_ptr<engine::Scene> makeAcrTemple2Pedestal(Game& game);
std::unique_ptr<engine::Scene> makeAcrTemple2PedestalPuzzle(Game& game);

// Tells the scene manager of temple 2, its pedestal close-up and the pedestal puzzle.
void defineTemple2Scenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
