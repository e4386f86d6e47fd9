// The lab hall and the lobby beneath it, played by touch: the flooded hall that sends the player
// back, the three levers far away that are seen acting in the hall (one a showing, in order, also
// after a restart), the wall's sliding tiles solved by moves, the lobby's hatches and crates with
// the crowbar's last use, and room left bottom's lever.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "game/forms/remote_cut_scene.hpp"
#include "game/house/house_play.hpp"
#include "game/scenes/lab/hall/wall_tiles.hpp"

namespace velmoria::testing {
namespace {

using game::HallWallBoard;
using game::Sound;
using game::Text;

// Scene names, and picture paths that double as object names: a picture is found by its path, as
// in find(tileMissing)->x.
constexpr const char* hall = "scene_lab_hall";
constexpr const char* wall = "scene_lab_hall_wall_puzzle";
constexpr const char* lobbyCenter = "scene_lab_lobby_center";
constexpr const char* lobbyLeft = "scene_lab_lobby_left";
constexpr const char* lobbyLeftRoom = "scene_lab_lobby_left_room";
constexpr const char* lobbyLeftRoomCrate = "scene_lab_lobby_left_room_crate";
constexpr const char* lobbyRight = "scene_lab_lobby_right";
constexpr const char* lobbyRightRoom = "scene_lab_lobby_right_room";
constexpr const char* roomLeftBottom = "scene_lab_room_left_bottom";
constexpr const char* roomLeftBottomCrate = "scene_lab_room_left_bottom_crate";
constexpr const char* water = "images/objects/obj_lab_lower_hall_water.png";
constexpr const char* tileMissing = "images/objects/obj_lab_lower_hall_tile_missing.png";

// The rooms round this group that others build stand in as plain rooms.
Player::Options withNeighbours(std::filesystem::path folder = {}) {
    // An empty folder starts a fresh game; the folder of an earlier player lets a second game read
    // what the first one saved, which is how the restart tests work.
    Player::Options options;
    options.folder = std::move(folder);
    options.defineScenes = [](game::Game& made) {
        for (const char* neighbour : {"scene_lab_room_left", "scene_lab_room_right", "scene_lab_lower_center",
                                      "scene_lab_beach_lab_right", "scene_lab_lobby_top",
                                      "scene_lab_lobby_dock", "scene_lab_lobby_top_floor_puzzle"})
            made.engine.scenes().define(neighbour, [&made] {
                static int touches = 0;
                return std::make_unique<TestRoom>(made.engine, touches);
            });
    };
    return options;
}

// A HousePlay with the neighbours stood in. Tests set steps directly to put the game at a point in
// the story, then enter a scene, because rooms read the steps as they are shown.
class HallPlay : public HousePlay {
public:
    explicit HallPlay(std::filesystem::path folder = {}) : HousePlay(withNeighbours(std::move(folder))) {
        // Set after the base has started the game, so it holds in a resumed game too, whatever its
        // save says.
        steps.labLobbyCenterFastTravelClosed = true;
    }
    bool areaLive(std::string_view name) const {
        // False means either that the object is absent or that it takes no touches, so a misspelt
        // name also passes an EXPECT_FALSE. The tests that expect dead areas rely on others that
        // find the same names live.
        auto* object = find(name);
        return object != nullptr && object->isHitTestable;
    }
    // The hall as the lobby right room's lever has left it: drained, nothing else moved.
    void drained() { steps.labLobbyRightRoomLeverMoved = steps.labHallWaterDrained = true; }
    // Writes the steps only; a test that also needs the current scene to survive a restart calls
    // saveSettings as well.
    void save() { game.core.saveSteps(); }
    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
    // A tap on the display's control of that name, as the player would tap it.
    bool touchControl(std::string_view name) {
        // Looks on the whole display rather than in the scene, as the map and menu buttons are
        // asked for here. True means only that a control was found and tapped, not that it did
        // anything.
        auto* object = player.find(name);
        if (object == nullptr)
            return false;
        player.tapOn(*object);
        return true;
    }
};

constexpr std::array hallAreas{"leftDoor", "rightDoor", "wall", "wayBack", "floorDoor"};

// --- The remote cut-scene form, through the hall ---

TEST(LabRemoteCutScenes, ATriggerSavedWithoutItsFadePlaysAtTheNextShowingHoweverThePlayerArrives) {
    enum class Arrival { upFromTheLobby, restartedInTheHall, downFromTheLowerLevel };
    for (auto arrival :
         {Arrival::upFromTheLobby, Arrival::restartedInTheHall, Arrival::downFromTheLowerLevel}) {
        std::filesystem::path folder;
        // The optional keeps the first game constructed, though exited, while the second reads its
        // folder. The reset at the end of the loop destroys it before the second game; left to the
        // end of the scope, the order would be the reverse.
        std::optional<HallPlay> first;
        first.emplace();
        // This sets both the trigger and the effect of the draining, so that cut-scene is no
        // longer due and the right door's is the one to play.
        first->drained();
        // The lever was pulled and the game closed before the fade to the hall.
        first->steps.labRoomLeftBottomLeverMoved = true;
        // The first game never enters the hall, so the scene a restart would resume in is written
        // by hand.
        first->game.settings.currentScene = hall;
        first->save();
        first->game.core.saveSettings();
        folder = first->player.folder();
        first->player.exit();
        HallPlay play(folder);
        if (arrival == Arrival::upFromTheLobby) {
            play.enter(lobbyCenter);
            ASSERT_TRUE(play.touch("wayUp"));
        } else if (arrival == Arrival::restartedInTheHall) {
            play.enter(hall);
        } else {
            play.enter("scene_lab_lower_center");
            play.game.core.slideDownToScene(hall);
        }
        // Long enough to arrive by any of the three ways, yet well before the cut-scene ends. The
        // effect must already be set here, while the HUD is hidden and the hall's areas are dead.
        play.wait(1000ms);
        ASSERT_EQ(play.scene(), hall);
        EXPECT_TRUE(play.steps.labHallDoorRightOpen) << "saved before anything moves";
        EXPECT_FALSE(play.hudShown());
        for (const char* area : hallAreas) EXPECT_FALSE(play.areaLive(area)) << area;
        // With the second already waited this makes 5500 ms, past the 3900 ms the next test gives
        // this cut-scene and the fade back to the lever's room.
        play.wait(4500ms);
        EXPECT_EQ(play.scene(), roomLeftBottom);
        EXPECT_EQ(play.timesPlayed(Sound::slideObject3), 1);
        first.reset();
    }
}

TEST(LabRemoteCutScenes, SeveralDueCutScenesPlayOneAShowingInTheTablesOrder) {
    HallPlay play;
    // All three triggers are set with no effect yet. Each showing sets one effect, which takes
    // that row out of the running, so the next showing plays the following row.
    play.steps.labLobbyRightRoomLeverMoved = play.steps.labRoomLeftBottomLeverMoved =
        play.steps.labBeachLabRightLeverMoved = true;
    struct Expected {
        bool game::Steps::*effect;
        engine::Milliseconds endTime;
        const char* backTo;
    };
    for (auto [effect, endTime, backTo] :
         {Expected{&game::Steps::labHallWaterDrained, 6800ms, lobbyRightRoom},
          Expected{&game::Steps::labHallDoorRightOpen, 3900ms, roomLeftBottom},
          Expected{&game::Steps::labHallFloorDoorOpen, 4500ms, "scene_lab_beach_lab_right"}}) {
        play.game.preventPopups = true;  // as the lever's room leaves it
        play.game.core.fadeToScene(hall);
        play.wait(400ms);
        ASSERT_EQ(play.scene(), hall);
        EXPECT_TRUE(play.steps.*effect) << backTo;
        // The bounds sit on both sides of the end. For the draining, 6800 ms, the hall is still
        // shown 400 + 6600 = 7000 ms after the fade began, and the player is back at 7800 ms.
        play.wait(endTime - 200ms);
        EXPECT_EQ(play.scene(), hall) << backTo;
        EXPECT_TRUE(play.game.preventPopups) << "the sender holds popups back until the cut-scene ends";
        play.wait(800ms);
        EXPECT_EQ(play.scene(), backTo);
        EXPECT_FALSE(play.game.preventPopups);
    }
    // Nothing is due any more: the hall shows itself as on any visit.
    play.enter(hall);
    EXPECT_TRUE(play.hudShown());
    for (const char* area : hallAreas) EXPECT_TRUE(play.areaLive(area)) << area;
    EXPECT_EQ(play.alphaOf(water), 0);
}

TEST(LabRemoteCutScenes, TheEffectIsSavedAtOnceSoAGameClosedDuringItResumesWithTheEffectAndNoHop) {
    std::filesystem::path folder;
    {
        HallPlay first;
        first.steps.labLobbyRightRoomLeverMoved = true;
        first.save();
        first.enter(hall);
        // Inside the 6800 ms cut-scene, so the game closes with the water still draining and the
        // hop back not yet made.
        first.wait(1500ms);
        folder = first.player.folder();
        first.player.exit();
        first.player.engine().scenes();
        HallPlay again(folder);
        EXPECT_TRUE(again.steps.labHallWaterDrained);
        EXPECT_EQ(again.game.settings.currentScene, hall);
        again.enter(hall);
        // Longer than the whole cut-scene with its hop, 7800 ms in the test above, so still being
        // in the hall shows that no hop is pending.
        again.wait(8000ms);
        EXPECT_EQ(again.scene(), hall);
        EXPECT_EQ(again.alphaOf(water), 0);
        EXPECT_TRUE(again.hudShown());
        // The resumed hall draws the water already gone instead of draining it a second time.
        EXPECT_EQ(again.timesPlayed(Sound::waterDrain1), 0);
    }
}

TEST(LabRemoteCutScenes, EveryRowsStepsAreItsOwnAndEveryTargetTestsOnlyItsOwnRows) {
    game::Steps steps;
    // With fresh steps no trigger is set, so asking for the target of each row must give nothing.
    // A row that came due without its trigger would show up here.
    for (const auto& row : game::remoteCutScenes()) {
        EXPECT_NE(row.trigger, row.effect);
        EXPECT_EQ(game::dueRemoteCutScene(steps, row.target), nullptr);
    }
    // One trigger alone makes its own target due and leaves the hall untouched, which shows that
    // the lookup filters by target as well as by steps.
    steps.labLobbyTopFloorPuzzleSolved = true;
    EXPECT_EQ(game::dueRemoteCutScene(steps, hall), nullptr);
    ASSERT_NE(game::dueRemoteCutScene(steps, lobbyRight), nullptr);
    EXPECT_EQ(game::dueRemoteCutScene(steps, lobbyRight)->backTo, "scene_lab_lobby_top");
}

// --- The hall ---

TEST(LabHall, TheFloodedHallTakesNoTouchesAndSendsThePlayerBackDown) {
    HallPlay play;
    play.enter(lobbyCenter);
    ASSERT_TRUE(play.touch("wayUp"));
    // Already true before any time has passed: popups are held back from the touch itself, not
    // from the arrival, and are released once the player is back in the lobby.
    EXPECT_TRUE(play.game.preventPopups);
    play.wait(900ms);
    ASSERT_EQ(play.scene(), hall);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.game.settings.currentScene, hall) << "a game closed now floods the hall again";
    // A touch reports true when the named object is there, even if it takes no touches. That they
    // did nothing is shown below by the silence of placeObject1, the sound the locked doors make,
    // and by the scene staying the same.
    for (const char* area : hallAreas) ASSERT_TRUE(play.touch(area)) << area;
    play.wait(800ms);
    EXPECT_TRUE(play.played(Sound::waterSplash2));
    EXPECT_FALSE(play.played(Sound::placeObject1));
    EXPECT_EQ(play.scene(), hall);
    // The waits add up to 900 + 800 + 1800 = 3500 ms, by when the water has sent the player down.
    // At 1700 ms they are still in the hall.
    play.wait(1800ms);
    EXPECT_EQ(play.scene(), lobbyCenter);
    EXPECT_FALSE(play.game.preventPopups);
    // Being sent back changes no step, so the flood meets the player again on the next visit.
    EXPECT_FALSE(play.steps.labHallWaterDrained);
}

// Leaving the flood for the map or the menu must not keep the player in it: the way back in is the
// lobby centre, where the water would have sent them.
TEST(LabHall, OpeningTheMapOrTheMenuInTheFloodedHallStillEndsInTheLobbyCentre) {
    for (const char* control : {"btnMap", "btnSettings"}) {
        HallPlay play;
        play.enter(hall);
        // Early in the flood, before the water sends the player back, so it is the tap that takes
        // them out of the hall.
        play.wait(300ms);
        ASSERT_TRUE(play.touchControl(control));
        play.wait(1000ms);
        EXPECT_NE(play.scene(), hall) << control;
        EXPECT_EQ(play.game.settings.currentScene, lobbyCenter) << control;
    }
}

TEST(LabHall, TheSolvedWallOpensTheLeftDoorOnceAndTheLockedPlacesAnswer) {
    HallPlay play;
    play.drained();
    play.enter(hall);
    for (const char* area : {"leftDoor", "rightDoor", "floorDoor"}) {
        ASSERT_TRUE(play.touch(area));
        EXPECT_EQ(play.said(), play.text(Text::doorLocked)) << area;
    }
    EXPECT_EQ(play.timesPlayed(Sound::placeObject1), 3);

    // Set directly, as if the wall had just been solved. Unlike a cut-scene from a far lever, this
    // opening keeps the HUD shown and the left door live from the start.
    play.steps.labHallWallPuzzleSolved = true;
    play.enter(hall);
    EXPECT_TRUE(play.steps.labHallDoorLeftOpen);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("leftDoor"));
    play.wait(2000ms);
    EXPECT_EQ(play.timesPlayed(Sound::slideObject3), 1);
    // The two halves come to rest at 18 and 204 on the visit that opens the door. On later visits
    // they are hidden at once and the sound does not play again, as the end of this test checks.
    EXPECT_EQ(play.find("images/objects/obj_lab_lower_hall_door_left_left.jpg")->x, 18);
    EXPECT_EQ(play.find("images/objects/obj_lab_lower_hall_door_left_right.jpg")->x, 204);
    ASSERT_TRUE(play.touch("wall"));
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
    EXPECT_EQ(play.scene(), hall);
    ASSERT_TRUE(play.touch("leftDoor"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_lab_room_left");

    play.enter(hall);
    play.wait(2000ms);
    EXPECT_EQ(play.timesPlayed(Sound::slideObject3), 1);
    EXPECT_EQ(play.alphaOf("images/objects/obj_lab_lower_hall_door_left_left.jpg"), 0);
}

TEST(LabHall, TheWaysOutAndTheGapOfTheWallsMiniature) {
    HallPlay play;
    play.drained();
    play.steps.labHallFloorDoorOpen = play.steps.labHallDoorRightOpen = true;
    play.enter(hall);
    // The gap of a new game is slot 13, row 3 and column 3. The miniature's slots are 6.6 apart
    // from slot 1 at (236.3, 232.9), so x = 236.3 + 2 * 6.6 = 249.5 and y = 232.9 + 2 * 6.6 =
    // 246.1.
    EXPECT_DOUBLE_EQ(play.find(tileMissing)->x, 249.5);
    EXPECT_DOUBLE_EQ(play.find(tileMissing)->y, 246.1);
    struct Case {
        const char* area;
        const char* to;
    };
    for (auto [area, to] :
         {Case{"rightDoor", "scene_lab_room_right"}, Case{"floorDoor", "scene_lab_lower_center"},
          Case{"wayBack", lobbyCenter}, Case{"wall", wall}}) {
        play.enter(hall);
        ASSERT_TRUE(play.touch(area));
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), to) << area;
    }
    // The settings count from 0 and the slots from 1, so index 12 is slot 13 and index 24 is slot
    // 25. Filling one and emptying the other moves the gap to row 5, column 5: four steps of 6.6
    // each way from slot 1.
    play.game.settings.puzzleLabHallWall[12] = "1";
    play.game.settings.puzzleLabHallWall[24] = "";
    play.enter(hall);
    EXPECT_NEAR(play.find(tileMissing)->x, 262.7, 1e-9);
    EXPECT_NEAR(play.find(tileMissing)->y, 259.3, 1e-9);
}

