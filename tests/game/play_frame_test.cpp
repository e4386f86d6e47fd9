// The frame played through the real game: start-up, scene changes and the popup counters, the back
// key, sounds, the camera's clue photos and the play-time timer.
#include <gtest/gtest.h>

#include "support/player.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using testing::Player;

// Rooms and popups that count their touches, so a test can see which one is on screen and reached.
// The splash is one of them: the real one plays the main theme and moves on to the menu by itself.
struct Rooms {
    // Handed on by define() and read back by the tests after a tap, so the count belongs to this
    // object and not to the Game. That is why a Rooms is declared ahead of its Player in each
    // test: it has to be there for as long as the rooms can be touched.
    int touches = 0;
    void define(Game& game) {
        testing::defineTestRooms(
            game,
            {"scene_launch", "scene_house_study", "scene_house_hallway", "scene_house_library", "scene_map",
             "scene_island_trail_3", "overlays.postcards_introduction", "overlays.rate_app"},
            touches);
    }
};

// Takes the options by value, so a caller can pass a prepared set and keep its own. A defineScenes
// already in them is replaced. The lambda holds a reference to rooms, which must therefore outlive
// the Player built from the result.
Player::Options withRooms(Rooms& rooms, Player::Options options = {}) {
    options.defineScenes = [&rooms](Game& game) { rooms.define(game); };
    return options;
}

// Sets the store alone; the other fields keep Build's defaults, so the differences between the
// stores' cases come from the store.
Build storeBuild(Store store) {
    Build build;
    build.store = store;
    return build;
}

// Starts with no saved files at all. The language test has two halves: "fr-FR" becomes "french",
// and checkDeviceLanguage goes false so that a later start does not take the device's language
// again.
TEST(StartUp, AFirstRunKeepsTheDefaultsTakesTheDeviceLanguageAndShowsTheSplash) {
    Player::Options options;
    options.deviceLanguage = "fr-FR";
    options.build.skipIntro = true;  // with no game started, the splash all the same
    Player player(options);
    EXPECT_EQ(player.sceneName(), "scene_launch");
    EXPECT_EQ(player.game().settings.language, "french");
    EXPECT_FALSE(player.game().settings.checkDeviceLanguage);
    EXPECT_EQ(player.game().steps, defaultSteps());
    EXPECT_DOUBLE_EQ(player.game().settings.mapScale, 0.6);
    // The two old satchel ids are taken out, which saves the (empty) satchel.
    EXPECT_EQ(Json::parse(player.savedFile("table_items.json")), Json::array());
    // The steps still equal the defaults and nothing has saved them, so start-up must not leave a
    // table file behind.
    EXPECT_FALSE(player.hasSavedFile("table_steps.json"));
}

// Covers what a second start reads and what it rewrites: "camera" and "hints" leave the satchel
// while the items around them keep their order, and the language "portuguese" becomes "brazil".
TEST(StartUp, ASecondGameOnTheSameFilesFindsTheFirstOnesStateAndRepairsOldKeys) {
    Rooms rooms;
    Player first(withRooms(rooms));
    first.game().steps.houseStudyDoorOpen = true;
    // Changes to the tables are in memory until saved. The second Player shares nothing with the
    // first but the folder, so each changed table has to be written before it starts.
    first.game().core.saveSteps();
    first.game().items = {"hat", "camera", "hints", "water_carafe"};
    first.game().core.save(Table::items);
    first.game().settings.currentScene = "scene_house_hallway";
    first.game().settings.language = "portuguese";
    first.game().core.saveSettings();

    Player::Options options = withRooms(rooms);
    options.folder = first.folder();
    // Unlike the first-run test, a current scene is saved here, so skipping the intro leads
    // straight to the hallway instead of the splash.
    options.build.skipIntro = true;
    options.deviceLanguage = "de";
    Player second(options);
    EXPECT_TRUE(second.game().steps.houseStudyDoorOpen);
    EXPECT_EQ(second.game().items, (Items{"hat", "water_carafe"}));
    EXPECT_EQ(second.game().settings.language, "brazil");  // the device language was taken on the first run
    EXPECT_EQ(second.sceneName(), "scene_house_hallway");
}

