// The lighthouse shore played by touch: the rowboat, the shed door and its tiles, the lighthouse
// door, the ways between the rooms, the path cave's fire and the symbol wheel with its ball drop.
#include <algorithm>

#include "game/house/house_play.hpp"
#include "support/dial_turn.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;

// The fireplace and wheel points are touched in the cave; the two buttons and the drag centre
// belong to the wheel's close-up.
constexpr engine::Point fireplace{513, 430};
constexpr engine::Point wheel{511, 270};
constexpr engine::Point leftButton{163, 384};
constexpr engine::Point rightButton{859, 384};
constexpr engine::Point wheelDragCentre{512, 384};

// The neighbours these rooms lead to, stood in by plain rooms, so that these tests play the shore
// alone.
Player::Options withNeighbours() {
    return withStandIns(
        {"scene_island_house_cave_dock", "scene_island_trail_3", "scene_island_lighthouse_floor_1"},
        StandIn::always);
}

// Each test builds its own Shore, so steps, satchel and saved puzzles never carry over from one
// test to another.
struct Shore : HousePlay {
    Shore() : HousePlay(withNeighbours()) {}

    // In the satchel, whether or not it is in hand.
    bool carries(std::string_view item) const {
        return std::find(game.items.begin(), game.items.end(), item) != game.items.end();
    }
    // A missing boat gives a default point, so the check that follows can fail without a null
    // pointer being read.
    engine::Point boatAt() const {
        const auto* boat = find("boat");
        return boat == nullptr ? engine::Point{} : engine::Point{boat->x, boat->y};
    }
    void tapTile(int tile) {
        // Tiles run from 1, row by row. Tile 7 is column 6 % 4 = 2 and row 6 / 4 = 1, so the touch
        // lands at 562, 334.
        touchAt(362 + 100 * ((tile - 1) % 4), 234 + 100 * ((tile - 1) / 4));
        // The wait outlasts a tile's turn, so one tap is finished before the next begins. A check
        // made during the turn needs touchAt() instead.
        wait(700ms);
    }
    // The wheel turned from upright by a finger sweeping round it.
    void turnWheel(double degrees) { turnDial(player, wheelDragCentre, 150, -90, degrees); }
};

TEST(LighthouseDock, TheBoatWantsOarsAndThenRowsToTheHouseWithWhateverIsInHand) {
    Shore play;
    // The hat serves twice: refused while the oars are missing, and no hindrance to rowing once
    // they are in.
    play.carry({"hat", "oars"});
    play.enter("scene_island_lighthouse_dock");
    EXPECT_EQ(play.game.settings.currentScene, "scene_island_lighthouse_dock");
    play.touch("boatHull");
    EXPECT_EQ(play.said(), play.text(Text::islandLighthouseDockBoat));
    ASSERT_TRUE(play.select("hat"));
    play.touch("boatHull");
    EXPECT_TRUE(play.saysWrongItem());

    ASSERT_TRUE(play.select("oars"));
    // This touch uses up the oars and shows them in the boat. Rowing needs another touch.
    play.touch("boatHull");
    EXPECT_TRUE(play.steps.islandLighthouseDockBoatOarsPlaced);
    EXPECT_FALSE(play.carries("oars"));
    EXPECT_EQ(play.find("images/objects/obj_island_lighthouse_dock_boat_oars.png")->alpha, 1);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_dock");  // placing them does not row

    ASSERT_TRUE(play.select("hat"));
    play.touch("boatHull");
    EXPECT_TRUE(play.played(Sound::waterSplash1));
    EXPECT_FALSE(play.hudShown());
    // The step that tells the house dock to expect the boat is set about two seconds after the
    // touch, between 1900 and 2100 ms, and the room changes within the second after that.
    play.wait(1900ms);
    EXPECT_FALSE(play.steps.boatHeadedToHouseDock);
    play.wait(200ms);
    EXPECT_TRUE(play.steps.boatHeadedToHouseDock);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_cave_dock");
}

