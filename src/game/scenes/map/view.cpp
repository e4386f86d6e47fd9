// The world map's pan limits, zoom steps, taps and travel reach.
#include "game/scenes/map/view.hpp"

#include <algorithm>
#include <cmath>

namespace velmoria::game {

PanLimits PanLimits::of(double scale, double screenTop) {
    return {
        .minX = contentWidth - (mapWidth + tileWidth) * scale,
        .maxX = tileWidth * scale,
        .minY = contentHeight - (mapHeight + tileHeight) * scale - screenTop,
        .maxY = screenTop + tileHeight * scale,
    };
}

// Raised to the minimum first and then lowered to the maximum, so that where the chart is smaller than
// the screen and the two cross, the maximum wins.
double PanLimits::holdX(double x) const {
    return std::min(std::max(x, minX), maxX);
}
double PanLimits::holdY(double y) const {
    return std::min(std::max(y, minY), maxY);
}

MapPlacement centredOn(MapPoint point, double scale, const PanLimits& limits) {
    return {limits.holdX(contentCentre.x - point.x * scale), limits.holdY(contentCentre.y - point.y * scale),
            scale};
}

std::optional<double> zoomedScale(double scale, Zoom zoom) {
    const double step = zoom == Zoom::in ? 0.1 : -0.1;
    const double next = std::round((scale + step) * 10) / 10;
    if (zoom == Zoom::out && next < smallestMapScale - 0.01)
        return std::nullopt;
    if (zoom == Zoom::in && next > largestMapScale)
        return std::nullopt;
    return next;
}

ZoomButtonLook zoomButtonLook(double scale) {
    constexpr double possible = 0.8;
    constexpr double dimmed = 0.3;
    return {.zoomInAlpha = scale > 0.9 ? dimmed : possible, .zoomOutAlpha = scale < 0.3 ? dimmed : possible};
}

bool isTap(ContentPoint start, ContentPoint end) {
    return std::abs(end.x - start.x) <= 5 && std::abs(end.y - start.y) <= 5;
}

bool isWithinTravelReach(const MapRoom& room, ContentPoint tap, const MapPlacement& layer) {
    const MapPoint centre = tileCentre(room.roomTile);
    const double s = layer.scale;
    return layer.x + (centre.x - travelReachX) * s <= tap.x &&
           tap.x <= layer.x + (centre.x + travelReachX) * s &&
           layer.y + (centre.y - travelReachY) * s <= tap.y &&
           tap.y <= layer.y + (centre.y + travelReachY) * s;
}

}  // namespace velmoria::game
