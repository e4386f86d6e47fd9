// Lab room right, its balcony machine and the machine room below, played by touch: the ways
// between the rooms; the machine's rules; both lamps lit by turning dials and dragging connectors,
// with nothing else moving or leaving while a lamp lights; the reset in mid-move; the solve that
// wakes the machine below once; its gear broken, replaced with the island's gear, and the final
// pull that raises the beach's platform, also resumed after a stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "game/forms/drag_snap.hpp"
#include "game/house/house_play.hpp"
#include "game/scenes/lab/room_right/puzzles/balcony_machine.hpp"

namespace velmoria::testing {
namespace {

using game::BalconyMachine;
using game::Sound;
using game::Text;
using Lamp = BalconyMachine::Lamp;

constexpr const char* roomRight = "scene_lab_room_right";
constexpr const char* balcony = "scene_lab_room_right_balcony";
constexpr const char* puzzle = "scene_lab_room_right_balcony_machine_puzzle";
constexpr const char* bottom = "scene_lab_room_right_bottom";
constexpr const char* hall = "scene_lab_hall";
constexpr const char* beach = "scene_lab_beach";
constexpr const char* parchment = "clue_lab_room_right_balcony_machine_parchment";

// --- The rules ---

TEST(BalconyMachine, DialsTurnByQuartersBackToZeroUnlessAFilledJointHoldsThem) {
    auto machine = BalconyMachine::start();
    for (int expected : {90, 180, 270, 0}) {
        ASSERT_TRUE(machine.turnDial(1));
        EXPECT_EQ(machine.turn(1), expected);
    }
    // Dials 1 and 4 face joint 1-4; an upright laid there holds both, and no other dial.
    machine.turnDial(1);
    machine.turnDial(1);
    // Two quarters have turned dial 1 down to 180, and dial 4 already points up at 0, so both
    // notches meet at the joint between them. The connector is placed only after it is admitted,
    // which is the order to keep.
    ASSERT_TRUE(machine.admits(3, {342, 384}));
    machine.place(3, {342, 384});
    for (int dial = 1; dial <= 6; ++dial) EXPECT_EQ(machine.isDialHeld(dial), dial == 1 || dial == 4) << dial;
    // A held dial reports false and keeps its turn, so a caller can tell a refusal from a quarter
    // made.
    EXPECT_FALSE(machine.turnDial(4));
    EXPECT_EQ(machine.turn(4), 0);
}

// Three things must agree: the point is free, the connector's shape suits the joint, and both
// dials point at it. Connector 1 is the plus, 2 a bar, 3 and 6 uprights. Joint 1-2 lies in a row
// at {427, 298}, joint 1-4 in a column at {342, 384}.
TEST(BalconyMachine, AJointTakesOnlyAFreeConnectorOfItsShapeWithBothNotchesTowardsIt) {
    struct Case {
        const char* what;
        std::vector<int> turns;
        int connector;
        engine::Point point;
        bool admitted;
    };
    const std::vector<Case> cases{
        {"a bar between dials turned to it", {90, 270, 0, 0, 0, 0}, 2, {427, 298}, true},
        {"a plus fits a row joint", {90, 270, 0, 0, 0, 0}, 1, {427, 298}, true},
        {"an upright does not fit a row joint", {90, 270, 0, 0, 0, 0}, 3, {427, 298}, false},
        {"one dial turned away", {90, 90, 0, 0, 0, 0}, 2, {427, 298}, false},
        {"a bar does not fit a column joint", {180, 0, 0, 0, 0, 0}, 2, {342, 384}, false},
        {"an upright in a column joint", {180, 0, 0, 0, 0, 0}, 6, {342, 384}, true},
        {"a parking spot another rests on", {0, 0, 0, 0, 0, 0}, 6, {198, 258}, false},
        {"a point off the panel", {0, 0, 0, 0, 0, 0}, 1, {400, 400}, false},
    };
    for (const auto& each : cases) {
        // The connectors are all parked as at the start, so the dials can stand at any quarter and
        // the save is still accepted; a refused one would reset the turns and spoil the case.
        auto machine = BalconyMachine::fromSaved(each.turns, BalconyMachine::start().savedConnectors());
        EXPECT_EQ(machine.admits(each.connector, each.point), each.admitted) << each.what;
    }
    // A spot is free once its own connector has left it.
    auto machine = BalconyMachine::start();
    machine.place(1, {198, 384});
    // Connector 4 began at {826, 258}, so a parking spot is not reserved for the connector that
    // started on it.
    EXPECT_TRUE(machine.admits(4, {198, 258}));
}

TEST(BalconyMachine, TheGreenAndYellowLayoutsAndASaveThatCannotBeReadStartsAgain) {
    const std::vector<game::Point> green{{597, 469}, {597, 298}, {342, 384},
                                         {826, 258}, {826, 384}, {826, 509}};
    // Dials 1 and 4 meet at joint 1-4, 2 and 3 at 2-3, 5 and 6 at 5-6. Connectors 3, 2 and 1 fill
    // those joints in that order, and the other three stay parked.
    auto machine = BalconyMachine::fromSaved(std::vector{180, 90, 270, 0, 90, 270}, green);
    EXPECT_EQ(machine.litLayout(), Lamp::green);
    const std::vector<game::Point> yellow{{342, 384}, {198, 384}, {512, 384},
                                          {826, 258}, {826, 384}, {682, 384}};
    // The upper dials all point down and the lower ones up, so the three column joints are open.
    // The plus fills 1-4 and the two uprights fill 2-5 and 3-6.
    machine = BalconyMachine::fromSaved(std::vector{180, 180, 180, 0, 0, 0}, yellow);
    EXPECT_EQ(machine.litLayout(), Lamp::yellow);
    // The bar at 2-3 and the plus at 5-6 but a second bar, not an upright, at 1-4: no layout.
    EXPECT_FALSE(BalconyMachine::start().litLayout());

    const auto start = BalconyMachine::start().savedConnectors();
    struct Damaged {
        const char* what;
        std::vector<int> turns;
        std::vector<game::Point> connectors;
    };
    // Each entry breaks one rule and is otherwise sound. In the last one, dials 1 and 2 do face
    // the joint, so the shape alone is wrong.
    for (const auto& [what, turns, connectors] : std::vector<Damaged>{
             {"a turn between quarters", {45, 0, 0, 0, 0, 0}, start},
             {"two connectors on one spot",
              {0, 0, 0, 0, 0, 0},
              {{198, 258}, {198, 258}, {198, 509}, {826, 258}, {826, 384}, {826, 509}}},
             {"a connector in a joint its dials do not face", {0, 0, 0, 0, 0, 0}, green},
             {"an upright in a row joint",
              {90, 270, 0, 0, 0, 0},
              {{198, 258}, {198, 384}, {427, 298}, {826, 258}, {826, 384}, {826, 509}}},
         }) {
        machine = BalconyMachine::fromSaved(turns, connectors);
        // One bad part discards the whole save: the proper quarters of 90 and 270 go back to 0 as
        // well, and sound connectors return to their spots.
        EXPECT_EQ(machine.savedTurns(), std::vector<int>(6, 0)) << what;
        EXPECT_EQ(machine.savedConnectors(), start) << what;
    }
}

// The answer is the index of the point, not the point itself. {134.9, 65.1} is 34.9 off the first
// on both axes and gives 0, while {280, 120} is 20 off the second on both and gives 1.
TEST(DragAndSnap, APointIsInReachOnlyWhenBothAxesLieStrictlyWithinIt) {
    const std::array<engine::Point, 2> points{{{100, 100}, {300, 100}}};
    struct Case {
        engine::Point dropped;
        std::optional<std::size_t> found;
    };
    for (const auto& [dropped, found] : {Case{{134.9, 65.1}, 0}, Case{{135, 100}, std::nullopt},
                                         Case{{100, 135}, std::nullopt}, Case{{280, 120}, 1}})
        EXPECT_EQ(game::pointInReach(dropped, points, 35), found) << dropped.x << "," << dropped.y;
}

// --- Playing ---

class RoomRightPlay : public HousePlay {
public:
    // Without a folder the options are left as they come. Tests of a stopped game pass the same
    // folder to two plays, so the second goes on from what the first saved.
    explicit RoomRightPlay(std::filesystem::path folder = {}) : HousePlay(withFolder(std::move(folder))) {
        // Entering room right sets the first of these by itself, as the test of the ways checks
        // after clearing it. The other tests begin with both already set.
        steps.labRoomRightFastTravelClosed = true;
        steps.labLobbyCenterFastTravelClosed = true;
    }
    // Static because it runs to build the base class's argument, before this object exists.
    static Player::Options withFolder(std::filesystem::path folder) {
        Player::Options options;
        options.folder = std::move(folder);
        return options;
    }

