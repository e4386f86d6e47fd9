// The message bar's timing: how long a line stays, how a new line takes over, and how it goes.
#include "game/interface/interface_fixture.hpp"

namespace velmoria::game {
namespace {

class MessageBar : public InRoom {
protected:
    Message& message() { return game().message; }
    double alpha() { return message().group()->alpha; }
};

TEST_F(MessageBar, ALineStaysItsTimeFromTheCallThenFadesOverASecond) {
    message().show("The door is locked.");
    player.wait(200ms);
    EXPECT_EQ(alpha(), 1);
    player.wait(3799ms);
    EXPECT_EQ(alpha(), 1);
    player.wait(501ms);
    EXPECT_GT(alpha(), 0);
    EXPECT_LT(alpha(), 1);
    player.wait(500ms);
    EXPECT_EQ(alpha(), 0);

    // An empty line on a hidden bar shows nothing.
    message().show("");
    player.wait(100ms);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(MessageBar, ANewLineReplacesTheOldAtOnceAndGetsItsFullTime) {
    message().show("First");
    player.wait(1000ms);
    message().show("Second");
    EXPECT_EQ(message().text(), "Second");
    player.wait(3999ms);
    EXPECT_EQ(alpha(), 1);
    // A line given during the fade-out brings the bar back at once.
    player.wait(500ms);
    ASSERT_LT(alpha(), 1);
    message().show("Third", 2000ms);
    EXPECT_EQ(alpha(), 1);
    player.wait(1999ms);
    EXPECT_EQ(alpha(), 1);
    player.wait(1001ms);
    EXPECT_EQ(alpha(), 0);
}

TEST_F(MessageBar, AConversationLineStaysUntilReplacedAndATapSendsAnyLineAway) {
    message().show("Who goes there?", Message::untilReplaced);
    player.wait(60s);
    EXPECT_EQ(alpha(), 1);
    message().show("Only me.");
    player.wait(5000ms);
    EXPECT_EQ(alpha(), 0);

    message().show("Who goes there?", Message::untilReplaced);
    player.wait(300ms);
    player.tap(game().geometry.centerX, game().geometry.screenTop + 40);
    player.wait(200ms);
    EXPECT_EQ(alpha(), 0);
    EXPECT_EQ(touches, 0);  // the tap went no further than the bar
}

TEST_F(MessageBar, ABumpEndsAtTheBarsOwnSizeAndPlaceWhateverFollows) {
    message().show("Line one");
    message().expand();
    player.wait(50ms);
    message().show("Line two");
    player.wait(400ms);
    EXPECT_EQ(alpha(), 1);
    EXPECT_EQ(message().group()->x, 0);
    EXPECT_EQ(message().group()->xScale, 1);
    auto& strip = named("userDisplayMessageBg");
    EXPECT_EQ(strip.yScale, 1);
    EXPECT_EQ(strip.y, game().geometry.screenTop + 40);
}

TEST_F(MessageBar, AWrongItemPicksOneOfItsThreeLinesAfreshEachTime) {
    const std::set<std::string> lines{text(Text::wrongItemMessage1), text(Text::wrongItemMessage2),
                                      text(Text::wrongItemMessage3)};
    std::set<std::string> seen;
    for (int call = 0; call < 30; ++call) {
        message().wrongItem();
        seen.insert(message().text());
    }
    EXPECT_EQ(seen, lines);
}

TEST_F(MessageBar, ALineGivenWhileTheDisplayIsHiddenIsSeenOnlyIfItReturnsInTime) {
    game().hud.hide();
    player.wait(200ms);
    message().show("Hidden");
    player.wait(2000ms);
    EXPECT_FALSE(message().group()->isShown());
    game().hud.show();
    player.wait(400ms);
    EXPECT_TRUE(message().group()->isShown());
    // The hint dialog and the message bar vanish with the display; the menu button stays with them.
    game().hud.hideControls();
    EXPECT_TRUE(message().group()->isShown());
    EXPECT_TRUE(game().hud.btnSettings->isShown());
    EXPECT_FALSE(game().hud.btnMap->isShown());
}

TEST_F(MessageBar, ALineTooLongForTheStripIsSetSmallerAndTheNextShortLineAtFullSize) {
    auto* label = dynamic_cast<engine::Text*>(player.find("userDisplayMessageText"));
    ASSERT_NE(label, nullptr);
    const std::string conversation(200, 'o');
    message().show(conversation);
    EXPECT_LT(label->style().fontSize, 26);
    EXPECT_GE(label->style().fontSize, 19);
    EXPECT_LE(label->size().height, 84);
    message().show("The door is locked.");
    EXPECT_EQ(label->style().fontSize, 26);
    // A line that cannot fit even at the smallest size keeps the smallest.
    message().show(std::string(2000, 'o'));
    EXPECT_EQ(label->style().fontSize, 19);
}

}  // namespace
}  // namespace velmoria::game
