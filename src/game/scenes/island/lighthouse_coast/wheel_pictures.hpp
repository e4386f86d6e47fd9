// The symbol wheel as both its close-up and the path cave's miniature draw it: the hub, and the
// eight symbols round its rim, each standing out by its own offset while it is set.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/geometry.hpp"
#include "game/scenes/island/lighthouse_coast/puzzles/symbol_wheel.hpp"

namespace velmoria::game::lighthouse_coast {

// How far from the hub each symbol sits on the rim, in the close-up's units.
inline constexpr double symbolRim = 158;

inline std::string wheelPiece(std::string_view name) {
    return "images/puzzles/island_lighthouse_path_cave_wall/" + std::string(name);
}

// Symbol k (1 to 8) sits at 45 (k - 1) degrees clockwise from the top of the unturned wheel.
inline engine::Point symbolPlace(int symbol, bool set) {
    const double turn = (symbol - 1) * 45.0 * std::numbers::pi / 180;
    const engine::Point offset = set ? SymbolWheelPuzzle::setOffset(symbol) : engine::Point{0, 0};
    return {symbolRim * std::sin(turn) + offset.x, -symbolRim * std::cos(turn) + offset.y};
}

}  // namespace velmoria::game::lighthouse_coast
