// The beach lab, played by touch: the side hatch fitted and opened with the wheel handle, the wall
// clue's photo taken once, the pairs door found pair by pair (also left just as the last pair is
// found) and slid aside for the brass weight, and the dial machine set to the wall's sequence by
// drags, whose lever opens the lab hall's floor door far away. The dial's rules on their own first.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/lab/beach_lab/beach_lab.hpp"
#include "game/scenes/lab/beach_lab/puzzles/dial_machine.hpp"
#include "support/dial_turn.hpp"

namespace velmoria::testing {
namespace {

using game::DialMachine;
using game::Sound;
using game::Text;

constexpr const char* centre = "scene_lab_beach_lab_center";
constexpr const char* wallClue = "scene_lab_beach_lab_center_wall_clue";
constexpr const char* left = "scene_lab_beach_lab_left";
constexpr const char* doorPuzzle = "scene_lab_beach_lab_left_door_puzzle";
constexpr const char* right = "scene_lab_beach_lab_right";
constexpr const char* machine = "scene_lab_beach_lab_right_machine_puzzle";
constexpr const char* photo = "lab_beach_lab_center_wall";
constexpr engine::Point dialCentre{512, 384};
constexpr double fingerRadius = 120;

class BeachLabPlay : public HousePlay {
public:
    BeachLabPlay() : HousePlay(withStandIns({"scene_lab_beach", "scene_lab_hall"}, StandIn::always)) {
        steps.labBeachLabCenterFastTravelClosed = true;
    }
    bool hasPhoto() const {
        return std::find(game.slideshow.begin(), game.slideshow.end(), photo) != game.slideshow.end();
    }
    std::vector<int>& found() { return game.settings.puzzleLabBeachLabLeftDoor; }
    std::vector<int>& entered() { return game.settings.puzzleLabBeachLabRightMachineSequence; }
    double rotation() const { return game.settings.puzzleLabBeachLabRightMachineRotation; }
    // The soundtrack that Continue would start here.
    std::string savedMusic() const { return game.settings.currentSceneMusicType; }
    double markerDistance() const { return -find("marker")->y; }

    // The two tiles of each face in turn, each reveal let finish.
    void findPair(int face) {
        const auto board = game::beach_lab::doorBoard();
        for (int tile = 1; tile <= board.tileCount(); ++tile)
            if (board.faceOn(tile) == face) {
                touch("tile" + std::to_string(tile));
                wait(700ms);
            }
    }

    // A drag that turns the dial by `swept` degrees, the finger held still until the marker has
    // settled, then lifted (or lifted at once, while the marker still moves).
    enum class Release { settled, atOnce };
    void turnBy(double swept, Release release = Release::settled) {
        const auto finger = turnDial(player, dialCentre, fingerRadius, -90, swept, Lift::heldDown);
        if (release == Release::settled)
            wait(350ms);
        player.engine().touch(
            {finger, engine::TouchPhase::ended, onCircle(dialCentre, fingerRadius, -90 + swept)});
        wait(350ms);
    }
    void tapDial() { touchAt(dialCentre.x + fingerRadius, dialCentre.y); }
    // Turns the dial from where it stands to the mark of `number` and lets go there.
    void enterNumber(int number) {
        const double target = 30.0 * (number % 12);
        double swept = target - rotation();
        if (swept > 180)
            swept -= 360;
        if (swept < -180)
            swept += 360;
        // Leaving the mark it stands at first, so that the marker drops in.
        if (std::abs(swept) < 12) {
            turnBy(20);
            swept -= 20;
        }
        turnBy(swept);
    }
};

// --- The rules ---

TEST(BeachLabDialMachine, MarksAreTwelveWindowsOfSixDegreesEitherSideAndTheLastFiveNumbersCount) {
    struct Case {
        double rotation;
        std::optional<int> number;
    };
    for (auto [rotation, number] : {Case{0, 12}, Case{-6, 12}, Case{6, 12}, Case{6.5, {}}, Case{24, 1},
                                    Case{96, 3}, Case{97, {}}, Case{300, 10}, Case{354, 12}, Case{366, 12},
                                    Case{367, {}}, Case{-7, {}}, Case{390, {}}, Case{15, {}}})
        EXPECT_EQ(DialMachine::numberAt(rotation), number) << rotation;

    std::vector<int> sequence{1, 3, 6, 10, 7};
    EXPECT_FALSE(DialMachine::opens(sequence));
    DialMachine::enter(sequence, 12);
    EXPECT_EQ(sequence, (std::vector<int>{3, 6, 10, 7, 12}));
    EXPECT_TRUE(DialMachine::opens(sequence));
    EXPECT_FALSE(DialMachine::opens(std::vector<int>{3, 6, 10, 7}));
}

TEST(BeachLabDoorBoard, EachOfTheTenFacesLiesOnTwoTilesOfTheFiveByFourGrid) {
    const auto board = game::beach_lab::doorBoard();
    EXPECT_EQ(board.tileCount(), 20);
    for (int face = 1; face <= board.faceCount(); ++face)
        EXPECT_EQ(std::count(board.faces.begin(), board.faces.end(), face), 2) << face;
    EXPECT_EQ(board.centre(1), (engine::Point{312, 223}));
    EXPECT_EQ(board.centre(20), (engine::Point{712, 523}));
}

// --- The centre ---

TEST(BeachLabCenter, TheSideHatchTakesTheWheelHandleWithOneTouchAndOpensWithTheNext) {
    BeachLabPlay play;
    VELMORIA_NEEDS_ART(play, centre);
    play.carry({"metal_wheel_handle", "crowbar"});
    play.enter(centre);
    ASSERT_TRUE(play.touch("wayLeft"));  // shut: swallowed
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), centre);

