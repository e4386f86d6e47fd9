// The crystal ball played by touch: Orvandel's first talk of four lines and the vision hop to temple
// 2 and back, the second talk and its hop, the visits after, talks left half-way, the back key that
// waits out a hop, the menu that leaves the satchel and the map as they should be, and the continue
// button in other languages. The order of his lines on its own first.
#include <gtest/gtest.h>

#include <string>

#include "game/house/house_play.hpp"
#include "game/scenes/lab/crystal_ball/conversation.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;
namespace ball = game::crystal_ball;

constexpr const char* crystalBall = "scene_lab_lower_right_crystal_ball";
constexpr const char* lowerRight = "scene_lab_lower_right";
constexpr const char* lowerLeft = "scene_lab_lower_left";
constexpr const char* temple2 = "scene_acr_temple_2";

// --- The order of the talk ---

TEST(CrystalBallConversation, TheVisitAndTheNextTapFollowTheFirstUnsetStep) {
    game::Steps steps;
    EXPECT_EQ(ball::visitNow(steps), ball::Visit::first);
    for (auto [mark, line] :
         {std::pair{&game::Steps::labLowerRightOrvandelText2Shown, Text::labLowerRightOrvandel2},
          std::pair{&game::Steps::labLowerRightOrvandelText3Shown, Text::labLowerRightOrvandel3},
          std::pair{&game::Steps::labLowerRightOrvandelText4Shown, Text::labLowerRightOrvandel4}}) {
        const auto tap = ball::continueTap(steps);
        EXPECT_EQ(tap.kind, ball::ContinueTap::Kind::nextLine);
        EXPECT_EQ(tap.mark, mark);
        EXPECT_EQ(tap.line.text, line);
        steps.*mark = true;
    }
    EXPECT_EQ(ball::continueTap(steps).kind, ball::ContinueTap::Kind::vision);
    steps.labLowerRightOrvandelConversation1Completed = true;
    EXPECT_EQ(ball::visitNow(steps), ball::Visit::second);
    EXPECT_EQ(ball::continueTap(steps).kind, ball::ContinueTap::Kind::pedestal);
    steps.labLowerRightOrvandelReturn1Completed = true;
    EXPECT_EQ(ball::visitNow(steps), ball::Visit::third);
    EXPECT_EQ(ball::continueTap(steps).kind, ball::ContinueTap::Kind::nothing);
    steps.labLowerRightOrvandelReturn2Completed = true;
    EXPECT_EQ(ball::visitNow(steps), ball::Visit::later);
    EXPECT_EQ(ball::openingLine(ball::Visit::later).text, Text::labLowerRightOrvandelReturn3);
}

// --- Playing ---

class BallPlay : public HousePlay {
public:
    explicit BallPlay(Player::Options options = withStandIns({lowerRight, lowerLeft}))
        : HousePlay(std::move(options)) {}

    // Into the ball as the lower right room sends the player, and through its opening.
    void look() {
        game.hud.hideControls();
        enter(crystalBall);
        wait(3000ms);
    }
    bool continueTouch() { return touch("btnContinueStory"); }
};

TEST(CrystalBall, TheFirstTalkRunsFourLinesThenTheVisionAndTheSecondTalkItsHop) {
    BallPlay play;
    VELMORIA_NEEDS_ART(play, crystalBall);
    play.look();
    EXPECT_TRUE(play.steps.labLowerRightOrvandelText1Shown);
    EXPECT_EQ(play.game.settings.currentScene, lowerRight);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "lab");
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.controlsShown());
    EXPECT_TRUE(play.played(Sound::harp1));
    EXPECT_EQ(play.message(), play.text(Text::labLowerRightOrvandel1));
    EXPECT_EQ(play.alphaOf("orvandel"), 1);
    EXPECT_EQ(play.alphaOf("backButton"), 1);
    EXPECT_EQ(play.alphaOf("btnContinueStory"), 1);
    EXPECT_EQ(play.alphaOf("btnContinue"), 0);

    for (Text line :
         {Text::labLowerRightOrvandel2, Text::labLowerRightOrvandel3, Text::labLowerRightOrvandel4}) {
        ASSERT_TRUE(play.continueTouch());
        EXPECT_EQ(play.said(), play.text(line));
    }
    EXPECT_EQ(play.timesPlayed(Sound::chime3), 3);

    // The fourth tap starts the vision: no way out, not even by the key or the menu.
    play.continueTouch();
    EXPECT_TRUE(play.steps.labLowerRightOrvandelConversation1Completed);
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    EXPECT_EQ(play.alphaOf("btnContinueStory"), 0);
    EXPECT_TRUE(play.played(Sound::flash4));
    play.wait(300ms);
    EXPECT_EQ(play.message(), "");
    play.pressKey("escape");
    play.tapMenu();
    play.wait(3600ms);
    EXPECT_EQ(play.scene(), crystalBall);
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(600ms);
    ASSERT_EQ(play.scene(), temple2);
    EXPECT_FALSE(play.controlsShown());
    EXPECT_TRUE(play.steps.acrTemple2AttemptToRaiseCage);
    play.wait(4700ms);
    ASSERT_EQ(play.scene(), crystalBall);
    EXPECT_FALSE(play.controlsShown());

    // The second talk: one line, no back button, and the continue tap hops to the lower left room.
    play.wait(3500ms);
    EXPECT_EQ(play.message(), play.text(Text::labLowerRightOrvandelReturn1));
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    ASSERT_TRUE(play.continueTouch());
    EXPECT_TRUE(play.steps.labLowerRightOrvandelReturn1Completed);
    play.pressKey("back");
    play.wait(4500ms);
    EXPECT_EQ(play.scene(), lowerLeft);
}

