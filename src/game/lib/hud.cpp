// The heads-up display's controls, their touches, and the fast-travel tooltip above them.
#include "game/lib/hud.hpp"

#include <optional>
#include <string>

#include "game/game.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// The menu button sits a little closer to the corner on desktops and on tall screens.
bool menuButtonNearCorner(const Game& game) {
    // Uses the current height, not the start-up one. A 1024 by 768 screen shows all 768 units and
    // passes; 1920 by 1080 shows 576 and passes only on a desktop build.
    return game.build.desktop || game.geometry.visibleHeight() >= 720;
}

// The area track to fade out when the player goes to the main menu; nothing for the main track.
std::optional<Soundtrack> areaTrack(std::string_view musicType) {
    if (musicType == "puzzle")
        return Soundtrack::puzzle;
    if (musicType == "acropolis")
        return Soundtrack::acropolis;
    // Story scenes share the island track.
    if (musicType == "island" || musicType == "story")
        return Soundtrack::island;
    if (musicType == "lab")
        return Soundtrack::lab;
    // With no value, touchMenu() leaves the music as it is.
    return std::nullopt;
}

// Used as "!onBegan(event) || action()": later phases return true without acting, and the first
// phase returns whatever the action returns.
bool onBegan(const engine::TouchEvent& event) {
    return event.phase == engine::TouchPhase::began;
}

// In content units: the box is centred on 820 and 360 wide, so it spans 640 to 1000, and its
// centre lies 223 above the visible bottom edge.
constexpr double tooltipX = 820;
constexpr double tooltipRise = 223;
constexpr engine::Size tooltipSize{360, 100};

}  // namespace

// The display outlives the rooms, so its tweens and listeners run on the game's scope and not on a
// room's.
engine::Scope& Hud::scope() const {
    return game_.engine.gameScope();
}

void Hud::create() {
    engine::Engine& engine = game_.engine;
    group = &engine.stage().add<engine::Group>();
    group->name = "groupHUD";
    group->alpha = 0;

    // Must precede buildBarButtons(), which dereferences the inventory's groupItemsHolder to put
    // its buttons there.
    game_.inventory.build(*group);
    buildBarButtons();
    buildButtons();
    buildMazeControls();
    game_.hintDialog.build(*group);
    game_.message.load(*group);
    // This dialog and the tooltip go on the stage itself, not into the group, so fading the group
    // leaves them alone and destroy() has to remove them separately.
    game_.postcard.buildDialog(engine.stage());
    buildFastTravelTooltip();
    // Comes after the builders because it dereferences the buttons they create.
    place();
    game_.inventory.loadItems();

    scope().onKey([this](const engine::KeyEvent& event) { return game_.hintDialog.key(event); });
    // place() does not move the tooltip, so it gets a resize listener of its own.
    scope().onResize([this] { placeFastTravelTooltip(); });
}

void Hud::destroy() {
    // Called while the postcard's dialog group is still on the stage and its pointer still set.
    game_.postcard.destroy();
    // The casts give the list a single element type, which the loop needs to deduce it. Null
    // entries are skipped, so a display that was never created can be destroyed too.
    for (engine::DisplayObject* object :
         {static_cast<engine::DisplayObject*>(group),
          static_cast<engine::DisplayObject*>(game_.postcard.groupPostcardDialog),
          static_cast<engine::DisplayObject*>(fastTravelTooltipToucharea),
          static_cast<engine::DisplayObject*>(fastTravelTooltip)})
        if (object != nullptr)
            object->removeSelf();
    // From here on show() and hide() return at once, because both test this pointer.
    group = nullptr;
    game_.postcard.groupPostcardDialog = nullptr;
    fastTravelTooltip = nullptr;
    fastTravelTooltipText = nullptr;
    fastTravelTooltipToucharea = nullptr;
}

