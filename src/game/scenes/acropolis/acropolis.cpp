// The acropolis's scenes, told to the scene manager group by group.
#include "game/scenes/acropolis/acropolis.hpp"

#include "game/scenes/acropolis/arrival/arrival.hpp"

namespace velmoria::game {

void defineAcropolisScenes(engine::Scenes& scenes, Game& game) {
    defineArrivalScenes(scenes, game);
}

}  // namespace velmoria::game
