// The lobby top played by touch: the aluminium star set into the wall, the hand dragged round to
// light the lamps (the windows' edges, angles past a turn, any order), the floor door that opens at
// the next showing, the four sliders pulled to the tablet's detents, and the hatch seen opening in
// the lobby right before the player is brought back.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "game/house/house_play.hpp"
#include "game/scenes/lab/lobby_top/puzzles/lobby_top_rules.hpp"
#include "support/dial_turn.hpp"

namespace velmoria::testing {
namespace {

using game::FloorSliders;
using game::Sound;
using game::StarLamps;
using game::Text;

constexpr const char* lobbyTop = "scene_lab_lobby_top";
constexpr const char* wall = "scene_lab_lobby_top_wall_puzzle";
constexpr const char* floorPuzzle = "scene_lab_lobby_top_floor_puzzle";
constexpr const char* lobbyRight = "scene_lab_lobby_right";
constexpr engine::Point mechanism{512, 384};
// Where the finger takes the hand: on its knurled body, which at 0 degrees lies up left.
constexpr double gripRadius = 242;
constexpr double gripAtRest = 222.6;

TEST(LabLobbyTopRules, EveryFingerHeightInReachPicksOneDetentAndTheBandsMeetWithoutGaps) {
    struct Case {
        double fingerY;
        std::optional<double> detent;
    };
    for (auto [fingerY, detent] :
         {Case{243.9, std::nullopt}, Case{244, 244}, Case{279, 244}, Case{279.5, 244}, Case{280, 314},
          Case{349.5, 314}, Case{350, 384}, Case{419.9, 384}, Case{420, 453}, Case{488.5, 453},
          Case{489, 523}, Case{563, 523}, Case{563.1, std::nullopt}})
        EXPECT_EQ(FloorSliders::detentFor(fingerY), detent) << fingerY;
    EXPECT_TRUE(FloorSliders::isSolved(std::vector<double>{453, 314, 453, 523}));
    EXPECT_FALSE(FloorSliders::isSolved(std::vector<double>{453, 314, 453, 453}));
    EXPECT_FALSE(FloorSliders::isSolved(std::vector<double>{453, 314, 453}));
}

TEST(LabLobbyTopRules, EachLampsWindowIncludesItsEnds) {
    struct Case {
        double angle;
        std::optional<int> lamp;
    };
    for (auto [angle, lamp] : {Case{0, std::nullopt}, Case{85.9, std::nullopt}, Case{86, 2}, Case{93, 2},
                               Case{93.5, std::nullopt}, Case{176, std::nullopt}, Case{177, 3}, Case{183, 3},
                               Case{266, std::nullopt}, Case{267, 4}, Case{273, 4}, Case{274, std::nullopt}})
        EXPECT_EQ(StarLamps::lampAt(angle), lamp) << angle;
}

class LobbyTopPlay : public HousePlay {
public:
    LobbyTopPlay() { steps.labLobbyCenterFastTravelClosed = true; }
    // The hand dragged by its grip from where it stands through the sweep, and let go.
    void turnHand(double swept) {
        const double from = gripAtRest + game.settings.puzzleLabLobbyTopWall;
        turnDial(player, mechanism, gripRadius, from, swept);
        wait(100ms);
    }
    // The same, swept from where the hand stands to `angle` (which may lie beyond a turn).
    void turnHandTo(double angle) { turnHand(angle - game.settings.puzzleLabLobbyTopWall); }
    void placeStar() {
        carry({"aluminum_star"});
        ASSERT_TRUE(select("aluminum_star"));
        touchAt(mechanism.x, mechanism.y);
        wait(3000ms);
    }
    // A handle pulled from where it stands through the heights, and let go.
    void pullHandle(int slider, std::initializer_list<double> heights) {
        const auto index = static_cast<std::size_t>(slider - 1);
        const double x = FloorSliders::across[index];
        const engine::TouchId touch = 7;
        player.engine().touch(
            {touch, engine::TouchPhase::began, {x, game.settings.puzzleLabLobbyTopFloor[index]}});
        double last = game.settings.puzzleLabLobbyTopFloor[index];
        for (double height : heights) {
            player.engine().touch({touch, engine::TouchPhase::moved, {x, height}});
            wait(60ms);
            last = height;
        }
        player.engine().touch({touch, engine::TouchPhase::ended, {x, last}});
        wait(100ms);
    }
    bool saidNoMoreUse() { return said() == text(Text::noMoreUse); }
};

TEST(LabLobbyTopWall, BeforeTheStarTheMechanismAsksForSomethingAndTheHandDoesNotTurn) {
    LobbyTopPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    play.enter(wall);
    play.touchAt(mechanism.x, mechanism.y);
    EXPECT_EQ(play.said(), play.text(Text::somethingMissingMechanism));
    play.carry({"crowbar"});
    ASSERT_TRUE(play.select("crowbar"));
    play.touchAt(mechanism.x, mechanism.y);
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_TRUE(play.holds("crowbar"));
    play.turnHand(90);
    EXPECT_EQ(play.game.settings.puzzleLabLobbyTopWall, 0);
    EXPECT_FALSE(play.steps.labLobbyTopLight2);
    // Turning straight back, the player still reads what the mechanism said over the lobby top,
    // until its time is up.
    play.touchAt(mechanism.x, mechanism.y);
    const std::string line = play.said();
    ASSERT_FALSE(line.empty());
    play.pressKey("back");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), lobbyTop);
    EXPECT_EQ(play.message(), line);
    play.wait(4000ms);
    EXPECT_EQ(play.message(), "");
}

