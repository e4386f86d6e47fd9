// The island house's grounds played by touch: the ways between the yards, the beach and the cave
// dock, the two pickups, the boat, the plant passage, the side door's tile puzzle solved by moves,
// and the door chain walked through, also after a stop at each of its links.
#include <algorithm>
#include <memory>
#include <vector>

#include "game/house/house_play.hpp"
#include "game/scenes/island/grounds/door_tiles.hpp"
#include "game/scenes/island/island_scenes.hpp"

namespace velmoria::testing {
namespace {

using game::DoorTiles;
using game::Sound;
using game::Text;
namespace island = game::island;

// --- The tile rules ---

// The swaps that lay the pattern from the given colours: each wrong tile in turn with the first
// later wrong tile of the colour it needs.
std::vector<std::pair<int, int>> swapsToPattern(DoorTiles::Colours colours) {
    // The list arrives by value, so each swap can be made in this copy and the search goes on from
    // the tiles as they then lie, while the caller's list stays untouched. Positions count from 1,
    // as the taps do; indices count from 0.
    std::vector<std::pair<int, int>> swaps;
    for (int position = 1; position <= DoorTiles::tileCount; ++position) {
        auto index = static_cast<std::size_t>(position - 1);
        // Everything before this position already matches the pattern, which is why the search
        // below looks at later tiles only.
        if (colours[index] == DoorTiles::pattern[index])
            continue;
        for (int other = position + 1; other <= DoorTiles::tileCount; ++other) {
            auto otherIndex = static_cast<std::size_t>(other - 1);
            // The second half of the condition keeps tiles that already lie right where they are.
            // With two colours, 0 and 1, a swap of two wrong tiles therefore sets both right: a 0
            // where a 1 belongs changes places with a 1 where a 0 belongs.
            if (colours[otherIndex] == DoorTiles::pattern[index] &&
                colours[otherIndex] != DoorTiles::pattern[otherIndex]) {
                std::swap(colours[index], colours[otherIndex]);
                swaps.emplace_back(position, other);
                break;
            }
        }
    }
    // If no later tile qualified, the position would be passed over without a swap, so the list
    // lays the whole pattern only when the colours given hold as many tiles of each colour as the
    // pattern does.
    return swaps;
}

// Positions run along the rows, five to a row. The centres lie 84 apart both ways: (680 - 344) / 4
// across and (552 - 216) / 4 down. Position 13 is the third tile of the third row, so it stands at
// 344 + 2 * 84 = 512 and 216 + 2 * 84 = 384. The taps by coordinates further down depend on these
// numbers.
TEST(DoorTiles, TheGridStandsWhereTheScreenDrawsIt) {
    EXPECT_EQ(DoorTiles::centre(1).x, 344);
    EXPECT_EQ(DoorTiles::centre(1).y, 216);
    EXPECT_EQ(DoorTiles::centre(5).x, 680);
    EXPECT_EQ(DoorTiles::centre(21).y, 552);
    EXPECT_EQ(DoorTiles::centre(13).x, 512);
    EXPECT_EQ(DoorTiles::centre(13).y, 384);
}

// Works on the rules alone, with no room and no screen. The first half follows the selection tap
// by tap, the second plays a full solution from a fresh door.
TEST(DoorTiles, TapsSelectLetGoAndSwapAndEightSwapsLayThePattern) {
    auto door = DoorTiles::fromSaved(DoorTiles::defaultColours);
    EXPECT_FALSE(door.isSolved());
    EXPECT_EQ(door.tap(3), DoorTiles::Tap::selected);
    EXPECT_EQ(door.tap(3), DoorTiles::Tap::deselected);
    EXPECT_FALSE(door.selected());
    // Two tiles of one colour swap like any others and change nothing.
    EXPECT_EQ(door.tap(1), DoorTiles::Tap::selected);
    // Positions 1 and 3 both start as 0, so this swap is reported like any other although the
    // colours stay equal to the defaults.
    EXPECT_EQ(door.tap(3), DoorTiles::Tap::swapped);
    EXPECT_EQ(door.colours(), DoorTiles::defaultColours);
    // After a swap the next tap starts a new selection.
    EXPECT_EQ(door.tap(2), DoorTiles::Tap::selected);
    // Position 1 starts as 0 and position 2 as 1, so the two values must now have changed places.
    EXPECT_EQ(door.tap(1), DoorTiles::Tap::swapped);
    EXPECT_EQ(door.colour(1), 1);
    EXPECT_EQ(door.colour(2), 0);

    const auto swaps = swapsToPattern(DoorTiles::defaultColours);
    // Each of these swaps sets two wrong tiles right, so eight of them mean that 16 of the 25
    // tiles start out wrong.
    EXPECT_EQ(swaps.size(), 8u);
    // The taps above left positions 1 and 2 exchanged. The list was worked out from the defaults,
    // so the door has to start from them again or the swaps would not end in the pattern.
    door = DoorTiles::fromSaved(DoorTiles::defaultColours);
    for (auto [first, second] : swaps) {
        // Checked before each pair of taps, so the door may not count as solved until the eighth
        // swap has been made.
        EXPECT_FALSE(door.isSolved());
        door.tap(first);
        door.tap(second);
    }
    EXPECT_TRUE(door.isSolved());
}

// A swap never changes how many tiles there are of each colour, so a save with other counts could
// never be brought to the pattern. Such a save has to be dropped as a whole and not repaired tile
// by tile.
TEST(DoorTiles, ADamagedSaveGivesTheDoorAsItFirstWasSoItCanStillBeOpened) {
    // The second and third lists have the full 25 entries, so a check of the length alone would
    // let them through. The second fails on its colour counts, the third on the single 2 at its
    // start.
    const std::vector<std::vector<int>> damaged{
        {0, 1, 1},                // too short
        std::vector<int>(25, 1),  // too many of one colour
        {2, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 0, 1},  // not a colour
    };
    for (const auto& saved : damaged)
        EXPECT_EQ(DoorTiles::fromSaved(saved).colours(), DoorTiles::defaultColours);
    // The solved pattern is itself a valid save and must come back as it is. A check that fell
    // back to the defaults too eagerly would shut a door that had been solved.
    const std::vector<int> solved(DoorTiles::pattern.begin(), DoorTiles::pattern.end());
    EXPECT_TRUE(DoorTiles::fromSaved(solved).isSolved());
}

// --- Playing the grounds ---

// The rooms beyond the grounds, stood in for by test rooms where their own groups have not yet
// told the scene manager of them.
const std::vector<std::string_view> neighbours{
    island::mineOutside.name,    island::millOutside.name,    island::mountainOverlook.name,
    island::mountainTrail1.name, island::mountainTrail2.name, island::houseFoyer.name,
    island::houseRoomLeft.name,  island::houseTheater.name,   island::houseCave.name,
    island::lighthouseDock.name, island::mountainGate.name,
};

// The counter is shared and not copied: the fixture keeps one pointer to it and the play's options
// get another, so a test can read the number while the play is running.
Player::Options withNeighbours(std::shared_ptr<int> touches) {
    return withStandIns({std::begin(neighbours), std::end(neighbours)}, StandIn::whereMissing,
                        std::move(touches));
}

// The test framework builds a new fixture for each test, so steps, items and sounds heard do not
// carry over from one test to the next. Within one test they do, which is why the loops below
// compare counts before and after.
class Grounds : public ::testing::Test {
protected:
    // Has to be declared before the play, because members are initialised in the order of their
    // declaration and the play's options take a copy of this pointer.
    std::shared_ptr<int> touches = std::make_shared<int>(0);
    HousePlay play{withNeighbours(touches)};

