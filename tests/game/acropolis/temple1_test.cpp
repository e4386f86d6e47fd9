// Temple 1 and its puzzles, played by touch: the block the crowbar moves (and the crowbar's last use),
// the bronze key behind it, what the sockets and the medallion wall answer in each state, the two
// hand-offs with the room locked and their steps saved first, the six disc screens solved by taps,
// and the medallion wall's placing, starts and stops, reset and solve. The rules on their own first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/acropolis/temple1/puzzles/medallion_wall.hpp"
#include "game/scenes/acropolis/temple1/puzzles/temple_discs.hpp"

namespace velmoria::testing {
namespace {

using game::MedallionWall;
using game::Sound;
using game::TempleDiscs;
using game::Text;

constexpr const char* temple1 = "scene_acr_temple_1";
constexpr const char* wallPuzzle = "scene_acr_temple_1_wall_puzzle";
constexpr const char* outside = "scene_acr_temple_outside";
constexpr const char* temple2 = "scene_acr_temple_2";
constexpr const char* medallion1 = "gold_medallion_1_acr_temple_1_wall";
constexpr const char* medallion2 = "gold_medallion_2_acr_temple_1_wall";

std::string discScreen(int disc) {
    return "scene_acr_temple_1_disc_" + std::to_string(disc) + "_puzzle";
}

// --- The rules ---

TEST(AcropolisTempleDiscs, SevenTapsFromTheStartAndAQuarterTurnPast270IsNought) {
    // A new set stands at nought all round. The right angles are 90, 0, 270, 0, 180 and 90, so
    // discs 1 to 6 need 1, 0, 3, 0, 2 and 1 quarter turns, seven in all; discs 2 and 4 are right
    // before the first tap.
    TempleDiscs discs;
    int taps = 0;
    for (int disc = 1; disc <= TempleDiscs::discCount; ++disc)
        while (!discs.standsRight(disc)) {
            EXPECT_FALSE(discs.isSolved());
            discs.turn(disc);
            ++taps;
        }
    EXPECT_EQ(taps, 7);
    EXPECT_TRUE(discs.isSolved());
    discs.turn(3);
    EXPECT_EQ(discs.angle(3), 0);
    // A damaged save comes back as quarter turns; missing discs stand at 0.
    const std::vector<int> saved{360, -90, 100, 44};
    // 360 wraps to 0, -90 becomes 270, 100 goes to the nearest quarter, 90, and 44 falls to 0
    // because it is just short of half a quarter. The list holds four numbers, so discs 5 and 6
    // are filled in.
    const auto read = TempleDiscs::fromSaved(saved);
    EXPECT_EQ(read.angles(), (std::array<int, 6>{0, 270, 90, 0, 0, 0}));
}

TEST(AcropolisMedallionWall, StartsAlternateStepsAreEighthsAndAResetKeepsTheTurn) {
    // The second argument is the medallion started last. With 2 there, the first start must answer
    // 1, then 2, then 1 again, and that last answer is what the reset further down has to leave
    // alone.
    auto wall = MedallionWall::fromSaved(std::vector<double>{90, 90}, 2);
    EXPECT_EQ(wall.start(), 1);
    EXPECT_EQ(wall.start(), 2);
    EXPECT_EQ(wall.start(), 1);
    for (int step = 0; step < 5; ++step) wall.step(1);
    EXPECT_EQ(wall.angle(1), 315);
    wall.step(1);
    EXPECT_EQ(wall.angle(1), 0);
    EXPECT_FALSE(wall.isSolved());
    wall.reset();
    EXPECT_EQ(wall.angles(), (std::array<double, 2>{90, 90}));
    EXPECT_EQ(wall.lastStarted(), 1);
    // A damaged save: the nearest eighth, the start angle where missing, medallion 2 as the last started.
    const auto read = MedallionWall::fromSaved(std::vector<double>{359, NAN}, 7);
    EXPECT_EQ(read.angles(), (std::array<double, 2>{0, 90}));
    EXPECT_EQ(read.lastStarted(), 2);
    EXPECT_TRUE(MedallionWall::fromSaved(std::vector<double>{0, -0.4}, 1).isSolved());
}

// --- Playing ---

class TemplePlay : public HousePlay {
public:
    // With no folder this is a new game. Given the folder of an earlier play, it opens that game's
    // files, which is how the tests below stop a game and come back to it.
    explicit TemplePlay(std::filesystem::path folder = {})
        : HousePlay(withStandIns({outside, temple2}, StandIn::whereMissing, {}, std::move(folder))) {}

    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
    bool takes(std::string_view name) const {
        auto* object = find(name);
        return object != nullptr && object->isHitTestable;
    }
    double rotationOf(std::string_view name) const { return find(name)->rotation; }
    // Steps and settings are saved by separate calls, and the tests write to both directly. A
    // second game on the same folder sees what was on disk, so both are saved before the part
    // under test begins.
    void save() {
        game.core.saveSteps();
        game.core.saveSettings();
    }
    // Into the room from a puzzle screen: the medallion wall solved.
    void wallSolved() {
        // This helper just writes state. Call it before enter, since the room is set out from the
        // steps as it is entered. The disc puzzle is left not activated here, and that is what
        // makes the room show the sockets lighting.
        steps.acrTemple1WallPuzzle1Medallion1Placed = steps.acrTemple1WallPuzzle1Medallion2Placed = true;
        steps.acrTemple1WallPuzzleSolved = true;
        game.settings.puzzleAcrTemple1Wall = {0, 0};
    }
    // Marks the lighting as already shown, so the room opens with its sockets live and no lock.
    // What a test needs beyond this, such as a solved disc puzzle, it sets after the call.
    void discsLit() {
        wallSolved();
        steps.acrTemple1DiscPuzzleActivated = true;
    }
    // Both medallions in the wall screen, at these angles.
    void mechanism(double angle1, double angle2) {
        // Leaves the solved step alone and does not touch the record of which medallion moved
        // last. In a new game the first start then spins medallion 1; a test that wants medallion
        // 2 first sets that record to 1 itself.
        steps.acrTemple1WallPuzzle1Medallion1Placed = steps.acrTemple1WallPuzzle1Medallion2Placed = true;
        game.settings.puzzleAcrTemple1Wall = {angle1, angle2};
    }
    std::vector<double> wallAngles() const { return game.settings.puzzleAcrTemple1Wall; }
};

TEST(AcropolisTemple1, TheCrowbarMovesTheBlockAndLeavesTheSatchelOnlyAtItsLastUse) {
    struct Case {
        bool lobbyCrateOpen;
        bool roomCrateOpen;
        bool crowbarStays;
    };
    // The crowbar has two crates to open besides this block. Only when both are open already is
    // the block its last use, so it leaves the satchel in the fourth case and stays in the other
    // three.
    for (auto [lobbyCrate, roomCrate, stays] : {Case{false, false, true}, Case{true, false, true},
                                                Case{false, true, true}, Case{true, true, false}}) {
        TemplePlay play;
        play.steps.labLobbyLeftRoomCrateOpen = lobbyCrate;
        play.steps.labRoomLeftBottomCrateOpen = roomCrate;
        play.carry({"crowbar", "hat"});
        play.enter(temple1);
        EXPECT_FALSE(play.takes("bronze_key"));
        play.touch("blockArea");
        EXPECT_EQ(play.said(), play.text(Text::stoneOutOfPlace));
        EXPECT_TRUE(play.played(Sound::stonePlace));
        play.select("hat");
        play.touch("blockArea");
        EXPECT_TRUE(play.saysWrongItem());
        play.select("crowbar");
        play.touch("blockArea");
        EXPECT_TRUE(play.steps.acrTemple1BlockMoved);
        EXPECT_EQ(play.carries("crowbar"), stays);
        EXPECT_EQ(play.game.inventory.currentSelectedItem, "");
        EXPECT_TRUE(play.played(Sound::stoneGrindOut));
        // The grinding starts with the touch and the breaking sound comes between 700 and 900 ms
        // later. The two waits bracket it: still silent at the first, heard by the second.
        play.wait(700ms);
        EXPECT_FALSE(play.played(Sound::stoneBreakOpen));
        play.wait(200ms);
        EXPECT_TRUE(play.played(Sound::stoneBreakOpen));
        EXPECT_EQ(play.find("block")->x, 284);
        EXPECT_EQ(play.find("block")->y, 415);
        EXPECT_EQ(play.find("block")->rotation, 0);
        EXPECT_FALSE(play.areaLive("blockArea"));
        ASSERT_TRUE(play.touch("bronze_key"));
        EXPECT_TRUE(play.carries("bronze_key"));
        EXPECT_TRUE(play.steps.itemBronzeKeyTaken);
    }
}

TEST(AcropolisTemple1, TheBlockAndKeyComeBackAsLeft) {
    TemplePlay play;
    play.steps.acrTemple1BlockMoved = true;
    // Only the step is set, with no move played: the room must put the block straight at its end
    // position, y 415, the same figure the played move ends on above.
    play.enter(temple1);
    EXPECT_EQ(play.find("block")->y, 415);
    EXPECT_EQ(play.alphaOf("bronze_key"), 1);
    EXPECT_FALSE(play.areaLive("blockArea"));
    play.steps.itemBronzeKeyTaken = true;
    play.enter(temple1);
    EXPECT_EQ(play.alphaOf("bronze_key"), 0);
    EXPECT_FALSE(play.takes("bronze_key"));
}

TEST(AcropolisTemple1, SocketsWallAndPassageAnswerAsTheTwoPuzzlesStand) {
    // A row expects either words or a move. When goes is empty the text is checked and the scene
    // must stay; otherwise the scene and its music are checked and the text is not looked at.
    struct Case {
        const char* state;
        const char* touched;
        Text text;         // said, or
        std::string goes;  // the scene gone to, under the music
        const char* music;
    };
    // A filler for rows whose text is not compared. It has the same value as a real expected line,
    // so the row for the closed passage, which must answer with silence, is told apart by its name
    // in the loop.
    const auto none = Text::noMoreUse;
    for (const auto& [state, touched, text, goes, music] : {
             Case{"first", "socket3", Text::dialLocked, "", ""},
             Case{"first", "medallionWall", none, wallPuzzle, "puzzle"},
             Case{"first", "passage", none, "", ""},
             Case{"first", "bottomEdge", none, outside, "acropolis"},
             Case{"lit", "socket4", none, discScreen(4), "puzzle"},
             Case{"lit", "socket1", none, discScreen(1), "puzzle"},
             Case{"lit", "medallionWall", Text::noMoreUse, "", ""},
             Case{"open", "socket6", Text::noMoreUse, "", ""},
             Case{"open", "passage", none, temple2, "acropolis"},
         }) {
        TemplePlay play;
        const std::string which = state;
        if (which != "first")
            play.discsLit();
        // Both steps are needed. With the discs solved but the wall not yet moved, entering would
        // start the wall sliding and lock the room.
        if (which == "open")
            play.steps.acrTemple1DiscPuzzleSolved = play.steps.acrTemple1WallMoved = true;
        play.enter(temple1);
        ASSERT_TRUE(play.touch(touched)) << state << " " << touched;
        if (goes.empty()) {
            const auto line = play.said();
            EXPECT_EQ(line, std::string(touched) == "passage" ? "" : play.text(text))
                << state << " " << touched;
            play.wait(2000ms);
            EXPECT_EQ(play.scene(), temple1) << state << " " << touched;
            continue;
        }
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), goes) << state << " " << touched;
        EXPECT_EQ(play.game.settings.currentSceneMusicType, music) << state << " " << touched;
    }
}

