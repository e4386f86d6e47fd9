// What a frame draws: only what shows. Pictures off the screen are neither loaded nor drawn, and
// a picture under an opaque one is left out, or drawn only in the band the cover leaves.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>

#include "engine/render.hpp"
#include "support/engine_harness.hpp"

namespace velmoria::engine {
namespace {

// Records which pictures a frame prepares and draws, and the clip each is drawn in. Pictures whose
// path says "photo" are opaque, as a renderer would find them once decoded, and those whose path
// says "window" are opaque but for the middle half of their width and height.
class ScreenRecorder final : public Renderer {
public:
    std::vector<std::string> prepared;
    std::vector<std::string> expected;
    std::vector<std::string> drawn;
    std::vector<std::optional<Box>> clipOfDrawn;

    void prepare(std::span<const std::string* const> paths) override {
        for (const std::string* path : paths) prepared.push_back(*path);
    }
    void expect(std::span<const std::string* const> paths) override {
        for (const std::string* path : paths) expected.push_back(*path);
    }
    bool isOpaque(const std::string& path) const override { return path.find("photo") != std::string::npos; }
    std::optional<Box> opaqueOutside(const std::string& path) const override {
        if (path.find("window") == std::string::npos)
            return std::nullopt;
        return Box{0.25, 0.25, 0.5, 0.5};
    }
    void picture(const std::string& path, Box, const std::array<Point, 4>&, float) override {
        drawn.push_back(path);
        clipOfDrawn.push_back(clips_.empty() ? std::nullopt : std::optional<Box>(clips_.back()));
    }
    void triangles(std::span<const Vertex>) override {
        drawn.emplace_back("shape");
        clipOfDrawn.push_back(clips_.empty() ? std::nullopt : std::optional<Box>(clips_.back()));
    }
    void text(const Text&, const Transform&, float) override {}
    void pushClip(Box box) override { clips_.push_back(box); }
    void popClip() override { clips_.pop_back(); }

