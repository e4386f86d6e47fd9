// Room left played by touch: the wall's light sequences (nothing counts before a demonstration, the
// press history shared by both sides and kept between visits, presses counted when their glow ends),
// the shutter that rises and the paper that falls, the floor's tiles dropped onto free points, the
// reset, and the floor door that slides away over the way down.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/lab/room_left/puzzles/room_left_rules.hpp"

namespace velmoria::testing {
namespace {

using game::FloorTiles;
using game::Point;
using game::Sound;
using game::Text;
using game::WallSequence;
using game::WallSequenceRun;
using game::WallSide;

constexpr const char* roomLeft = "scene_lab_room_left";
constexpr const char* wall = "scene_lab_room_left_wall_puzzle";
constexpr const char* floorPuzzle = "scene_lab_room_left_floor_puzzle";
constexpr const char* roomLeftBottom = "scene_lab_room_left_bottom";
constexpr const char* hall = "scene_lab_hall";
// One name serves twice, for the object lying in the room and for the item carried once it has
// been taken.
constexpr const char* paper = "clue_lab_room_left_floor_paper";

// Touch points by button number less one, in rows of 3, 4, 4 and 3. Button 13 is therefore entry
// 12, at {512, 555}.
constexpr std::array<engine::Point, 14> lightButtons{{{393, 216},
                                                      {512, 216},
                                                      {633, 216},
                                                      {331, 324},
                                                      {452, 324},
                                                      {571, 324},
                                                      {692, 324},
                                                      {331, 443},
                                                      {452, 443},
                                                      {571, 443},
                                                      {692, 443},
                                                      {393, 555},
                                                      {512, 555},
                                                      {633, 555}}};
// The board's points clockwise from the top, and the tile each takes.
constexpr std::array<Point, 6> board{
    {{520, 267}, {627, 328}, {626, 449}, {521, 508}, {412, 452}, {411, 330}}};
// Tile numbers counted from one and matched by position with the board: entry 1 is 6, so tile 6
// belongs on {627, 328}. Numbers 2 and 8 are absent; they are the decoys moved about below.
constexpr std::array<int, 6> answer{1, 6, 4, 7, 3, 5};

// Begins from the home points so that the two tiles the answer leaves out stay at home, then moves
// the other six to the board. The result is indexed by tile number less one, like the saved
// layout, so it can be assigned to the settings directly.
std::vector<Point> solvedLayout() {
    auto tiles = FloorTiles::homePoints();
    // At corner 4, for example, the answer is tile 3, so tiles[2] becomes {412, 452}.
    for (std::size_t corner = 0; corner < board.size(); ++corner)
        tiles[static_cast<std::size_t>(answer[corner] - 1)] = board[corner];
    return tiles;
}

// The reach is a square and not a circle: each axis is compared on its own with 35, and 35 itself
// is out. {554.9, 232.1} is 34.9 off on both axes and lands, although it is about 49 away in a
// straight line.
TEST(LabRoomLeftRules, ATileLandsOnlyOnAFreePointStrictlyWithinReachOnBothAxes) {
    const auto homes = FloorTiles::homePoints();
    struct Case {
        Point dropped;
        std::optional<Point> landing;
    };
    // Every tile is at home in these cases, so the board's points are free and the home points are
    // taken. A held point gives no landing however close the drop is.
    for (auto [dropped, landing] : {
             Case{{540, 290}, Point{520, 267}},      // near the empty top point
             Case{{554.9, 232.1}, Point{520, 267}},  // just inside on both axes
             Case{{555, 267}, std::nullopt},         // 35 across is too far
             Case{{520, 302}, std::nullopt},         // and 35 down
             Case{{330, 230}, std::nullopt},         // tile 1's own home is held
             Case{{280, 330}, std::nullopt},         // another tile's home is held
             Case{{520, 390}, std::nullopt},         // the middle of the board is no point
         })
        EXPECT_EQ(FloorTiles::landing(homes, dropped), landing) << dropped.x << ", " << dropped.y;
}

TEST(LabRoomLeftRules, OnlyTheSixTilesOfThePaperAreTestedAndTheDecoysBelongNowhere) {
    auto tiles = solvedLayout();
    EXPECT_TRUE(FloorTiles::isSolved(tiles));
    // The decoys may rest on any home point; each of the six must stand on its own board point.
    std::swap(tiles[1], tiles[7]);
    // Tiles 2 and 8 now rest on each other's homes, so the check cannot be asking for a decoy's
    // own place.
    EXPECT_TRUE(FloorTiles::isSolved(tiles));
    // These are the other five tiles of the answer. Each swap leaves all six board points filled,
    // with just two tiles on the wrong ones.
    for (int swapped : {3, 4, 5, 6, 7}) {
        auto wrong = solvedLayout();
        std::swap(wrong[0], wrong[static_cast<std::size_t>(swapped - 1)]);
        EXPECT_FALSE(FloorTiles::isSolved(wrong)) << "tile 1 swapped with tile " << swapped;
    }
    // A decoy on a board point holds it from its tile.
    auto decoy = solvedLayout();
    // Tile 2 takes the top point and tile 1 goes to tile 2's home, while the other five stand
    // right. A check that merely asked whether the board was full would accept this.
    decoy[1] = board[0];
    decoy[0] = FloorTiles::homePoints()[1];
    EXPECT_FALSE(FloorTiles::isSolved(decoy));
}

// The run holds one list of presses and one mode. A press joins the list, and the latest five are
// then compared with the sequence of the mode in force, so a change of mode neither clears the
// list nor splits it.
TEST(LabRoomLeftRules, PressesCountUnderTheModeInForceAndTheHistoryIsSharedByBothSides) {
    WallSequenceRun run;
    for (int button : WallSequence::left) EXPECT_EQ(WallSequence::record(run, button), WallSide::none);
    EXPECT_TRUE(run.presses.empty()) << "nothing is recorded before a demonstration";
    run.mode = WallSide::right;
    // The leading 2 is there to be pushed out again. Once the 13 follows, the latest five read 11,
    // 5, 1, 3, 13, which is the left sequence.
    for (int button : {2, 11, 5, 1, 3}) EXPECT_EQ(WallSequence::record(run, button), WallSide::none);
    run.mode = WallSide::left;
    EXPECT_EQ(WallSequence::record(run, 13), WallSide::left)
        << "four under the right, the last under the left";
    EXPECT_EQ(run.presses.size(), WallSequence::length) << "only the last five are kept";
    run.mode = WallSide::right;
    // The 13 is still in the list, so after these four the five read 13, 1, 14, 7, 4 and match
    // nothing. The 10 then pushes the 13 out and completes the right sequence.
    for (int button : {1, 14, 7, 4}) EXPECT_EQ(WallSequence::record(run, button), WallSide::none);
    EXPECT_EQ(WallSequence::record(run, 10), WallSide::right);
    // The five are now 14, 7, 4, 10, 10, so a match belongs to the press that made it and does not
    // linger.
    EXPECT_EQ(WallSequence::record(run, 10), WallSide::none);
}

// Room left's neighbours stand in as plain rooms.
Player::Options withNeighbours() {
    return withStandIns({hall, roomLeftBottom}, StandIn::always);
}

class RoomLeftPlay : public HousePlay {
public:
    RoomLeftPlay() : HousePlay(withNeighbours()) {}
    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
    // Touches a place and not a named object, so it does not tell what received the touch. The
    // demonstration test needs this to press a button that lies under the blocker.
    void pressButton(int number) {
        const auto& at = lightButtons[static_cast<std::size_t>(number - 1)];
        touchAt(at.x, at.y);
    }
    // Each press left to glow out before the next.
    template <class Buttons>
    void pressInTurn(const Buttons& buttons) {
        for (int number : buttons) {
            pressButton(number);
            // A press joins the history when its glow ends, which the visit test below puts
            // between about 700 and 900 ms after the touch. With a full second, each press has
            // counted before the next begins.
            wait(1000ms);
        }
    }
    // Starts a demonstration and waits it out; after the same 5700 ms the first wall test finds
    // the five tones played and both buttons back. A failed ASSERT here ends this helper but not
    // the test that called it.
    void demonstrate(const char* side) {
        ASSERT_TRUE(touch(std::string("demonstration_") + side));
        wait(5700ms);
    }
    // The layout as saved, indexed by tile number less one. tileAt gives the place where a tile is
    // drawn, and the two differ while a finger holds the tile.
    const std::vector<Point>& tiles() const { return game.settings.puzzleLabRoomLeftFloor; }
    engine::Point tileAt(int number) const {
        // The floor puzzle must be on screen, since its tiles go by these names; the room's
        // miniature names its tiles by their images.
        auto* tile = find("tile" + std::to_string(number));
        return {tile->x, tile->y};
    }
    void dragTile(int number, engine::Point to) {
        player.drag(tileAt(number), to);
        wait(300ms);
    }
    // Room left as the wall puzzle's solve leaves it.
    void wallSolved() {
        // The shutter has its own step, labRoomLeftMetalDoorOpen, which is left alone here, so
        // entering the room afterwards plays its rise. Tests that want it already up set that step
        // too.
        steps.labRoomLeft2WallPuzzleLightLeft = steps.labRoomLeft2WallPuzzleLightRight = true;
        steps.labRoomLeft2WallPuzzleSolved = true;
    }
};

TEST(LabRoomLeftWall, PressesBeforeAnyDemonstrationOnlyGlowAndADemonstrationShowsItsFiveLights) {
    RoomLeftPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    play.enter(wall);
    play.pressInTurn(WallSequence::left);
    EXPECT_EQ(play.timesPlayed(Sound::tone2), 5);
    EXPECT_TRUE(play.game.roomLeftWall.presses.empty());
    EXPECT_EQ(play.game.roomLeftWall.mode, WallSide::none);
    ASSERT_TRUE(play.touch("demonstration_left"));
    // Both buttons vanish, not just the one touched, so a second demonstration cannot be started
    // over the first.
    EXPECT_EQ(play.alphaOf("demonstration_left"), 0);
    EXPECT_EQ(play.alphaOf("demonstration_right"), 0);
    play.wait(700ms);
    play.pressButton(2);  // under the blocker
    EXPECT_EQ(play.timesPlayed(Sound::tone2), 5);
    EXPECT_EQ(play.alphaOf("lamp_left"), 0);
    play.wait(5000ms);
    // One tone3 for each light shown. Presses sound tone2, so the two counts keep shown lights and
    // pressed buttons apart.
    EXPECT_EQ(play.timesPlayed(Sound::tone3), 5);
    EXPECT_EQ(play.alphaOf("demonstration_left"), 1);
    EXPECT_EQ(play.alphaOf("demonstration_right"), 1);
    // The demonstration left the mode at left, and the five presses made before it were not
    // recorded, so the lamp must come from these five alone.
    play.pressInTurn(WallSequence::left);
    EXPECT_TRUE(play.steps.labRoomLeft2WallPuzzleLightLeft);
    EXPECT_TRUE(play.played(Sound::tone1));
    play.wait(500ms);
    EXPECT_EQ(play.alphaOf("lamp_left"), 1);
    EXPECT_EQ(play.alphaOf("demonstration_left"), 0) << "a lit side offers no demonstration";
    EXPECT_FALSE(play.steps.labRoomLeft2WallPuzzleSolved);
}

TEST(LabRoomLeftWall, TheModeAndHistoryOutlastAVisitAndAPressCountsWhenItsGlowEnds) {
    RoomLeftPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    VELMORIA_NEEDS_ART(play, roomLeft);
    play.enter(wall);
    play.demonstrate("right");
    // The first three of the left sequence, pressed under the right mode. They must survive the
    // walk to the room and back for the lamp to light below.
    play.pressInTurn(std::array{11, 5, 1});
    play.pressKey("back");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), roomLeft);
    play.enter(wall);
    // Two quick presses, and the left demonstration begun before their glows end: both count
    // under the left, and they finish its sequence.
    play.pressButton(3);
    play.wait(100ms);
    play.pressButton(13);
    play.wait(100ms);
    // Both buttons still glow, the 3 for about 200 ms and the 13 for about 100. The touch changes
    // the mode at once; had the 13 counted when it was pressed, it would have met the right mode
    // and lit nothing.
    ASSERT_TRUE(play.touch("demonstration_left"));
    play.wait(600ms);
    // About 700 ms after the 13 was pressed its glow still runs, so the history lacks the last
    // press. After 200 ms more it has counted.
    EXPECT_FALSE(play.steps.labRoomLeft2WallPuzzleLightLeft);
    play.wait(200ms);
    EXPECT_TRUE(play.steps.labRoomLeft2WallPuzzleLightLeft);
    EXPECT_FALSE(play.steps.labRoomLeft2WallPuzzleLightRight);
}

