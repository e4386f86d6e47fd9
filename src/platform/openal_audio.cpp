// Placeholder until the OpenAL mixer lands: every device plays silently.
#include "platform/openal_audio.hpp"

namespace velmoria::platform {

std::unique_ptr<engine::AudioDevice> openOpenAlAudio(const FolderAssets&, AudioOutput, std::string* whyNot) {
    if (whyNot != nullptr)
        *whyNot = "no mixer yet";
    return nullptr;
}

void renderLoopback(engine::AudioDevice&, short*, int) {}

}  // namespace velmoria::platform
