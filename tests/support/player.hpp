// A player for the tests: starts the real game headless in a folder of its own, on the virtual
// clock and from a seed; taps, drags, presses keys, lets time pass, suspends and resumes the game;
// then shows what the tables, the screen's objects and the speakers hold. Touches go through the
// engine's real hit-testing.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/game.hpp"
#include "platform/assets.hpp"
#include "platform/files.hpp"
#include "support/engine_harness.hpp"

namespace velmoria::testing {

class Player {
public:
    struct Options {
        game::Build build = testBuild();
        std::string deviceLanguage = "en-US";
        std::uint32_t seed = 1;
        engine::Size pixels{1024, 768};
        // Empty: a new folder of its own, removed afterwards. Given: a game on an earlier game's files.
        std::filesystem::path folder;
        // Scenes to define over the game's own before it starts.
        std::function<void(game::Game&)> defineScenes;
        game::AnalyticsServices analytics;
    };

    // A desktop build unless a test asks for a store.
    static game::Build testBuild();

    Player();
    explicit Player(Options options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    game::Game& game() const { return *game_; }
    engine::Engine& engine() const { return *engine_; }
    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path documents() const { return folder_ / "documents"; }
    RecordingAudio& audio() { return *audio_; }
    RecordingSystem& system() { return system_; }
    RecordingCapture& capture() { return *capture_; }

    // --- Doing ---
    void tap(double x, double y);
    // A tap on the middle of the object as it stands on screen, where the player would tap it:
    // through the real hit-testing, so a covered or misplaced thing fails.
    void tapOn(const engine::DisplayObject& object);
    void drag(engine::Point from, engine::Point to, int steps = 8);
    void pressKey(const std::string& name);
    // Passes one key event on; true when the game consumed it.
    bool key(const std::string& name, engine::KeyPhase phase);
    void wait(engine::Milliseconds time);
    void suspend() { engine_->system(engine::SystemEvent::suspend); }
    void resume() { engine_->system(engine::SystemEvent::resume); }
    void exit() { engine_->system(engine::SystemEvent::exit); }

    // --- Looking ---
    std::string sceneName() const { return engine_->scenes().currentName(); }
    std::string overlayName() const { return engine_->scenes().overlayName(); }
    // An object of the screen by its name, anywhere on the stage; nullptr when there is none.
    engine::DisplayObject* find(std::string_view name) const { return engine_->find(name); }
    // The middle of the object as it stands on screen, in content units.
    static engine::Point middleOf(const engine::DisplayObject& object);
    // The topmost object the point reaches that takes touches, by name ("" for none or unnamed).
    std::string topObjectAt(double x, double y) const;
    // The files of the effects played since the game started, in order.
    std::vector<std::string> soundsPlayed() const;
    std::string savedFile(const std::string& name) const;
    bool hasSavedFile(const std::string& name) const;
    // Pictures and sounds the game asked for that the assets do not have yet; each had a stand-in.
    const std::set<std::string>& missingAssets() const;
    // Pictures, sounds and files the game asked for that the assets have, by their paths.
    const std::set<std::string>& deliveredAssets() const;

private:
    class Assets;
    bool ownsFolder_ = false;
    std::filesystem::path folder_;
    std::unique_ptr<platform::DesktopFiles> files_;
    std::unique_ptr<Assets> assets_;
    EstimatedText text_;
    std::unique_ptr<RecordingAudio> audio_;
    RecordingSystem system_;
    std::unique_ptr<RecordingCapture> capture_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<game::Game> game_;
    engine::TouchId nextTouch_ = 1;
    // The speaker's clock: the engine's time, held at its last reading while the engine is being
    // taken down (its scenes stop their sounds then).
    engine::Milliseconds lastTime_{0};
};

// A room for tests: a full-screen touch area that counts the touches that reach it, and a record of
// its visits. Defined under any scene name.
class TestRoom final : public engine::Scene {
public:
    TestRoom(engine::Engine& engine, int& touches) : Scene(engine), touches_(touches) {}
    void create(const engine::Parameters& parameters) override;

private:
    int& touches_;
};

// A TestRoom under each of the names, over the game's own scene of that name, all counting into
// `touches`.
void defineTestRooms(game::Game& game, const std::vector<std::string>& names, int& touches);

}  // namespace velmoria::testing
