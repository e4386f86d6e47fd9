// The rules of the six stone discs round temple 1's medallion wall: each tap turns one disc a quarter
// round, and the way on opens once all six stand as the island's corkboard draws them. The six disc
// screens and the room's sockets draw from this.
#pragma once

#include <array>
#include <span>

namespace velmoria::game {

class TempleDiscs {
public:
    static constexpr int discCount = 6;
    static constexpr int quarterTurn = 90;
    // Discs 1 to 6 in turn: the angles the corkboard shows them at.
    static constexpr std::array<int, discCount> targetAngles{90, 0, 270, 0, 180, 90};

    // From the saved angles, each brought to the nearest quarter turn from 0 to 270, so a damaged save
    // never leaves a disc that no tap can bring round; missing ones stand at 0.
    static TempleDiscs fromSaved(std::span<const int> saved);

    int angle(int disc) const { return angles_.at(index(disc)); }
    const std::array<int, discCount>& angles() const { return angles_; }
    // A quarter turn clockwise; 270 turns on to 0.
    void turn(int disc);
    bool standsRight(int disc) const { return angle(disc) == targetAngles.at(index(disc)); }
    bool isSolved() const { return angles_ == targetAngles; }

private:
    static std::size_t index(int disc) { return static_cast<std::size_t>(disc - 1); }
    std::array<int, discCount> angles_{};
};

}  // namespace velmoria::game
