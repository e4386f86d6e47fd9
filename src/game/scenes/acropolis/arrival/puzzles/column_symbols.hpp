// The column puzzles' rules: each of trail 1's four columns shows one symbol of a strip of nine
// through its window, and a swipe moves the strip one symbol, wrapping at either end. Columns
// showing 7, 5, 3 and 8, as the column tablet has them, free the altar's medallion. The column
// close-ups and trail 1's symbols both draw from this.
#pragma once

#include <array>
#include <vector>

namespace velmoria::game {

// Which way the strip moves under the finger: a swipe to the right shows the symbol before,
// a swipe to the left the one after.
enum class StripStep { right, left };

class ColumnSymbols {
public:
    static constexpr int columnCount = 4;
    static constexpr int symbolCount = 9;
    static constexpr std::array<int, columnCount> solution{7, 5, 3, 8};

    // The strip's picture holds symbols 1 to 9 from left to right, each this wide, and shows a
    // symbol in the window (centred at x 512) when its left edge stands at this x.
    static constexpr double symbolWidth = 188;
    static constexpr double stripEdge(int symbol) { return 606 - symbolWidth * symbol; }

    // From the saved numbers, column 1 first; a number off the strip reads as 1, and a save of
    // another length reads its columns as far as they go.
    static ColumnSymbols fromSaved(const std::vector<int>& saved);
    std::vector<int> saved() const { return {symbols_.begin(), symbols_.end()}; }

    // Columns are numbered 1 to 4, from left to right.
    int symbol(int column) const { return symbols_.at(static_cast<std::size_t>(column - 1)); }
    // The column's symbol after the step: right shows the one before (1 wraps to 9), left the
    // one after (9 wraps to 1).
    int step(int column, StripStep way);
    bool isSolved() const { return symbols_ == solution; }

private:
    std::array<int, columnCount> symbols_{1, 1, 1, 1};
};

}  // namespace velmoria::game
