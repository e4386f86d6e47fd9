// The office's two puzzle screens played by touch: the bookcase's books, the wall's missing tiles,
// turns and mechanism, and the library's door that the handle opens.
#include "game/house/house_play.hpp"

#include "game/scenes/house/puzzles/bookcase.hpp"
#include "game/scenes/house/puzzles/wall_tiles.hpp"

namespace velmoria::testing {
namespace {

using game::Sound;
using game::Text;
using game::WallTilePuzzle;

// Plays the bookcase and wall screens by touch and compares the saved settings and steps at chosen
// moments of their animations. The two screens save at different times: a book's new position is
// stored at the touch, before its fade is over, while a tile's rotation is stored when its turn
// ends. Solving then waits for the animation, sets the solved step and hides the display while the
// scene moves on. The wall carries on through the handle to the library, which opens its door and
// hands back to the office.
constexpr engine::Point books[8] = {{222, 410}, {334, 390}, {430, 426}, {540, 370},
                                    {622, 418}, {714, 418}, {814, 394}, {910, 420}};

// Takes the book number from 1, as the rules do, and shifts it to the array's index.
void touchBook(HousePlay& play, int book) {
    play.touchAt(books[book - 1].x, books[book - 1].y);
}

TEST(HouseBookcasePuzzle, TheSoapsPatternReleasesTheBookcaseOnceAndTakesTheSoapBack) {
    HousePlay play;
    play.carry({"clue_house_office_bookcase_soap"});
    play.enter("scene_house_office_bookcase_puzzle");
    touchBook(play, 3);
    // A book ignores touches during its own fade, and answers again once it ends.
    touchBook(play, 3);
    // Still 1: had the second touch counted, the book would have been pushed back to 0.
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeBookcase[2], 1);
    play.wait(350ms);
    touchBook(play, 3);
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeBookcase[2], 0);
    play.wait(350ms);

    // Several books fade at once; the pattern is checked as each fade ends.
    for (int book : {1, 2, 4, 5, 8}) touchBook(play, book);
    // The saved pattern is complete by now, but the fades are still running and the step waits for
    // them.
    EXPECT_FALSE(play.steps.houseOfficeBookcasePuzzleSolved);
    play.wait(310ms);
    EXPECT_TRUE(play.steps.houseOfficeBookcasePuzzleSolved);
    // The soap has served its purpose and leaves the satchel with the solve.
    EXPECT_TRUE(play.game.items.empty());
    EXPECT_FALSE(play.hudShown());
    // Solved, no book moves any more.
    touchBook(play, 6);
    play.wait(350ms);
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeBookcase,
              std::vector<int>(game::BookcasePuzzle::solution.begin(), game::BookcasePuzzle::solution.end()));
    EXPECT_TRUE(play.played(Sound::unlock2));
    play.wait(1200ms);
    EXPECT_EQ(play.scene(), "scene_house_office");
    EXPECT_TRUE(play.steps.houseOfficeBookcaseMoved);
}

TEST(HouseBookcasePuzzle, ASavedSolvedPatternWhoseStepWasNeverSavedSolvesWhenShown) {
    HousePlay play;
    // The pattern is stored at the touch and the step after the fade, so a game closed in between
    // loads in just this state. Without a check on arrival it would be stuck, as a solved bookcase
    // refuses further moves.
    play.game.settings.puzzleHouseOfficeBookcase.assign(game::BookcasePuzzle::solution.begin(),
                                                        game::BookcasePuzzle::solution.end());
    play.enter("scene_house_office_bookcase_puzzle");
    EXPECT_TRUE(play.steps.houseOfficeBookcasePuzzleSolved);
    play.wait(2000ms);
    EXPECT_EQ(play.scene(), "scene_house_office");
}

TEST(HouseBookcasePuzzle, LeavingSwapsTheSoundtrackBackAndKeepsEveryMove) {
    HousePlay play;
    play.enter("scene_house_office_bookcase_puzzle");
    touchBook(play, 1);
    play.pressKey("escape");  // mid-fade
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_office");
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeBookcase[0], 1);
    // The file must already hold the pulled book, although its fade was cut off by leaving.
    EXPECT_NE(
        play.player.savedFile("table_settings.json").find("\"puzzleHouseOfficeBookcase\":[1,0,0,0,0,0,0,0]"),
        std::string::npos);
    EXPECT_EQ(play.game.settings.currentSceneMusicType, "main");
}

// This point lies where four tiles meet; once the wall has opened, the handle's mechanism answers
// here.
constexpr engine::Point wallCentre{512, 384};

// Asks the rules for the centre, so the touches follow the grid if its layout changes.
void touchTile(HousePlay& play, int tile) {
    const auto centre = WallTilePuzzle::centre(tile);
    play.touchAt(centre.x, centre.y);
}

TEST(HouseWallPuzzle, TheMissingTilesMustBePlacedEachInItsOwnSlotBeforeAnyTileTurns) {
    HousePlay play;
    play.carry({"house_office_wall_tile_1", "house_office_wall_tile_2", "hat"});
    play.enter("scene_house_office_wall_puzzle");
    touchTile(play, 1);
    EXPECT_EQ(play.said(), play.text(Text::tilesMissing));

    // Touching an empty slot speaks of that one tile, even though two are missing; tile 1 above
    // got the line for several.
    touchTile(play, 13);
    EXPECT_EQ(play.said(), play.text(Text::tileMissing));
    ASSERT_TRUE(play.select("house_office_wall_tile_2"));
    touchTile(play, 13);
    EXPECT_EQ(play.said(), play.text(Text::tileDoesNotFit));
    ASSERT_TRUE(play.select("hat"));
    touchTile(play, 13);
    EXPECT_TRUE(play.saysWrongItem());
    ASSERT_TRUE(play.select("house_office_wall_tile_1"));
    touchTile(play, 13);
    EXPECT_TRUE(play.steps.houseOfficeWallPuzzleTile1Placed);

    // One tile placed: the grid still answers how many are missing, and nothing turns.
    touchTile(play, 13);
    EXPECT_EQ(play.said(), play.text(Text::tileMissing));
    play.wait(400ms);
    // Tile 13 still has its default of 90, so the touch after placing it started no turn.
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeWall[12], 90);

    ASSERT_TRUE(play.select("house_office_wall_tile_2"));
    touchTile(play, 18);
    EXPECT_TRUE(play.steps.houseOfficeWallPuzzleTile2Placed);
    EXPECT_EQ(play.game.items, (game::Items{"hat"}));
    // The same touch that was refused before now turns the tile from 90 to 180, as both slots are
    // filled.
    touchTile(play, 13);
    play.wait(400ms);
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeWall[12], 180);
}

