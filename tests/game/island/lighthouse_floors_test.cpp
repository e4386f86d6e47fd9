// The lighthouse's three floors and their four puzzles, played by touch: the wedge stone and the
// climb to the freed dials, the three dials and the cabinet, the lamp carvings and the drawer's
// tangram; and the rules of the four puzzles on their own.
#include <cmath>
#include <numbers>

#include "game/forms/dial_drag.hpp"
#include "game/house/house_play.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/drawer_tangram.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/turned_carvings.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/wedge_wall.hpp"
#include "support/dial_turn.hpp"

namespace velmoria::testing {
namespace {

using game::DrawerTangram;
using game::Sound;
using game::Text;
using game::WedgeWall;

// The wedges, the three dials and the lamp carvings all turn about this point, so the touches in
// these tests are measured out from it.
constexpr engine::Point centre{512, 384};
constexpr const char* floor1 = "scene_island_lighthouse_floor_1";
constexpr const char* floor2 = "scene_island_lighthouse_floor_2";
constexpr const char* floor3 = "scene_island_lighthouse_floor_3";
constexpr const char* wedgePuzzle = "scene_island_lighthouse_floor_1_wall_puzzle";
constexpr const char* dialPuzzle = "scene_island_lighthouse_floor_2_wall_puzzle";
constexpr const char* lampPuzzle = "scene_island_lighthouse_floor_3_lamp_puzzle";
constexpr const char* drawerPuzzle = "scene_island_lighthouse_floor_3_drawer_puzzle";

// --- The rules ---

TEST(LighthouseWedgeRules, TheStartIsOneLongCycleAndADamagedSaveReadsAsTheStart) {
    // Following where each wedge stands round the circle visits all seven: six swaps at least.
    WedgeWall wall;
    // Wedges count from 1, so slot 0 stays unused. Eight slots are enough because no wedge starts
    // at 315, which the step below would read as wedge 8.
    std::vector<bool> seen(8, false);
    int wedge = 1, length = 0;
    while (!seen[static_cast<std::size_t>(wedge)]) {
        seen[static_cast<std::size_t>(wedge)] = true;
        // The places lie 45 degrees apart, beginning with wedge 1 at 0, so an angle of 135 gives
        // 135 / 45 + 1 = 4. From the start {135, 270, 180, 45, 0, 90, 225} the walk goes 1, 4, 2,
        // 7, 6, 3, 5 and is then back at 1.
        wedge = wall.angle(wedge) / 45 + 1;  // the wedge whose place this one holds
        ++length;
    }
    EXPECT_EQ(length, 7);
    for (int each = 1; each <= 7; ++each) EXPECT_NE(wall.angle(each), WedgeWall::solvedAngle(each));
    EXPECT_FALSE(wall.isSolved());
    EXPECT_TRUE(WedgeWall::fromSaved({0, 45, 90, 135, 180, 225, 270}).isSolved());
    // Three kinds of damage: too few wedges, a wedge at 315 where none of the seven belongs, and
    // two wedges at the same place. Each gives up the whole list for the start instead of mending
    // the one bad entry.
    for (const std::vector<int>& damaged :
         {std::vector<int>{0, 45, 90}, {0, 45, 90, 135, 180, 225, 315}, {0, 0, 90, 135, 180, 225, 270}})
        EXPECT_EQ(WedgeWall::fromSaved(damaged).saved(), WedgeWall().saved());
}

TEST(LighthouseDialRules, TheWindowsOfUprightAndOfARightAngle) {
    struct Case {
        double angle;
        bool upright, rightAngle;
    };
    // The two windows differ in width and in their edges. Upright means less than 10 degrees from
    // 0 either way, so 9.9 passes and 10 fails. A right angle allows up to and including 3 degrees
    // from 0, 90, 180 or 270, so 87 and 93 pass while 86.9 and 93.1 fail. Both must wrap at 360:
    // 357 is as near to 0 as 3 is.
    for (auto [angle, upright, rightAngle] :
         {Case{0, true, true}, Case{360, true, true}, Case{9.9, true, false}, Case{10, false, false},
          Case{350, false, false}, Case{350.1, true, false}, Case{3, true, true}, Case{3.1, true, false},
          Case{86.9, false, false}, Case{87, false, true}, Case{93, false, true}, Case{93.1, false, false},
          Case{180, false, true}, Case{273, false, true}, Case{357, true, true}, Case{45, false, false}}) {
        EXPECT_EQ(game::isUpright(angle), upright) << angle;
        EXPECT_EQ(game::isAtRightAngle(angle), rightAngle) << angle;
    }
    EXPECT_FALSE(game::allUpright({220, 110, 180}));
}

TEST(LighthouseTangramRules, APieceSnapsOnlyOntoItsOwnPlaceAndOnlyFromClose) {
    const engine::Point place = DrawerTangram::target(3);
    // The window is tested on x and y apart, not by straight distance: 14 off on both axes is
    // nearly 20 away and still snaps, while 15 off on one axis alone does not. A piece outside the
    // window stays exactly where it was dropped.
    EXPECT_EQ(DrawerTangram::landing(3, {place.x + 14, place.y - 14}), place);
    EXPECT_EQ(DrawerTangram::landing(3, {place.x + 15, place.y}), (engine::Point{place.x + 15, place.y}));
    EXPECT_EQ(DrawerTangram::landing(3, {place.x, place.y - 15}), (engine::Point{place.x, place.y - 15}));
    // The two large triangles are the same form, but neither stands in for the other.
    EXPECT_EQ(DrawerTangram::landing(1, DrawerTangram::target(2)), DrawerTangram::target(2));
    std::vector<engine::Point> solved, swapped;
    for (int piece = 1; piece <= 7; ++piece) solved.push_back(DrawerTangram::target(piece));
    swapped = solved;
    // Slots 5 and 6 hold pieces 6 and 7. Every target is still covered, but by the wrong piece,
    // and that must not count as solved.
    std::swap(swapped[5], swapped[6]);
    EXPECT_TRUE(DrawerTangram::isSolved(solved));
    EXPECT_FALSE(DrawerTangram::isSolved(swapped));
    EXPECT_EQ(DrawerTangram::boxCentre(1), (engine::Point{0, 75}));
    EXPECT_EQ(DrawerTangram::boxCentre(5), (engine::Point{80, 0}));
}

// --- Playing ---

class Lighthouse : public ::testing::Test {
protected:
    HousePlay play;
    // These two refer into play. Members are initialised in the order they are declared, so play
    // has to stay above them.
    game::Steps& steps = play.steps;
    game::Settings& settings = play.game.settings;

