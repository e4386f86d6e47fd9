// Ambience loops on channels of the room's own, and the random bird call.
#include "game/forms/ambience.hpp"

#include <algorithm>
#include <array>
#include <random>

#include "game/game.hpp"

namespace velmoria::game {

using namespace std::chrono_literals;

AmbienceLoop::AmbienceLoop(Game& game, Sound sound, double factor, AmbienceOptions options)
    : game_(game), sound_(sound), factor_(factor), options_(options) {
    engine::Audio& audio = game_.engine.audio();
    channel_ = audio.findFreeChannel(std::max(options_.fromChannel, firstEffectChannel));
    // Held from now on, so no effect is played over it, until it has faded out after the room.
    if (channel_ != 0) {
        audio.hold(channel_);
        held_ = true;
    }
}

AmbienceLoop::~AmbienceLoop() {
    // A room that goes without being hidden takes its sound with it.
    if (!held_)
        return;
    engine::Audio& audio = game_.engine.audio();
    audio.stop(channel_);
    audio.release(channel_);
}

void AmbienceLoop::start() {
    start(options_.fadeInTime);
}

void AmbienceLoop::start(engine::Milliseconds fadeInTime) {
    if (playing_ || channel_ == 0)
        return;
    playing_ = true;
    const auto volume = static_cast<float>(std::min(1.0, game_.settings.soundVolume * factor_));
    engine::Audio& audio = game_.engine.audio();
    if (fadeInTime > 0ms) {
        audio.setVolume(channel_, 0);
        game_.core.playSoundFXOn(channel_, sound_, engine::playForever, 0);
        audio.fade(channel_, volume, fadeInTime);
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
    if (!held_)
        return;
    stop(options_.fadeOutTime);
    // The fade goes on while the next room comes in, even once this one is gone, and the channel is
    // nobody's only when it has ended.
    held_ = false;
    engine::Audio& audio = game_.engine.audio();
    game_.engine.gameScope().after(options_.fadeOutTime,
                                   [&audio, channel = channel_] { audio.release(channel); });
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