    // Runs after the play has been built and before the test body, so the steps set here are in
    // place when a test enters its first room.
    void SetUp() override {
        // The tooltips of the travel rooms have been seen, so that taps reach the rooms.
        play.steps.islandBeachFastTravelClosed = true;
        play.steps.islandHouseFrontYardFastTravelClosed = true;
        play.steps.islandHouseBackYardFastTravelClosed = true;
        // Walked often, the rooms would otherwise bring up the postcard and rating popups.
        play.game.settings.overlayPostcardsFeatureClosed = play.game.settings.overlayRateAppClosed = true;
    }

    bool areaLive(std::string_view name) const { return play.areaLive(name); }
};

// Each row enters a room, touches one area and checks both the room reached and the footsteps
// heard. A surface with several recordings passes with whichever of them was played.
TEST_F(Grounds, EveryWayOutLeadsToItsNeighbourWithItsStep) {
    struct Case {
        std::string_view room;
        std::string_view area;
        std::string_view leadsTo;
        std::vector<Sound> steps;  // one of these is heard
    };
    const std::vector<Sound> gravel{Sound::footstepsGravel1, Sound::footstepsGravel2, Sound::footstepsGravel3,
                                    Sound::footstepsGravel4, Sound::footstepsGravel5};
    const std::vector<Sound> stone{Sound::footstepsStonePath1, Sound::footstepsStonePath2,
                                   Sound::footstepsStonePath3, Sound::footstepsStonePath4,
                                   Sound::footstepsStonePath5};
    const std::vector<Sound> soft{Sound::footstepsSoft};
    // The open doors serve two ends. They let the door areas lead on, and they keep the door chain
    // from starting: with the puzzle solved, a yard whose door is still shut would open it on
    // entry and walk the player off before the touch.
    play.steps.islandHouseSideYardDoorOpen = play.steps.islandHouseFrontYardDoorOpen = true;
    play.steps.islandHouseBackDoorOpen = play.steps.islandHouseCaveOutsideDoorOpen = true;
    play.steps.islandHouseSideYardPlantRaised = true;
    // Until this step is set, the side door leads to its tile puzzle and not to the room behind
    // it.
    play.steps.islandHouseSideYardDoorPuzzleSolved = true;
    const Case cases[] = {
        {island::beach.name, "mineEntrance", island::mineOutside.name, gravel},
        {island::beach.name, "millPath", island::millOutside.name, gravel},
        {island::houseFrontYard.name, "overlookPath", island::mountainOverlook.name, gravel},
        {island::houseFrontYard.name, "leftEdge", island::mountainTrail2.name, gravel},
        {island::houseFrontYard.name, "doubleDoor", island::houseFoyer.name, soft},
        {island::houseFrontYard.name, "sideYardPath", island::houseSideYard.name, gravel},
        {island::houseSideYard.name, "backYardPath", island::houseBackYard.name, gravel},
        {island::houseSideYard.name, "sideDoor", island::houseRoomLeft.name, soft},
        {island::houseSideYard.name, "frontYardPath", island::houseFrontYard.name, gravel},
        {island::houseSideYard.name, "plantPassage", island::houseCave.name, soft},
        {island::houseBackYard.name, "caveOutsidePath", island::houseCaveOutside.name, soft},
        {island::houseBackYard.name, "backDoor", island::houseTheater.name, stone},
        {island::houseBackYard.name, "sideYardPath", island::houseSideYard.name, gravel},
        {island::houseCaveOutside.name, "pathDown", island::houseBackYard.name, soft},
        {island::houseCaveOutside.name, "pathUp", island::houseCaveDock.name, soft},
        {island::houseCaveOutside.name, "caveDoor", island::houseCave.name, gravel},
        {island::houseCaveDock.name, "pathDown", island::houseCaveOutside.name, soft},
    };
    for (const auto& [room, area, leadsTo, sounds] : cases) {
        SCOPED_TRACE(std::string(room) + " " + std::string(area));
        play.enter(room);
        std::vector<int> before;
        // Several rows share the same footsteps and the play counts from its start, so the number
        // for each recording is noted before the touch and subtracted afterwards.
        for (auto sound : sounds) before.push_back(play.timesPlayed(sound));
        ASSERT_TRUE(play.touch(area));
        play.wait(2500ms);
        EXPECT_EQ(play.scene(), leadsTo);
        int heard = 0;
        for (std::size_t index = 0; index < sounds.size(); ++index)
            heard += play.timesPlayed(sounds[index]) - before[index];
        // The sum runs over all the variants of the surface: for gravel, one of the five counts
        // may rise by one and the other four must stay. Two steps, or none, would both fail.
        EXPECT_EQ(heard, 1);
    }
}

TEST_F(Grounds, ShutWaysAnswerWithASoundAndATextAndStay) {
    struct Case {
        std::string_view room;
        std::string_view area;
        Sound sound;
        Text text;
    };
    const Case cases[] = {
        {island::houseFrontYard.name, "doubleDoor", Sound::woodPlace2, Text::doorLocked},
        {island::houseBackYard.name, "backDoor", Sound::locked, Text::doorLockedFromInside},
        {island::houseCaveOutside.name, "caveDoor", Sound::woodPlace2, Text::cantOpenDoor},
    };
    play.carry({"matches"});
    for (const auto& [room, area, sound, text] : cases) {
        SCOPED_TRACE(std::string(room));
        play.enter(room);
        // An item in hand changes nothing here: no wrong-item line.
        ASSERT_TRUE(play.select("matches"));
        // The front door and the cave door answer with the same sound, so only the rise in the
        // count shows that this door was heard.
        const int before = play.timesPlayed(sound);
        play.touch(area);
        EXPECT_EQ(play.said(), play.text(text));
        EXPECT_EQ(play.timesPlayed(sound), before + 1);
        // Time enough for a room change, had the touch started one: the open ways are given 2.5
        // seconds in the test above, and a fade begun by mistake would show here as another scene.
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), room);
    }
    // The lowered plant passage takes the touch and says nothing.
    play.enter(island::houseSideYard.name);
    // Neither sculpture is solved and the passage has not been raised, so entering the side yard
    // starts nothing of its own and the touch meets the passage at rest.
    play.touch("plantPassage");
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), island::houseSideYard.name);
    EXPECT_EQ(play.message(), "");
    EXPECT_EQ(*touches, 0);
}

