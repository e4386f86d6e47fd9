// The choice of language: old language keys of earlier versions repaired, and on a first run (or
// after a game reset) the device's own language taken, once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services.hpp"
#include "game/build.hpp"
#include "game/tables/table_settings.hpp"

namespace velmoria::game {

// The language key a device language selects, or nothing when it selects none of ours.
std::optional<std::string> languageForDevice(std::string_view deviceLanguage);

// What the platform reports of the device's language.
struct DeviceLanguages {
    // The language the player chose for the device's menus (read on Apple builds).
    std::string preferredInterface;
    // The language of the device's locale (read on every other build).
    std::string locale;
};

// What the machine reports. The platform gives one language, already in the forms above (a
// desktop's menus follow its locale), so it serves as both.
DeviceLanguages deviceLanguagesOf(const engine::System& system);

class Localization {
public:
    using SaveSettings = std::function<void()>;
    Localization(Settings& settings, SaveSettings saveSettings)
        : settings_(settings), saveSettings_(std::move(saveSettings)) {}

    // When the module loads, after the saved settings are in place: the Portuguese of earlier
    // versions was Brazil's.
    void repairOnLoad();

    // Repairs a misspelt key of an earlier version, then, while the device language is still to be
    // taken, takes it. Each change is saved at once.
    void loadLanguage(const Build& build, const DeviceLanguages& device);

private:
    Settings& settings_;
    SaveSettings saveSettings_;
};

}  // namespace velmoria::game
