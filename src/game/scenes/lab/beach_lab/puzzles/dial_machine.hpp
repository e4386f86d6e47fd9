// The rules of the beach lab right's machine: a dial with twelve marks like a clock face. Letting the
// dial go at a mark enters that mark's number; the machine keeps the last five, and opens when they
// read the sequence on the beach lab centre's wall.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

namespace velmoria::game {

struct DialMachine {
    static constexpr std::size_t sequenceLength = 5;
    static constexpr std::array<int, sequenceLength> answer{3, 6, 10, 7, 12};
    // How far either side of a mark the dial still counts as standing at it, in degrees.
    static constexpr double window = 6;

    // The number of the mark the dial stands at (clockwise from the top, 12 at the top), or none
    // between marks. The angle is taken as it stands: beyond a turn either way it is at no mark.
    static std::optional<int> numberAt(double rotation) {
        const double nearest = std::round(rotation / 30);
        if (nearest < 0 || nearest > 12 || std::abs(rotation - nearest * 30) > window)
            return std::nullopt;
        const int mark = static_cast<int>(nearest);
        return mark == 0 ? 12 : mark;
    }

    // The oldest number gives way once five are held.
    static void enter(std::vector<int>& sequence, int number) {
        while (sequence.size() >= sequenceLength) sequence.erase(sequence.begin());
        sequence.push_back(number);
    }

    static bool opens(std::span<const int> sequence) {
        return sequence.size() == sequenceLength &&
               std::equal(answer.begin(), answer.end(), sequence.begin());
    }
};

}  // namespace velmoria::game