    bool wasDrawn(const std::string& path) const {
        return std::find(drawn.begin(), drawn.end(), path) != drawn.end();
    }

private:
    std::vector<Box> clips_;
};

// A picture of the given size centred at (x, y).
Picture& pictureAt(Group& parent, const std::string& path, double x, double y, Size size = {1024, 768}) {
    auto& picture = parent.add<Picture>(path, size);
    picture.x = x;
    picture.y = y;
    return picture;
}

struct CoverCase {
    const char* what;
    // Builds the screen: the picture "images/below.png" first, full screen, then what lies over it.
    std::function<void(Group&)> over;
    bool belowDrawn;
    // The clip "below" is drawn in, when only part of it shows.
    std::optional<Box> belowClip;
};

void PrintTo(const CoverCase& coverCase, std::ostream* out) {
    *out << coverCase.what;
}

class Covers : public ::testing::TestWithParam<CoverCase> {};

TEST_P(Covers, HideWhatTheyCoverWholly) {
    const CoverCase& coverCase = GetParam();
    Group screen;
    pictureAt(screen, "images/below.png", 512, 384);
    coverCase.over(screen);
    ScreenRecorder recorder;
    const DisplayObject* roots[] = {&screen};
    drawScreen(recorder, roots, Box{0, 0, 1024, 768});

    ASSERT_TRUE(recorder.wasDrawn(recorder.prepared.back())) << "the top picture is always drawn";
    EXPECT_EQ(recorder.wasDrawn("images/below.png"), coverCase.belowDrawn);
    if (!coverCase.belowDrawn)
        return;
    const std::optional<Box> clip = recorder.clipOfDrawn.front();
    ASSERT_EQ(clip.has_value(), coverCase.belowClip.has_value());
    if (clip) {
        EXPECT_DOUBLE_EQ(clip->x, coverCase.belowClip->x);
        EXPECT_DOUBLE_EQ(clip->y, coverCase.belowClip->y);
        EXPECT_DOUBLE_EQ(clip->width, coverCase.belowClip->width);
        EXPECT_DOUBLE_EQ(clip->height, coverCase.belowClip->height);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, Covers,
    ::testing::Values(
        CoverCase{"a whole photograph",
                  [](Group& screen) { pictureAt(screen, "images/photo.jpg", 512, 384); }, false},
        CoverCase{"a larger photograph, moved",
                  [](Group& screen) {
                      pictureAt(screen, "images/photo.jpg", 300, 384, {2048, 800});
                  },
                  false},
        CoverCase{"a photograph fading",
                  [](Group& screen) { pictureAt(screen, "images/photo.jpg", 512, 384).alpha = 0.99; }, true},
        CoverCase{"a photograph in a fading group",
                  [](Group& screen) {
                      auto& group = screen.add<Group>();
                      group.alpha = 0.5;
                      pictureAt(group, "images/photo.jpg", 512, 384);
                  },
                  true},
        CoverCase{"a picture with transparent parts",
                  [](Group& screen) { pictureAt(screen, "images/over.png", 512, 384); }, true},
        CoverCase{"a turned photograph",
                  [](Group& screen) {
                      pictureAt(screen, "images/photo.jpg", 512, 384, {3000, 3000}).rotation = 10;
                  },
                  true},
        CoverCase{"a photograph across the top half",
                  [](Group& screen) {
                      pictureAt(screen, "images/photo.jpg", 512, 192, {1100, 384});
                  },
                  true, Box{0, 384, 1024, 384}},
        CoverCase{"a photograph down the right side",
                  [](Group& screen) {
                      pictureAt(screen, "images/photo.jpg", 924, 384, {200, 768});
                  },
                  true, Box{0, 0, 824, 768}},
        CoverCase{"a photograph in the middle, touching no edge",
                  [](Group& screen) {
                      pictureAt(screen, "images/photo.jpg", 512, 384, {200, 200});
                  },
                  true},
        CoverCase{"a whole photograph in a group clipped to its top half",
                  [](Group& screen) {
                      auto& group = screen.add<Group>();
                      group.clip = Box{0, 0, 1024, 384};
                      pictureAt(group, "images/photo.jpg", 512, 384);
                  },
                  true, Box{0, 384, 1024, 384}},
        CoverCase{"a picture opaque but for a window",
                  [](Group& screen) { pictureAt(screen, "images/window.png", 512, 384); }, true,
                  Box{256, 192, 512, 384}},
        // What lies above the picture shows too, and the box around it and the window is drawn.
        CoverCase{"a picture opaque but for a window, short of the top",
                  [](Group& screen) {
                      pictureAt(screen, "images/window.png", 512, 434, {1024, 668});
                  },
                  true, Box{0, 0, 1024, 601}},
        CoverCase{"a picture with a window, fading",
                  [](Group& screen) { pictureAt(screen, "images/window.png", 512, 384).alpha = 0.5; }, true},
        // The right one leaves the left part, which the upper-left one then spans across.
        CoverCase{"two photographs that cover together what neither covers alone",
                  [](Group& screen) {
                      pictureAt(screen, "images/photo_right.jpg", 762, 384, {524, 768});
                      pictureAt(screen, "images/photo_corner.jpg", 300, 200, {600, 400});
                  },
                  true, Box{0, 400, 500, 368}}));

// A rectangle filled opaque covers as a photograph does; a shape below a picture opaque but for a
// window is drawn only within the window.
TEST(Drawing, AnOpaqueRectangleCoversAndAShapeIsDrawnOnlyThroughTheWindowAbove) {
    struct Case {
        const char* what;
        Color fill;
        bool belowDrawn;
    };
    for (const Case& shade :
         {Case{"opaque", {0, 0, 0, 1}, false}, Case{"half opaque", {0, 0, 0, 0.5F}, true}}) {
        Group screen;
        pictureAt(screen, "images/below.png", 512, 384);
        auto& cover = screen.add<Rectangle>(1024, 768);
        cover.x = 512;
        cover.y = 384;
        cover.fill = shade.fill;
        pictureAt(screen, "images/window.png", 512, 384);
        ScreenRecorder recorder;
        const DisplayObject* roots[] = {&screen};
        drawScreen(recorder, roots, Box{0, 0, 1024, 768});
        EXPECT_EQ(recorder.wasDrawn("images/below.png"), shade.belowDrawn) << shade.what;
        const auto shape = std::find(recorder.drawn.begin(), recorder.drawn.end(), "shape");
        ASSERT_NE(shape, recorder.drawn.end()) << shade.what;
        const std::optional<Box> clip =
            recorder.clipOfDrawn[static_cast<std::size_t>(shape - recorder.drawn.begin())];
        ASSERT_TRUE(clip) << shade.what;
        EXPECT_DOUBLE_EQ(clip->x, 256);
        EXPECT_DOUBLE_EQ(clip->y, 192);
        EXPECT_DOUBLE_EQ(clip->width, 512);
        EXPECT_DOUBLE_EQ(clip->height, 384);
    }
}

// Those off the screen are expected instead, nearest first, for loading ahead; a hidden one is not.
TEST(Drawing, APictureOffTheScreenIsNeitherLoadedNorDrawnButExpectedAndOnePartlyOnIsBoth) {
    Group screen;
    pictureAt(screen, "images/far.png", -2000, 384, {500, 500});
    pictureAt(screen, "images/off.png", 1024 + 300, 384, {500, 500});
    pictureAt(screen, "images/hidden.png", 1024 + 300, 384, {500, 500}).isVisible = false;
    pictureAt(screen, "images/edge.png", 1024 + 200, 384, {500, 500});
    auto& slid = screen.add<Group>();
    slid.x = -1024;  // a scene sliding out
    pictureAt(slid, "images/gone.png", 512, 384);
    ScreenRecorder recorder;
    const DisplayObject* roots[] = {&screen};
    drawScreen(recorder, roots, Box{0, 0, 1024, 768});
    EXPECT_EQ(recorder.prepared, std::vector<std::string>{"images/edge.png"});
    EXPECT_EQ(recorder.drawn, std::vector<std::string>{"images/edge.png"});
    EXPECT_EQ(recorder.expected,
              (std::vector<std::string>{"images/gone.png", "images/off.png", "images/far.png"}));
}

TEST(Drawing, APhotographCoversOnlyWhatLiesBelowItAndTheScreenIsTheOneOnTheWindow) {
    testing::HeadlessEngine headless;
    Group& stage = headless.engine().stage();
    pictureAt(stage, "images/photo.jpg", 512, 384);
    pictureAt(stage, "images/above.png", 512, 384, {100, 100});
    // A wider window shows less of the content area's height: what lies below it is off screen.
    headless.resize({1024, 400});
    pictureAt(stage, "images/below_the_window.png", 512, 700, {100, 100});
    ScreenRecorder recorder;
    headless.engine().draw(recorder);
    EXPECT_EQ(recorder.drawn, (std::vector<std::string>{"images/photo.jpg", "images/above.png"}));
}

}  // namespace
}  // namespace velmoria::engine
