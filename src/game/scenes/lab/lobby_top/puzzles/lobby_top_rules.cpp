// The lobby top's puzzle rules.
#include "game/scenes/lab/lobby_top/puzzles/lobby_top_rules.hpp"

#include <algorithm>

namespace velmoria::game {

std::optional<double> FloorSliders::detentFor(double fingerY) {
    if (fingerY < 244 || fingerY > 563)
        return std::nullopt;
    // Each band starts where the one above it ends.
    constexpr std::array<double, 4> bandStarts{280, 350, 420, 489};
    std::size_t band = 0;
    while (band < bandStarts.size() && fingerY >= bandStarts[band]) ++band;
    return detents[band];
}

bool FloorSliders::isSolved(std::span<const double> heights) {
    return heights.size() == answer.size() && std::equal(heights.begin(), heights.end(), answer.begin());
}

std::optional<int> StarLamps::lampAt(double angle) {
    struct Window {
        int lamp;
        double from, to;
    };
    // Lamp 2's window reaches a degree further below than the others'.
    constexpr std::array<Window, 3> windows{{{2, 86, 93}, {3, 177, 183}, {4, 267, 273}}};
    for (const auto& window : windows)
        if (angle >= window.from && angle <= window.to)
            return window.lamp;
    return std::nullopt;
}

}  // namespace velmoria::game
