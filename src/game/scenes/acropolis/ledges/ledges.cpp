// Ledge 2's nest, caves, lock and chests, told to the scene manager by name.
#include "game/scenes/acropolis/ledges/ledges.hpp"

#include "game/scenes/acropolis/acropolis_scenes.hpp"
#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

void defineLedgesScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {acropolis::ledge2BirdNest, makeAcrLedge2BirdNest},
                         {acropolis::ledge2Cave1, makeAcrLedge2Cave1},
                         {acropolis::ledge2Cave1DoorPuzzle, makeAcrLedge2Cave1DoorPuzzle},
                         {acropolis::ledge2Cave2, makeAcrLedge2Cave2},
                         {acropolis::ledge2Cave2Chest1, makeAcrLedge2Cave2Chest1},
                         {acropolis::ledge2Cave2Chest2, makeAcrLedge2Cave2Chest2},
                     });
}

}  // namespace velmoria::game
