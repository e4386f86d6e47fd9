// The rules of the stone door on trail 2.
#include "game/scenes/acropolis/trail2/puzzles/carved_door.hpp"

#include <algorithm>

namespace velmoria::game {

namespace {

int nearestQuarterTurn(int degrees) {
    // The remainder keeps the sign of a negative angle, so a full turn is added: -90 becomes 270.
    const int within = ((degrees % 360) + 360) % 360;
    // Halves round up, so 45 gives 90; 315 and above reach 360, which the last remainder brings
    // back to 0.
    return ((within + 45) / 90) * 90 % 360;
}

}  // namespace

bool CarvedDoor::looksAlikeHalfTurned(int tile) {
    return std::ranges::find(halfTurnAlike, tile) != halfTurnAlike.end();
}

CarvedDoor CarvedDoor::fromSaved(std::span<const int> saved) {
    CarvedDoor tiles;
    for (std::size_t tile = 0; tile < tiles.angles_.size() && tile < saved.size(); ++tile)
        tiles.angles_[tile] = nearestQuarterTurn(saved[tile]);
    return tiles;
}

void CarvedDoor::turn(int tile) {
    auto& value = angles_.at(index(tile));
    // Stays on 0, 90, 180 or 270, the values standsRight compares exactly.
    value = (value + 90) % 360;
}

// At 180, tile 1 stands right but tile 4 does not.
bool CarvedDoor::standsRight(int tile) const {
    const int value = angle(tile);
    return value == 0 || (value == 180 && looksAlikeHalfTurned(tile));
}

bool CarvedDoor::isSolved() const {
    for (int tile = 1; tile <= tileCount; ++tile)
        if (!standsRight(tile))
            return false;
    return true;
}

}  // namespace velmoria::game
