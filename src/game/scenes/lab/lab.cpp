// The lab's scenes, told to the scene manager group by group.
#include "game/scenes/lab/lab.hpp"

namespace velmoria::game {

void defineLabScenes([[maybe_unused]] engine::Scenes& scenes, [[maybe_unused]] Game& game) {}

}  // namespace velmoria::game
