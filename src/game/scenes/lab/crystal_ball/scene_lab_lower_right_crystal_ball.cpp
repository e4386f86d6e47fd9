// The lit crystal ball of the lower right room, close up: Orvandel appears in the glass and talks to
// the player through the message bar, a few lines a visit. His first talk ends in a vision of temple
// 2 and his second in the pedestal rising in the lower left room; each hop brings the player back.
#include <array>
#include <optional>
#include <random>
#include <vector>

#include "game/forms/remote_cut_scene.hpp"
#include "game/forms/talking_face.hpp"
#include "game/scenes/lab/crystal_ball/conversation.hpp"
#include "game/scenes/lab/crystal_ball/crystal_ball.hpp"
#include "game/scenes/lab/lab_scenes.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;
using crystal_ball::ContinueTap;
using crystal_ball::Visit;
using engine::Milliseconds;

// A line stays in the message bar until the next one replaces it or the player taps the bar.
constexpr Milliseconds lineTime{9'999'999'999};
constexpr engine::Point centre{512, 384};
constexpr engine::Point headAt{509, 392};
constexpr engine::Point eyesAt{-7, -72};
constexpr engine::Point mouthAt{1, 30};
constexpr double continueX = 816;
constexpr double continueAboveBottom = 140;

class CrystalBall final : public RemoteScene<CloseUp> {
public:
    explicit CrystalBall(Game& owner) : RemoteScene(owner, lab::lowerRightCrystalBall, lab::lowerRight) {}

private:
    engine::Group* figure = nullptr;
    engine::Group* head = nullptr;
    engine::Picture* eyesClosed = nullptr;
    engine::Picture* mouth = nullptr;
    std::optional<TalkingFace> face;
    std::array<engine::Group*, 2> spinnerGroups{};
    std::array<engine::Picture*, 2> spinners{};
    ContinueControl continueButton;

    Visit visit = Visit::first;
    // The opening's steps still to come: the hop and the leaving cancel them.
    std::vector<engine::Timer> opening;
    engine::Tween continueFade;
    bool hopping = false;
    bool controlsGiven = false;

    // --- Building ---

    void build() override {
        background();
        buildFigure();
        for (std::size_t spinner = 0; spinner < spinners.size(); ++spinner) {
            auto& turning = group(centre);
            turning.alpha = 0;
            spinnerGroups.at(spinner) = &turning;
            spinners.at(spinner) = &pictureIn(
                turning, "images/objects/orvandel/spinner_" + std::to_string(spinner + 1) + ".png");
        }
        buildContinue();
        addBackButton();
        setShown(*backButton(), false);
    }

    void buildFigure() {
        figure = &group();
        figure->name = "orvandel";
        figure->alpha = 0;
        pictureIn(*figure, "images/objects/orvandel/bottom.jpg", centre);
        head = &figure->add<engine::Group>();
        head->x = headAt.x;
        head->y = headAt.y;
        head->name = "orvandelHead";
        pictureIn(*head, "images/objects/orvandel/head.png");
        eyesClosed = &pictureIn(*head, "images/objects/orvandel/eyes_closed.jpg", eyesAt, Start::hidden);
        mouth = &pictureIn(*head, "images/objects/orvandel/mouth_open.png", mouthAt, Start::hidden);
        face.emplace(*this, *head, *eyesClosed, *mouth, game.random,
                     TalkingFace::Manner{.blink = 25ms, .sway = engine::Easing::outQuad});
    }

    void buildContinue() {
        continueButton = continueControl({continueX, game.geometry.screenBottom - continueAboveBottom},
                                         [this] { touchContinue(); });
    }

    // --- Showing ---

    // Until the second talk is over, only the menu button of the display stands beside the ball.
    bool keepsControlsHidden() const {
        return !steps.labLowerRightOrvandelText1Shown || !steps.labLowerRightOrvandelReturn1Completed;
    }

    void restore() override {
        game.hud.show();
        if (keepsControlsHidden())
            game.hud.hideControls(Fade::atOnce);
    }

    void arrived() override {
        visit = crystal_ball::visitNow(steps);
        beginVisit();
        // The form brings the controls back and records this scene once it is shown; the ball keeps
        // them away and sends Continue to the room, so that the player never resumes mid-talk.
        after(0ms, [this] {
            if (keepsControlsHidden())
                game.hud.hideControls(Fade::atOnce);
            game.core.saveCurrentScene(lab::lowerRight.name, lab::lowerRight.music);
        });
        later(1000ms, [this] { appear(); });
        later(2200ms, [this] {
            speak(crystal_ball::openingLine(visit));
            face->startLiving();
        });
        later(3200ms, [this] {
            if (visit == Visit::first)
                fadeIn(*backButton(), 300ms);
            if (visit == Visit::first || visit == Visit::second)
                continueFade = fadeIn(continueButton.shown(), 300ms);
        });
    }

    void beginVisit() {
        if (visit == Visit::first) {
            steps.labLowerRightOrvandelText2Shown = false;
            steps.labLowerRightOrvandelText3Shown = false;
            steps.labLowerRightOrvandelText4Shown = false;
            reach(steps.labLowerRightOrvandelText1Shown);
        } else if (visit == Visit::third) {
            game.hud.showControls(Fade::atOnce);
            reach(steps.labLowerRightOrvandelReturn2Completed);
        }
    }

    void later(Milliseconds time, std::function<void()> step) {
        opening.push_back(after(time, std::move(step)));
    }

    // Orvandel fades into the glass as the first spinner turns up and dies away.
    void appear() {
        fadeIn(*figure, 500ms);
        sound(Sound::harp1, 2);
        tween(*spinners[0], {.rotation = 90}, 4000ms);
        fadeIn(*spinnerGroups[0], 800ms).then([this] {
            const bool lastWord = visit == Visit::later;
            fadeOut(*spinnerGroups[0], lastWord ? 1200ms : 4000ms);
            if (visit == Visit::third)
                setShown(*backButton(), true);
            else if (lastWord)
                fadeIn(*backButton(), 300ms);
        });
    }

    void leaving() override {
        face->stop();
        for (auto& step : opening) step.cancel();
        for (auto* spinner : spinners) engine().schedule().cancelTweens(*spinner);
        // However the ball is left mid-talk (the menu, a hint's video), the satchel and the map come
        // back; only a hop keeps them away, since the ball is shown again at its end.
        if (!hopping && !controlsGiven)
            game.hud.showControls(Fade::atOnce);
    }

    void goBack() override {
        if (isLeaving())
            return;
        controlsGiven = true;
        game.hud.showControls(Fade::gently);
        CloseUp::goBack();
    }

    // --- Talking ---

    void speak(crystal_ball::Line line) {
        game.message.show(game.core.getLangText(line.text), lineTime);
        face->talk(line.mouthOpenings);
    }

    void touchContinue() {
        const ContinueTap tap = crystal_ball::continueTap(steps);
        switch (tap.kind) {
            case ContinueTap::Kind::nextLine:
                sound(Sound::menuButtonClick);
                reach(steps.*tap.mark);
                sound(Sound::chime3);
                speak(tap.line);
                game.message.expand();
                return;
            case ContinueTap::Kind::vision:
                setShown(*backButton(), false);
                sound(Sound::menuButtonClick);
                return hop(Remote::temple2Cage);
            case ContinueTap::Kind::pedestal:
                sound(Sound::menuButtonClick);
                return hop(Remote::lowerLeftPedestal);
            case ContinueTap::Kind::nothing:
                return;
        }
    }

    // Orvandel fades from the glass while the two spinners whirl, and the ball sends the player on.
    // The back key is ignored from here on and the menu waits: the hop must not be cut short.
    void hop(Remote where) {
        hopping = true;
        sendRemote(where);
        engine::Scope::onTouch(*game.hud.btnSettings, [](const engine::TouchEvent&) { return true; });
        game.message.hide();
        continueFade.cancel();
        continueButton.hide();
        face->stop();
        fadeOut(*figure, 500ms);
        sound(Sound::flash4);
        for (auto* spinner : spinners) spinner->rotation = 0;
        fadeIn(*spinnerGroups[0], 300ms);
        tween(*spinners[0], {.rotation = 180}, 8000ms);
        after(500ms, [this] {
            fadeIn(*spinnerGroups[1], 2000ms);
            tween(*spinners[1], {.xScale = 1.6, .yScale = 1.6, .rotation = -180}, 8000ms);
        });
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeLabLowerRightCrystalBall(Game& game) {
    return std::make_unique<CrystalBall>(game);
}

}  // namespace velmoria::game
