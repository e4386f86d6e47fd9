// The walk's acropolis stretches, each from where the stretch before it left the player.
#include <algorithm>

#include "game/scenes/acropolis/arrival/puzzles/cherub_statues.hpp"
#include "game/scenes/acropolis/arrival/puzzles/column_symbols.hpp"
#include "game/scenes/acropolis/ledges/puzzles/number_wheels.hpp"
#include "game/scenes/acropolis/trail2/puzzles/carved_door.hpp"
#include "game/scenes/acropolis/trail2/puzzles/post_pairs.hpp"
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

namespace {

constexpr const char* backButton = "backButton";

// Out of a close-up by its back button, to the room it looks into.
void back(Walk& walk, std::string_view room) {
    walk.touch(backButton, 1500ms);
    ASSERT_TRUE(walk.in(room));
}

// A clue from the satchel, looked at full screen and put away again.
void lookAtClue(Walk& walk, std::string_view clue) {
    const std::string room = walk.scene();
    // Its thumbnail opens the viewer at once: it is never held.
    walk.play.select(clue);
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_clues")) << clue;
    ASSERT_NE(walk.play.find(clue), nullptr) << "the viewer shows no " << clue;
    walk.touch("btnClose", 1500ms);
    ASSERT_TRUE(walk.in(room));
}

bool carries(const Walk& walk, std::string_view item) {
    const auto& items = walk.play.game.items;
    return std::find(items.begin(), items.end(), item) != items.end();
}

// From the altar down to trail 1 and up to trail 2.
void altarToTrail2(Walk& walk) {
    ASSERT_TRUE(walk.in("scene_acr_altar"));
    walk.touch("trail", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_1"));
    walk.touch("trail2", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_2"));
}

}  // namespace

// From the island's lighthouse path cave, with the acropolis dial, the matches, the gas bottle and the
// edelweiss: by the map to the hub table, the dial placed and turned, then down the trails to the
// gate's tablet, which is looked at; the walk ends at the gate.
void playAcropolisDialAndGate(Walk& walk) {
    walk.next(&Steps::houseLibraryHiddenRoomAcropolisBookDialPlaced);
    walk.travel("houseLibraryHiddenRoom");
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room"));
    walk.touchAt({512, 310}, 3000ms);
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room_table"));
    constexpr engine::Point acropolisDial{640, 330};
    walk.useAt("brass_dial_acropolis", acropolisDial);
    walk.next(&Steps::houseLibraryHiddenRoomAcropolisBookDialTurned);
    walk.touchAt(acropolisDial, 5000ms);
    ASSERT_TRUE(walk.in("scene_acr_altar"));

    // Past the cherubs and the carved door, both for later, to the barred gate and its tablet.
    walk.next(&Steps::acrGateTabletMoved);
    altarToTrail2(walk);
    walk.touch("toGate", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_gate"));
    walk.touch("gateDoor", 1500ms);
    EXPECT_FALSE(walk.steps.acrGateDoorOpen);
    walk.touch("tabletArea", 800ms);
    walk.next(&Steps::itemlighthouseDockShedDoorTabletTaken);
    walk.take("clue_lighthouse_dock_shed_door_tablet");
    lookAtClue(walk, "clue_lighthouse_dock_shed_door_tablet");
}

// From the island house cave, with the matches, the gas bottle, the edelweiss, the rope and the pole
// saw: by the map to the altar, the second trail's door, the first cave's bridge, both courtyards
// and the ledges, to the silver key in the nest; the walk ends on the second ledge.
void playAcropolisCourtyardsAndLedges(Walk& walk) {
    // The carved door's tiles, each tapped round until it stands upright.
    walk.next(&Steps::acrTrail2DoorPuzzleSolved);
    walk.travel("acrAltar");
    altarToTrail2(walk);
    walk.touch("doorArea", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_2_door_puzzle"));
    auto door = game::CarvedDoor::fromSaved(walk.play.game.settings.puzzleAcrTrail2Door);
    for (int tile = 1; tile <= game::CarvedDoor::tileCount; ++tile)
        while (!door.standsRight(tile)) {
            walk.touch("tile" + std::to_string(tile), 400ms);
            door.turn(tile);
        }
    walk.wait(2000ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_2"));
    walk.wait(4000ms);  // the door slides up into the rock

    walk.next(&Steps::acrTrail2Cave1BridgeDown);
    walk.touch("doorArea", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_2_cave_1"));
    walk.touch("rightEdge", 800ms);  // the chasm, with the bridge out of reach
    walk.use("pole_saw", "counterweight", 2500ms);
    walk.next(&Steps::itemAcrTempleDoorBrassDisc1Taken);
    walk.touch("rightEdge", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_2_cave_2"));
    walk.touch("potsLeft", 800ms);
    walk.touch("pot", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_2_cave_2_pot"));
    walk.take("acr_temple_door_brass_disc_1");
    back(walk, "scene_acr_trail_2_cave_2");

    // Down into the first courtyard, whose fountain rises; a look at the temple's door on the way.
    walk.next(&Steps::acrCourtyard1FountainRaised);
    walk.touch("wayDown", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_1"));
    walk.wait(4000ms);
    walk.next(&Steps::acrGateDoorOpen);
    walk.touch("templeWay", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_outside"));
    walk.touch("backToCourtyard1", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_1"));

    // The second courtyard's gate doors open onto the gate walked to before, and back.
    walk.touch("rightEdge", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_2"));
    walk.touch("gateDoors", 800ms);
    walk.next(&Steps::acrCourtyard2PostPuzzleSolved);
    walk.touch("gateDoors", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_gate"));
    walk.touch("gateDoor", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_2"));

    // The post's pairs, one missed turn first, then each face's two tiles.
    walk.touch("post", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_2_post_puzzle"));
    walk.touch("tile1", 700ms);
    walk.touch("tile2", 2200ms);
    for (int face = 1; face <= game::PostTiles::faceCount; ++face)
        for (int tile = 1; tile <= game::PostTiles::tileCount; ++tile)
            if (game::PostTiles::faceOn(tile) == face)
                walk.touch("tile" + std::to_string(tile), 700ms);
    walk.wait(2500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_2"));
    walk.wait(1500ms);  // the bench's lid slides open

    walk.next(&Steps::itemSeedTaken);
    walk.touch("bench", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_2_bench"));
    walk.take("seed");
    walk.next(&Steps::itemAcrTempleDoorBrassDisc2Taken);
    walk.take("acr_temple_door_brass_disc_2");
    back(walk, "scene_acr_courtyard_2");

    // A look at the moon pool, still full; then out to the cliff's ledge and its hook.
    walk.next(&Steps::acrLedge1RopePlaced);
    walk.touch("moonPoolWay", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_moon_pool"));
    walk.touch("pool", 800ms);
    walk.touch("bottom", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_2"));
    walk.touch("leftEdge", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_1"));
    walk.touch("ledgeWay", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_1"));
    walk.touch("cliffEdge", 800ms);
    walk.use("rope", "hook");
    walk.next(&Steps::acrLedge2Found);
    walk.touch("hook", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2"));

    // The bird of the nest, fed with the seed, flies off and leaves its key.
    walk.next(&Steps::acrLedge2SeedsPlaced);
    walk.touch("vines", 800ms);
    walk.touch("nest", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_bird_nest"));
    walk.touch("nest", 3500ms);  // it squawks
    walk.use("seed", "nest", 4000ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2"));
    EXPECT_TRUE(carries(walk, "seed")) << "the island tower's bird is still to be fed";
    walk.next(&Steps::itemSilverKeyTaken);
    walk.wait(3000ms);  // it flies off
    walk.touch("nest", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_bird_nest"));
    walk.take("silver_key");
    back(walk, "scene_acr_ledge_2");
}

// From the lab's left room, with the matches, the gas bottle, the edelweiss, brass discs 1 and 2, the
// seed, the brass staff, the hedge shears, the gas burner, the crowbar, the metal wheel and the lobby
// floor's tablet: by the map to the first courtyard, the second ledge's vines, caves and first
// chest, the moon pool, and by the map to the altar for the cherubs of trail 1; the walk ends there,
// after a look into each column, with the columns as they were, and the gold record and discs 1 to 5
// besides.
void playAcropolisCavesAndMoonPool(Walk& walk) {
    // Down the rope again; the shears take the vines a layer at a time.
    walk.next(&Steps::acrLedge2Vines2Cut);
    walk.travel("acrCourtyard1");
    ASSERT_TRUE(walk.in("scene_acr_courtyard_1"));
    walk.touch("ledgeWay", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_1"));
    walk.touch("hook", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2"));
    walk.use("hedge_shears", "vines", 800ms);
    walk.use("hedge_shears", "vines", 800ms);

    // The staff in the cave door's socket wakes its number wheels; the carvings count out the code.
    walk.next(&Steps::acrLedge2Cave1StaffPlaced);
    walk.touch("vines", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_1"));
    walk.touch("door", 800ms);  // something is missing here
    walk.use("brass_staff", "door", 2500ms);
    walk.next(&Steps::acrLedge2Cave1DoorPuzzleSolved);
    walk.touch("door", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_1_door_puzzle"));
    for (int wheel = 1; wheel <= game::NumberWheels::wheelCount; ++wheel)
        for (int digit = 0; digit < game::NumberWheels::code.at(static_cast<std::size_t>(wheel - 1)); ++digit)
            walk.touch("wheel" + std::to_string(wheel) + "Up", 400ms);
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_1"));
    walk.wait(4000ms);  // the door rises into the rock

    // The first chest opens at a touch; the second stays locked.
    walk.next(&Steps::acrLedge2Cave2Chest1Open);
    walk.touch("door", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_2"));
    walk.touch("chest2", 800ms);
    walk.touch("chest1", 800ms);
    walk.next(&Steps::itemAcrTempleDoorBrassDisc3Taken);
    walk.touch("chest1", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_2_chest_1"));
    walk.take("acr_temple_door_brass_disc_3");
    walk.next(&Steps::itemGoldRecordTaken);
    walk.take("gold_record");
    walk.next(&Steps::itemCoinTaken);
    walk.take("coin");
    back(walk, "scene_acr_ledge_2_cave_2");

    // Back up the cliff to the moon pool, which the coin drains.
    walk.next(&Steps::acrMoonPoolWaterDrained);
    walk.touch("wayBack", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_1"));
    walk.touch("wayBack", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2"));
    walk.touch("rope", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_1"));
    walk.touch("backToCourtyard1", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_courtyard_1"));
    walk.touch("rightEdge", 1500ms);
    walk.touch("moonPoolWay", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_moon_pool"));
    walk.use("coin", "pool", 5000ms);

    walk.next(&Steps::acrMoonPoolInsideDoorsOpen);
    walk.touch("pool", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_moon_pool_inside"));
    walk.touch("doors", 3500ms);
    walk.next(&Steps::itemAcrTrail1CherubTabletTaken);
    walk.take("clue_acr_trail_1_cherub_tablet");
    walk.next(&Steps::itemAcrTempleDoorBrassDisc4Taken);
    walk.take("acr_temple_door_brass_disc_4");
    lookAtClue(walk, "clue_acr_trail_1_cherub_tablet");
    back(walk, "scene_acr_moon_pool");

    // The cherubs turned to face as the tablet shows; risen, they drop the fifth disc.
    walk.next(&Steps::acrTrail1CherubsPuzzleSolved);
    walk.travel("acrAltar");
    ASSERT_TRUE(walk.in("scene_acr_altar"));
    walk.touch("trail", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_1"));
    auto cherubs = game::CherubStatues::fromSaved(walk.play.game.settings.puzzleAcrTrail1Cherub);
    for (int statue = 1; statue <= game::CherubStatues::statueCount; ++statue)
        while (cherubs.facing(statue) !=
               game::CherubStatues::solution.at(static_cast<std::size_t>(statue - 1))) {
            walk.touch("statue" + std::to_string(statue), 500ms);
            cherubs.turn(statue);
        }
    walk.wait(4500ms);
    EXPECT_FALSE(carries(walk, "clue_acr_trail_1_cherub_tablet"));
    walk.next(&Steps::itemAcrTempleDoorBrassDisc5Taken);
    walk.take("acr_temple_door_brass_disc_5");

    // Each column now opens on its strip of symbols, for later. The first one's strip is swiped once
    // round, a few symbols at a time, each looked at from the trail too, and left as it was found.
    const auto intoColumn = [&walk](int column) {
        walk.touch("statue" + std::to_string(column), 2500ms);
        ASSERT_TRUE(walk.in("scene_acr_trail_1_column_" + std::to_string(column) + "_puzzle"));
    };
    for (int swipes : {1, 2, 2, 3, 1}) {
        intoColumn(1);
        for (int swipe = 0; swipe < swipes; ++swipe) walk.drag({600, 420}, {440, 420});
        back(walk, "scene_acr_trail_1");
    }
    EXPECT_EQ(game::ColumnSymbols::fromSaved(walk.play.game.settings.puzzleAcrTrail1Columns).symbol(1), 1);
    for (int column = 2; column <= game::ColumnSymbols::columnCount; ++column) {
        intoColumn(column);
        back(walk, "scene_acr_trail_1");
    }
}

}  // namespace velmoria::testing
