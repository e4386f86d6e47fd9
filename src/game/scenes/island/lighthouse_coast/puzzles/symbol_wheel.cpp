// The symbol wheel's rules.
#include "game/scenes/island/lighthouse_coast/puzzles/symbol_wheel.hpp"

#include <cmath>

namespace velmoria::game {

namespace {

// The angles, open at both ends, over which a symbol faces a button; a window whose low end is
// above its high end runs through upright.
struct Window {
    // Finds which symbol faces a button at the wheel's angle, and sets or clears it. press asks
    // facing for the symbol, facing scans the windows in the symbols table, and the result is kept
    // in symbols_, which isSolved checks and sinkAll lowers. Symbols count from 1, table and
    // vector from 0, and index bridges the two.
    double low;
    double high;
    bool holds(double angle) const {
        // With 339 to 22, an angle of 350 passes as above 339 and 10 as below 22, while 180 fails
        // both.
        return low < high ? angle > low && angle < high : angle > low || angle < high;
    }
};

struct Symbol {
    Window left;
    Window right;
    engine::Point offset;
};

constexpr std::array<Symbol, SymbolWheelPuzzle::symbolCount> symbols{{
    {{248, 292}, {68, 110}, {0, -13}},
    {{203, 246}, {24, 65}, {10, -10}},
    {{157, 201}, {339, 22}, {15, 0}},
    {{112, 154}, {293, 336}, {10, 10}},
    {{68, 110}, {248, 292}, {0, 13}},
    {{24, 65}, {203, 246}, {-10, 10}},
    {{339, 22}, {157, 201}, {-15, 0}},
    {{293, 336}, {112, 154}, {-9, -9}},
}};

const char* sideOf(WheelButton button) {
    return button == WheelButton::left ? "left" : "right";
}

}  // namespace

std::optional<int> SymbolWheelPuzzle::facing(WheelButton button, double angle) {
    // fmod keeps the sign of its input, so 360 is added and the remainder taken again: -30 becomes
    // 330 and 390 becomes 30.
    const double within = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
    for (int symbol = 1; symbol <= symbolCount; ++symbol) {
        const auto& windows = symbols.at(index(symbol));
        if ((button == WheelButton::left ? windows.left : windows.right).holds(within))
            return symbol;
    }
    // At 247, for instance, the left button is past symbol 2's window, which ends at 246, and
    // short of symbol 1's, which starts at 248.
    return std::nullopt;
}

engine::Point SymbolWheelPuzzle::setOffset(int symbol) {
    return symbols.at(index(symbol)).offset;
}

SymbolWheelPuzzle SymbolWheelPuzzle::fromSaved(std::span<const SymbolState> saved) {
    SymbolWheelPuzzle puzzle;
    for (std::size_t symbol = 0; symbol < puzzle.symbols_.size() && symbol < saved.size(); ++symbol)
        puzzle.symbols_[symbol] = saved[symbol];
    return puzzle;
}

SymbolWheelPuzzle::Press SymbolWheelPuzzle::press(WheelButton button, double angle) {
    const auto symbol = facing(button, angle);
    if (!symbol)
        return Press::nothingFaces;
    auto& state = symbols_.at(index(*symbol));
    if (state.set) {
        state = SymbolState{};
        return Press::cleared;
    }
    state = SymbolState{true, sideOf(button)};
    return Press::set;
}

bool SymbolWheelPuzzle::isSolved() const {
    for (int symbol = 1; symbol <= symbolCount; ++symbol) {
        const auto& state = symbols_.at(index(symbol));
        // At 225 degrees the left button faces 2 and the right one 6, so both can be set without
        // turning the wheel; 5 needs the left button near 90.
        const char* wanted = symbol == 2 || symbol == 5 ? "left" : symbol == 6 ? "right" : nullptr;
        if (wanted == nullptr ? state.set : !state.set || state.side != wanted)
            return false;
    }
    return true;
}

void SymbolWheelPuzzle::sinkAll() {
    // isSolved is false from here on, since it needs three symbols set.
    for (auto& state : symbols_) state.set = false;
}

}  // namespace velmoria::game
