// Placement and hit-testing: turned, scaled and anchored shapes are touched where they are drawn.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/render.hpp"
#include "support/engine_harness.hpp"

namespace velmoria::engine {
namespace {

struct HitCase {
    const char* what;
    std::function<DisplayObject&(Group&)> make;
    Point point;
    bool hit;
};

void PrintTo(const HitCase& hitCase, std::ostream* out) {
    *out << hitCase.what;
}

class Hits : public ::testing::TestWithParam<HitCase> {};

TEST_P(Hits, FollowTheDrawnShape) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    DisplayObject& object = GetParam().make(stage);
    bool touched = false;
    object.addTouchListener([&](const TouchEvent&) { return touched = true; });
    headless.press(GetParam().point);
    EXPECT_EQ(touched, GetParam().hit) << GetParam().what;
}

Rectangle& square(Group& parent, double x, double y, double size = 100) {
    auto& shape = parent.add<Rectangle>(size, size);
    shape.x = x;
    shape.y = y;
    return shape;
}

std::string caseName(const ::testing::TestParamInfo<HitCase>& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Hits,
    ::testing::Values(HitCase{"inside a plain square",
                              [](Group& g) -> DisplayObject& { return square(g, 500, 400); },
                              {540, 440},
                              true},
                      HitCase{"a square's corner turned away by 45 degrees",
                              [](Group& g) -> DisplayObject& {
                                  auto& s = square(g, 500, 400);
                                  s.rotation = 45;
                                  return s;
                              },
                              {545, 445},
                              false},
                      HitCase{"the point a 45-degree turn brings in",
                              [](Group& g) -> DisplayObject& {
                                  auto& s = square(g, 500, 400);
                                  s.rotation = 45;
                                  return s;
                              },
                              {500, 465},
                              true},
                      HitCase{"a group scaled 2 across and 0.5 down",
                              [](Group& g) -> DisplayObject& {
                                  auto& group = g.add<Group>();
                                  group.x = 500;
                                  group.y = 400;
                                  group.xScale = 2;
                                  group.yScale = 0.5;
                                  return square(group, 0, 0);
                              },
                              {590, 420},
                              true},
                      HitCase{"outside the squeezed height of that group",
                              [](Group& g) -> DisplayObject& {
                                  auto& group = g.add<Group>();
                                  group.x = 500;
                                  group.y = 400;
                                  group.xScale = 2;
                                  group.yScale = 0.5;
                                  return square(group, 0, 0);
                              },
                              {500, 430},
                              false},
                      HitCase{"an anchor of 2.4 puts the box left of its place",
                              [](Group& g) -> DisplayObject& {
                                  auto& s = square(g, 500, 400);
                                  s.anchorX = 2.4;
                                  return s;
                              },
                              {270, 400},
                              true},
                      HitCase{"nothing at the place itself with that anchor",
                              [](Group& g) -> DisplayObject& {
                                  auto& s = square(g, 500, 400);
                                  s.anchorX = 2.4;
                                  return s;
                              },
                              {500, 400},
                              false},
                      HitCase{"inside a circle",
                              [](Group& g) -> DisplayObject& {
                                  auto& c = g.add<Circle>(50);
                                  c.x = 500;
                                  c.y = 400;
                                  return c;
                              },
                              {530, 430},
                              true},
                      HitCase{"in a circle's box but off the circle",
                              [](Group& g) -> DisplayObject& {
                                  auto& c = g.add<Circle>(50);
                                  c.x = 500;
                                  c.y = 400;
                                  return c;
                              },
                              {545, 445},
                              false},
                      HitCase{"in the notch of an L-shaped polygon",
                              [](Group& g) -> DisplayObject& {
                                  auto& p = g.add<Polygon>(std::vector<Point>{
                                      {0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
                                  p.anchorX = 0;
                                  p.anchorY = 0;
                                  p.x = 500;
                                  p.y = 400;
                                  return p;
                              },
                              {580, 480},
                              false},
                      HitCase{"on the arm of that L",
                              [](Group& g) -> DisplayObject& {
                                  auto& p = g.add<Polygon>(std::vector<Point>{
                                      {0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
                                  p.anchorX = 0;
                                  p.anchorY = 0;
                                  p.x = 500;
                                  p.y = 400;
                                  return p;
                              },
                              {520, 480},
                              true},
                      HitCase{"the cut-off corner of a rounded rectangle",
                              [](Group& g) -> DisplayObject& {
                                  auto& r = g.add<RoundedRectangle>(100, 100, 30);
                                  r.x = 500;
                                  r.y = 400;
                                  return r;
                              },
                              {453, 353},
                              false},
                      HitCase{"an invisible touch area",
                              [](Group& g) -> DisplayObject& {
                                  auto& s = square(g, 500, 400);
                                  s.isVisible = false;
                                  s.isHitTestable = true;
                                  return s;
                              },
                              {500, 400},
                              true},
                      HitCase{"an invisible rectangle that is not a touch area",
                              [](Group& g) -> DisplayObject& {
                                  auto& s = square(g, 500, 400);
                                  s.alpha = 0;
                                  return s;
                              },
                              {500, 400},
                              false},
                      HitCase{"a touch area inside a transparent group",
                              [](Group& g) -> DisplayObject& {
                                  auto& group = g.add<Group>();
                                  group.alpha = 0;
                                  auto& s = square(group, 500, 400);
                                  s.isHitTestable = true;
                                  return s;
                              },
                              {500, 400},
                              false},
                      HitCase{"outside a group's clip",
                              [](Group& g) -> DisplayObject& {
                                  auto& group = g.add<Group>();
                                  group.clip = Box{0, 0, 520, 768};
                                  return square(group, 500, 400);
                              },
                              {530, 400},
                              false}),
    caseName);

TEST(Display, ReparentingKeepsLocalPlaceAndRaiseToTopChangesWhatIsHit) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    auto& lower = square(stage, 500, 400);
    auto& upper = square(stage, 500, 400);
    lower.name = "lower";
    upper.name = "upper";
    EXPECT_EQ(headless.objectsAt({500, 400}).front(), &upper);
    lower.toFront();
    EXPECT_EQ(headless.objectsAt({500, 400}).front(), &lower);

    auto& moved = stage.add<Group>();
    moved.x = 100;
    moved.adopt(lower);
    EXPECT_EQ(lower.parent(), &moved);
    EXPECT_EQ(lower.x, 500);
    EXPECT_EQ(lower.toContent({0, 0}).x, 600);
    EXPECT_EQ(stage.find("lower"), &lower);
}

TEST(Display, TriangulatesAConcaveOutlineIntoItsOwnArea) {
    std::vector<Point> notched{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};
    double area = 0;
    for (const auto& triangle : triangulate(notched))
        area += std::abs((triangle[1].x - triangle[0].x) * (triangle[2].y - triangle[0].y) -
                         (triangle[2].x - triangle[0].x) * (triangle[1].y - triangle[0].y)) /
                2;
    EXPECT_DOUBLE_EQ(area, 100 * 40 + 40 * 60);
}

TEST(Display, AMissingPictureIsReportedByName) {
    testing::HeadlessEngine headless;
    try {
        headless.engine().newPicture(headless.engine().stage(), "images/nowhere.png");
        FAIL() << "no error for a missing picture";
    } catch (const MissingAsset& missing) {
        EXPECT_EQ(missing.path(), "images/nowhere.png");
    }
}

TEST(Display, ContentAreaFillsTheWindowCroppingTheOverflow) {
    struct Case {
        Size pixels;
        Box visible;
    };
    for (const Case& c : {Case{{1024, 768}, {0, 0, 1024, 768}}, Case{{2048, 1536}, {0, 0, 1024, 768}},
                          Case{{1920, 1080}, {0, 96, 1024, 576}}, Case{{768, 768}, {128, 0, 768, 768}}}) {
        Viewport viewport = Viewport::fit({1024, 768}, c.pixels);
        EXPECT_NEAR(viewport.visible.x, c.visible.x, 1e-9);
        EXPECT_NEAR(viewport.visible.y, c.visible.y, 1e-9);
        EXPECT_NEAR(viewport.visible.width, c.visible.width, 1e-9);
        EXPECT_NEAR(viewport.visible.height, c.visible.height, 1e-9);
        Point corner = viewport.toContent({0, 0});
        EXPECT_NEAR(corner.x, c.visible.x, 1e-9);
    }
}

}  // namespace
}  // namespace velmoria::engine

namespace velmoria::engine {
namespace {

TEST(Display, ACapturedGroupComesBackAsAPictureFromItsFolder) {
    testing::HeadlessEngine headless;
    Engine& engine = headless.engine();
    auto& card = engine.stage().add<Group>();
    card.add<Rectangle>(300, 200);
    ASSERT_TRUE(engine.capturePng(card, Folder::documents, "postcard_2026-12-29_9.5.3.png"));
    Picture* shown =
        engine.newSavedPicture(engine.stage(), Folder::documents, "postcard_2026-12-29_9.5.3.png");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->path(), "@documents/postcard_2026-12-29_9.5.3.png");
    EXPECT_EQ(shown->size(), (Size{1, 1})) << "the stand-in capture is one pixel";
    EXPECT_EQ(engine.newSavedPicture(engine.stage(), Folder::documents, "gone.png"), nullptr);
    EXPECT_EQ(savedPictureOf("images/hud/hud_map.png"), std::nullopt);
}

// A capture covers what is drawn: a room wider than the screen, clipped to it, gives no margins.
TEST(Display, BoundsOfAClippedGroupStopAtItsClip) {
    testing::HeadlessEngine headless;
    auto& card = headless.engine().stage().add<Group>();
    card.x = 100;
    auto& room = card.add<Group>();
    room.xScale = 2;
    room.clip = Box{-50, -40, 100, 80};
    room.add<Rectangle>(400, 300);
    card.add<Rectangle>(10, 10).x = -200;
    const std::optional<Box> bounds = contentBounds(card);
    ASSERT_TRUE(bounds.has_value());
    EXPECT_EQ(*bounds, (Box{-105, -40, 305, 80})) << "the clip, doubled across, joined by the square";
}

}  // namespace
}  // namespace velmoria::engine
