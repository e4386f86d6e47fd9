// The hint chain asked with the game's progress and language.
#include "game/lib/hints.hpp"

#include "game/game.hpp"

namespace velmoria::game {

Hint Hints::findNext() const {
    return findNextHint(game_.steps, game_.language());
}

std::string Hints::walkthroughAddress(std::string_view clip) const {
    const Addresses& addresses = game_.build.addresses;
    return addresses.walkthroughVideoBase + std::string(clip) + addresses.walkthroughVideoOptions;
}

}  // namespace velmoria::game
