// Long texts in a box of fixed height: a line of conversation in the message bar, a letter in its
// panel. Some languages need a third line where English needs two; the text then steps down in size
// rather than spill over the box's edge.
#pragma once

#include "engine/display.hpp"

namespace velmoria::game {

// Sets the text's font to `size`, then steps it down a unit at a time while it is taller than
// `maxHeight`, never below `smallest`. Returns the size it kept.
double fitToHeight(engine::Text& text, double size, double maxHeight, double smallest);

}  // namespace velmoria::game
