// The hint dialog: the hint button on the satchel bar opens it on the next unfinished step of play,
// and its button opens a walkthrough video of that step in the browser.
#pragma once

#include "engine/engine.hpp"
#include "game/tables/table_hints.hpp"

namespace velmoria::game {

class Game;

class Hints {
public:
    explicit Hints(Game& game) : game_(game) {}

    // The next unfinished step, worked out afresh from the progress and the language at each call.
    Hint findNext() const;

    // Builds the dialog, closed, inside the heads-up display. Called once.
    void build(engine::Group& hud);

    // The hint button: fills the dialog with the next step and fades it in.
    bool open();
    // Fills the dialog's texts in the current language and fades it in.
    bool showHelpDialog(const std::string& hint);
    void close();
    // The back and escape keys close the dialog once it has fully opened.
    bool key(const engine::KeyEvent& event);

    engine::Group* groupHelpDialog = nullptr;
    engine::Text* helpDialogHeaderText = nullptr;
    engine::Text* helpDialogText = nullptr;
    engine::Text* helpDialogNeedMoreHelpText = nullptr;
    engine::Button* btnHelpDialogWatchVideo = nullptr;
    engine::Picture* btnHelpClose = nullptr;

private:
    void watchVideo();
    void fadeTo(double alpha);

    Game& game_;
    engine::Tween fade_;
};

}  // namespace velmoria::game
