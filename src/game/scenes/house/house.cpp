// The house's scenes, told to the scene manager by name.
#include "game/scenes/house/house.hpp"

#include "game/scenes/scene_makers.hpp"

namespace velmoria::game {

// Pairs each of the nineteen house scenes with the function that makes it and hands the list over
// in one call. The left side comes from the constants in the header, the right side from the
// makers declared there. Nothing is built here, as the makers are passed uncalled.
void defineHouseScenes(engine::Scenes& scenes, Game& game) {
    // A row joins a constant to a maker by hand. The compiler accepts any maker beside any
    // constant, since all makers share one signature, so a swapped pair would show only when the
    // scene opens.
    defineMadeScenes(scenes, game,
                     {
                         {house::study, makeStudy},
                         {house::studyFireplace, makeStudyFireplace},
                         {house::office, makeOffice},
                         {house::officeDeskLock, makeOfficeDeskLock},
                         {house::officeBookcasePuzzle, makeOfficeBookcasePuzzle},
                         {house::officeWallPuzzle, makeOfficeWallPuzzle},
                         {house::library, makeLibrary},
                         {house::hiddenRoom, makeHiddenRoom},
                         {house::hiddenRoomTable, makeHiddenRoomTable},
                         {house::hallway, makeHallway},
                         {house::hallwayBackDoor, makeHallwayBackDoor},
                         {house::hallwayStatue, makeHallwayStatue},
                         {house::basement, makeBasement},
                         {house::upstairsHallway, makeUpstairsHallway},
                         {house::bathroom, makeBathroom},
                         {house::bathroomTub, makeBathroomTub},
                         {house::bedroomLeft, makeBedroomLeft},
                         {house::bedroomTop, makeBedroomTop},
                         {house::bedroomTopShip, makeBedroomTopShip},
                     });
}

}  // namespace velmoria::game
