// Where the player is and has been: the resume point, the visited places and the fast-travel
// tooltip, the game reset, texts in the chosen language and the fish of the underwater rooms.
#include <gtest/gtest.h>

#include "support/player.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using testing::Player;
using testing::TestRoom;

// The hallway as the frame sees it: once on screen it records itself, its place and its tooltip.
class Hallway final : public engine::Scene {
public:
    // The touch count is a reference to the fixture's, so it does not depend on the life of this
    // scene object and carries on across visits.
    Hallway(Game& game, int& doorTouches) : Scene(game.engine), game_(game), doorTouches_(doorTouches) {}
    void create(const engine::Parameters&) override {
        // A door on the left, and one where the tooltip's box settles.
        for (engine::Point at : {engine::Point{200, 400}, engine::Point{820, 575}}) {
            // The door is invisible, so isHitTestable is what lets it take touches at alpha 0.
            // Both doors add to the same count.
            auto& door = view().add<engine::Rectangle>(200, 300);
            door.name = "door";
            door.x = at.x;
            door.y = at.y;
            door.alpha = 0;
            door.isHitTestable = true;
            // Counts the start of a touch only, so that a tap with its press and release adds one,
            // but claims every phase by returning true.
            door.addTouchListener([this](const engine::TouchEvent& event) {
                if (event.phase == engine::TouchPhase::began)
                    ++doorTouches_;
                return true;
            });
        }
    }
    // Waits for the phase in which the scene is fully on screen, so the records and the tooltip
    // start at the scene change, 400 ms into a black fade.
    void show(engine::Phase phase) override {
        if (phase != engine::Phase::did)
            return;
        game_.core.saveCurrentScene("scene_house_hallway", "main");
        game_.core.updateMap("houseHallway");
        // The step is passed as a member pointer, so the tooltip can both check it and set it.
        // Once it is true, later visits show nothing.
        game_.core.showFastTravelTooltip(&Steps::houseHallwayFastTravelClosed);
    }

private:
    Game& game_;
    int& doorTouches_;
};

// The counters come before the player because its scenes refer to them. The scene factories run
// after the options lambda has returned, so they capture the fixture and the Game, not locals of
// the lambda.
struct Places : ::testing::Test {
    int doorTouches = 0;
    int roomTouches = 0;
    Player player{[this] {
        Player::Options options;
        options.defineScenes = [this](Game& started) {
            started.engine.scenes().define("scene_house_hallway", [this, &started] {
                return std::make_unique<Hallway>(started, doorTouches);
            });
            // The splash too: the real one moves on to the menu by itself.
            for (const char* name : {"scene_launch", "scene_house_study", "scene_main_menu"})
                started.engine.scenes().define(name, [this, &started] {
                    return std::make_unique<TestRoom>(started.engine, roomTouches);
                });
        };
        return options;
    }()};
    Game& game = player.game();

    // Waits out the whole fade of 800 ms, so touches pass again on return. The hallway has then
    // been on screen for 400 ms, which the tooltip timings below build on.
    void visit(const char* scene) {
        game.core.fadeToScene(scene);
        player.wait(800ms);
    }
    // Shows whether a table was written again without a look at its content. The file must exist,
    // as last_write_time throws otherwise.
    std::filesystem::file_time_type writtenAt(const char* name) {
        return std::filesystem::last_write_time(player.documents() / name);
    }
};

TEST_F(Places, AFirstVisitMarksThePlaceAndShowsTheTooltipOnce) {
    visit("scene_house_hallway");
    EXPECT_EQ(game.settings.currentScene, "scene_house_hallway");
    EXPECT_EQ(Json::parse(player.savedFile("table_map.json")), Json::parse(R"({"houseHallway": true})"));
    // Checked before the tooltip is dismissed: the step is saved when the tooltip is shown, so
    // leaving early does not bring it back.
    EXPECT_TRUE(
        Json::parse(player.savedFile("table_steps.json"))["houseHallwayFastTravelClosed"].get<bool>());
    player.wait(1200ms);
    EXPECT_DOUBLE_EQ(game.hud.fastTravelTooltip->alpha, 1);
    EXPECT_EQ(game.hud.fastTravelTooltipText->text(),
              "You can now travel here from the map. Click the map to go.");

    player.tap(600, 600);  // dismisses the tooltip
    const auto mapWritten = writtenAt("table_map.json");
    const auto stepsWritten = writtenAt("table_steps.json");
    visit("scene_study_placeholder_missing");  // an unknown scene leaves the player where they are
    visit("scene_house_study");
    visit("scene_house_hallway");
    player.wait(1200ms);
    // Unchanged times prove more than unchanged content would: a place already known must not
    // cause a write at all.
    EXPECT_EQ(writtenAt("table_map.json"), mapWritten);
    EXPECT_EQ(writtenAt("table_steps.json"), stepsWritten);
    EXPECT_DOUBLE_EQ(game.hud.fastTravelTooltip->alpha, 0);
}

