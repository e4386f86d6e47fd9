// The heads-up display as far as the frame needs it: whether it is shown, and the fast-travel
// tooltip the core module fills. The play interface builds the display itself on this seam.
#pragma once

#include "engine/engine.hpp"

namespace velmoria::game {

class Game;

class Hud {
public:
    explicit Hud(Game& game) : game_(game) {}

    // Built once for the whole run above every scene and the fade rectangles.
    void create();
    // Takes the display off the stage when the game ends.
    void destroy();
    void show();
    void hide();
    // Puts the pieces back at the visible edges after the window changed size.
    void place();
    bool isVisible() const { return groupHUDVisible; }

    bool groupHUDVisible = false;
    engine::Group* group = nullptr;
    // A box above the map button that says fast travel has opened; at alpha 0 when down.
    engine::Group* fastTravelTooltip = nullptr;
    engine::RoundedRectangle* fastTravelTooltipBox = nullptr;
    engine::Text* fastTravelTooltipText = nullptr;
    // Full-screen and invisible; it takes touches only while the tooltip is up.
    engine::Rectangle* fastTravelTooltipToucharea = nullptr;
    // The hint dialog, at alpha 0 while closed; its texts are filled each time it opens.
    engine::Group* groupHelpDialog = nullptr;
    engine::Text* helpDialogHeaderText = nullptr;
    engine::Text* helpDialogText = nullptr;
    engine::Text* helpDialogNeedMoreHelpText = nullptr;
    engine::Text* btnHelpDialogWatchVideoText = nullptr;

private:
    Game& game_;
};

}  // namespace velmoria::game
