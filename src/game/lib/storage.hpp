// The saved tables as JSON files: save, load and delete by name in one of the three folders the game
// may write to. A save replaces the file in one step, so a failed save leaves the old file whole.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/files.hpp"
#include "game/tables/fields.hpp"

namespace velmoria::game {

// A folder other than documents, caches or temporary: a mistake in the calling code, not in play.
class InvalidLocation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Storage {
public:
    explicit Storage(engine::Files& files) : files_(files) {}

    // False when the file could not be written; the old file, if any, is then left as it was.
    bool saveTable(const Json& table, std::string_view name,
                   engine::Folder folder = engine::Folder::documents);
    // Nothing when the file is missing, unreadable or not one JSON document.
    std::optional<Json> loadTable(std::string_view name, engine::Folder folder = engine::Folder::documents);
    // A file already gone is no failure.
    bool deleteTable(std::string_view name, engine::Folder folder = engine::Folder::documents);

    // A saved table from the documents folder for laying over its default. A file that does not
    // decode, or whose document has not the table's shape, is renamed to "<name>.damaged" first, so
    // that saving the defaults cannot destroy what may still be recovered from it.
    std::optional<Json> loadSaved(std::string_view name, bool (*hasShape)(const Json&));

    engine::Files& files() { return files_; }

private:
    engine::Files& files_;
};

}  // namespace velmoria::game
