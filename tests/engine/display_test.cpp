// Placement and hit-testing: turned, scaled and anchored shapes are touched where they are drawn.
#include <gtest/gtest.h>

#include <cctype>

#include "engine/render.hpp"
#include "support/engine_harness.hpp"

namespace velmoria::engine {
namespace {

// Checks the geometry of the display tree: which object a press reaches, where a reparented object
// lands, how an outline is triangulated, how a viewport crops and what bounds a group reports. The
// hit cases are a table: a builder puts a shape on a new stage, and each probe presses one point
// and says whether that shape's listener should run. The other tests build their own scenes.
struct Probe {
    Point point;
    bool hit;
};

// The builder returns the object that is listened to, which may sit inside a group rather than
// directly on the stage.
struct HitCase {
    const char* what;
    DisplayObject& (*make)(Group&);
    std::vector<Probe> probes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of HitCase.
void PrintTo(const HitCase& hitCase, std::ostream* out) {
    *out << hitCase.what;
}

class Hits : public ::testing::TestWithParam<HitCase> {};

TEST_P(Hits, FollowTheDrawnShape) {
    for (const Probe& probe : GetParam().probes) {
        // Each probe gets its own engine and shape, so an earlier press cannot influence a later
        // one.
        testing::HeadlessEngine headless;
        DisplayObject& object = GetParam().make(headless.engine().stage());
        bool touched = false;
        object.addTouchListener([&](const TouchEvent&) { return touched = true; });
        headless.press(probe.point);
        EXPECT_EQ(touched, probe.hit) << GetParam().what << " at " << probe.point.x << ", " << probe.point.y;
    }
}

// The place given is that of the anchor, by default the centre: at 500, 400 a square of 100 covers
// 450 to 550 across and 350 to 450 down.
Rectangle& square(Group& parent, double x, double y, double size = 100) {
    auto& shape = parent.add<Rectangle>(size, size);
    shape.x = x;
    shape.y = y;
    return shape;
}

DisplayObject& plainSquare(Group& stage) {
    return square(stage, 500, 400);
}
DisplayObject& turnedSquare(Group& stage) {
    auto& shape = square(stage, 500, 400);
    // The half diagonal is about 70.7, so the turned square reaches down to 470 and holds 500,
    // 465, which the unturned one does not. The point 545, 445 is 45 + 45 = 90 away along the
    // axes, beyond 70.7.
    shape.rotation = 45;
    return shape;
}
DisplayObject& squareInASqueezedGroup(Group& stage) {
    auto& group = stage.add<Group>();
    group.x = 500;
    group.y = 400;
    // The square now covers 400 to 600 across but only 375 to 425 down, so 590, 420 is on it and
    // 500, 430 is off.
    group.xScale = 2;
    group.yScale = 0.5;
    return square(group, 0, 0);
}
DisplayObject& squareAnchoredFarLeft(Group& stage) {
    auto& shape = square(stage, 500, 400);
    // The left edge moves to 500 - 2.4 * 100 = 260 and the right to 360, so the shape no longer
    // covers its own x.
    shape.anchorX = 2.4;
    return shape;
}
DisplayObject& circle(Group& stage) {
    // The probes lie 30 and 45 away on both axes, so about 42 and 64 from the centre: the second
    // is inside the box but outside the radius of 50.
    auto& shape = stage.add<Circle>(50);
    shape.x = 500;
    shape.y = 400;
    return shape;
}
DisplayObject& lShape(Group& stage) {
    auto& shape =
        stage.add<Polygon>(std::vector<Point>{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}});
    // With the anchor at the top left, the probes are at 20, 80 and 80, 80 in the outline's own
    // coordinates: one in the upright arm, the other in the notch.
    shape.anchorX = 0;
    shape.anchorY = 0;
    shape.x = 500;
    shape.y = 400;
    return shape;
}
DisplayObject& roundedSquare(Group& stage) {
    // The top left corner's arc is centred on 480, 380. The probe at 453, 353 is 27 away on both
    // axes, about 38 in all, so it is outside the radius of 30.
    auto& shape = stage.add<RoundedRectangle>(100, 100, 30);
    shape.x = 500;
    shape.y = 400;
    return shape;
}
DisplayObject& invisibleTouchArea(Group& stage) {
    auto& shape = square(stage, 500, 400);
    shape.isVisible = false;
    shape.isHitTestable = true;
    return shape;
}
DisplayObject& transparentSquare(Group& stage) {
    auto& shape = square(stage, 500, 400);
    shape.alpha = 0;
    return shape;
}
DisplayObject& touchAreaInATransparentGroup(Group& stage) {
    auto& group = stage.add<Group>();
    // The child has the same flag that lets an invisible square be touched, yet the group's zero
    // alpha still keeps it from being hit.
    group.alpha = 0;
    auto& shape = square(group, 500, 400);
    shape.isHitTestable = true;
    return shape;
}
DisplayObject& squareInAClippedGroup(Group& stage) {
    auto& group = stage.add<Group>();
    // The square reaches 550 but the clip ends at 520, so the probe at 530 is on the square and
    // still misses.
    group.clip = Box{0, 0, 520, 768};
    return square(group, 500, 400);
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique, so
// two descriptions must not differ in punctuation alone.
std::string caseName(const ::testing::TestParamInfo<HitCase>& info) {
    std::string name = info.param.what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Hits,
    ::testing::Values(
        HitCase{"a plain square", plainSquare, {{{540, 440}, true}}},
        HitCase{"a square turned 45 degrees: its old corner is off, a point the turn brings in is on",
                turnedSquare,
                {{{545, 445}, false}, {{500, 465}, true}}},
        HitCase{"a group scaled 2 across and 0.5 down",
                squareInASqueezedGroup,
                {{{590, 420}, true}, {{500, 430}, false}}},
        HitCase{"an anchor of 2.4 puts the box left of its place",
                squareAnchoredFarLeft,
                {{{270, 400}, true}, {{500, 400}, false}}},
        HitCase{"a circle, not its box", circle, {{{530, 430}, true}, {{545, 445}, false}}},
        HitCase{"an L-shaped polygon, not its notch", lShape, {{{520, 480}, true}, {{580, 480}, false}}},
        HitCase{"the cut-off corner of a rounded rectangle", roundedSquare, {{{453, 353}, false}}},
        HitCase{"an invisible touch area", invisibleTouchArea, {{{500, 400}, true}}},
        HitCase{"an invisible rectangle that is not a touch area", transparentSquare, {{{500, 400}, false}}},
        HitCase{
            "a touch area inside a transparent group", touchAreaInATransparentGroup, {{{500, 400}, false}}},
        HitCase{"outside a group's clip", squareInAClippedGroup, {{{530, 400}, false}}}),
    caseName);

TEST(Display, ReparentingKeepsLocalPlaceAndRaiseToTopChangesWhatIsHit) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    auto& lower = square(stage, 500, 400);
    auto& upper = square(stage, 500, 400);
    lower.name = "lower";
    upper.name = "upper";
    // Of two siblings in the same place, the one added later is on top and comes first in the
    // list.
    EXPECT_EQ(headless.objectsAt({500, 400}).front(), &upper);
    lower.toFront();
    EXPECT_EQ(headless.objectsAt({500, 400}).front(), &lower);

    auto& moved = stage.add<Group>();
    moved.x = 100;
    // Adopting keeps the local x of 500 and changes only what it is relative to, so in content
    // units the square moves to 100 + 500 = 600.
    moved.adopt(lower);
    EXPECT_EQ(lower.parent(), &moved);
    EXPECT_EQ(lower.x, 500);
    EXPECT_EQ(lower.toContent({0, 0}).x, 600);
    EXPECT_EQ(stage.find("lower"), &lower);
}

TEST(Display, TriangulatesAConcaveOutlineIntoItsOwnArea) {
    std::vector<Point> notched{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 100}, {0, 100}};
    double area = 0;
    // Taking absolute values makes the winding of the triangles irrelevant, but also means one
    // laid over the notch adds to the sum: the convex hull would give 8200 instead of 6400.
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
    // The larger of the two scales wins. For 1920 by 1080 that is 1.875, which shows 1080 / 1.875
    // = 576 of 768 units and crops (768 - 576) / 2 = 96 at the top. For 768 by 768 it is 1,
    // cropping 128 at the left.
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
    // A saved picture that does not exist gives a null pointer, where newPicture throws
    // MissingAsset.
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
    // The clip is in the room's own units: -50 to 50 across becomes -100 to 100 when doubled, and
    // 0 to 200 once the card's x is added.
    room.clip = Box{-50, -40, 100, 80};
    room.add<Rectangle>(400, 300);
    card.add<Rectangle>(10, 10).x = -200;
    const std::optional<Box> bounds = contentBounds(card);
    ASSERT_TRUE(bounds.has_value());
    // The small square spans -205 to -195 in the card, so -105 to -95 in content; joined with the
    // clip's right edge at 200, the width is 305.
    EXPECT_EQ(*bounds, (Box{-105, -40, 305, 80})) << "the clip, doubled across, joined by the square";
}

}  // namespace
}  // namespace velmoria::engine
