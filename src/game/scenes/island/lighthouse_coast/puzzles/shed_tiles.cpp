// The shed door's rules.
#include "game/scenes/island/lighthouse_coast/puzzles/shed_tiles.hpp"

namespace velmoria::game {

// Turns the door's sixteen faces into saved words and back, and steps a tile through its faces.
// Reading and writing both go through nameOf, so the two stay in step; ShedPuzzle loads, turns and
// saves again for each move.
ShedTilePuzzle ShedTilePuzzle::fromSaved(std::span<const std::string> saved) {
    ShedTilePuzzle puzzle;
    for (std::size_t tile = 0; tile < puzzle.faces_.size() && tile < saved.size(); ++tile) {
        if (saved[tile] == nameOf(TileFace::left))
            puzzle.faces_[tile] = TileFace::left;
        else if (saved[tile] == nameOf(TileFace::right))
            puzzle.faces_[tile] = TileFace::right;
    }
    return puzzle;
}

std::vector<std::string> ShedTilePuzzle::saved() const {
    std::vector<std::string> names;
    for (TileFace face : faces_) names.emplace_back(nameOf(face));
    return names;
}

std::string_view ShedTilePuzzle::nameOf(TileFace face) {
    switch (face) {
        case TileFace::left:
            return "left";
        case TileFace::right:
            return "right";
        case TileFace::blank:
            break;
    }
    return "blank";
}

TileFace ShedTilePuzzle::turn(int tile) {
    // Tile 6 is faces_[5], and three turns bring it back to where it began. A number outside 1 to
    // 16 makes at() throw before anything changes.
    auto& face = faces_.at(index(tile));
    face = face == TileFace::blank  ? TileFace::left
           : face == TileFace::left ? TileFace::right
                                    : TileFace::blank;
    return face;
}

}  // namespace velmoria::game
