// The lab's scenes, told to the scene manager group by group.
#include "game/scenes/lab/lab.hpp"

#include "game/scenes/lab/arrival/arrival.hpp"
#include "game/scenes/lab/beach_lab/beach_lab.hpp"
#include "game/scenes/lab/hall/hall.hpp"

namespace velmoria::game {

void defineLabScenes(engine::Scenes& scenes, Game& game) {
    defineLabArrivalScenes(scenes, game);
    defineBeachLabScenes(scenes, game);
    defineHallScenes(scenes, game);
}

}  // namespace velmoria::game
