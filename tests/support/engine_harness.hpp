// The headless engine: the whole engine without a window, on a virtual clock, with picture sizes
// read from the real asset files, so a test taps real pictures through real hit-testing.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "platform/assets.hpp"
#include "platform/files.hpp"

namespace velmoria::testing {

// A new empty folder under the system's temporary folder, for one test's files.
std::filesystem::path freshFolder();

// Text measured by a simple rule instead of fonts: each character half the font size wide,
// lines 1.25 font sizes high, wrapped at the style's width.
class EstimatedText final : public engine::TextShaper {
public:
    engine::Size measure(std::string_view text, const engine::TextStyle& style) const override;
};

// Sound that takes its time without a speaker: a channel plays for as long as its MP3 lasts,
// volumes and fades follow the virtual clock, and every play is logged.
class RecordingAudio final : public engine::AudioDevice {
public:
    struct Played {
        engine::Milliseconds at;
        int channel;
        std::string path;
        int loops;
        float volume;
    };

    RecordingAudio(const engine::Assets& assets, std::function<engine::Milliseconds()> clock);

    int channelCount() const override { return 32; }
    engine::SoundId load(std::string_view path, engine::SoundKind kind) override;
    void play(int channel, engine::SoundId sound, int loops) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    float volume(int channel) const override;
    void fade(int channel, float volume, engine::Milliseconds time, engine::FadeEnd end) override;
    void update(engine::Milliseconds) override {}
    std::optional<engine::Milliseconds> nextUpdate() const override { return std::nullopt; }
    void suspend() override {}
    void resume() override {}

    const std::vector<Played>& played() const { return played_; }
    // The path of the sound the channel plays now, "" when silent.
    std::string playingOn(int channel) const;
    engine::Milliseconds duration(engine::SoundId sound) const;

private:
    struct Sound {
        std::string path;
        mutable std::optional<engine::Milliseconds> duration;
    };
    struct Channel {
        engine::SoundId sound = 0;
        int loops = 0;
        engine::Milliseconds started{0};
        float volume = 1;
        float fadeFrom = 1;
        float fadeTo = 1;
        engine::Milliseconds fadeStart{0};
        engine::Milliseconds fadeTime{0};
        bool fading = false;
        engine::FadeEnd fadeEnd = engine::FadeEnd::keepPlaying;
    };
    const Channel* channel(int number) const;
    Channel* channel(int number);
    void settle(Channel& state) const;

    const engine::Assets& assets_;
    std::function<engine::Milliseconds()> clock_;
    mutable std::vector<Sound> sounds_;
    mutable std::map<int, Channel> channels_;
    std::vector<Played> played_;
};

// The length of an MP3, from its frame headers; nothing when the bytes are not MP3.
std::optional<engine::Milliseconds> mp3Duration(std::string_view bytes);

class RecordingSystem final : public engine::System {
public:
    std::string language = "en";
    std::string model = "Desktop";
    bool simulator = false;
    std::int64_t seconds = 1767000000;
    engine::Size screen{768, 1024};
    std::vector<std::string> openedAddresses;
    std::vector<std::string> savedToPhotoLibrary;
    std::vector<std::string> shared;
    bool exitRequested = false;
    // How the machine answers: a photo library that refuses, a share sheet that exists.
    engine::ServiceResult photoLibraryAnswer = engine::ServiceResult::done;
    bool hasShareSheet = false;

