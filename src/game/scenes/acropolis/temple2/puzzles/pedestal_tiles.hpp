// The rules of the stone tiles on temple 2's pedestal: seven round tiles, six on a ring and one in
// the middle, swapped two at a time until each lies on its own place. The screen draws from this.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/tables/fields.hpp"

namespace velmoria::game {

class PedestalTiles {
public:
    static constexpr int tileCount = 7;
    // Place n is where tile n belongs: 1 to 6 clockwise round the ring from the top, 7 the middle.
    static constexpr std::array<Point, tileCount> places{Point{512, 224}, Point{652, 304}, Point{652, 464},
                                                         Point{512, 544}, Point{372, 464}, Point{372, 304},
                                                         Point{512, 384}};
    // Where the tiles lie in a new game: one cycle through all seven, so six swaps are the fewest.
    static constexpr std::array<Point, tileCount> defaultCentres{
        Point{512, 384}, Point{512, 224}, Point{512, 544}, Point{652, 304},
        Point{652, 464}, Point{372, 464}, Point{372, 304}};

    // From the saved centres. A save that is short, names a point off the seven places or puts two
    // tiles on one place is not a layout any swap can solve: the tiles start again from the default.
    static PedestalTiles fromSaved(std::span<const Point> saved);

    Point centre(int tile) const { return centres_.at(index(tile)); }
    const std::array<Point, tileCount>& centres() const { return centres_; }
    // The tile lying on a point, if any.
    std::optional<int> tileAt(Point point) const;
    // The two tiles change places.
    void swap(int first, int second);
    bool isHome(int tile) const { return centre(tile) == places.at(index(tile)); }
    bool isSolved() const;

private:
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    std::array<Point, tileCount> centres_ = defaultCentres;
};

}  // namespace velmoria::game