TEST(LabRoomLeftWall, ALitSequenceAgainOnlyFlashesAndTheSecondLampSolvesAndRaisesTheShutter) {
    RoomLeftPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    VELMORIA_NEEDS_ART(play, roomLeft);
    play.steps.labRoomLeft2WallPuzzleLightRight = true;
    // Set by hand because a lit side offers no demonstration, and without a mode the presses below
    // would not be recorded.
    play.game.roomLeftWall.mode = WallSide::right;
    play.enter(wall);
    EXPECT_EQ(play.alphaOf("lamp_right"), 1);
    EXPECT_EQ(play.alphaOf("demonstration_right"), 0);
    play.pressInTurn(WallSequence::right);
    EXPECT_EQ(play.timesPlayed(Sound::tone1), 1);
    // Finishing the right side twice must not pass for finishing both sides.
    EXPECT_FALSE(play.steps.labRoomLeft2WallPuzzleSolved);
    play.demonstrate("left");
    EXPECT_EQ(play.alphaOf("demonstration_right"), 0) << "its lamp is lit";
    play.pressInTurn(std::array{11, 5, 1, 3});
    // The last press gets a wait of its own: 950 ms is past its glow but before the change to room
    // left, so the locked puzzle screen can still be inspected.
    play.pressButton(13);
    play.wait(950ms);
    EXPECT_TRUE(play.steps.labRoomLeft2WallPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_FALSE(play.hudShown());
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    EXPECT_TRUE(play.find("touchBlocker")->isHitTestable);
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), roomLeft);
    EXPECT_TRUE(play.steps.labRoomLeftMetalDoorOpen) << "saved before the shutter moves";
    EXPECT_FALSE(play.hudShown());
}

