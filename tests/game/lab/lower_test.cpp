// The lab's lower level, played by touch: the turntable wall's rules and its screen solved by taps,
// the reset that stops a turn half-way, the ball's pedestal raised once at the room's next showing
// (also after a restart), the glowing liquid poured, and the left room's pedestal that Orvandel's
// second talk raises with the metal wheel handle.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/lab/lower/turntables.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;
using game::TurntableWall;
using Table = TurntableWall::Table;

constexpr const char* center = "scene_lab_lower_center";
constexpr const char* left = "scene_lab_lower_left";
constexpr const char* right = "scene_lab_lower_right";
constexpr const char* wall = "scene_lab_lower_right_wall_puzzle";
constexpr const char* ball = "scene_lab_lower_right_crystal_ball";
constexpr const char* hall = "scene_lab_hall";
// The screen finds a picture by its image path as well as by name, so these two can go straight to
// alphaOf and rotationOf.
constexpr const char* glow = "images/objects/obj_lab_lower_right_ball_glow.png";
constexpr const char* flash = "images/hud/hud_item_added_flash.png";
// One string serves as the item's id in the inventory and as the name of the thing seen in the
// left room, so the same constant goes to carries, select, touch and find.
constexpr const char* handle = "metal_wheel_handle";

// A tap on a turn button or on a piece, as the answer lists them.
using Move = std::variant<Table, int>;

// One way from the new game's wall to the solve.
const std::vector<Move> answer{Table::left,
                               Table::left,
                               Table::left,
                               2,
                               Table::left,
                               Table::right,
                               7,
                               Table::left,
                               7,
                               3,
                               Table::right,
                               Table::right,
                               6,
                               5,
                               Table::left,
                               4,
                               Table::left,
                               5,
                               Table::right,
                               3,
                               Table::right,
                               4};

// Whatever turn and move return is dropped here, so a refused move passes silently. In the
// answer's test it would show only as a wall that is not solved at the end.
void play(TurntableWall& state, const Move& move) {
    if (const auto* table = std::get_if<Table>(&move))
        state.turn(*table);
    else
        state.move(std::get<int>(move));
}

// The angle at which the piece is seen on screen: its place's, its flip, and its turntable's turn.
double seenAngle(const TurntableWall& state, int piece) {
    // The sum copies how the wall is drawn: a piece on an arm is carried round by its turntable,
    // so the table's angle counts, while a piece in a slot stands still and takes none of it. The
    // flip adds half a turn in both cases.
    const int place = state.place(piece);
    double angle = TurntableWall::baseAngle(place) + (state.isFlipped(piece) ? 180 : 0);
    if (TurntableWall::isArm(place))
        angle += state.angle(TurntableWall::tableOf(place));
    // The sum can pass a full turn, so it is brought back below 360 to make two sights of the same
    // piece comparable. The cast is there because % takes whole numbers only.
    return static_cast<int>(angle) % 360;
}

// --- The rules ---

TEST(LabTurntableWall, WithBothTurntablesFullEveryMoveAcrossIsRefusedAndTheSlotsTakeTheRest) {
    // An empty `to` means the move is refused. On the new wall arm 2 of the left turntable and arm
    // 8 of the right one point at each other, so pieces 2 and 8 could only go onto a full arm. The
    // other six arms point at free slots.
    struct Case {
        int piece;
        std::optional<int> to;
    };
    for (auto [piece, to] : {Case{1, 9}, Case{2, std::nullopt}, Case{3, 13}, Case{4, 14}, Case{5, 10},
                             Case{6, 11}, Case{7, 12}, Case{8, std::nullopt}}) {
        // A new wall for each case: a piece moved out earlier would leave its arm free, and a move
        // across that should be refused could then succeed.
        TurntableWall state;
        const auto made = state.move(piece);
        ASSERT_EQ(made.has_value(), to.has_value()) << piece;
        // Piece n starts on place n, so a refused piece is expected on the place of its own
        // number.
        EXPECT_EQ(state.place(piece), to.value_or(piece)) << piece;
        EXPECT_FALSE(state.isFlipped(piece)) << piece;
    }
}