// The door tapped here lies away from the tooltip's box, so the lost first tap shows that the
// whole screen is held while it arrives. The tap after it has settled does two things, dismissing
// the tooltip and opening the door.
TEST_F(Places, TheTooltipTakesTouchesWhileArrivingThenLetsTheFirstOnePassOn) {
    visit("scene_house_hallway");
    player.wait(100ms);  // 500 ms after the tooltip began
    player.tap(200, 400);
    EXPECT_EQ(doorTouches, 0);
    player.wait(700ms);  // settled
    player.tap(200, 400);
    EXPECT_EQ(doorTouches, 1);
    EXPECT_DOUBLE_EQ(game.hud.fastTravelTooltip->alpha, 0);
    player.tap(200, 400);
    EXPECT_EQ(doorTouches, 2);
}

TEST_F(Places, ATouchOnTheSettledTooltipsBoxDismissesItAndPassesOn) {
    visit("scene_house_hallway");
    player.wait(1500ms);
    player.tap(820, 575);
    EXPECT_DOUBLE_EQ(game.hud.fastTravelTooltip->alpha, 0);
    EXPECT_EQ(doorTouches, 1);
}

// Starts from a saved puzzle with its own music type. The hallway records "main" as it comes on
// screen, and that must reach the file.
TEST_F(Places, LeavingAPuzzleForItsRoomSavesTheRoomsMusic) {
    game.core.saveCurrentScene("scene_house_office_wall_puzzle", "puzzle");
    visit("scene_house_hallway");
    EXPECT_EQ(Json::parse(player.savedFile("table_settings.json"))["currentSceneMusicType"], "main");
}

TEST_F(Places, TheResetDeletesAllButThePostcardsAndReturnsToTheMenuInTheKeptLanguage) {
    game.settings.language = "german";
    game.steps.houseStudyDoorOpen = true;
    game.postcards = {"postcard_2026-1-1_1.1.1.png"};
    // All six tables are written first; otherwise a missing file after the reset would not show
    // that it had been deleted.
    for (Table table :
         {Table::settings, Table::steps, Table::items, Table::slideshow, Table::mapScenes, Table::postcards})
        game.core.save(table);
    game.resetGame();
    for (const char* name : {"table_settings.json", "table_steps.json", "table_items.json",
                             "table_slideshow.json", "table_map.json"})
        EXPECT_FALSE(player.hasSavedFile(name)) << name;
    EXPECT_TRUE(player.hasSavedFile("table_postcards.json"));
    EXPECT_FALSE(game.steps.houseStudyDoorOpen);
    EXPECT_EQ(game.postcards.size(), 1u);
    // Stops 1 ms short, which fixes the return to the menu at 4450 ms after the reset.
    player.wait(4449ms);
    EXPECT_NE(player.sceneName(), "scene_main_menu");
    player.wait(1ms);
    EXPECT_EQ(player.sceneName(), "scene_main_menu");
    // The settings file is gone by now, so the language travels to the menu in the scene's
    // parameters.
    const engine::Parameters& parameters = player.engine().scenes().current()->parameters();
    EXPECT_EQ(parameters["language"], "german");
    EXPECT_EQ(parameters["gameReset"], true);
}

// Two cases that look alike differ: a known language that lacks a text gives an empty one, with no
// English in its place, while a language that is not loaded falls back to English entirely.
TEST_F(Places, TextsComeInTheChosenLanguageAndAMissingOneIsEmpty) {
    EXPECT_EQ(game.core.getLangText(Text::btnStart), "Start");
    EXPECT_FALSE(game.core.langNotEnglish());
    game.languages["english"].texts.erase(std::string(keyOf(Text::storyIntroText)));
    EXPECT_EQ(game.core.getLangText(Text::storyIntroText), "");
    game.languages["japanese"] = parseLanguage(R"({"btnStart": "スタート"})", TouchWords::click);
    game.settings.language = "japanese";
    EXPECT_EQ(game.core.getLangText(Text::btnStart), "スタート");
    EXPECT_EQ(game.core.getLangText(Text::btnSettings), "");
    EXPECT_TRUE(game.core.langNotEnglish());
    game.settings.language = "esperanto";  // a language this build has no texts for reads as English
    EXPECT_EQ(game.core.getLangText(Text::btnSettings), "Settings");
}