// The miniature lays the wall's tiles as the board stands, on the room picture's grid of slots;
// the gap stays open, and a kind the wall has not (a damaged save) is a plain tile, no path.
TEST(LabHall, TheWallsMiniatureLaysTheTilesAsTheBoardStands) {
    HallPlay play;
    play.drained();
    auto& board = play.game.settings.puzzleLabHallWall;
    board[12] = "sym_1";  // the gap of a new game, filled
    board[10] = "";       // where that symbol tile stood
    // A kind that would lead out of the picture folder if it were pasted into a path. The case for
    // slot 1 below expects the plain tile instead.
    board[0] = "../sym_3";
    play.enter(hall);
    struct Case {
        int slot;
        const char* picture;
        double x, y;
    };
    for (auto [slot, picture, x, y] :
         {Case{13, "sym_1", 249.5, 246.1}, Case{5, "1", 262.7, 232.9}, Case{21, "sym_2", 236.3, 259.3},
          Case{18, "3", 249.5, 252.7}, Case{1, "1", 236.3, 232.9}}) {
        // The cast gives null both for a missing object and for one that is not a picture, so the
        // assertion after it guards the reads that follow.
        const auto* tile = dynamic_cast<engine::Picture*>(play.find("wallTile" + std::to_string(slot)));
        ASSERT_NE(tile, nullptr) << slot;
        EXPECT_EQ(tile->path(), std::string("images/objects/obj_lab_lower_hall_tile_") + picture + ".jpg");
        EXPECT_NEAR(tile->x, x, 1e-9) << slot;
        EXPECT_NEAR(tile->y, y, 1e-9) << slot;
    }
    // Slot 11 is index 10, emptied above. The gap gets no tile object, only the missing-tile
    // picture laid over it at row 3, column 1.
    EXPECT_EQ(play.find("wallTile11"), nullptr);
    EXPECT_NEAR(play.find(tileMissing)->x, 236.3, 1e-9);
    EXPECT_NEAR(play.find(tileMissing)->y, 246.1, 1e-9);
}

