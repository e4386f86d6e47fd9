// The walk's acropolis stretches, each from where the stretch before it left the player.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

// From the island's lighthouse path cave, with the acropolis dial: by the map to the hub table, the
// dial placed and turned, then the gate's tablet.
void playAcropolisDialAndGate(Walk& walk) {
    walk.next(&Steps::houseLibraryHiddenRoomAcropolisBookDialPlaced);
    walk.travel("houseLibraryHiddenRoom");
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room"));
    walk.touchAt({512, 310}, 3000ms);
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room_table"));
    constexpr engine::Point acropolisDial{640, 330};
    walk.useAt("brass_dial_acropolis", acropolisDial);
    walk.next(&Steps::houseLibraryHiddenRoomAcropolisBookDialTurned);
    walk.touchAt(acropolisDial, 5000ms);
    ASSERT_TRUE(walk.in("scene_acr_altar"));

    // The gate's tablet, and on.
    walk.notWrittenYet();
}

// From the island house cave: the second trail's door, the first cave's bridge, both courtyards and
// the ledges, to the silver key.
void playAcropolisCourtyardsAndLedges(Walk& walk) {
    walk.notWrittenYet();
}

// From the lab's left room: the second ledge's caves and chests, the moon pool and the cherubs.
void playAcropolisCavesAndMoonPool(Walk& walk) {
    walk.notWrittenYet();
}

}  // namespace velmoria::testing