TEST(LabRoomLeft, BeforeTheWallIsSolvedTheFloorDoesNothingAndThePanelOpensThePuzzle) {
    RoomLeftPlay play;
    VELMORIA_NEEDS_ART(play, roomLeft);
    play.enter(roomLeft);
    EXPECT_EQ(play.game.settings.currentScene, roomLeft);
    EXPECT_EQ(play.alphaOf(paper), 0);
    // The touch must find the floor area, so the unchanged scene shows that the area answers with
    // nothing and not that it is absent.
    ASSERT_TRUE(play.touch("floor"));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), roomLeft);
    ASSERT_TRUE(play.touch("wallPanel"));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), wall);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "puzzle");
    play.pressKey("escape");
    play.wait(1000ms);
    ASSERT_TRUE(play.touch("toHall"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), hall);
}

TEST(LabRoomLeft, TheShutterRisesOnceAndThePaperCannotBeCaughtWhileItFalls) {
    RoomLeftPlay play;
    VELMORIA_NEEDS_ART(play, roomLeft);
    play.wallSolved();
    play.enter(roomLeft);
    EXPECT_TRUE(play.steps.labRoomLeftMetalDoorOpen);
    // The floor takes no touch while the shutter moves, so its puzzle cannot be opened in the
    // middle of the scene.
    EXPECT_FALSE(play.areaLive("floor"));
    play.wait(5000ms);
    EXPECT_EQ(play.alphaOf(paper), 1);
    // The paper is fully visible by now, so being visible is not enough for it to be taken; it has
    // to have landed.
    ASSERT_TRUE(play.touch(paper));
    EXPECT_FALSE(play.carries(paper)) << "still falling";
    play.wait(4500ms);
    EXPECT_TRUE(play.hudShown());
    // 65 is where the floor door stands closed. The solve test below sees it slide from there to
    // 260.
    EXPECT_EQ(play.find("floorDoor")->y, 65);
    EXPECT_EQ(play.find(paper)->x, 146);
    EXPECT_EQ(play.find(paper)->y, 491);
    ASSERT_TRUE(play.touch("wallPanel"));
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
    // On a later visit the shutter is gone and the paper lies where it fell.
    play.enter(hall);
    play.enter(roomLeft);
    // The count runs over both visits, so one means that the second visit did not raise the
    // shutter again.
    EXPECT_EQ(play.timesPlayed(Sound::gearsLifting1), 1);
    EXPECT_EQ(play.alphaOf("metalDoor"), 0);
    EXPECT_TRUE(play.hudShown());
    ASSERT_TRUE(play.touch(paper));
    EXPECT_EQ(play.said(), play.text(Text::takePiecePaper));
    EXPECT_TRUE(play.carries(paper));
    EXPECT_TRUE(play.steps.itemLabRoomLeftFloorPaperTaken);
    // The floor opens its puzzle whether or not the paper was taken.
    ASSERT_TRUE(play.touch("floor"));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), floorPuzzle);
}

