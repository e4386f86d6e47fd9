// Input from the machine, already in content units: touches (the mouse is touch 0), keys, the wheel,
// and the application's own events.
#pragma once

#include <functional>
#include <string>

#include "engine/display.hpp"

namespace velmoria::engine {

constexpr TouchId mouseTouch = 0;

struct TouchInput {
    TouchId id = mouseTouch;
    TouchPhase phase = TouchPhase::began;
    Point point;
};

enum class KeyPhase { down, up };

// Key names: "back", "escape", "enter", "numPadEnter", and letters and digits as themselves.
struct KeyEvent {
    std::string name;
    KeyPhase phase = KeyPhase::down;
};

// Scroll amounts in content units; positive y scrolls down, positive x to the right.
struct WheelEvent {
    double scrollX = 0;
    double scrollY = 0;
    Point point;
};

enum class SystemEvent { suspend, resume, exit };

// Runtime listeners return true to stop the event; they are called newest first.
using KeyHandler = std::function<bool(const KeyEvent&)>;
using WheelHandler = std::function<bool(const WheelEvent&)>;
using SystemHandler = std::function<void(SystemEvent)>;
using ResizeHandler = std::function<void()>;

}  // namespace velmoria::engine
