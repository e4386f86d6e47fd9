// The office bookcase's rules.
#include "game/scenes/house/puzzles/bookcase.hpp"

namespace velmoria::game {

// Rebuilds the books from a save, then flips them one by one until the pattern is set.
BookcasePuzzle BookcasePuzzle::fromSaved(std::span<const int> saved) {
    BookcasePuzzle puzzle;
    for (std::size_t book = 0; book < puzzle.books_.size() && book < saved.size(); ++book)
        puzzle.books_[book] = saved[book] == 1 ? 1 : 0;
    return puzzle;
}

BookcasePuzzle::Move BookcasePuzzle::toggle(int book) {
    if (isSolved())
        return Move::refused;
    // Books count from 1, so at throws for 0 or 9.
    auto& value = books_.at(index(book));
    value = 1 - value;
    return Move::made;
}

}  // namespace velmoria::game
