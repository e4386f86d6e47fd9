// The rules of the hall wall's sliding tiles: a five by five board of plain and symbol tiles with
// one gap, and the three switches beside it that each latch when their symbol stands next to them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmoria::game {

class HallWallBoard {
public:
    static constexpr int side = 5;
    static constexpr int slotCount = side * side;
    static constexpr int switchCount = 3;
    // The kinds of tile: three plain, then the three switches' symbols.
    static constexpr std::array<std::string_view, 6> kinds{"1", "2", "3", "sym_1", "sym_2", "sym_3"};

    // The tile type in each slot, slot 1 first, "" at the gap; as saved.
    explicit HallWallBoard(std::vector<std::string> tiles);

    const std::vector<std::string>& tiles() const { return tiles_; }
    const std::string& at(int slot) const { return tiles_[static_cast<std::size_t>(slot - 1)]; }
    // The slot of the gap (a board saved without one has none).
    std::optional<int> gap() const;

    // The gap beside the slot, looking above, right, below and left in that order and never
    // across the edge of a row; nothing when no neighbour is the gap.
    std::optional<int> gapNextTo(int slot) const;
    // Slides the tile into the gap beside it; the slot it moved to, or nothing.
    std::optional<int> slide(int slot);

    // Switch n (1 to 3) takes only its own symbol tile, standing in the slot beside it.
    static int switchSlot(int number) { return 10 * number - side; }  // slots 5, 15 and 25
    static std::string switchSymbol(int number) { return "sym_" + std::to_string(number); }
    bool switchAccepts(int number) const { return at(switchSlot(number)) == switchSymbol(number); }

    static int row(int slot) { return (slot - 1) / side + 1; }
    static int column(int slot) { return (slot - 1) % side + 1; }

private:
    std::vector<std::string> tiles_;
};

// The three switches latch: once each has accepted, the wall is solved whatever the tiles show.
inline bool hallWallSolved(const std::array<bool, HallWallBoard::switchCount>& accepted) {
    return accepted[0] && accepted[1] && accepted[2];
}

}  // namespace velmoria::game
