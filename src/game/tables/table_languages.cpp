// Language files, splicing and the check of a file against the keys the game looks up.
#include "game/tables/table_languages.hpp"

#include <algorithm>

namespace velmoria::game {

namespace {

constexpr std::string_view textKeys[] = {
#define VELMORIA_TEXTS_NAME(key) #key,
    VELMORIA_TEXTS(VELMORIA_TEXTS_NAME)
#undef VELMORIA_TEXTS_NAME
};

constexpr std::string_view phraseKeys[] = {"itemCanBeFound",     "itemCanBeUsed",        "itemCanBeTaken",
                                           "interactWithObject", "puzzleToBeSolved",     "clueCanBeFound",
                                           "clueCanBeUsed",      "itemAndClueCanBeUsed", "gameCompleted"};

void readTexts(const Json& json, std::map<std::string, std::string, std::less<>>& into, TouchWords words) {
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

std::string spliceTouchWords(std::string_view text, TouchWords words) {
    const bool click = words == TouchWords::click;
    struct Word {
        std::string_view placeholder;
        std::string_view touch;
        std::string_view mouse;
    };
    static constexpr Word spliced[] = {
        {"{Tap}", "Tap", "Click"}, {"{tap}", "tap", "click"}, {"{tapping}", "tapping", "clicking"}};
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        bool replaced = false;
        if (text[at] == '{')
            for (const Word& word : spliced)
                if (text.substr(at).starts_with(word.placeholder)) {
                    result += click ? word.mouse : word.touch;
                    at += word.placeholder.size();
                    replaced = true;
                    break;
                }
        if (!replaced)
            result += text[at++];
    }
    return result;
}

Language parseLanguage(std::string_view fileContent, TouchWords words) {
    Language language;
    const Json json = Json::parse(fileContent, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return language;
    for (const auto& [key, value] : json.items()) {
        if (key == "hints")
            readTexts(value, language.hints, words);
        else if (key == "items")
            readTexts(value, language.items, words);
        else if (value.is_string())
            language.texts[key] = spliceTouchWords(value.get<std::string>(), words);
    }
    return language;
}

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
    return check;
}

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