TEST(AcropolisTemple1, TheSocketsLightOneByOneAfterTheWallSolveWithTheRoomLocked) {
    TemplePlay play;
    play.wallSolved();
    play.enter(temple1);
    // The step is already set here, with no disc lit yet: it marks the showing as begun, not as
    // finished.
    EXPECT_TRUE(play.steps.acrTemple1DiscPuzzleActivated);
    EXPECT_FALSE(play.hudShown());
    for (const char* area : {"bottomEdge", "passage", "medallionWall", "socket2"}) {
        play.touch(area);
        EXPECT_EQ(play.message(), "") << area;
    }
    // Entering leaves the room 600 ms on screen: the discs light at 1000, 1600 ... 4000 ms.
    EXPECT_EQ(play.timesPlayed(Sound::pinOut), 0);
    // Room time is now 1100 ms, so one disc is lit. The next waits bring it to 3500, past the
    // lights at 1600, 2200, 2800 and 3400, and to 4100, just past the sixth.
    play.wait(500ms);
    EXPECT_EQ(play.timesPlayed(Sound::pinOut), 1);
    play.wait(2400ms);
    EXPECT_EQ(play.timesPlayed(Sound::pinOut), 5);
    play.wait(600ms);
    EXPECT_EQ(play.timesPlayed(Sound::pinOut), 6);
    EXPECT_FALSE(play.hudShown());
    // The block is no part of the wall: it answers throughout.
    play.touch("blockArea");
    EXPECT_TRUE(play.played(Sound::stonePlace));
    EXPECT_EQ(play.said(), play.text(Text::stoneOutOfPlace));
    // This reaches 4400 ms. The lock was still on at 4100, so it comes off between the two, after
    // the sixth disc has begun to light.
    play.wait(300ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.game.preventPopups);
    for (int disc = 1; disc <= 6; ++disc) {
        EXPECT_EQ(play.find("socketDisc" + std::to_string(disc))->xScale, 0.18) << disc;
        EXPECT_EQ(play.alphaOf("socketDisc" + std::to_string(disc)), 1) << disc;
    }
    play.touch("socket2");
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), discScreen(2));
}

