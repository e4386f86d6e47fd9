// The island's scenes, told to the scene manager group by group.
#include "game/scenes/island/island.hpp"

#include "game/scenes/island/grounds/grounds.hpp"

namespace velmoria::game {

void defineIslandScenes(engine::Scenes& scenes, Game& game) {
    defineGroundsScenes(scenes, game);
}

}  // namespace velmoria::game
