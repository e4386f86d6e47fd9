// Turning a dial by dragging a finger around its centre, as the island's and the lab's dial puzzles
// do: the dial turns by the angle the finger sweeps, also across a full turn and more.
#pragma once

#include "engine/geometry.hpp"

namespace velmoria::game {

class DialDrag {
public:
    // The touch began at `touch` on a dial standing at `rotation` (degrees, clockwise).
    DialDrag(engine::Point centre, engine::Point touch, double rotation)
        : centre_(centre), lastAngle_(angleOf(centre, touch)), rotation_(rotation) {}

    // The finger has moved on: the dial's rotation now. Each step adds the shorter way round from
    // the last angle, so a finger that crosses the left of the centre does not make the dial jump.
    double moveTo(engine::Point touch);
    double rotation() const { return rotation_; }

    // The direction of the point from the centre in degrees, clockwise from the right.
    static double angleOf(engine::Point centre, engine::Point touch);
    // Brought into 0 (included) to 360 (excluded), as puzzle states are saved.
    static double normalized(double degrees);
    // The smaller of the two distances round the circle, 0 to 180.
    static double distance(double from, double to);

private:
    engine::Point centre_;
    double lastAngle_;
    double rotation_;
};

}  // namespace velmoria::game
