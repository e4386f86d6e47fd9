// The hint chain names the first unfinished step in play order, whatever was done out of order.
#include <gtest/gtest.h>

#include <set>

#include "game/tables/table_hints.hpp"

namespace velmoria::game {
namespace {

// Marks every step named by the first `count` rows as done and leaves the others false. A row's
// step slots may be null, and those are skipped, since writing through a null member pointer is
// undefined.
Steps stepsMeetingFirst(std::size_t count) {
    Steps steps;
    for (std::size_t index = 0; index < count; ++index)
        for (bool Steps::*step : hintChain()[index].steps)
            if (step)
                steps.*step = true;
    return steps;
}

// Holds only some of the chain's texts on purpose: a row whose text is absent falls back to "No
// hint found" with its place still appended, as in the "No hint found37" case.
const Language english = parseLanguage(R"({"hints": {"itemCanBeFound": "Find an item at ",
    "itemCanBeTaken": "Take an item at ", "clueCanBeUsed": "Use a clue at ", "gameCompleted": "All done"}})",
                                       TouchWords::tap);

TEST(HintChain, HasItsRowsInPlayOrderWithSharedClips) {
    ASSERT_EQ(hintChain().size(), 204u);
    std::set<std::string_view> clips;
    for (const HintStep& step : hintChain()) {
        clips.insert(step.clip);
        EXPECT_EQ(step.clip.size(), 11u);
    }
    // 204 rows with 165 distinct clips means 39 rows reuse a clip.
    EXPECT_EQ(clips.size(), 165u);
    // A run of rows shares its clip; the row after a run has its own.
    EXPECT_EQ(hintChain()[147].clip, hintChain()[152].clip);
    EXPECT_NE(hintChain()[152].clip, hintChain()[153].clip);
}

TEST(HintChain, NamesTheFirstUnfinishedStep) {
    struct Case {
        Steps steps;
        std::string text;
        std::size_t row;  // from 1, as the chain counts
    };
    // Thirty rows are done except for one cleared step, so the expected answer is row 27, the
    // earliest gap, and not row 31.
    Steps handleMissing = stepsMeetingFirst(30);
    handleMissing.itemMetalHandleTaken = false;
    Steps monkeysUndone = stepsMeetingFirst(80);
    monkeysUndone.islandFountain2MonkeyMouth = false;
    const Case cases[] = {
        {Steps{}, "Find an item at 1", 1},
        {handleMissing, "Take an item at 1", 27},
        {stepsMeetingFirst(73), "Use a clue at 11, 14, & 16", 74},
        {monkeysUndone, "Use a clue at 11, 14, & 16", 74},
        {stepsMeetingFirst(47), "No hint found37", 48},
    };
    for (const Case& test : cases) {
        const Hint hint = findNextHint(test.steps, english);
        EXPECT_EQ(hint.text, test.text);
        // Compares addresses, so the result must point into the chain itself; row 74 is index 73.
        EXPECT_EQ(nextUnfinishedStep(test.steps), &hintChain()[test.row - 1]);
        EXPECT_EQ(hint.clip, hintChain()[test.row - 1].clip);
    }
}

TEST(HintChain, ACompletedGameHasNoPlaceAndNoClip) {
    // Must equal the chain's full length, or an unfinished row remains.
    const Steps all = stepsMeetingFirst(204);
    EXPECT_EQ(nextUnfinishedStep(all), nullptr);
    const Hint hint = findNextHint(all, english);
    EXPECT_EQ(hint.text, "All done");
    EXPECT_EQ(hint.clip, "");
    EXPECT_EQ(findNextHint(all, Language{}).text, "No hint found");
}

}  // namespace
}  // namespace velmoria::game
