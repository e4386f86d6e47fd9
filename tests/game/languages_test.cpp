// The language files against English and against the screens: every key present and none unknown,
// placeholders kept, every character drawable by the installed fonts, and every text inside the box
// it is drawn in, measured with the real text layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "game/lib/text_fit.hpp"
#include "game/tables/table_languages.hpp"
#include "game/tables/table_settings.hpp"
#include "platform/text.hpp"
#include "support/player.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using Texts = std::map<std::string, std::string, std::less<>>;

// A language file as written, placeholders unspliced.
struct LanguageFile {
    std::string key;
    Json json;
    Texts texts;
    Texts hints;
    Texts items;
};

std::string readAsset(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

Texts stringsOf(const Json& json) {
    Texts strings;
    if (json.is_object())
        for (const auto& [key, value] : json.items())
            if (value.is_string())
                strings[key] = value.get<std::string>();
    return strings;
}

const std::vector<LanguageFile>& languageFiles() {
    static const std::vector<LanguageFile> files = [] {
        std::vector<LanguageFile> read;
        const std::filesystem::path folder = std::filesystem::path(VELMORIA_SOURCE_ASSETS) / "texts";
        for (const char* key : languageKeys) {
            const std::filesystem::path path = folder / (std::string(key) + ".json");
            if (!std::filesystem::exists(path))
                continue;
            LanguageFile file{key, Json::parse(readAsset(path), nullptr, false), {}, {}, {}};
            file.texts = stringsOf(file.json);
            if (file.json.is_object()) {
                file.hints = stringsOf(file.json.value("hints", Json::object()));
                file.items = stringsOf(file.json.value("items", Json::object()));
            }
            read.push_back(std::move(file));
        }
        return read;
    }();
    return files;
}

const LanguageFile& englishFile() {
    return languageFiles().front();
}

std::vector<std::string> lacking(const Texts& reference, const Texts& texts) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : reference)
        if (!texts.contains(key))
            keys.push_back(key);
    return keys;
}

TEST(Languages, EveryFileIsInTheFolderUnderALanguageKey) {
    ASSERT_FALSE(languageFiles().empty());
    ASSERT_EQ(englishFile().key, "english");
    std::size_t files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VELMORIA_SOURCE_ASSETS) / "texts")) {
        EXPECT_TRUE(isLanguageKey(entry.path().stem().string())) << entry.path();
        EXPECT_EQ(entry.path().extension(), ".json") << entry.path();
        ++files;
    }
    EXPECT_EQ(files, languageFiles().size());
}

TEST(Languages, EveryFileHasEnglishsKeysAndNoneTheGameNeverLooksUp) {
    for (const LanguageFile& file : languageFiles()) {
        SCOPED_TRACE(file.key);
        ASSERT_TRUE(file.json.is_object());
        const LanguageCheck check = checkLanguage(parseLanguage(file.json.dump(), TouchWords::tap));
        EXPECT_EQ(check.unknownTexts, std::vector<std::string>{});
        EXPECT_EQ(check.unknownHints, std::vector<std::string>{});
        EXPECT_EQ(check.unknownItems, std::vector<std::string>{});
        // Hints and item names are complete in every file, and texts too: English has a line for
        // every key the game looks up (one without would show an empty line), and the others follow it.
        EXPECT_EQ(check.missingHints, std::vector<std::string>{});
        EXPECT_EQ(check.missingItems, std::vector<std::string>{});
        if (file.key == "english") {
            EXPECT_EQ(check.missingTexts, std::vector<std::string>{});
        }
        EXPECT_EQ(lacking(englishFile().texts, file.texts), std::vector<std::string>{});
        for (Text text : frameTexts())
            EXPECT_TRUE(file.texts.contains(keyOf(text))) << "lacks " << keyOf(text);
        for (const char* build : {"tap", "click"}) {
            const Json words = file.json.value("touchWords", Json::object()).value(build, Json());
            ASSERT_TRUE(words.is_array() && words.size() == 3) << "touchWords." << build;
            for (const Json& word : words)
                EXPECT_TRUE(word.is_string() && !word.get<std::string>().empty()) << "touchWords." << build;
        }
    }
}

