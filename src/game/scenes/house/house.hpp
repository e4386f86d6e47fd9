// The house's nineteen scenes: their names, music and map keys, and how the game makes them.
#pragma once

#include <memory>

#include "game/forms/close_up.hpp"
#include "game/forms/puzzle_screen.hpp"
#include "game/forms/room.hpp"

namespace velmoria::game {

namespace house {

// Gives each house scene a constant with its name, music and map key, and declares one maker for
// it. defineHouseScenes joins the two, so a new scene needs a constant, a maker and a row in that
// list. Other code reaches a scene's name through its constant, as the basement's stairs do with
// house::hallway.name. Being inline, the constants are shared by every file that includes them.
inline constexpr SceneInfo study{"scene_house_study", "main", "houseStudy"};
inline constexpr SceneInfo studyFireplace{"scene_house_study_fireplace", "main", ""};
inline constexpr SceneInfo office{"scene_house_office", "main", "houseOffice"};
inline constexpr SceneInfo officeDeskLock{"scene_house_office_desk_lock", "main", ""};
// The two office puzzles, the hidden room and its table carry "puzzle" as their music; the other
// house scenes carry "main".
inline constexpr SceneInfo officeBookcasePuzzle{"scene_house_office_bookcase_puzzle", "puzzle", ""};
inline constexpr SceneInfo officeWallPuzzle{"scene_house_office_wall_puzzle", "puzzle", ""};
inline constexpr SceneInfo library{"scene_house_library", "main", "houseLibrary"};
// The last value is a pointer to a member of Steps, not the flag's value. It can therefore be a
// compile-time constant, while the flag itself is read later through an actual Steps object. Among
// the house scenes only this one and the hallway give one.
inline constexpr SceneInfo hiddenRoom{"scene_house_library_hidden_room", "puzzle", "houseLibraryHiddenRoom",
                                      &Steps::houseLibraryHiddenRoomFastTravelClosed};
inline constexpr SceneInfo hiddenRoomTable{"scene_house_library_hidden_room_table", "puzzle", ""};
inline constexpr SceneInfo hallway{"scene_house_hallway", "main", "houseHallway",
                                   &Steps::houseHallwayFastTravelClosed};
inline constexpr SceneInfo hallwayBackDoor{"scene_house_hallway_back_door", "main", ""};
inline constexpr SceneInfo hallwayStatue{"scene_house_hallway_statue", "main", ""};
inline constexpr SceneInfo basement{"scene_house_basement", "main", "houseBasement"};
inline constexpr SceneInfo upstairsHallway{"scene_house_upstairs_hallway", "main", "houseUpstairsHallway"};
inline constexpr SceneInfo bathroom{"scene_house_bathroom", "main", "houseBathroom"};
inline constexpr SceneInfo bathroomTub{"scene_house_bathroom_tub", "main", ""};
inline constexpr SceneInfo bedroomLeft{"scene_house_bedroom_left", "main", "houseBedroomLeft"};
inline constexpr SceneInfo bedroomTop{"scene_house_bedroom_top", "main", "houseBedroomTop"};
inline constexpr SceneInfo bedroomTopShip{"scene_house_bedroom_top_ship", "main", ""};

}  // namespace house

// Each scene's file makes its scene.
std::unique_ptr<engine::Scene> makeStudy(Game& game);
// Makers return the base type, so a scene's class can stay hidden in its own file, as Basement
// does. The unique_ptr passes ownership to the caller.
std::unique_ptr<engine::Scene> makeStudyFireplace(Game& game);
std::unique_ptr<engine::Scene> makeOffice(Game& game);
std::unique_ptr<engine::Scene> makeOfficeDeskLock(Game& game);
std::unique_ptr<engine::Scene> makeOfficeBookcasePuzzle(Game& game);
std::unique_ptr<engine::Scene> makeOfficeWallPuzzle(Game& game);
std::unique_ptr<engine::Scene> makeLibrary(Game& game);
std::unique_ptr<engine::Scene> makeHiddenRoom(Game& game);
std::unique_ptr<engine::Scene> makeHiddenRoomTable(Game& game);
std::unique_ptr<engine::Scene> makeHallway(Game& game);
std::unique_ptr<engine::Scene> makeHallwayBackDoor(Game& game);
std::unique_ptr<engine::Scene> makeHallwayStatue(Game& game);
std::unique_ptr<engine::Scene> makeBasement(Game& game);
std::unique_ptr<engine::Scene> makeUpstairsHallway(Game& game);
std::unique_ptr<engine::Scene> makeBathroom(Game& game);
std::unique_ptr<engine::Scene> makeBathroomTub(Game& game);
std::unique_ptr<engine::Scene> makeBedroomLeft(Game& game);
std::unique_ptr<engine::Scene> makeBedroomTop(Game& game);
std::unique_ptr<engine::Scene> makeBedroomTopShip(Game& game);

// Tells the scene manager of every house scene.
void defineHouseScenes(engine::Scenes& scenes, Game& game);

}  // namespace velmoria::game