    // A reference into the live settings, so it follows later moves. A test that needs the state
    // before a move has to copy it.
    auto& turns() const { return game.settings.puzzleLabRoomRightBalconyMachineRotations; }
    auto& connectors() const { return game.settings.puzzleLabRoomRightBalconyMachineDraggable; }
    // The saved place of a connector, which differs from the drawn one while it is dragged or
    // slides back.
    engine::Point at(int connector) const {
        const auto& point = connectors().at(static_cast<std::size_t>(connector - 1));
        return {point.x, point.y};
    }
    // A dial turned by taps, each let run its quarter.
    void turnDial(int dial, int quarters) {
        // Each tap waits out its quarter before the next. The result is not checked here, because
        // some callers tap a held dial or a blocked screen on purpose and then expect the saved
        // turn unchanged.
        for (int quarter = 0; quarter < quarters; ++quarter) {
            ASSERT_TRUE(touch("notch" + std::to_string(dial)));
            wait(350ms);
        }
    }
    void turnDialsTo(const std::array<int, 6>& wanted) {
        for (int dial = 1; dial <= 6; ++dial) {
            const int from = turns().at(static_cast<std::size_t>(dial - 1));
            // Dials turn one way only, so a smaller target is reached by going round: from 270 to
            // 180 is (180 - 270 + 360) % 360 = 270, or three taps. An equal target gives none.
            turnDial(dial, ((wanted[static_cast<std::size_t>(dial - 1)] - from + 360) % 360) / 90);
        }
    }
    // Starts from the saved place, so the connector must be at rest there. It does not wait for a
    // slide back to finish, which lets tests look at the middle of one.
    void moveConnector(int connector, engine::Point to) { player.drag(at(connector), to); }
    bool areaLive(std::string_view name) const {
        auto* object = find(name);
        // An object that is not found counts as not live, so a false answer can also mean that it
        // is absent.
        return object != nullptr && object->isHitTestable;
    }
    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }

    // The green layout from the start: an upright at 1-4, a bar at 2-3 and a plus at 5-6.
    void formGreen() {
        // The dials come first: a joint admits a connector only when both its dials face it, and
        // once filled it holds them. The last connector completes the layout, and its release
        // lights the lamp.
        turnDialsTo({180, 90, 270, 0, 90, 270});
        moveConnector(3, {342, 384});
        moveConnector(2, {597, 298});
        moveConnector(1, {597, 469});
    }
    // From green to yellow: the bar and the plus taken out, the dials turned, a plus at 1-4 and
    // uprights at 2-5 and 3-6.
    void formYellowFromGreen() {
        // The bar leaves first, which breaks the green layout; while it stands, any release would
        // light its lamp again. All three joints must be empty before the dials are free to turn.
        moveConnector(2, {198, 384});
        moveConnector(1, {198, 258});
        moveConnector(3, {198, 509});
        // Dials 1 and 4 already stand right. Dials 2 and 6 need one tap each and dials 3 and 5
        // three each, so this takes 8 taps of 350 ms.
        turnDialsTo({180, 180, 180, 0, 0, 0});
        // Both layouts use joint 1-4, green with an upright and yellow with the plus, so the
        // upright had to leave before the plus could enter.
        moveConnector(1, {342, 384});
        moveConnector(3, {512, 384});
        moveConnector(6, {682, 384});
    }
};

TEST(LabRoomRight, TheWaysBetweenTheHallTheBalconyAndTheMachineRoom) {
    struct Case {
        const char* from;
        const char* area;
        const char* to;
        bool footsteps;
    };
    for (const auto& [from, area, to, footsteps] :
         {Case{roomRight, "toHall", hall, false}, Case{roomRight, "toBalcony", balcony, false},
          Case{roomRight, "down", bottom, true}, Case{balcony, "toRoomRight", roomRight, false},
          Case{bottom, "wayBack", roomRight, true}}) {
        // A new play for each way, so that no case depends on where the one before it ended.
        RoomRightPlay play;
        play.enter(from);
        ASSERT_TRUE(play.touch(area)) << area;
        // Checked before the wait, since the steps sound at the touch. The two ways between room
        // right and the machine room have them, the other three do not.
        EXPECT_EQ(play.played(Sound::footstepsSoft), footsteps) << area;
        play.wait(1500ms);
        EXPECT_EQ(play.scene(), to) << from << " " << area;
    }
    RoomRightPlay play;
    play.steps.labRoomRightFastTravelClosed = false;
    play.enter(roomRight);
    EXPECT_TRUE(play.steps.labRoomRightFastTravelClosed);
    EXPECT_EQ(play.game.settings.currentScene, roomRight);
    EXPECT_TRUE(play.game.mapScenes.contains("labRoomRight"));
}

TEST(LabRoomRightBalconyMachine, BothLampsLitByMovesWakeTheMachineBelowOnceAndBringThePlayerBack) {
    RoomRightPlay play;
    play.carry({parchment});
    play.enter(balcony);
    ASSERT_TRUE(play.touch("machine"));
    play.wait(3000ms);
    ASSERT_EQ(play.scene(), puzzle);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "puzzle");