// The braced placeholders of a text, the three touch words counted as one kind: a language may need
// the capital where English has the plain word, but not one more or one fewer.
std::multiset<std::string> placeholdersOf(std::string_view text) {
    std::multiset<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        const std::size_t end = text.find('}', at);
        if (end == std::string_view::npos)
            break;
        std::string name(text.substr(at, end - at + 1));
        if (name == "{Tap}" || name == "{tap}" || name == "{tapping}")
            name = "{touch word}";
        found.insert(name);
    }
    return found;
}

std::string edgeSpaces(std::string_view text) {
    return std::string(text.starts_with(' ') ? "leading" : "") + (text.ends_with(' ') ? " trailing" : "");
}

TEST(Languages, EveryTextKeepsTheEnglishPlaceholdersAndTheSpacesItIsJoinedBy) {
    // The hint phrases are followed by the place number, the saved-alert line follows a sentence.
    for (const LanguageFile& file : languageFiles()) {
        for (const auto& [reference, texts] :
             {std::pair{&englishFile().texts, &file.texts}, std::pair{&englishFile().hints, &file.hints}})
            for (const auto& [key, english] : *reference) {
                const auto found = texts->find(key);
                if (found == texts->end())
                    continue;
                EXPECT_EQ(placeholdersOf(found->second), placeholdersOf(english)) << file.key << " " << key;
                EXPECT_EQ(edgeSpaces(found->second), edgeSpaces(english)) << file.key << " " << key;
                EXPECT_FALSE(found->second.empty() && !english.empty()) << file.key << " " << key;
            }
    }
}

// Every string a language shows, spliced with both builds' words where it has placeholders.
std::vector<std::pair<std::string, std::string>> shownStrings(const LanguageFile& file) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (TouchWords build : {TouchWords::tap, TouchWords::click}) {
        const Language language = parseLanguage(file.json.dump(), build);
        for (const auto* texts : {&language.texts, &language.hints, &language.items})
            for (const auto& [key, text] : *texts) shown.emplace_back(key, text);
    }
    return shown;
}

TEST(Languages, EveryCharacterHasAGlyphInTheGamesFonts) {
    const platform::PangoText shaper;
    for (const LanguageFile& file : languageFiles()) {
        std::vector<std::string> undrawable;
        for (const auto& [key, text] : shownStrings(file))
            for (const char* font : {"Georgia.ttf", "GeorgiaBold.ttf"})
                if (shaper.unknownGlyphs(text, {.font = font, .fontSize = 26}) > 0) {
                    undrawable.push_back(key);
                    break;
                }
        EXPECT_EQ(undrawable, std::vector<std::string>{}) << file.key;
    }
}

TEST(Languages, TheGlyphCheckFindsACharacterNoFontDraws) {
    const platform::PangoText shaper;
    EXPECT_EQ(shaper.unknownGlyphs("Straße, élan, Жар, 時計, 시계, ساعة", {.fontSize = 26}), 0);
    // A character of the private use area, which no installed font draws.
    EXPECT_GT(shaper.unknownGlyphs("clock \xee\x80\x80", {.fontSize = 26}), 0);
}

// Where a text is drawn: its style as the screen sets it, and the box it must stay in. A box with
// no wrap width takes one line, and its width is the limit; a wrapped text is limited by height, or
// by a number of lines where the room around it is made for so many (a line of Chinese or Japanese
// is taller than a line of English).
struct Box {
    const char* where;
    engine::TextStyle style;
    double maxWidth;
    double maxHeight;
    std::vector<std::string> keys;
    // What the screen adds to the text before it draws it.
    std::string suffix;
    // A box whose text steps down in size to its height goes no smaller than this.
    double smallest = 0;
};

// A height limit of so many lines of the text's own script.
constexpr double lines(int count) {
    return -count;
}

engine::TextStyle georgia(double size, double wrap = 0) {
    return {.font = "Georgia.ttf", .fontSize = size, .width = wrap, .align = engine::TextAlign::center};
}
engine::TextStyle georgiaBold(double size, double wrap = 0) {
    return {.font = "GeorgiaBold.ttf", .fontSize = size, .width = wrap, .align = engine::TextAlign::center};
}

