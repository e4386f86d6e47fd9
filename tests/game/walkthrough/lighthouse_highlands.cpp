// The walk's island stretches on the lighthouse and the highlands' mine and mill: each starts where
// the stretch before it left the player.
#include <cmath>
#include <numbers>

#include "game/scenes/island/lighthouse_floors/puzzles/drawer_tangram.hpp"
#include "game/scenes/island/lighthouse_floors/puzzles/wedge_wall.hpp"
#include "game/walkthrough/walk.hpp"

namespace velmoria::testing {

using game::Steps;

namespace {

constexpr engine::Point puzzleCentre{512, 384};

// The wedge stone's seven loose wedges, swapped two at a time into their places round the circle, the
// way the stone shows them: a wedge that stands at an angle is touched in the sector a further 45
// degrees round, halfway out from the centre.
void swapTheWedges(Walk& walk) {
    const auto touchWedgeAt = [&walk](int angle) {
        const double radians = (angle + 45) * std::numbers::pi / 180;
        walk.touchAt({puzzleCentre.x + 130 * std::sin(radians), puzzleCentre.y - 130 * std::cos(radians)},
                     300ms);
    };
    game::WedgeWall stone;
    for (int wedge = 1; wedge <= game::WedgeWall::wedgeCount; ++wedge) {
        if (stone.angle(wedge) == game::WedgeWall::solvedAngle(wedge))
            continue;
        int holder = 1;
        while (stone.angle(holder) != game::WedgeWall::solvedAngle(wedge)) ++holder;
        touchWedgeAt(stone.angle(wedge));
        touchWedgeAt(stone.angle(holder));
        stone.swap(wedge, holder);
    }
}

// The drawer lid's seven pieces, each from where it lies about the lid into its place in the recess,
// taken a little inside its outline where its middle lies on an edge.
void layTheTangram(Walk& walk) {
    using game::DrawerTangram;
    for (int piece = 1; piece <= DrawerTangram::pieceCount; ++piece) {
        const engine::Point grip = piece == 3 ? engine::Point{20, -20} : engine::Point{};
        const auto from = DrawerTangram::start(piece);
        const auto to = DrawerTangram::target(piece);
        walk.drag({from.x + grip.x, from.y + grip.y}, {to.x + grip.x, to.y + grip.y}, 300ms);
    }
}

}  // namespace

// From the acropolis ledges, with the silver key, and the matches, the gas bottle, the edelweiss, the
// seed and the acropolis temple door's first two brass discs: the lighthouse's door, its three floors'
// puzzles and the submarine's dial. It ends in the lamp room with the brass staff and the submarine's
// dial in the satchel as well.
void playIslandLighthouse(Walk& walk) {
    walk.travel("islandLighthouseOutside");
    ASSERT_TRUE(walk.in("scene_island_lighthouse_outside"));
    walk.next(&Steps::islandLighthouseOutsideDoorOpen);
    walk.use("silver_key", "lighthouseDoor", 1000ms);

    // The wedge stone on the ground floor; its solve climbs to the floor above to free the dials and
    // comes back down.
    walk.next(&Steps::islandLighthouseFloor1WallPuzzleSolved);
    walk.touch("lighthouseDoor", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_1"));
    walk.touch("wall", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_1_wall_puzzle"));
    swapTheWedges(walk);
    walk.wait(600ms + 650ms + 1000ms + 1000ms + 3700ms + 1500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_1"));

    // The three dials upright: the outer one from 220 degrees, the middle one from 110, the centre
    // disc from 180; the cabinet opens on the staff.
    walk.next(&Steps::islandLighthouseFloor2WallPuzzleSolved);
    walk.touch("stairs", 1500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_2"));
    walk.touch("wall", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_2_wall_puzzle"));
    walk.turnDial(puzzleCentre, 180, 10, 140);
    walk.turnDial(puzzleCentre, 110, 10, -110);
    walk.turnDial(puzzleCentre, 40, 0, 180, 2500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_2"));
    walk.wait(1500ms);  // the cabinet swings open
    walk.next(&Steps::itemBrassStaffTaken);
    walk.take("brass_staff");

    // The lamp's carvings: the lower one a quarter round to a right angle, where it locks, then the
    // upper one; the drawer in the lamp base opens on its tangram.
    walk.next(&Steps::islandLighthouseFloor3LampPuzzleSolved);
    walk.touch("stairs", 1500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_3"));
    walk.touch("lampBase", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_3_lamp_puzzle"));
    walk.turnDial(puzzleCentre, 200, 0, 45, 1000ms);
    walk.turnDial(puzzleCentre, 200, 0, 25, 300ms + 600ms + 2000ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_3"));
    walk.wait(1000ms);  // the drawer opens

    walk.next(&Steps::islandLighthouseFloor3LampDrawerPuzzleSolved);
    walk.touch("lampBase", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_3_drawer_puzzle"));
    layTheTangram(walk);
    walk.wait(300ms + 600ms + 2200ms + 500ms);  // the lid slides aside
    walk.next(&Steps::itemBrassDialSubmarineTaken);
    walk.take("brass_dial_submarine");
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in("scene_island_lighthouse_floor_3"));
}

// From the acropolis moon pool, with the metal wheel and the matches, and the gas bottle, the
// edelweiss, the seed, the gas burner, the crowbar, the lab lobby's floor tablet, the gold record and
// the acropolis temple door's five brass discs; the creek already turns the mill's wheel. The mine's
// cart mended and rolled away, the dark chamber lit, the ingot pressed at the mill into the aluminium
// star. It ends at the mill's press with the star in the satchel.
void playIslandMineAndMill(Walk& walk) {
    walk.travel("islandBeach");
    ASSERT_TRUE(walk.in("scene_island_beach"));
    walk.touch("mineEntrance", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_mine_outside"));
    walk.touch("entrance");
    ASSERT_TRUE(walk.in("scene_island_mine_1"));

    walk.next(&Steps::islandMine1WheelPlaced);
    walk.use("metal_wheel", "cart");
    walk.next(&Steps::islandMine1CartMoved);
    walk.touch("cart", 1500ms);  // it rolls off down the rails and crashes
    walk.next(&Steps::islandMine2Found);
    walk.touch("cart", 1500ms);
    ASSERT_TRUE(walk.in("scene_island_mine_2"));

    walk.next(&Steps::islandMine2LanternLit);
    walk.use("matches", "lantern", 1500ms);
    walk.next(&Steps::itemAluminumIngotTaken);
    walk.take("aluminum_ingot");

    // Back out of the mine and along the beach to the mill, whose press takes the ingot.
    walk.next(&Steps::islandMillIngotPlaced);
    walk.touch("tunnel");
    ASSERT_TRUE(walk.in("scene_island_mine_1"));
    walk.touch("rightEdge");
    ASSERT_TRUE(walk.in("scene_island_mine_outside"));
    walk.touch("path");
    ASSERT_TRUE(walk.in("scene_island_beach"));
    walk.touch("millPath");
    ASSERT_TRUE(walk.in("scene_island_mill_outside"));
    walk.touch("millDoor");
    ASSERT_TRUE(walk.in("scene_island_mill"));
    walk.touch("press", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_mill_press"));
    walk.use("aluminum_ingot", "slot");
    walk.pressKey("escape", 1500ms);
    ASSERT_TRUE(walk.in("scene_island_mill"));

    // The creek turns the wheel, so the lever runs the gears and brings the press down on the ingot.
    walk.next(&Steps::islandMillIngotPressed);
    walk.touch("lever", 12500ms);
    walk.next(&Steps::itemAluminumStarTaken);
    walk.touch("press", 2500ms);
    ASSERT_TRUE(walk.in("scene_island_mill_press"));
    walk.take("aluminum_star");
}

}  // namespace velmoria::testing
