// The device flags and the visible edges of the content area.
#include "game/lib/device.hpp"

#include <algorithm>

namespace velmoria::game {

// Turns a pixel size into visible edges in content units, and a build with a platform report into
// device flags. A fresh geometry goes through resize() first and then fixes its visible height in
// screenHeight. Device::from() reads that value, so the geometry has to exist before the device.
Geometry Geometry::forScreen(double pixelWidth, double pixelHeight) {
    Geometry geometry;
    geometry.resize(pixelWidth, pixelHeight);
    geometry.screenHeight = geometry.visibleHeight();
    return geometry;
}

void Geometry::resize(double pixelWidth, double pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return;  // a minimised window has no shape worth laying out for
    // The larger ratio wins, so the content covers the screen: 1920 by 1080 gives max(1.875,
    // 1.406), hence 1024 by 576 visible units, with screenTop at 96 and screenBottom at 672.
    const double factor = std::max(pixelWidth / contentWidth, pixelHeight / contentHeight);
    const double visibleWidth = pixelWidth / factor;
    const double visibleHeight = pixelHeight / factor;
    screenLeft = centerX - visibleWidth / 2;
    screenRight = centerX + visibleWidth / 2;
    screenTop = centerY - visibleHeight / 2;
    screenBottom = centerY + visibleHeight / 2;
    screenWidth = visibleWidth;
}

Device Device::from(const Build& build, const DeviceReport& report, const Geometry& geometry) {
    Device device;
    device.isApple = build.store == Store::apple;
    device.is_iPad = device.isApple && report.model.starts_with("iPad");
    device.isWindows = build.store == Store::windows;
    // The remainder after two stores, so it is true together with isGoogle, isAmazon or isNook.
    device.isAndroid = !device.isApple && !device.isWindows;
    device.isGoogle = build.store == Store::google;
    device.isAmazon = build.store == Store::amazon;
    device.isNook = build.store == Store::nook;
    device.isSimulator = report.simulator;
    // Portrait terms: the long side over the short side.
    const double longSide = std::max(report.pixelWidth, report.pixelHeight);
    const double shortSide = std::min(report.pixelWidth, report.pixelHeight);
    // The zero test guards the division; 1920 by 1080 gives 1.78 and counts as tall, 1024 by 768
    // gives 1.33 and does not.
    device.isTall = shortSide > 0 && longSide / shortSide > 1.5;
    device.isWide = geometry.screenHeight <= 570;
    return device;
}

}  // namespace velmoria::game
