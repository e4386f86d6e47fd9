// An owner of what it starts. Timers, tweens, listeners, touch focus and held audio channels
// started through a scope end with it, so whatever owns the scope needs no tidy-up code and no
// callback meets a destroyed object. Every scene is a scope; the game has one for the whole run.
#pragma once

#include <functional>
#include <vector>

#include "engine/display.hpp"
#include "engine/input.hpp"
#include "engine/schedule.hpp"

namespace velmoria::engine {

class Engine;

class Scope {
public:
    explicit Scope(Engine& engine);
    virtual ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Engine& engine() const { return *engine_; }
    ScopeId id() const { return id_; }

    Timer after(Milliseconds delay, std::function<void()> action);
    // Repeats every interval, `count` times (0: until cancelled or the scope ends).
    Timer every(Milliseconds interval, int count, std::function<void()> action);
    Tween tween(DisplayObject& target, TweenTo to, Milliseconds time, TweenOptions options = {});

    // Listeners on objects that may outlive the scope (the game's own layers); a listener on an
    // object of the scope's own view can as well be added to the object directly.
    void onTouch(DisplayObject& object, TouchHandler handler);
    void onTap(DisplayObject& object, TapHandler handler);
    void onKey(KeyHandler handler);
    void onWheel(WheelHandler handler);
    void onSystem(SystemHandler handler);
    void onResize(ResizeHandler handler);

    // Sends the touch's later phases to the object, wherever the touch goes, until it ends.
    void setFocus(DisplayObject& object, TouchId touch);

    // Keeps an audio channel out of the free-channel search, and stops it when the scope ends.
    void holdChannel(int channel);

    // Ends everything the scope started; it can start things again afterwards.
    void end();

private:
    Engine* engine_;
    ScopeId id_;
    std::vector<std::pair<Handle<>, ListenerId>> objectListeners_;
    std::vector<int> heldChannels_;
};

}  // namespace velmoria::engine
