// The island house's plain rooms played by touch on the studio's pictures: every way out of the
// foyer, the tower stairs and the basement, room left's fire, the hall's two doors and the copper key,
// the lab room's view of the brewing table, the bedroom's bench and the three items these rooms give.
#include <algorithm>
#include <string>
#include <vector>

#include "game/house/house_play.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

// The neighbours these rooms lead to that other parts of the island bring; until they do, a plain
// room stands in for each, so that the way there can be followed.
const char* const neighbours[] = {
    "scene_island_house_front_yard", "scene_island_house_theater",   "scene_island_house_room_right",
    "scene_island_house_side_yard",  "scene_island_house_lab_table", "scene_island_house_lab_chalkboard_clue",
    "scene_island_house_tower",
};

// The folder lets a test start a second play on the files of a first one. Tests that need no such
// restart leave it out.
Player::Options withNeighbours(std::filesystem::path folder = {}) {
    return withStandIns({std::begin(neighbours), std::end(neighbours)}, StandIn::whereMissing, {},
                        std::move(folder));
}

// Holds one play for each test, and leaveBy for touches that should end in another room. The play
// is declared below SetUp but is already built when SetUp runs, because the framework calls it
// after the constructor.
class IslandHouse : public ::testing::Test {
protected:
    // The fast-travel tooltips have been seen, so that the first touch in a room is the room's;
    // the test of the tooltips clears them.
    void SetUp() override {
        play.steps.islandHouseUpstairsHallFastTravelClosed = true;
        play.steps.islandHouseTowerStairsFastTravelClosed = true;
        // The chalkboard's photo has been taken, so that no camera runs on over the next room's test.
        play.steps.islandHouseLabChalkboardClueFound = true;
    }
    HousePlay play{withNeighbours()};

    // A touch on the named area, and long enough for any zoom, slide or fade to end.
    std::string leaveBy(std::string_view area) {
        // A failed touch is only noted and the helper goes on, since it returns a value and a
        // fatal assertion needs a function returning void. The area's name in the message tells
        // which row of a table failed.
        EXPECT_TRUE(play.touch(area)) << area;
        play.wait(3000ms);
        return play.scene();
    }
};

// Touches each way once from a fresh entry. The hall's two doors have tests of their own, because
// their first touch opens them and does not lead anywhere.
TEST_F(IslandHouse, EveryWayOutOfTheFoyerTheTowerStairsAndTheBasementLeadsWhereItShould) {
    struct Case {
        const char* room;
        const char* area;
        const char* destination;
        bool softSteps;
    };
    const Case cases[] = {
        {"scene_island_house_foyer", "stairs", "scene_island_house_upstairs_hall", true},
        {"scene_island_house_foyer", "stairsBottom", "scene_island_house_upstairs_hall", true},
        {"scene_island_house_foyer", "theater", "scene_island_house_theater", false},
        {"scene_island_house_foyer", "rightEdge", "scene_island_house_room_right", false},
        {"scene_island_house_foyer", "leftEdge", "scene_island_house_room_left", false},
        {"scene_island_house_foyer", "frontDoor", "scene_island_house_front_yard", true},
        {"scene_island_house_room_left", "rightEdge", "scene_island_house_foyer", false},
        {"scene_island_house_upstairs_hall", "stairs", "scene_island_house_foyer", true},
        {"scene_island_house_upstairs_hall", "stairsBottom", "scene_island_house_foyer", true},
        {"scene_island_house_lab", "chalkboard", "scene_island_house_lab_chalkboard_clue", false},
        {"scene_island_house_lab", "table", "scene_island_house_lab_table", false},
        {"scene_island_house_lab", "rightEdge", "scene_island_house_upstairs_hall", false},
        {"scene_island_house_bedroom", "leftEdge", "scene_island_house_upstairs_hall", false},
        {"scene_island_house_tower_stairs", "door", "scene_island_house_room_right", false},
        {"scene_island_house_tower_stairs", "stairsUp", "scene_island_house_tower", true},
        {"scene_island_house_tower_stairs", "stairsDown", "scene_island_house_basement", true},
        {"scene_island_house_basement", "stairs", "scene_island_house_tower_stairs", true},
    };
    for (const auto& [room, area, destination, softSteps] : cases) {
        // Rows whose room has no pictures at hand are passed over, and the other rows are still
        // played.
        if (!play.hasArt(room))
            continue;
        play.enter(room);
        const int steps = play.timesPlayed(Sound::footstepsSoft);
        EXPECT_EQ(leaveBy(area), destination) << room << " " << area;
        // The flag is checked both ways: the stairs and the front door give one soft step, and a
        // way marked false must give none.
        EXPECT_EQ(play.timesPlayed(Sound::footstepsSoft) - steps, softSteps ? 1 : 0) << room << " " << area;
    }
}

