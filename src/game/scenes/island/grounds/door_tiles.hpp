// The side door's tile panel: 25 tiles of two colours in five rows, swapped two at a time until
// they show the pattern the overlook's ring sculpture hides. The puzzle screen draws from this.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/geometry.hpp"

namespace velmoria::game {

class DoorTiles {
public:
    static constexpr int tileCount = 25;
    static constexpr int columns = 5;
    static constexpr double pitch = 84;
    using Colours = std::array<int, tileCount>;

    // The door as the inventor left it, and the pattern that opens it, row by row from the top left.
    static constexpr Colours defaultColours{0, 1, 0, 1, 1,  //
                                            0, 0, 1, 1, 0,  //
                                            1, 0, 1, 0, 0,  //
                                            1, 0, 0, 1, 0,  //
                                            0, 1, 1, 0, 1};
    static constexpr Colours pattern{1, 0, 0, 1, 0,  //
                                     0, 1, 1, 0, 0,  //
                                     1, 0, 0, 1, 1,  //
                                     0, 1, 1, 0, 1,  //
                                     0, 1, 0, 1, 0};

    // Where position p (1 to 25) stands on the puzzle screen.
    static constexpr engine::Point centre(int position) {
        const int row = (position - 1) / columns;
        const int column = (position - 1) % columns;
        return {344.0 + pitch * column, 216.0 + pitch * row};
    }

    // From the saved colours. A list that is not 25 zeros and ones holding as many of each as the
    // pattern (a damaged save) gives the door as it first was, so it can always still be opened.
    static DoorTiles fromSaved(std::span<const int> saved);

    int colour(int position) const { return colours_.at(index(position)); }
    const Colours& colours() const { return colours_; }
    std::optional<int> selected() const { return selected_; }

    // A tap on the tile at a position: the first selects it, the same again lets it go, another
    // swaps the two and lets both go.
    enum class Tap { selected, deselected, swapped };
    Tap tap(int position);

    bool isSolved() const { return colours_ == pattern; }

private:
    static std::size_t index(int position) { return static_cast<std::size_t>(position - 1); }
    Colours colours_ = defaultColours;
    std::optional<int> selected_;
};

}  // namespace velmoria::game
