// The lab's arrival, played by touch: the trail's ways out and the time warp that saves nothing;
// the hatch opened only in its fixed order and resumed from any link; the dive that records no
// resume point; the lockers of the lobby dock and the surfacing at every return; the beach's box,
// its tile lid solved by swaps, the key it gives; and the platform that the lever far below raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/lab/arrival/puzzles/box_tiles.hpp"

namespace velmoria::testing {
namespace {

using game::BoxTiles;
using game::Sound;
using game::Text;

// These ids are also file names: hasPictures cuts the leading "scene_" off the id it is given, so
// "scene_lab_beach_box" is looked up as "lab_beach_box.json". An id passed there has to keep that
// prefix.
constexpr const char* trail = "scene_lab_trail";
constexpr const char* dock = "scene_lab_trail_dock";
constexpr const char* hatch = "scene_lab_trail_dock_hatch";
constexpr const char* dive = "scene_lab_travel_animation";
constexpr const char* lobbyDock = "scene_lab_lobby_dock";
constexpr const char* beach = "scene_lab_beach";
constexpr const char* box = "scene_lab_beach_box";
constexpr const char* boxPuzzle = "scene_lab_beach_box_puzzle";
constexpr const char* hub = "scene_house_library_hidden_room";
constexpr const char* leverRoom = "scene_lab_room_right_bottom";
constexpr const char* beachLab = "scene_lab_beach_lab_center";
constexpr const char* lobbyLeft = "scene_lab_lobby_left";

// The lab rooms beyond this group stand in as plain rooms.
Player::Options withNeighbours() {
    Player::Options options;
    // The factories below capture the game by reference, so they may only run while that game
    // exists. Each play defines its own set in its own game.
    options.defineScenes = [](game::Game& made) {
        for (const char* neighbour : {leverRoom, beachLab, lobbyLeft})
            made.engine.scenes().define(neighbour, [&made] {
                // One counter serves the rooms of all three ids in every game of the process.
                // Being static, it outlives any room that was built with it.
                static int touches = 0;
                return std::make_unique<TestRoom>(made.engine, touches);
            });
    };
    return options;
}

class LabPlay : public HousePlay {
public:
    // The flag makes the trail behave as on a later visit, without its first-visit tooltip. The
    // tooltip's own test has to set it back to false before its first enter.
    LabPlay() : HousePlay(withNeighbours()) { steps.labTrailFastTravelClosed = true; }

