// The office bookcase's rules: eight books, each pushed in or pulled out, and the pattern that
// releases the bookcase. The puzzle screen and the office's miniature both draw from this.
#pragma once

#include <array>
#include <span>

namespace velmoria::game {

class BookcasePuzzle {
public:
    static constexpr int bookCount = 8;
    // Books 1, 2, 4, 5 and 8 out; the soap in the bathtub shows which.
    static constexpr std::array<int, bookCount> solution{1, 1, 0, 1, 1, 0, 0, 1};

    // From the saved books, left to right. A missing book, or a value other than 1, counts as
    // pushed in, so a damaged save can never leave a book that no touch can move.
    static BookcasePuzzle fromSaved(std::span<const int> saved);

    bool isPulled(int book) const { return books_.at(index(book)) == 1; }

    // Pulls a pushed-in book out, or pushes a pulled-out one in. Once the pattern is set the
    // bookcase is released and no book moves any more: the result says whether this one did.
    enum class Move { made, refused };
    Move toggle(int book);

    bool isSolved() const { return books_ == solution; }

    // The books as they are saved: 1 pulled out, 0 pushed in.
    const std::array<int, bookCount>& books() const { return books_; }

private:
    static std::size_t index(int book) { return static_cast<std::size_t>(book - 1); }
    std::array<int, bookCount> books_{};
};

}  // namespace velmoria::game
