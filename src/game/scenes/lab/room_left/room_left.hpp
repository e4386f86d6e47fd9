// Room left, off the lab hall: its wall panel's light sequences, whose solve raises a metal
// shutter and drops a paper, and the floor door's eight tiles, whose solve opens the way down to
// room left bottom.
#pragma once

#include <memory>

#include "engine/scenes.hpp"

namespace velmoria::game {

class Game;

std::unique_ptr<engine::Scene> makeLabRoomLeft(Game& game);
std::unique_ptr<engine::Scene> makeLabRoomLeftFloorPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLabRoomLeftWallPuzzle(Game& game);

// Tells the scene manager of room left and its two puzzles.
void defineRoomLeftScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