    ASSERT_TRUE(play.touch("sideHatch"));
    EXPECT_EQ(play.said(), play.text(Text::hatchMissingHandle));
    ASSERT_TRUE(play.select("crowbar"));
    play.touch("sideHatch");
    EXPECT_TRUE(play.saysWrongItem());
    ASSERT_TRUE(play.select("metal_wheel_handle"));
    play.touch("sideHatch");
    EXPECT_TRUE(play.steps.labBeachLabCenterHandlePlaced);
    EXPECT_FALSE(play.holds("metal_wheel_handle"));
    EXPECT_TRUE(play.played(Sound::placeObject3));
    EXPECT_FALSE(play.steps.labBeachLabCenterHatchOpen);

    // Restored as left; the next touch turns the wheel, whatever is in hand.
    play.enter(centre);
    EXPECT_EQ(play.alphaOf("images/objects/obj_lab_beach_lab_center_handle.jpg"), 1);
    ASSERT_TRUE(play.select("crowbar"));
    play.touch("sideHatch");
    EXPECT_TRUE(play.steps.labBeachLabCenterHatchOpen);
    EXPECT_TRUE(play.played(Sound::metalGateOpening));
    EXPECT_FALSE(play.areaLive("sideHatch"));
    play.wait(700ms);
    EXPECT_EQ(play.alphaOf("images/objects/obj_lab_beach_lab_center_hatch_open.jpg"), 1);
    play.touch("wayLeft");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), left);
}

TEST(BeachLabCenter, TheWaysOutAndTheWallCluesPhotoTakenOnTheFirstLookOnly) {
    struct Way {
        const char* area;
        const char* to;
    };
    for (auto [area, to] :
         {Way{"wayUp", "scene_lab_beach"}, Way{"rightEdge", right}, Way{"wallClue", wallClue}}) {
        BeachLabPlay play;
        VELMORIA_NEEDS_ART(play, centre);
        play.enter(centre);
        EXPECT_EQ(play.game.settings.currentScene, centre);
        ASSERT_TRUE(play.touch(area)) << area;
        play.wait(1500ms);
        EXPECT_EQ(play.scene(), to) << area;
    }

    BeachLabPlay play;
    play.enter(centre);
    play.touch("wayUp");
    EXPECT_EQ(play.timesPlayed(Sound::footstepsWood3), 1);
    play.enter(centre);
    play.touch("wallClue");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), wallClue);
    EXPECT_TRUE(play.steps.labBeachLabCenterWallClueFound);
    play.wait(7000ms);  // the camera's animation, which holds touches back while it plays
    EXPECT_TRUE(play.hasPhoto());
    play.touch("backButton");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), centre);

    play.game.core.removeCameraPhoto(photo);  // as the solved machine takes it back
    play.enter(wallClue);
    play.wait(3000ms);
    EXPECT_FALSE(play.hasPhoto()) << "later looks show the wall only";
}