    // The wedge that stands at this angle is touched in the sector a further 45 degrees round.
    void touchWedgeAt(int angle) {
        // Angles run clockwise from the top while y grows downwards, hence sine for x and minus
        // cosine for y. Angle 0 is touched at 45 degrees, about 92 right of the centre and 92
        // above it; angle 270 is touched at 315 degrees, about 92 left and 92 above.
        const double radians = (angle + 45) * std::numbers::pi / 180;
        play.touchAt(centre.x + 130 * std::sin(radians), centre.y - 130 * std::cos(radians));
    }
    // Looks the wedge up in the saved angles at each call, so the touch follows the wedge to
    // wherever earlier swaps have put it.
    void touchWedge(int wedge) {
        touchWedgeAt(WedgeWall::fromSaved(settings.puzzleLighthouseFloor1Wall).angle(wedge));
    }
    // Every wedge into its place, one swap at a time.
    void solveWedges() {
        for (int wedge = 1; wedge <= 7; ++wedge) {
            // Read afresh in each round, because the swap before has moved two wedges. From the
            // start, wedge 1 swaps with 5, 2 with 4, 3 with 6, 4 with 5, 5 with 6 and 6 with 7.
            // That sixth swap also seats wedge 7, so the last round has nothing to do.
            const auto wall = WedgeWall::fromSaved(settings.puzzleLighthouseFloor1Wall);
            if (wall.angle(wedge) == WedgeWall::solvedAngle(wedge))
                continue;
            // A valid wall has exactly one wedge at each of the seven places, so this search ends,
            // and it ends on another wedge since this one was just found out of place.
            int holder = 1;
            while (wall.angle(holder) != WedgeWall::solvedAngle(wedge)) ++holder;
            touchWedge(wedge);
            touchWedge(holder);
            // Touches are ignored while two wedges turn, so without this pause the next round
            // would lose its first touch and pair the wrong wedges.
            play.wait(300ms);
        }
    }
    // Counts the touches that left the room or began to leave it. Names the room does not have are
    // passed over, so one list serves both floors. Each name found costs 50 ms, up to 300 ms in
    // all, and a running cut-scene moves on by that much before the caller's next wait.
    int areasTouched(const char* scene) {
        int leftTheRoom = 0;
        for (const char* name : {"doorway", "stairs", "upperStairs", "stairsDown", "wall", "cabinet"})
            if (play.find(name) != nullptr) {
                play.touch(name);
                play.wait(50ms);
                leftTheRoom += play.scene() != scene || play.player.engine().scenes().isChanging();
            }
        return leftTheRoom;
    }
    double rotationOf(const std::string& name) { return play.find(name)->rotation; }
};

TEST_F(Lighthouse, AWedgeTouchedTwiceIsLetGoAndTouchesDuringASwapAreIgnored) {
    play.enter(wedgePuzzle);
    // A copy, not a reference: the setting itself changes with each swap and is compared with this
    // later.
    const auto start = settings.puzzleLighthouseFloor1Wall;
    touchWedge(1);
    touchWedge(1);
    EXPECT_EQ(play.timesPlayed(Sound::stoneTouch), 2);
    EXPECT_EQ(settings.puzzleLighthouseFloor1Wall, start);
    // A swap is saved before the wedges turn; a touch while they turn does nothing.
    touchWedge(1);
    touchWedgeAt(270);  // wedge 2
    // Wedges 1 and 2 have traded 135 and 270 and the other five entries are as at the start. No
    // time has been waited here, so the saved angles run ahead of what is seen turning.
    EXPECT_EQ(settings.puzzleLighthouseFloor1Wall, (std::vector<int>{270, 135, 180, 45, 0, 90, 225}));
    EXPECT_NE(play.player.savedFile("table_settings.json").find("270,135,180"), std::string::npos);
    play.wait(100ms);
    touchWedgeAt(180);
    play.wait(300ms);
    // Selecting wedge 1, letting it go and selecting it again make three. The touch that completes
    // the swap adds none, and neither does the one made while the wedges turn.
    EXPECT_EQ(play.timesPlayed(Sound::stoneTouch), 3);
    EXPECT_DOUBLE_EQ(rotationOf("wedge1"), 270);
    // The reset puts the start back at once and lets go of the selection.
    touchWedgeAt(0);
    play.touch("resetButton");
    EXPECT_EQ(settings.puzzleLighthouseFloor1Wall, start);
    // Checked without a wait: unlike a swap, the reset does not turn the wedges gradually.
    EXPECT_DOUBLE_EQ(rotationOf("wedge1"), 135);
    touchWedge(4);
    EXPECT_EQ(play.timesPlayed(Sound::stoneTouch), 5) << "a fresh selection, not a swap";
    EXPECT_EQ(play.timesPlayed(Sound::toolInSlot), 1);
    // The fixed wedge only gives a little.
    touchWedgeAt(WedgeWall::fixedWedgeAngle);
    EXPECT_TRUE(play.played(Sound::placeObject1));
}

TEST_F(Lighthouse, TheWedgeSolveClimbsToTheFreedDialsAndBackWithTheFloorsUntouchable) {
    play.enter(floor1);
    play.touch("wall");
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), wedgePuzzle);
    solveWedges();
    EXPECT_TRUE(steps.islandLighthouseFloor1WallPuzzleSolved);
    EXPECT_EQ(play.timesPlayed(Sound::unlock1), 1);
    // Counted from the end of the 300 ms that solveWedges waits after its last swap.
    play.wait(600ms + 650ms + 100ms);
    ASSERT_EQ(play.scene(), floor1);
    EXPECT_TRUE(steps.islandLighthouseFloor1WallPuzzleMoveToPuzzle2);
    EXPECT_FALSE(play.hudShown());
    EXPECT_TRUE(play.game.preventPopups);
    EXPECT_EQ(areasTouched(floor1), 0) << "no way out while the cut-scene runs";
    play.wait(1000ms + 900ms);
    ASSERT_EQ(play.scene(), floor2);
    // The step is already set while the lock's shadow still stands at full alpha, so the freed
    // dials do not depend on the fade being watched to its end.
    EXPECT_TRUE(steps.islandLighthouseFloor2PuzzleUnlocked);
    auto* lockShadow = play.find("images/puzzles/island_lighthouse_floor_2_wall/dial_shadow.png");
    ASSERT_NE(lockShadow, nullptr);
    EXPECT_EQ(lockShadow->alpha, 1) << "the lock gives before the player's eyes";
    EXPECT_EQ(areasTouched(floor2), 0);
    EXPECT_FALSE(play.hudShown());
    play.wait(2500ms);
    EXPECT_EQ(play.timesPlayed(Sound::unlock2), 1);
    EXPECT_EQ(lockShadow->alpha, 0);
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), floor1);
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.game.preventPopups);
    // The solved wall no longer zooms, and the chain never runs again.
    play.touch("wall");
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), floor1);
    play.touch("stairs");
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), floor2);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.timesPlayed(Sound::unlock2), 1);
    // Looked up again because this is a new visit to the floor; the shadow must now be gone from
    // the outset, without the fade.
    EXPECT_EQ(play.find("images/puzzles/island_lighthouse_floor_2_wall/dial_shadow.png")->alpha, 0);
}

