// The island's scenes, told to the scene manager group by group.
#include "game/scenes/island/island.hpp"

#include "game/scenes/island/cave/cave.hpp"
#include "game/scenes/island/fountains/fountains.hpp"
#include "game/scenes/island/grounds/grounds.hpp"
#include "game/scenes/island/house/island_house.hpp"
#include "game/scenes/island/lighthouse_coast/lighthouse_coast.hpp"
#include "game/scenes/island/lighthouse_floors/lighthouse_floors.hpp"
#include "game/scenes/island/mountain/mountain.hpp"
#include "game/scenes/island/theatre/theatre.hpp"
#include "game/scenes/island/tower/tower.hpp"

namespace velmoria::game {

// Passes the same scene manager and game to nine group functions, one after another. Rooms lead to
// each other by name across these groups, as the house's tower stairs lead up to the tower, so
// dropping a call would take away scenes that other groups' doors and paths still name.
void defineIslandScenes(engine::Scenes& scenes, Game& game) {
    defineCaveScenes(scenes, game);
    defineFountainsScenes(scenes, game);
    defineGroundsScenes(scenes, game);
    defineIslandHouseScenes(scenes, game);
    defineLighthouseCoastScenes(scenes, game);
    defineLighthouseFloorsScenes(scenes, game);
    defineMountainScenes(scenes, game);
    defineTowerScenes(scenes, game);
    defineTheatreScenes(scenes, game);
}

}  // namespace velmoria::game