// --- The left room and its pairs door ---

TEST(BeachLabLeftDoorPuzzle, PairsStayFoundMissesTurnBackAndTheLastPairSlidesTheDoorOpen) {
    BeachLabPlay play;
    VELMORIA_NEEDS_ART(play, doorPuzzle);
    play.enter(left);
    ASSERT_TRUE(play.touch("doorPuzzle"));
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), doorPuzzle);
    EXPECT_EQ(play.savedMusic(), "puzzle");

    // Tiles 1 and 2 differ: both show, then turn back, and the grid takes no touch until then.
    play.touch("tile1");
    play.wait(700ms);
    play.touch("tile1");  // the open tile again: nothing
    EXPECT_EQ(play.timesPlayed(Sound::tileChange), 1);
    play.touch("tile2");
    play.wait(1000ms);
    play.touch("tile3");
    EXPECT_EQ(play.timesPlayed(Sound::tileChange), 2);
    play.wait(1100ms);
    EXPECT_EQ(play.timesPlayed(Sound::tileChange), 3);
    EXPECT_EQ(play.alphaOf("face1"), 0);
    EXPECT_EQ(play.alphaOf("face2"), 0);

    // A pair is saved at once and shows here and small on the door; a half-turned pair is not.
    play.findPair(1);
    EXPECT_EQ(play.found()[0], 1);
    play.touch("tile3");
    play.wait(700ms);
    play.touch("backButton");
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), left);
    EXPECT_EQ(play.savedMusic(), "lab");
    EXPECT_EQ(play.alphaOf("images/puzzles/lab_beach_lab_left_door/1.jpg"), 1);
    EXPECT_EQ(play.alphaOf("images/puzzles/lab_beach_lab_left_door/4.jpg"), 0);
    play.touch("doorPuzzle");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), doorPuzzle);
    EXPECT_EQ(play.alphaOf("face1"), 1);
    EXPECT_EQ(play.alphaOf("face4"), 0);
    const int sounds = play.timesPlayed(Sound::tileChange);
    play.touch("tile20");  // of the found pair
    EXPECT_EQ(play.timesPlayed(Sound::tileChange), sounds);

    for (int face = 2; face <= 10; ++face) play.findPair(face);
    EXPECT_FALSE(play.steps.labBeachLabLeftDoorPuzzleSolved);  // the faces stay up a moment first
    play.wait(150ms);
    EXPECT_TRUE(play.steps.labBeachLabLeftDoorPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock2));
    EXPECT_FALSE(play.hudShown());
    play.pressKey("escape");  // the keys no longer leave
    play.wait(900ms);
    EXPECT_EQ(play.scene(), doorPuzzle);
    play.wait(600ms);
    ASSERT_EQ(play.scene(), left);
    EXPECT_FALSE(play.game.preventPopups);

    // The door slides aside over a live room, and the weight can be taken while it moves.
    EXPECT_TRUE(play.steps.labBeachLabLeftDoorOpen);
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.areaLive("doorPuzzle"));
    EXPECT_EQ(play.find("door")->x, 0);
    play.wait(800ms);
    EXPECT_TRUE(play.played(Sound::slideObject1));
    ASSERT_TRUE(play.touch("large_brass_weight"));
    EXPECT_EQ(play.said(), play.text(Text::takeLargeBrassWeight));
    EXPECT_TRUE(play.steps.itemLargeBrassWeightTaken);
    EXPECT_EQ(play.game.items.back(), "large_brass_weight");
    play.wait(1000ms);
    EXPECT_DOUBLE_EQ(play.find("door")->x, 150);

    play.enter(left);
    EXPECT_DOUBLE_EQ(play.find("door")->x, 150);
    EXPECT_EQ(play.alphaOf("large_brass_weight"), 0);
    EXPECT_EQ(play.timesPlayed(Sound::slideObject1), 1);
}