// Two kinds of value are told apart. The top and bottom edges and the tooltip box placed from them
// follow the new size, while screenHeight and isWide are fixed at start-up, even though 1024 by
// 768 is no longer a wide shape.
TEST(StartUp, AResizeMovesTheVisibleEdgesButKeepsTheStartUpHeightAndFlags) {
    Player::Options options;
    options.pixels = {2340, 1080};
    Player player(options);
    Game& game = player.game();
    EXPECT_TRUE(game.device.isWide);
    // Read before the resize; read afterwards, it would be compared with itself and the test would
    // prove nothing.
    const double startUpHeight = game.geometry.screenHeight;
    player.engine().resize({1024, 768});
    EXPECT_DOUBLE_EQ(game.geometry.screenTop, 0);
    EXPECT_DOUBLE_EQ(game.geometry.screenBottom, 768);
    EXPECT_DOUBLE_EQ(game.geometry.screenHeight, startUpHeight);
    EXPECT_TRUE(game.device.isWide);
    // The box hangs 223 units above the bottom edge, so with the bottom at 768 it stands at 545.
    EXPECT_DOUBLE_EQ(game.hud.fastTravelTooltipBox->y, 768 - 223);
}

// The members depend on their order: rooms is built before player, whose options refer to it, and
// game and core are references into player. Moving them would use an object before it is
// constructed.
class Transitions : public ::testing::Test {
protected:
    Rooms rooms;
    Player player{withRooms(rooms)};
    Game& game = player.game();
    Core& core = game.core;

    // A saved current scene is what marks a game as started. This sets it in memory without
    // changing what is on screen, so tests still fade to a room afterwards.
    void startGame() { game.settings.currentScene = "scene_house_study"; }
    // Returns at the moment of the scene change, 400 ms into the fade. The black still has 400 ms
    // to clear and blocks touches until then, so a test that taps has to wait longer. A due popup
    // opens 500 ms after this returns.
    void fadeTo(const char* scene) {
        core.fadeToScene(scene);
        player.wait(400ms);
    }
};

// The first tap comes at 400 ms, when the new room is already current but still covered, and must
// not reach it. The second comes at 800 ms, when the fade is over, and counts.
TEST_F(Transitions, ABlackFadeChangesSceneAtFullBlackAndBlocksTouchesMeanwhile) {
    core.fadeToScene("scene_house_study");
    player.wait(200ms);
    EXPECT_EQ(player.topObjectAt(512, 384), "fadeRect");
    player.wait(200ms);
    EXPECT_EQ(player.sceneName(), "scene_house_study");
    player.tap(512, 384);
    EXPECT_EQ(rooms.touches, 0);
    player.wait(400ms);
    player.tap(512, 384);
    EXPECT_EQ(rooms.touches, 1);
}

TEST_F(Transitions, NothingIsCountedBeforeAGameHasStarted) {
    fadeTo("scene_house_study");
    EXPECT_EQ(game.settings.overlayPostcardSceneCount, 0);
    EXPECT_EQ(game.settings.overlayRateAppSceneCount, 0);
    startGame();
    fadeTo("scene_house_hallway");
    EXPECT_EQ(game.settings.overlayPostcardSceneCount, 1);
    EXPECT_EQ(game.settings.overlayRateAppSceneCount, 1);
}

