// The lighthouse floors' scenes, told to the scene manager by name.
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

// Pairs each floor and puzzle with the function that makes it and hands the whole table to
// defineMadeScenes. The makers are passed, not called, in this function. A scene added to the
// lighthouse needs its own row here as well as a maker declared in the header.
void defineLighthouseFloorsScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::lighthouseFloor1, makeLighthouseFloor1},
                         {island::lighthouseFloor1WallPuzzle, makeLighthouseFloor1WallPuzzle},
                         {island::lighthouseFloor2, makeLighthouseFloor2},
                         {island::lighthouseFloor2WallPuzzle, makeLighthouseFloor2WallPuzzle},
                         {island::lighthouseFloor3, makeLighthouseFloor3},
                         {island::lighthouseFloor3LampPuzzle, makeLighthouseFloor3LampPuzzle},
                         {island::lighthouseFloor3DrawerPuzzle, makeLighthouseFloor3DrawerPuzzle},
                     });
}

}  // namespace velmoria::game
