// The touch blocker of a puzzle screen: an invisible sheet over the pieces that, while a
// demonstration, a reveal, a light sequence or a solve runs, keeps the player's touches off them.
#pragma once

#include "engine/display.hpp"

namespace velmoria::game {

class TouchBlocker {
public:
    // Built switched off, on top of what the group holds so far: build it after the pieces it
    // covers and before anything that must stay touchable over it.
    TouchBlocker(engine::Group& into, engine::Point centre, engine::Size size);

    void switchOn() { area_->isHitTestable = true; }
    void switchOff() { area_->isHitTestable = false; }
    bool isOn() const { return area_->isHitTestable; }
    engine::Rectangle& area() const { return *area_; }

private:
    engine::Rectangle* area_;
};

}  // namespace velmoria::game
