// The walk's lab stretches, each from where the stretch before it left the player.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

// From the lighthouse's top floor, with the submarine dial: the dial placed and turned at the hub
// table, the beach box, the dock's hatch, the lobby's doors and left room.
void playLabDialAndLobby(Walk& walk) {
    walk.notWrittenYet();
}

// From the island mill, with the aluminium star: the lobby's top and right rooms, the hall and the
// left rooms.
void playLabUpperRooms(Walk& walk) {
    walk.notWrittenYet();
}

}  // namespace velmoria::testing