TEST(LabRoomLeftFloor, DroppedTilesLandOnFreePointsOnlyAndTheResetPutsAllHome) {
    RoomLeftPlay play;
    VELMORIA_NEEDS_ART(play, floorPuzzle);
    VELMORIA_NEEDS_ART(play, roomLeft);
    play.wallSolved();
    play.steps.labRoomLeftMetalDoorOpen = true;
    play.enter(floorPuzzle);
    // The drop is 10 and 13 off the top point, so the tile snaps onto it, both in the saved layout
    // and as drawn.
    play.dragTile(1, {530, 280});
    EXPECT_EQ(play.tiles()[0], (Point{520, 267}));
    EXPECT_EQ(play.tileAt(1).x, 520);
    // Only 5 and 7 off the top point, so distance is not what refuses it. The tile goes back to
    // its home at {264, 326}.
    play.dragTile(2, {515, 260});  // held by tile 1
    EXPECT_EQ(play.tiles()[1], (Point{264, 326}));
    EXPECT_EQ(play.tileAt(2).y, 326);
    play.dragTile(3, {520, 390});  // no point there
    EXPECT_EQ(play.tileAt(3).x, 266);
    EXPECT_EQ(play.timesPlayed(Sound::woodPlace1), 6) << "a lift and a landing each";
    // A touch that began elsewhere and ends on a tile settles it where it lies.
    play.player.drag({900, 700}, {264, 326});
    play.wait(300ms);
    // One sound more and not two, because nothing was lifted at the start of this touch.
    EXPECT_EQ(play.timesPlayed(Sound::woodPlace1), 7);
    EXPECT_EQ(play.tileAt(2).x, 264);
    ASSERT_TRUE(play.touch("resetButton"));
    EXPECT_EQ(play.tiles(), FloorTiles::homePoints());
    EXPECT_EQ(play.tileAt(1).x, 328);
    // Reads the file and not the settings in memory, with no wait since the reset, so a save put
    // off until later would fail here. Entry 0 is tile 1, written as an x and y pair.
    const auto saved =
        game::Json::parse(play.player.savedFile("table_settings.json"))["puzzleLabRoomLeftFloor"];
    EXPECT_EQ(saved[0], game::Json::array({328, 216})) << "saved at once";
    // The room's miniature shows the layout on the next visit.
    play.dragTile(6, {622, 335});
    play.enter(roomLeft);
    auto* miniature = play.find("miniature");
    ASSERT_NE(miniature, nullptr);
    // The miniature keeps the puzzle's own coordinates for its tiles, so the expected x is the
    // board's 627 and not a scaled value. The cast relies on the miniature being a group.
    auto* tile6 =
        static_cast<engine::Group*>(miniature)->find("images/puzzles/lab_room_left_floor/tile_6.png");
    ASSERT_NE(tile6, nullptr);
    EXPECT_EQ(tile6->x, 627);
}

