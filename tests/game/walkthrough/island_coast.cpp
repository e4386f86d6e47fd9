// The walk's island stretches on the coast and at the island house: each starts where the stretch
// before it left the player.
#include "game/scenes/island/grounds/door_tiles.hpp"
#include "game/scenes/island/lighthouse_coast/puzzles/shed_tiles.hpp"
#include "game/scenes/island/mountain/sculptures.hpp"
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

namespace {

// From the bridge over the troll's gorge to the cave on the lighthouse path.
void bridgeToTheCave(Walk& walk) {
    walk.touch("bridge", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_outside"));
    walk.touch("path");
    ASSERT_TRUE(walk.in("scene_island_lighthouse_path"));
    walk.touch("caveMouth");
    ASSERT_TRUE(walk.in("scene_island_lighthouse_path_cave"));
}

}  // namespace

// From the first fountain, where the lighthouse book's dial brought the player.
void playIslandFirstPart(Walk& walk) {
    ASSERT_TRUE(walk.in("scene_island_fountain_1"));
    walk.wait(1500ms);  // the fast-travel tooltip settles, and the next touch puts it away
    walk.touchAt({920, 430});
    ASSERT_TRUE(walk.in("scene_island_trail_1"));
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_fountain_2"));
    walk.touchAt({930, 430});
    ASSERT_TRUE(walk.in("scene_island_trail_2"));
    walk.touch("pathDown");
    ASSERT_TRUE(walk.in("scene_island_trail_3"));
    walk.touch("millPath");
    ASSERT_TRUE(walk.in("scene_island_mill_outside"));

    walk.next(&Steps::itemFirewood2Taken);
    walk.touch("firewood", 500ms);
    walk.touch("leftEdge");
    ASSERT_TRUE(walk.in("scene_island_beach"));
    walk.next(&Steps::itemNetTaken);
    walk.take("net");
    walk.touch("millPath");
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_trail_3"));
    walk.touch("trail2PathUpper");
    ASSERT_TRUE(walk.in("scene_island_trail_2"));

    walk.next(&Steps::islandTrail2BeesGone);
    walk.use("net", "beehive", 1200ms);
    walk.next(&Steps::itemHoneycombTaken);
    walk.take("honeycomb");
    walk.touch("pathDown");
    ASSERT_TRUE(walk.in("scene_island_trail_3"));

    // The troll rises on the bridge and takes the honeycomb; his thanks run two lines.
    walk.next(&Steps::islandTrail3HoneycombGivenToTroll);
    walk.touch("bridge", 1600ms);
    walk.use("honeycomb", "give");
    walk.touch("btnContinueStory", 500ms);
    walk.touch("btnContinueStory", 1000ms);

    walk.next(&Steps::itemIronKeyTaken);
    bridgeToTheCave(walk);
    walk.take("iron_key");
    walk.next(&Steps::islandLighthousePathCaveFirewoodPlaced);
    walk.use("firewood_2", "fireplace");
    walk.next(&Steps::islandLighthousePathCaveFireplaceLit);
    walk.use("matches", "fireplace", 1500ms);

    walk.next(&Steps::islandMillOutsideDoorUnlocked);
    walk.touch("leftEdge");
    walk.touch("towardsTheLighthouse");
    ASSERT_TRUE(walk.in("scene_island_lighthouse_outside"));
    walk.touch("trail", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_trail_3"));
    walk.touch("millPath");
    walk.use("iron_key", "millDoor", 1000ms);
    walk.next(&Steps::itemOarsTaken);
    walk.touch("millDoor");
    ASSERT_TRUE(walk.in("scene_island_mill"));
    walk.take("oars");

    walk.next(&Steps::islandLighthouseDockBoatOarsPlaced);
    walk.touch("rightEdge");
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_trail_3"));
    walk.touch("bridge", 2500ms);
    walk.touch("path");
    walk.touch("stepsToTheDock");
    ASSERT_TRUE(walk.in("scene_island_lighthouse_dock"));
    walk.use("oars", "boatHull");
    walk.next(&Steps::islandHouseCaveDockFound);
    walk.touch("boatHull", 4000ms);
    ASSERT_TRUE(walk.in("scene_island_house_cave_dock"));

    walk.next(&Steps::itemAxeTaken);
    walk.touch("pathDown");
    ASSERT_TRUE(walk.in("scene_island_house_cave_outside"));
    walk.touch("pathDown");
    ASSERT_TRUE(walk.in("scene_island_house_back_yard"));
    walk.take("axe");

    // The overlook's three rings: the inner one first, which carries the outer, then the middle one
    // alone, then the outer one, which carries the middle one back.
    walk.next(&Steps::islandMountainOverlookSculpturePuzzleSolved);
    walk.touchAt({620, 560});  // the path to the side yard, above the satchel bar
    ASSERT_TRUE(walk.in("scene_island_house_side_yard"));
    walk.touch("frontYardPath");
    ASSERT_TRUE(walk.in("scene_island_house_front_yard"));
    walk.touch("overlookPath");
    ASSERT_TRUE(walk.in("scene_island_mountain_overlook"));
    walk.touchAt({503, 364}, 2500ms);
    ASSERT_TRUE(walk.in("scene_island_mountain_overlook_sculpture_puzzle"));
    constexpr engine::Point rings{512, 384};
    walk.turnDial(rings, 50, 0, -40);
    walk.turnDial(rings, 200, 90, -120);
    walk.turnDial(rings, 130, 180, -100);
    walk.next(&Steps::islandMountainOverlookSculptureClueFound);
    walk.wait(9000ms);  // the rings fall away and the camera takes the photo
    walk.wait(10000ms);
    walk.pressKey("escape", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_mountain_overlook"));

    // The side door's tiles, swapped two at a time into the pattern of the sculpture's photo, looked
    // at beside the door; the door opens every door round the house and the mountain gate, and the
    // walk ends in the side yard.
    walk.next(&Steps::islandHouseSideYardDoorPuzzleSolved);
    walk.touch("house");
    ASSERT_TRUE(walk.in("scene_island_house_front_yard"));
    walk.touch("sideYardPath");
    ASSERT_TRUE(walk.in("scene_island_house_side_yard"));
    walk.touch("sideDoor", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_side_yard_door_puzzle"));
    walk.lookAtThePhotos();
    auto tiles = game::DoorTiles::defaultColours;
    for (int position = 1; position <= game::DoorTiles::tileCount; ++position) {
        const auto at = static_cast<std::size_t>(position - 1);
        if (tiles[at] == game::DoorTiles::pattern[at])
            continue;
        auto other = at + 1;
        while (tiles[other] == game::DoorTiles::pattern[other] || tiles[other] == tiles[at]) ++other;
        std::swap(tiles[at], tiles[other]);
        walk.touchAt(game::DoorTiles::centre(position), 300ms);
        walk.touchAt(game::DoorTiles::centre(static_cast<int>(other) + 1), 300ms);
    }
    walk.wait(800ms + 4000ms + 4500ms + 4000ms);  // the side, front and back doors open in turn
    ASSERT_TRUE(walk.in("scene_island_mountain_gate"));
    walk.wait(7000ms);
    ASSERT_TRUE(walk.in("scene_island_house_side_yard"));

    // Into the house by the side door, up to its laboratory and the chalkboard.
    walk.next(&Steps::islandHouseUpstairsHallDoorLeftOpen);
    walk.touch("sideDoor");
    ASSERT_TRUE(walk.in("scene_island_house_room_left"));
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_house_foyer"));
    walk.touch("stairs");
    ASSERT_TRUE(walk.in("scene_island_house_upstairs_hall"));
    walk.touch("doorLeft", 500ms);
    walk.next(&Steps::islandHouseLabChalkboardClueFound);
    walk.touch("doorLeft");
    ASSERT_TRUE(walk.in("scene_island_house_lab"));
    walk.touch("chalkboard", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_lab_chalkboard_clue"));
    walk.wait(6000ms);  // the camera takes its photo
    walk.pressKey("escape", 2000ms);
    ASSERT_TRUE(walk.in("scene_island_house_lab"));

    // Out by the back yard and the boat, round the coast to the boarded mine.
    walk.next(&Steps::islandMineOutsideBoardsRemoved);
    walk.touch("rightEdge");
    walk.touch("stairs");
    ASSERT_TRUE(walk.in("scene_island_house_foyer"));
    walk.touch("leftEdge");
    walk.touch("window");
    ASSERT_TRUE(walk.in("scene_island_house_side_yard"));
    walk.touch("backYardPath");
    ASSERT_TRUE(walk.in("scene_island_house_back_yard"));
    walk.touch("caveOutsidePath");
    walk.touch("pathUp");
    ASSERT_TRUE(walk.in("scene_island_house_cave_dock"));
    walk.touch("boatArea", 5000ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_dock"));
    walk.touch("wayToThePath");
    walk.touch("towardsTheLighthouse");
    walk.touch("trail", 2500ms);
    walk.touch("millPath");
    walk.touch("leftEdge");
    ASSERT_TRUE(walk.in("scene_island_beach"));
    walk.touch("mineEntrance", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_mine_outside"));
    walk.use("axe", "entrance", 2500ms);
    walk.next(&Steps::itemGasBottleTaken);
    walk.touch("entrance");
    ASSERT_TRUE(walk.in("scene_island_mine_1"));
    walk.take("gas_bottle");

    // Back to the path cave; the chalkboard's photo, looked at beside the wheel, gives its three
    // symbols and their sides.
    walk.next(&Steps::islandLighthousePathCaveWallPuzzleSolved);
    walk.touch("rightEdge");
    walk.touch("path");
    ASSERT_TRUE(walk.in("scene_island_beach"));
    walk.touch("millPath");
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_trail_3"));
    bridgeToTheCave(walk);
    walk.touch("wheel", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_path_cave_wall_puzzle"));
    walk.lookAtThePhotos();
    constexpr engine::Point wheel{512, 384};
    constexpr engine::Point leftButton{163, 384};
    constexpr engine::Point rightButton{859, 384};
    walk.turnDial(wheel, 150, -90, 90);  // symbol 5 faces the left button
    walk.touchAt(leftButton, 400ms);
    walk.turnDial(wheel, 150, -90, 135);  // 2 faces the left one, 6 the right one
    walk.touchAt(leftButton, 400ms);
    walk.touchAt(rightButton, 1500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_path_cave"));
    walk.wait(3000ms);  // the stone ball comes down from the roof

    walk.next(&Steps::itemBrassDialAcropolisTaken);
    walk.take("brass_dial_acropolis");
    walk.next(&Steps::itemEdelweissTaken);
    walk.take("edelweiss");
}

// From the acropolis gate, with the matches, the gas bottle, the edelweiss and the shed door's
// tablet: by the map to the lighthouse, the shed's tools, the bedroom's telescope, the sculptures it
// shows, the cave under the house and its statues, to the lever's water, which ends in the cave.
void playIslandSecondPart(Walk& walk) {
    walk.travel("islandLighthouseOutside");
    ASSERT_TRUE(walk.in("scene_island_lighthouse_outside"));
    walk.touch("path");
    walk.touch("stepsToTheDock");
    ASSERT_TRUE(walk.in("scene_island_lighthouse_dock"));

    // The tablet's pattern, read beside the door, tapped into the shed door: a left face is one turn
    // from blank, a right face two.
    walk.next(&Steps::islandLighthouseDockShedPuzzleSolved);
    walk.touch("shedDoor", 3000ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_dock_shed_puzzle"));
    walk.readClue("clue_lighthouse_dock_shed_door_tablet");
    ASSERT_TRUE(walk.in("scene_island_lighthouse_dock_shed_puzzle"));
    for (int tile = 1; tile <= game::ShedTilePuzzle::tileCount; ++tile) {
        const auto face = game::ShedTilePuzzle::answer[static_cast<std::size_t>(tile - 1)];
        for (int turn = 0; turn < static_cast<int>(face); ++turn)
            walk.touchAt(game::ShedTilePuzzle::centre(tile), 700ms);
    }
    walk.wait(2500ms);  // back on the dock, the shed swings open
    ASSERT_TRUE(walk.in("scene_island_lighthouse_dock"));
    walk.next(&Steps::itemRopeTaken);
    walk.take("rope");
    walk.next(&Steps::itemCopperKeyTaken);
    walk.take("copper_key");
    walk.next(&Steps::itemPoleSawTaken);
    walk.take("pole_saw");

    // The copper key opens the bedroom, whose bench hides the telescope.
    walk.next(&Steps::islandHouseUpstairsHallDoorRightOpen);
    walk.travel("islandHouseUpstairsHall");
    ASSERT_TRUE(walk.in("scene_island_house_upstairs_hall"));
    walk.use("copper_key", "doorRight");
    walk.next(&Steps::islandHouseBedroomBenchLifted);
    walk.touch("doorRight", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_bedroom"));
    walk.touch("bed", 500ms);
    walk.touch("bench");
    walk.next(&Steps::itemTelescopeTaken);
    walk.touch("bench", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_bedroom_bench"));
    walk.take("telescope");
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in("scene_island_house_bedroom"));

    // On its stand at the overlook, the telescope looks down on the two trail sculptures.
    walk.next(&Steps::islandMountainOverlookTelescopePlaced);
    walk.touch("leftEdge");
    ASSERT_TRUE(walk.in("scene_island_house_upstairs_hall"));
    walk.touch("stairs");
    ASSERT_TRUE(walk.in("scene_island_house_foyer"));
    walk.touch("frontDoor", 2000ms);
    ASSERT_TRUE(walk.in("scene_island_house_front_yard"));
    walk.touch("overlookPath");
    ASSERT_TRUE(walk.in("scene_island_mountain_overlook"));
    walk.use("telescope", "telescopeStand");
    walk.next(&Steps::islandMountainOverlookTelescopeClueFound);
    walk.touch("telescopeStand", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_mountain_overlook_telescope_clue"));
    walk.wait(16000ms);  // the view, the camera's photo and its swing away
    walk.touch("backButton");
    ASSERT_TRUE(walk.in("scene_island_mountain_overlook"));

    // Each dial turns an eighth at a tap, from upright to the angle of the telescope's photo, looked
    // at in the camera beside the sculpture; the second sculpture raises the stair in the side
    // yard's planting and brings the player back to its trail.
    const auto setTheSculpture = [&walk](game::TrailSculpture::Angles angles) {
        walk.touch("sculpture", 2500ms);
        walk.lookAtThePhotos();
        for (int tap = 0; tap < angles.dial1 / game::TrailSculpture::step; ++tap)
            walk.touch("dial1Grip", 400ms);
        for (int tap = 0; tap < angles.dial2 / game::TrailSculpture::step; ++tap)
            walk.touch("dial2Grip", 400ms);
    };
    walk.next(&Steps::islandMontainTrail1SculpturePuzzleSolved);
    walk.touch("house", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_front_yard"));
    walk.touch("leftEdge");
    ASSERT_TRUE(walk.in("scene_island_mountain_trail_2"));
    walk.touch("leftEdge");
    ASSERT_TRUE(walk.in("scene_island_mountain_trail_1"));
    setTheSculpture(game::TrailSculpture::trail1Solution);
    ASSERT_TRUE(walk.in("scene_island_mountain_trail_1_sculpture_puzzle"));
    walk.pressKey("escape", 1500ms);
    walk.next(&Steps::islandMontainTrail2SculpturePuzzleSolved);
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_mountain_trail_2"));
    setTheSculpture(game::TrailSculpture::trail2Solution);
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_island_house_side_yard"));
    walk.wait(7000ms);
    ASSERT_TRUE(walk.in("scene_island_mountain_trail_2"));

    // Up the risen stair to the cave, where the door rises; its carved wall shows the statues' poses.
    walk.next(&Steps::islandHouseCaveFound);
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_house_front_yard"));
    walk.touch("sideYardPath", 2000ms);
    ASSERT_TRUE(walk.in("scene_island_house_side_yard"));
    walk.touch("plantPassage", 5500ms);
    ASSERT_TRUE(walk.in("scene_island_house_cave"));
    walk.next(&Steps::islandHouseCaveWallClueFound);
    walk.touch("wall", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_cave_wall_clue"));
    walk.wait(8000ms);  // the camera takes its photo
    walk.touch("backButton");
    ASSERT_TRUE(walk.in("scene_island_house_cave"));
    walk.touch("lever", 2500ms);  // locked while the statues are wrong
    ASSERT_TRUE(walk.in("scene_island_house_cave_lever"));
    walk.touch("handle", 800ms);
    walk.touch("backButton");
    ASSERT_TRUE(walk.in("scene_island_house_cave"));

    // Ears, mouth, eyes along the trail, as the cave wall's photo shows: each statue is two turns
    // from where a new game found it. The last one sends the player to the cave's light show and
    // back.
    walk.next(&Steps::islandFountain1MonkeyEars);
    walk.travel("islandFountain1");
    ASSERT_TRUE(walk.in("scene_island_fountain_1"));
    walk.lookAtThePhotos();
    walk.touch("statue", 500ms);
    walk.touch("statue", 500ms);
    walk.touch("rightEdge");
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_fountain_2"));
    walk.touch("statue", 500ms);
    walk.touch("statue", 500ms);
    walk.touch("rightEdge");
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_fountain_3"));
    walk.touch("statue", 500ms);
    walk.touch("statue", 2000ms);
    ASSERT_TRUE(walk.in("scene_island_house_cave"));
    walk.wait(4500ms);
    ASSERT_TRUE(walk.in("scene_island_fountain_3"));

    // The lever sends the water down through the three fountains to the mill's creek, and the water
    // brings the player back to the cave.
    walk.next(&Steps::islandHouseCaveLeverMoved);
    walk.travel("islandHouseFrontYard");
    ASSERT_TRUE(walk.in("scene_island_house_front_yard"));
    walk.touch("sideYardPath", 2000ms);
    walk.touch("plantPassage");
    ASSERT_TRUE(walk.in("scene_island_house_cave"));
    walk.touch("lever", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_house_cave_lever"));
    walk.touch("handle", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_fountain_1"));
    walk.wait(14000ms);
    ASSERT_TRUE(walk.in("scene_island_mill_outside"));
    walk.wait(8000ms);
    ASSERT_TRUE(walk.in("scene_island_house_cave"));
}

}  // namespace velmoria::testing
