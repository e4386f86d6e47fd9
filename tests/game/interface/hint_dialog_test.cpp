// The hint dialog opened from the satchel bar: the next unfinished step, the back key, the video link.
#include "game/interface/interface_fixture.hpp"
#include "game/tables/table_hints.hpp"

namespace velmoria::game {
namespace {

// Opens the dialog the way a player does, through the satchel bar, and moves play forward by
// setting steps directly.
class HintDialogOnScreen : public InRoom {
protected:
    Hud& hud() { return game().hud; }
    HintDialog& dialog() { return game().hintDialog; }
    void openFromTheBar() {
        game().inventory.showItemsHolder();
        player.wait(1000ms);
        // No wait follows the tap, so each test decides how far the dialog has opened before it
        // acts.
        tapOn(*game().hud.btnHUDHints);
    }
    // The key must exist in the language's hints, as the result of the search is used unchecked.
    std::string phrase(std::string_view key) { return game().language().hints.find(key)->second; }
    // Marks every step of the first entries as done, skipping the empty slots of entries with
    // fewer steps. It never clears a step, and count must not exceed the length of the chain.
    void meetFirst(std::size_t count) {
        for (std::size_t index = 0; index < count; ++index)
            for (bool Steps::*step : hintChain()[index].steps)
                if (step)
                    game().steps.*step = true;
    }
};

TEST_F(HintDialogOnScreen, NamesTheNextUnfinishedStepAsPlayHasLeftIt) {
    struct Case {
        std::size_t met;
        std::string text;
    };
    // With 26 entries met, the dialog speaks for entry 26, counting from zero. The counts must
    // rise from case to case, because steps stay met.
    const std::vector<Case> cases{
        {0, phrase("itemCanBeFound") + "1"},
        {26, phrase("itemCanBeTaken") + "1"},  // the wall puzzle solved, its handle not yet taken
        {hintChain().size(), phrase("gameCompleted")},
    };
    for (const auto& [met, expected] : cases) {
        meetFirst(met);
        openFromTheBar();
        player.wait(500ms);
        EXPECT_EQ(hud().helpDialogText->text(), expected) << met;
        EXPECT_EQ(hud().helpDialogHeaderText->text(), text(Text::titleHint));
        EXPECT_EQ(hud().groupHelpDialog->alpha, 1);
        tapOn(*dialog().btnHelpClose);
        player.wait(500ms);
        EXPECT_EQ(hud().groupHelpDialog->alpha, 0);
    }
    EXPECT_EQ(touches, 0);
}

TEST_F(HintDialogOnScreen, TheBackKeyClosesItOnlyOnceItHasOpened) {
    openFromTheBar();
    // At 300 ms the dialog is still opening and the press is not taken. At 500 ms a release is not
    // taken either; only a fresh press closes it.
    player.wait(300ms);
    EXPECT_FALSE(player.key("escape", engine::KeyPhase::down));
    player.wait(200ms);
    EXPECT_FALSE(player.key("escape", engine::KeyPhase::up));
    EXPECT_TRUE(player.key("back", engine::KeyPhase::down));
    player.wait(500ms);
    EXPECT_EQ(hud().groupHelpDialog->alpha, 0);
}

TEST_F(HintDialogOnScreen, TheShadeTakesEveryTouchAndTheVideoButtonOpensTheStepsClip) {
    openFromTheBar();
    player.wait(500ms);
    player.tap(60, 700);  // beside the panel, over where the satchel icon stands
    EXPECT_TRUE(game().inventory.itemsHolderOpen);
    EXPECT_EQ(hud().groupHelpDialog->alpha, 1);

    // The clip is looked up again when the button is pressed.
    game().steps.itemWaterCarafeTaken = true;
    tapOn(*dialog().btnHelpDialogWatchVideo);
    const Addresses& addresses = game().build.addresses;
    ASSERT_EQ(player.system().openedAddresses.size(), 1u);
    EXPECT_EQ(player.system().openedAddresses[0], addresses.walkthroughVideoBase +
                                                      std::string(hintChain()[1].clip) +
                                                      addresses.walkthroughVideoOptions);
    EXPECT_EQ(hud().groupHelpDialog->alpha, 1);
    EXPECT_EQ(touches, 0);
}

}  // namespace
}  // namespace velmoria::game
