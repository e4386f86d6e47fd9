// What the game knows of the machine it runs on: the store flags, the screen's shape, and the
// visible part of the 1024 by 768 content area, all as plain functions of the build and the screen.
#pragma once

#include <string>

#include "game/build.hpp"

namespace velmoria::game {

inline constexpr double contentWidth = 1024;
inline constexpr double contentHeight = 768;

// The visible part of the content area in content units. The content is scaled evenly to fill the
// screen and the overflow is cropped equally on both sides, so the centre never moves.
struct Geometry {
    double centerX = contentWidth / 2;
    double centerY = contentHeight / 2;
    double screenLeft = 0;
    double screenRight = contentWidth;
    double screenTop = 0;
    double screenBottom = contentHeight;
    double screenWidth = contentWidth;
    // The visible height at start-up; a later resize leaves it, and everything laid out by it, alone.
    double screenHeight = contentHeight;

    // The geometry of a fresh start on a screen of that many pixels (landscape).
    static Geometry forScreen(double pixelWidth, double pixelHeight);
    // The edges after the window changed size; screenHeight keeps its start-up value.
    void resize(double pixelWidth, double pixelHeight);
    // Visible height now, which unlike screenHeight follows resizes.
    double visibleHeight() const { return screenBottom - screenTop; }
};

// What the platform reports about the device at start-up.
struct DeviceReport {
    std::string model;
    bool simulator = false;
    // The device screen in pixels, as the platform gives them.
    double pixelWidth = 1024;
    double pixelHeight = 768;
};

// Computed once at start-up and never again: a resize does not change a flag.
struct Device {
    bool isApple = false;
    bool is_iPad = false;
    bool isWindows = false;
    bool isAndroid = false;
    bool isGoogle = false;
    bool isAmazon = false;
    bool isNook = false;
    bool isSimulator = false;
    bool isTall = false;
    // A screen wider than about 1.8 to 1; scenes move and shrink their buttons on it.
    bool isWide = false;

    static Device from(const Build& build, const DeviceReport& report, const Geometry& geometry);
};

}  // namespace velmoria::game
