// Ledge 2's nest, caves and chests, played by touch: the bird's squawk and the seed shared with the
// island's nest in either order, the silver key left in the empty nest, the staff set in the cave
// door, the number-wheel lock solved by its buttons and the door rising on the way back (also after
// a stop), and the two chests with what they hold. The lock's rules on their own first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/acropolis/ledges/puzzles/number_wheels.hpp"

namespace velmoria::testing {
namespace {

using game::NumberWheels;
using game::Sound;
using game::Text;
using game::WheelTurn;

constexpr const char* ledge2 = "scene_acr_ledge_2";
constexpr const char* nest = "scene_acr_ledge_2_bird_nest";
constexpr const char* cave1 = "scene_acr_ledge_2_cave_1";
constexpr const char* lock = "scene_acr_ledge_2_cave_1_door_puzzle";
constexpr const char* cave2 = "scene_acr_ledge_2_cave_2";
constexpr const char* chest1 = "scene_acr_ledge_2_cave_2_chest_1";
constexpr const char* chest2 = "scene_acr_ledge_2_cave_2_chest_2";
constexpr const char* staffDoor = "images/objects/obj_acr_ledge_2_cave_1_staff.png";
constexpr const char* closedDoor = "images/objects/obj_acr_ledge_2_cave_1_door.png";
constexpr const char* chest1Open = "images/objects/obj_acr_ledge_2_cave_2_chest_1.jpg";
constexpr const char* chest2Open = "images/objects/obj_acr_ledge_2_cave_2_chest_2.jpg";
constexpr const char* joltedLock = "images/objects/obj_acr_ledge_2_cave_2_chest_2_lock_moved.jpg";
constexpr const char* seedInTheNest = "images/objects/obj_acr_ledge_2_bird_nest_seed.png";

// --- The rules ---

TEST(AcropolisNumberWheels, WheelsStopAtEitherEndAndOnlyTheExactCodeOpens) {
    NumberWheels wheels;
    for (int wheel = 1; wheel <= NumberWheels::wheelCount; ++wheel) {
        EXPECT_FALSE(wheels.canTurn(wheel, WheelTurn::down)) << wheel;
        EXPECT_TRUE(wheels.canTurn(wheel, WheelTurn::up)) << wheel;
    }
    EXPECT_EQ(wheels.turn(1, WheelTurn::down), 0);
    for (int turns = 0; turns < 12; ++turns) wheels.turn(1, WheelTurn::up);
    EXPECT_EQ(wheels.digit(1), 9);
    EXPECT_FALSE(wheels.canTurn(1, WheelTurn::up));
    EXPECT_EQ(wheels.turn(1, WheelTurn::down), 8);

    struct Case {
        std::vector<int> saved;
        bool opens;
    };
    for (const auto& [saved, opens] : {Case{{2, 4, 7, 8}, true}, Case{{2, 4, 7, 9}, false},
                                       Case{{8, 7, 4, 2}, false}, Case{{2, 4, 7}, false}})
        EXPECT_EQ(NumberWheels::fromSaved(saved).isSolved(), opens) << saved.size();

    // A damaged save reads as the nearest end, and a short one as 0 beyond its end.
    const auto damaged = NumberWheels::fromSaved({12, -3});
    EXPECT_EQ(damaged.saved(), (std::vector<int>{9, 0, 0, 0}));
    EXPECT_EQ(NumberWheels::stripY(0), 756);
    EXPECT_EQ(NumberWheels::stripY(9), -18);
}

// --- Playing ---

Player::Options onScreen(engine::Size pixels) {
    auto options = withStandIns({ledge2});
    options.pixels = pixels;
    return options;
}

class LedgesPlay : public HousePlay {
public:
    explicit LedgesPlay(engine::Size pixels = {1024, 768}) : HousePlay(onScreen(pixels)) {
        steps.acrLedge2Cave1FastTravelClosed = true;
    }

    std::string music() const { return game.settings.currentSceneMusicType; }
    double yOf(std::string_view name) const {
        auto* object = find(name);
        return object == nullptr ? -1000 : object->y;
    }
    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
    int squawks() const { return timesPlayed(Sound::birdSquawk1); }
    int footsteps(std::initializer_list<Sound> kinds) const {
        int count = 0;
        for (auto kind : kinds) count += timesPlayed(kind);
        return count;
    }
    int gravelSteps() const {
        return footsteps({Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                          Sound::footstepsGravel4, Sound::footstepsGravel5});
    }
    int stoneSteps() const {
        return footsteps({Sound::footstepsStonePath1, Sound::footstepsStonePath2, Sound::footstepsStonePath3,
                          Sound::footstepsStonePath4, Sound::footstepsStonePath5});
    }

