// Scopes: everything started through one is tagged with its id and ended with it.
#include "engine/scope.hpp"

#include "engine/engine.hpp"

namespace velmoria::engine {

// Ties timers, tweens, listeners and held audio channels to one id, so that a single call to end
// stops them all. Timers and tweens go to the schedule, and key, wheel, system and resize
// listeners to the engine, each under that id. Object listeners and channels carry no id, so the
// scope lists them itself.
Scope::Scope(Engine& engine) : engine_(&engine), id_(engine.newScopeId()) {}

Scope::~Scope() {
    end();
}

Timer Scope::after(Milliseconds delay, std::function<void()> action) {
    return engine_->schedule().after(id_, delay, std::move(action));
}

Timer Scope::every(Milliseconds interval, int count, std::function<void()> action) {
    return engine_->schedule().every(id_, interval, count, std::move(action));
}

Tween Scope::tween(DisplayObject& target, TweenTo to, Milliseconds time, TweenOptions options) {
    return engine_->schedule().tween(id_, target, to, time, options);
}

void Scope::onTouch(DisplayObject& object, TouchHandler handler) {
    // The handle tells end whether the object still exists; the listener id is needed to remove
    // just this listener.
    objectListeners_.emplace_back(Handle<>(object), object.addTouchListener(std::move(handler)));
}

void Scope::onTap(DisplayObject& object, TapHandler handler) {
    objectListeners_.emplace_back(Handle<>(object), object.addTapListener(std::move(handler)));
}

void Scope::onKey(KeyHandler handler) {
    engine_->addKeyListener(id_, std::move(handler));
}

void Scope::onWheel(WheelHandler handler) {
    engine_->addWheelListener(id_, std::move(handler));
}

void Scope::onSystem(SystemHandler handler) {
    engine_->addSystemListener(id_, std::move(handler));
}

void Scope::onResize(ResizeHandler handler) {
    engine_->addResizeListener(id_, std::move(handler));
}

void Scope::setFocus(DisplayObject& object, TouchId touch) {
    engine_->setFocus(id_, object, touch);
}

void Scope::holdChannel(int channel) {
    engine_->audio().hold(channel);
    heldChannels_.push_back(channel);
}

// May run more than once, as it does for a retired scene that is later destroyed: the lists are
// emptied, so a second call has no listeners or channels left to handle. The id stays the same, so
// the scope can be used again.
void Scope::end() {
    engine_->endScope(id_);
    for (auto& [object, listener] : objectListeners_)
        if (auto* alive = object.get())
            alive->removeListener(listener);
    objectListeners_.clear();
    for (int channel : heldChannels_) {
        engine_->audio().release(channel);
        engine_->audio().stop(channel);
    }
    heldChannels_.clear();
}

}  // namespace velmoria::engine
