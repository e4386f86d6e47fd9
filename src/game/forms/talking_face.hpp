// A face that lives while its owner talks: the head sways, the eyes blink and the mouth opens and
// shuts with each line. The troll on the bridge and Orvandel in the crystal ball both have one.
#pragma once

#include <random>

#include "engine/scope.hpp"

namespace velmoria::game {

class TalkingFace {
public:
    struct Manner {
        engine::Milliseconds blink;  // the closed eyes fade in over this, then out over it again
        engine::Easing sway;         // how the head eases into each new angle
    };

    // The eyes and mouth are pictures on the head, hidden until the face lives or talks.
    TalkingFace(engine::Scope& scope, engine::Group& head, engine::DisplayObject& eyesClosed,
                engine::DisplayObject& mouth, std::mt19937& random, Manner manner);

    // Blinking and swaying begin, until stopped; a face already living goes on as it was.
    void startLiving();
    // A new line: the last line's mouth stops, and the mouth opens `openings` + 1 times, each beat
    // a random 150 to 300 ms.
    void talk(int openings);
    // Everything stops and the eyes and mouth are hidden; the head stays where it turned to.
    void stop();
    bool isLiving() const { return living_; }

private:
    void blink();
    void sway();
    void mouthBeat(int done, int openings, engine::Milliseconds last);
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    engine::Scope& scope_;
    engine::Group& head_;
    engine::DisplayObject& eyesClosed_;
    engine::DisplayObject& mouth_;
    std::mt19937& random_;
    Manner manner_;
    bool living_ = false;
    engine::Timer blinkTimer_;
    engine::Timer swayTimer_;
};

}  // namespace velmoria::game
