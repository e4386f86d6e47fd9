// The popups' shared pieces.
#include "game/lib/popup.hpp"

#include "game/game.hpp"

namespace velmoria::game::popup {

namespace {
// Builds the veil, the text lines and the answer buttons into a group the caller passes in, and
// returns each by reference so that the caller can name it or adjust it further. Words are looked
// up from their key once, when the piece is built.
constexpr engine::Color white{1, 1, 1, 1};
constexpr engine::Color blue{0.282F, 0.608F, 0.878F, 0.8F};
}  // namespace

engine::Rectangle& veil(engine::Group& into, const Geometry& geometry, double alpha) {
    auto& made = into.add<engine::Rectangle>(contentWidth, contentHeight);
    made.fill = engine::Color{0, 0, 0, 1};
    made.alpha = alpha;
    made.x = geometry.centerX;
    made.y = geometry.centerY;
    // True for every phase, not just the first, so no later part of a touch slips through to what
    // lies beneath.
    made.addTouchListener([](const engine::TouchEvent&) { return true; });
    return made;
}

engine::Text& line(Game& game, engine::Group& into, Text key, double size, double y) {
    auto& words = game.engine.newText(into, game.core.getLangText(key),
                                      {.font = "Georgia.ttf",
                                       .fontSize = size,
                                       .fill = white,
                                       .width = 700,
                                       .align = engine::TextAlign::center});
    words.x = game.geometry.centerX;
    words.y = y;
    return words;
}

engine::Button& answer(Game& game, engine::Group& into, Text label, Shade shade, engine::Size size,
                       std::function<void()> onRelease) {
    const engine::Color fill = shade == Shade::blue ? blue : engine::Color::grey(0.3F, 0.8F);
    // The pressed fill is the same colour at full alpha, so the blue goes from 0.8 to 1 while
    // held.
    engine::Color pressed = fill;
    pressed.alpha = 1;
    auto& made =
        game.engine.newButton(into, {.size = size,
                                     .fill = fill,
                                     .pressedFill = pressed,
                                     .strokeColor = engine::Color{1, 1, 1, 0.6F},
                                     .label = game.core.getLangText(label),
                                     .labelStyle = {.font = "Georgia.ttf", .fontSize = 20, .fill = white},
                                     .onRelease = std::move(onRelease)});
    // Named after the label's key and not its translated words, so the name is the same in every
    // language.
    made.name = std::string(keyOf(label));
    return made;
}

}  // namespace velmoria::game::popup
