// The hint dialog's panel, its opening and closing, and the walkthrough link.
#include "game/lib/hint_dialog.hpp"

#include "game/game.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Builds the hint dialog once, at alpha 0, and later answers its buttons and keys. open() passes
// the next hint's text to the core module, and close() fades the group back to alpha 0. The group
// and texts are reached through pointers stored in the display, so build() must run before the
// other methods. closing_ holds the running fade so that a reopening can stop it.
const engine::Color gold = engine::Color::bytes(224, 202, 118);
const engine::Paint silver = engine::Paint::gradient(engine::Color{1, 1, 1, 1}, engine::Color::grey(0.8F));

}  // namespace

void HintDialog::build(engine::Group& hud) {
    engine::Engine& engine = game_.engine;
    const Geometry& geometry = game_.geometry;

    // The parameter is the group that receives the dialog; this is the object whose pointers are
    // filled in for the core module.
    Hud& display = game_.hud;
    engine::Group* groupHelpDialog = &hud.add<engine::Group>();
    display.groupHelpDialog = groupHelpDialog;
    groupHelpDialog->name = "groupHelpDialog";
    groupHelpDialog->alpha = 0;

    // The full content size covers any screen, since the visible part is never larger than 1024 by
    // 768.
    auto& shade = groupHelpDialog->add<engine::Rectangle>(1024, 768);
    shade.name = "helpDialogBg";
    shade.fill = engine::Color{0, 0, 0, 1};
    shade.alpha = 0.7;
    shade.x = geometry.centerX;
    shade.y = geometry.centerY;
    // Neither the room nor the controls below take a touch while the dialog is up.
    shade.addTouchListener([](const engine::TouchEvent&) { return true; });

    // Centred on 512, 384, the panel spans 112 to 912 across and 184 to 584 down; the fixed
    // heights of the texts and the video button, 240 to 490, fall inside it.
    auto& panel = groupHelpDialog->add<engine::RoundedRectangle>(800, 400, 15);
    panel.name = "helpDialogTextBg";
    panel.fill = engine::Color{0, 0, 0, 1};
    panel.alpha = 0.5;
    panel.strokeColor = engine::Color{1, 1, 1, 1};
    panel.strokeWidth = 2;
    panel.x = geometry.centerX;
    panel.y = geometry.centerY;

    // The style comes by value, so the shared width and alignment can be set on the copy. A width
    // of 750 leaves 25 units free on each side of the panel.
    auto addText = [&](const char* name, engine::TextStyle style, double y) {
        style.width = 750;
        style.align = engine::TextAlign::center;
        auto& text = engine.newText(*groupHelpDialog, "", style);
        text.name = name;
        text.x = geometry.centerX;
        text.y = y;
        return &text;
    };
    display.helpDialogHeaderText =
        addText("helpDialogHeaderText", {.font = "GeorgiaBold.ttf", .fontSize = 50, .fill = silver}, 240);
    display.helpDialogText =
        addText("helpDialogText", {.font = "Georgia.ttf", .fontSize = 28, .fill = gold}, 340);
    display.helpDialogNeedMoreHelpText = addText(
        "helpDialogNeedMoreHelpText", {.font = "GeorgiaBold.ttf", .fontSize = 26, .fill = silver}, 430);

    btnHelpDialogWatchVideo = &engine.newButton(
        *groupHelpDialog,
        {.size = {450, 45},
         .strokeColor = engine::Color{1, 1, 1, 0.5F},
         .label = "",
         .labelStyle = {.font = "Georgia.ttf", .fontSize = 16, .fill = engine::Color{1, 1, 1, 1}},
         .onRelease = [this] { watchVideo(); }});
    btnHelpDialogWatchVideo->name = "btnHelpDialogWatchVideo";
    btnHelpDialogWatchVideo->x = geometry.centerX;
    btnHelpDialogWatchVideo->y = 490;
    // The label lies over the button, where the core module fills it in the current language.
    display.btnHelpDialogWatchVideoText = &engine.newText(*groupHelpDialog, "",
                                                          {.font = "Georgia.ttf",
                                                           .fontSize = 16,
                                                           .fill = engine::Color{1, 1, 1, 1},
                                                           .align = engine::TextAlign::center});
    display.btnHelpDialogWatchVideoText->x = geometry.centerX;
    display.btnHelpDialogWatchVideoText->y = 490;

    btnHelpClose = &engine.newPicture(*groupHelpDialog, "images/hud/hud_btn_close.png");
    btnHelpClose->name = "btnHelpClose";
    btnHelpClose->xScale = btnHelpClose->yScale = 0.7;
    // With the next line this puts the button at 902, 194, ten units in from the panel's upper
    // right corner.
    btnHelpClose->x = geometry.centerX + 390;
    btnHelpClose->y = geometry.centerY - 190;
    // Closing starts on the first phase, but true is returned for the later ones as well.
    btnHelpClose->addTouchListener([this](const engine::TouchEvent& event) {
        if (event.phase == engine::TouchPhase::began)
            close();
        return true;
    });
}

// The result of the core module's call becomes the touch result of the hint button's listener.
bool HintDialog::open() {
    // A closing fade still under way would go on pulling the group towards alpha 0 while it is
    // being opened.
    closing_.cancel();
    return game_.core.showHelpDialog(game_.hints.findNext().text);
}

void HintDialog::close() {
    game_.core.playSoundFX(Sound::menuButtonClick);
    closing_.cancel();
    // closing_ covers just the fade started here; cancelling by object also stops tweens that
    // other code has put on the group.
    game_.engine.schedule().cancelTweens(*game_.hud.groupHelpDialog);
    closing_ = game_.engine.gameScope().tween(*game_.hud.groupHelpDialog, {.alpha = 0}, 500ms);
}

bool HintDialog::key(const engine::KeyEvent& event) {
    if (event.phase != engine::KeyPhase::down || (event.name != "back" && event.name != "escape"))
        return false;
    // Only a dialog the player can see answers: not while it is still opening, nor under a hidden display.
    if (game_.hud.groupHelpDialog->alpha != 1 || !game_.hud.isVisible())
        return false;
    // As soon as the fade lowers alpha below 1, a second press fails the test above and returns
    // false.
    close();
    return true;
}

// The dialog is left open while the browser shows the clip.
void HintDialog::watchVideo() {
    game_.core.playSoundFX(Sound::menuButtonClick);
    // Asked again now: a step may have been done while the dialog stood open.
    game_.engine.machineSystem().openAddress(game_.hints.walkthroughAddress(game_.hints.findNext().clip));
}

}  // namespace velmoria::game