TEST(LighthouseDock, TheBoatGlidesInFromTheHouseOnceAndCanRowBackBeforeItLands) {
    Shore play;
    // This stands for a crossing just made from the house dock. Entering the lighthouse dock uses
    // the step up at once, in memory and in the saved file, before the boat has come to rest.
    play.steps.boatHeadedToLighthouseDock = true;
    play.enter("scene_island_lighthouse_dock");
    EXPECT_FALSE(play.steps.boatHeadedToLighthouseDock);
    EXPECT_NE(play.player.savedFile("table_steps.json").find("\"boatHeadedToLighthouseDock\":false"),
              std::string::npos);
    const auto gliding = play.boatAt();
    // The boat comes in from the right and below, so both coordinates start greater than those of
    // its resting place, 840, 600.
    EXPECT_GT(gliding.x, 840);
    EXPECT_GT(gliding.y, 600);
    play.wait(2500ms);
    EXPECT_EQ(play.boatAt(), (engine::Point{840, 600}));

    // With the step already used up, a second visit finds the boat at rest with no wait.
    play.enter("scene_island_lighthouse_path");
    play.enter("scene_island_lighthouse_dock");
    EXPECT_EQ(play.boatAt(), (engine::Point{840, 600}));

    // With the oars in, a touch on the boat still coming in sends it straight back.
    play.steps.islandLighthouseDockBoatOarsPlaced = true;
    play.steps.boatHeadedToLighthouseDock = true;
    // The dock has to be left and entered again, because the glide starts on entry.
    play.enter("scene_island_lighthouse_path");
    play.enter("scene_island_lighthouse_dock");
    // The position is read and touched with no wait between, so the touch lands where the boat is
    // at that moment. A growing x afterwards shows that it has turned back the way it came.
    const auto caught = play.boatAt();
    play.touchAt(caught.x, caught.y);
    play.wait(500ms);
    EXPECT_GT(play.boatAt().x, caught.x);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_house_cave_dock");
}

TEST(LighthouseShedPuzzle, TheDoorTurnsTilesByTapsAndOpensOnTheTabletsPattern) {
    Shore play;
    // The tablet is carried in so that the solve can be seen to take it from the satchel.
    play.carry({"clue_lighthouse_dock_shed_door_tablet"});
    play.enter("scene_island_lighthouse_dock");
    play.touch("shedDoor");
    play.wait(3000ms);
    ASSERT_EQ(play.scene(), "scene_island_lighthouse_dock_shed_puzzle");
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "puzzle");

    // Three taps bring tile 6 back to blank, and the saved setting agrees. The button sounds once
    // for each tap.
    for (int tap = 0; tap < 3; ++tap) play.tapTile(6);
    EXPECT_EQ(play.game.settings.puzzleIslandLighthouseDockShed, std::vector<std::string>(16, "blank"));
    EXPECT_EQ(play.timesPlayed(Sound::button1), 3);

    // Left part-way, tile 2 left and tile 3 right: the door and the dock's miniature both show each
    // tile as it was left, and only that.
    play.tapTile(2);
    for (int tap = 0; tap < 2; ++tap) play.tapTile(3);
    play.pressKey("escape");
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), "scene_island_lighthouse_dock");
    const auto* miniature = play.find("shedMiniature");
    ASSERT_NE(miniature, nullptr);
    EXPECT_EQ(miniature->alpha, 1);
    // A missing object gives -1, which is neither shown nor hidden, so a tile picture that is not
    // there fails the check and cannot pass as alpha 0.
    const auto alphaOf = [&play](const std::string& name) {
        const auto* found = play.find(name);
        return found ? found->alpha : -1.0;
    };
    // Each tile has a left and a right picture, and blank means that both are at 0. All sixteen
    // are checked, so a face drawn on the wrong tile would show up.
    for (int tile = 1; tile <= 16; ++tile) {
        const auto number = std::to_string(tile);
        EXPECT_EQ(alphaOf("shedTile" + number + "Left"), tile == 2 ? 1 : 0) << tile;
        EXPECT_EQ(alphaOf("shedTile" + number + "Right"), tile == 3 ? 1 : 0) << tile;
    }
    // Opening the puzzle again must bring back the faces from the save, since the taps below carry
    // on from them.
    play.touch("shedDoor");
    play.wait(3000ms);
    EXPECT_EQ(play.find("tile2Left")->alpha, 1);
    EXPECT_EQ(play.find("tile3Right")->alpha, 1);

    // -L-- / LRLR / RL-L / LRLR: seven left faces, five right ones; tile 2 is already left, tile 3
    // turns on to blank.
    play.tapTile(3);
    for (int tile : {5, 7, 10, 12, 13, 15}) play.tapTile(tile);
    // Right is the second face after blank, so these four tiles take two taps each. Tile 16 is a
    // right face too, but its second tap is kept apart below.
    for (int tile : {6, 8, 9, 14}) {
        play.tapTile(tile);
        play.tapTile(tile);
    }
    play.tapTile(16);
    // The last tile is still turning: no solve yet.
    play.touchAt(662, 534);
    play.wait(400ms);
    EXPECT_FALSE(play.steps.islandLighthouseDockShedPuzzleSolved);
    play.wait(250ms);
    EXPECT_TRUE(play.steps.islandLighthouseDockShedPuzzleSolved);
    EXPECT_FALSE(play.carries("clue_lighthouse_dock_shed_door_tablet"));
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_FALSE(play.hudShown());
    // The puzzle closes by itself after the solve, and the dock then opens the shed and hides the
    // miniature.
    play.wait(1500ms);
    ASSERT_EQ(play.scene(), "scene_island_lighthouse_dock");
    EXPECT_TRUE(play.steps.islandLighthouseDockShedDoorOpen);
    EXPECT_EQ(play.find("shedMiniature")->alpha, 0);
    EXPECT_TRUE(play.played(Sound::openCrate));
    // The shed no longer leads to its door.
    play.touch("shedDoor");
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_dock");
}

