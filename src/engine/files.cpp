// The one rule every Files implementation shares: names never become paths.
#include "engine/files.hpp"

namespace velmoria::engine {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

}  // namespace velmoria::engine