TEST_F(Grounds, TheNetAndTheAxeAreTakenOnceWhateverIsInHand) {
    play.carry({"matches"});
    struct Case {
        std::string_view room;
        std::string_view item;
        // A pointer to a member of the steps, so that one loop can check a different flag for each
        // row.
        bool game::Steps::*taken;
        Text text;
    };
    const Case cases[] = {
        {island::beach.name, "net", &game::Steps::itemNetTaken, Text::takeNet},
        {island::houseBackYard.name, "axe", &game::Steps::itemAxeTaken, Text::takeAxe},
    };
    for (const auto& [room, item, taken, text] : cases) {
        play.enter(room);
        // The matches are chosen anew for each row. The pickup must neither refuse them as the
        // wrong item nor use them up, or the choice would fail in the second row.
        ASSERT_TRUE(play.select("matches"));
        ASSERT_TRUE(play.touch(item));
        EXPECT_EQ(play.said(), play.text(text));
        EXPECT_TRUE(play.steps.*taken);
        // Counted and not merely looked for, so that an item put into the inventory twice would
        // fail.
        EXPECT_EQ(std::count(play.game.items.begin(), play.game.items.end(), item), 1);
        play.enter(room);
        // After the pickup the item's picture is still found in the room, but fully transparent.
        // The tests of other things taken or removed read alpha in the same way.
        EXPECT_EQ(play.find(item)->alpha, 0);
    }
}