// Leaving as the last pair was found used to leave every pair found and the door locked for good:
// back at the door, the puzzle solves as it is shown.
TEST(BeachLabLeftDoorPuzzle, LeavingJustAsTheLastPairIsFoundStillOpensTheDoor) {
    for (const char* way : {"back", "restart"}) {
        BeachLabPlay play;
        VELMORIA_NEEDS_ART(play, doorPuzzle);
        play.found() = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
        play.enter(doorPuzzle);
        play.touch("tile14");
        play.wait(700ms);
        play.touch("tile19");
        play.wait(100ms);
        if (std::string(way) == "back")
            play.touch("backButton");
        else
            play.enter(left);
        play.wait(1000ms);
        ASSERT_EQ(play.scene(), left) << way;
        EXPECT_EQ(play.found()[8], 1) << way;
        EXPECT_FALSE(play.steps.labBeachLabLeftDoorPuzzleSolved) << way;

        play.touch("doorPuzzle");
        play.wait(1000ms);
        EXPECT_TRUE(play.steps.labBeachLabLeftDoorPuzzleSolved) << way;
        play.wait(1500ms);
        EXPECT_EQ(play.scene(), left) << way;
        play.wait(1700ms);
        EXPECT_TRUE(play.steps.labBeachLabLeftDoorOpen) << way;
        EXPECT_DOUBLE_EQ(play.find("door")->x, 150) << way;
    }
}

// --- The right room and its dial machine ---

TEST(BeachLabRightMachinePuzzle, ANumberGoesInOnlyWhenTheDialIsLetGoAtAMarkWithTheMarkerSettledIn) {
    BeachLabPlay play;
    VELMORIA_NEEDS_ART(play, machine);
    play.enter(machine);
    EXPECT_EQ(play.markerDistance(), 121);
    EXPECT_TRUE(play.entered().empty());

    play.turnBy(4);  // within the mark at the top: the marker never went in
    EXPECT_TRUE(play.entered().empty());
    EXPECT_EQ(play.markerDistance(), 121);
    EXPECT_FALSE(play.played(Sound::pinIn));

    play.turnBy(41);  // let go between marks, at 45
    EXPECT_TRUE(play.entered().empty());
    EXPECT_EQ(play.markerDistance(), 100);
    EXPECT_TRUE(play.played(Sound::pinIn));
    play.turnBy(50.9);  // 95.9: the mark of 3
    EXPECT_EQ(play.entered(), (std::vector<int>{3}));
    EXPECT_EQ(play.markerDistance(), 121);
    EXPECT_TRUE(play.played(Sound::pinOut));

    // Let go at a mark while the marker still drops in: nothing; a plain tap there then enters it.
    play.turnBy(90, BeachLabPlay::Release::atOnce);
    EXPECT_NEAR(play.rotation(), 185.9, 1e-6);
    EXPECT_EQ(play.entered(), (std::vector<int>{3}));
    play.tapDial();
    play.wait(350ms);
    EXPECT_EQ(play.entered(), (std::vector<int>{3, 6}));

    play.turnBy(-88.9);  // 97: just past the mark of 3
    EXPECT_EQ(play.entered(), (std::vector<int>{3, 6}));
    EXPECT_EQ(play.markerDistance(), 100);

    // Kept as let go, not snapped; brought within one turn.
    play.enter(machine);
    EXPECT_NEAR(play.rotation(), 97, 1e-6);
    EXPECT_NEAR(play.find("dial")->rotation, 97, 1e-6);
    EXPECT_EQ(play.markerDistance(), 100);
}

