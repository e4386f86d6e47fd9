// The sounds of a place around the player: a loop on a channel of the room's own, and a bird that
// calls once, a moment after the player arrives.
#pragma once

#include <optional>

#include "engine/scope.hpp"
#include "game/forms/room_part.hpp"
#include "game/lib/sounds.hpp"

namespace velmoria::game {

class Game;

struct AmbienceOptions {
    // The search for the loop's channel starts here; no music channel is ever taken.
    int fromChannel = firstEffectChannel;
    Begin begin = Begin::withRoom;
    // Rising from silence when started; zero starts at full volume.
    engine::Milliseconds fadeInTime{0};
    engine::Milliseconds fadeOutTime{400};
};

// A sound the room loops for ever at the sound volume times its factor. Its channel is taken when
// the room is built (the first free one from `fromChannel` up: neither music's nor held by another
// loop, also one still fading out in the room being left), so two loops of one room never share.
// It starts before the room comes on screen (or when asked) and fades out when the room is hidden.
class AmbienceLoop final : public RoomPart {
public:
    AmbienceLoop(Game& game, Sound sound, double factor, AmbienceOptions options = {});
    ~AmbienceLoop() override;
    AmbienceLoop(const AmbienceLoop&) = delete;
    AmbienceLoop& operator=(const AmbienceLoop&) = delete;

    // The channel held, or 0 when every channel was taken (the room is then silent).
    int channel() const { return channel_; }
    bool isPlaying() const { return playing_; }

    // Starts the loop now (a sequence that lets the water run); nothing when it already plays.
    void start();
    // The same, rising from silence over the time (the creek filling again).
    void start(engine::Milliseconds fadeInTime);
    // The same with another sound or factor on the same channel (replaces what it played).
    void start(Sound sound, double factor);
    // Fades out; the channel stays the room's, so start can follow.
    void stop(engine::Milliseconds fadeOutTime);
    // How long it fades out when the room is hidden.
    void setFadeOutTime(engine::Milliseconds time) { options_.fadeOutTime = time; }

    void willShow() override;
    void hidden() override;

private:
    Game& game_;
    Sound sound_;
    double factor_;
    AmbienceOptions options_;
    int channel_ = 0;
    bool held_ = false;
    bool playing_ = false;
};

// One bird call at a random moment 1000 to 5000 ms after the room is about to be shown, one of the
// three bird recordings at random; hiding the room before then cancels it.
class RandomBirdCall final : public RoomPart {
public:
    RandomBirdCall(engine::Scope& room, Game& game) : room_(room), game_(game) {}

    bool isArmed() const { return timer_.isPending(); }

    void willShow() override;
    void hidden() override { timer_.cancel(); }

private:
    engine::Scope& room_;
    Game& game_;
    engine::Timer timer_;
};

}  // namespace velmoria::game