    play.formGreen();
    EXPECT_TRUE(play.steps.labRoomRightBalconyMachineGreenLightOn);
    EXPECT_FALSE(play.hudShown());
    // While the lamp lights nothing moves and the screen cannot be left.
    play.pressKey("escape");
    // The saved place is copied first. The target {198, 258} has been free since the plus left it,
    // so only the lock can refuse this move.
    const auto spare = play.at(4);
    play.moveConnector(4, {198, 258});
    EXPECT_EQ(play.at(4), spare);
    // Dial 6 is held by the plus at 5-6 in any case; its saved 270 must not change.
    play.turnDial(6, 1);
    EXPECT_EQ(play.turns()[5], 270);
    play.wait(600ms);
    EXPECT_TRUE(play.played(Sound::electricBuzz5));
    play.wait(1900ms);
    EXPECT_TRUE(play.played(Sound::tone3));
    play.wait(600ms);
    EXPECT_EQ(play.scene(), puzzle);
    EXPECT_TRUE(play.hudShown());
    EXPECT_DOUBLE_EQ(play.alphaOf("backButton"), 1);
    EXPECT_FALSE(play.areaLive("touchBlocker"));

    // The dials of a standing layout are held: a press gives only a pulse.
    play.turnDial(3, 1);
    // Dial 3 faces the bar at 2-3, so it keeps its 270 while the touch still gets a sound.
    EXPECT_EQ(play.turns()[2], 270);
    EXPECT_TRUE(play.played(Sound::placeObject1));

    // While the layout stands, the release of a spare connector, even one that goes back, lights it again.
    const int buzzes = play.timesPlayed(Sound::electricBuzz5);
    play.moveConnector(4, {826, 258});
    EXPECT_FALSE(play.hudShown());
    play.wait(3100ms);
    EXPECT_EQ(play.timesPlayed(Sound::electricBuzz5), buzzes + 1);
    EXPECT_TRUE(play.hudShown());
    // Green has now lit twice, which must not count as both lamps.
    EXPECT_FALSE(play.steps.labRoomRightBalconyMachinePuzzleSolved);

    play.formYellowFromGreen();
    EXPECT_TRUE(play.steps.labRoomRightBalconyMachineYellowLightOn);
    play.wait(3100ms);
    EXPECT_TRUE(play.steps.labRoomRightBalconyMachinePuzzleSolved);
    EXPECT_FALSE(play.carries(parchment));
    play.wait(700ms);
    // Popups are held back for the whole trip below and allowed again once the player is on the
    // balcony.
    EXPECT_TRUE(play.game.preventPopups);
    play.wait(1000ms);
    // Below, the machine wakes: its red lamp blinks and the player is brought back to the balcony.
    ASSERT_EQ(play.scene(), bottom);
    EXPECT_TRUE(play.steps.labRoomRightBottomMachineActivated);
    EXPECT_FALSE(play.hudShown());
    for (const char* area : {"lever", "wayBack", "gearSeat"}) EXPECT_FALSE(play.areaLive(area)) << area;
    // The waking plays by itself: a tone within about a second, then the return to the balcony
    // with no touch from the player.
    play.wait(1200ms);
    EXPECT_TRUE(play.played(Sound::tone1));
    play.wait(3500ms);
    ASSERT_EQ(play.scene(), balcony);
    EXPECT_FALSE(play.game.preventPopups);
    EXPECT_TRUE(play.hudShown());
    for (const char* lamp : {"images/objects/obj_lab_room_right_balcony_green_light.jpg",
                             "images/objects/obj_lab_room_right_balcony_yellow_light.jpg"})
        EXPECT_DOUBLE_EQ(play.alphaOf(lamp), 1) << lamp;
    // The balcony's copy of the panel stands as the yellow layout was left.
    for (int dial = 1; dial <= 6; ++dial)
        EXPECT_DOUBLE_EQ(play.find("notch" + std::to_string(dial))->rotation,
                         play.turns()[static_cast<std::size_t>(dial - 1)])
            << dial;
    for (int number = 1; number <= 6; ++number)
        EXPECT_DOUBLE_EQ(play.find("connector" + std::to_string(number))->x, play.at(number).x) << number;
    // The solve leaves the dials and connectors as they were, so the panel on the balcony can go
    // on showing the yellow layout.
    EXPECT_EQ(play.turns(), (std::vector<int>{180, 180, 180, 0, 0, 0}));
    ASSERT_TRUE(play.touch("machine"));
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), balcony);

    // Later visits below only show the blinking lamp.
    const int tones = play.timesPlayed(Sound::tone1);
    play.enter(bottom);
    play.wait(2000ms);
    EXPECT_EQ(play.timesPlayed(Sound::tone1), tones);
    EXPECT_TRUE(play.hudShown());
}

