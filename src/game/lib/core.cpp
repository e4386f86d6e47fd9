// The core module's operations.
#include "game/lib/core.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/game.hpp"

namespace velmoria::game {

namespace {

// Runs the frame shared by the rooms: fades and slides between scenes, popups, sound, clue photos,
// saving and the play-time timer. load() has to come first, because the fades use the two stage
// rectangles it creates. A black fade goes through stopFades(), changeScene() and
// countSceneChange(), which may ask requestPopup() for an overlay; white fades, zooms and slides
// skip the counting. Fades, popups, camera steps and delayed music run on the game's scope, while
// glow and shake run on the scope the caller passes. Progress is kept in the game's settings,
// steps, slideshow and map tables, and saved as it changes.
constexpr std::string_view screensWithoutPopups[] = {"scene_main_menu",
                                                     "scene_settings_how_to_play",
                                                     "scene_settings_credits",
                                                     "scene_settings",
                                                     "scene_camera_slideshow",
                                                     "scene_clues",
                                                     "scene_map",
                                                     "scene_story_intro",
                                                     "scene_story_exit",
                                                     "scene_related_games",
                                                     "scene_thank_you",
                                                     "scene_lab_travel_animation"};

// Each number is how many counted black fades must pass before its popup may open. The fade that
// brings the counter to 20 only counts; the first request can come with the one after it.
constexpr int postcardPopupAfter = 20;
constexpr int ratePopupAfter = 150;

// The parent group holds the rectangle and the caller gets only a reference, so the pointers kept
// from it must be cleared when it is removed, as unload() does. It starts at alpha 0 and is shown
// by tweening alpha.
engine::Rectangle& fullScreenRectangle(engine::Group& parent, const Geometry& geometry, engine::Color color) {
    auto& rectangle = parent.add<engine::Rectangle>(contentWidth, contentHeight);
    rectangle.x = geometry.centerX;
    rectangle.y = geometry.centerY;
    rectangle.fill = color;
    rectangle.alpha = 0;
    // Takes every touch that begins on it, but only while it is seen: a fade blocks the room.
    rectangle.addTouchListener([](const engine::TouchEvent&) { return true; });
    return rectangle;
}

// Formats a figure for the analytics reports, so 1.5 becomes "1.50". snprintf cuts the text to the
// buffer rather than writing past its end.
std::string twoDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

// Anything other than postcardsFeature gets the rate overlay, so a third Popup value needs its own
// case here.
std::string_view overlayName(Popup popup) {
    return popup == Popup::postcardsFeature ? "overlays.postcards_introduction" : "overlays.rate_app";
}

// The shared list is checked first and applies to both popups; after it each popup has its own
// extra rooms. Names are compared whole, so "scene_settings" in the list does not cover other
// scenes that merely begin with it.
bool popupExcludedOver(Popup popup, std::string_view sceneName) {
    if (std::find(std::begin(screensWithoutPopups), std::end(screensWithoutPopups), sceneName) !=
        std::end(screensWithoutPopups))
        return true;
    // The library's bookcase door opens on a scripted hop; the rate popup may still come there. The
    // troll and the crystal ball talk to the player, and only the postcards popup may interrupt them.
    if (popup == Popup::postcardsFeature)
        return sceneName == "scene_house_library";
    return sceneName == "scene_island_trail_3" || sceneName == "scene_lab_lower_right_crystal_ball";
}

void Core::load() {
    engine::Scope& gameScope = game_.engine.gameScope();
    // On the stores whose devices have a back key, its release must never reach the system, which
    // would close the game; scenes act on its press.
    gameScope.onKey([this](const engine::KeyEvent& event) {
        // True is returned for the release of the back key alone, on these two stores; for other
        // keys, phases and builds the handler returns false.
        return (game_.device.isGoogle || game_.device.isAmazon) && event.name == "back" &&
               event.phase == engine::KeyPhase::up;
    });
    gameScope.onSystem([this](engine::SystemEvent event) { onSystemEvent(event); });
    fadeRect_ = &fullScreenRectangle(game_.engine.stage(), game_.geometry, engine::Color{0, 0, 0, 1});
    fadeRect_->name = "fadeRect";
    fadeWhiteRect_ = &fullScreenRectangle(game_.engine.stage(), game_.geometry, engine::Color{1, 1, 1, 1});
    fadeWhiteRect_->name = "fadeWhiteRect";
}

// The loop goes over the addresses of the two members, so that each member itself becomes null
// after its rectangle is removed. A second unload() then finds nothing to remove.
void Core::unload() {
    endCameraAnimation();
    for (engine::Rectangle** rectangle : {&fadeRect_, &fadeWhiteRect_})
        if (*rectangle) {
            (*rectangle)->removeSelf();
            *rectangle = nullptr;
        }
}

// --- Saving ---

bool Core::saveTable(const Json& table, std::string_view name, engine::Folder folder) {
    return game_.storage.saveTable(table, name, folder);
}

std::optional<Json> Core::loadTable(std::string_view name, engine::Folder folder) {
    return game_.storage.loadTable(name, folder);
}

bool Core::deleteTable(std::string_view name, engine::Folder folder) {
    return game_.storage.deleteTable(name, folder);
}

void Core::save(Table table) {
    game_.records.save(game_.storage, table);
}

// --- Scene changes ---

void Core::stopFades(bool both) {
    // Cancelling comes before resetting alpha: a tween still running would go on changing the
    // value. With `both` false the black rectangle and its tween are left as they are.
    engine::Schedule& schedule = game_.engine.schedule();
    schedule.cancelTweens(*fadeWhiteRect_);
    fadeWhiteRect_->alpha = 0;
    if (both) {
        schedule.cancelTweens(*fadeRect_);
        fadeRect_->alpha = 0;
    }
}

void Core::changeScene(std::string_view scene, engine::Parameters parameters) {
    // A room that is not part of this build leaves the player where they are rather than nowhere.
    if (game_.engine.scenes().isDefined(scene))
        game_.engine.scenes().go(scene, {}, std::move(parameters));
}

// Fades to black over `time`, changes the scene while the screen is covered, then fades back over
// the same time, so the default 400 ms makes 800 ms in all. An earlier fade still under way is
// dropped first, so two fades do not work on one rectangle.
bool Core::fadeToScene(std::string_view scene, Milliseconds time, engine::Parameters parameters) {
    stopFades(true);
    game_.inventory.hideItemsHolder();
    engine::Scope& gameScope = game_.engine.gameScope();
    // The tween belongs to the game's scope because it has to outlast the scene being left. The
    // name is copied into a string since the caller's string_view may be gone when the callback
    // runs.
    gameScope.tween(*fadeRect_, {.alpha = 1}, time)
        .then([this, &gameScope, name = std::string(scene), time, parameters = std::move(parameters)] {
            // The change comes before the count, because countSceneChange() asks for the current
            // scene's name to decide whether a popup may open there. A scene that is not defined
            // still gets the fade back in and is still counted.
            changeScene(name, parameters);
            gameScope.tween(*fadeRect_, {.alpha = 0}, time);
            countSceneChange(time);
        });
    return true;
}

// Advances both popup counters or, once a counter is full, asks for its popup. A full counter
// stays full, so a popup held back by an excluded room or by preventPopups is considered again at
// the next black fade, until its closed flag is set.
void Core::countSceneChange(Milliseconds fadeTime) {
    Settings& settings = game_.settings;
    const std::string entered = game_.engine.scenes().currentName();
    // saveCurrentScene() fills this resume point. While it is empty, fades between menus do not
    // move the counters.
    const bool gameStarted = !settings.currentScene.empty();
    bool postcardsRequested = false;
    if (settings.overlayPostcardSceneCount < postcardPopupAfter) {
        if (gameStarted) {
            ++settings.overlayPostcardSceneCount;
            saveSettings();
        }
    } else if (!settings.overlayPostcardsFeatureClosed && !game_.preventPopups &&
               !popupExcludedOver(Popup::postcardsFeature, entered)) {
        // The delay outlasts the fade back in by 100 ms: with a 400 ms fade the popup opens 500 ms
        // from now, over a room already in full view.
        requestPopup(Popup::postcardsFeature, fadeTime + 100ms);
        postcardsRequested = true;
    }
    if (settings.overlayRateAppSceneCount < ratePopupAfter) {
        if (gameStarted) {
            ++settings.overlayRateAppSceneCount;
            saveSettings();
        }
    } else if (!postcardsRequested && !settings.overlayRateAppClosed && !game_.preventPopups &&
               !popupExcludedOver(Popup::rateApp, entered)) {
        // Two popups in one change would stack; the rate popup waits for the next fade instead.
        requestPopup(Popup::rateApp, fadeTime + 100ms);
    }
}

// Waits, then hides the HUD and shows the overlay. Whether the popup may open is decided by the
// caller beforehand; on opening, only the overlay's being defined is checked, and if it is not,
// the HUD stays untouched.
void Core::requestPopup(Popup popup, Milliseconds delay) {
    // On the game: the request holds even if the player leaves the room before it opens.
    game_.engine.gameScope().after(delay, [this, popup] {
        const std::string_view name = overlayName(popup);
        if (!game_.engine.scenes().isDefined(name))
            return;
        // Read before hide() below, or the saved value would tell of the hidden HUD instead of how
        // the player had it.
        game_.settings.overlayWasHUDOpen = game_.hud.isVisible();
        saveSettings();
        game_.hud.hide();
        game_.engine.scenes().showOverlay(name, {engine::Effect::fade, 500ms});
    });
}

// Works like fadeToScene() on the white rectangle, but leaves the popup counters alone and does
// not stop a black fade that is under way.
bool Core::fadeWhiteToScene(std::string_view scene, Milliseconds time, engine::Parameters parameters) {
    stopFades(false);
    game_.inventory.hideItemsHolder();
    engine::Scope& gameScope = game_.engine.gameScope();
    gameScope.tween(*fadeWhiteRect_, {.alpha = 1}, time)
        .then([this, &gameScope, name = std::string(scene), time, parameters = std::move(parameters)] {
            changeScene(name, parameters);
            gameScope.tween(*fadeWhiteRect_, {.alpha = 0}, time);
        });
    return true;
}

// Scales the group and moves it so that the point (x, y) ends at the screen's centre. The scene
// changes when the black fade is complete, not when the zoom is: with the defaults that is at 800
// ms of a 1200 ms zoom. The popup counters do not move.
bool Core::zoomFadeToScene(std::string_view scene, double x, double y, engine::Group& group, double scale,
                           Milliseconds zoomTime, Milliseconds fadeTime, engine::Parameters parameters) {
    stopFades(true);
    game_.inventory.hideItemsHolder();
    engine::Scope& gameScope = game_.engine.gameScope();
    // An older tween on the same group would pull its position or scale against the zoom.
    game_.engine.schedule().cancelTweens(group);
    // Scaling moves a point of the group to its own coordinate times the scale, so that product is
    // taken off the centre. With the centre at 640, x = 200 and scale 5, the group goes to 640 -
    // 1000 = -360, and the point lands at -360 + 1000 = 640.
    gameScope.tween(group,
                    {.x = game_.geometry.centerX - x * scale,
                     .y = game_.geometry.centerY - y * scale,
                     .xScale = scale,
                     .yScale = scale},
                    zoomTime);
    gameScope.tween(*fadeRect_, {.alpha = 1}, fadeTime)
        .then([this, &gameScope, name = std::string(scene), fadeTime, parameters = std::move(parameters)] {
            changeScene(name, parameters);
            gameScope.tween(*fadeRect_, {.alpha = 0}, fadeTime);
        });
    return true;
}

// The common part of the four slides. The items holder is hidden even when the scene is not
// defined and the player stays; the fade rectangles and popup counters are not involved.
void Core::slide(std::string_view scene, engine::Effect effect, Milliseconds time,
                 engine::Parameters parameters) {
    game_.inventory.hideItemsHolder();
    if (game_.engine.scenes().isDefined(scene))
        game_.engine.scenes().go(scene, {effect, time}, std::move(parameters));
}

void Core::slideLeftToScene(std::string_view scene, Milliseconds time, engine::Parameters parameters) {
    slide(scene, engine::Effect::slideLeft, time, std::move(parameters));
}
void Core::slideRightToScene(std::string_view scene, Milliseconds time, engine::Parameters parameters) {
    slide(scene, engine::Effect::slideRight, time, std::move(parameters));
}
void Core::slideUpToScene(std::string_view scene, Milliseconds time, engine::Parameters parameters) {
    slide(scene, engine::Effect::slideUp, time, std::move(parameters));
}
void Core::slideDownToScene(std::string_view scene, Milliseconds time, engine::Parameters parameters) {
    slide(scene, engine::Effect::slideDown, time, std::move(parameters));
}

// --- Music and sound ---

void Core::prepareAudio() {
    engine::Audio& audio = game_.engine.audio();
    audio.reserveChannels(5);
    // Channels count from 1. Those below firstEffectChannel take the music volume and the rest the
    // sound volume; min() keeps the loop within the channels that exist.
    for (int channel = 1; channel <= std::min(lastStartUpChannel, audio.channelCount()); ++channel)
        audio.setVolume(channel,
                        static_cast<float>(channel < firstEffectChannel ? game_.settings.musicVolume
                                                                        : game_.settings.soundVolume));
    // A track's enum value is its place in soundtrackIds_, which has five entries; a sixth track
    // needs a larger array.
    for (Soundtrack soundtrack : allSoundtracks)
        soundtrackIds_[static_cast<int>(soundtrack)] =
            audio.load(infoOf(soundtrack).file, engine::SoundKind::stream);
    // playSoundFXOn() uses a Sound's enum value as its index here, so allSounds() has to list the
    // effects in enum order. Clearing first keeps those places right if this runs again.
    soundIds_.clear();
    for (Sound sound : allSounds()) soundIds_.push_back(audio.load(fileOf(sound), engine::SoundKind::whole));
}

// Returns the channel so the caller can fade or stop a looping effect later; with no free channel
// the effect is dropped, and 0 can stand for that because channels begin at 1.
int Core::playSoundFX(Sound sound, int loops, double factor) {
    engine::Audio& audio = game_.engine.audio();
    const int channel = audio.findFreeChannel(1);
    if (channel == 0)
        return 0;
    playSoundFXOn(channel, sound, loops, factor);
    return channel;
}

void Core::playSoundFXOn(int channel, Sound sound, int loops, double factor) {
    engine::Audio& audio = game_.engine.audio();
    // The factor sets one effect's loudness relative to the player's setting and may be above 1,
    // so the product is capped: 0.8 x 1.5 = 1.2 plays at 1.0.
    const double volume = std::min(1.0, game_.settings.soundVolume * factor);
    audio.setVolume(channel, static_cast<float>(volume));
    const auto index = static_cast<std::size_t>(sound);
    // An effect with no loaded entry, as before prepareAudio() has run, is passed on as id 0
    // instead of reading past the end of the vector.
    audio.play(channel, index < soundIds_.size() ? soundIds_[index] : 0, loops);
}

void Core::playAudio(Soundtrack soundtrack) {
    engine::Audio& audio = game_.engine.audio();
    const SoundtrackInfo& info = infoOf(soundtrack);
    const auto volume = static_cast<float>(game_.settings.musicVolume * info.volumeFactor);
    // The channel is silenced before the track starts, so that the fade below rises from nothing
    // and no loud first moment is heard.
    audio.setVolume(info.channel, 0);
    audio.play(info.channel, soundtrackIds_[static_cast<int>(soundtrack)], engine::playForever);
    audio.fade(info.channel, volume, Milliseconds(info.fadeInMilliseconds));
}

void Core::playAudioDelay(Soundtrack soundtrack, Milliseconds delay) {
    game_.engine.gameScope().after(delay, [this, soundtrack] { playAudio(soundtrack); });
}

void Core::fadeOutAudio(Soundtrack soundtrack, Milliseconds time) {
    game_.engine.audio().fadeOut(infoOf(soundtrack).channel, time);
}

void Core::fadeOutAudioChannel(int channel, Milliseconds time) {
    game_.engine.audio().fadeOut(channel, time);
}

// --- Texts ---

std::string Core::getLangText(Text text) const {
    const Language& language = game_.language();
    const auto found = language.texts.find(keyOf(text));
    return found == language.texts.end() ? std::string() : found->second;
}

bool Core::langNotEnglish() const {
    return game_.settings.language != "english";
}

// --- Clue photos ---

void Core::showCameraAnimation(std::string_view photoId) {
    if (!isPhotoId(photoId))
        return;
    Slideshow& slideshow = game_.slideshow;
    if (std::find(slideshow.begin(), slideshow.end(), photoId) == slideshow.end()) {
        slideshow.emplace_back(photoId);
        save(Table::slideshow);
    }
    takePhoto(photoId);
}

// Builds the pieces in one group and starts a chain of timed steps: zoomIntoViewfinder(),
// flashPhoto(), leaveViewfinder() and endCameraAnimation(). The whole run takes about 8000 ms, and
// cameraGroup_ being set marks it as running. True is returned in every case, so it does not tell
// whether an animation began.
bool Core::takePhoto(std::string_view photoId) {
    // One animation at a time; the viewfinder's picture is named by a known photo id only.
    if (cameraGroup_ || !isPhotoId(photoId))
        return true;
    engine::Engine& engine = game_.engine;
    const Geometry& geometry = game_.geometry;
    engine::Scope& gameScope = engine.gameScope();
    engine::Group& group = engine.stage().add<engine::Group>();
    group.name = "cameraGroup";
    group.anchorX = group.anchorY = 0;
    cameraGroup_ = &group;

    auto& blocker = group.add<engine::Rectangle>(contentWidth, contentHeight);
    blocker.name = "cameraPreventTouch";
    blocker.x = geometry.centerX;
    blocker.y = geometry.centerY;
    blocker.alpha = 0;
    // The blocker is never visible, so it has to be made hit-testable explicitly to catch touches;
    // leaveViewfinder() turns this off to free the room.
    blocker.isHitTestable = true;
    blocker.addTouchListener([](const engine::TouchEvent&) { return true; });

    engine::Picture& camera = engine.newPicture(group, "images/camera/obj_camera.png");
    camera.name = "cameraTakePhotoAnimation";
    camera.x = 1280;
    camera.y = 120;
    camera.rotation = 25;
    camera.alpha = 0.5;

    engine::Picture& viewfinder =
        engine.newPicture(group, "images/camera/viewfinder/" + std::string(photoId) + ".jpg");
    viewfinder.name = "cameraViewfinder";
    viewfinder.x = geometry.centerX;
    viewfinder.y = geometry.centerY;
    viewfinder.alpha = 0;

    auto& flash = group.add<engine::Rectangle>(contentWidth, contentHeight);
    flash.name = "cameraFlash";
    flash.x = geometry.centerX;
    flash.y = geometry.centerY;
    flash.alpha = 0;

    game_.inventory.hideItemsHolder();
    gameScope.after(850ms, [this] { playSoundFX(Sound::cameraSwipeOn, 0, 0.12); });
    // Counted from the start of the animation, not from the step it goes with: the camera begins
    // to swing away at about 6000 ms. A change to any step's length means setting this time again.
    gameScope.after(6500ms, [this] { playSoundFX(Sound::cameraSwipeOff, 0, 0.15); });

    // Filled before the first tween starts, since the later steps reach the pieces only through
    // camera_.
    camera_ = {&blocker, &camera, &viewfinder, &flash};
    gameScope
        .tween(camera, {.x = 645, .y = 500, .rotation = 0, .alpha = 1}, 2000ms,
               {.easing = engine::Easing::inOutBack})
        .then([this] { zoomIntoViewfinder(); });
    return true;
}

// From 2000 ms: the camera grows far past the screen, as if the view went into its viewfinder.
void Core::zoomIntoViewfinder() {
    engine::Scope& gameScope = game_.engine.gameScope();
    gameScope.tween(*camera_.camera, {.x = 2500, .y = 1965, .xScale = 15, .yScale = 15}, 1000ms);
    gameScope.after(100ms,
                    [this] { game_.engine.gameScope().tween(*camera_.viewfinder, {.alpha = 1}, 1400ms); });
    // Counted from 2000 ms, which gives the flash at 4100 ms. The viewfinder picture, begun at
    // 2100 ms, is fully shown at 3500 ms and so stands still for 600 ms before that.
    gameScope.after(2100ms, [this] { flashPhoto(); });
}

// At 4100 ms the picture is taken with a white flash.
void Core::flashPhoto() {
    engine::Scope& gameScope = game_.engine.gameScope();
    playSoundFX(Sound::cameraPhoto, 0, 0.5);
    gameScope.tween(*camera_.flash, {.alpha = 1}, 100ms).then([this, &gameScope] {
        gameScope.tween(*camera_.flash, {.alpha = 0}, 100ms).then([this, &gameScope] {
            gameScope.after(500ms, [this] { leaveViewfinder(); });
        });
    });
}

// From 4800 ms the room takes touches again while the camera shrinks back and swings away.
void Core::leaveViewfinder() {
    engine::Scope& gameScope = game_.engine.gameScope();
    gameScope.tween(*camera_.viewfinder, {.alpha = 0}, 1100ms);
    camera_.blocker->isHitTestable = false;
    // Starts at about 5000 ms, with the picture still fading. Shrinking takes 1000 ms and swinging
    // away 2000 ms, which brings the end to 8000 ms.
    gameScope.after(200ms, [this, &gameScope] {
        gameScope.tween(*camera_.camera, {.x = 645, .y = 500, .xScale = 1, .yScale = 1}, 1000ms)
            .then([this, &gameScope] {
                gameScope
                    .tween(*camera_.camera, {.x = 1290, .y = 120, .rotation = 25, .alpha = 0.5}, 2000ms,
                           {.easing = engine::Easing::inOutBack})
                    .then([this] { endCameraAnimation(); });
            });
    });
}

// Removing the group takes its pieces with it, so the pointers in camera_ are cleared in the same
// step. Clearing cameraGroup_ is what lets takePhoto() run again. It does no harm when no
// animation is running.
void Core::endCameraAnimation() {
    if (cameraGroup_)
        cameraGroup_->removeSelf();
    cameraGroup_ = nullptr;
    camera_ = {};
}

void Core::removeCameraPhoto(std::string_view photoId) {
    Slideshow& slideshow = game_.slideshow;
    // std::remove only moves the kept ids forward; erase then cuts off the tail. An id that is not
    // there leaves the list unchanged.
    slideshow.erase(std::remove(slideshow.begin(), slideshow.end(), photoId), slideshow.end());
    save(Table::slideshow);
    game_.hud.refreshCameraCount();
    // The remembered slide number may no longer fit the shortened list, so it is forgotten.
    game_.settings.cameraSlideNumber.reset();
    saveSettings();
}

// --- Where the player is ---

void Core::saveCurrentScene(std::string_view scene, std::string_view musicType) {
    game_.settings.currentScene = scene;
    game_.settings.currentSceneMusicType = musicType;
    saveSettings();
}

void Core::updateMap(std::string_view mapKey) {
    // insert() reports whether the key was new, so going back to a known place writes nothing to
    // storage.
    if (game_.mapScenes.insert(std::string(mapKey)).second)
        save(Table::mapScenes);
}

// The caller picks which flag in Steps guards this tooltip, and each flag allows one showing. It
// is set and saved before anything is drawn.
void Core::showFastTravelTooltip(bool Steps::*tooltipShown) {
    if (game_.steps.*tooltipShown)
        return;
    game_.steps.*tooltipShown = true;
    saveSteps();
    playSoundFX(Sound::bling1, 0, 0.6);
    Hud& hud = game_.hud;
    if (!hud.fastTravelTooltip)
        return;
    hud.fastTravelTooltipText->setText(getLangText(Text::fastTravelPossible));
    // Put back to the start of its drop: the tooltip fades in at 0 and then moves to 30, the
    // resting place touchFastTravelToucharea() looks for.
    hud.fastTravelTooltip->y = 0;
    hud.fastTravelTooltipToucharea->isHitTestable = true;
    engine::Scope& gameScope = game_.engine.gameScope();
    gameScope.tween(*hud.fastTravelTooltip, {.alpha = 1}, 200ms).then([&hud, &gameScope] {
        gameScope.tween(*hud.fastTravelTooltip, {.y = 30}, 1000ms, {.easing = engine::Easing::inOutBack});
    });
}

bool Core::touchFastTravelToucharea(const engine::TouchEvent& event) {
    if (event.phase != engine::TouchPhase::began)
        return false;
    Hud& hud = game_.hud;
    // The box and the full-screen area both take the touch: once one has dismissed the tooltip,
    // the other lets the touch go on.
    if (!hud.fastTravelTooltipToucharea->isHitTestable)
        return false;
    // These are the exact end values of the tweens in showFastTravelTooltip(); changing them there
    // without changing them here would leave a tooltip that cannot be dismissed.
    const bool settled = hud.fastTravelTooltip->alpha == 1 && hud.fastTravelTooltip->y == 30;
    if (!settled)
        return true;  // still arriving: the touch ends here
    game_.engine.schedule().cancelTweens(*hud.fastTravelTooltip);
    hud.fastTravelTooltip->alpha = 0;
    hud.fastTravelTooltipToucharea->isHitTestable = false;
    return false;  // the same touch goes on to what lies beneath
}

bool Core::showHelpDialog(std::string_view hint) {
    Hud& hud = game_.hud;
    if (!hud.groupHelpDialog)
        return true;
    hud.helpDialogHeaderText->setText(getLangText(Text::titleHint));
    hud.helpDialogText->setText(std::string(hint));
    hud.helpDialogNeedMoreHelpText->setText(getLangText(Text::hintsNeedMoreHelp));
    hud.btnHelpDialogWatchVideoText->setText(getLangText(Text::hintsWatchVideoForHint));
    playSoundFX(Sound::menuButtonClick);
    game_.engine.gameScope().tween(*hud.groupHelpDialog, {.alpha = 1}, 500ms);
    return true;
}

// --- Screen effects ---

void Core::glow(engine::Scope& scene, engine::DisplayObject& object, double low, double high) {
    glowStep(scene, engine::Handle<>(object), low, high);
}

// One step of an endless glow: it tweens to a drawn alpha and then calls itself. The handle is
// looked up anew each time, so the glow ends when the object is gone. The caller's bounds serve
// the first step only; later steps use 0.5 to 1.
void Core::glowStep(engine::Scope& scene, const engine::Handle<>& object, double low, double high) {
    engine::DisplayObject* target = object.get();
    if (!target)
        return;
    const double drawn = std::uniform_real_distribution<double>(0, 1)(game_.random);
    const double alpha = std::clamp(drawn, low, high);
    const double distance = std::fabs(target->alpha - alpha);
    // Time follows distance to keep the speed even: from 1 to 0.75 is 0.25 x 2000 = 500 ms. When
    // the drawn alpha equals the present one, a random pause of 500 to 800 ms stands in, as a step
    // of no length would restart at once.
    const Milliseconds time = distance > 0
                                  ? Milliseconds(static_cast<long>(std::lround(distance * 2000)))
                                  : Milliseconds(std::uniform_int_distribution<int>(500, 800)(game_.random));
    scene.tween(*target, {.alpha = alpha}, time).then([this, &scene, object] {
        glowStep(scene, object, 0.5, 1);
    });
}

// Remembers the object's place and scale, then swells it slightly and starts the jolts. The
// remembered values are what the last step restores, so a second shake begun during the first
// would take a jolted place for the true one. `count` must not be negative, because jolt() counts
// down to exactly 0.
bool Core::shakeScreen(engine::Scope& scene, engine::DisplayObject& object, int count, int magnitude) {
    const Shake shake{engine::Handle<>(object),
                      object.x,
                      object.y,
                      object.xScale,
                      object.yScale,
                      std::uniform_int_distribution<int>(1, std::max(1, magnitude))(game_.random)};
    scene
        .tween(object,
               {.x = shake.x + joltOffset(shake),
                .y = shake.y + joltOffset(shake),
                .xScale = shake.xScale * 1.005,
                .yScale = shake.yScale * 1.005},
               50ms)
        .then([this, &scene, shake, count] { jolt(scene, shake, count); });
    return true;
}

// Jolts only ever move the room up and to the left of its place.
double Core::joltOffset(const Shake& shake) {
    // Offsets are measured from the remembered place, not from the last jolt, so the object does
    // not drift.
    return std::uniform_int_distribution<int>(-shake.most, 0)(game_.random);
}

// Each jolt starts when the one before lands, so a shake lasts exactly 50 + count x 30 + 30 ms.
void Core::jolt(engine::Scope& scene, const Shake& shake, int left) {
    engine::DisplayObject* shaken = shake.target.get();
    if (!shaken)
        return;
    // The last step brings back place and scale together; the jolts before it leave the swollen
    // scale alone. With the default 60 jolts the shake takes 50 + 1800 + 30 = 1880 ms.
    if (left == 0) {
        scene.tween(*shaken, {.x = shake.x, .y = shake.y, .xScale = shake.xScale, .yScale = shake.yScale},
                    30ms);
        return;
    }
    scene.tween(*shaken, {.x = shake.x + joltOffset(shake), .y = shake.y + joltOffset(shake)}, 30ms)
        .then([this, &scene, shake, left] { jolt(scene, shake, left - 1); });
}

std::unique_ptr<SwimmingFish> Core::insertSwimmingFish(engine::Scope& room, engine::Group& view) {
    return std::make_unique<SwimmingFish>(game_.engine, room, view, game_.geometry, game_.random);
}

// --- Play time and the review page ---

void Core::onSystemEvent(engine::SystemEvent event) {
    auto& time = game_.settings.gameplayTimerTime;
    if (!time)
        return;  // an old save that never kept the time
    const double now = static_cast<double>(game_.engine.now().count());
    if (event == engine::SystemEvent::resume) {
        if (stretchUnderWay_)
            return;
        *time -= now;
        stretchBegin_ = game_.engine.now();
        stretchUnderWay_ = true;
    } else {
        // An exit right after a suspend ends no stretch: that stretch was counted when it ended.
        if (!stretchUnderWay_)
            return;
        *time += now;
        stretchUnderWay_ = false;
    }
    saveSettings();
}

// During a stretch the value becomes minus the present clock, so adding the clock later gives only
// the time since the reset. The settings are changed in memory and not saved here.
void Core::restartGameplayTimer() {
    auto& time = game_.settings.gameplayTimerTime;
    if (!time)
        return;
    // Nothing before the reset counts; a stretch under way goes on from here.
    const Milliseconds now = game_.engine.now();
    *time = stretchUnderWay_ ? -static_cast<double>(now.count()) : 0;
    stretchBegin_ = now;
}

// Notes the wall-clock start and leaves out the part of this stretch already spent, such as time
// in the menus. If the stretch began at 2000 and it is now 9000, 7000 ms are taken off. The
// stretch's beginning then moves to now, so a second call does not take off the same time again.
void Core::startGameplayTimer() {
    Settings& settings = game_.settings;
    settings.timestampGameStarted = static_cast<double>(game_.engine.machineSystem().secondsSinceEpoch());
    saveSettings();
    if (!settings.gameplayTimerTime)
        return;
    const Milliseconds now = game_.engine.now();
    *settings.gameplayTimerTime += static_cast<double>((stretchBegin_ - now).count());
    stretchBegin_ = now;
    saveSettings();
}

void Core::endGameplayTimer() {
    Settings& settings = game_.settings;
    if (!settings.gameplayTimerTime)
        return;
    game_.steps.completedGame = true;
    saveSteps();
    settings.timestampGameCompleted = static_cast<double>(game_.engine.machineSystem().secondsSinceEpoch());
    saveSettings();
    // Calendar time between start and finish, breaks included: the timestamps are in seconds, so
    // 129600 s gives "1.50" days.
    const double days = (settings.timestampGameCompleted - settings.timestampGameStarted) / 86400;
    game_.analytics.logFigure("Gameplay Days", "days", twoDecimals(days));
    // A stretch under way still has its beginning subtracted, so the present clock is added for
    // the report alone and the timer itself is not changed. In milliseconds, 5400000 is reported
    // as "1.50" hours.
    const double playTime = *settings.gameplayTimerTime +
                            (stretchUnderWay_ ? static_cast<double>(game_.engine.now().count()) : 0);
    game_.analytics.logFigure("Gameplay Hours", "hours", twoDecimals(playTime / 3600000));
}

// A build with no review address does nothing on the tap.
void Core::tapRateApp() {
    const std::string address = game_.build.reviewAddress();
    if (!address.empty())
        game_.engine.machineSystem().openAddress(address);
}

}  // namespace velmoria::game
