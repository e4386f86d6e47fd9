// The island's scenes: their names, music and map keys. The island is one place whose rooms lead
// into each other, so every scene of it can name any other by these.
#pragma once

#include "game/forms/room.hpp"

namespace velmoria::game::island {

// Gives each island scene one compile-time record that rooms, close-ups and the lists of scene
// makers share. A room passes its own record to its base class, as LighthouseDock does with
// lighthouseDock, and names its neighbours through the name member, so a renamed scene is changed
// here once. The first three values are string literals, and swapping two of them still compiles.
// The fourth, where given, points to a member of Steps, so it holds no answer itself and must be
// applied to a Steps object. Being inline, each record is one object across the files that include
// it.
inline constexpr SceneInfo beach{"scene_island_beach", "island", "islandBeach",
                                 &Steps::islandBeachFastTravelClosed};
// Written as a member of Steps, the fourth value is checked by the compiler: a member renamed
// there breaks the build here, while a mistyped string in the first three values goes through
// unnoticed.
inline constexpr SceneInfo fountain1{"scene_island_fountain_1", "island", "islandFountain1",
                                     &Steps::islandFountain1FastTravelClosed};
// No fourth value, so that part of the record keeps its default. Of the three fountains only the
// first names a Steps member, and code that uses the pointer has to allow for records without one.
inline constexpr SceneInfo fountain2{"scene_island_fountain_2", "island", "islandFountain2"};
inline constexpr SceneInfo fountain3{"scene_island_fountain_3", "island", "islandFountain3"};
inline constexpr SceneInfo houseBackYard{"scene_island_house_back_yard", "island", "islandHouseBackYard",
                                         &Steps::islandHouseBackYardFastTravelClosed};
inline constexpr SceneInfo houseBasement{"scene_island_house_basement", "island", "islandHouseBasement"};
inline constexpr SceneInfo houseBedroom{"scene_island_house_bedroom", "island", "islandHouseBedroom"};
inline constexpr SceneInfo houseBedroomBench{"scene_island_house_bedroom_bench", "island", ""};
// This scene name is also the beginning of four others, those of the cave's dock, lever, outside
// and wall clue, so a search and replace on it would change them as well.
inline constexpr SceneInfo houseCave{"scene_island_house_cave", "island", "islandHouseCave"};
// Where rowing from the lighthouse dock ends: LighthouseDock::rowAway reaches
// steps.boatHeadedToHouseDock and then finishes its sequence on this name.
inline constexpr SceneInfo houseCaveDock{"scene_island_house_cave_dock", "island", "islandHouseCaveDock"};
inline constexpr SceneInfo houseCaveLever{"scene_island_house_cave_lever", "island", ""};
inline constexpr SceneInfo houseCaveOutside{"scene_island_house_cave_outside", "island",
                                            "islandHouseCaveOutside"};
inline constexpr SceneInfo houseCaveWallClue{"scene_island_house_cave_wall_clue", "island", ""};
inline constexpr SceneInfo houseFoyer{"scene_island_house_foyer", "island", "islandHouseFoyer"};
inline constexpr SceneInfo houseFrontYard{"scene_island_house_front_yard", "island", "islandHouseFrontYard",
                                          &Steps::islandHouseFrontYardFastTravelClosed};
inline constexpr SceneInfo houseLab{"scene_island_house_lab", "island", "islandHouseLab"};
inline constexpr SceneInfo houseLabChalkboardClue{"scene_island_house_lab_chalkboard_clue", "island", ""};
inline constexpr SceneInfo houseLabTable{"scene_island_house_lab_table", "island", ""};
inline constexpr SceneInfo houseRoomLeft{"scene_island_house_room_left", "island", "islandHouseRoomLeft"};
inline constexpr SceneInfo houseRoomRight{"scene_island_house_room_right", "island", "islandHouseRoomRight"};
inline constexpr SceneInfo houseRoomRightPhonograph{"scene_island_house_room_right_phonograph", "island", ""};
inline constexpr SceneInfo houseSideYard{"scene_island_house_side_yard", "island", "islandHouseSideYard"};
// The second value is "puzzle" in the records of puzzle close-ups, while clue close-ups such as
// houseLabChalkboardClue keep "island".
inline constexpr SceneInfo houseSideYardDoorPuzzle{"scene_island_house_side_yard_door_puzzle", "puzzle", ""};
inline constexpr SceneInfo houseTheater{"scene_island_house_theater", "island", "islandHouseTheater"};
inline constexpr SceneInfo houseTheaterProjectorClue{"scene_island_house_theater_projector_clue", "island",
                                                     ""};
inline constexpr SceneInfo houseTower{"scene_island_house_tower", "island", "islandHouseTower"};
inline constexpr SceneInfo houseTowerBalcony{"scene_island_house_tower_balcony", "island",
                                             "islandHouseTowerBalcony"};
inline constexpr SceneInfo houseTowerBalconyNest{"scene_island_house_tower_balcony_nest", "island", ""};
inline constexpr SceneInfo houseTowerCorkboardClue{"scene_island_house_tower_corkboard_clue", "island", ""};
inline constexpr SceneInfo houseTowerStairs{"scene_island_house_tower_stairs", "island",
                                            "islandHouseTowerStairs",
                                            &Steps::islandHouseTowerStairsFastTravelClosed};
inline constexpr SceneInfo houseUpstairsHall{"scene_island_house_upstairs_hall", "island",
                                             "islandHouseUpstairsHall",
                                             &Steps::islandHouseUpstairsHallFastTravelClosed};
// ShedPuzzle takes this name as its parent, so solving the door leads back here, where
// LighthouseDock::arrived finds the puzzle solved and swings the shed open.
inline constexpr SceneInfo lighthouseDock{"scene_island_lighthouse_dock", "island", "islandLighthouseDock"};
inline constexpr SceneInfo lighthouseDockShedPuzzle{"scene_island_lighthouse_dock_shed_puzzle", "puzzle", ""};
// Entered from lighthouseOutside, whose touchDoor walks in only once
// steps.islandLighthouseOutsideDoorOpen is set; the touch that spends the silver key just opens
// the door.
inline constexpr SceneInfo lighthouseFloor1{"scene_island_lighthouse_floor_1", "island",
                                            "islandLighthouseFloor1"};
inline constexpr SceneInfo lighthouseFloor1WallPuzzle{"scene_island_lighthouse_floor_1_wall_puzzle", "puzzle",
                                                      ""};
inline constexpr SceneInfo lighthouseFloor2{"scene_island_lighthouse_floor_2", "island",
                                            "islandLighthouseFloor2"};
inline constexpr SceneInfo lighthouseFloor2WallPuzzle{"scene_island_lighthouse_floor_2_wall_puzzle", "puzzle",
                                                      ""};
inline constexpr SceneInfo lighthouseFloor3{"scene_island_lighthouse_floor_3", "island",
                                            "islandLighthouseFloor3"};
inline constexpr SceneInfo lighthouseFloor3DrawerPuzzle{"scene_island_lighthouse_floor_3_drawer_puzzle",
                                                        "puzzle", ""};
inline constexpr SceneInfo lighthouseFloor3LampPuzzle{"scene_island_lighthouse_floor_3_lamp_puzzle", "puzzle",
                                                      ""};
// The Steps member named here is separate from islandLighthouseOutsideDoorOpen, which touchDoor
// reads to tell whether the lighthouse can be entered.
inline constexpr SceneInfo lighthouseOutside{"scene_island_lighthouse_outside", "island",
                                             "islandLighthouseOutside",
                                             &Steps::islandLighthouseOutsideFastTravelClosed};
inline constexpr SceneInfo lighthousePath{"scene_island_lighthouse_path", "island", "islandLighthousePath"};
inline constexpr SceneInfo lighthousePathCave{"scene_island_lighthouse_path_cave", "island",
                                              "islandLighthousePathCave"};
inline constexpr SceneInfo lighthousePathCaveWallPuzzle{"scene_island_lighthouse_path_cave_wall_puzzle",
                                                        "puzzle", ""};
inline constexpr SceneInfo mill{"scene_island_mill", "island", "islandMill"};
inline constexpr SceneInfo millOutside{"scene_island_mill_outside", "island", "islandMillOutside"};
inline constexpr SceneInfo millPress{"scene_island_mill_press", "island", ""};
inline constexpr SceneInfo mine1{"scene_island_mine_1", "island", "islandMine1"};
inline constexpr SceneInfo mine2{"scene_island_mine_2", "island", "islandMine2"};
inline constexpr SceneInfo mineOutside{"scene_island_mine_outside", "island", "islandMineOutside"};
inline constexpr SceneInfo mountainGate{"scene_island_mountain_gate", "island", "islandMountainGate"};
inline constexpr SceneInfo mountainOverlook{"scene_island_mountain_overlook", "island",
                                            "islandMountainOverlook"};
inline constexpr SceneInfo mountainOverlookSculpturePuzzle{"scene_island_mountain_overlook_sculpture_puzzle",
                                                           "puzzle", ""};
inline constexpr SceneInfo mountainOverlookTelescopeClue{"scene_island_mountain_overlook_telescope_clue",
                                                         "island", ""};
// The number is written _1 in the scene name and plain 1 in the map key, and nothing ties the two
// spellings together, so a new numbered scene needs both written by hand.
inline constexpr SceneInfo mountainTrail1{"scene_island_mountain_trail_1", "island", "islandMountainTrail1"};
inline constexpr SceneInfo mountainTrail1SculpturePuzzle{"scene_island_mountain_trail_1_sculpture_puzzle",
                                                         "puzzle", ""};
inline constexpr SceneInfo mountainTrail2{"scene_island_mountain_trail_2", "island", "islandMountainTrail2"};
inline constexpr SceneInfo mountainTrail2SculpturePuzzle{"scene_island_mountain_trail_2_sculpture_puzzle",
                                                         "puzzle", ""};
inline constexpr SceneInfo trail1{"scene_island_trail_1", "island", "islandTrail1"};
inline constexpr SceneInfo trail2{"scene_island_trail_2", "island", "islandTrail2"};
// LighthouseOutside::walkTheTrail leads here, though defineLighthouseCoastScenes does not list
// this scene: a group of rooms may lead to one that it does not define.
inline constexpr SceneInfo trail3{"scene_island_trail_3", "island", "islandTrail3"};

}  // namespace velmoria::game::island
