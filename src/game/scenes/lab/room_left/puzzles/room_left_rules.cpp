// Room left's puzzle rules.
#include "game/scenes/lab/room_left/puzzles/room_left_rules.hpp"

#include <algorithm>
#include <cmath>

namespace velmoria::game {
namespace {

// Where tile 1 to 8 belongs on the board; tiles 2 and 8 belong nowhere.
constexpr std::array<std::optional<Point>, FloorTiles::tileCount> answer{{
    Point{520, 267},
    std::nullopt,
    Point{412, 452},
    Point{626, 449},
    Point{411, 330},
    Point{627, 328},
    Point{521, 508},
    std::nullopt,
}};

}  // namespace

std::vector<Point> FloorTiles::homePoints() {
    return {snapPoints.begin(), snapPoints.begin() + tileCount};
}

std::optional<Point> FloorTiles::landing(std::span<const Point> tiles, Point dropped) {
    // The points lie at least twice the reach apart on one axis, so at most one is near.
    const auto near = std::find_if(snapPoints.begin(), snapPoints.end(), [dropped](const Point& point) {
        return std::abs(point.x - dropped.x) < reach && std::abs(point.y - dropped.y) < reach;
    });
    if (near == snapPoints.end() || std::find(tiles.begin(), tiles.end(), *near) != tiles.end())
        return std::nullopt;
    return *near;
}

bool FloorTiles::isSolved(std::span<const Point> tiles) {
    if (tiles.size() != answer.size())
        return false;
    for (std::size_t index = 0; index < answer.size(); ++index)
        if (answer[index] && tiles[index] != *answer[index])
            return false;
    return true;
}

WallSide WallSequence::record(WallSequenceRun& run, int button) {
    if (run.mode == WallSide::none)
        return WallSide::none;
    run.presses.push_back(button);
    // Only the last five can ever spell a sequence.
    if (run.presses.size() > length)
        run.presses.erase(run.presses.begin(), run.presses.end() - length);
    const auto& sequence = run.mode == WallSide::left ? left : right;
    if (run.presses.size() == length && std::equal(sequence.begin(), sequence.end(), run.presses.begin()))
        return run.mode;
    return WallSide::none;
}

}  // namespace velmoria::game