// A refused connector goes back to where it was picked up and the save stays equal to the copy
// taken before. Its own spot counts as a refusal too: {210, 370} is just 12 and 14 off it, but the
// connector itself still holds it.
TEST(LabRoomRightBalconyMachine, ConnectorsThatCannotLandGoBackAndNothingIsSaved) {
    struct Case {
        const char* what;
        std::array<int, 6> turns;
        int connector;
        engine::Point to;
    };
    for (const auto& [what, turns, connector, to] : {
             Case{"onto its own spot", {0, 0, 0, 0, 0, 0}, 2, {210, 370}},
             Case{"a bar over a column joint", {180, 0, 0, 0, 0, 0}, 2, {342, 384}},
             Case{"an upright over a row joint", {90, 270, 0, 0, 0, 0}, 3, {427, 298}},
             Case{"a joint its dials do not both face", {90, 0, 0, 0, 0, 0}, 2, {427, 298}},
             Case{"onto a spot another rests on", {0, 0, 0, 0, 0, 0}, 2, {826, 258}},
             Case{"nowhere near a point", {0, 0, 0, 0, 0, 0}, 1, {500, 600}},
         }) {
        RoomRightPlay play;
        play.enter(puzzle);
        play.turnDialsTo(turns);
        // Taken after the dials are turned and before the drag. It must be a copy, since
        // connectors() gives a reference to the settings that the move could change.
        const auto saved = play.connectors();
        const auto from = play.at(connector);
        const int landings = play.timesPlayed(Sound::placeObject4);
        play.moveConnector(connector, to);
        // No landing sound at the release. It comes when the slide back ends, within the next 150
        // ms, with the piece at its normal scale again.
        EXPECT_EQ(play.timesPlayed(Sound::placeObject4), landings) << what;
        play.wait(150ms);
        EXPECT_EQ(play.connectors(), saved) << what;
        const auto* piece = play.find("connector" + std::to_string(connector));
        EXPECT_DOUBLE_EQ(piece->x, from.x) << what;
        EXPECT_DOUBLE_EQ(piece->xScale, 1) << what;
        EXPECT_EQ(play.timesPlayed(Sound::placeObject4), landings + 1) << what;
    }
}

TEST(LabRoomRightBalconyMachine, AConnectorCaughtAsItSlidesBackLandsWhereItIsDropped) {
    RoomRightPlay play;
    play.enter(puzzle);
    play.turnDialsTo({90, 270, 0, 0, 0, 0});
    play.moveConnector(1, {427, 298});  // the plus into joint 1-2: its spot is free
    ASSERT_EQ(play.at(1), (engine::Point{427, 298}));
    play.moveConnector(2, {600, 600});
    // Short enough to leave the bar on its way back, since a slide back is over within 150 ms.
    play.wait(30ms);
    const auto* bar = play.find("connector2");
    ASSERT_NE(bar->y, 384);  // still on its way back
    // Starts from where the bar is drawn. moveConnector would start from its saved place at {198,
    // 384}, where the bar has not yet arrived.
    play.player.drag({bar->x, bar->y}, {198, 258}, 2);
    play.wait(200ms);
    // The new drop must win over the slide it interrupted; otherwise the bar would be saved on one
    // spot and drawn on another.
    EXPECT_EQ(play.at(2), (engine::Point{198, 258}));
    EXPECT_DOUBLE_EQ(bar->x, 198);
    EXPECT_DOUBLE_EQ(bar->y, 258);
}

