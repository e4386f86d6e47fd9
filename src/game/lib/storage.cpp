// Saved tables over the engine's files.
#include "game/lib/storage.hpp"

#include <string>

namespace velmoria::game {

namespace {

void checkFolder(engine::Folder folder, const char* message) {
    switch (folder) {
        case engine::Folder::documents:
        case engine::Folder::caches:
        case engine::Folder::temporary:
            return;
    }
    throw InvalidLocation(message);
}

// No table of the game nests deeper than a few levels. A deeper document can only come from a damaged
// or tampered file, and copying or writing such a tree would exhaust the stack.
constexpr int deepestNesting = 64;

bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > deepestNesting)
                return true;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return false;
}

std::optional<Json> decode(const std::string& text) {
    if (nestsTooDeep(text))
        return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

}  // namespace

bool Storage::saveTable(const Json& table, std::string_view name, engine::Folder folder) {
    checkFolder(folder, "Attempted to save a table to an invalid location");
    if (!engine::isPlainFileName(name))
        return false;
    // Replace, not ignore: a save that holds text the game cannot read back would be a lost save.
    const std::string text = table.dump(-1, ' ', false, Json::error_handler_t::replace);
    return files_.replace(folder, name, text);
}

std::optional<Json> Storage::loadTable(std::string_view name, engine::Folder folder) {
    checkFolder(folder, "Attempted to load a table from an invalid location");
    if (!engine::isPlainFileName(name))
        return std::nullopt;
    const auto text = files_.read(folder, name);
    if (!text)
        return std::nullopt;
    return decode(*text);
}

bool Storage::deleteTable(std::string_view name, engine::Folder folder) {
    checkFolder(folder, "Attempted to delete a table from an invalid location");
    if (engine::isPlainFileName(name))
        files_.remove(folder, name);
    return true;
}

std::optional<Json> Storage::loadSaved(std::string_view name, bool (*hasShape)(const Json&)) {
    const auto text = files_.read(engine::Folder::documents, name);
    if (!text)
        return std::nullopt;
    auto json = decode(*text);
    if (json && hasShape(*json))
        return json;
    files_.rename(engine::Folder::documents, name, std::string(name) + ".damaged");
    return std::nullopt;
}

}  // namespace velmoria::game