TEST(LighthouseDock, TheOpenShedGivesEachToolOnce) {
    Shore play;
    VELMORIA_NEEDS_ART(play, "scene_island_lighthouse_dock");
    // The solved step alone is set, not the one for the open door, so the dock has to open the
    // shed itself on entry. The wait gives it time before the tools are touched.
    play.steps.islandLighthouseDockShedPuzzleSolved = true;
    play.enter("scene_island_lighthouse_dock");
    play.wait(1200ms);
    for (const char* tool : {"pole_saw", "rope", "copper_key"}) {
        ASSERT_TRUE(play.touch(tool)) << tool;
        EXPECT_TRUE(play.carries(tool)) << tool;
    }
    EXPECT_TRUE(play.steps.itemPoleSawTaken && play.steps.itemRopeTaken && play.steps.itemCopperKeyTaken);
    // Coming back shows that the state is kept: the rope is still gone and the closed door still
    // hidden.
    play.enter("scene_island_lighthouse_path");
    play.enter("scene_island_lighthouse_dock");
    EXPECT_EQ(play.find("rope")->alpha, 0);
    EXPECT_EQ(play.find("images/objects/obj_island_lighthouse_dock_door_closed.jpg")->alpha, 0);
}

TEST(LighthouseOutside, TheSilverKeyOpensTheDoorAndOnlyTheNextTouchGoesIn) {
    Shore play;
    play.carry({"hat", "silver_key"});
    play.enter("scene_island_lighthouse_outside");
    // The first visit tells of fast travel; once settled, the tooltip lets the first touch through.
    EXPECT_TRUE(play.steps.islandLighthouseOutsideFastTravelClosed);
    EXPECT_TRUE(play.played(Sound::bling1));
    play.wait(1000ms);
    // With nothing in hand, the door says that it is locked. A wrong item gets a different answer,
    // so the two cases are checked apart.
    play.touch("lighthouseDoor");
    EXPECT_EQ(play.said(), play.text(Text::doorLocked));
    EXPECT_TRUE(play.played(Sound::woodPlace2));
    ASSERT_TRUE(play.select("hat"));
    play.touch("lighthouseDoor");
    EXPECT_TRUE(play.saysWrongItem());

    ASSERT_TRUE(play.select("silver_key"));
    // The key is used up and the door opened by this touch, but three seconds later the player is
    // still outside. A second touch, which needs no item, goes in.
    play.touch("lighthouseDoor");
    EXPECT_TRUE(play.steps.islandLighthouseOutsideDoorOpen);
    EXPECT_FALSE(play.carries("silver_key"));
    EXPECT_TRUE(play.played(Sound::doorOpen));
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_outside");
    play.touch("lighthouseDoor");
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_floor_1");

    play.enter("scene_island_lighthouse_outside");
    EXPECT_EQ(play.find("images/objects/obj_island_lighthouse_outside_door_open.jpg")->alpha, 1);
}