TEST(LabRoomRightBalconyMachine, ADialInMidTurnTakesNoConnectorAndAFourthTurnSavesZero) {
    RoomRightPlay play;
    play.enter(puzzle);
    play.turnDial(1, 1);
    play.turnDial(2, 2);
    // Touched directly and not through turnDial, which would wait until the quarter was over.
    ASSERT_TRUE(play.touch("notch2"));  // on to 270, still turning
    play.wait(100ms);
    // The new turn is saved at the touch, ahead of the drawing. By the saved turns joint 1-2 is
    // already open, so the refusal that follows comes from the movement alone.
    EXPECT_EQ(play.turns()[1], 270);
    play.moveConnector(2, {427, 298});
    play.wait(300ms);
    EXPECT_EQ(play.at(2), (engine::Point{198, 384}));
    play.turnDial(2, 1);
    EXPECT_EQ(play.turns()[1], 0);
    // The drawn dial also ends at 0 and not at 360, so it agrees with the save and the next
    // quarter starts from there.
    EXPECT_DOUBLE_EQ(play.find("notch2")->rotation, 0);
    play.turnDial(2, 3);
    // The same drop as before, now with dial 2 at rest on 270, is accepted.
    play.moveConnector(2, {427, 298});
    EXPECT_EQ(play.at(2), (engine::Point{427, 298}));
}

TEST(LabRoomRightBalconyMachine, AResetInMidMoveLeavesWhatIsDrawnAsWhatIsSavedAndTheLampLit) {
    RoomRightPlay play;
    // The lamp is set by hand with no green layout on the panel, so it can be seen that a lit lamp
    // outlives both the moves and the reset.
    play.steps.labRoomRightBalconyMachineGreenLightOn = true;
    play.enter(puzzle);
    play.turnDial(1, 1);
    play.turnDial(2, 3);
    // The bar in joint 1-2 holds dials 1 and 2, so the reset has to bring back dials that a touch
    // could not turn.
    play.moveConnector(2, {427, 298});
    ASSERT_EQ(play.at(2), (engine::Point{427, 298}));
    // A connector sliding back and a dial in mid-turn, then the reset.
    play.moveConnector(5, {600, 600});
    ASSERT_TRUE(play.touch("notch4"));
    // Both movements are still under way: a slide back takes more than 30 ms and a quarter more
    // than 100 by the tests above.
    play.wait(40ms);
    ASSERT_TRUE(play.touch("resetButton"));
    play.wait(500ms);
    EXPECT_EQ(play.turns(), std::vector<int>(6, 0));
    for (int number = 1; number <= 6; ++number) {
        const auto spot = BalconyMachine::parkingSpot(number);
        // Saved and drawn places are both compared with the parking spot. A slide or turn that
        // outlived the reset would move a piece after its place was saved.
        EXPECT_EQ(play.at(number), spot) << number;
        const auto* piece = play.find("connector" + std::to_string(number));
        EXPECT_DOUBLE_EQ(piece->x, spot.x) << number;
        EXPECT_DOUBLE_EQ(piece->y, spot.y) << number;
    }
    for (int dial = 1; dial <= 6; ++dial)
        EXPECT_DOUBLE_EQ(play.find("notch" + std::to_string(dial))->rotation, 0) << dial;
    EXPECT_TRUE(play.steps.labRoomRightBalconyMachineGreenLightOn);
    EXPECT_DOUBLE_EQ(play.alphaOf("images/puzzles/lab_room_right_balcony_machine/green_light.jpg"), 1);
}

// --- The machine below ---

