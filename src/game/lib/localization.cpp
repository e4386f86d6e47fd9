// Device-language detection and the repair of old language keys.
#include "game/lib/localization.hpp"

#include <algorithm>
#include <cctype>

namespace velmoria::game {

// One reported value fills both fields, so loadLanguage reads the same language whichever field
// the store selects.
DeviceLanguages deviceLanguagesOf(const engine::System& system) {
    const auto language = system.preferredLanguage();
    return {language, language};
}

// Later matches overwrite earlier ones, so the order of the tests matters. Languages outside the
// tests, such as "en", give nothing.
std::optional<std::string> languageForDevice(std::string_view deviceLanguage) {
    std::string device(deviceLanguage);
    // Lower case lets "PT-BR" match. The unsigned char matters because tolower is undefined for
    // negative values.
    std::transform(device.begin(), device.end(), device.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::optional<std::string> chosen;
    // A bare "zh" counts as traditional Chinese; "zh-hans-cn" matches neither and its pair selects nothing.
    if (device == "zh-hans" || device == "zh_hans")
        chosen = "chineseSimplified";
    else if (device == "zh-hant" || device == "zh_hant" || device == "zh")
        chosen = "chineseTraditional";
    static constexpr std::pair<std::string_view, std::string_view> byPair[] = {
        {"ar", "arabic"},  {"da", "danish"},   {"nl", "dutch"},   {"fr", "french"},    {"de", "german"},
        {"it", "italian"}, {"ja", "japanese"}, {"ko", "korean"},  {"no", "norwegian"}, {"pt", "portugal"},
        {"ru", "russian"}, {"es", "spanish"},  {"sv", "swedish"}, {"tr", "turkish"}};
    // Only the first two letters count, so "fr-ca" selects French. An empty string gives an empty
    // pair and no match.
    const std::string_view pair = std::string_view(device).substr(0, 2);
    for (const auto& [letters, language] : byPair)
        if (pair == letters)
            chosen = std::string(language);
    // Only the exact "pt-br" is Brazil's; "pt_br" stays with the pair's Portugal.
    if (device == "pt-br")
        chosen = "brazil";
    return chosen;
}

void Localization::repairOnLoad() {
    if (settings_.language == "portuguese") {
        settings_.language = "brazil";
        saveSettings_();
    }
}

void Localization::loadLanguage(const Build& build, const DeviceLanguages& device) {
    if (settings_.language == "itailian") {
        settings_.language = "italian";
        saveSettings_();
    }
    // Once the flag is off, the stored language stands, whatever the device reports.
    if (!settings_.checkDeviceLanguage)
        return;
    const std::string& reported = build.store == Store::apple ? device.preferredInterface : device.locale;
    // An unrecognised device language leaves the stored one as it is.
    if (const auto language = languageForDevice(reported); language && *language != settings_.language) {
        settings_.language = *language;
        saveSettings_();
    }
    // Cleared even when nothing matched, so the device is asked once and cannot override a later
    // choice.
    settings_.checkDeviceLanguage = false;
    saveSettings_();
}

}  // namespace velmoria::game