    engine::ServiceResult openAddress(std::string_view address) override;
    engine::ServiceResult savePictureToPhotoLibrary(engine::Folder folder, std::string_view name) override;
    bool canShowShareSheet() const override { return hasShareSheet; }
    engine::ServiceResult share(engine::Folder folder, std::string_view name) override;
    std::string deviceModel() const override { return model; }
    bool isSimulator() const override { return simulator; }
    std::string preferredLanguage() const override { return language; }
    std::int64_t secondsSinceEpoch() const override { return seconds; }
    engine::Size screenPixels() const override { return screen; }
    void requestExit() override { exitRequested = true; }
    void hideStatusBar() override { statusBarHidden = true; }
    void useStickyImmersiveMode() override { ++immersiveModeCalls; }
    bool statusBarHidden = false;
    int immersiveModeCalls = 0;
};

// Writes a one-pixel PNG in place of the captured picture and remembers what was asked.
class RecordingCapture final : public engine::Capture {
public:
    explicit RecordingCapture(engine::Files& files) : files_(files) {}
    bool savePng(const engine::DisplayObject& object, engine::Folder folder, std::string_view name) override;
    std::vector<std::string> saved;
    // A disk that is full: nothing is written and the capture reports it.
    bool fails = false;

private:
    engine::Files& files_;
};

// Counts what a frame would draw.
class CountingRenderer final : public engine::Renderer {
public:
    int triangleCount = 0;
    std::vector<std::string> pictures;
    std::vector<std::string> texts;
    void triangles(std::span<const engine::Vertex> vertices) override {
        triangleCount += static_cast<int>(vertices.size() / 3);
    }
    void picture(const std::string& path, engine::Box, const std::array<engine::Point, 4>&, float) override {
        pictures.push_back(path);
    }
    void text(const engine::Text& text, const engine::Transform&, float) override {
        texts.push_back(text.text());
    }
    void pushClip(engine::Box) override {}
    void popClip() override {}
};

struct HeadlessOptions {
    std::filesystem::path assets = VELMORIA_SOURCE_ASSETS;
    // The folder holding documents/, caches/ and temporary/; empty makes a fresh one, removed at the end.
    std::filesystem::path filesRoot;
    engine::Size windowPixels{1024, 768};
};

class HeadlessEngine {
public:
    explicit HeadlessEngine(HeadlessOptions options = {});
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    engine::Engine& engine() { return *engine_; }
    platform::DesktopFiles& files() { return *files_; }
    const std::filesystem::path& filesRoot() const { return filesRoot_; }
    RecordingAudio& audio() { return *audio_; }
    RecordingSystem& system() { return system_; }
    RecordingCapture& capture() { return *capture_; }
    const platform::FolderAssets& assets() const { return assets_; }

    engine::Milliseconds now() const { return engine_->now(); }
    // Lets virtual time pass; everything due runs at its own time.
    void advance(engine::Milliseconds time);

    // A press and release at one point, 50 ms apart.
    void tap(engine::Point point, engine::TouchId touch = engine::mouseTouch);
    void press(engine::Point point, engine::TouchId touch = engine::mouseTouch);
    void moveTo(engine::Point point, engine::TouchId touch = engine::mouseTouch);
    void release(engine::Point point, engine::TouchId touch = engine::mouseTouch);
    void cancel(engine::TouchId touch = engine::mouseTouch);
    // Press, move in even steps over the time, release.
    void drag(engine::Point from, engine::Point to, engine::Milliseconds time = engine::Milliseconds(300),
              int steps = 10, engine::TouchId touch = engine::mouseTouch);
    // Key down and up; true when the press was consumed.
    bool key(const std::string& name);
    void wheel(double scrollY, engine::Point at = {512, 384});
    void resize(engine::Size pixels) { engine_->resize(pixels); }

    engine::DisplayObject* find(std::string_view name) const { return engine_->find(name); }
    std::vector<engine::DisplayObject*> objectsAt(engine::Point point) const {
        return engine_->objectsAt(point);
    }
    // Draws one frame into a counting renderer.
    CountingRenderer drawFrame();

private:
    std::filesystem::path filesRoot_;
    bool ownsFilesRoot_ = false;
    platform::FolderAssets assets_;
    std::unique_ptr<platform::DesktopFiles> files_;
    EstimatedText text_;
    std::unique_ptr<RecordingAudio> audio_;
    RecordingSystem system_;
    std::unique_ptr<RecordingCapture> capture_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace velmoria::testing