TEST_F(IslandHouse, RoomLeftsFireTakesTheMatchesWithoutUsingThemUpAndBurnsOnEveryLaterVisit) {
    VELMORIA_NEEDS_ART(play, "scene_island_house_room_left");
    // The key is carried as the wrong item to try, and to show in the end that the inventory is
    // left complete and in order.
    play.carry({"matches", "copper_key"});
    play.enter("scene_island_house_room_left");
    // With nothing chosen the fireplace gives a hint. With the key chosen it answers as for a
    // wrong item, and neither touch may light it.
    play.touch("fireplace");
    EXPECT_EQ(play.said(), play.text(Text::fireplaceMustWarmRoom));
    ASSERT_TRUE(play.select("copper_key"));
    play.touch("fireplace");
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.islandHouseRoomLeftFireplaceLit);

    ASSERT_TRUE(play.select("matches"));
    play.touch("fireplace");
    EXPECT_TRUE(play.steps.islandHouseRoomLeftFireplaceLit);
    EXPECT_TRUE(play.played(Sound::strikeMatch));
    EXPECT_EQ(play.timesPlayed(Sound::fire), 1);
    // Unlike the copper key at the bedroom door, the matches stay in the inventory. They are only
    // let go of, so the next touch is made with an empty hand.
    EXPECT_EQ(play.game.items, (game::Items{"matches", "copper_key"}));
    EXPECT_EQ(play.game.inventory.currentSelectedItem, "");
    // The flames need a moment to appear after the match. On a later visit they are there at once,
    // as the second play below checks without any wait.
    play.wait(600ms);
    EXPECT_EQ(play.find("images/animations/flames.png")->alpha, 1);
    play.touch("fireplace");
    EXPECT_EQ(play.said(), play.text(Text::fireplaceWarmsRoom));

    // Saved at once: a game started again on the same files finds the fire burning.
    HousePlay again{withNeighbours(play.player.folder())};
    // No test code saves the steps here, so the room itself must have written them when the fire
    // was lit.
    again.enter("scene_island_house_room_left");
    EXPECT_EQ(again.find("images/animations/flames.png")->alpha, 1);
    // The second play counts its own sounds from zero, so this one is the fire started by entering
    // the room.
    EXPECT_EQ(again.timesPlayed(Sound::fire), 1);
}

TEST_F(IslandHouse, RoomLeftsWindowClimbsOutIntoTheSideYardOnGravel) {
    VELMORIA_NEEDS_ART(play, "scene_island_house_room_left");
    play.enter("scene_island_house_room_left");
    // The number of sounds so far is also the index of the next one, so the entry at this index is
    // the first sound the touch on the window causes.
    const auto before = play.player.soundsPlayed().size();
    EXPECT_EQ(leaveBy("window"), "scene_island_house_side_yard");
    const auto sounds = play.player.soundsPlayed();
    // Has to be fatal, because without a new sound the next line would read past the end of the
    // list.
    ASSERT_GT(sounds.size(), before);
    // Matches the common start of the gravel recordings' names, since any one of them may have
    // been chosen.
    EXPECT_NE(sounds[before].find("footsteps_gravel_"), std::string::npos) << sounds[before];
}

