// The hall wall's sliding tiles: where the gap is, and what a touch on a tile moves.
#include "game/scenes/lab/hall/wall_tiles.hpp"

#include <algorithm>
#include <utility>

namespace velmoria::game {

HallWallBoard::HallWallBoard(std::vector<std::string> tiles) : tiles_(std::move(tiles)) {
    // A board saved short (an older or damaged file) is filled with plain tiles, never read past,
    // and a tile of a kind the wall has not is read as a plain one: a tile's kind names its picture.
    tiles_.resize(slotCount, "1");
    for (std::string& tile : tiles_)
        if (!tile.empty() && std::find(kinds.begin(), kinds.end(), tile) == kinds.end())
            tile = "1";
}

std::optional<int> HallWallBoard::gap() const {
    for (int slot = 1; slot <= slotCount; ++slot)
        if (at(slot).empty())
            return slot;
    return std::nullopt;
}

std::optional<int> HallWallBoard::gapNextTo(int slot) const {
    if (slot < 1 || slot > slotCount || at(slot).empty())
        return std::nullopt;
    const int r = row(slot);
    const int c = column(slot);
    const std::optional<int> neighbours[] = {
        r > 1 ? std::optional(slot - side) : std::nullopt,
        c < side ? std::optional(slot + 1) : std::nullopt,
        r < side ? std::optional(slot + side) : std::nullopt,
        c > 1 ? std::optional(slot - 1) : std::nullopt,
    };
    for (const auto& neighbour : neighbours)
        if (neighbour && at(*neighbour).empty())
            return neighbour;
    return std::nullopt;
}

std::optional<int> HallWallBoard::slide(int slot) {
    const auto to = gapNextTo(slot);
    if (!to)
        return std::nullopt;
    tiles_[static_cast<std::size_t>(*to - 1)] = at(slot);
    tiles_[static_cast<std::size_t>(slot - 1)].clear();
    return to;
}

}  // namespace velmoria::game