TEST_F(Grounds, EachRoomHasItsSkyWaterAndSounds) {
    struct Case {
        std::string_view room;
        std::string_view clouds;  // "" for none
        std::string_view water;   // the first shimmer frame, "" for none
        bool splashing;
    };
    const Case cases[] = {
        {island::beach.name, "", "images/objects/obj_island_beach_water_1.jpg", true},
        {island::houseFrontYard.name, "images/objects_core/obj_clouds_gray.jpg", "", false},
        {island::houseSideYard.name, "images/objects_core/obj_clouds_gray.jpg", "", false},
        {island::houseBackYard.name, "images/objects_core/obj_clouds_gray.jpg", "", false},
        {island::houseCaveOutside.name, "", "", false},
        {island::houseCaveDock.name, "images/objects_core/obj_clouds_blue.jpg",
         "images/objects/obj_island_house_cave_dock_water_1.jpg", true},
    };
    for (const auto& [room, clouds, water, splashing] : cases) {
        SCOPED_TRACE(std::string(room));
        // The beach and the cave dock both start the splashing, so the count is taken anew for
        // each room. A room without water must leave it where it was.
        const int before = play.timesPlayed(Sound::ambienceWaterSplashing);
        play.enter(room);
        if (!clouds.empty()) {
            EXPECT_NE(play.find(clouds), nullptr);
        }
        // The check above asks for the right cloud picture where there should be one. This one
        // adds the other side: a room with no clouds in its row may have neither the gray nor the
        // blue.
        EXPECT_EQ(play.find("images/objects_core/obj_clouds_gray.jpg") != nullptr ||
                      play.find("images/objects_core/obj_clouds_blue.jpg") != nullptr,
                  !clouds.empty());
        if (!water.empty()) {
            EXPECT_NE(play.find(water), nullptr);
        }
        EXPECT_EQ(play.timesPlayed(Sound::ambienceWaterSplashing) - before, splashing ? 1 : 0);
    }
    // The roof's birds sit in the front yard only.
    play.enter(island::houseFrontYard.name);
    EXPECT_NE(play.find("perchedBird1"), nullptr);
}

