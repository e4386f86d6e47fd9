// The rules of temple 1's discs and medallion wall: reading a save safely and the turns.
#include <cmath>

#include "game/scenes/acropolis/temple1/puzzles/medallion_wall.hpp"
#include "game/scenes/acropolis/temple1/puzzles/temple_discs.hpp"

namespace velmoria::game {

namespace {

// The nearest whole number of `unit` turns, within one full turn.
double nearestTurn(double angle, double unit) {
    // Halves round away from zero: a saved 45 by quarters is 0.5 and becomes 1, so 90.
    const double steps = std::round(angle / unit);
    const double whole = 360 / unit;
    // fmod keeps the sign of its first argument, so adding a full turn and wrapping again brings
    // negatives into range: -90 by quarters goes from -1 to 3, so 270.
    return std::fmod(std::fmod(steps, whole) + whole, whole) * unit;
}

}  // namespace

TempleDiscs TempleDiscs::fromSaved(std::span<const int> saved) {
    TempleDiscs discs;
    // Surplus saved entries are ignored; a short save leaves the remaining discs at 0.
    for (std::size_t disc = 0; disc < saved.size() && disc < discs.angles_.size(); ++disc)
        discs.angles_[disc] = static_cast<int>(nearestTurn(saved[disc], quarterTurn));
    return discs;
}

void TempleDiscs::turn(int disc) {
    auto& angle = angles_.at(index(disc));
    angle = (angle + quarterTurn) % 360;
}

MedallionWall MedallionWall::fromSaved(std::span<const double> angles, int lastStarted) {
    MedallionWall wall;
    // A NaN or infinite entry is skipped and keeps the start angle; NaN would pass through the
    // rounding and never equal 0 in isSolved.
    for (std::size_t medallion = 0; medallion < angles.size() && medallion < wall.angles_.size(); ++medallion)
        if (std::isfinite(angles[medallion]))
            wall.angles_[medallion] = nearestTurn(angles[medallion], eighthTurn);
    wall.lastStarted_ = lastStarted == 1 ? 1 : 2;
    return wall;
}

int MedallionWall::start() {
    lastStarted_ = lastStarted_ == 1 ? 2 : 1;
    return lastStarted_;
}

void MedallionWall::step(int medallion) {
    auto& angle = angles_.at(index(medallion));
    // 315 + 45 is 8 eighths, which wraps to exactly 0, the value isSolved compares with.
    angle = nearestTurn(angle + eighthTurn, eighthTurn);
}

void MedallionWall::reset() {
    angles_ = {startAngle, startAngle};
}

}  // namespace velmoria::game
