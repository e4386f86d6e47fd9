// How the world map moves under the player's hand: where its layer may go at a scale, the scale's
// steps and the zoom buttons' look, telling a tap from a drag, the wheel, and which travel room a tap
// lands on. Plain values: the map screen applies them to its layer.
#pragma once

#include <optional>

#include "engine/geometry.hpp"
#include "game/lib/device.hpp"
#include "game/scenes/map/chart.hpp"

namespace velmoria::game {

// A point of the 1024 by 768 content area.
using ContentPoint = engine::Point;
inline constexpr ContentPoint contentCentre{contentWidth / 2, contentHeight / 2};

// Where the map layer lies: map point (0, 0) at content point (x, y), drawn at `scale`.
struct MapPlacement {
    double x = 0;
    double y = 0;
    double scale = 1;

    ContentPoint toContent(MapPoint point) const { return {x + point.x * scale, y + point.y * scale}; }
    MapPoint toMap(ContentPoint point) const { return {(point.x - x) / scale, (point.y - y) / scale}; }
};

// The layer may leave at most one fog tile of empty border beyond each edge of the chart: against the
// content's left and right edges, and against the visible top and the line as far above the bottom.
struct PanLimits {
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;

    static PanLimits of(double scale, double screenTop);
    double holdX(double x) const;
    double holdY(double y) const;
};

// The layer placed so that the map point lies at the centre of the screen, as near as the limits let it.
MapPlacement centredOn(MapPoint point, double scale, const PanLimits& limits);

// The zoom buttons step the scale by tenths between these.
inline constexpr double smallestMapScale = 0.2;
inline constexpr double largestMapScale = 1.0;
inline constexpr double defaultMapScale = 0.6;

enum class Zoom { in, out };

// The scale one step away, a whole number of tenths; nothing when the step would pass a bound.
std::optional<double> zoomedScale(double scale, Zoom zoom);

// A zoom button is dimmed at the bound it leads to; both stay touchable.
struct ZoomButtonLook {
    double zoomInAlpha = 0.8;
    double zoomOutAlpha = 0.8;
};
ZoomButtonLook zoomButtonLook(double scale);

// A touch that ends no more than 5 units from its start in x and in y is a tap, not a drag.
bool isTap(ContentPoint start, ContentPoint end);

// The wheel moves the map this many times the scroll amount: a notch of 40 units becomes 120, most of
// a room at the default scale, where 40 would take a dozen notches to cross the screen.
inline constexpr double wheelPanFactor = 3;

// The travel room a tap lands on, tested in table order, with the reach worked in content units at the
// layer's placement: none when it lands elsewhere or on a room not yet visited.
template <class Visited>
const TravelRoom* travelRoomAt(ContentPoint tap, const MapPlacement& layer, const Visited& isVisited);

bool isWithinTravelReach(const MapRoom& room, ContentPoint tap, const MapPlacement& layer);

// Half the size of a travel room's reach around its tile's centre, in map units: inside the tile, so no
// two rooms' reaches meet.
inline constexpr double travelReachX = 110;
inline constexpr double travelReachY = 84;

template <class Visited>
const TravelRoom* travelRoomAt(ContentPoint tap, const MapPlacement& layer, const Visited& isVisited) {
    for (const TravelRoom& travel : travelRooms())
        if (isWithinTravelReach(travel.room(), tap, layer) && isVisited(travel.key))
            return &travel;
    return nullptr;
}

}  // namespace velmoria::game
