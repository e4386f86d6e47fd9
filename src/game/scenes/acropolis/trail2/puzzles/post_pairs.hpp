// The rules of the post in courtyard 2: sixteen tiles carrying eight faces, two of each, found a pair
// at a time. Which pairs are found is saved; the post puzzle and the courtyard's miniature of the post
// both draw from this.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "game/forms/pieces.hpp"

namespace velmoria::game {

struct PostTiles {
    static constexpr int tileCount = 16;
    static constexpr int faceCount = 8;
    static constexpr int columns = 4;
    // The face on each tile, row by row from the top left.
    static constexpr std::array<int, tileCount> faces{1, 2, 3, 4,  //
                                                      2, 5, 6, 7,  //
                                                      4, 1, 6, 8,  //
                                                      8, 7, 5, 3};

    static constexpr engine::Point centre(int tile) {
        const int row = (tile - 1) / columns;
        const int column = (tile - 1) % columns;
        return {362.0 + 100.0 * column, 234.0 + 100.0 * row};
    }
    static int faceOn(int tile) { return faces.at(static_cast<std::size_t>(tile - 1)); }

    // One entry a face, 1 once its pair has been found. A save with fewer entries counts the missing
    // faces as not found.
    static bool isFound(std::span<const int> saved, int face) {
        const auto at = static_cast<std::size_t>(face - 1);
        return at < saved.size() && saved[at] == 1;
    }
    static bool allFound(std::span<const int> saved) {
        for (int face = 1; face <= faceCount; ++face)
            if (!isFound(saved, face))
                return false;
        return true;
    }

    // The game of pairs as the saved state leaves it: the found pairs face up, nothing else.
    static MemoryPairs fromSaved(std::span<const int> saved) {
        MemoryPairs pairs(std::vector<int>(faces.begin(), faces.end()));
        // A pair at a time, so that two found faces are never taken for a pair that differs.
        for (int face = 1; face <= faceCount; ++face)
            if (isFound(saved, face))
                for (int tile = 1; tile <= tileCount; ++tile)
                    if (faceOn(tile) == face)
                        pairs.turn(static_cast<std::size_t>(tile - 1));
        return pairs;
    }
};

}  // namespace velmoria::game
