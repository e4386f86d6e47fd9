// Postcard names: the unpadded form, and which names read back from the saved list may be used.
#include <gtest/gtest.h>

#include "game/lib/postcard.hpp"

namespace velmoria::game {
namespace {

TEST(PostcardNames, AreWrittenWithoutLeadingZeros) {
    EXPECT_EQ(postcardFileName({2026, 3, 7, 9, 5, 2}), "postcard_2026-3-7_9.5.2.png");
    EXPECT_EQ(postcardFileName({2026, 12, 31, 23, 59, 0}), "postcard_2026-12-31_23.59.0.png");
}

TEST(PostcardNames, OnlyTheGamesOwnFormIsAccepted) {
    for (auto name : {"postcard_2026-3-7_9.5.2.png", "postcard_2026-12-31_23.59.0.png"})
        EXPECT_TRUE(isPostcardFileName(name)) << name;
    for (auto name :
         {"", "postcard_.png", "../postcard_2026-3-7_9.5.2.png", "postcard_2026-3-7_9.5.2.png/x",
          "table_settings.json", "postcard_2026-3-7_9.5.png", "postcard_2026-3-7_9.5.2.2.png",
          "postcard_2026-3-7_9.5.2.PNG", "postcard_2026_3-7_9.5.2.png", "postcard_20260-3-7_9.5.2.png",
          "postcard_2026-3-7_9.5.x.png", "postcard_2026-3-7 9.5.2.png"})
        EXPECT_FALSE(isPostcardFileName(name)) << name;
}

}  // namespace
}  // namespace velmoria::game
