// The acropolis's scenes, told to the scene manager group by group.
#include "game/scenes/acropolis/acropolis.hpp"

namespace velmoria::game {

void defineAcropolisScenes([[maybe_unused]] engine::Scenes& scenes, [[maybe_unused]] Game& game) {}

}  // namespace velmoria::game
