// The postcards popup: a darkened screen with a title, a short text, a hand that keeps showing how a
// postcard is made, and OK, which closes it for good.
#include "game/overlays/postcards_introduction.hpp"

#include <vector>

#include "game/game.hpp"
#include "game/lib/popup.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

// Measured inside the demonstration group, where the picture's centre is (512, 384). With that
// group's scale of 0.53, the x of 230 lands at centerX - 270 + 121.9, about 148 left of the
// centre.
constexpr engine::Point handRest{230, 580};
// Must outlast the final step of a round: the second card starts to appear at 4100 ms and is
// complete at 5100 ms, which leaves 1500 ms to look at it before everything resets.
constexpr engine::Milliseconds cycle{6600};

class PostcardsIntroduction final : public engine::Scene {
public:
    explicit PostcardsIntroduction(Game& game) : Scene(game.engine), game_(game) {}

    void create(const engine::Parameters&) override {
        engine::Engine& engine = game_.engine;
        const Geometry& geometry = game_.geometry;
        // Touches beside the button do nothing and never reach the room.
        popup::veil(view(), geometry, 0.9).name = "postcardsIntroductionVeil";

        auto& content = view().add<engine::Group>();
        // Scaling works from the group's origin, so the offsets bring the middle back: 512 * 0.8 +
        // 102 = 511.6 and 384 * 0.8 + 77 = 384.2. The veil is outside this group and keeps its
        // full size.
        if (game_.device.isWide) {
            content.xScale = content.yScale = 0.8;
            content.x = 102;
            content.y = 77;
        }

        auto& demonstration = content.add<engine::Group>();
        demonstration.xScale = demonstration.yScale = 0.53;
        demonstration.x = geometry.centerX - 270;
        demonstration.y = geometry.centerY - 200;
        auto& screen = engine.newPicture(demonstration, "images/scenes_howtoplay/scene_9.jpg");
        screen.x = 512;
        screen.y = 384;
        auto& outline = demonstration.add<engine::Rectangle>(screen.width(), screen.height());
        outline.fill = engine::Color{0, 0, 0, 0};
        outline.strokeColor = engine::Color{1, 1, 1, 1};
        outline.strokeWidth = 1;
        outline.x = 512;
        outline.y = 384;
        for (auto* card : {&cardOne_, &cardTwo_}) {
            const char* path = card == &cardOne_ ? "images/scenes_howtoplay/scene_9_postcard_1.jpg"
                                                 : "images/scenes_howtoplay/scene_9_postcard_2.jpg";
            *card = &engine.newPicture(demonstration, path);
            (*card)->x = 512;
            (*card)->y = 384;
            (*card)->alpha = 0;
        }
        hand_ = &engine.newPicture(demonstration, "images/objects_core/hand.png");
        hand_->name = "hand";
        hand_->x = handRest.x;
        hand_->y = handRest.y;

        popup::line(game_, content, Text::postcardDialogHeader, 36, geometry.centerY - 240);
        popup::line(game_, content, Text::howToPlayText9, 22, geometry.centerY - 190);

        auto& okay =
            popup::answer(game_, content, Text::btnOkay, popup::Shade::blue, {260, 60}, [this] { close(); });
        okay.x = geometry.centerX;
        okay.y = geometry.centerY + 220;
    }

    // Waits until the popup has fully appeared, so the first round is not half over by then. It
    // relies on create having set the hand and card pointers.
    void show(engine::Phase phase) override {
        if (phase == engine::Phase::did)
            runCycle();
    }

private:
    // One round of the demonstration; the last step starts the next round.
    void runCycle() {
        // On a repeat the handles dropped here belong to timers that have already fired, this
        // round having been started by the last of them.
        steps_.clear();
        // The round before ended with the hand moved back but faded out and both cards showing, so
        // each value is put back.
        hand_->x = handRest.x;
        hand_->y = handRest.y;
        hand_->xScale = hand_->yScale = 1;
        hand_->alpha = 1;
        cardOne_->alpha = 0;
        cardTwo_->alpha = 0;
        // Every delay counts from the start of the round, not from the previous step. This press
        // goes down from 1000 to 1300 ms and returns by 1600 ms, while the first card begins to
        // show at 1500 ms.
        steps_.push_back(after(1000ms, [this] { press({170, 660}, 300ms, Release::staying); }));
        steps_.push_back(after(1500ms, [this] { tween(*cardOne_, {.alpha = 1}, 1000ms); }));
        steps_.push_back(after(3500ms, [this] { press({400, 500}, 400ms, Release::fadingOut); }));
        steps_.push_back(after(4100ms, [this] { tween(*cardTwo_, {.alpha = 1}, 1000ms); }));
        steps_.push_back(after(cycle, [this] { runCycle(); }));
    }

    enum class Release { staying, fadingOut };
    // The way back is chained to the end of the way down and takes the same time, so a press lasts
    // twice the time given.
    void press(engine::Point at, engine::Milliseconds time, Release release) {
        tween(*hand_, {.x = at.x, .y = at.y, .xScale = 0.8, .yScale = 0.8}, time).then([this, time, release] {
            engine::TweenTo back{.x = handRest.x, .y = handRest.y, .xScale = 1, .yScale = 1};
            if (release == Release::fadingOut)
                back.alpha = 0;
            tween(*hand_, back, time);
        });
    }

    // The pending steps are cancelled first, so no new round begins during the 400 ms fade. The
    // closed flag is set before saveSettings so that it is part of what gets saved.
    void close() {
        for (auto& step : steps_) step.cancel();
        steps_.clear();
        game_.settings.overlayPostcardsFeatureClosed = true;
        game_.core.saveSettings();
        game_.core.playSoundFX(Sound::menuButtonClick);
        game_.engine.scenes().hideOverlay({engine::Effect::fade, 400ms});
        if (game_.settings.overlayWasHUDOpen)
            game_.hud.show();
    }

    Game& game_;
    engine::Picture* hand_ = nullptr;
    engine::Picture* cardOne_ = nullptr;
    engine::Picture* cardTwo_ = nullptr;
    std::vector<engine::Timer> steps_;
};

}  // namespace

// The factory keeps a reference to the game, which must outlive the scene definition.
void definePostcardsIntroduction(Game& game) {
    game.engine.scenes().define("overlays.postcards_introduction",
                                [&game] { return std::make_unique<PostcardsIntroduction>(game); });
}

}  // namespace velmoria::game
