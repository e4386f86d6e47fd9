// Scene names and the map keys made from them.
#include "game/tables/scene_names.hpp"

#include <algorithm>
#include <cctype>

namespace velmoria::game {

// Checks names against the known scenes by exact, case-sensitive match and turns scene names into
// camel-case map keys.
bool isSceneName(std::string_view name) {
    return std::find(std::begin(sceneNames), std::end(sceneNames), name) != std::end(sceneNames);
}

// "scene_house_office" loses its prefix and becomes "houseOffice". An underscore is dropped and
// raises the next letter, so doubled ones act as one and a trailing one vanishes.
std::string mapKeyOf(std::string_view sceneName) {
    constexpr std::string_view prefix = "scene_";
    if (sceneName.starts_with(prefix))
        sceneName.remove_prefix(prefix.size());
    std::string key;
    bool capitalise = false;
    for (char c : sceneName) {
        if (c == '_') {
            capitalise = true;
            continue;
        }
        // toupper is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        key += capitalise ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        capitalise = false;
    }
    return key;
}

}  // namespace velmoria::game
