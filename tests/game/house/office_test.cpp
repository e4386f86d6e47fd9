// The office and its desk lock: the chair, the lock and the desk's opening, played by touch.
#include "game/house/house_play.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

// Plays the office and the close-up of its desk lock, with progress carried between the two scenes
// by the saved steps. Touching the desk moves the chair, then leads to the lock; the brass key
// sets the unlocked step and returns to the office, whose next arrival opens the desk. The
// bookcase works the same way: its puzzle sets a solved step and the office does the moving on
// arrival.
constexpr engine::Point desk{220, 500};
constexpr engine::Point bookcase{920, 360};
constexpr engine::Point lock{512, 334};

TEST(HouseOffice, TheFirstTouchRollsTheChairAsideAndTheNextZoomsIntoTheLock) {
    HousePlay play;
    play.enter("scene_house_office");
    play.touchAt(desk.x, desk.y);
    EXPECT_TRUE(play.steps.houseOfficeChairMoved);
    EXPECT_TRUE(play.played(Sound::ballRoll));
    // Long enough to show that the first touch moves the chair without also starting a zoom.
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), "scene_house_office");
    play.touchAt(desk.x, desk.y);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_house_office_desk_lock");
}

TEST(HouseOffice, TheLockAnswersNothingInHandAWrongItemAndTheBrassKey) {
    HousePlay play;
    play.carry({"hat", "brass_key"});
    play.enter("scene_house_office_desk_lock");

    play.touchAt(lock.x, lock.y);
    EXPECT_EQ(play.said(), play.text(Text::deskLocked));
    EXPECT_TRUE(play.played(Sound::woodPlace2));

    ASSERT_TRUE(play.select("hat"));
    play.touchAt(lock.x, lock.y);
    EXPECT_FALSE(play.steps.houseOfficeDeskUnlocked);
    EXPECT_TRUE(play.saysWrongItem());

    ASSERT_TRUE(play.select("brass_key"));
    play.touchAt(lock.x, lock.y);
    EXPECT_TRUE(play.steps.houseOfficeDeskUnlocked);
    // The key is used up by the lock, while the refused hat stays in the satchel.
    EXPECT_EQ(play.game.items, (game::Items{"hat"}));
    EXPECT_FALSE(play.hudShown());
    // The keys do not cut the unlock short: it ends in the office on its own.
    play.pressKey("escape");
    // Still at the lock after 1900 ms and back in the office by 3400 ms, so the return falls
    // between the two checks.
    play.wait(1900ms);
    EXPECT_EQ(play.scene(), "scene_house_office_desk_lock");
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), "scene_house_office");
}

TEST(HouseOffice, TheDeskOpensOnceOnTheFirstVisitAfterTheUnlock) {
    HousePlay play;
    play.steps.houseOfficeChairMoved = play.steps.houseOfficeDeskUnlocked = true;
    play.enter("scene_house_office");
    EXPECT_TRUE(play.steps.houseOfficeDeskOpen);  // saved before it moves
    // Looks in the written file and not just in memory, so a game closed during the animation
    // would load with the desk already open.
    EXPECT_NE(play.player.savedFile("table_steps.json").find("\"houseOfficeDeskOpen\":true"),
              std::string::npos);
    play.wait(700ms);
    EXPECT_EQ(play.timesPlayed(Sound::openRollTopDesk), 1);
    // The desk no longer leads to the lock.
    play.touchAt(desk.x, desk.y);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_house_office");

    // A detour through the study gives the office a second arrival; the count staying at 1 shows
    // the saved step holds the opening back.
    play.enter("scene_house_study");
    play.enter("scene_house_office");
    play.wait(1000ms);
    EXPECT_EQ(play.timesPlayed(Sound::openRollTopDesk), 1);
}

TEST(HouseOffice, TheBookcaseLeadsToItsPuzzleAndOnceMovedToTheWall) {
    HousePlay play;
    play.enter("scene_house_office");
    play.touchAt(bookcase.x, bookcase.y);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_house_office_bookcase_puzzle");
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "puzzle");

    // Just the solved step is set here; the office itself adds the moved step as it is entered.
    play.steps.houseOfficeBookcasePuzzleSolved = true;
    play.enter("scene_house_office");
    EXPECT_TRUE(play.steps.houseOfficeBookcaseMoved);
    play.wait(700ms);
    EXPECT_TRUE(play.played(Sound::slideObject3));
    // Already during the slide the same place leads to the wall.
    play.touchAt(bookcase.x, bookcase.y);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_house_office_wall_puzzle");
}

}  // namespace
}  // namespace velmoria::testing
