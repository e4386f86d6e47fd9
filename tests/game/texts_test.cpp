// Texts: the device language taken on a first run, the repair of old keys, the touch words, and the
// language files checked against the keys the game looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/lib/localization.hpp"
#include "game/tables/table_languages.hpp"

namespace velmoria::game {
namespace {

TEST(Localization, DeviceLanguagesSelectTheirLanguage) {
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

struct LocalizationTest : ::testing::Test {
    Settings settings;
    int saves = 0;
    Localization localization{settings, [this] { ++saves; }};
    Build build;
};

TEST_F(LocalizationTest, TheDeviceLanguageIsTakenOnceAndOnlyFromTheStoresSource) {
    build.store = Store::apple;
    localization.loadLanguage(build, DeviceLanguages{"pt-BR", "de_DE"});
    EXPECT_EQ(settings.language, "brazil");
    EXPECT_FALSE(settings.checkDeviceLanguage);
    EXPECT_EQ(saves, 2);

    // Once taken, a language picked later stays whatever the device says.
    settings.language = "korean";
    localization.loadLanguage(build, DeviceLanguages{"fr", "fr"});
    EXPECT_EQ(settings.language, "korean");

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
    settings.checkDeviceLanguage = false;
    localization.loadLanguage(build, DeviceLanguages{"", "fr"});
    EXPECT_EQ(settings.language, "italian");
    EXPECT_EQ(saves, 2);
}

TEST(Texts, TouchWordsAreSplicedByTheBuild) {
    const std::string text = "{Tap} the door; keep {tapping}, {tap}! {other} {Tap";
    EXPECT_EQ(spliceTouchWords(text, TouchWords::tap), "Tap the door; keep tapping, tap! {other} {Tap");
    EXPECT_EQ(spliceTouchWords(text, TouchWords::click),
              "Click the door; keep clicking, click! {other} {Tap");
    const Language language =
        parseLanguage(R"({"fastTravelPossible": "{Tap} the map", "hints": {"titleHint": "{tap}"}, "n": 3})",
                      TouchWords::click);
    EXPECT_EQ(language.texts.at("fastTravelPossible"), "Click the map");
    EXPECT_EQ(language.hints.at("titleHint"), "click");
    EXPECT_FALSE(language.texts.contains("n"));
    EXPECT_TRUE(parseLanguage("not json", TouchWords::tap).texts.empty());
}

std::string readAsset(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST(Texts, EveryLanguageFileHoldsOnlyKnownKeysAndEveryTextOfTheFrame) {
    const std::filesystem::path folder = std::filesystem::path(VELMORIA_SOURCE_ASSETS) / "texts";
    ASSERT_TRUE(std::filesystem::exists(folder / "english.json"));
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string languageKey = entry.path().stem().string();
        EXPECT_TRUE(isLanguageKey(languageKey)) << entry.path();
        const Json json = Json::parse(readAsset(entry.path()), nullptr, false);
        ASSERT_TRUE(json.is_object()) << entry.path();
        const Language language = parseLanguage(json.dump(), TouchWords::tap);
        const LanguageCheck check = checkLanguage(language);
        EXPECT_EQ(check.unknownTexts, std::vector<std::string>{}) << languageKey;
        EXPECT_EQ(check.unknownHints, std::vector<std::string>{}) << languageKey;
        EXPECT_EQ(check.missingHints, std::vector<std::string>{}) << languageKey;
        for (Text text : frameTexts())
            EXPECT_TRUE(language.texts.contains(keyOf(text))) << languageKey << " lacks " << keyOf(text);
    }
}

TEST(Texts, TheCheckNamesMissingAndUnknownKeys) {
    const Language language = parseLanguage(
        R"({"btnStart": "Start", "btnStrat": "Start", "hints": {"gameCompleted": "Done"}})", TouchWords::tap);
    const LanguageCheck check = checkLanguage(language);
    EXPECT_EQ(check.unknownTexts, std::vector<std::string>{"btnStrat"});
    EXPECT_EQ(check.missingTexts.size(), allTexts().size() - 1);
    EXPECT_EQ(check.missingHints.size(), 8u);
    EXPECT_EQ(allTexts().size(), 228u);
    EXPECT_EQ(keyOf(Text::wrongItemMessage3), "wrongItemMessage3");
}

}  // namespace
}  // namespace velmoria::game
