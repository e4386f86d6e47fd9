// Rules that several areas' puzzles share, apart from their screens: a dragged piece that snaps to
// the place it is dropped near, and a game of memory pairs.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/geometry.hpp"

namespace velmoria::game {

// The place a dropped piece snaps to: the nearest of the places within `reach` of the drop, or
// nothing, and the piece goes back where it came from.
std::optional<std::size_t> snapPlace(engine::Point dropped, std::span<const engine::Point> places,
                                     double reach);

// Memory pairs: cards face down, turned two at a time; a pair stays face up, two that differ are
// turned back by the screen once it has shown them.
class MemoryPairs {
public:
    // The picture on each card; two cards of each picture.
    explicit MemoryPairs(std::vector<int> pictures)
        : pictures_(std::move(pictures)), faceUp_(pictures_.size()) {}

    enum class Turn { refused, first, pair, noPair };
    // A card already face up, or a third card while two that differ still show, is refused.
    Turn turn(std::size_t card);
    // The two that differ go face down again.
    void turnBack();
    bool isFaceUp(std::size_t card) const { return faceUp_.at(card); }
    bool isSolved() const;

private:
    std::vector<int> pictures_;
    std::vector<bool> faceUp_;
    std::optional<std::size_t> first_;
    std::optional<std::pair<std::size_t, std::size_t>> showing_;
};

}  // namespace velmoria::game
