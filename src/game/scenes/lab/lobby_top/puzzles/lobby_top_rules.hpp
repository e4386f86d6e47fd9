// The lobby top's two puzzles as rules: the floor's four sliders, each stopping at one of five
// detents, and the wall's hand, which lights a lamp when it is left pointing at it.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace velmoria::game {

class FloorSliders {
public:
    static constexpr int sliderCount = 4;
    // The five detents from the top, as heights on the puzzle screen.
    static constexpr std::array<double, 5> detents{244, 314, 384, 453, 523};
    // The sliders' x on the puzzle screen, 1 to 4 from the left.
    static constexpr std::array<double, sliderCount> across{257, 427, 597, 767};
    // The tablet's answer: the fourth, second, fourth and fifth detents.
    static constexpr std::array<double, sliderCount> answer{453, 314, 453, 523};

    // The detent a finger at this height pulls the handle to; none outside the slots' reach.
    // The bands meet without gaps, so a finger between two whole units still picks one.
    static std::optional<double> detentFor(double fingerY);
    static bool isSolved(std::span<const double> heights);
};

class StarLamps {
public:
    static constexpr int lampCount = 4;
    // The lamp (2 to 4) whose window holds the hand's angle, in degrees within one turn. Lamp 1
    // lights with the star itself.
    static std::optional<int> lampAt(double angle);
};

}  // namespace velmoria::game
