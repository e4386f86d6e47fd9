// The acropolis: its scenes are made by the groups of rooms that lie together, each group in a folder
// of its own, and told to the scene manager here.
#pragma once

#include "game/scenes/acropolis/acropolis_scenes.hpp"

namespace velmoria::game {

// Tells the scene manager of every acropolis scene.
void defineAcropolisScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
