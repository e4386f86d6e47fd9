// The grounds' scenes, told to the scene manager by name.
#include "game/scenes/island/grounds/grounds.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

// Pairs each scene's name with the function that makes it; the makers are handed over here, not
// called. A further grounds scene needs its maker declared in grounds.hpp and its own row in this
// list.
void defineGroundsScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::beach, makeBeach},
                         {island::houseFrontYard, makeFrontYard},
                         {island::houseSideYard, makeSideYard},
                         {island::houseSideYardDoorPuzzle, makeSideYardDoorPuzzle},
                         {island::houseBackYard, makeBackYard},
                         {island::houseCaveOutside, makeCaveOutside},
                         {island::houseCaveDock, makeCaveDock},
                     });
}

}  // namespace velmoria::game
