// Turning a dial by dragging.
#include "game/forms/dial_drag.hpp"

#include <cmath>
#include <numbers>

namespace velmoria::game {

double DialDrag::angleOf(engine::Point centre, engine::Point touch) {
    return std::atan2(touch.y - centre.y, touch.x - centre.x) * 180 / std::numbers::pi;
}

double DialDrag::normalized(double degrees) {
    const double within = std::fmod(degrees, 360.0);
    return within < 0 ? within + 360 : within;
}

double DialDrag::distance(double from, double to) {
    const double apart = normalized(to - from);
    return apart > 180 ? 360 - apart : apart;
}

double DialDrag::moveTo(engine::Point touch) {
    // A finger on the centre has no direction: the dial stays.
    if (touch.x == centre_.x && touch.y == centre_.y)
        return rotation_;
    const double angle = angleOf(centre_, touch);
    double step = normalized(angle - lastAngle_);
    if (step > 180)
        step -= 360;
    rotation_ += step;
    lastAngle_ = angle;
    return rotation_;
}

}  // namespace velmoria::game
