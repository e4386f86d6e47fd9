// The camera's photo viewer, opened from the display's camera button: stepping with wrap-around, the
// remembered photo, and leaving for the room.
#include "game/interface/interface_fixture.hpp"

namespace velmoria::game {
namespace {

class CameraViewer : public InRoom {
protected:
    // Photos are numbered from 1 in the order given, and remembered is such a number or nothing.
    // The list must be set before the viewer opens, and the satchel bar must be up for its camera
    // button to be tapped. A failed ASSERT here ends only this helper, not the test that called
    // it.
    void openWith(std::vector<std::string> photos, OptionalInt remembered = std::nullopt) {
        game().slideshow = std::move(photos);
        game().settings.cameraSlideNumber = remembered;
        game().inventory.showItemsHolder();
        player.wait(1000ms);
        tapOn(*game().hud.btnHUDCamera);
        player.wait(1000ms);
        ASSERT_EQ(player.sceneName(), "scene_camera_slideshow");
    }
    // Looked up anew at each call, since the current scene changes whenever the viewer is closed
    // and opened again.
    engine::Group& screen() { return player.engine().scenes().current()->view(); }
    std::string counter() { return static_cast<engine::Text*>(screen().find("slideCounter"))->text(); }
    // Which photos are opaque, once the fades have run.
    std::vector<int> opaque() {
        // The wait is part of the helper, so each call also moves the game on by 400 ms and lets
        // running fades finish.
        player.wait(400ms);
        std::vector<int> shown;
        for (std::size_t photo = 0; photo < game().slideshow.size(); ++photo)
            if (screen().find(game().slideshow[photo])->alpha == 1)
                shown.push_back(static_cast<int>(photo) + 1);
        return shown;
    }
    void next() { tapOn(*screen().find("nextArea")); }
    void previous() { tapOn(*screen().find("previousArea")); }
    // dump turns the stored number into text, so photo 2 is compared as "2".
    std::string saved() {
        return Json::parse(player.savedFile("table_settings.json"))["cameraSlideNumber"].dump();
    }
};

const std::vector<std::string> fivePhotos{"island_house_cave_wall", "island_house_lab_chalkboard",
                                          "island_house_theater_projector", "island_house_tower_corkboard",
                                          "lab_beach_lab_center_wall"};

TEST_F(CameraViewer, OpensOnTheRememberedPhotoAndStepsBothWaysWithWrapAround) {
    openWith(fivePhotos, 3);
    EXPECT_FALSE(game().hud.isVisible());
    EXPECT_EQ(counter(), "3 / 5");
    // Every photo up to the current one is opaque and those after it are not, so photo 3 of 5
    // gives 1, 2 and 3.
    EXPECT_EQ(opaque(), (std::vector<int>{1, 2, 3}));
    previous();
    EXPECT_EQ(counter(), "2 / 5");
    EXPECT_EQ(saved(), "2");
    previous();
    previous();  // from the first to the last
    EXPECT_EQ(counter(), "5 / 5");
    EXPECT_EQ(opaque(), (std::vector<int>{1, 2, 3, 4, 5}));
    previous();
    EXPECT_EQ(counter(), "4 / 5");
    next();
    next();  // from the last back to the first
    EXPECT_EQ(counter(), "1 / 5");
    // Going from the last photo to the first has to clear all the others, where a step back clears
    // only one.
    EXPECT_EQ(opaque(), (std::vector<int>{1}));
    EXPECT_EQ(saved(), "1");
}

TEST_F(CameraViewer, QuickTouchesOvertakingAFadeStillLeaveTheRightPhotoOnView) {
    openWith({fivePhotos[0], fivePhotos[1], fivePhotos[2]});
    previous();  // to 3, filling in photo 2 behind it once the fade is over
    player.wait(100ms);
    // This comes 100 ms into the first step, before its fade is over. The work left for the end of
    // that fade must not bring photo 3 back, so 1 and 2 alone remain.
    previous();
    EXPECT_EQ(counter(), "2 / 3");
    EXPECT_EQ(opaque(), (std::vector<int>{1, 2}));
}

TEST_F(CameraViewer, ARememberedPhotoThatIsNoLongerThereOpensOnTheFirst) {
    // Nothing remembered, the first photo, and a number beyond the two there are: all three open
    // on photo 1.
    for (OptionalInt remembered : {OptionalInt{}, OptionalInt{1}, OptionalInt{9}}) {
        openWith({fivePhotos[0], fivePhotos[1]}, remembered);
        EXPECT_EQ(counter(), "1 / 2");
        EXPECT_EQ(opaque(), (std::vector<int>{1}));
        player.pressKey("escape");
        player.wait(1000ms);
        EXPECT_EQ(player.sceneName(), "scene_house_study");
        enterRoom();
    }
}

TEST_F(CameraViewer, WithOnePhotoTheAreasOnlyFlashTheNoImagesPictureAndWithNoneNothingAtAll) {
    openWith({fivePhotos[0]});
    // With the file out of the way, its absence later shows that a tap with a single photo saves
    // no new number.
    std::filesystem::remove(player.documents() / "table_settings.json");
    next();
    player.wait(1000ms);
    // The picture is fully visible one second after the tap and gone again by four and a half.
    EXPECT_EQ(screen().find("noImages")->alpha, 1);
    EXPECT_EQ(counter(), "1 / 1");
    EXPECT_FALSE(player.hasSavedFile("table_settings.json"));
    player.wait(3500ms);
    EXPECT_EQ(screen().find("noImages")->alpha, 0);
    tapOn(*screen().find("btnClose"));
    player.wait(1000ms);

    enterRoom();
    openWith({});
    next();
    previous();
    player.wait(500ms);
    EXPECT_EQ(counter(), "");
    EXPECT_EQ(screen().find("noImages")->alpha, 0);
    const auto sounds = player.soundsPlayed();
    // The sounds are gathered over the whole test, so this number covers both openings of the
    // viewer.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "audio/sfx/menu_select_item.mp3"), 3);
}

TEST(CameraButton, ItsBubbleCountsThePhotosAndHidesWhenThereAreNone) {
    Player player;
    Hud& hud = player.game().hud;
    hud.show();
    EXPECT_EQ(hud.hudCameraCountBubble->alpha, 0);
    player.game().slideshow = {"acr_ledge_2_wall", "acr_trail_2_cave_wall", "lab_beach_lab_center_wall"};
    // The list was assigned directly, and the bubble is read after the bar opens, which brings its
    // count up to date.
    player.game().inventory.showItemsHolder();
    EXPECT_EQ(hud.hudCameraCountBubble->alpha, 1);
    EXPECT_EQ(hud.hudCameraCountText->text(), "3");
    // Removing through the core changes the count at once, with no wait and without opening the
    // bar again. When the last photo goes, the bubble is hidden.
    player.game().core.removeCameraPhoto("acr_ledge_2_wall");
    EXPECT_EQ(hud.hudCameraCountText->text(), "2");
    player.game().core.removeCameraPhoto("acr_trail_2_cave_wall");
    player.game().core.removeCameraPhoto("lab_beach_lab_center_wall");
    EXPECT_EQ(hud.hudCameraCountBubble->alpha, 0);
}

}  // namespace
}  // namespace velmoria::game
