// The office wall's rules.
#include "game/scenes/house/puzzles/wall_tiles.hpp"

#include <algorithm>

namespace velmoria::game {

namespace {

// Turns saved angles into a playable wall, then decides what the two empty slots accept and when
// tiles may turn. fromSaved rounds each angle to 0, 90, 180 or 270, and turn keeps to those four.
// isSolved depends on this, as it compares with exactly 0.
int nearestQuarterTurn(int degrees) {
    // The remainder keeps the sign of a negative angle, hence the added turn: -90 becomes 270.
    const int within = ((degrees % 360) + 360) % 360;
    // Halves round up, so 45 gives 90. The last remainder folds 320, which rounds to 360, back to
    // 0.
    return ((within + 45) / 90) * 90 % 360;
}

}  // namespace

WallTilePuzzle WallTilePuzzle::fromSaved(std::span<const int> saved, SlotState first, SlotState second) {
    WallTilePuzzle puzzle;
    for (std::size_t tile = 0; tile < puzzle.rotations_.size() && tile < saved.size(); ++tile)
        puzzle.rotations_[tile] = nearestQuarterTurn(saved[tile]);
    puzzle.first_ = first;
    puzzle.second_ = second;
    return puzzle;
}

SlotAnswer WallTilePuzzle::answerAtSlot(int slot, std::string_view selectedItem) const {
    // Any slot but 13 counts as the second tile's, so callers must pass only 13 or 18.
    const bool isFirst = slot == slotOfFirstTile;
    const std::string_view own = isFirst ? firstTileItem : secondTileItem;
    const std::string_view other = isFirst ? secondTileItem : firstTileItem;
    if (selectedItem == own)
        return SlotAnswer::placeTile;
    if (selectedItem == other)
        return SlotAnswer::otherTileDoesNotFit;
    if (!selectedItem.empty())
        return SlotAnswer::wrongItem;
    return SlotAnswer::describeMissingTile;
}

void WallTilePuzzle::fill(int slot) {
    (slot == slotOfFirstTile ? first_ : second_) = SlotState::filled;
}

WallTilePuzzle::Move WallTilePuzzle::turn(int tile) {
    if (!canTurn())
        return Move::refused;
    auto& value = rotations_.at(index(tile));
    value = (value + 90) % 360;
    return Move::made;
}

bool WallTilePuzzle::isSolved() const {
    return missingTiles() == 0 && std::ranges::all_of(rotations_, [](int value) { return value == 0; });
}

}  // namespace velmoria::game