// Positions here are relative to the satchel bar, so the buttons move and fade with it.
void Hud::buildBarButtons() {
    engine::Engine& engine = game_.engine;
    engine::Group& bar = *game_.inventory.groupItemsHolder;

    btnHUDPostcard = &engine.newPicture(bar, "images/hud/hud_btn_postcard.png");
    btnHUDPostcard->name = "btnHUDPostcard";
    btnHUDPostcard->x = 140;
    btnHUDPostcard->y = buttonRestY;
    btnHUDPostcard->addTouchListener(
        [this](const engine::TouchEvent& event) { return !onBegan(event) || game_.postcard.openDialog(); });

    // The camera has a group of its own so that the bubble and the count keep their place on it
    // when it moves.
    groupHudCamera = &bar.add<engine::Group>();
    groupHudCamera->name = "groupHudCamera";
    groupHudCamera->x = 205;
    groupHudCamera->y = cameraRestY;
    btnHUDCamera = &engine.newPicture(*groupHudCamera, "images/hud/hud_btn_camera.png");
    btnHUDCamera->name = "btnHUDCamera";
    btnHUDCamera->addTouchListener(
        [this](const engine::TouchEvent& event) { return !onBegan(event) || touchCamera(); });
    hudCameraCountBubble = &engine.newPicture(*groupHudCamera, "images/hud/hud_camera_count_bubble.png");
    hudCameraCountBubble->name = "hudCameraCountBubble";
    hudCameraCountText = &engine.newText(*groupHudCamera, "0",
                                         {.font = "system",
                                          .fontSize = 14,
                                          .fill = engine::Color{1, 1, 1, 1},
                                          .align = engine::TextAlign::center});
    hudCameraCountText->name = "hudCameraCountText";

    btnHUDHints = &engine.newPicture(bar, "images/hud/hud_btn_hints.png");
    btnHUDHints->name = "btnHUDHints";
    btnHUDHints->x = 265;
    btnHUDHints->y = buttonRestY;
    btnHUDHints->addTouchListener(
        [this](const engine::TouchEvent& event) { return !onBegan(event) || game_.hintDialog.open(); });

    for (auto* button : {btnHUDPostcard, btnHUDCamera, btnHUDHints}) button->xScale = button->yScale = 0.8;
    hudCameraCountBubble->xScale = hudCameraCountBubble->yScale = 0.8;
    // The bubble sits on the camera's upper left corner.
    hudCameraCountBubble->x = -btnHUDCamera->width() * 0.8 / 2 + hudCameraCountBubble->width() * 0.8 / 2 - 4;
    // Half the scaled heights line up the two top edges, and the 4 lifts the bubble above them.
    // With a camera 100 high and a bubble 30 high, -40 + 12 - 4 gives -32, and the bubble's top is
    // at -44 against the camera's -40.
    hudCameraCountBubble->y =
        -btnHUDCamera->height() * 0.8 / 2 + hudCameraCountBubble->height() * 0.8 / 2 - 4;
    hudCameraCountText->x = hudCameraCountBubble->x;
    hudCameraCountText->y = hudCameraCountBubble->y;
}

