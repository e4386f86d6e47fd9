// The acropolis arrival, played by touch: the altar's warp home and its way down, trail 1's cherub
// statues turned to the tablet's facings, the disc they drop, the four column strips swiped to the
// tablet's symbols, the altar's pedestal rising as their solve is seen from there, and the
// medallion it brings; restarts in the middle; and the rules of the statues and strips on their own.
#include <gtest/gtest.h>

#include "game/house/house_play.hpp"
#include "game/scenes/acropolis/arrival/puzzles/cherub_statues.hpp"
#include "game/scenes/acropolis/arrival/puzzles/column_symbols.hpp"

namespace velmoria::testing {
namespace {

using game::CherubStatues;
using game::ColumnSymbols;
using game::Facing;
using game::Sound;
using game::StripStep;
using game::Text;

constexpr const char* altar = "scene_acr_altar";
constexpr const char* trail = "scene_acr_trail_1";
constexpr const char* hub = "scene_house_library_hidden_room";
// The names of things to take serve twice: as the item in the satchel and as the object on screen
// that is touched, so one constant does for touch, alphaOf and carries.
constexpr const char* medallion = "gold_medallion_1_acr_temple_1_wall";
constexpr const char* disc = "acr_temple_door_brass_disc_5";
constexpr const char* cherubTablet = "clue_acr_trail_1_cherub_tablet";
constexpr const char* columnTablet = "clue_acr_trail_1_column_tablet";

// Columns count from 1 to 4, as the statues do: column 3 gives scene_acr_trail_1_column_3_puzzle.
std::string columnScene(int column) {
    return "scene_acr_trail_1_column_" + std::to_string(column) + "_puzzle";
}

// --- The rules ---

TEST(CherubStatues, FromTheNewGameFacingsThreeTwoNoneAndOneTapsSolve) {
    // A turn goes right, forward, left, back and round to right. The loop of four taps therefore
    // leaves statue 1 at right again, and the counts that follow start from the new-game facings:
    // three taps take it to back, two take statue 2 to left, one takes statue 4 from forward to
    // left, and statue 3 is right as it stands.
    auto statues = CherubStatues::fromSaved({"right", "right", "forward", "forward"});
    EXPECT_FALSE(statues.isSolved());
    for (Facing expected : {Facing::forward, Facing::left, Facing::back, Facing::right})
        EXPECT_EQ(statues.turn(1), expected) << "each tap turns a quarter, round to the start";
    for (auto [statue, taps] : {std::pair{1, 3}, {2, 2}, {4, 1}}) {
        EXPECT_FALSE(statues.isSolved());
        for (int tap = 0; tap < taps; ++tap) statues.turn(statue);
    }
    EXPECT_TRUE(statues.isSolved());
    EXPECT_EQ(statues.saved(), (std::vector<std::string>{"back", "left", "forward", "left"}));
}

TEST(CherubStatues, AnOddSaveReadsAsFarAsItGoesAndUnknownWordsFaceRight) {
    // Two kinds of damage are told apart. A word that is present but unknown gives right, while a
    // missing one gives that statue's new-game facing, which for statue 3 is forward. Saving
    // writes four words again whatever was read.
    const auto statues = CherubStatues::fromSaved({"back", "sideways"});
    EXPECT_EQ(statues.facing(1), Facing::back);
    EXPECT_EQ(statues.facing(2), Facing::right);
    EXPECT_EQ(statues.facing(3), Facing::forward) << "the rest keep their new-game facings";
    EXPECT_EQ(statues.saved().size(), 4U);
}

TEST(ColumnSymbols, SwipesStepThroughTheNineAndWrapAtBothEnds) {
    // From 1 each column reaches its symbol both ways round: 7 by six left or three right, 5 by
    // four or five, 3 by two or seven, 8 by seven or two.
    struct Case {
        int column, left, right;
    };
    // A left swipe counts up and a right swipe counts down. Column 1 gets from 1 to 7 by six
    // lefts, or by three rights through 9 and 8. With nine symbols on a ring the two counts of a
    // row add up to 9, a quick check for a changed solution.
    for (auto [column, left, right] : {Case{1, 6, 3}, Case{2, 4, 5}, Case{3, 2, 7}, Case{4, 7, 2}}) {
        for (auto [way, count] : {std::pair{StripStep::left, left}, {StripStep::right, right}}) {
            // Each way starts on a fresh set, since the steps of the first would otherwise move
            // the start of the second.
            auto columns = ColumnSymbols::fromSaved({1, 1, 1, 1});
            for (int swipe = 0; swipe < count; ++swipe) columns.step(column, way);
            EXPECT_EQ(columns.symbol(column), ColumnSymbols::solution[column - 1]) << "column " << column;
        }
    }
    auto columns = ColumnSymbols::fromSaved({9, 0, 12});
    EXPECT_EQ(columns.saved(), (std::vector<int>{9, 1, 1, 1})) << "numbers off the strip read as 1";
    EXPECT_EQ(columns.step(1, StripStep::left), 1);
    EXPECT_EQ(columns.step(1, StripStep::right), 9);
    EXPECT_TRUE(ColumnSymbols::fromSaved({7, 5, 3, 8}).isSolved());
    // The first and ninth symbols lie 1504 apart over eight steps, an average of 188 for each. The
    // edge moves towards smaller x as the number grows, matching a swipe to the left.
    EXPECT_EQ(ColumnSymbols::stripEdge(1), 418);
    EXPECT_EQ(ColumnSymbols::stripEdge(9), -1086);
}

// --- Playing the arrival ---

// The rooms round this group that others build stand in as plain rooms.
Player::Options withNeighbours(std::filesystem::path folder = {}) {
    Player::Options options;
    options.folder = std::move(folder);
    options.defineScenes = [](game::Game& made) {
        // The factory keeps a reference to the game, so the game must live as long as its scene
        // table. The touch counter is static because the room is built later, when the locals of
        // this function are gone; the tests here don't read it.
        made.engine.scenes().define("scene_acr_trail_2", [&made] {
            static int touches = 0;
            return std::make_unique<TestRoom>(made.engine, touches);
        });
    };
    return options;
}

// A house play with what the arrival needs already in place. Given the folder of an earlier play,
// it starts a second game on what the first one saved, which is how the restart test works.
class ArrivalPlay : public HousePlay {
public:
    explicit ArrivalPlay(std::filesystem::path folder = {}) : HousePlay(withNeighbours(std::move(folder))) {
        steps.acrAltarFastTravelClosed = true;
        // Until the lab is built its crate's tablet is carried from the start; the moon pool's too.
        carry({cherubTablet, columnTablet});
    }

