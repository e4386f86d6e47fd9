// Dials turned by dragging around their centre: the sweep across the left of the centre, full
// turns, and the angles the puzzles save and compare.
#include <gtest/gtest.h>

#include "game/forms/dial_drag.hpp"

namespace velmoria::game {
namespace {

constexpr engine::Point centre{500, 400};

TEST(FormDialDrag, TheDialFollowsTheSweepAcrossTheSeamAndRoundAgain) {
    DialDrag drag(centre, {600, 400}, 40);             // from the right of the centre
    EXPECT_DOUBLE_EQ(drag.moveTo({500, 500}), 130);    // down: a quarter turn clockwise
    EXPECT_NEAR(drag.moveTo({400, 401}), 219.4, 0.1);  // on to the left
    EXPECT_NEAR(drag.moveTo({400, 399}), 220.6, 0.1);  // across the left without a jump
    EXPECT_NEAR(drag.moveTo({600, 400}), 400, 1e-9);   // a full turn
    EXPECT_NEAR(drag.moveTo({500, 300}), 310, 1e-9);   // and back a quarter
    EXPECT_DOUBLE_EQ(drag.moveTo(centre), 310);        // on the centre it stays
}

TEST(FormDialDrag, SavedAnglesAreWithinOneTurnAndCompareTheShortWayRound) {
    struct Case {
        double degrees, normalized;
    };
    for (auto [degrees, expected] : {Case{0, 0}, Case{360, 0}, Case{-90, 270}, Case{725, 5}, Case{-720, 0}})
        EXPECT_DOUBLE_EQ(DialDrag::normalized(degrees), expected) << degrees;
    EXPECT_DOUBLE_EQ(DialDrag::distance(358, 2), 4);
    EXPECT_DOUBLE_EQ(DialDrag::distance(2, 358), 4);
    EXPECT_DOUBLE_EQ(DialDrag::distance(90, 270), 180);
}

}  // namespace
}  // namespace velmoria::game
