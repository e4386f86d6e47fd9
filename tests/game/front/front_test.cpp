// The front end played through the real game: a new player's way from the splash into the study,
// Continue with its music, the ending back to the menu, settings that outlive a restart, what
// differs by store, and leaving every screen in the middle of its animation.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/player.hpp"

namespace velmoria::testing {
namespace {

using namespace std::chrono_literals;

constexpr double columnX = 712;  // the menu's buttons stand 200 right of the centre

bool playing(Player& player, int channel, std::string_view file) {
    return player.audio().playingOn(channel).find(file) != std::string::npos;
}

bool opened(Player& player, std::string_view address) {
    const auto& addresses = player.system().openedAddresses;
    return std::find(addresses.begin(), addresses.end(), address) != addresses.end();
}

// From the start of the game to the menu, with the title intro played out.
void reachMenu(Player& player) {
    player.wait(2500ms + 1400ms);
    ASSERT_EQ(player.sceneName(), "scene_main_menu");
    player.wait(10000ms);
}

TEST(FrontEnd, ANewPlayersWayRunsFromTheSplashThroughTheTutorialAndTheLetterIntoTheStudy) {
    Player player;
    EXPECT_EQ(player.sceneName(), "scene_launch");
    player.tap(512, 384);  // the splash takes no touches
    player.wait(2500ms);
    EXPECT_EQ(player.sceneName(), "scene_launch");
    EXPECT_TRUE(playing(player, 1, "soundtrack_main"));
    player.wait(700ms);
    EXPECT_EQ(player.sceneName(), "scene_main_menu");
    player.wait(10000ms);
    EXPECT_TRUE(player.game().introAnimationCompleted);
    EXPECT_EQ(player.game().settings.currentScene, "");

    // Start asks once whether to learn first; OK opens the tutorial without starting the game.
    player.tap(columnX, 410);
    player.wait(600ms);
    EXPECT_EQ(player.topObjectAt(512 - 150, 384 + 80), "btnOkay");
    player.tap(512 - 150, 384 + 80);
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_settings_how_to_play");
    EXPECT_TRUE(player.game().settings.overlayHowToPlayClosed);
    EXPECT_TRUE(playing(player, 1, "soundtrack_main"));
    player.pressKey("escape");
    player.wait(1000ms);
    ASSERT_EQ(player.sceneName(), "scene_main_menu");

    // Back on the menu there is no intro, and Start starts the game at once.
    player.tap(columnX, 410);
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_story_intro");
    EXPECT_TRUE(playing(player, 4, "soundtrack_island"));
    EXPECT_EQ(player.game().settings.currentScene, "scene_story_intro");
    EXPECT_EQ(player.game().settings.currentSceneMusicType, "story");
    player.wait(7500ms);
    const double continueY = player.game().geometry.screenBottom - 70;
    EXPECT_EQ(player.topObjectAt(706, continueY), "btnContinueStory");
    player.tap(706, continueY);
    player.tap(706, continueY);  // a second touch on the fading button changes nothing
    player.wait(2600ms);
    EXPECT_EQ(player.sceneName(), "scene_story_intro");
    player.wait(1200ms);
    EXPECT_EQ(player.sceneName(), "scene_house_study");
    player.wait(2000ms);
    EXPECT_TRUE(playing(player, 1, "soundtrack_main"));
    EXPECT_EQ(player.game().settings.currentScene, "scene_house_study");
}

TEST(FrontEnd, ContinueReturnsToTheSavedSceneWithItsMusic) {
    struct Case {
        const char* scene;
        const char* type;
        int channel;
        const char* track;
    };
    for (const Case& each : {Case{"scene_house_study", "main", 1, "soundtrack_main"},
                             Case{"scene_house_office_bookcase_puzzle", "puzzle", 2, "soundtrack_puzzle"},
                             Case{"scene_story_exit", "story", 4, "soundtrack_island"},
                             Case{"scene_thank_you", "story", 4, "soundtrack_island"}}) {
        Player player;
        player.game().settings.currentScene = each.scene;
        player.game().settings.currentSceneMusicType = each.type;
        reachMenu(player);
        EXPECT_EQ(player.topObjectAt(columnX, 410), "images/buttons/btn_menu_continue.png") << each.scene;
        player.tap(columnX, 410);
        player.wait(3000ms);
        EXPECT_EQ(player.sceneName(), each.scene);
        EXPECT_TRUE(playing(player, each.channel, each.track)) << each.scene;
        EXPECT_EQ(player.game().settings.currentScene, each.scene);
    }
}

TEST(FrontEnd, TheEndingRunsFromTheLastDialThroughTheLetterAndTheOtherGamesBackToTheMenu) {
    Player player;
    reachMenu(player);
    player.game().core.fadeWhiteToScene("scene_story_exit", 800ms);
    player.wait(2000ms);
    ASSERT_EQ(player.sceneName(), "scene_story_exit");
    player.wait(7500ms);
    player.tap(806, player.game().geometry.screenBottom - 70);
    player.wait(1000ms);
    ASSERT_EQ(player.sceneName(), "scene_related_games");
    EXPECT_TRUE(player.game().steps.completedGame);
    player.tap(272, 375);  // a promoted game opens its page; the screen stays
    EXPECT_TRUE(opened(player, "https://example.org/games/velmoria/apple-desktop"));
    EXPECT_EQ(player.sceneName(), "scene_related_games");
    player.tap(512, 565);
    player.wait(1000ms);
    ASSERT_EQ(player.sceneName(), "scene_thank_you");
    EXPECT_EQ(player.game().settings.currentScene, "scene_thank_you");
    player.tap(512, 530);
    EXPECT_EQ(player.game().settings.currentScene, "scene_house_study");
    EXPECT_EQ(player.game().settings.currentSceneMusicType, "main");
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_main_menu");
    player.wait(1000ms);
    EXPECT_TRUE(playing(player, 1, "soundtrack_main"));
}

// The closing letter's Continue acts once however quickly it is tapped again: one click, and
// the play time ended and reported once. The next visit's Continue reports again.
TEST(FrontEnd, TheClosingLettersContinueActsOnceAVisit) {
    struct Reports final : game::CategoryEventService, game::NamedEventService {
        int hours = 0;
        void start(std::string_view, std::string_view) override {}
        void logEvent(std::string_view category, std::string_view) override {
            hours += category == "Gameplay Hours";
        }
        void start(std::string_view) override {}
        void logEvent(std::string_view, const std::map<std::string, std::string>&) override {}
    } reports;
    Player::Options options;
    options.build.store = game::Store::google;
    options.build.desktop = false;  // a desktop build reports nothing
    options.analytics = {&reports, &reports};
    Player player(options);
    reachMenu(player);
    auto clicks = [&player] {
        const auto sounds = player.soundsPlayed();
        return std::count(sounds.begin(), sounds.end(), game::fileOf(game::Sound::menuButtonClick));
    };
    for (int visit = 1; visit <= 2; ++visit) {
        player.game().core.fadeWhiteToScene("scene_story_exit", 800ms);
        player.wait(2000ms + 7500ms);
        ASSERT_EQ(player.sceneName(), "scene_story_exit");
        const auto clicksBefore = clicks();
        player.tap(806, player.game().geometry.screenBottom - 70);
        player.tap(806, player.game().geometry.screenBottom - 70);  // before the fade covers the button
        EXPECT_EQ(reports.hours, visit);
        EXPECT_EQ(clicks(), clicksBefore + 1);
        player.wait(400ms);
        EXPECT_EQ(player.sceneName(), "scene_related_games") << "visit " << visit;
    }
}

TEST(FrontEnd, LanguageVolumesAndResetOutliveARestart) {
    // The first game owns the folder; the later ones start on its files.
    Player first;
    const std::filesystem::path folder = first.folder();
    {
        Player& player = first;
        reachMenu(player);
        player.tap(columnX, 505);
        player.wait(1000ms);
        ASSERT_EQ(player.sceneName(), "scene_settings");
        player.tap(850, 26 + 31 * 7);  // German
        EXPECT_EQ(player.game().settings.language, "german");
        const double musicY = player.game().geometry.centerY - 190;
        player.drag({400, musicY}, {900, musicY});
        EXPECT_DOUBLE_EQ(player.game().settings.musicVolume, 1);
        const double soundY = player.game().geometry.centerY - 90;
        player.drag({400, soundY}, {245, soundY});
        EXPECT_DOUBLE_EQ(player.game().settings.soundVolume, 0);
    }
    {
        Player::Options options;
        options.folder = folder;
        Player player(options);
        EXPECT_EQ(player.game().settings.language, "german");
        EXPECT_DOUBLE_EQ(player.game().settings.musicVolume, 1);
        EXPECT_DOUBLE_EQ(player.game().settings.soundVolume, 0);
        player.game().settings.currentScene = "scene_house_office";
        player.game().steps.houseStudyDoorOpen = true;
        player.game().core.saveSteps();
        // What rooms keep for the run goes with the reset too.
        player.game().birdsFlown.insert("scene_island_fountain_1");
        player.game().roomLeftWall.presses = {3, 1, 4};
        player.game().core.fadeToScene("scene_settings");
        player.wait(1000ms);
        player.tap(570, player.game().geometry.centerY + 30 + 65);  // reset
        player.wait(600ms);
        player.tap(512 - 170, 384 + 75);  // confirm
        player.pressKey("escape");        // leaving during the wait does not stop the reset
        player.wait(5000ms);
        EXPECT_EQ(player.sceneName(), "scene_main_menu");
        EXPECT_EQ(player.game().settings.currentScene, "");
        EXPECT_FALSE(player.game().steps.houseStudyDoorOpen);
        EXPECT_EQ(player.game().settings.language, "german");
        EXPECT_DOUBLE_EQ(player.game().settings.musicVolume, 0.25);
        EXPECT_TRUE(player.game().birdsFlown.empty());
        EXPECT_TRUE(player.game().roomLeftWall.presses.empty());
    }
    Player::Options options;
    options.folder = folder;
    Player player(options);
    EXPECT_EQ(player.game().settings.language, "german");
    EXPECT_DOUBLE_EQ(player.game().settings.soundVolume, 0.75);
    EXPECT_FALSE(player.game().steps.houseStudyDoorOpen);
}

TEST(FrontEnd, TheSlidersStoreHundredthsWithADeadStartAndHoldTheKnobOnTheTrack) {
    Player player;
    player.game().core.fadeToScene("scene_settings");
    player.wait(1000ms);
    const double y = player.game().geometry.centerY - 190;
    struct Case {
        double to;
        double volume;
    };
    for (const Case& each :
         {Case{250, 0}, Case{257.5, 0.06}, Case{1000, 1}, Case{0, 0}, Case{343.25, 0.25}}) {
        player.drag({500, y}, {each.to, y});
        EXPECT_DOUBLE_EQ(player.game().settings.musicVolume, each.volume) << each.to;
        EXPECT_NEAR(player.audio().volume(1), each.volume, 1e-6) << each.to;
    }
}

// What differs by store: the exit and other-games banners, and the page each opens.
TEST(FrontEnd, StoresDifferInTheirBannersAndPages) {
    struct Case {
        game::Store store;
        bool desktop;
        bool exitShown;
        bool otherGamesShown;
        const char* otherGames;
        const char* promoted;
    };
    for (const Case& each :
         {Case{game::Store::apple, false, false, true, "https://example.org/maker/apple",
               "https://example.org/games/velmoria/apple"},
          Case{game::Store::google, false, true, false, "", "https://example.org/games/velmoria/google"},
          Case{game::Store::amazon, false, true, true, "https://example.org/maker/amazon",
               "https://example.org/games/velmoria/amazon"},
          Case{game::Store::nook, false, true, true, "https://example.org/maker/google",
               "https://example.org/games/velmoria/google-web"},
          Case{game::Store::windows, false, false, true, "https://example.org/maker/windows", ""},
          Case{game::Store::windows, true, true, true, "https://example.org/maker/windows",
               "https://example.org/games/velmoria/apple-desktop"}}) {
        Player::Options options;
        options.build.store = each.store;
        options.build.desktop = each.desktop;
        Player player(options);
        const auto label = std::to_string(static_cast<int>(each.store)) + (each.desktop ? " desktop" : "");
        reachMenu(player);
        const game::Geometry& geometry = player.game().geometry;
        EXPECT_EQ(player.topObjectAt(geometry.screenLeft + 100, geometry.screenTop + 38) == "exitBanner",
                  each.exitShown)
            << label;
        const bool otherGamesShown =
            player.topObjectAt(geometry.screenLeft + 260, geometry.screenBottom - 98) == "otherGamesBanner";
        EXPECT_EQ(otherGamesShown, each.otherGamesShown) << label;
        if (otherGamesShown) {
            player.tap(geometry.screenLeft + 260, geometry.screenBottom - 98);
            EXPECT_TRUE(opened(player, each.otherGames)) << label;
        }

        player.system().openedAddresses.clear();
        player.game().core.fadeToScene("scene_related_games");
        player.wait(1000ms);
        player.tap(272, player.game().device.isWide || each.desktop ? 375 : 384);
        if (*each.promoted == '\0')
            EXPECT_TRUE(player.system().openedAddresses.empty()) << label;
        else
            EXPECT_TRUE(opened(player, each.promoted)) << label;
        player.game().core.fadeToScene("scene_main_menu");
        player.wait(1000ms);
        player.pressKey("escape");  // every store asks before leaving
        EXPECT_TRUE(player.engine().isAlertShown()) << label;
        EXPECT_FALSE(player.system().exitRequested);
    }
}

// Every screen left in the middle of what it is doing: nothing of it runs on, nothing breaks.
TEST(FrontEnd, LeavingAnyScreenInTheMiddleOfItsAnimationIsHarmless) {
    const char* screens[] = {"scene_main_menu",        "scene_story_intro",         "scene_story_exit",
                             "scene_related_games",    "scene_thank_you",           "scene_settings",
                             "scene_settings_credits", "scene_settings_how_to_play"};
    for (const char* screen : screens) {
        for (engine::Milliseconds at : {10ms, 1300ms, 6200ms}) {
            Player player;
            player.wait(4000ms);
            player.game().core.fadeToScene(screen);
            player.wait(at);
            player.game().core.fadeToScene("scene_house_study");
            player.wait(500ms);
            player.wait(20000ms);
            EXPECT_EQ(player.sceneName(), "scene_house_study") << screen << " at " << at.count();
        }
    }
}

TEST(FrontEnd, TheTutorialPagesFollowEveryTouchAndStartOnlyTheLastPagesDemo) {
    Player player;
    player.game().core.fadeToScene("scene_settings_how_to_play");
    player.wait(1000ms);
    player.tap(100, 405);  // nothing before page 1
    for (int touch = 0; touch < 3; ++touch) player.tap(924, 405);
    auto* caption = dynamic_cast<engine::Text*>(player.engine().find("caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), player.game().core.getLangText(game::Text::howToPlayText4));
    player.wait(900ms);
    EXPECT_NEAR(player.engine().find("pageStrip")->x, 239 - 612.72 * 3, 1e-6);
    player.wait(1200ms);  // page 4's hand presses; page 2's, passed over, never moved
    EXPECT_NE(player.engine().find("hand4")->x, 180);
    EXPECT_EQ(player.engine().find("hand2")->x, 790);
}

// Paged away and back while its result is still fading in, a page starts its demo afresh: the
// result is hidden again until the new demo's hand has pressed.
TEST(FrontEnd, ATutorialPageComingBackMidFadeShowsItsResultOnlyAfterTheNewPress) {
    Player player;
    player.game().core.fadeToScene("scene_settings_how_to_play");
    player.wait(400ms);   // the screen comes in, and page 1's demo starts
    player.wait(1550ms);  // its door has just begun to fade open
    player.tap(924, 405);
    player.tap(100, 405);
    player.wait(800ms);  // back on page 1, whose demo starts again
    const auto* result = player.engine().find("after1");
    ASSERT_NE(result, nullptr);
    player.wait(500ms);
    EXPECT_EQ(result->alpha, 0);
    player.wait(2100ms);
    EXPECT_EQ(result->alpha, 1);
}

// Where a thing stands on screen, in content units: its box's top and bottom.
std::pair<double, double> topAndBottom(const engine::DisplayObject& object) {
    const auto box = object.localBox();
    const auto top = object.toContent({box.x, box.y});
    const auto bottom = object.toContent({box.x + box.width, box.y + box.height});
    return {std::min(top.y, bottom.y), std::max(top.y, bottom.y)};
}

// On every screen's shape and in languages of long and of tall lines, each page of the tutorial
// stands clear of its caption above and the dots below, and inside the screen: a 19.5:9 phone shows
// only about 473 units of height.
TEST(FrontEnd, TheTutorialsPagesNeverCoverTheirCaptionOrDots) {
    for (const engine::Size pixels :
         {engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}}) {
        for (const char* language : {"en-US", "de-DE", "ja-JP"}) {
            Player::Options options;
            options.pixels = pixels;
            options.deviceLanguage = language;
            Player player(options);
            player.wait(4000ms);
            player.game().core.fadeToScene("scene_settings_how_to_play");
            player.wait(1000ms);
            const auto& geometry = player.game().geometry;
            const auto* caption = player.engine().find("caption");
            const auto* dot = player.engine().find("dot1");
            ASSERT_TRUE(caption && dot);
            for (int page = 1; page <= 12; ++page) {
                const std::string where = std::to_string(pixels.width) + " by " +
                                          std::to_string(pixels.height) + " in " + language + ", page " +
                                          std::to_string(page);
                player.wait(1000ms);
                const auto [pageTop, pageBottom] =
                    topAndBottom(*player.engine().find("page" + std::to_string(page)));
                EXPECT_LE(topAndBottom(*caption).second, pageTop) << where;
                EXPECT_LE(pageBottom, topAndBottom(*dot).first) << where;
                EXPECT_GE(topAndBottom(*caption).first, geometry.screenTop) << where;
                EXPECT_LE(topAndBottom(*dot).second, geometry.screenBottom) << where;
                player.tap(924, geometry.centerY + 21);
            }
        }
    }
}

// Both letters' text panels, in another language, stand inside the screen and above the risen
// Continue on every shape of screen, with all their lines inside the panel.
TEST(FrontEnd, ALettersTextPanelStaysOnScreenAboveItsContinue) {
    for (const engine::Size pixels :
         {engine::Size{1024, 768}, engine::Size{1920, 1080}, engine::Size{2340, 1080}}) {
        for (const char* letter : {"scene_story_intro", "scene_story_exit"}) {
            Player::Options options;
            options.pixels = pixels;
            options.deviceLanguage = "de-DE";
            Player player(options);
            player.wait(4000ms);
            player.game().core.fadeToScene(letter);
            player.wait(9000ms);
            const std::string where = std::string(letter) + " on " +
                                      std::to_string(static_cast<int>(pixels.width)) + " by " +
                                      std::to_string(static_cast<int>(pixels.height));
            const auto* panel = player.engine().find("letterTextBacking");
            const auto* label = player.engine().find("btnContinue");
            ASSERT_TRUE(panel && label) << where;
            const auto& geometry = player.game().geometry;
            const auto [top, bottom] = topAndBottom(*panel);
            EXPECT_GE(top, geometry.screenTop) << where;
            EXPECT_LE(bottom, topAndBottom(*label).first) << where;
        }
    }
}

TEST(FrontEnd, TheRatePopupAnswersEachOnceAndRemindMeCountsAgain) {
    struct Case {
        double x;
        double y;
        bool closedForGood;
        bool reviewOpened;
    };
    for (const Case& each : {Case{512 + 60, 384, true, true}, Case{512 - 250, 384 + 150, true, true},
                             Case{512, 384 + 150, false, false}, Case{512 + 250, 384 + 150, true, false}}) {
        Player::Options options;
        options.build.store = game::Store::google;
        options.build.desktop = false;
        Player player(options);
        player.game().core.fadeToScene("scene_house_study");
        player.wait(1000ms);
        player.engine().scenes().showOverlay("overlays.rate_app");
        player.game().settings.overlayRateAppSceneCount = 150;
        player.tap(100, 100);  // the veil keeps the room from the touch
        EXPECT_EQ(player.overlayName(), "overlays.rate_app");
        player.tap(each.x, each.y);
        player.wait(600ms);
        EXPECT_EQ(player.overlayName(), "");
        EXPECT_EQ(player.game().settings.overlayRateAppClosed, each.closedForGood) << each.x;
        EXPECT_EQ(player.game().settings.overlayRateAppSceneCount, each.closedForGood ? 150 : 0) << each.x;
        EXPECT_EQ(!player.system().openedAddresses.empty(), each.reviewOpened) << each.x;
    }
}

}  // namespace
}  // namespace velmoria::testing