    bool carries(std::string_view item) const {
        return std::ranges::find(game.items, item) != game.items.end();
    }
    // An object that isn't on screen reads as not live, just like one that is switched off. A
    // check that an area is dead therefore says nothing about whether its name exists.
    bool areaLive(std::string_view name) const {
        auto* object = find(name);
        return object != nullptr && object->isHitTestable;
    }
    // The statue's picture of that facing on trail 1 (the four statues share their pictures' names).
    engine::DisplayObject* statue(int number, Facing facing) const {
        const std::string path =
            "images/objects/obj_acr_trail_1_cherub_" + std::string(CherubStatues::word(facing)) + ".png";
        // Reads the scene now on screen, so a room must have been entered first. The counter goes
        // by reference through the whole search, so that pictures found in one nested group count
        // towards those in the next.
        auto& view = player.engine().scenes().current()->view();
        int seen = 0;
        return findNth(view, path, number, seen);
    }
    // Steps and settings are written by separate calls. A second play on the same folder needs
    // both: the solved flags are among the steps, the facings and column numbers among the
    // settings.
    void save() {
        game.core.saveSteps();
        game.core.saveSettings();
    }
    // A sideways swipe across the strip's window, far enough to step once.
    void swipe(double distance) { player.drag({512, 420}, {512 + distance, 420}, 2); }

private:
    // Walks the tree depth first, each child before what it contains, and returns the match with
    // the wanted number. The count goes up only when the name matches, as the second half of the
    // test isn't reached otherwise. With fewer matches than asked for the result is null, which
    // callers must expect before using it.
    static engine::DisplayObject* findNth(const engine::Group& group, const std::string& name, int number,
                                          int& seen) {
        for (std::size_t index = 0; index < group.count(); ++index) {
            auto& child = group.at(index);
            if (child.name == name && ++seen == number)
                return &child;
            if (auto* inner = dynamic_cast<const engine::Group*>(&child))
                if (auto* found = findNth(*inner, name, number, seen))
                    return found;
        }
        return nullptr;
    }
};

TEST(AcropolisAltar, TheWarpLeadsHomeToTheHarpAndTheTrailByAStoneStep) {
    ArrivalPlay play;
    VELMORIA_NEEDS_ART(play, altar);
    play.enter(altar);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.game.settings.currentScene, altar);
    EXPECT_TRUE(play.game.mapScenes.contains("acrAltar"));
    ASSERT_TRUE(play.touch("trail"));
    // One of five step sounds is played, and the test can't know which. Their sum must be exactly
    // 1: 0 would mean silence, 2 a way taken twice.
    EXPECT_EQ(play.timesPlayed(Sound::footstepsStonePath1) + play.timesPlayed(Sound::footstepsStonePath2) +
                  play.timesPlayed(Sound::footstepsStonePath3) +
                  play.timesPlayed(Sound::footstepsStonePath4) + play.timesPlayed(Sound::footstepsStonePath5),
              1);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), trail);

    play.enter(altar);
    ASSERT_TRUE(play.touch("timeWarp"));
    // The second touch comes while the warp is already under way. Its result isn't checked, only
    // its effect: the harp must still have played once.
    play.touch("timeWarp");
    EXPECT_EQ(play.timesPlayed(Sound::harp1), 1);
    EXPECT_TRUE(play.hudShown()) << "the warp leaves the display as it is";
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), hub);
}

