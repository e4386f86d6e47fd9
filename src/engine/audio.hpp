// Sound on numbered channels: the machine's audio device, and the engine's channel book-keeping
// over it (reserved channels for the music, channels held by a scene for its loops).
#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "engine/time.hpp"

namespace velmoria::engine {

using SoundId = int;  // 0 is no sound
enum class SoundKind { whole, stream };
enum class FadeEnd { keepPlaying, stop };
constexpr int playForever = -1;

// The machine's mixer. Channels are numbered from 1. Fades run on their own once started.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int channelCount() const = 0;
    // A sound file below the assets folder; 0 when it cannot be read.
    virtual SoundId load(std::string_view path, SoundKind kind) = 0;
    // Plays the sound once more than `loops` times (playForever loops without end); replaces
    // whatever the channel played.
    virtual void play(int channel, SoundId sound, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual float volume(int channel) const = 0;
    virtual void fade(int channel, float volume, Milliseconds time, FadeEnd end) = 0;
    // Moves fades and streams on to the engine's time.
    virtual void update(Milliseconds now) = 0;
    // When the device next needs an update to keep its streams fed and fades smooth.
    virtual std::optional<Milliseconds> nextUpdate() const = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
};

// A device with no speakers: with no audio hardware the game plays on in silence.
class SilentAudio final : public AudioDevice {
public:
    int channelCount() const override { return 32; }
    SoundId load(std::string_view, SoundKind) override { return ++lastSound_; }
    void play(int, SoundId, int) override {}
    void stop(int) override {}
    bool isPlaying(int) const override { return false; }
    void setVolume(int, float) override {}
    float volume(int) const override { return 1; }
    void fade(int, float, Milliseconds, FadeEnd) override {}
    void update(Milliseconds) override {}
    std::optional<Milliseconds> nextUpdate() const override { return std::nullopt; }
    void suspend() override {}
    void resume() override {}

private:
    SoundId lastSound_ = 0;
};

class Audio {
public:
    explicit Audio(AudioDevice& device) : device_(&device) {}

    AudioDevice& device() const { return *device_; }
    int channelCount() const { return device_->channelCount(); }

    // Channels 1 to count are never handed out as free.
    void reserveChannels(int count) { reserved_ = count; }
    int reservedChannels() const { return reserved_; }
    // The lowest free channel from `from` up that is neither reserved nor held; 0 when none.
    int findFreeChannel(int from = 1) const;

    SoundId load(std::string_view path, SoundKind kind) { return device_->load(path, kind); }
    void play(int channel, SoundId sound, int loops = 0);
    void stop(int channel) { device_->stop(channel); }
    void stopAll();
    bool isPlaying(int channel) const { return device_->isPlaying(channel); }
    void setVolume(int channel, float volume);
    float volume(int channel) const { return device_->volume(channel); }
    void fade(int channel, float volume, Milliseconds time, FadeEnd end = FadeEnd::keepPlaying);
    void fadeOut(int channel, Milliseconds time) { fade(channel, 0, time, FadeEnd::stop); }

    // A channel held by a scene for its own loop is not handed out, even while silent.
    void hold(int channel) { held_.insert(channel); }
    void release(int channel) { held_.erase(channel); }
    bool isHeld(int channel) const { return held_.contains(channel); }

private:
    bool isValid(int channel) const { return channel >= 1 && channel <= device_->channelCount(); }
    AudioDevice* device_;
    int reserved_ = 0;
    std::multiset<int> held_;
};

}  // namespace velmoria::engine
