// The island house's rooms, told to the scene manager by name.
#include "game/scenes/island/house/island_house.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

// Pairs eight rooms with the functions that make them and hands the table to defineMadeScenes().
// Each maker takes the game and returns an owned scene, so a new room needs both a maker of that
// shape, declared in the header, and a row here.
void defineIslandHouseScenes(engine::Scenes& scenes, Game& game) {
    defineMadeScenes(scenes, game,
                     {
                         {island::houseFoyer, makeIslandHouseFoyer},
                         {island::houseRoomLeft, makeIslandHouseRoomLeft},
                         {island::houseUpstairsHall, makeIslandHouseUpstairsHall},
                         {island::houseLab, makeIslandHouseLab},
                         {island::houseBedroom, makeIslandHouseBedroom},
                         {island::houseBedroomBench, makeIslandHouseBedroomBench},
                         {island::houseTowerStairs, makeIslandHouseTowerStairs},
                         {island::houseBasement, makeIslandHouseBasement},
                     });
}

}  // namespace velmoria::game
