// The world map's key table and travel table, and the lookups the map screen makes in them.
#include "game/scenes/map/chart.hpp"

#include <array>
#include <cassert>
#include <cctype>

namespace velmoria::game {

namespace {

// One row per room, in order of room tile: map key, room tile, place number, path tiles, and the
// close-ups and puzzle screens that put the you-are-here glow on the room's tile. The chart's
// generator reads these rows from this file, so keep one row to a line.
// clang-format off
const std::vector<MapRoom>& roomTable() {
  // Built on the first call and kept until the program ends, so the pointers, references and spans
  // that the lookups below hand out stay valid. In the first row, acrTemple2 has its room on tile
  // 4, is place 66, uncovers path tile 3 as well, and lends its glow to two close-up screens.
  static const std::vector<MapRoom> rooms = {
    {"acrTemple2", 4, 66, {3}, {"scene_acr_temple_2_pedestal", "scene_acr_temple_2_pedestal_puzzle"}},
    {"labTrail", 10, 67, {8, 9, 26, 44, 62, 80, 98, 116, 134, 152, 170, 188}, {}},
    {"labTrailDock", 11, 72, {}, {"scene_lab_trail_dock_hatch"}},
    {"labLobbyTop", 14, 77, {}, {"scene_lab_lobby_top_floor_puzzle", "scene_lab_lobby_top_wall_puzzle"}},
    {"acrTemple1", 21, 65, {}, {"scene_acr_temple_1_disc_1_puzzle", "scene_acr_temple_1_disc_2_puzzle", "scene_acr_temple_1_disc_3_puzzle", "scene_acr_temple_1_disc_4_puzzle", "scene_acr_temple_1_disc_5_puzzle", "scene_acr_temple_1_disc_6_puzzle", "scene_acr_temple_1_wall_puzzle"}},
    {"acrLedge1", 25, 60, {22, 23, 24, 40, 58}, {}},
    {"labBeach", 28, 68, {}, {"scene_lab_beach_box", "scene_lab_beach_box_puzzle"}},
    {"labLobbyDock", 30, 73, {}, {}},
    {"labLobbyLeft", 31, 74, {}, {}},
    {"labLobbyCenter", 32, 76, {}, {}},
    {"labLobbyRight", 33, 78, {}, {}},
    {"acrTempleOutside", 39, 64, {57}, {"scene_acr_temple_outside_door_puzzle"}},
    {"acrLedge2Cave2", 41, 63, {}, {"scene_acr_ledge_2_cave_2_chest_1", "scene_acr_ledge_2_cave_2_chest_2"}},
    {"labBeachLabLeft", 45, 71, {}, {"scene_lab_beach_lab_left_door_puzzle"}},
    {"labBeachLabCenter", 46, 69, {}, {"scene_lab_beach_lab_center_wall_clue"}},
    {"labBeachLabRight", 47, 70, {}, {"scene_lab_beach_lab_right_machine_puzzle"}},
    {"labLobbyLeftRoom", 49, 75, {}, {"scene_lab_lobby_left_room_crate"}},
    {"labLobbyRightRoom", 51, 79, {}, {}},
    {"acrMoonPool", 59, 59, {}, {"scene_acr_moon_pool_inside"}},
    {"acrLedge2Cave1", 60, 62, {}, {"scene_acr_ledge_2_cave_1_door_puzzle"}},
    {"acrLedge2", 61, 61, {43}, {"scene_acr_ledge_2_bird_nest"}},
    {"labRoomLeft", 66, 81, {67}, {"scene_lab_room_left_floor_puzzle", "scene_lab_room_left_wall_puzzle"}},
    {"labHall", 68, 80, {50}, {"scene_lab_hall_wall_puzzle"}},
    {"labRoomRight", 69, 83, {}, {}},
    {"labRoomRightBalcony", 70, 84, {}, {"scene_lab_room_right_balcony_machine_puzzle"}},
    {"acrCourtyard1", 76, 57, {94}, {}},
    {"acrCourtyard2", 77, 58, {78, 96, 114}, {"scene_acr_courtyard_2_bench", "scene_acr_courtyard_2_post_puzzle"}},
    {"labRoomLeftBottom", 84, 82, {}, {"scene_lab_room_left_bottom_crate"}},
    {"labLowerLeft", 85, 88, {}, {}},
    {"labLowerCenter", 86, 86, {}, {}},
    {"labLowerRight", 87, 87, {}, {"scene_lab_lower_right_crystal_ball", "scene_lab_lower_right_wall_puzzle"}},
    {"labRoomRightBottom", 88, 85, {}, {}},
    {"acrTrail2Cave2", 112, 56, {}, {"scene_acr_trail_2_cave_2_pot"}},
    {"islandHouseBackYard", 120, 33, {118, 119, 136}, {}},
    {"islandHouseTheater", 121, 46, {122, 123, 141, 159}, {"scene_island_house_theater_projector_clue"}},
    {"acrTrail2Cave1", 129, 55, {147, 148, 149}, {}},
    {"acrGate", 132, 54, {}, {}},
    {"islandHouseBedroom", 140, 45, {}, {"scene_island_house_bedroom_bench"}},
    {"acrTrail2", 150, 53, {}, {"scene_acr_trail_2_door_puzzle"}},
    {"islandHouseCaveOutside", 154, 32, {}, {}},
    {"islandHouseSideYard", 156, 34, {}, {"scene_island_house_side_yard_door_puzzle"}},
    {"islandHouseLab", 157, 44, {}, {"scene_island_house_lab_chalkboard_clue", "scene_island_house_lab_table"}},
    {"islandHouseUpstairsHall", 158, 43, {}, {}},
    {"islandHouseTower", 160, 49, {}, {"scene_island_house_tower_corkboard_clue"}},
    {"islandHouseTowerBalcony", 161, 50, {}, {"scene_island_house_tower_balcony_nest"}},
    {"acrTrail1", 168, 52, {}, {"scene_acr_trail_1_column_1_puzzle", "scene_acr_trail_1_column_2_puzzle", "scene_acr_trail_1_column_3_puzzle", "scene_acr_trail_1_column_4_puzzle"}},
    {"islandHouseCaveDock", 172, 31, {99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 117, 126, 135, 144, 153, 162, 171, 180, 198, 216, 234, 252, 270, 288, 305, 306}, {}},
    {"islandHouseCave", 173, 35, {155}, {"scene_island_house_cave_lever", "scene_island_house_cave_wall_clue"}},
    {"islandHouseRoomLeft", 175, 41, {}, {}},
    {"islandHouseFoyer", 176, 40, {194}, {}},
    {"islandHouseRoomRight", 177, 42, {}, {"scene_island_house_room_right_phonograph"}},
    {"islandHouseTowerStairs", 178, 47, {}, {}},
    {"acrAltar", 186, 51, {204, 205, 206}, {}},
    {"islandHouseBasement", 196, 48, {}, {}},
    {"islandMountainTrail1", 209, 39, {227}, {"scene_island_mountain_trail_1_sculpture_puzzle"}},
    {"islandMountainTrail2", 210, 38, {211}, {"scene_island_mountain_trail_2_sculpture_puzzle"}},
    {"islandHouseFrontYard", 212, 36, {174, 192, 193}, {}},
    {"houseLibraryHiddenRoom", 220, 10, {219, 237, 255}, {"scene_house_library_hidden_room_table"}},
    {"islandMountainOverlook", 230, 37, {}, {"scene_island_mountain_overlook_sculpture_puzzle", "scene_island_mountain_overlook_telescope_clue"}},
    {"islandLighthouseFloor3", 232, 30, {}, {"scene_island_lighthouse_floor_3_drawer_puzzle", "scene_island_lighthouse_floor_3_lamp_puzzle"}},
    {"houseBedroomTop", 238, 7, {239}, {"scene_house_bedroom_top_ship"}},
    {"islandMountainGate", 245, 13, {}, {}},
    {"islandLighthouseFloor2", 250, 29, {}, {"scene_island_lighthouse_floor_2_wall_puzzle"}},
    {"houseBedroomLeft", 256, 6, {}, {}},
    {"houseUpstairsHallway", 257, 5, {}, {}},
    {"houseBathroom", 258, 8, {}, {"scene_house_bathroom_tub"}},
    {"islandFountain1", 262, 11, {221, 222, 223, 224, 242, 260, 261}, {}},
    {"islandTrail1", 263, 12, {}, {}},
    {"islandFountain2", 264, 14, {}, {}},
    {"islandTrail2", 265, 15, {}, {}},
    {"islandFountain3", 266, 16, {}, {}},
    {"islandLighthouseFloor1", 268, 28, {}, {"scene_island_lighthouse_floor_1_wall_puzzle"}},
    {"islandLighthousePathCave", 269, 26, {}, {"scene_island_lighthouse_path_cave_wall_puzzle"}},
    {"houseOffice", 271, 2, {}, {"scene_house_office_bookcase_puzzle", "scene_house_office_desk_lock", "scene_house_office_wall_puzzle"}},
    {"houseStudy", 272, 1, {}, {"scene_house_study_fireplace"}},
    {"houseLibrary", 273, 3, {}, {}},
    {"houseHallway", 275, 4, {274}, {"scene_house_hallway_back_door", "scene_house_hallway_statue"}},
    {"islandMill", 281, 19, {}, {"scene_island_mill_press"}},
    {"islandLighthouseOutside", 285, 24, {302, 303}, {}},
    {"islandLighthousePath", 286, 25, {}, {}},
    {"houseBasement", 293, 9, {}, {}},
    {"islandMine1", 297, 22, {}, {}},
    {"islandMineOutside", 298, 21, {}, {}},
    {"islandMillOutside", 300, 18, {}, {}},
    {"islandTrail3", 301, 17, {283}, {}},
    {"islandLighthouseDock", 304, 27, {}, {"scene_island_lighthouse_dock_shed_puzzle"}},
    {"islandMine2", 315, 23, {}, {}},
    {"islandBeach", 317, 20, {}, {}},
  };
  return rooms;
}
// clang-format on

const std::array<TravelRoom, 18> travels = {{
    {"houseHallway", Soundtrack::main},
    {"houseLibraryHiddenRoom", Soundtrack::puzzle},
    {"islandFountain1", Soundtrack::island},
    {"islandBeach", Soundtrack::island},
    {"islandLighthouseOutside", Soundtrack::island},
    {"islandHouseFrontYard", Soundtrack::island},
    {"islandHouseBackYard", Soundtrack::island},
    {"islandHouseUpstairsHall", Soundtrack::island},
    {"islandHouseTowerStairs", Soundtrack::island},
    {"labTrail", Soundtrack::lab},
    {"labBeachLabCenter", Soundtrack::lab},
    {"labLobbyCenter", Soundtrack::lab},
    {"labRoomRight", Soundtrack::lab},
    {"labLowerCenter", Soundtrack::lab},
    {"acrAltar", Soundtrack::acropolis},
    {"acrTrail2Cave1", Soundtrack::acropolis},
    {"acrCourtyard1", Soundtrack::acropolis},
    {"acrLedge2Cave1", Soundtrack::acropolis},
}};

// A text shorter than the prefix is simply unequal: substr cuts the length to what is there, so no
// length check is needed first.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

MapPoint tileCentre(int tile) {
    // Tiles count from 1. A tile of 0 would give column -1 and a point left of the chart, and
    // builds without asserts do not stop it.
    assert(tile >= 1 && tile <= tileCount);
    // Taking 1 off first keeps the last tile of a row in its row: tile 18 gives column 17, row 0,
    // and tile 19 gives column 0, row 1.
    const int column = (tile - 1) % tileColumns;
    const int row = (tile - 1) / tileColumns;
    // Half a tile leads from the tile's corner to its centre. Tile 21 is column 2, row 1, so x is
    // 144 + 288 * 2 = 720 and y is 119 + 238 * 1 = 357.
    return {tileWidth / 2 + tileWidth * column, tileHeight / 2 + tileHeight * row};
}

// Turns acrLedge2Cave1 into scene_acr_ledge_2_cave_1. Fast travel fades to this name and
// mapRoomOfScene compares against it, so a key's capitals and digits must yield exactly the name
// its scene is defined under.
std::string MapRoom::scene() const {
    std::string name = "scene_";
    for (std::size_t i = 0; i < key.size(); ++i) {
        // The character functions of the C library are undefined for negative values, which a
        // plain char may hold, hence the unsigned char here and below.
        const auto letter = static_cast<unsigned char>(key[i]);
        // Only the first digit of a run starts a word, so a 12 would stay together as _12. The
        // test of i comes before key[i - 1] is read, since at 0 the index would wrap round.
        const bool startsNumber =
            std::isdigit(letter) && i > 0 && !std::isdigit(static_cast<unsigned char>(key[i - 1]));
        // A key has to begin with a small letter: a leading capital would add a second underscore
        // straight after the prefix.
        if (std::isupper(letter) || startsNumber)
            name += '_';
        // Digits pass through tolower unchanged.
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

// Only the start of the key counts: islandHouseFoyer belongs to the island, although House is in
// its name.
Area MapRoom::area() const {
    if (startsWith(key, "house"))
        return Area::house;
    if (startsWith(key, "island"))
        return Area::island;
    if (startsWith(key, "acr"))
        return Area::acropolis;
    // The fallback for any other key. All keys left in the table begin with lab, but a row with a
    // new prefix would land here too, without an error.
    return Area::lab;
}

// A view of the table itself, without a copy. uncoveredTiles in the header walks it.
std::span<const MapRoom> mapRooms() {
    return roomTable();
}

// Compares whole keys, capitals included, and returns null for a key without a row.
const MapRoom* mapRoomOfKey(std::string_view key) {
    for (const MapRoom& room : roomTable())
        if (room.key == key)
            return &room;
    return nullptr;
}

const MapRoom* mapRoomOfScene(std::string_view scene) {
    for (const MapRoom& room : roomTable()) {
        // Builds the room's scene name anew for each row it tries. The match must be whole, so
        // scene_lab_beach_lab_left is not taken for labBeach, whose name it begins with.
        if (room.scene() == scene)
            return &room;
        // A close-up gives the room that lists it: scene_lab_beach_box gives labBeach, and the
        // glow goes to tile 28.
        for (std::string_view closeUp : room.closeUps)
            if (closeUp == scene)
                return &room;
    }
    // The map screen takes null as a screen without a room and puts the glow at the chart's
    // top-left corner.
    return nullptr;
}

// The first row that names the tile decides. No tile is now both a room and a path; if a new row
// broke that, the answer would depend on the order of the rows.
TileKind tileKind(int tile) {
    for (const MapRoom& room : roomTable()) {
        if (room.roomTile == tile)
            return TileKind::room;
        for (int path : room.pathTiles)
            if (path == tile)
                return TileKind::path;
    }
    // No row names this tile, tile 1 for example, so no visit uncovers it.
    return TileKind::fog;
}

const MapRoom& TravelRoom::room() const {
    const MapRoom* found = mapRoomOfKey(key);
    // Each key in the travel table needs a row in the room table with the same spelling. Without
    // asserts, a key that has none would lead to a null pointer being dereferenced below.
    assert(found);
    return *found;
}

std::span<const TravelRoom> travelRooms() {
    // The array's size is fixed at 18: with fewer rows written, the rest would hold empty keys,
    // for which room() finds nothing.
    return travels;
}

}  // namespace velmoria::game