void Hud::buildButtons() {
    engine::Engine& engine = game_.engine;

    // The pictures stay at the group's origin; place() moves the whole group to its corner. The
    // shadow is added before the icon so that it lies beneath.
    groupHUDBtnMap = &group->add<engine::Group>();
    groupHUDBtnMap->name = "groupHUDBtnMap";
    engine.newPicture(*groupHUDBtnMap, "images/hud/hud_bg_shadow_right.png").name = "objMapShadow";
    btnMap = &engine.newPicture(*groupHUDBtnMap, "images/hud/hud_map.png");
    btnMap->name = "btnMap";
    btnMap->addTouchListener(
        [this](const engine::TouchEvent& event) { return !onBegan(event) || touchMap(); });

    groupHUDBtnSatchel = &group->add<engine::Group>();
    groupHUDBtnSatchel->name = "groupHUDBtnSatchel";
    engine.newPicture(*groupHUDBtnSatchel, "images/hud/hud_bg_shadow_left.png").name = "satchelShadow";
    satchelClosed = &engine.newPicture(*groupHUDBtnSatchel, "images/hud/hud_satchel_closed.png");
    satchelClosed->name = "satchelClosed";
    satchelOpen = &engine.newPicture(*groupHUDBtnSatchel, "images/hud/hud_satchel_open.png");
    satchelOpen->name = "satchelOpen";
    // Both icons share one spot and alpha decides which is seen. The bar starts closed, so the
    // open one starts hidden.
    satchelOpen->alpha = 0;
    for (auto* icon : {satchelClosed, satchelOpen}) icon->xScale = icon->yScale = 0.8;
    satchelClosed->addTouchListener([this](const engine::TouchEvent& event) {
        return !onBegan(event) || game_.inventory.showItemsHolder();
    });
    satchelOpen->addTouchListener([this](const engine::TouchEvent& event) {
        return !onBegan(event) || game_.inventory.hideItemsHolder();
    });

    btnSettings = &engine.newPicture(*group, "images/hud/hud_btn_settings.png");
    btnSettings->name = "btnSettings";
    // The scale is chosen once here; place() applies the same test for the margin, pairing 0.5
    // with 40 and 0.65 with 45.
    btnSettings->xScale = btnSettings->yScale = menuButtonNearCorner(game_) ? 0.5 : 0.65;
    btnSettings->addTouchListener(
        [this](const engine::TouchEvent& event) { return !onBegan(event) || touchMenu(); });
}

void Hud::buildMazeControls() {
    engine::Engine& engine = game_.engine;
    btnExitMaze = &engine.newPicture(*group, "images/hud/hud_btn_close.png");
    btnExitMaze->name = "btnExitMaze";
    // The three groups get no children here, but they must exist because place() sets their
    // heights without a null test.
    btnMazeCompass = &group->add<engine::Group>();
    btnMazeCompass->name = "btnMazeCompass";
    btnMazeShowDirections = &group->add<engine::Group>();
    btnMazeShowDirections->name = "btnMazeShowDirections";
    btnMazeHideDirections = &group->add<engine::Group>();
    btnMazeHideDirections->name = "btnMazeHideDirections";
    btnExitMaze->isVisible = false;
    for (auto* control : {btnMazeCompass, btnMazeShowDirections, btnMazeHideDirections}) {
        control->isVisible = false;
        // The centre does not move on a resize, so x is set once here and place() deals with y
        // alone.
        control->x = game_.geometry.centerX;
    }
}

// Needs create() to have run, as the pointer is not tested.
void Hud::showMazeExitButton() {
    btnExitMaze->isVisible = true;
}
void Hud::hideMazeExitButton() {
    btnExitMaze->isVisible = false;
}