    // Each wheel up from where it stands to its digit of the code, each move let run its test.
    void dial(const std::vector<int>& digits) {
        for (int wheel = 1; wheel <= NumberWheels::wheelCount; ++wheel) {
            const auto at = [this, wheel] { return game.settings.puzzleAcrLedge2Cave1Door.at(wheel - 1); };
            const int wanted = digits.at(static_cast<std::size_t>(wheel - 1));
            while (at() != wanted) {
                ASSERT_TRUE(touch("wheel" + std::to_string(wheel) + (at() < wanted ? "Up" : "Down")));
                wait(350ms);
            }
        }
    }
};

// --- The nest ---

TEST(AcropolisLedge2Nest, TheBirdSquawksOnceATouchAndTouchesDuringItDoNothing) {
    LedgesPlay play;
    play.enter(nest);
    ASSERT_TRUE(play.touch("nest"));
    play.wait(140ms);
    EXPECT_EQ(play.squawks(), 0);
    play.wait(20ms);
    EXPECT_EQ(play.squawks(), 1);
    play.touch("nest");
    play.wait(1500ms);
    EXPECT_EQ(play.squawks(), 1);
    EXPECT_EQ(play.timesPlayed(Sound::birdSquawk2), 1);
    EXPECT_EQ(play.timesPlayed(Sound::birdSquawk3), 1);
    play.wait(1500ms);
    // Back on its perch after just over three seconds, and ready to squawk again.
    EXPECT_EQ(play.alphaOf("images/puzzles/acr_ledge_2_bird_nest/bird_squawk_3.jpg"), 0);
    play.touch("nest");
    play.wait(200ms);
    EXPECT_EQ(play.squawks(), 2);
    EXPECT_FALSE(play.steps.acrLedge2SeedsPlaced);

    // Leaving ends the squawk; the next visit squawks afresh.
    play.touch("backButton");
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), ledge2);
    EXPECT_EQ(play.timesPlayed(Sound::birdSquawk2), 1);
    play.enter(nest);
    play.touch("nest");
    play.wait(200ms);
    EXPECT_EQ(play.squawks(), 3);
}

// Left alone, the bird shifts from pose to pose: always exactly one pose's worth drawn (a cross-fade
// at most), calling as it moves, never squawking.
TEST(AcropolisLedge2Nest, TheBirdShiftsOnePoseAtATimeAndCallsAsItMoves) {
    LedgesPlay play;
    play.enter(nest);
    std::vector<int> seen;
    for (int sample = 0; sample < 40; ++sample) {
        play.wait(330ms);
        double drawn = 0;
        int most = 1;
        for (int pose = 1; pose <= 6; ++pose) {
            const double alpha =
                play.alphaOf("images/puzzles/acr_ledge_2_bird_nest/bird_" + std::to_string(pose) + ".jpg");
            drawn += alpha;
            if (alpha > 0.5)
                most = pose;
        }
        EXPECT_NEAR(drawn, 1, 1e-6) << sample;
        if (seen.empty() || seen.back() != most)
            seen.push_back(most);
    }
    EXPECT_GE(seen.size(), 3U);
    EXPECT_GE(play.timesPlayed(Sound::birdNest1) + play.timesPlayed(Sound::birdNest2) +
                  play.timesPlayed(Sound::birdNest3),
              2);
    EXPECT_EQ(play.squawks(), 0);
}

// The seed leaves the satchel only at the second of the two nests, in either order.
TEST(AcropolisLedge2Nest, TheSeedStaysForTheIslandsBirdUnlessItWasFedFirst) {
    for (bool islandFedFirst : {false, true}) {
        LedgesPlay play;
        play.steps.islandHouseTowerBalconyNestSeedPlaced = islandFedFirst;
        play.carry({"seed", "rope"});
        play.enter(nest);
        ASSERT_TRUE(play.select("rope"));
        play.touch("nest");
        EXPECT_TRUE(play.saysWrongItem());
        ASSERT_TRUE(play.select("seed"));
        play.touch("nest");
        EXPECT_TRUE(play.steps.acrLedge2SeedsPlaced);
        EXPECT_EQ(play.carries("seed"), !islandFedFirst) << islandFedFirst;
        EXPECT_FALSE(play.holds("seed"));
        EXPECT_TRUE(play.played(Sound::itemInDish3));
        EXPECT_EQ(play.alphaOf(seedInTheNest), 1);
        EXPECT_FALSE(play.hudShown());
        EXPECT_EQ(play.alphaOf("backButton"), 0);
        // The back keys wait for the bird: the screen goes back to the ledge after 2500 ms.
        play.wait(300ms);
        play.pressKey("escape");
        play.wait(1500ms);
        EXPECT_EQ(play.scene(), nest);
        EXPECT_EQ(play.squawks(), 1);
        play.wait(1200ms);
        EXPECT_EQ(play.scene(), ledge2);
    }
}

