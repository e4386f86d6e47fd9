// The player's settings: the resume point, language, volumes, popup counters, play time and the state
// of every puzzle, as one typed record that is saved whole to "table_settings.json".
#pragma once

#include <string>
#include <vector>

#include "game/tables/fields.hpp"
#include "game/tables/settings_list.hpp"

namespace velmoria::game {

struct Settings {
#define VELMORIA_SETTINGS_MEMBER(Type, name, rule, ...) Type name = Type{__VA_ARGS__};
    VELMORIA_SETTINGS(VELMORIA_SETTINGS_MEMBER)
#undef VELMORIA_SETTINGS_MEMBER

    // Keys a newer or older game wrote that this one does not know; saved back untouched.
    Json otherKeys = Json::object();

    bool operator==(const Settings&) const = default;
};

// What reading a saved record found besides the values: the keys it lacked, and the keys whose
// saved value was refused and replaced (by the default, or the nearest sound value).
struct ReadReport {
    std::vector<std::string> missingKeys;
    std::vector<std::string> repairedKeys;
    bool lacks(std::string_view key) const;
};

// The default is made afresh at every call, so a reset never gets back a record that play has changed.
inline Settings defaultSettings() {
    return Settings{};
}

Json toJson(const Settings& settings);
// A saved object read key by key over the defaults. Only an object has the right shape; the caller
// treats anything else as a damaged file.
Settings settingsFromJson(const Json& json, ReadReport* report = nullptr);

// The eighteen language keys, in the order the settings screen lists them.
inline constexpr const char* languageKeys[] = {"english",
                                               "arabic",
                                               "chineseSimplified",
                                               "chineseTraditional",
                                               "danish",
                                               "dutch",
                                               "french",
                                               "german",
                                               "italian",
                                               "japanese",
                                               "korean",
                                               "norwegian",
                                               "portugal",
                                               "brazil",
                                               "russian",
                                               "spanish",
                                               "swedish",
                                               "turkish"};
bool isLanguageKey(std::string_view key);

// The music kinds a resume point can be saved with.
bool isMusicType(std::string_view type);

// The resume point that a save naming an unknown scene falls back to: where a new game begins.
inline constexpr const char* fallbackResumePoint = "scene_house_study";

}  // namespace velmoria::game
