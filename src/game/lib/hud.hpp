// The heads-up display: the controls that stand over every room (menu, satchel, map, and on the
// satchel bar the postcard, camera and hint buttons), with the message bar and hint dialog inside it
// and the fast-travel tooltip above it. Built once, it lives for the whole run.
#pragma once

#include <vector>

#include "engine/engine.hpp"

namespace velmoria::game {

class Game;

// Whether the controls change at once or fade.
enum class Fade { atOnce, gently };

class Hud {
public:
    static constexpr double buttonRestY = 55;
    static constexpr double cameraRestY = 100;

    explicit Hud(Game& game) : game_(game) {}

    // Builds the display (hidden), the satchel bar, the hint and postcard dialogs, the message bar and
    // the fast-travel tooltip, and attaches their listeners for the whole run.
    void create();
    // Takes the display and the dialogs above it off the stage when the game ends.
    void destroy();
    // Rooms call this once they are on screen; calling it again only refreshes.
    void show();
    void hide();
    bool isVisible() const { return groupHUDVisible; }

    // The map button, satchel icon and satchel bar alone, for conversations and cut-scenes; the menu
    // button, message bar and hint dialog stay. The scene that hid them shows them again.
    void hideControls(Fade fade = Fade::atOnce);
    void showControls(Fade fade = Fade::atOnce);

    // The camera button's bubble shows how many clue photos there are, and hides when none.
    void refreshCameraCount();

    // Back to their places along the edges after the window changed shape.
    void place();

    // The maze's controls; no screen of the game enters the maze, so they stay hidden.
    void showMazeExitButton();
    void showMazeDirectionsButton() {}
    void hideMazeExitButton();

    bool groupHUDVisible = false;

    engine::Group* group = nullptr;  // the whole display, faded as one
    engine::Group* groupHUDBtnMap = nullptr;
    engine::Picture* btnMap = nullptr;
    engine::Group* groupHUDBtnSatchel = nullptr;
    engine::Picture* satchelClosed = nullptr;
    engine::Picture* satchelOpen = nullptr;
    engine::Picture* btnSettings = nullptr;
    engine::Picture* btnHUDPostcard = nullptr;
    engine::Group* groupHudCamera = nullptr;
    engine::Picture* btnHUDCamera = nullptr;
    engine::Picture* hudCameraCountBubble = nullptr;
    engine::Text* hudCameraCountText = nullptr;
    engine::Picture* btnHUDHints = nullptr;
    engine::Picture* btnExitMaze = nullptr;
    engine::Group* btnMazeCompass = nullptr;
    engine::Group* btnMazeShowDirections = nullptr;
    engine::Group* btnMazeHideDirections = nullptr;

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
    void buildButtons();
    void buildBarButtons();
    void buildMazeControls();
    void buildFastTravelTooltip();
    void placeFastTravelTooltip();
    bool touchMap();
    bool touchMenu();
    bool touchCamera();
    void fadeGroup(double alpha, engine::Milliseconds time);
    void fadeControls(double alpha, Fade fade, engine::Milliseconds time);
    engine::Scope& scope() const;

    Game& game_;
    engine::Tween groupFade_;
    std::vector<engine::Tween> controlFades_;
    engine::Polygon* tooltipArrow_ = nullptr;
};

}  // namespace velmoria::game
