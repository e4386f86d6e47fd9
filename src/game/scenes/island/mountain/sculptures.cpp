// The mountain sculptures' rules: coupled ring turns, upright within a tolerance, eighth-turn dials.
#include "game/scenes/island/mountain/sculptures.hpp"

#include <cmath>

namespace velmoria::game {

// An entry that is missing, infinite or not a number leaves its own ring at the default while the
// others are still read; entries past the third are ignored.
RingSculpture RingSculpture::fromSaved(std::span<const double> saved) {
    RingSculpture sculpture;
    for (std::size_t ring = 0; ring < saved.size() && ring < ringCount; ++ring)
        if (std::isfinite(saved[ring]))
            sculpture.angles_[ring] = saved[ring];
    return sculpture;
}

// From 40, 100, 240, turning ring 1 by 10 gives 50, 100, 270, while turning ring 3 by 10 gives 40,
// 70, 250. Nothing is wrapped here, so angles may leave 0 to 360 until release().
void RingSculpture::turn(int ring, double degrees) {
    auto& angles = angles_;
    angles.at(static_cast<std::size_t>(ring - 1)) += degrees;
    if (ring == 1)
        angles[2] += 3 * degrees;
    else if (ring == 3)
        angles[1] -= 3 * degrees;
}

void RingSculpture::release() {
    for (auto& angle : angles_) angle = withinTurn(angle);
}

// Expects wrapped angles: a ring at 362 or -2 counts as not upright until release() brings it to 2
// or 358.
bool RingSculpture::isSolved() const {
    for (double angle : angles_)
        if (!((angle >= 360 - tolerance && angle <= 360) || (angle >= 0 && angle <= tolerance)))
            return false;
    return true;
}

double RingSculpture::withinTurn(double degrees) {
    if (degrees >= 0 && degrees <= 360)
        return degrees;
    // fmod keeps the sign of its input: 750 leaves 30, but -30 stays -30 and needs the 360 added
    // below to become 330.
    const double remainder = std::fmod(degrees, 360.0);
    if (remainder == 0)
        return 0;  // never a negative zero in the saves
    return remainder < 0 ? remainder + 360 : remainder;
}

TrailSculpture TrailSculpture::fromSaved(std::span<const int> saved) {
    TrailSculpture sculpture;
    if (!saved.empty())
        sculpture.angles_.dial1 = saved[0];
    if (saved.size() > 1)
        sculpture.angles_.dial2 = saved[1];
    return sculpture;
}

std::optional<int> TrailSculpture::tapTarget(int dial) const {
    const int now = angle(dial);
    if (!isEighth(now))
        return std::nullopt;
    // From 315 the target is 360, not 0, so the dial goes on forwards instead of spinning back.
    return now + step;
}

void TrailSculpture::turned(int dial, int target) {
    // 360 fails isEighth(), so a dial saved there would take no more taps.
    const int landed = target >= 360 ? 0 : target;
    (dial == 1 ? angles_.dial1 : angles_.dial2) = landed;
}

}  // namespace velmoria::game
