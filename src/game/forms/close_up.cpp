// The close-up form: the back button, the keys that go back, and the lock of a close-up's sequences.
#include "game/forms/close_up.hpp"

namespace velmoria::game {

namespace {

constexpr double backButtonInsetNarrow = 60;
constexpr double backButtonInsetWide = 85;
constexpr double backButtonAboveBottom = 175;

}  // namespace

void CloseUp::addBackButton() {
    auto& button = pictureAt("images/hud/hud_btn_back.png", {});
    button.name = "backButton";
    const double scale = game.device.isWide ? 0.7 : 0.8;
    button.xScale = scale;
    button.yScale = scale;
    backButton_ = button;
    placeBackButton(game.device.isWide ? backButtonInsetWide : backButtonInsetNarrow);
    onTouch(button, [this] { goBack(); });
    onKey([this](const engine::KeyEvent& event) {
        if (!isLive() || event.phase != engine::KeyPhase::down ||
            (event.name != "back" && event.name != "escape"))
            return false;
        // An open hint dialog takes the key: it closes, and the player stays in the close-up.
        if (game.hintDialog.key(event))
            return true;
        // So does an open postcard maker, which holds the close-up's own view while it is up: leaving
        // under it would take the room out of the card.
        if (game.postcard.isMakerOpen()) {
            game.postcard.closeMaker(Fade::gently);
            return true;
        }
        goBack();
        return true;
    });
    onResize([this] { placeBackButton(backButtonInset()); });
}

void CloseUp::goBack() {
    if (isLeaving())
        return;
    sound(Sound::menuButtonClick);
    go(Way::fade, parent_);
}

double CloseUp::backButtonInset() const {
    return game.device.isWide ? backButtonInsetWide : backButtonInsetNarrow;
}

void CloseUp::placeBackButton(double inset) {
    if (auto* button = backButton_.get()) {
        button->x = game.geometry.screenLeft + inset;
        button->y = game.geometry.screenBottom - backButtonAboveBottom;
    }
}

void CloseUp::lock() {
    Room::lock();
    showBackButton(false);
}

void CloseUp::unlock() {
    Room::unlock();
    showBackButton(true);
}

void CloseUp::showBackButton(bool shown) {
    if (auto* button = backButton_.get())
        setShown(*button, shown);
}

}  // namespace velmoria::game