TEST(LighthouseChain, AClimbCutShortByAStopResumesOnTheFloorAbove) {
    HousePlay first;
    // The state between the two halves of the chain: floor 1 has done its part, and floor 2's
    // step, which is set on arrival there, is still missing.
    first.steps.islandLighthouseFloor1WallPuzzleSolved = true;
    first.steps.islandLighthouseFloor1WallPuzzleMoveToPuzzle2 = true;
    first.game.core.saveSteps();
    first.player.exit();
    Player::Options again;
    // The second play shares the first one's folder, so the steps must be written before it is
    // made.
    again.folder = first.player.folder();
    HousePlay second(again);
    second.enter(floor1);
    EXPECT_TRUE(second.hudShown()) << "floor 1's part is done";
    second.touch("stairs");
    // Short enough to look in while floor 2's part is still running; the longer wait below covers
    // the rest and the return to floor 1.
    second.wait(1000ms);
    ASSERT_EQ(second.scene(), floor2);
    EXPECT_TRUE(second.steps.islandLighthouseFloor2PuzzleUnlocked);
    EXPECT_FALSE(second.hudShown());
    second.wait(4000ms);
    EXPECT_EQ(second.scene(), floor1);
    EXPECT_TRUE(second.hudShown());
}

TEST_F(Lighthouse, LockedDialsSayWhyAndFreedOnesOpenTheCabinetWithTheStaff) {
    play.enter(floor2);
    play.touch("cabinet");
    EXPECT_EQ(play.said(), play.text(Text::cabinetLocked));
    EXPECT_TRUE(play.played(Sound::metalClank));
    play.enter(dialPuzzle);
    // The arguments after the centre are the radius, the angle where the finger starts and the
    // degrees it turns. Radius 180 grips the outer dial, 110 the middle one and 40 the centre one.
    turnDial(play.player, centre, 180, 0, 90);
    EXPECT_EQ(play.said(), play.text(Text::dialsLocked));
    EXPECT_EQ(settings.puzzleIslandLighthouseFloor2Wall, (std::vector<double>{220, 110, 180}));

    steps.islandLighthouseFloor2PuzzleUnlocked = true;
    play.enter(floor2);
    play.enter(dialPuzzle);
    // The outer dial from 220 round to 360, the middle from 110 back to 5, the centre to 355.1.
    turnDial(play.player, centre, 180, 10, 140);
    turnDial(play.player, centre, 110, 10, -105);
    // The outer dial has gone from 220 by 140 to a full turn, which may be held as 360 or as 0;
    // measuring the distance round the circle accepts both.
    EXPECT_NEAR(game::DialDrag::distance(settings.puzzleIslandLighthouseFloor2Wall[0], 0), 0, 1e-6);
    EXPECT_NEAR(settings.puzzleIslandLighthouseFloor2Wall[1], 5, 1e-6);
    EXPECT_FALSE(steps.islandLighthouseFloor2WallPuzzleSolved);
    // From 180 to 355.1, which is 4.9 short of upright and so inside the window. Neither this dial
    // nor the middle one at 5 is seated exactly, and the three still solve.
    turnDial(play.player, centre, 40, 0, 175.1);
    EXPECT_TRUE(steps.islandLighthouseFloor2WallPuzzleSolved);
    EXPECT_FALSE(play.hudShown());
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), floor2);
    EXPECT_TRUE(steps.islandLighthouseFloor2CabinetOpen);
    play.wait(1000ms);
    EXPECT_TRUE(play.played(Sound::metalDoorOpen));
    ASSERT_TRUE(play.touch("brass_staff"));
    EXPECT_TRUE(steps.itemBrassStaffTaken);
    EXPECT_EQ(play.game.items, (game::Items{"brass_staff"}));
    EXPECT_EQ(play.said(), play.text(Text::takeEmptyJar));
    // The solved wall does not zoom; the cabinet opens only once.
    play.touch("wall");
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), floor2);
}

