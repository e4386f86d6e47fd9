// The heads-up display's own controls: showing and hiding, the map and menu buttons, the controls that
// cut-scenes take away, and its places on a screen that changes shape.
#include "game/interface/interface_fixture.hpp"

namespace velmoria::game {
namespace {

class HeadsUpDisplay : public InRoom {
protected:
    Hud& hud() { return game().hud; }
};

TEST_F(HeadsUpDisplay, ShowingAgainOnlyRefreshesAndHidingTwiceDoesNothing) {
    game().slideshow = {"acr_ledge_2_wall", "acr_trail_2_cave_wall", "lab_beach_lab_center_wall"};
    hud().group->alpha = 0.5;  // a show that started a fade would move this
    hud().show();
    player.wait(100ms);
    EXPECT_EQ(hud().group->alpha, 0.5);
    EXPECT_EQ(hud().hudCameraCountText->text(), "3");
    hud().group->alpha = 1;

    hud().hide();
    player.wait(200ms);
    EXPECT_EQ(hud().group->alpha, 0);
    EXPECT_FALSE(hud().isVisible());
    hud().hide();
    EXPECT_FALSE(hud().isVisible());
    // A hidden display takes no touches: they reach the room.
    player.tap(hud().groupHUDBtnMap->x, hud().groupHUDBtnMap->y);
    EXPECT_EQ(touches, 1);
}

TEST_F(HeadsUpDisplay, TheMapButtonOpensTheMapOnceHoweverOftenItIsTapped) {
    tapOn(*hud().btnMap);
    player.wait(100ms);
    tapOn(*hud().btnMap);  // while it shrinks and the display fades
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_map");
    const auto sounds = player.soundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "audio/sfx/paper_open_2.mp3"), 1);
    // The room after the map grows the button back.
    enterRoom();
    EXPECT_EQ(hud().btnMap->xScale, 1);
}

TEST_F(HeadsUpDisplay, TheMenuButtonTurnsAnAreaTrackBackIntoTheMainOne) {
    game().core.playAudio(Soundtrack::island);
    game().settings.currentSceneMusicType = "story";
    tapOn(*hud().btnSettings);
    EXPECT_FALSE(hud().isVisible());
    player.wait(1500ms);
    EXPECT_EQ(player.sceneName(), "scene_main_menu");
    EXPECT_EQ(player.audio().playingOn(4), "");
    EXPECT_EQ(player.audio().playingOn(1), "audio/music/soundtrack_main.mp3");
    EXPECT_EQ(game().settings.currentScene, "scene_house_study");  // the resume point stays
}

TEST_F(HeadsUpDisplay, ControlsTakenAwayForACutSceneLeaveTheMenuButtonAndComeBackGently) {
    hud().hideControls(Fade::gently);
    player.wait(200ms);
    EXPECT_FALSE(hud().btnMap->isShown());
    EXPECT_FALSE(hud().satchelClosed->isShown());
    EXPECT_TRUE(hud().btnSettings->isShown());
    hud().show();  // does not undo it
    EXPECT_FALSE(hud().btnMap->isShown());
    hud().showControls(Fade::gently);
    player.wait(200ms);
    EXPECT_GT(hud().groupHUDBtnMap->alpha, 0);
    EXPECT_LT(hud().groupHUDBtnMap->alpha, 1);
    player.wait(200ms);
    EXPECT_EQ(hud().groupHUDBtnMap->alpha, 1);
}

TEST_F(HeadsUpDisplay, TheLatestChangeOfTheControlsWinsOverAFadeStillUnderWay) {
    // A drain left half-way: the next room brings the controls back while the drain's gentle fade
    // still runs; and the reverse, a cut-scene that takes them away as they come back.
    for (const bool shownAtLast : {true, false}) {
        SCOPED_TRACE(shownAtLast ? "shown at once during a gentle hide"
                                 : "hidden at once during a gentle show");
        if (shownAtLast) {
            hud().showControls();
            hud().hideControls(Fade::gently);
        } else {
            hud().hideControls();
            hud().showControls(Fade::gently);
        }
        player.wait(100ms);
        if (shownAtLast)
            hud().showControls();
        else
            hud().hideControls();
        player.wait(500ms);
        for (const engine::DisplayObject* control :
             {static_cast<engine::DisplayObject*>(hud().groupHUDBtnMap),
              static_cast<engine::DisplayObject*>(hud().groupHUDBtnSatchel),
              static_cast<engine::DisplayObject*>(game().inventory.groupItemsHolder)})
            EXPECT_EQ(control->alpha, shownAtLast ? 1 : 0) << control->name;
    }
}

TEST(HeadsUpDisplayPlaces, FollowTheVisibleEdgesAsTheWindowChangesShape) {
    Player::Options options;
    options.build.desktop = false;
    options.pixels = {1024, 576};
    Player player(options);
    Game& game = player.game();
    Hud& hud = game.hud;
    EXPECT_EQ(hud.btnSettings->xScale, 0.65);
    EXPECT_EQ(hud.btnSettings->y, 96 + 45);
    game.inventory.showItemsHolder();
    player.wait(300ms);
    player.engine().resize({1024, 768});
    EXPECT_EQ(hud.btnSettings->y, 40);  // tall enough to sit nearer the corner; its size stays
    EXPECT_EQ(hud.btnSettings->xScale, 0.65);
    EXPECT_EQ(game.inventory.groupItemsHolder->y, 768 - Inventory::openRise);
    EXPECT_EQ(hud.groupHUDBtnMap->y, 768 - 50);
    EXPECT_EQ(player.engine().stage().find("userDisplayMessageBg")->y, 40);
    EXPECT_EQ(hud.fastTravelTooltipBox->y, 768 - 223);
}

}  // namespace
}  // namespace velmoria::game
