// The column puzzles' rules.
#include "game/scenes/acropolis/arrival/puzzles/column_symbols.hpp"

#include <algorithm>

namespace velmoria::game {

// Turns saved numbers into symbols in range and steps them round the strip. Since fromSaved lets
// in nothing outside 1 to 9, step has only the two ends to test for.
ColumnSymbols ColumnSymbols::fromSaved(const std::vector<int>& saved) {
    ColumnSymbols columns;
    const auto count = std::min<std::size_t>(saved.size(), columnCount);
    for (std::size_t index = 0; index < count; ++index)
        columns.symbols_[index] = saved[index] >= 1 && saved[index] <= symbolCount ? saved[index] : 1;
    return columns;
}

int ColumnSymbols::step(int column, StripStep way) {
    // A reference, so the assignment below changes the column itself; at throws for a column
    // outside 1 to 4.
    auto& symbol = symbols_.at(static_cast<std::size_t>(column - 1));
    if (way == StripStep::right)
        symbol = symbol == 1 ? symbolCount : symbol - 1;
    else
        symbol = symbol == symbolCount ? 1 : symbol + 1;
    return symbol;
}

}  // namespace velmoria::game
