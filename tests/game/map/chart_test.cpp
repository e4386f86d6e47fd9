// The map's key table and travel table: what visited rooms uncover, where the glow goes, which room a
// tap travels to.
#include "game/scenes/map/chart.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "game/scenes/map/view.hpp"
#include "game/tables/scene_names.hpp"
#include "game/tables/table_hints.hpp"

namespace velmoria::game {
namespace {

// The returned predicate owns the set it was given, so it stays valid after a temporary set in the
// call is gone. Each key is copied into a std::string because this set's contains takes no
// string_view.
auto visiting(std::set<std::string> keys) {
    return [keys = std::move(keys)](std::string_view key) { return keys.contains(std::string(key)); };
}

// Room tiles and path tiles go into one shared set, so a failed insert catches a tile used twice,
// whether by two rooms, by two paths or by one of each.
TEST(MapChart, EveryTileBelongsToAtMostOneRoomAndTheCountsHold) {
    std::set<int> seen;
    int paths = 0;
    std::set<int> places;
    for (const MapRoom& room : mapRooms()) {
        EXPECT_TRUE(seen.insert(room.roomTile).second) << room.key;
        for (int tile : room.pathTiles) {
            EXPECT_TRUE(seen.insert(tile).second) << room.key << " " << tile;
            EXPECT_EQ(tileKind(tile), TileKind::path);
            ++paths;
        }
        EXPECT_EQ(tileKind(room.roomTile), TileKind::room);
        places.insert(room.place);
    }
    EXPECT_EQ(mapRooms().size(), 88u);
    EXPECT_EQ(paths, 87);
    // With 88 distinct whole numbers, a smallest of 1 and a largest of 88, the places must run
    // from 1 to 88 without a gap or a repeat.
    EXPECT_EQ(places.size(), 88u);
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), 88);
    EXPECT_EQ(tileKind(1), TileKind::fog);
}

TEST(MapChart, EveryRoomAndCloseUpIsAScreenOfTheGameAndMarksItsOwnKey) {
    for (const MapRoom& room : mapRooms()) {
        EXPECT_TRUE(isSceneName(room.scene())) << room.scene();
        // A round trip: the scene name built from a room's key has to lead back to that same key.
        EXPECT_EQ(mapKeyOf(room.scene()), room.key);
        for (std::string_view closeUp : room.closeUps) EXPECT_TRUE(isSceneName(closeUp)) << closeUp;
    }
}

TEST(MapChart, TileCentresRunRowByRowFromTheTopLeft) {
    EXPECT_EQ(tileCentre(1), (MapPoint{144, 119}));
    // Tiles are 288 wide and 238 high, so a centre lies 144 and 119 in from the tile's edges. Tile
    // 18 is the last of the first row, 17 widths along, and tile 19 starts the second.
    EXPECT_EQ(tileCentre(18), (MapPoint{144 + 288 * 17, 119}));
    EXPECT_EQ(tileCentre(19), (MapPoint{144, 119 + 238}));
    EXPECT_EQ(tileCentre(324), (MapPoint{5184 - 144, 4284 - 119}));
}

TEST(MapChart, RoomScenesSpellEachNumberAsAWord) {
    EXPECT_EQ(mapRoomOfKey("acrLedge2Cave1")->scene(), "scene_acr_ledge_2_cave_1");
    EXPECT_EQ(mapRoomOfKey("houseLibraryHiddenRoom")->scene(), "scene_house_library_hidden_room");
    EXPECT_EQ(mapRoomOfKey("islandHouseTowerBalcony")->area(), Area::island);
    EXPECT_EQ(mapRoomOfKey("acrAltar")->area(), Area::acropolis);
    EXPECT_EQ(mapRoomOfKey("nowhere"), nullptr);
}

TEST(MapChart, TheGlowFindsTheRoomOfARoomOrOfItsCloseUp) {
    struct Case {
        const char* scene;
        int tile;
    };
    // The last case is the telling one: the hidden room's table must lead to tile 220, the hidden
    // room's own, although its name also begins with the library's scene name.
    for (const Case& c : {Case{"scene_house_study", 272}, Case{"scene_house_office_desk_lock", 271},
                          Case{"scene_acr_ledge_2_bird_nest", 61}, Case{"scene_lab_trail_dock_hatch", 11},
                          Case{"scene_house_library_hidden_room_table", 220}}) {
        const MapRoom* room = mapRoomOfScene(c.scene);
        // Stops the test here on null, since the next line reads through the pointer.
        ASSERT_NE(room, nullptr) << c.scene;
        EXPECT_EQ(room->roomTile, c.tile) << c.scene;
    }
    EXPECT_EQ(mapRoomOfScene("scene_main_menu"), nullptr);
    EXPECT_EQ(mapRoomOfScene(""), nullptr);
}