// A stop during the 2500 ms: the step is saved, and the bird is there to be given the seed again.
TEST(AcropolisLedge2Nest, AfterAStopTheBirdTakesTheSeedAgainByTheSameRule) {
    LedgesPlay play;
    play.steps.acrLedge2SeedsPlaced = true;
    play.carry({"seed"});
    play.enter(nest);
    EXPECT_TRUE(play.areaLive("nest"));
    EXPECT_EQ(play.alphaOf(seedInTheNest), 0);
    ASSERT_TRUE(play.select("seed"));
    play.touch("nest");
    EXPECT_TRUE(play.carries("seed"));
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), ledge2);
}

TEST(AcropolisLedge2Nest, OnceTheBirdHasFlownOnlyTheSilverKeyAnswersAndIsTakenOnce) {
    LedgesPlay play;
    play.steps.acrLedge2SeedsPlaced = play.steps.acrLedge2BirdFlownAway = true;
    play.carry({"seed"});
    play.enter(nest);
    EXPECT_FALSE(play.areaLive("nest"));
    EXPECT_EQ(play.alphaOf("images/puzzles/acr_ledge_2_bird_nest/bird_1.jpg"), 0);
    EXPECT_EQ(play.alphaOf("silver_key"), 1);
    ASSERT_TRUE(play.select("seed"));
    play.touchAt(250, 250);  // the nest, away from the key
    EXPECT_EQ(play.said(), "");
    EXPECT_TRUE(play.holds("seed"));
    EXPECT_EQ(play.squawks(), 0);

    ASSERT_TRUE(play.touch("silver_key"));
    EXPECT_EQ(play.said(), play.text(Text::takeSilverKey));
    EXPECT_TRUE(play.steps.itemSilverKeyTaken);
    EXPECT_TRUE(play.carries("silver_key"));
    play.enter(nest);
    EXPECT_EQ(play.alphaOf("silver_key"), 0);
    EXPECT_EQ(play.music(), "acropolis");
}

// --- Cave 1 and its door ---

TEST(AcropolisLedge2Cave1, TheEmptySocketWantsTheBrassStaffAndNothingElse) {
    struct Case {
        const char* item;
        bool wrong;
    };
    for (auto [item, wrong] : {Case{"", false}, Case{"rope", true}}) {
        LedgesPlay play;
        play.carry({"rope", "brass_staff"});
        play.enter(cave1);
        if (*item != '\0') {
            ASSERT_TRUE(play.select(item));
        }
        ASSERT_TRUE(play.touch("door"));
        if (wrong) {
            EXPECT_TRUE(play.saysWrongItem()) << item;
        } else {
            EXPECT_EQ(play.said(), play.text(Text::somethingMissingHere));
        }
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), cave1);
        EXPECT_FALSE(play.steps.acrLedge2Cave1StaffPlaced);
    }
}