// The limit is checked against the count from earlier fades. The fade that lifts 19 to 20 opens
// nothing even after a full second, and the next one does.
TEST_F(Transitions, ThePostcardsPopupOpensOnTheFadeAfterItsCounterReachedTwenty) {
    startGame();
    game.settings.overlayPostcardSceneCount = 19;
    fadeTo("scene_house_hallway");
    player.wait(1000ms);
    EXPECT_EQ(game.settings.overlayPostcardSceneCount, 20);
    EXPECT_EQ(player.overlayName(), "");

    // The HUD is opened first so that the popup has something to hide. It notes the open HUD in
    // overlayWasHUDOpen and saves that with the settings, which the last line reads from the file.
    game.hud.show();
    fadeTo("scene_house_study");
    // Together with the 400 ms in fadeTo this stops 1 ms short of the popup, so the next wait pins
    // its delay to exactly 500 ms after the scene change.
    player.wait(499ms);
    EXPECT_EQ(player.overlayName(), "");
    player.wait(1ms);
    EXPECT_EQ(player.overlayName(), "overlays.postcards_introduction");
    EXPECT_TRUE(game.settings.overlayWasHUDOpen);
    EXPECT_FALSE(game.hud.isVisible());
    EXPECT_TRUE(Json::parse(player.savedFile("table_settings.json"))["overlayWasHUDOpen"].get<bool>());
}

// At 20 and 150 both popups are due. The postcards one goes first, and the rate one keeps its
// claim until a later fade finds the postcards popup closed for good.
TEST_F(Transitions, WhenBothPopupsAreDueOnlyThePostcardsOneOpensAndTheRateOneWaits) {
    startGame();
    game.settings.overlayPostcardSceneCount = 20;
    game.settings.overlayRateAppSceneCount = 150;
    fadeTo("scene_house_hallway");
    player.wait(500ms);
    EXPECT_EQ(player.overlayName(), "overlays.postcards_introduction");

    // The overlay here is a plain test room that does not set the flag itself. Without this line
    // the postcards popup would still be due on the next fade.
    game.settings.overlayPostcardsFeatureClosed = true;  // as the popup does when closed
    fadeTo("scene_house_study");
    player.wait(500ms);
    EXPECT_EQ(player.overlayName(), "overlays.rate_app");
}

// The cases set one popup against the other by scene: the library admits the rate popup but not
// the postcards one, the island trail the reverse, and the map neither. The last case has both due
// in the hallway and is held back by preventPopups alone.
TEST_F(Transitions, EachPopupKeepsToItsScreensAndWaitsOutAScriptedSequence) {
    startGame();
    struct Case {
        const char* scene;
        int postcardCount, rateCount;
        bool preventPopups;
        const char* overlay;
    };
    const Case cases[] = {
        {"scene_map", 20, 150, false, ""},
        {"scene_house_library", 20, 0, false, ""},
        {"scene_house_library", 0, 150, false, "overlays.rate_app"},
        {"scene_island_trail_3", 20, 0, false, "overlays.postcards_introduction"},
        {"scene_island_trail_3", 0, 150, false, ""},
        {"scene_house_hallway", 20, 150, true, ""},
    };
    for (const Case& test : cases) {
        // Both counts go to zero before the fade back to the study, so that this fade cannot open
        // a popup of its own and spoil the case.
        game.settings.overlayPostcardSceneCount = game.settings.overlayRateAppSceneCount = 0;
        fadeTo("scene_house_study");  // leaves any popup behind
        player.wait(1000ms);
        // Set after the study fade has finished, because that fade counts too and would change the
        // numbers the case asks for.
        game.settings.overlayPostcardSceneCount = test.postcardCount;
        game.settings.overlayRateAppSceneCount = test.rateCount;
        game.preventPopups = test.preventPopups;
        fadeTo(test.scene);
        player.wait(500ms);
        EXPECT_EQ(player.overlayName(), test.overlay) << test.scene;
        if (test.preventPopups) {
            // With popups prevented, the fade leaves the count at 20, so the postcards popup is
            // still due once the sequence ends.
            EXPECT_EQ(game.settings.overlayPostcardSceneCount, 20);
        }
    }
}

