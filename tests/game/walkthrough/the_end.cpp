// The walk's last stretch: from the second temple, with the zeppelin dial, to the hub table, the
// closing letter, the promoted games and the thank-you screen.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

// From the second temple, with the zeppelin dial.
void playTheEnd(Walk& walk) {
    walk.next(&Steps::houseLibraryHiddenRoomZeppelinBookDialPlaced);
    walk.travel("houseLibraryHiddenRoom");
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room"));
    walk.touchAt({512, 310}, 3000ms);
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room_table"));
    constexpr engine::Point zeppelinDial{880, 330};
    walk.useAt("brass_dial_zeppelin", zeppelinDial);
    walk.next(&Steps::houseLibraryHiddenRoomZeppelinBookDialTurned);
    walk.touchAt(zeppelinDial, 5000ms);
    ASSERT_TRUE(walk.in("scene_story_exit"));

    // The closing letter, and its Continue once it has risen.
    walk.wait(7500ms);
    walk.touch("btnContinueStory", 1500ms);
    ASSERT_TRUE(walk.in("scene_related_games"));
    // A promoted game's tile opens its store page and leaves the screen as it is.
    walk.touch("velmoria", 1000ms);
    ASSERT_TRUE(walk.in("scene_related_games"));
    walk.touch("btnNoThanks", 1500ms);
    ASSERT_TRUE(walk.in("scene_thank_you"));
}

}  // namespace velmoria::testing
