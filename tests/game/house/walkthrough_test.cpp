// The house played from the study to the hub table by touches alone, in the order the hints give:
// before each step the hint chain must name that step as the next one. The walk goes as far as the
// studio's pictures and places reach; where a room still lacks them, the test stops there, skipped.
#include <set>

#include "game/house/house_play.hpp"
#include "game/scenes/house/puzzles/bookcase.hpp"
#include "game/scenes/house/puzzles/wall_tiles.hpp"
#include "game/tables/table_hints.hpp"

namespace velmoria::testing {
namespace {

using game::Steps;

// One game lasts the whole walk, and the helpers touch it and then let game time pass, so a wait
// cut too short leaves the next touch to a scene still changing. Their checks are mostly EXPECTs,
// so a failed touch is reported and the walk goes on. Arrivals are checked in the test body, where
// an ASSERT can end it.
class HouseWalkthrough : public ::testing::Test {
protected:
    HouseWalkthrough()
        : play([] {
              Player::Options options;
              // The last touch of the walk leaves the house for this scene, so a plain test room
              // takes its place unless the name is already defined. The counter is static so that
              // it outlives this hook, since the room's factory can be called after the hook has
              // returned.
              options.defineScenes = [](game::Game& game) {
                  static int touches = 0;
                  if (!game.engine.scenes().isDefined("scene_island_fountain_1"))
                      game.engine.scenes().define("scene_island_fountain_1", [&game] {
                          return std::make_unique<TestRoom>(game.engine, touches);
                      });
              };
              return options;
          }()) {}

    // The hint names this step next; the step then is done by what follows.
    void hintNames(bool Steps::*step) {
        const auto* next = game::nextUnfinishedStep(play.steps);
        // An ASSERT inside a helper returns from the helper alone: it guards the dereference
        // below, but the walk itself continues.
        ASSERT_NE(next, nullptr);
        // A hint entry can hold several steps; the first one stands for the entry here.
        EXPECT_EQ(next->steps[0], step) << "the hint names another step than the one played next";
    }

    // Touches a thing by its name. The default wait covers an ordinary change of scene; close-ups
    // and longer animations pass their own time.
    void walk(std::string_view thing, engine::Milliseconds time = 1200ms) {
        EXPECT_TRUE(play.touch(thing)) << thing;
        play.wait(time);
    }
    // Touches a bare position, for spots the walk does not address by name. Nothing is checked
    // here, so a miss shows up only in the next hint or scene check.
    void walkAt(engine::Point point, engine::Milliseconds time = 1200ms) {
        play.touchAt(point.x, point.y);
        play.wait(time);
    }
    // The item has to be selected before the touch, because the thing answers to what is in hand.
    void use(std::string_view item, std::string_view thing, engine::Milliseconds time = 500ms) {
        EXPECT_TRUE(play.select(item)) << item;
        walk(thing, time);
    }
    // Works only where the picture in the room and the item in the inventory share one name, as
    // the same string is used to touch it and to look it up.
    void take(std::string_view item) {
        walk(item, 500ms);
        EXPECT_NE(std::find(play.game.items.begin(), play.game.items.end(), item), play.game.items.end())
            << item;
    }

    static constexpr engine::Point rightEdge{980, 380};
    static constexpr engine::Point leftEdge{45, 380};

