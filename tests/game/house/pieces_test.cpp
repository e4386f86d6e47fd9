// The shared puzzle rules: where a dropped piece snaps, and memory pairs.
#include <gtest/gtest.h>

#include <array>

#include "game/forms/pieces.hpp"

namespace velmoria::game {
namespace {

TEST(FormPieces, APieceSnapsToTheNearestPlaceWithinReachElseGoesBack) {
    const std::array<engine::Point, 3> places{{{100, 100}, {200, 100}, {160, 100}}};
    EXPECT_EQ(snapPlace({190, 110}, places, 40), 1U);
    EXPECT_EQ(snapPlace({175, 100}, places, 40), 2U);  // nearer than the one further on
    EXPECT_EQ(snapPlace({100, 140}, places, 40), 0U);  // at the edge of reach
    EXPECT_FALSE(snapPlace({100, 141}, places, 40));
    EXPECT_FALSE(snapPlace({0, 0}, {}, 40));
}

TEST(FormPieces, MemoryPairsStayUpDifferingCardsWaitToTurnBackAndAllUpSolves) {
    MemoryPairs pairs({1, 2, 1, 2});
    EXPECT_EQ(pairs.turn(0), MemoryPairs::Turn::first);
    EXPECT_EQ(pairs.turn(0), MemoryPairs::Turn::refused);
    EXPECT_EQ(pairs.turn(1), MemoryPairs::Turn::noPair);
    EXPECT_EQ(pairs.turn(2), MemoryPairs::Turn::refused);  // two still show
    pairs.turnBack();
    EXPECT_FALSE(pairs.isFaceUp(0));
    EXPECT_EQ(pairs.turn(0), MemoryPairs::Turn::first);
    EXPECT_EQ(pairs.turn(2), MemoryPairs::Turn::pair);
    EXPECT_FALSE(pairs.isSolved());
    EXPECT_EQ(pairs.turn(3), MemoryPairs::Turn::first);
    EXPECT_EQ(pairs.turn(1), MemoryPairs::Turn::pair);
    EXPECT_TRUE(pairs.isSolved());
    EXPECT_EQ(pairs.turn(9), MemoryPairs::Turn::refused);
}

}  // namespace
}  // namespace velmoria::game
