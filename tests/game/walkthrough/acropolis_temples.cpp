// The walk's acropolis stretches at the temples, each from where the stretch before it left the
// player.
#include "game/scenes/acropolis/arrival/puzzles/column_symbols.hpp"
#include "game/scenes/acropolis/gate/puzzles/disc_door.hpp"
#include "game/scenes/acropolis/temple1/puzzles/temple_discs.hpp"
#include "game/scenes/acropolis/temple2/puzzles/pedestal_tiles.hpp"
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

namespace {

std::string numbered(std::string_view name, int number) {
    return std::string(name) + std::to_string(number);
}

// A clue in the satchel, looked at in its viewer and put away again.
void lookAtClue(Walk& walk, std::string_view clue, std::string_view room) {
    walk.play.select(clue);  // a clue opens its viewer rather than staying in hand
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_clues"));
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in(room));
}

// A button of the display, touched where it shows: straight through, since the walk's own touches
// close the satchel bar the camera's button stands on.
void touchHud(Walk& walk, engine::DisplayObject& button, engine::Milliseconds time) {
    walk.play.player.tapOn(button);
    walk.wait(time);
}

// The camera's photos, from the satchel bar, and back to the room.
void lookAtPhotos(Walk& walk, std::string_view room) {
    auto& hud = walk.play.game.hud;
    if (!walk.play.game.inventory.itemsHolderOpen)
        touchHud(walk, *hud.satchelClosed, 1000ms);  // the bar and its buttons rise
    touchHud(walk, *hud.btnHUDCamera, 1500ms);
    ASSERT_TRUE(walk.in("scene_camera_slideshow"));
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in(room));
}

