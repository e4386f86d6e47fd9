// Snapping pieces and memory pairs.
#include "game/forms/pieces.hpp"

#include <algorithm>
#include <cmath>

namespace velmoria::game {

// Holds puzzle rules that touch no screen. snapPlace tightens its limit to each nearer distance it
// finds, so a drop exactly at reach still snaps and the later of two equally near places wins.
// MemoryPairs tracks the face-up cards, the one waiting for its partner and a shown mismatch,
// which blocks turn until turnBack clears it.
std::optional<std::size_t> snapPlace(engine::Point dropped, std::span<const engine::Point> places,
                                     double reach) {
    std::optional<std::size_t> nearest;
    double nearestDistance = reach;
    for (std::size_t index = 0; index < places.size(); ++index) {
        const double distance = std::hypot(places[index].x - dropped.x, places[index].y - dropped.y);
        if (distance <= nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

MemoryPairs::Turn MemoryPairs::turn(std::size_t card) {
    if (card >= faceUp_.size() || faceUp_[card] || showing_)
        return Turn::refused;
    faceUp_[card] = true;
    if (!first_) {
        first_ = card;
        return Turn::first;
    }
    const std::size_t other = *first_;
    first_.reset();
    if (pictures_[other] == pictures_[card])
        return Turn::pair;
    showing_ = std::pair{other, card};
    return Turn::noPair;
}

void MemoryPairs::turnBack() {
    if (!showing_)
        return;
    faceUp_[showing_->first] = false;
    faceUp_[showing_->second] = false;
    showing_.reset();
}

bool MemoryPairs::isSolved() const {
    // Two differing cards also count as face up while they show, so the flags alone don't settle
    // it.
    return std::ranges::all_of(faceUp_, [](bool up) { return up; }) && !showing_;
}

}  // namespace velmoria::game