TEST(CrystalBall, ATalkLeftHalfWayStartsAgainAndTheKeyLeavesTheSecondTalk) {
    BallPlay play;
    VELMORIA_NEEDS_ART(play, crystalBall);
    play.look();
    play.continueTouch();
    play.continueTouch();
    play.touch("backButton");
    EXPECT_TRUE(play.played(Sound::menuButtonClick));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), lowerRight);
    EXPECT_TRUE(play.controlsShown());

    play.look();
    EXPECT_EQ(play.message(), play.text(Text::labLowerRightOrvandel1));
    EXPECT_FALSE(play.steps.labLowerRightOrvandelText2Shown);
    play.continueTouch();
    EXPECT_EQ(play.said(), play.text(Text::labLowerRightOrvandel2));

    // In the second talk the back button never shows, but the key still leads out.
    play.steps.labLowerRightOrvandelConversation1Completed = play.steps.acrTemple2AttemptToRaiseCage = true;
    play.look();
    play.wait(2000ms);
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    play.pressKey("escape");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), lowerRight);
    EXPECT_TRUE(play.controlsShown());
    EXPECT_FALSE(play.steps.labLowerRightOrvandelReturn1Completed);
}

// The menu in the middle of a talk, then Continue: the room comes back with its satchel and map.
TEST(CrystalBall, TheMenuMidTalkLeavesTheControlsToComeBackAndContinueResumesInTheRoom) {
    BallPlay play;
    play.look();
    EXPECT_FALSE(play.controlsShown());
    play.tapMenu();
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_main_menu");
    EXPECT_EQ(play.game.settings.currentScene, lowerRight);
    play.enter(play.game.settings.currentScene);
    EXPECT_TRUE(play.controlsShown());
}

TEST(CrystalBall, TheThirdVisitGivesTheControlsBackAndEveryLaterOneHasTheLastWord) {
    BallPlay play;
    play.steps.labLowerRightOrvandelText1Shown = play.steps.labLowerRightOrvandelConversation1Completed =
        play.steps.labLowerRightOrvandelReturn1Completed = true;
    play.look();
    EXPECT_TRUE(play.steps.labLowerRightOrvandelReturn2Completed);
    EXPECT_TRUE(play.controlsShown());
    EXPECT_EQ(play.message(), play.text(Text::labLowerRightOrvandelReturn2));
    EXPECT_EQ(play.alphaOf("backButton"), 1);
    EXPECT_EQ(play.alphaOf("btnContinueStory"), 0);
    play.touch("backButton");
    play.wait(1000ms);
    for (int visit = 0; visit < 2; ++visit) {
        play.look();
        EXPECT_EQ(play.message(), play.text(Text::labLowerRightOrvandelReturn3));
        EXPECT_EQ(play.alphaOf("backButton"), 1);
        play.pressKey("escape");
        play.wait(1000ms);
    }
}

TEST(CrystalBall, ATappedAwayLineComesBackWithTheNextAndOtherLanguagesUseTheWord) {
    Player::Options options = withStandIns({lowerRight, lowerLeft});
    options.deviceLanguage = "fr-FR";
    BallPlay play(std::move(options));
    play.look();
    EXPECT_EQ(play.alphaOf("btnContinueStory"), 0);
    EXPECT_EQ(play.alphaOf("btnContinue"), 1);
    play.game.message.hide();
    play.wait(300ms);
    EXPECT_EQ(play.message(), "");
    ASSERT_TRUE(play.touch("btnContinue"));
    EXPECT_EQ(play.said(), play.text(Text::labLowerRightOrvandel2));
    EXPECT_TRUE(play.steps.labLowerRightOrvandelText2Shown);
}

}  // namespace
}  // namespace velmoria::testing
