// The cherub statues' rules.
#include "game/scenes/acropolis/arrival/puzzles/cherub_statues.hpp"

#include <algorithm>

namespace velmoria::game {

// Keeps the four facings as plain state and converts them to and from the saved words. Trail 1
// rebuilds the object from the settings, turns one statue and writes the words back; saving is
// left to the scene.
std::string_view CherubStatues::word(Facing facing) {
    switch (facing) {
        case Facing::forward:
            return "forward";
        case Facing::left:
            return "left";
        case Facing::back:
            return "back";
        case Facing::right:
            break;
    }
    return "right";
}

CherubStatues CherubStatues::fromSaved(const std::vector<std::string>& saved) {
    CherubStatues statues;
    const auto count = std::min<std::size_t>(saved.size(), statueCount);
    // Statues beyond the end of a short save keep their default facings, and words after the
    // fourth are not read.
    for (std::size_t index = 0; index < count; ++index) {
        const auto* found = std::ranges::find_if(facings, [&](Facing f) { return word(f) == saved[index]; });
        statues.facings_[index] = found == facings.end() ? Facing::right : *found;
    }
    return statues;
}

std::vector<std::string> CherubStatues::saved() const {
    std::vector<std::string> words;
    for (Facing facing : facings_) words.emplace_back(word(facing));
    return words;
}

Facing CherubStatues::facing(int statue) const {
    return facings_.at(static_cast<std::size_t>(statue - 1));
}

Facing CherubStatues::turn(int statue) {
    auto& facing = facings_.at(static_cast<std::size_t>(statue - 1));
    // The enum's values follow the order of facings, so a value is also its index: back is 3, and
    // (3 + 1) % 4 gives 0, which is right.
    facing = facings[(static_cast<std::size_t>(facing) + 1) % facings.size()];
    return facing;
}

}  // namespace velmoria::game
