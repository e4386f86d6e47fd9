// Reading and writing the settings record; a value a saved file got wrong never leaves the game in a
// state it cannot play, and never costs the player the keys that were right.
#include "game/tables/table_settings.hpp"

#include <algorithm>
#include <cmath>

#include "game/tables/scene_names.hpp"

namespace velmoria::game {

namespace {

// The rules a saved value must meet. Each may set a sound value in place of a bad one and accept it.
struct Anything {
    template <typename Type>
    bool operator()(Type&) const {
        return true;
    }
};
constexpr Anything anything;

constexpr auto unitInterval = [](double& value) { return value >= 0 && value <= 1; };
constexpr auto postcardCount = [](int& value) { return value >= 0 && value <= 20; };
constexpr auto rateCount = [](int& value) { return value >= 0 && value <= 150; };
constexpr auto medallionNumber = [](int& value) { return value == 1 || value == 2; };
constexpr auto slideNumber = [](OptionalInt& value) { return !value || *value >= 1; };
// Two keys of earlier versions are let through so that the language setup can repair them and save.
constexpr auto languageKey = [](std::string& value) {
    return isLanguageKey(value) || value == "portuguese" || value == "itailian";
};
constexpr auto musicType = [](std::string& value) { return isMusicType(value); };

constexpr auto mapScaleRange = [](double& value) {
    // The map's zoom moves in tenths; a value between them is brought to the nearest.
    if (value < 0.2 - 1e-9 || value > 1.0 + 1e-9)
        return false;
    value = std::round(value * 10) / 10;
    return true;
};

constexpr auto resumePoint = [](std::string& value) {
    // A game was started, but its room is gone: begin it again where every game begins.
    if (!value.empty() && !isSceneName(value))
        value = fallbackResumePoint;
    return true;
};

constexpr auto machineSequence = [](std::vector<int>& value) {
    return value.size() <= 5 &&
           std::all_of(value.begin(), value.end(), [](int number) { return number >= 1 && number <= 12; });
};

template <typename Type>
bool lengthMatches(const Type&, const Type&) {
    return true;
}

template <typename Element>
bool lengthMatches(const std::vector<Element>& value, const std::vector<Element>& standard) {
    return standard.empty() || value.size() == standard.size();
}

template <typename Type, typename Rule>
void readKey(const Json& json, const char* key, Type& field, Rule rule, ReadReport* report) {
    const auto found = json.find(key);
    if (found == json.end()) {
        if (report)
            report->missingKeys.emplace_back(key);
        return;
    }
    Type value = field;
    if (fields::read(*found, value) && lengthMatches(value, field) && rule(value)) {
        field = std::move(value);
        return;
    }
    if (report)
        report->repairedKeys.emplace_back(key);
}

}  // namespace

bool ReadReport::lacks(std::string_view key) const {
    return std::find(missingKeys.begin(), missingKeys.end(), key) != missingKeys.end();
}

bool isLanguageKey(std::string_view key) {
    return std::find(std::begin(languageKeys), std::end(languageKeys), key) != std::end(languageKeys);
}

bool isMusicType(std::string_view type) {
    for (const char* known : {"main", "puzzle", "acropolis", "island", "lab", "story"})
        if (type == known)
            return true;
    return false;
}

Json toJson(const Settings& settings) {
    Json json = settings.otherKeys.is_object() ? settings.otherKeys : Json::object();
#define VELMORIA_SETTINGS_WRITE(Type, name, rule, ...) json[#name] = fields::write(settings.name);
    VELMORIA_SETTINGS(VELMORIA_SETTINGS_WRITE)
#undef VELMORIA_SETTINGS_WRITE
    // An old save without a play time stays without one: its absence means the time was never kept.
    if (!settings.gameplayTimerTime)
        json.erase("gameplayTimerTime");
    return json;
}

Settings settingsFromJson(const Json& json, ReadReport* report) {
    Settings settings;
    if (!json.is_object())
        return settings;
#define VELMORIA_SETTINGS_READ(Type, name, rule, ...) readKey(json, #name, settings.name, rule, report);
    VELMORIA_SETTINGS(VELMORIA_SETTINGS_READ)
#undef VELMORIA_SETTINGS_READ
    if (json.find("gameplayTimerTime") == json.end())
        settings.gameplayTimerTime.reset();
    static const Json known = toJson(Settings{});
    for (const auto& [key, value] : json.items())
        if (!known.contains(key) && key != "gameplayTimerTime" && fields::isKeepable(value))
            settings.otherKeys[key] = value;
    return settings;
}

}  // namespace velmoria::game