TEST(AcropolisAltar, TheMiniatureShowsTheSavedFacingsAndStandsHigherOnceTheStatuesHaveRisen) {
    for (bool risen : {false, true}) {
        ArrivalPlay play;
        VELMORIA_NEEDS_ART(play, altar);
        play.game.settings.puzzleAcrTrail1Cherub = {"back", "left", "left", "right"};
        play.steps.acrTrail1CherubsPuzzleSolved = risen;
        play.enter(altar);
        auto* miniature = play.find("miniature");
        ASSERT_NE(miniature, nullptr);
        // With y growing downwards, 171 stands 22 higher than 193. The flag is set before the room
        // is entered, and each round uses a new play so that neither state carries over.
        EXPECT_EQ(miniature->y, risen ? 171 : 193);
        EXPECT_EQ(play.alphaOf("images/objects/obj_acr_trail_1_cherub_back.png"), 1) << "statue 1 first";
        EXPECT_EQ(play.player.topObjectAt(450, 275), "trail")
            << "the statues take no touches: the way down does";
    }
}

TEST(AcropolisArrival, TheColumnsSolvedRaiseTheAltarsPedestalOnceAndItsMedallionAfterTheTrail) {
    ArrivalPlay play;
    VELMORIA_NEEDS_ART(play, altar);
    play.steps.acrTrail1CherubsPuzzleSolved = true;
    // Three columns are right and the fourth stands at 7, one short of 8. The single left swipe in
    // column 4 thus completes 7, 5, 3, 8 and starts the whole run to the altar and back, with no
    // further touch needed.
    play.game.settings.puzzleAcrTrail1Columns = {7, 5, 3, 7};
    play.save();
    play.enter(columnScene(4));
    play.swipe(-40);
    play.wait(300ms);
    EXPECT_TRUE(play.steps.acrTrail1ColumnsPuzzleSolved);
    EXPECT_FALSE(play.carries(columnTablet));
    EXPECT_EQ(play.timesPlayed(Sound::unlock2), 1);
    EXPECT_FALSE(play.hudShown());
    play.wait(1000ms);
    EXPECT_TRUE(play.game.preventPopups);
    play.wait(500ms);
    ASSERT_EQ(play.scene(), altar);
    EXPECT_TRUE(play.steps.acrAltarPedestalRaised) << "saved as the pedestal starts to rise";
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("timeWarp"));
    EXPECT_FALSE(play.areaLive("trail"));
    play.wait(4000ms);
    EXPECT_EQ(play.timesPlayed(Sound::stoneSlide1), 1);
    EXPECT_EQ(play.timesPlayed(Sound::stoneSlide5), 1);
    play.touch(medallion);
    EXPECT_FALSE(play.carries(medallion)) << "it can't be taken while it rises";
    // The game leaves the altar by itself. That return to the trail sets the step that puts the
    // medallion within reach, so the touch on the next visit takes what the one during the rise
    // could not.
    play.wait(6000ms);
    ASSERT_EQ(play.scene(), trail);
    EXPECT_FALSE(play.game.preventPopups);
    EXPECT_TRUE(play.steps.acrTrail1ReturnFromAltar);
    EXPECT_TRUE(play.hudShown());

    play.enter(altar);
    EXPECT_TRUE(play.hudShown()) << "the pedestal rises only once";
    EXPECT_EQ(play.timesPlayed(Sound::stoneSlide5), 1);
    ASSERT_TRUE(play.touch(medallion));
    EXPECT_TRUE(play.carries(medallion));
    EXPECT_TRUE(play.steps.itemGoldMedallion1AcrTemple1WallTaken);
    EXPECT_EQ(play.said(), play.text(Text::takeGoldMedallion));
    play.enter(altar);
    EXPECT_EQ(play.alphaOf(medallion), 0);
}