TEST(AcropolisTemple1, AGameStoppedDuringTheWallOpeningResumesWithTheWallOpenAndNoSecondShowing) {
    TemplePlay first;
    first.discsLit();
    first.steps.acrTemple1DiscPuzzleSolved = true;
    first.game.settings.puzzleAcrTemple1Disc = {90, 0, 270, 0, 180, 90};
    // This is the last save the test makes. That the second game finds the wall open shows the
    // room saved the step itself as the slide began.
    first.save();
    first.enter(temple1);  // 600 ms on screen: the wall starts to slide
    EXPECT_TRUE(first.steps.acrTemple1WallMoved);
    first.wait(100ms);
    EXPECT_TRUE(first.played(Sound::rumble1));
    EXPECT_TRUE(first.played(Sound::stoneSlide5));
    first.touch("passage");
    first.wait(5600ms);
    EXPECT_EQ(first.scene(), temple1);
    EXPECT_FALSE(first.hudShown());
    // The lock still holds 5700 ms after entering returns and is off by 5900, with the wall and
    // the stairs at rest.
    first.wait(200ms);
    EXPECT_TRUE(first.hudShown());
    EXPECT_EQ(first.find("wall")->x, 1112);
    EXPECT_EQ(first.find("stairs")->x, 909);

    TemplePlay again(first.player.folder());
    again.enter(temple1);
    EXPECT_TRUE(again.hudShown());
    EXPECT_EQ(again.alphaOf("wall"), 0);
    EXPECT_EQ(again.find("stairs")->x, 909);
    EXPECT_EQ(again.timesPlayed(Sound::rumble1), 0);
    EXPECT_EQ(again.rotationOf("socketDisc3"), 270);
}

