// The message bar: one short line at a time across the top of the screen, for what the player
// touched, what they picked up, and the lines of conversations.
#pragma once

#include <string>

#include "engine/engine.hpp"

namespace velmoria::game {

class Game;

class Message {
public:
    static constexpr engine::Milliseconds defaultTime{4000};
    // Conversations keep a line up until the next one replaces it.
    static constexpr engine::Milliseconds untilReplaced{9999999999};
    static constexpr engine::Milliseconds fadeInTime{200};
    static constexpr engine::Milliseconds fadeOutTime{1000};
    static constexpr engine::Milliseconds hideTime{200};

    // The bar's timers and tweens run on the game's own scope: the bar lives for the whole run.
    explicit Message(Game& game) : game_(game) {}

    // Builds the bar on top of `parent`, hidden. Called once.
    void load(engine::Group& parent);

    // Shows the text for `time` from now (then it fades out over a second). A bar already up takes
    // the new text at once; an empty text on a hidden bar shows nothing.
    bool show(std::string text, engine::Milliseconds time = defaultTime);
    void hide();
    // A little bump of the whole bar, to mark the next line of a conversation.
    bool expand();
    // One of the three lines for an item that does nothing here, chosen afresh each time.
    bool wrongItem();

    // Back to its place under the top edge after the window changed shape.
    void place();

    engine::Group* group() const { return group_; }
    const std::string& text() const;

private:
    bool isTransparent() const;

    engine::Scope& scope() const;

    Game& game_;
    engine::Group* group_ = nullptr;
    engine::Rectangle* strip_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Timer hold_;
    engine::Tween fade_;
    bool fadingIn_ = false;
    engine::Tween stripBump_;
    engine::Tween barBump_;
};

}  // namespace velmoria::game
