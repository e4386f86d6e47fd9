// The bridge troll's talks as the steps record them.
#include "game/scenes/island/fountains/troll_talk.hpp"

#include <array>

namespace velmoria::game {

// The deciding mark is set by the last Continue tap of the first meeting, or by the honeycomb.
// Leaving by the back button does not set it, so that meeting starts over.
TrollTalk talkOnTheBridge(const Steps& steps) {
    return steps.islandTrail3TrollTextClosed ? TrollTalk::returnTalk : TrollTalk::firstMeeting;
}

void openTalk(Steps& steps, TrollTalk talk) {
    if (talk == TrollTalk::firstMeeting) {
        steps.islandTrail3TrollText1Shown = true;
        steps.islandTrail3TrollText2Shown = steps.islandTrail3TrollText3Shown =
            steps.islandTrail3TrollText4Shown = false;
        return;
    }
    steps.islandTrail3TrollReturnText1Shown = true;
    steps.islandTrail3TrollReturnText2Shown = steps.islandTrail3TrollReturnTextClosed = false;
}

std::optional<ContinueStep> continueFrom(const Steps& steps) {
    using Kind = ContinueStep::Kind;
    // Order matters: first meeting, return talk, thanks. After a full first meeting rows one to
    // four are set, so a reopened return talk begins at row five.
    struct Row {
        bool Steps::*mark;
        bool needsHoneycomb;
        ContinueStep step;
    };
    // The first row whose step is not yet set is the tap's.
    static const std::array<Row, 8> rows{{
        {&Steps::islandTrail3TrollText2Shown,
         false,
         {Kind::nextLine, &Steps::islandTrail3TrollText2Shown, Text::islandTrail3Troll2, 6}},
        {&Steps::islandTrail3TrollText3Shown,
         false,
         {Kind::nextLine, &Steps::islandTrail3TrollText3Shown, Text::islandTrail3Troll3, 8}},
        {&Steps::islandTrail3TrollText4Shown,
         false,
         {Kind::nextLine, &Steps::islandTrail3TrollText4Shown, Text::islandTrail3Troll4, 6}},
        {&Steps::islandTrail3TrollTextClosed,
         false,
         {Kind::endTalk, &Steps::islandTrail3TrollTextClosed, std::nullopt, 0}},
        {&Steps::islandTrail3TrollReturnText2Shown,
         false,
         {Kind::nextLine, &Steps::islandTrail3TrollReturnText2Shown, Text::islandTrail3TrollReturn2, 3}},
        {&Steps::islandTrail3TrollReturnTextClosed,
         false,
         {Kind::endTalk, &Steps::islandTrail3TrollReturnTextClosed, std::nullopt, 0}},
        {&Steps::islandTrail3TrollGaveFoodText2Shown,
         true,
         {Kind::nextLine, &Steps::islandTrail3TrollGaveFoodText2Shown, Text::islandTrail3TrollGaveFood2, 4}},
        {&Steps::islandTrail3TrollGaveFoodTextClosed,
         true,
         {Kind::endThanks, &Steps::islandTrail3TrollGaveFoodTextClosed, std::nullopt, 0}},
    }};
    for (const auto& row : rows) {
        if (steps.*row.mark)
            continue;
        // Without the honeycomb the thanks are passed over, so a finished return talk yields
        // nothing rather than running on into them.
        if (row.needsHoneycomb && !steps.islandTrail3HoneycombGivenToTroll)
            continue;
        return row.step;
    }
    return std::nullopt;
}

// Marks both talks as heard to the end, whichever was under way, so continueFrom() passes its
// first six rows and comes to the second line of thanks. The thanks' own marks are left untouched.
void giveHoneycomb(Steps& steps) {
    for (bool Steps::*heard :
         {&Steps::islandTrail3TrollText1Shown, &Steps::islandTrail3TrollText2Shown,
          &Steps::islandTrail3TrollText3Shown, &Steps::islandTrail3TrollText4Shown,
          &Steps::islandTrail3TrollTextClosed, &Steps::islandTrail3TrollReturnText1Shown,
          &Steps::islandTrail3TrollReturnText2Shown, &Steps::islandTrail3TrollReturnTextClosed,
          &Steps::islandTrail3HoneycombGivenToTroll})
        steps.*heard = true;
}

}  // namespace velmoria::game
