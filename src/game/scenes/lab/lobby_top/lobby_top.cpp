// The lobby top's scenes, told to the scene manager by name.
#include "game/scenes/lab/lobby_top/lobby_top.hpp"

#include "game/scenes/lab/lab_scenes.hpp"
#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

void defineLobbyTopScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {lab::lobbyTop, makeLabLobbyTop},
                         {lab::lobbyTopFloorPuzzle, makeLabLobbyTopFloorPuzzle},
                         {lab::lobbyTopWallPuzzle, makeLabLobbyTopWallPuzzle},
                     });
}

}  // namespace velmoria::game