    // False means either that no object has this name or that the object takes no touches. The
    // tests therefore pair a dead area with a check that the same name is live at another stage,
    // where the scene has such a stage.
    bool areaLive(std::string_view name) const {
        auto* object = find(name);
        return object != nullptr && object->isHitTestable;
    }
    // Counts the files played since the start of play whose path contains the given text, whatever
    // kind of sound they are. The text must be distinctive enough to match the wanted footsteps
    // alone.
    int footsteps(std::string_view ground) const {
        int heard = 0;
        for (const auto& file : player.soundsPlayed())
            if (file.find(ground) != std::string::npos)
                ++heard;
        return heard;
    }
    // The studio's pictures of a scene are in: its places and its background, a .png where the
    // sea or the sky shows through.
    bool hasPictures(std::string_view scene) const {
        std::string view(scene);
        // Removes the first six characters without looking at them, so the name has to begin with
        // "scene_".
        view.erase(0, std::string_view("scene_").size());
        const auto assets = std::filesystem::path(VELMORIA_SOURCE_ASSETS);
        // The places file alone decides; its presence stands for the whole set of pictures.
        return std::filesystem::exists(assets / "images/places" / (view + ".json"));
    }
    // In the satchel, selected or not.
    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
    // A failed ASSERT_TRUE returns from this helper only, not from the calling test, which runs on
    // with the failure recorded.
    void touchTile(int tile) { ASSERT_TRUE(touch("tile" + std::to_string(tile))) << tile; }
    // From the new game's lid, the five swaps that put every tile home.
    void solveTheLid() {
        // The order matters. Tiles 1 and 5 lie on each other's places. Tile 2 starts on 4's place,
        // 4 on 9's, 9 on 7's, 7 on 3's and 3 on 2's, so each swap with tile 2 sends its partner
        // home and moves 2 to the next partner's place. The last swap, with 3, brings both home.
        const std::pair<int, int> swaps[] = {{1, 5}, {2, 4}, {2, 9}, {2, 7}, {2, 3}};
        for (const auto& [first, second] : swaps) {
            // Checked before each swap, so the flag can only come from the fifth. The caller must
            // have no tile picked up, or the first touch here would finish a swap instead of
            // starting one.
            EXPECT_FALSE(steps.labBeachBoxPuzzleSolved);
            touchTile(first);
            touchTile(second);
        }
    }
    // When the sound or soundtrack of this path last began, from the start of play.
    engine::Milliseconds lastStarted(std::string_view path) {
        // Searched from the newest entry backwards, so a sound played several times gives its
        // latest start, not its first.
        const auto& played = player.audio().played();
        const auto found = std::find_if(played.rbegin(), played.rend(),
                                        [path](const auto& sound) { return sound.path == path; });
        // A path that was never played gives -1 ms. A caller that subtracts two of these times has
        // to rule that value out first, or the difference looks like a real one.
        return found == played.rend() ? engine::Milliseconds{-1} : found->at;
    }
};

// A macro and not a method, because GTEST_SKIP returns from the function it stands in: it has to
// expand in the test body itself to end the test. The do-while makes it a single statement that
// takes a semicolon.
#define NEEDS_PICTURES(play, scene)                                                      \
    do {                                                                                 \
        if (!(play).hasPictures(scene))                                                  \
            GTEST_SKIP() << "waits for the studio's pictures and places of " << (scene); \
    } while (false)

// --- The box lid's rules ---

TEST(BoxTiles, TheBoxComesMuddledAsItsSavedDefaultAndFiveSwapsPutItRight) {
    game::Settings defaults;
    auto tiles = BoxTiles::fromSaved(defaults.puzzleLabBeachBox);
    EXPECT_EQ(tiles.saved(), BoxTiles::firstMuddle().saved());
    EXPECT_TRUE(tiles.isHome(6));
    EXPECT_TRUE(tiles.isHome(8));
    EXPECT_FALSE(tiles.isSolved());
    // Tiles 1 and 5 trade places; then tile 2 goes round the five-cycle, each swap putting one home.
    const std::pair<int, int> swaps[] = {{1, 5}, {2, 4}, {2, 9}, {2, 7}, {2, 3}};
    for (const auto& [first, second] : swaps) {
        EXPECT_FALSE(tiles.isSolved());
        EXPECT_EQ(tiles.touch(first), BoxTiles::Touch::pickedUp);
        EXPECT_EQ(tiles.touch(second), BoxTiles::Touch::swapped);
        // The partner is the tile picked up first, not the one touched last: after touching 2 and
        // then 9 it is 2. The swap also clears the selection, so the next touch picks up again.
        EXPECT_EQ(tiles.lastPartner(), first);
        EXPECT_FALSE(tiles.selected());
    }
    EXPECT_TRUE(tiles.isSolved());
}

TEST(BoxTiles, ATileTouchedTwiceIsPutDownAndABadSaveReadsAsTheFirstMuddle) {
    auto tiles = BoxTiles::firstMuddle();
    EXPECT_EQ(tiles.touch(3), BoxTiles::Touch::pickedUp);
    EXPECT_EQ(tiles.selected(), 3);
    EXPECT_EQ(tiles.touch(3), BoxTiles::Touch::putDown);
    EXPECT_FALSE(tiles.selected());
    EXPECT_EQ(tiles.saved(), BoxTiles::firstMuddle().saved());

    // Nine points is the right number and the cell is a real one, the home of tile 1, but all the
    // tiles share it. The second list has too few points, and they lie off the cells. Both, like
    // an empty list, must be replaced as a whole by the first muddle.
    const std::vector<game::Point> twiceOnOneCell(9, game::Point{360, 232});
    const std::vector<game::Point> offTheGrid{{1, 2}, {3, 4}};
    for (const auto& saved : {twiceOnOneCell, offTheGrid, std::vector<game::Point>{}})
        EXPECT_EQ(BoxTiles::fromSaved(saved).saved(), BoxTiles::firstMuddle().saved());
    // The save holds one point per tile in tile order, so tile 1 is at index 0 and tile 9 at index
    // 8. The puzzle's play test relies on the same order when it reads the first entry.
    std::vector<game::Point> solved;
    for (int tile = 1; tile <= 9; ++tile) solved.push_back({BoxTiles::home(tile).x, BoxTiles::home(tile).y});
    EXPECT_TRUE(BoxTiles::fromSaved(solved).isSolved());
}

// --- The trail ---

TEST(LabTrail, TheSubmarineLeadsToTheDockUntilTheHatchIsOpenThenStraightIntoTheDive) {
    {
        LabPlay play;
        play.enter(trail);
        EXPECT_EQ(play.game.settings.currentScene, trail);
        ASSERT_TRUE(play.touch("submarineArea"));
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), dock);
        EXPECT_EQ(play.footsteps("gravel"), 1);
    }
    LabPlay play;
    // The lever's flag alone is enough for the trail: the key and wheel flags stay unset, and the
    // submarine still shows its open hatch and skips the dock.
    play.steps.labTrailDockHatchLeverTurned = true;
    play.enter(trail);
    // The cast is unchecked, so the object named "submarine" has to exist and be a Picture for its
    // path to be read.
    EXPECT_EQ(static_cast<engine::Picture*>(play.find("submarine"))->path(),
              "images/objects/obj_lab_trail_submarine_hatch_open.png");
    ASSERT_TRUE(play.touch("submarineArea"));
    EXPECT_FALSE(play.hudShown());
    EXPECT_TRUE(play.played(Sound::waterSplash1));
    play.wait(600ms);
    EXPECT_EQ(play.scene(), dive);
    // The dive saves nothing: a stop here resumes on the surface, whose hatch is open.
    EXPECT_EQ(play.game.settings.currentScene, trail);
    // The waits add up from the touch: the dive is on screen by 600 ms, its bubbles have sounded
    // by 3600 ms and the lobby dock is reached by 5100 ms.
    play.wait(3000ms);
    EXPECT_TRUE(play.played(Sound::bubbles1));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), lobbyDock);
    EXPECT_EQ(play.game.settings.currentScene, lobbyDock);
}