std::vector<std::string> numbered(const std::string& family, int from, int to) {
    std::vector<std::string> keys;
    for (int number = from; number <= to; ++number) keys.push_back(family + std::to_string(number));
    return keys;
}

const std::vector<Box>& boxes() {
    static const std::vector<Box> all = [] {
        std::vector<Box> list = {
            // Main menu: embossed labels over the wordless button pictures (510 by 126).
            {"menu button", georgiaBold(50), 460, 0, {"btnStart", "btnContinue", "btnSettings"}},
            {"menu button", georgiaBold(40), 460, 0, {"btnHowToPlay"}},
            {"exit banner", georgia(20), 360, 0, {"btnExitGame"}},
            {"lesson prompt", georgia(36, 760), 0, 100, {"learnToPlayBeforeStarting"}},
            {"lesson prompt", georgia(24, 760), 0, 100, {"accessFromMainMenu"}},
            {"dialog button", georgia(20), 250, 0, {"btnOkay", "btnNoThanks", "btnResetGame", "btnCancel"}},
            // Settings: two columns of 260 by 50 buttons, the reset dialog over them.
            {"settings button",
             georgia(20),
             250,
             0,
             {"btnRateApp", "btnOtherGames", "btnCredits", "btnResetGame", "btnSupport", "btnPrivacyPolicy"}},
            {"reset question", georgia(36, 700), 0, lines(2), {"btnResetConfirm"}},
            {"reset progress", georgiaBold(50), 400, 0, {"btnResetting"}, "..."},
            {"settings sound note", georgia(16, 800), 0, lines(1), {"noAudio"}},
            // Tutorial: the title strip and a caption of three lines above the demonstration, set smaller to
            // fit.
            {"tutorial title", georgiaBold(45), 800, 0, {"btnHowToPlay"}},
            {"tutorial caption", georgia(24, 760), 0, 100, numbered("howToPlayText", 1, 12), "", 18},
            // Story letters: the panel is 445 high on a 4:3 screen and 380 and 350 on a wide one, less
            // a margin; the text steps down in size to fit.
            {"letter", georgia(26, 700), 0, 445 - 30, {"storyIntroText", "storyExitText"}, "", 16},
            {"wide-screen letter", georgia(26, 700), 0, 380 - 30, {"storyIntroText"}, "", 16},
            {"wide-screen letter", georgia(26, 700), 0, 350 - 30, {"storyExitText"}, "", 16},
            // On a 19.5:9 phone the opening letter's panel keeps to the 356 units above its Continue,
            // and its text may step down one size further.
            {"19.5:9 letter", georgia(26, 700), 0, 356 - 30, {"storyIntroText"}, "", 14},
            {"letter button", georgiaBold(50), 460, 0, {"btnContinue"}},
            // Over play: the satchel's item label strip (326 wide), the fast-travel tooltip (360 by 100).
            {"fast-travel tooltip", georgia(22, 330), 0, 95, {"fastTravelPossible"}},
            // The hint dialog: header, the hint line between header and help line, the video button.
            {"hint dialog header", georgiaBold(50), 750, 0, {"titleHint"}},
            {"hint dialog help line", georgiaBold(26), 750, 0, {"hintsNeedMoreHelp"}},
            {"hint dialog video button", georgia(16), 430, 0, {"hintsWatchVideoForHint"}},
            // The postcard dialog and the card itself.
            {"postcard dialog header", georgiaBold(50), 750, 0, {"postcardDialogHeader"}},
            {"postcard dialog", georgia(28, 750), 0, lines(2), {"postcardDialogText"}},
            {"postcard dialog icon label",
             georgia(14),
             220,
             0,
             {"postcardButtonCreatePostcard", "postcardButtonMyPostcards"}},
            {"postcard tap line", georgiaBold(16, 710), 0, lines(1), {"postcardTapToChangeGreeting"}},
            {"postcard share label", georgiaBold(16, 100), 0, lines(2), {"postcardShareWithFriends"}},
            {"postcard greeting", georgiaBold(47, 740), 0, lines(1), numbered("postcardGreeting", 1, 6)},
            // The rate popup over play, and the screens after the closing letter.
            {"rate popup title", georgia(36, 700), 0, lines(1), {"rateAppTitle"}},
            {"rate popup", georgia(22, 700), 0, 95, {"rateAppText"}},
            {"rate popup button", georgia(20), 210, 0, {"btnRateApp", "btnRemindMe", "btnNoThanks"}},
            {"thank-you text", georgia(22, 820), 0, 160, {"thankYouText"}},
            {"thank-you rate button", georgia(20), 290, 0, {"btnRateApp"}},
            {"thank-you button", georgia(20), 230, 0, {"btnOtherGames", "btnMainMenu"}},
            {"other games title", georgiaBold(40, 800), 0, lines(1), {"relatedGamesTitle"}},
            {"other games line", georgia(22, 800), 0, lines(1), {"relatedGamesTapImage"}},
            {"other games caption",
             georgia(22, 440),
             0,
             lines(2),
             {"relatedGamesPart1", "relatedGamesPart3"}},
            {"other games button", georgia(20), 210, 0, {"btnNoThanks"}},
        };
        // Texts drawn in places of their own, measured with their screens.
        static const std::set<std::string, std::less<>> elsewhere = {"credits", "loading", "touchCameraImage",
                                                                     "btnDelete", "btnExitGameConfirm"};
        std::set<std::string, std::less<>> placed(elsewhere);
        for (const Box& box : list) placed.insert(box.keys.begin(), box.keys.end());
        // Every other text is a line of the message bar: 84 high across the narrowest screen.
        Box bar{"message bar", georgia(26, 964), 0, 84, {}, "", 19};
        for (const auto& [key, text] : englishFile().texts)
            if (!placed.contains(key) && !key.starts_with("postcardAlert") &&
                key != "postcardConfirmDeleteHeader" && key != "postcardNoPostcards")
                bar.keys.push_back(key);
        list.push_back(std::move(bar));
        return list;
    }();
    return all;
}