// The postcards count is put at its limit, so a transition wrongly treated as a black fade would
// open the popup. The rate count of 3 shows in the same way that nothing was added.
TEST_F(Transitions, SlidesZoomsAndWhiteFadesNeverCountOrOpenAPopup) {
    startGame();
    fadeTo("scene_house_study");
    game.settings.overlayPostcardSceneCount = 20;
    game.settings.overlayRateAppSceneCount = 3;

    core.slideLeftToScene("scene_house_hallway");
    player.wait(1000ms);
    EXPECT_EQ(player.sceneName(), "scene_house_hallway");
    core.fadeWhiteToScene("scene_house_study", 800ms);
    // The white fade takes 800 ms each way, so 1700 ms covers both halves with 100 ms to spare.
    player.wait(1700ms);
    EXPECT_EQ(player.sceneName(), "scene_house_study");

    engine::Group& view = player.engine().scenes().current()->view();
    core.zoomFadeToScene("scene_house_hallway", 580, 480, view, 4);
    player.wait(800ms);
    EXPECT_EQ(player.sceneName(), "scene_house_hallway");
    // Twice the 500 ms a popup would need after the scene change, so an empty overlay name means
    // that none was on its way.
    player.wait(1000ms);
    EXPECT_EQ(player.overlayName(), "");
    EXPECT_EQ(game.settings.overlayRateAppSceneCount, 3);
}

TEST_F(Transitions, AZoomBringsItsPointToTheCentreWhileTheScreenGoesBlack) {
    fadeTo("scene_house_study");
    // Lets the second half of the black fade end first, so that the zoom starts from a clear
    // screen.
    player.wait(400ms);
    engine::Group& view = player.engine().scenes().current()->view();
    core.zoomFadeToScene("scene_house_hallway", 580, 480, view, 4);
    player.wait(799ms);
    EXPECT_EQ(player.sceneName(), "scene_house_study");
    // The zoom runs evenly from 1 to 4 over 1200 ms, but the scene changes after 800. At 799 ms
    // the scale is 1 + 3 * 799 / 1200 = 2.9975, so the old room leaves at about 3 and does not
    // reach 4.
    EXPECT_NEAR(view.xScale, 1 + 3 * 799.0 / 1200, 1e-9);
    player.wait(1ms);
    EXPECT_EQ(player.sceneName(), "scene_house_hallway");
    EXPECT_DOUBLE_EQ(core.fadeRect().alpha, 1);
}

// The result of key() says whether the game kept the event. Only the release of "back" is kept,
// and only for Google and Amazon; its press and the escape key go on to the system on every store
// listed.
TEST(BackKey, ItsReleaseIsKeptFromTheSystemOnlyOnStoresWithABackKey) {
    const std::pair<Store, bool> cases[] = {{Store::google, true},
                                            {Store::amazon, true},
                                            {Store::apple, false},
                                            {Store::nook, false},
                                            {Store::windows, false}};
    for (const auto& [store, consumed] : cases) {
        Player::Options options;
        options.build = storeBuild(store);
        Player player(options);
        EXPECT_EQ(player.key("back", engine::KeyPhase::up), consumed) << static_cast<int>(store);
        EXPECT_FALSE(player.key("back", engine::KeyPhase::down));
        EXPECT_FALSE(player.key("escape", engine::KeyPhase::up));
    }
}