TEST(LabTurntableWall, TurnsStayWithinAQuarterTurnsAndThePiecesKeepTheirArms) {
    TurntableWall state;
    state.turn(Table::left);
    EXPECT_EQ(state.angle(Table::left), 270) << "not -90";
    // Four quarter turns run 90, 180, 270 and back to 0. The left button turns the other way,
    // which is why a single press above gives 270.
    for (int turn = 0; turn < 4; ++turn) state.turn(Table::right);
    EXPECT_EQ(state.angle(Table::right), 0) << "not 360";
    // A place is the number of an arm, not a direction, so turning the table leaves it as it was.
    // Only the slot in front of the arm changes: unturned, piece 1 would go to slot 9.
    EXPECT_EQ(state.place(1), 1);
    // Arm 1 of the left turntable now points left, at slot 14.
    ASSERT_TRUE(state.move(1));
    EXPECT_EQ(state.place(1), 14);
}

TEST(LabTurntableWall, APieceMovedAcrossAndBackIsSeenAtTheSameAngle) {
    TurntableWall state;
    ASSERT_TRUE(state.move(1));                                    // out to slot 9, leaving arm 1 free
    // The left table goes 0, 270, 180, 90, which brings arm 1 from pointing up to pointing right.
    // It has to be empty by then, or piece 8 would be refused.
    for (int turn = 0; turn < 3; ++turn) state.turn(Table::left);  // arm 1 now faces the right turntable
    // Measured before the move, while piece 8 still lies on the right turntable. Arm 8 points
    // left, at 270. Once across, the piece has arm 1's 0, plus 180 for the flip, plus the table's
    // 90, which is 270 again. Without the flip it would jump half round as it lands.
    const double seen = seenAngle(state, 8);
    const auto there = state.move(8);
    ASSERT_TRUE(there);
    EXPECT_TRUE(there->across);
    EXPECT_EQ(state.place(8), 1);
    EXPECT_TRUE(state.isFlipped(8));
    EXPECT_EQ(seenAngle(state, 8), seen);
    ASSERT_TRUE(state.move(8));
    EXPECT_EQ(state.place(8), 8);
    // The flip is undone by crossing back, not added up, so a piece at home on its own table is
    // unflipped however often it has crossed.
    EXPECT_FALSE(state.isFlipped(8));
    EXPECT_EQ(seenAngle(state, 8), seen);
}

TEST(LabTurntableWall, TheAnswerSolvesTheNewGamesWallWhateverPieces1And8Do) {
    TurntableWall state;
    // Checked before every move, so the wall must become solved at the last one and no sooner. The
    // seven left and five right turns leave both tables at 90: -630 and 450 degrees, each brought
    // within one turn.
    for (const auto& move : answer) {
        EXPECT_FALSE(state.isSolved());
        play(state, move);
    }
    EXPECT_TRUE(state.isSolved());
    // The answer never taps pieces 1 and 8, so they are still on the arms where a new game puts
    // them, and the solve does not need them moved.
    EXPECT_EQ(state.place(1), 1);
    EXPECT_EQ(state.place(8), 8);
    // Saved and read back, it is the same wall.
    const TurntableWall again(state.saved(), state.savedFlips());
    EXPECT_TRUE(again.isSolved());
    EXPECT_EQ(again.saved(), state.saved());
    EXPECT_EQ(again.savedFlips(), state.savedFlips());
}

TEST(LabTurntableWall, ADamagedSaveGivesTheNewGamesWall) {
    // The same flips go with each list below, so only the places and angles differ: a list cut
    // short, place 1 taken twice, a place past the last slot (14), and a table at 45, which is no
    // quarter turn. The last two numbers of a list are the tables' angles.
    const std::vector<int> zeros(10, 0);
    for (const auto& saved :
         {std::vector<int>{1, 2, 3}, std::vector<int>{1, 1, 3, 4, 5, 6, 7, 8, 0, 0},
          std::vector<int>{1, 2, 3, 4, 5, 6, 7, 15, 0, 0}, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 45, 0}}) {
        const TurntableWall state(saved, zeros);
        EXPECT_EQ(state.saved(), TurntableWall().saved());
    }
}