TEST(HouseWallPuzzle, ATileTurnsAQuarterAtATimeFromRestAndFourTurnsSaveZero) {
    HousePlay play;
    play.steps.houseOfficeWallPuzzleTile1Placed = play.steps.houseOfficeWallPuzzleTile2Placed = true;
    play.enter("scene_house_office_wall_puzzle");
    touchTile(play, 7);  // 270
    play.wait(150ms);
    touchTile(play, 7);                                           // during its turn: nothing
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeWall[6], 270);  // saved when the turn ends
    play.wait(200ms);
    // One turn took 270 to 0. A touch that had been queued instead of ignored would show up as 90
    // after the further wait below.
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeWall[6], 0);
    play.wait(400ms);
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeWall[6], 0);
    for (int turn = 0; turn < 4; ++turn) {
        touchTile(play, 7);
        // Waits out the 300 ms or so of a turn, so that none of the four touches is lost: 0, 90,
        // 180, 270 and back to 0.
        play.wait(350ms);
    }
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeWall[6], 0);
    EXPECT_TRUE(play.played(Sound::pinIn));
}

TEST(HouseWallPuzzle, TheLastTileUprightSlidesTheWallDownAndTheHandleOpensTheLibrary) {
    HousePlay play;
    play.steps.houseOfficeWallPuzzleTile1Placed = play.steps.houseOfficeWallPuzzleTile2Placed = true;
    play.game.settings.puzzleHouseOfficeWall.assign(24, 0);
    // One touch on tile 18 is then enough to solve the wall.
    play.game.settings.puzzleHouseOfficeWall[17] = 270;  // tile 18, one of the found ones
    play.carry({"metal_handle"});
    play.enter("scene_house_office_wall_puzzle");
    touchTile(play, 18);
    play.wait(310ms);
    EXPECT_TRUE(play.steps.houseOfficeWallPuzzleSolved);
    EXPECT_TRUE(play.played(Sound::unlock1));
    EXPECT_FALSE(play.hudShown());
    // The display is still hidden 3010 ms after the touch and back by 3310 ms, so the player
    // cannot act on a wall in motion.
    play.wait(2700ms);  // the wall sinks and slides down
    EXPECT_FALSE(play.hudShown());
    play.wait(300ms);
    EXPECT_TRUE(play.hudShown());

    play.touchAt(wallCentre.x, wallCentre.y);
    EXPECT_EQ(play.said(), play.text(Text::somethingMissingMechanism));
    ASSERT_TRUE(play.select("metal_handle"));
    play.touchAt(wallCentre.x, wallCentre.y);
    EXPECT_TRUE(play.steps.houseOfficeWallPuzzleHandlePlaced);
    EXPECT_FALSE(play.steps.houseOfficeWallPuzzleHandleTurned);  // fitted, not turned

    play.touchAt(wallCentre.x, wallCentre.y);
    EXPECT_TRUE(play.steps.houseOfficeWallPuzzleHandleTurned);
    play.pressKey("escape");  // ignored: the turn leads on by itself
    play.wait(1700ms);
    // Popups are held back from the turn of the handle until the library's door has opened; the
    // library has to release them, as the wall scene is gone by then.
    EXPECT_TRUE(play.game.preventPopups);
    play.wait(500ms);
    EXPECT_EQ(play.scene(), "scene_house_library");
    // The library opens its door with the display hidden and hands over to the office.
    EXPECT_TRUE(play.steps.houseLibraryBookcaseDoorOpen);
    EXPECT_FALSE(play.hudShown());
    play.wait(4500ms);
    EXPECT_TRUE(play.played(Sound::largeDoorsOpen));
    EXPECT_FALSE(play.game.preventPopups);
    play.wait(1000ms);
    EXPECT_EQ(play.scene(), "scene_house_office");
    EXPECT_TRUE(play.hudShown());
}

TEST(HouseWallPuzzle, ASolvedWallShowsOpenAndATurnedHandleHasNoMoreUse) {
    HousePlay play;
    play.steps.houseOfficeWallPuzzleTile1Placed = play.steps.houseOfficeWallPuzzleTile2Placed = true;
    play.steps.houseOfficeWallPuzzleSolved = play.steps.houseOfficeWallPuzzleHandlePlaced = true;
    play.steps.houseOfficeWallPuzzleHandleTurned = true;
    play.enter("scene_house_office_wall_puzzle");
    play.touchAt(wallCentre.x, wallCentre.y);
    EXPECT_EQ(play.said(), play.text(Text::noMoreUse));
    touchTile(play, 1);
    play.wait(400ms);
    // The rotations were left at their defaults here, not upright, so it is the solved step that
    // keeps the wall open and its tiles still.
    EXPECT_EQ(play.game.settings.puzzleHouseOfficeWall[0], 90);
}

}  // namespace
}  // namespace velmoria::testing
