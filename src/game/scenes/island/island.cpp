// The island's scenes, told to the scene manager group by group.
#include "game/scenes/island/island.hpp"

namespace velmoria::game {

void defineIslandScenes(engine::Scenes& scenes, Game& game) {
    (void)scenes;
    (void)game;
}

}  // namespace velmoria::game