// Each way leads where its neighbour leads back from.
TEST(LighthouseShore, TheWaysBetweenTheRoomsPairUp) {
    struct Case {
        const char* from;
        const char* way;
        const char* to;
    };
    // The cave's left edge, right edge and bottom band all lead back to the path, so each has its
    // own row.
    const Case cases[] = {
        {"scene_island_lighthouse_outside", "path", "scene_island_lighthouse_path"},
        {"scene_island_lighthouse_outside", "trail", "scene_island_trail_3"},
        {"scene_island_lighthouse_path", "towardsTheLighthouse", "scene_island_lighthouse_outside"},
        {"scene_island_lighthouse_path", "caveMouth", "scene_island_lighthouse_path_cave"},
        {"scene_island_lighthouse_path", "stepsToTheDock", "scene_island_lighthouse_dock"},
        {"scene_island_lighthouse_dock", "wayToThePath", "scene_island_lighthouse_path"},
        {"scene_island_lighthouse_path_cave", "leftEdge", "scene_island_lighthouse_path"},
        {"scene_island_lighthouse_path_cave", "rightEdge", "scene_island_lighthouse_path"},
        {"scene_island_lighthouse_path_cave", "bottomBand", "scene_island_lighthouse_path"},
    };
    for (const auto& [from, way, to] : cases) {
        // A new Shore for each row keeps one journey from changing the next.
        Shore play;
        // The fast travel tooltip of a first visit is marked as already closed, so it cannot take
        // the touch meant for the way.
        play.steps.islandLighthouseOutsideFastTravelClosed = true;
        play.enter(from);
        // A way that is missing is reported here, apart from one that leads to the wrong room.
        EXPECT_TRUE(play.touch(way)) << from << " has no " << way;
        play.wait(2000ms);
        EXPECT_EQ(play.scene(), to) << from << " by " << way;
    }
}

TEST(LighthousePathCave, TheHearthTakesFirewoodThenMatchesAndTheFireLiftsTheDark) {
    Shore play;
    play.carry({"matches", "firewood_2"});
    play.enter("scene_island_lighthouse_path_cave");
    // Dark: the wheel cannot be reached.
    play.touchAt(wheel.x, wheel.y);
    // The same wait takes the player to the close-up once the fire is lit, so staying in the cave
    // here means that the touch was refused.
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_path_cave");
    play.touchAt(fireplace.x, fireplace.y);
    EXPECT_EQ(play.said(), play.text(Text::wonderWhatThisIsFor));
    ASSERT_TRUE(play.select("matches"));
    // The order matters: matches are a wrong item until the firewood is laid, and trying them
    // early neither lights the fire nor uses them up.
    play.touchAt(fireplace.x, fireplace.y);
    EXPECT_TRUE(play.saysWrongItem());
    EXPECT_FALSE(play.steps.islandLighthousePathCaveFireplaceLit);

    ASSERT_TRUE(play.select("firewood_2"));
    play.touchAt(fireplace.x, fireplace.y);
    EXPECT_TRUE(play.steps.islandLighthousePathCaveFirewoodPlaced);
    EXPECT_FALSE(play.carries("firewood_2"));
    play.wait(4500ms);  // the message bar goes down
    play.touchAt(fireplace.x, fireplace.y);
    EXPECT_EQ(play.said(), "");  // laid and unlit, nothing in hand: no word

    ASSERT_TRUE(play.select("matches"));
    // These two checks come before the touch so that a failure to light points at the hearth
    // itself, not at a lost selection or at something lying over the fireplace.
    EXPECT_EQ(play.game.inventory.currentSelectedItem, "matches");
    EXPECT_EQ(play.player.topObjectAt(fireplace.x, fireplace.y), "fireplace");
    play.touchAt(fireplace.x, fireplace.y);
    EXPECT_TRUE(play.steps.islandLighthousePathCaveFireplaceLit);
    // Lighting the fire takes the matches out of hand but leaves them in the satchel, whereas the
    // firewood was used up when laid.
    EXPECT_EQ(play.game.items, (game::Items{"matches"}));  // kept, and no longer in hand
    EXPECT_EQ(play.game.inventory.currentSelectedItem, "");
    EXPECT_TRUE(play.played(Sound::strikeMatch));
    // By the end of this wait the black picture over the room has faded to 0, and the harp has
    // sounded.
    play.wait(1400ms);
    EXPECT_TRUE(play.played(Sound::harp1));
    EXPECT_EQ(play.find("images/objects/obj_island_lighthouse_path_cave_black_room.png")->alpha, 0);
    play.touchAt(fireplace.x, fireplace.y);
    EXPECT_EQ(play.said(), play.text(Text::fireHotToTouch));

    // Back later, the fire still burns, and the wheel leads to its close-up.
    play.enter("scene_island_lighthouse_path");
    play.enter("scene_island_lighthouse_path_cave");
    const int fires = play.timesPlayed(Sound::fire);
    // At least two: the fire sounds when it is lit and again on coming back to the burning hearth.
    EXPECT_GE(fires, 2);
    play.touchAt(wheel.x, wheel.y);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_path_cave_wall_puzzle");
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "puzzle");
}