// The rise turns the warp and the way down off, but a touch on a perched bird still flies them off.
TEST(AcropolisAltar, WhileThePedestalRisesThePerchedBirdsStillFlyOffAtATouch) {
    ArrivalPlay play;
    VELMORIA_NEEDS_ART(play, altar);
    play.steps.acrTrail1ColumnsPuzzleSolved = true;
    play.enter(altar);  // 600 ms on screen: the birds' own flight waits at least 1600 ms
    ASSERT_FALSE(play.areaLive("trail"));
    ASSERT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), 0);
    play.find("perchedBird1")->alpha = 1;  // perched, whichever birds this visit drew
    ASSERT_TRUE(play.touch("perchedBird1"));
    EXPECT_EQ(play.timesPlayed(Sound::birdsChirpingFlying), 1);
    play.wait(200ms);
    EXPECT_EQ(play.alphaOf("perchedBird1"), 0);
    EXPECT_EQ(play.alphaOf("flyingBird1"), 1);
    EXPECT_EQ(play.scene(), altar);
}

TEST(AcropolisAltar, AGameQuitAsThePedestalRisesFindsItRaisedAndTheMedallionOutOfReachUntilTheTrail) {
    ArrivalPlay first;
    VELMORIA_NEEDS_ART(first, altar);
    first.steps.acrTrail1ColumnsPuzzleSolved = true;
    first.save();
    first.enter(altar);
    // Nothing is saved by hand after this point. The second play can find the pedestal raised only
    // because the game wrote the step itself when the rise began, before the animation was over.
    first.wait(2000ms);
    EXPECT_TRUE(first.steps.acrAltarPedestalRaised);

    ArrivalPlay again(first.player.folder());
    again.enter(altar);
    EXPECT_TRUE(again.hudShown());
    EXPECT_EQ(again.alphaOf(medallion), 1);
    EXPECT_EQ(again.alphaOf("images/objects/obj_acr_altar_floor_door.png"), 0);
    again.touch(medallion);
    EXPECT_FALSE(again.carries(medallion));
    // A visit to the trail is what frees the medallion. The same touch failed just before with the
    // pedestal up and the display shown, so neither of those is enough.
    again.enter(trail);
    again.enter(altar);
    again.touch(medallion);
    EXPECT_TRUE(again.carries(medallion));
}

