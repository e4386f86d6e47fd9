// The two trail sculptures, close up: each has two concentric dials that turn an eighth at a tap.
// When both sculptures show what the telescope showed, the plant passage by the island house rises:
// the player is carried to the side yard to see it, and back to this trail.
#include "game/scenes/island/mountain/mountain.hpp"
#include "game/scenes/island/mountain/sculptures.hpp"

namespace velmoria::game {
namespace {

using namespace std::chrono_literals;

constexpr engine::Point centre{512, 384};
// Where each dial takes taps, with the dial standing at 0: the inner dial's raised spoke and the
// outer ring's knob, straight above the centre.
const std::vector<engine::Point> spokeCorners{{-41.5, -36.6}, {-118.5, -113.6}, {-41.5, -158.6},
                                              {42.5, -158.6}, {118.5, -117.6},  {36.5, -36.6}};
constexpr double knobRadius = 50;
constexpr double knobAbove = 190;
constexpr double noMoreUseRadius = 290;
constexpr engine::Milliseconds turnTime = 300ms;
constexpr engine::Milliseconds leaveForTheSideYardAt = 600ms;

struct Trail {
    const SceneInfo& info;
    const SceneInfo& parent;
    std::vector<int> Settings::*dials;
    TrailSculpture::Angles solution;
    bool Steps::*solved;
    bool Steps::*otherSolved;
    bool Steps::*completedHere;  // nullptr where completing the pair records nothing
};

const Trail trail1{island::mountainTrail1SculpturePuzzle,
                   island::mountainTrail1,
                   &Settings::puzzleIslandMountainTrail1Sculpture,
                   TrailSculpture::trail1Solution,
                   &Steps::islandMontainTrail1SculpturePuzzleSolved,
                   &Steps::islandMontainTrail2SculpturePuzzleSolved,
                   &Steps::islandHouseSideYardCameFromMontainTrail1};
const Trail trail2{island::mountainTrail2SculpturePuzzle,
                   island::mountainTrail2,
                   &Settings::puzzleIslandMountainTrail2Sculpture,
                   TrailSculpture::trail2Solution,
                   &Steps::islandMontainTrail2SculpturePuzzleSolved,
                   &Steps::islandMontainTrail1SculpturePuzzleSolved,
                   nullptr};

class TrailSculpturePuzzle final : public CloseUp {
public:
    TrailSculpturePuzzle(Game& owner, const Trail& trail)
        : CloseUp(owner, trail.info, trail.parent.name), trail_(trail) {}

private:
    struct Dial {
        engine::Group* turning = nullptr;  // the dial's picture and its touch shape
        engine::Shape* grip = nullptr;
        engine::Tween turn;
    };
    const Trail& trail_;
    std::array<Dial, 2> dials_;
    engine::Circle* noMoreUse_ = nullptr;

    TrailSculpture saved() const { return TrailSculpture::fromSaved(settings.*(trail_.dials)); }
    bool pairComplete() const { return steps.*(trail_.solved) && steps.*(trail_.otherSolved); }
    Dial& dial(int number) { return dials_.at(static_cast<std::size_t>(number - 1)); }

    void build() override {
        background();
        const auto sculpture = saved();
        for (int number = 1; number <= 2; ++number) {
            auto& turning = group(centre);
            turning.name = "dial" + std::to_string(number);
            pictureIn(turning, number == 1 ? mountain::trailDial1 : mountain::trailDial2);
            engine::Shape* grip = nullptr;
            if (number == 1) {
                auto& spoke = turning.add<engine::Polygon>(spokeCorners);
                spoke.y = -97.6;  // the middle of the spoke's box
                grip = &spoke;
            } else {
                auto& knob = turning.add<engine::Circle>(knobRadius);
                knob.y = -knobAbove;
                grip = &knob;
            }
            grip->alpha = 0;
            grip->isHitTestable = true;
            grip->name = "dial" + std::to_string(number) + "Grip";
            onTouch(*grip, [this, number] { tap(number); });
            turning.rotation = sculpture.angle(number);
            dial(number) = {&turning, grip, {}};
        }
        auto& area = room().add<engine::Circle>(noMoreUseRadius);
        area.x = centre.x;
        area.y = centre.y;
        area.alpha = 0;
        area.isHitTestable = false;
        area.name = "noMoreUse";
        onTouch(area, [this] { say(Text::noMoreUse); });
        noMoreUse_ = &area;
        addBackButton();
    }

    void restore() override {
        if (pairComplete())
            stopTakingTaps();
    }

    void stopTakingTaps() {
        for (auto& each : dials_) each.grip->isHitTestable = false;
        noMoreUse_->isHitTestable = true;
    }

    // A tap aims the dial an eighth on from where it was saved; a second tap during the turn aims
    // at the same place and adds nothing.
    void tap(int number) {
        const auto target = saved().tapTarget(number);
        if (!target)
            return;
        sound(Sound::pinIn);
        auto& turning = dial(number);
        turning.turn.cancel();
        turning.turn = tween(*turning.turning, {.rotation = static_cast<double>(*target)}, turnTime);
        turning.turn.then([this, number, to = *target] { turned(number, to); });
    }

    void turned(int number, int target) {
        auto sculpture = saved();
        sculpture.turned(number, target);
        dial(number).turning->rotation = sculpture.angle(number);
        auto& angles = settings.*(trail_.dials);
        angles.resize(2);
        angles[static_cast<std::size_t>(number - 1)] = sculpture.angle(number);
        game.core.saveSettings();
        steps.*(trail_.solved) = sculpture.shows(trail_.solution);
        game.core.saveSteps();
        if (pairComplete())
            completeThePair();
    }

    // Both sculptures show the telescope's settings: the passage rises. A turn of the other dial
    // that is still running is stopped where it was saved, so that its end cannot clear the solve
    // once the photo that told it is gone.
    void completeThePair() {
        const auto sculpture = saved();
        for (int number = 1; number <= 2; ++number) {
            dial(number).turn.cancel();
            dial(number).turning->rotation = sculpture.angle(number);
        }
        if (trail_.completedHere != nullptr)
            reach(steps.*(trail_.completedHere));
        game.core.removeCameraPhoto("island_mountain_overlook_telescope");
        lock();
        beginSequenceToScene();
        for (auto& each : dials_) each.grip->isHitTestable = false;
        sound(Sound::unlock2);
        after(leaveForTheSideYardAt, [this] {
            game.core.fadeOutAudio(Soundtrack::puzzle);
            game.core.playAudioDelay(Soundtrack::island);
            game.preventPopups = true;
            finishSequence(Way::fade, island::houseSideYard.name);
        });
    }

    void goBack() override {
        if (isLeaving())
            return;
        sound(Sound::menuButtonClick);
        game.core.fadeOutAudio(Soundtrack::puzzle);
        game.core.playAudioDelay(Soundtrack::island);
        go(Way::fade, parent());
    }
};

}  // namespace

std::unique_ptr<engine::Scene> makeMountainTrail1SculpturePuzzle(Game& game) {
    return std::make_unique<TrailSculpturePuzzle>(game, trail1);
}

std::unique_ptr<engine::Scene> makeMountainTrail2SculpturePuzzle(Game& game) {
    return std::make_unique<TrailSculpturePuzzle>(game, trail2);
}

}  // namespace velmoria::game
