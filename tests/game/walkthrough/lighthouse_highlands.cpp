// The walk's island stretches on the lighthouse, the highlands' mine and mill, and the island house's
// upper rooms: each starts where the stretch before it left the player.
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

// From the first temple: the record, the tower and its nest, the lab table's brew and the theatre's
// reel.
void playIslandHouseTowerAndTheatre(Walk& walk) {
    walk.notWrittenYet();
}

}  // namespace velmoria::testing
