// The rules of the house's four mechanisms, apart from their screens: the bookcase, the wall
// tiles, the desk lock and the hub's book dials.
#include <gtest/gtest.h>

#include <vector>

#include "game/scenes/house/puzzles/book_dials.hpp"
#include "game/scenes/house/puzzles/bookcase.hpp"
#include "game/scenes/house/puzzles/desk_lock.hpp"
#include "game/scenes/house/puzzles/wall_tiles.hpp"

namespace velmoria::game {
namespace {

// Checks the rules as plain objects, with no screen, clock or engine scene behind them. The
// bookcase and the wall are rebuilt from saved numbers through fromSaved, which mends damaged
// values, and then change through moves that report made or refused. The desk lock keeps no state
// and answers from what it is given, while the dial table advances its own state with each
// accepted touch. Books and tiles are numbered from 1, but the saved lists behind them count from
// 0.
TEST(BookcasePuzzle, BooksToggleUntilThePatternReleasesTheBookcase) {
    auto bookcase = BookcasePuzzle::fromSaved(std::vector<int>(8, 0));
    // With book 8 still to come these four leave the pattern unfinished, so solved must stay false
    // after each one. The full pattern is 1, 2, 4, 5 and 8, or {1, 1, 0, 1, 1, 0, 0, 1} as saved.
    for (int book : {1, 2, 4, 5}) {
        EXPECT_EQ(bookcase.toggle(book), BookcasePuzzle::Move::made);
        EXPECT_FALSE(bookcase.isSolved());
    }
    bookcase.toggle(3);  // a wrong book, pulled and pushed back
    EXPECT_TRUE(bookcase.isPulled(3));
    bookcase.toggle(3);
    EXPECT_FALSE(bookcase.isPulled(3));
    bookcase.toggle(8);
    EXPECT_TRUE(bookcase.isSolved());
    // Released: no book moves any more, so it solves once.
    EXPECT_EQ(bookcase.toggle(6), BookcasePuzzle::Move::refused);
    EXPECT_EQ(bookcase.books(), BookcasePuzzle::solution);
}

TEST(BookcasePuzzle, DamagedSavesGiveBooksThatStillMove) {
    const auto shortSave = BookcasePuzzle::fromSaved(std::vector<int>{1, 1});
    EXPECT_EQ(shortSave.books(), (std::array<int, 8>{1, 1, 0, 0, 0, 0, 0, 0}));
    // Just an exact 1 counts as pulled: 7, -1 and 2 all become 0, and the ninth value is dropped
    // because there are eight books.
    const auto oddValues = BookcasePuzzle::fromSaved(std::vector<int>{7, -1, 1, 0, 1, 2, 1, 1, 1});
    EXPECT_EQ(oddValues.books(), (std::array<int, 8>{0, 0, 1, 0, 1, 0, 1, 1}));
    // A saved solution counts as solved on loading, without a move to trigger it.
    EXPECT_TRUE(BookcasePuzzle::fromSaved(BookcasePuzzle::solution).isSolved());
}

// Both slots are filled unless a test says otherwise, because a wall with an empty slot refuses
// every turn.
WallTilePuzzle wallWith(std::vector<int> rotations, SlotState first = SlotState::filled,
                        SlotState second = SlotState::filled) {
    return WallTilePuzzle::fromSaved(rotations, first, second);
}

TEST(WallTilePuzzle, GridMatchesTheScreenAndTheMiniature) {
    struct Case {
        int tile;
        double x, y;
    };
    // The points fit six columns and four rows, 100 apart, starting at (262, 235). Tile 18 has
    // index 17, so column 17 % 6 = 5 gives x 762 and row 17 / 6 = 2 gives y 435.
    for (auto [tile, x, y] :
         {Case{1, 262, 235}, Case{6, 762, 235}, Case{13, 262, 435}, Case{18, 762, 435}, Case{24, 762, 535}}) {
        EXPECT_EQ(WallTilePuzzle::centre(tile).x, x) << tile;
        EXPECT_EQ(WallTilePuzzle::centre(tile).y, y) << tile;
    }
}

TEST(WallTilePuzzle, TilesTurnOnlyOnceBothMissingTilesArePlaced) {
    const std::vector<int> defaults(WallTilePuzzle::defaultRotations.begin(),
                                    WallTilePuzzle::defaultRotations.end());
    auto wall = wallWith(defaults, SlotState::empty, SlotState::empty);
    EXPECT_EQ(wall.missingTiles(), 2);
    EXPECT_EQ(wall.turn(1), WallTilePuzzle::Move::refused);
    // The second slot is filled before the first to show that the order does not matter, just that
    // both are in.
    wall.fill(WallTilePuzzle::slotOfSecondTile);
    EXPECT_EQ(wall.missingTiles(), 1);
    EXPECT_EQ(wall.turn(1), WallTilePuzzle::Move::refused);
    wall.fill(WallTilePuzzle::slotOfFirstTile);
    EXPECT_EQ(wall.turn(1), WallTilePuzzle::Move::made);
    // Tile 1 starts at 90 by default, and the two refused turns before this one left it there, so
    // a single quarter turn gives 180.
    EXPECT_EQ(wall.rotation(1), 180);
    // The placed tiles show their saved defaults at once.
    EXPECT_EQ(wall.rotation(13), 90);
    EXPECT_EQ(wall.rotation(18), 180);
}

TEST(WallTilePuzzle, FourTurnsComeBackToZeroNotThreeSixty) {
    auto wall = wallWith(std::vector<int>(24, 90));
    // From 90 the third turn passes 270 and must wrap to 0, since 360 would look the same but be a
    // different saved number.
    const std::array<int, 4> seen{180, 270, 0, 90};
    for (int expected : seen) {
        wall.turn(5);
        EXPECT_EQ(wall.rotation(5), expected);
    }
}

TEST(WallTilePuzzle, SolvedByTheTurnThatBringsTheLastTileUprightAndThenStill) {
    std::vector<int> rotations(24, 0);
    // One turn takes 270 to 0, which leaves all 24 tiles upright and ends the puzzle.
    rotations[17] = 270;  // tile 18, one of the found tiles, is the last
    auto wall = wallWith(rotations);
    EXPECT_FALSE(wall.isSolved());
    wall.turn(18);
    EXPECT_TRUE(wall.isSolved());
    EXPECT_EQ(wall.turn(3), WallTilePuzzle::Move::refused);
    EXPECT_EQ(wall.rotation(3), 0);
    // Upright tiles behind an empty slot are no solve: the wall cannot open before both are in.
    EXPECT_FALSE(wallWith(std::vector<int>(24, 0), SlotState::filled, SlotState::empty).isSolved());
}

TEST(WallTilePuzzle, DamagedRotationsComeToTheNearestQuarterTurn) {
    // Values are brought into one full turn and then rounded to a quarter: -90 becomes 270, 44
    // falls to 0, 46 rises to 90, and 1000 leaves 280, which rounds to 270.
    auto wall = wallWith({360, 450, -90, 91, 44, 46, 1000});
    EXPECT_EQ((std::array{wall.rotation(1), wall.rotation(2), wall.rotation(3), wall.rotation(4),
                          wall.rotation(5), wall.rotation(6), wall.rotation(7)}),
              (std::array{0, 90, 270, 90, 0, 90, 270}));
    EXPECT_EQ(wall.rotation(8), WallTilePuzzle::defaultRotations[7]);  // not saved: its default
}

TEST(WallTilePuzzle, EachSlotTakesOnlyItsOwnTile) {
    // No rotations are given, so the tiles take their defaults. The wall is const: asking for an
    // answer fills no slot, and that is left to fill.
    const auto wall = wallWith({}, SlotState::empty, SlotState::empty);
    struct Case {
        int slot;
        std::string_view item;
        SlotAnswer answer;
    };
    for (auto [slot, item, answer] : {
             Case{13, "house_office_wall_tile_1", SlotAnswer::placeTile},
             Case{13, "house_office_wall_tile_2", SlotAnswer::otherTileDoesNotFit},
             Case{18, "house_office_wall_tile_2", SlotAnswer::placeTile},
             Case{18, "house_office_wall_tile_1", SlotAnswer::otherTileDoesNotFit},
             Case{18, "matches", SlotAnswer::wrongItem},
             Case{13, "", SlotAnswer::describeMissingTile},
         })
        EXPECT_EQ(wall.answerAtSlot(slot, item), answer) << slot << " " << item;
}

TEST(DeskLock, OnlyTheBrassKeyOpensItAndAnOpenLockIgnoresTouches) {
    EXPECT_EQ(DeskLock::answer(LockState::locked, "brass_key"), LockAnswer::unlock);
    EXPECT_EQ(DeskLock::answer(LockState::locked, "hat"), LockAnswer::wrongItem);
    EXPECT_EQ(DeskLock::answer(LockState::locked, ""), LockAnswer::rattleLocked);
    // The open state is looked at before the item, so even the right key gets no answer.
    EXPECT_EQ(DeskLock::answer(LockState::unlocked, "brass_key"), LockAnswer::nothing);
    EXPECT_EQ(DeskLock::answer(LockState::unlocked, ""), LockAnswer::nothing);
}

using enum DialState;

TEST(BookDialTable, EachDialIsPlacedByItsOwnItemThenTurnedThenReplaysItsWarp) {
    // All four are given as absent, yet the lighthouse is raised to placed, so a save without it
    // still has a dial to turn.
    BookDialTable table({absent, absent, absent, absent});
    EXPECT_EQ(table.state(BookDial::lighthouse), placed);  // stands there from the start
    EXPECT_FALSE(table.isShown(BookDial::submarine));

    EXPECT_EQ(table.touch(BookDial::submarine, ""), DialAnswer::describeMissing);
    EXPECT_EQ(table.touch(BookDial::submarine, "brass_dial_acropolis"), DialAnswer::wrongItem);
    EXPECT_EQ(table.state(BookDial::submarine), absent);
    EXPECT_EQ(table.touch(BookDial::submarine, "brass_dial_submarine"), DialAnswer::place);
    // A placed dial shows its start rotation of 100, and the turn of -100 brings it to 0.
    EXPECT_EQ(table.shownRotation(BookDial::submarine), 100);
    // Placing does not turn; the next touch does, whatever is in hand.
    EXPECT_EQ(table.touch(BookDial::submarine, "hat"), DialAnswer::turn);
    EXPECT_EQ(table.shownRotation(BookDial::submarine), 0);
    EXPECT_EQ(table.touch(BookDial::submarine, "brass_dial_submarine"), DialAnswer::replayWarp);
}

TEST(BookDialTable, TheLighthouseNeverLooksAtTheSatchel) {
    BookDialTable table({absent, absent, absent, absent});
    // Another dial's item would be wrong at the submarine; here it is ignored and the dial turns.
    EXPECT_EQ(table.touch(BookDial::lighthouse, "brass_dial_zeppelin"), DialAnswer::turn);
    EXPECT_EQ(table.touch(BookDial::lighthouse, ""), DialAnswer::replayWarp);
}

TEST(BookDialTable, DestinationsAndTurns) {
    struct Case {
        BookDial dial;
        std::string_view destination;
        WarpSoundtrack soundtrack;
        double turnBy;
    };
    for (auto [dial, destination, soundtrack, turnBy] : {
             Case{BookDial::lighthouse, "scene_island_fountain_1", WarpSoundtrack::island, 140},
             Case{BookDial::submarine, "scene_lab_trail", WarpSoundtrack::lab, -100},
             Case{BookDial::acropolis, "scene_acr_altar", WarpSoundtrack::acropolis, -150},
             Case{BookDial::zeppelin, "scene_story_exit", WarpSoundtrack::island, 130},
         }) {
        const auto& dialInfo = BookDialTable::info(dial);
        EXPECT_EQ(dialInfo.destination, destination);
        EXPECT_EQ(dialInfo.soundtrack, soundtrack);
        // Compares the signed difference, so the direction of the turn is checked as well as its
        // size.
        EXPECT_EQ(dialInfo.turnTarget - dialInfo.startRotation, turnBy) << dialInfo.name;
    }
}

}  // namespace
}  // namespace velmoria::game
