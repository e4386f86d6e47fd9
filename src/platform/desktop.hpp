// The game on a desktop: one window, its event loop, and the machine's services for the engine.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.hpp"

namespace velmoria::platform {

struct DesktopOptions {
    std::string title = "Velmoria 2";
    engine::Size windowSize{1024, 768};
    std::filesystem::path sourceAssets;  // the source tree's assets, used when none lie near the executable
};

class Desktop {
public:
    Desktop();
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Opens the window and the machine's services; on failure says why on standard error.
    bool open(const DesktopOptions& options);
    engine::Engine& engine();
    // Runs until the window is closed or the game asks to exit; the process's exit status.
    int run();
    // One turn of that loop: time moves on, a frame is drawn if anything changed, and the events
    // that come within the wait (never beyond the next timer, nor beyond `longest` unless that is
    // `untilSomethingHappens`) are handled. Returns whether a frame was drawn.
    static constexpr std::chrono::milliseconds untilSomethingHappens{-1};
    bool turn(std::chrono::milliseconds longest);
    bool isRunning() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace velmoria::platform
