// The rules of the post in courtyard 2: sixteen tiles carrying eight faces, two of each, found a pair
// at a time. Which pairs are found is saved; the post puzzle and the courtyard's miniature of the post
// both draw from this.
#pragma once

#include <array>
#include <span>

#include "engine/geometry.hpp"
#include "game/forms/memory_pairs.hpp"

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

    static PairsBoard board() {
        return {faces, columns, {362, 234}, 100, "images/puzzles/acr_courtyard_2_post/"};
    }
    static engine::Point centre(int tile) { return board().centre(tile); }
    static int faceOn(int tile) { return board().faceOn(tile); }
    static bool isFound(std::span<const int> saved, int face) { return PairsBoard::isFound(saved, face); }
    static bool allFound(std::span<const int> saved) { return board().allFound(saved); }
    static MemoryPairs fromSaved(std::span<const int> saved) { return board().fromSaved(saved); }
};

}  // namespace velmoria::game
