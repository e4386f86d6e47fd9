// Temple 2's scenes, told to the scene manager by name.
#include "game/scenes/acropolis/temple2/temple2.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

void defineTemple2Scenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {acropolis::temple2, makeAcrTemple2},
                         {acropolis::temple2Pedestal, makeAcrTemple2Pedestal},
                         {acropolis::temple2PedestalPuzzle, makeAcrTemple2PedestalPuzzle},
                     });
}

}  // namespace velmoria::game