// --- The wall's sliding tiles ---

TEST(LabHallWallBoard, ATileSlidesOnlyIntoTheGapBesideItAndNeverRoundARowsEnd) {
    HallWallBoard board(game::Settings{}.puzzleLabHallWall);
    EXPECT_EQ(board.gap(), 13);
    EXPECT_EQ(board.at(11), "sym_1");
    EXPECT_EQ(board.at(21), "sym_2");
    EXPECT_EQ(board.at(1), "sym_3");
    EXPECT_FALSE(board.slide(1));
    EXPECT_FALSE(board.slide(13)) << "the gap itself does not move";
    // A slide returns the slot the tile lands in, which is the old gap, and the gap moves to where
    // the tile was. A refused slide returns an empty optional and leaves the board alone.
    EXPECT_EQ(board.slide(14), 13);
    EXPECT_EQ(board.gap(), 14);
    EXPECT_EQ(board.slide(15), 14);
    // The gap at the end of a row: the first tile of the next row is not beside it.
    EXPECT_FALSE(board.slide(16));
    // Slot 16 is next by number but lies in row 4, column 1, while the gap at 15 is in row 3,
    // column 5. Slot 20 is directly below the gap, so it may slide.
    EXPECT_EQ(board.slide(20), 15);

    std::vector<std::string> leftEdge(25, "1");
    leftEdge[10] = "";  // slot 11, at the start of row 3
    HallWallBoard start(leftEdge);
    EXPECT_FALSE(start.slide(10)) << "slot 10 ends row 2";
    EXPECT_EQ(start.slide(6), 11);
}