// --- The rooms and the wall, by touch ---

Player::Options withNeighbours(std::filesystem::path folder = {}) {
    auto options = withStandIns({ball}, StandIn::always, {}, std::move(folder));
    return options;
}

class LowerPlay : public HousePlay {
public:
    // With a folder from an earlier player the game starts from what was saved there, which is how
    // a restart is played. The step below is set after the base class is built, so it holds for a
    // resumed game too.
    explicit LowerPlay(std::filesystem::path folder = {}) : HousePlay(withNeighbours(std::move(folder))) {
        steps.labLowerCenterFastTravelClosed = true;
    }
    // The tests set steps straight in memory. A second player on the same folder sees them only if
    // they were written out first.
    void save() {
        game.core.saveSteps();
        game.core.saveSettings();
    }
    // Built from the settings, not from the screen, so it tells what was stored. Settings that
    // make no valid wall read as the new game's wall, so a match with TurntableWall().saved() does
    // not by itself prove that something was written.
    TurntableWall wallState() const {
        return {game.settings.puzzleLabLowerRightWall, game.settings.puzzleLabLowerRightWallReversed};
    }
    // A tap on a button or a piece, then long enough for its turn or slide to end.
    void tapWall(const Move& move) {
        // A failed ASSERT in here leaves only this helper, not the test that called it; the test
        // goes on and its later checks run against a wall that missed a move.
        if (const auto* table = std::get_if<Table>(&move))
            ASSERT_TRUE(touch(*table == Table::left ? "leftButton" : "rightButton"));
        else
            ASSERT_TRUE(touch("piece" + std::to_string(std::get<int>(move))));
        // Without this wait the next tap could fall within the turn or slide, where it is ignored,
        // and a list of moves such as the answer would go astray.
        wait(600ms);
    }
    double rotationOf(std::string_view name) const { return find(name)->rotation; }
    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
};

TEST(LabLowerWallPuzzle, RefusedMovesChangeNothingAndMovesToFreeSlotsAreSaved) {
    LowerPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    play.enter(wall);
    ASSERT_EQ(play.scene(), wall);
    play.tapWall(2);  // across, onto a full arm
    // A refused tap is still answered with a sound, so silence would mean that the tap never
    // reached the piece.
    EXPECT_EQ(play.timesPlayed(Sound::placeObject4), 1);
    EXPECT_EQ(play.wallState().saved(), TurntableWall().saved());
    EXPECT_EQ(play.find("piece2")->xScale, 1);
    play.tapWall(1);
    EXPECT_TRUE(play.played(Sound::pinOut));
    EXPECT_EQ(play.wallState().place(1), 9);
    // In a slot a piece is placed on the screen itself: 168 above the turntables' centre line, 384
    // - 168 = 216. On an arm its place is counted from the table's centre, so there the same piece
    // has y -84.
    EXPECT_EQ(play.find("piece1")->y, 216);
    // Left and entered again, the wall is as it was left.
    play.pressKey("back");
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), right);
    play.enter(wall);
    EXPECT_EQ(play.wallState().place(1), 9);
    EXPECT_EQ(play.wallState().place(2), 2);
    EXPECT_EQ(play.find("piece1")->y, 216);
}

