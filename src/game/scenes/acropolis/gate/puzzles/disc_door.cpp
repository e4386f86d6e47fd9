// The rules of the temple's front door.
#include "game/scenes/acropolis/gate/puzzles/disc_door.hpp"

#include <cmath>
#include <utility>

namespace velmoria::game {

namespace {

// Keeps each disc's place as a slot centre and its angle as a whole quarter turn, 0 to 270.
// Loading rounds the angles but copies the places as saved; placing, swapping and turning then
// keep both exact, which is why the slot lookup and the solved test can compare doubles with ==.
double nearestQuarterTurn(double degrees) {
    // The added 360 brings negatives into range: -90 becomes 270. Rounding can reach 360, as 350
    // does, and the last fmod folds that to 0.
    const double within = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    return std::fmod(std::round(within / 90.0) * 90.0, 360.0);
}

}  // namespace

int DiscDoor::slotAt(engine::Point place) {
    for (int slot = 1; slot <= slotCount; ++slot)
        if (slotCentre(slot).x == place.x && slotCentre(slot).y == place.y)
            return slot;
    return 0;
}

DiscDoor DiscDoor::fromSaved(std::span<const DiscPlacement> saved) {
    DiscDoor door;
    for (std::size_t disc = 0; disc < door.discs_.size() && disc < saved.size(); ++disc) {
        door.discs_[disc] = saved[disc];
        door.discs_[disc].angle = nearestQuarterTurn(saved[disc].angle);
    }
    return door;
}

void DiscDoor::place(int disc, int slot) {
    const auto centre = slotCentre(slot);
    auto& placed = discs_.at(index(disc));
    placed.x = centre.x;
    placed.y = centre.y;
}

void DiscDoor::swap(int first, int second) {
    auto& one = discs_.at(index(first));
    auto& other = discs_.at(index(second));
    std::swap(one.x, other.x);
    std::swap(one.y, other.y);
}

void DiscDoor::turn(int disc) {
    auto& turned = discs_.at(index(disc));
    turned.angle = std::fmod(turned.angle + 90, 360.0);
}

bool DiscDoor::isSolved() const {
    // A disc still at its starting (0, 0) gets slot 0, which matches no disc number.
    for (int disc = 1; disc <= discCount; ++disc)
        if (slotAt(place(disc)) != disc || this->disc(disc).angle != 0)
            return false;
    return true;
}

}  // namespace velmoria::game
