// The test player's machine and its actions.
#include "support/player.hpp"

#include <fstream>
#include <random>
#include <sstream>

namespace velmoria::testing {

namespace {

std::filesystem::path newFolder() {
    // The generator is static, so it is seeded once per process and each later call draws the next
    // number.
    static std::mt19937_64 names{std::random_device{}()};
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velmoria-player-" + std::to_string(names()));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

// The game's own assets. A picture or sound the studio has not delivered yet stands in (a picture at
// 100 by 100, a sound of one second) and is noted, so that the frame can be played before the art.
class Player::Assets final : public engine::Assets {
public:
    explicit Assets(std::filesystem::path root) : real_(std::move(root)) {}
    // The game picks between a picture's PNG and its JPEG by asking which exists, so a picture
    // stands in only when neither has been delivered.
    bool exists(std::string_view path) const override {
        if (real_.exists(path))
            return found(path);
        // The order matters, since note() must run only when the picture really stands in. If only
        // ship.jpg is there, asking for ship.png answers false and notes nothing; if neither is
        // there, the answer is true and ship.png is noted. A missing sound answers false here and
        // stands in through read() instead.
        return isPicture(path) && !real_.exists(otherKind(path)) && note(path);
    }
    std::optional<engine::Size> pictureSize(std::string_view path) const override {
        if (auto size = real_.pictureSize(path)) {
            found(path);
            return size;
        }
        if (isPicture(path) && note(path))
            return engine::Size{100, 100};
        return std::nullopt;
    }
    std::optional<std::string> read(std::string_view path) const override {
        if (auto content = real_.read(path)) {
            found(path);
            return content;
        }
        // The empty content holds no MP3 frame, so RecordingAudio falls back to its one second. It
        // also lets RecordingAudio::load accept a sound that exists() has just denied.
        if (path.ends_with(".mp3") && note(path))
            return std::string();
        return std::nullopt;
    }
    std::set<std::string> missing;
    std::set<std::string> delivered;

private:
    static bool isPicture(std::string_view path) { return path.ends_with(".png") || path.ends_with(".jpg"); }
    static std::string otherKind(std::string_view path) {
        // Both endings are four characters long, so cutting four and adding the other turns
        // ship.png into ship.jpg. Callers check isPicture first.
        std::string other(path.substr(0, path.size() - 4));
        return other + (path.ends_with(".png") ? ".jpg" : ".png");
    }
    // It returns true so that exists() can record the path and answer in one expression; note()
    // does the same at the end of a condition.
    bool found(std::string_view path) const {
        // The lookups are const in the interface but still have to record. The cast is valid
        // because Player creates this object as non-const.
        const_cast<Assets*>(this)->delivered.insert(std::string(path));
        return true;
    }
    bool note(std::string_view path) const {
        const_cast<Assets*>(this)->missing.insert(std::string(path));
        return true;
    }
    platform::FolderAssets real_;
};

// --- Player ---

game::Build Player::testBuild() {
    game::Build build;
    build.store = game::Store::windows;
    build.desktop = true;
    return build;
}

Player::Player() : Player(Options{}) {}

// The order is fixed by what refers to what: files and assets, then the audio and capture that use
// them, then the engine, then the game. The system's language and screen are set before the engine
// and the game can ask for them.
Player::Player(Options options) {
    ownsFolder_ = options.folder.empty();
    folder_ = ownsFolder_ ? newFolder() : options.folder;
    files_ = std::make_unique<platform::DesktopFiles>(platform::FolderPaths::below(folder_));
    assets_ = std::make_unique<Assets>(VELMORIA_SOURCE_ASSETS);
    audio_ = std::make_unique<RecordingAudio>(*assets_, [this] {
        // The last time seen is kept for calls made while engine_ is empty, as it is during the
        // engine's own destruction, because reset() clears the pointer before it deletes.
        if (engine_)
            lastTime_ = engine_->now();
        return lastTime_;
    });
    capture_ = std::make_unique<RecordingCapture>(*files_);
    system_.language = options.deviceLanguage;
    // The sides are swapped: a window of 1024 by 768 reports a screen of 768 by 1024.
    system_.screen = {options.pixels.height, options.pixels.width};
    engine_ = std::make_unique<engine::Engine>(
        engine::Machine{*files_, *assets_, text_, *audio_, system_, *capture_});
    engine_->resize(options.pixels);
    game_ = std::make_unique<game::Game>(
        *engine_, options.build, game::GameServices{.analytics = options.analytics, .seed = options.seed});
    game::defineScenes(*game_);
    // A test's own scenes are added after the game's and before start(), so the game can open one
    // of them from the beginning.
    if (options.defineScenes)
        options.defineScenes(*game_);
    game_->start();
}

Player::~Player() {
    // The game holds a reference to the engine and so must go first. The folder is removed last,
    // once neither can write to it.
    game_.reset();
    engine_.reset();
    if (ownsFolder_) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

// Every tap uses a new touch id, and no time passes between its press and release; a test that
// needs time to pass calls wait().
void Player::tap(double x, double y) {
    const engine::TouchId touch = nextTouch_++;
    engine_->touch({touch, engine::TouchPhase::began, {x, y}});
    engine_->touch({touch, engine::TouchPhase::ended, {x, y}});
}

void Player::tapOn(const engine::DisplayObject& object) {
    const engine::Point middle = middleOf(object);
    tap(middle.x, middle.y);
}

// The middle is taken in the object's own coordinates and then converted, because touches are sent
// in content coordinates.
engine::Point Player::middleOf(const engine::DisplayObject& object) {
    const engine::Box box = object.localBox();
    return object.toContent({box.x + box.width / 2, box.y + box.height / 2});
}

// Each move is followed by 16 ms, so ten steps take 160 ms. With zero steps there is only a press
// at one point and a release at the other.
void Player::drag(engine::Point from, engine::Point to, int steps) {
    const engine::TouchId touch = nextTouch_++;
    engine_->touch({touch, engine::TouchPhase::began, from});
    for (int step = 1; step <= steps; ++step) {
        const double part = static_cast<double>(step) / steps;
        engine_->touch({touch,
                        engine::TouchPhase::moved,
                        {from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part}});
        wait(engine::Milliseconds(16));
    }
    engine_->touch({touch, engine::TouchPhase::ended, to});
}

void Player::pressKey(const std::string& name) {
    key(name, engine::KeyPhase::down);
    key(name, engine::KeyPhase::up);
}

bool Player::key(const std::string& name, engine::KeyPhase phase) {
    return engine_->key({name, phase});
}

void Player::wait(engine::Milliseconds time) {
    engine_->advanceTo(engine_->now() + time);
}

// Objects without listeners are passed over, so the result is the first object in the engine's
// order that could react to a touch, or "" if there is none.
std::string Player::topObjectAt(double x, double y) const {
    for (engine::DisplayObject* object : engine_->objectsAt({x, y}))
        if (object->hasListeners())
            return object->name;
    return "";
}

std::vector<std::string> Player::soundsPlayed() const {
    std::vector<std::string> files;
    for (const RecordingAudio::Played& sound : audio_->played()) files.push_back(sound.path);
    return files;
}

// A file that cannot be opened also reads as "", so hasSavedFile is the way to tell it from an
// empty one.
std::string Player::savedFile(const std::string& name) const {
    std::ifstream file(documents() / name);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

bool Player::hasSavedFile(const std::string& name) const {
    return std::filesystem::exists(documents() / name);
}

const std::set<std::string>& Player::missingAssets() const {
    return assets_->missing;
}

const std::set<std::string>& Player::deliveredAssets() const {
    return assets_->delivered;
}

// --- TestRoom ---

void TestRoom::create(const engine::Parameters&) {
    auto& area = view().add<engine::Rectangle>(game::contentWidth, game::contentHeight);
    area.name = "room " + name();
    area.x = game::contentWidth / 2;
    area.y = game::contentHeight / 2;
    // The area is invisible, so hit-testing is switched on explicitly to let it receive touches.
    area.alpha = 0;
    area.isHitTestable = true;
    area.addTouchListener([this](const engine::TouchEvent& event) {
        // Only the press is counted, so a tap or a long drag adds one.
        if (event.phase == engine::TouchPhase::began)
            ++touches_;
        return true;
    });
}

// All the rooms add to the same counter. The scenes keep references to it and to the game and use
// them whenever a room is created, so both must outlive the scenes.
void defineTestRooms(game::Game& game, const std::vector<std::string>& names, int& touches) {
    for (const auto& name : names)
        game.engine.scenes().define(
            name, [&game, &touches] { return std::make_unique<TestRoom>(game.engine, touches); });
}

}  // namespace velmoria::testing