TEST(LabLowerWallPuzzle, TapsDuringATurnOrASlideDoNothing) {
    LowerPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    play.enter(wall);
    ASSERT_TRUE(play.touch("rightButton"));
    play.wait(200ms);
    EXPECT_EQ(play.alphaOf("rightButton"), 0) << "the pressed button is down while it turns";
    play.touchAt(638, 384 - 84);  // piece 5, on the turning table
    // touch tells that the tap landed on the button, not that the game acted on it: it is true
    // here although the left table must stay at 0.
    ASSERT_TRUE(play.touch("leftButton"));
    play.wait(900ms);  // long past the end of a left turn, had it begun
    EXPECT_EQ(play.wallState().angle(Table::right), 90);
    EXPECT_EQ(play.wallState().angle(Table::left), 0);
    EXPECT_EQ(play.wallState().place(5), 5);
    EXPECT_EQ(play.rotationOf("rightTurntable"), 90);
    EXPECT_EQ(play.alphaOf("rightButton"), 1);
    ASSERT_TRUE(play.touch("piece3"));
    play.wait(150ms);
    // Were this second tap taken, the piece would head back to arm 3 and the place checked below
    // would be 3 instead of 13. Slot 13 lies below the table, at 384 + 168 = 552.
    ASSERT_TRUE(play.touch("piece3"));  // half-way down to slot 13: it slides on, not back
    play.wait(600ms);
    EXPECT_EQ(play.wallState().place(3), 13);
    EXPECT_EQ(play.find("piece3")->y, 552);
}

// The mend: a reset half-way through a turn used to let the turn land afterwards, leaving the
// turntable turned on screen, or saved turned, while the other said it stood at 0.
TEST(LabLowerWallPuzzle, AResetPutsThePiecesAndTurntablesBackAndSavesAtOnceAlsoHalfWayThroughATurn) {
    LowerPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    play.enter(wall);
    play.tapWall(1);
    play.tapWall(Table::left);
    ASSERT_TRUE(play.touch("rightButton"));
    // Short enough to catch the table still turning; tapWall counts a turn as over after 600ms.
    play.wait(250ms);
    ASSERT_TRUE(play.touch("resetButton"));
    EXPECT_EQ(play.wallState().saved(), TurntableWall().saved()) << "saved at once";
    // The same check is made again after the turn would have ended, since a turn left running
    // would only then write its angle over the reset one.
    play.wait(1000ms);
    EXPECT_EQ(play.wallState().saved(), TurntableWall().saved());
    EXPECT_EQ(play.rotationOf("leftTurntable"), 0);
    EXPECT_EQ(play.rotationOf("rightTurntable"), 0);
    // The button was down when the reset came, so the reset has to bring it back up itself; the
    // end of the turn that would have done it never arrives.
    EXPECT_EQ(play.alphaOf("rightButton"), 1);
    EXPECT_EQ(play.find("piece1")->y, -84) << "back on its arm";
    // And the wall takes moves again.
    play.tapWall(Table::right);
    EXPECT_EQ(play.wallState().angle(Table::right), 90);
}

TEST(LabLowerWallPuzzle, SolvedByTapsItRaisesTheBallOnceAtTheRoomsNextShowing) {
    LowerPlay play;
    VELMORIA_NEEDS_ART(play, wall);
    VELMORIA_NEEDS_ART(play, right);
    play.enter(right);
    ASSERT_TRUE(play.touch("wall"));
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), wall);
    for (const auto& move : answer) play.tapWall(move);
    // tapWall has already waited 600ms after the last move, so the step is set and the controls
    // are gone while the wall is still on screen. The room follows within the next 800ms.
    EXPECT_TRUE(play.steps.labLowerRightWallPuzzleSolved);
    EXPECT_FALSE(play.hudShown());
    EXPECT_EQ(play.alphaOf("resetButton"), 0);
    play.wait(400ms);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_TRUE(play.game.preventPopups);
    play.wait(400ms);
    ASSERT_EQ(play.scene(), right);
    EXPECT_TRUE(play.steps.labLowerRightPedestalRaised) << "saved before anything moves";
    EXPECT_FALSE(play.hudShown());
    for (const char* area : {"ball", "leftEdge", "wall"}) EXPECT_FALSE(play.areaLive(area)) << area;
    // The two waits bracket the end of the rise: at 6000ms the pedestal is still on its way, and
    // by 7500ms it has settled, its last sound has played and the touch areas are live again.
    play.wait(6000ms);
    EXPECT_TRUE(play.played(Sound::slideObject4));
    EXPECT_FALSE(play.played(Sound::placeObject2));
    play.wait(1500ms);
    EXPECT_TRUE(play.played(Sound::placeObject2));
    EXPECT_TRUE(play.hudShown());
    EXPECT_FALSE(play.game.preventPopups);
    for (const char* area : {"ball", "leftEdge", "wall"}) EXPECT_TRUE(play.areaLive(area)) << area;
    EXPECT_EQ(play.find("images/objects/obj_lab_lower_right_pedestal.png")->y, 398);
    ASSERT_TRUE(play.touch("wall"));
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
    EXPECT_EQ(play.scene(), right);
}

