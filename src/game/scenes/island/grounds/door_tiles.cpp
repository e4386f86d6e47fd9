// The side door's tile rules.
#include "game/scenes/island/grounds/door_tiles.hpp"

#include <algorithm>
#include <utility>

namespace velmoria::game {

DoorTiles DoorTiles::fromSaved(std::span<const int> saved) {
    DoorTiles door;
    const auto isColour = [](int value) { return value == 0 || value == 1; };
    // Swaps never change how many ones there are, so a door with 11 could never reach the
    // pattern's 12.
    if (saved.size() != tileCount || !std::all_of(saved.begin(), saved.end(), isColour) ||
        std::count(saved.begin(), saved.end(), 1) != std::count(pattern.begin(), pattern.end(), 1))
        return door;
    std::copy(saved.begin(), saved.end(), door.colours_.begin());
    return door;
}

DoorTiles::Tap DoorTiles::tap(int position) {
    if (!selected_) {
        selected_ = position;
        return Tap::selected;
    }
    const int first = *selected_;
    // Cleared before the comparison, so both outcomes leave nothing selected.
    selected_.reset();
    if (first == position)
        return Tap::deselected;
    // Two tiles of one colour also count as swapped, though the panel looks the same.
    std::swap(colours_.at(index(first)), colours_.at(index(position)));
    return Tap::swapped;
}

}  // namespace velmoria::game