TEST_F(Grounds, TheBeachBoardsStandUntilTheMineOutsideTakesThemDown) {
    play.enter(island::beach.name);
    EXPECT_EQ(play.find("images/objects/obj_island_beach_mine_boards.jpg")->alpha, 1);
    // The step is set directly, as the mine's outside would leave it, and the beach is entered
    // again so that it draws the boards from the new state.
    play.steps.islandMineOutsideBoardsRemoved = true;
    play.enter(island::beach.name);
    EXPECT_EQ(play.find("images/objects/obj_island_beach_mine_boards.jpg")->alpha, 0);
}

// Two steps carry the boat between the docks, one for each direction. The test plays a full
// departure, an arrival broken off half way, and a plain visit on foot, in that order, because
// each part starts from the state the one before it left.
TEST_F(Grounds, TheBoatLeavesForTheLighthouseAndComesBackFromIt) {
    play.enter(island::houseCaveDock.name);
    EXPECT_TRUE(play.steps.islandHouseCaveDockFound);
    auto* boat = play.find("boat");
    EXPECT_NE(boat->rotation, 0);  // it rocks at its jetty
    play.touch("boatArea");
    EXPECT_TRUE(play.played(Sound::waterSplash1));
    EXPECT_FALSE(play.hudShown());
    // The hand-over to the lighthouse is timed from both sides: not yet set after 1.9 seconds, set
    // after 2.1. The room then changes within another second.
    play.wait(1900ms);
    EXPECT_FALSE(play.steps.boatHeadedToLighthouseDock);
    play.wait(200ms);
    EXPECT_TRUE(play.steps.boatHeadedToLighthouseDock);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), island::lighthouseDock.name);

    // Rowed back: it glides in, the hand-over cleared at once; a tap mid-way sends it off again.
    play.steps.boatHeadedToLighthouseDock = false;
    play.steps.boatHeadedToHouseDock = true;
    // Fades there by the game's own call so that the clock can be stopped in the middle of the
    // arrival. After 900 milliseconds the boat is still left of its resting place at x = 218.
    play.game.core.fadeToScene(island::houseCaveDock.name);
    play.wait(900ms);
    EXPECT_FALSE(play.steps.boatHeadedToHouseDock);
    boat = play.find("boat");
    EXPECT_LT(boat->x, 218);
    // The number is copied, because the boat goes on moving and the pointer would show its later
    // place.
    const double arriving = boat->x;
    play.touch("boatArea");
    play.wait(300ms);
    // A smaller x than at the tap means that the boat has turned round and heads out again,
    // without first finishing its way to the jetty.
    EXPECT_LT(play.find("boat")->x, arriving);
    play.wait(2500ms);
    EXPECT_EQ(play.scene(), island::lighthouseDock.name);

    // Walked back, it rests and rocks at the jetty.
    play.enter(island::houseCaveDock.name);
    play.wait(1000ms);
    // The exact coordinates after a second at rest show that the rocking turns the boat but leaves
    // its position alone.
    EXPECT_EQ(play.find("boat")->x, 218);
    EXPECT_EQ(play.find("boat")->y, 604);
}

// --- The plant passage ---