TEST_F(Lighthouse, TheBottomCarvingLocksFirstThenTheTopOpensTheDrawer) {
    play.enter(lampPuzzle);
    // From {45, 65}: the bottom to 86.9 does not lock and carries the top along.
    turnDial(play.player, centre, 200, 0, 41.9);
    EXPECT_FALSE(steps.islandLighthouseFloor3LampPuzzleCarvingBottomLocked);
    // 86.9 lies just below the right-angle window, which opens at 87. The top's own figure stays
    // 65 although it is carried round, as it is kept relative to the bottom.
    EXPECT_NEAR(settings.puzzleIslandLighthouseFloor3Lamp[0], 86.9, 1e-6);
    EXPECT_NEAR(settings.puzzleIslandLighthouseFloor3Lamp[1], 65, 1e-9);
    // On to 92.9: it locks, seats at 0 and the next drags turn the top alone, not at once.
    turnDial(play.player, centre, 200, 0, 6);
    EXPECT_TRUE(steps.islandLighthouseFloor3LampPuzzleCarvingBottomLocked);
    EXPECT_TRUE(play.played(Sound::unlock2));
    // Made straight after the lock with no wait between. Were this drag taken, the top would
    // already stand at 85 when the wait is over.
    turnDial(play.player, centre, 200, 0, 20);
    play.wait(700ms);
    EXPECT_NEAR(settings.puzzleIslandLighthouseFloor3Lamp[1], 65, 1e-9)
        << "touches during the lock are not taken";
    turnDial(play.player, centre, 200, 0, 20);  // the top to 85: no solve
    // The locked bottom is shown seated at 0, yet its saved angle stays at 92.9; the locked step,
    // not this number, makes it straight.
    EXPECT_NEAR(settings.puzzleIslandLighthouseFloor3Lamp[0], 92.9, 1e-6);
    EXPECT_FALSE(steps.islandLighthouseFloor3LampPuzzleSolved);
    // 65 + 20 + 4 = 89, one degree from a right angle. The earlier 85 was two short of the window.
    turnDial(play.player, centre, 200, 0, 4);  // 89
    EXPECT_TRUE(steps.islandLighthouseFloor3LampPuzzleSolved);
    EXPECT_FALSE(play.hudShown());
    play.wait(300ms + 600ms + 500ms);
    ASSERT_EQ(play.scene(), floor3);
    EXPECT_TRUE(steps.islandLighthouseFloor3LampDrawerOpen);
    play.wait(1000ms);
    EXPECT_TRUE(play.played(Sound::openDrawer));
    play.touch("lampBase");
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), drawerPuzzle);
}

