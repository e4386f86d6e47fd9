// The walking sounds.
#include "game/forms/footsteps.hpp"

#include <array>

namespace velmoria::game {

// Picks the sound for a kind of ground, drawing from the caller's generator only for gravel and
// stone paths.
Sound footstepSound(Footsteps ground, std::mt19937& random) {
    static constexpr std::array gravel{Sound::footstepsGravel1, Sound::footstepsGravel2,
                                       Sound::footstepsGravel3, Sound::footstepsGravel4,
                                       Sound::footstepsGravel5};
    static constexpr std::array stonePath{Sound::footstepsStonePath1, Sound::footstepsStonePath2,
                                          Sound::footstepsStonePath3, Sound::footstepsStonePath4,
                                          Sound::footstepsStonePath5};
    // Both bounds are included, so 0 to 4 covers the five entries of either array and must change
    // with their size. Draws are independent, so the same recording can come twice running.
    std::uniform_int_distribution<std::size_t> pick(0, 4);
    switch (ground) {
        case Footsteps::gravel:
            return gravel[pick(random)];
        case Footsteps::stonePath:
            return stonePath[pick(random)];
        case Footsteps::soft:
            return Sound::footstepsSoft;
        case Footsteps::hard:
            return Sound::footstepsHard;
    }
    // Reached only if ground holds a value outside the four enumerators.
    return Sound::footstepsSoft;
}

}  // namespace velmoria::game
