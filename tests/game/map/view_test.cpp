// The world map's pan limits, zoom steps and taps.
#include "game/scenes/map/view.hpp"

#include <gtest/gtest.h>

namespace velmoria::game {
namespace {

TEST(MapView, PanLimitsLeaveOneTileOfBorderAtMost) {
    const PanLimits small = PanLimits::of(0.2, 0);
    EXPECT_NEAR(small.minX, -70.4, 1e-9);
    EXPECT_NEAR(small.maxX, 57.6, 1e-9);
    const PanLimits full = PanLimits::of(1.0, 96);
    EXPECT_DOUBLE_EQ(full.minX, 1024 - (5184 + 288));
    EXPECT_DOUBLE_EQ(full.maxX, 288);
    EXPECT_DOUBLE_EQ(full.minY, 768 - (4284 + 238) - 96);
    EXPECT_DOUBLE_EQ(full.maxY, 96 + 238);
    EXPECT_DOUBLE_EQ(full.holdX(400), 288);
    EXPECT_DOUBLE_EQ(full.holdX(-9000), full.minX);
    EXPECT_DOUBLE_EQ(full.holdY(0), 0);
}

TEST(MapView, CentringHoldsTheLayerWithinTheLimits) {
    const PanLimits limits = PanLimits::of(0.6, 0);
    const MapPlacement lab = centredOn(tileCentre(157), 0.6, limits);
    EXPECT_EQ(lab.toContent(tileCentre(157)), contentCentre);
    // The study lies one tile in from the left edge: held there, it shows left of the centre.
    const MapPlacement study = centredOn(tileCentre(272), 0.6, limits);
    EXPECT_DOUBLE_EQ(study.x, limits.maxX);
    EXPECT_DOUBLE_EQ(study.toContent(tileCentre(272)).y, contentCentre.y);
    // The top-left corner cannot come to the centre: the view goes as far towards it as it may.
    const MapPlacement corner = centredOn({0, 0}, 0.6, limits);
    EXPECT_DOUBLE_EQ(corner.x, limits.maxX);
    EXPECT_DOUBLE_EQ(corner.y, limits.maxY);
}

TEST(MapView, ZoomStepsByTenthsAndStopsAtTheBounds) {
    double scale = defaultMapScale;
    std::vector<double> outward;
    while (auto next = zoomedScale(scale, Zoom::out)) outward.push_back(scale = *next);
    EXPECT_EQ(outward, (std::vector<double>{0.5, 0.4, 0.3, 0.2}));
    scale = defaultMapScale;
    std::vector<double> inward;
    while (auto next = zoomedScale(scale, Zoom::in)) inward.push_back(scale = *next);
    EXPECT_EQ(inward, (std::vector<double>{0.7, 0.8, 0.9, 1.0}));
    // A scale saved off the tenths comes back onto them.
    EXPECT_EQ(zoomedScale(0.64, Zoom::in), 0.7);
}

TEST(MapView, ZoomButtonsDimAtTheirBound) {
    struct Case {
        double scale, zoomIn, zoomOut;
    };
    for (const Case& c : {Case{0.2, 0.8, 0.3}, Case{0.3, 0.8, 0.8}, Case{0.6, 0.8, 0.8}, Case{0.9, 0.8, 0.8},
                          Case{1.0, 0.3, 0.8}}) {
        EXPECT_EQ(zoomButtonLook(c.scale).zoomInAlpha, c.zoomIn) << c.scale;
        EXPECT_EQ(zoomButtonLook(c.scale).zoomOutAlpha, c.zoomOut) << c.scale;
    }
}

TEST(MapView, FiveUnitsIsStillATapAndSixIsADrag) {
    const ContentPoint start{300, 300};
    EXPECT_TRUE(isTap(start, {305, 305}));
    EXPECT_TRUE(isTap(start, {295, 295}));
    EXPECT_FALSE(isTap(start, {306, 300}));
    EXPECT_FALSE(isTap(start, {300, 294}));
}

}  // namespace
}  // namespace velmoria::game