TEST(AcropolisTempleDiscPuzzles, SevenTapsAcrossTheScreensSolveInTheScreenThatCompletesTheSet) {
    TemplePlay play;
    play.discsLit();
    play.game.slideshow = {"island_house_tower_corkboard", "island_beach_map"};
    // Disc and number of taps, seven in all; discs 2 and 4 are right from the start and get no
    // visit. Disc 3 comes last, so its third tap is the one that completes the set.
    const std::vector<std::pair<int, int>> taps{{5, 2}, {6, 1}, {1, 1}, {3, 3}};
    for (auto [disc, count] : taps) {
        play.enter(discScreen(disc));
        EXPECT_EQ(play.game.settings.currentScene, discScreen(disc));
        for (int tap = 0; tap < count; ++tap) {
            play.touch("discArea");
            // Saved as the turn begins; a tap during the turn does nothing.
            EXPECT_EQ(play.game.settings.puzzleAcrTemple1Disc[static_cast<std::size_t>(disc - 1)],
                      (TempleDiscs::targetAngles[static_cast<std::size_t>(disc - 1)] + 360 -
                       90 * (count - tap - 1)) %
                          360);
            play.wait(250ms);
            // This tap falls 250 ms into the turn. If it counted, the disc would be a quarter
            // ahead at the next check. The 300 ms after it let the turn finish, so the next tap is
            // accepted.
            play.touch("discArea");
            play.wait(300ms);
        }
        if (disc != 3) {
            EXPECT_FALSE(play.steps.acrTemple1DiscPuzzleSolved) << disc;
            play.pressKey("escape");
            play.wait(1000ms);
            EXPECT_EQ(play.scene(), temple1);
        }
    }
    EXPECT_TRUE(play.steps.acrTemple1DiscPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_EQ(play.game.slideshow, (std::vector<std::string>{"island_beach_map"}));
    EXPECT_FALSE(play.hudShown());
    play.wait(1200ms);
    EXPECT_EQ(play.scene(), temple1);
    EXPECT_TRUE(play.steps.acrTemple1WallMoved);
    play.wait(6400ms);
    EXPECT_TRUE(play.hudShown());
    play.touch("socket1");
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
}

TEST(AcropolisTempleDiscPuzzles, AFourthTapSavesNoughtNever360) {
    TemplePlay play;
    play.discsLit();
    // Disc 2 belongs at nought and starts there. Four taps take it through 90, 180 and 270 back to
    // 0; the set stays unsolved because the other discs are untouched.
    play.enter(discScreen(2));
    for (int tap = 0; tap < 4; ++tap) {
        play.touch("discArea");
        play.wait(600ms);
    }
    EXPECT_EQ(play.game.settings.puzzleAcrTemple1Disc[1], 0);
    EXPECT_EQ(play.rotationOf("disc"), 0);
    EXPECT_FALSE(play.steps.acrTemple1DiscPuzzleSolved);
}

// The angle is saved as the last turn begins: a game stopped before that turn ends comes back to
// six right discs, and the screen solves as it is shown rather than asking for another round.
TEST(AcropolisTempleDiscPuzzles, AGameStoppedDuringTheLastTurnSolvesOnComingBack) {
    TemplePlay first;
    first.discsLit();
    first.game.settings.puzzleAcrTemple1Disc = {0, 0, 270, 0, 180, 90};
    first.save();
    first.enter(discScreen(1));
    first.touch("discArea");
    // Stops inside the turn: the angle is saved already, but the solve waits for the turn to end.
    first.wait(200ms);
    EXPECT_FALSE(first.steps.acrTemple1DiscPuzzleSolved);

    TemplePlay again(first.player.folder());
    EXPECT_EQ(again.game.settings.puzzleAcrTemple1Disc, (std::vector<int>{90, 0, 270, 0, 180, 90}));
    EXPECT_FALSE(again.steps.acrTemple1DiscPuzzleSolved);
    again.enter(discScreen(1));
    EXPECT_TRUE(again.steps.acrTemple1DiscPuzzleSolved);
    EXPECT_TRUE(again.played(Sound::unlock1));
    again.wait(2000ms);
    EXPECT_EQ(again.scene(), temple1);
}

TEST(AcropolisTempleWallPuzzle, OneMedallionLeavesTheSocketOpenAndTheSecondCompletesTheMechanism) {
    TemplePlay play;
    play.carry({medallion1, medallion2, "hat"});
    play.enter(wallPuzzle);
    play.touch("socket");
    EXPECT_EQ(play.said(), play.text(Text::somethingAppearsToBeMissing));
    play.select("hat");
    play.touch("socket");
    EXPECT_TRUE(play.saysWrongItem());
    // Medallion 2 goes in first to show that the order is free. It is set at 90, the start angle,
    // and not at nought, where it would already count as right.
    play.select(medallion2);
    play.touch("socket");
    EXPECT_TRUE(play.steps.acrTemple1WallPuzzle1Medallion2Placed);
    EXPECT_FALSE(play.carries(medallion2));
    EXPECT_EQ(play.alphaOf("medallion2"), 1);
    EXPECT_EQ(play.rotationOf("medallion2"), 90);
    EXPECT_EQ(play.alphaOf("button"), 0);
    EXPECT_EQ(play.alphaOf("resetButton"), 0);
    EXPECT_TRUE(play.areaLive("socket"));
    // Another visit: the medallion stands in the wall and the other can still be set.
    play.pressKey("escape");
    play.wait(1000ms);
    play.enter(wallPuzzle);
    EXPECT_EQ(play.alphaOf("medallion2"), 1);
    play.select(medallion1);
    play.touch("socket");
    EXPECT_TRUE(play.played(Sound::pinIn));
    EXPECT_FALSE(play.areaLive("socket"));
    play.wait(300ms);
    EXPECT_EQ(play.alphaOf("button"), 1);
    EXPECT_EQ(play.alphaOf("resetButton"), 1);
    // The room's miniature shows both and the button in place of the gears.
    play.pressKey("escape");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), temple1);
    EXPECT_EQ(play.alphaOf("images/objects/obj_acr_temple_1_button_up.jpg"), 1);
    EXPECT_EQ(play.alphaOf("images/objects/obj_acr_temple_1_wall_puzzle_gears.jpg"), 0);
}

