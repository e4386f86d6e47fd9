// Room left's scenes, told to the scene manager by name.
#include "game/scenes/lab/room_left/room_left.hpp"

#include "game/scenes/lab/lab_scenes.hpp"
#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

void defineRoomLeftScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {lab::roomLeft, makeLabRoomLeft},
                         {lab::roomLeftFloorPuzzle, makeLabRoomLeftFloorPuzzle},
                         {lab::roomLeftWallPuzzle, makeLabRoomLeftWallPuzzle},
                     });
}

}  // namespace velmoria::game