// By the map to the first courtyard, the nearest room to the temple that fast travel reaches, and
// in through the temple's open door.
void intoTheTemple(Walk& walk) {
    walk.travel("acrCourtyard1");
    ASSERT_TRUE(walk.in("scene_acr_courtyard_1"));
    walk.touch("templeWay", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_outside"));
    walk.touch("door", 3000ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_1"));
}

// Each column swiped the shorter way round to its symbol; the last one set ends the run there.
void swipeTheColumns(Walk& walk, const std::array<int, game::ColumnSymbols::columnCount>& symbols) {
    using game::ColumnSymbols;
    auto columns = ColumnSymbols::fromSaved(walk.play.game.settings.puzzleAcrTrail1Columns);
    for (int column = 1; column <= ColumnSymbols::columnCount; ++column) {
        walk.touch(numbered("statue", column), 2500ms);
        ASSERT_TRUE(walk.in("scene_acr_trail_1_column_" + std::to_string(column) + "_puzzle"));
        const int target = symbols[static_cast<std::size_t>(column - 1)];
        // A swipe to the left shows the symbol after; to the right the one before.
        const int ahead =
            (target - columns.symbol(column) + ColumnSymbols::symbolCount) % ColumnSymbols::symbolCount;
        const bool leftwards = ahead <= ColumnSymbols::symbolCount / 2;
        for (int swipe = 0; swipe < (leftwards ? ahead : ColumnSymbols::symbolCount - ahead); ++swipe) {
            walk.drag({512, 420}, {leftwards ? 472.0 : 552.0, 420});
            columns.step(column, leftwards ? game::StripStep::left : game::StripStep::right);
        }
        if (columns.isSolved())
            return;
        walk.pressKey("escape", 1500ms);
        ASSERT_TRUE(walk.in("scene_acr_trail_1"));
    }
}

// Trail 1's four columns. A first try leaves them on symbols the trail would not show otherwise;
// then they are set as the column tablet shows, and the last one raises the altar's pedestal, which
// the player watches before coming back down.
void setTheColumns(Walk& walk) {
    swipeTheColumns(walk, {2, 4, 6, 9});
    swipeTheColumns(walk, game::ColumnSymbols::solution);
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_acr_altar"));
    walk.wait(10000ms);  // the floor door slides, the pedestal rises, and the trail again
    ASSERT_TRUE(walk.in("scene_acr_trail_1"));
}

// The temple's door: the six discs laid each on its own slot, then each turned upright, a touch to
// choose it and a touch to turn it a quarter.
void openTheTempleDoor(Walk& walk) {
    using game::DiscDoor;
    const std::array<bool Steps::*, DiscDoor::discCount> placed{
        &Steps::acrTempleOutsideDoorPuzzleTile1Placed, &Steps::acrTempleOutsideDoorPuzzleTile2Placed,
        &Steps::acrTempleOutsideDoorPuzzleTile3Placed, &Steps::acrTempleOutsideDoorPuzzleTile4Placed,
        &Steps::acrTempleOutsideDoorPuzzleTile5Placed, &Steps::acrTempleOutsideDoorPuzzleTile6Placed};
    for (int disc = 1; disc <= DiscDoor::discCount; ++disc) {
        walk.next(placed[static_cast<std::size_t>(disc - 1)]);
        walk.useAt(numbered("acr_temple_door_brass_disc_", disc), DiscDoor::slotCentre(disc));
    }
    walk.next(&Steps::acrTempleOutsideDoorPuzzleSolved);
    const auto door = DiscDoor::fromSaved(walk.play.game.settings.puzzleAcrTempleOutsideDoor);
    for (int disc = 1; disc <= DiscDoor::discCount; ++disc)
        for (int angle = static_cast<int>(door.disc(disc).angle); angle % 360 != 0; angle += 90) {
            walk.touch(numbered("disc", disc), 300ms);
            walk.touch(numbered("disc", disc), 700ms);
        }
    walk.wait(2500ms);  // the unlock, the fade back, and the door swings open
    ASSERT_TRUE(walk.in("scene_acr_temple_outside"));
}

// The medallion wall's button starts a medallion turning in eighths, and a second press stops it after
// the step under way and at most one more. From the start angle six steps bring one upright: a stop
// two seconds after the start ends it at the sixth.
void turnTheMedallionsUpright(Walk& walk) {
    constexpr auto stopAfter = 2000ms;
    walk.touch("button", stopAfter);
    walk.touch("button", 1500ms);
    walk.touch("button", stopAfter);
    walk.touch("button", 2500ms);
}

}  // namespace

// From the lab's lower left room, with the six brass discs of the temple door, the column tablet,
// the crowbar, the matches, the seed, the gas bottle, the gas burner, the edelweiss and the gold
// record: the columns, the first medallion, the temple door's discs, the first temple's block and
// wall.
void playAcropolisTempleDoorAndTemple1(Walk& walk) {
    walk.next(&Steps::acrTrail1ColumnsPuzzleSolved);
    walk.travel("acrAltar");
    ASSERT_TRUE(walk.in("scene_acr_altar"));
    walk.touch("trail", 3000ms);
    ASSERT_TRUE(walk.in("scene_acr_trail_1"));
    lookAtClue(walk, "clue_acr_trail_1_column_tablet", "scene_acr_trail_1");
    setTheColumns(walk);

    walk.next(&Steps::itemGoldMedallion1AcrTemple1WallTaken);
    walk.touch("altar", 3000ms);
    ASSERT_TRUE(walk.in("scene_acr_altar"));
    walk.take("gold_medallion_1_acr_temple_1_wall");

    // By the first courtyard to the temple's front and its door.
    walk.travel("acrCourtyard1");
    ASSERT_TRUE(walk.in("scene_acr_courtyard_1"));
    walk.touch("templeWay", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_outside"));
    walk.touch("door", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_outside_door_puzzle"));
    openTheTempleDoor(walk);

    walk.next(&Steps::acrTemple1BlockMoved);
    walk.touch("door", 3000ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_1"));
    walk.use("crowbar", "blockArea", 1200ms);
    walk.next(&Steps::itemBronzeKeyTaken);
    walk.take("bronze_key");

    // The bronze key opens the second chest of ledge 2's second cave.
    walk.next(&Steps::acrLedge2Cave2Chest2Open);
    walk.travel("acrLedge2Cave1");
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_1"));
    walk.touch("door", 3000ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_2"));
    walk.use("bronze_key", "chest2", 1000ms);
    walk.next(&Steps::itemGoldMedallion2AcrTemple1WallTaken);
    walk.touch("chest2", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_2_chest_2"));
    walk.take("gold_medallion_2_acr_temple_1_wall");
    walk.next(&Steps::itemClueLabRoomRight1BalconyParchmentTaken);
    walk.take("clue_lab_room_right_balcony_machine_parchment");
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_ledge_2_cave_2"));

    // Back in the temple, the two medallions in the wall and turned upright; the sockets round it
    // light up.
    walk.next(&Steps::acrTemple1WallPuzzle1Medallion1Placed);
    intoTheTemple(walk);
    walk.touch("socket1", 800ms);  // the sockets stay dark until the wall is solved
    walk.touch("medallionWall", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_1_wall_puzzle"));
    walk.use("gold_medallion_1_acr_temple_1_wall", "socket");
    walk.next(&Steps::acrTemple1WallPuzzle1Medallion2Placed);
    walk.use("gold_medallion_2_acr_temple_1_wall", "socket", 800ms);
    walk.next(&Steps::acrTemple1WallPuzzleSolved);
    turnTheMedallionsUpright(walk);
    walk.wait(1000ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_1"));
    walk.wait(5000ms);  // the six sockets light one by one
}

// From the island house's theatre, with the balcony's parchment, the large gear and the glowing
// liquid, and the corkboard's photo among the camera's: the first temple's six discs turned as the
// corkboard draws them; the wall slides aside onto the way to the second temple, which the player
// looks into.
void playAcropolisTemple1Discs(Walk& walk) {
    using game::TempleDiscs;
    walk.next(&Steps::acrTemple1DiscPuzzleSolved);
    intoTheTemple(walk);
    lookAtPhotos(walk, "scene_acr_temple_1");
    // The discs already standing right are looked at first, so that the last one turned completes
    // the six.
    const auto discs = TempleDiscs::fromSaved(walk.play.game.settings.puzzleAcrTemple1Disc);
    std::vector<int> order;
    for (int disc = 1; disc <= TempleDiscs::discCount; ++disc)
        if (discs.standsRight(disc))
            order.insert(order.begin(), disc);
        else
            order.push_back(disc);
    ASSERT_FALSE(discs.standsRight(order.back()));
    for (int disc : order) {
        walk.touch(numbered("socket", disc), 2500ms);
        ASSERT_TRUE(walk.in("scene_acr_temple_1_disc_" + std::to_string(disc) + "_puzzle"));
        const int target = TempleDiscs::targetAngles[static_cast<std::size_t>(disc - 1)];
        for (int angle = discs.angle(disc); angle != target; angle = (angle + TempleDiscs::quarterTurn) % 360)
            walk.touch("discArea", 700ms);
        if (disc != order.back()) {
            walk.pressKey("escape", 1500ms);
            ASSERT_TRUE(walk.in("scene_acr_temple_1"));
        }
    }
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_1"));
    walk.wait(6500ms);  // the wall slides aside
    walk.touch("passage", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_2"));
    walk.touch("cage", 800ms);  // too heavy to lift
}

// From the beach lab's left room, with the brass weight: the second temple's hook and pedestal, and
// the zeppelin's dial.
void playAcropolisTemple2(Walk& walk) {
    using game::PedestalTiles;
    walk.next(&Steps::acrTemple2WeightPlaced);
    intoTheTemple(walk);
    walk.touch("passage", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_2"));
    walk.use("large_brass_weight", "hook", 7800ms);  // the weight sinks and hauls the cage up

    // The pedestal's seven tiles: each in turn swapped with the one lying on its place.
    walk.next(&Steps::acrTemple2PedestalPuzzleSolved);
    walk.touch("pedestalPuzzle", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_2_pedestal_puzzle"));
    auto tiles = PedestalTiles::fromSaved(walk.play.game.settings.puzzleAcrTemple2Pedestal);
    for (int tile = 1; tile <= PedestalTiles::tileCount; ++tile) {
        if (tiles.isHome(tile))
            continue;
        const auto home = PedestalTiles::places[static_cast<std::size_t>(tile - 1)];
        const int lying = tiles.tileAt(home).value_or(tile);
        walk.touch(numbered("tile", tile), 300ms);
        walk.touch(numbered("tile", lying), 300ms);
        tiles.swap(tile, lying);
    }
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_2"));
    walk.wait(2800ms);  // the small cage rises

    walk.next(&Steps::itemBrassDialZeppelinTaken);
    walk.touch("pedestal", 2500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_2_pedestal"));
    walk.take("brass_dial_zeppelin");
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in("scene_acr_temple_2"));
}

}  // namespace velmoria::testing