TEST_F(Grounds, BothSculpturesSolvedRaiseThePassageAndReturnToTheTrailOfTheSolve) {
    // Both passes run in one play. They differ only in the trail the player came from, which
    // decides the room the scene returns to at the end.
    for (bool cameFromTrail1 : {true, false}) {
        SCOPED_TRACE(cameFromTrail1);
        play.steps.islandMontainTrail1SculpturePuzzleSolved =
            play.steps.islandMontainTrail2SculpturePuzzleSolved = true;
        // The first pass leaves this step set. Without clearing it the second pass would find the
        // passage already up and nothing would play.
        play.steps.islandHouseSideYardPlantRaised = false;
        play.steps.islandHouseSideYardCameFromMontainTrail1 = cameFromTrail1;
        play.game.preventPopups = true;
        play.enter(island::houseSideYard.name);
        // The step is set as soon as the room is entered, before the picture has moved, while the
        // area stays dead until the scene is over.
        EXPECT_TRUE(play.steps.islandHouseSideYardPlantRaised);
        EXPECT_FALSE(areaLive("plantPassage"));
        EXPECT_FALSE(play.hudShown());
        const auto* passage = play.find("images/objects/obj_island_house_side_yard_plant_passage.png");
        play.wait(1000ms);
        EXPECT_TRUE(play.played(Sound::stoneSlide4));
        // Smaller y is higher on the screen: the picture rises from 429 to 230. After one second
        // it is on its way, after four it has arrived.
        EXPECT_LT(passage->y, 429);
        play.wait(3000ms);
        EXPECT_EQ(passage->y, 230);
        EXPECT_TRUE(play.game.preventPopups);
        play.wait(1400ms);
        // Popups are still held back four seconds after entry and allowed again by 5.4 seconds,
        // and the trail is reached by 6.2. The room that set the block is not the one that lifts
        // it.
        EXPECT_FALSE(play.game.preventPopups);
        play.wait(800ms);
        EXPECT_EQ(play.scene(), cameFromTrail1 ? island::mountainTrail1.name : island::mountainTrail2.name);
    }
    // Risen, it stays risen and leads up into the cave.
    play.enter(island::houseSideYard.name);
    EXPECT_EQ(play.find("images/objects/obj_island_house_side_yard_plant_passage.png")->y, 230);
    // With the HUD shown at once, the raising has not been started a second time, though both
    // sculptures are still solved.
    EXPECT_TRUE(play.hudShown());
}

// --- The door puzzle and the door chain ---

class DoorChain : public Grounds {
protected:
    // Touches by coordinates, so a tap has to find its tile on the screen as a finger would, and a
    // wrong grid in the room would fail here too.
    void tapTile(int position) {
        const auto centre = DoorTiles::centre(position);
        play.touchAt(centre.x, centre.y);
    }

    // Relies on the puzzle being unsolved, since only then does the side door lead to it. The
    // assertion at the end needs a function returning void and, if it fails, leaves this helper
    // alone, not the test that called it.
    void openThePuzzle() {
        play.enter(island::houseSideYard.name);
        play.touch("sideDoor");
        play.wait(2500ms);
        ASSERT_EQ(play.scene(), island::houseSideYardDoorPuzzle.name);
    }

    // Returns a copy of the colours as the settings hold them now, so it must be called again
    // after each swap. Position p is at index p - 1.
    std::vector<int> saved() const { return play.game.settings.puzzleIslandHouseSideYardDoor; }
};

TEST_F(DoorChain, TilesSwapByTwoTapsAndAreKeptAcrossVisitsWithNoSelection) {
    openThePuzzle();
    EXPECT_EQ(play.game.settings.currentScene, island::houseSideYardDoorPuzzle.name);
    tapTile(1);
    EXPECT_TRUE(play.played(Sound::placeObject4));
    EXPECT_EQ(play.find("tileGlow")->alpha, 1);
    EXPECT_EQ(play.find("tileGlow")->x, 344);
    tapTile(1);
    EXPECT_EQ(play.find("tileGlow")->alpha, 0);
    tapTile(1);
    tapTile(2);
    EXPECT_TRUE(play.played(Sound::placeObject7));
    EXPECT_EQ(play.find("tileGlow")->alpha, 0);
    // The two values have changed places in the settings straight after the second tap, before the
    // room is left, so nothing depends on how the player goes out.
    EXPECT_EQ(saved()[0], 1);
    EXPECT_EQ(saved()[1], 0);
    EXPECT_EQ(play.find("tile1")->x, 428);  // the tile first at position 1 now stands at 2
    tapTile(7);                             // a new selection, left behind by the back key
    play.pressKey("escape");
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), island::houseSideYard.name);
    EXPECT_FALSE(play.steps.islandHouseSideYardDoorPuzzleSolved);

    openThePuzzle();
    EXPECT_EQ(play.find("tileGlow")->alpha, 0);
    EXPECT_EQ(saved()[0], 1);
    // Had tile 7 stayed selected, this tap would be the second of a swap and put the glow out.
    // Instead it lights at position 3, x = 344 + 2 * 84 = 512.
    tapTile(3);
    EXPECT_EQ(play.find("tileGlow")->x, 512);  // the next tap selects; nothing was kept
}