// The shortest slides that bring the tile in one slot to another, the gap wandering round it.
std::vector<int> slidesBringing(const HallWallBoard& start, int from, int to) {
    using State = std::pair<int, int>;  // the tile's slot, the gap's slot
    // For each state reached, the state before it and the slot that was slid. It also serves as
    // the record of visited states, so no state is queued twice.
    std::map<State, std::pair<State, int>> cameFrom;
    std::deque<State> queue{{from, *start.gap()}};
    // The start points to itself, which marks it as visited; the walk back stops on reaching it
    // and never reads its slide of 0.
    cameFrom[queue.front()] = {queue.front(), 0};
    while (!queue.empty()) {
        const auto [tile, gap] = queue.front();
        queue.pop_front();
        // The queue is first in, first out, so the first state with the tile in place lies at the
        // end of a shortest route. The walk back runs from last slide to first, hence each insert
        // at the front.
        if (tile == to) {
            std::vector<int> slides;
            for (State at{tile, gap}; at != State{from, *start.gap()}; at = cameFrom[at].first)
                slides.insert(slides.begin(), cameFrom[at].second);
            return slides;
        }
        for (int neighbour : {gap - 5, gap + 1, gap + 5, gap - 1}) {
            // Inside the board, a neighbour must share the gap's row or column. That drops the
            // step from 15 to 16, which changes both, and keeps 15 to 20, which share column 5.
            if (neighbour < 1 || neighbour > 25 ||
                (HallWallBoard::row(neighbour) != HallWallBoard::row(gap) &&
                 HallWallBoard::column(neighbour) != HallWallBoard::column(gap)))
                continue;
            // Sliding the neighbour moves the gap there. If the neighbour is the tracked tile,
            // that tile lands in the old gap; otherwise it stays. The other symbols are not
            // tracked and may be pushed about.
            const State next{neighbour == tile ? gap : tile, neighbour};
            if (cameFrom.emplace(next, std::pair{State{tile, gap}, neighbour}).second)
                queue.push_back(next);
        }
    }
    // Also the result when the tile cannot get there, for instance when slotOf found no such tile
    // and gave 0. A tile already in place gives an empty route too, so bring checks the board
    // afterwards.
    return {};
}

