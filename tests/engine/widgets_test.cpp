// The ready-made controls: a button acts only on a release over it; a scroll view stays in its range.
#include <gtest/gtest.h>

#include "support/engine_harness.hpp"

namespace velmoria::engine {
namespace {

TEST(Widgets, AButtonActsWhenTheTouchIsReleasedOnIt) {
    testing::HeadlessEngine headless;
    int pressed = 0;
    Button& ok = headless.engine().newButton(
        headless.engine().stage(), {.size = {200, 60}, .label = "OK", .onRelease = [&] { ++pressed; }});
    ok.x = 512;
    ok.y = 384;
    headless.press({512, 384});
    EXPECT_TRUE(ok.isPressed());
    EXPECT_EQ(pressed, 0) << "nothing happens on the press";
    // The release is 8 across and 6 down from the button's centre, well within its half size of
    // 100 by 30, so a finger that slips a little still acts.
    headless.release({520, 390});
    EXPECT_EQ(pressed, 1);

    headless.press({512, 384});
    headless.moveTo({900, 700});
    EXPECT_FALSE(ok.isPressed()) << "dragged off, it lets go of its pressed look";
    headless.release({900, 700});
    EXPECT_EQ(pressed, 1) << "released elsewhere, it does not act";
}

TEST(Widgets, AScrollViewScrollsByDragAndByOffsetWithinItsContent) {
    testing::HeadlessEngine headless;
    // A view 600 high over content 1500 high can scroll from 0 to 600 - 1500 = -900. The drag up
    // by 300 gives -300; a further -2000 would make -2300 and stops at -900, and setting 50 stops
    // at 0.
    ScrollView& gallery = headless.engine().newScrollView(headless.engine().stage(), {1024, 600});
    gallery.scrollHeight = 1500;
    auto& row = gallery.content().add<Rectangle>(400, 300);
    row.x = 512;
    row.y = 200;
    headless.drag({512, 500}, {512, 200}, 200ms, 5);
    EXPECT_EQ(gallery.contentOffset(), -300);
    gallery.scrollBy(-2000);
    EXPECT_EQ(gallery.contentOffset(), -900) << "no further than the content's end";
    gallery.setContentOffset(50);
    EXPECT_EQ(gallery.contentOffset(), 0);
    // The offset is back at 0, so the row, 300 high and centred on 500, reaches from 350 to 650.
    // The point at 620 is on the row but below the view's edge, while 580 is within both.
    row.y = 500;  // reaching below the view's bottom edge at 600
    auto hits = headless.objectsAt({512, 620});
    EXPECT_EQ(std::find(hits.begin(), hits.end(), &row), hits.end())
        << "nothing is touched outside the view's box";
    hits = headless.objectsAt({512, 580});
    EXPECT_NE(std::find(hits.begin(), hits.end(), &row), hits.end());
}

}  // namespace
}  // namespace velmoria::engine