TEST(LabLobbyTopWall, TheStarLightsTheFirstLampAndBringsOutTheHandPointingBetweenLamps) {
    LobbyTopPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    play.enter(wall);
    play.carry({"aluminum_star"});
    ASSERT_TRUE(play.select("aluminum_star"));
    play.touchAt(mechanism.x, mechanism.y);
    EXPECT_TRUE(play.steps.labLobbyTopStarPlaced);
    EXPECT_TRUE(play.steps.labLobbyTopLight1);
    EXPECT_FALSE(play.holds("aluminum_star"));
    EXPECT_FALSE(play.hudShown());
    play.turnHand(45);  // the hand is not out yet
    EXPECT_FALSE(play.steps.labLobbyTopLight2);
    play.wait(2800ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.alphaOf("hand"), 1);
    EXPECT_EQ(play.find("hand")->x, mechanism.x);
    EXPECT_TRUE(play.played(Sound::tone2));
    EXPECT_TRUE(play.areaLive("handGrip"));
    // It points right, at no lamp: saved so, and its grip turned with it.
    EXPECT_DOUBLE_EQ(play.find("hand")->rotation, 135);
    EXPECT_DOUBLE_EQ(play.find("handGrip")->rotation, 135);
    EXPECT_DOUBLE_EQ(play.game.settings.puzzleLabLobbyTopWall, 135);
    EXPECT_FALSE(StarLamps::lampAt(135));
    // Seen again, it stands where it came out, and a drag from its grip turns it.
    play.enter(wall);
    EXPECT_DOUBLE_EQ(play.find("hand")->rotation, 135);
    play.turnHandTo(90);
    EXPECT_TRUE(play.steps.labLobbyTopLight2);
}

TEST(LabLobbyTopWall, ADragLightsTheLampWhoseWindowHoldsTheAngleItEndsAt) {
    struct Case {
        double endsAt;
        double stored;
        bool game::Steps::*lit;  // nullptr: none
    };
    for (auto [endsAt, stored, lit] :
         {Case{92.99, 92.99, &game::Steps::labLobbyTopLight2}, Case{94, 94, nullptr}, Case{85, 85, nullptr},
          Case{86.01, 86.01, &game::Steps::labLobbyTopLight2}, Case{450, 90, &game::Steps::labLobbyTopLight2},
          Case{-90, 270, &game::Steps::labLobbyTopLight4}, Case{180, 180, &game::Steps::labLobbyTopLight3}}) {
        LobbyTopPlay play;
        VELMORIA_NEEDS_ART(play, wall);
        play.enter(wall);
        play.placeStar();
        play.turnHandTo(endsAt);
        EXPECT_NEAR(play.game.settings.puzzleLabLobbyTopWall, stored, 0.01) << endsAt;
        for (bool game::Steps::*lamp : {&game::Steps::labLobbyTopLight2, &game::Steps::labLobbyTopLight3,
                                        &game::Steps::labLobbyTopLight4})
            EXPECT_EQ(play.steps.*lamp, lamp == lit) << endsAt;
    }
}

TEST(LabLobbyTopWall, LampsLitInAnyOrderSolveAtTheThirdAndTheFloorDoorOpensAtTheNextShowing) {
    LobbyTopPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    VELMORIA_NEEDS_ART(play, lobbyTop);
    play.enter(wall);
    play.placeStar();
    play.turnHandTo(270);  // lamp 4
    play.turnHandTo(90);   // back to lamp 2
    EXPECT_TRUE(play.steps.labLobbyTopLight4 && play.steps.labLobbyTopLight2);
    play.turnHand(-3);  // inside lamp 2's window again: only the angle is kept
    EXPECT_NEAR(play.game.settings.puzzleLabLobbyTopWall, 87, 0.01);
    EXPECT_FALSE(play.steps.labLobbyTopWallPuzzleSolved);
    play.turnHandTo(180);
    EXPECT_TRUE(play.steps.labLobbyTopWallPuzzleSolved);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.steps.labLobbyTopFloorDoorOpen);
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), lobbyTop);
    EXPECT_TRUE(play.steps.labLobbyTopFloorDoorOpen) << "saved before the door moves";
    EXPECT_TRUE(play.played(Sound::woodSlide1));
    EXPECT_TRUE(play.hudShown());
    // The floor answers while the door is still sliding away.
    play.wait(700ms);
    ASSERT_LT(play.find("floorDoor")->y, 670);
    ASSERT_TRUE(play.touch("floor"));
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), floorPuzzle);
    // Back on the wall: the hand and every lamp as they were left.
    play.game.settings.puzzleLabLobbyTopWall = 180;
    play.enter(lobbyTop);
    ASSERT_TRUE(play.touch("wall"));
    EXPECT_TRUE(play.saidNoMoreUse());
}

