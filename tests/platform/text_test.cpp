// Text through Pango: CJK paragraphs wrap without spaces, right-to-left text aligns as asked, and
// the drawn pixels fill the box the text was measured to.
#include <gtest/gtest.h>

#include "platform/text.hpp"

namespace velmoria::platform {
namespace {

// The leftmost and rightmost columns holding any ink.
std::pair<int, int> inkColumns(const TextPixels& pixels) {
    // An inkless picture keeps these starting values and returns {width, -1}, which both the
    // ASSERT_LT and the EXPECT_GT on its columns reject.
    int left = pixels.width;
    int right = -1;
    // A pixel takes four bytes and its fourth byte is the one tested. Rows are stepped by stride,
    // so padding at the end of a row does no harm, and values up to 64 are too faint to count.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.pixels[static_cast<std::size_t>(y * pixels.stride + x * 4 + 3)] > 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST(Text, JapaneseWrapsToItsWidthWithoutSpaces) {
    PangoText text;
    engine::TextStyle style{.font = "Georgia.ttf", .fontSize = 24, .width = 300};
    engine::Size size =
        text.measure("図書館の奥に隠された部屋には、四つの本の文字盤が置かれたテーブルがあります。", style);
    EXPECT_EQ(size.width, 300);
    EXPECT_GT(size.height, 24 * 2.5) << "three lines or more";
    TextPixels pixels = text.render("図書館の奥に隠された部屋", style, 2);
    // At scale 2 the margin on both sides is doubled too: a margin of 4 would give (300 + 8) * 2 =
    // 616 columns.
    EXPECT_EQ(pixels.width, static_cast<int>(std::ceil((300 + 2 * pixels.margin) * 2)));
    EXPECT_GT(inkColumns(pixels).second, 0) << "the glyphs come from a fallback font, not empty boxes";
}

TEST(Text, RightToLeftTextAlignsAsSeen) {
    PangoText text;
    const char* word = "مرحبا";
    for (auto [align, inRightHalf] :
         {std::pair{engine::TextAlign::right, true}, std::pair{engine::TextAlign::left, false}}) {
        TextPixels pixels = text.render(word, {.fontSize = 30, .width = 600, .align = align}, 1);
        auto [left, right] = inkColumns(pixels);
        // On a blank picture left would equal the width, and the right-aligned case below would
        // pass without a glyph, so the test stops here.
        ASSERT_LT(left, right);
        EXPECT_EQ(left > pixels.width / 2, inRightHalf) << "align " << static_cast<int>(align);
    }
}

TEST(Text, BothGameFontsNameAnInstalledSerif) {
    PangoText text;
    engine::Size regular = text.measure("Velmoria", {.font = "Georgia.ttf", .fontSize = 40});
    engine::Size bold = text.measure("Velmoria", {.font = "GeorgiaBold.ttf", .fontSize = 40});
    EXPECT_GT(regular.width, 100);
    EXPECT_GT(bold.width, regular.width) << "the bold face is wider";
    // The accepted range is 54.4 give or take 12, so 42.4 to 66.4.
    EXPECT_NEAR(regular.height, 40 * 1.36, 40 * 0.3);
}

}  // namespace
}  // namespace velmoria::platform
