// The walk's lab stretches, each from where the stretch before it left the player.
#include <array>
#include <span>
#include <string>

#include "game/scenes/lab/room_left/puzzles/room_left_rules.hpp"
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

namespace {

// A clue looked at in the satchel's viewer, and put away again.
void lookAtClue(Walk& walk, std::string_view clue) {
    EXPECT_FALSE(walk.play.select(clue)) << clue << " is a clue, not a thing to hold";
    walk.wait(1200ms);
    ASSERT_TRUE(walk.in("scene_clues"));
    walk.pressKey("escape", 1500ms);
}

// The box lid's tiles swapped two at a time: tiles 1 and 5 trade places, then tile 2 goes round.
void solveTheBoxLid(Walk& walk) {
    constexpr std::pair<int, int> swaps[] = {{1, 5}, {2, 4}, {2, 9}, {2, 7}, {2, 3}};
    for (const auto& [first, second] : swaps) {
        walk.touch("tile" + std::to_string(first), 300ms);
        walk.touch("tile" + std::to_string(second), 300ms);
    }
}

// The hall wall's tiles touched in turn, each sliding into the gap beside it: the first symbol
// brought up beside its switch at the top right, then the second and the third beside theirs.
constexpr int symbol1Slides[] = {12, 11, 6, 7, 8, 13, 12, 7, 8, 13, 14, 9, 8, 3, 4, 9, 10, 5, 4};
constexpr int symbol2Slides[] = {9,  14, 19, 24, 23, 22, 21, 16, 17, 18, 23, 22,
                                 17, 18, 23, 24, 19, 18, 13, 14, 19, 20, 15, 14};
constexpr int symbol3Slides[] = {9, 4, 3,  2,  1,  6,  7,  2,  3,  8,  7,  12, 13,
                                 8, 9, 14, 13, 18, 19, 14, 15, 20, 19, 24, 25, 20};

engine::Point hallWallSlot(int slot) {
    return {352.0 + 80 * ((slot - 1) % 5), 224.0 + 80 * ((slot - 1) / 5)};
}

}  // namespace