// What overflows in a language, one line for each text and box.
std::vector<std::string> overflowsOf(const LanguageFile& file, const platform::PangoText& shaper) {
    std::vector<std::string> found;
    const Language languages[] = {parseLanguage(file.json.dump(), TouchWords::tap),
                                  parseLanguage(file.json.dump(), TouchWords::click)};
    auto measureAgainst = [&](const Box& box, const std::string& key, const std::string& text) {
        engine::Text drawn(shaper, text, box.style);
        if (box.smallest > 0)
            fitToHeight(drawn, box.style.fontSize, box.maxHeight, box.smallest);
        const engine::Size size = drawn.size();
        double maxHeight = box.maxHeight;
        if (maxHeight < 0) {
            engine::TextStyle unwrapped = box.style;
            unwrapped.width = 0;
            maxHeight = -maxHeight * shaper.measure(text, unwrapped).height;
        }
        const bool over =
            (box.maxWidth > 0 && size.width > box.maxWidth) || (maxHeight != 0 && size.height > maxHeight);
        if (over)
            found.push_back(key + " in the " + box.where + ": " + std::to_string(int(size.width)) + " by " +
                            std::to_string(int(size.height)));
        return over;
    };
    for (const Box& box : boxes())
        for (const std::string& key : box.keys)
            for (const Language& language : languages) {
                const auto text = language.texts.find(key);
                if (text != language.texts.end() && measureAgainst(box, key, text->second + box.suffix))
                    break;
            }
    // The hint line carries a place number after its phrase; an item's name stands on the satchel's strip.
    const Box hintLine{"hint dialog", georgia(28, 750), 0, 120, {}};
    const Box itemLabel{"item label", georgia(24), 316, 0, {}};
    for (const auto& [key, hint] : languages[0].hints) measureAgainst(hintLine, "hints." + key, hint + "88");
    for (const auto& [key, name] : languages[0].items) measureAgainst(itemLabel, "items." + key, name);
    return found;
}

TEST(Languages, NoTextOverflowsTheBoxItIsDrawnIn) {
    const platform::PangoText shaper;
    for (const LanguageFile& file : languageFiles()) {
        const std::vector<std::string> overflows = overflowsOf(file, shaper);
        std::string listed;
        for (const std::string& line : overflows) listed += "\n  " + line;
        EXPECT_TRUE(overflows.empty()) << file.key << " overflows:" << listed;
    }
}