// The counts are running totals, so 1 then 2 means one more call on resume, and Nook's 1 then 1
// means none. The status bar is hidden on every store listed, whatever the count.
TEST(StartUp, AndroidBuildsHideTheSystemBarsAndGoogleAndAmazonHideThemAgainOnResume) {
    struct Case {
        Store store;
        int atStart;
        int afterResume;
    };
    const Case cases[] = {{Store::google, 1, 2},
                          {Store::amazon, 1, 2},
                          {Store::nook, 1, 1},
                          {Store::apple, 0, 0},
                          {Store::windows, 0, 0}};
    for (const auto& [store, atStart, afterResume] : cases) {
        Player::Options options;
        options.build = storeBuild(store);
        Player player(options);
        EXPECT_TRUE(player.system().statusBarHidden) << static_cast<int>(store);
        EXPECT_EQ(player.system().immersiveModeCalls, atStart) << static_cast<int>(store);
        player.suspend();
        player.resume();
        EXPECT_EQ(player.system().immersiveModeCalls, afterResume) << static_cast<int>(store);
    }
}

TEST(Sounds, EffectsPlayAtTheSoundVolumeTimesTheirFactorCappedAtOne) {
    Rooms rooms;
    Player player(withRooms(rooms));
    Core& core = player.game().core;
    // The arguments are the sound, its loops and its volume factor. At the default sound volume of
    // 0.75, a factor of 2 gives 1.5 and is capped at 1, while 0.5 gives 0.375.
    const int first = core.playSoundFX(Sound::unlock1, 0, 2);
    const int second = core.playSoundFX(Sound::tick1, 2, 0.5);
    // The result is the channel taken. Effects begin at 6 here, clear of the music heard below on
    // channels 1 and 2.
    EXPECT_EQ(first, 6);
    EXPECT_EQ(second, 7);
    const auto& played = player.audio().played();
    // Exactly two entries is possible because a test room stands in for the splash, which would
    // have added the main theme.
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].path, "audio/sfx/unlock_1.mp3");
    EXPECT_FLOAT_EQ(played[0].volume, 1);
    EXPECT_FLOAT_EQ(played[1].volume, 0.375f);
    EXPECT_EQ(played[1].loops, 2);

    core.playAudio(Soundtrack::main);
    player.wait(1000ms);
    EXPECT_FLOAT_EQ(player.audio().volume(1), 0.1f);
    // A fade-out issued before a delayed start does not stop it.
    core.playAudioDelay(Soundtrack::puzzle);
    // The delayed soundtrack has not begun at 500 ms, so the fade-out finds nothing to act on. By
    // 1200 ms it has started, and two seconds later it stands at its full 0.125.
    player.wait(500ms);
    core.fadeOutAudio(Soundtrack::puzzle);
    player.wait(700ms);
    EXPECT_EQ(player.audio().played().back().path, "audio/music/soundtrack_puzzle.mp3");
    player.wait(2000ms);
    EXPECT_FLOAT_EQ(player.audio().volume(2), 0.125f);
}

TEST(Sounds, AMutedGameIsSilentAndAnEffectWithNoChannelLeftIsDropped) {
    Rooms rooms;
    Player player(withRooms(rooms));
    Core& core = player.game().core;
    player.game().settings.soundVolume = 0;
    // A muted effect is still played, at volume 0 whatever its factor, so it appears in the list
    // like any other.
    core.playSoundFX(Sound::unlock1, 0, 2);
    ASSERT_FALSE(player.audio().played().empty());
    EXPECT_FLOAT_EQ(player.audio().played().back().volume, 0);

    // Endless loops take every effect channel; then an effect finds none and nothing else changes.
    int taken = 0;
    while (taken < 64 && core.playSoundFX(Sound::tick1, -1, 1) != 0) ++taken;
    // A result of 0 means that no channel was free. The limit of 64 ends the loop if that never
    // comes, and this check then fails the test instead of letting it hang.
    ASSERT_LT(taken, 64);
    const auto playedBefore = player.audio().played().size();
    EXPECT_EQ(core.playSoundFX(Sound::unlock2, 0, 1), 0);
    EXPECT_EQ(player.audio().played().size(), playedBefore);
}