TEST(LabTrail, ThePathGoesDownToTheBeachAndTheTimeWarpHomeSavesNothing) {
    {
        LabPlay play;
        play.enter(trail);
        ASSERT_TRUE(play.touch("pathToTheBeach"));
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), beach);
        EXPECT_EQ(play.footsteps("stone_path"), 1);
    }
    LabPlay play;
    play.enter(trail);
    ASSERT_TRUE(play.touch("timeWarp"));
    EXPECT_TRUE(play.played(Sound::harp1));
    EXPECT_TRUE(play.hudShown());
    // The warp is under way by now, yet a game closed here would resume on the trail. The hub
    // becomes the saved scene through the arrival itself, checked at 2400 ms.
    play.wait(400ms);
    EXPECT_EQ(play.game.settings.currentScene, trail);
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), hub);
    EXPECT_EQ(play.game.settings.currentScene, hub);
}

TEST(LabTrail, TheFastTravelTooltipShowsOnTheFirstVisitOnly) {
    LabPlay play;
    play.steps.labTrailFastTravelClosed = false;
    play.enter(trail);
    // Entering is enough to set the flag and write it to the file; no touch or wait comes before
    // these checks.
    EXPECT_TRUE(play.steps.labTrailFastTravelClosed);
    EXPECT_NE(play.player.savedFile("table_steps.json").find("\"labTrailFastTravelClosed\":true"),
              std::string::npos);
}

// --- The hatch ---