    HousePlay play;
};

// Arrived in a scene whose things the art places; without the art the walk cannot go on.
#define VELMORIA_WALK_INTO(place)                                                                          \
    do {                                                                                                   \
        ASSERT_EQ(play.scene(), place);                                                                    \
        if (!play.hasArt(place))                                                                           \
            GTEST_SKIP() << "the walk stops in " << (place) << ": its pictures and places are not in yet"; \
    } while (false)

// The order matters throughout: each hint is checked while its step is still undone, and items
// picked up early are spent rooms later. Checking the next hint also proves that the step before
// it was recorded.
TEST_F(HouseWalkthrough, FromTheStudyToTheHubTable) {
    play.enter("scene_house_study");
    VELMORIA_WALK_INTO("scene_house_study");
    hintNames(&Steps::itemWaterCarafeTaken);
    take("water_carafe");

    // Up through the library and the hallway.
    walkAt(rightEdge);
    ASSERT_EQ(play.scene(), "scene_house_library");
    walkAt(rightEdge);
    VELMORIA_WALK_INTO("scene_house_hallway");
    play.wait(1500ms);  // the fast-travel tooltip settles, and the next touch puts it away
    walk("stairs");
    VELMORIA_WALK_INTO("scene_house_upstairs_hallway");

    hintNames(&Steps::itemWoodBoxTaken);
    // Two touches for a closed door: the first opens it, the second goes through.
    walk("doorLeft", 500ms);
    walk("doorLeft");
    VELMORIA_WALK_INTO("scene_house_bedroom_left");
    take("wood_box");
    walk("rightEdge");

    hintNames(&Steps::itemHatTaken);
    walk("doorCenter", 500ms);
    walk("doorCenter", 3000ms);
    VELMORIA_WALK_INTO("scene_house_bedroom_top");
    take("hat");
    walk("rightEdge");

    hintNames(&Steps::itemHandMirrorTaken);
    walk("doorRight", 500ms);
    walk("doorRight");
    VELMORIA_WALK_INTO("scene_house_bathroom");
    take("hand_mirror");
    hintNames(&Steps::itemRubberStopperTaken);
    walk("tub");
    VELMORIA_WALK_INTO("scene_house_bathroom_tub");
    take("rubber_stopper");
    play.wait(7000ms);
    hintNames(&Steps::itemClueHouseOfficeBookcaseSoapTaken);
    take("clue_house_office_bookcase_soap");
    play.pressKey("escape");
    play.wait(1000ms);
    walk("leftEdge");
    walk("stairs");

    hintNames(&Steps::houseHallwayStatueHatPlaced);
    walk("statue", 3000ms);
    VELMORIA_WALK_INTO("scene_house_hallway_statue");
    use("hat", "statue", 2200ms);
    hintNames(&Steps::itemHouseOfficeWallTile1Taken);
    take("house_office_wall_tile_1");
    play.pressKey("escape");
    play.wait(1000ms);

    hintNames(&Steps::houseHallwayBackDoorMirrorPlaced);
    walk("backDoor", 3000ms);
    VELMORIA_WALK_INTO("scene_house_hallway_back_door");
    use("hand_mirror", "door", 1500ms);
    hintNames(&Steps::itemFirewood1Taken);
    take("firewood_1");
    play.wait(1300ms);
    hintNames(&Steps::houseHallwayBackDoorOpen);
    walk("door", 1500ms);
    ASSERT_EQ(play.scene(), "scene_house_hallway");

    hintNames(&Steps::houseBasementLightOn);
    // The same back door led to its close-up earlier; now that it has been opened, touching it
    // goes down to the basement.
    walk("backDoor");
    VELMORIA_WALK_INTO("scene_house_basement");
    walk("lightSwitch", 300ms);
    hintNames(&Steps::itemWoodMallet1Taken);
    take("wood_mallet");
    hintNames(&Steps::houseBasementStopperPlaced);
    use("rubber_stopper", "pipe");
    hintNames(&Steps::houseBasementWaterPoured);
    use("water_carafe", "pipe", 4700ms);
    hintNames(&Steps::itemHouseOfficeWallTile2Taken);
    take("house_office_wall_tile_2");

    walk("stairs");
    walk("stairs");
    // One touch is enough this time, since this door was opened when the hat was fetched.
    walk("doorCenter", 3000ms);
    hintNames(&Steps::houseBedroomTopBottleBroken);
    walk("bottle", 3000ms);
    VELMORIA_WALK_INTO("scene_house_bedroom_top_ship");
    use("wood_mallet", "bottle");
    hintNames(&Steps::itemBrassKeyTaken);
    take("brass_key");
    play.pressKey("escape");
    play.wait(1000ms);
    walk("rightEdge");
    walk("stairs");
    walk("leftEdge");
    walkAt(leftEdge);
    ASSERT_EQ(play.scene(), "scene_house_study");

    hintNames(&Steps::houseStudyDoorOpen);
    walk("doorLeft", 500ms);
    walk("doorLeft");
    ASSERT_EQ(play.scene(), "scene_house_office");
    hintNames(&Steps::houseOfficeChairMoved);
    walkAt({220, 500});
    hintNames(&Steps::houseOfficeDeskUnlocked);
    // The same point as before: the first touch moved the chair, and this one reaches the desk and
    // brings up its lock.
    walkAt({220, 500}, 3000ms);
    ASSERT_EQ(play.scene(), "scene_house_office_desk_lock");
    EXPECT_TRUE(play.select("brass_key"));
    walkAt({512, 334}, 3500ms);
    VELMORIA_WALK_INTO("scene_house_office");
    play.wait(1000ms);
    hintNames(&Steps::itemMatchesTaken);
    take("matches");

    hintNames(&Steps::houseOfficeBookcasePuzzleSolved);
    walkAt({920, 360}, 3000ms);
    ASSERT_EQ(play.scene(), "scene_house_office_bookcase_puzzle");
    constexpr engine::Point books[8] = {{222, 410}, {334, 390}, {430, 426}, {540, 370},
                                        {622, 418}, {714, 418}, {814, 394}, {910, 420}};
    // Books are counted from one and the array from zero, so book 8 is touched at books[7], {910,
    // 420}. Books 3, 6 and 7 are left alone. The solved puzzle goes back to the office without a
    // further touch.
    for (int book : {1, 2, 4, 5, 8}) walkAt(books[book - 1], 400ms);
    play.wait(2500ms);
    ASSERT_EQ(play.scene(), "scene_house_office");
    play.wait(3000ms);

    walkAt({735, 360});
    ASSERT_EQ(play.scene(), "scene_house_study");
    hintNames(&Steps::houseStudyFirewoodPlaced);
    use("firewood_1", "fireplace");
    hintNames(&Steps::houseStudyFirewoodLit);
    use("matches", "fireplace");
    hintNames(&Steps::houseStudyWoodBoxPlaced);
    // Placed last, on burning firewood, the box burns at once and the room ignores touches
    // meanwhile. The study's own test waits 1600 ms for the controls and 400 ms more for the
    // handle, 2000 in all, so 2200 leaves a little to spare.
    use("wood_box", "fireplace", 2200ms);
    hintNames(&Steps::itemMetalHandleTaken);
    walk("fireplace", 3000ms);
    VELMORIA_WALK_INTO("scene_house_study_fireplace");
    take("metal_handle");
    play.pressKey("escape");
    play.wait(1000ms);

    walk("doorLeft");
    // This spot opened the bookcase puzzle on the first visit; with that solved, it leads to the
    // wall puzzle.
    walkAt({920, 360}, 3000ms);
    ASSERT_EQ(play.scene(), "scene_house_office_wall_puzzle");
    hintNames(&Steps::houseOfficeWallPuzzleTile1Placed);
    const auto slot = [](int tile) { return game::WallTilePuzzle::centre(tile); };
    EXPECT_TRUE(play.select("house_office_wall_tile_1"));
    // The two found tiles go into places 13 and 18. Both must be in before the turning below,
    // which runs over every tile.
    walkAt(slot(13), 300ms);
    hintNames(&Steps::houseOfficeWallPuzzleTile2Placed);
    EXPECT_TRUE(play.select("house_office_wall_tile_2"));
    walkAt(slot(18), 300ms);
    hintNames(&Steps::houseOfficeWallPuzzleSolved);
    // Each touch is counted as a quarter turn, up to the next full circle: a tile starting at 270
    // gets one touch, one at 180 gets two, one at 0 none. The starting angles must be multiples of
    // 90, or the inner loop would never end.
    for (int tile = 1; tile <= game::WallTilePuzzle::tileCount; ++tile)
        for (int turn = game::WallTilePuzzle::defaultRotations[static_cast<std::size_t>(tile - 1)];
             turn % 360 != 0; turn += 90)
            walkAt(slot(tile), 350ms);
    play.wait(3000ms);
    hintNames(&Steps::houseOfficeWallPuzzleHandlePlaced);
    EXPECT_TRUE(play.select("metal_handle"));
    // The handle is set with the first touch on the centre and turned with the second, after which
    // the game returns to the office by itself.
    walkAt({512, 384}, 500ms);
    hintNames(&Steps::houseOfficeWallPuzzleHandleTurned);
    walkAt({512, 384}, 8000ms);
    ASSERT_EQ(play.scene(), "scene_house_office");

    // To the hub: the study, the library's open door, the hidden room, its table.
    walkAt({735, 360});
    walkAt(rightEdge);
    walk("doorway", 3000ms);
    ASSERT_EQ(play.scene(), "scene_house_library_hidden_room");
    play.wait(1500ms);  // the fast-travel tooltip settles, and the next touch puts it away
    walkAt({512, 310}, 3000ms);
    ASSERT_EQ(play.scene(), "scene_house_library_hidden_room_table");
    hintNames(&Steps::houseLibraryHiddenRoomLighthouseBookDialTurned);
    // Every picture and sound the house asked for on the way is there.
    EXPECT_EQ(play.player.missingAssets(), std::set<std::string>{});
    // Turning the dial leaves the house, so the check for missing pictures and sounds has to come
    // before this touch.
    walkAt({170, 330}, 5000ms);
    EXPECT_EQ(play.scene(), "scene_island_fountain_1");
    // The dial's step must have been recorded on the way out. The dereference relies on the hint
    // chain going on beyond the house.
    EXPECT_NE(game::nextUnfinishedStep(play.steps)->steps[0],
              &Steps::houseLibraryHiddenRoomLighthouseBookDialTurned);
}

}  // namespace
}  // namespace velmoria::testing
