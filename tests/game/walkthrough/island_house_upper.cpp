// The walk's island stretch on the island house's upper rooms, from where the stretch before it left
// the player.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

// From the first temple: the record, the tower and its nest, the lab table's brew and the theatre's
// reel.
void playIslandHouseTowerAndTheatre(Walk& walk) {
    walk.notWrittenYet();
}

}  // namespace velmoria::testing
