// The mountain's scenes, told to the scene manager by name.
#include "game/scenes/island/mountain/mountain.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

// Pairs each mountain scene's entry in island with the function that makes it, and hands the whole
// list to defineMadeScenes with the scene manager and the game. A new mountain room takes a pair
// in this list as well as its maker's declaration in mountain.hpp.
void defineMountainScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::mountainGate, makeMountainGate},
                         {island::mountainTrail1, makeMountainTrail1},
                         {island::mountainTrail2, makeMountainTrail2},
                         {island::mountainTrail1SculpturePuzzle, makeMountainTrail1SculpturePuzzle},
                         {island::mountainTrail2SculpturePuzzle, makeMountainTrail2SculpturePuzzle},
                         {island::mountainOverlook, makeMountainOverlook},
                         {island::mountainOverlookSculpturePuzzle, makeMountainOverlookSculpturePuzzle},
                         {island::mountainOverlookTelescopeClue, makeMountainOverlookTelescopeClue},
                     });
}

}  // namespace velmoria::game