TEST(AcropolisLedge2Cave1, TheStaffWakesTheLockWhichThenOpensWhateverIsHeld) {
    LedgesPlay play;
    play.carry({"rope", "brass_staff"});
    play.enter(cave1);
    EXPECT_EQ(play.music(), "acropolis");
    ASSERT_TRUE(play.select("brass_staff"));
    play.touch("door");
    EXPECT_TRUE(play.steps.acrLedge2Cave1StaffPlaced);
    EXPECT_FALSE(play.carries("brass_staff"));
    EXPECT_TRUE(play.played(Sound::placeObject12));
    EXPECT_TRUE(play.played(Sound::flash1));
    EXPECT_EQ(play.alphaOf(closedDoor), 0);
    EXPECT_EQ(play.alphaOf(staffDoor), 1);
    play.wait(1000ms);
    EXPECT_NEAR(play.alphaOf("images/objects/obj_acr_ledge_2_cave_1_staff_flash.png"), 1, 0.05);
    play.wait(1000ms);
    EXPECT_EQ(play.alphaOf("images/objects/obj_acr_ledge_2_cave_1_staff_flash.png"), 0);

    ASSERT_TRUE(play.select("rope"));
    play.touch("door");
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), lock);
    EXPECT_EQ(play.music(), "puzzle");
    // A new lock: every wheel at 0, only its up button showing.
    for (int wheel = 1; wheel <= NumberWheels::wheelCount; ++wheel) {
        EXPECT_EQ(play.alphaOf("wheel" + std::to_string(wheel) + "Up"), 1) << wheel;
        EXPECT_EQ(play.alphaOf("wheel" + std::to_string(wheel) + "Down"), 0) << wheel;
        EXPECT_EQ(play.yOf("strip" + std::to_string(wheel)), 756) << wheel;
    }
    for (const char* way : {"button", "escape"}) {
        if (std::string(way) == "button")
            play.touch("backButton");
        else
            play.pressKey("escape");
        play.wait(1000ms);
        EXPECT_EQ(play.scene(), cave1) << way;
        EXPECT_EQ(play.music(), "acropolis") << way;
        play.touch("door");
        play.wait(2000ms);
    }
    EXPECT_EQ(play.timesPlayed(Sound::menuButtonClick), 2);
}

TEST(AcropolisLedge2Lock, TheCodeOpensTheLockAndTheDoorRisesBackInTheCave) {
    LedgesPlay play;
    play.steps.acrLedge2Cave1StaffPlaced = true;
    play.enter(cave1);
    play.touch("door");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), lock);

    // One wheel off the code does nothing; every move is saved as it is made. The last wheel goes first,
    // so that no move passes over the code.
    play.dial({0, 0, 0, 9});
    play.dial({2, 4, 7, 9});
    EXPECT_EQ(play.game.settings.puzzleAcrLedge2Cave1Door, (std::vector<int>{2, 4, 7, 9}));
    EXPECT_FALSE(play.steps.acrLedge2Cave1DoorPuzzleSolved);
    EXPECT_EQ(play.alphaOf("wheel4Up"), 0);
    EXPECT_EQ(play.yOf("strip4"), -18);
    EXPECT_EQ(play.timesPlayed(Sound::stoneGrindIn), 2 + 4 + 7 + 9);

    play.touch("wheel4Down");
    EXPECT_EQ(play.game.settings.puzzleAcrLedge2Cave1Door[3], 8);
    EXPECT_TRUE(play.played(Sound::stoneGrindOut));
    play.wait(290ms);
    EXPECT_FALSE(play.steps.acrLedge2Cave1DoorPuzzleSolved);
    play.wait(20ms);
    EXPECT_TRUE(play.steps.acrLedge2Cave1DoorPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_FALSE(play.hudShown());
    EXPECT_EQ(play.alphaOf("backButton"), 0);
    EXPECT_EQ(play.alphaOf("wheel1Up"), 0);
    EXPECT_EQ(play.alphaOf("wheel4Down"), 0);

    // Back in the cave the HUD stays hidden while the door rises behind the rock.
    play.wait(1000ms);
    ASSERT_EQ(play.scene(), cave1);
    EXPECT_EQ(play.music(), "acropolis");
    EXPECT_TRUE(play.steps.acrLedge2Cave1DoorOpen);
    EXPECT_FALSE(play.hudShown());
    EXPECT_FALSE(play.areaLive("door"));
    EXPECT_FALSE(play.areaLive("wayBack"));
    EXPECT_FALSE(play.played(Sound::stoneSlide6));
    play.wait(1000ms);
    EXPECT_TRUE(play.played(Sound::stoneSlide6));
    EXPECT_TRUE(play.played(Sound::harp1));
    EXPECT_FALSE(play.hudShown());
    play.wait(2500ms);
    EXPECT_EQ(play.yOf(staffDoor), -53);
    EXPECT_TRUE(play.hudShown());
    EXPECT_TRUE(play.areaLive("door"));

    // The doorway leads on, into the second cave; later visits find it open.
    play.touch("door");
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), cave2);
    EXPECT_EQ(play.stoneSteps(), 1);
    play.enter(cave1);
    EXPECT_EQ(play.alphaOf(staffDoor), 0);
    EXPECT_EQ(play.timesPlayed(Sound::stoneSlide6), 1);
    EXPECT_TRUE(play.hudShown());
    play.touch("wayBack");
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), ledge2);
    EXPECT_EQ(play.gravelSteps(), 1);
}