TEST(LabRoomRightBottom, BeforeTheBalconyMachineTheLeverOnlyJigglesAndTheGearSeatIgnoresAll) {
    RoomRightPlay play;
    play.carry({"large_metal_gear", "crowbar"});
    play.enter(bottom);
    ASSERT_TRUE(play.touch("lever"));
    EXPECT_TRUE(play.played(Sound::placeObject2));
    play.wait(250ms);
    // 25 is the lever's rest before the final pull; the jiggle returns to it.
    EXPECT_DOUBLE_EQ(play.find("leverArm")->rotation, 25);
    ASSERT_TRUE(play.touch("machine"));
    EXPECT_EQ(play.said(), play.text(Text::wonderWhatMachineIsFor));
    for (const char* item : {"", "large_metal_gear", "crowbar"}) {
        // The machine has just spoken, so the message is cleared before each pass. Otherwise the
        // old words would be read as an answer from the gear seat.
        play.game.message.hide();
        play.wait(300ms);
        if (*item != '\0') {
            ASSERT_TRUE(play.select(item));
        }
        ASSERT_TRUE(play.touch("gearSeat"));
        ASSERT_TRUE(play.touch("brokenHalf1"));
        EXPECT_EQ(play.said(), "") << item;
    }
    // The very gear that fits later is refused now and stays with the player, because no gear has
    // broken yet.
    EXPECT_TRUE(play.carries("large_metal_gear"));
    EXPECT_FALSE(play.steps.labRoomRightBottomGearBroken);
}

TEST(LabRoomRightBottom, TheGearBreaksIsReplacedWithTheIslandsGearAndTheFinalPullRaisesTheBeachPlatform) {
    RoomRightPlay play;
    play.carry({"large_metal_gear", "crowbar"});
    // With the waking marked as done, the visit does not play it and the lever is free from the
    // start.
    play.steps.labRoomRightBalconyMachinePuzzleSolved = play.steps.labRoomRightBottomMachineActivated = true;
    play.enter(bottom);
    ASSERT_TRUE(play.touch("lever"));
    // The break is saved at the touch, while the scene that shows it runs on for about nine
    // seconds with the screen locked.
    EXPECT_TRUE(play.steps.labRoomRightBottomGearBroken);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("wayBack"));
    play.wait(6700ms);
    EXPECT_TRUE(play.played(Sound::stoneBreakOpen));
    EXPECT_DOUBLE_EQ(play.alphaOf("crackedGear"), 0);
    play.wait(2400ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_DOUBLE_EQ(play.find("leverArm")->rotation, 25);

    // Idle pulls spin the pinion once each; the lever takes no touch until it is back.
    ASSERT_TRUE(play.touch("lever"));
    play.wait(200ms);
    ASSERT_TRUE(play.touch("lever"));
    play.wait(2900ms);
    // The second touch came 200 ms into the pull and was ignored, so one sound and one full turn
    // of 360 are all there is.
    EXPECT_EQ(play.timesPlayed(Sound::gear5), 1);
    EXPECT_DOUBLE_EQ(play.find("smallGear")->rotation, 360);
    EXPECT_DOUBLE_EQ(play.find("leverArm")->rotation, 25);

    ASSERT_TRUE(play.touch("brokenHalf2"));
    EXPECT_EQ(play.said(), play.text(Text::noWayToRepairBrokenGear));
    ASSERT_TRUE(play.touch("gearSeat"));
    EXPECT_EQ(play.said(), play.text(Text::largeGearBroke));
    ASSERT_TRUE(play.select("crowbar"));
    ASSERT_TRUE(play.touch("gearSeat"));
    EXPECT_TRUE(play.saysWrongItem());
    // The gear fitted while an idle pull runs; the final pull does not wait for the lever.
    ASSERT_TRUE(play.select("large_metal_gear"));
    ASSERT_TRUE(play.touch("lever"));
    play.wait(300ms);
    ASSERT_TRUE(play.touch("gearSeat"));
    EXPECT_TRUE(play.steps.labRoomRightBottomGearPlaced);
    EXPECT_FALSE(play.carries("large_metal_gear"));
    EXPECT_DOUBLE_EQ(play.alphaOf("largeGear"), 1);
    ASSERT_TRUE(play.touch("gearSeat"));
    EXPECT_EQ(play.said(), play.text(Text::largeGearBroke));
    // Shows that the idle pull is still running, so the next touch on the lever really does
    // interrupt it.
    ASSERT_NE(play.find("leverArm")->rotation, 25);
    ASSERT_TRUE(play.touch("lever"));
    // Saved at the touch, before the long scene that ends on the beach.
    EXPECT_TRUE(play.steps.labRoomRightBottomLeverPulled);
    EXPECT_FALSE(play.hudShown());
    play.wait(7100ms);
    EXPECT_TRUE(play.played(Sound::gear4Loop));
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), beach);
    EXPECT_TRUE(play.steps.labBeachPlatformLifted);
    play.wait(7500ms);
    ASSERT_EQ(play.scene(), bottom);
    EXPECT_TRUE(play.hudShown());
    // The lever stays at -25, opposite its rest at 25, and the last check finds it there after
    // another touch.
    EXPECT_DOUBLE_EQ(play.find("leverArm")->rotation, -25);
    EXPECT_DOUBLE_EQ(play.alphaOf("redLamp"), 0);
    for (const char* area : {"lever", "machine", "gearSeat", "brokenHalf1"}) {
        ASSERT_TRUE(play.touch(area));
        EXPECT_EQ(play.said(), "") << area;
    }
    EXPECT_DOUBLE_EQ(play.find("leverArm")->rotation, -25);
}

