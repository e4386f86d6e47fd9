// The sound of the player walking out of a room: a fresh step of the ground's five recordings on
// every tap, or one of the two single sounds of thresholds and stairs.
#pragma once

#include <random>

#include "game/lib/sounds.hpp"

namespace velmoria::game {

enum class Footsteps { gravel, stonePath, soft, hard };

// Gravel and stone paths are drawn at random from their five; soft and hard are single sounds.
Sound footstepSound(Footsteps ground, std::mt19937& random);

// The volume walking sounds are played at unless a room says otherwise.
inline constexpr double footstepsFactor = 0.6;

}  // namespace velmoria::game