TEST(AcropolisTempleWallPuzzle, APressStopsAfterTheStepUnderWayAndTheNextStartSpinsTheOther) {
    TemplePlay play;
    play.mechanism(90, 90);
    play.enter(wallPuzzle);
    play.touch("button");  // at 0: medallion 1 steps at 0, 480, 960 and 1440 ms
    EXPECT_EQ(play.game.settings.puzzleAcrTemple1WallLastMedallionMoving, 1);
    play.wait(1000ms);
    play.touch("button");  // the stop: the flag goes off at 1600 ms, after the step begun at 1440
    play.wait(500ms);
    // The first stop has not taken effect yet, so this press must not count as a start. If it did,
    // medallion 2 would move off 90.
    play.touch("button");  // at 1500 ms the flag is still on: another stop
    play.wait(1500ms);
    // Four steps ran, at 0, 480, 960 and 1440 ms: 90 + 4 x 45 = 270. Medallion 2 has not moved.
    EXPECT_EQ(play.wallAngles(), (std::vector<double>{270, 90}));
    EXPECT_EQ(play.rotationOf("medallion1"), 270);
    play.touch("button");
    EXPECT_EQ(play.game.settings.puzzleAcrTemple1WallLastMedallionMoving, 2);
    // The angle is saved as a step ends, not as it begins, unlike the discs: 480 ms after the
    // press the first step is in and 90 has become 135.
    play.wait(480ms);
    EXPECT_EQ(play.wallAngles(), (std::vector<double>{270, 135}));
    // Leaving while it spins keeps the last finished step; nothing spins on the next visit.
    play.wait(100ms);
    play.pressKey("escape");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), temple1);
    const auto left = play.wallAngles();
    EXPECT_EQ(std::fmod(left[1], 45), 0);
    play.enter(wallPuzzle);
    play.wait(1000ms);
    EXPECT_EQ(play.wallAngles(), left);
    EXPECT_EQ(play.rotationOf("medallion2"), left[1]);
    play.touch("button");
    EXPECT_EQ(play.game.settings.puzzleAcrTemple1WallLastMedallionMoving, 1);
}

