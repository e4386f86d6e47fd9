/*
 * Runs three separate motions on a face: a blink loop, a sway loop and a mouth that opens and
 * shuts a set number of times. In each, a finished tween starts the next step, so the motion
 * carries itself along. The loops go from startLiving until stop, while talk works whether or not
 * they are running.
 */
#include "game/forms/talking_face.hpp"

#include "engine/engine.hpp"

namespace velmoria::game {

using engine::Milliseconds;

TalkingFace::TalkingFace(engine::Scope& scope, engine::Group& head, engine::DisplayObject& eyesClosed,
                         engine::DisplayObject& mouth, std::mt19937& random, Manner manner)
    : scope_(scope), head_(head), eyesClosed_(eyesClosed), mouth_(mouth), random_(random), manner_(manner) {}

void TalkingFace::startLiving() {
    if (living_)
        return;
    living_ = true;
    blink();
    sway();
}

// At any moment a loop is either in a tween or waiting on its timer, so both kinds are cancelled;
// with one left out, the loop could carry on.
void TalkingFace::stop() {
    living_ = false;
    blinkTimer_.cancel();
    swayTimer_.cancel();
    for (engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(&head_), &eyesClosed_, &mouth_})
        scope_.engine().schedule().cancelTweens(*part);
    eyesClosed_.alpha = 0;
    mouth_.alpha = 0;
}

void TalkingFace::blink() {
    scope_.tween(eyesClosed_, {.alpha = 1.0}, manner_.blink).then([this] {
        scope_.tween(eyesClosed_, {.alpha = 0.0}, manner_.blink).then([this] {
            blinkTimer_ = scope_.after(Milliseconds{between(1000, 3000)}, [this] { blink(); });
        });
    });
}

void TalkingFace::sway() {
    scope_
        .tween(head_, {.rotation = static_cast<double>(between(-5, 5))}, Milliseconds{between(1500, 2500)},
               {.easing = manner_.sway})
        .then([this] { swayTimer_ = scope_.after(Milliseconds{between(1500, 2000)}, [this] { sway(); }); });
}

void TalkingFace::talk(int openings) {
    scope_.engine().schedule().cancelTweens(mouth_);
    mouth_.alpha = 0;
    mouthBeat(0, openings, Milliseconds{0});
}

// The count includes openings itself: with openings 2 the mouth opens for done 0, 1 and 2, and the
// call with done 3 shuts it over the last beat's length.
void TalkingFace::mouthBeat(int done, int openings, Milliseconds last) {
    if (done > openings) {
        scope_.tween(mouth_, {.alpha = 0.0}, last);
        return;
    }
    const Milliseconds beat{between(150, 300)};
    scope_.tween(mouth_, {.alpha = 0.0}, beat).then([this, done, openings, beat] {
        scope_.tween(mouth_, {.alpha = 1.0}, beat).then([this, done, openings, beat] {
            mouthBeat(done + 1, openings, beat);
        });
    });
}

}  // namespace velmoria::game
