// The wedge wall's rules.
#include "game/scenes/island/lighthouse_floors/puzzles/wedge_wall.hpp"

#include <algorithm>

namespace velmoria::game {

// Rebuilds the wall from a save, swaps wedges and checks the order, keeping the angles a
// permutation of the seven movable places.
WedgeWall WedgeWall::fromSaved(const std::vector<int>& saved) {
    WedgeWall wall;
    if (saved.size() != wedgeCount)
        return wall;
    std::vector<int> sorted = saved;
    std::ranges::sort(sorted);
    // Sorted, a good save reads 0, 45, 90 up to 270, so a duplicate or the fixed wedge's 315 fails
    // here.
    for (int wedge = 1; wedge <= wedgeCount; ++wedge)
        if (sorted[static_cast<std::size_t>(wedge - 1)] != solvedAngle(wedge))
            return wall;
    std::ranges::copy(saved, wall.angles_.begin());
    return wall;
}

void WedgeWall::swap(int first, int second) {
    std::swap(angles_.at(static_cast<std::size_t>(first - 1)),
              angles_.at(static_cast<std::size_t>(second - 1)));
}

bool WedgeWall::isSolved() const {
    for (int wedge = 1; wedge <= wedgeCount; ++wedge)
        if (angle(wedge) != solvedAngle(wedge))
            return false;
    return true;
}

}  // namespace velmoria::game
