// The lamp flash: bursts and the endless turn.
#include "game/forms/flash.hpp"

#include "engine/engine.hpp"

namespace velmoria::game {

// Animates one picture's alpha and rotation with two tweens and a timer. The picture starts
// transparent; burst and turnForever each call stop before starting their own effect, since both
// use the same three handles, and hide stops whatever runs and makes the picture transparent
// again.
Flash::Flash(engine::Scope& scope, engine::Group& into, double scale, engine::Point at)
    : scope_(&scope), picture_(&scope.engine().newPicture(into, flashPicture)) {
    picture_->name = "flash";
    picture_->xScale = picture_->yScale = scale;
    picture_->x = at.x;
    picture_->y = at.y;
    picture_->alpha = 0;
}

void Flash::stop() {
    fade_.cancel();
    turn_.cancel();
    fadeOutLater_.cancel();
}

void Flash::burst(engine::Point at, const FlashBurst& times) {
    stop();
    picture_->x = at.x;
    picture_->y = at.y;
    picture_->rotation = 0;
    fade_ = scope_->tween(*picture_, {.alpha = 1}, times.fadeInTime);
    turn_ = scope_->tween(*picture_, {.rotation = times.turnTo}, times.turnTime);
    // With the default times the fade-in ends at 300 ms and the fade-out runs from 1000 to 2000
    // ms, ending together with the turn.
    fadeOutLater_ = scope_->after(times.fadeOutAt, [this, fadeOutTime = times.fadeOutTime] {
        fade_.cancel();
        fade_ = scope_->tween(*picture_, {.alpha = 0}, fadeOutTime);
    });
}

void Flash::turnForever(engine::Milliseconds fadeInTime, engine::Milliseconds period) {
    stop();
    picture_->rotation = 0;
    fade_ = scope_->tween(*picture_, {.alpha = 1}, fadeInTime);
    turnOnce(period);
}

void Flash::turnOnce(engine::Milliseconds period) {
    // From upright each time round, so the angle never grows past a full turn.
    picture_->rotation = 0;
    turn_ = scope_->tween(*picture_, {.rotation = 360}, period);
    // Each finished turn starts the next, which replaces turn_, so stop can reach the turn in
    // progress.
    turn_.then([this, period] { turnOnce(period); });
}

void Flash::hide() {
    stop();
    picture_->alpha = 0;
}

}  // namespace velmoria::game
