// The rules of the stone door on trail 2: 25 carved tiles, each turned a quarter at a time, until the
// picture across them stands upright. Tiles whose carving looks the same upside down count as right
// either way. The door puzzle and the door's miniature on the trail both draw from this.
#pragma once

#include <array>
#include <span>

#include "engine/geometry.hpp"

namespace velmoria::game {

class CarvedDoor {
public:
    static constexpr int tileCount = 25;
    static constexpr int columns = 5;
    static constexpr std::array<int, tileCount> defaultAngles{270, 90,  90,  90,  270,  //
                                                              270, 90,  270, 90,  90,   //
                                                              270, 90,  270, 270, 90,   //
                                                              90,  270, 90,  270, 90,   //
                                                              270, 90,  90,  270, 90};
    // The tiles whose carving is the same turned half round.
    static constexpr std::array<int, 15> halfTurnAlike{1, 2, 3, 6, 7, 8, 10, 11, 14, 17, 18, 20, 21, 22, 25};

    // Where tile n (1 to 25, row by row from the top left) stands on the puzzle screen; the door's
    // miniature uses the same places, scaled down.
    static constexpr engine::Point centre(int tile) {
        const int row = (tile - 1) / columns;
        const int column = (tile - 1) % columns;
        return {352.0 + 80.0 * column, 224.0 + 80.0 * row};
    }
    static bool looksAlikeHalfTurned(int tile);

    // From the saved angles, each brought to the nearest quarter turn from 0 to 270, so a damaged
    // save never leaves a tile that no tap can bring upright; missing ones take their default.
    static CarvedDoor fromSaved(std::span<const int> saved);

    int angle(int tile) const { return angles_.at(index(tile)); }
    const std::array<int, tileCount>& angles() const { return angles_; }
    // A quarter turn clockwise; 270 turns on to 0.
    void turn(int tile);
    bool standsRight(int tile) const;
    bool isSolved() const;

private:
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    std::array<int, tileCount> angles_ = defaultAngles;
};

}  // namespace velmoria::game