TEST(LabRoomLeftFloor, ATileStopsFollowingOnAnAxisWhileTheFingerIsOffTheScreenOnIt) {
    RoomLeftPlay play;
    VELMORIA_NEEDS_ART(play, floorPuzzle);
    play.wallSolved();
    play.enter(floorPuzzle);
    const engine::TouchId touch = 3;
    auto& engine = play.player.engine();
    // Raw phases under one touch id keep the finger down between checks, which a whole drag would
    // not. The start is tile 7's home.
    engine.touch({touch, engine::TouchPhase::began, {770, 456}});
    engine.touch({touch, engine::TouchPhase::moved, {900, 400}});
    EXPECT_EQ(play.tileAt(7).x, 900);
    // The axes are judged apart: across is off the screen, so x keeps 900, while y is still on it
    // and moves from 400 to 380.
    engine.touch({touch, engine::TouchPhase::moved, {1030, 380}});  // off the right edge
    EXPECT_EQ(play.tileAt(7).x, 900);
    EXPECT_EQ(play.tileAt(7).y, 380);
    engine.touch({touch, engine::TouchPhase::moved, {1000, 800}});  // back in across, off below
    EXPECT_EQ(play.tileAt(7).x, 1000);
    EXPECT_EQ(play.tileAt(7).y, 380);
    // Neither the finger at {1000, 800} nor the tile at {1000, 380} is near a point, so the tile
    // goes home.
    engine.touch({touch, engine::TouchPhase::ended, {1000, 800}});
    play.wait(300ms);
    EXPECT_EQ(play.tileAt(7).x, 770) << "back home";
    EXPECT_EQ(play.tiles()[6], (Point{770, 456}));
}

