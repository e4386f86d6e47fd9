// The lighthouse's turned dials: the three-dial wall of the middle floor, brought upright, and the
// two lamp carvings of the lamp room, each locking at a right angle, the bottom one first.
#pragma once

#include <vector>

namespace velmoria::game {

// A wall dial counts as upright within 10 degrees either side of the top, the bounds excluded.
constexpr bool isUpright(double angle) {
    return angle > 350 || angle < 10;
}

constexpr bool allUpright(const std::vector<double>& angles) {
    for (double angle : angles)
        if (!isUpright(angle))
            return false;
    return !angles.empty();
}

// A carving locks within 3 degrees of any right angle, the bounds included.
constexpr bool isAtRightAngle(double angle) {
    return (angle >= 357 && angle <= 360) || (angle >= 0 && angle <= 3) || (angle >= 87 && angle <= 93) ||
           (angle >= 177 && angle <= 183) || (angle >= 267 && angle <= 273);
}

}  // namespace velmoria::game
