// The acropolis's scenes, told to the scene manager group by group.
#include "game/scenes/acropolis/acropolis.hpp"

#include "game/scenes/acropolis/trail2/trail2.hpp"

namespace velmoria::game {

void defineAcropolisScenes([[maybe_unused]] engine::Scenes& scenes, [[maybe_unused]] Game& game) {
    defineTrail2Scenes(scenes, game);
}

}  // namespace velmoria::game
