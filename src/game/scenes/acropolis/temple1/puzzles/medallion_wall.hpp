// The rules of temple 1's medallion wall: two gold medallions, one over the other, each turned in
// steps of an eighth; the button starts one and then the other in turn, and the wall gives way once
// both stand upright. The wall screen and the room's miniature draw from this.
#pragma once

#include <array>
#include <span>

namespace velmoria::game {

class MedallionWall {
public:
    static constexpr int medallionCount = 2;
    static constexpr double eighthTurn = 45;
    static constexpr double startAngle = 90;

    // From the saved angles, each brought to the nearest eighth from 0 to 315, so a damaged save never
    // leaves a medallion that cannot stop upright; missing ones at the start angle. The medallion
    // started last is 1 or 2, else 2, so that the first start spins medallion 1.
    static MedallionWall fromSaved(std::span<const double> angles, int lastStarted);

    double angle(int medallion) const { return angles_.at(index(medallion)); }
    const std::array<double, medallionCount>& angles() const { return angles_; }
    int lastStarted() const { return lastStarted_; }

    // The other medallion than the one started last begins to spin; which one.
    int start();
    // One eighth clockwise; 315 steps on to 0.
    void step(int medallion);
    // Both back at the start angle; the turn of the next start is kept.
    void reset();
    bool isSolved() const { return angles_[0] == 0 && angles_[1] == 0; }

private:
    static std::size_t index(int medallion) { return static_cast<std::size_t>(medallion - 1); }
    std::array<double, medallionCount> angles_{startAngle, startAngle};
    int lastStarted_ = 2;
};

}  // namespace velmoria::game