// Taps at 3 and 5 seconds bracket the moment the camera lets touches through: the first is
// swallowed, the second reaches the room while the animation may still run. By 8 seconds it is
// over.
TEST(CameraPhotos, APhotoIsListedOnceAndTheCameraHoldsTouchesOffForItsFirstPart) {
    Rooms rooms;
    Player player(withRooms(rooms));
    Game& game = player.game();
    game.core.fadeToScene("scene_house_study");
    player.wait(800ms);

    game.core.showCameraAnimation("lab_beach_lab_center_wall");
    player.wait(3000ms);
    player.tap(512, 384);
    EXPECT_EQ(rooms.touches, 0);
    player.wait(2000ms);
    player.tap(512, 384);
    EXPECT_EQ(rooms.touches, 1);
    player.wait(3000ms);
    EXPECT_FALSE(game.core.isCameraAnimationRunning());
    EXPECT_EQ(player.soundsPlayed(),
              (std::vector<std::string>{"audio/sfx/mechanical_toward_1.mp3", "audio/sfx/camera_photo.mp3",
                                        "audio/sfx/mechanical_away_1.mp3"}));

    // The same photo a second time plays the camera again but must not be listed twice. The name
    // with a path in it is not a known photo and must leave no trace in the list.
    game.core.showCameraAnimation("lab_beach_lab_center_wall");
    game.core.showCameraAnimation("acr_ledge_2_wall");  // while the first plays: listed, no second camera
    game.core.showCameraAnimation("../../secret");
    player.wait(8000ms);
    const Slideshow expected{"lab_beach_lab_center_wall", "acr_ledge_2_wall"};
    EXPECT_EQ(game.slideshow, expected);
    EXPECT_EQ(Json::parse(player.savedFile("table_slideshow.json")), Json(expected));

    // A slide number is set so that its loss can be seen. Removing any photo clears it, since a
    // number kept from the longer list could point past the end of the shorter one.
    game.settings.cameraSlideNumber = 2;
    game.core.removeCameraPhoto("island_house_cave_wall");  // not listed: saves and forgets all the same
    EXPECT_EQ(game.slideshow, expected);
    EXPECT_FALSE(game.settings.cameraSlideNumber);
    game.core.removeCameraPhoto("lab_beach_lab_center_wall");
    EXPECT_EQ(Json::parse(player.savedFile("table_slideshow.json")), Json::array({"acr_ledge_2_wall"}));
}

// Stands in for both analytics services at once, which the differing parameter lists allow. Only
// events of the category service are kept, as "category action"; the named ones are dropped, so a
// figure sent to both is listed once.
struct RecordedFigures final : CategoryEventService, NamedEventService {
    std::vector<std::string> figures;
    void start(std::string_view, std::string_view) override {}
    void logEvent(std::string_view category, std::string_view action) override {
        figures.push_back(std::string(category) + " " + std::string(action));
    }
    void start(std::string_view) override {}
    void logEvent(std::string_view, const std::map<std::string, std::string>&) override {}
};

// The services are declared before the player, which holds pointers to them from its options, and
// core comes last as a reference into the player.
class PlayTime : public ::testing::Test {
protected:
    RecordedFigures services;
    Player player{[this] {
        Player::Options options;
        options.build = storeBuild(Store::google);
        options.analytics = {&services, &services};
        return options;
    }()};
    Core& core = player.game().core;

    // Advances the game's own time and leaves player.system().seconds alone, so a test can move
    // the two clocks separately.
    void wait(std::chrono::minutes time) { player.wait(time); }
    // Gives the text after the 15 characters of "Gameplay Hours ", or "none" if no such figure was
    // sent, so a missing report shows up as a plain mismatch.
    std::string hoursReported() {
        for (const std::string& figure : services.figures)
            if (figure.starts_with("Gameplay Hours "))
                return figure.substr(15);
        return "none";
    }
};

