// The walk's island stretch on the island house's upper rooms, from where the stretch before it left
// the player.
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

// From the first temple, with the matches, the gas bottle, the edelweiss, the seed, the gas burner,
// the gold record and the balcony machine's parchment: the record, the tower and its nest, the
// basement, the lab table's brew and the theatre's reel; it ends in the theatre.
void playIslandHouseTowerAndTheatre(Walk& walk) {
    walk.travel("islandHouseUpstairsHall");
    ASSERT_TRUE(walk.in("scene_island_house_upstairs_hall"));
    walk.touch("stairs");
    ASSERT_TRUE(walk.in("scene_island_house_foyer"));
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_house_room_right"));

    // The gold record played on the phonograph lifts the painting and opens the door behind it.
    walk.next(&Steps::islandHouseRoomRightRecordPlaced);
    walk.touch("wallDoor", 500ms);  // shut, and nothing to open it by
    walk.touch("phonograph", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_room_right_phonograph"));
    walk.use("gold_record", "platter");
    walk.next(&Steps::islandHouseRoomRightRecordPlayed);
    walk.touch("crank", 9500ms);
    ASSERT_TRUE(walk.in("scene_island_house_room_right"));
    walk.wait(6000ms);  // the painting lifts and the door rises

    // Up the tower stairs to the tower's shelves and corkboard.
    walk.next(&Steps::itemGasTubeTaken);
    walk.touch("wallDoor", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_tower_stairs"));
    walk.touch("stairsUp", 2000ms);
    ASSERT_TRUE(walk.in("scene_island_house_tower"));
    walk.take("gas_tube");
    walk.next(&Steps::itemBlueLiquidFlaskTaken);
    walk.take("blue_liquid_flask");
    walk.next(&Steps::islandHouseTowerCorkboardClueFound);
    walk.touch("corkboard", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_tower_corkboard_clue"));
    walk.wait(8000ms);  // the camera takes its photo
    walk.touch("backButton");
    ASSERT_TRUE(walk.in("scene_island_house_tower"));

    // The seed in the balcony's nest brings the red bird, which leaves a feather.
    walk.next(&Steps::islandHouseTowerBalconyNestSeedPlaced);
    walk.touch("balconyDoor");
    ASSERT_TRUE(walk.in("scene_island_house_tower_balcony"));
    walk.touch("nest", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_tower_balcony_nest"));
    walk.touch("nest", 500ms);
    walk.use("seed", "nest", 1500ms);
    ASSERT_TRUE(walk.in("scene_island_house_tower_balcony"));
    walk.wait(8000ms);  // the bird comes and goes
    walk.next(&Steps::itemFeatherTaken);
    walk.touch("nest", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_tower_balcony_nest"));
    walk.take("feather");
    walk.touch("backButton");
    ASSERT_TRUE(walk.in("scene_island_house_tower_balcony"));

    // Down past the stairs' door to the basement's reel and gear.
    walk.next(&Steps::itemMovieReelTaken);
    walk.touch("door");
    ASSERT_TRUE(walk.in("scene_island_house_tower"));
    walk.touch("stairs", 2000ms);
    ASSERT_TRUE(walk.in("scene_island_house_tower_stairs"));
    walk.touch("stairsDown", 2000ms);
    ASSERT_TRUE(walk.in("scene_island_house_basement"));
    walk.touch("storedLeft", 500ms);
    walk.take("movie_reel");
    walk.next(&Steps::itemLargeMetalGearTaken);
    walk.take("large_metal_gear");

    // The brewing table in the lab, built piece by piece and lit.
    walk.next(&Steps::islandHouseLabGasBottlePlaced);
    walk.touch("stairs", 2000ms);
    ASSERT_TRUE(walk.in("scene_island_house_tower_stairs"));
    walk.touch("door", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_room_right"));
    walk.touch("leftEdge");
    ASSERT_TRUE(walk.in("scene_island_house_foyer"));
    walk.touch("stairs");
    ASSERT_TRUE(walk.in("scene_island_house_upstairs_hall"));
    walk.touch("doorLeft");
    ASSERT_TRUE(walk.in("scene_island_house_lab"));
    walk.touch("table", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_lab_table"));
    walk.use("gas_bottle", "gas");
    walk.next(&Steps::islandHouseLabBurnerPlaced);
    walk.use("gas_burner", "burner");
    walk.next(&Steps::islandHouseLabGasTubePlaced);
    walk.use("gas_tube", "gas");
    walk.next(&Steps::islandHouseLabBlueLiquidPlaced);
    walk.use("blue_liquid_flask", "flask");
    walk.next(&Steps::islandHouseLabFeatherPlaced);
    walk.use("feather", "strainer");
    walk.next(&Steps::islandHouseLabEdelweissPlaced);
    walk.use("edelweiss", "strainer");
    walk.next(&Steps::islandHouseLabBeakerLiquidFull);
    walk.use("matches", "burner", 7500ms);
    walk.next(&Steps::itemGlowingLiquidTaken);
    walk.touch("beaker", 500ms);
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in("scene_island_house_lab"));

    // The reel in the theatre's projector: its beam opens a hatch with a picture inside.
    walk.next(&Steps::islandHouseTheaterMovieReelPlaced);
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_house_upstairs_hall"));
    walk.touch("stairs");
    ASSERT_TRUE(walk.in("scene_island_house_foyer"));
    walk.touch("theater", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_theater"));
    walk.use("movie_reel", "projector");
    walk.next(&Steps::islandHouseTheaterMovieProjectorDoorOpen);
    walk.touch("projector", 10000ms);
    walk.next(&Steps::islandHouseTheaterProjectorClueFound);
    walk.touch("projector", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_theater_projector_clue"));
    walk.wait(8000ms);  // the camera takes its photo
    walk.touch("backButton");
    ASSERT_TRUE(walk.in("scene_island_house_theater"));
    walk.lookAtThePhotos();
    ASSERT_TRUE(walk.in("scene_island_house_theater"));
}

}  // namespace velmoria::testing
