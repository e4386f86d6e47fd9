// The six records that hold all of the player's state, their files, and the laying of the saved files
// over the defaults at start-up.
#pragma once

#include <string_view>

#include "game/tables/table_lists.hpp"
#include "game/tables/table_settings.hpp"
#include "game/tables/table_steps.hpp"

namespace velmoria::game {

class Storage;

enum class Table { settings, steps, items, slideshow, mapScenes, postcards };

std::string_view fileName(Table table);

struct Records {
    Settings settings = defaultSettings();
    Steps steps = defaultSteps();
    Items items;
    Slideshow slideshow;
    MapScenes mapScenes;
    Postcards postcards;

    // Writes one record whole; false when the file could not be written (the old file stays).
    bool save(Storage& storage, Table table) const;

    // Lays the saved file of one record over it. Nothing saved leaves the record as it is; a damaged
    // file is set aside and leaves it too. For settings and steps the report tells which keys the
    // file lacked or got wrong; it stays empty when no file was read.
    void layOver(Storage& storage, Table table, ReadReport* report = nullptr);

    // The fresh defaults of a game reset; the postcards stay, they are the player's pictures.
    void resetForNewGame();
};

// Adds what older saves lack. Settings from before the world map's zoom existed gain it and are saved.
void runPatchfile(Records& records, const ReadReport& settingsRead, Storage& storage);

}  // namespace velmoria::game
