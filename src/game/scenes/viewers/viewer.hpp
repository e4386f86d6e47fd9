// What the viewer screens share: they leave for the room the player came from, by their close or back
// icon or the back and escape keys, and never record themselves as a place to resume.
#pragma once

#include "engine/engine.hpp"
#include "game/game.hpp"

namespace velmoria::game {

class Viewer : public engine::Scene {
public:
    explicit Viewer(Game& game) : Scene(game.engine), game_(game) {}

protected:
    // The room the player came from, with the menu click.
    void leave() {
        game_.core.playSoundFX(Sound::menuButtonClick);
        game_.core.fadeToScene(game_.settings.currentScene);
    }

    // Back and escape leave on their press; their release and every other key go on to others.
    void listenForLeavingKeys() {
        onKey([this](const engine::KeyEvent& event) {
            if (event.phase != engine::KeyPhase::down || (event.name != "back" && event.name != "escape"))
                return false;
            leave();
            return true;
        });
    }

    void leaveOnTouch(engine::DisplayObject& icon) {
        onTouch(icon, [this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::began)
                leave();
            return true;
        });
    }

    Game& game_;
};

}  // namespace velmoria::game