TEST(LabLowerRight, TheMiniatureShowsTheWallAsSavedTurnsAndFlipsIncluded) {
    LowerPlay play;
    VELMORIA_NEEDS_ART(play, right);
    // The miniature's pieces are looked up by their pictures' paths, not by the names piece1 to
    // piece8 that the wall puzzle uses.
    const auto piece = [&play](int number) {
        return play.find("images/puzzles/lab_lower_right_wall/" + std::to_string(number) + ".png");
    };
    play.enter(right);
    // Never opened: the new game's wall.
    EXPECT_EQ(play.rotationOf("miniatureLeft"), 0);
    // Arm 2 points right, so its piece lies 84 to the right of its table's centre, counted within
    // the table's own group.
    EXPECT_EQ(piece(2)->x, 84);
    EXPECT_EQ(piece(2)->rotation, 90);
    // Piece 1 out on slot 9, piece 8 moved across onto the left turntable's arm 1 (so flipped), and
    // the left turntable turned on.
    TurntableWall state;
    // The order matters: piece 1 must free arm 1, and three turns must bring that arm round to
    // face piece 8, before piece 8 can cross. The fourth turn takes the table from 90 to 0.
    state.move(1);
    for (int turn = 0; turn < 3; ++turn) state.turn(Table::left);
    state.move(8);
    state.turn(Table::left);
    play.game.settings.puzzleLabLowerRightWall = state.saved();
    play.game.settings.puzzleLabLowerRightWallReversed = state.savedFlips();
    // Going out and in again makes the room draw its miniature from the settings just changed.
    play.enter(center);
    play.enter(right);
    EXPECT_EQ(play.rotationOf("miniatureLeft"), state.angle(Table::left));
    // A piece's own rotation leaves out its table's turn, which comes from the group: arm 1's 0
    // plus 180 for the flip.
    EXPECT_EQ(piece(8)->rotation, 180) << "arm 1, flipped";
    auto* turned = static_cast<engine::Group*>(play.find("miniatureLeft"));
    ASSERT_NE(turned, nullptr);
    // Finding the very same object inside the group proves that it is the group's child, so
    // turning the group carries the piece along.
    EXPECT_EQ(turned->find("images/puzzles/lab_lower_right_wall/8.png"), piece(8))
        << "it turns with its table";
    // Slot 9 belongs to no table, so these are the miniature's full coordinates: above the left
    // table's centre at 386, 384 - 168 = 216.
    EXPECT_EQ(piece(1)->x, 386);
    EXPECT_EQ(piece(1)->y, 216);
}

TEST(LabLowerRight, AGameClosedDuringTheRiseResumesWithThePedestalUpAndNoSecondRise) {
    std::filesystem::path folder;
    {
        LowerPlay first;
        VELMORIA_NEEDS_ART(first, right);
        first.steps.labLowerRightWallPuzzleSolved = true;
        first.save();
        first.enter(right);
        // Well inside the rise, which takes over 6000ms, so the game is left with the pedestal
        // still moving.
        first.wait(1500ms);
        folder = first.player.folder();
        // The first player leaves before the second starts on the same folder, so the second reads
        // what the first had saved by then.
        first.player.exit();
        LowerPlay again(folder);
        EXPECT_TRUE(again.steps.labLowerRightPedestalRaised);
        again.enter(right);
        // Longer than a whole rise, so a second one would have been heard and would still hide the
        // controls or have moved the pedestal.
        again.wait(8000ms);
        EXPECT_FALSE(again.played(Sound::slideObject9));
        EXPECT_TRUE(again.hudShown());
        EXPECT_EQ(again.find("images/objects/obj_lab_lower_right_pedestal.png")->y, 398);
        EXPECT_EQ(again.alphaOf("images/objects/obj_lab_lower_right_floor_door.png"), 0);
    }
}