// One area does two things in turn: the first touch opens the door and stays in the hall, the next
// goes through. The step set by the first touch decides between them.
TEST_F(IslandHouse, TheHallsLeftDoorOpensFirstAndLeadsToTheLabOnTheNextTouch) {
    VELMORIA_NEEDS_ART(play, "scene_island_house_upstairs_hall");
    play.enter("scene_island_house_upstairs_hall");
    play.touch("doorLeft");
    EXPECT_TRUE(play.steps.islandHouseUpstairsHallDoorLeftOpen);
    EXPECT_TRUE(play.played(Sound::doorOpen));
    // A second is given so that a walk through the door started by the same touch would show as a
    // change of scene.
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_upstairs_hall");
    EXPECT_EQ(leaveBy("doorLeft"), "scene_island_house_lab");
    // The left door says nothing of the bedroom's door, which the lab sees across the hall.
    EXPECT_EQ(play.find("images/objects/obj_island_house_lab_hall_door_open.jpg")->alpha, 0);
    play.enter("scene_island_house_upstairs_hall");
    // On a new entry the open door is drawn from the saved step, without another touch.
    EXPECT_EQ(play.find("images/objects/obj_island_house_upstairs_hall_door_left.jpg")->alpha, 1);
}

// Tries the door with an empty hand, with the wrong item and with the key, in that order, because
// the key is used up and the lock is gone after the third.
TEST_F(IslandHouse, TheBedroomDoorOpensOnlyToTheCopperKeyWhichItKeeps) {
    VELMORIA_NEEDS_ART(play, "scene_island_house_upstairs_hall");
    play.carry({"matches", "copper_key"});
    play.enter("scene_island_house_upstairs_hall");
    play.touch("doorRight");
    EXPECT_EQ(play.said(), play.text(Text::doorLocked));
    EXPECT_TRUE(play.played(Sound::locked));
    ASSERT_TRUE(play.select("matches"));
    play.touch("doorRight");
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.islandHouseUpstairsHallDoorRightOpen);

    ASSERT_TRUE(play.select("copper_key"));
    play.touch("doorRight");
    EXPECT_TRUE(play.steps.islandHouseUpstairsHallDoorRightOpen);
    EXPECT_TRUE(play.played(Sound::unlock1));
    // The key leaves the inventory as the door opens. It is not needed again, since later touches
    // go by the step.
    EXPECT_EQ(play.game.items, (game::Items{"matches"}));
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_upstairs_hall");
    EXPECT_EQ(leaveBy("doorRight"), "scene_island_house_bedroom");
    play.enter("scene_island_house_upstairs_hall");
    EXPECT_EQ(play.find("images/objects/obj_island_house_upstairs_hall_door_right.jpg")->alpha, 1);
    // The lab's pictures are a separate condition, so the hall's part of the test still counts
    // where they are missing. This is the counterpart of the left door's test, where the same
    // picture stays hidden.
    if (play.hasArt("scene_island_house_lab")) {
        play.enter("scene_island_house_lab");
        EXPECT_EQ(play.find("images/objects/obj_island_house_lab_hall_door_open.jpg")->alpha, 1);
    }
}

