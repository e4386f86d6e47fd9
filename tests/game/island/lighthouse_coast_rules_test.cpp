// The rules of the lighthouse shore's two puzzles, apart from their screens: the shed door's tiles
// and the path cave's symbol wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenes/island/lighthouse_coast/puzzles/shed_tiles.hpp"
#include "game/scenes/island/lighthouse_coast/puzzles/symbol_wheel.hpp"

namespace velmoria::game {
namespace {

// Tiles are numbered from 1, and turn() returns the face the tile has just come to. Three taps on
// tile 6 go left, right, blank, so the saved list ends equal to the one it began with.
TEST(ShedTilePuzzle, EachTapTurnsATileToItsNextFaceAndRoundToBlank) {
    auto door = ShedTilePuzzle::fromSaved(std::vector<std::string>(16, "blank"));
    EXPECT_EQ(door.turn(6), TileFace::left);
    EXPECT_EQ(door.turn(6), TileFace::right);
    EXPECT_EQ(door.turn(6), TileFace::blank);
    EXPECT_EQ(door.saved(), std::vector<std::string>(16, "blank"));
    door.turn(16);
    EXPECT_EQ(door.saved().back(), "left");
    // Centres lie 100 apart, four to a row: tile 16 is three columns and three rows on from tile
    // 1, so 362 + 300 = 662 and 234 + 300 = 534.
    EXPECT_EQ(ShedTilePuzzle::centre(1).x, 362);
    EXPECT_EQ(ShedTilePuzzle::centre(1).y, 234);
    EXPECT_EQ(ShedTilePuzzle::centre(16).x, 662);
    EXPECT_EQ(ShedTilePuzzle::centre(16).y, 534);
}

// From a blank door the tablet's pattern takes seventeen taps: seven left faces once, five right
// faces twice; the door solves only on the last.
TEST(ShedTilePuzzle, TheTabletsPatternTakesSeventeenTapsFromABlankDoor) {
    auto door = ShedTilePuzzle::fromSaved({});
    int taps = 0;
    for (int tile = 1; tile <= ShedTilePuzzle::tileCount; ++tile) {
        const auto wanted = ShedTilePuzzle::answer.at(static_cast<std::size_t>(tile - 1));
        // The check runs before each tap, so the blank door and each half-made pattern must read
        // as unsolved. Tiles whose answer is blank add no taps, which leaves 7 × 1 + 5 × 2 = 17.
        while (door.face(tile) != wanted) {
            EXPECT_FALSE(door.isSolved());
            door.turn(tile);
            ++taps;
        }
    }
    EXPECT_TRUE(door.isSolved());
    EXPECT_EQ(taps, 17);
    const auto saved = door.saved();
    EXPECT_EQ(std::vector<std::string>(saved.begin(), saved.begin() + 4),
              (std::vector<std::string>{"blank", "left", "blank", "blank"}));
}

TEST(ShedTilePuzzle, DamagedSavesReadAsBlankTiles) {
    // An unknown word becomes blank in its own place, so "right" still belongs to tile 3. The
    // thirteen missing entries are filled in as blank.
    const auto door = ShedTilePuzzle::fromSaved(std::vector<std::string>{"left", "sideways", "right"});
    EXPECT_EQ(door.face(1), TileFace::left);
    EXPECT_EQ(door.face(2), TileFace::blank);
    EXPECT_EQ(door.face(3), TileFace::right);
    EXPECT_EQ(door.face(16), TileFace::blank);
    EXPECT_EQ(door.saved().size(), 16U);
}

TEST(SymbolWheelPuzzle, EachButtonFindsTheSymbolFacingItByTheAngleAlone) {
    struct Case {
        WheelButton button;
        double angle;
        std::optional<int> symbol;
    };
    // Symbols sit 45 degrees apart, and a turn of 45 lowers the number facing a button by one:
    // left goes 7, 6, 5. Between symbols lies a gap where none faces: at 24 the left button has
    // nothing, at 24.5 it has symbol 6. Angles below 0 or past 360 wrap, so 405 reads as 45.
    const Case cases[] = {
        {WheelButton::left, 0, 7},      {WheelButton::right, 0, 3},   {WheelButton::left, 360, 7},
        {WheelButton::left, 23, {}},    {WheelButton::right, 23, {}}, {WheelButton::left, 24, {}},
        {WheelButton::left, 24.5, 6},   {WheelButton::right, 45, 2},  {WheelButton::left, 90, 5},
        {WheelButton::right, 270, 5},   {WheelButton::left, 225, 2},  {WheelButton::right, 225, 6},
        {WheelButton::left, 291.9, 1},  {WheelButton::left, 292, {}}, {WheelButton::right, 338, {}},
        {WheelButton::right, 339.5, 3}, {WheelButton::left, -90, 1},  {WheelButton::left, 405, 6},
    };
    for (const auto& [button, angle, symbol] : cases)
        EXPECT_EQ(SymbolWheelPuzzle::facing(button, angle), symbol)
            << (button == WheelButton::left ? "left at " : "right at ") << angle;
}

TEST(SymbolWheelPuzzle, ThreeSymbolsEachSetFromItsOwnSideOpenTheWall) {
    auto wheel = SymbolWheelPuzzle::fromSaved(std::vector<SymbolState>(8));
    EXPECT_EQ(wheel.press(WheelButton::left, 23), SymbolWheelPuzzle::Press::nothingFaces);
    // Symbol 6 set from the wrong side must be cleared and set again from the right.
    EXPECT_EQ(wheel.press(WheelButton::left, 45), SymbolWheelPuzzle::Press::set);
    // The saved list counts from 0, so symbol 6 is entry 5.
    EXPECT_EQ(wheel.saved()[5], (SymbolState{true, "left"}));
    EXPECT_EQ(wheel.press(WheelButton::left, 225), SymbolWheelPuzzle::Press::set);  // symbol 2
    EXPECT_EQ(wheel.press(WheelButton::left, 90), SymbolWheelPuzzle::Press::set);   // symbol 5
    EXPECT_FALSE(wheel.isSolved());
    // At 225 symbol 6 has come round to the right button. A press on a set symbol clears it
    // whichever side set it, and forgets that side, so a second press is needed to set it from the
    // right.
    EXPECT_EQ(wheel.press(WheelButton::right, 225), SymbolWheelPuzzle::Press::cleared);  // the other button
    EXPECT_EQ(wheel.saved()[5], SymbolState{});
    EXPECT_EQ(wheel.press(WheelButton::right, 225), SymbolWheelPuzzle::Press::set);
    EXPECT_TRUE(wheel.isSolved());
    // A fourth symbol spoils it.
    wheel.press(WheelButton::left, 0);
    EXPECT_FALSE(wheel.isSolved());
    // Half a turn brings symbol 7, set by the left button at 0, to the right button, which clears
    // it.
    wheel.press(WheelButton::right, 180);
    EXPECT_TRUE(wheel.isSolved());

    // Unlike a clearing press, sinking keeps the side each symbol was set from.
    wheel.sinkAll();
    for (int symbol = 1; symbol <= 8; ++symbol) EXPECT_FALSE(wheel.isSet(symbol)) << symbol;
    EXPECT_EQ(wheel.saved()[1].side, "left");
    EXPECT_EQ(wheel.saved()[5].side, "right");
}

TEST(SymbolWheelPuzzle, SetSymbolsStandOutTowardsTheirPlaceOnTheRim) {
    // With y growing downwards, symbol 1 moves up, 3 to the right and 8 up and left.
    EXPECT_EQ(SymbolWheelPuzzle::setOffset(1), (engine::Point{0, -13}));
    EXPECT_EQ(SymbolWheelPuzzle::setOffset(3), (engine::Point{15, 0}));
    EXPECT_EQ(SymbolWheelPuzzle::setOffset(8), (engine::Point{-9, -9}));
    const auto shortSave = SymbolWheelPuzzle::fromSaved(std::vector<SymbolState>{{true, "left"}});
    EXPECT_TRUE(shortSave.isSet(1));
    EXPECT_FALSE(shortSave.isSet(8));
    EXPECT_EQ(shortSave.saved().size(), 8U);
}

}  // namespace
}  // namespace velmoria::game
