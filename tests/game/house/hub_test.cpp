// The hidden room and its table of book dials: placing, turning, the time warps and the way back.
#include "game/house/house_play.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

// Plays the hidden room and the close-up of its book table by touch, then reads back the saved
// steps, the sounds, the items and the scene reached. A warp is followed by adding up waits on the
// test's clock until the arrival scene shows, so withArrivalRooms must supply scenes under the
// destination names. The table can be reached by touching it in the hidden room or entered
// directly, which two of the tests do to skip the zoom.
constexpr engine::Point dialAreas[4] = {{170, 330}, {400, 330}, {640, 330}, {880, 330}};
constexpr engine::Point table{512, 310};
constexpr engine::Point leftEdge{90, 360};
// The values index dialAreas, so the two orders must agree: zeppelin is 3 and touches x 880.
enum Dial { lighthouse, submarine, acropolis, zeppelin };

// The areas' arrival rooms stand in as plain rooms until they are built.
Player::Options withArrivalRooms() {
    Player::Options options;
    options.defineScenes = [](game::Game& game) {
        // Static, so the scene factory below can use it without a capture after this function has
        // returned.
        static int touches = 0;
        // A name that is already defined keeps its own scene; the plain room fills in just for the
        // others.
        for (const char* name :
             {"scene_island_fountain_1", "scene_lab_trail", "scene_acr_altar", "scene_story_exit"})
            if (!game.engine.scenes().isDefined(name))
                game.engine.scenes().define(
                    name, [&game] { return std::make_unique<TestRoom>(game.engine, touches); });
    };
    return options;
}

void touchDial(HousePlay& play, Dial dial) {
    play.touchAt(dialAreas[dial].x, dialAreas[dial].y);
}

TEST(HouseHub, TheLighthouseDialTurnsWhateverIsInHandAndWarpsToTheIsland) {
    HousePlay play(withArrivalRooms());
    play.carry({"hat"});
    // With this step already set the tooltip stays away, so the first touch reaches the table.
    play.steps.houseLibraryHiddenRoomFastTravelClosed = true;
    play.enter("scene_house_library_hidden_room");
    play.touchAt(table.x, table.y);
    play.wait(3000ms);
    ASSERT_EQ(play.scene(), "scene_house_library_hidden_room_table");

    ASSERT_TRUE(play.select("hat"));
    touchDial(play, lighthouse);
    EXPECT_TRUE(play.steps.houseLibraryHiddenRoomLighthouseBookDialTurned);  // saved before it moves
    EXPECT_TRUE(play.played(Sound::slideObject10));
    EXPECT_EQ(play.game.items, (game::Items{"hat"}));
    EXPECT_FALSE(play.hudShown());
    // Nothing else on the table answers, and the keys do not call the warp off.
    touchDial(play, submarine);
    play.pressKey("escape");
    // The waits add up: the flash has sounded by 1600 ms, the harp by 3600 ms and the island is
    // reached by 5100 ms.
    play.wait(1600ms);
    EXPECT_TRUE(play.played(Sound::flash4));
    play.wait(2000ms);
    EXPECT_TRUE(play.played(Sound::harp1));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), "scene_island_fountain_1");
}

TEST(HouseHub, EachDialTakesOnlyItsOwnItemAndIsTurnedByTheNextTouch) {
    HousePlay play(withArrivalRooms());
    play.carry({"brass_dial_submarine", "brass_dial_acropolis"});
    play.enter("scene_house_library_hidden_room_table");
    touchDial(play, submarine);
    EXPECT_EQ(play.said(), play.text(Text::somethingMissingMechanism));
    // A dial that belongs elsewhere is refused and saves nothing, so the submarine place stays
    // empty for its own item.
    ASSERT_TRUE(play.select("brass_dial_acropolis"));
    touchDial(play, submarine);
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.houseLibraryHiddenRoomSubmarineBookDialPlaced);

    ASSERT_TRUE(play.select("brass_dial_submarine"));
    touchDial(play, submarine);
    EXPECT_TRUE(play.steps.houseLibraryHiddenRoomSubmarineBookDialPlaced);
    EXPECT_FALSE(play.steps.houseLibraryHiddenRoomSubmarineBookDialTurned);
    EXPECT_EQ(play.game.items, (game::Items{"brass_dial_acropolis"}));
    EXPECT_TRUE(play.played(Sound::placeObject7));

    touchDial(play, submarine);
    EXPECT_TRUE(play.steps.houseLibraryHiddenRoomSubmarineBookDialTurned);
    play.wait(4500ms);
    EXPECT_EQ(play.scene(), "scene_lab_trail");
}

TEST(HouseHub, ATurnedDialReplaysItsWarpWithoutTurningAndTheZeppelinEndsTheGame) {
    HousePlay play(withArrivalRooms());
    play.steps.houseLibraryHiddenRoomZeppelinBookDialPlaced =
        play.steps.houseLibraryHiddenRoomZeppelinBookDialTurned = true;
    play.enter("scene_house_library_hidden_room_table");
    // Placed and turned beforehand, the dial goes straight to the flash within this touch, where a
    // first turn lets the slide sound go ahead of it.
    touchDial(play, zeppelin);
    EXPECT_FALSE(play.played(Sound::slideObject10));
    EXPECT_TRUE(play.played(Sound::flash4));
    play.wait(2900ms);
    EXPECT_EQ(play.scene(), "scene_story_exit");
}

TEST(HouseHub, TheHiddenRoomOffersFastTravelOnceAndLeadsBackToTheLibrary) {
    HousePlay play(withArrivalRooms());
    play.enter("scene_house_library_hidden_room");
    // Arriving is enough to set the step, so a later visit does not offer fast travel again.
    EXPECT_TRUE(play.steps.houseLibraryHiddenRoomFastTravelClosed);
    EXPECT_TRUE(play.game.mapScenes.contains("houseLibraryHiddenRoom"));
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "puzzle");
    play.touchAt(leftEdge.x, leftEdge.y);  // the tooltip, still arriving, takes this touch
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), "scene_house_library_hidden_room");
    play.touchAt(leftEdge.x, leftEdge.y);  // and once settled puts itself away and lets it through
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_library");
    EXPECT_FALSE(play.played(Sound::menuButtonClick));
}

}  // namespace
}  // namespace velmoria::testing