// From the lighthouse's top floor, with the submarine dial: the dial placed and turned at the hub
// table, the beach box, the dock's hatch, the lobby's doors and left room. It ends in the lobby left
// room, holding the matches, the gas bottle, the edelweiss, the first two brass discs, the brass
// staff, the hedge shears, the gas burner, the crowbar, the metal wheel and the lobby top's floor
// tablet.
void playLabDialAndLobby(Walk& walk) {
    walk.next(&Steps::houseLibraryHiddenRoomSubmarineBookDialPlaced);
    walk.travel("houseLibraryHiddenRoom");
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room"));
    walk.touchAt({512, 310}, 3000ms);
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room_table"));
    constexpr engine::Point submarineDial{400, 330};
    walk.useAt("brass_dial_submarine", submarineDial);
    walk.next(&Steps::houseLibraryHiddenRoomSubmarineBookDialTurned);
    walk.touchAt(submarineDial, 5000ms);
    ASSERT_TRUE(walk.in("scene_lab_trail"));
    walk.wait(1500ms);  // the fast-travel tooltip settles, and the next touch puts it away

    // Down to the beach, where the box's lid is a picture in muddled tiles.
    walk.next(&Steps::labBeachBoxPuzzleSolved);
    walk.touch("pathToTheBeach");
    ASSERT_TRUE(walk.in("scene_lab_beach"));
    walk.touch("box", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_beach_box"));
    walk.touch("lid", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_beach_box_puzzle"));
    solveTheBoxLid(walk);
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_lab_beach_box"));
    walk.next(&Steps::itemSquareKeyTaken);
    walk.take("square_key");
    walk.pressKey("escape");
    ASSERT_TRUE(walk.in("scene_lab_beach"));

    // The submarine's deck hatch: the key in and turned, the wheel, the lever.
    walk.next(&Steps::labTrailDockHatchKeyPlaced);
    walk.touch("wayUp", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_trail"));
    // Home by the time warp, and back by the map.
    walk.touch("timeWarp", 3000ms);
    ASSERT_TRUE(walk.in("scene_house_library_hidden_room"));
    walk.travel("labTrail");
    ASSERT_TRUE(walk.in("scene_lab_trail"));
    walk.touch("submarineArea", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_trail_dock"));
    walk.touch("submarineArea");
    ASSERT_TRUE(walk.in("scene_lab_trail_dock_hatch"));
    walk.use("square_key", "notch");
    walk.next(&Steps::labTrailDockHatchKeyTurned);
    walk.touch("notch");
    walk.next(&Steps::labTrailDockHatchWheelTurned);
    walk.touch("wheel", 3200ms);
    walk.next(&Steps::labTrailDockHatchLeverTurned);
    walk.touch("lever", 1600ms);

    // Down in the submarine to the lobby dock and its three lockers.
    walk.next(&Steps::labLobbyDockDoor1Open);
    walk.touch("openHatch", 5500ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_dock"));
    walk.touch("sign");
    constexpr bool Steps::*doorsOpen[] = {&Steps::labLobbyDockDoor1Open, &Steps::labLobbyDockDoor2Open,
                                          &Steps::labLobbyDockDoor3Open};
    for (int door = 1; door <= 3; ++door) {
        walk.next(doorsOpen[door - 1]);
        walk.touch("images/objects/obj_lab_lobby_dock_door_" + std::to_string(door) + ".jpg", 500ms);
    }
    walk.next(&Steps::itemHedgeShearsTaken);
    walk.take("hedge_shears");
    walk.next(&Steps::itemGasBurnerTaken);
    walk.take("gas_burner");
    walk.next(&Steps::itemCrowbarTaken);
    walk.take("crowbar");

    // Up again to see the submarine at its mooring with the hatch open, and back down.
    walk.next(&Steps::labLobbyLeftHatchOpen);
    walk.touch("wayUp", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_trail_dock"));
    walk.touch("wayBack");
    ASSERT_TRUE(walk.in("scene_lab_trail"));
    walk.touch("submarineArea", 5500ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_dock"));

    // Round the lobby: the flooded hall sends the player back, the right hatch is locked, and the
    // lobby top's mechanism wants something.
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_lab_lobby_left"));
    walk.touch("toCentre");
    ASSERT_TRUE(walk.in("scene_lab_lobby_center"));
    walk.wait(1500ms);  // the fast-travel tooltip settles
    walk.touch("wayUp", 1000ms);
    ASSERT_TRUE(walk.in("scene_lab_hall"));
    walk.wait(3000ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_center"));
    walk.touch("right");
    ASSERT_TRUE(walk.in("scene_lab_lobby_right"));
    walk.touch("hatch", 500ms);
    walk.touch("viewUp", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_top"));
    walk.touch("wall", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_top_wall_puzzle"));
    walk.touch("starArea", 500ms);
    walk.pressKey("escape");
    ASSERT_TRUE(walk.in("scene_lab_lobby_top"));
    walk.touch("leftEdge");
    ASSERT_TRUE(walk.in("scene_lab_lobby_left"));

    // The floor hatch up to the lobby left room, its wheel and its nailed crate.
    walk.touch("hatch", 800ms);
    walk.next(&Steps::itemMetalWheelTaken);
    walk.touch("hatch");
    ASSERT_TRUE(walk.in("scene_lab_lobby_left_room"));
    walk.take("metal_wheel");
    walk.touch("machineParts", 500ms);
    walk.next(&Steps::labLobbyLeftRoomCrateOpen);
    walk.touch("crate", 500ms);
    walk.use("crowbar", "crate", 800ms);
    walk.next(&Steps::itemLabLobbyTopFloorTabletTaken);
    walk.touch("crate", 3000ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_left_room_crate"));
    walk.take("clue_lab_lobby_top_floor_tablet");
    walk.pressKey("escape");
    ASSERT_TRUE(walk.in("scene_lab_lobby_left_room"));
}

// From the island mill, with the aluminium star (and the gas burner, the crowbar and the lobby top's
// floor tablet from the lab's first visit): the lobby's top and right rooms, the hall and the left
// rooms. It ends in room left bottom, with the sixth brass disc and the column tablet added.
void playLabUpperRooms(Walk& walk) {
    walk.next(&Steps::labLobbyTopStarPlaced);
    walk.travel("labLobbyCenter");
    ASSERT_TRUE(walk.in("scene_lab_lobby_center"));
    walk.touch("left");
    ASSERT_TRUE(walk.in("scene_lab_lobby_left"));
    walk.touch("viewUp", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_top"));
    walk.touch("wall", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_top_wall_puzzle"));
    constexpr engine::Point mechanism{512, 384};
    walk.useAt("aluminum_star", mechanism, 3000ms);

    // The hand, which comes out pointing between two lamps, dragged round by its knurled body to
    // each of the other three lamps in turn.
    walk.next(&Steps::labLobbyTopWallPuzzleSolved);
    constexpr double gripRadius = 242;
    constexpr double gripAtRest = 222.6;  // the body's angle about the star with the hand at 0
    for (const double lamp : {90.0, 180.0, 270.0}) {
        const double hand = walk.play.game.settings.puzzleLabLobbyTopWall;
        walk.turnDial(mechanism, gripRadius, gripAtRest + hand, lamp - hand);
    }
    walk.wait(2000ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_top"));
    walk.wait(2500ms);  // the floor door slides away

    // The tablet's four sliders, under the floor door.
    walk.next(&Steps::labLobbyTopFloorPuzzleSolved);
    lookAtClue(walk, "clue_lab_lobby_top_floor_tablet");
    ASSERT_TRUE(walk.in("scene_lab_lobby_top"));
    walk.touch("floor", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_top_floor_puzzle"));
    constexpr std::array sliderXs{257.0, 427.0, 597.0, 767.0};
    constexpr std::array detents{453.0, 314.0, 453.0, 523.0};
    for (std::size_t slider = 0; slider < sliderXs.size(); ++slider)
        walk.drag({sliderXs[slider], 384}, {sliderXs[slider], detents[slider]}, 300ms);
    walk.wait(1000ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_right"));  // to see its hatch swing open
    walk.wait(5000ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_top"));

    walk.next(&Steps::itemAcrTempleDoorBrassDisc6Taken);
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_lab_lobby_right"));
    walk.touch("hatch");
    ASSERT_TRUE(walk.in("scene_lab_lobby_right_room"));
    walk.take("acr_temple_door_brass_disc_6");

    // The lever drains the hall, and the player is taken to watch.
    walk.next(&Steps::labLobbyRightRoomLeverMoved);
    walk.touch("valves", 500ms);
    walk.touch("lever", 16500ms);
    ASSERT_TRUE(walk.in("scene_lab_hall"));
    walk.wait(8000ms);
    ASSERT_TRUE(walk.in("scene_lab_lobby_right_room"));

    // Up the drained hall to its wall: each symbol slid beside its switch, and the switch latched.
    walk.next(&Steps::labHallWallPuzzleSolved);
    walk.touch("wayDown");
    ASSERT_TRUE(walk.in("scene_lab_lobby_right"));
    walk.touch("toCentre");
    ASSERT_TRUE(walk.in("scene_lab_lobby_center"));
    walk.touch("wayUp", 2000ms);
    ASSERT_TRUE(walk.in("scene_lab_hall"));
    walk.touch("leftDoor", 500ms);
    walk.touch("wall", 3000ms);
    ASSERT_TRUE(walk.in("scene_lab_hall_wall_puzzle"));
    const auto slideAndLatch = [&walk](std::span<const int> slides, const char* lever) {
        for (int slot : slides) walk.touchAt(hallWallSlot(slot), 250ms);
        walk.touch(lever, 700ms);
    };
    slideAndLatch(symbol1Slides, "switch1");
    slideAndLatch(symbol2Slides, "switch2");
    slideAndLatch(symbol3Slides, "switch3");
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_lab_hall"));
    walk.wait(2000ms);  // the left door parts

    // Room left's wall panel: each side's five lights shown, then pressed in the same order.
    walk.next(&Steps::labRoomLeft2WallPuzzleSolved);
    walk.touch("leftDoor");
    ASSERT_TRUE(walk.in("scene_lab_room_left"));
    walk.touch("floor", 500ms);
    walk.touch("wallPanel", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_room_left_wall_puzzle"));
    constexpr std::pair<const char*, std::array<int, 5>> sequences[] = {
        {"demonstration_left", {11, 5, 1, 3, 13}}, {"demonstration_right", {1, 14, 7, 4, 10}}};
    for (const auto& [demonstration, buttons] : sequences) {
        walk.touch(demonstration, 5700ms);
        for (int button : buttons) walk.touch("button" + std::to_string(button), 1000ms);
    }
    walk.wait(2500ms);
    ASSERT_TRUE(walk.in("scene_lab_room_left"));
    walk.wait(10000ms);  // the shutter rises, the paper falls and the floor door slides ajar

    // The paper's tiles laid on the floor door's board.
    walk.next(&Steps::itemLabRoomLeftFloorPaperTaken);
    walk.take("clue_lab_room_left_floor_paper");
    walk.next(&Steps::labRoomLeftFloorPuzzleSolved);
    lookAtClue(walk, "clue_lab_room_left_floor_paper");
    ASSERT_TRUE(walk.in("scene_lab_room_left"));
    walk.touch("floor", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_room_left_floor_puzzle"));
    const auto home = [](int tile) {
        const auto& point = game::FloorTiles::snapPoints[static_cast<std::size_t>(tile - 1)];
        return engine::Point{point.x, point.y};
    };
    constexpr std::pair<int, engine::Point> layout[] = {{1, {520, 267}}, {6, {627, 328}}, {4, {626, 449}},
                                                        {7, {521, 508}}, {3, {412, 452}}, {5, {411, 330}}};
    for (const auto& [tile, to] : layout) walk.drag(home(tile), to, 400ms);
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_lab_room_left"));
    walk.wait(2500ms);  // the floor door slides away

    // Down to room left bottom: its crate and its lever, which opens the hall's right door.
    walk.next(&Steps::labRoomLeftBottomCrateOpen);
    walk.touch("floor");
    ASSERT_TRUE(walk.in("scene_lab_room_left_bottom"));
    walk.use("crowbar", "crate", 800ms);
    walk.next(&Steps::itemAcrTrail1ColumnTabletTaken);
    walk.touch("crate", 3000ms);
    ASSERT_TRUE(walk.in("scene_lab_room_left_bottom_crate"));
    walk.take("clue_acr_trail_1_column_tablet");
    walk.pressKey("escape");
    ASSERT_TRUE(walk.in("scene_lab_room_left_bottom"));
    walk.next(&Steps::labRoomLeftBottomLeverMoved);
    walk.touch("lever", 3500ms);
    ASSERT_TRUE(walk.in("scene_lab_hall"));
    walk.wait(5000ms);
    ASSERT_TRUE(walk.in("scene_lab_room_left_bottom"));
}

}  // namespace velmoria::testing
