// The walk's island stretches on the lighthouse and the highlands' mine and mill: each starts where
// the stretch before it left the player.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

// From the acropolis ledges, with the silver key: the lighthouse's door, its three floors' puzzles
// and the submarine's dial.
void playIslandLighthouse(Walk& walk) {
    walk.notWrittenYet();
}

// From the acropolis moon pool: the mine's wheel, cart and lantern, the ingot pressed at the mill,
// the aluminium star.
void playIslandMineAndMill(Walk& walk) {
    walk.notWrittenYet();
}

}  // namespace velmoria::testing
