// The hint dialog's questions: what is the next thing to do, and where its walkthrough clip lies.
#pragma once

#include <string>
#include <string_view>

#include "game/tables/table_hints.hpp"

namespace velmoria::game {

class Game;

class Hints {
public:
    explicit Hints(const Game& game) : game_(game) {}

    // Asked afresh at every call, so a step set a moment ago or a new language shows at once.
    Hint findNext() const;
    // The clip's page in the video service's player; with no clip, the service's own page.
    std::string walkthroughAddress(std::string_view clip) const;

private:
    const Game& game_;
};

}  // namespace velmoria::game
