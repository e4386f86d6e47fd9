// Room left's two puzzles as rules: the floor's eight tiles, dropped onto free points near where
// they are let go, and the wall's light buttons, whose last five presses are held against the
// sequence the last demonstration showed.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/game.hpp"
#include "game/tables/fields.hpp"

namespace velmoria::game {

class FloorTiles {
public:
    static constexpr int tileCount = 8;
    // The eight home points, four each side of the board, in tile order; then the board's six,
    // clockwise from the top.
    static constexpr std::array<Point, 14> snapPoints{{{328, 216},
                                                       {264, 326},
                                                       {266, 456},
                                                       {336, 566},
                                                       {708, 217},
                                                       {772, 327},
                                                       {770, 456},
                                                       {701, 566},
                                                       {520, 267},
                                                       {627, 328},
                                                       {626, 449},
                                                       {521, 508},
                                                       {412, 452},
                                                       {411, 330}}};
    // How close a dropped tile's centre must be to a point, across and down, to land on it.
    static constexpr double reach = 35;

    static std::vector<Point> homePoints();
    // The free point a tile dropped with its centre here lands on; none when no point is near
    // enough, or when the near one holds a tile (the dropped tile's own point counts as held).
    static std::optional<Point> landing(std::span<const Point> tiles, Point dropped);
    // Tiles 1, 3, 4, 5, 6 and 7 on their board points; 2 and 8 belong nowhere.
    static bool isSolved(std::span<const Point> tiles);
};

class WallSequence {
public:
    static constexpr int buttonCount = 14;
    static constexpr std::size_t length = 5;
    static constexpr std::array<int, length> left{11, 5, 1, 3, 13};
    static constexpr std::array<int, length> right{1, 14, 7, 4, 10};

    // A press whose glow has faded, recorded under the mode in force now: nothing without a
    // mode; else the side whose sequence the last five presses now spell, if they do.
    static WallSide record(WallSequenceRun& run, int button);
};

}  // namespace velmoria::game