TEST(AcropolisTempleWallPuzzle, AStartWhileTheLastStepStillRunsIsIgnored) {
    TemplePlay play;
    play.mechanism(90, 90);
    play.enter(wallPuzzle);
    play.touch("button");
    play.wait(1000ms);
    play.touch("button");  // the stop; the step begun at 1440 ms runs until 1920
    play.wait(700ms);
    const int presses = play.timesPlayed(Sound::button1);
    play.touch("button");  // at 1700 ms: the flag is off, but medallion 1 is mid-step
    EXPECT_EQ(play.timesPlayed(Sound::button1), presses);
    EXPECT_EQ(play.game.settings.puzzleAcrTemple1WallLastMedallionMoving, 1);
    play.wait(300ms);
    play.touch("button");  // at 2000 ms all is at rest: medallion 2 starts
    EXPECT_EQ(play.game.settings.puzzleAcrTemple1WallLastMedallionMoving, 2);
    play.wait(2000ms);
    for (double angle : play.wallAngles()) EXPECT_EQ(std::fmod(angle, 45), 0) << angle;
}

TEST(AcropolisTempleWallPuzzle, AResetWhileSpinningLeavesBothAt90AndNothingTurning) {
    TemplePlay play;
    play.mechanism(0, 180);
    // With 1 on record as the last to move, the button starts medallion 2. At 700 ms it has made
    // one step, to 225, and is in its second when the reset comes.
    play.game.settings.puzzleAcrTemple1WallLastMedallionMoving = 1;
    play.enter(wallPuzzle);
    play.touch("button");
    play.wait(700ms);
    play.touch("resetButton");
    EXPECT_EQ(play.wallAngles(), (std::vector<double>{90, 90}));
    // A step that outlived the reset would carry medallion 2 off 90 during this wait.
    play.wait(2000ms);
    EXPECT_EQ(play.wallAngles(), (std::vector<double>{90, 90}));
    EXPECT_EQ(play.rotationOf("medallion2"), 90);
    EXPECT_EQ(play.alphaOf("button"), 1);
    // The reset puts back the angles but not the turn: the next start would be medallion 1.
    EXPECT_EQ(play.game.settings.puzzleAcrTemple1WallLastMedallionMoving, 2);
}

