// The one rule every Files implementation shares: names never become paths.
#include "engine/files.hpp"

namespace velmoria::engine {

namespace {
// The two tables are matched by index, so they must keep the same order and length.
constexpr std::string_view prefixes[] = {"@documents/", "@caches/", "@temporary/"};
constexpr Folder folders[] = {Folder::documents, Folder::caches, Folder::temporary};
}  // namespace

std::string savedPicturePath(Folder folder, std::string_view name) {
    for (std::size_t i = 0; i < std::size(folders); ++i)
        if (folders[i] == folder)
            return std::string(prefixes[i]) + std::string(name);
    // A folder missing from the table gives the bare name.
    return std::string(name);
}

// "@caches/a.png" gives the caches folder and "a.png"; a path with none of the prefixes gives
// nothing.
std::optional<std::pair<Folder, std::string>> savedPictureOf(std::string_view path) {
    for (std::size_t i = 0; i < std::size(folders); ++i)
        if (path.starts_with(prefixes[i]))
            return std::pair{folders[i], std::string(path.substr(prefixes[i].size()))};
    return std::nullopt;
}

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // Both kinds of slash are refused on every platform. ".hidden" and "a..b" pass.
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    return true;
}

}  // namespace velmoria::engine