TEST(MapChart, VisitedKeysUncoverTheirRoomAndPathTiles) {
    EXPECT_EQ(uncoveredTiles(visiting({"houseStudy"})), (std::vector<int>{272}));
    // The comparison depends on order: tiles are expected ascending, whichever room they come
    // from.
    EXPECT_EQ(uncoveredTiles(visiting({"acrTempleOutside", "labLobbyRight"})),
              (std::vector<int>{33, 39, 57}));
    // The room's own tile and 26 path tiles.
    EXPECT_EQ(uncoveredTiles(visiting({"islandHouseCaveDock"})).size(), 27u);
    EXPECT_EQ(uncoveredTiles(visiting({"labTrail"})).size(), 13u);
    // Keys the table does not know uncover nothing.
    EXPECT_TRUE(uncoveredTiles(visiting({"houseAttic"})).empty());
}

// Two rooms with their numbers swapped would still pass the count of distinct places, so known
// pairs are checked by key.
TEST(MapChart, PlaceNumbersAreTheHintsNumbers) {
    struct Case {
        const char* key;
        int place;
    };
    for (const Case& c :
         {Case{"houseStudy", 1}, Case{"houseLibrary", 3}, Case{"houseLibraryHiddenRoom", 10},
          Case{"islandFountain1", 11}, Case{"islandMountainGate", 13}, Case{"islandFountain3", 16},
          Case{"islandHouseCaveDock", 31}, Case{"islandHouseTowerBalcony", 50}, Case{"acrAltar", 51},
          Case{"acrCourtyard1", 57}, Case{"acrTemple2", 66}, Case{"labTrail", 67}, Case{"labTrailDock", 72},
          Case{"labLobbyCenter", 76}, Case{"labRoomRight", 83}, Case{"labLowerCenter", 86},
          Case{"labLowerLeft", 88}})
        EXPECT_EQ(mapRoomOfKey(c.key)->place, c.place) << c.key;
}

TEST(MapChart, EveryHintNamesPlacesTheMapNumbers) {
    std::set<int> numbers;
    for (const MapRoom& room : mapRooms()) numbers.insert(room.place);
    for (const HintStep& step : hintChain()) {
        // One place, or a few ("11, 14, & 16").
        std::vector<int> named;
        std::string digits;
        // The added space ends a number that closes the text: without it the 16 in "11, 14, & 16"
        // would stay in digits and never be checked.
        for (char letter : std::string(step.place) + ' ') {
            if (std::isdigit(static_cast<unsigned char>(letter))) {
                digits += letter;
            } else if (!digits.empty()) {
                named.push_back(std::stoi(digits));
                digits.clear();
            }
        }
        // Without this, a hint with no number would pass, as the loop below would have nothing to
        // check.
        EXPECT_FALSE(named.empty()) << step.clip;
        for (int place : named) EXPECT_TRUE(numbers.contains(place)) << step.clip << " " << place;
    }
}

// Eighteen is the total over the four areas: 2 + 7 + 5 + 4.
TEST(MapTravel, EighteenRoomsInEveryArea) {
    int house = 0, island = 0, lab = 0, acropolis = 0;
    for (const TravelRoom& travel : travelRooms()) {
        switch (travel.room().area()) {
            case Area::house:
                ++house;
                break;
            case Area::island:
                ++island;
                break;
            case Area::lab:
                ++lab;
                break;
            case Area::acropolis:
                ++acropolis;
                break;
        }
    }
    EXPECT_EQ(travelRooms().size(), 18u);
    EXPECT_EQ(house, 2);
    EXPECT_EQ(island, 7);
    EXPECT_EQ(lab, 5);
    EXPECT_EQ(acropolis, 4);
    // Checked by position, so putting a row ahead of this one in the table breaks it.
    EXPECT_EQ(travelRooms()[1].music, Soundtrack::puzzle);
}

TEST(MapTravel, ATapTravelsWithinReachOfAVisitedRoomOnly) {
    const MapPlacement layer{.x = -100, .y = -50, .scale = 0.5};
    const MapPoint hallway = tileCentre(275);
    // Offsets are in map units and go through the layer's placement, so the expected reach does
    // not depend on the scale.
    auto tapAt = [&](double dx, double dy) { return layer.toContent({hallway.x + dx, hallway.y + dy}); };
    const auto visited = visiting({"houseHallway"});

    EXPECT_EQ(travelRoomAt(tapAt(110, 0), layer, visited)->key, "houseHallway");
    // Both limits are inclusive and apply together, so the reach is a rectangle, 110 to either
    // side and 84 up or down, corners included.
    EXPECT_EQ(travelRoomAt(tapAt(-110, 84), layer, visited)->key, "houseHallway");
    EXPECT_EQ(travelRoomAt(tapAt(111, 0), layer, visited), nullptr);
    EXPECT_EQ(travelRoomAt(tapAt(0, -85), layer, visited), nullptr);
    // A tap on the exact centre still finds nothing while the room's key is unvisited.
    EXPECT_EQ(travelRoomAt(tapAt(0, 0), layer, visiting({"houseStudy"})), nullptr);
    // At scale 0.5 the reach is 55 content units to the right of the tile's centre.
    const ContentPoint centre = layer.toContent(hallway);
    EXPECT_NE(travelRoomAt(ContentPoint{centre.x + 55, centre.y}, layer, visited), nullptr);
    // 55.5 content units at scale 0.5 are 111 map units, one past the limit.
    EXPECT_EQ(travelRoomAt(ContentPoint{centre.x + 55.5, centre.y}, layer, visited), nullptr);
}

}  // namespace
}  // namespace velmoria::game
