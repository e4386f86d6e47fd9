// Texts: the device language taken on a first run, the repair of old keys, the touch words, and the
// check of a language against the keys the game looks up.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/lib/localization.hpp"
#include "game/tables/table_languages.hpp"
#include "game/tables/table_lists.hpp"

namespace velmoria::game {
namespace {

TEST(Localization, DeviceLanguagesSelectTheirLanguage) {
    // Upper and lower case do not matter, but the separator can: "pt-BR" is Brazilian while
    // "pt_BR" falls back on plain "pt". A longer tag is not always cut to its start either, since
    // "zh-Hans-CN" selects nothing. An empty string on the right means that no language is
    // selected.
    const std::pair<const char*, const char*> cases[] = {{"pt-BR", "brazil"},
                                                         {"pt", "portugal"},
                                                         {"pt-PT", "portugal"},
                                                         {"pt_BR", "portugal"},
                                                         {"zh-Hans", "chineseSimplified"},
                                                         {"zh_hans", "chineseSimplified"},
                                                         {"zh-Hant", "chineseTraditional"},
                                                         {"zh", "chineseTraditional"},
                                                         {"zh-Hans-CN", ""},
                                                         {"nb", ""},
                                                         {"no", "norwegian"},
                                                         {"en-US", ""},
                                                         {"FR-ca", "french"},
                                                         {"de", "german"},
                                                         {"sv-SE", "swedish"},
                                                         {"", ""},
                                                         {"a", ""}};
    for (const auto& [device, expected] : cases)
        EXPECT_EQ(languageForDevice(device).value_or(""), expected) << device;
}

// The settings and the counter stand above localization because it is built from the one and its
// callback raises the other. A test changes settings directly and sees localization's changes in
// the same object.
struct LocalizationTest : ::testing::Test {
    Settings settings;
    // Counts the calls of the save callback; nothing is written to a file here.
    int saves = 0;
    Localization localization{settings, [this] { ++saves; }};
    Build build;
};

TEST_F(LocalizationTest, TheDeviceLanguageIsTakenOnceAndOnlyFromTheStoresSource) {
    build.store = Store::apple;
    // The two device languages differ on purpose, so the result shows which was used: the first
    // gives "brazil" for Apple, the second would give "german".
    localization.loadLanguage(build, DeviceLanguages{"pt-BR", "de_DE"});
    EXPECT_EQ(settings.language, "brazil");
    // Cleared by the first load. This is what keeps the second load below from replacing "korean"
    // with French.
    EXPECT_FALSE(settings.checkDeviceLanguage);
    EXPECT_EQ(saves, 2);

    // Once taken, a language picked later stays whatever the device says.
    settings.language = "korean";
    localization.loadLanguage(build, DeviceLanguages{"fr", "fr"});
    EXPECT_EQ(settings.language, "korean");

    // New settings are needed, since the ones above have already taken their device language and
    // would not take another.
    Settings googleSettings;
    Localization google{googleSettings, [] {}};
    build.store = Store::google;
    google.loadLanguage(build, DeviceLanguages{"pt-BR", "de_DE"});
    EXPECT_EQ(googleSettings.language, "german");
}

TEST_F(LocalizationTest, OldLanguageKeysAreRepairedAndSaved) {
    settings.language = "portuguese";
    localization.repairOnLoad();
    EXPECT_EQ(settings.language, "brazil");
    EXPECT_EQ(saves, 1);

    settings.language = "itailian";
    // With the check off, the "fr" of the device cannot hide the result: "italian" can only come
    // from the repair, which loadLanguage makes as well as repairOnLoad.
    settings.checkDeviceLanguage = false;
    localization.loadLanguage(build, DeviceLanguages{"", "fr"});
    EXPECT_EQ(settings.language, "italian");
    // One more save than after the first repair, so the second repair was saved once too.
    EXPECT_EQ(saves, 2);
}

TEST(Texts, TouchWordsAreSplicedByTheBuild) {
    // Holds the three touch words and two things that must stay as they are: {other}, which is no
    // touch word, and a final {Tap without its closing brace.
    const std::string text = "{Tap} the door; keep {tapping}, {tap}! {other} {Tap";
    EXPECT_EQ(spliceTouchWords(text, TouchWords::tap), "Tap the door; keep tapping, tap! {other} {Tap");
    EXPECT_EQ(spliceTouchWords(text, TouchWords::click),
              "Click the door; keep clicking, click! {other} {Tap");
    const Language language =
        parseLanguage(R"({"fastTravelPossible": "{Tap} the map", "hints": {"titleHint": "{tap}"}, "n": 3})",
                      TouchWords::click);
    EXPECT_EQ(language.texts.at("fastTravelPossible"), "Click the map");
    EXPECT_EQ(language.hints.at("titleHint"), "click");
    // The value 3 is not a text, so its key is left out and the rest of the file is still read.
    EXPECT_FALSE(language.texts.contains("n"));
    // A file that does not parse gives a language without texts; no exception reaches the caller.
    EXPECT_TRUE(parseLanguage("not json", TouchWords::tap).texts.empty());
}

TEST(Texts, AFileSplicesItsOwnTouchWordsAndFallsBackOnEnglishs) {
    // Each build has its three words in a fixed order, for {Tap}, {tap} and {tapping}. For tap,
    // {tapping} therefore becomes "Tippen".
    const std::string words =
        R"("touchWords": {"tap": ["Tippe", "tippe", "Tippen"], "click": ["Klicke", "klicke", "Klicken"]})";
    // The touch words come last in the file, yet they apply to the texts and items written before
    // them.
    const std::string file =
        R"({"howToPlayText1": "{Tap} auf die Tür. {tapping}!", "items": {"axe": "{tap}"}, )" + words + "}";
    EXPECT_EQ(parseLanguage(file, TouchWords::tap).texts.at("howToPlayText1"), "Tippe auf die Tür. Tippen!");
    EXPECT_EQ(parseLanguage(file, TouchWords::click).texts.at("howToPlayText1"),
              "Klicke auf die Tür. Klicken!");
    EXPECT_EQ(parseLanguage(file, TouchWords::click).items.at("axe"), "klicke");
    // The words are instructions for the splicing and must not turn up as a text of their own.
    EXPECT_FALSE(parseLanguage(file, TouchWords::tap).texts.contains("touchWords"));
    // Words missing, short, empty or not texts: English's, for that build only.
    const std::pair<const char*, const char*> malformed[] = {
        {R"({})", "Click"},
        {R"({"touchWords": []})", "Click"},
        {R"({"touchWords": {"tap": ["Tippe", "tippe", "Tippen"]}})", "Click"},
        {R"({"touchWords": {"click": ["Klicke", "klicke"]}})", "Click"},
        {R"({"touchWords": {"click": ["Klicke", "", "Klicken"]}})", "Click"},
        {R"({"touchWords": {"click": ["Klicke", 2, "Klicken"]}})", "Click"},
        {R"({"touchWords": {"click": "Klicke"}})", "Click"},
        {R"({"touchWords": {"click": ["Klicke", "klicke", "Klicken"]}})", "Klicke"}};
    for (const auto& [touchWords, capital] : malformed) {
        const Json json = Json::parse(touchWords);
        // The capital word is enough to show that the sets are not mixed: with "Klicke" followed
        // by an empty word the answer is "Click", so one bad word discards all three. The last row
        // is well formed and keeps "Klicke".
        EXPECT_EQ(touchWordsOf(json, TouchWords::click).capital, capital) << touchWords;
    }
    // The file has words for click only, so the tap build gets English's tap words and not the
    // German ones meant for the other build.
    EXPECT_EQ(touchWordsOf(Json::parse(R"({"touchWords": {"click": ["K", "k", "Ks"]}})"), TouchWords::tap),
              englishTouchWords(TouchWords::tap));
}

TEST(Texts, TheCheckNamesMissingAndUnknownKeys) {
    const Language language = parseLanguage(
        R"({"btnStart": "Start", "btnStrat": "Start", "hints": {"gameCompleted": "Done"}})", TouchWords::tap);
    const LanguageCheck check = checkLanguage(language);
    EXPECT_EQ(check.unknownTexts, std::vector<std::string>{"btnStrat"});
    // Only "btnStart" counts as present, which leaves 223 of the 224 texts missing. The misspelt
    // key does not make up for any of them.
    EXPECT_EQ(check.missingTexts.size(), allTexts().size() - 1);
    EXPECT_EQ(check.missingHints.size(), 8u);
    // Without an "items" object there is nothing unknown to report, but the items still count as
    // missing.
    EXPECT_TRUE(check.unknownItems.empty());
    EXPECT_TRUE(std::find(check.missingItems.begin(), check.missingItems.end(), "gold_record") !=
                check.missingItems.end());

    const LanguageCheck items = checkLanguage(parseLanguage(
        R"({"items": {"axe": "Axe", "axes": "Axes", "camera": "Camera", "clue_lab_room_left_floor_paper": "Paper"}})",
        TouchWords::tap));
    EXPECT_EQ(items.unknownItems, (std::vector<std::string>{"axes", "camera"}));
    // Two ids are subtracted because the file has them, "axe" and the clue, and two because they
    // are retired, "camera" and "hints". Retired ids are still in itemIds but need no text, so a
    // file that gives one, as "camera" here, has it reported as unknown.
    EXPECT_EQ(items.missingItems.size(), std::size(itemIds) - 2 - 2);
    for (const char* retired : {"camera", "hints"})
        EXPECT_TRUE(std::find(items.missingItems.begin(), items.missingItems.end(), retired) ==
                    items.missingItems.end());
    // A fixed number, so adding or removing a text fails here until the count is changed with it.
    EXPECT_EQ(allTexts().size(), 224u);
    EXPECT_EQ(keyOf(Text::wrongItemMessage3), "wrongItemMessage3");
}

}  // namespace
}  // namespace velmoria::game
