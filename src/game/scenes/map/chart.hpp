// The world map's chart: its 18 by 18 fog tiles, the 88 rooms with the tiles each one uncovers and
// the number hints call it by, and the eighteen rooms the player can travel to. The chart's pictures
// are laid out from this same table.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/lib/sounds.hpp"

namespace velmoria::game {

// Map units: the chart spans x 0 to 5184 and y 0 to 4284, one picture pixel to a unit.
inline constexpr double mapWidth = 5184;
inline constexpr double mapHeight = 4284;
inline constexpr int tileColumns = 18;
inline constexpr int tileRows = 18;
inline constexpr int tileCount = tileColumns * tileRows;
inline constexpr double tileWidth = mapWidth / tileColumns;  // 288
inline constexpr double tileHeight = mapHeight / tileRows;   // 238

// A point of the chart, in map units.
struct MapPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};

// The centre of tile n (1 to 324, row by row from the top left).
MapPoint tileCentre(int tile);

enum class Area { house, island, acropolis, lab };

// One room that marks a map key when the player first sees it.
struct MapRoom {
    std::string_view key;  // the room's map key, as the visited-places record holds it
    int roomTile;
    int place;  // the number a hint gives for this room, 1 to 88
    std::vector<int> pathTiles;
    // Close-ups and puzzle screens that stand for this room when the player opens the map from them.
    std::vector<std::string_view> closeUps;

    // "scene_" and the key in lower snake case, each number a word of its own.
    std::string scene() const;
    Area area() const;
};

// The 88 rooms, in the order of their room tiles.
std::span<const MapRoom> mapRooms();
const MapRoom* mapRoomOfKey(std::string_view key);
// The room whose tile marks where the player is, for a room or one of its close-ups.
const MapRoom* mapRoomOfScene(std::string_view scene);

// Room tiles show the mask picture while covered; the rest are plain fog.
enum class TileKind { room, path, fog };
TileKind tileKind(int tile);

// The tiles that the visited map keys uncover, in ascending order.
template <class Visited>
std::vector<int> uncoveredTiles(const Visited& isVisited);

struct TravelRoom {
    std::string_view key;
    Soundtrack music;  // the track a journey starts for the room it arrives in
    const MapRoom& room() const;
};

// The eighteen travel rooms, in the order in which a tap tests them.
std::span<const TravelRoom> travelRooms();

// --- templates ---

template <class Visited>
std::vector<int> uncoveredTiles(const Visited& isVisited) {
    std::vector<int> tiles;
    for (const MapRoom& room : mapRooms()) {
        if (!isVisited(room.key))
            continue;
        tiles.push_back(room.roomTile);
        tiles.insert(tiles.end(), room.pathTiles.begin(), room.pathTiles.end());
    }
    std::sort(tiles.begin(), tiles.end());
    return tiles;
}

}  // namespace velmoria::game
