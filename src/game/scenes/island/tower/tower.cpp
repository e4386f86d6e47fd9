// The tower's scenes, told to the scene manager by name, with the lab's chalkboard and the tower's corkboard.
#include "game/scenes/island/tower/tower.hpp"

#include "game/scenes/scene_makers.hpp"

#include <utility>

namespace velmoria::game {

void defineTowerScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::houseTower, makeHouseTower},
                         {island::houseTowerBalcony, makeHouseTowerBalcony},
                         {island::houseTowerBalconyNest, makeHouseTowerBalconyNest},
                         {island::houseLabTable, makeHouseLabTable},
                     });
    scenes.define(std::string(island::houseLabChalkboardClue.name), [&game] {
        return std::make_unique<ClueCloseUp>(game, island::houseLabChalkboardClue, island::houseLab,
                                             chalkboardPhoto, &Steps::islandHouseLabChalkboardClueFound);
    });
    scenes.define(std::string(island::houseTowerCorkboardClue.name), [&game] {
        return std::make_unique<ClueCloseUp>(game, island::houseTowerCorkboardClue, island::houseTower,
                                             corkboardPhoto, &Steps::islandHouseTowerCorkboardClueFound);
    });
}

}  // namespace velmoria::game
