// The texts of the game in each language: text keys, hint phrases and item names, read from
// "texts/<language>.json" with the build's touch words spliced in.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/fields.hpp"
#include "game/tables/texts_list.hpp"

namespace velmoria::game {

enum class Text {
#define VELMORIA_TEXTS_ENUM(key) key,
    VELMORIA_TEXTS(VELMORIA_TEXTS_ENUM)
#undef VELMORIA_TEXTS_ENUM
};

// The saved name of a text key, as it stands in the language files.
std::string_view keyOf(Text text);
const std::vector<Text>& allTexts();

// The phrase keys of the hint chain, looked up in a language's "hints".
enum class HintPhrase {
    itemCanBeFound,
    itemCanBeUsed,
    itemCanBeTaken,
    interactWithObject,
    puzzleToBeSolved,
    clueCanBeFound,
    clueCanBeUsed,
    itemAndClueCanBeUsed,
    gameCompleted
};
std::string_view keyOf(HintPhrase phrase);
const std::vector<HintPhrase>& allHintPhrases();

// Touch builds say "Tap"; desktop builds say "Click". Language files write {Tap}, {tap} and {tapping}
// where the word belongs, and give their own words for both builds under "touchWords":
// {"tap": ["Tap", "tap", "tapping"], "click": ["Click", "click", "clicking"]}.
enum class TouchWords { tap, click };

// The words put in for {Tap}, {tap} and {tapping}.
struct TouchWordSet {
    std::string capital;
    std::string plain;
    std::string gerund;
    bool operator==(const TouchWordSet&) const = default;
};
// English's words, taken by a file that gives none of its own (or gives them malformed).
TouchWordSet englishTouchWords(TouchWords words);

struct Language {
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::string, std::less<>> hints;
    std::map<std::string, std::string, std::less<>> items;
};

// The words put in for the placeholders.
std::string spliceTouchWords(std::string_view text, const TouchWordSet& words);
inline std::string spliceTouchWords(std::string_view text, TouchWords words) {
    return spliceTouchWords(text, englishTouchWords(words));
}

// A language file's content, spliced with the file's own words for the build. Entries that are not
// texts are left out; a file that is not one object gives an empty language, whose every text is "".
Language parseLanguage(std::string_view fileContent, TouchWords words);
// The words a file's "touchWords" gives for the build: three non-empty texts, else English's.
TouchWordSet touchWordsOf(const Json& file, TouchWords words);

// What a language file gets wrong against the list of keys: keys it lacks, and keys it holds that
// the game never looks up (a misspelling in the file, or a key the game has dropped).
struct LanguageCheck {
    std::vector<std::string> missingTexts;
    std::vector<std::string> unknownTexts;
    std::vector<std::string> missingHints;
    std::vector<std::string> unknownHints;
    // Item names, against every id that can lie in the satchel (old entries that start-up removes
    // need none).
    std::vector<std::string> missingItems;
    std::vector<std::string> unknownItems;
};
LanguageCheck checkLanguage(const Language& language);

// The texts the frame itself shows (buttons, alerts, its tooltips and dialogs); every language file
// must have these before it ships. The areas' texts follow with their rooms.
const std::vector<Text>& frameTexts();

}  // namespace velmoria::game
