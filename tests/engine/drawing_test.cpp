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
// path says "photo" are opaque, as a renderer would find them once decoded; those whose path says
// "window" are opaque but for the middle half of their width and height, "two_holes" but for their
// left quarter and the lower half of their right quarter, and "sieve" but for thirty thin slits.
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
    std::optional<std::vector<Box>> seeThroughParts(const std::string& path) const override {
        if (path.find("window") != std::string::npos)
            return std::vector<Box>{{0.25, 0.25, 0.5, 0.5}};
        if (path.find("two_holes") != std::string::npos)
            return std::vector<Box>{{0, 0, 0.25, 1}, {0.75, 0.5, 0.25, 0.5}};
        if (path.find("sieve") != std::string::npos) {
            std::vector<Box> slits;
            for (int slit = 0; slit < 30; ++slit) slits.push_back({(slit + 0.25) / 30, 0, 0.5 / 30, 1});
            return slits;
        }
        return std::nullopt;
    }
    void picture(const std::string& path, Box, const std::array<Point, 4>&, float) override {
        drawn.push_back(path);
        clipOfDrawn.push_back(clips_.empty() ? std::nullopt : std::optional<Box>(clips_.back()));
    }
    // Drawn within boxes, a picture is recorded as drawn once in each, clipped to it.
    void pictureWithin(const std::string& path, Box, const std::array<Point, 4>&, float,
                       std::span<const Box> within) override {
        for (const Box& box : within) {
            drawn.push_back(path);
            clipOfDrawn.emplace_back(box);
        }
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
    // The clips "below" is drawn in, one a draw, when only part of it shows.
    std::vector<Box> belowClips;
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
    std::vector<std::optional<Box>> clips;
    for (std::size_t draw = 0; draw < recorder.drawn.size(); ++draw)
        if (recorder.drawn[draw] == "images/below.png")
            clips.push_back(recorder.clipOfDrawn[draw]);
    if (coverCase.belowClips.empty()) {
        ASSERT_EQ(clips.size(), 1U) << "drawn once";
        EXPECT_FALSE(clips.front()) << "and all of it";
        return;
    }
    ASSERT_EQ(clips.size(), coverCase.belowClips.size()) << "drawn once in each part that shows";
    for (std::size_t piece = 0; piece < clips.size(); ++piece) {
        ASSERT_TRUE(clips[piece]);
        EXPECT_NEAR(clips[piece]->x, coverCase.belowClips[piece].x, 1e-9) << "piece " << piece;
        EXPECT_NEAR(clips[piece]->y, coverCase.belowClips[piece].y, 1e-9) << "piece " << piece;
        EXPECT_NEAR(clips[piece]->width, coverCase.belowClips[piece].width, 1e-9) << "piece " << piece;
        EXPECT_NEAR(clips[piece]->height, coverCase.belowClips[piece].height, 1e-9) << "piece " << piece;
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
                  true,
                  {{0, 384, 1024, 384}}},
        CoverCase{"a photograph down the right side",
                  [](Group& screen) {
                      pictureAt(screen, "images/photo.jpg", 924, 384, {200, 768});
                  },
                  true,
                  {{0, 0, 824, 768}}},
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
                  true,
                  {{0, 384, 1024, 384}}},
        CoverCase{"a picture opaque but for a window",
                  [](Group& screen) { pictureAt(screen, "images/window.png", 512, 384); },
                  true,
                  {{256, 192, 512, 384}}},
        // What lies above the picture shows too, drawn on its own.
        CoverCase{"a picture opaque but for a window, short of the top",
                  [](Group& screen) {
                      pictureAt(screen, "images/window.png", 512, 434, {1024, 668});
                  },
                  true,
                  {{256, 267, 512, 334}, {0, 0, 1024, 100}}},
        // Moved left and down, the cover leaves the top band and the right side below it.
        CoverCase{"a picture that sees through in two parts, moved",
                  [](Group& screen) { pictureAt(screen, "images/two_holes.png", 412, 484); },
                  true,
                  {{0, 100, 156, 668}, {668, 484, 256, 284}, {0, 0, 1024, 100}, {924, 100, 100, 668}}},
        // Each part costs a draw: past a few the box around them all is drawn, once.
        CoverCase{"a picture that sees through in thirty slits",
                  [](Group& screen) { pictureAt(screen, "images/sieve.png", 512, 384); },
                  true,
                  {{1024 * 0.25 / 30, 0, 1024 * 29.75 / 30 - 1024 * 0.25 / 30, 768}}},
        CoverCase{"a picture with a window, fading",
                  [](Group& screen) { pictureAt(screen, "images/window.png", 512, 384).alpha = 0.5; }, true},
        // The right one leaves the left part, which the upper-left one then spans across.
        CoverCase{"two photographs that cover together what neither covers alone",
                  [](Group& screen) {
                      pictureAt(screen, "images/photo_right.jpg", 762, 384, {524, 768});
                      pictureAt(screen, "images/photo_corner.jpg", 300, 200, {600, 400});
                  },
                  true,
                  {{0, 400, 500, 368}}}));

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