// The pictures follow from the steps alone, so the test sets the steps directly and enters the
// room once for each stage of the brewing.
TEST_F(IslandHouse, TheLabRoomDrawsTheBrewingTableAsFarAsItHasBeenBuilt) {
    VELMORIA_NEEDS_ART(play, "scene_island_house_lab");
    // The values serve as indices into the list of files below, so both must keep the same order,
    // and the loop over the pieces relies on bottle being first and filled last.
    enum Piece {
        bottle,
        connected,
        disconnected,
        burner,
        flask,
        blueBottle,
        feather,
        edelweiss,
        empty,
        filled
    };
    const char* const files[] = {"gas_bottle.jpg",   "tube_connected.png", "tube_disconnected.png",
                                 "burner.jpg",       "boiling_flask.jpg",  "blue_liquid_bottle.jpg",
                                 "feather.png",      "edelweiss.png",      "beaker_empty.jpg",
                                 "beaker_filled.jpg"};
    struct Case {
        const char* what;
        std::vector<bool game::Steps::*> steps;
        std::vector<Piece> shown;
    };
    using S = game::Steps;
    const std::vector<bool S::*> everything = {
        &S::islandHouseLabGasBottlePlaced, &S::islandHouseLabGasTubePlaced,
        &S::islandHouseLabBurnerPlaced,    &S::islandHouseLabBlueLiquidPlaced,
        &S::islandHouseLabFeatherPlaced,   &S::islandHouseLabEdelweissPlaced};
    // Each later stage is a copy of the one before with one more step. The steps of the six parts
    // stay set after the brewing, so the room must hide the used ingredients by the later step.
    auto brewed = everything;
    brewed.push_back(&S::islandHouseLabBeakerLiquidFull);
    auto taken = brewed;
    taken.push_back(&S::itemGlowingLiquidTaken);
    // Some pictures depend on more than one step. The tube is drawn disconnected until the gas
    // bottle is there too, and the blue liquid brings both the flask and its bottle. Brewing
    // clears the blue bottle, feather and edelweiss and fills the beaker; taking the liquid leaves
    // no beaker at all.
    const Case cases[] = {
        {"nothing yet", {}, {empty}},
        {"the tube alone", {&S::islandHouseLabGasTubePlaced}, {disconnected, empty}},
        {"the tube and the bottle",
         {&S::islandHouseLabGasTubePlaced, &S::islandHouseLabGasBottlePlaced},
         {bottle, connected, empty}},
        {"the flask and the edelweiss",
         {&S::islandHouseLabBlueLiquidPlaced, &S::islandHouseLabEdelweissPlaced},
         {flask, blueBottle, edelweiss, empty}},
        {"all six", everything, {bottle, connected, burner, flask, blueBottle, feather, edelweiss, empty}},
        {"brewed", brewed, {bottle, connected, burner, flask, filled}},
        {"the liquid taken", taken, {bottle, connected, burner, flask}},
    };
    for (const auto& [what, steps, shown] : cases) {
        // Starts each case from no steps at all, or the parts placed in the case before would
        // still be drawn.
        play.steps = game::Steps{};
        for (auto step : steps) play.steps.*step = true;
        play.enter("scene_island_house_lab");
        // Goes through all ten pictures and not just those expected, so a piece shown too early or
        // left behind fails as well.
        for (int piece = bottle; piece <= filled; ++piece) {
            const bool expected = std::find(shown.begin(), shown.end(), piece) != shown.end();
            const auto* picture =
                play.find(std::string("images/objects/obj_island_house_lab_") + files[piece]);
            // A hidden piece must still be found in the room, with alpha 0. The check is fatal
            // because the next line reads through the pointer.
            ASSERT_NE(picture, nullptr) << files[piece];
            EXPECT_EQ(picture->alpha, expected ? 1 : 0) << what << ": " << files[piece];
        }
    }
    for (const char* area : {"drawers", "cabinet"}) {
        play.touch(area);
        EXPECT_EQ(play.said(), play.text(Text::nothingOfInterestDrawers)) << area;
    }
}

