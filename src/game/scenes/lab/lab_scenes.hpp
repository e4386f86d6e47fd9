// The lab's scenes: their names, music and map keys. Its rooms lead into each other, so every scene
// of it can name any other by these. The dive records no resume point, hence no music type.
#pragma once

#include "game/forms/room.hpp"

namespace velmoria::game::lab {

// Holds one constant record for each lab scene, so that code elsewhere refers to a scene by its
// record instead of repeating its string. Rooms pass the name member to calls such as climb and
// zoomIntoPuzzle, and the group functions pair a whole record with the maker of its scene. Being
// inline constexpr, the records can be included in many source files without clashing definitions.
inline constexpr SceneInfo beach{"scene_lab_beach", "lab", "labBeach"};
// An empty last string means the scene has no map key. Close-ups such as this box keep the "lab"
// music, while the puzzle screens name "puzzle" instead.
inline constexpr SceneInfo beachBox{"scene_lab_beach_box", "lab", ""};
inline constexpr SceneInfo beachBoxPuzzle{"scene_lab_beach_box_puzzle", "puzzle", ""};
// The fourth value, given for only some rooms, is a pointer to a member of Steps. It says which
// flag to read and holds no state itself, so the record can stay constant while the flag changes
// in the player's steps.
inline constexpr SceneInfo beachLabCenter{"scene_lab_beach_lab_center", "lab", "labBeachLabCenter",
                                          &Steps::labBeachLabCenterFastTravelClosed};
inline constexpr SceneInfo beachLabCenterWallClue{"scene_lab_beach_lab_center_wall_clue", "lab", ""};
inline constexpr SceneInfo beachLabLeft{"scene_lab_beach_lab_left", "lab", "labBeachLabLeft"};
inline constexpr SceneInfo beachLabLeftDoorPuzzle{"scene_lab_beach_lab_left_door_puzzle", "puzzle", ""};
inline constexpr SceneInfo beachLabRight{"scene_lab_beach_lab_right", "lab", "labBeachLabRight"};
inline constexpr SceneInfo beachLabRightMachinePuzzle{"scene_lab_beach_lab_right_machine_puzzle", "puzzle",
                                                      ""};
// A map key follows the scene name without its "scene_" start, in camel case: scene_lab_hall gives
// labHall.
inline constexpr SceneInfo hall{"scene_lab_hall", "lab", "labHall"};
inline constexpr SceneInfo hallWallPuzzle{"scene_lab_hall_wall_puzzle", "puzzle", ""};
inline constexpr SceneInfo lobbyCenter{"scene_lab_lobby_center", "lab", "labLobbyCenter",
                                       &Steps::labLobbyCenterFastTravelClosed};
inline constexpr SceneInfo lobbyDock{"scene_lab_lobby_dock", "lab", "labLobbyDock"};
inline constexpr SceneInfo lobbyLeft{"scene_lab_lobby_left", "lab", "labLobbyLeft"};
inline constexpr SceneInfo lobbyLeftRoom{"scene_lab_lobby_left_room", "lab", "labLobbyLeftRoom"};
inline constexpr SceneInfo lobbyLeftRoomCrate{"scene_lab_lobby_left_room_crate", "lab", ""};
inline constexpr SceneInfo lobbyRight{"scene_lab_lobby_right", "lab", "labLobbyRight"};
inline constexpr SceneInfo lobbyRightRoom{"scene_lab_lobby_right_room", "lab", "labLobbyRightRoom"};
inline constexpr SceneInfo lobbyTop{"scene_lab_lobby_top", "lab", "labLobbyTop"};
// Both lobby top puzzles are entered from lobbyTop by these names, and their screens are built
// with lobbyTop as the parent scene.
inline constexpr SceneInfo lobbyTopFloorPuzzle{"scene_lab_lobby_top_floor_puzzle", "puzzle", ""};
inline constexpr SceneInfo lobbyTopWallPuzzle{"scene_lab_lobby_top_wall_puzzle", "puzzle", ""};
inline constexpr SceneInfo lowerCenter{"scene_lab_lower_center", "lab", "labLowerCenter",
                                       &Steps::labLowerCenterFastTravelClosed};
inline constexpr SceneInfo lowerLeft{"scene_lab_lower_left", "lab", "labLowerLeft"};
inline constexpr SceneInfo lowerRight{"scene_lab_lower_right", "lab", "labLowerRight"};
inline constexpr SceneInfo lowerRightCrystalBall{"scene_lab_lower_right_crystal_ball", "lab", ""};
inline constexpr SceneInfo lowerRightWallPuzzle{"scene_lab_lower_right_wall_puzzle", "puzzle", ""};
inline constexpr SceneInfo roomLeft{"scene_lab_room_left", "lab", "labRoomLeft"};
inline constexpr SceneInfo roomLeftBottom{"scene_lab_room_left_bottom", "lab", "labRoomLeftBottom"};
// Room left bottom stores this name in its Crate record.
inline constexpr SceneInfo roomLeftBottomCrate{"scene_lab_room_left_bottom_crate", "lab", ""};
inline constexpr SceneInfo roomLeftFloorPuzzle{"scene_lab_room_left_floor_puzzle", "puzzle", ""};
inline constexpr SceneInfo roomLeftWallPuzzle{"scene_lab_room_left_wall_puzzle", "puzzle", ""};
inline constexpr SceneInfo roomRight{"scene_lab_room_right", "lab", "labRoomRight",
                                     &Steps::labRoomRightFastTravelClosed};
inline constexpr SceneInfo roomRightBalcony{"scene_lab_room_right_balcony", "lab", "labRoomRightBalcony"};
inline constexpr SceneInfo roomRightBalconyMachinePuzzle{"scene_lab_room_right_balcony_machine_puzzle",
                                                         "puzzle", ""};
inline constexpr SceneInfo roomRightBottom{"scene_lab_room_right_bottom", "lab", "labRoomRightBottom"};
inline constexpr SceneInfo trail{"scene_lab_trail", "lab", "labTrail", &Steps::labTrailFastTravelClosed};
inline constexpr SceneInfo trailDock{"scene_lab_trail_dock", "lab", "labTrailDock"};
inline constexpr SceneInfo trailDockHatch{"scene_lab_trail_dock_hatch", "lab", ""};
// The one record here with neither music nor a map key.
inline constexpr SceneInfo travelAnimation{"scene_lab_travel_animation", "", ""};

}  // namespace velmoria::game::lab
