// Language files, splicing and the check of a file against the keys the game looks up.
#include "game/tables/table_languages.hpp"

#include <algorithm>

#include "game/tables/table_lists.hpp"

namespace velmoria::game {

namespace {

// Both this array and the Text enum expand VELMORIA_TEXTS, so a key's position here equals its
// enumerator's value. keyOf and allTexts rest on that.
constexpr std::string_view textKeys[] = {
#define VELMORIA_TEXTS_NAME(key) #key,
    VELMORIA_TEXTS(VELMORIA_TEXTS_NAME)
#undef VELMORIA_TEXTS_NAME
};

// Written by hand in the order of HintPhrase, since keyOf uses the enumerator's value as the
// index. A phrase added or moved in the enum must be added or moved here at the same position, or
// hints would look up another phrase's key.
constexpr std::string_view phraseKeys[] = {"itemCanBeFound",     "itemCanBeUsed",        "itemCanBeTaken",
                                           "interactWithObject", "puzzleToBeSolved",     "clueCanBeFound",
                                           "clueCanBeUsed",      "itemAndClueCanBeUsed", "gameCompleted"};

// Satchel entries of older versions: start-up takes them out, so no language names them.
constexpr std::string_view retiredItems[] = {"camera", "hints"};

// The retired ids are still in itemIds, so isItemId alone would accept "camera". Excluding them
// here keeps checkLanguage from calling their names missing, and makes it list such a name as
// unknown if a file has one.
bool isNamedItem(std::string_view id) {
    return isItemId(id) &&
           std::find(std::begin(retiredItems), std::end(retiredItems), id) == std::end(retiredItems);
}

// Adds to the map it is given. A section that is not an object adds nothing, and one entry that is
// not a string is passed over without losing its neighbours.
void readTexts(const Json& json, std::map<std::string, std::string, std::less<>>& into,
               const TouchWordSet& words) {
    if (!json.is_object())
        return;
    for (const auto& [key, value] : json.items())
        if (value.is_string())
            into[key] = spliceTouchWords(value.get<std::string>(), words);
}

}  // namespace

std::string_view keyOf(Text text) {
    return textKeys[static_cast<std::size_t>(text)];
}

const std::vector<Text>& allTexts() {
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference.
    static const std::vector<Text> texts = [] {
        std::vector<Text> list;
        for (std::size_t index = 0; index < std::size(textKeys); ++index)
            list.push_back(static_cast<Text>(index));
        return list;
    }();
    return texts;
}

std::string_view keyOf(HintPhrase phrase) {
    return phraseKeys[static_cast<std::size_t>(phrase)];
}

const std::vector<HintPhrase>& allHintPhrases() {
    static const std::vector<HintPhrase> phrases = [] {
        std::vector<HintPhrase> list;
        for (std::size_t index = 0; index < std::size(phraseKeys); ++index)
            list.push_back(static_cast<HintPhrase>(index));
        return list;
    }();
    return phrases;
}

TouchWordSet englishTouchWords(TouchWords words) {
    if (words == TouchWords::click)
        return {"Click", "click", "clicking"};
    return {"Tap", "tap", "tapping"};
}

// All or nothing: a single bad entry gives up the whole set, so a file's own words are never mixed
// with English ones.
TouchWordSet touchWordsOf(const Json& file, TouchWords words) {
    if (!file.is_object() || !file.contains("touchWords"))
        return englishTouchWords(words);
    // The contains test above has to come first, because operator[] on a const Json may not be
    // given a key that is absent.
    const Json& entry = file["touchWords"];
    const char* build = words == TouchWords::click ? "click" : "tap";
    if (!entry.is_object() || !entry.contains(build))
        return englishTouchWords(words);
    const Json& list = entry[build];
    // The position decides the use: capital, plain, gerund. A list of two or four words has no
    // sure reading and is refused.
    if (!list.is_array() || list.size() != 3)
        return englishTouchWords(words);
    for (const Json& word : list)
        if (!word.is_string() || word.get<std::string>().empty())
            return englishTouchWords(words);
    return {list[0].get<std::string>(), list[1].get<std::string>(), list[2].get<std::string>()};
}

// Goes through the text once, from left to right. Words put in are not scanned again, so a word
// that itself held a placeholder would stay as written. With the click words, "{Tap} the {door}"
// becomes "Click the {door}".
std::string spliceTouchWords(std::string_view text, const TouchWordSet& words) {
    struct Word {
        std::string_view placeholder;
        const std::string& word;
    };
    // Each placeholder includes its closing brace, so "{tap}" cannot match the start of
    // "{tapping}" and the order of the rows does not matter.
    const Word spliced[] = {{"{Tap}", words.capital}, {"{tap}", words.plain}, {"{tapping}", words.gerund}};
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        bool replaced = false;
        if (text[at] == '{')
            for (const Word& word : spliced)
                if (text.substr(at).starts_with(word.placeholder)) {
                    result += word.word;
                    at += word.placeholder.size();
                    replaced = true;
                    break;
                }
        // Reached for ordinary characters and for a brace that opens no known placeholder. Moving
        // on by one here is what keeps the loop from standing still.
        if (!replaced)
            result += text[at++];
    }
    return result;
}

