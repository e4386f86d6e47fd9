// The translation of a system locale into the language forms the game's language choice knows.
#include "engine/services.hpp"

#include <algorithm>
#include <cctype>

namespace velmoria::engine {

// Cuts a locale name at its encoding or modifier, splits it at the first underscore or hyphen,
// puts the halves into fixed case and then folds the special languages. So "pt_br.UTF-8" gives
// "pt-BR", "nb_NO" gives "no" and a bare "de" stays "de".
std::string languageFromLocale(std::string_view locale) {
    // Drop the encoding and modifier: "pt_BR.UTF-8@euro" is "pt_BR".
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    // Tested after the cut, so "C.UTF-8" also lands here.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return "en";
    std::string language(locale.substr(0, locale.find_first_of("_-")));
    std::string region;
    if (auto separator = locale.find_first_of("_-"); separator != std::string_view::npos)
        region = std::string(locale.substr(separator + 1));
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (language == "zh") {
        // The region is upper case by now, which is why the script subtag of "zh-Hant" is compared
        // as HANT.
        if (region == "TW" || region == "HK" || region == "MO" || region == "HANT")
            return "zh-Hant";
        return "zh-Hans";
    }
    if (language == "nb" || language == "nn" || language == "no")
        return "no";
    if (region.empty())
        return language;
    return language + "-" + region;
}

}  // namespace velmoria::engine
