// The hint dialog: the hint button on the satchel bar opens it on the next unfinished step of play,
// and its button opens a walkthrough video of that step in the browser.
#pragma once

#include "engine/engine.hpp"

namespace velmoria::game {

class Game;

class HintDialog {
public:
    explicit HintDialog(Game& game) : game_(game) {}

    // Builds the dialog, closed, inside the heads-up display, and hands its texts to the display for
    // the core module to fill. Called once.
    void build(engine::Group& hud);

    // The hint button: the next step, worked out afresh, in the dialog.
    bool open();
    void close();
    // The back and escape keys close the dialog once it has fully opened.
    bool key(const engine::KeyEvent& event);

    engine::Button* btnHelpDialogWatchVideo = nullptr;
    engine::Picture* btnHelpClose = nullptr;

private:
    void watchVideo();

    Game& game_;
    engine::Tween closing_;
};

}  // namespace velmoria::game