// The middle of a slot on the wall's close-up, where tiles are 80 apart: slot 13, in row 3 and
// column 3, is at 352 + 160 = 512 and 224 + 160 = 384.
engine::Point slotCentre(int slot) {
    return {352.0 + 80 * (HallWallBoard::column(slot) - 1), 224.0 + 80 * (HallWallBoard::row(slot) - 1)};
}

class WallPlay : public HallPlay {
public:
    using HallPlay::HallPlay;
    // Built afresh from the settings at each call, so it shows the tiles as the game has last
    // stored them.
    HallWallBoard board() const { return HallWallBoard(game.settings.puzzleLabHallWall); }
    int slotOf(const std::string& type) const {
        for (int slot = 1; slot <= 25; ++slot)
            if (board().at(slot) == type)
                return slot;
        return 0;
    }
    // Slides the symbol to the switch's slot by touches on the tiles, as a player would.
    void bring(int number) {
        const auto symbol = HallWallBoard::switchSymbol(number);
        // The whole route is worked out once from the board as it stands, then touched slide by
        // slide. One missed touch would put the later ones out of step, hence the pause after
        // each.
        for (int slide : slidesBringing(board(), slotOf(symbol), HallWallBoard::switchSlot(number))) {
            const auto at = slotCentre(slide);
            touchAt(at.x, at.y);
            wait(250ms);
        }
        // A failed ASSERT leaves only this function; the calling test runs on to its own checks.
        ASSERT_EQ(board().at(HallWallBoard::switchSlot(number)), symbol);
    }
};

TEST(LabHallWall, TheThreeSwitchesLatchOnTheirOwnSymbolsAndTheLastOpensTheHall) {
    WallPlay play;
    play.drained();
    play.enter(wall);
    const auto before = play.board().tiles();
    play.touchAt(352, 224);  // slot 1 is nowhere near the gap
    play.wait(300ms);
    EXPECT_EQ(play.board().tiles(), before);
    EXPECT_FALSE(play.played(Sound::tileChange));

    ASSERT_TRUE(play.touch("switch1"));
    EXPECT_EQ(play.said(), play.text(Text::switchLocked));
    EXPECT_FALSE(play.steps.labHallWallPuzzleSwitch1);
    // Bringing the second and third symbols may push the earlier ones off their slots, which does
    // no harm because their switches have already latched.
    for (int number = 1; number <= 3; ++number) {
        play.bring(number);
        // The latch holds once the symbol has moved on, and the tiles may be left anywhere.
        ASSERT_TRUE(play.touch("switch" + std::to_string(number)));
        const std::array latched{play.steps.labHallWallPuzzleSwitch1, play.steps.labHallWallPuzzleSwitch2,
                                 play.steps.labHallWallPuzzleSwitch3};
        EXPECT_TRUE(latched[static_cast<std::size_t>(number - 1)]) << number;
        // No wait after the third switch, because the time from its touch to the solve is measured
        // by the checks below.
        if (number < 3)
            play.wait(700ms);
    }
    EXPECT_EQ(play.game.settings.puzzleLabHallWall, play.board().tiles());
    play.wait(650ms);
    EXPECT_TRUE(play.steps.labHallWallPuzzleSolved);
    EXPECT_EQ(play.timesPlayed(Sound::unlock1), 1);
    EXPECT_FALSE(play.hudShown());
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), hall);
    play.wait(2000ms);
    EXPECT_TRUE(play.steps.labHallDoorLeftOpen);
    EXPECT_TRUE(play.hudShown());

    // The board is rebuilt from what was saved, lights on.
    play.steps.labHallWallPuzzleSolved = false;
    // Solved is unset so that the wall is shown as a puzzle again, with all three switches
    // latched. The light is checked without a wait, since a wall in that state solves itself after
    // a moment.
    play.enter(wall);
    EXPECT_EQ(play.alphaOf("switch1"), 0);
}

