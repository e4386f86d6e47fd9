// The shed door's rules: sixteen tiles in four rows, each tap turning one to its next face (blank,
// left, right, blank again) until the door shows the stone tablet's pattern. The door close-up and
// the dock's miniature both draw from this.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.hpp"

namespace velmoria::game {

enum class TileFace { blank, left, right };

class ShedTilePuzzle {
public:
    static constexpr int tileCount = 16;
    static constexpr int columns = 4;
    // The tablet's pattern, row by row from the top left: -L-- / LRLR / RL-L / LRLR.
    static constexpr std::array<TileFace, tileCount> answer{
        TileFace::blank, TileFace::left,  TileFace::blank, TileFace::blank,  //
        TileFace::left,  TileFace::right, TileFace::left,  TileFace::right,  //
        TileFace::right, TileFace::left,  TileFace::blank, TileFace::left,   //
        TileFace::left,  TileFace::right, TileFace::left,  TileFace::right};

    // Where tile n (1 to 16) stands on the door close-up, row by row from the top left.
    static constexpr engine::Point centre(int tile) {
        const int row = (tile - 1) / columns;
        const int column = (tile - 1) % columns;
        return {362.0 + 100.0 * column, 234.0 + 100.0 * row};
    }

    // From the saved faces ("blank", "left", "right"); anything else, or a tile the save lacks,
    // reads as blank, so a damaged save still leaves a door that taps can solve.
    static ShedTilePuzzle fromSaved(std::span<const std::string> saved);
    // The faces as they are saved.
    std::vector<std::string> saved() const;
    static std::string_view nameOf(TileFace face);

    TileFace face(int tile) const { return faces_.at(index(tile)); }
    // The tile's next face: blank, left, right, then blank again.
    TileFace turn(int tile);
    bool isSolved() const { return faces_ == answer; }

private:
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile - 1); }
    std::array<TileFace, tileCount> faces_{};
};

}  // namespace velmoria::game