// The minute before the start must not count: 30 minutes give 0.50 hours, where 31 would give
// 0.52.
TEST_F(PlayTime, CountsFromTheNewGameToTheEnd) {
    wait(1min);
    core.startGameplayTimer();
    wait(30min);
    // The days come from the system clock, not from the time played: 31 minutes are 1860 of 86400
    // seconds, which rounds to 0.02.
    player.system().seconds += 31 * 60;
    core.endGameplayTimer();
    EXPECT_EQ(hoursReported(), "0.50");
    EXPECT_EQ(services.figures.front(), "Gameplay Days 0.02");
    EXPECT_TRUE(player.game().steps.completedGame);
}

// The suspend banks the first 6 minutes, which the reset has to drop. Without it they would be
// added to the 30 and give 0.60, as in the menu-time test below.
TEST_F(PlayTime, AResetForgetsThePlayBeforeIt) {
    wait(6min);
    player.suspend();
    player.resume();
    wait(5min);
    player.game().resetGame();
    wait(1min);
    core.startGameplayTimer();
    wait(30min);
    core.endGameplayTimer();
    EXPECT_EQ(hoursReported(), "0.50");
}

// The 10 and 20 minutes on either side of the suspend make 0.50 hours; counting the hour between
// them would give 1.50.
TEST_F(PlayTime, TimeSuspendedIsNotCounted) {
    core.startGameplayTimer();
    wait(10min);
    player.suspend();
    wait(60min);
    player.resume();
    wait(20min);
    core.endGameplayTimer();
    EXPECT_EQ(hoursReported(), "0.50");
}

TEST_F(PlayTime, TheMenuTimeBeforeASuspendCountsAndTheWaitAfterTheResumeDoesNot) {
    wait(6min);
    player.suspend();
    player.resume();
    wait(5min);
    core.startGameplayTimer();
    wait(30min);
    core.endGameplayTimer();
    EXPECT_EQ(hoursReported(), "0.60");
}

// Suspend and exit both bank the running stretch. The exit must find nothing left to add, so the
// total stays at 1,800,000 ms, in memory and in the saved settings, instead of doubling.
TEST_F(PlayTime, AnExitAfterASuspendCountsThatStretchOnce) {
    core.startGameplayTimer();
    wait(30min);
    player.suspend();
    player.exit();
    EXPECT_DOUBLE_EQ(*player.game().settings.gameplayTimerTime, 30 * 60 * 1000);
    EXPECT_DOUBLE_EQ(Json::parse(player.savedFile("table_settings.json"))["gameplayTimerTime"].get<double>(),
                     30 * 60 * 1000);
}

TEST_F(PlayTime, AnOldSaveWithoutAPlayTimeReportsNothingAtTheEnd) {
    // An empty play time is not the same as zero: it means the total is unknown. Neither the start
    // nor the suspend may fill it in, and the end then sends no figures and leaves completedGame
    // false.
    player.game().settings.gameplayTimerTime.reset();
    core.startGameplayTimer();
    wait(30min);
    player.suspend();
    core.endGameplayTimer();
    EXPECT_TRUE(services.figures.empty());
    EXPECT_FALSE(player.game().steps.completedGame);
}

TEST(ReviewPage, EachStoreOpensItsOwnAndWindowsNone) {
    const std::pair<Store, const char*> cases[] = {{Store::apple, "apple-mobile"},
                                                   {Store::amazon, "amazon"},
                                                   {Store::nook, "nook"},
                                                   {Store::google, "android"},
                                                   {Store::windows, ""}};
    for (const auto& [store, page] : cases) {
        Player::Options options;
        options.build = storeBuild(store);
        Player player(options);
        player.game().core.tapRateApp();
        const auto& opened = player.system().openedAddresses;
        // An empty page name stands for a store without a review page, for which no address at all
        // may be opened.
        const std::vector<std::string> expected =
            *page ? std::vector<std::string>{"https://example.org/velmoria-2/review/" + std::string(page)}
                  : std::vector<std::string>{};
        EXPECT_EQ(opened, expected);
    }
}

}  // namespace
}  // namespace velmoria::game