TEST_F(Lighthouse, TheLampRoomMiniatureShowsTheLockedBottomStraight) {
    steps.islandLighthouseFloor3LampPuzzleCarvingBottomLocked = true;
    settings.puzzleIslandLighthouseFloor3Lamp = {92, 30};
    play.enter(floor3);
    auto* carving = play.find("images/puzzles/island_lighthouse_floor_3_lamp/bottom_carving.png");
    ASSERT_NE(carving, nullptr);
    EXPECT_DOUBLE_EQ(carving->parent()->rotation, 0);
    auto* top = play.find("images/puzzles/island_lighthouse_floor_3_lamp/top_carving.png");
    EXPECT_DOUBLE_EQ(top->parent()->rotation, 30);
    // Until the drawer opens the lamp base leads to the carvings.
    play.touch("lampBase");
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), lampPuzzle);
}

class LighthouseDrawer : public Lighthouse {
protected:
    LighthouseDrawer() {
        // Both steps must be set before the puzzle is entered, as they stand for the solved
        // carvings and the drawer already open.
        steps.islandLighthouseFloor3LampPuzzleSolved = steps.islandLighthouseFloor3LampDrawerOpen = true;
        play.enter(drawerPuzzle);
    }
    // A point well inside the piece, as a finger would take it.
    static engine::Point grip(int piece) { return piece == 3 ? engine::Point{20, -20} : engine::Point{}; }
    // Moves a piece so that its own point, not the finger, ends at the given place. Both ends of
    // the drag are shifted by the same grip: for piece 3 the finger starts and stops 20 right of
    // and 20 above the piece's point. Pieces count from 1 and the saved list from 0.
    void dragPiece(int piece, engine::Point to) {
        const auto& at = settings.puzzleIslandLighthouseFloor3Drawer[static_cast<std::size_t>(piece - 1)];
        play.player.drag({at.x + grip(piece).x, at.y + grip(piece).y},
                         {to.x + grip(piece).x, to.y + grip(piece).y});
        play.wait(50ms);
    }
    engine::Point savedAt(int piece) {
        const auto& at = settings.puzzleIslandLighthouseFloor3Drawer[static_cast<std::size_t>(piece - 1)];
        return {at.x, at.y};
    }
};

