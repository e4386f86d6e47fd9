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
    onBackKey([this] { goBack(); });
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

// In the frame of the room's group, so that a close-up that moves its whole picture (the lab table
// stands higher on a short screen) leaves the button at its place on the screen.
void CloseUp::placeBackButton(double inset) {
    if (auto* button = backButton_.get()) {
        button->x = game.geometry.screenLeft + inset - room().x;
        button->y = game.geometry.screenBottom - backButtonAboveBottom - room().y;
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
