// The core of the game frame that every room calls: saving, scene changes with the popup counters,
// music and sound effects, texts, the camera's clue photos, the resume point and visited places,
// screen effects and the play-time timer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "game/lib/effects.hpp"
#include "game/lib/sounds.hpp"
#include "game/tables/records.hpp"
#include "game/tables/table_languages.hpp"

namespace velmoria::game {

class Game;

using engine::Milliseconds;
using namespace std::chrono_literals;

// The two popups over a room, and the scene each is shown as.
enum class Popup { postcardsFeature, rateApp };
std::string_view overlayName(Popup popup);
// Screens over which a popup never opens.
bool popupExcludedOver(Popup popup, std::string_view sceneName);

class Core {
public:
    explicit Core(Game& game) : game_(game) {}

    // When the module loads: the back-key and play-time handlers, and the two fade rectangles.
    void load();
    // Takes the fade rectangles and any camera off the stage.
    void unload();

    // --- Saving ---
    bool saveTable(const Json& table, std::string_view name,
                   engine::Folder folder = engine::Folder::documents);
    std::optional<Json> loadTable(std::string_view name, engine::Folder folder = engine::Folder::documents);
    bool deleteTable(std::string_view name, engine::Folder folder = engine::Folder::documents);
    void save(Table table);
    void saveSettings() { save(Table::settings); }
    void saveSteps() { save(Table::steps); }

    // --- Scene changes ---
    // Through black; the only change that counts towards the popups.
    bool fadeToScene(std::string_view scene, Milliseconds time = 400ms,
                     engine::Parameters parameters = engine::Parameters::object());
    // Through white: time warps and fast travel.
    bool fadeWhiteToScene(std::string_view scene, Milliseconds time = 400ms,
                          engine::Parameters parameters = engine::Parameters::object());
    // Into a point (x, y) of the room's own view, while the screen fades to black.
    bool zoomFadeToScene(std::string_view scene, double x, double y, engine::Group& group, double scale = 5,
                         Milliseconds zoomTime = 1200ms, Milliseconds fadeTime = 800ms,
                         engine::Parameters parameters = engine::Parameters::object());
    void slideLeftToScene(std::string_view scene, Milliseconds time = 850ms,
                          engine::Parameters parameters = engine::Parameters::object());
    void slideRightToScene(std::string_view scene, Milliseconds time = 850ms,
                           engine::Parameters parameters = engine::Parameters::object());
    void slideUpToScene(std::string_view scene, Milliseconds time = 850ms,
                        engine::Parameters parameters = engine::Parameters::object());
    void slideDownToScene(std::string_view scene, Milliseconds time = 850ms,
                          engine::Parameters parameters = engine::Parameters::object());

    engine::Rectangle& fadeRect() const { return *fadeRect_; }
    engine::Rectangle& fadeWhiteRect() const { return *fadeWhiteRect_; }

    // --- Music and sound ---
    // Plays the effect once more than `loops` on the lowest free channel; 0 when none was free.
    int playSoundFX(Sound sound, int loops = 0, double factor = 1);
    // The same on a channel the caller holds for its own loop (a room's ambience).
    void playSoundFXOn(int channel, Sound sound, int loops = 0, double factor = 1);
    void playAudio(Soundtrack soundtrack);
    // Started on the game, not the scene: the track starts even if the player has moved on.
    void playAudioDelay(Soundtrack soundtrack, Milliseconds delay = 1200ms);
    void fadeOutAudio(Soundtrack soundtrack, Milliseconds time = 500ms);
    void fadeOutAudioChannel(int channel, Milliseconds time = 400ms);
    // The start-up part: reserved channels, volumes, and every track and effect loaded.
    void prepareAudio();

    // --- Texts ---
    // The text in the chosen language; "" when that language lacks it.
    std::string getLangText(Text text) const;
    bool langNotEnglish() const;

    // --- Clue photos ---
    void showCameraAnimation(std::string_view photoId);
    bool takePhoto(std::string_view photoId);
    void removeCameraPhoto(std::string_view photoId);
    bool isCameraAnimationRunning() const { return cameraGroup_ != nullptr; }

    // --- Where the player is ---
    void saveCurrentScene(std::string_view scene, std::string_view musicType);
    void updateMap(std::string_view mapKey);
    void showFastTravelTooltip(bool Steps::*tooltipShown);
    bool touchFastTravelToucharea(const engine::TouchEvent& event);
    // Fills the hint dialog in the current language and fades it in.
    bool showHelpDialog(std::string_view hint);

    // --- Screen effects, started on the calling scene so they end with it ---
    void glow(engine::Scope& scene, engine::DisplayObject& object, double low = 0.5, double high = 1);
    bool shakeScreen(engine::Scope& scene, engine::DisplayObject& object, int count = 60, int magnitude = 7);
    // The room keeps the set for its visit: show it once on screen, cancel it as the room leaves.
    std::unique_ptr<SwimmingFish> insertSwimmingFish(engine::Scope& room, engine::Group& view);

    // --- Play time and the review page ---
    // A game reset: the saved play time starts again from nothing.
    void restartGameplayTimer();
    void startGameplayTimer();
    void endGameplayTimer();
    void tapRateApp();

private:
    void onSystemEvent(engine::SystemEvent event);
    void stopFades(bool both);
    void changeScene(std::string_view scene, engine::Parameters parameters);
    void countSceneChange(Milliseconds fadeTime);
    void requestPopup(Popup popup, Milliseconds delay);
    void slide(std::string_view scene, engine::Effect effect, Milliseconds time,
               engine::Parameters parameters);
    void glowStep(engine::Scope& scene, const engine::Handle<>& object, double low, double high);
    void zoomIntoViewfinder();
    void flashPhoto();
    void leaveViewfinder();
    void endCameraAnimation();
    struct Shake {
        engine::Handle<> target;
        double x, y, xScale, yScale;
        int most;  // the largest jolt, drawn once per shake
    };
    double joltOffset(const Shake& shake);
    void jolt(engine::Scope& scene, const Shake& shake, int left);

    Game& game_;
    engine::Rectangle* fadeRect_ = nullptr;
    engine::Rectangle* fadeWhiteRect_ = nullptr;
    engine::SoundId soundtrackIds_[5] = {};
    std::vector<engine::SoundId> soundIds_;
    // The camera animation's pieces, inside cameraGroup_, while it runs.
    engine::Group* cameraGroup_ = nullptr;
    struct CameraPieces {
        engine::Rectangle* blocker = nullptr;
        engine::Picture* camera = nullptr;
        engine::Picture* viewfinder = nullptr;
        engine::Rectangle* flash = nullptr;
    } camera_;
    // The running timer's value when the current stretch of play began, and whether one is under way.
    Milliseconds stretchBegin_{0};
    bool stretchUnderWay_ = true;
};

}  // namespace velmoria::game