TEST(LabLobbyTopWall, ReenteringShowsTheHandAtItsAngleAndTheLitLamps) {
    LobbyTopPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    play.steps.labLobbyTopStarPlaced = play.steps.labLobbyTopLight1 = play.steps.labLobbyTopLight3 = true;
    play.game.settings.puzzleLabLobbyTopWall = 181.5;
    play.enter(wall);
    EXPECT_DOUBLE_EQ(play.find("hand")->rotation, 181.5);
    EXPECT_EQ(play.alphaOf("hand"), 1);
    EXPECT_FALSE(play.areaLive("starArea"));
    play.turnHand(-91.5);
    EXPECT_TRUE(play.steps.labLobbyTopLight2);
    EXPECT_FALSE(play.steps.labLobbyTopWallPuzzleSolved);
}

TEST(LabLobbyTop, TheFloorTakesNoTouchUntilItsDoorIsOpenAndTheWallOpensItsPuzzle) {
    LobbyTopPlay play;
    VELMORIA_NEEDS_ART(play, lobbyTop);
    play.enter(lobbyTop);
    EXPECT_EQ(play.game.settings.currentScene, lobbyTop);
    EXPECT_FALSE(play.areaLive("floor"));
    EXPECT_EQ(play.alphaOf("floorDoor"), 1);
    ASSERT_TRUE(play.touch("wall"));
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), wall);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "puzzle");
    play.pressKey("back");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), lobbyTop);
    ASSERT_TRUE(play.touch("rightEdge"));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), lobbyRight);
}

TEST(LabLobbyTopFloor, HandlesJumpToTheFingersBandAndATapStoresNothing) {
    LobbyTopPlay play;
    VELMORIA_NEEDS_ART(play, floorPuzzle);
    play.steps.labLobbyTopFloorDoorOpen = true;
    play.enter(floorPuzzle);
    for (int slider = 1; slider <= 4; ++slider)
        EXPECT_EQ(play.find("handle" + std::to_string(slider))->y, 384) << "a new game starts in the middle";
    // A plain tap: no height, no sound.
    play.pullHandle(1, {});
    EXPECT_FALSE(play.played(Sound::placeObject4));
    // From the middle straight to the fourth band; out of reach below keeps the last detent.
    play.pullHandle(1, {430, 600, 700});
    EXPECT_EQ(play.game.settings.puzzleLabLobbyTopFloor[0], 453);
    EXPECT_EQ(play.find("handle1")->y, 453);
    EXPECT_EQ(play.timesPlayed(Sound::placeObject4), 1);
    // Back to the height it already had still clicks and saves.
    play.pullHandle(1, {450});
    EXPECT_EQ(play.timesPlayed(Sound::placeObject4), 2);
    EXPECT_EQ(play.game.settings.puzzleLabLobbyTopFloor[0], 453);
    // The room's miniature shows the sliders as they were left.
    play.enter(lobbyTop);
    auto* miniature = static_cast<engine::Group*>(play.find("miniature"));
    ASSERT_NE(miniature, nullptr);
    for (int slider = 1; slider <= 4; ++slider) {
        auto* handle =
            miniature->find("images/puzzles/lab_lobby_top_floor/handle_" + std::to_string(slider) + ".png");
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(handle->y, slider == 1 ? 453 : 384) << slider;
    }
}

TEST(LabLobbyTopFloor, TheTabletsDetentsOpenTheLobbyRightsHatchAndThePlayerIsBroughtBack) {
    LobbyTopPlay play;
    VELMORIA_NEEDS_ART(play, floorPuzzle);
    VELMORIA_NEEDS_ART(play, lobbyTop);
    play.steps.labLobbyTopStarPlaced = play.steps.labLobbyTopWallPuzzleSolved = true;
    play.steps.labLobbyTopFloorDoorOpen = true;
    play.carry({"clue_lab_lobby_top_floor_tablet"});
    play.enter(lobbyTop);
    ASSERT_TRUE(play.touch("floor"));
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), floorPuzzle);
    play.pullHandle(1, {460});
    play.pullHandle(2, {300});
    play.pullHandle(3, {440});
    EXPECT_FALSE(play.steps.labLobbyTopFloorPuzzleSolved);
    play.pullHandle(4, {520});
    EXPECT_TRUE(play.steps.labLobbyTopFloorPuzzleSolved);
    EXPECT_FALSE(play.holds("clue_lab_lobby_top_floor_tablet")) << "gone though never looked at";
    EXPECT_FALSE(play.hudShown());
    play.wait(900ms);
    ASSERT_EQ(play.scene(), lobbyRight);
    EXPECT_TRUE(play.steps.labLobbyRightHatchOpen);
    play.wait(4500ms);
    ASSERT_EQ(play.scene(), lobbyTop);
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(800ms);
    ASSERT_TRUE(play.touch("floor"));
    EXPECT_TRUE(play.saidNoMoreUse());
}

}  // namespace
}  // namespace velmoria::testing