TEST(TrailDockHatch, OpensOnlyInItsOrderKeyInKeyTurnedWheelThenLever) {
    LabPlay play;
    play.carry({"square_key", "crowbar"});
    play.enter(hatch);
    struct Early {
        const char* area;
        Text text;
    };
    // Nothing has been selected yet, so the notch answers with its own text although the square
    // key is carried. Merely owning the key must not place it.
    for (auto [area, text] :
         {Early{"wheel", Text::handleLocked}, Early{"lever", Text::labTrailDockHatchLeverLocked},
          Early{"notch", Text::labTrailDockHatchWheelNotch}}) {
        ASSERT_TRUE(play.touch(area)) << area;
        EXPECT_EQ(play.said(), play.text(text)) << area;
    }
    EXPECT_GE(play.timesPlayed(Sound::woodPlace2), 2);
    ASSERT_TRUE(play.select("crowbar"));
    ASSERT_TRUE(play.touch("notch"));
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.labTrailDockHatchKeyPlaced);

    ASSERT_TRUE(play.select("square_key"));
    ASSERT_TRUE(play.touch("notch"));
    EXPECT_TRUE(play.steps.labTrailDockHatchKeyPlaced);
    EXPECT_FALSE(play.carries("square_key"));
    EXPECT_TRUE(play.played(Sound::placeObject7));
    ASSERT_TRUE(play.touch("notch"));  // turned, whatever is in hand
    EXPECT_TRUE(play.steps.labTrailDockHatchKeyTurned);
    EXPECT_TRUE(play.played(Sound::unlock1));
    // The key is in and turned but the wheel is not, so the lever must still refuse. This
    // separates the wheel's condition from the key's.
    ASSERT_TRUE(play.touch("lever"));
    EXPECT_FALSE(play.steps.labTrailDockHatchLeverTurned);

    ASSERT_TRUE(play.touch("wheel"));
    EXPECT_TRUE(play.steps.labTrailDockHatchWheelTurned);
    EXPECT_TRUE(play.played(Sound::pump_handle));
    play.wait(3100ms);
    // A whole turn looks the same as no turn, so the test reads the angle itself: it must stay at
    // -360 and not be brought back to 0.
    EXPECT_DOUBLE_EQ(play.find("images/objects/obj_lab_trail_dock_hatch_handle.png")->rotation, -360);
    ASSERT_TRUE(play.touch("wheel"));
    EXPECT_EQ(play.said(), play.text(Text::labTrailDockHatchWheelTurned));

    ASSERT_TRUE(play.touch("lever"));
    EXPECT_TRUE(play.steps.labTrailDockHatchLeverTurned);  // saved at the touch, before the swing ends
    // The two areas change over at the touch, while the hatch's picture is given another 1600 ms
    // to appear. A second pull is impossible during the swing.
    EXPECT_FALSE(play.areaLive("lever"));
    EXPECT_TRUE(play.areaLive("openHatch"));
    play.wait(1600ms);
    EXPECT_TRUE(play.played(Sound::metalGateOpening));
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_trail_dock_hatch_hatch_open.png"), 1);
    ASSERT_TRUE(play.touch("openHatch"));
    EXPECT_FALSE(play.hudShown());
    play.wait(600ms);
    EXPECT_EQ(play.scene(), dive);
}

// A game closed at any link of the chain comes back to the hatch as it was left.
TEST(TrailDockHatch, EachLinkOfTheChainIsThereOnTheNextVisit) {
    LabPlay play;
    // The flags are set by hand and the scene entered again, so the pictures and areas must be
    // rebuilt from the saved steps alone. The flags add up from stage to stage, as they do in
    // play.
    play.steps.labTrailDockHatchKeyPlaced = true;
    play.enter(hatch);
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_trail_dock_hatch_key.png"), 1);
    EXPECT_TRUE(play.areaLive("notch"));
    play.steps.labTrailDockHatchKeyTurned = true;
    play.enter(hatch);
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_trail_dock_hatch_key_turned.png"), 1);
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_trail_dock_hatch_key.png"), 0);
    EXPECT_FALSE(play.areaLive("notch"));
    play.steps.labTrailDockHatchWheelTurned = play.steps.labTrailDockHatchLeverTurned = true;
    play.enter(hatch);
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_trail_dock_hatch_hatch_open.png"), 1);
    // With the lever down the wheel is dead. When only the wheel has been turned it still takes
    // touches and answers that it is done.
    EXPECT_FALSE(play.areaLive("wheel"));
    EXPECT_TRUE(play.areaLive("openHatch"));
    EXPECT_EQ(play.game.settings.currentScene, hatch);
}

