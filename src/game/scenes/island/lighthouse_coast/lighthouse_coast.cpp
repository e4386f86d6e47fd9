// The lighthouse shore's scenes, told to the scene manager by name.
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

// Pairs each of the lighthouse shore's six scene records with the function that makes that scene,
// and hands the pairs to defineMadeScenes. The makers share one signature, so a record paired with
// the wrong maker still compiles and has to be caught by eye.
void defineLighthouseCoastScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::lighthouseDock, makeLighthouseDock},
                         {island::lighthouseDockShedPuzzle, makeLighthouseDockShedPuzzle},
                         {island::lighthouseOutside, makeLighthouseOutside},
                         {island::lighthousePath, makeLighthousePath},
                         {island::lighthousePathCave, makeLighthousePathCave},
                         {island::lighthousePathCaveWallPuzzle, makeLighthousePathCaveWallPuzzle},
                     });
}

}  // namespace velmoria::game
