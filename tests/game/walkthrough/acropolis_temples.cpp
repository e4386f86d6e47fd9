// The walk's acropolis stretches at the temples, each from where the stretch before it left the
// player.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

// From the lab's lower left room: the columns, the first medallion, the temple door's tiles, the
// first temple's block and wall.
void playAcropolisTempleDoorAndTemple1(Walk& walk) {
    walk.notWrittenYet();
}

// From the island house's theatre: the first temple's discs.
void playAcropolisTemple1Discs(Walk& walk) {
    walk.notWrittenYet();
}

// From the beach lab's left room, with the brass weight: the second temple's pedestal and the
// zeppelin's dial.
void playAcropolisTemple2(Walk& walk) {
    walk.notWrittenYet();
}

}  // namespace velmoria::testing
