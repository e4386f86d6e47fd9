// The walk's lab stretch on the right rooms, the beach lab and the lower level.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "game/scenes/lab/beach_lab/beach_lab.hpp"
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

namespace {

// A connector's move on the balcony machine's panel: from the spot it rests on to where it is dropped.
struct Connector {
    int number;
    engine::Point from, to;
};

// Each dial given its quarter turns, one tap each, let run before the next.
void turnDials(Walk& walk, const std::array<int, 6>& quarters) {
    for (int dial = 1; dial <= 6; ++dial)
        for (int tap = 0; tap < quarters[static_cast<std::size_t>(dial - 1)]; ++tap)
            walk.touch("notch" + std::to_string(dial), 400ms);
}

void moveConnectors(Walk& walk, std::initializer_list<Connector> moves) {
    for (const auto& move : moves) walk.drag(move.from, move.to, 300ms);
}

// The green layout, then the yellow one: both lamps lit, the machine below wakes and the player is
// brought back to the balcony.
void lightBothLamps(Walk& walk) {
    turnDials(walk, {2, 1, 3, 0, 1, 3});  // to 180, 90, 270, 0, 90, 270
    moveConnectors(walk, {{3, {198, 509}, {342, 384}}, {2, {198, 384}, {597, 298}}});
    moveConnectors(walk, {{1, {198, 258}, {597, 469}}});
    walk.wait(3500ms);  // the green lamp lights
    moveConnectors(walk,
                   {{2, {597, 298}, {198, 384}}, {1, {597, 469}, {198, 258}}, {3, {342, 384}, {198, 509}}});
    turnDials(walk, {0, 1, 3, 0, 3, 1});  // to 180, 180, 180, 0, 0, 0
    moveConnectors(walk, {{1, {198, 258}, {342, 384}}, {3, {198, 509}, {512, 384}}});
    moveConnectors(walk, {{6, {826, 509}, {682, 384}}});
}

// The beach lab right's dial: each number by a sweep that stops short of its mark, so that the
// marker drops in, and a short one onto the mark, where it comes out and the number goes in.
void enterTheWallsNumbers(Walk& walk) {
    constexpr engine::Point dial{512, 384};
    constexpr double finger = 120;
    constexpr double top = -90;
    // From 0: to 90 (3), 180 (6), 300 (10), 210 (7) and 360 (12), each sweep kept clear of the
    // line left of the centre, where a finger's angle jumps by a whole turn.
    for (const auto& [shortOf, onto] :
         {std::pair{75.0, 15.0}, {75.0, 15.0}, {105.0, 15.0}, {-75.0, -15.0}, {135.0, 15.0}}) {
        walk.turnDial(dial, finger, top, shortOf);
        walk.turnDial(dial, finger, top, onto);
    }
}

// The lower right wall: the turntables' buttons and the pieces, tapped in the order that solves
// the new game's wall.
void solveTheTurntables(Walk& walk) {
    for (const char* tap :
         {"leftButton",  "leftButton", "leftButton",  "piece2", "leftButton",  "rightButton",
          "piece7",      "leftButton", "piece7",      "piece3", "rightButton", "rightButton",
          "piece6",      "piece5",     "leftButton",  "piece4", "leftButton",  "piece5",
          "rightButton", "piece3",     "rightButton", "piece4"})
        walk.touch(tap, 600ms);
}

// The pairs door: each face's two tiles in turn, each reveal let finish.
void findEveryPair(Walk& walk) {
    const auto& faces = game::beach_lab::doorFaces;
    for (int face = 1; face <= 10; ++face)
        for (std::size_t tile = 0; tile < faces.size(); ++tile)
            if (faces[tile] == face)
                walk.touch("tile" + std::to_string(tile + 1), 700ms);
}

// The clue in the satchel, looked at in the clue viewer, and back.
void lookAtClue(Walk& walk, std::string_view clue, std::string_view from) {
    walk.wait(500ms);
    walk.play.select(clue);  // a clue is not chosen: it opens
    walk.wait(1000ms);
    ASSERT_TRUE(walk.in("scene_clues"));
    walk.touch("btnClose");
    ASSERT_TRUE(walk.in(from));
}

// The camera's photos, looked at by its button on the satchel bar, and back.
void lookAtPhotos(Walk& walk, std::string_view from) {
    auto& hud = walk.play.game.hud;
    if (walk.play.game.inventory.itemsHolderOpen)
        walk.touchAt(Player::middleOf(*hud.satchelOpen), 500ms);
    walk.touchAt(Player::middleOf(*hud.satchelClosed), 500ms);
    // On the open bar, which a move of the walk's own would close first.
    const auto camera = Player::middleOf(*hud.btnHUDCamera);
    walk.play.touchAt(camera.x, camera.y);
    walk.wait(1500ms);
    ASSERT_TRUE(walk.in("scene_camera_slideshow"));
    walk.touch("btnClose");
    ASSERT_TRUE(walk.in(from));
}

}  // namespace

