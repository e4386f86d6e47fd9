// The gate's scenes, the moon pool's, the temple front's and the ledges', told to the scene manager.
#include "game/scenes/acropolis/gate/gate.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

void defineGateScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {acropolis::gate, makeAcrGate},
                         {acropolis::moonPool, makeAcrMoonPool},
                         {acropolis::moonPoolInside, makeAcrMoonPoolInside},
                         {acropolis::templeOutside, makeAcrTempleOutside},
                         {acropolis::templeOutsideDoorPuzzle, makeAcrTempleOutsideDoorPuzzle},
                         {acropolis::ledge1, makeAcrLedge1},
                         {acropolis::ledge2, makeAcrLedge2},
                     });
}

}  // namespace velmoria::game
