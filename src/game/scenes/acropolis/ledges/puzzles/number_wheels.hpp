// The rules of the number-wheel lock on ledge 2's first cave door: four wheels, each showing a
// digit from 0 to 9, turned one digit at a time by the buttons above and below its window. They do
// not wrap round. The carvings beside the door count out the code, wheel by wheel.
#pragma once

#include <array>
#include <vector>

namespace velmoria::game {

// Up shows the next digit, down the one before.
enum class WheelTurn { up, down };

class NumberWheels {
public:
    static constexpr int wheelCount = 4;
    static constexpr int highest = 9;
    static constexpr std::array<int, wheelCount> code{2, 4, 7, 8};

    // The strip of digits stands with its centre here when the window shows the digit: each digit
    // lies 86 units above the one before it.
    static constexpr double stripY(int digit) { return 756 - 86.0 * digit; }

    // From the saved digits, wheel 1 first; a digit off the wheel reads as the nearest end, and a
    // save of another length reads its wheels as far as they go (the rest at 0).
    static NumberWheels fromSaved(const std::vector<int>& saved);
    std::vector<int> saved() const { return {digits_.begin(), digits_.end()}; }

    // Wheels are numbered 1 to 4, from left to right.
    int digit(int wheel) const { return digits_.at(static_cast<std::size_t>(wheel - 1)); }
    // Whether the wheel can still go that way: not up from 9, not down from 0.
    bool canTurn(int wheel, WheelTurn way) const;
    // The wheel's digit after the turn; a turn past either end leaves it as it is.
    int turn(int wheel, WheelTurn way);
    bool isSolved() const { return digits_ == code; }

private:
    std::array<int, wheelCount> digits_{};
};

}  // namespace velmoria::game