void Hud::buildFastTravelTooltip() {
    engine::Engine& engine = game_.engine;
    const Geometry& geometry = game_.geometry;

    // Added to the stage before the tooltip, so the tooltip lies above it.
    fastTravelTooltipToucharea = &engine.stage().add<engine::Rectangle>(1024, 768);
    fastTravelTooltipToucharea->name = "fastTravelTooltipToucharea";
    fastTravelTooltipToucharea->x = geometry.centerX;
    fastTravelTooltipToucharea->y = geometry.centerY;
    fastTravelTooltipToucharea->alpha = 0;
    // Starts out ignoring touches, so the full-screen area does not block the room while the
    // tooltip is down.
    fastTravelTooltipToucharea->isHitTestable = false;
    fastTravelTooltipToucharea->addTouchListener(
        [this](const engine::TouchEvent& event) { return game_.core.touchFastTravelToucharea(event); });

    fastTravelTooltip = &engine.stage().add<engine::Group>();
    fastTravelTooltip->name = "fastTravelTooltip";
    fastTravelTooltip->alpha = 0;
    fastTravelTooltipBox =
        &fastTravelTooltip->add<engine::RoundedRectangle>(tooltipSize.width, tooltipSize.height, 10);
    fastTravelTooltipBox->fill =
        engine::Paint::gradient(engine::Color::grey(0.9F), engine::Color::grey(0.95F));
    fastTravelTooltipBox->strokeColor = engine::Color{1, 1, 1, 1};
    fastTravelTooltipBox->strokeWidth = 6;
    // The box lies over the touch area, so it needs the same handler for a tap on it to count like
    // a tap beside it.
    fastTravelTooltipBox->addTouchListener(
        [this](const engine::TouchEvent& event) { return game_.core.touchFastTravelToucharea(event); });
    // Two corners on top and one 20 units lower: y grows downwards, so the triangle points down.
    tooltipArrow_ =
        &fastTravelTooltip->add<engine::Polygon>(std::vector<engine::Point>{{0, 0}, {40, 0}, {20, 20}});
    tooltipArrow_->fill = engine::Color{1, 1, 1, 1};
    fastTravelTooltipText =
        &engine.newText(*fastTravelTooltip, game_.core.getLangText(Text::fastTravelPossible),
                        {.font = "Georgia.ttf",
                         .fontSize = 22,
                         .fill = engine::Color{0, 0, 0, 1},
                         .width = tooltipSize.width - 30,
                         .align = engine::TextAlign::center});
    fastTravelTooltipText->name = "fastTravelTooltipText";
    // Needs the box, the arrow and the text, so it comes last.
    placeFastTravelTooltip();
}

void Hud::placeFastTravelTooltip() {
    // With the visible bottom at 768 the box is centred at 545; with it at 672, at 449.
    const double boxY = game_.geometry.screenBottom - tooltipRise;
    fastTravelTooltipBox->x = tooltipX;
    fastTravelTooltipBox->y = boxY;
    // The arrow points down at the map button from just under the box's right end.
    tooltipArrow_->x = tooltipX + tooltipSize.width / 2 - 35;
    // Half the box's height and 9 more: for a box at 545 the arrow lies at 604, with x at 820 +
    // 180 - 35 = 965.
    tooltipArrow_->y = boxY + tooltipSize.height / 2 + 9;
    fastTravelTooltipText->x = tooltipX;
    fastTravelTooltipText->y = boxY;
}

void Hud::place() {
    const Geometry& geometry = game_.geometry;
    groupHUDBtnMap->x = geometry.screenRight - 45;
    groupHUDBtnMap->y = geometry.screenBottom - 50;
    groupHUDBtnSatchel->x = geometry.screenLeft + 50;
    groupHUDBtnSatchel->y = geometry.screenBottom - 55;
    const double corner = menuButtonNearCorner(game_) ? 40 : 45;
    btnSettings->x = geometry.screenLeft + corner;
    btnSettings->y = geometry.screenTop + corner;
    btnExitMaze->x = geometry.screenRight - 70;
    btnExitMaze->y = geometry.screenTop + 70;
    btnMazeCompass->y = geometry.screenTop + 72;
    btnMazeShowDirections->y = geometry.screenTop + 75;
    btnMazeHideDirections->y = geometry.screenTop + 75;
    // The inventory and the message bar lay themselves out, so both must be built before place()
    // is called.
    game_.inventory.place();
    game_.message.place();
}

// Cancelling the former fade keeps a quick hide and show from leaving two tweens at work on the
// same alpha.
void Hud::fadeGroup(double alpha, engine::Milliseconds time) {
    groupFade_.cancel();
    groupFade_ = scope().tween(*group, {.alpha = alpha}, time);
}

