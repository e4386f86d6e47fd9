// The message bar's fades and hold timer. Its opacity and its bump are separate tweens, so a new
// line never cuts a bump short and a bump never stops a fade.
#include "game/lib/message.hpp"

#include <random>

#include "game/game.hpp"
#include "game/lib/text_fit.hpp"

namespace velmoria::game {
namespace {

// Keeps a strip and a centred label in one group whose alpha says whether the bar is up. Showing a
// line sets the text, raises the group if it was hidden and arms a hold timer that later starts
// the fade out; hiding cuts this short. The fades share the handle fade_, which show() and hide()
// cancel before going on, while the bump has two handles of its own. load() has to run first,
// since the rest works on the objects it builds.
constexpr double stripHeight = 84;
constexpr double stripOffset = 40;
constexpr double textOffset = 41;
constexpr double textSize = 26;
constexpr double smallestTextSize = 19;
const engine::Color gold = engine::Color::bytes(224, 202, 118);

}  // namespace

engine::Scope& Message::scope() const {
    return game_.engine.gameScope();
}

void Message::load(engine::Group& parent) {
    const Geometry& geometry = game_.geometry;
    group_ = &parent.add<engine::Group>();
    group_->name = "groupUserDisplayMessage";
    group_->alpha = 0;

    strip_ = &group_->add<engine::Rectangle>(geometry.screenWidth, stripHeight);
    strip_->name = "userDisplayMessageBg";
    strip_->fill = engine::Color{0, 0, 0, 1};
    strip_->alpha = 0.8;

    engine::TextStyle style{.font = "Georgia.ttf",
                            .fontSize = textSize,
                            .fill = gold,
                            .width = geometry.screenWidth - 60,
                            .align = engine::TextAlign::center};
    label_ = &game_.engine.newText(*group_, "", style);
    label_->name = "userDisplayMessageText";
    place();

    // A tap on the bar sends the line away early, and goes no further.
    group_->addTouchListener([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began)
            hide();
        return true;
    });
}

void Message::place() {
    const Geometry& geometry = game_.geometry;
    strip_->x = geometry.centerX;
    strip_->y = geometry.screenTop + stripOffset;
    label_->x = geometry.centerX;
    label_->y = geometry.screenTop + textOffset;
}

const std::string& Message::text() const {
    return label_->text();
}

bool Message::isTransparent() const {
    // When a fade in starts the alpha is still 0, so fadingIn_ makes such a bar count as already
    // up.
    return group_->alpha <= 0 && !fadingIn_;
}

bool Message::show(std::string text, engine::Milliseconds time) {
    // Read before the resets below, because isTransparent() depends on fadingIn_.
    bool transparent = isTransparent();
    fade_.cancel();
    fadingIn_ = false;
    bool empty = text.empty();
    label_->setText(std::move(text));
    // A line that would spill over the strip is set smaller instead.
    fitToHeight(*label_, textSize, stripHeight, smallestTextSize);
    auto fadeOutLater = [this, time] {
        // The hold includes the fade in: with the default 4000 ms, the fade out starts at 4000 and
        // ends at 5000. Its tween goes into fade_, so a later show() or hide() can stop it.
        hold_ = scope().after(time, [this] { fade_ = scope().tween(*group_, {.alpha = 0}, fadeOutTime); });
    };
    // A bar halfway through its fade out counts as up and jumps back to full alpha. Empty text
    // here blanks the label but leaves the strip up for the hold.
    if (!transparent) {
        hold_.cancel();
        group_->alpha = 1;
        fadeOutLater();
    } else if (!empty) {
        hold_.cancel();
        fadingIn_ = true;
        fade_ = scope().tween(*group_, {.alpha = 1}, fadeInTime);
        fade_.then([this] { fadingIn_ = false; });
        fadeOutLater();
    }
    game_.engine.requestDraw();
    return true;
}

void Message::hide() {
    hold_.cancel();
    fade_.cancel();
    fadingIn_ = false;
    fade_ = scope().tween(*group_, {.alpha = 0}, hideTime);
}

bool Message::expand() {
    stripBump_.cancel();
    barBump_.cancel();
    double top = game_.geometry.screenTop;
    stripBump_ = scope().tween(*strip_, {.y = top + 30, .yScale = 1.5}, engine::Milliseconds{100});
    // The return leg takes over the same handle, so the cancels above reach whichever leg is
    // running.
    stripBump_.then([this, top] {
        stripBump_ = scope().tween(*strip_, {.y = top + stripOffset, .yScale = 1}, engine::Milliseconds{300});
    });
    // Scaling about the group's origin pushes the bar right and the -30 pulls it back: a point at
    // x 500 stays at 500 * 1.06 - 30 = 500.
    barBump_ = scope().tween(*group_, {.x = -30, .xScale = 1.06, .yScale = 1.06}, engine::Milliseconds{100});
    barBump_.then([this] {
        barBump_ = scope().tween(*group_, {.x = 0, .xScale = 1, .yScale = 1}, engine::Milliseconds{300});
    });
    return true;
}

bool Message::wrongItem() {
    constexpr Text lines[] = {Text::wrongItemMessage1, Text::wrongItemMessage2, Text::wrongItemMessage3};
    std::uniform_int_distribution<int> pick(0, 2);
    show(game_.core.getLangText(lines[pick(game_.random)]));
    return true;
}

}  // namespace velmoria::game