// Quick moves each run their own test; only the first that finds the code opens the lock.
TEST(AcropolisLedge2Lock, QuickMovesSolveOnceAndTheWheelsKeepTheirPlaces) {
    LedgesPlay play;
    play.steps.acrLedge2Cave1StaffPlaced = true;
    play.game.settings.puzzleAcrLedge2Cave1Door = {2, 4, 6, 8};
    play.enter(lock);
    EXPECT_EQ(play.yOf("strip3"), 756 - 86 * 6);
    EXPECT_EQ(play.alphaOf("wheel1Down"), 1);
    play.touch("wheel3Up");
    play.wait(100ms);
    play.touch("wheel1Up");
    play.wait(100ms);
    play.touch("wheel1Down");
    EXPECT_EQ(play.game.settings.puzzleAcrLedge2Cave1Door, (std::vector<int>{2, 4, 7, 8}));
    play.wait(400ms);
    EXPECT_TRUE(play.steps.acrLedge2Cave1DoorPuzzleSolved);
    EXPECT_EQ(play.timesPlayed(Sound::unlock1), 1);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), cave1);
}

// Stopped before the cave was seen again (or come back by the map): the door rises on the next showing.
TEST(AcropolisLedge2Cave1, ALockSolvedBeforeTheCaveWasShownRaisesTheDoorOnTheNextVisit) {
    LedgesPlay play;
    play.steps.acrLedge2Cave1StaffPlaced = play.steps.acrLedge2Cave1DoorPuzzleSolved = true;
    play.enter(cave1);
    EXPECT_TRUE(play.steps.acrLedge2Cave1DoorOpen);
    EXPECT_FALSE(play.hudShown());
    play.wait(3600ms);
    EXPECT_EQ(play.yOf(staffDoor), -53);
    EXPECT_TRUE(play.hudShown());
}

// The code saved but the step not (a stop in the 300 ms after the last move): showing the lock opens it.
TEST(AcropolisLedge2Lock, ACodeSavedWithoutItsStepOpensWhenTheLockIsShown) {
    LedgesPlay play;
    play.steps.acrLedge2Cave1StaffPlaced = true;
    play.game.settings.puzzleAcrLedge2Cave1Door = {2, 4, 7, 8};
    play.enter(lock);
    EXPECT_TRUE(play.steps.acrLedge2Cave1DoorPuzzleSolved);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), cave1);
}

// Come back to by Continue after the solve, before the cave was seen: the lock shows no buttons and takes
// no moves; its way back raises the door.
TEST(AcropolisLedge2Lock, ASolvedLockShownAgainTakesNoMoves) {
    LedgesPlay play;
    play.steps.acrLedge2Cave1StaffPlaced = play.steps.acrLedge2Cave1DoorPuzzleSolved = true;
    play.game.settings.puzzleAcrLedge2Cave1Door = {2, 4, 7, 8};
    play.enter(lock);
    for (int wheel = 1; wheel <= NumberWheels::wheelCount; ++wheel) {
        for (const char* way : {"Up", "Down"}) {
            const std::string button = "wheel" + std::to_string(wheel) + way;
            EXPECT_EQ(play.alphaOf(button), 0) << button;
            ASSERT_TRUE(play.touch(button)) << button;
        }
    }
    play.wait(400ms);
    EXPECT_EQ(play.game.settings.puzzleAcrLedge2Cave1Door, (std::vector<int>{2, 4, 7, 8}));
    EXPECT_FALSE(play.played(Sound::stoneGrindIn));
    EXPECT_EQ(play.timesPlayed(Sound::unlock1), 0);
    play.touch("backButton");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), cave1);
    EXPECT_TRUE(play.steps.acrLedge2Cave1DoorOpen);
}

// --- Cave 2 and its chests ---