// The mend: the second lamp used to save only itself and leave the solve and the parchment for its
// light's end, so a game stopped while it lit went on with both lamps lit, the parchment held and
// the screen solving again, out from under the player, as Continue showed it.
TEST(LabRoomRightBalconyMachine, TheSecondLampSavesTheSolveAsItLightsAndAStopThenLosesNothing) {
    // A folder of its own under the system's temporary directory, emptied first so that a run cut
    // short earlier leaves no save behind to read.
    const auto folder = std::filesystem::temp_directory_path() / "velmoria-room-right-second-lamp";
    std::filesystem::remove_all(folder);
    {
        RoomRightPlay play(folder);
        play.carry({parchment});
        play.enter(puzzle);
        play.formGreen();
        play.wait(3100ms);
        // No wait follows: the block ends while the lamp is still lighting, and the end of the
        // play stands for the stop.
        play.formYellowFromGreen();
        EXPECT_TRUE(play.steps.labRoomRightBalconyMachineYellowLightOn);
        EXPECT_TRUE(play.steps.labRoomRightBalconyMachinePuzzleSolved) << "before its lamp is in";
        EXPECT_FALSE(play.carries(parchment));
        EXPECT_FALSE(play.steps.labRoomRightBottomMachineActivated);
    }
    {
        // A second play on the same folder, so these steps come from the files and not from
        // memory.
        RoomRightPlay play(folder);
        EXPECT_TRUE(play.steps.labRoomRightBalconyMachinePuzzleSolved);
        EXPECT_FALSE(play.carries(parchment));
        play.enter(puzzle);
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), puzzle) << "nothing solves again";
        EXPECT_TRUE(play.hudShown());
        play.enter(roomRight);
        // The trip below was cut off, so the waking is still due and plays at the first ordinary
        // visit, then brings the player to the balcony.
        ASSERT_TRUE(play.touch("down"));
        play.wait(1000ms);
        ASSERT_EQ(play.scene(), bottom);
        EXPECT_TRUE(play.steps.labRoomRightBottomMachineActivated);
        play.wait(4500ms);
        EXPECT_EQ(play.scene(), balcony);
    }
    std::filesystem::remove_all(folder);
}

TEST(LabRoomRightBottom, AStopBetweenTheSolveAndItsFadeWakesTheMachineAtTheNextVisitAnyWayIn) {
    const auto folder = std::filesystem::temp_directory_path() / "velmoria-room-right-stop";
    std::filesystem::remove_all(folder);
    {
        RoomRightPlay play(folder);
        play.steps.labRoomRightBalconyMachineGreenLightOn = true;
        play.steps.labRoomRightBalconyMachineYellowLightOn = true;
        // The steps were set by hand, not by play, so they are saved here before the screen is
        // entered.
        play.game.core.saveSteps();
        // Both lamps saved but the solve not: the screen solves as it is shown.
        play.enter(puzzle);
        EXPECT_TRUE(play.steps.labRoomRightBalconyMachinePuzzleSolved);
    }
    {
        RoomRightPlay play(folder);
        EXPECT_TRUE(play.steps.labRoomRightBalconyMachinePuzzleSolved);
        // The play ended right after the solve, before the way down was taken, so the solve is
        // saved and the waking is not.
        EXPECT_FALSE(play.steps.labRoomRightBottomMachineActivated);
        play.enter(roomRight);
        ASSERT_TRUE(play.touch("down"));
        play.wait(1000ms);
        ASSERT_EQ(play.scene(), bottom);
        EXPECT_TRUE(play.steps.labRoomRightBottomMachineActivated);
        EXPECT_FALSE(play.areaLive("lever"));
        play.wait(4500ms);
        EXPECT_EQ(play.scene(), balcony);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace velmoria::testing