// --- The dock, the lockers and the way back up ---

TEST(TrailDock, TheSubmarineLeadsToTheHatchAndBackIsAGravelWalk) {
    struct Case {
        const char* area;
        const char* to;
    };
    for (auto [area, to] : {Case{"submarineArea", hatch}, Case{"wayBack", trail}}) {
        LabPlay play;
        play.enter(dock);
        ASSERT_TRUE(play.touch(area)) << area;
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), to) << area;
    }
}

TEST(LobbyDock, EachLockerOpensAtTheFirstTouchAndItsToolIsTakenOnce) {
    LabPlay play;
    NEEDS_PICTURES(play, lobbyDock);
    play.enter(lobbyDock);
    // Pointers to members let one loop check a different pair of flags for each locker: for locker
    // 2, play.steps.*locker.open reads labLobbyDockDoor2Open.
    struct Locker {
        int number;
        const char* item;
        bool game::Steps::*open;
        bool game::Steps::*taken;
    };
    const Locker lockers[] = {
        {1, "hedge_shears", &game::Steps::labLobbyDockDoor1Open, &game::Steps::itemHedgeShearsTaken},
        {2, "gas_burner", &game::Steps::labLobbyDockDoor2Open, &game::Steps::itemGasBurnerTaken},
        {3, "crowbar", &game::Steps::labLobbyDockDoor3Open, &game::Steps::itemCrowbarTaken}};
    for (const auto& locker : lockers) {
        const std::string door =
            "images/objects/obj_lab_lobby_dock_door_" + std::to_string(locker.number) + ".jpg";
        ASSERT_TRUE(play.touch(door));
        EXPECT_TRUE(play.steps.*locker.open);
        play.wait(400ms);
        ASSERT_TRUE(play.touch(locker.item)) << locker.item;
        EXPECT_TRUE(play.carries(locker.item));
        EXPECT_TRUE(play.steps.*locker.taken);
    }
    EXPECT_EQ(play.timesPlayed(Sound::metalDoorOpen), 3);
    // The second visit must rebuild the lockers from the steps: an alpha of 0 means an open door
    // for the door picture and a taken tool for the item.
    play.enter(lobbyDock);
    for (const auto& locker : lockers) {
        EXPECT_DOUBLE_EQ(play.alphaOf(locker.item), 0) << locker.item;
        const std::string door =
            "images/objects/obj_lab_lobby_dock_door_" + std::to_string(locker.number) + ".jpg";
        EXPECT_DOUBLE_EQ(play.alphaOf(door), 0);
    }
}

TEST(LobbyDock, EveryWayUpSurfacesTheSubmarineAtTheDockOnce) {
    LabPlay play;
    for (int trip = 1; trip <= 2; ++trip) {
        play.enter(lobbyDock);
        ASSERT_TRUE(play.touch("wayUp"));
        // The flag passes the return from one scene to the other: the touch raises it, and the
        // dock clears it on arrival and plays the splash. If it stayed up, the plain visit after
        // the loop would splash a third time.
        EXPECT_TRUE(play.steps.returningFromLabLobbyDock);
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), dock);
        EXPECT_FALSE(play.steps.returningFromLabLobbyDock);
        // Sounds are counted from the start of play, so the total must equal the number of trips:
        // 1 after the first, 2 after the second.
        EXPECT_EQ(play.timesPlayed(Sound::waterSplash2), trip);
        play.wait(1600ms);
    }
    play.enter(dock);
    EXPECT_EQ(play.timesPlayed(Sound::waterSplash2), 2);

    // Stopped between the way up and the dock: the surfacing waits for whatever way leads there.
    play.steps.returningFromLabLobbyDock = true;
    play.enter(trail);
    play.enter(dock);
    EXPECT_EQ(play.timesPlayed(Sound::waterSplash2), 3);

    play.enter(lobbyDock);
    ASSERT_TRUE(play.touch("rightEdge"));
    play.wait(1200ms);
    EXPECT_EQ(play.scene(), lobbyLeft);
}