TEST_F(DoorChain, TheSolveOpensEveryDoorRoundTheHouseAndTheGateAndEndsInTheSideYard) {
    // Put there beforehand so that the solve has a photo to remove from the slideshow.
    play.game.slideshow = {"island_mountain_overlook_sculpture"};
    openThePuzzle();
    // No colours were saved in this play, so the room starts from the defaults and the swaps
    // worked out from them fit.
    for (auto [first, second] : swapsToPattern(DoorTiles::defaultColours)) {
        EXPECT_FALSE(play.steps.islandHouseSideYardDoorPuzzleSolved);
        tapTile(first);
        tapTile(second);
    }
    EXPECT_TRUE(play.steps.islandHouseSideYardDoorPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_TRUE(play.game.slideshow.empty());  // the sculpture's photo has served
    EXPECT_FALSE(play.hudShown());
    // From the solve on, the game leads the player. The button goes so that nobody leaves by hand
    // while the walk to the side yard is starting.
    EXPECT_EQ(play.find("backButton")->alpha, 0);
    tapTile(1);  // inert now
    EXPECT_EQ(play.find("tileGlow")->alpha, 0);
    play.wait(700ms);
    EXPECT_TRUE(play.game.preventPopups);

    // Side door, front door, back door: each link in its room, none taking touches or the HUD.
    struct Link {
        std::string_view room;
        bool game::Steps::*opens;
        Sound sound;
        std::string_view area;
        engine::Milliseconds leavesAfter;
    };
    const Link links[] = {
        {island::houseSideYard.name, &game::Steps::islandHouseSideYardDoorOpen, Sound::doorOpen, "sideDoor",
         3100ms},
        {island::houseFrontYard.name, &game::Steps::islandHouseFrontYardDoorOpen, Sound::openLid4,
         "doubleDoor", 3600ms},
        {island::houseBackYard.name, &game::Steps::islandHouseBackDoorOpen, Sound::metalHandle2, "backDoor",
         3100ms},
    };
    // With the 700 milliseconds above, 1.5 seconds have passed since the solve and the side yard
    // must be showing. The loop counts its times from here.
    play.wait(800ms);
    for (const auto& link : links) {
        SCOPED_TRACE(std::string(link.room));
        ASSERT_EQ(play.scene(), link.room);
        // The door's step is set on entry and its sound follows within 700 milliseconds. A walk
        // stopped during the animation therefore has the door open already.
        EXPECT_TRUE(play.steps.*link.opens);
        EXPECT_FALSE(areaLive(link.area));
        EXPECT_FALSE(play.hudShown());
        EXPECT_TRUE(play.game.preventPopups);
        play.wait(700ms);
        EXPECT_TRUE(play.played(link.sound));
        // Together with the 700 milliseconds already waited this comes to leavesAfter plus 900 for
        // the change of rooms: 4000 in the side yard, 4500 in the front yard. The next pass then
        // starts in the next link's room.
        play.wait(link.leavesAfter - 700ms + 900ms);
    }
    // The gate is shut, so the walk goes on to it.
    EXPECT_EQ(play.scene(), island::mountainGate.name);
}

// Nothing but the saved steps tells a new run where the walk stood. Each yard works out from them
// whether its own door is next, so entering that yard is enough to go on.
TEST_F(DoorChain, AWalkCutShortGoesOnFromTheLinkWhoseRoomIsEnteredNext) {
    struct Restart {
        const char* what;
        std::vector<bool game::Steps::*> done;
        std::string_view enter;
        bool game::Steps::*opens;
        std::string_view leadsTo;
    };
    using S = game::Steps;
    // The last two rows differ only in the gate's step. With the gate shut the back yard sends the
    // player on to it, with the gate open it ends the walk in the side yard.
    const Restart restarts[] = {
        {"the solve saved",
         {&S::islandHouseSideYardDoorPuzzleSolved},
         island::houseSideYard.name,
         &S::islandHouseSideYardDoorOpen,
         island::houseFrontYard.name},
        {"the side door open",
         {&S::islandHouseSideYardDoorPuzzleSolved, &S::islandHouseSideYardDoorOpen},
         island::houseFrontYard.name,
         &S::islandHouseFrontYardDoorOpen,
         island::houseBackYard.name},
        {"the front door open",
         {&S::islandHouseSideYardDoorPuzzleSolved, &S::islandHouseSideYardDoorOpen,
          &S::islandHouseFrontYardDoorOpen},
         island::houseBackYard.name,
         &S::islandHouseBackDoorOpen,
         island::mountainGate.name},
        {"the front door open and the gate opened from above",
         {&S::islandHouseSideYardDoorPuzzleSolved, &S::islandHouseSideYardDoorOpen,
          &S::islandHouseFrontYardDoorOpen, &S::islandMountainGateDoorsOpen},
         island::houseBackYard.name,
         &S::islandHouseBackDoorOpen,
         island::houseSideYard.name},
    };
    for (const auto& restart : restarts) {
        SCOPED_TRACE(restart.what);
        // A new run on the files the stopped one left.
        std::filesystem::path folder;
        {
            HousePlay before{withNeighbours(touches)};
            for (auto done : restart.done) before.steps.*done = true;
            // The fixture closes these tooltips in its own play only. This is a separate one, so
            // it needs them closed as well, before the steps are saved.
            before.steps.islandHouseFrontYardFastTravelClosed =
                before.steps.islandHouseBackYardFastTravelClosed = true;
            // The steps were set directly on the object and no room was played, so they have to be
            // written out before the second run reads the files.
            before.game.core.saveSteps();
            folder = before.player.folder();
            auto options = withNeighbours(touches);
            // Pointing the new options at the first run's folder is what makes the second play a
            // continuation and not a new game.
            options.folder = folder;
            HousePlay after{options};
            // The block on popups lasts only as long as a run, so a walk cut short does not leave
            // popups shut out of the next one.
            EXPECT_FALSE(after.game.preventPopups);
            after.enter(restart.enter);
            EXPECT_TRUE(after.steps.*restart.opens);
            EXPECT_FALSE(after.hudShown());
            // Long enough for the slowest link: 3600 milliseconds in the front yard and 900 for
            // the change of rooms.
            after.wait(4500ms);
            EXPECT_EQ(after.scene(), restart.leadsTo);
            // Once in the side yard again, the walk is over: the room is live and the HUD back.
            if (restart.leadsTo == island::houseSideYard.name) {
                EXPECT_TRUE(after.hudShown());
                EXPECT_FALSE(after.game.preventPopups);
                EXPECT_TRUE(after.find("sideDoor")->isHitTestable);
            }
        }
    }
}

TEST_F(DoorChain, AResumedGameOnTheSolvedPuzzleShowsItInertAndTheSideYardRunsTheFirstLink) {
    play.steps.islandHouseSideYardDoorPuzzleSolved = true;
    // The step and the tiles are set together, as a real solve leaves them: the step makes the
    // room inert, the colours make it show the pattern.
    play.game.settings.puzzleIslandHouseSideYardDoor.assign(DoorTiles::pattern.begin(),
                                                            DoorTiles::pattern.end());
    play.enter(island::houseSideYardDoorPuzzle.name);
    tapTile(1);
    EXPECT_EQ(play.find("tileGlow")->alpha, 0);
    // Leaving by the key still works on the solved puzzle, so a game resumed here is not stuck,
    // and the walk starts from the side yard.
    play.pressKey("back");
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), island::houseSideYard.name);
    EXPECT_TRUE(play.steps.islandHouseSideYardDoorOpen);
    // The passage waits for another showing: never both in one.
}

// Both scenes are due at the same entry, and each would end by taking the player to a different
// room. The door chain has to win, and the passage's step must stay unset so that a later visit
// can still raise it.
TEST_F(DoorChain, TheDoorChainGoesBeforeThePlantPassage) {
    play.steps.islandHouseSideYardDoorPuzzleSolved = true;
    play.steps.islandMontainTrail1SculpturePuzzleSolved =
        play.steps.islandMontainTrail2SculpturePuzzleSolved = true;
    play.enter(island::houseSideYard.name);
    EXPECT_TRUE(play.steps.islandHouseSideYardDoorOpen);
    EXPECT_FALSE(play.steps.islandHouseSideYardPlantRaised);
    // The side yard's link takes 3100 milliseconds and the change of rooms 900, so the front yard
    // is showing by now.
    play.wait(4000ms);
    EXPECT_EQ(play.scene(), island::houseFrontYard.name);
}

}  // namespace
}  // namespace velmoria::testing
