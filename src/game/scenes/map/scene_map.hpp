// The world map screen, opened from the heads-up display's map button in any room.
#pragma once

#include <string_view>

namespace velmoria::game {

class Game;

inline constexpr std::string_view mapSceneName = "scene_map";

// Tells the scene manager of the map screen; the game calls it with its other scenes.
void defineMapScenes(Game& game);

}  // namespace velmoria::game
