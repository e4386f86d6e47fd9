// The clue close-up form: the clue's picture, the back button, and the photo on the first look.
#include "game/forms/clue_close_up.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

void ClueCloseUp::build() {
    background();
    addBackButton();
    if (steps.*found_)
        return;
    after(200ms, [this] { game.core.showCameraAnimation(photo_); });
    // Saved before the camera plays, so the photo is taken once.
    reach(steps.*found_);
}

}  // namespace velmoria::game
