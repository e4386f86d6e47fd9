// Ambience loops on channels of the room's own, and the random bird call.
#include "game/forms/ambience.hpp"

#include <algorithm>
#include <array>
#include <random>

#include "game/game.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

AmbienceLoop::AmbienceLoop(engine::Scope& room, Game& game, Sound sound, double factor,
                           AmbienceOptions options)
    : room_(room), game_(game), sound_(sound), factor_(factor), options_(options) {
    channel_ = game_.engine.audio().findFreeChannel(std::max(options_.fromChannel, firstEffectChannel));
    // Held from now on, no effect is played over it, and it stops when the room has gone.
    if (channel_ != 0)
        room_.holdChannel(channel_);
}

void AmbienceLoop::start() {
    if (playing_ || channel_ == 0)
        return;
    playing_ = true;
    const auto volume = static_cast<float>(std::min(1.0, game_.settings.soundVolume * factor_));
    engine::Audio& audio = game_.engine.audio();
    if (options_.fadeInTime > 0ms) {
        audio.setVolume(channel_, 0);
        game_.core.playSoundFXOn(channel_, sound_, engine::playForever, 0);
        audio.fade(channel_, volume, options_.fadeInTime);
    } else {
        game_.core.playSoundFXOn(channel_, sound_, engine::playForever, factor_);
    }
}

void AmbienceLoop::start(Sound sound, double factor) {
    if (playing_)
        stop(0ms);
    sound_ = sound;
    factor_ = factor;
    start();
}

void AmbienceLoop::stop(engine::Milliseconds fadeOutTime) {
    if (!playing_)
        return;
    playing_ = false;
    if (fadeOutTime == 0ms)
        game_.engine.audio().stop(channel_);
    else
        game_.core.fadeOutAudioChannel(channel_, fadeOutTime);
}

void AmbienceLoop::willShow() {
    if (options_.begin == Begin::withRoom)
        start();
}

void AmbienceLoop::hidden() {
    stop(options_.fadeOutTime);
}

void RandomBirdCall::willShow() {
    static constexpr std::array calls{Sound::ambienceBirds1, Sound::ambienceBirds2, Sound::ambienceBirds3};
    std::uniform_int_distribution<int> delay(1000, 5000);
    std::uniform_int_distribution<std::size_t> pick(0, calls.size() - 1);
    const engine::Milliseconds when{delay(game_.random)};
    const Sound call = calls[pick(game_.random)];
    timer_.cancel();
    timer_ = room_.after(when, [this, call] { game_.core.playSoundFX(call); });
}

}  // namespace velmoria::game
