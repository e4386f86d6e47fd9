// Turning a dial by dragging.
#include "game/forms/dial_drag.hpp"

#include <cassert>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/engine.hpp"
#include "game/game.hpp"

namespace velmoria::game {

// Turns finger movement around a centre into dial rotation. The DialDrag functions do the angle
// arithmetic, and TurningDials applies it to a screen's dials through invisible touch circles. A
// press on a circle records the held touch, each move adds the swept angle to that ring's dial and
// reports it through turned, and lifting or cancelling ends the drag and reports released. The
// single held_ record is shared by all circles, so one finger at a time is in control.
double DialDrag::angleOf(engine::Point centre, engine::Point touch) {
    return std::atan2(touch.y - centre.y, touch.x - centre.x) * 180 / std::numbers::pi;
}

double DialDrag::sweep(engine::Point centre, engine::Point from, engine::Point to) {
    // A finger on the centre has no direction: the dial stays.
    if ((from.x == centre.x && from.y == centre.y) || (to.x == centre.x && to.y == centre.y))
        return 0;
    const double step = normalized(angleOf(centre, to) - angleOf(centre, from));
    // Takes the shorter way round: from 10 to 350 degrees the difference normalizes to 340, which
    // becomes -20. Without this, crossing the angle's jump would spin the dial almost a full turn.
    return step > 180 ? step - 360 : step;
}

double DialDrag::normalized(double degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
    const double within = std::fmod(degrees, 360.0);
    return within < 0 ? within + 360 : within;
}

// Unlike normalized, leaves exactly 360 as it is; 365 becomes 5.
double DialDrag::withinTurn(double degrees) {
    return degrees >= 0 && degrees <= 360 ? degrees : normalized(degrees);
}

// The same in both directions and at most 180: between 350 and 10 it is 20 either way.
double DialDrag::distance(double from, double to) {
    const double apart = normalized(to - from);
    return apart > 180 ? 360 - apart : apart;
}

double DialDrag::moveTo(engine::Point touch) {
    // last_ is kept too, so the next step is measured from the last point that had a direction.
    if (touch.x == centre_.x && touch.y == centre_.y)
        return rotation_;
    rotation_ += sweep(centre_, last_, touch);
    last_ = touch;
    return rotation_;
}

// --- The dials of a screen ---

TurningDials::TurningDials(engine::Scope& scene, Game& game, DialMember member)
    : scene_(scene), game_(game), member_(member) {
    // The tick has a channel of its own, so that it never cuts another effect short.
    tickChannel_ = game_.engine.audio().findFreeChannel(member_.tickChannelFrom);
    // Channel 0 means none was free; the dials then turn without a tick.
    if (tickChannel_ != 0)
        scene_.holdChannel(tickChannel_);
}

engine::Circle& TurningDials::circle(engine::Group& layer, double radius, int ringIndex,
                                     engine::DisplayObject& dial) {
    // Circles must be added from the largest to the smallest; equal radii are allowed.
    assert(rings_.empty() || rings_.back().circle.get() == nullptr ||
           rings_.back().circle->radius() >= radius);
    auto& made = layer.add<engine::Circle>(radius);
    made.x = member_.centre.x;
    made.y = member_.centre.y;
    made.alpha = 0;
    made.isHitTestable = true;
    made.name = "dialTouchCircle" + std::to_string(ringIndex);
    // The listener keeps an index because a reference into rings_ would dangle once the vector
    // grows.
    const std::size_t index = rings_.size();
    // Only a pointer to the dial is stored, so the dial must outlive its use here.
    rings_.push_back({engine::Handle<engine::Circle>(made), ringIndex, &dial});
    made.addTouchListener([this, index](const engine::TouchEvent& event) { return touch(index, event); });
    return made;
}

// Changes every circle with this ring index, as several may share one.
void TurningDials::turnWith(int ringIndex, engine::DisplayObject& dial) {
    for (Ring& ring : rings_)
        if (ring.ringIndex == ringIndex)
            ring.dial = &dial;
}

// Affects hit testing only; a drag already held is not ended here.
void TurningDials::setLive(bool live) {
    for (Ring& ring : rings_)
        if (engine::Circle* circle = ring.circle.get())
            circle->isHitTestable = live;
}

// Every phase of a touch that reaches a circle is consumed, so nothing below a dial acts.
bool TurningDials::touch(std::size_t ring, const engine::TouchEvent& event) {
    switch (event.phase) {
        case engine::TouchPhase::began:
            // One dial turns at a time: a second finger, on this dial or another, turns nothing.
            if (held_ || (accepts && !accepts()))
                return true;
            held_ = Held{event.id, ring, event.point};
            // With the focus, moves that leave the circle still arrive here.
            if (engine::Circle* circle = rings_[ring].circle.get())
                scene_.setFocus(*circle, event.id);
            return true;
        case engine::TouchPhase::moved:
            if (held_ && held_->touch == event.id)
                turnStep(event.point);
            return true;
        case engine::TouchPhase::ended:
        case engine::TouchPhase::cancelled:
            // A cancelled touch ends the drag as a lifted finger does: the dial is never left held.
            if (held_ && held_->touch == event.id)
                release();
            return true;
    }
    return true;
}

void TurningDials::turnStep(engine::Point current) {
    tick();
    Ring& ring = rings_[held_->ring];
    const double swept = DialDrag::sweep(member_.centre, held_->previous, current);
    if (!(current.x == member_.centre.x && current.y == member_.centre.y))
        held_->previous = current;
    engine::DisplayObject& dial = *ring.dial;
    dial.rotation += swept;
    bool broughtInTurn = false;
    if (member_.normalisation == Normalisation::everyTurnStep) {
        // A dial at 355 swept by 10 reaches 365 and is set to 5. The handler still gets 10 as the
        // sweep, with broughtInTurn telling it of the jump.
        const double within = DialDrag::withinTurn(dial.rotation);
        broughtInTurn = within != dial.rotation;
        dial.rotation = within;
    }
    if (turned)
        turned(TurnStep{ring.ringIndex, dial, swept, broughtInTurn});
    // Repeated after the handler, which may have turned other dials out of range.
    if (member_.normalisation == Normalisation::everyTurnStep)
        normalise();
}

void TurningDials::release() {
    // Both values are copied out before held_ is cleared, and it is cleared before the handler
    // runs, so the handler finds no dial held.
    const int ringIndex = rings_[held_->ring].ringIndex;
    const engine::TouchId touch = held_->touch;
    held_.reset();
    if (member_.tickAtRelease == TickAtRelease::stops && tickChannel_ != 0)
        game_.engine.audio().stop(tickChannel_);
    // Done in either mode; without everyTurnStep, this is where a rotation that grew past a turn
    // during the drag comes back in range.
    normalise();
    game_.engine.releaseFocus(touch);
    if (released)
        released(ringIndex);
}

void TurningDials::tick() {
    if (tickChannel_ == 0)
        return;
    engine::Audio& audio = game_.engine.audio();
    // A tick still sounding only has its volume updated, so quick moves don't restart it.
    if (audio.isPlaying(tickChannel_))
        audio.setVolume(tickChannel_,
                        static_cast<float>(std::min(1.0, game_.settings.soundVolume * member_.tickFactor)));
    else
        game_.core.playSoundFXOn(tickChannel_, Sound::tick3, 0, member_.tickFactor);
}

// Every dial of the screen, the coupled ones too.
void TurningDials::normalise() {
    for (Ring& ring : rings_) ring.dial->rotation = DialDrag::withinTurn(ring.dial->rotation);
}

}  // namespace velmoria::game
