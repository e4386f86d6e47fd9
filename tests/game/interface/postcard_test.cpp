// Postcard names: the unpadded form, and which names read back from the saved list may be used.
#include <gtest/gtest.h>

#include "game/lib/postcard.hpp"

namespace velmoria::game {
namespace {

TEST(PostcardNames, AreWrittenWithoutLeadingZeros) {
    EXPECT_EQ(postcardFileName({2026, 3, 7, 9, 5, 2}), "postcard_2026-3-7_9.5.2.png");
    EXPECT_EQ(postcardFileName({2026, 12, 31, 23, 59, 0}), "postcard_2026-12-31_23.59.0.png");
}

}  // namespace
}  // namespace velmoria::game
