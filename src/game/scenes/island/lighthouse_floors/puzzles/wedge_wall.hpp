// The wedge wall of the lighthouse's ground floor: a round stone of eight wedges, one fixed at the
// top, seven to be swapped two at a time until they run in order clockwise round the circle.
#pragma once

#include <array>
#include <vector>

namespace velmoria::game {

class WedgeWall {
public:
    static constexpr int wedgeCount = 7;  // the movable ones, numbered 1 to 7
    static constexpr int fixedWedgeAngle = 315;
    static constexpr std::array<int, wedgeCount> defaultAngles{135, 270, 180, 45, 0, 90, 225};

    WedgeWall() : angles_(defaultAngles) {}
    // The saved angles; a save that is not the seven places other than the fixed wedge's, each
    // once, cannot be solved by swaps, so it reads as the starting layout.
    static WedgeWall fromSaved(const std::vector<int>& saved);

    // Where the wedge stands: the angle its picture is turned by, clockwise.
    int angle(int wedge) const { return angles_.at(static_cast<std::size_t>(wedge - 1)); }
    // Where the wedge belongs.
    static int solvedAngle(int wedge) { return 45 * (wedge - 1); }
    // The two wedges exchange places.
    void swap(int first, int second);
    bool isSolved() const;
    std::vector<int> saved() const { return {angles_.begin(), angles_.end()}; }

private:
    std::array<int, wedgeCount> angles_;
};

}  // namespace velmoria::game
