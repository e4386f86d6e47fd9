// The walk's last stretch: from the second temple, with the zeppelin dial, to the hub table, the
// closing letter, the promoted games and the thank-you screen.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

void playTheEnd(Walk& walk) {
    walk.notWrittenYet();
}

}  // namespace velmoria::testing