// From the first temple's discs, with the balcony machine's parchment, the island's large gear and
// the glowing liquid: by the map to the lobby centre, up to the hall and through its right door
// (both opened by the left rooms), the balcony machine and the machine below, the beach's platform,
// the beach lab, the lower level and Orvandel, to the large brass weight.
void playLabLowerLevel(Walk& walk) {
    walk.travel("labLobbyCenter");
    ASSERT_TRUE(walk.in("scene_lab_lobby_center"));
    walk.touch("wayUp");
    ASSERT_TRUE(walk.in("scene_lab_hall"));
    walk.touch("rightDoor");
    ASSERT_TRUE(walk.in("scene_lab_room_right"));

    walk.next(&Steps::labRoomRightBalconyMachinePuzzleSolved);
    walk.touch("toBalcony");
    ASSERT_TRUE(walk.in("scene_lab_room_right_balcony"));
    // The parchment from the acropolis's chest draws the machine's two layouts.
    lookAtClue(walk, "clue_lab_room_right_balcony_machine_parchment", "scene_lab_room_right_balcony");
    walk.touch("machine", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_room_right_balcony_machine_puzzle"));
    lightBothLamps(walk);
    walk.wait(9000ms);  // the yellow lamp, the machine waking below, and back
    ASSERT_TRUE(walk.in("scene_lab_room_right_balcony"));

    walk.next(&Steps::labRoomRightBottomGearBroken);
    walk.touch("toRoomRight");
    walk.touch("down");
    ASSERT_TRUE(walk.in("scene_lab_room_right_bottom"));
    walk.touch("lever", 9500ms);
    walk.next(&Steps::labRoomRightBottomGearPlaced);
    walk.use("large_metal_gear", "gearSeat");
    // The final pull: the beach's platform rises far away, and the player is brought back.
    walk.next(&Steps::labRoomRightBottomLeverPulled);
    walk.touch("lever", 16000ms);
    ASSERT_TRUE(walk.in("scene_lab_room_right_bottom"));

    walk.next(&Steps::labBeachHatchOpen);
    walk.travel("labTrail");
    ASSERT_TRUE(walk.in("scene_lab_trail"));
    walk.touch("pathToTheBeach", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_beach"));
    walk.touch("platformHatch");
    walk.touch("platformHatch");
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_center"));

    walk.next(&Steps::labBeachLabCenterWallClueFound);
    walk.touch("wallClue", 9000ms);  // the camera's photo of the wall
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_center_wall_clue"));
    walk.touch("backButton");
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_center"));

    walk.next(&Steps::labBeachLabRightMachinePuzzleSolved);
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_right"));
    // The photo of the centre's wall gives the dial's five numbers.
    lookAtPhotos(walk, "scene_lab_beach_lab_right");
    walk.touch("dialArea", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_right_machine_puzzle"));
    enterTheWallsNumbers(walk);
    walk.wait(5000ms);  // back in the room, the machine's door slides aside
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_right"));
    // The handle behind it opens the hall's floor door, seen far away.
    walk.next(&Steps::labBeachLabRightLeverMoved);
    walk.touch("handleArea", 8500ms);
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_right"));

    walk.next(&Steps::labLowerRightWallPuzzleSolved);
    walk.travel("labLobbyCenter");
    walk.touch("wayUp");
    ASSERT_TRUE(walk.in("scene_lab_hall"));
    walk.touch("floorDoor");
    ASSERT_TRUE(walk.in("scene_lab_lower_center"));
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_lab_lower_right"));
    walk.touch("wall", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_lower_right_wall_puzzle"));
    solveTheTurntables(walk);
    walk.wait(9000ms);  // back in the room, the ball's pedestal rises
    ASSERT_TRUE(walk.in("scene_lab_lower_right"));

    walk.next(&Steps::labLowerRightLiquidPoured);
    walk.use("glowing_liquid", "ball", 3000ms);

    // Orvandel's first talk, four lines, then the vision in the acropolis's second temple and back.
    walk.next(&Steps::labLowerRightOrvandelConversation1Completed);
    walk.touch("ball", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_lower_right_crystal_ball"));
    walk.wait(3000ms);  // he fades in and speaks, and the continue button comes
    for (int line = 0; line < 4; ++line) walk.touch("btnContinueStory", 700ms);
    walk.wait(10000ms);
    ASSERT_TRUE(walk.in("scene_lab_lower_right_crystal_ball"));
    // His second talk sends the player to the lower left room, where the handle's pedestal rises.
    walk.next(&Steps::itemMetalWheelHandleTaken);
    walk.wait(3500ms);
    walk.touch("btnContinueStory", 14500ms);
    ASSERT_TRUE(walk.in("scene_lab_lower_right_crystal_ball"));
    walk.wait(3500ms);
    walk.touch("backButton");
    ASSERT_TRUE(walk.in("scene_lab_lower_right"));
    walk.touch("leftEdge");
    walk.touch("leftEdge");
    ASSERT_TRUE(walk.in("scene_lab_lower_left"));
    walk.take("metal_wheel_handle");

    walk.next(&Steps::labBeachLabCenterHandlePlaced);
    walk.travel("labBeachLabCenter");
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_center"));
    walk.use("metal_wheel_handle", "sideHatch");
    walk.next(&Steps::labBeachLabCenterHatchOpen);
    walk.touch("sideHatch");
    walk.touch("wayLeft");
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_left"));

    walk.next(&Steps::labBeachLabLeftDoorPuzzleSolved);
    walk.touch("doorPuzzle", 2500ms);
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_left_door_puzzle"));
    findEveryPair(walk);
    walk.wait(2500ms);  // the door unlocks, and back in the room it slides aside
    ASSERT_TRUE(walk.in("scene_lab_beach_lab_left"));
    walk.next(&Steps::itemLargeBrassWeightTaken);
    walk.take("large_brass_weight");
}

}  // namespace velmoria::testing
