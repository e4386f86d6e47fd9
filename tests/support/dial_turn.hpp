// A finger that turns a dial: it goes down at a point on a circle about the dial's centre and
// sweeps round it by small steps, the way a player turns the island's and the lab's dials.
#pragma once

#include <cmath>
#include <numbers>

#include "support/player.hpp"

namespace velmoria::testing {

// The point at `degrees` (clockwise from the right, as on screen) and `radius` from the centre.
inline engine::Point onCircle(engine::Point centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// How the finger leaves the screen at the end of the sweep.
enum class Lift { ended, cancelled, heldDown };
// Whether the sweep starts with the finger going down, or goes on from one held down.
enum class Finger { goesDown, alreadyDown };

// Puts a finger down at `fromDegrees`, sweeps `sweptDegrees` (clockwise positive) in steps of at
// most 10 degrees, then lifts it (or not). Returns the touch, for a test that keeps the finger down.
inline engine::TouchId turnDial(Player& player, engine::Point centre, double radius, double fromDegrees,
                                double sweptDegrees, Lift lift = Lift::ended, engine::TouchId touch = 0,
                                Finger finger = Finger::goesDown) {
    static engine::TouchId nextTouch = 1000;
    if (touch == 0)
        touch = nextTouch++;
    if (finger == Finger::goesDown)
        player.engine().touch({touch, engine::TouchPhase::began, onCircle(centre, radius, fromDegrees)});
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweptDegrees) / 10)));
    for (int step = 1; step <= steps; ++step) {
        const double at = fromDegrees + sweptDegrees * step / steps;
        player.engine().touch({touch, engine::TouchPhase::moved, onCircle(centre, radius, at)});
        player.wait(engine::Milliseconds(16));
    }
    const engine::Point last = onCircle(centre, radius, fromDegrees + sweptDegrees);
    if (lift == Lift::ended)
        player.engine().touch({touch, engine::TouchPhase::ended, last});
    else if (lift == Lift::cancelled)
        player.engine().touch({touch, engine::TouchPhase::cancelled, last});
    return touch;
}

}  // namespace velmoria::testing
