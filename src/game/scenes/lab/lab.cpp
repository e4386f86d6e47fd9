// The lab's scenes, told to the scene manager group by group.
#include "game/scenes/lab/lab.hpp"

#include "game/scenes/lab/arrival/arrival.hpp"
#include "game/scenes/lab/hall/hall.hpp"
#include "game/scenes/lab/lobby_top/lobby_top.hpp"
#include "game/scenes/lab/room_left/room_left.hpp"

namespace velmoria::game {

void defineLabScenes(engine::Scenes& scenes, Game& game) {
    defineLabArrivalScenes(scenes, game);
    defineHallScenes(scenes, game);
    defineLobbyTopScenes(scenes, game);
    defineRoomLeftScenes(scenes, game);
}

}  // namespace velmoria::game
