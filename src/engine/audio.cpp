// Channel book-keeping over the audio device.
#include "engine/audio.hpp"

#include <algorithm>

namespace velmoria::engine {

// Checks channel numbers and volumes before passing calls on to the device, and searches for a
// channel that is not reserved, held or playing.
int Audio::findFreeChannel(int from) const {
    // With 2 reserved channels and from at 1, the search starts at 3; the 1 in the max keeps a
    // zero or negative from off channel 0.
    for (int channel = std::max({from, reserved_ + 1, 1}); channel <= device_->channelCount(); ++channel)
        if (!held_.contains(channel) && !device_->isPlaying(channel))
            return channel;
    return 0;
}

void Audio::play(int channel, SoundId sound, int loops) {
    if (isValid(channel) && sound != 0)
        device_->play(channel, sound, loops);
}

void Audio::stopAll() {
    for (int channel = 1; channel <= device_->channelCount(); ++channel) device_->stop(channel);
}

void Audio::setVolume(int channel, float volume) {
    if (isValid(channel))
        device_->setVolume(channel, std::clamp(volume, 0.0F, 1.0F));
}

void Audio::fade(int channel, float volume, Milliseconds time, FadeEnd end) {
    if (isValid(channel))
        device_->fade(channel, std::clamp(volume, 0.0F, 1.0F), time, end);
}

}  // namespace velmoria::engine
