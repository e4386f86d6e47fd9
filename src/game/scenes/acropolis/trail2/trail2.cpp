// Trail 2's scenes, the caves' and the courtyards', told to the scene manager by name.
#include "game/scenes/acropolis/trail2/trail2.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

// Pairs each scene name of the trail, its caves and the two courtyards with the function that
// makes it, and hands the whole table to defineMadeScenes.
void defineTrail2Scenes(engine::Scenes& scenes, Game& game) {
    // Both halves of a row have the same type throughout, so a name set beside the wrong maker
    // still compiles; check the pairs by eye when adding one.
    defineMadeScenes(scenes, game,
                     {
                         {acropolis::trail2, makeAcrTrail2},
                         {acropolis::trail2DoorPuzzle, makeAcrTrail2DoorPuzzle},
                         {acropolis::trail2Cave1, makeAcrTrail2Cave1},
                         {acropolis::trail2Cave2, makeAcrTrail2Cave2},
                         {acropolis::trail2Cave2Pot, makeAcrTrail2Cave2Pot},
                         {acropolis::courtyard1, makeAcrCourtyard1},
                         {acropolis::courtyard2, makeAcrCourtyard2},
                         {acropolis::courtyard2Bench, makeAcrCourtyard2Bench},
                         {acropolis::courtyard2PostPuzzle, makeAcrCourtyard2PostPuzzle},
                     });
}

}  // namespace velmoria::game