TEST(Languages, TheOverflowCheckMeasuresWithTheRealTextLayer) {
    const platform::PangoText shaper;
    Json json = Json::parse(R"({"btnStart": "Start", "btnContinue": "Continue and go on and on",
        "hints": {"gameCompleted": "Done. "}, "items": {"axe": "Axe", "rope": "A rope of endless length and knots"}})");
    // Three lines at full size fit once set smaller; some lines are too long for any size.
    std::string words;
    for (int word = 0; word < 24; ++word) words += "Lighthouse ";
    json["islandTrail3Troll3"] = words;
    for (int word = 0; word < 6; ++word) words += words;
    json["labLowerRightOrvandel1"] = words;
    // A box of one line holds one line of any script, however tall its script's lines are.
    json["postcardGreeting1"] = "Greetings from the far side of the wide blue sea of Velmoria!";
    json["rateAppTitle"] = "ヴェルモリア2を楽しんでいますか？";
    LanguageFile file{"test", json, {}, {}, {}};
    const std::vector<std::string> overflows = overflowsOf(file, shaper);
    std::string joined;
    for (const std::string& line : overflows) joined += line + "\n";
    EXPECT_NE(joined.find("btnContinue in the menu button"), std::string::npos) << joined;
    EXPECT_NE(joined.find("btnContinue in the letter button"), std::string::npos) << joined;
    EXPECT_NE(joined.find("items.rope in the item label"), std::string::npos) << joined;
    EXPECT_EQ(joined.find("btnStart"), std::string::npos) << joined;
    EXPECT_EQ(joined.find("items.axe"), std::string::npos) << joined;
    EXPECT_EQ(joined.find("gameCompleted"), std::string::npos) << joined;
    EXPECT_EQ(joined.find("islandTrail3Troll3"), std::string::npos) << joined;
    EXPECT_NE(joined.find("postcardGreeting1 in the postcard greeting"), std::string::npos) << joined;
    EXPECT_EQ(joined.find("rateAppTitle"), std::string::npos) << joined;
    EXPECT_NE(joined.find("labLowerRightOrvandel1 in the message bar"), std::string::npos) << joined;
}

// A language whose tutorial caption and letter run longer than English's: both screens set them
// smaller, to their boxes, and the next short caption goes back to full size.
TEST(Languages, ALongCaptionAndALongLetterAreSetSmallerOnTheirScreens) {
    testing::Player player;
    Game& game = player.game();
    Json json = Json::parse(readAsset(std::filesystem::path(VELMORIA_SOURCE_ASSETS) / "texts/english.json"));
    json["howToPlayText1"] = std::string(200, 'o') + " " + std::string(60, 'o');
    json["storyIntroText"] = std::string(1200, 'o');
    game.languages["german"] = parseLanguage(json.dump(), TouchWords::click);
    game.settings.language = "german";

    game.core.fadeToScene("scene_settings_how_to_play");
    player.wait(1000ms);
    auto* caption = dynamic_cast<engine::Text*>(player.find("caption"));
    ASSERT_NE(caption, nullptr);
    // The desktop build lays the tutorial out roomy, at 22.
    EXPECT_LT(caption->style().fontSize, 22);
    EXPECT_LE(caption->size().height, 100);
    player.tap(924, 405);
    EXPECT_EQ(caption->style().fontSize, 22);

    game.core.fadeToScene("scene_story_intro");
    player.wait(1000ms);
    auto* panel = dynamic_cast<engine::Group*>(player.find("letterTextPanel"));
    ASSERT_NE(panel, nullptr);
    const engine::Text* letter = nullptr;
    for (std::size_t index = 0; index < panel->count(); ++index)
        if (panel->at(index).kind() == engine::Kind::text)
            letter = dynamic_cast<const engine::Text*>(&panel->at(index));
    ASSERT_NE(letter, nullptr);
    EXPECT_LT(letter->style().fontSize, 26);
    EXPECT_LE(letter->size().height, 445 - 30);
}

}  // namespace
}  // namespace velmoria::game