TEST(AcropolisLedge2Cave2, TheFirstChestOpensAtATouchAndItsThreeItemsAreTakenInAnyOrder) {
    LedgesPlay play;
    play.carry({"rope"});
    play.enter(cave2);
    ASSERT_TRUE(play.select("rope"));
    play.touch("chest1");
    EXPECT_TRUE(play.steps.acrLedge2Cave2Chest1Open);
    EXPECT_TRUE(play.holds("rope"));
    EXPECT_EQ(play.said(), "");
    EXPECT_TRUE(play.played(Sound::openBox));
    play.wait(200ms);
    EXPECT_EQ(play.alphaOf(chest1Open), 1);
    play.touch("chest1");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), chest1);

    struct Case {
        const char* id;
        Text said;
        bool game::Steps::*taken;
    };
    for (auto [id, said, taken] :
         {Case{"coin", Text::takeCoin, &game::Steps::itemCoinTaken},
          Case{"gold_record", Text::takeGoldRecord, &game::Steps::itemGoldRecordTaken},
          Case{"acr_temple_door_brass_disc_3", Text::takeBrassDisc,
               &game::Steps::itemAcrTempleDoorBrassDisc3Taken}}) {
        ASSERT_TRUE(play.touch(id)) << id;
        EXPECT_EQ(play.said(), play.text(said)) << id;
        EXPECT_TRUE(play.steps.*taken) << id;
        EXPECT_TRUE(play.carries(id)) << id;
        play.enter(chest1);
        EXPECT_EQ(play.alphaOf(id), 0) << id;
    }
    play.touch("backButton");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), cave2);
    EXPECT_EQ(play.alphaOf(chest1Open), 1);
}

TEST(AcropolisLedge2Cave2, TheSecondChestRattlesUntilTheBronzeKeyOpensIt) {
    LedgesPlay play;
    play.carry({"rope", "bronze_key"});
    play.enter(cave2);
    play.touch("chest2");
    play.wait(100ms);
    EXPECT_EQ(play.timesPlayed(Sound::locked), 1);
    EXPECT_GT(play.alphaOf(joltedLock), 0);
    play.touch("chest2");  // still shaking: the text again, no second rattle
    EXPECT_EQ(play.said(), play.text(Text::chestIsLocked));
    EXPECT_EQ(play.timesPlayed(Sound::locked), 1);
    EXPECT_EQ(play.alphaOf(joltedLock), 0);
    play.touch("chest2");
    EXPECT_EQ(play.timesPlayed(Sound::locked), 2);

    ASSERT_TRUE(play.select("rope"));
    play.touch("chest2");
    EXPECT_TRUE(play.saysWrongItem());
    ASSERT_TRUE(play.select("bronze_key"));
    play.touch("chest2");
    EXPECT_TRUE(play.steps.acrLedge2Cave2Chest2Open);
    EXPECT_FALSE(play.carries("bronze_key"));
    play.wait(400ms);
    EXPECT_EQ(play.alphaOf(chest2Open), 1);
    ASSERT_TRUE(play.select("rope"));
    play.touch("chest2");
    play.wait(2000ms);
    ASSERT_EQ(play.scene(), chest2);
    for (const char* id :
         {"clue_lab_room_right_balcony_machine_parchment", "gold_medallion_2_acr_temple_1_wall"})
        ASSERT_TRUE(play.touch(id)) << id;
    EXPECT_TRUE(play.steps.itemClueLabRoomRight1BalconyParchmentTaken);
    EXPECT_TRUE(play.steps.itemGoldMedallion2AcrTemple1WallTaken);
    EXPECT_EQ(play.said(), play.text(Text::takeGoldMedallion));

    play.enter(cave2);
    EXPECT_EQ(play.alphaOf(chest2Open), 1);
    play.touch("wayBack");
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), cave1);
    EXPECT_EQ(play.gravelSteps(), 1);
    EXPECT_EQ(play.music(), "acropolis");
}

// The widest screens show less of the top and bottom: the second chest's close-up lifts its picture and
// items into view, the first's stays where it is.
TEST(AcropolisLedge2Cave2, OnAWideScreenTheSecondChestIsDrawnHigher) {
    struct Case {
        const char* closeUp;
        const char* item;
    };
    for (auto [closeUp, item] : {Case{chest1, "coin"}, Case{chest2, "gold_medallion_2_acr_temple_1_wall"}}) {
        double usual = 0;
        {
            LedgesPlay narrow;
            narrow.enter(closeUp);
            usual = narrow.yOf(item);
        }
        LedgesPlay wide({2436, 1125});
        wide.enter(closeUp);
        EXPECT_EQ(wide.yOf(item), std::string(closeUp) == chest2 ? usual - 120 : usual) << closeUp;
        ASSERT_TRUE(wide.touch(item)) << closeUp;
        EXPECT_TRUE(wide.carries(item)) << closeUp;
    }
}

}  // namespace
}  // namespace velmoria::testing
