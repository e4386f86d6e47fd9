// The rate-the-app popup: five stars and three answers. The stars and the rate button open the
// review page and end the asking; remind-me asks again after as many scene changes more.
#include "game/overlays/rate_app.hpp"

#include "game/game.hpp"
#include "game/lib/popup.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view category = "Rate App Overlay";

// The values index the event texts in RateApp::answer, so a new or moved enumerator needs the same
// change there.
enum class Answer { stars, rate, remindMe, noThanks };

class RateApp final : public engine::Scene {
public:
    explicit RateApp(Game& game) : Scene(game.engine), game_(game) {}

    void create(const engine::Parameters&) override {
        engine::Engine& engine = game_.engine;
        const Geometry& geometry = game_.geometry;
        // Touches beside the answers do nothing and never reach the room.
        popup::veil(view(), geometry, 0.9).name = "rateAppVeil";
        popup::line(game_, view(), Text::rateAppTitle, 36, geometry.centerY - 180);
        popup::line(game_, view(), Text::rateAppText, 22, geometry.centerY - 110);
        // Five pictures 120 apart, at -240, -120, 0, 120 and 240 from the centre. They have no
        // listeners of their own.
        for (int star = -2; star <= 2; ++star) {
            auto& picture = engine.newPicture(view(), "images/objects_core/star.png");
            picture.x = geometry.centerX + 120 * star;
            picture.y = geometry.centerY;
            picture.xScale = picture.yScale = 0.8;
        }
        // One touch area serves all the stars: 580 wide, it reaches 290 to each side, past the
        // outermost star centres at 240. Which star was touched is not read, so the first and the
        // fifth give the same answer.
        stars_ = &view().add<engine::Rectangle>(580, 150);
        stars_->name = "rateAppStars";
        stars_->x = geometry.centerX;
        stars_->y = geometry.centerY;
        // Not drawn, yet still open to touches; hit testing has to be asked for because the
        // rectangle is invisible.
        stars_->isVisible = false;
        stars_->isHitTestable = true;
        // Answers as soon as the finger goes down, and reports every phase as handled.
        stars_->addTouchListener([this](const engine::TouchEvent& event) {
            if (event.phase == engine::TouchPhase::began)
                answer(Answer::stars);
            return true;
        });
        struct Choice {
            Text label;
            Answer answer;
            double offset;
            popup::Shade shade;
        };
        for (const Choice& choice : {Choice{Text::btnRateApp, Answer::rate, -250, popup::Shade::blue},
                                     Choice{Text::btnRemindMe, Answer::remindMe, 0, popup::Shade::grey},
                                     Choice{Text::btnNoThanks, Answer::noThanks, 250, popup::Shade::grey}}) {
            auto& made = popup::answer(game_, view(), choice.label, choice.shade, {220, 60},
                                       [this, answer = choice.answer] { this->answer(answer); });
            made.x = geometry.centerX + choice.offset;
            made.y = geometry.centerY + 150;
        }
    }

private:
    void answer(Answer given) {
        if (answered_)
            return;
        // One answer per opening: the popup is fading out and takes no second one.
        answered_ = true;
        stars_->isHitTestable = false;
        // In the order of Answer: remindMe is 2 and picks "Pressed Remind Me button".
        static constexpr std::string_view events[] = {"Pressed stars image", "Pressed Rate App button",
                                                      "Pressed Remind Me button", "Pressed No Thanks button"};
        game_.analytics.logEvent(category, events[static_cast<int>(given)]);
        // Only remind-me leaves the closed flag alone and restarts the count from 0. No-thanks
        // ends the asking just as the stars and the rate button do.
        if (given == Answer::remindMe)
            game_.settings.overlayRateAppSceneCount = 0;
        else
            game_.settings.overlayRateAppClosed = true;
        // Comes after both branches so that the new count or flag is in the save.
        game_.core.saveSettings();
        game_.core.playSoundFX(Sound::menuButtonClick);
        game_.engine.scenes().hideOverlay({engine::Effect::fade, 400ms});
        if (game_.settings.overlayWasHUDOpen)
            game_.hud.show();
        // Comes last, when the answer is already saved and the popup told to hide, so nothing here
        // still waits on the review page.
        if (given == Answer::stars || given == Answer::rate)
            game_.core.tapRateApp();
    }

    Game& game_;
    engine::Rectangle* stars_ = nullptr;
    // Never set back to false, so a RateApp object takes one answer in its lifetime; the factory
    // below makes a new object on each call.
    bool answered_ = false;
};

}  // namespace

void defineRateApp(Game& game) {
    game.engine.scenes().define("overlays.rate_app", [&game] { return std::make_unique<RateApp>(game); });
}

}  // namespace velmoria::game
