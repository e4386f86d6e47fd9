// The number-wheel lock's rules.
#include "game/scenes/acropolis/ledges/puzzles/number_wheels.hpp"

#include <algorithm>

namespace velmoria::game {

NumberWheels NumberWheels::fromSaved(const std::vector<int>& saved) {
    NumberWheels wheels;
    const auto count = std::min(saved.size(), wheels.digits_.size());
    // A save of {12, -1, 5} gives 9, 0, 5 and the fourth wheel keeps its 0; numbers past the
    // fourth are ignored.
    for (std::size_t index = 0; index < count; ++index)
        wheels.digits_[index] = std::clamp(saved[index], 0, highest);
    return wheels;
}

bool NumberWheels::canTurn(int wheel, WheelTurn way) const {
    return way == WheelTurn::up ? digit(wheel) < highest : digit(wheel) > 0;
}

int NumberWheels::turn(int wheel, WheelTurn way) {
    // Wheel 4 is slot 3; a number outside 1 to 4 makes at() throw before any digit changes.
    auto& shown = digits_.at(static_cast<std::size_t>(wheel - 1));
    if (canTurn(wheel, way))
        shown += way == WheelTurn::up ? 1 : -1;
    return shown;
}

}  // namespace velmoria::game
