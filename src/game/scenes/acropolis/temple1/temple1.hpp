// Temple 1 of the acropolis and its puzzles: the room with its loose block, its medallion wall and
// the six disc sockets round it, the wall screen where the two gold medallions are set and turned,
// and the six disc screens. Their makers, and the pictures the room and the screens share.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/forms/puzzle_screen.hpp"
#include "game/forms/room.hpp"
#include "game/scenes/acropolis/acropolis_scenes.hpp"

namespace velmoria::game {

namespace temple1 {

// Disc n's picture: the same in its socket, small, and in its own screen.
inline std::string discPicture(int disc) {
    return "images/puzzles/acr_temple_1_disc/" + std::to_string(disc) + ".png";
}

// An invisible round touch area, for the sockets and the discs.
engine::Circle& touchCircle(engine::Group& into, engine::Point centre, double radius, std::string name);

}  // namespace temple1

std::unique_ptr<engine::Scene> makeAcrTemple1(Game& game);
std::unique_ptr<engine::Scene> makeAcrTemple1WallPuzzle(Game& game);
// Disc screens 1 to 6: one screen, told which disc it turns.
std::unique_ptr<engine::Scene> makeAcrTemple1DiscPuzzle(Game& game, int disc);

// Tells the scene manager of temple 1 and its seven puzzle screens.
void defineTemple1Scenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