TEST(BeachLabRightMachinePuzzle, DragsPastAWholeTurnEitherWayAreBroughtWithinOneTurn) {
    struct Case {
        double swept;
        double stored;
        int number;
    };
    for (auto [swept, stored, number] : {Case{390, 30, 1}, Case{-28, 332, 11}}) {
        BeachLabPlay play;
        VELMORIA_NEEDS_ART(play, machine);
        play.enter(machine);
        play.turnBy(swept);
        EXPECT_NEAR(play.rotation(), stored, 1e-6) << swept;
        EXPECT_EQ(play.entered(), (std::vector<int>{number})) << swept;
    }

    // A finger crossing the line left of the centre turns the dial by what it swept, not by a
    // turn more: the dial stays at its mark, the marker out, and letting go enters nothing.
    BeachLabPlay play;
    VELMORIA_NEEDS_ART(play, machine);
    play.enter(machine);
    const auto finger = turnDial(play.player, dialCentre, fingerRadius, 178, 4, Lift::heldDown);
    play.wait(350ms);
    play.player.engine().touch({finger, engine::TouchPhase::ended, onCircle(dialCentre, fingerRadius, 182)});
    play.wait(350ms);
    EXPECT_NEAR(play.rotation(), 4, 1e-6);
    EXPECT_FALSE(play.played(Sound::pinIn));
    EXPECT_EQ(play.markerDistance(), 121);
    EXPECT_TRUE(play.entered().empty());
}

TEST(BeachLabRightMachinePuzzle, TheWallsSequenceOpensTheMachineAndItsLeverOpensTheHallsFloorDoor) {
    BeachLabPlay play;
    VELMORIA_NEEDS_ART(play, right);
    play.game.slideshow.emplace_back(photo);  // taken at the wall
    play.enter(right);
    ASSERT_TRUE(play.touch("handleArea"));  // the door is shut: nothing
    EXPECT_EQ(play.message(), "");
    ASSERT_TRUE(play.touch("dialArea"));
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), machine);

    // A wrong number only pushes the oldest out.
    for (int number : {1, 3, 6, 10, 7}) play.enterNumber(number);
    EXPECT_EQ(play.entered(), (std::vector<int>{1, 3, 6, 10, 7}));
    EXPECT_FALSE(play.steps.labBeachLabRightMachinePuzzleSolved);
    play.enterNumber(12);
    EXPECT_TRUE(play.steps.labBeachLabRightMachinePuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_FALSE(play.hasPhoto());
    EXPECT_FALSE(play.hudShown());
    play.wait(1200ms);
    ASSERT_EQ(play.scene(), right);
    EXPECT_EQ(play.savedMusic(), "lab");

    // The machine's door slides aside before the room takes touches again.
    EXPECT_TRUE(play.steps.labBeachLabRightMachineDoorOpen);
    EXPECT_FALSE(play.areaLive("handleArea"));
    EXPECT_FALSE(play.hudShown());
    play.wait(2400ms);
    EXPECT_DOUBLE_EQ(play.find("machineDoor")->x, 594);
    EXPECT_TRUE(play.played(Sound::slideObject1));
    play.wait(1000ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("handleArea"));
    play.touch("dialArea");
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
    EXPECT_NEAR(play.find("miniature")->rotation, 360, 1e-6);  // the angle it was let go at

    play.touch("handleArea");
    EXPECT_TRUE(play.steps.labBeachLabRightLeverMoved);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("wayBack"));
    play.wait(900ms);
    EXPECT_DOUBLE_EQ(play.find("handle")->x, 456);
    EXPECT_TRUE(play.played(Sound::tone2));
    play.wait(1200ms);
    EXPECT_EQ(play.scene(), "scene_lab_hall");
    EXPECT_TRUE(play.game.preventPopups);

    play.enter(right);
    EXPECT_DOUBLE_EQ(play.find("handle")->x, 456);
    EXPECT_DOUBLE_EQ(play.find("machineDoor")->x, 594);
    play.touch("handleArea");
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
}

TEST(BeachLabRightMachinePuzzle, ASequenceSavedWithoutItsSolveOpensTheMachineOnTheNextLook) {
    BeachLabPlay play;
    VELMORIA_NEEDS_ART(play, machine);
    play.entered() = {3, 6, 10, 7, 12};
    play.enter(machine);
    play.wait(100ms);
    EXPECT_TRUE(play.steps.labBeachLabRightMachinePuzzleSolved);
    play.wait(1200ms);
    EXPECT_EQ(play.scene(), right);
}

}  // namespace
}  // namespace velmoria::testing
