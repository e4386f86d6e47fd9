// The island: its scenes are made by the groups of rooms that lie together, each group in a folder
// of its own, and told to the scene manager here.
#pragma once

#include <memory>

#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::game {

// Tells the scene manager of every island scene.
void defineIslandScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