TEST(AcropolisTrail1, TheStatuesTurnOneAtATimeToTheTabletAndRiseDroppingTheDisc) {
    ArrivalPlay play;
    VELMORIA_NEEDS_ART(play, trail);
    play.enter(trail);
    // Two taps within a turn turn the statue once.
    play.touch("statue1");
    play.touch("statue1");
    play.wait(400ms);
    // Statue 1 has now used one of its three taps, which is why the loop below gives it two. The
    // wait after each tap there lets the turn end; a tap during a turn would be lost, as the
    // second one above was.
    EXPECT_EQ(play.game.settings.puzzleAcrTrail1Cherub[0], "forward");
    EXPECT_EQ(play.statue(1, Facing::forward)->alpha, 1);
    EXPECT_EQ(play.statue(1, Facing::right)->alpha, 0);
    for (auto [statue, taps] : {std::pair{1, 2}, {2, 2}, {4, 1}})
        for (int tap = 0; tap < taps; ++tap) {
            play.touch("statue" + std::to_string(statue));
            play.wait(400ms);
        }
    EXPECT_TRUE(play.steps.acrTrail1CherubsPuzzleSolved);
    EXPECT_FALSE(play.carries(cherubTablet));
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("statue1"));
    // Touched by place rather than by name, at the spot where the disc comes to rest. After 3200
    // ms it must still be refused, and only the further second brings back the display and lets it
    // be taken.
    play.wait(3200ms);
    play.touchAt(765, 541);
    EXPECT_FALSE(play.carries(disc)) << "the disc is still falling";
    play.wait(1000ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.statue(1, Facing::back)->y, 295);
    EXPECT_EQ(play.statue(3, Facing::forward)->y, 225);
    EXPECT_EQ(play.timesPlayed(Sound::placeObject3), 1);
    ASSERT_TRUE(play.touch(disc));
    EXPECT_TRUE(play.carries(disc));
    EXPECT_EQ(play.said(), play.text(Text::takeBrassDisc));

    // Risen, each statue opens its column; once the columns are set, nothing more.
    for (int column = 1; column <= 4; ++column) {
        play.enter(trail);
        EXPECT_EQ(play.statue(column, CherubStatues::solution[column - 1])->alpha, 1);
        play.touch("statue" + std::to_string(column));
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), columnScene(column));
        EXPECT_EQ(play.game.settings.currentScene, columnScene(column));
        EXPECT_EQ(play.game.settings.currentSceneMusicType, "acropolis");
    }
    // Both steps are set by hand to stand for a solve whose scene at the altar has already been
    // seen. The room is entered again afterwards so that it is built from them.
    play.steps.acrTrail1ColumnsPuzzleSolved = play.steps.acrAltarPedestalRaised = true;
    play.enter(trail);
    play.touch("statue2");
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
}

TEST(AcropolisTrail1, TheWaysOutClimbToTheAltarAndOnUpToTrail2) {
    for (auto [area, to, soft] :
         {std::tuple{"altar", altar, false}, std::tuple{"trail2", "scene_acr_trail_2", true}}) {
        ArrivalPlay play;
        VELMORIA_NEEDS_ART(play, trail);
        play.enter(trail);
        ASSERT_TRUE(play.touch(area));
        EXPECT_EQ(play.played(Sound::footstepsSoft), soft);
        play.wait(3000ms);
        EXPECT_EQ(play.scene(), to);
    }
}

TEST(AcropolisColumns, SwipesStepTheStripAndSaveItATapOnlyJiggles) {
    ArrivalPlay play;
    VELMORIA_NEEDS_ART(play, columnScene(1));
    play.steps.acrTrail1CherubsPuzzleSolved = true;
    play.enter(columnScene(1));
    play.swipe(-40);
    play.wait(400ms);
    // Column 1 goes from 1 to 2 by the left swipe, back to 1 by the first right swipe and on to 9
    // by the second. The swipe of 10 changes nothing, yet it grinds too, so the sound is counted
    // four times for three steps.
    EXPECT_EQ(play.game.settings.puzzleAcrTrail1Columns, (std::vector<int>{2, 1, 1, 1}));
    play.swipe(40);
    play.wait(400ms);
    play.swipe(40);  // round the end, from 1 to 9
    play.wait(400ms);
    EXPECT_EQ(play.game.settings.puzzleAcrTrail1Columns[0], 9);
    play.swipe(10);  // not far enough: a tap
    play.wait(500ms);
    EXPECT_EQ(play.game.settings.puzzleAcrTrail1Columns[0], 9);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindIn), 4);
    EXPECT_FALSE(play.steps.acrTrail1ColumnsPuzzleSolved) << "another column is still wrong";
    play.pressKey("escape");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), trail);
}

TEST(AcropolisColumns, ANumberSavedRightBeforeAQuitSolvesOnTheNextTapInAnyColumn) {
    ArrivalPlay play;
    VELMORIA_NEEDS_ART(play, columnScene(2));
    play.steps.acrTrail1CherubsPuzzleSolved = true;
    play.game.settings.puzzleAcrTrail1Columns = {7, 5, 3, 8};
    play.save();
    // Entering with the right numbers must not solve by itself; the tap does. It changes no
    // number, so the check has to run after a jiggle as well as after a step, and it looks at all
    // four columns, not just the one on screen.
    play.enter(columnScene(2));
    EXPECT_FALSE(play.steps.acrTrail1ColumnsPuzzleSolved);
    play.touchAt(512, 420);
    play.wait(500ms);
    EXPECT_TRUE(play.steps.acrTrail1ColumnsPuzzleSolved);
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), altar);
}

}  // namespace
}  // namespace velmoria::testing