// --- The beach, the box and its lid ---

TEST(LabBeach, TheWaysUpAndTheBoxAndAHatchThatTakesNoTouchesBeforeThePlatformRises) {
    struct Case {
        const char* area;
        const char* to;
    };
    for (auto [area, to] : {Case{"wayUp", trail}, Case{"box", box}}) {
        LabPlay play;
        play.enter(beach);
        EXPECT_FALSE(play.areaLive("platformHatch"));
        ASSERT_TRUE(play.touch(area)) << area;
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), to) << area;
    }
}

TEST(LabBeach, TheLeverFarBelowRaisesThePlatformOnceThenItsHatchOpensAndLeadsDown) {
    LabPlay play;
    play.steps.labRoomRightBottomLeverPulled = true;  // the game closed before the lever's fade
    play.enter(beach);
    // The step is saved as the scene starts, before the platform has moved, so the rise is not
    // played again on the second visit below.
    EXPECT_TRUE(play.steps.labBeachPlatformLifted);
    EXPECT_EQ(play.game.settings.currentScene, beach);
    EXPECT_FALSE(play.hudShown());
    for (const char* area : {"platformHatch", "wayUp", "box"}) EXPECT_FALSE(play.areaLive(area)) << area;
    play.wait(1100ms);
    EXPECT_TRUE(play.played(Sound::waterSplash2));
    play.wait(3500ms);
    EXPECT_TRUE(play.played(Sound::harp1));
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_beach_platform_raise.png"), 1);
    // By 6100 ms after entering, the beach has handed back to the room with the lever by itself,
    // with no touch, and popups are allowed again.
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), leverRoom);
    EXPECT_FALSE(play.game.preventPopups);

    play.enter(beach);
    EXPECT_TRUE(play.hudShown());
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_beach_platform_hatch_closed.png"), 1);
    // The first touch only opens the hatch and stays on the beach; after 700 ms the same area
    // leads down. One area does both jobs, told apart by labBeachHatchOpen.
    ASSERT_TRUE(play.touch("platformHatch"));
    EXPECT_TRUE(play.steps.labBeachHatchOpen);
    EXPECT_EQ(play.scene(), beach);
    play.wait(700ms);
    ASSERT_TRUE(play.touch("platformHatch"));
    EXPECT_TRUE(play.played(Sound::footstepsWood3));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), beachLab);
}

TEST(BeachBoxPuzzle, FiveSwapsOpenTheBoxOnTheSquareKey) {
    LabPlay play;
    play.enter(box);
    ASSERT_TRUE(play.touch("lid"));
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), boxPuzzle);
    EXPECT_EQ(play.game.settings.currentScene, boxPuzzle);

    // Picking up and putting down play the same sound, hence two stonePlace for one tile touched
    // twice. Tile 3 must be down again before solveTheLid, whose first touch would otherwise swap
    // it with tile 1.
    play.touchTile(3);
    EXPECT_DOUBLE_EQ(play.alphaOf("glow"), 1);
    play.touchTile(3);  // put down again
    EXPECT_DOUBLE_EQ(play.alphaOf("glow"), 0);
    EXPECT_EQ(play.timesPlayed(Sound::stonePlace), 2);
    play.solveTheLid();
    EXPECT_EQ(play.timesPlayed(Sound::stoneSwap), 5);
    EXPECT_TRUE(play.steps.labBeachBoxPuzzleSolved);
    play.wait(50ms);
    EXPECT_EQ(play.game.settings.puzzleLabBeachBox[0], (game::Point{360, 232}));
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_FALSE(play.hudShown());
    // Taken after the solve, so that any later pick-up would raise the count. The touch on tile 1
    // must leave it unchanged, because the lid no longer answers.
    const int placed = play.timesPlayed(Sound::stonePlace);
    play.pressKey("escape");  // ignored while the solve leaves
    play.touchTile(1);
    EXPECT_EQ(play.timesPlayed(Sound::stonePlace), placed);
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), box);
    EXPECT_TRUE(play.steps.labBeachBoxOpen);
    EXPECT_FALSE(play.areaLive("lid"));
    play.wait(700ms);
    EXPECT_TRUE(play.played(Sound::openLid3));
    EXPECT_DOUBLE_EQ(play.alphaOf("square_key"), 1);
    // Returns instead of skipping, so the checks made so far still count as a pass. Only taking
    // the key and what follows from it need the pictures.
    if (!play.hasPictures(box))
        return;
    ASSERT_TRUE(play.touch("square_key"));
    EXPECT_TRUE(play.carries("square_key"));
    EXPECT_TRUE(play.steps.itemSquareKeyTaken);

    play.enter(box);
    EXPECT_DOUBLE_EQ(play.alphaOf("square_key"), 0);
    // Still 1 on the second visit: the box is shown open at once and its opening is not played
    // again.
    EXPECT_EQ(play.timesPlayed(Sound::openLid3), 1);
    play.enter(beach);
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_beach_box_open.jpg"), 1);
    EXPECT_DOUBLE_EQ(play.alphaOf("images/objects/obj_lab_beach_key.jpg"), 0);
}