Language parseLanguage(std::string_view fileContent, TouchWords words) {
    Language language;
    // The last argument turns exceptions off: malformed content comes back as a discarded value,
    // which the next test catches.
    const Json json = Json::parse(fileContent, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return language;
    // Fetched before the loop, since every section is spliced with these words and "touchWords"
    // may come after the others.
    const TouchWordSet spliced = touchWordsOf(json, words);
    // The keys at the top level are the texts themselves, apart from the two named sections.
    // "touchWords" in its proper form is an object, so it fails the string test and does not
    // become a text.
    for (const auto& [key, value] : json.items()) {
        if (key == "hints")
            readTexts(value, language.hints, spliced);
        else if (key == "items")
            readTexts(value, language.items, spliced);
        else if (value.is_string())
            language.texts[key] = spliceTouchWords(value.get<std::string>(), spliced);
    }
    return language;
}

// Compares in both directions for texts, hints and items, so a misspelt key shows up twice: the
// right spelling as missing and the wrong one as unknown. Only the presence of a key counts, so an
// empty text passes.
LanguageCheck checkLanguage(const Language& language) {
    LanguageCheck check;
    for (std::string_view key : textKeys)
        if (!language.texts.contains(key))
            check.missingTexts.emplace_back(key);
    for (const auto& [key, text] : language.texts)
        if (std::find(std::begin(textKeys), std::end(textKeys), key) == std::end(textKeys))
            check.unknownTexts.push_back(key);
    for (std::string_view key : phraseKeys)
        if (!language.hints.contains(key))
            check.missingHints.emplace_back(key);
    for (const auto& [key, text] : language.hints)
        if (std::find(std::begin(phraseKeys), std::end(phraseKeys), key) == std::end(phraseKeys))
            check.unknownHints.push_back(key);
    // Walks itemIds rather than a list of its own, so an id added there is expected in every
    // language from then on.
    for (std::string_view id : itemIds)
        if (isNamedItem(id) && !language.items.contains(id))
            check.missingItems.emplace_back(id);
    for (const auto& [id, name] : language.items)
        if (!isNamedItem(id))
            check.unknownItems.push_back(id);
    return check;
}

// Named by enumerator instead of by string, so a key taken out of VELMORIA_TEXTS stops this list
// from compiling until it is removed here too.
const std::vector<Text>& frameTexts() {
    static const std::vector<Text> texts = {Text::btnCancel,
                                            Text::btnContinue,
                                            Text::btnCredits,
                                            Text::btnDelete,
                                            Text::btnExitGame,
                                            Text::btnExitGameConfirm,
                                            Text::btnHowToPlay,
                                            Text::btnMainMenu,
                                            Text::btnNoThanks,
                                            Text::btnOkay,
                                            Text::btnOtherGames,
                                            Text::btnPrivacyPolicy,
                                            Text::btnRateApp,
                                            Text::btnRemindMe,
                                            Text::btnResetConfirm,
                                            Text::btnResetGame,
                                            Text::btnResetting,
                                            Text::btnSettings,
                                            Text::btnStart,
                                            Text::btnSupport,
                                            Text::fastTravelPossible,
                                            Text::titleHint,
                                            Text::hintsNeedMoreHelp,
                                            Text::hintsWatchVideoForHint,
                                            Text::loading,
                                            Text::noAudio,
                                            Text::wrongItemMessage1,
                                            Text::wrongItemMessage2,
                                            Text::wrongItemMessage3,
                                            Text::postcardAlertNotAbleToShareHeading,
                                            Text::postcardAlertNotAbleToShareText,
                                            Text::postcardAlertNotSavedHeading,
                                            Text::postcardAlertNotSavedText,
                                            Text::postcardAlertSavedDesktopText,
                                            Text::postcardAlertSavedHeading,
                                            Text::postcardAlertSavedText,
                                            Text::postcardConfirmDeleteHeader};
    return texts;
}

}  // namespace velmoria::game
