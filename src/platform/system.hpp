// The desktop's system services: the browser, the Pictures folder, the locale and the exit request.
#pragma once

#include <filesystem>
#include <functional>

#include "engine/services.hpp"

namespace velmoria::platform {

class DesktopFiles;

// The user's Pictures folder ($XDG_PICTURES_DIR from user-dirs.dirs, else ~/Pictures).
std::filesystem::path picturesFolder();
std::filesystem::path picturesFolder(const std::filesystem::path& home,
                                     const std::filesystem::path& configHome);

class DesktopSystem final : public engine::System {
public:
    DesktopSystem(DesktopFiles& files, std::function<void()> onExitRequest,
                  std::filesystem::path pictures = picturesFolder());

    engine::ServiceResult openAddress(std::string_view address) override;
    engine::ServiceResult savePictureToPhotoLibrary(engine::Folder folder, std::string_view name) override;
    bool canShowShareSheet() const override { return false; }  // a desktop has no share sheet
    engine::ServiceResult share(engine::Folder, std::string_view) override {
        return engine::ServiceResult::unavailable;
    }
    std::string deviceModel() const override;
    bool isSimulator() const override { return false; }
    std::string preferredLanguage() const override;
    std::int64_t secondsSinceEpoch() const override;
    engine::Size screenPixels() const override;
    void requestExit() override;
    // A desktop window has neither a status bar nor system bars to hide.
    void hideStatusBar() override {}
    void useStickyImmersiveMode() override {}

    void setScreenPixels(engine::Size pixels) { screenPixels_ = pixels; }

private:
    DesktopFiles& files_;
    std::function<void()> onExitRequest_;
    std::filesystem::path pictures_;
    engine::Size screenPixels_{768, 1024};
};

// Whether an address may be handed to the browser: http, https or mailto, no control characters.
bool isSafeAddress(std::string_view address);

}  // namespace velmoria::platform