// The puzzle's soundtrack gives way as the lid unlocks, not as the screen fades 600 ms later: the
// lab's is back 1200 ms after the unlock.
TEST(BeachBoxPuzzle, TheLabSoundtrackIsOnItsWayBackAsTheLidUnlocks) {
    LabPlay play;
    play.enter(box);
    ASSERT_TRUE(play.touch("lid"));
    play.wait(4000ms);  // the puzzle's soundtrack has risen to its volume
    ASSERT_EQ(play.scene(), boxPuzzle);
    const int puzzleChannel = game::infoOf(game::Soundtrack::puzzle).channel;
    ASSERT_EQ(play.player.audio().playingOn(puzzleChannel), "audio/music/soundtrack_puzzle.mp3");
    // The volume at rest is the measure for the fade, so it has to be read before the lid is
    // solved and after the track has finished rising.
    const float playing = play.player.audio().volume(puzzleChannel);
    play.solveTheLid();
    ASSERT_TRUE(play.steps.labBeachBoxPuzzleSolved);
    play.wait(300ms);
    const auto unlocked = play.lastStarted(game::fileOf(Sound::unlock1));
    // Rules out the -1 of a sound that never played, which would spoil the subtraction at the end.
    ASSERT_GE(unlocked.count(), 0);
    EXPECT_EQ(play.scene(), boxPuzzle);
    EXPECT_LT(play.player.audio().volume(puzzleChannel), playing);  // already fading
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), box);
    // An exact time, not a limit: had the change waited for the screen's fade, this would read
    // 1800 ms. As lastStarted gives the latest start, it also shows that entering the box did not
    // start the track again.
    EXPECT_EQ(play.lastStarted("audio/music/soundtrack_lab.mp3") - unlocked, 1200ms);
}

TEST(BeachBoxPuzzle, TheLidIsSavedAtEverySwapAndTheBackButtonBringsTheLabMusicBack) {
    LabPlay play;
    play.enter(boxPuzzle);
    play.touchTile(1);
    play.touchTile(5);
    const auto saved = BoxTiles::fromSaved(play.game.settings.puzzleLabBeachBox);
    // Tiles 1 and 5 lie on each other's places in the first muddle, so one swap brings both home.
    // A save that could not be read would come back as that muddle, with neither tile home, and
    // fail here.
    EXPECT_TRUE(saved.isHome(1));
    EXPECT_TRUE(saved.isHome(5));
    EXPECT_NE(play.player.savedFile("table_settings.json").find("puzzleLabBeachBox"), std::string::npos);
    play.enter(boxPuzzle);
    // The second visit must place tile 1 from the save, at its home of 360, 232, and start with no
    // tile picked up, so the glow is dark.
    EXPECT_DOUBLE_EQ(play.find("tile1")->x, 360);
    EXPECT_DOUBLE_EQ(play.find("tile1")->y, 232);
    EXPECT_DOUBLE_EQ(play.alphaOf("glow"), 0);
    play.pressKey("escape");
    EXPECT_TRUE(play.played(Sound::menuButtonClick));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), box);
}

}  // namespace
}  // namespace velmoria::testing