// Left or closed in the moment between the third switch and its light, the puzzle is not lost:
// it solves itself the next time it is shown.
TEST(LabHallWall, LeavingOrQuittingJustAfterTheThirdSwitchStillSolvesIt) {
    for (bool quit : {false, true}) {
        std::filesystem::path folder;
        std::optional<WallPlay> play;
        play.emplace();
        play->drained();
        play->steps.labHallWallPuzzleSwitch1 = play->steps.labHallWallPuzzleSwitch2 = true;
        // Index 24 is slot 25, the place where switch 3 accepts its symbol. The symbol's starting
        // place, index 0, becomes a plain tile so that there are not two of it; the gap stays at
        // slot 13.
        play->game.settings.puzzleLabHallWall[24] = "sym_3";
        play->game.settings.puzzleLabHallWall[0] = "1";
        play->enter(wall);
        ASSERT_TRUE(play->touch("switch3"));
        if (quit) {
            // Well short of the 650 ms the test above allows for the solve, so the game closes
            // with all three switches set and the puzzle not yet solved.
            play->wait(100ms);
            folder = play->player.folder();
            play->player.exit();
            WallPlay again(folder);
            again.enter(again.game.settings.currentScene);
            EXPECT_EQ(again.scene(), wall);
            again.wait(2000ms);
            EXPECT_TRUE(again.steps.labHallWallPuzzleSolved) << "after quitting";
            EXPECT_EQ(again.scene(), hall);
            continue;
        }
        play->pressKey("escape");
        play->wait(1000ms);
        ASSERT_EQ(play->scene(), hall);
        EXPECT_FALSE(play->steps.labHallWallPuzzleSolved);
        // The wall still opens because solved is not set; a solved wall would only answer that it
        // is of no more use. Once shown, it finds the three switches latched and solves itself.
        ASSERT_TRUE(play->touch("wall"));
        play->wait(3000ms);
        EXPECT_TRUE(play->steps.labHallWallPuzzleSolved) << "after leaving";
        play->wait(2000ms);
        EXPECT_EQ(play->scene(), hall);
        EXPECT_TRUE(play->steps.labHallDoorLeftOpen);
    }
}

// --- The lobby ---

TEST(LabLobby, TheLeftHatchOpensFirstAndLeadsUpSecond) {
    HallPlay play;
    play.enter(lobbyLeft);
    ASSERT_TRUE(play.touch("hatch"));
    EXPECT_TRUE(play.steps.labLobbyLeftHatchOpen);
    EXPECT_TRUE(play.played(Sound::metalGateOpening));
    play.wait(700ms);
    EXPECT_EQ(play.scene(), lobbyLeft);
    ASSERT_TRUE(play.touch("hatch"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), lobbyLeftRoom);
}

TEST(LabLobby, TheWaysRoundTheLobby) {
    struct Case {
        const char* from;
        const char* area;
        const char* to;
    };
    for (auto [from, area, to] :
         {Case{lobbyCenter, "left", lobbyLeft}, Case{lobbyCenter, "right", lobbyRight},
          Case{lobbyLeft, "leftEdge", "scene_lab_lobby_dock"},
          Case{lobbyLeft, "viewUp", "scene_lab_lobby_top"}, Case{lobbyLeft, "toCentre", lobbyCenter},
          Case{lobbyRight, "viewUp", "scene_lab_lobby_top"}, Case{lobbyRight, "toCentre", lobbyCenter},
          Case{lobbyLeftRoom, "wayDown", lobbyLeft}, Case{lobbyRightRoom, "wayDown", lobbyRight},
          Case{roomLeftBottom, "wayDown", "scene_lab_room_left"}}) {
        // A new game for each way, so a step set on one walk cannot change the next.
        HallPlay play;
        play.enter(from);
        ASSERT_TRUE(play.touch(area)) << from << " " << area;
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), to) << from << " " << area;
    }
}