TEST(AcropolisTempleWallPuzzle, WithOneAtNoughtTheOtherSolvesTheMomentItArrivesAndTheSocketsLight) {
    TemplePlay play;
    play.mechanism(0, 270);
    play.game.settings.puzzleAcrTemple1WallLastMedallionMoving = 1;
    play.enter(wallPuzzle);
    play.touch("button");  // medallion 2: 315 at 480 ms, 0 at 960 ms
    // The two waits stand at 950 and 970 ms, either side of the arrival at 960. No press to stop
    // is needed; reaching nought beside medallion 1, already there, solves it.
    play.wait(950ms);
    EXPECT_FALSE(play.steps.acrTemple1WallPuzzleSolved);
    play.wait(20ms);
    EXPECT_TRUE(play.steps.acrTemple1WallPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock2));
    EXPECT_EQ(play.alphaOf("resetButton"), 0);
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    EXPECT_EQ(play.alphaOf("button"), 1);
    EXPECT_FALSE(play.hudShown());
    play.wait(1700ms);
    EXPECT_EQ(play.scene(), temple1);
    EXPECT_TRUE(play.steps.acrTemple1DiscPuzzleActivated);
    play.wait(4700ms);
    EXPECT_TRUE(play.hudShown());
    play.touch("medallionWall");
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
}

}  // namespace
}  // namespace velmoria::testing
