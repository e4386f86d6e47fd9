// Font sizes stepped down to a box's height.
#include "game/lib/text_fit.hpp"

namespace velmoria::game {

double fitToHeight(engine::Text& text, double size, double maxHeight, double smallest) {
    engine::TextStyle style = text.style();
    style.fontSize = size;
    text.setStyle(style);
    while (text.size().height > maxHeight && style.fontSize - 1 >= smallest) {
        style.fontSize -= 1;
        text.setStyle(style);
    }
    return style.fontSize;
}

}  // namespace velmoria::game
