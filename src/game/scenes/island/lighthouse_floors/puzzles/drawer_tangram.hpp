// The tangram on the lamp drawer's lid: seven wooden pieces dragged into the recess, each snapping
// onto its own place when dropped close to it; they never turn.
#pragma once

#include <array>
#include <vector>

#include "engine/geometry.hpp"

namespace velmoria::game {

class DrawerTangram {
public:
    static constexpr int pieceCount = 7;
    // Closer than this on both axes, a dropped piece lands exactly on its place.
    static constexpr double snapDistance = 15;

    // The piece's outline, corners relative to its first corner (y down), as cut in the wood.
    static const std::vector<engine::Point>& corners(int piece);
    // The centre of the piece's outline box, relative to its first corner: a piece is placed by
    // its box's centre.
    static engine::Point boxCentre(int piece);
    // Where the piece lies in the recess.
    static engine::Point target(int piece);
    // Where the pieces lie around the lid at first and after a reset.
    static engine::Point start(int piece);

    // Where a piece dropped there comes to rest: on its own place when close enough, else where
    // it fell. Another piece's place never holds it, even one of the same form.
    static engine::Point landing(int piece, engine::Point dropped);
    // Every piece exactly on its own place.
    static bool isSolved(const std::vector<engine::Point>& positions);
};

}  // namespace velmoria::game
