// The lab's scenes, told to the scene manager group by group.
#include "game/scenes/lab/lab.hpp"

#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {

void defineLabScenes(engine::Scenes& scenes, Game& game) {
    defineHallScenes(scenes, game);
}

}  // namespace velmoria::game
