// The acropolis's scenes: their names, music and map keys. Its rooms lead into each other, so every
// scene of it can name any other by these.
#pragma once

#include "game/forms/room.hpp"

namespace velmoria::game::acropolis {

// Holds compile-time records of the acropolis's scenes, shared by the code that registers a scene
// and the code that walks or zooms to it. The arrival group defines its scenes under these names,
// and trail 1 passes the same names when the player leaves it, so the two strings cannot drift
// apart. Being inline, a record is one object across the whole program, and pointers to it, such
// as those in the column tables, stay valid throughout.
inline constexpr SceneInfo altar{"scene_acr_altar", "acropolis", "acrAltar",
                                 &Steps::acrAltarFastTravelClosed};
// The last value is a pointer to a member of Steps: it says which member to look at but holds no
// state itself, so it must be applied to a Steps object to be read. A record without one takes
// SceneInfo's default.
inline constexpr SceneInfo courtyard1{"scene_acr_courtyard_1", "acropolis", "acrCourtyard1",
                                      &Steps::acrCourtyard1FastTravelClosed};
inline constexpr SceneInfo courtyard2{"scene_acr_courtyard_2", "acropolis", "acrCourtyard2"};
inline constexpr SceneInfo courtyard2Bench{"scene_acr_courtyard_2_bench", "acropolis", ""};
// Scenes with puzzle at the end of their name take "puzzle" as their second value, where the rooms
// take "acropolis"; trail 1's four columns are the exception.
inline constexpr SceneInfo courtyard2PostPuzzle{"scene_acr_courtyard_2_post_puzzle", "puzzle", ""};
inline constexpr SceneInfo gate{"scene_acr_gate", "acropolis", "acrGate"};
inline constexpr SceneInfo ledge1{"scene_acr_ledge_1", "acropolis", "acrLedge1"};
inline constexpr SceneInfo ledge2{"scene_acr_ledge_2", "acropolis", "acrLedge2"};
inline constexpr SceneInfo ledge2BirdNest{"scene_acr_ledge_2_bird_nest", "acropolis", ""};
inline constexpr SceneInfo ledge2Cave1{"scene_acr_ledge_2_cave_1", "acropolis", "acrLedge2Cave1",
                                       &Steps::acrLedge2Cave1FastTravelClosed};
inline constexpr SceneInfo ledge2Cave1DoorPuzzle{"scene_acr_ledge_2_cave_1_door_puzzle", "puzzle", ""};
inline constexpr SceneInfo ledge2Cave2{"scene_acr_ledge_2_cave_2", "acropolis", "acrLedge2Cave2"};
inline constexpr SceneInfo ledge2Cave2Chest1{"scene_acr_ledge_2_cave_2_chest_1", "acropolis", ""};
inline constexpr SceneInfo ledge2Cave2Chest2{"scene_acr_ledge_2_cave_2_chest_2", "acropolis", ""};
inline constexpr SceneInfo moonPool{"scene_acr_moon_pool", "acropolis", "acrMoonPool"};
inline constexpr SceneInfo moonPoolInside{"scene_acr_moon_pool_inside", "acropolis", ""};
inline constexpr SceneInfo temple1{"scene_acr_temple_1", "acropolis", "acrTemple1"};
// The disc's number stands both in the constant's name and in the string. A copied line with only
// the constant renamed would still compile, and two records would then share one scene name.
inline constexpr SceneInfo temple1Disc1Puzzle{"scene_acr_temple_1_disc_1_puzzle", "puzzle", ""};
inline constexpr SceneInfo temple1Disc2Puzzle{"scene_acr_temple_1_disc_2_puzzle", "puzzle", ""};
inline constexpr SceneInfo temple1Disc3Puzzle{"scene_acr_temple_1_disc_3_puzzle", "puzzle", ""};
inline constexpr SceneInfo temple1Disc4Puzzle{"scene_acr_temple_1_disc_4_puzzle", "puzzle", ""};
inline constexpr SceneInfo temple1Disc5Puzzle{"scene_acr_temple_1_disc_5_puzzle", "puzzle", ""};
inline constexpr SceneInfo temple1Disc6Puzzle{"scene_acr_temple_1_disc_6_puzzle", "puzzle", ""};
inline constexpr SceneInfo temple1WallPuzzle{"scene_acr_temple_1_wall_puzzle", "puzzle", ""};
inline constexpr SceneInfo temple2{"scene_acr_temple_2", "acropolis", "acrTemple2"};
inline constexpr SceneInfo temple2Pedestal{"scene_acr_temple_2_pedestal", "acropolis", ""};
inline constexpr SceneInfo temple2PedestalPuzzle{"scene_acr_temple_2_pedestal_puzzle", "puzzle", ""};
inline constexpr SceneInfo templeOutside{"scene_acr_temple_outside", "acropolis", "acrTempleOutside"};
inline constexpr SceneInfo templeOutsideDoorPuzzle{"scene_acr_temple_outside_door_puzzle", "puzzle", ""};
// Besides describing the room itself, this record is handed by the column close-ups to their base
// class, next to their own.
inline constexpr SceneInfo trail1{"scene_acr_trail_1", "acropolis", "acrTrail1"};
// Code that takes a column number lists these four in order and reads the entry at number minus
// one, so column 3 is found at index 2.
inline constexpr SceneInfo trail1Column1Puzzle{"scene_acr_trail_1_column_1_puzzle", "acropolis", ""};
inline constexpr SceneInfo trail1Column2Puzzle{"scene_acr_trail_1_column_2_puzzle", "acropolis", ""};
inline constexpr SceneInfo trail1Column3Puzzle{"scene_acr_trail_1_column_3_puzzle", "acropolis", ""};
inline constexpr SceneInfo trail1Column4Puzzle{"scene_acr_trail_1_column_4_puzzle", "acropolis", ""};
inline constexpr SceneInfo trail2{"scene_acr_trail_2", "acropolis", "acrTrail2"};
inline constexpr SceneInfo trail2Cave1{"scene_acr_trail_2_cave_1", "acropolis", "acrTrail2Cave1",
                                       &Steps::acrTrail2Cave1FastTravelClosed};
inline constexpr SceneInfo trail2Cave2{"scene_acr_trail_2_cave_2", "acropolis", "acrTrail2Cave2"};
inline constexpr SceneInfo trail2Cave2Pot{"scene_acr_trail_2_cave_2_pot", "acropolis", ""};
inline constexpr SceneInfo trail2DoorPuzzle{"scene_acr_trail_2_door_puzzle", "puzzle", ""};

}  // namespace velmoria::game::acropolis
