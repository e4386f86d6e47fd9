// The lab's scenes, told to the scene manager group by group.
#include "game/scenes/lab/lab.hpp"

#include "game/scenes/lab/arrival/arrival.hpp"
#include "game/scenes/lab/beach_lab/beach_lab.hpp"
#include "game/scenes/lab/crystal_ball/crystal_ball.hpp"
#include "game/scenes/lab/hall/hall.hpp"
#include "game/scenes/lab/lobby_top/lobby_top.hpp"
#include "game/scenes/lab/lower/lower.hpp"
#include "game/scenes/lab/room_left/room_left.hpp"
#include "game/scenes/lab/room_right/room_right.hpp"

namespace velmoria::game {

// Registers the lab's scenes by handing the same scene manager and game to eight group functions,
// one after another. Each group keeps its own list of scenes and makers, so a new group needs a
// call here, while a new scene belongs in its group's function.
void defineLabScenes(engine::Scenes& scenes, Game& game) {
    defineLabArrivalScenes(scenes, game);
    defineBeachLabScenes(scenes, game);
    defineHallScenes(scenes, game);
    defineLowerScenes(scenes, game);
    defineCrystalBallScenes(scenes, game);
    defineRoomRightScenes(scenes, game);
    defineLobbyTopScenes(scenes, game);
    defineRoomLeftScenes(scenes, game);
}

}  // namespace velmoria::game
