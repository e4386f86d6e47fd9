// The rules of the mountain's stone sculptures: the overlook's three coupled rings, turned by
// dragging until all stand upright, and the two trail sculptures whose dials turn an eighth at a
// tap. The puzzle screens, the trails' miniatures and the overlook's view all draw from these.
#pragma once

#include <array>
#include <optional>
#include <span>

namespace velmoria::game {

// Three concentric rings, 1 the innermost. Turning ring 1 turns ring 3 three times as far the same
// way; turning ring 3 turns ring 2 three times as far the other way; ring 2 turns alone. A ring
// turned by another passes nothing on.
class RingSculpture {
public:
    static constexpr int ringCount = 3;
    static constexpr std::array<double, ringCount> defaultAngles{40, 100, 240};
    // How far from upright, either way, each ring may stand for the rings to fall away.
    static constexpr double tolerance = 3;

    // From the saved angles; missing ones take their default.
    static RingSculpture fromSaved(std::span<const double> saved);

    double angle(int ring) const { return angles_.at(static_cast<std::size_t>(ring - 1)); }
    const std::array<double, ringCount>& angles() const { return angles_; }

    // The finger swept `degrees` (clockwise positive) about the centre on `ring`'s band.
    void turn(int ring, double degrees);
    // The finger lifted: every angle brought within one turn (360 itself stays 360).
    void release();
    // All three upright within the tolerance, 357 to 360 or 0 to 3.
    bool isSolved() const;
    // Solved: the rings' angles set to 0, as they are saved.
    void settle() { angles_ = {0, 0, 0}; }

    // An angle outside 0 to 360 becomes its remainder within one turn; 0 to 360 stays as it is.
    static double withinTurn(double degrees);

private:
    std::array<double, ringCount> angles_ = defaultAngles;
};

// One trail sculpture: two concentric dials, each standing at one of eight eighths of a turn.
class TrailSculpture {
public:
    static constexpr int step = 45;
    struct Angles {
        int dial1;
        int dial2;
        bool operator==(const Angles&) const = default;
    };
    // The telescope shows the player these.
    static constexpr Angles trail1Solution{90, 225};
    static constexpr Angles trail2Solution{180, 90};

    static TrailSculpture fromSaved(std::span<const int> saved);

    int angle(int dial) const { return dial == 1 ? angles_.dial1 : angles_.dial2; }
    Angles angles() const { return angles_; }

    // Where a tap turns the dial: its angle plus an eighth (up to 360, which lands as 0). None when
    // the saved angle is not one of the eight (a damaged save), so that dial stays still.
    std::optional<int> tapTarget(int dial) const;
    // The turn to the target has ended: 360 becomes 0.
    void turned(int dial, int target);

    bool shows(Angles solution) const { return angles_ == solution; }

    static bool isEighth(int degrees) { return degrees >= 0 && degrees < 360 && degrees % step == 0; }

private:
    Angles angles_{0, 0};
};

}  // namespace velmoria::game
