// The hint chain: every step of play in the order it is played, from the first item in the study to
// the last dial at the hub table, each with the phrase that says what kind of action is missing, the
// number of the place where it happens, and its walkthrough clip.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "game/tables/table_languages.hpp"
#include "game/tables/table_steps.hpp"

namespace velmoria::game {

struct HintStep {
    // Met when every named step is true; most rows name one.
    std::array<bool Steps::*, 3> steps{};
    HintPhrase phrase;
    std::string_view place;
    std::string_view clip;

    bool met(const Steps& progress) const;
};

std::span<const HintStep> hintChain();

// The first row of the chain not yet met, or nullptr once the game is completed.
const HintStep* nextUnfinishedStep(const Steps& progress);

struct Hint {
    std::string text;
    std::string clip;
};

// The hint dialog's answer: the phrase in the language, straight followed by the place number; the
// completed game's phrase alone with no clip. A phrase the language lacks reads "No hint found".
Hint findNextHint(const Steps& progress, const Language& language);

}  // namespace velmoria::game