// The crowbar opens either crate; whichever of its three uses comes last takes it from the satchel.
TEST(LabLobby, TheNailedCratesRattleRefuseOtherItemsAndTakeTheCrowbarAtItsLastUse) {
    struct Case {
        const char* room;
        const char* lid;
        bool game::Steps::*open;
        // The step of the other crate, by which a round decides whether this crate is the
        // crowbar's last use.
        bool game::Steps::*otherCrate;
        const char* closeUp;
        const char* tablet;
    };
    for (auto [room, lid, open, otherCrate, closeUp, tablet] :
         {Case{lobbyLeftRoom, "images/objects/obj_lab_lobby_left_room_crate_lid_moved.jpg",
               &game::Steps::labLobbyLeftRoomCrateOpen, &game::Steps::labRoomLeftBottomCrateOpen,
               lobbyLeftRoomCrate, "clue_lab_lobby_top_floor_tablet"},
          Case{roomLeftBottom, "images/objects/obj_room_left_bottom_crate_lid_moved.jpg",
               &game::Steps::labRoomLeftBottomCrateOpen, &game::Steps::labLobbyLeftRoomCrateOpen,
               roomLeftBottomCrate, "clue_acr_trail_1_column_tablet"}}) {
        for (bool last : {false, true}) {
            HallPlay play;
            // One of the three uses is always spent. With last false this crate is the second use
            // and the crowbar stays; with last true the other crate is open too, so this is the
            // third and the crowbar goes.
            play.steps.acrTemple1BlockMoved = true;
            play.steps.*otherCrate = last;
            play.carry({"crowbar", "metal_wheel"});
            play.enter(room);
            ASSERT_TRUE(play.touch("crate"));
            // The second touch falls inside the first rattle: it still gets the message but no
            // second sound. After 300 ms the crate can rattle again.
            ASSERT_TRUE(play.touch("crate"));
            EXPECT_EQ(play.said(), play.text(Text::crateNailedShut)) << room;
            EXPECT_EQ(play.timesPlayed(Sound::placeObject6), 1) << "one rattle at a time";
            play.wait(300ms);
            EXPECT_EQ(play.alphaOf(lid), 0);
            ASSERT_TRUE(play.touch("crate"));
            EXPECT_EQ(play.timesPlayed(Sound::placeObject6), 2);
            ASSERT_TRUE(play.select("metal_wheel"));
            ASSERT_TRUE(play.touch("crate"));
            EXPECT_TRUE(play.saysWrongItem()) << room;
            ASSERT_TRUE(play.select("crowbar"));
            ASSERT_TRUE(play.touch("crate"));
            EXPECT_TRUE(play.steps.*open);
            EXPECT_TRUE(play.played(Sound::openCrate));
            EXPECT_EQ(play.carries("crowbar"), !last) << room;
            // The selection is cleared even in the round where the crowbar stays in the satchel.
            EXPECT_EQ(play.game.inventory.currentSelectedItem, "");
            play.wait(600ms);
            ASSERT_TRUE(play.touch("crate"));
            play.wait(3000ms);
            ASSERT_EQ(play.scene(), closeUp);
            ASSERT_TRUE(play.touch(tablet));
            EXPECT_TRUE(play.carries(tablet));
            play.pressKey("escape");
            play.wait(1000ms);
            EXPECT_EQ(play.scene(), room);
            play.enter(closeUp);
            EXPECT_EQ(play.alphaOf(tablet), 0);
        }
    }
}

TEST(LabLobby, TheMachinePartsSpeakOnlyOnceTheWheelIsTaken) {
    HallPlay play;
    play.enter(lobbyLeftRoom);
    EXPECT_FALSE(play.areaLive("machineParts"));
    ASSERT_TRUE(play.touch("metal_wheel"));
    EXPECT_EQ(play.said(), play.text(Text::takeMetalWheel));
    EXPECT_TRUE(play.steps.itemMetalWheelTaken);
    EXPECT_TRUE(play.carries("metal_wheel"));
    // Within the same visit the machine parts start to answer once the wheel is gone; the room
    // need not be entered again. The tap goes by position, through whatever lies on top there.
    play.player.tap(790, 300);
    EXPECT_EQ(play.said(), play.text(Text::noUseMachineParts));
    play.enter(lobbyLeftRoom);
    EXPECT_TRUE(play.areaLive("machineParts"));
}

TEST(LabLobby, TheRightHatchStaysLockedUntilTheFloorPuzzleIsSeenToOpenIt) {
    HallPlay play;
    play.enter(lobbyRight);
    ASSERT_TRUE(play.touch("hatch"));
    EXPECT_EQ(play.said(), play.text(Text::hatchLocked));
    EXPECT_TRUE(play.played(Sound::placeObject2));

    // The floor puzzle's solve fades here; the hatch swings open and the player goes back up.
    play.steps.labLobbyTopFloorPuzzleSolved = true;
    play.enter(lobbyRight);
    // The step is set as the room is shown, before the hatch moves, so a game closed during the
    // swing would find the hatch open.
    EXPECT_TRUE(play.steps.labLobbyRightHatchOpen);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("hatch"));
    play.wait(1500ms);
    EXPECT_TRUE(play.played(Sound::metalGateOpening));
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_lab_lobby_top");

    play.enter(lobbyRight);
    EXPECT_TRUE(play.hudShown());
    ASSERT_TRUE(play.touch("hatch"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), lobbyRightRoom);
}

// --- The levers ---

