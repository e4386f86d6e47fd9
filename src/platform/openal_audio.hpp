// Sound through OpenAL Soft, MP3 decoded by libmpg123: effects decoded whole, music streamed in
// small buffers so a looped track joins without a gap.
#pragma once

#include <memory>
#include <string>

#include "engine/audio.hpp"
#include "platform/assets.hpp"

namespace velmoria::platform {

enum class AudioOutput { speakers, loopback };

// Opens the default output device (or a loopback device that renders on request, for tests).
// Nothing when there is no device: the caller then plays on in silence.
std::unique_ptr<engine::AudioDevice> openOpenAlAudio(const FolderAssets& assets, AudioOutput output,
                                                     std::string* whyNot = nullptr);

// For the loopback device: mixes `frames` stereo frames of 16-bit samples at 44100 Hz.
void renderLoopback(engine::AudioDevice& device, short* samples, int frames);

}  // namespace velmoria::platform