// The bench works like the hall's left door: one touch to lift it, the next to look inside.
TEST_F(IslandHouse, TheBenchLiftsAtTheFirstTouchAndGivesUpTheTelescopeOnce) {
    VELMORIA_NEEDS_ART(play, "scene_island_house_bedroom");
    VELMORIA_NEEDS_ART(play, "scene_island_house_bedroom_bench");
    play.enter("scene_island_house_bedroom");
    play.touch("bed");
    EXPECT_EQ(play.said(), play.text(Text::islandLighthouseBed));
    play.touch("bench");
    EXPECT_TRUE(play.steps.islandHouseBedroomBenchLifted);
    EXPECT_TRUE(play.played(Sound::openCrate));
    // Waits a second to show that lifting the bench does not also open the closer view.
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_bedroom");
    EXPECT_EQ(play.find("images/objects/obj_island_house_bedroom_bench_lifted.jpg")->alpha, 1);
    EXPECT_EQ(leaveBy("bench"), "scene_island_house_bedroom_bench");

    ASSERT_TRUE(play.touch("telescope"));
    EXPECT_EQ(play.said(), play.text(Text::takeTelescope));
    EXPECT_EQ(play.game.items, (game::Items{"telescope"}));
    EXPECT_TRUE(play.steps.itemTelescopeTaken);
    // The closer view is left by key, and the bedroom has to show the bench still lifted, drawn
    // from its step and not from the animation.
    play.pressKey("escape");
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), "scene_island_house_bedroom");
    EXPECT_EQ(play.find("images/objects/obj_island_house_bedroom_bench_lifted.jpg")->alpha, 1);
    play.enter("scene_island_house_bedroom_bench");
    // The step set by the pickup keeps the telescope hidden on a second look, so it cannot be
    // taken twice.
    EXPECT_EQ(play.find("telescope")->alpha, 0);
}

TEST_F(IslandHouse, TheBasementGivesTheReelAndTheGearOnceAndNothingElse) {
    VELMORIA_NEEDS_ART(play, "scene_island_house_basement");
    play.enter("scene_island_house_basement");
    for (const char* area : {"storedLeft", "storedRight"}) {
        play.touch(area);
        EXPECT_EQ(play.said(), play.text(Text::noUseOfThese)) << area;
    }
    ASSERT_TRUE(play.touch("movie_reel"));
    EXPECT_EQ(play.said(), play.text(Text::takeMovieReel));
    ASSERT_TRUE(play.touch("large_metal_gear"));
    EXPECT_EQ(play.said(), play.text(Text::takeLargeMetalGear));
    // The list is compared as a whole, so it also shows the order of taking and that the stored
    // things touched before gave nothing.
    EXPECT_EQ(play.game.items, (game::Items{"movie_reel", "large_metal_gear"}));
    EXPECT_TRUE(play.steps.itemMovieReelTaken);
    EXPECT_TRUE(play.steps.itemLargeMetalGearTaken);
    // Goes out and in again so that the basement is drawn anew from the two steps set by the
    // pickups.
    play.enter("scene_island_house_tower_stairs");
    play.enter("scene_island_house_basement");
    EXPECT_EQ(play.find("movie_reel")->alpha, 0);
    EXPECT_EQ(play.find("large_metal_gear")->alpha, 0);
}

TEST_F(IslandHouse, TheHallAndTheTowerStairsOfferFastTravelOnTheirFirstVisitOnly) {
    // Undoes what SetUp did for these two rooms, since here the tooltips themselves are tested.
    play.steps.islandHouseUpstairsHallFastTravelClosed = false;
    play.steps.islandHouseTowerStairsFastTravelClosed = false;
    for (const auto& [room, step] : {std::pair{"scene_island_house_upstairs_hall",
                                               &game::Steps::islandHouseUpstairsHallFastTravelClosed},
                                     std::pair{"scene_island_house_tower_stairs",
                                               &game::Steps::islandHouseTowerStairsFastTravelClosed}}) {
        if (!play.hasArt(room))
            continue;
        const int blings = play.timesPlayed(Sound::bling1);
        play.enter(room);
        // The step is set as soon as the tooltip is offered, not when the player closes it, so one
        // showing is enough to use it up.
        EXPECT_TRUE(play.steps.*step) << room;
        play.enter("scene_island_house_foyer");
        play.enter(room);
        // Spans both visits: the first gives the sound once, and the second, after the detour
        // through the foyer, must add nothing. Without the detour the second entry would not be a
        // return from another room.
        EXPECT_EQ(play.timesPlayed(Sound::bling1) - blings, 1) << room;
        EXPECT_EQ(play.game.settings.currentScene, room);
    }
}

}  // namespace
}  // namespace velmoria::testing
