// The postcards popup over a room, and the maze's moves through the real game.
#include "game/interface/interface_fixture.hpp"

namespace velmoria::game {
namespace {

class PostcardsPopup : public InRoom {
protected:
    // The popup comes with the fade after the counter has reached its limit.
    void bringUpThePopup() {
        game().settings.overlayPostcardSceneCount = 20;
        game().core.fadeToScene("scene_house_hallway");
        player.wait(1300ms);
        ASSERT_EQ(player.overlayName(), "overlays.postcards_introduction");
    }
    engine::Scene& popup() { return *player.engine().scenes().overlay(); }
    void pressOkay() { tapOn(*popup().view().find("btnOkay")); }
};

TEST_F(PostcardsPopup, OkayClosesItForGoodAndBringsBackTheDisplayThatWasUp) {
    bringUpThePopup();
    EXPECT_FALSE(game().hud.isVisible());
    player.tap(100, 100);  // beside the button: nothing, and not the room
    EXPECT_EQ(player.overlayName(), "overlays.postcards_introduction");
    EXPECT_EQ(touches, 0);
    pressOkay();
    EXPECT_TRUE(
        Json::parse(player.savedFile("table_settings.json"))["overlayPostcardsFeatureClosed"].get<bool>());
    EXPECT_TRUE(game().hud.isVisible());
    player.wait(500ms);
    EXPECT_EQ(player.overlayName(), "");
    enterRoom("scene_house_hallway");
    EXPECT_EQ(player.overlayName(), "");
}

TEST_F(PostcardsPopup, OkayInTheFirstSecondStopsTheDemonstrationAndAHiddenDisplayStaysHidden) {
    game().hud.hide();
    player.wait(200ms);
    bringUpThePopup();
    engine::DisplayObject* hand = popup().view().find("hand");
    player.wait(1000ms);  // shown, and 900 ms into the first round: the hand is about to tap
    const engine::Point handAt{hand->x, hand->y};
    pressOkay();
    player.wait(300ms);  // the popup is still fading
    EXPECT_EQ(engine::Point(hand->x, hand->y), handAt);
    EXPECT_FALSE(game().hud.isVisible());
}

TEST_F(PostcardsPopup, TheDemonstrationLoopsEverySixAndAHalfSeconds) {
    bringUpThePopup();
    player.wait(100ms);  // the end of the popup's own fade, where the first round starts
    engine::DisplayObject* hand = popup().view().find("hand");
    player.wait(1300ms);
    EXPECT_EQ(hand->x, 170);  // down on the postcard button
    player.wait(6600ms);
    EXPECT_EQ(hand->x, 170);  // and again in the next round
}

class MazeWalk : public InRoom {
protected:
    void standAt(int row, int column, const char* scene) {
        game().settings.otherKeys["mazeLocation"] = Json::array({row, column});
        game().settings.currentScene = scene;
    }
    Json savedLocation() {
        return Json::parse(player.savedFile("table_settings.json")).value("mazeLocation", Json());
    }
};

TEST_F(MazeWalk, StepsAreSavedAndShownAndEdgesRockAndNoLocationChangeNothing) {
    std::filesystem::remove(player.documents() / "table_settings.json");
    EXPECT_TRUE(game().maze.moveDown());  // no cell yet
    EXPECT_FALSE(player.hasSavedFile("table_settings.json"));

    standAt(1, 2, "scene_maze_left_right");
    EXPECT_TRUE(game().maze.moveUp());  // against the top edge
    EXPECT_FALSE(player.hasSavedFile("table_settings.json"));
    game().maze.moveRight();
    EXPECT_EQ(savedLocation(), Json::array({1, 3}));
    player.wait(900ms);
    EXPECT_EQ(player.sceneName(), "scene_maze_left_right_2");

    standAt(5, 4, "scene_maze_left_right");
    std::filesystem::remove(player.documents() / "table_settings.json");
    game().maze.moveDown();  // into the rock beside the temple
    EXPECT_FALSE(player.hasSavedFile("table_settings.json"));
    EXPECT_EQ(game().settings.otherKeys["mazeLocation"], Json::array({5, 4}));
}

}  // namespace
}  // namespace velmoria::game
