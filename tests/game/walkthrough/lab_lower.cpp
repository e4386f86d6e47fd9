// The walk's lab stretch on the right rooms, the beach lab and the lower level.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

// From the first temple's discs: the right rooms, the beach lab and the lower level, to the brass
// weight.
void playLabLowerLevel(Walk& walk) {
    walk.notWrittenYet();
}

}  // namespace velmoria::testing
