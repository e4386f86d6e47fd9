// What the game's popups share: a dark veil over the whole content area that keeps every touch from
// what lies beneath, centred lines of white text, and the popups' answer buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "game/lib/device.hpp"
#include "game/tables/table_languages.hpp"

namespace velmoria::game {

class Game;

namespace popup {

engine::Rectangle& veil(engine::Group& into, const Geometry& geometry, double alpha);

// A line (or a wrapped paragraph) of white Georgia, 700 wide, centred at (centre x, y).
engine::Text& line(Game& game, engine::Group& into, Text key, double size, double y);

enum class Shade { blue, grey };
// A rounded answer button with a white label, brighter while pressed.
engine::Button& answer(Game& game, engine::Group& into, Text label, Shade shade, engine::Size size,
                       std::function<void()> onRelease);

}  // namespace popup
}  // namespace velmoria::game