TEST(LabLowerRight, TheBallAnswersByWhatHasBeenDone) {
    enum class Hand { nothing, wrongItem };
    struct Case {
        bool raised;
        Hand hand;
        // Not the game's words but a mark for the check to make: "place" for the line about the
        // ball, "wrong" for the wrong item's answer, empty for no answer at all.
        const char* says;
    };
    for (auto [raised, hand, says] :
         {Case{false, Hand::nothing, ""}, Case{false, Hand::wrongItem, ""},
          Case{true, Hand::nothing, "place"}, Case{true, Hand::wrongItem, "wrong"}}) {
        LowerPlay play;
        VELMORIA_NEEDS_ART(play, right);
        // Both steps go together: with the wall solved but the pedestal not yet raised, entering
        // the room would start the rise.
        play.steps.labLowerRightWallPuzzleSolved = play.steps.labLowerRightPedestalRaised = raised;
        // The liquid is carried in each case but never selected, so the last check also shows that
        // having it is not enough to pour it.
        play.carry({"glowing_liquid", "crowbar"});
        play.enter(right);
        if (hand == Hand::wrongItem) {
            ASSERT_TRUE(play.select("crowbar"));
        }
        ASSERT_TRUE(play.touch("ball"));
        if (std::string_view(says) == "wrong")
            EXPECT_TRUE(play.saysWrongItem());
        else if (std::string_view(says) == "place")
            EXPECT_EQ(play.said(), play.text(Text::appearsToBeCrystalBall));
        else
            EXPECT_EQ(play.said(), "");
        EXPECT_EQ(play.scene(), right);
        EXPECT_FALSE(play.steps.labLowerRightLiquidPoured);
    }
}

TEST(LabLowerRight, TheGlowingLiquidLightsTheBallForGoodAndTakesBackTheProjectorPhoto) {
    LowerPlay play;
    VELMORIA_NEEDS_ART(play, right);
    play.steps.labLowerRightWallPuzzleSolved = play.steps.labLowerRightPedestalRaised = true;
    // Two photos, so that the test can tell taking back the projector's from emptying the whole
    // slideshow.
    play.game.slideshow = {"island_house_theater_projector", "lab_beach_lab_center_wall"};
    play.carry({"glowing_liquid"});
    play.enter(right);
    ASSERT_TRUE(play.select("glowing_liquid"));
    ASSERT_TRUE(play.touch("ball"));
    EXPECT_TRUE(play.steps.labLowerRightLiquidPoured);
    EXPECT_FALSE(play.carries("glowing_liquid"));
    EXPECT_EQ(play.game.slideshow, std::vector<std::string>{"lab_beach_lab_center_wall"});
    EXPECT_TRUE(play.played(Sound::fillTube1));
    EXPECT_FALSE(play.areaLive("ball"));
    play.wait(1600ms);
    EXPECT_TRUE(play.played(Sound::flash1));
    play.wait(900ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("ball"));
    EXPECT_GT(play.alphaOf(glow), 0);
    EXPECT_EQ(play.alphaOf(flash), 1);
    // Seen again, it glows from the start and its flash turns.
    play.enter(center);
    play.enter(right);
    EXPECT_GT(play.alphaOf(glow), 0);
    const double turned = play.rotationOf(flash);
    play.wait(4000ms);
    // A quarter turn in 4000ms, that is a full turn in 16 seconds; the one degree allows for the
    // length of a frame.
    EXPECT_NEAR(play.rotationOf(flash) - turned, 90, 1);
}

