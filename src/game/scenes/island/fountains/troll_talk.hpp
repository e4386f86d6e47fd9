// What the bridge troll says: which talk a bridge tap opens, where each tap of Continue leads, and
// what the honeycomb does to the record of his talks. The screen only plays what these decide.
#pragma once

#include <optional>

#include "game/tables/table_languages.hpp"
#include "game/tables/table_steps.hpp"

namespace velmoria::game {

// The first meeting the first time (and after any meeting cut short), a shorter grumble on every
// return once it was heard to its end.
enum class TrollTalk { firstMeeting, returnTalk };

TrollTalk talkOnTheBridge(const Steps& steps);
// Opening a talk starts it from its first line; the steps say so.
void openTalk(Steps& steps, TrollTalk talk);

// A tap of Continue: the troll's next line, or the end of his talk.
struct ContinueStep {
    enum class Kind { nextLine, endTalk, endThanks };
    Kind kind;
    bool Steps::*mark;         // the step this tap sets
    std::optional<Text> line;  // for a next line
    int mouthOpenings = 0;     // the flicker's count for that line
};

// Nothing when the troll has nothing more to say (Continue is hidden then).
std::optional<ContinueStep> continueFrom(const Steps& steps);

// The honeycomb ends every talk but the thanks, for good.
void giveHoneycomb(Steps& steps);

}  // namespace velmoria::game