TEST(LighthousePathCave, TheIronKeyLiesInTheDarkWithinReach) {
    Shore play;
    VELMORIA_NEEDS_ART(play, "scene_island_lighthouse_path_cave");
    // No fire is lit first, so the key has to be within reach while the wheel is still barred by
    // the dark.
    play.enter("scene_island_lighthouse_path_cave");
    ASSERT_TRUE(play.touch("iron_key"));
    EXPECT_TRUE(play.carries("iron_key"));
    EXPECT_TRUE(play.steps.itemIronKeyTaken);
    EXPECT_EQ(play.said(), play.text(Text::takeIronKey));
}

TEST(LighthouseWheelPuzzle, ButtonsSetAndClearTheSymbolFacingThemAndThreeRightOnesSolve) {
    Shore play;
    play.steps.islandLighthousePathCaveFireplaceLit = true;
    // An entry is put in the slideshow so that the solve can be seen to empty it.
    play.game.slideshow.emplace_back("island_house_lab_chalkboard");
    play.enter("scene_island_lighthouse_path_cave_wall_puzzle");
    // A reference to the live setting, so each check reads what the last press left. Entry 0 is
    // symbol 1.
    auto& symbols = play.game.settings.puzzleLighthousePathCaveWallSymbols;
    auto pressLeft = [&] {
        play.touchAt(leftButton.x, leftButton.y);
        play.wait(400ms);
    };
    auto pressRight = [&] {
        play.touchAt(rightButton.x, rightButton.y);
        play.wait(400ms);
    };
    // Upright, the left button works symbol 7 and the right symbol 3.
    pressLeft();
    pressRight();
    EXPECT_EQ(symbols[6], (game::SymbolState{true, "left"}));
    EXPECT_EQ(symbols[2], (game::SymbolState{true, "right"}));
    // A second press by the same button clears the symbol, and its entry goes back to the default
    // state, side included.
    pressRight();  // cleared again
    pressLeft();
    EXPECT_EQ(symbols[2], game::SymbolState{});
    EXPECT_EQ(symbols[6], game::SymbolState{});
    EXPECT_TRUE(play.played(Sound::pinIn) && play.played(Sound::pinOut));

    // Turned between two symbols, a press clicks and changes nothing.
    play.turnWheel(23);
    EXPECT_NEAR(play.game.settings.puzzleIslandLighthousePathCaveWallRotation, 23, 0.01);
    pressLeft();
    EXPECT_EQ(symbols, std::vector<game::SymbolState>(8));

    play.turnWheel(45 - 23);  // 45: symbol 6 faces the left button, symbol 2 the right
    pressLeft();              // 6 from the wrong side
    play.turnWheel(180);      // 225
    pressLeft();              // 2
    // At 225 symbol 2 faces the left button and symbol 6 the right, so both can be worked without
    // turning. This press clears 6, which was set from the left at 45.
    pressRight();             // 6 cleared
    EXPECT_FALSE(symbols[5].set);
    play.turnWheel(-135);  // 90
    pressLeft();           // 5
    play.turnWheel(135);   // 225
    // Symbols 2 and 5 are now set from the left. Back at 225, symbol 6 faces the right button
    // again, but turning it there does not set it.
    EXPECT_FALSE(play.steps.islandLighthousePathCaveWallPuzzleSolved);
    pressRight();  // 6, from the right: solved
    EXPECT_TRUE(play.steps.islandLighthousePathCaveWallPuzzleSolved);
    // All of this holds as soon as the last press has settled: the slideshow is empty, the screen
    // controls are hidden and the symbols have sunk. The side of symbol 6 is kept although it is
    // no longer set.
    EXPECT_TRUE(play.game.slideshow.empty());
    EXPECT_FALSE(play.hudShown());
    EXPECT_EQ(play.find("backButton")->alpha, 0);
    for (const auto& symbol : symbols) EXPECT_FALSE(symbol.set);
    EXPECT_EQ(symbols[5].side, "right");
    play.wait(1500ms);
    EXPECT_TRUE(play.played(Sound::unlock2));
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_path_cave");
}