TEST(LabLowerRight, TheLitBallHidesTheControlsForTheTalkUntilTheSecondTalkIsOver) {
    struct Case {
        bool firstShown, secondOver, controlsHidden;
    };
    // The middle case shows that having seen the first text is not enough: the controls stay only
    // once the second talk is completed.
    for (auto [firstShown, secondOver, controlsHidden] :
         {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
        LowerPlay play;
        VELMORIA_NEEDS_ART(play, right);
        play.steps.labLowerRightWallPuzzleSolved = play.steps.labLowerRightPedestalRaised =
            play.steps.labLowerRightLiquidPoured = true;
        play.steps.labLowerRightOrvandelText1Shown = firstShown;
        play.steps.labLowerRightOrvandelReturn1Completed = secondOver;
        play.enter(right);
        ASSERT_TRUE(play.touch("ball"));
        // Read straight after the touch, while the room is still on screen, so it is the room that
        // hides the controls and not the ball's scene.
        EXPECT_EQ(play.controlsShown(), !controlsHidden);
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), ball);
    }
}

TEST(LabLowerLeft, OrvandelsSecondTalkRaisesTheHandleThereAndBringsThePlayerBackToTheBall) {
    LowerPlay play;
    VELMORIA_NEEDS_ART(play, left);
    play.steps.labLowerRightOrvandelReturn1Completed = true;
    play.enter(left);  // on foot, the hop's fade lost: it plays all the same
    // Set on entering, before anything has moved, so leaving during the rise cannot make it play
    // again.
    EXPECT_TRUE(play.steps.labLowerLeftPedestalRaised);
    EXPECT_FALSE(play.areaLive("rightEdge"));
    play.wait(2000ms);
    EXPECT_TRUE(play.played(Sound::slideObject9));
    EXPECT_GT(play.alphaOf(handle), 0);
    ASSERT_TRUE(play.touch(handle));
    EXPECT_FALSE(play.carries(handle)) << "not while it rises";
    play.wait(7000ms);
    ASSERT_EQ(play.scene(), ball);
    EXPECT_FALSE(play.game.preventPopups);
    // Back on foot: the handle on the risen pedestal, taken once.
    play.enter(left);
    EXPECT_EQ(play.find(handle)->y, 305);
    EXPECT_EQ(play.timesPlayed(Sound::slideObject4), 1) << "the pedestal rose once";
    ASSERT_TRUE(play.touch(handle));
    EXPECT_TRUE(play.carries(handle));
    EXPECT_TRUE(play.steps.itemMetalWheelHandleTaken);
    EXPECT_EQ(play.said(), play.text(Text::takeMetalWheelHandle));
    // Used at the beach lab since, it never comes back.
    play.game.inventory.removeItemFromInventory(handle);
    play.enter(center);
    play.enter(left);
    EXPECT_EQ(play.alphaOf(handle), 0);
    // Touched by its old position because there is no longer a visible handle to aim at.
    play.touchAt(510, 305);
    EXPECT_FALSE(play.carries(handle));
}

TEST(LabLowerRooms, TheWaysOutLeadWhereTheyShould) {
    struct Case {
        const char* from;
        const char* area;
        const char* to;
    };
    for (auto [from, area, to] :
         {Case{center, "leftEdge", left}, Case{center, "rightEdge", right}, Case{center, "ladder", hall},
          Case{left, "rightEdge", center}, Case{right, "leftEdge", center}}) {
        LowerPlay play;
        VELMORIA_NEEDS_ART(play, from);
        // Set alike for all five ways, though only the ladder leads out to the hall.
        play.steps.labLobbyRightRoomLeverMoved = play.steps.labHallWaterDrained = true;
        play.enter(from);
        ASSERT_TRUE(play.touch(area)) << from << " " << area;
        play.wait(1500ms);
        EXPECT_EQ(play.scene(), to) << from << " " << area;
    }
}

}  // namespace
}  // namespace velmoria::testing
