// What the review tools share: a private documents folder laid out from saved tables, and the part
// of the content area on screen drawn through the real renderer into a surface.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/engine.hpp"

namespace velmoria::tools {

// A fresh documents folder under a private data home, holding the table_*.json files of `tables`
// (if given) with the language set; the game started after this reads them. Returns the home.
std::filesystem::path prepareSaves(const std::filesystem::path& tables, const std::string& language);

// A part of the content area as drawn now, at the screen's density, over black; a label, if given,
// is written at its top. The caller frees the surface. Null if it could not be drawn.
SDL_Surface* captureArea(engine::Engine& engine, const engine::Box& area, const std::string& label = {});
// The part of the content area on screen.
inline SDL_Surface* captureVisible(engine::Engine& engine, const std::string& label = {}) {
    return captureArea(engine, engine.viewport().visible, label);
}

}  // namespace velmoria::tools
