// The touch blocker: an invisible rectangle that swallows every touch while it is on.
#include "game/forms/touch_blocker.hpp"

namespace velmoria::game {

TouchBlocker::TouchBlocker(engine::Group& into, engine::Point centre, engine::Size size)
    : area_(&into.add<engine::Rectangle>(size.width, size.height)) {
    area_->name = "touchBlocker";
    area_->x = centre.x;
    area_->y = centre.y;
    area_->alpha = 0;
    area_->isHitTestable = false;
    // While off it takes no touches at all, so this only answers while a sequence runs.
    area_->addTouchListener([](const engine::TouchEvent&) { return true; });
}

}  // namespace velmoria::game