TEST(LabRoomLeftFloor, TheSolveTakesThePaperAndTheFloorDoorSlidesAwayOverTheWayDown) {
    RoomLeftPlay play;
    VELMORIA_NEEDS_ART(play, floorPuzzle);
    VELMORIA_NEEDS_ART(play, roomLeft);
    play.wallSolved();
    play.steps.labRoomLeftMetalDoorOpen = true;
    play.carry({paper});
    auto layout = solvedLayout();
    layout[4] = FloorTiles::homePoints()[4];  // tile 5 still to go
    // Set before the screen is entered, so that the puzzle opens with one tile missing and a
    // single drop, 6 and 5 off its point, completes it.
    play.game.settings.puzzleLabRoomLeftFloor = layout;
    play.enter(floorPuzzle);
    EXPECT_FALSE(play.steps.labRoomLeftFloorPuzzleSolved);
    play.dragTile(5, {405, 335});
    EXPECT_TRUE(play.steps.labRoomLeftFloorPuzzleSolved);
    EXPECT_FALSE(play.carries(paper));
    EXPECT_FALSE(play.hudShown());
    EXPECT_EQ(play.alphaOf("resetButton"), 0);
    play.wait(1300ms);
    ASSERT_EQ(play.scene(), roomLeft);
    EXPECT_TRUE(play.steps.labRoomLeftFloorDoorOpen);
    EXPECT_FALSE(play.areaLive("floor"));
    // A paper never taken can still be taken while the door slides.
    play.wait(600ms);
    // carry gave the item without setting itemLabRoomLeftFloorPaperTaken. The solve used the item
    // up, yet for the room the paper still lies on the floor.
    ASSERT_TRUE(play.touch(paper));
    EXPECT_TRUE(play.carries(paper));
    // Caught between its closed place at 65 and its open place at 260, which shows that the paper
    // was taken during the slide.
    EXPECT_LT(play.find("floorDoor")->y, 260);
    play.wait(2000ms);
    EXPECT_EQ(play.find("floorDoor")->y, 260);
    EXPECT_TRUE(play.hudShown());
    ASSERT_TRUE(play.touch("floor"));
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), roomLeftBottom);
    EXPECT_TRUE(play.played(Sound::footstepsWood3));
    play.enter(roomLeft);
    EXPECT_EQ(play.alphaOf("floorDoor"), 0);
}

}  // namespace
}  // namespace velmoria::testing