TEST_F(LighthouseDrawer, PiecesSnapFromCloseTheLastOneSolvesAndTheDialIsTaken) {
    const engine::Point place = DrawerTangram::target(1);
    // 3 off on y is close enough, but 15 off on x is not, so the piece lies where it was dropped
    // and that place is saved.
    dragPiece(1, {place.x + 15, place.y + 3});
    EXPECT_EQ(savedAt(1), (engine::Point{place.x + 15, place.y + 3}));
    dragPiece(1, {place.x + 14, place.y - 14});
    EXPECT_EQ(savedAt(1), place);
    EXPECT_EQ(play.timesPlayed(Sound::woodPlace1), 2);
    // The reset lays them all out again at once.
    play.touch("resetButton");
    EXPECT_EQ(savedAt(1), DrawerTangram::start(1));
    // Each piece is dropped exactly on its target, so six are in place before the seventh solves
    // the puzzle.
    for (int piece = 1; piece <= 7; ++piece) dragPiece(piece, DrawerTangram::target(piece));
    EXPECT_TRUE(steps.islandLighthouseFloor3LampDrawerPuzzleSolved);
    EXPECT_FALSE(play.hudShown());
    play.wait(300ms + 600ms + 2200ms + 100ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.played(Sound::woodSlide5));
    EXPECT_EQ(play.scene(), drawerPuzzle);
    // The pieces take no more drags.
    dragPiece(7, {700, 600});
    EXPECT_EQ(savedAt(7), DrawerTangram::target(7));
    ASSERT_TRUE(play.touch("brass_dial_submarine"));
    EXPECT_TRUE(steps.itemBrassDialSubmarineTaken);
    EXPECT_EQ(play.said(), play.text(Text::takeBrassDial));
    // Back in the lamp room, the base still leads to the drawer, now empty.
    play.pressKey("escape");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), floor3);
    play.touch("lampBase");
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), drawerPuzzle);
    EXPECT_EQ(play.find("brass_dial_submarine")->alpha, 0);
}

}  // namespace
}  // namespace velmoria::testing