void Hud::show() {
    if (group == nullptr)
        return;
    // A scale other than 1 is left by touchMap(), which shrinks the button. Its tween is stopped
    // before the button grows back, or the two would fight over the scale.
    if (btnMap->xScale != 1) {
        game_.engine.schedule().cancelTweens(*btnMap);
        scope().tween(*btnMap, {.xScale = 1, .yScale = 1}, 400ms);
    }
    if (!groupHUDVisible) {
        fadeGroup(1, 400ms);
        // Set when the fade starts, not when it ends, so isVisible() tells where the display is
        // heading.
        groupHUDVisible = true;
    }
    // With the bar closed, the icons are put back to match it; an open bar keeps its open icon.
    if (!game_.inventory.itemsHolderOpen) {
        satchelClosed->alpha = 1;
        satchelOpen->alpha = 0;
    }
    // Done even if the display was already visible, so a repeated call brings the count up to
    // date.
    refreshCameraCount();
}

// A second call while hidden starts no new fade.
void Hud::hide() {
    if (group == nullptr || !groupHUDVisible)
        return;
    fadeGroup(0, 200ms);
    groupHUDVisible = false;
}

// The time matters for a gentle fade alone. groupHUDVisible is untouched, so isVisible() may be
// true while these controls are hidden.
void Hud::hideControls(Fade fade) {
    fadeControls(0, fade, 200ms);
}

void Hud::showControls(Fade fade) {
    fadeControls(1, fade, 400ms);
}

void Hud::fadeControls(double alpha, Fade fade, engine::Milliseconds time) {
    // The latest call wins: a fade still under way from the call before would otherwise carry the
    // controls off again after a room has brought them back (a drain left half-way).
    for (auto& running : controlFades_) running.cancel();
    controlFades_.clear();
    for (engine::DisplayObject* control :
         {static_cast<engine::DisplayObject*>(groupHUDBtnMap),
          static_cast<engine::DisplayObject*>(groupHUDBtnSatchel),
          static_cast<engine::DisplayObject*>(game_.inventory.groupItemsHolder)}) {
        // Setting alpha directly holds only because the running fades were cancelled above; one
        // left over would overwrite it on its next step.
        if (fade == Fade::gently)
            controlFades_.push_back(scope().tween(*control, {.alpha = alpha}, time));
        else
            control->alpha = alpha;
    }
}

void Hud::refreshCameraCount() {
    // Allows a call before the bar buttons are built.
    if (hudCameraCountBubble == nullptr)
        return;
    const auto count = game_.slideshow.size();
    hudCameraCountText->setText(std::to_string(count));
    // At zero the text still reads "0", so it is hidden along with the bubble.
    hudCameraCountBubble->alpha = count > 0 ? 1 : 0;
    hudCameraCountText->alpha = count > 0 ? 1 : 0;
}

bool Hud::touchMap() {
    // While the button is shrinking, shrunk or growing back, a tap is taken without effect, so the
    // map is not opened twice. Taps work again once show() has brought the scale back to 1.
    if (btnMap->xScale != 1)
        return true;
    game_.engine.schedule().cancelTweens(*btnMap);
    scope().tween(*btnMap, {.xScale = 0.4, .yScale = 0.4}, 400ms);
    hide();
    game_.core.playSoundFX(Sound::mapOpen, 0, 0.3);
    game_.core.fadeToScene("scene_map");
    return true;
}

bool Hud::touchMenu() {
    hide();
    // In the lab, for instance, the lab track fades and the main one is asked for; where no area
    // track applies, neither call is made.
    if (auto track = areaTrack(game_.settings.currentSceneMusicType)) {
        game_.core.fadeOutAudio(*track);
        game_.core.playAudioDelay(Soundtrack::main);
    }
    game_.core.playSoundFX(Sound::menuButtonClick);
    game_.core.fadeToScene("scene_main_menu");
    return true;
}

// Hides the display before the scene changes, as the map and menu buttons do; the next call of
// show() brings it back.
bool Hud::touchCamera() {
    hide();
    game_.core.fadeToScene("scene_camera_slideshow");
    return true;
}

}  // namespace velmoria::game
