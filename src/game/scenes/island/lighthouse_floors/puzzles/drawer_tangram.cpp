// The drawer tangram's pieces and rules.
#include "game/scenes/island/lighthouse_floors/puzzles/drawer_tangram.hpp"

#include <algorithm>
#include <cmath>

namespace velmoria::game {
namespace {

std::size_t indexOf(int piece) {
    return static_cast<std::size_t>(piece - 1);
}

const std::array<std::vector<engine::Point>, DrawerTangram::pieceCount> outlines{{
    {{0, 0}, {150, 150}, {-150, 150}},        // large triangle, long side along the bottom
    {{0, 0}, {-150, 150}, {-150, -150}},      // large triangle, long side along the left
    {{0, 0}, {150, 0}, {150, 150}},           // middle triangle, right angle at the top right
    {{0, 0}, {160, 0}, {230, 76}, {76, 76}},  // the slanted four-cornered piece
    {{0, 0}, {80, -80}, {160, 0}, {80, 80}},  // the square, standing on a corner
    {{0, 0}, {150, 0}, {76, 76}},             // small triangle, long side along the top
    {{0, 0}, {76, -76}, {76, 76}},            // small triangle, long side along the right
}};

constexpr std::array<engine::Point, DrawerTangram::pieceCount> targets{
    {{512, 455}, {433, 376}, {593, 295}, {473, 256}, {590, 375}, {511, 334}, {629, 453}}};

constexpr std::array<engine::Point, DrawerTangram::pieceCount> starts{
    {{832, 525}, {209, 273}, {238, 543}, {883, 341}, {761, 411}, {771, 232}, {277, 378}}};

}  // namespace

const std::vector<engine::Point>& DrawerTangram::corners(int piece) {
    return outlines.at(indexOf(piece));
}

engine::Point DrawerTangram::boxCentre(int piece) {
    const auto& points = corners(piece);
    const auto [left, right] = std::ranges::minmax(points, {}, &engine::Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &engine::Point::y);
    return {(left.x + right.x) / 2, (top.y + bottom.y) / 2};
}

engine::Point DrawerTangram::target(int piece) {
    return targets.at(indexOf(piece));
}

engine::Point DrawerTangram::start(int piece) {
    return starts.at(indexOf(piece));
}

engine::Point DrawerTangram::landing(int piece, engine::Point dropped) {
    const engine::Point place = target(piece);
    if (std::abs(dropped.x - place.x) < snapDistance && std::abs(dropped.y - place.y) < snapDistance)
        return place;
    return dropped;
}

bool DrawerTangram::isSolved(const std::vector<engine::Point>& positions) {
    if (positions.size() != pieceCount)
        return false;
    for (int piece = 1; piece <= pieceCount; ++piece) {
        const engine::Point at = positions[indexOf(piece)];
        const engine::Point place = target(piece);
        if (at.x != place.x || at.y != place.y)
            return false;
    }
    return true;
}

}  // namespace velmoria::game
