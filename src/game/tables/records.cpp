// Saving the records and laying the saved files over their defaults.
#include "game/tables/records.hpp"

#include "game/lib/storage.hpp"

namespace velmoria::game {

// Ties each Table value to its file name, its saved form and its field in Records. Saving runs
// from field through toJson to storage, and layOver runs the other way, with both taking the name
// from fileName. At start-up layOver has to come before runPatchfile, which needs the report from
// reading the settings and may write them back whole.
std::string_view fileName(Table table) {
    switch (table) {
        case Table::settings:
            return "table_settings.json";
        case Table::steps:
            return "table_steps.json";
        case Table::items:
            return "table_items.json";
        case Table::slideshow:
            return "table_slideshow.json";
        case Table::mapScenes:
            return "table_map.json";
        case Table::postcards:
            return "table_postcards.json";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new table lacks its case.
    return {};
}

bool Records::save(Storage& storage, Table table) const {
    switch (table) {
        case Table::settings:
            return storage.saveTable(toJson(settings), fileName(table));
        case Table::steps:
            return storage.saveTable(toJson(steps), fileName(table));
        case Table::items:
            return storage.saveTable(toJson(items), fileName(table));
        case Table::slideshow:
            return storage.saveTable(toJson(slideshow), fileName(table));
        case Table::mapScenes:
            return storage.saveTable(toJson(mapScenes), fileName(table));
        case Table::postcards:
            return storage.saveTable(toJson(postcards), fileName(table));
    }
    return false;
}

void Records::layOver(Storage& storage, Table table, ReadReport* report) {
    // These three are saved as JSON objects and the others as lists. A new table saved as an
    // object must be added here, or its file is checked against the list shape.
    const bool objectTable = table == Table::settings || table == Table::steps || table == Table::mapScenes;
    const auto saved = storage.loadSaved(fileName(table), objectTable ? isObjectShape : isListShape);
    if (!saved)
        return;
    static const Json emptyObject = Json::object();
    switch (table) {
        case Table::settings:
            settings = settingsFromJson(saved->is_object() ? *saved : Json::object(), report);
            break;
        case Table::steps:
            steps = stepsFromJson(saved->is_object() ? *saved : Json::object(), report);
            break;
        case Table::items:
            items = itemsFromJson(*saved);
            break;
        case Table::slideshow:
            slideshow = slideshowFromJson(*saved);
            break;
        case Table::mapScenes:
            mapScenes = mapScenesFromJson(*saved);
            break;
        case Table::postcards:
            postcards = postcardsFromJson(*saved);
            break;
    }
}

// Changes memory only, so the files keep the old game until save is called for each record.
// Settings go back as a whole, player preferences such as language included.
void Records::resetForNewGame() {
    settings = defaultSettings();
    steps = defaultSteps();
    items.clear();
    slideshow.clear();
    mapScenes.clear();
}

void runPatchfile(Records& records, const ReadReport& settingsRead, Storage& storage) {
    // The one key added since the first release. Reading already gave it its default value.
    if (settingsRead.lacks("mapScale")) {
        // The same 0.6 as in the settings list. Saving puts the key in the file, so the next start
        // no longer finds it lacking.
        records.settings.mapScale = 0.6;
        records.save(storage, Table::settings);
    }
}

}  // namespace velmoria::game