TEST(LighthouseWheelPuzzle, ADragOfSeveralTurnsIsSavedWithinOneTurnAndNeverSolves) {
    Shore play;
    // Symbols 2 and 5 are already set from the left, so a press of the right button at 225 would
    // solve the puzzle. The drag stops at exactly that angle to show that turning alone does not.
    play.game.settings.puzzleLighthousePathCaveWallSymbols = {
        {}, {true, "left"}, {}, {}, {true, "left"}, {}, {}, {}};
    play.enter("scene_island_lighthouse_path_cave_wall_puzzle");
    // Three full turns and 225 make 1305 degrees, which must be saved as 225.
    play.turnWheel(3 * 360 + 225);
    const double angle = play.game.settings.puzzleIslandLighthousePathCaveWallRotation;
    EXPECT_GE(angle, 0);
    EXPECT_LE(angle, 360);
    EXPECT_NEAR(angle, 225, 0.01);
    // 225 - 730 = -505, and two full turns added give 215, so turning backwards past zero wraps as
    // well.
    play.turnWheel(-2 * 360 - 10);
    EXPECT_NEAR(play.game.settings.puzzleIslandLighthousePathCaveWallRotation, 215, 0.01);
    EXPECT_FALSE(play.steps.islandLighthousePathCaveWallPuzzleSolved);
    play.pressKey("escape");
    play.wait(1500ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_path_cave");
    // The small wheel in the cave takes the saved angle, so it stands as the close-up was left.
    EXPECT_NEAR(play.find("wheelMiniature")->rotation, 215, 0.01);
}

TEST(LighthousePathCave, TheBallDropsOnceAfterTheWheelAndItsGiftsWaitTillItLands) {
    Shore play;
    play.steps.islandLighthousePathCaveFirewoodPlaced = play.steps.islandLighthousePathCaveFireplaceLit =
        true;
    // With the wheel solved and the ball not yet lowered, entering the cave starts the drop.
    play.steps.islandLighthousePathCaveWallPuzzleSolved = true;
    play.enter("scene_island_lighthouse_path_cave");
    // The step is set as the fall begins, not when the ball lands, so it cannot be used to tell
    // whether the ball is down.
    EXPECT_TRUE(play.steps.islandLighthousePathCaveStoneBallLowered);
    EXPECT_TRUE(play.played(Sound::gear4));
    EXPECT_FALSE(play.hudShown());
    // The ways out are closed while it falls.
    play.touchAt(60, 300);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_path_cave");
    EXPECT_FALSE(play.played(Sound::boulderHittingGround));
    // The ball strikes between one and two seconds after entry, and the screen controls are back
    // by 2300 ms.
    play.wait(1000ms);
    EXPECT_TRUE(play.played(Sound::boulderHittingGround));
    play.wait(300ms);
    EXPECT_TRUE(play.hudShown());
    EXPECT_EQ(play.find("stoneBall")->y, 0);
    // The fire is out, the hearth and the wheel take no more touches.
    play.touchAt(fireplace.x, fireplace.y);
    EXPECT_EQ(play.said(), "");
    play.touchAt(wheel.x, wheel.y);
    play.wait(3000ms);
    EXPECT_EQ(play.scene(), "scene_island_lighthouse_path_cave");

    // The sound is counted because played() would already be true from the first drop. An
    // unchanged count shows that no second drop started.
    const int drops = play.timesPlayed(Sound::gear4);
    play.enter("scene_island_lighthouse_path");
    play.enter("scene_island_lighthouse_path_cave");
    EXPECT_EQ(play.timesPlayed(Sound::gear4), drops);
    EXPECT_EQ(play.find("stoneBall")->alpha, 1);
}

TEST(LighthousePathCave, TheEdelweissAndTheDialAreTakenOnlyFromTheLandedBall) {
    Shore play;
    VELMORIA_NEEDS_ART(play, "scene_island_lighthouse_path_cave");
    play.steps.islandLighthousePathCaveFireplaceLit = play.steps.islandLighthousePathCaveWallPuzzleSolved =
        true;
    play.enter("scene_island_lighthouse_path_cave");
    // This stops short of the landing. The touch may find nothing, so its result is ignored and
    // what counts is that the satchel gains no edelweiss.
    play.wait(1500ms);
    play.touch("edelweiss");
    EXPECT_FALSE(play.carries("edelweiss"));
    // By now 3.5 seconds have passed since entry, well beyond the fall, and both gifts can be
    // taken.
    play.wait(2000ms);
    ASSERT_TRUE(play.touch("brass_dial_acropolis"));
    ASSERT_TRUE(play.touch("edelweiss"));
    EXPECT_TRUE(play.carries("edelweiss") && play.carries("brass_dial_acropolis"));
    EXPECT_TRUE(play.steps.itemEdelweissTaken && play.steps.itemBrassDialAcropolisTaken);
}

}  // namespace
}  // namespace velmoria::testing