TEST(LabLobby, TheRightRoomsLeverDrainsTheHallWhileTheDiscStaysTakeable) {
    HallPlay play;
    play.enter(lobbyRightRoom);
    ASSERT_TRUE(play.touch("valves"));
    EXPECT_EQ(play.said(), play.text(Text::labLobbyRightRoomValves));
    ASSERT_TRUE(play.touch("lever"));
    EXPECT_TRUE(play.steps.labLobbyRightRoomLeverMoved);
    EXPECT_FALSE(play.hudShown());
    // These go dead for the length of the draining, while the disc is left out on purpose: six
    // seconds in, it can still be picked up, without disturbing the hop to the hall.
    for (const char* area : {"lever", "valves", "wayDown"}) EXPECT_FALSE(play.areaLive(area)) << area;
    play.wait(6000ms);
    ASSERT_TRUE(play.touch("acr_temple_door_brass_disc_6"));
    EXPECT_TRUE(play.carries("acr_temple_door_brass_disc_6"));
    EXPECT_TRUE(play.played(Sound::waterDrain2));
    // 6000 + 9000 = 15000 ms after the lever the player is still in the room; by 16000 ms the hall
    // is showing.
    play.wait(9000ms);
    EXPECT_EQ(play.scene(), lobbyRightRoom);
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), hall);
    EXPECT_FALSE(play.hudShown());
    play.wait(7500ms);
    ASSERT_EQ(play.scene(), lobbyRightRoom);
    EXPECT_TRUE(play.steps.labHallWaterDrained);
    EXPECT_TRUE(play.hudShown());
    // The room is built anew on the return, so the lever and valves must be drawn where the pull
    // left them, from the saved step alone.
    EXPECT_EQ(play.find("images/objects/obj_lab_lobby_right_room_lever.png")->rotation, 30);
    EXPECT_EQ(play.find("images/objects/obj_lab_lobby_right_room_valve.png")->y, 220);
    ASSERT_TRUE(play.touch("lever"));
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
    ASSERT_TRUE(play.touch("valves"));
    EXPECT_EQ(play.said(), play.text(Text::labLobbyRightRoomValvesActivated));
}

TEST(LabRoomLeftBottom, TheLeverOpensTheHallsRightDoorAndAnswersNoMoreUseOnReturn) {
    HallPlay play;
    play.drained();
    play.enter(roomLeftBottom);
    ASSERT_TRUE(play.touch("lever"));
    EXPECT_TRUE(play.steps.labRoomLeftBottomLeverMoved);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("crate"));
    // The lever stays live after the pull while the crate goes dead, so a second touch gets an
    // answer and does not start the sequence again.
    ASSERT_TRUE(play.touch("lever"));
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
    play.wait(3200ms);
    ASSERT_EQ(play.scene(), hall);
    play.wait(4500ms);
    ASSERT_EQ(play.scene(), roomLeftBottom);
    EXPECT_TRUE(play.steps.labHallDoorRightOpen);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.find("lever")->rotation, -25);
    EXPECT_EQ(play.find("images/objects/obj_gear_9.png")->rotation, 0) << "the gears stand still";
}

// --- A stretch of play ---

// From the lobby to room left by touches alone: the flood sends the player back, the floor
// puzzle's solve (played elsewhere) opens the right hatch, the lever drains the hall, and the wall's
// tiles, slid into place, open the left door.
TEST(LabHallStretch, FromTheLobbyThroughTheDrainedHallToRoomLeft) {
    WallPlay play;
    play.enter(lobbyCenter);
    // Touches, waits and checks the arrival. Its assertions return from the lambda only, so after
    // a failed walk the test goes on and later checks may fail as well.
    auto walk = [&play](const char* area, const char* to, engine::Milliseconds time = 2500ms) {
        ASSERT_TRUE(play.touch(area)) << area;
        play.wait(time);
        ASSERT_EQ(play.scene(), to) << area;
    };
    // A shorter wait than the default 2500 ms, to catch the hall before the water sends the player
    // back.
    walk("wayUp", hall, 1000ms);
    play.wait(3500ms);
    ASSERT_EQ(play.scene(), lobbyCenter);
    walk("right", lobbyRight);
    ASSERT_TRUE(play.touch("hatch"));
    EXPECT_EQ(play.said(), play.text(Text::hatchLocked));

    play.steps.labLobbyTopFloorPuzzleSolved = true;  // solved up in the lobby top, which fades here
    play.game.core.fadeToScene(lobbyRight);
    play.wait(5000ms);
    ASSERT_EQ(play.scene(), "scene_lab_lobby_top");
    play.enter(lobbyRight);
    walk("hatch", lobbyRightRoom);
    ASSERT_TRUE(play.touch("lever"));
    play.wait(17000ms);
    ASSERT_EQ(play.scene(), hall);
    play.wait(7500ms);
    ASSERT_EQ(play.scene(), lobbyRightRoom);
    walk("wayDown", lobbyRight);
    walk("toCentre", lobbyCenter);
    // The same 3500 ms after which the flooded hall has sent the player down, so still being here
    // shows that the water is gone.
    walk("wayUp", hall, 3500ms);
    EXPECT_TRUE(play.hudShown()) << "drained, the hall is a room like any other";
    walk("wall", wall, 3000ms);
    for (int number = 1; number <= 3; ++number) {
        play.bring(number);
        ASSERT_TRUE(play.touch("switch" + std::to_string(number)));
        play.wait(700ms);
    }
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), hall);
    play.wait(2000ms);
    walk("leftDoor", "scene_lab_room_left");
    EXPECT_EQ(play.game.settings.currentScene, hall) << "the stand-in room records nothing";
}

}  // namespace
}  // namespace velmoria::testing