// The pictures are collected once and watched through twelve waits of 7 seconds, so they have to
// stay alive until cancel(). Those with alpha 0 are between crossings and may lie anywhere.
TEST_F(Places, FishCrossWithinTheirBandAndStopWithTheirRoom) {
    visit("scene_house_study");
    engine::Scene& room = *player.engine().scenes().current();
    auto fish = game.core.insertSwimmingFish(room, room.view());
    fish->show();
    engine::Group& view = room.view();
    std::vector<engine::DisplayObject*> pictures;
    for (std::size_t index = 0; index < view.count(); ++index)
        if (view.at(index).kind() == engine::Kind::picture)
            pictures.push_back(&view.at(index));
    ASSERT_EQ(pictures.size(), 4u);
    for (int crossing = 0; crossing < 12; ++crossing) {
        for (engine::DisplayObject* picture : pictures)
            if (picture->alpha > 0) {
                EXPECT_GE(picture->y, 10 - 500);
                EXPECT_LE(picture->y, 600 + 500);
            }
        player.wait(7000ms);
    }
    fish->cancel();
    EXPECT_EQ(view.count(), 1u);  // the room's own touch area is all that stays
}

TEST_F(Places, TheHintDialogSpeaksTheCurrentLanguageEachTimeItOpens) {
    game.hud.show();
    const Hint hint = game.hints.findNext();
    EXPECT_EQ(hint.text, "An item can be found at place 1");
    EXPECT_EQ(game.hints.walkthroughAddress(hint.clip),
              "https://example.org/embed/" + std::string(hint.clip) +
                  "?&controls=0&fs=0&modestbranding=1&rel=0&playsinline=1");
    game.core.showHelpDialog(hint.text);
    player.wait(500ms);
    EXPECT_DOUBLE_EQ(game.hud.groupHelpDialog->alpha, 1);
    EXPECT_EQ(game.hud.helpDialogHeaderText->text(), "Hint");
    EXPECT_EQ(game.hud.helpDialogText->text(), hint.text);
    EXPECT_EQ(player.soundsPlayed().back(), "audio/sfx/menu_click.mp3");

    game.languages["danish"] = parseLanguage(
        R"({"titleHint": "Ledetråd", "hints": {"itemCanBeFound": "Find "}})", TouchWords::click);
    game.settings.language = "danish";
    // With this step done the next hint moves on from place 1 to place 6. The Danish text ends in
    // a space, to which the number is added, giving "Find 6".
    game.steps.itemWaterCarafeTaken = true;
    game.core.showHelpDialog(game.hints.findNext().text);
    EXPECT_EQ(game.hud.helpDialogHeaderText->text(), "Ledetråd");
    EXPECT_EQ(game.hud.helpDialogText->text(), "Find 6");
    // The Danish set has no such text, so the label must become empty and not keep the English one
    // from the first opening.
    EXPECT_EQ(game.hud.helpDialogNeedMoreHelpText->text(), "");
}

// The room starts at 10, 20 and not at zero, so a shake that ended at the origin would be noticed.
// It moves at most 7 units, left and up only, and ends at 530 ms with exact equality, as any
// remainder would add up over repeated shakes.
TEST_F(Places, AShakePutsTheRoomBackExactlyAndAGlowStaysWithinItsBounds) {
    visit("scene_house_study");
    engine::Scene& room = *player.engine().scenes().current();
    engine::Group& view = room.view();
    view.x = 10;
    view.y = 20;
    game.core.shakeScreen(room, view, 15, 7);
    player.wait(529ms);
    EXPECT_TRUE(view.x <= 10 && view.y <= 20 && view.x >= 3 && view.y >= 13);
    player.wait(1ms);
    EXPECT_EQ(view.x, 10);
    EXPECT_EQ(view.y, 20);
    EXPECT_EQ(view.xScale, 1);

    auto& lamp = view.add<engine::Circle>(20);
    game.core.glow(room, lamp);
    // Samples 7.4 seconds of the glow in uneven steps, so the checks fall on many points of its
    // pulse and not just on its ends.
    for (int step = 0; step < 200; ++step) {
        player.wait(37ms);
        EXPECT_GE(lamp.alpha, 0.5);
        EXPECT_LE(lamp.alpha, 1);
    }
}

}  // namespace
}  // namespace velmoria::game
